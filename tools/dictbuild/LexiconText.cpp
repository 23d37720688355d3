// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/dictbuild/LexiconText.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Utf8.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"

#include <fstream>

namespace pramik2::dictbuild {

namespace {

constexpr char32_t kCombiningAcute = 0x0301;
constexpr char32_t kCombiningGrave = 0x0300;

bool IsRussianLetter(char32_t c) {
    return (c >= 0x0410 && c <= 0x044F) || c == 0x0401 || c == 0x0451;
}

char32_t Cp1250Char(unsigned char b) {
    if (b < 0x80) return b;
    const char16_t c = kCp1250High[b - 0x80];
    return c != 0 ? c : b;
}

} // namespace

bool LexiconToEngine(std::string_view utf8, int language, std::string& out) {
    out.clear();
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        if (!DecodeUtf8(utf8, i, c)) return false;
        if (c == kCombiningGrave) continue;
        if (c == kCombiningAcute) {
            if (language != 6 || out.empty()) continue;
            const auto last = static_cast<unsigned char>(out.back());
            out.back() = static_cast<char>(StressVowel(last));
            continue;
        }
        if (language == 6 && IsRussianLetter(c)) {
            out += static_cast<char>(TranslitChar(WideCharToAnsiLang(static_cast<char16_t>(c), 6), true, 9));
            continue;
        }
        if (c == 0x2019 || c == 0x2018) c = '\''; // typographic apostrophes
        const int b = Cp1250ByteOf(c);
        if (b < 0 || b == 0) return false;
        out += static_cast<char>(b);
    }
    return true;
}

std::string EngineToLexicon(std::string_view text, int language) {
    std::string out;
    for (unsigned char b : text) {
        if (language == 6) {
            const std::string plain = StressToMark(std::string(1, static_cast<char>(b)), 6, false);
            const auto p = static_cast<unsigned char>(plain[0]);
            const unsigned char cyr = TranslitChar(p, false, 9);
            AppendUtf8(cyr != p ? CharToWideLang(cyr, 6, true) : Cp1250Char(p), out);
            if (p != b) AppendUtf8(kCombiningAcute, out);
        } else {
            AppendUtf8(Cp1250Char(b), out);
        }
    }
    return out;
}

std::vector<std::string_view> SplitFields(std::string_view row, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = row.find(separator, start);
        if (p == std::string_view::npos) {
            fields.push_back(row.substr(start));
            return fields;
        }
        fields.push_back(row.substr(start, p - start));
        start = p + 1;
    }
}

std::vector<std::string> SplitList(std::string_view field, std::string_view separator) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= field.size()) {
        std::size_t p = field.find(separator, start);
        if (p == std::string_view::npos) p = field.size();
        std::string_view item = field.substr(start, p - start);
        while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
        if (!item.empty()) items.emplace_back(item);
        start = p + separator.size();
    }
    return items;
}

std::string PlainKey(std::string_view text, int language) {
    return LowerCase1250(language == 6 ? StressToMark(text, 6, false) : std::string(text));
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    lines.clear();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return !in.bad();
}

} // namespace pramik2::dictbuild
