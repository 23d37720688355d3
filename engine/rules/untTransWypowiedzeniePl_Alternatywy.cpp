// SPDX-License-Identifier: GPL-3.0-or-later
// Which readings of a shared noun form stay as the reader's alternative.
// Two lemmas often share a form in different cases only: жару is the
// accusative of жара and the dative of жар, поле the nominative of поле and
// the prepositional of пол, Krzysztof the name and the genitive plural of
// Krzysztofa. Once the clause has given the group its role (subject, object,
// genitive after a noun, the preposition's case), a reading in none of the
// cases of that role is no alternative: the sentence has decided.
#include "engine/rules/RegulyZnaczen.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleHeadwords.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

using namespace pramik2::literals;
using rules::IsNounCategory;

namespace {

// The cases a group of the type may stand in, in both languages; empty when
// the type says nothing of its case.
std::string_view CasesOfGroupType(int type) {
    switch (type) {
    case gt::Subject: return "1A";
    case gt::PredicateNoun: return "1A5E"; // the nominative or the instrumental of a predicate
    case gt::DirectObject: return "4D2B";  // the genitive after a negation or of a part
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

// The cases reading k of the word is met in. A field of study or work in
// -ика/-yka beside its person in -ик/-yk (статистика, статистик; technika,
// technik) has no plural in running text: статистики, fizyki in the plural are
// the people. Nor has a woman's name beside the man's: Krzysztof is the man,
// not the genitive plural of Krzysztofa.
std::string CasesOfReading(const TCustomWypSlowo& w, int k, int language) {
    const TZnaczenie& m = w.Meanings.Item(k);
    auto plain = [&](const std::string& lemma) {
        return language == kLangRussian ? FoldAccents(lemma, kLangRussian, false) : lemma;
    };
    const std::string lemma = plain(m.Lemma);
    const bool field = lemma.ends_with("ika") || lemma.ends_with("yka");
    const bool name = !lemma.empty() && IsUpperChar(static_cast<unsigned char>(lemma[0]));
    bool singular = false;
    if (lemma.size() > 5 && lemma.ends_with("a") && (field || name))
        for (int j = 0; j < w.Meanings.Count() && !singular; ++j)
            singular = j != k && plain(w.Meanings.Item(j).Lemma) == lemma.substr(0, lemma.size() - 1);
    if (!singular) return m.CaseString;
    std::string cases;
    for (char c : m.CaseString)
        if (c >= '1' && c <= '7') cases += c;
    return cases;
}

} // namespace

void TZapytaniaPl::DropReadingsOutsideGroupCase(int a) {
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
    } else if (const int p = g.First() - 1; ValidWord(p)) {
        // A preposition of two cases (в, на, за, w, na, o) is told by the
        // verb, and a reading of the other case is not ruled out by that
        // guess (поставила на полку).
        const TWordMatch m = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
        if (WordIn(p, "<v><vo><na><o><ob><w><we>", m)) cases += "4D6F";
        if (WordIn(p, "<za><pod><podo><nad><nado><pered><peredo><przed><między>"_cp, m)) cases += "4D5E";
    }
    if (cases.empty()) return;
    // A numeral or a quantity word puts the noun in a case of its own (pół
    // metra, пять лет): the group's case is not the noun's.
    for (int k = g.First(); k < a; ++k)
        if (ClassIs(k, kClassNumeral) || Word(k).HasFlag(wf::Number) ||
            WordIn(k, "<pół>"_cp, TWordMatch::IgnoreCase))
            return;
    // Only noun readings are weighed; an adjective's reading (ванный beside
    // ванная) is the word-class choice's to drop.
    auto outside = [&](int k) {
        const TZnaczenie& m = w.Meanings.Item(k);
        return IsNounCategory(m.Category) && !m.CaseString.empty() &&
               !SharesCase(CasesOfReading(w, k, SourceLang()), cases);
    };
    bool fits = false, other = false;
    for (int k = 0; k < w.Meanings.Count(); ++k) {
        const TZnaczenie& m = w.Meanings.Item(k);
        if (!IsNounCategory(m.Category) || m.CaseString.empty()) continue;
        (outside(k) ? other : fits) = true;
    }
    if (!fits || !other) return;
    const bool firstGoes = outside(0);
    for (int k = w.Meanings.Count() - 1; k >= 0; --k)
        if (outside(k)) w.Meanings.Delete(k);
    // The word's lemma follows its first reading; its category, which the
    // groups were built from, stays.
    if (firstGoes) w.SelectMeaning(0, true);
}

bool TRegulyZnaczen::RarePrepositionalStays(int i) {
    if (SourceLang() != kLangRussian) return false;
    // An adjective before it agrees with one lemma only (в новом полке), which
    // the groups decide.
    const int p = i - 1;
    if (ValidWord(p) && Word(p).HasMeaningOfClass(kClassAdjective)) return true;
    // After о and при the prepositional of either lemma is meant (о полке:
    // of the shelf or of the regiment).
    if (ValidWord(p) &&
        WordIn(p, "<o><ob><obo><pri>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
        return true;
    // A noun term led by the rare lemma holds it, for the terms to join
    // (на дне рождения: at a birthday party, not at the bottom).
    const int n = i + 1;
    if (!ValidWord(n) || Word(n).Text.empty()) return false;
    TTransSlownikGlowny* main = WordList.Context().MainDictionary();
    const TCustomWypSlowo& w = Word(i);
    for (int k = 0; k < w.Meanings.Count(); ++k) {
        const TZnaczenie& m = w.Meanings.Item(k);
        if (m.Priority != kPriorityRarePrepositional || m.Lemma.empty()) continue;
        const TTransSlownikSlowo* e =
            rules::EntryStressApart(main, m.Lemma + " " + LowerCase1250(Word(n).Text), kLangRussian);
        if (e && !e->NoPriority && rules::IsNounPhraseEntry(*e, kLangRussian)) return true;
    }
    return false;
}

} // namespace pramik2
