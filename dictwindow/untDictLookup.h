// SPDX-License-Identifier: GPL-3.0-or-later
// TDictLookup: the look-up cascade of the dictionary window. A word in the
// internal form of the source language goes, in order, to the exact headword
// of the shown dictionaries, a search with the user's relaxations (letter
// case, stress, е for ё), the base forms of an inflected form in the word-form
// index (only where the index is loaded: the translator's tool window), for
// a Polish word the index lacks the analysis of unknown forms and of
// diminutives, and finally the longest headword prefix, which only
// positions the list.
//
// The cascade says what to do and leaves doing it to the window: which
// merged index to select and render, which references to show, or where to
// scroll. Main thread only; nothing is owned here.
#pragma once

#include "dictionary/untSlownikiWyswietlane.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "dictwindow/untHeadwordPager.h"
#include "grammar/untZnajdzOpcje.h"

#include <functional>
#include <string>
#include <string_view>

namespace pramik2 {

enum class TLookupStep { None, Exact, Options, Forms, UnknownForm, Diminutive, Prefix };

// The name of a step as the developer tool reports it.
const char* LookupStepName(TLookupStep step);

// Whether the step found base forms (references) rather than a headword.
constexpr bool FoundReferences(TLookupStep step) {
    return step == TLookupStep::Forms || step == TLookupStep::UnknownForm || step == TLookupStep::Diminutive;
}

struct TLookupResult {
    TLookupStep Step = TLookupStep::None;
    // Exact and Options: the merged index to select and the entry to render.
    // Prefix: the merged index to scroll to, nothing selected.
    int MergedIndex = -1;
    TRowPair Pair;
    // Forms, UnknownForm, Diminutive: the references of the form and the
    // options they were found with (their qualifier set says how the form
    // was guessed).
    TOdwolania References;
    TZnajdzOpcje Options;
};

class TDictLookup {
  public:
    // A word longer than this is cut before the prefix step: nobody types
    // it, and a pasted page must not cost one search per character.
    static constexpr std::size_t kMaxWord = 255;

    TDictLookup(TSlownikiWyswietlane& shown, TTransSlownikGlowny& main, TTransSlownikOdwolan* formIndex,
                int sourceLanguage);

    // The user's search options for a word (letter case and accent
    // relaxations); by default those of the settings object.
    std::function<void(std::string_view word, TZnajdzOpcje& options)> SearchOptions;

    TLookupResult LookUp(std::string_view word);
    // The short text the translator shows for a word under the mouse: the
    // summaries of its entries in the user and the main dictionary and of
    // the base entries of the form, one per line (CR between), duplicates
    // left out; empty when nothing is known. Mode 1 exact, 2 with letter case
    // relaxed; an exact hint that finds nothing tries once relaxed.
    std::string WordHint(std::string_view word, int mode);

    // A Polish diminutive the index lacks: true when the base noun was found;
    // the index's references then hold it, recoded to the form the ending
    // stands for, and the options' qualifier set marks the diminutive.
    bool AnalyseDiminutive(TZnajdzOpcje& options);

    // The main line at which the longest prefix (at least two letters) of
    // the word stands, letter case and accents folded; 0 for nothing.
    int PrefixLine(std::string_view word);

  private:
    // References of base forms with codes in the set whose headword is a noun
    // of one of the genders; their genders are added to found.
    bool FindBases(std::string_view base, const ByteSet& codes, const ByteSet& genders, ByteSet& found);
    bool DiminutiveIk(std::string_view candidate, bool altered, ByteSet& out);
    bool DiminutiveYk(std::string_view candidate, ByteSet& out);
    bool DiminutiveEk(std::string_view candidate, const ByteSet& genders, ByteSet& out);

    TSlownikiWyswietlane& shown_;
    TTransSlownikGlowny& main_;
    TTransSlownikOdwolan* forms_;
    int source_;
};

// What was typed in the search field as the internal form of the source
// language. For Russian the input method decides: 0 Cyrillic, 1 Polish
// transcription, 5 and 6 spelling by ear (checked against the dictionaries
// of the file set, which must be loaded), 7 the internal form itself.
std::string ReadTypedWord(std::u16string_view typed, int language, int inputFormat);

// A short summary of an entry for a hint: per sub-record its preferred
// senses, or the first three; sub-records joined by "; ".
std::string EntrySummary(const TTransSlownikSlowo& entry, int language);

} // namespace pramik2
