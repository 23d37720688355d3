// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary window's state that outlives a single look-up: its bounds
// (computed for a first run, restored from the settings, always kept on a
// screen) and the history of headwords shown.
//
// Plain values without widgets; the Qt window reads and writes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

struct TWindowRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TWindowRect&, const TWindowRect&) = default;
};

// The stored geometry of the window (SlLeft, SlTop, SlWidth, SlHeight,
// SlListaSlowWidth); zero means none stored.
struct TStoredDictBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int ListWidth = 0;
};

enum class TDictFace { Tool, Dictionary };

// The bounds of a first run: a share of the screen by face and screen width.
TWindowRect InitialDictBounds(TDictFace face, int screenWidth, int screenHeight);

// The stored bounds when a left edge was stored (a left edge of 0 counts as
// none), else the computed ones; either way moved and shrunk so that the
// whole window lies on the screen's available area: bounds saved on a
// screen that is gone would otherwise open the window out of reach.
TWindowRect RestoredDictBounds(const TWindowRect& computed, const TStoredDictBounds& stored,
                               const TWindowRect& screen);

// The list panel's stored width when one is stored and narrower than the
// window's client area; -1 to keep the layout's own.
int RestoredListWidth(const TStoredDictBounds& stored, int clientWidth);

// The headwords shown, oldest first, at most 15; the current position is the
// one shown last or gone back to (-1 while empty).
class TDictHistory {
  public:
    static constexpr int kMaxItems = 15;

    // A headword shown: moved to the end when it is there already; the
    // oldest drops out beyond the limit. Ignored while navigating (a step
    // through the history shows a headword without adding it).
    void Add(std::string_view headword);
    // The item to look up for a step to index; empty (and nothing changes)
    // outside the list. The position moves there.
    std::string GoTo(int index);
    void Clear();

    bool CanGoBack() const { return position_ > 0; }
    bool CanGoForward() const { return position_ >= 0 && position_ < Count() - 1; }
    int Position() const { return position_; }
    int Count() const { return static_cast<int>(items_.size()); }
    const std::vector<std::string>& Items() const { return items_; }

    bool Navigating = false;

  private:
    std::vector<std::string> items_;
    int position_ = -1;
};

} // namespace pramik2
