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
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/untDokumenty.h"
#include "app/untEdytorView.h"
#include "app/untKomendy.h"
#include "app/untKorektaWOknie.h"
#include "app/untMainState.h"
#include "app/untSledzOkno.h"
#include "app/untSlownikWOknie.h"
#include "app/untZnaczeniaPopup.h"
#include "dictionary/untSlowniki.h"
#include "foundation/untKeyboardInput.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTableWidget;
class QTextCharFormat;
class QTextEdit;
class QTimer;
class QToolBar;

namespace pramik2 {

enum class TMenuSlot;
class QtMainThreadCalls;
class TextEditAdapter;
class TTranslatorThread;
class TfrmSlownikZew;
class TfrmPoZdaniu;
class TfrmTlumaczReczne;
class TfrmTlumaczZdanie;
class TfrmZdania;
class TfrmSzukajBase;
class TfrmZnajdz;
class TfrmZamien;
class InstanceMessageWatcher;
class TZmianySU;

// The text selected in the program in front, trimmed: on X11 the primary
// selection, elsewhere what a synthetic Ctrl+C copies.
std::u16string ForegroundSelection();
// When the hot-key field of an options dialog has the focus, the hot key is
// handed to it (the user is choosing one) and true comes back.
bool HandHotKeyToItsField();
// The start of a text that the dictionary window looks up: the longest
// dictionary phrase it begins with, else its first word.
QString DictionaryLookUpStart(const QString& text, int format,
                              const std::function<int(std::string_view)>& longestPhrase = {});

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
    // retranslate: the range replaces the target editor's selection (the
    // followed sentence), whose segment the worker writes again.
    void StartTranslation(QTextEdit* source, int first, int end, bool keepTarget, bool sentenceBySentence,
                          bool retranslate = false);
    // The stop command: the worker is asked to stop; the window leaves the
    // busy state when it has ended.
    void StopTranslation();
    void TranslateClipboard(bool keepTarget);

    // The dictionaries loading behind the window: while they load, the window
    // takes typing, the commands that read them are disabled and a
    // translation asked for waits (the last one asked for runs once they are
    // in). FollowDictionaryLoad starts that state when a load is running;
    // DictionariesLoaded (on this thread, however a load's end was heard)
    // shows a failed load and ends the state once no load is left.
    void FollowDictionaryLoad();
    void DictionariesLoaded(const TWynikLadowania& result);
    // Also before FollowDictionaryLoad: from the moment the load starts.
    bool DictionariesLoading() const { return dictionariesLoading_ || !DictionariesReady(); }

    TfrmPoZdaniu* PoZdaniu() const { return poZdaniu_; }
    TfrmZdania* Zdania() const { return zdania_; } // the side-by-side view, a panel of the window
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
    void ApplyPaneSizes();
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
    QAction* actZdania = nullptr; // the side-by-side view (MainWindow_View.cpp)
    QAction* mniAutokorektaWOknie = nullptr;
    QAction* mniNarzedziaImportuj = nullptr;
    QMenu* pmnZnaczenia = nullptr; // the meanings pop-up of a translated word
    TfrmZnajdz* frmZnajdz = nullptr;
    TfrmZamien* frmZamien = nullptr;
    // The longest dictionary phrase at the start of an 8-bit text (its
    // length, 0 when none); set by the phrase finder when there is one.
    std::function<int(std::string_view)> LongestPhrase;
    // Puts these tools into the menu and tool bar slots.
    void PlaceEditTools();
    // The meanings of the translated word at the target editor's viewport
    // point: the pop-up rebuilt when the word changed, opened with popUp at
    // the global point, copied into the dictionary pane with fillPane.
    void ShowMeanings(TStanSlowa& word, bool popUp, bool fillPane, const QPoint& global = {});
    void ReplaceTargetWord(TStanSlowa& word, const QString& text);
    TStanSlowa& TargetWord() { return targetWord_; }
    // The hover hint over the source editor (with the hint setting on): the
    // word under the mouse, its range, and the hint text shown for it (the
    // word is cleared where there is none).
    const TStanSlowa& HintWord() const { return hintWord_; }
    const QString& HintText() const { return hintText_; }
    bool Locked() const { return locked_; }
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
    // The user dictionary was read again (another copy of the program changed
    // it): the look-ups of this window are made anew.
    void UserDictionaryReloaded();
    int ReloadCount() const { return reloads_; }
    // The user dictionary was edited in this program (any window): it has
    // been written and announced; what shows it follows.
    void UserDictionaryEdited();
    // How many edits were written and announced since the start.
    int AnnouncedEdits() const;
    // The copied text in the dictionary window (its longest phrase start).
    void LookUpInDictionaryWindow(const QString& text, int format);

    // ---- menus, documents, tools (MainWindow_Menus.cpp, _Files.cpp, _Tools.cpp)
    // The action of a command of the menu table, or null.
    QAction* Command(std::string_view name) const;
    QMenu* Menu(TMenu menu) const { return menus_[static_cast<int>(menu)]; }
    QToolBar* MainToolBar() const { return tbrMain_; }
    // The source editor's context menu.
    QMenu* ContextMenu() const { return pmnMain_; }
    // Puts an action at a slot of the menus or the tool bar (see WindowHooks.h).
    void AddToMenu(TMenuSlot slot, QAction* action);
    TDokumenty& Documents() { return *documents_; }
    // The editor entered last (redTop at start); the file commands act on it.
    QTextEdit* CurrentEditor() const;
    int CurrentSide() const { return CurrentEditor() == redBottom ? 1 : 0; }
    // The direction command: false when it was refused.
    bool ChangeDirection();
    QAction* actSlownik = nullptr;
    QAction* btnKierunek[2] = {nullptr, nullptr};

    // ---- edit, format and view commands (MainWindow_View.cpp)
    QAction *actCofnij = nullptr, *actPonow = nullptr, *actWytnij = nullptr, *actKopiuj = nullptr;
    QAction *actWyczysc = nullptr, *actZaznaczWszystko = nullptr, *actCzcionka = nullptr;
    QAction *actPogrubienie = nullptr, *actKursywa = nullptr, *actPodkreslenie = nullptr;
    std::vector<QAction*> actWyrownanie; // left, centre, right
    QAction *actWypunktowanie = nullptr, *actZmniejszWciecie = nullptr, *actZwiekszWciecie = nullptr;
    QAction *mniFormatPasek = nullptr, *mniFormatOdrebne = nullptr;
    QAction *mniOpcjePaskiStanu = nullptr, *mniOpcjePasekNarz = nullptr,
            *mniOpcjePasekStanuProgramu = nullptr;
    QAction* actWidok = nullptr;
    QAction *actPonowniePrzetlumacz = nullptr, *actDodajZdanieDoArchiwum = nullptr;
    // How Russian is typed, and the conversion of a selection between
    // scripts (MainWindow_Script.cpp).
    QMenu* mniFormatTekstu = nullptr;
    QAction* btnFormatTekstu = nullptr;
    QMenu* mniKonwertujTekst = nullptr;
    int latinInputMethod_ = 1; // the tool-bar button's other choice
    // Converts the current editor's selection of Russian text to a format
    // (0 Cyrillic, 1 transcription, 2 transliteration).
    void ConvertSelection(int format);
    // The marks, visibility and enabled states for the direction and the editor.
    void UpdateScriptCommands();
    QToolBar* FormatBar() const { return tbrFormat_; }
    // The bars and the layout as the settings say.
    void ApplyBars();
    // A message of the window's own, with OK.
    void Tell(const QString& text);

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildMenuPlik();
    void BuildMenuEdycja();
    void BuildMenuFormat();
    void BuildMenuNarzedzia();
    void BuildMenuSlowniki();
    void BuildMenuOpcje();
    void BuildMenuPomoc();
    void BuildToolBar();
    void BuildContextMenu();
    // A command of the menu table with its caption, shortcut and hint.
    QAction* MakeCommand(const char* name, QMenu* menu);
    QAction* MakeSlot(QWidget* container, TMenuSlot slot);
    // Enabled states of the table's commands for the busy state.
    void ApplyCommandStates();
    void UpdateRecentFiles();
    void SetUpDocuments();
    void ApplyAutosaveTimer();
    void AttachFile();
    void ExportToWord();
    void MailTranslation();
    void PrintEditor(bool setupOnly);
    void ShowHelp(bool grammar);
    void RunTool(const char* name);
    void UpdateDirectionButtons();
    std::map<std::string, QAction*, std::less<>> commands_;
    QMenu* menus_[7] = {};
    QAction* slots_[16] = {};
    QMenu* pmnMain_ = nullptr;
    QToolBar* tbrMain_ = nullptr;
    QTimer* tmrAutozapis_ = nullptr;
    class TWindowDocumentUi;
    std::unique_ptr<TDocumentUi> documentUi_;
    std::unique_ptr<TDokumenty> documents_;
    QTextEdit* currentEditor_ = nullptr;
    bool otherDirectionLoaded_ = false;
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
    // The editor panes sized from the stored ratios; a moved splitter's
    // sizes stored as ratios.
    void StorePaneSizes();
    QSplitter* splMiddle_ = nullptr; // the meanings panel and the target pane
    void FillMeaningsGrid(TCustomWypowiedzenie& utterance, bool fit);
    void GridCellChanged(int row, int column);
    void GridCellDoubleClicked(int row, int column);
    void GridAddWord();
    // A column dragged from one place to another moves its word.
    void GridColumnMoved(int from, int to);
    int Ask(TTextId textId, int buttons);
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
    // The documents handed to the word processor: the desktop program reads
    // them after we return, so they go when the window does.
    std::vector<std::string> exportedFiles_;
    std::unique_ptr<TTranslatorThread> worker_;
    QTextEdit* translatedSource_ = nullptr;
    bool closing_ = false;
    bool dictionariesLoading_ = false;
    std::function<void()> pendingTranslation_;
    QStringList loadFailures_;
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
    TfrmZdania* zdania_ = nullptr;
    QString mapText_[2];                    // each editor's text as its tracking map last knew it
    bool mapTextStale_[2] = {false, false}; // changed by a translation since
    QTimer* zdaniaTimer_ = nullptr;
    std::unique_ptr<TfrmSlownikZew> dictionary_;

    // -- editing tools, input channels and correction
    void SetUpEditTools();
    bool EditToolsEventFilter(QObject* watched, QEvent* event);
    void PaneMouseMove(const QPoint& point);
    void SourceMouseMove(const QPoint& point);
    void FillMeaningsMenu();
    void ChooseMeaning(const QString& header, const QString& text, int wordClass, int how);
    TStanSlowa targetWord_, paneWord_, hintWord_;
    QString hintText_;
    std::vector<TPozycjaZnaczen> meaningItems_;
    bool locked_ = false;
    bool following_ = false;
    bool importOn_ = false;
    bool replaceCancel_ = false;
    bool replacingAll_ = false;
    std::unique_ptr<InstanceMessageWatcher> instanceWatcher_;
    // Writes and announces every edit of the user dictionary from the start,
    // whether or not the dictionary window was ever made.
    std::unique_ptr<TZmianySU> userChanges_;

    // -- edit, format and view commands
    QTextEdit* EditTarget() const;
    void SetUpViewCommands();
    void UpdateEditCommands();
    void ApplyCharFormat(const QTextCharFormat& format);
    void BuildFormatCommands();
    void BuildBarCommands();
    void BuildFollowCommands();
    void BuildSentenceView();
    void BuildScriptCommands();
    void KeepMapsInStep(QTextEdit* editor);
    // Takes the texts a running translation changed, for the next user edit.
    void TakeMapTexts();
    void ShowSentenceView(bool on);
    void FillSentenceView();
    // A sentence pair was followed: it can be translated again or archived.
    void SentenceFollowed(int sourceStart, int sourceEnd, int segment);
    void AddFollowedSentenceToArchive();
    QToolBar* tbrFormat_ = nullptr;
    int reloads_ = 0;
    struct TRetranslation {
        int SourceStart = -1, SourceEnd = -1, Segment = -1;
    } retranslation_;
};

} // namespace pramik2
