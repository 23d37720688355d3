// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window's edit commands (undo .. select all) in the Edit
// menu, the tool bar and the source editor's context menu; the Format menu
// and the formatting bar; the commands that show and hide the bars and
// switch the layout; retranslating a followed sentence and adding it to
// the sentence archive.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTimer>
#include <QToolBar>

#include "app/untListyModel.h"
#include "app/untMainState.h"
#include "app/untSledzenie.h"
#include "app/window/MainWindow.h"
#include "app/window/SentenceView.h"
#include "app/window/WindowHooks.h"
#include "app/window/WindowTexts.h"
#include "dictionary/untSlowniki.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"
#include "platform/qt/QtEditors.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

// Creates an action owned by owner, with its caption taken as UTF-8, its object name as Latin-1
// and its tooltip built from the caption by HintOf. The shortcut and its window-wide context are
// set only when a key is given, so actions without a key keep Qt's default context.
QAction* NewAction(QObject* owner, const char* name, const char* caption, const QKeySequence& key = {}) {
    auto* a = new QAction(QString::fromUtf8(caption), owner);
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(HintOf(a->text()));
    if (!key.isEmpty()) {
        a->setShortcut(key);
        // The editors take their own standard keys; the action's key works
        // where they do not (the focus elsewhere in the window).
        a->setShortcutContext(Qt::WindowShortcut);
    }
    return a;
}

// Takes the icon of this name from the desktop icon theme, and uses the style's standard pixmap
// when the theme has no such icon.
QIcon ThemeIcon(const char* name, QStyle* style, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(QString::fromLatin1(name), style->standardIcon(fallback));
}

} // namespace

// Shows the text through Pytanie's Ask, placed over this window's frame rectangle, with the text
// converted by FromQString; the answer Ask returns is not used.
void TfrmMain::Tell(const QString& text) {
    const QRect g = frameGeometry();
    Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()}, FromQString(text), 0, 2, false,
                  false);
}

// The dictionary translation editor is the target only while it has the focus; otherwise
// CurrentEditor decides. Because of this, the edit commands follow the focus, and
// UpdateEditCommands recomputes their state on every focus change.
QTextEdit* TfrmMain::EditTarget() const {
    if (redTransSlownik->hasFocus()) return redTransSlownik;
    return CurrentEditor();
}

// Each edit lambda calls EditTarget when it fires, not when it is connected, so one action acts on
// whichever editor is the target at that moment. The Build calls below create the actions used
// later in this method: actCzcionka comes from BuildFormatCommands, so that call must run before
// the context-menu loop that adds it.
void TfrmMain::SetUpViewCommands() {
    QMenu* edit = Menu(TMenu::Edycja);
    QStyle* s = style();
    actCofnij = NewAction(this, "actCofnij", "Co&fnij", QKeySequence::Undo);
    actCofnij->setIcon(ThemeIcon("edit-undo", s, QStyle::SP_ArrowBack));
    actPonow = NewAction(this, "actPonow", "&Ponów", QKeySequence::Redo);
    actPonow->setIcon(ThemeIcon("edit-redo", s, QStyle::SP_ArrowForward));
    actWytnij = NewAction(this, "actWytnij", "Wyt&nij", QKeySequence::Cut);
    actWytnij->setIcon(ThemeIcon("edit-cut", s, QStyle::SP_DialogDiscardButton));
    actKopiuj = NewAction(this, "actKopiuj", "&Kopiuj", QKeySequence::Copy);
    actKopiuj->setIcon(ThemeIcon("edit-copy", s, QStyle::SP_FileLinkIcon));
    // Paste keeps its existing action; only its icon is set here, and it is the anchor that the
    // other Edit items are inserted around.
    actWklej->setIcon(ThemeIcon("edit-paste", s, QStyle::SP_DialogApplyButton));
    actWyczysc = NewAction(this, "actWyczysc", "&Wyczyść");
    actZaznaczWszystko = NewAction(this, "actZaznaczWszystko", "Z&aznacz wszystko", QKeySequence::SelectAll);
    connect(actCofnij, &QAction::triggered, this, [this] { EditTarget()->undo(); });
    connect(actPonow, &QAction::triggered, this, [this] { EditTarget()->redo(); });
    connect(actWytnij, &QAction::triggered, this, [this] { EditTarget()->cut(); });
    connect(actKopiuj, &QAction::triggered, this, [this] { EditTarget()->copy(); });
    // Works on a copy of the caret and writes it back, so the editor's own caret moves with the
    // removal; with no selection removeSelectedText changes nothing, and the action is disabled
    // then anyway.
    connect(actWyczysc, &QAction::triggered, this, [this] {
        QTextCursor c = EditTarget()->textCursor();
        c.removeSelectedText();
        EditTarget()->setTextCursor(c);
    });
    connect(actZaznaczWszystko, &QAction::triggered, this, [this] { EditTarget()->selectAll(); });
    // Menu order: undo, redo | cut, copy, paste, clear, select all | the rest.
    edit->insertActions(actWklej, {actCofnij, actPonow});
    edit->insertSeparator(actWklej);
    edit->insertActions(actWklej, {actWytnij, actKopiuj});
    // Finds the item after paste so that clear and select all land directly after it. For example,
    // a menu of undo, redo, separator, cut, copy, paste, find gives afterPaste = find, and the
    // result is …, paste, clear, select all, separator, find. If paste is the last item,
    // afterPaste is null and both inserts append at the end.
    const QList<QAction*> items = edit->actions();
    const qsizetype pasteAt = items.indexOf(actWklej);
    QAction* afterPaste = pasteAt + 1 < items.size() ? items[pasteAt + 1] : nullptr;
    edit->insertActions(afterPaste, {actWyczysc, actZaznaczWszystko});
    edit->insertSeparator(afterPaste);
    // The edit tool bar gets cut, copy, paste and undo, in that order.
    for (QAction* a : {actWytnij, actKopiuj, actWklej, actCofnij}) AddToMenu(TMenuSlot::PasekEdycja, a);
    // The target can change with the focus, and each editor's undo, redo and selection state can
    // change on its own, so any of these events recomputes the enabled states.
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateEditCommands(); });
    for (QTextEdit* e : {redTop, redBottom, redTransSlownik}) {
        connect(e, &QTextEdit::undoAvailable, this, [this] { UpdateEditCommands(); });
        connect(e, &QTextEdit::redoAvailable, this, [this] { UpdateEditCommands(); });
        connect(e, &QTextEdit::copyAvailable, this, [this] { UpdateEditCommands(); });
        connect(e, &QTextEdit::textChanged, this, [this] { UpdateEditCommands(); });
    }

    BuildFormatCommands();
    BuildBarCommands();
    BuildFollowCommands();
    BuildSentenceView();

    // The source editor's context menu: font, clipboard, conversion,
    // sentences, find.
    for (QAction* a : {actCzcionka, actWytnij, actKopiuj, actWklej, actCofnij})
        AddToMenu(TMenuSlot::KontekstEdycja, a);
    BuildScriptCommands();
    for (QAction* a : {actZaznaczZdanie, actRozszerzZaznaczenie, actSzukaj, actZamien})
        AddToMenu(TMenuSlot::KontekstEdycja, a);
    // Sets the initial enabled states once every action exists; any signal that fired earlier was
    // ignored by the null check in UpdateEditCommands.
    UpdateEditCommands();
}

// The check of actZdania drives the view through toggled. Each change to either text restarts the
// 300 ms single-shot timer, so FillSentenceView runs once, 300 ms after the last change of a
// burst.
void TfrmMain::BuildSentenceView() {
    actZdania = NewAction(this, "actZdania", "Zdanie obok zdania");
    actZdania->setCheckable(true);
    connect(actZdania, &QAction::toggled, this, &TfrmMain::ShowSentenceView);
    AddToMenu(TMenuSlot::NarzedziaWidok, actZdania);
    // Typing and a running translation change the texts in bursts: the view
    // follows once they rest.
    zdaniaTimer_ = new QTimer(this);
    zdaniaTimer_->setSingleShot(true);
    zdaniaTimer_->setInterval(300);
    connect(zdaniaTimer_, &QTimer::timeout, this, &TfrmMain::FillSentenceView);
    for (QTextEdit* e : {redTop, redBottom})
        connect(e->document(), &QTextDocument::contentsChanged, this, [this, e] {
            // The maps are kept in step on every change, even while the view is hidden; only the
            // refill waits for the view to be shown.
            KeepMapsInStep(e);
            if (!zdania_->isHidden()) zdaniaTimer_->start();
        });
}

// Side 0 is the source editor and side 1 the target editor. While the clock runs, the side is only
// marked stale. Otherwise EditBetween compares the last known text with the current one, and its
// position, removed count and added count go to that side's map. A change that leaves the plain
// text as it was (a format change also fires contentsChanged) reports nothing removed or added and
// leaves the map untouched.
void TfrmMain::KeepMapsInStep(QTextEdit* editor) {
    // The user's edits move the tracked sentences and words; while a
    // translation writes, the translation places them itself, and the text
    // is taken once, when the writing stops (TakeMapTexts), not after every
    // word: a long document made each word cost a copy of the whole text.
    // A word chosen in a pause is the user's edit too.
    const int side = editor == redTop ? 0 : 1;
    if (state_.ClockRunning()) {
        mapTextStale_[side] = true;
        return;
    }
    QString now = editor->toPlainText();
    // Views the QString's UTF-16 buffer without copying it. This holds only while the string
    // lives, and mapText_[side] is replaced only after EditBetween has returned.
    const auto view = [](const QString& s) {
        return std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()),
                                   static_cast<std::size_t>(s.size()));
    };
    const TEdycjaTekstu edit = EditBetween(view(mapText_[side]), view(now));
    if (edit.Removed > 0 || edit.Added > 0)
        (side == 0 ? topMap_ : bottomMap_).TextEdited(edit.Position, edit.Removed, edit.Added);
    // The current text becomes the baseline for the next comparison.
    mapText_[side] = std::move(now);
}

// Takes the texts that went stale while a translation was writing. If this did not run before the
// next user edit, KeepMapsInStep would compare against the text from before the translation and
// report the translation's writing as a user edit.
void TfrmMain::TakeMapTexts() {
    for (int side = 0; side < 2; ++side) {
        if (!mapTextStale_[side]) continue;
        mapText_[side] = (side == 0 ? redTop : redBottom)->toPlainText();
        mapTextStale_[side] = false;
    }
}

void TfrmMain::ShowSentenceView(bool on) {
    // The view stands in the editors' place: while it is shown they take
    // no typing, and the source editor has the focus again when it goes.
    if (!on) {
        // Hiding twice is a no-op, so the focus is not moved to the source editor when the view
        // was not shown.
        if (zdania_->isHidden()) return;
        zdania_->hide();
        splSlownik_->show();
        redTop->setFocus();
        return;
    }
    // The callbacks are installed once, on the first show, checked by OnClose being unset. Closing
    // the view unchecks the action, whose toggled(false) brings the code back here to hide it. The
    // stored percent is the ratio that FillSentenceView hands to Fill.
    if (!zdania_->OnClose) {
        zdania_->OnClose = [this] { actZdania->setChecked(false); };
        zdania_->OnLeftPercentChanged = [](int percent) { Settings().OknoZdaniaRatio = percent; };
    }
    splSlownik_->hide();
    zdania_->show();
    // Fills at once instead of waiting for the timer, which only runs after a text change.
    FillSentenceView();
    zdania_->redZdania->setFocus();
}

// SentencePairs matches the two maps' sentence ranges against the current text lengths. A negative
// start gives an empty cell, which is a sentence without a counterpart. Otherwise the cell is the
// text from start up to end, trimmed: in "Ala ma kota. Kot śpi.", start 13 and end 21 give mid(13,
// 8) = "Kot śpi.".
void TfrmMain::FillSentenceView() {
    if (zdania_->isHidden()) return;
    const QString source = redTop->toPlainText(), target = redBottom->toPlainText();
    const auto text = [](const QString& all, int start, int end) {
        return start < 0 ? QString() : all.mid(start, end - start).trimmed();
    };
    std::vector<std::pair<QString, QString>> rows;
    for (const TParaZdan& p :
         SentencePairs(topMap_, static_cast<int>(source.size()), bottomMap_, static_cast<int>(target.size())))
        rows.emplace_back(text(source, p.SourceStart, p.SourceEnd), text(target, p.TargetStart, p.TargetEnd));
    zdania_->Fill(rows, redTop->font(), Settings().OknoZdaniaRatio);
}

// Returns early until the edit actions are built. Undo, redo, cut and clear need a writable
// target, copy needs only a selection, and select all needs a non-empty document.
void TfrmMain::UpdateEditCommands() {
    if (!actCofnij) return;
    QTextEdit* e = EditTarget();
    const bool writable = !e->isReadOnly();
    const bool selection = e->textCursor().hasSelection();
    actCofnij->setEnabled(writable && e->document()->isUndoAvailable());
    actPonow->setEnabled(writable && e->document()->isRedoAvailable());
    actWytnij->setEnabled(writable && selection);
    actWyczysc->setEnabled(writable && selection);
    actKopiuj->setEnabled(selection);
    actZaznaczWszystko->setEnabled(!e->document()->isEmpty());
    UpdateScriptCommands();
}

// With no selection, the format goes to the word under the caret. Merging it into the current char
// format as well makes the text typed next carry it. A merge changes only the properties the
// format sets.
void TfrmMain::ApplyCharFormat(const QTextCharFormat& format) {
    QTextEdit* e = CurrentEditor();
    QTextCursor c = e->textCursor();
    if (!c.hasSelection()) c.select(QTextCursor::WordUnderCursor);
    c.mergeCharFormat(format);
    e->mergeCurrentCharFormat(format);
}

void TfrmMain::BuildFormatCommands() {
    QMenu* m = Menu(TMenu::Format);
    actCzcionka = NewAction(this, "actCzcionka", "&Czcionka...", QKeySequence(Qt::CTRL | Qt::Key_D));
    actCzcionka->setShortcutContext(Qt::WindowShortcut);
    connect(actCzcionka, &QAction::triggered, this, [this] {
        QTextEdit* e = CurrentEditor();
        bool ok = false;
        // The dialog starts from the current font, and cancelling leaves the text as it was.
        // FontPropertiesSpecifiedOnly writes only the properties the chosen font marks as set, so
        // the merge keeps the rest.
        const QFont chosen = QFontDialog::getFont(&ok, e->currentFont(), this, HintOf(actCzcionka->text()));
        if (!ok) return;
        QTextCharFormat f;
        f.setFont(chosen, QTextCharFormat::FontPropertiesSpecifiedOnly);
        ApplyCharFormat(f);
    });
    m->addAction(actCzcionka);
    m->addSeparator();

    // The style and paragraph commands, shared by the menu and the bar.
    auto style = [&](const char* name, const char* caption, const QKeySequence& key, const char* icon,
                     auto apply) {
        QAction* a = NewAction(this, name, caption, key);
        a->setCheckable(true);
        a->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        connect(a, &QAction::triggered, this, [this, apply](bool on) { apply(on); });
        m->addAction(a);
        return a;
    };
    actPogrubienie =
        style("actPogrubienie", "&Pogrubienie", QKeySequence::Bold, "format-text-bold", [this](bool on) {
            QTextCharFormat f;
            f.setFontWeight(on ? QFont::Bold : QFont::Normal);
            ApplyCharFormat(f);
        });
    actKursywa = style("actKursywa", "&Kursywa", QKeySequence::Italic, "format-text-italic", [this](bool on) {
        QTextCharFormat f;
        f.setFontItalic(on);
        ApplyCharFormat(f);
    });
    actPodkreslenie = style("actPodkreslenie", "Po&dkreślenie", QKeySequence::Underline,
                            "format-text-underline", [this](bool on) {
                                QTextCharFormat f;
                                f.setFontUnderline(on);
                                ApplyCharFormat(f);
                            });
    m->addSeparator();
    // An action group is exclusive by default, so checking one alignment unchecks the other two.
    // Each apply ignores its bool, since it always sets its own alignment.
    auto* alignGroup = new QActionGroup(this);
    const struct {
        const char* name;
        const char* caption;
        const char* icon;
        Qt::Alignment align;
    } aligns[] = {{"actWyrownajDoLewej", "Wyrównaj do &lewej", "format-justify-left", Qt::AlignLeft},
                  {"actWysrodkuj", "W&yśrodkuj", "format-justify-center", Qt::AlignHCenter},
                  {"actWyrownajDoPrawej", "Wyrównaj do p&rawej", "format-justify-right", Qt::AlignRight}};
    for (const auto& al : aligns) {
        QAction* a = style(al.name, al.caption, {}, al.icon,
                           [this, align = al.align](bool) { CurrentEditor()->setAlignment(align); });
        alignGroup->addAction(a);
        actWyrownanie.push_back(a);
    }
    // Turning it on makes a disc list from the caret's block. Turning it off takes that block out
    // of its list and sets its indent to 0.
    actWypunktowanie =
        style("actWypunktowanie", "&Wypunktowanie", {}, "format-list-unordered", [this](bool on) {
            QTextCursor c = CurrentEditor()->textCursor();
            if (on) {
                c.createList(QTextListFormat::ListDisc);
            } else if (QTextList* list = c.currentList()) {
                list->remove(c.block());
                QTextBlockFormat b = c.blockFormat();
                b.setIndent(0);
                c.setBlockFormat(b);
            }
        });
    // The indent never drops below 0: at indent 0, a step of -1 gives max(0, -1) = 0. The decrease
    // command is disabled whenever the result is 0. actZmniejszWciecie is read when the lambda
    // runs, after it has been assigned below.
    const auto indent = [this](int by) {
        QTextCursor c = CurrentEditor()->textCursor();
        QTextBlockFormat b = c.blockFormat();
        b.setIndent(std::max(0, b.indent() + by));
        c.setBlockFormat(b);
        actZmniejszWciecie->setEnabled(b.indent() > 0);
    };
    actZmniejszWciecie = NewAction(this, "actZmniejszWciecie", "Zmniejsz wcięcie");
    actZmniejszWciecie->setIcon(QIcon::fromTheme(QStringLiteral("format-indent-less")));
    connect(actZmniejszWciecie, &QAction::triggered, this, [indent] { indent(-1); });
    actZwiekszWciecie = NewAction(this, "actZwiekszWciecie", "Zwiększ wcięcie");
    actZwiekszWciecie->setIcon(QIcon::fromTheme(QStringLiteral("format-indent-more")));
    connect(actZwiekszWciecie, &QAction::triggered, this, [indent] { indent(1); });
    m->addAction(actZmniejszWciecie);
    m->addAction(actZwiekszWciecie);
    m->addSeparator();

    // Only flips the setting; ApplyBars shows or hides the bar and swaps the caption between hide
    // and show.
    mniFormatPasek = NewAction(this, "mniFormatPasek", "Ukryj &pasek formatowania");
    connect(mniFormatPasek, &QAction::triggered, this, [this] {
        Settings().PasekFormatowania = !Settings().PasekFormatowania;
        ApplyBars();
    });
    m->addAction(mniFormatPasek);
    mniFormatOdrebne = NewAction(this, "mniFormatOdrebne", "&Odrębne formatowanie dolnego okna");
    mniFormatOdrebne->setCheckable(true);
    // Stores the setting only; ApplyBars restores the check from the setting.
    connect(mniFormatOdrebne, &QAction::triggered, this, [](bool on) { Settings().OdrebnyFormat = on; });
    m->addAction(mniFormatOdrebne);
    QAction* standard = NewAction(this, "mniFormatUstawieniaStand", "&Ustawienia standardowe");
    // Unlike ApplyCharFormat, this uses setCharFormat, which replaces the format of the word or
    // selection. It leaves the document's default font with normal weight and no italic or
    // underline, and drops every other character property.
    connect(standard, &QAction::triggered, this, [this] {
        QTextEdit* e = CurrentEditor();
        QTextCharFormat f;
        f.setFont(e->document()->defaultFont());
        f.setFontWeight(QFont::Normal);
        f.setFontItalic(false);
        f.setFontUnderline(false);
        QTextCursor c = e->textCursor();
        if (!c.hasSelection()) c.select(QTextCursor::WordUnderCursor);
        c.setCharFormat(f);
        e->setCurrentCharFormat(f);
    });
    m->addAction(standard);
    // Sets the base font of both editors and records it in the settings. pointSize() is -1 for a
    // font sized in pixels, and then the recorded size stays as it was.
    QAction* editFont = NewAction(this, "actCzcionkaEdycji", "&Domyślna czcionka edycji...");
    connect(editFont, &QAction::triggered, this, [this] {
        bool ok = false;
        const QFont chosen =
            QFontDialog::getFont(&ok, redTop->font(), this, HintOf(CommandText("actCzcionka")));
        if (!ok) return;
        TFontRecord& r = Settings().EditFont;
        r.Name = chosen.family().toStdString();
        r.Size = chosen.pointSize() > 0 ? chosen.pointSize() : r.Size;
        for (QTextEdit* e : {redTop, redBottom}) e->setFont(chosen);
    });
    m->addAction(editFont);

    // The formatting bar: font, size, style, alignment, bullets, indent.
    tbrFormat_ = new QToolBar(QStringLiteral("tbrFormat"), this);
    tbrFormat_->setObjectName(QStringLiteral("tbrFormat"));
    // The break starts a new tool bar row, so the formatting bar sits on a row of its own.
    addToolBarBreak();
    addToolBar(tbrFormat_);
    auto* fonts = new QFontComboBox(tbrFormat_);
    fonts->setObjectName(QStringLiteral("cmbCzcionka"));
    fonts->setToolTip(QStringLiteral("Czcionka"));
    auto* sizes = new QComboBox(tbrFormat_);
    sizes->setObjectName(QStringLiteral("cmbRozmiar"));
    sizes->setToolTip(QStringLiteral("Rozmiar czcionki"));
    // Editable so that a size outside the preset list can be typed in.
    sizes->setEditable(true);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        sizes->addItem(QString::number(size));
    tbrFormat_->addWidget(fonts);
    tbrFormat_->addWidget(sizes);
    // Applies only the family, then gives the focus back to the editor so that typing can go on.
    connect(fonts, &QFontComboBox::textActivated, this, [this](const QString& family) {
        QTextCharFormat f;
        f.setFontFamilies({family});
        ApplyCharFormat(f);
        CurrentEditor()->setFocus();
    });
    connect(sizes, &QComboBox::textActivated, this, [this](const QString& text) {
        bool ok = false;
        const int size = text.toInt(&ok);
        // A size that is not a number or out of range is ignored.
        if (!ok || size <= 0 || size > 1638) return;
        QTextCharFormat f;
        f.setFontPointSize(size);
        ApplyCharFormat(f);
        CurrentEditor()->setFocus();
    });
    tbrFormat_->addSeparator();
    for (QAction* a : {actPogrubienie, actKursywa, actPodkreslenie}) tbrFormat_->addAction(a);
    tbrFormat_->addSeparator();
    for (QAction* a : actWyrownanie) tbrFormat_->addAction(a);
    tbrFormat_->addSeparator();
    for (QAction* a : {actWypunktowanie, actZmniejszWciecie, actZwiekszWciecie}) tbrFormat_->addAction(a);
    // The bar and the checks follow the text at the caret.
    const auto follow = [this, fonts, sizes] {
        QTextEdit* e = CurrentEditor();
        const QTextCharFormat f = e->currentCharFormat();
        const QFont font = f.font();
        const QSignalBlocker b1(fonts), b2(sizes);
        fonts->setCurrentFont(font);
        sizes->setEditText(QString::number(font.pointSize() > 0 ? font.pointSize() : 10));
        actPogrubienie->setChecked(font.bold());
        actKursywa->setChecked(font.italic());
        actPodkreslenie->setChecked(font.underline());
        const Qt::Alignment a = e->alignment();
        actWyrownanie[0]->setChecked(a & Qt::AlignLeft || a == Qt::AlignLeading);
        actWyrownanie[1]->setChecked(a & Qt::AlignHCenter);
        actWyrownanie[2]->setChecked(a & Qt::AlignRight);
        actWypunktowanie->setChecked(e->textCursor().currentList() != nullptr);
        actZmniejszWciecie->setEnabled(e->textCursor().blockFormat().indent() > 0);
    };
    for (QTextEdit* e : {redTop, redBottom}) {
        connect(e, &QTextEdit::currentCharFormatChanged, this, follow);
        connect(e, &QTextEdit::cursorPositionChanged, this, follow);
    }
    // Closing the bar from its own handle switches the setting as the menu does.
    connect(tbrFormat_, &QToolBar::visibilityChanged, this, [this](bool visible) {
        if (isVisible() && visible != Settings().PasekFormatowania) {
            Settings().PasekFormatowania = visible;
            ApplyBars();
        }
    });
}

void TfrmMain::BuildBarCommands() {
    // Builds a command that flips one bool setting through a member pointer; the tool bar flag
    // goes through SetPasekNarzedziowy instead. Captions start empty because ApplyBars writes them
    // from the settings.
    const auto toggle = [this](const char* name, bool TTransUstawienia::*flag) {
        QAction* a = NewAction(this, name, "");
        connect(a, &QAction::triggered, this, [this, flag] {
            TTransUstawienia& s = Settings();
            if (flag == &TTransUstawienia::PasekNarzedziowy)
                s.SetPasekNarzedziowy(!s.PasekNarzedziowy);
            else
                s.*flag = !(s.*flag);
            ApplyBars();
        });
        return a;
    };
    mniOpcjePaskiStanu = toggle("mniOpcjePaskiStanu", &TTransUstawienia::PaskiStanu);
    mniOpcjePasekNarz = toggle("mniOpcjePasekNarz", &TTransUstawienia::PasekNarzedziowy);
    mniOpcjePasekStanuProgramu = toggle("mniOpcjePasekStanuProgramu", &TTransUstawienia::PasekStanuProgramu);
    actWidok = NewAction(this, "actWidok", "");
    connect(actWidok, &QAction::triggered, this, [this] {
        Settings().SetWidokPoziomy(!Settings().WidokPoziomy);
        ApplyBars();
    });
    for (QAction* a : {actWidok, mniOpcjePaskiStanu, mniOpcjePasekNarz, mniOpcjePasekStanuProgramu})
        AddToMenu(TMenuSlot::OpcjeWidok, a);
    QAction* interfaceFont = NewAction(this, "actCzcionkaInterfejsu", "&Czcionka interfejsu...");
    connect(interfaceFont, &QAction::triggered, this, [this] {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font(), this, QStringLiteral("Czcionka interfejsu"));
        if (!ok) return;
        TFontRecord& r = Settings().InterfaceFont;
        r.Name = chosen.family().toStdString();
        r.Size = chosen.pointSize() > 0 ? chosen.pointSize() : r.Size;
        setFont(chosen);
    });
    AddToMenu(TMenuSlot::OpcjeCzcionka, interfaceFont);
    // The settings object holds this callback, and the QPointer makes it do nothing once the
    // window is gone.
    QPointer<TfrmMain> self(this);
    Settings().OnPasekNarzedziowyChange = [self](TTransUstawienia&) {
        if (self) self->ApplyBars();
    };
    // Runs once at the end, so the captions, checks and bar visibility come from the settings from
    // the start.
    ApplyBars();
}

// ApplyBars can run from BuildFormatCommands, before BuildBarCommands has made its actions. So
// each format item is checked for null, and a null mniOpcjePaskiStanu stops before the other bars
// are touched. WidokPoziomy maps to a Qt::Vertical splitter, which stacks the two panes one above
// the other.
void TfrmMain::ApplyBars() {
    const TTransUstawienia& s = Settings();
    if (tbrFormat_) tbrFormat_->setVisible(s.PasekFormatowania);
    if (mniFormatPasek)
        mniFormatPasek->setText(QString::fromUtf8(s.PasekFormatowania ? "Ukryj &pasek formatowania"
                                                                      : "&Pokaż pasek formatowania"));
    if (mniFormatOdrebne) mniFormatOdrebne->setChecked(s.OdrebnyFormat);
    if (!mniOpcjePaskiStanu) return;
    tbrMain_->setVisible(s.PasekNarzedziowy);
    statusBar()->setVisible(s.PasekStanuProgramu);
    for (QLabel* l : {lblTransTop, lblTransBottom}) l->setVisible(s.PaskiStanu);
    const Qt::Orientation orientation = s.WidokPoziomy ? Qt::Vertical : Qt::Horizontal;
    // The orientation is changed, and the pane sizes reapplied, only when it differs, so other
    // calls keep the current sizes.
    if (splTrans_->orientation() != orientation) {
        splTrans_->setOrientation(orientation);
        ApplyPaneSizes(); // the ratios of the other arrangement
    }
    mniOpcjePaskiStanu->setText(
        QString::fromUtf8(s.PaskiStanu ? "Ukryj paski &stanu edytora" : "Pokaż paski &stanu edytora"));
    mniOpcjePasekNarz->setText(
        QString::fromUtf8(s.PasekNarzedziowy ? "Ukryj pasek &narzędziowy" : "Pokaż pasek &narzędziowy"));
    mniOpcjePasekStanuProgramu->setText(QString::fromUtf8(
        s.PasekStanuProgramu ? "Ukryj pasek stanu programu" : "Pokaż pasek stanu programu"));
    actWidok->setText(
        QString::fromUtf8(s.WidokPoziomy ? "Włącz pionowy podział ekranu" : "Włącz poziomy podział ekranu"));
    // The tooltips are rebuilt because each caption may have just changed.
    for (QAction* a : {mniOpcjePaskiStanu, mniOpcjePasekNarz, mniOpcjePasekStanuProgramu, actWidok})
        a->setToolTip(HintOf(a->text()));
}

void TfrmMain::BuildFollowCommands() {
    actPonowniePrzetlumacz =
        NewAction(this, "actPonowniePrzetlumacz", "Ponownie przetłumacz zaznaczone zdanie");
    actDodajZdanieDoArchiwum =
        NewAction(this, "actDodajZdanieDoArchiwum", "Dodaj zaznaczone zdanie do archiwum");
    // Both commands stay hidden until SentenceFollowed reports a segment of 0 or more.
    for (QAction* a : {actPonowniePrzetlumacz, actDodajZdanieDoArchiwum}) {
        a->setVisible(false);
        AddToMenu(TMenuSlot::KontekstZmien, a);
    }
    connect(actPonowniePrzetlumacz, &QAction::triggered, this, [this] {
        // Does nothing while Busy() is true or when no sentence is followed; otherwise it
        // translates the followed source range again.
        if (Busy() || retranslation_.Segment < 0) return;
        StartTranslation(redTop, retranslation_.SourceStart, retranslation_.SourceEnd, true, false, true);
    });
    connect(actDodajZdanieDoArchiwum, &QAction::triggered, this, [this] { AddFollowedSentenceToArchive(); });
    // Any later caret move withdraws both: they act on the followed pair.
    for (QTextEdit* e : {redTop, redBottom})
        connect(e, &QTextEdit::cursorPositionChanged, this, [this] {
            // Caret moves made while following_ is set are ignored, so they do not withdraw the
            // commands.
            if (following_) return;
            retranslation_ = {};
            actPonowniePrzetlumacz->setVisible(false);
            actDodajZdanieDoArchiwum->setVisible(false);
        });
}

// Stores the followed source range and segment; a negative segment keeps both commands hidden.
void TfrmMain::SentenceFollowed(int sourceStart, int sourceEnd, int segment) {
    retranslation_ = {sourceStart, sourceEnd, segment};
    actPonowniePrzetlumacz->setVisible(segment >= 0);
    actDodajZdanieDoArchiwum->setVisible(segment >= 0);
}

// Works on the current selections in both editors, trimmed, not on the stored range. The archive
// must be loaded and both texts must be non-empty; otherwise Tell explains why nothing was added.
// When the status bar is visible, the confirmation shows there for 5000 ms; otherwise it goes
// through Tell.
void TfrmMain::AddFollowedSentenceToArchive() {
    const QString source = redTop->textCursor().selectedText().trimmed();
    const QString target = redBottom->textCursor().selectedText().trimmed();
    TTransSlownikZdan* archive = Dictionaries().SentenceArchive.get();
    if (!archive) {
        Tell(QStringLiteral("Archiwum zdań nie zostało wczytane, więc nie można do niego dodać zdania."));
        return;
    }
    if (source.isEmpty() || target.isEmpty()) {
        Tell(QStringLiteral("Zaznacz zdanie i jego tłumaczenie (podwójne kliknięcie przy włączonym "
                            "śledzeniu zdań), aby dodać je do archiwum."));
        return;
    }
    TArchiwumZdanModel model(*archive);
    model.AddSentence(source.toStdU16String(), target.toStdU16String());
    if (statusBar()->isVisible())
        statusBar()->showMessage(QStringLiteral("Dodano zdanie do archiwum zdań."), 5000);
    else
        Tell(QStringLiteral("Dodano zdanie do archiwum zdań."));
}

} // namespace pramik2
