// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the search-options record of a dictionary look-up.
//
// FillSearchOptions and InitSearchOptions put a caller's request into the
// record and reset every result, so nothing of an earlier look-up leaks into
// the next one.
#pragma once

#include "foundation/FeatureSet.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pramik2 {

// The record every dictionary look-up takes and fills: the search text and the
// relaxations the caller allows go in; the key found, its position and what
// the analysis of an unknown form guessed come out. A plain value, copied whole.
struct TZnajdzOpcje {
    std::string Text;       // in: search text; out: the key found
    std::string Tail;       // out: the part from the first byte 0xF7 on
    std::int32_t Index = 0; // out: line position where the search ended
    bool IgnoreFirstCase = false;
    bool CapitalInitial = false;
    bool AllCapitals = false;
    std::uint16_t Options = 0; // accent relaxations (bits 0..3) and guess-row selectors
    bool AnalyseUnknown = false;
    bool OtherFlag1 = false;
    bool OtherFlag2 = false;
    std::uint8_t GuessKinds = 0; // bit k: a row of guess table kind k produced the result
    std::string AnalysedText;
    std::string AnalysedForm;
    std::string FoundForm;
    std::int32_t GuessValue2 = -1;
    std::int32_t GuessValue1 = -1;
    std::int32_t GuessValue3 = 0;
    TCechySlowa GuessFeatures;
    std::string GuessNotes;
    std::string GuessNotes2;
};

// What a caller asks of a look-up, by name: which capitalisation and accent
// relaxations it allows and whether an unknown form may be analysed. A field
// left out keeps its default (the strict look-up).
struct TSearchRequest {
    bool IgnoreFirstCase = false;
    bool CapitalInitial = false;
    bool AllCapitals = false;
    std::uint16_t Options = 0;
    bool AnalyseUnknown = false;
    bool OtherFlag1 = false;
    bool OtherFlag2 = false;
};

// Stores the request and resets every result field. Index is left as it
// was: every search writes it.
void FillSearchOptions(std::string_view text, const TSearchRequest& request, TZnajdzOpcje& record);

// An exact look-up that may only lower the first letter.
void InitSearchOptions(std::string_view text, bool ignoreFirstCase, TZnajdzOpcje& record);

// A look-up with the capitalisation and accent relaxations the user chose:
// settings is the settings object or a translation's copy of it (any type
// with these members of the settings). Index and OtherFlag1 are left as they
// were; every other result is reset.
template <typename TSettings>
void SearchOptionsFromSettings(std::string_view text, bool ignoreFirstCase, const TSettings& settings,
                               TZnajdzOpcje& record) {
    std::uint16_t options = 0x0300;
    if (settings.BezAkcentowDuze) options |= 0x0001;
    if (settings.BezAkcentow) options |= 0x0002;
    if (settings.DeuSS) options |= 0x0004;
    if (settings.DeuZapisDwiemaLiterami) options |= 0x0008;
    options |= 0x0060;
    if (settings.TekstArchaiczny) options |= 0x0090;
    FillSearchOptions(text,
                      {.IgnoreFirstCase = ignoreFirstCase,
                       .CapitalInitial = settings.TlumaczZWielkiej,
                       .AllCapitals = settings.TlumaczWielkimi,
                       .Options = options,
                       .OtherFlag1 = record.OtherFlag1},
                      record);
}

} // namespace pramik2
