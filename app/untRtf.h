// SPDX-License-Identifier: GPL-3.0-or-later
// RTF reading and writing for the translator's editors: what they write
// (autosave files, saved documents) and what they meet (files of word
// processors): fonts with their character sets (238 Central European, 204
// Cyrillic), colours, bold, italic, underline, strike-out, size, super- and
// subscript, paragraphs with alignment, indents and bullets, \uN characters
// and \'hh bytes read in the code page of the font in force. Table cells
// become paragraphs and footnotes follow the text; everything else a file
// holds (pictures, headers, footers, styles, fields' instructions) is
// skipped, and what of it was the document's content is reported.
//
// The reader never fails: damaged or truncated input gives what could be
// read; only input that does not start as RTF is refused.
#pragma once

#include <string>
#include <string_view>

#include "platform/RichText.h"

namespace pramik2 {

// True when the bytes start as RTF ("{\rtf").
bool LooksLikeRtf(std::string_view bytes);
// What a document held that the editors cannot: its text is read, the rest
// is left out.
struct TRtfDropped {
    bool Pictures = false;  // pictures and drawings
    bool Objects = false;   // embedded objects (charts, formulas)
    bool TextBoxes = false; // text boxes and shapes with text
    bool Headers = false, Footers = false;
    bool Comments = false;
    bool Any() const { return Pictures || Objects || TextBoxes || Headers || Footers || Comments; }
};

// Reads RTF into rich text; false (and text untouched) when it is not RTF.
// dropped, when given, learns what was left out.
bool ReadRtf(std::string_view bytes, RichText& text, TRtfDropped* dropped = nullptr);
// What was left out, named in Polish for the user ("obrazy, nagłówki i
// stopki"); empty when nothing was.
std::string DroppedContentNames(const TRtfDropped& dropped);
// Writes rich text as RTF; def fills attributes the text does not say.
std::string WriteRtf(const RichText& text, const EditTextAttributes& def);

} // namespace pramik2
