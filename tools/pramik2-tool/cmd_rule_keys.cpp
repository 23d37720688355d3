// SPDX-License-Identifier: GPL-3.0-or-later
// `rule-keys`: checks that the shipped dictionaries hold every key, category
// name and lemma spelling the transfer rules name.
#include "dictionary/untLinieSlownika.h"
#include "dictionary/untSlownikTekst.h"
#include "dictionary/untStart.h"
#include "engine/rules/RuleKeys.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"
#include "tools/pramik2-tool/ProgramFolder.h"
#include "tools/pramik2-tool/ToolCommand.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <set>

namespace pramik2::tool {

namespace {

constexpr int kProduct = 14;

// Russian headwords carry their stress; the rules compare without it.
std::string Folded(std::string_view text, int language) {
    return StressToMark(text, language, false);
}

// The words of one language the files offer: main-dictionary headwords,
// lemmas the word-form index leads to, and category names.
struct LanguageWords {
    std::set<std::string> headwords, lemmas, categories;
};

bool ReadLines(const std::string& path, int mode, std::vector<std::string>& lines) {
    TLinieSlownika list;
    if (!list.LoadFromFile(path)) return false;
    const TKod& codec = LineCodec();
    for (int i = 0; i < list.Count(); ++i) lines.push_back(codec.DecodeRecord(list.Get(i), kProduct, mode));
    return true;
}

std::string Before(std::string_view line, char separator) {
    std::string_view key = line.substr(0, std::min(line.size(), line.find(separator)));
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    while (!key.empty() && key.front() == ' ') key.remove_prefix(1);
    return std::string(key);
}

bool LoadLanguage(const std::filesystem::path& folder, int language, LanguageWords& words,
                  std::string& missing) {
    const bool ru = language == kLangRussian;
    std::vector<std::string> main, index, categories;
    const char* mainName = ru ? "ruspol2.sg" : "polrus2.sg";
    const char* indexName = ru ? "rus2.so" : "pol2.so";
    const char* categoryName = ru ? "rus2.skt" : "pol2.skt";
    if (!ReadLines((folder / mainName).string(), kCodecMainDictionary, main))
        missing += std::string(" ") + mainName;
    if (!ReadLines((folder / indexName).string(), kCodecFormIndex, index))
        missing += std::string(" ") + indexName;
    if (!ReadLines((folder / categoryName).string(), kCodecOtherList, categories))
        missing += std::string(" ") + categoryName;
    for (const std::string& l : main) words.headwords.insert(Folded(Before(l, '_'), language));
    // An index line: form, "\", one type byte, the lemma and maybe a priority mark.
    for (const std::string& l : index) {
        if (l.find('\\') == std::string::npos) continue;
        words.lemmas.insert(Folded(ReferenceTarget(l, "\\", true), language));
    }
    for (const std::string& l : categories) words.categories.insert(Before(l, '='));
    return missing.empty();
}

bool Present(const rules::RuleKey& k, const LanguageWords& w) {
    const std::string text = Folded(k.Text(), k.language);
    switch (k.kind) {
    case rules::RuleKeyKind::Key: return w.headwords.count(text) > 0;
    case rules::RuleKeyKind::Lemma: return w.headwords.count(text) > 0 || w.lemmas.count(text) > 0;
    case rules::RuleKeyKind::Category: return w.categories.count(text) > 0;
    }
    return false;
}

const char* KindName(rules::RuleKeyKind kind) {
    switch (kind) {
    case rules::RuleKeyKind::Key: return "key";
    case rules::RuleKeyKind::Lemma: return "lemma";
    case rules::RuleKeyKind::Category: return "category";
    }
    return "";
}

} // namespace

int RunRuleKeys(const Args& args, ToolIo& io) {
    Args rest = args;
    std::string program;
    TakeOption(rest, "program", program);
    const bool counts = TakeFlag(rest, "counts");
    RejectUnknownOptions(rest);
    if (!rest.empty()) throw UsageError("unexpected argument " + rest[0]);

    const std::string folder = FindProgramFolder(program);
    if (folder.empty()) {
        io.err << "rule-keys: no program folder with the dictionary files\n";
        return 1;
    }
    StartUp({.ReadSettings = false, .MakeDictionaries = false});
    LanguageWords polish, russian;
    std::string unread;
    LoadLanguage(folder, kLangPolish, polish, unread);
    LoadLanguage(folder, kLangRussian, russian, unread);
    FreeLineCodec();
    if (!unread.empty()) {
        io.err << "rule-keys: cannot read" << unread << " in '" << folder << "'\n";
        return 1;
    }

    // Per family and language: how many words, how many missing.
    std::map<std::pair<std::string, std::string>, std::pair<int, int>> tally;
    int mandatoryMissing = 0, optionalMissing = 0;
    for (const rules::RuleKey& k : rules::AllRuleKeys()) {
        const bool ru = k.language == kLangRussian;
        auto& t = tally[{std::string(k.family), ru ? "ru" : "pl"}];
        ++t.first;
        if (Present(k, ru ? russian : polish)) continue;
        ++t.second;
        const bool mandatory = k.need == rules::RuleKeyNeed::Mandatory;
        (mandatory ? mandatoryMissing : optionalMissing) += 1;
        io.out << "missing " << (mandatory ? "" : "optional ") << KindName(k.kind) << " ("
               << (ru ? "ru" : "pl") << ", " << k.family << "): " << k.utf8 << "\n";
    }
    if (counts)
        for (const auto& [key, t] : tally)
            io.out << key.first << " (" << key.second << "): " << t.first - t.second << " of " << t.first
                   << "\n";
    io.out << rules::AllRuleKeys().size() << " words named by the rules, " << mandatoryMissing
           << " mandatory missing, " << optionalMissing << " optional missing\n";
    return mandatoryMissing > 0 ? 1 : 0;
}

} // namespace pramik2::tool
