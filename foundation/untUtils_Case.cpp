// SPDX-License-Identifier: GPL-3.0-or-later
// Case mapping, accent folding, character classes and case styles.
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"

#include <array>

namespace pramik2 {

namespace {

struct CaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
};

// One table for every word of the system: ASCII, the Central European letters
// of Windows-1250 and the letters of the internal Russian transliteration.
// Ľ/ľ (0xBC/0xBE) are deliberately left unpaired, as are ×, ÷, ß and ˙.
constexpr CaseTables MakeCaseTables() {
    CaseTables t;
    for (int c = 0; c < 256; ++c) {
        t.upper[c] = static_cast<unsigned char>(c);
        t.lower[c] = static_cast<unsigned char>(c);
    }
    auto pair = [&t](int lo, int up) {
        t.upper[lo] = static_cast<unsigned char>(up);
        t.lower[up] = static_cast<unsigned char>(lo);
    };
    for (int c = 'a'; c <= 'z'; ++c) pair(c, c - 0x20);
    pair(0x9A, 0x8A);
    pair(0x9C, 0x8C);
    pair(0x9D, 0x8D);
    pair(0x9E, 0x8E);
    pair(0x9F, 0x8F);
    pair(0xB3, 0xA3);
    pair(0xB9, 0xA5);
    pair(0xBA, 0xAA);
    pair(0xBF, 0xAF);
    for (int c = 0xE0; c <= 0xF6; ++c) pair(c, c - 0x20);
    for (int c = 0xF8; c <= 0xFE; ++c) pair(c, c - 0x20);
    return t;
}

constexpr CaseTables kCase = MakeCaseTables();

using FoldTable = std::array<unsigned char, 256>;

constexpr FoldTable IdentityFold() {
    FoldTable t{};
    for (int c = 0; c < 256; ++c) t[c] = static_cast<unsigned char>(c);
    return t;
}

// Russian: only the stress marks go (the stressed я, э, ю fold to their plain
// transliteration letters); ë is handled separately because it is optional.
constexpr FoldTable MakeRussianFold() {
    FoldTable t = IdentityFold();
    t[0xC1] = 'A';
    t[0xE1] = 'a';
    t[0xC9] = 'E';
    t[0xE9] = 'e';
    t[0xCD] = 'I';
    t[0xED] = 'i';
    t[0xD3] = 'O';
    t[0xF3] = 'o';
    t[0xDA] = 'U';
    t[0xFA] = 'u';
    t[0xDD] = 'Y';
    t[0xFD] = 'y';
    t[0xC4] = 0xC2;
    t[0xE4] = 0xE2;
    t[0xCA] = 0xCC;
    t[0xEA] = 0xEC;
    t[0xDC] = 0xDB;
    t[0xFC] = 0xFB;
    return t;
}

// The general table; Ś ś Ł ł fold only for Polish. ń, ź, ż and ß never fold.
constexpr FoldTable MakeGeneralFold(bool polish) {
    FoldTable t = IdentityFold();
    if (polish) {
        t[0x8C] = 'S';
        t[0x9C] = 's';
        t[0xA3] = 'L';
        t[0xB3] = 'l';
    }
    for (int c : {0xA5, 0xC0, 0xC1, 0xC2, 0xC4}) t[c] = 'A';
    for (int c : {0xB9, 0xE0, 0xE1, 0xE2, 0xE4}) t[c] = 'a';
    t[0xC6] = 'C';
    t[0xC7] = 'C';
    t[0xE6] = 'c';
    t[0xE7] = 'c';
    for (int c = 0xC8; c <= 0xCB; ++c) t[c] = 'E';
    for (int c = 0xE8; c <= 0xEB; ++c) t[c] = 'e';
    for (int c = 0xCC; c <= 0xCF; ++c) t[c] = 'I';
    for (int c = 0xEC; c <= 0xEF; ++c) t[c] = 'i';
    for (int c = 0xD2; c <= 0xD6; ++c) t[c] = 'O';
    for (int c = 0xF2; c <= 0xF6; ++c) t[c] = 'o';
    for (int c = 0xD9; c <= 0xDC; ++c) t[c] = 'U';
    for (int c = 0xF9; c <= 0xFC; ++c) t[c] = 'u';
    return t;
}

constexpr FoldTable kRussianFold = MakeRussianFold();
constexpr FoldTable kPolishFold = MakeGeneralFold(true);
constexpr FoldTable kOtherFold = MakeGeneralFold(false);

const ByteSet& WordSeparators() {
    static const ByteSet s{' ', '-', 0x97, 0xAD};
    return s;
}

} // namespace

unsigned char UpperChar1250(unsigned char c) {
    return kCase.upper[c];
}
unsigned char LowerChar1250(unsigned char c) {
    return kCase.lower[c];
}

std::string UpperCase1250(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(kCase.upper[static_cast<unsigned char>(c)]);
    return r;
}

std::string LowerCase1250(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(kCase.lower[static_cast<unsigned char>(c)]);
    return r;
}

namespace {

// The four byte maps of SameFoldedText: as written, lower case, Russian
// stress folded, and folded then lower case.
struct SameTextTables {
    std::array<FoldTable, 4> map;
};

constexpr SameTextTables MakeSameTextTables() {
    SameTextTables t{};
    for (int c = 0; c < 256; ++c) {
        t.map[0][c] = static_cast<unsigned char>(c);
        t.map[1][c] = kCase.lower[c];
        t.map[2][c] = kRussianFold[c];
        t.map[3][c] = kCase.lower[kRussianFold[c]];
    }
    return t;
}

constexpr SameTextTables kSameText = MakeSameTextTables();

} // namespace

bool SameFoldedText(std::string_view a, std::string_view b, bool foldRussian, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    const FoldTable& m = kSameText.map[(foldRussian ? 2 : 0) + (ignoreCase ? 1 : 0)];
    for (std::size_t i = 0; i < a.size(); ++i)
        if (m[static_cast<unsigned char>(a[i])] != m[static_cast<unsigned char>(b[i])]) return false;
    return true;
}

std::string FoldAccents(std::string_view s, int language, bool foldYo) {
    std::string r(s);
    if (language == kLangRussian) {
        for (char& ch : r) {
            const auto c = static_cast<unsigned char>(ch);
            if (foldYo && c == 0xCB)
                ch = 'E';
            else if (foldYo && c == 0xEB)
                ch = 'e';
            else
                ch = static_cast<char>(kRussianFold[c]);
        }
        return r;
    }
    const FoldTable& t = language == kLangPolish ? kPolishFold : kOtherFold;
    for (char& ch : r) ch = static_cast<char>(t[static_cast<unsigned char>(ch)]);
    return r;
}

std::string_view FoldAccentsView(std::string_view s, int language, bool foldYo, std::string& storage) {
    const FoldTable& t = language == kLangRussian  ? kRussianFold
                         : language == kLangPolish ? kPolishFold
                                                   : kOtherFold;
    const bool yo = language == kLangRussian && foldYo;
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (t[c] != c || (yo && (c == 0xCB || c == 0xEB))) {
            storage = FoldAccents(s, language, foldYo);
            return storage;
        }
    }
    return s;
}

bool IsLetterChar(unsigned char c) {
    return Letters().Has(c);
}
bool IsUpperChar(unsigned char c) {
    return UpperLetters().Has(c);
}
bool IsLowerChar(unsigned char c) {
    return LowerLetters().Has(c);
}
bool IsDigitChar(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool IsLetterOrDigit(unsigned char c) {
    return IsLetterChar(c) || IsDigitChar(c);
}
bool IsWordChar(unsigned char c) {
    return IsLetterOrDigit(c) || c == '-' || c == 0x97 || c == 0xAD;
}
bool IsWordOrJoinChar(unsigned char c) {
    return IsWordChar(c) || c == '&' || c == ',';
}
bool IsJoinerChar(unsigned char c) {
    return c == '&' || c == ',' || c == '-' || c == 0x97 || c == 0xAD;
}

bool StartsLower(std::string_view s) {
    return !s.empty() && IsLowerChar(CharAt(s, 1));
}
bool StartsUpper(std::string_view s) {
    return !s.empty() && IsUpperChar(CharAt(s, 1));
}
bool IsAllUpper(std::string_view s) {
    return !s.empty() && UpperCase1250(s) == s;
}

std::string LowerFirstChar(std::string_view s) {
    std::string r(s);
    SetCharAt(r, 1, LowerChar1250(CharAt(r, 1)));
    return r;
}

namespace {
// The second byte is an upper-case letter in the sense of the case table.
bool SecondIsCased(std::string_view s) {
    const unsigned char c = CharAt(s, 2);
    return LowerChar1250(c) != c;
}
} // namespace

std::string CapitalizeWord(std::string_view s, bool lowerRest) {
    if (Length(s) < 2) return UpperCase1250(s);
    std::string r = lowerRest && SecondIsCased(s) ? LowerCase1250(s) : std::string(s);
    SetCharAt(r, 1, UpperChar1250(CharAt(s, 1)));
    return r;
}

std::string CapitalizeEachWord(std::string_view s, bool lowerRest) {
    std::string r = lowerRest && (Length(s) <= 1 || SecondIsCased(s)) ? LowerCase1250(s) : std::string(s);
    const ByteSet& seps = WordSeparators();
    const int len = Length(r);
    int p = 1;
    while (p <= len) {
        SetCharAt(r, p, UpperChar1250(CharAt(r, p)));
        while (p <= len && !seps.Has(CharAt(r, p))) ++p;
        while (p <= len && seps.Has(CharAt(r, p))) ++p;
    }
    return r;
}

int CaseStyleOfFlags(bool capitalised, bool allUpper, bool eachWord) {
    if (allUpper) return kCaseAllUpper;
    if (eachWord) return kCaseEachWord;
    if (capitalised) return kCaseFirstUpper;
    return kCaseUnchanged;
}

int DetectCaseStyle(std::string_view s) {
    if (LowerCase1250(s) == s) return kCaseUnchanged;
    if (UpperCase1250(s) == s) return Length(s) == 1 ? kCaseFirstUpper : kCaseAllUpper;
    if (CapitalizeWord(s, true) == s) return kCaseFirstUpper;
    if (CapitalizeEachWord(s, true) == s) return kCaseEachWord;
    return kCaseMixed;
}

std::string ApplyCaseStyle(std::string_view s, int style) {
    switch (style) {
    case kCaseAllUpper: return UpperCase1250(s);
    case kCaseFirstUpper: return CapitalizeWord(s, true);
    case kCaseEachWord: return CapitalizeEachWord(s, true);
    default: return std::string(s);
    }
}

bool CaseStyleInSet(std::string_view s, int mask) {
    const int style = DetectCaseStyle(s);
    return ((mask >> style) & 1) != 0;
}

} // namespace pramik2
