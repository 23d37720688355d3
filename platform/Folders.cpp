// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace pramik2 {

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// A base directory variable is only meaningful when it is absolute; a relative
// one is ignored, as the base directory convention asks.
std::string AbsoluteEnv(const char* name) {
    std::string v = Env(name);
    if (v.empty() || v.front() != '/') return {};
    return v;
}

std::string Join(const std::string& base, std::string_view name) {
    if (base.empty()) return {};
    return WithTrailingSlash(WithTrailingSlash(base) + std::string(name));
}

// The folder variables of this program may be given relative to the folder
// the program was started in; they are read as absolute paths, so that a
// later change of the working folder cannot move the user's files.
std::string FolderEnv(const char* name) {
    std::string v = Env(name);
    if (v.empty() || v.front() == '/') return v;
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(v, ec);
    return ec ? std::string() : absolute.string();
}

} // namespace

std::string WithTrailingSlash(std::string_view path) {
    if (path.empty()) return {};
    std::string s(path);
    if (s.back() != '/') s += '/';
    return s;
}

std::string HomeFolder() {
    return WithTrailingSlash(AbsoluteEnv("HOME"));
}

std::string UserDataHome() {
    std::string v = AbsoluteEnv("XDG_DATA_HOME");
    if (!v.empty()) return WithTrailingSlash(v);
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + ".local/share/";
}

std::string UserConfigHome() {
    std::string v = AbsoluteEnv("XDG_CONFIG_HOME");
    if (!v.empty()) return WithTrailingSlash(v);
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + ".config/";
}

std::string ExecutableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return WithTrailingSlash(exe.parent_path().string());
}

namespace {
std::string& LibraryProgramFolder() {
    static std::string folder;
    return folder;
}
} // namespace

void SetLibraryProgramFolder(std::string_view folder) {
    LibraryProgramFolder() = WithTrailingSlash(folder);
}

std::string ProgramFolder() {
    std::string v = FolderEnv("PRAMIK2_PROGRAM_DIR");
    if (!v.empty()) return WithTrailingSlash(v);
    if (!LibraryProgramFolder().empty()) return LibraryProgramFolder();
    const std::string exe = ExecutableFolder();
    if (exe.empty()) return {};
    std::error_code ec;
    auto share =
        std::filesystem::weakly_canonical(std::filesystem::path(exe) / ".." / "share" / "pramik2", ec);
    if (ec) share = std::filesystem::path(exe) / ".." / "share" / "pramik2";
    return WithTrailingSlash(share.string());
}

std::string UserDataFolderFor(std::string_view folderName) {
    std::string v = FolderEnv("PRAMIK2_DATA_DIR");
    if (!v.empty()) return WithTrailingSlash(v);
    return Join(UserDataHome(), folderName);
}

std::string UserDataFolder() {
    return UserDataFolderFor(kDataFolderName);
}

std::string ConfigFolder() {
    std::string v = FolderEnv("PRAMIK2_CONFIG_DIR");
    if (!v.empty()) return WithTrailingSlash(v);
    return Join(UserConfigHome(), kDataFolderName);
}

bool ForceFolders(std::string_view path) {
    if (path.empty()) return false;
    std::error_code ec;
    const std::filesystem::path p{std::string(path)};
    std::filesystem::create_directories(p, ec);
    return std::filesystem::is_directory(p, ec);
}

} // namespace pramik2
