#include "dictionary/untLinieSlownika.h"

#include <fstream>
#include <mutex>

namespace pramik2 {

int TLinieSlownika::Count() const {
    std::shared_lock lock(Mutex);
    return static_cast<int>(Items.size());
}

std::string TLinieSlownika::Get(int i) const {
    std::shared_lock lock(Mutex);
    if (i < 0 || i >= static_cast<int>(Items.size())) return {};
    return Items[static_cast<std::size_t>(i)];
}

void TLinieSlownika::Clear() {
    std::unique_lock lock(Mutex);
    Items.clear();
}

bool TLinieSlownika::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    std::string data(static_cast<std::size_t>(size), '\0');
    if (size > 0 && !in.read(data.data(), size)) return false;

    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < data.size()) {
        std::size_t end = data.find('\n', start);
        if (end == std::string::npos) end = data.size();
        std::size_t stop = end;
        if (stop > start && data[stop - 1] == '\r') --stop;
        lines.emplace_back(data, start, stop - start);
        start = end + 1;
    }
    std::unique_lock lock(Mutex);
    Items.swap(lines);
    return true;
}

} // namespace pramik2
