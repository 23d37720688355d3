// SPDX-License-Identifier: GPL-3.0-or-later
// TfrmSlowaNietlumaczone: the words translations leave as they are, a thin
// view over TSlowaNietlumaczoneModel.
#pragma once

#include <QDialog>

#include "app/untListyModel.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace pramik2 {

class TfrmSlowaNietlumaczone : public QDialog {
    Q_OBJECT
  public:
    TfrmSlowaNietlumaczone(TTransSlownikNieTlum& list, int sourceLanguage, QWidget* parent);
    void Refill();

  private:
    void Update();
    TSlowaNietlumaczoneModel model_;
    QLineEdit* edtSlowo = nullptr;
    QListWidget* lsbNieTlum = nullptr;
    QPushButton *btnDodaj = nullptr, *btnUsun = nullptr;
};

} // namespace pramik2
