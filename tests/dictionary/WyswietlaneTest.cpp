// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/DictTestSupport.h"
#include "dictionary/untSlownikiWyswietlane.h"

using namespace pramik2;
using pramik2::test::FillLines;

namespace {

class Shown : public pramik2::test::ShownDictionariesTest {
  protected:
    void SetUp() override {
        ShownDictionariesTest::SetUp();
        Make(0, 6);
    }
    void Load(std::vector<std::string> main, std::vector<std::string> user, std::vector<std::string> names) {
        Bind(std::move(main), std::move(user), std::move(names));
    }
    std::pair<std::vector<std::string>, std::vector<std::string>> Page(int start, int count) {
        std::vector<std::string> h, p;
        shown_.FillPage(start, count, h, p);
        return {h, p};
    }
    using V = std::vector<std::string>;
};

} // namespace

TEST_F(Shown, PagesMergeTheSideDictionariesIntoTheMainOrder) {
    Load({"a", "c", "e"}, {"b", "d", "f"}, {"b", "c"});
    EXPECT_EQ(shown_.TotalCount(), 8);
    struct Case {
        int start, count;
        V headwords, positions;
    };
    const Case cases[] = {
        {0,
         10,
         {"a", "b", "b", "c", "c", "d", "e", "f"},
         {"0=0", "1=0", "2=0", "2=1", "0=1", "1=1", "0=2", "1=2"}},
        {2, 3, {"b", "c", "c"}, {"2=0", "2=1", "0=1"}},
        {6, 10, {"e", "f"}, {"0=2", "1=2"}},
        {8, 5, {}, {}},
    };
    for (const auto& c : cases) {
        const auto [h, p] = Page(c.start, c.count);
        EXPECT_EQ(h, c.headwords) << c.start;
        EXPECT_EQ(p, c.positions) << c.start;
    }
    // Merged positions agree with the page.
    EXPECT_EQ(shown_.MergedIndexOf(0, 1), 4);
    EXPECT_EQ(shown_.MergedIndexOf(2, 1), 3);
    EXPECT_EQ(shown_.MergedIndexOf(1, 2), 7);
    EXPECT_EQ(shown_.MergedIndexOf(1, 0), 1);
    EXPECT_EQ(shown_.MergedIndexOf(2, 0), 2);
    EXPECT_EQ(shown_.MergedIndexOf(0, 0), 0);
    EXPECT_EQ(shown_.MergedIndexOfMain(1, false), 4);
    EXPECT_EQ(shown_.MergedIndexOfMain(1, true), 1);
}

TEST_F(Shown, HiddenDictionariesTakeNoPlace) {
    Load({"a", "c"}, {"b"}, {"d"});
    shown_.SetKindShown(kKindProperNames, false);
    EXPECT_FALSE(shown_.IsKindShown(kKindProperNames));
    EXPECT_TRUE(shown_.IsKindShown(kKindUser));
    EXPECT_EQ(shown_.TotalCount(), 3);
    EXPECT_EQ(Page(0, 10), std::make_pair(V{"a", "b", "c"}, V{"0=0", "1=0", "0=1"}));
    // Without the main dictionary the side lines still come, in order.
    shown_.SetKindShown(kKindProperNames, true);
    shown_.SetKindShown(kKindMain, false);
    EXPECT_EQ(Page(0, 10), std::make_pair(V{"b", "d"}, V{"1=0", "2=0"}));
    EXPECT_EQ(Page(1, 10), std::make_pair(V{"d"}, V{"2=0"}));
    EXPECT_EQ(shown_.IndexOfKind(kKindSentenceArchive), -1);
    EXPECT_FALSE(shown_.IsKindShown(kKindSentenceArchive));
    EXPECT_EQ(shown_.GetDictionary(3), nullptr);
    EXPECT_EQ(shown_.GetDictionary(1), user_.get());
    EXPECT_EQ(shown_.CurrentDictionary, user_.get());
}

TEST_F(Shown, FilterRunsOverAllAndTheViewSwitchesOnce) {
    Load({"dom", "kot", "domek"}, {"dom nowy", "las"}, {"Domasz"});
    EXPECT_EQ(shown_.Filter(u"dom", false, false), 4);
    EXPECT_FALSE(shown_.IsFiltered());
    shown_.SetFiltered(true);
    EXPECT_TRUE(shown_.IsFiltered());
    EXPECT_EQ(shown_.TotalCount(), 4);
    shown_.SetFiltered(true); // a second switch must keep the full lists
    shown_.SetFiltered(false);
    EXPECT_FALSE(shown_.IsFiltered());
    EXPECT_EQ(shown_.TotalCount(), 6);
}
