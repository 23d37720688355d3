// SPDX-License-Identifier: GPL-3.0-or-later
// The animate accusative plural after a place phrase.
//
// Russian gives the accusative plural of living things the form of the
// genitive (выпустил черепах, видели медведей). Right after its verb the
// group is read as the object; after a place phrase (выпустил в пруд черепах,
// видели в зоопарке медведей) it was read as a genitive and came out
// "żółwi", "niedźwiedzi", where Polish says the accusative: the animals'
// plural is non-personal, its accusative that of the nominative (żółwie,
// niedźwiedzie), and people keep the genitive form (kolegów) by themselves.
#include "engine/rules/RegulyZRosyjskiego.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

} // namespace

// Whether the clause of v has a direct object other than the group at a.
bool TRegulyZRosyjskiego::ClauseHasOtherDirectObject(int v, int a) {
    int first = -1, last = -1;
    ClauseSpan(v, first, last);
    // медведей и волков: the group joined to it is no other object.
    const int joined = WordIn(GroupEnd(a) + 1, "<i><ili>", kAnyCase) ? GroupEnd(a) + 2 : -1;
    for (int k = first; k >= 0 && k <= last; ++k)
        if (k != a && k != joined && IsNounGroupStart(k) && !InPrepositionalGroup(k) &&
            (GroupTypeIs(k, gt::DirectObject) || GroupTypeIs(k, gt::SubjectOrObject)))
            return true;
    return false;
}

void TRegulyZRosyjskiego::TakeRussianAnimateObjectsAfterPlace() {
    for (int a = 1; a < WordList.Count(); ++a) {
        if (!IsNounGroupStart(a) || InPrepositionalGroup(a) || !GroupTypeIs(a, gt::GenitiveObject)) continue;
        TCustomWypGrupa& g = *Word(a).Group();
        const int h = NounGroupHead(a);
        if (!ValidWord(h)) continue;
        // Only a form that is both the genitive and the accusative plural and
        // nothing singular (черепах, медведей): a genitive singular that is
        // also a plural of things (страны, адреса) is the genitive it reads.
        const std::string& cases = Word(h).CaseString;
        if (cases.find('D') == std::string::npos || cases.find('B') == std::string::npos ||
            cases.find_first_of("1234567") != std::string::npos ||
            g.CaseString.find('D') != std::string::npos)
            continue;
        // A place phrase right before the group, adverbs aside.
        const int before = SkipClasses(a - 1, WordClassBit(kClassAdverb), true);
        if (!ValidWord(before) || !InPrepositionalGroup(before) || GroupEnd(before) != before) continue;
        const int v = FindClauseVerb(a);
        if (v < 0 || v > a || !IsFiniteVerb(v) || !HasFlag(v, wf::Transitive)) continue;
        // Under a negation the genitive is right (не видели в лесу медведей:
        // nie widzieliśmy niedźwiedzi), and so after a verb of the genitive
        // (ждать, бояться).
        if (WordIn(v - 1, "<ne><ne1><ne2>", kAnyCase) || Word(v).BareGovernedSourceCase("2B") == 2) continue;
        if (ClauseHasOtherDirectObject(v, a)) continue;
        // A number or a quantity word counts the genitive (много, пять).
        bool counted = false;
        for (int k = a; k <= h && !counted; ++k)
            counted = ClassIs(k, kClassNumeral) || HasFlag(k, wf::Number);
        if (counted) continue;
        g.CaseString.assign(1, 'D');
        g.SourceNumber = TLiczba::Plural;
        g.SetType(gt::DirectObject);
    }
}

} // namespace pramik2
