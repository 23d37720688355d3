// SPDX-License-Identifier: GPL-3.0-or-later
// Loading every dictionary of one direction (Russian to Polish, both
// directions' main dictionaries off): about 1.2 million coded lines in
// generated files of the sizes the shipped set has, read by LoadDictionaries
// with reload all, as a change of direction does.
//
// Run: build/bench/pramik2-bench --benchmark_filter=DictionaryFileSet
#include <benchmark/benchmark.h>

#include "bench/BenchFileSet.h"
#include "dictionary/untSlowniki.h"
#include "platform/Folders.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace pramik2;
namespace fs = std::filesystem;

struct FileSetFixture {
    fs::path root;
    std::string data;
    long long lines = 0;

    FileSetFixture() {
        bench::StartDictionaries();
        SetDirection(kModeTranslateRuPl);
        root = fs::temp_directory_path() / ("pramik2-bench-files-" + std::to_string(::getpid()));
        fs::create_directories(root / "program");
        fs::create_directories(root / "data");
        const std::string program = (root / "program").string() + "/";
        data = (root / "data").string() + "/";
        SetFolderVariable("PRAMIK2_PROGRAM_DIR", program);
        SetFolderVariable("PRAMIK2_DATA_DIR", data);

        lines = bench::WriteMadeUpFileSet(program, data, false);
        CreateDictionaries();
    }
    ~FileSetFixture() {
        FreeDictionaries();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// CPU time of every thread of the process, in milliseconds: on a busy machine
// the wall time says little, this says how much work a load is.
double ProcessCpuMs() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

void BM_DictionaryFileSetLoad(benchmark::State& state) {
    static FileSetFixture fixture;
    const double cpuBefore = ProcessCpuMs();
    for (auto _ : state) {
        const TWynikLadowania r = LoadDictionaries(false, fixture.data + "ruspol2.su", fixture.data, true);
        if (!r.Ok) state.SkipWithError(r.Message.c_str());
        benchmark::DoNotOptimize(Dictionaries().MainDictionary->Count());
    }
    state.counters["lines"] = static_cast<double>(fixture.lines);
    state.counters["cpu_all_threads_ms"] =
        (ProcessCpuMs() - cpuBefore) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_DictionaryFileSetLoad)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

} // namespace
