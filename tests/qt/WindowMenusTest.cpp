// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window's menus, documents and tools on the offscreen
// platform: titles and shortcuts, enabled states while a translation runs,
// save / open / recent files / autosave round trips in a private folder, the
// tool hooks, the menu slots, the about box and the direction change.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <filesystem>

#include "app/window/AboutBox.h"
#include "app/window/ChoiceDialogs.h"
#include "app/window/MainWindow.h"
#include "app/window/WindowHooks.h"
#include "foundation/untStaleApp.h"
#include "platform/Question.h"
#include "settings/untUstawienia.h"
#include "tests/qt/WindowTestSupport.h"

using namespace pramik2;
using namespace pramik2::testing;
namespace fs = std::filesystem;

// Each test slot runs between init, which deletes the data, work and config folders under the test
// folder and starts a fresh program, and cleanup, which closes it again. No slot therefore sees
// another slot's documents, autosave files or stored settings.
class WindowMenusTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TProgram> program;
    // Owned through program. Close sets it to null, which is how cleanup tells whether a window is
    // still open.
    TfrmMain* window = nullptr;
    // The root under PRAMIK2_TEST_TMP, or /tmp when that variable is unset, that holds the data,
    // work and config folders.
    std::string base;

    // Waits until the window is exposed and active and its dictionaries have loaded, so that the
    // tests can translate and send shortcuts at once. A failed check returns from this helper
    // only.
    void Start() {
        program = StartProgram(*qApp, {}, false);
        window = ShowQuietMainWindowLoading(*program);
        QVERIFY(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(WaitForDictionaries(*window));
    }
    // Closes as the user would, answering every question with the answer.
    void Close(int answer) {
        // Scoped so that it is still alive while close and the program teardown run. With mrNo, a
        // save question at closing is declined, and the modified text is left to the autosave
        // file.
        QuestionAnswerer a(answer);
        window->close();
        // Destroying the program takes the window with it, so the pointer is cleared straight
        // after.
        program.reset();
        window = nullptr;
    }
    // Text as the user enters it: the document becomes modified.
    static void Type(QTextEdit* edit, const QString& text) {
        // insertPlainText edits through the cursor as typing does, and the autosave and direction
        // tests rely on the modified flag that this sets.
        edit->clear();
        edit->insertPlainText(text);
    }
    // The folder where the program keeps its autosave files, such as toprupl.rtf.
    std::string Data() const { return base + "/data/"; }
    // Documents that the tests save on purpose go here, apart from the autosave folder.
    std::string Work(const char* name) const { return base + "/work/" + name; }

  private slots:
    // Only work is recreated. Data and config are removed, so each test starts with no autosave
    // file and no stored settings.
    void init() {
        UseTestFolders("window-menus");
        const char* tmp = std::getenv("PRAMIK2_TEST_TMP");
        base = std::string(tmp ? tmp : "/tmp") + "/window-menus";
        // The error_code overload keeps a missing folder, as on the first run, from throwing.
        std::error_code ec;
        fs::remove_all(base + "/data", ec);
        fs::remove_all(base + "/work", ec);
        fs::remove_all(base + "/config", ec);
        fs::create_directories(base + "/work");
        Start();
    }
    // The modified flags are cleared first, so closing raises no save question over text a test
    // left behind. Close(mrYes) answers any question that still comes. The hooks are reset because
    // tests replace ToolHooks().Options.
    void cleanup() {
        if (window) {
            window->redTop->document()->setModified(false);
            window->redBottom->document()->setModified(false);
            Close(mrYes);
        }
        ToolHooks() = TToolHooks{};
    }

    void MenusHaveTheirTitlesCaptionsAndShortcuts() {
        QStringList titles;
        for (QAction* a : window->menuBar()->actions()) titles << a->text();
        // The menu bar's top-level titles must appear in exactly this order, with their
        // accelerator ampersands.
        QCOMPARE(titles,
                 (QStringList{"&Plik", "&Edycja", "&Format", "&Narzędzia", "&Słowniki", "&Opcje", "Pomo&c"}));
        struct Row {
            const char* name;
            const char* caption;
            const char* shortcut;
        };
        // An empty shortcut string compares equal to an empty QKeySequence, so such a row asserts
        // that the command has no shortcut.
        const Row rows[] = {
            {"actNowy", "&Nowy", "Ctrl+N"},
            {"actOtworz", "&Otwórz...", "Ctrl+O"},
            {"actZapiszJako", "Z&apisz jako...", "Ctrl+W"},
            {"actDrukuj", "&Drukuj...", "Ctrl+P"},
            {"mniPlikZakoncz", "Za&kończ", "Alt+F4"},
            {"mniEdycjaUsunPrzeklad", "Usuń &przekład", ""},
            {"actTlumacz", "&Tłumacz", "F12"},
            {"mniNarzedziaSprawdzPisownie", "Sprawdź pisownię", "F7"},
            {"actWordEksport", "&Eksportuj do Worda", ""},
            {"actSlownik", "&Słownik", "F11"},
            {"actDodaj", "&Dodaj wyraz do słownika", "F10"},
            {"actArchiwumZdan", "&Archiwum zdań", "F9"},
            {"mniOpcjeTrybPracy", "&Tryb pracy", "Ctrl+F1"},
            {"mniOpcjeHotKey", "Gorący klawisz", "Ctrl+F7"},
            {"mniKierunekTlumaczenia", "Zmień kierunek tłumaczenia", ""},
            {"mniPomocInformacje", "&Informacje", ""},
        };
        for (const Row& r : rows) {
            QAction* a = window->Command(r.name);
            QVERIFY2(a, r.name);
            QCOMPARE(a->text(), QString::fromUtf8(r.caption));
            QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(r.shortcut)));
            // The tooltip is the caption with its ampersands removed. For example, "Z&apisz
            // jako..." gives "Zapisz jako...".
            QCOMPARE(a->toolTip(), QString::fromUtf8(r.caption).remove(QLatin1Char('&')));
        }
        // No two commands share a shortcut.
        QSet<QString> seen;
        // Every QAction child counts, including those not in the table. A clash fails with the key
        // text as the message. Only the primary shortcut of each action is compared.
        for (QAction* a : window->findChildren<QAction*>()) {
            if (a->shortcut().isEmpty()) continue;
            const QString key = a->shortcut().toString();
            QVERIFY2(!seen.contains(key), qPrintable(key));
            seen.insert(key);
        }
        // "&Tłumacz" is the translate drop-down's default entry.
        QMenu* drop = nullptr;
        // Any menu whose default action is actTlumacz is accepted. If several match, the last one
        // found is kept.
        for (QMenu* m : window->findChildren<QMenu*>())
            if (m->defaultAction() == window->actTlumacz) drop = m;
        QVERIFY(drop);
    }

    void ARunningTranslationDisablesTheFileCommands() {
        // Two sentences, so that a sentence-by-sentence run pauses after the first with its panel
        // shown, and the window stays busy.
        window->redTop->setPlainText(QStringLiteral("Я читаю.\nОн пишет."));
        window->actTlumaczPoZdaniu->trigger();
        // Waits for either the panel or the end of the work. Busy is then asserted, so a run that
        // finished without pausing fails here instead of timing out.
        QVERIFY(
            QTest::qWaitFor([this] { return window->PoZdaniu()->isVisible() || !window->Busy(); }, 60000));
        QVERIFY(window->Busy());
        for (const char* name : {"actNowy", "actOtworz", "actOtworzTlumaczenie", "actZapisz", "actDrukuj",
                                 "mniEdycjaUsunPrzeklad", "actWordEksport", "mniNarzedziaSprawdzPisownie"})
            QVERIFY2(!window->Command(name)->isEnabled(), name);
        // While the run is busy, translate, dictionary, working mode and quit stay usable. The
        // translate command now offers to abort, as its tooltip shows.
        for (const char* name : {"actTlumacz", "actSlownik", "mniOpcjeTrybPracy", "mniPlikZakoncz"})
            QVERIFY2(window->Command(name)->isEnabled(), name);
        QCOMPARE(window->actTlumacz->toolTip(), QStringLiteral("Przerwij tłumaczenie"));
        // Continuing lets the second sentence finish. After that, the file commands are enabled
        // again and the tooltip returns to "Tłumacz".
        window->PoZdaniu()->btnKontynuuj->click();
        QVERIFY(QTest::qWaitFor([this] { return !window->Busy(); }, 60000));
        QVERIFY(window->Command("actNowy")->isEnabled());
        QCOMPARE(window->actTlumacz->toolTip(), QStringLiteral("Tłumacz"));
    }

    void ASavedTextIsARecentFileThatOpensAgain() {
        window->redTop->setPlainText(QStringLiteral("Я читаю книгу."));
        const std::string path = Work("czytam.rtf");
        // After the save, the document is unmodified, its label ends with the file name in
        // brackets, and the first recent-file slot holds the file.
        QVERIFY(window->Documents().SaveFile(0, path, false, 2));
        QVERIFY(!window->redTop->document()->isModified());
        QVERIFY(window->lblTransTop->text().endsWith(QStringLiteral("[czytam.rtf]")));
        QAction* recent = window->Command("mniPlik1");
        QVERIFY(recent->isVisible());
        QVERIFY2(recent->text().endsWith(QStringLiteral("czytam.rtf")), qPrintable(recent->text()));

        window->Command("actNowy")->trigger(); // nothing unsaved: no question
        QVERIFY(window->redTop->toPlainText().isEmpty());
        // The recent entry reopens the saved text, and the document starts unmodified.
        recent->trigger();
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Я читаю книгу."));
        QVERIFY(!window->redTop->document()->isModified());

        // A recent file deleted meanwhile is reported and leaves the menu.
        fs::remove(path);
        // mrYes acknowledges the not-found message and records its text. Exactly one message is
        // expected, and afterwards none of the four recent slots names the file.
        QuestionAnswerer ok(mrYes);
        recent->trigger();
        QCOMPARE(ok.Texts.size(), std::size_t{1});
        QVERIFY2(ok.Texts[0].contains(QStringLiteral("Nie znaleziono pliku \"czytam.rtf\"")),
                 qPrintable(ok.Texts[0]));
        for (const char* name : {"mniPlik1", "mniPlik2", "mniPlik3", "mniPlik4"})
            QVERIFY(!window->Command(name)->text().contains(QStringLiteral("czytam.rtf")));
    }

    void AnUnsavedTextIsThereAgainAfterARestart() {
        // Type marks the document modified, and Close(mrNo) declines saving. The text must then
        // survive in the data folder's toprupl.rtf, and after the restart it comes back still
        // marked modified, shown by " *]" in the label.
        Type(window->redTop, QStringLiteral("Он пишет письмо."));
        QVERIFY(window->redTop->document()->isModified());
        Close(mrNo); // not saved
        QVERIFY(fs::exists(Data() + "toprupl.rtf"));
        Start();
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Он пишет письмо."));
        QVERIFY(window->redTop->document()->isModified());
        QVERIFY2(window->lblTransTop->text().endsWith(QStringLiteral(" *]")),
                 qPrintable(window->lblTransTop->text()));
        // Saved now, it leaves no autosave file behind.
        QVERIFY(window->Documents().SaveFile(0, Work("list.rtf"), false, 2));
        Close(mrYes);
        QVERIFY(!fs::exists(Data() + "toprupl.rtf"));
        Start();
        QVERIFY(window->redTop->toPlainText().isEmpty());
    }

    void AToolWithoutItsDialogSaysSoAndOneWithItOpensIt() {
        {
            // A tool without its dialog reports through exactly one message, and that message
            // names the tool.
            QuestionAnswerer ok(mrYes);
            window->Command("actSlowaNietlumaczone")->trigger();
            QCOMPARE(ok.Texts.size(), std::size_t{1});
            QVERIFY2(ok.Texts[0].contains(QStringLiteral("Słowa nietłumaczone")), qPrintable(ok.Texts[0]));
        }
        // Starts at -1, so a hook that never fires fails the comparison.
        int page = -1;
        // The hook records the options page it is asked for. It captures page by reference, and
        // cleanup replaces the hooks.
        ToolHooks().Options = [&](TfrmMain&, int p) { page = p; };
        // The window must be active for the Ctrl+F4 key click to reach the editor's shortcut,
        // which is expected to ask for page 5.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->redTop->setFocus();
        QTest::keyClick(window->redTop, Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(page, 5);
        window->Command("mniOpcjeHotKey")->trigger();
        QCOMPARE(page, 9);
    }

    void EditCommandsGoIntoTheirSlot() {
        // Parented to the window, which owns it. AddToMenu places it in the Edycja slot, and the
        // check below requires that slot to come before mniEdycjaUsunPrzeklad.
        auto* undo = new QAction(QStringLiteral("Co&fnij"), window);
        window->AddToMenu(TMenuSlot::Edycja, undo);
        const QList<QAction*> items = window->Menu(TMenu::Edycja)->actions();
        // indexOf gives -1 for an action that is not in the menu, so the first check also proves
        // the action was added.
        const auto at = [&](QAction* a) { return items.indexOf(a); };
        QVERIFY(at(undo) >= 0);
        QVERIFY(at(undo) < at(window->Command("mniEdycjaUsunPrzeklad")));

        // The source editor's context menu: the translate commands, the
        // dictionary, the font, clipboard, conversion, sentence and find
        // entries (the slot), export and help.
        auto* cut = new QAction(QStringLiteral("Wyt&nij"), window);
        window->AddToMenu(TMenuSlot::KontekstEdycja, cut);
        // Hidden actions and separators are skipped. The added action has no objectName, so it is
        // reported as "cut". The expected list places the slot between actZamien and
        // actWordEksport.
        QStringList names;
        for (QAction* a : window->ContextMenu()->actions())
            if (a->isVisible() && !a->isSeparator())
                names << (a == cut ? QStringLiteral("cut") : a->objectName());
        QCOMPARE(names,
                 (QStringList{"actTlumacz", "actTlumaczBiezaceZdanie", "actTlumaczZaznaczenie", "actSlownik",
                              "actCzcionka", "actWytnij", "actKopiuj", "actWklej", "actCofnij",
                              "mniKonwertujTekst", "actZaznaczZdanie", "actRozszerzZaznaczenie", "actSzukaj",
                              "actZamien", "cut", "actWordEksport", "actPomoc"}));
    }

    void TheAboutBoxShowsTheVersion() {
        // Parented to the window but on the stack, so it is destroyed when the test returns.
        TfrmInfo info(window);
        info.show();
        QVERIFY2(info.lblInfo->text().contains(QStringLiteral("wersja 2.0.1")),
                 qPrintable(info.lblInfo->text()));
        QCOMPARE(info.windowTitle(), QStringLiteral("Informacje"));
        // Pressing Shift while Alt is also reported gives 2. Releasing Shift, with Alt still
        // reported, gives 0 again.
        QCOMPARE(info.ModifierState(), 0);
        QTest::keyPress(&info, Qt::Key_Shift, Qt::ShiftModifier | Qt::AltModifier);
        QCOMPARE(info.ModifierState(), 2);
        QTest::keyRelease(&info, Qt::Key_Shift, Qt::AltModifier);
        QCOMPARE(info.ModifierState(), 0);
    }

    void TheDirectionChangesAndComesBack() {
        // Each start is in mode 1, with the first direction button checked.
        QCOMPARE(ProgramMode, 1);
        QVERIFY(window->btnKierunek[0]->isChecked());
        window->btnKierunek[0]->trigger(); // already down: nothing
        QCOMPARE(ProgramMode, 1);
        Type(window->redTop, QStringLiteral("Я читаю."));
        {
            // Cancelling the question leaves the mode and the typed text as they were, and
            // ChangeDirection returns false.
            QuestionAnswerer cancel(mrCancel);
            QVERIFY(!window->ChangeDirection());
        }
        QCOMPARE(ProgramMode, 1);
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Я читаю."));
        {
            // Answering no switches to mode 2 and leaves the editor empty. The mode-1 text is not
            // lost, as the end of the test shows.
            QuestionAnswerer no(mrNo);
            window->btnKierunek[1]->trigger();
        }
        QCOMPARE(ProgramMode, 2);
        QVERIFY(window->btnKierunek[1]->isChecked());
        QVERIFY(window->redTop->toPlainText().isEmpty());
        window->redTop->setPlainText(QStringLiteral("Czytam książkę."));
        // Asked for while the other direction's dictionaries load, the
        // translation waits for them.
        window->actTlumacz->trigger();
        QVERIFY(QTest::qWaitFor([this] { return !window->Busy() && !window->DictionariesLoading(); }, 60000));
        QVERIFY2(window->redBottom->toPlainText().contains(QStringLiteral("чита")),
                 qPrintable(window->redBottom->toPlainText()));
        // With both flags cleared, switching back raises no question. Mode 1 then restores its own
        // unsaved Russian text.
        window->redTop->document()->setModified(false);
        window->redBottom->document()->setModified(false);
        window->Command("mniKierunekTlumaczenia")->trigger();
        QCOMPARE(ProgramMode, 1);
        // The unsaved Russian text of mode 1 came back with its direction.
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Я читаю."));
    }
};

// Runs every private slot of the fixture. QTest::qExec returns the number of failed tests.
int RunWindowMenusSuite(int argc, char** argv) {
    WindowMenusTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowMenusTest.moc"
