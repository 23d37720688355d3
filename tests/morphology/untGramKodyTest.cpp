// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/untGramKody.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace pramik2;
using namespace pramik2::literals;

namespace {

// SetOf ORs WordClassBit for each listed class. An empty list gives 0, and repeated classes are
// harmless.
TZbiorKlas SetOf(std::initializer_list<int> classes) {
    TZbiorKlas s = 0;
    for (int c : classes) s |= WordClassBit(c);
    return s;
}

} // namespace

// strict changes only the result for an unknown code, from 0 to 13. stripStar drops a leading '*'
// before the lookup. For Polish, the longest known prefix wins: "7" alone is unknown, "79" gives
// 12 and "791" gives 27, while "8" and "89" both give 2. Leading markers such as "%<" are trimmed.
TEST(GramKody, WordClassOfCode) {
    struct Case {
        std::string code;
        int language;
        bool strict, stripStar;
        int want;
    };
    const Case cases[] = {
        // Polish
        {"1", kLangPolish, false, false, 0},
        {"47", kLangPolish, false, false, 0},
        {"5", kLangPolish, false, false, 1},
        {"ř1"_cp, kLangPolish, false, false, 1},
        {"%<5", kLangPolish, false, false, 1}, // markers trimmed
        {"*R", kLangPolish, false, false, 1},  // derived verb entry
        {"*R", kLangPolish, false, true, 0},   // "R" matches nothing
        {"*R", kLangPolish, true, true, 13},
        {"*‰"_cp, kLangPolish, false, false, 1},
        {"8", kLangPolish, false, false, 2},
        {"89", kLangPolish, false, false, 2},
        {"9", kLangPolish, false, false, 3},
        {"90", kLangPolish, false, false, 4},
        {"91", kLangPolish, false, false, 5},
        {"92", kLangPolish, false, false, 6},
        {"93", kLangPolish, false, false, 10},
        {"94", kLangPolish, false, false, 7},
        {"95", kLangPolish, false, false, 9},
        {"96", kLangPolish, false, false, 8},
        {"79", kLangPolish, false, false, 12},
        {"791", kLangPolish, false, false, 27},
        {"7", kLangPolish, false, false, 0},
        {"7", kLangPolish, true, false, 13},
        {"97", kLangPolish, true, false, 13},
        {"", kLangPolish, false, false, 0},
        {"", kLangPolish, true, false, 13},
        {"9\x86"
         "1",
         kLangPolish, true, false, 3}, // cut before the dagger: "9"
        {"\x87"
         "1",
         kLangPolish, true, false, 13},
        // Russian
        {"1", kLangRussian, false, false, 0},
        {"<1", kLangRussian, false, false, 0},
        {">", kLangRussian, false, false, 0},
        {"5", kLangRussian, false, false, 1},
        {"R", kLangRussian, false, false, 1},
        {"@1", kLangRussian, false, false, 1},
        {"\x89", kLangRussian, false, false, 1},
        {"%R1", kLangRussian, false, false, 1},
        {"%%61", kLangRussian, false, false, 1},
        {"%3", kLangRussian, false, false, 0},
        {"%%2", kLangRussian, false, false, 0},
        {"%7", kLangRussian, false, false, 2},
        {"%9", kLangRussian, false, false, 0}, // marked code without a known head: default only
        {"%9", kLangRussian, true, false, 13},
        {"*%R", kLangRussian, false, true, 0}, // the head is read as passed: "*%"
        {"7", kLangRussian, false, false, 2},
        {"77", kLangRussian, false, false, 2},
        {"799", kLangRussian, false, false, 2},
        {"791", kLangRussian, true, false, 13},
        {"71", kLangRussian, true, false, 13},
        {"*7", kLangRussian, true, true, 13}, // adjective codes are read as passed
        {"8", kLangRussian, false, false, 3},
        {"88", kLangRussian, false, false, 3},
        {"9", kLangRussian, false, false, 3},
        {"90", kLangRussian, false, false, 4},
        {"95", kLangRussian, false, false, 9},
        {"97", kLangRussian, false, false, 12},
        {"99", kLangRussian, false, false, 12},
        {"98", kLangRussian, true, false, 13},
        {"1\x86x", kLangRussian, true, false, 0},
        // a language without rules
        {"1", 1, true, false, 13},
    };
    // All four inputs are streamed with any failure.
    for (const auto& c : cases)
        EXPECT_EQ(WordClassOfCode(c.code, c.language, c.strict, c.stripStar), c.want)
            << "code " << c.code << " lang " << c.language << " strict " << c.strict << " strip "
            << c.stripStar;
}

// TypeOfCode follows the same prefix matching. An unknown code gives 0 when strict and 1
// otherwise. "47a" and "49" share 71, "89" and "899" give 77, and "8" gives 81. "96" is known in
// Polish (81) but unknown in Russian.
TEST(GramKody, TypeOfCode) {
    struct Case {
        std::string code;
        int language;
        bool strict;
        int want;
    };
    const Case cases[] = {
        {"10", kLangPolish, false, 16},  {"47a", kLangPolish, false, 71}, {"49", kLangPolish, false, 71},
        {"89", kLangPolish, false, 77},  {"899", kLangPolish, false, 77}, {"8", kLangPolish, false, 81},
        {"5", kLangPolish, false, 100},  {"79", kLangPolish, false, 219}, {"791", kLangPolish, false, 220},
        {"", kLangPolish, true, 0},      {"", kLangPolish, false, 1},     {"7", kLangPolish, true, 0},
        {"7", kLangPolish, false, 1},    {"%<3", kLangPolish, false, 16}, {"3a", kLangRussian, false, 16},
        {"6", kLangRussian, false, 100}, {"7", kLangRussian, false, 81},  {"99", kLangRussian, false, 250},
        {"96", kLangRussian, true, 0},   {"96", kLangPolish, true, 81},
    };
    // The fourth argument is fixed at false, so no star is stripped.
    for (const auto& c : cases)
        EXPECT_EQ(TypeOfCode(c.code, c.language, c.strict, false), c.want) << c.code << " " << c.language;
}

// Type numbers map to classes by range, and the languages differ at their edges. Polish 65 to 67
// give 9 and 68 gives 0. 78 to 99 give 2, 100 to 199 give 1, and 210 to 220 each have their own
// class. Russian already puts 77 in class 2, 200 to 207 and 221 to 237 in class 1, and 241 to 249
// in class 9.
TEST(GramKody, WordClassOfNumber) {
    struct Case {
        int type, want;
    };
    const Case polish[] = {{0, 0},   {1, 0},    {64, 0},   {65, 9},  {67, 9},  {68, 0},   {77, 0},
                           {78, 2},  {99, 2},   {100, 1},  {199, 1}, {200, 0}, {207, 0},  {210, 4},
                           {211, 5}, {212, 6},  {213, 10}, {214, 7}, {215, 9}, {216, 4},  {217, 0},
                           {218, 3}, {219, 12}, {220, 27}, {221, 0}, {241, 0}, {250, 12}, {255, 0}};
    const Case russian[] = {{76, 0},  {77, 2},  {207, 1}, {208, 0}, {220, 0},  {221, 1},
                            {237, 1}, {238, 0}, {241, 9}, {249, 9}, {250, 12}, {66, 9}};
    for (const auto& c : polish) EXPECT_EQ(WordClassOfNumber(c.type, kLangPolish), c.want) << c.type;
    for (const auto& c : russian) EXPECT_EQ(WordClassOfNumber(c.type, kLangRussian), c.want) << c.type;
}

// Some types map to several classes: Polish 5 and Russian 70 give {0, 4, 8}, and Russian 80 gives
// {2, 4, 8, 9}. The other types checked give the single class that WordClassOfNumber returns, for
// example 77 gives {2} in Russian but {0} in Polish.
TEST(GramKody, WordClassSetOfNumber) {
    EXPECT_EQ(WordClassSetOfNumber(5, kLangPolish), SetOf({0, 4, 8}));
    EXPECT_EQ(WordClassSetOfNumber(70, kLangRussian), SetOf({0, 4, 8}));
    EXPECT_EQ(WordClassSetOfNumber(80, kLangRussian), SetOf({2, 4, 8, 9}));
    EXPECT_EQ(WordClassSetOfNumber(77, kLangRussian), SetOf({2}));
    EXPECT_EQ(WordClassSetOfNumber(77, kLangPolish), SetOf({0}));
    EXPECT_EQ(WordClassSetOfNumber(220, kLangPolish), SetOf({27}));
    EXPECT_EQ(WordClassSetOfNumber(0, kLangPolish), SetOf({0}));
    EXPECT_EQ(WordClassSetOfNumber(73, kLangPolish), SetOf({0}));
    EXPECT_EQ(WordClassSetOfNumber(150, kLangPolish), SetOf({1}));
    // Asking to narrow type 150 to class 0 returns 150 unchanged.
    EXPECT_EQ(NarrowTypeToWordClass(150, 0, kLangPolish), 150);
}

// Defaults differ by language for classes 8, 12 and 27 (types) and for 1, 2, 12 and 27 (codes).
// 255 marks a class with no default type. Several defaults lead back to their class, such as
// Polish "79" giving 12 and Russian "99" giving 12 in WordClassOfCode.
TEST(GramKody, DefaultTypeAndCodeOfWordClass) {
    struct Case {
        int wordClass, typePl, typeRu;
        const char *codePl, *codeRu;
    };
    const Case cases[] = {
        {0, 1, 1, "1", "1"},        {1, 100, 100, "5", "6"},    {2, 81, 81, "8", "7"},
        {3, 218, 218, "9", "9"},    {4, 210, 210, "90", "90"},  {5, 211, 211, "91", "91"},
        {6, 212, 212, "92", "92"},  {7, 214, 214, "94", "94"},  {8, 81, 255, "96", "96"},
        {9, 65, 65, "95", "95"},    {10, 213, 213, "93", "93"}, {11, 255, 255, "8", "7"},
        {12, 219, 250, "79", "99"}, {13, 255, 255, "", ""},     {27, 220, 255, "791", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultTypeOfWordClass(c.wordClass, kLangPolish, false), c.typePl) << c.wordClass;
        EXPECT_EQ(DefaultTypeOfWordClass(c.wordClass, kLangRussian, false), c.typeRu) << c.wordClass;
        EXPECT_EQ(DefaultCodeOfWordClass(KategoriaFromStored(c.wordClass), kLangPolish), c.codePl)
            << c.wordClass;
        EXPECT_EQ(DefaultCodeOfWordClass(KategoriaFromStored(c.wordClass), kLangRussian), c.codeRu)
            << c.wordClass;
    }
    EXPECT_EQ(DefaultTypeOfWordClass(140, kLangPolish, false), 219); // the 128 mark is ignored
    // Under strict, a class with no default type gives 0 instead of 255.
    EXPECT_EQ(DefaultTypeOfWordClass(13, kLangPolish, true), 0);
    EXPECT_EQ(DefaultTypeOfWordClass(8, kLangRussian, true), 0);
}

// The label follows gender and number. A plural-only value of 2 overrides the gender and gives
// "pl". Polish stored genders 0, 1 and 2 all read "m", while Russian 2 reads "f", as in
// GenderNumberLabel. No gender gives "".
TEST(GramKody, GenderPluralAndLabel) {
    struct Case {
        std::string code;
        int language, gender, plural;
        const char* label;
    };
    const Case cases[] = {
        {"0", kLangPolish, 0, 0, "m"},    {"488", kLangPolish, 0, 2, "pl"}, {"47", kLangPolish, 1, 2, "pl"},
        {"49x", kLangPolish, 1, 2, "pl"}, {"10", kLangPolish, 2, 0, "m"},   {"12", kLangPolish, 1, 0, "m"},
        {"1", kLangPolish, 1, 0, "m"},    {"2", kLangPolish, 3, 0, "f"},    {"3", kLangPolish, 4, 0, "n"},
        {"4", kLangPolish, -1, 0, ""},    {"5", kLangPolish, -1, 0, ""},    {"", kLangPolish, -1, 0, ""},
        {"%<2", kLangPolish, 3, 0, "f"},  {"10", kLangRussian, 0, 0, "m"},  {"1", kLangRussian, 1, 0, "m"},
        {"20", kLangRussian, 2, 0, "f"},  {"2", kLangRussian, 3, 0, "f"},   {"3", kLangRussian, 4, 0, "n"},
        {"4", kLangRussian, 1, 2, "pl"},  {"0", kLangRussian, 1, 2, "pl"},  {"7", kLangRussian, -1, 0, ""},
        {"%2", kLangRussian, -1, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToStored(GenderOfCode(c.code, c.language, false)), c.gender) << c.code << " " << c.language;
        EXPECT_EQ(ToStored(PluralOnlyOfCode(c.code, c.language, false)), c.plural)
            << c.code << " " << c.language;
        // Prefilling the label shows that the call always overwrites it, even with "".
        std::string label = "junk";
        GenderLabelOfCode(c.code, c.language, false, label);
        EXPECT_EQ(label, c.label) << c.code << " " << c.language;
    }
    // A leading star counts only when the caller asks for it to be stripped.
    EXPECT_EQ(GenderOfCode("*2", kLangPolish, false), TRodzaj::None);
    EXPECT_EQ(GenderOfCode("*2", kLangPolish, true), TRodzaj::Feminine);
    // Stored 9 is a sentinel, showing that both outputs are overwritten, with None when the star
    // is not stripped.
    TRodzaj gender = RodzajFromStored(9);
    TLiczba number = LiczbaFromStored(9);
    NumberAndGenderOfCode("*47", kLangPolish, true, gender, number);
    EXPECT_EQ(gender, TRodzaj::MasculineInanimate);
    EXPECT_EQ(number, TLiczba::Plural);
    NumberAndGenderOfCode("*47", kLangPolish, false, gender, number);
    EXPECT_EQ(gender, TRodzaj::None);
    EXPECT_EQ(number, TLiczba::None);
    std::string label;
    GenderLabelOfCode("*20", kLangRussian, true, label);
    EXPECT_EQ(label, "f");
}

// Polish abbreviations exist for classes 0 to 11, and the 128 bit is ignored. Classes 12, 13, 14
// and 27 write "". For Russian, the text is left untouched.
TEST(GramKody, Abbreviations) {
    const std::string polish[] = {"rzecz."_cp, "czas."_cp,    "przym."_cp,  "przysł."_cp,
                                  "zaimek"_cp, "przyimek"_cp, "spójnik"_cp, "wyk."_cp,
                                  "okr."_cp,   "licz."_cp,    "part."_cp,   "przyd."_cp};
    for (int c = 0; c < 12; ++c) {
        // The "old" prefill shows that the text is replaced, not appended to.
        std::string text = "old";
        WordClassAbbreviation(c, kLangPolish, text);
        EXPECT_EQ(text, polish[c]) << c;
        WordClassAbbreviation(c + 128, kLangPolish, text);
        EXPECT_EQ(text, polish[c]) << c;
    }
    for (int c : {12, 13, 14, 27}) {
        std::string text = "old";
        WordClassAbbreviation(c, kLangPolish, text);
        EXPECT_EQ(text, "") << c;
    }
    std::string text = "kept";
    WordClassAbbreviation(0, kLangRussian, text);
    EXPECT_EQ(text, "kept");

    // The code is read in the first language and the abbreviation is written in the second:
    // Russian "91" is class 5, which is "przyimek" in Polish.
    WordClassAbbreviationOfCode("91", kLangRussian, kLangPolish, text);
    EXPECT_EQ(text, "przyimek");
    WordClassAbbreviationOfCode("7", kLangPolish, kLangPolish, text); // unknown: class 13 has no abbreviation
    EXPECT_EQ(text, "");
}

// A starred grammar of "*R" or "*ř" gives "(~ się)" even when the reference is "991", so the
// grammar wins over the reference. Otherwise references 991 to 993 choose a note and 994 has none.
// Russian gives "".
TEST(GramKody, DerivedEntryNote) {
    struct Case {
        const char* reference;
        std::string grammar;
        int language;
        std::string want;
    };
    const Case cases[] = {
        {"", "*R", kLangPolish, "(~ się)"_cp},
        {"991", "*ř"_cp, kLangPolish, "(~ się)"_cp},
        {"", "*T", kLangPolish, "(~ sobie)"},
        {"991", "*x", kLangPolish, "forma imiesłowu czynnego od"_cp},
        {"992", "5", kLangPolish, "forma imiesłowu biernego od"_cp},
        {"993", "", kLangPolish, "forma rzeczownika odsłownego od"_cp},
        {"994", "5", kLangPolish, ""},
        {"991", "*R", kLangRussian, ""},
    };
    // The reference and the grammar are streamed with any failure.
    for (const auto& c : cases)
        EXPECT_EQ(DerivedEntryNote(c.reference, c.grammar, c.language), c.want)
            << c.reference << " " << c.grammar;
}
