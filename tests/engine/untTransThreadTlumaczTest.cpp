// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop worker's run over an in-memory view, without dictionaries (every
// word unknown): paragraphs and empty lines, the pause, a stop in a wait,
// retranslation, a mode change between utterances, errors.
#include "engine/untTransThreadTlumacz.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransThreadTekst.h"
#include "engine/untTransWypowiedzenia.h"
#include "engine/untTransWypowiedzenie.h"
#include "foundation/Languages.h"
#include "foundation/untPytanie.h"
#include "foundation/untTransTeksty.h"
#include "platform/Question.h"
#include "tests/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <new>
#include <stdexcept>
#include <thread>

namespace pramik2 {
namespace {

using namespace std::chrono_literals;

std::unique_ptr<TKontekstTlumaczenia> EmptyContext(int mode = 0) {
    TUstawieniaSilnika settings;
    settings.TrybPracy = static_cast<std::uint8_t>(mode);
    return std::make_unique<TKontekstTlumaczenia>(kLangRussian, kLangPolish, settings, TLinieKierunku{});
}

// The text view that also records what the worker asked of it.
class RecordingView : public TTekstTranslatorView {
  public:
    using TTekstTranslatorView::TTekstTranslatorView;
    bool Interactive() const override { return interactive; }
    void SaveTargetAutosave() override { ++targetSaves; }
    void End(int, int, int, int, int) override { ++ends; }
    void BeginPause() override {
        ++pauses;
        if (onPause) onPause();
    }
    int BeginUtterance(TMiejsceWyjscia where, int after) override {
        places.push_back(where);
        return TTekstTranslatorView::BeginUtterance(where, after);
    }
    int EndUtterance(int s, int e, int t, std::vector<TRekordSledzenia> sr, std::vector<TRekordSledzenia> tr,
                     bool replace) override {
        replaced.push_back(replace);
        return TTekstTranslatorView::EndUtterance(s, e, t, std::move(sr), std::move(tr), replace);
    }
    void FollowMode(int mode) override {
        modes.push_back(mode);
        if (onFollow) onFollow();
    }
    void ReadParagraph(int position, TAkapitZrodla& paragraph) override {
        if (failure) failure();
        TTekstTranslatorView::ReadParagraph(position, paragraph);
    }
    void UtteranceWritten(TCustomWypowiedzenie& u) override {
        ++written;
        if (u.Owner) mostHeld = std::max(mostHeld, u.Owner->Count());
    }
    int Ask(const std::u16string& text, int buttons) override {
        return answer ? answer(text, buttons) : TTekstTranslatorView::Ask(text, buttons);
    }

    bool interactive = false;
    int targetSaves = 0, ends = 0, pauses = 0;
    int written = 0, mostHeld = 0; // utterances written; the most the worker's list held then
    std::vector<TMiejsceWyjscia> places;
    std::vector<bool> replaced;
    std::vector<int> modes;
    std::function<void()> onPause, onFollow, failure;
    std::function<int(const std::u16string& text, int buttons)> answer;
};

class TranslatorThread : public ::testing::Test {
  protected:
    void SetUp() override {
        test::StartEngine(1);
        auto questions = std::make_unique<ScriptedQuestionService>();
        script = questions.get();
        InstallQuestionService(std::move(questions));
        InitPytanie();
    }
    void TearDown() override {
        InstallQuestionService(nullptr);
        FreeDictionaries();
    }
    ScriptedQuestionService* script = nullptr;
};

std::size_t Lines(const std::u16string& s) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), u'\n'));
}

TEST_F(TranslatorThread, EveryLineBreakOfTheRangeReachesTheTarget) {
    struct Case {
        std::u16string source;
        std::size_t lines;
        bool startsEmpty;
    };
    const Case cases[] = {
        {u"книга\n\nдом\n", 3, false}, {u"\nкнига", 1, true}, // a range starting on an empty line
        {u"книга", 0, false},          {u"\n\n\n", 3, true},  {u"", 0, false},
    };
    for (const Case& c : cases) {
        InlineMainThreadCalls calls;
        RecordingView view(c.source, kLangRussian);
        TTranslatorThread worker(calls, view, EmptyContext());
        worker.Start();
        worker.WaitFor();
        EXPECT_EQ(worker.ErrorCode(), 0);
        EXPECT_TRUE(worker.RangeFinished());
        EXPECT_EQ(Lines(view.Target()), c.lines);
        EXPECT_EQ(!view.Target().empty() && view.Target()[0] == u'\n', c.startsEmpty);
        EXPECT_EQ(view.ends, 1);
    }
}

TEST_F(TranslatorThread, UnknownWordsAreMarkedWhereTheyStand) {
    InlineMainThreadCalls calls;
    RecordingView view(u"абырвалг\n\nзюзюка", kLangRussian);
    TTranslatorThread worker(calls, view, EmptyContext());
    worker.Start();
    worker.WaitFor();
    const std::vector<std::pair<int, int>> expected = {{0, 8}, {10, 16}};
    EXPECT_EQ(view.Unknown(), expected);
}

// The pause follows every paragraph but the last; the worker sleeps until
// "continue" (served here by a test main thread).
TEST_F(TranslatorThread, PausesAfterEachParagraphButTheLast) {
    QueuedMainThreadCalls calls;
    RecordingView view(u"раз\nдва\nтри", kLangRussian);
    view.interactive = true;
    TTranslatorThread worker(calls, view, EmptyContext());
    worker.PauseAfterParagraph = true;
    view.onPause = [&] { worker.SetContinueFlag(); };
    worker.Start();
    while (!worker.Finished()) calls.WaitAndRun(5ms);
    worker.WaitFor();
    EXPECT_EQ(view.pauses, 2);
    EXPECT_TRUE(worker.RangeFinished());
    EXPECT_EQ(Lines(view.Target()), 2u);
}

// A paragraph is cut and translated one utterance at a time, each freed
// before the next is cut, so a paragraph of any length holds the working
// memory of one utterance; nothing of it is lost on the way.
TEST_F(TranslatorThread, ALongParagraphHoldsOneUtteranceAtATime) {
    std::u16string paragraph;
    for (int k = 0; k < 200; ++k) paragraph += u"Книга в столе. ";
    // Without sentence ends the text is cut by length.
    for (int k = 0; k < 400; ++k) paragraph += u"стол, ";
    InlineMainThreadCalls calls;
    RecordingView view(paragraph, kLangRussian);
    TTranslatorThread worker(calls, view, EmptyContext());
    worker.Start();
    worker.WaitFor();
    EXPECT_TRUE(worker.RangeFinished());
    EXPECT_GT(view.written, 201);
    EXPECT_EQ(view.mostHeld, 1);
    const std::u16string& target = view.Target();
    EXPECT_EQ(std::count(target.begin(), target.end(), u'.'), 200);
    EXPECT_EQ(std::count(target.begin(), target.end(), u','), 400);
}

// The work of a translation grows as its text does: twice the text gives at
// most a little more than twice the utterances, the text the splitter
// copies, the words looked up and the word pairs the passes may compare, for
// a long sentence of commas, a long paragraph of sentences and brackets
// nested deep. Counted, not timed, so a cost that grows faster than the text
// fails here on any machine.
TEST_F(TranslatorThread, TheWorkGrowsAsTheTextDoes) {
    const struct {
        const char* name;
        std::u16string piece, tail;
    } shapes[] = {{"commas", u"книга, ", u"стол."},
                  {"sentences", u"Старый учитель читает интересную книгу. ", u""},
                  {"brackets", u"книга (", u""}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        auto work = [&](int n) {
            std::u16string text;
            for (int k = 0; k < n; ++k) text += shape.piece;
            text += shape.tail;
            if (shape.piece == u"книга (") text += std::u16string(static_cast<std::size_t>(n), u')');
            InlineMainThreadCalls calls;
            RecordingView view(text, kLangRussian);
            TTranslatorThread worker(calls, view, EmptyContext());
            worker.Start();
            worker.WaitFor();
            EXPECT_TRUE(worker.RangeFinished());
            return worker.Context().Work();
        };
        const TLicznikPracy small = work(300), large = work(600);
        // At most 2.25 times as much, where a square would be 4 times.
        const auto linear = [](std::uint64_t a, std::uint64_t b) { return 4 * b <= 9 * a + 64; };
        EXPECT_GT(small.Utterances, 0u);
        EXPECT_GT(small.LookUps, 0u);
        EXPECT_TRUE(linear(small.Utterances, large.Utterances))
            << small.Utterances << " " << large.Utterances;
        EXPECT_TRUE(linear(small.SplitterBytes, large.SplitterBytes))
            << small.SplitterBytes << " " << large.SplitterBytes;
        EXPECT_TRUE(linear(small.LookUps, large.LookUps)) << small.LookUps << " " << large.LookUps;
        EXPECT_TRUE(linear(small.WordPairs, large.WordPairs)) << small.WordPairs << " " << large.WordPairs;
    }
}

// A stop while the worker waits ends the wait at once; nothing more is
// written, the target is still saved and the run still ends.
TEST_F(TranslatorThread, AStopInAWaitEndsTheRunCleanly) {
    QueuedMainThreadCalls calls;
    RecordingView view(u"раз\nдва\nтри", kLangRussian);
    view.interactive = true;
    TTranslatorThread worker(calls, view, EmptyContext());
    worker.PauseAfterParagraph = true;
    worker.Start();
    while (view.pauses == 0) calls.WaitAndRun(5ms);
    while (!worker.Waiting() && !worker.Finished()) calls.WaitAndRun(1ms);
    const std::u16string before = view.Target();
    const int savesBefore = view.targetSaves;
    worker.Terminate();
    while (!worker.Finished()) calls.WaitAndRun(5ms);
    worker.WaitFor();
    EXPECT_FALSE(worker.RangeFinished());
    EXPECT_EQ(worker.ErrorCode(), 0);
    EXPECT_EQ(view.Target(), before);
    EXPECT_EQ(view.targetSaves, savesBefore + 1);
    EXPECT_EQ(view.ends, 1);
}

// A main thread that has gone away (it cancelled its calls) does not keep the
// worker: it stops.
TEST_F(TranslatorThread, CancelledCallsStopTheWorker) {
    QueuedMainThreadCalls calls;
    RecordingView view(u"раз\nдва", kLangRussian);
    TTranslatorThread worker(calls, view, EmptyContext());
    worker.Start();
    calls.Cancel();
    worker.WaitFor();
    EXPECT_FALSE(worker.RangeFinished());
    EXPECT_EQ(worker.ErrorCode(), 0);
}

// A retranslation replaces the selection with the first utterance and puts
// every later one after it, instead of over it again.
TEST_F(TranslatorThread, RetranslationReplacesOnceThenAppends) {
    InlineMainThreadCalls calls;
    RecordingView view(u"Раз. Два. Три.", kLangRussian);
    TTranslatorThread worker(calls, view, EmptyContext());
    worker.Retranslate = true;
    worker.Start();
    worker.WaitFor();
    ASSERT_GE(view.places.size(), 2u);
    EXPECT_EQ(view.places[0], TMiejsceWyjscia::Selection);
    for (std::size_t i = 1; i < view.places.size(); ++i) EXPECT_EQ(view.places[i], TMiejsceWyjscia::After);
    EXPECT_TRUE(view.replaced[0]);
    for (std::size_t i = 1; i < view.replaced.size(); ++i) EXPECT_FALSE(view.replaced[i]);
}

// A mode chosen during an utterance is taken for the next utterance only.
TEST_F(TranslatorThread, AModeChangeWaitsForTheNextUtterance) {
    InlineMainThreadCalls calls;
    RecordingView view(u"Раз. Два.", kLangRussian);
    TTranslatorThread worker(calls, view, EmptyContext(0));
    int modeAfterRequest = -1;
    view.onFollow = [&] {
        if (view.modes.size() != 1) return;
        worker.RequestMode(5);
        modeAfterRequest = worker.Context().Settings.TrybPracy;
    };
    worker.Start();
    worker.WaitFor();
    ASSERT_EQ(view.modes.size(), 2u);
    EXPECT_EQ(view.modes[0], 0);
    EXPECT_EQ(modeAfterRequest, 0);
    EXPECT_EQ(view.modes[1], 5);
}

TEST_F(TranslatorThread, AnErrorIsShownWithItsMessage) {
    struct Case {
        std::function<void()> failure;
        int code;
        int text;
    };
    const Case cases[] = {
        {[] { throw std::bad_alloc(); }, 1, 128},
        {[] { throw std::runtime_error("editor gone"); }, 2, 129},
    };
    for (const Case& c : cases) {
        script->Shown.clear();
        InlineMainThreadCalls calls;
        RecordingView view(u"раз", kLangRussian);
        view.failure = c.failure;
        TTranslatorThread worker(calls, view, EmptyContext());
        worker.Start();
        worker.WaitFor();
        EXPECT_EQ(worker.ErrorCode(), c.code);
        ASSERT_EQ(script->Shown.size(), 1u);
        EXPECT_EQ(script->Shown[0].Text, InterfaceText(0, c.text, true));
    }
}

// The worker's messages go to its view: a view that answers them itself
// leaves the process's question dialog alone.
TEST_F(TranslatorThread, AViewAnswersTheWorkersMessagesItself) {
    InlineMainThreadCalls calls;
    RecordingView view(u"раз", kLangRussian);
    view.failure = [] { throw std::runtime_error("editor gone"); };
    std::vector<std::pair<std::u16string, int>> asked;
    view.answer = [&asked](const std::u16string& text, int buttons) {
        asked.emplace_back(text, buttons);
        return mrNone;
    };
    TTranslatorThread worker(calls, view, EmptyContext());
    worker.Start();
    worker.WaitFor();
    EXPECT_EQ(worker.ErrorCode(), 2);
    EXPECT_EQ(asked, (std::vector<std::pair<std::u16string, int>>{{InterfaceText(0, 129, true), 0}}));
    EXPECT_TRUE(script->Shown.empty());
}

// A position of the text follows the user's edits: moved by what changed in
// front of it, put at the start of a change that removed its character, and
// before or behind text inserted right at it as the caller says.
TEST(PositionAfterChanges, FollowsTheEditsInOrder) {
    struct Case {
        const char* name;
        int position;
        std::vector<TZmianaTekstu> changes;
        bool followsInsertion;
        int expected;
    };
    const Case cases[] = {
        {"no change", 7, {}, false, 7},
        {"insertion in front", 7, {{2, 0, 3}}, false, 10},
        {"deletion in front", 7, {{2, 4, 0}}, false, 3},
        {"change behind", 7, {{8, 2, 5}}, false, 7},
        {"its character removed", 7, {{5, 4, 1}}, false, 5},
        {"insertion at it, staying before", 7, {{7, 0, 2}}, false, 7},
        {"insertion at it, moving behind", 7, {{7, 0, 2}}, true, 9},
        {"deletion starting at it", 7, {{7, 3, 0}}, true, 7},
        {"deletion ending at it", 7, {{4, 3, 0}}, false, 4},
        {"two edits, each in the text of its time", 7, {{0, 0, 5}, {0, 2, 0}}, false, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PositionAfterChanges(c.position, c.changes, c.followsInsertion), c.expected) << c.name;
}

TEST(OutputToWideTest, QuotationMarksStayMarksAndTheSoftSignALetter) {
    // The texts around a word: an opening and a closing mark.
    EXPECT_EQ(OutputToWide(" '", kLangPolish), u" '");
    EXPECT_EQ(OutputToWide("' ", kLangPolish), u"' ");
    EXPECT_EQ(OutputToWide("`", kLangPolish), u"`");
    EXPECT_EQ(OutputToWide("'", kLangRussian), u"'");
    // After a letter the apostrophe is the transliteration's soft sign.
    EXPECT_EQ(OutputToWide("est' '", kLangRussian), u"\u0435\u0441\u0442\u044C '");
}

} // namespace
} // namespace pramik2
