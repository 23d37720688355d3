// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/untZnajdzZamien.h"
#include "foundation/untInitAppTrans.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils.h"
#include "platform/MemoryEditor.h"

using namespace pramik2;

namespace {

TSzukajOpcje O(std::u16string text, std::u16string replacement = {}, bool whole = false,
               bool matchCase = false) {
    TSzukajOpcje o;
    o.Text = std::move(text);
    o.Replacement = std::move(replacement);
    o.WholeWords = whole;
    o.MatchCase = matchCase;
    return o;
}

class ZnajdzZamien : public ::testing::Test {
  protected:
    void SetUp() override {
        InitUtils();
        InitStaleApp();
        InitAppTrans();
    }
    MemoryEditor editor;
    std::u16string Text() const { return editor.TextRange(0, editor.TextLength()); }
};

// Each row puts a text and selection into the editor and runs one FindNext. The search starts at
// the end of the selection: in "kot i kot" with 3 letters selected from 0, it starts at 3 and
// lands on 6. From 6 with 3 selected, it starts at 9 and finds nothing. A hit selects exactly the
// search text; a miss leaves a selection of length 0.
TEST_F(ZnajdzZamien, FindNextSearchesForwardFromTheEndOfTheSelection) {
    struct Row {
        const char* what;
        std::u16string_view text;
        int selStart, selLength;
        TSzukajOpcje options;
        int hit; // -1: not found
    };
    // With whole words on, the "kot" inside "kotek" and the "книга" inside "книгах" are passed
    // over. Case folding covers Polish and Cyrillic capitals as well as Latin ones. A caret at 2
    // in "a kot" still finds the word that ends the text.
    const Row rows[] = {
        {"from the start", u"kot i kot", 0, 0, O(u"kot"), 0},
        {"past the selected hit", u"kot i kot", 0, 3, O(u"kot"), 6},
        {"after the last hit", u"kot i kot", 6, 3, O(u"kot"), -1},
        {"case folded", u"Kot", 0, 0, O(u"kOT"), 0},
        {"case kept", u"Kot kot", 0, 0, O(u"kot", u"", false, true), 4},
        {"whole words", u"kotek kot", 0, 0, O(u"kot", u"", true, false), 6},
        {"Polish letters folded", u"Idzie ŻÓŁW", 0, 0, O(u"żółw"), 6},
        {"Russian letters folded", u"Это КНИГА", 0, 0, O(u"книга"), 4},
        {"Russian whole word", u"книгах книга", 0, 0, O(u"книга", u"", true, false), 7},
        {"empty search text", u"kot", 0, 0, O(u""), -1},
        {"empty editor", u"", 0, 0, O(u"kot"), -1},
        {"hit at the very end", u"a kot", 2, 0, O(u"kot"), 2},
    };
    // The same editor is reused for every row, so each row sets its own text and selection before
    // searching.
    for (const Row& r : rows) {
        editor.SetTextWide(r.text);
        editor.SetSelection(r.selStart, r.selLength);
        const bool found = FindNext(editor, r.options);
        EXPECT_EQ(found, r.hit >= 0) << r.what;
        if (r.hit >= 0) {
            EXPECT_EQ(editor.SelStart(), r.hit) << r.what;
            EXPECT_EQ(editor.SelLength(), static_cast<int>(r.options.Text.size())) << r.what;
        } else {
            EXPECT_EQ(editor.SelLength(), 0) << r.what;
        }
    }
}

// The test selection is never set before the first call, yet SelStart becomes 4: the first "pies"
// is replaced and the selection ends up at the end of the replacement. A later selection of the
// replaced word is skipped, so the second call replaces at 7 and leaves SelStart at 7+4=11. The
// third call finds nothing more.
TEST_F(ZnajdzZamien, ReplaceTakesTheNextHitAndPassesOverAReplacementAlreadySelected) {
    editor.SetTextWide(u"pies i pies");
    const TSzukajOpcje o = O(u"pies", u"pies");
    ASSERT_TRUE(ReplaceNext(editor, o));
    EXPECT_EQ(editor.SelStart(), 4);
    // The selection is the replacement: the next hit is the second word.
    editor.SetSelection(0, 4);
    ASSERT_TRUE(ReplaceNext(editor, o));
    EXPECT_EQ(editor.SelStart(), 11);
    EXPECT_FALSE(ReplaceNext(editor, o));

    // Matching is case-folded here, so "Pies" is hit, but only the first hit is replaced and
    // "PIES" stays as it was.
    editor.SetTextWide(u"Pies i PIES");
    editor.SetSelection(0, 0);
    ASSERT_TRUE(ReplaceNext(editor, O(u"pies", u"kot")));
    EXPECT_EQ(Text(), u"kot i PIES");
}

// ReplaceAll works from the caret to the end of the text. The Range hook gets that span as its
// upper bound: for "a b a b a" with the caret at 3, it gets 9-3=6. The count returned is the
// number of replacements made.
TEST_F(ZnajdzZamien, ReplaceAllFromTheCaretCountsAndStops) {
    struct Row {
        const char* what;
        std::u16string_view text;
        int caret;
        TSzukajOpcje options;
        std::u16string_view result;
        int count;
    };
    // "a a" becoming "aa aa" with a count of 2 shows that the search goes on after each inserted
    // replacement, so replacements that contain the search text are never matched again.
    const Row rows[] = {
        {"every hit", u"a b a b a", 0, O(u"a", u"x"), u"x b x b x", 3},
        {"from the caret on", u"a b a b a", 3, O(u"a", u"x"), u"a b x b x", 2},
        {"replacement holds the search text", u"a a", 0, O(u"a", u"aa"), u"aa aa", 2},
        {"replacement empty", u"kot, kot.", 0, O(u"kot", u""), u", .", 2},
        {"no hit", u"pies", 0, O(u"kot", u"x"), u"pies", 0},
        {"whole words only", u"kot kotek", 0, O(u"kot", u"pies", true, false), u"pies kotek", 1},
        {"Polish letters", u"źle, Źle", 0, O(u"źle", u"dobrze"), u"dobrze, dobrze", 2},
        {"Russian letters, case kept", u"да Да", 0, O(u"да", u"нет", false, true), u"нет Да", 1},
    };
    for (const Row& r : rows) {
        editor.SetTextWide(r.text);
        editor.SetSelection(r.caret, 0);
        int maximum = -1;
        TZamienHooks hooks;
        hooks.Range = [&](int, int hi) { maximum = hi; };
        EXPECT_EQ(ReplaceAll(editor, r.options, hooks), r.count) << r.what;
        EXPECT_EQ(Text(), r.result) << r.what;
        EXPECT_EQ(maximum, static_cast<int>(r.text.size()) - r.caret) << r.what;
    }
    // A Cancelled hook that answers yes at once still lets one replacement through. The editor's
    // update nesting must then be back at 0, so the cancel path closes every update it opened.
    editor.SetTextWide(u"a a a");
    editor.SetSelection(0, 0);
    TZamienHooks cancel;
    cancel.Cancelled = [] { return true; };
    EXPECT_EQ(ReplaceAll(editor, O(u"a", u"b"), cancel), 1);
    EXPECT_EQ(Text(), u"b a a");
    EXPECT_EQ(editor.UpdateDepth(), 0);
}

TEST_F(ZnajdzZamien, MessagesCarryTheSearchTextAndTheCount) {
    // The search text is quoted inside the not-found message, and the count is placed at the end
    // of the replaced message.
    EXPECT_EQ(NotFoundMessage(u"żółw"), u"Nie znaleziono \"żółw\"");
    EXPECT_EQ(ReplacedMessage(12), u"Ilość wykonanych zamian: 12");
}

} // namespace
