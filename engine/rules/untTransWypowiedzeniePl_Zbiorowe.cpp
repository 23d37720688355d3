// SPDX-License-Identifier: GPL-3.0-or-later
// Collective numerals. Polish counts children, people of both sexes and
// things in pairs with dwoje, troje, pięcioro …, Russian with двое, трое,
// пятеро … (Mamy dwoje dzieci: У нас двое детей). A group of men a
// pronoun counts (było nas pięciu, jest ich dwóch) is the Russian collective
// too: Нас было пятеро, Их двое.
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

struct TCollective {
    std::string_view Nominative, Genitive; // the Polish forms
    std::string_view MenCounted;           // the count of men a pronoun counts
    std::string Russian, RussianGenitive;
};

const TCollective kCollectives[] = {
    {"dwoje", "dwojga", "dwóch"_cp, "dvoe", "dvoih"},
    {"troje", "trojga", "trzech", "troe", "troih"},
    {"czworo", "czworga", "czterech", "četvero"_cp, "četveryh"_cp},
    {"pięcioro"_cp, "pięciorga"_cp, "pięciu"_cp, "pâtero"_cp, "pâteryh"_cp},
    {"sześcioro"_cp, "sześciorga"_cp, "sześciu"_cp, "šestero"_cp, "šesteryh"_cp},
    {"siedmioro", "siedmiorga", "siedmiu", "semero", "semeryh"},
};

} // namespace

void TRegulyZPolskiego::TranslatePolishCollectiveNumerals() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!Word(i).Emitted) continue;
        const std::string text = LowerCase1250(Word(i).Text);
        for (const TCollective& c : kCollectives) {
            // dwoje dzieci, trojga przyjaciół: the noun counted follows (a
            // capital Troje may have been read as a name).
            const bool nominative = text == c.Nominative, genitive = text == c.Genitive;
            if ((nominative || genitive) && ClassIs(i + 1, kClassNoun)) {
                Word(i).NumberText = nominative ? c.Russian : c.RussianGenitive;
                Word(i).TargetLanguage = TargetLang();
            }
            // było nas pięciu, jest ich dwóch: the count stands alone after
            // the pronoun and a form of być (an adverb between).
            if (text != c.MenCounted || ClassIs(i + 1, kClassNoun)) continue;
            int p = i - 1;
            while (p > 0 && ClassIn(p, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle))) --p;
            if (!WordIn(p, "<nas><was><ich>", kAny)) continue;
            const bool byc = (ValidWord(p - 1) && Word(p - 1).Lemma == "być"_cp.view()) ||
                             (ValidWord(p + 1) && Word(p + 1).Lemma == "być"_cp.view());
            if (!byc) continue;
            Word(i).NumberText = c.Russian;
            Word(i).TargetLanguage = TargetLang();
        }
    }
}

} // namespace pramik2
