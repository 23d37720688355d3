// SPDX-License-Identifier: GPL-3.0-or-later
// The options and tools dialogs on the offscreen platform: each is opened
// over the settings, a control is edited and the dialog confirmed (or
// cancelled), and the settings are checked.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <memory>

#include "app/window/untArchiwumZdan.h"
#include "app/window/untDodajProfil.h"
#include "app/window/untOpcjeSlZew.h"
#include "app/window/untOpcjeTrans.h"
#include "app/window/untPisownia2.h"
#include "app/window/untSlowaNietlumaczone.h"
#include "dictionary/untLinieSlownika.h"
#include "dictionary/untSlowniki.h"
#include "foundation/untInitAppTrans.h"
#include "foundation/untKod.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "platform/Folders.h"
#include "platform/HotKey.h"
#include "platform/qt/QtDesktop.h"
#include "settings/untUstawienia.h"

using namespace pramik2;

namespace {

class FreeHotKeys : public HotKeyService {
  public:
    bool Register(int, int, int) override { return true; }
    void Unregister(int) override {}
};

template <class T> T* Child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(name);
    if (!c) qWarning("no control %s", name);
    return c;
}

// Clicks a button of the modal dialog that comes up next.
void WhenModal(std::function<void(QWidget*)> f) {
    QTimer::singleShot(0, [f] {
        if (QWidget* d = QApplication::activeModalWidget()) f(d);
    });
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

    void Fresh(int mode) {
        SetDirection(TTrybProgramu{mode});
        InitUstawienia();
        Settings().SetDefaults();
    }

  private slots:
    void initTestCase() {
        const char* tmp = std::getenv("PRAMIK2_TEST_TMP");
        const std::string base = std::string(tmp ? tmp : "/tmp") + "/qt-dialogs";
        SetFolderVariable("PRAMIK2_DATA_DIR", base + "/data");
        SetFolderVariable("PRAMIK2_CONFIG_DIR", base + "/config");
        InitUtils();
        InitStaleApp();
        InitAppTrans();
        InitPytanie();
        CreateLineCodec();
        CreateDictionaries();
        InstallHotKeyService(std::make_unique<FreeHotKeys>());
    }
    void cleanupTestCase() {
        InstallHotKeyService(nullptr);
        FreeDictionaries();
        FreeLineCodec();
        DonePytanie();
    }

    void translatorOptionsConfirmAndCancel() {
        Fresh(1);
        const bool drugie = Settings().DrugieZnaczenie;
        {
            TfrmOpcjeTrans d(1, nullptr);
            d.Prepare(3);
            auto* tabs = Child<QTabWidget>(&d, "pgcOpcje");
            QCOMPARE(tabs->count(), 7);
            QCOMPARE(tabs->currentWidget()->objectName(), QString("tabTlumaczenie"));
            QCOMPARE(tabs->tabText(0), QString("Tryb pracy"));
            QVERIFY(Child<QCheckBox>(&d, "chbPanPaniGrzecznosciowe")->isHidden());
            QCOMPARE(Child<QLabel>(&d, "lblRuNietlumaczone")->text(), QString("Wyrazy nietłumaczone:"));
            Child<QCheckBox>(&d, "chbDrugieZnaczenie")->click();
            Child<QPushButton>(&d, "btnAnuluj")->click();
            QCOMPARE(d.result(), int(QDialog::Rejected));
        }
        QCOMPARE(Settings().DrugieZnaczenie, drugie);
        {
            TfrmOpcjeTrans d(1, nullptr);
            d.Prepare(3);
            Child<QCheckBox>(&d, "chbDrugieZnaczenie")->click();
            auto* quick = d.findChild<QAbstractButton*>("rdgTrybTlum1");
            quick->click();
            QVERIFY(!Child<QCheckBox>(&d, "chbUzywajAutokorekty")->isEnabled());
            Child<QPushButton>(&d, "btnZatwierdz")->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QCOMPARE(Settings().DrugieZnaczenie, !drugie);
        QVERIFY(Settings().SzybkieTlumaczenie);
    }

    void addinShowsThreePages() {
        Fresh(4);
        TfrmOpcjeTrans d(4, nullptr);
        d.Prepare(1);
        auto* tabs = Child<QTabWidget>(&d, "pgcOpcje");
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->widget(0)->objectName(), QString("tabTlumaczInt"));
        QCOMPARE(tabs->widget(2)->objectName(), QString("tabGramatykaPL"));
        QVERIFY(!Child<QCheckBox>(&d, "chbPanPaniGrzecznosciowe")->isHidden());
        QVERIFY(Child<QCheckBox>(&d, "chbKursorWDolnym")->isHidden());
        QCOMPARE(Child<QLabel>(&d, "lblRuNieznane")->text(),
                 QString("Słowa nieznane - zamieniaj na cyrylicę:"));
        Child<QCheckBox>(&d, "chbTlumaczWielkimi")->click();
        const bool before = Settings().TlumaczWielkimi;
        Child<QPushButton>(&d, "btnZatwierdz")->click();
        QCOMPARE(Settings().TlumaczWielkimi, !before);
    }

    void hotKeyFieldAndKeyboardPage() {
        Fresh(1);
        TfrmOpcjeTrans d(1, nullptr);
        d.Prepare(9);
        d.show();
        auto* edit = Child<QLineEdit>(&d, "edtHotKey");
        const QString before = edit->text();
        QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(edit->text(), before);
        QTest::keyClick(edit, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(edit->text(), QString("Ctrl+Alt+Q"));

        auto* grid = Child<QTableWidget>(&d, "sgrSkroty");
        QVERIFY(grid->rowCount() > 2);
        grid->setCurrentCell(1, 0);
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(grid->item(1, 1)->text(), QString("(nie przypisany)"));
        Child<QPushButton>(&d, "btnZatwierdz")->click();
        QCOMPARE(Settings().HotKey, int('Q'));
        QVERIFY(Settings().ShortcutLists[6][0][1].empty());
    }

    void hotKeyPageSaysWhenTheDesktopHasNoGlobalKeys() {
        Fresh(1);
        InstallHotKeyService(nullptr); // as on Wayland
        TfrmOpcjeTrans d(1, nullptr);
        d.Prepare(9);
        d.show();
        QVERIFY(Child<QLabel>(&d, "lblHotKeyNiedostepny")->isVisible());
        QVERIFY(!Child<QLineEdit>(&d, "edtHotKey")->isEnabled());
        QVERIFY(!Child<QCheckBox>(&d, "chbHotKeyWlacz")->isEnabled());
        InstallHotKeyService(std::make_unique<FreeHotKeys>());
        TfrmOpcjeTrans withKeys(1, nullptr);
        QVERIFY(!withKeys.findChild<QLabel*>("lblHotKeyNiedostepny"));
    }

    void dictionaryOptions() {
        Fresh(5);
        TfrmOpcjeSlZew d(nullptr);
        d.Prepare();
        d.SetColour(6, 0x00FFFF);
        const QColor yellow(255, 255, 0);
        for (const char* name : {"lblKolorHaslo", "lblKolorOdpowiednik", "lblKolorTlo"})
            QCOMPARE(Child<QLabel>(&d, name)->palette().color(QPalette::Window), yellow);
        Child<QCheckBox>(&d, "chbDrukujNotatki")->click();
        Child<QPushButton>(&d, "btnZatwierdz")->click();
        QCOMPARE(Settings().KolorTlo, TColor(0x00FFFF));
        QVERIFY(!Settings().DrukujNotatki);
    }

    void dictionaryOptionsSayWhenTheDesktopHasNoTray() {
        Fresh(5);
        for (bool tray : {false, true}) {
            SystemTrayAvailable() = [tray] { return tray; };
            TfrmOpcjeSlZew d(nullptr);
            d.Prepare();
            auto* note = d.findChild<QLabel*>("lblBrakTraya");
            QCOMPARE(note != nullptr, !tray);
            if (note) QVERIFY(note->text().contains(QStringLiteral("zminimalizowane")));
        }
        SystemTrayAvailable() = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    }

    void profileEditor() {
        Fresh(1);
        const int count = Settings().Profiles.Count();
        TfrmDodajProfil d(nullptr);
        QVERIFY(!d.Prepare(count + 5));
        QVERIFY(d.Prepare(-1));
        auto* ok = Child<QPushButton>(&d, "btnOK");
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(Child<QLineEdit>(&d, "edtProfilNazwa"), "Moje");
        QVERIFY(ok->isEnabled());
        Child<QListWidget>(&d, "lsbProfile")->item(0)->setCheckState(Qt::Checked);
        ok->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        d.Store();
        QCOMPARE(Settings().Profiles.Count(), count + 1);
        QCOMPARE(Settings().Profiles.GetItem(count)->Kod, 61);
        QVERIFY(Settings().Profiles.GetItem(count)->Zawiera.Has(Settings().Profiles.GetItem(0)->Kod));
    }

    void untranslatedWords() {
        Fresh(1);
        TLinieSlownika lines;
        TTransSlownikNieTlum list(kKindWordLists, kCodecOtherList, 6, '_');
        list.BindLines(&lines);
        TfrmSlowaNietlumaczone d(list, 6, nullptr);
        d.Refill();
        auto* add = Child<QPushButton>(&d, "btnDodaj");
        QVERIFY(!add->isEnabled());
        Child<QLineEdit>(&d, "edtSlowo")->setText(QString::fromUtf8("  Газпром "));
        QVERIFY(add->isEnabled());
        add->click();
        auto* rows = Child<QListWidget>(&d, "lsbNieTlum");
        QCOMPARE(rows->count(), 1);
        QCOMPARE(rows->item(0)->text(), QString::fromUtf8("Газпром"));
        QCOMPARE(list.Count(), 1);
        QVERIFY(Child<QPushButton>(&d, "btnUsun")->isEnabled());
        Child<QPushButton>(&d, "btnUsun")->click();
        QCOMPARE(list.Count(), 0);
        QVERIFY(!Child<QPushButton>(&d, "btnUsun")->isEnabled());
    }

    void sentenceArchive() {
        Fresh(1);
        TLinieSlownika lines;
        TTransSlownikZdan archive(kKindSentenceArchive, kCodecOtherList, 6, 0, 0x14, 0x15);
        archive.BindLines(&lines);
        TfrmArchiwumZdan d(archive, nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(Child<QLabel>(&d, "lblStatus")->text(), QString("0 zdań w archiwum"));
        QVERIFY(!Child<QPushButton>(&d, "btnUsun")->isEnabled());
        WhenModal([](QWidget* m) {
            Child<QLineEdit>(m, "edtZdanie")->setText(QString::fromUtf8("Я дома."));
            auto* ok = Child<QPushButton>(m, "btnDodaj");
            QVERIFY(!ok->isEnabled());
            Child<QLineEdit>(m, "edtTlumaczenie")->setText("Jestem w domu.");
            ok->click();
        });
        Child<QPushButton>(&d, "btnDodaj")->click();
        QCOMPARE(archive.Count(), 1);
        QCOMPARE(Child<QLabel>(&d, "lblStatus")->text(), QString("1 zdanie w archiwum"));
        auto* sentences = Child<QListWidget>(&d, "lsbZdania");
        QCOMPARE(sentences->count(), 1);
        QCOMPARE(sentences->item(0)->text(), QString::fromUtf8("Я дома."));
        Child<QCheckBox>(&d, "chbTlumaczenieDoArchiwum")->click();
        QCOMPARE(Settings().TlumaczenieDoArchiwum, true);
        d.close();
    }

    void spellingDialogChangesTheWord() {
        Fresh(2);
        QTextEdit source;
        source.setPlainText("abcq kot");
        source.moveCursor(QTextCursor::Start);
        TfrmPisownia2 d(source, 0, nullptr);
        int offered = 0;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, [&] {
            auto* word = Child<QLabel>(&d, "lblSlowo");
            if (word->text().isEmpty()) return;
            ++offered;
            if (word->text() == "abcq") {
                Child<QLineEdit>(&d, "edtZmien")->setText("abc");
                word->clear();
                Child<QPushButton>(&d, "btnZmien")->click();
            } else {
                word->clear();
                Child<QPushButton>(&d, "btnZamknij")->click();
            }
        });
        answer.start();
        d.exec();
        answer.stop();
        QCOMPARE(source.toPlainText(), QString("abc kot"));
        QCOMPARE(offered, 2); // the empty dictionaries know neither word
    }

    void spellingOptions() {
        Fresh(1);
        TfrmPisowniaOpcje d(nullptr);
        d.Prepare();
        const bool before = Settings().IgnorujPowtorzone;
        Child<QCheckBox>(&d, "chbIgnorujPowtorzone")->click();
        Child<QPushButton>(&d, "btnAnuluj")->click();
        QCOMPARE(Settings().IgnorujPowtorzone, before);
        d.Prepare();
        Child<QCheckBox>(&d, "chbIgnorujPowtorzone")->click();
        Child<QPushButton>(&d, "btnOK")->click();
        QCOMPARE(Settings().IgnorujPowtorzone, !before);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    DialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DialogsTest.moc"
