// SPDX-License-Identifier: GPL-3.0-or-later
// A document converter for the tests, built as a loadable library. Its
// foreign format is plain text starting with "FAKE:"; import wraps the rest
// in RTF in pieces of at most 100 bytes, export writes every byte it is fed
// to the file, so the test sees exactly what the layer handed over.
#include <cstdio>
#include <cstring>
#include <string>

extern "C" {
struct TConverterBlock {
    std::size_t Size;
    char* Data;
};
typedef long (*TConverterCallback)(long count, long percent);

long InitConverter32(void*, const char*) {
    return 1;
}

short IsFormatCorrect32(TConverterBlock* file, TConverterBlock*) {
    std::FILE* f = std::fopen(file->Data, "rb");
    if (!f) return 0;
    char head[5] = {};
    const std::size_t n = std::fread(head, 1, 5, f);
    std::fclose(f);
    return n == 5 && std::memcmp(head, "FAKE:", 5) == 0 ? 1 : 0;
}

short ForeignToRtf32(TConverterBlock* file, void*, TConverterBlock* buffer, TConverterBlock*,
                     TConverterBlock*, TConverterCallback out) {
    std::FILE* f = std::fopen(file->Data, "rb");
    if (!f) return -1;
    std::string text;
    char c;
    while (std::fread(&c, 1, 1, f) == 1) text += c;
    std::fclose(f);
    const std::string rtf = "{\\rtf1\\ansi " + text.substr(5) + "\\par }";
    for (std::size_t i = 0; i < rtf.size(); i += 100) {
        const std::size_t n = rtf.size() - i < 100 ? rtf.size() - i : 100;
        std::memcpy(buffer->Data, rtf.data() + i, n);
        if (out(static_cast<long>(n), 0) != 0) return -2;
    }
    return 0;
}

short RtfToForeign32(TConverterBlock* file, void*, TConverterBlock* buffer, TConverterBlock*,
                     TConverterCallback in) {
    std::FILE* f = std::fopen(file->Data, "wb");
    if (!f) return -1;
    long n;
    while ((n = in(0, 0)) > 0) std::fwrite(buffer->Data, 1, static_cast<std::size_t>(n), f);
    std::fclose(f);
    return n < 0 ? -3 : 0;
}
}
