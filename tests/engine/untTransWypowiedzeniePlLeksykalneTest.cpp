// SPDX-License-Identifier: GPL-3.0-or-later
// Clock times of both languages and the two-word terms whose adjective
// follows the noun in the target.
#include "engine/untTransWypowiedzeniePl.h"

#include "UtteranceTestSupport.h"
#include "foundation/Cp1250Lit.h"
#include "morphology/PolishTestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::testing::Cp;

namespace {

class PairRulesTest : public test::UtteranceFixture {
  protected:
    // Splits a text of the mode's source language and gives every word the
    // category and lemma listed for it; groups[k] >= 0 puts word k into the
    // noun group that starts at word groups[k].
    TWypowiedzeniePl& Split(int mode, std::string_view utf8, const std::vector<int>& categories,
                            const std::vector<std::string>& lemmas, const std::vector<int>& groups) {
        Start(mode);
        list_ = std::make_unique<TWypowiedzenia>(&worker_, test::Ctx());
        list_->SplitText(Cp(utf8), u"", true, 0);
        TWypowiedzeniePl& u = *list_->GetUtterance(0);
        u.SetParticipleSets();
        for (int k = 0; k < u.Words().Count(); ++k) {
            const auto s = static_cast<std::size_t>(k);
            if (s < categories.size()) u.Word(k).Category = categories[s];
            if (s < lemmas.size()) u.Word(k).Lemma = Cp(lemmas[s]);
            if (s >= groups.size() || groups[s] < 0) continue;
            if (groups[s] == k)
                u.WordList.AddGroup(k, kGroupNoun);
            else
                u.Word(groups[s]).Group()->SetLastWord(k);
        }
        return u;
    }

    test::StopFlag worker_;
    std::unique_ptr<TWypowiedzenia> list_;
};

TEST_F(PairRulesTest, PolishOrdinalClockTimesBecomeRussianHours) {
    struct Row {
        const char* text;
        std::vector<int> categories;
        std::vector<std::string> lemmas;
        std::vector<int> groups;
        const char* hour; // the first ordinal's fixed output (transliterated); empty: left as words
        int hourWord;     // the godzina word, left out once the hour says it; -1 none
    };
    const std::vector<Row> rows = {
        {"o piątej", {211, 85}, {"o", "piąty"}, {-1, 1}, "pât'", -1},
        {"do ósmej", {211, 85}, {"do", "ósmy"}, {-1, 1}, "vos'mi", -1},
        {"o pierwszej", {211, 85}, {"o", "pierwszy"}, {-1, 1}, "čas", -1},
        // afternoon hours stay in digits
        {"o dwudziestej pierwszej",
         {211, 85, 85},
         {"o", "dwudziesty", "pierwszy"},
         {-1, 1, 1},
         "dvadcat' odin čas",
         -1},
        {"o godzinie piątej", {211, 36, 85}, {"o", "godzina", "piąty"}, {-1, 1, 1}, "pât' časov", 1},
        {"piąta godzina", {81, 16}, {"piąty", "godzina"}, {0, 0}, "pât' časov", 1},
        // above twenty, or twenty and a second ordinal above four
        {"o trzydziestej", {211, 85}, {"o", "trzydziesty"}, {-1, 1}, "", -1},
        // an ordinal after another preposition and no hour word
        {"za piątej", {211, 85}, {"za", "piąty"}, {-1, 1}, "", -1},
        // an ordinal in the middle of a longer group
        {"o piątej drużynie", {211, 85, 36}, {"o", "piąty", "drużyna"}, {-1, 1, 1}, "", -1},
    };
    for (const Row& r : rows) {
        TWypowiedzeniePl& u = Split(2, r.text, r.categories, r.lemmas, r.groups);
        const std::string before = DefaultsFingerprint(u.WordList);
        u.RunStepGroup(75);
        EXPECT_EQ(DefaultsFingerprint(u.WordList), before) << r.text;
        int b = 0;
        while (!u.CategoryIn(b, ByteSet::Range(77, 99))) ++b;
        EXPECT_EQ(u.Word(b).NumberText, Cp(r.hour)) << r.text;
        const bool twoOrdinals = r.categories.size() == 3 && r.categories[1] == 85 && r.categories[2] == 85;
        if (twoOrdinals) {
            EXPECT_EQ(u.Word(2).Emitted, std::string(r.hour).empty()) << r.text;
        }
        if (r.hourWord >= 0) {
            EXPECT_FALSE(u.Word(r.hourWord).Emitted) << r.text;
        }
    }
}

TEST_F(PairRulesTest, PolishCompoundOrdinalsLeadWithRussianCardinals) {
    struct Row {
        const char* text;
        std::vector<int> categories;
        std::vector<std::string> lemmas;
        std::vector<const char*> texts; // NumberText of each word; the last ordinal declines as it is
    };
    const std::vector<Row> rows = {
        // no hour above twenty-four: a compound ordinal, written as Russian writes one
        {"o dwudziestej piątej", {211, 85, 85}, {"o", "dwudziesty", "piąty"}, {"", "dvadcat'", ""}},
        {"na dwudziestym trzecim", {211, 86, 86}, {"na", "dwudziesty", "trzeci"}, {"", "dvadcat'", ""}},
        {"setny dwudziesty pierwszy",
         {81, 81, 81},
         {"setny", "dwudziesty", "pierwszy"},
         {"sto", "dvadcat'", ""}},
        // a ten alone and two units are no compound
        {"dwudziesty", {81}, {"dwudziesty"}, {""}},
        {"pierwszy drugi", {81, 81}, {"pierwszy", "drugi"}, {"", ""}},
    };
    for (const Row& r : rows) {
        std::vector<int> groups(r.categories.size(), -1);
        TWypowiedzeniePl& u = Split(2, r.text, r.categories, r.lemmas, groups);
        u.RunStepGroup(75);
        for (std::size_t k = 0; k < r.texts.size(); ++k) {
            EXPECT_EQ(u.Word(static_cast<int>(k)).NumberText, Cp(r.texts[k])) << r.text << " word " << k;
            EXPECT_TRUE(u.Word(static_cast<int>(k)).Emitted) << r.text << " word " << k;
        }
    }
}

TEST_F(PairRulesTest, PolishHalfHoursBecomeRussianHalves) {
    TWypowiedzeniePl& u =
        Split(2, "o wpół do trzeciej", {211, 1, 211, 85}, {"o", "wpół", "do", "trzeci"}, {-1, 1, -1, 3});
    u.RunStepGroup(75);
    EXPECT_EQ(u.Word(0).NumberText, "v");
    EXPECT_EQ(u.Word(1).NumberText, "polovine");
    EXPECT_FALSE(u.Word(2).Emitted);
    EXPECT_EQ(u.Word(3).NumberText, Cp("tret'ego"));
}

TEST_F(PairRulesTest, RussianClockTimesBecomePolishOrdinals) {
    struct Row {
        const char* text;
        std::vector<std::string> lemmas;
        const char* words; // the fixed outputs, "|"-separated; empty: nothing fixed
    };
    const std::vector<Row> rows = {
        {"v sem' časov", {"v", "sem'", "čas"}, "o|siódmej|"},
        {"v polovine tret'ego", {"v", "polovina", "tretij"}, "o|wpół do|trzeciej"},
        {"polovina tret'ego", {"polovina", "tretij"}, "wpół do|trzeciej"},
        {"v 7", {"v", "7"}, "o|siódmej"},
        // no number: в час is no clock time here
        {"v čas", {"v", "čas"}, "|"},
        // an ordinal after в is no hour
        {"v pâtom", {"v", "pâtyj"}, "|"},
    };
    for (const Row& r : rows) {
        TWypowiedzeniePl& u = Split(1, r.text, {}, r.lemmas, {});
        u.RunStepGroup(75);
        std::string fixed;
        for (int k = 0; k < u.Words().Count(); ++k) fixed += (k ? "|" : "") + u.Word(k).NumberText;
        EXPECT_EQ(fixed, Cp(r.words)) << r.text;
    }
}

TEST_F(PairRulesTest, FixedTermsPutTheAdjectiveAfterTheNoun) {
    struct Row {
        const char* text;
        std::vector<std::string> lemmas;
        std::vector<int> groups;
        const char* order; // the words afterwards
    };
    const std::vector<Row> rows = {
        {"promyšlennoe predpriâtie", {"promyšlennyj", "predpriâtie"}, {0, 0}, "predpriâtie|promyšlennoe"},
        {"krupnoe promyšlennoe predpriâtie rabotaet",
         {"krupnyj", "promyšlennyj", "predpriâtie", "rabotat'"},
         {0, 0, 0, -1},
         "krupnoe|predpriâtie|promyšlennoe|rabotaet"},
        {"v Central'nuű Aziű", {"v", "central'nyj", "Aziâ"}, {-1, 1, 1}, "v|Aziű|Central'nuű"},
        // the two words in different groups
        {"promyšlennoe predpriâtie", {"promyšlennyj", "predpriâtie"}, {0, 1}, "promyšlennoe|predpriâtie"},
        // not a listed pair
        {"novoe predpriâtie", {"novyj", "predpriâtie"}, {0, 0}, "novoe|predpriâtie"},
    };
    for (const Row& r : rows) {
        TWypowiedzeniePl& u = Split(1, r.text, {}, r.lemmas, r.groups);
        const int first = r.groups[0] >= 0 ? 0 : 1;
        TCustomWypGrupa* g = u.Word(first).Group();
        const int last = g->Last();
        u.JoinFixedTerms();
        EXPECT_EQ(test::WordTexts(u), Cp(r.order)) << r.text;
        // The group still covers the words it covered.
        EXPECT_EQ(g->First(), first) << r.text;
        EXPECT_EQ(g->Last(), last) << r.text;
        for (int k = g->First(); k <= g->Last(); ++k) EXPECT_EQ(u.Word(k).Group(), g) << r.text;
    }
}

TEST_F(PairRulesTest, PolishFixedTermForARussianTarget) {
    TWypowiedzeniePl& u = Split(2, "sztuka odlewnicza", {}, {"sztuka", "odlewniczy"}, {0, 0});
    u.JoinFixedTerms();
    EXPECT_EQ(test::WordTexts(u), "odlewnicza|sztuka");
    EXPECT_EQ(u.Word(0).Group()->Last(), 1);
}

} // namespace
