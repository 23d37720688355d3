// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the Russian single-form generator: forms per second for nouns and
// adjectives and for verbs, each built (BuildRussianForm: a form the kept
// forms have not seen) from the same words again and again, as the engine asks
// for them; the kept forms answering a request seen before; and a verb
// conjugated from scratch every time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/Cp1250Lit.h"
#include "morphology/untGenRusCzasownik.h"
#include "morphology/untGenTlumaczRu.h"

namespace {

using namespace pramik2::literals;

// One test word: its lemma and the code string that goes to the generator with it, both kept as
// plain strings.
struct Word {
    std::string lemma, code;
};

// Built once, on the first call, and shared by every iteration. The 16 entries set the period of
// the index arithmetic in BM_RussianNounAdjectiveForms.
const std::vector<Word>& Nominals() {
    static const std::vector<Word> words = {
        {"stol", "1"},       {"student", "10"}, {"okno", "3"},       {"kniga", "2"},
        {"ploşad'"_cp, "2"}, {"vremâ"_cp, "3"}, {"dom", "1"},        {"mat'", "20"},
        {"novyj", "7"},      {"sinij", "7"},    {"molodój"_cp, "7"}, {"horošij"_cp, "7"},
        {"bol'šoj"_cp, "7"}, {"russkij", "7"},  {"on", "90"},        {"dva", "95"},
    };
    return words;
}

const std::vector<Word>& Verbs() {
    static const std::vector<Word> words = {
        {"čitat'"_cp, "5"}, {"pisat'", "5"},      {"perepisat'", "6"}, {"idti", "5"},
        {"govorit'", "5"},  {"videt'", "5"},      {"davat'", "5"},     {"vzât'"_cp, "6"},
        {"moč'"_cp, "5"},   {"žit'"_cp, "5"},     {"ponât'"_cp, "6"},  {"gasnut'", "5"},
        {"risovat'", "5"},  {"čitat'sâ"_cp, "5"}, {"dat'", "6"},       {"nesti", "5"},
    };
    return words;
}

void BM_RussianNounAdjectiveForms(benchmark::State& state) {
    const auto& words = Nominals();
    std::string result;
    std::size_t i = 0;
    for (auto _ : state) {
        const Word& w = words[i % words.size()];
        // The case steps to the next of 1..6 each time all 16 words have been used, and the number
        // flips every 16*6 = 96 iterations. For example, i = 100 gives word 100 % 16 = 4
        // ("kniga"), case 100/16 % 6 + 1 = 1 and number 100/96 % 2 + 1 = 2.
        const int cas = static_cast<int>(i / words.size() % 6) + 1;
        const int number = static_cast<int>(i / (words.size() * 6) % 2) + 1;
        pramik2::BuildRussianForm(w.lemma, w.code, pramik2::PrzypadekFromStored(cas),
                                  pramik2::LiczbaFromStored(number), pramik2::TRodzaj::MasculineInanimate,
                                  pramik2::TRodzaj::MasculineInanimate, pramik2::TLiczba::Singular, 0, 3, 0,
                                  {}, result);
        // Keeps the compiler from dropping the call as unused work, since nothing else reads the
        // result.
        benchmark::DoNotOptimize(result);
        ++i;
    }
    // One form per iteration, so the reported rate is forms per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_RussianNounAdjectiveForms);

// Both verb benchmarks share this loop, so the only difference between them is the generator
// called: GenerateRussianForm when kept, BuildRussianForm otherwise.
void VerbForms(benchmark::State& state, bool kept) {
    const auto& words = Verbs();
    // The eight tense values are passed through unchanged, one after another.
    static constexpr int kTenses[] = {1, 2, 3, 4, 5, 61, 79, 6};
    std::string result;
    std::size_t i = 0;
    for (auto _ : state) {
        const Word& w = words[i % words.size()];
        // The tense moves on after each full pass over the 16 verbs, and the person runs 1..6 with
        // i. For example, i = 20 gives verb 4 ("govorit'"), tense kTenses[1] = 2 and person 3.
        const int tense = kTenses[i / words.size() % 8];
        const int person = static_cast<int>(i % 6) + 1;
        if (kept)
            pramik2::GenerateRussianForm(w.lemma, w.code, pramik2::TPrzypadek::Nominative,
                                         pramik2::TLiczba::Singular, pramik2::TRodzaj::MasculineInanimate,
                                         pramik2::TRodzaj::MasculineInanimate, pramik2::TLiczba::Singular,
                                         tense, person, 0, {}, result);
        else
            pramik2::BuildRussianForm(w.lemma, w.code, pramik2::TPrzypadek::Nominative,
                                      pramik2::TLiczba::Singular, pramik2::TRodzaj::MasculineInanimate,
                                      pramik2::TRodzaj::MasculineInanimate, pramik2::TLiczba::Singular, tense,
                                      person, 0, {}, result);
        benchmark::DoNotOptimize(result);
        ++i;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void BM_RussianVerbForms(benchmark::State& state) {
    VerbForms(state, false);
}
BENCHMARK(BM_RussianVerbForms);

void BM_RussianVerbFormsKept(benchmark::State& state) {
    VerbForms(state, true);
}
BENCHMARK(BM_RussianVerbFormsKept);

// Every request conjugates the verb again (nothing remembered).
void BM_RussianVerbBuildFromScratch(benchmark::State& state) {
    const auto& words = Verbs();
    std::size_t i = 0;
    for (auto _ : state) {
        // The reset is inside the timed loop, so its cost is counted in every iteration.
        pramik2::ResetRussianVerbModule();
        const Word& w = words[i % words.size()];
        // Only the paradigm is built here, not a single form, and it is kept alive through
        // DoNotOptimize.
        benchmark::DoNotOptimize(pramik2::BuildRussianVerbParadigm(w.lemma, w.code));
        ++i;
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_RussianVerbBuildFromScratch);

} // namespace
