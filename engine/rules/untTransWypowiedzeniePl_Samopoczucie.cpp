// SPDX-License-Identifier: GPL-3.0-or-later
// How one feels, from Polish into Russian. Wanting is impersonal in both
// languages but Russian says it with хотеться and the person first (Chce mi
// się spać: Мне хочется спать; Nie chciało mi się iść: Мне не хотелось
// идти); becoming cold or faint puts the person first too (Zrobiło mi się
// zimno: Мне стало холодно). The states Polish names by a participle after
// być are the past of a Russian verb (Jestem zmęczona: Я устала; Byliśmy tak
// zmęczeni, że…: Мы так устали, что…; Jest przeziębiony: Он простудился).
// An adjective said of the subject in the past or the future is the Russian
// instrumental (Kiedy byłem mały: Когда я был маленьким; Egzamin będzie
// trudny: Экзамен будет трудным), but after tak, which Russian says with the
// nominative такой (Film był tak nudny: Фильм был такой скучный).
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pramik2 {

using namespace pramik2::literals;
using rules::OneOf;

namespace {

constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

// The Polish dative clitics a feeling takes; "ci" is still a homograph
// when the wanting is read.
const std::string kDativeClitics = "<mi><ci><ci2><mu><jej><nam><wam><im>";

// The Russian form of хотеться for a Polish form of chcieć or zachcieć said
// with się and a dative; empty for one Russian says otherwise.
std::string RussianWanting(std::string_view lemma, int category) {
    const bool perfective = lemma == "zachcieć"_cp.view();
    if (category == cat::Present3Sg && !perfective) return "hočetsâ"_cp;
    if (category == cat::Future3Sg && perfective) return "zahočetsâ"_cp;
    if (category == cat::Past3SgNeut) return perfective ? "zahotelos'"_cp.str() : "hotelos'"_cp.str();
    if (category == cat::Conditional3SgNeut && !perfective) return "hotelos' by"_cp;
    return {};
}

struct TStateVerb {
    // The stem of the Polish participle, whatever its ending and reading.
    std::string_view Polish;
    // The Russian past: masculine, feminine, neuter, plural.
    std::string_view Russian[4];
};

// The states a Polish participle names after być that Russian names by the
// past of the verb that brought them about.
const TStateVerb kStateVerbs[] = {
    {"zmęcz"_cp, {"ustal", "ustala", "ustalo", "ustali"}},
    {"przeziębi"_cp, {"prostudilsâ"_cp, "prostudilas'"_cp, "prostudilos'"_cp, "prostudilis'"_cp}},
    {"zmarznię"_cp, {"zamërz"_cp, "zamërzla"_cp, "zamërzlo"_cp, "zamërzli"_cp}},
    {"wyspa", {"vyspalsâ"_cp, "vyspalas'"_cp, "vyspalos'"_cp, "vyspalis'"_cp}},
    {"najedz", {"naelsâ"_cp, "naelas'"_cp, "naelos'"_cp, "naelis'"_cp}},
    {"obraż"_cp, {"obidelsâ"_cp, "obidelas'"_cp, "obidelos'"_cp, "obidelis'"_cp}},
};

// The endings of the participle after its stem: zmęczony, zmęczona,
// zmęczone, zmęczeni; zmarznięty, zmarznięci; wyspany, wyspani.
const std::string kParticipleEndings = "<ony><ona><one><eni><ty><ta><te><ci><ny><na><ne><ni>";

// The adverbs of frequency and degree the Russian person of a feeling goes
// before (Po obiedzie zawsze chce mi się spać: После обеда мне всегда
// хочется спать).
const std::string kBeforeAdverbs =
    "<zawsze><często><czasem><czasami><nigdy><już><wciąż><ciągle><bardzo><strasznie><okropnie><tak>"
    "<naprawdę><też><także><jeszcze><zwykle><zazwyczaj>"_cp;

// The words of degree that may stand between być and the state (jestem
// bardzo zmęczona, byliśmy tak zmęczeni).
const std::string kDegreeWords =
    "<bardzo><tak><strasznie><okropnie><trochę><naprawdę><już><zupełnie><całkiem><potwornie><śmiertelnie>"
    "<nieco><zbyt><za>"_cp;

} // namespace

void TRegulyZPolskiego::TranslatePolishWantingMood() {
    for (int v = 0; v < WordList.Count(); ++v) {
        if (!InAngleList(Word(v).Lemma, "<chcieć><zachcieć>"_cp, false, false)) continue;
        const std::string form = RussianWanting(Word(v).Lemma, Word(v).Category);
        if (form.empty()) continue;
        // chce mi się, or mi się chce.
        int d = -1, sie = -1;
        if (WordIn(v + 1, kDativeClitics, kAny) && WordIs(v + 2, "się"_cp, kAny)) {
            d = v + 1;
            sie = v + 2;
        } else if (WordIn(v - 2, kDativeClitics, kAny) && WordIs(v - 1, "się"_cp, kAny)) {
            d = v - 2;
            sie = v - 1;
        }
        if (d < 0 || !Word(sie).Emitted) continue;
        // jej is the dative here, not whose.
        if (WordIs(d, "jej", kAny)) Word(d).CaseOverride = TPrzypadek::Dative;
        // Polish says się once for the wanting and a reflexive infinitive
        // after it (Nie chce mu się uczyć: Ему не хочется учиться): it stays
        // the infinitive's.
        int infinitive = std::max(v, sie) + 1;
        while (ClassIs(infinitive, kClassAdverb)) ++infinitive;
        const bool reflexiveInfinitive =
            CategoryIs(infinitive, cat::Infinitive) &&
            (Word(infinitive).Meanings.FindReflexive() >= 0 ||
             Word(infinitive).Meanings.FindCode(std::string("<*R><*r><*\x89><*") + "ř>"_cp.str()) >= 0);
        if (!reflexiveInfinitive) Word(sie).Emitted = false;
        Word(v).NumberText = form;
        Word(v).TargetLanguage = TargetLang();
    }
}

void TRegulyZPolskiego::PlaceRussianPersonOfMood() {
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!Word(i).Emitted || InPrepositionalGroup(i) || !WordIn(i, kDativeClitics, kAny)) continue;
        int p = i - 1;
        // Chce mi się, zachciało mi się: the wanting read before.
        const bool wanting =
            InAngleList(Word(p).Lemma, "<chcieć><zachcieć>"_cp, false, false) && !Word(p).NumberText.empty();
        // Zrobiło mi się zimno, robi mi się słabo: becoming, said of a state.
        const bool becoming = InAngleList(Word(p).Lemma, "<zrobić><robić>"_cp, false, false) &&
                              WordIs(i + 1, "się"_cp, kAny) && ClassIs(i + 2, kClassAdverb);
        // Liking and states with the ci the homographs made the dative,
        // which the person of a state first passed by (Podoba ci się ten
        // film?: Тебе нравится этот фильм?; Czy nie jest ci zimno?: Тебе не
        // холодно?).
        const bool ci = WordIs(i, "ci2", TWordMatch::IgnoreCase);
        const bool liking =
            ci && InAngleList(Word(p).Lemma, "<podobać><smakować><brakować><zabraknąć>"_cp, false, false);
        // Not where an adjective follows, which is what the subject is
        // (Jestem ci ogromnie wdzięczna: Я тебе очень благодарна).
        const bool copula = ci && Word(p).Lemma == "być"_cp.view() && ClassIs(i + 1, kClassAdverb) &&
                            !ClassIs(i + 2, kClassAdjective) && !VerbBeforeComma(i + 1);
        // jej may share its group with the się said no more.
        if (!wanting && (!(becoming || liking || copula) || !IsOneWordNounGroup(i))) continue;
        if (WordIn(p - 1, "<nie><nie1><nie2>", kAny)) --p;
        while (p > 0 && WordIn(p - 1, kBeforeAdverbs, kAny) && !HasFlag(p, wf::ClauseStart)) --p;
        if (ClassIs(p - 1, kClassPreposition)) continue;
        MovePersonBefore(i, p);
    }
}

void TRegulyZPolskiego::TranslatePolishStatesAsPast() {
    for (int i = 1; i < WordList.Count(); ++i) {
        // The participle may be unknown to the dictionary (zmarznięta):
        // its stem is what tells the state.
        if (!Word(i).Emitted) continue;
        const std::string lower = LowerCase1250(Word(i).Text);
        const TStateVerb* state = nullptr;
        for (const TStateVerb& s : kStateVerbs)
            if (lower.starts_with(s.Polish) &&
                InAngleList(lower.substr(s.Polish.size()), kParticipleEndings, false, false))
                state = &s;
        if (!state) continue;
        int v = i - 1;
        while (v > 0 && WordIn(v, kDegreeWords, kAny)) --v;
        // Only the present and the past of być: the future keeps its verb
        // (będę zmęczony: буду уставшим).
        if (Word(v).Lemma != "być"_cp.view() || !InVerbGroup(v) ||
            !(cat::PresentForms.Has(Word(v).Category) || cat::PastForms.Has(Word(v).Category)))
            continue;
        // A noun after it is what the participle qualifies; an adjective
        // joined to it keeps both what the subject was (Byli zmęczeni, ale
        // szczęśliwi: были усталыми, но счастливыми).
        if (ClassIs(i + 1, kClassNoun)) continue;
        const int joined = WordIs(i + 1, ",") && WordIn(i + 2, "<ale><i><a>", kAny) ? i + 3 : i + 2;
        if (WordIn(i + 1, "<,><i><ale><a>", kAny) && ClassIs(joined, kClassAdjective)) continue;
        // A past state that lasted keeps its verb (Byłam zmęczona cały
        // dzień: Я была усталой весь день).
        if (cat::PastForms.Has(Word(v).Category)) {
            int first, last;
            ClauseSpan(i, first, last);
            bool lasted = false;
            for (int k = std::max(first, 0); k <= last; ++k) lasted = lasted || HasFlag(k, wf::TimeNoun);
            if (lasted) continue;
        }
        const int c = Word(v).Category;
        const bool pluralVerb = OneOf(c, {cat::Present1Pl, cat::Present2Pl, cat::Present3Pl,
                                          cat::Past1PlPersonal, cat::Past1PlOther, cat::Past2PlPersonal,
                                          cat::Past2PlOther, cat::Past3PlPersonal, cat::Past3PlOther});
        // Pan, pani of address is the polite вы, whose past is the plural
        // (Pan jest zmęczony? Вы устали?).
        const bool polite =
            HasFlag(v, wf::PoliteVerb) || (InVerbGroup(v) && Word(v).Group()->PersonNumber == 5);
        int form = 0;
        if (pluralVerb || polite || lower.ends_with("i"))
            form = 3;
        else if (lower.ends_with("a"))
            form = 1;
        else if (lower.ends_with("e"))
            form = 2;
        Word(i).NumberText = std::string(state->Russian[form]);
        Word(i).TargetLanguage = TargetLang();
        Word(i).ExcludeFlag(wf::RussianShortForm);
        // The Russian past says the time itself.
        Word(v).Emitted = false;
        // tak before a verb is так, not такой.
        for (int k = v + 1; k < i; ++k)
            if (WordIs(k, "tak", kAny)) {
                Word(k).NumberText = "tak";
                Word(k).TargetLanguage = TargetLang();
            }
    }
}

void TRegulyZPolskiego::PutRussianPredicateAdjectivesInInstrumental() {
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!HasFlag(i, wf::Predicative) || !ClassIs(i, kClassAdjective) || !Word(i).Emitted ||
            HasFlag(i, wf::RussianShortForm) || !Word(i).NumberText.empty() || !InNounGroup(i))
            continue;
        if (!OneOf(Word(i).Category,
                   {cat::AdjectiveMascNom, cat::AdjectiveFemNom, cat::AdjectiveNeutNom, cat::AdjectiveNomPl}))
            continue;
        TCustomWypGrupa& g = *Word(i).Group();
        // An adjective alone after być may still be typed the subject (Kiedy
        // była młoda): the flag of the complement tells.
        if (!OneOf(g.GroupType, {gt::CopulaAdjective, gt::Subject}) ||
            g.ChosenCase != TPrzypadek::Nominative || GroupEnd(i) != i)
            continue;
        bool adverbsOnly = true;
        for (int k = GroupStart(i); k < i; ++k) adverbsOnly = adverbsOnly && ClassIs(k, kClassAdverb);
        if (!adverbsOnly) continue;
        // The copula right before it, or before a word of degree: był
        // mały, była bardzo ciekawa; był tak nudny keeps такой.
        int v = i - 1;
        while (v > 0 && ClassIs(v, kClassAdverb) && !WordIn(v, "<tak><taki><jak>"_cp, kAny)) --v;
        if (Word(v).Lemma != "być"_cp.view() || !InVerbGroup(v) || !Word(v).Emitted) continue;
        const int c = Word(v).Category;
        if (!cat::PastForms.Has(c) && !cat::FutureForms.Has(c)) continue;
        // To było trudne says what a thing was like: это было трудно.
        int first, last;
        ClauseSpan(i, first, last);
        bool to = false;
        for (int k = std::max(first, 0); k < i; ++k)
            to = to || WordIn(k, "<to><to1><to2><to3><to4><wszystko><co>"_cp, kAny);
        if (to) continue;
        // An adjective joined to it is said the same way (był stary, ale
        // ładny: был старым, но красивым), and in the gender of the Russian
        // subject (Mieszkanie było tanie, ale małe: Квартира была дешёвой, но
        // маленькой); one Russian says short keeps them all as they were
        // (Ulice były ciche i puste: Улицы были тихие и пусты).
        std::vector<int> joined;
        bool shortForm = false;
        for (int k = i + 1; ValidWord(k) && WordIn(k, "<,><i><a><ale><oraz><lub><albo>", kAny);) {
            int j = k + 1;
            if (WordIn(j, "<i><a><ale>", kAny)) ++j;
            if (!ClassIs(j, kClassAdjective) || !InNounGroup(j) || GroupEnd(j) != j || GroupStart(j) != j ||
                !OneOf(Word(j).Category, {cat::AdjectiveMascNom, cat::AdjectiveFemNom, cat::AdjectiveNeutNom,
                                          cat::AdjectiveNomPl}) ||
                Word(j).Group()->ChosenCase != TPrzypadek::Nominative || ClassIs(j + 1, kClassNoun))
                break;
            shortForm = shortForm || HasFlag(j, wf::RussianShortForm);
            joined.push_back(j);
            k = j + 1;
        }
        if (shortForm) continue;
        g.ChosenCase = TPrzypadek::Instrumental;
        const int subject = FindSubjectGroupWord(v, kAnySubject);
        const int h = subject >= 0 && subject < v ? NounGroupHead(subject) : -1;
        const TRodzaj gender = ClassIs(h, kClassNoun) ? Word(h).EquivalentTargetGender() : TRodzaj::None;
        for (int j : joined) {
            Word(j).Group()->ChosenCase = TPrzypadek::Instrumental;
            if (IsKnown(gender) && Word(h).Group()->SourceNumber != TLiczba::Plural) {
                Word(j).Group()->TargetGender = gender;
                Word(j).Group()->TargetNumber = TLiczba::Singular;
            }
        }
    }
}

// After a verb of seeming or becoming (wydać się, okazać się, stać się,
// pozostać) and after czuć się Russian says what the subject is like in the
// instrumental at any time, agreeing with the Russian noun: Ta książka
// wydała mi się nudna is Эта книга показалась мне скучной; On wydaje się
// zmęczony is Он кажется усталым; Czuł się samotny is Он чувствовал себя
// одиноким.
void TRegulyZPolskiego::PutRussianAdjectivesAfterSeemingInInstrumental() {
    constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kSeeming =
        "<wydać><wydawać><okazać><okazywać><stać><stawać><pozostać><pozostawać><czuć><poczuć>"_cp;
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassAdjective) || !InNounGroup(i) || GroupStart(i) != i || GroupEnd(i) != i ||
            !Word(i).Emitted || !Word(i).NumberText.empty() ||
            !OneOf(Word(i).Category,
                   {cat::AdjectiveMascNom, cat::AdjectiveFemNom, cat::AdjectiveNeutNom, cat::AdjectiveNomPl}))
            continue;
        if (ValidWord(i + 1) && ClassIs(i + 1, kClassNoun)) continue;
        // The verb, past its się, the person it seems so to and adverbs.
        int v = i - 1;
        bool reflexive = false;
        while (v > 0 &&
               (ClassIs(v, kClassAdverb) || WordIn(v, "<się><mi><ci><mu><jej><nam><wam><im>"_cp, kAny))) {
            reflexive = reflexive || WordIs(v, "się"_cp, kAny);
            --v;
        }
        if (!InVerbGroup(v) || !WordInList(v, kSeeming)) continue;
        // stać, wydać, okazać and czuć say it with their się; pozostać without.
        const bool needsSie = !WordInList(v, "<pozostać><pozostawać>"_cp);
        if (needsSie && !reflexive && !HasFlag(v, wf::Reflexive)) continue;
        TCustomWypGrupa& g = *Word(i).Group();
        g.ChosenCase = TPrzypadek::Instrumental;
        const int subject = FindSubjectGroupWord(v, kAnySubject);
        const int h = subject >= 0 && subject < v ? NounGroupHead(subject) : -1;
        if (h >= 0 && ClassIs(h, kClassNoun) && Word(h).Group()->SourceNumber != TLiczba::Plural) {
            const TRodzaj gender = Word(h).EquivalentTargetGender();
            if (IsKnown(gender)) {
                g.TargetGender = gender;
                g.TargetNumber = TLiczba::Singular;
            }
        }
    }
}

} // namespace pramik2
