// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window's user dictionary changes, input methods and script
// conversion, the user dictionary editor, pane sizes and the sentence panel,
// the dictionary window's focus, tray and tool-face menus, and what the
// window says where the desktop lacks a program.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

#include <cstdio>
#include <filesystem>

#include "app/window/MainWindow.h"
#include "app/window/SentenceView.h"
#include "app/window/ToolHooksInstall.h"
#include "app/window/WindowHooks.h"
#include "dictionary/untSlowniki.h"
#include "dictwindow/qt/TfrmSlownikZew.h"
#include "foundation/Languages.h"
#include "foundation/untStaleApp.h"
#include "grammar/untGramKody.h"
#include "platform/InstanceMessages.h"
#include "platform/Question.h"
#include "platform/qt/QtDesktop.h"
#include "settings/untUstawienia.h"
#include "tests/qt/WindowTestSupport.h"

using namespace pramik2;
using namespace pramik2::testing;
namespace fs = std::filesystem;

namespace {

// Drags a splitter's handle by dx, dy as the user does.
void DragHandle(QSplitter* splitter, int index, QPoint by) {
    // The drag is made of three steps: a press at the handle's centre, a move to centre plus by,
    // and a release at that point.
    QSplitterHandle* handle = splitter->handle(index);
    const QPoint from = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    // Built by hand so that the move carries LeftButton among the held buttons, as a real drag
    // does. The local and global positions both point at the moved point.
    QMouseEvent move(QEvent::MouseMove, QPointF(from + by), handle->mapToGlobal(QPointF(from + by)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, from + by);
}

} // namespace

// init gives each slot fresh test folders, a scripted instance-message channel and the installed
// tool hooks. cleanup closes the program and restores those globals, the desktop handler query and
// the tray check.
class WindowPartsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TProgram> program;
    // Null once a test has closed the window itself. The tray test does this, and cleanup then
    // skips the close.
    TfrmMain* window = nullptr;
    // Not owning. The object is moved into InstallInstanceMessages, and this pointer keeps access
    // to the messages it records until ResetInstanceMessages in cleanup.
    ScriptedInstanceMessages* channel = nullptr;

    // Unlike the menus suite, this waits only for exposure and not for the dictionaries. The
    // params reach StartProgram, where "/slzewru" starts the dictionary window instead.
    void Start(const std::vector<std::string>& params = {}) {
        program = StartProgram(*qApp, params, false);
        window = ShowQuietMainWindow(*program);
        QVERIFY(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    // Rounds to the nearest percent. For example, 153 of 600 gives (15300 + 300) / 600 = 26. A
    // whole of zero or less gives -1, which no ratio check accepts.
    static int Percent(int part, int whole) { return whole > 0 ? (part * 100 + whole / 2) / whole : -1; }

  private slots:
    void init() {
        const char* tmp = std::getenv("PRAMIK2_TEST_TMP");
        std::error_code ec;
        // The whole window-parts folder is removed before UseTestFolders, so stored settings and
        // the user dictionary from an earlier slot are gone.
        fs::remove_all(std::string(tmp ? tmp : "/tmp") + "/window-parts", ec);
        UseTestFolders("window-parts");
        auto scripted = std::make_unique<ScriptedInstanceMessages>();
        scripted->SetEcho(false);
        channel = scripted.get();
        InstallInstanceMessages(std::move(scripted));
        InstallToolHooks();
        Start();
    }
    void cleanup() {
        if (window) {
            window->redTop->document()->setModified(false);
            window->redBottom->document()->setModified(false);
            // Scoped to the close, so any question at closing is answered yes.
            QuestionAnswerer yes(mrYes);
            window->close();
        }
        // Reset even when a test already closed the window, since the tray test may leave its own
        // program here.
        program.reset();
        window = nullptr;
        ResetInstanceMessages();
        ToolHooks() = TToolHooks{};
        DesktopDefaultHandlerQuery() = nullptr;
        // Restores the real tray check that the tray test replaced.
        SystemTrayAvailable() = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    }

    // An edit made before the dictionary window was ever opened is written
    // and announced at once, and so is one after a direction change.
    void UserDictionaryEditsAreWrittenAndAnnouncedFromTheStart() {
        QVERIFY(!window->Dictionary());
        // Round 0 runs in the start direction and round 1 after switching to mode 2. The word pair
        // is chosen by the source language, so the headword is always in the source language.
        for (int round = 0; round < 2; ++round) {
            const std::string file = Settings().UserDictionaryPath();
            const std::size_t before = channel->Sent().size();
            const bool russian = SourceLanguage == kLangRussian;
            Dictionaries().UserDictionary->AddTranslationWide(russian ? u"кошечка" : u"kotek",
                                                              russian ? u"koteczka" : u"кошечка", kClassNoun,
                                                              {}, true, false, "", false, "", "");
            // A non-empty file right after the call shows the edit is written at once, not when
            // the dictionary window closes.
            QVERIFY2(QFileInfo(QString::fromStdString(file)).size() > 0, file.c_str());
            // Exactly one TransDodajDoSU message per edit, carrying the current mode. The window's
            // count of announced edits rises with each round, while the dictionary window still
            // does not exist.
            QCOMPARE(channel->Sent().size(), before + 1);
            QCOMPARE(QString::fromStdString(channel->Sent().back().Name()), QStringLiteral("TransDodajDoSU"));
            QCOMPARE(channel->Sent().back().LowWord(), ProgramMode);
            QCOMPARE(window->AnnouncedEdits(), static_cast<int>(round + 1));
            QVERIFY(!window->Dictionary());
            if (round == 0) {
                QuestionAnswerer no(mrNo);
                QVERIFY(window->ChangeDirection());
                QCOMPARE(ProgramMode, 2);
            }
        }
        // The dictionary window made and dropped again changes nothing.
        window->LookUpInDictionary(QStringLiteral("kotek"));
        QVERIFY(window->Dictionary());
        {
            QuestionAnswerer no(mrNo);
            QVERIFY(window->ChangeDirection());
        }
        const std::size_t before = channel->Sent().size();
        Dictionaries().UserDictionary->AddTranslationWide(u"котик", u"kotek", kClassNoun, {}, true, false, "",
                                                          false, "", "");
        QCOMPARE(channel->Sent().size(), before + 1);
    }

    // F10 opens the user dictionary editor, modeless and above the window.
    void F10OpensTheUserDictionaryEditor() {
        window->Command("actDodaj")->trigger();
        // Looked up by objectName. Finding one instance after the second trigger proves that
        // hiding the editor keeps it for reuse.
        auto* editor = window->findChild<QDialog*>(QStringLiteral("frmDodaj"));
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QVERIFY(!editor->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        editor->hide();
        window->Command("actDodaj")->trigger(); // the same editor again
        QCOMPARE(window->findChildren<QDialog*>(QStringLiteral("frmDodaj")).size(), 1);
    }

    void InputMethodsAndTheirButtonFollowTheSourceLanguage() {
        // With a Russian source, both the submenu and its tool-bar button are visible, and they
        // offer four methods.
        QVERIFY(window->mniFormatTekstu->menuAction()->isVisible());
        QVERIFY(window->btnFormatTekstu->isVisible());
        QStringList captions;
        for (QAction* a : window->mniFormatTekstu->actions()) captions << a->text();
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("Pisanie cyrylicą"), QStringLiteral("Pisanie transkrypcją"),
                              QStringLiteral("Pisanie z uwzględniem wymowy"),
                              QStringLiteral("Pisanie ze słuchu")}));
        window->mniFormatTekstu->actions()[1]->trigger();
        QCOMPARE(static_cast<int>(Settings().GetFormatTekstuIn()), 1);
        QVERIFY(window->mniFormatTekstu->actions()[1]->isChecked());
        // Choosing method 1 checks it and changes the button to show "ABC". The button then
        // toggles between Cyrillic, which is 0, and the Latin method used last, which is 1 here.
        QCOMPARE(window->btnFormatTekstu->text(), QStringLiteral("ABC"));
        window->btnFormatTekstu->trigger(); // back to Cyrillic
        QCOMPARE(static_cast<int>(Settings().GetFormatTekstuIn()), 0);
        window->btnFormatTekstu->trigger(); // and to the Latin method used last
        QCOMPARE(static_cast<int>(Settings().GetFormatTekstuIn()), 1);
        // Returns to Cyrillic, so the settings end as they began.
        window->mniFormatTekstu->actions()[0]->trigger();
        // In the Opcje menu, and the button in the tool bar.
        QVERIFY2(window->Menu(TMenu::Opcje)->actions().contains(window->mniFormatTekstu->menuAction()),
                 qPrintable([this] {
                     // Lists the Opcje menu's texts joined by '|', used as the failure message
                     // only.
                     QStringList t;
                     for (QAction* a : window->Menu(TMenu::Opcje)->actions()) t << a->text();
                     return t.join(QLatin1Char('|'));
                 }()));
        QVERIFY(window->MainToolBar()->actions().contains(window->btnFormatTekstu));
        {
            QuestionAnswerer no(mrNo);
            QVERIFY(window->ChangeDirection());
        }
        // After the direction change the source is no longer Russian, so both the submenu and the
        // button are hidden.
        QVERIFY(!window->mniFormatTekstu->menuAction()->isVisible());
        QVERIFY(!window->btnFormatTekstu->isVisible());
    }

    void TheSelectionIsConvertedBetweenScriptsFromTheMenuAndTheContextMenu() {
        QVERIFY(window->Menu(TMenu::Edycja)->actions().contains(window->mniKonwertujTekst->menuAction()));
        QVERIFY(window->ContextMenu()->actions().contains(window->mniKonwertujTekst->menuAction()));
        window->redTop->setPlainText(QStringLiteral("Вот кошка."));
        window->redTop->setFocus();
        // The conversion submenu is enabled only while text is selected.
        QVERIFY(!window->mniKonwertujTekst->isEnabled()); // nothing selected
        QTextCursor c(window->redTop->document());
        // Positions 4 to 9 select exactly "кошка", the word after "Вот ".
        c.setPosition(4);
        c.setPosition(9, QTextCursor::KeepAnchor);
        window->redTop->setTextCursor(c);
        QVERIFY(window->mniKonwertujTekst->isEnabled());
        const QList<QAction*> targets = window->mniKonwertujTekst->actions();
        QCOMPARE(targets.size(), 3);
        QCOMPARE(targets[2]->text(), QStringLiteral("Na transliterację"));
        targets[2]->trigger();
        const QString latin = window->redTop->textCursor().selectedText();
        // The selection is kept over the converted word. A first character below U+0400, where the
        // Cyrillic block starts, shows the word left that script. The text before the selection is
        // untouched.
        QVERIFY2(!latin.isEmpty() && latin != QStringLiteral("кошка") && latin[0].unicode() < 0x400,
                 qPrintable(window->redTop->toPlainText()));
        QVERIFY(window->redTop->toPlainText().startsWith(QStringLiteral("Вот ")));
        targets[0]->trigger(); // "Na cyrylicę"
        // Converting back to Cyrillic restores the original text exactly.
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Вот кошка."));
        // Already Cyrillic: said in the status bar, not a click that does nothing.
        targets[0]->trigger();
        QVERIFY(!window->statusBar()->currentMessage().isEmpty());
    }

    void PaneRatiosAreAppliedAndAMovedSplitterStoresThem() {
        auto* splTrans = window->findChild<QSplitter*>(QStringLiteral("splTrans"));
        auto* splMiddle = window->findChild<QSplitter*>(QStringLiteral("splMiddle"));
        QVERIFY(splTrans && splMiddle);
        window->resize(900, 700);
        // Waits for the resize to take effect so that the sizes below are meaningful.
        QTRY_VERIFY(splTrans->height() > 300);
        Settings().MainRatio = 25;
        // A ratio of 25 must give the second pane about 25 percent of the height, within one point
        // of rounding.
        window->ApplyPaneSizes();
        QList<int> sizes = splTrans->sizes();
        QVERIFY2(std::abs(Percent(sizes[1], sizes[0] + sizes[1]) - 25) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(sizes[0]).arg(sizes[1])));
        // Moving the handle up by 100 px grows the lower pane. For example, with 600 px, 150
        // becomes 250, and Percent stores 42.
        DragHandle(splTrans, 1, QPoint(0, -100)); // the target pane grows
        sizes = splTrans->sizes();
        QCOMPARE(Settings().MainRatio, Percent(sizes[1], sizes[0] + sizes[1]));
        QVERIFY(Settings().MainRatio > 30);
        // The vertical arrangement reads the width ratio.
        Settings().OknoWidthRatio = 30;
        // actWidok switches the splitter to side by side. In that layout OknoWidthRatio sets the
        // first pane's share, and the second trigger restores the layout.
        window->actWidok->trigger();
        QCOMPARE(splTrans->orientation(), Qt::Horizontal);
        sizes = splTrans->sizes();
        QVERIFY(std::abs(Percent(sizes[0], sizes[0] + sizes[1]) - 30) <= 1);
        window->actWidok->trigger();
    }

    void TheSentenceViewIsAPanelOfTheWindowWithItsWidthStored() {
        window->redTop->setPlainText(QStringLiteral("Я читаю книгу."));
        window->actTlumacz->trigger();
        // One sentence is translated before the view opens, so the view is expected to hold one
        // row.
        QVERIFY(QTest::qWaitFor([this] { return !window->Busy(); }, 120000));
        window->actZdania->trigger();
        TfrmZdania* view = window->Zdania();
        QVERIFY(view->isVisible());
        // The view is a child panel of the main window, not a separate window, and it hides the
        // editors while it is shown.
        QVERIFY(!view->isWindow());
        QCOMPARE(view->window(), window);
        QVERIFY(!window->redTop->isVisible()); // the view stands in the editors' place
        QTRY_COMPARE(view->RowCount(), 1);
        const int before = Settings().OknoZdaniaRatio;
        // Moving the handle left by 150 px shrinks the left side. The stored ratio must fall and
        // equal the view's own LeftPercent.
        DragHandle(view->splZdania, 1, QPoint(-150, 0));
        QVERIFY(Settings().OknoZdaniaRatio < before);
        QCOMPARE(Settings().OknoZdaniaRatio, view->LeftPercent());
        view->btnZdaniaZamknij->click();
        QVERIFY(!view->isVisible());
        QVERIFY(window->redTop->isVisible());
        QVERIFY(!window->actZdania->isChecked());
        // Stored with the window's place.
        Settings().ZapamietujPolozenieOkna = true;
        QuestionAnswerer ok(mrYes);
        // With ZapamietujPolozenieOkna set, saving the preferences stores a positive left width
        // for the view. Any confirmation is answered yes.
        window->Command("mniOpcjeZapiszPref")->trigger();
        QVERIFY(Settings().OknoZdaniaLeftWidth > 0);
    }

    // F11: the dictionary window takes the keyboard, so that typing goes
    // into its search field and not over the editor's selection.
    void F11GivesTheDictionaryWindowTheKeyboard() {
        window->redTop->setPlainText(QStringLiteral("Я читаю книгу."));
        window->redTop->setFocus();
        QTextCursor c(window->redTop->document());
        // Positions 8 to 13 select "книгу". If the editor kept the keyboard, the typed "x" would
        // replace that selection.
        c.setPosition(8);
        c.setPosition(13, QTextCursor::KeepAnchor);
        window->redTop->setTextCursor(c);
        window->actSlownik->trigger();
        QVERIFY(window->Dictionary());
        // QTRY_COMPARE waits for the focus to move into the dictionary window's search field.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->Dictionary()->SearchField()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Я читаю книгу."));
    }

    // The tool face offers, for a Russian source, what stands under a
    // headword and how Russian is typed.
    void TheToolFaceHasTheRussianMenus() {
        // An empty word still creates the dictionary window, and its menus are found by
        // objectName.
        window->LookUpInDictionary(QString());
        TfrmSlownikZew* d = window->Dictionary();
        QVERIFY(d);
        auto* under = d->findChild<QMenu*>(QStringLiteral("mniWyswietlajPodHaslem"));
        auto* input = d->findChild<QMenu*>(QStringLiteral("mniFormatTekstu"));
        QVERIFY(under && input);
        QCOMPARE(under->actions().size(), 4);
        QCOMPARE(input->actions().size(), 4);
        under->actions()[2]->trigger();
        // The third entry under the headword sets RusWyswietlajPodHaslem to 2.
        QCOMPARE(static_cast<int>(Settings().RusWyswietlajPodHaslem), 2);
        // The translator's choice of input method shows when the menu opens.
        window->mniFormatTekstu->actions()[3]->trigger();
        // The signal is emitted to simulate opening the menu, which is when its checks are synced
        // with the choice made in the main window.
        emit input->aboutToShow();
        QVERIFY(input->actions()[3]->isChecked());
    }

    // A name the main dictionary and the names dictionary both hold stands
    // once in the list.
    void ProperNamesStandOnceInTheDictionaryList() {
        window->LookUpInDictionary(QStringLiteral("Москва"));
        TfrmSlownikZew* d = window->Dictionary();
        QVERIFY(d);
        auto* list = d->findChild<QListView*>(QStringLiteral("lsbSlownik"));
        QVERIFY(list);
        QStringList rows;
        // Column 0 of the list's model is read, and the name must appear exactly once.
        for (int r = 0; r < list->model()->rowCount(); ++r)
            rows << list->model()->index(r, 0).data().toString();
        QVERIFY2(rows.contains(QStringLiteral("Москва")), qPrintable(rows.join(QLatin1Char('|'))));
        QCOMPARE(rows.count(QStringLiteral("Москва")), 1);
    }

    void WithoutAWordProcessorOrMailProgramTheWindowSaysWhatToDo() {
        // This replaced query lasts for this test only, and cleanup sets it back to null.
        DesktopDefaultHandlerQuery() = [](const QString&) { return std::optional<QString>(QString()); };
        window->redTop->setPlainText(QStringLiteral("Я читаю книгу."));
        window->redBottom->setPlainText(QStringLiteral("Czytam książkę."));
        window->redTop->setFocus();
        {
            QuestionAnswerer ok(mrYes);
            window->Command("actWordEksport")->trigger();
            QCOMPARE(ok.Texts.size(), std::size_t{1});
            QVERIFY2(ok.Texts[0].contains(QStringLiteral("edytora tekstu")) &&
                         ok.Texts[0].contains(QStringLiteral("Zapisz jako")),
                     qPrintable(ok.Texts[0]));
        }
        // Cleared so that the clipboard check below can only pass if the send command copied the
        // text.
        QApplication::clipboard()->clear();
        {
            QuestionAnswerer ok(mrYes);
            // The message points to the clipboard, and the clipboard then holds the lower editor's
            // text.
            window->Command("actWyslijTlumaczenie")->trigger();
            QCOMPARE(ok.Texts.size(), std::size_t{1});
            QVERIFY2(ok.Texts[0].contains(QStringLiteral("programu pocztowego")) &&
                         ok.Texts[0].contains(QStringLiteral("schowka")),
                     qPrintable(ok.Texts[0]));
        }
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Czytam książkę."));
    }

    // The stand-alone dictionary with "minimise to the tray": into the tray
    // where the desktop has one, minimised where it has none.
    void TheDictionaryHidesToTheTrayWhereThereIsOne() {
        {
            // The main window started by init is closed first, because each loop pass starts its
            // own program.
            QuestionAnswerer yes(mrYes);
            window->close();
        }
        program.reset();
        window = nullptr;
        for (bool tray : {true, false}) {
            // The tray check is replaced with a fixed answer, so both desktop cases run on the
            // same machine.
            SystemTrayAvailable() = [tray] { return tray; };
            program = StartProgram(*qApp, {"/slzewru"}, false);
            // With "/slzewru", the program's main window is expected to be the dictionary window,
            // and the cast checks this.
            auto* d = dynamic_cast<TfrmSlownikZew*>(program->MainWindow.get());
            QVERIFY(d);
            Settings().MinimalizujDoTraya = true;
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d));
            d->close();
            // With a tray, closing hides the window and shows the icon, and ShowFromTray reverses
            // both. Without a tray, no icon is made, and the window ends up minimised or inactive.
            if (tray) {
                QVERIFY(!d->isVisible());
                QVERIFY(d->TrayIcon() && d->TrayIcon()->isVisible());
                d->ShowFromTray();
                QVERIFY(d->isVisible());
                QVERIFY(!d->TrayIcon()->isVisible());
            } else {
                QVERIFY(!d->TrayIcon());
                QTRY_VERIFY(d->isMinimized() || !d->isActiveWindow());
            }
            // The option is cleared before Quit so that quitting does not go into the tray.
            Settings().MinimalizujDoTraya = false;
            d->Quit();
            program.reset();
        }
    }
};

// Runs every private slot of the fixture, and returns QTest::qExec's count of failed tests.
int RunWindowPartsSuite(int argc, char** argv) {
    WindowPartsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowPartsTest.moc"
