// SPDX-License-Identifier: GPL-3.0-or-later
// The find and replace engine of the translator window, over any editor: it
// searches forward from the end of the selection with the rich edits' own
// search (whole words, match case), selects a hit, replaces it, or replaces
// every hit from the caret on. The dialogs only collect the texts and the
// options; the window reports what the engine found.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Editor.h"

namespace pramik2 {

struct TSzukajOpcje {
    std::u16string Text;
    std::u16string Replacement;
    bool WholeWords = false;
    bool MatchCase = false;
};

// The option bits of Editor::Find.
unsigned FindOptionsOf(const TSzukajOpcje& options);

// Moves the caret to the end of the selection and searches forward to the
// end of the text; a hit is selected. False when nothing is found (the
// caret then stays at the end of the old selection).
bool FindNext(Editor& editor, const TSzukajOpcje& options);

// Replace: when the selection is already the replacement it is passed over;
// then the next hit is found and replaced, the caret after it. False when
// nothing is found.
bool ReplaceNext(Editor& editor, const TSzukajOpcje& options);

struct TZamienHooks {
    // 0 .. the length of the text after the caret, when the run starts.
    std::function<void(int minimum, int maximum)> Range;
    // How far past the starting caret the run has got.
    std::function<void(int position)> Position;
    // Asked after each replacement (the dialog's cancel); true stops.
    std::function<bool()> Cancelled;
};

// Replaces every hit from the caret on; the number of replacements. Each
// search goes on after the replacement just made, so a replacement that
// contains the search text is not found again.
int ReplaceAll(Editor& editor, const TSzukajOpcje& options, const TZamienHooks& hooks = {});

// "Nie znaleziono "<text>"" and "Ilość wykonanych zamian: <n>".
std::u16string NotFoundMessage(std::u16string_view text);
std::u16string ReplacedMessage(int count);

} // namespace pramik2
