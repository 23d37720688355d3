// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard page of the options dialogs: the letter shortcuts of the
// source and the target language, over TOpcjeKlawiaturaModel.
#pragma once

#include <QWidget>

#include "options/untOpcjeModel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace pramik2 {

class TfraOpcjeKlawiatura : public QWidget {
    Q_OBJECT
  public:
    TfraOpcjeKlawiatura(TOpcjeKlawiaturaModel& model, QWidget* parent);
    // The model's state into the controls (after the model was loaded).
    void ShowModel();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowLanguageMap();
    TOpcjeKlawiaturaModel& model_;
    bool loading_ = false;
    QComboBox* cmbSkrotyJezyk = nullptr;
    QLabel* lblUklad = nullptr;
    QComboBox* cmbUklad = nullptr;
    QCheckBox* chbKlawiaturaWlaczSkroty = nullptr;
    QCheckBox* chbKlawiaturaBlokujUklad = nullptr;
    QTableWidget* sgrSkroty = nullptr;
};

} // namespace pramik2
