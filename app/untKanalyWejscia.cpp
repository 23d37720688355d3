// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untKanalyWejscia.h"

#include <algorithm>

#include "foundation/untUtils_Text.h"

namespace pramik2 {

THotKeyAkcja HotKeyAction(std::u16string_view text, const THotKeyUstawienia& s) {
    // Empty text does nothing in any mode, and a dictionary mode or HotKeySlownik takes priority
    // over HotKeyTlumacz, so the text is still looked up while a translation is busy.
    if (text.empty()) return THotKeyAkcja::Nic;
    if (s.DictionaryMode || s.HotKeySlownik) return THotKeyAkcja::Slownik;
    if (s.HotKeyTlumacz && !s.Busy) return THotKeyAkcja::Tlumacz;
    return THotKeyAkcja::Nic;
}

std::string LookUpPhraseStart(std::string_view text,
                              const std::function<int(std::string_view)>& longestPhrase) {
    // Without a blank the whole text is the word and longestPhrase is never called; "ala ma kota"
    // with a reported length 6 gives "ala ma", with 0 gives "ala".
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::string(text);
    const int phrase = longestPhrase ? longestPhrase(text) : 0;
    if (phrase > 0)
        return std::string(text.substr(0, std::min(static_cast<std::size_t>(phrase), text.size())));
    return std::string(text.substr(0, blank));
}

int PasteMarkerLength(std::u16string_view text) {
    return text.substr(0, kPasteMarker.size()) == kPasteMarker ? static_cast<int>(kPasteMarker.size()) : 0;
}

std::string RepairedRussianFontName(std::string_view name,
                                    const std::function<bool(std::string_view)>& fontExists,
                                    const std::function<bool(std::string_view)>& hasRussianCharset,
                                    std::string_view cyrillicDefault) {
    if (!name.empty() && fontExists(name)) return std::string(name);
    std::string n(name);
    // Only the last four characters are lowered, so "Arial CYR" and "Arial Cyr" both become
    // "Arial" before the character set check.
    if (n.size() >= 4 && LowerCase1250(n.substr(n.size() - 4)) == " cyr") n.resize(n.size() - 4);
    if (n.empty() || !hasRussianCharset(n)) return std::string(cyrillicDefault);
    return n;
}

} // namespace pramik2
