// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of the pair's transfer rules and the pair's answers to the
// slots of the template and clause passes.
#include "engine/untTransWypowiedzeniePl_Zapytania.h"

#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "dictionary/untTransSlownikSlowo.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypowiedzenia.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include "grammar/untZnajdzOpcje.h"

namespace pramik2 {

// Without an owner the word list gets no translation context and the software-text flag stays
// false; with one, the list shares the owner's context and copies its software-text flag.
TZapytaniaPl::TZapytaniaPl(TWypowiedzenia* owner)
    : TCustomWypowiedzenie(owner), WordList(this, owner ? &owner->Context() : nullptr) {
    WordList.SoftwareText = owner && owner->SoftwareText;
}

// A free function rather than a member, so code that is not a query class can ask the same
// membership test of cat::FiniteVerbForms.
bool IsFiniteVerbCategory(int c) {
    return cat::FiniteVerbForms.Has(c);
}

namespace rules {

using namespace pramik2::literals;

// Any label found as a substring of any suffix, extra or prefix text is enough, so a label inside
// a longer note still counts; the first hit returns at once.
bool FigurativeSense(const TTransSlownikZnaczenie& sense) {
    static const std::string kLabels[] = {"przenośnie"_cp, "frazeologiczny", "żartobliwie"_cp, "ironicznie"};
    for (const auto* slots : {&sense.Suffixes, &sense.Extras, &sense.Prefixes})
        for (const std::string& text : *slots)
            for (const std::string& label : kLabels)
                if (text.find(label) != std::string::npos) return true;
    return false;
}

// Only the first subrecord and its first sense are read. The subrecord must carry the source
// language's phrase code (79 when the language is Polish, 99 for any other) and have at least one
// sense.
bool IsNounPhraseEntry(const TTransSlownikSlowo& e, int language) {
    const TTransSlownikPodrekord* first = e.SubRecords.GetItem(0);
    if (!first || first->Code != (language == kLangPolish ? "79" : "99") || first->Senses.Count() == 0)
        return false;
    const TTransSlownikZnaczenie* sense = first->Senses.GetItem(0);
    if (!sense || FigurativeSense(*sense)) return false;
    // The sense's codes are classed in the other language of the pair. Any one non-empty code
    // whose class there is noun makes the entry a noun phrase; empty codes are skipped.
    const int target = language == kLangPolish ? kLangRussian : kLangPolish;
    for (const std::string& code : sense->Codes)
        if (!code.empty() && WordClassOfCode(code, target, true, true) == kClassNoun) return true;
    return false;
}

} // namespace rules

namespace {

using namespace pramik2::literals;

// The class set SkipClasses takes in IsNextToVerb.
constexpr TZbiorKlas kAdverbs = WordClassBit(kClassAdverb);
const std::string_view kNegations = "<nie><nie1><nie2>";

// Besides noun forms, verbal nouns and both pronoun categories count as nouns for
// NounGroupHasNoun.
bool IsNounCategory(int c) {
    return cat::NounForms.Has(c) || cat::VerbalNouns.Has(c) || c == cat::Pronoun || c == cat::PronounOther;
}

// The index step of the skipping loops below: -1 walks toward the sentence start, 1 toward its
// end.
int StepOf(bool backward) {
    return backward ? -1 : 1;
}

} // namespace

// ---- slots ----

// Both languages mark the infinitive on the word itself (no particle before
// it), so the infinitive at a word is that word when it is one.
int TZapytaniaPl::InfinitiveAt(int i) {
    if (CategoryIs(i, cat::Infinitive)) return i;
    // A Russian verb the dictionary lacks still shows its infinitive by its
    // ending (собираются снести): the verb before it governs it all the same.
    if (SourceLang() == kLangRussian && ValidWord(i) && Word(i).Meanings.Count() == 0) {
        const std::string text = LowerCase1250(Word(i).Text);
        // An ending counts only when the text is at least two characters longer than it: with the
        // two-character ending "ti", a text must have four or more characters.
        for (std::string_view end : {"t'", "ti", "\xE8'", "t's\xE2", "tis'", "\xE8's\xE2"})
            if (text.size() > end.size() + 1 && text.ends_with(end)) return i;
    }
    return -1;
}

bool TZapytaniaPl::IsFiniteVerb(int i) {
    // A finite category alone is not enough: the word must also be in a verb group.
    return InVerbGroup(i) && IsFiniteVerbCategory(Word(i).Category);
}

bool TZapytaniaPl::IsAdjectivalGroup(int i) {
    // Adverbs at the start of the group are passed over. The group is adjectival only when the
    // first other word ends a noun group and has an adjective or participle category.
    const int j = SkipCategories(GroupStart(i), ByteSet{cat::Adverb}, false);
    if (!IsNounGroupEnd(j)) return false;
    const int c = Word(j).Category;
    return cat::AdjectiveForms.Has(c) || ParticipleCategories.Has(c);
}

// The mode is not used; any subject kind is accepted.
int TZapytaniaPl::ClauseSubject(int i, int) {
    return FindSubjectGroupWord(i, kAnySubject);
}

// The tests run in order: tokens written for other languages are refused first, then case tokens,
// then preposition-with-case tokens, and anything else goes to the base class.
bool TZapytaniaPl::MatchesToken(int i, std::string_view token) {
    static const std::string kCases = "<c1><c2><c3><c4><c5><c6><c7>";
    static const std::string kPrepositions =
        "<bez><beze><blisko><dla><do><gwoli><koło><kontra><ku><miast><między><mimo><na><nad><nade>"
        "<naokoło><nieopodal><o><od><ode><około><okrom><oprócz><po><pod><podczas><pode><podług><pokąd>"
        "<pomiędzy><pomimo><ponad><popod><poprzez><pośród><poza><prócz><przeciw><przeciwko><przed><przede>"
        "<przez><przeze><przy><spod><spode><spomiędzy><sponad><spopod><spośród><spoza><sprzed><sprzede>"
        "<śród><u><via><w><wbrew><we><wedle><według><wkoło><wobec><wokoło><wokół><wskutek><wśród>"
        "<wyjąwszy><wzdłuż><względem><z><za><zamiast><ze><znad><zważywszy><zza>"_cp;
    // Tokens written for another language's words (possessives, gerunds,
    // "that", "sth", the infinitive of "be") never match.
    if (InAngleList(token, "<sth><Sax><sb's><ing$><that><infbe$><G$><ger$><sax+ger>", false, false))
        return false;
    if (InAngleList(token, kCases, false, false))
        return GroupCaseIn(i, AddPluralCaseCodes(token.substr(1, 1)), false);
    const unsigned char last = LastChar(token);
    // A listed preposition followed by one digit 1 to 6 matches when word i is that preposition
    // and the next word's group is in that case. Any other token ending in a digit falls through
    // to the base test.
    if (last >= '1' && last <= '6') {
        const std::string_view preposition = token.substr(0, token.size() - 1);
        if (InAngleList(preposition, kPrepositions, false, false))
            return WordIs(i, preposition) &&
                   GroupCaseIn(i + 1, AddPluralCaseCodes(std::string(1, static_cast<char>(last))), false);
    }
    return TCustomWypowiedzenie::MatchesToken(i, token);
}

// Construction kinds 1, 2, 4, 5 and 16 to 19 span the whole clause of word i; every other kind
// keeps the base class's span.
void TZapytaniaPl::ConstructionSpan(int i, int kind, int& first, int& last) {
    switch (kind) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 16:
    case 17:
    case 18:
    case 19: ClauseSpan(i, first, last); break;
    default: TCustomWypowiedzenie::ConstructionSpan(i, kind, first, last); break;
    }
}

// ---- queries of the pair ----

bool TZapytaniaPl::NounGroupHasNoun(int i) {
    // A noun group of the excluded type never counts, whatever words it holds.
    if (!InNounGroup(i) || GroupTypeIs(i, gt::Excluded)) return false;
    for (int k = GroupStart(i); k <= GroupEnd(i); ++k)
        if (ValidWord(k) && IsNounCategory(Word(k).Category)) return true;
    return false;
}

void TZapytaniaPl::SetWordText(int i, std::string_view text) {
    // An index outside the word list changes nothing.
    if (ValidWord(i)) Word(i).ReanalyseAsKey(text);
}

// Meanings from the user dictionary are kept as they are. The first other meaning is re-pointed at
// the lemma's entry, and every later non-user meaning is deleted. With meanings [user, A, B], A is
// rewritten, B is removed and true is returned. A word with no meanings gets one first, so it
// returns true. The word's lemma is set even when false is returned.
bool TZapytaniaPl::ForceLemma(int i, std::string_view lemma) {
    if (!ValidWord(i)) return false;
    TCustomWypSlowo& w = Word(i);
    if (w.Meanings.Count() == 0) w.Meanings.Add();
    bool treated = false;
    for (int k = 0; k < w.Meanings.Count();) {
        TZnaczenie& m = w.Meanings.Item(k);
        if (m.IsFromUserDictionary()) {
            ++k;
            continue;
        }
        if (treated) {
            // Delete moves the later meanings down, so k stays put to read the next one.
            w.Meanings.Delete(k);
            continue;
        }
        treated = true;
        // The lemma's own entry, from the main dictionary or else from the
        // surface forms; the meaning stays as it was when neither has it.
        struct Source {
            TTransSlownikGlowny* Dictionary;
            unsigned char Kind;
        };
        const TKontekstTlumaczenia& d = WordList.Context();
        // The main dictionary is tried before the form dictionary, and the first that finds the
        // lemma wins. A missing or empty dictionary is skipped.
        for (const Source& s :
             {Source{d.MainDictionary(), kKindMain}, Source{d.FormDictionary(), kKindSurfaceForms}}) {
            if (!s.Dictionary || s.Dictionary->Count() == 0) continue;
            TZnajdzOpcje r;
            InitSearchOptions(lemma, false, r);
            if (!s.Dictionary->Find(r)) continue;
            m.EntryIndex = r.Index;
            m.Entry.Assign(s.Dictionary->GetEntry(r.Index));
            // The copied entry loses its excluded senses, so the rewritten meaning never offers
            // them.
            m.Entry.RemoveExcludedSenses();
            m.Lemma = std::string(lemma);
            m.DictionaryKind = s.Kind;
            break;
        }
        ++k;
    }
    w.Lemma = std::string(lemma);
    return treated;
}

int TZapytaniaPl::SkipNegationAndAdverbs(int i, bool backward) {
    while (WordIn(i, kNegations) || ClassIs(i, kClassAdverb)) i += StepOf(backward);
    return i;
}

int TZapytaniaPl::SkipNegationAdverbsPrepGroups(int i, bool backward) {
    // The ValidWord test ends the walk at either end of the list. Words of prepositional groups
    // are skipped along with negations and adverbs.
    while (ValidWord(i) && (WordIn(i, kNegations) || ClassIs(i, kClassAdverb) || InPrepositionalGroup(i)))
        i += StepOf(backward);
    return i;
}

int TZapytaniaPl::SkipCommas(int i, bool backward) {
    while (WordIs(i, ",")) i += StepOf(backward);
    return i;
}

// The preferred side is searched first, starting next to i. The other side is tried only when that
// hit falls outside the range. Preferring forward from word 5 with a hit at 9 and the clause
// ending at 7, the backward search decides; -1 comes back when neither side has a hit in range.
int TZapytaniaPl::NearestWordInCategories(int i, const ByteSet& set, bool preferForward, bool inClause) {
    int first = 0, last = Words().Count() - 1;
    // Without inClause the range is the whole list, 0 to Count() - 1.
    if (inClause) ClauseSpan(i, first, last);
    auto inRange = [&](int k) { return k >= first && k <= last && ValidWord(k); };
    int k = preferForward ? FindCategory(i + 1, set, false) : FindCategory(i - 1, set, true);
    if (inRange(k)) return k;
    k = preferForward ? FindCategory(i - 1, set, true) : FindCategory(i + 1, set, false);
    return inRange(k) ? k : -1;
}

int TZapytaniaPl::NextNounGroupWord(int i, bool backward) {
    while (ValidWord(i) && !InNounGroup(i)) i += StepOf(backward);
    return i;
}

// The user dictionary, the form index and the main dictionary are tried in that order, and the
// search stops at the first hit. Missing or empty dictionaries are skipped.
bool TZapytaniaPl::IsKnownWord(std::string_view text, bool accentRetry) {
    const TKontekstTlumaczenia& d = WordList.Context();
    auto found = [&](TTransSlownik* dictionary) {
        if (!dictionary || dictionary->Count() == 0) return false;
        TZnajdzOpcje r;
        InitSearchOptions(text, accentRetry, r);
        return dictionary->Find(r);
    };
    return found(d.UserDictionary()) || found(d.FormIndex()) || found(d.MainDictionary());
}

bool TZapytaniaPl::IsTransitiveVerb(int i) {
    return HasFlag(i, wf::Transitive);
}

bool TZapytaniaPl::IsIntransitiveVerb(int i) {
    return HasFlag(i, wf::Intransitive);
}

bool TZapytaniaPl::VerbCodeIs6(int i) {
    if (!ValidWord(i)) return false;
    std::string code;
    // Reads the source-language code of the word's verb-class meaning; only its first character is
    // compared.
    Word(i).Meanings.CodeOfClass(SourceLang(), kClassVerb, code);
    return FirstChar(code) == '6';
}

bool TZapytaniaPl::InSubjectGroup(int i, TRodzajePodmiotu kinds) {
    if (!ValidWord(i)) return false;
    // A word without a group gets type -1, which no kind accepts.
    const int t = Word(i).Group() ? Word(i).Group()->GroupType : -1;
    return (kinds.Nominative && (t == 6 || t == 9 || t == 10 || t == 31)) ||
           (kinds.NominativeOrAccusative && (t == 15 || t == 34)) || (kinds.AgreeingThirdPerson && t == 35) ||
           (kinds.GenderOfSubject && t == 36) || (kinds.CaseLinked && t == 32);
}

// ClauseSpan reports a negative first index when there is no clause, and then no word is searched.
// Otherwise the earliest accepted word of the clause wins.
int TZapytaniaPl::FindSubjectGroupWord(int i, TRodzajePodmiotu kinds) {
    int first, last;
    ClauseSpan(i, first, last);
    if (first < 0) return -1;
    for (int k = first; k <= last; ++k)
        if (InSubjectGroup(k, kinds)) return k;
    return -1;
}

bool TZapytaniaPl::ClauseHasSubjectGroup(int i, TRodzajePodmiotu kinds) {
    return FindSubjectGroupWord(i, kinds) >= 0;
}

bool TZapytaniaPl::ClauseHasObjectGroup(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    if (first < 0) return false;
    for (int k = first; k <= last; ++k)
        if (GroupTypeIs(k, gt::DirectObject)) return true;
    return false;
}

bool TZapytaniaPl::InChainedNounGroup(int i) {
    return GroupTypeIs(i, 19);
}

bool TZapytaniaPl::ClauseHasChainedNounGroup(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    if (first < 0) return false;
    for (int k = first; k <= last; ++k)
        if (InChainedNounGroup(k)) return true;
    return false;
}

bool TZapytaniaPl::ClauseHasRelativeKtory(int i) {
    // The subject or direct-object test keeps any other use of który in the clause from counting.
    static const std::string kKtory = "<który><który0><który06><który1><który2><który3><który4>"_cp;
    int first, last;
    ClauseSpan(i, first, last);
    if (first < 0) return false;
    for (int k = first; k <= last; ++k)
        if (WordInList(k, kKtory) && (InSubjectGroup(k, kAnySubject) || GroupTypeIs(k, gt::DirectObject)))
            return true;
    return false;
}

int TZapytaniaPl::FindClauseVerb(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    if (first < 0) return -1;
    for (int k = first; k <= last; ++k)
        if (IsFiniteVerbCategory(Word(k).Category) && Word(k).Emitted) return k;
    return -1;
}

// Walking back from i itself, the first word with any flag of set, or with the clause-start flag,
// decides. It is returned only when it has every flag of set, so one partial match or a clause
// start ends the search with -1.
int TZapytaniaPl::PrecedingWordWithFlags(int i, const TCechySlowa& set) {
    for (int k = i; k >= 0; --k) {
        if (!ValidWord(k)) continue;
        if (HasAnyFlag(k, set) || HasFlag(k, wf::ClauseStart)) return HasAllFlags(k, set) ? k : -1;
    }
    return -1;
}

int TZapytaniaPl::GroupHeadNoun(int i) {
    if (!InNounGroup(i)) return -1;
    // Scanning from the group's end backward returns the group's last noun.
    for (int k = GroupEnd(i); k >= GroupStart(i); --k)
        if (ClassIs(k, kClassNoun)) return k;
    return -1;
}

bool TZapytaniaPl::GendersAgree(TRodzaj a, TRodzaj b) {
    // Any agrees with everything. Animate and inanimate masculine agree with each other. Every
    // other pair of genders gives false, including two equal values that are none of these.
    if (a == TRodzaj::Any || b == TRodzaj::Any) return true;
    auto masculine = [](TRodzaj g) {
        return g == TRodzajRu::MasculineAnimate || g == TRodzajRu::MasculineInanimate;
    };
    return (masculine(a) && masculine(b)) || (TRodzajRu::IsFeminine(a) && TRodzajRu::IsFeminine(b)) ||
           (a == TRodzajRu::Neuter && b == TRodzajRu::Neuter);
}

bool TZapytaniaPl::IsNextToVerb(int i) {
    // The left side is tried first, past adverbs only. When no finite verb stands there, the right
    // side is tried past negations and adverbs.
    int j = SkipClasses(i - 1, kAdverbs, true);
    if (!ValidWord(j) || !IsFiniteVerbCategory(Word(j).Category)) j = SkipNegationAndAdverbs(i + 1, false);
    return ValidWord(j) && IsFiniteVerbCategory(Word(j).Category);
}

} // namespace pramik2
