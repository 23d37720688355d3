// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untPisowniaFunkcje.h"

#include <unordered_set>

#include "app/untFrekwencja.h"
#include "dictionary/untSlowniki.h"
#include "dictionary/untTransSlownik.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/Utf8.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untZnajdzOpcje.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

std::string Cp(std::string_view utf8) {
    return Utf8ToCp1250Text(utf8);
}

using ClusterSet = std::unordered_set<std::string>;

ClusterSet ParseAngleList(std::string_view utf8) {
    ClusterSet set;
    const std::string list = Cp(utf8);
    std::size_t i = 0;
    while ((i = list.find('<', i)) != std::string::npos) {
        const std::size_t j = list.find('>', i + 1);
        if (j == std::string::npos) break;
        set.insert(list.substr(i + 1, j - i - 1));
        i = j + 1;
    }
    return set;
}

struct Clusters {
    ClusterSet inside, start, end;
    bool hasStartEnd = false;
};

const Clusters* ClustersOf(int language) {
    static const Clusters polish{ParseAngleList(detail::kPolishInsideClusters),
                                 ParseAngleList(detail::kPolishStartClusters),
                                 ParseAngleList(detail::kPolishEndClusters), true};
    static const Clusters russian{ParseAngleList(detail::kRussianInsideClusters), {}, {}, false};
    if (language == kLangPolish) return &polish;
    if (language == kLangRussian) return &russian;
    return nullptr;
}

const ByteSet& VowelsOf(int language) {
    static const ByteSet polish = ByteSet::Of(Cp("AEIOUYaeiouyĄąĘęÓó"));
    static const ByteSet russian = ByteSet::Of(Cp("AEIOUYaeiouyËëĚěŰűÂâ"
                                                  "ÁáÉéÍíÓóÚúÝýÄäĘęÜü"));
    return language == kLangRussian ? russian : polish;
}

const ByteSet& LettersOf(int language) {
    static const ByteSet russian = [] {
        ByteSet s = LettersOfLanguage(kLangRussian);
        s.Add('\'').Add('$');
        return s;
    }();
    return language == kLangRussian ? russian : LettersOfLanguage(language);
}

// The characters a language writes, upper case, with the digits, a blank and
// a hyphen in front.
std::string_view AlphabetUtf8(int language) {
    if (language == kLangRussian) return "0123456789 -ABVGDEËŽZIJKLMNOPRSTUFHCČŠŞ$Y'ĚŰÂÁÄËÉĘÓÍÚÝÜ";
    return "0123456789 -AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻÁŔÂÄÇČÉĘËĚÎÍĎÓÔÖÚŰŮÜ";
}

bool InCluster(const ClusterSet& set, std::string_view c) {
    return set.count(LowerCase1250(c)) > 0;
}

// Step 1 of the cluster test for the run around p: true when it passes.
// start and end come back 1-based, end one past the last character.
bool RunPasses(std::string_view w, int p, int language, int& start, int& end) {
    start = p;
    WordClusterAt(w, start, end, language);
    if (end - start < 2) return true;
    const Clusters* lists = ClustersOf(language);
    if (!lists) return false;
    const std::string_view c =
        w.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(end - start));
    if (!InCluster(lists->inside, c)) return false;
    if (lists->hasStartEnd) {
        if (start == 1 && !InCluster(lists->start, c)) return false;
        if (end == static_cast<int>(w.size()) + 1 && !InCluster(lists->end, c)) return false;
    }
    return true;
}

} // namespace

TSlownikiPisowni WindowSpellDictionaries() {
    TSlowniki& s = Dictionaries();
    return {s.UserDictionary.get(), s.FormIndex.get(), s.MainDictionary.get()};
}

bool SpellingLookUp(const TSlownikiPisowni& d, std::string_view word, bool sentenceStart,
                    TSpellSources sources) {
    auto options = [&] {
        TZnajdzOpcje r;
        SearchOptionsFromSettings(word, sentenceStart, Settings(), r);
        r.CapitalInitial = true;
        r.AllCapitals = true;
        r.OtherFlag1 = true;
        r.OtherFlag2 = true;
        return r;
    };
    if (sources.User && d.User && d.User->Count() > 0) {
        TZnajdzOpcje r = options();
        if (d.User->Find(r)) return true;
    }
    if (sources.Main && d.Main && d.Main->Count() > 0) {
        TZnajdzOpcje r = options();
        if (d.Main->Find(r)) return true;
    }
    if (sources.FormIndex && d.FormIndex && d.FormIndex->Count() > 0) {
        TZnajdzOpcje r = options();
        if (d.FormIndex->FindReferences(r)) return true;
    }
    return false;
}

bool IsKnownSpelling(const TSlownikiPisowni& d, std::string_view word, int language, bool sentenceStart) {
    std::string w(word);
    for (;;) {
        if (SpellingLookUp(d, w, sentenceStart)) return true;
        if (language == kLangPolish && d.FormIndex && d.FormIndex->Count() > 0) {
            std::string base;
            if (GuessPolishBaseForm(*d.FormIndex, w, sentenceStart, false, base)) return true;
        }
        std::string stripped = w;
        if (!stripped.empty() &&
            (stripped.front() == '"' || stripped.front() == '\'' || stripped.front() == '-'))
            stripped.erase(0, 1);
        else if (!stripped.empty() &&
                 std::string_view("!\"')-.:;>?]").find(stripped.back()) != std::string_view::npos)
            stripped.pop_back();
        if (stripped.empty()) return true;
        if (stripped == w) return false;
        w = std::move(stripped);
    }
}

void WordClusterAt(std::string_view word, int& pos, int& end, int language) {
    end = pos + 1;
    if (pos < 1 || pos > static_cast<int>(word.size())) return;
    const auto at = [&](int i) { return static_cast<unsigned char>(word[static_cast<std::size_t>(i - 1)]); };
    const ByteSet& letters = LettersOf(language);
    if (!letters.Has(at(pos))) return;
    const ByteSet& vowels = VowelsOf(language);
    const bool vowel = vowels.Has(at(pos));
    const auto same = [&](int i) { return letters.Has(at(i)) && vowels.Has(at(i)) == vowel; };
    while (pos > 1 && same(pos - 1)) --pos;
    while (end <= static_cast<int>(word.size()) && same(end)) ++end;
}

bool ClusterPlausible(std::string_view candidate, int p, int language) {
    int start = 0, end = 0;
    if (!RunPasses(candidate, p, language, start, end)) return false;
    int s2 = 0, e2 = 0;
    if (p == start && start - 1 >= 1 && !RunPasses(candidate, start - 1, language, s2, e2)) return false;
    if (p == end - 1 && end + 1 <= static_cast<int>(candidate.size()) &&
        !RunPasses(candidate, end + 1, language, s2, e2))
        return false;
    return true;
}

void GenerateSuggestions(std::string_view word, int language, std::vector<std::string>& list) {
    list.clear();
    const int n = static_cast<int>(word.size());
    if (n < 2) return;
    const int style = DetectCaseStyle(word);
    const std::string alphabet = Cp(AlphabetUtf8(language));
    ByteSet upper = ByteSet::Of("'./"), lower = ByteSet::Of("'./");
    upper |= ByteSet::Of(alphabet);
    lower |= ByteSet::Of(LowerCase1250(alphabet));
    const ByteSet& letters = LettersOf(language);

    const auto allowed = [&](int p, unsigned char c, bool insertion) {
        switch (style) {
        case kCaseAllUpper: return upper.Has(c);
        case kCaseFirstUpper: return p == 1 ? upper.Has(c) : lower.Has(c);
        case kCaseEachWord:
            if (p == 1) return !insertion && upper.Has(c);
            return lower.Has(c);
        default: return lower.Has(c);
        }
    };
    const auto offer = [&](std::string candidate, int p) {
        if (ClusterPlausible(candidate, p, language)) list.push_back(std::move(candidate));
    };
    const std::string w(word);
    for (int p = 1; p <= n; ++p)
        offer(w.substr(0, static_cast<std::size_t>(p - 1)) + w.substr(static_cast<std::size_t>(p)), p);
    for (int p = 2; p <= n; ++p) {
        std::string c = w;
        std::swap(c[static_cast<std::size_t>(p - 2)], c[static_cast<std::size_t>(p - 1)]);
        offer(std::move(c), p);
    }
    for (int p = 1; p <= n + 1; ++p)
        for (int code = 32; code <= 255; ++code) {
            const auto ch = static_cast<unsigned char>(code);
            if (!letters.Has(ch) || !allowed(p, ch, true)) continue;
            std::string c = w;
            c.insert(static_cast<std::size_t>(p - 1), 1, static_cast<char>(ch));
            offer(std::move(c), p);
        }
    for (int p = 1; p <= n; ++p)
        for (int code = 32; code <= 255; ++code) {
            const auto ch = static_cast<unsigned char>(code);
            if (!letters.Has(ch) || !allowed(p, ch, false) ||
                ch == static_cast<unsigned char>(w[static_cast<std::size_t>(p - 1)]))
                continue;
            std::string c = w;
            c[static_cast<std::size_t>(p - 1)] = static_cast<char>(ch);
            offer(std::move(c), p);
        }
}

} // namespace pramik2
