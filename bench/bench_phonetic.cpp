// SPDX-License-Identifier: GPL-3.0-or-later
// Phonetic input: one word typed by ear converted against a word-form index of
// 600,000 forms and a main dictionary of 200,000 headwords (made-up Russian),
// for a short word found at once and for a 40-letter word that no reading
// matches, which runs the search up to its bounds.
//
// Run: build/bench/pramik2-bench --benchmark_filter=Phonetic
#include <benchmark/benchmark.h>

#include "bench/BenchWords.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/DictSort.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "morphology/untWpisFonetyczny.h"

#include <random>
#include <string>
#include <vector>

namespace {

using namespace pramik2;
using namespace pramik2::literals;

struct Fixture {
    TLinieSlownika indexLines, mainLines;
    std::unique_ptr<TTransSlownikOdwolan> index;
    std::unique_ptr<TTransSlownikGlowny> main;

    Fixture() {
        InitUtils();
        InitStaleApp();
        SetAppId(14, 2, 0, 1);
        SetDirection(kModeTranslateRuPl);
        CreateLineCodec();
        index =
            std::make_unique<TTransSlownikOdwolan>(kKindFormIndex, kCodecFormIndex, 6, 0, kIndexSeparator);
        main = MakeMainFormatDictionary(kKindMain, 6, 0);

        std::mt19937 rng(bench::kSeed);
        const std::string letters = "aabvgdeežzijklmnoprstufhcčšşy'ëěűâ"_cp;
        std::vector<std::string> forms, heads;
        for (int i = 0; i < 600000; ++i) {
            const std::string word = bench::RandomLetters(rng, letters, 3, 11);
            forms.push_back(word + "\\" + static_cast<char>(1 + i % 200) + word);
            if (i % 3 == 0) heads.push_back(word + " _##1 " + word);
        }
        forms.push_back("sobaka\\\x01sobaka");
        const auto fill = [](TLinieSlownika& list, std::vector<std::string>& plain, TTransSlownik& d,
                             const LineKeyFn& key, int codec) {
            SortDictionaryLines(plain, d.CompareAlphabet, 0, key);
            for (const std::string& line : plain) list.Items.push_back(EncodeDictionaryLine(line, codec));
            d.BindLines(&list);
        };
        fill(
            indexLines, forms, *index,
            [](std::string_view line) { return std::string(line.substr(0, line.find('\\'))); },
            kCodecFormIndex);
        fill(
            mainLines, heads, *main, [this](std::string_view line) { return LineHeadword(line, *main); },
            kCodecMainDictionary);
    }
};

Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

void Convert(benchmark::State& state, const std::string& word) {
    Fixture& f = Data();
    const TPhoneticDictionaries dictionaries{nullptr, f.index.get(), f.main.get(), nullptr};
    int lookups = 0;
    for (auto _ : state) {
        TPhoneticSearch search(dictionaries, kScriptByEarWithBoundaries, true);
        std::string out;
        benchmark::DoNotOptimize(search.ConvertWord(word, out));
        lookups = search.Work().Lookups;
    }
    state.counters["lookups"] = lookups;
}

void BM_PhoneticShortWord(benchmark::State& state) {
    Convert(state, "sabaka");
}
BENCHMARK(BM_PhoneticShortWord)->Unit(benchmark::kMillisecond);

void BM_PhoneticWordOf40Letters(benchmark::State& state) {
    Convert(state, "jejajejajejajejajejajejajejajejajejajeja");
}
BENCHMARK(BM_PhoneticWordOf40Letters)->Unit(benchmark::kMillisecond);

} // namespace
