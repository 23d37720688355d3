// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untFormySlowaUzytkownika.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "grammar/untGramTabele.h"
#include "morphology/untGenCommon.h"
#include "morphology/untGenPlCzasownikN.h"
#include "morphology/untGenPlPrzymiotnikN.h"
#include "morphology/untGenPlRzeczownikN.h"
#include "morphology/untGenRusCzasownik.h"
#include "morphology/untGenRusFunkcje.h"
#include "morphology/untGenRusPrzymiotnik.h"
#include "morphology/untGenRusRzeczownik.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

namespace pramik2 {

using namespace pramik2::literals;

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

// Index types of the Polish verb listing's one-word slots: the present (or
// a perfective verb's simple future, which the future slots repeat) 101..106,
// the imperative 107..109, the past 110..122 and the conditional 123..135
// (singular masculine and feminine by person with the third person neuter,
// then the plural personal and other by person), the adverbial participles
// and the impersonal form. Slots with an auxiliary word ("będę", "niech",
// "abym") are no single form and give nothing.
constexpr SlotType kPolishVerbSlots[] = {
    {"inf", 100},  {"p1", 101},   {"p2", 102},   {"p3", 103},   {"p4", 104},   {"p5", 105},   {"p6", 106},
    {"f1", 101},   {"f2", 102},   {"f3", 103},   {"f4", 104},   {"f5", 105},   {"f6", 106},   {"iv2", 107},
    {"iv4", 108},  {"iv5", 109},  {"i1m", 110},  {"i1f", 111},  {"i2m", 112},  {"i2f", 113},  {"i3m", 114},
    {"i3f", 115},  {"i3n", 116},  {"i4m", 117},  {"i4f", 118},  {"i5m", 119},  {"i5f", 120},  {"i6m", 121},
    {"i6f", 122},  {"cn1m", 123}, {"cn1f", 124}, {"cn2m", 125}, {"cn2f", 126}, {"cn3m", 127}, {"cn3f", 128},
    {"cn3n", 129}, {"cn4m", 130}, {"cn4f", 131}, {"cn5m", 132}, {"cn5f", 133}, {"cn6m", 134}, {"cn6f", 135},
    {"ppd", 142},  {"ppds", 143}, {"noto", 144}};

// The Polish verbal noun's types by case character: singular nominative,
// accusative and vocative 181, genitive 182 (shared with the plural
// nominative and accusative), dative and locative 183, instrumental 184;
// plural genitive 185 to locative 188.
constexpr std::pair<char, int> kPolishVerbalNounTypes[] = {
    {'1', 181}, {'4', 181}, {'7', 181}, {'2', 182}, {'3', 183}, {'6', 183}, {'5', 184},
    {'A', 182}, {'D', 182}, {'G', 182}, {'B', 185}, {'C', 186}, {'E', 187}, {'F', 188}};

// Index types of the Russian verb table's one-word rows; 0 for the compound
// future and conditional, the imperative rows with an auxiliary word, the
// participles (declined apart) and the verbal noun (a noun of its own).
constexpr std::array<int, kRusVerbRows> kRussianVerbTypes = {
    100,                          // infinitive
    101, 102, 103, 104, 105, 106, // present, or a perfective verb's simple future
    114, 115, 116, 117,           // past
    0,   0,   0,   0,   0,   0,   // compound future
    0,   0,   0,   0,             // conditional
    0,   107, 0,   108, 109, 0,   // imperative
    0,   0,   0,   0,             // participles
    142, 143,                     // adverbial participles
    0};

// The first index type of each Russian participle table (present active,
// present passive, past active, past passive); a form's type is this plus
// its adjective type less 81.
constexpr std::array<int, 4> kRussianParticipleBases = {151, 191, 168, 221};
constexpr std::array<unsigned, 4> kParticipleFlags = {kRusPartPresAct, kRusPartPresPass, kRusPartPastAct,
                                                      kRusPartPastPass};

template <std::size_t N, class Row> const Row* FindSlot(const Row (&rows)[N], std::string_view slot) {
    for (const Row& row : rows)
        if (row.slot == slot) return &row;
    return nullptr;
}

bool OneWord(const std::string& form) {
    return form.find(' ') == std::string::npos;
}

// A Polish participle declined as an adjective, each form typed as the
// participle's (active 161 and up, passive 150 and up).
void PolishParticipleForms(TOdmianaPolskiPrzymiotnik& module, const std::string& base, bool active,
                           FormCollector& out) {
    std::vector<TSlotForm> listing;
    if (base.empty() || !OneWord(base) || !module.GenerateListing(base, "7", listing)) return;
    for (const TSlotForm& s : listing)
        if (const SlotType* row = FindSlot(kPolishAdjectiveSlots, s.name)) {
            const int a = row->type;
            const int type = active    ? (a == 81 || a == 91 ? 161 : a + 80)
                             : a == 81 ? 150
                             : a == 91 ? 151
                                       : a + 70;
            out.Add(s.form, 0, type);
        }
}

bool PolishVerbForms(std::string_view lemma, std::string_view code, FormCollector& out) {
    static TOdmianaPolskiCzasownik verbs(nullptr, TBaseModulOdmiany::kRoleMain);
    static TOdmianaPolskiPrzymiotnik active(nullptr, TBaseModulOdmiany::kRoleActiveParticiple);
    static TOdmianaPolskiPrzymiotnik passive(nullptr, TBaseModulOdmiany::kRolePassiveParticiple);
    static TOdmianaPolskiRzeczownik verbalNoun(nullptr, TBaseModulOdmiany::kRoleVerbalNoun);
    std::vector<TSlotForm> listing;
    // A reflexive verb's "się" stands apart in a text, wherever the sentence
    // puts it: the forms are those of the verb alone.
    if (lemma.ends_with(" się"_cp.view())) lemma.remove_suffix(" się"_cp.view().size());
    if (!verbs.GenerateListing(lemma, code, listing)) return false;
    // A perfective verb has no present participles, though the module forms
    // them from its simple future ("zrobiąc").
    const std::size_t aspect = code.find_first_of("56");
    const bool perfective = aspect != std::string_view::npos && code[aspect] == '6';
    std::string activeBase, passiveBase, nounBase;
    for (const TSlotForm& s : listing) {
        if (!OneWord(s.form) || (perfective && (s.name == "ppd" || s.name == "ppa"))) continue;
        if (const SlotType* row = FindSlot(kPolishVerbSlots, s.name)) out.Add(s.form, 0, row->type);
        if (s.name == "ppa") activeBase = s.form;
        if (s.name == "pp") passiveBase = s.form;
        if (s.name == "rzeczodsl") nounBase = s.form;
    }
    PolishParticipleForms(active, activeBase, true, out);
    PolishParticipleForms(passive, passiveBase, false, out);
    if (!nounBase.empty() && OneWord(nounBase) && verbalNoun.GenerateListing(nounBase, "4", listing))
        for (const TSlotForm& s : listing)
            if (const SlotCase* row = FindSlot(kPolishNounSlots, s.name))
                for (char c : row->cases)
                    for (const auto& [caseChar, type] : kPolishVerbalNounTypes)
                        if (caseChar == c) out.Add(s.form, 0, type);
    return true;
}

bool PolishForms(int wordClass, std::string_view lemma, std::string_view code, FormCollector& out) {
    if (wordClass == kClassVerb) return PolishVerbForms(lemma, code, out);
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

bool RussianVerbForms(std::string_view lemma, std::string_view code, FormCollector& out) {
    if (BuildRussianVerbParadigm(lemma, code) != 0) return false;
    const std::shared_ptr<const TRusVerbParadigm> paradigm = CurrentRussianVerbParadigm();
    for (int row = 0; row < kRusVerbRows; ++row) {
        const int type = kRussianVerbTypes[static_cast<std::size_t>(row)];
        if (type == 0 || paradigm->Info.MissingForms.test(static_cast<std::size_t>(row))) continue;
        for (const std::string& form : paradigm->Forms[static_cast<std::size_t>(row)])
            if (OneWord(form)) out.Add(form, 0, type);
    }
    for (std::size_t table = 0; table < paradigm->Participles.size(); ++table) {
        const int base = kRussianParticipleBases[table];
        for (std::size_t i = 0; i < kRussianAdjectiveTypes.size(); ++i) {
            const int a = kRussianAdjectiveTypes[i];
            // No comparative; a past active participle has no short forms.
            if (a == 99 || (base == 168 && a > 93)) continue;
            if ((paradigm->Info.ParticipleFlags & kParticipleFlags[table]) == 0) break;
            if (OneWord(paradigm->Participles[table][i]))
                out.Add(paradigm->Participles[table][i], 0, base + a - 81);
        }
    }
    return true;
}

bool RussianForms(int wordClass, std::string_view lemma, std::string_view code, FormCollector& out) {
    std::lock_guard<std::recursive_mutex> lock(RussianInflectionLock());
    if (wordClass == kClassVerb) return RussianVerbForms(lemma, code, out);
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

namespace {

// The word in lower case, a Russian word without its stress marks.
std::string PlainWord(int language, std::string_view word) {
    std::string plain(word);
    if (language == kLangRussian)
        for (char& c : plain) c = static_cast<char>(UnstressRusChar(static_cast<unsigned char>(c)));
    return LowerCase1250(plain);
}

bool Ends(std::string_view word, std::string_view ending) {
    return word.size() >= ending.size() && word.substr(word.size() - ending.size()) == ending;
}

// A Russian verb without its reflexive particle "-ся"/"-сь".
std::string_view WithoutParticle(std::string_view word) {
    if (Ends(word, "sâ"_cp)) return word.substr(0, word.size() - "sâ"_cp.view().size());
    if (Ends(word, "s'")) return word.substr(0, word.size() - 2);
    return word;
}

bool IsRussianVowel(char c) {
    return std::string_view("aeiouyâěűë"_cp).find(c) != std::string_view::npos;
}

} // namespace

int ProposeWordClass(int language, std::string_view lemma) {
    const std::string plainText = PlainWord(language, lemma);
    if (language == kLangRussian) {
        const std::string_view w = WithoutParticle(plainText);
        // -ть after a vowel (but the nouns' -ость), or -ти after a consonant.
        if (w.size() > 3 && Ends(w, "t'") && IsRussianVowel(w[w.size() - 3]) && !Ends(w, "ost'"))
            return kClassVerb;
        if (w.size() > 3 && Ends(w, "ti") && !IsRussianVowel(w[w.size() - 3])) return kClassVerb;
        return -1;
    }
    // -ć, except the nouns in -ość and -ęść; the verbs in -móc; with or
    // without "się".
    std::string_view plain = plainText;
    if (plain.ends_with(" się"_cp.view())) plain.remove_suffix(" się"_cp.view().size());
    if (Ends(plain, "ć"_cp) && !Ends(plain, "ość"_cp) && !Ends(plain, "ęść"_cp) && plain.size() > 2)
        return kClassVerb;
    if (Ends(plain, "móc"_cp)) return kClassVerb;
    return -1;
}

std::string ProposeInflectionCode(int language, int wordClass, std::string_view lemma) {
    if (wordClass == kClassVerb) {
        // A verb in -nąć/-нуть is mostly perfective ("krzyknąć"); the aspect
        // of any other ending cannot be told from it, and the imperfective is
        // the commoner.
        const std::string plain = PlainWord(language, lemma);
        const bool perfective = language == kLangRussian ? Ends(WithoutParticle(plain), "nut'")
                                                         : Ends(plain, "nąć"_cp) || Ends(plain, "nąć się"_cp);
        return perfective ? "6" : "5";
    }
    if (wordClass != kClassNoun)
        return DefaultCodeOfWordClass(KategoriaFromStored(wordClass), TJezyk{language});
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
    return wordClass == kClassNoun || wordClass == kClassAdjective || wordClass == kClassVerb;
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
