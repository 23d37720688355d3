// SPDX-License-Identifier: GPL-3.0-or-later
// The display formats of Russian text: scholarly transliteration, Polish-spelling
// transcription, and the reading of Russian typed in Polish spelling.
#include "foundation/Cp1250Lit.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"

#include <array>

namespace pramik2 {

using namespace literals;

namespace {

// Windows-1251 case: А..Я with а..я, Ё with ё.
bool IsCyrUpper(unsigned char c) {
    return (c >= 0xC0 && c <= 0xDF) || c == 0xA8;
}
bool IsCyrLower(unsigned char c) {
    return c >= 0xE0 || c == 0xB8;
}
bool IsCyrLetter(unsigned char c) {
    return IsCyrUpper(c) || IsCyrLower(c);
}
unsigned char CyrLower(unsigned char c) {
    if (c >= 0xC0 && c <= 0xDF) return static_cast<unsigned char>(c + 0x20);
    return c == 0xA8 ? 0xB8 : c;
}

// The whole Cyrillic text is written in capitals (case style 0 under the
// Windows-1251 case pairs): more than one byte, some letter, no lower-case letter.
bool AllCapitalsCyr(std::string_view s) {
    if (s.size() < 2) return false;
    bool upper = false;
    for (unsigned char c : s) {
        if (IsCyrLower(c)) return false;
        upper |= IsCyrUpper(c);
    }
    return upper;
}

// A group written for a letter: lower case for a lower-case letter; for an
// upper-case one all capitals in an all-capital text, otherwise capitalised.
std::string Cased(std::string_view lower, bool upper, bool allCaps) {
    if (!upper) return std::string(lower);
    return allCaps ? UpperCase1250(lower) : CapitalizeWord(lower, false);
}

// Windows-1251 letter (lower case, а = 0) to text.
const std::string& TransliterationOf(int index) {
    static const std::array<std::string, 32> kLower = {
        "a", "b", "v", "g", "d", "e",  "ž"_cp, "z",    "i",    "j",     "k",  "l", "m", "n",    "o",  "p",
        "r", "s", "t", "u", "f", "ch", "c",    "č"_cp, "š"_cp, "šč"_cp, "''", "y", "'", "é"_cp, "ju", "ja"};
    return kLower[static_cast<std::size_t>(index)];
}

bool IsOneOfLower(unsigned char c, std::string_view set) {
    return set.find(static_cast<char>(LowerChar1250(c))) != std::string_view::npos;
}

bool EndsWithLower(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return LowerCase1250(text.substr(text.size() - suffix.size())) == suffix;
}

constexpr unsigned char kHardUpper = 0xDA, kHardLower = 0xFA, kSoftUpper = 0xDC, kSoftLower = 0xFC;
bool IsSign(unsigned char c) {
    return c == kHardUpper || c == kHardLower || c == kSoftUpper || c == kSoftLower;
}
bool IsSoftSign(unsigned char c) {
    return c == kSoftUpper || c == kSoftLower;
}

} // namespace

void CyrillicToTransliteration(std::string_view text, bool fromInternal, std::string& out) {
    const std::string cyr = fromInternal ? FromLatinText(text, 6) : std::string(text);
    const bool allCaps = AllCapitalsCyr(cyr);
    std::string r;
    r.reserve(cyr.size() * 2);
    for (unsigned char c : cyr) {
        if (c == 0xA8 || c == 0xB8) {
            r += c == 0xA8 ? "Ë"_cp.str() : "ë"_cp.str();
        } else if (c >= 0xC0) {
            const bool upper = c < 0xE0;
            r += Cased(TransliterationOf(upper ? c - 0xC0 : c - 0xE0), upper, allCaps);
        } else {
            r += static_cast<char>(c);
        }
    }
    out = std::move(r);
}

void TransliterationToCyrillic(std::string_view text, std::string& out) {
    struct Group {
        std::string latin;
        unsigned char cyrLower;
    };
    static const Group kGroups[] = {
        {"ch", 0xF5}, {"šč"_cp, 0xF9}, {"szcz", 0xF9}, {"sz", 0xF8}, {"cz", 0xF7},
        {"''", 0xFA}, {"ju", 0xFE},    {"ja", 0xFF},   {"je", 0xE5},
    };
    // Single letters, lower case; the upper-case letters take the same row.
    static const auto kSingle = [] {
        std::array<unsigned char, 256> m{};
        const std::string latin = "abcdefgijklmnoprstuvwyzšžżčéëűâ"_cp;
        const unsigned char cyr[] = {0xE0, 0xE1, 0xF6, 0xE4, 0xE5, 0xF4, 0xE3, 0xE8, 0xE9, 0xEA, 0xEB,
                                     0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF2, 0xF3, 0xE2, 0xE2, 0xFB,
                                     0xE7, 0xF8, 0xE6, 0xE6, 0xF7, 0xFD, 0xB8, 0xFE, 0xFF};
        for (std::size_t i = 0; i < latin.size(); ++i) m[static_cast<unsigned char>(latin[i])] = cyr[i];
        return m;
    }();
    auto upperOf = [](unsigned char lower) -> unsigned char {
        return lower == 0xB8 ? 0xA8 : static_cast<unsigned char>(lower - 0x20);
    };

    std::string r;
    std::size_t i = 0;
    while (i < text.size()) {
        bool matched = false;
        for (const auto& g : kGroups) {
            if (i + g.latin.size() > text.size()) continue;
            const std::string_view here = text.substr(i, g.latin.size());
            if (LowerCase1250(here) != g.latin) continue;
            const int style = DetectCaseStyle(here);
            const bool upper = g.cyrLower != kHardLower && (style == 0 || style == 1 || style == 3);
            r += static_cast<char>(upper ? upperOf(g.cyrLower) : g.cyrLower);
            i += g.latin.size();
            matched = true;
            break;
        }
        if (matched) continue;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\'') {
            r += static_cast<char>(kSoftLower);
        } else {
            const unsigned char lower = LowerChar1250(c);
            const unsigned char cyr = kSingle[lower];
            if (cyr == 0)
                r += static_cast<char>(c);
            else
                r += static_cast<char>(lower != c ? upperOf(cyr) : cyr);
        }
        ++i;
    }
    out = std::move(r);
}

void CyrillicToTranscription(std::string_view text, bool fromInternal, std::string& out) {
    const std::string cyr = fromInternal ? FromLatinText(text, 6) : std::string(text);
    const bool allCaps = AllCapitalsCyr(cyr);
    static const std::string kVowelContext = "AEIOUYÁÂÄÉĘËĚÍÓÚŰÜÝaeiouyáâäéęëěíóúűüý"_cp;
    // а е ё и о у ы э ю я, lower case (Windows-1251).
    const std::string_view kCyrVowels = "\xE0\xE5\xB8\xE8\xEE\xF3\xFB\xFD\xFE\xFF";

    std::string r; // Latin written so far, with the signs not yet written out
    auto vowelContext = [&](bool apostropheCounts) {
        if (r.empty()) return true;
        const auto p = static_cast<unsigned char>(r.back());
        if (p == ' ' || IsSign(p)) return true;
        if (p == '\'') return apostropheCounts;
        return kVowelContext.find(static_cast<char>(p)) != std::string_view::npos;
    };
    auto afterAny = [&](std::initializer_list<std::string_view> endings) {
        for (auto e : endings)
            if (EndsWithLower(r, e)) return true;
        return false;
    };

    for (std::size_t i = 0; i < cyr.size(); ++i) {
        const auto c = static_cast<unsigned char>(cyr[i]);
        if (!IsCyrLetter(c)) {
            r += static_cast<char>(c);
            continue;
        }
        const bool upper = IsCyrUpper(c);
        const unsigned char lower = CyrLower(c);
        const unsigned char next = i + 1 < cyr.size() ? CyrLower(static_cast<unsigned char>(cyr[i + 1])) : 0;
        auto put = [&](std::string_view group) { r += Cased(group, upper, allCaps); };
        switch (lower) {
        case 0xE5: // е
        case 0xB8: // ё
            if (vowelContext(true))
                put(lower == 0xE5 ? "je" : "jo");
            else if (afterAny({"c", "l", "ż"_cp, "sz", "cz"}))
                put(lower == 0xE5 ? "e" : "o");
            else
                put(lower == 0xE5 ? "ie" : "io");
            break;
        case 0xE8: // и
            if (!r.empty() && IsSoftSign(static_cast<unsigned char>(r.back()))) {
                r.pop_back();
                put("ji");
            } else if (afterAny({"c", "ż"_cp, "sz"})) {
                put("y");
            } else {
                put("i");
            }
            break;
        case 0xEB: // л
            // Soft before е ё и ь ю я, hard (ł) otherwise.
            if (next != 0 && std::string_view("\xE5\xB8\xE8\xFC\xFE\xFF").find(static_cast<char>(next)) !=
                                 std::string_view::npos)
                put("l");
            else
                put("ł"_cp);
            break;
        case 0xFE: // ю
        case 0xFF: // я
            if (vowelContext(false))
                put(lower == 0xFE ? "ju" : "ja");
            else if (afterAny({"l"}))
                put(lower == 0xFE ? "u" : "a");
            else
                put(lower == 0xFE ? "iu" : "ia");
            break;
        case 0xFC: // ь
            if ((next == 0 || kCyrVowels.find(static_cast<char>(next)) == std::string_view::npos) &&
                !afterAny({"l", "ż"_cp, "sz", "cz"}))
                r += '\'';
            else
                r += static_cast<char>(c); // left for removal
            break;
        case 0xFA: // ъ
            r += static_cast<char>(c);
            break;
        case 0xF5: put("ch"); break;
        case 0xF7: put("cz"); break;
        case 0xF8: put("sz"); break;
        case 0xF9: put("szcz"); break;
        default: {
            // а б в г д ж з й к м н о п р с т у ф ц ы э
            static const std::string kFixed = "abwgdeżzijklmnoprstufhcčšş$y'eűâ"_cp;
            put(std::string_view(&kFixed[lower - 0xE0], 1));
        }
        }
    }

    // Soft n, s, z, t are written as one letter and soft d as dź; after any
    // other consonant the soft sign is not written, since Polish spelling
    // has no letter for it and an apostrophe would be no Polish word.
    std::string merged;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto c = static_cast<unsigned char>(r[i]);
        if (c == '\'' && !merged.empty()) {
            const auto p = static_cast<unsigned char>(merged.back());
            const auto before =
                merged.size() >= 2 ? LowerChar1250(static_cast<unsigned char>(merged[merged.size() - 2])) : 0;
            const std::string_view from = "nsztNSZT";
            static const std::string to = "ńśźćŃŚŹĆ"_cp;
            const auto k = from.find(static_cast<char>(p));
            const bool zOfDigraph = (p == 'z' || p == 'Z') && (before == 'c' || before == 's');
            if (k != std::string_view::npos && !zOfDigraph) {
                merged.back() = to[k];
                continue;
            }
            if (p == 'd' || p == 'D') {
                merged += IsUpperChar(p) && IsUpperChar(before) ? "Ź"_cp.str() : "ź"_cp.str();
                continue;
            }
            if (IsLetterChar(p)) continue;
        }
        if (IsSign(c)) continue;
        merged += static_cast<char>(c);
    }
    out = std::move(merged);
}

void PolishSpellingToTranslit(std::string_view text, std::string& out) {
    // First pass: apostrophes before j, nasal vowels split, ó read as u.
    std::string s;
    s.reserve(text.size() * 2);
    auto lowerAt = [&](std::size_t i) -> unsigned char {
        return i < text.size() ? LowerChar1250(static_cast<unsigned char>(text[i])) : 0;
    };
    auto followsLower = [&](std::size_t i, std::string_view what) {
        if (i + what.size() > text.size()) return false;
        return LowerCase1250(text.substr(i, what.size())) == what;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const unsigned char lc = LowerChar1250(c);
        if (lc == 'j' && !s.empty() && IsOneOfLower(static_cast<unsigned char>(s.back()), "csz")) s += '\'';
        if (lc == 0xB9 || lc == 0xEA) { // ą ę
            const bool upperVowel = lc != c;
            s += lc == 0xB9 ? (upperVowel ? 'O' : 'o') : (upperVowel ? 'E' : 'e');
            const std::size_t n = i + 1;
            char nasal = '~';
            if (followsLower(n, "dź"_cp) || followsLower(n, "dzi") || followsLower(n, "ć"_cp) ||
                followsLower(n, "ci"))
                nasal = static_cast<char>(0xF1); // ń
            else if (followsLower(n, "cz") || lowerAt(n) == 'd' || lowerAt(n) == 't' ||
                     (lowerAt(n) == 'c' && !followsLower(n, "ch")))
                nasal = 'n';
            else if (lowerAt(n) == 'b' || lowerAt(n) == 'p')
                nasal = 'm';
            if (nasal != '~' && n < text.size() && IsUpperChar(static_cast<unsigned char>(text[n])))
                nasal = static_cast<char>(UpperChar1250(static_cast<unsigned char>(nasal)));
            s += nasal;
            continue;
        }
        if (lc == 0xF3) { // ó
            s += lc == c ? 'u' : 'U';
            continue;
        }
        s += static_cast<char>(c);
    }

    // Second pass: letters and groups of Polish spelling to the internal form.
    struct Rule {
        std::string from;
        std::string to;
    };
    static const std::vector<Rule> kRules = {
        {"v", "v"},       {"w", "v"},       {"a", "a"},      {"ch", "h"},    {"cz", "č"_cp}, {"c", "c"},
        {"e", "ě"_cp},    {"ie", "e"},      {"ia", "â"_cp},  {"io", "ë"_cp}, {"iu", "ű"_cp}, {"i", "i"},
        {"je", "e"},      {"ja", "â"_cp},   {"jo", "ë"_cp},  {"ju", "ű"_cp}, {"j", "j"},     {"la", "lâ"_cp},
        {"le", "le"},     {"lo", "lë"_cp},  {"lu", "lű"_cp}, {"li", "li"},   {"l", "l'"},    {"o", "o"},
        {"ł"_cp, "l"},    {"ć"_cp, "c'"},   {"qu", "kv"},    {"q", "k"},     {"rz", "ž"_cp}, {"r", "r"},
        {"szcz", "ş"_cp}, {"sz", "š"_cp},   {"s", "s"},      {"ś"_cp, "s'"}, {"u", "u"},     {"x", "ks"},
        {"ź"_cp, "z'"},   {"ż"_cp, "ž"_cp}, {"ń"_cp, "n'"},
    };
    std::string r;
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char lc = LowerChar1250(static_cast<unsigned char>(s[i]));
        const Rule* found = nullptr;
        if (lc == 'y') {
            static const Rule kYAfterHushing{"y", "i"}, kY{"y", "y"};
            const bool hushing = !r.empty() && IsOneOfLower(static_cast<unsigned char>(r.back()), "šžş"_cp);
            found = hushing ? &kYAfterHushing : &kY;
        } else {
            for (const auto& rule : kRules) {
                if (static_cast<unsigned char>(rule.from[0]) != lc || i + rule.from.size() > s.size())
                    continue;
                if (LowerCase1250(std::string_view(s).substr(i, rule.from.size())) == rule.from) {
                    found = &rule;
                    break;
                }
            }
        }
        if (!found) {
            r += s[i++];
            continue;
        }
        const std::string_view source =
            std::string_view(s).substr(i, std::min<std::size_t>(found->from.size(), 2));
        r += ApplyCaseStyle(found->to, DetectCaseStyle(source));
        i += found->from.size();
    }
    out = std::move(r);
}

} // namespace pramik2
