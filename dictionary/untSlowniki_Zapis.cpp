// SPDX-License-Identifier: GPL-3.0-or-later
// Saving of the lists the user changes.
#include "dictionary/untSlowniki.h"

#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikSlowo.h"
#include "foundation/untStaleApp.h"
#include "platform/ErrorReport.h"
#include "platform/SafeFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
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

SaveResult Failed(std::string message) {
    SaveResult r;
    r.Ok = false;
    r.Message = std::move(message);
    return r;
}

// Writes a whole list: an empty list deletes the file it was read from (an
// emptied list is no file), never another one.
SaveResult WriteWholeList(TLinieSlownika& list, const std::string& path, const TStanPliku& state) {
    std::shared_lock lock(list.Mutex);
    if (list.Items.empty()) return state.Path == path ? DeleteFileIfExists(path) : SaveResult{};
    std::vector<std::string_view> lines;
    lines.reserve(list.Items.size());
    for (const TLinia& line : std::as_const(list.Items)) lines.push_back(line.View());
    return WriteLinesAtomically(path, lines);
}

using TLinieKluczy = std::map<std::string, std::optional<std::string>>;

// A sense as a save compares it: the code of its sub-record and its text.
using TSensKey = std::pair<std::string, std::string>;

std::set<TSensKey> SenseKeys(const TTransSlownikSlowo& entry) {
    std::set<TSensKey> keys;
    for (int r = 0; r < entry.SubRecords.Count(); ++r) {
        const TTransSlownikPodrekord* record = entry.SubRecords.GetItem(r);
        for (int k = 0; k < record->Senses.Count(); ++k)
            keys.emplace(record->Code, record->Senses.GetItem(k)->ToText());
    }
    return keys;
}

// The line to write under one key of the user dictionary when another program
// changed the same entry since this one read it: this program's version, less
// the senses the other removed, plus the senses the other added. base is the
// line this program's change started from, ours its line now, disk the line
// in the file now (each coded; none: no line).
std::optional<std::string> MergeSenses(const TTransSlownikGlowny& d, const std::optional<std::string>& base,
                                       const std::optional<std::string>& ours,
                                       const std::optional<std::string>& disk) {
    if (!disk || disk == base || disk == ours) return ours;
    auto parse = [&d](const std::string& coded, TTransSlownikSlowo& entry) {
        entry.Parse(DecodeDictionaryLine(coded, d), true, d);
    };
    TTransSlownikSlowo baseEntry, diskEntry, result;
    if (base) parse(*base, baseEntry);
    parse(*disk, diskEntry);
    const std::set<TSensKey> before = SenseKeys(baseEntry);
    const std::set<TSensKey> now = SenseKeys(diskEntry);
    if (ours) {
        parse(*ours, result);
    } else {
        // This program removed the entry: only what the other added stays.
        result.Assign(diskEntry);
        for (int r = 0; r < result.SubRecords.Count(); ++r) result.SubRecords.GetItem(r)->Senses.Clear();
    }
    // Senses the other program removed go.
    for (int r = result.SubRecords.Count() - 1; r >= 0; --r) {
        TTransSlownikPodrekord* record = result.SubRecords.GetItem(r);
        for (int k = record->Senses.Count() - 1; k >= 0; --k) {
            const TSensKey key{record->Code, record->Senses.GetItem(k)->ToText()};
            if (before.contains(key) && !now.contains(key)) record->Senses.Delete(k);
        }
    }
    // Senses the other program added come in, into the sub-record of their code.
    std::set<TSensKey> have = SenseKeys(result);
    for (int r = 0; r < diskEntry.SubRecords.Count(); ++r) {
        const TTransSlownikPodrekord* from = diskEntry.SubRecords.GetItem(r);
        for (int k = 0; k < from->Senses.Count(); ++k) {
            const TTransSlownikZnaczenie& sense = *from->Senses.GetItem(k);
            const TSensKey key{from->Code, sense.ToText()};
            if (before.contains(key) || !have.insert(key).second) continue;
            int into = 0;
            while (into < result.SubRecords.Count() && result.SubRecords.GetItem(into)->Code != from->Code)
                ++into;
            if (into == result.SubRecords.Count()) {
                into = result.SubRecords.AddParsed("", "", d);
                result.SubRecords.GetItem(into)->Assign(*from);
                result.SubRecords.GetItem(into)->Senses.Clear();
            }
            result.SubRecords.GetItem(into)->Senses.AddCopy(sense);
        }
    }
    for (int r = result.SubRecords.Count() - 1; r >= 0; --r)
        if (result.SubRecords.GetItem(r)->Senses.Count() == 0) result.SubRecords.Delete(r);
    if (result.SubRecords.Count() == 0) return std::nullopt;
    return EncodeDictionaryLine(result.ToLine(d), d.CodecMode);
}

// This program's changes made to fit what another program saved meanwhile:
// for the user dictionary, sense by sense; for other lists the line of this
// program stands.
TLinieKluczy FitChanges(const TTransSlownik& keys, const TLinieSlownika& disk, const TLinieKluczy& changes,
                        const TLinieKluczy& bases) {
    const auto* entries = dynamic_cast<const TTransSlownikGlowny*>(&keys);
    if (!entries) return changes;
    TLinieKluczy onDisk;
    for (std::size_t i = 0; i < disk.Items.size(); ++i) {
        const std::string_view line = disk.Items[i].View();
        std::string key = keys.KeyOfCodedLine(line);
        if (changes.contains(key)) onDisk[std::move(key)] = std::string(line);
    }
    TLinieKluczy fitted;
    for (const auto& [key, line] : changes) {
        const auto base = bases.find(key);
        const auto now = onDisk.find(key);
        const std::optional<std::string> diskLine = now == onDisk.end() ? std::nullopt : now->second;
        fitted[key] = base == bases.end() ? line : MergeSenses(*entries, base->second, line, diskLine);
    }
    return fitted;
}

// Saves the list to the file it was read from. Another running program may
// have changed that file meanwhile, so the file is not replaced by this
// program's list: under the file's lock, what is on disk now is read and only
// this program's own changes are applied to it. A list without changes is
// not written at all, and the file is deleted only when this program removed
// its last line.
SaveResult MergeIntoFile(TLinieSlownika& list, const std::string& path, const TTransSlownik& keys) {
    TLinieKluczy changes, bases;
    {
        std::shared_lock lock(list.Mutex);
        changes = list.Changes;
        bases = list.ChangeBases;
    }
    if (changes.empty()) return {};

    const ExclusiveFileLock fileLock(WriteTargetOf(path) + ".lock");
    if (!fileLock.Held()) return Failed("\"" + path + "\" was not saved: " + fileLock.Error());
    TLinieSlownika disk;
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && !disk.LoadFromFile(path, keys.CodecMode))
        return Failed("\"" + path + "\" was not saved: it could not be read again to keep other changes");
    // Lines damaged since the last read are not written back, so they are
    // kept aside before the file is replaced.
    if (const SaveResult kept = KeepDamagedLinesAside(path, disk.DamagedText); !kept.Ok)
        return Failed("\"" + path + "\" was not saved: " + kept.Message);
    const TLinieKluczy fitted = FitChanges(keys, disk, changes, bases);
    const std::vector<TLinia> merged = keys.ApplyChanges(disk.Items.Release(), fitted);

    SaveResult r;
    if (!merged.empty()) {
        std::vector<std::string_view> lines;
        lines.reserve(merged.size());
        for (const TLinia& line : merged) lines.push_back(line.View());
        r = WriteLinesAtomically(path, lines);
    } else if (exists && std::any_of(fitted.begin(), fitted.end(), [](const auto& c) { return !c.second; })) {
        r = DeleteFileIfExists(path);
    }
    if (r.Ok) {
        // Changes made while the file was written stay noted for the next save.
        // A key changed again meanwhile builds on what was written now.
        std::unique_lock lock(list.Mutex);
        for (const auto& [key, line] : changes) {
            const auto it = list.Changes.find(key);
            if (it == list.Changes.end() || it->second == line) {
                if (it != list.Changes.end()) list.Changes.erase(it);
                list.ChangeBases.erase(key);
            } else {
                list.ChangeBases[key] = fitted.at(key);
            }
        }
    }
    return r;
}

// A list whose file could not be read is never written over that file.
SaveResult SaveList(TLinieSlownika& list, const std::string& path, const TStanPliku& state,
                    const TTransSlownik* keys) {
    if (path.empty()) return {};
    SaveResult r;
    if (path.front() != '/')
        // Without a folder for the user's files the name alone is left; it
        // would land wherever the program happened to be started.
        r = Failed("\"" + path + "\" was not saved: the folder for your own files is not known");
    else if (state.Unreadable && state.Path == path)
        r = Refused(path);
    else if (keys && state.Path == path)
        r = MergeIntoFile(list, path, *keys);
    else
        r = WriteWholeList(list, path, state);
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
    return SaveList(s.UserLines, path, s.UserFile, s.UserDictionary.get());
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
    Merge(total, SaveList(s.ArchiveLines, s.ArchiveFile.Path, s.ArchiveFile, s.SentenceArchive.get()));
    Merge(total, SaveList(s.UntranslatedLines, s.UntranslatedFile.Path, s.UntranslatedFile,
                          s.DoNotTranslateList.get()));
    return total;
}

} // namespace pramik2
