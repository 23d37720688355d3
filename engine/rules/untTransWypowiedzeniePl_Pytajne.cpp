// SPDX-License-Identifier: GPL-3.0-or-later
// Russian кто and что after a preposition.
//
// Written without its ё, the locative чём of что is чем, which is also the
// instrumental and the conjunction "than". After a preposition only the
// pronoun can stand (о чем, с чем, над чем): the conjunction gave "o niż".
// The preposition tells the case: о, об, при, в, на govern the locative
// here, с, над, под, перед, за, между the instrumental.
#include "engine/rules/RegulyGrup.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"

#include <array>
#include <utility>

namespace pramik2 {

using namespace pramik2::literals;

// Also the negative ничем after a preposition, with ни moved (ни о чем).
void TRegulyGrup::ResolveRussianChemAfterPreposition(int i) {
    if (!ValidWord(i) || !ClassIs(i - 1, kClassPreposition)) return;
    const int p = i - 1;
    constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    const char* cases = nullptr;
    if (WordIn(p, "<o><ob><obo><pri><v><vo><na>"_cp, kAny))
        cases = "6";
    else if (WordIn(p, "<s><so><nad><nado><pod><podo><pered><peredo><za><meždu>"_cp, kAny))
        cases = "5";
    if (!cases) return;
    TCustomWypSlowo& w = Word(i);
    if (!w.SelectMeaningOfClass(kClassPronoun)) return;
    w.WordClass = kClassPronoun;
    w.CaseString = cases;
    if (!InGroup(i)) BuildNounGroup(i);
    if (InNounGroup(i)) Word(i).Group()->CaseString = cases;
}

// Russian puts the ни of a negative pronoun before the preposition the
// pronoun hangs on (ни с кем, ни о чём, ни у кого); Polish has the negative
// pronoun itself after the preposition (z nikim, o niczym, u nikogo). The ни
// goes: as a conjunction it would open a clause of its own and cut the
// subject off its verb.
void TRegulyGrup::JoinRussianNiAcrossPreposition(int i) {
    if (!ValidWord(i + 2) || !ClassIs(i + 1, kClassPreposition)) return;
    static const std::array<std::pair<std::string, std::string>, 9> kNegative = {{
        {"kogo", "nikogo"},
        {"komu", "nikomu"},
        {"kem", "nikem"},
        {"kom", "nikom"},
        {"čego"_cp.str(), "ničego"_cp.str()},
        {"čemu"_cp.str(), "ničemu"_cp.str()},
        {"čem"_cp.str(), "ničem"_cp.str()},
        {"čëm"_cp.str(), "ničëm"_cp.str()},
        {"čto"_cp.str(), "ničto"_cp.str()},
    }};
    constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (const auto& [pronoun, negative] : kNegative) {
        if (!WordIs(i + 2, pronoun, kAny)) continue;
        SetWordText(i + 2, negative);
        WordList.DeleteWord(i);
        // The blank that stood between ни and the preposition does not open
        // the sentence.
        if (i == 0) {
            std::string& before = WordList.BeforeAfter(0).Before;
            const std::size_t text = before.find_first_not_of(' ');
            before.erase(0, text == std::string::npos ? before.size() : text);
        }
        // Written without its ё, ничем after о is the locative.
        if (negative == "ničem"_cp.view()) ResolveRussianChemAfterPreposition(i + 1);
        return;
    }
}

} // namespace pramik2
