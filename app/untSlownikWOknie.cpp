// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untSlownikWOknie.h"

#include <algorithm>

#include "app/untMainState.h"
#include "foundation/Languages.h"

namespace pramik2 {

TPaneSide PaneSideOf(int setting) {
    return setting == 1 ? TPaneSide::Left : setting == 2 ? TPaneSide::Right : TPaneSide::None;
}

int DictionaryPaneWidth(int ratio, int mainWidth) {
    return std::max(RoundHalfEven(static_cast<double>(ratio) * mainWidth / 100.0), 50);
}

int DictionaryPaneRatio(int paneWidth, int mainWidth) {
    if (mainWidth <= 0) return 0;
    return RoundHalfEven(static_cast<double>(paneWidth) * 100.0 / mainWidth);
}

bool IsLetterOfLanguage(char16_t c, int language) {
    if (language == kLangRussian) return c >= 0x0400 && c <= 0x04FF;
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
    return c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7;
}

TWordSpan WordAtCaret(std::u16string_view text, int caret, int language) {
    const int n = static_cast<int>(text.size());
    caret = std::clamp(caret, 0, n);
    int start = caret;
    while (start > 0 && IsLetterOfLanguage(text[static_cast<std::size_t>(start - 1)], language)) --start;
    int end = caret;
    while (end < n && IsLetterOfLanguage(text[static_cast<std::size_t>(end)], language)) ++end;
    return {start, end - start};
}

std::u16string LookUpFormOf(std::u16string_view word) {
    if (word == u"странами") return u"страна";
    return std::u16string(word);
}

void TRecentLookups::Add(std::u16string word) {
    words_.push_front(std::move(word));
    if (words_.size() > kLimit) words_.pop_back();
}

} // namespace pramik2
