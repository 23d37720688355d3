// SPDX-License-Identifier: GPL-3.0-or-later
// Cross-language grammar functions: what a grammatical value or a word needs
// when it crosses from one language into the other. Tense, gender and case codes
// converted for the target generator, Polish names of tense codes, the
// agreement class of a Polish noun counted by a numeral, the ordinal of a Polish
// cardinal, the vocalic forms of Polish and Russian prepositions, a Polish
// grammar code guessed from a Russian entry, and the marking of numbers and names
// shared by a sentence and its translation.
//
// Only the Polish-Russian pairs have rules; other pairs give the stated default.
// All functions are pure and keep no state.
#pragma once

#include "grammar/untGenXTypy.h"

#include <string>
#include <string_view>

namespace pramik2 {

// Tense or mood code for the target generator; a code of 0 or below is first
// replaced by fallbackCode. Russian to Polish turns 79 into 7; Polish to
// Russian keeps the code; any other pair gives 0.
int ConvertTenseCode(TJezyk sourceLanguage, TJezyk targetLanguage, int code, int fallbackCode);

// Polish name of a tense or mood code (languages 0 and 6), empty when unknown.
std::string TenseName(int language, int code);
// The same name in the genitive, for the description of a word form.
std::string TenseNameGenitive(int language, int code);

// Gender in the target language's numbering, -1 when there is none.
TRodzaj ConvertGenderCode(TJezyk sourceLanguage, TJezyk targetLanguage, TRodzaj gender);

// Case in the target language; unchanged for both pairs of this product.
TPrzypadek ConvertCaseCode(TJezyk sourceLanguage, TJezyk targetLanguage, TPrzypadek caseNumber);

// "m", "f", "n", "pl" for a Russian gender number; Polish gives no label.
std::string GenderNumberLabel(int language, int gender);

// Agreement class 0..3 of a Polish noun counted by a quantity word ("kilka",
// "większość" ...) or by a number: 0 as after 2..4, 1 as after 5 and more (and
// the indefinite quantities), 2 as after a whole thousand, 3 for a fraction.
int NumeralAgreementClass(std::string_view quantityWord, double number);

// The ordinal adjective of a cardinal number word ("pięć" -> "piąty"), or the
// word itself when it is no cardinal of the numeral table.
std::string OrdinalOfNumeral(std::string_view word);

// The text of an equivalent as the engine writes it out: unchanged.
std::string PassThroughForm(std::string_view text);

// Whether a Polish preposition takes its vocalic form (w -> we, z -> ze,
// przez -> przeze ...) before the next word; the caller adds the vowel.
bool NeedsPolishPrepositionVowel(std::string_view preposition, std::string_view nextWord);

// Letters appended to a Russian preposition (internal transliteration) before
// the next word: "o", "bo", "b" or empty.
std::string RussianPrepositionSuffix(std::string_view preposition, std::string_view nextWord,
                                     std::string_view nextLemma);

// Replaces each number and each capitalised name that occurs in both texts by
// the same marker in both, matching forward through the translation only.
void MarkSlotsInSentencePair(std::string& sentence, std::string& translation);

// A Polish grammar code guessed for the Polish equivalent of a Russian entry
// (Russian to Polish only), or empty.
std::string PolishCodeFromRussian(int sourceLanguage, int targetLanguage, std::string_view polishWord,
                                  std::string_view russianCode, const TCechySlowa& russianFeatures);

} // namespace pramik2
