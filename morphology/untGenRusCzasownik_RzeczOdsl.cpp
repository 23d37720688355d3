// SPDX-License-Identifier: GPL-3.0-or-later
// Verb module: the real noun of action of a verb, and the verbs without a
// past passive participle.
//
// The builder makes a noun of action from the past passive participle
// (удалённый -> удаление), which is a non-word for most verbs (удалять ->
// удаляние, записать -> записание). The lexicon recipe finds the noun Russian
// really uses for each verb of the dictionaries (удалять -> удаление,
// записать -> записывание) and the table is compiled in; a verb it does not
// list keeps the builder's form.
//
// The builder also makes a past passive participle of every transitive verb,
// a non-word for most imperfective ones (поддерживанный, показыванный); the
// recipe lists those that have only the present one (поддерживаемый), and
// the passive participles OpenCorpora attests (выровненный, where the rules
// make выровнянный). The list of the nouns Russian does not count is read
// here too, as the other compiled-in lists of the Russian generator.
#include "morphology/untGenRusCzasownik.h"
#include "morphology/untGenRusRzeczownik.h"

#include "foundation/Languages.h"
#include "foundation/Utf8.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pramik2 {

namespace morphology_data {
extern const std::string_view kRussianVerbalNounsReviewed;
extern const std::string_view kRussianVerbalNouns;
extern const std::string_view kRussianNoPastPassive;
extern const std::string_view kRussianPassiveParticiples;
extern const std::string_view kRussianUncountedNouns;
} // namespace morphology_data

namespace {

// Cyrillic UTF-8 into the internal transliteration; empty when the text
// holds anything else but ASCII.
std::string CyrillicToInternal(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        if (!DecodeUtf8(utf8, i, c)) return {};
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        if (c > 0xFFFF) return {};
        const unsigned char b = WideCharToAnsiLang(static_cast<char16_t>(c), kLangRussian);
        if (b == '?') return {};
        out += static_cast<char>(TranslitChar(b, true, 9));
    }
    return out;
}

std::string Key(std::string_view verb) {
    return FoldAccents(verb, kLangRussian, true);
}

// Calls row(fields) for every line of a table text that is neither empty
// nor a comment, with its tab-separated fields.
template <typename F> void ForEachRow(std::string_view text, F row) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string_view> fields;
        std::size_t from = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', from)) {
            fields.push_back(line.substr(from, tab - from));
            from = tab + 1;
        }
        fields.push_back(line.substr(from));
        row(fields);
    }
}

using NounTable = std::unordered_map<std::string, TRusNounOfAction>;

NounTable ParseTable(std::string_view text) {
    NounTable table;
    ForEachRow(text, [&](const std::vector<std::string_view>& f) {
        if (f.size() < 3) return;
        const std::string verb = CyrillicToInternal(f[0]);
        TRusNounOfAction noun{CyrillicToInternal(f[1]), std::string(f[2])};
        if (!verb.empty() && !noun.Noun.empty() && !noun.Code.empty())
            table.emplace(Key(verb), std::move(noun));
    });
    return table;
}

std::unordered_set<std::string> ParseList(std::string_view text) {
    std::unordered_set<std::string> list;
    ForEachRow(text, [&](const std::vector<std::string_view>& f) {
        const std::string verb = CyrillicToInternal(f[0]);
        if (!verb.empty()) list.insert(Key(verb));
    });
    return list;
}

std::vector<std::string> ParseForms(std::string_view field) {
    std::vector<std::string> forms;
    std::size_t from = 0;
    while (from < field.size()) {
        std::size_t comma = field.find(',', from);
        if (comma == std::string_view::npos) comma = field.size();
        std::string form = CyrillicToInternal(field.substr(from, comma - from));
        if (!form.empty()) forms.push_back(std::move(form));
        from = comma + 1;
    }
    return forms;
}

using ParticipleTable = std::unordered_map<std::string, TRusPassiveParticiples>;

ParticipleTable ParseParticiples(std::string_view text) {
    ParticipleTable table;
    ForEachRow(text, [&](const std::vector<std::string_view>& f) {
        const std::string verb = CyrillicToInternal(f[0]);
        if (verb.empty() || f.size() < 3) return;
        table.emplace(Key(verb), TRusPassiveParticiples{ParseForms(f[1]), ParseForms(f[2])});
    });
    return table;
}

} // namespace

TRusNounOfAction RussianNounOfAction(std::string_view verb) {
    // The reviewed nouns come first: the derivations miss the nouns Russian
    // makes otherwise (выбрать: выбор, вставить: вставка).
    static const NounTable reviewed = ParseTable(morphology_data::kRussianVerbalNounsReviewed);
    static const NounTable table = ParseTable(morphology_data::kRussianVerbalNouns);
    auto find = [&](const std::string& key) -> const TRusNounOfAction* {
        if (const auto it = reviewed.find(key); it != reviewed.end()) return &it->second;
        const auto it = table.find(key);
        return it == table.end() ? nullptr : &it->second;
    };
    const std::string key = Key(verb);
    if (const TRusNounOfAction* noun = find(key)) return *noun;
    // A borrowed verb made perfective by a prefix that adds no meaning of its
    // own (заблокировать, смонтировать, отформатировать) names its action by
    // the noun of the verb without it (блокирование, монтирование), where it
    // has none of its own; раз-, пере-, де- and the like make other verbs
    // (разблокировать) and keep the builder's noun.
    if (!EndsWithText(key, "irovat'", false) && !EndsWithText(key, "izovat'", false)) return {};
    for (std::string_view prefix : {"za", "s", "ot", "pro", "na"}) {
        if (key.size() < prefix.size() + 8 || key.compare(0, prefix.size(), prefix) != 0) continue;
        if (const TRusNounOfAction* noun = find(key.substr(prefix.size()))) return *noun;
    }
    return {};
}

bool RussianVerbWithoutPastPassive(std::string_view verb) {
    static const std::unordered_set<std::string> list = ParseList(morphology_data::kRussianNoPastPassive);
    return list.count(Key(verb)) > 0;
}

const TRusPassiveParticiples* RussianAttestedPassiveParticiples(std::string_view verb) {
    static const ParticipleTable table = ParseParticiples(morphology_data::kRussianPassiveParticiples);
    const auto it = table.find(Key(verb));
    return it == table.end() ? nullptr : &it->second;
}

bool RussianUncountedNoun(std::string_view lemma) {
    static const std::unordered_set<std::string> list = ParseList(morphology_data::kRussianUncountedNouns);
    return list.count(Key(lemma)) > 0;
}

} // namespace pramik2
