// SPDX-License-Identifier: GPL-3.0-or-later
// The Polish verbs that keep "się" where they render a Russian verb in -ся.
#pragma once

#include <string_view>

namespace pramik2 {

// Polish infinitive (code-page text) that needs "się" when it stands for a
// Russian verb in -ся/-сь: начинаться is zaczynać się, родиться urodzić
// się. The dictionary gives such equivalents without "się".
bool PolishVerbTakesSieForRussianSja(std::string_view infinitive);

// A Russian lemma (code-page transliteration) ends in -ся or -сь.
bool IsRussianSjaLemma(std::string_view lemma);

} // namespace pramik2
