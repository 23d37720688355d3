// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Russian negative pronoun stands. Polish puts nic, nikogo,
// nigdzie after the negated verb as readily as before it (Nie jadłem nic od
// rana; Tylko nie mów nic mamie!); Russian puts ничего, никого, нигде before
// не (Я с утра ничего не ел; Только ничего не говори маме!), but keeps one
// that a word of its own qualifies after the verb (Тебе нельзя есть ничего
// жирного).
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

void TRegulyZPolskiego::PlaceRussianNegativePronouns() {
    constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kNegativePronouns =
        "<nic><niczego><nikogo><nikomu><nikim><niczym><nigdzie><nigdy><donikąd>"_cp;
    for (int n = 2; n < WordList.Count(); ++n) {
        if (!Word(n).Emitted || !WordIn(n, kNegativePronouns, kAny)) continue;
        const int v = n - 1;
        if (!Word(v).Emitted || !cat::InfinitiveAndFiniteForms.Has(Word(v).Category)) continue;
        const int negation = v - 1;
        if (!WordIn(negation, "<nie><nie1><nie2>", kAny) || !Word(negation).Emitted) continue;
        // nic and a word that says what (nic słodkiego, nic takiego) stay
        // together after the verb.
        if (InGroup(n) && !IsOneWordGroup(n)) continue;
        if (ValidWord(n + 1) && (ClassIs(n + 1, kClassAdjective) || ClassIs(n + 1, kClassPronoun))) continue;
        if (InPrepositionalGroup(n)) continue;
        // Before the subject pronoun goes in: it goes before ничего then
        // (Я ничего не ел).
        MovePersonBefore(n, negation);
    }
}

} // namespace pramik2
