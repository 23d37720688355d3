// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untOfficeConvert.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

extern char** environ;

namespace pramik2 {

namespace fs = std::filesystem;

std::string OfficeConverterProgram() {
    const char* path = std::getenv("PATH");
    std::string folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        start = end + 1;
        if (folder.empty()) continue;
        for (const char* name : {"soffice", "libreoffice"}) {
            const std::string candidate = folder + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
    }
    return {};
}

namespace {

int Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The office program's chatter does not belong in the translator's output.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

bool ConvertRtfThroughOffice(const std::string& rtfPath, const std::string& targetPath, std::string& error) {
    const std::string program = OfficeConverterProgram();
    if (program.empty()) {
        error = "Nie znaleziono programu LibreOffice (soffice), który zamienia dokumenty.";
        return false;
    }
    const fs::path target(targetPath);
    std::string format = target.extension().string();
    if (format.size() < 2) {
        error = "Nazwa pliku nie ma rozszerzenia, które mówi, w jakim formacie go zapisać.";
        return false;
    }
    format.erase(0, 1);
    std::error_code ec;
    char pattern[] = "/tmp/pramik2-office-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) {
        error = "Nie można utworzyć folderu tymczasowego.";
        return false;
    }
    const fs::path work(made);
    const fs::path profile = work / "profile";
    const fs::path out = work / "out";
    fs::create_directories(out, ec);
    const int rc =
        Run({program, "-env:UserInstallation=file://" + profile.string(), "--headless", "--norestore",
             "--nologo", "--convert-to", format, "--outdir", out.string(), rtfPath});
    const fs::path produced = out / (fs::path(rtfPath).stem().string() + "." + format);
    bool ok = rc == 0 && fs::exists(produced, ec);
    if (ok) {
        fs::copy_file(produced, target, fs::copy_options::overwrite_existing, ec);
        ok = !ec;
        if (!ok) error = "Nie można zapisać pliku " + targetPath + ".";
    } else {
        error = "LibreOffice nie zamienił dokumentu na format " + format + ".";
    }
    fs::remove_all(work, ec);
    return ok;
}

} // namespace pramik2
