// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar codes of both main dictionaries checked against attested forms.
//
// Every coded word (headwords and equivalents) whose code has a paradigm gets
// it generated and compared with the forms the inflection lists attest. A code
// that gets a form wrong is replaced by the fitted code of the word when that
// fits better, unless a hand-curated row set it; what still gets a form wrong
// is listed in the report, and a frequent word listed without a reviewed
// exception fails the build.
#include "tools/dictbuild/BuildDict_Internal.h"
#include "tools/dictbuild/CodeFit.h"
#include "tools/dictbuild/LexiconText.h"

#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <span>
#include <tuple>

namespace pramik2::dictbuild::detail {

namespace {

FitLanguage FitLanguageOf(int language) {
    return language == 0 ? FitLanguage::Polish : FitLanguage::Russian;
}

const char* PosName(FitPos pos) {
    switch (pos) {
    case FitPos::Noun: return "n";
    case FitPos::Adjective: return "adj";
    case FitPos::Verb: return "v";
    default: return "";
    }
}

// The byte of a Polish verb code that marks the reflexive verb ("... się").
constexpr char kReflexiveMark = '\xF8';

// What the check decided for one word and code.
struct Verdict {
    std::string code; // the code to keep (the original or the refitted one)
    CodeCheck check;  // of the kept code
    bool refitted = false;
};

class CodeChecker {
  public:
    CodeChecker(const FormsIndex& plForms, const FormsIndex& ruForms) : forms_{&plForms, &ruForms} {}

    const Verdict& Judge(int language, const std::string& word, const std::string& code, bool pinned) {
        const auto key = std::make_tuple(language, word, code, pinned);
        const auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;
        Verdict v;
        v.code = code;
        const FitLanguage lang = FitLanguageOf(language);
        const FormsIndex& forms = *forms_[language == 0 ? 0 : 1];
        v.check = CheckCode(lang, word, code, forms);
        if (v.check.Checked() && v.check.Mismatch() && !pinned) {
            // The fitter's best code for the word, when it fits better.
            const bool reflexive = code.find(kReflexiveMark) != std::string::npos;
            const Headword h{word, PosName(v.check.pos), ""};
            const CodedHeadword fitted =
                language == 0 ? CodePolishHeadword(h, forms) : CodeRussianHeadword(h, forms);
            std::string better = fitted.code;
            if (reflexive && !better.empty()) better += kReflexiveMark;
            if (fitted.fitted && better != code) {
                CodeCheck again = CheckCode(lang, word, better, forms);
                const long long lhs = static_cast<long long>(again.score.matched) * v.check.score.attested;
                const long long rhs = static_cast<long long>(v.check.score.matched) * again.score.attested;
                if (again.Checked() && !again.refused && again.score.attested > 0 &&
                    (v.check.refused || lhs > rhs)) {
                    v.code = better;
                    v.check = std::move(again);
                    v.refitted = true;
                }
            }
        }
        return cache_.emplace(key, std::move(v)).first->second;
    }

    // Every verdict, for the report.
    const std::map<std::tuple<int, std::string, std::string, bool>, Verdict>& All() const { return cache_; }

  private:
    const FormsIndex* forms_[2];
    std::map<std::tuple<int, std::string, std::string, bool>, Verdict> cache_;
};

std::string Pinned(const std::string& word, const std::string& code) {
    return word + '\t' + code;
}

// Replaces the code of a sub-record, merging it into a sub-record of the
// entry that already has the new code.
void Recode(Entry& entry, std::size_t index, const std::string& code) {
    for (std::size_t i = 0; i < entry.subRecords.size(); ++i)
        if (i != index && entry.subRecords[i].code == code &&
            entry.subRecords[i].starCode == entry.subRecords[index].starCode) {
            auto& senses = entry.subRecords[index].senses;
            entry.subRecords[i].senses.insert(entry.subRecords[i].senses.end(),
                                              std::make_move_iterator(senses.begin()),
                                              std::make_move_iterator(senses.end()));
            entry.subRecords.erase(entry.subRecords.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
    entry.subRecords[index].code = code;
}

// Guessed codes are judged by a checker of their own, whose verdicts are not
// reported: a guess that no code fits is dropped, not kept wrong.
void CheckEntrySet(EntrySet& set, int equivalentLanguage, CodeChecker& checker, CodeChecker& guesses,
                   CodeCheckSummary& summary) {
    for (Entry& e : set.entries) {
        for (std::size_t i = 0; i < e.subRecords.size();) {
            const std::string code = e.subRecords[i].code;
            // Rule-support sub-records (a star code, senses written out in full) keep their code.
            const bool ruleSupport = !e.subRecords[i].starCode.empty() ||
                                     std::any_of(e.subRecords[i].senses.begin(), e.subRecords[i].senses.end(),
                                                 [](const Sense& s) { return !s.written.empty(); });
            const bool pinned = ruleSupport || set.pinnedCodes.count(Pinned(e.headword, code)) > 0;
            const Verdict& v = checker.Judge(set.language, e.headword, code, pinned);
            if (v.refitted) {
                const std::size_t before = e.subRecords.size();
                Recode(e, i, v.code);
                if (e.subRecords.size() < before) continue; // merged: the same index holds the next one
            }
            for (Sense& s : e.subRecords[i].senses)
                for (Equivalent& q : s.equivalents) {
                    const bool pin = set.pinnedEquivalentCodes.count(Pinned(q.text, q.code)) > 0;
                    // A phrase is checked in the word that takes its code; a
                    // name's word (Мост of Каменный Мост) as the common word.
                    const std::string word = q.codeWord.empty() ? q.text : LowerCase1250(q.codeWord);
                    const Verdict& w =
                        (q.guessedCode ? guesses : checker).Judge(equivalentLanguage, word, q.code, pin);
                    if (w.refitted) q.code = w.code;
                    if (q.guessedCode && w.check.Checked() && w.check.Mismatch()) {
                        q.code.clear();
                        q.codeWord.clear();
                    }
                }
            ++i;
        }
    }
    (void)summary;
}

std::string Lexicon(std::string_view text, int language) {
    return EngineToLexicon(text, language);
}

} // namespace

bool IsBareCode(std::string_view code, int language) {
    static constexpr std::string_view polish[] = {"0", "1", "10", "2", "3", "47", "488", "5", "6", "8"};
    static constexpr std::string_view russian[] = {"1", "10", "2", "20", "3", "4", "5", "6", "7"};
    for (std::string_view bare : language == 0 ? std::span<const std::string_view>(polish)
                                               : std::span<const std::string_view>(russian))
        if (code == bare) return true;
    return false;
}

std::string HandCode(std::string_view handCode, const std::string& word, const CodeTable& fitted,
                     bool& pinned) {
    pinned = false;
    if (handCode.empty()) return {};
    const FitLanguage lang = FitLanguageOf(fitted.language);
    const FitPos pos = FitPosOfCode(handCode, lang);
    if (!IsBareCode(handCode, fitted.language) || pos == FitPos::Other) {
        pinned = true;
        return std::string(handCode);
    }
    std::string code = fitted.Find(word, PosName(pos));
    // A table code that no attested form backs is the word class's guess: the
    // hand row knows better (pieniądze is plural-only, not a neuter).
    if (code.empty() || FitPosOfCode(code, lang) != pos || !fitted.Attested(word, PosName(pos)))
        return std::string(handCode);
    // A bare verb code other than the verb class's default names an aspect: a
    // verb the lexicon lists with both aspects keeps the one the hand row gives
    // (Russian "5": бежать is imperfective).
    const bool namesAspect = handCode != DefaultCodeOfWordClass(TKategoria::Verb, TJezyk{fitted.language});
    if (pos == FitPos::Verb && namesAspect && (code == "56" || code == "65")) {
        pinned = true;
        return std::string(handCode);
    }
    return code;
}

bool CodeExceptions::Load(const std::string& path) {
    std::vector<std::string> rows;
    if (!ReadTextLines(path, rows)) return false;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].empty() || rows[i][0] == '#') continue;
        const auto f = SplitFields(rows[i]);
        if (f.size() < 3) continue;
        const int language = f[0] == "pl" ? 0 : f[0] == "ru" ? 6 : -1;
        std::string word;
        if (language < 0 || !LexiconToEngine(f[1], language, word)) continue;
        // A Polish code may hold the reflexive mark, written as its Windows-1250 letter (ř).
        std::string code;
        if (!LexiconToEngine(f[2], 0, code)) continue;
        reviewed.insert(Key(language, word, code));
    }
    return true;
}

std::string CodeExceptions::Key(int language, const std::string& word, const std::string& code) {
    return std::to_string(language) + '\t' + PlainKey(word, language) + '\t' + code;
}

bool CodeExceptions::Has(int language, const std::string& word, const std::string& code) const {
    return reviewed.count(Key(language, word, code)) > 0;
}

void LoadFormsIndex(const std::string& path, int language, FormsIndex& index) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::string row;
    std::getline(in, row);
    const auto header = SplitFields(row);
    std::map<std::string, std::size_t, std::less<>> col; // owns the names: row is read over
    for (std::size_t i = 0; i < header.size(); ++i) col[std::string(header[i])] = i;
    const auto at = [&](const std::vector<std::string_view>& f, std::string_view name) {
        const auto c = col.find(name);
        return c != col.end() && c->second < f.size() ? f[c->second] : std::string_view();
    };
    std::string lastLemmaText, lemma, form;
    bool lemmaOk = false;
    while (std::getline(in, row)) {
        if (!row.empty() && row.back() == '\r') row.pop_back();
        const auto f = SplitFields(row);
        const std::string_view lemmaText = at(f, "lemma");
        if (lemmaText != lastLemmaText) {
            lastLemmaText = lemmaText;
            lemmaOk = LexiconToEngine(lemmaText, language, lemma);
        }
        if (!lemmaOk || !LexiconToEngine(at(f, "form"), language, form)) continue;
        if (language == 0)
            AddPolishForm(index, lemma, form, at(f, "tags"));
        else
            AddRussianForm(index, lemma, at(f, "lexeme"), at(f, "index"), form, at(f, "tags"),
                           at(f, "stress"));
    }
}

bool CheckCodes(EntrySet& polish, EntrySet& russian, const FormsIndex& plForms, const FormsIndex& ruForms,
                const CodeExceptions& exceptions, const std::string& reportPath, CodeCheckSummary& summary,
                std::string& error) {
    CodeChecker checker(plForms, ruForms), guesses(plForms, ruForms);
    CheckEntrySet(polish, 6, checker, guesses, summary);
    CheckEntrySet(russian, 0, checker, guesses, summary);

    struct Row {
        int language;
        int rank;
        std::string word, code, text;
    };
    std::vector<Row> rows;
    std::map<std::pair<int, std::string>, bool> seen; // one row per word and kept code
    for (const auto& [key, v] : checker.All()) {
        const int language = std::get<0>(key);
        const std::string& word = std::get<1>(key);
        const int slot = language == 0 ? 0 : 1;
        if (!v.check.Checked()) continue;
        if (!seen.emplace(std::make_pair(language, word + '\t' + v.code), true).second) continue;
        ++summary.checked[slot];
        if (v.refitted) ++summary.refitted[slot];
        const EntrySet& own = language == 0 ? polish : russian;
        const int rank = own.RankOf(word);
        const bool frequent = rank <= kFrequentLemmas;
        if (frequent) {
            ++summary.frequentChecked[slot];
            summary.frequentAttested[slot] += v.check.score.attested;
            summary.frequentMatched[slot] += v.check.score.matched;
        }
        if (!v.check.Mismatch()) continue;
        ++summary.mismatched[slot];
        const bool reviewed = exceptions.Has(language, word, v.code);
        std::string status = reviewed ? "reviewed" : frequent ? "FREQUENT" : "";
        std::string wrong;
        for (const WrongSlot& w : v.check.wrong)
            wrong += (wrong.empty() ? "" : "; ") + w.slot + ": " +
                     (w.generated.empty() ? std::string("-") : Lexicon(w.generated, language)) + " for " +
                     Lexicon(w.attested, language);
        if (v.check.refused) wrong = "the generator refuses the code";
        const std::string rankText = rank < (1 << 30) ? std::to_string(rank) : "";
        const std::string codeText = Lexicon(v.code, 0); // the reflexive mark as its letter
        std::string text = std::string(language == 0 ? "pl" : "ru") + '\t' + Lexicon(word, language) + '\t' +
                           codeText + '\t' + rankText + '\t' + std::to_string(v.check.score.matched) + '\t' +
                           std::to_string(v.check.score.attested) + '\t' + status + '\t' + wrong;
        if (frequent && !reviewed) {
            ++summary.unreviewedFrequent;
            summary.failures.push_back(std::string(language == 0 ? "pl " : "ru ") + Lexicon(word, language) +
                                       " *" + codeText);
        }
        if (reviewed) ++summary.reviewed;
        rows.push_back({language, rank, word, v.code, std::move(text)});
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::tie(a.language, a.rank, a.word, a.code) < std::tie(b.language, b.rank, b.word, b.code);
    });
    const auto share = [&](int i) {
        const long all = summary.frequentAttested[i];
        const long permille = all > 0 ? (summary.frequentMatched[i] * 1000 + all / 2) / all : 0;
        return std::to_string(summary.frequentChecked[i]) + " frequent words checked, " +
               std::to_string(summary.frequentMatched[i]) + " of their " + std::to_string(all) +
               " attested forms generated right (" + std::to_string(permille / 10) + "." +
               std::to_string(permille % 10) + "%)";
    };
    if (!reportPath.empty()) {
        std::string text =
            "# Grammar codes of the main dictionaries that get an attested form wrong (written by "
            "build-dict).\n"
            "# pl: " +
            std::to_string(summary.checked[0]) + " coded words checked, " +
            std::to_string(summary.mismatched[0]) + " listed, " + std::to_string(summary.refitted[0]) +
            " recoded to their fitted code\n"
            "# ru: " +
            std::to_string(summary.checked[1]) + " coded words checked, " +
            std::to_string(summary.mismatched[1]) + " listed, " + std::to_string(summary.refitted[1]) +
            " recoded to their fitted code\n"
            "# pl: " +
            share(0) + "\n# ru: " + share(1) +
            "\n"
            "# status: reviewed (an exception in data/lexicon/code-exceptions.tsv), FREQUENT (one of the " +
            std::to_string(kFrequentLemmas) +
            " commonest lemmas and not reviewed: the build fails)\n"
            "lang\tword\tcode\trank\tmatched\tattested\tstatus\twrong forms (slot: generated for attested)\n";
        for (const Row& r : rows) text += r.text + '\n';
        std::ofstream out(reportPath, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            error = "cannot write " + reportPath;
            return false;
        }
    }
    if (summary.unreviewedFrequent > 0) {
        error = std::to_string(summary.unreviewedFrequent) +
                " frequent words get an attested form wrong without a reviewed exception (see the report):";
        for (std::size_t i = 0; i < summary.failures.size() && i < 20; ++i)
            error += " " + summary.failures[i];
        return false;
    }
    return true;
}

} // namespace pramik2::dictbuild::detail
