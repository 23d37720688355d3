// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/untDictWindowState.h"

#include <gtest/gtest.h>

using namespace pramik2;

// Bounds are {left, top, width, height}. The Tool face at 640x480 takes a fifth as offset and
// three fifths as size (128, 96, 384, 288), and from 800 wide a quarter and a half. The Dictionary
// face takes a tenth and four fifths at 800x600, then a fifth and three fifths at 1280x800.
TEST(DictBounds, FirstRunShareOfTheScreenByFace) {
    const struct {
        TDictFace face;
        int w, h;
        TWindowRect bounds;
    } cases[] = {
        {TDictFace::Tool, 640, 480, {128, 96, 384, 288}},
        {TDictFace::Tool, 800, 600, {200, 150, 400, 300}},     // 800 wide: the tool face's second row
        {TDictFace::Dictionary, 800, 600, {80, 60, 640, 480}}, // ... and the dictionary face's first
        {TDictFace::Dictionary, 1280, 800, {256, 160, 768, 480}},
    };
    for (const auto& c : cases) EXPECT_EQ(InitialDictBounds(c.face, c.w, c.h), c.bounds) << c.w;
}

// Off-screen bounds are pulled back so the window ends at the screen edge: 2000 becomes
// 1280-600=680, and 900 becomes 800-400=400. Oversized bounds shrink to the screen, a missing size
// takes the computed 768x480, and a left below the screen's own left (100 < 1280) moves to that
// left.
TEST(DictBounds, StoredBoundsAreKeptOnTheScreen) {
    const TWindowRect screen{0, 0, 1280, 800};
    const TWindowRect computed{256, 160, 768, 480};
    const struct {
        const char* what;
        TStoredDictBounds stored;
        TWindowRect bounds;
    } cases[] = {
        {"stored bounds used", {100, 50, 600, 400, 0}, {100, 50, 600, 400}},
        {"a left edge of 0 is none", {0, 50, 600, 400, 0}, computed},
        {"saved on a second screen that is gone", {2000, 900, 600, 400, 0}, {680, 400, 600, 400}},
        {"larger than the screen", {10, 10, 3000, 2000, 0}, {0, 0, 1280, 800}},
        {"no size stored", {10, 10, 0, -5, 0}, {10, 10, 768, 480}},
    };
    for (const auto& c : cases) EXPECT_EQ(RestoredDictBounds(computed, c.stored, screen), c.bounds) << c.what;
    // A screen that starts right of the primary one.
    EXPECT_EQ(RestoredDictBounds(computed, {100, 50, 600, 400, 0}, {1280, 0, 1024, 768}),
              (TWindowRect{1280, 50, 600, 400}));
}

// A stored width is used only when it is above 0 and below the window width; otherwise the result
// is -1.
TEST(DictBounds, ListWidthOnlyWhenNarrowerThanTheWindow) {
    EXPECT_EQ(RestoredListWidth({1, 1, 1, 1, 200}, 700), 200);
    EXPECT_EQ(RestoredListWidth({1, 1, 1, 1, 900}, 700), -1);
    EXPECT_EQ(RestoredListWidth({1, 1, 1, 1, 0}, 700), -1);
}

// Sixteen adds with a cap of 15 drop w0. Re-adding w5 moves it to the end, so index 4 now holds w6
// (after w1 to w4).
TEST(DictHistory, KeepsTheLastFifteenWithoutDuplicates) {
    TDictHistory h;
    EXPECT_EQ(h.Position(), -1);
    EXPECT_FALSE(h.CanGoBack());
    for (int i = 0; i < 16; ++i) h.Add("w" + std::to_string(i));
    ASSERT_EQ(h.Count(), 15);
    EXPECT_EQ(h.Items().front(), "w1");
    h.Add("w5"); // again: to the end, once
    EXPECT_EQ(h.Count(), 15);
    EXPECT_EQ(h.Items().back(), "w5");
    EXPECT_EQ(h.Items()[4], "w6");
    EXPECT_TRUE(h.CanGoBack());
    EXPECT_FALSE(h.CanGoForward());
}

// While Navigating is set, Add ignores the word the step shows. A lookup after a step back appends
// at the end and keeps c instead of cutting it off.
TEST(DictHistory, GoingBackThenLookingUpAppendsAtTheEnd) {
    TDictHistory h;
    for (const char* w : {"a", "b", "c"}) h.Add(w);
    h.Navigating = true;
    EXPECT_EQ(h.GoTo(h.Position() - 1), "b");
    h.Add("b"); // shown by the step itself: not added again
    h.Navigating = false;
    EXPECT_EQ(h.Position(), 1);
    EXPECT_TRUE(h.CanGoForward());
    EXPECT_EQ(h.GoTo(7), ""); // outside: nothing moves
    EXPECT_EQ(h.Position(), 1);
    h.Add("d");
    EXPECT_EQ(h.Items(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_FALSE(h.CanGoForward());
    h.Clear(); // a direction switch
    EXPECT_EQ(h.Position(), -1);
    EXPECT_FALSE(h.CanGoBack());
}
