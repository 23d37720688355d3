// SPDX-License-Identifier: GPL-3.0-or-later
// A second predicate joined by i, a, ale (и, а, но) to the first shares its
// subject, and agrees with the target language's noun, whose gender need not
// be the source's: Spotkanie trwało godzinę i było nudne is Встреча длилась
// час и была скучной (spotkanie is neuter, встреча feminine); Rozmowa trwała
// długo i była męcząca is Разговор длился долго и был утомительным; Этот
// район считался опасным, но за последние годы сильно изменился is Ta
// dzielnica uchodziła za niebezpieczną, ale … bardzo się zmieniła. The second
// predicate may follow adverbs, się and prepositional phrases of its own.
// What something is taken for with uchodzić za is the Russian instrumental
// after считаться, and an adjective standing for it agrees with the Russian
// subject: Ta dzielnica uchodziła za niebezpieczną is Этот район считался
// опасным.
// A present być between what is named in the instrumental first and the
// subject after it is the Russian dash, both in the nominative: Stolicą
// Polski jest Warszawa is Столица Польши — Варшава.
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;
using rules::OneOf;

void TRegulyZPolskiego::AgreeJoinedPredicatesWithTargetSubject() {
    constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    const ByteSet singularPast{cat::Past3SgMasc, cat::Past3SgFem, cat::Past3SgNeut};
    const bool russian = SourceLang() == kLangRussian;
    const char* const conjunctions = russian ? "<i><a><no>" : "<i><a><ale>";
    const char* const clauseEnds = "<,><.><!><?><;><:>";
    for (int k = 1; k < WordList.Count(); ++k) {
        if (!WordIn(k, conjunctions, kAny)) continue;
        // The second verb, after the conjunction and what may stand before
        // it in its own clause: adverbs, negation, się, prepositional
        // phrases and objects (ale w ostatnich latach bardzo się zmieniła),
        // but no subject of its own.
        int v2 = k + 1;
        bool own = false;
        while (ValidWord(v2) && !WordIn(v2, clauseEnds) &&
               !(InVerbGroup(v2) && singularPast.Has(Word(v2).Category))) {
            const bool allowed = ClassIs(v2, kClassAdverb) || WordIn(v2, "<nie><nie1><nie2><się>"_cp, kAny) ||
                                 ClassIs(v2, kClassPreposition) || InNounGroup(v2);
            if (!allowed || InSubjectGroup(v2, kAnySubject)) own = true;
            if (own) break;
            ++v2;
        }
        if (own || !ValidWord(v2) || !singularPast.Has(Word(v2).Category) || !InVerbGroup(v2)) continue;
        // The first verb of the sentence before the conjunction, and its
        // subject: a noun of its own clause.
        int v1 = k - 1;
        while (v1 >= 0 && !WordIn(v1, "<.><!><?><;>") &&
               !(InVerbGroup(v1) && singularPast.Has(Word(v1).Category)))
            --v1;
        // Both in the source's same gender: a second verb of another one has
        // a subject of its own, said or not (за последние годы здесь открылось
        // столько кафе; ключа ни у кого не было).
        if (v1 < 0 || !InVerbGroup(v1) || Word(v1).Category != Word(v2).Category) continue;
        const int s = FindSubjectGroupWord(v1, kAnySubject);
        if (s < 0 || s > v1) continue;
        const int h = NounGroupHead(s);
        if (!ValidWord(h) || !ClassIs(h, kClassNoun) || HasFlag(h, wf::Person) ||
            Word(h).Group()->SourceNumber == TLiczba::Plural)
            continue;
        // The second clause names no subject of its own after its verb either.
        int last = v2;
        while (ValidWord(last + 1) && !WordIn(last + 1, clauseEnds)) ++last;
        for (int j = v2 + 1; j <= last; ++j)
            own = own ||
                  (ClassIs(j, kClassNoun) && InSubjectGroup(j, kAnySubject) && !HasFlag(j, wf::Predicative));
        if (own) continue;
        const TRodzaj gender = Word(h).EquivalentTargetGender();
        if (!IsKnown(gender)) continue;
        Word(v2).SubjectGender = gender;
        Word(v2).SubjectNumber = TLiczba::Singular;
        for (int j = v2 + 1; j <= last; ++j)
            if (HasFlag(j, wf::Predicative) && InNounGroup(j)) {
                Word(j).Group()->TargetGender = gender;
                Word(j).Group()->TargetNumber = TLiczba::Singular;
            }
    }
}

void TRegulyZPolskiego::AgreeRussianTakenForWithSubject() {
    for (int i = 2; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassAdjective) || !InNounGroup(i) || !InPrepositionalGroup(i) ||
            NounGroupHasNoun(i) || GroupEnd(i) != i ||
            Word(i).Group()->ChosenCase != TPrzypadek::Instrumental)
            continue;
        const int p = GroupStart(i) - 1;
        const int v = p - 1;
        if (!ValidWord(v) || !WordIs(p, "za2", TWordMatch::IgnoreCase) || !InVerbGroup(v) ||
            Word(v).Lemma != "uchodzić"_cp.view())
            continue;
        const int s = FindSubjectGroupWord(v, kAnySubject);
        if (s < 0) continue;
        const int h = NounGroupHead(s);
        // Only a singular subject, as the verb shows it, has a gender to give.
        const int c = Word(v).Category;
        if (!ValidWord(h) || !ClassIs(h, kClassNoun) || (c != cat::Present3Sg && !cat::Past3Sg.Has(c)))
            continue;
        const TRodzaj gender = Word(h).EquivalentTargetGender();
        if (!IsKnown(gender)) continue;
        Word(i).Group()->TargetGender = gender;
        Word(i).Group()->TargetNumber = TLiczba::Singular;
    }
}

void TRegulyZPolskiego::RenderRussianInvertedCopula() {
    for (int v = 1; v + 1 < WordList.Count(); ++v) {
        if (Word(v).Lemma != "być"_cp.view() || !InVerbGroup(v) || !cat::PresentForms.Has(Word(v).Category))
            continue;
        // The subject after it, in the nominative.
        const int s = v + 1;
        if (!IsNounGroupStart(s) || InPrepositionalGroup(s) || !GroupTypeIs(s, gt::Subject) ||
            Word(s).Group()->ChosenCase != TPrzypadek::Nominative)
            continue;
        // The instrumental opening the clause, and only its attributes
        // between it and the verb.
        int c = ClauseStart(v);
        while (ValidWord(c) && WordIs(c, ",")) ++c;
        if (!ValidWord(c) || !IsNounGroupStart(c) || InPrepositionalGroup(c) ||
            Word(c).Group()->ChosenCase != TPrzypadek::Instrumental || !ClassIs(NounGroupHead(c), kClassNoun))
            continue;
        // A time in the instrumental is when (Zimą dni są krótkie), and a
        // subject with a predicate after it has its own.
        if (HasFlag(NounGroupHead(c), wf::TimeNoun) ||
            (ValidWord(GroupEnd(s) + 1) && !WordIn(GroupEnd(s) + 1, "<,><.><!><?><;><:>")))
            continue;
        bool attributes = true;
        for (int k = GroupEnd(c) + 1; k < v && attributes; ++k)
            attributes = InNounGroup(k) && !InPrepositionalGroup(k) &&
                         Word(k).Group()->ChosenCase == TPrzypadek::Genitive;
        if (!attributes) continue;
        Word(c).Group()->ChosenCase = TPrzypadek::Nominative;
        Word(v).Emitted = true;
        Word(v).NumberText = std::string("—"_cp.view());
        Word(v).TargetLanguage = TargetLang();
    }
}

} // namespace pramik2
