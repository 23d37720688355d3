// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransWypowiedzeniePl.h"

#include "UtteranceTestSupport.h"
#include "engine/untTransWypSlowa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace pramik2;
using pramik2::test::WordTexts;

namespace {

// Walks the transfer table once and checks its shape. Each row must have exactly one kind of pass.
// Names must be unique apart from three allowed repeats. Rows sharing a number must sit together
// in ascending order. The test also records which source each numbered group runs for.
TEST(PassList, HasEveryStepInOrderWithItsMarks) {
    // The distinct step numbers in table order; a number absent here, such as 25, must have no row
    // at all.
    const std::vector<int> expected{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                    17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 31, 32, 33,
                                    34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
                                    50, 51, 52, 53, 54, 55, 56, 57, 58, 63, 64, 67, 68, 69, 71, 72,
                                    73, 74, 75, 78, 79, 80, 86, 88, 90, 91, 92, 93};
    // Rows of one number stand together; a group runs for one source when
    // all its rows do.
    std::vector<int> numbers;
    // polish and russian get the numbers whose every row runs for that one source; everyMode gets
    // the numbers that have a NonContextual row.
    std::set<int> polish, russian, everyMode;
    // For each step number, the set of Runs values over all its rows.
    std::map<int, std::set<TZrodloKroku>> sources;
    // Reused after the loop, so generation and finish names are checked against the transfer names
    // too.
    std::set<std::string_view> names;
    for (const TKrokTransferu& s : TransferSteps()) {
        // Comparing the two null tests fails when both pointers are set or both are null, so a row
        // carries either a whole-utterance pass or a per-word pass.
        EXPECT_NE(s.Pass == nullptr, s.WordPass == nullptr) << s.Step;
        if (s.NonContextual) everyMode.insert(s.Step);
        // insert reports false in second when the name was already seen, which marks a repeated
        // row name.
        const bool again = !names.insert(s.Name).second;
        EXPECT_TRUE(!again || s.Name == "MarkImpersonalPredicatives" || s.Name == "MarkVerbValency" ||
                    s.Name == "QuoteLabels")
            << s.Name;
        // A number is pushed only when it differs from the last one pushed. Rows 19, 19, 20 yield
        // {19, 20}. Rows 19, 20, 19 fail on the third row, because 20 < 19 is false.
        if (numbers.empty() || numbers.back() != s.Step) {
            EXPECT_TRUE(numbers.empty() || numbers.back() < s.Step) << s.Step;
            numbers.push_back(s.Step);
        }
        // Runs is the source a row is limited to; a group mixing values ends up in neither polish
        // nor russian below.
        sources[s.Step].insert(s.Runs);
    }
    for (const auto& [n, runs] : sources) {
        // Exact set equality: a group whose rows are split between PolishSource and another value
        // is not counted as Polish-only.
        if (runs == std::set{TZrodloKroku::PolishSource}) polish.insert(n);
        if (runs == std::set{TZrodloKroku::RussianSource}) russian.insert(n);
    }
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(polish, (std::set<int>{2, 7, 16, 17, 35, 44, 50, 56}));
    EXPECT_EQ(russian, (std::set<int>{36, 38, 48, 49, 58, 74}));
    EXPECT_EQ(everyMode, (std::set<int>{1, 93}));

    // Returns a copy of the first row with number n; it is called only with numbers present in
    // expected.
    auto step = [](int n) {
        const auto steps = TransferSteps();
        return *std::find_if(steps.begin(), steps.end(),
                             [n](const TKrokTransferu& s) { return s.Step == n; });
    };
    // Two passes run twice; step 4 runs per word; generation and the finish
    // run in every mode.
    EXPECT_TRUE(step(63).Pass == step(19).Pass);
    // Step 46 reuses the pass of step 40 but is free to carry its own name.
    EXPECT_TRUE(step(46).Pass == step(40).Pass);
    EXPECT_EQ(step(63).Name, step(19).Name);
    EXPECT_TRUE(step(4).WordPass == &TWypowiedzeniePl::ChooseWordMeaning);
    // Every generation and finish row must be NonContextual and hold a whole-utterance Pass. Its
    // name must not repeat any earlier transfer, generation or finish name.
    for (auto table : {GenerationSteps(), FinishSteps()})
        for (const TKrokTransferu& s : table) {
            EXPECT_TRUE(s.NonContextual && s.Pass != nullptr) << s.Name;
            EXPECT_TRUE(names.insert(s.Name).second) << s.Name;
        }
}

// docs/RULES.md, the map of the rules, lists every row of the three tables in
// their order with the conditions it runs under, and every file of rules.
class RulesMapTest : public ::testing::Test {
  protected:
    // Two levels above the fixtures directory is the tree from which docs, engine/rules and
    // tests/golden are reached.
    static std::filesystem::path Root() { return std::filesystem::path(PRAMIK2_FIXTURES_DIR) / ".." / ".."; }

    // Reads the whole map into a string; a file that cannot be opened gives an empty string, which
    // ListsEveryRowOfThePassTablesInOrder rejects up front.
    static std::string Map() {
        std::ifstream in(Root() / "docs" / "RULES.md");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The runs column: the source, the target after an arrow, software text.
    static std::string Runs(const TKrokTransferu& s) {
        // Builds the runs column the map must show. A Russian-source row into Polish limited to
        // software text gives "RU → PL, software text". A row for both sources with no target
        // gives "both".
        std::string runs = s.Runs == TZrodloKroku::PolishSource    ? "PL"
                           : s.Runs == TZrodloKroku::RussianSource ? "RU"
                                                                   : "both";
        if (s.Into == TCelKroku::Polish) runs += " → PL";
        if (s.Into == TCelKroku::Russian) runs += " → RU";
        if (s.SoftwareTextOnly) runs += ", software text";
        return runs;
    }
};

// Rebuilds each documented row and each built row in one format, "prefix+number name (runs)", and
// compares the two lists in order.
TEST_F(RulesMapTest, ListsEveryRowOfThePassTablesInOrder) {
    const std::string map = Map();
    ASSERT_FALSE(map.empty());
    std::vector<std::string> documented, built;
    // Captures the optional G or F prefix, the number, the pass name and the runs cell. The line
    // "| G3 | X | both |" becomes "G3 X (both)".
    const std::regex row(R"(\| ([GF]?)(\d+) \| (\w+) \| ([^|]+) \|)");
    std::istringstream lines(map);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        // position 0 keeps only lines that begin with the row, so the same shape inside a longer
        // line is ignored.
        if (std::regex_search(line, m, row) && m.position(0) == 0)
            documented.push_back(m[1].str() + m[2].str() + " " + m[3].str() + " (" + m[4].str() + ")");
    }
    // Transfer rows carry no prefix, generation rows G and finish rows F, and they are listed in
    // that table order.
    const std::pair<std::string_view, std::span<const TKrokTransferu>> tables[] = {
        {"", TransferSteps()}, {"G", GenerationSteps()}, {"F", FinishSteps()}};
    for (const auto& [prefix, table] : tables)
        for (const TKrokTransferu& s : table)
            built.push_back(std::string(prefix) + std::to_string(s.Step) + " " + std::string(s.Name) + " (" +
                            Runs(s) + ")");
    // Both ways: a row missing from the map, and a documented pass that is
    // no row (or stands elsewhere, or runs otherwise), show as a difference.
    EXPECT_EQ(documented, built);
}

TEST_F(RulesMapTest, NamesEveryFileOfRules) {
    const std::string map = Map();
    int files = 0;
    // Each rules source named untTransWypowiedzeniePl*.cpp must have its family cell in the map.
    for (const auto& entry : std::filesystem::directory_iterator(Root() / "engine" / "rules")) {
        const std::string name = entry.path().filename().string();
        const std::string prefix = "untTransWypowiedzeniePl";
        if (entry.path().extension() != ".cpp" || !name.starts_with(prefix)) continue;
        ++files;
        // Strips the prefix and the four characters of ".cpp": untTransWypowiedzeniePl_X.cpp gives
        // _X, looked up as the cell "| `_X` |".
        const std::string family = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        EXPECT_NE(map.find("| `" + family + "` |"), std::string::npos)
            << name << " has no row among the files of rules";
    }
    // Keeps an empty or misplaced rules directory from passing with nothing checked.
    EXPECT_GT(files, 0);
}

// Every file of rules belongs to one family and includes that family's
// header, never the whole utterance; every pass of the pass tables that lives
// in a file of rules is declared in the header of that file's family.
TEST_F(RulesMapTest, EveryFileIncludesItsFamilyAndEveryPassIsInItsFamily) {
    const std::string map = Map();
    std::map<std::string, std::string> headerOfFamily, familyOfFile;
    std::vector<std::pair<std::string, std::string>> passInFile;
    // Family rows map a T-type to its header under engine/rules.
    const std::regex familyRow(R"(^\| `(T\w+)` \| `(engine/rules/\w+\.h)` \|)");
    // File rows map a file suffix starting with an underscore, taken from the second cell, to its
    // family.
    const std::regex fileRow(R"(^\| [^|]+ \| `(_\w+)` \| `(T\w+)` \|)");
    // Pass rows give a pass name and, in parentheses in the fourth cell, the file suffix that
    // holds it.
    const std::regex passRow(R"(^\| [GF]?\d+ \| (\w+) \| [^|]+ \| [^|]*\((_\w+)\) \|)");
    std::istringstream lines(map);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        // A line may match more than one pattern; a repeated key keeps the last row.
        if (std::regex_search(line, m, familyRow)) headerOfFamily[m[1]] = m[2];
        if (std::regex_search(line, m, fileRow)) familyOfFile[m[1]] = m[2];
        if (std::regex_search(line, m, passRow)) passInFile.emplace_back(m[1], m[2]);
    }
    ASSERT_FALSE(headerOfFamily.empty());
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Root() / "engine" / "rules")) {
        const std::string name = entry.path().filename().string();
        const std::string prefix = "untTransWypowiedzeniePl";
        if (entry.path().extension() != ".cpp" || !name.starts_with(prefix)) continue;
        ++files;
        const std::string file = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        // ASSERT ends the test at the first file the map does not place in a family.
        ASSERT_TRUE(familyOfFile.contains(file)) << name << " has no family";
        const std::string family = familyOfFile[file];
        ASSERT_TRUE(headerOfFamily.contains(family)) << family << " is not among the families";
        const std::string source = read(entry.path());
        // A file of free helpers (the reflexive verbs) defines no member and
        // needs no family.
        if (source.find(family + "::") != std::string::npos) {
            EXPECT_NE(source.find("#include \"" + headerOfFamily[family] + "\""), std::string::npos)
                << name << " does not include the header of " << family;
        }
        // No file may include the header of any other family.
        for (const auto& [other, header] : headerOfFamily) {
            if (other != family) {
                EXPECT_EQ(source.find("#include \"" + header + "\""), std::string::npos)
                    << name << " includes the header of " << other;
            }
        }
        EXPECT_EQ(source.find("#include \"engine/untTransWypowiedzeniePl.h\""), std::string::npos)
            << name << " includes the whole utterance";
    }
    // Every file on disk was found among the map's file rows, so equal counts mean the map lists
    // no file that does not exist.
    EXPECT_EQ(files, familyOfFile.size());
    ASSERT_FALSE(passInFile.empty());
    for (const auto& [pass, file] : passInFile) {
        ASSERT_TRUE(familyOfFile.contains(file)) << pass << ": " << file << " is not a file of rules";
        const std::string header = read(Root() / headerOfFamily[familyOfFile[file]]);
        // Pass names match \w+, so building a regex from them adds no special characters; the
        // header must hold "void Name(".
        EXPECT_TRUE(std::regex_search(header, std::regex("void " + pass + R"(\()")))
            << pass << " is not declared in the header of " << familyOfFile[file];
    }
}

// The golden files' README indexes every file by the family it checks.
TEST_F(RulesMapTest, TheGoldenReadmeIndexesEveryGoldenFile) {
    // The README must name each .tsv of both golden sets as `set/file.tsv` in backticks.
    std::ifstream in(Root() / "tests" / "golden" / "README.md");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    int files = 0;
    for (std::string_view set : {"fixture", "shipped"})
        for (const auto& entry : std::filesystem::directory_iterator(Root() / "tests" / "golden" / set)) {
            if (entry.path().extension() != ".tsv") continue;
            ++files;
            const std::string name = std::string(set) + "/" + entry.path().filename().string();
            EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name;
        }
    EXPECT_GT(files, 0);
}

// Builds a fresh utterance list per call and records the rows the step hook reports.
class DriverTest : public test::UtteranceFixture {
  protected:
    // Splits text in the direction of mode and records the steps of the
    // first utterance while it is transferred.
    std::vector<int> Steps(int mode, std::string_view text, int translationMode) {
        std::vector<int> seen;
        for (const TKrokTransferu* s : Rows(mode, text, translationMode)) seen.push_back(s->Step);
        return seen;
    }

    // The rows the step hook sees while the first utterance of text is
    // transferred and generated.
    std::vector<const TKrokTransferu*> Rows(int mode, std::string_view text, int translationMode,
                                            bool generate = false) {
        // Each call replaces list_, so an utterance reference taken from an earlier call must be
        // fetched again afterwards, as TheParticipleSetsFollowTheSource does.
        Start(mode);
        // The translation mode is set after Start so that it applies to this transfer.
        test::Ctx().Settings.TrybPracy = static_cast<std::uint8_t>(translationMode);
        list_ = std::make_unique<TWypowiedzenia>(&worker_, test::Ctx());
        list_->SplitText(text, u"", true, 0);
        std::vector<const TKrokTransferu*> seen;
        TWypowiedzeniePl& u = *list_->GetUtterance(0);
        u.OnStep = [&seen](const TKrokTransferu& s) { seen.push_back(&s); };
        // Generation runs only when asked, so Steps sees transfer rows alone.
        u.Transfer(0);
        if (generate) u.Generate();
        return seen;
    }

    static std::vector<std::string_view> Names(const std::vector<const TKrokTransferu*>& rows) {
        std::vector<std::string_view> names;
        for (const TKrokTransferu* s : rows) names.push_back(s->Name);
        return names;
    }

    test::StopFlag worker_;
    std::unique_ptr<TWypowiedzenia> list_;
};

TEST_F(DriverTest, NonContextualModesRunOnlyTheFirstAndLastStep) {
    // Modes 5 to 7 run only the NonContextual steps, 1 and 93.
    for (int mode : {5, 6, 7}) EXPECT_EQ(Steps(2, "kot", mode), (std::vector<int>{1, 93})) << mode;
    // A Polish source outside software text: every row but those of the
    // Russian source, of the Polish target and of software text.
    const auto polishRows = std::count_if(TransferSteps().begin(), TransferSteps().end(), [](const auto& s) {
        // A Polish source translates into Russian, so rows targeting Polish drop out. With the
        // single word "kot", the per-word step adds one call, matching its one row.
        return s.Runs != TZrodloKroku::RussianSource && s.Into != TCelKroku::Polish && !s.SoftwareTextOnly;
    });
    EXPECT_EQ(Steps(2, "kot", 0).size(), static_cast<std::size_t>(polishRows));
}

TEST_F(DriverTest, TheHookSeesEveryRowOfAGroupAndOfGeneration) {
    auto has = [](const std::vector<std::string_view>& names, std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // Russian into Polish: the Russian rows of step 90 and the Polish
    // target's generation.
    const auto russian = Names(Rows(1, "kot", 0, true));
    for (std::string_view n : {"ApplyFinalLexicalRules", "InsertPoliteSubject", "RenderRussianDefaults",
                               "DropCommaBeforePolishAnd", "PlacePolishSieAfterClitics"})
        EXPECT_TRUE(has(russian, n)) << n;
    for (std::string_view n : {"QuoteLabels", "AddCommaBeforeRussianAnd", "ApplyRussianPrepositionVowels"})
        EXPECT_FALSE(has(russian, n)) << n;
    const auto polish = Names(Rows(2, "kot", 0, true));
    for (std::string_view n :
         {"MarkInstructionsToNoOne", "AddCommaBeforeRussianAnd", "ApplyRussianPrepositionVowels"})
        EXPECT_TRUE(has(polish, n)) << n;
    for (std::string_view n :
         {"InsertPoliteSubject", "DropCommaBeforePolishAnd", "PlacePolishSieAfterClitics"})
        EXPECT_FALSE(has(polish, n)) << n;
    // Generation runs in the modes without context too.
    const auto plain = Names(Rows(2, "kot", 5, true));
    EXPECT_TRUE(has(plain, "CacheOutputTexts") && has(plain, "InsertPolishClauseCommas"));
}

TEST_F(DriverTest, StepsOfTheOtherSourceAreSkipped) {
    const std::vector<int> polish = Steps(2, "kot", 0);
    const std::vector<int> russian = Steps(1, "kot", 0);
    // Each row of a group runs once.
    auto rows = [](int n) {
        return std::count_if(TransferSteps().begin(), TransferSteps().end(),
                             [n](const TKrokTransferu& s) { return s.Step == n; });
    };
    // Russian-only groups: none of their rows run for a Polish source, and each runs exactly once
    // for a Russian one.
    for (int n : {36, 38, 48, 49, 58, 74}) {
        EXPECT_EQ(std::count(polish.begin(), polish.end(), n), 0) << n;
        EXPECT_EQ(std::count(russian.begin(), russian.end(), n), rows(n)) << n;
    }
    // Polish-only groups, the mirror of the loop above.
    for (int n : {2, 7, 16, 17, 35, 44, 50}) {
        EXPECT_EQ(std::count(polish.begin(), polish.end(), n), rows(n)) << n;
        EXPECT_EQ(std::count(russian.begin(), russian.end(), n), 0) << n;
    }
}

TEST_F(DriverTest, TheParticipleSetsFollowTheSource) {
    // Mode 5 runs no context steps, so the participle sets are filled regardless of them,
    // according to the source.
    Steps(1, "kot", 5);
    TWypowiedzeniePl& ru = *list_->GetUtterance(0);
    EXPECT_TRUE(ru.ParticipleCategories.Has(151) && ru.ParticipleCategories.Has(237));
    EXPECT_FALSE(ru.ParticipleCategories.Has(181));
    EXPECT_EQ(ru.PassiveParticipleCategories.Count(), 17 + 17);
    EXPECT_EQ(ru.ActiveParticipleCategories.Count(), 30);
    // This call rebuilds list_, so ru is not used past this point.
    Steps(2, "kot", 5);
    TWypowiedzeniePl& pl = *list_->GetUtterance(0);
    EXPECT_EQ(pl.ParticipleCategories.Count(), 21);
    EXPECT_TRUE(pl.PassiveParticipleCategories.Has(160) && !pl.PassiveParticipleCategories.Has(161));
    EXPECT_TRUE(pl.ActiveParticipleCategories.Has(161));
}

TEST_F(DriverTest, AStopEndsTheTransferAfterTheCurrentStep) {
    Start(2);
    list_ = std::make_unique<TWypowiedzenia>(&worker_, test::Ctx());
    list_->SplitText("kot (dom) kot", u"", true, 0);
    TWypowiedzeniePl& u = *list_->GetUtterance(0);
    auto* nested = dynamic_cast<TWypowiedzenia*>(u.Word(0).NestedUtterances.get());
    ASSERT_NE(nested, nullptr);
    std::vector<int> seen, nestedSeen;
    u.OnStep = [&](const TKrokTransferu& s) {
        seen.push_back(s.Step);
        // The stop is requested inside the hook for step 40; no later step is reported.
        if (s.Step == 40) worker_.Terminate();
    };
    nested->GetUtterance(0)->OnStep = [&](const TKrokTransferu& s) { nestedSeen.push_back(s.Step); };
    u.Transfer(0);
    EXPECT_EQ(seen.back(), 40);
    // The nested utterance of the parenthesis is never transferred once the stop is set.
    EXPECT_TRUE(nestedSeen.empty());
}

TEST_F(DriverTest, AnUtteranceWithoutWordsRunsOnlyItsNestedUtterances) {
    Start(2);
    list_ = std::make_unique<TWypowiedzenia>(&worker_, test::Ctx());
    // An utterance with no words: Transfer reports no step, and Generate and Finish still complete
    // with empty output.
    list_->AddUtterance();
    TWypowiedzeniePl& u = *list_->GetUtterance(0);
    std::vector<int> seen;
    u.OnStep = [&](const TKrokTransferu& s) { seen.push_back(s.Step); };
    u.Transfer(0);
    EXPECT_TRUE(seen.empty());
    u.Generate();
    u.Finish();
    EXPECT_EQ(u.OutputText(), "");
}

TEST_F(DriverTest, ATextGoesThroughTheSplitterThePhasesAndTheOutput) {
    Start(1);                                                   // Russian into Polish
    Main({"v _##91 w", "vtornik _##1 wtorek", "dom _##1 dom"}); // 91: a preposition
    list_ = std::make_unique<TWypowiedzenia>(&worker_, test::Ctx());
    list_->SplitText("V vtornik. V dom (v vtornik)!", u"", true, 0);
    // The parenthesis becomes nested inside the second utterance rather than a third one.
    ASSERT_EQ(list_->Count(), 2);
    std::string out;
    for (int k = 0; k < list_->Count(); ++k) {
        TWypowiedzeniePl& u = *list_->GetUtterance(k);
        u.Transfer(0);
        u.Generate();
        u.Finish();
        out += u.OutputText();
    }
    // "v" before "vtornik" renders as "We", and the parenthesised "v vtornik" as "we".
    EXPECT_EQ(out, "We wtorek. W dom (we wtorek)!");
}

TEST_F(DriverTest, ForceLemmaRepointsTheFirstDictionaryMeaning) {
    Start(2);
    Main({"kot _##1 kot", "dom _##1 dom"});
    list_ = std::make_unique<TWypowiedzenia>(&worker_, test::Ctx());
    list_->SplitText("kot", u"", true, 0);
    TWypowiedzeniePl& u = *list_->GetUtterance(0);
    ASSERT_EQ(u.Word(0).Meanings.Count(), 1);
    // Returns true for an existing word index and repoints its single meaning to the entry of the
    // new lemma.
    EXPECT_TRUE(u.ForceLemma(0, "dom"));
    EXPECT_EQ(u.Word(0).Meanings.Count(), 1);
    EXPECT_EQ(u.Word(0).Meanings.Item(0).Lemma, "dom");
    EXPECT_EQ(u.Word(0).Meanings.Item(0).EntryIndex, 0);
    EXPECT_EQ(u.Word(0).Lemma, "dom");
    // A lemma no dictionary holds leaves the meaning as it was.
    EXPECT_TRUE(u.ForceLemma(0, "zzz"));
    EXPECT_EQ(u.Word(0).Meanings.Item(0).Lemma, "dom");
    EXPECT_EQ(u.Word(0).Lemma, "zzz");
    // Index 3 is beyond the one word, so false.
    EXPECT_FALSE(u.ForceLemma(3, "dom"));
    EXPECT_TRUE(u.IsKnownWord("kot", false));
    EXPECT_FALSE(u.IsKnownWord("pies", false));
}

#ifndef NDEBUG
TEST_F(DriverTest, ADebugBuildStopsAPassThatWritesIntoTheDefaultWord) {
    Start(2);
    list_ = std::make_unique<TWypowiedzenia>(&worker_, test::Ctx());
    list_->SplitText("kot", u"", true, 0);
    TWypowiedzeniePl& u = *list_->GetUtterance(0);
    u.OnStep = [&u](const TKrokTransferu& s) {
        // An out-of-range index hands back the shared default word; the debug build aborts the
        // transfer after a pass writes into it.
        if (s.Step == 21) u.Word(5).IncludeFlag(wf::GroupHead); // word 5 does not exist
    };
    EXPECT_DEATH(u.Transfer(0), "default word or group");
}
#endif

TEST(DriverDefaults, TheFingerprintSeesWritesIntoTheDefaults) {
    TWypowiedzeniePl u;
    // The fingerprint follows the contents of the default word and group: undoing a flag restores
    // the same value.
    const std::string clean = DefaultsFingerprint(u.WordList);
    u.WordList.DefaultWord()->IncludeFlag(wf::Number);
    EXPECT_NE(DefaultsFingerprint(u.WordList), clean);
    u.WordList.DefaultWord()->ExcludeFlag(wf::Number);
    EXPECT_EQ(DefaultsFingerprint(u.WordList), clean);
    u.WordList.DefaultGroup()->GroupType = 6;
    EXPECT_NE(DefaultsFingerprint(u.WordList), clean);
}

} // namespace
