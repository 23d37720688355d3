// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window's state without widgets: the program mode of the
// command line, the first bounds, the progress bar, the translation clock,
// the busy state, the hard-wrap test and the quick mode switch. The Qt
// window (app/window) is a thin view over it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

// The program mode the command line asks for (parameters without the
// program name): "/slzewru" 5, "/slzewpl" 6, "/transpl" 2, anything else 1.
// The switches are compared byte for byte with the whole first parameter.
int ProgramModeOfArgs(const std::vector<std::string>& args);

// Rounds to the nearest integer, halves to the even neighbour.
int RoundHalfEven(double value);

struct TBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
// The window's bounds on a screen that has not seen it before.
TBounds InitialBounds(int screenWidth, int screenHeight);

// A text of more than two short lines (under 80 characters each, of the
// first 30 breaks) looks hard-wrapped. A break is CR, LF or CR LF: the next
// line starts after the separator that is there.
bool LooksHardWrapped(std::u16string_view text);

// The mode button switches between a family's automatic and manual mode.
int ToggledTranslationMode(int mode);

class TMainState {
  public:
    // ---- progress (the worker's calls) ----
    void SetProgressMin(int value);
    void SetProgressMax(int value);
    // Sets the position and the progress-changed mark.
    void SetProgressPos(int value);
    int ProgressMin() const { return min_; }
    int ProgressMax() const { return max_; }
    int ProgressPos() const { return pos_; }
    // The filled part of a bar of that width; computed in 64 bits, so long
    // texts do not overflow.
    int ProgressPixels(int width) const;
    // What the status bar draws: the filled part while a translation runs,
    // nothing while idle (a full bar at rest reads as work going on).
    int ShownProgressPixels(int width) const { return busy_ ? ProgressPixels(width) : 0; }
    // The percentage done for the caption; 0 when the range is empty.
    int ProgressPercent() const;

    // ---- busy, pause and the clock ----
    void SetBusy(bool on);
    bool Busy() const { return busy_; }
    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }
    bool ClockRunning() const { return busy_ && !paused_; }
    // One second of the clock.
    void Tick();
    std::int64_t Elapsed() const { return elapsed_; }
    // -1 while the worker has reported no progress yet: nothing is known.
    std::int64_t Remaining() const { return remaining_; }
    // "mm:ss"; the remaining time is empty while unknown or not busy.
    std::string ElapsedText() const;
    std::string RemainingText() const;

  private:
    int min_ = 0, max_ = 100, pos_ = 100;
    bool progressChanged_ = false;
    bool busy_ = false, paused_ = false;
    std::int64_t elapsed_ = 0, remaining_ = -1;
};

// "%.2d:%.2d" of minutes and seconds (minutes may grow past 99).
std::string ClockText(std::int64_t seconds);

} // namespace pramik2
