// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the windows: interface texts in the interface language (always
// Polish here) and the engine's 8-bit text of a language, as QString.
#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "foundation/InterfaceTextIds.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/qt/QtEditors.h"

namespace pramik2 {

// Converts the interface text of the id through ToQString; every call passes the same fixed first
// and last arguments to InterfaceText, so no caller picks the language.
inline QString Text(TTextId id) {
    return ToQString(InterfaceText(0, id, false));
}

// The language number tells TextToWide how to read the engine's 8-bit bytes. The wide result then
// goes through ToQString, as in Text.
inline QString Wide(const std::string& text, int language) {
    return ToQString(TextToWide(text, language, true));
}

// Captions of the editing tools, the input channels and the correction of a
// translation (UTF-8).
namespace edit_texts {
// These are raw UTF-8 pointers, which Utf8Text turns into QString. An ampersand marks the
// accelerator letter, and HintOf strips it for hints.
inline constexpr const char* kSzukaj = "&Szukaj...";
inline constexpr const char* kZamien = "&Zamień...";
inline constexpr const char* kWklej = "Wkl&ej";
inline constexpr const char* kZmienWielkosc = "Zmień wielkość liter";
// The six captions are read by position, so an index must stay within 0 to 5.
inline constexpr const char* kWielkosc[6] = {
    "Wszystkie na wielkie", "Wszystkie na małe",       "Jak w zdaniu",
    "Każdy wyraz wielką",   "Zamień wielkie z małymi", "Automatycznie zmień wielkość"};
inline constexpr const char* kAutokorekta = "Autokorekta w oknie";
inline constexpr const char* kSledzZdania = "Śledź &zdania";
inline constexpr const char* kSledzSlowa = "Śledź słowa";
inline constexpr const char* kZmien = "Zmień";
inline constexpr const char* kZaznaczZdanie = "Zaznacz zdanie";
inline constexpr const char* kRozszerzZaznaczenie = "Rozszerz zaznaczenie";
inline constexpr const char* kTlumaczZawsze = "Tłumacz zawsze jako";
inline constexpr const char* kTlumaczProfil = "Tłumacz w wybranym profilu jako";
} // namespace edit_texts

// Decodes the bytes as UTF-8, which is what the edit_texts captions and the Caption fields of
// kCommandTexts hold.
inline QString Utf8Text(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace pramik2

// ---- the captions of the menu commands, by command name
namespace pramik2 {

// Pairs the object name of a command, menu, button or dialog with its caption. CommandText
// searches on Name.
struct TCommandText {
    const char* Name;
    const char* Caption; // UTF-8
};

// CommandText scans this table from the top and the first equal name wins, so a name listed twice
// would only ever show its first caption. The "btnKierunek" caption holds two %s placeholders that
// the caller must fill.
inline constexpr TCommandText kCommandTexts[] = {
    {"mniPlik", "&Plik"},
    {"actNowy", "&Nowy"},
    {"actOtworz", "&Otwórz..."},
    {"actOtworzTlumaczenie", "Otwórz tłumaczenie..."},
    {"actDolaczPlik", "Dołącz..."},
    {"actZapisz", "&Zapisz"},
    {"actZapiszJako", "Z&apisz jako..."},
    {"actWyslijTlumaczenie", "Wyślij tłumaczenie..."},
    {"actImport", "&Importuj plik..."},
    {"actEksport", "&Eksportuj plik..."},
    {"actDrukuj", "&Drukuj..."},
    {"actUstawieniaDrukarki", "&Ustawienia drukarki..."},
    {"mniPlikZakoncz", "Za&kończ"},
    {"mniEdycja", "&Edycja"},
    {"mniEdycjaUsunPrzeklad", "Usuń &przekład"},
    {"mniFormat", "&Format"},
    {"mniNarzedzia", "&Narzędzia"},
    {"actTlumacz", "&Tłumacz"},
    {"actTlumaczOdKursora", "Tłumacz od kursora"},
    {"actTlumaczDoKursora", "Tłumacz do kursora"},
    {"actTlumaczBiezaceZdanie", "Tłumacz bieżące zdanie"},
    {"actTlumaczZaznaczenie", "Tłumacz zaznaczenie"},
    {"actTlumaczPoZdaniu", "Zatwierdzanie zdań"},
    {"mniTlumaczSchowek", "Tłumacz schowek"},
    {"mniNarzedziaSprawdzPisownie", "Sprawdź pisownię"},
    {"actPisowniaOpcje", "Opcje sprawdzania pisowni..."},
    {"actWordEksport", "&Eksportuj do Worda"},
    {"mniNarzedziaUsunZnaki", "&Usuń pojedyncze znaki końca linii"},
    {"mniSlowniki", "&Słowniki"},
    {"actSlownik", "&Słownik"},
    {"actDodaj", "&Dodaj wyraz do słownika"},
    {"actSlownikiUzytkownika", "Słowniki &użytkownika..."},
    {"actArchiwumZdan", "&Archiwum zdań"},
    {"actArchiwumZdanDodaj", "Dodaj &zdanie do archiwum..."},
    {"actSlowaNietlumaczone", "Słowa &nietłumaczone"},
    {"actSlownikiArchiwizacjaZapis", "Zapisz słowniki użytkownika do archiwum"},
    {"actSlownikiArchiwizacjaOdczyt", "Wczytaj słowniki użytkownika z archiwum"},
    {"mniOpcje", "&Opcje"},
    {"mniOpcjeTrybPracy", "&Tryb pracy"},
    {"mniOpcjeTekst", "&Rodzaj tekstu"},
    {"mniOpcjeInne", "Tłu&maczenie"},
    {"mniOpcjePreferencje", "&Preferencje"},
    {"mniOpcjeKlawiatura", "&Klawiatura"},
    {"mniOpcjeGramatyka", "&Gramatyka"},
    {"mniOpcjeHotKey", "Gorący klawisz"},
    {"mniKierunekTlumaczenia", "Zmień kierunek tłumaczenia"},
    {"mniOpcjeZapiszPref", "&Zapisz preferencje"},
    {"mniPomoc", "Pomo&c"},
    {"actPomoc", "&Tematy pomocy"},
    {"mniPomocGramatyka", "&Gramatyka rosyjska"},
    {"mniPomocInformacje", "&Informacje"},
    // the translate drop-down, the tool buttons and the dialogs
    {"btnTlumaczStop", "Przerwij tłumaczenie"},
    {"btnTrybPracy", "Tryb pracy"},
    {"btnOpcje", "Opcje"},
    {"btnKierunek", "%s -> %s"},
    {"dlgPlikOtworz", "Otwórz plik"},
    {"dlgPlikZapisz", "Zapisz plik jako"},
    {"dlgImport", "Importuj plik"},
    {"dlgEksport", "Eksportuj plik"},
    {"frmInfo", "Informacje"},
    {"wersja", "wersja"},
};

// The caption of a command; empty for a name without one.
inline QString CommandText(std::string_view name) {
    // The comparison builds a string_view from each Name, so it is exact and case-sensitive. For
    // example, "actZapisz" gives "&Zapisz", but it does not match "actZapiszJako", because the
    // lengths differ.
    for (const TCommandText& t : kCommandTexts)
        if (name == t.Name) return QString::fromUtf8(t.Caption);
    // An unknown name gives an empty QString rather than the name itself, so a caller can detect
    // it with isEmpty.
    return {};
}

// A caption without its accelerator mark, as hints show it.
inline QString HintOf(const QString& caption) {
    // The copy is needed because remove works in place and the caption is const. For example,
    // "Z&apisz jako..." becomes "Zapisz jako...". Every ampersand goes, including a doubled "&&".
    return QString(caption).remove(QLatin1Char('&'));
}

} // namespace pramik2
