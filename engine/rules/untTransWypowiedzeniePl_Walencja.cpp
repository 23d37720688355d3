// SPDX-License-Identifier: GPL-3.0-or-later
// Verb valency, person and form: every verb group gets the person and form
// the generator realises, every clause verb its valency, and a Polish clause
// with a dropped subject pronoun remembers which pronoun a Russian target
// needs.
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypowiedzeniePl.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

using rules::Between;
using rules::IsNounCategory;
using rules::OneOf;

// The form code of a verb group by the category of its verb.
int VerbGroupFormOfCategory(int c) {
    if (Between(c, 101, 106)) return 1;
    if (Between(c, 110, 122)) return 2;
    if (Between(c, 136, 141)) return 3;
    if (Between(c, 123, 135)) return 4;
    if (c == 107) return 52;
    if (c == 108) return 54;
    if (c == 109) return 55;
    if (c == 142) return 6;
    if (c == 143) return 8;
    if (c == 144) return 22;
    if (c == 146) return 21;
    if (Between(c, 150, 160)) return 7;
    if (Between(c, 161, 170)) return 61;
    return 0;
}

// The person (1..6) of a Polish finite category; 0 outside 101..141.
int PolishPersonOfCategory(int c) {
    if (!Between(c, 101, 141)) return 0;
    if (OneOf(c, {101, 110, 111, 123, 124, 136})) return 1;
    if (OneOf(c, {102, 107, 112, 113, 125, 126, 137})) return 2;
    if (OneOf(c, {104, 108, 117, 118, 130, 131, 139})) return 4;
    if (OneOf(c, {105, 109, 119, 120, 132, 133, 140})) return 5;
    if (OneOf(c, {106, 121, 122, 134, 135, 141})) return 6;
    return 3;
}

} // namespace

void TWypowiedzeniePl::MarkVerbValency() {
    for (int i = 0; i < WordList.Count(); ++i)
        if (Between(Word(i).Category, 100, 189) && VerbCodeIs6(i)) Word(i).IncludeFlag(wf::SecondCode6);
    ForEachClause([&](int i, int, int) {
        const int v = FindClauseVerb(i);
        if (v >= 0) {
            TCustomWypSlowo& w = Word(v);
            const TZnaczenia& m = w.Meanings;
            if (m.FindLabel("VT") >= 0) {
                w.IncludeFlag(wf::Transitive);
                w.IncludeFlag(wf::Intransitive);
                w.ValencyCode = 5;
            } else if (m.FindLabel("TV") >= 0) {
                w.IncludeFlag(wf::Transitive);
                w.IncludeFlag(wf::Intransitive);
                w.ValencyCode = 4;
            } else if (m.FindLabel("V") < 0) {
                w.IncludeFlag(wf::Transitive);
                w.ValencyCode = 1;
            } else {
                w.IncludeFlag(wf::Intransitive);
                w.ValencyCode = 2;
            }
        }
    });
}

bool TWypowiedzeniePl::HasPersonPronounNear(int word, int person) {
    int first, last;
    ClauseSpan(word, first, last);
    if (first < 0) return false;
    for (int k = std::max(first, word - 4); k <= std::min(last, word + 4); ++k) {
        if (k == word) continue;
        if ((person == 1 && WordIs(k, "ja", true, false)) ||
            (person == 2 && WordIn(k, "<ty><Ty>", true, false)) ||
            (person == 4 && WordIs(k, "my", true, false)) ||
            (person == 5 && WordIn(k, "<wy><Wy>", true, false)))
            return true;
    }
    return false;
}

void TWypowiedzeniePl::SetVerbPersonAndMood() {
    if (SourceLang() == kLangRussian) {
        for (int j = 0; j < WordList.Count(); ++j) {
            WordList.Word(j)->MergeVerbGrammar();
            TCustomWypSlowo& w = Word(j);
            if (!InVerbGroup(j) || w.Category == 0) continue;
            TCustomWypGrupa& g = *w.Group();
            if (g.PersonNumber < 1) g.PersonNumber = w.Person;
            if (g.Form < 1) g.Form = w.FormCode > 0 ? w.FormCode : VerbGroupFormOfCategory(w.Category);
            const int c = w.Category;
            // буду, будешь, будет … are the future of быть, not a present:
            // on its own (Завтра будет тёплая погода) it is the future copula.
            if (Between(c, 101, 106) && g.Form == 1 && w.Lemma == "byt'" && w.Text.starts_with("bud"))
                g.Form = 3;
            const bool past = Between(c, 114, 117) || Between(c, 127, 130);
            if (past && g.PersonNumber < 1 && !ClauseHasSubjectGroup(j, true, true, true, true, true)) {
                // A coordinated verb without a subject shares the person of
                // the verb of the clause before.
                const int v = FindClauseVerb(ClauseStart(j) - 1);
                if (v >= 0 && v != j && Word(v).Category == c && OneOf(Word(v).Person, {1, 2, 4, 5})) {
                    w.Person = Word(v).Person;
                    g.PersonNumber = w.Person;
                    g.IncludeFlag(gf::SharedPerson);
                }
            }
            if (past && g.PersonNumber < 1) g.PersonNumber = (c == 117 || c == 130) ? 6 : 3;
        }
        return;
    }

    static const std::string kPronouns[] = {"", "ja0", "ty0", "", "my0", "wy0", ""};
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!InGroup(i)) continue;
        int u = i;
        while (ValidWord(u) && Word(u).Category == 0) ++u;
        if (!ValidWord(u) || Word(u).Group() != Word(i).Group()) continue;
        TCustomWypGrupa& g = *Word(u).Group();
        int c = Word(u).Category;
        if (InNounGroup(u) && !Between(c, 181, 189) && !ParticipleCategories.Has(c)) {
            const int m = Word(u).Meanings.FindCategoryIn(ByteSet::Range(100, 149));
            if (m >= 0) c = Word(u).Meanings.Item(m).Category;
        }
        if (g.PersonNumber == 0) g.PersonNumber = PolishPersonOfCategory(c);
        if (g.Form == 0) g.Form = VerbGroupFormOfCategory(c);
        switch (c) {
        case 144:
            g.PersonNumber = 3;
            g.Form = 22;
            Word(u).IncludeFlag(wf::Impersonal144);
            if (WordIs(u + 1, "by", false, false)) {
                g.Form = 24;
                Word(u + 1).Emitted = false;
            }
            break;
        case 146:
            g.PersonNumber = 3;
            g.Form = 21;
            Word(u).IncludeFlag(wf::Impersonal146);
            break;
        default: break;
        }
        std::string pronoun;
        if (g.Form != 5 && !Between(g.Form, 52, 55) && Between(g.PersonNumber, 1, 6) &&
            !HasPersonPronounNear(u, g.PersonNumber))
            pronoun = kPronouns[g.PersonNumber];
        if (!pronoun.empty())
            for (int k = 0; k < g.First(); ++k)
                if (WordList.Word(k)->DroppedPronoun == pronoun) pronoun.clear();
        if (InNounGroup(u))
            for (int k = g.First(); k <= g.Last(); ++k) {
                const TZnaczenia& m = Word(k).Meanings;
                const int first = m.Count() > 0 ? m.Item(0).Category : -1;
                if (Between(first, 161, 170)) g.Form = 61;
                if (Between(first, 150, 160)) g.Form = 7;
                if (Between(first, 181, 189)) g.Form = 9;
            }
        if (!pronoun.empty()) WordList.Word(u)->DroppedPronoun = pronoun;
        if (g.Form == 2) {
            const int start = ClauseStart(u);
            for (int k = u - 1; k >= start && k >= 0; --k)
                if (WordIn(k, "<gdyby><jeśliby><jeżeliby>"_cp, false, false)) {
                    g.IncludeFlag(gf::ConditionalClause);
                    break;
                }
        }
        i = g.Last();
    }
}

} // namespace pramik2
