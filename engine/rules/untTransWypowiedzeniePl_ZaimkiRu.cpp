// SPDX-License-Identifier: GPL-3.0-or-later
// A Russian third person pronoun in the gender of its noun's Polish equivalent.
//
// Russian он, она, оно take the gender of the noun they stand for, and Polish
// ones that of the noun's Polish equivalent, which is often another:
// "Чтобы удалить строку, выделите её" is "Aby usunąć wiersz, zaznacz go"
// (строка is feminine, wiersz masculine), "Если поле пусто, заполните его"
// is "…, wypełnij je". The noun is the one noun before the pronoun in the
// utterance with the pronoun's Russian gender and in the singular; where two
// compete, or the noun names a person or an animal, the pronoun stays as it is.
#include "engine/rules/RegulyOsob.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"

#include <string>
#include <string_view>

namespace pramik2 {

using namespace pramik2::literals;

void TRegulyOsob::AgreeRussianPronounsWithAntecedent() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassPronoun) || HasFlag(i, wf::ForcedEquivalent) || !InNounGroup(i)) continue;
        std::string polish = Word(i).FirstEquivalent(true);
        if (const std::size_t code = polish.find(" *"); code != std::string::npos) polish.resize(code);
        const bool ona = polish == "ona", on = polish == "on" || polish == "ono";
        if (!ona && !on) continue;
        // The plural forms (их, им, ими) are no one noun's, and the subject
        // (он, она, оно) agrees with its verb, whose gender is the Russian.
        if (WordIn(i, "<ih><im><imi><nih><nim><nimi><on><ona><ono>",
                   TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            continue;
        // Only a noun that no other noun of its gender before the pronoun
        // competes with is surely the one meant.
        int noun = -1, candidates = 0;
        for (int k = i - 1; k >= 0; --k) {
            if (!ClassIs(k, kClassNoun) || !InNounGroup(k) ||
                Word(k).Group()->SourceNumber == TLiczba::Plural)
                continue;
            const TRodzaj g = Word(k).Gender;
            const bool fits = ona ? TRodzajRu::IsFeminine(g)
                                  : g == TRodzajRu::MasculineInanimate || g == TRodzajRu::Neuter ||
                                        g == TRodzajRu::MasculineAnimate;
            if (!fits) continue;
            noun = k;
            ++candidates;
        }
        if (candidates != 1 || HasFlag(noun, wf::Person) || TRodzajRu::IsFeminine(Word(noun).Gender) != ona ||
            Word(noun).Gender == TRodzajRu::MasculineAnimate ||
            Word(noun).Gender == TRodzajRu::FeminineAnimate)
            continue;
        // The equivalent's gender in the Polish numbering.
        const TRodzaj gender = Word(noun).EquivalentTargetGender();
        if (!IsKnown(gender) || Word(noun).EquivalentTargetNumber() == TLiczba::Plural ||
            gender == TRodzaj::MasculinePersonal)
            continue;
        const std::string_view wanted = gender == TRodzaj::Feminine ? "ona"
                                        : gender == TRodzaj::Neuter ? "ono"
                                                                    : "on";
        if (polish == wanted) continue;
        Word(i).ForceEquivalent(std::string(wanted) + " *90");
    }
}

} // namespace pramik2
