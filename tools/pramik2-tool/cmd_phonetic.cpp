// SPDX-License-Identifier: GPL-3.0-or-later
// `phonetic`: the internal transliteration the phonetic input makes of Russian
// typed by ear, with the dictionaries of a program folder.
#include "dictionary/untSlowniki.h"
#include "engine/untSilnik.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "morphology/untWpisFonetyczny.h"
#include "platform/Folders.h"
#include "tools/pramik2-tool/CodePageIo.h"
#include "tools/pramik2-tool/ProgramFolder.h"
#include "tools/pramik2-tool/RussianNotation.h"
#include "tools/pramik2-tool/ToolCommand.h"

#include <cstdlib>
#include <ostream>

namespace pramik2::tool {

int RunPhonetic(const Args& args, ToolIo& io) {
    Args rest = args;
    std::string programDir;
    TakeOption(rest, "program-dir", programDir);
    RejectUnknownOptions(rest);
    if (rest.empty()) throw UsageError("phonetic needs the TEXT to convert");
    std::string text;
    for (const std::string& part : rest) text += (text.empty() ? "" : " ") + part;
    std::string bytes, bad;
    if (!Utf8ToCp1250(text, bytes, bad)) throw UsageError("the text cannot be read: " + bad);

    // The loader reads the program folder through the folder variables.
    if (const std::string folder = ToolProgramFolder(programDir); !folder.empty())
        SetFolderVariable("PRAMIK2_PROGRAM_DIR", folder);

    // Russian to Polish: the Russian dictionaries and letter set.
    const TOtwarcieSilnika opened =
        TSilnik::Open({.Mode = 1, .ReadSettings = false, .LoadDictionaries = true});
    if (!opened.Load.Ok) io.err << "pramik2-tool phonetic: " << opened.Load.Message << "\n";

    std::string result;
    TranscriptionToRussian(bytes, kScriptByEarWithBoundaries, true, true, result);
    io.out << RussianToUtf8(result, false) << "\n";

    return io.out ? 0 : 1;
}

} // namespace pramik2::tool
