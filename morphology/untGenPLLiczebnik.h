// SPDX-License-Identifier: GPL-3.0-or-later
// untGenPLLiczebnik: declension of Polish numerals (grammar code "95").
//
// Cardinal and collective numerals, "dwa"/"oba" with their alternative forms,
// compounds of a ten and a unit ("dwadzieścia dwa"), and ordinal or fractional
// phrases of two words ("dwudziesty pierwszy", "jedna trzecia"), which decline
// like adjectives. The forms are built into module-wide tables on every call.
//
// Thread contract: each call takes the module's lock for the whole build and read.
#pragma once

#include "morphology/untGenPlRodzaje.h"

#include <string>
#include <string_view>

namespace pramik2 {

// One form of numeral: case 1..6 (others count as 1, so the vocative gives the
// nominative), number (used by ordinal phrases; other than plural counts as
// singular), gender (other than the five counts as masculine inanimate); combining asks for the form that
// begins a compound ("pięcio-"). The code is not read. result is the empty string when no form exists.
void PolishNumeralForm(std::string_view numeral, std::string_view code, int nounCase, TLiczba number,
                       TRodzaj gender, bool combining, std::string& result);

// The first and the alternative form of the last built table at case 1..6 and
// one of the five genders; empty outside those. For tests and paradigm listings.
std::string NumeralTableForm(int nounCase, TRodzaj gender, int variant);

} // namespace pramik2
