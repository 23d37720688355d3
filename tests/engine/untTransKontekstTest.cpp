// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransKontekst.h"

#include "EngineTestSupport.h"
#include "dictionary/DictIndexTestSupport.h"
#include "engine/untTransWypSlowoPl.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untKod.h"
#include "grammar/untGramKody.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::FillKeyed;
using pramik2::test::FillLines;
using pramik2::test::IndexLine;

namespace {

class ContextTest : public testing::Test {
  protected:
    void SetUp() override {
        InitUtils();
        InitStaleApp();
        CreateLineCodec();
    }
    void TearDown() override { FreeLineCodec(); }
};

TEST_F(ContextTest, TakesTheDirectionAndACopyOfTheSettings) {
    test::StartEngine(1);
    Settings().TrybPracy = 3;
    Settings().RuKonwersjaNieznanych = 1;
    auto context = TKontekstTlumaczenia::OfProcess();
    EXPECT_EQ(context->SourceLanguage(), kLangRussian);
    EXPECT_EQ(context->TargetLanguage(), kLangPolish);
    EXPECT_EQ(context->Settings.TrybPracy, 3);
    EXPECT_EQ(context->Settings.RuKonwersjaNieznanych, 1);
    // Later changes of the live settings or of the direction do not reach it.
    Settings().TrybPracy = 5;
    SetDirection(kModeTranslatePlRu);
    EXPECT_EQ(context->Settings.TrybPracy, 3);
    EXPECT_EQ(context->SourceLanguage(), kLangRussian);
    // The soft sign is a letter of the Russian source only.
    EXPECT_TRUE(context->IsLetter('\''));
    EXPECT_FALSE(TKontekstTlumaczenia::OfProcess()->IsLetter('\''));
    // The other direction has no user dictionary or archive of its own.
    auto other = TKontekstTlumaczenia::OfProcess(kLangRussian, kLangPolish);
    EXPECT_NE(other->MainDictionary(), nullptr);
    EXPECT_EQ(other->UserDictionary(), nullptr);
    EXPECT_EQ(other->SentenceArchive(), nullptr);
}

// A word written out untranslated once keeps its own output language; the
// reflexive added across a modal follows the direction all the same.
TEST_F(ContextTest, AWordOutputUntranslatedStillGetsTheReflexiveOfTheTarget) {
    test::StartEngine(1);                           // Russian into Polish
    test::Ctx().Settings.RuKonwersjaNieznanych = 2; // written as it stands
    TWypSlowaPl list(nullptr, &test::Ctx());
    list.AddToken("delat'", "", TCechySlowa{}, 6, 1, false, u"", "");
    TWypSlowoPl& w = *list.Word(0);
    std::string text;
    list.WordOutputText(0, -1, text);
    ASSERT_EQ(w.TargetLanguage, kLangRussian);

    w.Meanings.Clear();
    TZnaczenie& m = w.Meanings.Item(w.Meanings.Add());
    const int k = m.Entry.SubRecords.AddParsed("", "", *test::Ctx().MainDictionary());
    m.Entry.SubRecords.GetItem(k)->Code = DefaultCodeOfWordClass(TKategoria::Verb, kLangRussian);
    m.Entry.SubRecords.GetItem(k)->Senses.AddCopy(test::MakeSense({{"robić"_cp, "*5"}}));
    w.IncludeFlag(wf::ReflexiveAcrossModal);
    w.BuildTranslations();
    ASSERT_EQ(w.Translations.Count(), 1);
    EXPECT_EQ(w.Translations.Item(0).Words, (std::vector<std::string>{"robić *5"_cp, "się"_cp}));
}

// Both directions analyse words at the same time, each in its own context,
// over the one set of loaded lists, while the window-side object searches the
// same lines.
TEST_F(ContextTest, TwoDirectionsAnalyseWordsAtOnce) {
    test::StartEngine(1);
    TSlowniki& d = Dictionaries();
    auto ru = TKontekstTlumaczenia::OfProcess(kLangRussian, kLangPolish);
    auto pl = TKontekstTlumaczenia::OfProcess(kLangPolish, kLangRussian);
    FillLines(d.ForeignMainLines, {"dom _##1 dom", "kot _##1 kot", "sobaka _##3 pies"},
              *ru->MainDictionary());
    FillKeyed(d.ForeignIndexLines, {IndexLine("doma", 2, "dom"), IndexLine("koty", 8, "kot")},
              *ru->FormIndex());
    FillLines(d.NativeMainLines, {"dom _##1 dom", "kot _##1 kot", "pies _##1 sobaka"}, *pl->MainDictionary());
    FillKeyed(d.NativeIndexLines, {IndexLine("domu", 2, "dom"), IndexLine("psa", 2, "pies")},
              *pl->FormIndex());
    d.MainDictionary->BindLines(&d.ForeignMainLines);

    struct Case {
        const char* text;
        const char* lemma;
    };
    const std::vector<Case> russian = {{"doma", "dom"}, {"koty", "kot"}, {"sobaka", "sobaka"}};
    const std::vector<Case> polish = {{"domu", "dom"}, {"psa", "pies"}, {"kot", "kot"}};
    std::atomic<int> wrong{0};
    std::atomic<bool> go{false};
    auto analyse = [&](TKontekstTlumaczenia& context, const std::vector<Case>& cases) {
        while (!go) std::this_thread::yield();
        for (int round = 0; round < 200; ++round) {
            TWypSlowaPl list(nullptr, &context);
            for (const Case& c : cases) list.AddToken(c.text, "", TCechySlowa{}, 0, 0, false, u"", " ");
            for (int i = 0; i < list.Count(); ++i)
                if (list.Word(i)->Lemma != cases[static_cast<std::size_t>(i)].lemma ||
                    list.Word(i)->Meanings.Count() == 0)
                    ++wrong;
        }
    };
    std::thread a(analyse, std::ref(*ru), std::cref(russian));
    std::thread b(analyse, std::ref(*pl), std::cref(polish));
    go = true;
    for (int round = 0; round < 200; ++round) {
        int index = -1;
        if (!d.MainDictionary->FindWord("sobaka", index)) ++wrong;
    }
    a.join();
    b.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace

namespace {

// The first equivalent of the first meaning of a word of text read in
// context; "-" when there is none.
std::string FirstEquivalent(TKontekstTlumaczenia& context, std::string_view text) {
    TWypSlowaPl list(nullptr, &context);
    list.AddToken(text, "", TCechySlowa{}, 0, 0, false, u"", "");
    const TZnaczenie& m = list.Word(0)->Meanings.Item(0);
    const TTransSlownikPodrekord* sub = m.Entry.SubRecords.GetItem(0);
    const TTransSlownikZnaczenie* sense = sub ? sub->Senses.GetItem(0) : nullptr;
    return sense ? sense->Text() : std::string("-");
}

// The window-side user dictionary is edited while a context reads the same
// lines through its own object: the context never hands out the entry it
// parsed before the edit for the line that now stands there.
TEST_F(ContextTest, AnEditOfTheUserDictionaryReachesARunningContext) {
    test::StartEngine(2); // Polish into Russian
    TSlowniki& d = Dictionaries();
    d.UserDictionary->BindLines(&d.UserLines);
    auto context = TKontekstTlumaczenia::OfProcess();
    ASSERT_NE(context->UserDictionary(), nullptr);
    d.UserDictionary->AddTranslation("kot", "koshka", kClassNoun, ByteSet{}, false, true, "", false, "", "");
    auto firstEquivalent = [&](std::string_view text) { return FirstEquivalent(*context, text); };
    EXPECT_EQ(firstEquivalent("kot"), "koshka");
    // "ala" goes in before "kot": the line the context read last now holds it.
    d.UserDictionary->AddTranslation("ala", "alla", kClassNoun, ByteSet{}, false, true, "", false, "", "");
    EXPECT_EQ(firstEquivalent("ala"), "alla");
    EXPECT_EQ(firstEquivalent("kot"), "koshka");
}

// A context keeps what its words' look-ups gave for the next word of the same
// form; an edit of the user dictionary from the window, between two words of
// one form, must reach the second word all the same.
TEST_F(ContextTest, AWordLookedUpAgainAfterAnEditOfTheUserDictionaryReadsTheEdit) {
    test::StartEngine(2); // Polish into Russian
    TSlowniki& d = Dictionaries();
    d.UserDictionary->BindLines(&d.UserLines);
    auto context = TKontekstTlumaczenia::OfProcess();
    auto firstEquivalent = [&](std::string_view text) { return FirstEquivalent(*context, text); };
    d.UserDictionary->AddTranslation("kot", "koshka", kClassNoun, ByteSet{}, false, true, "", false, "", "");
    EXPECT_EQ(firstEquivalent("kot"), "koshka");
    EXPECT_EQ(firstEquivalent("kot"), "koshka");
    // A new first sense of the same entry: the line changes in place.
    d.UserDictionary->AddTranslation("kot", "kisa", kClassNoun, ByteSet{}, true, true, "", false, "", "");
    EXPECT_EQ(firstEquivalent("kot"), "kisa");
    int index = -1;
    ASSERT_TRUE(d.UserDictionary->FindWord("kot", index));
    ASSERT_TRUE(d.UserDictionary->DeleteEntry(index));
    EXPECT_EQ(firstEquivalent("kot"), "-");
}

} // namespace
