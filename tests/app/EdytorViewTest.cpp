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

} // namespace
} // namespace pramik2
