// SPDX-License-Identifier: GPL-3.0-or-later
// Senses ordered for running text: by the frequency of their equivalents, the
// marked ones last, then as the reviewed tables say.
#include "tools/dictbuild/SenseOrder.h"

#include "tools/dictbuild/LexiconText.h"

#include "foundation/Cp1250Lit.h"
#include "grammar/untGramKody.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>

namespace pramik2::dictbuild::detail {

using namespace pramik2::literals;

void MarkHandPlacedSenses(EntrySet& set) {
    for (Entry& e : set.entries)
        for (SubRecord& r : e.subRecords)
            for (Sense& s : r.senses) s.handPlaced = true;
}

int RegisterTier(const Sense& sense) {
    // Labels as the glossaries write them (engine text). A domain label says
    // nothing about how common a sense is; these say it is unusual in
    // everyday text.
    static const std::vector<std::string> marked = {"przestarzałe"_cp,
                                                    "rzadki",
                                                    "dawniej",
                                                    "staropolski",
                                                    "regionalizm",
                                                    "gwarowo",
                                                    "słownictwo kresowe"_cp,
                                                    "żartobliwie"_cp,
                                                    "ironicznie",
                                                    "wulgarnie",
                                                    "obraźliwie"_cp,
                                                    "pogardliwie",
                                                    "pejoratywnie",
                                                    "grubiański"_cp,
                                                    "lekceważąco"_cp,
                                                    "slangowo",
                                                    "biblijny",
                                                    "starożytność"_cp,
                                                    "eufemistycznie"};
    static const std::vector<std::string> colloquial = {"potocznie",  "przenośnie"_cp, "książkowy"_cp,
                                                        "pospolicie", "podniośle"_cp,  "poetycki",
                                                        "zdrobniale", "pieszczotliwie"};
    int tier = 0;
    for (const std::string& label : sense.labels) {
        if (std::find(marked.begin(), marked.end(), label) != marked.end()) return 2;
        if (std::find(colloquial.begin(), colloquial.end(), label) != colloquial.end()) tier = 1;
    }
    return tier;
}

FirstEquivalents LeadingEquivalents(const EntrySet& set) {
    FirstEquivalents firsts;
    const int target = set.language == 0 ? 6 : 0;
    for (const Entry& e : set.entries) {
        std::set<std::string>& own = firsts[PlainKey(e.headword, set.language)];
        for (const SubRecord& r : e.subRecords)
            if (!r.senses.empty() && !r.senses.front().equivalents.empty())
                own.insert(PlainKey(r.senses.front().equivalents.front().text, target));
    }
    return firsts;
}

int OrderSensesByFrequency(EntrySet& set, const EntrySet& target, const FirstEquivalents& targetFirsts) {
    int changed = 0;
    for (Entry& e : set.entries) {
        const std::string headword = PlainKey(e.headword, set.language);
        // An equivalent whose own entry gives this headword first is this
        // word's plain translation: a frequent target word owes much of its
        // frequency to senses of its own (dom, stać) and says little alone.
        const auto mutual = [&](const Sense& s) {
            const auto it = targetFirsts.find(PlainKey(s.equivalents.front().text, target.language));
            return it != targetFirsts.end() && it->second.count(headword) > 0;
        };
        for (SubRecord& r : e.subRecords) {
            // Hand-placed senses were read first and stay at the front.
            const auto from = std::find_if(r.senses.begin(), r.senses.end(),
                                           [](const Sense& s) { return !s.handPlaced && s.written.empty(); });
            if (std::distance(from, r.senses.end()) < 2) continue;
            if (std::any_of(from, r.senses.end(), [](const Sense& s) { return !s.written.empty(); }))
                continue;
            const std::string before = from->equivalents.front().text;
            // An equivalent missing from the word list is rarer than any on it;
            // among those the glossary's order stands (the sort is stable).
            std::stable_sort(from, r.senses.end(), [&](const Sense& a, const Sense& b) {
                const int ta = RegisterTier(a), tb = RegisterTier(b);
                if (ta != tb) return ta < tb;
                const bool ma = mutual(a), mb = mutual(b);
                if (ma != mb) return ma;
                return target.RankOf(a.equivalents.front().text) < target.RankOf(b.equivalents.front().text);
            });
            if (from->equivalents.front().text != before) ++changed;
        }
    }
    return changed;
}

namespace {

struct Columns {
    std::map<std::string, int, std::less<>> at;
    explicit Columns(std::string_view header) {
        const auto names = SplitFields(header);
        for (std::size_t i = 0; i < names.size(); ++i) at.emplace(std::string(names[i]), static_cast<int>(i));
    }
    std::string_view Of(const std::vector<std::string_view>& f, std::string_view name) const {
        const auto it = at.find(name);
        if (it == at.end() || static_cast<std::size_t>(it->second) >= f.size()) return {};
        return f[static_cast<std::size_t>(it->second)];
    }
};

bool ToEngineList(std::string_view field, int language, std::vector<std::string>& out) {
    for (const std::string& item : SplitList(field, ";")) {
        std::string word;
        if (!LexiconToEngine(item, language, word) || word.empty()) return false;
        out.push_back(std::move(word));
    }
    return true;
}

// Reads the rows of a reviewed table; make turns one row into a rule, false
// with a message for a row it cannot use.
template <typename Rule, typename Make>
bool ReadReviewedRows(const std::filesystem::path& path, std::vector<Rule>& rules, std::string& error,
                      Make make, std::initializer_list<const char*> needed = {"word", "reason"}) {
    std::vector<std::string> rows;
    if (!ReadTextLines(path.string(), rows)) {
        error = "cannot read " + path.string();
        return false;
    }
    if (rows.empty()) return true;
    const Columns c(rows[0]);
    for (const char* column : needed)
        if (!c.at.count(column)) {
            error = path.string() + ": the header has no column " + column;
            return false;
        }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].empty() || rows[i][0] == '#') continue;
        const auto f = SplitFields(rows[i]);
        const std::string where = path.filename().string() + " row " + std::to_string(i + 1);
        if (c.Of(f, "reason").empty()) {
            error = where + ": no reason given";
            return false;
        }
        Rule rule;
        rule.where = where;
        std::string problem;
        if (!make(c, f, rule, problem)) {
            if (problem.empty()) continue; // a row of the other language
            error = where + ": " + problem;
            return false;
        }
        rules.push_back(std::move(rule));
    }
    return true;
}

// Whether a row of a table for both languages is of lang; a row of neither
// language is a problem, one of the other language is skipped.
bool RowOfLanguage(std::string_view rowLang, std::string_view lang, std::string& problem) {
    if (rowLang != "pl" && rowLang != "ru") {
        problem = "lang must be pl or ru";
        return false;
    }
    return rowLang == lang;
}

bool ReadWord(std::string_view text, int language, SenseRule& rule, std::string& problem) {
    if (text.empty() || !LexiconToEngine(text, language, rule.word) || rule.word.empty()) {
        problem = "no word, or a word the engine cannot hold";
        return false;
    }
    return true;
}

bool ReadClass(std::string_view pos, SenseRule& rule, std::string& problem) {
    rule.pos = std::string(pos);
    rule.wordClass = pos.empty() ? -1 : WordClassOfPos(pos);
    if (!pos.empty() && rule.wordClass < 0) {
        problem = "unknown part of speech " + std::string(pos);
        return false;
    }
    return true;
}

// The class a sub-record's code names.
int ClassOfCode(const std::string& code, int language) {
    return WordClassOfCode(code, language, true, false);
}

std::size_t FindEquivalent(const SubRecord& r, const std::string& key, int language) {
    for (std::size_t i = 0; i < r.senses.size(); ++i)
        if (!r.senses[i].equivalents.empty() &&
            PlainKey(r.senses[i].equivalents.front().text, language) == key)
            return i;
    return r.senses.size();
}

// Makes word lead its own sense: when a sense lists it among others it is
// taken out into a sense of its own placed just before.
std::size_t SplitOut(SubRecord& r, const std::string& key, int language) {
    const std::size_t found = FindEquivalent(r, key, language);
    if (found < r.senses.size()) return found;
    for (std::size_t i = 0; i < r.senses.size(); ++i) {
        Sense& s = r.senses[i];
        if (!s.written.empty()) continue;
        for (std::size_t q = 1; q < s.equivalents.size(); ++q)
            if (PlainKey(s.equivalents[q].text, language) == key) {
                Sense own = s;
                own.equivalents = {s.equivalents[q]};
                s.equivalents.erase(s.equivalents.begin() + static_cast<std::ptrdiff_t>(q));
                r.senses.insert(r.senses.begin() + static_cast<std::ptrdiff_t>(i), std::move(own));
                return i;
            }
    }
    return r.senses.size();
}

} // namespace

bool ReadSenseOrderTable(const std::filesystem::path& path, int sourceLanguage, int targetLanguage,
                         std::vector<SenseRule>& rules, std::string& error) {
    return ReadReviewedRows(
        path, rules, error, [&](const Columns& c, const auto& f, SenseRule& rule, std::string& problem) {
            if (!ReadWord(c.Of(f, "word"), sourceLanguage, rule, problem) ||
                !ReadClass(c.Of(f, "pos"), rule, problem))
                return false;
            if (!ToEngineList(c.Of(f, "first"), targetLanguage, rule.first) || rule.first.empty()) {
                problem = "no equivalent to put first";
                return false;
            }
            if (!ToEngineList(c.Of(f, "drop"), targetLanguage, rule.drop)) {
                problem = "an equivalent to drop the engine cannot hold";
                return false;
            }
            return true;
        });
}

bool ReadComputingSenseTable(const std::filesystem::path& path, int sourceLanguage, int targetLanguage,
                             std::vector<SenseRule>& rules, std::string& error) {
    return ReadReviewedRows(path, rules, error,
                            [&](const Columns& c, const auto& f, SenseRule& rule, std::string& problem) {
                                if (!ReadWord(c.Of(f, "word"), sourceLanguage, rule, problem) ||
                                    !ReadClass(c.Of(f, "pos"), rule, problem))
                                    return false;
                                if (rule.wordClass < 0) {
                                    problem = "a computing sense needs the word's part of speech";
                                    return false;
                                }
                                if (!ToEngineList(c.Of(f, "computing"), targetLanguage, rule.computing) ||
                                    rule.computing.empty()) {
                                    problem = "no computing equivalent";
                                    return false;
                                }
                                return true;
                            },
                            {"word", "pos", "computing", "reason"});
}

bool ReadFalseFriends(const std::filesystem::path& path, int sourceLanguage, int targetLanguage,
                      std::vector<SenseRule>& rules, std::string& error) {
    const std::string lang = sourceLanguage == 0 ? "pl" : "ru";
    return ReadReviewedRows(path, rules, error,
                            [&](const Columns& c, const auto& f, SenseRule& rule, std::string& problem) {
                                if (!RowOfLanguage(c.Of(f, "lang"), lang, problem)) return false;
                                if (!ReadWord(c.Of(f, "word"), sourceLanguage, rule, problem) ||
                                    !ReadClass(c.Of(f, "pos"), rule, problem))
                                    return false;
                                if (!ToEngineList(c.Of(f, "usual"), targetLanguage, rule.first) ||
                                    !ToEngineList(c.Of(f, "false"), targetLanguage, rule.last) ||
                                    rule.first.empty() || rule.last.empty()) {
                                    problem = "a false friend needs its look-alike and its usual equivalent";
                                    return false;
                                }
                                return true;
                            });
}

bool ReadHomographPreferences(const std::filesystem::path& path, const EntrySet& set,
                              std::vector<HomographPreference>& preferences, std::string& error) {
    const std::string lang = set.language == 0 ? "pl" : "ru";
    return ReadReviewedRows(
        path, preferences, error,
        [&](const Columns& c, const auto& f, HomographPreference& p, std::string& problem) {
            if (!RowOfLanguage(c.Of(f, "lang"), lang, problem)) return false;
            std::string common, rare;
            if (!LexiconToEngine(c.Of(f, "common"), set.language, common) ||
                !LexiconToEngine(c.Of(f, "rare"), set.language, rare) || common.empty() || rare.empty()) {
                problem = "a row needs the common lemma and the rare one";
                return false;
            }
            // A row must name two headwords the dictionary has: one that no
            // longer applies is mended, not skipped.
            for (const std::string* w : {&common, &rare}) {
                const auto it = set.byPlainKey.find(PlainKey(*w, set.language));
                if (it == set.byPlainKey.end()) {
                    problem = EngineToLexicon(*w, set.language) + " has no entry";
                    return false;
                }
            }
            p.common = PlainKey(common, set.language);
            p.rare = PlainKey(rare, set.language);
            const std::string_view alternative = c.Of(f, "alternative");
            // keep: the rare lemma stays as the alternative; drop: the engine
            // drops it beside the common one; context: only the contextual
            // rules read it (этот in это окно), a translation word by word
            // offers the common one alone.
            if (alternative == "keep")
                p.rarePriority = 50;
            else if (alternative == "drop")
                p.rarePriority = kRareHomographPriority;
            else if (alternative == "context")
                p.rarePriority = kRareWithoutContextPriority;
            else {
                problem = "alternative must be keep, drop or context";
                return false;
            }
            return true;
        },
        {"lang", "common", "rare", "alternative", "reason"});
}

namespace {

// The computing equivalents of a rule, each a sense with the computing
// subject: the everyday first sense keeps its place (and takes the subject
// when it is one of them), the others follow it in the rule's order, so that
// a text about software finds them first; no other sense keeps the subject.
void AddComputingSenses(SubRecord& r, const SenseRule& rule, const CodeTable& targetCodes, int target) {
    // Computing, and the subject of the reviewed senses of software text
    // (the translation's kSubjectSoftwareText).
    static const std::string kComputing = "i";
    static const std::string kSoftwareText = "60";
    const auto mark = [](Sense& s) {
        for (const std::string* q : {&kComputing, &kSoftwareText})
            if (std::find(s.qualifiers.begin(), s.qualifiers.end(), *q) == s.qualifiers.end())
                s.qualifiers.push_back(*q);
    };
    for (Sense& s : r.senses)
        s.qualifiers.erase(std::remove(s.qualifiers.begin(), s.qualifiers.end(), kComputing),
                           s.qualifiers.end());
    std::size_t next = r.senses.empty() ? 0 : 1;
    for (const std::string& w : rule.computing) {
        const std::size_t at = FindEquivalent(r, PlainKey(w, target), target);
        if (at == 0) {
            mark(r.senses.front());
            continue;
        }
        Sense moved;
        if (at < r.senses.size()) {
            moved = std::move(r.senses[at]);
            r.senses.erase(r.senses.begin() + static_cast<std::ptrdiff_t>(at));
            if (at < next) --next;
        } else {
            std::string code = targetCodes.Find(w, rule.pos);
            const bool phrase = w.find(' ') != std::string::npos;
            if (code.empty() && !phrase)
                code = target == 0 ? DefaultPolishCode(rule.pos, "") : DefaultRussianCode(rule.pos, "");
            Equivalent added{w, code};
            if (phrase && ClassOfCode(r.code, target == 0 ? 6 : 0) == kClassVerb)
                CodeTheVerbOfPhrase(added, targetCodes,
                                    target == 0 ? DefaultPolishCode("v", "") : DefaultRussianCode("v", ""));
            else if (phrase && ClassOfCode(r.code, target == 0 ? 6 : 0) == kClassNoun)
                CodeTheNounOfTargetPhrase(added, targetCodes);
            moved = Sense{{std::move(added)}, {}, {}, {}};
        }
        mark(moved);
        next = std::min(next, r.senses.size());
        r.senses.insert(r.senses.begin() + static_cast<std::ptrdiff_t>(next), std::move(moved));
        ++next;
    }
}

} // namespace

bool ApplySenseRules(EntrySet& set, const std::vector<SenseRule>& rules, const CodeTable& targetCodes,
                     int& applied, std::string& error) {
    const int target = set.language == 0 ? 6 : 0;
    for (const SenseRule& rule : rules) {
        // The headword as written first: the plain key folds case, and
        // "Zachód" (the West) is not "zachód".
        auto exact = set.byHeadword.find(rule.word);
        if (exact == set.byHeadword.end()) {
            const auto plain = set.byPlainKey.find(PlainKey(rule.word, set.language));
            if (plain != set.byPlainKey.end()) exact = set.byHeadword.find(plain->second);
        }
        if (exact == set.byHeadword.end()) {
            error = rule.where + ": " + EngineToLexicon(rule.word, set.language) + " has no entry";
            return false;
        }
        Entry& e = set.entries[exact->second];
        bool matched = false;
        std::vector<bool> dropped(rule.drop.size(), false);
        for (SubRecord& r : e.subRecords) {
            const int wordClass = ClassOfCode(r.code, set.language);
            if (rule.wordClass >= 0 && wordClass != rule.wordClass) continue;
            // Without a class the row concerns the sub-records that already
            // give one of its equivalents.
            if (rule.wordClass < 0) {
                bool gives = false;
                for (const std::string& w : rule.first)
                    gives = gives || SplitOut(r, PlainKey(w, target), target) < r.senses.size();
                if (!gives) continue;
            }
            matched = true;
            // A coarse or offensive equivalent of a neutral word goes
            // altogether: as an alternative it would still be offered.
            for (std::size_t d = 0; d < rule.drop.size(); ++d)
                for (std::size_t at;
                     (at = SplitOut(r, PlainKey(rule.drop[d], target), target)) < r.senses.size();) {
                    r.senses.erase(r.senses.begin() + static_cast<std::ptrdiff_t>(at));
                    dropped[d] = true;
                }
            // Look-alikes to the back first, then the leaders, last named
            // first, each to the front.
            for (const std::string& w : rule.last) {
                const std::size_t at = SplitOut(r, PlainKey(w, target), target);
                if (at >= r.senses.size()) continue;
                Sense moved = std::move(r.senses[at]);
                r.senses.erase(r.senses.begin() + static_cast<std::ptrdiff_t>(at));
                r.senses.push_back(std::move(moved));
            }
            for (auto w = rule.first.rbegin(); w != rule.first.rend(); ++w) {
                std::size_t at = SplitOut(r, PlainKey(*w, target), target);
                if (at >= r.senses.size()) {
                    // The equivalent's own fitted code, so that it inflects;
                    // a verb with its się (zajmować się) inflects in the verb.
                    const bool verbPhrase =
                        ClassOfCode(r.code, set.language) == kClassVerb && w->find(' ') != std::string::npos;
                    std::string code = targetCodes.Find(*w, rule.pos);
                    if (code.empty() && !verbPhrase)
                        code =
                            target == 0 ? DefaultPolishCode(rule.pos, "") : DefaultRussianCode(rule.pos, "");
                    Equivalent added{*w, code};
                    if (verbPhrase)
                        CodeTheVerbOfPhrase(added, targetCodes,
                                            target == 0 ? DefaultPolishCode("v", "")
                                                        : DefaultRussianCode("v", ""));
                    else if (w->find(' ') != std::string::npos &&
                             ClassOfCode(r.code, set.language) == kClassNoun)
                        CodeTheNounOfTargetPhrase(added, targetCodes);
                    r.senses.push_back(Sense{{std::move(added)}, {}, {}, {}});
                    at = r.senses.size() - 1;
                } else {
                    // The keys fold case: a row that writes "południe" where
                    // the glossary kept only "Południe" (the region) means the
                    // common noun, and its spelling is the one shown.
                    std::string& text = r.senses[at].equivalents.front().text;
                    if (text != *w && PlainKey(text, target) == PlainKey(*w, target)) text = *w;
                }
                Sense moved = std::move(r.senses[at]);
                r.senses.erase(r.senses.begin() + static_cast<std::ptrdiff_t>(at));
                r.senses.insert(r.senses.begin(), std::move(moved));
            }
            AddComputingSenses(r, rule, targetCodes, target);
        }
        if (!matched) {
            error = rule.where + ": " + EngineToLexicon(rule.word, set.language) +
                    " has no sub-record of that word class or with that equivalent";
            return false;
        }
        for (std::size_t d = 0; d < rule.drop.size(); ++d)
            if (!dropped[d]) {
                error = rule.where + ": " + EngineToLexicon(rule.word, set.language) + " has no equivalent " +
                        EngineToLexicon(rule.drop[d], target) + " to drop";
                return false;
            }
        ++applied;
    }
    return true;
}

bool OrderAllSenses(const std::filesystem::path& sensesDir, EntrySet& polish, EntrySet& russian,
                    const CodeTable& plCodes, const CodeTable& ruCodes, BuildReport& report,
                    std::string& error) {
    namespace fs = std::filesystem;
    // Both sets are judged by the order they were read in.
    const FirstEquivalents plFirsts = LeadingEquivalents(polish), ruFirsts = LeadingEquivalents(russian);
    report.sensesReordered[0] = OrderSensesByFrequency(polish, russian, ruFirsts);
    report.sensesReordered[1] = OrderSensesByFrequency(russian, polish, plFirsts);
    if (sensesDir.empty() || !fs::is_directory(sensesDir)) return true;
    const struct {
        EntrySet& set;
        const CodeTable& targetCodes;
        const char* table;
        const char* computing;
    } directions[] = {{polish, ruCodes, "senses-pl-ru.tsv", "computing-pl-ru.tsv"},
                      {russian, plCodes, "senses-ru-pl.tsv", "computing-ru-pl.tsv"}};
    for (int i = 0; i < 2; ++i) {
        EntrySet& set = directions[i].set;
        const int target = set.language == 0 ? 6 : 0;
        std::vector<SenseRule> rules;
        if (fs::exists(sensesDir / "false-friends.tsv") &&
            !ReadFalseFriends(sensesDir / "false-friends.tsv", set.language, target, rules, error))
            return false;
        // The word table comes after the false friends, so its order has the last word.
        if (fs::exists(sensesDir / directions[i].table) &&
            !ReadSenseOrderTable(sensesDir / directions[i].table, set.language, target, rules, error))
            return false;
        if (fs::exists(sensesDir / directions[i].computing) &&
            !ReadComputingSenseTable(sensesDir / directions[i].computing, set.language, target, rules, error))
            return false;
        if (!ApplySenseRules(set, rules, directions[i].targetCodes, report.senseRulesApplied[i], error))
            return false;
    }
    return true;
}

} // namespace pramik2::dictbuild::detail
