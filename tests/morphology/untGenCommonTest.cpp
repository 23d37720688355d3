// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenPlPrzymiotnikN.h"
#include "morphology/untGenPlRzeczownikN.h"

#include "tests/morphology/PolishTestText.h"

#include <gtest/gtest.h>

using namespace pramik2;
using pramik2::testing::Cp;
using pramik2::testing::Utf8;

TEST(InflectionModuleBase, SplitLemmaByTheCodesFirstCharacter) {
    struct Case {
        const char* lemma;
        const char* code;
        const char *inflected, *left, *right, *prefix, *suffix, *strippedCode;
    } cases[] = {
        {"dobry", "%7", "dobry", "", "", "", "", "7"},
        {"biały dom rodzinny", "<>1", "dom", "biały", "rodzinny", "", "", "1"},
        {"biały dom rodzinny", "<1", "dom", "biały", "", "", " rodzinny", "1"},
        {"stary dom", "<1", "dom", "stary", "", "", "", "1"},
        {"dom biały", ">1", "dom", "", "biały", "", "", "1"},
        {"dom biały jak śnieg", ">1", "dom", "", "biały", "", " jak śnieg", "1"},
        {"dom towarowy", "%1", "dom", "", "", "", " towarowy", "1"},
        {"Stare Miasto krakowskie", "4", "krakowskie", "", "", "Stare Miasto ", "", "4"},
        // A one-character code and codes made only of markers.
        {"a b", "<", "b", "a", "", "", "", ""},
        {"a b c", "<>", "b", "a", "c", "", "", ""},
        {"a b", ">", "a", "", "b", "", "", ""},
        {"dom", "%%<>1", "dom", "", "", "", "", "1"},
        {"dom biały", "", "dom biały", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        TOdmianaPolskiRzeczownik module(nullptr, TBaseModulOdmiany::kRoleMain);
        module.Generate(Cp(c.lemma), c.code);
        const std::string where = std::string(c.lemma) + " / " + c.code;
        EXPECT_EQ(Utf8(module.Lemma()), c.inflected) << where;
        EXPECT_EQ(Utf8(module.LeftWord()), c.left) << where;
        EXPECT_EQ(Utf8(module.RightWord()), c.right) << where;
        EXPECT_EQ(Utf8(module.Prefix()), c.prefix) << where;
        EXPECT_EQ(Utf8(module.Suffix()), c.suffix) << where;
        EXPECT_EQ(module.Code(), c.strippedCode) << where;
    }
}

TEST(InflectionModuleBase, EmptyLemmaBuildsNothing) {
    TOdmianaPolskiPrzymiotnik adjectives(nullptr, TBaseModulOdmiany::kRoleMain);
    EXPECT_TRUE(adjectives.Generate("dobry", "8"));
    EXPECT_FALSE(adjectives.Generate("", "8"));
    for (int slot = 1; slot <= adjectives.SlotCount(); ++slot) EXPECT_EQ(adjectives.Form(slot), "") << slot;
    EXPECT_EQ(adjectives.AdjectiveForm("", "8", 2, TLiczba::Singular, TRodzaj::MasculineInanimate, 0, false),
              "");
}

TEST(InflectionModuleBase, NoFormSurvivesIntoTheNextRequest) {
    TOdmianaPolskiRzeczownik nouns(nullptr, TBaseModulOdmiany::kRoleMain);
    ASSERT_TRUE(nouns.Generate("ojciec", "03"));
    EXPECT_EQ(nouns.FormByName("pnom"), "ojcowie");
    ASSERT_TRUE(nouns.Generate("Wielkanoc", "2"));
    EXPECT_EQ(nouns.FormByName("pnom"), "");
    EXPECT_TRUE(nouns.SingularOnly());
    ASSERT_TRUE(nouns.Generate("dom biały", ">1"));
    ASSERT_TRUE(nouns.Generate("kot", "10"));
    EXPECT_EQ(nouns.RightWord(), "");
    EXPECT_EQ(nouns.FormByName("gen"), "kota");
    EXPECT_FALSE(nouns.SingularOnly());
}

TEST(InflectionModuleBase, FormReadersAreSafeOutOfRange) {
    TOdmianaPolskiRzeczownik nouns(nullptr, TBaseModulOdmiany::kRoleMain);
    nouns.Generate("kot", "10");
    EXPECT_EQ(nouns.Form(0), "");
    EXPECT_EQ(nouns.Form(85), "");
    EXPECT_EQ(nouns.Form(-3), "");
    EXPECT_EQ(nouns.FormByName("no-such-slot"), "");
    std::vector<TSlotForm> listing;
    EXPECT_TRUE(nouns.GenerateListing("kot", "10", listing));
    ASSERT_EQ(listing.size(), 18u);
    EXPECT_EQ(listing[1].name, "gen");
    EXPECT_EQ(listing[1].form, "kota");
    EXPECT_EQ(listing[13].name, "pgen-arch");
    EXPECT_EQ(listing[13].form, "");
}
