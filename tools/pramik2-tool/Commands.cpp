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
int RunPronounce(const Args& args, ToolIo& io);

// -- dictionary: lookup, forms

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
     "line per request: the generated form, or an error line for a malformed request.\n"
     "Russian flags, bare or =1/=0: prep (after a preposition), vvona (after v, vo, na),\n"
     "short (short form). An omitted number is 0, an omitted flag is off. Exit status 1\n"
     "when some request was malformed.\n",
     RunForm},
    // -- Russian: pronounce
    {"pronounce", "pronunciation of a Russian headword in Polish letters",
     "usage: pramik2-tool pronounce [--internal] [--class N] WORD\n"
     "Prints the pronunciation notation of a Russian word: Cyrillic with U+0301 after\n"
     "the stressed vowel (or --internal for the internal transliteration). A word of\n"
     "one vowel is stressed automatically unless --class is 5, 6 or 10 (preposition,\n"
     "conjunction, particle). An empty line: no stress known, no pronunciation.\n",
     RunPronounce},

    // -- dictionary: lookup, forms

};

}  // namespace

std::span<const ToolCommand> AllCommands() { return kCommands; }

}  // namespace pramik2::tool
