// Filling the search-options record of a dictionary look-up.
//
// The record itself (TZnajdzOpcje) is declared with the feature types it
// carries; these two functions put a caller's request into it and reset every
// result, so nothing of an earlier look-up leaks into the next one.
#pragma once

#include "morphology/untGenXTypy.h"

#include <cstdint>
#include <string_view>

namespace pramik2 {

// Stores the eight inputs and resets every result field. Index is left as it
// was: every search writes it.
void FillSearchOptions(std::string_view text, bool ignoreFirstCase, bool capitalInitial, bool allCapitals,
                       std::uint16_t options, bool analyseUnknown, bool otherFlag1, bool otherFlag2,
                       TZnajdzOpcje& record);

// An exact look-up that may only lower the first letter.
void InitSearchOptions(std::string_view text, bool ignoreFirstCase, TZnajdzOpcje& record);

} // namespace pramik2
