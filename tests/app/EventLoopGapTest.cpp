// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window keeps its event loop turning while it translates a
// long document: a timer ticking every few milliseconds records the longest
// gap between two ticks from the start of the translation to its end. The
// gap is reported, not compared with a limit (a loaded machine stretches
// every gap); what must hold is that the loop ran all through the work and
// the whole document came out.
//
// Two figures: the gap in wall time and in the main thread's own processor
// time (bench/WindowTranslationRun.h, which the window benchmark shares).
#include <QTextEdit>
#include <QtTest>

#include <cstdio>

#include "app/window/MainWindow.h"
#include "bench/WindowTranslationRun.h"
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

        const int pages = 100;
        const TWindowRun run = TranslatePages(*window, pages, 600000);
        QVERIFY(run.Finished);
        std::printf("translated %d pages in %lld ms; %d ticks; longest gap between ticks %lld ms "
                    "(%.0f ms of the window's own processor time)\n",
                    pages, static_cast<long long>(run.ElapsedMs), run.Ticks,
                    static_cast<long long>(run.LongestGapMs), run.LongestGapCpuMs);

        QCOMPARE(window->redBottom->document()->blockCount(), window->redTop->document()->blockCount());
        // The loop turned all through: far more ticks than a loop blocked
        // for the whole work (one or two) would give.
        QVERIFY2(run.Ticks >= pages, qPrintable(QString::number(run.Ticks)));

        QuestionAnswerer yes(mrYes);
        window->close();
    }
};

QTEST_MAIN(EventLoopGapTest)
#include "EventLoopGapTest.moc"
