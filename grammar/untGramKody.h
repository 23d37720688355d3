// SPDX-License-Identifier: GPL-3.0-or-later
// Grammar codes and word classes.
//
// A headword carries a grammar code (a short 8-bit string such as "1", "47",
// "5", "791", "*R") and a word-form reference carries a numeric grammar type (one
// byte). These pure functions read both: the word class, the representative type
// and default code of a class, the gender and plural-only mark of a noun code, and
// the short labels the dictionary window prints beside a headword.
//
// Every function takes the language code of the code or type; only Polish (0)
// and Russian (6) have rules. Nothing here keeps state or fails: an empty or
// unknown code gives the stated default.
#pragma once

#include "grammar/GrammarTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pramik2 {

// Word classes. The numbers are shared by the whole system: they are stored in
// sentence analyses, compared by the transfer rules and used as bit numbers of
// word-class sets. A class byte may carry 128 as a mark.
inline constexpr unsigned char kClassNoun = 0;
inline constexpr unsigned char kClassVerb = 1;
inline constexpr unsigned char kClassAdjective = 2;
inline constexpr unsigned char kClassAdverb = 3;
inline constexpr unsigned char kClassPronoun = 4;
inline constexpr unsigned char kClassPreposition = 5;
inline constexpr unsigned char kClassConjunction = 6;
inline constexpr unsigned char kClassInterjection = 7;
inline constexpr unsigned char kClassDeterminer = 8;
inline constexpr unsigned char kClassNumeral = 9;
inline constexpr unsigned char kClassParticle = 10;
inline constexpr unsigned char kClassModifier = 11;
inline constexpr unsigned char kClassPhrase = 12;
inline constexpr unsigned char kClassUnknown = 13;
inline constexpr unsigned char kClassAlternative = 14; // named only in a word's feature set
inline constexpr unsigned char kClassPhrase2 = 27;     // second kind of Polish multiword entry

// Word-class set: bit n stands for class n (classes 0..31).
using TZbiorKlas = std::uint32_t;

// The set holding one class; empty for a class outside 0..31.
constexpr TZbiorKlas WordClassBit(int wordClass) {
    return wordClass >= 0 && wordClass < 32 ? TZbiorKlas{1} << wordClass : TZbiorKlas{0};
}

// Word class of a grammar code. strict: a code that matches no rule (or is
// empty) gives 13 (unknown) instead of 0 (noun). stripStar: a leading "*" is
// removed before the code is read.
unsigned char WordClassOfCode(std::string_view code, int language, bool strict, bool stripStar);

// Numeric grammar type that stands for a headword code.
int TypeOfCode(std::string_view code, int language, bool strict, bool stripStar);

// Word class of a numeric grammar type; a type not listed is a noun.
unsigned char WordClassOfNumber(int type, int language);

// The classes a numeric grammar type may stand for.
TZbiorKlas WordClassSetOfNumber(int type, int language);

// For Polish and Russian the type comes back unchanged.
int NarrowTypeToWordClass(int type, int wordClass, int language);

// Representative numeric type of a class (the 128 mark ignored); a class without
// one gives 0 when zeroWhenNone is set, else 255.
int DefaultTypeOfWordClass(int wordClass, int language, bool zeroWhenNone);

// Default grammar code of a class, empty for a class without one.
std::string DefaultCodeOfWordClass(TKategoria wordClass, TJezyk language);

// Gender of a noun code (Polish: 0 masc. personal, 1 masc. inanimate, 2 masc.
// animate, 3 feminine, 4 neuter; Russian: 0 masc. animate, 1 masc. inanimate,
// 2 fem. animate, 3 fem. inanimate, 4 neuter), None when the code gives none.
TRodzaj GenderOfCode(std::string_view code, int language, bool stripStar);

// Plural when the noun code has only plural forms, otherwise None.
TLiczba PluralOnlyOfCode(std::string_view code, int language, bool stripStar);

void NumberAndGenderOfCode(std::string_view code, int language, bool stripStar, TRodzaj& gender,
                           TLiczba& number);

// "m", "f", "n", "pl" or empty.
void GenderLabelOfCode(std::string_view code, int language, bool stripStar, std::string& label);

// Sets text to the abbreviation of the class (the 128 mark ignored) in the given
// language. Polish gives the table text, or empty for a class without one; any
// other language leaves the text as passed.
void WordClassAbbreviation(int wordClass, int language, std::string& text);

void WordClassAbbreviationOfCode(std::string_view code, int codeLanguage, int abbreviationLanguage,
                                 std::string& text);

// The same abbreviation, starting from an empty text, as wide text converted in
// the abbreviation language.
std::u16string WordClassAbbreviationOfCodeW(std::string_view code, int codeLanguage,
                                            int abbreviationLanguage);

// Short note printed before the headword that a derived Polish entry refers to;
// empty for Russian and for an entry that is not derived.
std::string DerivedEntryNote(std::string_view referenceCode, std::string_view grammarCode, int language);

} // namespace pramik2
