// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/Autostart.h"
#include "tests/FolderVariables.h"

using namespace pramik2;

namespace {

// XDG_CONFIG_HOME is pointed at the temporary folder for each test, so AutostartFolder resolves
// inside it; Read returns the whole .desktop file, or an empty string when it is missing.
class Autostart : public ::testing::Test {
  protected:
    void SetUp() override { folders_.Set("XDG_CONFIG_HOME", tmp_.path().string()); }
    std::string Read(const std::string& name) {
        std::ifstream in(AutostartFolder() + name + ".desktop");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    test::TempFolder tmp_{"autostart"};
    test::FolderVariables folders_;
};

// A plain path is written as it is; a space puts the path in double quotes; $ and " are
// backslash-escaped inside quotes; % is doubled without quoting.
TEST_F(Autostart, ExecLineQuotesWhatTheEntryFormatReserves) {
    struct Case {
        std::string program;
        std::vector<std::string> args;
        std::string exec;
    };
    const Case cases[] = {
        {"/opt/p/Pramik2", {"/slzewru", "/m"}, "/opt/p/Pramik2 /slzewru /m"},
        {"/home/a b/Pramik2", {"/m"}, "\"/home/a b/Pramik2\" /m"},
        {"/x/$y\"z", {}, "\"/x/\\$y\\\"z\""},
        {"/x/100%", {}, "/x/100%%"},
    };
    for (const auto& c : cases) EXPECT_EQ(AutostartExecLine(c.program, c.args), c.exec) << c.program;
}

TEST_F(Autostart, EntryIsWrittenInTheConfigFolderAndRemoved) {
    // The folder is the config home plus "/autostart/", with a trailing slash.
    EXPECT_EQ(AutostartFolder(), tmp_.path().string() + "/autostart/");
    EXPECT_FALSE(AutostartEntryExists("SlZew14"));
    // Removing an entry that does not exist returns true.
    EXPECT_TRUE(RemoveAutostartEntry("SlZew14")) << "removing a missing entry is no failure";

    ASSERT_TRUE(WriteAutostartEntry("SlZew14", "/home/a b/Pramik2", {"/slzewpl", "/m"}));
    EXPECT_TRUE(AutostartEntryExists("SlZew14"));
    const std::string text = Read("SlZew14");
    // The entry holds the group header, an application type line and the quoted Exec line, each
    // checked as a whole line.
    EXPECT_NE(text.find("[Desktop Entry]\n"), std::string::npos);
    EXPECT_NE(text.find("\nType=Application\n"), std::string::npos);
    EXPECT_NE(text.find("\nExec=\"/home/a b/Pramik2\" /slzewpl /m\n"), std::string::npos) << text;

    ASSERT_TRUE(RemoveAutostartEntry("SlZew14"));
    EXPECT_FALSE(AutostartEntryExists("SlZew14"));
}

TEST_F(Autostart, BackslashInThePathIsEscapedTwice) {
    ASSERT_TRUE(WriteAutostartEntry("e", "/a\\b", {}));
    // Exec quoting makes \\ of the one backslash, the string value doubles both.
    EXPECT_NE(Read("e").find("\nExec=\"/a\\\\\\\\b\"\n"), std::string::npos) << Read("e");
}

// A regular file where the autostart folder should be makes writing fail, and so does an empty
// program path.
TEST_F(Autostart, UnwritableFolderIsReportedAsFailure) {
    // A file where the autostart folder should be.
    std::ofstream(tmp_.path() / "autostart") << "x";
    EXPECT_FALSE(WriteAutostartEntry("SlZew14", "/opt/p/Pramik2", {"/m"}));
    EXPECT_FALSE(WriteAutostartEntry("SlZew14", "", {"/m"}));
}

} // namespace
