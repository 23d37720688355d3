// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/untUtils_Russian.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Text.h"

#include <array>

namespace pramik2 {

using namespace literals;

namespace {

using ByteMap = std::array<unsigned char, 256>;

// The internal letter of each Cyrillic letter А..Я (Windows-1251 0xC0..0xDF),
// in the same order; the lower-case row is the same for а..я.
constexpr auto kInternalUpperBytes = "ABVGDEŽZIJKLMNOPRSTUFHCČŠŞ$Y'ĚŰÂ"_cp;
constexpr auto kInternalLowerBytes = "abvgdežzijklmnoprstufhcčšş$y'ěűâ"_cp;
constexpr std::string_view kInternalUpper = kInternalUpperBytes.view();
constexpr std::string_view kInternalLower = kInternalLowerBytes.view();
constexpr unsigned char kCyrYoUpper = 0xA8; // Ё
constexpr unsigned char kCyrYoLower = 0xB8; // ё
constexpr auto kStressedVowelBytes = "ÁÉÍÓÚÝÄĘÜáéíóúýäęü"_cp;
constexpr auto kPlainVowelBytes = "AEIOUYÂĚŰaeiouyâěű"_cp;
constexpr std::string_view kStressedVowels = kStressedVowelBytes.view();
constexpr std::string_view kPlainVowels = kPlainVowelBytes.view();

constexpr unsigned char Byte(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

constexpr ByteMap Identity() {
    ByteMap m{};
    for (int b = 0; b < 256; ++b) m[b] = static_cast<unsigned char>(b);
    return m;
}

constexpr ByteMap MakeRussianToLatin() {
    ByteMap m = Identity();
    for (std::size_t i = 0; i < 32; ++i) {
        m[0xC0 + i] = Byte(kInternalUpper, i);
        m[0xE0 + i] = Byte(kInternalLower, i);
    }
    m[kCyrYoUpper] = 0xCB; // Ë
    m[kCyrYoLower] = 0xEB; // ë
    return m;
}

constexpr ByteMap MakeRussianFromLatin() {
    ByteMap m = Identity();
    for (std::size_t i = 0; i < 32; ++i) {
        m[Byte(kInternalUpper, i)] = static_cast<unsigned char>(0xC0 + i);
        m[Byte(kInternalLower, i)] = static_cast<unsigned char>(0xE0 + i);
    }
    // The signs have no case: both read back as the lower-case letters.
    m['$'] = 0xFA;
    m['\''] = 0xFC;
    m[0xCB] = kCyrYoUpper;
    m[0xEB] = kCyrYoLower;
    for (std::size_t i = 0; i < kStressedVowels.size(); ++i)
        m[Byte(kStressedVowels, i)] = m[Byte(kPlainVowels, i)];
    return m;
}

constexpr ByteMap kRussianToLatin = MakeRussianToLatin();
constexpr ByteMap kRussianFromLatin = MakeRussianFromLatin();

// Look-alike pairs of the other alphabets: native byte, Latin byte.
constexpr unsigned char kLookAlike[8][2] = {{0xC0, 0xC1}, {0xC8, 0xCC}, {0xD2, 0xD5}, {0xD9, 0xDA},
                                            {0xE0, 0xE1}, {0xE8, 0xEC}, {0xF2, 0xF5}, {0xF9, 0xFA}};

bool ConvertsLanguage(int language) {
    return language == 2 || language == 4 || language == 6;
}

std::string MapBytes(std::string_view text, bool toLatin, int alphabet) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(TranslitChar(static_cast<unsigned char>(c), toLatin, alphabet));
    return out;
}

} // namespace

unsigned char TranslitChar(unsigned char c, bool toLatin, int alphabet) {
    if (alphabet == 9) return toLatin ? kRussianToLatin[c] : kRussianFromLatin[c];
    for (const auto& pair : kLookAlike) {
        if (toLatin && c == pair[0]) return pair[1];
        if (!toLatin && c == pair[1]) return pair[0];
    }
    return c;
}

std::string ToLatinText(std::string_view text, int language) {
    if (!ConvertsLanguage(language)) return std::string(text);
    return MapBytes(text, true, AlphabetOfLanguage(language));
}

std::string FromLatinText(std::string_view text, int language) {
    if (!ConvertsLanguage(language)) return std::string(text);
    return MapBytes(text, false, AlphabetOfLanguage(language));
}

std::string CyrillicToLatin(std::string_view text, int language) {
    return language == 6 ? ToLatinText(text, 6) : std::string(text);
}

std::string LatinToCyrillic(std::string_view text, int language) {
    return language == 6 ? FromLatinText(text, 6) : std::string(text);
}

std::string ToCyrillicParts(std::string_view text, int alphabet, int partMode, const ByteSet& startSet,
                            const ByteSet& stopSet) {
    std::string out(text);
    auto convert = [&](std::size_t i) {
        out[i] = static_cast<char>(TranslitChar(static_cast<unsigned char>(out[i]), false, alphabet));
    };
    const std::size_t underscore = text.find('_');
    switch (partMode) {
    case 1:
        if (underscore != std::string_view::npos)
            for (std::size_t i = 0; i < underscore; ++i) convert(i);
        break;
    case 2:
        for (std::size_t i = underscore == std::string_view::npos ? 0 : underscore + 1; i < out.size(); ++i)
            convert(i);
        break;
    case 4: {
        std::size_t i = 0;
        while (i < text.size()) {
            if (!startSet.Has(static_cast<unsigned char>(text[i]))) {
                ++i;
                continue;
            }
            convert(i++);
            while (i < text.size() && !stopSet.Has(static_cast<unsigned char>(text[i]))) convert(i++);
        }
        break;
    }
    default:
        for (std::size_t i = 0; i < out.size(); ++i) convert(i);
    }
    return out;
}

unsigned char StressVowel(unsigned char c) {
    const auto p = kPlainVowels.find(static_cast<char>(c));
    return p == std::string_view::npos ? c : Byte(kStressedVowels, p);
}

std::string StressToMark(std::string_view text, int language, bool mark) {
    if (language != 6) return std::string(text);
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        const auto p = kStressedVowels.find(c);
        if (p == std::string_view::npos) {
            out += c;
            continue;
        }
        if (mark) out += '\xB4';
        out += kPlainVowels[p];
    }
    return out;
}

void ConvertRussianScript(std::string_view text, int language, int fromFormat, int toFormat,
                          std::string& out) {
    if (fromFormat == toFormat || language != 6) {
        out = std::string(text);
        return;
    }
    std::string cyrillic;
    switch (fromFormat) {
    case 0: cyrillic = std::string(text); break;
    case 2:
    case 3:
    case 4: TransliterationToCyrillic(text, cyrillic); break;
    case 7: cyrillic = FromLatinText(text, 6); break;
    default: out = std::string(text); return; // 1, 5, 6 cannot be read back
    }
    switch (toFormat) {
    case 0: out = std::move(cyrillic); break;
    case 1:
    case 5:
    case 6: CyrillicToTranscription(cyrillic, false, out); break;
    case 2:
    case 3:
    case 4: CyrillicToTransliteration(cyrillic, false, out); break;
    case 7: out = ToLatinText(cyrillic, 6); break;
    default: out = std::string(text); break;
    }
}

std::string JoinAbbreviationParts(std::string_view text) {
    std::string k(text);
    const auto letter = [&](std::size_t i) { return IsLetterChar(static_cast<unsigned char>(k[i])); };
    for (std::size_t p = 2; p + 1 < k.size(); ++p) {
        const bool oneLetterBefore = letter(p - 2) && (p == 2 || !letter(p - 3));
        const bool oneLetterAfter = letter(p + 1) && (p + 2 == k.size() || !letter(p + 2));
        if (k[p] == ' ' && k[p - 1] == '.' && oneLetterBefore && oneLetterAfter) k.erase(p, 1);
    }
    return k;
}

bool ScriptChangesAt(std::u16string_view text, std::size_t i) {
    const auto cyrillic = [](char16_t c) { return c >= 0x400 && c <= 0x4FF; };
    const auto latin = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    const auto letter = [&](char16_t c) { return cyrillic(c) || latin(c); };
    if (i == 0 || i >= text.size()) return false;
    const char16_t a = text[i - 1], b = text[i];
    if (!((cyrillic(a) && latin(b)) || (latin(a) && cyrillic(b)))) return false;
    std::size_t start = i - 1, end = i + 1;
    while (start > 0 && letter(text[start - 1])) --start;
    while (end < text.size() && letter(text[end])) ++end;
    const std::u16string_view run = text.substr(start, end - start);
    return FoldLatinLookAlikes(run) == run;
}

} // namespace pramik2
