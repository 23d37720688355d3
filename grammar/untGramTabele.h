// SPDX-License-Identifier: GPL-3.0-or-later
// Grammar tables: the case strings of the numeric grammar types of declined
// forms, the Polish past-tense person endings and conditional particles, and the
// guessed word data (TSymulowaneDane), the rules by which the word-form index
// analyses a form it does not contain.
//
// The guess rules are data: four tables, kept as text files beside this unit
// and compiled into the engine. All tables are constant from start to exit.
#pragma once

#include "foundation/ByteSet.h"
#include "grammar/untGenXTypy.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

// Case string ("1234567ABCDEFG" characters) of a numeric grammar type: types
// 1..75 shared by Polish (0) and Russian (6), 181..189 per language; empty for
// any other type or language, and for a type that stands for no case.
std::string CaseStringOfType(int type, int language);

// Case 1..7 and number 1 (singular) or 2 (plural) from the first character of
// the type's case string; false, with the outs untouched, when it is empty.
bool CaseAndNumberOfType(int type, int language, int& caseNumber, int& number);

// Polish past-tense person endings ("m", "ś", "", "śmy", "ście", "") and
// conditional particles ("bym" ... "by") for persons 1..6; empty otherwise.
std::string PolishPastPersonEnding(int person);
std::string PolishConditionalParticle(int person);

// One guessing rule: cut an ending (a prefix in prefix tables) or replace it,
// add another, look the result up and keep only references of the listed types.
struct TSymulowaneDane {
    // Every bit set here must also be set in the search options' Options word;
    // bits 0x0100 and 0x0200 add the Polish candidate tests.
    std::uint16_t Flags = 0;
    std::string Pairs; // pair list old=new, applied at the end (the start)
    std::string Cuts;  // comma list: the first item that matches is cut off
    std::string Cut;   // one ending (prefix) cut off by its length
    std::string Add;   // appended (prepended) to the cut word
    // comma list: when set, only the references whose lemma, stress aside,
    // ends with one of these stand for the word
    std::string LemmaEnds;
    ByteSet Types;  // types a reference of the guessed word must have
    ByteSet Types2; // the same for the second code of a two-code index
    std::uint8_t NewType = 0;
    std::uint8_t NewCode2 = 0;
    std::uint8_t TypeShift = 0;
    std::uint8_t Code2Shift = 0;
    int Value1 = -1; // -1: nothing
    int Value2 = 0;
    int Value3 = 0;
    std::string Note1;
    std::string Note2;
    std::string Note3;
    TCechySlowa Features;
};

// Table kinds: the strategy of the analysis that uses a table.
inline constexpr int kGuessByEnding = 0;
inline constexpr int kGuessByPrefix = 2;

// Kinds to try for a word of a language (bit k = kind k).
std::uint8_t GuessStrategiesFor(int language, int otherLanguage);

// Number of rows of a table, 0 for a combination without one.
int SimulatedDataCount(int language, int otherLanguage, int kind);

// Copies row index (1-based) of a table into row; leaves row unchanged for a
// combination without a table or an index outside 1..SimulatedDataCount.
void GetSimulatedData(int language, int otherLanguage, int kind, TSymulowaneDane& row, int index);
// The same row in place (no copy); null outside the table.
const TSymulowaneDane* SimulatedDataRow(int language, int otherLanguage, int kind, int index);

// Whether an ending rule may yield this candidate under these search options.
bool SimulatedDataMatches(int language, int otherLanguage, std::string_view candidate,
                          const TSymulowaneDane& row, const TZnajdzOpcje& options);

// Capitals of a guessed candidate; Polish and Russian leave it as it is.
void FixGuessedCapitals(int language, std::string& candidate, const TSymulowaneDane& row);

// The text form of a guess table (UTF-8, one line per rule):
//   # comment
//   rows<TAB>166
//   31<TAB>flags=0x0100<TAB>cut=że<TAB>types=1..255
// A rule line is its row number followed by key=value fields separated by tabs.
// Keys: flags pairs cuts cut add types types2 newtype newcode2 typeshift
// code2shift value1 value2 value3 note1 note2 note3 features. A value may be
// written in double quotes to show blanks at its ends. Type sets and features
// are comma lists of numbers and ranges lo..hi. Rows not listed are empty rules,
// which never yield a candidate.
struct TSymulowaneDaneTabela {
    std::vector<TSymulowaneDane> Rows;
    std::vector<std::string> Errors; // "line N: what is wrong"; the faulty line is skipped
};

// Reads a table text; never fails as a whole: a faulty line is reported in
// Errors and skipped, and a row count beyond kMaxGuessRows is refused.
TSymulowaneDaneTabela ParseSimulatedDataTable(std::string_view text);
inline constexpr int kMaxGuessRows = 10000;

} // namespace pramik2
