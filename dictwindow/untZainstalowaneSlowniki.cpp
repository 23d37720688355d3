// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/untZainstalowaneSlowniki.h"

#include "dictionary/untSlowniki.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtilsTrans.h"
#include "platform/ErrorReport.h"
#include "settings/untUstawienia.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace pramik2 {

using namespace literals;

namespace {

// Language codes read from an archive must lie in 0 to 7; a higher code marks the archive damaged.
constexpr int kLanguageCount = 8;
// The modes whose default file a kind takes: foreign-to-native first.
constexpr int kModesOfKind[kPlikUzRodzajeCount][2] = {{1, 2}, {5, 6}, {5, 6}, {1, 2}, {1, 2}};

// Kinds 0 and 1 share the user dictionary file name of the mode, and a kind outside 0 to 4 gives
// an empty name.
std::string DefaultFileName(int kind, int appId, int mode) {
    switch (kind) {
    case 0:
    case 1: return std::string(UserDictionaryFileNames(appId, mode));
    case 2: return std::string(NotesFileNames(appId, mode));
    case 3: return std::string(DictionaryFileName(TPlikSlownika::Archive, appId, mode));
    case 4: return std::string(DictionaryFileName(TPlikSlownika::Untranslated, appId, mode));
    default: return {};
    }
}

std::string WithSeparator(std::string folder) {
    // An empty folder stays empty rather than becoming "/", so joining it to a name leaves a bare
    // relative name.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string DataFolderOf(int appId) {
    std::string folder;
    DataFolder(appId, folder);
    return WithSeparator(folder);
}

// The error_code overload turns a failed query into false instead of an exception.
bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at a link itself, so a link whose target is gone still counts as
    // existing. SaveToBytes then fails on it instead of archiving it as empty.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool ReadAll(const std::string& path, std::string& bytes) {
    try {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened fails. Reaching the end sets only the eof and fail bits, so
        // only badbit marks a read error.
        if (!in) return false;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return !in.bad();
    } catch (const std::exception&) {
        ReportCaught("Reading an installed dictionary's file");
        return false;
    }
}

std::string FileNameOf(const std::string& path) {
    // Only '/' separates folders here; a path without one is returned whole.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The user dictionary list of a direction as the settings store it.
TSlownikiUzytkownika ListOfMode(int appId, int mode, const std::string& dataFolder) {
    TSlownikiUzytkownika list;
    // The list is read from the direction's keys, and its default entry is built from this folder
    // and the default dictionary text.
    list.LoadFromRegistry(UserDictionaryListKeys(appId, mode), dataFolder + DefaultFileName(0, appId, mode),
                          InterfaceTextAnsi(kLangPolish, TTextId::DefaultDictionary));
    return list;
}

void PutInt(std::string& out, std::uint32_t v) {
    // Little-endian: 0x01020304 is appended as the bytes 04 03 02 01.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutString(std::string& out, std::string_view s) {
    PutInt(out, static_cast<std::uint32_t>(s.size()));
    out += s;
}

// Reads the archive's integers and strings; any read past the end marks the
// whole reader failed.
class Reader {
  public:
    // The reader keeps only a view, so the bytes must outlive it.
    explicit Reader(std::string_view data) : data_(data) {}
    bool AtEnd() const { return at_ >= data_.size(); }
    bool Failed() const { return failed_; }
    std::uint32_t Int() {
        // Comparing the remaining size rather than at_ + 4 cannot overflow, since at_ never passes
        // the end. Once the reader has failed, every later read returns 0 without moving.
        if (failed_ || data_.size() - at_ < 4) {
            failed_ = true;
            return 0;
        }
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(data_[at_ + i])) << (8 * i);
        at_ += 4;
        return v;
    }
    std::string Bytes(std::uint32_t n) {
        // A damaged length larger than what is left fails here before any string is allocated.
        if (failed_ || data_.size() - at_ < n) {
            failed_ = true;
            return {};
        }
        std::string s(data_.substr(at_, n));
        at_ += n;
        return s;
    }
    // If reading the length fails, Bytes sees failed_ and returns an empty string.
    std::string String() { return Bytes(Int()); }

  private:
    std::string_view data_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

// Whether a record's name fits its kind: the files of kinds 1 to 4 have
// fixed names, and a user dictionary must not take one of those (the user
// would be asked about a dictionary and lose the notes).
bool NameFitsKind(const std::string& name, int kind, int appId) {
    // Example: a kind 0 record named like the notes file of mode 5 is refused, while a kind 2
    // record of that name is accepted. A kind 1 to 4 name that matches none of its own modes
    // fails.
    for (int k = 1; k < kPlikUzRodzajeCount; ++k)
        for (int mode : kModesOfKind[k]) {
            const bool same = name == DefaultFileName(k, appId, mode);
            if (kind == 0 && same) return false;
            if (kind == k && same) return true;
        }
    return kind == 0;
}

} // namespace

bool IsPlainArchiveFileName(std::string_view name) {
    // Example: "../x" and "a/b" fail on the separator and "C:x" on the colon. Bytes from 0x80 up
    // pass, so code-page names are kept.
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

std::string TZainstalowanySlownik::DisplayText() const {
    // The table is built once, in code-page text; a Kind beyond the table gives no prefix.
    static const std::string kinds[kPlikUzRodzajeCount] = {
        "Słownik użytkownika translatora "_cp.str(), "Słownik użytkownika słownika zewnętrznego "_cp.str(),
        "Słownik notatek "_cp.str(), "Słownik archiwum zdań "_cp.str(),
        "Słownik słów nietłumaczonych "_cp.str()};
    std::string text = Kind < kPlikUzRodzajeCount ? kinds[Kind] : "";
    // Any language other than Russian is named Polish on either side.
    text += SourceLanguage == kLangRussian ? "(rosyjsko-" : "(polsko-";
    text += TargetLanguage == kLangRussian ? "rosyjski)" : "polski)";
    if (!Description.empty()) text += " [" + Description + "]";
    return text;
}

SaveResult TZainstalowanySlownik::Restore(int appId, int foreignLanguage) const {
    // An item without content writes an empty file. A write failure, or any kind other than 0,
    // returns right away.
    SaveResult r = WriteFileAtomically(Path, Content ? std::string_view(*Content) : std::string_view());
    if (!r || Kind != 0) return r;
    // The restored dictionary joins the list of its direction.
    const int mode = SourceLanguage == foreignLanguage ? 1 : 2;
    // The folder part keeps its trailing '/', and the list's default entry is built in it.
    const std::string folder = Path.substr(0, Path.size() - FileNameOf(Path).size());
    TSlownikiUzytkownika list = ListOfMode(appId, mode, folder);
    // A path already listed leaves the list as it is, so restoring twice adds no duplicate.
    if (list.IndexOfPath(Path) >= 0) return r;
    list.AddDictionary(Path, Description, true);
    // The file is already written by now; only the list entry failed.
    if (!list.SaveToRegistry(UserDictionaryListKeys(appId, mode)))
        return {false, "The restored dictionary " + Path +
                           " could not be entered in the list of user dictionaries."};
    return r;
}

TZainstalowanySlownik* TZainstalowaneSlowniki::Item(int index) {
    return index >= 0 && index < Count() ? &items_[static_cast<std::size_t>(index)] : nullptr;
}

const TZainstalowanySlownik* TZainstalowaneSlowniki::Item(int index) const {
    return index >= 0 && index < Count() ? &items_[static_cast<std::size_t>(index)] : nullptr;
}

int TZainstalowaneSlowniki::Add(TZainstalowanySlownik item) {
    items_.push_back(std::move(item));
    return Count() - 1;
}

void TZainstalowaneSlowniki::Delete(int index) {
    if (index >= 0 && index < Count()) items_.erase(items_.begin() + index);
}

void TZainstalowaneSlowniki::Enumerate(int appId, int foreignLanguage, int nativeLanguage,
                                       std::string dataFolder) {
    items_.clear();
    AppId = appId;
    ForeignLanguage = static_cast<std::uint8_t>(foreignLanguage);
    NativeLanguage = static_cast<std::uint8_t>(nativeLanguage);
    // The stored folder ends in '/' unless DataFolder gives an empty one. SaveToBytes later writes
    // AppId and the two languages as the archive header.
    DataFolder = dataFolder.empty() ? DataFolderOf(appId) : WithSeparator(std::move(dataFolder));
    for (int kind = 0; kind < kPlikUzRodzajeCount; ++kind) {
        for (int side = 0; side < 2; ++side) {
            const int mode = kModesOfKind[kind][side];
            TZainstalowanySlownik item;
            // Side 0 goes from the foreign to the native language, side 1 the other way.
            item.SourceLanguage = side == 0 ? ForeignLanguage : NativeLanguage;
            item.TargetLanguage = side == 0 ? NativeLanguage : ForeignLanguage;
            item.Kind = static_cast<std::uint8_t>(kind);
            if (kind == 0) {
                const TSlownikiUzytkownika list = ListOfMode(appId, mode, DataFolder);
                for (int i = 0; i < list.Count(); ++i) {
                    const TSlownikUzytkownika* entry = list.GetItem(i);
                    // Listed dictionaries whose file is not a regular file are left out. The item
                    // is reused, and each push_back copies it with the entry's path and
                    // description.
                    if (!IsRegularFile(entry->Lokalizacja)) continue;
                    item.Path = entry->Lokalizacja;
                    item.Description = entry->Opis;
                    items_.push_back(item);
                }
                continue;
            }
            // The other kinds have one fixed file per mode, taken only when it is a regular file.
            item.Path = DataFolder + DefaultFileName(kind, appId, mode);
            if (IsRegularFile(item.Path)) items_.push_back(item);
        }
    }
}

SaveResult TZainstalowaneSlowniki::SaveToBytes(std::string& bytes) {
    bytes.clear();
    PutInt(bytes, static_cast<std::uint32_t>(AppId));
    PutInt(bytes, ForeignLanguage);
    PutInt(bytes, NativeLanguage);
    for (TZainstalowanySlownik& item : items_) {
        if (!item.Selected) continue;
        // A file that is gone is archived empty; one that is there but
        // cannot be read must not be: restoring it would empty the user's file.
        item.Content.reset();
        // Content is read anew here, so an item loaded from an archive is archived with the
        // installed file, not with the bytes it was loaded with.
        if (Exists(item.Path)) {
            std::string content;
            // bytes then holds a partial archive; SaveToFile writes nothing in that case.
            if (!IsRegularFile(item.Path) || !ReadAll(item.Path, content))
                return {false, "The file " + item.Path + " cannot be read; the archive was not written."};
            item.Content = std::move(content);
        }
        PutInt(bytes, item.SourceLanguage);
        PutInt(bytes, item.TargetLanguage);
        // Only the file name is stored; loading joins it to the data folder on the reading side.
        PutString(bytes, FileNameOf(item.Path));
        PutString(bytes, item.Description);
        PutInt(bytes, item.Kind);
        // A file that was gone is written as a zero-length string.
        PutString(bytes, item.Content ? std::string_view(*item.Content) : std::string_view());
    }
    return {};
}

SaveResult TZainstalowaneSlowniki::SaveToFile(const std::string& path) {
    std::string bytes;
    SaveResult r = SaveToBytes(bytes);
    if (!r) return r;
    // The archive file is written only after every selected item was read.
    return WriteFileAtomically(path, bytes);
}

TArchiveRead TZainstalowaneSlowniki::LoadFromBytes(std::string_view bytes, std::string dataFolder) {
    // Records are gathered in a local vector and moved in only at the end, so a Damaged result
    // leaves the list empty and the header fields as they were.
    items_.clear();
    Reader in(bytes);
    const std::uint32_t appId = in.Int();
    const std::uint32_t foreign = in.Int();
    const std::uint32_t native = in.Int();
    if (in.Failed()) return TArchiveRead::Damaged;
    // An archive from a product other than the running program keeps only its AppId; no record is
    // read.
    if (static_cast<int>(appId) != ::pramik2::AppId) {
        AppId = static_cast<int>(appId);
        return TArchiveRead::OtherProduct;
    }
    const std::string folder =
        dataFolder.empty() ? DataFolderOf(static_cast<int>(appId)) : WithSeparator(std::move(dataFolder));
    std::vector<TZainstalowanySlownik> read;
    // Records run to the exact end. A record cut short sets the failed state and refuses the whole
    // archive, while a bare header gives Ok with no items.
    while (!in.AtEnd()) {
        TZainstalowanySlownik item;
        const std::uint32_t source = in.Int();
        const std::uint32_t target = in.Int();
        const std::string name = in.String();
        item.Description = in.String();
        const std::uint32_t kind = in.Int();
        std::string content = in.String();
        if (in.Failed() || source >= kLanguageCount || target >= kLanguageCount ||
            kind >= kPlikUzRodzajeCount || !IsPlainArchiveFileName(name) ||
            !NameFitsKind(name, static_cast<int>(kind), static_cast<int>(appId)))
            return TArchiveRead::Damaged;
        item.SourceLanguage = static_cast<std::uint8_t>(source);
        item.TargetLanguage = static_cast<std::uint8_t>(target);
        item.Kind = static_cast<std::uint8_t>(kind);
        item.Path = folder + name;
        // An empty content leaves Content unset, so Restore writes an empty file.
        if (!content.empty()) item.Content = std::move(content);
        read.push_back(std::move(item));
    }
    AppId = static_cast<int>(appId);
    ForeignLanguage = static_cast<std::uint8_t>(foreign & 0xFF);
    NativeLanguage = static_cast<std::uint8_t>(native & 0xFF);
    DataFolder = folder;
    items_ = std::move(read);
    return TArchiveRead::Ok;
}

TArchiveRead TZainstalowaneSlowniki::LoadFromFile(const std::string& path, std::string dataFolder) {
    // The list is cleared here too, so an Unreadable result also leaves it empty.
    items_.clear();
    std::string bytes;
    if (!IsRegularFile(path) || !ReadAll(path, bytes)) return TArchiveRead::Unreadable;
    return LoadFromBytes(bytes, std::move(dataFolder));
}

std::vector<std::string>
TZainstalowaneSlowniki::RestoreSelected(const std::function<bool(const TZainstalowanySlownik&)>& overwrite,
                                        int programAppId, int programForeignLanguage) const {
    std::vector<std::string> failures;
    for (const TZainstalowanySlownik& item : items_) {
        if (!item.Selected) continue;
        // overwrite is asked only for a file that exists; a refusal skips the item without a
        // failure message.
        if (Exists(item.Path) && !overwrite(item)) continue;
        // The program's own AppId and foreign language, not the archive's, decide the list the
        // dictionary joins. A failure does not stop the remaining items.
        SaveResult r = item.Restore(programAppId, programForeignLanguage);
        if (!r) failures.push_back(r.Message);
    }
    return failures;
}

} // namespace pramik2
