// SPDX-License-Identifier: GPL-3.0-or-later
// The cause Polish names with przez.
//
// Polish przez is the way through (przez okno: через окно), the agent of a
// passive (napisany przez brata: написан братом), a span of time (przez
// godzinę: час) and the cause of what happened (przez remont: из-за ремонта,
// przez ciebie: из-за тебя). The cause is the one Russian says with из-за and
// the genitive: a person spoken of with a pronoun, "to" alone, and the nouns
// of events, weather and states that keep one from something.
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

// Polish nouns of events, weather and states that are causes after przez, as
// lemmas.
const std::string kCauseNouns =
    "<remont><deszcz><ulewa><burza><śnieg><śnieżyca><mróz><upał><wiatr><mgła><gołoledź><susza><powódź>"
    "<pogoda><korek><wypadek><awaria><strajk><choroba><grypa><przeziębienie><gorączka><kontuzja><ból>"
    "<błąd><pośpiech><hałas><zmęczenie><stres><lenistwo><głupota><zazdrość><pandemia><epidemia><wojna>"
    "<kryzys><brak><problem><kłopot><opóźnienie><spóźnienie><budowa><roboty><korki><inflacja><zamieszanie>"
    "<nieporozumienie><kłótnia><tłok><zakaz><pogorszenie>"_cp;

// Polish personal pronouns, as lemmas.
const std::string kPersonalPronouns = "<ja><ty><on><ona><ono><my><wy><oni><one>"_cp;

} // namespace

bool TRegulyZPolskiego::PassiveBeforeInClause(int p) {
    for (int k = p - 1; ValidWord(k); --k) {
        const int c = Word(k).Category;
        if (c >= 0 && c <= 255 && PassiveParticipleCategories.Has(c)) return true;
        if (HasFlag(k, wf::ClauseStart) || WordIs(k, ",", TWordMatch::IgnoreCase)) break;
    }
    return false;
}

void TRegulyZPolskiego::TranslatePolishCausesWithPrzez() {
    for (int p = 0; p + 1 < WordList.Count(); ++p) {
        if (!WordIs(p, "przez", TWordMatch::IgnoreCase) || !ClassIs(p, kClassPreposition) ||
            !Word(p).Emitted || !IsNounGroupStart(p + 1))
            continue;
        TCustomWypGrupa& g = *Word(p + 1).Group();
        const int h = NounGroupHead(p + 1);
        if (!ValidWord(h) || PassiveBeforeInClause(p)) continue;
        const bool pronoun =
            ClassIs(h, kClassPronoun) && InAngleList(Word(h).Lemma, kPersonalPronouns, false, false);
        // przez to alone: из-за этого; przez to okno stays the way through.
        const bool that = g.First() == g.Last() && WordIs(h, "to", kAnyPo);
        const bool cause = ClassIs(h, kClassNoun) && InAngleList(Word(h).Lemma, kCauseNouns, false, false);
        if (!pronoun && !that && !cause) continue;
        Word(p).ForceEquivalent("iz-za"_cp);
        g.ChosenCase = TPrzypadek::Genitive;
        p = g.Last();
    }
}

} // namespace pramik2
