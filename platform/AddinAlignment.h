// SPDX-License-Identifier: GPL-3.0-or-later
// Where the translation of a formatted text goes: given the source's
// formatting runs, the inline objects between them (fields, note anchors,
// bookmarks, frames, images) and the written words of the translation, which
// characters of the translation each run receives and where each object
// lands. The word processor, the spreadsheet and the page hosts lay out their
// aligned writes with it; it touches no host, so it is tested alone.
//
// Contract:
// - The source is the text of the runs, in order, without the objects; runs
//   are given by their ends (ascending, the last one the source length).
// - Each object stands between two runs: it is given as the number of runs
//   before it (0 = before the first), objects in document order.
// - The result gives every run one consecutive piece of the target (possibly
//   empty), the pieces in run order and together the whole target, and every
//   object a target position, in the same order as the objects, equal to the
//   end of the piece of the run before it. Hosts therefore never move an
//   object: they rewrite the text of each run in place.
// - A target character of a word goes to the run holding most of that
//   word's source; text between words follows the source text between them;
//   when the translation reorders words so that no order of the runs fits
//   every character, the fewest characters move to a neighbouring run.
// - An object lands after the translation of the word before it (with the
//   text after that word that it followed in the source, when the
//   translation kept that text).
// - Without words (a sentence taken whole from the archive) all text goes to
//   the first run of each stretch between objects, and objects land at the
//   same share of the target as they stood in the source.
// - Words whose positions lie outside the texts, or overlap an earlier word
//   of the target, are ignored.
#pragma once

#include "platform/AddinHosts.h"

#include <string_view>
#include <vector>

namespace pramik2 {

struct TextSpan {
    int Start = 0;
    int End = 0;
    bool operator==(const TextSpan&) const = default;
};

struct AlignedLayout {
    std::vector<TextSpan> Runs; // per source run, its piece of the target
    std::vector<int> Objects;   // per object, its target position
};

AlignedLayout LayOutAlignedText(std::u16string_view source, std::u16string_view target,
                                const std::vector<int>& runEnds, const std::vector<int>& objectsAfterRun,
                                const std::vector<AlignedWord>& words);

} // namespace pramik2
