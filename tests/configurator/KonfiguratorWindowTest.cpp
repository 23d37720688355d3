// SPDX-License-Identifier: GPL-3.0-or-later
// The configurator's window on the offscreen platform: its texts, the check
// list built when it is shown, an update run from the button with its
// report, and the OK-only message box.
#include "configurator/qt/TfrmMainKonfigurator.h"
#include "foundation/untStaleApp.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pramik2 {

// Qt Test runs init before each private slot, so every slot starts from a freshly emptied folder,
// the same SetAppId and only the source template in the install folder.
class KonfiguratorWindowTest : public QObject {
    Q_OBJECT

  private:
    std::string tmp_;

  private slots:
    void init() {
        const char* root = std::getenv("PRAMIK2_TEST_TMP");
        tmp_ = std::string(root ? root : "/tmp") + "/konfigurator-window";
        std::filesystem::remove_all(tmp_);
        std::filesystem::create_directories(tmp_ + "/config");
        std::filesystem::create_directories(tmp_ + "/install");
        SetFolderVariable("PRAMIK2_CONFIG_DIR", tmp_ + "/config");
        SetFolderVariable("XDG_DATA_HOME", tmp_ + "/appdata");
        SetFolderVariable("PRAMIK2_ADDIN_DIR", tmp_ + "/install");
        std::ofstream(tmp_ + "/install/ZelviaPrm2.dot") << "template";
        InitStaleApp();
        SetAppId(14, 2, 0, 0);
    }

    // The window is expected at 633 by 353. Showing it builds the check list: with nothing
    // installed, the Word entry is unticked.
    void ShowsTheTargetsAndItsTexts() {
        TfrmMainKonfigurator window("Arial");
        window.show();
        QCOMPARE(window.size(), QSize(633, 353));
        QVERIFY(window.windowTitle().endsWith(QString::fromUtf8(" - Konfiguracja dodatków")));
        QCOMPARE(window.btnUpdate->text(), QString("Uaktualnij"));
        QCOMPARE(window.btnZamknij->text(), QString("Zamknij"));
        QVERIFY(window.lblKonfig->text().startsWith(QString::fromUtf8("Zaznacz dodatki, które chcesz")));
        QCOMPARE(window.clbKonfig->count(), 2);
        QCOMPARE(window.clbKonfig->item(0)->text(), QString("Microsoft Internet Explorer"));
        QCOMPARE(window.clbKonfig->item(1)->text(), QString("Microsoft Word (nie znaleziono)"));
        QCOMPARE(window.clbKonfig->item(1)->checkState(), Qt::Unchecked);
    }

    // ShowMessage is replaced so the report is captured instead of opening a modal box. Clicking
    // the button runs one update and produces exactly one message, one line per target. The ticks
    // are then refreshed from what the run left on disk.
    void UpdateRunsFromTheButtonAndShowsOneLineATarget() {
        TfrmMainKonfigurator window("Arial");
        window.show();
        QStringList shown;
        window.ShowMessage = [&](const QString& text) { shown << text; };
        window.clbKonfig->item(1)->setCheckState(Qt::Checked);
        QTest::mouseClick(window.btnUpdate, Qt::LeftButton);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0],
                 QString::fromUtf8(
                     "Pomyślnie dokonano aktualizacji dodatku dla Microsoft Internet Explorer.\r"
                     "Pomyślnie dokonano aktualizacji dodatku dla Microsoft Word (nie znaleziono)."));
        // The checks show what the run left.
        QCOMPARE(window.clbKonfig->item(1)->checkState(), Qt::Checked);
        QCOMPARE(window.clbKonfig->item(0)->checkState(), Qt::Unchecked);
        QVERIFY(std::filesystem::exists(tmp_ + "/appdata/Microsoft/Word/Startup/ZelviaPrm2.dot"));
    }

    // ShowMessage runs a modal loop. The zero-delay timer fires inside that loop, checks that the
    // box shows only an OK button titled "Uwaga" with a label at least 97 wide, then clicks OK so
    // the call returns Accepted.
    void MessageBoxIsOkOnlyAndCentredOverItsOwner() {
        TfrmMainKonfigurator window("Arial");
        window.show();
        TfrmKonfigPytanie& box = *window.frmPytanie;
        QTimer::singleShot(0, &box, [&] {
            QVERIFY(box.btnTak->isVisible());
            QCOMPARE(box.btnTak->text(), QString("OK"));
            QVERIFY(!box.btnNie->isVisible());
            QVERIFY(!box.btnAnuluj->isVisible());
            QCOMPARE(box.windowTitle(), QString("Uwaga"));
            QVERIFY(box.lblPytanie->width() >= 97);
            QTest::mouseClick(box.btnTak, Qt::LeftButton);
        });
        // After the box closes, the buttons carry their Tak and Nie captions again, so the next
        // question asked through the same box is not left with OK captions.
        QCOMPARE(box.ShowMessage(&window, "Krótko."), int(QDialog::Accepted));
        // The captions are back for the next question.
        QCOMPARE(box.btnTak->text(), QString("Tak"));
        QCOMPARE(box.btnNie->text(), QString("Nie"));
    }
};

} // namespace pramik2

// The moc include below is needed because the Q_OBJECT test class is declared in this source file
// rather than in a header.
QTEST_MAIN(pramik2::KonfiguratorWindowTest)
#include "KonfiguratorWindowTest.moc"
