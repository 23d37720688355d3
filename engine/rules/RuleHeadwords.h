// SPDX-License-Identifier: GPL-3.0-or-later
// Looking up a headword of the main dictionary the way the rules join and
// read terms: a Russian lemma may carry its stress (pan'él') where the
// headword of a phrase has none, or the other way round.
#pragma once

#include "dictionary/untTransSlownikGlowny.h"

#include <string>
#include <string_view>

namespace pramik2::rules {

// The entry of the headword found with its stress set apart; found, when
// given, takes the headword as the dictionary writes it. Null when the
// dictionary lacks it.
const TTransSlownikSlowo* EntryStressApart(TTransSlownikGlowny* d, std::string_view headword, int language,
                                           std::string* found = nullptr);

} // namespace pramik2::rules
