// SPDX-License-Identifier: GPL-3.0-or-later
// The spreadsheet worker: translates the cells of the selection or of the
// active sheet's used range in place, row by row, left to right. Only cells
// holding text are rewritten: a formula keeps its formula and a number stays
// a number, so a translation never destroys what the sheet computes.
#pragma once

#include "addin/untTranslatorThreadCommon.h"
#include "platform/AddinHosts.h"

namespace pramik2 {

class TTransThreadExcel : public TCustomTransThreadLines {
  public:
    using TCustomTransThreadLines::TCustomTransThreadLines;

    AutomationObject* HostObject = nullptr; // the application; set before the start
    bool SelectionOnly = false;

  protected:
    void CountUnits() override;
    void ReadUnit() override;
    void WriteUnit() override;

  private:
    void NextCell();

    SpreadsheetHost* application_ = nullptr;
    CellRange range_;
    int columnCount_ = 0;
    int rowCount_ = 0;
    int columnIndex_ = 1;
    int rowIndex_ = 1;
    CellKind cellKind_ = CellKind::Empty;
};

} // namespace pramik2
