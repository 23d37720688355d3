// SPDX-License-Identifier: GPL-3.0-or-later
// A small host of the add-in library: loads Prm2Comm as a host would, makes
// the automation object and translates a file in place through it.
//
//   addin-host [--library PATH] [--dir N] word FILE [--selection START END]
//   addin-host [--library PATH] [--dir N] excel FILE [--selection ROW COL ROWS COLS]
//   addin-host [--library PATH] [--dir N] page FILE
//   addin-host [--library PATH] testcom | register | unregister
//
// word: a plain-text document (lines are paragraphs); excel: tab-separated
// cells; page: an HTML file with the files of its frames. --dir 1 Russian
// into Polish, 2 Polish into Russian (the default keeps the library's).
#include "foundation/Utf8.h"
#include "platform/AddinMemoryHosts.h"
#include "platform/AutomationInterface.h"

#include <cctype>
#include <cstdlib>
#include <dlfcn.h>
#include <iostream>
#include <string>
#include <vector>

using namespace pramik2;

namespace {

int Usage() {
    std::cerr << "usage: addin-host [--library PATH] [--dir N] word|excel|page FILE [--selection ...]\n"
                 "       addin-host [--library PATH] testcom|register|unregister\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string library = PRAMIK2_ADDIN_LIBRARY;
    int direction = 0;
    std::vector<int> selection;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--library" && i + 1 < args.size()) {
            library = args[++i];
        } else if (args[i] == "--dir" && i + 1 < args.size()) {
            direction = std::atoi(args[++i].c_str());
        } else if (args[i] == "--selection") {
            while (i + 1 < args.size() && !args[i + 1].empty() &&
                   std::isdigit(static_cast<unsigned char>(args[i + 1][0])))
                selection.push_back(std::atoi(args[++i].c_str()));
        } else {
            rest.push_back(args[i]);
        }
    }
    if (rest.empty()) return Usage();

    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::cerr << "addin-host: " << dlerror() << "\n";
        return 1;
    }
    const std::string& command = rest[0];
    if (command == "register" || command == "unregister") {
        using Entry = HResult (*)();
        auto entry = reinterpret_cast<Entry>(
            dlsym(handle, command == "register" ? "DllRegisterServer" : "DllUnregisterServer"));
        const HResult hr = entry ? entry() : kEFail;
        dlclose(handle);
        return hr == kSOk ? 0 : 1;
    }
    using Create = IZelviaComm* (*)();
    auto create = reinterpret_cast<Create>(dlsym(handle, "Prm2CommCreateObject"));
    IZelviaComm* comm = create ? create() : nullptr;
    if (!comm) {
        std::cerr << "addin-host: the library makes no automation object\n";
        return 1;
    }
    int status = 0;
    if (direction != 0) comm->put_Direction(direction);
    if (command == "testcom") {
        status = comm->TestCom() == kSOk ? 0 : 1;
    } else if (rest.size() == 2 && (command == "word" || command == "excel" || command == "page")) {
        const std::string& file = rest[1];
        bool ok = false;
        HResult hr = kSOk;
        if (command == "page") {
            std::string error;
            auto page = MemoryHtmlDocument::FromFile(file, error);
            if (!page) {
                std::cerr << "addin-host: " << error << "\n";
                return 1;
            }
            for (const std::string& note : page->Notes) std::cerr << "addin-host: " << note << "\n";
            hr = comm->TranslateIE(page.get(), direction);
            ok = page->Save();
        } else {
            std::string error;
            const std::u16string text = ReadFileWide(file, ok, error);
            if (!ok) {
                std::cerr << "addin-host: " << error << "\n";
                return 1;
            }
            if (command == "word") {
                auto document = MemoryWordDocument::FromPlainText(text);
                if (selection.size() == 2) document->Select(selection[0], selection[1]);
                hr = selection.size() == 2 ? comm->TranslateWordSel(document.get())
                                           : comm->TranslateWordAll(document.get());
                ok = WriteFileWide(file, document->PlainText());
            } else {
                auto sheet = MemorySpreadsheet::FromTabSeparated(text);
                if (selection.size() == 4)
                    sheet->SelectCells({selection[0], selection[1], selection[2], selection[3]});
                hr = selection.size() == 4 ? comm->TranslateExcelSel(sheet.get())
                                           : comm->TranslateExcelAll(sheet.get());
                ok = WriteFileWide(file, sheet->TabSeparated());
            }
        }
        if (hr != kSOk) std::cerr << "addin-host: " << comm->ErrorInfo() << "\n";
        status = hr == kSOk && ok ? 0 : 1;
    } else {
        status = Usage();
    }
    comm->Release();
    // The library stays loaded until the process ends, as in a host.
    return status;
}
