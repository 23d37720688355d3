// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped dictionaries from the lexicon sources.
//
// BuildDictionaries reads the UTF-8 lexicon folder (glossaries pl-ru.tsv and
// ru-pl.tsv, the hand-curated core-pl-ru.tsv and core-ru-pl.tsv, the fitted
// codes pl-codes.tsv and ru-codes.tsv, the inflection lists pl-forms.tsv and
// ru-forms.tsv, the proper names names.tsv, the optional word-frequency lists
// pl-freq.txt and ru-freq.txt, one word per line, commonest first, and the
// hand-curated rule-support sources rules-*.tsv, categories-*.tsv and
// templates-*.tsv) and writes the coded files of the program folder: the six
// dictionaries, the category lists and the collocation templates. Files that are missing are skipped (a
// missing glossary is an error); the core rows come first, so their senses lead their entries.
#pragma once

#include <string>

namespace pramik2::dictbuild {

// File names of the program folder.
inline constexpr const char* kRusPolMain = "ruspol2.sg";
inline constexpr const char* kPolRusMain = "polrus2.sg";
inline constexpr const char* kRusIndex = "rus2.so";
inline constexpr const char* kPolIndex = "pol2.so";
inline constexpr const char* kRusPolNames = "ruspol2.snw";
inline constexpr const char* kPolRusNames = "polrus2.snw";
inline constexpr const char* kRusCategories = "rus2.skt";
inline constexpr const char* kPolCategories = "pol2.skt";
inline constexpr const char* kRusPolCollocations = "ruspol2.skl";
inline constexpr const char* kPolRusCollocations = "polrus2.skl";

struct BuildOptions {
    std::string lexiconDir; // glossaries, core, codes, names
    std::string formsDir;   // pl-forms.tsv and ru-forms.tsv (uncompressed); lexiconDir when empty
    std::string outDir;
    // The reviewed sense-order tables and false friends (data/senses); none when empty.
    std::string sensesDir = {};
};

struct BuildReport {
    int entries[2] = {0, 0};    // main entries: [0] Polish headwords, [1] Russian headwords
    int indexLines[2] = {0, 0}; // word-form index lines: [0] Polish, [1] Russian
    // Headwords the inflection lists lack whose forms were generated from their
    // codes: [0] Polish, [1] Russian.
    int generatedFormLemmas[2] = {0, 0};
    int nameLines[2] = {0, 0};          // proper-name lines: [0] Polish headwords, [1] Russian headwords
    int skippedRows = 0;                // source rows with text the engine cannot hold
    bool formsRead[2] = {false, false}; // the inflection list was there: [0] Polish, [1] Russian
    // The code check: coded words with attested forms, those getting a form
    // wrong, and those recoded to their fitted code; [0] Polish, [1] Russian.
    int codesChecked[2] = {0, 0};
    int codesMismatched[2] = {0, 0};
    int codesRefitted[2] = {0, 0};
    // Equivalents dropped because an earlier sense of the entry gave them.
    int repeatedEquivalents[2] = {0, 0};
    // Russian equivalents of polrus2.sg whose adjective was made to agree with its noun.
    int agreedPhrases = 0;
    int categoryLines[2] = {0, 0}; // category lines: [0] pol2.skt, [1] rus2.skt
    int templateLines[2] = {0, 0}; // collocation templates: [0] polrus2.skl, [1] ruspol2.skl
    int unfittedCodes = 0;         // rule-support codes "=pos" with no fitted code (default used)
    // The lemmas of the word lists (pl-freq.txt, ru-freq.txt) without an entry:
    // those not among the reviewed absences, and those that are; [0] Polish,
    // [1] Russian; checked is false when the list is missing.
    int frequentAbsent[2] = {0, 0};
    int frequentListed[2] = {0, 0};
    bool frequentChecked[2] = {false, false};
    // Sub-records whose first sense changed by the frequency of the equivalents,
    // and rows of the reviewed sense tables applied; [0] polrus2.sg, [1] ruspol2.sg.
    int sensesReordered[2] = {0, 0};
    int senseRulesApplied[2] = {0, 0};
};

// File name of the report of the word-list lemmas without an entry or a
// reviewed absence.
inline constexpr const char* kAbsenceReport = "frequent-absent.tsv";

// File name of the code check's report.
inline constexpr const char* kCodeCheckReport = "code-check.tsv";

// File name of the reviewed codes no fit may change (in the lexicon folder).
inline constexpr const char* kCodePins = "code-pins.tsv";

// Writes the six files into options.outDir (created when missing). False with
// a message in error when a glossary cannot be read or a file cannot be
// written or searched, or when a frequent word's code gets an attested form
// wrong without a reviewed exception (code-exceptions.tsv); files written
// before the failure stay.
// reportDir: where the code check writes its report (kCodeCheckReport); none
// when empty.
bool BuildDictionaries(const BuildOptions& options, BuildReport& report, std::string& error,
                       const std::string& reportDir = "");

} // namespace pramik2::dictbuild
