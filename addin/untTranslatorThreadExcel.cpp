// SPDX-License-Identifier: GPL-3.0-or-later
#include "addin/untTranslatorThreadExcel.h"

#include "foundation/untUtils_CodePage.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace pramik2 {

namespace {

// The most cells one run visits; every cell costs a call into the host, so a
// larger range would hold the host for minutes.
constexpr std::int64_t kMaxCells = 1'000'000;

// The part of a selection that holds anything: a whole column or sheet
// selected is the used cells in it. Empty when they do not meet.
CellRange Intersection(const CellRange& a, const CellRange& b) {
    const std::int64_t top = std::max<std::int64_t>(a.FirstRow, b.FirstRow);
    const std::int64_t left = std::max<std::int64_t>(a.FirstColumn, b.FirstColumn);
    const std::int64_t bottom =
        std::min<std::int64_t>(std::int64_t{a.FirstRow} + a.Rows, std::int64_t{b.FirstRow} + b.Rows);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{a.FirstColumn} + a.Columns,
                                                      std::int64_t{b.FirstColumn} + b.Columns);
    if (bottom <= top || right <= left) return {a.FirstRow, a.FirstColumn, 0, 0};
    return {static_cast<int>(top), static_cast<int>(left), static_cast<int>(bottom - top),
            static_cast<int>(right - left)};
}

// 1200000 as "1 200 000", as Polish writes large numbers.
std::string Grouped(std::int64_t n) {
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

} // namespace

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
                if (application_->ActiveSheetIsWorksheet())
                    range_ = Intersection(range_, application_->UsedRange());
            } else {
                if (!application_->ActiveSheetIsWorksheet())
                    throw AutomationError("The active sheet has no cells.");
                range_ = application_->UsedRange();
            }
            // Counted wide: rows times columns of a host's range need not fit an int.
            const std::int64_t cells =
                std::int64_t{std::max(range_.Rows, 0)} * std::int64_t{std::max(range_.Columns, 0)};
            if (cells > kMaxCells) {
                Refuse("Zakres do przetłumaczenia ma " + Grouped(cells) + " komórek, a naraz można " +
                       "przetłumaczyć najwyżej " + Grouped(kMaxCells) +
                       ". Nic nie zostało przetłumaczone ani zmienione. Zaznacz mniejszy zakres " +
                       "i przetłumacz arkusz po części.");
            } else {
                rowCount_ = std::max(range_.Rows, 0);
                columnCount_ = std::max(range_.Columns, 0);
                rowIndex_ = 1;
                columnIndex_ = 1;
                UnitCount = static_cast<int>(cells);
            }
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
