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
    // The path's first menu is the last word of the utterance.
    for (int k = i + 1; k < WordList.Count(); ++k)
        if (!ClassIs(k, kClassNone)) return false;
    int verb = i - 2;
    while (ValidWord(verb) && ClassIs(verb, kClassAdverb)) --verb;
    return ClassIs(verb, kClassVerb);
}

} // namespace pramik2
