#include "tools/pramik2-tool/RussianNotation.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Russian.h"
#include "morphology/untGenRusFunkcje.h"
#include "tools/pramik2-tool/ToolCommand.h"

#include <vector>

namespace pramik2::tool {

namespace {

constexpr char32_t kCombiningAcute = 0x0301;
constexpr int kRussian = 6;
constexpr int kRussianAlphabet = 9;

std::vector<char32_t> DecodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char b0 = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        if (b0 < 0x80) {
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            cp = b0 & 0x1F;
            extra = 1;
        } else if ((b0 & 0xF0) == 0xE0) {
            cp = b0 & 0x0F;
            extra = 2;
        } else if ((b0 & 0xF8) == 0xF0) {
            cp = b0 & 0x07;
            extra = 3;
        } else {
            throw UsageError("the text is not valid UTF-8");
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if (i + k >= s.size()) throw UsageError("the text is not valid UTF-8");
            const unsigned char bk = static_cast<unsigned char>(s[i + k]);
            if ((bk & 0xC0) != 0x80) throw UsageError("the text is not valid UTF-8");
            cp = (cp << 6) | (bk & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Unreadable(char32_t cp) {
    std::string glyph;
    AppendUtf8(glyph, cp);
    return "no Russian letter for '" + glyph + "'";
}

} // namespace

std::string RussianFromUtf8(std::string_view utf8, bool internalNotation) {
    std::string out;
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (internalNotation) {
            const int byte = Cp1250ByteOf(cp);
            if (byte < 0) throw UsageError(Unreadable(cp));
            out += static_cast<char>(byte);
        } else if (cp == kCombiningAcute) {
            if (out.empty()) throw UsageError("a stress mark must follow a vowel");
            out.back() = static_cast<char>(StressVowel(static_cast<unsigned char>(out.back())));
        } else {
            if (cp > 0xFFFF || IsUnmappableWideChar(static_cast<char16_t>(cp), kRussian))
                throw UsageError(Unreadable(cp));
            const unsigned char cyrillic = WideCharToAnsiLang(static_cast<char16_t>(cp), kRussian);
            out += static_cast<char>(TranslitChar(cyrillic, true, kRussianAlphabet));
        }
    }
    return out;
}

std::string RussianToUtf8(std::string_view internal, bool internalNotation) {
    std::string out;
    for (char c : internal) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (internalNotation) {
            AppendUtf8(out, b < 0x80 ? char32_t(b) : char32_t(kCp1250High[b - 0x80]));
            continue;
        }
        // ë is written ё without a stress mark; every other stressed vowel gets U+0301.
        const bool stressed = RusStressedVowels().Has(b) && b != 0xEB && b != 0xCB;
        const unsigned char plain = stressed ? UnstressRusChar(b) : b;
        const unsigned char cyrillic = TranslitChar(plain, false, kRussianAlphabet);
        AppendUtf8(out, CharToWideLang(cyrillic, kRussian, true));
        if (stressed) AppendUtf8(out, kCombiningAcute);
    }
    return out;
}

} // namespace pramik2::tool
