// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/libreoffice/CalcHost.h"

#include <com/sun/star/beans/XPropertySetInfo.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XTextFieldsSupplier.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include <algorithm>

namespace pramik2::office {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// An office exception's message, converted to UTF-8, becomes the AutomationError the add-in
// receives; each public method below rethrows office failures through it.
AutomationError Failure(const css::uno::Exception& e) {
    return AutomationError(rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8).getStr());
}

// The used area of a sheet, as an address.
css::table::CellRangeAddress UsedArea(const Reference<css::sheet::XSpreadsheet>& sheet) {
    // The cursor first jumps to the start of the used area without selecting, then extends to its
    // end, so it spans the whole used area. The address is inclusive and 0-based. UNO_QUERY_THROW
    // throws if the cursor lacks either interface.
    Reference<css::sheet::XSheetCellCursor> cursor = sheet->createCursor();
    Reference<css::sheet::XUsedAreaCursor> used(cursor, UNO_QUERY_THROW);
    used->gotoStartOfUsedArea(false);
    used->gotoEndOfUsedArea(true);
    return Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
}

// A cursor the given number of characters into a cell's text.
Reference<css::text::XTextRange> CountedCursor(const Reference<css::text::XText>& text, int characters) {
    Reference<css::text::XTextCursor> cursor = text->createTextCursor();
    cursor->gotoStart(false);
    // goRight takes a sal_Int16, so the count is walked in steps of at most 32767: 70000
    // characters go as 32767, 32767 and 4466. A step that fails, for example past the text's end,
    // stops the walk and leaves the cursor where it got to.
    for (int left = characters; left > 0;) {
        const sal_Int16 step = static_cast<sal_Int16>(std::min(left, 0x7fff));
        if (!cursor->goRight(step, false)) break;
        left -= step;
    }
    return Reference<css::text::XTextRange>(cursor.get());
}

// Turns a 0-based inclusive address into a 1-based first row and column plus counts: rows 2 to 4
// become first row 3 and 3 rows.
CellRange ToCellRange(const css::table::CellRangeAddress& a) {
    return {a.StartRow + 1, a.StartColumn + 1, a.EndRow - a.StartRow + 1, a.EndColumn - a.StartColumn + 1};
}

} // namespace

CalcHost::CalcHost(const Reference<css::frame::XModel>& model) : model_(model) {}

CellRange CalcHost::UsedRange() {
    try {
        Reference<css::sheet::XSpreadsheetView> view(model_->getCurrentController(), UNO_QUERY_THROW);
        // The active sheet is kept in sheet_. CellText refuses every cell until UsedRange or
        // RangeSelection has set it.
        sheet_ = view->getActiveSheet();
        return ToCellRange(UsedArea(sheet_));
    } catch (const css::uno::Exception& e) {
        throw Failure(e);
    }
}

CellRange CalcHost::RangeSelection() {
    try {
        Reference<css::frame::XController> controller = model_->getCurrentController();
        Reference<css::sheet::XSpreadsheetView> view(controller, UNO_QUERY_THROW);
        sheet_ = view->getActiveSheet();
        Reference<css::view::XSelectionSupplier> supplier(controller, UNO_QUERY_THROW);
        const css::uno::Any chosen = supplier->getSelection();
        // A single range answers XCellRangeAddressable, and a multiple selection answers only
        // XIndexAccess. Anything else, such as a drawing object, leaves range empty and is refused
        // below.
        Reference<css::sheet::XCellRangeAddressable> range(chosen, UNO_QUERY);
        if (!range.is()) {
            // Several ranges: the first of them.
            Reference<css::container::XIndexAccess> ranges(chosen, UNO_QUERY);
            if (ranges.is() && ranges->getCount() > 0) range.set(ranges->getByIndex(0), UNO_QUERY);
        }
        if (!range.is()) throw AutomationError("No cells are selected.");
        css::table::CellRangeAddress a = range->getRangeAddress();
        // A whole column or row selected visits only the cells in use.
        const css::table::CellRangeAddress used = UsedArea(sheet_);
        // A whole column B, from row 0 to the sheet's last row, against a used area A1:D10 (rows 0
        // to 9) clips to rows 0 to 9 of column 1, that is 10 rows and 1 column.
        a.StartRow = std::max(a.StartRow, used.StartRow);
        a.StartColumn = std::max(a.StartColumn, used.StartColumn);
        a.EndRow = std::min(a.EndRow, used.EndRow);
        a.EndColumn = std::min(a.EndColumn, used.EndColumn);
        // A selection wholly outside the used area yields no cells: its clipped start, made
        // 1-based, with zero rows and columns.
        if (a.StartRow > a.EndRow || a.StartColumn > a.EndColumn)
            return {a.StartRow + 1, a.StartColumn + 1, 0, 0};
        return ToCellRange(a);
    } catch (const css::uno::Exception& e) {
        throw Failure(e);
    }
}

Reference<css::text::XText> CalcHost::CellText(const CellRange& range, int row, int column) {
    // Both the cell's row and column and the range's first row and column count from 1, hence the
    // minus 2: first row 3 with row 1 gives sheet row 2. getCellByPosition takes the column first.
    if (!sheet_.is() || row < 1 || column < 1) throw AutomationError("Invalid cell.");
    return Reference<css::text::XText>(
        sheet_->getCellByPosition(range.FirstColumn + column - 2, range.FirstRow + row - 2), UNO_QUERY_THROW);
}

CellValue CalcHost::Cell(const CellRange& range, int row, int column) {
    try {
        const Reference<css::text::XText> text = CellText(range, row, column);
        // The count rises before the type is known, so empty, number and formula cells are counted
        // as well as text cells.
        ++cellsRead_;
        Reference<css::table::XCell> cell(text, UNO_QUERY_THROW);
        switch (cell->getType()) {
        case css::table::CellContentType_TEXT: return {CellKind::Text, ToU16(text->getString())};
        case css::table::CellContentType_VALUE: return {CellKind::Number, ToU16(text->getString())};
        case css::table::CellContentType_FORMULA: return {CellKind::Formula, ToU16(text->getString())};
        default: return {CellKind::Empty, {}};
        }
    } catch (const css::uno::Exception& e) {
        throw Failure(e);
    }
}

void CalcHost::SetCellText(const CellRange& range, int row, int column, std::u16string_view text) {
    try {
        // setString replaces the cell's whole content with one unformatted piece.
        CellText(range, row, column)->setString(ToOU(text));
    } catch (const css::uno::Exception& e) {
        throw Failure(e);
    }
}

void CalcHost::SetCellTextAligned(const CellRange& range, int row, int column, std::u16string_view source,
                                  std::u16string_view text, const std::vector<AlignedWord>& words) {
    try {
        const Reference<css::text::XText> cellText = CellText(range, row, column);
        // Done means RewriteRuns has already written the cell, and Keep leaves it as it was. Only
        // OnePiece writes here, as plain text.
        switch (RewriteRuns(cellText, source, text, words)) {
        case CellWrite::Done: break;
        case CellWrite::OnePiece: cellText->setString(ToOU(text)); break;
        case CellWrite::Keep: break;
        }
    } catch (const css::uno::Exception& e) {
        throw Failure(e);
    }
}

CalcHost::CellWrite CalcHost::RewriteRuns(const Reference<css::text::XText>& cellText,
                                          std::u16string_view source, std::u16string_view text,
                                          const std::vector<AlignedWord>& words) {
    // A cell's text is its paragraphs joined by line breaks, with the text
    // its fields show in their places.
    struct Field {
        // Start and End index the shown text (paragraphs plus field texts); TargetStart and
        // TargetEnd index the translation.
        int Start = 0, End = 0; // in the source
        int TargetStart = 0, TargetEnd = 0;
        Reference<css::beans::XPropertySet> Object;
    };
    std::vector<CapturedParagraph> paragraphs;
    std::vector<Field> fields;
    Reference<css::container::XEnumerationAccess> access(cellText, UNO_QUERY_THROW);
    Reference<css::container::XEnumeration> items = access->createEnumeration();
    std::u16string shown, plain;
    bool formatted = false;
    while (items->hasMoreElements()) {
        paragraphs.push_back(
            CaptureParagraph(Reference<css::uno::XInterface>(items->nextElement(), UNO_QUERY)));
        const CapturedParagraph& p = paragraphs.back();
        if (paragraphs.size() > 1) {
            shown += u'\n';
            plain += u'\n';
        }
        plain += p.Text;
        // The paragraph's text is copied piece by piece up to each object's position, with that
        // object's shown text inserted there. This way Start and End measure the field within
        // shown.
        std::size_t last = 0;
        for (std::size_t k = 0; k < p.Objects.size(); ++k) {
            const std::size_t at = static_cast<std::size_t>(p.Objects[k]);
            shown += p.Text.substr(last, at - last);
            Field f;
            f.Start = static_cast<int>(shown.size());
            shown += p.ObjectTexts[k];
            f.End = static_cast<int>(shown.size());
            f.Object = p.ObjectFields[k];
            fields.push_back(f);
            last = at;
        }
        shown += p.Text.substr(last);
        // With one line, one portion and no objects, a plain write loses nothing.
        formatted = formatted || paragraphs.size() > 1 || p.Portions.size() > 1 || !p.Objects.empty();
    }
    // A plain cell of one line is written as one piece; so is one whose text
    // is not what was translated.
    if (!formatted || shown != source) return CellWrite::OnePiece;

    // A field is never rewritten: the translation of its text is taken out
    // of the target (and shown by the field, when it is a link). Where that
    // translation cannot be found, the cell keeps its text rather than lose
    // the field.
    for (Field& f : fields) {
        // A field that shows no text has nothing to find. Its target span stays empty, so it is
        // not cut out below.
        if (f.End == f.Start) continue;
        // The field's translation runs from the first to the last target position of the words
        // wholly inside it: words at 30..35 and 37..42 give 30..42.
        int start = -1, end = -1;
        for (const AlignedWord& w : words)
            if (w.SourceStart >= f.Start && w.SourceEnd <= f.End) {
                start = start < 0 ? w.TargetStart : std::min(start, w.TargetStart);
                end = std::max(end, w.TargetEnd);
            }
        if (start < 0) {
            // Without such words, the field's text is looked for unchanged in the translation, for
            // example a name left as it was, and its first occurrence is taken.
            const std::size_t found = text.find(
                source.substr(static_cast<std::size_t>(f.Start), static_cast<std::size_t>(f.End - f.Start)));
            if (found == std::u16string_view::npos) return CellWrite::Keep;
            start = static_cast<int>(found);
            end = start + f.End - f.Start;
        }
        f.TargetStart = start;
        f.TargetEnd = end;
    }
    // Only fields with a non-empty translation are cut out. They are sorted by their place in the
    // translation, so target is built in one pass.
    std::vector<Field> taken;
    for (const Field& f : fields)
        if (f.TargetEnd > f.TargetStart) taken.push_back(f);
    std::sort(taken.begin(), taken.end(),
              [](const Field& a, const Field& b) { return a.TargetStart < b.TargetStart; });
    std::u16string target;
    int at = 0;
    for (const Field& f : taken) {
        // If two fields' translations overlap, or a field's translation crosses a line break, the
        // field cannot be cut out cleanly, so the cell is kept.
        if (f.TargetStart < at || text.substr(static_cast<std::size_t>(f.TargetStart),
                                              static_cast<std::size_t>(f.TargetEnd - f.TargetStart))
                                          .find(u'\n') != std::u16string_view::npos)
            return CellWrite::Keep;
        target += text.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(f.TargetStart - at));
        at = f.TargetEnd;
    }
    target += text.substr(static_cast<std::size_t>(at));
    // Maps a shown position to the text without field texts by subtracting the fields that end at
    // or before it: with a field at 5..9, position 12 becomes 8.
    const auto inSource = [&](int p) {
        int gone = 0;
        for (const Field& f : fields)
            if (f.End <= p) gone += f.End - f.Start;
        return p - gone;
    };
    // The same mapping for the translation, counting only the fields cut out of it.
    const auto inTarget = [&](int p) {
        int gone = 0;
        for (const Field& f : taken)
            if (f.TargetEnd <= p) gone += f.TargetEnd - f.TargetStart;
        return p - gone;
    };
    std::vector<AlignedWord> plainWords;
    for (const AlignedWord& w : words) {
        bool inField = false;
        // Words touching a field on either side belong to the field's text rather than to the
        // runs, so they are dropped. The rest are moved to field-free positions.
        for (const Field& f : fields) inField = inField || (w.SourceStart < f.End && w.SourceEnd > f.Start);
        for (const Field& f : taken)
            inField = inField || (w.TargetStart < f.TargetEnd && w.TargetEnd > f.TargetStart);
        if (!inField)
            plainWords.push_back({inSource(w.SourceStart), inSource(w.SourceEnd), inTarget(w.TargetStart),
                                  inTarget(w.TargetEnd)});
    }

    // Each line rewritten with its own words, the last first: the counted
    // positions of the lines before it stay as they are. A translation that
    // does not keep the lines has no line of its own for each.
    std::vector<std::size_t> lineStarts{0};
    for (std::size_t i = 0; i < target.size(); ++i)
        if (target[i] == u'\n') lineStarts.push_back(i + 1);
    // Without fields, the cell can still be written whole; with fields, writing it whole would
    // lose them.
    if (lineStarts.size() != paragraphs.size()) return fields.empty() ? CellWrite::OnePiece : CellWrite::Keep;
    std::vector<int> sourceStarts, counted;
    // The loop's source counter hides the parameter of that name. sourceStarts gives each
    // paragraph's start in the field-free text, where paragraphs are joined by one break. counted
    // gives its start as the cursor counts: code points, plus one per object and one per break. A
    // paragraph of two characters and one object puts the next at 4.
    for (std::size_t i = 0, source = 0, characters = 0; i < paragraphs.size(); ++i) {
        sourceStarts.push_back(static_cast<int>(source));
        counted.push_back(static_cast<int>(characters));
        source += paragraphs[i].Text.size() + 1;
        // An object is one character to the cell's cursors.
        characters +=
            static_cast<std::size_t>(CodePoints(paragraphs[i].Text)) + paragraphs[i].Objects.size() + 1;
    }
    // A link shows the translation of its text (set first: a field's
    // object finds it by its place, which the writes below move). The
    // cell's own field objects, in order: those of the text's portions are
    // copies.
    std::vector<Reference<css::beans::XPropertySet>> cellFields;
    // Collects the cell's field objects in enumeration order. They replace the captured ones only
    // when the counts agree, pairing them by position.
    if (Reference<css::text::XTextFieldsSupplier> supplier{cellText, UNO_QUERY}; supplier.is()) {
        Reference<css::container::XEnumeration> all = supplier->getTextFields()->createEnumeration();
        while (all->hasMoreElements()) cellFields.emplace_back(all->nextElement(), UNO_QUERY);
    }
    for (std::size_t k = 0; k < fields.size() && cellFields.size() == fields.size(); ++k)
        fields[k].Object = cellFields[k];
    // taken holds copies made before that replacement, so each copy is matched to its field again
    // by its start.
    for (Field& f : taken)
        for (const Field& g : fields)
            if (g.Start == f.Start) f.Object = g.Object;
    for (const Field& f : taken) {
        if (!f.Object.is()) continue;
        Reference<css::beans::XPropertySetInfo> info = f.Object->getPropertySetInfo();
        // Only a field that has both a URL and a Representation property gets the translation of
        // its text; other fields keep what they show.
        if (info.is() && info->hasPropertyByName("URL") && info->hasPropertyByName("Representation"))
            f.Object->setPropertyValue(
                "Representation",
                css::uno::Any(ToOU(text.substr(static_cast<std::size_t>(f.TargetStart),
                                               static_cast<std::size_t>(f.TargetEnd - f.TargetStart)))));
    }
    for (std::size_t i = paragraphs.size(); i-- > 0;) {
        const CapturedParagraph& paragraph = paragraphs[i];
        const int sourceStart = sourceStarts[i],
                  sourceEnd = sourceStart + static_cast<int>(paragraph.Text.size());
        const std::size_t targetStart = lineStarts[i];
        // targetEnd stops before the line's break; the last line runs to the end of target.
        const std::size_t targetEnd = i + 1 < lineStarts.size() ? lineStarts[i + 1] - 1 : target.size();
        const std::u16string_view line =
            std::u16string_view(target).substr(targetStart, targetEnd - targetStart);
        if (paragraph.Portions.empty()) {
            // Nothing to write into (a line of fields alone): after its fields.
            if (!line.empty())
                cellText->insertString(
                    CountedCursor(cellText, counted[i] + static_cast<int>(paragraph.Objects.size())),
                    ToOU(line), false);
            continue;
        }
        std::vector<AlignedWord> own;
        // A word is kept for this line only when its source lies inside this paragraph and its
        // target inside this line. Its positions are then made relative to those starts.
        for (const AlignedWord& w : plainWords)
            if (w.SourceStart >= sourceStart && w.SourceEnd <= sourceEnd &&
                w.TargetStart >= static_cast<int>(targetStart) && w.TargetEnd <= static_cast<int>(targetEnd))
                own.push_back({w.SourceStart - sourceStart, w.SourceEnd - sourceStart,
                               w.TargetStart - static_cast<int>(targetStart),
                               w.TargetEnd - static_cast<int>(targetStart)});
        // The whole paragraph is cut as one stretch at its counted position and rewritten with
        // this line and its own words.
        TextStretch stretch = CutStretch(paragraph, 0, static_cast<int>(paragraph.Text.size()), counted[i]);
        RewriteStretch(stretch, line, own);
    }
    return CellWrite::Done;
}

} // namespace pramik2::office
