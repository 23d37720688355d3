// SPDX-License-Identifier: GPL-3.0-or-later
// A hundred pages (or as many as asked) translated in the translator window
// while a timer ticking every 5 ms records the longest gap between two of
// its ticks: how long the window's event loop stood still. Shared by the
// window benchmark and the window test that checks the loop keeps turning.
//
// Two gaps: in wall time, which is what a user sees and which also counts
// every moment the system gave the processor to someone else, and in the
// main thread's own processor time, which is the work the window did
// without letting its loop turn.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <ctime>

#include "app/window/MainWindow.h"

namespace pramik2 {

struct TWindowRun {
    qint64 ElapsedMs = 0;
    int Ticks = 0;
    qint64 LongestGapMs = 0;
    double LongestGapCpuMs = 0;    // of the main thread
    qint64 LongestCpuGapEndMs = 0; // when the longest processor-time gap ended
    double CpuMs = 0;              // of the main thread, all through
    bool Finished = false;         // the window left its busy state in time
};

// The processor time of the calling thread, in milliseconds.
inline double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Puts pages of about 1,800 characters, a paragraph each, into the source
// editor and translates them; the loop runs as the program's does, waiting
// for events between them.
inline TWindowRun TranslatePages(TfrmMain& window, int pages, qint64 limitMs) {
    const QString paragraph = QStringLiteral(
        "Старый учитель читает интересную книгу в большой комнате, а его внук пишет письмо другу. ");
    QString text;
    for (int page = 0; page < pages; ++page) {
        for (int k = 0; k < 20; ++k) text += paragraph;
        text += QLatin1Char('\n');
    }
    window.redTop->setPlainText(text);

    TWindowRun run;
    QElapsedTimer clock;
    qint64 last = 0;
    double lastCpu = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        run.LongestGapMs = std::max(run.LongestGapMs, now - last);
        last = now;
        const double cpu = ThreadCpuMs();
        if (cpu - lastCpu > run.LongestGapCpuMs) {
            run.LongestGapCpuMs = cpu - lastCpu;
            run.LongestCpuGapEndMs = now;
        }
        lastCpu = cpu;
        ++run.Ticks;
    });
    const double cpuAtStart = ThreadCpuMs();
    clock.start();
    lastCpu = cpuAtStart;
    ticker.start();
    window.actTlumacz->trigger();
    QEventLoop loop;
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, [&] {
        if (!window.Busy() || clock.elapsed() > limitMs) loop.quit();
    });
    done.start(50);
    loop.exec();
    ticker.stop();
    run.ElapsedMs = clock.elapsed();
    run.CpuMs = ThreadCpuMs() - cpuAtStart;
    run.Finished = !window.Busy();
    return run;
}

} // namespace pramik2
