// SPDX-License-Identifier: GPL-3.0-or-later
// Some and others: the Polish plural jedni, jedne ... inni, inne.
//
// jedni and jedne are the plural of jeden that sets one part of a group
// against the rest (Jedni lubią kawę, inni herbatę: Одни любят кофе, другие
// чай); Russian says одни, never the numeral один. inne alone before a verb
// of the plural is that plural too, not the neuter singular it also reads
// as (Jedne dzieci się bawią, inne śpią: другие спят), and so is inne set
// against jedne (Jedne kwiaty kwitną wiosną, inne latem: другие летом).
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

bool PluralVerbCategory(int c) {
    return c == cat::Present3Pl || c == cat::Past3PlPersonal || c == cat::Past3PlOther;
}

} // namespace

void TRegulyZPolskiego::TranslatePolishSomeAndOthers() {
    bool someBefore = false;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!InNounGroup(i) || GroupStart(i) != i) continue;
        const std::string text = LowerCase1250(Word(i).Text);
        TCustomWypGrupa& g = *Word(i).Group();
        const bool nominative = g.ChosenCase == TPrzypadek::Nominative || g.ChosenCase == TPrzypadek::None;
        if ((text == "jedni" || text == "jedne") && Word(i).Lemma == "jeden" && nominative) {
            Word(i).ForceEquivalent("odni");
            someBefore = true;
            continue;
        }
        // inne, inni alone as the subject of a verb of the plural, or set
        // against jedni, jedne before it (Jedne kwiaty kwitną wiosną, inne
        // latem: другие летом).
        int next = g.Last() + 1;
        if (WordIs(next, "się"_cp, TWordMatch::IgnoreCase)) ++next;
        if ((text == "inne" || text == "inni") && g.First() == g.Last() &&
            (someBefore || (ValidWord(next) && PluralVerbCategory(Word(next).Category)))) {
            g.SourceNumber = TLiczba::Plural;
            g.TargetNumber = TLiczba::Plural;
            Word(i).TargetNumber = TLiczba::Plural;
        }
    }
}

} // namespace pramik2
