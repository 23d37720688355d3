// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-size sets of small numbers and the word feature set built on them.
//
// They sit this low because the dictionary store keeps a feature set in every
// entry and in the search-options record, while the grammar code gives the
// members their meaning (grammar/untGenXTypy.h).
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace pramik2 {

// A set of small numbers 0..N-1. Adding or removing a member outside the range
// is ignored and testing one gives false, so callers may pass any number. The
// byte image puts member n in bit n mod 8 of byte n div 8.
template <std::size_t N> class TZbiorBitow {
  public:
    static constexpr std::size_t kSize = N;
    static constexpr std::size_t kBytes = (N + 7) / 8;

    TZbiorBitow() = default;
    TZbiorBitow(std::initializer_list<int> members) {
        for (int m : members) Add(m);
    }

    bool Has(long long n) const { return n >= 0 && n < static_cast<long long>(N) && bits_.test(Index(n)); }
    TZbiorBitow& Add(long long n) {
        if (n >= 0 && n < static_cast<long long>(N)) bits_.set(Index(n));
        return *this;
    }
    TZbiorBitow& Remove(long long n) {
        if (n >= 0 && n < static_cast<long long>(N)) bits_.reset(Index(n));
        return *this;
    }
    bool Empty() const { return bits_.none(); }
    int Count() const { return static_cast<int>(bits_.count()); }
    void Clear() { bits_.reset(); }

    TZbiorBitow& operator|=(const TZbiorBitow& o) {
        bits_ |= o.bits_;
        return *this;
    }
    TZbiorBitow& operator&=(const TZbiorBitow& o) {
        bits_ &= o.bits_;
        return *this;
    }
    TZbiorBitow& operator-=(const TZbiorBitow& o) {
        bits_ &= ~o.bits_;
        return *this;
    }
    friend TZbiorBitow operator|(TZbiorBitow a, const TZbiorBitow& b) { return a |= b; }
    friend TZbiorBitow operator&(TZbiorBitow a, const TZbiorBitow& b) { return a &= b; }
    friend TZbiorBitow operator-(TZbiorBitow a, const TZbiorBitow& b) { return a -= b; }
    friend bool operator==(const TZbiorBitow& a, const TZbiorBitow& b) { return a.bits_ == b.bits_; }

    std::array<std::uint8_t, kBytes> ToBytes() const {
        std::array<std::uint8_t, kBytes> out{};
        for (std::size_t n = 0; n < N; ++n)
            if (bits_.test(n)) out[n / 8] = static_cast<std::uint8_t>(out[n / 8] | (1u << (n % 8)));
        return out;
    }
    // Bits of the image beyond N are ignored.
    static TZbiorBitow FromBytes(const std::array<std::uint8_t, kBytes>& bytes) {
        TZbiorBitow s;
        for (std::size_t n = 0; n < N; ++n)
            if (bytes[n / 8] & (1u << (n % 8))) s.bits_.set(n);
        return s;
    }

  private:
    static std::size_t Index(long long n) { return static_cast<std::size_t>(n); }
    std::bitset<N> bits_;
};

// The features of a dictionary entry or a word of an utterance (29 bytes).
using TCechySlowa = TZbiorBitow<232>;

} // namespace pramik2
