// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/libreoffice/CalcHost.h"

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
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include <algorithm>

namespace pramik2::office {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

AutomationError Failure(const css::uno::Exception& e) {
    return AutomationError(rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8).getStr());
}

// The used area of a sheet, as an address.
css::table::CellRangeAddress UsedArea(const Reference<css::sheet::XSpreadsheet>& sheet) {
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
    for (int left = characters; left > 0;) {
        const sal_Int16 step = static_cast<sal_Int16>(std::min(left, 0x7fff));
        if (!cursor->goRight(step, false)) break;
        left -= step;
    }
    return Reference<css::text::XTextRange>(cursor.get());
}

CellRange ToCellRange(const css::table::CellRangeAddress& a) {
    return {a.StartRow + 1, a.StartColumn + 1, a.EndRow - a.StartRow + 1, a.EndColumn - a.StartColumn + 1};
}

} // namespace

CalcHost::CalcHost(const Reference<css::frame::XModel>& model) : model_(model) {}

CellRange CalcHost::UsedRange() {
    try {
        Reference<css::sheet::XSpreadsheetView> view(model_->getCurrentController(), UNO_QUERY_THROW);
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
        a.StartRow = std::max(a.StartRow, used.StartRow);
        a.StartColumn = std::max(a.StartColumn, used.StartColumn);
        a.EndRow = std::min(a.EndRow, used.EndRow);
        a.EndColumn = std::min(a.EndColumn, used.EndColumn);
        if (a.StartRow > a.EndRow || a.StartColumn > a.EndColumn)
            return {a.StartRow + 1, a.StartColumn + 1, 0, 0};
        return ToCellRange(a);
    } catch (const css::uno::Exception& e) {
        throw Failure(e);
    }
}

Reference<css::text::XText> CalcHost::CellText(const CellRange& range, int row, int column) {
    if (!sheet_.is() || row < 1 || column < 1) throw AutomationError("Invalid cell.");
    return Reference<css::text::XText>(
        sheet_->getCellByPosition(range.FirstColumn + column - 2, range.FirstRow + row - 2), UNO_QUERY_THROW);
}

CellValue CalcHost::Cell(const CellRange& range, int row, int column) {
    try {
        const Reference<css::text::XText> text = CellText(range, row, column);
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
        CellText(range, row, column)->setString(ToOU(text));
    } catch (const css::uno::Exception& e) {
        throw Failure(e);
    }
}

void CalcHost::SetCellTextAligned(const CellRange& range, int row, int column, std::u16string_view source,
                                  std::u16string_view text, const std::vector<AlignedWord>& words) {
    try {
        const Reference<css::text::XText> cellText = CellText(range, row, column);
        if (!RewriteRuns(cellText, source, text, words)) cellText->setString(ToOU(text));
    } catch (const css::uno::Exception& e) {
        throw Failure(e);
    }
}

bool CalcHost::RewriteRuns(const Reference<css::text::XText>& cellText, std::u16string_view source,
                           std::u16string_view text, const std::vector<AlignedWord>& words) {
    // A cell's text is its paragraphs joined by line breaks.
    std::vector<CapturedParagraph> paragraphs;
    Reference<css::container::XEnumerationAccess> access(cellText, UNO_QUERY_THROW);
    Reference<css::container::XEnumeration> items = access->createEnumeration();
    std::u16string joined;
    bool formatted = false;
    while (items->hasMoreElements()) {
        paragraphs.push_back(
            CaptureParagraph(Reference<css::uno::XInterface>(items->nextElement(), UNO_QUERY)));
        if (paragraphs.size() > 1) joined += u'\n';
        joined += paragraphs.back().Text;
        formatted = formatted || paragraphs.size() > 1 || paragraphs.back().Portions.size() > 1;
    }
    // A plain cell of one line is written as one piece; so is one whose text
    // is not what was translated (a field's text in it) or whose
    // translation does not keep its lines, as then no line has a
    // translation of its own.
    std::vector<std::size_t> lineStarts{0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == u'\n') lineStarts.push_back(i + 1);
    if (!formatted || joined != source || lineStarts.size() != paragraphs.size()) return false;

    // Each line rewritten with its own words, the last first: the counted
    // positions of the lines before it stay as they are.
    std::vector<int> sourceStarts;
    for (std::size_t i = 0, at = 0; i < paragraphs.size(); ++i) {
        sourceStarts.push_back(static_cast<int>(at));
        at += paragraphs[i].Text.size() + 1;
    }
    for (std::size_t i = paragraphs.size(); i-- > 0;) {
        const CapturedParagraph& paragraph = paragraphs[i];
        const int sourceStart = sourceStarts[i],
                  sourceEnd = sourceStart + static_cast<int>(paragraph.Text.size());
        const std::size_t targetStart = lineStarts[i];
        const std::size_t targetEnd = i + 1 < lineStarts.size() ? lineStarts[i + 1] - 1 : text.size();
        const std::u16string_view line = text.substr(targetStart, targetEnd - targetStart);
        const int before =
            CodePoints(std::u16string_view(joined).substr(0, static_cast<std::size_t>(sourceStart)));
        if (paragraph.Portions.empty()) {
            if (!line.empty()) cellText->insertString(CountedCursor(cellText, before), ToOU(line), false);
            continue;
        }
        std::vector<AlignedWord> own;
        for (const AlignedWord& w : words)
            if (w.SourceStart >= sourceStart && w.SourceEnd <= sourceEnd &&
                w.TargetStart >= static_cast<int>(targetStart) && w.TargetEnd <= static_cast<int>(targetEnd))
                own.push_back({w.SourceStart - sourceStart, w.SourceEnd - sourceStart,
                               w.TargetStart - static_cast<int>(targetStart),
                               w.TargetEnd - static_cast<int>(targetStart)});
        TextStretch stretch = CutStretch(paragraph, 0, static_cast<int>(paragraph.Text.size()), before);
        RewriteStretch(stretch, line, own);
    }
    return true;
}

} // namespace pramik2::office
