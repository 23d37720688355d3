// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/untSledzOkno.h"
#include "app/untSledzenie.h"

using namespace pramik2;

namespace {

TSledzSlowo W(int start, int end, int number, std::string source = "w", std::string lemma = "l") {
    TSledzSlowo w;
    w.Start = start;
    w.End = end;
    w.Number = number;
    w.SourceText = std::move(source);
    w.Lemma = std::move(lemma);
    return w;
}

// Two segments: "ab cd" at 0..5 and "ef" at 6..8 of a 9-unit text.
class SledzOkno : public ::testing::Test {
  protected:
    void SetUp() override {
        map.AddSegment(0, 5, {W(0, 2, 0), W(3, 5, 1)});
        map.AddSegment(6, 8, {W(0, 2, 2)});
        map.SetTotalLength(9);
    }
    TSledzOkno map;
};

TEST_F(SledzOkno, LooksUpSegmentsAndWords) {
    EXPECT_EQ(map.SegmentByIndex(1).Start, 6);
    EXPECT_EQ(map.SegmentByIndex(5).Index, -1);
    EXPECT_EQ(map.SegmentAt(0).Index, 0);  // at its start: the segment itself
    EXPECT_EQ(map.SegmentAt(5).Index, -1); // at its end, before the next: none
    EXPECT_EQ(map.SegmentAt(6).Index, 1);
    EXPECT_EQ(map.SegmentAt(8).Index, -1);
    EXPECT_EQ(map.WordAt(4).Number, 1);
    EXPECT_EQ(map.WordAt(7).Number, 2);
    EXPECT_EQ(map.WordOfSegment(0, 1).Number, 1);
    EXPECT_EQ(map.WordOfSegment(0, 2).Number, -1);
    EXPECT_EQ(map.WordByNumber(0).Number, 0);
    EXPECT_EQ(map.WordByNumber(7).Number, -1);
    EXPECT_EQ(TSledzOkno::WordPosition(map.WordOfSegment(0, 0)), 0);
    EXPECT_EQ(TSledzOkno::WordPosition(map.WordOfSegment(0, 1)), 1);
}

TEST_F(SledzOkno, TypingInsideASegmentMovesWhatFollows) {
    map.TextEdited(1, 0, 1); // one character typed inside the first word
    EXPECT_EQ(map.SegmentByIndex(0).End, 6);
    EXPECT_EQ(map.WordOfSegment(0, 0).End, 3);
    EXPECT_EQ(map.WordOfSegment(0, 1).Start, 4);
    EXPECT_EQ(map.SegmentByIndex(1).Start, 7);
    EXPECT_EQ(map.TotalLength(), 10);
}

TEST_F(SledzOkno, DeletingAWholeSegmentKeepsItsIndex) {
    map.TextEdited(5, 4, 0); // " ef" and the last unit
    const TSledzSegment s = map.SegmentByIndex(1);
    EXPECT_EQ(s.Start, -1);
    EXPECT_EQ(s.End, -1);
    EXPECT_EQ(s.WordCount, 0);
    EXPECT_EQ(map.SegmentByIndex(0).End, 5);
}

TEST_F(SledzOkno, DeletingAWordClearsItsStrings) {
    map.TextEdited(3, 2, 0); // "cd"
    const TSledzSlowo w = map.WordOfSegment(0, 1);
    EXPECT_EQ(w.Start, 3);
    EXPECT_EQ(w.End, 3);
    EXPECT_TRUE(w.SourceText.empty());
    EXPECT_TRUE(w.Lemma.empty());
    EXPECT_EQ(map.WordOfSegment(0, 0).SourceText, "w");
    EXPECT_EQ(map.SegmentByIndex(1).Start, 4);
}

TEST_F(SledzOkno, OvertypingASelectionOfTheSameLengthMovesTheWords) {
    // "ab" replaced by "xy": the total length does not change, but the first
    // word's text was rewritten, so its strings go.
    map.TextEdited(0, 2, 2);
    EXPECT_TRUE(map.WordOfSegment(0, 0).SourceText.empty());
    EXPECT_EQ(map.WordOfSegment(0, 1).Start, 3);
    EXPECT_EQ(map.TotalLength(), 9);
}

TEST_F(SledzOkno, ACopiedWordStaysValidAfterTheMapChanges) {
    const TSledzSlowo copy = map.WordAt(7);
    map.Clear();
    EXPECT_EQ(copy.Number, 2);
    EXPECT_EQ(copy.SourceText, "w");
    EXPECT_EQ(map.WordAt(7).Number, -1);
}

TEST_F(SledzOkno, ReplaceSegmentWordsShiftsLaterSegments) {
    map.ReplaceSegmentWords(0, 11, {W(0, 7, 0)});
    EXPECT_EQ(map.SegmentByIndex(0).End, 7);
    EXPECT_EQ(map.SegmentByIndex(0).WordCount, 1);
    EXPECT_EQ(map.SegmentByIndex(1).Start, 8);
    EXPECT_EQ(map.TotalLength(), 11);
}

TEST(SledzOknoAlone, EmptyMapAndAddedIndexes) {
    TSledzOkno map;
    EXPECT_EQ(map.WordByNumber(0).Number, -1);
    EXPECT_EQ(map.SegmentAt(0).Index, -1);
    EXPECT_EQ(map.AddSegment(0, 1, {}).Index, 0);
    EXPECT_EQ(map.AddSegment(1, 2, {}).Index, 1);
}

} // namespace

TEST(SentencePairs, PairsSegmentsInStepAndSkipsWhatWentAway) {
    // Source "Aa. Bb. Cc." (3 segments), target "Xx. Yy." of a run whose
    // third translation is not written yet; the user then deletes "Bb." and
    // "Yy." from both editors.
    TSledzOkno source, target;
    source.AddSegment(0, 3, {});
    source.AddSegment(4, 7, {});
    source.AddSegment(8, 11, {});
    target.AddSegment(0, 3, {});
    target.AddSegment(4, 7, {});
    std::vector<TParaZdan> pairs = SentencePairs(source, 11, target, 7);
    ASSERT_EQ(pairs.size(), 2u); // the third source sentence has no partner yet
    EXPECT_EQ(pairs[1].SourceStart, 4);
    EXPECT_EQ(pairs[1].TargetEnd, 7);

    source.TextEdited(4, 4, 0);
    target.TextEdited(4, 3, 0);
    pairs = SentencePairs(source, 7, target, 4);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].SourceEnd, 3);

    // A side beyond its editor's text (the editor was emptied) does not count.
    pairs = SentencePairs(source, 7, target, 0);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].TargetStart, -1);
    EXPECT_TRUE(SentencePairs(source, 0, target, 0).empty());
}

TEST(SentencePairs, TheEditBetweenTwoTexts) {
    const struct {
        std::u16string_view before, after;
        int position, removed, added;
    } cases[] = {
        {u"ab cd", u"ab xcd", 3, 0, 1}, // typed
        {u"ab cd", u"ab d", 3, 1, 0},   // deleted
        {u"aaa", u"aa", 2, 1, 0},       // inside a run of equal letters: one unit, not three
        {u"ab cd", u"ab XYd", 3, 1, 2}, // a selection typed over
        {u"ab", u"ab", 2, 0, 0},        // a format change only
        {u"", u"ab", 0, 0, 2},          {u"ab", u"", 0, 2, 0},
    };
    for (const auto& c : cases) {
        const TEdycjaTekstu e = EditBetween(c.before, c.after);
        EXPECT_EQ(e.Position, c.position);
        EXPECT_EQ(e.Removed, c.removed);
        EXPECT_EQ(e.Added, c.added);
    }
}
