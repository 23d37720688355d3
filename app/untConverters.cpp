// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untConverters.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/untRtf.h"
#include "foundation/untUtils_Text.h"
#include "platform/Editor.h"
#include "platform/ErrorReport.h"
#include "platform/Registry.h"
#include "platform/RunProgram.h"
#include "platform/SafeFile.h"

namespace pramik2 {

namespace {

// Function pointer types for the four entry points that LoadConverter resolves by name with dlsym;
// each pointer stays null when its symbol is missing, so every caller checks the one it needs
// before calling it.
typedef long (*InitConverterFn)(void*, const char*);
typedef short (*IsFormatCorrectFn)(TConverterBlock*, TConverterBlock*);
typedef short (*ForeignToRtfFn)(TConverterBlock*, void*, TConverterBlock*, TConverterBlock*, TConverterBlock*,
                                TConverterCallback);
typedef short (*RtfToForeignFn)(TConverterBlock*, void*, TConverterBlock*, TConverterBlock*,
                                TConverterCallback);

// ConverterKey appends "Import" or "Export" to this key, and ReadConverters lists each of the
// key's subkeys as one converter.
constexpr std::string_view kConvertersKey = "SOFTWARE\\Microsoft\\Shared Tools\\Text Converters\\";
constexpr std::string_view kWordPadKey =
    "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\WORDPAD.EXE";
// The starting size of the import stream, 2^20 bytes. ImportOutput enlarges it when a converter
// writes more.
constexpr std::size_t kInitialStream = 1048576;

// One shared state for the loaded converter library and the transfer in progress. The callbacks a
// converter calls take only two longs and no context pointer, so they can reach the buffer and the
// stream only through State().
struct ConverterState {
    void* library = nullptr;
    InitConverterFn init = nullptr;
    IsFormatCorrectFn isFormatCorrect = nullptr;
    ForeignToRtfFn foreignToRtf = nullptr;
    RtfToForeignFn rtfToForeign = nullptr;
    std::string lastError;
    // Set by ImportThroughConverter after a successful parse; it is cleared at the start of each
    // import, so a failed import leaves it empty.
    std::string lastDropped; // what the last import left out, named for the user
    // transfer
    TConverterBlock* buffer = nullptr;
    // Only bytes [0, position) hold RTF; the rest is room still unused.
    std::string stream; // import: collected RTF (size() is the allocated size)
    std::size_t position = 0;
    // Adds up every count the converter reports, including counts that copied nothing because no
    // buffer was set.
    long total = 0;
    // During an export, ExportInput hands out this RTF in chunks, and feed is how much has already
    // gone.
    std::string rtf; // export: what is fed
    std::size_t feed = 0;
};

// Created on first call and kept for the life of the process. Nothing here guards it against use
// from two threads at once.
ConverterState& State() {
    static ConverterState s;
    return s;
}

// A block of 2 * length + 1 zero-filled bytes holding the string.
struct Block {
    std::unique_ptr<char[]> bytes;
    TConverterBlock block{};
    // With size 0 the block holds 2 * length + 1 bytes: "a.doc" (5 characters) gives 11 bytes,
    // with the name in the first 5. With an explicit size, at most size - 1 characters are copied,
    // so the last byte is always zero.
    explicit Block(std::string_view s, std::size_t size = 0) {
        const std::size_t n = size ? size : 2 * s.size() + 1;
        bytes = std::make_unique<char[]>(n);
        std::memset(bytes.get(), 0, n);
        std::memcpy(bytes.get(), s.data(), std::min(s.size(), n - 1));
        block = {n, bytes.get()};
    }
};

// One converter as listed. Registry entries carry a library path; office entries have an empty
// path and are handled by name instead.
struct ConverterEntry {
    std::string name, path, extensions;
};

// ---- LibreOffice as the converter ----
//
// Where an office suite is installed, its filters serve as converters: the
// file is turned into RTF (and back) by a headless office with a profile of
// this process's own (never the user's, which a running office may hold),
// within a time limit. The office's converters follow the registered ones.

struct OfficeFilter {
    std::string_view Name;
    std::string_view Extensions;
    std::string_view Filter; // export: the --convert-to target; import: the input filter, if any
};

// Import entries, matched by their exact Name in OfficeFilterOf. An empty Filter leaves the choice
// of input filter to the office, and HTML names its filter explicitly.
constexpr OfficeFilter kOfficeImport[] = {
    {"Word 97-2007 (LibreOffice)", "doc docx", ""},
    {"OpenDocument (LibreOffice)", "odt", ""},
    {"HTML (LibreOffice)", "htm html", "HTML (StarWriter)"},
};
// Export entries. The text before ':' in Filter is both the extension of the file the office
// writes and the key that ExportRtfThroughOffice matches against the target's extension.
constexpr OfficeFilter kOfficeExport[] = {
    {"Word 2007 (LibreOffice)", "docx", "docx:MS Word 2007 XML"},
    {"Word 97 (LibreOffice)", "doc", "doc:MS Word 97"},
    {"OpenDocument (LibreOffice)", "odt", "odt:writer8"},
    {"HTML (LibreOffice)", "html", "html:HTML (StarWriter)"},
};
// Generous: a cold office on a busy machine takes tens of seconds; the
// limit is there for an office that hangs.
constexpr auto kOfficeTimeLimit = std::chrono::seconds(120);

// The office program: $PRAMIK2_SOFFICE (empty: none), else soffice on the path.
std::string OfficeProgram() {
    // When the variable is set, its value is used even if it is empty, and an empty value means no
    // office, with no search of PATH.
    if (const char* named = std::getenv("PRAMIK2_SOFFICE")) return named;
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    // PATH is split on ':' and searched in order; empty entries are skipped, and the first
    // executable soffice found is used.
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (folder.empty()) continue;
        const std::string candidate = folder + "/soffice";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// Returns null for any name that is not an office entry of that direction. ImportToRtf and
// ExportFromRtf rely on this to choose between the office and a converter library.
const OfficeFilter* OfficeFilterOf(std::string_view name, int direction) {
    if (direction == kConverterImport) {
        for (const OfficeFilter& f : kOfficeImport)
            if (f.Name == name) return &f;
    } else {
        for (const OfficeFilter& f : kOfficeExport)
            if (f.Name == name) return &f;
    }
    return nullptr;
}

// A folder of its own under the temporary folder, removed with the object.
struct TempFolder {
    std::filesystem::path path;
    // mkdtemp replaces the trailing XXXXXX with a unique name and creates the folder. On failure
    // path stays empty, and every caller treats an empty path as "no folder".
    TempFolder() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "pramik2-office-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    // Removes the whole tree, whatever the office left in it. Errors are ignored because a
    // destructor has no one to report them to.
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

// The office profile of this process, made on first use.
const std::filesystem::path& OfficeProfile() {
    // A function-local static, so the profile is created once and then shared by every conversion
    // in the process. If it could not be made, the path stays empty and OfficeConvert refuses each
    // call.
    static TempFolder profile;
    return profile.path;
}

// Runs the office with the arguments, its output into log; false with the
// reason when it cannot start, fails or outlives the time limit (it is then
// ended, with everything it started).
bool RunOffice(const std::string& program, const std::vector<std::string>& arguments, const std::string& log,
               std::string& error) {
    // The argument vector starts with the program itself, followed by the caller's arguments.
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The log is truncated on each run and readable only by the owner. O_CLOEXEC keeps the
    // descriptor from leaking into other children, while RunWithTimeLimit is given it as the
    // office's output.
    const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (output < 0) {
        error = "Nie można uruchomić " + program + ": " + std::strerror(errno);
        return false;
    }
    const TRunResult run = RunWithTimeLimit(all, kOfficeTimeLimit, output);
    ::close(output);
    // Only Exited and Signalled get past the switch. Both then go to Succeeded(), which decides
    // whether the run counts.
    switch (run.End) {
    case TRunResult::TEnd::NotStarted:
        error = "Nie można uruchomić " + program + ": " + std::strerror(run.Error);
        return false;
    case TRunResult::TEnd::Lost:
        error = "LibreOffice: " + std::string(std::strerror(run.Error));
        return false;
    case TRunResult::TEnd::TimedOut:
        error =
            "LibreOffice nie zakończył konwersji w ciągu " + std::to_string(kOfficeTimeLimit.count()) + " s.";
        return false;
    case TRunResult::TEnd::Exited:
    case TRunResult::TEnd::Signalled: break;
    }
    if (!run.Succeeded()) {
        error = "LibreOffice zakończył się błędem.";
        return false;
    }
    return true;
}

// ok is false only when the file could not be opened; whatever bytes were read are returned either
// way.
std::string ReadWhole(const std::filesystem::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Converts input into the folder out (--convert-to target); the converted
// file, or empty with the reason kept as the last error.
std::filesystem::path OfficeConvert(const std::string& input, std::string_view target,
                                    std::string_view inputFilter, const std::filesystem::path& out,
                                    std::string_view outputExtension) {
    ConverterState& s = State();
    const std::string program = OfficeProgram();
    if (program.empty()) {
        s.lastError = "LibreOffice (soffice) nie jest zainstalowany.";
        return {};
    }
    if (OfficeProfile().empty()) {
        s.lastError = "Nie można utworzyć folderu tymczasowego dla LibreOffice.";
        return {};
    }
    // Headless and without restore or lock checks, using this process's own profile passed as a
    // file URL, so a user's running office is not touched.
    std::vector<std::string> arguments{
        "--headless",  "--invisible",   "--nologo",
        "--norestore", "--nolockcheck", "-env:UserInstallation=file://" + OfficeProfile().string()};
    if (!inputFilter.empty()) arguments.push_back("--infilter=" + std::string(inputFilter));
    arguments.insert(arguments.end(), {"--convert-to", std::string(target), "--outdir", out.string(), input});
    std::string error;
    const std::string log = (out / "office.log").string();
    // The office names its output after the input's stem: input "/tmp/w/report.docx" with
    // outputExtension "rtf" is expected as out/report.rtf. The conversion counts as failed when
    // that file is absent, even if the office exited cleanly.
    const std::filesystem::path result =
        out / (std::filesystem::path(input).stem().string() + "." + std::string(outputExtension));
    std::error_code ec;
    if (!RunOffice(program, arguments, log, error) || !std::filesystem::exists(result, ec)) {
        bool read = false;
        std::string said = ReadWhole(log, read);
        // Only the last 300 bytes of the office's log are appended to the message, which keeps it
        // short while holding its final words.
        if (said.size() > 300) said = said.substr(said.size() - 300);
        s.lastError = (error.empty() ? "LibreOffice nie przekształcił pliku " + input + "." : error) +
                      (said.empty() ? std::string() : " " + said);
        return {};
    }
    return result;
}

bool OfficeImportToRtf(const std::string& fileName, const OfficeFilter& filter, std::string& rtf) {
    // A fresh work folder for each call, removed with everything in it when the function returns.
    TempFolder work;
    if (work.path.empty()) return false;
    std::error_code ec;
    const std::string input = std::filesystem::absolute(fileName, ec).string();
    const std::filesystem::path converted =
        OfficeConvert(input, "rtf:Rich Text Format", filter.Filter, work.path, "rtf");
    if (converted.empty()) return false;
    bool ok = false;
    rtf = ReadWhole(converted, ok);
    return ok;
}

bool OfficeExportFromRtf(const std::string& fileName, const OfficeFilter& filter, std::string rtf) {
    TempFolder work;
    if (work.path.empty()) return false;
    // The RTF is named after the target, so the office names its result so.
    const std::filesystem::path target(fileName);
    // Input goes to in/ and output to out/, so the office's result and its log never land in the
    // folder that holds the source RTF.
    const std::filesystem::path input = work.path / "in" / (target.stem().string() + ".rtf");
    std::error_code ec;
    std::filesystem::create_directories(input.parent_path(), ec);
    std::filesystem::create_directories(work.path / "out", ec);
    while (!rtf.empty() && rtf.back() == '\0') rtf.pop_back();
    {
        std::ofstream out(input, std::ios::binary);
        out << rtf;
        if (!out) return false;
    }
    // For "docx:MS Word 2007 XML" this gives "docx", the extension OfficeConvert then looks for in
    // out/.
    const std::string_view extension = filter.Filter.substr(0, filter.Filter.find(':'));
    const std::filesystem::path converted =
        OfficeConvert(input.string(), filter.Filter, "", work.path / "out", extension);
    if (converted.empty()) return false;
    bool ok = false;
    const std::string bytes = ReadWhole(converted, ok);
    // The document is replaced whole or not at all.
    if (!ok || !WriteFileAtomically(fileName, bytes)) {
        State().lastError = "Nie można zapisać pliku " + fileName + ".";
        return false;
    }
    return true;
}

} // namespace

std::string OfficeConverterProgram() {
    return OfficeProgram();
}

bool ExportRtfThroughOffice(const std::string& fileName, std::string rtf, std::string& error) {
    // "letter.docx" gives ".docx", and dropping the dot leaves "docx", which selects the first
    // export filter. A name with no extension matches none and gets the "cannot save in format"
    // message.
    std::string extension = std::filesystem::path(fileName).extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    for (const OfficeFilter& f : kOfficeExport)
        if (f.Filter.substr(0, f.Filter.find(':')) == extension) {
            // Cleared first, so the message read back after a failure is this call's and not one
            // left by an earlier call.
            State().lastError.clear();
            if (OfficeExportFromRtf(fileName, f, std::move(rtf))) return true;
            error = LastConverterError();
            if (error.empty()) error = "LibreOffice nie zamienił dokumentu na format " + extension + ".";
            return false;
        }
    error = "Nie można zapisać dokumentu w formacie \"" + extension + "\".";
    return false;
}

namespace {

// Office entries are listed only when an office program was found, and always after the
// registry's.
void AddOfficeConverters(int direction, std::vector<ConverterEntry>& out) {
    if (OfficeProgram().empty()) return;
    if (direction == kConverterImport)
        for (const OfficeFilter& f : kOfficeImport)
            out.push_back({std::string(f.Name), {}, std::string(f.Extensions)});
    else
        for (const OfficeFilter& f : kOfficeExport)
            out.push_back({std::string(f.Name), {}, std::string(f.Extensions)});
}

// The converters of a direction in key order; a subkey whose values cannot
// be read is skipped. False when the walk itself failed.
bool ReadConverters(int direction, std::vector<ConverterEntry>& out) {
    out.clear();
    try {
        Registry reg(KEY_READ);
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        const std::string key = ConverterKey(direction);
        // A missing converters key is not a failure: the list then holds only the office entries,
        // and the call still returns true.
        if (!reg.OpenKey(key, false)) {
            AddOfficeConverters(direction, out);
            return true;
        }
        const std::vector<std::string> subkeys = reg.GetKeyNames();
        reg.CloseKey();
        // Each subkey is read on its own, so one unreadable entry is reported and skipped while
        // the others are still listed.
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
                ReportCaught("Reading a converter's registry entry");
                reg.CloseKey();
            }
        }
        AddOfficeConverters(direction, out);
        return true;
    } catch (...) {
        ReportCaught("Listing the converters");
        return false;
    }
}

std::string WordPadFolder() {
    try {
        Registry reg(KEY_READ);
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        // Reads the key's unnamed default value, the program's full path, and returns an empty
        // string when the key or the value is absent.
        if (!reg.OpenKey(kWordPadKey, false) || !reg.ValueExists("")) return {};
        const std::filesystem::path exe(reg.ReadString(""));
        std::string folder = exe.parent_path().string();
        // The folder ends in '/' so that a file name can be appended straight on, as LoadConverter
        // does: "/x/y/prog.exe" gives "/x/y/".
        if (!folder.empty() && folder.back() != '/') folder += '/';
        return folder;
    } catch (...) {
        ReportCaught("Finding WordPad's folder");
        return {};
    }
}

// The process's own executable path in upper case, passed to a converter's init entry point as the
// module name. It is empty if the link cannot be read.
std::string ProgramNameUpper() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return UpperCase1250(ec ? std::string() : exe.string());
}

// Only the end of s is lowered, and tail must already be lower case: "A.HTML" ends with ".html".
bool EndsWithNoCase(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && LowerCase1250(s.substr(s.size() - tail.size())) == tail;
}

bool StartsWithNoCase(std::string_view s, std::string_view head) {
    return s.size() >= head.size() && LowerCase1250(s.substr(0, head.size())) == head;
}

// Called whenever the library is dropped, so no entry point survives its library.
void ClearEntryPoints(ConverterState& s) {
    s.init = nullptr;
    s.isFormatCorrect = nullptr;
    s.foreignToRtf = nullptr;
    s.rtfToForeign = nullptr;
}

// Called by an import converter each time it has filled the exchange buffer. It copies count
// bytes, never more than the buffer's size, to the end of the stream, and it always returns 0.
extern "C" long ImportOutput(long count, long /*percent*/) {
    ConverterState& s = State();
    if (count > 0 && s.buffer && s.buffer->Data) {
        const auto n = static_cast<std::size_t>(std::min<long>(count, static_cast<long>(s.buffer->Size)));
        // The stream grows by a quarter plus the chunk once it would be full. With size 1048576,
        // position 1048000 and n 1000, the sum 1049000 reaches the size, so the new size is
        // 1048576 + 262144 + 1000 = 1311720.
        if (s.position + n >= s.stream.size()) s.stream.resize(s.stream.size() + s.stream.size() / 4 + n);
        std::memcpy(s.stream.data() + s.position, s.buffer->Data, n);
        s.position += n;
    }
    s.total += count;
    return 0;
}

// Called by an export converter for its next input. It copies up to kConverterChunk bytes into the
// buffer and returns how many it copied, which is 0 once the whole RTF has been fed.
extern "C" long ExportInput(long /*flags*/, long /*percent*/) {
    ConverterState& s = State();
    if (!s.buffer || !s.buffer->Data) return -8;
    // The buffer was sized kConverterChunk + 1, so a full chunk always fits.
    const std::size_t n = std::min<std::size_t>(kConverterChunk, s.rtf.size() - s.feed);
    std::memcpy(s.buffer->Data, s.rtf.data() + s.feed, n);
    s.feed += n;
    return static_cast<long>(n);
}

} // namespace

// Import and any other value of direction give the Import and Export subkeys of kConvertersKey.
std::string ConverterKey(int direction) {
    return std::string(kConvertersKey) + (direction == kConverterImport ? "Import" : "Export");
}

// Appends to list without clearing it. It is false only when the registry walk itself failed.
bool ListConverterNames(int direction, std::vector<std::string>& list) {
    std::vector<ConverterEntry> entries;
    if (!ReadConverters(direction, entries)) return false;
    for (const auto& e : entries) list.push_back(e.name);
    return true;
}

std::vector<std::pair<std::string, std::string>> ListConverters(int direction) {
    std::vector<ConverterEntry> entries;
    // A failed walk gives the same result as an empty list.
    ReadConverters(direction, entries);
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& e : entries) out.emplace_back(std::move(e.name), std::move(e.extensions));
    return out;
}

// Builds a "label|pattern" filter string. An import entry "doc docx" becomes "Name
// (*.doc;*.docx)|*.doc;*.docx". An export entry keeps only its first extension, since a saved file
// gets just one.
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
    // Drops the '|' after the last pattern; an empty list gives an empty string.
    if (!filter.empty()) filter.pop_back();
    return filter;
}

// Gives one line per converter with its first extension, such as ".doc\r\n".
std::string ConverterExtensions(int direction) {
    std::vector<ConverterEntry> entries;
    ReadConverters(direction, entries);
    std::string out;
    for (const auto& e : entries) out += "." + e.extensions.substr(0, e.extensions.find(' ')) + "\r\n";
    return out;
}

// An index outside the list gives an empty name.
std::string ConverterNameAt(int index, int direction) {
    std::vector<std::string> names;
    ListConverterNames(direction, names);
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                : std::string();
}

// Picks the first name, in list order (registry entries, then office ones), that fits the file's
// extension. For ".doc", names starting with one of the newer prefixes win over the older ones.
// Any other extension gives an empty string.
std::string ConverterForFile(std::string_view fileName, const std::vector<std::string>& names) {
    auto first = [&](auto pred) -> std::string {
        for (const auto& n : names)
            if (pred(n)) return n;
        return {};
    };
    if (EndsWithNoCase(fileName, ".htm") || EndsWithNoCase(fileName, ".html"))
        return first([](const std::string& n) { return LowerCase1250(n).find("html") != std::string::npos; });
    // An office entry named "Word 97-2007 ..." starts with "word 97" when lowered, so it is chosen
    // for a .doc file unless a registry name matches first.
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

// Looks the name up in the listed converters of that direction, loads its library and resolves the
// four entry points. It returns whether a library is held afterwards, with the dlopen message kept
// as the last error when loading fails.
bool LoadConverter(std::string_view name, int direction) {
    ConverterState& s = State();
    s.lastError.clear();
    std::vector<ConverterEntry> entries;
    ReadConverters(direction, entries);
    std::string path;
    // The loop does not stop at a match, so when names repeat, the last entry's path is used.
    for (const auto& e : entries)
        if (e.name == name) path = e.path;
    // With no path registered, three names are tied by substring to converter files in the folder
    // of the program read by WordPadFolder.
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
        // The previous library is released before the new one is opened, so at most one is held at
        // a time.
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

std::string LastImportDropped() {
    return State().lastDropped;
}

// Returns false when the init entry point is missing or returns 0, or when the format check is
// missing or rejects the file. An empty one-byte block serves as the class argument.
bool IsFormatCorrect(const std::string& fileName) {
    ConverterState& s = State();
    if (!s.init) return false;
    const std::string module = ProgramNameUpper();
    if (s.init(nullptr, module.c_str()) == 0) return false;
    if (!s.isFormatCorrect) return false;
    Block file(fileName), cls("");
    return s.isFormatCorrect(&file.block, &cls.block) != 0;
}

// Office names are converted by the office. Any other name needs a loaded library that accepts the
// file and provides the foreign-to-RTF entry point.
bool ImportToRtf(const std::string& fileName, std::string_view converterName, std::string& rtf) {
    ConverterState& s = State();
    if (const OfficeFilter* office = OfficeFilterOf(converterName, kConverterImport)) {
        s.lastError.clear();
        try {
            return OfficeImportToRtf(fileName, *office, rtf);
        } catch (...) {
            ReportCaught("Converting a document through the office");
            return false;
        }
    }
    try {
        if (!LoadConverter(converterName, kConverterImport) || !IsFormatCorrect(fileName)) return false;
        if (!s.foreignToRtf) return false;
        Block file(fileName), cls(""), subset(""), buffer("", kConverterChunk + 1);
        // Set before the call because ImportOutput reaches the buffer only through State(). It is
        // reset right after, before the Block it points into is destroyed.
        s.buffer = &buffer.block;
        // The stream starts zero-filled at its initial size, and it is cleared again on every
        // outcome so the memory is not kept between imports.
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
        // Only the written part of the stream becomes the RTF, not its whole allocated size.
        rtf.assign(s.stream.data(), s.position);
        s.stream.clear();
        return true;
    } catch (...) {
        s.buffer = nullptr;
        s.stream.clear();
        return false;
    }
}

// Mirrors ImportToRtf: office names go through the office, and any other name needs a library
// whose init and RTF-to-foreign entry points are present and whose init returns nonzero.
bool ExportFromRtf(const std::string& fileName, std::string_view converterName, std::string rtf) {
    ConverterState& s = State();
    if (const OfficeFilter* office = OfficeFilterOf(converterName, kConverterExport)) {
        s.lastError.clear();
        try {
            return OfficeExportFromRtf(fileName, *office, std::move(rtf));
        } catch (...) {
            ReportCaught("Converting a document through the office");
            return false;
        }
    }
    try {
        if (!LoadConverter(converterName, kConverterExport) || !s.init) return false;
        const std::string module = ProgramNameUpper();
        if (s.init(nullptr, module.c_str()) == 0) return false;
        if (!s.rtfToForeign) return false;
        while (!rtf.empty() && rtf.back() == '\0') rtf.pop_back();
        // Trailing zero bytes were removed just above, so they are not fed to the converter as
        // part of the RTF.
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

// Reads the file through the converter, parses the RTF and, only when both steps succeed, replaces
// the editor's content. The editor is left untouched on any failure.
bool ImportThroughConverter(const std::string& fileName, std::string_view converterName, Editor& editor) {
    State().lastDropped.clear();
    std::string rtf;
    if (!ImportToRtf(fileName, converterName, rtf)) return false;
    RichText text;
    TRtfDropped dropped;
    if (!ReadRtf(rtf, text, &dropped)) return false;
    // Names what the RTF reader left out, for LastImportDropped to report to the user.
    State().lastDropped = DroppedContentNames(dropped);
    editor.SetContent(text);
    return true;
}

// The editor's content and default attributes are written as RTF and handed to ExportFromRtf.
bool ExportThroughConverter(const std::string& fileName, std::string_view converterName, Editor& editor) {
    return ExportFromRtf(fileName, converterName, WriteRtf(editor.Content(), editor.DefaultAttributes()));
}

} // namespace pramik2
