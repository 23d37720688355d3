// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untPamiecWyszukan.h"

#include "dictionary/untLinieSlownika.h"
#include "dictionary/untTransSlownik.h"

namespace pramik2 {

TPamiecWyszukan::TStan TPamiecWyszukan::StateOf(const std::array<const TTransSlownik*, 4>& dictionaries) {
    TStan s;
    for (std::size_t i = 0; i < dictionaries.size(); ++i) {
        const TTransSlownik* d = dictionaries[i];
        // Read without the list's lock: a change made meanwhile is seen by the
        // next look-up, as it would be by a search that had just ended.
        s.Versions[i] = d && d->Lines ? d->Lines->Items.Version() : 0;
    }
    return s;
}

void TPamiecWyszukan::Under(const TStan& state) {
    if (state == state_) return;
    kept_.clear();
    noPhrase_.clear();
    state_ = state;
}

const TPamiecWyszukan::TWynik* TPamiecWyszukan::Find(std::string_view key, const TStan& state) {
    Under(state);
    const auto it = kept_.find(key);
    return it == kept_.end() ? nullptr : &it->second;
}

void TPamiecWyszukan::Keep(std::string key, TWynik result) {
    if (kept_.size() >= kBound) kept_.clear();
    kept_.insert_or_assign(std::move(key), std::move(result));
}

bool TPamiecWyszukan::BeginsNoPhrase(std::string_view start, const TStan& state) {
    Under(state);
    return noPhrase_.find(start) != noPhrase_.end();
}

void TPamiecWyszukan::NoteNoPhrase(std::string start) {
    if (noPhrase_.size() >= kBound) noPhrase_.clear();
    noPhrase_.insert(std::move(start));
}

} // namespace pramik2
