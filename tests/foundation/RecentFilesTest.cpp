// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/Cp1250Lit.h"
#include "foundation/untInitAppTrans.h"
#include "foundation/untRecentFiles.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils.h"
#include "platform/Autostart.h"
#include "tests/FolderVariables.h"

using namespace pramik2;
using namespace pramik2::literals;

namespace {

using List = std::vector<std::string>;

TEST(RecentFiles, AddMovesToTopWithoutDuplicatesAndKeepsFour) {
    InitUtils();
    struct Case {
        List before;
        std::string add;
        List after;
    };
    const Case cases[] = {
        {{}, "a.rtf", {"a.rtf"}},
        {{"a", "b", "c", "d"}, "e", {"e", "a", "b", "c"}},
        {{"a", "b.rtf", "c"}, "B.RTF", {"B.RTF", "a", "c"}},
        {{"a", "źródło.txt"_cp.str()}, "ŹRÓDŁO.TXT"_cp.str(), {"ŹRÓDŁO.TXT"_cp.str(), "a"}},
    };
    for (const auto& c : cases) {
        List l = c.before;
        AddRecentFile(l, c.add);
        EXPECT_EQ(l, c.after) << c.add;
    }
}

TEST(RecentFiles, RemoveSaysWhetherSomethingWentAway) {
    InitUtils();
    List l = {"a.rtf", "b.rtf"};
    EXPECT_TRUE(RemoveRecentFile(l, "A.RTF"));
    EXPECT_EQ(l, List{"b.rtf"});
    EXPECT_FALSE(RemoveRecentFile(l, "x"));
    EXPECT_EQ(l, List{"b.rtf"});
}

TEST(SessionStart, ArgumentsFollowTheModeAndSourceLanguage) {
    InitUtils();
    InitStaleApp();
    InitAppTrans();
    EXPECT_EQ(DictionarySwitch(0), "/slzewpl");
    EXPECT_EQ(DictionarySwitch(6), "/slzewru");
    EXPECT_EQ(DictionarySwitch(1), "");
    EXPECT_EQ(DictionarySwitch(8), "");
    EXPECT_EQ(AutostartEntryName(14), "SlZew14");
    EXPECT_EQ(AutostartArguments(6, 0), (List{"/slzewpl", "/m"}));
    EXPECT_EQ(AutostartArguments(5, 0), (List{"/slzewru", "/m"}))
        << "mode 5 always opens the Russian dictionary";
    for (int mode = 1; mode <= 8; ++mode) {
        EXPECT_EQ(AutostartAllowed(mode, true), mode == 5 || mode == 6) << mode;
        EXPECT_FALSE(AutostartAllowed(mode, false));
    }
}

TEST(SessionStart, SetUruchomPrzyStarcieWritesOrRemovesTheEntry) {
    InitUtils();
    InitStaleApp();
    InitAppTrans();
    const char* base = std::getenv("PRAMIK2_TEST_TMP");
    const std::string home = std::string(base && *base ? base : "/tmp") + "/autostart-foundation";
    test::FolderVariables folders;
    folders.Set("XDG_CONFIG_HOME", home);

    ASSERT_TRUE(SetDirection(kModeDictionaryRuPl));
    EXPECT_TRUE(SetUruchomPrzyStarcie(true, "/opt/p/Pramik2"));
    EXPECT_TRUE(AutostartEntryExists("SlZew14"));
    ASSERT_TRUE(SetDirection(kModeTranslateRuPl));
    EXPECT_FALSE(SetUruchomPrzyStarcie(true, "/opt/p/Pramik2"))
        << "only modes 5 and 6 start with the session";
    EXPECT_FALSE(AutostartEntryExists("SlZew14"));
}

} // namespace
