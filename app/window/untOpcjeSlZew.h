// SPDX-License-Identifier: GPL-3.0-or-later
// TfrmOpcjeSlZew: the options of the stand-alone dictionary window, a thin
// view over TOpcjeSlZewModel.
#pragma once

#include <QDialog>

#include <array>

#include "app/window/DialogWidgets.h"
#include "options/untOpcjeModel.h"

class QLineEdit;
class QTabWidget;

namespace pramik2 {

class TfraOpcjeKlawiatura;

class TfrmOpcjeSlZew : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmOpcjeSlZew(QWidget* parent);
    void Prepare();
    TOpcjeSlZewModel& Model() { return model_; }
    // The colour buttons' work once a colour is chosen: tags 1..5 a sample's
    // text colour, 6 the background of all six samples.
    void SetColour(int tag, TColor colour);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowModel();
    void ShowColours();
    void Confirm();

    TOpcjeSlZewModel model_;
    QTabWidget* pgcOpcje = nullptr;
    QRadioButton *rdbSlownikWlasny = nullptr, *rdbSlownikTrans = nullptr;
    QCheckBox *chbDrukujHaslo = nullptr, *chbDrukujNotatki = nullptr, *chbMinimalizujDoTraya = nullptr,
              *chbUruchamiajPrzyStarcie = nullptr, *chbPrzechodzeniePrzezKlik = nullptr;
    std::array<QLabel*, 6> lblKolor{};
    QLineEdit* edtHotKey = nullptr;
    QCheckBox *chbHotKeyWlacz = nullptr, *chbHotKeyAktywujOkno = nullptr;
    TfraOpcjeKlawiatura* fraKlawiatura = nullptr;
};

} // namespace pramik2
