// SPDX-License-Identifier: GPL-3.0-or-later
// Where a way leads: the Polish do after a noun of a way in or a move.
//
// Polish do is both "as far as" (do skrzyżowania: до перекрёстка) and "into"
// (do kuchni). After a verb of motion the destination rules read it; after a
// noun that names a way in or a move there (drzwi do kuchni, kolejka do
// kasy, przeprowadzka do Gdańska) Russian says where it leads with в or на
// and the accusative (дверь в кухню, очередь в кассу, переезд в Гданьск),
// and a person it leads to with к (kolejka do lekarza: очередь к врачу),
// which the final rules give it.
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

// Polish nouns of a way in or a move somewhere, as lemmas. A vehicle or
// a ticket keeps до, which Russian says of where a line ends (pociąg do
// Krakowa: поезд до Кракова, bilet do Gdańska: билет до Гданьска).
const std::string kWaysTo = "<drzwi><wejście><wjazd><brama><furtka><kolejka><podróż><wyjazd><wycieczka>"
                            "<przeprowadzka><przeniesienie><zaproszenie>"_cp;

// The Russian nouns of places one goes "на", as lemmas.
const std::string kRussianNaPlaces =
    "<rabota><počta><vokzal><stanciâ><koncert><ostanovka><platforma><plâž>"
    "<ulica><ploşad'><stadion><rynok><kuhnâ><urok><lekciâ><vystavka><dača>"_cp;

// Polish landmarks one goes as far as, not into, as lemmas.
const std::string kAsFarAsLandmarks =
    "<skrzyżowanie><rondo><światło><światła><róg><koniec><granica><zakręt><przejście><brzeg><sygnalizacja>"_cp;

} // namespace

void TRegulyZPolskiego::KeepPolishDoBeforeLandmarks() {
    for (int p = 0; p + 1 < WordList.Count(); ++p) {
        if (!WordIs(p, "do", kAnyPo) || !ClassIs(p, kClassPreposition) || !Word(p).Emitted ||
            !IsNounGroupStart(p + 1))
            continue;
        const int h = NounGroupHead(p + 1);
        if (!ValidWord(h) || !ClassIs(h, kClassNoun) ||
            !InAngleList(Word(h).Lemma, kAsFarAsLandmarks, false, false))
            continue;
        const std::string now = FoldAccents(Word(p).FirstEquivalent(true), kLangRussian, false);
        if (now.starts_with("do")) continue;
        Word(p).ForceEquivalent("do $2");
        if (!Word(p).NumberText.empty()) Word(p).NumberText = "do";
        Word(p + 1).Group()->ChosenCase = TPrzypadek::Genitive;
    }
}

void TRegulyZPolskiego::TranslatePolishWaysTo() {
    for (int p = 1; p + 1 < WordList.Count(); ++p) {
        if (!WordIs(p, "do", kAnyPo) || !ClassIs(p, kClassPreposition) || !Word(p).Emitted ||
            !IsNounGroupStart(p + 1))
            continue;
        // The noun right before, or the head of the group that ends there.
        const int before = InNounGroup(p - 1) ? NounGroupHead(p - 1) : p - 1;
        if (!ValidWord(before) || !ClassIs(before, kClassNoun) ||
            !InAngleList(Word(before).Lemma, kWaysTo, false, false))
            continue;
        const int h = NounGroupHead(p + 1);
        if (!ValidWord(h) || !ClassIs(h, kClassNoun) || HasFlag(h, wf::TimeNoun) || HasFlag(h, wf::Person) ||
            WordInCategory(h, "osoba$"))
            continue;
        const std::string place = FoldAccents(Word(h).FirstEquivalent(true), kLangRussian, false);
        const bool na = InAngleList(place, kRussianNaPlaces, false, false);
        Word(p).ForceEquivalent(na ? "na $4" : "v $4");
        if (!Word(p).NumberText.empty()) Word(p).NumberText = na ? "na" : "v";
        Word(p + 1).Group()->ChosenCase = TPrzypadek::Accusative;
    }
}

} // namespace pramik2
