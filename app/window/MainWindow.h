// SPDX-License-Identifier: GPL-3.0-or-later
// TfrmMain, the translator window: the source editor above the target
// editor, the meanings panel between them during an interactive run, the
// status bar with the progress bar and the two clocks. A thin view: the
// state lives in TMainState, the writing of a translation in
// TEditorTranslatorView, the translation in TTranslatorThread.
//
// Main thread only.
#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/untEdytorView.h"
#include "app/untKorektaWOknie.h"
#include "app/untMainState.h"
#include "app/untSledzOkno.h"
#include "app/untSlownikWOknie.h"
#include "app/untZnaczeniaPopup.h"
#include "foundation/untKeyboardInput.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTableWidget;
class QTextEdit;
class QTimer;

namespace pramik2 {

class QtMainThreadCalls;
class TextEditAdapter;
class TTranslatorThread;
class TfrmSlownikZew;
class TfrmPoZdaniu;
class TfrmTlumaczReczne;
class TfrmTlumaczZdanie;
class TfrmSzukajBase;
class TfrmZnajdz;
class TfrmZamien;
class InstanceMessageWatcher;

class TfrmMain : public QMainWindow {
    Q_OBJECT

  public:
    TfrmMain();
    ~TfrmMain() override;

    QTextEdit* redTop = nullptr;
    QTextEdit* redBottom = nullptr;
    QTextEdit* redUkryty = nullptr; // the clipboard's text on its way to a translation
    QAction* actTlumacz = nullptr;
    QAction* actTlumaczPoZdaniu = nullptr;
    QAction* mniTlumaczSchowekDolacz = nullptr;
    QAction* mniTlumaczSchowekNowy = nullptr;
    QAction* mniPlikZakoncz = nullptr;
    QAction* mniNarzedziaSlownik = nullptr; // the dictionary at the word of the source editor
    // The dictionary pane beside the editors: "Brak", "Z lewej", "Z prawej".
    QAction* mniSlownikWOknie[3] = {nullptr, nullptr, nullptr};
    QWidget* pnlTransSlownik = nullptr;
    QLabel* lblTransSlownik = nullptr;
    QTextEdit* redTransSlownik = nullptr;
    QWidget* pnlMiddle = nullptr;
    QTableWidget* sgrZnaczenia = nullptr;
    QPushButton* btnZnaczeniaDodaj = nullptr;
    QPushButton* btnZnaczeniaKontynuuj = nullptr;
    QPushButton* btnZnaczeniaKoniec = nullptr;
    QLabel* lblTransTop = nullptr;
    QLabel* lblTransBottom = nullptr;

    const TMainState& State() const { return state_; }
    bool Busy() const { return state_.Busy(); }
    // The worker of the running translation, or null.
    TTranslatorThread* Worker() const { return worker_.get(); }

    // Starts a translation of the source editor (redTop or redUkryty) from
    // first to end (-1: the start, the end of the text).
    void StartTranslation(QTextEdit* source, int first, int end, bool keepTarget, bool sentenceBySentence);
    // The stop command: the worker is asked to stop; the window leaves the
    // busy state when it has ended.
    void StopTranslation();
    void TranslateClipboard(bool keepTarget);

    TfrmPoZdaniu* PoZdaniu() const { return poZdaniu_; }
    TfrmTlumaczReczne* TlumaczReczne() const { return tlumaczReczne_; }
    TfrmTlumaczZdanie* TlumaczZdanie() const { return tlumaczZdanie_; }

    // The dictionary tool window, made on first use over the loaded
    // dictionaries, shown and looking up the word (empty: as it was).
    void LookUpInDictionary(const QString& word);
    TfrmSlownikZew* Dictionary() const { return dictionary_.get(); }

    void UpdateWindowCaption();
    void UpdatePaneCaptions();
    // The dictionary pane shown on its side (or hidden) as the settings say.
    void ApplyLayout();
    // The word at the source editor's caret into the dictionary window and
    // the pane, when either shows it.
    void LookUpCaretWord();

    // -- editing tools, input channels and the correction of a translation
    // (MainWindow_Edit.cpp, MainWindow_Input.cpp, MeaningsPopup.cpp)
    QAction* actSzukaj = nullptr;
    QAction* actZamien = nullptr;
    QAction* actWklej = nullptr;
    QAction* actZmienWielkosc[6] = {}; // upper, lower, sentence, each word, swap, automatic
    QAction* actZaznaczZdanie = nullptr;
    QAction* actRozszerzZaznaczenie = nullptr;
    QAction* actSledzZdania = nullptr;
    QAction* actSledzSlowa = nullptr;
    QAction* mniAutokorektaWOknie = nullptr;
    QAction* mniNarzedziaImportuj = nullptr;
    QAction* mniNarzedziaUsunZnaki = nullptr;
    QMenu* pmnZnaczenia = nullptr; // the meanings pop-up of a translated word
    TfrmZnajdz* frmZnajdz = nullptr;
    TfrmZamien* frmZamien = nullptr;
    // The longest dictionary phrase at the start of an 8-bit text (its
    // length, 0 when none); set by the phrase finder when there is one.
    std::function<int(std::string_view)> LongestPhrase;
    // Menu items of these tools, for the menus that hold them.
    void AddEditMenuItems(QMenu* menu);
    void AddToolsMenuItems(QMenu* menu);
    // The meanings of the translated word at the target editor's viewport
    // point: the pop-up rebuilt when the word changed, opened with popUp at
    // the global point, copied into the dictionary pane with fillPane.
    void ShowMeanings(TStanSlowa& word, bool popUp, bool fillPane, const QPoint& global = {});
    void ReplaceTargetWord(TStanSlowa& word, const QString& text);
    TStanSlowa& TargetWord() { return targetWord_; }
    bool Locked() const { return locked_; }
    // The main editor last entered (the source editor at first).
    QTextEdit* CurrentEditor() const;
    // Follows the sentence or word at the caret (-1: the editor's own) of a
    // main editor into its partner; true when something was selected.
    bool FollowAtCaret(QTextEdit* focused, int caret = -1);
    void Find();
    void Replace();
    // The callback of both dialogs (codes kZnajdzNastepny .. kPrzerwij).
    void SearchCallback(TfrmSzukajBase& dialog, int code);
    // Joins the hard-wrapped lines of the source editor under a progress
    // dialog (after the question when ask).
    void JoinLines(bool ask);
    void Paste();
    void SetClipboardImport(bool on);
    bool ClipboardImport() const { return importOn_; }
    void ClipboardChanged();
    // The system-wide hot key was pressed: copy the foreground selection and
    // look it up or translate it.
    void HotKeyPressed();
    // The copied text in the dictionary window (its longest phrase start).
    void LookUpInDictionaryWindow(const QString& text, int format);

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildStatusBar();
    void AfterLoad();
    void BeforeSave();
    void SetBusy(bool on);
    void PauseClock(bool paused);
    void ClockTick();
    void ShowProgress();
    void PollWorker();
    void TlumaczTerminate();
    // Waits for a stopped worker; its calls are refused meanwhile.
    void FinishWorker();
    void ShowMeaningsPanel(bool show);
    void FillMeaningsGrid(TCustomWypowiedzenie& utterance, bool fit);
    void GridCellChanged(int row, int column);
    void GridCellDoubleClicked(int row, int column);
    // A column dragged from one place to another moves its word.
    void GridColumnMoved(int from, int to);
    int Ask(int textId, int buttons);
    // A key typed into an editor goes through the keyboard maps: a key that
    // types a mapped letter writes it and is swallowed. check: only whether
    // it would (a shortcut must then leave the key to the editor).
    bool RouteKey(QTextEdit* edit, const QKeyEvent& key, bool check);
    // On the first start: which Russian layout the maps follow.
    void AskKeyboardLayout();

    TMainState state_;
    std::unique_ptr<TextEditAdapter> top_, bottom_, hidden_;
    TSledzOkno topMap_, bottomMap_;
    std::unique_ptr<QtMainThreadCalls> calls_;
    std::unique_ptr<TEditorTranslatorView> view_;
    std::unique_ptr<TTranslatorThread> worker_;
    QTextEdit* translatedSource_ = nullptr;
    bool closing_ = false;
    bool fillingGrid_ = false;
    TKeyInputFlags keyFlags_;
    QSplitter* splTrans_ = nullptr;
    QSplitter* splSlownik_ = nullptr; // the editors and the dictionary pane
    TRecentLookups recentLookups_;
    void SizeDictionaryPane();
    QLabel* progressLabel_ = nullptr;
    QLabel* elapsedLabel_ = nullptr;
    QLabel* remainingLabel_ = nullptr;
    class ProgressBar;
    ProgressBar* progressBar_ = nullptr;
    QTimer* tmrTlumaczenie_ = nullptr;
    QTimer* workerPoll_ = nullptr;
    QMenu* pmnTrybPracy_ = nullptr;
    QAction* btnTrybPracy_ = nullptr;
    TfrmPoZdaniu* poZdaniu_ = nullptr;
    TfrmTlumaczReczne* tlumaczReczne_ = nullptr;
    TfrmTlumaczZdanie* tlumaczZdanie_ = nullptr;
    std::unique_ptr<TfrmSlownikZew> dictionary_;

    // -- editing tools, input channels and correction
    void SetUpEditTools();
    bool EditToolsEventFilter(QObject* watched, QEvent* event);
    void PaneMouseMove(const QPoint& point);
    void FillMeaningsMenu();
    void ChooseMeaning(const QString& header, const QString& text, int wordClass, int how);
    TStanSlowa targetWord_, paneWord_;
    std::vector<TPozycjaZnaczen> meaningItems_;
    QTextEdit* currentEditor_ = nullptr;
    bool locked_ = false;
    bool following_ = false;
    bool importOn_ = false;
    bool replaceCancel_ = false;
    bool replacingAll_ = false;
    std::unique_ptr<InstanceMessageWatcher> instanceWatcher_;
};

} // namespace pramik2
