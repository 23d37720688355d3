// SPDX-License-Identifier: GPL-3.0-or-later
// Types of the grammatical features the engine and the generators pass
// around: case, number, gender and word class. Each is an enum class, so a
// bare number no longer stands where one of them is meant: `g.ChosenCase = 3`
// does not compile, `g.ChosenCase = TPrzypadek::Dative` does.
//
// The enumerators keep the numbers the dictionary data, the sentence analyses
// and the generators' tables store, so nothing stored changes. A number read
// from stored data or from a numeric table becomes a feature through the
// *FromStored function of its type, and a feature goes back to a number
// through ToStored: those two are the only conversions, at the edges where
// numbers come in or go out. Values outside the named ones (a generator's
// "unknown" -1, a table's out-of-range number) pass through both unchanged.
#pragma once

#include "foundation/Languages.h"

#include <cstdint>

namespace pramik2 {

// Grammatical case, numbered as the case strings' digits ("1".."7" singular;
// the plural letters "A".."G" stand for the same cases). None: not chosen yet.
// Russian uses 1..6 (Locative is the prepositional).
enum class TPrzypadek : int {
    None = 0,
    Nominative = 1,
    Genitive = 2,
    Dative = 3,
    Accusative = 4,
    Instrumental = 5,
    Locative = 6,
    Vocative = 7,
};

// Grammatical number. None: not known (the generators read it as singular);
// Unset: a word or meaning whose number nothing has read yet.
enum class TLiczba : int {
    Unset = -1,
    None = 0,
    Singular = 1,
    Plural = 2,
};

// Gender in the numbering of the word's language (0..4). Polish: masculine
// personal, masculine inanimate, masculine animate, feminine, neuter; the
// Russian codes give masculine animate, masculine inanimate, feminine
// animate, feminine inanimate, neuter in the same five numbers.
enum class TRodzaj : int {
    None = -1,
    MasculinePersonal = 0,
    MasculineInanimate = 1,
    MasculineAnimate = 2,
    Feminine = 3,
    Neuter = 4,
    // Open: a meaning that takes any gender (its case string holds for all
    // five); also "every gender" in the gender-by-gender case strings.
    Any = 255,
};

// The Russian codes' genders under their own names, in the same five numbers.
struct TRodzajRu {
    static constexpr TRodzaj MasculineAnimate = TRodzaj::MasculinePersonal;
    static constexpr TRodzaj MasculineInanimate = TRodzaj::MasculineInanimate;
    static constexpr TRodzaj FeminineAnimate = TRodzaj::MasculineAnimate;
    static constexpr TRodzaj FeminineInanimate = TRodzaj::Feminine;
    static constexpr TRodzaj Neuter = TRodzaj::Neuter;
    static constexpr bool IsFeminine(TRodzaj g) { return g == FeminineAnimate || g == FeminineInanimate; }
};

// Word class (part of speech), numbered as the class bytes of the sentence
// analyses and the bits of a word-class set.
enum class TKategoria : unsigned char {
    Noun = 0,
    Verb = 1,
    Adjective = 2,
    Adverb = 3,
    Pronoun = 4,
    Preposition = 5,
    Conjunction = 6,
    Interjection = 7,
    Determiner = 8,
    Numeral = 9,
    Particle = 10,
    Modifier = 11,
    Phrase = 12,
    Unknown = 13,
    Alternative = 14,
    Phrase2 = 27,
};

// ---- conversions at the edges of stored numbers ----

constexpr TPrzypadek PrzypadekFromStored(int n) {
    return static_cast<TPrzypadek>(n);
}
constexpr int ToStored(TPrzypadek c) {
    return static_cast<int>(c);
}

constexpr TLiczba LiczbaFromStored(int n) {
    return static_cast<TLiczba>(n);
}
constexpr int ToStored(TLiczba n) {
    return static_cast<int>(n);
}

constexpr TRodzaj RodzajFromStored(int n) {
    return static_cast<TRodzaj>(n);
}
constexpr int ToStored(TRodzaj g) {
    return static_cast<int>(g);
}

constexpr TKategoria KategoriaFromStored(int n) {
    return static_cast<TKategoria>(static_cast<unsigned char>(n));
}
constexpr unsigned char ToStored(TKategoria k) {
    return static_cast<unsigned char>(k);
}

// A number or gender that something has read (not Unset / None). The open
// gender counts as read.
constexpr bool IsKnown(TLiczba n) {
    return ToStored(n) > 0;
}
constexpr bool IsKnown(TRodzaj g) {
    return ToStored(g) >= 0;
}
// A number nothing has read, not even as "not known".
constexpr bool IsUnset(TLiczba n) {
    return ToStored(n) < 0;
}

// The digit of a singular case in a case string ('1'..'7'); '0' for None.
constexpr char CaseDigit(TPrzypadek c) {
    return static_cast<char>('0' + ToStored(c));
}

// A case that has been chosen (not None and not a negative "unknown").
constexpr bool IsChosen(TPrzypadek c) {
    return ToStored(c) > 0;
}

} // namespace pramik2
