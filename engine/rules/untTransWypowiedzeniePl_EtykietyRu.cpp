// SPDX-License-Identifier: GPL-3.0-or-later
// Russian labels named the way Polish help names them.
//
// Russian help introduces a menu path with the word команда (Выберите
// команду Вставка - Поля - Автор; последовательно выберите команды Правка -
// Копировать). Polish help names the path alone, as the menus spell it,
// without quotes: Wybierz Wstaw - Pole - Autor. Word by word the command word
// stayed and the path's first menu was quoted as a single label ("Wybierz
// polecenie „Wstaw” - Pola - Autor"), which reads as if the command were
// the menu.
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

// Whether word i opens a menu path that the command word before it
// introduces after a verb (выберите команду Вставка -); the utterance ends
// before the path's next part.
bool TRegulyOprogramowania::MenuPathAfterCommandWord(int i) {
    if (SourceLang() != kLangRussian || !EndsBeforeMenuPathItem() || !ValidWord(i - 1)) return false;
    if (!Word(i).CapitalisedSource || Word(i).SentenceStart) return false;
    if (FoldAccents(Word(i - 1).Lemma, kLangRussian, false) != "komanda") return false;
    // The path's first menu, of one word or more (Показ слайдов -), ends
    // the utterance.
    for (int k = RussianLabelEnd(i) + 1; k < WordList.Count(); ++k)
        if (!ClassIs(k, kClassNone)) return false;
    int verb = i - 2;
    while (ValidWord(verb) && ClassIs(verb, kClassAdverb)) --verb;
    return ClassIs(verb, kClassVerb);
}

// Whether word i, capitalised inside the sentence, is the first item of a
// menu path: the last word of an utterance that ends before the path's next
// part (на вкладке Формат -, диалоговое окно Файл -). Polish help names the
// path without quotes (na karcie Format - Akapit), so a quote around its
// first item alone would cut the path in two.
bool TRegulyOprogramowania::OpensMenuPath(int i) {
    if (SourceLang() != kLangRussian || !EndsBeforeMenuPathItem() || !ValidWord(i)) return false;
    if (!Word(i).CapitalisedSource || Word(i).SentenceStart) return false;
    for (int k = RussianLabelEnd(i) + 1; k < WordList.Count(); ++k)
        if (!ClassIs(k, kClassNone)) return false;
    return true;
}

bool TRegulyOprogramowania::LabelContentWord(int k, bool action) {
    if (!ValidWord(k)) return false;
    return ClassIs(k, kClassNoun) || ClassIs(k, kClassAdjective) ||
           (action && (CategoryIn(k, ParticipleCategories) || Word(k).Category == cat::Infinitive) &&
            !IsFiniteVerb(k));
}

bool TRegulyOprogramowania::ActionLabelBridge(int k) {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    const int next = k + 1;
    if (!ValidWord(next) || Word(next).CapitalisedSource || Word(next).AllCapsSource) return false;
    const std::string between = WordList.BeforeAfter(k).After + WordList.BeforeAfter(next).Before;
    if (between.find_first_not_of(' ') != std::string::npos) return false;
    if (ClassIn(k, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle) |
                       WordClassBit(kClassDeterminer) | WordClassBit(kClassNumeral)))
        return !WordIn(k, "<ne><tože><takže><zatem><potom><zdes'><tam>"_cp, kAnyCase);
    if (WordIs(k, "kak", kAnyCase)) return LabelContentWord(next, true);
    if (!ClassIs(k, kClassPreposition) || WordIn(k, "<dlâ><čerez><pri><vo vremâ>"_cp, kAnyCase)) return false;
    // A place where the control is (на панели, в окне) is the sentence's.
    const std::string& cases = InGroup(next) ? Word(next).Group()->CaseString : Word(next).CaseString;
    return cases.find_first_of("6F") == std::string::npos;
}

bool TRegulyOprogramowania::CoordinatesLabels(int k) {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    return SourceLang() == kLangRussian && WordIn(k, "<i><ili>"_cp, kAnyCase) && ValidWord(k + 1) &&
           Word(k + 1).CapitalisedSource && !Word(k + 1).AllCapsSource;
}

bool TRegulyOprogramowania::JoinsLabelWords(int i, int k) {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    const int next = k + 1;
    if (!WordIn(k, "<i><ili>"_cp, kAnyCase) || !ValidWord(next) || Word(next).CapitalisedSource ||
        Word(next).AllCapsSource || !Word(next).Emitted)
        return false;
    const std::string between = WordList.BeforeAfter(k).After + WordList.BeforeAfter(next).Before;
    if (between.find_first_not_of(' ') != std::string::npos) return false;
    if (ClassIs(i, kClassVerb))
        return Word(i).Category == cat::Infinitive && Word(next).Category == cat::Infinitive;
    if (!ClassIs(i, kClassNoun) || !ClassIs(next, kClassNoun)) return false;
    // A noun that a verb follows is the subject of a clause of its own
    // (кнопку Печать и документ будет напечатан), and one before a capital
    // the word for another control (параметр Управление или иконку Модули).
    if (IsFiniteVerb(next + 1) ||
        (ValidWord(next + 1) &&
         (cat::RussianShortForms.Has(Word(next + 1).Category) || Word(next + 1).CapitalisedSource)))
        return false;
    // The same case in either number (Структура и списки).
    const auto anyNumber = [](std::string cases) {
        for (char& c : cases)
            if (c >= 'A' && c <= 'G') c = static_cast<char>('1' + (c - 'A'));
        return cases;
    };
    const std::string own = anyNumber(InGroup(i) ? Word(i).Group()->CaseString : Word(i).CaseString);
    const std::string other =
        anyNumber(InGroup(next) ? Word(next).Group()->CaseString : Word(next).CaseString);
    return own.find_first_of(other) != std::string::npos;
}

} // namespace pramik2
