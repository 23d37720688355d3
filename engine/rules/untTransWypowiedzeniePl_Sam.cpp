// SPDX-License-Identifier: GPL-3.0-or-later
// Polish sam standing alone: Russian сам or один, agreeing.
//
// Emphatic sam says "oneself, not another" (sama nie chciała: сама не
// хотела, sami brali ślub: сами женились); after a verb of being, staying or
// living it says "alone" (zostaliśmy sami: мы остались одни, zamieszkałam
// sama: я стала жить одна). Either way it takes the gender and number of its
// own Polish form, which the dictionary's single equivalent did not.
#include "engine/rules/RegulyOsob.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// Verbs after which sam is "alone".
const std::string kPolishAloneVerbs =
    "<być><zostać><zostawać><mieszkać><zamieszkać><żyć><siedzieć><podróżować>"
    "<wychowywać><wychować><spędzać><spędzić><czuć><zostawić><zostawiać>"_cp;

} // namespace

void TRegulyOsob::TranslateAlonePolishSam(int i, const std::string& text) {
    // Only the nominative forms; the oblique ones keep their reading.
    static const std::string kForms[] = {"sam", "sama", "samo", "sami", "same"};
    static const std::string kEmphatic[] = {"sam", "sama", "samo", "sami", "sami"};
    static const std::string kAlone[] = {"odin", "odna", "odno", "odni", "odni"};
    const std::string form = LowerCase1250(text);
    int k = 0;
    while (k < 5 && form != kForms[k]) ++k;
    if (k == 5) return;
    // Alone after its verb (zostali sami, mieszka sama), or with całkiem,
    // zupełnie (совсем один).
    int v = i - 1;
    while (v >= 0 && (ClassIs(v, kClassAdverb) || ClassIs(v, kClassPronoun))) --v;
    const bool alone = (ValidWord(v) && cat::InfinitiveAndVerbForms.Has(Word(v).Category) &&
                        WordInList(v, kPolishAloneVerbs)) ||
                       WordIn(i - 1, "<całkiem><zupełnie><całkowicie>"_cp, TWordMatch::IgnoreCase);
    Word(i).ReplaceEquivalent(alone ? kAlone[k] : kEmphatic[k]);
}

} // namespace pramik2
