// SPDX-License-Identifier: GPL-3.0-or-later
// Dropped subjects, forms of address and the subject memory, on utterances
// built word by word: which key pan, pani and państwo take, where an inserted
// Russian subject pronoun goes and which gender it carries, and which
// subjects the utterance list remembers.
#include "engine/untTransWypowiedzeniePl.h"

#include "EngineTestSupport.h"
#include "dictionary/DictIndexTestSupport.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypSlowa.h"
#include "engine/untTransWypowiedzenia.h"
#include "grammar/untGramKody.h"
#include "morphology/PolishTestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace pramik2;
using pramik2::testing::Cp;

namespace {

class SubjectsTest : public ::testing::Test {
  protected:
    // Mode 2: Polish into Russian, the only direction that inserts pronouns.
    // The inserted pronouns are keys of the main dictionary; one the
    // dictionary lacks is not inserted.
    void Start(int mode) {
        test::StartEngine(mode);
        CreateLineCodec();
        ConfigureDictionaryCharSets();
        TTransSlownikGlowny& main = *test::Ctx().MainDictionary();
        test::FillLines(keys_, {"ja0 _##90 я", "my0 _##90 мы"}, main);
        main.BindLines(&keys_);
        list_ = std::make_unique<TWypowiedzenia>(nullptr, test::Ctx());
        u = list_->GetUtterance(list_->AddUtterance());
    }
    void SetUp() override { Start(2); }
    void TearDown() override { FreeLineCodec(); }

    int Add(std::string_view utf8, int category, unsigned char wordClass, std::string_view lemma = "") {
        u->Words().AddToken(Cp(utf8), "", TCechySlowa{}, 0, 0, false, u"", " ");
        const int i = u->Words().Count() - 1;
        TCustomWypSlowo& w = u->Word(i);
        w.Category = category;
        w.WordClass = wordClass;
        w.Lemma = Cp(lemma.empty() ? utf8 : lemma);
        return i;
    }
    // A noun group over words first..last of the given type.
    TCustomWypGrupa& Group(int first, int last, int type = 0, unsigned char kind = kGroupNoun) {
        TCustomWypGrupa& g = *u->Words().GetGroup(u->WordList.AddGroup(first, kind));
        g.SetLastWord(last);
        g.GroupType = static_cast<unsigned char>(type);
        return g;
    }
    int Verb(std::string_view utf8, int category, int person) {
        const int v = Add(utf8, category, kClassVerb);
        Group(v, v, 0, kGroupVerb).PersonNumber = person;
        return v;
    }

    std::unique_ptr<TWypowiedzenia> list_;
    TWypowiedzeniePl* u = nullptr;
    TLinieSlownika keys_;
};

TEST_F(SubjectsTest, PanAndPaniTakeTheKeyOfTheirUse) {
    const struct {
        const char* Before; // a word before pan/pani, "" for none
        const char* Word;
        const char* Lemma;
        bool Capitalised;
        const char* After; // the next word, unknown to the dictionaries
        bool TwoWordGroup;
        bool PoliteSetting;
        const char* Key;
    } cases[] = {
        {"zna", "Pana", "pan", true, "", false, false, "pan3"},     // polite address inside a sentence
        {"zna", "pana", "pan", false, "", false, false, "pan4"},    // the common noun
        {"zna", "pana", "pan", false, "", false, true, "pan3"},     // the setting reads every pan as polite
        {"", "pan", "pan", false, "Zbrożek", false, false, "pan2"}, // a title before a surname
        {"", "pani", "pani", false, "", true, false, "pani1"},      // in a longer noun group
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        test::Ctx().Settings.PanPaniGrzecznosciowe = c.PoliteSetting;
        if (*c.Before) Verb(c.Before, 103, 3);
        const int p = Add(c.Word, 2, kClassNoun, c.Lemma);
        u->Word(p).CapitalisedSource = c.Capitalised;
        if (c.TwoWordGroup) {
            Add("młoda", 81, kClassAdjective);
            Group(p, p + 1);
        } else {
            Group(p, p);
        }
        if (*c.After) u->Word(Add(c.After, 0, kClassNone)).NotFound = true;
        u->ResolvePanPaniPanstwo();
        EXPECT_EQ(u->Word(p).Lemma, c.Key) << c.Word << " after '" << c.Before << "'";
        EXPECT_FALSE(u->Word(p).CapitalisedSource) << c.Word;
    }
}

TEST_F(SubjectsTest, APoliteAddressMakesARussianVerbSecondPersonPlural) {
    // "Pan zna": «Вы знаете», not «Вы знает».
    const int p = Add("Pan", 2, kClassNoun, "pan");
    u->Word(p).CapitalisedSource = true;
    Group(p, p, 6);
    const int v = Verb("zna", 103, 3);
    u->ResolvePanPaniPanstwo();
    EXPECT_EQ(u->Word(p).Lemma, "pan3");
    EXPECT_EQ(u->Word(v).Group()->PersonNumber, 5);
    EXPECT_TRUE(u->Word(v).HasFlag(wf::PoliteVerb));
}

TEST_F(SubjectsTest, PanstwoAtTheSentenceStartWithAThirdPersonSingularVerbIsTheState) {
    const struct {
        const char* Text;
        const char* Cases;
    } cases[] = {{"Państwo", "147"}, {"Państwa", "2"}, {"Państwem", "5"}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        const int s = Add(c.Text, 2, kClassNoun, "państwo");
        u->Word(s).SentenceStart = true;
        Group(s, s, 6).SourceNumber = TLiczba::Plural;
        Verb("jest", 103, 3);
        u->ResolvePanPaniPanstwo();
        EXPECT_EQ(u->Word(s).Lemma, "panstwo00") << c.Text;
        EXPECT_EQ(u->Word(s).Gender, TRodzaj::Neuter) << c.Text;
        const TCustomWypGrupa& g = *u->Word(s).Group();
        EXPECT_EQ(g.SourceGender, TRodzaj::Neuter) << c.Text;
        EXPECT_EQ(g.SourceNumber, TLiczba::Singular) << c.Text;
        EXPECT_EQ(g.CaseString, c.Cases) << c.Text;
    }
}

TEST_F(SubjectsTest, AnInsertedPronounGoesBeforeNegationAndObjectPronounsAtTheSentenceStart) {
    // "Nie widziałem go" / "Nie widziałam go" with the pronoun placed first:
    // the walk back stops at the first word.
    const struct {
        int Category;
        int Gender;
    } cases[] = {{110, 0}, {111, 3}, {101, -1}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        const int nie = Add("nie", 0, kClassNone);
        u->Word(nie).SentenceStart = true;
        u->Word(nie).IncludeFlag(wf::ClauseStart);
        const int go = Add("go", 210, kClassPronoun);
        u->Word(go).PositionCode = 4;
        const int v = Verb("widziałem", c.Category, 1);
        u->WordList.Word(v)->DroppedPronoun = "ja0";
        const std::string defaults = DefaultsFingerprint(u->WordList);
        u->InsertDroppedSubjectPronouns();
        EXPECT_EQ(DefaultsFingerprint(u->WordList), defaults);
        ASSERT_EQ(u->Words().Count(), 4);
        EXPECT_EQ(u->Word(0).Text, "ja0");
        EXPECT_EQ(u->Word(1).Text, "nie");
        EXPECT_TRUE(u->Word(0).SentenceStart);
        EXPECT_TRUE(u->Word(0).HasFlag(wf::ClauseStart));
        EXPECT_FALSE(u->Word(1).HasFlag(wf::ClauseStart));
        EXPECT_TRUE(u->Word(0).HasFlag(wf::SubjectOfItsOwn));
        EXPECT_TRUE(u->Word(3).HasFlag(wf::SubjectPronounInserted));
        EXPECT_TRUE(u->WordList.Word(3)->DroppedPronoun.empty());
        ASSERT_TRUE(u->IsOneWordNounGroup(0));
        const TCustomWypGrupa& g = *u->Word(0).Group();
        EXPECT_EQ(g.GroupType, 6);
        EXPECT_EQ(g.CaseString, "1");
        EXPECT_EQ(ToStored(g.SourceGender), c.Gender) << c.Category;
    }
}

TEST_F(SubjectsTest, APluralPronounIsAPluralSubjectAndOnlyARussianTargetGetsOne) {
    const int v = Verb("czytamy", 104, 4);
    u->WordList.Word(v)->DroppedPronoun = "my0";
    u->InsertDroppedSubjectPronouns();
    ASSERT_EQ(u->Words().Count(), 2);
    EXPECT_EQ(u->Word(0).Group()->CaseString, "A");
    EXPECT_EQ(u->Word(0).Group()->SourceNumber, TLiczba::Plural);

    TearDown();
    Start(1); // Russian into Polish: nothing is inserted
    const int w = Verb("čitaem", 104, 4);
    u->WordList.Word(w)->DroppedPronoun = "my0";
    u->InsertDroppedSubjectPronouns();
    EXPECT_EQ(u->Words().Count(), 1);
}

TEST_F(SubjectsTest, OnlySubjectsThatAreNoPersonalPronounsAreRemembered) {
    // "Ja", "ja0" (inserted) and "wy" say nothing about a later "on"/"ona";
    // "radość" is a feminine subject in -ść, "koty" a plural one; the object
    // group is no subject.
    const struct {
        const char* Word;
        int Type;
        int Gender;
        const char* Chosen;
    } groups[] = {{"Ja", 6, 0, "1"},     {"ja0", 6, 0, "1"},   {"wy", 6, 0, "A"},
                  {"radość", 6, 3, "1"}, {"koty", 32, 0, "A"}, {"dom", 11, 0, "4"}};
    for (const auto& g : groups) {
        const int i = Add(g.Word, 1, kClassNoun);
        TCustomWypGrupa& group = Group(i, i, g.Type);
        group.SourceGender = RodzajFromStored(g.Gender);
        group.ChosenCaseString = g.Chosen;
    }
    u->RememberSubjects();
    TPodmiotyZdan& memory = list_->Subjects;
    ASSERT_EQ(memory.Count(), 2);
    EXPECT_EQ(memory.Item(0)->GenderClass, TRodzaj::Feminine);
    EXPECT_EQ(memory.Item(0)->Number, TLiczba::Singular);
    EXPECT_EQ(memory.Item(0)->FeminineSc, 1);
    EXPECT_EQ(memory.Item(1)->GenderClass, TRodzaj::MasculinePersonal);
    EXPECT_EQ(memory.Item(1)->Number, TLiczba::Plural);
    EXPECT_EQ(memory.Item(1)->FeminineSc, 0);
}

TEST_F(SubjectsTest, TheMemoryKeepsTheLatestThirtySubjects) {
    const int i = Add("kot", 1, kClassNoun);
    TCustomWypGrupa& g = Group(i, i, 6);
    g.ChosenCaseString = "1";
    for (int k = 0; k < 40; ++k) {
        g.SourceGender = RodzajFromStored(k);
        u->RememberSubjects();
    }
    TPodmiotyZdan& memory = list_->Subjects;
    ASSERT_EQ(memory.Count(), 30);
    EXPECT_EQ(ToStored(memory.Item(0)->GenderClass), 10);
    EXPECT_EQ(ToStored(memory.Item(29)->GenderClass), 39);
}

} // namespace
