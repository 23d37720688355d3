// SPDX-License-Identifier: GPL-3.0-or-later
// Words of degree in the Russian source that Polish says otherwise: самый
// before a noun, and a comparative with всего.
#include "engine/rules/RegulyZRosyjskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

#include <algorithm>
#include <iterator>

namespace pramik2 {

using namespace pramik2::literals;

// самый before a noun is not the superlative but Polish sam: до самого утра
// is do samego rana, в самом центре w samym centrum, те же самые люди ci
// sami ludzie ("najbardziej rana" was the output). Before an adjective it
// stays the superlative, which the particle pass builds.
//
// A comparative followed by всего is the superlative: громче всего is
// najgłośniej, больше всего najbardziej, лучше всего najlepiej; всего
// itself is no word of its own there ("bardziej łącznie").
void TRegulyZRosyjskiego::TranslateRussianDegreeWords() {
    constexpr auto match = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!Word(i).Emitted) continue;
        const int next = i + 1;
        const std::string lemma = FoldAccents(Word(i).Lemma, kLangRussian, false);
        if (lemma == "samyj"_cp.view() || lemma == "sam"_cp.view()) {
            const bool adjective =
                cat::AdjectiveForms.Has(Word(next).Category) || CategoryIn(next, ParticipleCategories);
            if (!adjective && ClassIs(next, kClassNoun) && InNounGroup(next) &&
                !IntersectGenderCases(Word(i).GenderCases, Word(next).GenderCases).empty())
                Word(i).ForceEquivalent("sam *96");
            continue;
        }
        if (!WordIs(next, "vsego"_cp, match) || !Word(next).Emitted) continue;
        // всего of a noun group (больше всего денег) counts the noun.
        if (ValidWord(next + 1) && InNounGroup(next + 1) && ClassIs(next + 1, kClassNoun)) continue;
        // The comparatives of their own (больше, лучше) have the superlative
        // adverb of their own too.
        static const struct {
            std::string comparative, superlative;
        } kOwn[] = {{"bol'še"_cp, "najbardziej"}, {"bolee"_cp, "najbardziej"},
                    {"men'še"_cp, "najmniej"},    {"lučše"_cp, "najlepiej"},
                    {"huže"_cp, "najgorzej"},     {"čašče"_cp, "najczęściej"_cp}};
        const auto own = std::find_if(std::begin(kOwn), std::end(kOwn),
                                      [&](const auto& o) { return WordIs(i, o.comparative, match); });
        if (own != std::end(kOwn)) {
            Word(i).NumberText = own->superlative;
        } else if (Word(i).Degree == 1 || Word(i).Category == cat::RussianComparative) {
            Word(i).Degree = 2;
        } else {
            continue;
        }
        Word(next).Emitted = false;
    }
    // всё before a comparative is "more and more": всё реже is coraz
    // rzadziej, not cały rzadziej. Right after a transitive verb it is the
    // object (объяснил всё подробнее: wyjaśnił wszystko dokładniej).
    for (int i = 0; i + 1 < WordList.Count(); ++i)
        if (WordIn(i, "<vsë><vse>"_cp, match) && Word(i).Emitted &&
            (Word(i + 1).Degree == 1 || Word(i + 1).Category == cat::RussianComparative) &&
            Word(i + 1).FoundAfter.empty())
            Word(i).NumberText = ClassIs(i - 1, kClassVerb) && IsTransitiveVerb(i - 1) ? "wszystko" : "coraz";
}

} // namespace pramik2
