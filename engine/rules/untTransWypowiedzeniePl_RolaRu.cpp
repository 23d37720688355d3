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

// как before a noun phrase of its own (a noun, an adjective, a participle or
// один opening it) is jako; как that compares stays jak: after такой or так
// (такие как, так же как), before и (как и), a preposition (как в
// Calc), a verb or a clause (как показано), and as the first half of как …,
// так и (both … and).
void TRegulyOprogramowania::RenderRussianKakOfRole() {
    if (!WordList.SoftwareText) return;
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 1; i + 1 < WordList.Count(); ++i) {
        if (!WordIs(i, "kak", kAnyCase) || HasFlag(i, wf::ForcedEquivalent)) continue;
        const int next = i + 1;
        // A short form is a clause's predicate (как указано в ссылке); как
        // минимум and как правило are phrases of their own.
        if (WordIn(next, "<minimum><maksimum><pravilo>"_cp, kAnyCase)) continue;
        if (!Word(next).Emitted || IsFiniteVerb(next) || Word(next).Category == cat::Infinitive ||
            cat::RussianShortForms.Has(Word(next).Category))
            continue;
        if (!(ClassIs(next, kClassNoun) || ClassIs(next, kClassAdjective) ||
              CategoryIn(next, ParticipleCategories) || WordIn(next, "<odin><odna><odno>"_cp, kAnyCase)))
            continue;
        // A comparison: такой, так, таким образом or the like before it.
        bool compares = false;
        for (int k = i - 1; k >= 0 && k >= i - 3 && !compares; --k) {
            const std::string lemma = LowerCase1250(FoldAccents(Word(k).Lemma, kLangRussian, false));
            compares = WordIn(k, "<tak><takže><takoj><takaâ><takoe><takie><takih><tot><to>"_cp, kAnyCase) ||
                       lemma == "takoj"_cp.view();
        }
        for (int k = next + 1; k + 1 < WordList.Count() && !compares; ++k)
            compares = WordIs(k, "tak", kAnyCase) && WordIs(k + 1, "i", kAnyCase);
        if (compares) continue;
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
