// SPDX-License-Identifier: GPL-3.0-or-later
// The decisions of the translator window's input channels, apart from the
// window system: what the system-wide hot key does with the copied text,
// how much of it goes to the dictionary window, and how pasted text is
// cleaned on its way in (the clipboard marker of our own programs, the font
// names of old Russian fonts).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pramik2 {

enum class THotKeyAkcja { Nic, Slownik, Tlumacz };

struct THotKeyUstawienia {
    bool DictionaryMode = false; // program modes 5 and 6
    bool HotKeySlownik = false;
    bool HotKeyTlumacz = false;
    bool Busy = false;
};

// What the hot key does with the copied (already trimmed) text: a
// dictionary mode always looks it up; else HotKeySlownik looks it up and
// HotKeyTlumacz puts it into the translator unless a translation runs.
THotKeyAkcja HotKeyAction(std::u16string_view text, const THotKeyUstawienia& s);

// The part of a looked-up text that goes to the dictionary window (8-bit,
// internal transliteration): a text with a blank keeps the longest
// dictionary phrase at its start (its length as longestPhrase reports it, 0
// when none), else its first word.
std::string LookUpPhraseStart(std::string_view text,
                              const std::function<int(std::string_view)>& longestPhrase);

// Text that our programs put on the clipboard starts with these four
// characters; they never reach an editor.
inline constexpr std::u16string_view kPasteMarker = u"\u0119\u0119\u0142\u0119";
// The length of the marker at the start of the text, or 0.
int PasteMarkerLength(std::u16string_view text);

// The font of Russian text being pasted: the name as it is when a font of
// that name exists; else without a trailing " cyr" (any case); a name that is
// then empty or has no Russian character set gives the Cyrillic default.
std::string RepairedRussianFontName(std::string_view name,
                                    const std::function<bool(std::string_view)>& fontExists,
                                    const std::function<bool(std::string_view)>& hasRussianCharset,
                                    std::string_view cyrillicDefault);

} // namespace pramik2
