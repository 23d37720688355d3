// SPDX-License-Identifier: GPL-3.0-or-later
// How long something lasts, which Polish says with przez and od.
//
// A span with przez is the bare accusative in Russian (przez trzy dni: три
// дня, przez cały dzień: весь день); a bare plural without a count is the
// instrumental (przez lata: годами). A span that lasts until now with od is
// уже and the accusative (od dwudziestu lat: уже двадцать лет, od godziny:
// уже час); od lat is уже много лет. od before a point in time (od września)
// keeps its с.
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr auto kAnyPo = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

// Polish units of time a span is counted in, as lemmas.
const std::string kSpanUnits = "<sekunda><minuta><kwadrans><godzina><dzień><doba><noc><tydzień>"
                               "<miesiąc><rok><semestr><wiek><chwila>"_cp;

// Polish units of a distance covered, which przez counts as it counts time
// (przez kilka kilometrów: несколько километров), as lemmas.
const std::string kDistanceUnits = "<kilometr><metr><mila>"_cp;

} // namespace

// A span of time before później counts on from what was told before:
// Russian says it with через and the accusative ahead of the span (Rok
// później urodził się syn: Через год родился сын; dwa tygodnie później:
// через две недели).
void TRegulyZPolskiego::TranslatePolishSpanLater() {
    for (int l = 1; l < WordList.Count(); ++l) {
        if (!WordIs(l, "później"_cp, kAnyPo) || !Word(l).Emitted || !InNounGroup(l - 1) ||
            InPrepositionalGroup(l - 1))
            continue;
        TCustomWypGrupa& g = *Word(l - 1).Group();
        if (g.Last() != l - 1) continue;
        int h = g.First();
        while (h <= g.Last() && !ClassIs(h, kClassNoun)) ++h;
        if (h > g.Last() || !InAngleList(Word(h).Lemma, kSpanUnits, false, false)) continue;
        // Only words of the count go with the unit (pół roku, kilka dni).
        if (!GroupCaseIn(g.First(), "14AD", false)) continue;
        // Only a span that opens its clause counts on from before (a rok
        // później…); after a verb it says how late (przyszedł pół godziny
        // później: на полчаса позже).
        int k = ClauseStart(g.First());
        while (k < g.First() && (ClassIs(k, kClassConjunction) || WordIs(k, ","))) ++k;
        if (k != g.First()) continue;
        Word(l).ForceEquivalent("čerez $4"_cp);
        g.ChosenCase = TPrzypadek::Accusative;
        WordList.MoveWord(l, g.First());
    }
}

void TRegulyZPolskiego::TranslatePolishTimeSpans() {
    TranslatePolishSpanLater();
    for (int p = 0; p + 1 < WordList.Count(); ++p) {
        const bool przez = WordIs(p, "przez", kAnyPo);
        const bool od = WordIn(p, "<od><ode>", kAnyPo);
        if ((!przez && !od) || !ClassIs(p, kClassPreposition) || !Word(p).Emitted || !IsNounGroupStart(p + 1))
            continue;
        TCustomWypGrupa* first = Word(p + 1).Group();
        // An adjective before a count is a group of its own (przez ostatnie
        // dwa tygodnie): the span is the count's group, the adjective agrees
        // with it in the plural (последние две недели).
        TCustomWypGrupa* adjective = nullptr;
        if (przez && IsNounGroupStart(first->Last() + 1) && ClassIs(first->Last(), kClassAdjective) &&
            ClassIs(first->Last() + 1, kClassNumeral)) {
            adjective = first;
            first = Word(first->Last() + 1).Group();
        }
        // The tens of a compound count stand apart from the units and the
        // unit (przez dwadzieścia dwa lata): the span is the units' group, the
        // tens keep their own accusative (двадцать два года).
        TCustomWypGrupa* tens = nullptr;
        if (przez && !adjective && IsOneWordNounGroup(p + 1) && ClassIs(p + 1, kClassNumeral) &&
            IsNounGroupStart(p + 2) && ClassIs(p + 2, kClassNumeral)) {
            tens = first;
            first = Word(p + 2).Group();
        }
        TCustomWypGrupa& g = *first;
        // The unit is the group's first noun (od dnia otrzymania przesyłki).
        int h = g.First();
        while (h <= g.Last() && !ClassIs(h, kClassNoun)) ++h;
        if (!ValidWord(h) || !ClassIs(h, kClassNoun)) continue;
        if (!InAngleList(Word(h).Lemma, kSpanUnits, false, false) &&
            !(przez && InAngleList(Word(h).Lemma, kDistanceUnits, false, false)))
            continue;
        bool counted = false, modified = false;
        for (int k = g.First(); k < h; ++k) {
            if (ClassIs(k, kClassNumeral) || HasFlag(k, wf::Number)) counted = true;
            modified = true;
        }
        const bool plural = Word(h).Number == TLiczba::Plural || g.SourceNumber == TLiczba::Plural;
        // A range (od ósmej do szesnastej, od poniedziałku do piątku) and an
        // age limit (dzieci od lat ośmiu) keep their prepositions.
        if (WordIs(g.Last() + 1, "do", kAnyPo) || WordIn(p - 1, "<wieku><dzieci><dla>"_cp, kAnyPo)) continue;
        // A comparative next to od compares: starszy od ... is not a span.
        if (od && (PolishAdjectiveDegree(p - 1) == 1 || PolishAdjectiveDegree(g.Last() + 1) == 1)) continue;
        if (przez) {
            if (adjective) {
                adjective->ChosenCase = TPrzypadek::Accusative;
                adjective->TargetNumber = TLiczba::Plural;
            }
            if (tens) tens->ChosenCase = TPrzypadek::Accusative;
            if (plural && !modified && !adjective && !tens) {
                // przez lata: годами.
                Word(p).Emitted = false;
                g.ChosenCase = TPrzypadek::Instrumental;
            } else {
                Word(p).Emitted = false;
                g.ChosenCase = TPrzypadek::Accusative;
            }
            continue;
        }
        // od lat 90., od lat dziewięćdziesiątych name a decade.
        const std::string next = ValidWord(h + 1) ? Word(h + 1).Lemma : std::string();
        if (plural &&
            (HasFlag(h + 1, wf::Ordinal) || (ClassIs(h + 1, kClassAdjective) &&
                                             (next.ends_with("dziesty") || next.ends_with("dziesiąty"_cp)))))
            continue;
        // od wielu lat says what od lat says: уже много лет.
        const bool many = h == g.First() + 1 && Word(g.First()).Lemma == "wiele";
        if (plural && (!modified || many)) {
            // od lat: уже много лет; z których wiele od lat stays.
            if (WordIn(p - 1, "<wiele><dużo><kilka>"_cp, kAnyPo)) continue;
            if (many) Word(g.First()).Emitted = false;
            Word(p).ForceEquivalent("uže mnogo"_cp);
            g.ChosenCase = TPrzypadek::Genitive;
            continue;
        }
        // A singular unit alone or a count of them lasts until now; od roku
        // before a year's number names the year (od roku 2000).
        // od dnia otrzymania names the day (с дня получения).
        if (!counted && (modified || HasFlag(g.Last() + 1, wf::Number) || h < g.Last() ||
                         (IsNounGroupStart(g.Last() + 1) && GroupCaseIn(g.Last() + 1, "2", false))))
            continue;
        // już od trzech tygodni: уже три недели, one уже.
        if (WordIs(p - 1, "już"_cp, kAnyPo))
            Word(p).Emitted = false;
        else
            Word(p).ForceEquivalent("uže"_cp);
        g.ChosenCase = TPrzypadek::Accusative;
    }
}

} // namespace pramik2
