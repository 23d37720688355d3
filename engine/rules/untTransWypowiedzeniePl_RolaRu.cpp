// SPDX-License-Identifier: GPL-3.0-or-later
// The role a thing is given, said with как in Russian help.
//
// Russian says with one word как both what a thing is like and what it
// serves as; Polish has jak for the first and jako for the second. Help text
// nearly always means the role: a value returned as a date, a word shown as
// a tip, references defined as absolute ones (возвращает как значение Date,
// отображается как подсказка, определены как абсолютные ссылки: zwraca jako
// wartość Date, jest wyświetlane jako podpowiedź, zdefiniowane jako
// bezwzględne odwołania). Word for word it came out jak, a comparison.
//
// A formula that opens a sentence (=МАКСА(A1:B100) возвращает
// максимальное значение) is what the sentence speaks of: its function's name
// is the subject, though its letters may read as another case of a word
// (МАКСА as a genitive), which made the value the subject and left its
// adjective in the nominative (zwraca maksymalna wartość).
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
// How far before как its verb may stand (отображается в списке как).
constexpr int kRoleVerbReach = 3;

} // namespace

// как before a noun phrase of its own (a noun, an adjective, a participle or
// один opening it) is jako; как that compares stays jak: after такой or так
// (такие как, так же как), before и (как и), a preposition (как в
// Calc), a verb or a clause (как показано), and as the first half of как …,
// так и (both … and).
bool TRegulyOprogramowania::KakOpensNounPhraseOfRole(int i) {
    const int next = i + 1;
    // A short form is a clause's predicate (как указано в ссылке); как
    // минимум and как правило are phrases of their own.
    if (WordIn(next, "<minimum><maksimum><pravilo>"_cp, kAnyCase)) return false;
    if (!Word(next).Emitted || IsFiniteVerb(next) || Word(next).Category == cat::Infinitive ||
        cat::RussianShortForms.Has(Word(next).Category))
        return false;
    if (!(ClassIs(next, kClassNoun) || ClassIs(next, kClassAdjective) ||
          CategoryIn(next, ParticipleCategories) || WordIn(next, "<odin><odna><odno>"_cp, kAnyCase)))
        return false;
    // A comparison: такой, так, таким образом or the like before it.
    for (int k = i - 1; k >= 0 && k >= i - 3; --k) {
        const std::string lemma = LowerCase1250(FoldAccents(Word(k).Lemma, kLangRussian, false));
        if (WordIn(k, "<tak><takže><takoj><takaâ><takoe><takie><takih><tot><to>"_cp, kAnyCase) ||
            lemma == "takoj"_cp.view())
            return false;
    }
    for (int k = next + 1; k + 1 < WordList.Count(); ++k)
        if (WordIs(k, "tak", kAnyCase) && WordIs(k + 1, "i", kAnyCase)) return false;
    return true;
}

// как after a verb and before the thing something is taken for is the role
// too: "вставить объект как ссылку" is "wstawić obiekt jako odwołanie",
// "отображается в списке как нумерованная «Иллюстрация»" is "jest
// wyświetlany na liście jako …".
bool TRegulyOprogramowania::IsRoleOfAs(int i) {
    if (!ValidWord(i + 1)) return false;
    // What follows is the thing taken for: a noun, an adjective or a
    // participle before one, a numeral (как один объект); a clause, a
    // preposition or a conjunction after как compares.
    const int next = i + 1;
    if (!ClassIn(next, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective) |
                           WordClassBit(kClassNumeral) | WordClassBit(kClassVerb)))
        return false;
    const int nextCategory = Word(next).Category;
    if (IsFiniteVerbCategory(nextCategory) || nextCategory == cat::Infinitive) return false;
    if (WordIn(next, "<i><tol'ko><pravilo><budto><esli><raz><minimum><obyčno><možno><nado>"_cp, kAnyCase))
        return false;
    // так же, как and такие как compare; как …, так и joins two things.
    if (WordIn(i - 1, "<takže><tak><že><takoj><takie><takih><takimi><takaâ><takoe>"_cp, kAnyCase))
        return false;
    if (PairedAsSoTo(i) >= 0) return false;
    // The verb it depends on stands just before, past an object pronoun or
    // a place (вставить его как ссылку, отображается в списке как).
    for (int k = i - 1; k >= 0 && k >= i - kRoleVerbReach; --k) {
        if (ClassIs(k, kClassNone)) return false;
        if (ClassIs(k, kClassVerb)) return true;
    }
    return false;
}

void TRegulyOprogramowania::RenderRussianKakOfRole() {
    if (!WordList.SoftwareText) return;
    for (int i = 1; i + 1 < WordList.Count(); ++i) {
        if (!WordIs(i, "kak", kAnyCase) || HasFlag(i, wf::ForcedEquivalent)) continue;
        if (!KakOpensNounPhraseOfRole(i) && !(Word(i).Emitted && IsRoleOfAs(i))) continue;
        Word(i).NumberText = "jako";
        Word(i).FoundAfter.clear();
    }
}

void TRegulyOprogramowania::ReadRussianFormulasAsSubjects() {
    if (!ValidWord(0) || !ClassIs(0, kClassNoun)) return;
    const std::string before = WordList.LeadingText + WordList.BeforeAfter(0).Before;
    const std::size_t end = before.find_last_not_of(' ');
    if (end != std::string::npos && before[end] == '=') WordList.Word(0)->CaseString = "1";
}

} // namespace pramik2
