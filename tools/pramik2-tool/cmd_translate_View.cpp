// SPDX-License-Identifier: GPL-3.0-or-later
// The stream view of `translate`: positions count UTF-16 units of the input,
// each line followed by one line break (also the last line, so that every
// paragraph of the output ends with one).
#include "tools/pramik2-tool/cmd_translate.h"

#include "engine/untTransThreadTekst.h"
#include "foundation/untUtils_CodePage.h"
#include "tools/pramik2-tool/CodePageIo.h"

#include <istream>
#include <ostream>

namespace pramik2::tool {

StreamTranslatorView::StreamTranslatorView(std::istream& in, std::ostream& out, int sourceLanguage,
                                           bool analysis)
    : in_(in), out_(out), source_(sourceLanguage), analysis_(analysis) {}

bool StreamTranslatorView::LineAt(int position) {
    if (haveLine_ && position <= lineStart_ + static_cast<int>(line_.size())) return true;
    if (haveLine_) lineStart_ += static_cast<int>(line_.size()) + 1;
    haveLine_ = false;
    if (inputEnded_) return false;
    std::string raw;
    if (!std::getline(in_, raw)) {
        inputEnded_ = true;
        return false;
    }
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    line_ = WideOfUtf8(raw);
    haveLine_ = true;
    ++lines_;
    return true;
}

bool StreamTranslatorView::AtRangeEnd(int position) {
    return !LineAt(position);
}

void StreamTranslatorView::ReadParagraph(int position, TAkapitZrodla& paragraph) {
    if (!LineAt(position)) {
        paragraph.End = position;
        return;
    }
    const std::size_t from = static_cast<std::size_t>(position - lineStart_);
    paragraph.End = lineStart_ + static_cast<int>(line_.size());
    paragraph.Wide = line_.substr(std::min(from, line_.size()));
    paragraph.Text = WideToText(paragraph.Wide, source_);
}

int StreamTranslatorView::Advance(int position, bool) {
    if (!LineAt(position) || position != lineStart_ + static_cast<int>(line_.size())) return position;
    out_ << '\n';
    out_.flush();
    return position + 1;
}

int StreamTranslatorView::BeginUtterance(TMiejsceWyjscia, int afterPosition) {
    written_.clear();
    return afterPosition;
}

void StreamTranslatorView::Put(const std::u16string& text) {
    written_ += Utf16ToUtf8(text);
}

void StreamTranslatorView::InsertText(const std::string& text, unsigned char language) {
    Put(OutputToWide(text, language));
}

void StreamTranslatorView::WriteWord(const TWyjscieSlowa& word) {
    Put(OutputToWide(word.Before, word.Language));
    Put(word.UseWide ? word.Wide : TextToWide(word.Text, word.TextLanguage, true));
    Put(OutputToWide(word.After, word.Language));
}

int StreamTranslatorView::EndUtterance(int, int, int targetStart, std::vector<TRekordSledzenia>,
                                       std::vector<TRekordSledzenia>, bool) {
    if (!analysis_) out_ << written_;
    return targetStart + static_cast<int>(written_.size());
}

void StreamTranslatorView::UtteranceWritten(TCustomWypowiedzenie& utterance) {
    if (analysis_) analysed_ += AnalysisText(utterance, ++utterances_, source_, written_);
}

void StreamTranslatorView::ParagraphDone() {
    if (analysis_) {
        out_ << analysed_;
        analysed_.clear();
        utterances_ = 0;
    }
    out_.flush();
}

} // namespace pramik2::tool
