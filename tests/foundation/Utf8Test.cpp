// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "foundation/Utf8.h"

namespace pramik2 {
namespace {

struct WideCase {
    const char* what;
    std::u16string wide;
    std::string utf8;
};

// Every broken surrogate becomes one U+FFFD (EF BF BD) and takes nothing
// with it: the character after it is kept.
TEST(Utf8, WideToUtf8IsWellFormedWhateverTheSurrogates) {
    const std::string bad = "\xEF\xBF\xBD";
    const WideCase cases[] = {
        {"plain text of both alphabets", u"Kot и кошка",
         "Kot \xD0\xB8 \xD0\xBA\xD0\xBE\xD1\x88\xD0\xBA\xD0\xB0"},
        {"a pair is one character", u"a\xD83D\xDE00z", "a\xF0\x9F\x98\x80z"},
        {"a high surrogate at the end", u"a\xD83D", "a" + bad},
        {"a high surrogate before a letter", u"\xD83Dz", bad + "z"},
        {"a low surrogate alone", u"a\xDE00z", "a" + bad + "z"},
        {"a pair the wrong way round", u"\xDE00\xD83D", bad + bad},
        {"two highs, then a low", u"\xD83D\xD83D\xDE00", bad + "\xF0\x9F\x98\x80"},
        {"the last character of the basic plane", u"\xFFFF", "\xEF\xBF\xBF"},
    };
    for (const WideCase& c : cases) {
        EXPECT_EQ(WideToUtf8(c.wide), c.utf8) << c.what;
        std::u16string back;
        EXPECT_TRUE(Utf8ToWide(WideToUtf8(c.wide), back)) << c.what << ": the result reads back";
    }
}

} // namespace
} // namespace pramik2
