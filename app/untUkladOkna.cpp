// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untUkladOkna.h"

#include <algorithm>

#include "app/untMainState.h"

namespace pramik2 {

namespace {

// Floor in pixels for every pane along either splitter; callers also cap each pane so that its
// neighbour keeps this floor where the length allows.
constexpr int kMinPane = 30;
constexpr int kMinSentenceColumn = 50;

// Takes ratio percent of length, rounded half to even, and never returns less than least. For
// example, ratio 40 of 505 gives 202, and ratio 3 of 500 gives 15, which is raised to 30. The
// result can exceed a small length, so callers cap it.
int Part(int ratio, int length, int least = kMinPane) {
    return std::max(RoundHalfEven(static_cast<double>(ratio) * length / 100.0), least);
}

// Inverse of Part without the floor: 0 for a non-positive length, otherwise clamped to 0..100, so
// 202 of 505 gives back 40.
int Percent(int part, int length) {
    if (length <= 0) return 0;
    return std::clamp(RoundHalfEven(static_cast<double>(part) * 100.0 / length), 0, 100);
}

} // namespace

TRozmiaryPaneli ColumnSizes(const TProporcjeOkna& r, bool horizontal, bool meanings, int total,
                            int restLength) {
    TRozmiaryPaneli s;
    if (total <= 0) return s;
    if (horizontal) {
        // The rest (meanings and target) takes its share of the height; the
        // source pane what is left, never under its minimum.
        const int rest = Part(meanings ? r.OknoMiddleRatio + r.OknoBottomRatio : r.MainRatio, total);
        // Capping at total - 30 keeps the source pane at its minimum; a total under 30 gives the
        // rest 0 and the source everything. Example with meanings shown, total 600 and ratios 40
        // and 30: rest 420, source 180, meanings 240, target 180.
        s.Rest = std::min(rest, std::max(total - kMinPane, 0));
        s.Source = total - s.Rest;
        if (meanings) {
            s.Meanings = std::min(Part(r.OknoMiddleRatio, total), std::max(s.Rest - kMinPane, 0));
            s.Target = s.Rest - s.Meanings;
        } else {
            s.Target = s.Rest;
        }
        return s;
    }
    s.Source = std::min(Part(r.OknoWidthRatio, total), std::max(total - kMinPane, 0));
    s.Rest = total - s.Source;
    // restLength 0 falls back to the first splitter's Rest, which is how PaneSizes calls this.
    const int column = restLength > 0 ? restLength : s.Rest;
    if (meanings) {
        s.Meanings = std::min(Part(r.OknoMiddleRatio, column), std::max(column - kMinPane, 0));
        s.Target = column - s.Meanings;
    } else {
        s.Target = column;
    }
    return s;
}

TRozmiaryPaneli PaneSizes(const TProporcjeOkna& ratios, bool horizontal, bool meanings, int total) {
    return ColumnSizes(ratios, horizontal, meanings, total, 0);
}

void StorePaneSizes(TProporcjeOkna& r, bool horizontal, bool meanings, int total, int restLength,
                    const TRozmiaryPaneli& s) {
    if (total <= 0) return;
    if (horizontal) {
        if (meanings) {
            r.OknoBottomRatio = Percent(s.Target, total);
            r.OknoMiddleRatio = Percent(s.Meanings, total);
        } else {
            r.MainRatio = Percent(s.Rest, total);
        }
        return;
    }
    r.OknoWidthRatio = Percent(s.Source, total);
    // In the vertical arrangement OknoMiddleRatio is kept against the right column's length, as
    // ColumnSizes reads it, and only when that length is known; the horizontal branch keeps it
    // against total.
    if (meanings && restLength > 0) r.OknoMiddleRatio = Percent(s.Meanings, restLength);
}

int SentenceViewRatio(int leftWidth, int width) {
    return Percent(leftWidth, width);
}

int SentenceViewLeftWidth(int ratio, int width) {
    // At least 50 pixels but never wider than the view, and 0 for a negative width: ratio 10 of
    // 300 gives 30, raised to 50.
    return std::min(Part(ratio, width, kMinSentenceColumn), std::max(width, 0));
}

} // namespace pramik2
