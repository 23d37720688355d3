// SPDX-License-Identifier: GPL-3.0-or-later
// The documents of the hosts that the add-in library translates in place: a
// word-processor document (sentences of ranges with formatting), a
// spreadsheet (cells of the selection or of the active sheet's used range)
// and a browser page (title, body HTML, frames). These interfaces stand for
// the hosts' automation objects: the LibreOffice extension
// (hosts/libreoffice/) implements the word processor and the spreadsheet
// over Writer and Calc, and AddinMemoryHosts.h has in-memory ones (tests,
// files).
//
// Contract:
// - A host object is handed to the library as an AutomationObject, the
//   stand-in for an IDispatch pointer; the library asks it for the interface
//   it needs with dynamic_cast (the stand-in for QueryInterface), so a
//   document of the wrong kind is told apart from a failing one.
// - Every member runs on the host's thread. A member that the host refuses
//   throws AutomationError.
// - Ranges are character positions in UTF-16 units, end exclusive.
// - The library and a host built apart from it (an office extension) share
//   these classes across two shared objects: both check
//   kAddinHostInterfaceVersion when the host loads the library, and every
//   change of a class here, of the host hooks or of the options form raises
//   it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The classes that cross the boundary of the add-in library (a host makes or
// catches them, the library casts or throws them) keep their type information
// visible; everything else the library holds is hidden from its hosts.
#define PRAMIK2_HOST_INTERFACE __attribute__((visibility("default")))

namespace pramik2 {

// The version of the interfaces below.
inline constexpr int kAddinHostInterfaceVersion = 3;

// One written word of a translation: the characters of the source it
// translates and the characters of the translation written for it, both end
// exclusive. A word the translation drops has an empty target; a word added
// by the translation has no source (SourceStart == SourceEnd).
struct AlignedWord {
    int SourceStart = 0;
    int SourceEnd = 0;
    int TargetStart = 0;
    int TargetEnd = 0;
    bool operator==(const AlignedWord&) const = default;
};

// A failure of the host while serving an automation call.
class PRAMIK2_HOST_INTERFACE AutomationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The common base of everything the hosts hand over.
class PRAMIK2_HOST_INTERFACE AutomationObject {
  public:
    virtual ~AutomationObject() = default;
};

// A character range of a word-processor document.
struct WordRange {
    int Start = 0;
    int End = 0;
};

// A word-processor document. The selection and every range handed out
// follow the edits made through Replace, as the host's own ranges do.
class PRAMIK2_HOST_INTERFACE WordDocumentHost : public virtual AutomationObject {
  public:
    // The number of sentences of the document, or of those touching the
    // selection.
    virtual int SentenceCount(bool selection) = 0;
    // Sentence index (1-based) of the document or of the selection; a
    // sentence includes its trailing blanks and its closing mark.
    virtual WordRange Sentence(bool selection, int index) = 0;
    virtual std::u16string Text(const WordRange& range) = 0;
    // Replaces the range's text as one piece: the new text takes the
    // formatting of the range's first character. The range then covers the
    // new text.
    virtual void Replace(WordRange& range, std::u16string_view text) = 0;
    // Replaces the range's text, which is source, by its translation text,
    // each word of the translation taking the formatting of the source words
    // it translates (words: the written words, positions relative to the
    // range and to text); what the host holds inside the range besides text
    // (fields, notes, bookmarks) stays. An empty words list (a sentence taken
    // whole from the archive) gives the text the formatting of the range's
    // first run. The range then covers the new text. A host without
    // formatting runs writes it as one piece.
    virtual void ReplaceAligned(WordRange& range, std::u16string_view source, std::u16string_view text,
                                const std::vector<AlignedWord>& words) {
        (void)source;
        (void)words;
        Replace(range, text);
    }
    // Sets the proofing language of the range's characters.
    virtual void SetLanguage(const WordRange& range, int languageId) = 0;
    virtual void ScreenRefresh() = 0;
};

// What a spreadsheet cell holds.
enum class CellKind { Empty, Number, Text, Formula };

struct CellValue {
    CellKind Kind = CellKind::Empty;
    // The value as text: a number in its text form, a formula's computed
    // value, empty for an empty cell.
    std::u16string Text;
};

// A rectangle of cells, 1-based and inclusive.
struct CellRange {
    int FirstRow = 1;
    int FirstColumn = 1;
    int Rows = 0;
    int Columns = 0;
};

// A spreadsheet application with its active workbook.
class PRAMIK2_HOST_INTERFACE SpreadsheetHost : public virtual AutomationObject {
  public:
    virtual CellRange RangeSelection() = 0;
    // False when the active sheet is not a worksheet (a chart).
    virtual bool ActiveSheetIsWorksheet() = 0;
    virtual CellRange UsedRange() = 0;
    // Cell (row, column) relative to the range, 1-based.
    virtual CellValue Cell(const CellRange& range, int row, int column) = 0;
    // Writes text into the cell, replacing what it held.
    virtual void SetCellText(const CellRange& range, int row, int column, std::u16string_view text) = 0;
    // Writes the translation of a text cell whose text was source, a cell
    // with formatted words keeping each word's formatting as ReplaceAligned
    // does; a plain cell is written as SetCellText writes it.
    virtual void SetCellTextAligned(const CellRange& range, int row, int column, std::u16string_view source,
                                    std::u16string_view text, const std::vector<AlignedWord>& words) {
        (void)source;
        (void)words;
        SetCellText(range, row, column, text);
    }
};

// An HTML page shown in a browser.
class PRAMIK2_HOST_INTERFACE HtmlDocumentHost : public virtual AutomationObject {
  public:
    virtual std::u16string Title() = 0;
    virtual void SetTitle(std::u16string_view title) = 0;
    virtual std::u16string BodyOuterHtml() = 0;
    virtual std::u16string BodyInnerHtml() = 0;
    virtual void SetBodyInnerHtml(std::u16string_view html) = 0;
    virtual int FramesLength() = 0;
    // The embedded objects of the page in order: frames (a BrowserHost) and
    // anything else (plug-ins), which the walk counts and passes over.
    virtual std::vector<AutomationObject*> EmbeddedObjects() = 0;
};

// A browser (a frame of a page) and the document it shows.
class PRAMIK2_HOST_INTERFACE BrowserHost : public virtual AutomationObject {
  public:
    // The shown document; null when none.
    virtual AutomationObject* Document() = 0;
};

// Word-processor language identifiers of the proofing languages.
inline constexpr int kWordLanguagePolish = 1045;
inline constexpr int kWordLanguageRussian = 1049;

} // namespace pramik2
