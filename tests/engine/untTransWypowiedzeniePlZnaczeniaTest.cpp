// SPDX-License-Identifier: GPL-3.0-or-later
// Meaning choice by the neighbours: "może", the noun/verb homographs,
// capitalised unknown words, the salutation "drogi", adjective readings
// before a noun and the demotion inside noun groups.
#include "engine/untTransWypowiedzeniePl.h"

#include "UtteranceTestSupport.h"
#include "foundation/Cp1250Lit.h"
#include "morphology/PolishTestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::testing::Cp;

namespace {

class MeaningChoiceTest : public test::UtteranceFixture {
  protected:
    // Splits a Polish text; the categories of the words are then set by hand
    // (the test dictionary holds only the keys of "może").
    TWypowiedzeniePl& Split(std::string_view utf8, const std::vector<int>& categories,
                            const std::vector<int>& classes = {}) {
        Start(2);
        Main({"może1 _##93 mocx"_cp, "może2 _##93 mozxet byt'"_cp, "może3 _##93 mozxet"_cp});
        list_ = std::make_unique<TWypowiedzenia>(&worker_, test::Ctx());
        list_->SplitText(Cp(utf8), u"", true, 0);
        TWypowiedzeniePl& u = *list_->GetUtterance(0);
        for (std::size_t k = 0; k < categories.size() && static_cast<int>(k) < u.Words().Count(); ++k) {
            u.Word(static_cast<int>(k)).Category = categories[k];
            if (k < classes.size())
                u.Word(static_cast<int>(k)).WordClass = static_cast<unsigned char>(classes[k]);
        }
        return u;
    }

    test::StopFlag worker_;
    std::unique_ptr<TWypowiedzenia> list_;
};

constexpr int kNone = kClassNone;

TEST_F(MeaningChoiceTest, MozeByItsNeighbours) {
    struct Row {
        const char* text;
        std::vector<int> categories;
        std::vector<int> classes;
        int moze;
        const char* key;
        int category;
    };
    const std::vector<Row> rows = {
        // An infinitive in the clause: the modal verb, category 103.
        {"Jan może przyjść jutro.", {1, 0, 100, 218}, {0, kNone, 1, 3}, 1, "może1", 103},
        // "nie" before it: the modal verb.
        {"Jan nie może.", {1, 213, 0}, {0, 10, kNone}, 2, "może1", 103},
        // A finite verb in the clause: the particle "maybe".
        {"Może Jan przyjdzie jutro.", {0, 1, 138, 218}, {kNone, 0, 1, 3}, 0, "może2", -1},
        // After a preposition: the particle.
        {"Na może.", {211, 0}, {5, kNone}, 1, "może2", -1},
        // No verb and no infinitive: the verb in the third person.
        {"Jan może.", {1, 0}, {0, kNone}, 1, "może3", -1},
    };
    for (const Row& r : rows) {
        TWypowiedzeniePl& u = Split(r.text, r.categories, r.classes);
        u.ChooseMeaningInContext(r.moze);
        EXPECT_EQ(u.Word(r.moze).Text, Cp(r.key)) << r.text;
        if (r.category >= 0) {
            EXPECT_EQ(u.Word(r.moze).Category, r.category) << r.text;
            for (int k = 0; k < u.Word(r.moze).Meanings.Count(); ++k)
                EXPECT_EQ(u.Word(r.moze).Meanings.Item(k).Category, r.category) << r.text;
        }
        if (std::string(r.key) == "może3") {
            EXPECT_EQ(u.Word(r.moze).PersonOverride, 3);
            EXPECT_EQ(u.Word(r.moze).TenseOverride, 1);
        }
    }
}

TEST_F(MeaningChoiceTest, NounVerbHomographs) {
    // "w pracy": after a preposition the noun reading, at priority 100.
    TWypowiedzeniePl& u = Split("w pracy", {211, 0}, {5, kNone});
    TCustomWypSlowo& w = u.Word(1);
    w.Meanings.Clear();
    const int verb = w.Meanings.Add();
    w.Meanings.Item(verb).Category = 103;
    const int noun = w.Meanings.Add();
    w.Meanings.Item(noun).Category = 2;
    u.ChooseWordMeaning(1);
    EXPECT_EQ(w.Category, 2);
    EXPECT_EQ(w.Meanings.Item(0).Priority, kPriorityTop);

    // "nie pracy" without a preposition before "nie": the verb.
    TWypowiedzeniePl& v = Split("nie pracy", {213, 0}, {10, kNone});
    TCustomWypSlowo& x = v.Word(1);
    x.Meanings.Clear();
    x.Meanings.Item(x.Meanings.Add()).Category = 2;
    x.Meanings.Item(x.Meanings.Add()).Category = 103;
    v.ChooseWordMeaning(1);
    EXPECT_EQ(x.Category, 103);

    // A word with the number flag keeps its readings untouched.
    TWypowiedzeniePl& n = Split("w 5", {211, 241}, {5, 9});
    n.Word(1).IncludeFlag(wf::Number);
    n.Word(1).Meanings.Item(n.Word(1).Meanings.Add()).Category = 2;
    n.Word(1).Meanings.Item(n.Word(1).Meanings.Add()).Category = 103;
    n.ChooseWordMeaning(1);
    EXPECT_EQ(n.Word(1).Category, 241);
}

TEST_F(MeaningChoiceTest, BedeWithAnInfinitiveIsNotASecondVerb) {
    // "będę pracy czytać": the auxiliary and its infinitive do not make the
    // homograph a noun; with equal priorities the choice falls to later rules.
    TWypowiedzeniePl& u = Split("będę pracy czytać", {136, 0, 100}, {1, kNone, 1});
    TCustomWypSlowo& w = u.Word(1);
    w.Meanings.Clear();
    w.Meanings.Item(w.Meanings.Add()).Category = 114;
    w.Meanings.Item(w.Meanings.Add()).Category = 2;
    u.ChooseWordMeaning(1);
    EXPECT_NE(w.Meanings.Item(0).Priority, kPriorityTop);
}

// Words with meanings given by hand: category and word class of each, the
// first being selected.
class ReadingTest : public test::UtteranceFixture {
  protected:
    void SetUp() override {
        Start(2);
        Main({"kot _##1 koska", "czytać _##5 citat'"_cp});
        Index({test::IndexLine("czyta", 103, "czytać"_cp)});
        u.WordList.SetContext(&test::Ctx());
    }
    struct M {
        int category;
        int wordClass;
        int priority = kPriorityNeutral;
    };
    int Add(std::string_view utf8, std::vector<M> meanings = {}) {
        u.Words().AddToken(Cp(utf8), "", TCechySlowa{}, 0, 0, false, u"", " ");
        const int i = u.Words().Count() - 1;
        TCustomWypSlowo& w = u.Word(i);
        w.Meanings.Clear();
        for (const M& m : meanings) {
            TZnaczenie& z = w.Meanings.Item(w.Meanings.Add());
            z.Category = m.category;
            z.WordClass = static_cast<unsigned char>(m.wordClass);
            z.Priority = m.priority;
        }
        if (!meanings.empty()) {
            w.Category = meanings.front().category;
            w.WordClass = static_cast<unsigned char>(meanings.front().wordClass);
        }
        return i;
    }
    // Word i of a Polish text split and looked up.
    TCustomWypSlowo& Split(std::string_view utf8, int i) {
        list_ = std::make_unique<TWypowiedzenia>(&worker_, test::Ctx());
        list_->SplitText(Cp(utf8), u"", true, 0);
        split_ = list_->GetUtterance(0);
        return split_->Word(i);
    }
    TWypowiedzeniePl u;
    test::StopFlag worker_;
    std::unique_ptr<TWypowiedzenia> list_;
    TWypowiedzeniePl* split_ = nullptr;
};

TEST_F(ReadingTest, CapitalisedUnknownWordsAreRetriedInLowerCase) {
    struct Row {
        const char* text;
        bool found;     // a reading is kept
        bool asWritten; // flags 73-75: written as in the source
    };
    const std::vector<Row> rows = {
        {"Kot", true, true}, // a noun in lower case: kept, written with its capital
        {"Qwerty", false, false},
    };
    for (const Row& r : rows) {
        // Mid-sentence, so that the capital is the writer's; the word as a
        // look-up that found nothing leaves it.
        TCustomWypSlowo& w = Split(std::string("i ") + r.text, 1);
        w.Text = Cp(r.text);
        w.Meanings.Clear();
        split_->RetryCapitalisedUnknownWords();
        EXPECT_EQ(w.Text, Cp(r.text)) << r.text;
        EXPECT_EQ(w.Meanings.Count() > 0, r.found) << r.text;
        EXPECT_EQ(w.HasFlag(wf::AsWritten), r.asWritten) << r.text;
        EXPECT_EQ(w.HasFlag(wf::KeepAsWritten), r.asWritten) << r.text;
    }
}

TEST_F(ReadingTest, SalutationDrogiTakesTheAdjective) {
    constexpr int kAdj = kClassAdjective;
    struct Row {
        std::vector<const char*> words;
        int at;
        bool sentenceStart;
        const char* nextCases;
        bool adjective;
    };
    const std::vector<Row> rows = {
        {{"droga", "Anno"}, 0, true, "", true}, // sentence start (lowered), a capital next
        {{"droga", "pani"}, 0, false, "", true},
        {{"moja", "droga"}, 1, false, "", true},
        {{"drogi", "Janie"}, 0, false, "57", true}, // a vocative next
        {{"drogi", "panie"}, 0, false, "", true},
        {{"droga", "do", "domu"}, 0, true, "", false}, // the road
        {{"drogi", "kolego"}, 0, false, "2", false},
    };
    for (const Row& r : rows) {
        u.Words().Clear();
        for (std::size_t k = 0; k < r.words.size(); ++k) {
            if (static_cast<int>(k) == r.at)
                Add(r.words[k], {{2, kClassNoun, kPriorityTop}, {82, kAdj}, {85, kAdj, kPriorityTop}});
            else
                Add(r.words[k]);
        }
        u.Word(r.at).SentenceStart = r.sentenceStart;
        u.Word(r.at + 1).CaseString = r.nextCases;
        u.ResolveSalutationDrogi();
        const TCustomWypSlowo& w = u.Word(r.at);
        EXPECT_EQ(w.Category, r.adjective ? 82 : 2) << r.words[0] << " " << r.words[1];
        if (r.adjective) {
            // The chosen adjective leads; no later reading stays preferred.
            EXPECT_EQ(w.Meanings.Item(0).Category, 82);
            for (int k = 1; k < w.Meanings.Count(); ++k) EXPECT_FALSE(w.Meanings.Item(k).IsPreferred());
        }
    }
}

TEST_F(ReadingTest, AdjectiveReadingBeforeANounThatAgrees) {
    struct Row {
        int nounPriority;
        int adjectivePriority;
        int nextCategory;
        int nextGender;
        const char* nextCases;
        int expected;
    };
    const std::vector<Row> rows = {
        {kPriorityNeutral, kPriorityNeutral, 1, 3, "1", 82}, // droga książka
        {kPriorityTop, kPriorityTop, 1, 3, "1", 82},         // both preferred alike
        {kPriorityNeutral, kPriorityNeutral, 4, 3, "4", 2},  // no common case
        {kPriorityNeutral, kPriorityNeutral, 1, 0, "1", 2},  // wrong gender
        {kPriorityTop, kPriorityNeutral, 1, 3, "1", 2},      // the noun is preferred
        {kPriorityNeutral, kPriorityNeutral, 103, 3, "", 2}, // no noun after it
    };
    for (const Row& r : rows) {
        u.Words().Clear();
        const int i =
            Add("droga", {{2, kClassNoun, r.nounPriority}, {82, kClassAdjective, r.adjectivePriority}});
        const int n = Add("książka", {{r.nextCategory, kClassNoun}});
        u.Word(n).Gender = RodzajFromStored(r.nextGender);
        u.Word(n).CaseString = r.nextCases;
        u.PreferAdjectiveBeforeNoun();
        EXPECT_EQ(u.Word(i).Category, r.expected)
            << r.nextCategory << " " << r.nextGender << " " << r.nextCases;
    }
}

TEST_F(ReadingTest, ReadingsOfTheOtherKindAreDemotedInsideANounGroup) {
    struct Row {
        int category;  // the word's selected reading
        int other;     // its other, preferred reading
        int neighbour; // category of the word after it
        bool sameGroup;
        bool demoted;
    };
    const std::vector<Row> rows = {
        {82, 2, 1, true, true},    // adjective before a noun: its noun reading drops
        {82, 2, 1, false, false},  // not in the same group
        {2, 82, 82, true, true},   // noun next to an adjective: its adjective reading drops
        {2, 82, 103, true, false}, // next to a verb
        {82, 181, 1, true, true},  // a verbal-noun reading drops too
    };
    for (const Row& r : rows) {
        u.Words().Clear();
        const int cls = r.category >= 77 ? kClassAdjective : kClassNoun;
        const int i = Add("a", {{r.category, cls, kPriorityTop}, {r.other, kClassNone, kPriorityTop}});
        const int n = Add("b", {{r.neighbour, kClassNone}});
        const int g = u.Words().AddGroup(i, kGroupNoun);
        if (r.sameGroup) u.Words().GetGroup(g)->SetLastWord(n);
        u.RunStepGroup(28);
        EXPECT_EQ(u.Word(i).Meanings.Item(1).IsPreferred(), !r.demoted)
            << r.category << " " << r.other << " " << r.neighbour << " " << r.sameGroup;
        EXPECT_TRUE(u.Word(i).Meanings.Item(0).IsPreferred());
    }
}

} // namespace
