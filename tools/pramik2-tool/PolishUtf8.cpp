#include "tools/pramik2-tool/PolishUtf8.h"

#include "foundation/Cp1250Lit.h"

namespace pramik2::tool {

bool Utf8ToCp1250(std::string_view utf8, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char b0 = static_cast<unsigned char>(utf8[i]);
        std::size_t extra = 0;
        char32_t cp = b0;
        if (b0 >= 0x80) {
            if ((b0 & 0xE0) == 0xC0) {
                cp = b0 & 0x1F;
                extra = 1;
            } else if ((b0 & 0xF0) == 0xE0) {
                cp = b0 & 0x0F;
                extra = 2;
            } else {
                return false;
            }
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if (i + k >= utf8.size()) return false;
            const unsigned char b = static_cast<unsigned char>(utf8[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        const int byte = Cp1250ByteOf(cp);
        if (byte < 0) return false;
        out.push_back(static_cast<char>(byte));
        i += extra + 1;
    }
    return true;
}

std::string Cp1250ToUtf8(std::string_view bytes) {
    std::string out;
    for (unsigned char b : bytes) {
        char32_t cp = b < 0x80 ? b : kCp1250High[b - 0x80];
        if (cp == 0) cp = 0xFFFD;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace pramik2::tool
