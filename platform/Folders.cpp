// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

namespace pramik2 {

namespace {

struct GivenVariables {
    std::mutex lock;
    std::map<std::string, std::optional<std::string>, std::less<>> values;
};

GivenVariables& Given() {
    static GivenVariables given;
    return given;
}

std::string Env(const char* name) {
    return FolderVariable(name).value_or(std::string());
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

void SetFolderVariable(std::string_view name, std::optional<std::string> value) {
    GivenVariables& given = Given();
    const std::lock_guard<std::mutex> hold(given.lock);
    given.values.insert_or_assign(std::string(name), std::move(value));
}

void ResetFolderVariable(std::string_view name) {
    GivenVariables& given = Given();
    const std::lock_guard<std::mutex> hold(given.lock);
    if (const auto it = given.values.find(name); it != given.values.end()) given.values.erase(it);
}

bool FolderVariableGiven(std::string_view name, std::optional<std::string>* value) {
    GivenVariables& given = Given();
    const std::lock_guard<std::mutex> hold(given.lock);
    const auto it = given.values.find(name);
    if (it == given.values.end()) return false;
    if (value) *value = it->second;
    return true;
}

std::optional<std::string> FolderVariable(std::string_view name) {
    {
        GivenVariables& given = Given();
        const std::lock_guard<std::mutex> hold(given.lock);
        if (const auto it = given.values.find(name); it != given.values.end()) return it->second;
    }
    // Nothing in this program changes its environment once it runs, so
    // reading it needs no lock.
    const char* v = std::getenv(std::string(name).c_str());
    return v ? std::optional<std::string>(v) : std::nullopt;
}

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

std::string ProgramFolder() {
    std::string v = FolderEnv("PRAMIK2_PROGRAM_DIR");
    if (!v.empty()) return WithTrailingSlash(v);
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
