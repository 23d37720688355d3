// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window in a real window system: starts the program as the
// user does, translates a short Russian text, opens the side-by-side view of
// its sentences, saves a picture of the screen and closes the window, which
// stores its settings. Run under a display:
//   xvfb-run -a -s '-screen 0 1280x800x24' build/tests/app/pramik2-window-test [window.png]
// Exits 0 when the translation arrived, the view paired both sentences and
// the picture was saved.
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "app/window/MainWindow.h"
#include "app/window/SentenceView.h"
#include "app/window/Startup.h"
#include "platform/Folders.h"
#include "platform/Question.h"
#include "settings/untUstawienia.h"
#include "tests/qt/WindowTestSupport.h"

using namespace pramik2;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("window.png");
    if (!FolderVariable("PRAMIK2_PROGRAM_DIR")) SetFolderVariable("PRAMIK2_PROGRAM_DIR", PRAMIK2_TEST_SHARE);
    auto program = StartProgram(app, {}, true);
    auto* window = qobject_cast<TfrmMain*>(program->MainWindow.get());
    if (!window) return 1;
    Settings().SprawdzajKierunekTekstu = false;
    Settings().FirstRunKeyboardQuestion = false; // nobody to answer it here
    window->show();
    window->redTop->setPlainText(QStringLiteral("Я читаю интересную книгу.\nЗавтра мы поедем в Варшаву."));
    bool saved = false, closed = false;
    int rows = 0;
    QString target;
    QTimer::singleShot(300, [&] { window->actTlumacz->trigger(); });
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (window->Busy() || window->redBottom->toPlainText().isEmpty()) return;
        poll.stop();
        // The side-by-side view comes into the picture beside the window.
        window->actZdania->trigger();
        QTimer::singleShot(300, [&] {
            target = window->redBottom->toPlainText();
            rows = window->Zdania() ? window->Zdania()->RowCount() : 0;
            QScreen* screen = QGuiApplication::primaryScreen();
            const QPixmap shot = screen ? screen->grabWindow(0) : window->grab();
            saved = shot.save(out, "PNG");
            // The texts are not to be kept: closing asks only whether to
            // quit, and the answer is yes.
            window->redTop->document()->setModified(false);
            window->redBottom->document()->setModified(false);
            {
                testing::QuestionAnswerer yes(mrYes);
                closed = window->close();
                for (const QString& text : yes.Texts)
                    std::fprintf(stderr, "asked: %s\n", text.toUtf8().constData());
            }
            // exit(), not quit(): quit() asks the windows once more and stays
            // when one refuses; the test ends here either way.
            QCoreApplication::exit(closed ? 0 : 1);
        });
    });
    poll.start();
    // A translation that never arrives fails the test instead of hanging it.
    QTimer::singleShot(120000, [] {
        std::fprintf(stderr, "no translation within two minutes\n");
        QCoreApplication::exit(1);
    });
    app.exec();
    std::printf("%s %s, window %s, %d sentence pairs side by side\n%s\n", saved ? "saved" : "NOT saved",
                out.toLocal8Bit().constData(), closed ? "closed" : "NOT closed", rows,
                target.toUtf8().constData());
    return saved && closed && !target.isEmpty() && rows == 2 ? 0 : 1;
}
