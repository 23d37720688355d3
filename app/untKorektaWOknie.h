// SPDX-License-Identifier: GPL-3.0-or-later
// The correction step of the translator window and the text commands around
// it: replacing a translated word by another meaning in the word's own
// capitalisation, the line of the dictionary pane under the mouse, and the
// case commands on a selection.
#pragma once

#include <string>
#include <string_view>

#include "platform/Editor.h"

namespace pramik2 {

// A word of an editor the window keeps in mind (under the mouse, clicked,
// locked): its 0-based start (-1 none) and length, and for the pane's word
// its text.
struct TStanSlowa {
    int X = -1;
    int Y = -1;
    int Start = -1;
    int Length = 0;
    std::u16string Text;
    bool HasWord() const { return Start >= 0; }
    void Clear() {
        Start = -1;
        Length = 0;
        Text.clear();
    }
};

// Replaces the word's range in the editor by the text, written in the
// capitalisation the replaced text had; the word's length follows. With
// selectAgain the new word ends selected, else the caret stands after it.
// False (nothing changed) when the word has no range inside the text.
bool ReplaceTargetWord(Editor& editor, TStanSlowa& word, std::u16string_view text, bool selectAgain);

// The pane word at a character of the pane's text: the run between the line
// breaks (CR or LF) around it, trimmed; start and length of the whole run.
// Cleared when the index is outside the text or on a line break.
TStanSlowa PaneLineAt(std::u16string_view text, int index);

// The case commands. Styles as DetectCaseStyleWide numbers them.
enum class TZmianaWielkosci { Duze, Male, Zdanie, Kapitalizuj, Zamien, Auto };
std::u16string ChangeCase(std::u16string_view text, TZmianaWielkosci how);
// Replaces the editor's selection by its changed case and selects it again;
// false without a selection.
bool ChangeSelectionCase(Editor& editor, TZmianaWielkosci how);

} // namespace pramik2
