// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/dictbuild/BuildDict.h"

#include "tools/dictbuild/BuildDict_Internal.h"
#include "tools/dictbuild/LexiconText.h"
#include "tools/dictbuild/SenseOrder.h"

#include "foundation/Cp1250Lit.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace pramik2::dictbuild {

namespace detail {

using namespace pramik2::literals;

std::string NameCategory(std::string_view type) {
    if (type == "city") return "miasto";
    if (type == "given-name-m") return "imię męskie"_cp;
    if (type == "given-name-f") return "imię żeńskie"_cp;
    if (type == "surname") return "nazwisko";
    static constexpr std::string_view geographic[] = {"country", "region",   "river",     "lake", "sea",
                                                      "island",  "mountain", "continent", "place"};
    for (std::string_view g : geographic)
        if (type == g) return "nazwa geograficzna";
    return {};
}

// A noun code for a name from its ending and kind: feminine for a given name
// of a woman and for the usual feminine endings, else masculine.
std::string NameCode(const std::string& name, std::string_view type, int language) {
    if (name.find(' ') != std::string::npos) return language == 0 ? "79" : "99";
    const auto last = name.empty() ? 0 : static_cast<unsigned char>(name.back());
    const bool feminineEnding =
        language == 0 ? last == 'a' : (last == 'a' || last == 0xE2 || last == 0xE1 || last == 0xE4);
    const bool person = type == "given-name-m" || type == "given-name-f" || type == "surname";
    if (type == "given-name-f" || (feminineEnding && type != "given-name-m"))
        return person ? (language == 0 ? "2" : "20") : "2";
    if (person) return language == 0 ? "0" : "10";
    return "1";
}

namespace {

void AddName(EntrySet& set, const std::string& headword, const std::string& equivalent,
             const std::string& code, const std::string& equivalentCode, const std::string& category) {
    Entry& e = set.EntryOf(headword);
    if (!category.empty() &&
        std::find(e.categories.begin(), e.categories.end(), category) == e.categories.end())
        e.categories.push_back(category);
    SubRecord& r = set.SubRecordOf(e, code);
    for (const Sense& s : r.senses)
        if (s.equivalents.front().text == equivalent) return;
    r.senses.push_back(Sense{{Equivalent{equivalent, equivalentCode}}, {}, {}, {}});
}

} // namespace

bool ReadNames(const std::string& path, std::vector<std::string>& polishLines,
               std::vector<std::string>& russianLines, int& skipped) {
    std::vector<std::string> rows;
    if (!ReadTextLines(path, rows)) return false;
    EntrySet polish, russian;
    polish.language = 0;
    russian.language = 6;
    int cType = 0, cPl = 1, cRu = 2;
    if (!rows.empty()) {
        const auto h = SplitFields(rows[0]);
        for (std::size_t i = 0; i < h.size(); ++i) {
            if (h[i] == "type") cType = static_cast<int>(i);
            if (h[i] == "pl") cPl = static_cast<int>(i);
            if (h[i] == "ru") cRu = static_cast<int>(i);
        }
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto f = SplitFields(rows[i]);
        const auto at = [&](int c) {
            return static_cast<std::size_t>(c) < f.size() ? f[static_cast<std::size_t>(c)]
                                                          : std::string_view();
        };
        const std::string_view type = at(cType);
        std::string pl;
        if (at(cPl).empty() || at(cRu).empty()) continue;
        if (!LexiconToEngine(at(cPl), 0, pl) || !SafeHeadword(pl, 0)) {
            ++skipped;
            continue;
        }
        const std::string category = NameCategory(type);
        const std::string plCode = NameCode(pl, type, 0);
        for (const std::string& item : SplitList(at(cRu), ";")) {
            std::string ru;
            if (!LexiconToEngine(item, 6, ru) || !SafeHeadword(ru, 6)) {
                ++skipped;
                continue;
            }
            const std::string ruCode = NameCode(ru, type, 6);
            AddName(polish, pl, ru, plCode, ruCode, category);
            AddName(russian, ru, pl, ruCode, plCode, category);
        }
    }
    polishLines = polish.Lines();
    russianLines = russian.Lines();
    return true;
}

namespace {

// The code check over both main dictionaries, from the inflection lists.
bool CheckAllCodes(const BuildOptions& options, const std::string& reportDir,
                   const std::filesystem::path& forms, EntrySet& polish, EntrySet& russian,
                   BuildReport& report, std::string& error) {
    namespace fs = std::filesystem;
    FormsIndex plForms, ruForms;
    LoadFormsIndex((forms / "pl-forms.tsv").string(), 0, plForms);
    LoadFormsIndex((forms / "ru-forms.tsv").string(), 6, ruForms);
    report.agreedPhrases = AgreeRussianPhrases(polish, ruForms);
    CodeExceptions exceptions;
    const fs::path exceptionsPath = fs::path(options.lexiconDir) / "code-exceptions.tsv";
    if (fs::exists(exceptionsPath) && !exceptions.Load(exceptionsPath.string())) {
        error = "cannot read " + exceptionsPath.string();
        return false;
    }
    // A pinned code was reviewed: the forms it gets wrong are the other word's.
    const fs::path pinsPath = fs::path(options.lexiconDir) / kCodePins;
    if (fs::exists(pinsPath) && !exceptions.Load(pinsPath.string())) {
        error = "cannot read " + pinsPath.string();
        return false;
    }
    std::string reportPath;
    if (!reportDir.empty()) {
        std::error_code ec;
        fs::create_directories(reportDir, ec);
        reportPath = (fs::path(reportDir) / kCodeCheckReport).string();
    }
    CodeCheckSummary summary;
    const bool ok = CheckCodes(polish, russian, plForms, ruForms, exceptions, reportPath, summary, error);
    for (int i = 0; i < 2; ++i) {
        report.codesChecked[i] = summary.checked[i];
        report.codesMismatched[i] = summary.mismatched[i];
        report.codesRefitted[i] = summary.refitted[i];
    }
    return ok;
}

// The words of a word list (commonest first) that have no entry and are not
// among the reviewed absences (absent-pl.tsv, absent-ru.tsv: word, reason);
// each as its rank and word, in lexicon text.
// A word that several lists hold counts once (`seen`).
bool FrequentAbsences(const std::filesystem::path& wordList, const std::filesystem::path& reviewed,
                      const EntrySet& set, std::vector<std::pair<int, std::string>>& absent, int& listed,
                      std::set<std::string>& seen, std::string& error) {
    std::vector<std::string> rows;
    if (!ReadTextLines(wordList.string(), rows)) {
        error = "cannot read " + wordList.string();
        return false;
    }
    std::set<std::string> known;
    std::vector<std::string> reasons;
    if (std::filesystem::exists(reviewed)) {
        if (!ReadTextLines(reviewed.string(), reasons)) {
            error = "cannot read " + reviewed.string();
            return false;
        }
        for (std::size_t i = 1; i < reasons.size(); ++i) {
            const std::string& row = reasons[i];
            if (row.empty() || row[0] == '#') continue;
            std::string word;
            const std::size_t tab = row.find('\t');
            if (tab == std::string::npos || tab + 1 == row.size()) {
                error = reviewed.string() + ": row " + std::to_string(i + 1) + " gives no reason";
                return false;
            }
            if (LexiconToEngine(std::string_view(row).substr(0, tab), set.language, word))
                known.insert(PlainKey(word, set.language));
        }
    }
    int rank = 0;
    for (const std::string& row : rows) {
        if (row.empty() || row[0] == '#') continue;
        ++rank;
        std::string word;
        const std::string_view first = std::string_view(row).substr(0, row.find_first_of("\t "));
        if (first.empty() || !LexiconToEngine(first, set.language, word)) continue;
        const std::string key = PlainKey(word, set.language);
        if (!seen.insert(key).second || set.byPlainKey.count(key)) continue;
        // A Polish verb used only with "się" has its entry under "X się".
        if (set.language == 0 && set.byPlainKey.count(PlainKey(word + " si\xEA", 0))) continue;
        if (known.count(key))
            ++listed;
        else
            absent.emplace_back(rank, std::string(first));
    }
    return true;
}

// Checks both word lists and writes the unlisted absences into reportDir
// (kAbsenceReport) when one is given.
bool CheckFrequentAbsences(const std::filesystem::path& lex, const std::string& reportDir,
                           const EntrySet& polish, const EntrySet& russian, BuildReport& report,
                           std::string& error) {
    namespace fs = std::filesystem;
    std::string text = "lang\trank\tword\n";
    const struct {
        const char* lang;
        const EntrySet& set;
    } lists[] = {{"pl", polish}, {"ru", russian}};
    for (int i = 0; i < 2; ++i) {
        // The word list that ranks lemmas, then the longer one kept for this check only.
        std::set<std::string> seen;
        report.frequentAbsent[i] = 0;
        for (const char* suffix : {"-freq.txt", "-freq-wide.txt"}) {
            const fs::path wordList = lex / (std::string(lists[i].lang) + suffix);
            if (!fs::exists(wordList)) continue;
            std::vector<std::pair<int, std::string>> absent;
            if (!FrequentAbsences(wordList, lex / (std::string("absent-") + lists[i].lang + ".tsv"),
                                  lists[i].set, absent, report.frequentListed[i], seen, error))
                return false;
            report.frequentChecked[i] = true;
            report.frequentAbsent[i] += static_cast<int>(absent.size());
            for (const auto& [rank, word] : absent)
                text += std::string(lists[i].lang) + "\t" + std::to_string(rank) + "\t" + word + "\n";
        }
    }
    if (reportDir.empty()) return true;
    std::error_code ec;
    fs::create_directories(reportDir, ec);
    const fs::path path = fs::path(reportDir) / kAbsenceReport;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace

} // namespace detail

bool BuildDictionaries(const BuildOptions& options, BuildReport& report, std::string& error,
                       const std::string& reportDir) {
    namespace fs = std::filesystem;
    using namespace detail;
    const fs::path lex(options.lexiconDir);
    const fs::path forms(options.formsDir.empty() ? options.lexiconDir : options.formsDir);
    const fs::path out(options.outDir);
    std::error_code ec;
    fs::create_directories(out, ec);
    if (!fs::is_directory(out)) {
        error = "cannot create " + out.string();
        return false;
    }
    auto exists = [](const fs::path& p) { return fs::exists(p); };

    CodeTable plCodes, ruCodes;
    plCodes.language = 0;
    ruCodes.language = 6;
    if (exists(lex / "pl-codes.tsv")) plCodes.Load((lex / "pl-codes.tsv").string());
    if (exists(lex / "ru-codes.tsv")) ruCodes.Load((lex / "ru-codes.tsv").string());
    if (exists(lex / kCodePins) &&
        (!plCodes.LoadPins((lex / kCodePins).string()) || !ruCodes.LoadPins((lex / kCodePins).string()))) {
        error = "cannot read " + (lex / kCodePins).string();
        return false;
    }

    EntrySet russian, polish;
    russian.language = 6;
    polish.language = 0;
    // A pinned code holds wherever its word stands, as a headword or as an equivalent.
    for (const auto& [word, code] : plCodes.pinned) {
        polish.pinnedCodes.insert(word + '\t' + code);
        russian.pinnedEquivalentCodes.insert(word + '\t' + code);
    }
    for (const auto& [word, code] : ruCodes.pinned) {
        russian.pinnedCodes.insert(word + '\t' + code);
        polish.pinnedEquivalentCodes.insert(word + '\t' + code);
    }
    for (const char* name : {"ru-pl.tsv", "pl-ru.tsv"})
        if (!exists(lex / name)) {
            error = "missing glossary " + (lex / name).string();
            return false;
        }
    // The stress of Russian words that hand-curated rows write without it.
    if (exists(lex / "ru-stress.tsv") && !russian.LoadStress((lex / "ru-stress.tsv").string())) {
        error = "cannot read " + (lex / "ru-stress.tsv").string();
        return false;
    }
    int& skipped = report.skippedRows;
    // The rule-support entries come first, so their senses lead their entries.
    if (!ReadRuleSources(lex, polish, russian, plCodes, ruCodes, report, error)) return false;
    // The hand-curated vocabularies lead the entries they share with the
    // glossary, in this order: the core words; the terms of program interfaces
    // (in a program "hasło" is a password before it is a slogan); the function
    // phrases of help and manuals (с помощью: za pomocą); technical, computing
    // and office words the glossary lacks, with the reflexive pairs of such
    // verbs; the abbreviations of program and help text, written with their
    // full stop (знач. = wart.), so that a word read with the stop after it
    // finds the abbreviation and the stop stays inside the sentence. Each is
    // optional.
    static constexpr const char* kLeadingVocabularies[] = {"core", "interface", "help", "technical",
                                                           "abbreviations"};
    for (const char* name : kLeadingVocabularies) {
        const auto path = lex / (std::string(name) + "-ru-pl.tsv");
        if (exists(path) && !ReadRussianGlossary(path.string(), russian, ruCodes, plCodes, skipped)) {
            error = "cannot read " + path.string();
            return false;
        }
    }
    MarkHandPlacedSenses(russian);
    if (!ReadRussianGlossary((lex / "ru-pl.tsv").string(), russian, ruCodes, plCodes, skipped)) {
        error = "cannot read " + (lex / "ru-pl.tsv").string();
        return false;
    }
    for (const char* name : kLeadingVocabularies) {
        const auto path = lex / (std::string(name) + "-pl-ru.tsv");
        if (exists(path) && !ReadPolishGlossary(path.string(), polish, plCodes, ruCodes, russian, skipped)) {
            error = "cannot read " + path.string();
            return false;
        }
    }
    MarkHandPlacedSenses(polish);
    if (!ReadPolishGlossary((lex / "pl-ru.tsv").string(), polish, plCodes, ruCodes, russian, skipped)) {
        error = "cannot read " + (lex / "pl-ru.tsv").string();
        return false;
    }

    // Names whose categories the rules read stand in the main dictionaries too.
    if (exists(lex / "names.tsv") &&
        !AddNamesToMain((lex / "names.tsv").string(), polish, russian, plCodes, ruCodes, skipped)) {
        error = "cannot read " + (lex / "names.tsv").string();
        return false;
    }

    // Supplements: headwords the glossaries lack, the frequent words added by
    // hand, the vocabulary of real text (names, abbreviations, technical
    // words) the unknown-word lists showed missing, the loans of software
    // text (English words in Polish spelling, Russian Cyrillic loans), the numerals and the
    // adverbs of adjectives first, then the pairs found through pivot
    // languages and last the pairs derived by word formation, which are less
    // certain.
    for (const char* name :
         {"frequent-ru-pl.tsv", "frequent2-ru-pl.tsv", "vocabulary-ru-pl.tsv", "loans-ru-pl.tsv",
          "numerals-ru-pl.tsv", "adverbs-ru-pl.tsv", "pivot-ru-pl.tsv", "derived-ru-pl.tsv"})
        if (exists(lex / name) &&
            !ReadRussianGlossary((lex / name).string(), russian, ruCodes, plCodes, skipped, true)) {
            error = "cannot read " + (lex / name).string();
            return false;
        }
    for (const char* name :
         {"frequent-pl-ru.tsv", "frequent2-pl-ru.tsv", "vocabulary-pl-ru.tsv", "loans-pl-ru.tsv",
          "numerals-pl-ru.tsv", "adverbs-pl-ru.tsv", "pivot-pl-ru.tsv", "derived-pl-ru.tsv"})
        if (exists(lex / name) &&
            !ReadPolishGlossary((lex / name).string(), polish, plCodes, ruCodes, russian, skipped, true)) {
            error = "cannot read " + (lex / name).string();
            return false;
        }

    report.repeatedEquivalents[0] = DropRepeatedEquivalents(polish, 6);
    report.repeatedEquivalents[1] = DropRepeatedEquivalents(russian, 0);

    // Optional word lists, commonest first: they rank the lemmas of ambiguous
    // forms, tell the frequent words for the code check and order the senses.
    if (exists(lex / "pl-freq.txt")) polish.LoadRanks((lex / "pl-freq.txt").string());
    if (exists(lex / "ru-freq.txt")) russian.LoadRanks((lex / "ru-freq.txt").string());
    if (exists(lex / "pl-freq-check.txt")) polish.LoadRanks((lex / "pl-freq-check.txt").string(), true);
    if (exists(lex / "ru-freq-check.txt")) russian.LoadRanks((lex / "ru-freq-check.txt").string(), true);
    if (!CheckAllCodes(options, reportDir, forms, polish, russian, report, error)) return false;
    // After the code check, which merges sub-records that end up with one code.
    if (!OrderAllSenses(options.sensesDir, polish, russian, plCodes, ruCodes, report, error)) return false;

    polish.DropEmpty();
    russian.DropEmpty();
    if (!CheckFrequentAbsences(lex, reportDir, polish, russian, report, error)) return false;
    std::vector<std::string> plMain = polish.Lines(), ruMain = russian.Lines();
    report.entries[0] = static_cast<int>(plMain.size());
    report.entries[1] = static_cast<int>(ruMain.size());
    if (!WriteDictionaryFile((out / kPolRusMain).string(), std::move(plMain), FileKind::Main, 0, error) ||
        !WriteDictionaryFile((out / kRusPolMain).string(), std::move(ruMain), FileKind::Main, 6, error))
        return false;

    report.formsRead[0] = exists(forms / "pl-forms.tsv");
    report.formsRead[1] = exists(forms / "ru-forms.tsv");
    std::vector<ExtraIndexLine> plExtra, ruExtra;
    if ((exists(lex / kPolRulesIndex) &&
         !ReadRuleIndex((lex / kPolRulesIndex).string(), 0, plExtra, error)) ||
        (exists(lex / kRusRulesIndex) && !ReadRuleIndex((lex / kRusRulesIndex).string(), 6, ruExtra, error)))
        return false;
    std::vector<HomographPreference> plHomographs, ruHomographs;
    if (const std::filesystem::path h = std::filesystem::path(options.sensesDir) / "homographs.tsv";
        !options.sensesDir.empty() && exists(h) &&
        (!ReadHomographPreferences(h, polish, plHomographs, error) ||
         !ReadHomographPreferences(h, russian, ruHomographs, error)))
        return false;
    std::vector<std::string> plIndex = BuildIndexLines((forms / "pl-forms.tsv").string(), polish, skipped,
                                                       plExtra, plHomographs, &report.generatedFormLemmas[0]);
    std::vector<std::string> ruIndex = BuildIndexLines((forms / "ru-forms.tsv").string(), russian, skipped,
                                                       ruExtra, ruHomographs, &report.generatedFormLemmas[1]);
    report.indexLines[0] = static_cast<int>(plIndex.size());
    report.indexLines[1] = static_cast<int>(ruIndex.size());
    if (!WriteDictionaryFile((out / kPolIndex).string(), std::move(plIndex), FileKind::Index, 0, error) ||
        !WriteDictionaryFile((out / kRusIndex).string(), std::move(ruIndex), FileKind::Index, 6, error))
        return false;

    std::vector<std::string> plNames, ruNames;
    if (exists(lex / "names.tsv") && !ReadNames((lex / "names.tsv").string(), plNames, ruNames, skipped)) {
        error = "cannot read " + (lex / "names.tsv").string();
        return false;
    }
    report.nameLines[0] = static_cast<int>(plNames.size());
    report.nameLines[1] = static_cast<int>(ruNames.size());
    if (!WriteDictionaryFile((out / kPolRusNames).string(), std::move(plNames), FileKind::Names, 0, error) ||
        !WriteDictionaryFile((out / kRusPolNames).string(), std::move(ruNames), FileKind::Names, 6, error))
        return false;
    return WriteRuleListFiles(lex, out, plCodes, ruCodes, report, error);
}

} // namespace pramik2::dictbuild
