// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/untNotatki.h"

#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Russian.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace pramik2 {

namespace {

constexpr char kLineBreak[] = "\x02\x02";

// Letter case folded for the three code pages of the keys: ASCII, and the
// upper halves of Windows-1250 and -1251 share the 0x20 distance.
unsigned char Fold(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8D:
    case 0x8E:
    case 0x8F: return static_cast<unsigned char>(c + 0x10);
    case 0xA3: return 0xB3;
    case 0xA5: return 0xB9;
    case 0xA8: return 0xB8;
    case 0xAF: return 0xBF;
    default: return c;
    }
}

bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Fold(static_cast<unsigned char>(a[i])) != Fold(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

std::string_view KeyOfLine(std::string_view line) {
    const std::size_t eq = line.find('=');
    return eq == std::string_view::npos ? std::string_view() : line.substr(0, eq);
}

} // namespace

std::string NoteKeyOfHeadword(std::string_view headword, int language) {
    return LatinToCyrillic(headword, language);
}

std::string NotesFilePath(const std::string& dataFolder, int mode) {
    const std::string_view name = NotesFileNames(AppId, mode);
    return name.empty() ? std::string() : dataFolder + std::string(name);
}

bool TNotatki::Load(const std::string& path) {
    path_ = path;
    unreadable_ = false;
    lines_.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;
    std::string bytes;
    bool read = false;
    if (std::filesystem::is_regular_file(path, ec)) {
        try {
            std::ifstream in(path, std::ios::binary);
            if (in) {
                bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                read = !in.bad();
            }
        } catch (const std::exception&) {
            read = false;
        }
    }
    if (!read) {
        unreadable_ = true;
        return false;
    }
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines_.push_back(std::move(line));
        at = end + 1;
    }
    return true;
}

SaveResult TNotatki::Save() {
    if (unreadable_) return {false, "The notes file " + path_ + " could not be read; it is kept as it is."};
    if (path_.empty()) return {false, "The notes have no file."};
    if (lines_.empty()) return DeleteFileIfExists(path_);
    std::vector<std::string_view> views(lines_.begin(), lines_.end());
    return WriteLinesAtomically(path_, views);
}

std::string TNotatki::KeyAt(int index) const {
    if (index < 0 || index >= Count()) return {};
    return std::string(KeyOfLine(lines_[static_cast<std::size_t>(index)]));
}

int TNotatki::IndexOf(std::string_view key) const {
    for (int i = 0; i < Count(); ++i)
        if (SameKey(KeyOfLine(lines_[static_cast<std::size_t>(i)]), key)) return i;
    return -1;
}

int TNotatki::Open(std::string_view key) {
    const int i = IndexOf(key);
    if (i >= 0) return i;
    lines_.push_back(std::string(key) + "=");
    return Count() - 1;
}

std::string TNotatki::NoteAt(int index) const {
    if (index < 0 || index >= Count()) return {};
    const std::string& line = lines_[static_cast<std::size_t>(index)];
    const std::size_t eq = line.find('=');
    std::string note = eq == std::string::npos ? std::string() : line.substr(eq + 1);
    for (std::size_t p = note.find(kLineBreak); p != std::string::npos; p = note.find(kLineBreak, p + 2))
        note.replace(p, 2, "\r\n");
    return note;
}

std::string TNotatki::NoteOf(std::string_view key) const {
    return NoteAt(IndexOf(key));
}

void TNotatki::SetNote(int index, std::string_view note) {
    if (index < 0 || index >= Count()) return;
    std::string stored;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const char c = note[i];
        if (c == '\r') {
            if (i + 1 < note.size() && note[i + 1] == '\n') ++i;
            stored += kLineBreak;
        } else if (c == '\n') {
            stored += kLineBreak;
        } else {
            stored += c;
        }
    }
    std::string& line = lines_[static_cast<std::size_t>(index)];
    line = KeyAt(index) + "=" + stored;
}

void TNotatki::Delete(int index) {
    if (index >= 0 && index < Count()) lines_.erase(lines_.begin() + index);
}

} // namespace pramik2
