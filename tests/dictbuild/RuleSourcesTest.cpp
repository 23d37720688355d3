// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-curated rule-support sources: entries with governed cases, tags
// and star codes, extra index lines, category lists and collocation templates,
// read back by the dictionary store; a bad row stops the build.
#include "dictionary/untLinieSlownika.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikKolokacji.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "dictionary/untTransSlownikSlowo.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/DictSort.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untZnajdzOpcje.h"
#include "tools/dictbuild/BuildDict.h"
#include "tools/dictbuild/DictWriters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pramik2::dictbuild {
namespace {

using namespace pramik2::literals;

class RuleSources : public ::testing::Test {
  protected:
    // Every test gets its own folder, named after the test, under PRAMIK2_TEST_TMP when that is
    // set and non-empty, or else under the system temp folder. remove_all runs first, so files
    // left by an earlier failed run can't leak into this build.
    void SetUp() override {
        // These init calls and CreateLineCodec run before any build or load, because the builder
        // and the decoders use the line codec that TearDown frees.
        InitUtils();
        InitStaleApp();
        SetAppId(14, 2, 0, 1);
        CreateLineCodec();
        const char* tmp = std::getenv("PRAMIK2_TEST_TMP");
        dir_ =
            std::filesystem::path(tmp && *tmp ? tmp : std::filesystem::temp_directory_path().string()) /
            ("rulesources-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The baseline glossaries hold only uczyć and w (Polish side) and ждать (Russian side).
        // pl-codes.tsv gives uczyć the code 5, which its star sub-record takes later. czekać gets
        // no code row, so the build reports one unfitted code.
        Write("pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\n"
                           "uczyć\t1\tv\timperf\t1\t\tучи́ть\n"
                           "w\t1\tpreposition\t\t1\t\tв\n");
        Write("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                           "ждать\tv\tINFN,impf\t1\tczekać\timperf\t\n");
        Write("pl-codes.tsv", "lemma\tpos\tcode\tscore\tmatched\tattested\nuczyć\tv\t5\t1.000\t41\t41\n");
    }
    void TearDown() override {
        FreeLineCodec();
        std::filesystem::remove_all(dir_);
    }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode writes the bytes as given, with no newline translation, so the line numbers
        // in error messages match the text.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // Builds from dir_ into dir_/out with the second option left empty. It keeps the report's
    // count of unfitted codes for the tests and returns the builder's result, with error filled on
    // failure.
    bool Build(std::string& error) {
        BuildReport report;
        const bool ok = BuildDictionaries(BuildOptions{dir_.string(), "", Out()}, report, error);
        unfitted_ = report.unfittedCodes;
        return ok;
    }
    std::string Out() const { return (dir_ / "out").string(); }
    // The parsed entry of a headword of a built main dictionary.
    void Entry(const char* file, int language, const std::string& headword, TTransSlownikSlowo& entry) {
        TLinieSlownika lines;
        ASSERT_TRUE(lines.LoadFromFile(Out() + "/" + file));
        auto d = MakeMainFormatDictionary(kKindMain, language, 6 - language);
        d->BindLines(&lines);
        TZnajdzOpcje r;
        FillSearchOptions(headword, {.IgnoreFirstCase = true, .AllCapitals = true}, r);
        ASSERT_TRUE(d->Find(r)) << headword;
        entry.Parse(DecodeDictionaryLine(lines.Get(r.Index), *d), false, *d);
    }
    std::filesystem::path dir_;
    int unfitted_ = 0;
};

// Each rule row tests one column. The cases column goes to MarkedWord, a $n mark gives a
// government with target case n, "; +61 …" adds a second sense with qualifier 61, a star goes onto
// a sub-record, and a row with only groups gives the entry's tag.
TEST_F(RuleSources, EntriesCarryGovernedCasesTagsAndStarCodes) {
    Write("rules-pl-ru.tsv", "pl\tcases\tgroups\tcode\tstar\tru\n"
                             "w\t46\t\t91\t\tв *91 $6\n"
                             "w1\t6\t\t91\t\tв *91 $6; +61 через *91 $4\n"
                             "przez1\t4\t\t91\t\t(agens) $5\n"
                             "uczyć\t\t\t=v\t*R\tучи́ться *5 $2:3\n"
                             "uczyć\t\tVT\t\t\t\n");
    Write("rules-ru-pl.tsv", "ru\tcases\tgroups\tcode\tstar\tpl\n"
                             "ждать\t\tV\t5\t\tczekać *=v $2:na4 $4:na4\n");
    std::string error;
    ASSERT_TRUE(Build(error)) << error;
    // The ru-pl row's *=v has nothing to resolve against for czekać, because pl-codes.tsv covers
    // only uczyć.
    EXPECT_EQ(unfitted_, 1); // czekać has no fitted code here

    TTransSlownikSlowo e;
    Entry(kPolRusMain, 0, "w", e);
    // The cases column is kept verbatim as a string, "46", not split into 4 and 6.
    EXPECT_EQ(e.MarkedWord, "46");
    ASSERT_GE(e.SubRecords.Count(), 1);
    const TTransSlownikZnaczenie& first = *e.SubRecords.GetItem(0)->Senses.GetItem(0);
    EXPECT_EQ(first.GetWord(0), "v");
    ASSERT_EQ(first.Government.Count(), 1);
    EXPECT_EQ(first.Government.GetItem(0)->TargetCase(), 6);
    // The glossary's own "в" repeats the leading sense and adds none.
    EXPECT_EQ(e.SubRecords.GetItem(0)->Senses.Count(), 1);

    Entry(kPolRusMain, 0, "w1", e);
    // The w1 row's cases column is 6, so MarkedWord is "6".
    EXPECT_EQ(e.MarkedWord, "6");
    ASSERT_EQ(e.SubRecords.GetItem(0)->Senses.Count(), 2);
    const TTransSlownikZnaczenie& time = *e.SubRecords.GetItem(0)->Senses.GetItem(1);
    EXPECT_EQ(time.GetWord(0), "čerez"_cp.str());
    // The text after "; " in the ru column becomes the second sense of the same sub-record,
    // carrying qualifier 61.
    EXPECT_TRUE(time.Qualifiers.Has(61));

    // A sense of a context group and a government only: no word to print.
    Entry(kPolRusMain, 0, "przez1", e);
    const TTransSlownikZnaczenie& agent = *e.SubRecords.GetItem(0)->Senses.GetItem(0);
    EXPECT_EQ(agent.Text(), "");
    ASSERT_EQ(agent.Government.Count(), 1);
    // "(agens) $5" has no word, so Text() is empty, while $5 still gives one government with
    // target case 5.
    EXPECT_EQ(agent.Government.GetItem(0)->TargetCase(), 5);

    // The star sub-record takes the fitted code through its label; the tag
    // of a row without senses reaches the glossary's entry.
    Entry(kPolRusMain, 0, "uczyć"_cp.str(), e);
    EXPECT_EQ(e.TagText, "VT");
    ASSERT_GE(e.SubRecords.Count(), 2);
    // The star column "*R" is stored lower-case. Code comes from pl-codes.tsv (5), even though the
    // row's code column says =v.
    EXPECT_EQ(e.SubRecords.GetItem(0)->StarCode, "*r");
    EXPECT_EQ(e.SubRecords.GetItem(0)->Code, "5");
    EXPECT_EQ(e.SubRecords.GetItem(0)->Senses.GetItem(0)->GetWord(0), "učít'sâ"_cp.str());
    // The sub-record from the glossary follows the star one and has no star.
    EXPECT_EQ(e.SubRecords.GetItem(1)->StarCode, "");

    // A Russian headword keeps its tag group in the line; the government's
    // target preposition is Polish, its source case Russian.
    TLinieSlownika lines;
    ASSERT_TRUE(lines.LoadFromFile(Out() + "/" + kRusPolMain));
    auto ru = MakeMainFormatDictionary(kKindMain, 6, 0);
    bool seen = false;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string line = DecodeDictionaryLine(lines.Get(i), *ru);
        // rfind(prefix, 0) is a starts-with test. The headword ends at '_', so the prefix matches
        // this headword's lines only.
        if (line.rfind("ždat'_"_cp.str(), 0) != 0) continue;
        seen = true;
        EXPECT_NE(line.find("{V}"), std::string::npos) << line;
        // The source wrote *=v, and the line must show *5, the row's code column, with the $ marks
        // unchanged.
        EXPECT_NE(line.find("czekać *5 $2:na4 $4:na4"_cp.str()), std::string::npos) << line;
    }
    EXPECT_TRUE(seen);
}

// звонить has both a rule row and a government row, so its one sense merges their marks. жалеть
// has only a government row and becomes a sense on its own.
TEST_F(RuleSources, GovernmentTableAddsToTheRuleSenseOfItsEquivalent) {
    // A row of the government table whose equivalent a rule row gives adds
    // its government to that sense; a row of another verb is a sense of its
    // own, first in its entry.
    Write("rules-ru-pl.tsv", "ru\tcases\tgroups\tcode\tstar\tpl\n"
                             "звонить\t\t\t5\t\tdzwonić *5 $3:do2\n");
    // A line starting with '#' is skipped and does not count as a row.
    Write("government-ru-pl.tsv", "ru\tcases\tgroups\tcode\tstar\tpl\n"
                                  "# a comment line\n"
                                  "звонить\t\t\t5\t\tdzwonić *5 $в4:do2 $3:do2\n"
                                  "жалеть\t\t\t5\t\tżałować *5 $о6:2\n");
    std::string error;
    ASSERT_TRUE(Build(error)) << error;
    TTransSlownikSlowo e;
    Entry(kRusPolMain, 6, "zvonit'"_cp.str(), e);
    ASSERT_GE(e.SubRecords.Count(), 1);
    ASSERT_EQ(e.SubRecords.GetItem(0)->Senses.Count(), 1);
    const TTransSlownikZnaczenie& call = *e.SubRecords.GetItem(0)->Senses.GetItem(0);
    ASSERT_EQ(call.Government.Count(), 2); // $3:do2 is not repeated
    // The government at index 1 came from the table and is the one checked here: preposition "do",
    // case 2.
    EXPECT_EQ(call.Government.GetItem(1)->TargetPreposition, "do");
    EXPECT_EQ(call.Government.GetItem(1)->TargetCase(), 2);
    Entry(kRusPolMain, 6, "žalet'"_cp.str(), e);
    ASSERT_GE(e.SubRecords.Count(), 1);
    const TTransSlownikZnaczenie& regret = *e.SubRecords.GetItem(0)->Senses.GetItem(0);
    // With no rule row for жалеть, the government row alone supplies the first sense and its word.
    EXPECT_EQ(regret.GetWord(0), "żałować"_cp.str());
    ASSERT_EQ(regret.Government.Count(), 1);
    // "$о6:2" gives one government whose target case is 2.
    EXPECT_EQ(regret.Government.GetItem(0)->TargetCase(), 2);
}

// The glossary keys идти́ with stress, and the rule rows key идти without it. The build must merge
// them into one line, and ждать, written the same in both files, must still give one line.
TEST_F(RuleSources, RuleRowsJoinTheStressedGlossaryEntryOfTheirWord) {
    // Rule rows name Russian words without stress, the glossary with it: one
    // entry must come out, with the rule row's tag and sense first.
    Write("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                       "идти́\tv\tINFN,impf,intr\t1\tiść\timperf\t\n"
                       "ждать\tv\tINFN,impf\t1\tczekać\timperf\t\n");
    Write("rules-ru-pl.tsv", "ru\tcases\tgroups\tcode\tstar\tpl\n"
                             "идти\t\t\t5\t\tpadać *5\n"
                             "идти\t\tV\t\t\t\n"
                             "ждать\t\tV\t\t\t\n");
    std::string error;
    ASSERT_TRUE(Build(error)) << error;
    TLinieSlownika lines;
    ASSERT_TRUE(lines.LoadFromFile(Out() + "/" + kRusPolMain));
    auto ru = MakeMainFormatDictionary(kKindMain, 6, 0);
    for (const std::string& word : {std::string("idti"), "ždat'"_cp.str()}) {
        std::vector<std::string> found;
        for (int i = 0; i < lines.Count(); ++i) {
            const std::string line = DecodeDictionaryLine(lines.Get(i), *ru);
            // The headword is the text before the first '_'. StressToMark brings it to the same
            // spelling as word, so both the stressed and the unstressed line would match if both
            // existed.
            if (StressToMark(line.substr(0, line.find('_')), 6, false) == word) found.push_back(line);
        }
        ASSERT_EQ(found.size(), 1u) << word;
        EXPECT_NE(found[0].find("{V}"), std::string::npos) << found[0];
    }
    TTransSlownikSlowo e;
    Entry(kRusPolMain, 6, "idti", e);
    ASSERT_GE(e.SubRecords.Count(), 1);
    // The rule's sense padać must come before the glossary's iść.
    EXPECT_EQ(e.SubRecords.GetItem(0)->Senses.GetItem(0)->GetWord(0), "padać"_cp.str());
}

TEST_F(RuleSources, IndexLinesCategoriesAndTemplates) {
    Write("rules-pl-ru.tsv", "pl\tcases\tgroups\tcode\tstar\tru\nje2\t\t\t5\t\tесть *5\n");
    // The type column of an index row reaches the reference as Code1, here 103.
    Write("rules-pl-index.tsv", "form\ttype\tlemma\tpriority\nje2\t103\tje2\t\n");
    // month$ appears on two rows that are not next to each other, and both items must land in the
    // one category.
    Write("categories-pl.tsv", "category\titem\nmonth$\tstyczeń\nczas$\tgodzina\nmonth$\tluty\n");
    Write("categories-ru.tsv", "category\titem\ncountry$\tФра́нция\n");
    Write("templates-ru-pl.tsv", "key\tpattern\n"
                                 "сидеть\tv. за столом|партой = siedzieć *5 $за5:przy6\n"
                                 "сидеть\tv. S кот = siedzieć *5\n");
    std::string error;
    ASSERT_TRUE(Build(error)) << error;

    // The key keeps the category of a finite verb, not the infinitive's.
    TLinieSlownika indexLines;
    ASSERT_TRUE(indexLines.LoadFromFile(Out() + "/" + kPolIndex));
    // The form index is opened with language 0 and other side 6, using the shared index separator.
    TTransSlownikOdwolan index(kKindFormIndex, kCodecFormIndex, 0, 6, kIndexSeparator);
    index.BindLines(&indexLines);
    int at = -1;
    ASSERT_TRUE(index.FindFormReferences("je2", at));
    EXPECT_EQ(index.References.Count(), 1);
    EXPECT_EQ(index.References.GetItem(0)->Code1, 103);

    TLinieSlownika categoryLines;
    ASSERT_TRUE(categoryLines.LoadFromFile(Out() + "/" + kPolCategories));
    TTransSlownikKategorii categories(5, kCodecOtherList, 0, 6, '=', ',');
    categories.BindLines(&categoryLines);
    EXPECT_TRUE(categories.InCategory("luty", "month$"));
    EXPECT_TRUE(categories.InCategory("godzina", "czas$"));
    // Membership matches whole items, so "lut" fails although "luty" starts with it.
    EXPECT_FALSE(categories.InCategory("lut", "month$"));
    TLinieSlownika russianCategories;
    ASSERT_TRUE(russianCategories.LoadFromFile(Out() + "/" + kRusCategories));
    TTransSlownikKategorii ruCategories(5, kCodecOtherList, 6, 0, '=', ',');
    ruCategories.BindLines(&russianCategories);
    EXPECT_TRUE(ruCategories.InCategory("Franciâ"_cp.str(), "country$"));

    // Both templates of a key come back, in the order they were written.
    TLinieSlownika templateLines;
    ASSERT_TRUE(templateLines.LoadFromFile(Out() + "/" + kRusPolCollocations));
    // Templates are found by the key's transliterated spelling.
    TTransSlownikKolokacji templates(6, kCodecOtherList, 6, 0, '_', ';');
    templates.BindLines(&templateLines);
    int index2 = -1;
    ASSERT_TRUE(templates.FindCollocations("sidet'"_cp.str(), index2));
    ASSERT_EQ(templates.Collocations.Count(), 2);
    const TKolokacja& first = *templates.Collocations.GetItem(0);
    EXPECT_EQ(first.Abbreviation, "v.");
    // Abbreviation is the "v." that opens the pattern, and Translation is everything after " = ",
    // as written.
    EXPECT_EQ(first.Translation, "siedzieć *5 $za5:przy6"_cp.str());
    ASSERT_EQ(first.Elements.size(), 2u);
    EXPECT_EQ(first.Elements[0], "za");
    // The source's "столом|партой" comes back as a single element with the two alternatives joined
    // by a comma.
    EXPECT_EQ(first.Elements[1], "stolom,partoj");
    // The second template's "S" comes back as Tags "<S>", which also shows the two templates kept
    // the order in which they were written.
    EXPECT_EQ(templates.Collocations.GetItem(1)->Tags, "<S>");

    // Missing sources give empty files, so the program folder is complete.
    EXPECT_TRUE(std::filesystem::exists(Out() + "/" + kPolRusCollocations));
}

// The English word list is the category english$ of the Polish list, beside
// the categories of categories-pl.tsv; a line that is no lower-case word
// stops the build with the file and line named.
TEST_F(RuleSources, EnglishWordsMakeACategoryOfThePolishList) {
    Write("categories-pl.tsv", "category\titem\nmonth$\tstyczeń\n");
    // A '#' comment line and a blank line are skipped, leaving two words.
    Write("english-words.txt", "# a comment\nsocket\n\nresponse\n");
    std::string error;
    ASSERT_TRUE(Build(error)) << error;
    TLinieSlownika lines;
    ASSERT_TRUE(lines.LoadFromFile(Out() + "/" + kPolCategories));
    TTransSlownikKategorii categories(5, kCodecOtherList, 0, 6, '=', ',');
    categories.BindLines(&lines);
    EXPECT_TRUE(categories.InCategory("socket", "english$"));
    EXPECT_TRUE(categories.InCategory("response", "english$"));
    EXPECT_FALSE(categories.InCategory("sock", "english$"));
    EXPECT_FALSE(categories.InCategory("styczeń"_cp.str(), "english$"));
    EXPECT_TRUE(categories.InCategory("styczeń"_cp.str(), "month$"));

    for (const char* bad : {"socket\nSocket\n", "socket\nsocket's\n", "socket\nżółw\n"}) {
        Write("english-words.txt", bad);
        EXPECT_FALSE(Build(error)) << bad;
        EXPECT_NE(error.find("english-words.txt:2"), std::string::npos) << error;
    }
}

// The rules read the groups of names from the main dictionaries.
TEST_F(RuleSources, NamesStandInTheMainDictionariesWithTheirGroups) {
    Write("ru-pl.tsv", "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n"
                       "ве́ра\tn\tNOUN,inan,femn\t1\twiara\tf\t\n");
    Write("names.tsv", "type\tpl\tru\tcode\tsource\n"
                       "city\tMoskwa\tМосква́\t\tfreedict\n"
                       "given-name-f\tWiara\tВе́ра\t\tfreedict\n"
                       "language\tpolski\tпо́льский\t\tiso-codes\n"
                       "city\tNowy Jork\tНью-Йо́рк\t\tfreedict\n");
    std::string error;
    ASSERT_TRUE(Build(error)) << error;
    // Cases pair a headword with the feature its name type must set. lowPriority is true only
    // where the name also exists as a common word in the glossary.
    struct Case {
        const char* file;
        int language;
        std::string headword;
        int feature;
        bool lowPriority;
    } cases[] = {
        {kRusPolMain, 6, "Moskvá"_cp.str(), 183, false},
        {kPolRusMain, 0, "Moskwa", 183, false},
        {kRusPolMain, 6, "Véra"_cp.str(), 180, true}, // also the common word вера
        {kPolRusMain, 0, "Wiara", 180, false},
    };
    for (const auto& c : cases) {
        TTransSlownikSlowo e;
        Entry(c.file, c.language, c.headword, e);
        EXPECT_EQ(e.Headword, c.headword);
        EXPECT_TRUE(e.Categories.Has(c.feature)) << c.headword;
        EXPECT_EQ(e.Categories.Has(2), c.lowPriority) << c.headword;
    }
    // Kinds the rules do not read, and names of several words, stay out.
    TLinieSlownika lines;
    ASSERT_TRUE(lines.LoadFromFile(Out() + "/" + kPolRusMain));
    auto d = MakeMainFormatDictionary(kKindMain, 0, 6);
    d->BindLines(&lines);
    // A language name and the two-word city must not be found in the Polish main dictionary.
    for (const char* word : {"polski", "Nowy Jork"}) {
        TZnajdzOpcje r;
        FillSearchOptions(word, {.IgnoreFirstCase = true, .AllCapitals = true}, r);
        EXPECT_FALSE(d->Find(r)) << word;
    }
}

TEST_F(RuleSources, ABadRowStopsTheBuildNamingIt) {
    struct Case {
        const char* file;
        const char* text;
        const char* where;
    } cases[] = {
        {"rules-pl-ru.tsv", "pl\tcases\tgroups\tcode\tstar\tru\nw1\t6x\t\t91\t\tв *91\n",
         "rules-pl-ru.tsv:2"},
        {"rules-pl-ru.tsv", "pl\tcases\tgroups\tcode\tstar\tru\nw1\t6\t\t91\t\tв, во *91\n",
         "rules-pl-ru.tsv:2"},
        {"rules-ru-pl.tsv", "ru\tcases\tgroups\tcode\tstar\tpl\nв1\t\t\t91\t*R\tw\n", "rules-ru-pl.tsv:2"},
        {"rules-pl-ru.tsv", "pl\tcases\tgroups\tcode\tstar\tru\nnie1\t\t\t93\t\t\n", "rules-pl-ru.tsv:2"},
        {"categories-pl.tsv", "category\titem\nczas\tgodzina\n", "categories-pl.tsv:2"},
        {"templates-pl-ru.tsv", "key\tpattern\niść\tv. po c4 idti\n", "templates-pl-ru.tsv:2"},
        {"rules-pl-ru.tsv", "pl\tcases\tgroups\tcode\tstar\tru\nw1\t6\t\t91\t\t*=v в\n", "rules-pl-ru.tsv:2"},
        {"rules-pl-index.tsv", "form\ttype\tlemma\tpriority\nje2\t1030\tje2\t\n", "rules-pl-index.tsv:2"},
    };
    for (const auto& c : cases) {
        // Before each case, all five files are removed, so only the case's own file can make the
        // build fail.
        for (const char* name : {"rules-pl-ru.tsv", "rules-ru-pl.tsv", "categories-pl.tsv",
                                 "templates-pl-ru.tsv", "rules-pl-index.tsv"})
            std::filesystem::remove(dir_ / name);
        Write(c.file, c.text);
        std::string error;
        EXPECT_FALSE(Build(error)) << c.file;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
    }
}

// The category and template files the build put into the program folder:
// searchable, and they survive the loader's preparation.
TEST(BuiltRuleFiles, CategoriesAndTemplatesLoad) {
    // Runs on the dictionaries built into the shared folder and skips when none are there. With no
    // fixture, it does its own init and frees the codec at the end.
    const std::string share = PRAMIK2_SHARE_DIR;
    if (!std::filesystem::exists(share + "/" + kPolCategories)) GTEST_SKIP() << "no built dictionaries";
    InitUtils();
    InitStaleApp();
    SetAppId(14, 2, 0, 1);
    CreateLineCodec();
    struct Case {
        const char* categories;
        const char* templates;
        int language;
        // Eleven Polish and six Russian category lines, one per category. The Polish count
        // includes english$.
        std::size_t lines; // one per category
        std::string word, category, key;
    } cases[] = {
        {kPolCategories, kPolRusCollocations, 0, 11, "godzina", "czas$", "padać"_cp.str()},
        {kPolCategories, kPolRusCollocations, 0, 11, "styczeń"_cp.str(), "month$", "na2"},
        {kPolCategories, kPolRusCollocations, 0, 11, "obiad", "zdarzenie$", "padać"_cp.str()},
        {kPolCategories, kPolRusCollocations, 0, 11, "socket", "english$", "padać"_cp.str()},
        {kRusCategories, kRusPolCollocations, 6, 6, "Franciâ"_cp.str(), "country$", "sidet'"_cp.str()},
        {kRusCategories, kRusPolCollocations, 6, 6, "mesâc"_cp.str(), "czas$", "v1"},
    };
    for (const auto& c : cases) {
        TLinieSlownika categoryLines, templateLines;
        ASSERT_TRUE(categoryLines.LoadFromFile(share + "/" + c.categories));
        ASSERT_TRUE(templateLines.LoadFromFile(share + "/" + c.templates));
        std::vector<std::string> plain;
        for (const TLinia& l : categoryLines.Items)
            plain.push_back(LineCodec().DecodeRecord(l.View(), 14, kCodecOtherList));
        EXPECT_EQ(plain.size(), c.lines) << c.categories;
        int missing = -1;
        // The decoded lines must be in search order for the language's alphabet under
        // kSearchCompareBase, keyed by CategoryLineKey. On failure, missing names the offending
        // line.
        EXPECT_TRUE(IsSearchableDictionary(plain, AlphabetOfLanguage(c.language), kSearchCompareBase,
                                           CategoryLineKey, &missing))
            << c.categories << " line " << missing;
        TTransSlownikKategorii categories(5, kCodecOtherList, c.language, 6 - c.language, '=', ',');
        categories.BindLines(&categoryLines);
        TTransSlownikKolokacji templates(6, kCodecOtherList, c.language, 6 - c.language, '_', ';');
        templates.BindLines(&templateLines);
        // The loader's order is followed: category references are expanded first, then templates
        // are prepared, then categories are substituted into them. Lookups run only after all
        // three.
        ExpandCategoryReferences(categories);
        PrepareCollocations(templates);
        SubstituteCategories(templates, categories);
        EXPECT_TRUE(categories.InCategory(c.word, c.category)) << c.word;
        int at = -1;
        ASSERT_TRUE(templates.FindCollocations(c.key, at)) << c.key;
        // After preparation, every template found for the key must still have a translation and an
        // abbreviation.
        for (int i = 0; i < templates.Collocations.Count(); ++i) {
            const TKolokacja& k = *templates.Collocations.GetItem(i);
            EXPECT_FALSE(k.Translation.empty()) << c.key;
            EXPECT_FALSE(k.Abbreviation.empty()) << c.key;
        }
    }
    FreeLineCodec();
}

} // namespace
} // namespace pramik2::dictbuild
