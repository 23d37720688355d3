// SPDX-License-Identifier: GPL-3.0-or-later
// Places Russian puts "на" before where Polish says "w", "do" and "z".
//
// Polish is at work, in the kitchen, at the post office with w (w pracy, w
// kuchni, na poczcie), Russian with на for a fixed set of places (на работе,
// на кухне, на почте); going there and coming back follow: do kuchni на
// кухню, z pracy с работы.
#include "engine/rules/RuleCategories.h"
#include "engine/untTransWypowiedzeniePl.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr auto kAnyPo = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

// The Russian nouns of places one is "на", as their lemmas.
const std::string kNaPlaces = "<kuhnâ><rabota><počta><vokzal><stanciâ><ulica><rynok><koncert><urok><zavod>"
                              "<fabrika><ětaž><ploşad'><vystavka><lekciâ><zanâtie><ostanovka><dača>"
                              "<stadion><kanikuly><svad'ba><ěkskursiâ><balkon><sobranie><soveşanie>"
                              "<konferenciâ><platforma><plâž>"_cp;

} // namespace

void TWypowiedzeniePl::TranslatePolishPlacesWithNa() {
    for (int p = 0; p + 1 < WordList.Count(); ++p) {
        if (!ClassIs(p, kClassPreposition) || !IsNounGroupStart(p + 1) || !Word(p).Emitted) continue;
        const int h = NounGroupHead(p + 1);
        if (!ValidWord(h) || !ClassIs(h, kClassNoun)) continue;
        std::string place = FoldAccents(Word(h).FirstEquivalent(true), kLangRussian, false);
        if (!InAngleList(place, kNaPlaces, false, false)) continue;
        const std::string now = FoldAccents(Word(p).FirstEquivalent(true), kLangRussian, false);
        const bool v = now == "v" || now == "vo" || now.starts_with("v ") || now.starts_with("vo ");
        if (WordIn(p, "<w><we><w1><w2><w3>", kAnyPo) && v) {
            // w wakacje (the time of the holidays) is на каникулах too.
            Word(p).NumberText = "na";
            Word(p + 1).Group()->ChosenCase = 6;
        } else if (WordIn(p, "<do>", kAnyPo) && v) {
            Word(p).NumberText = "na";
            Word(p + 1).Group()->ChosenCase = 4;
        } else if (WordIn(p, "<z><ze><z1><z2><z3>", kAnyPo) && now == "iz") {
            Word(p).NumberText = "s";
        } else {
            continue;
        }
        Word(p).TargetLanguage = TargetLang();
    }
}

} // namespace pramik2
