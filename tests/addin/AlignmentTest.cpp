// SPDX-License-Identifier: GPL-3.0-or-later
// Where the translation of a formatted sentence goes: each run receives the
// translation of its own words, objects land after the word before them,
// reordered words move the fewest characters, and sentences without words
// take the first run's formatting.
#include "platform/AddinAlignment.h"

#include <gtest/gtest.h>

#include <string>

namespace pramik2 {
namespace {

// The pieces of the target, per run, as text.
std::vector<std::u16string> Pieces(std::u16string_view target, const AlignedLayout& layout) {
    std::vector<std::u16string> out;
    for (const TextSpan& s : layout.Runs)
        out.emplace_back(
            target.substr(static_cast<std::size_t>(s.Start), static_cast<std::size_t>(s.End - s.Start)));
    return out;
}

using Texts = std::vector<std::u16string>;

TEST(Alignment, EachRunReceivesTheTranslationOfItsOwnWords) {
    // "Это " | bold "большой" | " дом."
    const std::u16string source = u"Это большой дом.", target = u"To duży dom.";
    const std::vector<AlignedWord> words = {{0, 3, 0, 2}, {4, 11, 3, 7}, {12, 15, 8, 11}};
    const AlignedLayout layout = LayOutAlignedText(source, target, {4, 11, 16}, {}, words);
    EXPECT_EQ(Pieces(target, layout), (Texts{u"To ", u"duży", u" dom."}));
    EXPECT_TRUE(layout.Objects.empty());
}

TEST(Alignment, ReorderedAndDroppedWordsMoveTheFewestCharacters) {
    // "Я " | bold "очень" | " люблю": the pronoun is dropped, the adverb
    // comes first and stays bold, the rest stays plain.
    const std::u16string source = u"Я очень люблю", target = u"Bardzo kocham";
    const std::vector<AlignedWord> words = {{0, 1, 0, 0}, {2, 7, 0, 6}, {8, 13, 7, 13}};
    const AlignedLayout layout = LayOutAlignedText(source, target, {2, 7, 13}, {}, words);
    EXPECT_EQ(Pieces(target, layout), (Texts{u"", u"Bardzo", u" kocham"}));

    // Two bold words swapped around a plain one cannot both stay bold in
    // one order of the runs: one character fewer is the best there is, and
    // the pieces still cover the whole target in order.
    const std::u16string swapped = u"cc bb aa";
    const std::vector<AlignedWord> crossing = {{6, 8, 0, 2}, {3, 5, 3, 5}, {0, 2, 6, 8}};
    const AlignedLayout crossed = LayOutAlignedText(u"aa bb cc", swapped, {2, 6, 8}, {}, crossing);
    int at = 0;
    for (const TextSpan& s : crossed.Runs) {
        EXPECT_EQ(s.Start, at);
        at = s.End;
    }
    EXPECT_EQ(at, 8);
}

TEST(Alignment, AWordAcrossTwoRunsGoesToTheRunHoldingMostOfIt) {
    // "кн" bold | "ига в столе." plain: the word is mostly plain.
    const std::u16string source = u"книга в столе.", target = u"książka w stole.";
    const std::vector<AlignedWord> words = {{0, 5, 0, 7}, {6, 7, 8, 9}, {8, 13, 10, 15}};
    const AlignedLayout layout = LayOutAlignedText(source, target, {2, 14}, {}, words);
    EXPECT_EQ(Pieces(target, layout), (Texts{u"", u"książka w stole."}));
}

TEST(Alignment, ObjectsLandAfterTheWordBeforeThem) {
    const std::u16string source = u"Книга в столе.", target = u"Książka w stole.";
    const std::vector<AlignedWord> words = {{0, 5, 0, 7}, {6, 7, 8, 9}, {8, 13, 10, 15}};
    struct Case {
        std::vector<int> runEnds;
        std::vector<int> objectsAfterRun;
        std::vector<int> positions;
        Texts pieces;
    } cases[] = {
        // A note anchor right after the first word.
        {{5, 14}, {1}, {7}, {u"Książka", u" w stole."}},
        // A field after the closing mark, then a bookmark at the very start.
        {{14}, {1}, {16}, {u"Książka w stole."}},
        {{14}, {0}, {0}, {u"Książka w stole."}},
        // After the blank that follows the word: the translation kept the
        // blank, so the object follows it too.
        {{6, 14}, {1}, {8}, {u"Książka ", u"w stole."}},
        // Two objects between the same runs stay together, in order.
        {{13, 14}, {1, 1}, {15, 15}, {u"Książka w stole", u"."}},
    };
    for (const Case& c : cases) {
        const AlignedLayout layout = LayOutAlignedText(source, target, c.runEnds, c.objectsAfterRun, words);
        EXPECT_EQ(layout.Objects, c.positions);
        EXPECT_EQ(Pieces(target, layout), c.pieces);
    }
}

TEST(Alignment, ObjectsKeepTheirOrderWhenTheWordsBeforeThemSwap) {
    // "aa" ¹ " bb" ² : the translation swaps the words; the second object
    // cannot come before the first, so both stay in order.
    const std::u16string source = u"aa bb", target = u"BB AA";
    const std::vector<AlignedWord> words = {{3, 5, 0, 2}, {0, 2, 3, 5}};
    const AlignedLayout layout = LayOutAlignedText(source, target, {2, 5}, {1, 2}, words);
    ASSERT_EQ(layout.Objects.size(), 2u);
    EXPECT_LE(layout.Objects[0], layout.Objects[1]);
    EXPECT_EQ(layout.Objects[1], 5);
    EXPECT_EQ(layout.Runs[0].End, layout.Objects[0]);
    EXPECT_EQ(layout.Runs[1].Start, layout.Objects[0]);
}

TEST(Alignment, WithoutWordsTheTextTakesTheFirstRun) {
    // A sentence from the archive: bold "Книга" | plain " в столе."
    const std::u16string source = u"Книга в столе.", target = u"Książka w stole.";
    EXPECT_EQ(Pieces(target, LayOutAlignedText(source, target, {5, 14}, {}, {})),
              (Texts{u"Książka w stole.", u""}));
    // Words that point outside the texts count as none.
    const std::vector<AlignedWord> broken = {{0, 50, 0, 7}, {-1, 2, 0, 1}, {0, 5, 9, 99}};
    EXPECT_EQ(Pieces(target, LayOutAlignedText(source, target, {5, 14}, {}, broken)),
              (Texts{u"Książka w stole.", u""}));
    // An object keeps its share of the sentence; each stretch between
    // objects takes its own first run.
    const AlignedLayout layout = LayOutAlignedText(source, target, {5, 14}, {1}, {});
    EXPECT_EQ(layout.Objects, (std::vector<int>{6}));
    EXPECT_EQ(Pieces(target, layout), (Texts{u"Książk", u"a w stole."}));
}

TEST(Alignment, EmptyTextsAndNoRuns) {
    EXPECT_EQ(Pieces(u"", LayOutAlignedText(u"", u"", {}, {}, {})), (Texts{u""}));
    // No runs given: one run holds everything.
    EXPECT_EQ(Pieces(u"abc", LayOutAlignedText(u"xyz", u"abc", {}, {}, {})), (Texts{u"abc"}));
    // A translation that is empty leaves every run empty.
    EXPECT_EQ(Pieces(u"", LayOutAlignedText(u"ab cd", u"", {2, 5}, {1}, {{0, 2, 0, 0}})), (Texts{u"", u""}));
}

TEST(Alignment, AHugeTextWithManyRunsIsSplitWithoutTheTable) {
    // Every character its own run, each word one character: the split is
    // the identity, found by the greedy walk.
    std::u16string text;
    std::vector<int> runEnds;
    std::vector<AlignedWord> words;
    for (int i = 0; i < 2100; ++i) {
        text += static_cast<char16_t>(u'a' + i % 26);
        runEnds.push_back(i + 1);
        words.push_back({i, i + 1, i, i + 1});
    }
    const AlignedLayout layout = LayOutAlignedText(text, text, runEnds, {}, words);
    ASSERT_EQ(layout.Runs.size(), runEnds.size());
    for (int i = 0; i < 2100; ++i) EXPECT_EQ(layout.Runs[static_cast<std::size_t>(i)], (TextSpan{i, i + 1}));
}

} // namespace
} // namespace pramik2
