// SPDX-License-Identifier: GPL-3.0-or-later
// untPamiecOdpowiedzi: the answers a dictionary object's searches gave, by
// search key.
//
// A translation asks each dictionary object about the same few thousand forms
// a dozen times per word, so this table is asked more than a million times in
// a long text and almost always answers. It is laid out for that: one flat
// array of slots, each with the key's hash beside it, and every key and found
// text in one byte store, so a question touches one slot and one key and
// keeping an answer allocates nothing once the table has grown. Bounded: when
// full it is emptied and fills again.
//
// Thread contract: none of its own; the owner asks from one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

class TPamiecOdpowiedzi {
  public:
    struct TOdpowiedz {
        std::int32_t Index = 0;
        bool Found = false;
        bool CapitalInitial = false;
        bool AllCapitals = false;
    };

    static std::uint64_t Hash(std::string_view key);

    // The answer kept for a key (hash from Hash) and the text found with it;
    // the text is valid until the next Keep or Clear.
    bool Find(std::string_view key, std::uint64_t hash, TOdpowiedz& answer, std::string_view& text) const;
    // Keeps an answer for a key not kept yet. A key or text too long to be
    // worth keeping is not kept.
    void Keep(std::string_view key, std::uint64_t hash, std::string_view text, const TOdpowiedz& answer);
    void Clear();
    std::size_t Size() const { return size_; }

    static constexpr std::size_t kLimit = 1u << 14;
    // The longest key plus text kept, and the most bytes of them all.
    static constexpr std::size_t kLongest = 1u << 12;
    static constexpr std::size_t kBytesLimit = 1u << 24;

  private:
    struct TSlot {
        std::uint64_t Hash = 0; // 0: empty; kept hashes have the top bit set
        std::uint32_t Key = 0;  // where the key and then the text start in bytes_
        std::uint32_t KeyLength = 0;
        std::uint32_t TextLength = 0;
        TOdpowiedz Answer;
    };
    std::vector<TSlot> slots_;
    std::string bytes_;
    std::size_t size_ = 0;

    void Grow();
    TSlot& FreeSlot(std::uint64_t hash);
};

} // namespace pramik2
