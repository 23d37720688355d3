// SPDX-License-Identifier: GPL-3.0-or-later
// Russian plural headwords, for a Polish target.
//
// The glossary holds some Russian plurals as headwords of their own with the
// Polish singular as equivalent (цветы: kwiat), beside the singular they are
// the plural of (цветок). Read as that headword, the word has no number of
// its own, and the Polish noun came out in the singular (полить цветы:
// podlać kwiat). Where the word is also the plural of another headword, the
// Polish noun is plural too (podlać kwiaty).
#include "engine/rules/RegulyLeksykalne.h"

#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>
#include <utility>

namespace pramik2 {

namespace {

const TZnaczenie& ConstItem(const TCustomWypSlowo& w, int m) {
    return w.Meanings.Item(m);
}

// The first equivalent a reading's entry gives, as written.
std::string FirstSenseText(const TZnaczenie& z) {
    const TTransSlownikPodrekord* sub = std::as_const(z.Entry.SubRecords).GetItem(0);
    const TTransSlownikZnaczenie* sense = sub ? sub->Senses.GetItem(0) : nullptr;
    return sense ? sense->Text() : std::string();
}

} // namespace

void TRegulyLeksykalne::KeepRussianPluralHeadwordsPlural() {
    for (int k = 0; k < WordList.Count(); ++k) {
        TCustomWypSlowo& w = Word(k);
        if (!ClassIs(k, kClassNoun) || !w.Emitted || IsKnown(w.TargetNumber) ||
            HasFlag(k, wf::ForcedEquivalent))
            continue;
        const std::string form = LowerCase1250(FoldAccents(w.Text, kLangRussian, false));
        if (LowerCase1250(FoldAccents(w.Lemma, kLangRussian, false)) != form) continue;
        // The reading of the plural headword, and another reading that is
        // the plural of a headword of the same Polish equivalent (цветок:
        // kwiat); часы beside час (zegarek, godzina) stays as it is.
        std::string own;
        for (int m = 0; m < w.Meanings.Count() && own.empty(); ++m)
            if (LowerCase1250(FoldAccents(ConstItem(w, m).Lemma, kLangRussian, false)) == form)
                own = FirstSenseText(ConstItem(w, m));
        bool pluralOfAnother = false;
        for (int m = 0; m < w.Meanings.Count() && !pluralOfAnother && !own.empty(); ++m) {
            const TZnaczenie& z = ConstItem(w, m);
            // The nominative plural of the other headword, by its cases:
            // the plural letters only, the nominative among them (аватар,
            // the genitive plural of аватара, is the singular headword).
            const bool plural = z.CaseString.find('A') != std::string::npos &&
                                z.CaseString.find_first_of("1234567") == std::string::npos;
            pluralOfAnother = plural && !z.Lemma.empty() &&
                              LowerCase1250(FoldAccents(z.Lemma, kLangRussian, false)) != form &&
                              FirstSenseText(z) == own;
        }
        if (!pluralOfAnother) continue;
        w.TargetNumber = TLiczba::Plural;
        if (InNounGroup(k) && NounGroupHead(k) == k) Word(k).Group()->TargetNumber = TLiczba::Plural;
    }
}

} // namespace pramik2
