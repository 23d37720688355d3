// SPDX-License-Identifier: GPL-3.0-or-later
// Rich text as the edits, the files and the formatting snapshot exchange it:
// the text with its paragraph breaks as CR, the runs of character attributes
// and one set of paragraph attributes per paragraph. Plain data; the
// operations on it live beside it (platform/RichTextOps.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pramik2 {

// Character attributes of a rich edit's text. Style bits: 1 bold, 2 italic,
// 4 underline, 8 strike-out; colour 0x00BBGGRR. Offset is the vertical
// offset in twips (positive raises: superscript, negative: subscript). The
// character set and the pitch are kept for the records that carry them; a
// Unicode edit shows every character whatever its character set says.
struct EditTextAttributes {
    static constexpr std::uint8_t Bold = 1;
    static constexpr std::uint8_t Italic = 2;
    static constexpr std::uint8_t Underline = 4;
    static constexpr std::uint8_t StrikeOut = 8;
    std::string Face;
    int Size = 10;
    std::uint8_t Style = 0;
    std::uint32_t Colour = 0;
    int Charset = 1;
    int Offset = 0;
    int Pitch = 0;
    friend bool operator==(const EditTextAttributes&, const EditTextAttributes&) = default;
};

// The attributes that hold over a whole selection (Editor::SelectionConsistency).
inline constexpr unsigned kConsistentFace = 1;
inline constexpr unsigned kConsistentSize = 2;
inline constexpr unsigned kConsistentBold = 4;
inline constexpr unsigned kConsistentItalic = 8;
inline constexpr unsigned kConsistentUnderline = 16;
inline constexpr unsigned kConsistentStrikeOut = 32;
inline constexpr unsigned kConsistentColour = 64;
inline constexpr unsigned kConsistentCharset = 128;
inline constexpr unsigned kConsistentOffset = 256;
inline constexpr unsigned kConsistentAll = 511;

// Paragraph attributes; indents in twips.
struct EditParagraphAttributes {
    static constexpr int AlignLeft = 0;
    static constexpr int AlignRight = 1;
    static constexpr int AlignCentre = 2;
    static constexpr int AlignJustify = 3;
    int Alignment = AlignLeft;
    int LeftIndent = 0;
    int RightIndent = 0;
    int FirstIndent = 0; // of the first line, relative to LeftIndent
    bool Bullet = false;
    friend bool operator==(const EditParagraphAttributes&, const EditParagraphAttributes&) = default;
};

// The attributes in force from Start on.
struct EditFormatRun {
    int Start = 0;
    EditTextAttributes Attributes;
    friend bool operator==(const EditFormatRun&, const EditFormatRun&) = default;
};

struct RichText {
    // Paragraph breaks are single CRs; positions count UTF-16 units.
    std::u16string Text;
    // Ascending starts, the first at 0, none at or past the end of a
    // non-empty text; empty means the default attributes throughout.
    std::vector<EditFormatRun> Runs;
    // One per paragraph (number of CRs + 1); missing ones are the default.
    std::vector<EditParagraphAttributes> Paragraphs;
};

} // namespace pramik2
