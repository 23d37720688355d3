// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window's main menu and tool bar: one function per menu,
// the commands of the menu table with their captions and shortcuts, the
// slots where the edit, view and format commands go, and the enabled states
// that follow a running translation.
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "app/window/MainWindow.h"
#include "app/window/WindowHooks.h"
#include "app/window/WindowTexts.h"
#include "engine/untTransThreadTlumacz.h"
#include "foundation/Languages.h"
#include "foundation/untStaleApp.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

// Returns the one TToolHooks made on the first call; every caller, RunTool included, reads and
// fills this same instance.
TToolHooks& ToolHooks() {
    static TToolHooks hooks;
    return hooks;
}

namespace {
// The list is a function-local static, so it exists on first use no matter which code calls
// AddWindowExtension first.
std::vector<TWindowExtension>& Extensions() {
    static std::vector<TWindowExtension> list;
    return list;
}
} // namespace

// Appends in call order with no check for duplicates, so the same extension added twice is kept
// twice.
void AddWindowExtension(TWindowExtension extension) {
    Extensions().push_back(std::move(extension));
}

// A read-only view of the same list that AddWindowExtension fills.
const std::vector<TWindowExtension>& WindowExtensions() {
    return Extensions();
}

// Returns nullptr for a name no MakeCommand call has registered. Callers that dereference the
// result directly depend on an earlier Build function having made that command.
QAction* TfrmMain::Command(std::string_view name) const {
    const auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : it->second;
}

// Takes the caption from CommandText and the tool tip from that caption. The object name is set to
// the command name, so findChild can look the action up by name. A second call with the same name
// replaces the map entry, but the earlier action stays in its menu.
QAction* TfrmMain::MakeCommand(const char* name, QMenu* menu) {
    auto* a = new QAction(CommandText(name), this);
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(HintOf(a->text()));
    // FindCommand may give null for a name missing from the table; such a command, like one with
    // an empty shortcut there, gets no shortcut.
    if (const TCommandInfo* info = FindCommand(name); info && !info->Shortcut.empty())
        a->setShortcut(QKeySequence(QString::fromLatin1(info->Shortcut.data(), info->Shortcut.size())));
    // With a null menu the action is only registered and stays out of every menu.
    if (menu) menu->addAction(a);
    commands_[name] = a;
    return a;
}

// Places an invisible placeholder action in the container and records it by slot index. Later
// AddToMenu calls insert their actions in front of it, so code registered elsewhere lands at this
// exact spot.
QAction* TfrmMain::MakeSlot(QWidget* container, TMenuSlot slot) {
    auto* anchor = new QAction(this);
    anchor->setVisible(false);
    container->addAction(anchor);
    slots_[static_cast<int>(slot)] = anchor;
    return anchor;
}

// The anchor can sit in several widgets, so the action is inserted before it in each one. Every
// insertion goes just before the anchor, so actions added one after another keep their call order.
// If the slot has not been made yet, or the action is null, nothing happens; calls must therefore
// come after BuildMenus.
void TfrmMain::AddToMenu(TMenuSlot slot, QAction* action) {
    QAction* anchor = slots_[static_cast<int>(slot)];
    if (!anchor || !action) return;
    for (QObject* o : anchor->associatedObjects())
        if (auto* w = qobject_cast<QWidget*>(o)) w->insertAction(anchor, action);
}

// The order matters. BuildToolBar and BuildContextMenu reuse commands made by the menu functions,
// such as actNowy, actTlumacz, actSlownik and actDodaj. ApplyCommandStates runs last, once every
// command exists. The menu bar shows the menus in this call order.
void TfrmMain::BuildMenus() {
    BuildMenuPlik();
    BuildMenuEdycja();
    BuildMenuFormat();
    BuildMenuNarzedzia();
    BuildMenuSlowniki();
    BuildMenuOpcje();
    BuildMenuPomoc();
    BuildToolBar();
    BuildContextMenu();
    ApplyCommandStates();
}

void TfrmMain::BuildContextMenu() {
    // slots_ is indexed by TMenuSlot, so the enum must not outgrow its 16 entries.
    static_assert(static_cast<int>(TMenuSlot::Count) <= 16, "slots_ holds every slot");
    pmnMain_ = new QMenu(this);
    pmnMain_->setObjectName(QStringLiteral("pmnMain"));
    MakeSlot(pmnMain_, TMenuSlot::KontekstZmien);
    // The context menu shares the same QAction objects as the main menu, so their shortcuts and
    // enabled states apply here as well.
    for (const char* name : {"actTlumacz", "actTlumaczBiezaceZdanie", "actTlumaczZaznaczenie"})
        pmnMain_->addAction(Command(name));
    pmnMain_->addSeparator();
    pmnMain_->addAction(actSlownik);
    pmnMain_->addSeparator();
    MakeSlot(pmnMain_, TMenuSlot::KontekstEdycja);
    pmnMain_->addSeparator();
    pmnMain_->addAction(Command("actWordEksport"));
    pmnMain_->addAction(Command("actPomoc"));
    // The editor's own menu is replaced. The request position comes in viewport coordinates, so it
    // is mapped from the viewport, not from the editor.
    redTop->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(redTop, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmnMain_->popup(redTop->viewport()->mapToGlobal(at)); });
}

void TfrmMain::BuildMenuPlik() {
    // menus_ keeps each menu by its TMenu index, so other code can find it, for example through
    // Menu(TMenu::Edycja).
    QMenu* m = menus_[static_cast<int>(TMenu::Plik)] = menuBar()->addMenu(CommandText("mniPlik"));
    m->setObjectName(QStringLiteral("mniPlik"));
    for (const char* name :
         {"actNowy", "actOtworz", "actOtworzTlumaczenie", "actDolaczPlik", "actZapisz", "actZapiszJako"})
        MakeCommand(name, m);
    m->addSeparator();
    MakeCommand("actWyslijTlumaczenie", m);
    m->addSeparator();
    MakeCommand("actImport", m);
    MakeCommand("actEksport", m);
    m->addSeparator();
    MakeCommand("actDrukuj", m);
    MakeCommand("actUstawieniaDrukarki", m);
    m->addSeparator();
    // Four recent-file entries, mniPlik1 to mniPlik4, start hidden until UpdateRecentFiles gives
    // them captions. Entry i opens list index i - 1, so mniPlik1 opens entry 0. Without documents_
    // a click does nothing.
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "mniPlik" + std::to_string(i);
        QAction* a = MakeCommand(name.c_str(), m);
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, i] {
            if (documents_) documents_->OpenRecent(i - 1);
        });
    }
    m->addSeparator();
    // Closing goes through the window's normal close handling, not straight to quitting the
    // application.
    mniPlikZakoncz = MakeCommand("mniPlikZakoncz", m);
    connect(mniPlikZakoncz, &QAction::triggered, this, &QWidget::close);

    // Connects a command by name, so the command must already have been made by the MakeCommand
    // calls above.
    const auto on = [this](const char* name, auto handler) {
        connect(Command(name), &QAction::triggered, this, handler);
    };
    on("actNowy", [this] { documents_->New(); });
    on("actOtworz", [this] { documents_->Open(); });
    on("actImport", [this] { documents_->Import(); });
    on("actOtworzTlumaczenie", [this] { documents_->OpenTranslation(); });
    on("actDolaczPlik", [this] { AttachFile(); });
    // CurrentSide is read at click time, so Save, SaveAs and Export act on whichever side is
    // current at that moment.
    on("actZapisz", [this] { documents_->Save(CurrentSide()); });
    on("actZapiszJako", [this] { documents_->SaveAs(CurrentSide()); });
    on("actEksport", [this] { documents_->Export(CurrentSide()); });
    on("actWyslijTlumaczenie", [this] { MailTranslation(); });
    // The flag picks the mode of PrintEditor: false prints, true only opens the page setup.
    on("actDrukuj", [this] { PrintEditor(false); });
    on("actUstawieniaDrukarki", [this] { PrintEditor(true); });
}

void TfrmMain::BuildMenuEdycja() {
    QMenu* m = menus_[static_cast<int>(TMenu::Edycja)] = menuBar()->addMenu(CommandText("mniEdycja"));
    m->setObjectName(QStringLiteral("mniEdycja"));
    // The slot is made before the delete entry, so commands added to it later appear above that
    // entry.
    MakeSlot(m, TMenuSlot::Edycja);
    connect(MakeCommand("mniEdycjaUsunPrzeklad", m), &QAction::triggered, this, [this] {
        // The tracking maps stay: the translation may be written again.
        bottom_->SetPlainTextMode(false);
        redBottom->clear();
    });
}

void TfrmMain::BuildMenuFormat() {
    QMenu* m = menus_[static_cast<int>(TMenu::Format)] = menuBar()->addMenu(CommandText("mniFormat"));
    m->setObjectName(QStringLiteral("mniFormat"));
    // The Format menu holds only a slot; every entry in it comes from AddToMenu calls.
    MakeSlot(m, TMenuSlot::Format);
}

void TfrmMain::BuildMenuNarzedzia() {
    QMenu* m = menus_[static_cast<int>(TMenu::Narzedzia)] = menuBar()->addMenu(CommandText("mniNarzedzia"));
    m->setObjectName(QStringLiteral("mniNarzedzia"));
    actTlumacz = MakeCommand("actTlumacz", m);
    // With the application-wide context, the shortcut works in every window of the program, not
    // only this one.
    actTlumacz->setShortcutContext(Qt::ApplicationShortcut);
    actTlumacz->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    // The same command stops a running translation, which is why ApplyCommandStates changes its
    // tool tip while busy.
    connect(actTlumacz, &QAction::triggered, this, [this] {
        if (Busy())
            StopTranslation();
        else
            StartTranslation(redTop, -1, -1, Settings().ZachowujPrzeklad, false);
    });
    // The cursor is read each time the lambda runs, so the caret position is the one at click
    // time.
    const auto caret = [this] { return redTop->textCursor(); };
    connect(MakeCommand("actTlumaczOdKursora", m), &QAction::triggered, this, [this, caret] {
        StartTranslation(redTop, caret().position(), -1, Settings().ZachowujPrzeklad, false);
    });
    connect(MakeCommand("actTlumaczDoKursora", m), &QAction::triggered, this, [this, caret] {
        StartTranslation(redTop, -1, caret().position(), Settings().ZachowujPrzeklad, false);
    });
    QAction* current = MakeCommand("actTlumaczBiezaceZdanie", m);
    QAction* selection = MakeCommand("actTlumaczZaznaczenie", m);
    connect(selection, &QAction::triggered, this, [this, caret] {
        const QTextCursor c = caret();
        // Without a selection the command does nothing.
        if (!c.hasSelection()) return;
        StartTranslation(redTop, c.selectionStart(), c.selectionEnd(), Settings().ZachowujPrzeklad, false);
    });
    // First it tries the sentence selection registered under the name actZaznaczZdanie. If there
    // is still no selection, it selects the caret's whole block. Then it goes through the
    // selection command. In an empty editor the block is empty, so the selection command returns.
    // The selection stays in the editor afterwards.
    connect(current, &QAction::triggered, this, [this, selection] {
        // The sentence at the caret is selected by the edit commands' own
        // sentence selection when they have registered it.
        if (QAction* select = findChild<QAction*>(QStringLiteral("actZaznaczZdanie"))) select->trigger();
        if (!redTop->textCursor().hasSelection()) {
            QTextCursor c = redTop->textCursor();
            c.movePosition(QTextCursor::StartOfBlock);
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            redTop->setTextCursor(c);
        }
        selection->trigger();
    });
    actTlumaczPoZdaniu = MakeCommand("actTlumaczPoZdaniu", m);
    connect(actTlumaczPoZdaniu, &QAction::triggered, this,
            [this] { StartTranslation(redTop, -1, -1, Settings().ZachowujPrzeklad, true); });
    // These two entries are made with addAction, not MakeCommand, so they get no caption or
    // shortcut from the table. They are put into commands_ by hand so that ApplyCommandStates
    // covers them.
    QMenu* schowek = m->addMenu(CommandText("mniTlumaczSchowek"));
    mniTlumaczSchowekDolacz = schowek->addAction(QStringLiteral("Dołącz do bieżącego tłumaczenia"));
    mniTlumaczSchowekNowy = schowek->addAction(QStringLiteral("Usuń bieżące tłumaczenie"));
    commands_["mniTlumaczSchowekDolacz"] = mniTlumaczSchowekDolacz;
    commands_["mniTlumaczSchowekNowy"] = mniTlumaczSchowekNowy;
    connect(mniTlumaczSchowekDolacz, &QAction::triggered, this, [this] { TranslateClipboard(true); });
    connect(mniTlumaczSchowekNowy, &QAction::triggered, this, [this] { TranslateClipboard(false); });
    m->addSeparator();

    // The dictionary pane beside the editors.
    QMenu* pane = m->addMenu(QStringLiteral("Słownik w oknie"));
    // The group is exclusive, so checking one placement unchecks the others. The stored value is
    // the index: 0 none, 1 left, 2 right. Nothing here sets the initial check.
    auto* paneGroup = new QActionGroup(pane);
    const char* paneItems[] = {"Brak", "Z lewej", "Z prawej"};
    for (int i = 0; i < 3; ++i) {
        mniSlownikWOknie[i] = pane->addAction(QString::fromUtf8(paneItems[i]));
        mniSlownikWOknie[i]->setCheckable(true);
        paneGroup->addAction(mniSlownikWOknie[i]);
        connect(mniSlownikWOknie[i], &QAction::triggered, this,
                [i] { Settings().SetSlownikWOknie(static_cast<std::uint8_t>(i)); });
    }
    MakeSlot(m, TMenuSlot::NarzedziaWidok);
    m->addSeparator();
    connect(MakeCommand("mniNarzedziaSprawdzPisownie", m), &QAction::triggered, this, [this] {
        // Spelling is checked only when the source document has text.
        if (redTop->document()->isEmpty()) return;
        RunTool("mniNarzedziaSprawdzPisownie");
    });
    connect(MakeCommand("actPisowniaOpcje", m), &QAction::triggered, this,
            [this] { RunTool("actPisowniaOpcje"); });
    MakeSlot(m, TMenuSlot::NarzedziaImport);
    connect(MakeCommand("actWordEksport", m), &QAction::triggered, this, [this] { ExportToWord(); });
    connect(MakeCommand("mniNarzedziaUsunZnaki", m), &QAction::triggered, this,
            [this] { RunTool("mniNarzedziaUsunZnaki"); });
}

void TfrmMain::BuildMenuSlowniki() {
    QMenu* m = menus_[static_cast<int>(TMenu::Slowniki)] = menuBar()->addMenu(CommandText("mniSlowniki"));
    m->setObjectName(QStringLiteral("mniSlowniki"));
    actSlownik = MakeCommand("actSlownik", m);
    // One action under two names; changing one changes the other.
    mniNarzedziaSlownik = actSlownik;
    connect(actSlownik, &QAction::triggered, this, [this] {
        // Looks in whichever editor is current. Trimming makes a selection of only whitespace
        // count as none.
        const QString selected = CurrentEditor()->textCursor().selectedText().trimmed();
        LookUpInDictionary(selected);
        // Without a selection the window shows what it follows: the word at the caret.
        if (selected.isEmpty()) LookUpCaretWord();
    });
    for (const char* name : {"actDodaj", "actSlownikiUzytkownika"}) {
        // name points to a string literal, which lives for the whole program, so the lambda's copy
        // of the pointer stays valid after the loop ends.
        connect(MakeCommand(name, m), &QAction::triggered, this, [this, name] { RunTool(name); });
    }
    m->addSeparator();
    for (const char* name : {"actArchiwumZdan", "actArchiwumZdanDodaj", "actSlowaNietlumaczone"}) {
        connect(MakeCommand(name, m), &QAction::triggered, this, [this, name] { RunTool(name); });
    }
    m->addSeparator();
    for (const char* name : {"actSlownikiArchiwizacjaZapis", "actSlownikiArchiwizacjaOdczyt"}) {
        connect(MakeCommand(name, m), &QAction::triggered, this, [this, name] { RunTool(name); });
    }
}

void TfrmMain::BuildMenuOpcje() {
    QMenu* m = menus_[static_cast<int>(TMenu::Opcje)] = menuBar()->addMenu(CommandText("mniOpcje"));
    m->setObjectName(QStringLiteral("mniOpcje"));
    for (const char* name : {"mniOpcjeTrybPracy", "mniOpcjeTekst", "mniOpcjeInne", "mniOpcjePreferencje",
                             "mniOpcjeKlawiatura", "mniOpcjeGramatyka", "mniOpcjeHotKey"}) {
        QAction* a = MakeCommand(name, m);
        // The page shortcuts work wherever the focus is in the window.
        a->setShortcutContext(Qt::WindowShortcut);
        // RunTool turns the name into an options page through OptionsPageOf.
        connect(a, &QAction::triggered, this, [this, name] { RunTool(name); });
    }
    // ChangeDirection repeats this same test after a direction change, so the two must stay in
    // step.
    Command("mniOpcjeGramatyka")->setVisible(SourceLanguage < 7);
    MakeSlot(m, TMenuSlot::OpcjeCzcionka);
    m->addSeparator();
    connect(MakeCommand("mniKierunekTlumaczenia", m), &QAction::triggered, this,
            [this] { ChangeDirection(); });
    MakeSlot(m, TMenuSlot::OpcjeWidok);
    m->addSeparator();
    // BeforeSave has to run first, so the geometry is already in the settings when SaveToRegistry
    // writes them.
    connect(MakeCommand("mniOpcjeZapiszPref", m), &QAction::triggered, this, [this] {
        BeforeSave(); // the window's geometry
        Settings().SaveToRegistry();
        Tell(QStringLiteral("Preferencje zostały zapisane."));
    });
}

void TfrmMain::BuildMenuPomoc() {
    QMenu* m = menus_[static_cast<int>(TMenu::Pomoc)] = menuBar()->addMenu(CommandText("mniPomoc"));
    m->setObjectName(QStringLiteral("mniPomoc"));
    QAction* help = MakeCommand("actPomoc", m);
    // Set after MakeCommand, so the platform's standard help key replaces any shortcut from the
    // table.
    help->setShortcut(QKeySequence::HelpContents);
    help->setShortcutContext(Qt::WindowShortcut);
    help->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    connect(help, &QAction::triggered, this, [this] { ShowHelp(false); });
    QAction* grammar = MakeCommand("mniPomocGramatyka", m);
    // Checked once, at build time.
    grammar->setVisible(ForeignLanguage == kLangRussian);
    connect(grammar, &QAction::triggered, this, [this] { ShowHelp(true); });
    m->addSeparator();
    connect(MakeCommand("mniPomocInformacje", m), &QAction::triggered, this,
            [this] { RunTool("mniPomocInformacje"); });
}

void TfrmMain::BuildToolBar() {
    // The tool bar reuses the menus' actions, so ApplyCommandStates covers both the bar and the
    // menus.
    QToolBar* bar = tbrMain_ = addToolBar(QStringLiteral("tbrMain"));
    bar->setObjectName(QStringLiteral("tbrMain"));
    const std::pair<const char*, QStyle::StandardPixmap> files[] = {
        {"actNowy", QStyle::SP_FileIcon},
        {"actOtworz", QStyle::SP_DialogOpenButton},
        {"actZapisz", QStyle::SP_DialogSaveButton},
        {"actDrukuj", QStyle::SP_FileDialogContentsView},
    };
    for (const auto& [name, icon] : files) {
        // Icons are set on the shared actions, so they show in the menus too.
        Command(name)->setIcon(style()->standardIcon(icon));
        bar->addAction(Command(name));
    }
    bar->addSeparator();
    MakeSlot(bar, TMenuSlot::PasekEdycja);
    bar->addSeparator();
    MakeSlot(bar, TMenuSlot::PasekSzukaj);
    bar->addSeparator();
    Command("actWordEksport")->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    bar->addAction(Command("actWordEksport"));
    bar->addSeparator();

    // The translate button: its arrow opens the other translate commands,
    // "&Tłumacz" first and bold as the default.
    auto* pmnTlumacz = new QMenu(this);
    pmnTlumacz->addAction(actTlumacz);
    pmnTlumacz->setDefaultAction(actTlumacz);
    for (const char* name : {"actTlumaczOdKursora", "actTlumaczDoKursora", "actTlumaczBiezaceZdanie",
                             "actTlumaczZaznaczenie", "actTlumaczPoZdaniu"})
        pmnTlumacz->addAction(Command(name));
    bar->addAction(actTlumacz);
    // widgetForAction finds a button only after addAction. In MenuButtonPopup mode a click runs
    // actTlumacz and the arrow opens the other translate commands.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(actTlumacz))) {
        button->setMenu(pmnTlumacz);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }

    // The mode button and its pop-up of the product's translation modes.
    pmnTrybPracy_ = new QMenu(this);
    auto* group = new QActionGroup(pmnTrybPracy_);
    // Bit n of the mask offers mode n, for modes 0 to 10. With a mask of 0b101, only modes 0 and 2
    // get entries, with the texts WorkModeFirst+0 and WorkModeFirst+2.
    const std::uint32_t allowed = AllowedWorkModes(AppId);
    for (int mode = 0; mode <= 10; ++mode) {
        if (!(allowed & (1u << mode))) continue;
        QAction* a = pmnTrybPracy_->addAction(Text(TTextId::WorkModeFirst + mode));
        a->setCheckable(true);
        a->setData(mode);
        group->addAction(a);
        connect(a, &QAction::triggered, this,
                [mode] { Settings().SetTrybPracy(static_cast<std::uint8_t>(mode)); });
    }
    btnTrybPracy_ = new QAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                CommandText("btnTrybPracy"), this);
    btnTrybPracy_->setMenu(pmnTrybPracy_);
    // A click on the button itself switches to ToggledTranslationMode of the current mode; the
    // arrow opens the full list.
    connect(btnTrybPracy_, &QAction::triggered, this, [] {
        Settings().SetTrybPracy(static_cast<std::uint8_t>(ToggledTranslationMode(Settings().TrybPracy)));
    });
    bar->addAction(btnTrybPracy_);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(btnTrybPracy_)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    bar->addSeparator();
    actSlownik->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    Command("actDodaj")->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    bar->addAction(actSlownik);
    bar->addAction(Command("actDodaj"));
    // btnOpcje is not in commands_, so ApplyCommandStates never disables it. RunTool opens the
    // options for it even when OptionsPageOf gives no page.
    auto* btnOpcje =
        new QAction(style()->standardIcon(QStyle::SP_FileDialogListView), CommandText("btnOpcje"), this);
    btnOpcje->setObjectName(QStringLiteral("btnOpcje"));
    connect(btnOpcje, &QAction::triggered, this, [this] { RunTool("btnOpcje"); });
    bar->addAction(btnOpcje);
    MakeSlot(bar, TMenuSlot::PasekFormat);
    bar->addSeparator();

    // The direction pair: the first is down while the source is the foreign language.
    auto* directions = new QActionGroup(this);
    for (int i = 0; i < 2; ++i) {
        // Button 0 is foreign to native, and button 1 is native to foreign.
        const int from = i == 0 ? ForeignLanguage : NativeLanguage;
        const int to = i == 0 ? NativeLanguage : ForeignLanguage;
        // Only Russian gets its own name; any other language shows the Polish text.
        const auto name = [](int language) {
            return Text(language == kLangRussian ? TTextId::Russian : TTextId::Polish);
        };
        QString hint = CommandText("btnKierunek");
        // The first %s gets the source name and the second the target name, in that order.
        hint.replace(hint.indexOf(QLatin1String("%s")), 2, name(from));
        hint.replace(hint.indexOf(QLatin1String("%s")), 2, name(to));
        btnKierunek[i] = new QAction(hint, this);
        btnKierunek[i]->setObjectName(QStringLiteral("btnKierunek%1").arg(i + 1));
        btnKierunek[i]->setToolTip(hint);
        btnKierunek[i]->setCheckable(true);
        directions->addAction(btnKierunek[i]);
        bar->addAction(btnKierunek[i]);
        // When the direction really changes, ChangeDirection calls UpdateDirectionButtons itself.
        // So a refused or failed change puts the check back on the button that matches
        // SourceLanguage.
        connect(btnKierunek[i], &QAction::triggered, this, [this, from] {
            // A click on the button already down changes nothing.
            if (SourceLanguage == from) {
                UpdateDirectionButtons();
                return;
            }
            ChangeDirection();
        });
    }
    UpdateDirectionButtons();
    bar->addSeparator();
    bar->addAction(Command("actPomoc"));
}

// The checks follow SourceLanguage and never the last click, so this can be called after any
// attempt to change the direction.
void TfrmMain::UpdateDirectionButtons() {
    const bool foreignSource = SourceLanguage == ForeignLanguage;
    btnKierunek[0]->setChecked(foreignSource);
    btnKierunek[1]->setChecked(!foreignSource);
}

// Each registered command gets its state from CommandEnabled, given the busy state and whether
// dictionaries are loading. The two overrides below then correct that result. It has to run again
// whenever the busy state or the source selection changes.
void TfrmMain::ApplyCommandStates() {
    const bool busy = Busy();
    for (const auto& [name, action] : commands_)
        action->setEnabled(CommandEnabled(name, busy, DictionariesLoading()));
    // The clipboard translation starts a run of its own.
    for (QAction* a : {mniTlumaczSchowekDolacz, mniTlumaczSchowekNowy})
        if (a) a->setEnabled(!busy);
    // Translating the selection needs one in the source editor.
    if (QAction* a = Command("actTlumaczZaznaczenie"); a && !busy)
        a->setEnabled(redTop->textCursor().hasSelection());
    actTlumacz->setToolTip(busy ? CommandText("btnTlumaczStop") : HintOf(actTlumacz->text()));
}

// Needs mniPlik1 to mniPlik4, made by BuildMenuPlik. Entries beyond the list get an empty file
// name. With two recent files, entries 3 and 4 are passed an empty name, and an empty caption
// hides them.
void TfrmMain::UpdateRecentFiles() {
    const std::vector<std::string>& files = Settings().RecentFiles;
    std::string folder = QDir::currentPath().toStdString();
    // Ensures the folder ends in '/'. The root folder, already "/", is left as it is.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    for (int i = 0; i < 4; ++i) {
        QAction* a = Command("mniPlik" + std::to_string(i + 1));
        const std::string file = i < static_cast<int>(files.size()) ? files[static_cast<std::size_t>(i)] : "";
        const std::string caption = RecentFileCaption(i, file, folder);
        a->setText(QString::fromStdString(caption));
        a->setVisible(!caption.empty());
        // Recent files cannot be opened while a translation runs.
        a->setEnabled(!caption.empty() && !Busy());
    }
}

} // namespace pramik2
