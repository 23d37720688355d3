// SPDX-License-Identifier: GPL-3.0-or-later
// Predicates the two languages build differently: the Russian short form
// after the Polish copula.
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>

namespace pramik2 {

using namespace pramik2::literals;
using rules::OneOf;

namespace {

constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

// Adjectives whose Russian equivalent says a passing state in the short form
// when it is the predicate: Sklep jest zamknięty is Магазин закрыт, not
// закрытый; jestem pewna is я уверена, są chorzy is больны.
const std::string kShortStates =
    "<zamknięty><otwarty><wolny><zajęty><chory><zdrowy><pewny><pewien><głodny><syty><wdzięczny>"
    "<gotowy><zadowolony><podobny><winny><potrzebny><szczęśliwy><pełny><żonaty><dumny><zakochany>"
    "<obowiązany><zobowiązany><zdolny><świadomy><znany>"
    // What help says of a thing a program offers or needs: Funkcja jest
    // dostępna is Функция доступна, pole jest wymagane поле необходимо.
    "<dostępny><niedostępny><możliwy><niemożliwy><wymagany><konieczny><niezbędny><pusty><przydatny>"
    "<widoczny><niewidoczny><niedozwolony><względny><identyczny><aktywny><nieaktywny>"
    "<opcjonalny>"_cp.str();

// Qualities said of a person that Russian says of вы in the short plural
// (Вы очень добры, Вы были терпеливы).
const std::string kPoliteQualities =
    "<miły><uprzejmy><cierpliwy><młody><piękny><mądry><grzeczny><szczery><odważny><życzliwy>"
    "<hojny><skromny><łaskawy><spokojny><wesoły><smutny><silny><słaby><niegrzeczny><uparty>"
    "<leniwy><bogaty><sprawiedliwy><ostrożny><uważny><surowy><miłosierny><zajęty><pewny><zdrowy>"_cp.str();

// Whether the Polish adjective is a participle turned adjective whose Russian
// equivalent is a participle in -тый too (zepsuty: испорченный is not,
// rozbity: разбитый is): those stand short after the copula like the
// passive participles do (разбит, разбита). The adjectives in -нный build
// their short feminine with -нна (ограниченна, narrow-minded), which is not
// the participle's ограничена, so they are left full; złoty (золотой) is no
// participle at all.
bool IsParticipialPair(std::string_view polish, std::string_view russian) {
    const bool polishParticiple = polish.ends_with("ęty"_cp.view()) || polish.ends_with("arty") ||
                                  polish.ends_with("uty") || polish.ends_with("yty");
    return polishParticiple && russian.ends_with("tyj");
}

// Adjectives that judge a situation or a deed: said of to or wszystko they
// are the Russian short neuter (To trudne: Это трудно, To jest ważne: Это
// важно, Wszystko jest możliwe: Всё возможно). A colour or a size said of to
// names a thing's look and stays full (To jest czerwone: Это красное).
const std::string kSituationJudgements =
    "<trudny><łatwy><ważny><istotny><ciekawy><interesujący><dziwny><prosty><okropny><straszny><oczywisty>"
    "<możliwy><niemożliwy><konieczny><niezbędny><niebezpieczny><bezpieczny><śmieszny><zabawny><smutny>"
    "<miły><przyjemny><nieprzyjemny><wygodny><niewygodny><zrozumiały><niezrozumiały><jasny><uczciwy>"
    "<sprawiedliwy><niesprawiedliwy><głupi><normalny><nienormalny><wspaniały><cudowny><niesamowity>"
    "<nudny><przykry><ryzykowny><niezwykły><skomplikowany><drogi><tani><szkodliwy><zdrowy><niezdrowy>"
    "<pożyteczny><przydatny><bezużyteczny><potrzebny><niepotrzebny><logiczny><naturalny><dziwaczny>"
    "<zaskakujący><niepokojący><denerwujący><męczący><nieuczciwy><okrutny><piękny><niedopuszczalny>"
    "<niepojęty><obojętny>"_cp.str();

} // namespace

// To trudne, To nie jest takie proste, Wiem, że to ważne: a judgement of
// to or wszystko (kSituationJudgements) is the Russian short neuter, the
// adverb-like трудно, просто, важно; taki before it is так (Это не так
// просто). True when the adjective at i was so marked.
bool TRegulyZPolskiego::MarkJudgementOfTo(int i) {
    if (!ClassIs(i, kClassAdjective) || Word(i).Category != cat::AdjectiveNeutNom ||
        !InAngleList(Word(i).Lemma, kSituationJudgements, false, false))
        return false;
    // It closes its clause or a dla, a na or a do follows (To ważne dla
    // mnie: Это важно для меня).
    if (ValidWord(i + 1) && ClauseStart(i + 1) == ClauseStart(i) && !WordIn(i + 1, "<.><,><;><!><?><:>") &&
        !WordIn(i + 1, "<dla><na><do><dla1>", kAnyCase))
        return false;
    int k = i - 1;
    const int taki = WordIs(k, "takie", kAnyCase) ? k : -1;
    if (taki >= 0) --k;
    while (ValidWord(k) && (ClassIs(k, kClassAdverb) || WordIn(k, "<nie><nie1><nie2>", kAnyCase) ||
                            (Word(k).Lemma == "być"_cp.view() && !cat::PastForms.Has(Word(k).Category) &&
                             Word(k).Category != cat::Past3SgNeut)))
        --k;
    // The past of być agrees with to (było).
    while (ValidWord(k) && (WordIs(k, "było"_cp, kAnyCase) || WordIn(k, "<nie><nie1><nie2>", kAnyCase) ||
                            ClassIs(k, kClassAdverb)))
        --k;
    if (!ValidWord(k) || !ClassIs(k, kClassPronoun)) return false;
    const std::string text = LowerCase1250(Word(k).Text);
    const bool to = text == "wszystko" ||
                    (text.starts_with("to") && text.size() <= 4 &&
                     std::all_of(text.begin() + 2, text.end(), [](char c) { return c >= '0' && c <= '9'; }));
    if (!to) return false;
    Word(i).IncludeFlag(wf::RussianShortForm);
    Word(i).TargetGender = TRodzaj::Neuter;
    if (taki >= 0) Word(taki).ForceEquivalent("tak *9"_cp.view());
    // Russian writes не together with the word it negates (To nie jest
    // łatwe: Это нелегко, To nie było możliwe: Это было невозможно); with a
    // word between it stays apart (не очень важно, не так просто).
    const int copula = Word(i - 1).Lemma == "być"_cp.view() ? i - 1 : i;
    if (taki < 0 && WordIn(copula - 1, "<nie><nie1><nie2>", kAnyCase) && Word(copula - 1).Emitted) {
        Word(copula - 1).Emitted = false;
        Word(i).InsertedBefore = "ne";
    }
    return true;
}

// Help states a thing's state with no verb at all (Zmiana nazwy na innych
// dyskach niemożliwa. Drukarka w sieci niedostępna.): the adjective that
// closes such a clause after its subject is the predicate, the Russian short
// form agreeing with the Russian subject noun (Переименование на других
// дисках невозможно). h: the subject's head, or -1.
int TRegulyZPolskiego::VerblessStateSubject(int i) {
    if (FindClauseVerb(i) >= 0 || !InAngleList(Word(i).Lemma, kShortStates, false, false)) return -1;
    // Alone, or after adverbs of its own (tylko do odczytu niemożliwa).
    if (InNounGroup(i)) {
        const TCustomWypGrupa& g = *Word(i).Group();
        if (g.Last() != i) return -1;
        for (int k = g.First(); k < i; ++k)
            if (!ClassIs(k, kClassAdverb)) return -1;
    }
    if (ValidWord(i + 1) && ClauseStart(i + 1) == ClauseStart(i) && !ClassIs(i + 1, kClassPreposition) &&
        !WordIn(i + 1, "<.><,><;><:><!><?><->"))
        return -1;
    const int start = ClauseStart(i);
    int subject = -1;
    for (int k = i - 1; ValidWord(k) && k >= start; --k)
        if (ClassIs(k, kClassNoun) && InNounGroup(k) && !InPrepositionalGroup(k) &&
            GroupCaseIn(k, "1", false))
            subject = k;
    if (subject < 0) return -1;
    const int h = NounGroupHead(subject) >= 0 ? NounGroupHead(subject) : subject;
    const std::string agree = CaseStringOfForm(i, Word(i).Text, Word(h).Gender, Word(i).Category);
    return agree.find('1') != std::string::npos ? h : -1;
}

void TRegulyZPolskiego::MarkRussianShortPredicates() {
    if (SourceLang() != kLangPolish || TargetLang() != kLangRussian) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (MarkJudgementOfTo(i)) continue;
        if (ClassIs(i, kClassAdjective) &&
            OneOf(Word(i).Category, {cat::AdjectiveMascNom, cat::AdjectiveFemNom, cat::AdjectiveNeutNom})) {
            if (const int h = VerblessStateSubject(i); h >= 0) {
                Word(i).IncludeFlag(wf::RussianShortForm);
                const TRodzaj gender = Word(h).EquivalentTargetGender();
                if (IsKnown(gender)) Word(i).TargetGender = gender;
                continue;
            }
        }
        if (!HasFlag(i, wf::Predicative) || !ClassIs(i, kClassAdjective)) continue;
        if (!OneOf(Word(i).Category,
                   {cat::AdjectiveMascNom, cat::AdjectiveFemNom, cat::AdjectiveNeutNom, cat::AdjectiveNomPl}))
            continue;
        // Only after być: stać się and wydawać się take the instrumental
        // in Russian (стал счастливым).
        const int v = FindClauseVerb(i);
        if (v < 0 || Word(v).Lemma != "być"_cp.view()) continue;
        // An adjective with a noun of its own after it qualifies the noun
        // (jest wolny pokój: есть свободная комната).
        if (ValidWord(i + 1) && ClauseStart(i + 1) == ClauseStart(i) && ClassIs(i + 1, kClassNoun)) continue;
        const std::string& lemma = Word(i).Lemma;
        const std::string russian = FoldAccents(Word(i).FirstEquivalent(true), kLangRussian, false);
        // Said of the person spoken to as Pan or Pani, a quality stands short
        // too, plural like вы: Pani jest bardzo miła is Вы очень милы, not
        // the милая that would go with ты.
        const bool polite = HasFlag(v, wf::PoliteVerb) && InAngleList(lemma, kPoliteQualities, false, false);
        if (!polite && !InAngleList(lemma, kShortStates, false, false) && !IsParticipialPair(lemma, russian))
            continue;
        Word(i).IncludeFlag(wf::RussianShortForm);
        // The short form agrees with the Russian noun of its subject, whose
        // gender may not be the Polish one (Wymagane jest hasło: Необходим
        // пароль, not необходимо). The subject is the noun right after the
        // pair (nie jest widoczny pasek narzędzi) or right before it (Ta
        // funkcja jest dostępna); another noun of the clause is none of it.
        if (Word(i).Category != cat::AdjectiveNomPl) {
            const int after = std::max(i, v) + 1;
            int before = std::min(i, v) - 1;
            if (ValidWord(before) && WordIn(before, "<nie><nie1><nie2>")) --before;
            int h = -1;
            if (ValidWord(after) && ClauseStart(after) == ClauseStart(i) &&
                (ClassIs(after, kClassNoun) || ClassIs(after, kClassPhrase)))
                h = InNounGroup(after) && NounGroupHead(after) >= 0 ? NounGroupHead(after) : after;
            else if (ValidWord(before) && ClauseStart(before) == ClauseStart(i) &&
                     ClassIs(before, kClassPhrase))
                h = before;
            else if (ValidWord(before) && ClauseStart(before) == ClauseStart(i) &&
                     ClassIs(before, kClassNoun) && InSubjectGroup(before, kAnySubject))
                h = NounGroupHead(before) >= 0 ? NounGroupHead(before) : before;
            const TRodzaj gender = h >= 0 ? Word(h).EquivalentTargetGender() : TRodzaj::None;
            if (IsKnown(gender)) Word(i).TargetGender = gender;
        }
        // Said of the person spoken to as Pan or Pani, the short form is
        // plural like вы: Jest pan pewien? is Вы уверены?
        if (HasFlag(v, wf::PoliteVerb)) {
            Word(i).TargetNumber = TLiczba::Plural;
            if (InGroup(i)) Word(i).Group()->TargetNumber = TLiczba::Plural;
        }
    }
}
// A past podobać się or smakować tells how something one met went down:
// Russian says it with the perfective, мне понравился фильм, понравился суп (нравился is a liking that
// lasted, kept where the clause says so: zawsze, kiedyś, dawniej).
void TRegulyZPolskiego::ChooseRussianAspectOfLiking() {
    // A dative pronoun or noun in the clause of the verb at v: the person
    // something pleases (smakowało mi, mamie smakowało).
    const auto dativeBeside = [this](int v) {
        int first, last;
        ClauseSpan(v, first, last);
        for (int k = std::max(first, 0); k <= last; ++k)
            if (k != v && IsNounGroupStart(k) && !InPrepositionalGroup(k) && GroupCaseIn(k, "3C", false))
                return true;
        return false;
    };
    if (SourceLang() != kLangPolish || TargetLang() != kLangRussian) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordInList(i, "<podobać><smakować>"_cp) || !cat::PastForms.Has(Word(i).Category)) continue;
        // smakować is нравиться only with the person it pleases (smakowało
        // mi); by itself it says how the food tasted.
        if (Word(i).Lemma == "smakować"_cp.view() && !dativeBeside(i)) continue;
        int first, last;
        ClauseSpan(i, first, last);
        bool lasting = false;
        for (int k = first; k >= 0 && k <= last && !lasting; ++k)
            lasting = WordIn(k,
                             "<zawsze><kiedyś><dawniej><wcześniej><często><zwykle><nigdy><coraz><ciągle>"
                             "<długo><wciąż><od><latami><przez>"_cp,
                             kAnyCase);
        if (!lasting) Word(i).ForceEquivalent("ponravit'sâ *6"_cp);
    }
}

// cieszyć się in the present says how glad one is: Russian says it with the
// short adjective рад, agreeing with the person (Cieszę się, że przyszedłeś:
// Я рад, что ты пришёл; Cieszymy się z wygranej: Мы рады победе), which
// governs the dative as радоваться does. радоваться is kept where the
// gladness lasts or looks ahead (cieszyć się na wakacje) and for cieszyć się
// with the instrumental, which enjoys (cieszyć się zdrowiem). A present
// zgadzać się is согласен the same way (Zgadzam się z tobą: Я согласен с
// тобой).
void TRegulyZPolskiego::ChooseRussianGladness() {
    for (int i = 0; i < WordList.Count(); ++i) {
        const bool agree = Word(i).Lemma == "zgadzać"_cp.view();
        if ((!agree && Word(i).Lemma != "cieszyć"_cp.view()) || !InVerbGroup(i) ||
            !cat::PresentForms.Has(Word(i).Category))
            continue;
        int first, last;
        ClauseSpan(i, first, last);
        bool sie = false, other = false;
        for (int k = first; k >= 0 && k <= last; ++k) {
            sie = sie || WordIs(k, "się"_cp, kAnyCase);
            other = other || WordIn(k, "<na><zawsze><często><ciągle><wciąż><zwykle>"_cp, kAnyCase) ||
                    (k > i && IsNounGroupStart(k) && !InPrepositionalGroup(k) && GroupCaseIn(k, "5E", true));
        }
        if (!sie || (other && !agree)) continue;
        // Only the speaker says it as a state (zgadzam się: я согласен);
        // agreeing to something (na to) or out of something (zgadzasz się z
        // grzeczności) is an act, and соглашаться stays.
        bool outOf = false;
        for (int k = i + 1; agree && k <= last; ++k)
            outOf = outOf || WordIs(k, "na", kAnyCase) ||
                    (WordIn(k, "<z><ze>", kAnyCase) && IsNounGroupStart(k + 1) &&
                     !GroupCaseIn(k + 1, "5E", false));
        if (outOf) continue;
        const int person = Word(i).Group()->PersonNumber;
        if (agree && !OneOf(person, {1, 4})) continue;
        bool feminine = false;
        const std::string& dropped = WordList.Word(i)->DroppedPronoun;
        if (dropped == "ona0") feminine = true;
        // A feminine past of the same person tells her (Przeczytałam i
        // zgadzam się: Прочитала и согласна).
        for (int k = 0; k < WordList.Count(); ++k)
            if ((person == 1 && CategoryIs(k, cat::Past1SgFem)) ||
                (person == 2 && CategoryIs(k, cat::Past2SgFem)))
                feminine = true;
        const int s = FindSubjectGroupWord(i, kAnySubject);
        // Zgadza się with no one who agrees says the thing is right (верно).
        if (agree && person == 3 && s < 0 && dropped.empty()) continue;
        if (s >= 0) {
            const int h = NounGroupHead(s) >= 0 ? NounGroupHead(s) : s;
            if (WordIs(h, "ona", kAnyCase)) feminine = true;
            const TRodzaj gender = ClassIs(h, kClassNoun) ? Word(h).EquivalentTargetGender() : TRodzaj::None;
            if (gender == TRodzajRu::FeminineAnimate || gender == TRodzajRu::FeminineInanimate)
                feminine = true;
        }
        const int form = OneOf(person, {4, 5, 6}) ? 2 : feminine ? 1 : 0;
        static const std::string kGlad[] = {"rad", "rada", "rady"};
        static const std::string kAgreed[] = {"soglasen", "soglasna", "soglasny"};
        Word(i).NumberText = agree ? kAgreed[form] : kGlad[form];
        Word(i).TargetLanguage = TargetLang();
    }
}

// The thing one learns in the genitive after uczyć się (a language, a
// subject) is what Russian учить takes in the accusative: Uczę się
// hiszpańskiego is Я учу испанский, Nauczyła się polskiego w rok is Она
// выучила польский за год. учиться stays for learning where or how (uczę
// się w szkole) and before an infinitive (nauczył się pływać).
void TRegulyZPolskiego::ChooseRussianLearningVerb() {
    for (int i = 0; i < WordList.Count(); ++i) {
        const bool perfective = Word(i).Lemma == "nauczyć"_cp.view();
        if ((!perfective && Word(i).Lemma != "uczyć"_cp.view()) || !InVerbGroup(i)) continue;
        int first, last;
        ClauseSpan(i, first, last);
        if (first < 0) continue;
        bool sie = false;
        int o = -1;
        for (int k = first; k <= last; ++k) {
            if (WordIs(k, "się"_cp, kAnyCase)) sie = true;
            if (CategoryIs(k, cat::Infinitive)) o = -2;
            if (o == -1 && k > i && IsNounGroupStart(k) && !InPrepositionalGroup(k) &&
                GroupCaseIn(k, "2B", false) && !ClassIs(k, kClassPronoun))
                o = k;
        }
        // A count before the genitive makes it the subject (uczy się ponad
        // tysiąc uczniów: учится больше тысячи учеников).
        if (!sie || o < 0 || ClassIs(o - 1, kClassNumeral) || HasFlag(o - 1, wf::Number) ||
            WordIn(o - 1, "<tysiąc><wielu><kilku><kilkunastu><dużo><mało><ponad><około>"_cp, kAnyCase))
            continue;
        Word(i).ForceEquivalent(perfective ? "vyučit' *6"_cp.view() : "učit' *5"_cp.view());
        // The genitive tells the number the nominative plural shares its
        // form with (matematyki).
        TCustomWypGrupa& g = *Word(o).Group();
        const bool singular = g.CaseString.find('2') != std::string::npos,
                   plural = g.CaseString.find('B') != std::string::npos;
        if (singular != plural) {
            g.CaseString = singular ? "2" : "B";
            g.SourceNumber = singular ? TLiczba::Singular : TLiczba::Plural;
        }
        g.ChosenCase = TPrzypadek::Accusative;
    }
}

// Polish padać with nothing named that falls is rain (Pada od rana,
// Jutro będzie padać); Russian names the rain and has it go: идёт дождь,
// шёл дождь, будет идти дождь. With snow or hail named (pada śnieg) the
// dictionary's идти stays with its subject.
void TRegulyZPolskiego::SayRussianRain() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (Word(i).Lemma != "padać"_cp.view() || !Word(i).Emitted) continue;
        const int c = Word(i).Category;
        std::string rain;
        if (c == cat::Present3Sg)
            rain = "idët dožd'"_cp.str();
        else if (c == cat::Past3SgNeut)
            rain = "šël dožd'"_cp.str();
        // będzie padać: the infinitive joined its będzie into one future.
        else if (c == cat::Future3Sg && !Word(i - 1).Emitted && Word(i - 1).Lemma == "być"_cp.view())
            rain = "budet idti dožd'"_cp.str();
        else if (c == cat::Infinitive && ValidWord(i - 1) &&
                 (Word(i - 1).Lemma == "być"_cp.view() || Word(i - 1).Lemma == "móc"_cp.view()))
            rain = "idti dožd'"_cp.str();
        if (rain.empty()) continue;
        int first, last;
        ClauseSpan(i, first, last);
        bool named = false;
        for (int k = first; k >= 0 && k <= last && !named; ++k)
            named = k != i && IsNounGroupStart(k) && !InPrepositionalGroup(k) &&
                    GroupCaseIn(k, "1A", false) &&
                    !HasFlag(NounGroupHead(k) >= 0 ? NounGroupHead(k) : k, wf::TimeNoun);
        if (named) continue;
        Word(i).NumberText = rain;
        Word(i).TargetLanguage = TargetLang();
    }
}

// Whether the clause of the word at i says when or how something was done:
// a time noun (в мае, в четырнадцатом веке, в этот день) or an adverb of
// the moment or the manner of doing. утром or ночью tell as often when the
// state was found (утром машины были засыпаны), so they do not count.
bool TRegulyZPolskiego::ClauseNamesWhenDone(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    for (int k = first; k >= 0 && k <= last; ++k)
        if (HasFlag(k, wf::TimeNoun) ||
            WordInList(k,
                       "<ânvar'><fevral'><mart><aprel'><maj><iűn'><iűl'><avgust><sentâbr'><oktâbr'><noâbr'>"
                       "<dekabr'>"_cp) ||
            WordIn(
                k,
                "<včera><segodnâ><nedavno><davno><vpervye><nakonec><srazu><uže><avtomatičeski><vručnuű>"_cp,
                kAnyCase))
            return true;
    return false;
}

// был, была, будет with the short participle of a perfective verb name
// something done once: Polish says it with zostać (Собор был построен в XIV
// веке: Katedra została zbudowana; не будут допущены: nie zostaną
// dopuszczeni). być with the participle is the state it left, which the
// Russian present without быть keeps (Магазин закрыт: Sklep jest zamknięty).
void TRegulyZPolskiego::RenderRussianEventPassive() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (Word(i).Lemma != "byt'" || !Word(i).Emitted) continue;
        const int c = Word(i).Category;
        const bool future = cat::PresentForms.Has(c) && Word(i).Text.starts_with("bud");
        if (!cat::RussianPastForms.Has(c) && !future) continue;
        int p = i + 1;
        while (ValidWord(p) && ClassIs(p, kClassAdverb) && ClauseStart(p) == ClauseStart(i)) ++p;
        if (!ValidWord(p) || !cat::RussianShortPassiveParticiples.Has(Word(p).Category)) continue;
        // In the past the participle of a verb that leaves a lasting state
        // may tell the state found (Дверь была заперта, машины были
        // засыпаны снегом: były zamknięte, zasypane), as may one of feeling
        // (Я был удивлён: Byłem zdziwiony), or what a text says (как было
        // написано: jak było napisane); a time or a manner of the doing
        // makes it the event. Any other participle names what was done (Файл
        // был изменён: Plik został zmieniony).
        static const std::string kStates =
            "<zakryt'><zaperet'><otkryt'><zasypat'><vklűčit'><vyklűčit'><zanât'><zapolnit'><pokryt'>"
            "<nakryt'><okružit'><raspoložit'><odet'><zagruzit'><peregruzit'><podklűčit'><zapretit'>"
            "<razrešit'><ranit'><udivit'><porazit'><rasstroit'><obidet'><ogorčit'><razočarovat'>"
            "<vzvolnovat'><ispugat'><smutit'><vlűbit'><ubedit'><voshitit'><utomit'><izmučit'><zainteresovat'>"
            "<uvleč'><pogloşit'><ustanovit'><usypat'><usejat'><zavalit'><zastavit'><zalit'><osvetit'><napisat'><ukazat'>"_cp;
        if (!future && !ClauseNamesWhenDone(i) &&
            InAngleList(FoldAccents(Word(p).Lemma, kLangRussian, false), kStates, false, false))
            continue;
        // An equivalent of the imperfective (używać, pokazywać) has no
        // participle to go with zostać: будет использован stays będzie
        // używany.
        const std::string verb = Word(p).FirstEquivalent(true);
        if (verb.ends_with("ywać"_cp.view()) || verb.ends_with("iwać"_cp.view()) ||
            verb.ends_with("awać"_cp.view()))
            continue;
        Word(i).ForceEquivalent("zostać *6"_cp);
    }
}

} // namespace pramik2
