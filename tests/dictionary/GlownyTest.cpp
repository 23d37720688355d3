// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/DictTestSupport.h"
#include "foundation/untUtils_CodePage.h"
#include "grammar/untGramKody.h"

#include <atomic>
#include <thread>

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::FillLines;

namespace {

// Sub-records as "code:sense|sense" joined by " # ".
std::string Shape(const TTransSlownikSlowo& e) {
    std::string r;
    for (int s = 0; s < e.SubRecords.Count(); ++s) {
        const TTransSlownikPodrekord* p = e.SubRecords.GetItem(s);
        if (s) r += " # ";
        r += p->Code + ":";
        for (int k = 0; k < p->Senses.Count(); ++k) r += (k ? "|" : "") + p->Senses.GetItem(k)->Text();
    }
    return r;
}

class MainFormat : public pramik2::test::DictionaryTest {
  protected:
    std::unique_ptr<TTransSlownikGlowny> Make(int kind, int language, std::vector<std::string> plain) {
        auto d = MakeMainFormatDictionary(kind, language, language == 0 ? 6 : 0);
        FillLines(list_, std::move(plain), *d);
        d->BindLines(&list_);
        d->RebuildMainPositions();
        return d;
    }
    int IndexOf(TTransSlownik& d, std::string_view word) {
        int index = -1;
        return d.FindWord(word, index) ? index : -1;
    }
    std::vector<std::string> Keys(const TTransSlownik& d) {
        std::vector<std::string> keys;
        for (int i = 0; i < d.Count(); ++i) keys.push_back(d.GetKey(i));
        return keys;
    }
    TLinieSlownika list_;
};

} // namespace

TEST_F(MainFormat, CrossReferencesResolveIntoTheFullText) {
    const auto d = Make(kKindMain, 0,
                        {"a _##1 == brak", "b _##5 bb1, bb2##6 bb3\xD7zwrot _ x", "c _##7 == b",
                         "d _##8 == b; own", "m _##1 == n", "n _##2 == m", "z _##9 z"});
    d->ParsePhrases = true;
    const struct {
        std::string headword;
        std::string shape;
    } cases[] = {
        {"a", "1:brak"}, {"c", "7:bb1|bb2 # 6:bb3"}, {"d", "8:bb1|bb2|own # 6:bb3"}, {"m", "1:m"},
        {"n", "2:n"},
    };
    for (const auto& c : cases) {
        const TTransSlownikSlowo& e = d->GetEntry(IndexOf(*d, c.headword));
        EXPECT_EQ(e.Headword, c.headword);
        EXPECT_EQ(Shape(e), c.shape) << d->GetFullText(IndexOf(*d, c.headword));
        EXPECT_EQ(e.Phrases.Count(), 0) << c.headword;
    }
    EXPECT_EQ(d->GetFullText(99), "");
    EXPECT_EQ(d->GetFullText(-1), "");
    // Out of range: the entry parsed last.
    EXPECT_EQ(&d->GetEntry(99), &d->Entry);
    EXPECT_EQ(d->Entry.Headword, "n");
}

TEST_F(MainFormat, AddTranslationInsertsSortedAndFillsSubRecords) {
    auto main = MakeMainFormatDictionary(kKindMain, 0, 6);
    TLinieSlownika mainLines;
    FillLines(mainLines, {"ala _##1 a", "kot _##1 k", "zebra _##1 z"}, *main);
    main->BindLines(&mainLines);

    const auto user =
        Make(kKindUser, 0, {"dom _##11 (PODSUINFO cm:0 kwal:11 formy:0 kwalodm: ) dom", "zamek _##11 zamok"});
    user->MainLink = main.get();
    user->RebuildMainPositions();
    int changes = 0;
    user->OnChange = [&](TTransSlownikGlowny&) { ++changes; };

    EXPECT_EQ(user->AddTranslation("kot", "koška"_cp, 0, ByteSet(), false, false, "", false, "", ""), 1);
    EXPECT_EQ(Keys(*user), (std::vector<std::string>{"dom", "kot", "zamek"}));
    EXPECT_EQ(user->MainPositions, (std::vector<std::string>{"1", "1", "2"}));
    EXPECT_EQ(changes, 1);
    const std::string code = DefaultCodeOfWordClass(TKategoria::Noun, kLangPolish);
    EXPECT_EQ(Shape(user->GetEntry(1)), code + ":koška"_cp.str());
    EXPECT_EQ(user->GetEntry(1).SubRecords.GetItem(0)->UserInfo.Cm, 0);

    // The same code adds a sense to that sub-record; another code a new one.
    EXPECT_EQ(user->AddTranslation("kot", "kot", 0, ByteSet{3}, false, true, "", true, "k", "m"), 1);
    EXPECT_EQ(user->AddTranslation("kot", "kotik", 0, ByteSet(), true, true, "99", false, "", ""), 1);
    const TTransSlownikSlowo& e = user->GetEntry(1);
    EXPECT_EQ(Shape(e), "99:kotik # " + code + ":koška|kot"_cp.str());
    const TTransSlownikZnaczenie* added = e.SubRecords.GetItem(1)->Senses.GetItem(1);
    EXPECT_TRUE(added->Qualifiers.Has(3));
    EXPECT_EQ(added->UserInfo.Kwal, "k");
    EXPECT_EQ(added->GetCode(0), "*m");
    EXPECT_TRUE(e.SubRecords.GetItem(1)->UserInfo.Formy);
    EXPECT_EQ(changes, 1) << "silent edits call nobody";

    EXPECT_EQ(user->MainPosition(2), 2);
    EXPECT_EQ(user->MainPosition(7), 0);
}

TEST_F(MainFormat, TypedTextThatTheFormatWouldReadAsStructureIsRefused) {
    const auto user = Make(kKindUser, 0, {"dom _##11 dom"});
    const struct {
        std::string headword, translation, code;
    } refused[] = {
        {"ko_t", "kot", ""},      {"", "kot", ""},          {"kot\xF7", "kot", ""}, {"kot", "", ""},
        {"kot", "pies; kot", ""}, {"kot", "pies, kot", ""}, {"kot", "a#b", ""},     {"kot", "(mały) kot", ""},
        {"kot", "kot)", ""},      {"kot", "+ar kot", ""},   {"kot", "kot $4", ""},  {"kot", "a\xD7 b", ""},
        {"kot", "a /// b", ""},   {"kot", "a // b", ""},    {"kot", "a == b", ""},  {"kot", "a\x89", ""},
        {"kot", "{T1} a", ""},    {"kot", "a\r\nb", ""},    {"kot", "kot", "1 2"},  {"kot", "kot", "1)"},
        {"kot", "kot", "*t"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(
            user->AddTranslation(c.headword, c.translation, 0, ByteSet(), false, true, c.code, false, "", ""),
            -1)
            << c.headword << " / " << c.translation << " / " << c.code;
        EXPECT_FALSE(user->LastError.empty()) << c.translation;
    }
    EXPECT_EQ(user->Count(), 1);

    const struct {
        std::string headword, translation, storedHeadword, storedSense;
    } accepted[] = {
        {"  kot ", " pies  domowy ", "kot", "pies domowy"},
        {"żółw"_cp, "čerepaha c++ a+b 50$"_cp, "żółw"_cp, "čerepaha c++ a+b 50$"_cp},
        {"dom", "x_y", "dom", "x_y"},
    };
    for (const auto& c : accepted) {
        const int p =
            user->AddTranslation(c.headword, c.translation, 0, ByteSet(), true, true, "", false, "", "");
        ASSERT_GE(p, 0) << user->LastError;
        EXPECT_TRUE(user->LastError.empty());
        const TTransSlownikSlowo& e = user->GetEntry(p);
        EXPECT_EQ(e.Headword, c.storedHeadword);
        EXPECT_EQ(e.SubRecords.GetItem(0)->Senses.GetItem(0)->Text(), c.storedSense);
        EXPECT_EQ(e.SubRecords.GetItem(0)->Senses.GetItem(0)->WordCount(),
                  static_cast<int>(std::count(c.storedSense.begin(), c.storedSense.end(), ' ')) + 1);
    }
}

TEST_F(MainFormat, AnEditThatWouldNotReadBackIsRefusedAndTheEntryKept) {
    // Each of these passed the checks byte by byte, yet the line written
    // would read back as something else (an empty entry, a lost sense).
    const auto user = Make(kKindUser, 0, {"dom _##11 budynek"});
    const struct {
        std::string headword, translation, code, senseCode;
    } refused[] = {
        {"dom", "gmach",
         "1\xD7"
         "2",
         ""},
        {"dom", "gmach", "{x}", ""},
        {"dom", "gmach", "/-/", ""},
        {"dom", "gmach", "{NOPRIOR}", ""},
        {"dom", "gmach", "[", ""},
        {"a==b", "gmach", "", ""},
        {"dom", "gmach", "", "\xD7"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(user->AddTranslation(c.headword, c.translation, 0, ByteSet(), false, true, c.code, false,
                                       c.senseCode, ""),
                  -1)
            << c.headword << " / " << c.code << " / " << c.senseCode;
        EXPECT_FALSE(user->LastError.empty());
    }
    ASSERT_EQ(user->Count(), 1);
    const TTransSlownikSlowo& e = user->GetEntry(0);
    ASSERT_EQ(e.SubRecords.Count(), 1);
    EXPECT_EQ(e.SubRecords.GetItem(0)->Senses.Count(), 1);
    EXPECT_EQ(e.SubRecords.GetItem(0)->Senses.GetItem(0)->Text(), "budynek");
    EXPECT_FALSE(user->ReplaceSense(0, 0, 0, "gmach", ByteSet(), "{x}", ""));
    EXPECT_EQ(user->GetEntry(0).SubRecords.GetItem(0)->Senses.GetItem(0)->Text(), "budynek");
}

TEST_F(MainFormat, ImportTakesWellFormedItemsAndReturnsTheRest) {
    const auto user = Make(kKindUser, 0, {});
    int changes = 0;
    user->OnChange = [&](TTransSlownikGlowny&) { ++changes; };
    const std::string koshka = WideToAnsiLang(u"кошка", 6);
    const std::string sobaka = WideToAnsiLang(u"собака", 6);
    std::string text = "kot+r+" + koshka + ";pies+x+" + sobaka +
                       "\r\n\r\nlis+e+lisa;;+r+x;mysz+R+myš;ko_ń+c+koń"_cp.str() + ";ryba+n+ryba";
    int count = -1;
    user->ImportEntries(text, count, 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(text, "pies+x+" + sobaka + ";+r+x;mysz+R+myš;ko_ń+c+koń;"_cp.str());
    EXPECT_EQ(Keys(*user), (std::vector<std::string>{"kot", "lis", "ryba"}));
    const TTransSlownikSlowo& kot = user->GetEntry(0);
    EXPECT_EQ(kot.SubRecords.GetItem(0)->UserInfo.Cm, 0);
    EXPECT_EQ(kot.SubRecords.GetItem(0)->Senses.GetItem(0)->Text(), "koška"_cp.str());
    EXPECT_EQ(user->GetEntry(1).SubRecords.GetItem(0)->UserInfo.Cm, 3);
    EXPECT_EQ(user->GetEntry(2).SubRecords.GetItem(0)->UserInfo.Cm, 8);
}

TEST_F(MainFormat, ReplaceAndDeleteSensesAndEntries) {
    const auto user = Make(kKindUser, 0, {"kot _##1 a; b##2 c", "zebra _##1 z"});
    int changes = 0, deletions = 0;
    user->OnChange = [&](TTransSlownikGlowny&) { ++changes; };
    user->OnDelete = [&](TTransSlownikGlowny&) { ++deletions; };

    const struct {
        int index, subRecord, sense;
    } outOfRange[] = {{-1, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, -1, 0}, {0, 1, 1}, {0, 0, 5}};
    for (const auto& c : outOfRange) {
        EXPECT_FALSE(user->ReplaceSense(c.index, c.subRecord, c.sense, "x", ByteSet(), "", ""))
            << c.subRecord;
        EXPECT_FALSE(user->DeleteSense(c.index, c.subRecord, c.sense)) << c.subRecord;
    }
    EXPECT_FALSE(user->ReplaceSense(0, 0, 0, "x; y", ByteSet(), "", ""));
    EXPECT_EQ(changes + deletions, 0);

    EXPECT_TRUE(user->ReplaceSense(0, 0, 1, "bb", ByteSet{4}, "k", ""));
    EXPECT_EQ(Shape(user->GetEntry(0)), "1:a|bb # 2:c");
    EXPECT_TRUE(user->GetEntry(0).SubRecords.GetItem(0)->Senses.GetItem(1)->Qualifiers.Has(4));
    EXPECT_TRUE(user->DeleteSense(0, 1, 0));
    EXPECT_EQ(Shape(user->GetEntry(0)), "1:a|bb");
    EXPECT_TRUE(user->DeleteSense(0, 0, 0));
    EXPECT_EQ(Shape(user->GetEntry(0)), "1:bb");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(deletions, 2);

    EXPECT_FALSE(user->DeleteEntry(2));
    EXPECT_TRUE(user->DeleteEntry(0));
    EXPECT_EQ(Keys(*user), std::vector<std::string>{"zebra"});
    EXPECT_EQ(user->MainPositions.size(), 1u);
    EXPECT_EQ(deletions, 3);
}

TEST_F(MainFormat, EditsInTheFilterViewReachTheFullList) {
    const auto user =
        Make(kKindUser, 0, {"ala _##1 a", "kot _##1 k", "koza _##1 kz", "lis _##1 l", "zebra _##1 z"});
    ASSERT_EQ(user->Filter("ko*", false, false), 2);
    user->SetFilterMode(true);
    ASSERT_EQ(Keys(*user), (std::vector<std::string>{"kot", "koza"}));

    EXPECT_EQ(user->AddTranslation("kos", "drozd", 0, ByteSet(), false, true, "1", false, "", ""), 0);
    EXPECT_EQ(user->AddTranslation("ara", "papuga", 0, ByteSet(), false, true, "1", false, "", ""), 0);
    int kot = IndexOf(*user, "kot");
    EXPECT_TRUE(user->ReplaceSense(kot, 0, 0, "kocur", ByteSet(), "", ""));
    EXPECT_TRUE(user->DeleteEntry(IndexOf(*user, "koza")));
    EXPECT_EQ(Keys(*user), (std::vector<std::string>{"ara", "kos", "kot"}));

    user->SetFilterMode(false);
    EXPECT_EQ(Keys(*user), (std::vector<std::string>{"ala", "ara", "kos", "kot", "lis", "zebra"}));
    EXPECT_EQ(Shape(user->GetEntry(IndexOf(*user, "kot"))), "1:kocur");
    EXPECT_EQ(user->MainPositions.size(), 6u);
}

TEST_F(MainFormat, WindowAndEngineObjectsShareOneList) {
    const auto window = Make(kKindUser, 0, {"kot _##1 kot", "zebra _##1 z"});
    auto engine = MakeMainFormatDictionary(kKindUser, 0, 6);
    engine->BindLines(&list_);
    window->Twin = engine.get();

    EXPECT_EQ(Shape(engine->GetEntry(0)), "1:kot");
    EXPECT_EQ(engine->CachedIndex.load(), 0);
    window->AddTranslation("kot", "kocur", 0, ByteSet(), false, true, "1", false, "", "");
    EXPECT_EQ(engine->CachedIndex.load(), -1);
    EXPECT_EQ(Shape(engine->GetEntry(0)), "1:kot|kocur");

    // The engine keeps searching while the window adds words; every word that
    // was there before stays findable throughout.
    std::atomic<bool> done{false};
    std::atomic<int> misses{0};
    std::thread reader([&] {
        while (!done.load()) {
            int index = -1;
            if (!engine->FindWord("kot", index) || !engine->FindWord("zebra", index)) ++misses;
            if (engine->GetEntry(index).Headword.empty()) ++misses;
        }
    });
    for (int i = 0; i < 300; ++i)
        window->AddTranslation("w" + std::to_string(1000 + i), "x", 0, ByteSet(), false, true, "1", false, "",
                               "");
    done = true;
    reader.join();
    EXPECT_EQ(misses.load(), 0);
    EXPECT_EQ(engine->Count(), 302);
    int index = -1;
    EXPECT_TRUE(engine->FindWord("w1299", index));
}

TEST_F(MainFormat, KeptEntriesAreAsParsedAndFollowTheLines) {
    const auto d = Make(kKindMain, 0, {"b _##5 bb1, bb2##6 bb3\xD7zwrot _ x", "c _##7 == b", "z _##9 z"});
    d->KeepAnswers = true;
    const int b = IndexOf(*d, "b"), c = IndexOf(*d, "c"), z = IndexOf(*d, "z");
    // The second round takes every entry from what the first kept; whether
    // phrases were read is part of what is kept.
    for (int round = 0; round < 2; ++round) {
        for (const bool phrases : {true, false}) {
            d->ParsePhrases = phrases;
            d->GetEntry(z);
            EXPECT_EQ(d->GetEntry(b).Phrases.Count(), phrases ? 1 : 0) << round;
            EXPECT_EQ(Shape(d->GetEntry(c)), "7:bb1|bb2 # 6:bb3") << round;
            EXPECT_EQ(d->Entry.LineIndex, c);
        }
    }
    // What a caller does to the entry it was given is not kept.
    d->GetEntry(b).Headword = "changed";
    d->GetEntry(b).Filtered = true;
    EXPECT_EQ(d->GetEntry(b).Headword, "b");
    EXPECT_FALSE(d->Entry.Filtered);

    // New lines: the entries, and the entry another one refers to, are read
    // from them.
    FillLines(list_, {"b _##5 nowe", "c _##7 == b", "z _##9 z"}, *d);
    d->GetEntry(z);
    EXPECT_EQ(Shape(d->GetEntry(b)), "5:nowe");
    EXPECT_EQ(Shape(d->GetEntry(c)), "7:nowe");
}
