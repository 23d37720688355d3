// SPDX-License-Identifier: GPL-3.0-or-later
// The add-in targets of the original Windows platform, emulated over the
// registry store (Registry.h) and the per-user application data folder
// (UserDataHome, Folders.h): the word processor's start-up template, the
// spreadsheet's start-up add-in and the old browser's tool-bar extensions,
// and the self-registration of the add-in library. On Linux no such host
// exists; the configurator offers these rows only when asked to
// (TKonfigurator::WindowsTargets), and their model is kept and tested.
//
// Contract:
// - Detection reads the store and the data folder; a machine without the
//   hosts has none of their keys, and detection then finds none. Detection
//   never fails.
// - Paths are joined with '/'; a folder given with or without its trailing
//   separator means the same.
// - An install or removal reports success or failure as its result. A
//   registry write that fails after its key opened raises RegistryError,
//   which ends an update run (the window shows it).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

inline constexpr std::string_view kKonfigIEEntry = "Microsoft Internet Explorer";

// ---- tables ----

struct TOfficeVersion {
    std::string_view WordKey;
    std::string_view WordName;
    std::string_view Common;
    std::string_view ExcelKey;
    std::string_view ExcelName;
};
extern const std::array<TOfficeVersion, 5> kOfficeVersions;

// The kind of a file copied into a start-up folder: the word processor's
// template or the spreadsheet's add-in.
enum class TPluginKind { WordTemplate = 0, ExcelAddin = 2 };

struct TPluginData {
    std::vector<int> Products;
    TPluginKind Kind = TPluginKind::WordTemplate;
    std::vector<int> Languages;
    std::string_view File;
};
const std::vector<TPluginData>& PluginFiles();

struct TIEExtensionData {
    std::vector<int> Products;
    std::vector<int> Languages;
    std::string_view Key;
    std::string_view ButtonText;
    std::string_view CLSIDExtension;
    std::string_view Icon;
    std::string_view HotIcon;
    std::string_view MenuStatusBar;
    std::string_view MenuText;
    std::string_view Script;
};
const std::vector<TIEExtensionData>& IEExtensions();

struct TDLLData {
    std::vector<int> Products;
    std::string_view File;
};
const std::vector<TDLLData>& AddinLibraries();

inline constexpr std::string_view kIEExtensionsKey = "Software\\Microsoft\\Internet Explorer\\Extensions";
inline constexpr std::string_view kIEScriptClsid = "{1FBA04EE-3024-11D2-8F1F-0000F87ABD16}";

// The kind of a target row of the original platform.
enum class TWindowsTarget { Browser, WordProcessor, Spreadsheet };

// ---- detection, install and removal ----

std::string ReadOfficeCommonGeneral(std::string_view version, std::string_view valueName);
int FindWordStartupFolders(std::vector<std::string>& list);
int FindExcelStartupFolders(std::vector<std::string>& list, bool clear);
bool WordTemplateInstalled(const std::string& folder);
bool ExcelAddinInstalled(const std::string& folder);
bool InstallWordTemplates(int product, int language, const std::string& sourceFolder);
bool InstallExcelAddins(int product, int language, const std::string& sourceFolder);
bool RemoveWordTemplates(int product, const std::string& folder, bool byLanguage, int language);
bool RemoveExcelAddins(int product, const std::string& folder, bool byLanguage, int language);
bool IEExtensionInstalled(int product);
bool WriteIEExtension(const TIEExtensionData& row, const std::string& folder);
bool InstallIEExtensions(int product, int language, const std::string& folder);
bool DeleteIEExtension(const TIEExtensionData& row);
bool RemoveIEExtensions(int product);

// ---- registration of the add-in library ----

void RegisterAddinLibraries(int product, const std::string& folder);
void RegisterLibraryIfPresent(const std::string& path);
void RegisterLibraryServer(const std::string& path);

// ---- the rows of the window ----

struct TWindowsTargetRow {
    std::string Name;
    std::string Folder;
    TWindowsTarget Kind = TWindowsTarget::Browser;
};
// The rows this user has, in the window's order: the browser, then the word
// processor's start-up folders, then the spreadsheet's.
std::vector<TWindowsTargetRow> WindowsTargetRows();
// Whether the add-in is in the row's host (in its folder).
bool WindowsTargetInstalled(TWindowsTarget kind, const std::string& folder);
// Installs the add-in in the row's host in the interface language (taking
// away the other language's files first), or removes it; true on success.
bool UpdateWindowsTarget(TWindowsTarget kind, const std::string& folder, bool install, int language,
                         const std::string& installFolder);

} // namespace pramik2
