// SPDX-License-Identifier: GPL-3.0-or-later
// What a new user of the translator window sees of its later parts, in a
// real window system, one picture of the screen each: the idle window with
// its empty progress bar, the notice of what an opened office document
// leaves out, the input methods of the Opcje menu, the script conversion of
// the source editor's context menu, F11's dictionary window with the
// keyboard in its search field, the Russian grammar options in Cyrillic,
// what "Eksportuj do Worda" says without a word processor, and the
// dictionary options where the desktop has no tray. Run under a display:
//   xvfb-run -a -s '-screen 0 1280x800x24' build/tests/app/pramik2-parts-test [parts.png]
// The pictures are named after the given one: parts-main.png ... Exits 0
// when every picture was saved and what each shows was there.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "app/untDokumenty.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "app/window/ToolHooksInstall.h"
#include "app/window/untOpcjeSlZew.h"
#include "dictwindow/qt/TfrmSlownikZew.h"
#include "platform/Folders.h"
#include "platform/Question.h"
#include "platform/qt/QtDesktop.h"
#include "settings/untUstawienia.h"
#include "tests/qt/WindowTestSupport.h"

using namespace pramik2;
namespace fs = std::filesystem;

namespace {

QString base;
std::vector<std::string> failures;

void Check(bool ok, const char* what) {
    if (!ok) failures.push_back(what);
    std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "FAILED", what);
}

// Lets the window system draw, then saves the screen as base-name.png.
void Shoot(const char* name) {
    testing::WaitFor([] { return false; }, 400);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString file = base + QLatin1Char('-') + QLatin1String(name) + QStringLiteral(".png");
    Check(screen && screen->grabWindow(0).save(file, "PNG"), name);
}

// A menu opened at a point with one of its submenus open beside it.
void ShootSubmenu(const char* name, QMenu* menu, QPoint at, QMenu* submenu) {
    menu->popup(at);
    testing::WaitFor([&] { return menu->isVisible(); }, 2000);
    menu->setActiveAction(submenu->menuAction());
    submenu->popup(menu->actionGeometry(submenu->menuAction()).topRight() + menu->geometry().topLeft());
    Shoot(name);
    Check(submenu->isVisible(), name);
    submenu->hide();
    menu->hide();
}

// Runs an action that opens a modal dialog: the picture is taken while it
// is up, then the dialog is answered; the texts of its labels come back.
QString ShootModal(const char* name, const std::function<void()>& action, int answer = mrYes) {
    QString text;
    QTimer::singleShot(600, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        Shoot(name);
        if (!d) return;
        for (QLabel* l : d->findChildren<QLabel*>()) text += l->text() + QLatin1Char('\n');
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) text += b->text() + QLatin1Char('\n');
        for (QGroupBox* g : d->findChildren<QGroupBox*>()) text += g->title() + QLatin1Char('\n');
        d->done(answer);
    });
    action();
    return text;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("parts.png");
    base = out.endsWith(QStringLiteral(".png")) ? out.chopped(4) : out;
    const fs::path work = fs::path(QFileInfo(out).absolutePath().toStdString()) / "parts-files";
    fs::remove_all(work);
    fs::create_directories(work);
    if (!FolderVariable("PRAMIK2_PROGRAM_DIR")) SetFolderVariable("PRAMIK2_PROGRAM_DIR", PRAMIK2_TEST_SHARE);
    InstallToolHooks();
    auto program = StartProgram(app, {}, false);
    TfrmMain* window = testing::ShowQuietMainWindow(*program);
    if (!window) return 1;
    window->resize(1000, 700);
    testing::WaitFor([&] { return window->isVisible(); }, 5000);

    window->redTop->setPlainText(QStringLiteral("Я читаю интересную книгу. Завтра мы поедем в Варшаву."));
    window->redTop->setFocus();
    Check(window->State().ShownProgressPixels(200) == 0, "the progress bar is empty while idle");
    Shoot("main");

    // An office document with a header, a footer and a picture, as the
    // office hands it over (a stand-in office copies the RTF it holds).
    const std::string office = (work / "soffice").string();
    std::ofstream(office)
        << "#!/bin/sh\nwhile [ $# -gt 1 ]; do\n  case $1 in --outdir) out=$2; shift;; esac\n"
           "  shift\ndone\nname=$(basename \"$1\"); cat \"$1\" > \"$out/${name%.*}.rtf\"\n";
    fs::permissions(office, fs::perms::owner_all);
    ::setenv("PRAMIK2_SOFFICE", office.c_str(), 1);
    const std::string docx = (work / "raport.docx").string();
    std::ofstream(docx)
        << "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0"
           "{\\header\\pard \\'d1\\'f2\\'f0\\'e0\\'ed\\'e8\\'f6\\'e0 1\\par}{\\footer\\pard X\\par}"
           "{\\*\\shppict{\\pict\\pngblip 89504e47}}\\'df \\'f7\\'e8\\'f2\\'e0\\'fe.\\par}";
    window->Documents().Converters.Import = {{"Word 97-2007 (LibreOffice)", "doc docx"}};
    const QString notice = ShootModal("open-notice", [&] {
        window->Documents().OpenFile(window->Documents().EditorOf(0), 0, docx, false);
    });
    Check(notice.contains(QStringLiteral("obrazy, nagłówki i stopki")), "the notice names what is left out");
    Check(window->redTop->toPlainText() == QStringLiteral("Я читаю."), "the document's text is opened");
    ::unsetenv("PRAMIK2_SOFFICE");

    // How Russian is typed: the Opcje menu and its submenu.
    ShootSubmenu("input-methods", window->Menu(TMenu::Opcje), window->mapToGlobal(QPoint(200, 30)),
                 window->mniFormatTekstu);
    Check(window->Menu(TMenu::Opcje)->actions().contains(window->mniFormatTekstu->menuAction()),
          "the input methods are in the Opcje menu");

    // The selection converted between scripts from the context menu.
    window->redTop->setPlainText(QStringLiteral("Вот кошка."));
    QTextCursor c(window->redTop->document());
    c.setPosition(4);
    c.setPosition(9, QTextCursor::KeepAnchor);
    window->redTop->setTextCursor(c);
    window->redTop->setFocus();
    ShootSubmenu("convert-context-menu", window->ContextMenu(), window->redTop->mapToGlobal(QPoint(120, 40)),
                 window->mniKonwertujTekst);
    Check(window->mniKonwertujTekst->isEnabled(), "the conversion is offered for the selection");

    // F11: the dictionary window takes the keyboard.
    window->actSlownik->trigger();
    testing::WaitFor([&] { return window->Dictionary() && window->Dictionary()->isVisible(); }, 5000);
    testing::WaitFor([&] { return false; }, 300);
    Shoot("f11-dictionary");
    Check(window->Dictionary() &&
              QApplication::focusWidget() == static_cast<QWidget*>(window->Dictionary()->SearchField()),
          "F11's dictionary window has the keyboard");
    if (window->Dictionary()) window->Dictionary()->hide();
    window->activateWindow();

    // The Russian grammar options: the words in Cyrillic.
    const QString grammar = ShootModal(
        "options-russian-grammar", [&] { window->Command("mniOpcjeGramatyka")->trigger(); }, mrCancel);
    Check(grammar.contains(QStringLiteral("советский")) && !grammar.contains(QStringLiteral("sovetskij")),
          "the Russian grammar options write their Russian words in Cyrillic");

    // "Eksportuj do Worda" with no word processor says what to do.
    DesktopDefaultHandlerQuery() = [](const QString&) { return std::optional<QString>(QString()); };
    window->redTop->setPlainText(QStringLiteral("Я читаю книгу."));
    window->redBottom->setPlainText(QStringLiteral("Czytam książkę."));
    window->redTop->setFocus();
    const QString noWord =
        ShootModal("no-word-processor", [&] { window->Command("actWordEksport")->trigger(); });
    Check(noWord.contains(QStringLiteral("Zapisz jako")), "the export says what to do instead");
    DesktopDefaultHandlerQuery() = nullptr;

    // The dictionary options on a desktop without a tray.
    {
        TfrmOpcjeSlZew options(window);
        options.Prepare();
        QTimer::singleShot(600, [&] {
            Shoot("dictionary-options");
            Check(!QSystemTrayIcon::isSystemTrayAvailable() ==
                      (options.findChild<QLabel*>("lblBrakTraya") != nullptr),
                  "the dictionary options say whether there is a tray");
            options.reject();
        });
        options.exec();
    }

    window->redTop->document()->setModified(false);
    window->redBottom->document()->setModified(false);
    bool closed = false;
    {
        testing::QuestionAnswerer yes(mrYes);
        closed = window->close();
    }
    std::printf("%zu failures; grammar options said:\n%s\n", failures.size(), grammar.toUtf8().constData());
    return failures.empty() && closed ? 0 : 1;
}
