// SPDX-License-Identifier: GPL-3.0-or-later
// Russian forms that two lemmas share, settled by the word before them
// where it allows one reading only: по физике is the dative of физика (the
// locative of физик never follows по), с другом is the instrumental of друг
// (the locative of другой never follows с), пять часов counts hours, not
// watches. What the sentence cannot settle keeps both readings.
#include "engine/rules/RegulyZnaczen.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;
using rules::IsNounCategory;

namespace {

constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

// The cases (singular digit, plural letter) a preposition takes; empty for
// a word that is no preposition here.
std::string_view CasesAfter(std::string_view preposition) {
    struct Row {
        const char* cases;
        std::string list;
    };
    static const Row rows[] = {
        {"3C", "<po><k><ko>"},
        {"2B",
         "<u><iz><izo><ot><oto><do><bez><dlâ><iz-za><iz-pod><okolo><posle><krome><sredi><vokrug><vozle><mimo>"
         "<protiv><vmesto><vdol'><vnutri><vne><radi>"_cp},
        {"6F", "<pri>"},
        {"5E", "<nad><nado><pered><peredo><meždu>"_cp},
        {"4D", "<čerez><pro><skvoz'>"_cp},
        {"245BDE", "<s><so>"},
        {"46DF", "<v><vo><na><o><ob><obo>"},
        {"45DE", "<za><pod><podo>"},
    };
    for (const Row& r : rows)
        if (InAngleList(std::string(preposition), r.list, false, false)) return r.cases;
    return {};
}

// The locative comes only after a preposition.
constexpr std::string_view kCasesWithoutPreposition = "123457ABCDEG";

// The cases of a word all of whose readings are adjectives; empty for any
// other word.
std::string AdjectiveCases(const TCustomWypSlowo& w) {
    std::string cases;
    for (int k = 0; k < w.Meanings.Count(); ++k) {
        const TZnaczenie& m = w.Meanings.Item(k);
        if (m.WordClass != kClassAdjective || m.CaseString.empty()) return {};
        cases = UnionChars(cases, m.CaseString, false);
    }
    return cases;
}

// Every reading of w is a declined word other than a noun: an adjective or
// a participle an adverb may stand before.
bool DeclinedModifier(const TCustomWypSlowo& w) {
    for (int k = 0; k < w.Meanings.Count(); ++k)
        if (w.Meanings.Item(k).CaseString.empty() || IsNounCategory(w.Meanings.Item(k).Category))
            return false;
    return w.Meanings.Count() > 0;
}

// Keeps the readings of w that pass test, unless none or all do.
template <class Test> void KeepReadings(TCustomWypSlowo& w, Test test) {
    bool any = false, all = true;
    for (int k = 0; k < w.Meanings.Count(); ++k) {
        const bool ok = test(w.Meanings.Item(k));
        any = any || ok;
        all = all && ok;
    }
    if (!any || all) return;
    const bool firstGoes = !test(w.Meanings.Item(0));
    for (int k = w.Meanings.Count() - 1; k >= 0; --k)
        if (!test(w.Meanings.Item(k))) w.Meanings.Delete(k);
    if (firstGoes) w.SelectMeaning(0, false);
}

// Words of quantity and of absence whose noun stands in the genitive (нет
// прав, недостаточно прав, много прав).
const std::string kRussianQuantityWords =
    "<net><nedostatočno><dostatočno><mnogo><malo><bol'še><men'še><skol'ko><neskol'ko><stol'ko>"_cp;

// A noun's genitive after a quantity word, where the form is an adjective's
// too (прав: of права, the rights, and of прав, right).
bool GenitiveNounOrAdjective(const TCustomWypSlowo& w) {
    bool genitive = false, adjective = false;
    for (int k = 0; k < w.Meanings.Count(); ++k) {
        const TZnaczenie& m = w.Meanings.Item(k);
        genitive =
            genitive || (IsNounCategory(m.Category) && m.CaseString.find_first_of("2B") != std::string::npos);
        adjective = adjective || m.WordClass == kClassAdjective;
    }
    return genitive && adjective;
}

} // namespace

void TRegulyZnaczen::DropRussianReadingsByNeighbour() {
    if (SourceLang() != kLangRussian) return;
    for (int i = 1; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        // Нет прав, недостаточно прав: the rights, not the short adjective;
        // нет, прав with a comma answers.
        if (w.Meanings.Count() >= 2 && WordIn(i - 1, kRussianQuantityWords, kAnyCase) &&
            WordList.BeforeAfter(i - 1).After.find(',') == std::string::npos && GenitiveNounOrAdjective(w)) {
            KeepReadings(w, [](const TZnaczenie& m) {
                return IsNounCategory(m.Category) && m.CaseString.find_first_of("2B") != std::string::npos;
            });
            // The word's cases were the first reading's, the adjective's.
            w.CaseString = w.Meanings.Item(0).CaseString;
            continue;
        }
        if (w.Meanings.Count() < 2 || !IsNounCategory(w.Category)) continue;
        // часов, часа after a number or a quantity word, or before one (часов
        // восемь, часов в семь: about eight, about seven), count hours;
        // часами with no preposition is for hours on end.
        const bool hours =
            (WordIn(i, "<časov><časa>"_cp, kAnyCase) &&
             (ClassIs(i - 1, kClassNumeral) || HasFlag(i - 1, wf::Number) ||
              WordIn(i - 1, "<neskol'ko><skol'ko><stol'ko><mnogo><para><paru><polčasa><poltora><polutora>"_cp,
                     kAnyCase) ||
              (WordIn(i + 1, "<v><vo>", kAnyCase) &&
               (ClassIs(i + 2, kClassNumeral) || HasFlag(i + 2, wf::Number))) ||
              ClassIs(i + 1, kClassNumeral))) ||
            (WordIs(i, "časami"_cp, kAnyCase) && !ClassIs(i - 1, kClassPreposition));
        if (hours)
            KeepReadings(w, [](const TZnaczenie& m) {
                return FoldAccents(m.Lemma, kLangRussian, false) == "čas"_cp.str();
            });
    }
}

void TRegulyZnaczen::KeepRussianReadingsAfterPreposition() {
    if (SourceLang() != kLangRussian) return;
    for (int i = 1; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (w.Meanings.Count() < 2) continue;
        std::string cases;
        for (int k = 0; k < w.Meanings.Count(); ++k)
            cases = UnionChars(cases, w.Meanings.Item(k).CaseString, false);
        // Walk back from a noun over the modifiers that agree with it (с
        // одним старым другом) to the preposition that governs them all, if
        // any.
        int p = i - 1;
        bool noun = false;
        for (int k = 0; k < w.Meanings.Count(); ++k)
            noun = noun || IsNounCategory(w.Meanings.Item(k).Category);
        while (noun && p >= i - 3 && ValidWord(p) && !cases.empty()) {
            if (ClassIs(p, kClassAdverb)) {
                --p;
                continue;
            }
            const std::string modifier = AdjectiveCases(Word(p));
            const std::string shared = CommonChars(cases, modifier);
            if (shared.empty()) break;
            cases = shared;
            --p;
        }
        // A numeral's noun and adjectives take the case the numeral asks
        // for, which the rules of numerals settle.
        if (ValidWord(p) && ClassIs(p, kClassNumeral)) continue;
        const bool governed = ValidWord(p) && ClassIs(p, kClassPreposition);
        if (governed) {
            const std::string preposition =
                LowerCase1250(FoldAccents(StripHomonymNumber(Word(p).Text), kLangRussian, false));
            const std::string_view after = CasesAfter(preposition);
            if (after.empty()) continue;
            cases = CommonChars(cases, after);
        } else {
            cases = CommonChars(cases, kCasesWithoutPreposition);
        }
        // No case fits: the word is read some way this pass cannot see.
        if (cases.empty()) continue;
        // The word stands in a case its preposition takes, and with none in
        // no locative: a declined reading in another case goes, whichever
        // lemma it has (с хорошим другом, был другом семьи). Right after
        // the preposition an adverb reading goes too (из дома: z domu,
        // not the adverb), unless an adjective follows for it to modify (в
        // уже запущенном).
        const bool right = governed && p == i - 1 && !(ValidWord(i + 1) && DeclinedModifier(Word(i + 1)));
        KeepReadings(w, [&](const TZnaczenie& m) {
            if (m.CaseString.empty()) return !right || m.WordClass != kClassAdverb;
            return m.CaseString.find_first_of(cases) != std::string::npos;
        });
    }
}

} // namespace pramik2
