// SPDX-License-Identifier: GPL-3.0-or-later
// Whose body hurts: Polish boleć takes the person in the accusative (boli
// mnie głowa), Russian says у and the genitive before the verb (у меня
// болит голова, у него болел животик). Who may not: the dative after nie
// wolno goes before нельзя (nie wolno ci: тебе нельзя). Whom a mishap befalls:
// the Polish dative beside a verb of breaking down, running out or getting
// lost is у + genitive before the Russian verb (zepsuł mi się telefon: у
// меня сломался телефон).
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

struct TPainPerson {
    std::string Polish;
    std::string Russian;
};

// Russian у + genitive for the Polish accusative pronouns; je and nie are
// the neuter singular or a plural, told apart by the noun they stand for.
const TPainPerson kPainPersons[] = {
    {"<mnie>", "u menâ"_cp},
    {"<cię><ciebie>"_cp, "u tebâ"_cp},
    {"<go><jego><niego>", "u nego"},
    {"<ją><nią>"_cp, "u neë"_cp},
    {"<nas>", "u nas"},
    {"<was>", "u vas"},
    {"<ich><nich>", "u nih"},
};

} // namespace

void TRegulyZPolskiego::PlaceRussianPersonInPain() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!Word(i).Emitted || !ClassIs(i, kClassPronoun) || !IsOneWordNounGroup(i) ||
            InPrepositionalGroup(i))
            continue;
        // The verb next to the pronoun, either side.
        int v = -1;
        const int after = WordIn(i + 1, "<nie><nie1><nie2>", TWordMatch::IgnoreCase) ? i + 2 : i + 1;
        for (int k : {i - 1, after})
            if (ValidWord(k) &&
                InAngleList(Word(k).Lemma, "<boleć><rozboleć><swędzieć><swędzić><zaswędzieć>"_cp, false,
                            false))
                v = k;
        if (v < 0) {
            MoveExperiencerBeforeVerb(i);
            continue;
        }
        std::string russian;
        for (const TPainPerson& p : kPainPersons)
            if (WordIn(i, p.Polish, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
                russian = p.Russian;
        if (WordIn(i, "<je><nie>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) {
            // The nearest noun before it: dziecko … bolał je brzuszek is у
            // него, dzieci … bolały je brzuchy у них.
            int n = i - 1;
            while (n >= 0 && !ClassIs(n, kClassNoun)) --n;
            const bool plural = n >= 0 && (Word(n).Number == TLiczba::Plural ||
                                           (InGroup(n) && Word(n).Group()->SourceNumber == TLiczba::Plural));
            russian = plural ? "u nih" : "u nego";
        }
        if (russian.empty()) continue;
        Word(i).ReplaceEquivalent(russian);
        if (v > i) continue;
        // Before its verb, and before nie that goes with it.
        int p = v;
        if (WordIn(p - 1, "<nie><nie1><nie2>", TWordMatch::IgnoreCase)) --p;
        MovePersonBefore(i, p);
    }
}

// Denerwuje mnie ten hałas, Interesuje mnie historia, Przeszkadza mi
// hałas: a verb of feeling that opens its clause with the person it moves
// right after it says that person first in Russian (Меня раздражает этот
// шум, Меня интересует история, Мне мешает шум). True when the pronoun at i
// was so moved.
bool TRegulyZPolskiego::MoveExperiencerBeforeVerb(int i) {
    constexpr auto kAnyPo = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kAccusativeFeelings =
        "<denerwować><zdenerwować><interesować><zainteresować><martwić><zmartwić><cieszyć><ucieszyć><dziwić>"
        "<zdziwić><niepokoić><zaniepokoić><męczyć><zmęczyć><złościć><wkurzać><wkurzyć><irytować><śmieszyć>"
        "<rozśmieszyć><przerażać><przerazić><zaskakiwać><zaskoczyć><smucić><zasmucić><wzruszać><wzruszyć>"
        "<nudzić><zanudzić><ciekawić>"_cp;
    static const std::string kDativeFeelings =
        "<przeszkadzać><przeszkodzić><pasować><wystarczać><wystarczyć>"_cp;
    const int v = i - 1;
    if (!ValidWord(v) || !InVerbGroup(v) || !IsFiniteVerbCategory(Word(v).Category)) return false;
    const bool accusative = WordIn(i, "<mnie><cię><ciebie><go><jego><ją><nas><was><ich>"_cp, kAnyPo) &&
                            InAngleList(Word(v).Lemma, kAccusativeFeelings, false, false);
    const bool dative = WordIn(i, "<mi><ci><mu><jej><nam><wam><im>", kAnyPo) &&
                        InAngleList(Word(v).Lemma, kDativeFeelings, false, false);
    if (!accusative && !dative) return false;
    // The verb opens the clause, nie perhaps before it; with a subject
    // before it the Polish order is the Russian one already.
    const int p = WordIn(v - 1, "<nie><nie1><nie2>", kAnyPo) ? v - 1 : v;
    if (ClauseStart(i) != p && !WordIn(p - 1, "<.><,><!><?><;><:>")) return false;
    MovePersonBefore(i, p);
    return true;
}

void TRegulyZPolskiego::PlaceRussianPersonAffected() {
    constexpr auto kAnyPo = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    // What breaks down, runs out or gets lost on somebody: with się (zepsuł
    // mi się telefon, skończyło nam się mleko) or by itself (uciekł mi
    // autobus, zegarek mi stanął).
    static const std::string kWithSie =
        "<zepsuć><popsuć><psuć><rozładować><skończyć><kończyć><zgubić><gubić><złamać><rozbić><urwać>"
        "<spalić><przepalić><rozlać><zawiesić><zaciąć><zacinać><wyczerpać><rozsypać><przypalić>"
        "<rozwiązać><podrzeć><rozerwać><pobrudzić><zablokować>"_cp;
    static const std::string kAlone =
        "<umrzeć><uciec><zginąć><zniknąć><wypaść><pęknąć><stanąć><zdechnąć><wysiąść><przepaść><odjechać>"_cp;
    static const TPainPerson kAffected[] = {
        {"<mi>", "u menâ"_cp}, {"<ci>", "u tebâ"_cp}, {"<mu>", "u nego"}, {"<jej>", "u neë"_cp},
        {"<nam>", "u nas"},    {"<wam>", "u vas"},    {"<im>", "u nih"},
    };
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!Word(i).Emitted || !ClassIs(i, kClassPronoun) || !IsOneWordNounGroup(i) ||
            InPrepositionalGroup(i) || !GroupCaseIn(i, "3C", false))
            continue;
        std::string russian;
        for (const TPainPerson& p : kAffected)
            if (WordIn(i, p.Polish, kAnyPo)) russian = p.Russian;
        if (russian.empty()) continue;
        // The verb next to the pronoun, either side, się perhaps between.
        int v = -1;
        bool sie = false;
        for (int k : {i - 1, i + 1, i + 2}) {
            if (WordIs(k, "się"_cp, kAnyPo)) sie = true;
            if (v < 0 && ValidWord(k) && InVerbGroup(k) && IsFiniteVerbCategory(Word(k).Category) &&
                (k != i + 2 || WordIs(i + 1, "się"_cp, kAnyPo)))
                v = k;
        }
        if (v < 0) continue;
        if (WordIs(v - 1, "się"_cp, kAnyPo) || WordIs(v + 1, "się"_cp, kAnyPo)) sie = true;
        // Kręci mi się w głowie: the head itself spins in Russian (у меня
        // кружится голова).
        const bool dizzy = sie && Word(v).Lemma == "kręcić"_cp.view() && WordIs(v + 3, "w", kAnyPo) &&
                           WordIs(v + 4, "głowie"_cp, TWordMatch::IgnoreCase);
        const bool listed = dizzy || (sie && InAngleList(Word(v).Lemma, kWithSie, false, false)) ||
                            (!sie && InAngleList(Word(v).Lemma, kAlone, false, false));
        if (!listed) continue;
        if (dizzy) {
            const bool past = cat::PastForms.Has(Word(v).Category);
            Word(v).NumberText = past ? "kružilas'"_cp.str() : "kružitsâ"_cp.str();
            Word(v).TargetLanguage = TargetLang();
            Word(v + 3).Emitted = false;
            Word(v + 4).NumberText = "golova";
            Word(v + 4).TargetLanguage = TargetLang();
        }
        Word(i).ReplaceEquivalent(russian);
        if (v > i) continue;
        int p = v;
        if (WordIn(p - 1, "<nie><nie1><nie2>", TWordMatch::IgnoreCase)) --p;
        MovePersonBefore(i, p);
    }
}

void TRegulyZPolskiego::PlaceRussianDativeBeforeNielzya() {
    constexpr auto kAnyPo = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    // Said with a place, a manner or a time, nie można forbids (Tu nie można
    // palić, W tym miejscu nie można palić: Здесь нельзя курить, Nie można tak mówić: Нельзя так говорить,
    // Nie można było nic zrobić: Ничего нельзя было сделать, Tak nie można:
    // Так нельзя). Right before its infinitive it says what cannot be done,
    // as a program's message does (Nie można otworzyć pliku: Невозможно
    // открыть файл), and so does nie da się, read as nie można.
    if (!WordList.SoftwareText && LowerCase1250(SourceText).find("można"_cp.view()) != std::string::npos)
        for (int i = 0; i < WordList.Count(); ++i) {
            if (Word(i).Lemma != "nie można"_cp.view() || !Word(i).NumberText.empty()) continue;
            const bool around = (i > 0 && (ClassIs(i - 1, kClassAdverb) || InPrepositionalGroup(i - 1))) ||
                                !ValidWord(i + 1) || ClassIs(i + 1, kClassAdverb) ||
                                WordIn(i + 1, "<było><.><!><,>"_cp, kAnyPo);
            if (around) Word(i).ForceEquivalent("nel'zâ *9"_cp.view());
        }
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!Word(i).Emitted || !ClassIs(i, kClassPronoun) ||
            !WordIn(i, "<mi><ci><mu><jej><nam><wam><im>", kAnyPo) ||
            !InAngleList(Word(i - 1).Lemma, "<nie wolno><wolno>", true, false) || !Word(i - 1).Emitted)
            continue;
        MovePersonBefore(i, i - 1);
    }
}

void TZapytaniaPl::MovePersonBefore(int i, int p) {
    const bool first = Word(p).SentenceStart;
    WordList.MoveWord(i, p);
    if (first) {
        // The capital goes with the first place, not with the word.
        Word(p).SentenceStart = true;
        Word(p + 1).SentenceStart = false;
        if (!Word(p + 1).AllCapsSource) Word(p + 1).CapitalisedSource = false;
    }
}

} // namespace pramik2
