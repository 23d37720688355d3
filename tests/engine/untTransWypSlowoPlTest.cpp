// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransWypSlowoPl.h"

#include "EngineTestSupport.h"
#include "dictionary/DictIndexTestSupport.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "foundation/Cp1250Lit.h"
#include "grammar/untGramKody.h"

#include <gtest/gtest.h>

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::FillKeyed;
using pramik2::test::FillLines;
using pramik2::test::IndexLine;

namespace {

// Small coded dictionaries bound to the engine-side objects of a direction.
class PlWordTest : public testing::Test {
  protected:
    // Brings the engine up for the direction given by mode. SetUp passes 2 for a Polish source,
    // and the Russian tests call this again with 1. The word list is bound to the context only
    // after StartEngine has run, and the user dictionary's char sets are set last, after the
    // general dictionary char sets.
    void Start(int mode) {
        InitUtils();
        InitStaleApp();
        test::StartEngine(mode);
        list_.SetContext(&test::Ctx());
        CreateLineCodec();
        ConfigureDictionaryCharSets();
        SetMainFormatCharSets(*test::Ctx().UserDictionary(), true);
    }
    // Every PlWordTest starts in mode 2. A test that needs the other direction calls Start again
    // inside its body.
    void SetUp() override { Start(2); } // Polish source
    // Frees the codec that Start created.
    void TearDown() override { FreeLineCodec(); }

    // Fills the main dictionary from plain lines. BindLines keeps the address of the store, so the
    // stores are fixture members that live as long as the test does.
    void Main(std::vector<std::string> lines) { Bind(*test::Ctx().MainDictionary(), main_, lines); }
    void User(std::vector<std::string> lines) { Bind(*test::Ctx().UserDictionary(), user_, lines); }
    // Index lines go through FillKeyed instead of FillLines, and are built by IndexLine(form,
    // code, lemma) in the tests below.
    void Index(std::vector<std::string> lines) {
        TTransSlownikOdwolan& d = *test::Ctx().FormIndex();
        FillKeyed(index_, std::move(lines), d);
        d.BindLines(&index_);
    }
    // Tokens of a text split at blanks, each added to the list as the
    // splitter would add it.
    void Tokens(std::string_view text) {
        // Positions are 1-based and a token's end is its start plus its length. For "kot. dom":
        // "kot." gets start 1 and end 5 and is flagged as the first token; "dom" gets start 6 and
        // end 9. Two blanks in a row give an empty token.
        int pos = 1;
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t j = text.find(' ', i);
            if (j == std::string_view::npos) j = text.size();
            const std::string token(text.substr(i, j - i));
            // Only the first token is passed as a sentence start. A token followed by a blank gets
            // " " as its trailing text, and the last token gets "".
            list_.AddToken(token, "", TCechySlowa{}, pos + static_cast<int>(token.size()), pos, i == 0,
                           std::u16string_view{}, j < text.size() ? " " : "");
            pos += static_cast<int>(token.size()) + 1;
            // Skipping one character past j steps over the blank. When j was set to the text's
            // size, this ends the loop.
            i = j + 1;
        }
    }
    // Reads back each word's Text in list order, after the list has split or joined tokens.
    std::vector<std::string> Texts() {
        std::vector<std::string> r;
        for (int i = 0; i < list_.Count(); ++i) r.push_back(list_.Word(i)->Text);
        return r;
    }

    TWypSlowaPl list_;

  private:
    // Shared by Main and User: fills the given store and points the dictionary at it.
    static void Bind(TTransSlownikGlowny& d, TLinieSlownika& lines, std::vector<std::string> plain) {
        FillLines(lines, std::move(plain), d);
        d.BindLines(&lines);
    }
    TLinieSlownika main_, user_, index_;
};

// The headwords make these tokens known words. "abc" is unknown and still splits at "/" and "-". A
// leading "-" becomes a word of its own, leading parentheses are kept in no word and no after
// text, and "ko-t" is expected to come out as the single known word "kot".
TEST_F(PlWordTest, TokensAreSplitAndPeeled) {
    Main({"kot _##1 koska", "pies _##1 pes", "dom _##1 dom"});
    const struct {
        const char* text;
        std::vector<std::string> words;
        std::vector<std::string> afters;
    } cases[] = {
        {"\"kot\"", {"kot"}, {"\""}},
        {"kot.", {"kot"}, {"."}},
        {"kot. dom", {"kot", "dom"}, {". ", ""}},
        {"abc/dom", {"abc", "dom"}, {"/", ""}},
        {"abc/", {"abc"}, {"/"}},
        {"abc-dom", {"abc", "dom"}, {"-", ""}},
        {"-kot", {"-", "kot"}, {"", ""}},
        {"((kot", {"kot"}, {""}},
        {"kot'", {"kot"}, {"'"}},
        {"ko-t", {"kot"}, {""}},
    };
    for (const auto& c : cases) {
        // Clear runs before each case so that the words of one case do not carry into the next.
        list_.Clear();
        Tokens(c.text);
        EXPECT_EQ(Texts(), c.words) << c.text;
        // The after texts are compared only as far as both the word count and the expected list
        // reach. A wrong word count is therefore reported by the Texts check, not here.
        for (int i = 0; i < list_.Count() && i < static_cast<int>(c.afters.size()); ++i)
            EXPECT_EQ(list_.BeforeAfter(i).After, c.afters[static_cast<std::size_t>(i)])
                << c.text << " " << i;
    }
}

// "dom" spans 1 to 4 and "\"kot\"" spans 5 to 10. Peeling the quotes moves the word to 6..9: the
// opening quote becomes its Before text, and the closing quote is put in front of the trailing
// blank in After.
TEST_F(PlWordTest, QuotesMoveIntoTheTextAroundAndPositionsFollow) {
    Main({"kot _##1 koska"});
    list_.AddToken("dom", "", TCechySlowa{}, 4, 1, true, std::u16string_view{}, " ");
    list_.AddToken("\"kot\"", "", TCechySlowa{}, 10, 5, false, std::u16string_view{}, " ");
    // A reference into the list is taken only after both tokens have been added.
    TWypSlowoPl& w = *list_.Word(1);
    EXPECT_EQ(w.Text, "kot");
    EXPECT_EQ(list_.BeforeAfter(1).Before, "\"");
    EXPECT_EQ(list_.BeforeAfter(1).After, "\" ");
    EXPECT_EQ(w.StartPos, 6);
    EXPECT_EQ(w.EndPos, 9);
    EXPECT_EQ(w.Meanings.Count(), 1);
}

// "abc/xyz" spans 1 to 8. The first part ends at 4, where the slash stands. The later part starts
// at 5, keeps the token's full end 8 and its trailing blank, and is flagged LaterPart.
TEST_F(PlWordTest, SlashSplitGivesTheLaterPartTheWholeEnd) {
    list_.AddToken("abc/xyz", "", TCechySlowa{}, 8, 1, true, std::u16string_view{}, " ");
    ASSERT_EQ(list_.Count(), 2);
    EXPECT_EQ(list_.Word(0)->EndPos, 4);
    EXPECT_EQ(list_.Word(1)->StartPos, 5);
    EXPECT_EQ(list_.Word(1)->EndPos, 8);
    EXPECT_TRUE(list_.Word(1)->HasFlag(wf::LaterPart));
    EXPECT_EQ(list_.BeforeAfter(1).After, " ");
}

// "kot12" fails as written, and retrying without the trailing digits finds "kot". "xyz12" keeps
// its digits because "xyz" is unknown too. Any word left with no meaning is marked NotFound with
// category 1.
TEST_F(PlWordTest, UnknownWordsEndAsNounsAndTrailingDigitsAreRetried) {
    Main({"kot _##1 koska"});
    const struct {
        const char* text;
        const char* result;
        int meanings;
    } cases[] = {{"kot12", "kot", 1}, {"xyz12", "xyz12", 0}, {"xyz", "xyz", 0}};
    for (const auto& c : cases) {
        list_.Clear();
        Tokens(c.text);
        TWypSlowoPl& w = *list_.Word(0);
        EXPECT_EQ(w.Text, c.result) << c.text;
        EXPECT_EQ(w.Meanings.Count(), c.meanings) << c.text;
        if (c.meanings == 0) {
            EXPECT_TRUE(w.NotFound) << c.text;
            EXPECT_EQ(w.Category, 1) << c.text;
        }
    }
}

// "kot" has readings in both dictionaries. Its main reading takes the code 3 from its index line
// instead of the noun category. "dom" has no index line and keeps the noun category with priority
// 0.
TEST_F(PlWordTest, LookUpCascadeSetsKindPriorityAndCategory) {
    const std::string code = DefaultCodeOfWordClass(TKategoria::Noun, kLangPolish);
    const int nounCategory = TypeOfCode(code, 0, false, false);
    Main({"kot _##" + code + " koska", "dom _##" + code + " dom"});
    // The user line carries an info block whose kwal field is the noun code, ahead of the
    // equivalent "kisa".
    User({"kot _##" + code + " (PODSUINFO cm:0 kwal:" + code + " formy:0 kwalodm: ) kisa"});
    Index({IndexLine("koty", 7, "kot"), IndexLine("kot", 3, "kot")});
    const struct {
        const char* text;
        std::vector<int> kinds;
        std::vector<int> priorities;
        std::vector<int> categories;
    } cases[] = {
        // the user dictionary's reading comes first with the top priority
        {"kot", {kKindUser, kKindMain}, {100, 50}, {nounCategory, 3}},
        // a form known only through the index takes the reference's code
        {"koty", {kKindMain}, {50}, {7}},
        // a headword the index does not know comes straight from the main dictionary
        {"dom", {kKindMain}, {0}, {nounCategory}},
    };
    // A profile of the general qualifier, which user senses carry.
    Settings().Profiles.Clear();
    // Only the profile "ogolny" with code 0 is selected. Its codes are copied into the context
    // settings, which are what the look-up reads.
    Settings().Profiles.GetItem(Settings().Profiles.Add("ogolny", 0))->Wybrany = true;
    test::Ctx().Settings.ProfileCodes = Settings().Profiles.SelectedCodes();
    for (const auto& c : cases) {
        // A fresh word per case, bound to the context and given its Text before LookUp, so that
        // readings from one case cannot stay in the next.
        TWypSlowoPl w;
        w.SetContext(&test::Ctx());
        w.Text = c.text;
        // A strict look-up: the second argument is false, so no relaxed search is made.
        ASSERT_TRUE(w.LookUp(c.text, false, false)) << c.text;
        std::vector<int> kinds, priorities, categories;
        for (int i = 0; i < w.Meanings.Count(); ++i) {
            // Meanings are compared in stored order, so the expected lists also check the order
            // the cascade leaves.
            kinds.push_back(w.Meanings.Item(i).DictionaryKind);
            priorities.push_back(w.Meanings.Item(i).Priority);
            categories.push_back(w.Meanings.Item(i).Category);
        }
        EXPECT_EQ(kinds, c.kinds) << c.text;
        EXPECT_EQ(priorities, c.priorities) << c.text;
        EXPECT_EQ(categories, c.categories) << c.text;
    }
}

// A second word of a form reads what the first word's look-up kept: it must
// end as the first did, whatever the look-up did to the word on the way (the
// case of a relaxed search, the analysis of a form the index lacks).
TEST_F(PlWordTest, AWordOfAFormLookedUpBeforeEndsAsTheFirstDid) {
    // Both headwords are indexed, "kot" with code 3 and "ryba" with code 5, which is the type the
    // guess row below accepts.
    Main({"kot _##1 koska", "ryba _##1 ryba"});
    Index({IndexLine("kot", 3, "kot"), IndexLine("ryba", 5, "ryba")});
    TGuessTables tables;
    // Only guessing by ending is enabled, and that table holds one row.
    tables.Strategies = 1u << kGuessByEnding;
    TSymulowaneDane row;
    // For "rybami": cutting "ami" and adding "a" gives "ryba". Its index code 5 is in the row's
    // Types, so the guess applies the row. The expected state shows the row's 2 as the gender, its
    // 4 as the case override, its 9 as the category, and its notes as the before and after texts.
    row.Cut = "ami";
    row.Add = "a";
    row.Types = ByteSet{5};
    row.NewType = 9;
    row.Value1 = 2;
    row.Value2 = 4;
    row.Note1 = "przed";
    row.Note2 = "po";
    tables.Rows[kGuessByEnding].push_back(row);
    test::Ctx().FormIndex()->SetGuessTables(&tables);
    // Flattens every field the two rounds must agree on: text, FoundText2, the three
    // capitalisation flags, the case override, the notes, and for each meaning its lemma,
    // dictionary kind, category, gender, priority and sub-record count.
    auto state = [](const TWypSlowoPl& w) {
        std::string s = w.Text + "|" + w.FoundText2 + "|" + std::to_string(w.CapitalisedSource) +
                        std::to_string(w.EachWordCapitalised) + std::to_string(w.AllCapsSource) + "|" +
                        std::to_string(ToStored(w.CaseOverride)) + "|";
        for (const std::string& n : w.FoundBefore) s += n + ",";
        for (const std::string& n : w.FoundAfter) s += n + ",";
        for (int i = 0; i < w.Meanings.Count(); ++i) {
            const TZnaczenie& m = w.Meanings.Item(i);
            s += "|" + m.Lemma + " " + std::to_string(m.DictionaryKind) + " " + std::to_string(m.Category) +
                 " " + std::to_string(ToStored(m.Gender)) + " " + std::to_string(m.Priority) + " " +
                 std::to_string(m.Entry.SubRecords.Count());
        }
        return s;
    };
    const struct {
        const char* text;
        bool sentenceStart;
        bool relaxed;
        const char* firstWord; // the state the first look-up leaves
    } cases[] = {
        {"kot", false, false, "kot||000|-1||kot 0 3 -1 50 1"},
        // not found as written: read as the lower-case form is
        {"Kot", true, true, "kot||100|-1||kot 0 3 -1 50 1"},
        {"KOT", false, true, "kot||001|-1||kot 0 3 -1 50 1"},
        {"rybami", false, true, "rybami|ryba|000|4|przed,po,|ryba 0 9 2 50 1"},
        {"psami", false, true, "psami||000|-1|"},
    };
    for (const auto& c : cases) {
        std::string first;
        // Round 1 is compared with what round 0 actually produced, not with the table, so it
        // checks only that the second word ends the same way.
        for (int round = 0; round < 2; ++round) {
            TWypSlowoPl w;
            w.SetContext(&test::Ctx());
            w.SentenceStart = c.sentenceStart;
            w.Text = c.text;
            // The third argument is true in both rounds, unlike the strict look-ups in the other
            // tests.
            w.LookUp(c.text, c.relaxed, true);
            if (round == 0) {
                first = state(w);
                EXPECT_EQ(first, c.firstWord) << c.text;
            } else {
                EXPECT_EQ(state(w), first) << c.text;
            }
        }
    }
}

// Only profile code 7 is selected, while the user sense carries qualifier 1. The user reading then
// falls behind the main one, instead of leading as it does in the cascade test.
TEST_F(PlWordTest, UserReadingOutsideTheProfileGoesLast) {
    Main({"kot _##1 koska"});
    User({"kot _##1 (PODSUINFO cm:0 kwal:1 formy:0 kwalodm: ) kisa"});
    Index({IndexLine("kot", 3, "kot")});
    Settings().Profiles.Clear();
    Settings().Profiles.GetItem(Settings().Profiles.Add("technika", 7))->Wybrany = true;
    test::Ctx().Settings.ProfileCodes = Settings().Profiles.SelectedCodes();
    TWypSlowoPl w;
    w.SetContext(&test::Ctx());
    w.Text = "kot";
    ASSERT_TRUE(w.LookUp("kot", false, false));
    ASSERT_EQ(w.Meanings.Count(), 2);
    EXPECT_EQ(w.Meanings.Item(0).DictionaryKind, kKindMain);
    EXPECT_EQ(w.Meanings.Item(1).DictionaryKind, kKindUser);
}

// Only lower-case "kot" is known. A strict look-up of "Kot" fails; a relaxed one succeeds, lowers
// Text to "kot" and sets CapitalisedSource.
TEST_F(PlWordTest, RelaxedLookUpNotesHowTheCaseDiffered) {
    Main({"kot _##1 koska"});
    Index({IndexLine("kot", 3, "kot")});
    TWypSlowoPl w;
    w.SetContext(&test::Ctx());
    w.SentenceStart = true;
    w.Text = "Kot";
    EXPECT_FALSE(w.LookUp("Kot", false, false));
    ASSERT_TRUE(w.LookUp("Kot", true, false));
    EXPECT_EQ(w.Text, "kot");
    EXPECT_TRUE(w.CapitalisedSource);
}

TEST_F(PlWordTest, ActiveParticipleFormGetsItsReading) {
    Main({"czytać _##1 citat"_cp, "czytający _##1 citaus"_cp});
    // The form "czytającego" is indexed under the participle lemma with code 85. "czytając" is
    // indexed under the verb with code 142.
    Index({IndexLine("czytającego"_cp, 85, "czytający"_cp), IndexLine("czytając"_cp, 142, "czytać"_cp)});
    TWypSlowoPl w;
    w.SetContext(&test::Ctx());
    w.Text = "czytającego"_cp;
    ASSERT_TRUE(w.LookUp(w.Text, false, false));
    // Keeps the last meaning with category 164. Its lemma must be the verb "czytać", even though
    // the form's index line names the participle headword.
    int found = -1;
    for (int i = 0; i < w.Meanings.Count(); ++i)
        if (w.Meanings.Item(i).Category == 164) found = i;
    ASSERT_GE(found, 0);
    EXPECT_EQ(w.Meanings.Item(found).Lemma, "czytać"_cp.str());
    EXPECT_EQ(w.Meanings.Item(found).DictionaryKind, kKindMain);
}

// Spot checks on the fixed table: its size of 34, its first and last rows, and rows 10, 11 and 27.
TEST_F(PlWordTest, ParticipleTableHasEveryRowInOrder) {
    const auto& t = ParticipleTable();
    ASSERT_EQ(t.size(), 34u);
    EXPECT_EQ(t.front().Category, 161);
    EXPECT_EQ(t[10].Ending, "na");
    EXPECT_EQ(t[11].Ending, "ta");
    EXPECT_EQ(t[11].Category, 152);
    EXPECT_EQ(t[27].Category, 160);
    EXPECT_EQ(t.back().Ending, "iach");
    EXPECT_EQ(t.back().Category, 188);
}

// Higher priority goes first. At equal priority, category 1 goes before 181 and 80 before 150. A
// lemma equal to the word's Text ("tekst") moves to the front while the others keep their input
// order.
TEST_F(PlWordTest, OrderMeaningsSortsStably) {
    struct M {
        int priority;
        int category;
        const char* lemma;
    };
    const struct {
        std::vector<M> in;
        std::vector<std::string> out;
    } cases[] = {
        {{{0, 1, "a"}, {50, 1, "b"}, {100, 1, "c"}}, {"c", "b", "a"}},
        {{{50, 181, "v"}, {50, 1, "n"}}, {"n", "v"}},
        {{{50, 150, "p"}, {50, 80, "j"}}, {"j", "p"}},
        {{{50, 1, "x"}, {50, 1, "tekst"}, {50, 1, "y"}}, {"tekst", "x", "y"}},
    };
    for (const auto& c : cases) {
        TWypSlowoPl w;
        w.SetContext(&test::Ctx());
        w.Text = "tekst";
        for (const M& m : c.in) {
            TZnaczenie& z = w.Meanings.Item(w.Meanings.Add());
            z.DictionaryKind = kKindMain;
            z.Priority = m.priority;
            z.Category = m.category;
            z.Lemma = m.lemma;
            // Each meaning is given one sub-record parsed through the main dictionary before the
            // meanings are ordered.
            z.Entry.SubRecords.AddParsed("1", "", *test::Ctx().MainDictionary());
        }
        w.OrderMeanings();
        std::vector<std::string> out;
        for (int i = 0; i < w.Meanings.Count(); ++i) out.push_back(w.Meanings.Item(i).Lemma);
        EXPECT_EQ(out, c.out);
    }
}

TEST_F(PlWordTest, RussianTokens) {
    // Restarts the engine in mode 1 for the Russian cases. The fixture's mode 2 start has already
    // run.
    Start(1);
    Main({"iz-za _##1 zza", "kot _##1 kot"});
    {
        TWypSlowoPl w;
        w.SetContext(&test::Ctx());
        // The two blank-separated words are expected to match the hyphenated headword "iz-za" and
        // take its single meaning.
        w.SetTextAndAnalyse("iz za");
        EXPECT_EQ(w.Text, "iz-za");
        EXPECT_EQ(w.Meanings.Count(), 1);
    }
    {
        list_.Clear();
        // A token passed a non-empty UTF-16 text gets the four as-written and untranslated flags
        // and no meaning, even though "kot" is a headword here.
        list_.AddToken("kot", "", TCechySlowa{}, 4, 1, false, u"kot", "");
        TWypSlowoPl& w = *list_.Word(0);
        for (TFlagaSlowa f : {wf::AsWritten, wf::Untranslated, wf::KeepAsWritten, wf::LatinInRussian})
            EXPECT_TRUE(w.HasFlag(f)) << static_cast<int>(f);
        EXPECT_EQ(w.Meanings.Count(), 0);
    }
    {
        list_.Clear();
        // "80-h" stays one word, "80", flagged Ordinal, with "-ych" kept as the text after it.
        Tokens("80-h");
        ASSERT_EQ(list_.Count(), 1);
        TWypSlowoPl& w = *list_.Word(0);
        EXPECT_EQ(w.Text, "80");
        EXPECT_EQ(w.FoundAfter, (std::vector<std::string>{"-ych"}));
        EXPECT_TRUE(w.HasFlag(wf::Ordinal));
    }
}

TEST(PlWordList, DefaultsAndGroups) {
    test::StartEngine(2);
    // The list is built with a null first argument and the test context.
    TWypSlowaPl list(nullptr, &test::Ctx());
    // Asking for the index one past the last word gives a default word of the Pl type. It has
    // empty text and belongs to the default group, which is a TWypGrupaPl.
    TCustomWypSlowo* d = list.GetWord(list.Count());
    ASSERT_NE(dynamic_cast<TWypSlowoPl*>(d), nullptr);
    EXPECT_TRUE(d->Text.empty());
    EXPECT_EQ(d->Group(), list.DefaultGroup());
    EXPECT_NE(dynamic_cast<TWypGrupaPl*>(list.DefaultGroup()), nullptr);

    TWypGrupaPl g(&list);
    // Group types 15 and 6 are expected to allow a subject; 11 and 7 are not.
    for (const auto& [type, subject] : {std::pair{15, true}, {11, false}, {6, true}, {7, false}}) {
        g.GroupType = static_cast<unsigned char>(type);
        EXPECT_EQ(g.CanBeSubject(), subject) << type;
    }
}

} // namespace

namespace {

class PlWordTranslations : public testing::Test {
  protected:
    // Every test of this fixture runs in mode 2, with only the general profile of code 0 selected.
    void SetUp() override {
        test::StartEngine(2);
        Settings().Profiles.Clear();
        Settings().Profiles.GetItem(Settings().Profiles.Add("ogolny", 0))->Wybrany = true;
        test::Ctx().Settings.ProfileCodes = Settings().Profiles.SelectedCodes();
    }
    // A sub-record of code, label and reflexive mark with one sense of the
    // words given.
    static void AddSub(TZnaczenie& m, const std::string& code, const std::string& label, bool reflexive,
                       const std::vector<std::pair<std::string, std::string>>& words) {
        // AddParsed with empty strings appends a sub-record and returns its index. The fields are
        // then set directly on that sub-record.
        const int k = m.Entry.SubRecords.AddParsed("", "", *test::Ctx().MainDictionary());
        TTransSlownikPodrekord* sub = m.Entry.SubRecords.GetItem(k);
        sub->Code = code;
        sub->StarCode = label;
        sub->Reflexive = reflexive;
        sub->Senses.AddCopy(test::MakeSense(words));
    }
};

// The five sub-records are, in order: 0 reflexive, 1 labelled "*C", 2 plain, 3 labelled "*t", 4
// labelled "*i". With no flags, or with both transitive and intransitive set, the plain one at 2
// is chosen. Transitive alone picks 3, intransitive alone picks 4, reflexive and
// reflexive-attached pick 0, and ReflexiveAttachedSub picks 1.
TEST_F(PlWordTranslations, VerbSubrecordFollowsTheVerbFlags) {
    const std::string verb = DefaultCodeOfWordClass(TKategoria::Verb, kLangPolish);
    const struct {
        std::vector<TFlagaSlowa> flags;
        int chosen;
    } cases[] = {
        {{}, 2},
        {{wf::Transitive, wf::Intransitive}, 2},
        {{wf::Transitive}, 3},
        {{wf::Intransitive}, 4},
        {{wf::Reflexive}, 0},
        {{wf::ReflexiveAttached}, 0},
        {{wf::ReflexiveAttachedSub}, 1},
    };
    for (const auto& c : cases) {
        TWypSlowoPl w;
        w.SetContext(&test::Ctx());
        w.WordClass = kClassVerb;
        for (TFlagaSlowa f : c.flags) w.IncludeFlag(f);
        TZnaczenie& m = w.Meanings.Item(w.Meanings.Add());
        AddSub(m, verb, "", true, {{"a", ""}});
        AddSub(m, verb, "*C", false, {{"b", ""}});
        AddSub(m, verb, "", false, {{"c", ""}});
        AddSub(m, verb, "*t", false, {{"d", ""}});
        AddSub(m, verb, "*i", false, {{"e", ""}});
        // The failure message shows the expected index, not the flags of the case.
        EXPECT_EQ(w.ChooseSubrecord(0, false, false), c.chosen) << c.chosen;
    }
}

TEST_F(PlWordTranslations, AutomaticModeKeepsThePreferredAndTheFirstReadingWithASubrecord) {
    const std::string noun = DefaultCodeOfWordClass(TKategoria::Noun, kLangPolish);
    const int category = TypeOfCode(noun, 0, false, false);
    // Mode 0 is the mode under test here, so it is set before the meanings are pruned.
    test::Ctx().Settings.TrybPracy = 0;
    TWypSlowoPl w;
    w.SetContext(&test::Ctx());
    w.WordClass = kClassNoun;
    const struct {
        const char* lemma;
        int priority;
    } meanings[] = {{"a", 50}, {"b", 50}, {"c", 100}};
    // "a" and "b" share priority 50 and "c" has 100, and each has one noun sub-record. Pruning
    // keeps "a", the first, and "c", the top priority, and drops "b".
    for (const auto& d : meanings) {
        TZnaczenie& m = w.Meanings.Item(w.Meanings.Add());
        m.DictionaryKind = kKindMain;
        // EntryIndex is read after Add, so the three meanings get 1, 2 and 3.
        m.EntryIndex = static_cast<int>(w.Meanings.Count());
        m.Lemma = d.lemma;
        m.Priority = d.priority;
        m.Category = category;
        AddSub(m, noun, "", false, {{d.lemma, ""}});
    }
    w.PruneMeanings();
    std::vector<std::string> kept;
    for (int i = 0; i < w.Meanings.Count(); ++i) kept.push_back(w.Meanings.Item(i).Lemma);
    EXPECT_EQ(kept, (std::vector<std::string>{"a", "c"}));
}

TEST_F(PlWordTranslations, TranslationsAreBuiltOnceEach) {
    const std::string noun = DefaultCodeOfWordClass(TKategoria::Noun, kLangPolish);
    const struct {
        int mode;
        const char* lemma;
        std::vector<std::vector<std::string>> senses;
        std::vector<std::string> out;
    } cases[] = {
        // the same equivalent from two senses is offered once
        {1, "zamek", {{"zamok"}, {"zamok"}, {"kreml'"}}, {"zamok", "kreml'"}},
        // a frequent word keeps its first translation in a simplified mode
        {4, "dom", {{"dom"}, {"zdanie"}}, {"dom"}},
        {3, "dom", {{"dom"}, {"zdanie"}}, {"dom", "zdanie"}},
    };
    for (const auto& c : cases) {
        // The mode is written into the shared context before each word is built, so it stays set
        // for the cases that follow.
        test::Ctx().Settings.TrybPracy = static_cast<std::uint8_t>(c.mode);
        TWypSlowoPl w;
        w.SetContext(&test::Ctx());
        w.Text = w.Lemma = c.lemma;
        TZnaczenie& m = w.Meanings.Item(w.Meanings.Add());
        m.DictionaryKind = kKindMain;
        const int k = m.Entry.SubRecords.AddParsed("", "", *test::Ctx().MainDictionary());
        m.Entry.SubRecords.GetItem(k)->Code = noun;
        for (const auto& s : c.senses) {
            std::vector<std::pair<std::string, std::string>> words;
            for (const auto& word : s) words.push_back({word, ""});
            m.Entry.SubRecords.GetItem(k)->Senses.AddCopy(test::MakeSense(words));
        }
        w.BuildTranslations();
        std::vector<std::string> out;
        for (int i = 0; i < w.Translations.Count(); ++i) {
            const auto& lines = w.Translations.Item(i).Words;
            // Cuts each translation's first line at the first " *", so that only the equivalent is
            // compared. A translation with no lines compares as "".
            out.push_back(lines.empty() ? "" : lines.front().substr(0, lines.front().find(" *")));
        }
        EXPECT_EQ(out, c.out) << c.mode << " " << c.lemma;
        // Each case is expected to end resolved, with the first translation chosen.
        EXPECT_TRUE(w.Resolved);
        EXPECT_EQ(w.ChosenTranslation, 0);
    }
}

TEST_F(PlWordTranslations, NumbersAndUntranslatableWordsKeepTheirText) {
    TWypSlowoPl w;
    w.SetContext(&test::Ctx());
    // A word with NumberText gets a single translation whose FixedText is that number.
    w.Text = "12";
    w.NumberText = "12";
    w.BuildTranslations();
    ASSERT_EQ(w.Translations.Count(), 1);
    EXPECT_EQ(w.Translations.Item(0).FixedText, "12");

    TWypSlowoPl n;

    n.SetContext(&test::Ctx());
    // A word with no meanings and Emitted false still gets one translation but stays unresolved.
    n.Text = "xyz";
    n.Emitted = false;
    n.BuildTranslations();
    EXPECT_EQ(n.Translations.Count(), 1);
    EXPECT_FALSE(n.Resolved);
}

} // namespace

namespace {

// Joins the per-gender case strings with "|". The expected strings below all have five fields.
std::string Casus(const TRodzajCasus& c) {
    std::string r;
    for (int g = 0; g < TRodzajCasus::kGenders; ++g)
        r += (g ? "|" : "") + c.Cases[static_cast<std::size_t>(g)];
    return r;
}

TEST(PlWordGrammar, CategoryReadings) {
    test::StartEngine(2);
    const struct {
        int category;
        const char* text;
        const char* casus;
        int gender;
        int person;
        int form;
    } cases[] = {
        {182, "", "||||2AD", 4, 0, 9},    {66, "", "ABCDF|BCF|BCF|BCF|BCF", -1, 0, 0},
        {84, "", "24|2|24||2", -1, 0, 0}, {111, "", "||||", 3, 1, 2},
        {122, "", "||||", 1, 6, 2},       {103, "powinna", "||||", 3, 3, 1},
        {97, "", "||||", -1, 0, 0}, // a category the tables leave out reads empty
    };
    // A category the tables lack, such as 97, must leave empty cases, gender -1, person 0 and form
    // 0.
    for (const auto& c : cases) {
        TWypSlowoPl w;
        w.SetContext(&test::Ctx());
        w.Text = c.text;
        w.Meanings.Item(w.Meanings.Add()).Category = c.category;
        w.ReadMeaningGrammar(0, 0);
        const TZnaczenie& m = w.Meanings.Item(0);
        EXPECT_EQ(Casus(m.GenderCases), c.casus) << c.category;
        EXPECT_EQ(ToStored(m.Gender), c.gender) << c.category;
        EXPECT_EQ(m.Person, c.person) << c.category;
        EXPECT_EQ(m.FormCode, c.form) << c.category;
    }
}

TEST(PlWordGrammar, MergeUnitesReadingsOfTheSameKind) {
    test::StartEngine(2);
    TWypSlowoPl w;
    w.SetContext(&test::Ctx());
    // Category 84 alone reads "24|2|24||2". Merged with 86 it becomes "234|23|234||23", and the
    // "2AD" of 182 is left out.
    for (int c : {84, 86, 182}) w.Meanings.Item(w.Meanings.Add()).Category = c;
    w.ReadMeaningsGrammar();
    w.MergeNominalGrammar();
    EXPECT_EQ(Casus(w.GenderCases), "234|23|234||23");
    EXPECT_EQ(w.CaseString.find_first_of("AD"), std::string::npos); // the verbal noun stays out

    TWypSlowoPl v;

    v.SetContext(&test::Ctx());
    // Merging the verb readings of categories 142 and 103 gives form 6 and person 3.
    for (int c : {142, 103}) v.Meanings.Item(v.Meanings.Add()).Category = c;
    v.ReadMeaningsGrammar();
    v.MergeVerbGrammar();
    EXPECT_EQ(v.FormCode, 6);
    EXPECT_EQ(v.Person, 3);
}

TEST(PlWordGrammar, RussianPersonalPronounAgreesWithBothFeminineGenders) {
    // In mode 1, the lemma "ona" under category 1 is expected to read as FeminineAnimate, agreeing
    // with gender slots 2 and 3 but not 0.
    test::StartEngine(1);
    TWypSlowoPl w;
    w.SetContext(&test::Ctx());
    TZnaczenie& m = w.Meanings.Item(w.Meanings.Add());
    m.Category = 1;
    m.Lemma = "ona";
    w.ReadMeaningGrammar(0, 0);
    EXPECT_EQ(m.Gender, TRodzajRu::FeminineAnimate);
    EXPECT_TRUE(m.GenderSet.Has(2) && m.GenderSet.Has(3));
    EXPECT_FALSE(m.GenderSet.Has(0));
}

} // namespace

namespace {

TEST(PlWordGovernment, FirstPatternOfTheTranslatedSense) {
    test::StartEngine(2);
    // No profile is selected, so the profile codes copied into the context are empty.
    Settings().Profiles.Clear();
    test::Ctx().Settings.ProfileCodes = Settings().Profiles.SelectedCodes();
    const std::string noun = DefaultCodeOfWordClass(TKategoria::Noun, kLangPolish);
    const struct {
        std::vector<std::string> targetCases; // one meaning each; "" for a sense without a pattern
        unsigned char firstKind;
        int expected;
    } cases[] = {
        {{"", "4"}, kKindMain, 4}, {{"3"}, kKindUser, 0}, {{""}, kKindMain, 0}, {{"x"}, kKindMain, 0}};
    for (const auto& c : cases) {
        TWypSlowoPl w;
        w.SetContext(&test::Ctx());
        w.WordClass = kClassNoun;
        for (std::size_t n = 0; n < c.targetCases.size(); ++n) {
            TZnaczenie& m = w.Meanings.Item(w.Meanings.Add());
            // Only the first meaning takes the case's dictionary kind; every later one is a
            // main-dictionary meaning.
            m.DictionaryKind = n == 0 ? c.firstKind : kKindMain;
            const int k = m.Entry.SubRecords.AddParsed("", "", *test::Ctx().MainDictionary());
            TTransSlownikPodrekord* sub = m.Entry.SubRecords.GetItem(k);
            sub->Code = noun;
            TTransSlownikZnaczenie sense = test::MakeSense({{"slowo", ""}});
            // Each sense is marked Preferred and holds the single word "slowo".
            sense.Preferred = true;
            if (!c.targetCases[n].empty()) {
                auto r = std::make_unique<TTransSlownikRekcja>();
                r->TargetCaseText = c.targetCases[n];
                sense.Government.Append(std::move(r));
            }
            sub->Senses.AddCopy(sense);
        }
        EXPECT_EQ(w.EquivalentGovernedCase(), c.expected) << testing::PrintToString(c.targetCases);
    }
}

} // namespace

namespace {

// Mode 1 readings. With "oboih", only the text sets the cases. With "ej", the text's reading and
// the category's reading combine into "3|3||CE|3". The other cases have no text and read by
// category alone.
TEST(PlWordGrammar, RussianReadingsByTextAndCategory) {
    test::StartEngine(1);
    const struct {
        const char* text;
        int category;
        const char* casus;
        int gender;
        int number;
        int form;
    } cases[] = {
        {"oboih", 81, "BDF|BF|||BDF", -1, -1, 0}, // the text decides; the category is not read
        {"ej", 86, "3|3||CE|3", 3, 1, 0},         // the text's reading, then the category's
        {"", 97, "A|A|A|A|A", 1, 2, 0},
        {"", 152, "||1|1|", -1, -1, 61},
        {"", 115, "||||", 2, -1, 2},
    };
    for (const auto& c : cases) {
        TWypSlowoPl w;
        w.SetContext(&test::Ctx());
        w.Text = c.text;
        w.Meanings.Item(w.Meanings.Add()).Category = c.category;
        w.ReadMeaningGrammar(0, 0);
        const TZnaczenie& m = w.Meanings.Item(0);
        EXPECT_EQ(Casus(m.GenderCases), c.casus) << c.text << c.category;
        EXPECT_EQ(ToStored(m.Gender), c.gender) << c.text << c.category;
        EXPECT_EQ(ToStored(m.Number), c.number) << c.text << c.category;
        EXPECT_EQ(m.FormCode, c.form) << c.text << c.category;
    }
}

} // namespace

TEST_F(PlWordTest, PrepositionGovernsTheCasesOfItsMarkedWord) {
    // Each preposition headword carries marked case digits after its text, "2" for "do" and "46"
    // for "w".
    Main({"do_``2 ##91 do", "w_``46 ##91 v", "kot _##1 koska"});
    const struct {
        const char* text;
        const char* cases;
    } cases[] = {{"do", "2B"}, {"w", "46DF"}, {"kot", ""}};
    for (const auto& c : cases) {
        list_.Clear();
        Tokens(c.text);
        ASSERT_EQ(list_.Count(), 1) << c.text;
        ASSERT_GT(list_.Word(0)->Meanings.Count(), 0) << c.text;
        // "x" is set first, so the expectation that "kot" gives "" shows that GovernedCases
        // replaces the string instead of appending to it.
        std::string governed = "x";
        list_.Word(0)->GovernedCases(governed);
        EXPECT_EQ(governed, c.cases) << c.text;
    }
}

// DroppedPronoun is set by hand; ResetText must leave it empty.
TEST(PlWordReset, ResettingTheTextForgetsTheDroppedPronoun) {
    test::StartEngine(2);
    TWypSlowoPl w;
    w.SetContext(&test::Ctx());
    w.DroppedPronoun = "on";
    w.ResetText("idzie");
    EXPECT_EQ(w.DroppedPronoun, "");
}

TEST(PlWordOrder, RussianReadingsOfEqualPriorityGetOneOrder) {
    test::StartEngine(1);
    struct Reading {
        int category;
        const char* lemma;
    };
    const struct {
        std::vector<Reading> readings;
        std::vector<std::string> lemmas; // in the order expected
    } cases[] = {
        // The participle reading of the "-yka" lemma and the adjective reading
        // of the "-yk" lemma: the categories decide, in either start order.
        {{{151, "myslyka"}, {81, "myslyk"}}, {"myslyk", "myslyka"}},
        {{{81, "myslyk"}, {151, "myslyka"}}, {"myslyk", "myslyka"}},
        // Two noun readings: the lemma ending decides.
        {{{1, "myslyk"}, {1, "myslyka"}}, {"myslyka", "myslyk"}},
        {{{151, "a"}, {1, "b"}, {81, "c"}}, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        TWypSlowoPl w;
        w.SetContext(&test::Ctx());
        // Every reading shares the text "myslyki". In the last case, with unrelated lemmas, the
        // start order a, b, c is expected to stay.
        w.Text = "myslyki";
        for (const Reading& r : c.readings) {
            TZnaczenie& m = w.Meanings.Item(w.Meanings.Add());
            m.Category = r.category;
            m.Lemma = r.lemma;
            m.DictionaryKind = kKindMain;
        }
        w.OrderMeanings();
        std::vector<std::string> lemmas;
        for (int i = 0; i < w.Meanings.Count(); ++i) lemmas.push_back(w.Meanings.Item(i).Lemma);
        EXPECT_EQ(lemmas, c.lemmas) << c.readings[0].lemma;
    }
}

TEST_F(PlWordTest, PartsOfAWordAnalysedAgainGoRightAfterIt) {
    Main({"aa _##1 a", "bb _##1 b", "cc _##1 c"});
    const struct {
        const char* text;
        std::vector<std::string> words;
        std::vector<bool> laterPart;
    } cases[] = {
        {"xx/yy", {"xx", "yy", "bb", "cc"}, {true, true, false, false}},
        {"xx-yy", {"xx", "yy", "bb", "cc"}, {true, true, false, false}},
        {"xx'yy'", {"xx", "yy", "bb", "cc"}, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        list_.Clear();
        Tokens("aa bb cc");
        // A noun group covering "bb" and "cc", which are words 1 and 2 before the re-analysis.
        const int group = list_.AddGroup(1, kGroupNoun);
        list_.GetGroup(group)->SetLastWord(2);
        // Re-analysing word 0 inserts its second part right after it, which pushes "bb" and "cc"
        // to 2 and 3. A slash or hyphen split flags both parts LaterPart; the apostrophe split
        // flags neither.
        list_.Word(0)->SetTextAndAnalyse(c.text);
        EXPECT_EQ(Texts(), c.words) << c.text;
        std::vector<bool> later;
        for (int i = 0; i < list_.Count(); ++i) later.push_back(list_.Word(i)->HasFlag(wf::LaterPart));
        EXPECT_EQ(later, c.laterPart) << c.text;
        // The group of "bb cc" moved along with its words.
        const int bb = static_cast<int>(c.words.size()) - 2;
        EXPECT_EQ(list_.GetGroup(group)->First(), bb) << c.text;
        EXPECT_EQ(list_.GetGroup(group)->Last(), bb + 1) << c.text;
        EXPECT_EQ(list_.Word(bb)->Group(), list_.GetGroup(group)) << c.text;
        // Word 0 stays outside the noun group and belongs to the default group.
        EXPECT_EQ(list_.Word(0)->Group(), list_.DefaultGroup()) << c.text;
    }
}

// Prepositions, numerals and pronouns: keyed re-analysis.
TEST_F(PlWordTest, KeyedReanalysisKeepsTheOwnTextWhenTheKeyIsMissing) {
    Main({"o _##91 o", "o1 _##91 ob", "w _##91 v", "za _##91 za"});
    const struct {
        const char* text;
        const char* key;
        bool found;
        const char* result;
    } cases[] = {
        {"o", "o1", true, "o1"},   // the key's own entry
        {"w", "w1", false, "w"},   // a two-letter key is never cut back: without the fallback "w1" is printed
        {"w", "w", true, "w"},     // the word's own text is looked up afresh
        {"za", "za7", true, "za"}, // a longer key falls back to its word through the digit retry
    };
    for (const auto& c : cases) {
        list_.Clear();
        Tokens(c.text);
        TWypSlowoPl& w = *list_.Word(0);
        // The meanings are cleared first, so the single meaning checked afterwards can only come
        // from ReanalyseAsKey.
        w.Meanings.Clear();
        EXPECT_EQ(w.ReanalyseAsKey(c.key), c.found) << c.key;
        EXPECT_EQ(w.Text, c.result) << c.key;
        EXPECT_EQ(w.Meanings.Count(), 1) << c.key;
        // Every case, including the fallback to the word's own text, must end with a meaning and
        // NotFound cleared.
        EXPECT_FALSE(w.NotFound) << c.key;
    }
}
