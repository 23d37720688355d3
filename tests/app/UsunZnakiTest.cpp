// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/untUsunZnaki.h"
#include "foundation/Languages.h"
#include "foundation/untInitAppTrans.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils.h"
#include "platform/MemoryEditor.h"

using namespace pramik2;

namespace {

// Each test first runs the three Init calls, because both Join and the hooked test call the joiner
// against that initialised state.
class UsunZnaki : public ::testing::Test {
  protected:
    void SetUp() override {
        InitUtils();
        InitStaleApp();
        InitAppTrans();
    }
    // Loads the text into an in-memory editor, runs the joiner in the given language, and reads
    // the whole edited text back.
    static std::u16string Join(std::u16string_view text, int language = kLangPolish) {
        MemoryEditor editor;
        editor.SetTextWide(text);
        JoinHardWrappedLines(editor, language);
        return editor.TextRange(0, editor.TextLength());
    }
};

// The language defaults to Polish, so only the Russian rows name theirs.
struct Row {
    const char* what;
    std::u16string_view in;
    std::u16string_view out;
    int language = kLangPolish;
};

// As the rows show, a break is kept when the line before it ends in ".", ":" or "?" and the next
// line starts with a capital, a digit or "-". Other breaks become a single space, and blanks on
// either side of the break are dropped. Capitals are judged per language, including ones with
// diacritics such as Ż. Lower-case letters such as ż or ъ join their lines. A break at the very
// end of the text is kept.
TEST_F(UsunZnaki, KeepsTheBreaksThatEndParagraphsHeadingsAndListItems) {
    const Row rows[] = {
        {"empty text", u"", u""},
        {"no break", u"Ala ma kota.", u"Ala ma kota."},
        {"one sentence on two lines", u"Ala ma\rkota.", u"Ala ma kota."},
        {"blank before the break", u"Ala ma \rkota.", u"Ala ma kota."},
        {"blank after the break", u"Ala ma\r kota.", u"Ala ma kota."},
        {"full stop, capital", u"To jest.\rNowe zdanie", u"To jest.\rNowe zdanie"},
        {"full stop, lower case", u"To jest.\rnowe zdanie", u"To jest. nowe zdanie"},
        {"colon, digit", u"Lista:\r1 jabłko", u"Lista:\r1 jabłko"},
        {"question mark, hyphen", u"Co?\r- nic", u"Co?\r- nic"},
        {"heading line, capital", u"Wstęp\rRozdział\rTekst", u"Wstęp Rozdział\rTekst"},
        {"first list item unmarked", u"- raz\r- dwa\r- trzy", u"- raz - dwa\r- trzy"},
        {"first list item ends a sentence", u"- raz.\r- dwa\r- trzy", u"- raz.\r- dwa\r- trzy"},
        {"numbered items", u"1 raz\r2 dwa\r3 trzy", u"1 raz 2 dwa\r3 trzy"},
        {"list item, lower case", u"x.\r- raz\rdalej", u"x.\r- raz dalej"},
        {"empty line between paragraphs", u"Akapit pierwszy\r\rdrugi akapit\rciąg dalszy",
         u"Akapit pierwszy\r\rdrugi akapit ciąg dalszy"},
        {"two empty lines", u"Koniec.\r\r\rDalej", u"Koniec.\r\r Dalej"},
        {"Polish capital with a diacritic", u"x.\rAla\rŻółw", u"x.\rAla\rŻółw"},
        {"Polish lower case with a diacritic", u"x.\rAla\rżółw", u"x.\rAla żółw"},
        {"break at the end of the text", u"Ala ma kota\r", u"Ala ma kota\r"},
        {"Russian sentences", u"Он пришёл.\rОна ушла.", u"Он пришёл.\rОна ушла.", kLangRussian},
        {"Russian, lower case", u"Он пришёл\rона ушла.", u"Он пришёл она ушла.", kLangRussian},
        {"Russian heading", u"Он.\rГлава\rТекст", u"Он.\rГлава\rТекст", kLangRussian},
        {"Russian, hard sign", u"Он.\rГлава\rъ", u"Он.\rГлава ъ", kLangRussian},
    };
    // Each row's description is printed on failure, so one broken rule shows which row it came
    // from.
    for (const Row& r : rows) EXPECT_EQ(Join(r.in, r.language), r.out) << r.what;
}

TEST_F(UsunZnaki, StoppingLeavesTheRestUntouchedAndTheProgressReachesTheEnd) {
    MemoryEditor editor;
    // The text "a\rb\rc\rd" is seven units long, which is the maximum that Range must report.
    editor.SetTextWide(u"a\rb\rc\rd");
    int minimum = -1, maximum = -1, last = -1, asked = 0;
    TUsunZnakiHooks hooks;
    hooks.Range = [&](int lo, int hi) { minimum = lo, maximum = hi; };
    hooks.Position = [&](int p) { last = p; };
    // Stopped answers false on its first query and true on its second.
    hooks.Stopped = [&] { return ++asked == 2; };
    // Stopping after two joins leaves the last break untouched: "a b c\rd".
    const TUsunZnakiWynik r = JoinHardWrappedLines(editor, kLangPolish, hooks);
    EXPECT_TRUE(r.Stopped);
    EXPECT_EQ(r.Joined, 2);
    EXPECT_EQ(editor.TextRange(0, editor.TextLength()), u"a b c\rd");
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 7);
    // After a stop, the last reported position still equals the final text length, so a progress
    // bar driven by Position reaches its end.
    EXPECT_EQ(last, editor.TextLength());
    // The selection is collapsed to 0 and the editor's update nesting is back at 0 even though the
    // run was stopped.
    EXPECT_EQ(editor.SelStart(), 0);
    EXPECT_EQ(editor.SelLength(), 0);
    EXPECT_EQ(editor.UpdateDepth(), 0);
}

} // namespace
