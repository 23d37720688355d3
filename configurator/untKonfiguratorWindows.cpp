// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/untKonfiguratorWindows.h"

#include "configurator/untKonfigurator.h"
#include "foundation/Utf8.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/ErrorReport.h"
#include "platform/Folders.h"
#include "platform/Registry.h"

#include <algorithm>
#include <cstdint>
#include <dlfcn.h>
#include <filesystem>

namespace pramik2 {

namespace fs = std::filesystem;

namespace {

// The two language codes used by the language filters of the tables; UpdateWindowsTarget picks the
// other one of this pair when it replaces an add-in.
constexpr int kNative = 0;  // Polish
constexpr int kForeign = 6; // Russian
// The registry prefix that each version key of kOfficeVersions and each Common\General path is
// appended to.
constexpr std::string_view kOfficeKey = "Software\\Microsoft\\Office\\";

bool Holds(const std::vector<int>& set, int value) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// Only ASCII letters are lowered, so SameText compares any other bytes, such as accented letters
// in UTF-8, exactly as written.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool SameText(std::string_view a, std::string_view b) {
    return Lower(a) == Lower(b);
}

bool StartsWithText(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}

// Strips every trailing separator of either kind, so "a\\b\\" and "a\\b//" both become "a\\b"; an
// empty string stays empty.
std::string WithoutTrailingSeparator(std::string s) {
    while (!s.empty() && (s.back() == '\\' || s.back() == '/')) s.pop_back();
    return s;
}

std::string Joined(const std::string& folder, std::string_view name) {
    return WithTrailingSlash(folder) + std::string(name);
}

// The error_code overloads turn an unreadable path into false instead of an exception, so that
// detection never throws from here.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Utf8ToWide fills an out-parameter; this wrapper returns the UTF-16 text by value so that it can
// be used inside an argument list.
std::u16string Wide(std::string_view utf8) {
    std::u16string out;
    Utf8ToWide(utf8, out);
    return out;
}

// KonfigFormat works on UTF-16, so the pattern and both arguments are widened and the result is
// narrowed back to UTF-8 for the row lists.
std::string FormatEntry(std::string_view pattern, std::string_view name, std::string_view folder) {
    return WideToUtf8(KonfigFormat(Wide(pattern), {Wide(name), Wide(folder)}));
}

// The start-up folder entries of one host: the word processor reads a
// start-up path option, the spreadsheet only the localised folder name.
int FindStartupFolders(std::vector<std::string>& list, bool word) {
    // With no user data folder, base and defaultFolder are empty, and the closing step adds no
    // default row at all.
    const std::string appData = UserDataHome();
    const std::string base =
        appData.empty() ? std::string() : appData + (word ? "Microsoft/Word/" : "Microsoft/Excel/");
    const std::string defaultName = word ? "Startup" : "XLSTART";
    const std::string defaultFolder = base.empty() ? std::string() : base + defaultName;
    const std::string prefix = word ? "Microsoft Word " : "Microsoft Excel ";
    // The size before the search lets the result count only the rows this call added, which
    // matters when the spreadsheet search appends to the word processor's list.
    const std::size_t before = list.size();
    std::string group;
    try {
        Registry reg(KEY_READ, RegistryText::Utf8);
        reg.SetRootKey(HKEY_CURRENT_USER);
        // Each installed version adds either a row of its own, when it names a folder other than
        // the default, or its name to the shared default group.
        for (const TOfficeVersion& v : kOfficeVersions) {
            const std::string key = std::string(kOfficeKey) + std::string(word ? v.WordKey : v.ExcelKey);
            const std::string_view name = word ? v.WordName : v.ExcelName;
            // The word processor's version key must open, since its Options subkey is read next;
            // for the spreadsheet it is enough that the key exists.
            if (word ? !reg.OpenKey(key, false) : !reg.KeyExists(key)) continue;
            std::string startupPath;
            if (word && reg.OpenKey(key + "Options", false) && reg.ValueExists("STARTUP-PATH"))
                startupPath = WithoutTrailingSeparator(reg.ReadString("STARTUP-PATH"));
            // The value name is the default folder name itself ("Startup" or "XLSTART"), and its
            // text is the localised folder name under base.
            const std::string localised = ReadOfficeCommonGeneral(v.Common, defaultName);
            // A start-up path set by the user that differs from the default folder (case ignored)
            // gives this version its own row.
            if (!startupPath.empty() && !SameText(startupPath, defaultFolder)) {
                list.push_back(FormatEntry(prefix + "%s=%s", name, startupPath));
                continue;
            }
            // A localised name counts only when it differs from the default and that folder really
            // exists under the user data folder.
            if (!localised.empty() && !SameText(localised, defaultName) && IsFolder(base + localised)) {
                list.push_back(FormatEntry(prefix + "%s=%s", name, base + localised));
                continue;
            }
            // Versions that use the default folder are gathered into one name: for example, 2000
            // and XP give "Microsoft Word 2000/XP", and then "Microsoft Word 2000/XP=" followed by
            // the default folder.
            group += group.empty() ? prefix + std::string(name) : "/" + std::string(name);
        }
    } catch (...) {
        // What was found so far stays.
        ReportCaught("Finding the start-up folders");
    }
    // This step also runs after a caught exception, so the default folder is still offered for
    // whatever versions were gathered.
    if (!defaultFolder.empty()) {
        if (!group.empty())
            list.push_back(group + "=" + defaultFolder);
        else if (list.empty())
            list.push_back(prefix + "(nie znaleziono)=" + defaultFolder);
    }
    // The count of rows added by this call; rows that were already in the list are not counted.
    return static_cast<int>(list.size() - before);
}

std::string FolderOfEntry(const std::string& entry) {
    // Everything after the first '=' is the folder; an entry without '=' yields an empty folder,
    // which callers skip.
    const std::size_t eq = entry.find('=');
    return eq == std::string::npos ? std::string() : entry.substr(eq + 1);
}

// Any one file of the kind that belongs to kKonfigProduct counts as installed; the language of the
// file is not checked.
bool PluginInstalled(const std::string& folder, TPluginKind kind) {
    for (const TPluginData& row : PluginFiles())
        if (Holds(row.Products, kKonfigProduct) && row.Kind == kind && Exists(Joined(folder, row.File)))
            return true;
    return false;
}

bool InstallPlugins(int product, int language, const std::string& sourceFolder, TPluginKind kind) {
    std::vector<std::string> list;
    // The copies go into every start-up folder the search finds. The spreadsheet's search clears
    // the list first.
    if (kind == TPluginKind::WordTemplate)
        FindWordStartupFolders(list);
    else
        FindExcelStartupFolders(list, true);
    bool result = true;
    for (const TPluginData& row : PluginFiles()) {
        // Only rows of this product, this kind and this language are copied; each row of the table
        // lists kNative as its only language.
        if (!Holds(row.Products, product) || row.Kind != kind || !Holds(row.Languages, language)) continue;
        const std::string source = Joined(sourceFolder, row.File);
        // A missing source file marks the run as failed. Because of the check before the copy, no
        // file is copied after that point.
        if (!Exists(source)) {
            result = false;
            continue;
        }
        for (const std::string& entry : list) {
            const std::string target = WithoutTrailingSeparator(FolderOfEntry(entry));
            // A missing target folder is created through ForceFolders; an entry whose folder is
            // empty or cannot be made is skipped.
            if (target.empty() || (!IsFolder(target) && !ForceFolders(target))) continue;
            const std::string copy = Joined(target, row.File);
            // A file that is already there is left as it is, so running the install twice copies
            // nothing the second time.
            if (Exists(copy)) continue;
            if (!result) continue;
            std::error_code ec;
            // copy_options::none fails on an existing target, which the check above has already
            // ruled out; the bool result and ec are both checked.
            result = fs::copy_file(source, copy, fs::copy_options::none, ec) && !ec;
        }
    }
    return result;
}

bool RemovePlugins(int product, const std::string& folder, bool byLanguage, int language, TPluginKind kind) {
    bool result = true;
    for (const TPluginData& row : PluginFiles()) {
        // With byLanguage false, every file of the product and kind is removed whatever its
        // language.
        if (!Holds(row.Products, product) || row.Kind != kind) continue;
        if (byLanguage && !Holds(row.Languages, language)) continue;
        const std::string path = Joined(folder, row.File);
        // A file that is already gone is not a failure.
        if (!Exists(path)) continue;
        // A file that stays (held open, no right to delete it) is a failure:
        // the report must not say the add-in is gone while it is not.
        std::error_code ec;
        if (!fs::remove(path, ec) || ec) result = false;
    }
    return result;
}

// The full key of one extension: the extensions key, a backslash, then the row's own key.
std::string ExtensionKey(const TIEExtensionData& row) {
    return std::string(kIEExtensionsKey) + "\\" + std::string(row.Key);
}

} // namespace

// Each row gives the word processor's version key and display name, the version used for the
// Common\General path, then the spreadsheet's key and display name.
const std::array<TOfficeVersion, 5> kOfficeVersions = {{
    {"8.0\\Word\\", "97", "8.0", "8.0\\Excel\\", "97"},
    {"9.0\\Word\\", "2000", "9.0", "9.0\\Excel\\", "2000"},
    {"10.0\\Word\\", "XP", "10.0", "10.0\\Excel\\", "XP"},
    {"11.0\\Word\\", "2003", "11.0", "11.0\\Excel\\", "2003"},
    {"12.0\\Word\\", "2007", "12.0", "12.0\\Excel\\", "2007"},
}};

const std::vector<TPluginData>& PluginFiles() {
    // A function-local static is built on its first call and then shared by every later caller.
    static const std::vector<TPluginData> rows = {
        {{kKonfigProduct}, TPluginKind::WordTemplate, {kNative}, "ZelviaPrm2.dot"},
        {{kKonfigProduct}, TPluginKind::ExcelAddin, {kNative}, "ZelviaPrm2.xla"},
    };
    return rows;
}

const std::vector<TIEExtensionData>& IEExtensions() {
    // Registry subkey names, one for each of the three extensions; all rows built below use these
    // same three.
    static constexpr std::string_view kRuPlKey = "{3B1E7C52-8D4A-4F16-9E02-51C7A0D3B6E1}";
    static constexpr std::string_view kPlRuKey = "{3B1E7C53-8D4A-4F16-9E02-51C7A0D3B6E1}";
    static constexpr std::string_view kOptionsKey = "{3B1E7C54-8D4A-4F16-9E02-51C7A0D3B6E1}";
    static const std::vector<TIEExtensionData> rows = [] {
        std::vector<TIEExtensionData> r;
        // The same three extensions are built once per language, giving six rows in which each key
        // appears twice. InstallIEExtensions writes only the three rows of the chosen language,
        // while RemoveIEExtensions visits all six; on the second visit the key is already gone,
        // which counts as success.
        for (int language : {kNative, kForeign}) {
            r.push_back({{kKonfigProduct},
                         {language},
                         kRuPlKey,
                         "Tłumacz rosyjski->polski",
                         "",
                         "prm2ie_tlumacz.ico",
                         "prm2ie_tlumacz.ico",
                         "Uruchamia tłumaczenie strony z języka rosyjskiego na polski",
                         "Tłumacz z rosyjskiego na polski",
                         "prm2ie_tlumacz.htm"});
            r.push_back({{kKonfigProduct},
                         {language},
                         kPlRuKey,
                         "Tłumacz polski->rosyjski",
                         "",
                         "prm2ie_tlumacz2.ico",
                         "prm2ie_tlumacz2.ico",
                         "Uruchamia tłumaczenie strony z języka polskiego na rosyjski",
                         "Tłumacz z polskiego na rosyjski",
                         "prm2ie_tlumacz2.htm"});
            r.push_back({{kKonfigProduct},
                         {language},
                         kOptionsKey,
                         "Opcje tłumaczenia (rosyjsko-polski)",
                         "",
                         "prm2ie_opcje.ico",
                         "prm2ie_opcje.ico",
                         "Wyświetla okno opcji tłumaczenia",
                         "Opcje tłumaczenia (rosyjsko-polski)",
                         "prm2ie_opcje.htm"});
        }
        return r;
    }();
    return rows;
}

const std::vector<TDLLData>& AddinLibraries() {
    static const std::vector<TDLLData> rows = {{{kKonfigProduct}, "Prm2Comm.so"}};
    return rows;
}

// An empty string stands both for "not set" and for "could not read"; callers cannot tell these
// apart.
std::string ReadOfficeCommonGeneral(std::string_view version, std::string_view valueName) {
    try {
        Registry reg(KEY_READ, RegistryText::Utf8);
        reg.SetRootKey(HKEY_CURRENT_USER);
        if (!reg.OpenKey(std::string(kOfficeKey) + std::string(version) + "\\Common\\General", false))
            return {};
        if (!reg.ValueExists(valueName)) return {};
        return reg.ReadString(valueName);
    } catch (...) {
        ReportCaught("Reading a value of the word processor's common settings");
        return {};
    }
}

int FindWordStartupFolders(std::vector<std::string>& list) {
    // The word processor's list always starts empty; only the spreadsheet's search can append to
    // an existing list.
    list.clear();
    return FindStartupFolders(list, true);
}

int FindExcelStartupFolders(std::vector<std::string>& list, bool clear) {
    if (clear) list.clear();
    return FindStartupFolders(list, false);
}

bool WordTemplateInstalled(const std::string& folder) {
    return PluginInstalled(folder, TPluginKind::WordTemplate);
}
bool ExcelAddinInstalled(const std::string& folder) {
    return PluginInstalled(folder, TPluginKind::ExcelAddin);
}

bool InstallWordTemplates(int product, int language, const std::string& sourceFolder) {
    return InstallPlugins(product, language, sourceFolder, TPluginKind::WordTemplate);
}

bool InstallExcelAddins(int product, int language, const std::string& sourceFolder) {
    return InstallPlugins(product, language, sourceFolder, TPluginKind::ExcelAddin);
}

bool RemoveWordTemplates(int product, const std::string& folder, bool byLanguage, int language) {
    return RemovePlugins(product, folder, byLanguage, language, TPluginKind::WordTemplate);
}

bool RemoveExcelAddins(int product, const std::string& folder, bool byLanguage, int language) {
    return RemovePlugins(product, folder, byLanguage, language, TPluginKind::ExcelAddin);
}

// Looks in the machine-wide store; the first key of the product that exists is enough. A caught
// exception is reported and gives false.
bool IEExtensionInstalled(int product) {
    try {
        Registry reg(KEY_READ, RegistryText::Utf8);
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        for (const TIEExtensionData& row : IEExtensions())
            if (Holds(row.Products, product) && reg.KeyExists(ExtensionKey(row))) return true;
    } catch (...) {
        ReportCaught("Looking for the browser's extensions");
    }
    return false;
}

bool WriteIEExtension(const TIEExtensionData& row, const std::string& folder) {
    Registry reg(KEY_ALL_ACCESS, RegistryText::Utf8);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    // Both opens create their key when it is missing. Only a failed open gives false; a failed
    // write raises instead.
    if (!reg.OpenKey(kIEExtensionsKey, true) || !reg.OpenKey(ExtensionKey(row), true)) return false;
    const std::string base = WithTrailingSlash(folder);
    reg.WriteString("ButtonText", row.ButtonText);
    reg.WriteString("Default Visible", "Yes");
    reg.WriteString("Icon", base + std::string(row.Icon));
    reg.WriteString("HotIcon", base + std::string(row.HotIcon));
    reg.WriteString("MenuStatusBar", row.MenuStatusBar);
    reg.WriteString("MenuText", row.MenuText);
    // The CLSID and the Script value go together, and only for rows that name a script.
    if (!row.Script.empty()) {
        reg.WriteString("CLSID", kIEScriptClsid);
        reg.WriteString("Script", base + std::string(row.Script));
    }
    // A store that cannot be written raises here, past the caller's result.
    reg.CloseKey();
    return true;
}

bool InstallIEExtensions(int product, int language, const std::string& folder) {
    bool result = true;
    // Once one row fails, result stays false and the remaining rows are skipped. If no row
    // matches, the result is true.
    for (const TIEExtensionData& row : IEExtensions())
        if (Holds(row.Products, product) && Holds(row.Languages, language) && result)
            result = WriteIEExtension(row, folder);
    return result;
}

bool DeleteIEExtension(const TIEExtensionData& row) {
    Registry reg(KEY_ALL_ACCESS, RegistryText::Utf8);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    // The extensions key is created if it is missing, so the delete step below always has a parent
    // key to work under.
    if (!reg.OpenKey(kIEExtensionsKey, true)) return false;
    bool result = true;
    // A key that does not exist is treated as already removed.
    if (reg.KeyExists(ExtensionKey(row))) result = reg.DeleteKey(ExtensionKey(row));
    reg.CloseKey();
    return result;
}

bool RemoveIEExtensions(int product) {
    bool result = true;
    for (const TIEExtensionData& row : IEExtensions())
        if (Holds(row.Products, product)) result = DeleteIEExtension(row);
    return result;
}

void RegisterAddinLibraries(int product, const std::string& folder) {
    for (const TDLLData& row : AddinLibraries())
        if (Holds(row.Products, product)) RegisterLibraryIfPresent(Joined(folder, row.File));
}

void RegisterLibraryIfPresent(const std::string& path) {
    // A path that does not exist is ignored, so registration is skipped when the library was not
    // shipped.
    if (Exists(path)) RegisterLibraryServer(path);
}

void RegisterLibraryServer(const std::string& path) {
    // RTLD_NOW resolves every symbol at load time, so a library with unresolved symbols fails here
    // and nothing is registered.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    using Entry = std::int32_t (*)();
    // The export is called with no arguments and its status is ignored. A library without the
    // export is just opened and closed again.
    if (auto entry = reinterpret_cast<Entry>(dlsym(library, "DllRegisterServer"))) entry();
    dlclose(library);
}

std::vector<TWindowsTargetRow> WindowsTargetRows() {
    std::vector<std::string> list;
    // The word processor's rows come first; the spreadsheet's rows are appended after them without
    // clearing the list.
    FindWordStartupFolders(list);
    FindExcelStartupFolders(list, false);
    // The browser row goes in front with an empty folder, since its extensions live in the
    // registry and not in a folder.
    list.insert(list.begin(), std::string(kKonfigIEEntry) + "=");
    std::vector<TWindowsTargetRow> rows;
    for (const std::string& entry : list) {
        const std::size_t eq = entry.find('=');
        // With no '=' found, substr takes the whole entry as the name. The kind starts as Browser
        // and is set by the name below.
        TWindowsTargetRow row{entry.substr(0, eq), FolderOfEntry(entry), TWindowsTarget::Browser};
        if (row.Name == kKonfigIEEntry)
            row.Kind = TWindowsTarget::Browser;
        else if (StartsWithText(row.Name, "Microsoft Word"))
            row.Kind = TWindowsTarget::WordProcessor;
        else if (StartsWithText(row.Name, "Microsoft Excel"))
            row.Kind = TWindowsTarget::Spreadsheet;
        else
            continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

bool WindowsTargetInstalled(TWindowsTarget kind, const std::string& folder) {
    switch (kind) {
    case TWindowsTarget::Browser: return IEExtensionInstalled(kKonfigProduct);
    case TWindowsTarget::WordProcessor: return WordTemplateInstalled(folder);
    case TWindowsTarget::Spreadsheet: return ExcelAddinInstalled(folder);
    }
    // Reached only for a value outside the enumeration.
    return false;
}

bool UpdateWindowsTarget(TWindowsTarget kind, const std::string& folder, bool install, int language,
                         const std::string& installFolder) {
    if (!install) {
        switch (kind) {
        case TWindowsTarget::Browser: return RemoveIEExtensions(kKonfigProduct);
        // Removal takes out the files of every language, so the language argument 0 is ignored.
        case TWindowsTarget::WordProcessor: return RemoveWordTemplates(kKonfigProduct, folder, false, 0);
        case TWindowsTarget::Spreadsheet: return RemoveExcelAddins(kKonfigProduct, folder, false, 0);
        }
        return false;
    }
    // The language to clear away: kForeign gives kNative, and any other language, kNative
    // included, gives kForeign.
    const int other = language == kForeign ? kNative : kForeign;
    // The add-in library is registered before every install, whatever the kind of the row.
    RegisterAddinLibraries(kKonfigProduct, installFolder);
    switch (kind) {
    case TWindowsTarget::Browser: return InstallIEExtensions(kKonfigProduct, language, installFolder);
    case TWindowsTarget::WordProcessor:
        // The && means that when the other language's files cannot all be removed, nothing is
        // installed. InstallPlugins finds its own target folders, so the row's folder is used only
        // by this removal.
        return RemoveWordTemplates(kKonfigProduct, folder, true, other) &&
               InstallWordTemplates(kKonfigProduct, language, installFolder);
    case TWindowsTarget::Spreadsheet:
        return RemoveExcelAddins(kKonfigProduct, folder, true, other) &&
               InstallExcelAddins(kKonfigProduct, language, installFolder);
    }
    return false;
}

} // namespace pramik2
