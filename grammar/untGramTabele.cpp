// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/untGramTabele.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// Types 1..75, shared by Polish and Russian.
constexpr std::string_view kCasesOfTypes[75] = {
    "1",    "2",       "3",     "4",     "5",     "6",       "7",      "A", // 1..8
    "",     "",        "D",     "E",     "",      "1234567", "1236",   "1234567ABCDEF",
    "14",   "147",     "147AD", "17",    "17A",   "23",      "2346",   "236", // 17..24
    "2367", "2367ABD", "2367B", "236A",  "236B",  "24",      "2A",     "2AD", // 25..32
    "36",   "367",     "36AD",  "45",    "56",    "56C",     "67",     "AD",  // 33..40
    "BD",   "BDF",     "BF",    "12367", "236BD", "267",     "37",     "67A", // 41..48
    "ABD",  "27",      "1B",    "1BD",   "14B",   "6A",      "B",      "C",   // 49..56
    "F",    "146",     "16",    "236AD", "2356",  "24A",     "",       "5C",  // 57..64
    "",     "",        "",      "5B",    "5BD",   "6AD",     "ABCDEF", "35",  // 65..72
    "356",  "124",     "",                                                    // 73..75
};

// Types 181..189.
constexpr std::string_view kPolishCasesOfTypes181[9] = {"147", "2AD", "36", "5", "B", "C", "E", "F", ""};
// The Russian table differs from the Polish one: for example type 189 gives "6" in Russian and ""
// in Polish.
constexpr std::string_view kRussianCasesOfTypes181[9] = {"14", "2AD", "3", "5", "B", "C", "E", "F", "6"};

} // namespace

std::string CaseStringOfType(int type, int language) {
    if (language != kLangPolish && language != kLangRussian) return {};
    // The table is 0-based: type 1 is entry 0.
    if (type >= 1 && type <= 75) return std::string(kCasesOfTypes[type - 1]);
    if (type >= 181 && type <= 189)
        return std::string(language == kLangPolish ? kPolishCasesOfTypes181[type - 181]
                                                   : kRussianCasesOfTypes181[type - 181]);
    return {};
}

// Only the first listed case is read: "2AD" gives number 1, case 2, and "AD" gives number 2, case
// 1. An empty list returns false and leaves both outputs untouched.
bool CaseAndNumberOfType(int type, int language, int& caseNumber, int& number) {
    const std::string cases = CaseStringOfType(type, language);
    if (cases.empty()) return false;
    const unsigned char first = FirstChar(cases);
    if (first >= 'A' && first <= 'F') {
        number = 2;
        caseNumber = first - 'A' + 1;
    } else {
        number = 1;
        caseNumber = first - '0';
    }
    return true;
}

std::string PolishPastPersonEnding(int person) {
    // Persons 3 and 6 have no ending in the past tense, so they give an empty string, as does any
    // other number.
    switch (person) {
    case 1: return "m";
    case 2: return "ś"_cp;
    case 4: return "śmy"_cp;
    case 5: return "ście"_cp;
    default: return {};
    }
}

// Persons 1..6 each have a particle, with 3 and 6 sharing "by". Any other number gives an empty
// string.
std::string PolishConditionalParticle(int person) {
    switch (person) {
    case 1: return "bym";
    case 2: return "byś"_cp;
    case 3: return "by";
    case 4: return "byśmy"_cp;
    case 5: return "byście"_cp;
    case 6: return "by";
    default: return {};
    }
}

} // namespace pramik2
