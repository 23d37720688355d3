// SPDX-License-Identifier: GPL-3.0-or-later
// "все" and "весь" in the plural before a noun.
//
// Polish splits the plural of "all" by the noun it goes with: "wszyscy
// użytkownicy" for men, "wszystkie pliki" for everything else, and in the
// other cases "wszystkich", "wszystkim", "wszystkimi". The dictionary's
// "все" is the pronoun "wszyscy" (everybody) and the plural of "весь" reads
// as "cały" (the whole), so before a plural noun both become "wszystek"
// agreeing with the noun (Все файлы: Wszystkie pliki; Для всех файлов: Dla
// wszystkich plików).
//
// Standing alone, "весь" is "everybody" in the plural and "everything" in the
// neuter singular (Спасибо всем: Dziękuję wszystkim; Я знаю всех: Znam
// wszystkich; Он всё знает: Wie wszystko), never "cały", which needs a noun.
#include "engine/rules/RegulyZRosyjskiego.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypowiedzenia.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "grammar/untGramKody.h"

namespace pramik2 {

using namespace pramik2::literals;

// The plural noun that the determiner at i goes with: the next noun, past
// the adjectives and determiners of its group (все эти файлы, все мои
// друзья); -1 when none follows.
int TRegulyZRosyjskiego::PluralNounAfterDeterminer(int i) {
    int k = i + 1;
    while (ValidWord(k) && ClassIn(k, WordClassBit(kClassAdjective) | WordClassBit(kClassPronoun)) &&
           !ClassIs(k, kClassNoun))
        ++k;
    if (!ValidWord(k) || !ClassIs(k, kClassNoun) || !InNounGroup(k)) return -1;
    const std::string& cases = Word(k).Group()->CaseString;
    if (cases.find_first_of("ABCDEF") == std::string::npos) return -1;
    return k;
}

namespace {

// The plural forms of a Polish determiner: the nominative for men, the
// nominative and accusative for anything else, and the stem of the other
// cases ("wszystki" + "ch", "m", "mi").
struct TPluralDeterminer {
    std::string Men, Other, Stem;
};

// The form of d in a Polish case (1 nominative .. 6 locative).
std::string PluralForm(const TPluralDeterminer& d, int polishCase, bool men) {
    const std::string& stem = d.Stem;
    switch (polishCase) {
    case 1: return men ? d.Men : d.Other;
    case 4: return men ? stem + "ch" : d.Other;
    case 3: return stem + "m";
    case 5: return stem + "mi";
    default: return stem + "ch";
    }
}

} // namespace

namespace {

// The neuter singular "wszystko" in a Polish case (1 nominative .. 6 locative).
std::string EverythingForm(int polishCase) {
    switch (polishCase) {
    case 2: return "wszystkiego";
    case 3: return "wszystkiemu";
    case 5:
    case 6: return "wszystkim";
    default: return "wszystko";
    }
}

} // namespace

// "весь" with no noun or adjective of its own after it: everybody or
// everything, in the case its group took.
void TRegulyZRosyjskiego::StandaloneAllAsPronoun(int i) {
    TCustomWypSlowo& w = Word(i);
    int next = i + 1;
    while (ValidWord(next) && !Word(next).Emitted) ++next;
    if (ValidWord(next) &&
        ClassIn(next,
                WordClassBit(kClassNoun) | WordClassBit(kClassAdjective) | WordClassBit(kClassNumeral)) &&
        !(next == i + 1 && RussianVseIsEverything(i)))
        return;
    // всё ещё (still), всё равно, всё-таки and the like have entries of
    // their own and are not the pronoun.
    if (w.HasFlag(wf::ForcedEquivalent)) return;
    // всё before a comparative: more and more (всё больше: coraz więcej).
    if (ValidWord(next) && WordIs(i, "vsë"_cp, TWordMatch::IgnoreCase) &&
        (Word(next).Degree > 0 ||
         WordInList(next,
                    "<bol'še><men'še><lučše><huže><čašče><reže><dal'še><dol'še><bystree><sil'nee>"_cp))) {
        w.NumberText = "coraz";
        return;
    }
    const TCustomWypGrupa* g = w.Group();
    const std::string& cases = g && !g->CaseString.empty() ? g->CaseString : w.CaseString;
    const bool plural =
        !cases.empty() && cases.find_first_of("123456") == std::string::npos && !RussianVseIsEverything(i);
    const bool singular =
        (!cases.empty() && cases.find_first_of("ABCDEF") == std::string::npos) || RussianVseIsEverything(i);
    if (!plural && !singular) {
        // всем: the dative plural, or the instrumental or locative singular;
        // both are "wszystkim".
        if (cases.find_first_not_of("56C") != std::string::npos) return;
    }
    const int polishCase = g && IsChosen(g->ChosenCase) ? ToStored(g->ChosenCase) : 1;
    static const TPluralDeterminer kEverybody{"wszyscy", "wszystkie", "wszystki"};
    const std::string text = plural     ? PluralForm(kEverybody, polishCase, true)
                             : singular ? EverythingForm(polishCase)
                                        : std::string("wszystkim");
    w.ForceEquivalent(text + " *90");
    // всё read as the adverb (всё ещё, всё время have entries of their own)
    // has no pronoun record to take the equivalent: its text stands as it is.
    if (!w.HasFlag(wf::ForcedEquivalent)) w.NumberText = text;
}

void TRegulyZRosyjskiego::AgreePluralAllWithNoun() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    static const TPluralDeterminer kWszystek{"wszyscy", "wszystkie", "wszystki"};
    static const TPluralDeterminer kNiektory{"niektórzy"_cp.str(), "niektóre"_cp.str(), "niektóry"_cp.str()};
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        const bool vse = WordIs(i, "vse", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
        const bool ves = !vse && w.Lemma == "ves'" && ClassIs(i, kClassAdjective);
        const bool nekotorye = WordInList(i, "<nekotorye><nekotoryj>");
        if (!vse && !ves && !nekotorye && w.Lemma != "ves'" && w.Lemma != "vsë"_cp.view()) continue;
        const int n = PluralNounAfterDeterminer(i);
        if (n < 0 && !nekotorye) {
            StandaloneAllAsPronoun(i);
            continue;
        }
        if (n < 0 || w.HasFlag(wf::ForcedEquivalent)) continue;
        const TCustomWypGrupa& g = *Word(n).Group();
        if (ves) {
            // In the noun's group: the agreement gives the form.
            w.ForceEquivalent("wszystek *90");
            w.TargetNumber = TLiczba::Plural;
            continue;
        }
        // The entry's equivalent is the men's nominative: the form is spelt
        // out from the case the noun took and whether the noun names men.
        TRodzaj gender = g.TargetGender;
        if (!IsKnown(gender)) {
            const std::string code = Word(n).EquivalentCodeOfClasses(false, WordClassBit(kClassNoun));
            gender = code.empty() ? TRodzaj::None : GenderOfCode(code, kLangPolish, true);
        }
        const int polishCase = IsChosen(g.ChosenCase) ? ToStored(g.ChosenCase) : 1;
        w.NumberText =
            PluralForm(vse ? kWszystek : kNiektory, polishCase, gender == TRodzaj::MasculinePersonal);
    }
}

} // namespace pramik2
