// SPDX-License-Identifier: GPL-3.0-or-later
// untGenTlumaczPl: the one entry through which the rest of the system obtains
// an inflected Polish word, and two small readers of Polish grammar data.
//
// GeneratePolishForm takes "lemma *code" and the requested features, picks the
// inflection module by the code and writes one form; when no form can be built
// it writes the lemma, never an empty string for a non-empty lemma. Callers pass
// -1 for a feature they do not know.
//
// Thread contract: GeneratePolishForm holds PolishInflectionLock() for the
// whole request, so it may be called from any thread.
#pragma once

#include "foundation/ByteSet.h"
#include "grammar/GrammarTypes.h"

#include <string>
#include <string_view>

namespace pramik2 {

// What a Polish form is asked for besides its features.
struct TOpcjeFormyPl {
    bool AfterPreposition = false; // the pronoun form used after a preposition ("niego")
    bool Adverb = false;           // the adverb of an adjective
    // An oblique personal pronoun given as the lemma ("nim") is declined from
    // its own lemma.
    bool ObliquePronoun = false;
    bool Combining = false; // the numeral form that begins a compound ("pięcio-")
};

// entry: the lemma, optionally followed by " *" and the grammar code (the code
// ends before a 0x86 or 0x87 marker byte). nounCase 1..7, number 1..2, gender
// and subjectGender 0..4 (0 masculine personal, 1 masculine inanimate, 2
// masculine animate, 3 feminine, 4 neuter), subjectNumber 1..2, tense a verb
// tense or mood code (see verbtense), person 1..6 or 9 / 10 (the polite forms),
// degree 0..2. Values out of range are normalised, never rejected.
void GeneratePolishForm(std::string_view entry, TPrzypadek nounCase, TLiczba number, TRodzaj gender,
                        TRodzaj subjectGender, TLiczba subjectNumber, int tense, int person, int degree,
                        TOpcjeFormyPl options, std::string& result);
// The same, built every time: what a request the kept forms have not seen
// costs. For the benchmarks; the engine asks GeneratePolishForm.
void BuildPolishForm(std::string_view entry, TPrzypadek nounCase, TLiczba number, TRodzaj gender,
                     TRodzaj subjectGender, TLiczba subjectNumber, int tense, int person, int degree,
                     TOpcjeFormyPl options, std::string& result);

// The features of a numeric Polish grammar type. False, with the results at
// their starting values (person 0, tense 0, gender -1, number -1, case 0, empty
// person set), for a type outside 1..64, 68..75, 77..170 and 181..189.
bool DecodePolishTypeId(std::string_view form, int type, int& person, int& tense, int& gender, int& number,
                        int& nounCase, ByteSet& persons);

// The lemma of an oblique personal pronoun ("nim" -> "on"); other words unchanged.
std::string PronounLemmaOfForm(std::string_view word);

} // namespace pramik2
