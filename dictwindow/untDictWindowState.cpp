// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/untDictWindowState.h"

#include <algorithm>
#include <cmath>

namespace pramik2 {

namespace {

int Share(double part, int whole) {
    // Rounds to the nearest pixel, halves away from zero: 0.25 of 1366 is 341.5, which becomes
    // 342.
    return static_cast<int>(std::lround(part * whole));
}

} // namespace

TWindowRect InitialDictBounds(TDictFace face, int w, int h) {
    double offset = 0, size = 0;
    // The tool face counts a screen as small below 800, the dictionary face at 800 or less, so a
    // width of exactly 800 is small only for the dictionary. On a 1024-wide screen the tool gets
    // left 256 and width 512.
    if (face == TDictFace::Tool) {
        offset = w < 800 ? 0.2 : 0.25;
        size = w < 800 ? 0.6 : 0.5;
    } else {
        offset = w <= 800 ? 0.1 : 0.2;
        size = w <= 800 ? 0.8 : 0.6;
    }
    return {Share(offset, w), Share(offset, h), Share(size, w), Share(size, h)};
}

TWindowRect RestoredDictBounds(const TWindowRect& computed, const TStoredDictBounds& stored,
                               const TWindowRect& screen) {
    TWindowRect r = computed;
    // A stored left edge of zero or less counts as none, even when a size was stored.
    if (stored.Left > 0) r = {stored.Left, stored.Top, stored.Width, stored.Height};
    // Without a known screen the rectangle is returned unchecked, even with a size of zero or
    // less.
    if (screen.Width <= 0 || screen.Height <= 0) return r;
    // A size of nothing (or a negative one) is no size: take the computed one.
    if (r.Width <= 0) r.Width = computed.Width;
    if (r.Height <= 0) r.Height = computed.Height;
    r.Width = std::clamp(r.Width, 1, screen.Width);
    r.Height = std::clamp(r.Height, 1, screen.Height);
    // The width was clamped first, so the upper bound here is never below screen.Left, as
    // std::clamp requires.
    r.Left = std::clamp(r.Left, screen.Left, screen.Left + screen.Width - r.Width);
    r.Top = std::clamp(r.Top, screen.Top, screen.Top + screen.Height - r.Height);
    return r;
}

int RestoredListWidth(const TStoredDictBounds& stored, int clientWidth) {
    return stored.ListWidth > 0 && stored.ListWidth < clientWidth ? stored.ListWidth : -1;
}

void TDictHistory::Add(std::string_view headword) {
    if (Navigating || headword.empty()) return;
    std::erase(items_, std::string(headword));
    items_.emplace_back(headword);
    while (Count() > kMaxItems) items_.erase(items_.begin());
    // Every add moves the position to the newest item, whatever step through the history came
    // before.
    position_ = Count() - 1;
}

std::string TDictHistory::GoTo(int index) {
    if (index < 0 || index >= Count()) return {};
    position_ = index;
    return items_[static_cast<std::size_t>(index)];
}

void TDictHistory::Clear() {
    items_.clear();
    position_ = -1;
}

} // namespace pramik2
