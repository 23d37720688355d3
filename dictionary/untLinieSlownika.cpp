#include "dictionary/untLinieSlownika.h"

#include <cstdio>
#include <cstring>
#include <mutex>

namespace pramik2 {

int TLinieSlownika::Count() const {
    std::shared_lock lock(Mutex);
    return static_cast<int>(Items.size());
}

std::string TLinieSlownika::Get(int i) const {
    std::shared_lock lock(Mutex);
    if (i < 0 || i >= static_cast<int>(Items.size())) return {};
    return std::string(Items[static_cast<std::size_t>(i)].View());
}

void TLinieSlownika::Clear() {
    std::unique_lock lock(Mutex);
    Items.clear();
    block_.reset();
}

bool TLinieSlownika::LoadFromFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::unique_ptr<char[]> block;
    std::size_t size = 0;
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long end = ok ? std::ftell(file) : -1;
    ok = ok && end >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        size = static_cast<std::size_t>(end);
        block.reset(new char[size == 0 ? 1 : size]);
        ok = std::fread(block.get(), 1, size, file) == size;
    }
    std::fclose(file);
    if (!ok) return false;

    std::vector<TLinia> lines;
    const char* p = block.get();
    const char* const stop = p + size;
    // Dictionary lines run to some tens of bytes; a guess saves most regrowth
    // without a separate counting pass over the block.
    lines.reserve(size / 48 + 16);
    while (p < stop) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(stop - p)));
        if (!nl) nl = stop;
        const char* e = nl;
        if (e > p && e[-1] == '\r') --e;
        lines.push_back(TLinia::Borrowed(std::string_view(p, static_cast<std::size_t>(e - p))));
        p = nl + 1;
    }
    std::unique_lock lock(Mutex);
    Items.swap(lines);
    block_.swap(block);
    return true;
}

} // namespace pramik2
