// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace pramik2 {
namespace {

using namespace std::chrono_literals;

// A worker that waits once for the flags the test names and records how the
// wait ended.
class WaitingWorker : public TCustomTransThread {
  public:
    using TCustomTransThread::TCustomTransThread;
    ~WaitingWorker() override {
        Terminate();
        WaitFor();
    }

    std::function<bool(const TFlags&)> Ready = [](const TFlags& f) { return f.Continue; };
    std::atomic<int> Outcome{-1}; // 0 stopped, 1 ready
    int Edits = 0;                // changed by word operations only
    bool SyncResult = true;

    bool Edit() {
        return RunWordOperation([&] { ++Edits; });
    }
    // Set: the worker shows its choice through this call and waits after it.
    std::function<void()> Show;

  protected:
    void Execute() override {
        if (!Show) SyncResult = Sync([] {});
        if (!SyncResult) {
            Outcome.store(0);
            return;
        }
        ResetFlags({.Continue = true, .End = true, .Translation = true, .Variant = true});
        Outcome.store((Show ? ShowAndWaitForFlags(Show, Ready) : WaitForFlags(Ready)) ? 1 : 0);
    }
};

void UntilWaiting(const TCustomTransThread& worker) {
    while (!worker.Waiting()) std::this_thread::sleep_for(1ms);
}

TEST(TransThread, AFlagEndsTheWait) {
    InlineMainThreadCalls calls;
    struct Case {
        const char* name;
        std::function<bool(const TCustomTransThread::TFlags&)> ready;
        std::function<void(TCustomTransThread&)> answer;
    };
    using F = TCustomTransThread::TFlags;
    const Case cases[] = {
        {"continue", [](const F& f) { return f.Continue; },
         [](TCustomTransThread& w) { w.SetContinueFlag(); }},
        {"end", [](const F& f) { return f.End || f.ChosenTranslation >= 0; },
         [](TCustomTransThread& w) { w.SetEndFlag(); }},
        {"translation", [](const F& f) { return f.End || f.ChosenTranslation >= 0; },
         [](TCustomTransThread& w) { w.SetChosenTranslation(2); }},
        {"variant", [](const F& f) { return f.ChosenVariant >= 0; },
         [](TCustomTransThread& w) { w.SetChosenVariant(0); }},
    };
    for (const Case& c : cases) {
        WaitingWorker worker(calls);
        worker.Ready = c.ready;
        worker.Start();
        UntilWaiting(worker);
        c.answer(worker);
        worker.WaitFor();
        EXPECT_EQ(worker.Outcome.load(), 1) << c.name;
        EXPECT_FALSE(worker.Waiting()) << c.name;
    }
}

// A flag that does not answer the wait leaves the worker asleep; only a stop
// (or its own flag) wakes it, and the wait reports the stop.
TEST(TransThread, AStopWakesTheWait) {
    InlineMainThreadCalls calls;
    WaitingWorker worker(calls);
    worker.Start();
    UntilWaiting(worker);
    worker.SetEndFlag();
    worker.SetChosenVariant(3);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(worker.Outcome.load(), -1);
    worker.Terminate();
    worker.WaitFor();
    EXPECT_EQ(worker.Outcome.load(), 0);
}

// The owner that destroys a worker in a wait gets it joined, not leaked.
TEST(TransThread, DestroyingAWaitingWorkerStopsAndJoinsIt) {
    InlineMainThreadCalls calls;
    auto worker = std::make_unique<WaitingWorker>(calls);
    worker->Start();
    UntilWaiting(*worker);
    worker.reset();
    SUCCEED();
}

TEST(TransThread, WordOperationsApplyOnlyDuringAWait) {
    InlineMainThreadCalls calls;
    WaitingWorker worker(calls);
    EXPECT_FALSE(worker.Edit()); // not started: not waiting
    worker.Start();
    UntilWaiting(worker);
    EXPECT_TRUE(worker.Edit());
    EXPECT_TRUE(worker.Edit());
    worker.SetContinueFlag();
    worker.WaitFor();
    EXPECT_FALSE(worker.Edit()); // after the wait
    EXPECT_EQ(worker.Edits, 2);
}

// The user may answer as soon as the choice is shown, before the worker has
// gone to sleep: the operation and the flag set from the showing call count.
TEST(TransThread, AChoiceAnsweredAsSoonAsItIsShownIsTaken) {
    InlineMainThreadCalls calls;
    WaitingWorker worker(calls);
    bool accepted = false;
    worker.Show = [&] {
        accepted = worker.Edit();
        worker.SetContinueFlag();
    };
    worker.Start();
    worker.WaitFor();
    EXPECT_TRUE(accepted);
    EXPECT_EQ(worker.Edits, 1);
    EXPECT_EQ(worker.Outcome.load(), 1);
    EXPECT_FALSE(worker.Edit()); // after the wait
}

// A show that the main thread refuses ends the wait unopened: nothing is
// accepted afterwards.
TEST(TransThread, ARefusedShowAcceptsNothingAfterwards) {
    QueuedMainThreadCalls calls;
    calls.Cancel();
    WaitingWorker worker(calls);
    bool shown = false;
    worker.Show = [&] { shown = true; };
    worker.Start();
    worker.WaitFor();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(worker.IsTerminated());
    EXPECT_EQ(worker.Outcome.load(), 0);
    EXPECT_FALSE(worker.Waiting());
    EXPECT_FALSE(worker.Edit());
}

// A main thread that has cancelled its calls (it is waiting for the worker to
// end) makes the worker stop instead of blocking.
TEST(TransThread, ARefusedCallStopsTheWorker) {
    QueuedMainThreadCalls calls;
    calls.Cancel();
    WaitingWorker worker(calls);
    worker.Start();
    worker.WaitFor();
    EXPECT_FALSE(worker.SyncResult);
    EXPECT_TRUE(worker.IsTerminated());
    EXPECT_EQ(worker.Outcome.load(), 0);
}

} // namespace
} // namespace pramik2
