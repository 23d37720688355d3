// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window as a user meets it: how long from the start of the
// process until its editor takes typing, until the dictionaries loading
// behind it are in, the longest time its event loop stood still meanwhile and
// while it translated a hundred pages, and the memory of the process.
//
// Run: QT_QPA_PLATFORM=offscreen build/bench/pramik2-bench-window [--both] [--pages N]
// --both loads the dictionaries of both directions, as the setting
// "ObaSlowniki" does. The folders of the data and settings are private and
// thrown away; the dictionaries are those the build made. Figures of a busy
// machine: the gap in the main thread's own processor time is the steadier
// one, the wall gap also counts every moment others had the processor.
#include <QApplication>
#include <QElapsedTimer>
#include <QTextEdit>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "bench/WindowTranslationRun.h"
#include "foundation/untStaleApp.h"
#include "platform/Folders.h"
#include "platform/Question.h"
#include "platform/Registry.h"
#include "settings/untUstawienia.h"

namespace {

using namespace pramik2;

double PeakMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// A field of /proc/self/status in MB ("VmRSS", "RssAnon", "RssFile").
double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    const std::string key = field + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + key.size()) / 1024.0;
    return 0;
}

double ResidentMb() {
    return StatusMb("VmRSS");
}

// The resident memory split: the process's own (heap, stacks) and the pages
// of mapped files (the program, its libraries, the dictionary files).
std::string ResidentSplit() {
    char text[96];
    std::snprintf(text, sizeof text, "%.1f MB own, %.1f MB of mapped files", StatusMb("RssAnon"),
                  StatusMb("RssFile"));
    return text;
}

// Milliseconds since the process was started by the system (its exec), so
// that loading the program and its libraries counts too.
double SinceProcessStartMs() {
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = all.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(all.substr(close + 2));
    std::string field;
    unsigned long long startTicks = 0;
    // Fields after the name start at the state (3); the start time is 22.
    for (int n = 3; n <= 22 && fields >> field; ++n)
        if (n == 22) startTicks = std::stoull(field);
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double nowMs = static_cast<double>(boot.tv_sec) * 1000.0 + static_cast<double>(boot.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(startTicks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Processes events until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const double toMain = SinceProcessStartMs();
    bool both = false;
    int pages = 100;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--both") == 0) {
            both = true;
        } else if (std::strcmp(argv[i], "--pages") == 0 && i + 1 < argc) {
            pages = std::max(0, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--both] [--pages N]\n", argv[0]);
            return 2;
        }
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pramik2-bench-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    SetFolderVariable("PRAMIK2_PROGRAM_DIR", PRAMIK2_SHARE_DIR);
    SetFolderVariable("PRAMIK2_DATA_DIR", (folder / "data").string());
    SetFolderVariable("PRAMIK2_CONFIG_DIR", (folder / "config").string());
    // A first start asks nothing that would hold the clock: the text's
    // language is not checked and the keyboard question is answered.
    {
        InitStaleApp();
        Registry reg;
        reg.SetRootKey(HKEY_CURRENT_USER);
        if (reg.OpenKey("SOFTWARE\\Zelvia\\Morvek\\RusPol", true)) {
            reg.WriteBool("ObaSlowniki", both);
            reg.WriteBool("SprawdzajKierunekTekstu", false);
            reg.CloseKey();
        }
    }

    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    const double application = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::unique_ptr<TProgram> program = StartProgram(app, {}, false);
    const double started = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    auto* window = qobject_cast<TfrmMain*>(program->MainWindow.get());
    if (!window) {
        std::fprintf(stderr, "no translator window\n");
        return 1;
    }
    Settings().FirstRunKeyboardQuestion = false;
    Settings().SetTrybPracy(0);
    ShowMainWindow(*program, false);
    // Usable: the window is on the screen, painted, and its loop takes input.
    bool turned = false;
    QTimer::singleShot(0, [&] { turned = true; });
    WaitFor([&] { return window->isVisible() && turned; }, 60000);
    const double usable = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    // The dictionaries load behind the window: the loop keeps turning, and
    // its longest stand-still until they are in is what a user typing then
    // would feel.
    double longestGap = 0, last = usable;
    WaitFor(
        [&] {
            const double now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            longestGap = std::max(longestGap, now - last);
            last = now;
            return !window->DictionariesLoading();
        },
        60000);
    const double loaded = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::printf("start: %.0f ms to main, QApplication %.0f ms, program made %.0f ms, "
                "editor usable %.0f ms (%.0f ms from the process start), dictionaries in %.0f ms "
                "(longest event-loop gap meanwhile %.0f ms); %.1f MB resident (%s)%s\n",
                toMain, application, started, usable, usable + toMain, loaded, longestGap, ResidentMb(),
                ResidentSplit().c_str(), both ? ", both directions" : "");

    if (pages > 0) {
        const TWindowRun run = TranslatePages(*window, pages, 1800000);
        std::printf(
            "%d pages (%d paragraphs in, %d out)%s in %lld ms; window's thread %.0f ms CPU; %d ticks; "
            "longest event-loop gap %lld ms wall, %.0f ms of the window's own CPU (ending at %lld ms); "
            "%.1f MB resident, peak %.1f MB\n",
            pages, window->redTop->document()->blockCount(), window->redBottom->document()->blockCount(),
            run.Finished ? "" : " NOT FINISHED", static_cast<long long>(run.ElapsedMs), run.CpuMs, run.Ticks,
            static_cast<long long>(run.LongestGapMs), run.LongestGapCpuMs,
            static_cast<long long>(run.LongestCpuGapEndMs), ResidentMb(), PeakMb());
    }
    // Closing asks whether to save the texts: no.
    window->redTop->document()->setModified(false);
    window->redBottom->document()->setModified(false);
    program.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
