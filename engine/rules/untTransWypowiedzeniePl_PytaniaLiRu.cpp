// SPDX-License-Identifier: GPL-3.0-or-later
// Indirect yes-no questions made with ли after a word that is no verb.
//
// Russian asks whether with ли after the word asked about, which may be a
// predicative (можно ли, нужно ли), нет (нет ли там ошибок) or a short
// adjective or participle (закрыта ли дверь); Polish opens the question with
// czy and drops the particle (czy można, czy nie ma tam błędów, czy drzwi są
// zamknięte). The question after a verb is made by the verb's own pass.
#include "engine/rules/RegulyZRosyjskiego.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

} // namespace

// закрыта ли дверь, готов ли ужин: an adjective asked about, whose subject
// follows ли and ends the clause, is said as Polish says it, the subject
// first and the copula before the adjective, which agrees with the Polish
// noun (czy drzwi są zamknięte, czy kolacja jest gotowa). Returns the word
// that now opens the question: the subject's first, else the adjective.
int TRegulyZRosyjskiego::SayAdjectiveAskedAbout(int x, int s) {
    if (!(ClassIs(x, kClassAdjective) || cat::RussianShortForms.Has(Word(x).Category)) ||
        !IsNounGroupStart(s) || InPrepositionalGroup(s) || !GroupCaseIn(s, "1A", false))
        return x;
    const int end = GroupEnd(s);
    if (ValidWord(end + 1) && !WordIn(end + 1, "<,><.><!><?><;>")) return x;
    const int h = NounGroupHead(s);
    if (!ValidWord(h) || !ClassIs(h, kClassNoun)) return x;
    TCustomWypSlowo& a = Word(x);
    const TRodzaj gender = Word(h).EquivalentTargetGender();
    if (IsKnown(gender)) a.TargetGender = gender;
    a.TargetNumber = Word(h).EquivalentTargetNumber();
    if (InGroup(x)) a.Group()->ChosenCase = TPrzypadek::Nominative;
    a.AddInsertedBefore(PolishCopulaForm(s));
    for (int k = s; k <= end; ++k) WordList.MoveWord(k, x + (k - s));
    return x;
}

void TRegulyZRosyjskiego::OpenRussianLiQuestionsWithCzy() {
    if (TargetLang() != kLangPolish) return;
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!WordIs(i, rules::RuleKeyText("li", kLangRussian), kAnyCase)) continue;
        const int x = i - 1;
        if (InVerbGroup(x) && IsGroupEnd(x)) continue;
        // The word asked about opens the question after its comma (Скажи,
        // нет ли; Она спросила, можно ли), a не before it aside.
        const int open = WordIs(x - 1, "ne", kAnyCase) ? x - 1 : x;
        // Or the direct question itself (Можно ли здесь курить? Czy można
        // tu palić?).
        const bool direct = open == 0 && IsQuestion();
        if (!direct && (open < 1 || !WordIs(open - 1, ","))) continue;
        if (!Word(open).TextBefore.empty() && Word(open).TextBefore.starts_with("czy")) continue;
        Word(i).Emitted = false;
        // нет ли там ошибок: czy nie ma tam błędów.
        if (WordIs(x, "net", kAnyCase)) Word(x).ForceEquivalent("nie ma"_cp);
        // The sentence's capital goes to czy, not with the word asked about
        // wherever it moves.
        if (direct && !Word(open).AllCapsSource) Word(open).CapitalisedSource = false;
        // The words move after ли is hidden: i may name another word then.
        const int first = open == x ? SayAdjectiveAskedAbout(x, i + 1) : open;
        if (direct)
            AskWithCzy(first);
        else
            Word(first).TextBefore = "czy " + Word(first).TextBefore;
    }
}

} // namespace pramik2
