// SPDX-License-Identifier: GPL-3.0-or-later
// ни … ни after a Russian negation: the things denied are Polish genitives,
// and нет before them is "nie ma".
#include "engine/rules/RegulyKonstrukcji.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr auto kMatch = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

} // namespace

// The negation that a ни at word i continues: нет or не before a verb earlier
// in its sentence, reached over the commas of the list (нет ни кафе, ни
// кинотеатров) and over infinitives; -1 when ни stands in no negated clause
// (ни один человек не пришёл opens its clause and is its subject).
int TRegulyKonstrukcji::NegationBeforeNi(int i) {
    for (int k = i - 1; k >= 0; --k) {
        if (WordIs(k, "net", kMatch)) return k;
        if (WordIn(k, "<ne><ne1><ne2>", kMatch)) {
            const int v = SkipClasses(k + 1, WordClassBit(kClassAdverb), false);
            if (ValidWord(v) && ClassIs(v, kClassVerb)) return k;
            continue;
        }
        if (WordIs(k, ",")) {
            if (!WordIs(k + 1, "ni", kMatch)) return -1;
            continue;
        }
        if (WordIn(k, "<.><!><?><;><:>") ||
            (ClassIs(k, kClassConjunction) && !WordIn(k, "<i><ili><ni>", kMatch)))
            return -1;
        // A verb of its own without не has its own clause.
        if (IsFiniteVerbCategory(Word(k).Category) && !WordIn(k - 1, "<ne><ne1><ne2>", kMatch)) return -1;
    }
    return -1;
}

// В ней не было ни мебели, ни света; Там нет ни кафе, ни кинотеатров: every
// thing denied after ни is the Polish genitive (nie było ani mebli, ani
// światła), the first one included, which the clause roles read as the
// subject; and нет with ни is "nie ma" even when the noun shows no genitive
// (кафе). A noun that cannot be the genitive keeps the case its verb gives
// (не звонил ни маме, ни папе).
void TRegulyKonstrukcji::TranslateRussianNegatedNi() {
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordIs(i, "ni", kMatch) || !IsNounGroupStart(i + 1) || InPrepositionalGroup(i + 1)) continue;
        const int neg = NegationBeforeNi(i);
        if (neg < 0) continue;
        if (neg == i - 1 && WordIs(neg, "net", kMatch) && Word(neg).FoundAfter.empty() && Word(neg).Emitted)
            Word(neg).FoundAfter.push_back(" ma");
        const int y = i + 1;
        const std::string& headCases = Word(GroupEnd(y)).CaseString;
        TCustomWypGrupa& g = *Word(y).Group();
        if (headCases.find_first_of("2B") == std::string::npos &&
            g.CaseString.find_first_of("2B") == std::string::npos)
            continue;
        g.ChosenCase = TPrzypadek::Genitive;
        // A form that can be the genitive singular is that (ни машины: ani
        // samochodu), as after нет.
        if (headCases.find('2') != std::string::npos) {
            g.CaseString = "2";
            g.SourceNumber = TLiczba::Singular;
        } else {
            g.CaseString = "B";
        }
        // The clause roles may read the last of the list as the subject of
        // было and give it the nominative again.
        for (int k = y; k <= GroupEnd(y); ++k)
            if (ClassIn(k, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective) |
                               WordClassBit(kClassPronoun)))
                Word(k).CaseOverride = TPrzypadek::Genitive;
        if (g.GroupType == gt::Subject || g.GroupType == gt::SubjectOrObject ||
            g.GroupType == gt::PredicateNoun || g.GroupType == 35)
            g.SetType(gt::DirectObject);
    }
}

} // namespace pramik2
