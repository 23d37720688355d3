// SPDX-License-Identifier: GPL-3.0-or-later
// Word-form index speed: the references of one form in a coded index of
// 550,000 lines, sorted as an index file is. Every probe of the search and
// every collected line is decoded on the way.
//
// Run: build/bench/pramik2-bench --benchmark_filter=FormIndex
// (the median of the repetitions is the figure to read).
#include <benchmark/benchmark.h>

#include "bench/BenchWords.h"
#include "dictionary/untSlownikTekst.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "foundation/DictSort.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untZnajdzOpcje.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace pramik2;

constexpr int kLines = 550000;

// A made-up Polish index: distinct forms of 4..12 letters (some with Polish
// letters), one to four references each, with codes and priority markers.
struct IndexFixture {
    TLinieSlownika lines;
    std::unique_ptr<TTransSlownikOdwolan> index;
    std::vector<std::string> probes;
    std::vector<std::string> unknown;

    IndexFixture() {
        bench::StartDictionaries();
        index =
            std::make_unique<TTransSlownikOdwolan>(kKindFormIndex, kCodecFormIndex, 0, 6, kIndexSeparator);

        std::mt19937 rng(bench::kSeed);
        const std::string markers[] = {"", "", "", "+", "*", "#", "\x87"};
        std::uniform_int_distribution<int> references(1, 4), code(1, 200), marker(0, 6);
        std::vector<std::string> plain;
        plain.reserve(kLines);
        for (int form = 0; static_cast<int>(plain.size()) < kLines; ++form) {
            std::string word = bench::RandomLetters(rng, bench::kPolishLetters, 4, 12);
            word += static_cast<char>('a' + form % 26);
            word += std::to_string(form);
            const int refs = references(rng);
            for (int k = 0; k < refs && static_cast<int>(plain.size()) < kLines; ++k)
                plain.push_back(word + "\\" + static_cast<char>(code(rng)) + word.substr(0, word.size() - 1) +
                                markers[marker(rng)]);
            if (form % 500 == 0) probes.push_back(word);
        }
        SortDictionaryLines(plain, index->CompareAlphabet, 0,
                            [](std::string_view line) { return TextBeforeSeparator(line, "\\"); });
        lines.Items.reserve(plain.size());
        for (const std::string& line : plain)
            lines.Items.push_back(EncodeDictionaryLine(line, kCodecFormIndex));
        index->BindLines(&lines);
    }
};

IndexFixture& Data() {
    static IndexFixture fixture;
    return fixture;
}

void BM_FormIndexReferences(benchmark::State& state) {
    IndexFixture& f = Data();
    std::size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        int index = 0;
        found += f.index->FindFormReferences(f.probes[i++ % f.probes.size()], index);
        benchmark::DoNotOptimize(f.index->References.Count());
    }
    if (found != static_cast<int>(state.iterations())) state.SkipWithError("a probe was not found");
}
BENCHMARK(BM_FormIndexReferences)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
