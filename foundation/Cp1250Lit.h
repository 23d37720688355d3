// SPDX-License-Identifier: GPL-3.0-or-later
// Compile-time conversion of UTF-8 source literals into Windows-1250 bytes.
//
// Words, rule lists and the internal Russian transliteration are written in the
// sources as readable UTF-8 ("źrebię"_cp, "žena"_cp) but the engine works on
// Windows-1250 bytes. The conversion runs at compile time, so a glyph that has no
// Windows-1250 byte is a build error rather than a silently wrong byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Utf8.h"

namespace pramik2 {

// Unicode code point of each Windows-1250 byte 0x80..0xFF; 0 marks the five
// bytes the code page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98).
inline constexpr char16_t kCp1250High[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The Windows-1250 byte of a code point, or -1 when it has none.
constexpr int Cp1250ByteOf(char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    for (int i = 0; i < 128; ++i)
        if (kCp1250High[i] != 0 && kCp1250High[i] == cp) return 0x80 + i;
    return -1;
}

// The code page as a lossless map, for text that must come back unchanged
// from Unicode: the five undefined bytes stand for the C1 control characters
// of the same number.
constexpr char16_t Cp1250CharOfByte(unsigned char b) {
    if (b < 0x80) return b;
    const char16_t c = kCp1250High[b - 0x80];
    return c != 0 ? c : b;
}

// The byte of a character under that map, or -1 when it has none.
constexpr int Cp1250ByteOfChar(char32_t cp) {
    if (cp >= 0x80 && cp <= 0x9F) {
        const int b = static_cast<int>(cp);
        return kCp1250High[b - 0x80] == 0 ? b : -1;
    }
    return Cp1250ByteOf(cp);
}

namespace detail {

template <std::size_t N> struct Utf8Literal {
    char text[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

// Fixed-capacity result of the conversion; converts to std::string and string_view.
template <std::size_t N> struct CodePageBytes {
    char data[N]{};
    std::size_t size = 0;
    constexpr std::string_view view() const { return {data, size}; }
    constexpr operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(data, size); }
    std::string str() const { return std::string(data, size); }
};

// Called only on malformed input; not being constexpr makes that a build error.
inline void invalid_utf8_or_unmapped_glyph() {}

template <std::size_t N> consteval CodePageBytes<N> Utf8ToCp1250(const char (&s)[N]) {
    CodePageBytes<N> out;
    std::size_t i = 0;
    const std::size_t len = N - 1; // drop the terminating zero
    while (i < len) {
        char32_t cp = 0;
        if (!DecodeUtf8(std::string_view(s, len), i, cp)) invalid_utf8_or_unmapped_glyph();
        const int byte = Cp1250ByteOf(cp);
        if (byte < 0) invalid_utf8_or_unmapped_glyph();
        out.data[out.size++] = static_cast<char>(static_cast<unsigned char>(byte));
    }
    return out;
}

template <Utf8Literal L> inline constexpr auto kCodePageLiteral = Utf8ToCp1250(L.text);

} // namespace detail

// The Windows-1250 bytes of UTF-8 text at run time; a letter outside the
// code page becomes '?'.
inline std::string Utf8ToCp1250Text(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    char32_t cp = 0;
    while (i < utf8.size() && DecodeUtf8(utf8, i, cp)) {
        const int b = Cp1250ByteOf(cp);
        out.push_back(static_cast<char>(b < 0 ? '?' : b));
    }
    return out;
}

namespace literals {

// "żółw"_cp: the Windows-1250 bytes of a UTF-8 literal, checked at compile time.
// They stand once in the program's read-only data, as a plain literal does, not
// in a copy made on the stack at each use: a rule list is then known by its
// address (untUtils_Text.h).
template <detail::Utf8Literal L> consteval const auto& operator""_cp() {
    return detail::kCodePageLiteral<L>;
}

} // namespace literals

} // namespace pramik2
