// SPDX-License-Identifier: GPL-3.0-or-later
// Dictionary speed: exact and relaxed look-ups in a coded list of 600,000
// lines, and loading such a file into its line list. Lines stay coded in
// memory, so every probe of a search decodes its line.
//
// Run: build/bench/pramik2-bench --benchmark_filter=Dictionary
// (the median of the repetitions is the figure to read).
#include <benchmark/benchmark.h>

#include "bench/BenchWords.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "foundation/DictSort.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untZnajdzOpcje.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace pramik2;

constexpr int kLines = 600000;

// A made-up Polish dictionary: distinct headwords of 4..12 letters (some with
// Polish letters) and a body of two sub-records of a few senses each.
struct Fixture {
    TLinieSlownika lines;
    std::unique_ptr<TTransSlownikGlowny> dictionary;
    std::vector<std::string> probes;
    std::string file;

    Fixture() {
        bench::StartDictionaries();
        dictionary = MakeMainFormatDictionary(kKindMain, 0, 6);

        std::mt19937 rng(bench::kSeed);
        std::vector<std::string> plain;
        plain.reserve(kLines);
        for (int i = 0; i < kLines; ++i) {
            std::string word = bench::RandomLetters(rng, bench::kPolishLetters, 4, 12);
            word += static_cast<char>('a' + i % 26);
            word += std::to_string(i);
            plain.push_back(word + " _##11 " + word + "ek, " + word + "owy; +ar zamek (domowy)##2 x" + word);
        }
        for (int i = 0; i < 1000; ++i)
            probes.push_back(LineHeadword(plain[static_cast<std::size_t>(i * 577)], *dictionary));
        SortDictionaryLines(plain, dictionary->CompareAlphabet, 0,
                            [this](std::string_view line) { return LineHeadword(line, *dictionary); });
        lines.Items.reserve(plain.size());
        for (const std::string& line : plain)
            lines.Items.push_back(EncodeDictionaryLine(line, kCodecMainDictionary));
        dictionary->BindLines(&lines);

        file = (std::filesystem::temp_directory_path() / "pramik2-bench-dictionary.sg").string();
        std::ofstream out(file, std::ios::binary);
        for (const TLinia& line : lines.Items) out << line.View() << "\r\n";
    }
    ~Fixture() { std::remove(file.c_str()); }
};

Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

void BM_DictionaryExactLookup(benchmark::State& state) {
    Fixture& f = Data();
    std::size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        int index = 0;
        found += f.dictionary->FindWord(f.probes[i++ % f.probes.size()], index);
        benchmark::DoNotOptimize(index);
    }
    if (found != static_cast<int>(state.iterations())) state.SkipWithError("a probe was not found");
}
BENCHMARK(BM_DictionaryExactLookup)->Repetitions(5)->ReportAggregatesOnly(true);

// Upper-case search texts: found only by the case-folding passes, with the
// accent relaxations switched on.
void BM_DictionaryRelaxedLookup(benchmark::State& state) {
    Fixture& f = Data();
    std::vector<std::string> upper;
    for (const std::string& p : f.probes) upper.push_back(UpperCase1250(p));
    std::size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        TZnajdzOpcje r;
        FillSearchOptions(upper[i++ % upper.size()],
                          {.IgnoreFirstCase = true, .AllCapitals = true, .Options = 0x0003}, r);
        found += f.dictionary->Find(r);
        benchmark::DoNotOptimize(r.Index);
    }
    if (found != static_cast<int>(state.iterations())) state.SkipWithError("a probe was not found");
}
BENCHMARK(BM_DictionaryRelaxedLookup)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DictionaryLoadFile(benchmark::State& state) {
    Fixture& f = Data();
    for (auto _ : state) {
        TLinieSlownika list;
        if (!list.LoadFromFile(f.file) || list.Count() != kLines) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(list.Items.size());
    }
}
BENCHMARK(BM_DictionaryLoadFile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
