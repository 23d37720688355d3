// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/untUtilsTrans.h"

#include <filesystem>
#include <system_error>

#include "foundation/AsciiText.h"
#include "foundation/Utf8.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Registry.h"
#include "foundation/untUtils_Text.h"
#include "platform/Desktop.h"
#include "platform/ErrorReport.h"
#include "platform/Folders.h"

namespace pramik2 {

namespace {

constexpr std::string_view kShellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

// What this platform itself knows of a special folder.
std::string PlatformFolder(int folderId) {
    switch (folderId) {
    case kCSIDL_APPDATA: return UserDataHome();
    case kCSIDL_DESKTOP: {
        const std::string home = HomeFolder();
        return IsFolder(home + "Desktop") ? home + "Desktop/" : std::string();
    }
    case kCSIDL_PROGRAMS: {
        const std::string data = UserDataHome();
        return data.empty() ? std::string() : data + "applications/";
    }
    case kCSIDL_COMMON_PROGRAMS: return IsFolder("/usr/share/applications") ? "/usr/share/applications/" : "";
    default: return {};
    }
}

bool ReadShellFolder(RootKey root, std::string_view name, std::string& path) {
    std::string value;
    try {
        if (!ReadRegistryString(root, kShellFoldersKey, name, value) || value.empty()) return false;
    } catch (const std::exception&) {
        ReportCaught("Reading a shell folder");
        return false;
    }
    path = WithTrailingSlash(value);
    return true;
}

} // namespace

void SpecialFolderPath(int folderId, std::string& path) {
    path = WithTrailingSlash(PlatformFolder(folderId));
    if (!path.empty()) return;
    switch (folderId) {
    case kCSIDL_DESKTOP: ReadShellFolder(HKEY_CURRENT_USER, "Desktop", path); break;
    case kCSIDL_COMMON_DESKTOPDIRECTORY:
        if (!ReadShellFolder(HKEY_LOCAL_MACHINE, "Common Desktop", path))
            ReadShellFolder(HKEY_CURRENT_USER, "Desktop", path);
        break;
    case kCSIDL_PROGRAMS: ReadShellFolder(HKEY_CURRENT_USER, "Programs", path); break;
    case kCSIDL_COMMON_PROGRAMS:
        if (!ReadShellFolder(HKEY_LOCAL_MACHINE, "Common Programs", path))
            ReadShellFolder(HKEY_CURRENT_USER, "Programs", path);
        break;
    case kCSIDL_APPDATA: ReadShellFolder(HKEY_CURRENT_USER, "AppData", path); break;
    default: break;
    }
}

void DataFolder(int product, std::string& folder) {
    ProgramDir(folder);
    if (product <= 9) return;
    const std::string_view name = DataFolderNames(product);
    if (name.empty()) return; // a product without a folder of its own
    const std::string candidate = UserDataFolderFor(name);
    if (!candidate.empty() && ForceFolders(candidate)) {
        folder = candidate;
        return;
    }
    // The user's files never go into the program folder, where they would
    // be mixed with (or lost in an update of) the installed files: without a
    // folder of their own they are not saved, and the user is told so.
    folder.clear();
    ReportError(candidate.empty()
                    ? std::string("No folder for your own files is known (set HOME or PRAMIK2_DATA_DIR); "
                                  "your dictionary, archive and untranslated words will not be saved.")
                    : "The folder for your own files \"" + candidate +
                          "\" cannot be created; your dictionary, archive and untranslated words will not be "
                          "saved.");
}

bool LoadApplicationIcon(std::string_view resourceName) {
    if (resourceName.empty()) return false;
    return Desktop().windows->LoadApplicationIcon(resourceName);
}

std::string MailToAddress(std::u16string_view text) {
    static const char kHex[] = "0123456789abcdef";
    const std::string utf8 = WideToUtf8(text);
    std::string out = "mailto:?subject=&body=";
    for (char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                           b == '-' || b == '.' || b == '_' || b == '~';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

bool SendTextByMail(std::u16string_view text) {
    return Desktop().shell->Open(MailToAddress(text), "");
}

int EffectiveAnsiLanguageOf(int language, bool force, int foreignLanguage, int nativeLanguage) {
    const int system = SystemLanguage();
    if (force || foreignLanguage != 6 || language == system) return language;
    return system == foreignLanguage ? foreignLanguage : nativeLanguage;
}

std::string PickDisplayableTextOf(int language, bool force, std::string_view foreignText,
                                  std::string_view nativeText, int foreignLanguage, int nativeLanguage) {
    return std::string(EffectiveAnsiLanguageOf(language, force, foreignLanguage, nativeLanguage) ==
                               foreignLanguage
                           ? foreignText
                           : nativeText);
}

int EffectiveAnsiLanguage(int language, bool force) {
    return EffectiveAnsiLanguageOf(language, force, ForeignLanguage, NativeLanguage);
}

std::string PickDisplayableText(int language, bool force, std::string_view foreignText,
                                std::string_view nativeText) {
    return PickDisplayableTextOf(language, force, foreignText, nativeText, ForeignLanguage, NativeLanguage);
}

const TCharSetRec kCharSets[19] = {
    {"ANSI_CHARSET", 0},          {"DEFAULT_CHARSET", 1},      {"SYMBOL_CHARSET", 2},
    {"SHIFTJIS_CHARSET", 128},    {"HANGEUL_CHARSET", 129},    {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136}, {"OEM_CHARSET", 255},        {"JOHAB_CHARSET", 130},
    {"HEBREW_CHARSET", 177},      {"ARABIC_CHARSET", 178},     {"GREEK_CHARSET", 161},
    {"TURKISH_CHARSET", 162},     {"VIETNAMESE_CHARSET", 163}, {"THAI_CHARSET", 222},
    {"EASTEUROPE_CHARSET", 238},  {"RUSSIAN_CHARSET", 204},    {"MAC_CHARSET", 77},
    {"BALTIC_CHARSET", 186},
};

void EnumFontCharsets(std::string_view face, std::vector<std::string>& list) {
    for (int value : Desktop().fonts->FaceCharsets(face)) {
        std::string name = "Unknown charset " + std::to_string(value);
        for (const auto& rec : kCharSets)
            if (rec.Value == value) {
                name = std::string(rec.Name);
                break;
            }
        list.push_back(std::move(name));
    }
}

bool FontHasCharset(std::string_view face, std::string_view charsetName) {
    std::vector<std::string> names;
    EnumFontCharsets(face, names);
    for (const auto& n : names)
        if (SameAsciiNoCase(n, charsetName)) return true;
    return false;
}

void ShowHintAt(Control& control, int x, int y) {
    control.SetShowHint(true);
    int sx = x, sy = y;
    control.ClientToScreen(sx, sy);
    Desktop().windows->ShowHintWindow(control, sx, sy);
}

void ShowHintTextAt(Control& control, int x, int y, std::string_view text) {
    control.SetHint(text);
    ShowHintAt(control, x, y);
}

void PlaceBelow(Control& box, const Control& control) {
    if (!control.Visible()) {
        box.SetTop(control.Top());
        return;
    }
    int gap = 0;
    switch (control.Kind()) {
    case ControlKind::GroupBox: gap = 8; break;
    case ControlKind::CheckBox: gap = 20; break;
    case ControlKind::ComboBox: gap = 24; break;
    default: return;
    }
    box.SetTop(control.Top() + control.Height() + gap);
}

} // namespace pramik2
