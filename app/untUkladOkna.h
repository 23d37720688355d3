// SPDX-License-Identifier: GPL-3.0-or-later
// The sizes of the translator window's editor panes from the stored ratios,
// and the ratios a moved splitter gives back, without widgets. The window
// has the source pane and the rest (the meanings panel above the target
// pane) side by side along one splitter: one above the other in the
// horizontal arrangement, left and right in the vertical one.
//
// Ratios are percent of the parent, as the settings keep them: MainRatio
// the target pane's height with the meanings panel hidden; OknoBottomRatio
// the target pane's and OknoMiddleRatio the meanings panel's height with it
// shown; OknoWidthRatio the source pane's width in the vertical
// arrangement (where OknoMiddleRatio is the meanings panel's share of the
// right column). Every pane is at least 30 pixels.
#pragma once

namespace pramik2 {

struct TProporcjeOkna {
    int MainRatio = 50;
    int OknoWidthRatio = 50;
    int OknoMiddleRatio = 40;
    int OknoBottomRatio = 30;
};

// Pixel sizes along the two splitters: Source and Rest along the first
// (whose length is total), Meanings and Target along the second (whose
// length is restLength; Meanings 0 when the panel is hidden).
struct TRozmiaryPaneli {
    int Source = 0, Rest = 0, Meanings = 0, Target = 0;
};

TRozmiaryPaneli PaneSizes(const TProporcjeOkna& ratios, bool horizontal, bool meanings, int total);
// The second splitter's split of a length that differs from the first
// one's Rest (the vertical arrangement's right column).
TRozmiaryPaneli ColumnSizes(const TProporcjeOkna& ratios, bool horizontal, bool meanings, int total,
                            int restLength);

// The ratios after the user moved a splitter: the sizes the panes now have.
void StorePaneSizes(TProporcjeOkna& ratios, bool horizontal, bool meanings, int total, int restLength,
                    const TRozmiaryPaneli& sizes);

// The sentence view's left column: its ratio from a dragged width, and the
// width of a ratio (at least 50 pixels).
int SentenceViewRatio(int leftWidth, int width);
int SentenceViewLeftWidth(int ratio, int width);

} // namespace pramik2
