// SPDX-License-Identifier: GPL-3.0-or-later
// The one controller behind every member of the automation object. It
// starts the engine inside the host process on first use, keeps the
// direction, refuses a second request while one runs, shows the progress
// dialog with its stop button, starts the worker for the host and serves
// the worker's synchronous calls on the host's thread until it is done, and
// opens the translator options.
//
// Contract:
// - Everything runs on the host's thread. While a translation waits for its
//   worker, the controller runs ProcessMessages on every turn, so a host can
//   call in again: translation and options requests are then ignored, a stop
//   request and the direction take effect.
// - Direction: 1 Russian into Polish (program mode 3), any other value
//   Polish into Russian (mode 4); a request with direction 0 keeps it.
// - A failed initialisation leaves the controller uninitialised and every
//   later request tries again.
// - Nothing is reported to the host: the workers' error codes are kept for
//   inspection only (LastErrorCode). The exceptions are a request the worker
//   refused before it began (a range over its limit) and an engine whose
//   dictionaries did not load: Translate throws an AutomationError with the
//   refusal's or the load's words (StartFailure), which the automation
//   object turns into a failure with that error information; the browser
//   host answers the page with them.
#pragma once

#include "foundation/InterfaceTextIds.h"
#include "platform/AddinHosts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pramik2 {

class TSilnik;
class TTranslatorIE;
class TCustomTransThread2;
class QueuedMainThreadCalls;

// Request kinds.
inline constexpr int kAddinKindNone = 0;
inline constexpr int kAddinKindWord = 1;
inline constexpr int kAddinKindIE = 2;
inline constexpr int kAddinKindExcel = 3;
inline constexpr int kAddinKindPage = 4;

// The translator options dialog, opened modally by the options members with
// the request kind; the program that carries the dialog installs it. Without
// one the options members do nothing.
using AddinOptionsDialog = std::function<void(int kind)>;
void SetAddinOptionsDialogHook(AddinOptionsDialog dialog);

class TZelviaCommControl {
  public:
    TZelviaCommControl();
    ~TZelviaCommControl();
    TZelviaCommControl(const TZelviaCommControl&) = delete;
    TZelviaCommControl& operator=(const TZelviaCommControl&) = delete;

    // The host thread's own message processing; run on every turn of a wait.
    std::function<void()> ProcessMessages;

    std::int32_t Direction = 1;

    // Starts the engine in the current direction; false, with StartFailure
    // saying why, when a dictionary could not be loaded (the engine is then
    // closed again, and the next request tries afresh).
    bool Initialize();
    // Loads the other direction when Direction asks for it; false, with
    // StartFailure saying why, when its dictionaries did not load.
    bool SyncDirection();
    void Translate(int kind, AutomationObject* document, std::int32_t direction, bool selectionOnly);
    void RunWord(AutomationObject* document, bool selectionOnly);
    void RunExcel(AutomationObject* application, bool selectionOnly);
    void RunIE(AutomationObject* document);
    // The browser host's request: the text units of a page translated in
    // place (see TTransThreadPage). False when the engine did not start, a
    // request was running, or the worker failed or was stopped; the units
    // not done then hold their source text. With words, it receives each
    // unit's written words (empty for a unit not done).
    bool TranslateUnits(std::vector<std::u16string>& units, std::int32_t direction,
                        std::vector<std::vector<AlignedWord>>* words = nullptr);
    // The progress dialog's button.
    void RequestStop();
    // The automation member.
    void StopTranslation();
    void ShowOptions(int kind);
    void TestCom();

    bool Initialized() const { return initialized_; }
    bool Busy() const { return busy_; }
    bool StopRequested() const { return stopRequested_; }
    int CurrentKind() const { return currentKind_; }
    int LastErrorCode() const { return lastErrorCode_; }
    // Why the last request could not start the engine, for the user; empty
    // when it started.
    const std::string& StartFailure() const { return startFailure_; }
    TTranslatorIE* IETranslator() { return ie_.get(); }

  private:
    // Starts the engine, takes the direction and runs one request with the
    // busy state and the wait window around it; false when none ran.
    template <class F> bool RunRequest(int kind, std::int32_t direction, F&& run);
    void ShowWait(TTextId textId, bool progress);
    void SetProgressRange(int min, int max);
    void SetProgressPosition(int position);
    template <class Worker> void RunLines(Worker& worker, QueuedMainThreadCalls& calls);

    std::unique_ptr<TSilnik> engine_;
    std::unique_ptr<TTranslatorIE> ie_;
    TCustomTransThread2* worker_ = nullptr; // the running Word or Excel worker
    bool initialized_ = false;
    bool busy_ = false;
    bool stopRequested_ = false;
    int currentKind_ = kAddinKindNone;
    int lastErrorCode_ = 0;
    std::string lastRefusal_;
    std::string startFailure_;
    int progressMin_ = 0;
    int progressMax_ = 0;
};

// The one controller of the process, created on first use.
TZelviaCommControl& ZelviaCommControl();
// Frees it (the library's unloading; tests start afresh).
void FreeZelviaCommControl();

} // namespace pramik2
