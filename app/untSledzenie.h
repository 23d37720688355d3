// SPDX-License-Identifier: GPL-3.0-or-later
// Following a sentence or a word from one editor to its partner in the other:
// the word-tracking maps of the two editors share segment indexes and word
// numbers, so the segment (or word) under the caret in one editor names the
// range to select in the other.
#pragma once

#include "app/untSledzOkno.h"

namespace pramik2 {

struct TSledzWynik {
    bool Found = false;
    // The range under the caret in the focused editor and its partner.
    int HereStart = -1, HereLength = 0;
    int ThereStart = -1, ThereLength = 0;
    // Sentences: the segment index (the range a retranslation takes).
    int Segment = -1;
};

// words: follow the tracked word, else the sentence. Found only when all four
// ends lie within their editor's text (0 .. its length).
TSledzWynik FollowPartner(const TSledzOkno& here, int hereLength, const TSledzOkno& there, int thereLength,
                          int caret, bool words);

} // namespace pramik2
