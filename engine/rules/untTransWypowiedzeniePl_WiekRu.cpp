// SPDX-License-Identifier: GPL-3.0-or-later
// Russian age where Polish says it otherwise: the years left unsaid (Тебе уже
// восемнадцать), the question Сколько тебе лет, the age at which something
// happens (в сорок лет).
#include "engine/rules/RegulyKonstrukcji.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

namespace pramik2 {

using namespace pramik2::literals;
using rules::OneOf;

namespace {

constexpr auto kMatch = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

} // namespace

// The person a dative group stands for as the subject of Polish mieć, and
// whether its pronoun is left out as a Polish subject pronoun would be.
int TRegulyKonstrukcji::AgeOwnerPerson(int d, bool& dropped) {
    int person = PersonOfDativePronoun(d);
    if (person == 0) person = Word(d).Group()->SourceNumber == TLiczba::Plural ? 6 : 3;
    const bool third = WordIn(d, "<emu><ej><im>", kMatch) && WordList.Context().Settings.RuPomijajZaimki &&
                       !AnotherThirdPersonSubjectBefore(d);
    dropped = IsOneWordGroup(d) && ClassIs(d, kClassPronoun) &&
              (OneOf(person, {1, 2, 4}) || (person == 5 && WordIs(d, "vam", kMatch)) || third);
    return person;
}

// The dative group of the owner becomes the nominative subject of the
// Polish verb, its pronoun left out where Polish leaves it out. The dative
// may come as more than one group (Самому старшему | участнику): the noun's
// group goes into the nominative too.
void TRegulyKonstrukcji::DativeOwnerBecomesSubject(int d, bool dropped) {
    TCustomWypGrupa& gd = *Word(d).Group();
    gd.ChosenCase = TPrzypadek::Nominative;
    gd.SetType(gt::Subject);
    if (dropped) Word(d).Emitted = false;
    for (int k = GroupEnd(d) + 1; IsNounGroupStart(k) && !InPrepositionalGroup(k) &&
                                  GroupCaseIn(k, "3C", false) && !GroupCaseIn(k, "1A", false);
         k = GroupEnd(k) + 1) {
        Word(k).Group()->ChosenCase = TPrzypadek::Nominative;
        Word(k).Group()->SetType(gt::Subject);
    }
}

// Тебе уже восемнадцать, Моему брату двадцать пять, Мне было уже пятнадцать:
// Russian leaves the years out where Polish cannot; the person has the years
// (Masz już osiemnaście lat, Miałem już piętnaście lat). The numeral closes
// its clause: what follows it is a comma, a conjunction or the end, never a
// counted noun (Мне два билета). A small number alone may be a count of
// something said before (Нам два, пожалуйста), so 1 to 4 need a word that
// speaks of age: уже, почти, скоро, было, будет.
void TRegulyKonstrukcji::TranslateRussianAgeWithoutYears() {
    static const std::string kTense = "<bylo><budet>";
    static const std::string kAgeAdverbs = "<uže><počti><skoro><eşë><eşe><tol'ko><vsego><tože>"_cp;
    static const std::string kSmall = "<odin><odna><dva><dve><tri><četyre>"_cp;
    const TZbiorKlas adverbs = WordClassBit(kClassAdverb) | WordClassBit(kClassParticle);
    for (int d = 0; d < WordList.Count(); ++d) {
        if (!IsNounGroupStart(d) || InPrepositionalGroup(d) || !GroupCaseIn(d, "3C", false) ||
            GroupCaseIn(d, "1A", false))
            continue;
        bool ageWord = false;
        int k = GroupEnd(d) + 1, b = -1;
        for (;; ++k) {
            if (b < 0 && WordIn(k, kTense, kMatch))
                b = k;
            else if (!ClassIn(k, adverbs))
                break;
            ageWord = ageWord || WordIn(k, kAgeAdverbs, kMatch) || k == b;
        }
        if (!IsNounGroupStart(k) || InPrepositionalGroup(k)) continue;
        // A compound numeral may come as a group per word (двадцать | пять).
        const int n = k;
        int e = n - 1;
        while (ClassIs(e + 1, kClassNumeral) && InNounGroup(e + 1) && !InPrepositionalGroup(e + 1) &&
               !WordIn(e + 1, "<skol'ko><neskol'ko><mnogo><malo>"_cp, kMatch))
            ++e;
        if (e < n || !IsNounGroupEnd(e) || !GroupCaseIn(n, "1A", false)) continue;
        // Only a comma, a conjunction or the end may follow.
        if (ValidWord(e + 1) && !WordIn(e + 1, "<,><.><!><?><;><:>") && !ClassIs(e + 1, kClassConjunction))
            continue;
        const bool small = n == e && WordIn(e, kSmall, kMatch);
        if (small && !ageWord) continue;
        // No verb of its own between the commas around it.
        int first, last;
        ClauseSpan(d, first, last);
        if (first < 0) continue;
        for (int j = d - 1; j >= first; --j)
            if (WordIs(j, ",")) first = j + 1;
        bool verb = false;
        for (int j = first; j <= e && !verb; ++j)
            verb = j != b && (IsFiniteVerbCategory(Word(j).Category) || CategoryIs(j, cat::Infinitive));
        if (verb) continue;
        bool dropped = false;
        const int person = AgeOwnerPerson(d, dropped);
        TCustomWypGrupa& gd = *Word(d).Group();
        gd.ChosenCase = TPrzypadek::Nominative;
        gd.SetType(gt::Subject);
        for (int j = n; j <= e; j = GroupEnd(j) + 1) Word(j).Group()->ChosenCase = TPrzypadek::Accusative;
        // 1 is rok, 2 to 4 (also closing 22, 33 …) lata, the rest lat.
        const char* years = "lat";
        if (WordIn(e, "<dva><dve><tri><četyre>"_cp, kMatch))
            years = "lata";
        else if (n == e && WordIn(e, "<odin><odna>", kMatch))
            years = "rok";
        Word(e).Group()->AfterTexts.push_back(std::string(" ") + years);
        if (b >= 0) {
            Word(b).ForceEquivalent("mieć *59"_cp);
            if (InGroup(b)) Word(b).Group()->Person = person;
            if (dropped) Word(d).Emitted = false;
        } else if (dropped) {
            // The pronoun's place carries the verb, before уже and почти as
            // Polish has it (Masz już osiemnaście lat).
            Word(d).NumberText = PolishMiecPresent(person);
        } else {
            // Right after the person, before уже (Moja siostra ma już …).
            gd.AfterTexts.push_back(" " + PolishMiecPresent(person));
        }
        d = e;
    }
}

// Сколько тебе лет? Сколько лет твоей бабушке? Сколько ему было лет?: the
// Polish question asks how many years the person has (Ile masz lat? Ile lat
// ma twoja babcia? Ile miał lat?). The years stay in the genitive plural
// that ile wants, the dative person is the subject of mieć.
void TRegulyKonstrukcji::TranslateRussianAgeQuestion() {
    for (int s = 0; s < WordList.Count(); ++s) {
        if (!WordIs(s, "skol'ko"_cp, kMatch)) continue;
        int first, last;
        ClauseSpan(s, first, last);
        if (first < 0) continue;
        for (int j = s + 1; j <= last; ++j)
            if (WordIn(j, "<,><.><!><?><;><:>") || ClassIs(j, kClassConjunction)) {
                last = j - 1;
                break;
            }
        int years = -1, d = -1, b = -1;
        bool other = false;
        for (int j = s + 1; j <= last && !other; ++j) {
            if (years < 0 && WordIn(j, "<let><goda>", kMatch) && j <= s + 3)
                years = j;
            else if (b < 0 && WordIn(j, "<bylo><budet><ispolnilos'><ispolnitsâ>"_cp, kMatch))
                b = j;
            else if (d < 0 && IsNounGroupStart(j) && !InPrepositionalGroup(j) &&
                     GroupCaseIn(j, "3C", false) && !GroupCaseIn(j, "1A", false))
                j = GroupEnd(d = j);
            else if (!ClassIn(j, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle)))
                other = true;
        }
        if (other || years < 0 || d < 0) continue;
        bool dropped = false;
        const int person = AgeOwnerPerson(d, dropped);
        DativeOwnerBecomesSubject(d, dropped);
        Word(years).NumberText = "lat";
        if (b >= 0) {
            Word(b).ForceEquivalent("mieć *59"_cp);
            if (InGroup(b)) Word(b).Group()->Person = person;
        } else if (d < years && !WordIs(d, "vam", kMatch)) {
            // Сколько тебе лет: Ile masz lat.
            Word(years).Group()->BeforeTexts.push_back(PolishMiecPresent(person));
        } else {
            // Сколько лет твоей бабушке: Ile lat ma twoja babcia; the polite
            // noun follows its verb too (Сколько вам лет: Ile ma Pan lat).
            Word(d).Group()->BeforeTexts.push_back(PolishMiecPresent(person));
        }
    }
}

// Мой дедушка в восемьдесят лет делает зарядку, в сорок лет жизнь уже
// заканчивается: the age at which something is is Polish "w wieku" with the
// years in the genitive (w wieku osiemdziesięciu lat); "w osiemdziesiąt lat"
// reads as nothing. раз в четыре года is how often, not an age.
void TRegulyKonstrukcji::TranslateRussianAgeAtWhich() {
    for (int p = 0; p < WordList.Count(); ++p) {
        if (!WordIn(p, "<v><v2><vo>", kMatch) || !IsPrepositionBeforeGroup(p) || !InPrepositionalGroup(p + 1))
            continue;
        if (WordIn(p - 1, "<raz><raza>", kMatch) || WordIn(p + 1, "<odin><odna><odno>", kMatch)) continue;
        // The numeral may be a group per word (в | двадцать | два года).
        int e = p + 1;
        while (ClassIs(e, kClassNumeral) || HasFlag(e, wf::Number)) ++e;
        if (e == p + 1 || !WordIn(e, "<let><goda><god>", kMatch) || !InNounGroup(e) || !IsNounGroupEnd(e))
            continue;
        Word(p).NumberText = "w wieku";
        for (int j = p + 1; j <= e; ++j) {
            Word(j).CaseOverride = TPrzypadek::Genitive;
            if (InNounGroup(j)) Word(j).Group()->ChosenCase = TPrzypadek::Genitive;
        }
        Word(e).NumberText = "lat";
        p = e;
    }
}

// Моему деду исполнилось восемьдесят лет, Ей скоро исполнится тридцать:
// Russian says the years came to the person; Polish says the person
// finished them (Mój dziadek skończył osiemdziesiąt lat, Skończy
// trzydzieści lat), the dative becoming the subject, its pronoun left out as
// Polish leaves out subject pronouns. Word by word it was "spełniło się".
void TRegulyKonstrukcji::TranslateRussianAgeReached() {
    constexpr auto kMatch = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int v = 0; v < WordList.Count(); ++v) {
        if (!WordEquals(v, "ispolnit'sâ"_cp) || !InVerbGroup(v)) continue;
        int first, last;
        CommaSpan(v, first, last);
        int d = -1;
        bool years = false;
        for (int k = first; k <= last; ++k) {
            if (d < 0 && IsNounGroupStart(k) && !InPrepositionalGroup(k) && GroupCaseIn(k, "3C", false) &&
                !GroupCaseIn(k, "1A", false))
                d = k;
            years = years || WordIn(k, "<let><god><goda>", kMatch) || ClassIs(k, kClassNumeral);
        }
        if (d < 0 || !years) continue;
        // Ей исполнилось двадцать: the years left unsaid are said in Polish
        // (Skończyła dwadzieścia lat), after the numeral that closes the span.
        int e = -1;
        bool said = false;
        for (int k = first; k <= last; ++k) {
            if ((ClassIs(k, kClassNumeral) || WordIn(k, "<odin><odna>", kMatch)) && InNounGroup(k) &&
                !InPrepositionalGroup(k))
                e = k;
            said = said || WordIn(k, "<let><god><goda><mesâcev><mesâca><mesâc>"_cp, kMatch);
        }
        if (e >= 0 && !said && IsNounGroupEnd(e) && !WordIn(e, "<skol'ko><neskol'ko>"_cp, kMatch)) {
            // 2 to 4 (also closing 22, 33 …) lata, 1 alone rok, the rest lat.
            const char* unsaid = "lat";
            if (WordIn(e, "<dva><dve><tri><četyre>"_cp, kMatch))
                unsaid = "lata";
            else if (WordIn(e, "<odin><odna>", kMatch) && !ClassIs(e - 1, kClassNumeral))
                unsaid = "rok";
            Word(e).Group()->AfterTexts.push_back(std::string(" ") + unsaid);
        }
        bool dropped = false;
        const int person = AgeOwnerPerson(d, dropped);
        const bool pronoun = IsOneWordGroup(d) && ClassIs(d, kClassPronoun);
        const int h = NounGroupHead(d);
        const bool feminine =
            WordIs(d, "ej", kMatch) ||
            (!pronoun && ValidWord(h) && Word(h).EquivalentTargetGender() == TRodzaj::Feminine);
        DativeOwnerBecomesSubject(d, dropped);
        if (cat::RussianPastForms.Has(Word(v).Category)) {
            const int category = rules::Between(person, 4, 6) ? cat::RussianPastPlural
                                 : feminine                   ? cat::Past3SgFem
                                                              : cat::Past3SgMasc;
            Word(v).SetCategory(category);
            WordList.Word(v)->RereadFirstMeaningGrammar(category);
        }
        // skończyć is itself a verb that takes się for a Russian -ся verb
        // (the lesson ended); the age has none: the lemma loses its -ся.
        Word(v).Lemma = "ispolnit'"_cp;
        Word(v).ForceEquivalent("skończyć *52"_cp);
        Word(v).Group()->Person = person;
        Word(v).Group()->PersonNumber = person;
        // The subject before its verb, as Polish has it.
        if (d > v && !dropped) {
            const int end = GroupEnd(d);
            for (int k = d; k <= end; ++k) WordList.MoveWord(k, v + (k - d));
        }
    }
}

} // namespace pramik2
