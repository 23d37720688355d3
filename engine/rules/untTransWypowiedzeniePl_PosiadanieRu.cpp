// SPDX-License-Identifier: GPL-3.0-or-later
// Russian possession asked with сколько, for a Polish target.
//
// Russian asks how much of a thing someone has with у and no verb (Сколько у
// вас детей?, Сколько памяти у этого телефона?); Polish asks with mieć, the
// owner its subject (Ile ma Pan dzieci?, Ile pamięci ma ten telefon?). The
// plain possession pass leaves these alone: the counted thing is no subject
// of its own, сколько is.
#include "engine/rules/RegulyKonstrukcji.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "grammar/untGramKody.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;
using rules::OneOf;

namespace {

constexpr auto kMatch = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

} // namespace

// The person of the owner after у (меня 1, тебя 2, нас 4, вас the polite
// person, них and plural nouns 6, else 3), and whether Polish leaves its
// pronoun out (Ile masz dzieci?).
int TRegulyKonstrukcji::OwnerPersonAfterU(int x, bool& dropped) {
    int person = 3;
    const int last = GroupEnd(x);
    if (WordIs(last, "menâ"_cp, kMatch))
        person = 1;
    else if (WordIs(last, "tebâ"_cp, kMatch))
        person = 2;
    else if (WordIs(last, "nas", kMatch))
        person = 4;
    else if (WordIs(last, "vas", kMatch))
        person = PolitePersonOfVy();
    else if (WordIs(last, "nih", kMatch) || Word(x).Group()->SourceNumber == TLiczba::Plural)
        person = 6;
    dropped = IsOneWordGroup(x) && (OneOf(person, {1, 2, 4}) || (person == 5 && WordIs(x, "vas", kMatch)));
    return person;
}

void TRegulyKonstrukcji::TranslateRussianHowManyOwned() {
    for (int s = 0; s < WordList.Count(); ++s) {
        if (!WordIs(s, "skol'ko"_cp, kMatch)) continue;
        int last = s;
        while (ValidWord(last + 1) && !WordIn(last + 1, "<,><.><!><?><;><:>") &&
               !ClassIs(last + 1, kClassConjunction))
            ++last;
        int u = -1, b = -1, counted = -1;
        bool other = false;
        // The counted noun may have joined сколько in one group (Сколько
        // памяти).
        int from = s + 1;
        if (InNounGroup(s) && GroupEnd(s) > s) {
            counted = s + 1;
            from = GroupEnd(s) + 1;
        }
        for (int k = from; k <= last && !other; ++k) {
            if (u < 0 && WordIs(k, "u", kMatch) && InPrepositionalGroup(k + 1) &&
                GroupCaseIn(k + 1, "2B", false)) {
                u = k;
                k = GroupEnd(k + 1);
            } else if (b < 0 && WordIn(k, "<bylo><budet><est'><byli><budut>"_cp, kMatch)) {
                b = k;
            } else if (counted < 0 && IsNounGroupStart(k) && !InPrepositionalGroup(k) &&
                       GroupCaseIn(k, "2BD", false)) {
                counted = k;
                k = GroupEnd(k);
            } else if (counted >= 0 && u >= 0 && IsPrepositionBeforeGroup(k) && InPrepositionalGroup(k + 1)) {
                // What the count is of may follow (лет опыта в этой области).
                k = GroupEnd(k + 1);
            } else if (IsFiniteVerb(k) || CategoryIs(k, cat::Infinitive) || ClassIs(k, kClassPreposition)) {
                // A verb of its own (Сколько у тебя уходит на дорогу?) or
                // another preposition before the count (Сколько у вас в
                // группе студентов?) asks something else.
                other = true;
            }
        }
        if (other || u < 0 || counted < 0) continue;
        const int x = u + 1;
        bool dropped = false;
        const int person = OwnerPersonAfterU(x, dropped);
        TCustomWypGrupa& gx = *Word(x).Group();
        Word(u).Emitted = false;
        gx.ChosenCase = TPrzypadek::Nominative;
        gx.SetType(gt::Subject);
        if (dropped) Word(x).Emitted = false;
        // лет reads as a word of its own; after ile it is lat.
        if (WordIs(counted, "let", kMatch)) Word(counted).NumberText = "lat";
        if (b >= 0) {
            Word(b).ForceEquivalent("mieć *59"_cp);
            if (InGroup(b)) Word(b).Group()->Person = person;
            continue;
        }
        const std::string& miec = PolishMiecPresent(person);
        if (dropped) {
            // The word "u" carries the verb in place of the hidden owner.
            Word(u).Emitted = true;
            Word(u).NumberText = miec;
        } else if (u < counted && !WordIs(x, "vas", kMatch)) {
            // Сколько у твоего брата детей: Ile twój brat ma dzieci.
            gx.AfterTexts.push_back(" " + miec);
        } else {
            // Сколько памяти у этого телефона: Ile pamięci ma ten telefon;
            // the polite noun follows its verb (Ile ma Pan dzieci?).
            gx.BeforeTexts.push_back(miec);
        }
    }
}

} // namespace pramik2
