// SPDX-License-Identifier: GPL-3.0-or-later
// Points folder variables (PRAMIK2_DATA_DIR, XDG_CONFIG_HOME, ...) at a test's
// own places for as long as the object lives, then puts back what was given
// before. The process environment is never changed: other threads (Qt's, the
// translation worker's) may be reading it.
#pragma once

#include "platform/Folders.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace pramik2::test {

class FolderVariables {
  public:
    FolderVariables() = default;
    FolderVariables(const FolderVariables&) = delete;
    FolderVariables& operator=(const FolderVariables&) = delete;
    ~FolderVariables() {
        for (const auto& [name, before] : saved_) {
            if (before)
                SetFolderVariable(name, *before);
            else
                ResetFolderVariable(name);
        }
    }

    // nullopt: the variable reads as unset.
    void Set(const std::string& name, std::optional<std::string> value) {
        if (!saved_.count(name)) {
            std::optional<std::string> given;
            auto& saved = saved_[name];
            if (FolderVariableGiven(name, &given)) saved.emplace(std::move(given));
        }
        SetFolderVariable(name, std::move(value));
    }

  private:
    // per variable: what was given before (outer nullopt: nothing was)
    std::map<std::string, std::optional<std::optional<std::string>>> saved_;
};

// A library the test loads with dlopen() has folder functions of its own, which
// read the environment. This sets the variable there, and only while the
// process runs one thread (false otherwise): setenv() beside running threads
// can crash them.
inline bool SetEnvironmentWhileSingleThreaded(const char* name, const std::string& value) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Threads:", 0) == 0)
            return std::stoi(line.substr(8)) == 1 && ::setenv(name, value.c_str(), 1) == 0;
    return false;
}

} // namespace pramik2::test
