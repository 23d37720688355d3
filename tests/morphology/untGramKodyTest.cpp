#include "morphology/untGramKody.h"

#include "foundation/Cp1250Lit.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace pramik2;
using namespace pramik2::literals;

namespace {

constexpr int PL = 0;
constexpr int RU = 6;

TZbiorKlas SetOf(std::initializer_list<int> classes) {
    TZbiorKlas s = 0;
    for (int c : classes) s |= WordClassBit(c);
    return s;
}

} // namespace

TEST(GramKody, WordClassOfCode) {
    struct Case {
        std::string code;
        int language;
        bool strict, stripStar;
        int want;
    };
    const Case cases[] = {
        // Polish
        {"1", PL, false, false, 0},
        {"47", PL, false, false, 0},
        {"5", PL, false, false, 1},
        {"ř1"_cp, PL, false, false, 1},
        {"%<5", PL, false, false, 1}, // markers trimmed
        {"*R", PL, false, false, 1},  // derived verb entry
        {"*R", PL, false, true, 0},   // "R" matches nothing
        {"*R", PL, true, true, 13},
        {"*‰"_cp, PL, false, false, 1},
        {"8", PL, false, false, 2},
        {"89", PL, false, false, 2},
        {"9", PL, false, false, 3},
        {"90", PL, false, false, 4},
        {"91", PL, false, false, 5},
        {"92", PL, false, false, 6},
        {"93", PL, false, false, 10},
        {"94", PL, false, false, 7},
        {"95", PL, false, false, 9},
        {"96", PL, false, false, 8},
        {"79", PL, false, false, 12},
        {"791", PL, false, false, 27},
        {"7", PL, false, false, 0},
        {"7", PL, true, false, 13},
        {"97", PL, true, false, 13},
        {"", PL, false, false, 0},
        {"", PL, true, false, 13},
        {"9\x86"
         "1",
         PL, true, false, 3}, // cut before the dagger: "9"
        {"\x87"
         "1",
         PL, true, false, 13},
        // Russian
        {"1", RU, false, false, 0},
        {"<1", RU, false, false, 0},
        {">", RU, false, false, 0},
        {"5", RU, false, false, 1},
        {"R", RU, false, false, 1},
        {"@1", RU, false, false, 1},
        {"\x89", RU, false, false, 1},
        {"%R1", RU, false, false, 1},
        {"%%61", RU, false, false, 1},
        {"%3", RU, false, false, 0},
        {"%%2", RU, false, false, 0},
        {"%7", RU, false, false, 2},
        {"%9", RU, false, false, 0}, // marked code without a known head: default only
        {"%9", RU, true, false, 13},
        {"*%R", RU, false, true, 0}, // the head is read as passed: "*%"
        {"7", RU, false, false, 2},
        {"77", RU, false, false, 2},
        {"799", RU, false, false, 2},
        {"791", RU, true, false, 13},
        {"71", RU, true, false, 13},
        {"*7", RU, true, true, 13}, // adjective codes are read as passed
        {"8", RU, false, false, 3},
        {"88", RU, false, false, 3},
        {"9", RU, false, false, 3},
        {"90", RU, false, false, 4},
        {"95", RU, false, false, 9},
        {"97", RU, false, false, 12},
        {"99", RU, false, false, 12},
        {"98", RU, true, false, 13},
        {"1\x86x", RU, true, false, 0},
        // a language without rules
        {"1", 1, true, false, 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordClassOfCode(c.code, c.language, c.strict, c.stripStar), c.want)
            << "code " << c.code << " lang " << c.language << " strict " << c.strict << " strip "
            << c.stripStar;
}

TEST(GramKody, TypeOfCode) {
    struct Case {
        std::string code;
        int language;
        bool strict;
        int want;
    };
    const Case cases[] = {
        {"10", PL, false, 16},   {"47a", PL, false, 71}, {"49", PL, false, 71}, {"89", PL, false, 77},
        {"899", PL, false, 77},  {"8", PL, false, 81},   {"5", PL, false, 100}, {"79", PL, false, 219},
        {"791", PL, false, 220}, {"", PL, true, 0},      {"", PL, false, 1},    {"7", PL, true, 0},
        {"7", PL, false, 1},     {"%<3", PL, false, 16}, {"3a", RU, false, 16}, {"6", RU, false, 100},
        {"7", RU, false, 81},    {"99", RU, false, 250}, {"96", RU, true, 0},   {"96", PL, true, 81},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypeOfCode(c.code, c.language, c.strict, false), c.want) << c.code << " " << c.language;
}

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
    for (const auto& c : polish) EXPECT_EQ(WordClassOfNumber(c.type, PL), c.want) << c.type;
    for (const auto& c : russian) EXPECT_EQ(WordClassOfNumber(c.type, RU), c.want) << c.type;
}

TEST(GramKody, WordClassSetOfNumber) {
    EXPECT_EQ(WordClassSetOfNumber(5, PL), SetOf({0, 4, 8}));
    EXPECT_EQ(WordClassSetOfNumber(70, RU), SetOf({0, 4, 8}));
    EXPECT_EQ(WordClassSetOfNumber(80, RU), SetOf({2, 4, 8, 9}));
    EXPECT_EQ(WordClassSetOfNumber(77, RU), SetOf({2}));
    EXPECT_EQ(WordClassSetOfNumber(77, PL), SetOf({0}));
    EXPECT_EQ(WordClassSetOfNumber(220, PL), SetOf({27}));
    EXPECT_EQ(WordClassSetOfNumber(0, PL), SetOf({0}));
    EXPECT_EQ(WordClassSetOfNumber(73, PL), SetOf({0}));
    EXPECT_EQ(WordClassSetOfNumber(150, PL), SetOf({1}));
    EXPECT_EQ(NarrowTypeToWordClass(150, 0, PL), 150);
}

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
        EXPECT_EQ(DefaultTypeOfWordClass(c.wordClass, PL, false), c.typePl) << c.wordClass;
        EXPECT_EQ(DefaultTypeOfWordClass(c.wordClass, RU, false), c.typeRu) << c.wordClass;
        EXPECT_EQ(DefaultCodeOfWordClass(c.wordClass, PL), c.codePl) << c.wordClass;
        EXPECT_EQ(DefaultCodeOfWordClass(c.wordClass, RU), c.codeRu) << c.wordClass;
    }
    EXPECT_EQ(DefaultTypeOfWordClass(140, PL, false), 219); // the 128 mark is ignored
    EXPECT_EQ(DefaultTypeOfWordClass(13, PL, true), 0);
    EXPECT_EQ(DefaultTypeOfWordClass(8, RU, true), 0);
}

TEST(GramKody, GenderPluralAndLabel) {
    struct Case {
        std::string code;
        int language, gender, plural;
        const char* label;
    };
    const Case cases[] = {
        {"0", PL, 0, 0, "m"},   {"488", PL, 0, 2, "pl"}, {"47", PL, 1, 2, "pl"}, {"49x", PL, 1, 2, "pl"},
        {"10", PL, 2, 0, "m"},  {"12", PL, 1, 0, "m"},   {"1", PL, 1, 0, "m"},   {"2", PL, 3, 0, "f"},
        {"3", PL, 4, 0, "n"},   {"4", PL, -1, 0, ""},    {"5", PL, -1, 0, ""},   {"", PL, -1, 0, ""},
        {"%<2", PL, 3, 0, "f"}, {"10", RU, 0, 0, "m"},   {"1", RU, 1, 0, "m"},   {"20", RU, 2, 0, "f"},
        {"2", RU, 3, 0, "f"},   {"3", RU, 4, 0, "n"},    {"4", RU, 1, 2, "pl"},  {"0", RU, 1, 2, "pl"},
        {"7", RU, -1, 0, ""},   {"%2", RU, -1, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GenderOfCode(c.code, c.language, false), c.gender) << c.code << " " << c.language;
        EXPECT_EQ(PluralOnlyOfCode(c.code, c.language, false), c.plural) << c.code << " " << c.language;
        std::string label = "junk";
        GenderLabelOfCode(c.code, c.language, false, label);
        EXPECT_EQ(label, c.label) << c.code << " " << c.language;
    }
    // A leading star counts only when the caller asks for it to be stripped.
    EXPECT_EQ(GenderOfCode("*2", PL, false), -1);
    EXPECT_EQ(GenderOfCode("*2", PL, true), 3);
    int gender = 9, number = 9;
    NumberAndGenderOfCode("*47", PL, true, gender, number);
    EXPECT_EQ(gender, 1);
    EXPECT_EQ(number, 2);
    NumberAndGenderOfCode("*47", PL, false, gender, number);
    EXPECT_EQ(gender, -1);
    EXPECT_EQ(number, 0);
    std::string label;
    GenderLabelOfCode("*20", RU, true, label);
    EXPECT_EQ(label, "f");
}

TEST(GramKody, Abbreviations) {
    const std::string polish[] = {"rzecz."_cp, "czas."_cp,    "przym."_cp,  "przysł."_cp,
                                  "zaimek"_cp, "przyimek"_cp, "spójnik"_cp, "wyk."_cp,
                                  "okr."_cp,   "licz."_cp,    "part."_cp,   "przyd."_cp};
    for (int c = 0; c < 12; ++c) {
        std::string text = "old";
        WordClassAbbreviation(c, PL, text);
        EXPECT_EQ(text, polish[c]) << c;
        WordClassAbbreviation(c + 128, PL, text);
        EXPECT_EQ(text, polish[c]) << c;
    }
    for (int c : {12, 13, 14, 27}) {
        std::string text = "old";
        WordClassAbbreviation(c, PL, text);
        EXPECT_EQ(text, "") << c;
    }
    std::string text = "kept";
    WordClassAbbreviation(0, RU, text);
    EXPECT_EQ(text, "kept");

    WordClassAbbreviationOfCode("91", RU, PL, text);
    EXPECT_EQ(text, "przyimek");
    WordClassAbbreviationOfCode("7", PL, PL, text); // unknown: class 13 has no abbreviation
    EXPECT_EQ(text, "");
}

TEST(GramKody, DerivedEntryNote) {
    struct Case {
        const char* reference;
        std::string grammar;
        int language;
        std::string want;
    };
    const Case cases[] = {
        {"", "*R", PL, "(~ się)"_cp},
        {"991", "*ř"_cp, PL, "(~ się)"_cp},
        {"", "*T", PL, "(~ sobie)"},
        {"991", "*x", PL, "forma imiesłowu czynnego od"_cp},
        {"992", "5", PL, "forma imiesłowu biernego od"_cp},
        {"993", "", PL, "forma rzeczownika odsłownego od"_cp},
        {"994", "5", PL, ""},
        {"991", "*R", RU, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DerivedEntryNote(c.reference, c.grammar, c.language), c.want)
            << c.reference << " " << c.grammar;
}
