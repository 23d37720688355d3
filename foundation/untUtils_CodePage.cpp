// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/untUtils_CodePage.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"

#include <array>
#include <memory>
#include <utility>

namespace pramik2 {

namespace {

using Table = std::array<char16_t, 256>;

// Standard Windows-1252, 0x80..0xFF; 0 marks the bytes it leaves undefined.
constexpr char16_t kCp1252High[128] = {
    0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0x0000, 0x017D, 0x0000, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x0000, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0,
    0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD,
    0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA,
    0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4,
    0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// Standard Windows-1251, 0x80..0xBF (0xC0..0xFF are А..я); 0 marks 0x98.
constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

constexpr char16_t Cp1251Standard(int b) {
    if (b < 0x80) return static_cast<char16_t>(b);
    if (b >= 0xC0) return static_cast<char16_t>(0x0410 + (b - 0xC0));
    return kCp1251High[b - 0x80];
}

// The engine's apostrophe, caret and grave accent are letters or marks of its
// own notation, so they are shown as primes, never as quotes.
constexpr void SetPrimes(Table& t) {
    t[0x27] = 0x2032;
    t[0x5E] = 0x2038;
    t[0x60] = 0x2035;
}

constexpr Table MakeBaseTable() {
    Table t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<char16_t>(b);
    SetPrimes(t);
    for (int b : {0x80, 0x82, 0x84, 0x85, 0x86, 0x87, 0x89, 0x8A, 0x8B, 0x8E, 0x91,
                  0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x99, 0x9A, 0x9B, 0x9E})
        t[b] = kCp1252High[b - 0x80];
    t[0xAA] = 0x015E; // Ş, the internal щ
    t[0xBA] = 0x015F; // ş
    t[0xD0] = 0x0110; // Đ
    t[0xF0] = 0x0111; // đ
    t[0xFF] = 0x02D9; // ˙
    return t;
}

constexpr Table kBase = MakeBaseTable();

constexpr Table MakeCp1252Table() {
    Table t = kBase;
    for (int b = 0x80; b < 256; ++b)
        if (kCp1252High[b - 0x80] != 0) t[b] = kCp1252High[b - 0x80];
    for (int b : {0x83, 0x88, 0x98}) t[b] = kBase[b]; // ƒ ˆ ˜ are not shown
    t[0xAA] = 0x015E;
    t[0xBA] = 0x015F;
    return t;
}

constexpr Table MakeCp1250Table() {
    Table t = kBase;
    for (int b = 0x80; b < 256; ++b)
        if (kCp1250High[b - 0x80] != 0) t[b] = kCp1250High[b - 0x80];
    // Ť ť ˘ ˛ Ľ ˝ ľ have no use in the engine's languages.
    for (int b : {0x8D, 0x9D, 0xA2, 0xB2, 0xBC, 0xBD, 0xBE}) t[b] = kBase[b];
    return t;
}

constexpr Table MakeCp1251Table() {
    Table t = kBase;
    for (int b = 0x80; b < 256; ++b)
        if (Cp1251Standard(b) != 0) t[b] = Cp1251Standard(b);
    // Bytes the transliteration uses as letters (€ Š Ž š ž Ş ş) and the letters
    // of other Cyrillic alphabets show their Latin-1 or control code point, so a
    // transliterated word shown through this table keeps its Š, Ž, Ş.
    for (int b : {0x80, 0x8A, 0x8E, 0x9A, 0x9E, 0xAA, 0xBA, 0x81, 0x83, 0x88,
                  0x8D, 0x90, 0x98, 0x9D, 0xA1, 0xA2, 0xB2, 0xBC, 0xBD, 0xBE})
        t[b] = kBase[b];
    return t;
}

constexpr Table kCp1252 = MakeCp1252Table();
constexpr Table kCp1250 = MakeCp1250Table();
constexpr Table kCp1251 = MakeCp1251Table();

const Table& TableOfLanguage(int language) {
    if (language == 0 || language == 7) return kCp1250;
    if (language >= 1 && language <= 5) return kCp1252;
    if (language == 6) return kCp1251;
    return kBase;
}

// Unicode to byte for every language: one byte per UTF-16 unit, '?' where none.
struct MergedTable {
    std::array<unsigned char, 0x10000> bytes;
    MergedTable() {
        bytes.fill('?');
        for (int c = 0; c < 0x100; ++c) bytes[c] = static_cast<unsigned char>(c);
        for (int b = 0x80; b < 0x100; ++b) {
            const char16_t fromTables[] = {Cp1251Standard(b), kCp1250High[b - 0x80], kCp1252High[b - 0x80]};
            for (char16_t c : fromTables)
                if (c > 0xFF) bytes[c] = static_cast<unsigned char>(b);
        }
        bytes[0x2032] = '\'';
        bytes[0x2035] = '`';
        bytes[0x2038] = '^';
        bytes[0x0400] = 0xA8; // Ѐ read as Ё
        bytes[0x0450] = 0xB8; // ѐ read as ё
        bytes[0x20AC] = 0x80;
        for (char16_t c :
             {u'Ť', u'ť', u'Ľ', u'ľ', u'˘', u'˛', u'˝', u'ƒ', u'ˆ', u'˜', u'Ђ', u'Ѓ', u'ѓ', u'Љ',
              u'Ќ', u'Ћ', u'ђ', u'љ', u'ќ', u'ћ', u'Ў', u'ў', u'Є', u'І', u'є', u'ј', u'Ѕ', u'ѕ'})
            bytes[c] = '?';
    }
};

const MergedTable& Merged() {
    static const auto table = std::make_unique<MergedTable>();
    return *table;
}

bool IsWordSeparatorWide(char16_t c) {
    return c == u' ' || c == u'-' || c == 0x2014 || c == 0x00AD;
}

} // namespace

char16_t CharToWideLang(unsigned char c, int language, bool force) {
    const int used = (force || IsWinNT()) ? language : SystemLanguage();
    return TableOfLanguage(used)[c];
}

std::u16string AnsiToWideLang(std::string_view text, int language, bool force) {
    const Table& t = TableOfLanguage((force || IsWinNT()) ? language : SystemLanguage());
    std::u16string out(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = t[static_cast<unsigned char>(text[i])];
    return out;
}

unsigned char WideCharToAnsiLang(char16_t c, int language) {
    if (language == 6) {
        // A Russian word typed partly on Latin look-alike keys reads as Cyrillic.
        switch (c) {
        case u'C': return 0xD1;
        case u'P': return 0xD0;
        case u'Y': return 0xD3;
        case u'c': return 0xF1;
        case u'p': return 0xF0;
        case u'y': return 0xF3;
        default: break;
        }
    }
    return Merged().bytes[c];
}

std::string WideToAnsiLang(std::u16string_view text, int language) {
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>(WideCharToAnsiLang(text[i], language));
    return out;
}

bool IsUnmappableWideChar(char16_t c, int language) {
    return c > 0xFF && WideCharToAnsiLang(c, language) == '?';
}

std::u16string TextToWide(std::string_view text, int language, bool force) {
    if (language == 6) return AnsiToWideLang(FromLatinText(text, 6), 6, force);
    return AnsiToWideLang(text, language, force);
}

std::u16string LatinTextToWide(std::string_view text, int language, bool force) {
    return AnsiToWideLang(FromLatinText(text, language), language, force);
}

namespace {

// The Cyrillic letter a Latin letter looks like, or 0.
char16_t CyrillicTwin(char16_t c) {
    static constexpr std::array<std::pair<char16_t, char16_t>, 18> kTwins{{
        {u'a', u'а'},
        {u'c', u'с'},
        {u'e', u'е'},
        {u'o', u'о'},
        {u'p', u'р'},
        {u'x', u'х'},
        {u'y', u'у'},
        {u'A', u'А'},
        {u'B', u'В'},
        {u'C', u'С'},
        {u'E', u'Е'},
        {u'H', u'Н'},
        {u'K', u'К'},
        {u'M', u'М'},
        {u'O', u'О'},
        {u'P', u'Р'},
        {u'T', u'Т'},
        {u'X', u'Х'},
    }};
    for (const auto& [latin, cyrillic] : kTwins)
        if (c == latin) return cyrillic;
    return 0;
}

bool IsCyrillicLetter(char16_t c) {
    return c >= 0x400 && c <= 0x4FF;
}

bool IsLatinLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

std::u16string FoldLatinLookAlikes(std::u16string_view text) {
    std::u16string out(text);
    std::size_t i = 0;
    while (i < out.size()) {
        if (!IsCyrillicLetter(out[i]) && !IsLatinLetter(out[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        bool cyrillic = false, latin = false, twins = true;
        for (; end < out.size() && (IsCyrillicLetter(out[end]) || IsLatinLetter(out[end])); ++end) {
            if (IsCyrillicLetter(out[end])) cyrillic = true;
            if (IsLatinLetter(out[end])) {
                latin = true;
                twins = twins && CyrillicTwin(out[end]) != 0;
            }
        }
        if (cyrillic && latin && twins)
            for (std::size_t k = i; k < end; ++k)
                if (IsLatinLetter(out[k])) out[k] = CyrillicTwin(out[k]);
        i = end;
    }
    return out;
}

bool IsFoldedCombiningMark(std::u16string_view text, std::size_t i) {
    if (i == 0 || i >= text.size() || !IsCyrillicLetter(text[i - 1])) return false;
    const char16_t c = text[i];
    return c == 0x0300 || c == 0x0301 || c == 0x0306 || c == 0x0308;
}

std::u16string FoldCyrillicCombiningMarks(std::u16string_view text) {
    constexpr char16_t kSoftHyphen = 0x00AD;
    std::u16string out(text);
    for (std::size_t i = 1; i < out.size(); ++i) {
        if (!IsFoldedCombiningMark(out, i)) continue;
        char16_t& base = out[i - 1];
        if (out[i] == 0x0306 && (base == u'и' || base == u'И')) base = base == u'и' ? u'й' : u'Й';
        if (out[i] == 0x0308 && (base == u'е' || base == u'Е')) base = base == u'е' ? u'ё' : u'Ё';
        out[i] = kSoftHyphen;
    }
    return out;
}

namespace {

// The Polish letter that a Latin base letter and a combining mark spell
// (a + ogonek = ą, s + acute = ś, z + dot above = ż), 0 when they spell none.
char16_t PolishComposed(char16_t base, char16_t mark) {
    static constexpr std::u16string_view kOgonek = u"aąAĄeęEĘ", kAcute = u"cćCĆnńNŃoóOÓsśSŚzźZŹ",
                                         kDot = u"zżZŻ";
    const std::u16string_view pairs = mark == 0x0328   ? kOgonek
                                      : mark == 0x0301 ? kAcute
                                      : mark == 0x0307 ? kDot
                                                       : u"";
    for (std::size_t k = 0; k + 1 < pairs.size(); k += 2)
        if (pairs[k] == base) return pairs[k + 1];
    return 0;
}

} // namespace

bool IsFoldedPolishMark(std::u16string_view text, std::size_t i) {
    return i > 0 && i < text.size() && PolishComposed(text[i - 1], text[i]) != 0;
}

std::u16string FoldPolishCombiningMarks(std::u16string_view text) {
    constexpr char16_t kSoftHyphen = 0x00AD;
    std::u16string out(text);
    for (std::size_t i = 1; i < out.size(); ++i) {
        if (const char16_t letter = PolishComposed(out[i - 1], out[i]); letter != 0) {
            out[i - 1] = letter;
            out[i] = kSoftHyphen;
        }
    }
    return out;
}

std::string WideToText(std::u16string_view text, int language) {
    // A Russian word typed with a Latin letter among its Cyrillic ones
    // (cообщения with a Latin c) is that Russian word; read as typed, its
    // Latin letter would spell another. A letter written as a base letter and
    // a combining mark is the letter, and a stress mark belongs to no word.
    // One character for one, so positions in the text carry over.
    if (language != 6) return WideToAnsiLang(FoldPolishCombiningMarks(text), 1);
    return ToLatinText(WideToAnsiLang(FoldLatinLookAlikes(FoldCyrillicCombiningMarks(text)), 1), 6);
}

unsigned char WideCharToText(char16_t c, int language) {
    const unsigned char b = WideCharToAnsiLang(c, language);
    return language == 6 ? TranslitChar(b, true, 9) : b;
}

bool SameWordFolded(std::string_view a, std::string_view b, int language, bool foldYo, bool fold) {
    if (language != 6 || !fold) return a == b;
    // Byte by byte through FoldAccents's own mapping, taken once: the rules
    // compare a word's lemma with theirs many times per word, and folding
    // both texts cost two strings each time.
    using Table = std::array<unsigned char, 256>;
    auto make = [](bool yo) {
        Table t{};
        for (int c = 0; c < 256; ++c)
            t[static_cast<std::size_t>(c)] =
                static_cast<unsigned char>(FoldAccents(std::string(1, static_cast<char>(c)), 6, yo)[0]);
        return t;
    };
    static const Table plain = make(false);
    static const Table yo = make(true);
    const Table& t = foldYo ? yo : plain;
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && t[static_cast<unsigned char>(a[i])] != t[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

char16_t UpperCharWide(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
    if ((c >= 0xE0 && c <= 0xF6) || (c >= 0xF8 && c <= 0xFE)) return static_cast<char16_t>(c - 0x20);
    if (c == 0xFF) return 0x0178;
    if (c >= 0x0430 && c <= 0x044F) return static_cast<char16_t>(c - 0x20);
    switch (c) {
    case 0x0450:
    case 0x0451:
    case 0x0457:
    case 0x045A:
    case 0x045F: return static_cast<char16_t>(c - 0x50);
    default: break;
    }
    // Latin Extended-A pairs: upper-case at the even or odd code point below.
    switch (c) {
    case u'ă':
    case u'ą':
    case u'ć':
    case u'č':
    case u'ď':
    case u'đ':
    case u'ę':
    case u'ě':
    case u'ĺ':
    case u'ł':
    case u'ń':
    case u'ň':
    case u'ő':
    case u'ŕ':
    case u'ř':
    case u'ś':
    case u'ş':
    case u'š':
    case u'ţ':
    case u'ů':
    case u'ű':
    case u'ź':
    case u'ż':
    case u'ž': return static_cast<char16_t>(c - 1);
    default: return c;
    }
}

char16_t LowerCharWide(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
    if ((c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xDE)) return static_cast<char16_t>(c + 0x20);
    if (c == 0x0178) return 0xFF;
    if (c >= 0x0410 && c <= 0x042F) return static_cast<char16_t>(c + 0x20);
    switch (c) {
    case 0x0400:
    case 0x0401:
    case 0x0407:
    case 0x040A:
    case 0x040F: return static_cast<char16_t>(c + 0x50);
    default: break;
    }
    switch (c) {
    case u'Ă':
    case u'Ą':
    case u'Ć':
    case u'Č':
    case u'Ď':
    case u'Đ':
    case u'Ę':
    case u'Ě':
    case u'Ĺ':
    case u'Ł':
    case u'Ń':
    case u'Ň':
    case u'Ő':
    case u'Ŕ':
    case u'Ř':
    case u'Ś':
    case u'Ş':
    case u'Š':
    case u'Ţ':
    case u'Ů':
    case u'Ű':
    case u'Ź':
    case u'Ż':
    case u'Ž': return static_cast<char16_t>(c + 1);
    default: return c;
    }
}

std::u16string UpperCaseWide(std::u16string_view s) {
    std::u16string out(s);
    for (auto& c : out) c = UpperCharWide(c);
    return out;
}

std::u16string LowerCaseWide(std::u16string_view s) {
    std::u16string out(s);
    for (auto& c : out) c = LowerCharWide(c);
    return out;
}

std::u16string CapitalizeWordWide(std::u16string_view s, bool lowerRest) {
    if (s.size() < 2) return UpperCaseWide(s);
    std::u16string out(s);
    out[0] = UpperCharWide(out[0]);
    if (lowerRest || LowerCharWide(s[1]) != s[1])
        for (std::size_t i = 1; i < out.size(); ++i) out[i] = LowerCharWide(out[i]);
    return out;
}

std::u16string CapitalizeEachWordWide(std::u16string_view s, bool lowerRest) {
    std::u16string out =
        (lowerRest || s.size() < 2 || LowerCharWide(s[1]) != s[1]) ? LowerCaseWide(s) : std::u16string(s);
    std::size_t i = 0;
    while (i < out.size()) {
        out[i] = UpperCharWide(out[i]);
        while (i < out.size() && !IsWordSeparatorWide(out[i])) ++i;
        while (i < out.size() && IsWordSeparatorWide(out[i])) ++i;
    }
    return out;
}

std::u16string ToggleCaseWide(std::u16string_view s) {
    std::u16string out(s);
    for (auto& c : out) {
        const char16_t lower = LowerCharWide(c);
        c = lower == c ? UpperCharWide(c) : lower;
    }
    return out;
}

int DetectCaseStyleWide(std::u16string_view s) {
    if (LowerCaseWide(s) == s) return 2;
    if (UpperCaseWide(s) == s) return s.size() == 1 ? 1 : 0;
    if (CapitalizeWordWide(s, true) == s) return 1;
    if (CapitalizeEachWordWide(s, true) == s) return 3;
    return 4;
}

std::u16string ApplyCaseStyleWide(std::u16string_view s, int style, bool flag) {
    switch (style) {
    case 0: return UpperCaseWide(s);
    case 1: return CapitalizeWordWide(s, flag);
    case 2: return flag ? LowerCaseWide(s) : std::u16string(s);
    case 3: return CapitalizeEachWordWide(s, flag);
    case 5: return ToggleCaseWide(s);
    default: return std::u16string(s);
    }
}

std::u16string TrimSpacesWide(std::u16string_view s) {
    const auto first = s.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    const auto last = s.find_last_not_of(u' ');
    return std::u16string(s.substr(first, last - first + 1));
}

void FormatWideLang(std::u16string_view format, std::span<const FormatArg> args, int language, bool force,
                    std::u16string& result) {
    static constexpr std::u16string_view kLetters = u"defgmnpsux";
    std::u16string out;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        const std::size_t pct = format.find(u'%', i);
        if (pct == std::u16string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        out.append(format.substr(i, pct - i));
        if (pct + 1 < format.size() && format[pct + 1] == u'%') {
            out += u'%';
            i = pct + 2;
            continue;
        }
        std::size_t end = pct + 1;
        while (end < format.size() && kLetters.find(format[end]) == std::u16string_view::npos) ++end;
        if (end >= format.size()) {
            // No conversion letter follows: the rest is plain text.
            out.append(format.substr(pct));
            break;
        }
        const std::u16string_view item = format.substr(pct, end + 1 - pct);
        if (item == u"%s" && next < args.size() && args[next].IsWide()) {
            out += std::get<std::u16string>(args[next].value());
            ++next;
        } else {
            std::string narrow;
            for (char16_t c : item) {
                if (c != u'*') {
                    // Items are ASCII; the look-alike rule of Russian must not touch 'p' or 'c'.
                    narrow += c < 0x80 ? static_cast<char>(c) : '?';
                    continue;
                }
                if (next >= args.size()) throw FormatError("FormatWideLang: too few arguments");
                const auto* n = std::get_if<std::int64_t>(&args[next].value());
                if (!n) throw FormatError("FormatWideLang: integer argument expected for '*'");
                narrow += std::to_string(*n);
                ++next;
            }
            if (next >= args.size()) throw FormatError("FormatWideLang: too few arguments");
            // A wide argument of any other item goes through the 8-bit formatter
            // in the code page of the language.
            const FormatArg one[] = {
                args[next].IsWide()
                    ? FormatArg(WideToAnsiLang(std::get<std::u16string>(args[next].value()), language))
                    : args[next]};
            out += AnsiToWideLang(Format(narrow, one), language, force);
            ++next;
        }
        i = end + 1;
    }
    result = std::move(out);
}

} // namespace pramik2
