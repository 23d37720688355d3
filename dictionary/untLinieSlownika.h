// The line list of one dictionary file: its coded lines, kept exactly as read.
//
// One list may be shared by several dictionary objects (the window-side and
// the engine-side object of a dictionary). The list owns the one lock they all
// use: searches and reads hold it shared, edits hold it exclusive. Nobody holds
// it while calling into a dictionary operation, so an edit that searches first
// never waits for itself.
//
// The list is owned by whoever loads it; the dictionary objects only point at it.
#pragma once

#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

class TLinieSlownika {
  public:
    // The coded lines. Read them under Mutex (shared), change them under
    // Mutex (exclusive).
    std::vector<std::string> Items;
    mutable std::shared_mutex Mutex;

    // Line count under a shared lock.
    int Count() const;
    // A copy of line i under a shared lock; empty outside the list.
    std::string Get(int i) const;
    // Empties the list under an exclusive lock.
    void Clear();

    // Replaces the list by the lines of a text file (LF or CR LF ends a line;
    // a last line without an end counts). False, with the list left as it was,
    // when the file cannot be read.
    bool LoadFromFile(const std::string& path);
};

} // namespace pramik2
