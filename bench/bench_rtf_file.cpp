// SPDX-License-Identifier: GPL-3.0-or-later
// One RTF file opened and saved again as the translator's editors do: read
// into rich text, then written back. The whole process is what
// bench/hostile_inputs.py measures, in CPU seconds and peak memory per
// megabyte of the file.
//
// Run: build/bench/pramik2-bench-rtf FILE
#include "app/untRtf.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pramik2::RichText text;
    if (!pramik2::ReadRtf(bytes, text)) {
        std::fprintf(stderr, "%s is not RTF\n", argv[1]);
        return 1;
    }
    pramik2::EditTextAttributes def;
    def.Face = "Arial";
    const std::string written = pramik2::WriteRtf(text, def);
    std::printf("%zu bytes read, %zu written\n", bytes.size(), written.size());
    return 0;
}
