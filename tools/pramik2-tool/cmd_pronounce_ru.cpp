// `pronounce [--internal] [--class N] WORD`: the pronunciation notation of a
// Russian headword, in Polish letters with the stress marked.
#include <ostream>
#include <string>

#include "foundation/Cp1250Lit.h"
#include "morphology/untWymowa.h"
#include "tools/pramik2-tool/RussianNotation.h"
#include "tools/pramik2-tool/ToolCommand.h"

namespace pramik2::tool {

namespace {

// Windows-1250 bytes (Polish letters, ´, ă) to UTF-8.
std::string Cp1250ToUtf8(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        const char32_t cp = c < 0x80 ? c : kCp1250High[c - 0x80];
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
    return out;
}

} // namespace

int RunPronounce(const Args& args, ToolIo& io) {
    Args rest = args;
    const bool internalNotation = TakeFlag(rest, "internal");
    std::string wordClass = "0";
    TakeOption(rest, "class", wordClass);
    RejectUnknownOptions(rest);
    if (rest.size() != 1) throw UsageError("usage: pronounce [--internal] [--class N] WORD");
    const long long cls = ParseIntArg("--class", wordClass);
    std::string result;
    RussianPronunciation(RussianFromUtf8(rest[0], internalNotation), static_cast<int>(cls), result);
    io.out << Cp1250ToUtf8(result) << '\n';
    return 0;
}

} // namespace pramik2::tool
