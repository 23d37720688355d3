// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar page of the options when translating from Polish.
#pragma once

#include <QWidget>

#include "app/window/DialogWidgets.h"
#include "options/untOpcjeModel.h"

namespace pramik2 {

class TfraOpcjeGramatykaPl : public QWidget {
    Q_OBJECT
  public:
    TfraOpcjeGramatykaPl(TOpcjeGramatykaPl& model, QWidget* parent);
    void ShowModel();
    void StoreModel() const;

  private:
    TOpcjeGramatykaPl& model_;
    QComboBox* cmbPolGramTrybRozkazujacy = nullptr;
    QCheckBox* chbZmieniajSzykPrzydawkiPrzym = nullptr;
};

} // namespace pramik2
