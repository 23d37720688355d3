// SPDX-License-Identifier: GPL-3.0-or-later
// untGenRusFunkcje: rule helpers shared by the Russian inflection modules.
//
// Russian words travel in the internal one-byte transliteration (Windows-1250
// bytes), with the stressed vowel written as an accented letter. Most rule
// lists of the nouns, adjectives and verbs are written without stress, so the
// list operations here wrap the plain rule-list helpers of untUtils in a
// stress-tolerant way:
//
//  - "fold first" tests (InAngleListRu, EndsWith...Ru) run once, on the word and
//    the list both with their stress marks folded away (when the fold flag is set);
//  - "exact, then folded" edits (ValueFromPairsRu, Replace...Ru, Cut...Ru) try the
//    texts as written first and only when that finds nothing try the folded texts.
//    A result of the folded run is built from folded strings and carries no stress
//    mark at all; that is why the modules' pair lists often name the stressed ending
//    beside the plain one.
//
// Plus the three edits declension keeps needing: moving the stress, dropping a
// fleeting vowel and inserting one. Positions count from 1; nothing here reads
// outside a string. All helpers are pure functions and may run on any thread.
//
// The inflection modules themselves keep their paradigm in the state of the
// current inflection set (untZestawOdmian.h), so every public entry of the
// Russian modules holds RussianInflectionLock(), that set's lock, for its whole
// run. The lock is recursive: a noun phrase builds its adjective inside the noun
// build, and the verb module builds participles and copies the adjective table
// while it holds the lock itself.
#pragma once

#include "foundation/ByteSet.h"

#include <mutex>
#include <string>
#include <string_view>

namespace pramik2 {

// The lock of the Russian inflection modules (nouns, adjectives, verbs) of the
// calling thread's inflection set.
std::recursive_mutex& RussianInflectionLock();

// Letter sets of the internal transliteration.
const ByteSet& RusVowels();         // plain and stressed vowels, both cases
const ByteSet& RusStressedVowels(); // á é í ó ú ý ä ę ü ë and upper case (ë counts as stressed)
const ByteSet& RusConsonants();     // consonants, j included, soft and hard sign excluded

// A lower-case plain vowel with its stress mark (a→á, â→ä, ě→ę, ű→ü ...); any
// other byte unchanged.
unsigned char StressRusChar(unsigned char c);
// A stressed vowel without its mark (á→a, ä→â, ë→e ...); any other byte unchanged.
unsigned char UnstressRusChar(unsigned char c);

// The text with its stress marks folded away (ë kept) when fold is set.
std::string FoldRussianStress(std::string_view text, bool fold);

// Fold-first tests.
bool InAngleListRu(std::string_view word, std::string_view list, bool lowerCase, bool stripNumber, bool fold);
bool EndsWithTextRu(std::string_view text, std::string_view suffix, bool caseSensitive, bool fold);
bool EndsWithAnyOfRu(std::string_view text, std::string_view list, bool caseSensitive, bool fold);
bool EndsWithAfterSetRu(std::string_view text, const ByteSet& set, std::string_view suffix, bool fold);

// Exact-then-folded edits. Outputs are untouched when nothing matches.
bool ValueFromPairsRu(std::string_view key, std::string_view pairs, std::string& value, bool fold);
bool ReplacePrefixByListRu(std::string_view text, std::string_view pairs, std::string& result, bool fold);
bool ReplaceEndingByListRu(std::string_view text, std::string_view pairs, std::string& result,
                           bool caseSensitive, bool fold);
// The cut operations always fall back to the folded run. A word from which
// nothing was cut comes back as given, with its stress marks.
void CutPrefixOfListRu(std::string_view text, std::string_view list, bool caseSensitive, std::string& result);
void CutSuffixOfListRu(std::string_view text, std::string_view list, bool caseSensitive, std::string& result);

// Moves the stress mark inside a word. Only acts when the last vowel of the text
// is in lastVowels. mode 0: from the first stressed vowel onto the last vowel
// (stóla → stolá); mode 1: from the last vowel one syllable back (okná → ókna);
// mode 2: from the last vowel to the first (golový → gólovy). With force the
// target is stressed even when there was no stress to move.
void MoveStress(std::string_view text, const ByteSet& lastVowels, int mode, bool force, std::string& result);

// The text without its rightmost byte of the set (unchanged when it has none).
void DeleteLastOfSet(std::string_view text, const ByteSet& set, std::string& result);

// Puts a fleeting vowel into the final consonant cluster (krepk → krepok,
// umn → umen); with softToE a ' or j before the last consonant becomes e
// (spokojn → spokoen). A text not ending in a consonant is left as it is.
void InsertFleetingVowel(std::string_view text, std::string_view vowel, const ByteSet& cluster, bool softToE,
                         std::string& result);

// Per-word exception forms. No word has any, so the answer is always false and
// the outputs are left untouched; the modules build every form by rule.
bool FindWordException(std::string_view word, std::string_view slotTag, std::string& form,
                       std::string& secondForm);

} // namespace pramik2
