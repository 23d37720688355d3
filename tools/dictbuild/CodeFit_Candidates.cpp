// SPDX-License-Identifier: GPL-3.0-or-later
// Candidate noun codes: every distinct reading the declension modules give a
// code, spelled the simplest way.
//
// A Polish noun code is a gender digit followed by digits that the declension
// families read as a pattern digit (the second character), an alternation digit
// (a final 7 or 8) and a set of digits; the first digit is renumbered before
// any of that is read. Rather than list the codes by hand, every digit string up
// to a length is read the way the noun module reads it, reduced to what the
// family of its gender actually tests, and the simplest string of each reading
// is kept. So two codes that decline every noun alike never both appear.
#include "tools/dictbuild/CodeFit.h"

#include <algorithm>

namespace pramik2::dictbuild {

namespace {

// The noun module's renumbering of the first digits of a code.
std::string RenumberPolishNounCode(std::string code) {
    if (!code.empty() && code[0] == '3')
        code[0] = '4';
    else if (!code.empty() && code[0] == '2')
        code[0] = '3';
    else if (code.rfind("10", 0) == 0)
        code = "2" + code.substr(2);
    if (code.rfind("488", 0) == 0)
        code = "68" + code.substr(3);
    else if (code.rfind("48", 0) == 0 || code.rfind("47", 0) == 0 || code.rfind("49", 0) == 0)
        code[0] = '5';
    else if (code.rfind("42", 0) == 0)
        code[1] = '7';
    else if (code.rfind("43", 0) == 0)
        code[1] = '8';
    return code;
}

bool HasDigit(const std::string& code, char d) {
    return code.size() > 1 && code.find(d, 1) != std::string::npos;
}

// What the family of the code's gender reads from it, as a comparable text; the
// gender digit first. Empty for a code that is not a noun code.
std::string PolishNounReading(const std::string& original) {
    const std::string code = RenumberPolishNounCode(original);
    if (code.empty() || code[0] < '0' || code[0] > '6') return "";
    const char gender = code[0];
    std::string key(1, gender);
    const char second = code.size() > 1 ? code[1] : '0';
    const bool patternDigit = (second >= '0' && second <= '6') || second == '9';
    const char pattern = code.size() > 1 && patternDigit ? second : '0';
    auto digits = [&](const char* tested) {
        key += ':';
        for (const char* d = tested; *d != 0; ++d)
            if (HasDigit(code, *d)) key += *d;
    };
    if (gender <= '2') {
        key += (pattern == '1' || pattern == '5' || pattern == '9') ? pattern : '0';
        digits("123456");
        key += code.find("33", 1) != std::string::npos ? ":33" : ":";
        const char last = code.size() > 1 ? code.back() : '0';
        key += (last == '7' || last == '8') ? last : '0';
    } else if (gender == '3') {
        key += (pattern == '5' || pattern == '9') ? pattern : '0';
        digits("1458");
        if (code.size() == 4 && code.rfind("394", 0) == 0 && code[3] >= '1' && code[3] <= '9')
            key += ":" + code;
    } else if (gender == '4') {
        if (code == "400" || code == "401" || code == "402") return "4:indeclinable";
        key += pattern == '9' ? '9' : '0';
        digits("457");
        if (code.find("55", 1) != std::string::npos) key += ":55";
    } else {
        // Plural-only: the rest of the code picks the genitive and the stem.
        const std::string rest = code.substr(1);
        if (code == "59") return key + ":59";
        if (code == "5897" || code == "6897") return key + ":adjectival";
        key += code == "5817" ? ":s17" : rest.rfind("89", 0) == 0 ? ":s89" : ":s";
        if (rest.rfind("7", 0) == 0) {
            const std::string head = code.substr(0, 3);
            key += ":g7" + ((head == "571" || head == "572" || head == "575" || head == "576") ? head : "");
        } else if (rest.rfind("8", 0) == 0) {
            static const char* const kOrdered[] = {"817", "8917", "810", "8910", "811", "812",
                                                   "81",  "891",  "82",  "892",  "86",  "896"};
            std::string which = "other";
            for (const char* r : kOrdered) {
                const std::string_view rv(r);
                const bool exact = rv == "817" || rv == "8917" || rv == "810" || rv == "8910";
                if (exact ? rest == rv : rest.rfind(rv, 0) == 0) {
                    which = r;
                    break;
                }
            }
            // Readings that give the same genitive.
            if (which == "8917") which = "817";
            if (which == "8910") which = "810";
            if (which == "891" || which == "811") which = "81";
            if (which == "892") which = "82";
            if (which == "896") which = "86";
            key += ":g8" + which;
        } else {
            key += ":g";
        }
    }
    return key;
}

// Each gender is written with its own first digits: "0" masculine personal,
// "1" inanimate, "10" animate, "2" feminine, "3" neuter, "4" plural-only
// ("488" personal). Other spellings that read the same (a neuter "38" read as
// plural-only) are left out so that the lists stay readable.
bool CanonicalHead(const std::string& code, char gender) {
    switch (gender) {
    case '0': return code[0] == '0';
    case '1': return code[0] == '1' && code.rfind("10", 0) != 0;
    case '2': return code.rfind("10", 0) == 0;
    case '3': return code[0] == '2';
    case '4': return code[0] == '3';
    case '5': return code[0] == '4' && code.rfind("488", 0) != 0;
    case '6': return code.rfind("488", 0) == 0;
    default: return false;
    }
}

// Every digit string of the given length range; the simplest spelling of each
// reading, in order of simplicity.
std::map<std::string, std::vector<std::string>> BuildPolishNounTable() {
    std::map<std::string, std::string> simplest; // reading -> code
    std::vector<std::string> level = {""};
    for (int length = 1; length <= 5; ++length) {
        std::vector<std::string> next;
        for (const std::string& s : level)
            for (char d = '0'; d <= '9'; ++d) next.push_back(s + d);
        for (const std::string& code : next) {
            const std::string reading = PolishNounReading(code);
            if (reading.empty() || !CanonicalHead(code, reading[0])) continue;
            auto it = simplest.find(reading);
            if (it == simplest.end() || SimplerCode(code, it->second)) simplest[reading] = code;
        }
        level = std::move(next);
    }
    std::map<std::string, std::vector<std::string>> byGender;
    for (const auto& [reading, code] : simplest) byGender[reading.substr(0, 1)].push_back(code);
    for (auto& [gender, codes] : byGender)
        std::sort(codes.begin(), codes.end(),
                  [](const std::string& a, const std::string& b) { return SimplerCode(a, b); });
    return byGender;
}

} // namespace

bool SimplerCode(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

std::vector<std::string> PolishNounCodes(std::string_view gender) {
    static const std::map<std::string, std::vector<std::string>> table = BuildPolishNounTable();
    // PoliMorf genders to the module's gender digits after renumbering.
    std::string digit;
    if (gender == "m1")
        digit = "0";
    else if (gender == "m3")
        digit = "1";
    else if (gender == "m2")
        digit = "2";
    else if (gender == "f")
        digit = "3";
    else if (gender == "n1" || gender == "n2")
        digit = "4";
    else if (gender == "p2" || gender == "p3")
        digit = "5";
    else if (gender == "p1")
        digit = "6";
    const auto it = table.find(digit);
    if (it == table.end()) return {};
    return it->second;
}

std::vector<std::string> RussianNounCodes(std::string_view gender, bool animate) {
    // The gender digit, then "0" for an animate noun (plural-only ones: "0" alone),
    // then the sub-code: none, or one of the values the declension types read
    // (2, 3, 4 fleeting vowels, 8 no fleeting vowel, 1..5 plural genitives,
    // 5 no adjectival or surname reading, 9 indeclinable).
    static const char* const kSubCodes[] = {"", "1", "2", "3", "4", "5", "8", "9", "0"};
    std::vector<std::string> heads;
    auto add = [&](char digit) {
        heads.push_back(std::string(1, digit) + (animate && digit != '4' ? "0" : ""));
    };
    if (gender == "masc")
        add('1');
    else if (gender == "femn")
        add('2');
    else if (gender == "neut")
        add('3');
    else if (gender == "ms-f") {
        add('1');
        add('2');
    } else if (gender == "plur") {
        add('4');
        // A plural-only noun of beings (ребята, родители) is coded 0: its
        // accusative is its genitive.
        if (animate) heads.push_back("0");
    }
    std::vector<std::string> codes;
    for (const std::string& head : heads)
        for (const char* sub : kSubCodes) {
            // Sub-code 0 is read only by plural-only nouns (after any other gender
            // digit a "0" is the animacy mark).
            if (std::string_view(sub) == "0" && head != "4") continue;
            codes.push_back(head + sub);
        }
    return codes;
}

} // namespace pramik2::dictbuild
