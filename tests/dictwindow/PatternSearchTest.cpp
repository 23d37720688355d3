// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern search over the headwords of the shown dictionaries, the
// manager of the user dictionary list, and copying an entry without its
// hidden text.
#include "dictionary/DictTestSupport.h"
#include "dictwindow/untKopiujHaslo.h"
#include "dictwindow/untSzukaj.h"
#include "foundation/InterfaceTextIds.h"

using namespace pramik2;
using namespace pramik2::literals;

namespace {

class PatternSearchTest : public test::ShownDictionariesTest {
  protected:
    void SetUp() override {
        ShownDictionariesTest::SetUp();
        Make(0, 6);
        Bind({"dom", "domek", "Dom Handlowy", "kot", "kotek", "okno", "zamek"}, {"domino", "kotara"},
             {"Domańska"_cp});
    }
    std::vector<std::string> Listed() {
        std::vector<std::string> out;
        for (int i = 0; i < shown_.Count(); ++i) {
            TTransSlownikGlowny* d = shown_.GetDictionary(i);
            for (int k = 0; k < d->Count(); ++k) out.push_back(d->GetEntry(k).Headword);
        }
        return out;
    }
};

TEST_F(PatternSearchTest, PatternsMatchTheHeadwordsOfEveryShownDictionary) {
    const struct {
        std::u16string pattern;
        bool wholeWord, matchCase;
        std::vector<std::string> listed;
    } cases[] = {
        {u"dom", false, false, {"dom", "Dom Handlowy", "domek", "domino", "Domańska"_cp}},
        {u"dom", false, true, {"dom", "domek", "domino"}},
        {u"dom", true, false, {"dom", "Dom Handlowy"}},
        {u"k?t", false, false, {"kot", "kotek", "kotara"}},
        {u"*ek", false, false, {"domek", "kotek", "zamek"}},
        {u"*ek", true, false, {"domek", "kotek", "zamek"}}, // "*" turns whole words off
        {u"ok", false, false, {"okno"}},
    };
    for (const auto& c : cases) {
        const TPatternSearchResult r = RunPatternSearch(shown_, c.pattern, c.wholeWord, c.matchCase);
        shown_.SetFiltered(true);
        EXPECT_EQ(Listed(), c.listed) << std::string(c.pattern.begin(), c.pattern.end());
        EXPECT_EQ(r.Found, static_cast<int>(c.listed.size()));
        EXPECT_EQ(r.TextId, TTextId::EntriesFound);
        shown_.SetFiltered(false);
    }
    EXPECT_FALSE(WholeWordAllowed(u"a*"));
    EXPECT_TRUE(WholeWordAllowed(u"a?"));
}

TEST_F(PatternSearchTest, NoMatchLeavesTheFullListAndSaysSo) {
    ASSERT_EQ(RunPatternSearch(shown_, u"dom", false, false).Found, 5);
    shown_.SetFiltered(true);
    const TPatternSearchResult r = RunPatternSearch(shown_, u"xyz", false, false);
    EXPECT_EQ(r.Found, 0);
    EXPECT_EQ(r.TextId, TTextId::NoEntriesFound);
    EXPECT_EQ(r.Message, InterfaceText(0, TTextId::NoEntriesFound, false));
    EXPECT_FALSE(shown_.IsFiltered());
    EXPECT_EQ(Listed().size(), 10u);
}

TEST_F(PatternSearchTest, TheCapHoldsForTheWholeListAndTheMessageTellsIt) {
    // A cap of 4 over 5 matches, 3 of them from the main dictionary.
    TPatternSearchResult r = RunPatternSearch(shown_, u"dom", false, false, 4);
    shown_.SetFiltered(true);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"dom", "Dom Handlowy", "domino", "Domańska"_cp}));
    EXPECT_EQ(r.TextId, TTextId::EntriesFoundCapped);
    std::u16string expected = InterfaceText(0, TTextId::EntriesFoundCapped, false);
    expected.replace(expected.find(u"%d"), 2, u"4");
    expected.replace(expected.find(u"%d"), 2, u"4");
    EXPECT_EQ(r.Message, expected);
    // The main dictionary holds fewer matches than must go: the others give up theirs.
    r = RunPatternSearch(shown_, u"dom", false, false, 1);
    shown_.SetFiltered(true);
    EXPECT_EQ(Listed().size(), 1u);
    EXPECT_EQ(r.Listed, 1);
    // Exactly at the cap: all listed, the plain message.
    r = RunPatternSearch(shown_, u"dom", false, false, 5);
    EXPECT_EQ(r.TextId, TTextId::EntriesFound);
}

TEST(CopyEntry, HiddenRangesAreLeftOutAndTheSelectionFollows) {
    //                          0123456789012345678901
    const std::u16string text = u"kot HIDDEN, pies MORE.";
    const std::vector<std::string> ranges = {"4:11", "17:22", "junk", "9:x", "5:5"};
    const struct {
        int start, length;
        std::u16string copied;
    } cases[] = {
        {0, 22, u"kot  pies "}, // everything visible
        {6, 8, u" pi"},         // starts inside a hidden range: from its end
        {0, 6, u"kot "},        // ends inside a hidden range
        {2, 12, u"t  pi"},      // covers a hidden range
        {12, 4, u"pies"},       // after a hidden range: moved
        {5, 3, u""},            // wholly hidden
    };
    for (const auto& c : cases)
        EXPECT_EQ(CopyEntryText(text, ranges, c.start, c.length), c.copied) << c.start << "+" << c.length;
    // Overlapping and out-of-order ranges, and one past the end.
    EXPECT_EQ(CopyEntryText(u"abcdefgh", {"5:7", "1:3", "2:4", "7:99"}, 0, 8), u"ae");
}

} // namespace
