// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenPLLiczebnik.h"

#include "morphology/untGenPLPrzymiotnik.h"
#include "morphology/untGenPlRules.h"
#include "morphology/untZestawOdmian.h"

#include <array>
#include <mutex>

namespace pramik2 {

using namespace pramik2::literals;
using namespace pramik2::plrules;

namespace {

constexpr int kCases = 6;
constexpr int kGenders = 5;

// Form table: case 0..5, gender 0..4, variant 0 (the form) and 1 (an alternative).
using TNumeralTable = std::array<std::array<std::array<std::string, 2>, kGenders>, kCases>;

struct TNumeralState {
    std::mutex mutex;
    TNumeralTable forms;
    TAdjectiveTable ordinal;
    bool isOrdinal = false;
    bool feminineOrdinal = false;
};

TNumeralState& State() {
    return TZestawOdmian::Current().Part<TNumeralState>(TCzescOdmian::PolishNumerals);
}

bool Is(std::string_view a, std::string_view b) {
    return a == b;
}

void Set(TNumeralTable& t, int nounCase, int gender, std::string_view form,
         std::string_view alternative = {}) {
    t[static_cast<std::size_t>(nounCase - 1)][static_cast<std::size_t>(gender)][0] = std::string(form);
    t[static_cast<std::size_t>(nounCase - 1)][static_cast<std::size_t>(gender)][1] = std::string(alternative);
}

// The fixed declension of "dwa"/"dwaj" and "oba": every gender.
void DeclineTwoOrBoth(bool both, TNumeralTable& t) {
    if (!both) {
        Set(t, 1, 0, "dwaj");
        for (int g = 1; g < kGenders; ++g) Set(t, 1, g, g == 3 ? "dwie" : "dwa");
        Set(t, 2, 0, "dwóch"_cp, "dwu");
        Set(t, 3, 0, "dwóm"_cp, "dwu");
        Set(t, 4, 0, "dwóch"_cp, "dwu");
        for (int g = 1; g < kGenders; ++g) {
            Set(t, 2, g, "dwu", "dwóch"_cp);
            Set(t, 3, g, "dwu", "dwóm"_cp);
            Set(t, 4, g, g == 3 ? "dwie" : "dwa");
        }
        for (int g = 0; g < kGenders; ++g) {
            Set(t, 5, g, "dwoma", g == 3 ? "dwiema" : "dwu");
            Set(t, 6, g, t[1][static_cast<std::size_t>(g)][0], t[1][static_cast<std::size_t>(g)][1]);
        }
        return;
    }
    Set(t, 1, 0, "obaj");
    for (int g = 1; g < kGenders; ++g) Set(t, 1, g, g == 3 ? "obie" : "oba");
    for (int g = 0; g < kGenders; ++g) {
        Set(t, 2, g, "obu");
        Set(t, 3, g, "obu");
        Set(t, 4, g, g == 0 ? "obu" : g == 3 ? "obie" : "oba");
        Set(t, 5, g, "oboma", g == 3 ? "obiema" : "obu");
        Set(t, 6, g, "obu");
    }
}

// One numeral word declined for one gender.
void DeclineWord(const std::string& word, int gender, TNumeralTable& t) {
    if (Is(word, "dwa") || Is(word, "dwaj") || Is(word, "oba")) {
        DeclineTwoOrBoth(Is(word, "oba"), t);
        return;
    }
    if (Is(word, "trzy") || Is(word, "trzej") || Is(word, "cztery") || Is(word, "czterej")) {
        const std::string stem = word[1] == 'r' ? "trze" : "cztere";
        Set(t, 1, gender, gender == 0 ? stem + "j" : word);
        Set(t, 2, gender, stem + "ch");
        Set(t, 3, gender, stem + "m");
        Set(t, 4, gender, gender == 0 ? stem + "ch" : word);
        Set(t, 5, gender, stem + "ma");
        Set(t, 6, gender, stem + "ch");
        return;
    }
    if (Ends(word, "ro") || Ends(word, "je")) {
        // Collective numerals: dwoje, troje, czworo ...
        std::string stem;
        Apply("ro=rg,je=jg", word, stem);
        Set(t, 1, gender, word);
        Set(t, 2, gender, stem + "a");
        Set(t, 3, gender, stem + "u");
        Set(t, 4, gender, word);
        Set(t, 5, gender, stem + "iem");
        Set(t, 6, gender, stem + "u");
        return;
    }
    if (Is(word, "półtora"_cp) || Is(word, "półtorej"_cp)) {
        for (int c = 1; c <= kCases; ++c) Set(t, c, gender, word);
        return;
    }
    std::string oblique = word;
    Apply("parę=paru,siedem=siedmiu,osiem=ośmiu,dwanaście=dwunastu,naście=nastu,dwadzieścia=dwudziestu,"
          "dzieści=dziestu,dziesiąt=dziesięciu,sto=stu,dwieście=dwustu,sta=stu,ćset=ciuset,demset=dmiuset,"
          "siemset=śmiuset,e=u,a=u,ć=ciu"_cp,
          word, oblique);
    for (int c = 1; c <= kCases; ++c) Set(t, c, gender, oblique);
    if (gender != 0) {
        const std::string plain = Is(word, "kilku") ? std::string("kilka") : word;
        Set(t, 1, gender, plain);
        Set(t, 4, gender, plain);
    }
    if (Ends(oblique, "u")) {
        std::string instrumental;
        Apply("u=oma", oblique, instrumental);
        Set(t, 5, gender, instrumental, oblique);
    }
}

bool InTens(std::string_view w) {
    return In(w, "<dwadzieścia><trzydzieści><czterdzieści><pięćdziesiąt><sześćdziesiąt><siedemdziesiąt>"
                 "<osiemdziesiąt><dziewięćdziesiąt>"_cp);
}
bool InUnits(std::string_view w) {
    return In(w, "<jeden><dwa><trzy><cztery><pięć><sześć><siedem><osiem><dziewięć>"_cp);
}
bool InOrdinalTens(std::string_view w) {
    return In(w, "<dwudziesty><trzydziesty><czterdziesty><pięćdziesiąty><sześćdziesiąty><siedemdziesiąty>"
                 "<osiemdziesiąty><dziewięćdziesiąty>"_cp);
}
bool InOrdinalUnits(std::string_view w) {
    return In(w, "<pierwszy><drugi><trzeci><czwarty><piąty><szósty><siódmy><ósmy><dziewiąty>"_cp);
}
bool InFeminineOrdinals(std::string_view w) {
    return In(w, "<pierwsza><druga><trzecia><czwarta><piąta><szósta><siódma><ósma><dziewiąta>"_cp);
}

std::string TrimBlanks(std::string_view s) {
    return TrimSet(s, ByteSet::Of(" "));
}

// Builds the forms of the trimmed numeral into the state; false for an empty numeral.
bool BuildNumeralForms(TNumeralState& s, const std::string& numeral, int gender) {
    for (auto& row : s.forms)
        for (auto& cell : row) cell = {};
    s.ordinal = {};
    s.isOrdinal = false;
    s.feminineOrdinal = false;
    if (numeral.empty()) return false;

    const std::size_t blank = numeral.rfind(' ');
    const std::string first =
        blank == std::string::npos ? std::string() : TrimBlanks(numeral.substr(0, blank));
    const std::string last = blank == std::string::npos ? numeral : numeral.substr(blank + 1);

    if (blank != std::string::npos && InTens(first) && InUnits(last)) {
        TNumeralTable tens{};
        DeclineWord(first, gender, tens);
        DeclineWord(last, gender, s.forms);
        for (int c = 0; c < kCases; ++c)
            for (int g = 0; g < kGenders; ++g) {
                auto& cell = s.forms[static_cast<std::size_t>(c)][static_cast<std::size_t>(g)];
                const auto& head = tens[static_cast<std::size_t>(c)][static_cast<std::size_t>(g)];
                cell[0] = TrimBlanks(head[0] + " " + cell[0]);
                cell[1].clear();
            }
        return true;
    }
    if (blank != std::string::npos && ((InOrdinalTens(first) && InOrdinalUnits(last)) ||
                                       (Is(first, "jedna") && InFeminineOrdinals(last)))) {
        TAdjectiveTable head{}, tail{};
        DeclineAdjectiveTable(first, "7", head);
        DeclineAdjectiveTable(last, "7", tail);
        for (int k = 0; k < kAdjectiveTableSize; ++k)
            s.ordinal[static_cast<std::size_t>(k)] =
                TrimBlanks(head[static_cast<std::size_t>(k)] + " " + tail[static_cast<std::size_t>(k)]);
        s.isOrdinal = true;
        s.feminineOrdinal = Is(first, "jedna");
        return true;
    }
    DeclineWord(numeral, gender, s.forms);
    return true;
}

// The form at (case, number, gender) of the built tables; gender is one of
// the five.
std::string ReadForm(const TNumeralState& s, int nounCase, TLiczba number, TRodzaj gender) {
    if (!s.isOrdinal)
        return s.forms[static_cast<std::size_t>(nounCase - 1)][static_cast<std::size_t>(ToStored(gender))][0];
    if (s.feminineOrdinal) gender = TRodzaj::Feminine;
    int index;
    if (number != TLiczba::Plural)
        index = ToStored(gender) * 7 + nounCase - 1;
    else
        index = (gender == TRodzaj::MasculinePersonal ? 35 : 41) + nounCase - 1;
    // The ordinal table has one entry more than any index here reaches; the
    // check keeps a changed layout from reading past it.
    if (index < 0 || index >= kAdjectiveTableSize) return {};
    return s.ordinal[static_cast<std::size_t>(index)];
}

} // namespace

void PolishNumeralForm(std::string_view numeral, std::string_view /*code*/, int nounCase, TLiczba number,
                       TRodzaj gender, bool combining, std::string& result) {
    TNumeralState& s = State();
    std::lock_guard lock(s.mutex);
    result.clear();
    if (combining) nounCase = 2;
    if (In(numeral, "<dwaj><trzej><czterej>")) gender = TRodzaj::MasculinePersonal;
    if (nounCase < 1 || nounCase > kCases) nounCase = 1;
    if (!IsOneOfFiveGenders(gender)) gender = TRodzaj::MasculineInanimate;

    const std::string word = TrimBlanks(numeral);
    // The declension tables have a column per gender, in the genders' numbers.
    if (!BuildNumeralForms(s, word, ToStored(gender))) {
        result = word;
        return;
    }
    result = ReadForm(s, nounCase, number, gender);
    if (!combining) return;
    std::string fixed;
    if (ValueFromPairs(word, "jeden=jedno,dwa=dwu,trzy=trzy,cztery=cztero,sto=stu,tysiąc=tysiąc"_cp, fixed))
        result = fixed;
    else
        ApplyInPlace("u=o", result);
}

std::string NumeralTableForm(int nounCase, TRodzaj gender, int variant) {
    TNumeralState& s = State();
    std::lock_guard lock(s.mutex);
    if (nounCase < 1 || nounCase > kCases || !IsOneOfFiveGenders(gender) || variant < 0 || variant > 1)
        return {};
    return s.forms[static_cast<std::size_t>(nounCase - 1)][static_cast<std::size_t>(ToStored(gender))]
                  [static_cast<std::size_t>(variant)];
}

} // namespace pramik2
