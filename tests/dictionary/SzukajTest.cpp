// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/DictTestSupport.h"
#include "grammar/untZnajdzOpcje.h"

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::FillLines;

namespace {

class Search : public pramik2::test::DictionaryTest {
  protected:
    // Polish keys, in the main entry format.
    std::unique_ptr<TTransSlownikGlowny> Polish(std::vector<std::string> plain) {
        auto d = MakeMainFormatDictionary(kKindMain, 0, 6);
        FillLines(list_, std::move(plain), *d);
        d->BindLines(&list_);
        d->KeepAnswers = true;
        return d;
    }
    std::unique_ptr<TTransSlownikGlowny> Russian(std::vector<std::string> plain) {
        auto d = MakeMainFormatDictionary(kKindMain, 6, 0);
        FillLines(list_, std::move(plain), *d);
        d->BindLines(&list_);
        d->KeepAnswers = true;
        return d;
    }
    TLinieSlownika list_;
};

struct Relaxation {
    bool ignoreFirst, capitalInitial, allCapitals;
};

} // namespace

TEST_F(Search, CaseRelaxationsAndWhatTheyReport) {
    const auto d = Polish({"bank _##1 bank", "kot _##1 kot", "Kraków _##1 Krakuv"_cp, "zebra _##1 z"});
    const struct {
        std::string text;
        Relaxation in;
        bool found;
        std::string key;
        bool capitalInitial, allCapitals;
    } cases[] = {
        {"kot", {false, false, false}, true, "kot", false, false},
        {"Kot", {false, false, false}, false, "", false, false},
        {"Kot", {true, false, false}, true, "kot", false, false},
        {"Kot", {false, true, false}, true, "kot", true, false},
        {"KOT", {false, false, true}, true, "kot", false, true},
        {"kraków"_cp, {false, false, true}, true, "Kraków"_cp, false, true},
        {"BANK", {false, false, false}, false, "", false, false},
        {"BANK", {false, false, true}, true, "bank", false, true},
        {"lis", {true, true, true}, false, "", true, true},
    };
    // The engine-side object over the same list answers alike; a second
    // round answers from what each object kept of the first, and must tell
    // the relaxations of one text apart.
    auto engine = MakeMainFormatDictionary(kKindMain, 0, 6);
    engine->BindLines(&list_);
    engine->KeepAnswers = true;
    for (int round = 0; round < 2; ++round)
        for (TTransSlownik* object :
             {static_cast<TTransSlownik*>(d.get()), static_cast<TTransSlownik*>(engine.get())})
            for (const auto& c : cases) {
                TZnajdzOpcje r;
                FillSearchOptions(c.text,
                                  {.IgnoreFirstCase = c.in.ignoreFirst,
                                   .CapitalInitial = c.in.capitalInitial,
                                   .AllCapitals = c.in.allCapitals},
                                  r);
                EXPECT_EQ(object->Find(r), c.found) << c.text;
                if (!c.found) continue;
                EXPECT_EQ(r.Text, c.key) << c.text;
                EXPECT_EQ(object->GetKey(r.Index), c.key) << c.text;
                EXPECT_EQ(r.CapitalInitial, c.capitalInitial) << c.text;
                EXPECT_EQ(r.AllCapitals, c.allCapitals) << c.text;
            }
}

TEST_F(Search, RejectedRelaxedHitFailsAndPointsAtTheLine) {
    const auto d = Polish({"ala _##1 a", "BaNk _##1 x", "zebra _##1 z"});
    TZnajdzOpcje r;
    FillSearchOptions("BANK", {.AllCapitals = true}, r);
    EXPECT_FALSE(d->Find(r));
    EXPECT_EQ(r.Index, 1);
    EXPECT_EQ(r.Text, "BaNk");
}

TEST_F(Search, RunOfEqualKeysGivesTheFirstAndTheTailIsKept) {
    const auto d = Polish({"dom _##1 a", "dom _##2 b", "ala _##1 x", "dom _##3 c", "zebra _##1 z"});
    TZnajdzOpcje r;
    FillSearchOptions("dom\xF7x", {}, r);
    ASSERT_TRUE(d->Find(r));
    EXPECT_EQ(r.Index, 1);
    EXPECT_EQ(r.Text, "dom");
    EXPECT_EQ(r.Tail, "\xF7x");
    EXPECT_EQ(d->PlainLine(r.Index), "dom _##1 a");

    FillSearchOptions("dok\xF7x", {}, r);
    r.Index = -5;
    EXPECT_FALSE(d->Find(r));
    EXPECT_EQ(r.Tail, "");
    EXPECT_GE(r.Index, 0);
}

TEST_F(Search, RussianStressAndYo) {
    const auto d =
        Russian({"zámok _##1 zamek"_cp, "zamók _##1 zamek2"_cp, "ëlka _##1 choinka"_cp, "kot _##1 kot"});
    int index = -1;
    ASSERT_TRUE(d->FindWord("zamók"_cp, index));
    EXPECT_EQ(d->GetKey(index), "zamók"_cp.str());
    ASSERT_TRUE(d->FindWord("zámok"_cp, index));
    EXPECT_EQ(d->GetKey(index), "zámok"_cp.str());
    ASSERT_TRUE(d->FindWord("zamok", index));
    EXPECT_TRUE(d->FindWord("elka", index));
    EXPECT_EQ(d->GetKey(index), "ëlka"_cp.str());
    EXPECT_TRUE(d->FindWord("kót"_cp, index));
}

TEST_F(Search, NearestPrefixAndLetterPositions) {
    const auto d = Polish({"ala _##1 a", "kot _##1 k", "kotek _##1 k", "koza _##1 k", "zebra _##1 z"});
    TZnajdzOpcje r;
    int index = 9;
    FillSearchOptions("kotka", {}, r);
    EXPECT_FALSE(d->FindNearest(r, index));
    EXPECT_EQ(index, -1);
    FillSearchOptions("koz", {}, r);
    EXPECT_FALSE(d->FindNearest(r, index));
    EXPECT_EQ(d->GetKey(index), "koza");
    FillSearchOptions("kot", {}, r);
    EXPECT_TRUE(d->FindNearest(r, index));
    EXPECT_EQ(index, 1);
    FillSearchOptions("\"koz", {}, r);
    EXPECT_FALSE(d->FindNearest(r, index));
    EXPECT_EQ(d->GetKey(index), "koza");

    EXPECT_EQ(d->LetterPosition("A"), 0);
    EXPECT_EQ(d->LetterPosition("k"), 1);
    EXPECT_EQ(d->TrimToAlphabet("\"(kot)!"), "kot");
}

TEST_F(Search, EmptyOrUnboundDictionaries) {
    auto d = MakeMainFormatDictionary(kKindMain, 0, 6);
    TZnajdzOpcje r;
    int index = 5;
    FillSearchOptions("kot", {}, r);
    for (int bound = 0; bound < 2; ++bound) {
        EXPECT_FALSE(d->Find(r));
        EXPECT_EQ(r.Index, 0);
        EXPECT_FALSE(d->FindNearest(r, index));
        EXPECT_EQ(index, -1);
        EXPECT_EQ(d->LetterPosition("k"), -1);
        EXPECT_EQ(d->GetKey(0), "");
        EXPECT_EQ(d->Filter("k*", false, false), 0);
        d->BindLines(&list_);
    }
}

TEST_F(Search, FilterPatternsAndTheView) {
    const auto d =
        Polish({"mój dom _##1 a"_cp, "domek i dom _##1 b", "domek _##1 c", "Dominik _##1 d", "zebra _##1 z"});
    const struct {
        std::string pattern;
        bool wholeWord, caseSensitive;
        std::vector<std::string> keys;
    } cases[] = {
        {"d?m", true, false, {"domek i dom", "mój dom"_cp}},
        {"dom", true, false, {"domek i dom", "mój dom"_cp}},
        {"Dom*", false, false, {"domek", "domek i dom", "Dominik"}},
        {"Dom*", false, true, {"Dominik"}},
        {"om", false, false, {"domek", "domek i dom", "Dominik", "mój dom"_cp}},
        {"*", false, false, {"domek", "domek i dom", "Dominik", "mój dom"_cp, "zebra"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d->Filter(c.pattern, c.wholeWord, c.caseSensitive), static_cast<int>(c.keys.size()))
            << c.pattern;
        d->SetFilterMode(true);
        std::vector<std::string> keys;
        for (int i = 0; i < d->Count(); ++i) keys.push_back(d->GetKey(i));
        std::sort(keys.begin(), keys.end());
        std::vector<std::string> expected = c.keys;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(keys, expected) << c.pattern;
        d->SetFilterMode(true); // switching on twice keeps the full list
        d->SetFilterMode(false);
        EXPECT_EQ(d->Count(), 5) << c.pattern;
    }
}

TEST_F(Search, DropLastFilteredCapsTheView) {
    std::vector<std::string> plain;
    for (int i = 0; i < 1003; ++i) plain.push_back("k" + std::to_string(100000 + i) + " _##1 x");
    const auto d = Polish(plain);
    EXPECT_EQ(d->Filter("k*", false, false), 1003);
    d->DropLastFiltered(0);
    d->DropLastFiltered(-2);
    EXPECT_EQ(d->FilterLines.Count(), 1003);
    d->DropLastFiltered(3);
    EXPECT_EQ(d->FilterLines.Count(), 1000);
    d->DropLastFiltered(5000);
    EXPECT_EQ(d->FilterLines.Count(), 0);
}

TEST_F(Search, FilterWideConvertsThePattern) {
    const auto d = Russian({"koška _##1 kotka"_cp, "kot _##1 kot"});
    EXPECT_EQ(d->FilterWide(u"к?т", true, false), 1);
}
