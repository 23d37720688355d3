// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransWypSlowo.h"
#include "engine/untTransWypSlowa.h"

#include "EngineTestSupport.h"
#include "foundation/Cp1250Lit.h"

#include <gtest/gtest.h>

#include <optional>

using namespace pramik2;
using namespace pramik2::literals;

namespace {

// Flags of the set among the numbers of interest, as a string "17 20 21".
std::string FlagList(const TCechySlowa& f) {
    std::string r;
    for (int n : {15, 16, 17, 18, 19, 20, 21, 22, 24, 73, 74, 75, 115, 221, 222})
        if (f.Has(n)) r += (r.empty() ? "" : " ") + std::to_string(n);
    return r;
}

// A word that counts its token preparations.
class CountingWord : public TCustomWypSlowo {
  public:
    using TCustomWypSlowo::TCustomWypSlowo;
    int prepared = 0;
    void PrepareToken() override { ++prepared; }
};

// A meaning with one sub-record holding the senses given.
TZnaczenie& AddMeaning(TCustomWypSlowo& w, const std::vector<TTransSlownikZnaczenie>& senses,
                       unsigned char kind = 0) {
    TZnaczenie& m = w.Meanings.Item(w.Meanings.Add());
    m.DictionaryKind = kind;
    auto sub = std::make_unique<TTransSlownikPodrekord>();
    for (const auto& s : senses) sub->Senses.AddCopy(s);
    m.Entry.SubRecords.AddParsed("", "", *test::Ctx().MainDictionary());
    m.Entry.SubRecords.GetItem(0)->Senses.Assign(sub->Senses);
    return m;
}

class WordTest : public testing::Test {
  protected:
    void SetUp() override { test::StartEngine(2); } // Polish source, Russian target
};

} // namespace

TEST_F(WordTest, DetectNumberSetsCategoryFlagsAndText) {
    const struct {
        const char* text;
        int category;
        const char* flags;
        double value;
    } cases[] = {
        {"1999", 1, "17 20 21 24 115", 1999}, {"2051", 65, "17 20", 2051}, {"0999", 65, "17 20", 999},
        {"12.05.2004", 1, "17 21 115", -1},   {"5.", 65, "17 18 19", 5},   {"1-2", 1, "17", -1},
        {"12", 65, "17 20 22", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TCustomWypSlowo w;
        w.SetContext(&test::Ctx());
        w.Text = c.text;
        w.DetectNumber();
        EXPECT_EQ(w.Category, c.category);
        EXPECT_EQ(FlagList(w.Flags), c.flags);
        EXPECT_EQ(w.NumberText, c.text);
        EXPECT_TRUE(w.Resolved);
        if (c.value >= 0) {
            EXPECT_DOUBLE_EQ(w.NumberValue, c.value);
        }
    }
    TCustomWypSlowo w;
    w.SetContext(&test::Ctx());
    w.Text = "12a";
    w.DetectNumber();
    EXPECT_FALSE(w.Resolved);
    EXPECT_TRUE(w.NumberText.empty());
}

TEST_F(WordTest, RomanNumeralsAndAddresses) {
    const struct {
        const char* text;
        bool upperOnly, roman;
    } romans[] = {{"XIV", true, true},
                  {"Xiv", false, false},
                  {"xiv", true, false},
                  {"xiv", false, true},
                  {"XIVa", false, false},
                  {"MCMXCIX", true, true},
                  {"MMMCDXLIV", true, true},
                  {"MM", true, true},
                  // Capitalised words of Roman letters that are no numerals.
                  {"CIVIL", true, false},
                  {"DIM", true, false},
                  {"MILD", true, false},
                  {"IC", true, false},
                  {"XXXX", true, false},
                  {"IIII", true, false},
                  {"VX", true, false},
                  {"LXL", true, false},
                  {"MMMM", true, false}};
    for (const auto& c : romans) {
        SCOPED_TRACE(c.text);
        TCustomWypSlowo w;
        w.SetContext(&test::Ctx());
        w.Text = c.text;
        EXPECT_EQ(w.DetectRomanNumeral(c.upperOnly), c.roman);
        EXPECT_EQ(w.HasFlag(wf::Number) && w.HasFlag(wf::Ordinal), c.roman);
    }
    const struct {
        const char* text;
        bool address;
    } addresses[] = {{"jan@poczta.pl", true},
                     {"@poczta.pl", false},
                     {"@plik.pdf", true},
                     {"WWW.strona", true},
                     {"a.b", false}};
    for (const auto& c : addresses) {
        SCOPED_TRACE(c.text);
        TCustomWypSlowo w;
        w.SetContext(&test::Ctx());
        w.Text = c.text;
        w.SentenceStart = true;
        EXPECT_EQ(w.DetectAddress(), c.address);
        EXPECT_EQ(w.HasFlag(wf::Untranslated), c.address);
        if (c.address) {
            EXPECT_FALSE(w.SentenceStart);
            EXPECT_EQ(w.Category, 15);
        }
    }
}

TEST_F(WordTest, SetCategoryReadsTheClassByLanguageAndFlags) {
    const struct {
        int mode, category;
        std::optional<TFlagaSlowa> flag;
        int wordClass;
    } cases[] = {{2, 77, std::nullopt, 0},
                 {1, 77, std::nullopt, 2},
                 {2, 100, wf::Pronoun, 4},
                 {2, 100, wf::Determiner, 8},
                 {2, 211, std::nullopt, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << "/" << c.category << "/" << c.wordClass);
        SetDirection(TTrybProgramu{c.mode});
        const auto context = TKontekstTlumaczenia::OfProcess();
        TCustomWypSlowo w;
        w.SetContext(context.get());
        if (c.flag) w.IncludeFlag(*c.flag);
        w.SetCategory(c.category);
        EXPECT_EQ(w.WordClass, c.wordClass);
    }
    TCustomWypSlowo w;
    w.SetContext(&test::Ctx());
    w.Text = "dom";
    w.SetCategory(-1);
    EXPECT_EQ(w.Category, 1);
    EXPECT_EQ(w.WordClass, 0);
    EXPECT_TRUE(w.NotFound);
    w.SetCategory(0);
    EXPECT_FALSE(w.Emitted);
}

TEST_F(WordTest, FlagsAboveTheSetAreIgnored) {
    TCustomWypSlowo w;
    w.SetContext(&test::Ctx());
    // A number cast past the named flags is still only a bit number.
    w.IncludeFlag(static_cast<TFlagaSlowa>(232));
    w.IncludeFlag(static_cast<TFlagaSlowa>(231));
    EXPECT_FALSE(w.HasFlag(static_cast<TFlagaSlowa>(232)));
    EXPECT_TRUE(w.HasFlag(static_cast<TFlagaSlowa>(231)));
    EXPECT_EQ(w.Flags.Count(), 1);
}

TEST_F(WordTest, ResetTextKeepsOnlyTheAsWrittenFlags) {
    TCustomWypSlowo w;
    w.SetContext(&test::Ctx());
    w.Meanings.Add();
    w.IncludeFlags(TCechySlowa{17, 74, 221, 222, 192});
    w.Gender = TRodzaj::Feminine;
    w.Number = TLiczba::Plural;
    w.CaseString = "14";
    w.ResetText("kot");
    EXPECT_EQ(w.Text, "kot");
    EXPECT_EQ(w.InitialText, "kot");
    EXPECT_EQ(w.Lemma, "kot");
    EXPECT_EQ(w.Meanings.Count(), 0);
    EXPECT_EQ(FlagList(w.Flags), "73 74 221 222");
    EXPECT_FALSE(w.HasFlag(wf::GroupHead));
    EXPECT_EQ(w.Gender, TRodzaj::None);
    EXPECT_EQ(w.Number, TLiczba::Unset);
    EXPECT_TRUE(w.CaseString.empty());
}

TEST_F(WordTest, SetTextAndAnalyseRunsOnlyForANewText) {
    CountingWord w;
    w.IncludeFlags(TCechySlowa{73, 74, 75});
    w.SetTextAndAnalyse("kot");
    EXPECT_EQ(w.prepared, 1);
    EXPECT_EQ(FlagList(w.Flags), "74");
    w.SetTextAndAnalyse("kot");
    w.SetTextAndAnalyse("");
    EXPECT_EQ(w.prepared, 1);
    w.SetTextAndAnalyse("ko\xAD"
                        "ta");
    EXPECT_EQ(w.Text, "kota");
    EXPECT_EQ(w.prepared, 2);
}

TEST_F(WordTest, MarkersAndInsertedTexts) {
    TCustomWypSlowo w;
    w.SetContext(&test::Ctx());
    w.AddMarker(" [PS] ");
    w.AddMarker("[PS]");
    w.AddMarker("[X]");
    EXPECT_EQ(w.Markers, " [PS] [X] ");
    w.AddInsertedBefore(" czy ");
    EXPECT_EQ(w.InsertedBefore, "czy ");
}

TEST_F(WordTest, SelectMeaningMovesItFrontOrResetsTheText) {
    TCustomWypSlowo w;
    w.SetContext(&test::Ctx());
    w.Text = "byli";
    for (const auto& [lemma, category] :
         {std::pair{std::string("być"_cp), 110}, std::pair{std::string("byle"), 213}}) {
        TZnaczenie& m = w.Meanings.Item(w.Meanings.Add());
        m.Lemma = lemma;
        m.Category = category;
        m.WordClass = static_cast<unsigned char>(WordClassOfNumber(category, 0));
    }
    EXPECT_TRUE(w.SelectMeaningInCategories(ByteSet{213}, false));
    EXPECT_EQ(w.Lemma, "byle");
    EXPECT_EQ(w.Category, 213);
    EXPECT_TRUE(w.MeaningChosen);
    EXPECT_EQ(w.Meanings.Item(0).Lemma, "byle");
    EXPECT_FALSE(w.SelectMeaningOfClass(13));
    EXPECT_TRUE(w.SelectMeaningOfClass(1));
    EXPECT_EQ(w.Lemma, std::string("być"_cp));
    EXPECT_EQ(w.WordClass, 1);
    w.SelectMeaning(5, false); // invalid: the word falls back to its own text
    EXPECT_EQ(w.Meanings.Count(), 0);
    EXPECT_EQ(w.Lemma, "byli");
    EXPECT_TRUE(w.HasFlag(wf::AsWritten));
}

TEST_F(WordTest, CollectSensesTakesTheFirstPassThatFindsOne) {
    auto sense = [](const char* word, bool preferred, bool isDefault, bool perf, bool imperf) {
        TTransSlownikZnaczenie s = test::MakeSense({{word, ""}});
        s.Preferred = preferred;
        s.Default = isDefault;
        s.PerfectivePartner = perf;
        s.ImperfectivePartner = imperf;
        return s;
    };
    const struct {
        std::vector<TTransSlownikZnaczenie> senses;
        std::optional<TFlagaSlowa> flag;
        bool addRest, keepGoing;
        const char* collected;
    } cases[] = {
        {{sense("a", false, false, false, false), sense("b", true, false, false, false)},
         std::nullopt,
         false,
         false,
         "b"},
        {{sense("a", false, true, false, false), sense("b", false, true, false, false)},
         std::nullopt,
         false,
         false,
         "a"},
        {{sense("a", false, true, false, false), sense("b", false, true, false, false)},
         std::nullopt,
         false,
         true,
         "a b"},
        {{sense("a", false, false, false, false), sense("b", false, false, false, false)},
         std::nullopt,
         false,
         true,
         "a"},
        {{sense("a", true, false, false, false), sense("b", false, false, false, false)},
         std::nullopt,
         true,
         false,
         "a b"},
        {{sense("a", true, false, false, false), sense("b", false, false, true, false)},
         wf::Perfective,
         false,
         false,
         "b"},
        {{sense("a", true, false, false, false), sense("b", false, false, true, false)},
         wf::CompoundFuture,
         false,
         false,
         "a"},
        {{sense("a", true, false, false, false), sense("b", false, false, false, true)},
         wf::CompoundFuture,
         false,
         false,
         "b"},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(k);
        TCustomWypSlowo w;
        w.SetContext(&test::Ctx());
        if (c.flag) w.IncludeFlag(*c.flag);
        AddMeaning(w, c.senses);
        EXPECT_TRUE(w.CollectSenses(0, 0, c.addRest, c.keepGoing));
        std::string got;
        for (auto* s : w.Senses) got += (got.empty() ? "" : " ") + s->Text();
        EXPECT_EQ(got, c.collected);
    }
    TCustomWypSlowo w;
    w.SetContext(&test::Ctx());
    AddMeaning(w, {sense("a", false, false, false, false)});
    EXPECT_FALSE(w.CollectSenses(0, 1, true, true));
    EXPECT_FALSE(w.CollectSenses(3, 0, true, true));
    EXPECT_TRUE(w.Senses.empty());
}

TEST_F(WordTest, EquivalentQueriesSkipUserMeanings) {
    TCustomWypSlowo w;
    w.SetContext(&test::Ctx());
    w.Text = "zamek";
    AddMeaning(w, {test::MakeSense({{"user", "*1"}})}, 2);
    TTransSlownikZnaczenie s = test::MakeSense({{"w", "*91"}, {"zamok", "*1"}});
    AddMeaning(w, {s});
    EXPECT_EQ(w.FirstEquivalent(false), "w zamok");
    EXPECT_EQ(w.EquivalentCodeOfClasses(false, WordClassBit(0)), "1");
    EXPECT_EQ(w.EquivalentCodeOfClasses(true, WordClassBit(14)), "*91");
    w.NumberText = "12";
    EXPECT_EQ(w.FirstEquivalent(false), "12");
    w.Translatable = false;
    EXPECT_EQ(w.FirstEquivalent(false), "zamek");
    w.Emitted = false;
    EXPECT_EQ(w.FirstEquivalent(false), "");
}

TEST_F(WordTest, TranslationTextListsAlternativesOutsideTheInteractiveModes) {
    const struct {
        int mode;
        std::vector<const char*> outputs;
        bool sentenceStart;
        const char* inserted;
        const char* expected;
    } cases[] = {
        {0, {"a", "b"}, false, "", "a {b}"},
        {0, {"a", "b", "c"}, false, "", "a {b, c}"},
        {5, {"a", "b", "a"}, false, "", "a {b}"},
        {1, {"a", "b"}, false, "", "a"},
        {1, {"kot"}, true, "", "Kot"},
        {1, {"kot"}, true, "czy ", "kot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        test::Ctx().Settings.TrybPracy = static_cast<std::uint8_t>(c.mode);
        TCustomWypSlowa list(nullptr, &test::Ctx());
        list.InsertWord(0, "x", false, false);
        TCustomWypSlowo& w = *list.GetWord(0);
        w.SentenceStart = c.sentenceStart;
        w.InsertedBefore = c.inserted;
        for (const char* o : c.outputs) w.Translations.Item(w.Translations.Add()).FixedText = o;
        EXPECT_EQ(w.TranslationText(0), c.expected);
    }
    TCustomWypSlowo w;
    w.SetContext(&test::Ctx());
    w.Text = "-";
    w.Emitted = false;
    EXPECT_EQ(w.TranslationText(0), "");
    w.IncludeFlag(wf::LaterPart);
    EXPECT_EQ(w.TranslationText(0), " ");
}

TEST_F(WordTest, SelectTranslationBringsTheChoiceToTheFrontAndReports) {
    TCustomWypSlowa list(nullptr, &test::Ctx());
    list.InsertWord(0, "x", false, false);
    TCustomWypSlowo& w = *list.GetWord(0);
    for (const char* o : {"a", "b", "c"}) w.Translations.Item(w.Translations.Add()).FixedText = o;
    int reported = -2;
    w.OnChosen = [&](TCustomWypSlowo&, int index) { reported = index; };
    w.SelectTranslation(2);
    EXPECT_EQ(w.ChosenTranslation, 0);
    EXPECT_EQ(w.Translations.Item(0).FixedText, "c");
    EXPECT_EQ(reported, 0);
    w.SelectTranslation(3);
    EXPECT_EQ(w.ChosenTranslation, -1);
    EXPECT_EQ(w.Translations.Item(0).FixedText, "c");
}

TEST_F(WordTest, GroupHeadReadsNumberAndGenderOfThePolishEquivalent) {
    SetDirection(kModeTranslateRuPl); // Russian into Polish
    test::CtxPtr() = TKontekstTlumaczenia::OfProcess();
    const struct {
        std::vector<std::string> words;
        bool flag76;
        int number, gender;
    } cases[] = {
        {{"drzwi *47"}, false, 2, -2},
        {{"nic"}, false, 0, 4},
        {{"nic"}, true, 1, 4},
        {{"bez"}, false, 0, -1}, // nothing found: the group keeps what it had
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[0]);
        TCustomWypSlowa list(nullptr, &test::Ctx());
        list.InsertWord(0, "x", false, false);
        list.AddGroup(0, kGroupNoun);
        TCustomWypSlowo& w = *list.GetWord(0);
        w.IncludeFlag(wf::GroupHead);
        if (c.flag76) w.IncludeFlag(wf::PluralOnlySource);
        w.Translations.Item(w.Translations.Add()).Words = c.words;
        w.SelectTranslation(0);
        TCustomWypGrupa& g = *list.GetGroup(0);
        EXPECT_EQ(ToStored(g.TargetNumber), c.number);
        if (c.gender != -2) {
            EXPECT_EQ(ToStored(g.TargetGender), c.gender);
        }
    }
}

TEST_F(WordTest, EquivalentGovernmentMatchesPrepositionAndCase) {
    TTransSlownikZnaczenie s = test::MakeSense({{"czekac", "*5"}});
    const struct {
        const char *source, *sourceCase, *target, *targetCase;
    } records[] = {{"na", "2", "na", "4"}, {"na", "4", "do", "2"}, {"", "3", "", "3"}};
    for (const auto& r : records) {
        auto rec = std::make_unique<TTransSlownikRekcja>();
        rec->SourcePreposition = r.source;
        rec->SourceCaseText = r.sourceCase;
        rec->TargetPreposition = r.target;
        rec->TargetCaseText = r.targetCase;
        s.Government.Append(std::move(rec));
    }
    const struct {
        const char* preposition;
        const char* cases;
        bool found;
        const char* target;
        int targetCase;
    } cases[] = {
        {"na", "D", true, "do", 2}, // plural letters read as their singular digits
        {"na", "7", true, "na", 4}, // no case fits: the first record of the preposition
        {"", "3", true, "", 3},     {"", "5", false, "", 0}, {"za", "4", false, "za", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.preposition << "/" << c.cases);
        TCustomWypSlowo w;
        w.SetContext(&test::Ctx());
        AddMeaning(w, {s});
        std::string preposition = c.preposition;
        int caseNumber = -1;
        EXPECT_EQ(w.EquivalentGovernment(preposition, caseNumber, c.cases), c.found);
        EXPECT_EQ(preposition, c.target);
        EXPECT_EQ(caseNumber, c.targetCase);
    }
}

TEST_F(WordTest, ForceEquivalentPutsParsedSensesFirst) {
    TCustomWypSlowo w;
    w.SetContext(&test::Ctx());
    AddMeaning(w, {test::MakeSense({{"zamok", ""}})});
    w.ForceEquivalent("w *91/do");
    EXPECT_TRUE(w.HasFlag(wf::ForcedEquivalent));
    EXPECT_TRUE(w.Emitted);
    const TTransSlownikZnaczenia& senses = w.Meanings.Item(0).Entry.SubRecords.GetItem(0)->Senses;
    ASSERT_EQ(senses.Count(), 3);
    EXPECT_EQ(senses.GetItem(0)->GetWordWithCode(0), "w *91");
    EXPECT_EQ(senses.GetItem(1)->Text(), "do");
    EXPECT_EQ(senses.GetItem(2)->Text(), "zamok");
    EXPECT_TRUE(senses.GetItem(0)->Preferred && senses.GetItem(1)->Preferred);
    EXPECT_FALSE(senses.GetItem(2)->Preferred);
    w.ForceEquivalent("");
    EXPECT_FALSE(w.Emitted);
}

TEST_F(WordTest, TakeFoundEntryCopiesWhatTheLookUpDelivered) {
    TCustomWypSlowo w;
    w.SetContext(&test::Ctx());
    w.Text = "Kota";
    w.Meanings.Add();
    TZnajdzOpcje o;
    o.AnalysedText = "kota";
    w.TakeFoundEntry(o); // found as written: nothing changes
    EXPECT_EQ(w.Text, "Kota");
    o.GuessKinds = 1;
    o.FoundForm = "kot";
    o.GuessValue1 = 2;
    o.GuessValue2 = 4;
    o.GuessValue3 = 1;
    o.GuessFeatures.Add(181);
    o.GuessNotes = "przed\r\n";
    o.GuessNotes2 = "po1\r\npo2\r\n";
    w.TakeFoundEntry(o);
    EXPECT_EQ(w.Text, "kota");
    EXPECT_EQ(w.FoundText2, "kot");
    EXPECT_EQ(w.Meanings.Item(0).Gender, TRodzaj::MasculineAnimate);
    EXPECT_EQ(ToStored(w.CaseOverride), 4);
    EXPECT_EQ(w.Degree, 1);
    EXPECT_TRUE(w.HasFlag(wf::Surname));
    EXPECT_EQ(w.FoundBefore, (std::vector<std::string>{"przed"}));
    EXPECT_EQ(w.FoundAfter, (std::vector<std::string>{"po1", "po2"}));
}

TEST_F(WordTest, CollectSensesPrefersSensesOfTheSubjectProfile) {
    auto qualified = [](const char* word, std::initializer_list<int> qualifiers) {
        TTransSlownikZnaczenie s = test::MakeSense({{word, ""}});
        for (int q : qualifiers) s.Qualifiers.Add(q);
        return s;
    };
    const std::vector<TTransSlownikZnaczenie> senses{qualified("ogolny", {0}), qualified("techniczny", {7}),
                                                     qualified("czas", {61})};
    const struct {
        int selectedCode; // -1: no profile
        unsigned char kind;
        std::optional<TFlagaSlowa> flag;
        const char* collected;
    } cases[] = {
        {-1, 0, std::nullopt, "ogolny"},    // no profile: every sense, the first one
        {7, 0, std::nullopt, "techniczny"}, // the profile's qualifier
        {-1, 0, wf::PhraseQualifier61, "czas"},
        {-1, 2, std::nullopt, "ogolny"}, // a user meaning reads the general qualifier
        {7, 2, std::nullopt, "techniczny"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selectedCode << "/" << int(c.kind) << "/" << c.collected);
        Settings().Profiles.Clear();
        if (c.selectedCode >= 0) {
            const int p = Settings().Profiles.Add("technika", c.selectedCode);
            Settings().Profiles.GetItem(p)->Wybrany = true;
        }
        test::Ctx().Settings.ProfileCodes = Settings().Profiles.SelectedCodes();
        TCustomWypSlowo w;
        w.SetContext(&test::Ctx());
        if (c.flag) w.IncludeFlag(*c.flag);
        AddMeaning(w, senses, c.kind);
        EXPECT_TRUE(w.CollectSenses(0, 0, false, false));
        ASSERT_EQ(w.Senses.size(), 1u);
        EXPECT_EQ(w.Senses[0]->Text(), c.collected);
    }
}

TEST_F(WordTest, HasMeaningOfClassReadsTheCategories) {
    TCustomWypSlowo w;
    w.SetContext(&test::Ctx());
    w.Meanings.Item(w.Meanings.Add()).Category = 211;
    const TCustomWypSlowo& read = w;
    EXPECT_TRUE(read.HasMeaningOfClass(5));
    EXPECT_FALSE(read.HasMeaningOfClass(1));
    w.SetCategory(0);
    EXPECT_EQ(w.WordClass, 13); // a category below 1 leaves the class as it was
}

TEST_F(WordTest, CollectedSensesGoWhenTheMeaningsChange) {
    TTransSlownikZnaczenie sense = test::MakeSense({{"kot", "*1"}});
    const std::vector<std::function<void(TCustomWypSlowo&)>> changes = {
        [](TCustomWypSlowo& w) { w.Meanings.Clear(); },
        [](TCustomWypSlowo& w) { w.Meanings.Delete(0); },
        [](TCustomWypSlowo& w) { w.ResetText("dom"); },
        [](TCustomWypSlowo& w) { w.SetTextAndAnalyse("dom"); },
    };
    for (std::size_t k = 0; k < changes.size(); ++k) {
        SCOPED_TRACE(k);
        TCustomWypSlowo w;
        w.SetContext(&test::Ctx());
        AddMeaning(w, {sense});
        ASSERT_TRUE(w.CollectSenses(0, 0, false, false));
        changes[k](w);
        EXPECT_TRUE(w.Senses.empty());
    }
}

// What a Russian number does to the words it counts in the
// nominative or accusative.
TEST(RussianNumeralClass, GovernmentByTheLastDigits) {
    struct Case {
        double number;
        int want;
    };
    const Case cases[] = {
        {0, 0},
        {1, 0},
        {21, 0},
        {101, 0},
        {2, kRussianCountedTwoToFour},
        {4, kRussianCountedTwoToFour},
        {22, kRussianCountedTwoToFour},
        {104, kRussianCountedTwoToFour},
        {2.5, kRussianCountedTwoToFour},
        {5, kRussianCountedGenitivePlural},
        {11, kRussianCountedGenitivePlural},
        {12, kRussianCountedGenitivePlural},
        {14, kRussianCountedGenitivePlural},
        {80, kRussianCountedGenitivePlural},
        {111, kRussianCountedGenitivePlural},
        {1000, kRussianCountedGenitivePlural},
    };
    for (const Case& c : cases) EXPECT_EQ(RussianNumeralClass(c.number), c.want) << c.number;
}
