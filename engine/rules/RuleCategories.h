// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the word categories the rules test.
//
// A category is the grammar type of one reading of a word form (0..255), as
// the word-form index gives it; the scale is that of the source language. A
// rule names a category, never its number: `CategoryIs(i, cat::Infinitive)`,
// `cat::AdjectiveForms.Has(c)`. A range of the scale is a named set.
//
// Noun categories are named by the cases the form stands for, in the case
// letters of the case strings: Nom Gen Dat Acc Ins Loc Voc for the singular
// ("1".."7") and the same with Pl for the plural ("A".."F"). Verb categories
// follow the Polish layout of the scale; where a Russian form sits in a slot
// of another meaning, the comment says so and a Russian name is given too.
#pragma once

#include "foundation/ByteSet.h"

#include <initializer_list>

namespace pramik2::rules {

inline bool Between(int c, int lo, int hi) {
    return c >= lo && c <= hi;
}

inline bool OneOf(int c, std::initializer_list<int> set) {
    for (int x : set)
        if (x == c) return true;
    return false;
}

} // namespace pramik2::rules

namespace pramik2::cat {

// ---- single categories ----

// A word of this category writes nothing (a merged or dropped word).
inline constexpr int Silent = 0;

// Noun forms, by the cases they stand for.
inline constexpr int NounNom = 1;             // "1"; the default of a noun
inline constexpr int NounIns = 5;             // "5"
inline constexpr int NounInsPl = 12;          // "E"
inline constexpr int NounNomGenDatLoc = 15;   // "1236"; an unknown Polish word
inline constexpr int NounAnyCase = 16;        // "1234567ABCDEF"; a noun code without a form
inline constexpr int NounNomVocNomPl = 21;    // "17A"
inline constexpr int NounGenDatLocNomPl = 28; // "236A"
inline constexpr int NounGenAcc = 30;         // "24"; a masculine animate noun (друга, кота)
inline constexpr int NounGenDatLocGenPl = 29; // "236B"
inline constexpr int NounInsLoc = 37;         // "56"
inline constexpr int NounInsLocDatPl = 38;    // "56C"
inline constexpr int NounGenPlAccPl = 41;     // "BD"

// Quantifier and collective numeral forms.
inline constexpr int QuantifierNomAcc = 65;
inline constexpr int QuantifierGenitive = 66;
inline constexpr int QuantifierInstrumental = 67;

// Adjective forms (also the rows of the pronoun and determiner case table).
inline constexpr int AdjectiveMascNom = 81; // the default of an adjective
inline constexpr int AdjectiveFemNom = 82;
inline constexpr int AdjectiveNeutNom = 83;
inline constexpr int AdjectiveMascGen = 84;
inline constexpr int AdjectiveFemGen = 85;
inline constexpr int AdjectiveMascIns = 88;
inline constexpr int AdjectiveNomPl = 91;
// Polish rows of the plural ("-ych", "-ymi") and of "tę", "to", "te".
inline constexpr int PolishAdjectiveGenLocPl = 89;
inline constexpr int PolishAdjectiveInsPl = 90;
inline constexpr int PolishDeterminerFemAcc = 93;  // "tę"
inline constexpr int PolishDeterminerNeutNom = 94; // "to"
inline constexpr int PolishDeterminerNomPl = 95;   // "te"
// The Russian comparative (a form of its own at the end of the adjective rows).
inline constexpr int RussianComparative = 99;

// Verb forms: the infinitive, then person 1..3 singular and plural.
inline constexpr int Infinitive = 100;
inline constexpr int Present1Sg = 101;
inline constexpr int Present2Sg = 102;
inline constexpr int Present3Sg = 103;
inline constexpr int Present1Pl = 104;
inline constexpr int Present2Pl = 105;
inline constexpr int Present3Pl = 106;
inline constexpr int Imperative2Sg = 107;
inline constexpr int Imperative1Pl = 108;
inline constexpr int Imperative2Pl = 109;
// The past: masculine and feminine in the first and second person singular,
// three genders in the third, masculine-personal and other in the plural.
// A Russian past form sits in the third person slots: 114..116 the singular
// of each gender, 117 the plural (every person).
inline constexpr int Past1SgMasc = 110;
inline constexpr int Past1SgFem = 111;
inline constexpr int Past2SgMasc = 112;
inline constexpr int Past2SgFem = 113;
inline constexpr int Past3SgMasc = 114;
inline constexpr int Past3SgFem = 115;
inline constexpr int Past3SgNeut = 116;
inline constexpr int Past1PlPersonal = 117;
inline constexpr int Past1PlOther = 118;
inline constexpr int Past2PlPersonal = 119;
inline constexpr int Past2PlOther = 120;
inline constexpr int Past3PlPersonal = 121;
inline constexpr int Past3PlOther = 122;
inline constexpr int RussianPastPlural = 117;
// The conditional, laid out as the past.
inline constexpr int Conditional1SgMasc = 123;
inline constexpr int Conditional1SgFem = 124;
inline constexpr int Conditional2SgMasc = 125;
inline constexpr int Conditional2SgFem = 126;
inline constexpr int Conditional3SgMasc = 127;
inline constexpr int Conditional3SgFem = 128;
inline constexpr int Conditional3SgNeut = 129;
inline constexpr int Conditional1PlPersonal = 130;
inline constexpr int Conditional1PlOther = 131;
inline constexpr int Conditional2PlPersonal = 132;
inline constexpr int Conditional2PlOther = 133;
inline constexpr int Conditional3PlPersonal = 134;
inline constexpr int Conditional3PlOther = 135;
inline constexpr int RussianConditionalPlural = 130;
// The compound future.
inline constexpr int Future1Sg = 136;
inline constexpr int Future2Sg = 137;
inline constexpr int Future3Sg = 138;
inline constexpr int Future1Pl = 139;
inline constexpr int Future2Pl = 140;
inline constexpr int Future3Pl = 141;
// Forms without a person.
inline constexpr int AdverbialParticiplePresent = 142;
inline constexpr int AdverbialParticiplePast = 143;
inline constexpr int ImpersonalPast = 144;        // "-no", "-to"
inline constexpr int ImpersonalPredicative = 146; // "można", "trzeba", "należy1"
// The nominative passive participles a form of "być" or "zostać" combines
// with in a passive.
inline constexpr int PassiveParticipleMascNom = 150;
inline constexpr int PassiveParticipleNomPlPersonal = 151;
inline constexpr int PassiveParticipleFemNom = 152;
inline constexpr int PassiveParticipleNeutNom = 153; // also the plural of the other genders
// Two more forms without a person, read by the grammar of a reading only.
inline constexpr int PersonlessForm145 = 145;
inline constexpr int PersonlessForm147 = 147;
// Second person plural forms that are also the imperative.
inline constexpr int Present2PlOrImperative = 148;
inline constexpr int Future2PlOrImperative = 149;

// Other word classes.
inline constexpr int Pronoun = 210;
inline constexpr int Preposition = 211;
inline constexpr int Conjunction = 212;
inline constexpr int Particle = 213;
inline constexpr int Interjection = 214;
inline constexpr int Numeral = 215;
inline constexpr int PronounOther = 216; // a second pronoun type, tested with Pronoun
inline constexpr int Adverb = 218;
inline constexpr int PolishPhrase = 219;
inline constexpr int RussianPhrase = 250;

// Russian participle and numeral forms.
inline constexpr int RussianShortPassiveParticipleNeut = 236;
// The short passive participle in its four forms (построен, построена, построено, построены).
inline const ByteSet RussianShortPassiveParticiples = ByteSet::Range(234, 237);
inline constexpr int RussianNumeralNom = 241;
inline constexpr int RussianNumeralNomAcc = 242;
inline constexpr int RussianNumeralGenAccLocPl = 245; // "dvuh"

// ---- ranges of the scale ----

inline const ByteSet NounFormsFirst = ByteSet::Range(1, 64);
inline const ByteSet NounFormsSecond = ByteSet::Range(68, 75);
inline const ByteSet NounForms = NounFormsFirst | NounFormsSecond;
// Noun and quantifier forms together (1..75).
inline const ByteSet NounAndQuantifierForms = ByteSet::Range(1, 75);
inline const ByteSet QuantifierForms = ByteSet::Range(65, 67);
inline const ByteSet AdjectiveForms = ByteSet::Range(77, 99);
// The rows of the pronoun and determiner case table.
inline const ByteSet DeterminerTableForms = ByteSet::Range(81, 95);
inline const ByteSet VerbForms = ByteSet::Range(101, 149);
inline const ByteSet InfinitiveAndVerbForms = ByteSet::Range(100, 149);
// Every form of a verb, participles and verbal nouns included.
inline const ByteSet VerbalForms = ByteSet::Range(100, 189);
// The forms that carry a person: present, imperative, past, conditional, future.
inline const ByteSet PersonalVerbForms = ByteSet::Range(101, 141);
inline const ByteSet PresentForms = ByteSet::Range(101, 106);
inline const ByteSet PastForms = ByteSet::Range(110, 122);
inline const ByteSet ConditionalForms = ByteSet::Range(123, 135);
inline const ByteSet FutureForms = ByteSet::Range(136, 141);
// The past and the singular of the conditional.
inline const ByteSet PastAndConditionalSingular = ByteSet::Range(110, 129);
// The finite forms: those with a person, the impersonal ones and 148, 149.
inline const ByteSet FiniteVerbForms =
    PersonalVerbForms |
    ByteSet{ImpersonalPast, ImpersonalPredicative, Present2PlOrImperative, Future2PlOrImperative};
inline const ByteSet InfinitiveAndFiniteForms = ByteSet{Infinitive} | FiniteVerbForms;
// The third person singular of the past and conditional (the Russian singular).
inline const ByteSet Past3Sg = ByteSet::Range(114, 116);
inline const ByteSet Conditional3Sg = ByteSet::Range(127, 129);
// Every Russian past and conditional form.
inline const ByteSet RussianPastForms = ByteSet::Range(114, 117);
inline const ByteSet RussianConditionalForms = ByteSet::Range(127, 130);
inline const ByteSet PassiveParticiples = ByteSet::Range(150, 160);
inline const ByteSet ActiveParticiples = ByteSet::Range(161, 170);
inline const ByteSet Participles = ByteSet::Range(150, 170);
// The passive participles of the nominative singular.
inline const ByteSet PassiveParticiplesNom = ByteSet::Range(150, 152);
inline const ByteSet VerbalNouns = ByteSet::Range(181, 189);
inline const ByteSet PolishVerbalNouns = ByteSet::Range(181, 188);
inline const ByteSet RussianNumerals = ByteSet::Range(241, 249);
// Russian participles: active 151..180, passive 191..207 and 221..237.
inline const ByteSet RussianActiveParticiples = ByteSet::Range(151, 180);
inline const ByteSet RussianPassiveParticiples = ByteSet::Range(191, 207) | ByteSet::Range(221, 237);
// Russian short adjectives and short participles.
inline const ByteSet RussianShortAdjectives = ByteSet::Range(94, 97);
inline const ByteSet RussianShortForms =
    RussianShortAdjectives | ByteSet::Range(164, 167) | ByteSet::Range(204, 207) | ByteSet::Range(234, 237);
// The Russian adjective and participle forms of one row of endings.
inline const ByteSet RussianMascNomForms = ByteSet{81, 151, 168, 191, 221};
inline const ByteSet RussianMascGenForms = ByteSet{84, 154, 171, 194, 224};
inline const ByteSet RussianNomPlForms = ByteSet{91, 161, 178, 201, 231};
inline const ByteSet RussianShortNeutForms = ByteSet{96, 166, 206, 236};
inline const ByteSet RussianShortPluralForms = ByteSet{97, 167, 207, 237};
// Noun and verbal-noun forms that can be instrumental.
inline const ByteSet InstrumentalNounForms =
    ByteSet{NounIns, NounInsPl, NounInsLoc, NounInsLocDatPl, 184, 187};

} // namespace pramik2::cat

namespace pramik2::rules {

// Nouns, substantivised words and proper names.
inline bool IsNounCategory(int c) {
    return cat::NounForms.Has(c) || cat::VerbalNouns.Has(c);
}

} // namespace pramik2::rules
