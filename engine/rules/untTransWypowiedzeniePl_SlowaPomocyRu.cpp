// SPDX-License-Identifier: GPL-3.0-or-later
// The function words of Russian help text, chosen as Polish help says them.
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
#include <vector>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

} // namespace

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

// путём before a noun of action in the genitive says by what means a thing
// is done (путём перетаскивания маркера: przez przeciąganie uchwytu; путём
// их перемещения: przez ich przeniesienie), as przez with the accusative
// does in Polish; word by word it is ścieżką, the way one walks. каким путём
// and тем же путём keep the way.
void TRegulyOprogramowania::RenderRussianByMeansOf() {
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        // An instrument a verb's template chose for it (изменить путём:
        // zmienić ścieżką) is overruled as well.
        if (!WordIn(i, "<putëm><putem>"_cp, kAnyCase) || !Word(i).Emitted ||
            ClassIn(i - 1, WordClassBit(kClassAdjective) | WordClassBit(kClassPronoun)))
            continue;
        // A possessive and adjectives may stand before the noun (путём их
        // перемещения, путём двойного щелчка).
        int noun = i + 1;
        if (WordIn(noun, "<ego><eë><ee><ih><ego3><eë3><ee3><ih3>"_cp, kAnyCase)) ++noun;
        while (noun < i + 4 && ClassIs(noun, kClassAdjective)) ++noun;
        if (!ClassIs(noun, kClassNoun) || !InNounGroup(noun) ||
            Word(noun).CaseString.find_first_of("2B") == std::string::npos)
            continue;
        const std::string lemma = LowerCase1250(FoldAccents(Word(noun).Lemma, kLangRussian, false));
        if (!lemma.ends_with("nie") && !lemma.ends_with("tie") &&
            !WordInList(noun, "<vvod><vybor><poisk><perenos><zapusk><sdvig><povorot><şelčok>"_cp))
            continue;
        // Read as the agent of a passive, its group got przez already.
        if (InGroup(i)) std::erase(Word(i).Group()->BeforeTexts, std::string("przez"));
        Word(i).NumberText = Word(i).SentenceStart ? "Przez" : "przez";
        Word(i).FoundAfter.clear();
        TCustomWypGrupa& g = *Word(noun).Group();
        g.ChosenCase = TPrzypadek::Accusative;
        g.ChosenCaseString.assign(1, g.SourceNumber == TLiczba::Plural ? 'D' : '4');
    }
}

} // namespace pramik2
