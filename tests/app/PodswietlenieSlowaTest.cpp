// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untPodswietlenieSlowa.h"

#include <gtest/gtest.h>

namespace pramik2 {
namespace {

// "я читаю книгу." over "Ja czytać książka.": three words in each editor.
TPodswietlenieSlowa Filled() {
    TPodswietlenieSlowa h;
    h.Reset({{0, 1}, {2, 7}, {8, 13}}, {{0, 2}, {3, 9}, {10, 17}});
    return h;
}

TEST(PodswietlenieSlowa, ThePointerHighlightsEachWordInTurnInEitherEditor) {
    TPodswietlenieSlowa h = Filled();
    EXPECT_EQ(h.Move(false, 4), 1);  // читаю
    EXPECT_EQ(h.Move(false, 5), -1); // still читаю
    EXPECT_EQ(h.Move(true, 12), 2);  // książka, in the target
    EXPECT_EQ(h.Current(), 2);
    EXPECT_EQ(h.Move(false, 30), -1); // past every word: the highlight stays
    EXPECT_EQ(h.Current(), 2);
    EXPECT_EQ(h.TargetRange(1), std::make_pair(3, 9));
    EXPECT_EQ(h.SourceRange(5), std::make_pair(-1, -1));
}

TEST(PodswietlenieSlowa, AClickFixesTheHighlightAndASecondReleasesIt) {
    TPodswietlenieSlowa h = Filled();
    EXPECT_EQ(h.Press(false, 0), -1); // nothing highlighted: nothing to fix
    EXPECT_FALSE(h.Locked());
    h.Move(false, 0);
    h.Press(false, 0);
    EXPECT_TRUE(h.Locked());
    EXPECT_EQ(h.Move(false, 9), -1); // the pointer travels to the list
    EXPECT_EQ(h.Current(), 0);
    EXPECT_EQ(h.Press(false, 9), 2); // released where the pointer is now
    EXPECT_FALSE(h.Locked());
    EXPECT_EQ(h.Current(), 2);
}

TEST(PodswietlenieSlowa, AFreshFillForgetsTheHighlight) {
    TPodswietlenieSlowa h = Filled();
    h.Move(false, 4);
    h.Press(false, 4);
    h.Reset({{0, 3}}, {{0, 3}});
    EXPECT_EQ(h.Current(), -1);
    EXPECT_FALSE(h.Locked());
    EXPECT_EQ(h.Move(false, 2), 0); // a point inside the new word highlights it
}

} // namespace
} // namespace pramik2
