// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransWypowiedzenie.h"

#include "dictionary/untSlowniki.h"
#include "engine/untTransWypSlowa.h"
#include "engine/untTransWypSlowo.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/untKod.h"
#include "grammar/untGramKody.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace pramik2;
using namespace pramik2::literals;

namespace {

// A word whose look-up finds two meanings of any non-empty text except "?".
class FakeWord : public TCustomWypSlowo {
  public:
    using TCustomWypSlowo::TCustomWypSlowo;
    // The two boolean parameters are ignored. The new meanings are appended to whatever Meanings
    // already holds, so clearing old meanings must happen in the caller; the LookUpWordAs test
    // expects exactly two afterwards.
    bool LookUp(std::string_view text, bool, bool) override {
        if (text.empty() || text == "?") return false;
        for (int k = 0; k < 2; ++k)
            Meanings.Item(Meanings.Add()).Lemma = std::string(text) + std::to_string(k);
        return true;
    }
};

class FakeList : public TCustomWypSlowa {
  public:
    explicit FakeList(TCustomWypowiedzenie* u) : TCustomWypSlowa(u, &test::Ctx()) {}
    // Every word the list creates is a FakeWord, so the look-up above is the one that word
    // re-reads go through.
    std::unique_ptr<TCustomWypSlowo> NewWord() override { return std::make_unique<FakeWord>(this); }
};

// An utterance that writes each phase it runs into a shared log before
// handing over to the base, as the pair's utterance does.
class Utt : public TCustomWypowiedzenie {
  public:
    // Log is a non-owning pointer that the parent and all its nested utterances share, so one
    // string records the order of phases across the whole tree.
    Utt(std::string name, std::string* log) : Name(std::move(name)), Log(log), List(this) {}
    std::string Name;
    std::string* Log;
    FakeList List;
    TCustomWypSlowa& Words() override { return List; }
    int InfinitiveAt(int) override { return -1; }
    bool IsFiniteVerb(int) override { return false; }
    bool IsAdjectivalGroup(int) override { return false; }
    int ClauseSubject(int, int) override { return -1; }
    // The entry is written before the base call, so a parent appears in the log ahead of the
    // nested utterances that the base goes on to run.
    int Transfer(int mode) override {
        *Log += Name + ":T" + std::to_string(mode) + " ";
        return TCustomWypowiedzenie::Transfer(mode);
    }
    int Generate() override {
        *Log += Name + ":G ";
        return TCustomWypowiedzenie::Generate();
    }
    int Finish() override {
        *Log += Name + ":F ";
        return TCustomWypowiedzenie::Finish();
    }
};

class NestedUtts : public TZagniezdzoneWypowiedzenia {
  public:
    std::vector<std::unique_ptr<Utt>> Items;
    int Count() const override { return static_cast<int>(Items.size()); }
    // Out-of-range indexes give null rather than touching Items.
    TCustomWypSlowa* WordListOf(int i) override {
        return i >= 0 && i < Count() ? &Items[static_cast<std::size_t>(i)]->List : nullptr;
    }
};

// Only the first token gets true for the boolean argument, and the last one gets an empty trailing
// text where the others get a blank.
void Fill(TCustomWypSlowa& l, const std::vector<std::string>& words) {
    for (std::size_t i = 0; i < words.size(); ++i)
        l.AddToken(words[i], "", TCechySlowa{}, 0, 0, i == 0, u"", i + 1 < words.size() ? " " : "");
}

// Nests utterances with the given names in word i of parent; returns them.
std::vector<Utt*> Nest(Utt& parent, int i, const std::vector<std::string>& names) {
    // Each nested utterance writes to the parent's log and holds the single word "x", so it is not
    // empty. Ownership moves into word i, replacing any earlier set nested there.
    auto nested = std::make_unique<NestedUtts>();
    std::vector<Utt*> made;
    for (const auto& n : names) {
        nested->Items.push_back(std::make_unique<Utt>(n, parent.Log));
        Fill(nested->Items.back()->List, {"x"});
        made.push_back(nested->Items.back().get());
    }
    parent.List.GetWord(i)->NestedUtterances = std::move(nested);
    return made;
}

class UtteranceTest : public testing::Test {
  protected:
    void SetUp() override { test::StartEngine(1); }
    std::string log;
};

} // namespace

// Expected order is parent first, then the nested utterances depth-first in word order: U1 inside
// b, U3 inside U1, U2 after U1, then U4 inside c.
TEST_F(UtteranceTest, PhasesRunOnNestedUtterancesAfterTheParentInWordOrder) {
    Utt p("P", &log);
    Fill(p.List, {"a", "b", "c"});
    auto inB = Nest(p, 1, {"U1", "U2"});
    Nest(*inB[0], 0, {"U3"});
    Nest(p, 2, {"U4"});
    struct Case {
        std::function<void(Utt&)> run;
        std::string expected;
    };
    const Case cases[] = {
        {[](Utt& u) { u.Transfer(7); }, "P:T7 U1:T7 U3:T7 U2:T7 U4:T7 "},
        {[](Utt& u) { u.Generate(); }, "P:G U1:G U3:G U2:G U4:G "},
        {[](Utt& u) { u.Finish(); }, "P:F U1:F U3:F U2:F U4:F "},
    };
    for (const auto& c : cases) {
        // The log is cleared per case, so each expectation sees one phase only.
        log.clear();
        c.run(p);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(UtteranceTest, PhasesOfAnUtteranceWithoutWordsDoNothingElse) {
    Utt p("P", &log);
    p.Transfer(1);
    p.Generate();
    p.Finish();
    // With no words each phase logs only the parent, and both queries answer false.
    EXPECT_EQ(log, "P:T1 P:G P:F ");
    EXPECT_FALSE(p.HasAmbiguousWord());
    EXPECT_FALSE(p.IsQuestion());
}

TEST_F(UtteranceTest, AmbiguityIsFoundInNestedUtterancesAtAnyDepth) {
    auto twoTranslations = [](TCustomWypSlowo& w) {
        for (int k = 0; k < 2; ++k) w.Translations.Item(w.Translations.Add()).FixedText = std::to_string(k);
    };
    // where 0 has no ambiguity, 1 puts it in a top-level word, 2 in the first nested utterance,
    // and 3 two levels down, inside the second nested utterance.
    for (int where = 0; where < 4; ++where) {
        Utt p("P", &log);
        Fill(p.List, {"a", "b"});
        auto inner = Nest(p, 1, {"U1", "U2"});
        auto deep = Nest(*inner[1], 0, {"U3"});
        if (where == 1) twoTranslations(*p.List.GetWord(0));
        if (where == 2) twoTranslations(*inner[0]->List.GetWord(0));
        if (where == 3) twoTranslations(*deep[0]->List.GetWord(0));
        // One translation is no choice.
        p.List.GetWord(1)->Translations.Add();
        EXPECT_EQ(p.HasAmbiguousWord(), where != 0) << where;
    }
}

TEST_F(UtteranceTest, LookUpWordAsReReadsTheWord) {
    struct Case {
        int index;
        std::string form, newSource;
        int category;
        bool result;
        std::string text, lemma;
        int wordCategory;
    };
    const Case cases[] = {
        {1, "kot", "", 0, true, "b", "kot0", kCategoryNotSet},
        {1, "kot", "kota", 12, true, "kota", "kot0", 12},
        {1, "?", "kota", 12, false, "b", "b", kCategoryNotSet},
        {5, "kot", "kota", 12, false, "b", "b", kCategoryNotSet},
        {-1, "kot", "kota", 12, false, "b", "b", kCategoryNotSet},
    };
    for (const auto& c : cases) {
        Utt p("P", &log);
        Fill(p.List, {"a", "b"});
        TCustomWypSlowo& w = *p.List.GetWord(1);
        // Known state before each call: an unset category, lemma "b" and one old meaning, so that
        // replacement and failure are both visible.
        w.Category = kCategoryNotSet;
        w.Lemma = "b";
        w.Meanings.Item(w.Meanings.Add()).Lemma = "old";
        // Case by case: a found form takes its lemma from the first new meaning ("kot0") and its
        // text from newSource only when that is non-empty. "?" fails and leaves text and lemma
        // alone. Indexes 5 and -1 fail without touching the word, so its single old meaning
        // survives.
        EXPECT_EQ(p.LookUpWordAs(c.index, c.form, c.newSource, c.category), c.result) << c.form;
        EXPECT_EQ(w.Text, c.text);
        EXPECT_EQ(w.Lemma, c.lemma);
        EXPECT_EQ(w.Category, c.wordCategory);
        if (c.index == 1) {
            // The old meanings are gone whether or not the look-up succeeds.
            EXPECT_EQ(w.Meanings.Count(), c.result ? 2 : 0);
            // Categories are checked only when one was passed; each meaning's word class must be
            // the one WordClassOfNumber derives from that category for the source language.
            for (int k = 0; c.category > 0 && k < w.Meanings.Count(); ++k) {
                EXPECT_EQ(w.Meanings.Item(k).Category, c.category);
                EXPECT_EQ(w.Meanings.Item(k).WordClass, WordClassOfNumber(c.category, SourceLanguage));
            }
        } else {
            EXPECT_EQ(w.Meanings.Count(), 1);
        }
    }
}

TEST_F(UtteranceTest, MakeGroupHeadMovesTheMarkWithinTheGroupOnly) {
    Utt p("P", &log);
    Fill(p.List, {"a", "b", "c", "d"});
    // The group spans words 0 to 2. Word 3, marked as a head too, lies outside it.
    const int g = p.List.AddGroup(0, kGroupNoun);
    p.List.GetGroup(g)->SetLastWord(2);
    for (int i : {0, 3}) p.List.GetWord(i)->IncludeFlag(wf::GroupHead);
    // Moving the head to 2 clears word 0, inside the group, but leaves word 3, outside it, so the
    // marks read 0011.
    p.MakeGroupHead(2);
    std::string heads;
    for (int i = 0; i < 4; ++i) heads += p.List.GetWord(i)->HasFlag(wf::GroupHead) ? '1' : '0';
    EXPECT_EQ(heads, "0011");
    // A word outside any group, and an invalid index, change nothing.
    p.MakeGroupHead(3);
    p.MakeGroupHead(9);
    heads.clear();
    for (int i = 0; i < 4; ++i) heads += p.List.GetWord(i)->HasFlag(wf::GroupHead) ? '1' : '0';
    EXPECT_EQ(heads, "0011");
}

TEST_F(UtteranceTest, QuestionAndVerbGroupQueries) {
    Utt p("P", &log);
    Fill(p.List, {"a", "b", "c"});
    EXPECT_FALSE(p.IsQuestion());
    p.List.ClosingText = "?!";
    EXPECT_TRUE(p.IsQuestion());
    p.List.ClosingText.clear();
    // A question mark in the last word's trailing text counts just as one in the closing text
    // does.
    p.List.BeforeAfter(2).After = " ?";
    EXPECT_TRUE(p.IsQuestion());

    p.List.AddGroup(1, kGroupVerb);
    p.List.AddGroup(2, kGroupNoun);
    EXPECT_FALSE(p.IsVerbGroupWord(0));
    EXPECT_TRUE(p.IsVerbGroupWord(1));
    EXPECT_FALSE(p.IsVerbGroupWord(2));
    EXPECT_FALSE(p.IsVerbGroupWord(-1));
    int first = 0, last = 0;
    // Kind 0 spans the whole utterance here, 0 to 2, while the unknown kind 20 reports -1 for both
    // ends.
    p.ConstructionSpan(1, 0, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 2);
    p.ConstructionSpan(1, 20, first, last);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(last, -1);
}

TEST_F(UtteranceTest, ArchivePatternPutsTheUtterancesOwnNumbersBack) {
    // The codec is created before the archive is used and freed at the end of the test.
    CreateLineCodec();
    TTransSlownikZdan& archive = *test::Ctx().SentenceArchive();
    archive.BindLines(&Dictionaries().ArchiveLines);
    // The archived pair holds the numbers 5 and 3; the utterance has 7 and 2 in their places.
    archive.AddSentence("U menja 5 koshek i 3 sobaki.", "Mam 5 kotów i 3 psy."_cp);
    struct Case {
        int percent;
        bool archived;
        std::string translation;
    };
    const Case cases[] = {
        {80, true, "Mam 7 kotów i 2 psy."_cp},
        {100, false, ""},
        {95, false, ""}, // above 90 the numbers must match
    };
    // At 80 percent the pattern matches and 7 and 2 go back into the translation in order. At 95
    // and 100 it does not, because the numbers differ. On a match the word list is emptied and the
    // source is kept with each number as %number%.
    for (const auto& c : cases) {
        test::Ctx().Settings.ArchiwumProcent = c.percent;
        Utt p("P", &log);
        Fill(p.List, {"u", "menja", "7", "koshek", "i", "2", "sobaki"});
        p.List.GetWord(0)->SentenceStart = true;
        // Only words flagged as numbers are treated as the pattern's number slots; here these are
        // "7" and "2".
        for (int i : {2, 5}) p.List.GetWord(i)->IncludeFlag(wf::Number);
        p.List.ClosingText = ".";
        p.MatchArchivePattern();
        EXPECT_EQ(p.Archived, c.archived) << c.percent;
        EXPECT_EQ(p.ArchivedTranslation, c.translation);
        EXPECT_EQ(p.List.Count(), c.archived ? 0 : 7);
        EXPECT_EQ(p.ArchivedSource, c.archived ? "U menja %number% koshek i %number% sobaki." : "");
    }
    FreeLineCodec();
}
