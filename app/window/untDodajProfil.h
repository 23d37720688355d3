// SPDX-License-Identifier: GPL-3.0-or-later
// TfrmDodajProfil: a text-kind profile's name and the profiles it includes,
// a thin view over TDodajProfilModel.
#pragma once

#include <QDialog>

#include "options/untOpcjeModel.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace pramik2 {

class TfrmDodajProfil : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDodajProfil(QWidget* parent);
    // Fills the dialog for a new profile or the profile at the index; false
    // (nothing to show) for an index outside the list.
    bool Prepare(int index);
    // Stores the edit; the caller calls it after the dialog was accepted.
    void Store();

  private:
    TDodajProfilModel model_;
    QLineEdit* edtProfilNazwa = nullptr;
    QListWidget* lsbProfile = nullptr;
    QPushButton* btnOK = nullptr;
};

} // namespace pramik2
