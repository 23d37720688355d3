// SPDX-License-Identifier: GPL-3.0-or-later
// Lexical rules of the language pair, clock times and fixed terms.
//
// A few translations depend on a neighbour in a way no dictionary entry can
// say: Russian "v" before a town is Polish "do", "nazad" after a time noun is
// "temu", Polish "za"/"po" before a time noun are "čerez"/"posle". These get
// forced equivalents. Polish clock times written as ordinal words ("o
// piątej", "o dwudziestej pierwszej") come out as digits, and a short list of
// two-word terms whose adjective follows the noun in the target is reordered.
#include "engine/rules/RuleCategories.h"
#include "engine/untTransWypowiedzeniePl.h"

#include "engine/rules/RuleKeys.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_Numbers.h"
#include "foundation/untUtils_Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

namespace {

using namespace pramik2::literals;
using rules::Between;

// The alphabet of the Polish ordinal number words.
constexpr int kPolishOrdinals = 4;

const std::string kVsjo = "<vsű><vsej><vsego>"_cp;
const std::string kSmallOrdinals =
    "<vtoroj><tretij><četvertyj><četvërtyj><pâtyj><šestoj><sed'moj><vos'moj><devâtyj>"_cp;
const std::string kDoPlaces = "<gorod><Moskva><avtobus><samolët><kofe><ofis>"_cp;
const std::string kTimeBeforeNazad =
    "<god><goda><godov><mesâc><mesâca><mesâcev><den'><dnâ><dnej><nedelâ><nedeli><let>"_cp;

// The pairs of lemmas whose first word (the adjective) follows the second in
// the target. Lists are angle lists.
struct TFixedTerm {
    std::string First;
    std::string Second;
};

const std::vector<TFixedTerm>& RussianFixedTerms() {
    static const std::vector<TFixedTerm> terms = {
        {"<promyšlennyj>"_cp, "<predpriâtie>"_cp},
        {"<kommunal'nyj>"_cp, "<hozâjstvo>"_cp},
        {"<biografičeskij>"_cp, "<slovar'>"_cp},
        {"<tehničeskij>"_cp, "<dokumentaciâ>"_cp},
        {"<tehnologičeskij><sudebnyj>"_cp, "<process>"_cp},
        {"<naučno-issledovatel'skij><issledovatel'skij><naučnyj>"_cp, "<institut>"_cp},
        {"<proektnyj>"_cp, "<organizaciâ><institut>"_cp},
        {"<central'nyj><zapadnyj><vostočnyj><severnyj><űžnyj>"_cp, "<Aziâ><Evropa><Amerika><Afrika>"_cp},
        {"<űridičeskij>"_cp, "<usluga><uslugi><firma>"_cp},
        {"<antimonopol'nyj>"_cp, "<organ><organy>"_cp},
        {"<rossijsko-âponskij><âponskij>"_cp, "<otnošenie><otnošeniâ>"_cp},
    };
    return terms;
}

const std::vector<TFixedTerm>& PolishFixedTerms() {
    static const std::vector<TFixedTerm> terms = {{"<sztuka>", "<odlewniczy>"}};
    return terms;
}

} // namespace

void TWypowiedzeniePl::ApplyPairLexicalRules() {
    const bool polishToRussian = SourceLang() == kLangPolish && TargetLang() == kLangRussian;
    const bool russianToPolish = SourceLang() == kLangRussian && TargetLang() == kLangPolish;
    if (!polishToRussian && !russianToPolish) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (polishToRussian) {
            // "za tydzień" is "čerez nedelû", "po tygodniu" "posle nedeli".
            if (!HasFlag(i, wf::GroupHead) || !WordInCategory(i, "czas$")) continue;
            const int p = GroupStart(i) - 1;
            if (WordIs(p, "za", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
                Word(p).ForceEquivalent("čerez $4"_cp);
            else if (WordIs(p, "po", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
                Word(p).ForceEquivalent("posle $2"_cp);
            continue;
        }

        TCustomWypSlowo& w = Word(i);
        // "sredy" may be a genitive singular (of Wednesday) as well.
        if (WordEquals(i, "sreda") && !WordIs(i, "sredy") && InGroup(i) && w.Group()->SourceNumber == 2) {
            w.ForceEquivalent("środowisko *4"_cp);
            continue;
        }
        if (WordIn(i, kVsjo)) {
            auto singularNoun = [&](int k) {
                return ClassIs(k, kClassNoun) && InGroup(k) && Word(k).Group()->SourceNumber <= 1;
            };
            const bool modifierFirst =
                ClassIs(i + 1, kClassAdjective) || CategoryIn(i + 1, ParticipleCategories);
            if (singularNoun(i + 1) || (modifierFirst && singularNoun(i + 2)))
                w.ForceEquivalent("cały *8"_cp);
            continue;
        }
        if (WordIs(i, "na1")) {
            if (InPrepositionalGroup(i + 1) && WordEquals(NounGroupHead(i + 1), "nedelâ"_cp) &&
                GroupCaseIn(i + 1, "6", true))
                w.ForceEquivalent("w *91 $6");
            continue;
        }
        if (WordEquals(i, "každyj"_cp) && InNounGroup(i) && !IsGroupEnd(i) && ValidWord(i + 1)) {
            const std::string next = FoldAccents(Word(i + 1).Lemma, kLangRussian, false);
            if (WordInList(i + 1, kSmallOrdinals) || next.ends_with("nadcatyj") ||
                next.ends_with("desâtyj"_cp)) {
                w.ForceEquivalent("co");
                continue;
            }
        }

        // The rest: the first that applies.
        if (w.FoundText2 == "graf") {
            w.ForceEquivalent("graf *11");
        } else if (WordIn(i, "<v><vo>", TWordMatch::IgnoreHomonymNumber) && IsNounGroupStart(i + 1)) {
            const int h = NounGroupHead(i + 1);
            if (GroupCaseIn(i + 1, "4D", false)) {
                if (WordInList(h, kDoPlaces) || HasFlag(h, wf::Town) || HasFlag(h, wf::PlaceName) ||
                    WordInCategory(h, "country$"))
                    w.ForceEquivalent("do $2");
            } else if (WordEquals(h, "Tokio") && WordInList(FindClauseVerb(i), "<idti><priletat'>")) {
                w.ForceEquivalent("do $2");
            }
        } else if (WordIs(i, "u", TWordMatch::IgnoreHomonymNumber) && IsNounGroupStart(i + 1)) {
            if (WordEquals(NounGroupHead(i + 1), "televizor")) w.ForceEquivalent("przy $6");
        } else if (WordIs(i, "nazad")) {
            if (WordIn(i - 1, kTimeBeforeNazad)) w.ForceEquivalent("temu *9");
        } else if (WordIs(i, "kačestvenno"_cp)) {
            w.ForceEquivalent(PhraseIn(i - 2, 2, "<bystro i>") ? "z wysoką jakością"_cp.view()
                                                               : "jakościowo / z wysoką jakością"_cp.view());
        } else if (WordIs(i, "obsuždat'sâ"_cp) && WordEquals(i - 1, "byt'")) {
            w.ForceEquivalent("być *59 omawiane *7"_cp);
            w.ExcludeFlag(wf::ReflexiveAcrossModal);
        }
    }
}

void TWypowiedzeniePl::TranslateClockTime() {
    if (SourceLang() != kLangPolish) return;
    for (int b = 0; b < WordList.Count(); ++b) {
        if (!InNounGroup(b) || !cat::AdjectiveForms.Has(Word(b).Category)) continue;
        const int category = Word(b).Category;
        const bool sameNext = CategoryIs(b + 1, category);
        const int p = GroupStart(b) - 1;
        int h = -1;
        if (WordEquals(b - 1, "godzina"))
            h = b - 1;
        else if (WordEquals(b + 1, "godzina"))
            h = b + 1;
        else if (sameNext && WordEquals(b + 2, "godzina"))
            h = b + 2;

        const bool afterPreposition = category == cat::AdjectiveFemGen &&
                                      WordIn(p, "<o><do><po><około>"_cp, TWordMatch::IgnoreHomonymNumber);
        if (!afterPreposition && h < 0) continue;
        if (!IsNounGroupEnd(b) && !(h >= 0 && IsNounGroupEnd(h)) && !sameNext) continue;
        if (!IsNounGroupStart(b) && !(h >= 0 && IsNounGroupStart(h))) continue;

        const std::int64_t n = OrdinalWordsValue(Word(b).Lemma, kPolishOrdinals);
        std::int64_t m = 0;
        bool consumed = false;
        if (n == 20 && sameNext) {
            m = OrdinalWordsValue(Word(b + 1).Lemma, kPolishOrdinals);
            consumed = m >= 1 && m <= 4;
        }
        if (n < 1 || n > 20 || m < 0 || m > 4) continue;

        Word(b).NumberText = std::to_string(n + m);
        if (consumed) Word(b + 1).Emitted = false;
        if (WordIs(p, "o", TWordMatch::IgnoreHomonymNumber))
            SetWordText(p, rules::RuleKeyText("o1G", kLangPolish));
        // Only a real "godzina" word is looked up as the clock hour: without
        // one there is no word to change and no group to mark.
        if (h >= 0) {
            LookUpWordAs(h, rules::RuleKeyText("godzina1", kLangPolish), "", Word(h).Category);
            if (InGroup(h)) Word(h).Group()->IncludeFlag(gf::ClockTime);
        }
        if (consumed) ++b;
    }
}

void TWypowiedzeniePl::JoinFixedTerms() {
    const std::vector<TFixedTerm>* terms = nullptr;
    if (SourceLang() == kLangRussian && TargetLang() == kLangPolish)
        terms = &RussianFixedTerms();
    else if (SourceLang() == kLangPolish && TargetLang() == kLangRussian)
        terms = &PolishFixedTerms();
    if (!terms) return;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        TCustomWypGrupa* g = Word(i).Group();
        if (!InGroup(i) || Word(i + 1).Group() != g) continue;
        bool listed = false;
        for (const TFixedTerm& t : *terms)
            if (WordInList(i, t.First) && WordInList(i + 1, t.Second)) listed = true;
        if (!listed) continue;
        WordList.MoveWord(i, i + 2);
        // A pair that ended its group leaves the moved word behind it.
        if (Word(i + 1).Group() != g) g->SetLastWord(i + 1);
        ++i;
    }
}

} // namespace pramik2
