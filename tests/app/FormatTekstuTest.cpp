// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/untFormatTekstu.h"
#include "platform/MemoryEditor.h"

using namespace pramik2;

namespace {

// Returns a copy with the bold bit ORed into Style, so the bold run differs from the default only
// in style.
EditTextAttributes Bold(EditTextAttributes a) {
    a.Style |= EditTextAttributes::Bold;
    return a;
}

TEST(FormatTekstu, OneFontGivesOneRunAtTheStart) {
    MemoryEditor e;
    e.SetTextWide(u"plain text here");
    TFormatTekstu f;
    // With one font over the range, the single run starts at the range's start, 3, not at the
    // text's start.
    f.Capture(e, 3, 6);
    ASSERT_EQ(f.Count(), 1);
    EXPECT_EQ(f.RunStart(0), 3);
    EXPECT_EQ(*f.Font(0), e.DefaultAttributes());
}

TEST(FormatTekstu, BoldInTheMiddleGivesThreeExactRuns) {
    MemoryEditor e;
    e.SetTextWide(u"aaa bbb ccc");
    e.SetSelection(4, 3);
    // Bolding "bbb" at 4..7 splits the text into runs starting at 0, 4 and 7.
    e.SetSelectionAttributes(Bold(e.DefaultAttributes()));
    e.SetSelection(1, 0); // the user's caret
    TFormatTekstu f;
    f.Capture(e, 0, 11);
    ASSERT_EQ(f.Count(), 3);
    EXPECT_EQ(f.RunStart(1), 4);
    EXPECT_EQ(f.RunStart(2), 7);
    EXPECT_TRUE(f.Font(1)->Style & EditTextAttributes::Bold);
    EXPECT_FALSE(f.Font(2)->Style & EditTextAttributes::Bold);
    // The capture leaves the selection where the user had it.
    EXPECT_EQ(e.SelStart(), 1);
    EXPECT_EQ(e.SelLength(), 0);
}

TEST(FormatTekstu, ZeroLengthGivesTheAttributesAtTheStart) {
    MemoryEditor e;
    e.SetTextWide(u"ab");
    e.SetSelection(1, 1);
    e.SetSelectionAttributes(Bold(e.DefaultAttributes()));
    TFormatTekstu f;
    // Even with no length, one run comes back, carrying the bold attributes of the character at 1.
    f.Capture(e, 1, 0);
    ASSERT_EQ(f.Count(), 1);
    EXPECT_EQ(f.RunStart(0), 1);
    EXPECT_TRUE(f.Font(0)->Style & EditTextAttributes::Bold);
}

TEST(FormatTekstu, RunAtAndFontOutsideTheRuns) {
    TFormatTekstu f;
    EXPECT_EQ(f.RunAt(5), 0);
    EXPECT_EQ(f.Font(0), nullptr);
    f.AddRun(2, {});
    f.AddRun(6, {});
    // A position before the first start (0 < 2) falls in run 0; anything at or past 6 falls in the
    // last run.
    EXPECT_EQ(f.RunAt(0), 0);
    EXPECT_EQ(f.RunAt(6), 1);
    EXPECT_EQ(f.RunAt(100), 1);
    EXPECT_EQ(f.Font(2), nullptr);
    // Font hands out a writable pointer, so a change through it stays in the stored run.
    f.Font(1)->Colour = 0xFF;
    EXPECT_EQ(f.Font(1)->Colour, 0xFFu);
}

} // namespace
