// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untSledzenie.h"

#include <algorithm>

namespace pramik2 {

namespace {

bool Within(int start, int end, int length) {
    return start >= 0 && end >= start && end <= length;
}

} // namespace

TSledzWynik FollowPartner(const TSledzOkno& here, int hereLength, const TSledzOkno& there, int thereLength,
                          int caret, bool words) {
    TSledzWynik r;
    const TSledzSegment segment = here.SegmentAt(caret);
    if (segment.Index < 0) return r;
    const TSledzSegment partner = there.SegmentByIndex(segment.Index);
    if (partner.Index < 0) return r;
    int a0 = segment.Start, a1 = segment.End, b0 = partner.Start, b1 = partner.End;
    if (words) {
        const TSledzSlowo word = here.WordAt(caret);
        if (word.Start < 0 || word.Number < 0) return r;
        // The partner has the same number, wherever the translation put it.
        TSledzSlowo match = TSledzOkno::EmptyWord();
        for (int i = 0; i < partner.WordCount; ++i) {
            const TSledzSlowo w = there.WordOfSegment(partner.Index, i);
            if (w.Number == word.Number) {
                match = w;
                break;
            }
        }
        if (match.Start < 0) return r;
        a0 = segment.Start + word.Start;
        a1 = segment.Start + word.End;
        b0 = partner.Start + match.Start;
        b1 = partner.Start + match.End;
    }
    if (!Within(a0, a1, hereLength) || !Within(b0, b1, thereLength)) return r;
    r.Found = true;
    r.HereStart = a0;
    r.HereLength = a1 - a0;
    r.ThereStart = b0;
    r.ThereLength = b1 - b0;
    r.Segment = segment.Index;
    return r;
}

TEdycjaTekstu EditBetween(std::u16string_view before, std::u16string_view after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    TEdycjaTekstu e;
    e.Position = static_cast<int>(prefix);
    e.Removed = static_cast<int>(before.size() - prefix - suffix);
    e.Added = static_cast<int>(after.size() - prefix - suffix);
    return e;
}

std::vector<TParaZdan> SentencePairs(const TSledzOkno& source, int sourceLength, const TSledzOkno& target,
                                     int targetLength) {
    std::vector<TParaZdan> pairs;
    const int count = std::min(source.SegmentCount(), target.SegmentCount());
    for (int k = 0; k < count; ++k) {
        const TSledzSegment a = source.SegmentByIndex(k), b = target.SegmentByIndex(k);
        TParaZdan p;
        if (Within(a.Start, a.End, sourceLength)) p.SourceStart = a.Start, p.SourceEnd = a.End;
        if (Within(b.Start, b.End, targetLength)) p.TargetStart = b.Start, p.TargetEnd = b.End;
        if (p.SourceStart >= 0 || p.TargetStart >= 0) pairs.push_back(p);
    }
    return pairs;
}

} // namespace pramik2
