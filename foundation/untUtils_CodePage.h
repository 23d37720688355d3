// SPDX-License-Identifier: GPL-3.0-or-later
// untUtils code pages and Unicode: the one boundary between the 8-bit text of
// the engine and the UTF-16 text of the windows, editors and add-in hosts.
//
// Byte to Unicode goes through the table of a language's code page (0 and 7
// Windows-1250, 1..5 Windows-1252, 6 Windows-1251, 8 and above a base table for
// phonetic notation). Each table deliberately departs from the standard code
// page where the engine's bytes mean something else: the apostrophe, caret and
// grave accent come out as U+2032, U+2038 and U+2035 (so a stored apostrophe is
// never taken for a typographic quote and comes back unchanged); the Windows-1251
// table shows the Latin letters the Russian transliteration uses (Š Ž Ş) instead
// of Serbian or Ukrainian letters; bytes a code page leaves undefined give the
// control code point of the same number.
//
// Unicode to byte goes through one merged table for every language; anything it
// cannot map gives '?'.
//
// Every function here is pure and may be called from any thread; a character
// that cannot be converted gives a documented stand-in, never an error (only
// FormatWideLang reports a format that does not match its arguments).
#pragma once

#include "foundation/Format.h"

#include <span>
#include <string>
#include <string_view>

namespace pramik2 {

// Byte and Unicode. The language used is the argument when force is set or the
// platform is IsWinNT(), otherwise SystemLanguage().
char16_t CharToWideLang(unsigned char c, int language, bool force);
std::u16string AnsiToWideLang(std::string_view text, int language, bool force);
unsigned char WideCharToAnsiLang(char16_t c, int language);
std::string WideToAnsiLang(std::u16string_view text, int language);
bool IsUnmappableWideChar(char16_t c, int language);

// Conversions that take Russian across the boundary with its transliteration.
std::u16string TextToWide(std::string_view text, int language, bool force);
std::u16string LatinTextToWide(std::string_view text, int language, bool force);
std::string WideToText(std::u16string_view text, int language);
// text with the Latin letters of each word that mixes Cyrillic and Latin ones
// written as the Cyrillic letters they look like, when every Latin letter of
// the word has such a twin (cообщения, Bвод); any other word as it is.
std::u16string FoldLatinLookAlikes(std::u16string_view text);
// Russian text with a letter written as its base letter and a combining mark
// (и + U+0306 for й, е + U+0308 for ё) and with combining stress marks, as the
// engine reads it: the letter itself, and the mark's place kept by a soft
// hyphen, which words ignore, so positions in the text carry over.
std::u16string FoldCyrillicCombiningMarks(std::u16string_view text);
// True when text[i] is a combining mark that FoldCyrillicCombiningMarks folds
// (a grave, acute, breve or diaeresis after a Cyrillic letter).
bool IsFoldedCombiningMark(std::u16string_view text, std::size_t i);
// Polish text with a letter written as its Latin base letter and a combining
// mark (a + U+0328 for ą, s + U+0301 for ś, z + U+0307 for ż), as some message
// catalogues write it: the letter itself, the mark's place kept by a soft
// hyphen, as for Russian.
std::u16string FoldPolishCombiningMarks(std::u16string_view text);
// True when text[i] is a combining mark that FoldPolishCombiningMarks folds.
bool IsFoldedPolishMark(std::u16string_view text, std::size_t i);
unsigned char WideCharToText(char16_t c, int language);
bool SameWordFolded(std::string_view a, std::string_view b, int language, bool foldYo, bool fold);

// Unicode case, mirroring the 8-bit case functions for the letters of the
// system's code pages.
char16_t UpperCharWide(char16_t c);
char16_t LowerCharWide(char16_t c);
std::u16string UpperCaseWide(std::u16string_view s);
std::u16string LowerCaseWide(std::u16string_view s);
std::u16string CapitalizeWordWide(std::u16string_view s, bool lowerRest);
std::u16string CapitalizeEachWordWide(std::u16string_view s, bool lowerRest);
std::u16string ToggleCaseWide(std::u16string_view s);
int DetectCaseStyleWide(std::u16string_view s);
std::u16string ApplyCaseStyleWide(std::u16string_view s, int style, bool flag);
std::u16string TrimSpacesWide(std::u16string_view s);

// Format into wide text: an item that is exactly "%s" with a wide argument
// inserts it unchanged; every other item is formatted by the 8-bit Format and
// converted with AnsiToWideLang(language, force). Throws FormatError as Format.
void FormatWideLang(std::u16string_view format, std::span<const FormatArg> args, int language, bool force,
                    std::u16string& result);

} // namespace pramik2
