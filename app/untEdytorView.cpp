// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untEdytorView.h"

#include "foundation/untUtils_CodePage.h"

#include <algorithm>
#include <utility>

namespace pramik2 {

namespace {

std::vector<TSledzSlowo> ToMapWords(std::vector<TRekordSledzenia>& records) {
    std::vector<TSledzSlowo> words;
    words.reserve(records.size());
    for (TRekordSledzenia& r : records) {
        TSledzSlowo w;
        w.Start = r.Start;
        w.End = r.End;
        w.Number = r.Number;
        w.SourceText = std::move(r.SourceText);
        w.Lemma = std::move(r.Lemma);
        w.Generation = r.Generation;
        words.push_back(std::move(w));
    }
    return words;
}

// The mark keeps the face and size of the text it marks.
EditTextAttributes Marked(EditTextAttributes base, const EditTextAttributes& mark) {
    base.Style = mark.Style;
    base.Colour = mark.Colour;
    return base;
}

} // namespace

TEditorTranslatorView::TEditorTranslatorView(Editor& source, Editor& target, int sourceLanguage, int rangeEnd,
                                             TSledzOkno* sourceMap, TSledzOkno& targetMap, TWindowHooks hooks,
                                             TMarkFonts fonts, bool interactive)
    : source_(source), target_(target), language_(sourceLanguage),
      rangeEnd_(rangeEnd < 0 || rangeEnd > source.TextLength() ? source.TextLength() : rangeEnd),
      sourceMap_(sourceMap), targetMap_(targetMap), hooks_(std::move(hooks)), fonts_(std::move(fonts)),
      interactive_(interactive), formatting_(std::make_unique<TFormatTekstu>()) {}

int TEditorTranslatorView::Begin() {
    return target_.TextLength();
}

void TEditorTranslatorView::StartProgress(int rangeStart) {
    if (hooks_.StartProgress) hooks_.StartProgress(rangeStart, rangeEnd_);
}

void TEditorTranslatorView::SetProgressPos(int position) {
    if (hooks_.SetProgressPos) hooks_.SetProgressPos(position);
}

void TEditorTranslatorView::End(int copyMode, int translatedStart, int translatedEnd, int targetStart,
                                int targetEnd) {
    Flush();
    if ((copyMode == 1 || copyMode == 2) && translatedEnd > translatedStart) {
        const std::u16string copy = source_.TextRange(translatedStart, translatedEnd - translatedStart);
        const bool readOnly = target_.ReadOnly();
        target_.SetReadOnly(false);
        if (copyMode == 1) {
            target_.SetSelection(targetStart, 0);
            target_.ReplaceSelectionWide(copy + u"\r");
            targetMap_.TextEdited(targetStart, 0, static_cast<int>(copy.size()) + 1);
        } else {
            target_.SetSelection(targetEnd, 0);
            target_.ReplaceSelectionWide(u"\r" + copy);
        }
        target_.SetReadOnly(readOnly);
    }
    targetMap_.SetTotalLength(target_.TextLength());
    if (sourceMap_) sourceMap_->SetTotalLength(source_.TextLength());
}

bool TEditorTranslatorView::AtRangeEnd(int position) {
    return position >= rangeEnd_;
}

void TEditorTranslatorView::ReadParagraph(int position, TAkapitZrodla& paragraph) {
    paragraphStart_ = position;
    currentRun_ = -1;
    haveRunFont_ = false;
    // The paragraph ends at the next CR or LF of the range (an editor may
    // hand out either); the text is read a piece at a time, not to the end.
    std::u16string wide;
    int end = position;
    while (end < rangeEnd_) {
        const std::u16string piece = source_.TextRange(end, std::min(4096, rangeEnd_ - end));
        if (piece.empty()) break;
        const std::size_t brk = piece.find_first_of(u"\r\n");
        wide.append(piece, 0, brk == std::u16string::npos ? piece.size() : brk);
        if (brk != std::u16string::npos) {
            end += static_cast<int>(brk);
            break;
        }
        end += static_cast<int>(piece.size());
    }
    paragraph.End = end;
    paragraph.Wide = std::move(wide);
    paragraph.Text = WideToText(paragraph.Wide, language_);
    if (!paragraph.Wide.empty()) formatting_->Capture(source_, position, end - position);
}

int TEditorTranslatorView::Advance(int position, bool) {
    if (position >= rangeEnd_) return position;
    const std::u16string here = source_.TextRange(position, 2);
    if (here.empty()) return rangeEnd_; // the text has become shorter (edited during a pause)
    // Only a line break is stepped over: a range may start inside a line.
    if (here[0] != u'\r' && here[0] != u'\n') return position;
    Insert(u"\r");
    // Step over the separator that is there: CR LF, CR or LF.
    if (here.size() == 2 && here[0] == u'\r' && here[1] == u'\n') return position + 2;
    return position + 1;
}

void TEditorTranslatorView::MarkUnknown(int start, int end) {
    if (!fonts_.MarkUnknown || start < 0 || end <= start) return;
    const int selStart = source_.SelStart(), selLength = source_.SelLength();
    source_.SetSelection(start, end - start);
    source_.SetSelectionAttributes(Marked(source_.SelectionAttributes(), fonts_.Unknown));
    source_.SetSelection(selStart, selLength);
}

int TEditorTranslatorView::BeginUtterance(TMiejsceWyjscia where, int afterPosition) {
    // Waiting text that already ends where the utterance starts stays waiting.
    switch (where) {
    case TMiejsceWyjscia::Selection: break; // the selection the run started with is still there
    case TMiejsceWyjscia::After:
        if (!pending_.empty() && afterPosition == TargetCaret()) break;
        Flush();
        target_.SetSelection(afterPosition, 0);
        break;
    case TMiejsceWyjscia::End:
        if (!pending_.empty() && TargetCaret() == TargetLength()) break;
        Flush();
        target_.SetSelection(target_.TextLength(), 0);
        break;
    }
    if (hooks_.NextTurn && pending_.empty()) {
        // From here the view knows where it writes, wherever the user clicks.
        caret_ = target_.SelStart();
        selection_ = target_.SelLength();
        caretKnown_ = true;
    }
    if (hooks_.TargetWritten) hooks_.TargetWritten();
    return TargetCaret();
}

int TEditorTranslatorView::TargetCaret() const {
    if (!pending_.empty()) return pendingAt_ + pendingSize_;
    return caretKnown_ ? caret_ : target_.SelStart();
}

int TEditorTranslatorView::TargetLength() const {
    return pending_.empty() ? target_.TextLength() : pendingLength_ - pendingSelection_ + pendingSize_;
}

void TEditorTranslatorView::Insert(const std::u16string& text, const EditTextAttributes* format) {
    if (text.empty()) return;
    if (!format && haveRunFont_) format = &runFont_;
    if (!hooks_.NextTurn) {
        const bool readOnly = target_.ReadOnly();
        target_.SetReadOnly(false);
        if (format) target_.SetSelectionAttributes(*format);
        target_.ReplaceSelectionWide(text);
        target_.SetReadOnly(readOnly);
        return;
    }
    if (pending_.empty()) {
        pendingAt_ = caretKnown_ ? caret_ : target_.SelStart();
        pendingSelection_ = caretKnown_ ? selection_ : target_.SelLength();
        pendingLength_ = target_.TextLength();
    }
    // Text in the format of the piece before it (or in the caret's format,
    // which is that piece's once it is written) joins that piece.
    if (!pending_.empty() && (!format || (pending_.back().HasFormat && pending_.back().Format == *format))) {
        pending_.back().Text += text;
    } else {
        pending_.push_back({text, format != nullptr, format ? *format : EditTextAttributes{}});
    }
    pendingSize_ += static_cast<int>(text.size());
    if (flushScheduled_) return;
    flushScheduled_ = true;
    hooks_.NextTurn([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        flushScheduled_ = false;
        Flush();
    });
}

void TEditorTranslatorView::Flush() {
    if (pending_.empty()) return;
    std::vector<TPendingText> pieces = std::move(pending_);
    pending_.clear();
    caret_ = pendingAt_ + pendingSize_;
    selection_ = 0;
    caretKnown_ = true;
    pendingSize_ = 0;
    const bool readOnly = target_.ReadOnly();
    target_.SetReadOnly(false);
    // The text goes where it was written, whatever the user clicked since.
    if (target_.SelStart() != pendingAt_ || target_.SelLength() != pendingSelection_)
        target_.SetSelection(pendingAt_, pendingSelection_);
    // The format is set on the caret before the text goes in, so the text
    // is written once in its format: formatting it afterwards changed the
    // paragraph twice, and each change lays the whole paragraph out again.
    for (const TPendingText& p : pieces) {
        if (p.HasFormat) target_.SetSelectionAttributes(p.Format);
        target_.ReplaceSelectionWide(p.Text);
    }
    target_.SetReadOnly(readOnly);
}

void TEditorTranslatorView::InsertText(const std::string& text, unsigned char language) {
    Insert(OutputToWide(text, language));
}

void TEditorTranslatorView::ApplySourceFont(int start, int end) {
    if (fonts_.SeparateFormat || !(start == 0 || (start >= 0 && start < end))) return;
    const int r = formatting_->RunAt(start);
    if (r < 0 || r == currentRun_) return;
    currentRun_ = r;
    EditTextAttributes* font = formatting_->Font(r);
    if (!font) return;
    // A run that carries only the unknown-word mark was marked by an earlier
    // run: the translation takes the font before it.
    if (font->Style == fonts_.Unknown.Style && font->Colour == fonts_.Unknown.Colour) {
        const EditTextAttributes* before = formatting_->Font(r - 1);
        font->Style = before ? before->Style : 0;
        font->Colour = before ? before->Colour : 0;
    }
    runFont_ = *font;
    haveRunFont_ = true;
}

void TEditorTranslatorView::WriteWord(const TWyjscieSlowa& word) {
    ApplySourceFont(word.SourceStart, word.SourceEnd);
    const std::u16string before = OutputToWide(word.Before, word.Language);
    const std::u16string text = word.UseWide ? word.Wide : TextToWide(word.Text, word.TextLanguage, true);
    const std::u16string after = OutputToWide(word.After, word.Language);
    const EditTextAttributes* mark = nullptr;
    if (word.Mark == TZnakowanieSlowa::Untranslated && fonts_.MarkUntranslated) mark = &fonts_.Untranslated;
    if (word.Mark == TZnakowanieSlowa::Ambiguous && fonts_.MarkAmbiguous) mark = &fonts_.Ambiguous;
    if (!mark || text.empty()) {
        // One format: one change of the paragraph.
        Insert(before + text + after);
        return;
    }
    Insert(before);
    // The format at the caret is the target's: what waits goes in first.
    if (!haveRunFont_) Flush();
    const EditTextAttributes marked = Marked(haveRunFont_ ? runFont_ : target_.SelectionAttributes(), *mark);
    Insert(text, &marked);
    Insert(after);
}

int TEditorTranslatorView::EndUtterance(int sourceStart, int sourceEnd, int targetStart,
                                        std::vector<TRekordSledzenia> sourceRecords,
                                        std::vector<TRekordSledzenia> targetRecords, bool replaceSegment) {
    const int targetEnd = TargetCaret();
    (void)replaceSegment;
    if (sourceMap_ && sourceStart >= 0)
        sourceMap_->AddSegment(sourceStart, sourceEnd, ToMapWords(sourceRecords));
    targetMap_.AddSegment(targetStart, targetEnd, ToMapWords(targetRecords));
    return targetEnd;
}

void TEditorTranslatorView::FollowMode(int mode) {
    if (hooks_.FollowMode) hooks_.FollowMode(mode);
}
void TEditorTranslatorView::BeginPause() {
    Flush();
    // The user may edit both documents until the pause ends; every change is
    // kept, so that the worker's positions, the range and the maps follow
    // the text.
    pauseChanges_ = {};
    source_.SetChangeListener([this](int position, int removed, int added) {
        pauseChanges_.Source.push_back({position, removed, added});
    });
    target_.SetChangeListener([this](int position, int removed, int added) {
        pauseChanges_.Target.push_back({position, removed, added});
    });
    source_.SetReadOnly(false);
    target_.SetReadOnly(false);
    if (hooks_.BeginPause) hooks_.BeginPause();
}
void TEditorTranslatorView::EndPause(TZmianyPauzy& changes) {
    // The user may have moved the text: the caret is read again.
    caretKnown_ = false;
    source_.SetReadOnly(true);
    target_.SetReadOnly(true);
    source_.SetChangeListener(nullptr);
    target_.SetChangeListener(nullptr);
    changes = std::move(pauseChanges_);
    pauseChanges_ = {};
    // Text typed at the end of the range joins the range.
    rangeEnd_ = std::min(PositionAfterChanges(rangeEnd_, changes.Source, true), source_.TextLength());
    for (const TZmianaTekstu& c : changes.Source)
        if (sourceMap_) sourceMap_->TextEdited(c.Position, c.Removed, c.Added);
    for (const TZmianaTekstu& c : changes.Target) targetMap_.TextEdited(c.Position, c.Removed, c.Added);
    if (hooks_.EndPause) hooks_.EndPause(rangeEnd_);
}
void TEditorTranslatorView::ShowWordDialog(TStanOknaSlowa state, TCustomWypowiedzenie& utterance,
                                           TCustomWypSlowo* word) {
    // The user sees the text written so far.
    Flush();
    if (hooks_.ShowWordDialog) hooks_.ShowWordDialog(state, utterance, word);
}
void TEditorTranslatorView::ShowWordTranslations(TCustomWypSlowo& word) {
    if (hooks_.ShowWordTranslations) hooks_.ShowWordTranslations(word);
}
void TEditorTranslatorView::ShowMeaningsGrid(TCustomWypowiedzenie& utterance) {
    Flush();
    if (hooks_.ShowMeaningsGrid) hooks_.ShowMeaningsGrid(utterance);
}
void TEditorTranslatorView::RefreshMeaningsGrid(TCustomWypowiedzenie& utterance, bool fit) {
    if (hooks_.RefreshMeaningsGrid) hooks_.RefreshMeaningsGrid(utterance, fit);
}
void TEditorTranslatorView::ShowVariants(const std::vector<std::u16string>& texts) {
    Flush();
    if (hooks_.ShowVariants) hooks_.ShowVariants(texts);
}

} // namespace pramik2
