// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar page of the options when translating from Russian.
#pragma once

#include <QWidget>

#include "app/window/DialogWidgets.h"
#include "options/untOpcjeModel.h"

namespace pramik2 {

class TfraOpcjeGramatykaRu : public QWidget {
    Q_OBJECT
  public:
    // Builds the controls only; TfrmOpcjeTrans passes model_.GramatykaRu, which lives as long as
    // the dialog that owns this page.
    TfraOpcjeGramatykaRu(TOpcjeGramatykaRu& model, QWidget* parent);
    void ShowModel();
    // Called by TfrmOpcjeTrans::StoreModel before the model is saved; it is const because it
    // writes only through the model reference.
    void StoreModel() const;

  private:
    TOpcjeGramatykaRu& model_;
    dlg::RadioGroup rdgZaimekVy, rdgRusGramZaimekMy, rdgRusGramZaimekOni;
    QCheckBox* chbRuPomijajZaimki = nullptr;
    QCheckBox* chbRuTyWyZWielkiej = nullptr;
    QComboBox* cmbRusGramCzasPrzyszly = nullptr;
    QComboBox* cmbRusGramTrybRozkazujacy = nullptr;
    QComboBox* cmbTlumaczSovetskij = nullptr;
};

} // namespace pramik2
