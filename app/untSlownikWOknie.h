// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary pane of the translator window without widgets: its side and
// width, the word at the source editor's caret that it looks up, and the
// words it showed last, so that a caret moving within one word does not
// reload the entry.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace pramik2 {

// Where the pane stands (the stored setting): 0 none, 1 left, 2 right.
enum class TPaneSide { None = 0, Left = 1, Right = 2 };
TPaneSide PaneSideOf(int setting);

// The pane's width from its ratio (percent of the window's main area),
// never under 50 pixels; and the ratio a width the user dragged gives.
int DictionaryPaneWidth(int ratio, int mainWidth);
int DictionaryPaneRatio(int paneWidth, int mainWidth);

struct TWordSpan {
    int Start = 0;
    int Length = 0;
};

// Whether the character is a letter of the language's script (Cyrillic for
// Russian, Latin with its accented letters otherwise).
bool IsLetterOfLanguage(char16_t c, int language);

// The run of the language's letters around the caret (before it and after
// it); empty when the caret touches none.
TWordSpan WordAtCaret(std::u16string_view text, int caret, int language);

// The form the dictionary is asked for: the instrumental plural странами is
// asked as страна, whose list entry it would otherwise miss.
std::u16string LookUpFormOf(std::u16string_view word);

// The words the pane showed, newest first, at most 20.
class TRecentLookups {
  public:
    static constexpr std::size_t kLimit = 20;
    // Whether the word is the newest one shown (then the pane stays as it is).
    bool IsNewest(std::u16string_view word) const { return !words_.empty() && words_.front() == word; }
    void Add(std::u16string word);
    void Clear() { words_.clear(); }
    std::size_t Size() const { return words_.size(); }

  private:
    std::deque<std::u16string> words_;
};

} // namespace pramik2
