// SPDX-License-Identifier: GPL-3.0-or-later
// The worker threads of the add-in: a fixed run template with overridable
// steps, the translation of one unit of plain text through the engine
// without any dialog, a loop that reads, translates and writes back a
// counted series of host units (sentences, cells), and the HTML worker that
// translates the text between the tags of a page.
//
// Contract:
// - A worker is made by its user with a translation context (the direction
//   and settings of the request), given its inputs and callbacks, started,
//   and kept until IsFinished; the user serves the worker's synchronous calls
//   on the host thread meanwhile (MainThreadCalls) and then destroys it.
// - Host objects and the progress callbacks are touched only inside
//   synchronous calls, on the host thread.
// - Any exception of the run ends it: out of memory is error code 1, any
//   other 2; finished is set in every case. Nothing is shown to anyone.
// - Terminate is cooperative: the loops test it after every step and the
//   engine after every pass; a unit whose translation was stopped is never
//   written back, so the host document stays whole.
#pragma once

#include "engine/untTransThread.h"
#include "platform/AddinHosts.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pramik2 {

class TKontekstTlumaczenia;
class TWypowiedzenia;

// Progress report: (sender, minimum, maximum, position).
using TTransProgressEvent = std::function<void(void* sender, int min, int max, int position)>;

// Error codes of a worker.
inline constexpr int kAddinErrorNone = 0;
inline constexpr int kAddinErrorOutOfMemory = 1;
inline constexpr int kAddinErrorOther = 2;
inline constexpr int kAddinErrorAutomation = 3;
inline constexpr int kAddinErrorWrongHost = 4;

class TCustomTransThread2 : public TCustomTransThread {
  public:
    TCustomTransThread2(MainThreadCalls& calls, std::unique_ptr<TKontekstTlumaczenia> context);
    ~TCustomTransThread2() override;

    TTransProgressEvent OnProgressRange;
    TTransProgressEvent OnProgressPosition;
    int ProgressMin = 0;
    int ProgressMax = 0;
    int ProgressPosition = 0;

    bool IsFinished() const { return finished_.load(); }
    int ErrorCode() const { return errorCode_.load(); }
    // Why the worker refused its request before it began, in words for the
    // user (a limit it would pass, with what was and was not done); empty
    // otherwise. Set on the host thread; read after the worker is finished.
    const std::string& Refusal() const { return refusal_; }
    TKontekstTlumaczenia& Context() { return *context_; }

  protected:
    void Execute() override;

    virtual void Prepare() {}
    virtual void AfterListCreated() {}
    virtual void BeforeRun() {}
    virtual void Run() {}
    virtual void AfterRun() {}
    virtual void BeforeListFreed() {}
    virtual void AfterListFreed() {}
    virtual void OnError() {}

    void CreateUtterances();
    void FreeUtterances();
    // Through a synchronous call: the callback, when set.
    void ReportProgressRange();
    void ReportProgressPosition();
    void SetErrorCode(int code) { errorCode_.store(code); }
    void Refuse(std::string why) {
        refusal_ = std::move(why);
        SetErrorCode(kAddinErrorAutomation);
    }

    std::unique_ptr<TKontekstTlumaczenia> context_;
    std::unique_ptr<TWypowiedzenia> utterances_;

  private:
    std::atomic<bool> finished_{false};
    std::atomic<int> errorCode_{kAddinErrorNone};
    std::string refusal_;
};

class TCustomTransThreadPlain : public TCustomTransThread2 {
  public:
    using TCustomTransThread2::TCustomTransThread2;

  protected:
    // Translates SourceWide / Source into ResultWide / Result. Stopped in the
    // middle, it says so (false) and the result must not be used.
    bool TranslateData();
    void AppendUtterance(TCustomWypowiedzenie& u);
    // The per-word hook, run on the host thread after each word.
    virtual void WordAppended() {}

    std::string Source;        // engine form (8-bit)
    std::u16string SourceWide; // as the host gave it
    std::string Result;        // 8-bit, merged code page
    std::u16string ResultWide;
    // Per written word: the source characters it translates (positions in
    // SourceWide) and its written form in ResultWide, in writing order;
    // empty for a sentence taken whole from the archive.
    std::vector<AlignedWord> Alignment;
};

class TCustomTransThreadLines : public TCustomTransThreadPlain {
  public:
    using TCustomTransThreadPlain::TCustomTransThreadPlain;

  protected:
    void Run() override;
    // Host thread: sets UnitCount, ZeroBasedUnits and the progress bounds.
    virtual void CountUnits() = 0;
    // Host thread: sets SourceWide and Source of the current unit.
    virtual void ReadUnit() = 0;
    // Host thread: writes ResultWide to the current unit; may change
    // UnitCount and CurrentUnit.
    virtual void WriteUnit() = 0;

    int UnitCount = 0;
    int CurrentUnit = 0;
    bool ZeroBasedUnits = false;
};

class TTransThreadHTML : public TCustomTransThreadPlain {
  public:
    using TCustomTransThreadPlain::TCustomTransThreadPlain;

    std::u16string Input;
    // The input with the text between its tags translated; after a stop,
    // the lines not reached and the run being translated stay as they were.
    std::u16string Output;

  protected:
    void Run() override;
};

} // namespace pramik2
