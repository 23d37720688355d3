// SPDX-License-Identifier: GPL-3.0-or-later
// `coverage`: the share of the words of a text (or of a frequency list) whose
// lemma has an entry in the main dictionary of the direction from their language.
#include "dictionary/untLinieSlownika.h"
#include "dictionary/untStart.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "dictionary/untZnajdzOpcje.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Text.h"
#include "tools/pramik2-tool/CodePageIo.h"
#include "tools/pramik2-tool/ProgramFolder.h"
#include "tools/pramik2-tool/ToolCommand.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace pramik2::tool {

namespace {

bool IsWordChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x400 && c <= 0x4FF) || c == 0x301;
}

std::vector<std::u16string> Words(std::u16string_view text) {
    std::vector<std::u16string> words;
    std::u16string w;
    for (char16_t c : text) {
        if (IsWordChar(c)) {
            if (c != 0x301) w += c;
        } else if (!w.empty()) {
            words.push_back(std::move(w));
            w.clear();
        }
    }
    if (!w.empty()) words.push_back(std::move(w));
    return words;
}

} // namespace

int RunCoverage(const Args& args, ToolIo& io) {
    Args rest = args;
    std::string dir, program;
    if (!TakeOption(rest, "dir", dir) || (dir != "ru-pl" && dir != "pl-ru"))
        throw UsageError("--dir ru-pl|pl-ru is required");
    TakeOption(rest, "program", program);
    std::string topText;
    const long long top = TakeOption(rest, "top", topText) ? ParseIntArg("--top", topText) : 0;
    const bool missing = TakeFlag(rest, "missing");
    const bool listRead = TakeFlag(rest, "read");
    RejectUnknownOptions(rest);
    if (rest.size() != 1) throw UsageError("give exactly one FILE");
    const int language = dir == "ru-pl" ? 6 : 0;

    std::ifstream in(rest[0], std::ios::binary);
    if (!in) {
        io.err << "cannot read " << rest[0] << "\n";
        return 1;
    }
    const std::vector<std::string> lines = ReadLines(in);
    // A frequency list has one word per line, maybe followed by a number; it
    // counts each listed word once. Any other file is running text.
    bool list = !lines.empty();
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        std::string a, b, c;
        fields >> a >> b >> c;
        if (!c.empty() || (!b.empty() && b.find_first_not_of("0123456789") != std::string::npos)) {
            list = false;
            break;
        }
    }
    std::vector<std::u16string> words;
    std::size_t lineNumber = 0;
    for (const std::string& line : lines) {
        ++lineNumber;
        std::u16string wide;
        if (!Utf8ToUtf16(line, wide)) {
            // A figure over part of the text would be taken for the whole.
            io.err << "line " << lineNumber << " of the text is not UTF-8\n";
            return 1;
        }
        std::vector<std::u16string> w = Words(wide);
        if (list) {
            if (!w.empty()) words.push_back(w.front());
            if (top > 0 && static_cast<long long>(words.size()) >= top) break;
        } else {
            words.insert(words.end(), w.begin(), w.end());
        }
    }

    const std::string folder = ToolProgramFolder(program);
    StartUp({.Mode = language == 6 ? 1 : 2, .ReadSettings = false, .MakeDictionaries = false});
    const auto path = [&](const char* name) { return (std::filesystem::path(folder) / name).string(); };
    TLinieSlownika mainLines, indexLines;
    const char* mainName = language == 6 ? "ruspol2.sg" : "polrus2.sg";
    const char* indexName = language == 6 ? "rus2.so" : "pol2.so";
    if (folder.empty() || !mainLines.LoadFromFile(path(mainName), kCodecMainDictionary) ||
        !indexLines.LoadFromFile(path(indexName), kCodecFormIndex)) {
        io.err << "cannot read " << mainName << " and " << indexName << " in the program folder '" << folder
               << "'\n";
        return 1;
    }
    ReportDamagedLines(io, path(mainName), mainLines);
    ReportDamagedLines(io, path(indexName), indexLines);
    auto main = MakeMainFormatDictionary(kKindMain, language, language == 6 ? 0 : 6);
    main->BindLines(&mainLines);
    TTransSlownikOdwolan index(kKindFormIndex, kCodecFormIndex, language, language == 6 ? 0 : 6, '\\');
    index.BindLines(&indexLines);

    auto hasEntry = [&](const std::string& headword) {
        TZnajdzOpcje r;
        FillSearchOptions(headword, true, false, true, 0, false, false, false, r);
        return main->Find(r);
    };
    // The lemma of the first reference of text that leads to an entry; empty
    // when none does. With analyse, a form the index lacks goes through the
    // guess rules the translation uses for it.
    auto lemmaWithEntry = [&](const std::string& text, bool analyse) {
        TZnajdzOpcje r;
        FillSearchOptions(text, true, false, true, 0, analyse, false, false, r);
        if (index.FindReferences(r))
            for (const auto& ref : index.References.Items)
                if (hasEntry(ref->Lemma)) return ref->Lemma;
        return std::string();
    };
    long long known = 0, read = 0;
    for (const std::u16string& w : words) {
        const std::string text = WideToText(LowerCaseWide(w), language);
        if (hasEntry(text) || !lemmaWithEntry(text, false).empty()) {
            ++known;
            continue;
        }
        const std::string base = lemmaWithEntry(text, true);
        if (!base.empty()) {
            ++read;
            if (listRead)
                io.out << "read: " << Utf16ToUtf8(w) << "\t" << Utf16ToUtf8(TextToWide(base, language, true))
                       << "\n";
        } else if (missing) {
            io.out << "missing: " << Utf16ToUtf8(w) << "\n";
        }
    }
    auto share = [&](long long n) {
        return words.empty() ? 0.0 : 100.0 * static_cast<double>(n) / static_cast<double>(words.size());
    };
    io.out << (list ? "listed words: " : "words: ") << words.size() << ", with an entry: " << known << " ("
           << std::fixed << std::setprecision(1) << share(known)
           << "%), read from a word with an entry: " << read << ", together: " << known + read << " ("
           << share(known + read) << "%)\n";
    FreeLineCodec();
    return 0;
}

} // namespace pramik2::tool
