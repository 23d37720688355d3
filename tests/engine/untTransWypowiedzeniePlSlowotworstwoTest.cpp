// SPDX-License-Identifier: GPL-3.0-or-later
// Word formation: Polish words the dictionary lacks take the readings of the
// dictionary word they derive from; the mobile person endings and the
// detached conditional particle move onto their verb.
#include "engine/untTransWypowiedzeniePl.h"

#include "UtteranceTestSupport.h"
#include "engine/untTransWypSlowoPl.h"
#include "foundation/Cp1250Lit.h"
#include "morphology/PolishTestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::testing::Cp;

namespace {

class WordFormationTest : public test::UtteranceFixture {
  protected:
    void SetUp() override {
        Start(2);
        Main({"dom _##1 dom", "kot _##1 kot", "zamek _##1 zamok", "słońce _##3 solnce"_cp,
              "stacja _##2 stancija", "zielony _##8 zelenyj", "łatwy _##8 legkij"_cp, "łatwo _##9 legko"_cp,
              "gdzie _##9 gde", "gdzieś _##9 gde-to"_cp, "być _##5 byt'"_cp, "zrobić _##5 sdelat'"_cp,
              "ty _##90 ty", "ja _##90 ja", "to _##90 eto", "by _##93 by", "aby _##92 ctoby", "tu _##9 zdes'",
              "lepszy _##8 lucsij"});
        Index({test::IndexLine("dom", 17, "dom"), test::IndexLine("domu", 2, "dom"),
               test::IndexLine("kot", 17, "kot"), test::IndexLine("kota", 2, "kot"),
               test::IndexLine("zamka", 2, "zamek"), test::IndexLine("słońce"_cp, 17, "słońce"_cp),
               test::IndexLine("stacja", 1, "stacja"), test::IndexLine("zielony", 81, "zielony"),
               test::IndexLine("łatwy"_cp, 81, "łatwy"_cp), test::IndexLine("łatwo"_cp, 218, "łatwo"_cp),
               test::IndexLine("byli", 121, "być"_cp), test::IndexLine("był"_cp, 114, "być"_cp),
               test::IndexLine("jesteś"_cp, 102, "być"_cp), test::IndexLine("zrobił"_cp, 114, "zrobić"_cp),
               test::IndexLine("lepszy", 81, "lepszy")});
    }
    TWypowiedzeniePl& Run(std::string_view utf8) {
        list_ = std::make_unique<TWypowiedzenia>(&worker_, test::Ctx());
        list_->SplitText(Cp(utf8), u"", true, 0);
        TWypowiedzeniePl& u = *list_->GetUtterance(0);
        u.DeriveOwyAdjectives();
        u.DeriveSuffixAdjectives();
        u.DeriveOscNouns();
        u.DeriveComparatives();
        u.DeriveAdverbs();
        u.DeriveDiminutives();
        u.AttachConditionalParticle();
        u.SplitMobilePersonEndings();
        return u;
    }
    test::StopFlag worker_;
    std::unique_ptr<TWypowiedzenia> list_;
};

TEST_F(WordFormationTest, DerivedWordsTakeTheirBaseAndKeepTheirText) {
    struct Row {
        const char* text;
        const char* lemma;
        int category;
        TFlagaSlowa flag; // wf::Untranslated: none asked for
        int degree;
    };
    const std::vector<Row> rows = {
        {"zamkowego", "zamek", 84, wf::AdjectiveFromNoun, 0},
        {"stacyjny", "stacja", 81, wf::AdjectiveFromNoun, 0},
        {"zielonością", "zielony", 5, wf::OscNoun2, 0},
        {"łatwiej", "łatwo", 218, wf::Untranslated, 1},
        {"najłatwiej", "łatwo", 218, wf::Untranslated, 2},
        {"łatwiejszy", "łatwy", 81, wf::Untranslated, 1},
        {"najłatwiejszej", "łatwy", 85, wf::Untranslated, 2},
        {"zielono", "zielony", 218, wf::AdverbFromAdjective, 0},
        // The "ku" record: stem dom, working text domk, base dom of gender 1.
        {"domku", "dom", 46, wf::Diminutive, 0},
        {"kotek", "kot", 17, wf::Diminutive, 0},
        // The stem loses "ik" only where the working text ends with it:
        // kocik -> koc -> kot (not "ko").
        {"kocik", "kot", 17, wf::Diminutive, 0},
        {"domik", "dom", 17, wf::Diminutive, 0},
        {"słoneczko", "słońce", 18, wf::Diminutive, 0},
        // -owy whose stem + "u" is the genitive of a noun.
        {"domowy", "dom", 81, wf::AdjectiveFromNoun, 0},
        // "naj" + a known comparative.
        {"najlepszy", "lepszy", 81, wf::Untranslated, 2},
    };
    for (const Row& r : rows) {
        TWypowiedzeniePl& u = Run(std::string("i ") + r.text);
        ASSERT_EQ(u.Words().Count(), 2) << r.text;
        const TCustomWypSlowo& w = u.Word(1);
        EXPECT_EQ(w.Text, Cp(r.text)) << r.text;
        ASSERT_GT(w.Meanings.Count(), 0) << r.text;
        EXPECT_EQ(w.Meanings.Item(0).Lemma, Cp(r.lemma)) << r.text;
        EXPECT_EQ(w.Category, r.category) << r.text;
        if (r.flag != wf::Untranslated) {
            EXPECT_TRUE(w.HasFlag(r.flag)) << r.text;
        }
        EXPECT_EQ(w.Degree, r.degree) << r.text;
    }
    // An adjective of a noun is rendered by the noun in the genitive.
    EXPECT_EQ(ToStored(Run("i zamkowego").Word(1).CaseOverride), 2);
}

TEST_F(WordFormationTest, ShortAndCapitalisedWordsAreNoCandidates) {
    // Endings alone, or with one letter before them, leave no stem; "naj"
    // and "ość" alone have nothing to derive from; a capital inside the
    // sentence marks a name.
    for (const char* text : {"k", "ko", "ce", "kę", "ek", "ik", "naj", "ość", "owy", "ako", "Domku", "Kotek",
                             "Tyś", "Gdzieście"}) {
        TWypowiedzeniePl& u = Run(std::string("i ") + text + " i");
        ASSERT_EQ(u.Words().Count(), 3) << text;
        EXPECT_EQ(u.Word(1).Text, Cp(text)) << text;
        EXPECT_EQ(u.Word(1).Meanings.Count(), 0) << text;
        EXPECT_FALSE(u.Word(1).HasFlag(wf::Diminutive)) << text;
    }
}

TEST_F(WordFormationTest, ConditionalParticleAndMobileEndings) {
    struct Row {
        const char* text;
        const char* words;
        int verb;
        int category;
    };
    const std::vector<Row> rows = {
        // The particle moves onto the participle and is not written.
        {"ja bym to zrobił", "ja|bym|to|zrobił", 3, 123},
        // After to the particle stays where it is, and its verb is still
        // the conditional (to by zrobił: это бы сделал).
        {"to by zrobił", "to|by|zrobił", 2, 127},
        // After a comma it opens a purpose clause.
        {"tu , by zrobił", "tu|,|aby|zrobił", 3, 114},
        // An unknown word with a mobile ending: the ending joins the verb.
        {"gdzieście byli", "gdzie|byliście", 1, 119},
        {"gdzieś był", "gdzieś|był", 1, 114}, // a dictionary word keeps its meaning
        {"tym był", "ty|byłem", 1, 110},
        {"tyś był", "ty|byłeś", 1, 112},
        // No participle: the copula is put in.
        {"tyś tu", "ty|jesteś|tu", 1, 102},
    };
    for (const Row& r : rows) {
        TWypowiedzeniePl& u = Run(r.text);
        EXPECT_EQ(test::WordTexts(u), Cp(r.words)) << r.text;
        EXPECT_EQ(u.Word(r.verb).Category, r.category) << r.text;
    }
    TWypowiedzeniePl& u = Run("ja bym to zrobił");
    EXPECT_FALSE(u.Word(1).Emitted);
    TWypowiedzeniePl& v = Run("gdzieście byli");
    EXPECT_EQ(v.WordList.Word(1)->DroppedPronoun, "wy0");
    for (int k = 0; k < v.Word(1).Meanings.Count(); ++k) EXPECT_EQ(v.Word(1).Meanings.Item(k).Category, 119);
}

class RussianWordFormationTest : public test::UtteranceFixture {};

TEST_F(RussianWordFormationTest, UnknownRussianWordsStayUnknown) {
    Start(1);
    Main({"dom _##1 dom", "zamok _##1 zamek"});
    Index({test::IndexLine("doma", 2, "dom"), test::IndexLine("domu", 2, "dom"),
           test::IndexLine("zamka", 2, "zamok")});
    test::StopFlag worker;
    for (const char* text : {"domik", "domiska", "zamkovyj", "domku"}) {
        TWypowiedzenia list(&worker, test::Ctx());
        list.SplitText(Cp(std::string("i ") + text), u"", true, 0);
        TWypowiedzeniePl& u = *list.GetUtterance(0);
        const int before = u.Word(1).Meanings.Count();
        const int category = u.Word(1).Category;
        u.DeriveOwyAdjectives();
        u.DeriveSuffixAdjectives();
        u.DeriveOscNouns();
        u.DeriveComparatives();
        u.DeriveAdverbs();
        u.DeriveDiminutives();
        EXPECT_EQ(u.Word(1).Text, text);
        EXPECT_EQ(u.Word(1).Meanings.Count(), before) << text;
        EXPECT_EQ(u.Word(1).Category, category) << text;
        EXPECT_FALSE(u.Word(1).HasFlag(wf::Diminutive)) << text;
    }
}

TEST_F(WordFormationTest, EveryDiminutiveRecordAndIrregularPair) {
    // The record of the written ending gives the category for the base's
    // gender: dom is masculine inanimate (1), ryba feminine (3).
    Main({"dom _##1 dom", "ryba _##2 ryba"});
    Index({test::IndexLine("dom", 17, "dom"), test::IndexLine("ryba", 1, "ryba")});
    const std::vector<std::pair<const char*, int>> records = {
        {"domk", 17},  {"domka", 2},   {"domku", 46},  {"domkowi", 3},  {"domkiem", 5},
        {"domki", 40}, {"domków", 55}, {"domkom", 56}, {"domkami", 12}, {"domkach", 57},
        {"rybce", 33}, {"rybkę", 4},   {"rybką", 5},   {"rybko", 7},
    };
    for (const auto& [text, category] : records) {
        TWypowiedzeniePl& u = Run(std::string("i ") + text);
        const TCustomWypSlowo& w = u.Word(1);
        EXPECT_EQ(w.Category, category) << text;
        EXPECT_TRUE(w.HasFlag(wf::Diminutive)) << text;
        EXPECT_EQ(w.Text, Cp(text));
    }

    // The irregular diminutives, each base entered as a noun.
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"kamyk", "kamień"},
        {"promyk", "promień"},
        {"strumyk", "strumień"},
        {"rzemyk", "rzemień"},
        {"piosenka", "pieśń"},
        {"piosnka", "pieśń"},
        {"teścik", "test"},
        {"słonko", "słońce"},
        {"słoneczko", "słońce"},
        {"paznokietek", "paznokieć"},
        {"piąstka", "pięść"},
        {"listek", "liść"},
        {"gąska", "gęś"},
        {"wioska", "wieś"},
        {"grzebyk", "grzebień"},
        {"miasteczko", "miasto"},
        {"jabłonka", "jabłoń"},
        {"kieszonka", "kieszeń"},
        {"pieniążek", "pieniądz"},
        {"ździebełko", "źdźbło"},
        {"koniuszek", "koniec"},
        {"serduszko", "serce"},
        {"jabłuszko", "jabłko"},
        {"łabądek", "łabędź"},
        {"różyczka", "róża"},
        {"siostrzyczka", "siostra"},
        {"ojczulek", "ojciec"},
        {"wardzeczka", "warga"},
        {"duszyczka", "dusza"},
        // The plural pair is reached through the singular one.
        {"pieniążki", "pieniądz"},
    };
    std::vector<std::string> main, index;
    for (const auto& [diminutive, base] : pairs) {
        main.push_back(Cp(base) + " _##1 x");
        index.push_back(test::IndexLine(Cp(base), 17, Cp(base)));
    }
    Main(main);
    Index(index);
    for (const auto& [diminutive, base] : pairs) {
        TWypowiedzeniePl& u = Run(std::string("i ") + diminutive);
        const TCustomWypSlowo& w = u.Word(1);
        ASSERT_GT(w.Meanings.Count(), 0) << diminutive;
        EXPECT_EQ(w.Meanings.Item(0).Lemma, Cp(base)) << diminutive;
        EXPECT_TRUE(w.HasFlag(wf::Diminutive)) << diminutive;
    }
}

} // namespace
