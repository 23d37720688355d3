// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransZnaczenia.h"

#include <gtest/gtest.h>

using namespace pramik2;

namespace {

// Meanings with the given lemmas "a", "b", ... in order.
void Fill(TZnaczenia& m, int n) {
    for (int i = 0; i < n; ++i) m.Item(m.Add()).Lemma = std::string(1, static_cast<char>('a' + i));
}

std::string Order(TZnaczenia& m) {
    std::string r;
    for (int i = 0; i < m.Count(); ++i) r += m.Item(i).Lemma;
    return r;
}

} // namespace

TEST(Meanings, OutOfRangeGivesTheDefaultWithoutAddingOne) {
    TZnaczenia m;
    Fill(m, 1);
    TZnaczenie& d = m.Item(-1);
    EXPECT_EQ(d.Priority, 50);
    EXPECT_EQ(d.Category, -1);
    EXPECT_EQ(d.WordClass, 13);
    d.Priority = 7;
    EXPECT_EQ(m.Count(), 1);
    EXPECT_EQ(&m.Item(5), &d);
    EXPECT_FALSE(m.Delete(1));
    EXPECT_TRUE(m.Delete(0));
    EXPECT_EQ(m.Count(), 0);
}

TEST(Meanings, MoveFollowsTheInsertionRule) {
    const struct {
        int from, to;
        bool moved;
        const char* order;
    } cases[] = {
        {0, 4, true, "bcda"},  {1, 0, true, "bacd"},  {0, 2, true, "bacd"},  {3, 0, true, "dabc"},
        {2, 2, false, "abcd"}, {4, 0, false, "abcd"}, {0, 5, false, "abcd"}, {-1, 0, false, "abcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "->" << c.to);
        TZnaczenia m;
        Fill(m, 4);
        EXPECT_EQ(m.Move(c.from, c.to), c.moved);
        EXPECT_EQ(Order(m), c.order);
    }
}

TEST(Meanings, CategoriesByPriorityBandsSkipUserMeanings) {
    TZnaczenia m;
    const struct {
        int priority, category;
        unsigned char kind;
    } items[] = {{50, 1, 0}, {20, 2, 0}, {0, 3, 0}, {90, 4, 2}, {-5, 5, 0}};
    for (const auto& it : items) {
        TZnaczenie& z = m.Item(m.Add());
        z.Priority = it.priority;
        z.Category = it.category;
        z.DictionaryKind = it.kind;
    }
    EXPECT_EQ(m.CategoriesByPriority(false, true), (ByteSet{1}));
    EXPECT_EQ(m.CategoriesByPriority(true, false), (ByteSet{1}));
    EXPECT_EQ(m.CategoriesByPriority(false, false), (ByteSet{1, 2, 3, 5}));
    m.Item(0).Priority = 10; // now only the 1..49 band and the zero band remain
    EXPECT_EQ(m.CategoriesByPriority(true, false), (ByteSet{1, 2}));
    EXPECT_EQ(m.CategoriesByPriority(false, true), (ByteSet{1, 2}));
}

TEST(Meanings, QueriesOverCasesCategoriesAndPersons) {
    TZnaczenia m;
    const struct {
        int category, person;
        const char* cases;
    } items[] = {{-1, 0, "14"}, {300, 3, "4A1"}, {81, 300, "2"}};
    for (const auto& it : items) {
        TZnaczenie& z = m.Item(m.Add());
        z.Category = it.category;
        z.Person = it.person;
        z.CaseString = it.cases;
    }
    m.Item(2).PersonSet.Add(5);
    EXPECT_EQ(m.AllCases(), "14A2");
    EXPECT_EQ(m.CombinedCodeSet(), (ByteSet{0, 3, 5}));
    EXPECT_EQ(m.FindCategoryIn(ByteSet{81, 255}), 2);
    EXPECT_EQ(m.FindCategoryIn(ByteSet::All() - ByteSet{81}), -1); // -1 and 300 are never members
    EXPECT_EQ(m.FindLabel(""), -1);
    m.SetWeightsExcept(0, 1);
    EXPECT_EQ(m.Item(0).Priority, 0);
    EXPECT_EQ(m.Item(1).Priority, 50);
    EXPECT_TRUE(m.Item(0).IsDemoted());
}

TEST(Meanings, AssignMakesAnIndependentCopy) {
    TZnaczenie a;
    a.Lemma = "dom";
    a.Entry.Headword = "dom";
    SetGenderCases(a.GenderCases, TRodzaj::MasculineInanimate, "14");
    TZnaczenie b;
    b.Assign(a);
    a.Entry.Headword = "x";
    a.GenderCases.Cases[1] = "2";
    EXPECT_EQ(b.Lemma, "dom");
    EXPECT_EQ(b.Entry.Headword, "dom");
    EXPECT_EQ(b.GenderCases.Cases[1], "14");
}

TEST(Translations, MoveBringsTheItemBeforeTheTarget) {
    const struct {
        int from, to;
        bool moved;
        const char* order;
    } cases[] = {{2, 0, true, "cab"},
                 {0, 3, true, "bca"},
                 {0, 2, true, "bac"},
                 {1, 1, false, "abc"},
                 {3, 0, false, "abc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "->" << c.to);
        TTlumaczenia t;
        for (const char* s : {"a", "b", "c"}) t.Item(t.Add()).FixedText = s;
        EXPECT_EQ(t.Move(c.from, c.to), c.moved);
        std::string order;
        for (int i = 0; i < t.Count(); ++i) order += t.Item(i).FixedText;
        EXPECT_EQ(order, c.order);
    }
    TTlumaczenia t;
    EXPECT_FALSE(t.InsertText(1, "x"));
    EXPECT_TRUE(t.InsertText(0, "x"));
    EXPECT_EQ(t.Item(0).FixedText, "x");
    EXPECT_EQ(&t.Item(1), &t.Item(-1));
}

TEST(Variants, GettersOutOfRangeGiveTheLastItemOrZero) {
    TZdania z;
    z.WordCount = 2;
    const int v = z.Add();
    z.Item(v).Slot(1).TranslationIndex = 4;
    EXPECT_EQ(&z.Item(9), &z.Item(v));
    EXPECT_EQ(z.Item(v).Slot(7).TranslationIndex, 4); // the slot last returned
    TZdanieSlowo s;
    s.SetLength(2);
    s.Put(1, 3);
    s.Put(2, 9);
    EXPECT_EQ(s.Get(1), 3);
    EXPECT_EQ(s.Get(2), 0);
    EXPECT_EQ(s.Get(-1), 0);
    z.Clear();
    EXPECT_EQ(z.WordCount, 0);
    EXPECT_EQ(z.Count(), 0);
}
