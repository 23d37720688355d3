// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/untKonfiguratorHosts.h"

#include "foundation/Json.h"
#include "platform/AutomationInterface.h"
#include "platform/Folders.h"
#include "platform/RunProgram.h"
#include "platform/SafeFile.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace pramik2 {

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes; a file that cannot be opened yields an empty string, so callers
// searching it simply find nothing.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// The test root from PRAMIK2_KONFIG_ROOT, or empty when it is unset or empty; callers prepend it
// to fixed system paths, so empty means paths under /.
std::string SystemRoot() {
    const char* root = std::getenv("PRAMIK2_KONFIG_ROOT");
    return root && *root ? std::string(root) : std::string();
}

// The effective user id is what decides root here, so a set-uid run counts as root.
bool IsRoot() {
    return ::geteuid() == 0;
}

// The office's profile folder named by -env:UserInstallation=file://…
std::string ProfileOfArgument(std::string_view argument) {
    constexpr std::string_view prefix = "-env:UserInstallation=file://";
    // Only arguments of exactly this form name a profile; any other argument gives empty, which
    // the caller treats as not naming one.
    if (argument.substr(0, prefix.size()) != prefix) return {};
    std::string path(argument.substr(prefix.size()));
    // The few characters a profile URL escapes.
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Each "%XX" becomes the byte with that hex value, e.g. "%20" becomes a space; a '%' with
        // fewer than two characters after it is copied as it stands.
        if (path[i] == '%' && i + 2 < path.size()) {
            out += static_cast<char>(std::strtol(path.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += path[i];
        }
    }
    return WithTrailingSlash(out);
}

// Both sides of a profile comparison go through here so that links and "." or ".." parts do not
// make one folder look like two; weakly_canonical also works for paths that do not exist yet, and
// on error the path is compared as given, with its trailing '/'.
std::string Canonical(const std::string& path) {
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(path, ec);
    return ec ? WithTrailingSlash(path) : WithTrailingSlash(p.string());
}

// Runs the program with a time limit and its output (both streams) kept;
// the exit status, or -1 when it could not start or passed the limit.
int Run(const std::vector<std::string>& args, int seconds, std::string& output) {
    // The output goes to an anonymous temporary file: it is unlinked at once, so it disappears
    // when the descriptor closes and no name is left in /tmp.
    char templ[] = "/tmp/pramik2-konfig-XXXXXX";
    const int fd = ::mkstemp(templ);
    if (fd < 0) return -1;
    ::unlink(templ);
    const TRunResult run = RunWithTimeLimit(args, std::chrono::seconds(seconds), fd);
    // On a time-out or a failed start the output holds this function's own message instead of the
    // program's, which LastLine then reports as the reason.
    if (run.End == TRunResult::TEnd::TimedOut) {
        output = "the program did not finish within " + std::to_string(seconds) + " s";
        ::close(fd);
        return -1;
    }
    if (run.End == TRunResult::TEnd::NotStarted) {
        output = std::string("cannot start ") + args[0] + ": " + std::strerror(run.Error);
        ::close(fd);
        return -1;
    }
    // Any end other than a normal exit, such as a signal, counts as failure with -1.
    const int status = run.End == TRunResult::TEnd::Exited ? run.ExitCode : -1;
    ::lseek(fd, 0, SEEK_SET);
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return status;
}

// The last non-empty line of a program's output: its error message.
std::string LastLine(const std::string& output) {
    // Lines of only spaces, tabs or carriage returns are skipped, so trailing blank output does
    // not hide the message; output with no such line gives empty.
    std::istringstream in(output);
    std::string line, last;
    while (std::getline(in, line))
        if (line.find_first_not_of(" \t\r") != std::string::npos) last = line;
    return last;
}

TRowResult Fail(std::string why) {
    return {false, std::move(why)};
}

// A manifest may go into a folder of the whole system: its temporary file is
// made exclusively under a fresh name and a link at its name is replaced,
// so nothing planted there is ever written through.
bool WriteManifest(const std::string& path, const std::string& text) {
    // The manifest's folder is created first, as a fresh user may have no NativeMessagingHosts
    // folder yet.
    if (!ForceFolders(fs::path(path).parent_path().string())) return false;
    return ReplaceFileAtomically(path, text).Ok;
}

bool PackageMapNames(const std::string& map) {
    // A plain substring test for the extension id over the whole file, so any mention counts and
    // an unreadable file counts as not naming it.
    return ReadFile(map).find(kOfficeExtensionId) != std::string::npos;
}

// Clears the way for unopkg on the user's profile: refused while an office
// runs on it; a lock file left by an office that is gone is removed.
std::optional<TRowResult> GuardProfile() {
    // Returns nullopt to mean unopkg may go on; a value is the failed row result to report
    // instead.
    const std::string profile = OfficeUserProfile();
    if (profile.empty()) return Fail("no home folder");
    if (const auto offices = OfficesOnProfile(profile); !offices.empty())
        return Fail("LibreOffice is running on this profile (process " + std::to_string(offices.front()) +
                    "); close it and try again");
    std::error_code ec;
    // The lock is removed only after no office was found on the profile; profile ends in '/', so
    // this is the profile folder's own ".lock".
    fs::remove(profile + ".lock", ec);
    return std::nullopt;
}

// unopkg leaves the copy it reads an extension from in the profile's
// temporary repository, where the office never looks again; a removed
// extension must not stay named in the profile, so the copies of ours go.
void ClearTemporaryCopies() {
    const std::string folder = OfficeUserProfile() + "user/extensions/tmp/extensions/";
    // While the temporary repository's package map still names the extension the copy is in use,
    // and nothing is removed.
    if (PackageMapNames(OfficeUserProfile() + "user/extensions/tmp/extensions.pmap")) return;
    std::error_code ec;
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // Only entries ending in ".tmp_" are candidate copies; an entry is taken when one of its
        // subfolders has a description.xml naming the extension id.
        if (name.size() < 5 || name.substr(name.size() - 5) != ".tmp_") continue;
        for (const auto& inside : fs::directory_iterator(entry.path(), ec))
            if (ReadFile((inside.path() / "description.xml").string()).find(kOfficeExtensionId) !=
                std::string::npos)
                copies.push_back(entry.path());
    }
    for (const fs::path& copy : copies) {
        fs::remove_all(copy, ec);
        // Dropping the final character turns "x.tmp_" into "x.tmp", the sibling marker left beside
        // the copy.
        fs::remove(copy.string().substr(0, copy.string().size() - 1), ec); // its ".tmp" marker
    }
}

// A profile of its own for an unopkg run on the extensions for all users:
// such a run needs a user profile, and the user's own may be in use by an
// office (unopkg then refuses) or be root's. Removed with the object.
class ScratchProfile {
  public:
    ScratchProfile() {
        char templ[] = "/tmp/pramik2-unopkg-XXXXXX";
        // When mkdtemp fails path_ stays empty, Option() gives empty and unopkg runs without a
        // profile option.
        if (::mkdtemp(templ)) path_ = templ;
    }
    ~ScratchProfile() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    ScratchProfile(const ScratchProfile&) = delete;
    ScratchProfile& operator=(const ScratchProfile&) = delete;
    // The option that points unopkg at it; empty when none could be made.
    std::string Option() const {
        return path_.empty() ? std::string() : "-env:UserInstallation=file://" + path_;
    }

  private:
    std::string path_;
};

// What the office reports of the extensions for all users: whether ours is
// among them, with where it lies (its URL), or why that is unknown.
struct SharedState {
    bool Known = false;
    bool Installed = false;
    std::string Where;
    std::string Why;
};

// Runs unopkg, so this check starts a program and takes up to kUnopkgSeconds; a nonzero status
// leaves Known false with unopkg's last output line as the reason.
SharedState ListShared(const TOfficeInfo& office) {
    SharedState state;
    ScratchProfile scratch;
    std::vector<std::string> command = {office.Unopkg, "list", "--shared"};
    if (!scratch.Option().empty()) command.push_back(scratch.Option());
    std::string output;
    if (Run(command, kUnopkgSeconds, output) != 0) {
        state.Why = "unopkg list --shared: " + LastLine(output);
        return state;
    }
    state.Known = true;
    std::istringstream in(output);
    std::string line;
    const std::string identifier = "Identifier: " + std::string(kOfficeExtensionId);
    while (std::getline(in, line)) {
        const auto first = line.find_first_not_of(" \t");
        const std::string text = first == std::string::npos ? std::string() : line.substr(first);
        // Each "Identifier:" line starts a new extension's block; once ours was seen, the next one
        // ends the search so a later URL is not taken as ours.
        if (text.rfind("Identifier:", 0) == 0) {
            if (state.Installed) break; // the next extension
            state.Installed = text == identifier;
        } else if (state.Installed && text.rfind("URL:", 0) == 0) {
            state.Where = text.substr(4);
            state.Where.erase(0, state.Where.find_first_not_of(' '));
        }
    }
    return state;
}

// Changing the extensions for all users needs root, or a test's own root.
bool MayChangeShared() {
    // PRAMIK2_KONFIG_ROOT stands in for root here, so tests may change the all-users rows as an
    // ordinary user.
    return IsRoot() || !SystemRoot().empty();
}

// unopkg with the command and its options, for all users (as root) or on
// the user's profile (when no office runs on it), then the operand.
TRowResult RunUnopkg(THostRow row, const TOfficeInfo& office, std::vector<std::string> command,
                     const std::string& operand) {
    command.insert(command.begin(), office.Unopkg);
    ScratchProfile scratch;
    if (row == THostRow::OfficeShared) {
        if (!MayChangeShared()) return Fail("changing the add-in for all users needs root");
        command.push_back("--shared");
        if (!scratch.Option().empty()) command.push_back(scratch.Option());
    } else if (auto refused = GuardProfile()) {
        return *refused;
    }
    command.push_back(operand);
    std::string output;
    const int status = Run(command, kUnopkgSeconds, output);
    // The temporary copies are cleared after every user-row run, whatever unopkg's status was.
    if (row == THostRow::OfficeUser) ClearTemporaryCopies();
    if (status != 0) return Fail("unopkg: " + LastLine(output));
    return {true, {}};
}

// After a change for all users, what the office reports must agree with it:
// unopkg has been seen to report success and leave things as they were.
TRowResult CheckShared(const TOfficeInfo& office, bool wanted, const std::string& how) {
    // A fresh listing is compared with the wanted state; a listing that fails makes the row fail
    // even though the change itself reported success.
    const SharedState state = ListShared(office);
    if (!state.Known) return Fail(how + " cannot be checked: " + state.Why);
    if (state.Installed == wanted) return {true, {}};
    if (wanted) return Fail(how + " reported success, but unopkg list --shared does not show the extension");
    // A URL naming BUNDLED_EXTENSIONS or share/extensions picks the message that the extension
    // came with the office's own files.
    const bool bundled = state.Where.find("BUNDLED_EXTENSIONS") != std::string::npos ||
                         state.Where.find("share/extensions") != std::string::npos;
    return Fail(
        how + " reported success, but the extension is still installed for all users (unopkg list --shared " +
        "shows it at " + (state.Where.empty() ? std::string("an unknown place") : state.Where) + "); " +
        (bundled
             ? "it is one the office brings in its share/extensions folder, removed only with the package "
               "that put it there"
             : "the office's folder of shared extensions may not be writable"));
}

} // namespace

std::string FindOnPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    // PATH is split at ':'; an unset PATH falls back to "/usr/bin:/bin".
    std::size_t at = 0;
    while (at <= folders.size()) {
        std::size_t end = folders.find(':', at);
        if (end == std::string::npos) end = folders.size();
        const std::string candidate = WithTrailingSlash(folders.substr(at, end - at)) + std::string(name);
        // Empty segments, as in "/a::/b", are skipped; the first executable candidate wins, in
        // PATH order.
        if (end > at && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        at = end + 1;
    }
    return {};
}

std::optional<TOfficeInfo> DetectOffice() {
    TOfficeInfo office;
    office.Soffice = FindOnPath("soffice");
    office.Unopkg = FindOnPath("unopkg");
    // Both soffice and unopkg must be found, as installs and removals run unopkg.
    if (office.Soffice.empty() || office.Unopkg.empty()) return std::nullopt;
    std::error_code ec;
    // canonical follows a link such as one in /usr/bin to the office's real program folder, where
    // its libraries and share folder lie.
    office.ProgramFolder = WithTrailingSlash(fs::canonical(office.Soffice, ec).parent_path().string());
    if (ec) return std::nullopt;
    // Writer and Calc count as present when their libraries are in the program folder.
    office.Writer = Exists(office.ProgramFolder + "libswlo.so");
    office.Calc = Exists(office.ProgramFolder + "libsclo.so");
    // The version is taken from the ooSetupVersionAboutBox value in share/registry/main.xcd beside
    // the program folder; no match leaves Version empty.
    static const std::regex version(R"(ooSetupVersionAboutBox"[^>]*>\s*<value>([0-9.]+)<)");
    const std::string registry = ReadFile(office.ProgramFolder + "../share/registry/main.xcd");
    if (std::smatch m; std::regex_search(registry, m, version)) office.Version = m[1];
    return office;
}

bool ChromiumPresent() {
    return !FindOnPath("chromium").empty();
}

bool FirefoxPresent() {
    return !FindOnPath("firefox-esr").empty() || !FindOnPath("firefox").empty();
}

std::string OfficeUserProfile() {
    const std::string config = UserConfigHome();
    // Empty when no config home is known; callers take empty to mean there is no profile.
    return config.empty() ? std::string() : config + "libreoffice/4/";
}

std::vector<int> OfficesOnProfile(const std::string& profile) {
    std::vector<int> found;
    const std::string wanted = Canonical(profile);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        // Only numeric /proc entries are processes; they must belong to the real user, as only
        // this user's offices can hold the user's profile.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        struct stat st {};
        if (::stat(entry.path().c_str(), &st) != 0 || st.st_uid != ::getuid()) continue;
        const std::string cmdline = ReadFile(entry.path().string() + "/cmdline");
        std::vector<std::string> args;
        // /proc/…/cmdline separates arguments with NULs; the last piece runs to the end even
        // without a closing NUL.
        for (std::size_t at = 0; at < cmdline.size();) {
            const std::size_t end = cmdline.find('\0', at);
            args.push_back(cmdline.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        if (args.empty()) continue;
        const std::string program = fs::path(args[0]).filename().string();
        // Only the office's own process names count, since any of them can hold the profile.
        if (program != "soffice.bin" && program != "unopkg.bin" && program != "oosplash") continue;
        // A zombie runs on nothing.
        if (ReadFile(entry.path().string() + "/stat").find(") Z") != std::string::npos) continue;
        std::string used;
        // Each profile argument overrides an earlier one, so the last -env:UserInstallation wins.
        for (const std::string& a : args)
            if (std::string p = ProfileOfArgument(a); !p.empty()) used = p;
        if (used.empty()) {
            // The default profile of that process's own environment.
            const std::string environment = ReadFile(entry.path().string() + "/environ");
            std::string home, xdg;
            for (std::size_t at = 0; at < environment.size();) {
                std::size_t end = environment.find('\0', at);
                if (end == std::string::npos) end = environment.size();
                const std::string_view var(environment.data() + at, end - at);
                if (var.substr(0, 5) == "HOME=") home = var.substr(5);
                if (var.substr(0, 16) == "XDG_CONFIG_HOME=") xdg = var.substr(16);
                at = end + 1;
            }
            // Without a profile argument the office uses its default under XDG_CONFIG_HOME, else
            // under HOME/.config, read from that process's environment and not this one's.
            if (!xdg.empty())
                used = WithTrailingSlash(xdg) + "libreoffice/4/";
            else if (!home.empty())
                used = WithTrailingSlash(home) + ".config/libreoffice/4/";
        }
        // A process that named no profile and has neither variable is left out.
        if (!used.empty() && Canonical(used) == wanted) found.push_back(std::atoi(name.c_str()));
    }
    return found;
}

std::vector<THostRow> AvailableHostRows() {
    std::vector<THostRow> rows;
    // The office rows are offered only when the office has Writer or Calc; the order of pushes is
    // the list's order.
    if (const auto office = DetectOffice(); office && (office->Writer || office->Calc)) {
        rows.push_back(THostRow::OfficeUser);
        if (MayChangeShared()) rows.push_back(THostRow::OfficeShared);
    }
    if (ChromiumPresent()) {
        rows.push_back(THostRow::ChromiumUser);
        // The Chromium system row needs real root here, while its install also accepts the test
        // root.
        if (IsRoot()) rows.push_back(THostRow::ChromiumSystem);
    }
    if (FirefoxPresent()) rows.push_back(THostRow::FirefoxUser);
    return rows;
}

std::string HostRowName(THostRow row) {
    std::string version;
    // Only office rows carry a version; e.g. Version "7.4" gives "LibreOffice 7.4 (ten
    // użytkownik)", and an empty version gives "LibreOffice (ten użytkownik)".
    if (row == THostRow::OfficeUser || row == THostRow::OfficeShared)
        if (const auto office = DetectOffice(); office && !office->Version.empty())
            version = " " + office->Version;
    switch (row) {
    case THostRow::OfficeUser: return "LibreOffice" + version + " (ten użytkownik)";
    case THostRow::OfficeShared: return "LibreOffice" + version + " (wszyscy użytkownicy)";
    case THostRow::ChromiumUser: return "Chromium (ten użytkownik)";
    case THostRow::ChromiumSystem: return "Chromium (wszyscy użytkownicy)";
    case THostRow::FirefoxUser: return "Firefox ESR (ten użytkownik)";
    }
    return {};
}

std::string ManifestPath(THostRow row) {
    const std::string file = std::string(kNativeHostName) + ".json";
    switch (row) {
    case THostRow::ChromiumUser: {
        const std::string config = UserConfigHome();
        return config.empty() ? std::string() : config + "chromium/NativeMessagingHosts/" + file;
    }
    case THostRow::FirefoxUser: {
        const std::string home = HomeFolder();
        return home.empty() ? std::string() : home + ".mozilla/native-messaging-hosts/" + file;
    }
    // With no test root this is "/etc/chromium/native-messaging-hosts/…"; office rows write no
    // manifest and get empty.
    case THostRow::ChromiumSystem: return SystemRoot() + "/etc/chromium/native-messaging-hosts/" + file;
    default: return {};
    }
}

std::string NativeManifest(THostRow row, const std::string& hostPath) {
    JsonValue manifest = JsonValue::MakeObject();
    manifest.Set("name", JsonValue::String(std::string(kNativeHostName)));
    manifest.Set("description", JsonValue::String("Pramik2: tłumaczenie stron"));
    manifest.Set("path", JsonValue::String(hostPath));
    manifest.Set("type", JsonValue::String("stdio"));
    JsonValue allowed = JsonValue::MakeArray();
    // Firefox allows callers by extension id, Chromium by the extension's origin URL, so the
    // manifest's key and value depend on the row.
    if (row == THostRow::FirefoxUser) {
        allowed.AsArray().push_back(JsonValue::String(std::string(kFirefoxExtensionId)));
        manifest.Set("allowed_extensions", std::move(allowed));
    } else {
        allowed.AsArray().push_back(
            JsonValue::String("chrome-extension://" + std::string(kChromiumExtensionId) + "/"));
        manifest.Set("allowed_origins", std::move(allowed));
    }
    return WriteJson(manifest) + "\n";
}

bool HostRowInstalled(THostRow row) {
    switch (row) {
    case THostRow::OfficeUser: {
        const std::string profile = OfficeUserProfile();
        // The user row counts as installed when the profile's uno_packages package map names the
        // extension id.
        return !profile.empty() && PackageMapNames(profile + "user/uno_packages/cache/uno_packages.pmap");
    }
    case THostRow::OfficeShared: {
        const auto office = DetectOffice();
        // The all-users row is what unopkg lists; a listing that fails counts as not installed.
        return office && ListShared(*office).Installed;
    }
    default: {
        const std::string path = ManifestPath(row);
        if (path.empty()) return false;
        const auto manifest = ParseJson(ReadFile(path));
        const JsonValue* name = manifest ? manifest->Find("name") : nullptr;
        // A browser row counts as installed when its manifest parses and its "name" is the host
        // name; a missing or malformed file counts as not installed.
        return name && name->IsString() && name->AsString() == kNativeHostName;
    }
    }
}

TRowResult CheckAddinLibrary(const std::string& installFolder) {
    const std::string path = WithTrailingSlash(installFolder) + "Prm2Comm.so";
    // RTLD_NOW resolves every symbol at load, so a missing dependency fails here and not at a
    // later call.
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = ::dlerror();
        return Fail("the add-in library does not load: " + std::string(why ? why : path));
    }
    using Create = IZelviaComm* (*)();
    // The factory is looked up by name; a missing symbol and a null object give the same failure.
    auto create = reinterpret_cast<Create>(::dlsym(library, "Prm2CommCreateObject"));
    IZelviaComm* object = create ? create() : nullptr;
    if (object) object->Release();
    // The library stays loaded: its statics may outlive the object.
    if (!object) return Fail("the add-in library makes no object");
    return {true, {}};
}

TRowResult InstallHostRow(THostRow row, const std::string& installFolder) {
    const std::string folder = WithTrailingSlash(installFolder);
    switch (row) {
    case THostRow::OfficeUser:
    case THostRow::OfficeShared: {
        const auto office = DetectOffice();
        if (!office) return Fail("LibreOffice (soffice, unopkg) was not found");
        const std::string oxt = folder + std::string(kOfficeExtensionFile);
        // The .oxt must be in the install folder before unopkg is run.
        if (!Exists(oxt)) return Fail("missing " + oxt);
        // --force lets an extension already installed be replaced, so installing twice succeeds.
        TRowResult result = RunUnopkg(row, *office, {"add", "--force", "--suppress-license"}, oxt);
        if (result.Ok && row == THostRow::OfficeShared)
            result = CheckShared(*office, true, "unopkg add --shared");
        return result;
    }
    default: {
        const std::string host = folder + std::string(kBrowserHostFile);
        // The browser host must be executable, as the browser starts it through the manifest's
        // path.
        if (::access(host.c_str(), X_OK) != 0) return Fail("missing " + host);
        if (row == THostRow::ChromiumSystem && !IsRoot() && SystemRoot().empty())
            return Fail("installing for all users needs root");
        const std::string path = ManifestPath(row);
        if (path.empty()) return Fail("no home folder");
        if (!WriteManifest(path, NativeManifest(row, host))) return Fail("cannot write " + path);
        return {true, {}};
    }
    }
}

TRowResult RemoveHostRow(THostRow row) {
    switch (row) {
    case THostRow::OfficeUser: {
        // When the package map does not name the extension nothing is run and removal succeeds.
        if (!HostRowInstalled(row)) return {true, {}};
        const auto office = DetectOffice();
        if (!office) return Fail("LibreOffice (soffice, unopkg) was not found");
        return RunUnopkg(row, *office, {"remove"}, std::string(kOfficeExtensionId));
    }
    case THostRow::OfficeShared: {
        const auto office = DetectOffice();
        if (!office) return Fail("LibreOffice (soffice, unopkg) was not found");
        // The shared row is listed first so that a removal with nothing installed succeeds without
        // changing anything.
        const SharedState state = ListShared(*office);
        if (!state.Known) return Fail(state.Why);
        if (!state.Installed) return {true, {}};
        TRowResult result = RunUnopkg(row, *office, {"remove"}, std::string(kOfficeExtensionId));
        if (result.Ok) result = CheckShared(*office, false, "unopkg remove --shared");
        return result;
    }
    default: {
        const std::string path = ManifestPath(row);
        if (path.empty()) return Fail("no home folder");
        std::error_code ec;
        // Removing a manifest that does not exist sets no error, so it succeeds; only a real
        // failure is reported.
        fs::remove(path, ec);
        if (ec) return Fail("cannot remove " + path + ": " + ec.message());
        return {true, {}};
    }
    }
}

} // namespace pramik2
