// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/untUkladOkna.h"

using namespace pramik2;

TEST(UkladOkna, PaneSizesFollowTheStoredRatios) {
    const struct {
        TProporcjeOkna ratios;
        bool horizontal, meanings;
        int total, rest;
        TRozmiaryPaneli want;
    } cases[] = {
        // One above the other: the target pane takes MainRatio of the height.
        {{50, 50, 40, 30}, true, false, 600, 0, {300, 300, 0, 300}},
        {{25, 50, 40, 30}, true, false, 600, 0, {450, 150, 0, 150}},
        // With the meanings panel: meanings and target share their two ratios.
        {{50, 50, 40, 30}, true, true, 600, 0, {180, 420, 240, 180}},
        // Side by side: the source pane takes OknoWidthRatio of the width,
        // the meanings panel its share of the right column's height.
        {{50, 35, 40, 30}, false, false, 1000, 500, {350, 650, 0, 500}},
        {{50, 35, 40, 30}, false, true, 1000, 500, {350, 650, 200, 300}},
        // A tiny ratio still leaves a pane of 30 pixels.
        {{1, 50, 40, 30}, true, false, 600, 0, {570, 30, 0, 30}},
        // Halves go to the even neighbour: 50 % of 601 is 300.
        {{50, 50, 40, 30}, true, false, 601, 0, {301, 300, 0, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.horizontal << c.meanings << c.total << " " << c.ratios.MainRatio);
        const TRozmiaryPaneli s = ColumnSizes(c.ratios, c.horizontal, c.meanings, c.total, c.rest);
        EXPECT_EQ(s.Source, c.want.Source);
        EXPECT_EQ(s.Rest, c.want.Rest);
        EXPECT_EQ(s.Meanings, c.want.Meanings);
        EXPECT_EQ(s.Target, c.want.Target);
    }
}

TEST(UkladOkna, AMovedSplitterStoresTheRatiosThatGiveItsSizesBack) {
    TProporcjeOkna r;
    StorePaneSizes(r, true, false, 800, 0, {600, 200, 0, 200});
    EXPECT_EQ(r.MainRatio, 25);
    StorePaneSizes(r, true, true, 800, 0, {400, 400, 160, 240});
    EXPECT_EQ(r.OknoMiddleRatio, 20);
    EXPECT_EQ(r.OknoBottomRatio, 30);
    EXPECT_EQ(r.MainRatio, 25); // the other arrangement's ratios stay
    StorePaneSizes(r, false, true, 1000, 600, {300, 700, 150, 450});
    EXPECT_EQ(r.OknoWidthRatio, 30);
    EXPECT_EQ(r.OknoMiddleRatio, 25);
    for (bool horizontal : {true, false})
        for (bool meanings : {true, false}) {
            const TRozmiaryPaneli s = ColumnSizes(r, horizontal, meanings, 1000, 600);
            TProporcjeOkna back = r;
            StorePaneSizes(back, horizontal, meanings, 1000, 600, s);
            EXPECT_EQ(back.MainRatio, r.MainRatio);
            EXPECT_EQ(back.OknoWidthRatio, r.OknoWidthRatio);
            EXPECT_EQ(back.OknoMiddleRatio, r.OknoMiddleRatio);
            EXPECT_EQ(back.OknoBottomRatio, r.OknoBottomRatio);
        }
    StorePaneSizes(r, true, false, 0, 0, {}); // no size yet: nothing changes
    EXPECT_EQ(r.MainRatio, 25);
}

TEST(UkladOkna, TheSentenceViewsLeftColumn) {
    EXPECT_EQ(SentenceViewRatio(300, 1000), 30);
    EXPECT_EQ(SentenceViewRatio(10, 0), 0);
    EXPECT_EQ(SentenceViewLeftWidth(30, 1000), 300);
    EXPECT_EQ(SentenceViewLeftWidth(1, 1000), 50);
    EXPECT_EQ(SentenceViewLeftWidth(50, 40), 40); // never wider than the view
}
