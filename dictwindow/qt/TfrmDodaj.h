// SPDX-License-Identifier: GPL-3.0-or-later
// TfrmDodaj: the user dictionary editor, a thin view over TUserDictEditor.
// A standard panel (headwords, senses, profiles, the add/delete/edit
// buttons) and a quick panel (definitions typed as text) share the window;
// single words and senses go through the add-word dialog.
//
// Main thread only; the dictionary and the profiles must outlive it.
#pragma once

#include "dictwindow/untDodaj.h"

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace pramik2 {

class TfrmDodaj : public QDialog {
  public:
    TfrmDodaj(TTransSlownikGlowny& userDictionary, TProfileTekstu& profiles, QWidget* parent = nullptr);

    // The add-word dialog: a word (empty: typed there) gives the line index
    // written or -1; a sense edit gives whether it was replaced. By default
    // the program's shared dialog.
    std::function<int(const QString& word)> AddWord;
    std::function<bool(int entry, int subRecord, int sense)> EditSense;
    // Where the quick-adding report goes (the question dialog by default).
    std::function<void(const QString& message)> ShowMessage;

    // The lists again from the dictionary (after a change made elsewhere,
    // a received change message, a switch of direction).
    void Refresh();
    // The panel shown: false the standard one, true the quick one.
    void ShowQuickPanel(bool quick);

    const TUserDictEditor& Model() const { return model_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ShowHeadwords();
    void ShowRows();
    void UpdateButtons();

    TUserDictEditor model_;
    QWidget* pnlDodajStandard_ = nullptr;
    QWidget* pnlDodajSzybko_ = nullptr;
    QListWidget* lsbSlownik_ = nullptr;
    QTreeWidget* lsvZnaczenia_ = nullptr;
    QPlainTextEdit* memProfile_ = nullptr;
    QPlainTextEdit* memDodajSzybko_ = nullptr;
    QPushButton* btnDodaj_ = nullptr;
    QPushButton* btnUsun_ = nullptr;
    QPushButton* btnDodajZnaczenie_ = nullptr;
    QPushButton* btnUsunZnaczenie_ = nullptr;
    QPushButton* btnEdytujZnaczenie_ = nullptr;
    QPushButton* btnDodajSzybko_ = nullptr;
    bool filling_ = false;
};

} // namespace pramik2
