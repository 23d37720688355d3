// SPDX-License-Identifier: GPL-3.0-or-later
// TfrmSlownikZew: the dictionary window over the headless core. A thin view:
// the page of headwords is a list model over THeadwordPager with its own
// scroll bar for the whole merged list, the entry is drawn by TEntryRenderer
// into a read-only QTextEdit, and the typing and list waits are restartable
// one-shot timers (a close or a direction switch cancels them, nothing waits
// in a nested event loop).
//
// Two faces: the translator's tool window (its look-ups reach the word-form
// index and show base entries) and the stand-alone dictionary of the
// dictionary modes (menus, a letter bar, a direction switch).
//
// The window owns neither the dictionaries nor the settings; they must
// outlive it. Main thread only.
#pragma once

#include "dictionary/untSlownikiWyswietlane.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "dictwindow/untDictLookup.h"
#include "dictwindow/untDictWindowState.h"
#include "dictwindow/untEntryRenderer.h"
#include "dictwindow/untHeadwordPager.h"
#include "dictwindow/untNotatki.h"
#include "foundation/InterfaceTextIds.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtEditors.h"

#include <QAbstractListModel>
#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QSplitter;
class QScrollBar;
class QSystemTrayIcon;
class QTextEdit;

namespace pramik2 {

class TfrmDodaj;
class TfrmNotatki;
class TfrmSzukaj;
class TZmianySU;

class THeadwordListModel : public QAbstractListModel {
  public:
    THeadwordListModel(THeadwordPager& pager, int language) : pager_(pager), language_(language) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The page was refilled.
    void Refresh();

  private:
    THeadwordPager& pager_;
    int language_;
};

// What the window shows and reads.
struct TDictWindowSources {
    TSlownikiWyswietlane* Shown = nullptr;
    TTransSlownikGlowny* Main = nullptr;
    TTransSlownikOdwolan* FormIndex = nullptr; // null in the stand-alone dictionary
    int SourceLanguage = 6;
    int TargetLanguage = 0;
    int InputFormat = 0;         // how Russian is typed
    int PronunciationOption = 1; // what stands under a Russian headword
    bool Phrases = true;
};

class TfrmSlownikZew : public QMainWindow {
  public:
    enum class Face { Tool, Dictionary };

    TfrmSlownikZew(Face face, const TDictWindowSources& sources, QWidget* parent = nullptr);
    ~TfrmSlownikZew() override;

    // The word into the search field and looked up at once (the translator's
    // look-ups, the command line).
    void LookUpWide(const QString& word);
    // The short hint for a word (engine text of the source language): what
    // the dictionaries give for it, one line per entry or form separated by
    // CR, in the target language; empty when nothing is known. Mode 1 asks
    // for the word as written and falls back on mode 2, which folds case
    // and accents. The search field and the entry view stay as they are.
    std::string WordHint(std::string_view word, int mode) { return lookup_.WordHint(word, mode); }
    // Called when the user switches direction;
    // the host reloads the dictionaries and builds the window anew.
    std::function<void()> OnSwitchDirection;
    // The options dialog of the stand-alone window (its configuration
    // command); true when confirmed. The program sets it before the first
    // window; without it the command is not offered.
    static std::function<bool(QWidget*)>& ConfigurationDialog();
    // The program's about box, set by the program (the window has a short
    // one of its own without it).
    static std::function<void(QWidget*)>& AboutBox();
    // The window above all others while NaWierzchu is set (dictionary face).
    void ApplyStayOnTop();

    QLineEdit* SearchField() const { return search_; }
    QTextEdit* EntryView() const { return view_; }
    const THeadwordPager& Pager() const { return pager_; }
    // The entry as a copy would take it (hidden text left out).
    QString EntryText() const;
    const TDictHistory& History() const { return history_; }
    // A step through the history: the item into the search field and looked
    // up, without adding it again.
    void GoToHistory(int index);
    // The window's bounds and list width into the settings (when they are to
    // be remembered and the window is neither minimised nor maximised).
    void StoreGeometry();
    // The options of the settings object: quick search, letter bar, phrases,
    // what stands under a Russian headword, the input method, the bounds.
    void ApplySettings();
    // Closes the window for good, also where closing only minimises it.
    void Quit();
    // The dictionary face with "minimise to the tray": the window goes to
    // its notification-area icon where the desktop shows one (a double
    // click or "Otwórz" brings it back, "Zakończ" ends the program), and
    // is minimised where it does not.
    void HideToTray();
    // The icon while the window waits in the tray, else null.
    QSystemTrayIcon* TrayIcon() const { return tray_; }
    // Back from the tray.
    void ShowFromTray();
    // What the last look-up did.
    TLookupStep LastStep() const { return lastStep_; }

    // The list narrowed to the pattern search's matches (the first one
    // shown), or the full list again.
    void SetFilterMode(bool on);
    // The user dictionary changed, here or in another instance: the full
    // list laid out again, the editor refilled.
    void UserDictionaryChanged();
    // The equivalent a click in the entry turned the window round with
    // (the reverse look-up); empty for a plain switch.
    QString SwitchWord() const { return switchWord_; }
    // The entry without its hidden text to the clipboard.
    void CopyEntry();
    // The user dictionary editor (made on first use).
    TfrmDodaj& UserDictionaryEditor();
    // The notes of the stand-alone dictionary, written back on closing.
    TNotatki& Notes() { return notes_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildToolMenu();
    void BuildRussianMenus(QMenu* options);
    // The main dictionary's proper names hidden while the names dictionary shows them.
    void ApplyNamesShown();
    void BuildHistoryMenu(QMenu* menu);
    void AddToHistory(std::string_view headword);
    void UpdateHistoryActions();
    void LookUpInternal(const std::string& word);
    QAction* AddOption(QMenu* menu, TTextId textId, bool checked, std::function<void(bool)> changed);
    QWidget* BuildLetterBar();
    void Relayout();
    void SyncScrollBar();
    void ShowEntryAt(int row, bool fillSearch);
    void ShowPair(const TRowPair& pair, bool fillSearch);
    // The current entry again (after an option changed what it shows).
    void RedisplayEntry();
    void SearchNow();
    void JumpToLetter(const QString& letter);
    void BuildEntryMenu(QMenu* entry);
    TfrmNotatki& NotesWindow();
    void AddNote();
    void Print();
    // The equivalent under a point of the entry view, or empty.
    QString EquivalentAt(QPoint point);

    Face face_;
    TDictWindowSources sources_;
    THeadwordPager pager_;
    TDictLookup lookup_;
    std::unique_ptr<THeadwordListModel> model_;
    QLineEdit* search_ = nullptr;
    QListView* list_ = nullptr;
    QAction* onTop_ = nullptr;
    void BuildMoreMenus(QMenu* options);
    QScrollBar* scroll_ = nullptr;
    QTextEdit* view_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* letterBar_ = nullptr;
    QAction* back_ = nullptr;
    QAction* next_ = nullptr;
    QAction* quickSearch_ = nullptr;
    QAction* letters_ = nullptr;
    TDictHistory history_;
    TRowPair current_;
    bool ending_ = false;
    std::unique_ptr<TextEditAdapter> adapter_;
    TEditOutputSettings output_;
    std::unique_ptr<TEntryRenderer> renderer_;
    QtTimer editTimer_, listTimer_;
    std::unique_ptr<TDebounce> typing_, listWait_;
    bool scrollGuard_ = false;
    bool suppressTyping_ = false;
    TLookupStep lastStep_ = TLookupStep::None;
    std::unique_ptr<TZmianySU> changes_;
    TNotatki notes_;
    TfrmNotatki* notesWindow_ = nullptr;
    TfrmSzukaj* searchWindow_ = nullptr;
    TfrmDodaj* editor_ = nullptr;
    QPushButton* showAll_ = nullptr;
    QString switchWord_;
    QString hoverWord_;
    QPoint lastPoint_{-1, -1};
    QSystemTrayIcon* tray_ = nullptr;
};

} // namespace pramik2
