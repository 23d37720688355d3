// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/untIndeksLinii.h"

#include "foundation/untKod.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace pramik2 {

namespace {

// The index file: this header, then the line starts as 32-bit numbers in the
// byte order of the machine that wrote it (another order fails the magic).
struct THeader {
    std::uint64_t Magic;
    std::uint64_t DataSize;
    std::uint64_t DataHash;
    std::uint64_t StartsHash;
    std::uint32_t Count;
    std::int32_t CodecMode;
    std::int32_t Product;
    std::uint32_t Reserved;
};
static_assert(sizeof(THeader) == 48);
static_assert(sizeof(THeader) % alignof(std::uint32_t) == 0);

// "P2LINES" and a format number, read as a number of this machine's order.
constexpr std::uint64_t kMagic = 0x0153454E494C3250ULL;

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;

// Constants the bytes of each stripe meet: stripe s of a block takes
// kSecret[s .. s + 7].
constexpr std::uint64_t kSecret[24] = {
    0xbe4ba423396cfeb8ULL, 0x1cad21f72c81017cULL, 0xdb979083e96dd4deULL, 0x1f67b3b7a4a44072ULL,
    0x78e5c0cc4ee679cbULL, 0x2172ffcc7dd05a82ULL, 0x8e2443f7744608b8ULL, 0x4c263a81e69035e0ULL,
    0xcb00c391bb52283cULL, 0xa32e531b8b65d088ULL, 0x4ef90da297486471ULL, 0xd8acdea946ef1938ULL,
    0x3f349ce33f76faa8ULL, 0x1d4f0bc7c7bbdcf9ULL, 0x3159b4cd4be0518aULL, 0x647378d9c97e9fc8ULL,
    0xc3ebd33483acc5eaULL, 0xeb6313faffa081c5ULL, 0x49daf0b751dd0d17ULL, 0x9e68d429265516d3ULL,
    0xfca1477d58be162bULL, 0xce31d07ad1b8f88fULL, 0x280416958f3acb45ULL, 0x7e404bbbcafbd7afULL,
};

std::uint64_t Load64(const char* p) {
    std::uint64_t v = 0;
    std::memcpy(&v, p, sizeof v);
    return v;
}

std::uint64_t Round(std::uint64_t acc, std::uint64_t word) {
    return std::rotl(acc + word * kPrime2, 31) * kPrime1;
}

std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
}

std::string_view StartsBytes(std::span<const std::uint32_t> starts) {
    return {reinterpret_cast<const char*>(starts.data()), starts.size_bytes()};
}

} // namespace

std::uint64_t HashOfBytes(std::string_view bytes) {
    return HashOfBytes(bytes, nullptr);
}

std::uint64_t HashOfBytes(std::string_view bytes, const std::function<void(std::string_view)>& hashed) {
    // A start hashes every shipped file of a direction, some tens of
    // megabytes, on the way to its first word: the bulk goes eight
    // independent lanes at a time with one short multiplication per eight
    // bytes. Each stripe of a block meets other constants, and each block ends
    // in a non-linear mixing of the lanes, so that moved bytes count as well
    // as changed ones.
    constexpr std::size_t kStripe = 64;
    constexpr std::size_t kStripesPerBlock = 16;
    std::uint64_t acc[8] = {kPrime3,           kPrime1,           kPrime2,  kPrime3 ^ kPrime1,
                            kPrime2 ^ kPrime3, kPrime1 ^ kPrime2, ~kPrime1, ~kPrime2};
    const char* p = bytes.data();
    const char* const stop = p + bytes.size();
    // Unrolled, so that the lanes stay in registers: as a loop they went
    // through memory, at twice the time.
    auto stripe = [&acc](const char* s, const std::uint64_t* secret) {
#pragma GCC unroll 8
        for (int k = 0; k < 8; ++k) {
            const std::uint64_t word = Load64(s + 8 * k);
            const std::uint64_t x = word ^ secret[k];
            acc[k ^ 1] += word;
            acc[k] += (x & 0xFFFFFFFFu) * (x >> 32);
        }
    };
    // Whoever watches is told of each megabyte once its blocks are hashed.
    constexpr std::size_t kBlock = kStripe * kStripesPerBlock;
    constexpr std::size_t kBlocksPerReport = 1024;
    const char* reported = p;
    for (std::size_t blocks = 1; static_cast<std::size_t>(stop - p) >= kBlock; p += kBlock, ++blocks) {
#pragma GCC unroll 16
        for (std::size_t s = 0; s < kStripesPerBlock; ++s) stripe(p + s * kStripe, kSecret + s);
        for (int k = 0; k < 8; ++k) acc[k] = (acc[k] ^ (acc[k] >> 47) ^ kSecret[k]) * kPrime1;
        if (hashed && blocks % kBlocksPerReport == 0) {
            hashed(std::string_view(reported, static_cast<std::size_t>(p + kBlock - reported)));
            reported = p + kBlock;
        }
    }
    for (std::size_t s = 0; static_cast<std::size_t>(stop - p) >= kStripe; p += kStripe, ++s)
        stripe(p, kSecret + s);
    std::uint64_t h = bytes.size() * kPrime3;
    for (const std::uint64_t lane : acc) h = Round(h, lane);
    for (; stop - p >= 8; p += 8) h = Round(h, Load64(p));
    std::uint64_t tail = 0;
    if (stop > p) std::memcpy(&tail, p, static_cast<std::size_t>(stop - p));
    h = Round(h, tail ^ (static_cast<std::uint64_t>(stop - p) << 59));
    if (hashed && stop > reported)
        hashed(std::string_view(reported, static_cast<std::size_t>(stop - reported)));
    return Mix(h);
}

std::string LineIndexFileOf(const std::string& path) {
    return path + ".lix";
}

bool WriteLineIndex(const std::string& path, int codecMode, int product, std::string& error) {
    const std::string indexPath = LineIndexFileOf(path);
    std::error_code ec;
    // Whatever happens below, no index of an older file stays beside this one.
    std::filesystem::remove(indexPath, ec);

    std::ifstream in(path, std::ios::binary);
    const auto size = std::filesystem::file_size(path, ec);
    std::string data(ec ? 0 : size, '\0');
    if (!in || ec || !in.read(data.data(), static_cast<std::streamsize>(data.size()))) {
        error = "cannot read " + path + " to index its lines";
        return false;
    }
    if (data.size() >= 0xFFFFFFFFu) {
        error = path + ": too large for a line index";
        return false;
    }
    if (!data.empty() && data.back() != '\n') {
        error = path + ": the last line has no line end";
        return false;
    }
    std::vector<std::uint32_t> starts;
    const TKod& codec = LineCodec();
    for (std::size_t p = 0; p < data.size();) {
        const std::size_t nl = data.find('\n', p);
        const std::string_view line(data.data() + p, nl - p);
        if (!line.empty() && line.back() == '\r') {
            error = path + ": line " + std::to_string(starts.size() + 1) + " ends in CR LF";
            return false;
        }
        if (codecMode > 0 && !codec.VerifyRecord(line, product, codecMode)) {
            error = path + ": line " + std::to_string(starts.size() + 1) + " fails its check byte";
            return false;
        }
        starts.push_back(static_cast<std::uint32_t>(p));
        p = nl + 1;
    }
    starts.push_back(static_cast<std::uint32_t>(data.size()));

    THeader header{};
    header.Magic = kMagic;
    header.DataSize = data.size();
    header.DataHash = HashOfBytes(data);
    header.StartsHash = HashOfBytes(StartsBytes(starts));
    header.Count = static_cast<std::uint32_t>(starts.size() - 1);
    header.CodecMode = codecMode;
    header.Product = product;

    const std::string temp = indexPath + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        const std::string_view bytes = StartsBytes(starts);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            error = "cannot write " + temp;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, indexPath, ec);
    if (ec) {
        error = "cannot rename " + temp + " to " + indexPath + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool ReadLineIndex(std::string_view index, std::string_view data, TIndeksLinii& out,
                   const std::function<void(std::string_view)>& hashed) {
    THeader header{};
    if (index.size() < sizeof header) return false;
    std::memcpy(&header, index.data(), sizeof header);
    if (header.Magic != kMagic || header.DataSize != data.size() || header.Reserved != 0) return false;
    const std::size_t entries = static_cast<std::size_t>(header.Count) + 1;
    if (index.size() != sizeof header + entries * sizeof(std::uint32_t)) return false;
    const char* first = index.data() + sizeof header;
    if (reinterpret_cast<std::uintptr_t>(first) % alignof(std::uint32_t) != 0) return false;
    const std::span<const std::uint32_t> starts(reinterpret_cast<const std::uint32_t*>(first), entries);
    if (HashOfBytes(StartsBytes(starts)) != header.StartsHash) return false;
    // Rising starts keep every line inside the file whatever else is wrong.
    if (starts.front() != 0 || starts.back() != data.size()) return false;
    for (std::size_t i = 1; i < entries; ++i)
        if (starts[i] <= starts[i - 1]) return false;
    if (HashOfBytes(data, hashed) != header.DataHash) return false;
    out.Starts = starts;
    out.CodecMode = header.CodecMode;
    out.Product = header.Product;
    return true;
}

} // namespace pramik2
