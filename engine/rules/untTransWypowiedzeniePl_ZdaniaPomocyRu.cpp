// SPDX-License-Identifier: GPL-3.0-or-later
// The clauses of Russian help as Polish help builds them.
//
// A description opens with its verb and no subject (Изменяет имя выбранного
// поля.): the thing after the verb is what it acts on, so a noun whose
// nominative and accusative are one form is the object, and its Polish
// equivalent takes the accusative (Zmienia nazwę wybranego pola), not the
// nominative of a subject (Zmienia nazwa).
//
// Russian puts a short participle or adjective before the thing it is said
// of (Здесь перечислены доступные диапазоны; Доступны следующие параметры;
// если выбраны все листы). Word by word the Polish form has nothing to agree
// with and comes out masculine-personal (Tu policzeni dostępne zakresy).
// Polish help says a participle so with the impersonal -no/-to form and the
// thing as its object (Tu wymieniono dostępne zakresy, jeśli zaznaczono
// wszystkie arkusze) and an adjective with the copula, agreeing with the
// Polish noun (Dostępne są następujące opcje).
#include "engine/VerbCategories.h"
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

} // namespace

void TRegulyOprogramowania::TakeRussianDescriptionObjects() {
    if (SourceLang() != kLangRussian) return;
    // The verb opens the sentence: nothing but the marks before it.
    int v = 0;
    while (ValidWord(v) && ClassIs(v, kClassNone)) ++v;
    if (!ValidWord(v) || !Word(v).SentenceStart || !CategoryIs(v, cat::Present3Sg) || !IsTransitiveVerb(v) ||
        IsIntransitiveVerb(v) || HasFlag(v, wf::Reflexive))
        return;
    const int o = v + 1;
    if (!IsNounGroupStart(o) || InPrepositionalGroup(o) || !GroupTypeIs(o, gt::SubjectOrObject)) return;
    const int head = NounGroupHead(o);
    // A thing, not a person or a pronoun (Звонит мама is said by мама).
    if (head < 0 || !ClassIs(head, kClassNoun) || HasFlag(head, wf::Person) || !GroupCaseIn(o, "4D", false))
        return;
    int first, last;
    ClauseSpan(v, first, last);
    // No other group of the clause can be its subject.
    for (int k = o + 1; k <= last; ++k) {
        if (!IsNounGroupStart(k) || InPrepositionalGroup(k)) continue;
        if (GroupTypeIs(k, gt::Subject)) return;
        k = GroupEnd(k);
    }
    Word(o).Group()->SetType(gt::DirectObject);
    // And the things joined to it (имя файла и путь к каталогу, а также
    // имя: nazwę pliku i ścieżkę do katalogu oraz nazwę).
    // The conjunction opens a clause of its own, without a verb.
    for (int k = GroupEnd(o) + 1; ValidWord(k); ++k) {
        if (IsFiniteVerb(k) || CategoryIn(k, cat::FiniteVerbForms)) break;
        if (!IsNounGroupStart(k) || InPrepositionalGroup(k)) continue;
        if (GroupTypeIn(k, ByteSet{gt::SubjectOrObject, gt::PredicateNoun}) && GroupCaseIn(k, "4D", false) &&
            WordIn(k - 1, "<i><ili><,><takže><a takže>"_cp, kAnyCase))
            Word(k).Group()->SetType(gt::DirectObject);
        k = GroupEnd(k);
    }
}

void TRegulyOprogramowania::RenderRussianInvertedPredicates() {
    if (SourceLang() != kLangRussian || TargetLang() != kLangPolish) return;
    for (int e = 0; e < WordList.Count(); ++e) {
        const int c = Word(e).Category;
        // нужен is the need of its own rules (Нужна помощь: Potrzebna pomoc).
        if (!cat::RussianShortForms.Has(c) || Word(e).TenseOverride >= 0 || !InGroup(e) ||
            FoldAccents(Word(e).Lemma, kLangRussian, false) == "nužnyj"_cp.view())
            continue;
        int first, last;
        ClauseSpan(e, first, last);
        for (int k = e - 1; k > first; --k)
            if (WordIn(k, "<,><;><:>")) {
                first = k + 1;
                break;
            }
        // Nothing before it that the form could be said of, and no verb of
        // its own in the clause (будут удалены is the future passive).
        bool alone = true;
        for (int k = first; k <= last && alone; ++k) {
            if (k == e) continue;
            if (WordIn(k, "<,><;><:>") && k > e) break;
            if (IsFiniteVerb(k) || CategoryIn(k, cat::FiniteVerbForms) || CategoryIs(k, cat::Infinitive))
                alone = false;
            else if (k < e && ClassIn(k, WordClassBit(kClassNoun) | WordClassBit(kClassPronoun)) &&
                     !InPrepositionalGroup(k))
                alone = false;
        }
        if (!alone) continue;
        // The thing it is said of follows, maybe after adverbs (также) and
        // все, which the groups leave out.
        int s = SkipClasses(e + 1, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle), false);
        if (WordIn(s, "<vse><vsë>"_cp, kAnyCase) && !InGroup(s)) ++s;
        if (!ValidWord(s) || s > last || !InNounGroup(s) || InPrepositionalGroup(s)) continue;
        const int head = NounGroupHead(s);
        if (head < 0 || !ClassIs(head, kClassNoun)) continue;
        const bool plural = cat::RussianShortPluralForms.Has(c);
        // A short form takes no object: an accusative that the verb of the
        // next clause gave the group is its nominative.
        if (!GroupCaseIn(s, plural ? "AD" : "14", false)) continue;
        TCustomWypGrupa& said = *Word(e).Group();
        if (cat::RussianPassiveParticiples.Has(c)) {
            // Zaznaczono wszystkie arkusze; Nie wybrano komórek.
            said.BeforeTexts.clear();
            Word(e).TenseOverride = FormOfVerbCategory(cat::ImpersonalPast);
            TCustomWypGrupa& object = *Word(s).Group();
            const bool negated = IsRussianNegation(e - 1);
            object.ChosenCase = negated ? TPrzypadek::Genitive : TPrzypadek::Accusative;
            object.ChosenCaseString.assign(1, CaseDigit(object.ChosenCase));
        } else {
            TRodzaj gender;
            TLiczba number;
            if (!PolishNounAgreement(s, gender, number)) continue;
            said.TargetGender = gender;
            said.TargetNumber = number;
            Word(e + 1).AddInsertedBefore(number == TLiczba::Plural ? "są"_cp.str() : std::string("jest"));
        }
    }
}

} // namespace pramik2
