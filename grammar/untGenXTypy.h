// SPDX-License-Identifier: GPL-3.0-or-later
// Grammatical feature types shared by the inflection code and the translation
// engine: group flags, the named word features, the case strings of a word per
// gender (TRodzajCasus), syntactic role labels and rows of a shown inflection
// table. The word feature set (foundation/FeatureSet.h) and the search-options
// record of a look-up (grammar/untZnajdzOpcje.h) live where the dictionary
// store can reach them; they come along with this header.
#pragma once

#include "foundation/ByteSet.h"
#include "foundation/FeatureSet.h"
#include "grammar/GrammarTypes.h"
#include "grammar/untGramKody.h"
#include "grammar/untZnajdzOpcje.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

// The flags of a phrase group (6 bytes).
using TFlagiGrupy = TZbiorBitow<48>;

// Features with a meaning of their own in the grammar code.
inline constexpr int kFeatureCensus = 1;          // category "cenzus"
inline constexpr int kFeatureLowPriority = 2;     // category "LOWPRIOR"
inline constexpr int kFeatureAlsoVerb = 154;      // the word may also be of class 1
inline constexpr int kFeatureAlsoAdjective = 155; // class 2
inline constexpr int kFeatureAlsoNoun = 156;      // class 0
inline constexpr int kFeatureAlsoNumeral = 157;   // class 9
inline constexpr int kFeatureAlsoClass14 = 158;   // class 14
inline constexpr int kFeaturePersonName = 168;
inline constexpr int kFeatureFirstName = 178;
inline constexpr int kFeatureMaleFirstName = 179;
inline constexpr int kFeatureFemaleFirstName = 180;
inline constexpr int kFeatureSurname = 181;
inline constexpr int kFeaturePatronymic = 182;
inline constexpr int kFeatureTown = 183;
inline constexpr int kFeatureGeographical = 184;
inline constexpr int kFeaturePlace = 185;

// Features of a proper-name category word ("imię", "(nazwisko)", "nw" ...);
// brackets around the word are ignored, the comparison is otherwise exact.
TCechySlowa ProperNameCategorySet(std::string_view categoryWord);

// The classes flagged by features 154..158, plus wordClass when it is below 32.
TZbiorKlas WordClassSetOfFeatures(const TCechySlowa& features, int wordClass);

// Diagnostic text of a feature set, e.g. "ZW TI Sa".
std::string WordFeaturesText(const TCechySlowa& features);

// Label of a syntactic role (taken modulo 128) with one trailing blank, e.g.
// "(PR) "; empty for a role without a label.
std::string SyntaxRoleLabel(int role);

// The case strings ("1234567ABCDEFG" characters) of a word or group, one for
// each gender 0..4 in the gender numbering of the word's language.
class TRodzajCasus {
  public:
    static constexpr int kGenders = 5;
    // Stands for every gender in a set of gender numbers (TRodzaj::Any).
    static constexpr int kAllGenders = ToStored(TRodzaj::Any);

    TRodzajCasus() = default;
    void Assign(const TRodzajCasus& other) { Cases = other.Cases; }

    std::array<std::string, kGenders> Cases;
};

// The string of gender 0..4; for Any the union of all five in code order;
// empty for any other gender.
std::string GetGenderCases(const TRodzajCasus& casus, TRodzaj gender);
// Gender 0..4 sets that string, Any all five, anything else nothing.
void SetGenderCases(TRodzajCasus& casus, TRodzaj gender, std::string_view cases);
// Sets every gender 0..4 in the set; all five when the set holds 255.
void SetGenderSetCases(TRodzajCasus& casus, const ByteSet& genders, std::string_view cases);
// Unites other's strings into casus gender by gender; returns the union of the
// five merged strings.
std::string MergeGenderCases(TRodzajCasus& casus, const TRodzajCasus& other);
// The cases both share gender by gender, united over the genders in code
// order. Neither object changes.
std::string IntersectGenderCases(const TRodzajCasus& casus, const TRodzajCasus& other);
// The first gender whose string shares a case with cases, None when none does.
TRodzaj FindGenderWithCases(const TRodzajCasus& casus, std::string_view cases);

// One row of an inflection table shown to the user.
struct TOdmianaTab {
    std::string Label;
    std::string Singular;
    std::string Plural;
};
using TOdmianaTabArray = std::vector<TOdmianaTab>;

void AddOdmianaTabRow(TOdmianaTabArray& table, std::string_view label, std::string_view singular,
                      std::string_view plural);

} // namespace pramik2
