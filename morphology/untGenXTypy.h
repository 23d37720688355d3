// Grammatical feature types shared by the dictionary store, the inflection
// code and the translation engine: word feature sets and group flags, the case
// strings of a word per gender (TRodzajCasus), syntactic role labels, rows of a
// shown inflection table, and the search-options record of a look-up.
#pragma once

#include "foundation/ByteSet.h"
#include "morphology/untGramKody.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

// A set of small numbers 0..N-1. Adding or removing a member outside the range
// is ignored and testing one gives false, so callers may pass any number. The
// byte image puts member n in bit n mod 8 of byte n div 8.
template <std::size_t N> class TZbiorBitow {
  public:
    static constexpr std::size_t kSize = N;
    static constexpr std::size_t kBytes = (N + 7) / 8;

    TZbiorBitow() = default;
    TZbiorBitow(std::initializer_list<int> members) {
        for (int m : members) Add(m);
    }

    bool Has(long long n) const { return n >= 0 && n < static_cast<long long>(N) && bits_.test(Index(n)); }
    TZbiorBitow& Add(long long n) {
        if (n >= 0 && n < static_cast<long long>(N)) bits_.set(Index(n));
        return *this;
    }
    TZbiorBitow& Remove(long long n) {
        if (n >= 0 && n < static_cast<long long>(N)) bits_.reset(Index(n));
        return *this;
    }
    bool Empty() const { return bits_.none(); }
    int Count() const { return static_cast<int>(bits_.count()); }
    void Clear() { bits_.reset(); }

    TZbiorBitow& operator|=(const TZbiorBitow& o) {
        bits_ |= o.bits_;
        return *this;
    }
    TZbiorBitow& operator&=(const TZbiorBitow& o) {
        bits_ &= o.bits_;
        return *this;
    }
    TZbiorBitow& operator-=(const TZbiorBitow& o) {
        bits_ &= ~o.bits_;
        return *this;
    }
    friend TZbiorBitow operator|(TZbiorBitow a, const TZbiorBitow& b) { return a |= b; }
    friend TZbiorBitow operator&(TZbiorBitow a, const TZbiorBitow& b) { return a &= b; }
    friend TZbiorBitow operator-(TZbiorBitow a, const TZbiorBitow& b) { return a -= b; }
    friend bool operator==(const TZbiorBitow& a, const TZbiorBitow& b) { return a.bits_ == b.bits_; }

    std::array<std::uint8_t, kBytes> ToBytes() const {
        std::array<std::uint8_t, kBytes> out{};
        for (std::size_t n = 0; n < N; ++n)
            if (bits_.test(n)) out[n / 8] = static_cast<std::uint8_t>(out[n / 8] | (1u << (n % 8)));
        return out;
    }
    // Bits of the image beyond N are ignored.
    static TZbiorBitow FromBytes(const std::array<std::uint8_t, kBytes>& bytes) {
        TZbiorBitow s;
        for (std::size_t n = 0; n < N; ++n)
            if (bytes[n / 8] & (1u << (n % 8))) s.bits_.set(n);
        return s;
    }

  private:
    static std::size_t Index(long long n) { return static_cast<std::size_t>(n); }
    std::bitset<N> bits_;
};

// The features of a dictionary entry or a word of an utterance (29 bytes).
using TCechySlowa = TZbiorBitow<232>;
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
    // Stands for every gender in the gender arguments below.
    static constexpr int kAllGenders = 255;

    TRodzajCasus() = default;
    void Assign(const TRodzajCasus& other) { Cases = other.Cases; }

    std::array<std::string, kGenders> Cases;
};

// The string of gender 0..4; for 255 the union of all five in code order;
// empty for any other gender.
std::string GetGenderCases(const TRodzajCasus& casus, int gender);
// Gender 0..4 sets that string, 255 all five, anything else nothing.
void SetGenderCases(TRodzajCasus& casus, int gender, std::string_view cases);
// Sets every gender 0..4 in the set; all five when the set holds 255.
void SetGenderSetCases(TRodzajCasus& casus, const ByteSet& genders, std::string_view cases);
// Unites other's strings into casus gender by gender; returns the union of the
// five merged strings.
std::string MergeGenderCases(TRodzajCasus& casus, const TRodzajCasus& other);
// The cases both share gender by gender, united over the genders in code
// order. Neither object changes.
std::string IntersectGenderCases(const TRodzajCasus& casus, const TRodzajCasus& other);
// The first gender whose string shares a case with cases, -1 when none does.
int FindGenderWithCases(const TRodzajCasus& casus, std::string_view cases);

// One row of an inflection table shown to the user.
struct TOdmianaTab {
    std::string Label;
    std::string Singular;
    std::string Plural;
};
using TOdmianaTabArray = std::vector<TOdmianaTab>;

void AddOdmianaTabRow(TOdmianaTabArray& table, std::string_view label, std::string_view singular,
                      std::string_view plural);

// The record every dictionary look-up takes and fills: the search text and the
// relaxations the caller allows go in; the key found, its position and what
// the analysis of an unknown form guessed come out. A plain value, copied whole.
struct TZnajdzOpcje {
    std::string Text;       // in: search text; out: the key found
    std::string Tail;       // out: the part from the first byte 0xF7 on
    std::int32_t Index = 0; // out: line position where the search ended
    bool IgnoreFirstCase = false;
    bool CapitalInitial = false;
    bool AllCapitals = false;
    std::uint16_t Options = 0; // accent relaxations (bits 0..3) and guess-row selectors
    bool AnalyseUnknown = false;
    bool OtherFlag1 = false;
    bool OtherFlag2 = false;
    std::uint8_t GuessKinds = 0; // bit k: a row of guess table kind k produced the result
    std::string AnalysedText;
    std::string AnalysedForm;
    std::string FoundForm;
    std::int32_t GuessValue2 = -1;
    std::int32_t GuessValue1 = -1;
    std::int32_t GuessValue3 = 0;
    TCechySlowa GuessFeatures;
    std::string GuessNotes;
    std::string GuessNotes2;
};

} // namespace pramik2
