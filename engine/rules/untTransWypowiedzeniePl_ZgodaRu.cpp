// SPDX-License-Identifier: GPL-3.0-or-later
// Agreement of the Polish words of a Russian clause with the Polish nouns.
//
// A Russian plural never says whether it names men; the Polish one does
// (dostępni, zaznaczeni against dostępne, zaznaczone), and a Russian feminine
// noun may be a Polish masculine (запись: wpis). So the predicate of a
// plural subject, один before из and the noun after в качестве take their
// forms from the Polish nouns they go with, not from the Russian ones:
// Свойства точки останова доступны в меню is Właściwości … są dostępne w menu,
// Старые версии документа могли быть удалены is Stare wersje dokumentu mogły
// być usunięte, Щёлкните одну из записей is Kliknij jeden z wpisów, Параметр
// вставляется в качестве четвёртого параметра is Opcja jest wstawiana jako
// czwarta opcja. Two function words of instructions go with them: требуется
// before an infinitive (należy) and только если (tylko jeśli).
#include "engine/rules/RegulyZRosyjskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr TWordMatch kAnyForm = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

// The forms that tell the reader to do something.
const ByteSet kImperatives{cat::Imperative2Sg, cat::Imperative2Pl, cat::Present2PlOrImperative,
                           cat::Future2PlOrImperative};

// The gender a Russian participle's ending shows. Its forms follow those of
// the adjective from their masculine nominative (two active, two passive):
// the masculine, feminine and neuter nominatives, the masculine and neuter
// genitive, the feminine oblique cases, the feminine accusative, the shared
// masculine and neuter oblique cases, then the plural.
enum class TParticipleGender { Masculine, Feminine, Neuter, MasculineOrNeuter, Plural };

TParticipleGender ParticipleGenderOf(int c) {
    int base = c;
    while (base > 0 && !cat::RussianMascNomForms.Has(base)) --base;
    switch (c - base) {
    case 0: return TParticipleGender::Masculine;
    case 1:
    case 4:
    case 6: return TParticipleGender::Feminine;
    case 2: return TParticipleGender::Neuter;
    default: return c - base >= 10 ? TParticipleGender::Plural : TParticipleGender::MasculineOrNeuter;
    }
}

// Whether an inserted text holds a Polish copula.
bool IsCopulaText(std::string_view t) {
    return t.find("są"_cp.view()) != std::string_view::npos || t.find("jest") != std::string_view::npos ||
           t == "to";
}

} // namespace

// The subject of the plural predicate at e: the nearest noun group before it
// in its clause that may be a nominative and stands in no prepositional
// group, past the genitives that hang on it (Значения дат могут быть
// получены: Значения) and a participle phrase between commas (Параметры,
// указанные в окне, действительны). After the predicate when nothing before
// it is one (Если были выделены текст или объект: текст). -1 when none.
int TRegulyZRosyjskiego::PluralPredicateSubject(int e) {
    int first, last;
    ClauseSpan(e, first, last);
    const auto nominative = [this](int k) {
        return ClassIs(k, kClassNoun) && InNounGroup(k) && !InPrepositionalGroup(k) &&
               NounGroupHead(k) == k && GroupCaseIn(k, "1A", false);
    };
    for (int k = e - 1; k >= 0 && k >= first - 12; --k) {
        if (WordIn(k, "<.><;><:><?><!>")) break;
        // A personal pronoun is the subject itself (Мы готовы: Jesteśmy
        // gotowi), whatever noun stands before it.
        if (k >= first && ClassIs(k, kClassPronoun) && !InPrepositionalGroup(k) &&
            WordIn(k, "<my><vy><oni><ony>", kAnyForm))
            return -1;
        // A clause of its own before the predicate's (если …, то) ends the
        // search, but a comma that only closes a participle phrase does not.
        if (k < first && !WordIs(k, ",")) {
            if (IsFiniteVerb(k)) break;
            continue;
        }
        if (nominative(k)) return k;
    }
    // The subject after its predicate: right after it, past adverbs (были
    // выделены текст или объект).
    const int k = SkipClasses(e + 1, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle), false);
    if (k <= last && InNounGroup(k) && nominative(NounGroupHead(k))) return NounGroupHead(k);
    return -1;
}

// Whether a copula stands before word k already, its own or its group's.
bool TRegulyZRosyjskiego::HasCopulaBefore(int k) {
    if (IsCopulaText(Word(k).InsertedBefore)) return true;
    if (!InGroup(k)) return false;
    for (const std::string& t : Word(k).Group()->BeforeTexts)
        if (IsCopulaText(t)) return true;
    return false;
}

// The copula Polish needs where a Russian plural short form is the
// predicate with no verb in its clause (Свойства доступны в меню: Właściwości
// są dostępne w menu), after не when it is negated.
void TRegulyZRosyjskiego::InsertPluralCopula(int s, int e) {
    if (s > e) return;
    int first, last;
    ClauseSpan(e, first, last);
    for (int k = first; k <= last; ++k) {
        if (k == e) continue;
        if (IsFiniteVerb(k) || CategoryIs(k, cat::Infinitive) || WordIs(k, "byt'"_cp, kAnyForm)) return;
        if (HasCopulaBefore(k) || IsCopulaText(Word(k).InsertedAfter)) return;
    }
    if (!Word(e).InsertedBefore.empty()) return;
    // не goes before the copula: nie są dostępne.
    if (IsRussianNegation(e - 1) && Word(e - 1).Emitted) {
        Word(e - 1).AddInsertedBefore("nie są"_cp.str());
        Word(e - 1).Emitted = false;
    } else {
        Word(e).AddInsertedBefore("są"_cp.str());
    }
    // What follows the copula is its nominative (Данные недоступны: Dane są
    // niedostępne).
    TCustomWypGrupa& said = *Word(e).Group();
    said.ChosenCase = TPrzypadek::Nominative;
}

// A plural short form or past form whose subject is no man: the Polish form
// of things (dostępne, były, zaznaczone), not that of men. The gender of the
// Polish noun goes to the predicate's group and to the verbs between.
void TRegulyZRosyjskiego::AgreeRussianPluralPredicates() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int e = 0; e < WordList.Count(); ++e) {
        const bool shortForm = cat::RussianShortPluralForms.Has(Word(e).Category);
        if (!shortForm || !InGroup(e) || HasFlag(e, wf::ForcedEquivalent)) continue;
        // A short form the copula rules have joined to its subject is theirs
        // already, agreement and copula alike (Кнопки активны: Przyciski są
        // aktywne; Переменная или массив видны: Zmienna lub macierz jest
        // widoczna).
        if (HasCopulaBefore(e)) continue;
        const int s = PluralPredicateSubject(e);
        if (s < 0 || HasFlag(s, wf::Person)) continue;
        TRodzaj gender = TRodzaj::None;
        TLiczba number = TLiczba::None;
        if (!PolishNounAgreement(s, gender, number) || gender == TRodzaj::MasculinePersonal) continue;
        TCustomWypGrupa& said = *Word(e).Group();
        said.TargetGender = gender;
        said.TargetNumber = TLiczba::Plural;
        InsertPluralCopula(s, e);
        // The auxiliary and the modal of the predicate (были, могут быть,
        // могли быть) agree with the same subject.
        int first, last;
        ClauseSpan(e, first, last);
        // Before a subject that follows, only the auxiliaries right before
        // the predicate (были выделены текст и объект; могли быть применены
        // стили).
        const int stop = s < e ? std::max(first, s + 1) : first;
        for (int v = e - 1; v >= stop && v >= e - 3; --v) {
            const bool auxiliary =
                ClassIs(v, kClassVerb) && (Word(v).Lemma == "byt'" || Word(v).Lemma == "moč'"_cp.view());
            if (!auxiliary) {
                if (s > e) break;
                continue;
            }
            if (CategoryIs(v, cat::Infinitive)) continue;
            Word(v).SubjectGender = gender;
            Word(v).SubjectNumber = TLiczba::Plural;
        }
    }
}

// The noun a participle opening its phrase after a comma at p is said of:
// the nearest noun before the comma whose Russian case, number and gender
// the participle's form repeats (поле параметров, выделенное: поле, not
// параметров). -1 when none within the sentence part.
int TRegulyZRosyjskiego::ParticiplePhraseNoun(int p) {
    const TParticipleGender form = ParticipleGenderOf(Word(p).Category);
    for (int n = p - 2; n >= 0 && n >= p - 8; --n) {
        if (ClassIs(n, kClassNone) || ClassIs(n, kClassVerb)) return -1;
        if (!ClassIs(n, kClassNoun) || !InNounGroup(n) || NounGroupHead(n) != n) continue;
        // The case the noun's group stands in, not every reading of the
        // word (функции времени выполнения, используемые: функции, not the
        // genitive выполнения).
        if (CommonChars(Word(n).Group()->CaseString, Word(p).CaseString).empty()) continue;
        const TRodzaj g = Word(n).Gender;
        const bool feminine = TRodzajRu::IsFeminine(g);
        const bool neuter = g == TRodzajRu::Neuter;
        const bool fits = form == TParticipleGender::Plural || g == TRodzaj::Any ||
                          (form == TParticipleGender::Feminine && feminine) ||
                          (form == TParticipleGender::Neuter && neuter) ||
                          (form == TParticipleGender::Masculine && !feminine && !neuter) ||
                          (form == TParticipleGender::MasculineOrNeuter && !feminine);
        if (fits) return n;
    }
    return -1;
}

// A participle phrase after its noun (выражение, содержащее дату; в столбце,
// содержащем значение; поле, выделенное по умолчанию) agrees in Polish with
// the Polish noun: its gender (w kolumnie, zawierającej), and the case and
// number the noun took there (Выбор одного поля, выделенного: Wybiera jedno
// pole, zaznaczone), not those of the Russian words.
void TRegulyZRosyjskiego::AgreeRussianParticiplePhrases() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int p = 2; p < WordList.Count(); ++p) {
        const int c = Word(p).Category;
        const bool participle =
            (cat::RussianActiveParticiples.Has(c) || cat::RussianPassiveParticiples.Has(c)) &&
            !cat::RussianShortForms.Has(c);
        if (!participle || !WordIs(p - 1, ",") || !InGroup(p) || HasFlag(p, wf::ForcedEquivalent)) continue;
        const int n = ParticiplePhraseNoun(p);
        if (n < 0) continue;
        TRodzaj gender = TRodzaj::None;
        TLiczba number = TLiczba::None;
        if (!PolishNounAgreement(n, gender, number)) continue;
        const TCustomWypGrupa& noun = *Word(n).Group();
        if (IsKnown(noun.TargetNumber)) number = noun.TargetNumber;
        // The case the noun took must be one the participle's ending can
        // say; else the noun's case is a misreading not to be copied
        // (критерии поиска, задаваемые: not the locative of критерии).
        if (IsChosen(noun.ChosenCase)) {
            const char digit = CaseDigit(noun.ChosenCase);
            const char form = number == TLiczba::Plural ? static_cast<char>('A' + (digit - '1')) : digit;
            if (Word(p).CaseString.find(form) == std::string::npos) continue;
        }
        // The participle alone: the agent after it (созданной функцией:
        // utworzonej funkcją) takes its case from the participle's group.
        Word(p).TargetGender = gender;
        Word(p).TargetNumber = number;
        if (IsChosen(noun.ChosenCase)) Word(p).CaseOverride = noun.ChosenCase;
    }
}

// Polish help writes a participle phrase after its noun without the commas
// Russian sets it off with (в столбце, содержащем значение: w kolumnie
// zawierającej wartość). The comma that closes it goes too where the
// predicate follows (Символы, определяющие позиции, можно выбрать: Znaki
// określające pozycje można wybrać); one before a clause or another phrase
// stays.
void TRegulyZRosyjskiego::DropCommasOfPolishParticiplePhrases() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    // The words that open a Russian subordinate clause.
    static const std::string kRussianClauseOpeners =
        "<esli><kogda><čto><čtoby><kotoryj><kotoraâ><kotoroe><kotorye><kotorogo><kotoroj><kotoryh><kotorom>"
        "<kotoromu><kotoruű><kotorym><kotorymi><gde><kuda><poka><hotâ><tak kak><potomu čto><poskol'ku><li>"
        "<kak tol'ko><esli by>"_cp.str();
    const auto predicate = [&](int k) {
        return ValidWord(k) && (cat::FiniteVerbForms.Has(Word(k).Category) ||
                                cat::RussianShortForms.Has(Word(k).Category) || IsRussianModalPredicative(k));
    };
    // A past active participle has no Polish participle: it becomes a
    // clause of który, which keeps its commas (туристы, посетившие город:
    // turyści, którzy odwiedzili miasto).
    static const ByteSet kPastActive = ByteSet::Range(168, 180);
    for (int p = 2; p < WordList.Count(); ++p) {
        const int c = Word(p).Category;
        const bool participle =
            (cat::RussianActiveParticiples.Has(c) || cat::RussianPassiveParticiples.Has(c)) &&
            !cat::RussianShortForms.Has(c) && !kPastActive.Has(c);
        if (!participle || !WordIs(p - 1, ",") || !Word(p - 1).Emitted || !InGroup(p) ||
            ParticiplePhraseNoun(p) < 0)
            continue;
        Word(p - 1).Emitted = false;
        // Inside a clause of its own (Если удаляется библиотека, вставленная
        // как ссылка, будет удалена…) the closing comma ends that clause too.
        bool subordinate = false;
        for (int k = p - 2; ValidWord(k) && !WordIn(k, "<.><;><:><!><?>") && !subordinate; --k)
            subordinate = WordIn(k, kRussianClauseOpeners, kAnyForm) || WordInList(k, kRussianClauseOpeners);
        if (subordinate) continue;
        for (int k = p + 1; ValidWord(k); ++k) {
            if (WordIn(k, "<.><;><:><!><?><(><)><-><-->") || predicate(k)) break;
            if (!WordIs(k, ",")) continue;
            if (predicate(k + 1)) Word(k).Emitted = false;
            break;
        }
    }
}

// один, одна, одно before из and a noun: the gender of the Polish noun
// (одну из записей: jeden z wpisów, одно из действий: jedną z czynności).
void TRegulyZRosyjskiego::AgreeRussianOneOf() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int i = 0; i + 2 < WordList.Count(); ++i) {
        const bool one = Word(i).Lemma == "odin" || WordIn(i, "<odin><odna><odno><odnu>", kAnyForm);
        if (!one || !WordIs(i + 1, "iz", kAnyForm) || !InGroup(i) || HasFlag(i, wf::ForcedEquivalent))
            continue;
        int n = i + 2;
        while (ValidWord(n) && !ClassIs(n, kClassNoun) && InNounGroup(n) && n < i + 6) ++n;
        if (!ClassIs(n, kClassNoun) || !InNounGroup(n) || HasFlag(n, wf::Person)) continue;
        TRodzaj gender = TRodzaj::None;
        TLiczba number = TLiczba::None;
        if (!PolishNounAgreement(n, gender, number) || gender == TRodzaj::MasculinePersonal) continue;
        Word(i).TargetGender = gender;
        TCustomWypGrupa& own = *Word(i).Group();
        own.TargetGender = gender;
        own.TargetNumber = TLiczba::Singular;
        own.ExcludeFlag(gf::GenderLinkRight);
    }
}

// в качестве names what a thing serves as; Polish jako takes the case of
// that thing, not the genitive of качество: the object's case beside an
// object of the verb (используйте адрес в качестве адреса ответа: używa
// adresu jako adresu; выбрано «Список» в качестве типа: wybrano „Listę” jako
// typ), the accusative after a transitive infinitive or imperative without
// one (можно передать в качестве параметра: można przekazać jako parametr),
// else the nominative of the subject (вставляется в качестве четвёртого
// параметра: jest wstawiana jako czwarta opcja).
void TRegulyZRosyjskiego::RenderRussianInTheRoleOf() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!(WordEquals(i, "v kačestve"_cp) || WordIs(i, "v kačestve"_cp, kAnyForm)) ||
            !IsNounGroupStart(i + 1))
            continue;
        // What the verb of в качестве governs stands between its commas
        // (вставляется в качестве параметра, смещая параметр: not the
        // object of смещая).
        int first, last;
        CommaSpan(i, first, last);
        TPrzypadek wanted = TPrzypadek::Nominative;
        bool objectFound = false;
        // The object of the verb, between the commas or, past a participle
        // phrase, before them in the clause (Использует адрес, введённый в
        // поле, в качестве адреса).
        int clauseFirst, clauseLast;
        ClauseSpan(i, clauseFirst, clauseLast);
        const auto findObject = [&](int from, int to) {
            for (int k = from; k <= to && !objectFound; ++k) {
                if (k == i + 1 || !IsNounGroupStart(k) || InPrepositionalGroup(k)) continue;
                if (!GroupTypeIs(k, gt::DirectObject)) continue;
                const TCustomWypGrupa& object = *Word(k).Group();
                if (!IsChosen(object.ChosenCase)) continue;
                wanted = object.ChosenCase;
                objectFound = true;
            }
        };
        findObject(first, last);
        if (!objectFound && clauseFirst < first) findObject(clauseFirst, first - 1);
        if (!objectFound) {
            for (int k = first; k <= last; ++k) {
                if (CategoryIs(k, cat::Infinitive) || CategoryIn(k, kImperatives)) {
                    wanted = TPrzypadek::Accusative;
                    break;
                }
            }
        }
        TCustomWypGrupa& g = *Word(i + 1).Group();
        // The genitive after в качестве tells the number: параметра one,
        // параметров several.
        const int head = NounGroupHead(i + 1) >= 0 ? NounGroupHead(i + 1) : i + 1;
        const bool one = Word(head).CaseString.find('2') != std::string::npos;
        g.TargetNumber = one ? TLiczba::Singular : TLiczba::Plural;
        Word(head).TargetNumber = g.TargetNumber;
        g.ChosenCase = wanted;
        const char digit = CaseDigit(wanted);
        g.ChosenCaseString.assign(1, one ? digit : static_cast<char>('A' + (digit - '1')));
        g.SetType(gt::DirectObject);
    }
}

// требуется with an infinitive is the book word of instructions in any text,
// not only in a program's help (стиль, который требуется применить: styl,
// który należy zastosować; если требуется вычислить: jeśli należy obliczyć),
// never the "wymaga się" of a thing that needs another. Not where the need is
// denied, somebody's own or in another tense.
void TRegulyZRosyjskiego::RenderRussianBookNeed() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordIs(i, "trebuetsâ"_cp, kAnyForm) || HasFlag(i, wf::ForcedEquivalent) || !Word(i).Emitted ||
            !Word(i).NumberText.empty() || IsRussianNegation(i - 1))
            continue;
        int inf = i + 1;
        while (ValidWord(inf) && ClassIs(inf, kClassAdverb)) ++inf;
        if (!ValidWord(inf) || Word(inf).Category != cat::Infinitive) continue;
        int first, last;
        ClauseSpan(i, first, last);
        bool said = false;
        for (int k = first; k >= 0 && k <= last && !said; ++k)
            said = WordEquals(k, "byt'") ||
                   WordIn(k, "<mne><tebe><emu><ej><nam><vam><im><bylo><budet><budut>"_cp, kAnyForm);
        if (said) continue;
        Word(i).NumberText = "należy"_cp.str();
        Word(i).FoundAfter.clear();
    }
}

// только если is "tylko jeśli", never the "byle" of a wish (сохраняет связь,
// только если её копировали: zachowuje powiązanie tylko jeśli ją skopiowano).
void TRegulyZRosyjskiego::RenderRussianOnlyIf() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int i = 0; i < WordList.Count(); ++i)
        if ((WordEquals(i, "tol'ko esli"_cp) || WordIs(i, "tol'ko esli"_cp, kAnyForm)) &&
            !HasFlag(i, wf::ForcedEquivalent))
            Word(i).ForceEquivalent("tylko jeśli *9"_cp.view());
}

} // namespace pramik2
