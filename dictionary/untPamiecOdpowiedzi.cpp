// SPDX-License-Identifier: GPL-3.0-or-later
// The kept search answers: open addressing with linear probing over a power of
// two slots, at most half of them taken.
#include "dictionary/untPamiecOdpowiedzi.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace pramik2 {

namespace {

constexpr std::uint64_t kTaken = std::uint64_t{1} << 63;
constexpr std::size_t kFirstSlots = 1u << 10;

} // namespace

std::uint64_t TPamiecOdpowiedzi::Hash(std::string_view key) {
    return std::hash<std::string_view>{}(key) | kTaken;
}

bool TPamiecOdpowiedzi::Find(std::string_view key, std::uint64_t hash, TOdpowiedz& answer,
                             std::string_view& text) const {
    if (slots_.empty()) return false;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const TSlot& s = slots_[i];
        if (s.Hash == 0) return false;
        if (s.Hash != hash || s.KeyLength != key.size()) continue;
        const char* stored = bytes_.data() + s.Key;
        if (!key.empty() && std::memcmp(stored, key.data(), key.size()) != 0) continue;
        answer = s.Answer;
        text = std::string_view(stored + s.KeyLength, s.TextLength);
        return true;
    }
}

void TPamiecOdpowiedzi::Keep(std::string_view key, std::uint64_t hash, std::string_view text,
                             const TOdpowiedz& answer) {
    if (key.size() + text.size() > kLongest) return;
    if (size_ >= kLimit || bytes_.size() + key.size() + text.size() > kBytesLimit) Clear();
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    TSlot& s = FreeSlot(hash);
    s.Hash = hash;
    s.Key = static_cast<std::uint32_t>(bytes_.size());
    s.KeyLength = static_cast<std::uint32_t>(key.size());
    s.TextLength = static_cast<std::uint32_t>(text.size());
    s.Answer = answer;
    bytes_.append(key);
    bytes_.append(text);
    ++size_;
}

void TPamiecOdpowiedzi::Clear() {
    if (size_ == 0) return;
    // The slots and the bytes keep their room: a table that filled once
    // fills again.
    std::fill(slots_.begin(), slots_.end(), TSlot{});
    bytes_.clear();
    size_ = 0;
}

void TPamiecOdpowiedzi::Grow() {
    std::vector<TSlot> old(slots_.empty() ? kFirstSlots : slots_.size() * 2);
    old.swap(slots_);
    for (const TSlot& s : old)
        if (s.Hash != 0) FreeSlot(s.Hash) = s;
}

TPamiecOdpowiedzi::TSlot& TPamiecOdpowiedzi::FreeSlot(std::uint64_t hash) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].Hash != 0) i = (i + 1) & mask;
    return slots_[i];
}

} // namespace pramik2
