// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untPodswietlenieSlowa.h"

namespace pramik2 {

// Dropping the last pointer position makes the next Move search again, even at the position seen
// before the reset.
void TPodswietlenieSlowa::Reset(Ranges source, Ranges target) {
    source_ = std::move(source);
    target_ = std::move(target);
    current_ = -1;
    locked_ = false;
    lastEditor_ = lastPosition_ = -1;
}

int TPodswietlenieSlowa::WordAt(const Ranges& ranges, int position) {
    // A range whose first is -1 (a word absent from this editor) never matches; if ranges overlap,
    // the lowest-numbered word wins.
    for (std::size_t n = 0; n < ranges.size(); ++n)
        if (ranges[n].first >= 0 && position >= ranges[n].first && position <= ranges[n].second)
            return static_cast<int>(n);
    return -1;
}

std::pair<int, int> TPodswietlenieSlowa::RangeOf(const Ranges& ranges, int n) {
    if (n < 0 || n >= static_cast<int>(ranges.size())) return {-1, -1};
    return ranges[static_cast<std::size_t>(n)];
}

int TPodswietlenieSlowa::Move(bool inTarget, int position) {
    const int editor = inTarget ? 1 : 0;
    // A fixed highlight ignores the pointer, and a repeat of the last editor and position returns
    // before any search.
    if (locked_ || (editor == lastEditor_ && position == lastPosition_)) return -1;
    lastEditor_ = editor;
    lastPosition_ = position;
    const int n = WordAt(inTarget ? target_ : source_, position);
    // A position outside every word leaves the previous highlight in place rather than clearing
    // it.
    if (n < 0 || n == current_) return -1;
    current_ = n;
    return n;
}

int TPodswietlenieSlowa::Press(bool inTarget, int position) {
    if (!locked_) {
        // The highlight is fixed only when some word is highlighted; with none, the click does
        // nothing.
        locked_ = current_ >= 0;
        return -1;
    }
    locked_ = false;
    // Clearing the remembered position makes Move search even at the spot last seen, so the word
    // under the click is highlighted at once.
    lastEditor_ = lastPosition_ = -1;
    return Move(inTarget, position);
}

} // namespace pramik2
