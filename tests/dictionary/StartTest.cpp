// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up every front end runs: its steps in order, the front end's own
// steps where its options put them, and what each option leaves out.
#include "dictionary/untStart.h"

#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace pramik2 {
namespace {

class StartTest : public ::testing::Test {
  protected:
    void TearDown() override {
        FreeDictionaries();
        FreeLineCodec();
    }
};

TEST_F(StartTest, HooksRunBetweenTheStepsTheyFollowAndPrecede) {
    std::vector<std::string> seen;
    TStartOptions start;
    start.Release = 2;
    start.Mode = 4;
    start.ReadSettings = false;
    start.AfterSettings = [&] {
        seen.push_back("settings");
        // the product and the mode are fixed, the dictionaries not made yet
        EXPECT_EQ(AppId, 14);
        EXPECT_EQ(Release, 2);
        EXPECT_EQ(ProgramMode, 4);
        EXPECT_THROW(Dictionaries(), std::logic_error);
    };
    start.BeforeLoading = [&] {
        seen.push_back("loading");
        EXPECT_NO_THROW(Dictionaries());
        EXPECT_NO_THROW(LineCodec());
    };
    const TWynikLadowania result = StartUp(start);
    EXPECT_TRUE(result.Ok);
    EXPECT_EQ(seen, (std::vector<std::string>{"settings", "loading"}));
}

TEST_F(StartTest, CodecOnlyMakesNoDictionaries) {
    bool beforeLoading = false;
    StartUp({.Mode = 1, .ReadSettings = false, .MakeDictionaries = false, .BeforeLoading = [&] {
                 beforeLoading = true;
             }});
    EXPECT_EQ(ProgramMode, 1);
    EXPECT_NO_THROW(LineCodec());
    EXPECT_THROW(Dictionaries(), std::logic_error);
    EXPECT_FALSE(beforeLoading);
}

TEST_F(StartTest, AStartedProductIsKept) {
    StartUp({.Release = 2, .ReadSettings = false, .MakeDictionaries = false});
    ASSERT_EQ(Release, 2);
    // the add-in started a second time keeps the tables and the product
    StartUp({.Release = 1,
             .KeepStartedProduct = true,
             .Mode = 3,
             .ReadSettings = false,
             .MakeDictionaries = false});
    EXPECT_EQ(Release, 2);
    EXPECT_EQ(ProgramMode, 3);
}

} // namespace
} // namespace pramik2
