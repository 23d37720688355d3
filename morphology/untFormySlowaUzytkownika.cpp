// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untFormySlowaUzytkownika.h"

#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "grammar/untGramTabele.h"
#include "morphology/untGenCommon.h"
#include "morphology/untGenPlPrzymiotnikN.h"
#include "morphology/untGenPlRzeczownikN.h"
#include "morphology/untGenRusFunkcje.h"
#include "morphology/untGenRusPrzymiotnik.h"
#include "morphology/untGenRusRzeczownik.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

namespace pramik2 {

namespace {

constexpr std::string_view kCaseOrder = "1234567ABCDEFG";

// Case strings of the noun types 1..75 (quantifier types 65..67 left out).
const std::array<std::string, 76>& NounCaseStrings() {
    static const std::array<std::string, 76> table = [] {
        std::array<std::string, 76> t{};
        for (int type = 1; type <= 75; ++type)
            if (type < 65 || type > 67) t[static_cast<std::size_t>(type)] = CaseStringOfType(type, 0);
        return t;
    }();
    return table;
}

std::string NormaliseCases(std::string_view cases) {
    std::string out;
    for (char c : kCaseOrder) {
        const char want = c == 'G' ? 'A' : c;
        if (cases.find(c) != std::string_view::npos && out.find(want) == std::string::npos) out += want;
    }
    std::string sorted;
    for (char c : kCaseOrder)
        if (out.find(c) != std::string::npos) sorted += c;
    return sorted;
}

bool IsSubset(std::string_view part, std::string_view whole) {
    return std::all_of(part.begin(), part.end(),
                       [&](char c) { return whole.find(c) != std::string_view::npos; });
}

// The distinct forms of a listing in listing order, each with what its slots
// stand for: noun slots give case characters (merged into types at the end),
// adjective slots their types directly.
class FormCollector {
  public:
    void Add(const std::string& form, char caseChar, int type) {
        if (form.empty()) return;
        auto [it, added] = index_.emplace(form, order_.size());
        if (added) order_.push_back({form, {}, {}});
        Entry& e = order_[it->second];
        if (caseChar != 0 && e.cases.find(caseChar) == std::string::npos) e.cases += caseChar;
        if (type > 0 && std::find(e.types.begin(), e.types.end(), type) == e.types.end())
            e.types.push_back(type);
    }
    std::vector<TFormaSlowaUzytkownika> Take() {
        std::vector<TFormaSlowaUzytkownika> out;
        for (Entry& e : order_) {
            std::vector<int> types = e.types;
            for (int t : NounTypesOfCases(e.cases)) types.push_back(t);
            std::sort(types.begin(), types.end());
            types.erase(std::unique(types.begin(), types.end()), types.end());
            if (!types.empty()) out.push_back({e.form, std::move(types)});
        }
        return out;
    }

  private:
    struct Entry {
        std::string form;
        std::string cases;
        std::vector<int> types;
    };
    std::vector<Entry> order_;
    std::map<std::string, std::size_t> index_;
};

// Slots of the Polish noun listing and their case characters; the plural
// nominative stands for the plural vocative too.
struct SlotCase {
    std::string_view slot;
    std::string_view cases;
};
constexpr SlotCase kPolishNounSlots[] = {
    {"nom", "1"},   {"gen", "2"},  {"dat", "3"},  {"acc", "4"},  {"ins", "5"},  {"loc", "6"}, {"voc", "7"},
    {"pnom", "AG"}, {"pgen", "B"}, {"pdat", "C"}, {"pacc", "D"}, {"pins", "E"}, {"ploc", "F"}};

// Index types of the Polish adjective listing's slots (nominative and
// vocative alike; the personal plural has its own nominative and
// accusative).
struct SlotType {
    std::string_view slot;
    int type;
};
constexpr SlotType kPolishAdjectiveSlots[] = {
    {"mnom", 81}, {"mgen", 84}, {"mdat", 86},  {"mzacc", 84},  {"mnzacc", 81}, {"mins", 88},
    {"mloc", 88}, {"mvoc", 81}, {"fnom", 82},  {"fgen", 85},   {"fdat", 85},   {"facc", 87},
    {"fins", 87}, {"floc", 85}, {"fvoc", 82},  {"nnom", 83},   {"ngen", 84},   {"ndat", 86},
    {"nacc", 83}, {"nins", 88}, {"nloc", 88},  {"nvoc", 83},   {"pznom", 91},  {"pnznom", 83},
    {"pgen", 89}, {"pdat", 88}, {"pzacc", 89}, {"pnzacc", 83}, {"pins", 90},   {"ploc", 89}};

// Russian noun table rows and their case characters.
constexpr std::array<char, RzeczSlot::Count> kRussianNounCases = {'1', '2', '2', '3', '4', '5', '6',
                                                                  '6', 'A', 'B', 'C', 'D', 'E', 'F'};

// Russian adjective table rows and their index types: full forms, short
// forms, comparative.
constexpr std::array<int, PrzymSlot::Count> kRussianAdjectiveTypes = {81, 84, 86, 84, 81, 88, 90, // masculine
                                                                      82, 85, 85, 87, 87, 85, 85, // feminine
                                                                      83, 84, 86, 83, 83, 88, 90, // neuter
                                                                      91, 92, 88, 92, 91, 93, 92, // plural
                                                                      94, 95, 96, 97,             // short
                                                                      99, 99};

template <std::size_t N, class Row> const Row* FindSlot(const Row (&rows)[N], std::string_view slot) {
    for (const Row& row : rows)
        if (row.slot == slot) return &row;
    return nullptr;
}

bool PolishForms(int wordClass, std::string_view lemma, std::string_view code, FormCollector& out) {
    // One module of each kind: building one costs more than a paradigm. Each
    // module locks itself for a listing.
    static TOdmianaPolskiRzeczownik nouns(nullptr, TBaseModulOdmiany::kRoleMain);
    static TOdmianaPolskiPrzymiotnik adjectives(nullptr, TBaseModulOdmiany::kRoleMain);
    std::vector<TSlotForm> listing;
    if (wordClass == kClassNoun) {
        if (!nouns.GenerateListing(lemma, code, listing)) return false;
        for (const TSlotForm& s : listing)
            if (const SlotCase* row = FindSlot(kPolishNounSlots, s.name))
                for (char c : row->cases) out.Add(s.form, c, 0);
        return true;
    }
    if (!adjectives.GenerateListing(lemma, code, listing)) return false;
    for (const TSlotForm& s : listing)
        if (const SlotType* row = FindSlot(kPolishAdjectiveSlots, s.name)) out.Add(s.form, 0, row->type);
    return true;
}

bool RussianForms(int wordClass, std::string_view lemma, std::string_view code, FormCollector& out) {
    std::lock_guard<std::recursive_mutex> lock(RussianInflectionLock());
    if (wordClass == kClassNoun) {
        if (BuildRussianNounParadigm(lemma, code, kRusNoun, "", "") != 0) return false;
        const TRzeczRusTable& table = RussianNounTable();
        for (std::size_t i = 0; i < table.size(); ++i) out.Add(table[i][0], kRussianNounCases[i], 0);
        return true;
    }
    if (BuildRussianAdjectiveParadigm(lemma, code, kRusAdjective, "", "") != 0) return false;
    const TPrzymRusTable& table = RussianAdjectiveTable();
    for (std::size_t i = 0; i < table.size(); ++i) out.Add(table[i][0], 0, kRussianAdjectiveTypes[i]);
    return true;
}

} // namespace

std::vector<int> NounTypesOfCases(std::string_view cases) {
    std::string rest = NormaliseCases(cases);
    std::vector<int> types;
    if (rest.empty()) return types;
    const auto& table = NounCaseStrings();
    for (int type = 1; type <= 75; ++type)
        if (!table[static_cast<std::size_t>(type)].empty() && table[static_cast<std::size_t>(type)] == rest)
            return {type};
    while (!rest.empty()) {
        int best = 0;
        for (int type = 1; type <= 75; ++type) {
            const std::string& s = table[static_cast<std::size_t>(type)];
            if (s.empty() || !IsSubset(s, rest)) continue;
            if (best == 0 || s.size() > table[static_cast<std::size_t>(best)].size()) best = type;
        }
        if (best == 0) break; // cannot happen: every single case has a type
        types.push_back(best);
        std::erase_if(
            rest, [&](char c) { return table[static_cast<std::size_t>(best)].find(c) != std::string::npos; });
    }
    std::sort(types.begin(), types.end());
    return types;
}

std::string ProposeInflectionCode(int language, int wordClass, std::string_view lemma) {
    if (wordClass != kClassNoun) return DefaultCodeOfWordClass(wordClass, language);
    if (language == kLangRussian) {
        const auto last = lemma.empty() ? 0 : UnstressRusChar(static_cast<unsigned char>(lemma.back()));
        const std::string lower = LowerCase1250(std::string(1, static_cast<char>(last)));
        const auto c = static_cast<unsigned char>(lower[0]);
        if (c == 'a' || c == 0xE2) return "2";             // -a, -ya
        if (c == 'o' || c == 'e' || c == 0xEB) return "3"; // -o, -e, -yo
        return "1";
    }
    if (EndsWithText(lemma, "a", false)) return "2";
    if (EndsWithText(lemma, "o", false) || EndsWithText(lemma, "e", false) ||
        EndsWithText(lemma, "um", false))
        return "3";
    return "1";
}

bool InflectsAsUserWord(int wordClass) {
    return wordClass == kClassNoun || wordClass == kClassAdjective;
}

std::vector<TFormaSlowaUzytkownika> UserWordForms(int language, int wordClass, std::string_view lemma,
                                                  std::string_view code) {
    if (!InflectsAsUserWord(wordClass) || lemma.empty() || code.empty()) return {};
    FormCollector collector;
    const bool built = language == kLangRussian ? RussianForms(wordClass, lemma, code, collector)
                                                : PolishForms(wordClass, lemma, code, collector);
    return built ? collector.Take() : std::vector<TFormaSlowaUzytkownika>{};
}

} // namespace pramik2
