// SPDX-License-Identifier: GPL-3.0-or-later
// Two running translators and an edit of the user dictionary made in one of
// them before its dictionary window was ever opened, after which that
// program is killed at once: the word must be in the file and in the other
// program, which heard of it.
//
//   UserDictCrashProbe              the surviving program; starts the other
//   UserDictCrashProbe --edit DIRS  the program that edits and is killed
//
// Both run offscreen over the folders of one test and one private folder of
// instance channels.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QTextEdit>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "dictionary/untSlowniki.h"
#include "platform/Folders.h"
#include "platform/InstanceMessages.h"
#include "settings/untUstawienia.h"
#include "tests/qt/WindowTestSupport.h"

using namespace pramik2;
using namespace pramik2::testing;

namespace {

int Fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    return 1;
}

bool OpenChannel(const std::string& runtime) {
    std::string error;
    auto channel = OpenSocketInstanceMessages(runtime, error);
    if (!channel) {
        std::fprintf(stderr, "no instance channel: %s\n", error.c_str());
        return false;
    }
    InstallInstanceMessages(std::move(channel));
    return true;
}

// Both programs: the folders of the test, one channel folder, the program
// started as the user starts it; its translator window, or null.
TfrmMain* StartTranslator(std::unique_ptr<TProgram>& program, const std::string& data,
                          const std::string& config, const std::string& runtime) {
    SetFolderVariable("PRAMIK2_PROGRAM_DIR", PRAMIK2_TEST_SHARE);
    SetFolderVariable("PRAMIK2_DATA_DIR", data);
    SetFolderVariable("PRAMIK2_CONFIG_DIR", config);
    if (!OpenChannel(runtime)) return nullptr;
    program = StartProgram(*qApp, {}, false);
    return ShowQuietMainWindow(*program);
}

bool Translate(TfrmMain& window, const QString& text) {
    window.redTop->setPlainText(text);
    window.actTlumacz->trigger();
    return WaitFor([&] { return !window.Busy(); }, 120000);
}

// The program that edits: "Tłumacz zawsze jako" with another meaning of
// книгу, then killed before it returns to its event loop.
int EditAndDie(const std::string& data, const std::string& config, const std::string& runtime) {
    std::unique_ptr<TProgram> program;
    TfrmMain* window = StartTranslator(program, data, config, runtime);
    if (!window || !WaitFor([&] { return window->isVisible(); }, 10000)) return Fail("window");
    if (!Translate(*window, QStringLiteral("Я читаю книгу."))) return Fail("translation");
    const int at = window->redBottom->toPlainText().indexOf(QStringLiteral("książkę"));
    if (at < 0) return Fail("książkę not in the translation");
    TStanSlowa& word = window->TargetWord();
    const QPoint p = CharacterPoint(window->redBottom, at + 2);
    word.X = p.x();
    word.Y = p.y();
    window->ShowMeanings(word, false, false);
    auto* always = window->pmnZnaczenia->findChild<QMenu*>(QStringLiteral("pmiTlumaczZawsze"));
    if (!always) return Fail("no \"Tłumacz zawsze jako\"");
    QAction* other = nullptr;
    for (QAction* a : always->actions())
        if (!a->font().bold() && a->text() != QStringLiteral("książkę")) other = a;
    if (!other) return Fail("one meaning only");
    if (window->Dictionary()) return Fail("the dictionary window was made before the edit");
    other->trigger();
    std::printf("chosen %s\n", other->text().toUtf8().constData());
    std::fflush(stdout);
    std::raise(SIGKILL);
    return Fail("still alive");
}

int Survive() {
    const char* tmp = std::getenv("PRAMIK2_TEST_TMP");
    const QString base = QString::fromLocal8Bit(tmp ? tmp : "/tmp") + QStringLiteral("/userdict-crash");
    QDir(base).removeRecursively();
    const std::string data = (base + QStringLiteral("/data")).toStdString();
    const std::string config = (base + QStringLiteral("/config")).toStdString();
    const std::string runtime = (base + QStringLiteral("/run")).toStdString();
    QDir().mkpath(base);
    std::unique_ptr<TProgram> program;
    TfrmMain* window = StartTranslator(program, data, config, runtime);
    if (!window) return Fail("window");
    if (Dictionaries().UserDictionary->Count() != 0) return Fail("the user dictionary is not empty at start");
    const std::string file = Settings().UserDictionaryPath();

    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--edit"), QString::fromStdString(data), QString::fromStdString(config),
                 QString::fromStdString(runtime)});
    if (!WaitFor([&] { return other.state() == QProcess::NotRunning; }, 180000))
        return Fail("the editor hangs");
    const QString out = QString::fromUtf8(other.readAllStandardOutput());
    if (other.exitStatus() != QProcess::CrashExit) return Fail("the editing program was not killed");
    const qsizetype mark = out.indexOf(QStringLiteral("chosen "));
    if (mark < 0) return Fail("the editing program made no edit");
    const QString chosen = out.mid(mark + 7).trimmed();

    if (!QFileInfo(QString::fromStdString(file)).size()) return Fail("the edit is not in the file");
    if (!WaitFor([&] { return window->ReloadCount() > 0; }, 10000)) return Fail("the edit was not announced");
    if (Dictionaries().UserDictionary->Count() == 0) return Fail("the reload read nothing");
    if (!Translate(*window, QStringLiteral("Я читаю книгу."))) return Fail("translation");
    if (!window->redBottom->toPlainText().contains(chosen)) return Fail("the other program does not use it");
    std::printf("PASS: %s kept in %s and used by the other program\n", chosen.toUtf8().constData(),
                file.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 5 && !std::strcmp(argv[1], "--edit")) return EditAndDie(argv[2], argv[3], argv[4]);
    const int result = Survive();
    ResetInstanceMessages();
    return result;
}
