// SPDX-License-Identifier: GPL-3.0-or-later
// A Calc document as the add-in's spreadsheet host: the selection clipped to
// the used area of its sheet, or the used area of the active sheet. Only
// text cells are read as text; numbers, formulas and empty cells are
// reported as such and never written. A cell whose text has formatted words,
// fields or several lines is written line by line and run by run, so each
// word keeps its formatting; its fields stay (a link shows the translation
// of its text), and a cell whose field's translation cannot be told apart
// keeps its text rather than lose the field.
// Every office failure reaches the add-in as AutomationError.
#pragma once

#include "hosts/libreoffice/OfficeText.h"

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>

namespace pramik2::office {

class CalcHost : public SpreadsheetHost {
  public:
    explicit CalcHost(const css::uno::Reference<css::frame::XModel>& model);

    CellRange RangeSelection() override;
    bool ActiveSheetIsWorksheet() override { return true; }
    CellRange UsedRange() override;
    CellValue Cell(const CellRange& range, int row, int column) override;
    void SetCellText(const CellRange& range, int row, int column, std::u16string_view text) override;
    void SetCellTextAligned(const CellRange& range, int row, int column, std::u16string_view source,
                            std::u16string_view text, const std::vector<AlignedWord>& words) override;

    int CellsRead() const { return cellsRead_; }

  private:
    css::uno::Reference<css::text::XText> CellText(const CellRange& range, int row, int column);
    enum class CellWrite {
        Done,     // written run by run
        OnePiece, // to be written as one piece
        Keep,     // left as it was: writing it would lose a field
    };
    CellWrite RewriteRuns(const css::uno::Reference<css::text::XText>& cellText, std::u16string_view source,
                          std::u16string_view text, const std::vector<AlignedWord>& words);

    css::uno::Reference<css::frame::XModel> model_;
    css::uno::Reference<css::sheet::XSpreadsheet> sheet_;
    int cellsRead_ = 0;
};

} // namespace pramik2::office
