// SPDX-License-Identifier: GPL-3.0-or-later
// Senses ordered for running text. The glossaries list senses in a
// lexicographer's order, but the engine gives the first sense unless the
// sentence says otherwise, so the commonest sense has to lead:
//
// - the senses read from the glossaries are ordered by how often their first
//   equivalent occurs in the target language (its word list), marked senses
//   (old, rare, regional, jocular, coarse) last; the hand-curated senses read
//   before them keep their place;
// - a reviewed table of frequent ambiguous words (data/senses/senses-*.tsv)
//   names the equivalents that lead a word, with the reason for each row;
// - a reviewed list of false friends (data/senses/false-friends.tsv) puts the
//   usual equivalent of each first and the look-alike last.
#pragma once

#include "tools/dictbuild/BuildDict_Internal.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pramik2::dictbuild::detail {

// Marks every sense the set holds now as placed by hand: frequency ordering
// leaves those where they are.
void MarkHandPlacedSenses(EntrySet& set);

// How marked a sense's labels make it: 0 plain or a domain, 1 colloquial,
// figurative or bookish, 2 old, rare, regional, jocular or coarse.
int RegisterTier(const Sense& sense);

// The first equivalents of each headword's sub-records (plain keys of the
// other language), by the headword's plain key.
using FirstEquivalents = std::map<std::string, std::set<std::string>>;
FirstEquivalents LeadingEquivalents(const EntrySet& set);

// Orders the glossary senses of every sub-record of set by RegisterTier, then
// those whose first equivalent gives the headword back first (targetFirsts,
// taken before either set was reordered), then the frequency rank of the
// first equivalent in target's word list, then their place; returns how many
// sub-records changed their first sense.
int OrderSensesByFrequency(EntrySet& set, const EntrySet& target, const FirstEquivalents& targetFirsts);

// One row of the reviewed tables: the word, the word class it applies to (-1
// any), the equivalents that lead in that order, the equivalents that go last
// (false friends), the equivalents taken out (a coarse word the glossary pairs
// with a neutral one), and where it came from, for messages.
struct SenseRule {
    std::string word;
    int wordClass = -1;
    std::string pos; // as the table writes it ("n", "v" ...), empty for any
    std::vector<std::string> first;
    std::vector<std::string> last;
    std::vector<std::string> drop;
    // Equivalents for software text, in order: taken when the text is about
    // software (the computing subject), never before the everyday first.
    std::vector<std::string> computing;
    std::string where;
};

// Reads a sense-order table (word, pos, first, reason, and an optional drop
// column): every row needs a reason. False with the file and row named in error.
bool ReadSenseOrderTable(const std::filesystem::path& path, int sourceLanguage, int targetLanguage,
                         std::vector<SenseRule>& rules, std::string& error);

// Reads a table of computing senses (word, pos, computing, reason): the
// equivalents a word takes in software text.
bool ReadComputingSenseTable(const std::filesystem::path& path, int sourceLanguage, int targetLanguage,
                             std::vector<SenseRule>& rules, std::string& error);

// Reads the false-friends list (lang, word, false, usual, reason) for the rows
// whose word is of sourceLanguage.
bool ReadFalseFriends(const std::filesystem::path& path, int sourceLanguage, int targetLanguage,
                      std::vector<SenseRule>& rules, std::string& error);

// Reads the reviewed list of homograph lemmas (lang, common, rare,
// alternative, reason) for the rows of set's language. Both lemmas must be
// headwords of set.
bool ReadHomographPreferences(const std::filesystem::path& path, const EntrySet& set,
                              std::vector<HomographPreference>& preferences, std::string& error);

// Applies the rules to set: a named equivalent the word lacks is added as a
// sense of its own, coded from targetCodes. A row whose word has no entry of
// that class is an error: a reviewed row that no longer applies must be
// mended, not skipped.
bool ApplySenseRules(EntrySet& set, const std::vector<SenseRule>& rules, const CodeTable& targetCodes,
                     int& applied, std::string& error);

// The whole step for both directions from the folder of the reviewed tables
// (nothing happens for a folder that is not given or missing).
bool OrderAllSenses(const std::filesystem::path& sensesDir, EntrySet& polish, EntrySet& russian,
                    const CodeTable& plCodes, const CodeTable& ruCodes, BuildReport& report,
                    std::string& error);

} // namespace pramik2::dictbuild::detail
