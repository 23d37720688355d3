// SPDX-License-Identifier: GPL-3.0-or-later
// Russian noun forms that two lemmas share, settled by the word before them
// where it allows one reading only: по физике is the dative of физика (the
// locative of физик never follows по), пять часов counts hours, not watches.
// What the sentence cannot settle keeps both readings.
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

// The cases (singular digit, plural letter) a preposition that governs one
// case only takes; empty for the others (в, на, с, за, под and о take two).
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
    };
    for (const Row& r : rows)
        if (InAngleList(std::string(preposition), r.list, false, false)) return r.cases;
    return {};
}

} // namespace

void TRegulyZnaczen::DropRussianReadingsByNeighbour() {
    if (SourceLang() != kLangRussian) return;
    for (int i = 1; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (w.Meanings.Count() < 2 || !IsNounCategory(w.Category)) continue;
        auto keep = [&](auto test) {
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
        };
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
        if (hours) {
            keep([](const TZnaczenie& m) {
                return FoldAccents(m.Lemma, kLangRussian, false) == "čas"_cp.str();
            });
            continue;
        }
        // A preposition of one case keeps the readings in that case.
        if (!ClassIs(i - 1, kClassPreposition)) continue;
        const std::string preposition =
            LowerCase1250(FoldAccents(StripHomonymNumber(Word(i - 1).Text), kLangRussian, false));
        const std::string_view cases = CasesAfter(preposition);
        if (cases.empty()) continue;
        keep([&](const TZnaczenie& m) {
            return !IsNounCategory(m.Category) || m.CaseString.empty() ||
                   m.CaseString.find_first_of(cases) != std::string::npos;
        });
    }
}

} // namespace pramik2
