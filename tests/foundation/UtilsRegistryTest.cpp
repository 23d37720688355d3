// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/untUtils.h"
#include "platform/ErrorReport.h"
#include "tests/FolderVariables.h"
#include "tests/platform/TempFolder.h"

namespace pramik2 {
namespace {

namespace fs = std::filesystem;

// Points the settings store at a fresh folder for the test.
class ConfigFolderTest : public ::testing::Test {
  protected:
    void SetUp() override { folders_.Set("PRAMIK2_CONFIG_DIR", dir.str()); }
    test::TempFolder dir{"utilsreg"};

  private:
    test::FolderVariables folders_;
};

TEST_F(ConfigFolderTest, OpenRegKeyCreatesOnlyWhenWritable) {
    std::unique_ptr<Registry> reg;
    EXPECT_FALSE(OpenRegKey(reg, HKEY_CURRENT_USER, "SOFTWARE\\Zelvia\\Morvek2", true));
    EXPECT_TRUE(CloseRegKey(reg));
    EXPECT_EQ(reg, nullptr);
    EXPECT_FALSE(fs::exists(dir.path() / "HKEY_CURRENT_USER.reg"));

    ASSERT_TRUE(OpenRegKey(reg, HKEY_CURRENT_USER, "SOFTWARE\\Zelvia\\Morvek2", false));
    EXPECT_EQ(reg->Access(), KEY_ALL_ACCESS);
    reg->WriteInteger("KomunikatKlawiaturaNiePokazuj", 1);
    reg->WriteString("Napis", "x");
    EXPECT_TRUE(CloseRegKey(reg));
    EXPECT_EQ(reg, nullptr);

    ASSERT_TRUE(OpenRegKey(reg, HKEY_CURRENT_USER, "SOFTWARE\\Zelvia\\Morvek2", true));
    EXPECT_EQ(reg->Access(), KEY_READ);
    EXPECT_EQ(reg->ReadInteger("KomunikatKlawiaturaNiePokazuj"), 1);
    EXPECT_TRUE(CloseRegKey(reg));
}

TEST_F(ConfigFolderTest, ReadRegistryHelpers) {
    std::unique_ptr<Registry> reg;
    ASSERT_TRUE(OpenRegKey(reg, HKEY_LOCAL_MACHINE, "A\\B", false));
    reg->WriteInteger("I", 42);
    reg->WriteString("S", "tekst");
    ASSERT_TRUE(CloseRegKey(reg));

    int i = -1;
    std::string s = "untouched";
    EXPECT_TRUE(ReadRegistryInteger(HKEY_LOCAL_MACHINE, "A\\B", "I", i));
    EXPECT_EQ(i, 42);
    EXPECT_TRUE(ReadRegistryString(HKEY_LOCAL_MACHINE, "a\\b", "s", s));
    EXPECT_EQ(s, "tekst");

    i = -1;
    s = "untouched";
    EXPECT_FALSE(ReadRegistryInteger(HKEY_LOCAL_MACHINE, "A\\B", "Missing", i));
    EXPECT_FALSE(ReadRegistryInteger(HKEY_CURRENT_USER, "A\\B", "I", i)); // other root
    EXPECT_FALSE(ReadRegistryString(HKEY_LOCAL_MACHINE, "A\\Missing", "S", s));
    EXPECT_EQ(i, -1);
    EXPECT_EQ(s, "untouched");
    EXPECT_THROW(ReadRegistryInteger(HKEY_LOCAL_MACHINE, "A\\B", "S", i), RegistryError);
    EXPECT_THROW(ReadRegistryString(HKEY_LOCAL_MACHINE, "A\\B", "I", s), RegistryError);
}

TEST_F(ConfigFolderTest, CloseRegKeyReportsAFailedWrite) {
    std::vector<std::string> reports;
    SetErrorReportHook([&](std::string_view m) { reports.emplace_back(m); });
    std::unique_ptr<Registry> reg;
    ASSERT_TRUE(OpenRegKey(reg, HKEY_CURRENT_USER, "K", false));
    reg->WriteInteger("v", 1);
    fs::remove_all(dir.path());
    std::ofstream(dir.path()) << "a file where the folder was";
    EXPECT_FALSE(CloseRegKey(reg));
    EXPECT_EQ(reg, nullptr);
    EXPECT_EQ(reports.size(), 1u);
    SetErrorReportHook({});
    fs::remove(dir.path());
    fs::create_directories(dir.path());
}

// ---- streams

TEST(StreamHelpers, LayoutIsLittleEndianWithCountedStrings) {
    std::stringstream ss;
    StreamWriteInt32(ss, 0x01020304);
    StreamWriteInt32(ss, -2);
    StreamWriteByte(ss, 0xB3);
    StreamWriteString(ss, "");
    StreamWriteString(ss, "ab");
    EXPECT_EQ(ss.str(), std::string("\x04\x03\x02\x01\xFE\xFF\xFF\xFF\xB3"
                                    "\0\0\0\0"
                                    "\x02\0\0\0ab",
                                    19));
    EXPECT_EQ(StreamReadInt32(ss), 0x01020304);
    EXPECT_EQ(StreamReadInt32(ss), -2);
    EXPECT_EQ(StreamReadByte(ss), 0xB3);
    std::string s = "x";
    StreamReadString(ss, s);
    EXPECT_EQ(s, "");
    StreamReadString(ss, s);
    EXPECT_EQ(s, "ab");
    EXPECT_THROW(StreamReadByte(ss), StreamError);
}

TEST(StreamHelpers, NegativeCountGivesEmptyAndReadsOnlyTheCount) {
    std::stringstream ss(std::string("\xFB\xFF\xFF\xFFrest", 8));
    std::string s = "x";
    StreamReadString(ss, s);
    EXPECT_EQ(s, "");
    EXPECT_EQ(ss.tellg(), 4);
}

TEST(StreamHelpers, CountBeyondTheStreamFailsCleanly) {
    struct Case {
        const char* label;
        std::string bytes;
    };
    const Case cases[] = {
        {"huge count", std::string("\xFF\xFF\xFF\x7F"
                                   "abc",
                                   7)},
        {"one short", std::string("\x04\0\0\0"
                                  "abc",
                                  7)},
        {"short count", std::string("\x01\0", 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::stringstream ss(c.bytes);
        std::string s = "untouched";
        EXPECT_THROW(StreamReadString(ss, s), StreamError);
        EXPECT_EQ(s, "untouched");
    }
}

// A stream that cannot seek still fails on a false count without allocating it.
TEST(StreamHelpers, CountBeyondAnUnseekableStreamFails) {
    class NoSeekBuf : public std::stringbuf {
      public:
        using std::stringbuf::stringbuf;

      protected:
        pos_type seekoff(off_type, std::ios::seekdir, std::ios::openmode) override { return pos_type(-1); }
        pos_type seekpos(pos_type, std::ios::openmode) override { return pos_type(-1); }
    };
    NoSeekBuf buf(std::string("\xFF\xFF\xFF\x7F"
                              "abc",
                              7));
    std::istream in(&buf);
    std::string s = "untouched";
    EXPECT_THROW(StreamReadString(in, s), StreamError);
    EXPECT_EQ(s, "untouched");

    NoSeekBuf ok(std::string("\x03\0\0\0"
                             "abc",
                             7));
    std::istream in2(&ok);
    StreamReadString(in2, s);
    EXPECT_EQ(s, "abc");
}

TEST(StreamHelpers, FailedWriteThrows) {
    std::stringstream ss;
    ss.setstate(std::ios::badbit);
    EXPECT_THROW(StreamWriteInt32(ss, 1), StreamError);
    EXPECT_THROW(StreamWriteString(ss, "a"), StreamError);
}

// ---- files and small helpers

TEST(FileHelpers, FileFormatOfName) {
    const std::pair<const char*, int> cases[] = {
        {"Report.RTF", 2},   {"notes.txt", 3}, {"x.doc", 5},    {"a.docx", 6}, {"README", 6},
        {"dir.rtf/file", 6}, {"trailing.", 6}, {"/a/b.TxT", 3}, {"", 6},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(FileFormatOfName(name), kind) << name;
}

TEST(FileHelpers, FileSizeOf) {
    test::TempFolder dir{"filesize"};
    std::ofstream(dir.path() / "empty");
    std::ofstream(dir.path() / "five") << "12345";
    EXPECT_EQ(FileSizeOf((dir.path() / "empty").string()), 0);
    EXPECT_EQ(FileSizeOf((dir.path() / "five").string()), 5);
    EXPECT_EQ(FileSizeOf((dir.path() / "missing").string()), -1);
    EXPECT_EQ(FileSizeOf(dir.path().string()), -1);
}

TEST(SmallHelpers, RemoveDuplicateLines) {
    struct Case {
        std::vector<std::string> in, out;
        int removed;
    };
    const Case cases[] = {
        {{"a", "b", "a", "A", "b"}, {"a", "b", "A"}, 2},
        {{"x"}, {"x"}, 0},
        {{}, {}, 0},
        {{"", "", "c", ""}, {"", "c"}, 2},
    };
    for (const auto& c : cases) {
        auto lines = c.in;
        EXPECT_EQ(RemoveDuplicateLines(lines), c.removed);
        EXPECT_EQ(lines, c.out);
    }
}

TEST(SmallHelpers, StepIndexAndSamePoint) {
    EXPECT_EQ(StepIndex(5, true, true), 4);
    EXPECT_EQ(StepIndex(5, true, false), 6);
    EXPECT_EQ(StepIndex(5, false, true), 5);
    EXPECT_TRUE(SamePoint({3, 4}, 3, 4));
    EXPECT_FALSE(SamePoint({3, 4}, 4, 3));
}

TEST(BaseThread, StopRequestIsSeenAndEscapingErrorsAreKept) {
    class Worker : public TBaseThread {
      public:
        ~Worker() override { WaitFor(); }
        std::atomic<int> rounds{0};
        bool fail = false;

      protected:
        void Execute() override {
            while (!IsTerminated()) {
                ++rounds;
                std::this_thread::yield();
            }
            if (fail) throw std::runtime_error("boom");
        }
    };
    Worker w;
    w.fail = true;
    EXPECT_FALSE(w.IsTerminated());
    w.Start();
    while (w.rounds.load() == 0) std::this_thread::yield();
    w.Terminate();
    w.WaitFor();
    EXPECT_TRUE(w.IsTerminated());
    EXPECT_TRUE(w.Finished());
    ASSERT_TRUE(w.FatalException());
    EXPECT_THROW(std::rethrow_exception(w.FatalException()), std::runtime_error);
}

} // namespace
} // namespace pramik2
