// SPDX-License-Identifier: GPL-3.0-or-later
// untUtils Russian scripts: the internal transliteration of Russian and the
// display formats the user can choose for Russian text.
//
// Russian never travels through the engine in Cyrillic: every Russian word is
// held in the internal transliteration, one Windows-1250 byte per Cyrillic
// letter (ж ž, ч č, ш š, щ ş, ъ $, ь ', э ě, ю ű, я â, ё ë), with a stressed
// vowel written as an accented letter (á é í ó ú ý, ä for я, ę for э, ü for ю;
// ё carries no mark). Cyrillic outside the engine is Windows-1251.
//
// Pure functions, safe from any thread, except that PolishSpellingToTranslit
// reads the current letter sets for the case of a nasal letter.
#pragma once

#include "foundation/ByteSet.h"

#include <string>
#include <string_view>

namespace pramik2 {

// Display formats of Russian text.
inline constexpr int kScriptCyrillic = 0;
inline constexpr int kScriptTranscription = 1;   // Polish spelling
inline constexpr int kScriptTransliteration = 2; // 2, 3 and 4 are converted alike
inline constexpr int kScriptInternal = 7;

// One byte towards Latin (toLatin) or towards the native script. Alphabet 9:
// Windows-1251 Cyrillic <-> the internal form (a stressed vowel gives its plain
// Cyrillic vowel). Every other alphabet exchanges eight look-alike pairs.
unsigned char TranslitChar(unsigned char c, bool toLatin, int alphabet);

// Every byte through TranslitChar for the language's alphabet; only languages 2,
// 4 and 6 convert, all others (Polish included) give the text unchanged.
std::string ToLatinText(std::string_view text, int language);
std::string FromLatinText(std::string_view text, int language);
// The same for Russian (6) only.
std::string CyrillicToLatin(std::string_view text, int language);
std::string LatinToCyrillic(std::string_view text, int language);

// Towards the native script: partMode 1 the part before the first '_', 2 the
// part after it, 4 the runs from a byte of startSet up to the next byte of
// stopSet, any other mode the whole text.
std::string ToCyrillicParts(std::string_view text, int alphabet, int partMode, const ByteSet& startSet,
                            const ByteSet& stopSet);

// The stressed form of a plain vowel of the internal form; other bytes unchanged.
unsigned char StressVowel(unsigned char c);
// Language 6: stressed vowels become plain, with mark the acute accent 0xB4 is
// put in front of each. Other languages: unchanged.
std::string StressToMark(std::string_view text, int language, bool mark);

void ConvertRussianScript(std::string_view text, int language, int fromFormat, int toFormat,
                          std::string& out);
void CyrillicToTransliteration(std::string_view text, bool fromInternal, std::string& out);
void TransliterationToCyrillic(std::string_view text, std::string& out);
void CyrillicToTranscription(std::string_view text, bool fromInternal, std::string& out);
void PolishSpellingToTranslit(std::string_view text, std::string& out);

// Internal Russian text with the blank after the dot of a one-letter part of
// an abbreviation taken out when another one-letter part follows (и т. п.,
// т. е. as и т.п., т.е., the dictionary's spelling); other text unchanged.
std::string JoinAbbreviationParts(std::string_view text);
// Whether text[i] and the letter before it are of two scripts, Cyrillic and
// Latin, in a run of letters that is not one Russian word typed with Latin
// look-alikes (дляlibreoffice, данныеy; not cообщения): two words written
// together.
bool ScriptChangesAt(std::u16string_view text, std::size_t i);

} // namespace pramik2
