// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the translator window's menus without widgets: each
// entry's name, its shortcut and whether a running translation disables it.
// The window builds its menus from this table and the captions of
// app/window/WindowTexts.h; the edit, view and format entries are added by
// their own files through the window's menu slots.
#pragma once

#include <span>
#include <string_view>

namespace pramik2 {

enum class TMenu { Plik, Edycja, Format, Narzedzia, Slowniki, Opcje, Pomoc };

struct TCommandInfo {
    std::string_view Name;
    TMenu Menu;
    std::string_view Shortcut; // "Ctrl+N"; empty for none
    bool IdleOnly;             // disabled while a translation runs
    // Reads the dictionaries: disabled while they load behind the window.
    // (A translation asked for meanwhile waits for them instead.)
    bool NeedsDictionaries = false;
};

// The entries in menu order.
std::span<const TCommandInfo> MainCommands();
// The entry of a name, or null.
const TCommandInfo* FindCommand(std::string_view name);
// Whether the command may run: a command that a running translation
// disables is enabled exactly when none runs, one that reads the dictionaries
// once they have loaded; the others always.
bool CommandEnabled(std::string_view name, bool busy, bool dictionariesLoading = false);

// The options dialog page a command opens (1..9), or 0.
int OptionsPageOf(std::string_view name);

} // namespace pramik2
