// SPDX-License-Identifier: GPL-3.0-or-later
// The keys searches read are decoded once and kept with the line list: these
// tests hold the kept keys against what the lines say after every kind of
// change, across objects that read the list differently, and across threads.
#include "dictionary/DictTestSupport.h"
#include "dictionary/untTransSlownikNieTlum.h"
#include "dictionary/untTransSlownikZdan.h"
#include "foundation/untUtils_Collate.h"
#include "grammar/untZnajdzOpcje.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <utility>

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::FillLines;

namespace {

int Sign(int c) {
    return (c > 0) - (c < 0);
}

// The order the search takes from two skeletons before it runs the full
// comparison: plain byte order, a prefix first.
int SkeletonSign(const std::string& a, const std::string& b) {
    return Sign(a.compare(b));
}

bool Decides(const std::string& skeleton) {
    return !skeleton.empty() && skeleton.find('\0') == std::string::npos;
}

// Searches take the order of two keys from their skeletons whenever those
// differ; that is sound only while the full comparison agrees, for every
// flag word a search uses.
void ExpectSkeletonsAgree(const std::vector<std::string>& words, int alphabet, int& decided) {
    const int flagWords[] = {kSearchCompareBase, kSearchCompareBase | 1, kSearchCompareBase | 2,
                             kSearchCompareBase | 3 | 0x3C};
    std::vector<std::string> skeletons;
    for (const std::string& w : words)
        skeletons.push_back(CollationSkeleton(w, alphabet, kSearchCompareBase));
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = 0; j < words.size(); ++j) {
            const std::string& si = skeletons[i];
            const std::string& sj = skeletons[j];
            if (!Decides(si) || !Decides(sj) || si == sj) continue;
            ++decided;
            for (int flags : flagWords)
                ASSERT_EQ(Sign(CompareWords(words[i], words[j], alphabet, flags)), SkeletonSign(si, sj))
                    << "alphabet " << alphabet << " flags " << flags << " \"" << words[i] << "\" \""
                    << words[j] << "\"";
        }
}

TEST(KeySkeletons, OrderAsTheFullComparisonWhereverTheyDiffer) {
    // Every byte alone, and random words weighted to the letters, marks and
    // signs the collation treats specially.
    std::vector<std::string> single;
    for (int c = 1; c < 256; ++c) single.push_back(std::string(1, static_cast<char>(c)));
    std::string special = "-' ?.,09aAeE";
    special += '\xAD';
    special += '\x97';
    const std::string polish = "aąbcćdeęłńóśźżAĄĆĘŁŃÓŚŹŻáäçčéëěíôöúüÁÄÇČÉËĚÍÔÖÚÜ"_cp.str();
    const std::string russian = "abvgdežzijklmnoprstufhcčšş$y'ěűâABVGDEŽZČŠŞËëáäéęóíúýüÁÉÓÍÚÝ"_cp.str();
    std::mt19937 rng(4242);
    auto words = [&rng, &special](const std::string& letters) {
        std::vector<std::string> out;
        std::uniform_int_distribution<int> length(1, 6), pick(0, 9);
        for (int n = 0; n < 700; ++n) {
            std::string w;
            for (int k = length(rng); k > 0; --k) {
                const int p = pick(rng);
                if (p < 6)
                    w += letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(rng)];
                else if (p < 9)
                    w += special[std::uniform_int_distribution<std::size_t>(0, special.size() - 1)(rng)];
                else
                    w += static_cast<char>(std::uniform_int_distribution<int>(0x20, 0xFF)(rng));
            }
            out.push_back(w);
        }
        return out;
    };
    for (int alphabet : {4, 9, 0}) {
        int decided = 0;
        ExpectSkeletonsAgree(single, alphabet, decided);
        ExpectSkeletonsAgree(words(alphabet == 9 ? russian : polish), alphabet, decided);
        // The check is worth something only when skeletons decide often.
        EXPECT_GT(decided, 100000) << alphabet;
    }
}

class KeptKeys : public pramik2::test::DictionaryTest {
  protected:
    // A word list whose edits are reachable: the protected line edits are
    // what every dictionary's own edits come down to.
    struct Editable : TTransSlownikNieTlum {
        // Keeping answers as a translation's objects do, so that every test
        // here also holds the kept answers against the lines.
        Editable() : TTransSlownikNieTlum(kKindWordLists, kCodecOtherList, 0, '_') { KeepAnswers = true; }
        using TTransSlownik::DeleteLineAt;
        using TTransSlownik::InsertLineSorted;
        using TTransSlownik::WriteLine;
        static std::string Line(std::string_view word) { return std::string(word) + " _"; }
        std::string Coded(std::string_view word) const { return EncodeDictionaryLine(Line(word), CodecMode); }
    };

    void Fill(Editable& d, std::vector<std::string> words) {
        std::vector<std::string> plain;
        for (const std::string& w : words) plain.push_back(Editable::Line(w));
        FillLines(list_, std::move(plain), d);
        d.BindLines(&list_);
    }
    // What each word finds: its key, or "-" when it is not found.
    static std::vector<std::string> Finds(TTransSlownik& d, const std::vector<std::string>& words) {
        std::vector<std::string> out;
        for (const std::string& w : words) {
            int index = -1;
            out.push_back(d.FindWord(w, index) ? d.GetKey(index) : "-");
        }
        return out;
    }
    static std::vector<std::string> AllKeys(const TTransSlownik& d) {
        std::vector<std::string> out;
        for (int i = 0; i < d.Count(); ++i) out.push_back(d.GetKey(i));
        return out;
    }

    TLinieSlownika list_;
};

using Words = std::vector<std::string>;

TEST_F(KeptKeys, EveryEditOfTheListIsSeenByTheNextSearch) {
    Editable d;
    Fill(d, {"bank", "kot", "lis", "zebra"});
    // A second object over the same list shares its kept keys.
    Editable twin;
    twin.BindLines(&list_);
    const Words probes = {"bank", "dom", "kot", "lis", "pies", "zebra"};
    EXPECT_EQ(Finds(d, probes), (Words{"bank", "-", "kot", "lis", "-", "zebra"}));

    int at = -1;
    ASSERT_FALSE(twin.FindWord("dom", at));
    EXPECT_EQ(twin.InsertLineSorted(at, "dom", twin.Coded("dom")), 1);
    ASSERT_TRUE(d.FindWord("lis", at));
    EXPECT_TRUE(d.WriteLine(at, d.Coded("pies")));
    ASSERT_TRUE(twin.FindWord("bank", at));
    EXPECT_TRUE(twin.DeleteLineAt(at));

    for (Editable* object : {&d, &twin}) {
        EXPECT_EQ(Finds(*object, probes), (Words{"-", "dom", "kot", "-", "pies", "zebra"}));
        EXPECT_EQ(AllKeys(*object), (Words{"dom", "kot", "pies", "zebra"}));
    }
}

TEST_F(KeptKeys, LinesChangedInPlaceAreReadAgain) {
    Editable d;
    Fill(d, {"bank", "kot", "lis"});
    const Words probes = {"bank", "kot", "lis", "dom", "pies", "wilk"};
    EXPECT_EQ(Finds(d, probes), (Words{"bank", "kot", "lis", "-", "-", "-"}));

    // Lines put into the list directly, as many as before.
    list_.Items.clear();
    for (const char* w : {"dom", "pies", "wilk"}) list_.Items.push_back(d.Coded(w));
    EXPECT_EQ(Finds(d, probes), (Words{"-", "-", "-", "dom", "pies", "wilk"}));

    // Lines changed through the list's own iterators.
    *list_.Items.begin() = TLinia(d.Coded("bank"));
    EXPECT_EQ(Finds(d, probes), (Words{"bank", "-", "-", "-", "pies", "wilk"}));
    list_.Items.push_back(d.Coded("wilk2"));
    EXPECT_EQ(AllKeys(d), (Words{"bank", "pies", "wilk", "wilk2"}));

    list_.Items.resize(2);
    EXPECT_EQ(Finds(d, probes), (Words{"bank", "-", "-", "-", "pies", "-"}));
    std::vector<TLinia> other;
    other.emplace_back(d.Coded("lis"));
    list_.Items.swap(other);
    EXPECT_EQ(Finds(d, probes), (Words{"-", "-", "lis", "-", "-", "-"}));
    EXPECT_EQ(list_.Items.Release().size(), 1u);
    EXPECT_EQ(Finds(d, probes), (Words(6, "-")));
}

TEST_F(KeptKeys, LoadingAndClearingReplaceTheKeys) {
    Editable d;
    d.BindLines(&list_);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("pramik2-kept-keys-" + std::to_string(::getpid())))
            .string();
    auto write = [&](const Words& words) {
        std::ofstream out(path, std::ios::binary);
        for (const std::string& w : words) out << d.Coded(w) << "\r\n";
    };
    const Words probes = {"bank", "kot", "pies"};
    write({"bank", "kot"});
    ASSERT_TRUE(list_.LoadFromFile(path, kCodecOtherList));
    EXPECT_EQ(Finds(d, probes), (Words{"bank", "kot", "-"}));
    write({"kot", "pies"});
    ASSERT_TRUE(list_.LoadFromFile(path, kCodecOtherList));
    EXPECT_EQ(Finds(d, probes), (Words{"-", "kot", "pies"}));
    list_.Clear();
    EXPECT_EQ(Finds(d, probes), (Words{"-", "-", "-"}));
    std::remove(path.c_str());
}

TEST_F(KeptKeys, EditsInTheFilterViewReachBothLists) {
    Editable d;
    Fill(d, {"bank", "dom", "domek", "kot", "zebra"});
    EXPECT_EQ(d.Filter("dom*", false, false), 2);
    d.SetFilterMode(true);
    const Words probes = {"bank", "dom", "domek", "domino", "kot"};
    EXPECT_EQ(Finds(d, probes), (Words{"-", "dom", "domek", "-", "-"}));
    int at = -1;
    ASSERT_FALSE(d.FindWord("domino", at));
    d.InsertLineSorted(at, "domino", d.Coded("domino"));
    ASSERT_TRUE(d.FindWord("dom", at));
    EXPECT_TRUE(d.DeleteLineAt(at));
    EXPECT_EQ(Finds(d, probes), (Words{"-", "-", "domek", "domino", "-"}));
    d.SetFilterMode(false);
    EXPECT_EQ(Finds(d, probes), (Words{"bank", "-", "domek", "domino", "kot"}));
    EXPECT_EQ(AllKeys(d), (Words{"bank", "domek", "domino", "kot", "zebra"}));
}

TEST_F(KeptKeys, ObjectsReadingOtherKeysKeepTheirOwn) {
    // The main format leaves the bytes of CharSet10 out of a key; an object
    // without them reads the bracketed headword as it stands.
    auto cut = MakeMainFormatDictionary(kKindMain, 0, 6);
    cut->CharSet10 = ByteSet::Of("[]");
    FillLines(list_, {"ko[t] _##1 x", "lis _##1 y"}, *cut);
    cut->BindLines(&list_);
    cut->KeepAnswers = true;
    auto whole = MakeMainFormatDictionary(kKindMain, 0, 6);
    whole->CharSet10 = ByteSet();
    whole->BindLines(&list_);
    whole->KeepAnswers = true;
    for (int round = 0; round < 2; ++round) {
        int at = -1;
        EXPECT_TRUE(cut->FindWord("kot", at));
        EXPECT_EQ(cut->GetKey(at), "kot");
        EXPECT_TRUE(whole->FindWord("ko[t]", at));
        EXPECT_EQ(whole->GetKey(at), "ko[t]");
        EXPECT_FALSE(whole->FindWord("kot", at));
    }
}

TEST_F(KeptKeys, AnObjectReadingKeysAnotherWayNoLongerAnswersAsBefore) {
    auto d = MakeMainFormatDictionary(kKindMain, 0, 6);
    d->KeepAnswers = true;
    d->CharSet10 = ByteSet::Of("[]");
    FillLines(list_, {"ko[t] _##1 x", "lis _##1 y"}, *d);
    d->BindLines(&list_);
    for (int round = 0; round < 2; ++round) {
        int at = -1;
        d->CharSet10 = ByteSet::Of("[]");
        EXPECT_TRUE(d->FindWord("kot", at));
        d->CharSet10 = ByteSet();
        EXPECT_FALSE(d->FindWord("kot", at));
        EXPECT_TRUE(d->FindWord("ko[t]", at));
    }
}

TEST_F(KeptKeys, PrefixSearchesAnswerForWhereTheyStartAndSeeEdits) {
    Editable d;
    Fill(d, {"ala", "kot", "kotek", "koza", "zebra"});
    struct Case {
        const char* text;
        int from;
        bool found;
        int index;
    };
    auto check = [&d](const std::vector<Case>& cases) {
        // The second round answers from what the first kept.
        for (int round = 0; round < 2; ++round)
            for (const Case& c : cases) {
                TZnajdzOpcje r;
                FillSearchOptions(c.text, {}, r);
                int index = c.from;
                EXPECT_EQ(d.FindPrefixFrom(r, index), c.found) << c.text << " from " << c.from;
                EXPECT_EQ(index, c.index) << c.text << " from " << c.from;
            }
    };
    check({{"kot", 0, true, 1},
           {"kot", 1, true, 1},
           {"kot", 2, false, 2},
           {"kote", 0, false, 2},
           {"kox", 0, false, -1},
           {"zz", 0, false, -1}});
    int at = -1;
    ASSERT_FALSE(d.FindWord("kox", at));
    d.InsertLineSorted(at, "kox", d.Coded("kox"));
    check({{"kox", 0, true, 3}, {"kot", 2, false, 2}, {"koz", 0, false, 4}});
}

TEST_F(KeptKeys, ArchiveScansReadTheirOwnKeys) {
    TTransSlownikZdan archive(kKindSentenceArchive, kCodecOtherList, 0, 6, kArchiveSeparator1,
                              kArchiveSeparator3);
    archive.BindLines(&list_);
    const Words sentences = {"to Adam i 1 kot", "to Ola", "to Zenon i 9 kotów"_cp};
    for (const std::string& s : sentences) archive.AddSentence(s, s);
    for (int round = 0; round < 2; ++round)
        for (const std::string& s : sentences) {
            int at = -1;
            ASSERT_TRUE(archive.FindSentence(s, 100, at)) << s;
            EXPECT_EQ(archive.GetKey(at), s);
            // A generalised scan in between reads other keys of the same lines.
            const std::string general = archive.GetSentence(at).TextForPercent(75);
            ASSERT_NE(general, s);
            ASSERT_TRUE(archive.FindSentence(general, 75, at)) << general;
            EXPECT_EQ(archive.GetKey(at), s);
        }
}

TEST_F(KeptKeys, ReadersOnSeveralThreadsWhileAnotherEdits) {
    // Stable words are never edited; others come and go meanwhile.
    Words stable, moving;
    for (int i = 0; i < 400; ++i) stable.push_back("s" + std::to_string(i * 7919 % 100000));
    for (int i = 0; i < 50; ++i) moving.push_back("m" + std::to_string(i));
    Editable writer;
    Fill(writer, stable);
    std::atomic<int> misses{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&, t] {
            Editable reader;
            reader.BindLines(&list_);
            for (int round = 0; round < 20; ++round)
                for (std::size_t i = static_cast<std::size_t>(t); i < stable.size(); i += 3) {
                    // The key found is read under the same lock as the search.
                    TZnajdzOpcje r;
                    FillSearchOptions(stable[i], {}, r);
                    if (!reader.Find(r) || r.Text != stable[i]) ++misses;
                }
        });
    for (int round = 0; round < 10; ++round)
        for (const std::string& w : moving) {
            int at = -1;
            if (writer.FindWord(w, at)) {
                writer.DeleteLineAt(at);
            } else {
                writer.InsertLineSorted(at, w, writer.Coded(w));
                if (writer.FindWord(w, at)) writer.WriteLine(at, writer.Coded(w));
            }
        }
    for (std::thread& r : readers) r.join();
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(static_cast<int>(AllKeys(writer).size()), static_cast<int>(stable.size()));
}

} // namespace
