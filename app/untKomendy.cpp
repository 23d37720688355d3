// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untKomendy.h"

#include <algorithm>
#include <array>

namespace pramik2 {

namespace {

using M = TMenu;

// While a translation runs the worker reads the source editor and writes the
// target editor: every command that would replace, reload or reformat either
// of them waits until it has ended. The window takes typing before its
// dictionaries have loaded: what looks words up, edits the user's lists or
// changes the direction waits until they have.
constexpr std::array kCommands = {
    TCommandInfo{"actNowy", M::Plik, "Ctrl+N", true},
    TCommandInfo{"actOtworz", M::Plik, "Ctrl+O", true},
    TCommandInfo{"actOtworzTlumaczenie", M::Plik, "", true},
    TCommandInfo{"actDolaczPlik", M::Plik, "", true},
    TCommandInfo{"actZapisz", M::Plik, "Ctrl+S", true},
    TCommandInfo{"actZapiszJako", M::Plik, "Ctrl+W", true},
    TCommandInfo{"actWyslijTlumaczenie", M::Plik, "", false},
    TCommandInfo{"actImport", M::Plik, "", true},
    TCommandInfo{"actEksport", M::Plik, "", true},
    TCommandInfo{"actDrukuj", M::Plik, "Ctrl+P", true},
    TCommandInfo{"actUstawieniaDrukarki", M::Plik, "", false},
    TCommandInfo{"mniPlik1", M::Plik, "", true},
    TCommandInfo{"mniPlik2", M::Plik, "", true},
    TCommandInfo{"mniPlik3", M::Plik, "", true},
    TCommandInfo{"mniPlik4", M::Plik, "", true},
    TCommandInfo{"mniPlikZakoncz", M::Plik, "Alt+F4", false},
    TCommandInfo{"mniEdycjaUsunPrzeklad", M::Edycja, "", true},
    TCommandInfo{"actTlumacz", M::Narzedzia, "F12", false},
    TCommandInfo{"actTlumaczOdKursora", M::Narzedzia, "", true},
    TCommandInfo{"actTlumaczDoKursora", M::Narzedzia, "", true},
    TCommandInfo{"actTlumaczBiezaceZdanie", M::Narzedzia, "", true},
    TCommandInfo{"actTlumaczZaznaczenie", M::Narzedzia, "", true},
    TCommandInfo{"actTlumaczPoZdaniu", M::Narzedzia, "", true},
    TCommandInfo{"mniNarzedziaSprawdzPisownie", M::Narzedzia, "F7", true, true},
    TCommandInfo{"actPisowniaOpcje", M::Narzedzia, "", false},
    TCommandInfo{"actWordEksport", M::Narzedzia, "", true},
    TCommandInfo{"mniNarzedziaUsunZnaki", M::Narzedzia, "", true},
    TCommandInfo{"actSlownik", M::Slowniki, "F11", false, true},
    TCommandInfo{"actDodaj", M::Slowniki, "F10", false, true},
    TCommandInfo{"actSlownikiUzytkownika", M::Slowniki, "", false, true},
    TCommandInfo{"actArchiwumZdan", M::Slowniki, "F9", false, true},
    TCommandInfo{"actArchiwumZdanDodaj", M::Slowniki, "", false, true},
    TCommandInfo{"actSlowaNietlumaczone", M::Slowniki, "", false, true},
    TCommandInfo{"actSlownikiArchiwizacjaZapis", M::Slowniki, "", false, true},
    TCommandInfo{"actSlownikiArchiwizacjaOdczyt", M::Slowniki, "", false, true},
    TCommandInfo{"mniOpcjeTrybPracy", M::Opcje, "Ctrl+F1", false},
    TCommandInfo{"mniOpcjeTekst", M::Opcje, "Ctrl+F2", false},
    TCommandInfo{"mniOpcjeInne", M::Opcje, "Ctrl+F3", false},
    TCommandInfo{"mniOpcjePreferencje", M::Opcje, "Ctrl+F4", false},
    TCommandInfo{"mniOpcjeKlawiatura", M::Opcje, "Ctrl+F5", false},
    TCommandInfo{"mniOpcjeGramatyka", M::Opcje, "Ctrl+F6", false},
    TCommandInfo{"mniOpcjeHotKey", M::Opcje, "Ctrl+F7", false},
    TCommandInfo{"mniKierunekTlumaczenia", M::Opcje, "", false, true},
    TCommandInfo{"mniOpcjeZapiszPref", M::Opcje, "", false},
    TCommandInfo{"actPomoc", M::Pomoc, "", false},
    TCommandInfo{"mniPomocGramatyka", M::Pomoc, "", false},
    TCommandInfo{"mniPomocInformacje", M::Pomoc, "", false},
};

// Pairs an options command name with the dialog page it opens.
struct TPage {
    std::string_view Name;
    // Page number as the dialog counts them; OptionsPageOf uses 0 for none.
    int Page;
};
// Only these seven Opcje commands have pages: mniKierunekTlumaczenia and mniOpcjeZapiszPref give
// 0, and no entry names page 4 or 8.
constexpr std::array kPages = {
    TPage{"mniOpcjeTrybPracy", 1},   TPage{"mniOpcjeTekst", 2},      TPage{"mniOpcjeInne", 3},
    TPage{"mniOpcjePreferencje", 5}, TPage{"mniOpcjeKlawiatura", 6}, TPage{"mniOpcjeGramatyka", 7},
    TPage{"mniOpcjeHotKey", 9},
};

} // namespace

// The span views the constexpr table itself, so it keeps menu order and stays valid for the whole
// run of the program.
std::span<const TCommandInfo> MainCommands() {
    return kCommands;
}

// A linear, case-sensitive comparison of whole names; the first matching entry wins.
const TCommandInfo* FindCommand(std::string_view name) {
    const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                                 [&](const TCommandInfo& c) { return c.Name == name; });
    // The pointer points into the static table, so it never outlives its target; the end iterator
    // maps to null.
    return it == kCommands.end() ? nullptr : &*it;
}

// dictionariesLoading defaults to false, so callers that pass only busy check IdleOnly alone.
bool CommandEnabled(std::string_view name, bool busy, bool dictionariesLoading) {
    const TCommandInfo* c = FindCommand(name);
    // A name not in the table is always enabled, whatever busy and dictionariesLoading say.
    if (!c) return true;
    // Each flag disables on its own: mniNarzedziaSprawdzPisownie has both and is off while busy or
    // while loading, actTlumacz has neither and stays on while busy, and actSlownik is off only
    // while loading.
    return !(c->IdleOnly && busy) && !(c->NeedsDictionaries && dictionariesLoading);
}

// Scans kPages in order: mniOpcjeHotKey gives 9, mniOpcjeInne gives 3, and any other name,
// including commands of other menus, gives 0.
int OptionsPageOf(std::string_view name) {
    for (const TPage& p : kPages)
        if (p.Name == name) return p.Page;
    return 0;
}

} // namespace pramik2
