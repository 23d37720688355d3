// SPDX-License-Identifier: GPL-3.0-or-later
// untGenRusRzeczownik: declension of Russian nouns and personal pronouns.
//
// A lemma in the internal transliteration and its grammar code are declined into
// a table of fourteen case slots. The framework reads the code, splits a multiword
// lemma, sorts the noun into a declension type, runs the type's rules (one file per
// family: _Meski masculine, _ZenskiNijaki feminine and neuter, _Szczegolne the other
// types), joins an agreeing adjective and fixed words, and answers one form.
// Every form is built by rule; the paradigm is built again on every request and
// kept in module state until the next build. Every public entry holds
// RussianInflectionLock() (untGenRusFunkcje.h); a caller that builds and then reads
// the table must hold that lock across both steps.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pramik2 {

// Slots of the noun table.
struct RzeczSlot {
    enum : int {
        nom,
        gen,
        gen2, // reserved: never filled
        dat,
        acc,
        ins,
        loc,
        loc2, // second locative, after v, vo or na
        pnom,
        pgen,
        pdat,
        pacc,
        pins,
        ploc,
        Count
    };
};

// Each slot holds up to four strings; the first is the form (empty: no form). The
// second is read only for third-person pronouns: the form after a preposition.
using TRzeczRusSlot = std::array<std::string, 4>;
using TRzeczRusTable = std::array<TRzeczRusSlot, RzeczSlot::Count>;

// Kinds of request.
inline constexpr unsigned char kRusNoun = 0;
inline constexpr unsigned char kRusVerbalNoun = 1;
inline constexpr unsigned char kRusPronoun = 2;

// The record of the lemma last built.
struct TRzeczRusInfo {
    std::string lemma; // the inflected word after the multiword split
    std::string code;  // without its split marks
    std::string givenLemma;
    std::string givenCode;
    std::string leadingWords;
    std::string trailingWords;
    std::string adjectiveBefore;
    std::string adjectiveAfter;
    bool pluralOnly = false;
    bool cityName = false;
    bool animate = false;
    int type = 0; // the declension type the classifier chose
};

// The slot of case 1..6 in the singular or plural.
int RussianNounCaseSlot(int grammaticalCase, bool plural);

// True for a noun Russian does not count (internal form, any stress;
// informaciâ, amortizaciâ), which keeps its singular where Polish says
// pieces of it in the plural (informacje: информация); from a compiled-in list.
bool RussianUncountedNoun(std::string_view lemma);

// Builds the paradigm into the module table. Returns 0 on success, 1 for an empty
// lemma, 2 for an empty code, 3 for a code that is neither a noun code (first
// character "0".."4") nor "90". kind 2 declines a pronoun; prefix and suffix go
// around every form.
unsigned char BuildRussianNounParadigm(std::string_view lemma, std::string_view code, unsigned char kind,
                                       std::string_view prefix, std::string_view suffix);

// One form: number 2 plural, case 1..6 (any other counts as 1). afterPreposition
// gives a third-person pronoun its n- form; afterVVoNa picks the second locative
// when there is one. The lemma as passed when no form can be built.
void RussianNounForm(std::string_view lemma, std::string_view code, unsigned char kind, int number,
                     int grammaticalCase, bool afterPreposition, bool afterVVoNa, std::string& result);

// Empties all fourteen slots of a table.
void ClearNounTable(TRzeczRusTable& table);

// The table and record of the last build. Read them only while holding
// RussianInflectionLock() across the build and the read.
const TRzeczRusTable& RussianNounTable();
const TRzeczRusInfo& RussianNounInfo();

} // namespace pramik2
