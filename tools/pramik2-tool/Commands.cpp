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
int RunRegistry(const Args& args, ToolIo& io);

// -- Russian: pronounce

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
    {"registry", "read and edit the settings store",
     "usage: pramik2-tool registry get KEY NAME\n"
     "       pramik2-tool registry set KEY NAME VALUE\n"
     "       pramik2-tool registry delete KEY [NAME]\n"
     "       pramik2-tool registry list KEY\n"
     "KEY is a full path such as HKEY_CURRENT_USER\\SOFTWARE\\Zelvia\\Morvek2 (HKCU, HKLM, HKCR\n"
     "also do). VALUE is a text, or dword:N for a number. get prints a text as it is and a\n"
     "number as dword:N; delete without NAME deletes the key with all its subkeys; list\n"
     "prints the subkeys (ending in a backslash) and then NAME<TAB>VALUE per value, @ for\n"
     "the unnamed one. The store is in $PRAMIK2_CONFIG_DIR, else $XDG_CONFIG_HOME/Pramik2.\n"
     "Exit status 1 when the key or value is missing.\n",
     RunRegistry},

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

};

}  // namespace

std::span<const ToolCommand> AllCommands() { return kCommands; }

}  // namespace pramik2::tool
