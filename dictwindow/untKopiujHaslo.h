// SPDX-License-Identifier: GPL-3.0-or-later
// Copying the rendered entry without its hidden text. The view keeps hidden
// runs (excluded senses, hidden halves of phrases) as "start:end" ranges;
// a copy deletes them, and a selection given in the view's positions is
// moved and shrunk to cover the same visible text in the copy.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pramik2 {

struct TCopyPlan {
    // The ranges [start, end) to delete, last first, none overlapping.
    std::vector<std::pair<int, int>> Deletions;
    int Start = 0;
    int Length = 0; // <= 0: nothing selected
};

// Items without ":", with a part that is not a number, or with start >= end
// are skipped; ranges are clipped to the text and overlapping ones merged.
TCopyPlan PlanEntryCopy(const std::vector<std::string>& ranges, int textLength, int start, int length);

// The text with the hidden ranges deleted, and of that the selection (the
// whole text for start 0 and the full length).
std::u16string CopyEntryText(std::u16string_view text, const std::vector<std::string>& ranges, int start,
                             int length);

} // namespace pramik2
