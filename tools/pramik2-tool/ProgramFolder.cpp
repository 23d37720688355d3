// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pramik2-tool/ProgramFolder.h"

#include "foundation/Languages.h"
#include "platform/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace pramik2::tool {

namespace {

namespace fs = std::filesystem;

bool HoldsDictionaries(const fs::path& folder) {
    std::error_code ec;
    for (const char* name : {"ruspol2.sg", "polrus2.sg", "rus2.so", "pol2.so"})
        if (fs::is_regular_file(folder / name, ec)) return true;
    return false;
}

} // namespace

std::string FindProgramFolder(const std::string& given) {
    if (!given.empty()) return WithTrailingSlash(given);
    if (const std::string env = FolderVariable("PRAMIK2_PROGRAM_DIR").value_or(""); !env.empty())
        return WithTrailingSlash(env);
    const std::string installed = ProgramFolder();
    if (!installed.empty() && HoldsDictionaries(installed)) return installed;
    const std::string exe = ExecutableFolder();
    if (!exe.empty())
        for (fs::path dir = fs::path(exe).parent_path(); dir.has_relative_path(); dir = dir.parent_path())
            if (HoldsDictionaries(dir / "share" / "pramik2"))
                return WithTrailingSlash((dir / "share" / "pramik2").string());
    return {};
}

std::string ToolProgramFolder(const std::string& given) {
    const std::string found = FindProgramFolder(given);
    return found.empty() ? ProgramFolder() : found;
}

std::string DefaultMainDictionary(int language) {
    return ToolProgramFolder() + (language == kLangRussian ? "ruspol2.sg" : "polrus2.sg");
}

std::string DefaultFormIndex(int language) {
    return ToolProgramFolder() + (language == kLangRussian ? "rus2.so" : "pol2.so");
}

} // namespace pramik2::tool
