// SPDX-License-Identifier: GPL-3.0-or-later
// TfrmPisownia2, the spelling dialog over TSprawdzPisownie, and
// TfrmPisowniaOpcje, the six spelling options. The check runs while the
// modal dialog is shown; it waits for the user inside the dialog's own event
// processing, so the buttons answer it.
#pragma once

#include <QDialog>

#include <memory>

#include "app/untSprawdzPisownie.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace pramik2 {

class TfrmPisowniaOpcje : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmPisowniaOpcje(QWidget* parent);
    void Prepare(); // the settings into the boxes

  private:
    QCheckBox *chbIgnorujDuze = nullptr, *chbIgnorujZCyframi = nullptr, *chbIgnorujPowtorzone = nullptr,
              *chbProponujZSG = nullptr, *chbProponujZSO = nullptr, *chbProponujZSU = nullptr;
};

class TfrmPisownia2 : public QDialog, public TSpellHost {
    Q_OBJECT
  public:
    TfrmPisownia2(QTextEdit& source, int sourceLanguage, QWidget* parent);
    ~TfrmPisownia2() override;

    // TSpellHost
    void ShowWord(const std::string& word) override;
    void AddSuggestion(const std::string& word, bool noSuggestion) override;
    void Pump() override;
    void Wait() override;
    bool AskContinue() override;
    void Finished() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    void Run();
    void AnswerWith(TSpellAnswer kind);
    void UpdateButtons();

    QTextEdit& source_;
    int language_;
    std::unique_ptr<TSprawdzPisownie> check_;
    bool started_ = false;
    QLabel* lblSlowo = nullptr;
    QLineEdit* edtZmien = nullptr;
    QListWidget* lsbZmien = nullptr;
    QPushButton *btnZmien = nullptr, *btnZmienAll = nullptr, *btnDodaj = nullptr;
};

} // namespace pramik2
