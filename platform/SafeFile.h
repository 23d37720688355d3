// SPDX-License-Identifier: GPL-3.0-or-later
// Safe saving of the user's files (user dictionaries, the sentence archive,
// the untranslated words).
//
// A save never leaves a half-written file behind: the text goes to a
// temporary file in the same folder, is flushed to disk, and is then renamed
// over the old file. A reader, or the next start after a crash, sees either
// the old file or the new one, never a mixture. A save that fails leaves the
// old file as it was and says so; it is never reported as a success.
//
// Failures are described in SaveResult::Message and, for the callers that
// want it, passed on through ReportError (platform/ErrorReport.h): the program
// installs a hook that shows them, a headless client drops them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

struct SaveResult {
    bool Ok = true;
    std::string Message; // empty on success
    explicit operator bool() const { return Ok; }
};

// Writes the lines, each ended by "\r\n" (the line break of the dictionary
// files), to path through a temporary file and a rename. The folder must
// exist. The file mode of an existing file is kept; a new file gets 0644.
SaveResult WriteLinesAtomically(const std::string& path, const std::vector<std::string_view>& lines);

// Writes the bytes as they are to path, in the same safe way.
SaveResult WriteFileAtomically(const std::string& path, std::string_view bytes);

// The same for a file that must never be written through a link (a file a
// program run by root puts into a folder others may write to): a symbolic
// link at path is replaced by the new file, never followed.
SaveResult ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// The file a save of path writes: path itself, or, when path is a symbolic
// link (or a chain of them), the file at its end, which need not exist yet.
std::string WriteTargetOf(const std::string& path);

// The mkstemp pattern of the temporary file of a save of target. It names
// the writing process, so that a left-over can be told from a save under way.
std::string TemporaryPathFor(const std::string& target);

// Removes the temporary files that saves of path left behind when their
// process died before the rename (the process no longer runs). Returns how
// many were removed. Called when a file is first read, so left-overs of a
// crash do not pile up.
int RemoveStaleTemporaries(const std::string& path);

// An exclusive advisory lock (flock) on a lock file, held while the object
// lives. Programs that change one file take the lock of that file around
// their read-merge-write, so none loses another's change. The lock file is
// created when missing and left in place (removing it would race).
class ExclusiveFileLock {
  public:
    explicit ExclusiveFileLock(const std::string& lockPath);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    // Why the lock is not held; empty when it is.
    const std::string& Error() const { return error_; }

  private:
    int fd_ = -1;
    std::string error_;
};

// Reads a whole regular file into bytes. A FIFO, a device or a folder is
// refused without reading (a FIFO would wait for a writer, /dev/zero never
// end), and so is a file that could not be read to its end: false, with the
// reason in error.
bool ReadWholeRegularFile(const std::string& path, std::string& bytes, std::string& error);

// What a file about to be opened as a document is, found without opening it
// (opening a FIFO waits for a writer; opening a device may act on it).
enum class TRodzajPliku { Missing, Regular, TooLarge, NotRegular };
// The kind of the file at path; a regular file over maxBytes is TooLarge.
// The reason for anything but Regular is put into error.
TRodzajPliku CheckRegularFile(const std::string& path, std::uint64_t maxBytes, std::string& error);

// Deletes the file; a file that does not exist counts as deleted.
SaveResult DeleteFileIfExists(const std::string& path);

// A test hook run after the temporary file is complete and flushed and before
// it is renamed over the target. Returning false stands for the process dying
// at that point: the writer stops there, leaves the temporary file behind as a
// crash would, and reports failure. An empty function removes the hook.
using SaveInterruptHook = std::function<bool(const std::string& path)>;
void SetSaveInterruptHook(SaveInterruptHook hook);

} // namespace pramik2
