// SPDX-License-Identifier: GPL-3.0-or-later
// Shared state of the dictionary build, between its source readers.
#pragma once

#include "tools/dictbuild/BuildDict.h"
#include "tools/dictbuild/CodeFit.h"
#include "tools/dictbuild/DictWriters.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pramik2::dictbuild::detail {

// The entries of one main dictionary, in the order their headwords first came.
struct EntrySet {
    int language = 0;
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> byHeadword;
    // Headword by its stress-free lower-case key (the first one wins).
    std::unordered_map<std::string, std::string> byPlainKey;

    Entry& EntryOf(const std::string& headword);
    // The entry of a glossary headword. A rule row names a Russian
    // word without its stress; the glossary's stressed spelling of the same
    // word is the same entry and gives it that spelling, so the rule row's
    // tags and government are not shadowed by a second entry.
    Entry& GlossaryEntryOf(const std::string& headword);
    std::set<std::string> ruleHeadwords;
    // The sub-record of the entry with the code, appended when missing.
    SubRecord& SubRecordOf(Entry& entry, const std::string& code);
    // Headword that a lemma of the inflection lists stands for, or empty.
    std::string HeadwordOfLemma(const std::string& lemma) const;
    int SenseCount(const std::string& headword) const;
    // Frequency rank of headwords (1 the commonest), from an optional word list.
    std::unordered_map<std::string, int> rank;
    int RankOf(const std::string& headword) const;
    // The same from the widest word list (subtitles and running text, counted
    // further), which tells a rare lemma from one the shorter list missed.
    std::unordered_map<std::string, int> wideRank;
    int WideRankOf(const std::string& headword) const;
    // Reads a word list, one word per line (anything after a tab or space is
    // ignored), commonest first, into rank (into wideRank when wide); false
    // when the file cannot be read.
    bool LoadRanks(const std::string& path, bool wide = false);
    std::vector<std::string> Lines() const;
    // Drops the entries that would give no line (no equivalent survived).
    void DropEmpty();
    // Codes a hand-curated row set in full (word, tab, code): the code check
    // lists them when they get a form wrong but never replaces them. Headwords
    // of this set, and equivalents (of the other language) of its senses.
    std::set<std::string> pinnedCodes;
    std::set<std::string> pinnedEquivalentCodes;
    // The stressed spelling of a Russian word by its spelling without marks,
    // from the stress list of the lexicon (ru-stress.tsv); words whose stress
    // the sources leave ambiguous are not listed.
    std::unordered_map<std::string, std::string> stressed;
    // Reads the stress list; false when the file cannot be read.
    bool LoadStress(const std::string& path);
    // The word with its listed stress when it is written without one, else as given.
    std::string WithKnownStress(const std::string& word) const;
};

// Grammar codes fitted per lemma (and part of speech, when the file gives one).
struct CodeTable {
    int language = 0;
    std::unordered_map<std::string, std::string> byLemmaPos;
    std::unordered_map<std::string, std::string> byLemma;
    // Lemma and part of speech of the rows whose code no attested form backs
    // (score "none"): the code is only the word class's guess.
    std::unordered_set<std::string> unattested;

    // Reviewed codes that no fit may change (code-pins.tsv), by the word as
    // the entries write it: the lexicon files one lemma's forms under two
    // words, and the fit follows the wrong one.
    std::map<std::string, std::string> pinned;

    bool Load(const std::string& path);
    // Rows "lang word code pos note"; only those of this table's language.
    bool LoadPins(const std::string& path);
    std::string Find(const std::string& lemma, std::string_view pos) const;
    bool Attested(const std::string& lemma, std::string_view pos) const;
};

// Word class of a part-of-speech name of the glossaries; -1 for none we keep.
int WordClassOfPos(std::string_view pos);

// Default codes when no fitted code is known.
std::string DefaultPolishCode(std::string_view pos, std::string_view gram);
std::string DefaultRussianCode(std::string_view pos, std::string_view ruGram);

// Codes a verb phrase ("zajmować się", "mieć nadzieję") in its verb, the word
// the engine inflects; a single word is left as it is.
void CodeTheVerbOfPhrase(Equivalent& e, const CodeTable& codes, const std::string& defaultVerbCode);

// Codes a noun phrase of the table's language ("okno dialogowe", "pole
// wyboru") in its head noun and the adjectives that agree with it, unless it
// already has a code of its own other than the invariable one.
void CodeTheNounOfTargetPhrase(Equivalent& e, const CodeTable& codes);

// Qualifier abbreviation of a Polish domain label, empty when it has none.
std::string QualifierOfLabel(std::string_view labelUtf8);

// The labels of a glossary row ("zoologia,potocznie"): the qualifiers of the
// sense and the labels written beside its equivalents.
void ReadLabels(std::string_view labelsUtf8, Sense& sense);

// Readers of the sources; each returns false only when the file exists and
// cannot be read. With onlyNew the rows of a headword that already has an
// entry are skipped: a supplement (numerals ...) fills only what the
// glossaries lack and never adds senses behind theirs.
bool ReadPolishGlossary(const std::string& path, EntrySet& polish, const CodeTable& plCodes,
                        const CodeTable& ruCodes, const EntrySet& russian, int& skipped,
                        bool onlyNew = false);
bool ReadRussianGlossary(const std::string& path, EntrySet& russian, const CodeTable& ruCodes,
                         const CodeTable& plCodes, int& skipped, bool onlyNew = false);

// A word-form index line written by hand: a key that must keep the category
// of a form ("je2" as a finite verb), or a lemma the inflection lists lack.
struct ExtraIndexLine {
    std::string form;
    int type = 0;
    std::string lemma;
    int priority = 50;
};

// A reviewed pair of lemmas that share forms (лес and леса, банк and банка):
// where a form reads as both, the common one leads, and the rare one either
// stays as the alternative (50), is marked rare (kRareHomographPriority),
// which the engine drops beside a reading of another lemma, or is marked
// rare without context only (kRareWithoutContextPriority).
struct HomographPreference {
    std::string common, rare; // plain keys
    int rarePriority = 50;
    std::string where;
};

inline constexpr int kRareHomographPriority = 20;
// A reading the contextual rules still weigh (этот in это before a noun) but
// that a translation without context does not offer beside the common one.
inline constexpr int kRareWithoutContextPriority = 30;
// The prepositional in -е of a noun with a second locative (о полке beside в
// полку) where another lemma has the form: rare, but the engine keeps it
// after о and при and beside an adjective, which decide.
inline constexpr int kRarePrepositionalPriority = 10;

// Index lines of the headwords of a main dictionary from the forms file, and
// the lines written by hand; a lemma with hand lines gets no line of its own.
// A headword the forms file lacks (or all, when it is missing) is indexed as
// itself and with the forms its codes generate; generatedLemmas, when given,
// counts the headwords that gained such forms.
std::vector<std::string> BuildIndexLines(const std::string& formsPath, const EntrySet& entries, int& skipped,
                                         const std::vector<ExtraIndexLine>& extra = {},
                                         const std::vector<HomographPreference>& homographs = {},
                                         int* generatedLemmas = nullptr);

// Readers of the hand-curated rule-support sources (rules-*.tsv,
// rules-*-index.tsv, categories-*.tsv, templates-*.tsv). A row that cannot be
// read is an error naming the file and row; false with the message in error.
// Codes written "=pos" or "=pos:lemma" take the fitted code of the lemma;
// unfitted counts those that fell back to the default of the part of speech.
// mergeGovernment (the government tables): a row whose equivalent an earlier
// row of the same sub-record gives adds its "$" government to that sense.
bool ReadRuleEntries(const std::string& path, EntrySet& entries, int targetLanguage, const CodeTable& codes,
                     const CodeTable& targetCodes, int& unfitted, std::string& error,
                     bool mergeGovernment = false);
bool ReadRuleIndex(const std::string& path, int language, std::vector<ExtraIndexLine>& lines,
                   std::string& error);
bool ReadCategories(const std::string& path, int language, std::vector<std::string>& lines,
                    std::string& error);
bool ReadTemplates(const std::string& path, int sourceLanguage, int targetLanguage,
                   const CodeTable& targetCodes, std::vector<std::string>& lines, int& unfitted,
                   std::string& error);
// A word list of one lower-case ASCII word a line (a line starting with '#'
// is a comment) as the category line "name=word,word,…".
bool ReadWordListCategory(const std::string& path, const std::string& name, std::vector<std::string>& lines,
                          std::string& error);

// Hand-curated rule-support sources of the lexicon folder.
inline constexpr const char* kPolRules = "rules-pl-ru.tsv";
inline constexpr const char* kRusRules = "rules-ru-pl.tsv";
inline constexpr const char* kPolRulesIndex = "rules-pl-index.tsv";
inline constexpr const char* kRusRulesIndex = "rules-ru-index.tsv";
inline constexpr const char* kPolGovernment = "government-pl-ru.tsv";
inline constexpr const char* kRusGovernment = "government-ru-pl.tsv";
inline constexpr const char* kPolPhrases = "phrases-pl-ru.tsv";
inline constexpr const char* kRusPhrases = "phrases-ru-pl.tsv";
inline constexpr const char* kPolCategoriesSource = "categories-pl.tsv";
inline constexpr const char* kRusCategoriesSource = "categories-ru.tsv";
// The English words Polish text may borrow, in their own spelling: the
// category "english$" of the Polish category list.
inline constexpr const char* kEnglishWords = "english-words.txt";
inline constexpr const char* kPolTemplatesSource = "templates-pl-ru.tsv";
inline constexpr const char* kRusTemplatesSource = "templates-ru-pl.tsv";

// The rule entries of both directions into the entry sets.
bool ReadRuleSources(const std::filesystem::path& lex, EntrySet& polish, EntrySet& russian,
                     const CodeTable& plCodes, const CodeTable& ruCodes, BuildReport& report,
                     std::string& error);
// The category and collocation files of the program folder.
bool WriteRuleListFiles(const std::filesystem::path& lex, const std::filesystem::path& out,
                        const CodeTable& plCodes, const CodeTable& ruCodes, BuildReport& report,
                        std::string& error);

// One sense in the sense notation, UTF-8 words of the target language, as
// engine text; false when a word cannot be held or a byte would split it.
bool WriteSense(std::string_view text, int sourceLanguage, int targetLanguage, const CodeTable& targetCodes,
                std::string& out, int& unfitted);

// The category group of a kind of name of names.tsv ("miasto", "imię męskie"
// ...), empty for kinds without one; a noun code for a name of that kind.
std::string NameCategory(std::string_view type);
std::string NameCode(const std::string& name, std::string_view type, int language);

// Adds the names whose category groups the rules read (first names,
// surnames, towns, geographic names) to the main entry sets: the group joins
// an entry of the same headword, else a new entry is made, coded with the
// fitted code of the name when there is one. A name that is also a common
// word written in lower case gets the group LOWPRIOR.
bool AddNamesToMain(const std::string& path, EntrySet& polish, EntrySet& russian, const CodeTable& plCodes,
                    const CodeTable& ruCodes, int& skipped);

// Proper-name lines of both directions from names.tsv.
bool ReadNames(const std::string& path, std::vector<std::string>& polishLines,
               std::vector<std::string>& russianLines, int& skipped);

// -- Clean senses -------------------------------------------------------------

// Drops an equivalent that an earlier sense of the entry (of the same word
// class) already gives, and the senses left without one; returns how many
// equivalents went.
int DropRepeatedEquivalents(EntrySet& set, int equivalentLanguage);

// Makes the adjective of a Russian equivalent of two words agree with its
// noun ("механический работа" becomes "механическая работа") where the
// inflection list knows both; returns how many equivalents changed.
int AgreeRussianPhrases(EntrySet& polish, const FormsIndex& ruForms);

// -- Codes checked against attested forms ----------------------------------

// A frequent word is one of this many commonest lemmas of the word list of
// its language (pl-freq.txt, ru-freq.txt).
inline constexpr int kFrequentLemmas = 5000;

// A hand code that only names the word class and gender ("1", "0", "5", "8"
// ...): the row takes the fitted code of its word instead.
bool IsBareCode(std::string_view code, int language);
// The code a hand row gets: its own unless it is bare; a bare code gives way
// to the fitted code of the word for the word class the bare code names.
// pinned is set when the row's own code stands.
std::string HandCode(std::string_view handCode, const std::string& word, const CodeTable& fitted,
                     bool& pinned);

// Reviewed exceptions: words whose code may get an attested form wrong
// (lang, word, code, note; data/lexicon/code-exceptions.tsv).
struct CodeExceptions {
    std::set<std::string> reviewed;
    bool Load(const std::string& path);
    bool Has(int language, const std::string& word, const std::string& code) const;
    static std::string Key(int language, const std::string& word, const std::string& code);
};

struct CodeCheckSummary {
    int checked[2] = {0, 0};    // coded words with attested forms: [0] Polish, [1] Russian
    int mismatched[2] = {0, 0}; // of them, getting a form wrong
    int refitted[2] = {0, 0};   // recoded to their fitted code
    int reviewed = 0;           // mismatches with a reviewed exception
    // Frequent words checked, and their attested slots: all and those the code reproduces.
    int frequentChecked[2] = {0, 0};
    long frequentAttested[2] = {0, 0};
    long frequentMatched[2] = {0, 0};
    int unreviewedFrequent = 0; // frequent words mismatching without one: the build fails
    std::vector<std::string> failures;
};

// The forms of a forms file (pl-forms.tsv, ru-forms.tsv) by lemma; nothing
// when the file cannot be read.
void LoadFormsIndex(const std::string& path, int language, FormsIndex& index);

// Checks every code of both sets, recodes what the fitter does better,
// writes the report (when reportPath is not empty) and fails, with the words
// in error, when a frequent word mismatches without a reviewed exception.
bool CheckCodes(EntrySet& polish, EntrySet& russian, const FormsIndex& plForms, const FormsIndex& ruForms,
                const CodeExceptions& exceptions, const std::string& reportPath, CodeCheckSummary& summary,
                std::string& error);

} // namespace pramik2::dictbuild::detail
