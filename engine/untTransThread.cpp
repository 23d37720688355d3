// SPDX-License-Identifier: GPL-3.0-or-later
// The worker base: flags under one lock, waits on a condition variable, and
// the synchronous calls to the main thread.
#include "engine/untTransThread.h"

namespace pramik2 {

TCustomTransThread::TCustomTransThread(MainThreadCalls& calls) : Calls(calls) {}

TCustomTransThread::~TCustomTransThread() {
    // The members the run uses die with this object: the run ends first.
    Terminate();
    WaitFor();
}

void TCustomTransThread::Terminate() {
    TBaseThread::Terminate();
    // Taking the lock orders the request before a waiter's next test, so the
    // wake-up cannot slip in between its test and its sleep.
    { std::lock_guard lock(flagsMutex_); }
    flagsChanged_.notify_all();
}

void TCustomTransThread::SetContinueFlag() {
    {
        std::lock_guard lock(flagsMutex_);
        flags_.Continue = true;
    }
    flagsChanged_.notify_all();
}

void TCustomTransThread::SetEndFlag() {
    {
        std::lock_guard lock(flagsMutex_);
        flags_.End = true;
    }
    flagsChanged_.notify_all();
}

void TCustomTransThread::SetChosenTranslation(int translation) {
    {
        std::lock_guard lock(flagsMutex_);
        flags_.ChosenTranslation = translation;
    }
    flagsChanged_.notify_all();
}

void TCustomTransThread::SetChosenVariant(int variant) {
    {
        std::lock_guard lock(flagsMutex_);
        flags_.ChosenVariant = variant;
    }
    flagsChanged_.notify_all();
}

bool TCustomTransThread::ContinueFlag() const {
    std::lock_guard lock(flagsMutex_);
    return flags_.Continue;
}

bool TCustomTransThread::EndFlag() const {
    std::lock_guard lock(flagsMutex_);
    return flags_.End;
}

int TCustomTransThread::ChosenTranslation() const {
    std::lock_guard lock(flagsMutex_);
    return flags_.ChosenTranslation;
}

int TCustomTransThread::ChosenVariant() const {
    std::lock_guard lock(flagsMutex_);
    return flags_.ChosenVariant;
}

bool TCustomTransThread::Waiting() const {
    std::lock_guard lock(operationMutex_);
    return waiting_;
}

bool TCustomTransThread::Sync(const std::function<void()>& function) {
    if (Calls.Call(function)) return true;
    Terminate();
    return false;
}

void TCustomTransThread::ResetFlags(TFlagsToClear clear) {
    std::lock_guard lock(flagsMutex_);
    if (clear.Continue) flags_.Continue = false;
    if (clear.End) flags_.End = false;
    if (clear.Translation) flags_.ChosenTranslation = -1;
    if (clear.Variant) flags_.ChosenVariant = -1;
}

bool TCustomTransThread::WaitForFlags(const std::function<bool(const TFlags&)>& ready) {
    {
        std::lock_guard operation(operationMutex_);
        waiting_ = true;
    }
    bool result = false;
    {
        std::unique_lock lock(flagsMutex_);
        flagsChanged_.wait(lock, [&] { return IsTerminated() || ready(flags_); });
        result = ready(flags_);
    }
    {
        // Waits for a word operation in progress to end before the worker
        // touches the words again.
        std::lock_guard operation(operationMutex_);
        waiting_ = false;
    }
    return result && !IsTerminated();
}

bool TCustomTransThread::ShowAndWaitForFlags(const std::function<void()>& show,
                                             const std::function<bool(const TFlags&)>& ready) {
    {
        std::lock_guard operation(operationMutex_);
        waiting_ = true;
    }
    // Between the call and the sleep this thread does not touch the words,
    // and the sleep starts only once a running operation has ended.
    struct Unless {
        TCustomTransThread& self;
        bool waited = false;
        ~Unless() {
            if (waited) return;
            std::lock_guard operation(self.operationMutex_);
            self.waiting_ = false;
        }
    } closeIfNotWaited{*this};
    if (!Sync(show)) return false;
    closeIfNotWaited.waited = true;
    return WaitForFlags(ready);
}

bool TCustomTransThread::RunWordOperation(const std::function<void()>& operation) {
    std::lock_guard lock(operationMutex_);
    if (!waiting_) return false;
    operation();
    return true;
}

} // namespace pramik2
