// SPDX-License-Identifier: GPL-3.0-or-later
// `check-inflection --lang pl|ru CODES FORMS FREQ`: how many forms of the
// commonest lemmas the generators build right with the codes the dictionaries
// ship, measured against the attested forms of the lexicon's forms file.
// `check-inflection --lang pl|ru --paradigms CODES` lists every generated form
// of every coded headword, so that two builds of the generators can be compared.
// `--exceptions FILE` names the mismatches already judged (lang, lemma, slot or
// *, kind, reason): a true variant or a fault of the attested forms counts as
// right in a second share; a wrong code in the dictionary or a known gap of the
// generators stays wrong, but every listed mismatch is printed with its reason.
#include <algorithm>
#include <fstream>
#include <iomanip>
#include <map>
#include <ostream>
#include <set>

#include "foundation/untUtils_Text.h"
#include "morphology/untGenRusFunkcje.h"
#include "tools/dictbuild/CodeFit.h"
#include "tools/pramik2-tool/LexiconFiles.h"
#include "tools/pramik2-tool/ToolCommand.h"

namespace pramik2::tool {

namespace {

using dictbuild::Candidate;
using dictbuild::FitLanguage;
using dictbuild::FitPos;
using dictbuild::FitResult;
using dictbuild::FitScore;
using dictbuild::FormsIndex;
using dictbuild::Paradigm;
using dictbuild::SlotForms;

// The parts of speech whose codes are fitted to attested forms, as the code
// list names them.
FitPos PosOfListed(const std::string& pos) {
    if (pos == "n" || pos == "pn" || pos == "acronym") return FitPos::Noun;
    if (pos == "adj" || pos == "possessiveAdjective" || pos == "participleAdjective")
        return FitPos::Adjective;
    if (pos == "v" || pos == "modal") return FitPos::Verb;
    return FitPos::Other;
}

std::string GroupPrefix(FitPos pos) {
    return pos == FitPos::Noun ? "n" : pos == FitPos::Adjective ? "adj" : "v";
}

// One coded headword of an inflected class.
struct CodedLemma {
    std::string lemma; // internal text as listed (Russian stressed); Polish without " się"
    std::string pos;   // as listed
    FitPos fitPos = FitPos::Other;
    std::string code;
};

struct CodeList {
    // Keyed as the forms index keys its lemmas: the Polish lemma itself, the
    // Russian FormKey.
    std::map<std::string, std::vector<CodedLemma>> byKey;
    std::set<std::string> lowerKeys; // every listed headword, lower-cased: a frequent form may be one
};

CodeList ReadCodes(const std::string& path, Converter& convert) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    const FitLanguage language = convert.russian ? FitLanguage::Russian : FitLanguage::Polish;
    Table table(in, "codes", {"lemma", "pos", "code"});
    CodeList list;
    std::vector<std::string> row;
    std::string lemma;
    static const std::string kReflexive = " si\xEA"; // " się"
    while (table.Next(row)) {
        if (row[2].empty() || !convert(row[0], lemma)) continue;
        if (!convert.russian && EndsWithText(lemma, kReflexive, true))
            lemma.resize(lemma.size() - kReflexive.size());
        const std::string key = dictbuild::FormKey(lemma, language);
        list.lowerKeys.insert(LowerCase1250(key));
        const FitPos pos = PosOfListed(row[1]);
        if (pos == FitPos::Other || lemma.find(' ') != std::string::npos) continue;
        auto& rows = list.byKey[key];
        const bool seen = std::any_of(rows.begin(), rows.end(), [&](const CodedLemma& c) {
            return c.fitPos == pos && c.code == row[2] && c.lemma == lemma;
        });
        if (!seen) rows.push_back({lemma, row[1], pos, row[2]});
    }
    return list;
}

std::vector<std::string> ReadFrequencyList(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t end = line.find_first_of(" \t\r");
        if (end != std::string::npos) line.resize(end);
        if (!line.empty()) words.push_back(line);
    }
    return words;
}

// The commonest lemmas of a ranked list of word forms. A form may belong to
// several lemmas; it goes to the one whose forms weigh most over the whole
// list (each listed form weighs 1/rank), and a form that is a headword itself
// weighs once more for that headword, so "mi" counts for "ja" and "nie" for
// the particle.
std::vector<std::string> CommonestLemmas(const std::vector<std::string>& ranked, const FormsIndex& forms,
                                         const CodeList& codes, Converter& convert, std::size_t top) {
    const FitLanguage language = convert.russian ? FitLanguage::Russian : FitLanguage::Polish;
    std::map<std::string, std::set<std::string>> lemmasOfForm;
    for (const auto& [lemma, groups] : forms.byLemma)
        for (const auto& [group, slots] : groups)
            for (const auto& [slot, set] : slots)
                for (const std::string& form : set)
                    lemmasOfForm[LowerCase1250(dictbuild::FormKey(form, language))].insert(lemma);

    std::vector<std::pair<std::string, std::vector<std::string>>> candidates; // key, lemmas
    std::map<std::string, double> weight;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        std::string internal;
        if (!convert(ranked[i], internal)) continue;
        const std::string key = LowerCase1250(dictbuild::FormKey(internal, language));
        std::vector<std::string> lemmas;
        if (const auto it = lemmasOfForm.find(key); it != lemmasOfForm.end())
            lemmas.assign(it->second.begin(), it->second.end());
        const double w = 1.0 / static_cast<double>(i + 1);
        for (const std::string& l : lemmas) weight[l] += w;
        if (codes.lowerKeys.count(key)) weight["=" + key] += 2 * w;
        candidates.emplace_back(key, std::move(lemmas));
    }
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const auto& [key, lemmas] : candidates) {
        std::string best;
        double bestWeight = codes.lowerKeys.count(key) ? weight["=" + key] : -1.0;
        for (const std::string& l : lemmas) {
            const double w = weight[l] + (LowerCase1250(l) == key ? weight["=" + key] : 0.0);
            if (w > bestWeight) {
                best = l;
                bestWeight = w;
            }
        }
        // A headword that no forms file lists (a particle, a preposition) takes its
        // place in the ranking but is not inflected.
        if (best.empty()) best = bestWeight >= 0 ? "=" + key : "";
        if (best.empty() || !seen.insert(best).second) continue;
        out.push_back(best);
        if (out.size() == top) break;
    }
    return out;
}

// The coded headwords that are the attested lemma itself. Russian keys fold case
// and ë, so a name or an acronym (GAZ beside gaz) and a word written with ë (nëbo
// beside nebo) share the key of another word; when one coded headword is spelt as
// the attested lemma, the headwords spelt otherwise are other words and are not
// scored against its forms. Without such a headword every coded one is scored.
std::vector<CodedLemma> SameWordAsAttested(const std::vector<CodedLemma>& coded, const FormsIndex& forms,
                                           const std::string& key) {
    const auto stressed = forms.stressedLemma.find(key);
    if (stressed == forms.stressedLemma.end()) return coded;
    const std::string spelling = FoldRussianStress(stressed->second, true);
    std::vector<CodedLemma> same;
    for (const CodedLemma& c : coded)
        if (FoldRussianStress(c.lemma, true) == spelling) same.push_back(c);
    return same.empty() ? coded : same;
}

// One judged mismatch of the exceptions file.
struct Judged {
    std::string kind; // variant, source, code or gap
    std::string reason;
    bool Right() const { return kind == "variant" || kind == "source"; }
};

struct Mismatch {
    std::size_t rank = 0;
    std::string lemma, pos, code, slot, generated, attested;
    const Judged* judged = nullptr;
};

// The lemma as the exceptions file writes it: UTF-8 without the stress marks.
std::string Unstressed(std::string text) {
    static const std::string kAcute = "\xCC\x81"; // U+0301
    for (std::size_t at = text.find(kAcute); at != std::string::npos; at = text.find(kAcute, at))
        text.erase(at, kAcute.size());
    return text;
}

// Keyed by lemma and slot ("*" for every slot of the lemma).
using JudgedList = std::map<std::pair<std::string, std::string>, Judged>;

JudgedList ReadJudged(const std::string& path, const std::string& lang) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    JudgedList list;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            f.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        const bool kindKnown =
            f.size() >= 4 && (f[3] == "variant" || f[3] == "source" || f[3] == "code" || f[3] == "gap");
        if (f.size() != 5 || !kindKnown || f[4].empty())
            throw std::runtime_error(path + ":" + std::to_string(number) +
                                     ": want lang, lemma, slot, variant|source|code|gap, reason");
        if (f[0] == lang) list[{Unstressed(f[1]), f[2]}] = {f[3], f[4]};
    }
    return list;
}

const Judged* FindJudged(const JudgedList& list, const std::string& lemma, const std::string& slot) {
    const std::string key = Unstressed(lemma);
    if (const auto it = list.find({key, slot}); it != list.end()) return &it->second;
    if (const auto it = list.find({key, "*"}); it != list.end()) return &it->second;
    return nullptr;
}

std::string JoinForms(const std::set<std::string>& forms, const Converter& convert) {
    std::string text;
    for (const std::string& f : forms) text += (text.empty() ? "" : "/") + convert.Back(f);
    return text;
}

int ListParadigms(const CodeList& codes, const Converter& convert, ToolIo& io) {
    const FitLanguage language = convert.russian ? FitLanguage::Russian : FitLanguage::Polish;
    Paradigm paradigm;
    for (const auto& [key, rows] : codes.byKey)
        for (const CodedLemma& c : rows) {
            const std::string lemma = convert.Back(c.lemma);
            if (!dictbuild::BuildParadigm(language, c.fitPos, c.code, c.lemma, paradigm)) {
                io.out << lemma << '\t' << c.pos << '\t' << c.code << "\t-\t(refused)\n";
                continue;
            }
            for (const auto& [slot, form] : paradigm)
                io.out << lemma << '\t' << c.pos << '\t' << c.code << '\t' << slot << '\t'
                       << convert.Back(form) << '\n';
        }
    return 0;
}

} // namespace

int RunCheckInflection(const Args& args, ToolIo& io) {
    Args rest = args;
    std::string lang, topText, showText, minText, minListedText, exceptionsPath;
    if (!TakeOption(rest, "lang", lang) || (lang != "pl" && lang != "ru"))
        throw UsageError("--lang pl|ru is required");
    const bool paradigms = TakeFlag(rest, "paradigms");
    const std::size_t top =
        TakeOption(rest, "top", topText) ? static_cast<std::size_t>(ParseIntArg("--top", topText)) : 5000;
    const std::size_t show =
        TakeOption(rest, "show", showText) ? static_cast<std::size_t>(ParseIntArg("--show", showText)) : 40;
    const double minimum = TakeOption(rest, "min", minText) ? std::stod(minText) : 0.0;
    const double minimumListed =
        TakeOption(rest, "min-listed", minListedText) ? std::stod(minListedText) : 0.0;
    const bool haveExceptions = TakeOption(rest, "exceptions", exceptionsPath);
    RejectUnknownOptions(rest);
    const JudgedList judged = haveExceptions ? ReadJudged(exceptionsPath, lang) : JudgedList();
    Converter convert;
    convert.russian = lang == "ru";
    const FitLanguage language = convert.russian ? FitLanguage::Russian : FitLanguage::Polish;

    if (paradigms) {
        if (rest.size() != 1) throw UsageError("check-inflection --paradigms takes CODES");
        return ListParadigms(ReadCodes(rest[0], convert), convert, io);
    }
    if (rest.size() != 3) throw UsageError("check-inflection takes CODES FORMS FREQ");
    const CodeList codes = ReadCodes(rest[0], convert);
    FormsIndex forms;
    if (rest[1] == "-") {
        ReadForms(io.in, convert, forms);
    } else {
        std::ifstream in(rest[1], std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + rest[1]);
        ReadForms(in, convert, forms);
    }
    const std::vector<std::string> lemmas =
        CommonestLemmas(ReadFrequencyList(rest[2]), forms, codes, convert, top);

    FitScore total;
    std::size_t inflected = 0;
    std::vector<Mismatch> mismatches;
    Paradigm paradigm;
    for (std::size_t rank = 1; rank <= lemmas.size(); ++rank) {
        const auto coded = codes.byKey.find(lemmas[rank - 1]);
        const auto attestedIt = forms.byLemma.find(lemmas[rank - 1]);
        if (coded == codes.byKey.end() || attestedIt == forms.byLemma.end()) continue;
        const dictbuild::GroupedForms& attested = attestedIt->second;
        const std::vector<CodedLemma> readings = SameWordAsAttested(coded->second, forms, lemmas[rank - 1]);
        bool counted = false;
        for (const CodedLemma& c : readings) {
            // The code is scored against every reading of its part of speech; the
            // reading it fits best is the one the dictionary meant.
            std::vector<Candidate> candidates;
            const std::string prefix = GroupPrefix(c.fitPos);
            for (const auto& [group, slots] : attested)
                if (group == prefix || group.rfind(prefix + ":", 0) == 0)
                    candidates.push_back({c.code, group});
            if (candidates.empty()) continue;
            counted = true;
            const FitResult fit = dictbuild::FitBest(language, c.fitPos, c.lemma, candidates, attested);
            const std::string& group = fit.fitted ? fit.group : candidates.front().group;
            const SlotForms& slots = attested.at(group);
            if (!fit.fitted)
                paradigm.clear();
            else
                dictbuild::BuildParadigm(language, c.fitPos, c.code, c.lemma, paradigm);
            for (const auto& [slot, set] : slots) {
                // Each slot scored alone names the slots that went wrong.
                const FitScore one = dictbuild::ScoreParadigm(paradigm, SlotForms{{slot, set}}, language);
                ++total.attested;
                total.matched += one.matched;
                if (one.matched > 0) continue;
                const auto generated = paradigm.find(slot);
                const std::string lemma = convert.Back(c.lemma);
                mismatches.push_back({rank, lemma, c.pos, c.code, slot,
                                      generated == paradigm.end() ? "-" : convert.Back(generated->second),
                                      JoinForms(set, convert), FindJudged(judged, lemma, slot)});
            }
        }
        if (counted) ++inflected;
    }

    const double share = 100.0 * total.Share();
    io.out
        << lang << ": " << lemmas.size() << " commonest lemmas, " << inflected
        << " of them inflected with their listed codes (the rest have no noun, adjective or verb code, or no "
           "attested forms)\n";
    io.out << "forms right: " << total.matched << " of " << total.attested << " (" << std::fixed
           << std::setprecision(2) << share << "%)\n";
    std::size_t listedRight = 0, unexplained = 0;
    for (const Mismatch& m : mismatches) {
        if (m.judged && m.judged->Right()) ++listedRight;
        if (!m.judged) ++unexplained;
    }
    double shareListed = share;
    if (haveExceptions) {
        shareListed = total.attested == 0 ? 0.0
                                          : 100.0 * static_cast<double>(total.matched + listedRight) /
                                                static_cast<double>(total.attested);
        io.out << "forms right or listed as a variant or a fault of the attested forms: "
               << total.matched + listedRight << " of " << total.attested << " (" << shareListed << "%); "
               << mismatches.size() - listedRight - unexplained << " listed as a wrong code or a known gap, "
               << unexplained << " not listed\n";
    }
    if (!mismatches.empty()) {
        io.out << "first " << std::min(show, mismatches.size()) << " of " << mismatches.size()
               << " mismatches (rank, lemma, pos, code, slot, generated, attested[, kind: reason]):\n";
        for (std::size_t i = 0; i < mismatches.size() && i < show; ++i) {
            const Mismatch& m = mismatches[i];
            io.out << m.rank << '\t' << m.lemma << '\t' << m.pos << '\t' << m.code << '\t' << m.slot << '\t'
                   << m.generated << '\t' << m.attested;
            if (m.judged) io.out << '\t' << m.judged->kind << ": " << m.judged->reason;
            io.out << '\n';
        }
    }
    if (convert.skipped > 0) io.err << "check-inflection: " << convert.skipped << " fields not convertible\n";
    const bool low = share + 1e-9 < minimum || (haveExceptions && shareListed + 1e-9 < minimumListed);
    return total.attested > 0 && low ? 1 : 0;
}

} // namespace pramik2::tool
