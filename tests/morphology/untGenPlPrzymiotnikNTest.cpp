// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenPlPrzymiotnikN.h"
#include "morphology/untGenPLPrzymiotnik.h"

#include "tests/morphology/PolishTestText.h"

#include <gtest/gtest.h>

using namespace pramik2;
using pramik2::testing::Cp;
using pramik2::testing::Utf8;

// AdjectiveForm takes case, number, gender and degree as plain numbers plus an adverb flag. The
// accusative singular tells gender 1 and 2 apart (dobry, dobrego), and the nominative plural tells
// gender 0 and 3 apart (dobrzy, dobre). Degree 1 and 2 give the comparative and the superlative.
TEST(PolishAdjective, AdjectiveFormByFeatures) {
    struct Case {
        const char* lemma;
        const char* code;
        // Out-of-range values are accepted: case 9, number 5 and gender 9 fall back to the
        // nominative singular inanimate form.
        int nounCase, number, gender, degree;
        // With the flag set the adjective yields its adverb: dobry gives dobrze, and łatwy in
        // degree 1 gives łatwiej. Lemmas under code 9 are adverbs already and compare even with
        // the flag off, as daleko gives dalej.
        bool adverb;
        const char* form;
    } cases[] = {
        {"dobry", "8", 1, 1, 0, 0, false, "dobry"},
        {"dobry", "8", 2, 1, 1, 0, false, "dobrego"},
        {"dobry", "8", 4, 1, 1, 0, false, "dobry"},   // inanimate accusative
        {"dobry", "8", 4, 1, 2, 0, false, "dobrego"}, // animate accusative
        {"dobry", "8", 1, 2, 0, 0, false, "dobrzy"},
        {"dobry", "8", 4, 2, 0, 0, false, "dobrych"},
        {"dobry", "8", 1, 2, 3, 0, false, "dobre"},
        {"dobry", "8", 7, 2, 0, 0, false, "dobrzy"},
        {"dobry", "8", 1, 1, 0, 1, false, "lepszy"},
        {"dobry", "8", 1, 1, 0, 2, false, "najlepszy"},
        {"dobry", "8", 5, 1, 3, 2, false, "najlepszą"},
        {"chory", "8", 2, 1, 0, 1, false, "bardziej chorego"},
        {"drewniany", "80", 2, 1, 3, 2, false, "najbardziej drewnianej"},
        {"wielki", "8", 1, 2, 0, 0, false, "wielcy"},
        {"wielki", "8", 4, 1, 3, 0, false, "wielką"},
        {"tani", "8", 2, 1, 0, 0, false, "taniego"},
        {"dobry", "8", 1, 1, 0, 0, true, "dobrze"},
        {"daleko", "9", 1, 1, 1, 1, false, "dalej"},
        {"daleko", "9", 1, 1, 1, 2, true, "najdalej"},
        {"szybko", "9", 1, 1, 1, 1, true, "szybciej"},
        // The compared adverb of an adjective is synthetic where Polish has one.
        {"łatwy", "8", 1, 1, 1, 1, true, "łatwiej"},
        {"głośny", "8", 1, 1, 1, 2, true, "najgłośniej"},
        {"cichy", "8", 1, 1, 1, 1, true, "ciszej"},
        {"prosty", "8", 1, 1, 1, 1, true, "prościej"},
        {"dobra", "8", 1, 1, 1, 2, true, "najlepiej"},
        {"szczegółowy", "8", 1, 1, 1, 1, true, "bardziej szczegółowo"},
        // A feminine lemma settles the gender.
        {"dobra", "8", 1, 1, 0, 0, false, "dobra"},
        {"ten", "96", 1, 1, 3, 0, false, "ta"},
        {"ten", "96", 4, 1, 3, 0, false, "tę"},
        {"ten", "96", 5, 1, 3, 0, false, "tą"},
        {"ten", "96", 1, 1, 4, 0, false, "to"},
        {"ten", "96", 1, 2, 0, 0, false, "ci"},
        {"wszyscy", "96", 2, 1, 0, 0, false, "wszystkich"},
        {"wszystkie", "96", 1, 1, 3, 0, false, "wszystkie"},
        {"jakikolwiek", "96", 2, 1, 0, 0, false, "jakiegokolwiek"},
        {"jakiś", "96", 3, 1, 3, 0, false, "jakiejś"},
        {"tenże", "96", 2, 1, 0, 0, false, "tegoż"},
        {"tenże", "96", 5, 1, 0, 0, false, "tymże"},
        {"któryż", "96", 1, 1, 0, 0, false, "któryż"},
        {"super", "89", 5, 2, 3, 0, false, "super"},
        {"dobry", "8", 9, 5, 9, 0, false, "dobry"}, // out of range: nominative singular inanimate
        {"", "8", 2, 1, 0, 0, false, ""},
    };
    // One module in the main role serves every row in order.
    TOdmianaPolskiPrzymiotnik module(nullptr, TBaseModulOdmiany::kRoleMain);
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(module.AdjectiveForm(Cp(c.lemma), c.code, c.nounCase, LiczbaFromStored(c.number),
                                            RodzajFromStored(c.gender), c.degree, c.adverb)),
                  c.form)
            << c.lemma << " / " << c.code << " case " << c.nounCase << " number " << c.number << " gender "
            << c.gender << " degree " << c.degree << (c.adverb ? " adverb" : "");
}

// ComparativeBase is static and takes only a word, a code and a degree. Degree 0 returns the word
// unchanged, 1 the comparative, and 2 the superlative, which prefixes naj to the degree 1 result,
// as najbardziej kochany and najwyżej show.
TEST(PolishAdjective, ComparativeBase) {
    struct Case {
        const char* word;
        const char* code;
        // Code 80 turns dobry, which gives lepszy under 8, into bardziej dobry, so the code can
        // force the analytic form.
        int degree;
        const char* result;
    } cases[] = {
        {"dobry", "8", 0, "dobry"},
        {"dobry", "8", 1, "lepszy"},
        {"dobry", "8", 2, "najlepszy"},
        {"słaby", "8", 1, "słabszy"}, // by after a vowel
        {"młody", "8", 1, "młodszy"},
        {"drogi", "8", 1, "droższy"},
        {"tani", "8", 1, "tańszy"},
        {"miły", "8", 1, "milszy"},
        {"ładny", "8", 1, "ładniejszy"}, // ny after a consonant
        {"ciepły", "8", 1, "cieplejszy"},
        {"bystry", "8", 1, "bystrzejszy"},
        {"hardy", "8", 1, "bardziej hardy"}, // dy after a consonant
        {"chory", "8", 1, "bardziej chory"},
        {"Chory", "8", 1, "bardziej Chory"}, // the exception list ignores case
        {"kochany", "8", 2, "najbardziej kochany"},
        {"daleko", "9", 1, "dalej"},
        {"wysoko", "9", 2, "najwyżej"},
        {"szybko", "9", 1, "szybciej"},
        {"długo", "9", 1, "dłużej"},
        {"drogo", "9", 1, "drożej"},
        {"tanio", "9", 1, "taniej"},
        {"wcześnie", "9", 1, "wcześniej"},
        {"mądrze", "9", 1, "mądrzej"},
        {"ciekawie", "9", 1, "ciekawiej"},
        {"jasno", "9", 1, "jaśniej"},
        {"ciepło", "9", 1, "cieplej"},
        {"młodo", "9", 1, "młodziej"},
        {"dobrze", "9", 2, "najlepiej"},
        {"dużo", "9", 1, "więcej"},
        {"skomplikowanie", "9", 1, "bardziej skomplikowanie"}, // a participle has no synthetic form
        {"dobry", "80", 1, "bardziej dobry"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(TOdmianaPolskiPrzymiotnik::ComparativeBase(Cp(c.word), c.code, c.degree)), c.result)
            << c.word << " / " << c.code << " degree " << c.degree;
}

// The gender hint is module state. Once set to Feminine it overrides the masculine inanimate
// argument, and GenderOverride reports it. It lasts until SetGenderHint(TRodzaj::None) clears it,
// after which the argument is obeyed again.
TEST(PolishAdjective, AgreementModulesFollowTheNounsGender) {
    TOdmianaPolskiPrzymiotnik module(nullptr, TBaseModulOdmiany::kRoleMain);
    module.SetGenderHint(TRodzaj::Feminine);
    EXPECT_EQ(
        Utf8(module.AdjectiveForm("nowy", "7", 1, TLiczba::Singular, TRodzaj::MasculineInanimate, 0, false)),
        "nowa");
    EXPECT_EQ(module.GenderOverride(), TRodzaj::Feminine);
    module.SetGenderHint(TRodzaj::None);
    EXPECT_EQ(
        Utf8(module.AdjectiveForm("nowy", "7", 1, TLiczba::Singular, TRodzaj::MasculineInanimate, 0, false)),
        "nowy");
}

// The personal plural depends on the module's role: the passive-participle module gives zadowoleni
// in -eni, while the main module gives czerwoni.
TEST(PolishAdjective, PassiveParticiplesHaveTheirOwnPersonalPlural) {
    TOdmianaPolskiPrzymiotnik passive(nullptr, TBaseModulOdmiany::kRolePassiveParticiple);
    TOdmianaPolskiPrzymiotnik plain(nullptr, TBaseModulOdmiany::kRoleMain);
    EXPECT_EQ(Utf8(passive.AdjectiveForm("zadowolony", "7", 1, TLiczba::Plural, TRodzaj::MasculinePersonal, 0,
                                         false)),
              "zadowoleni");
    EXPECT_EQ(
        Utf8(plain.AdjectiveForm("czerwony", "8", 1, TLiczba::Plural, TRodzaj::MasculinePersonal, 0, false)),
        "czerwoni");
}

// SlotName is 1-based over 31 slots, ending with adv. AgreeingAdjectiveSlot maps gender, number
// and case to an adjslot constant without any module.
TEST(PolishAdjective, ModuleListsThirtyOneSlotsAndTheAgreementTable) {
    TOdmianaPolskiPrzymiotnik module(nullptr, TBaseModulOdmiany::kRoleMain);
    EXPECT_EQ(module.SlotCount(), 31);
    EXPECT_EQ(module.SlotName(4), "mzacc");
    EXPECT_EQ(module.SlotName(31), "adv");
    EXPECT_EQ(AgreeingAdjectiveSlot(TRodzaj::MasculinePersonal, TLiczba::Plural, 4), adjslot::pzacc);
    // Masculine animate plural takes the non-personal accusative slot, unlike the masculine
    // personal plural above.
    EXPECT_EQ(AgreeingAdjectiveSlot(TRodzaj::MasculineAnimate, TLiczba::Plural, 4), adjslot::pnzacc);
    // TRodzajPlurale genders go to plural slots even with TLiczba::Singular.
    EXPECT_EQ(AgreeingAdjectiveSlot(TRodzajPlurale::NonPersonal, TLiczba::Singular, 7), adjslot::pnznom);
    EXPECT_EQ(AgreeingAdjectiveSlot(TRodzajPlurale::Personal, TLiczba::Singular, 4), adjslot::pzacc);
    // A stored gender of 99, no number and case 0 together fall back to the masculine nominative
    // slot.
    EXPECT_EQ(AgreeingAdjectiveSlot(RodzajFromStored(99), TLiczba::None, 0), adjslot::mnom);
}

// DeclineAdjectiveTable fills a caller's TAdjectiveTable and returns a status. An empty code is
// reported before an empty word, so two empty arguments give kDeclineEmptyCode.
TEST(PolishAdjective, TableDeclinerForNumerals) {
    TAdjectiveTable t;
    EXPECT_EQ(DeclineAdjectiveTable("", "7", t), kDeclineEmptyWord);
    // After the empty-word failure every entry of the table is empty.
    for (const auto& e : t) EXPECT_TRUE(e.empty());
    EXPECT_EQ(DeclineAdjectiveTable("dobry", "", t), kDeclineEmptyCode);
    EXPECT_EQ(DeclineAdjectiveTable("", "", t), kDeclineEmptyCode);

    struct Case {
        const char* word;
        const char* code;
        int index;
        // A multiword numeral declines each word and drops the surrounding spaces, while pierwszy
        // raz under %7 declines only pierwszy and keeps raz. tenże keeps its -że after the ending.
        const char* form;
    } cases[] = {
        {"pierwszy", "7", 0, "pierwszy"},
        {"pierwszy", "7", 3, "pierwszego"},  // masculine personal accusative
        {"pierwszy", "7", 10, "pierwszy"},   // masculine inanimate accusative
        {"pierwszy", "7", 17, "pierwszego"}, // masculine animate accusative
        {"pierwszy", "7", 21, "pierwsza"},
        {"pierwszy", "7", 24, "pierwszą"},
        {"pierwszy", "7", 28, "pierwsze"},
        {"pierwszy", "7", 35, "pierwsi"},
        {"pierwszy", "7", 38, "pierwszych"},
        {"pierwszy", "7", 41, "pierwsze"},
        {"pierwszy", "7", 45, "pierwszymi"},
        {"pierwszy", "7", 47, ""},
        {" dwudziesty pierwszy ", "7", 1, "dwudziesty pierwszego"},
        {"pierwszy raz", "%7", 4, "pierwszym raz"},
        {"tenże", "96", 1, "tegoż"},
        {"tenże", "96", 4, "tymże"},
        {"obcy", "79", 46, "obcy"},
    };
    // One table is reused across rows. The status is asserted, so no row reads a table that the
    // call failed to fill.
    for (const Case& c : cases) {
        ASSERT_EQ(DeclineAdjectiveTable(Cp(c.word), c.code, t), kDeclineDone) << c.word;
        EXPECT_EQ(Utf8(t[static_cast<std::size_t>(c.index)]), c.form)
            << c.word << " / " << c.code << " #" << c.index;
    }

    // The process-wide table holds the last call.
    EXPECT_EQ(DeclineAdjectiveTable("drugi", "7"), kDeclineDone);
    // AdjectiveTableEntry reads that process-wide table; the two-argument call with drugi leaves
    // drugiego at index 1.
    EXPECT_EQ(AdjectiveTableEntry(1), "drugiego");
    // Indices outside the table, here 48 and -1, give an empty string instead of failing.
    EXPECT_EQ(AdjectiveTableEntry(48), "");
    EXPECT_EQ(AdjectiveTableEntry(-1), "");
}
