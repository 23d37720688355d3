// SPDX-License-Identifier: GPL-3.0-or-later
// TfrmSlownikiUzytkownika: the user dictionary manager, and
// TfrmSlownikiUzytkownikaDodaj, its dialog for one entry of the list (file
// location and description); thin views over TUserDictManager.
#pragma once

#include "dictwindow/untSlownikiUzytkownika.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace pramik2 {

class TfrmSlownikiUzytkownikaDodaj : public QDialog {
  public:
    TfrmSlownikiUzytkownikaDodaj(TUserDictManager& manager, QWidget* parent = nullptr);
    // Modal; 1 when the entry was stored.
    int Execute(int row, TManagerDialogMode mode);
    // The location as the "..." button would set it (tests, a caller that knows it).
    void SetLocation(const QString& path);
    void accept() override;

  private:
    TUserDictManager& manager_;
    TManagerDialogMode mode_ = TManagerDialogMode::New;
    int row_ = -1;
    QLineEdit* edtPlik_ = nullptr;
    QLineEdit* edtOpis_ = nullptr;
    QPushButton* btnDodaj_ = nullptr;
};

class TfrmSlownikiUzytkownika : public QDialog {
  public:
    // currentEntries: the lines of the user dictionary loaded now.
    TfrmSlownikiUzytkownika(TTransUstawienia& settings, std::function<int()> currentEntries,
                            QWidget* parent = nullptr);
    void FillList(int select);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    int SelectedRow() const;
    void UpdateButtons();

    TUserDictManager manager_;
    std::function<int()> currentEntries_;
    TfrmSlownikiUzytkownikaDodaj* dialog_ = nullptr;
    QTreeWidget* lsvSlowniki_ = nullptr;
    QPushButton* btnEdytuj_ = nullptr;
    QPushButton* btnUsun_ = nullptr;
    QPushButton* btnUstawBiezacy_ = nullptr;
};

// The translator's command: the manager over the settings' list, modal, the
// current dictionary counted from the loaded user dictionary.
void OpenUserDictionaryManager(QWidget* parent);

} // namespace pramik2
