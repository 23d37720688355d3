// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenPLLiczebnik.h"
#include "morphology/untGenPLZaimek.h"

#include "tests/morphology/PolishTestText.h"

#include <gtest/gtest.h>

using namespace pramik2;
using pramik2::testing::Cp;
using pramik2::testing::Utf8;

TEST(PolishNumeral, FormsByCaseNumberAndGender) {
    struct Case {
        const char* numeral;
        int nounCase, number, gender;
        bool combining;
        const char* form;
    } cases[] = {
        {"pięć", 1, 1, 0, false, "pięciu"},
        {"pięć", 1, 1, 3, false, "pięć"},
        {"pięć", 4, 1, 4, false, "pięć"},
        {"pięć", 2, 1, 3, false, "pięciu"},
        {"pięć", 5, 1, 3, false, "pięcioma"},
        {"pięć", 1, 1, 3, true, "pięcio"},
        {"dwa", 1, 1, 3, false, "dwie"},
        {"dwa", 1, 1, 0, false, "dwaj"},
        {"dwa", 2, 1, 0, false, "dwóch"},
        {"dwa", 2, 1, 4, false, "dwu"},
        {"dwa", 3, 1, 0, false, "dwóm"},
        {"dwa", 5, 1, 3, false, "dwoma"},
        {"dwa", 6, 1, 1, false, "dwu"},
        {"dwa", 1, 1, 1, true, "dwu"},
        {"oba", 1, 1, 3, false, "obie"},
        {"oba", 4, 1, 0, false, "obu"},
        {"oba", 5, 1, 1, false, "oboma"},
        {"trzej", 1, 1, 3, false, "trzej"}, // "trzej" is masculine personal whatever is asked
        {"trzy", 1, 1, 3, false, "trzy"},
        {"trzy", 2, 1, 3, false, "trzech"},
        {"trzy", 3, 1, 1, false, "trzem"},
        {"trzy", 5, 1, 0, false, "trzema"},
        {"cztery", 4, 1, 0, false, "czterech"},
        {"cztery", 4, 1, 3, false, "cztery"},
        {"cztery", 1, 1, 1, true, "cztero"},
        {"czworo", 2, 1, 4, false, "czworga"},
        {"czworo", 5, 1, 4, false, "czworgiem"},
        {"dwoje", 3, 1, 4, false, "dwojgu"},
        {"dwadzieścia dwa", 2, 1, 0, false, "dwudziestu dwóch"},
        {"dwadzieścia dwa", 1, 1, 3, false, "dwadzieścia dwie"},
        {"kilka", 1, 1, 0, false, "kilku"},
        {"kilka", 4, 1, 4, false, "kilka"},
        {"kilka", 5, 1, 4, false, "kilkoma"},
        {"kilku", 1, 1, 3, false, "kilka"},
        {"półtora", 2, 1, 1, false, "półtora"},
        {"półtora", 5, 1, 3, false, "półtora"},
        {"siedem", 2, 1, 1, false, "siedmiu"},
        {"osiemset", 2, 1, 1, false, "ośmiuset"},
        {"jedenaście", 3, 1, 1, false, "jedenastu"},
        {"sto", 5, 1, 1, false, "stoma"},
        {"sto", 1, 1, 1, true, "stu"},
        {"jeden", 1, 1, 1, true, "jedno"},
        {"tysiąc", 1, 1, 1, true, "tysiąc"},
        {"pięć", 7, 1, 3, false, "pięć"}, // no vocative: the nominative
        {"pięć", 1, 5, 9, false, "pięć"}, // out of range: singular, masculine inanimate
        // Ordinal and fractional phrases decline like adjectives.
        {"dwudziesty pierwszy", 2, 1, 1, false, "dwudziestego pierwszego"},
        {"dwudziesty pierwszy", 1, 1, 3, false, "dwudziesta pierwsza"},
        {"dwudziesty pierwszy", 1, 2, 0, false, "dwudzieści pierwsi"},
        {"dwudziesty pierwszy", 6, 2, 3, false, "dwudziestych pierwszych"},
        {"jedna trzecia", 3, 1, 0, false, "jednej trzeciej"},
        {"  ", 1, 1, 1, false, ""},
    };
    for (const Case& c : cases) {
        std::string result = "unchanged";
        PolishNumeralForm(Cp(c.numeral), "95", c.nounCase, LiczbaFromStored(c.number),
                          RodzajFromStored(c.gender), c.combining, result);
        EXPECT_EQ(Utf8(result), c.form) << c.numeral << " case " << c.nounCase << " gender " << c.gender;
    }
}

TEST(PolishNumeral, AlternativeFormsAreKept) {
    std::string result;
    PolishNumeralForm(Cp("dwa"), "95", 2, TLiczba::Singular, TRodzaj::MasculinePersonal, false, result);
    EXPECT_EQ(Utf8(NumeralTableForm(2, TRodzaj::MasculinePersonal, 1)), "dwu");
    PolishNumeralForm(Cp("dwa"), "95", 5, TLiczba::Singular, TRodzaj::Feminine, false, result);
    EXPECT_EQ(Utf8(NumeralTableForm(5, TRodzaj::Feminine, 1)), "dwiema");
    PolishNumeralForm(Cp("pięć"), "95", 5, TLiczba::Singular, TRodzaj::MasculineInanimate, false, result);
    EXPECT_EQ(Utf8(NumeralTableForm(5, TRodzaj::MasculineInanimate, 1)), "pięciu");
    EXPECT_EQ(NumeralTableForm(7, TRodzaj::MasculineInanimate, 0), "");
    EXPECT_EQ(NumeralTableForm(1, TRodzajPlurale::NonPersonal, 0), "");
}

TEST(PolishPronoun, FormsByCaseAndPreposition) {
    struct Case {
        const char* pronoun;
        int nounCase;
        bool afterPreposition;
        const char* form;
    } cases[] = {
        {"on", 2, false, "go"},
        {"on", 2, true, "niego"},
        {"on", 5, true, "nim"},
        {"ona", 3, true, "niej"},
        {"ona", 4, false, "ją"},
        {"ono", 4, true, "nie"},
        {"oni", 2, false, "ich"},
        {"one", 5, true, "nimi"},
        {"ty", 3, false, "ci"},
        {"ty", 3, true, "tobie"},
        {"ty", 4, false, "cię"},
        {"ty", 4, true, "ciebie"},
        {"ty", 5, true, "tobą"}, // no after-preposition form: the first one
        {"ja", 3, false, "mi"},
        {"ja", 3, true, "mnie"},
        {"ja", 7, false, ""},
        {"się", 4, false, "się"},
        {"się", 4, true, "siebie"},
        {"się", 1, false, ""},
        {"kto", 2, false, "kogo"},
        {"kto", 7, false, "kto"},
        {"nikt", 5, false, "nikim"},
        {"co", 3, false, "czemu"},
        {"nic", 2, false, "niczego"},
        {"wszystko", 3, false, "wszystkiemu"},
        {"któż", 2, false, "kogóż"},
        {"cóż", 5, false, "czymże"},
        {"ktoś", 2, false, "kogoś"},
        {"coś", 5, false, "czymś"},
        {"cokolwiek", 3, false, "czemukolwiek"},
        {"ktokolwiek", 1, false, "ktokolwiek"},
        {"toż", 5, false, "tymże"},
        {"toż", 2, false, "tegoż"},
        {"tenże", 1, false, "tenże"},
        {"sam", 1, false, "sam"},
        {"sam", 2, false, ""},
        {"kto", 0, false, "kto"},
        {" ona ", 2, false, "jej"},
    };
    for (const Case& c : cases) {
        std::string result = "unchanged";
        PolishPronounForm(Cp(c.pronoun), "90", c.nounCase, c.afterPreposition, result);
        EXPECT_EQ(Utf8(result), c.form) << c.pronoun << " case " << c.nounCase;
    }
}

TEST(PolishPronoun, ParticleStaysOffThePrepositionColumn) {
    std::string result;
    PolishPronounForm(Cp("onże"), "90", 2, false, result);
    EXPECT_EQ(Utf8(result), "goż");
    EXPECT_EQ(Utf8(PronounTableForm(2, 1)), "jegoż");
    EXPECT_EQ(Utf8(PronounTableForm(2, 2)), "niego");
    EXPECT_EQ(PronounTableForm(8, 0), "");
}
