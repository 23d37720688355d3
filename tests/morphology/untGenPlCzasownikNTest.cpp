// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenPlCzasownikN.h"

#include "tests/morphology/PolishTestText.h"

#include <gtest/gtest.h>

using namespace pramik2;
using pramik2::testing::Cp;
using pramik2::testing::Utf8;

namespace {

// One expectation for a listing: the lemma and code to build, the slot name to look up, and the
// form that slot must hold.
struct SlotCase {
    const char* lemma;
    // The code goes to the module unchanged, and the same lemma under different codes can give
    // different paradigms, as stać shows below.
    const char* code;
    // Matched by exact string against TSlotForm::name, so it must be one of the module's own slot
    // names such as p3 or iv2.
    const char* slot;
    const char* form; // "" when the slot must stay empty
};

// Builds a fresh listing for every case and takes the form under the requested slot. The lemma
// goes in through Cp and the form comes back through Utf8, so every expectation is a plain UTF-8
// literal. All cases share one module, so later cases also run after the earlier builds.
void ExpectSlots(TOdmianaPolskiCzasownik& module, const SlotCase* cases, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
        const SlotCase& c = cases[k];
        std::vector<TSlotForm> listing;
        module.GenerateListing(Cp(c.lemma), c.code, listing);
        // The sentinel keeps a slot that is missing from the listing apart from a slot that exists
        // but is empty, which a case writes as "".
        std::string got = "<no such slot>";
        // The loop has no early break, so if a slot name occurred twice the last match would win.
        for (const TSlotForm& s : listing)
            if (s.name == c.slot) got = Utf8(s.form);
        // The message names the lemma, code and slot, since the table holds many cases of the same
        // lemma.
        EXPECT_EQ(got, c.form) << c.lemma << " " << c.code << " " << c.slot;
    }
}

} // namespace

// The irregular parts and what is built from them, over verbs of every stem group.
TEST(PolishVerb, IrregularPartsAndDerivedForms) {
    // stać appears under 5, 59 and 579 and gives stoi, stanie and stoi in p3, so the code and not
    // only the lemma picks the stem. For xyz the infinitive and the będę future, which is built on
    // the infinitive, still exist while every slot built on the missing past stays empty.
    const SlotCase cases[] = {
        {"czytać", "5", "p3", "czyta"},
        {"czytać", "5", "p1", "czytam"},
        {"czytać", "5", "p6", "czytają"},
        {"czytać", "5", "i3m", "czytał"},
        {"czytać", "5", "i6m", "czytali"},
        {"czytać", "5", "i4f", "czytałyśmy"},
        {"czytać", "5", "iv2", "czytaj"},
        {"czytać", "5", "pp", "czytany"},
        {"czytać", "5", "rzeczodsl", "czytanie"},
        {"czytać", "5", "noto", "czytano"},
        {"czytać", "5", "ppd", "czytając"},
        {"czytać", "5", "ppa", "czytający"},
        {"czytać", "5", "ppds", "czytawszy"},
        {"czytać", "5", "pt2f", "abyś czytała"},
        {"czytać", "5", "f3n", "będzie czytało"},
        {"czytać", "5", "cn4m", "czytalibyśmy"},
        {"pisać", "5", "p3", "pisze"},
        {"pisać", "5", "p1", "piszę"},
        {"pisać", "5", "iv2", "pisz"},
        {"kupować", "5", "p3", "kupuje"},
        {"kupować", "5", "iv2", "kupuj"},
        {"chować", "5", "p3", "chowa"},
        {"dawać", "5", "p3", "daje"},
        {"dawać", "5", "iv2", "dawaj"},
        {"nieść", "5", "p3", "niesie"},
        {"nieść", "5", "p1", "niosę"},
        {"nieść", "5", "i3m", "niósł"},
        {"nieść", "5", "i3f", "niosła"},
        {"nieść", "5", "i6m", "nieśli"},
        {"nieść", "5", "i1m", "niosłem"},
        {"móc", "5", "p3", "może"},
        {"móc", "5", "p1", "mogę"},
        {"móc", "5", "i3m", "mógł"},
        {"móc", "5", "i3f", "mogła"},
        {"móc", "5", "i6m", "mogli"},
        {"boleć", "5", "p3", "boli"},
        {"stać", "5", "p3", "stoi"},
        {"stać", "59", "p3", "stanie"},
        {"stać", "579", "p3", "stoi"},
        {"stać", "5", "iv2", "stój"},
        {"prząc", "5", "p3", "przęgnie"},
        {"mieć", "5", "p3", "ma"},
        {"mieć", "5", "p1", "mam"},
        {"mieć", "5", "i6m", "mieli"},
        {"mieć", "5", "iv2", "miej"},
        {"mieć", "5", "rzeczodsl", "mienie"},
        {"robić", "5", "iv2", "rób"},
        {"robić", "5", "pp", "robiony"},
        {"robić", "5", "rzeczodsl", "robienie"},
        {"chodzić", "5", "iv2", "chodź"},
        {"pić", "5", "p3", "pije"},
        {"pić", "5", "pp", "pity"},
        {"pić", "5", "rzeczodsl", "picie"},
        {"jeść", "5", "p1", "jem"},
        {"jeść", "5", "p2", "jesz"},
        {"jeść", "5", "p6", "jedzą"},
        {"jeść", "5", "iv2", "jedz"},
        {"jeść", "5", "i6m", "jedli"},
        {"wiedzieć", "5", "p1", "wiem"},
        {"wiedzieć", "5", "p6", "wiedzą"},
        {"dać", "6", "p6", "dadzą"},
        {"iść", "5", "i3m", "szedł"},
        {"iść", "5", "i3f", "szła"},
        {"iść", "5", "iv2", "idź"},
        {"pójść", "6", "i3f", "poszła"},
        {"wziąć", "6", "p3", "weźmie"},
        {"wziąć", "6", "p1", "wezmę"},
        {"wziąć", "6", "i3f", "wzięła"},
        {"wziąć", "6", "iv2", "weź"},
        {"wziąć", "6", "pp", "wzięty"},
        {"zacząć", "6", "iv2", "zacznij"},
        {"ciąć", "5", "p1", "tnę"},
        {"piec", "5", "p3", "piecze"},
        {"piec", "5", "p1", "piekę"},
        {"piec", "5", "i3m", "piekł"},
        {"brać", "5", "p1", "biorę"},
        {"brać", "5", "iv2", "bierz"},
        {"spać", "5", "p3", "śpi"},
        {"spać", "5", "iv2", "śpij"},
        {"patrzeć", "5", "p3", "patrzy"},
        {"patrzeć", "5", "iv2", "patrz"},
        {"myśleć", "5", "iv2", "myśl"},
        {"chcieć", "5", "iv2", "chciej"},
        {"umieć", "5", "p1", "umiem"},
        {"umieć", "5", "p6", "umieją"},
        {"trzeć", "5", "i3m", "tarł"},
        {"trzeć", "5", "pp", "tarty"},
        // Perfective: the future is the present.
        {"przeczytać", "6", "f1", "przeczytam"},
        {"przeczytać", "6", "f1m", ""},
        // "być" is fixed where it is irregular.
        {"być", "5", "p1", "jestem"},
        {"być", "5", "p6", "są"},
        {"być", "5", "f1", "będę"},
        {"być", "5", "f6", "będą"},
        {"być", "5", "ppd", "będąc"},
        {"być", "5", "iv2", "bądź"},
        {"być", "5", "iv3", "niech będzie"},
        // "powinien" fills only the present and the past.
        {"powinien", "5", "p1f", "powinnam"},
        {"powinien", "5", "i3n", "powinno było"},
        {"powinien", "5", "f1", ""},
        // A word no rule knows gets no present.
        {"xyz", "5", "p3", ""},
        {"xyz", "5", "inf", "xyz"},
        // ... and nothing is derived from a part that does not exist.
        {"xyz", "5", "i3f", ""},
        {"xyz", "5", "cn3f", ""},
        {"xyz", "5", "pt3m", ""},
        {"xyz", "5", "f1", "będę xyz"},
    };
    // Built with a nullptr parent in the main role, like every module in these tests. One instance
    // answers all the cases in turn.
    TOdmianaPolskiCzasownik module(nullptr, TBaseModulOdmiany::kRoleMain);
    // std::size gives the array length, so adding a row needs no change to a count.
    ExpectSlots(module, cases, std::size(cases));
}

// Multiword lemmas: the negation moves into the fixed words, and a particle
// ("niech", "aby") stays in front of it.
// Imperatives whose o alternates with ó only in some verbs, and the compounds
// of dać.
TEST(PolishVerb, FrequentWordImperativesAndDacCompounds) {
    TOdmianaPolskiCzasownik module(nullptr, TBaseModulOdmiany::kRoleMain);
    // boleć and woleć take ó in iv2 (ból, wól, and wólcie in iv5), while szkodzić, uszkodzić and
    // pierdolić keep o. The prefixed dać verbs must reproduce the p6 in -dadzą of dać while their
    // p3 stays regular.
    const SlotCase cases[] = {
        {"boleć", "5", "iv2", "ból"},
        {"woleć", "5", "iv2", "wól"},
        {"woleć", "5", "iv5", "wólcie"},
        {"szkodzić", "5", "iv2", "szkodź"},
        {"uszkodzić", "6", "iv2", "uszkodź"},
        {"pierdolić", "5", "iv2", "pierdol"},
        {"pierdolić", "5", "iv4", "pierdolmy"},
        // ... while the alternation stays where it belongs.
        {"nagrodzić", "6", "iv2", "nagródź"},
        {"pozwolić", "6", "iv2", "pozwól"},
        {"lecieć", "5", "iv2", "leć"},
        {"przydać", "6", "p6", "przydadzą"},
        {"przydać", "6", "p3", "przyda"},
        {"sprzedać", "6", "p6", "sprzedadzą"},
    };
    ExpectSlots(module, cases, std::size(cases));
}

// Each case checks where the fixed words go. In nie czytać the negation sits after niech in iv3
// and after abym in pt1m, and an object after the verb stays in place. mieć rację inflects only
// its first word, dobrze robić only its last, and the homonym digit of czytać2 drops out of the
// forms.
TEST(PolishVerb, MultiwordAndNegatedLemmas) {
    // The negated lemmas and mieć rację come with codes starting with %, while dobrze robić and
    // czytać2 use the plain code 5.
    const SlotCase cases[] = {
        {"nie czytać", "%5", "p3", "nie czyta"},
        {"nie czytać", "%5", "f1", "nie będę czytać"},
        {"nie czytać", "%5", "iv2", "nie czytaj"},
        {"nie czytać", "%5", "iv3", "niech nie czyta"},
        {"nie czytać", "%5", "pt1m", "abym nie czytał"},
        {"nie czytać książki", "%5", "p1", "nie czytam książki"},
        {"mieć rację", "%5", "p2", "masz rację"},
        {"dobrze robić", "5", "p3", "dobrze robi"},
        {"czytać2", "5", "p3", "czyta"},
    };
    TOdmianaPolskiCzasownik module(nullptr, TBaseModulOdmiany::kRoleMain);
    ExpectSlots(module, cases, std::size(cases));
}

// VerbForm picks one form from feature values instead of a slot name. The tense constants come
// from verbtense, while gender and number arrive as stored integers converted by RodzajFromStored
// and LiczbaFromStored.
TEST(PolishVerb, VerbFormPicker) {
    using namespace verbtense;
    // Past and conditional forms follow subjectGender and person: subject gender 3 with person 1
    // gives czytałam, and 4 with person 3 gives neuter czytałoby. Gender, number and nounCase show
    // only in the participles, the verbal noun and the relative past.
    struct Case {
        const char* lemma;
        const char* code;
        // These are stored integers, not enum values. Person 0, 9 and 10, and tense 0 and -1,
        // exercise the picker's fallbacks.
        int gender, subjectGender, number, subjectNumber, tense, person, nounCase;
        // Where the listing leaves a slot empty, VerbForm falls back to the lemma: xyz gives xyz
        // for kPresent although its p3 slot is empty. An empty lemma gives an empty result.
        const char* form;
    } cases[] = {
        {"czytać", "5", 1, 1, 1, 1, kPresent, 1, 1, "czytam"},
        {"czytać", "5", 1, 3, 1, 1, kPast, 1, 1, "czytałam"},
        {"czytać", "5", 1, 0, 1, 1, kPast, 6, 1, "czytali"},
        {"czytać", "5", 1, 3, 1, 1, kPast, 6, 1, "czytały"},
        {"czytać", "5", 1, 1, 1, 1, kPast, 9, 1, "czytało"},  // person 9: neuter third singular
        {"czytać", "5", 1, 3, 1, 1, kPast, 10, 1, "czytali"}, // person 10: masculine personal plural
        {"czytać", "5", 1, 1, 1, 1, kPast, 0, 1, "czytał"},   // unknown person: third
        {"czytać", "5", 1, 1, 1, 1, kFuture, 1, 1, "będę czytać"},
        {"czytać", "5", 1, 3, 1, 1, kFutureCompound, 1, 1, "będę czytała"},
        {"przeczytać", "6", 1, 1, 1, 1, kFuture, 1, 1, "przeczytam"},
        {"przeczytać", "6", 1, 1, 1, 1, kFutureCompound, 2, 1, "przeczytasz"},
        {"móc", "5", 1, 3, 1, 1, kFuture, 3, 1, "będzie mogła"},
        {"być", "5", 1, 1, 1, 1, kFutureCompound, 4, 1, "będziemy"},
        {"czytać", "5", 1, 4, 1, 1, kConditional, 3, 1, "czytałoby"},
        {"czytać", "5", 1, 1, 1, 1, kImperative, 2, 1, "czytaj"},
        {"czytać", "5", 1, 1, 1, 1, kAby, 1, 1, "abym czytał"},
        {"czytać", "5", 1, 4, 1, 1, kPastThirdPerson, 3, 1, "czytało"},
        {"czytać", "5", 1, 4, 1, 1, kPastThirdPerson, 1, 1, "czytał"},
        {"czytać", "5", 1, 1, 1, 1, kPresentAdverbial, 1, 1, "czytając"},
        {"czytać", "5", 1, 1, 1, 1, kPastAdverbial, 1, 1, "czytawszy"},
        {"czytać", "5", 3, 1, 1, 1, kPassiveParticiple, 3, 2, "czytanej"},
        {"czytać", "5", 0, 0, 2, 2, kPassiveParticiple, 3, 1, "czytani"},
        {"czytać", "5", 3, 1, 1, 1, kActiveParticiple, 3, 5, "czytającą"},
        {"czytać", "5", 1, 1, 1, 1, kVerbalNoun, 3, 2, "czytania"},
        {"czytać", "5", 1, 1, 2, 1, kVerbalNoun, 3, 5, "czytaniami"},
        {"czytać", "5", 0, 1, 2, 1, kRelativePast, 3, 1, "którzy czytali"},
        {"czytać", "5", 3, 1, 1, 1, kRelativePast, 3, 1, "która czytała"},
        {"czytać", "5", 4, 1, 2, 1, kRelativePast, 3, 1, "które czytały"},
        {"czytać", "5", 1, 1, 2, 1, kRelativePast, 3, 1, "które czytały"},
        {"czytać", "5", 4, 1, 1, 1, kRelativePast, 3, 1, "które czytało"},
        {"czytać", "5", 1, 1, 1, 1, kImpersonalPresent, 3, 1, "czyta się"},
        {"czytać", "5", 1, 1, 1, 1, kImpersonalPast, 3, 1, "czytano"},
        {"czytać", "5", 1, 1, 1, 1, kImpersonalFuture, 3, 1, "będzie się czytać"},
        {"przeczytać", "6", 1, 1, 1, 1, kImpersonalFuture, 3, 1, "przeczyta się"},
        {"czytać", "5", 1, 1, 1, 1, kImpersonalConditional, 3, 1, "czytałoby się"},
        {"móc", "5", 1, 1, 1, 1, kImpersonalPast, 3, 1, "można było"},
        {"musieć", "5", 1, 1, 1, 1, kImpersonalConditional, 3, 1, "trzeba byłoby"},
        {"powinien", "5", 1, 1, 1, 1, kImpersonalPast, 3, 1, "powinno było się"},
        {"powinien", "5", 1, 3, 1, 1, kPresent, 1, 1, "powinnam"},
        {"powinien", "5", 1, 4, 1, 1, kPresent, 3, 1, "powinno"},
        {"powinien", "5", 1, 3, 1, 1, kPresent, 6, 1, "powinny"},
        {"czytać", "5", 1, 1, 1, 1, kImperative2, 3, 1, "czytaj"},
        {"czytać", "5", 1, 1, 1, 1, kImperative4, 3, 1, "czytajmy"},
        {"czytać", "5", 1, 1, 1, 1, kImperative5, 3, 1, "czytajcie"},
        {"czytać", "5", 1, 3, 1, 1, kImperativeAddress, 3, 1, "niech Pani czyta"},
        {"czytać", "5", 1, 1, 1, 1, kImperativeAddress, 3, 1, "niech Pan czyta"},
        {"czytać", "5", 1, 1, 1, 1, kImperativeAddress, 10, 1, "niech Państwo czytają"},
        {"czytać", "5", 1, 0, 1, 1, kImperativeAddress, 6, 1, "niech Panowie czytają"},
        {"czytać", "5", 1, 3, 1, 1, kImperativeAddress, 6, 1, "niech Panie czytają"},
        {"czytać", "5", 1, 1, 1, 1, kImperativeAddress, 2, 1, "czytaj"},
        {"być", "5", 1, 1, 1, 1, kTo, 3, 1, "to"},
        {"czytać", "5", 1, 1, 1, 1, kTo, 3, 1, "czytać"},
        {"czytać", "5", 1, 1, 1, 1, kLemma, 3, 1, "czytać"},
        {"czytać", "5", 1, 1, 1, 1, 0, 3, 1, "czytać"},
        {"czytać", "5", 1, 1, 1, 1, -1, 3, 1, "czytać"},
        {"czytać2", "5", 1, 1, 1, 1, kLemma, 3, 1, "czytać2"},
        {"xyz", "5", 1, 1, 1, 1, kPresent, 3, 1, "xyz"},
        {"xyz", "5", 1, 1, 1, 1, kImpersonalPresent, 3, 1, "xyz"},
        {"xyz", "5", 1, 1, 2, 1, kRelativePast, 3, 1, "xyz"},
        {"", "5", 1, 1, 1, 1, kPresent, 3, 1, ""},
        {"nie czytać", "%5", 1, 1, 1, 1, kPresent, 3, 1, "nie czyta"},
    };
    // A fresh module in the main role, with VerbForm called on it directly and no GenerateListing
    // beforehand.
    TOdmianaPolskiCzasownik module(nullptr, TBaseModulOdmiany::kRoleMain);
    // The message leaves out the gender, number and case values, so a failing row is found by its
    // lemma, tense and person.
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(module.VerbForm(Cp(c.lemma), c.code, RodzajFromStored(c.gender),
                                       RodzajFromStored(c.subjectGender), LiczbaFromStored(c.number),
                                       LiczbaFromStored(c.subjectNumber), c.tense, c.person, c.nounCase)),
                  c.form)
            << c.lemma << " tense " << c.tense << " person " << c.person;
}

// The module keeps built paradigms; a kept paradigm must answer exactly as a
// fresh build, and the fixed words of one lemma must not leak into another.
TEST(PolishVerb, KeptParadigmsAnswerAsFreshOnes) {
    // cached keeps whatever it has built across all eight calls, while fresh is rebuilt for each
    // one, so any difference between them comes from kept state.
    TOdmianaPolskiCzasownik cached(nullptr, TBaseModulOdmiany::kRoleMain);
    // czytać 5 comes back after the negated lemma and after code 6, so a kept paradigm is asked
    // for again after other builds. The second round repeats every pair on a module that has
    // already built them all.
    const char* lemmas[][2] = {{"czytać", "5"}, {"nie czytać", "%5"}, {"czytać", "6"}, {"czytać", "5"}};
    for (int round = 0; round < 2; ++round)
        for (const auto& lc : lemmas) {
            TOdmianaPolskiCzasownik fresh(nullptr, TBaseModulOdmiany::kRoleMain);
            std::vector<TSlotForm> a, b;
            cached.GenerateListing(Cp(lc[0]), lc[1], a);
            fresh.GenerateListing(Cp(lc[0]), lc[1], b);
            // ASSERT stops the test on a size mismatch, so the indexed loop below never reads past
            // the end of b.
            ASSERT_EQ(a.size(), b.size());
            // Forms are compared by position, with the name used only in the message. This relies
            // on both listings giving their slots in the same order.
            for (std::size_t k = 0; k < a.size(); ++k)
                EXPECT_EQ(a[k].form, b[k].form) << lc[0] << " " << a[k].name;
            // Prefix and Perfective are state the module keeps from its last build. They must
            // match too, so nothing left by nie czytać or by code 6 survives into the next lemma.
            EXPECT_EQ(cached.Prefix(), fresh.Prefix());
            EXPECT_EQ(cached.Perfective(), fresh.Perfective());
        }
}

// Slot positions are 1-based: position 1 is inf, and the last position, 84, is noto.
TEST(PolishVerb, SlotListAndOwnedModules) {
    TOdmianaPolskiCzasownik module(nullptr, TBaseModulOdmiany::kRoleMain);
    // The ASSERT comes first, so the SlotName calls below stay within the listing.
    ASSERT_EQ(module.SlotCount(), 84);
    EXPECT_EQ(module.SlotName(1), "inf");
    EXPECT_EQ(module.SlotName(61), "iv2");
    EXPECT_EQ(module.SlotName(84), "noto");
    // SlotNumber maps a listing position to a verbslot constant; position 83 holds rzeczodsl.
    EXPECT_EQ(module.SlotNumber(83), verbslot::rzeczodsl);
    // The verb module owns three further modules, and each one reports its own role rather than
    // the main role of its owner.
    EXPECT_EQ(module.ActiveParticipleModule().Role(), TBaseModulOdmiany::kRoleActiveParticiple);
    EXPECT_EQ(module.PassiveParticipleModule().Role(), TBaseModulOdmiany::kRolePassiveParticiple);
    EXPECT_EQ(module.VerbalNounModule().Role(), TBaseModulOdmiany::kRoleVerbalNoun);
}
