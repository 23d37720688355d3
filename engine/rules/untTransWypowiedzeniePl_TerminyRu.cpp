// SPDX-License-Identifier: GPL-3.0-or-later
// Russian terms that are adjectives used as nouns.
//
// Russian names a number of terms of mathematics, computing and grammar with
// an adjective whose noun is understood: переменная (величина) is a variable,
// кривая (линия) a curve, прямая a straight line, производная a derivative,
// запятая a comma. The word-form index reads their forms as the adjective
// (переменный, кривой), so a variable standing on its own came out as an
// adjective agreeing with nothing: "Łańcuchowi zmienni" for Строковые
// переменные, "przed zmiennym" for перед переменной, "koślawy" for a curve.
// Where such a form heads its phrase (no noun or adjective of its case
// follows it) and the dictionary has the feminine as a noun whose first sense
// is a term of a science, the form is read as that noun. Only terms: a noun
// that is an everyday word (дорогая is kochanie, молодая a bride) would take
// over the adjective standing as a predicate (Книга дорогая).
#include "dictionary/untTransSlownikGlowny.h"
#include "engine/rules/RegulyZnaczen.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleHeadwords.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGenXTypy.h"
#include "grammar/untGramKody.h"
#include "grammar/untGramTabele.h"
#include "grammar/untZnajdzOpcje.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// The domain labels of a sense that make its headword a term.
bool TermSense(const TTransSlownikZnaczenie& sense) {
    static const std::string kDomains[] = {"matematyka",        "geometria", "informatyka",
                                           "językoznawstwo"_cp, "fizyka",    "statystyka"};
    for (const auto* slots : {&sense.Suffixes, &sense.Extras, &sense.Prefixes})
        for (const std::string& text : *slots)
            for (const std::string& label : kDomains)
                if (text.find(label) != std::string::npos) return true;
    return false;
}

// Whether the headword is a noun of the main dictionary whose first sense is
// a term.
bool TermNounEntry(TTransSlownikGlowny* main, const std::string& headword) {
    const TTransSlownikSlowo* found = rules::EntryStressApart(main, headword, kLangRussian);
    if (!found) return false;
    const TTransSlownikSlowo& e = *found;
    const TTransSlownikPodrekord* first = e.SubRecords.GetItem(0);
    if (e.NoPriority || !first || first->Senses.Count() == 0) return false;
    if (WordClassOfCode(first->Code, kLangRussian, true, true) != kClassNoun) return false;
    const TTransSlownikZnaczenie* sense = first->Senses.GetItem(0);
    return sense && TermSense(*sense);
}

// The noun category whose cases are exactly these; 0 when none is.
int NounCategoryOfCases(const std::string& cases) {
    if (cases.empty()) return 0;
    for (int type = cat::NounNom; type <= 75; ++type)
        if (cat::NounForms.Has(type) && CaseStringOfType(type, kLangRussian) == cases) return type;
    return 0;
}

} // namespace

void TRegulyZnaczen::ReadRussianTermAdjectivesAsNouns() {
    TTransSlownikGlowny* main = WordList.Context().MainDictionary();
    const TGeneratory& gen = WordList.Context().Generators;
    if (!main || main->Count() == 0 || !gen.Russian) return;
    auto blank = [](const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; };
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (w.NotFound || w.WordClass != kClassAdjective || !cat::AdjectiveForms.Has(w.Category) ||
            cat::RussianShortForms.Has(w.Category) || w.Meanings.HasCategoryIn(ParticipleCategories) ||
            w.Lemma.empty())
            continue;
        // Only a feminine or a plural form can be the feminine noun's. A form
        // that is also of another gender (кривой: a masculine nominative and a
        // feminine genitive) is the noun only where a nominative cannot stand:
        // after a preposition or completing a noun (кривизна кривой).
        const std::string cases = GetGenderCases(w.GenderCases, TRodzaj::Feminine);
        if (cases.empty()) continue;
        if (cases != w.CaseString && !ClassIs(i - 1, kClassPreposition) &&
            !(ClassIs(i - 1, kClassNoun) && Word(i - 1).CaseString.find('1') == std::string::npos))
            continue;
        // A noun or an adjective of its case right after it is its noun's
        // phrase (переменная величина, строковые переменные); a name is not
        // (кривые Безье: krzywe Béziera), nor a short form, the predicate
        // (переменные видны).
        const int k = i + 1;
        const bool name = ValidWord(k) && Word(k).WordClass == kClassNoun &&
                          (StartsUpper(Word(k).Text) || Word(k).CapitalisedSource) && !Word(k).SentenceStart;
        if (ValidWord(k) && !name && blank(WordList.BeforeAfter(i).After) &&
            blank(WordList.BeforeAfter(k).Before) &&
            ClassIn(k, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective) |
                           WordClassBit(kClassPronoun) | WordClassBit(kClassNumeral)) &&
            !cat::RussianShortForms.Has(Word(k).Category) && !CommonChars(Word(k).CaseString, cases).empty())
            continue;
        std::string headword;
        gen.Russian(w.Lemma, "7", TPrzypadek::Nominative, TLiczba::Singular, TRodzaj::Feminine,
                    TRodzaj::Feminine, TLiczba::Singular, 0, 0, 0, {}, headword);
        if (!TermNounEntry(main, headword)) continue;
        const int category = NounCategoryOfCases(cases);
        if (category == 0) continue;
        const std::string text = w.Text;
        if (!LookUpWordAs(i, headword, "", category) || w.Meanings.Count() == 0) continue;
        w.Text = text;
        WordList.Word(i)->ReadMeaningsGrammar();
        WordList.Word(i)->MergeNominalGrammar();
        w.CaseString = cases;
        w.Gender = TRodzaj::Feminine;
    }
}

} // namespace pramik2
