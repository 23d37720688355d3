// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary window's Edit and Help menus, its font and stay-on-top
// options and its tool bar (the dictionary face).
#include <QAction>
#include <QApplication>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>

#include "dictwindow/qt/TfrmSlownikZew.h"
#include "foundation/Languages.h"
#include "foundation/untPytanie.h"
#include "platform/qt/QtEditors.h"
#include "platform/qt/QtHelpWindow.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

// A function-local static callback shared by every dictionary window. The reference is returned so
// callers can install a custom About box; while it stays empty, the About action shows a plain
// message instead.
std::function<void(QWidget*)>& TfrmSlownikZew::AboutBox() {
    static std::function<void(QWidget*)> box;
    return box;
}

namespace {

// Shows the text as a plain message (buttons 0) in the question dialog, placed using the owner's
// frame geometry. The result is ignored.
void Say(QWidget& owner, const QString& text) {
    const QRect g = owner.frameGeometry();
    Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()}, FromQString(text), 0, 2, false,
                  false);
}

// Starts from the fallback and overrides only what the record holds. The family is set when the
// name is non-empty and the point size when the size is positive, so a record with an empty name
// and size 0 gives the fallback unchanged.
QFont FontOf(const TFontRecord& r, const QFont& fallback) {
    QFont f = fallback;
    if (!r.Name.empty()) f.setFamily(QString::fromStdString(r.Name));
    if (r.Size > 0) f.setPointSize(r.Size);
    return f;
}

// The family is always written. The size is kept as it was when Qt reports no point size
// (pointSize() is -1 for a pixel-sized font), so a stored size is never replaced by a non-positive
// one.
void Store(TFontRecord& r, const QFont& f) {
    r.Name = f.family().toStdString();
    if (f.pointSize() > 0) r.Size = f.pointSize();
}

} // namespace

// The options menu must already be in the menu bar, because Edit is inserted before it. The tool
// bar copies actions from whatever menu is first in the bar at this point. The final
// ApplyStayOnTop makes the window flag and the check mark match the settings.
void TfrmSlownikZew::BuildMoreMenus(QMenu* options) {
    TTransUstawienia& s = Settings();
    // Edycja: the selection of the field in front, the whole entry, all of it.
    QMenu* edit = new QMenu(QStringLiteral("&Edycja"), this);
    menuBar()->insertMenu(options->menuAction(), edit);
    QAction* copy = edit->addAction(QStringLiteral("K&opiuj"));
    copy->setObjectName(QStringLiteral("actEditCopy"));
    copy->setShortcut(QKeySequence::Copy);
    // A window-wide shortcut lets Ctrl+C work from any child widget; the handler below picks the
    // target by focus.
    copy->setShortcutContext(Qt::WindowShortcut);
    // Copies from the search field only when it has focus; in every other case, including focus on
    // the word list, it copies from the entry view.
    connect(copy, &QAction::triggered, this, [this] {
        if (search_->hasFocus())
            search_->copy();
        else
            view_->copy();
    });
    // Offered while there is a selection to copy.
    const auto follow = [this, copy] {
        // Enabled when either the entry view or the search field has a selection. It is
        // re-evaluated on both selectionChanged signals, and once directly so the state is right
        // before either signal fires.
        copy->setEnabled(view_->textCursor().hasSelection() || search_->hasSelectedText());
    };
    connect(view_, &QTextEdit::selectionChanged, this, follow);
    connect(search_, &QLineEdit::selectionChanged, this, follow);
    follow();
    QAction* entry = edit->addAction(QStringLiteral("&Kopiuj znaczenie hasła"));
    entry->setObjectName(QStringLiteral("actKopiujHasloEdycja"));
    connect(entry, &QAction::triggered, this, [this] { CopyEntry(); });
    QAction* all = edit->addAction(QStringLiteral("Z&aznacz wszystko"));
    all->setObjectName(QStringLiteral("actZaznaczWszystko"));
    connect(all, &QAction::triggered, this, [this] {
        // Focus moves to the view first, so a following Copy takes the view's selection rather
        // than the search field's.
        view_->setFocus();
        view_->selectAll();
    });

    // Opcje: stay on top and the three fonts.
    options->addSeparator();
    // The returned action is kept so ApplyStayOnTop can sync its check mark. The setting is
    // written before ApplyStayOnTop because that method reads it back.
    onTop_ = AddOption(options, TTextId::AlwaysOnTop, s.NaWierzchu, [this](bool on) {
        Settings().NaWierzchu = on;
        ApplyStayOnTop();
    });
    QAction* interfaceFont = options->addAction(QStringLiteral("Czcionka &interfejsu..."));
    connect(interfaceFont, &QAction::triggered, this, [this] {
        bool ok = false;
        // The dialog opens on the stored interface font, or the window font when nothing is
        // stored. Cancelling leaves both the settings and the widgets untouched.
        const QFont f = QFontDialog::getFont(&ok, FontOf(Settings().InterfaceFont, font()), this);
        if (!ok) return;
        Store(Settings().InterfaceFont, f);
        // The word list also takes the interface font here, replacing any word-list font chosen
        // earlier on screen until that option is used again; the stored WordListFont is not
        // changed.
        search_->setFont(f);
        list_->setFont(f);
    });
    QAction* dictionaryFont = options->addAction(QStringLiteral("&Czcionka słownika..."));
    connect(dictionaryFont, &QAction::triggered, this, [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, FontOf(Settings().DictionaryFont, view_->font()), this);
        if (!ok) return;
        Store(Settings().DictionaryFont, f);
        view_->setFont(f);
        // The document's default font is set as well, and the entry is redisplayed so its text is
        // laid out again with the new font.
        view_->document()->setDefaultFont(f);
        RedisplayEntry();
    });
    QAction* listFont = options->addAction(QStringLiteral("Czcionka listy słów..."));
    connect(listFont, &QAction::triggered, this, [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, FontOf(Settings().WordListFont, list_->font()), this);
        if (!ok) return;
        Store(Settings().WordListFont, f);
        list_->setFont(f);
    });

    // Pomoc: the manual, the grammar notes, the about box.
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Pomoc"));
    // ShowHelpWindow returning false is reported with the expected help file path. The lambdas
    // below keep their own copies of this helper, each carrying the window pointer.
    const auto showHelp = [this](const QString& section) {
        if (!ShowHelpWindow(this, section))
            Say(*this, QStringLiteral("Nie można otworzyć pomocy: brak pliku „%1”.").arg(HelpFilePath()));
    };
    QAction* topics = help->addAction(QStringLiteral("Pomo&c"));
    topics->setObjectName(QStringLiteral("actPomocSpis"));
    topics->setShortcut(QKeySequence::HelpContents);
    topics->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    connect(topics, &QAction::triggered, this, [showHelp] { showHelp(QStringLiteral("slownik")); });
    // Decided once, while the menu is built: the grammar item exists only if the source or target
    // language is Russian.
    if (sources_.SourceLanguage == kLangRussian || sources_.TargetLanguage == kLangRussian) {
        QAction* grammar = help->addAction(QStringLiteral("&Gramatyka rosyjska"));
        grammar->setObjectName(QStringLiteral("actPomocGram"));
        connect(grammar, &QAction::triggered, this, [showHelp] { showHelp(QStringLiteral("gramatyka")); });
    }
    help->addSeparator();
    QAction* about = help->addAction(QStringLiteral("&Informacje"));
    about->setObjectName(QStringLiteral("actOSlowniku"));
    connect(about, &QAction::triggered, this, [this] {
        // An installed AboutBox callback takes precedence; otherwise a message built from the
        // window title is shown.
        if (AboutBox())
            AboutBox()(this);
        else
            Say(*this, windowTitle() + QStringLiteral("\nSłownik programu Pramik2."));
    });

    // The tool bar: pattern search, add word, notes, copy, print, help.
    QToolBar* bar = addToolBar(QStringLiteral("tbrMainZew"));
    bar->setObjectName(QStringLiteral("tbrMainZew"));
    // The same QAction objects are shared with the menu, so enabled and checked states follow
    // automatically. Separators, actions without a shortcut and the F8 action are left out.
    for (QAction* a : menuBar()->actions().first()->menu()->actions()) {
        if (a->isSeparator() || a->shortcut() == QKeySequence() || a->shortcut() == QKeySequence(Qt::Key_F8))
            continue;
        bar->addAction(a);
    }
    bar->addSeparator();
    // Help lives in the Help menu rather than the first menu, so it is added to the tool bar
    // explicitly, after a separator.
    bar->addAction(topics);
    ApplyStayOnTop();
}

// The check mark is synced first. Once the native window exists, the flag is left alone when it
// already matches, which avoids a needless hide and show. Before creation the flag is always set,
// since no visible window is affected yet.
void TfrmSlownikZew::ApplyStayOnTop() {
    const bool on = Settings().NaWierzchu;
    if (onTop_) onTop_->setChecked(on);
    if (testAttribute(Qt::WA_WState_Created) && windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    // Visibility must be read before setWindowFlag, because changing the flag hides the window;
    // show() then restores it.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown) show(); // a changed flag hides the window
}

} // namespace pramik2
