// SPDX-License-Identifier: GPL-3.0-or-later
// TfrmArchiwumZdan: the sentence archive page by page, and
// TfrmArchiwumZdanDodaj, its dialog for one sentence and translation; thin
// views over TArchiwumZdanModel.
#pragma once

#include <QDialog>

#include <memory>

#include "app/untListyModel.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSpinBox;

namespace pramik2 {

class TfrmArchiwumZdanDodaj : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmArchiwumZdanDodaj(QWidget* parent);
    // Fills the dialog for a mode (0 new sentence, 1 new translation, 2 edit
    // a translation); the caller shows it.
    void Prepare(const std::u16string& sentence, const std::u16string& translation, int mode);
    std::u16string Sentence() const;
    std::u16string Translation() const;
    std::u16string OldTranslation() const { return old_; }
    int Mode() const { return mode_.Mode; }

  private:
    TArchiwumZdanDodaj mode_;
    std::u16string old_;
    QLineEdit *edtZdanie = nullptr, *edtTlumaczenie = nullptr;
    QPushButton* btnDodaj = nullptr;
};

class TfrmArchiwumZdan : public QDialog {
    Q_OBJECT
  public:
    TfrmArchiwumZdan(TTransSlownikZdan& archive, QWidget* parent);
    ~TfrmArchiwumZdan() override;
    TArchiwumZdanModel& Model() { return *model_; }
    // The dialog for one sentence, shown modally by the buttons; the tests
    // answer it.
    TfrmArchiwumZdanDodaj& AddDialog() { return *dodaj_; }
    void ShowModelPage();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int PageSizeOfList() const;
    void ShowTranslations();
    void UpdateButtons();
    void RunAddDialog(int mode);

    std::unique_ptr<TArchiwumZdanModel> model_;
    TfrmArchiwumZdanDodaj* dodaj_ = nullptr;
    bool filling_ = false;
    QListWidget *lsbZdania = nullptr, *lsbTlum = nullptr;
    QScrollBar* scbZdania = nullptr;
    QLineEdit* edtSzukaj = nullptr;
    QCheckBox *chbUzywajArchiwum = nullptr, *chbTlumaczenieDoArchiwum = nullptr, *chbCaleSlowa = nullptr,
              *chbMatchCase = nullptr;
    QPushButton *btnSzukaj = nullptr, *btnPokazWszystkie = nullptr, *btnDodaj = nullptr, *btnUsun = nullptr,
                *btnDodajTlum = nullptr, *btnUsunTlum = nullptr, *btnEdytujTlum = nullptr;
    QSpinBox* edtProcent = nullptr;
    QLabel* lblStatus = nullptr;
};

} // namespace pramik2
