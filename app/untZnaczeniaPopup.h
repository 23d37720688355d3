// SPDX-License-Identifier: GPL-3.0-or-later
// The meanings pop-up of the translator window: for a translated word, the
// other meanings of its source word from the user and the main dictionary,
// each generated in the grammatical form the translated word had, so that
// the user can swap the word without translating again.
//
// The model is split in two steps: CollectMeaningSubRecords searches the
// dictionaries of a translation context, BuildMeaningItems turns the found
// sub-records into the items of the pop-up (a bold header with the source
// word, then one item per distinct generated meaning). Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/untSledzOkno.h"

namespace pramik2 {

class TKontekstTlumaczenia;

// One sense of a sub-record: its words, each as "word *code" (code optional).
struct TZnaczenieSensu {
    std::vector<std::string> Words;
};

struct TZnaczeniaPodrekordu {
    int WordClass = 0;
    std::vector<TZnaczenieSensu> Senses;
};

struct TPozycjaZnaczen {
    std::u16string Caption;
    int WordClass = 0;
    bool Header = false; // the source word, shown as the default item
};

// The sub-records with meanings of the tracked word's source word: the user
// dictionary's entry of the word as written; the main dictionary's entries
// of the index references of the lemma (each kept to the group of the
// sub-record found, filtered to the reference's word classes when its
// headword differs); failing those, the lemma's own entry. Special codes,
// excluded and slashed senses are left out. Empty for a word without
// tracking information.
std::vector<TZnaczeniaPodrekordu> CollectMeaningSubRecords(TKontekstTlumaczenia& context,
                                                           const TSledzSlowo& word);

// Generates one meaning word ("word *code") in the target language with the
// features of a generation record.
using TGenerujSlowo = std::function<std::string(const std::string& wordWithCode)>;

// The items: the header (source word) before the first meaning, then each
// meaning's words generated and joined by blanks; empty and repeated texts
// are skipped.
std::vector<TPozycjaZnaczen> BuildMeaningItems(std::u16string_view sourceWord,
                                               const std::vector<TZnaczeniaPodrekordu>& subRecords,
                                               const TGenerujSlowo& generate, int targetLanguage);

// The generator of the context for the record's features.
TGenerujSlowo MeaningGenerator(const TKontekstTlumaczenia& context, const TGenerationRecord& record);

// The whole list for a tracked word: collected, generated, as items.
std::vector<TPozycjaZnaczen> MeaningItemsOf(TKontekstTlumaczenia& context, const TSledzSlowo& word);

// A word of the target map is usable for the pop-up when it has a range and
// both its source text and its lemma.
bool UsableForMeanings(const TSledzSlowo& word);

} // namespace pramik2
