// SPDX-License-Identifier: GPL-3.0-or-later
// Russian possession asked with сколько, for a Polish target, and the parts
// of the plain possession that are not its usual shape: nothing or nobody
// had, more than one thing had, у as the place of a visit.
//
// Russian asks how much of a thing someone has with у and no verb (Сколько у
// вас детей?, Сколько памяти у этого телефона?); Polish asks with mieć, the
// owner its subject (Ile ma Pan dzieci?, Ile pamięci ma ten telefon?). The
// plain possession pass leaves these alone: the counted thing is no subject
// of its own, сколько is.
#include "engine/rules/RegulyKonstrukcji.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "grammar/untGramKody.h"

#include <algorithm>
#include <string>

namespace pramik2 {

using namespace pramik2::literals;
using rules::Between;
using rules::OneOf;

namespace {

constexpr auto kMatch = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

} // namespace

// The person of the owner after у (меня 1, тебя 2, нас 4, вас the polite
// person, них and plural nouns 6, else 3), and whether Polish leaves its
// pronoun out (Ile masz dzieci?). alone: the owner is the word at x alone,
// whatever group it has joined.
int TRegulyKonstrukcji::OwnerPersonAfterU(int x, bool& dropped, bool alone) {
    int person = 3;
    const int last = alone ? x : GroupEnd(x);
    if (WordIs(last, "menâ"_cp, kMatch))
        person = 1;
    else if (WordIs(last, "tebâ"_cp, kMatch))
        person = 2;
    else if (WordIs(last, "nas", kMatch))
        person = 4;
    else if (WordIs(last, "vas", kMatch))
        person = PolitePersonOfVy();
    else if (WordIs(last, "nih", kMatch) || Word(x).Group()->SourceNumber == TLiczba::Plural)
        person = 6;
    dropped = (alone || IsOneWordGroup(x)) &&
              (OneOf(person, {1, 2, 4}) || (person == 5 && WordIs(x, "vas", kMatch)));
    return person;
}

// у меня ничего нет, у нас никого не было: the owner has nothing or
// nobody. Polish says it with mieć (Nic nie mam, Nikogo nie mieliśmy); "u
// mnie nic nie ma" would be a place where nothing is. The owner opens its
// clause, and only уже, ещё or совсем stand between it and the pronoun: a
// place there (у нас дома никого нет) keeps the place. True when the
// construction at the у at i was taken.
bool TRegulyKonstrukcji::TranslateRussianOwnedNothing(int i) {
    const int x = i + 1;
    if (!InPrepositionalGroup(x) || !GroupCaseIn(x, "2B", false)) return false;
    for (int k = i - 1; ValidWord(k) && !WordIn(k, "<,><.><!><?><;><:>"); --k)
        if (!ClassIn(k, WordClassBit(kClassAdverb) | WordClassBit(kClassConjunction)) ||
            WordIn(k, "<doma><zdes'><tam><tut>"_cp, kMatch))
            return false;
    // The pronoun may have joined the owner's group (меня никого).
    int k = WordIn(x + 1, "<ničego><nikogo>"_cp, kMatch) ? x + 1 : GroupEnd(x) + 1;
    while (WordIn(k, "<uže><eşë><eşe><sovsem><bol'še>"_cp, kMatch)) ++k;
    if (!WordIn(k, "<ničego><nikogo>"_cp, kMatch)) return false;
    const bool joined = k <= GroupEnd(x);
    ++k;
    int n = -1, b = -1;
    if (WordIs(k, "net", kMatch))
        n = k;
    else if (WordIs(k, "ne", kMatch) && WordIn(k + 1, "<bylo><budet>", kMatch))
        b = k + 1;
    else
        return false;
    bool dropped = false;
    const int person = OwnerPersonAfterU(x, dropped, joined);
    Word(i).Emitted = false;
    if (joined) {
        Word(x).CaseOverride = TPrzypadek::Nominative;
    } else {
        TCustomWypGrupa& gx = *Word(x).Group();
        gx.ChosenCase = TPrzypadek::Nominative;
        gx.SetType(gt::Subject);
    }
    if (dropped) Word(x).Emitted = false;
    if (b >= 0) {
        Word(b).ForceEquivalent("mieć *59"_cp);
        if (InGroup(b)) Word(b).Group()->Person = person;
    } else {
        Word(n).FoundAfter.push_back(" " + PolishMiecPresent(person));
    }
    return true;
}

// The past or future быть of a possession at b is mieć in the owner's
// person. The past agrees with the owner, not with the thing had: a first or
// second person, the polite Pan or nobody (ни у кого) tells no gender and
// takes the masculine (У меня была собака: Miałem psa). In a conditional clause the person goes
// onto gdyby and the verb keeps the third person (Если бы у меня было время:
// Gdybym miał czas), as the conditional pass does for any other verb.
void TRegulyKonstrukcji::PossessionVerb(int i, int b, int person) {
    static const std::string kEndings[] = {"", "m", "ś"_cp, "", "śmy"_cp, "ście"_cp, ""};
    Word(b).ForceEquivalent("mieć *59"_cp);
    if (!InGroup(b)) return;
    Word(b).Group()->Person = person;
    const bool genderless =
        OneOf(person, {1, 2}) || (person == 3 && WordIn(i + 1, "<vas><kogo><nikogo>"_cp, kMatch));
    if (genderless && OneOf(Word(b).Category, {cat::Past3SgMasc, cat::Past3SgFem, cat::Past3SgNeut})) {
        Word(b).SetCategory(cat::Past3SgMasc);
        WordList.Word(b)->RereadFirstMeaningGrammar(cat::Past3SgMasc);
        Word(b).Gender = TRodzaj::MasculinePersonal;
    }
    if (!cat::RussianPastForms.Has(Word(b).Category)) return;
    for (int j = ClauseStart(i); j >= 0 && j < i; ++j) {
        if (!WordIn(j, "<esli by><esli b>"_cp, kMatch)) continue;
        Word(j).TextAfter = kEndings[Between(person, 1, 6) ? person : 0] + Word(j).TextAfter;
        Word(b).Group()->Person = Between(person, 4, 6) ? 6 : 3;
        break;
    }
}

// Денег у меня нет, Времени у нас мало, Машины у брата не было: the thing
// had opens the clause before у and its owner. Polish keeps it first and
// says the rest with mieć (Pieniędzy nie mam, Czasu mamy mało, Samochodu
// brat nie miał); "u mnie nie ma" would be a place where there is none.
// The owner is followed only by adverbs (уже, больше, никогда), then by нет,
// не было/будет, есть, a past or future быть, or a quantity (мало, много),
// which ends the clause. True when the construction at the у at i was taken.
bool TRegulyKonstrukcji::TranslateRussianThingHadFirst(int i) {
    const int x = i + 1;
    if (i < 1 || !InPrepositionalGroup(x) || !GroupCaseIn(x, "2B", false)) return false;
    if (ClassIs(x, kClassPronoun) && !IsOneWordGroup(x)) return false;
    if (!InPlainNounGroup(i - 1) || InPrepositionalGroup(i - 1)) return false;
    const int y = GroupStart(i - 1);
    if (GroupEnd(y) != i - 1 || ClassIs(y, kClassPronoun)) return false;
    int before = y - 1;
    while (before >= 0 && ClassIs(before, kClassConjunction)) --before;
    if (before >= 0 && !WordIs(before, ",") && !ClassIs(y - 1, kClassConjunction)) return false;
    int k = GroupEnd(x) + 1;
    while (ClassIn(k, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle)) &&
           !WordIn(k, "<ne><net><malo><mnogo><dostatočno><polno>"_cp, kMatch))
        ++k;
    int n = -1, b = -1, q = -1;
    if (WordIs(k, "net", kMatch)) {
        n = k;
    } else if (WordIs(k, "ne", kMatch) && WordIn(k + 1, "<bylo><budet>", kMatch)) {
        n = k;
        b = k + 1;
    } else if (WordIn(k, "<malo><mnogo><dostatočno><polno>"_cp, kMatch)) {
        q = k;
    } else if (ValidWord(k) &&
               (WordIs(k, "est'", kMatch) || Word(k).Lemma == rules::RuleKeyText("byt'", kLangRussian))) {
        b = k;
    } else {
        return false;
    }
    int end = SkipClasses(std::max({n, b, q}) + 1, WordClassBit(kClassAdverb), false);
    if (ValidWord(end) && !WordIn(end, "<,><.><!><?><;>")) return false;
    const std::string& headCases = Word(GroupEnd(y)).CaseString;
    const bool genitive = GroupCaseIn(y, "2B", false) || headCases.find_first_of("2B") != std::string::npos;
    const bool nominative = GroupCaseIn(y, "1A", false) || headCases.find_first_of("1A") != std::string::npos;
    if ((n >= 0 || q >= 0) ? !genitive : !nominative) return false;
    Word(i).Emitted = false;
    TCustomWypGrupa& gx = *Word(x).Group();
    gx.ChosenCase = TPrzypadek::Nominative;
    gx.SetType(10);
    TCustomWypGrupa& gy = *Word(y).Group();
    gy.ChosenCase = n >= 0 || q >= 0 ? TPrzypadek::Genitive : TPrzypadek::Accusative;
    if (n >= 0 || q >= 0) {
        const bool singular = headCases.find('2') != std::string::npos;
        gy.CaseString = singular ? "2" : "B";
        if (singular) gy.SourceNumber = TLiczba::Singular;
    }
    gy.SetType(gt::DirectObject);
    SayPossessionWithMiec(i, x, b, n);
    return true;
}

// в гостях in the clause of у makes the owner's home the place of a visit
// (Вчера у нас в гостях была сестра: Wczoraj była u nas w gościach
// siostra), not what the owner has.
bool TRegulyKonstrukcji::VisitAtOwner(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    for (int k = std::max(first, 0); k < last; ++k)
        if (WordIs(k, "v", kMatch) && WordIs(k + 1, "gostâh"_cp, kMatch)) return true;
    return false;
}

// The things had after the first, joined by и or a comma, take its case
// (У брата трое детей и большая собака: Brat ma troje dzieci i dużego psa;
// у нас нет ни хлеба, ни молока; двое детей, мальчик и девочка). Each
// group after a comma ends where a list does, at a comma, и or the end of
// the clause; a personal pronoun or a group with a verb or a particle after
// it is the subject of a clause of its own (…, я бы ни за что не стала).
void TRegulyKonstrukcji::CoordinatePossessed(int after, TPrzypadek c) {
    while (WordIn(after, "<,><i>", kMatch)) {
        int g = after + 1;
        if (WordIs(g, "ni", kMatch)) ++g;
        if (!InPlainNounGroup(g) || !IsNounGroupStart(g) || ClassIs(g, kClassPronoun)) return;
        const int end = GroupEnd(g);
        if (ValidWord(end + 1) && !WordIn(end + 1, "<,><i><.><!><?><;>", kMatch)) return;
        TCustomWypGrupa& gr = *Word(g).Group();
        gr.ChosenCase = c;
        if (gr.GroupType == gt::Subject || gr.GroupType == gt::SubjectOrObject ||
            gr.GroupType == gt::PredicateNoun || gr.GroupType == 35 || gr.GroupType == gt::None)
            gr.SetType(gt::DirectObject);
        after = end + 1;
    }
}

void TRegulyKonstrukcji::TranslateRussianHowManyOwned() {
    for (int s = 0; s < WordList.Count(); ++s) {
        if (!WordIs(s, "skol'ko"_cp, kMatch)) continue;
        int last = s;
        while (ValidWord(last + 1) && !WordIn(last + 1, "<,><.><!><?><;><:>") &&
               !ClassIs(last + 1, kClassConjunction))
            ++last;
        int u = -1, b = -1, counted = -1;
        bool other = false;
        // The counted noun may have joined сколько in one group (Сколько
        // памяти).
        int from = s + 1;
        if (InNounGroup(s) && GroupEnd(s) > s) {
            counted = s + 1;
            from = GroupEnd(s) + 1;
        }
        for (int k = from; k <= last && !other; ++k) {
            if (u < 0 && WordIs(k, "u", kMatch) && InPrepositionalGroup(k + 1) &&
                GroupCaseIn(k + 1, "2B", false)) {
                u = k;
                k = GroupEnd(k + 1);
            } else if (b < 0 && WordIn(k, "<bylo><budet><est'><byli><budut>"_cp, kMatch)) {
                b = k;
            } else if (counted < 0 && IsNounGroupStart(k) && !InPrepositionalGroup(k) &&
                       GroupCaseIn(k, "2BD", false)) {
                counted = k;
                k = GroupEnd(k);
            } else if (counted >= 0 && u >= 0 && IsPrepositionBeforeGroup(k) && InPrepositionalGroup(k + 1)) {
                // What the count is of may follow (лет опыта в этой области).
                k = GroupEnd(k + 1);
            } else if (IsFiniteVerb(k) || CategoryIs(k, cat::Infinitive) || ClassIs(k, kClassPreposition)) {
                // A verb of its own (Сколько у тебя уходит на дорогу?) or
                // another preposition before the count (Сколько у вас в
                // группе студентов?) asks something else.
                other = true;
            }
        }
        if (other || u < 0 || counted < 0) continue;
        const int x = u + 1;
        bool dropped = false;
        const int person = OwnerPersonAfterU(x, dropped);
        TCustomWypGrupa& gx = *Word(x).Group();
        Word(u).Emitted = false;
        gx.ChosenCase = TPrzypadek::Nominative;
        gx.SetType(gt::Subject);
        if (dropped) Word(x).Emitted = false;
        // лет reads as a word of its own; after ile it is lat.
        if (WordIs(counted, "let", kMatch)) Word(counted).NumberText = "lat";
        if (b >= 0) {
            Word(b).ForceEquivalent("mieć *59"_cp);
            if (InGroup(b)) Word(b).Group()->Person = person;
            continue;
        }
        const std::string& miec = PolishMiecPresent(person);
        if (dropped) {
            // The word "u" carries the verb in place of the hidden owner.
            Word(u).Emitted = true;
            Word(u).NumberText = miec;
        } else if (u < counted && !WordIs(x, "vas", kMatch)) {
            // Сколько у твоего брата детей: Ile twój brat ma dzieci.
            gx.AfterTexts.push_back(" " + miec);
        } else {
            // Сколько памяти у этого телефона: Ile pamięci ma ten telefon;
            // the polite noun follows its verb (Ile ma Pan dzieci?).
            gx.BeforeTexts.push_back(miec);
        }
    }
}

} // namespace pramik2
