// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtMainThreadCalls.h"

#include "platform/ErrorReport.h"

#include <QBasicTimer>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimerEvent>

#include <chrono>

namespace pramik2 {

namespace {

const QEvent::Type kServeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// How long one run may take calls before the event loop gets its turn: a
// worker that writes word after word would otherwise keep the window from
// painting and its timers from firing until it pauses.
constexpr std::chrono::milliseconds kSlice{10};

bool& InsideFlag() {
    static thread_local bool inside = false;
    return inside;
}

} // namespace

bool InsideMainThreadCall() {
    return InsideFlag();
}

class QtMainThreadCalls::Receiver : public QObject {
  public:
    explicit Receiver(QtMainThreadCalls& owner) : owner_(owner) {}
    bool event(QEvent* e) override {
        if (e->type() != kServeEvent) return QObject::event(e);
        owner_.Serve();
        return true;
    }
    // The calls left by a run that used its slice are taken up again by a
    // timer, not a posted event: timers come after the window's own events
    // (paint, input) in the loop's turn.
    void Resume() {
        if (!resume_.isActive()) resume_.start(0, this);
    }
    bool Resuming() const { return resume_.isActive(); }

  protected:
    void timerEvent(QTimerEvent* e) override {
        if (e->timerId() != resume_.timerId()) return QObject::timerEvent(e);
        resume_.stop();
        owner_.Serve();
    }

  private:
    QtMainThreadCalls& owner_;
    QBasicTimer resume_;
};

QtMainThreadCalls::QtMainThreadCalls() : receiver_(std::make_unique<Receiver>(*this)) {}

QtMainThreadCalls::~QtMainThreadCalls() {
    // Workers still waiting return false; events still posted die with the receiver.
    Cancel();
}

void QtMainThreadCalls::Wake() {
    // Any thread: posting is thread-safe and the event runs on the main thread.
    QCoreApplication::postEvent(receiver_.get(), new QEvent(kServeEvent));
}

void QtMainThreadCalls::Serve() {
    // Release or the running call's end takes them; after a full slice the
    // resume timer does, once the loop has turned.
    if (held_ > 0 || running_ || receiver_->Resuming()) return;
    running_ = true;
    const bool outer = InsideFlag();
    InsideFlag() = true;
    try {
        RunPending(std::chrono::steady_clock::now() + kSlice);
    } catch (...) {
        // RunPending hands a call's exception to its caller; nothing is left here.
        ReportCaught("Running a call on the main thread");
    }
    InsideFlag() = outer;
    running_ = false;
    if (held_ == 0 && HasPending()) receiver_->Resume();
}

void QtMainThreadCalls::Hold() {
    ++held_;
}

void QtMainThreadCalls::Release() {
    if (held_ > 0 && --held_ == 0) Wake();
}

} // namespace pramik2
