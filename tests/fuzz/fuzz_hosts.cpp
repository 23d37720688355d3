// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz targets for the readers of documents the add-in host and the editors
// open: plain text, tab-separated cells, an HTML page with its frames, and
// RTF; and for the browser host's stream of JSON messages.
// Usage: fuzz_hosts TARGET CORPUS_FOLDER [RUNS] [SEED] [SCALE_TO]
#include "FuzzHarness.h"

#include "app/untRtf.h"
#include "foundation/Json.h"
#include "foundation/Utf8.h"
#include "foundation/untInitAppTrans.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils.h"
#include "hosts/browser/host/NativeMessages.h"
#include "platform/AddinMemoryHosts.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

using namespace pramik2;
using pramik2::fuzz::FuzzTarget;

namespace {

std::filesystem::path WorkFolder() {
    const char* base = std::getenv("PRAMIK2_TEST_TMP");
    static const std::filesystem::path folder =
        std::filesystem::path(base && *base ? base : std::filesystem::temp_directory_path().string()) /
        ("fuzz-hosts-" + std::to_string(::getpid()));
    return folder;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Fail(const char* what) {
    std::cerr << "fault: " << what << "\n";
    std::abort();
}

// A document read from a file: refused or read whole, never cut short.
void Text(std::string_view input) {
    const auto file = WorkFolder() / "doc.txt";
    WriteFile(file, input);
    bool ok = false;
    std::string error;
    const std::u16string text = ReadFileWide(file.string(), ok, error);
    std::u16string direct;
    const bool utf8 = Utf8ToWide(input, direct);
    if (ok != utf8 || (ok && text != direct) || (!ok && error.empty())) Fail("text read");
    if (!ok) return;
    auto document = MemoryWordDocument::FromPlainText(text);
    // Each sentence asked for is found from the start of the document, so
    // the first ones only: the reader is under test, not the host's search.
    const int n = document->SentenceCount(false);
    int end = 0;
    for (int i = 1; i <= std::min(n, 64); ++i) {
        const WordRange r = document->Sentence(false, i);
        if (r.Start != end || r.End <= r.Start) Fail("sentences do not follow each other");
        end = r.End;
    }
    if (n > 0) {
        WordRange first = document->Sentence(false, 1);
        document->Replace(first, u"x");
    }
    (void)document->PlainText();
}

// Cells read, their used range taken and written back; a second reading of
// what was written gives the same cells.
void Cells(std::string_view input) {
    std::u16string text;
    Utf8ToWide(input, text);
    auto sheet = MemorySpreadsheet::FromTabSeparated(text);
    (void)sheet->UsedRange();
    const std::u16string once = sheet->TabSeparated();
    if (once.size() > text.size() + 2) Fail("written cells grew beyond the input");
    (void)MemorySpreadsheet::FromTabSeparated(once)->TabSeparated();
}

// A page in a folder of its own beside a file outside it; its frames may name
// itself, the other page, the outside file or anything else.
void Page(std::string_view input) {
    const auto site = WorkFolder() / "site";
    std::filesystem::create_directories(site);
    WriteFile(WorkFolder() / "x.html", "outside");
    WriteFile(site / "page.html", input);
    WriteFile(site / "a.html", input);
    std::string error;
    auto page = MemoryHtmlDocument::FromFile((site / "page.html").string(), error);
    if (!page) return;
    page->SetTitle(page->Title());
    page->SetBodyInnerHtml(page->BodyInnerHtml());
    (void)page->BodyOuterHtml();
    if (!page->Save()) Fail("page not saved");
    std::ifstream outside(WorkFolder() / "x.html");
    std::string left;
    std::getline(outside, left);
    if (left != "outside") Fail("a file outside the page's folder changed");
}

void Rtf(std::string_view input) {
    RichText text;
    if (!ReadRtf(input, text)) return;
    EditTextAttributes def;
    def.Face = "Arial";
    RichText back;
    if (!ReadRtf(WriteRtf(text, def), back)) Fail("written RTF does not read");
}

std::uint32_t LengthAt(std::string_view bytes, std::size_t at) {
    const auto b = [&](std::size_t k) { return std::uint32_t{static_cast<unsigned char>(bytes[at + k])}; };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

// The browser host's stream: every complete request is answered by one
// message the browser takes (no larger than the limit, a JSON object), a
// refusal where it is not a request; the end of the stream, even inside a
// message, ends the host quietly.
void BrowserMessages(std::string_view input) {
    std::size_t complete = 0;
    for (std::size_t at = 0; input.size() - at >= 4;) {
        const std::uint32_t n = LengthAt(input, at);
        if (input.size() - at - 4 < n) break;
        ++complete;
        at += 4 + n;
    }
    std::size_t at = 0;
    const ReadBytes read = [&](char* data, std::size_t size) {
        if (input.size() - at < size) return false;
        std::memcpy(data, input.data() + at, size);
        at += size;
        return true;
    };
    std::string out;
    const WriteBytes write = [&](const char* data, std::size_t size) {
        out.append(data, size);
        return true;
    };
    // Each unit comes back twice as long, so that answers outgrow requests.
    const NativeTranslator translate = [](std::vector<std::u16string>& units, int direction,
                                          std::vector<std::vector<AlignedWord>>&) {
        if (direction != 1 && direction != 2) Fail("a request of no direction reached the translator");
        for (std::u16string& unit : units) unit += unit;
        return std::string();
    };
    if (ServeNativeMessages(read, write, translate) != 0) Fail("the host failed on its own output");
    std::size_t answers = 0;
    for (std::size_t k = 0; k < out.size(); ++answers) {
        if (out.size() - k < 4) Fail("an answer cut short");
        const std::uint32_t n = LengthAt(out, k);
        k += 4;
        if (n > kNativeMessageLimit || out.size() - k < n) Fail("an answer of a wrong length");
        const auto answer = ParseJson(std::string_view(out).substr(k, n));
        if (!answer || !answer->IsObject()) Fail("an answer that is not a JSON object");
        k += n;
    }
    if (answers != complete) Fail("not one answer per request");
}

const std::map<std::string, FuzzTarget>& Targets() {
    static const std::map<std::string, FuzzTarget> targets = {
        {"addin-text", Text},
        {"addin-tsv", Cells},
        {"addin-html", Page},
        {"rtf", Rtf},
        {"browser-messages", BrowserMessages},
    };
    return targets;
}

std::vector<std::string> Tokens() {
    return {"\t",
            "\n",
            "\r\n",
            "\r",
            ".",
            "!",
            "?",
            " ",
            "=",
            "\xC2\xA0",
            "\xD0\xBA",
            "\xFF",
            "\xE6",
            "<frame src=\"page.html\">",
            "<frame src=\"a.html\">",
            "<frame src=\"../x.html\">",
            "<frame src=\"/etc/hostname\">",
            "<frameset>",
            "</frameset>",
            "<body>",
            "</body>",
            "<title>",
            "</title>",
            "{",
            "}",
            "\\",
            "\\par ",
            "\\up999999999 ",
            "\\dn-99999999999 ",
            "\\f99999 ",
            "\\fonttbl",
            "\\colortbl ;",
            "\\red255",
            "\\u-3 ",
            "\\'e6",
            "\\bin9999 ",
            "\\*",
            "\\uc9 ",
            "(",
            ")",
            "[",
            "]"};
}

} // namespace

int main(int argc, char** argv) {
    const auto command = pramik2::fuzz::ParseFuzzCommand(argc, argv, "fuzz_hosts", Targets(), true, 1 << 20);
    if (!command) return 2;
    InitUtils();
    InitStaleApp();
    InitAppTrans();
    std::filesystem::create_directories(WorkFolder());
    std::vector<std::string> tokens = Tokens();
    if (command->target == "browser-messages") {
        // Message lengths: none, small, at and past the limit, and huge.
        tokens = pramik2::fuzz::JsonTokens();
        for (const char* length : {"\x00\x00\x00\x00", "\x10\x00\x00\x00", "\x00\x00\x10\x00",
                                   "\x01\x00\x10\x00", "\xff\xff\xff\xff"})
            tokens.emplace_back(length, 4);
        for (const char* text : {"\"dir\":\"ru-pl\"", "\"dir\":\"pl-ru\"", "\"dir\":"})
            tokens.emplace_back(text);
    }
    const int ran = pramik2::fuzz::RunFuzz(
        Targets().at(command->target), pramik2::fuzz::ReadCorpus(command->corpus), command->options, tokens);
    std::error_code ec;
    std::filesystem::remove_all(WorkFolder(), ec);
    std::cout << command->target << ": " << ran << " inputs, no fault\n";
    return 0;
}
