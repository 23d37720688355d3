// The engine opened as one object: the load result it gives over a sound
// and over a broken program folder, the contexts it hands out, and one
// engine open at a time.
#include "engine/untSilnik.h"

#include "foundation/Languages.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace pramik2 {
namespace {

namespace fs = std::filesystem;

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* root = std::getenv("PRAMIK2_TEST_TMP");
        // A folder of each test's own: ctest runs the tests of this file
        // side by side, and one's clean-up must not empty another's folder.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        tmp_ = fs::path(root ? root : "/tmp") /
               ("engine-object-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(tmp_);
        fs::create_directories(tmp_ / "data");
        SetFolderVariable("PRAMIK2_PROGRAM_DIR", PRAMIK2_GOLDEN_SHARE_DIR);
        SetFolderVariable("PRAMIK2_DATA_DIR", (tmp_ / "data").string() + "/");
        SetFolderVariable("PRAMIK2_CONFIG_DIR", (tmp_ / "data").string() + "/");
    }
    // A copy of the fixture's program folder without the file named.
    void ProgramFolderWithout(const std::string& name) {
        const fs::path program = tmp_ / "program";
        fs::create_directories(program);
        for (const auto& entry : fs::directory_iterator(PRAMIK2_GOLDEN_SHARE_DIR))
            if (entry.path().filename() != name) fs::copy(entry.path(), program / entry.path().filename());
        SetFolderVariable("PRAMIK2_PROGRAM_DIR", program.string() + "/");
    }
    static TStartOptions Translator(int mode) {
        return {.Mode = mode, .ReadSettings = false, .LoadDictionaries = true};
    }
    void TearDown() override { fs::remove_all(tmp_); }
    fs::path tmp_;
};

TEST_F(EngineTest, OpensOverTheProgramFolderAndHandsOutContextsOfEitherDirection) {
    TOtwarcieSilnika opened = TSilnik::Open(Translator(1));
    ASSERT_TRUE(opened.Load.Ok) << opened.Load.Message;
    ASSERT_TRUE(opened.Engine);
    EXPECT_GT(opened.Engine->Dictionaries().ForeignMainLines.Count(), 0);
    const auto context = opened.Engine->Context();
    EXPECT_EQ(context->SourceLanguage(), kLangRussian);
    EXPECT_NE(context->MainDictionary(), nullptr);
    const auto other = opened.Engine->Context(kLangPolish, kLangRussian);
    EXPECT_EQ(other->SourceLanguage(), kLangPolish);
    // Each context searches with dictionary objects of its own.
    EXPECT_NE(opened.Engine->Context()->MainDictionary(), context->MainDictionary());
}

TEST_F(EngineTest, AMissingMainDictionaryIsAFailedLoadThatNamesTheFile) {
    ProgramFolderWithout("ruspol2.sg");
    TOtwarcieSilnika opened = TSilnik::Open(Translator(1));
    EXPECT_FALSE(opened.Load.Ok);
    EXPECT_NE(opened.Load.Message.find("ruspol2.sg"), std::string::npos) << opened.Load.Message;
    // The engine is there all the same, over what did load.
    ASSERT_TRUE(opened.Engine);
    EXPECT_EQ(opened.Engine->Dictionaries().ForeignMainLines.Count(), 0);
}

TEST_F(EngineTest, AnUnreadableDictionaryIsAFailedLoad) {
    // A folder where the word-form index should be cannot be read as one.
    ProgramFolderWithout("rus2.so");
    fs::create_directories(tmp_ / "program" / "rus2.so");
    TOtwarcieSilnika opened = TSilnik::Open(Translator(1));
    EXPECT_FALSE(opened.Load.Ok);
    EXPECT_NE(opened.Load.Message.find("rus2.so"), std::string::npos) << opened.Load.Message;
}

TEST_F(EngineTest, TheOtherDirectionNeedsOnlyItsOwnMainDictionary) {
    ProgramFolderWithout("ruspol2.sg");
    TOtwarcieSilnika opened = TSilnik::Open(Translator(2));
    EXPECT_TRUE(opened.Load.Ok) << opened.Load.Message;
}

TEST_F(EngineTest, OneEngineIsOpenAtATime) {
    {
        TOtwarcieSilnika first = TSilnik::Open(Translator(1));
        EXPECT_THROW((void)TSilnik::Open(Translator(2)), std::logic_error);
    }
    // Closed, it may be opened again.
    TOtwarcieSilnika again = TSilnik::Open(Translator(2));
    EXPECT_TRUE(again.Load.Ok) << again.Load.Message;
}

} // namespace
} // namespace pramik2
