// SPDX-License-Identifier: GPL-3.0-or-later
// The word highlighted in the word dialog's correction state, without
// widgets: the pointer over either editor highlights the word under it in
// both; a click fixes the highlight, so that the pointer can travel to the
// list of translations, and a second click releases it.
#pragma once

#include <utility>
#include <vector>

namespace pramik2 {

class TPodswietlenieSlowa {
  public:
    // A word's range of characters in one editor: [first, second].
    using Ranges = std::vector<std::pair<int, int>>;

    // The words of a newly filled dialog, in flat order (a word absent from
    // an editor has the range -1, -1); nothing highlighted, not fixed.
    void Reset(Ranges source, Ranges target);
    // The word whose range holds the character position (its end counts), or -1.
    static int WordAt(const Ranges& ranges, int position);

    // The pointer is at a character of one editor. The number of the word
    // that becomes highlighted, or -1 when the highlight stays as it is.
    int Move(bool inTarget, int position);
    // A click: fixes the highlight, or releases a fixed one and highlights
    // the word under the pointer (returned as by Move).
    int Press(bool inTarget, int position);

    int Current() const { return current_; }
    bool Locked() const { return locked_; }
    std::pair<int, int> SourceRange(int n) const { return RangeOf(source_, n); }
    std::pair<int, int> TargetRange(int n) const { return RangeOf(target_, n); }

  private:
    static std::pair<int, int> RangeOf(const Ranges& ranges, int n);
    Ranges source_, target_;
    int current_ = -1;
    bool locked_ = false;
    int lastEditor_ = -1, lastPosition_ = -1;
};

} // namespace pramik2
