// SPDX-License-Identifier: GPL-3.0-or-later
// Synchronous calls from a worker thread to the main thread.
//
// A translation worker touches windows, editors, dialogs and the window state
// of the settings only through a call executed on the main thread while the
// worker waits for it. The engine sees one small interface; the program
// installs one that runs calls from its event loop, the tool runs them inline
// (it has no windows and one thread drives everything), and the tests use
// the queued double with a test thread playing the main thread.
//
// Contract of MainThreadCalls:
// - Call runs the function on the main thread and returns when it has
//   returned. Called on the main thread itself it runs the function at once
//   (no queue, no deadlock).
// - An exception escaping the function is caught on the main thread and
//   rethrown from Call on the calling thread, so the worker's own error
//   handling sees it.
// - Call returns false, without running the function, once Cancel has been
//   called; a call still waiting in the queue at that moment is dropped and
//   its Call returns false as well. A worker treats false as "the window is
//   gone": it stops. The main thread cancels before it waits for a worker to
//   end, so that a worker blocked in Call can never deadlock with it.
// - The functions run one at a time, in the order they were called.
// - The object outlives the worker that uses it; the window makes one per run
//   (a cancelled object stays cancelled). Nothing is owned across it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace pramik2 {

class MainThreadCalls {
  public:
    virtual ~MainThreadCalls() = default;
    // Runs the function on the main thread and waits for it (see above).
    virtual bool Call(const std::function<void()>& function) = 0;
    // Refuses every pending and later call. Any thread; idempotent.
    virtual void Cancel() = 0;
    virtual bool Cancelled() const = 0;
};

// Runs every call at once on the calling thread: for a program that has no
// event loop and lets its only worker drive everything (the tool).
class InlineMainThreadCalls : public MainThreadCalls {
  public:
    bool Call(const std::function<void()>& function) override;
    void Cancel() override;
    bool Cancelled() const override;

  private:
    std::atomic<bool> cancelled_{false};
};

// A queue of calls served by the thread that created the object (the main
// thread). A call from another thread waits in the queue until the main
// thread runs RunPending; Wake tells the main thread that work is waiting.
// The window layer derives from it and posts an event in Wake whose handler
// calls RunPending; tests serve the queue themselves with WaitAndRun.
class QueuedMainThreadCalls : public MainThreadCalls {
  public:
    // The calling thread becomes the main thread of this object.
    QueuedMainThreadCalls();
    ~QueuedMainThreadCalls() override;

    bool Call(const std::function<void()>& function) override;
    void Cancel() override;
    bool Cancelled() const override;

    // Main thread: runs the calls waiting now (and those queued meanwhile);
    // the number run.
    std::size_t RunPending();
    // The same, but no further call starts once the time has come: the
    // calls left wait for the next run, so that a worker writing quickly
    // does not hold the main thread for as long as it keeps calling.
    std::size_t RunPending(std::chrono::steady_clock::time_point until);
    // Whether a call waits in the queue.
    bool HasPending() const;
    // Main thread: sleeps until a call is queued or the time has passed, then
    // runs what is pending; the number run. For tests and simple loops.
    std::size_t WaitAndRun(std::chrono::milliseconds maxWait);
    // True on the thread that serves the queue.
    bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }

  protected:
    // Called on the calling thread, without the queue's lock held, each time
    // a call has been queued. The default does nothing (the main thread is
    // expected to wait in WaitAndRun).
    virtual void Wake() {}

  private:
    struct Pending;
    std::thread::id mainThread_;
    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::shared_ptr<Pending>> queue_;
    bool cancelled_ = false;
};

} // namespace pramik2
