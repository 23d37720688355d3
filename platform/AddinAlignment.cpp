// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AddinAlignment.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pramik2 {

namespace {

// Beyond this many cells the table of the best split gives way to a greedy
// walk, so that a huge cell with many runs cannot exhaust memory.
constexpr std::int64_t kMaxTableCells = 4'000'000;

class Layout {
  public:
    Layout(std::u16string_view source, std::u16string_view target, const std::vector<int>& runEnds,
           const std::vector<int>& objectsAfterRun, const std::vector<AlignedWord>& words)
        : source_(source), target_(target), S_(static_cast<int>(source.size())),
          T_(static_cast<int>(target.size())) {
        int previous = 0;
        for (int end : runEnds) {
            end = std::clamp(end, previous, S_);
            runEnds_.push_back(end);
            previous = end;
        }
        if (runEnds_.empty())
            runEnds_.push_back(S_);
        else
            runEnds_.back() = S_;
        R_ = static_cast<int>(runEnds_.size());
        int after = 0;
        for (int r : objectsAfterRun) {
            after = std::clamp(r, after, R_);
            objects_.push_back(after);
        }
        int lastTarget = 0;
        for (const AlignedWord& w : words) {
            // A word without source characters is text between words.
            if (w.SourceStart < 0 || w.SourceStart >= w.SourceEnd || w.SourceEnd > S_) continue;
            if (w.TargetStart < lastTarget || w.TargetStart > w.TargetEnd || w.TargetEnd > T_) continue;
            words_.push_back(w);
            lastTarget = w.TargetEnd;
        }
    }

    AlignedLayout Run() {
        Preferences();
        AlignedLayout out;
        out.Objects = ObjectPositions();
        out.Runs.resize(static_cast<std::size_t>(R_));
        // The stretches between objects, each split among its runs.
        int firstRun = 0, targetStart = 0;
        for (std::size_t k = 0; k <= objects_.size(); ++k) {
            const int lastRun = k < objects_.size() ? objects_[k] : R_;
            const int targetEnd = k < objects_.size() ? out.Objects[k] : T_;
            if (lastRun > firstRun) Split(firstRun, lastRun, targetStart, targetEnd, out.Runs);
            firstRun = lastRun;
            targetStart = targetEnd;
        }
        return out;
    }

  private:
    int RunStart(int r) const { return r == 0 ? 0 : runEnds_[static_cast<std::size_t>(r - 1)]; }

    // The run holding source character p (the last run for the end).
    int RunAt(int p) const {
        const auto it = std::upper_bound(runEnds_.begin(), runEnds_.end(), p);
        return std::min(static_cast<int>(it - runEnds_.begin()), R_ - 1);
    }

    // The run holding most of the word's source.
    int RunOf(const AlignedWord& w) const {
        int best = RunAt(w.SourceStart), bestCount = 0;
        for (int r = best; r < R_ && RunStart(r) < w.SourceEnd; ++r) {
            const int count = std::min(w.SourceEnd, runEnds_[static_cast<std::size_t>(r)]) -
                              std::max(w.SourceStart, RunStart(r));
            if (count > bestCount) {
                best = r;
                bestCount = count;
            }
        }
        return best;
    }

    // The first source word starting at or after p; null when none.
    const AlignedWord* NextInSource(int p) const {
        const AlignedWord* next = nullptr;
        for (const AlignedWord& w : words_)
            if (w.SourceStart >= p && (!next || w.SourceStart < next->SourceStart)) next = &w;
        return next;
    }

    // The source word ending last at or before p; null when none.
    const AlignedWord* PreviousInSource(int p) const {
        const AlignedWord* previous = nullptr;
        for (const AlignedWord& w : words_)
            if (w.SourceEnd <= p && (!previous || w.SourceStart > previous->SourceStart)) previous = &w;
        return previous;
    }

    // The first target word with characters at or after t: its start, or
    // the target's end.
    int NextTargetStart(int t) const {
        for (const AlignedWord& w : words_)
            if (w.TargetStart >= t && w.TargetEnd > w.TargetStart) return w.TargetStart;
        return T_;
    }

    // The run each target character would like to be written into.
    void Preferences() {
        preferred_.assign(static_cast<std::size_t>(T_), -1);
        if (words_.empty()) return;
        const AlignedWord* previous = nullptr;
        std::size_t nextWord = 0;
        for (int t = 0; t < T_;) {
            if (nextWord < words_.size() && words_[nextWord].TargetStart <= t) {
                const AlignedWord& w = words_[nextWord++];
                const int run = RunOf(w);
                for (int i = w.TargetStart; i < w.TargetEnd; ++i)
                    preferred_[static_cast<std::size_t>(i)] = run;
                t = std::max(t, w.TargetEnd);
                previous = &w;
                continue;
            }
            // Text between words follows the source text after the previous
            // word (before the first word: the source's leading text).
            const int gapEnd = nextWord < words_.size() ? words_[nextWord].TargetStart : T_;
            const int anchor = previous ? previous->SourceEnd : 0;
            const AlignedWord* next = NextInSource(anchor);
            const int sourceGapEnd = next ? next->SourceStart : S_;
            for (int j = 0; t < gapEnd; ++t, ++j) {
                int run;
                if (anchor + j < sourceGapEnd)
                    run = RunAt(anchor + j);
                else if (sourceGapEnd > anchor)
                    run = RunAt(sourceGapEnd - 1);
                else
                    run = RunOf(previous ? *previous : words_.front());
                preferred_[static_cast<std::size_t>(t)] = run;
            }
        }
    }

    int ObjectPosition(int afterRun) const {
        if (afterRun == 0) return 0;
        if (afterRun == R_) return T_;
        const int p = RunStart(afterRun);
        if (words_.empty())
            return S_ == 0 ? 0 : static_cast<int>((static_cast<std::int64_t>(p) * T_ + S_ / 2) / S_);
        const AlignedWord* before = PreviousInSource(p);
        const AlignedWord* after = NextInSource(p);
        const int sourceGapStart = before ? before->SourceEnd : 0;
        const int sourceGapEnd = after ? after->SourceStart : S_;
        const int targetGapStart = before ? before->TargetEnd : 0;
        const int targetGapEnd = before ? NextTargetStart(targetGapStart) : (after ? after->TargetStart : T_);
        const int offset = p - sourceGapStart;
        if (offset == 0) return targetGapStart;
        const std::u16string_view sourceGap =
            source_.substr(static_cast<std::size_t>(sourceGapStart),
                           static_cast<std::size_t>(sourceGapEnd - sourceGapStart));
        const std::u16string_view targetGap =
            target_.substr(static_cast<std::size_t>(targetGapStart),
                           static_cast<std::size_t>(std::max(0, targetGapEnd - targetGapStart)));
        if (sourceGap == targetGap) return targetGapStart + offset;
        if (p == sourceGapEnd) return std::max(targetGapStart, targetGapEnd);
        return targetGapStart + std::min(offset, static_cast<int>(targetGap.size()));
    }

    std::vector<int> ObjectPositions() const {
        std::vector<int> positions;
        for (std::size_t k = 0; k < objects_.size(); ++k) {
            int position = ObjectPosition(objects_[k]);
            // Objects keep their order, and objects between the same two
            // runs stay together.
            if (k > 0) {
                if (objects_[k] == objects_[k - 1])
                    position = positions.back();
                else
                    position = std::max(position, positions.back());
            }
            positions.push_back(std::clamp(position, 0, T_));
        }
        return positions;
    }

    bool Mismatch(int t, int run, int firstRun) const {
        const int wanted = preferred_[static_cast<std::size_t>(t)];
        return (wanted < 0 ? firstRun : wanted) != run;
    }

    // Splits target [x, y) among runs [a, b) in order, moving the fewest
    // characters away from the run they would like.
    void Split(int a, int b, int x, int y, std::vector<TextSpan>& runs) const {
        const int m = b - a, n = y - x;
        std::vector<int> ends(static_cast<std::size_t>(m) + 1, 0);
        if (static_cast<std::int64_t>(m + 1) * (n + 1) > kMaxTableCells) {
            // Greedy: a character moves the split on to its own run when
            // that run comes later.
            int current = 0;
            for (int j = 0; j < n; ++j) {
                const int wanted = preferred_[static_cast<std::size_t>(x + j)] - a;
                if (wanted > current && wanted < m) {
                    for (int i = current; i < wanted; ++i) ends[static_cast<std::size_t>(i) + 1] = j;
                    current = wanted;
                }
            }
            for (int i = current; i < m; ++i) ends[static_cast<std::size_t>(i) + 1] = n;
        } else {
            constexpr int kInfinite = std::numeric_limits<int>::max() / 2;
            const auto at = [n](int i, int j) { return static_cast<std::size_t>(i) * (n + 1) + j; };
            std::vector<int> cost(static_cast<std::size_t>(m + 1) * (n + 1), kInfinite);
            cost[at(0, 0)] = 0;
            for (int i = 1; i <= m; ++i) {
                cost[at(i, 0)] = 0;
                for (int j = 1; j <= n; ++j)
                    cost[at(i, j)] = std::min(
                        cost[at(i - 1, j)], cost[at(i, j - 1)] + (Mismatch(x + j - 1, a + i - 1, a) ? 1 : 0));
            }
            // Back from the end: a character stays with the later run when
            // both choices cost the same.
            int i = m, j = n;
            ends[static_cast<std::size_t>(m)] = n;
            while (i > 0) {
                if (j > 0 &&
                    cost[at(i, j)] == cost[at(i, j - 1)] + (Mismatch(x + j - 1, a + i - 1, a) ? 1 : 0)) {
                    --j;
                } else {
                    --i;
                    ends[static_cast<std::size_t>(i)] = j;
                }
            }
        }
        for (int i = 0; i < m; ++i)
            runs[static_cast<std::size_t>(a + i)] = {x + ends[static_cast<std::size_t>(i)],
                                                     x + ends[static_cast<std::size_t>(i) + 1]};
    }

    std::u16string_view source_, target_;
    int S_, T_, R_ = 0;
    std::vector<int> runEnds_;
    std::vector<int> objects_;
    std::vector<AlignedWord> words_;
    std::vector<int> preferred_;
};

} // namespace

AlignedLayout LayOutAlignedText(std::u16string_view source, std::u16string_view target,
                                const std::vector<int>& runEnds, const std::vector<int>& objectsAfterRun,
                                const std::vector<AlignedWord>& words) {
    return Layout(source, target, runEnds, objectsAfterRun, words).Run();
}

} // namespace pramik2
