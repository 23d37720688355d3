// SPDX-License-Identifier: GPL-3.0-or-later
// TZainstalowaneSlowniki: the user's own files of the per-user data folder
// (user dictionaries of both directions, the dictionary window's user
// dictionaries, the notes, the sentence archives, the untranslated words),
// and the archive file (".asu") that carries a chosen set of them to another
// computer.
//
// Archive format, all integers 32-bit little-endian, a string being its
// 32-bit length and that many bytes: a header of the product number, the
// foreign and the native language code; then records up to the end of the
// file, each source language, target language, file name (no folder),
// description, kind (0..4), content size and the file's bytes.
//
// The archive is the only copy a user may have of years of work, and a
// restore writes over installed files, so:
// - an archive is read whole and checked before anything is offered: a
//   damaged or cut-off archive is refused as a whole, never half restored;
// - a name taken from an archive is a plain file name and cannot reach
//   outside the data folder;
// - every file is written through a temporary file renamed over the old one,
//   the archive itself included, and every failure is returned;
// - a file that exists but cannot be read is not archived as empty: the save
//   fails instead.
//
// Main thread only.
#pragma once

#include "platform/SafeFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

enum class TRodzajPlikuUz : std::uint8_t {
    TranslatorUserDictionary = 0,
    DictionaryWindowUserDictionary = 1,
    Notes = 2,
    SentenceArchive = 3,
    Untranslated = 4,
};
inline constexpr int kPlikUzRodzajeCount = 5;

class TZainstalowanySlownik {
  public:
    std::uint8_t SourceLanguage = 0;
    std::uint8_t TargetLanguage = 0;
    std::string Path;
    std::string Description;
    std::uint8_t Kind = 0;
    bool Selected = true;
    // The whole file; none when it is not read yet (or did not exist when
    // the archive was written).
    std::optional<std::string> Content;

    // "Słownik notatek (rosyjsko-polski) [opis]" in Windows-1250.
    std::string DisplayText() const;
    // Writes the content to the path (safely); a translator user dictionary
    // is then entered in the user dictionary list of its direction. An item
    // without content writes an empty file.
    SaveResult Restore(int appId, int foreignLanguage) const;
};

// How reading an archive ended.
enum class TArchiveRead {
    Ok,
    Unreadable,   // the file could not be read
    Damaged,      // cut off or not an archive: nothing taken from it
    OtherProduct, // written by another product (text 2050)
};

class TZainstalowaneSlowniki {
  public:
    // Rebuilds the list from what is installed in the data folder (the
    // product's own when dataFolder is empty).
    void Enumerate(int appId, int foreignLanguage, int nativeLanguage, std::string dataFolder = {});

    // The archive of the selected items, their files read now. Fails (with
    // the file named) when a file that exists cannot be read.
    SaveResult SaveToBytes(std::string& bytes);
    SaveResult SaveToFile(const std::string& path);

    // Reads a whole archive into the list; the records' paths lie in the
    // data folder of the archive's product (dataFolder when given). On any
    // result but Ok the list is left empty. An archive of another product is
    // read (its AppId kept) but reported as OtherProduct.
    TArchiveRead LoadFromBytes(std::string_view bytes, std::string dataFolder = {});
    TArchiveRead LoadFromFile(const std::string& path, std::string dataFolder = {});

    // Restores the selected items. overwrite is asked (with the item) for
    // every selected item whose file exists; false keeps that file. Returns
    // the failures, one message per item that could not be written.
    std::vector<std::string>
    RestoreSelected(const std::function<bool(const TZainstalowanySlownik&)>& overwrite, int programAppId,
                    int programForeignLanguage) const;

    int Count() const { return static_cast<int>(items_.size()); }
    TZainstalowanySlownik* Item(int index);
    const TZainstalowanySlownik* Item(int index) const;
    int Add(TZainstalowanySlownik item);
    void Delete(int index);
    void Clear() { items_.clear(); }

    int AppId = 0;
    std::uint8_t ForeignLanguage = 0;
    std::uint8_t NativeLanguage = 0;
    std::string DataFolder; // with a trailing separator

  private:
    std::vector<TZainstalowanySlownik> items_;
};

// Whether a name read from an archive is a plain file name that stays in the
// folder it is joined to (no separators, not "." or "..", no control bytes).
bool IsPlainArchiveFileName(std::string_view name);

} // namespace pramik2
