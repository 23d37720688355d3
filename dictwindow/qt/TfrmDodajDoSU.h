// SPDX-License-Identifier: GPL-3.0-or-later
// TfrmDodajDoSU: the add-word dialog, a thin view over TAddWordModel. One
// source word with one translation goes into the user dictionary of the
// current direction, or one sense of a user dictionary entry is edited.
//
// The translator's meanings pop-up, its choice and spelling dialogs and the
// user dictionary editor all open it through OpenAddWordDialog.
//
// Main thread only; the dictionary and the profiles must outlive the dialog.
#pragma once

#include "dictwindow/untDodajDoSU.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pramik2 {

class TfrmDodajDoSU : public QDialog {
  public:
    TfrmDodajDoSU(TTransSlownikGlowny& userDictionary, TProfileTekstu& profiles, int sourceLanguage,
                  int targetLanguage, QWidget* parent = nullptr);

    // Modal: the line index of the entry written, or -1 when cancelled.
    int AddWord(const QString& word);
    // Modal: true when the sense was replaced.
    bool EditSense(int entry, int subRecord, int sense);

    // The same without running the dialog (its owner shows it, or a test
    // clicks it): the dialog filled for an addition or an edit.
    void PrepareAdd(const QString& word);
    bool PrepareEdit(int entry, int subRecord, int sense);
    // What the last confirmed use wrote: the line index (-1 none).
    int Written() const { return written_; }
    // The translation of the last confirmed use, as the user typed it.
    QString WrittenTranslation() const;

    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FillPartsOfSpeech();
    void FillKinds(QComboBox* kinds, const TAddWordSide& side);
    void ShowModel();
    void ReadModel();
    void UpdateButton();
    // The kind of a side proposed from its text's ending, then the forms.
    void ProposeKind(bool source);
    void ShowForms();

    TAddWordModel model_;
    TProfileTekstu& profiles_;
    int sourceLanguage_;
    int targetLanguage_;
    int written_ = -1;
    QLineEdit* edtWyraz_ = nullptr;
    QLineEdit* edtTlumaczenie_ = nullptr;
    QComboBox* cmbCzescMowyWyraz_ = nullptr;
    QComboBox* cmbRodzajWyraz_ = nullptr;
    QComboBox* cmbCzescMowyTlum_ = nullptr;
    QComboBox* cmbRodzajTlum_ = nullptr;
    QCheckBox* chbUwzgledniajFormy_ = nullptr;
    QLabel* lblFormy_ = nullptr;
    QListWidget* lsbProfile_ = nullptr;
    QLabel* lblBlad_ = nullptr;
    QPushButton* btnDodaj_ = nullptr;
    bool filling_ = false;
};

// The add-word dialog over the program's user dictionary of the current
// direction and the settings' profiles: the line index of the entry written,
// or -1 when the user cancelled. An empty word lets the user type one.
// With translation given, it receives the translation written.
int OpenAddWordDialog(QWidget* parent, const QString& word, QString* translation = nullptr);
// The edit of one sense of the program's user dictionary; true when replaced.
bool OpenEditSenseDialog(QWidget* parent, int entry, int subRecord, int sense);

} // namespace pramik2
