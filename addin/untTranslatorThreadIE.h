// SPDX-License-Identifier: GPL-3.0-or-later
// The browser page translator: translates a page's title, the HTML of its
// body and, recursively, the pages of its frames in place. Each piece of
// HTML is handed to an HTML worker that runs the engine on its own thread
// while this walk serves the worker's synchronous calls on the browser's
// thread.
//
// Contract:
// - TranslateDocument runs on the browser's thread and returns when the
//   page, its title and its frames are done or stopped; Stop (called from
//   the progress dialog's button during the walk) ends the current worker
//   and leaves the frames not yet visited as they are.
// - The worker's context comes from MakeContext, called on the browser's
//   thread once per piece; the synchronous calls go through Calls.
// - Nothing is reported: a failing piece is passed over.
#pragma once

#include "addin/untTranslatorThreadCommon.h"
#include "platform/AddinHosts.h"

#include <functional>
#include <memory>

namespace pramik2 {

class TTransThreadHTML;

class TTranslatorIE {
  public:
    // calls: served by the walk between the worker's steps; pump: the
    // browser thread's own message processing, run on every turn.
    TTranslatorIE(std::function<std::unique_ptr<TKontekstTlumaczenia>()> makeContext,
                  std::function<void()> pump = {});
    ~TTranslatorIE();

    TTransProgressEvent OnProgressRange;
    TTransProgressEvent OnProgressPosition;

    void TranslateDocument(AutomationObject* document);
    void Stop();
    bool Busy() const { return busy_; }
    int Position() const { return position_; }

  private:
    void TranslateTitle(HtmlDocumentHost& document);
    void TranslatePage(HtmlDocumentHost& document, int depth, int lo, int hi);
    void ScaledProgress(void* sender, int min, int max, int position);
    // Runs one worker over input; its output, or nothing when it failed.
    bool RunWorker(const std::u16string& input, bool scaledProgress, std::u16string& output);
    void ReportPosition(int position);

    std::function<std::unique_ptr<TKontekstTlumaczenia>()> makeContext_;
    std::function<void()> pump_;
    TTransThreadHTML* current_ = nullptr;
    int totalMin_ = 0;
    int totalMax_ = 1000;
    int position_ = 0;
    bool busy_ = false;
    bool stop_ = false;
};

} // namespace pramik2
