// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window's side of the worker over memory editors, with the
// worker running and a test thread serving its calls: what the user edits
// in the two documents during the pause between paragraphs.
#include "app/untEdytorView.h"
#include "engine/untTransThreadTlumacz.h"
#include "foundation/Languages.h"
#include "foundation/untPytanie.h"
#include "platform/MemoryEditor.h"
#include "platform/Question.h"
#include "tests/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace pramik2 {
namespace {

using namespace std::chrono_literals;

// Without dictionaries every word is unknown and written transliterated, so
// the target repeats the source paragraph by paragraph in Latin letters.
std::unique_ptr<TKontekstTlumaczenia> EmptyContext() {
    TUstawieniaSilnika settings;
    settings.TrybPracy = 0;
    return std::make_unique<TKontekstTlumaczenia>(kLangRussian, kLangPolish, settings, TLinieKierunku{});
}

class EditorViewPause : public ::testing::Test {
  protected:
    void SetUp() override {
        test::StartEngine(1);
        InstallQuestionService(std::make_unique<ScriptedQuestionService>());
        InitPytanie();
    }
    void TearDown() override {
        InstallQuestionService(nullptr);
        FreeDictionaries();
    }

    struct Outcome {
        std::u16string Target;
        int Pauses = 0;
        int ProgressMax = -1;
        bool Finished = false;
    };

    // Translates the source sentence by sentence; at the first pause the
    // user's edit runs on the two editors, then "continue".
    Outcome Run(const std::u16string& source, const std::function<void(MemoryEditor&, MemoryEditor&)>& edit) {
        MemoryEditor top(EditKind::UnicodeRich, 0), bottom(EditKind::UnicodeRich, 1);
        top.SetTextWide(source);
        top.SetReadOnly(true);
        bottom.SetReadOnly(true);
        TSledzOkno topMap, bottomMap;
        Outcome out;
        TTranslatorThread* worker = nullptr;
        TWindowHooks hooks;
        hooks.BeginPause = [&] {
            if (out.Pauses++ == 0 && edit) edit(top, bottom);
            worker->SetContinueFlag();
        };
        hooks.EndPause = [&](int rangeEnd) { out.ProgressMax = rangeEnd; };
        QueuedMainThreadCalls calls;
        TEditorTranslatorView view(top, bottom, kLangRussian, -1, &topMap, bottomMap, std::move(hooks), {},
                                   true);
        TTranslatorThread thread(calls, view, EmptyContext());
        worker = &thread;
        thread.PauseAfterParagraph = true;
        thread.Start();
        while (!thread.Finished()) calls.WaitAndRun(5ms);
        thread.WaitFor();
        out.Finished = thread.RangeFinished();
        out.Target = bottom.TextRange(0, bottom.TextLength());
        EXPECT_TRUE(top.ReadOnly());
        return out;
    }
};

void Insert(MemoryEditor& e, int at, const std::u16string& text) {
    e.SetSelection(at, 0);
    e.ReplaceSelectionWide(text);
}

void Remove(MemoryEditor& e, int at, int count) {
    e.SetSelection(at, count);
    e.ReplaceSelectionWide(u"");
}

TEST_F(EditorViewPause, WithoutEditsEveryParagraphIsTranslatedOnce) {
    const Outcome out = Run(u"раз\rдва\rтри", nullptr);
    EXPECT_TRUE(out.Finished);
    EXPECT_EQ(out.Pauses, 2);
    EXPECT_EQ(out.Target, u"raz\rdwa\rtri");
}

// The worker goes on at the paragraph that followed the pause, wherever the
// user's edits have moved it.
TEST_F(EditorViewPause, TheNextParagraphIsFoundAfterEditsOfTheSource) {
    struct Case {
        const char* name;
        std::function<void(MemoryEditor&, MemoryEditor&)> edit;
        std::u16string target;
        int rangeEnd;
    };
    const Case cases[] = {
        {"a line typed before the translated paragraph",
         [](MemoryEditor& top, MemoryEditor&) { Insert(top, 0, u"ноль\r"); }, u"raz\rdwa\rtri", 16},
        {"the translated paragraph deleted", [](MemoryEditor& top, MemoryEditor&) { Remove(top, 0, 4); },
         u"raz\rdwa\rtri", 7},
        {"the translated paragraph rewritten longer",
         [](MemoryEditor& top, MemoryEditor&) {
             top.SetSelection(0, 3);
             top.ReplaceSelectionWide(u"раз и ещё раз");
         },
         u"raz\rdwa\rtri", 21},
        {"words typed at the start of the next paragraph join it",
         [](MemoryEditor& top, MemoryEditor&) { Insert(top, 4, u"и "); }, u"raz\ri dwa\rtri", 13},
        {"words typed at the end of the text join the range",
         [](MemoryEditor& top, MemoryEditor&) { Insert(top, 11, u" ещё"); }, u"raz\rdwa\rtri jeszczo", 15},
        {"the target edited", [](MemoryEditor&, MemoryEditor& bottom) { Insert(bottom, 0, u"X "); },
         u"X raz\rdwa\rtri", 11},
    };
    for (const Case& c : cases) {
        const Outcome out = Run(u"раз\rдва\rтри", c.edit);
        EXPECT_TRUE(out.Finished) << c.name;
        EXPECT_EQ(out.Pauses, 2) << c.name;
        EXPECT_EQ(out.Target, c.target) << c.name;
        EXPECT_EQ(out.ProgressMax, c.rangeEnd) << c.name;
    }
}

// Written with the window's batching (the words of a while go into the
// target together), a translation comes out as written word by word: the
// same text, the same formatting, the same tracking segments, though the
// target changes only when the loop turns (and once at the end), and in its
// place even when the user clicked elsewhere in the target meanwhile.
TEST_F(EditorViewPause, BatchedWritesGiveTheTargetOfWordByWordWrites) {
    struct Result {
        RichText Target;
        std::vector<std::pair<int, int>> Segments;
        int CallsThatWrote = 0; // served calls after which the target had changed
    };
    const auto run = [](bool batched, bool click) {
        MemoryEditor top(EditKind::UnicodeRich, 0), bottom(EditKind::UnicodeRich, 1);
        RichText source;
        source.Text = u"Раз два, три.\rЧетыре пять. Шесть!\r\rСемь.";
        EditTextAttributes plain, bold;
        plain.Face = bold.Face = "Arial";
        bold.Style = EditTextAttributes::Bold;
        source.Runs = {{0, bold}, {3, plain}, {14, bold}, {20, plain}};
        top.SetContent(source);
        bottom.SetTextWide(u"Było.\r");
        bottom.SetSelection(bottom.TextLength(), 0);
        top.SetReadOnly(true);
        bottom.SetReadOnly(true);
        Result out;
        std::vector<std::function<void()>> turns;
        TWindowHooks hooks;
        if (batched) hooks.NextTurn = [&](std::function<void()> write) { turns.push_back(std::move(write)); };
        TMarkFonts fonts;
        fonts.Untranslated.Style = EditTextAttributes::Italic;
        fonts.Untranslated.Colour = 0xFF;
        TSledzOkno topMap, bottomMap;
        QueuedMainThreadCalls calls;
        TEditorTranslatorView view(top, bottom, kLangRussian, -1, &topMap, bottomMap, std::move(hooks),
                                   std::move(fonts), false);
        TTranslatorThread thread(calls, view, EmptyContext());
        thread.Start();
        int served = 0;
        while (!thread.Finished()) {
            const std::u16string before = bottom.Text();
            // One call a round: served in a batch, two word-by-word writes
            // would count as one, as often as the scheduler lets the worker
            // queue its next call before the round ends.
            for (int wait = 0; wait < 5 && !calls.HasPending(); ++wait) std::this_thread::sleep_for(1ms);
            calls.RunPending(std::chrono::steady_clock::time_point::min());
            if (bottom.Text() != before) ++out.CallsThatWrote;
            // Now and then the loop turns: what waits goes in.
            if (++served % 3 == 0) {
                if (click) bottom.SetSelection(0, 0);
                for (auto& t : std::exchange(turns, {})) t();
            }
        }
        thread.WaitFor();
        for (auto& t : std::exchange(turns, {})) t();
        out.Target = bottom.Content();
        for (int i = 0; i < bottomMap.SegmentCount(); ++i)
            out.Segments.emplace_back(bottomMap.SegmentByIndex(i).Start, bottomMap.SegmentByIndex(i).End);
        return out;
    };
    const Result one = run(false, false);
    ASSERT_EQ(one.Target.Text.substr(0, 6), u"Było.\r");
    ASSERT_GT(one.Target.Runs.size(), 2u);
    for (bool click : {false, true}) {
        SCOPED_TRACE(click ? "the user clicked in the target" : "left alone");
        const Result batch = run(true, click);
        EXPECT_EQ(batch.Target.Text, one.Target.Text);
        ASSERT_EQ(batch.Target.Runs.size(), one.Target.Runs.size());
        for (std::size_t i = 0; i < one.Target.Runs.size(); ++i) {
            EXPECT_EQ(batch.Target.Runs[i].Start, one.Target.Runs[i].Start) << i;
            EXPECT_TRUE(batch.Target.Runs[i].Attributes == one.Target.Runs[i].Attributes) << i;
        }
        EXPECT_EQ(batch.Segments, one.Segments);
        EXPECT_LE(batch.CallsThatWrote, 1);
        EXPECT_GT(one.CallsThatWrote, 10);
    }
}

} // namespace
} // namespace pramik2
