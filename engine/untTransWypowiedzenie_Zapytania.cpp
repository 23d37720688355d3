// SPDX-License-Identifier: GPL-3.0-or-later
// The questions the transfer rules ask an utterance: word tests, searches,
// clause and group spans, group tests, template tokens and construction
// spans.
#include "engine/untTransWypowiedzenie.h"

#include "dictionary/untTransSlownikKolokacji.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypSlowa.h"
#include "engine/untTransWypSlowo.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>

namespace pramik2 {

namespace {

constexpr TZbiorKlas kAdverbs = WordClassBit(kClassAdverb);

// A word of a real group: its group, else null.
TCustomWypGrupa* RealGroup(TCustomWypowiedzenie& u, int i) {
    if (!u.ValidWord(i)) return nullptr;
    TCustomWypGrupa* g = u.Word(i).Group();
    return g && g->Index() >= 0 ? g : nullptr;
}

int StepOf(bool backward) {
    return backward ? -1 : 1;
}

} // namespace

// ---- word tests ----

bool TCustomWypowiedzenie::IsLastWord(int i) {
    return i + 1 >= Words().Count();
}

bool TCustomWypowiedzenie::InGroup(int i) {
    return RealGroup(*this, i) != nullptr;
}

bool TCustomWypowiedzenie::CategoryIn(int i, const ByteSet& set) {
    return ValidWord(i) && set.Has(Word(i).Category);
}

bool TCustomWypowiedzenie::CategoryIs(int i, int c) {
    return ValidWord(i) && Word(i).Category == c;
}

bool TCustomWypowiedzenie::ClassIn(int i, TZbiorKlas mask) {
    return ValidWord(i) && (WordClassBit(Word(i).WordClass) & mask) != 0;
}

bool TCustomWypowiedzenie::ClassIs(int i, int c) {
    return ValidWord(i) && Word(i).WordClass == c;
}

bool TCustomWypowiedzenie::WordIn(int i, std::string_view list, TWordMatch match) {
    return ValidWord(i) && Word(i).TextInList(list, match);
}

bool TCustomWypowiedzenie::WordIs(int i, std::string_view word, TWordMatch match) {
    return ValidWord(i) && Word(i).TextIs(word, match);
}

bool TCustomWypowiedzenie::PhraseIn(int i, int n, std::string_view list) {
    if (n < 1 || !ValidWord(i) || !ValidWord(i + n - 1)) return false;
    std::string phrase;
    for (int k = i; k < i + n; ++k) {
        if (k > i) phrase += ' ';
        phrase += Word(k).Text;
    }
    if (SourceLang() == kLangRussian) {
        std::string folded;
        return InPreparedAngleList(FoldAccentsView(phrase, kLangRussian, false, folded), list,
                                   kAngleListFolded, &FoldedRussianList);
    }
    return InAngleList(phrase, list, false, false);
}

bool TCustomWypowiedzenie::WordsAre(int i, std::initializer_list<std::string_view> words) {
    const bool fold = SourceLang() == kLangRussian;
    int k = i;
    for (std::string_view w : words) {
        if (!ValidWord(k) || !SameWordFolded(Word(k).Text, w, SourceLang(), false, fold)) return false;
        ++k;
    }
    return true;
}

bool TCustomWypowiedzenie::WordInList(int i, std::string_view list) {
    if (!ValidWord(i)) return false;
    // The list is folded once and kept (see InPreparedAngleList), not at
    // every word.
    if (SourceLang() == kLangRussian) {
        std::string folded;
        return InPreparedAngleList(FoldAccentsView(Word(i).Lemma, kLangRussian, false, folded), list,
                                   kAngleListFolded, &FoldedRussianList);
    }
    return InAngleList(Word(i).Lemma, list, false, false);
}

bool TCustomWypowiedzenie::WordEquals(int i, std::string_view s) {
    return ValidWord(i) &&
           SameWordFolded(Word(i).Lemma, s, SourceLang(), false, SourceLang() == kLangRussian);
}

bool TCustomWypowiedzenie::HasFlag(int i, TFlagaSlowa flag) {
    return ValidWord(i) && Word(i).HasFlag(flag);
}

bool TCustomWypowiedzenie::HasAllFlags(int i, const TCechySlowa& set) {
    return ValidWord(i) && (Word(i).Flags & set) == set;
}

bool TCustomWypowiedzenie::HasAnyFlag(int i, const TCechySlowa& set) {
    return ValidWord(i) && Word(i).HasAnyFlag(set);
}

bool TCustomWypowiedzenie::StartsClause(int i) {
    return i == 0 || Word(i).HasFlag(wf::ClauseStart);
}

bool TCustomWypowiedzenie::WordInCategory(int i, std::string_view name) {
    if (!ValidWord(i)) return false;
    TTransSlownikKategorii* categories = Words().Context().SourceCategoryDictionary();
    if (!categories) return false;
    const std::string lemma =
        SourceLang() == kLangRussian ? FoldAccents(Word(i).Lemma, kLangRussian, false) : Word(i).Lemma;
    return categories->InCategory(lemma, name);
}

// ---- searches ----

int TCustomWypowiedzenie::SkipClasses(int i, TZbiorKlas mask, bool backward) {
    while (ClassIn(i, mask)) i += StepOf(backward);
    return i;
}

int TCustomWypowiedzenie::SkipCategories(int i, const ByteSet& set, bool backward) {
    while (CategoryIn(i, set)) i += StepOf(backward);
    return i;
}

int TCustomWypowiedzenie::SkipWords(int i, std::string_view list, bool backward) {
    while (WordIn(i, list)) i += StepOf(backward);
    return i;
}

int TCustomWypowiedzenie::FindClass(int i, TZbiorKlas mask, bool backward) {
    while (ValidWord(i) && !ClassIn(i, mask)) i += StepOf(backward);
    return i;
}

int TCustomWypowiedzenie::FindCategory(int i, const ByteSet& set, bool backward) {
    while (ValidWord(i) && !CategoryIn(i, set)) i += StepOf(backward);
    return i;
}

int TCustomWypowiedzenie::FindWord(int i, std::string_view list, TWordMatch match, bool backward) {
    while (ValidWord(i) && !WordIn(i, list, match)) i += StepOf(backward);
    return i;
}

int TCustomWypowiedzenie::FindWordInList(int i, std::string_view list, bool backward) {
    while (ValidWord(i) && !WordInList(i, list)) i += StepOf(backward);
    return i;
}

// ---- spans ----

int TCustomWypowiedzenie::ClauseWalkEnd() {
    return Words().Count();
}

void TCustomWypowiedzenie::ClauseSpan(int i, int& first, int& last) {
    if (!ValidWord(i)) {
        first = last = -1;
        return;
    }
    first = i;
    while (first > 0 && !Word(first).HasFlag(wf::ClauseStart)) --first;
    last = i;
    while (ValidWord(last + 1) && !Word(last + 1).HasFlag(wf::ClauseStart)) ++last;
}

int TCustomWypowiedzenie::ClauseStart(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    return first;
}

int TCustomWypowiedzenie::ClauseEnd(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    return last;
}

void TCustomWypowiedzenie::ClauseSpanLimited(int i, bool untilSubjectGroup, bool untilVerbWord, int& first,
                                             int& last) {
    ClauseSpan(i, first, last);
    if (first < 0) return;
    if (untilSubjectGroup) {
        int from = i;
        if (const TCustomWypGrupa* own = RealGroup(*this, i); own && own->CanBeSubject()) from = own->Last();
        for (int k = from + 1; k <= last; ++k)
            if (const TCustomWypGrupa* g = RealGroup(*this, k); g && g->CanBeSubject()) {
                last = k - 1;
                break;
            }
    }
    if (untilVerbWord)
        for (int k = i + 1; k <= last; ++k)
            if (IsVerbGroupWord(k)) {
                last = k;
                break;
            }
}

int TCustomWypowiedzenie::FindWordInRange(int from, int to, std::string_view list, TWordMatch match) {
    for (int k = from; k <= to; ++k)
        if (WordIn(k, list, match)) return k;
    return -1;
}

int TCustomWypowiedzenie::FindWordInClause(int i, std::string_view list, TWordMatch match) {
    int first, last;
    ClauseSpan(i, first, last);
    if (first < 0) return -1;
    return FindWordInRange(first, last, list, match);
}

// ---- group tests ----

bool TCustomWypowiedzenie::InVerbGroup(int i) {
    const TCustomWypGrupa* g = RealGroup(*this, i);
    return g && g->Kind == kGroupVerb;
}

bool TCustomWypowiedzenie::InNounGroup(int i) {
    const TCustomWypGrupa* g = RealGroup(*this, i);
    return g && g->Kind == kGroupNoun;
}

bool TCustomWypowiedzenie::InPlainNounGroup(int i) {
    return InNounGroup(i) && !RealGroup(*this, i)->AfterPreposition();
}

bool TCustomWypowiedzenie::InPrepositionalGroup(int i) {
    return InNounGroup(i) && RealGroup(*this, i)->AfterPreposition();
}

bool TCustomWypowiedzenie::IsPrepositionBeforeGroup(int i) {
    return ClassIs(i, kClassPreposition) && InPrepositionalGroup(i + 1);
}

int TCustomWypowiedzenie::GroupStart(int i) {
    const TCustomWypGrupa* g = RealGroup(*this, i);
    return g ? g->First() : i;
}

int TCustomWypowiedzenie::GroupEnd(int i) {
    const TCustomWypGrupa* g = RealGroup(*this, i);
    return g ? g->Last() : i;
}

bool TCustomWypowiedzenie::IsGroupStart(int i) {
    const TCustomWypGrupa* g = RealGroup(*this, i);
    return g && g->First() == i;
}

bool TCustomWypowiedzenie::IsGroupEnd(int i) {
    const TCustomWypGrupa* g = RealGroup(*this, i);
    return g && g->Last() == i;
}

bool TCustomWypowiedzenie::IsOneWordGroup(int i) {
    const TCustomWypGrupa* g = RealGroup(*this, i);
    return g && g->First() == g->Last();
}

bool TCustomWypowiedzenie::IsNounGroupStart(int i) {
    return InNounGroup(i) && IsGroupStart(i);
}

bool TCustomWypowiedzenie::IsNounGroupEnd(int i) {
    return InNounGroup(i) && IsGroupEnd(i);
}

bool TCustomWypowiedzenie::IsOneWordNounGroup(int i) {
    return InNounGroup(i) && IsOneWordGroup(i);
}

bool TCustomWypowiedzenie::IsVerbGroupStart(int i) {
    return InVerbGroup(i) && IsGroupStart(i);
}

bool TCustomWypowiedzenie::GroupTypeIn(int i, const ByteSet& types) {
    const TCustomWypGrupa* g = RealGroup(*this, i);
    return g && g->GroupType <= 55 && types.Has(g->GroupType);
}

bool TCustomWypowiedzenie::GroupTypeIs(int i, int t) {
    const TCustomWypGrupa* g = RealGroup(*this, i);
    return g && g->GroupType == t;
}

bool TCustomWypowiedzenie::IsGroupIndex(int g) {
    return g >= 0 && g < Words().GroupCount();
}

bool TCustomWypowiedzenie::GroupHasFlags(int g, const TFlagiGrupy& set) {
    return IsGroupIndex(g) && (Words().GetGroup(g)->Flags & set) == set;
}

bool TCustomWypowiedzenie::GroupOfWordHasFlags(int i, const TFlagiGrupy& set) {
    return ValidWord(i) && Word(i).Group() && GroupHasFlags(Word(i).Group()->Index(), set);
}

bool TCustomWypowiedzenie::GroupOfWordHasFlag(int i, TFlagaGrupy flag) {
    return GroupOfWordHasFlags(i, GroupFlags({flag}));
}

bool TCustomWypowiedzenie::GroupCaseIn(int i, std::string_view cases, bool firstOnly) {
    if (!InNounGroup(i)) return false;
    std::string_view own = RealGroup(*this, i)->CaseString;
    if (firstOnly && !own.empty()) own = own.substr(0, 1);
    return !CommonChars(own, cases).empty();
}

bool TCustomWypowiedzenie::GroupCaseAndGenderIn(int i, std::string_view cases, const ByteSet& genders) {
    return GroupCaseIn(i, cases, false) && genders.Has(ToStored(RealGroup(*this, i)->SourceGender));
}

bool TCustomWypowiedzenie::GroupCaseInNoGender(int i, std::string_view cases) {
    return GroupCaseIn(i, cases, false) && !IsKnown(RealGroup(*this, i)->SourceGender);
}

int TCustomWypowiedzenie::NounGroupHead(int i) {
    if (!InNounGroup(i)) return i;
    const TCustomWypGrupa* g = RealGroup(*this, i);
    for (int k = g->First(); k < g->Last(); ++k)
        if (HasFlag(k, wf::GroupHead)) return k;
    return g->Last();
}

int TCustomWypowiedzenie::FindGroup(int i, const ByteSet& kinds, const ByteSet& types, bool backward,
                                    bool inClause, bool beyondOwnGroup) {
    int first = 0, last = Words().Count() - 1;
    if (inClause) ClauseSpan(i, first, last);
    // Every jump moves at least one word on, also past a group whose bounds
    // do not hold the word that led to it.
    auto beyond = [backward](int c, const TCustomWypGrupa& g) {
        return backward ? std::min(g.First() - 1, c - 1) : std::max(g.Last() + 1, c + 1);
    };
    int c = i;
    if (beyondOwnGroup)
        if (const TCustomWypGrupa* own = RealGroup(*this, i)) c = beyond(i, *own);
    while (ValidWord(c)) {
        const TCustomWypGrupa* g = RealGroup(*this, c);
        if (!g) {
            c += StepOf(backward);
            continue;
        }
        if ((kinds.Empty() || kinds.Has(g->Kind)) && (types.Empty() || types.Has(g->GroupType))) {
            c = g->First();
            break;
        }
        c = beyond(c, *g);
    }
    return c >= first && c <= last && ValidWord(c) ? c : -1;
}

int TCustomWypowiedzenie::FindGroupNearby(int i, const ByteSet& kinds, const ByteSet& types,
                                          bool preferForward, bool beyondOwnGroup) {
    const int found = FindGroup(i, kinds, types, !preferForward, true, beyondOwnGroup);
    if (found >= 0) return found;
    return FindGroup(i, kinds, types, preferForward, true, beyondOwnGroup);
}

int TCustomWypowiedzenie::DiscontinuousPartner(int i) {
    const TCustomWypGrupa* g = RealGroup(*this, i);
    if (!g || !g->HasFlag(gf::Discontinuous18)) return i;
    for (int k = std::max(g->Last() + 1, i + 1); ValidWord(k); ++k) {
        const TCustomWypGrupa* other = RealGroup(*this, k);
        if (other && (other->HasFlag(gf::Discontinuous18) || other->HasFlag(gf::Discontinuous19)))
            return other->HasFlag(gf::Discontinuous19) ? k : i;
    }
    return i;
}

// ---- template tokens and construction spans ----

bool TCustomWypowiedzenie::MatchesToken(int i, std::string_view token) {
    auto categoryOf = [&](std::initializer_list<int> cs) {
        for (int c : cs)
            if (CategoryIs(i, c)) return true;
        return false;
    };
    if (token == "P" || token == "+") return InPrepositionalGroup(i);
    if (token == "cipher$") return HasFlag(i, wf::Number);
    if (token == "datexth$") return HasFlag(i, wf::TemplateDate) || HasFlag(i, wf::TemplateTime);
    if (token == "time$") return HasFlag(i, wf::TemplateTime);
    if (token == "sb") return HasFlag(i, wf::Person);
    if (token == "sb's") return HasFlag(i, wf::Person) && categoryOf({65, 66, 104, 105});
    if (token == "Sax") return categoryOf({65, 66, 104, 105});
    if (token == "sth") return HasFlag(i, wf::TemplateSth);
    if (token == "S") return GroupTypeIs(i, gt::Subject);
    if (token == "DC") return GroupTypeIs(i, gt::DirectObject) || GroupTypeIs(i, gt::DativeObject);
    if (token == "D") return GroupTypeIs(i, gt::DirectObject);
    if (token == "A$") return IsOneWordNounGroup(i) && IsAdjectivalGroup(i);
    if (token == "G$" || token == "ger$" || token == "sax+ger") return false;
    if (token == "ing$") return CategoryIs(i, cat::NounGenPlAccPl) && !HasFlag(i, wf::Cont);
    if (token == "inf$") return InfinitiveAt(i) > 0;
    if (token == "infbe$") {
        const int k = InfinitiveAt(i);
        return ValidWord(k) && Word(k).Lemma == "be";
    }
    if (token == "that") return WordIn(i, "<that><that4>");
    if (token.size() >= 2 && (token[0] == 'W' || token[0] == 'w') && token[1] == ':')
        return MatchesToken(i, token.substr(2));
    if (!ValidWord(i)) return false;
    std::string text = StripHomonymNumber(Word(i).Text);
    for (char& c : text)
        if (c == ' ') c = '\x89';
    if (SourceLang() == kLangRussian) text = FoldAccents(text, kLangRussian, false);
    return InCommaList(text, token);
}

void TCustomWypowiedzenie::ConstructionSpan(int i, int kind, int& first, int& last) {
    first = last = -1;
    int a = -1;
    switch (kind) {
    case 0:
        first = 0;
        last = Words().Count() - 1;
        break;
    case 3: first = last = NounGroupHead(i); break;
    // A word outside any group stands for its own group here.
    case 6:
    case 10:
        first = GroupStart(i);
        ClauseSpanLimited(i, true, false, a, last);
        break;
    case 7:
    case 11:
        first = GroupStart(i);
        last = i - 1;
        break;
    case 8:
        first = i + 1;
        if (ClassIs(i, kClassVerb))
            ClauseSpanLimited(i, true, true, a, last);
        else
            last = i + 1;
        break;
    case 9:
        if (InPrepositionalGroup(i)) first = last = GroupStart(i) - 1;
        break;
    case 12:
        first = GroupEnd(i) + 1;
        ClauseSpanLimited(i, true, false, a, last);
        break;
    case 13:
        first = i + 1;
        last = SkipClasses(i + 1, kAdverbs, false);
        break;
    case 14: first = last = i + 1; break;
    case 15:
        if (InPrepositionalGroup(i + 1)) {
            first = GroupStart(i + 1);
            last = GroupEnd(i + 1);
        }
        break;
    case 19:
        if (IsNounGroupStart(i + 1)) {
            first = i + 1;
            last = GroupEnd(i + 1);
        }
        break;
    default: break;
    }
}

} // namespace pramik2
