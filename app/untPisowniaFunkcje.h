// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling: whether a word of the source text is spelled correctly and which
// words one edit away could be meant. There is no spelling dictionary of its
// own: a word is correct when the dictionaries of the direction know it
// (for Polish also when the form guesser finds its base form), and a
// suggestion is a candidate one edit away whose changed letter clusters are
// ones the language has, checked afterwards against the dictionaries by the
// caller. Words are 8-bit text in the engine's internal form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

class TTransSlownik;
class TTransSlownikOdwolan;

// The dictionaries a spelling look-up asks; any may be null.
struct TSlownikiPisowni {
    TTransSlownik* User = nullptr;
    TTransSlownikOdwolan* FormIndex = nullptr;
    TTransSlownik* Main = nullptr;
};
// The window-side dictionaries of the current direction.
TSlownikiPisowni WindowSpellDictionaries();

// Which of the dictionaries a look-up asks.
struct TSpellSources {
    bool User = true, Main = true, FormIndex = true;
};
// The word as a dictionary look-up finds it (the settings' relaxations and
// the sentence-start flag, with every case relaxation on).
bool SpellingLookUp(const TSlownikiPisowni& d, std::string_view word, bool sentenceStart,
                    TSpellSources sources = {});

bool IsKnownSpelling(const TSlownikiPisowni& d, std::string_view word, int language, bool sentenceStart);

// The run of vowels or consonants around the 1-based position: pos moves to
// its first character, end one past its last. A character that is not a
// letter is a run of its own.
void WordClusterAt(std::string_view word, int& pos, int& end, int language);
bool ClusterPlausible(std::string_view candidate, int editPos, int language);
// Candidates one edit away, in order: deletions, transpositions, insertions,
// substitutions (duplicates kept); none for a word under two characters.
void GenerateSuggestions(std::string_view word, int language, std::vector<std::string>& list);

namespace detail {
extern const std::string_view kPolishInsideClusters;
extern const std::string_view kPolishStartClusters;
extern const std::string_view kPolishEndClusters;
extern const std::string_view kRussianInsideClusters;
} // namespace detail

} // namespace pramik2
