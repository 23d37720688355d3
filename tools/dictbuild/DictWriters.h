// SPDX-License-Identifier: GPL-3.0-or-later
// Writers of the shipped dictionary files: main-format entry lines, word-form
// index lines and proper-name lines, and the one routine that codes, sorts,
// checks and writes a whole file.
//
// All text handed in is engine text (Windows-1250 Polish, internal Russian).
// The writers never emit a byte that the entry parser would take for syntax
// inside a word: an equivalent that holds one is dropped (SafeEquivalent).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pramik2::dictbuild {

// One equivalent of a sense: one or more words and the grammar code of the
// equivalent's language (without the leading "*"; empty when unknown).
struct Equivalent {
    std::string text;
    std::string code;
    // The word of a phrase that takes the code, when it is not the last one:
    // the verb of "otwierać się" or "нести околесицу" is what inflects, and
    // the engine reads a code as belonging to the word it follows.
    std::string codeWord = {};
    // Words before codeWord that agree with it and take codes of their own
    // (the adjectives of "читальный зал"), by their place among the words.
    std::vector<std::pair<std::size_t, std::string>> agreeingCodes = {};
    // The code is the default of the word class, not one fitted to the word:
    // the code check fits it to the word's forms or drops it.
    bool guessedCode = false;
};

// One sense: its equivalents and its domain qualifier labels (abbreviations
// the qualifier list knows, or decimal numbers).
struct Sense {
    std::vector<Equivalent> equivalents;
    std::vector<std::string> qualifiers;
    // Government pattern of the sense ("4:4", "v6:w6"), written as "$" and the
    // pattern after each equivalent; empty for none.
    std::string government;
    // Labels shown with the sense ("zoologia", "potocznie"), engine text,
    // written as one bracket group after its last equivalent.
    std::vector<std::string> labels = {};
    // A sense written out in full in the sense notation (words, "*code",
    // "$government", "+qualifier", context groups), checked by its reader;
    // when set it is written as it is instead of the fields above.
    std::string written = {};
    // Placed by hand (rule support, core vocabulary): the frequency ordering
    // of senses leaves it where it stands.
    bool handPlaced = false;
};

// One sub-record: the headword's grammar code and its senses.
struct SubRecord {
    std::string code;
    std::vector<Sense> senses;
    // Star code of a Polish sub-record ("*R", "*C", "*t" ...): the sub-record
    // is written after a label segment of its code, "##code ##*R senses".
    std::string starCode = {};
};

struct Entry {
    std::string headword;
    std::vector<SubRecord> subRecords;
    // Category groups of a proper name ("miasto", "imię męskie" ...), tag groups
    // ("V", "VT", "TV") and feature groups ("F:60"), written as brace groups
    // before the first sub-record.
    std::vector<std::string> categories;
    // The entry's marked word, written after two grave accents: for a
    // preposition the cases it governs ("46").
    std::string markedWord = {};
};

// The equivalent with its brackets and their contents removed and spaces
// collapsed, or empty when what is left still holds a byte the entry syntax
// reserves (sense and sub-record separators, group openers, code, qualifier
// and government markers, the phrase separator, priority and exclusion marks).
std::string SafeEquivalent(std::string_view text);

// True when a headword can stand before "_" of a line: not empty, no "_", no
// line or tab byte, no byte that the key of a Russian line would drop.
bool SafeHeadword(std::string_view headword, int language);

// The entry as one plain line: "headword_", its brace groups, its marked word
// after two grave accents, then, for every sub-record, "##",
// its code and its senses; equivalents of one sense are joined by " , ",
// senses by " ; "; each equivalent carries its code as "*code" and the
// qualifiers of its sense as "+label" and its government as "$pattern". Sub-records without a safe equivalent
// are left out; an entry with none left gives an empty line.
//
// An entry may also carry a marked word: two grave accents right after the
// "_" and the word up to the next blank, read by the parser as the entry's
// MarkedWord and by the engine as a whole. For a preposition it holds the
// case digits ("1".."7") of the cases it governs: "do_``2 ##91 ..." governs
// the genitive, "w_``46 ##91 ..." the accusative and the locative.
// EntryLine writes no marked word.
std::string EntryLine(const Entry& entry);

// One word-form index line: form, "\", the type byte, the lemma and the
// priority marker of the priority (none for 50). Priority is one of the marker
// values 0, 10, 20, 30, 50, 70, 80, 90, 100; another value is written as 50.
std::string IndexLine(std::string_view form, int type, std::string_view lemma, int priority);

// The priority marker byte of a priority, 0 for 50 (no marker) or a value
// without a marker.
unsigned char PriorityMarker(int priority);

// The key of an index line: the text before the first "\".
std::string IndexLineKey(std::string_view line);

// Kinds of file, each with its codec mode and key: categories are keyed by the
// text before "=", collocations by the text before "_".
enum class FileKind { Main, Index, Names, Categories, Collocations };

// The key of a category line: the text before "=", trimmed.
std::string CategoryLineKey(std::string_view line);

// Sorts the plain lines in the collation of the language, drops exact
// duplicates, checks that binary search finds every line, codes each line
// with the line codec of this product and writes the file (a temporary file
// renamed over the target). False with a message in error on any failure; the
// target is then left as it was.
bool WriteDictionaryFile(const std::string& path, std::vector<std::string> lines, FileKind kind, int language,
                         std::string& error);

} // namespace pramik2::dictbuild
