// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QSystemTrayIcon>
#include <QTableWidget>
#include <QTextEdit>
#include <QTextTable>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>

#include "app/window/ChoiceDialogs.h"
#include "app/window/MainWindow.h"
#include "app/window/SentenceView.h"
#include "app/window/WindowHooks.h"
#include "app/window/WindowTexts.h"
#include "dictionary/untLinieSlownika.h"
#include "dictwindow/qt/TfrmSlownikZew.h"
#include "foundation/InterfaceTextIds.h"
#include "foundation/untKeyboardInput.h"
#include "platform/ErrorReport.h"
#include "platform/Question.h"
#include "platform/qt/QtEditors.h"
#include "platform/qt/QtKeys.h"
#include "settings/untUstawienia.h"
#include "tests/qt/WindowTestSupport.h"

using namespace pramik2;
using namespace pramik2::testing;

namespace {

// Types text key by key as a keyboard with that layout would (QTest's key
// clicks take Latin-1 only).
void TypeText(QWidget* w, const QString& text) {
    // Each character goes out as its own press and release pair with Qt::Key_unknown and the
    // character as the event text, so the editor sees only the text. "Я читаю книгу." is fourteen
    // characters, so it makes fourteen pairs. sendEvent delivers each pair at once, before the
    // next character is sent.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

// The add-word dialog as the user fills it: the word it was opened for is
// remembered and the given translation comes back.
struct AddWordAnswer {
    // The word the window last passed to the add-word hook. It stays empty until the window calls
    // the hook, which lets a case check that the dialog was asked about the right word.
    QString askedFor;
    // A std::nullopt answer acts as a cancelled dialog; a string acts as a translation the user
    // typed in.
    std::optional<QString> answer;
    // The hook captures this, so the object must outlive every call to it. Each case keeps it as a
    // local for the whole test body, which meets that.
    explicit AddWordAnswer(std::optional<QString> a) : answer(std::move(a)) {
        ToolHooks().AddWord = [this](QWidget*, const QString& word) {
            askedFor = word;
            return answer;
        };
    }
    // Clearing the hook on destruction keeps later cases from calling into an object that no
    // longer exists.
    ~AddWordAnswer() { ToolHooks().AddWord = nullptr; }
};

} // namespace

// Each private slot is one test case. QtTest runs init before and cleanup after every slot, so
// each case gets a freshly started program and main window held in the two members below.
class MainWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TProgram> program;
    // Borrowed from program's main window. Every place that resets program also sets this to
    // nullptr, so cleanup never closes a destroyed window.
    TfrmMain* window = nullptr;

    // Starts the program with the given parameters and turns off the text-direction check and the
    // first-run keyboard question, so no question box interrupts a case. It then shows the window
    // and waits until the window is exposed, active and has its dictionaries. A failed QVERIFY
    // here leaves only Start; the case is already marked failed.
    void Start(const std::vector<std::string>& params = {}) {
        program = StartProgram(*qApp, params, false);
        window = qobject_cast<TfrmMain*>(program->MainWindow.get());
        QVERIFY(window);
        Settings().SprawdzajKierunekTekstu = false;
        Settings().FirstRunKeyboardQuestion = false; // the suite's own test asks it
        // Mode 0 is the plain translation most cases expect; cases that need another mode call
        // StartInMode.
        Settings().SetTrybPracy(0);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The window must be active, or the key clicks sent to it later would not reach it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(WaitForDictionaries(*window));
    }
    // Polls Busy for up to 120 seconds. It returns false on timeout, so callers wrap it in
    // QVERIFY.
    bool WaitIdle() {
        return QTest::qWaitFor([this] { return !window->Busy(); }, 120000);
    }

  private slots:
    // Runs before every case. When PRAMIK2_DATA_DIR is unset, no editor files are removed.
    // std::remove on a file that does not exist fails without effect, so a first run is fine.
    void init() {
        UseTestFolders("main-window");
        // Each case starts with empty editors: no text carried over from the last one.
        if (const auto data = FolderVariable("PRAMIK2_DATA_DIR"))
            for (const char* name : {"toprupl.rtf", "botrupl.rtf", "topplru.rtf", "botplru.rtf"})
                std::remove((*data + "/" + name).c_str());
        Start();
    }
    // The Yes answerer answers the question that closing asks (see
    // ClosingAsksAndStoresTheWindowSize), so close does not block. Resetting program then destroys
    // the window, and window is cleared to match.
    void cleanup() {
        QuestionAnswerer yes(mrYes);
        // A case may already have reset program and nulled window; then only the reset below runs.
        if (window) window->close();
        program.reset();
        window = nullptr;
    }

    // The dictionaries load behind the window. Held in the middle of the
    // load (its report of a damaged line of the user dictionary waits on the
    // loading thread), the window takes typing, what reads the dictionaries
    // is disabled, and a translation waits for them: it comes once they
    // are in, and the commands come back. A load that fails is told.
    void TheWindowTakesTypingWhileItsDictionariesLoad() {
        // This case needs a program started against a damaged user dictionary, so the program init
        // started is closed first.
        cleanup();
        const std::string user = *FolderVariable("PRAMIK2_DATA_DIR") + "/ruspol2.su";
        // One line that is not a dictionary line makes the load report a damaged line. That report
        // is where the hook below holds the loading thread.
        std::ofstream(user, std::ios::binary) << "not a dictionary line\r\n";
        // release is fulfilled at the end of the first part. released is the shared view the hook
        // waits on, and held tells the test that the loader has reached the hook.
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> held{false};
        // held is captured by reference and released by value. A report raised on the GUI thread
        // passes through at once, so only the loading thread is held.
        SetErrorReportHook([&held, released](std::string_view) {
            if (QThread::currentThread() == qApp->thread()) return;
            held = true;
            // The wait is bounded at 20 seconds, so a case that fails before release still lets
            // the loader go on.
            released.wait_for(std::chrono::seconds(20));
        });
        program = StartProgram(*qApp, {}, false);
        window = ShowQuietMainWindowLoading(*program);
        QVERIFY(window);
        // From here the loader is parked inside the hook, so DictionariesLoading stays true until
        // release is fulfilled.
        QVERIFY(WaitFor([&] { return held.load(); }, 20000));
        QVERIFY(window->DictionariesLoading());
        // Each of these commands reads the dictionaries, so each must be disabled for as long as
        // the load runs.
        for (const char* name : {"actSlownik", "actDodaj", "actArchiwumZdan", "mniKierunekTlumaczenia"})
            QVERIFY2(!window->Command(name)->isEnabled(), name);
        QVERIFY(!window->btnKierunek[1]->isEnabled());
        window->redTop->setFocus();
        TypeText(window->redTop, QStringLiteral("Я читаю книгу."));
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Я читаю книгу."));
        // Triggered mid-load, the translation does not start: the window is not busy and the lower
        // editor stays empty until the dictionaries are in.
        window->actTlumacz->trigger();
        QVERIFY(!window->Busy());
        QVERIFY(window->redBottom->toPlainText().isEmpty());

        // Lets the loading thread return from the hook. The waiting translation then runs, so the
        // wait covers both the run and the load ending.
        release.set_value();
        QVERIFY(QTest::qWaitFor([this] { return !window->Busy() && !window->DictionariesLoading(); }, 60000));
        // The hook is removed so later cases report errors normally.
        SetErrorReportHook({});
        const QString target = window->redBottom->toPlainText();
        QVERIFY2(target.contains(QStringLiteral("książk")), qPrintable(target));
        for (const char* name : {"actSlownik", "actDodaj", "actArchiwumZdan", "mniKierunekTlumaczenia"})
            QVERIFY2(window->Command(name)->isEnabled(), name);
        QVERIFY(window->btnKierunek[1]->isEnabled());

        // A folder where the user dictionary should be cannot be read.
        cleanup();
        // Both files from the first part are removed, so the second start meets only the folder
        // created next.
        std::filesystem::remove(user);
        std::filesystem::remove(DamagedLinesFileOf(user));
        std::filesystem::create_directories(user + "/keep");
        // Yes answers whatever the failed load shows; ok.Texts records every message it answered.
        QuestionAnswerer ok(mrYes);
        program = StartProgram(*qApp, {}, false);
        window = qobject_cast<TfrmMain*>(program->MainWindow.get());
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitFor([this] { return !window->DictionariesLoading(); }, 60000));
        // The message can come after the loading flag drops, so it gets its own wait.
        QVERIFY(QTest::qWaitFor([&ok] { return !ok.Texts.empty(); }, 10000));
        const std::vector<QString> told = ok.Texts;
        cleanup();
        // The path is now a directory, so remove_all is needed. It runs before the check, so a
        // failing QVERIFY2, which returns at once, leaves no folder for later cases.
        std::filesystem::remove_all(user);
        QVERIFY2(told.size() == 1 && told[0].contains(QStringLiteral("ruspol2.su")),
                 qPrintable(told.empty() ? QString() : told.back()));
        // Restarted so that cleanup after this case has a window to close.
        Start();
    }

    void TypedRussianIsTranslatedIntoTheLowerEditorByF12() {
        window->redTop->setFocus();
        TypeText(window->redTop, QStringLiteral("Я читаю книгу."));
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Я читаю книгу."));
        QTest::keyClick(window, Qt::Key_F12);
        // The worker may already have finished when this runs, so either a running translation or
        // a filled lower editor is accepted.
        QVERIFY(window->Busy() || !window->redBottom->toPlainText().isEmpty());
        QVERIFY(WaitIdle());
        const QString target = window->redBottom->toPlainText();
        QVERIFY2(target.contains(QStringLiteral("książk")), qPrintable(target));
        QVERIFY(!window->redTop->isReadOnly());
        QVERIFY(!window->redBottom->isReadOnly());
        // After a finished run the progress stands at its maximum.
        QCOMPARE(window->State().ProgressPos(), window->State().ProgressMax());
    }

    void TheSentenceViewPairsEachSentenceWithItsTranslationAndFollowsEdits() {
        // Reads one cell of the view's table, the first child frame of the document's root frame.
        // It selects from the cell's first to its last cursor position and returns that text, or
        // an empty string while no table exists.
        auto cell = [this](int row, int column) {
            QTextFrame* root = window->Zdania()->redZdania->document()->rootFrame();
            auto* t = qobject_cast<QTextTable*>(root->childFrames().value(0));
            if (!t) return QString();
            QTextTableCell x = t->cellAt(row, column);
            QTextCursor c = x.firstCursorPosition();
            c.setPosition(x.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            return c.selectedText();
        };
        // Before a translation it says so rather than showing nothing.
        window->actZdania->trigger();
        QVERIFY(window->Zdania()->isVisible());
        // Before any translation the view has no rows and shows text starting with "Brak".
        QCOMPARE(window->Zdania()->RowCount(), 0);
        QVERIFY(window->Zdania()->redZdania->toPlainText().startsWith(QStringLiteral("Brak")));

        window->redTop->setPlainText(QStringLiteral("Я читаю книгу. Он пишет письмо."));
        window->actTlumacz->trigger();
        QVERIFY(WaitIdle());
        // QTRY_COMPARE retries, because the view fills after the worker's result reaches the
        // window.
        QTRY_COMPARE(window->Zdania()->RowCount(), 2);
        QCOMPARE(cell(0, 0), QStringLiteral("Я читаю книгу."));
        QVERIFY2(cell(0, 1).contains(QStringLiteral("książk")), qPrintable(cell(0, 1)));
        QCOMPARE(cell(1, 0), QStringLiteral("Он пишет письмо."));
        QVERIFY2(cell(1, 1).startsWith(QStringLiteral("Pisze")), qPrintable(cell(1, 1)));

        // The first sentence deleted from both editors: one pair is left.
        const QString target = window->redBottom->toPlainText();
        QTextCursor top(window->redTop->document());
        top.setPosition(0);
        // Positions 0 to 15 cover "Я читаю книгу." (14 characters) plus the following space, so
        // the upper editor starts with "Он" afterwards.
        top.setPosition(15, QTextCursor::KeepAnchor);
        top.removeSelectedText();
        QTextCursor bottom(window->redBottom->document());
        bottom.setPosition(0);
        // Removes everything in the lower editor before "Pisze", that is, the first sentence's
        // translation and its separator.
        bottom.setPosition(target.indexOf(QStringLiteral("Pisze")), QTextCursor::KeepAnchor);
        bottom.removeSelectedText();
        // The view rebuilds from the edited editors, so one pair is left.
        QTRY_COMPARE(window->Zdania()->RowCount(), 1);
        QCOMPARE(cell(0, 0), QStringLiteral("Он пишет письмо."));

        // Its close button puts the command off.
        window->Zdania()->btnZdaniaZamknij->click();
        QVERIFY(!window->Zdania()->isVisible());
        QVERIFY(!window->actZdania->isChecked());
    }

    void KeysAreNumberedAsTheKeyboardMapsNumberThem() {
        // Each row gives a Qt key, its modifiers and its text, and the Key and ShiftState that
        // KeyStrokeOf must return. The Caps Lock rows show that the shift bit follows the case of
        // the text, not the Shift modifier.
        struct Case {
            int qtKey;
            Qt::KeyboardModifiers modifiers;
            const char* text;
            int key, shift;
        };
        const Case cases[] = {
            {Qt::Key_A, Qt::NoModifier, "a", 'A', 0},
            {Qt::Key_A, Qt::ShiftModifier, "A", 'A', kShiftBit},
            {Qt::Key_A, Qt::NoModifier, "A", 'A', kShiftBit},     // Caps Lock
            {Qt::Key_A, Qt::ShiftModifier, "a", 'A', 0},          // Shift with Caps Lock
            {Qt::Key_At, Qt::ShiftModifier, "@", '2', kShiftBit}, // the key that carries it
            {Qt::Key_Less, Qt::ShiftModifier, "<", 0xBC, kShiftBit},
            {Qt::Key_Comma, Qt::NoModifier, ",", 0xBC, 0},
            {Qt::Key_QuoteDbl, Qt::ShiftModifier, "\"", 0xDE, kShiftBit},
            {Qt::Key_L, Qt::ControlModifier | Qt::AltModifier, "", 'L', kCtrlBit | kAltBit},
            {Qt::Key_L, Qt::GroupSwitchModifier, "", 'L', kCtrlBit | kAltBit}, // AltGr
            {Qt::Key_F5, Qt::NoModifier, "", 0x74, 0},
            {Qt::Key_Left, Qt::NoModifier, "", 0, 0},
            {Qt::Key_5, Qt::KeypadModifier, "5", 0, 0},
            {0x6c1, Qt::NoModifier, "\xD0\xB0", 0, 0}, // a Cyrillic layout's own letter
        };
        // QCOMPARE stops at the first mismatch without naming the row; the key and modifiers of
        // the failing row are not printed.
        for (const Case& c : cases) {
            const TKeyStroke s = KeyStrokeOf(c.qtKey, c.modifiers, QString::fromUtf8(c.text));
            QCOMPARE(s.Key, c.key);
            QCOMPARE(s.ShiftState, c.shift);
        }
    }

    void TheFirstActivationAsksForTheRussianLayoutOnce() {
        {
            QuestionAnswerer yes(mrYes);
            window->close();
        }
        program.reset();
        program = StartProgram(*qApp, {}, false);
        window = qobject_cast<TfrmMain*>(program->MainWindow.get());
        Settings().FirstRunKeyboardQuestion = true; // as on the first start
        Settings().KeyboardTabNr[6] = 1;
        QuestionAnswerer yes(mrYes);
        // A second top-level widget, so activation can leave the main window and return to it.
        QWidget other;
        window->show();
        other.show();
        // Activated, left for another window, activated again.
        for (QWidget* w : {static_cast<QWidget*>(window), &other, static_cast<QWidget*>(window)}) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            // Gives the activation handling time to run before the next switch.
            QTest::qWait(100);
        }
        // Two activations of the main window, one question: the flag set to false by the first
        // answer stops the second.
        QCOMPARE(yes.Texts.size(), std::size_t{1});
        QCOMPARE(yes.Texts[0], ToQString(InterfaceText(0, TTextId::AskRussianKeyboardLayout, false)));
        QCOMPARE(Settings().KeyboardTabNr[6], 2); // Yes: the Russian arrangement
        QVERIFY(!Settings().FirstRunKeyboardQuestion);
        // Restored so LatinKeysTypeThroughTheKeyboardMaps and other cases start from the same
        // arrangement.
        Settings().KeyboardTabNr[6] = 1;
    }

    void LatinKeysTypeThroughTheKeyboardMaps() {
        // Mode 1: the source editor is Russian, the target Polish.
        auto press = [](QTextEdit* e, int key, Qt::KeyboardModifiers m, const QString& text) {
            e->setFocus();
            QKeyEvent down(QEvent::KeyPress, key, m, text);
            QKeyEvent up(QEvent::KeyRelease, key, m, text);
            QApplication::sendEvent(e, &down);
            QApplication::sendEvent(e, &up);
        };
        // Set explicitly rather than left to whatever an earlier case stored.
        Settings().KeyMapEnabled[6] = true; // as a fresh start has it
        Settings().KeyboardTabNr[6] = 1;
        press(window->redTop, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
        press(window->redTop, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
        press(window->redTop, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
        // Through the map, d gives д, Shift+A gives А, and the comma stays a comma.
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("дА,"));
        // Polish: plain keys are the keyboard's own; AltGr letters are mapped.
        press(window->redBottom, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
        // Ctrl+Alt+Shift+L arrives with no text, so the letter comes from the map alone, here Ł.
        press(window->redBottom, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier,
              QString());
        QCOMPARE(window->redBottom->toPlainText(), QStringLiteral("lŁ"));

        // A busy (read-only) editor takes nothing; a map switched off leaves
        // the keyboard's letters.
        window->redTop->setReadOnly(true);
        press(window->redTop, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("дА,"));
        window->redTop->setReadOnly(false);
        Settings().KeyMapEnabled[6] = false;
        press(window->redTop, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("дА,d"));
        // Restored for the cases that follow.
        Settings().KeyMapEnabled[6] = true;
    }

    void SentenceBySentencePausesBetweenParagraphsAndContinues() {
        window->redTop->setPlainText(QStringLiteral("Я читаю.\nОн пишет.\nМы спим."));
        window->actTlumaczPoZdaniu->trigger();
        // Each wait is for a state that holds until the test acts: the pause
        // dialog shown (Continue hides it at once) or the run ended. "Not
        // paused" holds only from one pause's end to the next one's start,
        // and both can pass between two looks of a wait.
        int pauses = 0;
        // Each pass handles one pause. The loop ends when the run ends, and the bound on pauses
        // keeps a run that pauses too often from looping forever.
        for (;;) {
            QVERIFY2(
                QTest::qWaitFor([this] { return window->PoZdaniu()->isVisible() || !window->Busy(); }, 60000),
                "no pause and no end");
            if (!window->Busy()) break;
            ++pauses;
            QVERIFY(pauses <= 2);
            // The editors can be edited during the pause.
            QVERIFY(!window->redTop->isReadOnly());
            QVERIFY(!window->redBottom->isReadOnly());
            QVERIFY(window->State().Paused());
            // Continue disables its own button and hides the dialog, and the run resumes with both
            // editors read-only again.
            window->PoZdaniu()->btnKontynuuj->click();
            QVERIFY(!window->PoZdaniu()->btnKontynuuj->isEnabled());
            QVERIFY(!window->PoZdaniu()->isVisible());
            QVERIFY(window->redTop->isReadOnly());
            QVERIFY(window->redBottom->isReadOnly());
        }
        QCOMPARE(pauses, 2); // after the first and the second paragraph, not after the last
        QVERIFY(!window->State().Paused());
        // One translated block per source paragraph: three.
        QVERIFY2(window->redBottom->document()->blockCount() == 3,
                 qPrintable(window->redBottom->toPlainText()));
    }

    void ALineTypedDuringThePauseDoesNotDerailTheNextParagraph() {
        window->redTop->setPlainText(QStringLiteral("Я читаю.\nОн пишет."));
        window->actTlumaczPoZdaniu->trigger();
        QVERIFY(
            QTest::qWaitFor([this] { return window->PoZdaniu()->isVisible() || !window->Busy(); }, 60000));
        QVERIFY(window->Busy());
        // The user types a line above the translated paragraph.
        QTextCursor c(window->redTop->document());
        // The cursor starts at position 0, so the new line goes above the paragraph already
        // translated. The run must go on with "Он пишет." rather than treat the inserted line as
        // next.
        c.insertText(QStringLiteral("Мы спим.\n"));
        window->PoZdaniu()->btnKontynuuj->click();
        QVERIFY(WaitIdle());
        const QString target = window->redBottom->toPlainText();
        // The lower editor gets two blocks, and the second begins with the translation of "Он
        // пишет.", so the inserted line was not translated.
        QCOMPARE(window->redBottom->document()->blockCount(), 2);
        QVERIFY2(target.section(QLatin1Char('\n'), 1, 1).startsWith(QStringLiteral("Pisze")),
                 qPrintable(target));
    }

    // Starts "Я читаю книгу." in a translation mode; the words with a choice
    // are читаю (czytać, odczytywać) and книгу (książka, księga), inflected in the text.
    void StartInMode(int mode) {
        // SetTrybPracy takes a std::uint8_t; every mode these cases pass fits.
        Settings().SetTrybPracy(static_cast<std::uint8_t>(mode));
        window->redTop->setPlainText(QStringLiteral("Я читаю книгу."));
        window->actTlumacz->trigger();
    }

    void TheMeaningsGridAppliesADoubleClickedTranslation() {
        StartInMode(1);
        // Mode 1 stops for the meanings grid. The wait also ends if the run finishes, so a grid
        // that never appears fails on the checks below instead of timing out.
        QVERIFY(QTest::qWaitFor([this] { return window->pnlMiddle->isEnabled() || !window->Busy(); }, 60000));
        QTableWidget* grid = window->sgrZnaczenia;
        // One column per word of "я читаю книгу."; column 2 is книгу, and row 2 of it holds
        // "księgę".
        QCOMPARE(grid->columnCount(), 3);
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("книгу"));
        QCOMPARE(grid->item(2, 2)->text(), QStringLiteral("księgę"));
        // The signal is emitted directly, as the table emits it on a double click, so the applied
        // meaning does not depend on cell geometry.
        emit grid->cellDoubleClicked(2, 2);
        window->btnZnaczeniaKontynuuj->click();
        QVERIFY(!window->btnZnaczeniaKontynuuj->isEnabled()); // a late second click sets nothing
        QVERIFY(WaitIdle());
        const QString target = window->redBottom->toPlainText();
        QVERIFY2(target.contains(QStringLiteral("księgę")), qPrintable(target));
        // The grid is either hidden or disabled once the run is over.
        QVERIFY(!window->pnlMiddle->isVisible() || !window->pnlMiddle->isEnabled());
    }

    void AGridEditFromPolishGivesCyrillicOutput() {
        {
            QuestionAnswerer yes(mrYes);
            window->close();
        }
        program.reset();
        // Restarted with "/transpl", so the upper editor takes the Polish sentence below as its
        // source.
        Start({"/transpl"});
        Settings().SetTrybPracy(1);
        window->redTop->setPlainText(QStringLiteral("Czytam książkę."));
        window->actTlumacz->trigger();
        QVERIFY(QTest::qWaitFor([this] { return window->pnlMiddle->isEnabled() || !window->Busy(); }, 60000));
        QTableWidget* grid = window->sgrZnaczenia;
        // Finds the column by its header text, since Polish word order decides where książkę
        // stands. The last match wins, and column stays -1 when none matches.
        int column = -1;
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->horizontalHeaderItem(c)->text() == QStringLiteral("książkę")) column = c;
        QVERIFY(column >= 0);
        QVERIFY(grid->item(1, column));
        // Text typed over a meaning in row 1 is used as that word's translation.
        grid->item(1, column)->setText(QStringLiteral("журнал")); // typed over a meaning
        window->btnZnaczeniaKontynuuj->click();
        QVERIFY(WaitIdle());
        const QString target = window->redBottom->toPlainText();
        QVERIFY2(target.contains(QStringLiteral("журнал")), qPrintable(target));
    }

    void DraggingAGridColumnMovesItsWord() {
        StartInMode(1);
        QVERIFY(QTest::qWaitFor([this] { return window->pnlMiddle->isEnabled() || !window->Busy(); }, 60000));
        QTableWidget* grid = window->sgrZnaczenia;
        // Moves the header section visually. The window rebuilds the grid in the new word order,
        // so both headers and visual index show the moved order as logical order.
        grid->horizontalHeader()->moveSection(2, 0); // книгу dragged in front of я
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("книгу"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("я"));
        QCOMPARE(grid->horizontalHeader()->visualIndex(0), 0); // the refilled grid shows its own order
        window->btnZnaczeniaKontynuuj->click();
        QVERIFY(WaitIdle());
        // Lowercased because the moved word may now open the sentence with a capital letter.
        const QString target = window->redBottom->toPlainText().toLower();
        QVERIFY2(target.indexOf(QStringLiteral("książk")) >= 0 &&
                     target.indexOf(QStringLiteral("książk")) < target.indexOf(QStringLiteral("czyta")),
                 qPrintable(target));
    }

    void TheMeaningsGridAddsAWrittenTranslationToTheCurrentWord() {
        AddWordAnswer dialog(QStringLiteral("tom"));
        StartInMode(1);
        QVERIFY(QTest::qWaitFor([this] { return window->pnlMiddle->isEnabled() || !window->Busy(); }, 60000));
        QVERIFY(window->btnZnaczeniaDodaj->isEnabled());
        QTableWidget* grid = window->sgrZnaczenia;
        // Row 1 of column 2 makes книгу the current word, so the add button asks about it.
        grid->setCurrentCell(1, 2);
        window->btnZnaczeniaDodaj->click();
        QCOMPARE(dialog.askedFor, QStringLiteral("книгу"));
        // The added translation goes in as the first meaning, in row 1, and is used in the output
        // in place of książk.
        QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("tom")); // the new first meaning
        window->btnZnaczeniaKontynuuj->click();
        QVERIFY(WaitIdle());
        const QString target = window->redBottom->toPlainText();
        QVERIFY2(target.contains(QStringLiteral("tom")) && !target.contains(QStringLiteral("książk")),
                 qPrintable(target));
    }

    void ACancelledAddWordChangesNothing() {
        AddWordAnswer dialog(std::nullopt);
        // Mode 3 runs the word-by-word dialog; its first word with a choice is читаю.
        StartInMode(3);
        TfrmTlumaczReczne* d = window->TlumaczReczne();
        QVERIFY(QTest::qWaitFor([&] { return d->isVisible() || !window->Busy(); }, 60000));
        QVERIFY(d->btnDodaj->isEnabled());
        d->btnDodaj->click();
        QCOMPARE(dialog.askedFor, QStringLiteral("читаю"));
        // A cancelled add leaves the two meanings the dictionary gave.
        QCOMPARE(d->lsbOdpowiedniki->count(), 2);
        QuestionAnswerer stopped(mrYes); // the message that the user stopped it
        // Ends the run from the dialog. The window then tells that the user stopped it, which the
        // answerer above takes.
        d->btnKoniec->click();
        QVERIFY(WaitIdle());
    }

    void TheWordDialogAddsAWrittenTranslationAndPreviewsIt() {
        AddWordAnswer dialog(QStringLiteral("studiuję"));
        StartInMode(3);
        TfrmTlumaczReczne* d = window->TlumaczReczne();
        QVERIFY(QTest::qWaitFor([&] { return d->isVisible() || !window->Busy(); }, 60000));
        d->btnDodaj->click();
        // The added translation joins the two dictionary meanings as item 0 and becomes current.
        QCOMPARE(d->lsbOdpowiedniki->count(), 3);
        QCOMPARE(d->lsbOdpowiedniki->currentRow(), 0);
        // The dropped pronoun makes it the first word: capitalised.
        QCOMPARE(d->lsbOdpowiedniki->item(0)->text(), QStringLiteral("Studiuję"));
        QVERIFY2(d->redTlumaczenie->toPlainText().contains(QStringLiteral("Studiuję")),
                 qPrintable(d->redTlumaczenie->toPlainText()));
        d->btnWybrane->click();
        // After a choice, the dialog moves to книгу; the wait ends when it has, or when the run
        // has finished.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return (d->btnWybrane->isEnabled() && d->lblWyrazTlum->text() == QStringLiteral("книгу")) ||
                       !window->Busy();
            },
            60000));
        d->btnWybrane->click();
        QVERIFY(WaitIdle());
        QVERIFY2(window->redBottom->toPlainText().contains(QStringLiteral("Studiuję")),
                 qPrintable(window->redBottom->toPlainText()));
    }

    void TheWordDialogPreviewsIgnoresAndChooses() {
        StartInMode(3);
        TfrmTlumaczReczne* d = window->TlumaczReczne();
        QVERIFY(QTest::qWaitFor([&] { return d->isVisible() || !window->Busy(); }, 60000));
        // The dialog shows the source sentence in lower case.
        QCOMPARE(d->redZrodlo->toPlainText(), QStringLiteral("я читаю книгу."));
        QCOMPARE(d->lblWyrazTlum->text(), QStringLiteral("читаю"));
        QCOMPARE(d->lsbOdpowiedniki->count(), 2);
        // In mode 3 the button reads Ignore; in correction mode the same button reads Continue.
        QCOMPARE(d->btnIgnoruj->text(), Text(TTextId::Ignore));
        // A click on an item previews it inside the sentence.
        d->lsbOdpowiedniki->setCurrentRow(1);
        emit d->lsbOdpowiedniki->itemClicked(d->lsbOdpowiedniki->item(1));
        QVERIFY2(d->redTlumaczenie->toPlainText().contains(QStringLiteral("odczytuję"), Qt::CaseInsensitive),
                 qPrintable(d->redTlumaczenie->toPlainText()));
        // "Ignore" leaves the word untranslated whatever was previewed.
        d->btnIgnoruj->click();
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Waits for the dialog to move past читаю; the next check pins the word it moved
                // to.
                return (d->btnWybrane->isEnabled() && d->lblWyrazTlum->text() != QStringLiteral("читаю")) ||
                       !window->Busy();
            },
            60000));
        QCOMPARE(d->lblWyrazTlum->text(), QStringLiteral("книгу"));
        QVERIFY(d->isVisible()); // word by word: the dialog stays between words
        d->lsbOdpowiedniki->setCurrentRow(1);
        d->btnWybrane->click();
        QVERIFY(WaitIdle());
        const QString target = window->redBottom->toPlainText();
        // читаю stays untranslated although odczytuję was previewed, and книгу takes row 1,
        // księgę.
        QVERIFY2(target.contains(QStringLiteral("читаю"), Qt::CaseInsensitive) &&
                     target.contains(QStringLiteral("księgę")) &&
                     !target.contains(QStringLiteral("odczytuję"), Qt::CaseInsensitive),
                 qPrintable(target));
    }

    void CorrectionHighlightsTheWordUnderThePointerAndTakesAChoice() {
        StartInMode(2);
        TfrmTlumaczReczne* d = window->TlumaczReczne();
        QVERIFY(QTest::qWaitFor([&] { return d->isVisible() || !window->Busy(); }, 60000));
        QVERIFY(d->Correction());
        QCOMPARE(d->btnIgnoruj->text(), Text(TTextId::Continue));
        // The pointer over книгу (characters 8 to 13 of "я читаю книгу.").
        QTextCursor at(d->redZrodlo->document());
        // Position 10 lies inside книгу, which runs from 8 to 13 in "я читаю книгу.". The point is
        // the middle of the caret rectangle there.
        at.setPosition(10);
        const QPoint point = d->redZrodlo->cursorRect(at).center();
        QMouseEvent move(QEvent::MouseMove, point, d->redZrodlo->viewport()->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(d->redZrodlo->viewport(), &move);
        // Hovering marks one word in the source, and the matching word in the translation, with
        // extra selections. The list then holds that word's two meanings.
        QCOMPARE(d->redZrodlo->extraSelections().size(), 1);
        QCOMPARE(d->redZrodlo->extraSelections()[0].cursor.selectedText(), QStringLiteral("книгу"));
        QCOMPARE(d->redTlumaczenie->extraSelections()[0].cursor.selectedText(), QStringLiteral("książkę"));
        QCOMPARE(d->lsbOdpowiedniki->count(), 2);
        QCOMPARE(d->lsbOdpowiedniki->item(1)->text(), QStringLiteral("księgę"));
        // A click fixes the word; choosing keeps the dialog and redraws it.
        QMouseEvent press(QEvent::MouseButtonPress, point, d->redZrodlo->viewport()->mapToGlobal(point),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // A press at the same point makes the hovered word the selected one, so the choice below
        // applies to книгу.
        QApplication::sendEvent(d->redZrodlo->viewport(), &press);
        QCOMPARE(d->redZrodlo->textCursor().selectedText(), QStringLiteral("книгу"));
        d->lsbOdpowiedniki->setCurrentRow(1);
        d->btnWybrane->click();
        // In correction mode choosing does not close the dialog; it redraws the translation with
        // the new word.
        QVERIFY(d->isVisible());
        QVERIFY2(d->redTlumaczenie->toPlainText().contains(QStringLiteral("księgę")),
                 qPrintable(d->redTlumaczenie->toPlainText()));
        // In correction mode this button ends the dialog and hands the corrected sentence to the
        // lower editor.
        d->btnIgnoruj->click(); // "Kontynuuj"
        QVERIFY(WaitIdle());
        QVERIFY2(window->redBottom->toPlainText().contains(QStringLiteral("księgę")),
                 qPrintable(window->redBottom->toPlainText()));
    }

    void TheDictionaryLooksUpTheWordAtTheCaret() {
        window->redTop->setPlainText(QStringLiteral("Я читаю книгу."));
        QTextCursor c(window->redTop->document());
        // Position 10 lies inside книгу, so that word is looked up.
        c.setPosition(10); // inside книгу
        window->redTop->setTextCursor(c);
        window->mniNarzedziaSlownik->trigger();
        TfrmSlownikZew* d = window->Dictionary();
        QVERIFY(d);
        QVERIFY(d->isVisible());
        QCOMPARE(d->SearchField()->text(), QStringLiteral("книгу"));
        QVERIFY(!d->EntryText().isEmpty());
        // A second trigger reuses the existing dictionary window instead of opening another.
        window->mniNarzedziaSlownik->trigger(); // the same window again
        QCOMPARE(window->Dictionary(), d);
    }

    void TheChosenSentenceVariantIsWritten() {
        StartInMode(8);
        TfrmTlumaczZdanie* d = window->TlumaczZdanie();
        QVERIFY(QTest::qWaitFor([&] { return d->isVisible() || !window->Busy(); }, 60000));
        // Mode 8 offers four whole-sentence variants with the first one current.
        QCOMPARE(d->lsbZdania->count(), 4);
        QCOMPARE(d->lsbZdania->currentRow(), 0);
        QVERIFY(d->btnWybierz->isEnabled());
        d->lsbZdania->setCurrentRow(3);
        const QString chosen = d->lsbZdania->item(3)->text();
        d->btnWybierz->click();
        // Choosing closes the dialog at once; the chosen text then appears in the lower editor.
        QVERIFY(!d->isVisible());
        QVERIFY(WaitIdle());
        QVERIFY2(window->redBottom->toPlainText().contains(chosen),
                 qPrintable(window->redBottom->toPlainText()));
    }

    void F12DuringThePauseStopsAndSaysSoOnce() {
        // Waiting between sentences, and waiting in the word-by-word dialog.
        for (const bool wordByWord : {false, true}) {
            // The widget the run waits in: the word dialog in mode 3, the sentence pause dialog in
            // mode 0.
            QWidget* waiting = wordByWord ? static_cast<QWidget*>(window->TlumaczReczne())
                                          : static_cast<QWidget*>(window->PoZdaniu());
            window->redTop->setPlainText(QStringLiteral("Я читаю.\nОн пишет."));
            Settings().SetTrybPracy(wordByWord ? 3 : 0);
            (wordByWord ? window->actTlumacz : window->actTlumaczPoZdaniu)->trigger();
            QVERIFY(QTest::qWaitFor([&] { return waiting->isVisible(); }, 60000));
            QuestionAnswerer ok(mrYes);
            // F12 during the wait stops the run instead of starting a new one.
            QTest::keyClick(window, Qt::Key_F12);
            QVERIFY(WaitIdle());
            QVERIFY(QTest::qWaitFor([&] { return !ok.Texts.empty(); }, 5000));
            // A short extra wait, so a second stop message would arrive before the count is
            // checked.
            QTest::qWait(100);
            QCOMPARE(ok.Texts.size(), std::size_t{1});
            QCOMPARE(ok.Texts[0], ToQString(InterfaceText(0, TTextId::TranslationStoppedByUser, false)));
            QVERIFY(!waiting->isVisible());
            // The run stopped before the second paragraph, so its translation never appears.
            QVERIFY(!window->redBottom->toPlainText().contains(QStringLiteral("pisze")));
        }
    }

    void AnEmptyClipboardSaysSoAndStartsNothing() {
        QApplication::clipboard()->clear();
        QuestionAnswerer ok(mrYes);
        // With an empty clipboard, the item tells ClipboardEmpty and starts no run.
        window->mniTlumaczSchowekNowy->trigger();
        QVERIFY(!window->Busy());
        QCOMPARE(ok.Texts.size(), std::size_t{1});
        QCOMPARE(ok.Texts[0], ToQString(InterfaceText(0, TTextId::ClipboardEmpty, false)));
    }

    void TheClipboardIsCheckedForItsOwnLanguage() {
        // Turned on for this case only; Start turns it off again for the next.
        Settings().SprawdzajKierunekTekstu = true;
        const QString polish =
            QStringLiteral("Wczoraj wieczorem przeczytałem bardzo ciekawą książkę o historii "
                           "Polski i jej królach.");
        // Polish in the document, Russian in the clipboard: nothing to ask.
        window->redTop->setPlainText(polish);
        QApplication::clipboard()->setText(QStringLiteral("Я читаю книгу."));
        {
            // Cancel would stop the run if any question were asked, so an empty Texts together
            // with the translation below shows that none was asked.
            QuestionAnswerer cancel(mrCancel);
            window->mniTlumaczSchowekNowy->trigger();
            QVERIFY(WaitIdle());
            QVERIFY(cancel.Texts.empty());
        }
        QVERIFY2(window->redBottom->toPlainText().contains(QStringLiteral("książk")),
                 qPrintable(window->redBottom->toPlainText()));
        // Polish in the clipboard: the question comes, and Cancel starts nothing.
        window->redTop->setPlainText(QStringLiteral("Я читаю книгу."));
        QApplication::clipboard()->setText(polish);
        QuestionAnswerer cancel(mrCancel);
        window->mniTlumaczSchowekDolacz->trigger();
        // Polish clipboard text with Russian in the editor raises the direction question once.
        // Cancel leaves the window idle.
        QCOMPARE(cancel.Texts.size(), std::size_t{1});
        QCOMPARE(cancel.Texts[0],
                 ToQString(InterfaceText(0, TTextId::AskChangeDirectionForTargetLanguageText, false)));
        QVERIFY(!window->Busy());
    }

    void TheDictionaryPaneStandsWhereTheSettingSaysAndFollowsTheCaret() {
        QWidget* pane = window->pnlTransSlownik;
        auto* split = qobject_cast<QSplitter*>(pane->parentWidget());
        QVERIFY(split);
        // Item 0 hides the pane. As the checks below show, item 1 puts it first in the splitter
        // and item 2 puts it second.
        window->mniSlownikWOknie[0]->trigger(); // a run before may have stored another place
        QVERIFY(pane->isHidden());
        QVERIFY(window->mniSlownikWOknie[0]->isChecked());
        window->redTop->setPlainText(QStringLiteral("Я читаю книгу."));
        auto caretAt = [this](int position) {
            QTextCursor c(window->redTop->document());
            c.setPosition(position);
            window->redTop->setTextCursor(c);
        };
        caretAt(10); // inside книгу, the pane hidden: nothing is looked up
        // While the pane is hidden, moving the caret creates no dictionary window.
        QVERIFY(!window->Dictionary());

        window->mniSlownikWOknie[2]->trigger();
        QCOMPARE(int(Settings().SlownikWOknie), 2);
        QVERIFY(pane->isVisible());
        QCOMPARE(split->indexOf(pane), 1);
        // Within a pixel: a later resize of the window is shared out in proportion.
        QVERIFY(std::abs(pane->width() - DictionaryPaneWidth(Settings().TransSlownikRatio, split->width())) <=
                1);
        // Shown on the right, it looks up the word at the caret at once.
        QVERIFY2(window->redTransSlownik->toPlainText().contains(QStringLiteral("książk")),
                 qPrintable(window->redTransSlownik->toPlainText()));
        QVERIFY(!window->Dictionary()->isVisible()); // the dictionary window stays hidden

        // Cleared so that a reload would be visible: a caret move within книгу leaves the pane
        // empty.
        window->redTransSlownik->clear();
        caretAt(12); // within the same word: the pane is not reloaded
        QVERIFY(window->redTransSlownik->toPlainText().isEmpty());
        // Position 4 is inside читаю, a new word, so the pane reloads with its entry.
        caretAt(4); // читаю
        QVERIFY2(window->redTransSlownik->toPlainText().contains(QStringLiteral("czyta")),
                 qPrintable(window->redTransSlownik->toPlainText()));

        window->mniSlownikWOknie[1]->trigger();
        QCOMPARE(split->indexOf(pane), 0);
        QVERIFY(pane->isVisible());
        window->mniSlownikWOknie[0]->trigger();
        QVERIFY(pane->isHidden());
        QCOMPARE(int(Settings().SlownikWOknie), 0);
    }

    void TheDictionaryModesRunTheDictionaryWindowAndSwitchItsDirection() {
        {
            QuestionAnswerer yes(mrYes);
            window->close();
        }
        program.reset();
        window = nullptr;
        // With "/slzewru" the main window is the dictionary window, not TfrmMain, so it is cast
        // with dynamic_cast and window stays null.
        program = StartProgram(*qApp, {"/slzewru"}, false);
        auto* russian = dynamic_cast<TfrmSlownikZew*>(program->MainWindow.get());
        QVERIFY(russian);
        russian->show();
        russian->LookUpWide(QStringLiteral("книга"));
        QVERIFY2(russian->EntryText().contains(QStringLiteral("książka")), qPrintable(russian->EntryText()));
        // Switching direction replaces the program's main window with a new dictionary window.
        russian->OnSwitchDirection();
        // The new window may well take the old one's memory: wait for the mode.
        QVERIFY(QTest::qWaitFor([&] { return program->Mode == 6; }, 60000));
        auto* polish = dynamic_cast<TfrmSlownikZew*>(program->MainWindow.get());
        QVERIFY(polish);
        QCOMPARE(program->Mode, 6);
        QVERIFY(polish->isVisible());
        polish->LookUpWide(QStringLiteral("książka"));
        // The Russian headword comes back with U+0301, the combining acute stress mark, after its
        // stressed vowel.
        QVERIFY2(polish->EntryText().contains(QString::fromUtf8("кни\u0301га")), // with its stress mark
                 qPrintable(polish->EntryText()));
    }

    void AHiddenDictionaryStartWaitsInTheTrayWhereThereIsOne() {
        {
            QuestionAnswerer yes(mrYes);
            window->close();
        }
        program.reset();
        window = nullptr;
        // The same hidden dictionary start, once without a tray and once with one.
        for (const bool tray : {false, true}) {
            program = StartProgram(*qApp, {"/slzewpl", "/m"}, false);
            QCOMPARE(program->Mode, 6);
            QVERIFY(program->StartHidden);
            ShowMainWindow(*program, tray);
            // Without a tray the hidden start shows the window anyway; with one the window stays
            // hidden.
            QCOMPARE(program->MainWindow->isVisible(), !tray);
            QCOMPARE(program->Tray != nullptr, tray);
            if (tray) {
                QVERIFY(program->Tray->isVisible());
                const QList<QAction*> items = program->Tray->contextMenu()->actions();
                // The tray menu has exactly two items. Its open item shows the window and hides
                // the tray icon.
                QCOMPARE(items.size(), 2);
                QCOMPARE(items[0]->text(), QStringLiteral("Otwórz"));
                QCOMPARE(items[1]->text(), QStringLiteral("Za&kończ"));
                items[0]->trigger();
                QVERIFY(program->MainWindow->isVisible());
                QVERIFY(!program->Tray->isVisible());
            }
            // The program is destroyed before the next pass starts another.
            program.reset();
        }
        // "/m" means nothing to the translator.
        program = StartProgram(*qApp, {"/transpl", "/m"}, false);
        QVERIFY(!program->StartHidden);
        // Even with a tray offered, the translator starts visible and creates none.
        ShowMainWindow(*program, true);
        QVERIFY(program->MainWindow->isVisible());
        QVERIFY(!program->Tray);
        // Set again so cleanup has a window to close.
        window = qobject_cast<TfrmMain*>(program->MainWindow.get());
        QVERIFY(window);
    }

    void ClosingAsksAndStoresTheWindowSize() {
        window->resize(700, 500);
        // Lets the resize be processed before the window is closed.
        QTest::qWait(50);
        {
            QuestionAnswerer no(mrNo);
            // close returns false when No keeps the window, after exactly one question.
            QVERIFY(!window->close()); // No keeps the window open
            QCOMPARE(no.Texts.size(), std::size_t{1});
            QCOMPARE(no.Texts[0], ToQString(InterfaceText(0, TTextId::AskQuitProgram, false)));
        }
        {
            QuestionAnswerer yes(mrYes);
            QVERIFY(window->close());
        }
        // Read from the closed but still existing window, before program.reset destroys it.
        const int width = window->width();
        program.reset();
        window = nullptr;
        // A new start reads the size back.
        Start();
        // The new start restores the stored width, both on the window and in Settings().Width.
        QCOMPARE(window->width(), width);
        QCOMPARE(Settings().Width, width);
    }

    void ClosingDuringATranslationWaitsForTheWorker() {
        window->redTop->setPlainText(QStringLiteral("Я читаю.\nОн пишет."));
        window->actTlumaczPoZdaniu->trigger();
        // Waits for the pause between paragraphs, so the close comes while a run is in progress.
        QVERIFY(QTest::qWaitFor([this] { return window->PoZdaniu()->isVisible(); }, 60000));
        {
            QuestionAnswerer no(mrNo);
            QVERIFY(!window->close());
            QVERIFY(window->Busy()); // No leaves the translation running
            // During a run, closing first asks whether to stop translating.
            QCOMPARE(no.Texts[0], ToQString(InterfaceText(0, TTextId::AskStopTranslating, false)));
        }
        // Unsaved text is not offered here: the quit question follows.
        Settings().PytajCzyZapisac = false;
        QuestionAnswerer yes(mrYes);
        QVERIFY(window->close());
        QVERIFY(!window->Busy());
        // After Yes, close returns only once the worker is gone.
        QVERIFY(!window->Worker());
        QCOMPARE(yes.Texts.size(), std::size_t{2}); // stop, quit; no "stopped by the user" after closing
        QCOMPARE(yes.Texts[1], ToQString(InterfaceText(0, TTextId::AskQuitProgram, false)));
    }
};

// Runs every test slot of one MainWindowTest with the given command line. It returns qExec's
// result, which is 0 when all cases pass.
int RunMainWindowSuite(int argc, char** argv) {
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
