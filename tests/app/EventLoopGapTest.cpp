// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window keeps its event loop turning while it translates a
// long document: a timer ticking every few milliseconds records the longest
// gap between two ticks from the start of the translation to its end. The
// gap is reported, not compared with a limit (a loaded machine stretches
// every gap); what must hold is that the loop ran all through the work and
// the whole document came out.
#include <QElapsedTimer>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <cstdio>

#include "app/window/MainWindow.h"
#include "platform/Question.h"
#include "settings/untUstawienia.h"
#include "tests/qt/WindowTestSupport.h"

using namespace pramik2;
using namespace pramik2::testing;

class EventLoopGapTest : public QObject {
    Q_OBJECT

  private slots:
    void TheLoopTurnsThroughoutAHundredPageTranslation() {
        UseTestFolders("event-loop-gap");
        std::unique_ptr<TProgram> program = StartProgram(*qApp, {}, false);
        TfrmMain* window = ShowQuietMainWindow(*program);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // A hundred pages of about 1,800 characters, a paragraph each.
        const QString paragraph = QStringLiteral(
            "Старый учитель читает интересную книгу в большой комнате, а его внук пишет письмо другу. ");
        QString text;
        const int pages = 100;
        for (int page = 0; page < pages; ++page) {
            for (int k = 0; k < 20; ++k) text += paragraph;
            text += QLatin1Char('\n');
        }
        window->redTop->setPlainText(text);

        QElapsedTimer clock;
        qint64 last = 0, longest = 0;
        int ticks = 0;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
            ++ticks;
        });
        clock.start();
        timer.start();
        window->actTlumacz->trigger();
        QVERIFY(QTest::qWaitFor([&] { return !window->Busy(); }, 600000));
        timer.stop();
        const qint64 total = clock.elapsed();
        std::printf("translated %d pages in %lld ms; %d ticks; longest gap between ticks %lld ms\n", pages,
                    static_cast<long long>(total), ticks, static_cast<long long>(longest));

        QCOMPARE(window->redBottom->document()->blockCount(), window->redTop->document()->blockCount());
        // The loop turned all through: far more ticks than a loop blocked
        // for the whole work (one or two) would give.
        QVERIFY2(ticks >= pages, qPrintable(QString::number(ticks)));

        QuestionAnswerer yes(mrYes);
        window->close();
    }
};

QTEST_MAIN(EventLoopGapTest)
#include "EventLoopGapTest.moc"
