// SPDX-License-Identifier: GPL-3.0-or-later
// Reported requests: просить, попросить and умолять with the person asked and
// an infinitive.
//
// Russian names the person asked in the accusative and what they are to do
// by an infinitive (Соседка попросила нас полить её цветы); Polish says what
// they are to do in a clause of its own, with żeby and the past form in the
// person asked (Sąsiadka poprosiła nas, żebyśmy podlali jej kwiaty): "prosić
// kogoś zrobić" reads as a calque. The infinitives joined to the first by и
// or а (зайти в аптеку и купить) go into the same clause.
#include "engine/rules/RegulyZRosyjskiego.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

using namespace pramik2::literals;
using rules::Between;

namespace {

constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
constexpr int kPastForm = 2;
// The person endings żeby takes (żebym, żebyś, żebyśmy, żebyście), by person 1..6.
const std::string& ZebyEnding(int person) {
    static const std::string kEndings[] = {"", "m", "ś"_cp, "", "śmy"_cp, "ście"_cp, ""};
    return kEndings[person >= 1 && person <= 6 ? person : 0];
}

} // namespace

// The person (1..6) and the Polish gender and number of the one asked, whose
// group starts at o: a pronoun tells its own, a noun its Polish equivalent's.
void TRegulyZRosyjskiego::PersonAskedByRequest(int o, int& person, TRodzaj& gender, TLiczba& number) {
    gender = TRodzaj::None;
    number = TLiczba::Singular;
    person = 3;
    if (WordIs(o, "menâ"_cp, kAnyCase)) {
        person = 1;
    } else if (WordIs(o, "tebâ"_cp, kAnyCase)) {
        person = 2;
    } else if (WordIn(o, "<nas>", kAnyCase)) {
        person = 4;
    } else if (WordIn(o, "<vas>", kAnyCase)) {
        person = 5;
    } else if (WordIn(o, "<ih><nih>", kAnyCase)) {
        person = 6;
    } else if (WordIn(o, "<eë><ee><neë><nee>"_cp, kAnyCase)) {
        gender = TRodzaj::Feminine;
    } else if (!WordIn(o, "<ego><nego>", kAnyCase)) {
        const int h = NounGroupHead(o);
        if (ValidWord(h)) {
            gender = Word(h).EquivalentTargetGender();
            // The Russian case tells the number (детей is plural whatever
            // dzieci's entry says).
            const std::string& cases = Word(o).Group()->CaseString;
            if (!cases.empty() && cases.find_first_of("1234567") == std::string::npos) person = 6;
        }
        // все, всех: everyone asked
        if (WordIn(o, "<vseh><vse>", kAnyCase) && IsOneWordGroup(o)) {
            person = 6;
            gender = TRodzaj::MasculinePersonal;
        }
    }
    if (Between(person, 4, 6)) number = TLiczba::Plural;
    // We and you asked are men unless told otherwise, as Polish says them.
    if (Between(person, 4, 5) && !IsKnown(gender)) gender = TRodzaj::MasculinePersonal;
}

// The infinitive at k (after a не at k - 1 when there is one) becomes the past
// form of the one asked.
void TRegulyZRosyjskiego::PutInfinitiveInPastOfAsked(int k, int person, TRodzaj gender, TLiczba number) {
    TCustomWypSlowo& w = Word(k);
    w.TenseOverride = kPastForm;
    w.PersonOverride = Between(person, 4, 6) ? 6 : 3;
    if (IsKnown(gender)) w.TargetGender = gender;
    w.TargetNumber = number;
    // The clause's subject is the one who asks: the verb of the one asked
    // takes the person, gender and number of its own.
    w.SubjectPerson = w.PersonOverride;
    w.SubjectGender = IsKnown(gender) ? gender : TRodzaj::MasculinePersonal;
    w.SubjectNumber = number;
    if (InGroup(k)) {
        TCustomWypGrupa& g = *w.Group();
        g.Person = w.PersonOverride;
        g.PersonNumber = w.PersonOverride;
        g.TenseCode = kPastForm;
        if (IsKnown(gender)) g.TargetGender = gender;
        g.TargetNumber = number;
    }
}

void TRegulyZRosyjskiego::RenderRussianReportedRequests() {
    if (TargetLang() != kLangPolish) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        static const std::string kVerbs = "<prosit'><poprosit'><umolât'><uprosit'>"_cp;
        if (!WordInList(i, kVerbs) || Word(i).Category == kCategoryNotSet ||
            !IsFiniteVerbCategory(Word(i).Category))
            continue;
        // The one asked after the verb (попросила нас полить), or a pronoun
        // before it (её попросили полить).
        int o = -1, start = -1;
        if (InNounGroup(i + 1) && !InPrepositionalGroup(i + 1) && IsNounGroupStart(i + 1) &&
            GroupCaseIn(i + 1, "4D", false)) {
            o = i + 1;
            start = GroupEnd(o) + 1;
        } else if (i > 0 && IsOneWordGroup(i - 1) && ClassIs(i - 1, kClassPronoun) &&
                   GroupCaseIn(i - 1, "4D", false) &&
                   WordIn(i - 1, "<menâ><tebâ><ego><eë><ee><nas><vas><ih>"_cp, kAnyCase)) {
            o = i - 1;
            start = i + 1;
        }
        if (o < 0 || !ValidWord(start)) continue;
        int inf = WordIs(start, "ne", kAnyCase) ? start + 1 : start;
        if (!ValidWord(inf) || Word(inf).Category != cat::Infinitive) continue;
        int person = 3;
        TRodzaj gender = TRodzaj::None;
        TLiczba number = TLiczba::Singular;
        PersonAskedByRequest(o, person, gender, number);
        // вас said to Pan, Pani or Państwo: their verb is no plain plural,
        // and the request keeps its infinitive (Proszę Pana sprawdzić).
        if (person == 5 && VyChoice() >= 2) continue;
        Word(start - 1).TextAfter += ",";
        Word(start).TextBefore = "żeby"_cp.str() + ZebyEnding(person) + " " + Word(start).TextBefore;
        PutInfinitiveInPastOfAsked(inf, person, gender, number);
        // зайти в аптеку и купить: every infinitive joined in the clause.
        const int end = ClauseEnd(inf);
        for (int k = inf + 1; ValidWord(k) && k <= end; ++k) {
            if (WordIs(k, ",")) break;
            if (Word(k).Category == cat::Infinitive && WordIn(k - 1, "<i><a><ili><ne>", kAnyCase))
                PutInfinitiveInPastOfAsked(k, person, gender, number);
        }
        i = inf;
    }
}

} // namespace pramik2
