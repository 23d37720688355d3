// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineTestSupport.h"
#include "engine/untTransWypSlowoPl.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils.h"
#include "settings/untUstawienia.h"

#include <gtest/gtest.h>

#include <optional>

using namespace pramik2;
using namespace pramik2::literals;

namespace {

// A list of words "w0 w1 ..." of the Russian-Polish pair.
class OutputTest : public testing::Test {
  public:
    // Each word "wk" is followed by a blank, and only w0 starts the sentence. The list is a
    // fixture member, so tests that loop Clear() it before each Start.
    void Start(int mode, int count) {
        test::StartEngine(mode);
        list.SetContext(&test::Ctx());
        for (int k = 0; k < count; ++k)
            list.AddToken("w" + std::to_string(k), "", TCechySlowa{}, 0, 0, k == 0, u"", " ");
    }
    TCustomWypSlowo& W(int i) { return *list.GetWord(i); }
    // Returns the new group's index after setting its last word.
    int Group(int first, int last, unsigned char kind) {
        const int g = list.AddGroup(first, kind);
        list.GetGroup(g)->SetLastWord(last);
        return g;
    }
    // The group that holds word i.
    TCustomWypGrupa& G(int i) { return *W(i).Group(); }
    // Adds one translation whose Words are the given lines.
    void Lines(int i, std::vector<std::string> lines) {
        W(i).Translations.Item(W(i).Translations.Add()).Words = std::move(lines);
    }
    // t picks the translation; tests pass -1 for a word with none.
    std::string Out(int i, int t = 0) {
        std::string s;
        list.WordOutputText(i, t, s);
        return s;
    }
    TWypSlowaPl list;
};

TEST_F(OutputTest, AWordWithoutTranslationIsConvertedAsTheSettingsSay) {
    struct Case {
        int setting;
        bool untranslatedFlag, latinFlag, resolved;
        bool converted;
    };
    for (const Case& c : std::vector<Case>{{0, false, false, false, true},
                                           {2, false, false, false, false},
                                           {0, true, false, false, true},
                                           {0, true, true, false, false},
                                           {0, false, false, true, false}}) {
        list.Clear();
        Start(1, 1);
        // The Untranslated flag picks which setting applies: RuKonwersjaNieznanych without it,
        // RuKonwersjaNietlumaczonych with it, and the other gets 9. Setting 0 converts and 2 does
        // not. With setting 0, LatinInRussian or Resolved still blocks conversion.
        test::Ctx().Settings.RuKonwersjaNieznanych =
            static_cast<std::uint8_t>(c.untranslatedFlag ? 9 : c.setting);
        test::Ctx().Settings.RuKonwersjaNietlumaczonych =
            static_cast<std::uint8_t>(c.untranslatedFlag ? c.setting : 9);
        W(0).Text = "khorosho";
        if (c.untranslatedFlag) W(0).IncludeFlag(wf::Untranslated);
        if (c.latinFlag) W(0).IncludeFlag(wf::LatinInRussian);
        W(0).Resolved = c.resolved;
        std::string expected = "khorosho";
        if (c.converted) CyrillicToTranscription("khorosho", true, expected);
        // The expected text comes from the same converter. The assert ensures it differs from the
        // input, so converted and unconverted output can be told apart.
        ASSERT_NE(expected == "khorosho", c.converted);
        EXPECT_EQ(Out(0, -1), expected) << c.setting << c.untranslatedFlag << c.latinFlag << c.resolved;
        const bool target = c.converted || c.latinFlag;
        // A Latin word is marked as being in the target language even though its text is not
        // converted.
        EXPECT_EQ(W(0).TargetLanguage, target ? TargetLanguage : SourceLanguage);
    }
}

TEST_F(OutputTest, APolishNasalVowelIsWrittenInCyrillicWithoutItsMark) {
    Start(2, 0); // Polish into Russian
    test::Ctx().Settings.PolKonwersjaNieznanych = 0;
    list.AddToken("konsolę"_cp, "", TCechySlowa{}, 0, 0, false, u"", "");
    std::string expected;
    // The expected text is the transliteration of the word with ę written as a plain e.
    PolishSpellingToTranslit("konsole", expected);
    EXPECT_EQ(Out(0, -1), expected);
}

TEST_F(OutputTest, FixedTextIsWrappedInTheTextsFoundAroundTheWord) {
    Start(1, 1);
    W(0).Translations.Item(W(0).Translations.Add()).FixedText = "21";
    W(0).FoundBefore = {"(", "<"};
    W(0).TextBefore = "czy ";
    W(0).TextAfter = "!";
    W(0).FoundAfter = {"-ych", "."};
    // Output order: the FoundBefore entries in order, TextBefore, the fixed text, TextAfter, then
    // the FoundAfter entries.
    EXPECT_EQ(Out(0), "(<czy 21!-ych.");
    W(0).Emitted = false;
    // A word that is not emitted writes nothing, not even its found texts.
    EXPECT_EQ(Out(0), "");
    W(0).Emitted = true;
    W(0).Translations.Item(W(0).Translations.Add());
    EXPECT_EQ(Out(0, 1), "") << "a translation with neither fixed text nor words";
}

// Features written to the generation record for a few agreement settings.
TEST_F(OutputTest, FeaturesComeFromTheGroupsAndTheSubject) {
    struct Case {
        const char* name;
        void (*setUp)(OutputTest&);
        int word;
        // -2 skips the case or number check and -1 skips the person check, so the number -1 in the
        // second case is itself expected.
        int caseNumber, number, person;
    };
    const std::vector<Case> cases = {
        {"noun in a genitive group",
         [](OutputTest& t) {
             // The group's genitive and singular give word 0 case 2 and number 1.
             const int g = t.Group(0, 0, kGroupNoun);
             t.list.GetGroup(g)->ChosenCase = TPrzypadek::Genitive;
             t.list.GetGroup(g)->TargetNumber = TLiczba::Singular;
         },
         0, 2, 1, -1},
        {"word's own case before the group's",
         [](OutputTest& t) {
             t.list.GetGroup(t.Group(0, 0, kGroupNoun))->ChosenCase = TPrzypadek::Genitive;
             // The word's own dative, stored as 3, wins over the group's genitive.
             t.W(0).CaseOverride = TPrzypadek::Dative;
         },
         0, 3, -1, -1},
        {"numeral of class 1 makes a nominative genitive",
         [](OutputTest& t) {
             const int g = t.Group(0, 1, kGroupNoun);
             t.list.GetGroup(g)->ChosenCase = TPrzypadek::Nominative;
             // Numeral class 1 on word 0 turns the nominative group into the genitive, 2, for word
             // 1.
             t.W(0).NumeralClass = 1;
         },
         1, 2, -1, -1},
        {"numeral of class 3 also makes it singular",
         [](OutputTest& t) {
             const int g = t.Group(0, 1, kGroupNoun);
             t.list.GetGroup(g)->ChosenCase = TPrzypadek::Accusative;
             t.list.GetGroup(g)->TargetNumber = TLiczba::Plural;
             // Class 3 turns accusative plural into genitive singular: case 2, number 1.
             t.W(0).NumeralClass = 3;
         },
         1, 2, 1, -1},
        {"verb with a plural subject gets person 6",
         [](OutputTest& t) {
             const int s = t.Group(0, 0, kGroupNoun);
             // With PersonOfSubject on the verb group, the verb takes its person from the number
             // of the group typed 6: 6 for plural here, 3 for singular in the next case.
             t.list.GetGroup(s)->GroupType = 6;
             t.list.GetGroup(s)->TargetNumber = TLiczba::Plural;
             t.list.GetGroup(t.Group(1, 1, kGroupVerb))->IncludeFlag(gf::PersonOfSubject);
         },
         1, -2, -2, 6},
        {"the same verb with a singular subject gets person 3",
         [](OutputTest& t) {
             const int s = t.Group(0, 0, kGroupNoun);
             t.list.GetGroup(s)->GroupType = 6;
             t.list.GetGroup(s)->TargetNumber = TLiczba::Singular;
             t.list.GetGroup(t.Group(1, 1, kGroupVerb))->IncludeFlag(gf::PersonOfSubject);
         },
         1, -2, -2, 3},
    };
    for (const Case& c : cases) {
        list.Clear();
        Start(1, 2);
        c.setUp(*this);
        Lines(c.word, {"kot *1"});
        Out(c.word);
        // Out() fills the record, which it marks with Filled '1'.
        const TGenerationRecord& r = W(c.word).GenerationRecord;
        EXPECT_EQ(r.Filled, '1') << c.name;
        if (c.caseNumber != -2) {
            EXPECT_EQ(ToStored(r.Case), c.caseNumber) << c.name;
        }
        if (c.number != -2) {
            EXPECT_EQ(ToStored(r.Number), c.number) << c.name;
        }
        if (c.person != -1) {
            EXPECT_EQ(r.Person, c.person) << c.name;
        }
    }
}

TEST_F(OutputTest, SecondPersonPluralImperativeCanBeAPoliteRequest) {
    struct Case {
        bool prosze;
        std::optional<TFlagaSlowa> wordFlag;
        bool expectProsze;
    };
    for (const Case& c : std::vector<Case>{
             {true, std::nullopt, true}, {true, wf::NoProsze, false}, {true, wf::NoProsze2, false}}) {
        list.Clear();
        Start(1, 1);
        test::Ctx().Settings.ImperativProsze = c.prosze;
        // With ImperativProsze on and TenseOverride 55, "proszę " is put in front unless NoProsze
        // or NoProsze2 is set; Form 27 is recorded either way.
        W(0).TenseOverride = 55;
        if (c.wordFlag) W(0).IncludeFlag(*c.wordFlag);
        Lines(0, {"czytać *91"_cp});
        const std::string s = Out(0);
        EXPECT_EQ(s.starts_with("proszę "_cp.view()), c.expectProsze) << s;
        EXPECT_EQ(W(0).GenerationRecord.Form, 27);
    }
}

TEST_F(OutputTest, DerivationFlagsAddTheirPeriphrasis) {
    struct Case {
        TFlagaSlowa flag;
        const char* prefix;
        int form, caseNumber, number;
    };
    for (const Case& c :
         std::vector<Case>{{wf::DoNoun, "do ", 9, 2, 1}, {wf::OfCharacter, "o charakterze ", 9, 2, 1}}) {
        list.Clear();
        Start(1, 1);
        // Each flag puts its phrase before the word and records Form 9, case 2 and number 1.
        W(0).IncludeFlag(c.flag);
        Lines(0, {"kot *1"});
        EXPECT_TRUE(Out(0).starts_with(c.prefix)) << c.prefix;
        const TGenerationRecord& r = W(0).GenerationRecord;
        EXPECT_EQ(r.Form, c.form) << c.prefix;
        EXPECT_EQ(ToStored(r.Case), c.caseNumber) << c.prefix;
        EXPECT_EQ(ToStored(r.Number), c.number) << c.prefix;
    }
}

TEST_F(OutputTest, FlagsThatAddALineDoNotAddItTwice) {
    Start(1, 1);
    W(0).IncludeFlag(wf::CharacterSuffix);
    Lines(0, {"cecha *1", "charakter"});
    const std::string s = Out(0);
    // find and rfind agree only when "charakter" occurs at most once, even though the translation
    // already supplies it and the flag would add it.
    EXPECT_EQ(s.find("charakter"), s.rfind("charakter")) << s;
}

TEST_F(OutputTest, SubjectSearchStopsAtTheClauseStart) {
    Start(1, 4);
    const int s = Group(0, 0, kGroupNoun);
    list.GetGroup(s)->GroupType = 6;
    int subject = 0, head = 0;
    // From word 3 the search reaches back to the group typed 6 at word 0.
    list.FindClauseSubject(3, subject, head);
    EXPECT_EQ(subject, 0);
    EXPECT_EQ(head, 0);
    // A clause start on word 2 stops the search before word 0, so both outputs become -1.
    W(2).IncludeFlag(wf::ClauseStart);
    list.FindClauseSubject(3, subject, head);
    EXPECT_EQ(subject, -1);
    EXPECT_EQ(head, -1);
    // An index past the list also yields -1.
    list.FindClauseSubject(99, subject, head);
    EXPECT_EQ(subject, -1);
}

TEST_F(OutputTest, GroupLinksLeadToTheHeadOfTheGroupReached) {
    Start(1, 5);
    // Noun group 0-1 headed by w1, verb group on w2, noun group 3-4.
    Group(0, 1, kGroupNoun);
    W(1).IncludeFlag(wf::GroupHead);
    Group(2, 2, kGroupVerb);
    Group(3, 4, kGroupNoun);
    EXPECT_EQ(list.FollowGroupLink(3, kGroupNoun, gf::LinkLeft, 1, true), -1)
        << "the starting group lacks the flag";
    G(3).IncludeFlag(gf::LinkLeft);
    // One noun step left skips the verb group and lands on the head w1. With kind -1, the verb
    // group at 2 counts. Asking for two noun steps finds only one, so the walk stays on word 3.
    EXPECT_EQ(list.FollowGroupLink(3, kGroupNoun, gf::LinkLeft, 1, true), 1);
    EXPECT_EQ(list.FollowGroupLink(3, -1, gf::LinkLeft, 1, true), 2);
    EXPECT_EQ(list.FollowGroupLink(3, kGroupNoun, gf::LinkLeft, 2, true), 3)
        << "no second group: the walk stays";
    int gender, form, person, caseSource, number;
    // The outputs are word indexes: for word 4, gender comes from word 2 and case from word 3.
    list.FeatureSources(4, gender, form, person, caseSource, number);
    EXPECT_EQ(gender, 2);
    EXPECT_EQ(caseSource, 3);
    list.DeleteGroup(W(2).Group()->Index());
    list.FeatureSources(2, gender, form, person, caseSource, number);
    EXPECT_EQ(gender, 2) << "a word in no group gives its own features";
    // GenderFromBefore takes the gender from w1, the head of the group before word 2.
    W(2).IncludeFlag(wf::GenderFromBefore);
    list.FeatureSources(2, gender, form, person, caseSource, number);
    EXPECT_EQ(gender, 1);
}

} // namespace

namespace {

TEST_F(OutputTest, ARepeatedReflexiveIsWrittenOnce) {
    Start(1, 1);
    Lines(0, {"x", "się"_cp, "się"_cp});
    // One of the two "się" lines is dropped.
    EXPECT_EQ(Out(0), "x się"_cp.str());
}

TEST_F(OutputTest, RussianAdjectiveBecomesANounOfQuality) {
    struct Case {
        const char* line;
        const char* stem;
    };
    for (const Case& c :
         std::vector<Case>{{"novyj *7", "novost"}, {"tikhij *7", "tikhost"}, {"sinij *7", "sinest"}}) {
        list.Clear();
        Start(2, 1);
        W(0).IncludeFlag(wf::OscNoun2);
        Lines(0, {c.line});
        // With OscNoun2, each line marked *7 is written from a noun stem, for example "novyj" as
        // "novost".
        EXPECT_TRUE(Out(0).starts_with(c.stem)) << c.line << " -> " << Out(0);
    }
}

} // namespace

namespace {

TEST_F(OutputTest, AWordOutsideTheGroupsReachesPastAComma) {
    Start(1, 4); // w0 w1 in a noun group, w2 a comma word, w3 the relative pronoun
    Group(0, 1, kGroupNoun);
    W(1).IncludeFlag(wf::GroupHead);
    // w3 takes its gender from w1, the head of the group before it, past w2; its number stays its
    // own, 3.
    W(3).IncludeFlag(wf::GenderFromBefore);
    int gender, form, person, caseSource, number;
    list.FeatureSources(3, gender, form, person, caseSource, number);
    EXPECT_EQ(gender, 1);
    EXPECT_EQ(number, 3) << "its own number";
    W(2).IncludeFlag(wf::GenderFromBefore);
    W(3).ExcludeFlag(wf::GenderFromBefore);
    // Once w3 looks forward instead, there is nothing to its right, so it gives its own gender.
    W(3).IncludeFlag(wf::GenderFromAfter);
    list.FeatureSources(3, gender, form, person, caseSource, number);
    EXPECT_EQ(gender, 3) << "nothing to the right: the word itself";
}

TEST_F(OutputTest, AWordOutsideTheGroupsKeepsItsOwnNumber) {
    Start(1, 1);
    W(0).Number = TLiczba::Plural;
    Lines(0, {"kot *1"});
    Out(0);
    // A word in no group keeps its own plural in the record.
    EXPECT_EQ(W(0).GenerationRecord.Number, TLiczba::Plural);
}

} // namespace
