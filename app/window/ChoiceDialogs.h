// SPDX-License-Identifier: GPL-3.0-or-later
// The three small windows that steer a running translation: the word dialog
// (TfrmTlumaczReczne), the sentence variants (TfrmTlumaczZdanie) and the
// pause between paragraphs (TfrmPoZdaniu). Tool windows over the main
// window, never modal; they talk to the worker only through its flags and
// its main-thread word operations. Each control disables itself before it
// sets a flag, so a second click of a late event sets nothing twice.
#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "app/untPodswietlenieSlowa.h"
#include "engine/untTransThreadView.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace pramik2 {

class TTranslatorThread;
using TWorkerOf = std::function<TTranslatorThread*()>;

class TfrmPoZdaniu : public QDialog {
    Q_OBJECT
  public:
    // onContinue: the main window's editors become read-only again.
    TfrmPoZdaniu(QWidget* owner, TWorkerOf worker, std::function<void()> onContinue);
    void Pause(); // shown with "Kontynuuj" enabled
    QPushButton* btnKontynuuj = nullptr;
    QPushButton* btnPrzerwij = nullptr;

  private:
    TWorkerOf worker_;
    std::function<void()> onContinue_;
};

class TfrmTlumaczZdanie : public QDialog {
    Q_OBJECT
  public:
    TfrmTlumaczZdanie(QWidget* owner, TWorkerOf worker);
    void ShowVariants(const std::vector<std::u16string>& texts);
    QListWidget* lsbZdania = nullptr;
    QPushButton* btnWybierz = nullptr;
    QPushButton* btnKoniec = nullptr;

  private:
    void Choose();
    TWorkerOf worker_;
};

class TfrmTlumaczReczne : public QDialog {
    Q_OBJECT
  public:
    TfrmTlumaczReczne(QWidget* owner, TWorkerOf worker);
    // Filled with the worker's current utterance and shown (main thread,
    // from the worker's call).
    void Fill(TStanOknaSlowa state, TCustomWypowiedzenie& utterance, TCustomWypSlowo* word);
    // The list shows the word's translations, the first one selected.
    void SetWord(TCustomWypSlowo& word);
    bool Correction() const { return correction_; }

    QTextEdit* redZrodlo = nullptr;
    QTextEdit* redTlumaczenie = nullptr;
    QLabel* lblWyraz = nullptr;
    QLabel* lblWyrazTlum = nullptr;
    QListWidget* lsbOdpowiedniki = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnWybrane = nullptr;
    QPushButton* btnIgnoruj = nullptr;
    QPushButton* btnKoniec = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Chosen();
    void AddWord();
    void Ignore();
    void Preview();
    void HideUnlessWordByWord();
    void SetButtonsEnabled(bool enabled);
    // Correction state: the pointer over an editor, or a click there.
    void PointerAt(QTextEdit* editor, const QPoint& point, bool pressed);
    void ShowHighlight();

    TWorkerOf worker_;
    bool correction_ = false;
    TCustomWypSlowo* word_ = nullptr; // the word the list shows (valid while the worker waits)
    int currentTargetStart_ = 0;
    int currentTargetLength_ = 0;
    std::vector<int> sourceStarts_, sourceEnds_; // flat word n's range in redZrodlo
    TPodswietlenieSlowa highlight_;
};

} // namespace pramik2
