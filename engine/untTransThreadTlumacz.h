// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop translation worker: translates a range of the source document
// into the target, paragraph by paragraph, on a thread of its own, through a
// view of the window (untTransThreadView.h).
//
// Contract:
// - The owner fills the request fields, then calls Start; it keeps the
//   worker until it has ended and joins it (the destructor does both). After
//   the end, RangeFinished tells a completed range from a stop and ErrorCode
//   an error (1 out of memory, 2 any other), which the worker has already
//   shown with the question dialog.
// - The worker owns its translation context: the direction, the settings
//   snapshot and the dictionary objects it reads. The translation mode is
//   the snapshot's; RequestMode changes it, and the change is taken between
//   two utterances, never in the middle of one.
// - The word operations below are called on the main thread while the worker
//   waits for the user in an interactive step; at any other time they do
//   nothing.
#pragma once

#include "engine/untTransThread.h"
#include "engine/untTransThreadView.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

class TKontekstTlumaczenia;
class TWypowiedzenia;
class TCustomWypSlowa;

class TTranslatorThread : public TCustomTransThread {
  public:
    TTranslatorThread(MainThreadCalls& calls, TTranslatorView& view,
                      std::unique_ptr<TKontekstTlumaczenia> context);
    ~TTranslatorThread() override;

    // ---- request, set before Start ----
    int RangeStart = 0;
    bool PauseAfterParagraph = false;
    bool Retranslate = false;
    int TargetSegment = 0;
    bool SourceNotTop = false;

    // ---- outcome ----
    bool RangeFinished() const { return finished_.load(); }
    int ErrorCode() const { return errorCode_.load(); }

    // A new translation mode for the next utterance. Any thread.
    void RequestMode(int mode) { pendingMode_.store(mode); }
    const TKontekstTlumaczenia& Context() const { return *context_; }

    // ---- main-thread word operations (flat word numbers: every word of the
    // current utterance in order, each followed by the words of its nested
    // utterances, depth first) ----
    void ShowWord(int n);
    void ChooseCurrentTranslation(int t);
    void ChooseWordTranslation(int n, int t);
    void AddWordTranslation(int n, std::string_view text);
    void MoveWord(int a, int b);
    void RefreshMeaningsGrid(bool fit);
    // Flat word n of the current utterance, or null.
    TCustomWypSlowo* FlatWord(int n);
    // Number of flat words of the current utterance.
    int FlatWordCount();

  protected:
    void Execute() override;

  private:
    void Run();
    void ReportFailure();
    void AdvanceParagraph();
    // Moves the run's positions after the user's edits during a pause.
    void FollowChanges(const TZmianyPauzy& changes);
    void ReadParagraph();
    void TranslateParagraph();
    void TranslateUtterance(TCustomWypowiedzenie& u, bool& stop);
    bool InteractiveStep(TCustomWypowiedzenie& u, int mode);
    bool WordByWord(TCustomWypowiedzenie& u);
    bool CurrentCorrection(TCustomWypowiedzenie& u);
    bool MeaningsGrid(TCustomWypowiedzenie& u);
    bool SentenceVariants(TCustomWypowiedzenie& u);
    void MarkUnknownWords(TCustomWypSlowa& list);
    void WriteUtterance(TCustomWypowiedzenie& u, int depth);
    void WriteWord(TCustomWypSlowa& list, int i);
    void StoreInArchive(TCustomWypowiedzenie& u);
    bool Stopped() const { return IsTerminated(); }

    TTranslatorView& view_;
    std::unique_ptr<TKontekstTlumaczenia> context_;
    std::unique_ptr<TWypowiedzenia> utterances_;
    std::atomic<bool> finished_{false};
    std::atomic<int> errorCode_{0};
    std::atomic<int> pendingMode_{-1};

    // run state
    int ParagraphStart = 0;
    int ParagraphEnd = 0;
    int TranslatedStart = 0;
    int TranslatedEnd = 0;
    int TargetStartPos = 0;
    int TargetEndPos = 0;
    std::string UtteranceOutput;
    int OutputLength = 0;
    int SegmentSourceStart = -1;
    int SegmentSourceEnd = -1;
    int SegmentTargetStart = 0;
    std::vector<TRekordSledzenia> SourceRecords;
    std::vector<TRekordSledzenia> TargetRecords;
    std::int64_t VariantCount = 0;
    bool FitColumns = false;
    bool firstOfRun_ = true; // the next top-level utterance is the run's first
};

} // namespace pramik2
