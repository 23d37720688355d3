// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untPamiecForm.h"

#include <cstdint>
#include <cstring>

namespace pramik2 {

namespace {

void AppendNumber(std::string& key, std::uint32_t n) {
    char bytes[sizeof n];
    std::memcpy(bytes, &n, sizeof n);
    key.append(bytes, sizeof n);
}

} // namespace

std::string TPamiecForm::Key(std::initializer_list<std::string_view> texts,
                             std::initializer_list<int> numbers) {
    std::string key;
    std::size_t size = numbers.size() * sizeof(std::uint32_t);
    for (std::string_view t : texts) size += sizeof(std::uint32_t) + t.size();
    key.reserve(size);
    for (std::string_view t : texts) {
        AppendNumber(key, static_cast<std::uint32_t>(t.size()));
        key += t;
    }
    for (int n : numbers) AppendNumber(key, static_cast<std::uint32_t>(n));
    return key;
}

bool TPamiecForm::Find(const std::string& key, std::string& form) const {
    std::lock_guard lock(mutex_);
    const auto it = forms_.find(key);
    if (it == forms_.end()) return false;
    form = it->second;
    return true;
}

void TPamiecForm::Keep(std::string key, const std::string& form) {
    std::lock_guard lock(mutex_);
    if (forms_.size() >= kLimit) forms_.clear();
    forms_.insert_or_assign(std::move(key), form);
}

} // namespace pramik2
