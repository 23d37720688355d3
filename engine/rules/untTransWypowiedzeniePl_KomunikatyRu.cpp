// SPDX-License-Identifier: GPL-3.0-or-later
// Russian status messages and error reports in Polish.
//
// A Russian program reports what happened to its data with the short passive
// participle: "Файл не найден", "Изменения сохранены", "Не найдено
// совпадений". Polish says the same with the -no/-to form and the thing as
// its object, before which it stands: "Nie znaleziono pliku", "Zapisano
// zmiany". "Plik nie jest znaleziony" reads as a description of the file.
// Only the verbs of what a program does with data are rendered so: the
// participles of states (включён, запущен, установлен, защищён) describe the
// thing and keep the copula (Tryb jest włączony).
//
// An error report says what could not be done with an infinitive after "не
// удалось", "невозможно" or "не могу"; in Polish the negation reaches the
// infinitive's object, which stands in the genitive (Nie udało się otworzyć
// pliku, Nie można usunąć folderu), and "невозможно" before an infinitive
// is "nie można", not the adverb "niemożliwie"; alone as a predicate it is
// "niemożliwe". Where a program puts data, в is "do": Скопировать в буфер
// обмена, Skopiuj do schowka.
//
// A Russian label names its action in the infinitive (Добавить раскладку,
// Закрыть вкладку); a Polish one in the imperative (Dodaj układ, Zamknij
// kartę).
#include "engine/VerbCategories.h"
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypowiedzenia.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// The verbs of a program's operations on its data, in the transliteration
// of the Russian lemmas.
const std::string kOperations =
    "<najti><obnaružit'><sohranit'><zagruzit'><skopirovat'><udalit'><sozdat'><dobavit'><zaveršit'>"
    "<otmenit'><obnovit'><peremestit'><pereklűčit'><vypolnit'><vosstanovit'><prevysit'><priostanovit'>"
    "<importirovat'><ěksportirovat'><otpravit'><vydelit'><pereimenovat'><očistit'><prervat'>"_cp;

// The verbs that put data somewhere: в before the place is "do" (Скопировать
// в буфер обмена: Skopiuj do schowka).
const std::string kPuttingVerbs =
    "<skopirovat'><kopirovat'><peremestit'><peremeşat'><perenesti><perenosit'><sohranit'><sohranât'>"
    "<zapisat'><zapisyvat'><otpravit'><otpravlât'><ěksportirovat'><importirovat'><dobavit'><dobavlât'>"
    "<vstavit'><vstavlât'><izvleč'><izvlekat'><raspakovat'><raspakovyvat'><zagruzit'><zagružat'>"
    "<pomestit'><pomeşat'><pereslat'><peresylat'>"_cp;

// The Polish case numbers of the object of such a verb.
constexpr TPrzypadek kGenitive = TPrzypadek::Genitive;
constexpr TPrzypadek kAccusative = TPrzypadek::Accusative;
// The Polish imperative's form code; with the second person, Dodaj.
constexpr int kImperativeForm = 5;

} // namespace

// The predicatives that govern an infinitive: нельзя, нужно, невозможно.
bool TRegulyOprogramowania::IsRussianPredicative(int i) {
    return WordIn(i, "<nel'zâ><nužno><nado><možno><nevozmožno><vozmožno><neobhodimo><sleduet><pora>"_cp,
                  TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
}

bool TZapytaniaPl::IsRussianNegation(int i) {
    return WordIs(i, "ne", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
}

void TRegulyOprogramowania::ExtendNegationIntoInfinitives() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int g = 0; g < WordList.GroupCount(); ++g) {
        TCustomWypGrupa& group = *WordList.GetGroup(g);
        if (group.Kind != kGroupNoun) continue;
        // The infinitive (and infinitives or adverbs before it) the object
        // follows, then what governs them.
        int k = group.First() - 1;
        if (!ValidWord(k) || Word(k).Category != cat::Infinitive) continue;
        // Right after an infinitive a noun that may be its object is one:
        // the grouping took it for a predicate when nothing finite stood
        // before it (Скопировать путь, Невозможно открыть файл).
        if ((group.GroupType == gt::PredicateNoun || group.GroupType == gt::None) &&
            group.CaseString.find_first_of("4D") != std::string::npos)
            group.GroupType = gt::DirectObject;
        if (group.HasFlag(gf::NegationScope)) continue;
        while (ValidWord(k - 1) &&
               (Word(k - 1).Category == cat::Infinitive || ClassIs(k - 1, kClassAdverb)) &&
               !IsRussianNegation(k - 1) && !IsRussianPredicative(k - 1))
            --k;
        const int governor = k - 1;
        if (!ValidWord(governor)) continue;
        const bool negated = WordIn(governor, "<nevozmožno><nel'zâ>"_cp,
                                    TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
                             (IsRussianNegation(governor - 1) &&
                              ClassIn(governor, WordClassBit(kClassVerb) | WordClassBit(kClassAdverb)));
        if (negated) group.IncludeFlag(gf::NegationScope);
    }
}

void TRegulyOprogramowania::RenderRussianErrorReports() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIs(i, "nevozmožno"_cp, TWordMatch::IgnoreCase)) continue;
        const int next = SkipClasses(i + 1, WordClassBit(kClassAdverb), false);
        if (ValidWord(next) && Word(next).Category == cat::Infinitive)
            Word(i).NumberText = "nie można"_cp.str();
        // Alone as the predicate (Это невозможно) it is the adjective.
        else if (!ValidWord(i + 1) || ClauseStart(i + 1) != ClauseStart(i) || ClassIs(i + 1, kClassNone))
            Word(i).NumberText = "niemożliwe"_cp.str();
    }
}

// One blank between the words from..to after a move: none lost, none doubled.
void TRegulyOprogramowania::MendBlanks(int from, int to) {
    for (int k = std::max(from, 1); k <= to && ValidWord(k); ++k) {
        TPrzedPo& earlier = WordList.BeforeAfter(k - 1);
        TPrzedPo& later = WordList.BeforeAfter(k);
        const std::string& text = Word(k).Text;
        if (!text.empty() && std::string_view(",.:;!?)»”").find(text[0]) != std::string_view::npos) continue;
        const std::string between = earlier.After + later.Before;
        if (between.find(' ') == std::string::npos)
            later.Before = " " + later.Before;
        else if (earlier.After.ends_with(' ') && later.Before.starts_with(' '))
            later.Before.erase(0, 1);
    }
}

void TRegulyOprogramowania::RenderDestinationsOfOperations() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!WordIn(i, "<v><vo>", TWordMatch::IgnoreHomonymNumber) || !ValidWord(i + 1)) continue;
        // The place: a noun group that may be accusative, a word the
        // dictionary does not know (в PDF) or a fixed phrase (в буфер
        // обмена), which has no group.
        const bool phrase = Word(i + 1).Category == cat::RussianPhrase && !InGroup(i + 1);
        if (!phrase && !(IsNounGroupStart(i + 1) &&
                         (GroupCaseIn(i + 1, "4D", false) || Word(i + 1).Group()->CaseString.empty())))
            continue;
        // A time is no place (в последний раз, в понедельник).
        const int head = phrase ? -1 : NounGroupHead(i + 1);
        if (head >= 0 &&
            (HasFlag(head, wf::TimeNoun) || WordIs(head, "raz", TWordMatch::IgnoreHomonymNumber)))
            continue;
        // The verb it belongs to: the nearest before it in the clause.
        int v = i - 1;
        while (v >= 0 && ClauseStart(v) == ClauseStart(i) && !ClassIs(v, kClassVerb)) --v;
        if (v < 0 || ClauseStart(v) != ClauseStart(i) ||
            !InAngleList(FoldAccents(Word(v).Lemma, kLangRussian, false), kPuttingVerbs, false, false))
            continue;
        Word(i).ForceEquivalent("do $2");
        if (phrase)
            Word(i + 1).CaseOverride = kGenitive;
        else
            Word(i + 1).Group()->ChosenCase = kGenitive;
    }
}

void TRegulyOprogramowania::RenderRussianStatusMessages() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int e = 0; e < WordList.Count(); ++e) {
        if (!cat::RussianShortForms.Has(Word(e).Category) ||
            !cat::RussianPassiveParticiples.Has(Word(e).Category) ||
            !InAngleList(FoldAccents(Word(e).Lemma, kLangRussian, false), kOperations, false, false) ||
            !InGroup(e))
            continue;
        int first, last;
        // A comma closes a message too: Невозможно открыть документ, не
        // найдена программа.
        ClauseSpanFromComma(e, first, last);
        // The participle stands first (Не найден файл, Обновлено вчера) or
        // after its subject and maybe an adverb (Символ успешно скопирован).
        int start = e;
        while (start > first && (IsRussianNegation(start - 1) || ClassIs(start - 1, kClassAdverb))) --start;
        int subject = -1;
        if (start > first) {
            subject = first;
            // A placeholder or a quoted name may follow the noun: Файл %s
            // загружен, Архив «%s» создан.
            int end = start - 1;
            while (end > subject && ClassIs(end, kClassNone)) --end;
            if (!IsNounGroupStart(subject) || InPrepositionalGroup(subject) || GroupEnd(subject) != end)
                continue;
            const std::string& cases = Word(subject).Group()->CaseString;
            if (cases.find_first_of("1A") == std::string::npos) continue;
        } else if (IsNounGroupStart(e + 1) && !InPrepositionalGroup(e + 1) &&
                   Word(e + 1).Group()->CaseString.find_first_of("12AB") != std::string::npos) {
            subject = e + 1;
        }
        const bool negated = IsRussianNegation(e - 1);
        // The copula put before the participle goes: the -no form is the
        // whole verb.
        Word(e).Group()->BeforeTexts.clear();
        // It may stand before the adverbs too (Символ успешно скопирован).
        for (int k = start; k < e; ++k)
            if (InAngleList(Word(k).InsertedBefore,
                            "<jest ><są ><jestem ><jesteś ><jesteśmy ><jesteście >"_cp, false, false))
                Word(k).InsertedBefore.clear();
        Word(e).TenseOverride = FormOfVerbCategory(cat::ImpersonalPast);
        if (subject >= 0) {
            TCustomWypGrupa& object = *Word(subject).Group();
            bool counted = false;
            for (int j = subject; j <= GroupEnd(subject); ++j)
                counted = counted || ClassIs(j, kClassNumeral) || HasFlag(j, wf::Number);
            // A counted object keeps the case its numeral gave it.
            // Не найдено совпадений: the genitive is the object's already.
            const bool genitive = object.CaseString.find_first_of("1A") == std::string::npos;
            if (!counted) {
                object.ChosenCase = negated || genitive ? kGenitive : kAccusative;
                object.ChosenCaseString.assign(1, object.ChosenCase == kGenitive ? '2' : '4');
            }
        }
        if (subject >= 0 && subject < start) {
            // Polish puts the verb first: Nie znaleziono pliku. A capital
            // the subject had for opening the sentence stays there.
            TCustomWypSlowo& opening = Word(subject);
            if (opening.SentenceStart && !opening.AllCapsSource) opening.CapitalisedSource = false;
            // A mark before the first word that moves closes what stays
            // (the quote of Архив «%s» успешно создан): it stays too.
            std::string& before = WordList.BeforeAfter(start).Before;
            if (before.find_first_not_of(' ') != std::string::npos) {
                std::string mark = before;
                std::erase(mark, ' ');
                WordList.BeforeAfter(start - 1).After.insert(0, mark);
                before = " ";
            }
            for (int k = start, to = subject; k <= e; ++k, ++to) WordList.MoveWord(k, to);
            MendBlanks(subject, e + 1);

            e = last;
        }
    }
}

void TRegulyOprogramowania::RenderRussianInfinitiveLabels() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    // A user who has вы rendered politely chose how to be addressed.
    if (PoliteAddressFixedByUser()) return;
    // A question (Сохранить изменения?, Добавлять ли…) keeps the infinitive:
    // Zapisać zmiany?
    if (SourceText.find('?') != std::string::npos || IsQuestion()) return;
    const int n = WordList.Count();
    int first = 0;
    while (first < n &&
           (ClassIs(first, kClassNone) || ClassIs(first, kClassAdverb) || IsRussianNegation(first)))
        ++first;
    if (first >= n || Word(first).Category != cat::Infinitive) return;
    // The infinitive after a dash (главное — понять принцип) ends a
    // sentence; it is no label.
    if (StartsWithDash) return;
    // An infinitive that is the subject of a word of judgement (Стать
    // учителем непросто: Zostać nauczycielem niełatwo) opens a sentence too.
    static const std::string kJudgements =
        "<trudno><netrudno><legko><nelegko><prosto><neprosto><složno><nesložno><važno><interesno><priâtno>"
        "<opasno><polezno><vredno><skučno><veselo><strašno><stydno><lučše><huže><legče><trudnee><proşe>"
        "<horošo><ploho><udobno><neudobno><dorogo><bespolezno><bessmyslenno><glupo><normal'no><obâzatel'no>"_cp;
    for (int k = 0; k < n; ++k) {
        // A finite verb or a predicative (нельзя, нужно) governs the
        // infinitive: the text is a sentence, not a label.
        if (cat::FiniteVerbForms.Has(Word(k).Category) ||
            WordIs(k, "li", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
            IsRussianPredicative(k) ||
            (k > first && WordIn(k, kJudgements, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)))
            return;
    }
    // The label's action and the actions joined to it (Восстановить и
    // показать, Скрыть/показать, Открыть файл, затем закрыть окно); an
    // infinitive that depends on another (Попробовать открыть) stays one.
    for (int k = first; k < n; ++k) {
        if (Word(k).Category != cat::Infinitive) continue;
        const int before = SkipClasses(k - 1, WordClassBit(kClassAdverb), true);
        const bool joined = k == first || WordIn(before, "<i><ili><,>", TWordMatch::IgnoreCase) ||
                            WordList.BeforeAfter(k - 1).After.find('/') != std::string::npos ||
                            WordList.BeforeAfter(k).Before.find('/') != std::string::npos;
        if (!joined) continue;
        Word(k).TenseOverride = kImperativeForm;
        Word(k).PersonOverride = 2;
    }
}

// Russian asks others to do something together with давай or давайте and
// the first person plural (Давай закажем пиццу, Давайте встретимся в
// пятницу); Polish has an imperative of its own for it (Zamówmy pizzę,
// Spotkajmy się w piątek). Word by word it would be "Dawaj zamówimy".
void TRegulyOprogramowania::RenderRussianLetUs() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    constexpr int kFirstPersonPlural = 4;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIn(i, "<davaj><davajte>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            continue;
        const int v = SkipClasses(i + 1, WordClassBit(kClassAdverb), false);
        if (!ValidWord(v) || !rules::OneOf(Word(v).Category, {cat::Present1Pl, cat::Future1Pl})) continue;
        TCustomWypSlowo& let = Word(i);
        TCustomWypSlowo& verb = Word(v);
        verb.TenseOverride = kImperativeForm;
        verb.PersonOverride = kFirstPersonPlural;
        let.Emitted = false;
        // The capital that opened the sentence goes to the word now first.
        if (let.SentenceStart || i == 0) {
            const int first = i + 1;
            Word(first).SentenceStart = true;
            Word(first).CapitalisedSource = let.CapitalisedSource;
        }
        WordList.Word(v)->DroppedPronoun.clear();
    }
}

void TRegulyOprogramowania::ClauseSpanFromComma(int i, int& first, int& last) {
    ClauseSpan(i, first, last);
    for (int k = i - 1; k > first; --k)
        if (WordIn(k, "<,><;><:>")) {
            first = k + 1;
            break;
        }
}

} // namespace pramik2
