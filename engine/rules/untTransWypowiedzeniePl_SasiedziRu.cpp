// SPDX-License-Identifier: GPL-3.0-or-later
// Russian words whose Polish form the word itself decides beyond its lemma:
// лучший and худший are read as forms of хороший and плохой, yet in running
// text they are the superlatives (мой лучший друг: mój najlepszy przyjaciel).
#include "engine/rules/RuleCategories.h"
#include "engine/untTransWypowiedzeniePl.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

using namespace pramik2::literals;

void TWypowiedzeniePl::ChooseRussianEquivalentsByForm() {
    if (SourceLang() != kLangRussian) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassAdjective) || Word(i).Degree != 0) continue;
        const std::string lemma = FoldAccents(Word(i).Lemma, kLangRussian, false);
        const std::string text = LowerCase1250(FoldAccents(Word(i).Text, kLangRussian, false));
        // The comparative stem of the lemma, in the internal transliteration.
        const bool best = lemma == "horošij"_cp.str() && text.starts_with("lučš"_cp.str());
        const bool worst = lemma == "plohoj" && text.starts_with("hudš"_cp.str());
        if (best || worst) Word(i).Degree = 2;
    }
}

} // namespace pramik2
