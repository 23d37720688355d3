// The agreement links of the output of a word: the subject of a clause, the
// words that give a word its features, and the walk along group links.
#include "engine/untTransWypSlowa.h"
#include <algorithm>

namespace pramik2 {

namespace {

// The group of w when it is a real group of list l (not the default group).
const TCustomWypGrupa* RealGroup(const TCustomWypSlowa& l, const TCustomWypSlowo* w) {
    if (!w) return nullptr;
    const TCustomWypGrupa* g = w->Group();
    if (!g || g == l.DefaultGroup() || l.IndexOfGroup(g) < 0 || g->First < 0 || g->Last < g->First)
        return nullptr;
    return g;
}

} // namespace

int TCustomWypSlowa::GroupHeadOf(int i) const {
    if (!ValidWord(i)) return -1;
    const TCustomWypGrupa* g = RealGroup(*this, &W(i));
    if (!g) return -1;
    const int last = std::min(g->Last, Count() - 1);
    for (int j = g->First; j <= last; ++j)
        if (W(j).Group() == g && W(j).HasFlag(wf::GroupHead)) return j;
    return g->First;
}

int TCustomWypSlowa::FollowGroupLink(int i, int kind, int groupFlag, int steps, bool leftward) const {
    if (!ValidWord(i)) return -1;
    const TCustomWypGrupa* current = RealGroup(*this, &W(i));
    if (!current || !current->HasFlag(groupFlag)) return -1;
    // Each step moves strictly in one direction, so the walk ends.
    while (current->HasFlag(groupFlag)) {
        const TCustomWypGrupa* reached = current;
        bool lost = false;
        for (int s = 0; s < std::max(steps, 1); ++s) {
            const TCustomWypGrupa* next = nullptr;
            for (int j = leftward ? reached->First - 1 : reached->Last + 1; j >= 0 && j < Count();
                 j += leftward ? -1 : 1) {
                const TCustomWypGrupa* g = RealGroup(*this, &W(j));
                if (g && g != reached && (kind < 0 || g->Kind == kind)) {
                    next = g;
                    break;
                }
            }
            if (!next) {
                lost = true;
                break;
            }
            reached = next;
        }
        if (lost) break;
        current = reached;
    }
    const int first = current->First;
    return ValidWord(first) ? GroupHeadOf(first) : -1;
}

void TCustomWypSlowa::FeatureSources(int i, int& gender, int& form, int& person, int& caseSource,
                                     int& number) const {
    gender = form = person = caseSource = number = -1;
    if (!ValidWord(i)) return;
    const TCustomWypSlowo& w = W(i);
    // Follows a link and moves the source only when the link leads somewhere.
    auto follow = [&](int& source, int flag, int kind, int steps, bool leftward) {
        const int r = FollowGroupLink(source, kind, flag, steps, leftward);
        if (r >= 0) source = r;
        return r >= 0;
    };
    if (!RealGroup(*this, &w)) {
        // A word outside the groups takes its features from the group next to it.
        auto neighbour = [&](int flagLeft, int flagRight) {
            if (w.HasFlag(flagLeft)) return GroupHeadOf(i - 1);
            if (w.HasFlag(flagRight)) return GroupHeadOf(i + 1);
            return -1;
        };
        if (const int s = neighbour(85, 86); s >= 0) gender = form = person = s;
        if (const int s = neighbour(87, 88); s >= 0) gender = s;
        if (const int s = neighbour(91, 92); s >= 0) form = s;
        if (const int s = neighbour(89, 90); s >= 0) person = s;
        return;
    }
    const int head = GroupHeadOf(i);
    gender = form = person = caseSource = number = head;
    int shared = head;
    if (follow(shared, 28, -1, 2, true) || follow(shared, 20, -1, 1, true) ||
        follow(shared, 21, -1, 1, false))
        gender = form = person = shared;
    follow(gender, 22, -1, 1, true) || follow(gender, 23, -1, 1, false);
    follow(form, 26, -1, 1, true) || follow(form, 27, -1, 1, false);
    follow(person, 29, -1, 2, true) || follow(person, 24, -1, 1, true) || follow(person, 25, -1, 1, false);
    int verb = head;
    if (follow(verb, 30, kGroupVerb, 1, true) || follow(verb, 31, kGroupVerb, 1, false))
        caseSource = number = verb;
    follow(caseSource, 32, -1, 1, true) || follow(caseSource, 33, -1, 1, false);
    follow(number, 34, -1, 1, true) || follow(number, 35, -1, 1, false);
}

void TCustomWypSlowa::FindClauseSubject(int i, int& subject, int& subjectHead) const {
    subject = subjectHead = -1;
    if (!ValidWord(i)) return;
    auto canBeSubject = [&](int j) {
        const TCustomWypGrupa* g = RealGroup(*this, &W(j));
        return g && g->CanBeSubject();
    };
    auto clauseStartAtOrBefore = [&](int j) {
        while (j > 0 && !W(j).HasFlag(wf::ClauseStart)) --j;
        return std::max(j, 0);
    };
    const TCustomWypGrupa* own = RealGroup(*this, &W(i));
    const int step = own && own->HasFlag(41) ? 1 : -1;
    int reached = -1;
    for (int j = i; ValidWord(j); j += step) {
        if (canBeSubject(j) || W(j).HasFlag(wf::ClauseStart)) {
            reached = j;
            break;
        }
    }
    if (reached < 0) return;
    const TCustomWypSlowo& r = W(reached);
    if (r.HasFlag(120) || r.HasFlag(121) || r.HasFlag(122)) {
        // A relative or dependent clause: its subject stands in a clause before it.
        int start = clauseStartAtOrBefore(reached);
        while (start > 0) {
            const int before = clauseStartAtOrBefore(start - 1);
            const TCustomWypSlowo& s = W(start);
            const bool past =
                s.HasFlag(121) || (s.HasFlag(122) && (W(before).HasFlag(100) || W(before).HasFlag(101)));
            if (!past) break;
            start = before;
        }
        reached = -1;
        for (int j = start; ValidWord(j); ++j) {
            if (j > start && W(j).HasFlag(wf::ClauseStart)) break;
            if (canBeSubject(j)) {
                reached = j;
                break;
            }
        }
        if (reached < 0) return;
    } else if (!canBeSubject(reached)) {
        return;
    }
    subject = reached;
    subjectHead = GroupHeadOf(reached);
}

} // namespace pramik2
