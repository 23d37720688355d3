// SPDX-License-Identifier: GPL-3.0-or-later
// A test of the settings storage in its own configuration, data and program
// folders under PRAMIK2_TEST_TMP, with a recording dictionary loader.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/untInitAppTrans.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "platform/Folders.h"
#include "platform/InstanceMessages.h"
#include "platform/Registry.h"
#include "settings/untUstawienia.h"

namespace pramik2::test {

// Records what the settings ask of the dictionaries and answers as told.
class FakeDictionaryLoader : public IDictionaryLoader {
  public:
    TDictionaryLoadResult LoadDictionaries(bool both, std::string_view user, std::string_view data) override {
        calls.push_back("LoadDictionaries " + std::string(both ? "both " : "") + std::string(user) + " " +
                        std::string(data));
        return loadResult;
    }
    TDictionaryLoadResult LoadUserDictionary(std::string_view path) override {
        calls.push_back("LoadUserDictionary " + std::string(path));
        return userResult;
    }
    bool SaveUserDictionary(std::string_view path) override {
        calls.push_back("SaveUserDictionary " + std::string(path));
        return true;
    }
    bool SaveSentenceLists(std::string_view user, std::string_view data) override {
        calls.push_back("SaveSentenceLists " + std::string(user) + " " + std::string(data));
        return true;
    }
    int Count(std::string_view prefix) const {
        int n = 0;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    std::vector<std::string> calls;
    TDictionaryLoadResult loadResult = TDictionaryLoadResult::Ok;
    TDictionaryLoadResult userResult = TDictionaryLoadResult::Ok;
};

class SettingsEnv : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* base = std::getenv("PRAMIK2_TEST_TMP");
        const std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
        static std::atomic<int> counter{0};
        folder_ = root / ("settings-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(folder_);
        for (const char* sub : {"config", "data", "program"})
            std::filesystem::create_directories(folder_ / sub);
        SetFolderVariable("PRAMIK2_CONFIG_DIR", (folder_ / "config").string());
        SetFolderVariable("PRAMIK2_DATA_DIR", (folder_ / "data").string());
        SetFolderVariable("PRAMIK2_PROGRAM_DIR", (folder_ / "program").string());

        InitUtils();
        InitStaleApp();
        InitAppTrans();
        ResetInstanceMessages();
        SetSettingsMessageHook([this](const std::string& text) { messages.push_back(text); });
        auto fake = std::make_unique<FakeDictionaryLoader>();
        loader = fake.get();
        InstallDictionaryLoader(std::move(fake));
        StartMode(1);
    }

    void TearDown() override {
        SetSettingsMessageHook({});
        InstallDictionaryLoader(nullptr);
        ResetInstanceMessages();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // A program started in the mode: fresh settings with their defaults.
    TTransUstawienia& StartMode(int mode) {
        SetDirection(TTrybProgramu{mode});
        InitUstawienia();
        Settings().SetDefaults();
        Settings().DataFolderPath = DataDir();
        return Settings();
    }

    std::string DataDir() const { return (folder_ / "data").string() + "/"; }

    // Writes raw values into a key, as another program (or a damaged one) would.
    static void WriteRaw(std::string_view key,
                         const std::vector<std::pair<std::string, std::string>>& strings,
                         const std::vector<std::pair<std::string, int>>& numbers) {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(key, true));
        for (const auto& [name, value] : strings) reg.WriteString(name, value);
        for (const auto& [name, value] : numbers) reg.WriteInteger(name, value);
        reg.CloseKey();
    }

    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path folder_;
    FakeDictionaryLoader* loader = nullptr;
    std::vector<std::string> messages;
};

} // namespace pramik2::test
