// SPDX-License-Identifier: GPL-3.0-or-later
#include "addin/untTranslatorThreadIE.h"

#include "engine/untTransKontekst.h"
#include "platform/ErrorReport.h"
#include "platform/MainThreadCalls.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace pramik2 {

// makeContext_ is called once for every worker RunWorker builds, so each title or body gets a
// fresh context; pump may be empty, and RunWorker checks it before each call.
TTranslatorIE::TTranslatorIE(std::function<std::unique_ptr<TKontekstTlumaczenia>()> makeContext,
                             std::function<void()> pump)
    : makeContext_(std::move(makeContext)), pump_(std::move(pump)) {}

TTranslatorIE::~TTranslatorIE() = default;

// Clamps to the whole walk's 0..1000 span, so a frame's share that runs past the end is still
// reported in range; position_ is left as it is.
void TTranslatorIE::ReportPosition(int position) {
    if (OnProgressPosition) OnProgressPosition(this, totalMin_, totalMax_, std::clamp(position, 0, 1000));
}

// The range and the final report of 1000 are sent even when the document is not an HTML page and
// nothing is translated, so the dialog always runs from start to end. stop_ is cleared at both
// ends, so a stop from an earlier walk never carries into the next.
void TTranslatorIE::TranslateDocument(AutomationObject* document) {
    totalMin_ = 0;
    totalMax_ = 1000;
    busy_ = true;
    stop_ = false;
    position_ = totalMin_;
    if (OnProgressRange) OnProgressRange(this, 0, 1000, 0);
    if (auto* page = dynamic_cast<HtmlDocumentHost*>(document)) {
        TranslateTitle(*page);
        TranslatePage(*page, 1, 0, 1000);
    }
    position_ = totalMax_;
    if (OnProgressPosition) OnProgressPosition(this, 0, 1000, 1000);
    busy_ = false;
    stop_ = false;
}

// Between workers current_ is null, and only stop_ ends the walk, through the checks in
// TranslatePage and RunWorker.
void TTranslatorIE::Stop() {
    if (!busy_ || stop_) return;
    stop_ = true;
    if (current_) current_->Terminate();
}

bool TTranslatorIE::RunWorker(const std::u16string& input, bool scaledProgress, std::u16string& output) {
    QueuedMainThreadCalls calls;
    TTransThreadHTML worker(calls, makeContext_());
    // The title's worker is not scaled, so its progress is not passed on; a body's worker maps its
    // own range onto the walk's 0..1000.
    if (scaledProgress)
        worker.OnProgressPosition = [this](void* sender, int min, int max, int position) {
            ScaledProgress(sender, min, max, position);
        };
    worker.Input = input;
    current_ = &worker;
    // A stop that came while the worker was being made ends it at once.
    if (stop_) worker.Terminate();
    worker.Start();
    while (!worker.IsFinished()) {
        calls.WaitAndRun(std::chrono::milliseconds(5));
        if (pump_) pump_();
    }
    // Calls the worker queued just before it finished are run here. current_ is cleared before the
    // local worker goes out of scope, so Stop never reaches a destroyed worker.
    calls.RunPending();
    current_ = nullptr;
    worker.WaitFor();
    output = worker.Output;
    // Output is copied even on failure; only the result tells the caller whether to use it.
    return worker.ErrorCode() == kAddinErrorNone;
}

void TTranslatorIE::TranslateTitle(HtmlDocumentHost& document) {
    try {
        std::u16string result;
        const bool ok = RunWorker(document.Title(), false, result);
        // A stop during the title leaves the old title, even if the worker returned text.
        if (!stop_ && ok) document.SetTitle(result);
    } catch (...) {
        // A title the page refuses stays as it was.
        ReportCaught("Translating a page's title");
    }
}

void TTranslatorIE::TranslatePage(HtmlDocumentHost& document, int depth, int lo, int hi) {
    ReportPosition(lo);
    if (stop_) return;
    try {
        const std::u16string outer = document.BodyOuterHtml();
        // ASCII letters are uppercased so the frameset test ignores case; a body shorter than ten
        // characters is taken whole and never matches. A frameset's own HTML is not rewritten;
        // only its frames are.
        std::u16string head = outer.substr(0, 10);
        for (char16_t& c : head)
            if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
        if (head != u"<FRAMESET ") {
            std::u16string result;
            // A worker that failed gives no text: the body stays as it was.
            if (RunWorker(document.BodyInnerHtml(), true, result)) {
                try {
                    document.SetBodyInnerHtml(result);
                } catch (...) {
                    ReportCaught("Writing a page's translated body");
                }
            }
        }
        if (const int n = document.FramesLength(); n > 0) {
            // Each frame gets an equal share of the parent's span: with lo 0, hi 1000 and 3
            // frames, step is 333 and the frames get 0–333, 333–666 and 666–999. The closing
            // ReportPosition(hi) then reaches 1000.
            const int step = (hi - lo) / n;
            int i = 0;
            for (AutomationObject* object : document.EmbeddedObjects()) {
                if (auto* browser = dynamic_cast<BrowserHost*>(object))
                    if (auto* frame = dynamic_cast<HtmlDocumentHost*>(browser->Document()))
                        TranslatePage(*frame, depth + 1, lo + i * step, lo + (i + 1) * step);
                // i advances for every embedded object, so an object that is not a frame still
                // uses up its share of the span.
                ++i;
            }
        }
    } catch (...) {
        // This page and its frames end here; the caller's next frame follows.
        ReportCaught("Translating a page or frame");
    }
    // Reached after an error too, but not after a stop, which returns right after reporting lo.
    ReportPosition(hi);
}

// Maps the worker's position onto the walk's span: for a worker range of 0..50 at position 25, (25
// / 50) × 1000 gives 500. An empty or inverted range, or a result that is not finite, keeps the
// last position_, which is reported again.
void TTranslatorIE::ScaledProgress(void*, int min, int max, int position) {
    if (min < max) {
        const double scaled = static_cast<double>(position) / (max - min) * (totalMax_ - totalMin_);
        if (std::isfinite(scaled)) position_ = static_cast<int>(std::nearbyint(scaled));
    }
    if (OnProgressPosition) OnProgressPosition(this, totalMin_, totalMax_, position_);
}

} // namespace pramik2
