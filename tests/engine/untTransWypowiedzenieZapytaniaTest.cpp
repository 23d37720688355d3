// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransWypowiedzeniePl.h"

#include "EngineTestSupport.h"
#include "engine/untTransWypSlowa.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace pramik2;

namespace {

// An utterance built word by word: blank-separated tokens, where "|" before
// a word starts a clause (word flag 39); groups are added by the tests.
class QueryTest : public testing::Test {
  protected:
    void SetUp() override { test::StartEngine(2); }

    // The '|' is stripped only from tokens longer than one character, so "|" alone is a word. The
    // flag goes on the word just added, the last one in the list.
    void Build(std::string_view text) {
        std::istringstream in{std::string(text)};
        std::string tok;
        while (in >> tok) {
            const bool clause = tok.size() > 1 && tok[0] == '|';
            if (clause) tok.erase(0, 1);
            u.Words().AddToken(tok, "", TCechySlowa{}, 0, 0, false, u"", " ");
            if (clause) u.Word(u.Words().Count() - 1).IncludeFlag(wf::ClauseStart);
        }
    }
    // Sets the group's end and type after it is created; the type is narrowed to a byte.
    int Group(int first, int last, unsigned char kind, int type = 0) {
        const int g = u.Words().AddGroup(first, kind);
        u.Words().GetGroup(g)->SetLastWord(last);
        u.Words().GetGroup(g)->GroupType = static_cast<unsigned char>(type);
        return g;
    }

    TWypowiedzeniePl u;
};

TEST_F(QueryTest, ClauseSpans) {
    // The clause flag on c makes two clauses, words 0 to 1 and 2 to 4.
    Build("a b |c d e");
    const struct {
        int i, first, last;
    } cases[] = {{0, 0, 1}, {1, 0, 1}, {2, 2, 4}, {4, 2, 4}, {5, -1, -1}, {-1, -1, -1}};
    for (const auto& c : cases) {
        // Both outputs start at 7, so the -1 results show that they are written even when the
        // index is invalid.
        int first = 7, last = 7;
        u.ClauseSpan(c.i, first, last);
        EXPECT_EQ(first, c.first) << c.i;
        EXPECT_EQ(last, c.last) << c.i;
    }
    // Without any clause flags, the clause of word 0 ends at the last word, 1.
    TWypowiedzeniePl plain;
    plain.Words().AddToken("x", "", TCechySlowa{}, 0, 0, false, u"", " ");
    plain.Words().AddToken("y", "", TCechySlowa{}, 0, 0, false, u"", " ");
    EXPECT_EQ(plain.ClauseEnd(0), 1);
    // Starting at word 3, "e" is found at 4 inside the clause; "a" lies in the other clause, so
    // the search gives -1.
    EXPECT_EQ(u.FindWordInClause(3, "<e><a>"), 4);
    EXPECT_EQ(u.FindWordInClause(3, "<a>"), -1);
}

TEST_F(QueryTest, GroupBoundsOfWordsOutsideGroupsAreTheWordsThemselves) {
    Build("a b c d");
    Group(1, 2, kGroupVerb);
    EXPECT_EQ(u.GroupStart(0), 0);
    EXPECT_EQ(u.GroupEnd(3), 3);
    EXPECT_EQ(u.GroupStart(2), 1);
    EXPECT_EQ(u.GroupEnd(1), 2);
    EXPECT_EQ(u.NounGroupHead(2), 2); // a verb group has no noun head
    EXPECT_TRUE(u.InVerbGroup(1));
    EXPECT_FALSE(u.InNounGroup(1));
    EXPECT_FALSE(u.InGroup(0));
    EXPECT_FALSE(u.InGroup(9));
}

TEST_F(QueryTest, FindGroup) {
    Build("a b c |d e f");
    Group(1, 1, kGroupVerb, 1);
    Group(2, 3, kGroupNoun, 6); // reaches into the next clause
    // An empty ByteSet filters nothing: the first search accepts the verb group, the first group
    // after word 0.
    const ByteSet any, nouns{kGroupNoun};
    EXPECT_EQ(u.FindGroup(0, any, any, false, false, false), 1);
    EXPECT_EQ(u.FindGroup(0, nouns, any, false, false, false), 2);
    EXPECT_EQ(u.FindGroup(0, any, ByteSet{6}, false, true, false), 2); // partly outside: accepted
    // The noun group covers words 2 and 3, across the clause start at 3, so searches limited to
    // the clause of word 5 depend on whether a group may start before it.
    EXPECT_EQ(u.FindGroup(5, nouns, any, true, true, false), -1);      // its first word is before the clause
    EXPECT_EQ(u.FindGroup(5, nouns, any, true, false, false), 2);
    EXPECT_EQ(u.FindGroup(2, any, any, false, false, true), -1); // beyond its own group
    EXPECT_EQ(u.FindGroupNearby(0, nouns, any, true, false), 2);
}

TEST_F(QueryTest, ConstructionSpansOfAWordOutsideGroupsStartAtTheWord) {
    Build("a b |c d e");
    // Word 3 is in no group: its own index stands for the group's bounds,
    // not those of the shared default group (-1).
    const struct {
        int kind, first, last;
    } cases[] = {{0, 0, 4},  {1, 2, 4},  {3, 3, 3},  {6, 3, 4},   {7, 3, 2},    {10, 3, 4},
                 {11, 3, 2}, {12, 4, 4}, {14, 4, 4}, {9, -1, -1}, {15, -1, -1}, {20, -1, -1}};
    for (const auto& c : cases) {
        int first = 7, last = 7;
        u.ConstructionSpan(3, c.kind, first, last);
        EXPECT_EQ(first, c.first) << c.kind;
        EXPECT_EQ(last, c.last) << c.kind;
    }
}

TEST_F(QueryTest, TemplateTokens) {
    Build("w domu kot");
    const int g = Group(1, 1, kGroupNoun, 4);
    // The group after the preposition allows cases 2 and 6, so "w6" and "w2" match word 0 and "w4"
    // does not. "c6" matches word 1 but "c3" does not.
    u.Words().GetGroup(g)->CaseString = "26";
    u.Word(0).WordClass = kClassPreposition;
    // The number flag is what lets "cipher$" match word 2.
    u.Word(2).IncludeFlag(wf::Number);
    const struct {
        int i;
        std::string_view token;
        bool expected;
    } cases[] = {
        {0, "w6", true},
        {0, "w2", true},
        {0, "w4", false},
        {0, "na6", false},
        {1, "c6", true},
        {1, "c3", false},
        {1, "P", true},
        {2, "cipher$", true},
        {2, "kot,pies", true},
        {2, "pies", false},
        {2, "W:kot", true},
        {2, "G$", false},
        // a digit the preposition list does not take goes to the plain comparison
        {0, "w7", false},
    };
    for (const auto& c : cases) EXPECT_EQ(u.MatchesToken(c.i, c.token), c.expected) << c.i << " " << c.token;
}

TEST_F(QueryTest, PairQueries) {
    Build("a , ,");
    // Forward from word 1 the commas at 1 and 2 are skipped to 3, one past the last word. Backward
    // from 2 the walk stops at word 0.
    EXPECT_EQ(u.SkipCommas(1, false), 3);
    EXPECT_EQ(u.SkipCommas(2, true), 0);
    using R = TRodzajRu;
    const struct {
        TRodzaj a, b;
        bool agree;
    } genders[] = {{R::MasculineAnimate, R::MasculineInanimate, true},
                   {R::FeminineAnimate, R::FeminineInanimate, true},
                   {R::MasculineInanimate, R::FeminineAnimate, false},
                   {R::Neuter, R::Neuter, true},
                   {TRodzaj::Any, R::FeminineInanimate, true},
                   {R::FeminineInanimate, TRodzaj::Any, true},
                   {R::MasculineAnimate, R::Neuter, false}};
    // Animacy is ignored, so masculine animate and inanimate agree, and Any agrees with every
    // gender; different genders, such as masculine and neuter, do not.
    for (const auto& g : genders)
        EXPECT_EQ(TWypowiedzeniePl::GendersAgree(g.a, g.b), g.agree) << ToStored(g.a) << ToStored(g.b);
}

TEST_F(QueryTest, WordTests) {
    Build("Ala ma kota");
    u.Word(1).Category = 120;
    u.Word(1).WordClass = kClassVerb;
    u.Word(2).Lemma = "kot";
    EXPECT_TRUE(u.CategoryIn(1, ByteSet::Range(101, 141)));
    // An index past the end fails even against the full set.
    EXPECT_FALSE(u.CategoryIn(5, ByteSet::All()));
    EXPECT_TRUE(u.ClassIn(1, WordClassBit(kClassVerb)));
    EXPECT_TRUE(u.WordIn(0, "<ala>", TWordMatch::IgnoreCase));
    // Matching is case-sensitive unless IgnoreCase is passed, so "Ala" fails "<ala>".
    EXPECT_FALSE(u.WordIn(0, "<ala>"));
    EXPECT_TRUE(u.PhraseIn(0, 2, "<x><Ala ma>"));
    EXPECT_FALSE(u.PhraseIn(2, 2, "<kota>"));
    EXPECT_TRUE(u.WordsAre(1, {"ma", "kota"}));
    EXPECT_FALSE(u.WordsAre(2, {"kota", "x"}));
    EXPECT_TRUE(u.WordInList(2, "<kot>"));
    EXPECT_TRUE(u.WordEquals(2, "kot"));
    EXPECT_EQ(u.SkipClasses(1, WordClassBit(kClassVerb), false), 2);
    EXPECT_EQ(u.FindCategory(0, ByteSet{120}, false), 1);
    // A category that is never found yields the word count, 3, rather than -1.
    EXPECT_EQ(u.FindCategory(0, ByteSet{7}, false), 3);
    EXPECT_TRUE(u.IsLastWord(2));
    // Any index past the end also counts as the last word.
    EXPECT_TRUE(u.IsLastWord(7));
    EXPECT_TRUE(u.IsFiniteVerb(1) == false); // not in a verb group
    // The same word counts as a finite verb only once it is in a verb group of type 1.
    Group(1, 1, kGroupVerb, 1);
    EXPECT_TRUE(u.IsFiniteVerb(1));
    EXPECT_EQ(u.FindClauseVerb(2), 1);
}

} // namespace
