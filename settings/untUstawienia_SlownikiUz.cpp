// SPDX-License-Identifier: GPL-3.0-or-later
// The list of user dictionaries of a direction, the current user dictionary
// and the dictionary loader the settings call.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "foundation/InterfaceTextIds.h"
#include "foundation/StrPrim.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Registry.h"
#include "foundation/untUtils_Text.h"
#include "platform/ErrorReport.h"
#include "platform/Registry.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

// A loader for a process that has no dictionaries (the configurator, tests):
// nothing to load, nothing to save.
class NoDictionaries final : public IDictionaryLoader {
  public:
    // Each call reports success without reading or writing any file, so ReportDictionaryLoad shows
    // no message and SaveUserDictionaries depends only on whether the list itself was stored.
    TDictionaryLoadResult LoadDictionaries(bool, std::string_view, std::string_view) override {
        return TDictionaryLoadResult::Ok;
    }
    TDictionaryLoadResult LoadUserDictionary(std::string_view) override { return TDictionaryLoadResult::Ok; }
    bool SaveUserDictionary(std::string_view) override { return true; }
    bool SaveSentenceLists(std::string_view, std::string_view) override { return true; }
};

// The function-local static holds one loader for the whole process. InstallDictionaryLoader
// replaces it, and DictionaryLoader fills it on first use when nothing was installed.
std::unique_ptr<IDictionaryLoader>& LoaderSlot() {
    static std::unique_ptr<IDictionaryLoader> loader;
    return loader;
}

// Empty until SetSettingsMessageHook is called, which sends ShowSettingsMessage to ReportError.
TSettingsMessageHook& MessageHookSlot() {
    static TSettingsMessageHook hook;
    return hook;
}

// Paths are compared after LowerCase1250, so "C:\A.dic" and "c:\a.DIC" count as the same
// dictionary. The duplicate checks in AddDictionary and ChangeDictionary rely on this.
bool SamePath(std::string_view a, std::string_view b) {
    return LowerCase1250(a) == LowerCase1250(b);
}

// For example, key "K" with n 2 gives "K\Slownik2". The load and save number these subkeys from 0
// upward, and the load stops at the first one that is missing.
std::string SubKey(std::string_view key, int n) {
    return std::string(key) + "\\Slownik" + IntToStr(n);
}

// Gives false for a missing path or a directory. Reaching end of file is success; only a badbit
// read error fails. Binary mode keeps the bytes exact so ChangeDictionary can compare its copy
// byte for byte.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes the bytes to a temporary file beside the path, flushed to disk, and
// renames it over the path; nothing is left behind on failure.
bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    // The temporary name is the path plus ".tmp-", the process id and 24 random bits. O_EXCL makes
    // open fail rather than reuse a file that already has that name.
    std::random_device random;
    const std::string temp = path + ".tmp-" + IntToStr(static_cast<long long>(::getpid())) + "-" +
                             IntToStr(static_cast<long long>(random() & 0xFFFFFF));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    // write may take fewer bytes than asked, so the loop continues from done. An EINTR
    // interruption is retried, and a zero or other error stops the loop instead of spinning.
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    // fsync runs before the rename so the file that appears under the path already has its content
    // on disk. close runs even after a failed write, so the descriptor is always released, and a
    // close failure also fails the write.
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    // The rename is the last step, so the target path is never touched unless everything before it
    // succeeded.
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

} // namespace

// ---- loader and messages

void InstallDictionaryLoader(std::unique_ptr<IDictionaryLoader> loader) {
    // The previous loader is destroyed here, so a reference obtained earlier from DictionaryLoader
    // must not be kept across this call.
    LoaderSlot() = std::move(loader);
}

// Callers always get a loader. Without an installed one, a NoDictionaries loader is created and
// stays until InstallDictionaryLoader replaces it.
IDictionaryLoader& DictionaryLoader() {
    auto& loader = LoaderSlot();
    if (!loader) loader = std::make_unique<NoDictionaries>();
    return *loader;
}

void SetSettingsMessageHook(TSettingsMessageHook hook) {
    MessageHookSlot() = std::move(hook);
}

void ShowSettingsMessage(const std::string& text) {
    if (const auto& hook = MessageHookSlot())
        hook(text);
    else
        ReportError(text);
}

// Ok stays silent. OutOfMemory gets its own text, and every other result shows the unknown-error
// text in the language JezykInterfejsu.
void TTransUstawienia::ReportDictionaryLoad(TDictionaryLoadResult result) {
    if (result == TDictionaryLoadResult::Ok) return;
    const TTextId text =
        result == TDictionaryLoadResult::OutOfMemory ? TTextId::OutOfMemory : TTextId::UnknownError;
    ShowSettingsMessage(InterfaceTextAnsi(JezykInterfejsu, text));
}

// ---- the list

TSlownikiUzytkownika::TSlownikiUzytkownika(const TSlownikiUzytkownika& other) {
    *this = other;
}

// Performs a deep copy: each entry is cloned into a new unique_ptr, so the two lists never share
// entries. The self-assignment check keeps items_ from being cleared before it is copied. The copy
// constructor delegates here.
TSlownikiUzytkownika& TSlownikiUzytkownika::operator=(const TSlownikiUzytkownika& other) {
    if (this == &other) return *this;
    items_.clear();
    for (const auto& item : other.items_) items_.push_back(std::make_unique<TSlownikUzytkownika>(*item));
    Biezacy = other.Biezacy;
    LastError = other.LastError;
    DefaultPath = other.DefaultPath;
    return *this;
}

// An out-of-range index, including -1 for "no current dictionary", gives nullptr instead of
// failing. UserDictionaryPath relies on this when Biezacy is invalid.
TSlownikUzytkownika* TSlownikiUzytkownika::GetItem(int index) {
    return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)].get() : nullptr;
}

const TSlownikUzytkownika* TSlownikiUzytkownika::GetItem(int index) const {
    return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)].get() : nullptr;
}

// Appends an empty entry with no duplicate check and gives its index; AddDictionary does the
// checking.
int TSlownikiUzytkownika::Add() {
    items_.push_back(std::make_unique<TSlownikUzytkownika>());
    return Count() - 1;
}

// An index equal to Count appends. Neither Insert nor Delete moves Biezacy; DeleteDictionary
// adjusts it itself.
bool TSlownikiUzytkownika::Insert(int index) {
    if (index < 0 || index > Count()) return false;
    items_.insert(items_.begin() + index, std::make_unique<TSlownikUzytkownika>());
    return true;
}

bool TSlownikiUzytkownika::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    items_.erase(items_.begin() + index);
    return true;
}

// DefaultPath is kept, so IsProtected still recognises the default dictionary after a clear.
void TSlownikiUzytkownika::Clear() {
    items_.clear();
    Biezacy = -1;
    LastError = kSlownikBrakBledu;
}

// Linear search that gives the first case-insensitive match, or -1 when there is none.
int TSlownikiUzytkownika::IndexOfPath(std::string_view path) const {
    for (int i = 0; i < Count(); ++i)
        if (SamePath(items_[static_cast<std::size_t>(i)]->Lokalizacja, path)) return i;
    return -1;
}

// Tests writability without changing anything. An existing regular file is opened for appending
// and closed; a missing one is created exclusively and removed again. An empty path, a directory,
// or a created file that cannot be removed gives false.
bool TSlownikiUzytkownika::CanCreateFile(std::string_view path) {
    if (path.empty()) return false;
    const std::string p(path);
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) {
        // An existing file is only opened for appending: its content stays.
        if (!std::filesystem::is_regular_file(p, ec)) return false;
        const int fd = ::open(p.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd < 0) return false;
        ::close(fd);
        return true;
    }
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    return ::unlink(p.c_str()) == 0;
}

// LastError is reset first, so success leaves kSlownikBrakBledu. A duplicate path is refused
// before the file test, which skipTest omits. The new entry goes at the end and Biezacy is
// unchanged.
bool TSlownikiUzytkownika::AddDictionary(std::string_view path, std::string_view description, bool skipTest) {
    LastError = kSlownikBrakBledu;
    if (IndexOfPath(path) >= 0) {
        LastError = kSlownikJuzJest;
        return false;
    }
    if (!skipTest && !CanCreateFile(path)) {
        LastError = kSlownikBladPliku;
        return false;
    }
    auto& item = *items_[static_cast<std::size_t>(Add())];
    item.Lokalizacja = std::string(path);
    item.Opis = std::string(description);
    return true;
}

// Both strings are converted with WideToAnsiLang in InterfaceLanguage and handed to AddDictionary,
// so the same checks and LastError codes apply.
bool TSlownikiUzytkownika::AddDictionaryW(std::u16string_view path, std::u16string_view description,
                                          bool skipTest) {
    return AddDictionary(WideToAnsiLang(path, InterfaceLanguage),
                         WideToAnsiLang(description, InterfaceLanguage), skipTest);
}

// An invalid index gives false with LastError still kSlownikBrakBledu. A path that matches the
// entry's own path only changes the description, and a path used by another entry is refused. When
// the old file does not exist, the entry is simply pointed at the new path.
bool TSlownikiUzytkownika::ChangeDictionary(int index, std::string_view newPath,
                                            std::string_view newDescription) {
    LastError = kSlownikBrakBledu;
    TSlownikUzytkownika* item = GetItem(index);
    if (!item) return false;
    if (SamePath(newPath, item->Lokalizacja)) {
        item->Opis = std::string(newDescription);
        return true;
    }
    if (IndexOfPath(newPath) >= 0) {
        LastError = kSlownikJuzJest;
        return false;
    }
    const std::string oldPath = item->Lokalizacja;
    const std::string target(newPath);
    std::error_code ec;
    if (std::filesystem::exists(oldPath, ec)) {
        // The old file goes only once its copy reads back the same; on any
        // failure both files and the list stay as they were.
        std::string bytes;
        std::string copy;
        if (!ReadWholeFile(oldPath, bytes) || !WriteWholeFile(target, bytes) ||
            !ReadWholeFile(target, copy) || copy != bytes) {
            LastError = kSlownikBladPliku;
            return false;
        }
        // A failed removal is ignored, because the verified copy already exists under the new
        // path.
        std::filesystem::remove(oldPath, ec); // a leftover old file loses nothing
    }
    item->Lokalizacja = target;
    item->Opis = std::string(newDescription);
    return true;
}

bool TSlownikiUzytkownika::ChangeDictionaryW(int index, std::u16string_view newPath,
                                             std::u16string_view newDescription) {
    return ChangeDictionary(index, WideToAnsiLang(newPath, InterfaceLanguage),
                            WideToAnsiLang(newDescription, InterfaceLanguage));
}

// Protected means BuiltIn, or matching DefaultPath; an empty DefaultPath never matches anything.
bool TSlownikiUzytkownika::IsProtected(int index) const {
    const TSlownikUzytkownika* item = GetItem(index);
    return item && (item->BuiltIn || (!DefaultPath.empty() && SamePath(item->Lokalizacja, DefaultPath)));
}

// Deleting before the current entry shifts it down: with Biezacy 3, deleting index 1 gives 2.
// Deleting the current entry moves to the default entry, else to 0, else to -1 when the list is
// empty. File removal errors are ignored, and keepFile leaves the file in place.
bool TSlownikiUzytkownika::DeleteDictionary(int index, bool keepFile) {
    LastError = kSlownikBrakBledu;
    const TSlownikUzytkownika* item = GetItem(index);
    if (!item) return false;
    if (IsProtected(index)) {
        LastError = kSlownikChroniony;
        return false;
    }
    if (!keepFile) {
        std::error_code ec;
        std::filesystem::remove(item->Lokalizacja, ec);
    }
    Delete(index);
    if (index < Biezacy) {
        --Biezacy;
    } else if (index == Biezacy) {
        // The current dictionary is gone: the default one takes its place.
        Biezacy = DefaultPath.empty() ? -1 : IndexOfPath(DefaultPath);
        if (Biezacy < 0) Biezacy = Count() > 0 ? 0 : -1;
    }
    return true;
}

// Subkeys are read until the first missing or unopenable one. Each becomes an entry even when its
// values are absent, in which case they stay empty. The default path is inserted at 0 when absent,
// and entry 0 is then marked BuiltIn.
void TSlownikiUzytkownika::LoadFromRegistry(std::string_view key, std::string_view defaultPath,
                                            std::string_view defaultDescription) {
    Clear();
    DefaultPath = std::string(defaultPath);
    try {
        Registry reg(KEY_READ);
        reg.SetRootKey(HKEY_CURRENT_USER);
        for (int n = 0; reg.KeyExists(SubKey(key, n)); ++n) {
            if (!reg.OpenKey(SubKey(key, n), false)) break;
            auto& item = *items_[static_cast<std::size_t>(Add())];
            for (auto [name, field] :
                 {std::pair{"Lokalizacja", &item.Lokalizacja}, std::pair{"Opis", &item.Opis}}) {
                try {
                    if (reg.ValueExists(name)) *field = reg.ReadString(name);
                } catch (const RegistryError&) {
                    ReportCaught("Reading a user dictionary's entry");
                }
            }
        }
        if (IndexOfPath(defaultPath) < 0) {
            Insert(0);
            items_[0]->Lokalizacja = std::string(defaultPath);
            items_[0]->Opis = std::string(defaultDescription);
        }
        items_[0]->BuiltIn = true;
        if (reg.OpenKey(key, false)) {
            try {
                if (reg.ValueExists("Biezacy")) Biezacy = reg.ReadInteger("Biezacy");
            } catch (const RegistryError&) {
                ReportCaught("Reading the current user dictionary");
            }
        }
    } catch (const std::exception&) {
        ReportCaught("Reading the list of user dictionaries");
    }
    // When nothing at all was read, the list still gets one BuiltIn default entry, so Biezacy 0
    // below is always valid.
    if (Count() == 0) { // the store could not be read at all
        Add();
        items_[0]->Lokalizacja = std::string(defaultPath);
        items_[0]->Opis = std::string(defaultDescription);
        items_[0]->BuiltIn = true;
    }
    // A stored index outside the list falls back to 0: stored 5 with 3 entries gives 0.
    if (Biezacy < 0 || Biezacy >= Count()) Biezacy = 0;
}

// All existing numbered subkeys are deleted first, so a shorter list leaves no stale SlownikN
// behind. An entry whose subkey cannot be opened is skipped. A failure to open the list key or any
// exception gives false.
bool TSlownikiUzytkownika::SaveToRegistry(std::string_view key) {
    try {
        Registry reg(KEY_ALL_ACCESS);
        reg.SetRootKey(HKEY_CURRENT_USER);
        for (int n = 0; reg.KeyExists(SubKey(key, n)); ++n) reg.DeleteKey(SubKey(key, n));
        for (int n = 0; n < Count(); ++n) {
            if (!reg.OpenKey(SubKey(key, n), true)) continue;
            reg.WriteString("Lokalizacja", items_[static_cast<std::size_t>(n)]->Lokalizacja);
            reg.WriteString("Opis", items_[static_cast<std::size_t>(n)]->Opis);
        }
        if (!reg.OpenKey(key, true)) return false;
        reg.WriteInteger("Biezacy", Biezacy);
        reg.CloseKey(); // one write of the store for the whole list
        return true;
    } catch (const std::exception&) {
        ReportCaught("Storing the list of user dictionaries");
        return false;
    }
}

// Gives 0 for a missing file, -1 when the file cannot be opened or reading fails, and otherwise
// the number of lines. A last line with no newline still counts, and an empty file gives 0.
int UserDictionaryLineCount(const TSlownikUzytkownika& item) {
    std::error_code ec;
    if (!std::filesystem::exists(item.Lokalizacja, ec)) return 0;
    std::ifstream in(item.Lokalizacja, std::ios::binary);
    if (!in) return -1;
    int lines = 0;
    std::string line;
    while (std::getline(in, line)) ++lines;
    return in.bad() ? -1 : lines;
}

// ---- the settings' side

std::string TTransUstawienia::DefaultUserDictionaryPath() const {
    // DataFolderPath is joined with no separator added, so it must already end with one.
    return DataFolderPath + std::string(UserDictionaryFileNames(AppId, ProgramMode));
}

// The two dictionary modes use a fixed file: with SlownikTranslatora set, the file of the mode
// four below is used instead. Other modes take the current list entry, or the default path when
// Biezacy is out of range.
std::string TTransUstawienia::UserDictionaryPath() const {
    if (ProgramMode == kModeDictionaryRuPl || ProgramMode == kModeDictionaryPlRu) {
        const int mode = SlownikTranslatora ? ProgramMode - 4 : ProgramMode;
        return DataFolderPath + std::string(UserDictionaryFileNames(AppId, mode));
    }
    if (const TSlownikUzytkownika* item = UserDictionaries.GetItem(UserDictionaries.Biezacy))
        return item->Lokalizacja;
    return DefaultUserDictionaryPath();
}

namespace {
// Modes 3, 4, 7 and 8 keep no stored list. For them the load leaves UserDictionaries untouched and
// the save returns true at once.
bool HasUserDictionaryList(int mode) {
    return mode != 3 && mode != 4 && mode != 7 && mode != 8;
}
} // namespace

// The list is loaded before the path is asked for, so Biezacy read from the store decides which
// file the loader opens. The result is not reported here, unlike in SelectUserDictionary.
void TTransUstawienia::LoadUserDictionaries() {
    if (HasUserDictionaryList(ProgramMode))
        UserDictionaries.LoadFromRegistry(UserDictionaryListKeys(AppId, ProgramMode),
                                          DefaultUserDictionaryPath(),
                                          InterfaceTextAnsi(JezykInterfejsu, TTextId::DefaultDictionary));
    DictionaryLoader().LoadUserDictionary(UserDictionaryPath());
}

// The list is stored first, and SaveSentenceLists, as the left operand, runs even when that fails;
// the result is true only if both succeed.
bool TTransUstawienia::SaveUserDictionaries() {
    if (!HasUserDictionaryList(ProgramMode)) return true;
    const bool listSaved = UserDictionaries.SaveToRegistry(UserDictionaryListKeys(AppId, ProgramMode));
    return DictionaryLoader().SaveSentenceLists(UserDictionaryPath(), DataFolderPath) && listSaved;
}

// The order matters. The current dictionary is saved under the old Biezacy before the index
// changes, and the new one is loaded afterwards, with the listeners around both. The index is not
// checked, so an invalid one loads the default path. force reloads even the same index.
void TTransUstawienia::SelectUserDictionary(int index, bool force, bool saveCurrent) {
    if (!force && index == UserDictionaries.Biezacy) return;
    FireListeners(BeforeUserDictionaryListeners);
    if (saveCurrent) DictionaryLoader().SaveUserDictionary(UserDictionaryPath());
    UserDictionaries.Biezacy = index;
    ReportDictionaryLoad(DictionaryLoader().LoadUserDictionary(UserDictionaryPath()));
    FireListeners(AfterUserDictionaryListeners);
}

// This is the same save, switch, load sequence as SelectUserDictionary, but the current dictionary
// is always saved. The flag only changes the path in the two dictionary modes, so elsewhere the
// same file is saved and reloaded.
void TTransUstawienia::SetSlownikTranslatora(bool value) {
    if (value == SlownikTranslatora) return;
    FireListeners(BeforeUserDictionaryListeners);
    DictionaryLoader().SaveUserDictionary(UserDictionaryPath());
    SlownikTranslatora = value;
    ReportDictionaryLoad(DictionaryLoader().LoadUserDictionary(UserDictionaryPath()));
    FireListeners(AfterUserDictionaryListeners);
}

} // namespace pramik2
