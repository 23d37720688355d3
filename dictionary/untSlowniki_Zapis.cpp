// Saving of the lists the user changes.
#include "dictionary/untSlowniki.h"

#include "foundation/untStaleApp.h"
#include "platform/ErrorReport.h"

#include <mutex>
#include <vector>

namespace pramik2 {

namespace {

bool SavesInThisMode() {
    return ProgramMode != 3 && ProgramMode != 4 && ProgramMode != 7 && ProgramMode != 8;
}

SaveResult Refused(const std::string& path) {
    SaveResult r;
    r.Ok = false;
    r.Message = "\"" + path + "\" was not saved: it could not be read, and saving would replace it";
    return r;
}

// The list replaces the file whole; an empty list deletes the file it was
// read from (an emptied list is no file), never another one. A list whose
// file could not be read is never written over that file.
SaveResult SaveList(TLinieSlownika& list, const std::string& path, const TStanPliku& state) {
    if (path.empty()) return {};
    SaveResult r;
    if (state.Unreadable && state.Path == path) {
        r = Refused(path);
    } else {
        std::shared_lock lock(list.Mutex);
        if (list.Items.empty()) {
            if (state.Path == path) r = DeleteFileIfExists(path);
        } else {
            std::vector<std::string_view> lines;
            lines.reserve(list.Items.size());
            for (const TLinia& line : list.Items) lines.push_back(line.View());
            r = WriteLinesAtomically(path, lines);
        }
    }
    if (!r.Ok) ReportError(r.Message);
    return r;
}

void Merge(SaveResult& total, const SaveResult& one) {
    if (one.Ok) return;
    total.Ok = false;
    if (!total.Message.empty()) total.Message += "\n";
    total.Message += one.Message;
}

} // namespace

SaveResult SaveUserDictionary(const std::string& path) {
    if (!SavesInThisMode()) return {};
    TSlowniki& s = Dictionaries();
    return SaveList(s.UserLines, path, s.UserFile);
}

SaveResult SaveSentenceLists(const std::string& userPath, const std::string& /*dataFolder*/) {
    if (!SavesInThisMode()) return {};
    SaveResult total = SaveUserDictionary(userPath);
    if (ProgramMode != 1 && ProgramMode != 2) return total;
    TSlowniki& s = Dictionaries();
    // Each list goes back to the file it was read from (the data folder's
    // file of the mode it was loaded in), so a save made after the direction
    // changed cannot put one direction's list into the other's file. A list
    // that was never loaded has nothing to write.
    Merge(total, SaveList(s.ArchiveLines, s.ArchiveFile.Path, s.ArchiveFile));
    Merge(total, SaveList(s.UntranslatedLines, s.UntranslatedFile.Path, s.UntranslatedFile));
    return total;
}

} // namespace pramik2
