// SPDX-License-Identifier: GPL-3.0-or-later
// Checks over the dictionary files the build put into the program folder of
// the build tree: every line decodes and parses, every index lemma is a
// headword, and binary search finds every line. Skipped when the lexicon
// sources were not there to build from.
#include "dictionary/untLinieSlownika.h"
#include "dictionary/untSlownikTekst.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikSlowo.h"
#include "foundation/DictSort.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "grammar/untZnajdzOpcje.h"
#include "tools/dictbuild/BuildDict.h"
#include "tools/dictbuild/DictWriters.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pramik2::dictbuild {
namespace {

class BuiltDictionaries : public ::testing::Test {
  protected:
    void SetUp() override {
        // Only the Polish–Russian main file decides the skip; when it exists but another built
        // file is absent, that file's load fails the test instead.
        if (!std::filesystem::exists(Path(kPolRusMain)))
            GTEST_SKIP() << "no built dictionaries in " PRAMIK2_SHARE_DIR;
        InitUtils();
        InitStaleApp();
        SetAppId(14, 2, 0, 1);
        // The codec has to exist before any call to Decoded, and TearDown frees it, so each test
        // starts with a new one.
        CreateLineCodec();
    }
    void TearDown() override { FreeLineCodec(); }
    static std::string Path(const char* name) { return std::string(PRAMIK2_SHARE_DIR) + "/" + name; }

    // Decodes each stored line of the file into plain text in the given codec mode. A failed load
    // is only recorded, so the result may be empty.
    static std::vector<std::string> Decoded(const char* name, int mode) {
        TLinieSlownika lines;
        EXPECT_TRUE(lines.LoadFromFile(Path(name))) << name;
        std::vector<std::string> plain;
        plain.reserve(lines.Items.size());
        for (const TLinia& l : lines.Items) plain.push_back(LineCodec().DecodeRecord(l.View(), 14, mode));
        return plain;
    }
};

// Languages are 0 and 6, and the other side of a pair is 6 minus the language: 0 pairs with 6 and
// 6 with 0.
TEST_F(BuiltDictionaries, EveryEntryLineParsesAndSearches) {
    struct Case {
        const char* name;
        int mode, kind, language;
    } cases[] = {
        {kPolRusMain, kCodecMainDictionary, kKindMain, 0},
        {kRusPolMain, kCodecMainDictionary, kKindMain, 6},
        {kPolRusNames, kCodecOtherList, kKindProperNames, 0},
        {kRusPolNames, kCodecOtherList, kKindProperNames, 6},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> plain = Decoded(c.name, c.mode);
        auto d = MakeMainFormatDictionary(c.kind, c.language, 6 - c.language);
        TTransSlownikSlowo entry;
        int bad = 0;
        for (const std::string& line : plain) {
            entry.Parse(line, true, *d);
            int senses = 0;
            for (int i = 0; i < entry.SubRecords.Count(); ++i)
                senses += entry.SubRecords.GetItem(i)->Senses.Count();
            // A line counts as bad when parsing leaves no headword or no sense in any sub-record.
            // Every bad line is counted, but only the first five are printed.
            if (entry.Headword.empty() || senses == 0) {
                if (++bad <= 5) ADD_FAILURE() << c.name << ": " << line;
            }
        }
        EXPECT_EQ(bad, 0) << c.name;
        int missing = -1;
        // Checks that the decoded lines are ordered under the language's alphabet with base
        // comparison, so that a binary search finds each one. The failing line is written to
        // missing and shown in the message.
        EXPECT_TRUE(IsSearchableDictionary(plain, AlphabetOfLanguage(c.language), kSearchCompareBase,
                                           DictionaryLineKey, &missing))
            << c.name << " line " << missing;
    }
}

TEST_F(BuiltDictionaries, EveryIndexLemmaIsAHeadword) {
    struct Case {
        const char* index;
        const char* main;
        int language;
    } cases[] = {{kPolIndex, kPolRusMain, 0}, {kRusIndex, kRusPolMain, 6}};
    for (const auto& c : cases) {
        const std::vector<std::string> plain = Decoded(c.index, kCodecFormIndex);
        EXPECT_FALSE(plain.empty()) << c.index;
        int missing = -1;
        EXPECT_TRUE(IsSearchableDictionary(plain, AlphabetOfLanguage(c.language), kSearchCompareBase,
                                           IndexLineKey, &missing))
            << c.index << " line " << missing;
        TLinieSlownika mainLines;
        ASSERT_TRUE(mainLines.LoadFromFile(Path(c.main)));
        auto main = MakeMainFormatDictionary(kKindMain, c.language, 6 - c.language);
        // The main dictionary searches the loaded encoded lines, not the decoded copy.
        main->BindLines(&mainLines);
        std::string last;
        int bad = 0;
        for (const std::string& line : plain) {
            // The lemma starts two characters past the first backslash. The size check keeps it
            // non-empty, so calling back() on it below is valid.
            const std::size_t sep = line.find('\\');
            ASSERT_NE(sep, std::string::npos) << line;
            ASSERT_GT(line.size(), sep + 2) << line;
            std::string lemma = line.substr(sep + 2);
            // Any priority but the default one leaves its marker after the lemma.
            if (IsPriorityMarker(static_cast<unsigned char>(lemma.back()))) lemma.pop_back();
            // Only a lemma equal to the one on the line before is skipped, so each run of repeated
            // lemmas is looked up once.
            if (lemma == last) continue;
            last = lemma;
            TZnajdzOpcje r;
            FillSearchOptions(lemma, {}, r);
            // A lemma that Find cannot locate in the main dictionary is counted. As above, only
            // the first five are reported.
            if (!main->Find(r) && ++bad <= 5) ADD_FAILURE() << c.index << ": lemma without entry: " << line;
        }
        EXPECT_EQ(bad, 0) << c.index;
    }
}

} // namespace
} // namespace pramik2::dictbuild
