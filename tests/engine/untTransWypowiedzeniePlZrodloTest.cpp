// SPDX-License-Identifier: GPL-3.0-or-later
// Case readings of the words of a Polish source: unknown words, fixed
// pronoun readings, the noun and verbal-noun case tables, number indicators;
// the join of runs of words that make one dictionary headword.
#include "engine/untTransWypowiedzeniePl.h"

#include "EngineTestSupport.h"
#include "UtteranceTestSupport.h"
#include "dictionary/untTransSlownikKolokacji.h"
#include "engine/untTransWypSlowa.h"
#include "foundation/Cp1250Lit.h"
#include "morphology/PolishTestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::testing::Cp;

namespace {

class CaseReadingTest : public ::testing::Test {
  protected:
    void SetUp() override { test::StartEngine(2); }

    // A word with one meaning per category; no categories: an unknown word.
    int Add(std::string_view utf8, const std::vector<int>& categories, std::string_view lemma = "") {
        u.Words().AddToken(Cp(utf8), "", TCechySlowa{}, 0, 0, false, u"", " ");
        const int i = u.Words().Count() - 1;
        TCustomWypSlowo& w = u.Word(i);
        w.NotFound = categories.empty();
        w.Category = categories.empty() ? 0 : categories.front();
        w.Lemma = Cp(lemma.empty() ? utf8 : lemma);
        for (int c : categories) w.Meanings.Item(w.Meanings.Add()).Category = c;
        return i;
    }

    TWypowiedzeniePl u;
};

TEST_F(CaseReadingTest, UnknownWordsAndFixedReadings) {
    struct Row {
        const char* text;
        std::vector<int> categories;
        const char* cases;
        int gender;
        int number;
    };
    const std::vector<Row> rows = {
        {"Oslo", {}, "123456ABCDEF", -1, 0},
        {"Berlin", {}, "123456", -1, 1},
        {"Łódź", {}, "123456", -1, 1},
        {"Ełę", {}, "123456ABCDEF", -1, 0},
        {"którym", {210}, "56C", 0, 0},
        {"która", {210}, "1", 3, 1},
        {"których", {210}, "BDF", 0, 2},
        {"ona", {210}, "1", 3, 1},
        {"one", {210}, "A", 1, 2},
        {"nic", {210}, "14", 4, 1},
        {"ją", {210}, "4", 3, 1},
        {"ci", {210}, "3A", 0, 0},
        {"was", {210}, "BDF", -1, 2},
        // Readings from the noun and verbal-noun case tables.
        {"domem", {5}, "5", -1, 1},
        {"domy", {40}, "AD", -1, 2},
        {"czytanie", {181}, "147", 4, 1},
        {"czytań", {185}, "B", 4, 2},
        // Two readings unite.
        {"rzeczy", {2, 40}, "2AD", -1, 0},
    };
    for (const Row& r : rows) {
        u.Words().Clear();
        const int i = Add(r.text, r.categories);
        u.SetCaseReadings();
        EXPECT_EQ(u.Word(i).CaseString, r.cases) << r.text;
        EXPECT_EQ(ToStored(u.Word(i).Gender), r.gender) << r.text;
        EXPECT_EQ(ToStored(u.Word(i).Number), r.number) << r.text;
    }
}

TEST_F(CaseReadingTest, PolitePanstwo) {
    struct Row {
        const char* text;
        const char* lemma;
        bool sentenceStart;
        const char* cases;
    };
    const std::vector<Row> rows = {
        {"państwa", "państwo", true, "BD"}, {"Państwu", "Państwo", false, "CF"},
        {"państwem", "państwo", true, "E"}, {"Państwo", "Państwo", false, "A"},
        {"państwa", "państwo", false, "2"}, // the noun "state" keeps its table reading
    };
    for (const Row& r : rows) {
        u.Words().Clear();
        const int i = Add(r.text, {2}, r.lemma);
        u.Word(i).SentenceStart = r.sentenceStart;
        u.SetCaseReadings();
        EXPECT_EQ(u.Word(i).CaseString, r.cases) << r.text;
        if (std::string(r.cases) != "2") {
            EXPECT_EQ(u.Word(i).Gender, TRodzaj::MasculinePersonal) << r.text;
        }
    }
}

TEST_F(CaseReadingTest, PluralOnlyReadingAndWordsOutsideTheNominalCategories) {
    const int noz = Add("nożyczki", {8});
    AddWordFlag(u.Word(noz).Meanings.Item(0).NominalFeatures, wf::PluralOnlySource);
    const int verb = Add("czyta", {103});
    const int adverb = Add("szybko", {250});
    u.SetCaseReadings();
    EXPECT_TRUE(u.Word(noz).HasFlag(wf::PluralOnlySource));
    EXPECT_EQ(u.Word(noz).Number, TLiczba::Plural);
    EXPECT_EQ(u.Word(verb).CaseString, "");
    EXPECT_EQ(u.Word(adverb).CaseString, "");
    EXPECT_EQ(u.Word(adverb).Number, TLiczba::Unset);
}

class MultiwordJoinTest : public test::UtteranceFixture {
  protected:
    void SetUp() override {
        Start(2);
        Main({"brać _##5 brat'"_cp, "brać udział _##5 prinimat' *5 ucastie"_cp, "udział _##1 ucastie"_cp,
              "dać _##5 dat'"_cp, "dać spokój _##5 ostavit' v pokoe"_cp, "spokój _##1 pokoj"_cp,
              "mieć _##5 imet'"_cp, "mieć za _##5 scitat'"_cp, "za _##91 za", "dom _##1 dom",
              "dom mody _##%1 dom mody", "dom kultury _##1 dom kultury", "Jan _##1 Jan"});
        Index({test::IndexLine("bierze", 103, "brać"_cp), test::IndexLine("daj", 128, "dać"_cp),
               test::IndexLine("mam", 101, "mieć"_cp), test::IndexLine("domu", 2, "dom")});
    }
    TWypowiedzeniePl& Split(std::string_view utf8) {
        list_ = std::make_unique<TWypowiedzenia>(&worker_, test::Ctx());
        list_->SplitText(Cp(utf8), u"", true, 0);
        return *list_->GetUtterance(0);
    }
    test::StopFlag worker_;
    std::unique_ptr<TWypowiedzenia> list_;
};

TEST_F(MultiwordJoinTest, RunsOfWordsThatMakeOneHeadword) {
    struct Row {
        const char* text;
        const char* words;
    };
    const std::vector<Row> rows = {
        // A verb idiom keyed by the verb's lemma; the joined word keeps the
        // category of the verb form.
        {"Jan bierze udział", "Jan|bierze udział"},
        // Joins at the end of the utterance, one after the other: the walk
        // reads the shrinking word count afresh.
        {"bierze udział bierze udział", "bierze udział|bierze udział"},
        // Across a clitic pronoun, which stays a word of its own.
        {"daj mi spokój", "daj spokój|mi"},
        // Never joined.
        {"mam za dom", "mam|za|dom"},
        // A noun joins only with an entry coded as a multiword noun.
        {"domu mody", "domu mody"},
        {"domu kultury", "domu|kultury"},
    };
    for (const Row& r : rows) {
        TWypowiedzeniePl& u = Split(r.text);
        u.JoinMultiwordEntries();
        EXPECT_EQ(test::WordTexts(u), Cp(r.words)) << r.text;
    }
    TWypowiedzeniePl& u = Split("Jan bierze udział");
    const int before = u.Word(1).Category;
    u.JoinMultiwordEntries();
    ASSERT_EQ(u.Words().Count(), 2);
    EXPECT_EQ(u.Word(1).Lemma, Cp("brać udział"));
    EXPECT_EQ(u.Word(1).Category, before);
    for (int k = 0; k < u.Word(1).Meanings.Count(); ++k)
        EXPECT_EQ(u.Word(1).Meanings.Item(k).Category, before);
}

TEST_F(MultiwordJoinTest, JoinedTextKeepsTheSpacingAndTakesTheLemmaFirst) {
    TWypowiedzeniePl& u = Split("Jan bierze  udział");
    EXPECT_EQ(u.JoinedText(1, 2, -1, "", false), Cp("bierze udział"));
    EXPECT_EQ(u.JoinedText(1, 2, -1, "", true), Cp("brać udział"));
    EXPECT_EQ(u.JoinedText(0, 2, 1, "", false), Cp("Jan udział"));
    EXPECT_EQ(u.JoinedText(1, 2, -1, "brali", true), Cp("brali udział"));
    // Past the end: only the words there are.
    EXPECT_EQ(u.JoinedText(2, 9, -1, "", false), Cp("udział"));
}

TEST_F(MultiwordJoinTest, SemanticClassesOfTheWords) {
    Main({"godzina _##2 cas", "styczeń _##1 janvar'"_cp, "kot _##1 koska", "lekarz _##1 vrac",
          "nauczyciel _##0,488 ucitel'"});
    TTransSlownikKategorii* categories = test::Ctx().SourceCategoryDictionary();
    ASSERT_NE(categories, nullptr);
    TLinieSlownika lines;
    test::FillKeyed(lines, {"czas$=godzina", "month$=styczeń"_cp, "osoba$=lekarz"}, *categories);
    categories->BindLines(&lines);
    TWypowiedzeniePl& u = Split("godzina styczeń kot lekarz nauczyciel qqq");
    ASSERT_EQ(u.Words().Count(), 6);
    u.MarkSemanticClasses();
    categories->BindLines(nullptr);
    struct Row {
        bool time, month, person;
    };
    // A time noun; a month (a thing); a thing; a person by its category; a
    // person by its masculine-personal code; a word without a noun code.
    const Row rows[] = {{true, false, false}, {false, true, false}, {false, false, false},
                        {false, false, true}, {false, false, true}, {false, false, true}};
    for (int i = 0; i < 6; ++i) {
        const TCustomWypSlowo& w = u.Word(i);
        EXPECT_EQ(w.HasFlag(wf::TimeNoun), rows[i].time) << w.Text;
        EXPECT_EQ(w.HasFlag(wf::Month), rows[i].month) << w.Text;
        EXPECT_EQ(w.HasFlag(wf::Person), rows[i].person) << w.Text;
    }
}

} // namespace
