// SPDX-License-Identifier: GPL-3.0-or-later
// The agreement links of the output of a word: the subject of a clause, the
// words that give a word its features, and the walk along group links.
#include "engine/rules/RuleCategories.h"
#include "engine/untTransWypSlowa.h"
#include <algorithm>

namespace pramik2 {

namespace {

// The group of w when it is a real group of list l (not the default group).
const TCustomWypGrupa* RealGroup(const TCustomWypSlowa& l, const TCustomWypSlowo* w) {
    if (!w) return nullptr;
    const TCustomWypGrupa* g = w->Group();
    if (!g || g == l.DefaultGroup() || l.IndexOfGroup(g) < 0 || g->First() < 0 || g->Last() < g->First())
        return nullptr;
    return g;
}

} // namespace

int TCustomWypSlowa::GroupHeadOf(int i) const {
    if (!ValidWord(i)) return -1;
    const TCustomWypGrupa* g = RealGroup(*this, &W(i));
    if (!g) return -1;
    const int last = std::min(g->Last(), Count() - 1);
    for (int j = g->First(); j <= last; ++j)
        if (W(j).Group() == g && W(j).HasFlag(wf::GroupHead)) return j;
    return g->First();
}

int TCustomWypSlowa::FollowGroupLink(int i, int kind, TFlagaGrupy groupFlag, int steps, bool leftward) const {
    if (!ValidWord(i)) return -1;
    const TCustomWypGrupa* current = RealGroup(*this, &W(i));
    if (!current || !current->HasFlag(groupFlag)) return -1;
    // Each step moves strictly in one direction, so the walk ends.
    while (current->HasFlag(groupFlag)) {
        const TCustomWypGrupa* reached = current;
        bool lost = false;
        for (int s = 0; s < std::max(steps, 1); ++s) {
            const TCustomWypGrupa* next = nullptr;
            for (int j = leftward ? reached->First() - 1 : reached->Last() + 1; j >= 0 && j < Count();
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
    const int first = current->First();
    return ValidWord(first) ? GroupHeadOf(first) : -1;
}

void TCustomWypSlowa::FeatureSources(int i, int& gender, int& form, int& person, int& caseSource,
                                     int& number) const {
    gender = form = person = caseSource = number = -1;
    if (!ValidWord(i)) return;
    const TCustomWypSlowo& w = W(i);
    // Follows a link and moves the source only when the link leads somewhere.
    auto follow = [&](int& source, TFlagaGrupy flag, int kind, int steps, bool leftward) {
        const int r = FollowGroupLink(source, kind, flag, steps, leftward);
        if (r >= 0) source = r;
        return r >= 0;
    };
    if (!RealGroup(*this, &w)) {
        // A word outside the groups gives its own features, unless its flags
        // send it to the nearest group on one side (past words in no group,
        // such as a comma before "który").
        gender = form = person = caseSource = number = i;
        auto nearestGroup = [&](int from, int step) {
            for (int j = from; ValidWord(j); j += step)
                if (RealGroup(*this, &W(j))) return GroupHeadOf(j);
            return -1;
        };
        auto neighbour = [&](TFlagaSlowa flagLeft, TFlagaSlowa flagRight) {
            if (w.HasFlag(flagLeft)) return nearestGroup(i - 1, -1);
            if (w.HasFlag(flagRight)) return nearestGroup(i + 1, 1);
            return -1;
        };
        if (const int s = neighbour(wf::LinkLeft, wf::LinkRight); s >= 0) gender = form = person = s;
        if (const int s = neighbour(wf::GenderFromBefore, wf::GenderFromAfter); s >= 0) gender = s;
        if (const int s = neighbour(wf::FormFromBefore, wf::FormFromAfter); s >= 0) form = s;
        if (const int s = neighbour(wf::PersonFromBefore, wf::PersonFromAfter); s >= 0) person = s;
        return;
    }
    const int head = GroupHeadOf(i);
    gender = form = person = caseSource = number = head;
    int shared = head;
    if (follow(shared, gf::LinkTwoLeft, -1, 2, true) || follow(shared, gf::LinkLeft, -1, 1, true) ||
        follow(shared, gf::LinkRight, -1, 1, false))
        gender = form = person = shared;
    follow(gender, gf::GenderLinkLeft, -1, 1, true) || follow(gender, gf::GenderLinkRight, -1, 1, false);
    follow(form, gf::FormLinkLeft, -1, 1, true) || follow(form, gf::FormLinkRight, -1, 1, false);
    follow(person, gf::PersonLinkTwoLeft, -1, 2, true) || follow(person, gf::PersonLinkLeft, -1, 1, true) ||
        follow(person, gf::PersonLinkRight, -1, 1, false);
    int verb = head;
    if (follow(verb, gf::VerbLinkLeft, kGroupVerb, 1, true) ||
        follow(verb, gf::VerbLinkRight, kGroupVerb, 1, false))
        caseSource = number = verb;
    follow(caseSource, gf::CaseLinkLeft, -1, 1, true) || follow(caseSource, gf::CaseLinkRight, -1, 1, false);
    follow(number, gf::NumberLinkLeft, -1, 1, true) || follow(number, gf::NumberLinkRight, -1, 1, false);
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
    // A group after the verb that may as well be its object is its subject
    // only when it agrees with the verb's own past form (Купила стол is no
    // table that bought; Выросло число, Подорожали овощи, Minęło pięć lat),
    // and never past an infinitive, whose object it is then (Посоветовали
    // поменять деньги).
    auto agrees = [&](const TCustomWypGrupa& g, bool afterInfinitive) {
        if (g.GroupType != gt::SubjectOrObject) return true;
        if (afterInfinitive) return false;
        const bool plural = g.SourceNumber == TLiczba::Plural;
        const TRodzaj gender = g.SourceGender;
        switch (W(i).Category) {
        case cat::Past3SgMasc:
            return !plural &&
                   (gender == TRodzajRu::MasculineAnimate || gender == TRodzajRu::MasculineInanimate);
        case cat::Past3SgFem:
            return !plural &&
                   (gender == TRodzajRu::FeminineAnimate || gender == TRodzajRu::FeminineInanimate);
        case cat::Past3SgNeut: return gender == TRodzajRu::Neuter || plural; // counted: Прошло пять лет
        case cat::RussianPastPlural:
            // Things counted after a plural verb are what nobody in
            // particular did something to (Отменили два урока).
            return plural && !g.HasFlag(gf::NumeralTwoToFour) && W(g.First()).WordClass != kClassNumeral;
        case cat::Past3PlPersonal:
        case cat::Past3PlOther: return plural;
        default: return true;
        }
    };
    auto search = [&](int step) {
        bool afterInfinitive = false;
        for (int j = i; ValidWord(j); j += step) {
            if (step > 0 && j > i && W(j).WordClass == kClassVerb && RealGroup(*this, &W(j)) != own) {
                // Nor past another finite verb, which has a clause of its
                // own; an infinitive may come before the subject (Перестал
                // работать принтер).
                if (W(j).Category != cat::Infinitive) return -1;
                afterInfinitive = true;
            }
            if (canBeSubject(j)) {
                const TCustomWypGrupa& g = *RealGroup(*this, &W(j));
                if (step > 0 && !agrees(g, afterInfinitive)) {
                    j = g.Last();
                    continue;
                }
                return j;
            }
            if (W(j).HasFlag(wf::ClauseStart)) {
                // Looking right, the verb may open its own clause (Произошла
                // ошибка): only the start of the next clause ends the search,
                // and the subject is not in it.
                if (step > 0 && j == i) continue;
                return step > 0 ? -1 : j;
            }
        }
        return -1;
    };
    int reached = own && own->HasFlag(gf::SubjectToTheRight) ? search(1) : -1;
    // No subject after the verb: it may stand before it after all (Дети
    // достали санки).
    if (reached < 0) reached = search(-1);
    if (reached < 0) return;
    const TCustomWypSlowo& r = W(reached);
    if (r.HasFlag(wf::RelativeClause) || r.HasFlag(wf::DependentClause) ||
        r.HasFlag(wf::DependentClauseMaybe)) {
        // A relative or dependent clause: its subject stands in a clause before it.
        int start = clauseStartAtOrBefore(reached);
        while (start > 0) {
            const int before = clauseStartAtOrBefore(start - 1);
            const TCustomWypSlowo& s = W(start);
            const bool past = s.HasFlag(wf::DependentClause) ||
                              (s.HasFlag(wf::DependentClauseMaybe) &&
                               (W(before).HasFlag(wf::Ns1) || W(before).HasFlag(wf::Ns2)));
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
