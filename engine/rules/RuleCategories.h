// SPDX-License-Identifier: GPL-3.0-or-later
// Tests on word categories that every family of transfer rules asks.
#pragma once

#include <initializer_list>

namespace pramik2::rules {

inline bool Between(int c, int lo, int hi) {
    return c >= lo && c <= hi;
}

inline bool OneOf(int c, std::initializer_list<int> set) {
    for (int x : set)
        if (x == c) return true;
    return false;
}

// Nouns, substantivised words and proper names.
inline bool IsNounCategory(int c) {
    return Between(c, 1, 64) || Between(c, 68, 75) || Between(c, 181, 189);
}

} // namespace pramik2::rules
