// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Russian negative pronoun stands. Polish puts nic, nikogo,
// nigdzie after the negated verb as readily as before it (Nie jadłem nic od
// rana; Tylko nie mów nic mamie!); Russian puts ничего, никого, нигде before
// не (Я с утра ничего не ел; Только ничего не говори маме!), but keeps one
// that a word of its own qualifies after the verb (Тебе нельзя есть ничего
// жирного).
// уже and ещё stand before the verb they qualify in Russian, where Polish
// puts już and jeszcze after it (Byłeś już u lekarza?: Ты уже был у врача?).
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;
using rules::OneOf;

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

// Polish puts już and jeszcze after the verb they qualify (Byłeś już u
// lekarza? Zrobiłeś już lekcje? Śpisz jeszcze?); Russian says them before
// it, and before its не (Ты уже был у врача? Ты уже сделал уроки? Ты ещё
// спишь?). One that qualifies the words after it stays: a count or a span
// (już trzy lata, jeszcze raz, jeszcze chwilę, już od rana), a time (jeszcze
// dzisiaj), a comparison (jeszcze lepiej); so does jeszcze before what it
// asks more of (Kup jeszcze chleba: Купи ещё хлеба). An imperative keeps it
// after itself (Chodźmy już: Пойдём уже), and mieć, which Russian says with
// у меня есть, keeps it where the possession puts it.
void TRegulyZPolskiego::PlaceRussianAlreadyBeforeVerb() {
    constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kQualifiesNext =
        "<raz><razy><chwilę><chwila><trochę><dziś><dzisiaj><jutro><wczoraj><teraz><wtedy><rano><wieczorem>"
        "<od><przez><do><po><przed><za><około><ponad><prawie><tylko><więcej><mniej><bardziej><lepiej>"
        "<gorzej><dłużej><wcześniej><później><raczej><nie><tak><taki><taka><takie><jak><zanim><kiedy>"_cp;
    for (int a = 1; a < WordList.Count(); ++a) {
        if (!Word(a).Emitted || !WordIn(a, "<już><jeszcze>"_cp, kAny)) continue;
        const int v = a - 1;
        if (!Word(v).Emitted || !InVerbGroup(v) || !cat::PersonalVerbForms.Has(Word(v).Category) ||
            OneOf(Word(v).Category, {cat::Imperative2Sg, cat::Imperative1Pl, cat::Imperative2Pl}))
            continue;
        if (InAngleList(Word(v).Lemma, "<mieć>"_cp, false, false)) continue;
        const int n = a + 1;
        if (ValidWord(n)) {
            if (WordIn(n, kQualifiesNext, kAny) || ClassIs(n, kClassNumeral) || HasFlag(n, wf::Number) ||
                cat::QuantifierForms.Has(Word(n).Category))
                continue;
            // jeszcze before a noun or its adjective asks for more of it.
            const bool more =
                WordIs(a, "jeszcze"_cp, kAny) &&
                (ClassIs(n, kClassNoun) || ClassIs(n, kClassAdjective) || ClassIs(n, kClassPronoun));
            if (more) continue;
        }
        const int p = WordIn(v - 1, "<nie><nie1><nie2>", kAny) && Word(v - 1).Emitted ? v - 1 : v;
        MovePersonBefore(a, p);
    }
}

} // namespace pramik2
