// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictTestSupport.h"
#include "dictwindow/untDictLookup.h"
#include "dictwindow/untHeadwordPager.h"
#include "foundation/Languages.h"
#include "grammar/untGenXTypy.h"

#include <gtest/gtest.h>

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::FillLines;

namespace {

// Main, user and names dictionaries of one direction, shown together.
class Shown : public pramik2::test::ShownDictionariesTest {
  protected:
    void Load(int language, std::vector<std::string> main, std::vector<std::string> user,
              std::vector<std::string> names = {}) {
        Make(language, language == kLangRussian ? kLangPolish : kLangRussian);
        main_->HiddenFeatures.Add(kFeatureTown);
        Bind(std::move(main), std::move(user), std::move(names));
    }
    std::string Selected(const THeadwordPager& p) {
        return p.SelectedRow() < 0 ? "-" : p.Headwords()[static_cast<std::size_t>(p.SelectedRow())];
    }
};

} // namespace

TEST_F(Shown, PagingKeysFollowTheScrollModel) {
    Load(kLangPolish, {"a", "c", "e", "g", "i", "k"}, {"b", "d"});
    THeadwordPager p(shown_);
    p.Reset(3);
    EXPECT_EQ(p.Total(), 8);
    EXPECT_EQ(p.Maximum(), 5);
    EXPECT_EQ(p.Headwords(), (std::vector<std::string>{"a", "b", "c"}));
    p.SelectRow(2);
    struct Step {
        TPagerKey key;
        bool ctrl;
        bool acted;
        int position;
        std::string selected;
    };
    const Step steps[] = {
        {TPagerKey::Down, false, true, 1, "d"},     // last row: the page moves by one
        {TPagerKey::PageDown, false, true, 4, "i"}, // a page further, the row stays
        {TPagerKey::End, true, true, 5, "k"},
        {TPagerKey::PageDown, false, false, 5, "k"}, // at the end nothing is left to do
        {TPagerKey::Home, false, true, 5, "g"},
        {TPagerKey::Up, false, true, 4, "e"}, // first row: the page moves back by one
        {TPagerKey::PageUp, false, true, 1, "b"},
        {TPagerKey::Home, true, true, 0, "a"},
        {TPagerKey::PageUp, false, false, 0, "a"},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(p.Key(s.key, s.ctrl), s.acted) << static_cast<int>(s.key);
        EXPECT_EQ(p.Position(), s.position) << static_cast<int>(s.key);
        EXPECT_EQ(Selected(p), s.selected) << static_cast<int>(s.key);
    }
}

TEST_F(Shown, ShortAndEmptyListsClampTheSelection) {
    Load(kLangPolish, {"a", "c"}, {});
    THeadwordPager p(shown_);
    p.Reset(10);
    EXPECT_EQ(p.Maximum(), 0);
    p.SelectRow(0);
    EXPECT_TRUE(p.Key(TPagerKey::PageDown, false));
    EXPECT_EQ(Selected(p), "c");

    TSlownikiWyswietlane none;
    THeadwordPager empty(none);
    empty.Reset(0); // a page of no height still has one row
    EXPECT_EQ(empty.RowsPerPage(), 1);
    for (TPagerKey k : {TPagerKey::PageDown, TPagerKey::PageUp, TPagerKey::End, TPagerKey::Down})
        EXPECT_FALSE(empty.Key(k, true));
    EXPECT_EQ(empty.RowCount(), 0);
    empty.SelectMergedIndex(3);
    EXPECT_EQ(empty.SelectedRow(), -1);
}

TEST_F(Shown, RowsAreFoundByTheirPairPastHiddenEntries) {
    // "b" is a town: hidden while the names dictionary is hidden, and the
    // page fill passes over it.
    Load(kLangPolish, {"a", "b _{miasto} ##1 x", "c", "d", "e", "f"}, {});
    THeadwordPager p(shown_);
    p.Reset(3);
    EXPECT_EQ(p.Headwords(), (std::vector<std::string>{"a", "c", "d"}));
    // Merged index 3 is "d"; position + row would name "e" on this page.
    p.SelectMergedIndex(3);
    EXPECT_EQ(Selected(p), "d");
    EXPECT_EQ(p.SelectedPair(), (TRowPair{0, 3}));
    // The last page cannot be filled from the remaining entries; the
    // selection stays the entry chosen.
    p.SelectMergedIndex(5);
    EXPECT_EQ(Selected(p), "f");
}

TEST_F(Shown, RelayoutKeepsTheSelectedEntryInView) {
    Load(kLangPolish, {"a", "c", "e", "g", "i", "k"}, {"b", "d"});
    THeadwordPager p(shown_);
    p.Reset(4);
    p.FillPage(2);
    p.SelectRow(3); // "g"
    ASSERT_EQ(Selected(p), "g");
    p.Relayout(2);
    EXPECT_EQ(Selected(p), "g");
    EXPECT_EQ(p.Position(), 4);
    p.Relayout(8);
    EXPECT_EQ(p.Position(), 0);
    EXPECT_EQ(Selected(p), "g");
    // A user dictionary hidden under the selection: it stays on its entry.
    user_->Shown = false;
    p.Relayout(2);
    EXPECT_EQ(Selected(p), "g");
}

TEST(Debounce, ABurstRunsOnceAndANowRunsAtOnce) {
    ManualTimer timer;
    int runs = 0;
    TDebounce wait(timer, 100, [&] { ++runs; });
    wait.Trigger();
    wait.Trigger();
    wait.Trigger();
    EXPECT_TRUE(wait.Pending());
    EXPECT_TRUE(timer.Fire());
    EXPECT_FALSE(timer.Fire()); // one-shot
    EXPECT_EQ(runs, 1);
    wait.Trigger();
    wait.Now();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(timer.Fire()); // the click took the waiting call with it
    wait.Trigger();
    wait.Cancel(); // a direction switch or close: nothing runs afterwards
    EXPECT_FALSE(timer.Fire());
    EXPECT_EQ(runs, 2);
}

TEST_F(Shown, LookUpCascadeSteps) {
    Load(kLangRussian, {"dach", "dom", "kniga", "knut", "KNDR", "koška"_cp, "ëlka"_cp},
         {"kniga", "knižka"_cp});
    TDictLookup look(shown_, *main_, nullptr, kLangRussian);
    struct Case {
        std::string word;
        TLookupStep step;
        std::string headword; // at the merged index
    };
    const Case cases[] = {
        {"kniga", TLookupStep::Exact, "kniga"},
        {"Koška"_cp, TLookupStep::Options, "koška"_cp},
        {"kníga"_cp, TLookupStep::Exact, "kniga"}, // stress and ё are folded in any search
        {"elka", TLookupStep::Exact, "ëlka"_cp},   // е for ё
        {"knigu", TLookupStep::Prefix, "kniga"},
        {"KNIGU", TLookupStep::Prefix, "kniga"}, // case folded, not "KNDR"
        {"Domek", TLookupStep::Prefix, "dom"},   // not "dach"
        {"zzz", TLookupStep::Prefix, ""},
    };
    THeadwordPager p(shown_);
    p.Reset(1);
    for (const Case& c : cases) {
        const TLookupResult r = look.LookUp(c.word);
        EXPECT_EQ(r.Step, c.step) << c.word;
        if (c.headword.empty()) continue;
        p.ScrollTo(r.MergedIndex);
        ASSERT_EQ(p.RowCount(), 1) << c.word;
        EXPECT_EQ(p.Headwords()[0], c.headword) << c.word;
        if (r.Step == TLookupStep::Exact) {
            EXPECT_EQ(r.Pair.Dictionary, 0) << "main comes first";
        }
    }
}

TEST_F(Shown, PrefixOfAPastedPageIsCutAndNeverShorterThanTwo) {
    Load(kLangPolish, {"ala", "alb", "kot", "kota", "kotara", "zebra"}, {});
    TDictLookup look(shown_, *main_, nullptr, kLangPolish);
    EXPECT_EQ(main_->GetKey(look.PrefixLine("kotek")), "kot");
    EXPECT_EQ(main_->GetKey(look.PrefixLine("kotarx")), "kotara");
    EXPECT_EQ(main_->GetKey(look.PrefixLine("Alx")), "ala"); // case folded, first of the matches
    // Nothing starts with "kx": the list stands where "kx" would, not at "k".
    EXPECT_EQ(main_->GetKey(look.PrefixLine("kx")), "zebra");
    EXPECT_EQ(main_->GetKey(look.PrefixLine(std::string(20006, 'k'))), "kot");
    EXPECT_EQ(look.PrefixLine(""), 0);
}

TEST_F(Shown, WordHintsSummariseEveryEntryOnce) {
    Load(kLangRussian, {"koška _##2 kotka *2, rak *10, kot *10, pies *10"_cp, "dom _##1 budynek, dom +"},
         {"koška _##2 mruczek"_cp, "dom _##1 budynek, dom +"});
    TDictLookup look(shown_, *main_, nullptr, kLangRussian);
    // The user dictionary first; at most three senses; preferred senses alone;
    // the same summary twice is shown once.
    EXPECT_EQ(look.WordHint("koška"_cp, 1), "mruczek\rkotka, rak, kot");
    EXPECT_EQ(look.WordHint("dom", 1), "dom");
    // An exact hint that finds nothing tries once with letter case relaxed.
    EXPECT_EQ(look.WordHint("Koška"_cp, 1), "mruczek\rkotka, rak, kot");
    EXPECT_EQ(look.WordHint("zzz", 1), "");
}
