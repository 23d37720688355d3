// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/untSlownikTekst.h"
#include "foundation/Cp1250Lit.h"
#include "grammar/untZnajdzOpcje.h"

#include <gtest/gtest.h>

using namespace pramik2;
using namespace pramik2::literals;

TEST(SearchOptions, FillResetsEveryResultAndKeepsIndex) {
    TZnajdzOpcje r;
    r.Tail = "x";
    r.Index = 42;
    r.AnalysedText = r.AnalysedForm = r.FoundForm = r.GuessNotes = r.GuessNotes2 = "old";
    r.GuessKinds = 3;
    r.GuessValue1 = r.GuessValue2 = r.GuessValue3 = 7;
    r.GuessFeatures.Add(5);
    FillSearchOptions("dom",
                      {.IgnoreFirstCase = true,
                       .CapitalInitial = true,
                       .Options = 0x0003,
                       .AnalyseUnknown = true,
                       .OtherFlag2 = true},
                      r);
    EXPECT_EQ(r.Text, "dom");
    EXPECT_TRUE(r.IgnoreFirstCase && r.CapitalInitial && r.AnalyseUnknown && r.OtherFlag2);
    EXPECT_FALSE(r.AllCapitals || r.OtherFlag1);
    EXPECT_EQ(r.Options, 0x0003);
    EXPECT_EQ(r.Index, 42);
    EXPECT_TRUE(r.Tail.empty() && r.AnalysedText.empty() && r.AnalysedForm.empty() && r.FoundForm.empty() &&
                r.GuessNotes.empty() && r.GuessNotes2.empty());
    EXPECT_EQ(r.GuessKinds, 0);
    EXPECT_EQ(r.GuessValue1, -1);
    EXPECT_EQ(r.GuessValue2, -1);
    EXPECT_EQ(r.GuessValue3, 0);
    EXPECT_TRUE(r.GuessFeatures.Empty());

    InitSearchOptions("kot", true, r);
    EXPECT_EQ(r.Text, "kot");
    EXPECT_TRUE(r.IgnoreFirstCase);
    EXPECT_FALSE(r.CapitalInitial || r.AllCapitals || r.AnalyseUnknown || r.OtherFlag2);
    EXPECT_EQ(r.Options, 0);
}

TEST(SearchOptions, FromSettings) {
    // Any object with the settings' members will do.
    struct Options {
        bool BezAkcentow = false, BezAkcentowDuze = false, DeuSS = true, DeuZapisDwiemaLiterami = false,
             TekstArchaiczny = false, TlumaczZWielkiej = true, TlumaczWielkimi = false;
    } o;
    TZnajdzOpcje r;
    r.Index = 7;
    r.OtherFlag1 = true;
    r.AnalyseUnknown = true;
    r.GuessValue1 = 3;
    SearchOptionsFromSettings("Kot", true, o, r);
    EXPECT_EQ(r.Options, 0x0364);
    EXPECT_EQ(r.Text, "Kot");
    EXPECT_TRUE(r.IgnoreFirstCase && r.CapitalInitial && !r.AllCapitals);
    EXPECT_FALSE(r.AnalyseUnknown || r.OtherFlag2);
    EXPECT_TRUE(r.OtherFlag1); // left as it was, like the index
    EXPECT_EQ(r.Index, 7);
    EXPECT_EQ(r.GuessValue1, -1);
    o = {true, true, false, true, true, false, true};
    SearchOptionsFromSettings("kot", false, o, r);
    EXPECT_EQ(r.Options, 0x0300 | 0x0001 | 0x0002 | 0x0008 | 0x0060 | 0x0090);
    EXPECT_TRUE(!r.CapitalInitial && r.AllCapitals && !r.IgnoreFirstCase);
}

TEST(PriorityMarkers, EveryMarkerAndPlainEndings) {
    const struct {
        std::string line;
        int priority;
    } cases[] = {
        {"kot\\a#", 0},     {"kot\\a\x87", 10}, {"kot\\a@", 20},    {"kot\\a\x86", 30}, {"kot\\ax", 50},
        {"kot\\a\xA4", 70}, {"kot\\a*", 80},    {"kot\\a\xB1", 90}, {"kot\\a+", 100},   {"", 50}};
    for (const auto& c : cases) EXPECT_EQ(PriorityOfLine(c.line), c.priority) << c.line;
}

TEST(IndexLineFields, SeparatorCodeAndTarget) {
    const std::string line = std::string("koty\\") + '\x05' + "kot*";
    EXPECT_EQ(TextBeforeSeparator(line, "\\"), "koty");
    EXPECT_EQ(TextBeforeSeparator("koty", "\\"), "");
    EXPECT_EQ(CodeAfterSeparator(line, "\\"), 5);
    EXPECT_EQ(CharAfterSeparator("koty\\", "\\"), 0);
    EXPECT_EQ(CharAfterSeparator("koty", "\\"), 0);
    EXPECT_EQ(ReferenceTarget(line, "\\", true), "kot");
    EXPECT_EQ(ReferenceTarget(line, "\\", false), "kot*");
    EXPECT_EQ(ReferenceTarget("koty", "\\", true), "");
}

TEST(EntryHeadAndTail, ModesAndSets) {
    const struct {
        std::string line;
        int mode;
        std::string head;
    } heads[] = {
        {"kot _x", 0, "kot"}, {"kot pies", 1, "kot"}, {"kot pies", 0, "kot pies"},
        {"kot pies", 2, ""},  {" kot", 1, " kot"},    {"\t kot \r_ y", 2, "kot"},
    };
    for (const auto& c : heads)
        EXPECT_EQ(EntryHead(c.line, "_", c.mode, ByteSet(), ByteSet()), c.head) << c.line;
    EXPECT_EQ(EntryHead("ko=t [x] dom _", "_", 0, ByteSet::Of("="), ByteSet::Of("[")), "kot dom");

    EXPECT_EQ(EntryTail("kot _abc def", "_", 0, false), "abc def");
    EXPECT_EQ(EntryTail("kot _abc def", "_", 0, true), " def");
    EXPECT_EQ(EntryTail("kot _abc", "_", 0, true), "");
    EXPECT_EQ(EntryTail("kot pies", "_", 1, false), "pies");
    EXPECT_EQ(EntryTail("kot pies", "_", 0, false), "");
}

TEST(FindInSortedList, FirstOfRunOrInsertionPoint) {
    const std::vector<std::string> lines = {"a", "b", "b", "c"};
    const struct {
        std::string key;
        bool found;
        int index;
    } cases[] = {{"b", true, 1}, {"bb", false, 3}, {"aa", false, 1}, {"a", true, 0}, {"d", false, 4}};
    for (const auto& c : cases) {
        int index = -7;
        EXPECT_EQ(FindInSortedList(lines, c.key, 4, index, "_", 0, ByteSet(), 0, ByteSet()), c.found)
            << c.key;
        EXPECT_EQ(index, c.index) << c.key;
    }
    int index = -7;
    EXPECT_FALSE(FindInSortedList({}, "a", 4, index, "_", 0, ByteSet(), 0, ByteSet()));
    EXPECT_EQ(index, 0);
}

TEST(CodeSegments, FindByCodeAndNormaliseTokens) {
    const std::string line = "kot _##11 kot domowy, mruczek ##22 pies#33";
    EXPECT_EQ(FindCodeSegment(line, "<22>", false), " pies");
    EXPECT_EQ(FindCodeSegment(line, "<22>", true), "##22 pies");
    EXPECT_EQ(FindCodeSegment(line, "", false), " kot domowy, mruczek ");
    EXPECT_EQ(FindCodeSegment(line, "<33>", true), "#33");
    EXPECT_EQ(FindCodeSegment(line, "<44>", true), "");
    EXPECT_EQ(FindCodeSegment("kot ##11 x", "", true), "");

    EXPECT_EQ(NormalizeCodeToken("#12\x87", false, ByteSet()), "12");
    EXPECT_EQ(NormalizeCodeToken("12\x86"
                                 "34",
                                 true, ByteSet()),
              "12");
    EXPECT_EQ(NormalizeCodeToken("12\x86"
                                 "34",
                                 false, ByteSet()),
              "12\x86"
              "34");
    EXPECT_EQ(NormalizeCodeToken(" 1_2&", false, ByteSet::Of("&")), "12");
}
