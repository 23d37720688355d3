// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/untGenXTypy.h"

#include "foundation/Cp1250Lit.h"

#include <gtest/gtest.h>

#include <string>

using namespace pramik2;
using namespace pramik2::literals;

// TCechySlowa accepts members 0 to 231 only. Add and Remove ignore anything outside that range,
// such as 232, negatives or 100000, rather than failing, so only 0 and 231 of the five Adds are
// counted. Both calls return the set, which is why they can be chained.
TEST(GenXTypy, FeatureSetIgnoresMembersOutOfRange) {
    TCechySlowa s;
    s.Add(0).Add(231).Add(232).Add(-1).Add(100000);
    EXPECT_EQ(s.Count(), 2);
    EXPECT_TRUE(s.Has(0));
    EXPECT_TRUE(s.Has(231));
    EXPECT_FALSE(s.Has(232));
    EXPECT_FALSE(s.Has(-1));
    // Removing values that are out of range or absent leaves the count unchanged.
    s.Remove(232).Remove(-5);
    EXPECT_EQ(s.Count(), 2);

    // TFlagiGrupy has a narrower range: 47 is accepted but 48 is dropped, so the braced list {47,
    // 48, 3} ends up with two members.
    TFlagiGrupy g{47, 48, 3};
    EXPECT_TRUE(g.Has(47));
    EXPECT_FALSE(g.Has(48));
    EXPECT_EQ(g.Count(), 2);
}

// The byte image stores one bit per possible member, with the low bit first. 232 members need 29
// bytes (29 * 8 = 232). Member 0 sets bit 0 of byte 0, 9 sets bit 1 of byte 1 (0x02), and 231 sets
// bit 7 of byte 28 (0x80). FromBytes must rebuild an equal set.
TEST(GenXTypy, FeatureSetByteImage) {
    const TCechySlowa s{0, 9, 178, 231};
    const auto bytes = s.ToBytes();
    ASSERT_EQ(bytes.size(), 29u);
    EXPECT_EQ(bytes[0], 0x01);
    EXPECT_EQ(bytes[1], 0x02);
    EXPECT_EQ(bytes[22], 0x04); // 178 = 22 * 8 + 2
    EXPECT_EQ(bytes[28], 0x80);
    EXPECT_EQ(TCechySlowa::FromBytes(bytes), s);
    // Six bytes give 48 bits, which fits the 0 to 47 range that TFlagiGrupy accepted above.
    EXPECT_EQ(TFlagiGrupy::kBytes, 6u);
}

// Labels are matched exactly and case-sensitively. A label may be wrapped in (), <[ ]> or {} and
// still match. A capitalised first letter, a leading space or an empty string each give an empty
// set.
TEST(GenXTypy, ProperNameCategorySet) {
    struct Case {
        std::string word;
        TCechySlowa want;
    };
    const Case cases[] = {
        {"imię"_cp, {168, 178}},
        {"(imię)"_cp, {168, 178}},
        {"<[imię kobiety]>"_cp, {168, 178, 180}},
        {"imię żeńskie"_cp, {168, 178, 180}},
        {"{imię męskie}"_cp, {168, 178, 179}},
        {"imię mężczyzny"_cp, {168, 178, 179}},
        {"Imię"_cp, {}}, // exact comparison
        {"nazwisko", {168, 181}},
        {"otczestwo", {168, 182}},
        {"nazwa miasta", {183, 185}},
        {"departament", {183, 185}},
        {"nazwa miejsca", {184, 185}},
        {"nw", {185}},
        {"LOWPRIOR", {2}},
        {"cenzus", {1, 168, 181}},
        {" nw", {}},
        {"", {}},
    };
    // The word is streamed with the failure so that the failing case can be identified.
    for (const auto& c : cases) EXPECT_EQ(ProperNameCategorySet(c.word), c.want) << c.word;
}

// Each result is a mask of WordClassBit values. An empty feature set combined with 40 yields an
// empty mask.
TEST(GenXTypy, WordClassSetOfFeatures) {
    EXPECT_EQ(WordClassSetOfFeatures(TCechySlowa{156}, 2), WordClassBit(0) | WordClassBit(2));
    EXPECT_EQ(WordClassSetOfFeatures(TCechySlowa{}, 40), 0u);
    EXPECT_EQ(WordClassSetOfFeatures(TCechySlowa{154, 155, 157, 158}, 31),
              WordClassBit(1) | WordClassBit(2) | WordClassBit(9) | WordClassBit(14) | WordClassBit(31));
}

// WordFeaturesText joins tags with single spaces and leaves no trailing space. An empty set gives
// "". Some features merge into one tag: 40 alone reads "T", but 40 together with 43 reads "TR".
// Features without a tag, such as {1, 2, 154}, add nothing, not even a separator.
TEST(GenXTypy, WordFeaturesText) {
    struct Case {
        TCechySlowa features;
        const char* want;
    };
    const Case cases[] = {
        {{}, ""},
        {{44}, "Sa"},
        {{38, 40, 41}, "ZW TI"},
        {{40, 43}, "TR"},
        {{43, 40, 15, 38}, "ZW DOK TR"},
        {{40, 44, 178}, "T Sa IMIE"},
        {{177, 181, 61, 100, 101}, "NS2 NS1 NIE NAZW TYT"},
        {{1, 2, 154}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WordFeaturesText(c.features), c.want);
}

// Known roles come back as "(X) " with a trailing space, and unknown ones (19, 46, 49, 127) as "".
// The 128 bit is ignored: 128 labels like 0, and 132 like 4.
TEST(GenXTypy, SyntaxRoleLabel) {
    struct Case {
        int role;
        const char* want;
    };
    const Case cases[] = {{0, "(BRAK) "}, {4, "(P) "},    {7, "(SDz) "}, {18, "(AD) "},    {19, ""},
                          {20, "(G) "},   {43, "(AGI) "}, {44, "(ID) "}, {45, "(V) "},     {46, ""},
                          {48, "(CDD) "}, {49, ""},       {127, ""},     {128, "(BRAK) "}, {132, "(P) "}};
    for (const auto& c : cases) EXPECT_EQ(SyntaxRoleLabel(c.role), c.want) << c.role;
}

// TRodzajCasus holds one case string for each stored gender 0 to 4, and all five start empty.
TEST(GenXTypy, GenderCases) {
    TRodzajCasus casus;
    for (int g = 0; g < 5; ++g) EXPECT_EQ(GetGenderCases(casus, RodzajFromStored(g)), "");
    SetGenderCases(casus, TRodzaj::MasculinePersonal, "41");
    SetGenderCases(casus, TRodzaj::MasculineInanimate, "1");
    SetGenderCases(casus, TRodzaj::Feminine, "A7");
    SetGenderCases(casus, TRodzaj::Neuter, "4");
    SetGenderCases(casus, RodzajFromStored(5), "X"); // not a gender: nothing
    // Asking for Any returns the union of all five strings, de-duplicated and sorted by character:
    // "41" + "1" + "A7" + "4" gives "147A". A single gender returns its string as it was stored,
    // for example "A7".
    EXPECT_EQ(GetGenderCases(casus, TRodzaj::Any), "147A");
    EXPECT_EQ(GetGenderCases(casus, RodzajFromStored(5)), "");
    EXPECT_EQ(GetGenderCases(casus, TRodzaj::None), "");
    EXPECT_EQ(GetGenderCases(casus, TRodzaj::Feminine), "A7");

    // FindGenderWithCases returns the first gender, in stored order, whose string shares a
    // character with the query. "4" occurs in both MasculinePersonal and Neuter, and the earlier
    // one, MasculinePersonal, wins. An empty query, or one with no character in common, gives
    // None.
    EXPECT_EQ(FindGenderWithCases(casus, "B7"), TRodzaj::Feminine);
    EXPECT_EQ(FindGenderWithCases(casus, "4"), TRodzaj::MasculinePersonal);
    EXPECT_EQ(FindGenderWithCases(casus, ""), TRodzaj::None);
    EXPECT_EQ(FindGenderWithCases(casus, "G"), TRodzaj::None);

    TRodzajCasus copy;
    // Assign copies all five strings.
    copy.Assign(casus);
    EXPECT_EQ(copy.Cases, casus.Cases);

    // Setting Any writes the same string into every gender.
    SetGenderCases(copy, TRodzaj::Any, "2");
    for (int g = 0; g < 5; ++g) EXPECT_EQ(GetGenderCases(copy, RodzajFromStored(g)), "2");
}

TEST(GenXTypy, SetGenderSetCases) {
    TRodzajCasus casus;
    // Members above 4, such as 7, select no gender and are skipped.
    SetGenderSetCases(casus, ByteSet{1, 3, 7}, "5");
    EXPECT_EQ(casus.Cases, (std::array<std::string, 5>{"", "5", "", "5", ""}));
    SetGenderSetCases(casus, ByteSet{255}, "6"); // 255 alone means every gender
    EXPECT_EQ(casus.Cases, (std::array<std::string, 5>{"6", "6", "6", "6", "6"}));
}

// IntersectGenderCases compares the unions of the two objects and leaves both unchanged: {1,2,4}
// and {1,2,6,7,A} give "12".
TEST(GenXTypy, MergeAndIntersect) {
    TRodzajCasus a, b;
    SetGenderCases(a, TRodzaj::MasculinePersonal, "14");
    SetGenderCases(a, TRodzaj::Feminine, "2");
    SetGenderCases(b, TRodzaj::MasculinePersonal, "A1");
    SetGenderCases(b, TRodzaj::MasculineAnimate, "7");
    SetGenderCases(b, TRodzaj::Feminine, "26");

    EXPECT_EQ(IntersectGenderCases(a, b), "12");
    EXPECT_EQ(a.Cases[0], "14"); // unchanged

    // MergeGenderCases returns the sorted union of everything and also merges b into a gender by
    // gender without duplicates. Gender 0 goes from "14" to "14A", and gender 3 takes "26". b is
    // left untouched.
    EXPECT_EQ(MergeGenderCases(a, b), "12467A");
    EXPECT_EQ(a.Cases, (std::array<std::string, 5>{"14A", "", "7", "26", ""}));
    EXPECT_EQ(b.Cases[0], "A1");
}

// Rows are appended in call order. The CP1250 literal is compared through str() because Plural
// holds a std::string.
TEST(GenXTypy, AddOdmianaTabRowAppends) {
    TOdmianaTabArray table;
    AddOdmianaTabRow(table, "M.", "dom", "domy");
    AddOdmianaTabRow(table, "D.", "domu", "domów"_cp);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1].Label, "D.");
    EXPECT_EQ(table[1].Singular, "domu");
    EXPECT_EQ(table[1].Plural, "domów"_cp.str());
}
