// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/QtMainThreadCalls.h"

using namespace pramik2;

class MainThreadCallsTest : public QObject {
    Q_OBJECT

  private slots:
    void callCompletesWhileADialogWaits() {
        QtMainThreadCalls calls;
        QDialog dialog;
        std::atomic<bool> ran{false}, returned{false};
        const std::thread::id mainThread = std::this_thread::get_id();
        std::thread worker;
        // The worker starts once the dialog's own loop runs.
        QTimer::singleShot(0, [&] {
            worker = std::thread([&] {
                returned = calls.Call([&] {
                    ran = std::this_thread::get_id() == mainThread && InsideMainThreadCall();
                    dialog.done(5);
                });
            });
        });
        QCOMPARE(dialog.exec(), 5);
        worker.join();
        QVERIFY(ran);
        QVERIFY(returned);
    }

    // Workers that always have a call waiting (four of them, each call a
    // few milliseconds of work) still let the loop turn: its timers fire
    // while they call, not only once they are done.
    void theLoopTurnsWhileCallsKeepComing() {
        QtMainThreadCalls calls;
        std::atomic<int> running{4};
        int ticks = 0, ticksWhileCalling = 0;
        QTimer timer;
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, [&] {
            ++ticks;
            if (running > 0) ++ticksWhileCalling;
        });
        timer.start();
        std::vector<std::thread> workers;
        for (int w = 0; w < 4; ++w)
            workers.emplace_back([&] {
                for (int i = 0; i < 40; ++i)
                    calls.Call([] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
                --running;
            });
        QTRY_VERIFY_WITH_TIMEOUT(running.load() == 0, 30000);
        for (std::thread& t : workers) t.join();
        QVERIFY2(ticksWhileCalling >= 5, qPrintable(QString::number(ticksWhileCalling)));
    }

    void heldGateKeepsCallsQueuedUntilRelease() {
        QtMainThreadCalls calls;
        std::atomic<int> runs{0};
        std::atomic<bool> done{false};
        calls.Hold();
        std::thread worker([&] {
            calls.Call([&] { ++runs; });
            done = true;
        });
        // Let the posted event arrive: the held gate keeps the call queued.
        QTest::qWait(50);
        QCOMPARE(runs.load(), 0);
        QVERIFY(!done);
        calls.Release();
        QTRY_VERIFY(done.load());
        worker.join();
        QCOMPARE(runs.load(), 1);
    }

    void stopWithTheGateHeldReturnsWithoutRunning() {
        QtMainThreadCalls calls;
        std::atomic<bool> ran{false};
        std::atomic<int> result{-1};
        MainThreadGate gate(calls);
        std::thread worker([&] { result = calls.Call([&] { ran = true; }) ? 1 : 0; });
        QTest::qWait(20);
        calls.Cancel();
        worker.join();
        QCOMPARE(result.load(), 0);
        QVERIFY(!ran);
        // After the stop, calls return at once.
        std::thread late([&] { result = calls.Call([&] { ran = true; }) ? 1 : 0; });
        late.join();
        QCOMPARE(result.load(), 0);
        QVERIFY(!ran);
    }

    void aCallNeverRunsInsideAnother() {
        QtMainThreadCalls calls;
        std::vector<std::string> order;
        std::atomic<bool> secondQueued{false};
        std::thread second;
        std::thread first([&] {
            calls.Call([&] {
                order.push_back("first begins");
                second = std::thread([&] {
                    secondQueued = true;
                    calls.Call([&] { order.push_back("second"); });
                });
                // A nested loop inside the call, as a dialog would run.
                QEventLoop loop;
                QTimer::singleShot(100, &loop, &QEventLoop::quit);
                loop.exec();
                order.push_back("first ends");
            });
        });
        QTRY_COMPARE(order.size(), std::size_t(3));
        first.join();
        second.join();
        QVERIFY(secondQueued);
        QCOMPARE(QString::fromStdString(order[0]), QString("first begins"));
        QCOMPARE(QString::fromStdString(order[1]), QString("first ends"));
        QCOMPARE(QString::fromStdString(order[2]), QString("second"));
    }

    void exceptionsTravelBackToTheWorker() {
        QtMainThreadCalls calls;
        std::atomic<bool> caught{false};
        std::thread worker([&] {
            try {
                calls.Call([] { throw std::runtime_error("window gone"); });
            } catch (const std::runtime_error&) {
                caught = true;
            }
        });
        QTRY_VERIFY(caught.load());
        worker.join();
    }
};

int RunMainThreadCallsSuite(int argc, char** argv) {
    MainThreadCallsTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "MainThreadCallsTest.moc"
