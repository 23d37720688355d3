// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window keeps its event loop turning while it translates a
// long document: a timer ticking every few milliseconds records the longest
// gap between two ticks from the start of the translation to its end. The
// gap is reported, not compared with a limit (a loaded machine stretches
// every gap); what must hold is that the loop ran all through the work and
// the whole document came out.
//
// Two figures: the gap in wall time, which is what a user sees and which
// also counts every moment the system gave the processor to someone else,
// and the gap in the main thread's own processor time, which is the work
// the window did without letting its loop turn.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "app/window/MainWindow.h"
#include "platform/Question.h"
#include "settings/untUstawienia.h"
#include "tests/qt/WindowTestSupport.h"

using namespace pramik2;
using namespace pramik2::testing;

namespace {

// The processor time of the calling thread, in milliseconds.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

} // namespace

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
        double lastCpu = 0, longestCpu = 0;
        int ticks = 0;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
            const double cpu = ThreadCpuMs();
            longestCpu = std::max(longestCpu, cpu - lastCpu);
            lastCpu = cpu;
            ++ticks;
        });
        clock.start();
        lastCpu = ThreadCpuMs();
        timer.start();
        window->actTlumacz->trigger();
        // The loop runs as the program's does, waiting for events between
        // them (QTest's wait sleeps between its turns, which would count).
        QEventLoop loop;
        QTimer done;
        QObject::connect(&done, &QTimer::timeout, [&] {
            if (!window->Busy() || clock.elapsed() > 600000) loop.quit();
        });
        done.start(50);
        loop.exec();
        QVERIFY(!window->Busy());
        timer.stop();
        const qint64 total = clock.elapsed();
        std::printf("translated %d pages in %lld ms; %d ticks; longest gap between ticks %lld ms "
                    "(%.0f ms of the window's own processor time)\n",
                    pages, static_cast<long long>(total), ticks, static_cast<long long>(longest), longestCpu);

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
