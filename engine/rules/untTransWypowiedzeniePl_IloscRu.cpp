// SPDX-License-Identifier: GPL-3.0-or-later
// Russian quantities in a Polish target.
//
// A limit on a quantity is a comparative with the genitive in Russian (не
// меньше двух недель, не позже восьми, не более ста рублей) and a phrase of
// its own in Polish, after which the count stands in the case of its place in
// the clause: co najmniej dwa tygodnie, najpóźniej o ósmej, nie więcej niż sto
// rubli. Word for word the comparative kept the genitive and lost its niż
// (nie mniej dwu tygodni).
//
// People counted are osoby in Polish: сколько человек, десять человек is ile
// osób, dziesięć osób (ludzi after a number, człowiek after ile are wrong).
//
// After a word of quantity (много, мало, столько, сколько …) the counted noun
// is a Polish genitive as it is a Russian one: a form that can only be the
// genitive singular there is a mass (мало зелени: mało zieleni), the rest a
// genitive plural (так много звёзд: tyle gwiazd), not the nominative plural the
// same Russian form also spells.
#include "engine/rules/RegulyLeksykalne.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr TWordMatch kAnyForm = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

// The limits, by the Russian comparative after не: the Polish phrase that
// says the limit of a count, and whether the limit is a time of day or a day
// (позже, позднее, раньше) rather than an amount.
struct TQuantityLimit {
    std::string Comparatives;
    std::string Polish;
    bool Time;
};

const TQuantityLimit kLimits[] = {
    {"<men'še><menee>"_cp, "co najmniej", false},
    {"<bol'še><bolee>"_cp, "nie więcej niż"_cp, false},
    {"<pozže><pozdnee>"_cp, "najpóźniej"_cp, true},
    {"<ran'še><ranee>"_cp, "najwcześniej"_cp, true},
};

// The Russian parts of the day after a clock hour and their Polish words.
const std::string kDayParts[] = {"utra"_cp, "rano",           "večera"_cp, "wieczorem",
                                 "dnâ"_cp,  "po południu"_cp, "noči"_cp,   "w nocy"};

// Units a limit counts without a number (не больше часа: nie więcej niż godzinę).
const std::string kUnits = "<čas><minuta><sekunda><nedelâ><mesâc><god><den'><sutki><polčasa>"_cp;

// The words of quantity that take the genitive of what they count.
const std::string kQuantifiers =
    "<mnogo><malo><nemnogo><nemalo><stol'ko><skol'ko><neskol'ko><tak mnogo><tak malo><sliškom mnogo>"
    "<očen' mnogo><dostatočno><nedostatočno><bol'še><men'še><pobol'še><pomen'še>"_cp;

// Digits ending in 2, 3 or 4 but not 12, 13, 14: a count whose noun is a
// Polish nominative plural (22 dni, 3 tygodnie).
bool FewByDigits(std::string_view t) {
    const std::size_t n = t.size();
    if (n == 0 || t[n - 1] < '2' || t[n - 1] > '4') return false;
    return n == 1 || t[n - 2] != '1';
}

// Thousands and millions: nouns that count as numbers do.
const std::string kThousands = "<tysâča><tysâči><tysâč><million><milliona><millionov>"_cp;

// Russian collectives, singular in form, whose Polish words count in the
// plural.
const std::string kPluralCollectives =
    "<ryba><mebel'><kartoška><kartofel'><klubnika><malina><černika><zemlânika><vinograd><posuda><odežda>"_cp;

} // namespace

// A count from word e on (a numeral or a number and its noun): its last word.
int TRegulyLeksykalne::CountEnd(int e) {
    int k = e;
    while (ValidWord(k + 1) && (ClassIs(k + 1, kClassNumeral) || HasFlag(k + 1, wf::Number))) ++k;
    if (ClassIs(k + 1, kClassNoun)) ++k;
    return k;
}

// The count from e to last takes the case of its place in the clause, the
// accusative of an amount (co najmniej dwa tygodnie, nie więcej niż sto
// rubli): its numbers are accusatives, its noun too after two, three, four
// or no number, but stays the genitive plural after five and more.
void TRegulyLeksykalne::CountAsAmount(int e, int last) {
    bool few = !ClassIs(e, kClassNumeral) && !HasFlag(e, wf::Number);
    // The numbers take the gender of the Polish noun (trzy godziny, not the
    // men's trzech).
    const TRodzaj gender = ClassIs(last, kClassNoun) ? Word(last).EquivalentTargetGender() : TRodzaj::None;
    for (int k = e; k <= last; ++k) {
        if (gender != TRodzaj::None) Word(k).TargetGender = gender;
        if (ClassIs(k, kClassNumeral) || HasFlag(k, wf::Number)) {
            few = WordIn(k, "<dva><dve><tri><četyre><oba><obe>"_cp, kAnyForm) || FewByDigits(Word(k).Text);
            Word(k).CaseOverride = TPrzypadek::Accusative;
        } else if (ClassIs(k, kClassNoun) && few) {
            Word(k).CaseOverride = TPrzypadek::Accusative;
            if (k > e) Word(k).TargetNumber = TLiczba::Plural;
        }
        if (InGroup(k)) Word(k).Group()->ChosenCase = TPrzypadek::Accusative;
    }
}

// A time limit before a clock hour at e (не позже восьми, не раньше семи
// утра): the Polish hour after o, the hour noun dropped, the part of the day
// in its Polish word. False when e is no clock hour.
bool TRegulyLeksykalne::LimitAtClockHour(int i, int e, const std::string& polish) {
    const int hour = RussianHourValue(e);
    if (!hour || ClassIs(e + 1, kClassNumeral)) return false;
    int after = e + 1;
    if (WordIn(after, "<čas><časa><časov>"_cp, kAnyForm)) {
        Word(after).Emitted = false;
        ++after;
    }
    std::string dayPart;
    for (int k = 0; k < 8 && dayPart.empty(); k += 2)
        if (WordIs(after, kDayParts[k])) dayPart = kDayParts[k + 1];
    // A noun counted by the number is a count, not an hour (не позже пяти
    // минут, не раньше двух лет).
    if (dayPart.empty() && ClassIs(after, kClassNoun) && after == e + 1) return false;
    Word(i).NumberText = polish + " o";
    Word(e).NumberText = PolishClockHour(hour);
    Word(e).TargetLanguage = TargetLang();
    if (!dayPart.empty()) {
        Word(after).NumberText = dayPart;
        Word(after).TargetLanguage = TargetLang();
    }
    return true;
}

void TRegulyLeksykalne::TranslateRussianQuantityLimits() {
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        // как минимум, как максимум before a count: co najmniej, najwyżej.
        if (WordIs(i, "kak", kAnyForm) && WordIn(i + 1, "<minimum><maksimum>", kAnyForm) &&
            (ClassIs(i + 2, kClassNumeral) || HasFlag(i + 2, wf::Number) || WordInList(i + 2, kUnits))) {
            Word(i).Emitted = false;
            Word(i + 1).NumberText =
                WordIs(i + 1, "minimum", kAnyForm) ? std::string("co najmniej") : std::string("najwyżej"_cp);
            Word(i + 1).TargetLanguage = TargetLang();
            i += 1;
            continue;
        }
        const bool ne = WordIs(i, "ne", kAnyForm);
        const int c = ne ? i + 1 : i;
        const TQuantityLimit* limit = nullptr;
        for (const TQuantityLimit& l : kLimits)
            if (WordIn(c, l.Comparatives, kAnyForm)) limit = &l;
        if (!limit) continue;
        int e = c + 1;
        const bool chem = WordIs(e, "čem"_cp, kAnyForm);
        if (chem) ++e;
        if (!ValidWord(e)) continue;
        const bool counted =
            ClassIs(e, kClassNumeral) || HasFlag(e, wf::Number) || WordIn(e, kThousands, kAnyForm) ||
            (ClassIs(e, kClassPreposition) && (ClassIs(e + 1, kClassNumeral) || HasFlag(e + 1, wf::Number)));
        if (limit->Time) {
            if (!ne) continue;
            if (counted && LimitAtClockHour(i, e, limit->Polish)) {
                Word(c).Emitted = false;
                if (chem) Word(c + 1).Emitted = false;
                i = e;
                continue;
            }
            // не позднее пятницы, не позже конца месяца: najpóźniej do piątku.
            if (limit != &kLimits[2] || !ClassIs(e, kClassNoun) || chem) continue;
            Word(i).NumberText = limit->Polish;
            Word(c).NumberText = "do";
            Word(c).TargetLanguage = TargetLang();
            for (int k = e; k <= (InGroup(e) ? GroupEnd(e) : e); ++k) {
                Word(k).CaseOverride = TPrzypadek::Genitive;
                if (InGroup(k)) Word(k).Group()->ChosenCase = TPrzypadek::Genitive;
            }
            i = e;
            continue;
        }
        // An amount: a number, or a unit of time counted once (не больше часа).
        const bool unit =
            !counted && WordInList(e, kUnits) && Word(e).CaseString.find('2') != std::string::npos;
        if (!counted && !unit) continue;
        // Without не меньше and менее are mniej niż, больше and более ponad
        // (меньше двух недель: mniej niż dwa tygodnie, более трёхсот человек:
        // ponad trzysta osób).
        if (!ne && ClassIs(e, kClassPreposition)) continue;
        // After a preposition of its own (не менее чем из восьми) the count
        // keeps the preposition's case.
        if (ne) {
            Word(i).Emitted = false;
            Word(c).NumberText = limit->Polish;
        } else {
            Word(c).NumberText = limit == &kLimits[0] ? std::string("mniej niż"_cp) : std::string("ponad");
        }
        Word(c).TargetLanguage = TargetLang();
        if (chem) Word(c + 1).Emitted = false;
        // The copula a verbless clause got before its count goes before the
        // limit (jest nie więcej niż dwudziestu uczniów).
        const int first = ne ? i : c;
        if (!Word(e).InsertedBefore.empty() && Word(first).InsertedBefore.empty()) {
            Word(first).InsertedBefore = Word(e).InsertedBefore;
            Word(e).InsertedBefore.clear();
        }
        if (InGroup(e) && GroupStart(e) == e && Word(first).InsertedBefore.empty()) {
            std::vector<std::string>& before = Word(e).Group()->BeforeTexts;
            for (const std::string& t : before) Word(first).AddInsertedBefore(t);
            before.clear();
        }
        // Moved to the first word the sentence writes, it takes the capital
        // (Ему меньше двадцати лет: dwadzieścia lat: Ma mniej niż dwadzieścia lat).
        std::string& moved = Word(first).InsertedBefore;
        bool opens = !moved.empty();
        for (int k = 0; k < first && opens; ++k) opens = !Word(k).Emitted;
        if (opens) moved = UpperCase1250(moved.substr(0, 1)) + moved.substr(1);
        if (ClassIs(e, kClassNoun)) {
            // A unit or a thousand counted once: its accusative singular
            // (nie więcej niż godzinę, nie więcej niż tysiąc rubli).
            Word(e).CaseOverride = TPrzypadek::Accusative;
            Word(e).TargetNumber = TLiczba::Singular;
        } else if (!ClassIs(e, kClassPreposition)) {
            CountAsAmount(e, CountEnd(e));
        }
        i = e;
    }
}

void TRegulyLeksykalne::CountRussianPeopleAsOsoby() {
    for (int i = 1; i < WordList.Count(); ++i) {
        // Only the genitive plural spells человек after a number.
        if (!WordIs(i, "čelovek"_cp, TWordMatch::IgnoreCase) ||
            Word(i).CaseString.find('B') == std::string::npos)
            continue;
        const bool number = ((ClassIs(i - 1, kClassNumeral) || HasFlag(i - 1, wf::Number)) &&
                             !WordIn(i - 1, "<odin><odna><odno><odnu><1>", kAnyForm)) ||
                            WordIn(i - 1, kThousands, kAnyForm);
        if (!number && !WordInList(i - 1, kQuantifiers)) continue;
        Word(i).ReplaceEquivalent("osoba *28");
        Word(i).CaseOverride = TPrzypadek::Genitive;
        Word(i).TargetNumber = TLiczba::Plural;
        Word(i).TargetGender = TRodzaj::Feminine;
        // The number counts women's things now (dwanaście osób, not the
        // men's dwunastu).
        for (int k = i; k >= 0 && (k == i || ClassIs(k, kClassNumeral) || HasFlag(k, wf::Number)); --k) {
            Word(k).TargetGender = TRodzaj::Feminine;
            if (InGroup(k)) Word(k).Group()->TargetGender = TRodzaj::Feminine;
        }
    }
}

void TRegulyLeksykalne::AgreeNounsWithRussianQuantifiers() {
    for (int q = 0; q + 1 < WordList.Count(); ++q) {
        // A limit turned into its Polish phrase has said its count's case.
        if (!WordInList(q, kQuantifiers) || !Word(q).NumberText.empty() || ClassIs(q + 1, kClassNumeral) ||
            HasFlag(q + 1, wf::Number))
            continue;
        // много, сколько are numerals and open the group they count; мало,
        // столько stand before it.
        const bool inside = InGroup(q) && InGroup(q + 1) && GroupStart(q + 1) == GroupStart(q);
        if (!inside && !IsNounGroupStart(q + 1)) continue;
        const int last = GroupEnd(q + 1);
        int head = last;
        while (head > q && !ClassIs(head, kClassNoun)) --head;
        if (head <= q) continue;
        const std::string& cases = Word(head).CaseString;
        // A Russian collective whose Polish word counts in the plural (много
        // рыбы: dużo ryb, мало мебели: mało mebli) is a plural whatever its
        // form.
        const bool plural = cases.find('B') != std::string::npos || WordInList(head, kPluralCollectives);
        if (!plural && cases.find('2') == std::string::npos) continue;
        const TLiczba number = plural ? TLiczba::Plural : TLiczba::Singular;
        for (int k = q + 1; k <= last; ++k) {
            Word(k).CaseOverride = TPrzypadek::Genitive;
            Word(k).TargetNumber = number;
        }
        TCustomWypGrupa& g = *Word(head).Group();
        if (!inside) g.ChosenCase = TPrzypadek::Genitive;
        g.TargetNumber = number;
        q = last;
    }
}

// не хватает, не хватало, не хватит: Polish says what is missing with brakować
// and no negation (Нам не хватает денег: Brakuje nam pieniędzy); the
// perfective with zabraknąć (не хватило времени: zabrakło czasu).
void TRegulyLeksykalne::TranslateRussianShortfall() {
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordIs(i, "ne", kAnyForm) || !ValidWord(i + 1)) continue;
        const int v = i + 1;
        const bool imperfective = WordIn(v, "<hvataet><hvatalo><hvatali>"_cp, kAnyForm);
        if (!imperfective && !WordIn(v, "<hvatit><hvatilo><hvatili>"_cp, kAnyForm)) continue;
        Word(i).Emitted = false;
        Word(v).ReplaceEquivalent(imperfective ? std::string("brakować *5"_cp)
                                               : std::string("zabraknąć *6"_cp));
    }
}

} // namespace pramik2
