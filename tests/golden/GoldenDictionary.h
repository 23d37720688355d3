// The golden fixture dictionary, both directions loaded once per suite.
#pragma once

#include "dictionary/untSlowniki.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils.h"
#include "platform/Folders.h"
#include "settings/untUstawienia.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pramik2::test {

class GoldenDictionary : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const char* root = std::getenv("PRAMIK2_TEST_TMP");
        const std::string tmp = std::string(root ? root : "/tmp") + "/golden-dictionary";
        std::filesystem::create_directories(tmp);
        SetFolderVariable("PRAMIK2_PROGRAM_DIR", PRAMIK2_GOLDEN_SHARE_DIR);
        SetFolderVariable("PRAMIK2_DATA_DIR", tmp);
        SetFolderVariable("PRAMIK2_CONFIG_DIR", tmp);
        InitUtils();
        InitStaleApp();
        SetAppId(14, 2, 0, 1);
        SetDirection(1);
        InitUstawienia();
        CreateLineCodec();
        CreateDictionaries();
        ASSERT_TRUE(LoadDictionaries(true, "", tmp, false).Ok);
    }
    static void TearDownTestSuite() {
        FreeDictionaries();
        FreeLineCodec();
    }
};

} // namespace pramik2::test
