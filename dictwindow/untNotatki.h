// SPDX-License-Identifier: GPL-3.0-or-later
// TNotatki: the notes the user attaches to headwords of the stand-alone
// dictionary, one file per direction in the per-user data folder.
//
// File: 8-bit lines ended by CR LF, each key "=" note, in the order the notes
// were added. The key is the headword as the user sees it (Polish in
// Windows-1250, Russian in Windows-1251 Cyrillic); a line break inside a note
// is stored as the two bytes 0x02 0x02 so that a note stays on one line.
// Keys are unique and compared without regard to letter case.
//
// The file is the user's own writing, so a file that exists but could not be
// read is never saved over (Save refuses and says why), and a save goes
// through a temporary file renamed over the old one.
//
// Plain data without widgets; main thread only.
#pragma once

#include "platform/SafeFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

class TNotatki {
  public:
    // Reads the file; a missing file gives no notes. False when the file
    // exists and could not be read: the notes are then empty and Save
    // refuses to write over it.
    bool Load(const std::string& path);
    // Writes the notes back to the file they were loaded from (deletes it
    // when there is none left).
    SaveResult Save();

    int Count() const { return static_cast<int>(lines_.size()); }
    // The key of a line; empty outside the list.
    std::string KeyAt(int index) const;
    // The line of a key (letter case ignored), or -1.
    int IndexOf(std::string_view key) const;
    // The line of a key, added with an empty note when missing.
    int Open(std::string_view key);
    // The note of a line with its line breaks as CR LF; empty outside.
    std::string NoteAt(int index) const;
    // The note of a key, or empty.
    std::string NoteOf(std::string_view key) const;
    // A new note (line breaks CR LF or LF) for a line; empty text keeps the key.
    void SetNote(int index, std::string_view note);
    void Delete(int index);
    void Clear() { lines_.clear(); }

    const std::string& Path() const { return path_; }
    bool Unreadable() const { return unreadable_; }

  private:
    std::string path_;
    bool unreadable_ = false;
    std::vector<std::string> lines_;
};

// The key of a headword in the internal form: Russian converted to Cyrillic.
std::string NoteKeyOfHeadword(std::string_view headword, int language);
// The notes file of a program mode in the data folder (empty outside 5 and 6).
std::string NotesFilePath(const std::string& dataFolder, int mode);

} // namespace pramik2
