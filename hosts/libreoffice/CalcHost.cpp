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
        Reference<css::container::XEnumerationAccess> access(cellText, UNO_QUERY_THROW);
        Reference<css::container::XEnumeration> paragraphs = access->createEnumeration();
        Reference<css::uno::XInterface> first;
        int count = 0;
        while (paragraphs->hasMoreElements()) {
            first.set(paragraphs->nextElement(), UNO_QUERY);
            ++count;
        }
        // One paragraph of several runs: run by run. A plain cell, or one
        // of several lines, as one piece.
        if (count == 1) {
            const CapturedParagraph paragraph = CaptureParagraph(first);
            if (paragraph.Portions.size() > 1 && paragraph.Text == source) {
                TextStretch stretch = CutStretch(paragraph, 0, static_cast<int>(paragraph.Text.size()), true);
                RewriteStretch(stretch, text, words);
                return;
            }
        }
        cellText->setString(ToOU(text));
    } catch (const css::uno::Exception& e) {
        throw Failure(e);
    }
}

} // namespace pramik2::office
