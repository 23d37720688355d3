// SPDX-License-Identifier: GPL-3.0-or-later
// Operations on rich text (platform/RichText.h) shared by the in-memory
// editor, the RTF reader and writer and the formatting snapshot.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/RichText.h"

namespace pramik2 {

// The attributes of every unit of the text (def where no run says otherwise).
std::vector<EditTextAttributes> ExpandRuns(const RichText& text, const EditTextAttributes& def);
// Runs from per-unit attributes, equal neighbours merged.
std::vector<EditFormatRun> CompressRuns(const std::vector<EditTextAttributes>& perUnit);
// Merges equal neighbours and drops runs that start at or past the end.
void NormalizeRuns(RichText& text);
// The attributes at a position (the last unit's for a position at the end).
EditTextAttributes AttributesAt(const RichText& text, int position, const EditTextAttributes& def);
// The runs of a range, the first starting at start; one run for length 0.
std::vector<EditFormatRun> RunsOfRange(const RichText& text, int start, int length,
                                       const EditTextAttributes& def);
// Number of paragraphs (CRs + 1) and the paragraph holding a position.
int ParagraphCount(const RichText& text);
int ParagraphOf(const RichText& text, int position);
// The attributes of a paragraph (the default for a missing entry).
EditParagraphAttributes ParagraphAt(const RichText& text, int paragraph);
// Replaces count units at start by the text in the attributes; LF and CR LF
// become one CR. Paragraph attributes follow the paragraphs they belong to.
void ReplaceRange(RichText& text, int start, int count, std::u16string_view inserted,
                  const EditTextAttributes& attributes, const EditTextAttributes& def);
// Changes the attributes of a range.
void ChangeRange(RichText& text, int start, int count, const std::function<void(EditTextAttributes&)>& change,
                 const EditTextAttributes& def);
// Which attributes hold over all the runs (kConsistent* bits).
unsigned AttributeConsistency(const std::vector<EditFormatRun>& runs);
// LF and CR LF as one CR.
std::u16string NormaliseBreaks(std::u16string_view text);

} // namespace pramik2
