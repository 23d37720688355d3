// SPDX-License-Identifier: GPL-3.0-or-later
// The add-in configurator without its window: where the word processor and
// the spreadsheet keep their start-up folders, whether the add-in files lie
// there, copying and deleting them, the browser's extension keys, the
// self-registration of the add-in library, the list of targets and the
// update run with its report.
//
// Contract:
// - Host detection reads the registry store (Registry.h) and the per-user
//   application data folder (UserDataHome, Folders.h); a machine without the
//   hosts has none of their keys, and detection then finds none.
// - Paths are joined with '/'; a folder given with or without its trailing
//   separator means the same.
// - Detection never fails; an install or removal reports success or failure
//   as its result. A registry write that fails after its key opened raises
//   RegistryError, which ends an update run (the window shows it).
// - Nothing here shows anything; the window shows the report.
#pragma once

#include "configurator/untKonfiguratorHosts.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

inline constexpr int kKonfigProduct = 14;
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

inline constexpr int kPluginWordTemplate = 0;
inline constexpr int kPluginExcelAddin = 2;

struct TPluginData {
    std::vector<int> Products;
    int Kind = 0;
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

// ---- texts ----

// The configurator's own texts by id and interface language (0 Polish, 6
// Russian); an id it does not use gives empty text.
std::u16string KonfigText(int id, int language);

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

// ---- the window's model ----

// "Arial", or "Tahoma" when Arial offers no Central European script and
// Tahoma does; offers(face, charset name) answers for the system's fonts.
std::string ChooseUIFont(const std::function<bool(std::string_view face, std::string_view charset)>& offers);

// The interface language stored by the desktop program: 6 (Russian) when the
// product key holds "JezykInterfejsu" equal to 6, else 0.
int ReadInterfaceLanguage();

// The folder of the product's add-in files, with its trailing '/':
// $PRAMIK2_ADDIN_DIR, else the folder of the running program.
std::string AddinInstallFolder();

// Layout of the configurator's OK-only message box, in client coordinates.
struct TKonfigMessageLayout {
    int LabelLeft = 16, LabelTop = 16, LabelWidth = 0, LabelHeight = 0;
    int ButtonLeft = 0, ButtonTop = 0, ButtonWidth = 97, ButtonHeight = 25;
    int ClientWidth = 0, ClientHeight = 0;
    int Left = 0, Top = 0; // over the owner
};
// textWidth: the text's width on one line; wrappedHeight(width): its height
// wrapped at width; owner: left, top, width, height of the owner window.
TKonfigMessageLayout LayOutKonfigMessage(int textWidth, const std::function<int(int)>& wrappedHeight,
                                         std::array<int, 4> owner);

struct TKonfigTarget {
    std::string Name;
    std::string Folder;
    bool Checked = false;
    // A host of this system (LibreOffice, a browser), when the row is one.
    std::optional<THostRow> Host;
};

class TKonfigurator {
  public:
    int Language = 0;
    // The word-processor, spreadsheet and old browser targets of the
    // original platform instead of this system's hosts (their model is kept
    // and tested; on Linux no such host exists, and a row that touched
    // nothing must not be offered).
    bool WindowsTargets = false;
    std::vector<TKonfigTarget> Targets;

    // What the window does when it is shown: the interface language, the
    // targets (the hosts found on this machine; or, with WindowsTargets,
    // word processor, spreadsheet, then the browser at the front) and their
    // checks.
    void Show();
    void RefreshChecks();
    // The update run over the targets as ticked now: installs into the
    // ticked ones, removes from the others; the report, one line a target
    // separated by a bare carriage return, a failed host row with its
    // reason. The checks are refreshed.
    std::u16string Update(const std::string& installFolder);
    // The window caption: text 310 with the product title.
    std::u16string Caption() const;
};

} // namespace pramik2
