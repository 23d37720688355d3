// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/untGramTabele.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace pramik2;
using namespace pramik2::literals;

namespace {

ByteSet Types(int lo, int hi) {
    return ByteSet::Range(lo, hi);
}

} // namespace

TEST(GramTabele, CaseStringOfType) {
    struct Case {
        int type, language;
        const char* want;
    };
    const Case cases[] = {
        {1, kLangPolish, "1"},     {8, kLangRussian, "A"},
        {9, kLangPolish, ""},      {16, kLangPolish, "1234567ABCDEF"},
        {18, kLangPolish, "147"},  {40, kLangRussian, "AD"},
        {63, kLangPolish, ""},     {64, kLangPolish, "5C"},
        {65, kLangPolish, ""},     {71, kLangRussian, "ABCDEF"},
        {73, kLangPolish, "356"},  {74, kLangRussian, "124"},
        {75, kLangPolish, ""},     {76, kLangPolish, ""},
        {0, kLangPolish, ""},      {181, kLangPolish, "147"},
        {181, kLangRussian, "14"}, {183, kLangPolish, "36"},
        {183, kLangRussian, "3"},  {188, kLangPolish, "F"},
        {189, kLangPolish, ""},    {189, kLangRussian, "6"},
        {190, kLangRussian, ""},   {18, 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CaseStringOfType(c.type, c.language), c.want) << c.type;
}

TEST(GramTabele, CaseAndNumberOfType) {
    struct Case {
        int type, language;
        bool ok;
        int caseNumber, number;
    };
    const Case cases[] = {
        {18, kLangPolish, true, 1, 1},     {40, kLangRussian, true, 1, 2},  {9, kLangPolish, false, -1, -1},
        {189, kLangPolish, false, -1, -1}, {189, kLangRussian, true, 6, 1}, {100, kLangPolish, false, -1, -1},
        {57, kLangPolish, true, 6, 2},     {7, kLangRussian, true, 7, 1},   {55, kLangPolish, true, 2, 2},
    };
    for (const auto& c : cases) {
        int caseNumber = -1, number = -1;
        EXPECT_EQ(CaseAndNumberOfType(c.type, c.language, caseNumber, number), c.ok) << c.type;
        EXPECT_EQ(caseNumber, c.caseNumber) << c.type;
        EXPECT_EQ(number, c.number) << c.type;
    }
}

TEST(GramTabele, PolishPersonLists) {
    const std::string past[] = {"", "m", "ś"_cp, "", "śmy"_cp, "ście"_cp, "", ""};
    const std::string conditional[] = {"", "bym", "byś"_cp, "by", "byśmy"_cp, "byście"_cp, "by", ""};
    for (int person = 0; person <= 7; ++person) {
        EXPECT_EQ(PolishPastPersonEnding(person), past[person]) << person;
        EXPECT_EQ(PolishConditionalParticle(person), conditional[person]) << person;
    }
}

TEST(GramTabele, StrategiesAndCounts) {
    EXPECT_EQ(GuessStrategiesFor(kLangPolish, kLangRussian), 0b101);
    EXPECT_EQ(GuessStrategiesFor(kLangPolish, 3), 0b101);
    EXPECT_EQ(GuessStrategiesFor(kLangPolish, 5), 0b1);
    EXPECT_EQ(GuessStrategiesFor(kLangRussian, kLangPolish), 0b101);

    struct Case {
        int language, other, kind, rows;
    };
    const Case cases[] = {{kLangPolish, kLangRussian, 0, 166}, {kLangPolish, 5, 0, 166},
                          {kLangPolish, kLangRussian, 2, 473}, {kLangPolish, 5, 2, 0},
                          {kLangRussian, kLangPolish, 0, 157}, {kLangRussian, kLangPolish, 2, 500},
                          {kLangRussian, kLangPolish, 1, 0},   {3, kLangPolish, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SimulatedDataCount(c.language, c.other, c.kind), c.rows)
            << c.language << " " << c.other << " " << c.kind;
}

TEST(GramTabele, TellingRowsOfTheShippedTables) {
    TSymulowaneDane row;
    GetSimulatedData(kLangPolish, kLangRussian, 0, row, 1);
    EXPECT_EQ(row.Cut, "łby"_cp.str());
    EXPECT_EQ(row.Add, "ł"_cp.str());
    EXPECT_EQ(row.Types, ByteSet{114});
    EXPECT_EQ(row.NewType, 127);
    EXPECT_EQ(row.Value1, -1);

    GetSimulatedData(kLangPolish, kLangRussian, 0, row, 31);
    EXPECT_EQ(row.Flags, 0x0100);
    EXPECT_EQ(row.Cut, "że"_cp.str());
    EXPECT_EQ(row.Types, Types(1, 255));

    GetSimulatedData(kLangPolish, kLangRussian, 0, row, 114);
    EXPECT_EQ(row.Pairs, "cyjna=cja,rska=r,yczna=yka,ncka=nt");
    EXPECT_EQ(row.Types, (ByteSet{1, 44, 58, 59, 181} | Types(14, 21) | Types(51, 53)));
    EXPECT_EQ(row.NewType, 82);
    EXPECT_EQ(row.Features, (TCechySlowa{66, 137, 156}));

    GetSimulatedData(kLangPolish, kLangRussian, 0, row, 102);
    EXPECT_EQ(row.Value1, 3);
    EXPECT_EQ(row.Features, (TCechySlowa{136, 155}));

    GetSimulatedData(kLangRussian, kLangPolish, 0, row, 1);
    EXPECT_EQ(row.Cuts, "-ka");
    EXPECT_EQ(row.Types, Types(1, 255) - ByteSet{211});
    EXPECT_EQ(row.Note2, " no");

    GetSimulatedData(kLangRussian, kLangPolish, 0, row, 5);
    EXPECT_EQ(row.Cuts, "ovyj,evyj");
    EXPECT_EQ(row.Add, "a");
    EXPECT_EQ(row.NewType, 81);
    EXPECT_EQ(row.Value2, 2);
    EXPECT_EQ(row.Features, (TCechySlowa{66, 156}));

    GetSimulatedData(kLangRussian, kLangPolish, 0, row, 31);
    EXPECT_EQ(row.Cuts, "ejšij"_cp.str());
    EXPECT_EQ(row.Note3, "bardzo ");

    GetSimulatedData(kLangRussian, kLangPolish, 0, row, 38);
    EXPECT_TRUE(row.Pairs.starts_with("ovatyj=yj,"));
    EXPECT_TRUE(row.Pairs.ends_with(",ovat="));
    EXPECT_EQ(row.Note3, "troch\xEA "); // trochę

    GetSimulatedData(kLangRussian, kLangPolish, 2, row, 11);
    EXPECT_EQ(row.Cuts, "pere");
    EXPECT_EQ(row.LemmaEnds, "irovat',irovat's\xE2"); // the lemma's ending: -ировать, -ироваться
    EXPECT_EQ(row.Note3, "ponownie ");

    GetSimulatedData(kLangRussian, kLangPolish, 0, row, 155);
    EXPECT_EQ(row.Pairs, "ee=yj");
    EXPECT_EQ(row.NewType, 99);
    EXPECT_EQ(row.Value3, 1);

    // A row the table does not fill in is an empty rule.
    GetSimulatedData(kLangRussian, kLangPolish, 0, row, 2);
    EXPECT_TRUE(row.Cuts.empty() && row.Pairs.empty() && row.Cut.empty() && row.Types.Empty());
    EXPECT_EQ(row.Value1, -1);
}

TEST(GramTabele, GetSimulatedDataOutsideATableLeavesTheRow) {
    TSymulowaneDane row;
    row.Cut = "keep";
    for (int index : {0, -1, 167, 100000}) {
        GetSimulatedData(kLangPolish, kLangRussian, 0, row, index);
        EXPECT_EQ(row.Cut, "keep") << index;
    }
    GetSimulatedData(kLangRussian, kLangPolish, 1, row, 1); // Russian has no kind-1 table
    EXPECT_EQ(row.Cut, "keep");
    GetSimulatedData(kLangPolish, 5, 2, row, 1);
    EXPECT_EQ(row.Cut, "keep");
}

TEST(GramTabele, SimulatedDataMatches) {
    TSymulowaneDane plain, needsBit4, syllable, vowel;
    needsBit4.Flags = 0x0010;
    syllable.Flags = 0x0100;
    vowel.Flags = 0x0200;
    TZnajdzOpcje none, selectors, selectorsCapital;
    selectors.Options = 0x0310;
    selectorsCapital.Options = 0x0310;
    selectorsCapital.IgnoreFirstCase = true;
    TZnajdzOpcje capitalBySetting = selectors;
    capitalBySetting.CapitalInitial = true;

    struct Case {
        int language;
        std::string candidate;
        const TSymulowaneDane* row;
        const TZnajdzOpcje* options;
        bool want;
    };
    const Case cases[] = {
        {kLangPolish, "cokolwiek", &plain, &none, true},
        {kLangPolish, "x", &needsBit4, &none, false},
        {kLangPolish, "x", &needsBit4, &selectors, true},
        {kLangRussian, "x", &needsBit4, &none, false},
        {kLangPolish, "zrobił"_cp, &syllable, &none, false}, // flag bit not selected
        {kLangPolish, "zrobił"_cp, &syllable, &selectors, true},
        {kLangPolish, "Zrobił"_cp, &syllable, &selectors, false},
        {kLangPolish, "Zrobił"_cp, &syllable, &selectorsCapital, true},
        {kLangPolish, "Zrobił"_cp, &syllable, &capitalBySetting, true},
        {kLangPolish, "zrbł"_cp, &syllable, &selectors, false}, // no syllable
        {kLangPolish, "gdzie", &vowel, &selectors, true},
        {kLangPolish, "cóż"_cp, &vowel, &selectors, false},
        {kLangPolish, "i", &vowel, &selectors, false}, // one character
        {kLangPolish, "Gdzie", &vowel, &selectors, false},
        {kLangPolish, "Gdzie", &vowel, &selectorsCapital, true},
        {kLangPolish, "taką"_cp, &vowel, &selectors, true},
        {kLangRussian, "Zrbl", &syllable, &selectors, true}, // Russian rows use only the flag test
    };
    for (const auto& c : cases)
        EXPECT_EQ(SimulatedDataMatches(c.language, kLangPolish, c.candidate, *c.row, *c.options), c.want)
            << c.candidate;

    std::string candidate = "Kot";
    FixGuessedCapitals(kLangPolish, candidate, plain);
    EXPECT_EQ(candidate, "Kot");
}

TEST(GramTabele, ParseSimulatedDataTable) {
    const auto t = ParseSimulatedDataTable(
        "# comment\r\n"
        "rows\t4\r\n"
        "2\tflags=0x0200\tpairs=a=b,c=\ttypes=1..3, 7\ttypes2=9\tnewtype=5\tnewcode2=6\ttypeshift=255\t"
        "code2shift=1\tvalue1=0\tvalue2=-4\tvalue3=2\tnote1=\"pół \"\tnote2=x\tnote3=y\tfeatures=0,231\t\n"
        "4\tcut=ść\tadd=\n");
    EXPECT_TRUE(t.Errors.empty()) << (t.Errors.empty() ? "" : t.Errors.front());
    ASSERT_EQ(t.Rows.size(), 4u);
    const TSymulowaneDane& r = t.Rows[1];
    EXPECT_EQ(r.Flags, 0x0200);
    EXPECT_EQ(r.Pairs, "a=b,c=");
    EXPECT_EQ(r.Types, (ByteSet{1, 2, 3, 7}));
    EXPECT_EQ(r.Types2, ByteSet{9});
    EXPECT_EQ(r.NewType, 5);
    EXPECT_EQ(r.NewCode2, 6);
    EXPECT_EQ(r.TypeShift, 255);
    EXPECT_EQ(r.Code2Shift, 1);
    EXPECT_EQ(r.Value1, 0);
    EXPECT_EQ(r.Value2, -4);
    EXPECT_EQ(r.Value3, 2);
    EXPECT_EQ(r.Note1, "pół "_cp.str());
    EXPECT_EQ(r.Note2, "x");
    EXPECT_EQ(r.Note3, "y");
    EXPECT_EQ(r.Features, (TCechySlowa{0, 231}));
    EXPECT_EQ(t.Rows[3].Cut, "ść"_cp.str());
    EXPECT_EQ(t.Rows[0].Value1, -1);
}

TEST(GramTabele, ParseSimulatedDataTableSkipsFaultyLines) {
    struct Case {
        const char* text;
        std::size_t rows;
        const char* error; // start of the first error
    };
    const Case cases[] = {
        {"1\tcut=a\n", 0, "line 1: a rule before the row count"},
        {"rows\t99999999\n", 0, "line 1: row count"},
        {"rows\t-1\n", 0, "line 1: row count"},
        {"rows\t2\nrows\t3\n", 2, "line 2: row count given twice"},
        {"rows\t2\n3\tcut=a\n", 2, "line 2: row number outside 1..2"},
        {"rows\t2\n0\tcut=a\n", 2, "line 2: row number"},
        {"rows\t2\n1\ttypes=\n1\ttypes=1\n", 2, "line 3: row 1 given twice"},
        {"rows\t2\n1\tcolour=red\n", 2, "line 2: unknown key 'colour'"},
        {"rows\t2\n1\tcut\n", 2, "line 2: field without"},
        {"rows\t2\n1\ttypes=1..256\n", 2, "line 2: bad value of 'types'"},
        {"rows\t2\n1\ttypes=5..3\n", 2, "line 2: bad value of 'types'"},
        {"rows\t2\n1\ttypes=1,\n", 2, "line 2: bad value of 'types'"},
        {"rows\t2\n1\tfeatures=232\n", 2, "line 2: bad value of 'features'"},
        {"rows\t2\n1\tnewtype=300\n", 2, "line 2: bad value of 'newtype'"},
        {"rows\t2\n1\tflags=0x1FFFF\n", 2, "line 2: bad value of 'flags'"},
        {"rows\t2\n1\tvalue1=x\n", 2, "line 2: bad value of 'value1'"},
        {"rows\t2\n1\tcut=\xE2\x82\xAC\xE2\x82\n", 2, "line 2: 'cut' is not"}, // cut-off UTF-8
        {"rows\t2\n1\tcut=\xE4\xB8\x80\n", 2, "line 2: 'cut' is not"},         // no Windows-1250 byte
    };
    for (const auto& c : cases) {
        const auto t = ParseSimulatedDataTable(c.text);
        EXPECT_EQ(t.Rows.size(), c.rows) << c.text;
        ASSERT_FALSE(t.Errors.empty()) << c.text;
        EXPECT_EQ(t.Errors.front().rfind(c.error, 0), 0u) << t.Errors.front();
        for (const auto& row : t.Rows) EXPECT_TRUE(row.Types.Empty()) << c.text;
    }
}

TEST(GramTabele, ShippedTablesParseCleanly) {
    // The engine parses its compiled-in copies lazily and skips faulty lines
    // quietly, so check the source files themselves here.
    const std::filesystem::path folder = std::filesystem::path(PRAMIK2_SOURCE_DIR) / "grammar" / "guess";
    struct Case {
        const char* file;
        int language, other, kind;
    };
    const Case cases[] = {{"pl-endings.tsv", kLangPolish, kLangRussian, 0},
                          {"pl-prefixes-ru.tsv", kLangPolish, kLangRussian, 2},
                          {"ru-endings.tsv", kLangRussian, kLangPolish, 0},
                          {"ru-prefixes.tsv", kLangRussian, kLangPolish, 2}};
    for (const auto& c : cases) {
        std::ifstream in(folder / c.file, std::ios::binary);
        ASSERT_TRUE(in) << c.file;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto table = ParseSimulatedDataTable(text);
        EXPECT_TRUE(table.Errors.empty())
            << c.file << ": " << (table.Errors.empty() ? "" : table.Errors.front());
        EXPECT_EQ(static_cast<int>(table.Rows.size()), SimulatedDataCount(c.language, c.other, c.kind))
            << c.file;
    }
}
