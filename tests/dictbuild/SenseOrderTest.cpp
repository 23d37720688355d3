// SPDX-License-Identifier: GPL-3.0-or-later
// Senses ordered for running text: frequency, register and the reviewed tables.
#include "dictionary/untLinieSlownika.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "foundation/untKod.h"
#include "grammar/untZnajdzOpcje.h"
#include "tests/dictionary/DictTestSupport.h"
#include "tools/dictbuild/BuildDict.h"
#include "tools/dictbuild/LexiconText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pramik2::dictbuild {
namespace {

class SenseOrder : public test::DictionaryTest {
  protected:
    void SetUp() override {
        DictionaryTest::SetUp();
        const char* tmp = std::getenv("PRAMIK2_TEST_TMP");
        dir_ = std::filesystem::path(tmp && *tmp ? tmp : std::filesystem::temp_directory_path().string()) /
               ("senseorder-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "senses");
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        DictionaryTest::TearDown();
    }
    void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    bool Build(BuildReport& report, std::string& error) {
        BuildOptions options{dir_.string(), "", (dir_ / "out").string()};
        options.sensesDir = (dir_ / "senses").string();
        return BuildDictionaries(options, report, error);
    }
    // Writes the reviewed homograph rows, builds, and loads the built form
    // index file into lines.
    ::testing::AssertionResult BuildWithHomographs(const std::string& rows, const char* indexFile,
                                                   TLinieSlownika& lines) {
        WriteFile("senses/homographs.tsv", std::string("lang\tcommon\trare\talternative\treason\n") + rows);
        BuildReport report;
        std::string error;
        if (!Build(report, error)) return ::testing::AssertionFailure() << error;
        if (!lines.LoadFromFile((dir_ / "out" / indexFile).string()))
            return ::testing::AssertionFailure() << "cannot load " << indexFile;
        return ::testing::AssertionSuccess();
    }
    // The first equivalent of the first sub-record of a headword, as UTF-8.
    std::string FirstSense(const char* file, int language, std::string_view headwordUtf8) {
        TLinieSlownika lines;
        EXPECT_TRUE(lines.LoadFromFile((dir_ / "out" / file).string()));
        auto main = MakeMainFormatDictionary(kKindMain, language, language == 0 ? 6 : 0);
        main->BindLines(&lines);
        std::string headword;
        EXPECT_TRUE(LexiconToEngine(headwordUtf8, language, headword));
        TZnajdzOpcje r;
        FillSearchOptions(headword, {.IgnoreFirstCase = true, .AllCapitals = true}, r);
        if (!main->Find(r)) return "(no entry)";
        const auto& senses = main->GetEntry(r.Index).SubRecords.GetItem(0)->Senses;
        return senses.Count() == 0 ? "(no sense)"
                                   : EngineToLexicon(senses.GetItem(0)->Text(), language == 0 ? 6 : 0);
    }
    std::filesystem::path dir_;
};

constexpr const char* kPlHeader = "pl\thom\tpos\tgram\tsense\tlabels\tru\n";
constexpr const char* kRuHeader = "ru\tpos\tru_gram\trank\tpl\tpl_gram\tlabels\n";

TEST_F(SenseOrder, CommonerPlainEquivalentLeads) {
    // The word lists put obecnie before teraz and мент before собака on purpose:
    // a marked sense stays last however common its word, and an equivalent
    // that gives the headword back first beats a commoner one.
    WriteFile("ru-freq.txt", "# words\nмент\nкоманда\nсобака\nкомната\n");
    WriteFile("pl-freq.txt", "# words\nobecnie\nteraz\n");
    WriteFile("core-pl-ru.tsv", "pl\thom\tpos\tgram\tsense\tlabels\tru\tcode\tgov\tru_code\n"
                                "pokój\t1\tn\tm3\t1\t\tмир\t\t\t\n");
    WriteFile("pl-ru.tsv", std::string(kPlHeader) + "pies\t1\tn\tm2\t1\tpogardliwie\tмент\n"
                                                    "pies\t1\tn\tm2\t2\t\tсоба́ка\n"
                                                    "pokój\t1\tn\tm3\t1\t\tко́мната\n"
                                                    "teraz\t1\tadv\t\t1\t\tсейча́с\n"
                                                    "zespół\t1\tn\tm3\t1\tmuzykologia\tанса́мбль\n"
                                                    "zespół\t1\tn\tm3\t2\t\tкома́нда\n");
    WriteFile("ru-pl.tsv", std::string(kRuHeader) + "сейча́с\tadv\tADVB\t1\tobecnie\t\t\n"
                                                    "сейча́с\tadv\tADVB\t2\tteraz\t\t\n");
    BuildReport report;
    std::string error;
    ASSERT_TRUE(Build(report, error)) << error;
    struct Case {
        const char* file;
        int language;
        const char* headword;
        const char* first;
    } cases[] = {
        {kPolRusMain, 0, "zespół", "кома́нда"}, // the commoner equivalent
        {kPolRusMain, 0, "pies", "соба́ка"},    // a coarse sense last
        {kPolRusMain, 0, "pokój", "мир"},      // the hand-curated sense stays first
        {kRusPolMain, 6, "сейча́с", "teraz"},   // teraz gives сейчас back first
    };
    for (const Case& c : cases) EXPECT_EQ(FirstSense(c.file, c.language, c.headword), c.first) << c.headword;
    EXPECT_EQ(report.sensesReordered[0], 2);
    EXPECT_EQ(report.sensesReordered[1], 1);
}

TEST_F(SenseOrder, ReviewedTablesPutTheirEquivalentFirst) {
    WriteFile("pl-ru.tsv", std::string(kPlHeader) + "Zachód\t1\tpn\t\t1\t\tЗа́пад\n"
                                                    "restauracja\t1\tn\tf\t1\tbudownictwo\tреставра́ция\n"
                                                    "restauracja\t1\tn\tf\t2\tgastronomia\tрестора́н\n"
                                                    "zachód\t1\tn\tm3\t1\t\tуси́лие; зака́т\n");
    WriteFile("ru-pl.tsv", std::string(kRuHeader) + "ру́чка\tn\tNOUN,inan,femn\t1\tucho\tn2\t\n"
                                                    "занима́ться\tv\tINFN,impf,intr\t1\tzajmować\timperf\t\n"
                                                    "юг\tn\tNOUN,inan,masc\t1\tPołudnie\tn2\t\n"
                                                    "ки́ска\tn\tNOUN,anim,femn\t1\tcipka\tf\t\n"
                                                    "ки́ска\tn\tNOUN,anim,femn\t2\tkicia\tf\t\n");
    WriteFile("senses/false-friends.tsv", "lang\tword\tpos\tfalse\tusual\treason\n"
                                          "pl\trestauracja\tn\tреставра́ция\tрестора́н\ta restaurant\n");
    // Absent equivalents are added; зака́т is taken out of the sense it shares.
    WriteFile("senses/senses-pl-ru.tsv", "word\tpos\tfirst\treason\n"
                                         "zachód\tn\tза́пад; зака́т\tthe west, then the sunset\n");
    // A coarse equivalent of a neutral word is dropped, not just moved back.
    WriteFile("senses/senses-ru-pl.tsv", "word\tpos\tfirst\treason\tdrop\n"
                                         "ру́чка\tn\tdługopis\ta pen\n"
                                         "занима́ться\tv\tzajmować się\tthe reflexive sense\n"
                                         "юг\tn\tpołudnie\tthe direction, not the region\n"
                                         "ки́ска\tn\tkicia\ta kitten\tcipka\n");
    BuildReport report;
    std::string error;
    ASSERT_TRUE(Build(report, error)) << error;
    EXPECT_EQ(FirstSense(kPolRusMain, 0, "restauracja"), "рестора́н");
    EXPECT_EQ(FirstSense(kPolRusMain, 0, "zachód"), "за́пад");
    EXPECT_EQ(FirstSense(kPolRusMain, 0, "Zachód"), "За́пад");
    EXPECT_EQ(FirstSense(kRusPolMain, 6, "ру́чка"), "długopis");
    // A row that differs from the glossary's equivalent only in case is the
    // spelling shown.
    EXPECT_EQ(FirstSense(kRusPolMain, 6, "юг"), "południe");
    EXPECT_EQ(report.senseRulesApplied[0], 2);
    EXPECT_EQ(report.senseRulesApplied[1], 4);

    // An added verb with its się inflects in the verb: the code follows
    // zajmować, not the phrase.
    {
        TLinieSlownika ruLines;
        ASSERT_TRUE(ruLines.LoadFromFile((dir_ / "out" / kRusPolMain).string()));
        auto ruMain = MakeMainFormatDictionary(kKindMain, 6, 0);
        ruMain->BindLines(&ruLines);
        std::string headword;
        {
            ASSERT_TRUE(LexiconToEngine("ки́ска", 6, headword));
            TZnajdzOpcje r;
            FillSearchOptions(headword, {.IgnoreFirstCase = true, .AllCapitals = true}, r);
            ASSERT_TRUE(ruMain->Find(r));
            const auto& kitten = ruMain->GetEntry(r.Index).SubRecords.GetItem(0)->Senses;
            ASSERT_EQ(kitten.Count(), 1);
            ASSERT_EQ(kitten.GetItem(0)->WordCount(), 1);
            EXPECT_EQ(EngineToLexicon(kitten.GetItem(0)->Text(), 0), "kicia");
        }
        ASSERT_TRUE(LexiconToEngine("занима́ться", 6, headword));
        TZnajdzOpcje r;
        FillSearchOptions(headword, {.IgnoreFirstCase = true, .AllCapitals = true}, r);
        ASSERT_TRUE(ruMain->Find(r));
        const auto& first = *ruMain->GetEntry(r.Index).SubRecords.GetItem(0)->Senses.GetItem(0);
        ASSERT_EQ(first.WordCount(), 2);
        EXPECT_EQ(EngineToLexicon(first.GetWord(0), 0), "zajmować");
        EXPECT_FALSE(first.GetCode(0).empty());
        EXPECT_EQ(EngineToLexicon(first.GetWord(1), 0), "się");
        EXPECT_TRUE(first.GetCode(1).empty());
    }

    TLinieSlownika lines;
    ASSERT_TRUE(lines.LoadFromFile((dir_ / "out" / kPolRusMain).string()));
    auto main = MakeMainFormatDictionary(kKindMain, 0, 6);
    main->BindLines(&lines);
    TZnajdzOpcje r;
    FillSearchOptions("zach\xF3"
                      "d",
                      {.IgnoreFirstCase = true, .AllCapitals = true}, r);
    ASSERT_TRUE(main->Find(r));
    const auto& senses = main->GetEntry(r.Index).SubRecords.GetItem(0)->Senses;
    ASSERT_EQ(senses.Count(), 3);
    EXPECT_EQ(EngineToLexicon(senses.GetItem(1)->Text(), 6), "зака́т");
    EXPECT_EQ(EngineToLexicon(senses.GetItem(2)->Text(), 6), "уси́лие");
    // The restaurant's look-alike is still there, last.
    FillSearchOptions("restauracja", {.IgnoreFirstCase = true, .AllCapitals = true}, r);
    ASSERT_TRUE(main->Find(r));
    const auto& restaurant = main->GetEntry(r.Index).SubRecords.GetItem(0)->Senses;
    EXPECT_EQ(EngineToLexicon(restaurant.GetItem(restaurant.Count() - 1)->Text(), 6), "реставра́ция");
}

TEST_F(SenseOrder, RowsThatCannotApplyStopTheBuild) {
    WriteFile("pl-ru.tsv", std::string(kPlHeader) + "zespół\t1\tn\tm3\t1\t\tанса́мбль\n");
    WriteFile("ru-pl.tsv", kRuHeader);
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    } cases[] = {
        {"senses-pl-ru.tsv", "word\tpos\tfirst\treason\nzespół\tn\tкома́нда\t\n", "row 2: no reason given"},
        {"senses-pl-ru.tsv", "word\tpos\tfirst\treason\nzespółek\tn\tкома́нда\tx\n", "has no entry"},
        {"senses-pl-ru.tsv", "word\tpos\tfirst\treason\nzespół\tnoun-ish\tкома́нда\tx\n",
         "unknown part of speech"},
        // Without a class nothing says where a new equivalent would go.
        {"senses-pl-ru.tsv", "word\tpos\tfirst\treason\nzespół\t\tкома́нда\tx\n", "no sub-record"},
        // A word to drop that the entry lacks is a row gone stale.
        {"senses-pl-ru.tsv", "word\tpos\tfirst\treason\tdrop\nzespół\tn\tансамбль\tx\tбанда\n",
         "has no equivalent банда to drop"},
        {"false-friends.tsv", "lang\tword\tpos\tfalse\tusual\treason\nxx\tzespół\tn\tа\tб\tx\n",
         "lang must be pl or ru"},
        {"homographs.tsv", "lang\tcommon\trare\talternative\treason\npl\tzespół\tzespołek\tdrop\tx\n",
         "zespołek has no entry"},
        {"homographs.tsv", "lang\tcommon\trare\talternative\treason\npl\tzespół\tzespół\tmaybe\tx\n",
         "alternative must be keep, drop or context"},
        {"homographs.tsv", "lang\tcommon\trare\treason\npl\tzespół\tzespół\tx\n", "no column alternative"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir_ / "senses");
        std::filesystem::create_directories(dir_ / "senses");
        WriteFile(std::string("senses/") + c.file, c.text);
        BuildReport report;
        std::string error;
        EXPECT_FALSE(Build(report, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// The reviewed pairs of lemmas that share forms: the common lemma leads a
// shared form even where the form is the rare lemma's base form (klasy), and the
// rare one stays as an alternative, is marked for the engine to drop, or is
// marked for the contextual rules alone.
TEST_F(SenseOrder, HomographListOrdersTheLemmasOfASharedForm) {
    WriteFile("pl-ru.tsv", std::string(kPlHeader) + "klasa\t1\tn\tf\t1\t\tкласс\n"
                                                    "klasy\t1\tn\tp3\t1\t\tкла́ссики\n");
    WriteFile("ru-pl.tsv", std::string(kRuHeader) + "лес\tn\tNOUN,inan,masc\t1\tlas\tm3\t\n"
                                                    "леса\tn\tNOUN,inan,Pltm\t1\trusztowanie\tn\t\n");
    WriteFile("pl-forms.tsv", "lemma\tform\ttags\n"
                              "klasa\tklasy\tsubst:sg:gen:f\n"
                              "klasy\tklasy\tsubst:pl:nom:p3\n"
                              "klasa\tklasie\tsubst:sg:loc:f\n");
    struct Case {
        const char* rows;
        std::string lead;
        int leadPriority, otherPriority;
    } cases[] = {
        {"", "klasy", 70, 50},
        {"pl\tklasa\tklasy\tkeep\tx\n", "klasa", 70, 50},
        {"pl\tklasa\tklasy\tdrop\tx\n", "klasa", 70, 20},
        // Rare without context: below the neutral 50 that a translation word
        // by word offers, above the 20 the engine drops.
        {"pl\tklasa\tklasy\tcontext\tx\n", "klasa", 70, 30},
        // A row of the other language leaves the Polish index alone.
        {"ru\tлес\tлеса\tdrop\tx\n", "klasy", 70, 50},
    };
    for (const Case& c : cases) {
        TLinieSlownika lines;
        ASSERT_TRUE(BuildWithHomographs(c.rows, kPolIndex, lines));
        TTransSlownikOdwolan index(kKindFormIndex, kCodecFormIndex, 0, 6, kIndexSeparator);
        index.BindLines(&lines);
        int at = -1;
        ASSERT_TRUE(index.FindFormReferences("klasy", at)) << c.rows;
        ASSERT_EQ(index.References.Count(), 2) << c.rows;
        EXPECT_EQ(index.References.GetItem(0)->Lemma, c.lead) << c.rows;
        EXPECT_EQ(index.References.GetItem(0)->Priority, c.leadPriority) << c.rows;
        EXPECT_EQ(index.References.GetItem(1)->Priority, c.otherPriority) << c.rows;
        // A form of one lemma only is left as it was.
        ASSERT_TRUE(index.FindFormReferences("klasie", at));
        ASSERT_EQ(index.References.Count(), 1);
        EXPECT_EQ(index.References.GetItem(0)->Priority, 50);
    }
}

// The forms of the two lemmas may differ in stress only (по́ля of поле, поля
// of полоть, whose stress the lists leave unmarked): the reader meets one
// written form, and the reviewed pair orders it all the same.
TEST_F(SenseOrder, HomographListOrdersFormsThatDifferInStressOnly) {
    WriteFile("pl-ru.tsv", kPlHeader);
    WriteFile("ru-pl.tsv", std::string(kRuHeader) + "по́ле\tn\tNOUN,inan,neut\t1\tpole\tn2\t\n"
                                                    "поло́ть\tv\tINFN,impf,tran\t1\tpleć\timperf\t\n");
    WriteFile("ru-forms.tsv", "lemma\tlexeme\tindex\tform\ttags\tstress\n"
                              "по́ле\t1\t0\tпо́ле\tNOUN,inan,neut sing,nomn\tmueller\n"
                              "по́ле\t1\t1\tпо́ля\tNOUN,inan,neut sing,gent\tmueller\n"
                              "поло́ть\t1\t0\tполо́ть\tINFN,impf,tran\tmueller\n"
                              "поло́ть\t1\t94\tполя\tGRND,impf,tran pres\tambiguous\n");
    struct Case {
        const char* rows;
        int fieldPriority, weedingPriority;
    } cases[] = {
        {"", 50, 50},
        {"ru\tпо́ле\tполо́ть\tdrop\tx\n", 70, 20},
    };
    for (const Case& c : cases) {
        TLinieSlownika lines;
        ASSERT_TRUE(BuildWithHomographs(c.rows, kRusIndex, lines));
        TTransSlownikOdwolan index(kKindFormIndex, kCodecFormIndex, 6, 0, kIndexSeparator);
        index.BindLines(&lines);
        std::string form, field, weeding;
        ASSERT_TRUE(LexiconToEngine("поля", 6, form));
        ASSERT_TRUE(LexiconToEngine("по́ле", 6, field));
        ASSERT_TRUE(LexiconToEngine("поло́ть", 6, weeding));
        int at = -1;
        ASSERT_TRUE(index.FindFormReferences(form, at)) << c.rows;
        ASSERT_EQ(index.References.Count(), 2) << c.rows;
        for (int k = 0; k < 2; ++k) {
            const auto& ref = *index.References.GetItem(k);
            EXPECT_EQ(ref.Priority, ref.Lemma == field ? c.fieldPriority : c.weedingPriority) << c.rows;
            EXPECT_TRUE(ref.Lemma == field || ref.Lemma == weeding) << ref.Lemma;
        }
    }
}

} // namespace
} // namespace pramik2::dictbuild
