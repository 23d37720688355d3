// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <memory>

#include "app/untFrekwencja.h"
#include "app/untPisowniaFunkcje.h"
#include "app/untSprawdzPisownie.h"
#include "dictionary/DictIndexTestSupport.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "foundation/Utf8.h"
#include "platform/MemoryEditor.h"
#include "settings/untUstawienia.h"

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::FillKeyed;
using pramik2::test::IndexLine;

namespace {

// A small Polish word-form index and main dictionary.
class PolishWords : public pramik2::test::DictionaryTest {
  protected:
    // SetUp fills the form index with thirteen lines, each a word form, a numeric code and its
    // base form, and fills the main dictionary with four entries. The line stores are fixture
    // members bound by pointer, so they stay alive as long as the dictionaries that read them.
    void SetUp() override {
        DictionaryTest::SetUp();
        SetDirection(kModeTranslatePlRu);
        InitUstawienia();
        index_ =
            std::make_unique<TTransSlownikOdwolan>(kKindFormIndex, kCodecFormIndex, 0, 6, kIndexSeparator);
        FillKeyed(indexLines_,
                  {IndexLine("zrobił"_cp, 114, "zrobić"_cp), IndexLine("zrobiła"_cp, 115, "zrobić"_cp),
                   IndexLine("robi", 103, "robić"_cp), IndexLine("ładny"_cp, 81, "ładny"_cp),
                   IndexLine("dom", 1, "dom"), IndexLine("domu", 2, "dom"), IndexLine("kot", 1, "kot"),
                   IndexLine("kota", 2, "kot"), IndexLine("czytając"_cp, 142, "czytać"_cp),
                   IndexLine("zrobiony", 150, "zrobić"_cp), IndexLine("ma", 103, "mieć"_cp),
                   IndexLine("ala", 1, "ala"), IndexLine("pisze", 103, "pisać"_cp)},
                  *index_);
        index_->BindLines(&indexLines_);
        main_ = MakeMainFormatDictionary(kKindMain, 0, 6);
        pramik2::test::FillLines(
            mainLines_, {"dom _##1 x", "kot _##1 x", "nowy dom _##1 x", "nowy dom handlowy _##1 x"}, *main_);
        main_->BindLines(&mainLines_);
        // The first slot is left null; the form index and the main dictionary fill the other two,
        // and this set is what IsKnownSpelling and the editor check receive.
        dicts_ = {nullptr, index_.get(), main_.get()};
    }
    // The guess writes its result into base, which stays empty when nothing is found. It also
    // leaves the references it used in index_, which is why FirstCode can be read right after it.
    std::string Guess(std::string_view word, bool firstOnly = false) {
        std::string base;
        GuessPolishBaseForm(*index_, word, false, firstOnly, base);
        return base;
    }
    // Returns -1 when the guess left no references, so a failed lookup never matches a real code.
    int FirstCode() { return index_->References.Count() ? index_->References.GetItem(0)->Code1 : -1; }

    // The fixture owns both line stores, because the dictionaries only hold pointers to them
    // through BindLines.
    TLinieSlownika indexLines_, mainLines_;
    std::unique_ptr<TTransSlownikOdwolan> index_;
    std::unique_ptr<TTransSlownikGlowny> main_;
    TSlownikiPisowni dicts_;
};

} // namespace

// Each case gives an inflected word, the base form expected back and the code of the first
// reference the guess leaves behind. For example, "zrobiłby" reaches the index line "zrobił" (code
// 114), yet the expected reference code is 127.
TEST_F(PolishWords, GuesserFindsBaseForms) {
    const struct {
        std::string word, base;
        int code;
    } cases[] = {
        {"zrobiłby"_cp, "zrobić"_cp, 127}, // conditional from the masculine past form
        {"zrobiłaby"_cp, "zrobić"_cp, 128},
        {"zrobiłyśmy"_cp, "zrobić"_cp, 118},
        {"robisz", "robić"_cp, 102},          // present tense from the third person
        {"czytającego"_cp, "czytać"_cp, 164}, // active participle
        {"zrobionej", "zrobić"_cp, 155},      // passive participle
        {"ładnego"_cp, "ładny"_cp, 84},       // adjective endings need an adjective base
        {"ładniejszy"_cp, "ładny"_cp, 81},    // comparative
        {"najładniejszy"_cp, "ładny"_cp, 81}, // superlative: "naj" dropped
        {"ładnie"_cp, "ładny"_cp, 200},       // adverb
        {"porobi", "robić"_cp, 103},          // verb prefix dropped
        {"niezrobiłby"_cp, "zrobić"_cp, 127}, // negation
        {"domowy", "dom", 2},                 // relational adjective from its noun's genitive
    };
    // The word is streamed into each failure message so the failing case can be told apart.
    for (const auto& c : cases) {
        EXPECT_EQ(Guess(c.word), c.base) << c.word;
        EXPECT_EQ(FirstCode(), c.code) << c.word;
    }
    // The index has "kot" and "kota" (codes 1 and 2), but the guess for this ending still finds no
    // base.
    EXPECT_EQ(Guess("kotami"), "") << "the noun row asks for a code this index lacks";
    // With firstOnly set, the same word that the full guess resolves to "ładny" gives nothing.
    EXPECT_EQ(Guess("ładniejszy"_cp, true), "") << "the first step alone knows no comparatives";
    EXPECT_EQ(Guess("xyzbyś"_cp), "");
}

// The one reference derived for "czytającymi" keeps the full form and carries code 170, not the
// 142 of the index line "czytając".
TEST_F(PolishWords, ParticipleReferences) {
    ASSERT_TRUE(DeriveParticipleReferences(*index_, "czytającymi"_cp));
    ASSERT_EQ(index_->References.Count(), 1);
    EXPECT_EQ(index_->References.GetItem(0)->Code1, 170);
    EXPECT_EQ(index_->References.GetItem(0)->Form, std::string("czytającymi"_cp));
    // A noun ending yields no participle reference, so the call returns false.
    EXPECT_FALSE(DeriveParticipleReferences(*index_, "kotem"));
}

// The result is a length in characters of the longest main-dictionary phrase at the start of the
// text. A lone word counts as no phrase and gives 0.
TEST_F(PolishWords, LongestPhrase) {
    EXPECT_EQ(FindLongestPhrase(nullptr, index_.get(), main_.get(), "dom", false), 0) << "one word";
    // Both "nowy dom" (8) and "nowy dom handlowy" (17) match the start; the longer one wins.
    EXPECT_EQ(FindLongestPhrase(nullptr, index_.get(), main_.get(), "nowy dom handlowy stoi", false), 17);
    // The span "nowy  dom" is nine characters here, yet the expected result is 8, the length of
    // the dictionary entry itself.
    EXPECT_EQ(FindLongestPhrase(nullptr, index_.get(), main_.get(), "nowy  dom stoi", false), 8)
        << "a double blank counts once";
    // "dom" is in the dictionary, but no phrase starts with "stary", so the result is 0.
    EXPECT_EQ(FindLongestPhrase(nullptr, index_.get(), main_.get(), "stary dom", false), 0);
}

// The cases cover capitals, surrounding quotes and trailing punctuation on a known word, a lone
// dash, and a form the index only reaches through the base-form guesser. A quoted unknown word
// stays unknown.
TEST_F(PolishWords, KnownSpelling) {
    const struct {
        std::string word;
        bool known;
    } cases[] = {
        {"kot", true},     {"Kot", true}, {"KOT", true},   {"'kot'.", true},      {"kot?!", true},
        {"\"dom\"", true}, {"-", true},   {"kotx", false}, {"zrobiłby"_cp, true}, {"'kotx'.", false},
    };
    // The third argument is 0 and the fourth false for every case.
    for (const auto& c : cases) EXPECT_EQ(IsKnownSpelling(dicts_, c.word, 0, false), c.known) << c.word;
}

// The same list is reused for every call that follows.
TEST_F(PolishWords, SuggestionsFollowTheCaseStyleAndClusters) {
    std::vector<std::string> list;
    GenerateSuggestions("k", 0, list);
    EXPECT_TRUE(list.empty()) << "a one-letter word gets none";

    GenerateSuggestions("kott", 0, list);
    // "kot" appearing twice shows that duplicate candidates are not removed.
    EXPECT_EQ(std::count(list.begin(), list.end(), "kot"), 2) << "both deletions of the double t";

    // Swapping the second and third letters of "Kto" gives "Kot", which the check after the loop
    // expects to find with its capital kept.
    GenerateSuggestions("Kto", 0, list);
    // Substitutions after the first letter and insertions after it are lower case.
    const auto upper = [](char c) { return IsUpperChar(static_cast<unsigned char>(c)); };
    for (const auto& c : list) {
        if (c.size() == 3 && c[0] == 'K') {
            EXPECT_FALSE(upper(c[1]) || upper(c[2])) << c;
        }
        if (c.size() == 4 && c.substr(0, 2) == "Kt") {
            EXPECT_FALSE(upper(c[2]) || upper(c[3])) << c;
        }
    }
    EXPECT_NE(std::find(list.begin(), list.end(), "Kot"), list.end());

    // A candidate whose new cluster the language does not have is dropped.
    GenerateSuggestions("kot", 0, list);
    EXPECT_EQ(std::find(list.begin(), list.end(), "kqot"), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), "kiot"), list.end());
    // The same position 2 is rejected in "kqot" and accepted in "kot", which matches the candidate
    // "kqot" being absent from the list while "kiot" is present.
    EXPECT_FALSE(ClusterPlausible("kqot", 2, 0));
    EXPECT_TRUE(ClusterPlausible("kot", 2, 0));
    // The check at position 1 fails for "xzkot".
    EXPECT_FALSE(ClusterPlausible("xzkot", 1, 0)) << "a start cluster Polish words do not begin with";
}

// For "strach", positions 1 and 3 both report the span 1..4, so any point inside a span gets the
// same bounds; position 4 gives 4..5.
TEST_F(PolishWords, ClusterAroundAPosition) {
    const struct {
        const char* word;
        int pos, start, end;
    } cases[] = {
        {"strach", 1, 1, 4}, {"strach", 3, 1, 4}, {"strach", 4, 4, 5}, {"kiosk", 3, 2, 4}, {"a-b", 2, 2, 3}};
    for (const auto& c : cases) {
        // p goes in as the position and comes back as the span start; e receives the span end.
        int p = c.pos, e = 0;
        WordClusterAt(c.word, p, e, 0);
        EXPECT_EQ(p, c.start) << c.word << c.pos;
        EXPECT_EQ(e, c.end) << c.word << c.pos;
    }
}

// ---------------------------------------------------------------------------
// The check over an editor, with a scripted dialog.

namespace {

// The host records every word the check shows, together with its suggestions. It answers from the
// script in order and ignores every word shown after the script runs out.
class ScriptedDialog : public TSpellHost {
  public:
    TSprawdzPisownie* check = nullptr;
    // Each answer is applied to the next word still waiting, in order.
    std::vector<std::pair<TSpellAnswer, std::string>> answers;
    std::vector<std::string> offered;
    // This holds one list per shown word, kept in step with offered.
    std::vector<std::vector<std::string>> suggestions;
    bool continueAnswer = true;
    int continueAsked = 0;
    bool finished = false;

    void ShowWord(const std::string& word) override {
        offered.push_back(word);
        // A fresh empty list is opened here so the AddSuggestion calls that follow go to the word
        // just shown.
        suggestions.emplace_back();
    }
    void AddSuggestion(const std::string& word, bool none) override {
        // When the none flag is set, the word is replaced by the marker "(none)".
        suggestions.back().push_back(none ? "(none)" : word);
    }
    // Suggestions are looked up without the user acting; the answer comes
    // while the check waits.
    void Pump() override {}
    // Wait answers only while more words have been offered than answered. The scripted answers are
    // used first, then Ignore, and answered_ counts both kinds, so no word is ever answered twice.
    void Wait() override {
        if (offered.size() > answered_ && answered_ < answers.size() && waiting()) {
            const auto a = answers[answered_++];
            check->Answer(a.first, a.second);
        } else if (waiting() && answered_ >= answers.size()) {
            ++answered_;
            check->Answer(TSpellAnswer::Ignore, {});
        }
    }
    // This counts every question about continuing from the start of the text and returns the
    // preset reply.
    bool AskContinue() override {
        ++continueAsked;
        return continueAnswer;
    }
    void Finished() override { finished = true; }

  private:
    // This is true while a shown word still has no answer.
    bool waiting() const { return offered.size() > answered_; }
    std::size_t answered_ = 0;
};

// Converts the UTF-8 literals of the tests into the UTF-16 text the editor takes.
std::u16string W(std::string_view utf8) {
    std::u16string w;
    Utf8ToWide(utf8, w);
    return w;
}

} // namespace

// The first "kotx" gets ChangeAll, so the second one is rewritten without being offered, and the
// next word offered is "domx". A \r separates the paragraphs.
TEST_F(PolishWords, CheckWholeTextFromTheStart) {
    MemoryEditor ed;
    ed.SetTextWide(W("kot kotx dom.\rdomx kotx ala"));
    ed.SetSelection(0, 0);
    ScriptedDialog dlg;
    TSpellOptions opt;
    TSprawdzPisownie check(ed, dlg, dicts_, 0, opt);
    // The check must be set before Run, because Wait calls Answer on it.
    dlg.check = &check;
    dlg.answers = {{TSpellAnswer::ChangeAll, "kot"}, {TSpellAnswer::Change, "dom"}};
    check.Run();
    EXPECT_TRUE(dlg.finished);
    // The selection starts at 0, so nothing lies before it to wrap around to.
    EXPECT_EQ(dlg.continueAsked, 0) << "from the very start nothing is left to ask about";
    EXPECT_EQ(dlg.offered, (std::vector<std::string>{"kotx", "domx"}));
    EXPECT_EQ(ed.TextRange(0, ed.TextLength()), W("kot kot dom.\rdom kot ala"))
        << "change all replaced the later kotx without asking";
    ASSERT_FALSE(dlg.suggestions.empty());
    EXPECT_NE(std::find(dlg.suggestions[0].begin(), dlg.suggestions[0].end(), "kot"),
              dlg.suggestions[0].end());
}

// "ABCX" is all capitals and "x9z" holds a digit. With IgnorujPowtorzone set, the second "qqq" is
// not offered.
TEST_F(PolishWords, IgnoreOptionsAndNoSuggestions) {
    MemoryEditor ed;
    ed.SetTextWide(W("ABCX x9z qqq qqq zzzz"));
    ed.SetSelection(0, 0);
    ScriptedDialog dlg;
    TSpellOptions opt;
    opt.IgnorujPowtorzone = true;
    opt.ProponujZSG = opt.ProponujZSO = opt.ProponujZSU = false;
    TSprawdzPisownie check(ed, dlg, dicts_, 0, opt);
    dlg.check = &check;
    // IgnoreAll covers "qqq"; "zzzz" falls to the default Ignore once the script is used up.
    dlg.answers = {{TSpellAnswer::IgnoreAll, ""}};
    check.Run();
    EXPECT_EQ(dlg.offered, (std::vector<std::string>{"qqq", "zzzz"}))
        << "capitals, digits and the repeated word are accepted";
    EXPECT_TRUE(dlg.suggestions[0].empty()) << "no Proponuj option: nothing looked up";

    // With ProponujZSG on and no close match, the single suggestion entry is the "(none)" marker.
    opt.ProponujZSG = true;
    MemoryEditor ed2;
    ed2.SetTextWide(W("qqq"));
    ScriptedDialog dlg2;
    TSprawdzPisownie check2(ed2, dlg2, dicts_, 0, opt);
    dlg2.check = &check2;
    check2.Run();
    EXPECT_EQ(dlg2.suggestions[0], (std::vector<std::string>{"(none)"}));
}

TEST_F(PolishWords, SelectionInTheMiddleWrapsAroundOnce) {
    MemoryEditor ed;
    ed.SetTextWide(W("aax bbx ccx ddx"));
    ed.SetSelection(4, 7); // "bbx ccx"
    // The text and selection are reset on each pass, so both replies start from the same state.
    // Either way the question is asked exactly once.
    for (bool yes : {true, false}) {
        ed.SetTextWide(W("aax bbx ccx ddx"));
        ed.SetSelection(4, 7);
        ScriptedDialog dlg;
        dlg.continueAnswer = yes;
        TSprawdzPisownie check(ed, dlg, dicts_, 0, TSpellOptions{});
        dlg.check = &check;
        check.Run();
        EXPECT_EQ(dlg.continueAsked, 1);
        if (yes)
            EXPECT_EQ(dlg.offered, (std::vector<std::string>{"bbx", "ccx", "ddx", "aax"}));
        else
            EXPECT_EQ(dlg.offered, (std::vector<std::string>{"bbx", "ccx"}));
    }
}

// Shortening "kotxxxx" by four units must move the later words, or the next "domx" would be looked
// up at a stale position. The \r must survive all three replacements.
TEST_F(PolishWords, ReplacementsKeepLaterPositionsAndParagraphs) {
    MemoryEditor ed;
    ed.SetTextWide(W("kotxxxx domx\rdomx"));
    ScriptedDialog dlg;
    TSprawdzPisownie check(ed, dlg, dicts_, 0, TSpellOptions{});
    dlg.check = &check;
    dlg.answers = {
        {TSpellAnswer::Change, "kot"}, {TSpellAnswer::Change, "dom"}, {TSpellAnswer::Change, "dom"}};
    check.Run();
    EXPECT_EQ(ed.TextRange(0, ed.TextLength()), W("kot dom\rdom"));
    EXPECT_EQ(dlg.offered, (std::vector<std::string>{"kotxxxx", "domx", "domx"}));
}

TEST_F(PolishWords, FullStopBelongsToTheWordBefore) {
    MemoryEditor ed;
    // "Dom." ends the sentence with its full stop, so "Kotx" is not at a
    // sentence start; "5." is only digits and starts one.
    ed.SetTextWide(W("dom. Kotx 5. Kotx"));
    ScriptedDialog dlg;
    TSprawdzPisownie check(ed, dlg, dicts_, 0, TSpellOptions{});
    dlg.check = &check;
    // Close is the only scripted answer, so the check stops at the first offered word and the
    // second "Kotx" is never reached.
    dlg.answers = {{TSpellAnswer::Close, ""}};
    check.Run();
    EXPECT_EQ(dlg.offered, (std::vector<std::string>{"Kotx"}));
    EXPECT_TRUE(dlg.finished) << "closing still ends with the message";
}
