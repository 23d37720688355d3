// SPDX-License-Identifier: GPL-3.0-or-later
// The add-in's targets on Linux: LibreOffice (for this user through unopkg,
// for all users with --shared as root), and the native messaging manifests
// through which Chromium and Firefox start the browser host (for this user,
// and Chromium's system folder as root).
//
// Contract:
// - Detection never fails and runs no program of the hosts: it looks at the
//   PATH, the office's program folder and the user's profile. The one
//   exception is the office's all-users row: its state is what the office
//   reports (unopkg list --shared, in a scratch profile of its own), and an
//   install or removal there counts only when the office then reports the
//   extension installed, or gone; otherwise it fails with what the office
//   shows.
// - Each install and removal gives its own result with a reason; removing
//   what is not installed succeeds. Nothing is asked, nothing is shown.
// - No office step runs while an office of this user runs on the profile;
//   the office's lock file alone proves nothing (a killed office leaves one),
//   so running offices are found among the user's processes. A lock file
//   with no office behind it is removed before unopkg runs, as unopkg
//   refuses to start past it.
// - unopkg runs with a time limit; a run that passes it is ended.
// - The user's folders come from HOME and XDG_CONFIG_HOME; the system
//   folders are fixed paths under PRAMIK2_KONFIG_ROOT when that is set
//   (tests), else under /. With it set, the all-users rows may be changed
//   without root (a test points the office's shared extensions into its
//   own folder through the office's UNO_SHARED_PACKAGES_CACHE).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

inline constexpr std::string_view kNativeHostName = "org.pramik2.translator";
inline constexpr std::string_view kChromiumExtensionId = "cdefgjjghpdafnleneijmokojhbnkkkb";
inline constexpr std::string_view kFirefoxExtensionId = "translator@pramik2.org";
inline constexpr std::string_view kOfficeExtensionId = "org.pramik2.translator";
inline constexpr std::string_view kOfficeExtensionFile = "pramik2.oxt";
inline constexpr std::string_view kBrowserHostFile = "pramik2-browser-host";
inline constexpr int kUnopkgSeconds = 180;

enum class THostRow { OfficeUser, OfficeShared, ChromiumUser, FirefoxUser, ChromiumSystem };

struct TOfficeInfo {
    std::string Soffice, Unopkg;
    std::string ProgramFolder; // with its trailing '/'
    std::string Version;       // from the program folder's version file, or empty
    bool Writer = false, Calc = false;
};

// The program's full path on PATH, or empty.
std::string FindOnPath(std::string_view name);
std::optional<TOfficeInfo> DetectOffice();
bool ChromiumPresent();
bool FirefoxPresent();

// The user's office profile (…/libreoffice/4/, with its trailing '/').
std::string OfficeUserProfile();
// The processes of this user whose office runs on the profile.
std::vector<int> OfficesOnProfile(const std::string& profile);

// The rows this machine and this user can have, in the window's order.
std::vector<THostRow> AvailableHostRows();
// The row's name in the list.
std::string HostRowName(THostRow row);

// The manifest file the row writes, and its contents naming the host.
std::string ManifestPath(THostRow row);
std::string NativeManifest(THostRow row, const std::string& hostPath);

struct TRowResult {
    bool Ok = false;
    std::string Reason; // empty on success
};

bool HostRowInstalled(THostRow row);
// installFolder holds the browser host, Prm2Comm.so and pramik2.oxt.
TRowResult InstallHostRow(THostRow row, const std::string& installFolder);
TRowResult RemoveHostRow(THostRow row);

// The add-in library loads and makes its object (the hosts' registration
// on Linux is the manifests and the extension naming the installed files).
TRowResult CheckAddinLibrary(const std::string& installFolder);

} // namespace pramik2
