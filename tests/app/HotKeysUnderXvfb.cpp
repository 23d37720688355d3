// SPDX-License-Identifier: GPL-3.0-or-later
// The translator's keys in a real X server, pressed by xdotool as a user
// would: F12 translates the source text; the global hot key takes the text
// selected in another program and translates it; a combination another
// program holds is refused. Saves a picture of the screen at the end.
//   xvfb-run -a -s '-screen 0 1280x800x24' build/tests/app/pramik2-hotkey-test [hotkeys.png]
// With "--hold-selection TEXT" it is that other program: it owns the
// primary selection with TEXT and holds one global key until it is ended.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTextEdit>

#include <cstdio>

#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "foundation/untHotKey.h"
#include "options/untOpcjeModel.h"
#include "platform/Folders.h"
#include "platform/Question.h"
#include "platform/qt/QtHotKey.h"
#include "settings/untUstawienia.h"
#include "tests/qt/WindowTestSupport.h"

using namespace pramik2;
using pramik2::testing::WaitFor;

namespace {

// The combination the other program holds: Ctrl+Shift+F11.
constexpr int kHeldModifiers = 2 | 4;
constexpr int kHeldKey = 0x7A;

bool Fail(const char* what) {
    std::fprintf(stderr, "FAILED: %s\n", what);
    return false;
}

int HoldSelection(QApplication& app, const QString& text) {
    QLabel label(text);
    label.setWindowTitle(QStringLiteral("other program"));
    label.setGeometry(900, 600, 300, 60);
    label.show();
    QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
    std::unique_ptr<HotKeyService> keys = MakeX11HotKeyService();
    if (!keys || !keys->Register(1, kHeldModifiers, kHeldKey)) return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

// xdotool types into the X server as a keyboard does.
bool Press(const char* keys) {
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)}) ==
           0;
}

bool Run(TfrmMain& window, const QString& picture, const char* self) {
    TTransUstawienia& s = Settings();
    auto idle = [&] { return !window.Busy(); };

    // F12 with the focus in the source editor.
    window.redTop->setPlainText(QStringLiteral("Я читаю книгу."));
    window.activateWindow();
    window.redTop->setFocus();
    if (!WaitFor([&] { return window.isActiveWindow(); }, 5000))
        return Fail("the window never became active");
    if (!Press("F12")) return Fail("xdotool key F12");
    if (!WaitFor([&] { return !window.redBottom->toPlainText().isEmpty() && idle(); }, 60000))
        return Fail("F12 did not translate");
    std::printf("F12: %s\n", window.redBottom->toPlainText().toUtf8().constData());

    // Another program owns the selection and a global key.
    QProcess other;
    other.start(QString::fromLocal8Bit(self),
                {QStringLiteral("--hold-selection"), QStringLiteral("Мама мыла раму.")});
    if (!other.waitForReadyRead(10000) || !other.readLine().startsWith("ready"))
        return Fail("the other program did not start");
    QProcess* held = &other;
    struct End {
        QProcess* p;
        ~End() {
            p->terminate();
            p->waitForFinished(3000);
        }
    } end{held};

    // Its key is refused here, as the options would say.
    if (HotKeys().Register(kHotKeyTestId, kHeldModifiers, kHeldKey))
        return Fail("a combination another program holds was granted");

    // The hot key: Ctrl+T puts the selection into the translator and translates it.
    s.HotKeySlownik = false;
    s.HotKeyTlumacz = true;
    s.HotKeyTlumaczOdRazu = true;
    s.HotKeyTlumaczWyczysc = false;
    s.HotKeyAktywujOkno = true;
    StoreHotKey(s, "Ctrl+T", true); // as the options store it
    if (!s.HotKeyWlaczony) return Fail("the hot key was not switched on");
    window.redTop->clear();
    window.redBottom->clear();
    window.redTop->document()->setModified(false);
    window.redBottom->document()->setModified(false);
    if (!Press("ctrl+t")) return Fail("xdotool key ctrl+t");
    if (!WaitFor([&] { return window.redTop->toPlainText().contains(QStringLiteral("Мама")); }, 10000))
        return Fail("the hot key did not bring the selected text");
    if (!WaitFor([&] { return !window.redBottom->toPlainText().isEmpty() && idle(); }, 60000))
        return Fail("the hot key did not translate");
    std::printf("hot key: %s -> %s\n", window.redTop->toPlainText().toUtf8().constData(),
                window.redBottom->toPlainText().toUtf8().constData());

    // "usuń poprzedni tekst": an unsaved text is offered for saving, and No
    // replaces it; the question is not the one of ending the program.
    s.HotKeyTlumaczWyczysc = true;
    s.HotKeyTlumaczOdRazu = false;
    s.PytajCzyZapisac = true;
    window.redTop->setPlainText(QStringLiteral("Мой старый текст."));
    window.redTop->document()->setModified(true);
    window.redBottom->document()->setModified(false); // only the source text is unsaved
    {
        testing::QuestionAnswerer no(mrNo);
        if (!Press("ctrl+t")) return Fail("xdotool key ctrl+t");
        if (!WaitFor([&] { return window.redTop->toPlainText() == QStringLiteral("Мама мыла раму."); },
                     10000))
            return Fail("the hot key did not replace the text after No");
        if (no.Texts.size() != 1) return Fail("not exactly one question before replacing the text");
        const QString asked = no.Texts.front();
        std::printf("replace asked: %s\n", asked.toUtf8().constData());
        if (asked.contains(QStringLiteral("zakończyć")) || !asked.contains(QStringLiteral("zapisać")))
            return Fail("the hot key asked the wrong question before replacing the text");
    }
    window.redTop->setPlainText(QStringLiteral("Mój tekst zostaje."));
    window.redTop->document()->setModified(true);
    {
        testing::QuestionAnswerer cancel(mrCancel);
        if (!Press("ctrl+t")) return Fail("xdotool key ctrl+t");
        WaitFor([&] { return !cancel.Texts.empty(); }, 5000);
        WaitFor([] { return false; }, 300);
        if (window.redTop->toPlainText() != QStringLiteral("Mój tekst zostaje."))
            return Fail("Cancel did not keep the text");
    }
    window.redTop->document()->setModified(false);
    s.HotKeyTlumaczWyczysc = false;

    // Off: the key is given back and does nothing here.
    StoreHotKey(s, "Ctrl+T", false);
    window.redTop->clear();
    if (!Press("ctrl+t")) return Fail("xdotool key ctrl+t");
    WaitFor([] { return false; }, 500);
    if (!window.redTop->toPlainText().isEmpty()) return Fail("the hot key worked while switched off");

    window.redTop->setPlainText(QStringLiteral("Мама мыла раму."));
    WaitFor([] { return false; }, 300);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen ? screen->grabWindow(0) : window.grab();
    if (!shot.save(picture, "PNG")) return Fail("the picture was not saved");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--hold-selection")
        return HoldSelection(app, QString::fromUtf8(argv[2]));
    const QString picture = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("hotkeys.png");
    if (!FolderVariable("PRAMIK2_PROGRAM_DIR")) SetFolderVariable("PRAMIK2_PROGRAM_DIR", PRAMIK2_TEST_SHARE);
    if (!InstallQtHotKeys()) {
        std::fprintf(stderr, "FAILED: no global hot keys on this X server\n");
        return 1;
    }
    bool ok = false;
    {
        auto program = StartProgram(app, {}, false);
        auto* window = qobject_cast<TfrmMain*>(program->MainWindow.get());
        if (!window) return 1;
        Settings().SprawdzajKierunekTekstu = false;
        Settings().FirstRunKeyboardQuestion = false; // nobody to answer it here
        window->show();
        ok = Run(*window, picture, argv[0]);
        window->redTop->document()->setModified(false);
        window->redBottom->document()->setModified(false);
        testing::QuestionAnswerer yes(mrYes);
        window->close();
    }
    InstallHotKeyService(nullptr);
    std::printf("%s\n", ok ? "passed" : "failed");
    return ok ? 0 : 1;
}
