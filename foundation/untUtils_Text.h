// SPDX-License-Identifier: GPL-3.0-or-later
// untUtils text core: character classes and case, rule-list helpers, letter
// sets and languages, byte-set scanners, tokens and sentences.
//
// Every text here is a byte string read as Windows-1250 (Polish, and Russian in
// the internal Latin transliteration); positions count from 1. No function keeps
// state of its own except the letter sets, which describe the current source
// language. Inputs are never changed unless passed by non-const reference. Any
// position or count, however far out of range, gives the documented empty
// result: nothing here throws or reads outside a string.
#pragma once

#include "foundation/ByteSet.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

// ---------------------------------------------------------------------------
// Character classes and case

// Case styles: how a source word was capitalised, so a target word can copy it.
inline constexpr int kCaseAllUpper = 0;   // KOT
inline constexpr int kCaseFirstUpper = 1; // Kot
inline constexpr int kCaseUnchanged = 2;  // kot (no upper-case letter)
inline constexpr int kCaseEachWord = 3;   // Nowy-Jork
inline constexpr int kCaseMixed = 4;      // kOT

unsigned char UpperChar1250(unsigned char c);
unsigned char LowerChar1250(unsigned char c);
std::string UpperCase1250(std::string_view s);
std::string LowerCase1250(std::string_view s);

// Diacritics of a language folded (0 Polish keeps ń ź ż; 6 Russian drops only
// stress marks, and ë only with foldYo).
std::string FoldAccents(std::string_view s, int language, bool foldYo);
// The same as a view: s itself when folding changes no byte of it (most
// texts and the rules' word lists), else the folded text kept in storage.
std::string_view FoldAccentsView(std::string_view s, int language, bool foldYo, std::string& storage);
// Whether a and b are the same text once both have their Russian stress marks
// folded (as FoldAccents of Russian without foldYo) when foldRussian, and
// letter case lowered when ignoreCase; without building either text.
bool SameFoldedText(std::string_view a, std::string_view b, bool foldRussian, bool ignoreCase);

// Classes over the current letter sets (see BuildLetterSets).
bool IsLetterChar(unsigned char c);
bool IsUpperChar(unsigned char c);
bool IsLowerChar(unsigned char c);
bool IsDigitChar(unsigned char c);
bool IsLetterOrDigit(unsigned char c);
bool IsWordChar(unsigned char c);
bool IsWordOrJoinChar(unsigned char c);
bool IsJoinerChar(unsigned char c);

bool StartsLower(std::string_view s);
bool StartsUpper(std::string_view s);
bool IsAllUpper(std::string_view s);
std::string LowerFirstChar(std::string_view s);
std::string CapitalizeWord(std::string_view s, bool lowerRest);
std::string CapitalizeEachWord(std::string_view s, bool lowerRest);
int CaseStyleOfFlags(bool capitalised, bool allUpper, bool eachWord);
int DetectCaseStyle(std::string_view s);
std::string ApplyCaseStyle(std::string_view s, int style);
// mask: bit n set for case style n.
bool CaseStyleInSet(std::string_view s, int mask);

// ---------------------------------------------------------------------------
// Rule lists: angle lists "<a><b>", comma lists "a,b", pair lists "a=b,c=d".
// caseSensitive: set compares byte for byte, clear compares after LowerCase1250.

bool InAngleList(std::string_view word, std::string_view list, bool lowerCase, bool stripNumber);
// The same test for a word already prepared as the list is (stress folded,
// lower case) against a list prepared once: the list's items are kept as a
// hashed set per thread, found again by the list's address and checked against
// its bytes, so a long list asked about for every word costs one hash probe.
// prepare (may be null: the list as written) turns the list into the text the
// word is matched against; kind names that preparation, one kind per function.
enum TAngleListKind : int { kAngleListAsWritten, kAngleListLower, kAngleListFolded, kAngleListFoldedLower };
using TAngleListPrepare = std::string (*)(std::string_view list);
bool InPreparedAngleList(std::string_view preparedWord, std::string_view list, int kind,
                         TAngleListPrepare prepare);
// The preparations of a list for Russian words in the internal transliteration:
// stress marks folded away (kAngleListFolded), and then lower case
// (kAngleListFoldedLower).
std::string FoldedRussianList(std::string_view list);
std::string FoldedLowerRussianList(std::string_view list);
bool InCommaList(std::string_view item, std::string_view list);
bool StartsWithText(std::string_view text, std::string_view prefix, bool caseSensitive);
bool EndsWithText(std::string_view text, std::string_view suffix, bool caseSensitive);
bool StartsWithAnyOf(std::string_view text, std::string_view list, bool caseSensitive);
bool EndsWithAnyOf(std::string_view text, std::string_view list, bool caseSensitive);
bool EndsWithAfterSet(std::string_view text, const ByteSet& set, std::string_view suffix);
bool EndsWithAnyAfterSet(std::string_view text, const ByteSet& set, std::string_view list,
                         bool caseSensitive);
std::string CutPrefixOfList(std::string_view text, std::string_view list, bool caseSensitive);
std::string CutSuffixOfList(std::string_view text, std::string_view list, bool caseSensitive);
bool ReplacePrefixByList(std::string_view text, std::string_view pairs, std::string& result,
                         bool caseSensitive);
bool ReplaceEndingByList(std::string_view text, std::string_view pairs, std::string& result,
                         bool caseSensitive);
bool ReplaceRightmostByList(std::string_view pairs, int width, std::string& text);
bool ValueFromPairs(std::string_view key, std::string_view pairs, std::string& value);
bool ReplaceEnding(std::string& text, std::string_view oldEnding, std::string_view newEnding,
                   bool caseSensitive);

// Editing by byte set and by substring.
void DeleteCharsOfSet(std::string& text, const ByteSet& set);
std::string RemoveCharsOfSet(std::string_view text, const ByteSet& set);
std::string TrimLeftSet(std::string_view text, const ByteSet& set);
std::string TrimRightSet(std::string_view text, const ByteSet& set);
std::string TrimSet(std::string_view text, const ByteSet& set);
std::string ReplaceAllText(std::string_view text, std::string_view oldText, std::string_view newText);
std::string RemoveAllOf(std::string_view text, const std::vector<std::string>& items);
void DeleteBracketed(std::string& text, const ByteSet& openers);
std::string DeleteFromSubstring(std::string_view text, std::string_view sub, bool wordOnly);
std::string DeleteFromSetChar(std::string_view text, const ByteSet& set, bool wordOnly);
std::string StripHomonymNumber(std::string_view text);
std::string CutStart(std::string_view text, int n);
std::string CutEnd(std::string_view text, int n);
std::string RightChars(std::string_view text, int n);
unsigned char LastChar(std::string_view text);
int LastConsonantPos(std::string_view text);
bool StartsWithLonger(std::string_view text, std::string_view prefix);
bool UnprefixAndWrap(std::string& text, std::string_view prefix, std::string_view wrap);
void SplitAt(std::string_view text, std::string_view separator, std::string& head, std::string& tail,
             bool separatorInHead);
void SplitAtSpaceStar(std::string_view text, std::string& head, std::string& tail, bool dropStar);
void SplitToList(std::string_view text, std::string_view separator, std::vector<std::string>& list);

// Matching and searching.
bool MatchesAt(std::string_view sub, std::string_view text, int position, bool caseSensitive);
int ListItemLengthAt(std::string_view text, std::string_view list, int position, bool caseSensitive,
                     const ByteSet& separators);
bool ListItemAt(std::string_view text, std::string_view list, int position, bool caseSensitive,
                const ByteSet& separators);
bool ContainsText(std::string_view sub, std::string_view text, bool caseSensitive);
bool ContainsAnyOf(std::string_view text, const std::vector<std::string>& items, bool caseSensitive);
bool HasCharOfSet(std::string_view text, const ByteSet& set);
bool WildcardMatch(std::string_view text, std::string_view pattern, bool caseSensitive, unsigned char anyRun,
                   unsigned char anyByte);
bool LooksLikeHour(std::string_view text);

// Code strings: strings used as small sets of one-byte codes.
std::string CommonChars(std::string_view a, std::string_view b);
bool HaveCommonChar(std::string_view a, std::string_view b);
std::string UnionChars(std::string_view a, std::string_view b, bool keepSorted);
std::string AddPluralCaseCodes(std::string_view cases);
int CharCodeIfInSet(int value, const ByteSet& set);
bool IntInCharSet(int value, const ByteSet& set);
unsigned char ClosingBracket(unsigned char opening);

// ---------------------------------------------------------------------------
// Letter sets, alphabets and languages

// The letters of the current source language. Valid before InitUtils (Polish);
// rebuilt by BuildLetterSets. Written on the main thread only.
const ByteSet& Letters();
const ByteSet& UpperLetters(); // letters that LowerChar1250 changes
const ByteSet& LowerLetters(); // Letters minus UpperLetters
// The letters of a given language, whatever the current direction (what a
// translation running in its own direction tests). Safe from any thread.
const ByteSet& LettersOfLanguage(int language);

// Bounds a real must lie within before it is truncated to a 64-bit integer
// (2^63 - 1 rounds to 2^63 as a double).
inline constexpr double MaxInt64Real = 9223372036854775808.0;
inline constexpr double MinInt64Real = -9223372036854775808.0;

// Always true here: editor text is Unicode.
bool IsWinNT();
// Language code of the locale given at start-up (Polish unless InitUtils was told otherwise).
int SystemLanguage();

inline constexpr int kPolishLocaleId = 0x0415;

// Start-up of the unit: platform flag, system language from localeId, Polish
// letter sets. Safe to call again (tests use it to reset the unit).
void InitUtils(int localeId = kPolishLocaleId);

void BuildLetterSets(int language);
int AlphabetOfLanguage(int language);
int InterfaceColumnOfLanguage(int language);
int LanguageOfThreadLocale(int localeId = kPolishLocaleId);
int CountSyllables(std::string_view word, int alphabet);
int CountCharsOfSet(std::string_view text, const ByteSet& set);

// ---------------------------------------------------------------------------
// Byte-set scanning, tokens and sentences. A position outside 1..Length is a
// valid argument: 0 or below stands before the text, above Length after it.

bool InRange64(std::int64_t value, std::int64_t low, std::int64_t high);
bool CharAtInSet(const ByteSet& set, std::string_view text, int position);
bool CharAfterInSet(const ByteSet& set, std::string_view text, int position);
// k = 0 the last byte, -1 the one before it.
bool CharFromEndInSet(const ByteSet& set, std::string_view text, int k);
bool SkipWhileSet(std::string_view text, int& position, const ByteSet& set, bool backward);
bool SkipUntilSet(std::string_view text, int& position, const ByteSet& set, bool backward);
void NextToken(std::string_view text, int& position, int& next, const ByteSet& separators, bool backward,
               std::string& token);
void TokenFromPos(std::string_view text, const ByteSet& separators, int& position, int& endPosition,
                  bool backward, std::string& token);
void CopyUntilSet(std::string_view text, const ByteSet& set, int from, bool inclusive, std::string& result);
std::string TextBeforeSetChar(std::string_view text, const ByteSet& set);
std::string SecondToken(std::string_view text, const ByteSet& separators);
void SentenceAt(std::string_view text, int& start, int& end, bool searchBack, std::string& sentence);
void WordAtPos(std::string_view text, int position, int& start, int& length, std::string& word);
ByteSet CharSetOfText(std::string_view text);
std::string TextOfCharSet(const ByteSet& set);

} // namespace pramik2
