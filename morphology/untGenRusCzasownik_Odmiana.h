// SPDX-License-Identifier: GPL-3.0-or-later
// Internal to the verb module: declension of the participles and the verbal noun
// through the adjective and noun modules. The caller holds RussianInflectionLock().
#pragma once

#include <string_view>

#include "morphology/untGenRusCzasownik.h"

namespace pramik2::rusverb_detail {

// Declines a participle (kind 1 present active .. 4 past passive) with code "7"
// and copies the first form of every adjective slot into out.
void DeclineRussianParticiple(std::string_view form, int kind, std::string_view prefix,
                              std::string_view suffix, TRusParticipleTable& out);

// Declines a verbal noun with its noun code (the neuter "3" of the nouns in
// -ние) and copies the first form of every noun slot into out.
void DeclineRussianVerbalNoun(std::string_view form, std::string_view code, std::string_view prefix,
                              std::string_view suffix, TRusVerbalNounTable& out);

} // namespace pramik2::rusverb_detail
