// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/untKopiujHaslo.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace pramik2 {

namespace {

bool ReadNumber(std::string_view text, int& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

TCopyPlan PlanEntryCopy(const std::vector<std::string>& ranges, int textLength, int start, int length) {
    std::vector<std::pair<int, int>> parsed;
    for (const std::string& item : ranges) {
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos) continue;
        int d = 0, c = 0;
        if (!ReadNumber(std::string_view(item).substr(0, colon), d) ||
            !ReadNumber(std::string_view(item).substr(colon + 1), c))
            continue;
        d = std::clamp(d, 0, textLength);
        c = std::clamp(c, 0, textLength);
        if (d >= c) continue;
        parsed.emplace_back(d, c);
    }
    std::sort(parsed.begin(), parsed.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& r : parsed) {
        if (!merged.empty() && r.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, r.second);
        else
            merged.push_back(r);
    }
    TCopyPlan plan;
    int e = start, f = length;
    // From the last range back, so that earlier positions stay valid.
    for (auto it = merged.rbegin(); it != merged.rend(); ++it) {
        const int d = it->first, c = it->second;
        if (e < c && e + f >= d) {
            if (e >= d)
                f = f + e - c; // starts inside: only what follows the range
            else if (e + f < c)
                f = d - e; // ends inside: only what precedes it
            else
                f = f + d - c; // covers it: shorter by the range
            if (e >= d) e = d;
        } else if (e >= c) {
            e = e + d - c;
        }
        plan.Deletions.emplace_back(d, c);
    }
    plan.Start = e;
    plan.Length = f;
    return plan;
}

std::u16string CopyEntryText(std::u16string_view text, const std::vector<std::string>& ranges, int start,
                             int length) {
    const TCopyPlan plan = PlanEntryCopy(ranges, static_cast<int>(text.size()), start, length);
    std::u16string copy(text);
    for (const auto& [d, c] : plan.Deletions)
        copy.erase(static_cast<std::size_t>(d), static_cast<std::size_t>(c - d));
    if (plan.Length <= 0) return {};
    const int from = std::clamp(plan.Start, 0, static_cast<int>(copy.size()));
    const int count = std::clamp(plan.Length, 0, static_cast<int>(copy.size()) - from);
    return copy.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(count));
}

} // namespace pramik2
