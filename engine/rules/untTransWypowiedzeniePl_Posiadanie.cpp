// SPDX-License-Identifier: GPL-3.0-or-later
// Polish mieć in the phrases that Russian says with another verb: mieć
// ochotę is хотеть (Mam ochotę na lody: Я хочу мороженое, Nie miałam ochoty
// iść: Я не хотела идти), mieć na imię is звать with the owner of the name in
// the accusative (Moja mama ma na imię Ewa: Мою маму зовут Эва, Jak ma na
// imię twój brat: Как зовут твоего брата).
#include "engine/rules/RegulyKonstrukcji.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;
using rules::Between;
using rules::OneOf;

namespace {

constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

// The Russian form of хотеть for a Polish form of mieć; empty for a form
// the phrase is not said in here (the future, an infinitive).
std::string RussianWant(int category, int person) {
    static const std::string kPresent[] = {"hočet"_cp, "hoču"_cp, "hočeš'"_cp, "hočet"_cp,
                                           "hotim",    "hotite",  "hotât"_cp};
    if (cat::PresentForms.Has(category)) return kPresent[Between(person, 1, 6) ? person : 3];
    const bool past = cat::PastForms.Has(category), conditional = cat::ConditionalForms.Has(category);
    if (!past && !conditional) return {};
    const int first = past ? cat::Past1SgMasc : cat::Conditional1SgMasc;
    const int c = category - first; // the same order in both tables
    std::string form = c >= cat::Past1PlPersonal - cat::Past1SgMasc ? "hoteli"
                       : OneOf(c, {cat::Past1SgFem - cat::Past1SgMasc, cat::Past2SgFem - cat::Past1SgMasc,
                                   cat::Past3SgFem - cat::Past1SgMasc})
                           ? "hotela"
                       : c == cat::Past3SgNeut - cat::Past1SgMasc ? "hotelo"
                                                                  : "hotel";
    return conditional ? form + " by" : form;
}

} // namespace

void TRegulyKonstrukcji::TranslatePolishMiecOchote() {
    for (int v = 0; v < WordList.Count(); ++v) {
        if (Word(v).Lemma != "mieć"_cp.view() || !InVerbGroup(v) || !Word(v).Emitted) continue;
        const TZbiorKlas skipped = WordClassBit(kClassAdverb) | WordClassBit(kClassParticle);
        const int o = SkipClasses(v + 1, skipped, false);
        if (!ValidWord(o) || Word(o).Lemma != "ochota"_cp.view() || ClauseStart(o) != ClauseStart(v))
            continue;
        const int person = Word(v).Group()->PersonNumber;
        const std::string want = RussianWant(Word(v).Category, person);
        if (want.empty()) continue;
        Word(o).Emitted = false;
        // na and what one wants: the Russian direct object (Mam ochotę na
        // kawę: Я хочу кофе).
        const int na = o + 1;
        if (WordIs(na, "na", kAny) && IsNounGroupStart(na + 1) && InPrepositionalGroup(na + 1) &&
            ClauseStart(na) == ClauseStart(v)) {
            Word(na).Emitted = false;
            TCustomWypGrupa& g = *Word(na + 1).Group();
            g.ChosenCase = TPrzypadek::Accusative;
            g.SetType(gt::DirectObject);
        }
        Word(v).NumberText = want;
        Word(v).TargetLanguage = TargetLang();
    }
}

void TRegulyKonstrukcji::TranslatePolishNameWithMiec() {
    // The owner of a dropped subject by person 1..6 (the third by the verb's
    // gender, when it tells it).
    static const std::string kOwner[] = {"", "menâ"_cp, "tebâ"_cp, "", "nas", "vas", "ih"};
    for (int v = 0; v < WordList.Count(); ++v) {
        if (Word(v).Lemma != "mieć"_cp.view() || !InVerbGroup(v) || !Word(v).Emitted) continue;
        if (!WordIs(v + 1, "na", kAny) || Word(v + 2).Lemma != "imię"_cp.view()) continue;
        const int c = Word(v).Category;
        const bool present = cat::PresentForms.Has(c), past = cat::PastForms.Has(c);
        if (!present && !past) continue;
        int first, last;
        ClauseSpan(v, first, last);
        if (first < 0) continue;
        // Jak ma na imię twój brat: the owner follows the name's noun; else it
        // is the subject before the verb, and the group after imię the name.
        const bool asked = WordIn(first, "<jak><jak2>", kAny) && first < v;
        int owner = -1;
        if (asked && IsNounGroupStart(v + 3) && !InPrepositionalGroup(v + 3) &&
            GroupCaseIn(v + 3, "1A", false))
            owner = v + 3;
        for (int k = first; k < v && owner < 0 && !asked; ++k)
            if (IsNounGroupStart(k) && !InPrepositionalGroup(k) && InSubjectGroup(k, kAnySubject) &&
                GroupCaseIn(k, "1A", false))
                owner = k;
        std::string pronoun;
        if (owner < 0) {
            const int person = Word(v).Group()->PersonNumber;
            if (Between(person, 1, 6)) pronoun = kOwner[person];
            if (person == 3 && c == cat::Past3SgFem) pronoun = "eë"_cp;
            if (person == 3 && c == cat::Past3SgMasc) pronoun = "ego";
            if (pronoun.empty()) continue;
        } else {
            TCustomWypGrupa& g = *Word(owner).Group();
            g.ChosenCase = TPrzypadek::Accusative;
            g.SetType(gt::DirectObject);
        }
        WordList.Word(v)->DroppedPronoun.clear();
        Word(v + 1).Emitted = false;
        Word(v + 2).Emitted = false;
        const std::string verb = present ? "zovut" : "zvali";
        Word(v).NumberText = pronoun.empty() ? verb : pronoun + " " + verb;
        Word(v).TargetLanguage = TargetLang();
    }
}

bool TRegulyKonstrukcji::AgeWithYearsUnsaid(const TPolishPossession& clause) {
    // Only a count standing alone: no noun counted.
    const int o = clause.possessed;
    if (!clause.number || o < 0) return false;
    for (int k = GroupStart(o); k <= clause.last && !WordIn(k, "<.><!><?><,>"); ++k)
        if (!ClassIs(k, kClassNumeral) && !HasFlag(k, wf::Number)) return false;
    for (int k = 0; k < clause.first; ++k)
        if (WordIn(k, "<lat><lata>", kAny) && (ClassIs(k - 1, kClassNumeral) || HasFlag(k - 1, wf::Number)))
            return true;
    return false;
}

void TRegulyKonstrukcji::KeepPartitivePronoun(const TPolishPossession& clause) {
    const int o = clause.possessed;
    if (o <= clause.verb || !IsOneWordGroup(o) || !WordIn(o, "<ich><nich>", kAny)) return;
    Word(o).Group()->ChosenCase = TPrzypadek::Genitive;
    // The key of the plain pronoun says они whatever its case.
    Word(o).NumberText = "ih";
    Word(o).TargetLanguage = TargetLang();
}

} // namespace pramik2
