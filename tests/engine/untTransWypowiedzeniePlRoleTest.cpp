// SPDX-License-Identifier: GPL-3.0-or-later
// Clause roles, negation and the target case of the noun groups, on
// utterances built word by word: the role types, the negation keys and
// scope, the case and number each group commits to, the order of a Polish
// adjective for Russian and the agreement of "który".
#include "engine/untTransWypowiedzeniePl.h"

#include "EngineTestSupport.h"
#include "dictionary/DictIndexTestSupport.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypSlowa.h"
#include "morphology/PolishTestText.h"

#include <gtest/gtest.h>

#include <string>

using namespace pramik2;
using pramik2::testing::Cp;

namespace {

class RoleTest : public ::testing::Test {
  protected:
    // Mode 1: Russian into Polish; mode 2: Polish into Russian.
    // The keys the function-word rules give their words are entries of the
    // main dictionary; a key the dictionary lacks leaves the word as it was.
    void Start(int mode) {
        test::StartEngine(mode);
        u.WordList.SetContext(&test::Ctx());
        CreateLineCodec();
        ConfigureDictionaryCharSets();
        TTransSlownikGlowny& main = *test::Ctx().MainDictionary();
        test::FillLines(keys_,
                        {"nie1 _##1 не", "nie2 _##1 не", "nie3 _##90 них", "nie4 _##1 не", "nie5 _##1 не",
                         "nie6 _##1 нет", "tak1 _##1 да", "tak2 _##1 так", "wolno21 _##1 можно"},
                        main);
        main.BindLines(&keys_);
    }
    void SetUp() override { Start(2); }
    void TearDown() override { FreeLineCodec(); }

    int Add(std::string_view utf8, int category, unsigned char wordClass = kClassNone) {
        u.Words().AddToken(Cp(utf8), "", TCechySlowa{}, 0, 0, false, u"", " ");
        const int i = u.Words().Count() - 1;
        u.Word(i).Category = category;
        u.Word(i).WordClass = wordClass;
        return i;
    }
    int Noun(std::string_view utf8, int gender, std::string_view cases, int number = 1) {
        const int i = Add(utf8, 1, kClassNoun);
        u.Word(i).Gender = RodzajFromStored(gender);
        u.Word(i).GenderSet.Add(gender);
        u.Word(i).CaseString = cases;
        u.Word(i).Number = LiczbaFromStored(number);
        return i;
    }
    int Verb(std::string_view utf8, int category) { return Add(utf8, category, kClassVerb); }
    TCustomWypGrupa& GroupOf(int i) { return *u.Word(i).Group(); }
    // Groups and clauses as the passes before the roles leave them.
    void Build() {
        u.SetParticipleSets();
        u.RunStepGroup(21);
        u.RunStepGroup(29);
        u.RetagNounGroups();
    }

    TWypowiedzeniePl u;
    TLinieSlownika keys_;
};

TEST_F(RoleTest, AnAdjectiveBeforeANounThatDoesNotAgreeEnds) {
    // "wdzięczny matce": the dative noun does not agree with the nominative
    // adjective; the search steps over it instead of standing still.
    const int adjective = Add("wdzięczny", 81, kClassAdjective);
    const int noun = Noun("matce", 3, "3");
    Build();
    ASSERT_TRUE(u.IsOneWordNounGroup(adjective));
    ASSERT_TRUE(u.IsOneWordNounGroup(noun));
    u.MarkDiscontinuousNounGroups();
    EXPECT_EQ(u.Word(adjective).Markers, "");
    EXPECT_EQ(u.Word(noun).Markers, "");
}

TEST_F(RoleTest, AnAdjectiveIsLinkedToItsNounPastAPrepositionalGroup) {
    // "pełny [w] wodzie dzban": the adjective agrees with the noun after the
    // prepositional group between them.
    const int adjective = Add("pełny", 81, kClassAdjective);
    Add("w", 211, kClassPreposition);
    Noun("wodzie", 3, "6");
    const int noun = Noun("dzban", 1, "14");
    Build();
    u.MarkDiscontinuousNounGroups();
    EXPECT_NE(u.Word(adjective).Markers.find("[GNNC_POCZ]"), std::string::npos);
    EXPECT_NE(u.Word(noun).Markers.find("[GNNC_KON]"), std::string::npos);
}

TEST_F(RoleTest, SubjectAndDirectObjectOfAThirdPersonVerb) {
    // "Matka widzi córkę."
    const int subject = Noun("matka", 3, "1");
    Verb("widzi", 103);
    const int object = Noun("córkę", 3, "4");
    Build();
    u.AssignClauseRoles();
    u.ResolveSubjectObjectOrder();
    EXPECT_EQ(GroupOf(subject).GroupType, gt::Subject);
    EXPECT_EQ(GroupOf(object).GroupType, gt::DirectObject);
    u.AssignTargetCases();
    EXPECT_EQ(ToStored(GroupOf(subject).ChosenCase), 1);
    EXPECT_EQ(ToStored(GroupOf(object).ChosenCase), 4);
    EXPECT_EQ(GroupOf(object).TargetNumber, TLiczba::Singular);
}

TEST_F(RoleTest, AVerblessClauseHasAPredicateNoun) {
    const int noun = Noun("dom", 1, "14");
    Build();
    u.AssignClauseRoles();
    EXPECT_EQ(GroupOf(noun).GroupType, gt::PredicateNoun);
}

TEST_F(RoleTest, TwoPluralNominativesBeforeAThirdPersonPluralVerbAreBothSubjects) {
    const int first = Noun("chłopcy", 0, "A", 2);
    Add("i", 212, kClassConjunction);
    const int second = Noun("dziewczynki", 3, "2AD", 2);
    Verb("czytają", 106);
    Build();
    u.AgreeCoordinatedGroups();
    u.AssignClauseRoles();
    EXPECT_EQ(GroupOf(first).GroupType, gt::Subject);
    EXPECT_EQ(GroupOf(second).GroupType, gt::Subject);
}

// An "ADX" object: genitive when the verb is negated, accusative otherwise;
// the negation counts in the source language's own words. Russian keeps that
// genitive after a verb of seeing (не видит людей), not after most others
// (nie kupuje domów: не покупает дома).
struct NegatedObjectRow {
    int mode;
    const char* negation; // empty: none
    const char* verb;
    int type;
    const char* cases;
    int chosenCase;
};

TEST_F(RoleTest, AnAccusativeOrGenitiveObjectFollowsTheNegationOfItsVerb) {
    const NegatedObjectRow rows[] = {
        {2, "nie", "widzieć", gt::GenitiveObject, "2", 2}, {2, "nie", "kupować", gt::GenitiveObject, "2", 4},
        {2, "", "widzieć", gt::DirectObject, "D", 4},      {1, "ne", "videt'", gt::GenitiveObject, "2", 2},
        {1, "", "videt'", gt::DirectObject, "D", 4},
    };
    for (const NegatedObjectRow& row : rows) {
        Start(row.mode);
        u.Words().Clear();
        Noun("ojciec", 0, "1");
        if (*row.negation) Add(row.negation, 218, kClassAdverb);
        const int verb = Verb("widzi", 103);
        u.Word(verb).Lemma = Cp(row.verb);
        const int object = Noun("ludzi", 0, "ADX", 2);
        Build();
        u.AssignClauseRoles();
        EXPECT_EQ(GroupOf(object).GroupType, row.type) << row.mode << " " << row.negation;
        EXPECT_EQ(GroupOf(object).CaseString, row.cases) << row.mode << " " << row.negation;
        u.AssignTargetCases();
        EXPECT_EQ(ToStored(GroupOf(object).ChosenCase), row.chosenCase) << row.mode << " " << row.negation;
    }
}

TEST_F(RoleTest, AnObjectOfANegatedVerbIsGenitiveInPolish) {
    // "Мальчик не читает книгу." -> "nie czyta książki"
    Start(1);
    Noun("mal'čik", 0, "1");
    Add("ne1", 218, kClassAdverb);
    Verb("čitaet", 103);
    const int object = Noun("knigu", 2, "4");
    Build();
    u.AssignClauseRoles();
    u.RunStepGroup(43);
    EXPECT_TRUE(GroupOf(object).HasFlag(gf::NegationScope));
    u.AssignTargetCases();
    EXPECT_EQ(GroupOf(object).ChosenCaseString, "2");
    EXPECT_EQ(ToStored(GroupOf(object).ChosenCase), 2);
}

TEST_F(RoleTest, ASecondConjunctTakesTheCaseOfTheFirst) {
    // "Я вижу мать и отца.": both objects in the accusative.
    Start(1);
    Add("â", 210, kClassPronoun);
    Verb("vižu", 101);
    const int mother = Noun("mat'", 2, "14");
    Add("i", 212, kClassConjunction);
    const int father = Noun("otca", 0, "24");
    Build();
    u.AgreeCoordinatedGroups();
    EXPECT_EQ(GroupOf(father).CaseString, "4");
    EXPECT_TRUE(GroupOf(father).HasFlag(gf::PersonLinkLeft));
    u.AssignClauseRoles();
    u.AssignTargetCases();
    EXPECT_EQ(ToStored(GroupOf(mother).ChosenCase), 4);
    EXPECT_EQ(ToStored(GroupOf(father).ChosenCase), 4);
}

TEST_F(RoleTest, AVocativeGroupIsOpenForRussianAndNominativeForPolish) {
    for (int mode : {1, 2}) {
        Start(mode);
        u.Words().Clear();
        const int noun = Noun("mamo", 3, "7");
        Build();
        u.AssignTargetCases();
        EXPECT_EQ(ToStored(GroupOf(noun).ChosenCase), mode == 1 ? 1 : 0) << mode;
    }
}

TEST_F(RoleTest, ARussianPastVerbTakesThePersonOfItsPronounSubject) {
    Start(1);
    Add("â", 210, kClassPronoun);
    const int verb = Verb("prišël", 114);
    Build();
    u.AssignClauseRoles();
    EXPECT_EQ(u.Word(verb).Person, 1);

    u.Words().Clear();
    Noun("brat", 0, "1");
    const int other = Verb("prišël", 114);
    Build();
    u.AssignClauseRoles();
    EXPECT_EQ(u.Word(other).Person, 3);
}

// The homograph key of "nie" by its neighbours; the words are not in any
// dictionary, so only their texts change.
struct NieRow {
    std::vector<std::pair<const char*, int>> words; // text, word class
    int nie;
    const char* key;
};

TEST_F(RoleTest, NieTakesItsKeyFromItsNeighbours) {
    const NieRow rows[] = {
        {{{"nie", kClassNone}, {"przyszedł", kClassVerb}}, 0, "nie1"},
        {{{"nikt", kClassPronoun}, {"nie", kClassNone}, {"przyszedł", kClassVerb}}, 1, "nie2"},
        {{{"nie", kClassNone}, {"widzi", kClassVerb}, {"nic", kClassPronoun}}, 0, "nie2"},
        {{{"na", kClassPreposition}, {"nie", kClassNone}}, 1, "nie3"},
        {{{"nie", kClassNone}, {"dom", kClassNoun}}, 0, "nie4"},
        {{{"nie", kClassNone}}, 0, "nie6"},
        {{{"a", kClassConjunction}, {"nie", kClassNone}}, 1, "nie6"},
    };
    for (const NieRow& row : rows) {
        u.Words().Clear();
        for (const auto& [text, wordClass] : row.words) Add(text, 0, static_cast<unsigned char>(wordClass));
        u.ResolveNegationAndParticles();
        EXPECT_EQ(u.Word(row.nie).Text, row.key) << row.key;
    }
}

TEST_F(RoleTest, NieAfterAPrepositionIsAPronoun) {
    Add("na", 211, kClassPreposition);
    Add("nie", 0);
    u.ResolveNegationAndParticles();
    EXPECT_EQ(u.Word(1).Text, "nie3");
    EXPECT_EQ(u.Word(1).WordClass, kClassPronoun);
}

TEST_F(RoleTest, TakAloneOrBetweenCommasIsYes) {
    const std::vector<std::pair<std::vector<const char*>, const char*>> rows = {
        {{"tak"}, "tak1"},
        {{",", "tak", ","}, "tak1"},
        {{"tak", ","}, "tak1"},
        {{"mówi", "tak"}, "tak2"},
    };
    for (const auto& [words, key] : rows) {
        u.Words().Clear();
        int at = -1;
        for (const char* w : words) {
            const int i = Add(w, 0);
            if (std::string_view(w) == "tak") at = i;
        }
        u.ResolveNegationAndParticles();
        EXPECT_EQ(u.Word(at).Text, key) << words.size();
    }
}

TEST_F(RoleTest, WolnoWithByloIsThePast) {
    Add("wolno", 218, kClassAdverb);
    const int bylo = Verb("było", 116);
    Verb("palić", 100);
    Build();
    u.ResolveNegationAndParticles();
    EXPECT_EQ(u.Word(0).Text, "wolno21");
    EXPECT_EQ(u.Word(bylo).Category, 0);
}

TEST_F(RoleTest, AnInsertedNegationLeavesTheWordItWasInsertedFor) {
    // The word marked for a negation before it gets "nie5" in front and is
    // still resolved itself.
    const int word = Add("tak", 0);
    u.Word(word).IncludeFlag(wf::InsertNie);
    Add(",", 0);
    u.ResolveNegationAndParticles();
    ASSERT_EQ(u.Words().Count(), 3);
    EXPECT_EQ(u.Word(0).Text, "nie5");
    EXPECT_EQ(u.Word(1).Text, "tak2");
    EXPECT_FALSE(u.Word(1).HasFlag(wf::InsertNie));
}

TEST_F(RoleTest, APolishAdjectiveAfterItsNounMovesOnlyWithTheSetting) {
    for (bool on : {true, false}) {
        test::Ctx().Settings.PolGramZmieniajSzykPrzydawkiPrzym = on;
        u.Words().Clear();
        Noun("dom", 1, "14");
        Add("piękny", 81, kClassAdjective);
        Build();
        ASSERT_EQ(u.GroupEnd(0), 1);
        u.MoveAdjectiveBeforeNoun();
        EXPECT_EQ(u.Word(0).Text, on ? Cp("piękny") : "dom") << on;
        EXPECT_EQ(u.GroupStart(1), 0) << "the two words stay one group";
        EXPECT_EQ(u.GroupEnd(0), 1);
    }
}

TEST_F(RoleTest, KtoryKeepsItsLocativeOnlyAfterAPreposition) {
    for (bool preposition : {true, false}) {
        u.Words().Clear();
        Noun("dom", 1, "14");
        Add(",", 0);
        if (preposition) Add("w", 211, kClassPreposition);
        const int ktory = Add("którym", 88, kClassAdjective);
        Build();
        GroupOf(ktory).CaseString = "56C";
        u.AgreeKtoryWithAntecedent();
        EXPECT_EQ(GroupOf(ktory).CaseString, preposition ? "5"
                                                           "6"
                                                         : "5")
            << preposition;
    }
}

TEST_F(RoleTest, KtorzyTakesTheGenderAndNumberOfAMasculinePersonalAntecedent) {
    const int people = Noun("ludzie", 0, "A", 2);
    Add(",", 0);
    const int ktorzy = Add("którzy", 91, kClassAdjective);
    Build();
    GroupOf(people).TargetGender = TRodzajRu::MasculineAnimate;
    GroupOf(people).TargetNumber = TLiczba::Plural;
    u.AgreeKtoryWithAntecedent();
    EXPECT_EQ(GroupOf(ktorzy).TargetGender, TRodzajRu::MasculineAnimate);
    EXPECT_EQ(GroupOf(ktorzy).TargetNumber, TLiczba::Plural);
    EXPECT_TRUE(u.Word(ktorzy).HasFlag(wf::GenderFromBefore));
}

} // namespace
