// SPDX-License-Identifier: GPL-3.0-or-later
// untGenTlumaczRu: the single door through which the rest of the system asks for
// a Russian word form.
//
// GenerateRussianForm dispatches on the grammar code to the noun, adjective and
// verb modules; every form that cannot be built comes back as the lemma, never
// empty. DecodeRussianTypeId reads the numeric form type the word-form index
// stores with a Russian verb form. Thread contract: each call holds
// RussianInflectionLock() for its whole run, so the worker and the windows may
// call in from different threads.
#pragma once

#include <string>
#include <string_view>

#include "foundation/ByteSet.h"
#include "grammar/GrammarTypes.h"

namespace pramik2 {

// What a Russian form is asked for besides its features.
struct TOpcjeFormyRu {
    bool AfterPreposition = false; // the pronoun form after a preposition ("него")
    bool AfterVVoNa = false;       // after в, во, на: the second locative (в лесу)
    bool ShortForm = false;        // the short form of an adjective or participle
};

// Callers fill the features they know and pass 0 (or false) for the rest:
// case 1..7 (outside: nominative), number 2 plural (else singular), gender and
// subject gender 0..4 (outside: 1), subject number 2 plural, tense or mood code
// (passed to the verb module as is), person 1..6 (9 polite; 10 and more divided
// by 10 until below 10; outside 1..6: third), degree 0..2 (outside: positive).
void GenerateRussianForm(std::string_view lemma, std::string_view code, TPrzypadek cas, TLiczba number,
                         TRodzaj gender, TRodzaj subjGender, TLiczba subjNumber, int tense, int person,
                         int degree, TOpcjeFormyRu options, std::string& result);
// The same, built every time: what a request the kept forms have not seen
// costs. For the benchmarks; the engine asks GenerateRussianForm.
void BuildRussianForm(std::string_view lemma, std::string_view code, TPrzypadek cas, TLiczba number,
                      TRodzaj gender, TRodzaj subjGender, TLiczba subjNumber, int tense, int person,
                      int degree, TOpcjeFormyRu options, std::string& result);

// Decodes the verb form types 100..149, 151..189, 191..207 and 221..237 into
// generator features; false, with person 0, tense 0, case 0, gender -1, number
// -1 and no persons, for any other type. persons: the persons a past or
// conditional form can stand with.
bool DecodeRussianTypeId(int type, int& person, int& tense, int& gender, int& number, int& cas,
                         ByteSet& persons);

} // namespace pramik2
