// SPDX-License-Identifier: GPL-3.0-or-later
// The subcommand table. A new subcommand adds its declaration and one row here.
// Groups are kept apart by comment lines so that work on one group merges cleanly with another.
#include "tools/pramik2-tool/ToolCommand.h"

namespace pramik2::tool {

int RunVersion(const Args& args, ToolIo& io);
int RunParadigm(const Args& args, ToolIo& io);
int RunForm(const Args& args, ToolIo& io);

// -- text core

// -- codec, sort, translit
int RunCodec(const Args& args, ToolIo& io);
int RunSort(const Args& args, ToolIo& io);
int RunTranslit(const Args& args, ToolIo& io);

// -- registry
int RunRegistry(const Args& args, ToolIo& io);

// -- Russian: pronounce
int RunPronounce(const Args& args, ToolIo& io);

// -- dictionary: lookup, forms
int RunLookup(const Args& args, ToolIo& io);
int RunForms(const Args& args, ToolIo& io);

// -- phonetic
int RunPhonetic(const Args& args, ToolIo& io);

// -- dictionary window
int RunDict(const Args& args, ToolIo& io);

// -- dictionary build: build-dict, coverage
int RunBuildDict(const Args& args, ToolIo& io);
int RunCoverage(const Args& args, ToolIo& io);

// -- dictionary builder: fit-codes
int RunFitCodes(const Args& args, ToolIo& io);

// -- translation: translate
int RunTranslate(const Args& args, ToolIo& io);

// -- golden rows: golden
int RunGolden(const Args& args, ToolIo& io);

// -- rule support: rule-keys
int RunRuleKeys(const Args& args, ToolIo& io);

// -- inflection check
int RunCheckInflection(const Args& args, ToolIo& io);

namespace {

constexpr ToolCommand kCommands[] = {
    {"version", "print the product and version",
     "usage: pramik2-tool version\n"
     "Prints the product name, product number and version.\n",
     RunVersion},
    // -- text core

    // -- codec, sort, translit
    {"codec", "code or decode one dictionary line",
     "usage: pramik2-tool codec encode|decode --mode N\n"
     "Codes standard input as one plain dictionary line with the line codec of product 14\n"
     "and codec mode N (1 main dictionary, 2 word-form index, 3 user dictionary, 4 other\n"
     "lists, 5 and 6 unused) and writes the coded line and a line break. decode reads one\n"
     "coded line (a trailing line break is dropped) and writes the plain bytes exactly,\n"
     "without a line break. Binary-safe: encode then decode gives the input back.\n",
     RunCodec},
    {"sort", "sort dictionary lines in the collation of a language",
     "usage: pramik2-tool sort --lang pl|ru < lines\n"
     "Sorts plain dictionary lines (UTF-8) by the key before the first \"_\" (the whole\n"
     "line without one) in the word collation of the language; empty lines are dropped.\n"
     "With --lang ru a key written in Cyrillic (U+0301 after a stressed vowel) is first\n"
     "turned into the internal transliteration, and the lines are written that way.\n"
     "Exits 1 when a character has no Windows-1250 form, or when binary search could not\n"
     "find every line of the result.\n",
     RunSort},
    {"translit", "convert Russian between Cyrillic and the internal transliteration",
     "usage: pramik2-tool translit --to internal|cyrillic < text\n"
     "Converts each line of Russian text (UTF-8) from Cyrillic to the internal\n"
     "transliteration (shown as its Windows-1250 glyphs, stressed vowels as accented\n"
     "letters) or back. On the Cyrillic side stress is U+0301 after the stressed vowel.\n",
     RunTranslit},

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
     "line per request: the generated form, or an error line for a malformed request.\n"
     "Polish flags (bare, =1 or =0): prep (form after a preposition), adv (adverb of an\n"
     "adjective), oblique (oblique personal pronoun as lemma), comb (combining form of a\n"
     "numeral). An omitted feature is passed as unknown (-1).\n"
     "Russian flags (bare, =1 or =0): prep (after a preposition), vvona (after v, vo or\n"
     "na), short (short form). An omitted Russian feature is 0, an omitted flag off.\n"
     "Exit status 1 when some request was malformed.\n",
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
    {"lookup", "find a word in a coded dictionary file and print its entry",
     "usage: pramik2-tool lookup [--file F] --lang pl|ru [--mode N] WORD\n"
     "Finds WORD (UTF-8; Russian in Cyrillic) in the coded main-format dictionary F, whose\n"
     "headwords are in the language of --lang (without --file: ruspol2.sg or polrus2.sg\n"
     "in the program folder), and prints the parsed entry: sub-records with codes, senses\n"
     "with their words, codes, qualifiers, government patterns, and phrases. --mode is the\n"
     "codec mode of the file: 1 main (default), 3 user dictionary (default for .su),\n"
     "4 surface forms and proper names (default for .sp, .snw).\n"
     "Exit status 1 when the word is not found (the nearest headword is printed).\n",
     RunLookup},
    {"forms", "print the references of a word form in a coded word-form index",
     "usage: pramik2-tool forms [--file F] --lang pl|ru [--internal] FORM\n"
     "Finds FORM (UTF-8; Russian in Cyrillic, or with --internal in the internal\n"
     "transliteration) in the coded word-form index F of the language of --lang (without\n"
     "--file: rus2.so or pol2.so in the program folder) and prints\n"
     "one line per reference, best first: headword<TAB>type N<TAB>priority P, and for a\n"
     "declined form <TAB>cases followed by its case string (\"1234567ABCDEFG\"). A form the\n"
     "index lacks is analysed by the guess tables; the first line then names the known\n"
     "form it was explained by, followed by the values, features and notes of the guess.\n"
     "A capital first letter or a word in capitals may match a lower-case form.\n"
     "Exit status 1 when the form is neither found nor explained.\n",
     RunForms},

    // -- phonetic
    {"phonetic", "convert Russian typed by ear into the internal transliteration",
     "usage: pramik2-tool phonetic [--program-dir D] TEXT\n"
     "Reads TEXT (UTF-8) as Russian typed with Polish letters as it is heard, and prints\n"
     "the internal transliteration the phonetic input makes of it, in Cyrillic with\n"
     "U+0301 after a stressed vowel. A reading of a word is accepted when the Russian\n"
     "dictionaries of the program folder know it (D, else the program folder): the\n"
     "word-form index rus2.so, the main dictionary ruspol2.sg and the\n"
     "whole-word list rus.str. A word that no dictionary knows in any reading stays as\n"
     "typed (and is shown letter by letter in Cyrillic).\n",
     RunPhonetic},

    // -- dictionary window
    {"dict", "look a word up as the dictionary window does",
     "usage: pramik2-tool dict --dir ru-pl|pl-ru [--tool] [--program-dir D] WORD\n"
     "Looks WORD (UTF-8; Russian in Cyrillic or typed by ear with Polish letters) up\n"
     "through the cascade of the dictionary window and prints the step that found it,\n"
     "the headword the list stands at, and the entry as the window shows it (hidden\n"
     "text left out). --tool looks up as the translator's tool window, which also\n"
     "shows the base entries of an inflected form; without it the stand-alone\n"
     "dictionary only moves the list. Exit status 1 when only the list moved.\n",
     RunDict},

    // -- dictionary build: build-dict, coverage
    {"build-dict", "build the coded dictionary files from the lexicon sources",
     "usage: pramik2-tool build-dict --lexicon DIR --out DIR [--forms DIR | --headwords-only] [--report "
     "DIR] [--senses DIR]\n"
     "Reads the UTF-8 lexicon sources of DIR (pl-ru.tsv, ru-pl.tsv, core-pl-ru.tsv,\n"
     "core-ru-pl.tsv, pl-codes.tsv, ru-codes.tsv, names.tsv, the word lists pl-freq.txt\n"
     "and ru-freq.txt that rank lemmas, commonest first) and the inflection lists\n"
     "pl-forms.tsv and ru-forms.tsv (uncompressed; from --forms DIR, else the lexicon\n"
     "folder) and writes the coded files ruspol2.sg, polrus2.sg, rus2.so, pol2.so,\n"
     "ruspol2.snw and polrus2.snw into --out. The hand-curated rule-support sources\n"
     "rules-pl-ru.tsv, rules-ru-pl.tsv, the government tables government-pl-ru.tsv and\n"
     "government-ru-pl.tsv, the set phrases phrases-pl-ru.tsv and phrases-ru-pl.tsv,\n"
     "rules-pl-index.tsv, rules-ru-index.tsv, categories-pl.tsv,\n"
     "categories-ru.tsv, templates-pl-ru.tsv and templates-ru-pl.tsv\n"
     "add entries and index lines and give pol2.skt, rus2.skt, polrus2.skl and\n"
     "ruspol2.skl (empty without a source). Missing optional sources are skipped.\n"
     "Without an inflection list the word-form index would hold the headwords alone and\n"
     "no inflected word could be found: build-dict refuses unless --headwords-only asks\n"
     "for that, and then warns on standard error.\n"
     "Senses are ordered for running text: by how common the first equivalent is in\n"
     "the target word list, old, rare, regional and coarse senses last; the reviewed\n"
     "tables of --senses DIR (false-friends.tsv, senses-pl-ru.tsv, senses-ru-pl.tsv)\n"
     "then name the equivalents that lead a word.\n"
     "Every coded word is checked against its attested forms: a code that gets one\n"
     "wrong gives way to the fitted code unless a hand row set it; what still gets\n"
     "one wrong is listed in --report DIR/code-check.tsv. Exits 1 when a glossary is\n"
     "missing (or an inflection list without --headwords-only), a rule-support or sense row cannot be "
     "read or applied, a file "
     "cannot be written or\n"
     "searched, or one of the 5000 commonest lemmas gets a form wrong without an\n"
     "exception in code-exceptions.tsv.\n",
     RunBuildDict},
    {"coverage", "share of the words of a text that have a dictionary entry",
     "usage: pramik2-tool coverage --dir ru-pl|pl-ru [--program DIR] [--top N] [--missing] [--read] "
     "[--kept] [--names]\n"
     "       FILE\n"
     "Counts the words of FILE (UTF-8 text in the language the direction translates\n"
     "from) whose lemma, through the word-form index, or whose own text has an entry\n"
     "in the main dictionary of the direction, and prints the share. It counts apart\n"
     "the words without an entry that the analysis of unknown forms reads from a word\n"
     "with one (хранятся as хранить, reflexive), as the translation does, and prints\n"
     "the share of both together. What the translation writes as typed is no word\n"
     "of the text and is counted apart: placeholders, markup, escapes, options,\n"
     "paths, addresses, key chords, identifiers (CamelCase, capitals, digits or\n"
     "underscores), Latin words in Russian text, and Polish words without an entry\n"
     "spelt unlike Polish (Xfce, Bluetooth) or with letters Polish does not write\n"
     "(Böger, Tōkyō). A capitalised word without an entry inside a sentence (not\n"
     "its first word, not after a colon, not in a line in capitals or with each\n"
     "longer word capitalised) is a name, which the translation writes in the\n"
     "other alphabet: it is a word of the text but no miss, and is counted in a\n"
     "figure of its own. Letters split by an accelerator mark\n"
     "(Za&pisz) are one word. A word that only a multiword headword holds\n"
     "(prostu in po prostu) has an entry where blanks alone part it from the\n"
     "headword's other words, as the translation reads it. A file of one\n"
     "word per line (maybe followed by a count) is a frequency list: each listed\n"
     "word counts once, the first N with --top. --missing prints the words neither\n"
     "has; --read the words read from another, with that word's lemma; --kept the\n"
     "tokens counted apart; --names the names. The files\n"
     "come from the program folder, or from --program DIR.\n",
     RunCoverage},

    // -- dictionary builder: fit-codes
    {"fit-codes", "fit the grammar code of every headword of a lexicon glossary",
     "usage: pramik2-tool fit-codes --lang pl|ru [--unwritten FILE] [--ru-forms FILE] [--pl-codes FILE]\n"
     "       GLOSSARY FORMS OUT [REVIEW]\n"
     "Reads a glossary (pl-ru.tsv or ru-pl.tsv) and a forms file (pl-forms.tsv or\n"
     "ru-forms.tsv, uncompressed; - for standard input) and writes OUT: one line per\n"
     "headword and part of speech, lemma<TAB>pos<TAB>code<TAB>score<TAB>matched<TAB>attested,\n"
     "sorted. Nouns, adjectives and verbs get the candidate code whose generated paradigm\n"
     "reproduces the largest share of attested forms (ties: the reading the lexicon lists\n"
     "first, then the shortest code, then the lowest); score is\n"
     "that share, \"rule\" for a class coded by rule, \"none\" without attested forms.\n"
     "REVIEW lists the headwords that fit below 90%, have no forms or (Russian) no\n"
     "known stress, with a note. Russian lemmas are written with their stress.\n"
     "A Polish noun filed both as a person (m1) and as an animal or a thing keeps the\n"
     "person's declension only when it names one: not when every personal nominative\n"
     "plural is listed in --unwritten (forms a spelling dictionary does not know, one a\n"
     "line), nor when its first sense is labelled as an animal, plant or star, nor when\n"
     "every sense's Russian equivalent is an inanimate noun of --ru-forms (ru-forms.tsv).\n"
     "A Russian noun filed as a being and as a thing (тип) takes the reading its first\n"
     "masculine Polish equivalent names, by that noun's code in --pl-codes (pl-codes.tsv).\n",
     RunFitCodes},

    // -- translation: translate
    {"translate", "translate text from standard input with the desktop translation worker",
     "usage: pramik2-tool translate --dir ru-pl|pl-ru [--mode N] [--analysis] [--program DIR]\n"
     "       [--set NAME=VALUE]... < text\n"
     "Translates UTF-8 text (Russian in Cyrillic) line by line as the lines arrive: each\n"
     "line is a paragraph, written out with its line break and flushed; empty lines are\n"
     "kept. --mode is the translation mode 0..10 (default 0); nobody is asked anything:\n"
     "each word keeps its first translation, a sentence its first variant. --analysis\n"
     "prints for each utterance its words (category, keys, case string, flags), its\n"
     "groups and clauses and its output instead of the text. The dictionaries are those\n"
     "of the program folder (--program, else the program's own); the user dictionary and\n"
     "the sentence archive are read, never written. Exits 1 after a translation error,\n"
     "whose message goes to standard error. --set gives a numeric or yes/no setting by its\n"
     "stored name (RuZaimekVy=6, RuPomijajZaimki=0); it may be repeated.\n",
     RunTranslate},

    // -- golden rows: golden
    {"golden", "translate every row of a golden file and compare (tests/golden/README.md)",
     "usage: pramik2-tool golden [--program DIR] [--results DIR] FILE\n"
     "Translates each row of the golden FILE as `translate` would (its direction, settings\n"
     "and, in a *.analysis.tsv file, --analysis), loading the dictionaries once for the rows\n"
     "that share a direction and settings, each row in a process of its own, and compares\n"
     "with the expected text. Without --results prints each row's report and exits 1 when a\n"
     "row without a known-gap reason fails. With --results writes ROW.report and ROW.result\n"
     "(0 passed, 1 failed, 77 known gap) into DIR for the per-row tests, and exits 0.\n",
     RunGolden},

    // -- rule support: rule-keys
    {"rule-keys", "check that the dictionaries hold every word the rules name",
     "usage: pramik2-tool rule-keys [--program DIR] [--counts]\n"
     "Checks every dictionary key, category name and lemma spelling that the transfer\n"
     "rules name against the coded files of the program folder (--program, else\n"
     "PRAMIK2_PROGRAM_DIR, else share/pramik2 above the executable): a key must be a\n"
     "headword of the main dictionary of its language, a lemma a headword or a lemma of\n"
     "the word-form index, a category a name of the category file. Prints each word that\n"
     "is missing and a summary; --counts adds the count per family and language.\n"
     "Exit status 1 when a mandatory word is missing or a file cannot be read.\n",
     RunRuleKeys},

    // -- inflection check
    {"check-inflection", "share of the attested forms of the commonest lemmas built right",
     "usage: pramik2-tool check-inflection --lang pl|ru [--top N] [--show N] [--min P]\n"
     "           [--exceptions FILE [--min-listed P]] CODES FORMS FREQ\n"
     "       pramik2-tool check-inflection --lang pl|ru --paradigms CODES\n"
     "Takes the N (default 5000) commonest lemmas of the frequency list FREQ (one word form\n"
     "per line, commonest first; each form counts for the lemma whose forms are commonest),\n"
     "inflects every noun, adjective and verb among them with the code of the code list\n"
     "CODES (pl-codes.tsv or ru-codes.tsv) and compares each generated form with the forms\n"
     "that the forms file FORMS (pl-forms.tsv or ru-forms.tsv, uncompressed; - for standard\n"
     "input) attests for its slot, as fit-codes scores them. Prints the share of forms\n"
     "right and the first N (default 40) mismatches as rank, lemma, pos, code, slot,\n"
     "generated and attested forms. Exit status 1 when the share is below P percent.\n"
     "--exceptions FILE lists judged mismatches, one a line: lang<TAB>lemma (without\n"
     "stress marks)<TAB>slot or *<TAB>variant|source|code|gap<TAB>reason. Each listed\n"
     "mismatch is printed with its reason; a second share counts the variants and the\n"
     "faults of the attested forms (source) as right, and --min-listed is its floor.\n"
     "--paradigms prints every generated form of every noun, adjective and verb of CODES\n"
     "as lemma<TAB>pos<TAB>code<TAB>slot<TAB>form, for comparing two builds.\n",
     RunCheckInflection},
};

} // namespace

std::span<const ToolCommand> AllCommands() {
    return kCommands;
}

} // namespace pramik2::tool
