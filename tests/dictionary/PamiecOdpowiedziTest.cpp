// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/untPamiecOdpowiedzi.h"

#include <gtest/gtest.h>

#include <string>

using namespace pramik2;

namespace {

using TOdpowiedz = TPamiecOdpowiedzi::TOdpowiedz;

void Keep(TPamiecOdpowiedzi& t, std::string_view key, std::string_view text, int index, bool found = true) {
    t.Keep(key, TPamiecOdpowiedzi::Hash(key), text, TOdpowiedz{index, found, index % 2 == 0, index % 3 == 0});
}

// The index kept for a key, -1 when none; checks the text and flags kept
// beside it.
int IndexOf(const TPamiecOdpowiedzi& t, std::string_view key, std::string_view text) {
    TOdpowiedz a;
    std::string_view kept;
    if (!t.Find(key, TPamiecOdpowiedzi::Hash(key), a, kept)) return -1;
    EXPECT_EQ(kept, text) << key;
    EXPECT_EQ(a.CapitalInitial, a.Index % 2 == 0) << key;
    EXPECT_EQ(a.AllCapitals, a.Index % 3 == 0) << key;
    return a.Index;
}

} // namespace

TEST(KeptAnswers, KeysThatDifferOnlyInLengthOrOneByteAreApart) {
    TPamiecOdpowiedzi t;
    const struct {
        std::string key, text;
        int index;
    } rows[] = {
        {"kot", "kot", 1},   {"kota", "kot", 2}, {std::string("ko\0t", 4), "", 3},
        {"", "empty", 4},    {"Kot", "kot", 5},  {std::string(1, '\x80') + "kot", "", 6},
        {"kot\x01", "x", 7},
    };
    for (const auto& r : rows) Keep(t, r.key, r.text, r.index);
    for (const auto& r : rows) EXPECT_EQ(IndexOf(t, r.key, r.text), r.index) << r.key;
    EXPECT_EQ(IndexOf(t, "ko", ""), -1);
    EXPECT_EQ(IndexOf(t, "kotb", ""), -1);
    EXPECT_EQ(t.Size(), std::size(rows));
}

TEST(KeptAnswers, EveryAnswerSurvivesTheTableGrowingAndANotFoundIsKeptAsSuch) {
    TPamiecOdpowiedzi t;
    const int n = 5000; // past several doublings of the slots
    for (int i = 0; i < n; ++i) Keep(t, "w" + std::to_string(i), "t" + std::to_string(i), i, i % 5 != 0);
    for (int i = 0; i < n; ++i) {
        const std::string key = "w" + std::to_string(i);
        ASSERT_EQ(IndexOf(t, key, "t" + std::to_string(i)), i);
        TOdpowiedz a;
        std::string_view text;
        t.Find(key, TPamiecOdpowiedzi::Hash(key), a, text);
        EXPECT_EQ(a.Found, i % 5 != 0);
    }
    EXPECT_EQ(IndexOf(t, "w" + std::to_string(n), ""), -1);
}

TEST(KeptAnswers, AFullTableIsEmptiedAndFillsAgain) {
    TPamiecOdpowiedzi t;
    const int limit = static_cast<int>(TPamiecOdpowiedzi::kLimit);
    for (int i = 0; i < limit; ++i) Keep(t, "k" + std::to_string(i), "", i);
    EXPECT_EQ(t.Size(), TPamiecOdpowiedzi::kLimit);
    EXPECT_EQ(IndexOf(t, "k0", ""), 0);
    Keep(t, "past", "p", 7);
    EXPECT_EQ(t.Size(), 1u);
    EXPECT_EQ(IndexOf(t, "k0", ""), -1);
    EXPECT_EQ(IndexOf(t, "past", "p"), 7);
    t.Clear();
    EXPECT_EQ(IndexOf(t, "past", ""), -1);
    Keep(t, "again", "a", 9);
    EXPECT_EQ(IndexOf(t, "again", "a"), 9);
}

TEST(KeptAnswers, AKeyTooLongIsNotKeptAndDropsNothing) {
    TPamiecOdpowiedzi t;
    Keep(t, "kot", "kot", 1);
    const std::string longKey(TPamiecOdpowiedzi::kLongest, 'a');
    Keep(t, longKey, "x", 2);
    EXPECT_EQ(IndexOf(t, longKey, "x"), -1);
    EXPECT_EQ(IndexOf(t, "kot", "kot"), 1);
    // Just under the bound with its text: kept.
    const std::string shorter(TPamiecOdpowiedzi::kLongest - 1, 'b');
    Keep(t, shorter, "y", 3);
    EXPECT_EQ(IndexOf(t, shorter, "y"), 3);
}
