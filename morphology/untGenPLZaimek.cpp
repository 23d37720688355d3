// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenPLZaimek.h"

#include "foundation/Utf8.h"
#include "morphology/untGenPlRules.h"
#include "morphology/untZestawOdmian.h"

#include <array>
#include <mutex>
#include <vector>

namespace pramik2 {

using namespace pramik2::literals;
using namespace pramik2::plrules;

namespace {

constexpr int kCases = 7;
constexpr int kColumns = 3;

// Case 0..6, column 0 (the form), 1 (a second form), 2 (after a preposition).
using TPronounTable = std::array<std::array<std::string, kColumns>, kCases>;

bool Is(std::string_view a, std::string_view b) {
    return a == b;
}

struct TPronounState {
    std::mutex mutex;
    TPronounTable forms;
};

TPronounState& State() {
    return TZestawOdmian::Current().Part<TPronounState>(TCzescOdmian::PolishPronouns);
}

struct TFixedPronoun {
    const char* lemma; // UTF-8
    // Per case, the three columns separated by "/"; a missing column is empty.
    const char* cases[kCases];
};

// UTF-8 source text of the fixed tables; turned into code-page bytes once.
constexpr TFixedPronoun kFixed[] = {
    {"kto", {"kto", "kogo", "komu", "kogo", "kim", "kim", "kto"}},
    {"nikt", {"nikt", "nikogo", "nikomu", "nikogo", "nikim", "nikim", "nikt"}},
    {"co", {"co", "czego", "czemu", "co", "czym", "czym", "co"}},
    {"nic", {"nic", "niczego", "niczemu", "nic", "niczym", "niczym", "nic"}},
    {"któż", {"któż", "kogóż", "komuż", "kogóż", "kimże", "kimże", "któż"}},
    {"cóż", {"cóż", "czegóż", "czemuż", "cóż", "czymże", "czymże", "cóż"}},
    {"wszystko",
     {"wszystko", "wszystkiego", "wszystkiemu", "wszystko", "wszystkim", "wszystkim", "wszystko"}},
    {"to", {"to", "tego", "temu", "to", "tym", "tym", "to"}},
    {"ja", {"ja", "mnie", "mi/mnie/mnie", "mnie/mię", "mną", "mnie", ""}},
    // The unstressed dative and accusative lead, as for ja and on (ci, cię);
    // after a preposition the full forms (do ciebie, o tobie).
    {"ty", {"ty", "ciebie", "ci/tobie/tobie", "cię/ciebie/ciebie", "tobą", "tobie", ""}},
    {"my", {"my", "nas", "nam", "nas", "nami", "nas", ""}},
    {"wy", {"wy", "was", "wam", "was", "wami", "was", ""}},
    {"się", {"", "siebie", "sobie", "się//siebie", "sobą", "sobie", ""}},
    {"on", {"on//on", "go/jego/niego", "mu/jemu/niemu", "go/jego/niego", "nim//nim", "nim//nim", ""}},
    {"ona", {"ona//ona", "jej//niej", "jej//niej", "ją//nią", "nią//nią", "niej//niej", ""}},
    {"ono", {"ono//ono", "go/jego/niego", "mu/jemu/niemu", "je//nie", "nim//nim", "nim//nim", ""}},
    {"oni", {"oni//oni", "ich//nich", "im//nim", "ich//nich", "nimi//nimi", "nich//nich", ""}},
    {"one", {"one//one", "ich//nich", "im//nim", "je//nie", "nimi//nimi", "nich//nich", ""}},
};

// UTF-8 to Windows-1250 for the fixed tables (every glyph in them has a byte).
std::string ToCp(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        int byte = -1;
        if (DecodeUtf8(utf8, i, cp))
            byte = Cp1250ByteOf(cp);
        else
            ++i; // a malformed byte reads as one unknown glyph
        out.push_back(static_cast<char>(byte < 0 ? '?' : byte));
    }
    return out;
}

struct TFixedTable {
    std::string lemma;
    TPronounTable forms;
};

const std::vector<TFixedTable>& FixedTables() {
    static const std::vector<TFixedTable> tables = [] {
        std::vector<TFixedTable> v;
        for (const TFixedPronoun& p : kFixed) {
            TFixedTable t;
            t.lemma = ToCp(p.lemma);
            for (int c = 0; c < kCases; ++c) {
                std::string_view cell = p.cases[c];
                for (int col = 0; col < kColumns; ++col) {
                    const std::size_t slash = cell.find('/');
                    t.forms[static_cast<std::size_t>(c)][static_cast<std::size_t>(col)] =
                        ToCp(cell.substr(0, slash));
                    if (slash == std::string_view::npos) break;
                    cell.remove_prefix(slash + 1);
                }
            }
            v.push_back(std::move(t));
        }
        return v;
    }();
    return tables;
}

void BuildPronounForms(TPronounState& s, std::string_view pronoun) {
    for (auto& row : s.forms) row = {};
    std::string word = TrimSet(pronoun, ByteSet::Of(" "));
    std::string suffix;
    if (!Is(word, "któż"_cp) && !Is(word, "cóż"_cp)) {
        if (Ends(word, "kolwiek"))
            suffix = "kolwiek";
        else if (Ends(word, "że"_cp) || Ends(word, "ż"_cp))
            suffix = "ż"_cp;
        else if (Ends(word, "ś"_cp))
            suffix = "ś"_cp;
        if (!suffix.empty()) ApplyInPlace("ś=,że=,ż=,kolwiek="_cp, word);
    }
    bool known = false;
    for (const TFixedTable& t : FixedTables())
        if (t.lemma == word) {
            s.forms = t.forms;
            known = true;
            break;
        }
    if (!known) s.forms[0][0] = word;
    if (suffix.empty()) return;
    const bool zParticle = Is(suffix, "ż"_cp);
    for (auto& row : s.forms)
        for (int col = 0; col < 2; ++col) {
            std::string& f = row[static_cast<std::size_t>(col)];
            if (f.empty()) continue;
            if (!zParticle)
                f += suffix;
            else
                f += EndsWithVowel(f) ? std::string("ż"_cp) : std::string("że"_cp);
        }
}

} // namespace

void PolishPronounForm(std::string_view pronoun, std::string_view /*code*/, int nounCase,
                       bool afterPreposition, std::string& result) {
    TPronounState& s = State();
    std::lock_guard lock(s.mutex);
    result.clear();
    if (nounCase < 1 || nounCase > kCases) nounCase = 1;
    BuildPronounForms(s, pronoun);
    const auto& row = s.forms[static_cast<std::size_t>(nounCase - 1)];
    result = afterPreposition && !row[2].empty() ? row[2] : row[0];
}

std::string PronounTableForm(int nounCase, int column) {
    TPronounState& s = State();
    std::lock_guard lock(s.mutex);
    if (nounCase < 1 || nounCase > kCases || column < 0 || column >= kColumns) return {};
    return s.forms[static_cast<std::size_t>(nounCase - 1)][static_cast<std::size_t>(column)];
}

} // namespace pramik2
