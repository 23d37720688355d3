// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern search of the stand-alone dictionary without widgets: the
// headword list narrowed to the headwords of the shown dictionaries that
// match a pattern ("?" any one character, "*" any run, otherwise the pattern
// is searched inside the headword), at most 1000 of them listed.
//
// The cap holds for the whole list: the matches are dropped from the end of
// the main dictionary's first and then from the other dictionaries', so the
// number reported as listed is the number listed.
//
// Main thread only.
#pragma once

#include "dictionary/untSlownikiWyswietlane.h"
#include "foundation/InterfaceTextIds.h"

#include <string>
#include <string_view>

namespace pramik2 {

inline constexpr int kPatternSearchCap = 1000;

struct TPatternSearchResult {
    int Found = 0;                            // matches over the shown dictionaries
    int Listed = 0;                           // matches left in the list
    TTextId TextId = TTextId::NoEntriesFound; // or EntriesFound, EntriesFoundCapped
    std::u16string Message;
};

// Whole-word matching means nothing once the pattern has a "*".
bool WholeWordAllowed(std::u16string_view pattern);

// Leaves the filter mode, then filters anew. With no match the list stays
// full (filter off); otherwise the caller switches the filter mode on.
TPatternSearchResult RunPatternSearch(TSlownikiWyswietlane& shown, std::u16string_view pattern,
                                      bool wholeWord, bool matchCase, int cap = kPatternSearchCap);

} // namespace pramik2
