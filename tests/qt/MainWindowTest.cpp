// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include "app/window/ChoiceDialogs.h"
#include "app/window/MainWindow.h"
#include "app/window/WindowTexts.h"
#include "dictwindow/qt/TfrmSlownikZew.h"
#include "foundation/untTransTeksty.h"
#include "platform/Question.h"
#include "platform/qt/QtEditors.h"
#include "settings/untUstawienia.h"
#include "tests/qt/WindowTestSupport.h"

using namespace pramik2;
using namespace pramik2::testing;

namespace {

// Types text key by key as a keyboard with that layout would (QTest's key
// clicks take Latin-1 only).
void TypeText(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TProgram> program;
    TfrmMain* window = nullptr;

    void Start() {
        program = StartProgram(*qApp, {}, false);
        window = qobject_cast<TfrmMain*>(program->MainWindow.get());
        QVERIFY(window);
        Settings().SprawdzajKierunekTekstu = false;
        Settings().SetTrybPracy(0);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    bool WaitIdle() {
        return QTest::qWaitFor([this] { return !window->Busy(); }, 120000);
    }

  private slots:
    void init() {
        UseTestFolders("main-window");
        Start();
    }
    void cleanup() {
        QuestionAnswerer yes(mrYes);
        if (window) window->close();
        program.reset();
        window = nullptr;
    }

    void TypedRussianIsTranslatedIntoTheLowerEditorByF12() {
        window->redTop->setFocus();
        TypeText(window->redTop, QStringLiteral("Я читаю книгу."));
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Я читаю книгу."));
        QTest::keyClick(window, Qt::Key_F12);
        QVERIFY(window->Busy() || !window->redBottom->toPlainText().isEmpty());
        QVERIFY(WaitIdle());
        const QString target = window->redBottom->toPlainText();
        QVERIFY2(target.contains(QStringLiteral("książk")), qPrintable(target));
        QVERIFY(!window->redTop->isReadOnly());
        QVERIFY(!window->redBottom->isReadOnly());
        QCOMPARE(window->State().ProgressPos(), window->State().ProgressMax());
    }

    void SentenceBySentencePausesBetweenParagraphsAndContinues() {
        window->redTop->setPlainText(QStringLiteral("Я читаю.\nОн пишет.\nМы спим."));
        window->actTlumaczPoZdaniu->trigger();
        // Each wait is for a state that holds until the test acts: the pause
        // dialog shown (Continue hides it at once) or the run ended. "Not
        // paused" holds only from one pause's end to the next one's start,
        // and both can pass between two looks of a wait.
        int pauses = 0;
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
            window->PoZdaniu()->btnKontynuuj->click();
            QVERIFY(!window->PoZdaniu()->btnKontynuuj->isEnabled());
            QVERIFY(!window->PoZdaniu()->isVisible());
            QVERIFY(window->redTop->isReadOnly());
            QVERIFY(window->redBottom->isReadOnly());
        }
        QCOMPARE(pauses, 2); // after the first and the second paragraph, not after the last
        QVERIFY(!window->State().Paused());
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
        c.insertText(QStringLiteral("Мы спим.\n"));
        window->PoZdaniu()->btnKontynuuj->click();
        QVERIFY(WaitIdle());
        const QString target = window->redBottom->toPlainText();
        QCOMPARE(window->redBottom->document()->blockCount(), 2);
        QVERIFY2(target.section(QLatin1Char('\n'), 1, 1).startsWith(QStringLiteral("On ")),
                 qPrintable(target));
    }

    // Starts "Я читаю книгу." in a translation mode; the words with a choice
    // are читаю (czytać, odczytywać) and книгу (książka, księga), inflected in the text.
    void StartInMode(int mode) {
        Settings().SetTrybPracy(static_cast<std::uint8_t>(mode));
        window->redTop->setPlainText(QStringLiteral("Я читаю книгу."));
        window->actTlumacz->trigger();
    }

    void TheMeaningsGridAppliesADoubleClickedTranslation() {
        StartInMode(1);
        QVERIFY(QTest::qWaitFor([this] { return window->pnlMiddle->isEnabled() || !window->Busy(); }, 60000));
        QTableWidget* grid = window->sgrZnaczenia;
        QCOMPARE(grid->columnCount(), 3);
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("книгу"));
        QCOMPARE(grid->item(2, 2)->text(), QStringLiteral("księgę"));
        emit grid->cellDoubleClicked(2, 2);
        window->btnZnaczeniaKontynuuj->click();
        QVERIFY(!window->btnZnaczeniaKontynuuj->isEnabled()); // a late second click sets nothing
        QVERIFY(WaitIdle());
        const QString target = window->redBottom->toPlainText();
        QVERIFY2(target.contains(QStringLiteral("księgę")), qPrintable(target));
        QVERIFY(!window->pnlMiddle->isVisible() || !window->pnlMiddle->isEnabled());
    }

    void DraggingAGridColumnMovesItsWord() {
        StartInMode(1);
        QVERIFY(QTest::qWaitFor([this] { return window->pnlMiddle->isEnabled() || !window->Busy(); }, 60000));
        QTableWidget* grid = window->sgrZnaczenia;
        grid->horizontalHeader()->moveSection(2, 0); // книгу dragged in front of я
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("книгу"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("я"));
        QCOMPARE(grid->horizontalHeader()->visualIndex(0), 0); // the refilled grid shows its own order
        window->btnZnaczeniaKontynuuj->click();
        QVERIFY(WaitIdle());
        const QString target = window->redBottom->toPlainText().toLower();
        QVERIFY2(target.indexOf(QStringLiteral("książk")) >= 0 &&
                     target.indexOf(QStringLiteral("książk")) < target.indexOf(QStringLiteral("czyta")),
                 qPrintable(target));
    }

    void TheWordDialogPreviewsIgnoresAndChooses() {
        StartInMode(3);
        TfrmTlumaczReczne* d = window->TlumaczReczne();
        QVERIFY(QTest::qWaitFor([&] { return d->isVisible() || !window->Busy(); }, 60000));
        QCOMPARE(d->redZrodlo->toPlainText(), QStringLiteral("я читаю книгу."));
        QCOMPARE(d->lblWyrazTlum->text(), QStringLiteral("читаю"));
        QCOMPARE(d->lsbOdpowiedniki->count(), 2);
        QCOMPARE(d->btnIgnoruj->text(), Text(955));
        // A click on an item previews it inside the sentence.
        d->lsbOdpowiedniki->setCurrentRow(1);
        emit d->lsbOdpowiedniki->itemClicked(d->lsbOdpowiedniki->item(1));
        QVERIFY2(d->redTlumaczenie->toPlainText().contains(QStringLiteral("odczytuję"), Qt::CaseInsensitive),
                 qPrintable(d->redTlumaczenie->toPlainText()));
        // "Ignore" leaves the word untranslated whatever was previewed.
        d->btnIgnoruj->click();
        QVERIFY(QTest::qWaitFor(
            [&] {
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
        QCOMPARE(d->btnIgnoruj->text(), Text(29));
        // The pointer over книгу (characters 8 to 13 of "я читаю книгу.").
        QTextCursor at(d->redZrodlo->document());
        at.setPosition(10);
        const QPoint point = d->redZrodlo->cursorRect(at).center();
        QMouseEvent move(QEvent::MouseMove, point, d->redZrodlo->viewport()->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(d->redZrodlo->viewport(), &move);
        QCOMPARE(d->redZrodlo->extraSelections().size(), 1);
        QCOMPARE(d->redZrodlo->extraSelections()[0].cursor.selectedText(), QStringLiteral("книгу"));
        QCOMPARE(d->redTlumaczenie->extraSelections()[0].cursor.selectedText(), QStringLiteral("książkę"));
        QCOMPARE(d->lsbOdpowiedniki->count(), 2);
        QCOMPARE(d->lsbOdpowiedniki->item(1)->text(), QStringLiteral("księgę"));
        // A click fixes the word; choosing keeps the dialog and redraws it.
        QMouseEvent press(QEvent::MouseButtonPress, point, d->redZrodlo->viewport()->mapToGlobal(point),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(d->redZrodlo->viewport(), &press);
        QCOMPARE(d->redZrodlo->textCursor().selectedText(), QStringLiteral("книгу"));
        d->lsbOdpowiedniki->setCurrentRow(1);
        d->btnWybrane->click();
        QVERIFY(d->isVisible());
        QVERIFY2(d->redTlumaczenie->toPlainText().contains(QStringLiteral("księgę")),
                 qPrintable(d->redTlumaczenie->toPlainText()));
        d->btnIgnoruj->click(); // "Kontynuuj"
        QVERIFY(WaitIdle());
        QVERIFY2(window->redBottom->toPlainText().contains(QStringLiteral("księgę")),
                 qPrintable(window->redBottom->toPlainText()));
    }

    void TheDictionaryLooksUpTheWordAtTheCaret() {
        window->redTop->setPlainText(QStringLiteral("Я читаю книгу."));
        QTextCursor c(window->redTop->document());
        c.setPosition(10); // inside книгу
        window->redTop->setTextCursor(c);
        window->mniNarzedziaSlownik->trigger();
        TfrmSlownikZew* d = window->Dictionary();
        QVERIFY(d);
        QVERIFY(d->isVisible());
        QCOMPARE(d->SearchField()->text(), QStringLiteral("книгу"));
        QVERIFY(!d->EntryText().isEmpty());
        window->mniNarzedziaSlownik->trigger(); // the same window again
        QCOMPARE(window->Dictionary(), d);
    }

    void TheChosenSentenceVariantIsWritten() {
        StartInMode(8);
        TfrmTlumaczZdanie* d = window->TlumaczZdanie();
        QVERIFY(QTest::qWaitFor([&] { return d->isVisible() || !window->Busy(); }, 60000));
        QCOMPARE(d->lsbZdania->count(), 4);
        QCOMPARE(d->lsbZdania->currentRow(), 0);
        QVERIFY(d->btnWybierz->isEnabled());
        d->lsbZdania->setCurrentRow(3);
        const QString chosen = d->lsbZdania->item(3)->text();
        d->btnWybierz->click();
        QVERIFY(!d->isVisible());
        QVERIFY(WaitIdle());
        QVERIFY2(window->redBottom->toPlainText().contains(chosen),
                 qPrintable(window->redBottom->toPlainText()));
    }

    void F12DuringThePauseStopsAndSaysSoOnce() {
        window->redTop->setPlainText(QStringLiteral("Я читаю.\nОн пишет."));
        window->actTlumaczPoZdaniu->trigger();
        QVERIFY(QTest::qWaitFor([this] { return window->PoZdaniu()->isVisible(); }, 60000));
        QuestionAnswerer ok(mrYes);
        QTest::keyClick(window, Qt::Key_F12);
        QVERIFY(WaitIdle());
        QVERIFY(QTest::qWaitFor([&] { return !ok.Texts.empty(); }, 5000));
        QTest::qWait(100);
        QCOMPARE(ok.Texts.size(), std::size_t{1});
        QCOMPARE(ok.Texts[0], ToQString(InterfaceText(0, 113, false)));
        QVERIFY(!window->PoZdaniu()->isVisible());
        QVERIFY(!window->redBottom->toPlainText().contains(QStringLiteral("pisze")));
    }

    void AnEmptyClipboardSaysSoAndStartsNothing() {
        QApplication::clipboard()->clear();
        QuestionAnswerer ok(mrYes);
        window->mniTlumaczSchowekNowy->trigger();
        QVERIFY(!window->Busy());
        QCOMPARE(ok.Texts.size(), std::size_t{1});
        QCOMPARE(ok.Texts[0], ToQString(InterfaceText(0, 136, false)));
    }

    void ClosingAsksAndStoresTheWindowSize() {
        window->resize(700, 500);
        QTest::qWait(50);
        {
            QuestionAnswerer no(mrNo);
            QVERIFY(!window->close()); // No keeps the window open
            QCOMPARE(no.Texts.size(), std::size_t{1});
            QCOMPARE(no.Texts[0], ToQString(InterfaceText(0, 102, false)));
        }
        {
            QuestionAnswerer yes(mrYes);
            QVERIFY(window->close());
        }
        const int width = window->width();
        program.reset();
        window = nullptr;
        // A new start reads the size back.
        Start();
        QCOMPARE(window->width(), width);
        QCOMPARE(Settings().Width, width);
    }

    void ClosingDuringATranslationWaitsForTheWorker() {
        window->redTop->setPlainText(QStringLiteral("Я читаю.\nОн пишет."));
        window->actTlumaczPoZdaniu->trigger();
        QVERIFY(QTest::qWaitFor([this] { return window->PoZdaniu()->isVisible(); }, 60000));
        {
            QuestionAnswerer no(mrNo);
            QVERIFY(!window->close());
            QVERIFY(window->Busy()); // No leaves the translation running
            QCOMPARE(no.Texts[0], ToQString(InterfaceText(0, 112, false)));
        }
        QuestionAnswerer yes(mrYes);
        QVERIFY(window->close());
        QVERIFY(!window->Busy());
        QVERIFY(!window->Worker());
        QCOMPARE(yes.Texts.size(), std::size_t{1}); // no "stopped by the user" after closing
    }
};

int RunMainWindowSuite(int argc, char** argv) {
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"
