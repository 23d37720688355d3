// SPDX-License-Identifier: GPL-3.0-or-later
// Prepositions Russian chooses by the noun where Polish has one for all.
//
// Polish is at work, in the kitchen, at the post office with w (w pracy, w
// kuchni, na poczcie), Russian with на for a fixed set of places (на работе,
// на кухне, на почте); going there and coming back follow: do kuchni на
// кухню, z pracy с работы. The subject of an exam or a lesson is Polish z
// with the genitive, Russian по with the dative (sprawdzian z matematyki:
// контрольная по математике). Obok with no noun after it is the adverb:
// Mieszkają obok is Живут рядом, not рядом с. Where a thing is put, Polish
// says with na or w and the locative, Russian with the accusative of the
// way there: Położyłam klucze na stole is Я положила ключи на стол.
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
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

// The Polish nouns of school work and marks whose subject z names, as lemmas.
const std::string kSchoolWork =
    "<sprawdzian><egzamin><test><lekcja><zajęcia><zajęcie><ocena><kartkówka><olimpiada>"
    "<korepetycje><zadanie><wykład><ćwiczenia><konkurs><jedynka><dwójka>"
    "<trójka><czwórka><piątka><szóstka><kurs><nauczyciel><nauczycielka>"
    "<podręcznik><matura><kolokwium><zaliczenie>"_cp;

} // namespace

void TRegulyZPolskiego::TranslatePolishPlacesWithNa() {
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
            Word(p + 1).Group()->ChosenCase = TPrzypadek::Locative;
        } else if (WordIn(p, "<do>", kAnyPo) && v) {
            Word(p).NumberText = "na";
            Word(p + 1).Group()->ChosenCase = TPrzypadek::Accusative;
        } else if (WordIn(p, "<z><ze><z1><z2><z3>", kAnyPo) && now == "iz") {
            Word(p).NumberText = "s";
        } else {
            continue;
        }
        Word(p).TargetLanguage = TargetLang();
    }
}

void TRegulyZPolskiego::TranslateSubjectOfSchoolWork() {
    for (int p = 1; p + 1 < WordList.Count(); ++p) {
        if (!ClassIs(p, kClassPreposition) || !WordIn(p, "<z><z1><z2><z3><ze>", kAnyPo) ||
            !IsNounGroupStart(p + 1) || !GroupCaseIn(p + 1, "2", false) || !Word(p).Emitted)
            continue;
        // The noun right before, or the head of the group that ends there.
        const int before = InNounGroup(p - 1) ? NounGroupHead(p - 1) : p - 1;
        if (!ValidWord(before) || !ClassIs(before, kClassNoun) ||
            !InAngleList(Word(before).Lemma, kSchoolWork, true, false))
            continue;
        Word(p).NumberText = "po";
        Word(p).TargetLanguage = TargetLang();
        Word(p + 1).Group()->ChosenCase = TPrzypadek::Dative;
    }
}

void TRegulyZPolskiego::TranslatePolishObokAlone() {
    for (int p = 0; p < WordList.Count(); ++p) {
        if (!WordIs(p, "obok", TWordMatch::IgnoreCase) || !ClassIs(p, kClassPreposition)) continue;
        if (ValidWord(p + 1) && InNounGroup(p + 1)) continue;
        Word(p).ForceEquivalent("râdom"_cp);
    }
}

void TRegulyZPolskiego::PutRussianPlaceOfPuttingInAccusative() {
    static const std::string kPutting =
        "<położyć><kłaść><postawić><stawiać><włożyć><wkładać><odłożyć><odkładać><powiesić><wieszać>"
        "<rzucić><rzucać><upuścić><wylać><wsypać><nalać>"_cp;
    for (int p = 1; p + 1 < WordList.Count(); ++p) {
        if (!WordIn(p, "<na1><w1><we1>", TWordMatch::IgnoreCase) || !InPrepositionalGroup(p + 1)) continue;
        TCustomWypGrupa& g = *Word(p + 1).Group();
        if (g.ChosenCase != TPrzypadek::Locative) continue;
        const int v = FindClauseVerb(p);
        if (v < 0 || v > p || !WordInList(v, kPutting)) continue;
        // Right after the verb or its object: a place further on is where
        // something else is (postawiła w stan gotowości jednostki w
        // regionie), and one past a closing quote is outside a label.
        if (p != v + 1 && !(IsNounGroupStart(v + 1) && GroupEnd(v + 1) == p - 1)) continue;
        const std::string_view quotes = "\"\x94\xBB";
        if (WordList.BeforeAfter(p - 1).After.find_first_of(quotes) != std::string::npos ||
            WordList.BeforeAfter(p).Before.find_first_of(quotes) != std::string::npos)
            continue;
        g.ChosenCase = TPrzypadek::Accusative;
    }
}

} // namespace pramik2
