// SPDX-License-Identifier: GPL-3.0-or-later
// Russian questions into Polish.
//
// Russian asks politely with a negation that Polish does not use: Ты не мог
// бы мне помочь? is Mógłbyś mi pomóc?, Вы не подскажете, где здесь аптека?
// is Czy może mi Pan powiedzieć, gdzie tu jest apteka? Разве opening a
// question that expects a yes is czy (Разве ты не видишь? Czy nie widzisz?).
// A question of какой, кто or что, or of сколько and a place, leaves out the
// copula that Polish says: Какой сегодня день? Jaki jest dzisiaj dzień?;
// Кто это? Kto to jest?; Сколько книг на полке? Ile książek jest na półce?
#include "engine/rules/RegulyZRosyjskiego.h"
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

// The first word of the part of the sentence that word i stands in: after
// the last comma before it, or the sentence's start.
int TRegulyZRosyjskiego::QuestionPartStart(int i) {
    int open = i;
    while (open > 0 && !WordIs(open - 1, ",")) --open;
    return open;
}

// True when the words from..to (both included) hold no verb, infinitive or
// predicative word: Russian left the copula out there.
bool TRegulyZRosyjskiego::VerblessPart(int from, int to) {
    for (int k = from; k <= to; ++k) {
        if (!ValidWord(k)) return false;
        if (ClassIs(k, kClassVerb) || CategoryIs(k, cat::Infinitive) || IsFiniteVerb(k) ||
            WordIn(k, "<net><možno><nužno><nado><nel'zâ><est'><u>"_cp, kAny))
            return false;
    }
    return true;
}

// "czy" before the first written word from word open on, the sentence's
// capital moved to it.
void TRegulyZRosyjskiego::AskWithCzy(int open) {
    while (ValidWord(open + 1) && !Word(open).Emitted) ++open;
    TCustomWypSlowo& w = Word(open);
    if (w.TextBefore.rfind("czy ", 0) == 0) return;
    w.TextBefore = "czy " + w.TextBefore;
    w.CapitalisedSource = false;
}

// Ты не мог бы …?, Вы не подскажете …?, Разве …? Run after the polite noun
// found its place (Pan after the verb).
void TRegulyZRosyjskiego::TranslateRussianPoliteQuestions() {
    if (!EndsWith("?") || WordList.SoftwareText) return;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        // разве opening a question: czy.
        if (WordIs(i, "razve"_cp, kAny) && QuestionPartStart(i) == i && Word(i).Emitted) {
            Word(i).Emitted = false;
            AskWithCzy(i + 1);
            continue;
        }
        if (!WordIn(i, "<ne><ne1>", kAny) || !Word(i).Emitted || !Word(i + 1).Emitted) continue;
        const int v = i + 1;
        // ты не мог бы, не могла бы: the request asks without the negation
        // (the polite noun's pass has done so for вы when it gave Pan).
        if (Word(v).Lemma == "moč'"_cp.view() && WordIs(v + 1, "by", kAny)) {
            Word(i).Emitted = false;
            // Не могли бы вы: the polite request opens with czy (Czy mógłby
            // Pan …?), as the one of вы не могли бы does.
            if (WordEquals(v + 2, "vy") || WordEquals(i - 1, "vy")) AskWithCzy(QuestionPartStart(i));
            continue;
        }
        // вы не подскажете, ты не скажешь followed by what is asked: czy
        // może mi Pan powiedzieć, czy możesz mi powiedzieć.
        if (!WordIn(v, "<podskažete><podskažeš'><skažete><skažeš'>"_cp, TWordMatch::IgnoreCase)) continue;
        if (!WordIs(v + 1, ",") && !WordIs(v + 1, "?")) continue;
        const int open = QuestionPartStart(i);
        for (int k = open; k < i; ++k)
            if (Word(k).Emitted && !WordIn(k, "<vy><ty>"_cp, kAny)) return;
        TCustomWypSlowo& verb = Word(v);
        Word(i).Emitted = false;
        verb.ForceEquivalent("móc *5"_cp);
        verb.TenseOverride = 1;
        // The polite noun, when the address gave one, stands after mi.
        verb.TextAfter = " mi" + verb.TextAfter + " powiedzieć"_cp.str();
        AskWithCzy(open);
        return;
    }
}

// Какой сегодня день?, Кто это?, Сколько книг на полке?: the Polish copula.
void TRegulyZRosyjskiego::InsertCopulaInRussianQuestions() {
    // A program's prompt names what it asks for (Какой файл открыть?).
    if (!EndsWith("?") || WordList.SoftwareText) return;
    int last = WordList.Count() - 1;
    while (last >= 0 && ClassIs(last, kClassNone)) --last;
    if (last < 1) return;
    const int open = QuestionPartStart(last);
    const int q = SkipClasses(open, WordClassBit(kClassNone) | WordClassBit(kClassConjunction), false);
    if (q < 0 || q >= last || !VerblessPart(q, last)) return;
    // кто это, что это (такое): Kto to jest?, Co to jest?
    if (WordIn(q, "<kto><čto>"_cp, kAny) && WordIs(q + 1, "ěto"_cp, kAny)) {
        // что это такое gets its copula before такое from the copula pass,
        // which leaves it where такое stood: Co to jest?
        if (WordIs(q + 2, "takoe"_cp, kAny)) {
            Word(q + 2).Emitted = false;
            return;
        }
        Word(q + 1).TextAfter = " jest" + Word(q + 1).TextAfter;
        return;
    }
    // какой + adverbs + the noun asked about, alone to the end: Jaki jest
    // dzisiaj dzień?, Jakie jest hasło do wifi? (какая это улица: Jaka to
    // ulica, with no copula).
    if (WordIn(q, "<kakoj><kakaâ><kakoe><kakie>"_cp, kAny) && GroupCaseIn(q, "1A", false)) {
        int k = q + 1;
        while (k < last && ClassIs(k, kClassAdverb) && !WordIs(k, "ěto"_cp, kAny)) ++k;
        if (!IsNounGroupStart(k) && !(k > q + 1 && InNounGroup(k))) return;
        if (WordIs(k, "ěto"_cp, kAny) || !ClassIs(NounGroupHead(k) >= 0 ? NounGroupHead(k) : k, kClassNoun))
            return;
        const int head = NounGroupHead(k) >= 0 ? NounGroupHead(k) : k;
        if (!GroupCaseIn(head, "1A", false)) return;
        // Only the noun's own words (its genitive, от + a noun) may follow.
        Word(q + 1).AddInsertedBefore(PolishCopulaForm(head));
        return;
    }
    // сколько + what is counted + в, на + a place: Ile książek jest na półce?
    if (WordIs(q, "skol'ko"_cp, kAny) && InNounGroup(q + 1)) {
        const int p = GroupEnd(q + 1) + 1;
        if (p <= q + 1 || p >= last || !WordIn(p, "<v><vo><na>", kAny)) return;
        Word(p).AddInsertedBefore("jest");
    }
}

// A yes-no question about a third party or a thing (Магазин ещё открыт?,
// Кто-нибудь хочет добавки?, …, это далеко отсюда?) opens with czy in
// Polish; one that speaks to or of the speaker (Ты водишь машину?, Можно мне
// выйти?, Тебе понравился спектакль?) is asked by its tone alone, as in
// Russian.
void TRegulyZRosyjskiego::AskThirdPersonQuestionsWithCzy() {
    if (!EndsWith("?") || WordList.SoftwareText) return;
    int last = WordList.Count() - 1;
    while (last >= 0 && ClassIs(last, kClassNone)) --last;
    if (last < 1) return;
    const int open = QuestionPartStart(last);
    // After a comma only a clause of its own asks (Нам нужно попасть на
    // улицу Мира, это далеко отсюда?), not after a word said first (Может,
    // кто-то уже сталкивался?).
    if (open > 0 && QuestionPartStart(open - 2) > open - 4) return;
    const int q = SkipClasses(open, WordClassBit(kClassNone), false);
    if (q < 0 || q >= last || !Word(q).Emitted || !Word(q).TextBefore.empty()) return;
    static const std::string kPersonal = "<â><ty><my><vy><mne><tebe><nam><vam><menâ><tebâ><nas><vas><mnoj><"
                                         "toboj><nami><vami><li><razve><neuželi>"
                                         "<ili><možno><nužno><nado>"_cp;
    static const std::string kQuestionWords =
        "<kto><čto><gde><kuda><kogda><kak><počemu><začem><skol'ko><kakoj><kakaâ><kakoe><kakie><čej><otkuda>"
        "<kotoryj><kotoraâ><kotoroe><kakih><kakuű><kogo><čego><komu><čem><kem>"_cp;
    // он, она, они said to be someone (Она твоя сестра?: Czy ona jest twoją
    // siostrą?) ask so too; with a verb of their own they are left to it.
    const bool thirdPerson = WordIn(q, "<on><ona><ono><oni>", kAny) && Word(q).Emitted;
    const bool thing =
        thirdPerson || WordIs(q, "ěto"_cp, kAny) ||
        WordIn(q, "<kto-nibud'><čto-nibud'><kto-to><čto-to>"_cp, kAny) ||
        (IsNounGroupStart(q) && NounGroupHead(q) >= q && ClassIs(NounGroupHead(q), kClassNoun) &&
         GroupCaseIn(NounGroupHead(q), "1A", false) && !InPrepositionalGroup(q));
    if (!thing) return;
    // Every verb of the question is of the third person (or a past), and
    // one is there, or an adjective's short form (Магазин ещё открыт?), or
    // это opens it: a noun alone with a question mark is a prompt.
    bool predicate = WordIs(q, "ěto"_cp, kAny);
    for (int k = q; k <= last; ++k) {
        if (CategoryIn(k, cat::RussianShortForms)) predicate = true;
        if (thirdPerson && (IsFiniteVerb(k) || CategoryIs(k, cat::Infinitive))) return;
        if (thirdPerson && k > q &&
            (!Word(k).InsertedBefore.empty() ||
             (IsNounGroupStart(k) && !Word(k).Group()->BeforeTexts.empty())))
            predicate = true;
        if (WordIn(k, kPersonal, kAny) || WordIn(k, kQuestionWords, kAny) || ClassIs(k, kClassConjunction))
            return;
        if (!IsFiniteVerb(k)) continue;
        const int c = Word(k).Category;
        if (c != cat::Present3Sg && c != cat::Present3Pl &&
            !(c >= cat::Past3SgMasc && c <= cat::Past1PlPersonal) && c != cat::Future3Sg &&
            c != cat::Future3Pl)
            return;
        predicate = true;
    }
    if (predicate) AskWithCzy(q);
}

} // namespace pramik2
