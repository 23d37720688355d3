// SPDX-License-Identifier: GPL-3.0-or-later
// The two documents of the translator window without widgets: New, Open,
// Open translation, Attach, Import, Save, Save as, Export, the recent files,
// the questions that protect unsaved text and the autosave files that carry
// both texts from one run to the next.
//
// The editors are reached through platform/Editor.h and the user through
// TDocumentUi, so every command runs the same in a test as in the window.
// Files are written through the editor-access functions, which replace a
// file by a rename: a failed write leaves the old file and is reported.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "platform/Editor.h"

namespace pramik2 {

// Autosave files larger than this (or empty) are not restored.
inline constexpr std::int64_t kMaxAutosaveBytes = 0xA00000;

// The name of a path without its folder.
std::string FileNameOnly(std::string_view path);
// The recent-file entry i (0..3): "&<i+1> <name>", the name without the
// current folder when it starts with it (compared without regard to case);
// empty when there is no file.
std::string RecentFileCaption(int index, std::string_view file, std::string_view currentFolder);
// Files these extensions (any case) go through an office converter when opened.
bool OpensThroughConverter(std::string_view fileName);
// A converted document's name: the file's name without folder and extension, plus ".rtf".
std::string ConvertedDocumentName(std::string_view fileName);
// The name of an unsaved translation of the source document: the extension
// setting inserted before the last '.' of the name (appended when it has none).
std::string TargetDocumentName(std::string_view sourceName, std::string_view extension);
// A name without a folder gets the current folder in front.
std::string WithFolder(std::string_view name, std::string_view currentFolder);
// The autosave file of a side (0 source, 1 target) in a program mode (1, 2); empty otherwise.
std::string AutosaveFileName(int programMode, int side);
bool RestorableAutosaveSize(std::int64_t size);

// What a file on disk looked like when this program last read or wrote it:
// a later change by someone else shows as a different stamp.
struct TFileStamp {
    std::int64_t Size = -1; // -1: no file
    std::int64_t Time = 0;  // modification time, nanoseconds
    friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
};
TFileStamp StampOf(const std::string& path);

// One installed office converter as the import and export dialogs offer it.
struct TConverterEntry {
    std::string Name;       // shown in the filter and handed to the converter
    std::string Extensions; // "doc wri": the first one is the default extension
};

// The user's side of the document commands.
class TDocumentUi {
  public:
    virtual ~TDocumentUi() = default;
    // The save question for a side's document (Yes, No, Cancel: mrYes, mrNo, mrCancel).
    virtual int AskSaveChanges(int side) = 0;
    // A question of the interface texts with its buttons (0 OK, 1 yes/no, 2 yes/no/cancel).
    virtual int Ask(TTextId textId, int buttons) = 0;
    // An error message of the interface texts, "%s" replaced by arg.
    virtual void ShowError(TTextId textId, std::string_view arg = {}) = 0;
    // The open dialog; kind: the chosen entry's document kind. False: cancelled.
    virtual bool AskOpenName(std::string& name, int& kind) = 0;
    // The save dialog filled with name on the entry of kind; both are updated. False: cancelled.
    virtual bool AskSaveName(std::string& name, int& kind) = 0;
    // The import (or export) dialog over the installed converters; the chosen
    // converter's index. The export dialog starts with name filled in.
    virtual bool AskConverterFile(bool exporting, const std::vector<TConverterEntry>& converters,
                                  std::string& name, int& converter) = 0;
    // Import or export was asked for while no converter is installed: the
    // user is told why nothing can happen.
    virtual void ShowNoConverters(bool exporting) = 0;
    // A message of its own (UTF-8), with OK.
    virtual void ShowText(std::string_view text) = 0;
    // A question of its own (UTF-8), Yes or No: true for Yes.
    virtual bool Confirm(std::string_view text) = 0;
    // A word processor's document was asked for but nothing can write one:
    // may the text be saved as rich text under this name instead?
    virtual bool AskSaveAsRtf(const std::string& rtfName) = 0;
    // The editor of a side has been emptied for a new document (fonts, maps).
    virtual void EditorCleared(int side) = 0;
    // Pane captions, recent-file menu.
    virtual void DocumentsChanged() = 0;
    virtual void RecentFilesChanged() = 0;
};

// How the converters are found and used; empty lists mean none is installed.
struct TConverters {
    std::vector<TConverterEntry> Import, Export;
};

class TDokumenty {
  public:
    // top, bottom: the source and target editors.
    TDokumenty(Editor& top, Editor& bottom, TDocumentUi& ui);

    Editor& EditorOf(int side) { return side == 1 ? bottom_ : top_; }
    bool HasOwnFile(int side) const;
    bool Modified(int side) const;

    // Side 0 or 1, any other value both.
    void ClearEditor(int side);
    // False when the user cancelled, or asked for a save that did not take place.
    bool AskSaveEditors(int side);
    // Loads a file (a name, or the open or import dialog when empty) into an
    // editor; side: the editor's document (0, 1; -1 for the hidden editor).
    bool OpenFile(Editor& editor, int side, std::string name, bool import);
    bool SaveFile(int side, std::string name, bool ask, int format);

    // -- the commands
    bool New();
    bool Open();
    bool Import();
    bool OpenRecent(int index);
    bool OpenTranslation();
    bool Save(int side);
    bool SaveAs(int side);
    bool Export(int side);

    // -- autosave
    std::string AutosavePath(int side) const;
    // The timer's tick; nothing while a translation runs.
    void AutosaveTick(bool busy);
    void RestoreAutosave();
    void WriteAutosave();

    TConverters Converters;
    // Turns a rich-text file into the word processor's document named by
    // the target's extension; false with a reason. Empty: none installed.
    std::function<bool(const std::string& rtf, const std::string& target, std::string& error)>
        ToWordProcessor;
    // The folder of the autosave files, with a trailing separator.
    std::string DataFolder;
    TTrybProgramu ProgramMode = kModeTranslateRuPl;

  private:
    bool SaveWordDocument(int side, const std::string& name);
    void DocumentSaved(int side, const std::string& path, int format);
    bool SaveToAutosave(int side);
    // False when the user would rather not replace a document whose
    // pictures, headers... were left out when it was opened.
    bool MayReplace(const std::string& name);

    Editor& top_;
    Editor& bottom_;
    TDocumentUi& ui_;
    TFileStamp ownFile_[2];  // the document's own file as last read or written here
    TFileStamp autosave_[2]; // the autosave file as last restored or written here
    // Documents opened here whose pictures, headers... the editors could not
    // take (full name, what was left out): writing over one would lose them.
    std::vector<std::pair<std::string, std::string>> leftOut_;
};

} // namespace pramik2
