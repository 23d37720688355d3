// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/untEdytorView.h"
#include "app/untMainState.h"
#include "foundation/Languages.h"
#include "platform/MemoryEditor.h"

#include <climits>

using namespace pramik2;

// Only the first argument decides, and it must match a switch exactly in lower case. An empty
// list, an unknown or upper-case switch, "/transpl2", or a switch in second place all give mode 1.
TEST(ProgramMode, SwitchesCompareTheWholeFirstParameterExactly) {
    const struct {
        std::vector<std::string> args;
        int mode;
    } cases[] = {
        {{}, 1},
        {{"/transru"}, 1},
        {{"/SLZEWRU"}, 1},
        {{"/m"}, 1},
        {{"/slzewru"}, 5},
        {{"/slzewpl", "/m"}, 6},
        {{"/transpl", "/m"}, 2},
        {{"/transpl2"}, 1},
        {{"x", "/transpl"}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramModeOfArgs(c.args), c.mode) << (c.args.empty() ? "" : c.args[0]);
}

TEST(MainWindowBounds, ScreenFractionsRoundToTheNearest) {
    const struct {
        int w, h, left, top, width, height;
    } cases[] = {
        {1280, 800, 128, 80, 1024, 640},
        {1024, 768, 102, 77, 819, 614},
        {640, 480, 32, 24, 576, 432}, // a small screen halves the margins
    };
    for (const auto& c : cases) {
        const TBounds b = InitialBounds(c.w, c.h);
        EXPECT_EQ(b.Left, c.left) << c.w;
        EXPECT_EQ(b.Top, c.top) << c.w;
        EXPECT_EQ(b.Width, c.width) << c.w;
        EXPECT_EQ(b.Height, c.height) << c.w;
    }
    // A half is rounded to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
}

// In these rows, three lines each ended by a break mark the text as hard-wrapped, and two do not.
// Any of \r\n, \r or \n counts as the break. An 80-unit line before the last break makes the text
// not wrapped.
TEST(HardWrap, ShortLinesAreWrappedWhateverTheSeparator) {
    const std::u16string line80(80, u'a');
    const struct {
        std::u16string text;
        bool wrapped;
    } cases[] = {
        {u"one\r\ntwo\r\nthree\r\n", true},
        {u"one\rtwo\rthree\r", true},
        {u"one\ntwo\nthree\nfour", true},
        {u"one\r\ntwo\r\n", false},
        {u"one\r\n" + line80 + u"\r\nthree\r\n", false},
        {u"one\r\ntwo\r\nthree\r\n" + line80 + line80, true}, // the text after the last break is not tested
        {u"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(LooksHardWrapped(c.text), c.wrapped) << c.text.size();
}

// The pairs are 0→3, 1..4→0, 5↔6, 7→5 and 8, 10→0.
TEST(TranslationModeButton, SwitchesWithinAFamily) {
    const int from[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10};
    const int to[] = {3, 0, 0, 0, 0, 6, 5, 5, 0, 0};
    for (std::size_t i = 0; i < std::size(from); ++i)
        EXPECT_EQ(ToggledTranslationMode(from[i]), to[i]) << from[i];
}

// The position starts at 100, and lowering the maximum to 50 drags it down to 50. With a range
// near INT_MAX, half the range still gives 50 % and 500 of 1000 pixels, so the computation must
// not overflow.
TEST(MainStateProgress, BoundsKeepThePositionInsideAndLongTextsDoNotOverflow) {
    TMainState s;
    EXPECT_EQ(s.ProgressPos(), 100);
    s.SetProgressMax(50);
    EXPECT_EQ(s.ProgressPos(), 50);
    s.SetProgressMin(60); // above the maximum: the minimum stops at it
    EXPECT_EQ(s.ProgressMin(), 50);
    TMainState big;
    big.SetProgressMax(INT_MAX - 1);
    big.SetProgressMin(0);
    big.SetProgressPos(INT_MAX / 2);
    EXPECT_EQ(big.ProgressPercent(), 50);
    EXPECT_EQ(big.ProgressPixels(1000), 500);
    TMainState empty; // minimum = maximum: a full bar, 0 % in the caption
    empty.SetProgressMax(0);
    empty.SetProgressMin(0);
    EXPECT_EQ(empty.ProgressPixels(80), 80);
    EXPECT_EQ(empty.ProgressPercent(), 0);
}

// While not busy the shown bar is empty whatever the position. While busy it is in proportion: 5
// in 0..10 over 200 pixels gives 100.
TEST(MainStateProgress, TheBarIsEmptyWhileIdleAndFollowsTheRunWhileBusy) {
    TMainState s; // at rest, the position at its maximum: nothing drawn
    EXPECT_EQ(s.ShownProgressPixels(200), 0);
    s.SetBusy(true);
    s.SetProgressMin(0);
    s.SetProgressMax(10);
    s.SetProgressPos(5);
    EXPECT_EQ(s.ShownProgressPixels(200), 100);
    s.SetProgressPos(10);
    EXPECT_EQ(s.ShownProgressPixels(200), 200);
    s.SetBusy(false); // finished: the bar is emptied again
    EXPECT_EQ(s.ShownProgressPixels(200), 0);
}

TEST(MainStateClock, RemainingIsUnknownUntilProgressIsReported) {
    TMainState s;
    s.SetProgressMax(1000);
    s.SetProgressMin(0);
    s.SetBusy(true);
    // Becoming busy puts the position at the minimum, but the remaining time stays unknown until
    // SetProgressPos is called.
    EXPECT_EQ(s.ProgressPos(), 0);
    s.Tick();
    s.Tick();
    EXPECT_EQ(s.ElapsedText(), "00:02");
    EXPECT_EQ(s.RemainingText(), "");
    s.SetProgressPos(0); // progress reported, nothing done yet
    s.Tick();
    EXPECT_EQ(s.RemainingText(), "");
    s.SetProgressPos(250);
    s.Tick(); // 4 s for a quarter: 12 s remain
    EXPECT_EQ(s.Remaining(), 12);
    // After the estimate, the next tick without new progress lowers the remaining time by one,
    // from 12 to 11.
    s.Tick();
    EXPECT_EQ(s.Remaining(), 11);
    s.SetBusy(false);
    EXPECT_EQ(s.RemainingText(), "");
    // 3725 s is 62 min 5 s; the minutes are not wrapped into hours.
    EXPECT_EQ(ClockText(3725), "62:05");
}

TEST(MainStateClock, RunsOnlyWhileBusyAndNotPaused) {
    TMainState s;
    EXPECT_FALSE(s.ClockRunning());
    s.SetBusy(true);
    EXPECT_TRUE(s.ClockRunning());
    s.SetPaused(true);
    EXPECT_FALSE(s.ClockRunning());
    s.SetPaused(false);
    s.SetBusy(false);
    EXPECT_FALSE(s.ClockRunning());
}

namespace {

// Make builds a view over the two in-memory rich editors, with untranslated words coloured
// 0x0000FF so that the write test can check the mark.
struct ViewFixture : ::testing::Test {
    MemoryEditor source{EditKind::UnicodeRich, 0};
    MemoryEditor target{EditKind::UnicodeRich, 1};
    TSledzOkno sourceMap, targetMap;
    std::unique_ptr<TEditorTranslatorView> Make(int rangeEnd = -1) {
        TMarkFonts fonts;
        fonts.Untranslated.Colour = 0x0000FF;
        return std::make_unique<TEditorTranslatorView>(source, target, kLangRussian, rangeEnd, &sourceMap,
                                                       targetMap, TWindowHooks{}, fonts, false);
    }
};

} // namespace

// Each read paragraph ends at its editor's break. Advance steps over whichever of \r\n, \r or \n
// is there and writes one '\r' into the target for each. The narrow Text and the wide Wide must
// keep the same length.
TEST_F(ViewFixture, ReadsParagraphsAndStepsOverTheSeparatorThatIsThere) {
    source.SetTextWide(u"да\r\nнет\rок\nя");
    auto view = Make();
    TAkapitZrodla p;
    int pos = 0;
    std::vector<std::u16string> read;
    std::vector<int> ends;
    while (!view->AtRangeEnd(pos)) {
        view->ReadParagraph(pos, p);
        read.push_back(p.Wide);
        EXPECT_EQ(p.Text.size(), p.Wide.size());
        ends.push_back(p.End);
        pos = view->Advance(p.End, !p.Wide.empty());
    }
    EXPECT_EQ(read, (std::vector<std::u16string>{u"да", u"нет", u"ок", u"я"}));
    // Each paragraph but the last ends at a line break of the editor's text.
    const std::u16string text = source.Text();
    ASSERT_EQ(ends.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(text[ends[i]] == u'\r' || text[ends[i]] == u'\n') << i;
    EXPECT_EQ(ends[3], static_cast<int>(text.size()));
    // Three line breaks became three empty lines of the target.
    EXPECT_EQ(target.Text(), u"\r\r\r");
    // A range starting inside a line (at the caret) steps over nothing.
    EXPECT_EQ(view->Advance(1, false), 1);
    EXPECT_EQ(target.Text(), u"\r\r\r");
}

TEST_F(ViewFixture, WritesWordsAtTheEndAndRecordsSegmentsInBothMaps) {
    source.SetTextWide(u"да нет");
    target.SetTextWide(u"stare");
    target.SetReadOnly(true);
    auto view = Make();
    // Begin and BeginUtterance at End both point to the end of "stare" (5). The word written with
    // Before " " ends the utterance at 5 + 4 = 9.
    EXPECT_EQ(view->Begin(), 5);
    const int start = view->BeginUtterance(TMiejsceWyjscia::End, 0);
    EXPECT_EQ(start, 5);
    TWyjscieSlowa w;
    w.Before = " ";
    w.Text = "tak";
    w.Language = w.TextLanguage = kLangPolish;
    w.Mark = TZnakowanieSlowa::Untranslated;
    view->WriteWord(w);
    TRekordSledzenia r;
    r.Start = 1;
    r.End = 4;
    const int end = view->EndUtterance(0, 2, start, {r}, {r}, false);
    EXPECT_EQ(end, 9);
    EXPECT_EQ(target.Text(), u"stare tak");
    EXPECT_TRUE(target.ReadOnly()); // writable only while writing
    EXPECT_EQ(targetMap.SegmentCount(), 1);
    EXPECT_EQ(sourceMap.SegmentCount(), 1);
    // Selects "tak" (6..8) to read the colour it was written with.
    target.SetSelection(6, 3);
    EXPECT_EQ(target.SelectionAttributes().Colour, 0x0000FFu);
}

// The first End puts the source "да" and a '\r' before "tak". The target map then spans 3 + 3 = 6
// units. The second call adds "\rда" after them.
TEST_F(ViewFixture, CopiesTheTranslatedSourceBeforeTheTranslation) {
    source.SetTextWide(u"да");
    target.SetTextWide(u"tak");
    auto view = Make();
    view->End(1, 0, 2, 0, 3);
    EXPECT_EQ(target.Text(), u"да\rtak");
    EXPECT_EQ(targetMap.TotalLength(), 6);
    view->End(2, 0, 2, 0, 6);
    EXPECT_EQ(target.Text(), u"да\rtak\rда");
}
