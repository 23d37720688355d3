// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/Languages.h"
#include "foundation/untUtils.h"

#include <gtest/gtest.h>

using namespace pramik2;
using namespace pramik2::literals;

namespace {

class CaseTest : public ::testing::Test {
  protected:
    void SetUp() override { InitUtils(); }
    void TearDown() override { InitUtils(); }
};

TEST_F(CaseTest, UpperAndLowerAreInverseOnEveryPairedByte) {
    int pairs = 0;
    for (int c = 0; c < 256; ++c) {
        const auto b = static_cast<unsigned char>(c);
        const unsigned char up = UpperChar1250(b);
        if (up != b) {
            ++pairs;
            EXPECT_EQ(LowerChar1250(up), b) << c;
            EXPECT_EQ(UpperChar1250(up), up) << c; // upper-case bytes are fixed points
        }
    }
    // 26 ASCII + 9 named + 23 + 7 in the 0xE0.. rows
    EXPECT_EQ(pairs, 26 + 9 + 23 + 7);
}

TEST_F(CaseTest, CaseTableRowsAndUnpairedBytes) {
    struct Row {
        unsigned char lower, upper;
    };
    const Row rows[] = {{'a', 'A'},   {'z', 'Z'},   {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D},
                        {0x9E, 0x8E}, {0x9F, 0x8F}, {0xB3, 0xA3}, {0xB9, 0xA5}, {0xBA, 0xAA},
                        {0xBF, 0xAF}, {0xE0, 0xC0}, {0xF6, 0xD6}, {0xF8, 0xD8}, {0xFE, 0xDE}};
    for (const auto& r : rows) {
        EXPECT_EQ(UpperChar1250(r.lower), r.upper) << int(r.lower);
        EXPECT_EQ(LowerChar1250(r.upper), r.lower) << int(r.upper);
    }
    for (unsigned char c : {0xBE, 0xDF, 0xF7, 0xFF, 0xBC, 0xD7, 0x27, 0x24, 0xB5})
        EXPECT_TRUE(UpperChar1250(c) == c && LowerChar1250(c) == c) << int(c);
}

TEST_F(CaseTest, StringCaseKeepsLengthAndRussianSigns) {
    EXPECT_EQ(UpperCase1250("ž$"_cp), std::string("Ž$"_cp));
    EXPECT_EQ(UpperCase1250("âěűë'ş"_cp), std::string("ÂĚŰË'Ş"_cp));
    EXPECT_EQ(LowerCase1250("ŹDŹBŁO ÷×"_cp), std::string("źdźbło ÷×"_cp));
    EXPECT_EQ(UpperCase1250(""), "");
}

TEST_F(CaseTest, FoldAccents) {
    struct Case {
        std::string in;
        int lang;
        bool foldYo;
        std::string want;
    };
    const Case cases[] = {
        {"młóda"_cp, 0, false, "mloda"},
        {"źrebię"_cp, 0, false, "źrebie"_cp},
        {"ŚĆŃŹŻĄĘÓŁ ßä"_cp, 0, false, "SCŃŹŻAEOL ßa"_cp},
        {"ëlka"_cp, 6, false, "ëlka"_cp},
        {"ëlka"_cp, 6, true, "elka"},
        {"ËLKA"_cp, 6, true, "ELKA"},
        {"ÚúÜüÄäĘęÁÉÍÓÝ"_cp, 6, false, "UuŰűÂâĚěAEIOY"_cp},
        // Russian folding leaves the unstressed letters of the transliteration alone.
        {"čšžěâűş'$"_cp, 6, true, "čšžěâűş'$"_cp},
        // Outside Polish, ś and ł are not folded.
        {"śłą"_cp, 3, false, "śła"_cp},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FoldAccents(c.in, c.lang, c.foldYo), c.want) << c.in;
        // The view folds alike, and hands back the text itself when nothing changes.
        std::string storage;
        const std::string_view view = FoldAccentsView(c.in, c.lang, c.foldYo, storage);
        EXPECT_EQ(view, c.want) << c.in;
        EXPECT_EQ(view.data() == c.in.data(), c.in == c.want) << c.in;
    }
}

TEST_F(CaseTest, CharacterClasses) {
    struct Case {
        unsigned char c;
        bool letter, upper, lower, digit, word, wordOrJoin, joiner;
    };
    const Case cases[] = {
        {'a', 1, 0, 1, 0, 1, 1, 0},  {'Q', 1, 1, 0, 0, 1, 1, 0},  {0xA5, 1, 1, 0, 0, 1, 1, 0},
        {0xDF, 1, 0, 1, 0, 1, 1, 0}, {0xFF, 1, 0, 1, 0, 1, 1, 0}, {0xD7, 0, 0, 0, 0, 0, 0, 0},
        {'7', 0, 0, 0, 1, 1, 1, 0},  {'-', 0, 0, 0, 0, 1, 1, 1},  {0x97, 0, 0, 0, 0, 1, 1, 1},
        {0xAD, 0, 0, 0, 0, 1, 1, 1}, {'&', 0, 0, 0, 0, 0, 1, 1},  {',', 0, 0, 0, 0, 0, 1, 1},
        {'\'', 0, 0, 0, 0, 0, 0, 0}, {' ', 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.c));
        EXPECT_EQ(IsLetterChar(c.c), c.letter);
        EXPECT_EQ(IsUpperChar(c.c), c.upper);
        EXPECT_EQ(IsLowerChar(c.c), c.lower);
        EXPECT_EQ(IsDigitChar(c.c), c.digit);
        EXPECT_EQ(IsLetterOrDigit(c.c), c.letter || c.digit);
        EXPECT_EQ(IsWordChar(c.c), c.word);
        EXPECT_EQ(IsWordOrJoinChar(c.c), c.wordOrJoin);
        EXPECT_EQ(IsJoinerChar(c.c), c.joiner);
    }
}

TEST_F(CaseTest, StringStartTests) {
    EXPECT_FALSE(StartsUpper(""));
    EXPECT_FALSE(StartsLower(""));
    EXPECT_FALSE(IsAllUpper(""));
    EXPECT_TRUE(StartsUpper("Łódź"_cp));
    EXPECT_TRUE(StartsLower("łódź"_cp));
    EXPECT_FALSE(StartsLower("1a"));
    EXPECT_TRUE(IsAllUpper("ŻÓŁW 12"_cp));
    EXPECT_FALSE(IsAllUpper("ŻÓŁw"_cp));
    EXPECT_EQ(LowerFirstChar("ŻÓŁW"_cp), std::string("żÓŁW"_cp));
    EXPECT_EQ(LowerFirstChar(""), "");
}

TEST_F(CaseTest, CapitalizeWordAndEachWord) {
    struct Case {
        std::string in;
        bool lowerRest;
        std::string word, each;
    };
    const Case cases[] = {
        {"aBC", true, "Abc", "Abc"},
        {"abC", true, "AbC", "AbC"},
        {"aBC", false, "ABC", "ABC"},
        {"ł"_cp, true, "Ł"_cp, "Ł"_cp},
        {"", true, "", ""},
        {"nowy-jork", true, "Nowy-jork", "Nowy-Jork"},
        {"NOWY JORK", true, "Nowy jork", "Nowy Jork"},
        {" ab", false, " ab", " Ab"},
        {"a -- b\xAD"
         "c\x97"
         "d",
         false,
         "A -- b\xAD"
         "c\x97"
         "d",
         "A -- B\xAD"
         "C\x97"
         "D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CapitalizeWord(c.in, c.lowerRest), c.word) << c.in;
        EXPECT_EQ(CapitalizeEachWord(c.in, c.lowerRest), c.each) << c.in;
    }
}

TEST_F(CaseTest, DetectAndApplyCaseStyles) {
    struct Case {
        std::string in;
        int style;
    };
    const Case cases[] = {
        {"", 2},    {"123", 2}, {"A", 1},       {"AB", 0},    {"Abc", 1},    {"ABc", 4},
        {"abC", 4}, {"AbC", 1}, {"Abc Def", 1}, {" AB c", 4}, {" Ab Cd", 3}, {"ŻÓŁW"_cp, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(DetectCaseStyle(c.in), c.style) << "[" << c.in << "]";

    EXPECT_EQ(ApplyCaseStyle("KOT", 1), "Kot");
    EXPECT_EQ(ApplyCaseStyle("kot", 4), "kot");
    EXPECT_EQ(ApplyCaseStyle("kot", 0), "KOT");
    EXPECT_EQ(ApplyCaseStyle("nowy jork", 3), "Nowy Jork");
    EXPECT_EQ(ApplyCaseStyle("KoT", 2), "KoT");
    EXPECT_EQ(ApplyCaseStyle("KoT", 99), "KoT");

    EXPECT_EQ(CaseStyleOfFlags(true, true, true), 0);
    EXPECT_EQ(CaseStyleOfFlags(true, false, true), 3);
    EXPECT_EQ(CaseStyleOfFlags(true, false, false), 1);
    EXPECT_EQ(CaseStyleOfFlags(false, false, false), 2);

    EXPECT_TRUE(CaseStyleInSet("Kot", 1 << 1));
    EXPECT_FALSE(CaseStyleInSet("Kot", (1 << 0) | (1 << 2)));
    EXPECT_TRUE(CaseStyleInSet("kOt", 1 << 4));
}

} // namespace

TEST(SameFoldedText, EveryPairOfBytesAsTheTextsFoldedAndLowered) {
    // The comparison without building the texts agrees with comparing the
    // texts FoldAccents and LowerCase1250 make, for every byte against every
    // byte, in each of its four modes.
    for (int a = 1; a < 256; ++a)
        for (int b = 1; b < 256; ++b) {
            const std::string x(1, static_cast<char>(a)), y(1, static_cast<char>(b));
            for (const bool fold : {false, true})
                for (const bool lower : {false, true}) {
                    auto made = [&](const std::string& s) {
                        const std::string folded = fold ? FoldAccents(s, kLangRussian, false) : s;
                        return lower ? LowerCase1250(folded) : folded;
                    };
                    ASSERT_EQ(SameFoldedText(x, y, fold, lower), made(x) == made(y)) << a << " " << b;
                }
        }
    EXPECT_TRUE(SameFoldedText("Mam\xE1", "mama", true, true));
    EXPECT_FALSE(SameFoldedText("Mam\xE1", "mama", true, false));
    EXPECT_FALSE(SameFoldedText("mam\xE1", "mama", false, true));
    EXPECT_FALSE(SameFoldedText("mama", "mam", true, true));
}
