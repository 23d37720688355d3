// SPDX-License-Identifier: GPL-3.0-or-later
// `build-dict`: the coded dictionary, category and collocation files of the
// program folder from the lexicon sources.
#include "dictionary/untStart.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "tools/dictbuild/BuildDict.h"
#include "tools/pramik2-tool/ToolCommand.h"

#include <filesystem>
#include <ostream>
#include <system_error>

namespace pramik2::tool {

int RunBuildDict(const Args& args, ToolIo& io) {
    Args rest = args;
    dictbuild::BuildOptions options;
    if (!TakeOption(rest, "lexicon", options.lexiconDir)) throw UsageError("--lexicon DIR is required");
    if (!TakeOption(rest, "out", options.outDir)) throw UsageError("--out DIR is required");
    TakeOption(rest, "forms", options.formsDir);
    TakeOption(rest, "senses", options.sensesDir);
    std::string reportDir;
    TakeOption(rest, "report", reportDir);
    const bool headwordsOnly = TakeFlag(rest, "headwords-only");
    RejectUnknownOptions(rest);
    if (!rest.empty()) throw UsageError("unexpected argument " + rest[0]);

    // Without the inflection lists the word-form index knows the headwords
    // alone, and the dictionaries find no inflected word: refuse that unless
    // it is asked for.
    const std::filesystem::path forms(options.formsDir.empty() ? options.lexiconDir : options.formsDir);
    std::string missing;
    for (const char* name : {"pl-forms.tsv", "ru-forms.tsv"}) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(forms / name, ec))
            missing += std::string(missing.empty() ? "" : " and ") + name;
    }
    if (!missing.empty() && !headwordsOnly) {
        io.err << "build-dict: " << missing << " not found in " << forms.string()
               << ": give the folder of the unpacked inflection lists with --forms DIR (data/lexicon keeps\n"
                  "them compressed), or --headwords-only for a word-form index of the headwords alone\n";
        return 1;
    }

    StartUp({.ReadSettings = false, .MakeDictionaries = false});
    dictbuild::BuildReport report;
    std::string error;
    const bool ok = dictbuild::BuildDictionaries(options, report, error, reportDir);
    FreeLineCodec();
    if (!ok) {
        io.err << "build-dict: " << error << "\n";
        return 1;
    }
    io.out << "polrus2.sg " << report.entries[0] << " entries, ruspol2.sg " << report.entries[1]
           << " entries\n"
           << "pol2.so " << report.indexLines[0] << " lines, rus2.so " << report.indexLines[1] << " lines\n"
           << "polrus2.snw " << report.nameLines[0] << " lines, ruspol2.snw " << report.nameLines[1]
           << " lines\n"
           << "pol2.skt " << report.categoryLines[0] << " categories, rus2.skt " << report.categoryLines[1]
           << " categories\n"
           << "polrus2.skl " << report.templateLines[0] << " templates, ruspol2.skl "
           << report.templateLines[1] << " templates\n";
    if (report.unfittedCodes > 0)
        io.out << report.unfittedCodes << " rule-support codes have no fitted code (default code used)\n";
    for (int i = 0; i < 2; ++i)
        if (!report.formsRead[i])
            io.err << "build-dict: WARNING: " << (i == 0 ? "pol2.so" : "rus2.so")
                   << " indexes the headwords only, no inflected form: " << (i == 0 ? "pl" : "ru")
                   << "-forms.tsv was not given\n";
    for (int i = 0; i < 2; ++i)
        if (report.codesChecked[i] > 0)
            io.out << (i == 0 ? "pl" : "ru") << " codes: " << report.codesChecked[i]
                   << " checked against attested forms, " << report.codesMismatched[i]
                   << " get a form wrong, " << report.codesRefitted[i] << " recoded to their fitted code\n";
    for (int i = 0; i < 2; ++i)
        if (report.frequentChecked[i])
            io.out << (i == 0 ? "pl" : "ru") << " word list: " << report.frequentAbsent[i]
                   << " lemmas without an entry and not among the reviewed absences, "
                   << report.frequentListed[i] << " reviewed absences\n";
    if (report.repeatedEquivalents[0] + report.repeatedEquivalents[1] > 0)
        io.out << report.repeatedEquivalents[0] << " repeated equivalents dropped from polrus2.sg, "
               << report.repeatedEquivalents[1] << " from ruspol2.sg\n";
    if (report.sensesReordered[0] + report.sensesReordered[1] + report.senseRulesApplied[0] +
            report.senseRulesApplied[1] >
        0)
        io.out << "senses: " << report.sensesReordered[0] << " polrus2.sg and " << report.sensesReordered[1]
               << " ruspol2.sg sub-records led by a commoner equivalent; reviewed rows applied: "
               << report.senseRulesApplied[0] << " and " << report.senseRulesApplied[1] << "\n";
    if (report.agreedPhrases > 0)
        io.out << report.agreedPhrases << " Russian equivalents made to agree with their noun\n";
    if (report.skippedRows > 0)
        io.out << report.skippedRows << " source items skipped (text the engine cannot hold)\n";
    return 0;
}

} // namespace pramik2::tool
