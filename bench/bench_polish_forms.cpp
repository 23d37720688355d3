// SPDX-License-Identifier: GPL-3.0-or-later
// Polish form throughput: forms per second for nouns and adjectives, and for
// verbs, each built (BuildPolishForm: a form the kept forms have not seen);
// the lemmas rotate so that a kept paradigm is reused the way a translation
// reuses the words of a text. One benchmark times the kept forms
// (GeneratePolishForm answering a request it has seen).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/Cp1250Lit.h"
#include "morphology/untGenOdmianaPl.h"
#include "morphology/untGenTlumaczPl.h"

namespace {

using namespace pramik2::literals;

struct Request {
    std::string entry;
    int nounCase, number, gender, subjectGender, tense, person;
};

std::vector<Request> NominalRequests() {
    const std::string entries[] = {"kot *10",      "ojciec *03", "ręka *2"_cp,    "dzień *17"_cp,
                                   "stół *118"_cp, "pies *107",  "dobry *8",      "wielki *8",
                                   "tani *8",      "ten *96",    "drewniany *80", "deszcz *1"};
    std::vector<Request> v;
    for (const std::string& e : entries)
        for (int c = 1; c <= 7; ++c) v.push_back({e, c, 1 + c % 2, c % 5, -1, -1, -1});
    return v;
}

std::vector<Request> VerbRequests() {
    const std::string entries[] = {"czytać *5"_cp, "pisać *5"_cp, "nieść *5"_cp,   "móc *5"_cp,
                                   "robić *5"_cp,  "wziąć *6"_cp, "kupować *5"_cp, "iść *5"_cp,
                                   "mieć *5"_cp,   "spać *5"_cp,  "zacząć *6"_cp,  "brać *5"_cp};
    const int tenses[] = {1, 2, 3, 4, 5, 7, 9, 10, 21, 70};
    std::vector<Request> v;
    for (const std::string& e : entries)
        for (int t : tenses) v.push_back({e, 2, 1, 3, t % 4, t, 1 + t % 6});
    return v;
}

void Run(benchmark::State& state, const std::vector<Request>& requests, bool clearCache, bool kept = false) {
    pramik2::CreatePolishInflection();
    std::string result;
    std::size_t k = 0;
    for (auto _ : state) {
        const Request& r = requests[k];
        if (++k == requests.size()) {
            k = 0;
            if (clearCache) pramik2::PolishInflection().Verbs().ClearParadigmCache();
        }
        if (kept)
            pramik2::GeneratePolishForm(
                r.entry, pramik2::PrzypadekFromStored(r.nounCase), pramik2::LiczbaFromStored(r.number),
                pramik2::RodzajFromStored(r.gender), pramik2::RodzajFromStored(r.subjectGender),
                pramik2::LiczbaFromStored(-1), r.tense, r.person, 0, {}, result);
        else
            pramik2::BuildPolishForm(r.entry, pramik2::PrzypadekFromStored(r.nounCase),
                                     pramik2::LiczbaFromStored(r.number), pramik2::RodzajFromStored(r.gender),
                                     pramik2::RodzajFromStored(r.subjectGender),
                                     pramik2::LiczbaFromStored(-1), r.tense, r.person, 0, {}, result);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PolishFormNounsAdjectives(benchmark::State& state) {
    static const std::vector<Request> requests = NominalRequests();
    Run(state, requests, false);
}
BENCHMARK(BM_PolishFormNounsAdjectives);

void BM_PolishFormVerbs(benchmark::State& state) {
    static const std::vector<Request> requests = VerbRequests();
    Run(state, requests, false);
}
BENCHMARK(BM_PolishFormVerbs);

void BM_PolishFormVerbsKept(benchmark::State& state) {
    static const std::vector<Request> requests = VerbRequests();
    Run(state, requests, false, true);
}
BENCHMARK(BM_PolishFormVerbsKept);

// Every verb paradigm built afresh once per round of lemmas: the cost without the kept paradigms.
void BM_PolishFormVerbsColdParadigms(benchmark::State& state) {
    static const std::vector<Request> requests = [] {
        std::vector<Request> v = VerbRequests();
        std::vector<Request> one;
        for (std::size_t k = 0; k < v.size(); k += 10) one.push_back(v[k]);
        return one;
    }();
    Run(state, requests, true);
}
BENCHMARK(BM_PolishFormVerbsColdParadigms);

} // namespace
