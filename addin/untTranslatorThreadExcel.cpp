// SPDX-License-Identifier: GPL-3.0-or-later
#include "addin/untTranslatorThreadExcel.h"

#include "foundation/untUtils_CodePage.h"

namespace pramik2 {

void TTransThreadExcel::CountUnits() {
    ZeroBasedUnits = false;
    UnitCount = 0;
    application_ = dynamic_cast<SpreadsheetHost*>(HostObject);
    if (!application_) {
        SetErrorCode(kAddinErrorWrongHost);
    } else {
        try {
            if (SelectionOnly) {
                range_ = application_->RangeSelection();
            } else {
                if (!application_->ActiveSheetIsWorksheet())
                    throw AutomationError("The active sheet has no cells.");
                range_ = application_->UsedRange();
            }
            rowCount_ = range_.Rows;
            columnCount_ = range_.Columns;
            rowIndex_ = 1;
            columnIndex_ = 1;
            UnitCount = rowCount_ * columnCount_;
        } catch (const AutomationError&) {
            SetErrorCode(kAddinErrorAutomation);
            UnitCount = 0;
        }
    }
    ProgressMin = 0;
    ProgressMax = UnitCount;
    ProgressPosition = 0;
}

void TTransThreadExcel::ReadUnit() {
    const CellValue v = application_->Cell(range_, rowIndex_, columnIndex_);
    cellKind_ = v.Kind;
    // Only text is translated; anything else reaches the engine empty and
    // is not written back.
    SourceWide = v.Kind == CellKind::Text ? v.Text : std::u16string();
    Source = WideToAnsiLang(SourceWide, 1);
}

void TTransThreadExcel::WriteUnit() {
    if (cellKind_ == CellKind::Text && ResultWide != SourceWide)
        application_->SetCellTextAligned(range_, rowIndex_, columnIndex_, SourceWide, ResultWide, Alignment);
    NextCell();
}

void TTransThreadExcel::NextCell() {
    if (++columnIndex_ > columnCount_) {
        ++rowIndex_;
        columnIndex_ = 1;
    }
}

} // namespace pramik2
