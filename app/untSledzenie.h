// SPDX-License-Identifier: GPL-3.0-or-later
// Following a sentence or a word from one editor to its partner in the other:
// the word-tracking maps of the two editors share segment indexes and word
// numbers, so the segment (or word) under the caret in one editor names the
// range to select in the other.
#pragma once

#include "app/untSledzOkno.h"

#include <string_view>
#include <vector>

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

// The one edit that turns a text into another: at Position, Removed units
// went away and Added came in (both 0: the same text). The editors report
// format changes as text changes, so the maps learn of an edit from this.
struct TEdycjaTekstu {
    int Position = 0, Removed = 0, Added = 0;
};
TEdycjaTekstu EditBetween(std::u16string_view before, std::u16string_view after);

// One line of the side-by-side view: a sentence of the source editor and its
// translation in the target editor (start -1: that side's text went away).
struct TParaZdan {
    int SourceStart = -1, SourceEnd = -1;
    int TargetStart = -1, TargetEnd = -1;
};

// The sentence pairs of a translation, in order, while both maps have a
// segment: a side counts only while it lies within its editor's text, and a
// pair whose two sides both went away is left out.
std::vector<TParaZdan> SentencePairs(const TSledzOkno& source, int sourceLength, const TSledzOkno& target,
                                     int targetLength);

} // namespace pramik2
