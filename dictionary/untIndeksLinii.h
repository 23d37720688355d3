// SPDX-License-Identifier: GPL-3.0-or-later
// The line index of a shipped dictionary file: where each of its lines
// starts, written beside the file when the file is built, so that a start of
// the program maps it instead of finding and checking some hundred thousand
// lines per file.
//
// The index holds the file's size and a hash of its bytes, and a hash of its
// own offsets. A load uses it only when all of these agree with what is on
// disk (an index left from an older file, or a damaged one, is ignored and
// the file read line by line as before). The writer checked every line
// against its check byte, so an index that agrees spares the load that pass
// too.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace pramik2 {

// The index file beside a dictionary file.
std::string LineIndexFileOf(const std::string& path);

// Writes the index of the dictionary file at path (a temporary file renamed
// over the index). Every line is checked against its check byte under
// codecMode for product (none with codecMode 0). A file the index cannot
// describe (a damaged line, a CR LF line end, no line end after the last
// line, a file over 4 GB) gets no index: false with the reason in error,
// and an index left from before is removed.
bool WriteLineIndex(const std::string& path, int codecMode, int product, std::string& error);

// A 64-bit hash of bytes, for telling a file from another version of it
// (not for hostile input).
std::uint64_t HashOfBytes(std::string_view bytes);
// The same hash, telling hashed of each part of bytes once it has been read
// for the last time, in order (about a megabyte each; the rest at the end).
std::uint64_t HashOfBytes(std::string_view bytes, const std::function<void(std::string_view)>& hashed);

// What an index file says of its dictionary file, once checked.
struct TIndeksLinii {
    // The start of every line, then the file's size: count + 1 entries,
    // strictly rising. Line i is [Starts[i], Starts[i + 1] - 1), its line
    // end left out.
    std::span<const std::uint32_t> Starts;
    // Lines the writer checked against their check bytes under this mode
    // and product (mode 0: not checked).
    int CodecMode = 0;
    int Product = 0;

    std::size_t Count() const { return Starts.empty() ? 0 : Starts.size() - 1; }
};

// Reads the index bytes written for a dictionary file whose bytes are data.
// False when they are not an index of exactly these bytes. The bytes of data
// are read once, in order, each part told to hashed (when given) as soon as
// it has been read.
bool ReadLineIndex(std::string_view index, std::string_view data, TIndeksLinii& out,
                   const std::function<void(std::string_view)>& hashed = nullptr);

} // namespace pramik2
