// The worker's interactive steps over the fixture dictionary, with a test
// thread playing the main thread: the word dialog, the meanings grid and the
// sentence variants, answered as a user would, and a stop in the middle.
// "Ojciec czyta." has two words with a choice in the manual modes (ojciec:
// отец, папа; czytać: читать, прочитать, прочесть).
#include "engine/untTransKontekst.h"
#include "engine/untTransThreadTekst.h"
#include "engine/untTransThreadTlumacz.h"
#include "engine/untTransWypSlowo.h"
#include "foundation/Languages.h"
#include "tests/golden/GoldenDictionary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace pramik2 {
namespace {

using namespace std::chrono_literals;

// Answers each dialog through a hook run on the main thread.
class AnsweringView : public TTekstTranslatorView {
  public:
    using TTekstTranslatorView::TTekstTranslatorView;
    bool Interactive() const override { return true; }
    void SaveTargetAutosave() override { ++targetSaves; }
    void ShowWordDialog(TStanOknaSlowa, TCustomWypowiedzenie&, TCustomWypSlowo* word) override {
        ++dialogs;
        if (onWord) onWord(word);
    }
    void ShowMeaningsGrid(TCustomWypowiedzenie&) override {
        ++grids;
        if (onGrid) onGrid();
    }
    void ShowVariants(const std::vector<std::u16string>& texts) override {
        variants = texts;
        if (onVariants) onVariants();
    }

    int dialogs = 0, grids = 0, targetSaves = 0;
    std::vector<std::u16string> variants;
    std::function<void(TCustomWypSlowo*)> onWord;
    std::function<void()> onGrid, onVariants;
};

class Interactive : public test::GoldenDictionary {
  protected:
    // Runs "Ojciec czyta." in mode, serving the worker's calls here.
    void Translate(int mode, const std::function<void(TTranslatorThread&, AnsweringView&)>& prepare,
                   int source = kLangPolish) {
        auto context = Engine().Context(source, source == kLangPolish ? kLangRussian : kLangPolish);
        context->Settings.TrybPracy = static_cast<std::uint8_t>(mode);
        worker = std::make_unique<TTranslatorThread>(calls, *view, std::move(context));
        prepare(*worker, *view);
        worker->Start();
        while (!worker->Finished()) calls.WaitAndRun(5ms);
        worker->WaitFor();
        EXPECT_EQ(worker->ErrorCode(), 0);
    }

    QueuedMainThreadCalls calls;
    std::unique_ptr<AnsweringView> view = std::make_unique<AnsweringView>(u"Ojciec czyta.", kLangPolish);
    std::thread user;
    std::unique_ptr<TTranslatorThread> worker;
};

TEST_F(Interactive, WordByWordTakesTheChosenTranslationOrTheSourceText) {
    int asked = 0;
    Translate(3, [&](TTranslatorThread& w, AnsweringView& v) {
        v.onWord = [&](TCustomWypSlowo* word) {
            ASSERT_NE(word, nullptr);
            if (asked++ == 0)
                w.SetChosenTranslation(1); // ojciec: папа
            else
                w.SetEndFlag(); // czyta: "Ignore"
        };
    });
    EXPECT_EQ(view->dialogs, 2);
    EXPECT_EQ(view->Target(), u"Папа czyta.");
    EXPECT_TRUE(worker->RangeFinished());
}

// A stop while the word dialog waits: the utterance is not written, the
// target is still saved.
TEST_F(Interactive, AStopInTheWordDialogWritesNothing) {
    Translate(3, [&](TTranslatorThread& w, AnsweringView& v) {
        v.onWord = [&](TCustomWypSlowo*) { w.Terminate(); };
    });
    EXPECT_EQ(view->dialogs, 1);
    EXPECT_EQ(view->Target(), u"");
    EXPECT_EQ(view->targetSaves, 1);
    EXPECT_FALSE(worker->RangeFinished());
}

// In the meanings grid the user changes a word while the worker waits; the
// change is written. "End" stops the run.
TEST_F(Interactive, TheMeaningsGridAppliesTheUsersChoice) {
    Translate(1, [&](TTranslatorThread& w, AnsweringView& v) {
        v.onGrid = [&] {
            // The grid is shown before the worker sleeps; the user acts once it does.
            user = std::thread([&] {
                while (!w.Waiting()) std::this_thread::sleep_for(1ms);
                w.ChooseWordTranslation(0, 1);
                w.SetContinueFlag();
            });
        };
    });
    user.join();
    EXPECT_EQ(view->grids, 1);
    EXPECT_EQ(view->Target(), u"Папа читает.");
}

TEST_F(Interactive, EndInTheMeaningsGridStopsTheRun) {
    Translate(1, [&](TTranslatorThread& w, AnsweringView& v) { v.onGrid = [&] { w.SetEndFlag(); }; });
    EXPECT_EQ(view->Target(), u"");
    EXPECT_FALSE(worker->RangeFinished());
}

TEST_F(Interactive, TheChosenSentenceVariantIsWritten) {
    Translate(8,
              [&](TTranslatorThread& w, AnsweringView& v) { v.onVariants = [&] { w.SetChosenVariant(3); }; });
    ASSERT_EQ(view->variants.size(), 6u);
    EXPECT_NE(view->Target().find(view->variants[3]), std::u16string::npos)
        << "variant " << std::string(view->variants[3].begin(), view->variants[3].end());
}

// Flat word 2 is стол, after the word whose bracketed insertion holds flat
// word 1: moving it before flat word 0 moves стол, not the nested дом.
TEST_F(Interactive, MoveWordCountsNestedWordsInFlatOrder) {
    view = std::make_unique<AnsweringView>(u"книга (дом) стол", kLangRussian);
    Translate(
        2,
        [&](TTranslatorThread& w, AnsweringView& shown) {
            shown.onWord = [&](TCustomWypSlowo*) {
                user = std::thread([&] {
                    while (!w.Waiting()) std::this_thread::sleep_for(1ms);
                    EXPECT_EQ(w.FlatWordCount(), 3);
                    w.MoveWord(2, 0);
                    w.SetContinueFlag();
                });
            };
        },
        kLangRussian);
    user.join();
    const std::u16string& target = view->Target();
    EXPECT_LT(target.find(u"stół"), target.find(u"książka")) << std::string(target.begin(), target.end());
    EXPECT_NE(target.find(u"(dom)"), std::u16string::npos);
}

// Without anybody to ask, the manual modes take the first translation.
TEST_F(Interactive, NobodyToAskTakesTheFirstTranslation) {
    for (int mode : {3, 8}) {
        TTekstTranslatorView quiet(u"Ojciec czyta.", kLangPolish);
        InlineMainThreadCalls inline_;
        auto context = Engine().Context(kLangPolish, kLangRussian);
        context->Settings.TrybPracy = static_cast<std::uint8_t>(mode);
        TTranslatorThread w(inline_, quiet, std::move(context));
        w.Start();
        w.WaitFor();
        EXPECT_EQ(quiet.Target(), u"Отец читает.") << mode;
    }
}

} // namespace
} // namespace pramik2
