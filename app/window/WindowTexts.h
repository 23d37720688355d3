// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the windows: interface texts in the interface language (always
// Polish here) and the engine's 8-bit text of a language, as QString.
#pragma once

#include <QString>

#include <string>

#include "foundation/untTransTeksty.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/qt/QtEditors.h"

namespace pramik2 {

inline QString Text(int id) {
    return ToQString(InterfaceText(0, id, false));
}

inline QString Wide(const std::string& text, int language) {
    return ToQString(TextToWide(text, language, true));
}

// Captions of the editing tools, the input channels and the correction of a
// translation (UTF-8).
namespace edit_texts {
inline constexpr const char* kSzukaj = "&Szukaj...";
inline constexpr const char* kZamien = "&Zamień...";
inline constexpr const char* kWklej = "Wkl&ej";
inline constexpr const char* kZmienWielkosc = "Zmień wielkość liter";
inline constexpr const char* kWielkosc[6] = {
    "Wszystkie na wielkie", "Wszystkie na małe",       "Jak w zdaniu",
    "Każdy wyraz wielką",   "Zamień wielkie z małymi", "Automatycznie zmień wielkość"};
inline constexpr const char* kAutokorekta = "Autokorekta w oknie";
inline constexpr const char* kSledzZdania = "Śledź &zdania";
inline constexpr const char* kSledzSlowa = "Śledź słowa";
inline constexpr const char* kUsunZnaki = "&Usuń pojedyncze znaki końca linii";
inline constexpr const char* kZmien = "Zmień";
inline constexpr const char* kZaznaczZdanie = "Zaznacz zdanie";
inline constexpr const char* kRozszerzZaznaczenie = "Rozszerz zaznaczenie";
inline constexpr const char* kTlumaczZawsze = "Tłumacz zawsze jako";
inline constexpr const char* kTlumaczProfil = "Tłumacz w wybranym profilu jako";
} // namespace edit_texts

inline QString Utf8Text(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace pramik2
