// SPDX-License-Identifier: GPL-3.0-or-later
// Which readings of a shared noun form stay as the reader's alternative.
// Two lemmas often share a form in different cases only: жару is the
// accusative of жара and the dative of жар, поле the nominative of поле and
// the prepositional of пол, Krzysztof the name and the genitive plural of
// Krzysztofa. Once the clause has given the group its role (subject, object,
// genitive after a noun, the preposition's case), a reading in none of the
// cases of that role is no alternative: the sentence has decided.
#include "engine/rules/RuleCategories.h"
#include "engine/untTransWypowiedzeniePl.h"
#include "foundation/Cp1250Lit.h"

namespace pramik2 {

using namespace pramik2::literals;
using rules::IsNounCategory;

namespace {

// The cases a group of the type may stand in, in both languages; empty when
// the type says nothing of its case.
std::string_view CasesOfGroupType(int type) {
    switch (type) {
    case gt::Subject: return "1A";
    case gt::DirectObject: return "4D2B"; // the genitive after a negation or of a part
    case gt::SubjectOrObject: return "14AD";
    case gt::GenitiveObject: return "2B";
    case gt::NegatedGenitiveObject: return "2B4D";
    case gt::DativeObject: return "3C";
    default: return {};
    }
}

bool SharesCase(std::string_view a, std::string_view b) {
    return a.find_first_of(b) != std::string_view::npos;
}

} // namespace

void TWypowiedzeniePl::DropReadingsOutsideGroupCase(int a) {
    TCustomWypSlowo& w = Word(a);
    if (w.Meanings.Count() < 2 || !InGroup(a)) return;
    const TCustomWypGrupa& g = *w.Group();
    // The preposition's government narrows the group's own case string; the
    // role narrows it for a group without one.
    std::string cases = g.CaseString;
    const std::string_view role = CasesOfGroupType(g.GroupType);
    if (!role.empty()) {
        std::string both;
        for (char c : cases)
            if (role.find(c) != std::string_view::npos) both += c;
        cases = both.empty() && cases.empty() ? std::string(role) : both;
    } else if (g.GroupType != gt::AfterPreposition) {
        return;
    }
    if (cases.empty()) return;
    // A numeral or a quantity word puts the noun in a case of its own (pół
    // metra, пять лет): the group's case is not the noun's.
    for (int k = g.First(); k < a; ++k)
        if (ClassIs(k, kClassNumeral) || Word(k).HasFlag(wf::Number) ||
            WordIn(k, "<pół>"_cp, TWordMatch::IgnoreCase))
            return;
    bool fits = false, other = false;
    for (int k = 0; k < w.Meanings.Count(); ++k) {
        const TZnaczenie& m = w.Meanings.Item(k);
        if (!IsNounCategory(m.Category) || m.CaseString.empty()) continue;
        (SharesCase(m.CaseString, cases) ? fits : other) = true;
    }
    if (!fits || !other) return;
    // Only noun readings are weighed; an adjective's reading (ванный beside
    // ванная) is the word-class choice's to drop.
    auto outside = [&](int k) {
        const TZnaczenie& m = w.Meanings.Item(k);
        return IsNounCategory(m.Category) && !m.CaseString.empty() && !SharesCase(m.CaseString, cases);
    };
    const bool firstGoes = outside(0);
    for (int k = w.Meanings.Count() - 1; k >= 0; --k)
        if (outside(k)) w.Meanings.Delete(k);
    // The word's lemma follows its first reading; its category, which the
    // groups were built from, stays.
    if (firstGoes) w.SelectMeaning(0, true);
}

} // namespace pramik2
