// SPDX-License-Identifier: GPL-3.0-or-later
// Storage of the settings in the registry store: the mode key of the
// translator, the dictionary-window subset and the product-wide notices.
//
// The values are read and written by walking the table of stored values
// (untUstawienia_Wartosci). A value stored with the wrong type is skipped and
// keeps the field's value; the values after it are still read. Any other
// failure ends the load or save quietly, as the user cannot act on it; a
// save that could not reach the store says so by its result.
#include <exception>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Registry.h"
#include "platform/ErrorReport.h"
#include "platform/Registry.h"
#include "settings/untUstawienia.h"
#include "settings/untUstawienia_Wartosci.h"

namespace pramik2 {

namespace {

// Recent files are stored as the values Plik0 to Plik3.
constexpr int kRecentSlots = 4;
constexpr int kWorkModeLimit = 17;
constexpr std::uint8_t kFormatTekstuInMax = 7;

// Built on each call from the current ProgramMode, so loads and saves follow a mode change.
std::string ModeKey() {
    return std::string(ModeKeys(AppId, ProgramMode));
}

bool WorkModeAllowed(int value) {
    // Values outside 0..31 are refused before the shift, which would not be defined for them;
    // otherwise the value's bit in AllowedWorkModes(AppId) decides.
    return value >= 0 && value < 32 && (AllowedWorkModes(AppId) & (1u << value)) != 0;
}

// The field's value as a number, for writing and for a setter that must fire
// with the current value.
std::int64_t CurrentNumber(const TTransUstawienia& s, const TValueDescriptor& d) {
    // Font and string fields give 0; SaveRow never writes those through this path.
    return std::visit(
        [&s](auto field) -> std::int64_t {
            using V = std::remove_cvref_t<decltype(s.*field)>;
            if constexpr (std::is_same_v<V, bool>)
                return (s.*field) ? 1 : 0;
            else if constexpr (std::is_integral_v<V>)
                return static_cast<std::int64_t>(s.*field);
            else
                return 0;
        },
        d.Field);
}

void StoreNumber(TTransUstawienia& s, const TValueDescriptor& d, std::int64_t value) {
    // Non-integral fields are left untouched; integral ones take the value narrowed by
    // static_cast.
    std::visit(
        [&s, value](auto field) {
            using V = std::remove_cvref_t<decltype(s.*field)>;
            if constexpr (std::is_same_v<V, bool>)
                s.*field = value != 0;
            else if constexpr (std::is_integral_v<V>)
                s.*field = static_cast<V>(value);
        },
        d.Field);
}

// The stored number as the row reads it (low byte of a byte, flags as 0/1,
// the range rules); false when the row's rule drops it.
bool Normalise(const TValueDescriptor& d, int stored, std::int64_t& value) {
    // Example: a Byte row with Bound 10 and stored 300 keeps the low byte 44, which is above the
    // bound, so it is dropped when Replacement is negative and replaced otherwise; a negative
    // Bound skips the check.
    switch (d.Type) {
    case TValueType::Flag: value = stored != 0 ? 1 : 0; return true;
    case TValueType::Byte:
        value = static_cast<std::uint8_t>(stored);
        if (d.Bound >= 0 && value > d.Bound) {
            if (d.Replacement < 0) return false;
            value = d.Replacement;
        }
        return true;
    default:
        value = stored;
        if (d.NegativeToZero && value < 0) value = 0;
        return true;
    }
}

void ApplyNumber(TTransUstawienia& s, const TValueDescriptor& d, std::int64_t value) {
    // A row's setter replaces the plain store, so the setter itself must write the field if it is
    // to change.
    if (d.Setter)
        d.Setter(s, value);
    else
        StoreNumber(s, d, value);
}

// Reads one row. Throws RegistryError when the stored value has another type.
void LoadRow(TTransUstawienia& s, Registry& reg, const TValueDescriptor& d, bool dictionaryLoad) {
    // Font rows never go through ValueExists here: LoadFontFromRegistry checks each font value on
    // its own.
    if (d.Type == TValueType::Font) {
        LoadFontFromRegistry(reg, s.*std::get<TFontRecord TTransUstawienia::*>(d.Field), d.Name, d.FontFlags);
        return;
    }
    if (!reg.ValueExists(d.Name)) {
        // In a dictionary-window load a missing value still fires a SetterAlways setter with the
        // field's current value so its effects run; in a full load a missing value does nothing.
        if (dictionaryLoad && d.SetterAlways && d.Setter) d.Setter(s, CurrentNumber(s, d));
        return;
    }
    if (d.Type == TValueType::String) {
        s.*std::get<std::string TTransUstawienia::*>(d.Field) = reg.ReadString(d.Name);
        return;
    }
    std::int64_t value = 0;
    // A value dropped by Normalise leaves the field as it was.
    if (Normalise(d, reg.ReadInteger(d.Name), value)) ApplyNumber(s, d, value);
}

// A group is read only when every one of its values exists with its type.
void LoadGroup(TTransUstawienia& s, Registry& reg, std::span<const TValueDescriptor> rows, int group,
               std::uint8_t mask) {
    // Values are gathered first and applied after the loop, so a missing, non-integer or dropped
    // member returns before any field of the group changes.
    std::vector<std::pair<const TValueDescriptor*, std::int64_t>> read;
    for (const auto& d : rows) {
        if (d.Group != group || !(d.Loads & mask)) continue;
        // The type is checked here instead of relying on ReadInteger throwing, so a wrong type
        // also aborts the whole group.
        if (!reg.ValueExists(d.Name) || reg.GetDataType(d.Name) != RegDataType::Integer) return;
        std::int64_t value = 0;
        if (!Normalise(d, reg.ReadInteger(d.Name), value)) return;
        read.emplace_back(&d, value);
    }
    for (const auto& [d, value] : read) ApplyNumber(s, *d, value);
}

void LoadRows(TTransUstawienia& s, Registry& reg, std::uint8_t mask) {
    const auto rows = StoredValues();
    // Group numbers are used as bit positions in an int; the first row of a group reads the whole
    // group and the bit makes its later rows skip.
    int groupsDone = 0; // bit per group number
    for (const auto& d : rows) {
        if (!(d.Loads & mask)) continue;
        try {
            if (d.Group != 0) {
                // Only rows passing the mask mark a group; LoadGroup then reads just the group's
                // rows that pass the same mask.
                if (groupsDone & (1 << d.Group)) continue;
                groupsDone |= 1 << d.Group;
                LoadGroup(s, reg, rows, d.Group, mask);
                continue;
            }
            // Only a RegistryError is caught per row; anything else ends LoadRows and reaches the
            // caller's Guarded.
            LoadRow(s, reg, d, mask == kLoadDictionary);
        } catch (const RegistryError&) {
            // stored with another type: the field keeps its value
            ReportCaught("Reading a stored setting");
        }
    }
}

void SaveRow(const TTransUstawienia& s, Registry& reg, const TValueDescriptor& d) {
    switch (d.Type) {
    case TValueType::Font:
        SaveFontToRegistry(reg, s.*std::get<TFontRecord TTransUstawienia::*>(d.Field), d.Name, d.FontFlags);
        return;
    case TValueType::String:
        reg.WriteString(d.Name, s.*std::get<std::string TTransUstawienia::*>(d.Field));
        return;
    // Flags are written as 0 or 1 and every number is narrowed to int.
    default: reg.WriteInteger(d.Name, static_cast<int>(CurrentNumber(s, d)));
    }
}

void SaveRows(const TTransUstawienia& s, Registry& reg, std::uint8_t mask) {
    for (const auto& d : StoredValues()) {
        // Rows carry separate Loads and Saves masks, so a row can be saved in one mode and read in
        // another.
        if (!(d.Saves & mask)) continue;
        try {
            SaveRow(s, reg, d);
        } catch (const RegistryError&) {
            // one value that cannot be written does not stop the others
            ReportCaught("Storing a setting");
        }
    }
}

// Runs one step of a load or save; a failure ends that step only.
template <typename F> void Guarded(F&& step) {
    // Anything derived from std::exception ends the step at the point it was thrown, so a written
    // flag set later in the step stays false.
    try {
        step();
    } catch (const std::exception&) {
        ReportCaught("Loading or saving the settings");
    }
}

void ReadFormatTekstuIn(TTransUstawienia& s, Registry& reg) {
    if (!reg.ValueExists("FormatTekstuIn")) return;
    // Only the low byte is kept; above kFormatTekstuInMax it becomes 0, so stored 260 gives 4 and
    // is kept.
    const auto format = static_cast<std::uint8_t>(reg.ReadInteger("FormatTekstuIn"));
    s.FormatTekstuIn = format > kFormatTekstuInMax ? 0 : format;
}

bool KeyExists(std::string_view key) {
    // A separate read-only handle, unrelated to any key the caller has open.
    Registry reg(KEY_READ);
    reg.SetRootKey(HKEY_CURRENT_USER);
    return reg.KeyExists(key);
}

// The interface language of this product is always its default one; a stored
// language outside the direction never gets through.
void CheckInterfaceLanguage(TTransUstawienia& s) {
    // Any other stored language becomes DefaultInterfaceLanguage; the global InterfaceLanguage
    // follows it, and AddW converts names with it.
    if (s.JezykInterfejsu != SourceLanguage && s.JezykInterfejsu != TargetLanguage)
        s.JezykInterfejsu = DefaultInterfaceLanguage;
    InterfaceLanguage = s.JezykInterfejsu;
}

} // namespace

std::uint8_t TTransUstawienia::GetFormatTekstuIn() const {
    // With any other source language the value reads as 0 and SetFormatTekstuIn ignores writes, so
    // saves store 0.
    return SourceLanguage == kLangRussian ? FormatTekstuIn : 0;
}

void TTransUstawienia::SetFormatTekstuIn(std::uint8_t format) {
    if (SourceLanguage == kLangRussian) FormatTekstuIn = format;
}

void TTransUstawienia::LoadFromRegistry(bool full) {
    Guarded([&] {
        const std::string key = ModeKey();
        // A missing mode key is first written from the current values so the read below finds it;
        // for Russian FirstRunKeyboardQuestion is raised as well.
        if (!KeyExists(key)) {
            if (ForeignLanguage == kLangRussian) FirstRunKeyboardQuestion = true;
            SaveToRegistry();
        }
        std::unique_ptr<Registry> reg;
        // CloseRegKey runs on the failure path too, with whatever OpenRegKey left in reg.
        if (!OpenRegKey(reg, HKEY_CURRENT_USER, key, true)) {
            CloseRegKey(reg);
            return;
        }

        // The list is rebuilt: missing, empty or unreadable slots are skipped, so stored "",
        // "a.txt" give one entry; the listener fires afterwards in every case.
        RecentFiles.clear();
        for (int i = 0; i < kRecentSlots; ++i) {
            const std::string name = "Plik" + IntToStr(i);
            try {
                if (!reg->ValueExists(name)) continue;
                std::string file = reg->ReadString(name);
                if (!file.empty()) RecentFiles.push_back(std::move(file));
            } catch (const RegistryError&) {
                ReportCaught("Reading the recent files");
            }
        }
        if (OnRecentFilesChange) OnRecentFilesChange(*this);
        try {
            if (reg->ValueExists("DomyslneRozszerzenie"))
                DomyslneRozszerzenie = reg->ReadString("DomyslneRozszerzenie");
        } catch (const RegistryError&) {
            ReportCaught("Reading the default file extension");
        }
        try {
            ReadFormatTekstuIn(*this, *reg);
        } catch (const RegistryError&) {
            ReportCaught("Reading the text formats");
        }
        // A partial load ends here, having read only the recent files, the default extension and
        // the text format.
        if (!full) {
            CloseRegKey(reg);
            return;
        }

        LoadKeyboardMaps(*reg);
        // The language check runs after the keyboard maps and before the table rows are read.
        CheckInterfaceLanguage(*this);
        try {
            const bool present = reg->ValueExists("TrybPracy");
            // The stored low byte is used only when present, below kWorkModeLimit and allowed for
            // AppId; otherwise 0, and SetTrybPracy is called either way.
            const int mode = present ? static_cast<std::uint8_t>(reg->ReadInteger("TrybPracy")) : 0;
            SetTrybPracy(present && mode < kWorkModeLimit && WorkModeAllowed(mode)
                             ? static_cast<std::uint8_t>(mode)
                             : 0);
        } catch (const RegistryError&) {
            ReportCaught("Reading the work mode");
        }
        LoadRows(*this, *reg, kLoadFull);
        CloseRegKey(reg);
    });
}

bool TTransUstawienia::SaveToRegistry() {
    bool written = false;
    Guarded([&] {
        std::unique_ptr<Registry> reg;
        if (!OpenRegKey(reg, HKEY_CURRENT_USER, ModeKey(), false)) {
            CloseRegKey(reg);
            return;
        }
        // Window position rows are written only when ZapamietujPolozenieOkna is set.
        if (ZapamietujPolozenieOkna) SaveRows(*this, *reg, kSavePosition);
        // All four slots are written, unused ones as empty strings, so older names are
        // overwritten; loading skips the empty ones.
        for (int i = 0; i < kRecentSlots; ++i)
            reg->WriteString("Plik" + IntToStr(i), i < static_cast<int>(RecentFiles.size())
                                                       ? RecentFiles[static_cast<std::size_t>(i)]
                                                       : std::string());
        SaveRows(*this, *reg, kSaveAlways);
        // AutozapisPreferencji gates the text format, the auto rows, the keyboard maps and the
        // profiles.
        if (AutozapisPreferencji) {
            reg->WriteInteger("FormatTekstuIn", GetFormatTekstuIn());
            SaveRows(*this, *reg, kSaveAuto);
            SaveKeyboardMaps(*reg);
        }
        written = CloseRegKey(reg);
        // The profile save runs before the && test, so it happens even when closing failed; the
        // result is true only when both succeeded.
        if (AutozapisPreferencji) written = Profiles.SaveToRegistry(ModeKey()) && written;
    });
    return written;
}

void TTransUstawienia::LoadDictionaryWindowSettings(bool full) {
    Guarded([&] {
        const std::string key = ModeKey();
        // Only a full load creates a missing key.
        if (full && !KeyExists(key)) {
            if (ForeignLanguage == kLangRussian) FirstRunKeyboardQuestion = true;
            SaveDictionaryWindowSettings();
        }
        std::unique_ptr<Registry> reg;
        if (!OpenRegKey(reg, HKEY_CURRENT_USER, key, true)) {
            CloseRegKey(reg);
            return;
        }
        try {
            ReadFormatTekstuIn(*this, *reg);
        } catch (const RegistryError&) {
            ReportCaught("Reading the text formats of a profile");
        }
        // A partial load reads only the text format.
        if (full) {
            LoadKeyboardMaps(*reg);
            CheckInterfaceLanguage(*this);
            LoadRows(*this, *reg, kLoadDictionary);
        }
        CloseRegKey(reg);
    });
}

bool TTransUstawienia::SaveDictionaryWindowSettings() {
    bool written = false;
    Guarded([&] {
        std::unique_ptr<Registry> reg;
        if (!OpenRegKey(reg, HKEY_CURRENT_USER, ModeKey(), false)) {
            CloseRegKey(reg);
            return;
        }
        // Unlike SaveToRegistry, nothing here depends on AutozapisPreferencji.
        reg->WriteInteger("FormatTekstuIn", GetFormatTekstuIn());
        SaveRows(*this, *reg, kSaveDictionary);
        SaveKeyboardMaps(*reg);
        written = CloseRegKey(reg);
    });
    return written;
}

void TTransUstawienia::LoadNotices() {
    // Notices are kept only for a Russian foreign language, under the product key that all program
    // modes share.
    if (ForeignLanguage != kLangRussian) return;
    Guarded([&] {
        std::unique_ptr<Registry> reg;
        if (OpenRegKey(reg, HKEY_CURRENT_USER, ProductKeys(AppId), true)) {
            for (auto [name, field] :
                 {std::pair{"RusWymowaOstrzezenie", &RusWymowaOstrzezenie},
                  std::pair{"KomunikatKlawiaturaNiePokazuj", &KomunikatKlawiaturaNiePokazuj}}) {
                try {
                    if (reg->ValueExists(name)) *field = reg->ReadBool(name);
                } catch (const RegistryError&) {
                    ReportCaught("Reading a message choice");
                }
            }
        }
        CloseRegKey(reg);
    });
}

bool TTransUstawienia::SaveNotices() {
    // Returning true when there is nothing to store keeps SaveAll's result from failing.
    if (ForeignLanguage != kLangRussian) return true;
    bool written = false;
    Guarded([&] {
        std::unique_ptr<Registry> reg;
        if (!OpenRegKey(reg, HKEY_CURRENT_USER, ProductKeys(AppId), false)) {
            CloseRegKey(reg);
            return;
        }
        reg->WriteBool("RusWymowaOstrzezenie", RusWymowaOstrzezenie);
        reg->WriteBool("KomunikatKlawiaturaNiePokazuj", KomunikatKlawiaturaNiePokazuj);
        written = CloseRegKey(reg);
    });
    return written;
}

void TTransUstawienia::LoadKeyboardMaps(Registry& reg) {
    // Language slots 0..7; a slot whose map has an empty code is skipped entirely.
    for (int lang = 0; lang < 8; ++lang) {
        const auto l = static_cast<std::size_t>(lang);
        const TMapKeysInfo& map = KeyboardMaps(lang);
        const std::string code(map.LangCode);
        if (code.empty()) continue; // a language without a map stores nothing
        const auto readList = [&reg](std::vector<std::string>& list, const TMapKeysInfo& keys,
                                     const std::string& prefix) {
            list.clear();
            // Each list ends up with exactly KeyCount entries: each key's default shortcut,
            // replaced by the stored value when one is readable.
            for (int n = 1; n <= keys.KeyCount; ++n) {
                const std::string name = prefix + IntToStr(n);
                std::string text(keys.Keys[static_cast<std::size_t>(n - 1)].ShortCut);
                try {
                    if (reg.ValueExists(name)) text = reg.ReadString(name);
                } catch (const RegistryError&) {
                    ReportCaught("Reading a keyboard map");
                }
                list.push_back(std::move(text));
            }
        };
        if (map.Active) {
            try {
                if (reg.ValueExists(code)) KeyMapEnabled[l] = reg.ReadBool(code);
            } catch (const RegistryError&) {
                ReportCaught("Reading whether a keyboard map is on");
            }
            readList(ShortcutLists[l][0], map, code);
            // Only Russian fills a second list, from its alternative map under that map's own
            // prefix; other languages' second lists are cleared.
            if (lang == kLangRussian) {
                const TMapKeysInfo& alt = RussianAltKeyboardMap();
                readList(ShortcutLists[l][1], alt, std::string(alt.LangCode));
            } else {
                ShortcutLists[l][1].clear();
            }
        }
        // The tab is read even for inactive maps; a missing Russian tab raises
        // FirstRunKeyboardQuestion.
        const std::string tabName = code + "_TabNr";
        try {
            if (reg.ValueExists(tabName))
                KeyboardTabNr[l] = reg.ReadInteger(tabName);
            else if (lang == kLangRussian)
                FirstRunKeyboardQuestion = true;
        } catch (const RegistryError&) {
            ReportCaught("Reading the keyboard's tab");
        }
        // Example: a non-Russian tab always becomes 1; a Russian stored 2 is kept and 3 becomes 1.
        if (lang != kLangRussian || (KeyboardTabNr[l] != 1 && KeyboardTabNr[l] != 2)) KeyboardTabNr[l] = 1;
    }
}

void TTransUstawienia::SaveKeyboardMaps(Registry& reg) {
    for (int lang = 0; lang < 8; ++lang) {
        const auto l = static_cast<std::size_t>(lang);
        const TMapKeysInfo& map = KeyboardMaps(lang);
        const std::string code(map.LangCode);
        if (code.empty()) continue;
        const auto writeList = [&reg](const std::vector<std::string>& list, const TMapKeysInfo& keys,
                                      const std::string& prefix) {
            for (int n = 1; n <= keys.KeyCount; ++n) {
                const auto i = static_cast<std::size_t>(n - 1);
                // Lists shorter than KeyCount are padded with the default shortcuts, so every key
                // has a stored value.
                reg.WriteString(prefix + IntToStr(n),
                                i < list.size() ? list[i] : std::string(keys.Keys[i].ShortCut));
            }
        };
        if (map.Active) {
            reg.WriteBool(code, KeyMapEnabled[l]);
            writeList(ShortcutLists[l][0], map, code);
            if (lang == kLangRussian) {
                const TMapKeysInfo& alt = RussianAltKeyboardMap();
                writeList(ShortcutLists[l][1], alt, std::string(alt.LangCode));
            }
        }
        // The tab is written for every language with a code, active map or not.
        reg.WriteInteger(code + "_TabNr", KeyboardTabNr[l]);
    }
}

void TTransUstawienia::LoadAll(bool full) {
    ResetDocument(2);
    LoadNotices();
    LoadFromRegistry(full);
    Guarded([&] { LoadUserDictionaries(); });
    ReportDictionaryLoad(
        DictionaryLoader().LoadDictionaries(ObaSlowniki, UserDictionaryPath(), DataFolderPath));
    // Clearing is needed because the profile load only adds profiles and merges codes into the
    // existing sets.
    Profiles.Clear();
    Guarded([&] { Profiles.LoadFromRegistry(ModeKey()); });
    // Runs after the stored profiles so the default codes and table sets win over stored ones.
    ApplyProfileDefaults();
    // Listeners run once settings, dictionaries and profiles are all in place; the interface
    // language is applied last.
    FireListeners(AfterLoadListeners);
    ApplyInterfaceLanguage();
}

void TTransUstawienia::LoadAllDictionaryWindow(bool full) {
    ResetDocument(2);
    LoadNotices();
    LoadDictionaryWindowSettings(full);
    ReportDictionaryLoad(
        DictionaryLoader().LoadDictionaries(ObaSlowniki, UserDictionaryPath(), DataFolderPath));
    Profiles.Clear();
    Guarded([&] { Profiles.LoadFromRegistry(ModeKey()); });
    ApplyProfileDefaults();
    FireListeners(AfterLoadListeners);
    ApplyInterfaceLanguage();
}

bool TTransUstawienia::SaveAll() {
    FireListeners(BeforeSaveListeners);
    // Each save runs whatever the earlier ones returned, as the call sits left of &&; the result
    // is true only when all succeeded.
    bool ok = SaveNotices();
    ok = SaveToRegistry() && ok;
    return SaveUserDictionaries() && ok;
}

bool TTransUstawienia::SaveAllDictionaryWindow() {
    FireListeners(BeforeSaveListeners);
    bool ok = SaveNotices();
    ok = SaveDictionaryWindowSettings() && ok;
    // The dictionary window stores its sentence lists instead of the user dictionaries.
    return DictionaryLoader().SaveSentenceLists(UserDictionaryPath(), DataFolderPath) && ok;
}

} // namespace pramik2
