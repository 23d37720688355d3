// SPDX-License-Identifier: GPL-3.0-or-later
// The find (TfrmZnajdz) and replace (TfrmZamien) dialogs: small non-modal
// windows on top of the translator window that hold the search text, the
// replacement and the two options and hand every button to one callback of
// the window with an action code. The searching is the window's.
#pragma once

#include <QDialog>

#include <functional>

#include "app/untZnajdzZamien.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace pramik2 {

// Action codes of the callback.
inline constexpr int kZnajdzNastepny = 0;
inline constexpr int kZamienJeden = 1;
inline constexpr int kZamienWszystko = 2;
inline constexpr int kPrzerwij = 3;

class TfrmSzukajBase : public QDialog {
    Q_OBJECT
  public:
    using TCallback = std::function<void(TfrmSzukajBase& dialog, int code)>;

    QLabel* lblZnajdz = nullptr;
    QLineEdit* edtZnajdz = nullptr;
    QCheckBox* chbTylkoCaleWyrazy = nullptr;
    QCheckBox* chbUwzgledniajWielkoscLiter = nullptr;
    QPushButton* btnZnajdzNastepny = nullptr;
    QPushButton* btnAnuluj = nullptr;

    void SetCallback(TCallback callback) { callback_ = std::move(callback); }
    bool Busy() const { return busy_; }
    virtual void SetBusy(bool busy);
    // The edit boxes take the font of the language.
    void SetLanguage(int language);
    // The texts and options as the engine takes them.
    virtual TSzukajOpcje Options() const;
    // The captions in the interface language.
    virtual void ApplyTexts();

  protected:
    explicit TfrmSzukajBase(QWidget* parent);
    void Call(int code);
    void Cancel();
    virtual void UpdateButtons();
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

    TCallback callback_;
    bool busy_ = false;
};

class TfrmZnajdz : public TfrmSzukajBase {
    Q_OBJECT
  public:
    explicit TfrmZnajdz(QWidget* parent);
    void ApplyTexts() override;
};

class TfrmZamien : public TfrmSzukajBase {
    Q_OBJECT
  public:
    explicit TfrmZamien(QWidget* parent);

    QLabel* lblZamien = nullptr;
    QLineEdit* edtZamien = nullptr;
    QPushButton* btnZamien = nullptr;
    QPushButton* btnZamienWszystko = nullptr;
    QProgressBar* prbPostep = nullptr;

    void SetBusy(bool busy) override;
    TSzukajOpcje Options() const override;
    void ApplyTexts() override;

  protected:
    void UpdateButtons() override;
};

} // namespace pramik2
