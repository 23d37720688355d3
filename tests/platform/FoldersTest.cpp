// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Folders.h"
#include "tests/FolderVariables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pramik2 {
namespace {

// The order matters: Environment and each Case give values by position in this array.
const char* const kVars[] = {"PRAMIK2_PROGRAM_DIR", "PRAMIK2_DATA_DIR", "PRAMIK2_CONFIG_DIR",
                             "XDG_DATA_HOME",       "XDG_CONFIG_HOME",  "HOME"};

// Gives the six variables for one case (nullopt unsets) and restores them after.
class Environment {
  public:
    explicit Environment(const std::optional<std::string> (&values)[6]) {
        // nullopt unsets the variable; folders_ puts every value back when the Environment is
        // destroyed.
        for (int i = 0; i < 6; ++i) folders_.Set(kVars[i], values[i]);
    }

  private:
    test::FolderVariables folders_;
};

// Explicit PRAMIK2_* folders win, then the XDG homes with a Pramik2 subfolder, then HOME's
// .local/share and .config; relative or empty values count as unset, and each result ends in
// exactly one slash.
TEST(Folders, FromTheEnvironment) {
    using S = std::optional<std::string>;
    const S none = std::nullopt;
    struct Case {
        const char* label;
        S env[6]; // program, data, config, XDG data, XDG config, home
        std::string data, config;
    };
    const Case cases[] = {
        {"explicit folders win", {S("/p"), S("/d"), S("/c/"), S("/xd"), S("/xc"), S("/h")}, "/d/", "/c/"},
        {"XDG homes", {none, none, none, S("/xd"), S("/xc/"), S("/h")}, "/xd/Pramik2/", "/xc/Pramik2/"},
        {"defaults under home",
         {none, none, none, none, none, S("/h")},
         "/h/.local/share/Pramik2/",
         "/h/.config/Pramik2/"},
        {"relative XDG ignored",
         {none, none, none, S("x"), S("y"), S("/h/")},
         "/h/.local/share/Pramik2/",
         "/h/.config/Pramik2/"},
        {"empty values ignored",
         {S(""), S(""), S(""), S(""), S(""), S("/h")},
         "/h/.local/share/Pramik2/",
         "/h/.config/Pramik2/"},
        {"nothing known", {none, none, none, none, none, none}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Environment env(c.env);
        EXPECT_EQ(UserDataFolder(), c.data);
        EXPECT_EQ(ConfigFolder(), c.config);
        // ProgramFolder is checked only when the program folder is given explicitly.
        if (c.env[0] && !c.env[0]->empty()) {
            EXPECT_EQ(ProgramFolder(), *c.env[0] + "/");
        }
    }
}

// With nothing set, ProgramFolder falls back to ../share/pramik2 beside the executable, normalised
// by weakly_canonical; the executable is read from /proc/self/exe, so this test relies on Linux.
TEST(Folders, ProgramFolderBesideTheExecutable) {
    const std::optional<std::string> unset[6] = {};
    Environment env(unset);
    namespace fs = std::filesystem;
    const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(ExecutableFolder(), exe.string() + "/");
    EXPECT_EQ(ProgramFolder(), fs::weakly_canonical(exe / ".." / "share" / "pramik2").string() + "/");
}

// A value the program gives stands in for the environment's without changing
// it, and dropping it brings the environment's back.
TEST(Folders, GivenValueStandsInForTheEnvironment) {
    const char* home = std::getenv("HOME");
    // The final check compares with the real HOME, so it needs an absolute one.
    if (!home || *home != '/') GTEST_SKIP() << "HOME is not an absolute path here";
    const std::string own = home;
    {
        // A given value overrides the environment inside the program only: getenv still returns
        // the real HOME.
        test::FolderVariables folders;
        folders.Set("HOME", "/given");
        EXPECT_EQ(HomeFolder(), "/given/");
        EXPECT_EQ(std::string(std::getenv("HOME")), own);
        // Giving nullopt counts as given-but-unset, so HomeFolder and UserConfigHome both return
        // "".
        folders.Set("HOME", std::nullopt);
        EXPECT_EQ(HomeFolder(), "");
        EXPECT_EQ(UserConfigHome(), "");
    }
    // Once folders is destroyed, HOME is no longer given and the environment's value shows again.
    EXPECT_FALSE(FolderVariableGiven("HOME"));
    EXPECT_EQ(HomeFolder(), WithTrailingSlash(own));
}

// Folders read on other threads while values are given and dropped: each read
// sees one whole value, never a torn or freed one.
TEST(Folders, GivenWhileOtherThreadsRead) {
    const std::optional<std::string> unset[6] = {};
    Environment env(unset);
    std::atomic<bool> stop{false};
    std::atomic<int> odd{0};
    std::vector<std::thread> readers;
    // Three readers count any value that is not one of the three legal states: unset ("") or one
    // of the two given folders with a trailing slash.
    for (int t = 0; t < 3; ++t)
        readers.emplace_back([&] {
            while (!stop) {
                const std::string data = UserDataFolder();
                if (data != "" && data != "/first/data/" && data != "/second/folder/of/data/") ++odd;
            }
        });
    for (int i = 0; i < 20000; ++i) {
        // The values cycle by i % 3: 0 gives the long folder, 1 the short one and 2 unsets, so
        // reads meet strings of different lengths and a dropped value.
        if (i % 3 == 2)
            SetFolderVariable("PRAMIK2_DATA_DIR", std::nullopt);
        else
            SetFolderVariable("PRAMIK2_DATA_DIR", i % 3 ? "/first/data" : "/second/folder/of/data");
    }
    stop = true;
    for (auto& r : readers) r.join();
    EXPECT_EQ(odd, 0);
}

} // namespace
} // namespace pramik2
