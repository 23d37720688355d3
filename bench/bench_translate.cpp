// SPDX-License-Identifier: GPL-3.0-or-later
// Words translated per CPU second, each direction, on the project's own
// everyday text (bench/text), with the shipped dictionaries of both
// directions loaded, through the desktop worker and an in-memory view. The
// worker runs on its own thread, so the time is the process's CPU time.
// Also the peak memory of the process once both directions are loaded.
//
// Run: build/bench/pramik2-bench --benchmark_filter=Translate
#include <benchmark/benchmark.h>

#include "engine/untSilnik.h"
#include "engine/untTransThreadTekst.h"
#include "engine/untTransThreadTlumacz.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/Folders.h"

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace pramik2;

std::u16string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return WideOfUtf8(bytes.str());
}

int CountWords(const std::u16string& text) {
    int words = 0;
    bool inWord = false;
    for (char16_t c : text) {
        const bool blank = c == u' ' || c == u'\n' || c == u'\r' || c == u'\t';
        if (!blank && !inWord) ++words;
        inWord = !blank;
    }
    return words;
}

// The engine with both directions' dictionaries, opened once for the process.
struct Loaded {
    bool ok = false;
    std::unique_ptr<TSilnik> engine;
    Loaded() {
        const std::string share = PRAMIK2_SHARE_DIR;
        if (!std::filesystem::exists(share + "/ruspol2.sg")) return;
        SetFolderVariable("PRAMIK2_PROGRAM_DIR", share);
        const std::string data =
            (std::filesystem::temp_directory_path() / "pramik2-bench-translate").string();
        std::filesystem::create_directories(data);
        SetFolderVariable("PRAMIK2_DATA_DIR", data);
        TOtwarcieSilnika opened = TSilnik::Open(
            {.Mode = 1, .LoadDictionaries = true, .BothDirections = true, .UserDictionary = ""});
        ok = opened.Load.Ok;
        engine = std::move(opened.Engine);
    }
};

Loaded& Dictionaries2() {
    static Loaded loaded;
    return loaded;
}

void Translate(benchmark::State& state, int source, int target, const char* file) {
    if (!Dictionaries2().ok) {
        state.SkipWithError("the shipped dictionaries are not built");
        return;
    }
    const std::u16string text = ReadText(std::string(PRAMIK2_BENCH_TEXT_DIR) + "/" + file);
    const int words = CountWords(text);
    std::size_t written = 0;
    for (auto _ : state) {
        TTekstTranslatorView view(text, source);
        InlineMainThreadCalls calls;
        TTranslatorThread worker(calls, view, Dictionaries2().engine->Context(source, target));
        worker.Start();
        worker.WaitFor();
        written = view.Target().size();
        benchmark::DoNotOptimize(written);
    }
    state.counters["words"] = words;
    state.counters["words/CPU-s"] = benchmark::Counter(
        static_cast<double>(words) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak-MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_TranslateRussianToPolish(benchmark::State& state) {
    Translate(state, kLangRussian, kLangPolish, "ru.txt");
}
void BM_TranslatePolishToRussian(benchmark::State& state) {
    Translate(state, kLangPolish, kLangRussian, "pl.txt");
}
BENCHMARK(BM_TranslateRussianToPolish)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslatePolishToRussian)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
