// SPDX-License-Identifier: GPL-3.0-or-later
// The small numbers that the words, meanings and groups of an utterance carry
// and that the transfer rules test and set: word flags with a fixed meaning,
// group types, case-string characters and meaning priorities. The numbers are
// stored in the dictionary files and printed by the analysis text, so none of
// them may be renumbered.
//
// The sets themselves (TCechySlowa, 232 word flags; TFlagiGrupy, 48 group
// flags), the word classes and the category scale live in the morphology
// (untGenXTypy.h, untGramKody.h) and are used from there.
#pragma once

#include "grammar/untGenXTypy.h"
#include "grammar/untGramKody.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pramik2 {

// Word classes the engine names beyond those of the grammar codes.
inline constexpr unsigned char kClassNone = 13;     // not analysed, or not a word
inline constexpr unsigned char kClassReserved = 15; // no meaning is ever selected by it

// Category of a word whose category has not been set.
inline constexpr int kCategoryNotSet = -1;
inline constexpr int kSecondCategoryNone = 255;

// Word flags: bits of the 232-bit set of a word (TCechySlowa), which has the
// layout of a dictionary entry's feature set, so that a word starts with the
// features of the entries found for it. The meanings of a word carry their
// flags in sets of the same kind (NominalFeatures, VerbalFeatures). Labels in
// quotes are those the analysis text prints.
enum class TFlagaSlowa : std::uint8_t {
    Census = 1,          // proper name of the kind "cenzus" (with 168 and 181)
    LowPriorityName = 2, // proper name of the kind "LOWPRIOR"
    AdjectivalUse = 3,   // counts as an adjective where a rule asks for class 2
    Pass5 = 5,           // set and read inside one family of passes
    NoProsze = 6,        // an imperative that never becomes "proszę" + infinitive
    Perfective = 15,     // "DOK": the following sense marked perfective is preferred
    CompoundFuture = 16, // infinitive of a compound future: the imperfective sense is preferred
    Number = 17,         // "LICZ": digits, a Roman numeral, a date or a year
    Ordinal = 18,
    TrailingDot = 19,
    DigitsOnly = 20,
    Date = 21, // "DATA": a date or a year
    ClockHour = 22,
    Month = 23,
    Year = 24, // 1800..2050
    Hav = 25,  // "HAV"
    Perf = 26, // "PERF"
    Cont = 27, // "CONT"
    Zw = 38,   // "ZW"
    ClauseStart = 39,
    Transitive = 40,   // "T"
    Intransitive = 41, // "I"
    FlagN = 42,        // "N": read by the translation worker
    Reflexive = 43,    // "R"
    Sa = 44,           // "Sa"
    P = 45,            // "P"
    SaP = 47,          // "SaP"
    PP = 48,           // "PP"
    Pronoun = 49,      // "Z": word class 4 whatever the category
    Determiner = 50,   // "O": word class 8 unless a pronoun
    NoMeanings = 51,   // "LG": the word loses all meanings when they are pruned
    LM = 52,           // "LM"
    LY = 53,           // "LY"
    Subj = 54,         // "SUBJ"
    SieFollows = 57,   // reflexive participle or verbal noun
    ReflexiveAttached = 58,
    ReflexiveAttachedSub = 59, // also decides the sub-record choice
    Negated = 60,              // "PRZECZ"
    Nie = 61,                  // "NIE"
    InsertNie = 62,            // "nie" goes in before the word (Polish source)
    Pass63 = 63,               // set and read inside one family of passes
    Predicative = 64,          // "ORZ": complement of a copula
    DeterminerAlone = 65,      // a possessive or other determiner standing apart from a noun
    AdjectiveFromNoun = 66,
    Impersonal144 = 67,
    Impersonal146 = 68,
    QuestionWord = 70,
    InfinitiveReading = 71,
    PoliteVerb = 72,   // verb agreeing with a polite "państwo"
    AsWritten = 73,    // text reset to itself
    Untranslated = 74, // output as written; kept out of word formation
    KeepAsWritten = 75,
    PluralOnlySource = 76,
    AdverbFromAdjective = 78,
    AdverbFromAdjective2 = 79,
    OscNoun = 80,
    Pass81 = 81,                  // set and read inside one family of passes
    SubjectOfItsOwn = 82,         // became a subject group of its own
    SubjectPronounInserted = 83,  // a subject pronoun was inserted before the verb
    LinkLeft = 85,                // gender, form and person from the group on the left
    LinkRight = 86,               // ... on the right
    GenderFromBefore = 87,        // gender from the group on the left
    GenderFromAfter = 88,         // ... on the right
    PersonFromBefore = 89,        // person from the group on the left
    PersonFromAfter = 90,         // ... on the right
    FormFromBefore = 91,          // form from the group on the left
    FormFromAfter = 92,           // ... on the right
    PersonFromSubjectNumber = 93, // person 3 or 6 by the number of the subject
    Hab = 94,                     // "HAB"
    Sei = 95,                     // "SEI"
    Wer = 96,                     // "WER"
    Bzu = 97,                     // "BZU"
    Ns1 = 100,                    // "NS1"; a clause start that lets a dependent clause look further back
    Ns2 = 101,                    // "NS2"; the same
    PerfOper = 104,               // "PERFOPER"; left out of the final lexical rules
    PerfCzas = 105,               // "PERFCZAS"
    PerfModal = 106,              // "PERFMODAL"
    Przysl = 109,                 // "PRZYSL"
    Label115 = 111,               // "115"
    Sub = 113,                    // "SUB"
    Sub2 = 114,                   // "SUB2"
    DateOrYear = 115,             // with 21
    GenderOfSubject = 118,        // the output takes the subject's gender
    NumberOfSubject = 119,        // the output takes the subject's number
    RelativeClause = 120,         // starts a relative or dependent clause
    DependentClause = 121,        // ... whose subject stands in an earlier clause
    DependentClauseMaybe = 122,   // ... when the clause before starts with 100 or 101
    PossibleDo = 123,             // periphrasis "możliwy do" + verbal noun
    DoNoun = 124,                 // periphrasis "do" + verbal noun
    VerbalNounForm = 125,         // generated as a verbal noun
    BeingForm = 126,              // periphrasis "bycie" + instrumental
    OfCharacter = 127,            // periphrasis "o charakterze"
    InTheWayOf61 = 128,           // periphrasis "w sposób", form 61
    InTheWayOf7 = 129,            // periphrasis "w sposób", form 7
    Depriving = 130,              // periphrasis "pozbawiać"
    Concerning = 131,             // periphrasis "dotyczący"
    StateAdjective = 132,         // "państwowy" before the equivalent (Polish target)
    Form61 = 133,                 // generated with form 61
    Form7 = 134,                  // generated with form 7
    OscNoun2 = 136,               // printed "[OSC]"
    HavingTrait = 138,            // periphrasis "mający cechę"
    SmallPrefix = 139,            // "mały" before the equivalent
    PersonPrefix = 140,           // "osoba" before the equivalent
    CharacterSuffix = 141,        // "charakter" after the equivalent, form 61
    Pass142 = 142,                // set and read inside one family of passes
    AgainPrefix = 143,            // "ponowny" before the equivalent (a re- noun read through its rest)
    NotSpace = 144,               // a "-" that is not written as a blank
    Pass152 = 152,                // set and read inside one family of passes
    LaterPart = 159,              // second or later part of a token split at "/" or "-"
    ModifierAfterNoun = 163,      // adjective or participle after its noun
    AfterNumber = 167,            // a noun after a number or numeral
    Person = 168,
    TemplateSth = 169,  // matches "sth" of a collocation template
    TemplateC = 170,    // matches "C"
    TemplateU = 171,    // matches "U"
    TemplateThe = 172,  // matches "THE"
    Pass173 = 173,      // set and read inside one family of passes
    TemplateDate = 174, // matches "datexth$"
    TemplateTime = 175, // matches "time$" and "datexth$"
    Tyt = 177,          // "TYT"
    FirstName = 178,    // "IMIE"
    MaleFirstName = 179,
    FemaleFirstName = 180,
    Surname = 181, // "NAZW"
    Patronymic = 182,
    Town = 183,
    PlaceName = 184,
    Place = 185,
    NoClauseComma = 190,
    FinalRulesDone = 191, // left out of the final lexical rules
    GroupHead = 192,
    GroupMember = 193,
    ForcedEquivalent = 194,
    SecondCode6 = 204,
    Pass205 = 205, // set and read inside one family of passes
    Pass206 = 206,
    Pass207 = 207,
    Pass210 = 210,
    NumeralLike = 211,          // reads a number from its equivalent like a numeral
    Pass213 = 213,              // set and read inside one family of passes
    NoProsze2 = 214,            // like 6
    ReflexiveAcrossModal = 215, // the verb's translations get "się" / "sâ"
    RussianShortForm = 216,     // passed to the Russian generator
    AgentPrzez = 217,
    DropCopula = 218,  // Russian target: a leading "byt'" is dropped
    CopulaAsEst = 219, // Russian target: a leading "byt'" becomes "est'"
    LatinInRussian = 221,
    Unmappable = 222,
    Verbatim = 229, // a placeholder, tag, option, path, address or identifier: written as the source has it
    TimeNoun = 223,
    PhraseQualifier61 = 224,
    HelpReader = 225, // an imperative to the reader of software help: the Russian polite plural
    Diminutive = 226,
    PresentOfByc = 228, // "być" in the present is generated with form 72
    InstructionToNoOne =
        230,               // an imperative to no one: the Polish 2nd singular, a Russian label's infinitive
    AddressedToMany = 231, // an imperative to several people named: the plain 2nd plural
    JoinedCapitals =
        220, // a part of a word in capitals that ran known words together: written without blanks
    UnderscoreJoined = 227, // a word joined to the next by an underscore (a placeholder, an argument name)
};

// The word flags under short names: wf::Number.
namespace wf {
using enum TFlagaSlowa;
} // namespace wf

// A word-flag set of the flags given.
TCechySlowa WordFlags(std::initializer_list<TFlagaSlowa> flags);
inline bool HasWordFlag(const TCechySlowa& set, TFlagaSlowa flag) {
    return set.Has(static_cast<int>(flag));
}
inline void AddWordFlag(TCechySlowa& set, TFlagaSlowa flag) {
    set.Add(static_cast<int>(flag));
}

// Group flags: bits of the 48-bit set of a phrase group. The passes named
// set them; the output of a word reads the links (a word's features come
// from the group a link leads to).
enum class TFlagaGrupy : std::uint8_t {
    NounGroupBuilt = 3,
    ClockTime = 4,
    HasHead = 5,
    NegationScope = 6, // governed directly by a negated verb
    Negation7 = 7,
    Negation8 = 8,
    NumeralTwoToFour = 9,
    Question = 10,
    Coordinated = 14,
    CoordinatedAfterPreposition = 15,
    ConditionalClause = 16, // verb family: a past verb after gdyby / jeśliby
    Discontinuous18 = 18,
    Discontinuous19 = 19,
    LinkLeft = 20,          // gender, form and person from the group on the left
    LinkRight = 21,         // ... on the right
    GenderLinkLeft = 22,    // gender from the group on the left
    GenderLinkRight = 23,   // ... on the right; also the agent phrase with "przez"
    PersonLinkLeft = 24,    // person from the group on the left; also coordination
    PersonLinkRight = 25,   // ... on the right
    FormLinkLeft = 26,      // form from the group on the left
    FormLinkRight = 27,     // ... on the right
    LinkTwoLeft = 28,       // gender, form and person two groups to the left (preposition government)
    PersonLinkTwoLeft = 29, // person two groups to the left
    VerbLinkLeft = 30,      // case and number from the verb group on the left
    VerbLinkRight = 31,     // ... on the right
    CaseLinkLeft = 32,      // case from the group on the left
    SharedPerson = 32,      // verb family: a coordinated verb took the person of the first
    CaseLinkRight = 33,     // ... on the right
    NumberLinkLeft = 34,    // number from the group on the left
    NumberLinkRight = 35,   // ... on the right
    GenderOfSubject = 36,   // its words take the subject's gender
    NumberOfSubject = 37,   // its words take the subject's number
    PersonOfSubject = 38,   // its words take a person by the subject's number
    TargetCase39 = 39,
    TargetCase40 = 40,
    SubjectToTheRight = 41, // the clause subject is searched to the right
    PluralSubject = 42,     // a singular subject counts as plural (coordination)
    Preposition43 = 43,
};

namespace gf {
using enum TFlagaGrupy;
} // namespace gf

// A group-flag set of the flags given.
TFlagiGrupy GroupFlags(std::initializer_list<TFlagaGrupy> flags);

// Group types (one byte 0..48).
namespace gt {
inline constexpr int None = 0;
inline constexpr int PredicateNoun = 3;
inline constexpr int AfterPreposition = 4;
inline constexpr int Subject = 6;
inline constexpr int DirectObject = 11;
inline constexpr int SubjectOrObject = 15;
inline constexpr int DativeObject = 16;
inline constexpr int CopulaAdjective = 17;
inline constexpr int GenitiveObject = 20;
inline constexpr int CopulaNoun = 24;
inline constexpr int Excluded = 27;
inline constexpr int NegatedGenitiveObject = 39;
inline constexpr int TimePhrase = 46;
inline constexpr int Max = 48;
} // namespace gt

// Group kinds.
inline constexpr unsigned char kGroupNoun = 0;
inline constexpr unsigned char kGroupVerb = 1;
inline constexpr unsigned char kGroupDefault = 2;

// Meaning priorities.
inline constexpr int kPriorityNeutral = 50;
inline constexpr int kPriorityTop = 100;
inline constexpr int kPriorityDemoted = 0;
// The index's mark on the reading of a rare lemma that shares the form with a
// common one (the scaffolding леса beside the forest лес).
inline constexpr int kPriorityRareHomograph = 20;
// The index's mark on the prepositional in -е of a noun with a second
// locative (о полке beside в полку) where another lemma has the form.
inline constexpr int kPriorityRarePrepositional = 10;

inline bool IsPreferredPriority(int priority) {
    return priority > kPriorityNeutral;
}
inline bool IsDemotedPriority(int priority) {
    return priority < kPriorityNeutral;
}

// The case-string character of case 1..7 in number 1 (singular, "1".."7") or
// 2 (plural, "A".."G"); 0 for anything else.
char CaseChar(int caseNumber, int number);

// The case and number of a case-string character; false for any other byte.
bool CaseOfChar(char c, int& caseNumber, int& number);

// The singular digit of a plural case character ("A".."G" -> "1".."7"); any
// other character unchanged.
char SingularCaseChar(char c);

} // namespace pramik2
