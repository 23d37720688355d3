// SPDX-License-Identifier: GPL-3.0-or-later
// The two mouse-driven helps of the translator window in a real X server,
// with the pointer moved as a user moves it:
// - the hover hint over the source text, switched on the way a user does it,
//   by the value in the settings file (the program is started once to write
//   the file, the value is changed while it is closed, and it is started
//   again); the pointer resting on a word shows what the dictionaries give
//   for it in a tool tip;
// - the in-window correction ("Autokorekta w oknie"): the pointer over a
//   translated word fills the dictionary pane with its meanings.
// Saves a picture of the screen for each:
//   xvfb-run -a -s '-screen 0 1280x800x24' build/tests/app/pramik2-hint-test [hint.png]
// (the second picture beside it, "-correction" added to its name).
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTextEdit>
#include <QToolTip>
#include <QWindow>

#include <cstdio>

#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "platform/Folders.h"
#include "platform/Question.h"
#include "settings/untUstawienia.h"
#include "tests/qt/WindowTestSupport.h"

using namespace pramik2;
using pramik2::testing::WaitFor;

namespace {

bool Fail(const char* what) {
    std::fprintf(stderr, "FAILED: %s\n", what);
    return false;
}

bool Shoot(TfrmMain& window, const QString& file) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen ? screen->grabWindow(0) : window.grab();
    return shot.save(file, "PNG");
}

// The global point in the middle of an editor's character.
QPoint GlobalPointOf(QTextEdit* edit, int position) {
    return edit->viewport()->mapToGlobal(testing::CharacterPoint(edit, position));
}

// The pointer moved in two steps, as a hand moves it: the second one lands.
void MovePointer(const QPoint& to) {
    QCursor::setPos(to + QPoint(-12, 6));
    WaitFor([] { return false; }, 150);
    QCursor::setPos(to);
}

// Starts the program over the test's folders and shows its window quietly.
std::unique_ptr<TProgram> Start(QApplication& app, TfrmMain*& window) {
    auto program = StartProgram(app, {}, true);
    window = testing::ShowQuietMainWindow(*program);
    if (window) window->setGeometry(40, 40, 900, 620);
    return program;
}

void Close(TfrmMain& window) {
    window.redTop->document()->setModified(false);
    window.redBottom->document()->setModified(false);
    testing::QuestionAnswerer yes(mrYes);
    window.close();
}

QString SettingsFile() {
    return QString::fromStdString(ConfigFolder()) + QStringLiteral("HKEY_CURRENT_USER.reg");
}

// The stored hint setting changed in the settings file, as a user edits it.
bool SwitchHintOnInTheFile() {
    QFile file(SettingsFile());
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray text = file.readAll();
    file.close();
    const QByteArray off = "\"OdmianaWHincie\"=dword:00000000";
    if (!text.contains(off)) return false;
    text.replace(off, "\"OdmianaWHincie\"=dword:00000001");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(text) == text.size();
}

bool Run(QApplication& app, const QString& picture) {
    QFile::remove(SettingsFile()); // a first start, whatever an earlier run left
    {
        TfrmMain* window = nullptr;
        auto program = Start(app, window);
        if (!window) return Fail("no translator window");
        if (Settings().OdmianaWHincie) return Fail("the hint is on before the file says so");
        Close(*window);
    }
    if (!SwitchHintOnInTheFile()) return Fail("the settings file has no hint value to change");

    TfrmMain* window = nullptr;
    auto program = Start(app, window);
    if (!window) return Fail("no translator window");
    if (!Settings().OdmianaWHincie) return Fail("the hint setting was not read from the file");
    if (!WaitFor([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }, 5000))
        return Fail("the window was never shown");
    window->redTop->setPlainText(QStringLiteral("Я читаю интересную книгу."));
    const int at = window->redTop->toPlainText().indexOf(QStringLiteral("книгу"));
    MovePointer(GlobalPointOf(window->redTop, at + 2));
    if (!WaitFor([&] { return QToolTip::isVisible() && !window->HintText().isEmpty(); }, 5000))
        return Fail("no hint over the source word");
    std::printf("hint over %s: %s\n", QString::fromStdU16String(window->HintWord().Text).toUtf8().constData(),
                window->HintText().toUtf8().constData());
    if (QString::fromStdU16String(window->HintWord().Text) != QStringLiteral("книгу"))
        return Fail("the hint is not for the word under the pointer");
    if (QToolTip::text() != window->HintText()) return Fail("the tool tip shows another text");
    WaitFor([] { return false; }, 300);
    if (!Shoot(*window, picture)) return Fail("the picture was not saved");

    // The correction: translated, switched on, the pointer over a target word.
    window->actTlumacz->trigger();
    if (!WaitFor([&] { return !window->Busy() && !window->redBottom->toPlainText().isEmpty(); }, 60000))
        return Fail("no translation");
    window->mniAutokorektaWOknie->setChecked(true);
    const int word = window->redBottom->toPlainText().indexOf(QStringLiteral("książkę"));
    if (word < 0) return Fail("the translation has no książkę");
    WaitFor([] { return false; }, 200);
    MovePointer(GlobalPointOf(window->redBottom, word + 2));
    if (!WaitFor([&] { return window->redTransSlownik->toPlainText().contains(QStringLiteral("książkę")); },
                 5000))
        return Fail("the pane did not show the meanings of the word under the pointer");
    std::printf("pane: %s\n", window->redTransSlownik->toPlainText().toUtf8().constData());
    WaitFor([] { return false; }, 300);
    QString second = picture;
    second.replace(QStringLiteral(".png"), QStringLiteral("-correction.png"));
    if (!Shoot(*window, second)) return Fail("the second picture was not saved");
    Close(*window);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString picture = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("hint.png");
    if (!FolderVariable("PRAMIK2_PROGRAM_DIR")) SetFolderVariable("PRAMIK2_PROGRAM_DIR", PRAMIK2_TEST_SHARE);
    const bool ok = Run(app, picture);
    std::printf("%s\n", ok ? "passed" : "failed");
    return ok ? 0 : 1;
}
