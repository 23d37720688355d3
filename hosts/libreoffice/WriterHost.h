// SPDX-License-Identifier: GPL-3.0-or-later
// A Writer document as the add-in's word-processor host. The sentences of
// the body, of its table cells, of its footnotes and endnotes, of its text
// frames and of its page styles' headers and footers are cut by the office's
// own sentence break iterator in each paragraph's language and
// captured once, when the add-in first counts them: the count stays constant
// during the run, so the worker visits each source sentence exactly once
// whatever its translation looks like. The selection is read through the
// controller's selection supplier (the sentences each selected range
// touches).
//
// Ranges handed to the add-in are positions in a space of their own: each
// captured sentence starts at a fixed place and its end follows the writes.
// Every office failure reaches the add-in as AutomationError.
#pragma once

#include "hosts/libreoffice/OfficeText.h"

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/i18n/XBreakIterator.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include <map>
#include <memory>

namespace pramik2::office {

class WriterHost : public WordDocumentHost {
  public:
    WriterHost(const css::uno::Reference<css::uno::XComponentContext>& context,
               const css::uno::Reference<css::frame::XModel>& model);

    int SentenceCount(bool selection) override;
    WordRange Sentence(bool selection, int index) override;
    std::u16string Text(const WordRange& range) override;
    void Replace(WordRange& range, std::u16string_view text) override;
    void ReplaceAligned(WordRange& range, std::u16string_view source, std::u16string_view text,
                        const std::vector<AlignedWord>& words) override;
    void SetLanguage(const WordRange& range, int languageId) override;
    void ScreenRefresh() override {}

    // Sentences written so far (for the caller's report).
    int Written() const { return written_; }

  private:
    struct CapturedSentence {
        TextStretch Stretch;
        int Base = 0;
        std::vector<css::uno::Reference<css::text::XTextRange>> NewText;
        // A whole document's sentences get their cursors only when they are
        // written, from their paragraph's cutter (see ParagraphCutter).
        std::shared_ptr<ParagraphCutter> Cutter;
    };
    void Capture(bool selection);
    void CaptureText(const css::uno::Reference<css::text::XText>& text);
    void CaptureFrames();
    void CaptureHeadersAndFooters();
    void CaptureParagraphSentences(const css::uno::Reference<css::uno::XInterface>& paragraph);
    int SentenceEndFrom(const CapturedParagraph& paragraph, int start);
    bool TouchesSelection(const CapturedSentence& sentence) const;
    CapturedSentence& At(const WordRange& range);

    css::uno::Reference<css::uno::XComponentContext> context_;
    css::uno::Reference<css::frame::XModel> model_;
    css::uno::Reference<css::i18n::XBreakIterator> breaks_;
    std::vector<css::uno::Reference<css::text::XTextRange>> selection_;
    bool captured_ = false;
    bool capturedSelection_ = false;
    std::vector<CapturedSentence> sentences_;
    std::vector<CapturedSentence*> chosen_;
    std::map<int, CapturedSentence*> byBase_;
    int written_ = 0;
};

} // namespace pramik2::office
