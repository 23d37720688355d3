// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window's editing tools: find and replace, the case
// commands, following a sentence or a word into the other editor, and the
// joining of hard-wrapped lines; and the set-up of the input channels and
// the correction of a translation, whose handlers live beside this file.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTextEdit>

#include "app/untSledzenie.h"
#include "app/untUsunZnaki.h"
#include "app/untZaznaczanieZdan.h"
#include "app/untZnajdzZamien.h"
#include "app/window/FindReplaceDialog.h"
#include "app/window/MainWindow.h"
#include "app/window/WindowHooks.h"
#include "app/window/WindowTexts.h"
#include "dictionary/untSlowniki.h"
#include "dictwindow/qt/TfrmDodaj.h"
#include "dictwindow/qt/TfrmSlownikZew.h"
#include "dictwindow/untZmianySU.h"
#include "foundation/untHotKey.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"
#include "platform/HotKey.h"
#include "platform/InstanceMessages.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtEditors.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

void TfrmMain::SetUpEditTools() {
    using namespace edit_texts;
    // Every tool is made through this helper: the caption comes through Utf8Text, the object name
    // is set so the action can be found by name, and the action is added to the window so that its
    // shortcut works even when no menu or bar shows it.
    auto action = [this](const char* caption, const char* name) {
        auto* a = new QAction(Utf8Text(caption), this);
        a->setObjectName(QString::fromLatin1(name));
        addAction(a); // its shortcut works whichever menu shows it
        return a;
    };
    actSzukaj = action(kSzukaj, "actSzukaj");
    actSzukaj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(actSzukaj, &QAction::triggered, this, &TfrmMain::Find);
    actZamien = action(kZamien, "actZamien");
    actZamien->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(actZamien, &QAction::triggered, this, &TfrmMain::Replace);
    // Ctrl+V and Shift+Insert reach the editors first; their filter sends
    // both here.
    actWklej = action(kWklej, "actWklej");
    connect(actWklej, &QAction::triggered, this, &TfrmMain::Paste);
    // These two arrays are matched by index with each other, with kWielkosc and with
    // actZmienWielkosc (upper, lower, sentence, each word, swap, automatic), so index 5 is the
    // automatic case.
    const TZmianaWielkosci cases[6] = {TZmianaWielkosci::Duze,   TZmianaWielkosci::Male,
                                       TZmianaWielkosci::Zdanie, TZmianaWielkosci::Kapitalizuj,
                                       TZmianaWielkosci::Zamien, TZmianaWielkosci::Auto};
    const char* caseNames[6] = {"actZmienWielkoscDuze",   "actZmienWielkoscMale",
                                "actZmienWielkoscZdanie", "actZmienWielkoscKapitalizuj",
                                "actZmienWielkoscZamien", "actZmienWielkoscAuto"};
    for (int i = 0; i < 6; ++i) {
        actZmienWielkosc[i] = action(kWielkosc[i], caseNames[i]);
        const TZmianaWielkosci how = cases[i];
        // The case is captured by value for each action. The command acts on the editor
        // CurrentEditor picks, through its adapter (bottom_ for redBottom, top_ otherwise), and
        // does nothing in a read-only editor.
        connect(actZmienWielkosc[i], &QAction::triggered, this, [this, how] {
            QTextEdit* edit = CurrentEditor();
            if (edit->isReadOnly()) return;
            ChangeSelectionCase(edit == redBottom ? *bottom_ : *top_, how);
        });
    }
    // Only the automatic case gets a shortcut; it relies on Auto being at index 5 of cases.
    actZmienWielkosc[5]->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));

    actZaznaczZdanie = action(kZaznaczZdanie, "actZaznaczZdanie");
    // Selecting a sentence, like extending the selection below, works on the adapter of the editor
    // CurrentEditor returns.
    connect(actZaznaczZdanie, &QAction::triggered, this,
            [this] { SelectSentence(CurrentEditor() == redBottom ? *bottom_ : *top_); });
    actRozszerzZaznaczenie = action(kRozszerzZaznaczenie, "actRozszerzZaznaczenie");
    connect(actRozszerzZaznaczenie, &QAction::triggered, this,
            [this] { ExtendSelectionBySentence(CurrentEditor() == redBottom ? *bottom_ : *top_); });

    actSledzZdania = action(kSledzZdania, "actSledzZdania");
    actSledzSlowa = action(kSledzSlowa, "actSledzSlowa");
    // Both follow commands start from the settings. The toggled handlers are connected only after
    // setChecked, so these first checks neither write the settings back nor switch the other
    // command off.
    for (QAction* a : {actSledzZdania, actSledzSlowa}) a->setCheckable(true);
    actSledzZdania->setChecked(Settings().SledzZdania);
    actSledzSlowa->setChecked(Settings().SledzSlowa);
    // Either following switches the other off.
    connect(actSledzZdania, &QAction::toggled, this, [this](bool on) {
        Settings().SledzZdania = on;
        if (on) actSledzSlowa->setChecked(false);
    });
    connect(actSledzSlowa, &QAction::toggled, this, [this](bool on) {
        Settings().SledzSlowa = on;
        if (on) actSledzZdania->setChecked(false);
    });

    mniAutokorektaWOknie = action(kAutokorekta, "mniAutokorektaWOknie");
    mniAutokorektaWOknie->setCheckable(true);
    // Mouse tracking on the target editor's viewport and the pane's viewport makes MouseMove
    // arrive with no button held, which the correction hover needs. The lock and both remembered
    // words are cleared on either switch, so no stale word carries over.
    connect(mniAutokorektaWOknie, &QAction::toggled, this, [this](bool on) {
        redBottom->viewport()->setMouseTracking(on);
        redTransSlownik->viewport()->setMouseTracking(on);
        locked_ = false;
        targetWord_.Clear();
        paneWord_.Clear();
        // The correction works in the pane: switching it on shows the pane.
        if (on && Settings().SlownikWOknie == 0) Settings().SetSlownikWOknie(2);
    });

    // The action is made with an empty caption and then given its text by id; each trigger flips
    // the import state through SetClipboardImport. Clipboard changes always reach
    // ClipboardChanged, whatever the import state.
    mniNarzedziaImportuj = action("", "mniNarzedziaImportuj");
    mniNarzedziaImportuj->setText(Text(TTextId::EnableAutomaticImport));
    connect(mniNarzedziaImportuj, &QAction::triggered, this, [this] { SetClipboardImport(!importOn_); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TfrmMain::ClipboardChanged);

    pmnZnaczenia = new QMenu(this);
    pmnZnaczenia->setObjectName(QStringLiteral("pmnZnaczenia"));
    redBottom->setContextMenuPolicy(Qt::CustomContextMenu);
    // The target editor's context menu becomes the meanings pop-up. It is refused while a
    // translation runs unless it is paused. For a scroll area the request's point is in viewport
    // coordinates, which is why it is stored as the word's X and Y and mapped to global through
    // the viewport; the pane is filled only with the correction on.
    connect(redBottom, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        if (Busy() && !state_.Paused()) return;
        targetWord_.X = point.x();
        targetWord_.Y = point.y();
        ShowMeanings(targetWord_, true, mniAutokorektaWOknie->isChecked(),
                     redBottom->viewport()->mapToGlobal(point));
    });

    // Mouse events reach the viewports, not the editors themselves, so the filter is installed on
    // all three viewports.
    for (QTextEdit* e : {redTop, redBottom, redTransSlownik}) e->viewport()->installEventFilter(this);
    // The hover hint follows the mouse over the source text without a button
    // held; the handler asks the setting each time, so that a changed setting
    // needs no restart.
    redTop->viewport()->setMouseTracking(true);

    // The system-wide hot key, where the desktop has one.
    QPointer<TfrmMain> self(this);
    // The handlers stored below outlive nothing safely on their own: the QPointer turns null when
    // the window is destroyed, so a late call is dropped. Hot keys with any other id are ignored.
    SetHotKeyHandler([self](int id) {
        if (self && id == kHotKeyId) self->HotKeyPressed();
    });
    // Other instances announce changes of their user dictionary; once the
    // settings have read it again, what this window shows from it is
    // looked up again.
    Settings().OnUserDictionaryReloaded = [self](TTransUstawienia&) {
        if (self) self->UserDictionaryReloaded();
    };
    InstanceMessages& messages = InstanceMessagesService();
    // The watcher is made only when the messages service gives a descriptor (0 or more); without
    // it, messages from other instances are not watched.
    if (messages.NotifyDescriptor() >= 0)
        instanceWatcher_ = std::make_unique<InstanceMessageWatcher>(
            messages, [](const InstanceMessage& m) { Settings().HandleInstanceMessage(m); });
    // An edit lives in memory only until it is written: it is written and
    // announced the moment it is made ("Tłumacz zawsze jako", the add-word
    // dialog, the user dictionary editor), so that a crash loses nothing
    // and the other programs see it at once. The object is the program's
    // one user dictionary, kept across direction changes.
    if (ProgramMode != kModeDictionaryRuPl && ProgramMode != kModeDictionaryPlRu) {
        // In the two dictionary modes no writer is made: userChanges_ stays null, and
        // AnnouncedEdits then reports 0.
        userChanges_ = std::make_unique<TZmianySU>();
        userChanges_->OnRefresh = [self] {
            if (self) self->UserDictionaryEdited();
        };
        userChanges_->OnSaveFailed = [self](const std::string& message) {
            if (self) self->Tell(QString::fromStdString(message));
        };
        // Dictionaries().UserDictionary is dereferenced here, so it must be set before this set-up
        // runs.
        userChanges_->Attach(*Dictionaries().UserDictionary);
    }
}

int TfrmMain::AnnouncedEdits() const {
    // Zero when no writer exists (the dictionary modes).
    return userChanges_ ? userChanges_->Broadcasts() : 0;
}

// An edit made in this program drops the cached look-ups, tells the dictionary window if it has
// been made, and refreshes each add-word dialog that is a direct child of this window; unlike a
// reload, it is not counted and the caret word is not looked up again.
void TfrmMain::UserDictionaryEdited() {
    recentLookups_.Clear();
    if (dictionary_) dictionary_->UserDictionaryChanged();
    for (QObject* child : children())
        if (auto* editor = dynamic_cast<TfrmDodaj*>(child)) editor->Refresh();
}

void TfrmMain::UserDictionaryReloaded() {
    // The count only grows; ReloadCount reports it.
    ++reloads_;
    recentLookups_.Clear();
    if (dictionary_) dictionary_->UserDictionaryChanged();
    // The pane and the dictionary window show the word at the caret anew.
    LookUpCaretWord();
}

// Needs the actions SetUpEditTools made. Find and replace go both into the Edycja menu and onto
// the search bar, and the case submenu made here is owned by the window.
void TfrmMain::PlaceEditTools() {
    AddToMenu(TMenuSlot::Edycja, actWklej);
    auto* wielkosc = new QMenu(Utf8Text(edit_texts::kZmienWielkosc), this);
    for (QAction* a : actZmienWielkosc) wielkosc->addAction(a);
    AddToMenu(TMenuSlot::Edycja, wielkosc->menuAction());
    for (QAction* a : {actZaznaczZdanie, actRozszerzZaznaczenie, actSzukaj, actZamien})
        AddToMenu(TMenuSlot::Edycja, a);
    for (QAction* a : {actSzukaj, actZamien}) AddToMenu(TMenuSlot::PasekSzukaj, a);
    for (QAction* a : {mniAutokorektaWOknie, actSledzZdania, actSledzSlowa})
        AddToMenu(TMenuSlot::NarzedziaWidok, a);
    AddToMenu(TMenuSlot::NarzedziaImport, mniNarzedziaImportuj);
}

bool TfrmMain::EditToolsEventFilter(QObject* watched, QEvent* event) {
    const bool topView = watched == redTop->viewport(), bottomView = watched == redBottom->viewport();
    const bool paneView = watched == redTransSlownik->viewport();
    // The correction applies only with its command checked and either no translation running or
    // one paused. The null check covers events that arrive before the command exists.
    const bool correction =
        mniAutokorektaWOknie && mniAutokorektaWOknie->isChecked() && (!Busy() || state_.Paused());
    switch (event->type()) {
    case QEvent::FocusIn:
        // The editor that last took focus is remembered, so CurrentEditor still finds it after the
        // focus has moved to a dialog.
        if (watched == redTop || watched == redBottom) currentEditor_ = static_cast<QTextEdit*>(watched);
        break;
    case QEvent::KeyPress:
        if (watched == redTop || watched == redBottom) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Both Paste and Shift+Insert are swallowed here and sent to Paste, so the editor
            // never pastes on its own.
            if (key->matches(QKeySequence::Paste) ||
                (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier)) {
                Paste();
                return true;
            }
        }
        break;
    case QEvent::MouseButtonDblClick:
        if ((topView || bottomView) && !Busy()) {
            // The caret is where the click was; the editor has not moved it yet.
            QTextEdit* edit = topView ? redTop : redBottom;
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            // The click's position is turned into a text position and followed. When something was
            // selected the editor does not see the double-click, whose own word selection would
            // override the followed selection; otherwise it handles the click as usual.
            return FollowAtCaret(edit, edit->cursorForPosition(p).position());
        }
        break;
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The branches are exclusive and tried in order. The target word is looked up again only
        // while not locked and only when the point really moved, so repeated events at the same
        // point do not rebuild the meanings.
        if (bottomView && correction && !locked_ && (p.x() != targetWord_.X || p.y() != targetWord_.Y)) {
            targetWord_.X = p.x();
            targetWord_.Y = p.y();
            ShowMeanings(targetWord_, false, true);
        } else if (paneView && correction && locked_) {
            // While a target word is locked, the mouse over the pane picks among its meanings.
            PaneMouseMove(p);
        } else if (topView) {
            // The source editor always gets the move; the hover hint handler checks its setting
            // itself.
            SourceMouseMove(p);
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        if (!correction || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
        if (bottomView) {
            // A click while locked only unlocks, and the click passes on so the caret moves as
            // usual.
            if (locked_) {
                locked_ = false;
                return false;
            }
            if (!targetWord_.HasWord()) return false;
            QTextCursor c = redBottom->textCursor();
            // The word under the mouse is selected: for example Start 10 and Length 5 select
            // positions 10 to 15. The selection is then locked and, if words are followed, its
            // partner is selected too.
            c.setPosition(targetWord_.Start);
            c.setPosition(targetWord_.Start + targetWord_.Length, QTextCursor::KeepAnchor);
            redBottom->setTextCursor(c);
            locked_ = true;
            if (Settings().SledzSlowa) FollowAtCaret(redBottom);
            if (Settings().SlownikWOknie == 0) Settings().SetSlownikWOknie(2);
            return true; // the click does not move the caret
        }
        // A click on a pane word while a target word is locked writes that word into the target
        // editor in place of the locked word.
        if (paneView && locked_ && paneWord_.HasWord()) {
            ReplaceTargetWord(targetWord_, ToQString(paneWord_.Text));
            return true;
        }
        break;
    }
    default: break;
    }
    return false;
}

QTextEdit* TfrmMain::CurrentEditor() const {
    // Focus decides first; otherwise the editor that last took focus, or redTop before either one
    // has had it.
    if (redBottom->hasFocus()) return redBottom;
    if (redTop->hasFocus()) return redTop;
    return currentEditor_ ? currentEditor_ : redTop;
}

bool TfrmMain::FollowAtCaret(QTextEdit* focused, int caret) {
    const TTransUstawienia& s = Settings();
    // With neither kind of following on, nothing is selected and false comes back.
    if (!s.SledzZdania && !s.SledzSlowa) return false;
    const bool fromTop = focused == redTop;
    TextEditAdapter& here = fromTop ? *top_ : *bottom_;
    TextEditAdapter& there = fromTop ? *bottom_ : *top_;
    // Without a caret, the start of the editor's selection is used.
    if (caret < 0) caret = focused->textCursor().selectionStart();
    const TSledzWynik r =
        FollowPartner(fromTop ? topMap_ : bottomMap_, here.TextLength(), fromTop ? bottomMap_ : topMap_,
                      there.TextLength(), caret, !s.SledzZdania);
    if (!r.Found) return false;
    // following_ is raised only while the two selections are being set.
    following_ = true;
    auto select = [](QTextEdit* edit, int start, int length) {
        QTextCursor c = edit->textCursor();
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        edit->setTextCursor(c);
    };
    select(fromTop ? redTop : redBottom, r.HereStart, r.HereLength);
    select(fromTop ? redBottom : redTop, r.ThereStart, r.ThereLength);
    following_ = false;
    // SentenceFollowed is always given the source editor's range. For example, from the bottom
    // editor with ThereStart 40 and ThereLength 25, it gets 40 to 65 and the segment.
    if (s.SledzZdania) {
        const int start = fromTop ? r.HereStart : r.ThereStart;
        SentenceFollowed(start, start + (fromTop ? r.HereLength : r.ThereLength), r.Segment);
    }
    return true;
}

void TfrmMain::Find() {
    // Refused while a replace-all runs, since that pumps events and could reopen the dialogs.
    if (replacingAll_) return;
    // The search runs in the editors: they come back in place of the view.
    if (actZdania && actZdania->isChecked()) actZdania->setChecked(false);
    // The dialog is made once and kept; its callback is set only at creation.
    if (!frmZnajdz) {
        frmZnajdz = new TfrmZnajdz(this);
        frmZnajdz->SetCallback([this](TfrmSzukajBase& d, int code) { SearchCallback(d, code); });
    }
    QTextEdit* edit = CurrentEditor();
    // The search text is taken from an open replace dialog, which is then closed, or else from the
    // editor's selection; otherwise the text typed before stays.
    if (frmZamien && frmZamien->isVisible()) {
        frmZnajdz->edtZnajdz->setText(frmZamien->edtZnajdz->text());
        frmZamien->close();
    } else if (edit->textCursor().hasSelection()) {
        frmZnajdz->edtZnajdz->setText(edit->textCursor().selectedText());
    }
    frmZnajdz->show();
    frmZnajdz->raise();
    frmZnajdz->activateWindow();
}

// Mirrors Find, with the two dialogs swapped.
void TfrmMain::Replace() {
    if (replacingAll_) return;
    // The search runs in the editors: they come back in place of the view.
    if (actZdania && actZdania->isChecked()) actZdania->setChecked(false);
    if (!frmZamien) {
        frmZamien = new TfrmZamien(this);
        frmZamien->SetCallback([this](TfrmSzukajBase& d, int code) { SearchCallback(d, code); });
    }
    QTextEdit* edit = CurrentEditor();
    if (frmZnajdz && frmZnajdz->isVisible()) {
        frmZamien->edtZnajdz->setText(frmZnajdz->edtZnajdz->text());
        frmZnajdz->close();
    } else if (edit->textCursor().hasSelection()) {
        frmZamien->edtZnajdz->setText(edit->textCursor().selectedText());
    }
    frmZamien->show();
    frmZamien->raise();
    frmZamien->activateWindow();
}

void TfrmMain::SearchCallback(TfrmSzukajBase& dialog, int code) {
    // The editor the user last worked in; the source editor by default.
    QTextEdit* edit = CurrentEditor();
    TextEditAdapter& editor = edit == redBottom ? *bottom_ : *top_;
    const TSzukajOpcje options = dialog.Options();
    const QString notFound = ToQString(NotFoundMessage(options.Text));
    // Messages are shown through Pytanie, placed over the window's frame.
    auto tell = [this](const QString& text) {
        const QRect g = frameGeometry();
        Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()}, FromQString(text), 0, 2, false,
                      false);
    };
    switch (code) {
    case kZnajdzNastepny:
        // A failed search still scrolls the caret into view.
        if (!FindNext(editor, options)) tell(notFound);
        edit->ensureCursorVisible();
        break;
    case kZamienJeden:
        if (edit->isReadOnly()) break;
        // The cancel flag is cleared both before and after, so a stop pressed during this replace
        // does not carry over to the next one.
        replaceCancel_ = false;
        if (!ReplaceNext(editor, options)) tell(notFound);
        replaceCancel_ = false;
        break;
    case kZamienWszystko: {
        if (edit->isReadOnly()) break;
        auto* replace = static_cast<TfrmZamien*>(&dialog);
        replaceCancel_ = false;
        // replacingAll_ keeps Find and Replace from acting while processEvents runs inside the
        // hooks.
        replacingAll_ = true;
        TZamienHooks hooks;
        // The maximum is kept at 1 or more, so an empty range does not put the bar into its busy
        // mode.
        hooks.Range = [replace](int lo, int hi) { replace->prbPostep->setRange(lo, std::max(hi, 1)); };
        // Each position is clamped to the bar's maximum, and events are processed so that a press
        // of the dialog's stop button can arrive and set replaceCancel_, which Cancelled reads.
        hooks.Position = [replace](int p) {
            replace->prbPostep->setValue(std::min(p, replace->prbPostep->maximum()));
            QCoreApplication::processEvents();
        };
        hooks.Cancelled = [this] { return replaceCancel_; };
        const int count = ReplaceAll(editor, options, hooks);
        replacingAll_ = false;
        replaceCancel_ = false;
        // A count of 0 gives the not-found message; any other count gives the replaced message.
        tell(count > 0 ? ToQString(ReplacedMessage(count)) : notFound);
        break;
    }
    // Stopping only raises the flag and returns without ending the dialog's busy state; the
    // replace-all that is running ends it when it returns.
    case kPrzerwij: replaceCancel_ = true; return;
    default: break;
    }
    dialog.SetBusy(false);
}

void TfrmMain::JoinLines(bool ask) {
    // Refused while busy or while the source editor is read-only; with ask, it goes on only when
    // the answer is yes.
    if (Busy() || redTop->isReadOnly()) return;
    if (ask && Ask(TTextId::AskJoinSingleLineBreaks, 1) != mrYes) return;
    QProgressDialog progress(Text(TTextId::JoiningSingleLineBreaks), Text(TTextId::Abort), 0,
                             std::max(top_->TextLength(), 1), this);
    progress.setWindowTitle(Text(TTextId::JoiningSingleLineBreaks));
    progress.setWindowModality(Qt::WindowModal);
    // With a minimum duration of 0 the dialog shows at once, and window modality blocks the window
    // while the join runs.
    progress.setMinimumDuration(0);
    TUsunZnakiHooks hooks;
    hooks.Range = [&progress](int lo, int hi) { progress.setRange(lo, std::max(hi, 1)); };
    hooks.Position = [&progress](int p) { progress.setValue(std::min(p, progress.maximum())); };
    // Events are processed at each check, so a click on Abort is seen and stops the join.
    hooks.Stopped = [&progress] {
        QCoreApplication::processEvents();
        return progress.wasCanceled();
    };
    JoinHardWrappedLines(*top_, SourceLanguage, hooks);
    // Setting the value to the maximum lets the dialog's default auto reset hide it, even when the
    // join stopped early.
    progress.setValue(progress.maximum());
}

} // namespace pramik2
