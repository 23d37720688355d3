// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransWypSlowa.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

using namespace pramik2;

namespace {

class ListTest : public testing::Test {
  protected:
    void SetUp() override {
        test::StartEngine(2);
        test::Ctx().Settings.TrybPracy = 1;
    }
};

// The list as "[LeadingText]" followed by "{Before|word|After}" per word.
std::string Shape(TCustomWypSlowa& l) {
    std::string r = "[" + l.LeadingText + "]";
    for (int i = 0; i < l.Count(); ++i)
        r += "{" + l.BeforeAfter(i).Before + "|" + l.GetWord(i)->Text + "|" + l.BeforeAfter(i).After + "}";
    return r;
}

// Group bounds as "first-last" joined by blanks.
std::string Groups(TCustomWypSlowa& l) {
    std::string r;
    for (int g = 0; g < l.GroupCount(); ++g)
        r += (r.empty() ? "" : " ") + std::to_string(l.GetGroup(g)->First()) + "-" +
             std::to_string(l.GetGroup(g)->Last());
    return r;
}

// Words "a b c ..." with a blank after each but the last.
void Fill(TCustomWypSlowa& l, const std::vector<std::string>& words) {
    for (std::size_t i = 0; i < words.size(); ++i)
        l.AddToken(words[i], "", TCechySlowa{}, 0, 0, i == 0, u"", i + 1 < words.size() ? " " : "");
}

void Translations(TCustomWypSlowo& w, int n) {
    for (int k = 0; k < n; ++k) w.Translations.Item(w.Translations.Add()).FixedText = std::to_string(k);
}

// The utterances nested in a word, each a word list owned here.
class Nested : public TZagniezdzoneWypowiedzenia {
  public:
    std::vector<std::unique_ptr<TCustomWypSlowa>> lists;
    int Count() const override { return static_cast<int>(lists.size()); }
    TCustomWypSlowa* WordListOf(int i) override {
        return i >= 0 && i < Count() ? lists[static_cast<std::size_t>(i)].get() : nullptr;
    }
};

} // namespace

TEST_F(ListTest, TokensWithoutWordCharactersJoinTheTextAround) {
    TCustomWypSlowa l(nullptr, &test::Ctx());
    // A token with no word characters makes no word; with nothing before it, its text goes into
    // LeadingText, and so does the "(" given before Ala.
    l.AddToken("\"", "", TCechySlowa{}, 0, 0, false, u"", "");
    l.AddToken("Ala", "(", TCechySlowa{}, 4, 2, true, u"Ala", " ");
    // The dash joins the text after Ala: Ala's own " ", then the dash's " " before it, then "-",
    // which reads "  -".
    l.AddToken("-", " ", TCechySlowa{}, 0, 0, false, u"", "");
    l.AddToken("ma", "", TCechySlowa{}, 9, 8, false, u"ma", "");
    // An empty token adds no word, and neither its "x" nor its "y" shows up anywhere in the shape.
    l.AddToken("", "x", TCechySlowa{}, 0, 0, false, u"", "y");
    EXPECT_EQ(Shape(l), "[\"(]{|Ala|  -}{|ma|}");
    EXPECT_TRUE(l.GetWord(0)->HasFlag(wf::ClauseStart));
    EXPECT_FALSE(l.GetWord(1)->HasFlag(wf::ClauseStart));
    // StartPos takes the fifth argument, 8, not the fourth, 9.
    EXPECT_EQ(l.GetWord(1)->StartPos, 8);
    EXPECT_EQ(l.GetWord(0)->Group(), l.DefaultGroup());
    // Reads out of range fall back to the default word, and to one shared pair of texts for
    // negative indexes as well as for indexes that are too large.
    EXPECT_EQ(l.GetWord(5), l.DefaultWord());
    EXPECT_EQ(&l.BeforeAfter(-1), &l.BeforeAfter(7));
}

TEST_F(ListTest, UnmappableTokensAreKeptAsWritten) {
    TCustomWypSlowa l(nullptr, &test::Ctx());
    l.AddToken("??", "", TCechySlowa{222}, 0, 0, false, u"", "");
    ASSERT_EQ(l.Count(), 1);
    EXPECT_TRUE(l.GetWord(0)->HasFlag(wf::AsWritten) && l.GetWord(0)->HasFlag(wf::Untranslated) &&
                l.GetWord(0)->HasFlag(wf::KeepAsWritten));
    EXPECT_EQ(l.GetWord(0)->Text, "??");
}

TEST_F(ListTest, InsertWordSpacesAndGroups) {
    // The group stands over b and c.
    const struct {
        int at;
        bool joinStart, joinEnd;
        const char* groups;
        bool inGroup;
    } cases[] = {
        {0, false, false, "2-3", false}, {1, false, false, "2-3", false}, {1, true, false, "1-3", true},
        {2, false, false, "1-3", true},  {3, false, false, "1-2", false}, {3, false, true, "1-3", true},
        {4, false, true, "1-2", false},
    };
    // Each case inserts "n" at index `at` into a b c d, with the noun group on words 1-2.
    // Inserting right before the group (1) or right after it (3) extends the group only when
    // joinStart or joinEnd is set. Inserting inside it (2) always joins. At 4, word d lies
    // between, so joinEnd does nothing. Inserting at 0 only shifts the group to 2-3.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at << c.joinStart << c.joinEnd);
        TCustomWypSlowa l(nullptr, &test::Ctx());
        Fill(l, {"a", "b", "c", "d"});
        l.GetGroup(l.AddGroup(1, kGroupNoun))->SetLastWord(2);
        EXPECT_TRUE(l.InsertWord(c.at, "n", c.joinStart, c.joinEnd));
        EXPECT_EQ(l.GetWord(c.at)->Text, "n");
        EXPECT_EQ(Groups(l), c.groups);
        EXPECT_EQ(l.GetWord(c.at)->Group() == l.GetGroup(0), c.inGroup);
    }
    TCustomWypSlowa l(nullptr, &test::Ctx());
    Fill(l, {"a", "b"});
    // Inserting at 0 gives the new word a blank after it.
    l.InsertWord(0, "n", false, false);
    // Index 3 equals Count(), so m is appended with the blank before it, and b keeps its empty
    // After.
    l.InsertWord(3, "m", false, false);
    EXPECT_EQ(Shape(l), "[]{|n| }{|a| }{|b|}{ |m|}");
    // Any index past Count() is refused.
    EXPECT_FALSE(l.InsertWord(5, "x", false, false));
}

TEST_F(ListTest, InsertAtTheStartTakesTheSentenceStart) {
    TCustomWypSlowa l(nullptr, &test::Ctx());
    Fill(l, {"a", "b"});
    ASSERT_TRUE(l.GetWord(0)->SentenceStart);
    // The sentence start moves from a to the word inserted in front of it.
    l.InsertWord(0, "n", false, false);
    EXPECT_TRUE(l.GetWord(0)->SentenceStart);
    EXPECT_FALSE(l.GetWord(1)->SentenceStart);
}

TEST_F(ListTest, DeleteWordKeepsTextsAndShrinksGroups) {
    TCustomWypSlowa l(nullptr, &test::Ctx());
    Fill(l, {"a", "b", "c", "d"});
    l.BeforeAfter(2).Before = "(";
    // Group 0 covers word 0 alone; group 1 covers words 1-3.
    l.AddGroup(0, kGroupNoun);
    l.AddGroup(1, kGroupNoun);
    l.GetGroup(1)->SetLastWord(3);
    // Deleting a removes its one-word group and shifts group 1 to 0-2, and b takes the sentence
    // start.
    EXPECT_TRUE(l.DeleteWord(0));
    EXPECT_EQ(Groups(l), "0-2");
    EXPECT_TRUE(l.GetWord(0)->SentenceStart);
    // Deleting c, now at index 1, hands its "(" on to d's Before.
    EXPECT_TRUE(l.DeleteWord(1));
    EXPECT_EQ(Shape(l), "[]{|b| }{(|d|}");
    EXPECT_EQ(Groups(l), "0-1");
    // Since d is the last word, its "(" is appended to b's After.
    EXPECT_TRUE(l.DeleteWord(1));
    EXPECT_EQ(Shape(l), "[]{|b| (}");
    // Deleting the only word left moves its texts into LeadingText without the blank before "(",
    // and no group survives.
    EXPECT_TRUE(l.DeleteWord(0));
    EXPECT_EQ(Shape(l), "[(]");
    EXPECT_EQ(l.GroupCount(), 0);
    // An empty list refuses the delete.
    EXPECT_FALSE(l.DeleteWord(0));
}

TEST_F(ListTest, DeleteGroupReturnsWordsToTheDefaultGroup) {
    TCustomWypSlowa l(nullptr, &test::Ctx());
    Fill(l, {"a", "b", "c"});
    const int g = l.AddGroup(0, kGroupNoun);
    l.GetGroup(g)->SetLastWord(1);
    l.GetWord(0)->IncludeFlag(wf::GroupHead);
    l.GetWord(1)->IncludeFlag(wf::GroupMember);
    l.GetWord(2)->IncludeFlag(wf::GroupMember);
    // The group spans words 0-1. Deleting it returns both to the default group and clears their
    // head and member flags. Word 2 lies outside the group and keeps its flag. A second delete of
    // the same index fails.
    EXPECT_TRUE(l.DeleteGroup(g));
    EXPECT_FALSE(l.DeleteGroup(g));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(l.GetWord(i)->Group(), l.DefaultGroup());
        EXPECT_FALSE(l.GetWord(i)->HasFlag(wf::GroupHead) || l.GetWord(i)->HasFlag(wf::GroupMember));
    }
    EXPECT_TRUE(l.GetWord(2)->HasFlag(wf::GroupMember));
}

TEST_F(ListTest, MoveWordReordersAndKeepsBlanks) {
    const struct {
        int from, to;
        const char* shape;
    } cases[] = {
        {1, 2, "[]{|a| }{|b| }{|c|}"},  {1, 1, "[]{|a| }{|b| }{|c|}"}, {0, 3, "[]{|b| }{|c|}{ |a| }"},
        {2, 0, "[]{|c| }{|a| }{|b| }"}, {0, 5, "[]{|a| }{|b| }{|c|}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        TCustomWypSlowa l(nullptr, &test::Ctx());
        Fill(l, {"a", "b", "c"});
        // `to` names the slot the word lands before, counted before removal. Moving 1 to 2 leaves
        // the order as it was. Moving 0 to 3 appends a, which keeps its blank after and gets one
        // before, since c ends without one. An index past the end (5) changes nothing. In each
        // case the first word alone holds the sentence start and a clause start.
        l.MoveWord(c.from, c.to);
        EXPECT_EQ(Shape(l), c.shape);
        EXPECT_TRUE(l.GetWord(0)->SentenceStart);
        EXPECT_TRUE(l.GetWord(0)->HasFlag(wf::ClauseStart));
        EXPECT_EQ(l.GetWord(1)->HasFlag(wf::ClauseStart) || l.GetWord(2)->HasFlag(wf::ClauseStart), false);
    }
}

TEST_F(ListTest, MovingTheFirstWordLeavesTheLeadingTextAndCapitalInFront) {
    // Blanks stored before the words, as the splitter stores them; the first
    // word capitalised only because it starts the sentence.
    const struct {
        int from, to;
        const char* shape;
    } cases[] = {{0, 2, "[]{|b|}{ |a|}"}, {1, 0, "[]{|b| }{|a|}"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        TCustomWypSlowa l(nullptr, &test::Ctx());
        l.AddToken("a", "", TCechySlowa{}, 0, 0, true, u"", "");
        l.AddToken("b", " ", TCechySlowa{}, 0, 0, false, u"", "");
        l.GetWord(0)->CapitalisedSource = true;
        // Whichever word ends up first takes the sentence start. The capital that came only from
        // starting the sentence does not travel with a. Moving a to the end hands b's leading
        // blank to a's Before; moving b to the front keeps the blank between the two words.
        l.MoveWord(c.from, c.to);
        EXPECT_EQ(Shape(l), c.shape);
        EXPECT_TRUE(l.GetWord(0)->SentenceStart);
        EXPECT_FALSE(l.GetWord(1)->SentenceStart);
        EXPECT_FALSE(l.GetWord(1)->CapitalisedSource);
    }
}

TEST_F(ListTest, MoveGroupCarriesItsWords) {
    TCustomWypSlowa l(nullptr, &test::Ctx());
    Fill(l, {"a", "b", "c", "d"});
    const int g = l.AddGroup(0, kGroupNoun);
    l.GetGroup(g)->SetLastWord(1);
    l.AddGroup(3, kGroupVerb);
    // The a-b group moves to slot 4, the end. Group indexes follow word order afterwards: the verb
    // group on d becomes group 0 at word 1, and the noun group becomes group 1 at words 2-3.
    l.MoveGroup(0, 4);
    // The blank the moved group brought from the start does not double the
    // one already after d.
    EXPECT_EQ(Shape(l), "[]{|c| }{|d| }{|a| }{|b|}");
    EXPECT_EQ(Groups(l), "1-1 2-3");
    EXPECT_EQ(l.GetGroup(1)->Kind, kGroupNoun);
    EXPECT_TRUE(l.GetWord(0)->SentenceStart);
    EXPECT_FALSE(l.GetWord(2)->SentenceStart);
    EXPECT_TRUE(l.GetWord(0)->HasFlag(wf::ClauseStart));
    EXPECT_FALSE(l.GetWord(2)->HasFlag(wf::ClauseStart));
}

TEST_F(ListTest, MoveGroupKeepsTheMarksOfTheWordThatNowEndsTheList) {
    // a «b» c.: c moves to the front; b, which now ends the list, keeps its
    // closing quote, and the full stop stays last.
    TCustomWypSlowa l(nullptr, &test::Ctx());
    Fill(l, {"a", "b", "c"});
    l.BeforeAfter(1).Before = "«";
    l.BeforeAfter(1).After = "» ";
    l.BeforeAfter(2).After = ".";
    l.AddGroup(2, kGroupVerb);
    // The full stop on c goes to b, the new last word, whose After becomes "»." with its trailing
    // blank dropped; c gets a blank after it.
    l.MoveGroup(2, 0);
    EXPECT_EQ(Shape(l), "[]{|c| }{|a| }{«|b|».}");
}

TEST_F(ListTest, GroupTextsGoToTheFirstAndLastEmittedWords) {
    TCustomWypSlowa l(nullptr, &test::Ctx());
    Fill(l, {"a", "b", "c"});
    const int g = l.AddGroup(0, kGroupNoun);
    TCustomWypGrupa& group = *l.GetGroup(g);
    group.SetLastWord(2);
    group.BeforeTexts = {"na", "ten"};
    group.AfterTexts = {"temu"};
    l.GetWord(0)->Emitted = false;
    std::string before, after;
    // Word 0 is not emitted, so it gets neither text. The group's before texts go to word 1, the
    // first emitted word, joined by blanks. The after texts go to word 2, the group's last word.
    l.GroupTexts(0, before, after);
    EXPECT_EQ(before + "/" + after, "/");
    l.GroupTexts(1, before, after);
    EXPECT_EQ(before + "/" + after, "na ten/");
    l.GroupTexts(2, before, after);
    EXPECT_EQ(before + "/" + after, "/temu");
    // TranslationText(-1) puts the group's before texts in front of the word's own text.
    EXPECT_EQ(l.GetWord(1)->TranslationText(-1), "na ten b");
}

TEST_F(ListTest, SetTypeReportsThroughTheList) {
    TCustomWypSlowa l(nullptr, &test::Ctx());
    Fill(l, {"a", "b"});
    int reported = -1, first = -1;
    l.OnGroupChanged = [&](TCustomWypSlowa&, int g, int f) {
        reported = g;
        first = f;
    };
    l.AddGroup(0, kGroupNoun);
    const int g = l.AddGroup(1, kGroupNoun);
    // SetType on group 1 calls the list's OnGroupChanged with that group's index and its first
    // word, both 1 here.
    l.GetGroup(g)->SetType(gt::Subject);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(l.GetGroup(g)->CanBeSubject());
    EXPECT_FALSE(l.GetGroup(g)->AfterPreposition());
    // Index -1 maps to the default group, whose own Index() is also -1; AddGroup at word 5 of a
    // two-word list fails with -1.
    EXPECT_EQ(l.GetGroup(-1), l.DefaultGroup());
    EXPECT_EQ(l.DefaultGroup()->Index(), -1);
    EXPECT_EQ(l.AddGroup(5, kGroupNoun), -1);
}

TEST_F(ListTest, SentenceVariantsCountAndEnumerate) {
    const struct {
        std::vector<int> translations;
        int count, variants;
        const char* firstSlots; // translation indexes of the first four variants
    } cases[] = {
        {{1, 1, 1}, 1, 1, "000"},
        {{2, 3, 2}, 12, 12, "000 100 010 110"},
        {{2, 0, 2}, 4, 4, "000 100 001 101"},
        {std::vector<int>(30, 3), INT_MAX, 1000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        TCustomWypSlowa l(nullptr, &test::Ctx());
        for (std::size_t i = 0; i < c.translations.size(); ++i) {
            // Index i equals Count() each time, so every word is appended.
            l.InsertWord(static_cast<int>(i), "w", false, false);
            Translations(*l.GetWord(static_cast<int>(i)), c.translations[i]);
        }
        // Variants multiply word by word, and a word with no translation counts as one: 2*3*2 = 12
        // and 2*1*2 = 4. The first word's index changes fastest (000 100 010 110). Thirty words of
        // three give 3^30, which exceeds int, so INT_MAX is expected while only 1000 variants are
        // stored.
        EXPECT_EQ(l.BuildSentenceVariants(), c.count);
        EXPECT_EQ(l.Variants.Count(), c.variants);
        std::string slots;
        // An empty firstSlots skips the enumeration, as in the thirty-word case.
        for (int v = 0; v < 4 && v < l.Variants.Count() && *c.firstSlots; ++v) {
            if (v) slots += " ";
            for (int i = 0; i < l.Count(); ++i)
                slots += std::to_string(l.Variants.Item(v).Slot(i).TranslationIndex);
        }
        EXPECT_EQ(slots, c.firstSlots);
    }
}

TEST_F(ListTest, NestedVariantsMeetEveryTranslationOfTheirWord) {
    TCustomWypSlowa l(nullptr, &test::Ctx());
    l.InsertWord(0, "w", false, false);
    Translations(*l.GetWord(0), 2);
    auto nested = std::make_unique<Nested>();
    nested->lists.push_back(std::make_unique<TCustomWypSlowa>(nullptr, &test::Ctx()));
    TCustomWypSlowa& inner = *nested->lists[0];
    inner.InsertWord(0, "i", false, false);
    Translations(*inner.GetWord(0), 2);
    l.GetWord(0)->NestedUtterances = std::move(nested);

    // The outer word has two translations, and the single word of its nested list has two more:
    // 2*2 = 4 variants. Each pair of outer TranslationIndex and nested choice Get(0) is met
    // exactly once.
    EXPECT_EQ(l.BuildSentenceVariants(), 4);
    std::vector<std::string> seen;
    for (int v = 0; v < l.Variants.Count(); ++v) {
        TZdanieSlowo& s = l.Variants.Item(v).Slot(0);
        seen.push_back(std::to_string(s.TranslationIndex) + std::to_string(s.Get(0)));
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"00", "01", "10", "11"}));

    std::string text;
    // Each fixed text is its own index, so variant 3's text spells out its two choices, each
    // followed by a blank.
    l.VariantText(3, text);
    const TZdanieSlowo& last = l.Variants.Item(3).Slot(0);
    EXPECT_EQ(text, std::to_string(last.TranslationIndex) + " " + std::to_string(last.Get(0)) + " ");
}

TEST_F(ListTest, FixSpacingClosesUpAroundSilentWordsAndCommas) {
    const struct {
        const char* name;
        std::vector<std::string> words;
        std::vector<int> silent; // words that are not emitted
        const char* commaAt;     // InsertedBefore "," on word 1 when set
        const char* shape;
    } cases[] = {
        {"silent word", {"a", "x", "b"}, {1}, nullptr, "[]{|a|}{|x| }{|b|}"},
        // Two hidden words open the sentence: no blank may lead it.
        {"two silent openers", {"x", "y", "b"}, {0, 1}, nullptr, "[]{|x|}{|y|}{|b|}"},
        {"inserted comma", {"a", "b"}, {}, ",", "[]{|a|}{|b|}"},
        {"glued Polish words", {"a", "b"}, {}, nullptr, "[]{|a| }{|b|}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCustomWypSlowa l(nullptr, &test::Ctx());
        Fill(l, c.words);
        for (int k : c.silent) l.GetWord(k)->Emitted = false;
        if (c.commaAt) l.GetWord(1)->InsertedBefore = c.commaAt;
        // Clearing a's After leaves the two words with nothing between them.
        if (std::string(c.name) == "glued Polish words") l.BeforeAfter(0).After.clear();
        // Each case checks one spacing rule. The blank before a silent word is dropped: a's After
        // empties and x keeps its own. Two silent words at the start both lose their blanks, so no
        // blank leads. A comma inserted before b takes a's blank away, so the comma follows a
        // directly. Two words with nothing between them get a blank put back.
        l.FixSpacing();
        EXPECT_EQ(Shape(l), c.shape);
    }
}

TEST_F(ListTest, PassSentenceStartSkipsSilentWords) {
    TCustomWypSlowa l(nullptr, &test::Ctx());
    Fill(l, {"a", "b", "c"});
    l.GetWord(0)->Emitted = false;
    l.GetWord(1)->Emitted = false;
    // The sentence start passes over the two silent words to c.
    l.PassSentenceStart();
    EXPECT_FALSE(l.GetWord(1)->SentenceStart);
    EXPECT_TRUE(l.GetWord(2)->SentenceStart);
    // Text inserted before a word that is not emitted makes that word the first to produce text,
    // so the next pass gives it the start.
    l.GetWord(1)->InsertedBefore = "czy ";
    l.GetWord(2)->SentenceStart = false;
    l.PassSentenceStart();
    EXPECT_TRUE(l.GetWord(1)->SentenceStart);
    EXPECT_FALSE(l.GetWord(2)->SentenceStart);
}

namespace {

// Group membership changes only through the list and the group's own
// operations: neither a word's group nor a group's bounds can be set from
// outside.
template <class Word>
concept CanSetGroup = requires(Word& w, TCustomWypGrupa* g) {
    w.SetGroup(g);
};
template <class Group>
concept CanMoveBounds = requires(Group& g) {
    g.First() = 1;
    g.Last() = 1;
};
// Each assert stops compiling if its operation becomes reachable from outside the classes.
static_assert(!CanSetGroup<TCustomWypSlowo>);
static_assert(!CanMoveBounds<TCustomWypGrupa>);

class OwnWord : public TCustomWypSlowo {
  public:
    using TCustomWypSlowo::TCustomWypSlowo;
};
class OwnGroup : public TCustomWypGrupa {
  public:
    using TCustomWypGrupa::TCustomWypGrupa;
};
// A derived list that only gives its factories.
class OwnList : public TCustomWypSlowa {
  public:
    using TCustomWypSlowa::TCustomWypSlowa;
    std::unique_ptr<TCustomWypSlowo> NewWord() override { return std::make_unique<OwnWord>(this); }
    std::unique_ptr<TCustomWypGrupa> NewGroup() override { return std::make_unique<OwnGroup>(this); }
};

TEST_F(ListTest, ADerivedListsDefaultsAreOfItsOwnClasses) {
    OwnList l(nullptr, &test::Ctx());
    // The defaults are of the derived classes, so they come from the overridden factories.
    // Out-of-range reads and the default word's group lead to those same objects.
    EXPECT_NE(dynamic_cast<OwnWord*>(l.DefaultWord()), nullptr);
    EXPECT_NE(dynamic_cast<OwnGroup*>(l.DefaultGroup()), nullptr);
    EXPECT_EQ(l.GetWord(5), l.DefaultWord());
    EXPECT_EQ(l.DefaultWord()->Group(), l.DefaultGroup());
    EXPECT_EQ(l.DefaultGroup()->Index(), -1);
}

} // namespace
