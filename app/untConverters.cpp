// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untConverters.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/untRtf.h"
#include "foundation/untUtils_Text.h"
#include "platform/Editor.h"
#include "platform/Registry.h"

namespace pramik2 {

namespace {

typedef long (*InitConverterFn)(void*, const char*);
typedef short (*IsFormatCorrectFn)(TConverterBlock*, TConverterBlock*);
typedef short (*ForeignToRtfFn)(TConverterBlock*, void*, TConverterBlock*, TConverterBlock*, TConverterBlock*,
                                TConverterCallback);
typedef short (*RtfToForeignFn)(TConverterBlock*, void*, TConverterBlock*, TConverterBlock*,
                                TConverterCallback);

constexpr std::string_view kConvertersKey = "SOFTWARE\\Microsoft\\Shared Tools\\Text Converters\\";
constexpr std::string_view kWordPadKey =
    "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\WORDPAD.EXE";
constexpr std::size_t kInitialStream = 1048576;

struct ConverterState {
    void* library = nullptr;
    InitConverterFn init = nullptr;
    IsFormatCorrectFn isFormatCorrect = nullptr;
    ForeignToRtfFn foreignToRtf = nullptr;
    RtfToForeignFn rtfToForeign = nullptr;
    std::string lastError;
    // transfer
    TConverterBlock* buffer = nullptr;
    std::string stream; // import: collected RTF (size() is the allocated size)
    std::size_t position = 0;
    long total = 0;
    std::string rtf; // export: what is fed
    std::size_t feed = 0;
};

ConverterState& State() {
    static ConverterState s;
    return s;
}

// A block of 2 * length + 1 zero-filled bytes holding the string.
struct Block {
    std::unique_ptr<char[]> bytes;
    TConverterBlock block{};
    explicit Block(std::string_view s, std::size_t size = 0) {
        const std::size_t n = size ? size : 2 * s.size() + 1;
        bytes = std::make_unique<char[]>(n);
        std::memset(bytes.get(), 0, n);
        std::memcpy(bytes.get(), s.data(), std::min(s.size(), n - 1));
        block = {n, bytes.get()};
    }
};

struct ConverterEntry {
    std::string name, path, extensions;
};

// The converters of a direction in key order; a subkey whose values cannot
// be read is skipped. False when the walk itself failed.
bool ReadConverters(int direction, std::vector<ConverterEntry>& out) {
    out.clear();
    try {
        Registry reg(KEY_READ);
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        const std::string key = ConverterKey(direction);
        if (!reg.OpenKey(key, false)) return true;
        const std::vector<std::string> subkeys = reg.GetKeyNames();
        reg.CloseKey();
        for (const std::string& sub : subkeys) {
            try {
                if (!reg.OpenKey(key + "\\" + sub, false)) continue;
                ConverterEntry e;
                e.name = reg.ReadString("Name");
                e.path = reg.ValueExists("Path") ? reg.ReadString("Path") : std::string();
                e.extensions = reg.ValueExists("Extensions") ? reg.ReadString("Extensions") : std::string();
                reg.CloseKey();
                out.push_back(std::move(e));
            } catch (...) {
                reg.CloseKey();
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

std::string WordPadFolder() {
    try {
        Registry reg(KEY_READ);
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!reg.OpenKey(kWordPadKey, false) || !reg.ValueExists("")) return {};
        const std::filesystem::path exe(reg.ReadString(""));
        std::string folder = exe.parent_path().string();
        if (!folder.empty() && folder.back() != '/') folder += '/';
        return folder;
    } catch (...) {
        return {};
    }
}

std::string ProgramNameUpper() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return UpperCase1250(ec ? std::string() : exe.string());
}

bool EndsWithNoCase(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && LowerCase1250(s.substr(s.size() - tail.size())) == tail;
}

bool StartsWithNoCase(std::string_view s, std::string_view head) {
    return s.size() >= head.size() && LowerCase1250(s.substr(0, head.size())) == head;
}

void ClearEntryPoints(ConverterState& s) {
    s.init = nullptr;
    s.isFormatCorrect = nullptr;
    s.foreignToRtf = nullptr;
    s.rtfToForeign = nullptr;
}

extern "C" long ImportOutput(long count, long /*percent*/) {
    ConverterState& s = State();
    if (count > 0 && s.buffer && s.buffer->Data) {
        const auto n = static_cast<std::size_t>(std::min<long>(count, static_cast<long>(s.buffer->Size)));
        if (s.position + n >= s.stream.size()) s.stream.resize(s.stream.size() + s.stream.size() / 4 + n);
        std::memcpy(s.stream.data() + s.position, s.buffer->Data, n);
        s.position += n;
    }
    s.total += count;
    return 0;
}

extern "C" long ExportInput(long /*flags*/, long /*percent*/) {
    ConverterState& s = State();
    if (!s.buffer || !s.buffer->Data) return -8;
    const std::size_t n = std::min<std::size_t>(kConverterChunk, s.rtf.size() - s.feed);
    std::memcpy(s.buffer->Data, s.rtf.data() + s.feed, n);
    s.feed += n;
    return static_cast<long>(n);
}

} // namespace

std::string ConverterKey(int direction) {
    return std::string(kConvertersKey) + (direction == kConverterImport ? "Import" : "Export");
}

bool ListConverterNames(int direction, std::vector<std::string>& list) {
    std::vector<ConverterEntry> entries;
    if (!ReadConverters(direction, entries)) return false;
    for (const auto& e : entries) list.push_back(e.name);
    return true;
}

std::vector<std::pair<std::string, std::string>> ListConverters(int direction) {
    std::vector<ConverterEntry> entries;
    ReadConverters(direction, entries);
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& e : entries) out.emplace_back(std::move(e.name), std::move(e.extensions));
    return out;
}

std::string ConverterFilter(int direction) {
    std::vector<ConverterEntry> entries;
    ReadConverters(direction, entries);
    std::string filter;
    for (const auto& e : entries) {
        std::string ext = e.extensions;
        if (direction == kConverterImport) {
            std::string joined;
            for (char c : ext) joined += c == ' ' ? std::string(";*.") : std::string(1, c);
            ext = joined;
        } else if (const auto blank = ext.find(' '); blank != std::string::npos) {
            ext.resize(blank);
        }
        const std::string pattern = "*." + ext;
        filter += e.name + " (" + pattern + ")|" + pattern + "|";
    }
    if (!filter.empty()) filter.pop_back();
    return filter;
}

std::string ConverterExtensions(int direction) {
    std::vector<ConverterEntry> entries;
    ReadConverters(direction, entries);
    std::string out;
    for (const auto& e : entries) out += "." + e.extensions.substr(0, e.extensions.find(' ')) + "\r\n";
    return out;
}

std::string ConverterNameAt(int index, int direction) {
    std::vector<std::string> names;
    ListConverterNames(direction, names);
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                : std::string();
}

std::string ConverterForFile(std::string_view fileName, const std::vector<std::string>& names) {
    auto first = [&](auto pred) -> std::string {
        for (const auto& n : names)
            if (pred(n)) return n;
        return {};
    };
    if (EndsWithNoCase(fileName, ".htm") || EndsWithNoCase(fileName, ".html"))
        return first([](const std::string& n) { return LowerCase1250(n).find("html") != std::string::npos; });
    if (EndsWithNoCase(fileName, ".doc")) {
        static constexpr std::string_view newer[] = {"word xp",    "word 2000",    "word 97",
                                                     "ms word xp", "ms word 2000", "ms word 97"};
        static constexpr std::string_view older[] = {"word 6.0", "word 95", "ms word 6.0", "ms word 95"};
        auto startsWithAny = [](const auto& heads) {
            return [&heads](const std::string& n) {
                return std::any_of(std::begin(heads), std::end(heads),
                                   [&n](std::string_view h) { return StartsWithNoCase(n, h); });
            };
        };
        std::string found = first(startsWithAny(newer));
        if (found.empty()) found = first(startsWithAny(older));
        return found;
    }
    return {};
}

std::string ConverterForFile(std::string_view fileName) {
    std::vector<std::string> names;
    ListConverterNames(kConverterImport, names);
    return ConverterForFile(fileName, names);
}

bool LoadConverter(std::string_view name, int direction) {
    ConverterState& s = State();
    s.lastError.clear();
    std::vector<ConverterEntry> entries;
    ReadConverters(direction, entries);
    std::string path;
    for (const auto& e : entries)
        if (e.name == name) path = e.path;
    if (path.empty()) {
        const std::string n(name);
        if (n.find("Word 6.0/95") != std::string::npos)
            path = WordPadFolder() + "mswd6_32.wpc";
        else if (n.find("Windows Write") != std::string::npos)
            path = WordPadFolder() + "write32.wpc";
        else if (n.find("WordPad") != std::string::npos)
            path = WordPadFolder() + "mswd6_32.wpc";
    }
    if (!path.empty()) {
        UnloadConverter();
        s.library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (s.library) {
            s.init = reinterpret_cast<InitConverterFn>(::dlsym(s.library, "InitConverter32"));
            s.isFormatCorrect = reinterpret_cast<IsFormatCorrectFn>(::dlsym(s.library, "IsFormatCorrect32"));
            s.foreignToRtf = reinterpret_cast<ForeignToRtfFn>(::dlsym(s.library, "ForeignToRtf32"));
            s.rtfToForeign = reinterpret_cast<RtfToForeignFn>(::dlsym(s.library, "RtfToForeign32"));
        } else {
            const char* why = ::dlerror();
            s.lastError = why ? why : path;
        }
    }
    if (!s.library) ClearEntryPoints(s);
    return s.library != nullptr;
}

void UnloadConverter() {
    ConverterState& s = State();
    if (s.library) ::dlclose(s.library);
    s.library = nullptr;
    ClearEntryPoints(s);
}

std::string LastConverterError() {
    return State().lastError;
}

bool IsFormatCorrect(const std::string& fileName) {
    ConverterState& s = State();
    if (!s.init) return false;
    const std::string module = ProgramNameUpper();
    if (s.init(nullptr, module.c_str()) == 0) return false;
    if (!s.isFormatCorrect) return false;
    Block file(fileName), cls("");
    return s.isFormatCorrect(&file.block, &cls.block) != 0;
}

bool ImportToRtf(const std::string& fileName, std::string_view converterName, std::string& rtf) {
    ConverterState& s = State();
    try {
        if (!LoadConverter(converterName, kConverterImport) || !IsFormatCorrect(fileName)) return false;
        if (!s.foreignToRtf) return false;
        Block file(fileName), cls(""), subset(""), buffer("", kConverterChunk + 1);
        s.buffer = &buffer.block;
        s.stream.assign(kInitialStream, '\0');
        s.position = 0;
        s.total = 0;
        const short result =
            s.foreignToRtf(&file.block, nullptr, &buffer.block, &cls.block, &subset.block, ImportOutput);
        s.buffer = nullptr;
        if (result != 0) {
            s.stream.clear();
            return false;
        }
        rtf.assign(s.stream.data(), s.position);
        s.stream.clear();
        return true;
    } catch (...) {
        s.buffer = nullptr;
        s.stream.clear();
        return false;
    }
}

bool ExportFromRtf(const std::string& fileName, std::string_view converterName, std::string rtf) {
    ConverterState& s = State();
    try {
        if (!LoadConverter(converterName, kConverterExport) || !s.init) return false;
        const std::string module = ProgramNameUpper();
        if (s.init(nullptr, module.c_str()) == 0) return false;
        if (!s.rtfToForeign) return false;
        while (!rtf.empty() && rtf.back() == '\0') rtf.pop_back();
        Block file(fileName), cls(""), buffer("", kConverterChunk + 1);
        s.buffer = &buffer.block;
        s.rtf = std::move(rtf);
        s.feed = 0;
        const short result = s.rtfToForeign(&file.block, nullptr, &buffer.block, &cls.block, ExportInput);
        s.buffer = nullptr;
        s.rtf.clear();
        return result == 0;
    } catch (...) {
        s.buffer = nullptr;
        s.rtf.clear();
        return false;
    }
}

bool ImportThroughConverter(const std::string& fileName, std::string_view converterName, Editor& editor) {
    std::string rtf;
    if (!ImportToRtf(fileName, converterName, rtf)) return false;
    RichText text;
    if (!ReadRtf(rtf, text)) return false;
    editor.SetContent(text);
    return true;
}

bool ExportThroughConverter(const std::string& fileName, std::string_view converterName, Editor& editor) {
    return ExportFromRtf(fileName, converterName, WriteRtf(editor.Content(), editor.DefaultAttributes()));
}

} // namespace pramik2
