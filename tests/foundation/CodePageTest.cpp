// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Text.h"

#include "foundation/IconvHelper.h"

#include <gtest/gtest.h>

#include <map>

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::CodePointOf;
using pramik2::test::Cp1251;

namespace {

// Where each table departs from the standard code page on purpose.
using Deviations = std::map<int, char16_t>;

Deviations Primes() {
    return {{0x27, 0x2032}, {0x5E, 0x2038}, {0x60, 0x2035}};
}

Deviations With(Deviations d, std::initializer_list<int> toOwnNumber, Deviations extra = {}) {
    for (int b : toOwnNumber) d[b] = static_cast<char16_t>(b);
    for (auto [b, c] : extra) d[b] = c;
    return d;
}

struct CodePageCase {
    int language;
    const char* charset;
    Deviations deviations;
};

std::vector<CodePageCase> CodePageCases() {
    const Deviations cp1250 =
        With(Primes(), {0x8D, 0x9D, 0xA2, 0xB2, 0xBC, 0xBD, 0xBE, 0x81, 0x83, 0x88, 0x90, 0x98});
    const Deviations cp1252 =
        With(Primes(), {0x81, 0x8D, 0x8F, 0x90, 0x9D, 0x83, 0x88, 0x98}, {{0xAA, u'Ş'}, {0xBA, u'ş'}});
    const Deviations cp1251 = With(
        Primes(), {0x81, 0x83, 0x88, 0x8D, 0x90, 0x98, 0x9D, 0xA1, 0xA2, 0xB2, 0xBC, 0xBD, 0xBE},
        {{0x80, u'€'}, {0x8A, u'Š'}, {0x8E, u'Ž'}, {0x9A, u'š'}, {0x9E, u'ž'}, {0xAA, u'Ş'}, {0xBA, u'ş'}});
    return {{0, "CP1250", cp1250}, {7, "CP1250", cp1250}, {1, "CP1252", cp1252},
            {3, "CP1252", cp1252}, {5, "CP1252", cp1252}, {6, "CP1251", cp1251}};
}

} // namespace

TEST(CodePage, TablesMatchIconvExceptTheirDeliberateDeviations) {
    for (const auto& c : CodePageCases()) {
        for (int b = 0; b < 256; ++b) {
            const char16_t mine = CharToWideLang(static_cast<unsigned char>(b), c.language, true);
            const auto deviation = c.deviations.find(b);
            if (deviation != c.deviations.end()) {
                EXPECT_EQ(mine, deviation->second) << c.charset << " byte " << b;
                continue;
            }
            const auto reference = CodePointOf(static_cast<unsigned char>(b), c.charset);
            ASSERT_TRUE(reference.has_value())
                << c.charset << " byte " << b << " undefined but not a deviation";
            EXPECT_EQ(mine, *reference) << c.charset << " byte " << b;
        }
    }
}

TEST(CodePage, BaseTableKeepsByteNumbersWithFewExceptions) {
    const std::map<int, char16_t> expected = {
        {0x27, 0x2032}, {0x41, u'A'}, {0x80, u'€'},   {0x83, 0x0083}, {0x8A, u'Š'},
        {0x8C, 0x008C}, {0x97, u'—'}, {0x9F, 0x009F}, {0xAA, u'Ş'},   {0xD0, u'Đ'},
        {0xF0, u'đ'},   {0xFF, u'˙'}, {0xE9, u'é'},
    };
    for (int language : {8, 9, 200})
        for (auto [b, c] : expected)
            EXPECT_EQ(CharToWideLang(static_cast<unsigned char>(b), language, true), c)
                << language << " " << b;
}

TEST(CodePage, EveryByteComesBackThroughTheMergedTable) {
    for (int language : {0, 1, 6, 8}) {
        std::string all;
        for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
        const std::u16string wide = AnsiToWideLang(all, language, true);
        ASSERT_EQ(wide.size(), 256u);
        // Back through a language without the look-alike rule, which would read Latin C, P, Y as Cyrillic.
        const std::string back = WideToAnsiLang(wide, language == 6 ? 0 : language);
        for (int b = 0; b < 256; ++b)
            EXPECT_EQ(static_cast<unsigned char>(back[b]), b) << language << " " << b;
    }
}

TEST(CodePage, MergedTableTakesEveryCodePageCharacterToItsByte) {
    const std::u16string unmapped = u"ŤťĽľ˘˛˝ƒˆ˜ЂЃѓЉЌЋђљќћЎўЄІєјЅѕ";
    for (const char* charset : {"CP1250", "CP1251", "CP1252"})
        for (int b = 0x80; b < 256; ++b) {
            const auto cp = CodePointOf(static_cast<unsigned char>(b), charset);
            if (!cp || *cp <= 0xFF || unmapped.find(*cp) != std::u16string::npos) continue;
            const int want = *cp == u'€' ? 0x80 : b;
            EXPECT_EQ(WideCharToAnsiLang(*cp, 0), want) << charset << " byte " << b;
        }
    for (char16_t c : unmapped) {
        EXPECT_EQ(WideCharToAnsiLang(c, 0), '?');
        EXPECT_TRUE(IsUnmappableWideChar(c, 6));
    }
}

TEST(CodePage, MergedTableExceptions) {
    struct Case {
        char16_t c;
        int language;
        unsigned char want;
    };
    const Case cases[] = {
        {0x2032, 0, '\''}, {0x2035, 6, '`'}, {0x2038, 0, '^'}, {u'Ѐ', 0, 0xA8},  {u'ѐ', 6, 0xB8},
        {u'€', 6, 0x80},   {u'C', 6, 0xD1},  {u'C', 0, 'C'},   {u'P', 6, 0xD0},  {u'Y', 6, 0xD3},
        {u'c', 6, 0xF1},   {u'p', 6, 0xF0},  {u'y', 6, 0xF3},  {u'y', 1, 'y'},   {u'À', 0, 0xC0},
        {u'Ŕ', 0, 0xC0},   {u'А', 0, 0xC0},  {u'Ť', 0, '?'},   {0x4E00, 0, '?'}, {0xD800, 0, '?'},
        {u'№', 6, 0xB9},   {u'é', 6, 0xE9},
    };
    for (const auto& c : cases) EXPECT_EQ(WideCharToAnsiLang(c.c, c.language), c.want) << int(c.c);
    EXPECT_FALSE(IsUnmappableWideChar(u'é', 0));
    EXPECT_FALSE(IsUnmappableWideChar(u'é', 6));
    EXPECT_TRUE(IsUnmappableWideChar(0x4E00, 0));
    EXPECT_FALSE(IsUnmappableWideChar(u'?', 0));
}

TEST(CodePage, RussianCrossesTheBoundaryWithItsTransliteration) {
    EXPECT_EQ(WideToText(u"ёлка", 6), "ëlka"_cp.str());
    EXPECT_EQ(TextToWide("ëlka"_cp, 6, false), u"ёлка");
    EXPECT_EQ(WideToText(u"C", 6), "C"); // no look-alike rule here: C is read as Ц later
    EXPECT_EQ(WideToText(u"żółw", 0), "żółw"_cp.str());
    EXPECT_EQ(LatinTextToWide("šči"_cp, 6, true), u"шчи");
    EXPECT_EQ(LatinTextToWide("šči"_cp, 0, true), u"šči");
    EXPECT_EQ(WideCharToText(u'C', 6), 'S'); // С, then transliterated
    EXPECT_EQ(WideCharToText(u'ж', 6), 0x9E);
    EXPECT_EQ(WideCharToText(u'C', 0), 'C');
    EXPECT_EQ(Cp1251("щ"), "\xF9");
}

TEST(CodePage, LatinLookAlikesInsideARussianWordAreItsCyrillicLetters) {
    const struct {
        std::u16string typed, folded;
    } cases[] = {
        {u"cообщения", u"сообщения"},             // a Latin c opening the word
        {u"Bвод и BЫВОД", u"Ввод и ВЫВОД"},       // capitals
        {u"ПредCтр", u"ПредСтр"},                 // inside a word
        {u"дляlibreoffice", u"дляlibreoffice"},   // l, i, b, r, f have no twin: two words run together
        {u"Apache и CD-ROM", u"Apache и CD-ROM"}, // Latin words alone stay
        {u"ПК-xoc", u"ПК-xoc"},                   // a hyphen parts the words
        {u"", u""},
    };
    for (const auto& c : cases) EXPECT_EQ(FoldLatinLookAlikes(c.typed), c.folded);
    // The text read for translation keeps one character for each typed one.
    EXPECT_EQ(WideToText(u"Нет cообщений", 6), WideToText(u"Нет сообщений", 6));
    EXPECT_EQ(WideToText(u"cool", 0), "cool");
}

TEST(CodePage, CombiningMarksOnPolishLettersAreReadAsTheLetters) {
    const struct {
        std::u16string typed, folded;
    } cases[] = {
        {u"odła\u0328czac\u0301", u"odłą\u00ADczać\u00AD"},                   // ą as a and an ogonek
        {u"podre\u0328cznik E\u0328", u"podrę\u00ADcznik Ę\u00AD"},           // ę, also a capital
        {u"zostac\u0301 S\u0301n o\u0301", u"zostać\u00AD Ś\u00ADn ó\u00AD"}, // acutes
        {u"dłuz\u0307szy", u"dłuż\u00ADszy"},                                 // ż as z and a dot above
        {u"i\u0328 b\u0301 \u0328a", u"i\u0328 b\u0301 \u0328a"},             // no Polish letter: as typed
        {u"", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FoldPolishCombiningMarks(c.typed), c.folded);
        EXPECT_EQ(c.folded.size(), c.typed.size()); // positions carry over
    }
    EXPECT_EQ(WideToText(u"odła\u0328czac\u0301", 0), WideToText(u"odłą\u00ADczać\u00AD", 0));
    EXPECT_TRUE(IsFoldedPolishMark(u"z\u0307", 1));
    EXPECT_FALSE(IsFoldedPolishMark(u"x\u0307", 1));
    EXPECT_FALSE(IsFoldedPolishMark(u"\u0328", 0));
}

TEST(CodePage, CombiningMarksOnRussianLettersAreReadAsTheLetters) {
    const struct {
        std::u16string typed, folded;
    } cases[] = {
        {u"Настрои\u0306ка", u"Настрой\u00ADка"},                     // й typed as и and a breve
        {u"ИЗМЕНЁН е\u0308ж Е\u0308Ж", u"ИЗМЕНЁН ё\u00ADж Ё\u00ADЖ"}, // ё as е and a diaeresis
        {u"кни\u0301гу и\u0300", u"кни\u00ADгу и\u00AD"},             // stress marks
        {u"\u0306и a\u0301", u"\u0306и a\u0301"},                     // no Cyrillic letter before: as typed
        {u"", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FoldCyrillicCombiningMarks(c.typed), c.folded);
        EXPECT_EQ(c.folded.size(), c.typed.size()); // positions carry over
    }
    // The text read for translation is the word itself, with a soft hyphen
    // in the mark's place, which words ignore.
    EXPECT_EQ(WideToText(u"Настрои\u0306ка", 6), WideToText(u"Настрой\u00ADка", 6));
    EXPECT_TRUE(IsFoldedCombiningMark(u"и\u0306", 1));
    EXPECT_FALSE(IsFoldedCombiningMark(u"o\u0301", 1));
    EXPECT_FALSE(IsFoldedCombiningMark(u"\u0306", 0));
}

TEST(CodePage, SameWordFoldedIgnoresStressOnlyForRussianWithTheFlag) {
    struct Case {
        const char* a;
        const char* b;
        int language;
        bool foldYo, fold, want;
    };
    const Case cases[] = {
        {"moloko", "molokó", 6, false, true, true},  {"moloko", "molokó", 6, false, false, false},
        {"moloko", "molokó", 0, false, true, false}, {"elka", "ëlka", 6, true, true, true},
        {"elka", "ëlka", 6, false, true, false},     {"kot", "kot", 0, false, false, true},
    };
    for (const auto& c : cases) {
        const std::string a = test::Iconv(c.a, "UTF-8", "CP1250").value();
        const std::string b = test::Iconv(c.b, "UTF-8", "CP1250").value();
        EXPECT_EQ(SameWordFolded(a, b, c.language, c.foldYo, c.fold), c.want) << c.a << " " << c.b;
    }
}

TEST(CodePage, WideCaseCoversTheLettersOfTheSystemsCodePages) {
    struct Case {
        char16_t lower, upper;
    };
    const Case pairs[] = {{u'a', u'A'}, {u'é', u'É'}, {u'þ', u'Þ'}, {u'ÿ', u'Ÿ'}, {u'ą', u'Ą'}, {u'ł', u'Ł'},
                          {u'ż', u'Ż'}, {u'ş', u'Ş'}, {u'ű', u'Ű'}, {u'а', u'А'}, {u'я', u'Я'}, {u'ё', u'Ё'},
                          {u'ѐ', u'Ѐ'}, {u'ї', u'Ї'}, {u'њ', u'Њ'}, {u'џ', u'Џ'}};
    for (const auto& p : pairs) {
        EXPECT_EQ(UpperCharWide(p.lower), p.upper) << int(p.lower);
        EXPECT_EQ(LowerCharWide(p.upper), p.lower) << int(p.upper);
    }
    for (char16_t c : {u'Ґ', u'ґ', u'і', u'І', u'Ľ', u'ľ', u'Ť', u'ť', u'Œ', u'œ', u'ß', u'×', u'÷', u'1'}) {
        EXPECT_EQ(UpperCharWide(c), c) << int(c);
        EXPECT_EQ(LowerCharWide(c), c) << int(c);
    }
}

TEST(CodePage, WideCaseStyles) {
    struct Case {
        std::u16string text;
        int style;
    };
    const Case detect[] = {{u"", 2},     {u"123", 2},  {u"A", 1},    {u"AB", 0},
                           {u"Abc", 1},  {u"ABc", 4},  {u"abC", 4},  {u"Abc Def", 3},
                           {u"ЁЛКА", 0}, {u"Ёлка", 1}, {u"ёЛка", 4}, {u"Nowy-Jork", 3}};
    for (const auto& c : detect) EXPECT_EQ(DetectCaseStyleWide(c.text), c.style) << test::Utf16ToUtf8(c.text);

    struct Apply {
        std::u16string text;
        int style;
        bool flag;
        std::u16string want;
    };
    const Apply apply[] = {
        {u"kOT", 0, false, u"KOT"},
        {u"kOT", 1, true, u"Kot"},
        {u"koT", 1, false, u"KoT"},
        {u"aBC", 1, false, u"Abc"},
        {u"KOT", 2, true, u"kot"},
        {u"KOT", 2, false, u"KOT"},
        {u"nowy-jork", 3, true, u"Nowy-Jork"},
        {u" ab", 3, false, u" Ab"},
        {u"żaba—łoś", 3, false, u"Żaba—Łoś"},
        {u"kOt", 5, false, u"KoT"},
        {u"kOt", 4, true, u"kOt"},
        {u"x", 1, false, u"X"},
    };
    for (const auto& c : apply)
        EXPECT_EQ(ApplyCaseStyleWide(c.text, c.style, c.flag), c.want)
            << test::Utf16ToUtf8(c.text) << c.style;
}

TEST(CodePage, TrimSpacesWideTrimsOnlySpaces) {
    EXPECT_EQ(TrimSpacesWide(u"  a b  "), u"a b");
    EXPECT_EQ(TrimSpacesWide(u"\ta "), u"\ta");
    EXPECT_EQ(TrimSpacesWide(u"   "), u"");
}

TEST(CodePage, FormatWideLangKeepsWideStringsAndFormatsTheRest) {
    struct Case {
        std::u16string format;
        std::vector<FormatArg> args;
        int language;
        std::u16string want;
    };
    const Case cases[] = {
        {u"%s: %d", {std::u16string(u"щи"), 5}, 0, u"щи: 5"},
        {u"%5.1f|", {2.25}, 0, u"  2.3|"},
        {u"[%*d]", {4, 7}, 0, u"[   7]"},
        {u"100%% %s",
         {std::string("\xE6\xB8\xEB\xF2")},
         6,
         u"100% жёлт"}, // 8-bit text in the language's code page
        {u"%s", {std::string("\xB3\xF3\xB6")}, 0, u"łó¶"},
        {u"%3s|", {std::u16string(u"ż")}, 0, u"  ż|"},
        {u"%p|%x",
         {static_cast<const void*>(nullptr), 255},
         6,
         std::u16string(2 * sizeof(void*), u'0') + u"|FF"},
        {u"no items", {}, 0, u"no items"},
        {u"tail %", {}, 0, u"tail %"},
    };
    for (const auto& c : cases) {
        std::u16string out = u"junk";
        FormatWideLang(c.format, c.args, c.language, true, out);
        EXPECT_EQ(out, c.want) << test::Utf16ToUtf8(c.format);
    }
    std::u16string out;
    EXPECT_THROW(FormatWideLang(u"%d %d", std::vector<FormatArg>{1}, 0, true, out), FormatError);
}
