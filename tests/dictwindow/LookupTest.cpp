// SPDX-License-Identifier: GPL-3.0-or-later
// The Polish steps of the look-up cascade that need the word-form index: the
// analysis of unknown forms and the diminutives traced to their base noun.
#include "dictionary/DictIndexTestSupport.h"
#include "dictionary/untSlownikiWyswietlane.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "dictwindow/untDictLookup.h"
#include "foundation/Languages.h"
#include "morphology/untFormyHasla.h"

#include <gtest/gtest.h>

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::FillKeyed;
using pramik2::test::FillLines;
using pramik2::test::IndexLine;

namespace {

class PolishForms : public pramik2::test::DictionaryTest {
  protected:
    void SetUp() override {
        pramik2::test::DictionaryTest::SetUp();
        main_ = MakeMainFormatDictionary(kKindMain, kLangPolish, kLangRussian);
        // Codes as the shipped dictionary has them: dom and stół masculine
        // inanimate, liść another masculine noun, głowa feminine.
        FillLines(mainLines_,
                  {"dom _##11 dom", "stół _##118 stol"_cp, "liść _##1 list"_cp, "głowa _##2 golova"_cp,
                   "kotka _##2 koška"_cp, "domowy _##40 domašnij"_cp},
                  *main_);
        main_->BindLines(&mainLines_);
        forms_ = std::make_unique<TTransSlownikOdwolan>(kKindFormIndex, kCodecFormIndex, kLangPolish,
                                                        kLangRussian, kIndexSeparator);
        FillKeyed(formLines_,
                  {IndexLine("dom", 17, "dom"), IndexLine("stołu"_cp, 2, "stół"_cp),
                   IndexLine("liść"_cp, 17, "liść"_cp), IndexLine("głów"_cp, 55, "głowa"_cp),
                   IndexLine("kotka", 1, "kotka"), IndexLine("domowa", 41, "domowy")},
                  *forms_);
        forms_->BindLines(&formLines_);
        // No guess rows unless a test gives some: the diminutive step alone.
        forms_->SetGuessTables(&guesses_);
        shown_.Add(main_.get());
    }
    std::string Lemmas() const {
        std::string out;
        for (const auto& r : forms_->References.Items)
            out += (out.empty() ? "" : ",") + r->Lemma + ":" + std::to_string(r->Code1);
        return out;
    }
    TLinieSlownika mainLines_, formLines_;
    std::unique_ptr<TTransSlownikGlowny> main_;
    std::unique_ptr<TTransSlownikOdwolan> forms_;
    TGuessTables guesses_;
    TSlownikiWyswietlane shown_;
};

} // namespace

TEST_F(PolishForms, DiminutivesLeadToTheirBaseNoun) {
    TDictLookup look(shown_, *main_, forms_.get(), kLangPolish);
    const struct {
        std::string word;
        std::string found; // lemma:code of every reference left, empty for none
    } cases[] = {
        {"domku", "dom:46"},         // "ku", masculine: the genitive of a masculine inanimate
        {"Domku", "dom:46"},         // letter case ignored
        {"stoliku", "stół:46"_cp},   // "ik" back to the genitive, l back to ł
        {"listek", "liść:17"_cp},    // an irregular pair
        {"główka"_cp, "głowa:1"_cp}, // "ka" of a feminine: the nominative
        {"domkowi", "dom:3"},        // "kowi": a masculine base, its dative
        {"domce", ""},               // "ce" wants a feminine base; dom is masculine
        {"xyzku", ""},               // the row fits, the stem leads nowhere
        {"kot", ""},                 // no diminutive ending
    };
    for (const auto& c : cases) {
        TZnajdzOpcje r;
        look.SearchOptions(c.word, r);
        const bool found = look.AnalyseDiminutive(r);
        EXPECT_EQ(found, !c.found.empty()) << c.word;
        if (!found) continue;
        EXPECT_EQ(Lemmas(), c.found) << c.word;
        // The mark that tells the form description it describes a diminutive.
        EXPECT_TRUE(r.GuessFeatures.Has(kFeatureDiminutive)) << c.word;
    }
}

TEST_F(PolishForms, CascadeTriesUnknownFormsThenDiminutives) {
    // A guess row: "-owej" is read as "-owa" of an adjective.
    TSymulowaneDane row;
    row.Cut = "ej";
    row.Add = "a";
    row.Types = ByteSet{41};
    guesses_.Strategies = 1u << kGuessByEnding;
    guesses_.Rows[kGuessByEnding].push_back(row);
    TDictLookup look(shown_, *main_, forms_.get(), kLangPolish);
    const struct {
        std::string word;
        TLookupStep step;
        std::string lemma;
    } cases[] = {
        {"kotka", TLookupStep::Exact, ""},
        {"dom", TLookupStep::Exact, ""},
        {"domowej", TLookupStep::UnknownForm, "domowy"},
        {"domku", TLookupStep::Diminutive, "dom"},
        {"domkiem", TLookupStep::Diminutive, "dom"},
        {"xyzku", TLookupStep::Prefix, ""},
    };
    for (const auto& c : cases) {
        const TLookupResult r = look.LookUp(c.word);
        EXPECT_EQ(r.Step, c.step) << c.word;
        if (c.lemma.empty()) continue;
        ASSERT_GT(r.References.Count(), 0) << c.word;
        TOdwolania refs;
        refs.Assign(r.References);
        EXPECT_EQ(refs.GetItem(0)->Lemma, c.lemma) << c.word;
    }
    // Without the index (the stand-alone dictionary) a diminutive only moves the list.
    TDictLookup standalone(shown_, *main_, nullptr, kLangPolish);
    EXPECT_EQ(standalone.LookUp("domku").Step, TLookupStep::Prefix);
}
