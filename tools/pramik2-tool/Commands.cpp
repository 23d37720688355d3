// The subcommand table. A new subcommand adds its declaration and one row here.
// Groups are kept apart by comment lines so that work on one group merges cleanly with another.
#include "tools/pramik2-tool/ToolCommand.h"

namespace pramik2::tool {

int RunVersion(const Args& args, ToolIo& io);
int RunParadigm(const Args& args, ToolIo& io);
int RunForm(const Args& args, ToolIo& io);

// -- text core

// -- codec, sort, translit

// -- registry

// -- Russian: pronounce

// -- dictionary: lookup, forms
int RunLookup(const Args& args, ToolIo& io);

namespace {

constexpr ToolCommand kCommands[] = {
    {"version", "print the product and version",
     "usage: pramik2-tool version\n"
     "Prints the product name, product number and version.\n",
     RunVersion},
    // -- text core

    // -- codec, sort, translit

    // -- registry

    // -- morphology
    {"paradigm", "print every form of a lemma's paradigm",
     "usage: pramik2-tool paradigm --lang pl|ru [--internal] CODE LEMMA\n"
     "Prints every non-empty slot of the lemma's paradigm as slot<TAB>form (UTF-8).\n"
     "Russian is written in Cyrillic with U+0301 after the stressed vowel, or with\n"
     "--internal in the internal transliteration.\n",
     RunParadigm},
    {"form", "generate single forms, one request per input line",
     "usage: pramik2-tool form --lang pl|ru [--internal] < requests\n"
     "Each input line is tab-separated key=value fields: lemma=, code=, case=, number=,\n"
     "gender=, subjgender=, subjnumber=, tense=, person=, degree= and flags. One output\n"
     "line per request: the generated form, or an error line for a malformed request.\n",
     RunForm},
    // -- Russian: pronounce

    // -- dictionary: lookup, forms
    {"lookup", "find a word in a coded dictionary file and print its entry",
     "usage: pramik2-tool lookup --file F --lang pl|ru [--mode N] WORD\n"
     "Finds WORD (UTF-8; Russian in Cyrillic) in the coded main-format dictionary F, whose\n"
     "headwords are in the language of --lang, and prints the parsed entry: sub-records\n"
     "with codes, senses with their words, codes, qualifiers, government patterns, and\n"
     "phrases. --mode is the codec mode of the file: 1 main (default), 3 user dictionary\n"
     "(default for .su), 4 surface forms and proper names (default for .sp, .snw).\n"
     "Exit status 1 when the word is not found (the nearest headword is printed).\n",
     RunLookup},

};

}  // namespace

std::span<const ToolCommand> AllCommands() { return kCommands; }

}  // namespace pramik2::tool
