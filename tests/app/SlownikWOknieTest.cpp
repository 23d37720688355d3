// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/untSlownikWOknie.h"
#include "foundation/Languages.h"

using namespace pramik2;

// Checks the width-to-ratio conversions in both directions. A ratio is a percentage of the main
// window's width, and the result is rounded half to even.
TEST(SlownikWOknie, PaneWidthFromItsRatioAndBack) {
    struct Case {
        int ratio, mainWidth, width;
    };
    // Worked case: 25 % of 1006 is 251.5, which rounds to the even 252. 3 % of 1000 is 30, which
    // is raised to the floor of 50. Even a zero ratio of a zero width gives 50.
    const Case cases[] = {
        {30, 1000, 300}, {25, 1002, 250}, // 250.5: halves go to the even neighbour
        {25, 1006, 252},                  // 251.5
        {3, 1000, 50},                    // never under 50
        {0, 0, 50},
    };
    for (const Case& c : cases) EXPECT_EQ(DictionaryPaneWidth(c.ratio, c.mainWidth), c.width) << c.ratio;
    // The reverse direction truncates: 333 of 1000 is 33.3 %, giving 33. A zero main width gives 0
    // instead of dividing by it.
    EXPECT_EQ(DictionaryPaneRatio(333, 1000), 33);
    EXPECT_EQ(DictionaryPaneRatio(125, 500), 25);
    EXPECT_EQ(DictionaryPaneRatio(100, 0), 0) << "a window not laid out yet";
    // Only 1 and 2 name a side; 0 and any other value, such as 7, map to None.
    EXPECT_EQ(PaneSideOf(0), TPaneSide::None);
    EXPECT_EQ(PaneSideOf(1), TPaneSide::Left);
    EXPECT_EQ(PaneSideOf(2), TPaneSide::Right);
    EXPECT_EQ(PaneSideOf(7), TPaneSide::None);
}

TEST(SlownikWOknie, TheWordAtTheCaretIsTheRunOfTheSourceLetters) {
    struct Case {
        const char16_t* text;
        int caret, language, start, length;
    };
    // Caret positions count UTF-16 units. In "Я читаю книгу." the word книгу spans 8..12, so
    // carets 8, 10 and 13 (just after its last letter) all give the span 8, 5. Caret 14 follows
    // the full stop and gives an empty span there.
    const Case cases[] = {
        {u"Я читаю книгу.", 10, kLangRussian, 8, 5}, // inside книгу
        {u"Я читаю книгу.", 8, kLangRussian, 8, 5},  // before its first letter
        {u"Я читаю книгу.", 13, kLangRussian, 8, 5}, // after its last letter
        {u"Я читаю книгу.", 14, kLangRussian, 14, 0},
        {u"Я read книгу", 3, kLangRussian, 3, 0}, // Latin letters are no Russian word
        {u"Żółć, tak", 2, kLangPolish, 0, 4},
        {u"dwa×trzy", 3, kLangPolish, 0, 3}, // the sign is no letter
        {u"", 5, kLangPolish, 0, 0},         // a caret past the end
    };
    for (const Case& c : cases) {
        const TWordSpan w = WordAtCaret(c.text, c.caret, c.language);
        EXPECT_EQ(w.Start, c.start) << c.caret;
        EXPECT_EQ(w.Length, c.length) << c.caret;
    }
    // Only "странами" is reduced to another form; "странам" comes back unchanged.
    EXPECT_EQ(LookUpFormOf(u"странами"), u"страна");
    EXPECT_EQ(LookUpFormOf(u"странам"), u"странам");
}

TEST(SlownikWOknie, OnlyTheNewestOfTwentyWordsIsCompared) {
    TRecentLookups recent;
    // An empty history has no newest word, so nothing matches.
    EXPECT_FALSE(recent.IsNewest(u"дом"));
    recent.Add(u"дом");
    recent.Add(u"кот");
    EXPECT_TRUE(recent.IsNewest(u"кот"));
    EXPECT_FALSE(recent.IsNewest(u"дом")) << "an older word is looked up again";
    // Thirty more distinct one-letter words are added; the size stays at kLimit instead of growing
    // with each Add.
    for (int i = 0; i < 30; ++i) recent.Add(std::u16string(1, static_cast<char16_t>(u'a' + i)));
    EXPECT_EQ(recent.Size(), TRecentLookups::kLimit);
}
