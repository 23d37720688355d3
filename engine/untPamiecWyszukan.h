// SPDX-License-Identifier: GPL-3.0-or-later
// What the dictionary look-up of a word form gave, kept by a translation for
// the next word of the same form; and the beginnings of text that begin no
// multiword entry.
//
// A text repeats its forms again and again, and one look-up costs a dozen
// dictionary searches and several copies of each entry found. What a
// look-up gives depends only on the searched text, the search options and
// the lines of the four dictionaries it searches (user, surface forms,
// word-form index, main). The lines' versions are noted with what is kept:
// any change of any of them (an edit of the user dictionary from a window
// while a translation runs, a reload) drops everything kept, since a line
// list's version is never taken again by another state of any list.
//
// Used by the one thread that uses its translation context.
#pragma once

#include "engine/untTransZnaczenia.h"
#include "grammar/untZnajdzOpcje.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pramik2 {

class TTransSlownik;

class TPamiecWyszukan {
  public:
    // The state of the searched dictionaries' lines.
    struct TStan {
        std::array<std::uint64_t, 4> Versions{};
        bool operator==(const TStan&) const = default;
    };
    // The state of the lines of these dictionaries (each may be null).
    static TStan StateOf(const std::array<const TTransSlownik*, 4>& dictionaries);

    // What one look-up gave, in the order it happened.
    struct TWynik {
        // The meanings in the order they were added, as they were when the
        // look-up ended.
        std::vector<std::unique_ptr<TZnaczenie>> Meanings;
        // The key found by the search that gave the first meaning (what a
        // relaxed look-up compares the case of the searched text with).
        std::string FirstFound;
        // Whether the word took what the index's analysis of an unknown form
        // gave, and after how many meanings; the analysis itself.
        bool TookAnalysis = false;
        int AnalysisAfter = 0;
        TZnajdzOpcje Analysis;
    };

    // Kept answers at most; all of them are dropped when one more comes.
    static constexpr std::size_t kBound = 8192;

    // What was kept for key under state; null when nothing (then everything
    // kept under another state is dropped).
    const TWynik* Find(std::string_view key, const TStan& state);
    // Keeps result for key under the state the last Find was given.
    void Keep(std::string key, TWynik result);

    // Whether the beginning of a text (its first key and the search options)
    // was found to begin no multiword entry under state.
    bool BeginsNoPhrase(std::string_view start, const TStan& state);
    // Notes that start begins none, under the state the last call was given.
    void NoteNoPhrase(std::string start);

  private:
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Drops everything when the lines changed since state_.
    void Under(const TStan& state);
    std::unordered_map<std::string, TWynik, THash, std::equal_to<>> kept_;
    std::unordered_set<std::string, THash, std::equal_to<>> noPhrase_;
    TStan state_;
};

} // namespace pramik2
