// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting grammar codes to attested word forms.
//
// A headword of a shipped dictionary needs the grammar code whose generated
// paradigm reproduces the forms that open lexicons attest for it. The fitter
// maps the lexicons' tags to the slots of the system's own paradigm listings,
// builds the paradigm of every candidate code that the word's part of speech,
// gender, animacy and aspect allow, and keeps the code that reproduces the
// largest share of attested slots; ties go to the reading the lexicon lists
// first (a gender or lexeme), then to the simplest code (shortest, then the
// lowest in byte order). A word whose best code reproduces less than kNearFit of its
// attested slots, or that has no attested forms, belongs on the review list;
// it still gets its best code (or, without forms, the commonest code of its
// ending) so that every headword can be coded.
//
// All text here is internal bytes: Polish in Windows-1250, Russian in the
// internal transliteration (stressed vowels as accented letters). Russian forms
// are compared without their stress marks, since the code does not choose the
// stress. Not thread-safe: one fit at a time (the inflection modules it drives
// keep shared state).
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2::dictbuild {

// A fit at or above this share of attested slots is kept without review.
inline constexpr double kNearFit = 0.9;

enum class FitLanguage { Polish, Russian };

// Part of speech of a headword, as far as the fitter cares.
enum class FitPos { Noun, Adjective, Verb, Other };

// One paradigm slot an attested form fills. group says which reading of the
// lemma it belongs to: the Polish gender tag ("m1", "f", "p2" ...) of a noun,
// the aspect ("imperf", "perf") of a Polish verb, empty otherwise.
struct TagSlot {
    FitPos pos = FitPos::Other;
    std::string group;
    std::string slot;
};

// The paradigm slots named by one tag of a form. Tags the fitter does not score
// (negated or depreciative forms, degrees, combining forms, other parts of
// speech) give nothing. A PoliMorf tag may hold alternatives joined with "+"
// and dotted alternatives within a field; each reading gives its own slots.
std::vector<TagSlot> PolishTagSlots(std::string_view tags);
// OpenCorpora tags: lexeme grammemes, a space, form grammemes
// ("NOUN,anim,masc sing,gent").
std::vector<TagSlot> RussianTagSlots(std::string_view tags);

// Attested forms by group and slot.
using SlotForms = std::map<std::string, std::set<std::string>>;
using GroupedForms = std::map<std::string, SlotForms>;

// A generated paradigm: slot name to form (first variant; empty slots left out).
using Paradigm = std::map<std::string, std::string>;

// How well a paradigm reproduces attested slots: an attested slot counts as
// matched when the paradigm's form of that slot is one of its attested forms.
struct FitScore {
    int matched = 0;
    int attested = 0;
    double Share() const { return attested > 0 ? static_cast<double>(matched) / attested : 0.0; }
};
FitScore ScoreParadigm(const Paradigm& paradigm, const SlotForms& attested, FitLanguage language);

// Comparison key of a form: Russian loses its stress marks and case and reads
// ë as e; Polish is compared byte for byte.
std::string FormKey(std::string_view form, FitLanguage language);

// A candidate code and the group of attested forms it is scored against.
struct Candidate {
    std::string code;
    std::string group;
};

// The candidate codes of a Polish noun of one PoliMorf gender ("m1", "m2", "m3",
// "f", "n1", "n2", "p1", "p2", "p3"): one code per distinct reading of the noun
// code by the declension module, the simplest spelling of each.
std::vector<std::string> PolishNounCodes(std::string_view gender);
// A Russian noun: gender "masc", "femn", "neut", "ms-f" or "plur"
// (plural-only), animate or not.
std::vector<std::string> RussianNounCodes(std::string_view gender, bool animate);

// Builds a paradigm with the system's own generators; false when the code is
// refused. Polish nouns, adjectives and verbs; Russian nouns, adjectives, verbs.
bool BuildParadigm(FitLanguage language, FitPos pos, std::string_view code, std::string_view lemma,
                   Paradigm& paradigm);

// The simplest code first: shorter, then lower in byte order.
bool SimplerCode(std::string_view a, std::string_view b);

struct FitResult {
    std::string code;
    std::string group;
    FitScore score;
    bool fitted = false; // false: no candidate or no attested form; code is the rule's default
    // Other readings (groups) whose best code fits exactly as well, as "group=code":
    // the forms cannot tell them apart, so the choice is the lexicon's order.
    std::vector<std::string> equallyGood;
};

// Fits the best candidate: the highest share of attested slots reproduced; on a
// tie the reading with more attested slots, then the group that comes first in
// the candidate list (the lexicon's first reading), then the simpler code.
// attested holds the forms by group; a candidate whose group has no attested
// slot is skipped.
FitResult FitBest(FitLanguage language, FitPos pos, std::string_view lemma,
                  const std::vector<Candidate>& candidates, const GroupedForms& attested);

// A headword to be coded: lemma, part of speech as the glossary gives it, and
// its grammatical values (PoliMorf genders or aspects, or OpenCorpora lexeme
// grammemes).
struct Headword {
    std::string lemma;
    std::string pos;
    std::string gram;
    // Polish nouns: the labels of the first sense and the first equivalent of
    // every sense (Russian, internal text), which tell a person from an animal
    // or a thing. Russian nouns: the Polish equivalents of single words, in
    // order (cp1250), which tell a being from a thing. Empty when unknown.
    std::string labels{};
    std::vector<std::string> equivalents{};
};

// The line written for one headword.
struct CodedHeadword {
    std::string lemma; // Russian: stressed where the forms file knows the stress
    std::string pos;
    std::string code;
    FitScore score;
    bool fitted = false;
    std::string note; // why it is on the review list; empty when it is not
    bool Review() const { return !note.empty(); }
};

// The forms of every lemma of a forms file, by lemma (Russian: FormKey of the
// lemma) and then by group and slot. A group names the part of speech and the
// reading: "n:m1" (Polish noun, PoliMorf gender), "adj", "v:perf"; for Russian the
// part of speech and the lexeme number ("n:1", "adj:2", "v:1").
struct FormsIndex {
    std::map<std::string, GroupedForms> byLemma;
    // Russian only: the stressed spelling of each lemma and its stress source.
    std::map<std::string, std::string> stressedLemma;
    std::map<std::string, std::string> lemmaStressSource;
    // Russian only: the lexeme grammemes of each lemma's lexemes, by lexeme number.
    std::map<std::string, std::map<std::string, std::string>> lexemeGrammemes;
    // Russian only: the lexemes whose verb forms come in both aspects (a
    // biaspectual verb: использовать), by lemma and then lexeme number.
    std::map<std::string, std::set<std::string>> bothAspects;
    // Polish only, from outside the forms file. The forms an outside spelling
    // dictionary does not know (a personal plural no one writes: dzieciacy), and
    // the animacy of Russian nouns by FormKey (true: animate), for the
    // equivalents of a Polish noun. Both may stay empty: then they tell nothing.
    std::set<std::string> unwritten;
    std::map<std::string, bool> russianAnimate;
    // Russian only, from outside the forms file: the fitted code of each Polish
    // noun (cp1250 lemma), for the Polish equivalents of a Russian noun. May
    // stay empty.
    std::map<std::string, std::string> polishNounCode;
};

enum class RussianAnimacy { Unknown, Animate, Inanimate };

// What a Polish noun that the lexicon files both as a person (m1) and as an
// animal or a thing (m2, m3) names: only a person takes the personal plural,
// and a thing the inanimate declension where the lexicon has one.
enum class PolishNounKind { Person, Animal, Thing };
PolishNounKind PolishNounNames(const Headword& headword, const GroupedForms& attested,
                               const FormsIndex& forms);

// Adds one row of a forms file (lemma, form, tags; for Russian also the
// lexeme number, paradigm index and stress source).
void AddPolishForm(FormsIndex& index, std::string_view lemma, std::string_view form, std::string_view tags);
void AddRussianForm(FormsIndex& index, std::string_view lemma, std::string_view lexeme,
                    std::string_view paradigmIndex, std::string_view form, std::string_view tags,
                    std::string_view stress);

// Notes the animacy of a Russian noun lexeme from the tags of its lemma's row
// (a lemma with an animate lexeme counts as animate); other words are skipped.
void NoteRussianAnimacy(FormsIndex& index, std::string_view lemma, std::string_view tags);

// Codes one headword.
CodedHeadword CodePolishHeadword(const Headword& headword, const FormsIndex& forms);
CodedHeadword CodeRussianHeadword(const Headword& headword, const FormsIndex& forms);

// The headword with the stress of the forms file's lemma, keeping the
// headword's own capitals (the forms file writes names in lower case).
std::string TransferStress(std::string_view given, std::string_view stressed);

// The attested forms of a Russian lemma that a headword written all in
// capitals may be checked against: the forms file writes every lemma in lower
// case, so an acronym (НОК) would otherwise be held to the forms of a common
// noun spelt alike (но́ка, но́ку). Such a headword keeps only the lexemes of
// names and abbreviations; any other headword keeps all.
GroupedForms RussianAttestedOfCase(std::string_view headword, std::string_view key,
                                   const GroupedForms& attested, const FormsIndex& forms);

// -- Checking a code a word already has ------------------------------------
//
// The paradigm of a word's code compared with the forms the lexicon attests
// for the word: the dictionary build checks every coded word this way, and the
// same check serves any list of frequent lemmas.

// Part of speech whose paradigm a code gives (by its word class); Other for a
// code whose word class is not checked (pronouns, adverbs, phrases ...).
FitPos FitPosOfCode(std::string_view code, FitLanguage language);

// One attested slot a code gets wrong: the form the code generates there
// (empty when none) and the attested forms, "/"-joined.
struct WrongSlot {
    std::string slot;
    std::string generated;
    std::string attested;
};

struct CodeCheck {
    FitPos pos = FitPos::Other;
    std::string group; // the reading of the word the code was scored against
    FitScore score;
    std::vector<WrongSlot> wrong;
    bool refused = false; // the generator refused the code
    // Checked at all: a part of speech with a paradigm and attested forms of it.
    bool Checked() const { return score.attested > 0 || refused; }
    bool Mismatch() const { return refused || score.matched < score.attested; }
};

// Checks the code of a word (engine text; a Polish verb code may carry the
// reflexive mark, a Russian word may lack its stress) against the readings of
// its part of speech in forms, keeping the reading it fits best. A word
// without attested forms of that part of speech gives an unchecked result.
CodeCheck CheckCode(FitLanguage language, std::string_view word, std::string_view code,
                    const FormsIndex& forms);

} // namespace pramik2::dictbuild
