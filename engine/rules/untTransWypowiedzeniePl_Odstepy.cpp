// SPDX-License-Identifier: GPL-3.0-or-later
// Intervals and differences that Polish says with po and o.
//
// po before a span of time after which something happened is через and the
// accusative (przyjechała po dwudziestu minutach: приехала через двадцать
// минут, po tygodniu wrócił: через неделю вернулся); a span that names what
// filled it keeps после (po dwóch godzinach szukania: после двух часов
// поисков). o before a measure in the accusative is the amount of a change,
// на and the accusative (spieszy się o pięć minut: спешит на пять минут,
// spóźniasz się o kwadrans: опаздываешь на четверть часа). A count of times
// before a comparative is в and the accusative (dwa razy większy: в два раза
// больше).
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

// Units a span after po is counted in; chwila and lata say "a while" and
// "years" without a count and keep their own wording.
const std::string kIntervalUnits =
    "<sekunda><minuta><kwadrans><godzina><dzień><doba><tydzień><miesiąc><rok>"_cp;

// Units a change is measured in after o.
const std::string kMeasureUnits = "<sekunda><minuta><kwadrans><godzina><dzień><doba><tydzień><miesiąc><rok>"
                                  "<procent><stopień><metr><centymetr><kilometr><kilogram><gram><litr><złoty>"
                                  "<grosz><punkt>"_cp;

// Verbs whose o + accusative is their object.
const std::string kObjectOVerbs =
    "<chodzić><prosić><poprosić><pytać><zapytać><dbać><zadbać><martwić>"
    "<walczyć><kłócić><pokłócić><starać><postarać><zabiegać><upominać><apelować>"_cp;

} // namespace

int TRegulyZPolskiego::MeasuredUnitAfter(int p, const std::string& units) {
    if (!IsNounGroupStart(p + 1) && !ClassIs(p + 1, kClassNumeral)) return -1;
    // A count may stand in a group of its own before the unit's.
    int h = p + 1;
    bool counted = false;
    while (ValidWord(h) && h <= p + 3 && !ClassIs(h, kClassNoun)) {
        if (ClassIs(h, kClassNumeral) || HasFlag(h, wf::Number)) counted = true;
        ++h;
    }
    if (!ValidWord(h) || !ClassIs(h, kClassNoun) || !InAngleList(Word(h).Lemma, units, false, false))
        return -1;
    // A bare unit counts one (po godzinie, o godzinę); a bare plural does not.
    if (!counted && h != p + 1) return -1;
    if (!counted && (Word(h).Number == TLiczba::Plural ||
                     (InNounGroup(h) && Word(h).Group()->SourceNumber == TLiczba::Plural)))
        return -1;
    return h;
}

void TRegulyZPolskiego::TranslatePolishIntervalsAndDifferences() {
    for (int p = 0; p + 1 < WordList.Count(); ++p) {
        const bool po = WordIs(p, "po", kAnyPo);
        const bool o = WordIs(p, "o", kAnyPo);
        if ((!po && !o) || !ClassIs(p, kClassPreposition) || !Word(p).Emitted) continue;
        const int h = MeasuredUnitAfter(p, po ? kIntervalUnits : kMeasureUnits);
        if (h < 0 || !ClauseHasVerb(p)) continue;
        if (po) {
            // Only the locative is a span after po (po dwa złote, po dziesięć
            // godzin dziennie count so much each).
            if (!GroupCaseIn(h, "6F", false)) continue;
            // What filled the span follows in the genitive (po dwóch latach
            // pracy, po tygodniu deszczy), or the point it is counted from
            // (po roku od ślubu): после.
            const int next = GroupEnd(h) + 1;
            if (WordIn(next, "<od><ode>", kAnyPo) || HasFlag(next, wf::Number) ||
                (IsNounGroupStart(next) && GroupCaseIn(next, "2B", false) &&
                 !GroupCaseIn(next, "14AD", false)))
                continue;
            // Before its verb, a span followed by where it was spent says
            // what filled it too (po dziesięciu latach w korporacji
            // rzuciła wszystko: после десяти лет в корпорации); after the
            // verb the place is where the thing happened (odnalezione po
            // dwóch godzinach w lesie: через два часа в лесу).
            if (WordIn(next, "<w><we><na><u><przy>", kAnyPo) && FindClauseVerb(p) > p) continue;
            Word(p).ReplaceEquivalent("čerez $4"_cp);
        } else {
            // o piątej, o tym are the locative; only a measure in the
            // accusative is a difference.
            if (!GroupCaseIn(h, "4D", false) && Word(h).CaseString.find_first_of("4D") == std::string::npos)
                continue;
            // Verbs whose object takes o say what is asked or fought for,
            // not how much (chodzi o dwa dni, prosił o pięć minut).
            if (WordInList(FindClauseVerb(p), kObjectOVerbs)) continue;
            Word(p).ReplaceEquivalent("na $4"_cp);
        }
        if (!Word(p).NumberText.empty()) Word(p).NumberText = po ? "čerez"_cp.str() : std::string("na");
        for (int k = p + 1; k <= h; ++k)
            if (InNounGroup(k)) Word(k).Group()->ChosenCase = TPrzypadek::Accusative;
        // The unit agrees with an oblique count in Polish (po pięciu
        // godzinach); after a Russian count in the accusative it is a
        // genitive, singular after два, три, четыре (через два часа, через
        // пять часов, на десять процентов).
        if (h > p + 1 && ClassIs(h - 1, kClassNumeral) &&
            !InAngleList(Word(h - 1).Lemma, "<jeden>", true, true)) {
            Word(h).CaseOverride = TPrzypadek::Genitive;
            Word(h).TargetNumber = InAngleList(Word(h - 1).Lemma, "<dwa><trzy><cztery><oba>", true, true)
                                       ? TLiczba::Singular
                                       : TLiczba::Plural;
        }
        p = h;
    }
    // A count of times before a comparative is how many times more: в and
    // the accusative (dwa razy większy: в два раза больше, pięć razy
    // szybciej: в пять раз быстрее).
    for (int h = 1; h + 1 < WordList.Count(); ++h) {
        if (!LowerCase1250(Word(h).Lemma).starts_with("raz") || !ClassIs(h, kClassNoun)) continue;
        if (Word(h + 1).Degree != 1 && !WordIn(h + 1, "<więcej><mniej>"_cp, kAnyPo)) continue;
        const int count = h - 1;
        if ((!ClassIs(count, kClassNumeral) && !HasFlag(count, wf::Number)) || !InNounGroup(count) ||
            GroupStart(count) != count || ClassIs(count - 1, kClassPreposition))
            continue;
        Word(count).Group()->BeforeTexts.push_back("v");
        Word(count).Group()->ChosenCase = TPrzypadek::Accusative;
    }
}

} // namespace pramik2
