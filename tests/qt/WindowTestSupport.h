// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the translator window's tests: private folders, the program
// started as the user starts it, scripted answers to its questions, points
// of an editor's text and waiting for a condition.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "platform/Folders.h"
#include "settings/untUstawienia.h"

namespace pramik2::testing {

// Points the program, data and configuration folders at places of the test;
// the dictionaries are those the build made. The folders are given to the
// folder functions, never put into the environment, which Qt's threads read.
inline void UseTestFolders(const std::string& name) {
    const char* tmp = std::getenv("PRAMIK2_TEST_TMP");
    const std::string base = std::string(tmp ? tmp : "/tmp") + "/" + name;
    if (!FolderVariable("PRAMIK2_PROGRAM_DIR")) SetFolderVariable("PRAMIK2_PROGRAM_DIR", PRAMIK2_TEST_SHARE);
    if (!std::getenv("PRAMIK2_KEEP_CONFIG")) {
        SetFolderVariable("PRAMIK2_DATA_DIR", base + "/data");
        SetFolderVariable("PRAMIK2_CONFIG_DIR", base + "/config");
    }
}

// The middle of an editor's character at the position, in viewport points.
inline QPoint CharacterPoint(QTextEdit* edit, int position) {
    QTextCursor c(edit->document());
    c.setPosition(position);
    const QRect left = edit->cursorRect(c);
    c.setPosition(position + 1);
    const QRect right = edit->cursorRect(c);
    return QPoint((left.x() + right.x()) / 2, left.center().y());
}

// Runs the event loop until the condition holds (true) or the time is up
// (false); for the programs under a real X server, which have no QTest.
inline bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// The dictionaries load behind the window; a test that translates or looks a
// word up next waits for them (the window would, but Busy() says nothing of a
// translation that waits).
inline bool WaitForDictionaries(const TfrmMain& window, int ms = 60000) {
    return WaitFor([&] { return !window.DictionariesLoading(); }, ms);
}

// The translator window of a started program, shown for scripted input: the
// questions of a first start (the text's direction, the keyboard layout) are
// switched off and the mode is the plain one. Null when the program has no
// translator window; the caller waits until it is exposed. The dictionaries
// may still be loading.
inline TfrmMain* ShowQuietMainWindowLoading(TProgram& program) {
    auto* window = qobject_cast<TfrmMain*>(program.MainWindow.get());
    if (!window) return nullptr;
    Settings().SprawdzajKierunekTekstu = false;
    Settings().FirstRunKeyboardQuestion = false;
    Settings().SetTrybPracy(0);
    window->show();
    return window;
}

// The same, once the dictionaries are in (null when they did not come).
inline TfrmMain* ShowQuietMainWindow(TProgram& program) {
    TfrmMain* window = ShowQuietMainWindowLoading(program);
    return window && WaitForDictionaries(*window) ? window : nullptr;
}

// Answers every modal question that comes with the result and records its
// texts, until destroyed.
class QuestionAnswerer {
  public:
    explicit QuestionAnswerer(int result) : result_(result) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            QString text;
            for (QLabel* l : d->findChildren<QLabel*>()) text += l->text();
            Texts.push_back(text);
            d->done(result_);
        });
        timer_.start();
    }
    std::vector<QString> Texts;

  private:
    int result_;
    QTimer timer_;
};

} // namespace pramik2::testing
