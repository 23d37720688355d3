// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-curated rule-support sources: entries written in the sense
// notation (homograph keys, governed cases, tags, star codes), extra
// word-form index lines, category lists and collocation templates.
//
// These rows are reviewed like code, so a row that cannot be turned into
// engine text is an error that stops the build, never a row silently dropped.
#include "tools/dictbuild/BuildDict_Internal.h"
#include "tools/dictbuild/LexiconText.h"

#include "foundation/ByteSet.h"
#include "foundation/untUtils_Russian.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace pramik2::dictbuild::detail {

namespace {

struct RowReader {
    std::vector<std::string> rows;
    std::map<std::string, int, std::less<>> columns;

    bool Load(const std::string& path) {
        if (!ReadTextLines(path, rows)) return false;
        if (rows.empty()) return true;
        int i = 0;
        for (std::string_view f : SplitFields(rows[0])) columns[std::string(f)] = i++;
        return true;
    }
    int Column(std::string_view name) const {
        const auto it = columns.find(name);
        return it == columns.end() ? -1 : it->second;
    }
};

std::string_view At(const std::vector<std::string_view>& f, int column) {
    return column >= 0 && static_cast<std::size_t>(column) < f.size() ? f[static_cast<std::size_t>(column)]
                                                                      : std::string_view();
}

std::string LangName(int language) {
    return language == 0 ? "pl" : "ru";
}

std::string RowRef(const std::string& path, std::size_t row) {
    return path + ":" + std::to_string(row + 1);
}

// Bytes that would split a written sense or template into several.
const ByteSet& SenseBreakers() {
    static const ByteSet set = ByteSet::Of("#,;|\xA6\xD7") | ByteSet::Range(0, 31);
    return set;
}

// The lemma a homograph key stands for: the key without its trailing digits
// and the letters the rules append to a digit ("jaki0S", "o1G").
std::string LemmaOfKey(std::string key) {
    while (!key.empty() && ((key.back() >= '0' && key.back() <= '9') ||
                            ((key.back() == 'S' || key.back() == 'G') && key.size() > 1 &&
                             key[key.size() - 2] >= '0' && key[key.size() - 2] <= '9')))
        key.pop_back();
    return key;
}

// "=pos" or "=pos:lemma": the fitted code of the lemma (the key's lemma when
// none is named), else the default code of the part of speech, counted as
// unfitted. Any other text is the code itself.
bool ResolveCode(std::string_view text, const std::string& word, int language, const CodeTable& codes,
                 std::string& code, int& unfitted) {
    if (text.empty() || text.front() != '=') return LexiconToEngine(text, 0, code);
    std::string_view pos = text.substr(1);
    std::string lemma = LemmaOfKey(word);
    if (const std::size_t colon = pos.find(':'); colon != std::string_view::npos) {
        if (!LexiconToEngine(pos.substr(colon + 1), language, lemma)) return false;
        pos = pos.substr(0, colon);
    }
    if (pos.empty() || lemma.empty()) return false;
    code = codes.Find(lemma, pos);
    // The fitting files name some classes more finely than "n", "v", "adj".
    static const std::map<std::string_view, std::vector<std::string_view>, std::less<>> related = {
        {"v", {"modal"}},
        {"n", {"pn", "acronym", "abbreviation"}},
        {"adj", {"participleAdjective", "possessiveAdjective", "pronoun"}},
    };
    if (const auto it = related.find(pos); code.empty() && it != related.end())
        for (std::string_view other : it->second)
            if (code = codes.Find(lemma, other); !code.empty()) break;
    if (code.empty()) {
        ++unfitted;
        code = language == 0 ? DefaultPolishCode(pos, "") : DefaultRussianCode(pos, "");
    }
    return !code.empty();
}

} // namespace

bool WriteSense(std::string_view text, int sourceLanguage, int targetLanguage, const CodeTable& targetCodes,
                std::string& out, int& unfitted) {
    out.clear();
    std::string lastWord;
    for (const std::string& token : SplitList(text, " ")) {
        std::string piece;
        if (token.front() == '*') {
            if (!ResolveCode(std::string_view(token).substr(1), lastWord, targetLanguage, targetCodes, piece,
                             unfitted))
                return false;
            piece = "*" + piece;
        } else if (token.front() == '$') {
            const std::string_view body = std::string_view(token).substr(1);
            const std::size_t colon = body.find(':');
            std::string source, target;
            if (colon != std::string_view::npos &&
                !LexiconToEngine(body.substr(0, colon), sourceLanguage, source))
                return false;
            if (!LexiconToEngine(colon == std::string_view::npos ? body : body.substr(colon + 1),
                                 targetLanguage, target))
                return false;
            piece = "$" + (colon == std::string_view::npos ? target : source + ":" + target);
        } else if (token.front() == '+') {
            if (!LexiconToEngine(token, 0, piece)) return false;
        } else {
            if (!LexiconToEngine(token, targetLanguage, piece)) return false;
            if (token.front() != '(' && token.front() != '<') lastWord = piece;
        }
        if (!out.empty()) out += ' ';
        out += piece;
    }
    for (unsigned char b : out)
        if (SenseBreakers().Has(b)) return false;
    return !out.empty();
}

namespace {

// The "$" pieces of a written sense that the other one lacks, appended to it:
// a row of the government table that names an equivalent a rule row already
// gives adds its government to that sense instead of a second sense.
void MergeGovernment(std::string& into, const std::string& from) {
    std::size_t p = 0;
    while (p < from.size()) {
        std::size_t end = from.find(' ', p);
        if (end == std::string::npos) end = from.size();
        const std::string piece = from.substr(p, end - p);
        if (!piece.empty() && piece.front() == '$' &&
            (" " + into + " ").find(" " + piece + " ") == std::string::npos)
            into += " " + piece;
        p = end + 1;
    }
}

} // namespace

bool ReadRuleEntries(const std::string& path, EntrySet& entries, int targetLanguage, const CodeTable& codes,
                     const CodeTable& targetCodes, int& unfitted, std::string& error, bool mergeGovernment) {
    RowReader r;
    if (!r.Load(path)) {
        error = "cannot read " + path;
        return false;
    }
    const int language = entries.language;
    const int cHead = r.Column(LangName(language)), cCases = r.Column("cases"), cGroups = r.Column("groups"),
              cCode = r.Column("code"), cStar = r.Column("star"),
              cSenses = r.Column(LangName(targetLanguage));
    if (cHead < 0 || cCode < 0 || cSenses < 0) {
        error = path + ": the header needs the columns " + LangName(language) + ", code and " +
                LangName(targetLanguage);
        return false;
    }
    for (std::size_t i = 1; i < r.rows.size(); ++i) {
        if (r.rows[i].empty() || r.rows[i].front() == '#') continue;
        const auto f = SplitFields(r.rows[i]);
        std::string head;
        if (!LexiconToEngine(At(f, cHead), language, head) || !SafeHeadword(head, language)) {
            error = RowRef(path, i) + ": bad headword";
            return false;
        }
        // A row without code and senses gives only groups and governed cases
        // to an entry that the glossaries bring (valency tags of a verb).
        const bool entryOnly = At(f, cCode).empty() && At(f, cSenses).empty();
        std::string code;
        if (!entryOnly && (!ResolveCode(At(f, cCode), head, language, codes, code, unfitted) ||
                           code.empty() || code.find(' ') != std::string::npos)) {
            error = RowRef(path, i) + ": bad code";
            return false;
        }
        const std::string star(At(f, cStar));
        if (!star.empty() && (language != 0 || star.size() != 2 || star.front() != '*')) {
            error = RowRef(path, i) + ": a star code is one letter after \"*\", on Polish headwords only";
            return false;
        }
        Entry& entry = entries.EntryOf(head);
        entries.ruleHeadwords.insert(head);
        const std::string cases(At(f, cCases));
        if (!cases.empty()) {
            if (cases.find_first_not_of("1234567") != std::string::npos ||
                (!entry.markedWord.empty() && entry.markedWord != cases)) {
                error =
                    RowRef(path, i) + ": governed cases are case digits, the same on every row of an entry";
                return false;
            }
            entry.markedWord = cases;
        }
        for (const std::string& group : SplitList(At(f, cGroups), ",")) {
            std::string g;
            if (!LexiconToEngine(group, 0, g) || g.find_first_of("{}") != std::string::npos) {
                error = RowRef(path, i) + ": bad group";
                return false;
            }
            if (std::find(entry.categories.begin(), entry.categories.end(), g) == entry.categories.end())
                entry.categories.push_back(g);
        }
        if (entryOnly) continue;
        SubRecord* record = nullptr;
        for (SubRecord& s : entry.subRecords)
            if (s.code == code && s.starCode == star) record = &s;
        if (!record) {
            entry.subRecords.push_back(SubRecord{code, {}, star});
            record = &entry.subRecords.back();
        }
        for (const std::string& text : SplitList(At(f, cSenses), ";")) {
            Sense sense;
            if (!WriteSense(text, language, targetLanguage, targetCodes, sense.written, unfitted)) {
                error = RowRef(path, i) + ": bad sense \"" + text + "\"";
                return false;
            }
            // The first word stands for the sense where the glossary readers
            // compare equivalents, so a glossary row repeating it adds nothing.
            const std::string first = sense.written.substr(0, sense.written.find(' '));
            auto same = std::find_if(record->senses.begin(), record->senses.end(), [&](const Sense& s) {
                return !s.equivalents.empty() && s.equivalents.front().text == first;
            });
            if (mergeGovernment && same != record->senses.end()) {
                MergeGovernment(same->written, sense.written);
                continue;
            }
            sense.equivalents.push_back(Equivalent{first, ""});
            record->senses.push_back(std::move(sense));
        }
        if (record->senses.empty()) {
            error = RowRef(path, i) + ": no sense";
            return false;
        }
    }
    return true;
}

bool ReadRuleIndex(const std::string& path, int language, std::vector<ExtraIndexLine>& lines,
                   std::string& error) {
    RowReader r;
    if (!r.Load(path)) {
        error = "cannot read " + path;
        return false;
    }
    const int cForm = r.Column("form"), cType = r.Column("type"), cLemma = r.Column("lemma"),
              cPriority = r.Column("priority");
    if (cForm < 0 || cType < 0 || cLemma < 0) {
        error = path + ": the header needs the columns form, type and lemma";
        return false;
    }
    for (std::size_t i = 1; i < r.rows.size(); ++i) {
        if (r.rows[i].empty() || r.rows[i].front() == '#') continue;
        const auto f = SplitFields(r.rows[i]);
        ExtraIndexLine line;
        const std::string type(At(f, cType)), priority(At(f, cPriority));
        const auto number = [](const std::string& s, int& v) {
            if (s.empty() || s.size() > 3 || s.find_first_not_of("0123456789") != std::string::npos)
                return false;
            v = std::stoi(s);
            return true;
        };
        if (!LexiconToEngine(At(f, cForm), language, line.form) || !SafeHeadword(line.form, language) ||
            !LexiconToEngine(At(f, cLemma), language, line.lemma) || !SafeHeadword(line.lemma, language) ||
            !number(type, line.type) || line.type < 1 || line.type > 255 ||
            (!priority.empty() && !number(priority, line.priority))) {
            error = RowRef(path, i) + ": bad index row";
            return false;
        }
        lines.push_back(std::move(line));
    }
    return true;
}

bool ReadCategories(const std::string& path, int language, std::vector<std::string>& lines,
                    std::string& error) {
    RowReader r;
    if (!r.Load(path)) {
        error = "cannot read " + path;
        return false;
    }
    const int cName = r.Column("category"), cItem = r.Column("item");
    if (cName < 0 || cItem < 0) {
        error = path + ": the header needs the columns category and item";
        return false;
    }
    // Names in the order they first come, items in row order.
    std::vector<std::pair<std::string, std::string>> categories;
    for (std::size_t i = 1; i < r.rows.size(); ++i) {
        if (r.rows[i].empty() || r.rows[i].front() == '#') continue;
        const auto f = SplitFields(r.rows[i]);
        std::string name, item;
        if (!LexiconToEngine(At(f, cName), language, name) || name.size() < 2 || name.back() != '$' ||
            name.find_first_of("=, ") != std::string::npos ||
            !LexiconToEngine(At(f, cItem), language, item) || item.empty() ||
            item.find_first_of("=,") != std::string::npos || item.front() == ' ' || item.back() == ' ') {
            error = RowRef(path, i) + ": bad category row";
            return false;
        }
        // The rules compare lemmas without stress.
        item = StressToMark(item, language, false);
        auto it = std::find_if(categories.begin(), categories.end(),
                               [&](const auto& c) { return c.first == name; });
        if (it == categories.end()) {
            categories.emplace_back(name, name + "=" + item);
        } else {
            it->second += "," + item;
        }
    }
    for (auto& c : categories) lines.push_back(std::move(c.second));
    return true;
}

bool ReadWordListCategory(const std::string& path, const std::string& name, std::vector<std::string>& lines,
                          std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line, value = name + "=";
    const std::size_t empty = value.size();
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.front() == '#') continue;
        // Only plain lower-case words: the list is compared with the lower
        // case of a word with no Polish letter.
        if (!std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
            error = path + ":" + std::to_string(number) + ": not a lower-case word of ASCII letters";
            return false;
        }
        if (value.size() > empty) value += ',';
        value += line;
    }
    if (value.size() > empty) lines.push_back(std::move(value));
    return true;
}

bool ReadTemplates(const std::string& path, int sourceLanguage, int targetLanguage,
                   const CodeTable& targetCodes, std::vector<std::string>& lines, int& unfitted,
                   std::string& error) {
    RowReader r;
    if (!r.Load(path)) {
        error = "cannot read " + path;
        return false;
    }
    const int cKey = r.Column("key"), cPattern = r.Column("pattern");
    if (cKey < 0 || cPattern < 0) {
        error = path + ": the header needs the columns key and pattern";
        return false;
    }
    for (std::size_t i = 1; i < r.rows.size(); ++i) {
        if (r.rows[i].empty() || r.rows[i].front() == '#') continue;
        const auto f = SplitFields(r.rows[i]);
        const std::string_view pattern = At(f, cPattern);
        const std::size_t eq = pattern.find(" = ");
        std::string key, left, right;
        bool ok = LexiconToEngine(At(f, cKey), sourceLanguage, key) && SafeHeadword(key, sourceLanguage) &&
                  key.find(' ') == std::string::npos && eq != std::string_view::npos &&
                  LexiconToEngine(pattern.substr(0, eq), sourceLanguage, left) &&
                  left.find_first_of(",;=_") == std::string::npos;
        // Alternatives of the translation are "/"-separated; each is a sense.
        for (const std::string& alternative :
             ok ? SplitList(pattern.substr(eq + 3), "/") : std::vector<std::string>()) {
            std::string sense;
            if (!WriteSense(alternative, sourceLanguage, targetLanguage, targetCodes, sense, unfitted)) {
                ok = false;
                break;
            }
            right += (right.empty() ? "" : " / ") + sense;
        }
        if (!ok || right.empty()) {
            error = RowRef(path, i) + ": bad template";
            return false;
        }
        lines.push_back(key + "_" + left + " = " + right);
    }
    return true;
}

bool ReadRuleSources(const std::filesystem::path& lex, EntrySet& polish, EntrySet& russian,
                     const CodeTable& plCodes, const CodeTable& ruCodes, BuildReport& report,
                     std::string& error) {
    if (std::filesystem::exists(lex / kPolRules) &&
        !ReadRuleEntries((lex / kPolRules).string(), polish, 6, plCodes, ruCodes, report.unfittedCodes,
                         error))
        return false;
    if (std::filesystem::exists(lex / kRusRules) &&
        !ReadRuleEntries((lex / kRusRules).string(), russian, 0, ruCodes, plCodes, report.unfittedCodes,
                         error))
        return false;
    // The everyday set phrases and formulas (не за что: nie ma za co, brać
    // udział: принимать участие) in the same notation, after the rule entries
    // so that a key the rules name keeps its senses first.
    if (std::filesystem::exists(lex / kPolPhrases) &&
        !ReadRuleEntries((lex / kPolPhrases).string(), polish, 6, plCodes, ruCodes, report.unfittedCodes,
                         error))
        return false;
    if (std::filesystem::exists(lex / kRusPhrases) &&
        !ReadRuleEntries((lex / kRusPhrases).string(), russian, 0, ruCodes, plCodes, report.unfittedCodes,
                         error))
        return false;
    // The government table after them: its rows add the verbs and adjectives
    // whose government differs and the government of equivalents a rule row
    // already gives.
    if (std::filesystem::exists(lex / kPolGovernment) &&
        !ReadRuleEntries((lex / kPolGovernment).string(), polish, 6, plCodes, ruCodes, report.unfittedCodes,
                         error, true))
        return false;
    if (std::filesystem::exists(lex / kRusGovernment) &&
        !ReadRuleEntries((lex / kRusGovernment).string(), russian, 0, ruCodes, plCodes, report.unfittedCodes,
                         error, true))
        return false;
    return true;
}

bool WriteRuleListFiles(const std::filesystem::path& lex, const std::filesystem::path& out,
                        const CodeTable& plCodes, const CodeTable& ruCodes, BuildReport& report,
                        std::string& error) {
    // Category lists and templates of both source languages; a missing
    // source gives an empty file, so the program folder is always complete.
    struct ListFile {
        const char* source;
        const char* target;
        FileKind kind;
        int language;
        const CodeTable& targetCodes;
        int& count;
    };
    const ListFile files[] = {
        {kPolCategoriesSource, kPolCategories, FileKind::Categories, 0, ruCodes, report.categoryLines[0]},
        {kRusCategoriesSource, kRusCategories, FileKind::Categories, 6, plCodes, report.categoryLines[1]},
        {kPolTemplatesSource, kPolRusCollocations, FileKind::Collocations, 0, ruCodes,
         report.templateLines[0]},
        {kRusTemplatesSource, kRusPolCollocations, FileKind::Collocations, 6, plCodes,
         report.templateLines[1]},
    };
    for (const ListFile& f : files) {
        std::vector<std::string> lines;
        const std::filesystem::path source = lex / f.source;
        if (std::filesystem::exists(source)) {
            const bool ok = f.kind == FileKind::Categories
                                ? ReadCategories(source.string(), f.language, lines, error)
                                : ReadTemplates(source.string(), f.language, f.language == 0 ? 6 : 0,
                                                f.targetCodes, lines, report.unfittedCodes, error);
            if (!ok) return false;
        }
        if (f.kind == FileKind::Categories && f.language == 0 &&
            std::filesystem::exists(lex / kEnglishWords) &&
            !ReadWordListCategory((lex / kEnglishWords).string(), "english$", lines, error))
            return false;
        f.count = static_cast<int>(lines.size());
        if (!WriteDictionaryFile((out / f.target).string(), std::move(lines), f.kind, f.language, error))
            return false;
    }
    return true;
}

} // namespace pramik2::dictbuild::detail
