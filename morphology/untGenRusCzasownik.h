// SPDX-License-Identifier: GPL-3.0-or-later
// untGenRusCzasownik: the Russian verb module.
//
// A verb is given as its infinitive in the internal transliteration with its
// grammar code ("5" imperfective, "6" perfective, "56"/"65" both aspects). The
// module conjugates it by rule into a table of 34 form rows with up to three
// variants each (present, past, future, conditional, imperative, participles,
// gerunds, verbal noun), declines the participles and the verbal noun through
// the adjective and noun modules, and picks single forms for callers.
//
// Thread contract: every public entry holds RussianInflectionLock() for its whole
// run. The paradigm of the last verb built is kept as an immutable snapshot;
// CurrentRussianVerbParadigm() hands out a shared pointer to it, which stays valid
// however many verbs are built after it. Built paradigms are remembered by lemma
// and code, so a verb asked for again is not conjugated again (every result is
// the same as a fresh build).
#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/untGenXTypy.h"

namespace pramik2 {

inline constexpr int kRusVerbRows = 34;
inline constexpr int kRusVerbVariants = 3;

// Rows of the verb form table.
namespace rusverb {
enum Row : int {
    inf = 0,
    pr1,
    pr2,
    pr3,
    pr4,
    pr5,
    pr6, // present (simple future of a perfective verb)
    imm,
    imf,
    imn,
    imp, // past: masculine, feminine, neuter, plural
    f1,
    f2,
    f3,
    f4,
    f5,
    f6, // future
    cm,
    cf,
    cn,
    cp, // conditional
    iv1,
    iv2,
    iv3,
    iv4,
    iv5,
    iv6, // imperative
    partpresact,
    partprespass,
    partperfact,
    partperfpass,
    partadvpraes,
    partadvperf,
    rzeczodsl,
};
} // namespace rusverb

// The row names, one per row in row order.
inline constexpr std::array<std::string_view, kRusVerbRows> kRusVerbRowNames = {
    "inf",          "pr1",         "pr2",          "pr3",          "pr4",         "pr5",      "pr6",
    "imm",          "imf",         "imn",          "imp",          "f1",          "f2",       "f3",
    "f4",           "f5",          "f6",           "cm",           "cf",          "cn",       "cp",
    "iv1",          "iv2",         "iv3",          "iv4",          "iv5",         "iv6",      "partpresact",
    "partprespass", "partperfact", "partperfpass", "partadvpraes", "partadvperf", "rzeczodsl"};

// Participle flags of TCzasRusInfo::ParticipleFlags.
inline constexpr unsigned kRusPartPresAct = 2;
inline constexpr unsigned kRusPartPresPass = 4;
inline constexpr unsigned kRusPartPastAct = 8;
inline constexpr unsigned kRusPartPastPass = 16;

// The verb state of one build.
struct TCzasRusInfo {
    std::string Verb;          // the verb word after leading and trailing words are split off
    std::string Code;          // the grammar code, trimmed ("%" removed for trailing words)
    std::string Particle;      // "sâ" for a reflexive verb, else empty
    std::string LeadingWords;  // words before the verb, with the separating space
    std::string TrailingWords; // words after the verb, with the separating space
    unsigned ParticipleFlags = 0;
    std::bitset<kRusVerbRows> MissingForms; // built, but the verb does not have them
    std::bitset<kRusVerbRows> AvoidedForms; // exist, but are not in use
    bool Perfective = false;
    bool BothAspects = false;
    bool Reflexive = false;
};

using TRusVerbForms = std::array<std::array<std::string, kRusVerbVariants>, kRusVerbRows>;
// First forms of the 34 adjective slots of a participle, and of the 14 noun slots
// of the verbal noun.
using TRusParticipleTable = std::array<std::string, 34>;
using TRusVerbalNounTable = std::array<std::string, 14>;

// Index into TRusVerbParadigm::Participles.
inline constexpr int kRusPresActTable = 0;
inline constexpr int kRusPresPassTable = 1;
inline constexpr int kRusPastActTable = 2;
inline constexpr int kRusPastPassTable = 3;

// Everything one build produces.
struct TRusVerbParadigm {
    int Result = 1; // the result of BuildRussianVerbParadigm
    TCzasRusInfo Info;
    TRusVerbForms Forms;
    std::array<TRusParticipleTable, 4> Participles;
    TRusVerbalNounTable VerbalNoun;
};

// The noun of action Russian uses for a verb, with its grammar code (internal
// form, any stress; udalât' -> udalenie "3", proverât' -> proverka "2"), from
// the table the lexicon recipe writes; empty for a verb the table does not list.
struct TRusNounOfAction {
    std::string Noun;
    std::string Code;
};
TRusNounOfAction RussianNounOfAction(std::string_view verb);

// True for an imperfective verb that has a present passive participle and no
// past passive one (internal form, any stress; podderživat'), from the
// recipe's table.
bool RussianVerbWithoutPastPassive(std::string_view verb);

// The passive participles OpenCorpora gives a verb (internal form, any stress;
// vyrovnât': vyrovnennyj), each a masculine nominative with ë and without stress
// marks, from the recipe's table; null for a verb the table does not list.
struct TRusPassiveParticiples {
    std::vector<std::string> Past;
    std::vector<std::string> Present;
};
const TRusPassiveParticiples* RussianAttestedPassiveParticiples(std::string_view verb);

// Conjugates a verb. 0 conjugated; 1 the verb is empty after clean-up; 2 the code
// is empty; 3 the code begins with neither '5' nor '6' (the forms are then empty).
int BuildRussianVerbParadigm(std::string_view lemma, std::string_view code);

// One form of a verb: builds the paradigm and picks from it; the lemma when the
// verb cannot be conjugated or the form does not exist.
void RussianVerbForm(std::string_view lemma, std::string_view code, int tense, int person, int number,
                     int gender, int subjNumber, int subjGender, int cas, bool shortForm,
                     std::string& result);

// One form of the paradigm the last build left (builds nothing); the lemma when
// the chosen cell is empty. Tenses: 0/27 infinitive, 1 present, 2 past, 3 future,
// 4 conditional, 5 imperative by person, 52/54/55 imperative 2nd sg, 1st pl, 2nd pl,
// 6 present gerund, 8 past gerund, 61 present active participle, 7 passive
// participle, 69 past active participle, 79 past passive participle, 9 verbal noun.
void PickRussianVerbForm(std::string_view lemma, std::string_view code, int tense, int person, int number,
                         int gender, int subjNumber, int subjGender, int cas, bool shortForm,
                         std::string& result);

// The same pick from a given paradigm.
std::string PickFromRussianVerbParadigm(const TRusVerbParadigm& paradigm, std::string_view lemma, int tense,
                                        int person, int number, int gender, int subjNumber, int subjGender,
                                        int cas, bool shortForm);

// The conjugation table the dictionary window shows: false for an empty or
// non-verb code; true otherwise, with an empty table when the verb cannot be
// conjugated. Rows: a header, then per tense a title row and its forms (label,
// singular, plural).
bool RussianConjugationTable(std::string_view lemma, std::string_view code, TOdmianaTabArray& table);

// The paradigm of the last build (an empty one before the first build).
std::shared_ptr<const TRusVerbParadigm> CurrentRussianVerbParadigm();

// Forgets the last paradigm and the remembered builds (for tests).
void ResetRussianVerbModule();

} // namespace pramik2
