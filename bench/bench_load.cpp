// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory of a whole process: the dictionaries of one direction
// loaded as the program loads them, then those of both directions, then
// look-ups through the engine-side objects of both directions; the wall time,
// the CPU time of every thread, and the peak resident memory of the process.
//
// Run: build/bench/pramik2-bench-load [--made-up] [--runs N]
// Without --made-up it reads the dictionaries built into the build tree; with
// it, a made-up file set of the shipped sizes, written by a child process so
// that writing it counts in no figure here. Loads are timed in processes of
// their own; the median of the runs is shown. Figures of a busy machine: the
// CPU time is the steadier one.
#include "bench/BenchFileSet.h"
#include "dictionary/untSlowniki.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "grammar/untZnajdzOpcje.h"
#include "platform/Folders.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace pramik2;
namespace fs = std::filesystem;

// The CPU time of every thread, from the scheduler's own count (the tick-based
// figures of getrusage are too coarse for a load of some tens of ms).
double CpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double WallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double PeakRssMb() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

double RssMb() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct TLoadTimes {
    double wall = 0, cpu = 0;
};

TLoadTimes LoadOnce(int mode, bool bothDirections, const std::string& data, long long& lines) {
    const double w = WallMs(), c = CpuMs();
    const TWynikLadowania r =
        LoadDictionaries(bothDirections, data + (mode == 1 ? "ruspol2.su" : "polrus2.su"), data, true);
    const TLoadTimes t{WallMs() - w, CpuMs() - c};
    if (!r.Ok) std::fprintf(stderr, "%s\n", r.Message.c_str());
    TSlowniki& s = Dictionaries();
    lines = s.ForeignMainLines.Count() + s.NativeMainLines.Count() + s.ForeignIndexLines.Count() +
            s.NativeIndexLines.Count();
    return t;
}

// The start-up load of a mode, each run in a process of its own that loads
// nothing before (as the program starts), then a second load in the same
// process (as a change of direction reloads); prints the medians.
void TimeLoad(const char* what, int mode, bool bothDirections, const std::string& data, int runs) {
    std::vector<double> wall, cpu, reloadWall, reloadCpu;
    long long lines = 0;
    for (int run = 0; run < runs; ++run) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            SetDirection(TTrybProgramu{mode});
            CreateDictionaries();
            long long n = 0;
            const TLoadTimes first = LoadOnce(mode, bothDirections, data, n);
            const TLoadTimes again = LoadOnce(mode, bothDirections, data, n);
            const double out[] = {first.wall, first.cpu, again.wall, again.cpu, static_cast<double>(n)};
            const bool written = ::write(pipeEnds[1], out, sizeof out) == static_cast<ssize_t>(sizeof out);
            ::_exit(written ? 0 : 1);
        }
        ::close(pipeEnds[1]);
        double in[5] = {};
        const bool got = ::read(pipeEnds[0], in, sizeof in) == static_cast<ssize_t>(sizeof in);
        ::close(pipeEnds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!got) continue;
        wall.push_back(in[0]);
        cpu.push_back(in[1]);
        reloadWall.push_back(in[2]);
        reloadCpu.push_back(in[3]);
        lines = static_cast<long long>(in[4]);
    }
    std::printf("%-40s start-up %6.1f ms wall %6.1f ms CPU; reload %6.1f ms wall %6.1f ms CPU; %lld lines\n",
                what, Median(wall), Median(cpu), Median(reloadWall), Median(reloadCpu), lines);
}

// Exact look-ups of keys of a dictionary, in random order; the time of one.
double TimeLookups(TTransSlownik& d, int count) {
    std::vector<std::string> words;
    const int n = d.Count();
    if (n == 0) return 0;
    for (int k = 0; k < count; ++k) words.push_back(d.GetKey(static_cast<int>(1LL * k * n / count)));
    std::shuffle(words.begin(), words.end(), std::mt19937(bench::kSeed));
    int found = 0;
    const double c = CpuMs();
    for (const std::string& w : words) {
        int index = 0;
        found += d.FindWord(w, index);
    }
    const double us = (CpuMs() - c) * 1000.0 / count;
    if (found != count) std::fprintf(stderr, "only %d of %d keys found again\n", found, count);
    return us;
}

// The references of forms of an index, in random order; the time of one.
double TimeReferences(TTransSlownikOdwolan& index, int count) {
    std::vector<std::string> forms;
    const int n = index.Count();
    if (n == 0) return 0;
    for (int k = 0; k < count; ++k) forms.push_back(index.GetKey(static_cast<int>(1LL * k * n / count)));
    std::shuffle(forms.begin(), forms.end(), std::mt19937(bench::kSeed));
    const double c = CpuMs();
    for (const std::string& f : forms) {
        int at = 0;
        index.FindFormReferences(f, at);
    }
    return (CpuMs() - c) * 1000.0 / count;
}

} // namespace

int main(int argc, char** argv) {
    bool madeUp = false;
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--made-up")
            madeUp = true;
        else if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--made-up] [--runs N]\n", argv[0]);
            return 2;
        }
    }
    bench::StartDictionaries();
    const fs::path root = fs::temp_directory_path() / ("pramik2-bench-load-" + std::to_string(::getpid()));
    for (const char* sub : {"program", "data", "config"}) fs::create_directories(root / sub);
    std::string program = PRAMIK2_SHARE_DIR "/";
    const std::string data = (root / "data").string() + "/";
    if (madeUp) {
        program = (root / "program").string() + "/";
        const pid_t child = ::fork();
        if (child == 0) {
            bench::WriteMadeUpFileSet(program, data, true);
            std::fflush(nullptr);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "the made-up files were not written\n");
            return 1;
        }
    } else if (!fs::exists(program + "ruspol2.sg")) {
        std::fprintf(stderr, "the dictionary files were not built in %s\n", program.c_str());
        return 1;
    }
    SetFolderVariable("PRAMIK2_PROGRAM_DIR", program);
    SetFolderVariable("PRAMIK2_DATA_DIR", data);
    SetFolderVariable("PRAMIK2_CONFIG_DIR", (root / "config").string());
    std::printf("%s dictionaries in %s, %d runs\n", madeUp ? "made-up" : "built", program.c_str(), runs);

    TimeLoad("load, Russian to Polish", 1, false, data, runs);
    TimeLoad("load, Polish to Russian", 2, false, data, runs);
    TimeLoad("load, both directions (from Russian)", 1, true, data, runs);

    // This process loads both directions once and looks up as a translation
    // does, in both directions.
    SetDirection(kModeTranslateRuPl);
    CreateDictionaries();
    long long lines = 0;
    LoadOnce(1, true, data, lines);
    std::printf("memory after loading both directions        %9.1f MB resident\n", RssMb());
    TSlowniki& s = Dictionaries();
    TTransSlownikOdwolan otherIndex(kKindFormIndex, kCodecFormIndex, 0, 6, '\\');
    otherIndex.BindLines(&s.NativeIndexLines);
    const int count = 20000;
    std::printf("exact look-up, Russian main dictionary      %9.2f us\n",
                TimeLookups(*s.EngineMainDictionary, count));
    std::printf("exact look-up, Polish main dictionary       %9.2f us\n",
                TimeLookups(*s.ReverseMainDictionary, count));
    std::printf("word-form references, Russian index         %9.2f us\n",
                TimeReferences(*s.EngineFormIndex, count));
    std::printf("word-form references, Polish index          %9.2f us\n", TimeReferences(otherIndex, count));
    std::printf("memory with both directions loaded          %9.1f MB resident, %.1f MB at the peak\n",
                RssMb(), PeakRssMb());

    otherIndex.BindLines(nullptr);
    FreeDictionaries();
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
