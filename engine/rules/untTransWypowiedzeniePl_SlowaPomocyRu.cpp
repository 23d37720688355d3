// SPDX-License-Identifier: GPL-3.0-or-later
// The function words of Russian help text, chosen as Polish help says them.
//
// как after a verb and before the thing something is taken for is the role,
// jako: "вставить объект как ссылку" is "wstawić obiekt jako odwołanie",
// "отображается в списке как нумерованная «Иллюстрация»" is "jest
// wyświetlany na liście jako …". Word by word it is jak, which compares (как
// отец, как в региональном формате) and stays so before a clause, a
// preposition and in такие как and так же, как.
//
// как …, так и joins two things both of which hold: zarówno …, jak i (как
// взрослые, так и дети: zarówno dorośli, jak i dzieci), in any text.
//
// "Последовательно выберите Правка - Копировать" walks a menu path one item
// after the other, which the path itself says: Polish help writes "Wybierz
// Edycja - Kopiuj", without kolejno.
//
// требуется with an infinitive in a relative clause of an instruction to the
// reader (Выберите стиль, который требуется применить) is what the reader
// wants to do: "który chcesz zastosować". In a description of a function or
// a field (значение, для которого требуется вычислить…) the need stays
// należy.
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

int TRegulyOprogramowania::PairedAsSoTo(int i) {
    for (int k = i + 1; k + 2 < WordList.Count(); ++k) {
        if (WordIn(k, "<.><!><?><;>", kAnyCase) || IsFiniteVerbCategory(Word(k).Category)) return -1;
        if (WordIs(k, ",", kAnyCase) && WordIs(k + 1, "tak", kAnyCase) && WordIs(k + 2, "i", kAnyCase))
            return k + 1;
    }
    return -1;
}

void TRegulyOprogramowania::RenderRussianBothAnd() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIs(i, "kak", kAnyCase) || HasFlag(i, wf::ForcedEquivalent) || !Word(i).Emitted) continue;
        const int so = PairedAsSoTo(i);
        if (so < 0 || HasFlag(so, wf::ForcedEquivalent)) continue;
        Word(i).NumberText = "zarówno"_cp.str();
        Word(i).FoundAfter.clear();
        Word(so).NumberText = "jak";
        Word(so).FoundAfter.clear();
    }
}

void TRegulyOprogramowania::RenderRussianRoleAs() {
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!WordIs(i, "kak", kAnyCase) || HasFlag(i, wf::ForcedEquivalent) || !Word(i).Emitted) continue;
        if (!IsRoleOfAs(i)) continue;
        Word(i).NumberText = "jako";
        Word(i).FoundAfter.clear();
    }
}

void TRegulyOprogramowania::DropRussianOneAfterAnother() {
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordIs(i, "posledovatel'no"_cp, kAnyCase) || !WordEquals(i + 1, "vybrat'"_cp) ||
            (Word(i + 1).Category != cat::Imperative2Pl && !HasFlag(i + 1, wf::InstructionToNoOne)))
            continue;
        TCustomWypSlowo& adverb = Word(i);
        adverb.Emitted = false;
        // The capital that opened the sentence goes to the verb.
        if (adverb.SentenceStart || i == 0) {
            Word(i + 1).SentenceStart = true;
            Word(i + 1).CapitalisedSource = adverb.CapitalisedSource;
        }
    }
}

void TRegulyOprogramowania::RenderRussianWishInRelative() {
    for (int i = 1; i + 1 < WordList.Count(); ++i) {
        if (!WordIs(i, "trebuetsâ"_cp, kAnyCase) || Word(i).NumberText != "należy"_cp.view()) continue;
        int before = i - 1;
        while (ValidWord(before) && ClassIs(before, kClassPreposition)) --before;
        if (!ValidWord(before) ||
            !(WordEquals(before, "kotoryj"_cp) || WordIn(before, "<gde><kuda>"_cp, kAnyCase)))
            continue;
        // The instruction whose object the clause describes is said to the
        // reader in the second person singular.
        bool instruction = false;
        for (int k = 0; k < before && !instruction; ++k)
            instruction = ClassIs(k, kClassVerb) && HasFlag(k, wf::InstructionToNoOne);
        if (!instruction) continue;
        Word(i).NumberText = "chcesz";
        Word(i).FoundAfter.clear();
    }
}

} // namespace pramik2
