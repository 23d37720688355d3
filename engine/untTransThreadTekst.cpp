// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransThreadTekst.h"

#include "foundation/Utf8.h"
#include "foundation/untUtils_CodePage.h"

namespace pramik2 {

std::u16string WideOfUtf8(std::string_view utf8) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        if (!DecodeUtf8(utf8, i, cp)) {
            ++i;
            cp = 0xFFFD;
        }
        out.push_back(cp > 0xFFFF ? u'\uFFFD' : static_cast<char16_t>(cp));
    }
    return out;
}

TTekstTranslatorView::TTekstTranslatorView(std::u16string source, int language)
    : source_(std::move(source)), language_(language) {
    std::erase(source_, u'\r');
}

void TTekstTranslatorView::ReadParagraph(int position, TAkapitZrodla& paragraph) {
    const std::size_t from = static_cast<std::size_t>(position);
    std::size_t end = source_.find(u'\n', from);
    if (end == std::u16string::npos) end = source_.size();
    paragraph.End = static_cast<int>(end);
    paragraph.Wide = source_.substr(from, end - from);
    paragraph.Text = WideToText(paragraph.Wide, language_);
}

int TTekstTranslatorView::Advance(int position, bool) {
    if (position < static_cast<int>(source_.size()) && source_[static_cast<std::size_t>(position)] == u'\n') {
        target_ += u'\n';
        return position + 1;
    }
    return position;
}

int TTekstTranslatorView::BeginUtterance(TMiejsceWyjscia, int) {
    return static_cast<int>(target_.size());
}

void TTekstTranslatorView::InsertText(const std::string& text, unsigned char language) {
    target_ += OutputToWide(text, language);
}

void TTekstTranslatorView::WriteWord(const TWyjscieSlowa& word) {
    target_ += OutputToWide(word.Before, word.Language);
    target_ += word.UseWide ? word.Wide : TextToWide(word.Text, word.TextLanguage, true);
    target_ += OutputToWide(word.After, word.Language);
}

int TTekstTranslatorView::EndUtterance(int, int, int, std::vector<TRekordSledzenia>,
                                       std::vector<TRekordSledzenia>, bool) {
    return static_cast<int>(target_.size());
}

} // namespace pramik2
