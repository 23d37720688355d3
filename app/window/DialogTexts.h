// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the options and tools dialogs: interface text numbers by name,
// fetched in the interface language (always Polish here).
#pragma once

#include <QString>

#include "app/window/WindowTexts.h"

namespace pramik2::dlgtext {

// Shared button captions.
inline constexpr int kAnuluj = 23, kZatwierdz = 24, kZamknij = 25, kDodaj = 26, kUsun = 27, kModyfikuj = 28;
// Translator options.
inline constexpr int kOpcje = 167, kTrybPracy = 164, kPreferencje = 705, kRodzajTekstu = 703,
                     kTlumaczenie = 704, kKlawiatura = 706, kGramatyka = 707, kGoracyKlawisz = 468;
inline constexpr int kAutoRodzajOstrzezenie = 119, kSkrotZajety = 133, kKombinacjaIstnieje = 117,
                     kNiePrzypisany = 800;
// Dictionary window options.
inline constexpr int kKonfiguracja = 1501, kKolory = 1503;
// Profile editor.
inline constexpr int kEdycjaProfilu = 1151, kNazwaProfilu = 1152, kObejmujeProfile = 1153;
// Untranslated words and the sentence archive.
inline constexpr int kSlowaNietlumaczone = 1941, kArchiwumZdan = 1851, kUsunJedyneTlumaczenie = 1886;
// Spelling.
inline constexpr int kSprawdzPisownie = 409, kOpcjeSprawdzania = 1021, kKoniecSprawdzania = 1019,
                     kSprawdzicReszte = 1018, kBrakPropozycji = 137;

// A caption without its "&" marker.
inline QString NoAmp(int id) {
    return Text(id).remove(QLatin1Char('&'));
}

} // namespace pramik2::dlgtext
