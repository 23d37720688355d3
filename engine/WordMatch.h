// SPDX-License-Identifier: GPL-3.0-or-later
// How the word tests of the rules (WordIs, WordIn, FindWord …) compare a
// word's text with the words they are given, so that a call says what it
// asks: WordIs(i, "nie") compares the text as written; WordIs(i, "nie",
// TWordMatch::IgnoreCase) also finds "Nie" at the start of a sentence.
#pragma once

namespace pramik2 {

enum class TWordMatch : unsigned char {
    // The text as written, letter case included.
    Exact = 0,
    // Letter case ignored on both sides.
    IgnoreCase = 1,
    // The word's homonym number is left out before comparing, so a word
    // re-keyed as "może1" is still "może".
    IgnoreHomonymNumber = 2,
};

constexpr TWordMatch operator|(TWordMatch a, TWordMatch b) {
    return static_cast<TWordMatch>(static_cast<unsigned char>(a) | static_cast<unsigned char>(b));
}

constexpr bool Asks(TWordMatch match, TWordMatch what) {
    return (static_cast<unsigned char>(match) & static_cast<unsigned char>(what)) != 0;
}

} // namespace pramik2
