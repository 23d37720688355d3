// The golden fixture dictionary, both directions loaded once per suite.
#pragma once

#include "engine/untSilnik.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace pramik2::test {

// Opens one engine over the fixture program folder for each suite that derives from this class.
// Tests reach that engine through Engine().
class GoldenDictionary : public ::testing::Test {
  protected:
    // The data and config folders point at a shared "golden-dictionary" folder under
    // PRAMIK2_TEST_TMP, or under /tmp when it is unset. The engine is stored before the load is
    // checked, so it is kept even when the load fails.
    static void SetUpTestSuite() {
        const char* root = std::getenv("PRAMIK2_TEST_TMP");
        const std::string tmp = std::string(root ? root : "/tmp") + "/golden-dictionary";
        std::filesystem::create_directories(tmp);
        SetFolderVariable("PRAMIK2_PROGRAM_DIR", PRAMIK2_GOLDEN_SHARE_DIR);
        SetFolderVariable("PRAMIK2_DATA_DIR", tmp);
        SetFolderVariable("PRAMIK2_CONFIG_DIR", tmp);
        TOtwarcieSilnika opened = TSilnik::Open(
            {.Mode = 1, .LoadDictionaries = true, .BothDirections = true, .UserDictionary = ""});
        EnginePtr() = std::move(opened.Engine);
        ASSERT_TRUE(opened.Load.Ok) << opened.Load.Message;
    }
    static void TearDownTestSuite() { EnginePtr().reset(); }

    // The engine the suite opened.
    static TSilnik& Engine() { return *EnginePtr(); }

  private:
    // A function-local static, so the header needs no separate definition of the pointer.
    // TearDownTestSuite resets it, which closes the engine.
    static std::unique_ptr<TSilnik>& EnginePtr() {
        static std::unique_ptr<TSilnik> engine;
        return engine;
    }
};

} // namespace pramik2::test
