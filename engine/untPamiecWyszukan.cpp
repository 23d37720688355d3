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

const TPamiecWyszukan::TWynik* TPamiecWyszukan::Find(std::string_view key, const TStan& state) {
    if (!(state == state_)) {
        kept_.clear();
        state_ = state;
        return nullptr;
    }
    const auto it = kept_.find(key);
    return it == kept_.end() ? nullptr : &it->second;
}

void TPamiecWyszukan::Keep(std::string key, TWynik result) {
    if (kept_.size() >= kBound) kept_.clear();
    kept_.insert_or_assign(std::move(key), std::move(result));
}

} // namespace pramik2
