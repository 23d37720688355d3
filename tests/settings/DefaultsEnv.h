// SPDX-License-Identifier: GPL-3.0-or-later
// Test fixture of the settings suite: product 14 in a given program mode, a
// fresh settings object, the headless desktop, and the program, data and
// settings folders pointed at a temporary folder of the test's own, so that
// nothing touches the real home folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/untInitAppTrans.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "platform/Desktop.h"
#include "settings/untUstawienia.h"
#include "tests/FolderVariables.h"

namespace pramik2::test {

class DefaultsEnv : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* base = std::getenv("PRAMIK2_TEST_TMP");
        root_ =
            std::filesystem::path(base && *base ? base : std::filesystem::temp_directory_path().string()) /
            ("settings-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        folders_.emplace();
        for (std::size_t i = 0; i < std::size(kVars); ++i)
            folders_->Set(kVars[i], (root_ / kDirs[i]).string());
        ResetDesktop();
        InitUtils();
        InitStaleApp();
        InitAppTrans();
        SetDirection(kModeTranslateRuPl);
        InitUstawienia();
    }
    void TearDown() override {
        ResetDesktop();
        folders_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    const std::filesystem::path& Root() const { return root_; }

  private:
    static constexpr const char* kVars[] = {"PRAMIK2_PROGRAM_DIR", "PRAMIK2_DATA_DIR", "PRAMIK2_CONFIG_DIR"};
    static constexpr const char* kDirs[] = {"program", "data", "config"};
    std::filesystem::path root_;
    std::optional<test::FolderVariables> folders_;
};

} // namespace pramik2::test
