// SPDX-License-Identifier: GPL-3.0-or-later
// The text of an office paragraph as the add-in sees it: its formatting runs
// (the office's text portions) with what stands between them (fields, note
// anchors, bookmarks, frames), and the rewriting of a stretch of it with a
// translation so that every run keeps its own formatting and every object
// stays where the office holds it. Writer paragraphs and Calc cells share it.
//
// Contract:
// - Everything here runs on the thread that serves the host calls; every
//   office failure is thrown as AutomationError, never as an office
//   exception.
// - A segment's range is an office text cursor: it follows the office's own
//   edits elsewhere in the text.
#pragma once

#include "platform/AddinHosts.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/uno/Reference.hxx>
#include <rtl/ustring.hxx>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pramik2::office {

namespace css = ::com::sun::star;

std::u16string ToU16(const rtl::OUString& text);
rtl::OUString ToOU(std::u16string_view text);

// A formatting run, or a part of one: text of one text portion.
struct TextSegment {
    css::uno::Reference<css::text::XText> Text;
    css::uno::Reference<css::text::XTextRange> Range;
    int Start = 0; // in the stretch's text, UTF-16 units
    std::u16string Content;
    // Characters from the start of Text, for texts whose ranges do not
    // follow edits (a Calc cell): there every write finds its place by
    // counting. -1: the range follows edits (Writer).
    int Offset = -1;
    // For a segment cut without its range (ParagraphCutter::Cut with
    // ranges false): its portion of the paragraph and where in that
    // portion it starts (UTF-16 units); -1 otherwise.
    int Portion = -1;
    int PortionStart = 0;
};

// A stretch of text with the objects between its segments.
struct TextStretch {
    std::u16string Text;
    std::vector<TextSegment> Segments;
    std::vector<int> ObjectsAfter;    // per object: the number of segments before it
    std::vector<int> ObjectPositions; // per object: its position in Text
};

// A paragraph: its text portions joined, the objects at their positions.
struct CapturedParagraph {
    std::u16string Text;
    struct Portion {
        css::uno::Reference<css::text::XTextRange> Range;
        int Start = 0;
        std::u16string Content;
    };
    std::vector<Portion> Portions;
    std::vector<int> Objects; // positions in Text, ascending
    // Per object: the text it shows, and its field when it is one.
    std::vector<std::u16string> ObjectTexts;
    std::vector<css::uno::Reference<css::beans::XPropertySet>> ObjectFields;
    css::uno::Reference<css::text::XText> ParentText;
    css::lang::Locale Locale;
};

// Reads the portions of a paragraph (anything with an enumeration of text
// portions: a Writer paragraph, a paragraph of a Calc cell).
CapturedParagraph CaptureParagraph(const css::uno::Reference<css::uno::XInterface>& paragraph);

// The part [start, end) of a paragraph as a stretch: its segments get
// cursors of their own, or, for a text whose ranges do not follow edits
// (countedFrom >= 0: the characters of the text before the paragraph), their
// offsets from the start of the text (an object counts as one character).
TextStretch CutStretch(const CapturedParagraph& paragraph, int start, int end, int countedFrom = -1);

// Cuts the stretches of one paragraph in order, each starting where the
// one before ended or later, for a text whose ranges follow edits (Writer):
// a cursor per portion walks on from the last cut, so cutting a whole
// paragraph into its sentences moves through its text once, not once per
// sentence.
//
// Cut without ranges, the stretches get their cursors only when they are
// written (Place), in order, and the walkers go on from the end of what was
// written (Written): the office updates every cursor in a paragraph at each
// edit of it, so a cursor kept for every sentence of a long paragraph would
// make each write cost as much as the paragraph.
class ParagraphCutter {
  public:
    explicit ParagraphCutter(CapturedParagraph paragraph);
    // As CutStretch(paragraph, start, end); without ranges when ranges is
    // false.
    TextStretch Cut(int start, int end, bool ranges = true);
    // Gives the segments of a stretch cut without ranges their cursors;
    // stretches are placed in the order they were cut.
    void Place(TextStretch& stretch);
    // After a placed stretch was rewritten (RewriteStretch): ends holds,
    // per segment before the rewriting, its portion and its end in it.
    void Written(const std::vector<std::pair<int, int>>& ends, const TextStretch& now);

  private:
    void Walk(std::size_t portion, int to);

    CapturedParagraph paragraph_;
    std::vector<css::uno::Reference<css::text::XTextCursor>> walkers_;
    std::vector<int> walked_; // UTF-16 units of the portion the walker is past
    std::size_t firstPortion_ = 0;
    std::size_t firstObject_ = 0;
};

// Characters as the office's cursors count them (a surrogate pair is one).
int CodePoints(std::u16string_view text);

// The stretch cut to its first length characters (the objects after them
// dropped).
TextStretch Prefix(const TextStretch& stretch, int length);

// Rewrites the stretch with the translation text (words relative to the
// stretch's text and to text); returns the ranges of the new text, one per
// segment that received text. Each run's new text is put inside the run,
// so it keeps the run's formatting, hyperlink and bookmarks around it.
std::vector<css::uno::Reference<css::text::XTextRange>>
RewriteStretch(TextStretch& stretch, std::u16string_view text, const std::vector<AlignedWord>& words);

// The office locale of a language identifier (1045 Polish, 1049 Russian).
css::lang::Locale LocaleOf(int languageId);

// Reports the exception being handled (an office exception with its message,
// or any other) through the error report, whose hook writes the office's
// log; called inside a catch block, never throws.
void ReportOfficeCaught(std::string_view doing) noexcept;

} // namespace pramik2::office
