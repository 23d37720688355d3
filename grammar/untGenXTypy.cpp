// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/untGenXTypy.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

struct Labelled {
    int feature;
    std::string_view label;
};

// What Delphi's Trim drops: blanks and control bytes at both ends.
std::string TrimBlanks(std::string_view text) {
    return TrimSet(text, ByteSet::Range(0, 32));
}

} // namespace

TCechySlowa ProperNameCategorySet(std::string_view categoryWord) {
    // Only bracket bytes are trimmed from the two ends, not blanks, so "(nazwisko)" becomes
    // "nazwisko" and matches, while " imię" with a leading blank matches no row.
    const std::string word = TrimSet(categoryWord, ByteSet::Of("()<>[]{}"));
    struct Category {
        std::string word;
        std::vector<int> features;
    };
    // Each row's numbers are the kFeature constants of the header. For example, "imię kobiety"
    // gives PersonName, FirstName and FemaleFirstName, "miasto" gives Town and Place, and "cenzus"
    // gives Census, PersonName and Surname. Bare "imię" has a row of its own, because no prefix
    // matching is done.
    static const Category kCategories[] = {
        {"imię kobiety"_cp, {168, 178, 180}},
        {"imię żeńskie"_cp, {168, 178, 180}},
        {"imię mężczyzny"_cp, {168, 178, 179}},
        {"imię męskie"_cp, {168, 178, 179}},
        {"imię"_cp, {168, 178}},
        {"nazwisko", {168, 181}},
        {"otczestwo", {168, 182}},
        {"miasto", {183, 185}},
        {"nazwa miasta", {183, 185}},
        {"departament", {183, 185}},
        {"nazwa geograficzna", {184, 185}},
        {"nazwa miejsca", {184, 185}},
        {"nw", {185}},
        {"LOWPRIOR", {2}},
        {"cenzus", {1, 168, 181}},
    };
    TCechySlowa result;
    for (const auto& c : kCategories) {
        // The comparison is byte for byte and case matters, so "Nazwisko" or "nazwisko " returns
        // an empty set.
        if (word != c.word) continue;
        for (int f : c.features) result.Add(f);
        // No category word appears twice, so stopping at the first hit loses nothing.
        break;
    }
    return result;
}

TZbiorKlas WordClassSetOfFeatures(const TCechySlowa& features, int wordClass) {
    // The word's own class is the base, and each also-class feature adds one more bit. A noun that
    // holds kFeatureAlsoVerb yields the set {Noun, Verb}.
    TZbiorKlas set = WordClassBit(wordClass);
    if (features.Has(kFeatureAlsoVerb)) set |= WordClassBit(kClassVerb);
    if (features.Has(kFeatureAlsoAdjective)) set |= WordClassBit(kClassAdjective);
    if (features.Has(kFeatureAlsoNoun)) set |= WordClassBit(kClassNoun);
    if (features.Has(kFeatureAlsoNumeral)) set |= WordClassBit(kClassNumeral);
    if (features.Has(kFeatureAlsoClass14)) set |= WordClassBit(kClassAlternative);
    return set;
}

std::string WordFeaturesText(const TCechySlowa& features) {
    static constexpr Labelled kVerbal[] = {{38, "ZW"},  {26, "PERF"}, {27, "CONT"},
                                           {25, "HAV"}, {15, "DOK"},  {54, "SUBJ"}};
    static constexpr Labelled kJoined[] = {{40, "T"}, {41, "I"}, {42, "N"}, {43, "R"}};
    static constexpr Labelled kRest[] = {
        {44, "Sa"},   {47, "SaP"},     {45, "P"},    {60, "PRZECZ"},    {48, "PP"},        {49, "Z"},
        {50, "O"},    {17, "LICZ"},    {21, "DATA"}, {51, "LG"},        {52, "LM"},        {53, "LY"},
        {94, "HAB"},  {96, "WER"},     {95, "SEI"},  {97, "BZU"},       {101, "NS2"},      {100, "NS1"},
        {64, "ORZ"},  {109, "PRZYSL"}, {111, "115"}, {104, "PERFOPER"}, {105, "PERFCZAS"}, {106, "PERFMODAL"},
        {113, "SUB"}, {114, "SUB2"},   {61, "NIE"},  {178, "IMIE"},     {181, "NAZW"},     {177, "TYT"},
    };
    std::string text;
    // Each verbal label is followed by a blank. The joined labels below get none, so features 40
    // and 41 print together as "TI".
    for (const auto& l : kVerbal)
        if (features.Has(l.feature)) text.append(l.label).push_back(' ');
    for (const auto& l : kJoined)
        if (features.Has(l.feature)) text.append(l.label);
    // This trims the blank left after the last verbal label and puts exactly one back. "ZW "
    // followed by "TI" becomes "ZW TI ", and "ZW " alone stays "ZW ". When neither group printed
    // anything, no blank is added.
    if (!text.empty()) text = TrimBlanks(text) + " ";
    for (const auto& l : kRest)
        if (features.Has(l.feature)) text.append(l.label).push_back(' ');
    // The final trim drops the trailing blank of the last label printed. The example "ZW TI Sa"
    // ends without a blank.
    return TrimBlanks(text);
}

std::string SyntaxRoleLabel(int role) {
    // Roles 19 and 46 print nothing; 44 follows the pattern of the others.
    static constexpr std::string_view kLabels[49] = {
        "(BRAK) ", "(PR) ", "(ZL) ",  "(X) ",   "(P) ",   "(PD) ", "(S) ",  "(SDz) ", "(SE) ",  "(SC) ",
        "(SP) ",   "(D) ",  "(DD) ",  "(DE) ",  "(CD) ",  "(SD) ", "(C) ",  "(A) ",   "(AD) ",  "",
        "(G) ",    "(GD) ", "(M) ",   "(GC) ",  "(W) ",   "(WC) ", "(WD) ", "(E) ",   "(Y) ",   "(O) ",
        "(OD) ",   "(SU) ", "(SVB) ", "(DVB) ", "(SDU) ", "(SH) ", "(SG) ", "(VB) ",  "(DU) ",  "(DN) ",
        "(I) ",    "(GI) ", "(AI) ",  "(AGI) ", "(ID) ",  "(V) ",  "",      "(CCD) ", "(CDD) ",
    };
    // The double modulo maps negative roles into 0..127 as well: -1 becomes 127, and 130 becomes
    // 2.
    const int r = ((role % 128) + 128) % 128;
    // The table has 49 entries, so roles 49..127 (after the modulo) give empty text, just like the
    // two empty entries.
    if (r >= static_cast<int>(std::size(kLabels))) return {};
    return std::string(kLabels[r]);
}

std::string GetGenderCases(const TRodzajCasus& casus, TRodzaj g) {
    const int gender = ToStored(g);
    if (gender >= 0 && gender < TRodzajCasus::kGenders) return casus.Cases[static_cast<std::size_t>(gender)];
    if (g != TRodzaj::Any) return {};
    std::string all;
    // The result starts empty and grows by sorted unions, so it holds each case once in code
    // order. For example, gender strings "1A" and "2" give "12A".
    for (const auto& s : casus.Cases) all = UnionChars(all, s, true);
    return all;
}

void SetGenderCases(TRodzajCasus& casus, TRodzaj g, std::string_view cases) {
    const int gender = ToStored(g);
    // None, the values 5..254 and any other negative gender change nothing.
    if (gender >= 0 && gender < TRodzajCasus::kGenders)
        casus.Cases[static_cast<std::size_t>(gender)] = cases;
    else if (g == TRodzaj::Any)
        for (auto& s : casus.Cases) s = cases;
}

void SetGenderSetCases(TRodzajCasus& casus, const ByteSet& genders, std::string_view cases) {
    // When the marker 255 is in the set, it overrides the per-gender test, and all five strings
    // are set whatever else the set holds.
    const bool all = genders.Has(TRodzajCasus::kAllGenders);
    for (int g = 0; g < TRodzajCasus::kGenders; ++g)
        if (all || genders.Has(g)) casus.Cases[static_cast<std::size_t>(g)] = cases;
}

std::string MergeGenderCases(TRodzajCasus& casus, const TRodzajCasus& other) {
    std::string all;
    for (std::size_t g = 0; g < casus.Cases.size(); ++g) {
        // casus is changed in place even when the caller ignores the returned union. Merging the
        // same other a second time changes nothing further.
        casus.Cases[g] = UnionChars(casus.Cases[g], other.Cases[g], true);
        all = UnionChars(all, casus.Cases[g], true);
    }
    return all;
}

std::string IntersectGenderCases(const TRodzajCasus& casus, const TRodzajCasus& other) {
    std::string all;
    for (std::size_t g = 0; g < casus.Cases.size(); ++g)
        all = UnionChars(all, CommonChars(casus.Cases[g], other.Cases[g]), true);
    return all;
}

TRodzaj FindGenderWithCases(const TRodzajCasus& casus, std::string_view cases) {
    for (int g = 0; g < TRodzajCasus::kGenders; ++g)
        if (HaveCommonChar(casus.Cases[static_cast<std::size_t>(g)], cases)) return RodzajFromStored(g);
    return TRodzaj::None;
}

void AddOdmianaTabRow(TOdmianaTabArray& table, std::string_view label, std::string_view singular,
                      std::string_view plural) {
    // The three views are copied into owned strings, so the row stays valid after the caller's
    // buffers go.
    table.push_back(TOdmianaTab{std::string(label), std::string(singular), std::string(plural)});
}

} // namespace pramik2
