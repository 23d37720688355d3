// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MainThreadCalls.h"

namespace pramik2 {

// Nothing here catches an exception from the function, so it reaches the caller directly.
// Cancellation is checked once, before the function runs.
bool InlineMainThreadCalls::Call(const std::function<void()>& function) {
    if (cancelled_.load()) return false;
    function();
    return true;
}

void InlineMainThreadCalls::Cancel() {
    cancelled_.store(true);
}

bool InlineMainThreadCalls::Cancelled() const {
    return cancelled_.load();
}

// One queued call and its outcome; shared by the waiting caller and the queue.
struct QueuedMainThreadCalls::Pending {
    // Points at the caller's own function object rather than holding a copy. This is valid because
    // the caller stays blocked in Call until Done is set.
    const std::function<void()>* Function = nullptr;
    // Set in two ways. RunPending sets it after running the call, with Ran true. Cancel sets it
    // when it drops the call, with Ran left false, so that caller's Call returns false.
    bool Done = false;
    bool Ran = false;
    std::exception_ptr Error;
    std::condition_variable Finished;
};

QueuedMainThreadCalls::QueuedMainThreadCalls() : mainThread_(std::this_thread::get_id()) {}

// Cancelling here releases every worker still blocked in Call, so each returns false before the
// queue and its lock are destroyed.
QueuedMainThreadCalls::~QueuedMainThreadCalls() {
    Cancel();
}

bool QueuedMainThreadCalls::Call(const std::function<void()>& function) {
    // Queuing from the main thread would deadlock, because only this thread serves the queue.
    if (OnMainThread()) {
        if (Cancelled()) return false;
        function();
        return true;
    }
    auto pending = std::make_shared<Pending>();
    pending->Function = &function;
    {
        std::lock_guard lock(mutex_);
        // The cancel check and the push share one lock. A call therefore cannot slip in after
        // Cancel has swapped the queue out, which would leave it waiting forever.
        if (cancelled_) return false;
        queue_.push_back(pending);
    }
    // The notify wakes a main thread sleeping in WaitAndRun. Wake serves a derived event loop and
    // runs without the lock held.
    queued_.notify_all();
    Wake();
    std::exception_ptr error;
    bool ran = false;
    {
        std::unique_lock lock(mutex_);
        // The predicate also covers a call finished or dropped before this thread starts waiting.
        pending->Finished.wait(lock, [&] { return pending->Done; });
        // The exception leaves the record here, so that only this thread
        // holds it from now on.
        error = std::move(pending->Error);
        ran = pending->Ran;
    }
    if (error) std::rethrow_exception(error);
    return ran;
}

void QueuedMainThreadCalls::Cancel() {
    // A call already taken by RunPending still runs to the end and reports Ran true. Only calls
    // still in the queue are dropped. Notifying happens after the lock is released.
    std::deque<std::shared_ptr<Pending>> dropped;
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
        dropped.swap(queue_);
        for (auto& pending : dropped) pending->Done = true;
    }
    for (auto& pending : dropped) pending->Finished.notify_all();
    // Wakes WaitAndRun, whose predicate includes cancelled_.
    queued_.notify_all();
}

bool QueuedMainThreadCalls::Cancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

std::size_t QueuedMainThreadCalls::RunPending() {
    return RunPending(std::chrono::steady_clock::time_point::max());
}

bool QueuedMainThreadCalls::HasPending() const {
    std::lock_guard lock(mutex_);
    return !queue_.empty();
}

std::size_t QueuedMainThreadCalls::RunPending(std::chrono::steady_clock::time_point until) {
    std::size_t count = 0;
    for (;;) {
        std::shared_ptr<Pending> pending;
        // The deadline is checked only after one call has run, so each RunPending makes progress.
        // With a deadline already past, it runs one call and returns 1. The queue is re-read on
        // every pass, so calls queued meanwhile are served too.
        if (count > 0 && std::chrono::steady_clock::now() >= until) return count;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) return count;
            pending = queue_.front();
            queue_.pop_front();
        }
        // The caller waits until Done, so its function is alive while it runs.
        std::exception_ptr error;
        // The function runs without the lock held, so workers can queue meanwhile. Its exception
        // is captured for the waiting caller instead of ending this loop.
        try {
            (*pending->Function)();
        } catch (...) {
            error = std::current_exception();
        }
        {
            // These are written under the lock because the waiting caller reads them under that
            // lock.
            std::lock_guard lock(mutex_);
            pending->Error = std::move(error);
            pending->Ran = true;
            pending->Done = true;
        }
        pending->Finished.notify_all();
        ++count;
    }
}

std::size_t QueuedMainThreadCalls::WaitAndRun(std::chrono::milliseconds maxWait) {
    {
        std::unique_lock lock(mutex_);
        // Returns early on a queued call or a cancel. RunPending may still run zero calls.
        queued_.wait_for(lock, maxWait, [&] { return !queue_.empty() || cancelled_; });
    }
    return RunPending();
}

} // namespace pramik2
