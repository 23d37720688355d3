// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include <filesystem>

#include "platform/InstanceMessages.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtHotKey.h"

using namespace pramik2;

class DesktopTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { ResetDesktop(); }

    // The settings keep Windows key codes and modifier bits; the X server
    // wants keysyms and its own masks.
    void hotKeyCodesForX11() {
        const struct {
            int key;
            unsigned keysym;
        } keys[] = {{'T', 't'},  {'A', 'a'},  {'7', '7'},   {0x70, 0xFFBE}, {0x7B, 0xFFC9},
                    {0x20, ' '}, {0xBC, ','}, {0xDE, '\''}, {0x2D, 0xFF63}, {0x0F, 0}};
        for (const auto& k : keys) QCOMPARE(VirtualKeyToKeysym(k.key), k.keysym);
        QCOMPARE(ModifiersToX11(2), 4u);          // Ctrl
        QCOMPARE(ModifiersToX11(1 | 2 | 4), 13u); // Alt (Mod1), Ctrl, Shift
    }

    void noGlobalHotKeysOffscreen() {
        // No X server here: nothing is installed and the headless service
        // that refuses every key stays, which the options then say.
        QVERIFY(!InstallQtHotKeys());
        QVERIFY(!GlobalHotKeysAvailable());
        QVERIFY(!HotKeys().Register(1, 2, 'T'));
    }

    void timers() {
        ManualTimer manual;
        int fired = 0;
        manual.SetHandler([&] { ++fired; });
        QVERIFY(!manual.Fire());
        manual.Start(300);
        QVERIFY(manual.Fire());
        manual.Stop();
        QVERIFY(!manual.Fire());
        QCOMPARE(fired, 1);

        QtTimer timer;
        int ticks = 0;
        timer.SetHandler([&] {
            if (++ticks == 2) timer.Stop();
        });
        timer.Start(1);
        QVERIFY(timer.Active());
        QTRY_COMPARE(ticks, 2);
        QVERIFY(!timer.Active());
    }

    void clipboardAndServicesInstalled() {
        InstallQtDesktop();
        QGuiApplication::clipboard()->setText(QString::fromUtf8("żółw да"));
        std::u16string text;
        QVERIFY(Desktop().clipboard->ReadText(text));
        QVERIFY(text == u"żółw да");
        QVERIFY(Desktop().clipboard->Clear());
        // Keys cannot be synthesised here; the headless service says so.
        QVERIFY(!Desktop().keyboard->SendKey(65, true));
        QVERIFY(!Desktop().shell->Open("", ""));
    }

    void instanceMessagesArriveThroughTheEventLoop() {
        const char* base = std::getenv("PRAMIK2_TEST_TMP");
        std::filesystem::path folder = base && *base ? base : std::filesystem::temp_directory_path();
        folder /= "qt-instances-" + std::to_string(QCoreApplication::applicationPid());
        std::filesystem::remove_all(folder);
        std::string error;
        auto channel = OpenSocketInstanceMessages(folder.string() + "/", error);
        QVERIFY2(channel, error.c_str());
        std::vector<InstanceMessage> got;
        InstanceMessageWatcher watcher(*channel, [&](const InstanceMessage& m) { got.push_back(m); });
        QVERIFY(watcher.Watching());
        QCOMPARE(channel->Broadcast("TransDodajDoSU", MakeWParam(14, 1), 3), 1);
        QTRY_COMPARE(got.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(got[0].Name()), QString("TransDodajDoSU"));
        QVERIFY(got[0].IsOwn());
        QCOMPARE(got[0].LParam(), 3);
        channel.reset();
        std::filesystem::remove_all(folder);
    }

    void polishTranslationsOfQt() {
        QVERIFY(LoadQtPolishTranslations(*QCoreApplication::instance()));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Anuluj"));
    }
};

int RunDesktopSuite(int argc, char** argv) {
    DesktopTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "DesktopTest.moc"
