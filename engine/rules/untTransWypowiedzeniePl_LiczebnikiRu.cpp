// SPDX-License-Identifier: GPL-3.0-or-later
// Russian compound numerals in a Polish target.
//
// A Russian compound numeral agrees with its last word: двадцать один год
// counts like один год, двадцать три ученика like три ученика. Polish counts
// with the whole number: above one, a number that ends in jeden takes its
// noun in the genitive plural with an unchanging jeden (dwadzieścia jeden
// lat, dwadzieścia jeden książek).
//
// A span of time counted from now is Polish za: через пятнадцать минут is za
// piętnaście minut, через неделю za tydzień (przez is "during").
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "engine/untTransWypowiedzeniePl.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"

#include <algorithm>
#include <string>

namespace pramik2 {

using namespace pramik2::literals;

void TWypowiedzeniePl::AgreeNumeralsEndingInOne() {
    constexpr TWordMatch kAnyForm = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int j = 1; j + 1 < WordList.Count(); ++j) {
        // Only the nominative and accusative: в двадцати одном городе keeps
        // the case of its preposition (w dwudziestu jeden miastach is left
        // to the rules of the oblique numerals).
        if (!WordIn(j, "<odin><odna><odno><odnu>", kAnyForm)) continue;
        if (!ClassIs(j - 1, kClassNumeral) && !HasFlag(j - 1, wf::Number)) continue;
        if (WordIn(j - 1, "<odin><odna><odno><odnu>", kAnyForm)) continue;
        const int noun = j + 1;
        if (!ClassIs(noun, kClassNoun) || !InNounGroup(noun) || !IsNounGroupEnd(noun)) continue;
        Word(j).NumberText = "jeden";
        Word(noun).CaseOverride = TPrzypadek::Genitive;
        Word(noun).TargetNumber = 2;
        TCustomWypGrupa& g = *Word(noun).Group();
        g.ChosenCase = TPrzypadek::Genitive;
        g.TargetNumber = 2;
        // год counts its many in lat.
        if (WordIs(noun, "god", kAnyForm)) Word(noun).NumberText = "lat";
        j = noun;
    }
}

void TWypowiedzeniePl::TranslateRussianCherezWithTime() {
    constexpr TWordMatch kAnyForm = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kUnits =
        "<sekunda><minuta><čas><den'><nedelâ><mesâc><god><polčasa><sutki><let>"_cp;
    for (int p = 0; p + 1 < WordList.Count(); ++p) {
        if (!WordIs(p, "čerez"_cp, kAnyForm) || HasFlag(p, wf::ForcedEquivalent)) continue;
        // Numerals, and adjectives such as несколько or пару, up to the noun.
        int e = p + 1;
        while (ValidWord(e) && (ClassIs(e, kClassNumeral) || HasFlag(e, wf::Number) ||
                                WordIn(e, "<neskol'ko><paru><para><polčasa>"_cp, kAnyForm)))
            ++e;
        if (e == p + 1 || !ValidWord(e)) continue;
        if (!WordInList(e, kUnits) && !WordIs(e, "let", kAnyForm)) continue;
        // The span before a после says how long after: через пять минут
        // после вызова is pięć minut po wezwaniu, in any tense.
        if (WordIs(e + 1, "posle", kAnyForm)) {
            Word(p).Emitted = false;
            Word(p).IncludeFlag(wf::ForcedEquivalent);
            continue;
        }
        // Told of the past it is "after" (через два года он вернулся: po
        // dwóch latach).
        bool past = false;
        for (int k = std::max(0, ClauseStart(p)); k <= ClauseEnd(p) && ValidWord(k); ++k)
            if (cat::RussianPastForms.Has(Word(k).Category) || cat::Past3Sg.Has(Word(k).Category))
                past = true;
        Word(p).ForceEquivalent(past ? "po *91 $6" : "za *91 $4");
        if (past)
            for (int k = p + 1; k <= e; ++k)
                if (InGroup(k)) Word(k).Group()->ChosenCase = TPrzypadek::Locative;
    }
}

} // namespace pramik2
