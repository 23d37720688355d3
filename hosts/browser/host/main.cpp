// SPDX-License-Identifier: GPL-3.0-or-later
// pramik2-browser-host: the native messaging host of the browser extension.
// The browser starts it when the extension connects and talks to it over
// stdin and stdout (NativeMessages.h); it translates the text units of a
// page with the add-in's engine, settings and user dictionary, and ends
// when the browser closes its input.
#include "addin/untZelviaCommControl.h"
#include "hosts/browser/host/NativeMessages.h"
#include "platform/ErrorReport.h"
#include "platform/Folders.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

using namespace pramik2;

namespace {

bool ReadAll(int fd, char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::read(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The dictionaries lie in the installation's share folder; this program
// lies in its library folder. Set before any thread exists.
void PointAtDictionaries(const char* argv0) {
    if (std::getenv("PRAMIK2_PROGRAM_DIR")) return;
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = argv0;
    const std::filesystem::path folder = self.parent_path();
    for (const auto& candidate : {folder / PRAMIK2_SHARE_FROM_HOST, folder})
        if (std::filesystem::exists(candidate / "ruspol2.sg", ec)) {
            const std::string value = (candidate.lexically_normal() / "").string();
            ::setenv("PRAMIK2_PROGRAM_DIR", value.c_str(), 1);
            return;
        }
}

} // namespace

int main(int, char** argv) {
    PointAtDictionaries(argv[0]);
    // The browser shows nothing of this program but its answers: what it
    // passes over goes to its own error log in the user's data folder.
    if (const std::string folder = UserDataFolder(); !folder.empty())
        SetErrorReportHook(ErrorLogHook(folder + "browser-host.log"));
    // The messages own the standard output: anything else that writes there
    // (a library's diagnostics) goes to the standard error instead, which
    // the browser keeps in its log.
    const int out = ::dup(STDOUT_FILENO);
    if (out < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) return 1;
    std::ios::sync_with_stdio(false);

    TZelviaCommControl& control = ZelviaCommControl();
    const NativeTranslator translate = [&control](std::vector<std::u16string>& units, int direction,
                                                  std::vector<std::vector<AlignedWord>>& words) {
        // Without its dictionary the engine would still answer, with every
        // word merely transliterated: that is no translation.
        const std::string dictionary = ProgramFolder() + (direction == 1 ? "ruspol2.sg" : "polrus2.sg");
        std::error_code ec;
        if (!std::filesystem::exists(dictionary, ec))
            return "Nie znaleziono słownika programu: " + dictionary + ".";
        // A dictionary that did not load (in either direction) is said with
        // the file it names.
        if (!control.TranslateUnits(units, direction, &words)) {
            if (!control.StartFailure().empty()) return control.StartFailure();
            if (!control.Initialized())
                return std::string("Nie udało się uruchomić tłumacza: brak słowników lub ustawień programu.");
            return std::string("Tłumaczenie nie powiodło się (błąd ") +
                   std::to_string(control.LastErrorCode()) + ").";
        }
        return std::string();
    };
    const int status = ServeNativeMessages(
        [](char* data, std::size_t size) { return ReadAll(STDIN_FILENO, data, size); },
        [out](const char* data, std::size_t size) { return WriteAll(out, data, size); }, translate);
    FreeZelviaCommControl();
    return status;
}
