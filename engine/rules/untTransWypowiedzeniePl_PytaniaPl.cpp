// SPDX-License-Identifier: GPL-3.0-or-later
// Polish questions into Russian. The hour is asked with a preposition and
// której in Polish (O której zaczyna się lekcja? Do której jest otwarte?)
// but with сколько in Russian (Во сколько начинается урок? До скольки
// открыто?). A number asked with ile or ilu makes the Russian verb neuter
// singular, people too (Ile osób przyszło? Сколько человек пришло?), and
// ilu counts men in the nominative as ile does (Ilu studentów zdało?
// Сколько студентов сдало?). A polite question of whether one knows or can
// tell is asked with не in Russian (Czy wie pan, gdzie jest dworzec? Вы не
// знаете, где вокзал?; Czy może mi pani powiedzieć …? Вы не подскажете …?).
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

} // namespace

// ilu at the head of a question (Ilu studentów zdało egzamin?) is read as
// ile, whose count the grouping knows; after a preposition (od ilu lat) or
// before a dative (ilu osobom) it is a case of its own and stays.
void TRegulyZPolskiego::ReadPolishIluAsIle() {
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordIs(i, "ilu", kAny) || ClassIs(i - 1, kClassPreposition)) continue;
        if (!ClassIs(i + 1, kClassNoun) || EndsWithAnyOf(Word(i + 1).Text, "om,ach,ami", false)) continue;
        const bool capital = Word(i).Text.size() > 0 && Word(i).Text[0] == 'I';
        SetWordText(i, capital ? "Ile" : "ile");
    }
}

// The hour asked by o, do, od + której (godzinie): во сколько, до скольки,
// со скольки. A relative której after a noun and its comma (lekcja, o której
// mówisz; książkę adresową, do której można) is left alone.
void TRegulyZPolskiego::TranslatePolishHourQuestions() {
    for (int i = 0; i + 2 < WordList.Count(); ++i) {
        const bool at = WordIs(i, "o", kAny), until = WordIs(i, "do", kAny), since = WordIs(i, "od", kAny);
        if (!(at || until || since) || !WordIs(i + 1, "której"_cp, TWordMatch::IgnoreCase)) continue;
        // After a noun and the words that describe it the pronoun is a
        // relative one (książkę adresową, do której można).
        if (i >= 2 && WordIs(i - 1, ",") &&
            ClassIn(i - 2, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective) |
                               WordClassBit(kClassPronoun) | WordClassBit(kClassNumeral)))
            continue;
        if (i > 0 && !WordIs(i - 1, ",") && !ClassIs(i - 1, kClassConjunction)) continue;
        int next = i + 2;
        if (WordIn(next, "<godzinie><godziny>", TWordMatch::IgnoreCase)) ++next;
        if (!ValidWord(next) || !IsFiniteVerb(next)) continue;
        Word(i).ForceEquivalent(at ? "vo skol'ko" : until ? "do skol'ki" : "so skol'ki");
        for (int k = i + 1; k < next; ++k) Word(k).Emitted = false;
    }
}

// The verb of a subject counted by ile is neuter singular in Russian:
// Сколько человек пришло, сколько книг лежит на столе.
void TRegulyZPolskiego::AgreeRussianVerbWithSkolko() {
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordIs(i, "ile", kAny) || ClassIs(i - 1, kClassPreposition) || !InNounGroup(i)) continue;
        if (!GroupTypeIs(i, gt::Subject) && !GroupTypeIs(i, gt::SubjectOrObject)) continue;
        // ile with what it counts (Ile osób pracuje); ile alone before the
        // verb is what something costs or weighs (Ile kosztują bilety?
        // Сколько стоят билеты?).
        if (NounGroupHead(i) <= i || !ClassIs(NounGroupHead(i), kClassNoun)) continue;
        const int verb = FindClauseVerb(i);
        if (verb <= i || !IsFiniteVerb(verb)) continue;
        TCustomWypSlowo& v = Word(verb);
        v.SubjectGender = TRodzajRu::Neuter;
        v.SubjectNumber = TLiczba::Singular;
    }
}

// Czy wie pan, gdzie …? Czy może mi pani powiedzieć, o której …?: Russian
// asks a stranger with не (Вы не знаете, где …? Вы не подскажете, во
// сколько …?). Only the polite question: Czy wiesz, kto … stays Ты знаешь.
void TRegulyZPolskiego::TranslatePolishPoliteAskingQuestions() {
    if (!EndsWith("?")) return;
    // By now the polite noun may already stand as the Russian вы before the
    // verb (Czy wie pan: wy wie).
    static const std::string kPolite = "<pan><pani><państwo><panowie><panie><wy>"_cp;
    for (int c = 0; c + 2 < WordList.Count(); ++c) {
        if (!WordIs(c, "czy", kAny) || (c > 0 && !WordIs(c - 1, ","))) continue;
        int v = c + 1;
        const bool politeBefore = WordIn(v, kPolite, kAny);
        if (politeBefore) ++v;
        const bool know = Word(v).Lemma == "wiedzieć"_cp.view();
        const bool can = Word(v).Lemma == "móc"_cp.view() || WordIs(v, "może"_cp, kAny);
        if (!(know || can) || !IsFiniteVerb(v) || !Word(v).Emitted) continue;
        int k = v + 1;
        const bool mi = WordIs(k, "mi", kAny);
        if (mi) ++k;
        const bool politeAfter = WordIn(k, kPolite, kAny);
        if (politeAfter) ++k;
        if (!politeBefore && !politeAfter) continue;
        if (can) {
            if (!WordIs(k, "powiedzieć"_cp, kAny)) continue;
            ++k;
        }
        if (!WordIs(k, ",")) continue;
        TCustomWypSlowo& verb = Word(v);
        if (can) {
            verb.ForceEquivalent("podskazat' *6");
            if (mi) Word(v + 1).Emitted = false;
            Word(k - 1).Emitted = false;
        }
        verb.TextBefore = "ne " + verb.TextBefore;
        return;
    }
}

} // namespace pramik2
