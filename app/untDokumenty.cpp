// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untDokumenty.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/untConverters.h"
#include "app/untUtilsEdytor.h"
#include "foundation/Utf8.h"
#include "foundation/untEditOutput.h"
#include "foundation/untRecentFiles.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Registry.h"
#include "platform/Question.h"
#include "platform/SafeFile.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace fs = std::filesystem;

namespace {

// Case-folding key for comparisons: the UTF-8 text widened to UTF-16 and lowered. When the bytes
// are not valid UTF-8, each byte becomes one code unit instead, so callers still get something to
// compare.
std::u16string Folded(std::string_view utf8) {
    std::u16string wide;
    if (!Utf8ToWide(utf8, wide)) wide.assign(utf8.begin(), utf8.end());
    return LowerCaseWide(wide);
}

// The process's current folder with one trailing '/', so a bare name can be appended directly.
// When current_path fails, the path is empty and the result stays empty, with no slash added.
std::string CurrentFolder() {
    std::error_code ec;
    std::string folder = fs::current_path(ec).string();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The size test comes first, so substr is never asked to start past the end.
bool EndsWith(std::u16string_view s, std::u16string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The has-own-file mark of a document record.
bool& OwnFileFlag(TOkno& doc) {
    return doc.Flag2;
}

} // namespace

// Only '/' counts as a separator. "a/b/c.txt" gives "c.txt", a name without a slash comes back
// whole, and a trailing slash gives an empty name.
std::string FileNameOnly(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string RecentFileCaption(int index, std::string_view file, std::string_view currentFolder) {
    if (file.empty()) return {};
    std::string_view text = file;
    // The folder is cut only when the file is strictly longer than it and its prefix matches
    // without regard to case. With folder "/data/Docs/" and file "/data/docs/x.rtf", index 0 gives
    // "&1 x.rtf".
    if (!currentFolder.empty() && file.size() > currentFolder.size() &&
        Folded(file.substr(0, currentFolder.size())) == Folded(currentFolder))
        text = file.substr(currentFolder.size());
    return "&" + std::to_string(index + 1) + " " + std::string(text);
}

bool OpensThroughConverter(std::string_view fileName) {
    // The name is lowered before the tail tests, so "A.DOCX" and "page.HTM" both qualify.
    const std::u16string name = Folded(fileName);
    return EndsWith(name, u".doc") || EndsWith(name, u".docx") || EndsWith(name, u".odt") ||
           EndsWith(name, u".htm") || EndsWith(name, u".html");
}

std::string ConvertedDocumentName(std::string_view fileName) {
    // The last '.' is looked for only in the bare name, so "/a.b/c" gives "c.rtf" and
    // "/x/report.v2.doc" gives "report.v2.rtf".
    std::string name = FileNameOnly(fileName);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return name + ".rtf";
}

std::string TargetDocumentName(std::string_view sourceName, std::string_view extension) {
    std::string name(sourceName);
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    // A '.' before the last '/' belongs to a folder, so the extension is appended. With "_pl",
    // "/a.b/c" gives "/a.b/c_pl", while "/a/c.txt" gives "/a/c_pl.txt".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return name + std::string(extension);
    return name.insert(dot, extension);
}

std::string WithFolder(std::string_view name, std::string_view currentFolder) {
    // A '/' anywhere counts as having a folder, so a relative name such as "sub/x" is returned
    // unchanged.
    if (name.find('/') != std::string_view::npos) return std::string(name);
    return std::string(currentFolder) + std::string(name);
}

std::string AutosaveFileName(int programMode, int side) {
    // Only modes 1 and 2 and sides 0 and 1 have a file. The four pairs map to indexes 1 to 4: mode
    // 1 side 0 gives 1, mode 2 side 1 gives 4.
    if ((programMode != 1 && programMode != 2) || (side != 0 && side != 1)) return {};
    return std::string(AutosaveFileNames(AppId, (programMode - 1) * 2 + side + 1));
}

bool RestorableAutosaveSize(std::int64_t size) {
    // Any size below 1 byte, or above kMaxAutosaveBytes, is refused.
    return size >= 1 && size <= kMaxAutosaveBytes;
}

TFileStamp StampOf(const std::string& path) {
    std::error_code ec;
    TFileStamp stamp;
    const auto size = fs::file_size(path, ec);
    // Either failure leaves the default stamp with Size -1, so an absent file compares equal to a
    // cleared stamp. The time counts from the file clock's epoch and is used only for equality.
    if (ec) return stamp;
    const auto time = fs::last_write_time(path, ec);
    if (ec) return stamp;
    stamp.Size = static_cast<std::int64_t>(size);
    stamp.Time = static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count());
    return stamp;
}

namespace {
int LanguageOf(int side) {
    // Side 1 uses the target language's code page. Any other side, including the hidden editor's
    // -1, uses the source's.
    return side == 1 ? TargetLanguage : SourceLanguage;
}
} // namespace

TDokumenty::TDokumenty(Editor& top, Editor& bottom, TDocumentUi& ui) : top_(top), bottom_(bottom), ui_(ui) {}

bool TDokumenty::HasOwnFile(int side) const {
    // This reads the persisted document record, not ownFile_, and any side other than 1 means the
    // source.
    return Settings().Documents[side == 1 ? 1 : 0].Flag2;
}

bool TDokumenty::Modified(int side) const {
    return (side == 1 ? bottom_ : top_).Modified();
}

void TDokumenty::ClearEditor(int side) {
    // Any other side clears both, recursing once for each.
    if (side != 0 && side != 1) {
        ClearEditor(0);
        ClearEditor(1);
        return;
    }
    Editor& e = EditorOf(side);
    e.SetPlainTextMode(false);
    e.SetTextWide(u"");
    e.SetModified(false);
    Settings().ResetDocument(side);
    // The stamp goes back to the no-file value together with the settings record.
    ownFile_[side] = {};
    ui_.EditorCleared(side);
    ui_.DocumentsChanged();
}

bool TDokumenty::AskSaveEditors(int side) {
    // The source is asked first; a cancel there returns before the target is asked.
    if (side != 0 && side != 1) return AskSaveEditors(0) && AskSaveEditors(1);
    const Editor& e = EditorOf(side);
    // An unmodified or empty editor has nothing to lose, so no question is put.
    if (!e.Modified() || e.TextLength() == 0) return true;
    const int answer = ui_.AskSaveChanges(side);
    if (answer == mrNo) return true;
    // Any answer other than Yes or No counts as a cancel.
    if (answer != mrYes) return false;
    // The text is about to be replaced: a save that did not take place
    // (cancelled, or the file could not be written) keeps it.
    return Save(side);
}

bool TDokumenty::OpenFile(Editor& editor, int side, std::string name, bool import) {
    TTransUstawienia& settings = Settings();
    int format = 6;
    std::string converter;
    if (!name.empty()) {
        // A given name takes the format its name implies; the import path keeps 6 with the
        // converter the user chose.
        format = FileFormatOfName(name);
    } else if (import) {
        int index = -1;
        if (Converters.Import.empty() || !ui_.AskConverterFile(false, Converters.Import, name, index) ||
            index < 0 || index >= static_cast<int>(Converters.Import.size()))
            return false;
        converter = Converters.Import[static_cast<std::size_t>(index)].Name;
        format = 6;
    } else {
        int kind = 1;
        if (!ui_.AskOpenName(name, kind)) return false;
        // Dialog kinds 1 and 6 leave the format to the name; any other chosen kind is used as the
        // format itself.
        format = kind == 1 || kind == 6 ? FileFormatOfName(name) : kind;
    }
    // What the name is, asked before anything opens it: a FIFO would hold
    // the window until someone writes into it, a device may act when opened.
    std::string why;
    switch (CheckRegularFile(name, kMaxDocumentBytes, why)) {
    case TRodzajPliku::Regular: break;
    case TRodzajPliku::Missing:
        // A recent entry whose file is gone is removed, so the menu stops offering it.
        if (RemoveRecentFile(settings.RecentFiles, name)) ui_.RecentFilesChanged();
        ui_.ShowError(TTextId::FileNotFound, FileNameOnly(name));
        return false;
    case TRodzajPliku::NotRegular:
        ui_.ShowText("„" + FileNameOnly(name) +
                     "” nie jest zwykłym plikiem (to folder, potok lub urządzenie) i nie został otwarty.");
        return false;
    case TRodzajPliku::TooLarge:
        ui_.ShowText("Plik „" + FileNameOnly(name) + "” jest większy niż " +
                     std::to_string(kMaxDocumentBytes / (1024 * 1024)) +
                     " MB i nie został otwarty; podziel go na mniejsze pliki.");
        return false;
    }
    if (!import && converter.empty() && OpensThroughConverter(name)) {
        // The converter of the file's kind; without one the file is read as
        // the editor reads any file.
        for (const TConverterEntry& c : Converters.Import) {
            // Padding with spaces makes the search match whole entries only: "docx" is found in "
            // doc docx ", but "doc" never matches inside "docx".
            const std::u16string exts = u" " + Folded(c.Extensions) + u" ";
            const std::u16string file = Folded(name);
            const std::size_t dot = file.find_last_of(u'.');
            if (dot != std::u16string::npos &&
                exts.find(u" " + file.substr(dot + 1) + u" ") != std::u16string::npos) {
                converter = c.Name;
                break;
            }
        }
    }
    bool convert = false;
    // The conversion question comes only for formats 3 and 6 read without a converter, and only
    // when the source language needs native input. Closing the question without Yes or No cancels
    // the open.
    if (converter.empty() && (format == 3 || format == 6) &&
        NeedsNativeInput(SourceLanguage, TEditOutputSettings{})) {
        const int answer = ui_.Ask(TTextId::AskConvertFile, 2);
        if (answer != mrYes && answer != mrNo) return false;
        convert = answer == mrYes;
    }
    std::error_code ec;
    const fs::path folder = fs::absolute(fs::path(name), ec).parent_path();
    // The current folder follows the opened file; a failure is ignored through ec.
    if (!folder.empty()) fs::current_path(folder, ec);
    // An 8-bit file without a mark is read in the code page of the language
    // of the editor it goes into.
    if (!LoadTextFile(editor, name, format, converter, convert, LanguageOf(side))) {
        ui_.ShowError(converter.empty() ? TTextId::OpenFailed : TTextId::ImportFailed);
        return false;
    }
    // What the document held that the editor cannot, said once it is open.
    const std::string dropped = converter.empty() ? std::string() : LastImportDropped();
    // Side 1 is only marked modified, so the save question protects it. The hidden editor (-1)
    // records nothing in the settings.
    if (side == 0) {
        // The full name is kept, so that Save writes where the file came
        // from whatever folder is current by then.
        const std::string full = fs::absolute(fs::path(name), ec).string();
        AddRecentFile(settings.RecentFiles, full);
        ui_.RecentFilesChanged();
        editor.SetModified(false);
        TOkno& doc = settings.Documents[0];
        // A converted document gets the ".rtf" name and no own file, so the next Save asks for a
        // name rather than writing over the original. A native file keeps its full name and its
        // stamp for AutosaveTick.
        if (!converter.empty()) {
            doc.Format = 2;
            doc.FileName = ConvertedDocumentName(name);
            OwnFileFlag(doc) = false;
            ownFile_[0] = {};
        } else {
            doc.Format = format;
            doc.FileName = full;
            OwnFileFlag(doc) = true;
            ownFile_[0] = StampOf(full);
        }
    } else if (side == 1) {
        editor.SetModified(true);
    }
    ui_.DocumentsChanged();
    // What the editor could not take is said now, while the file still has it.
    if (!dropped.empty()) {
        const std::string file = FileNameOnly(name);
        ui_.ShowText(
            "Dokument „" + file + "” zawiera " + dropped +
            ". Edytor przechowuje tylko tekst z formatowaniem znaków, więc nie ma ich w otwartym "
            "tekście ani w jego tłumaczeniu, a plik zapisany z edytora też ich nie będzie miał. Sam "
            "plik „" +
            file +
            "” pozostaje bez zmian. Cały dokument, razem z nimi, przetłumaczy menu Pramik2 w programie "
            "LibreOffice Writer.");
        // The key is the canonical absolute path, normalised the same way as in MayReplace, so
        // another spelling of the same path is still found.
        leftOut_.emplace_back(fs::weakly_canonical(fs::absolute(fs::path(name), ec), ec).string(), dropped);
    }
    return true;
}

bool TDokumenty::SaveFile(int side, std::string name, bool ask, int format) {
    if (ask || name.empty()) {
        // An empty name from the dialog counts as a cancel.
        if (!ui_.AskSaveName(name, format) || name.empty()) return false;
    }
    // The left-out check comes before either write path, so a declined confirmation writes
    // nothing. DocumentSaved runs only after a successful write.
    if (!MayReplace(name)) return false;
    if (format == kFileDocument) return SaveWordDocument(side, name);
    if (!SaveTextFile(EditorOf(side), name, format, "", LanguageOf(side))) {
        ui_.ShowError(TTextId::SaveFailed);
        return false;
    }
    DocumentSaved(side, name, format);
    return true;
}

bool TDokumenty::MayReplace(const std::string& name) {
    if (leftOut_.empty()) return true;
    std::error_code ec;
    const std::string full = fs::weakly_canonical(fs::absolute(fs::path(name), ec), ec).string();
    const auto it =
        std::find_if(leftOut_.begin(), leftOut_.end(), [&](const auto& f) { return f.first == full; });
    if (it == leftOut_.end()) return true;
    // Declining keeps the entry, so the next save under that name asks again.
    if (!ui_.Confirm("Dokument „" + FileNameOnly(name) + "” zawiera " + it->second +
                     ", których edytor nie przechowuje: zapisanie tekstu pod tą nazwą usunie je z pliku. Czy "
                     "zapisać mimo to?"))
        return false;
    // Once replaced, the file has nothing more to lose.
    leftOut_.erase(it);
    return true;
}

bool TDokumenty::SaveWordDocument(int side, const std::string& name) {
    if (!ToWordProcessor) {
        // Without an office program the text can still be kept as rich
        // text, which every word processor reads, under its own name.
        std::string rtf = name;
        const std::size_t dot = rtf.find_last_of('.');
        // The extension is cut only when the last '.' lies in the file's own name: "/a.b/doc"
        // becomes "/a.b/doc.rtf" and "/x/r.docx" becomes "/x/r.rtf".
        if (dot != std::string::npos && rtf.find('/', dot) == std::string::npos) rtf.erase(dot);
        rtf += ".rtf";
        if (!ui_.AskSaveAsRtf(rtf)) return false;
        // This goes back through SaveFile without the dialog, so the left-out check runs again for
        // the new name.
        return SaveFile(side, rtf, false, kFileRtf);
    }
    std::error_code ec;
    const std::string temporary =
        (fs::temp_directory_path(ec) / ("pramik2-eksport-" + std::to_string(::getpid()) + ".rtf")).string();
    std::string error;
    bool ok = SaveEditLines(EditorOf(side), temporary, false);
    if (!ok) error = "Nie można zapisać pliku tymczasowego " + temporary + ".";
    // The converter runs only when the temporary file was written, and it may fill error itself.
    ok = ok && ToWordProcessor(temporary, name, error);
    // The temporary file is removed whether or not the conversion succeeded.
    fs::remove(temporary, ec);
    if (!ok) {
        ui_.ShowText(error);
        return false;
    }
    DocumentSaved(side, name, kFileDocument);
    return true;
}

void TDokumenty::DocumentSaved(int side, const std::string& path, int format) {
    TTransUstawienia& settings = Settings();
    // A bare name gets the current folder in front, so the record, the stamp and the recent list
    // hold a full name.
    const std::string full = WithFolder(path, CurrentFolder());
    EditorOf(side).SetModified(false);
    TOkno& doc = settings.Documents[static_cast<std::size_t>(side)];
    OwnFileFlag(doc) = true;
    doc.Format = format;
    doc.FileName = full;
    // The fresh stamp makes this file the side's own for AutosaveTick, which may then write to it
    // until someone else changes it.
    ownFile_[side] = StampOf(full);
    if (side == 0) {
        AddRecentFile(settings.RecentFiles, full);
        ui_.RecentFilesChanged();
    }
    ui_.DocumentsChanged();
}

bool TDokumenty::New() {
    // Each opening command clears both editors only after the save questions pass, so a cancel
    // leaves both texts untouched.
    if (!AskSaveEditors(-1)) return false;
    ClearEditor(-1);
    return true;
}

bool TDokumenty::Open() {
    if (!AskSaveEditors(-1)) return false;
    ClearEditor(-1);
    return OpenFile(top_, 0, {}, false);
}

bool TDokumenty::Import() {
    if (Converters.Import.empty()) {
        ui_.ShowNoConverters(false);
        return false;
    }
    if (!AskSaveEditors(-1)) return false;
    ClearEditor(-1);
    return OpenFile(top_, 0, {}, true);
}

bool TDokumenty::OpenRecent(int index) {
    if (!AskSaveEditors(-1)) return false;
    ClearEditor(-1);
    const std::vector<std::string>& files = Settings().RecentFiles;
    if (index < 0 || index >= static_cast<int>(files.size())) return false;
    return OpenFile(top_, 0, files[static_cast<std::size_t>(index)], false);
}

bool TDokumenty::OpenTranslation() {
    // Only the target is asked about and cleared; the source stays.
    if (!AskSaveEditors(1)) return false;
    ClearEditor(1);
    return OpenFile(bottom_, 1, {}, false);
}

bool TDokumenty::Save(int side) {
    const TOkno& doc = Settings().Documents[static_cast<std::size_t>(side == 1 ? 1 : 0)];
    // A document without its own file (Flag2 false) goes through the save dialog. One with a file
    // is written in place, in its recorded format.
    return SaveFile(side == 1 ? 1 : 0, doc.FileName, !doc.Flag2, doc.Format);
}

bool TDokumenty::SaveAs(int side) {
    const TOkno& doc = Settings().Documents[static_cast<std::size_t>(side == 1 ? 1 : 0)];
    // The dialog always opens, starting from the recorded name and format.
    return SaveFile(side == 1 ? 1 : 0, doc.FileName, true, doc.Format);
}

bool TDokumenty::Export(int side) {
    if (Converters.Export.empty()) {
        ui_.ShowNoConverters(true);
        return false;
    }
    const TOkno& doc = Settings().Documents[static_cast<std::size_t>(side == 1 ? 1 : 0)];
    std::string name = FileNameOnly(doc.FileName);
    // The export dialog starts with the document's bare name, without its extension.
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos) name.erase(dot);
    int index = -1;
    if (!ui_.AskConverterFile(true, Converters.Export, name, index) || index < 0 ||
        index >= static_cast<int>(Converters.Export.size()) || name.empty())
        return false;
    const TConverterEntry& c = Converters.Export[static_cast<std::size_t>(index)];
    // A chosen name with no '.' in its file part gets the converter's first listed extension:
    // "notes" with "doc wri" becomes "notes.doc".
    if (FileNameOnly(name).find('.') == std::string::npos) {
        const std::string first = c.Extensions.substr(0, c.Extensions.find(' '));
        if (!first.empty()) name += "." + first;
    }
    if (!ExportThroughConverter(name, c.Name, EditorOf(side))) {
        ui_.ShowError(TTextId::ExportFailed);
        return false;
    }
    return true;
}

std::string TDokumenty::AutosavePath(int side) const {
    const std::string name = AutosaveFileName(ProgramMode, side);
    // Empty when the mode or side has no autosave file. Otherwise the file lies in DataFolder,
    // which ends with a separator.
    return name.empty() ? std::string() : DataFolder + name;
}

bool TDokumenty::SaveToAutosave(int side) {
    const std::string path = AutosavePath(side);
    if (path.empty()) return false;
    if (!SaveEditLines(EditorOf(side), path, false)) return false;
    // The stamp records what was written here, so WriteAutosave can tell this file from one
    // another copy wrote later.
    autosave_[side] = StampOf(path);
    return true;
}

void TDokumenty::AutosaveTick(bool busy) {
    if (busy) return;
    const TTransUstawienia& settings = Settings();
    // With AutozapisTylkoTlum set, the loop starts at side 1 and the timer never writes the
    // source.
    for (int side = settings.AutozapisTylkoTlum ? 1 : 0; side <= 1; ++side) {
        if (!Modified(side)) continue;
        const TOkno& doc = settings.Documents[static_cast<std::size_t>(side)];
        // The document's own file is written only while it is the file this
        // program last read or wrote: text changed there by someone else is
        // newer than ours and is not overwritten; ours goes to the autosave
        // file and stays marked as unsaved.
        // A word processor's document is written only by the office program.
        if (doc.Flag2 && doc.Format != kFileDocument && StampOf(doc.FileName) == ownFile_[side]) {
            if (SaveTextFile(EditorOf(side), doc.FileName, doc.Format, "", LanguageOf(side)))
                DocumentSaved(side, doc.FileName, doc.Format);
            else
                ui_.ShowError(TTextId::SaveFailed);
            continue;
        }
        SaveToAutosave(side); // a failure is left for the next tick
    }
}

void TDokumenty::RestoreAutosave() {
    for (int side = 0; side <= 1; ++side) {
        const std::string path = AutosavePath(side);
        if (path.empty()) continue;
        // What is there now is ours to replace or delete at the end.
        autosave_[side] = StampOf(path);
        // Empty or oversized files are not loaded. Their stamp is still kept, so WriteAutosave may
        // delete them when the side is unmodified.
        if (!RestorableAutosaveSize(FileSizeOf(path))) continue;
        Editor& e = EditorOf(side);
        if (!LoadEditLines(e, path)) continue;
        // Restored text is marked modified, so it is asked about and autosaved again instead of
        // passing for saved text.
        e.SetModified(true);
    }
    ui_.DocumentsChanged();
}

void TDokumenty::WriteAutosave() {
    for (int side = 0; side <= 1; ++side) {
        const std::string path = AutosavePath(side);
        if (path.empty()) continue;
        if (Modified(side)) {
            SaveToAutosave(side);
            continue;
        }
        // A file another running copy of the program wrote after we last
        // looked holds that copy's unsaved text: it stays.
        const TFileStamp onDisk = StampOf(path);
        // A modified side never reaches this point. An absent file (Size -1) always falls through,
        // and the delete then only clears the stamp. An existing file is deleted only while it
        // still matches the stamp.
        if (onDisk.Size >= 0 && !(onDisk == autosave_[side])) continue;
        DeleteFileIfExists(path);
        autosave_[side] = {};
    }
}

} // namespace pramik2
