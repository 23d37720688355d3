// SPDX-License-Identifier: GPL-3.0-or-later
// Russian compound numerals in a Polish target.
//
// A Russian compound numeral agrees with its last word: двадцать один год
// counts like один год, двадцать три ученика like три ученика. Polish counts
// with the whole number: above one, a number that ends in jeden takes its
// noun in the genitive plural with an unchanging jeden (dwadzieścia jeden
// lat, dwadzieścia jeden książek).
//
// A span of time counted from now is Polish za: через пятнадцать минут is za
// piętnaście minut, через неделю za tydzień (przez is "during").
//
// The difference a comparative measures is на in Russian and o in Polish:
// на пять лет младше is o pięć lat młodszy, with the copula before it
// (Jest o pięć lat młodszy).
#include "engine/rules/RegulyZRosyjskiego.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

using namespace pramik2::literals;

void TRegulyZRosyjskiego::AgreeNumeralsEndingInOne() {
    constexpr TWordMatch kAnyForm = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int j = 1; j + 1 < WordList.Count(); ++j) {
        // Only the nominative and accusative: в двадцати одном городе keeps
        // the case of its preposition (w dwudziestu jeden miastach is left
        // to the rules of the oblique numerals).
        if (!WordIn(j, "<odin><odna><odno><odnu>", kAnyForm)) continue;
        if (!ClassIs(j - 1, kClassNumeral) && !HasFlag(j - 1, wf::Number)) continue;
        if (WordIn(j - 1, "<odin><odna><odno><odnu>", kAnyForm)) continue;
        const int noun = j + 1;
        if (!ClassIs(noun, kClassNoun) || !InNounGroup(noun) || !IsNounGroupEnd(noun)) continue;
        Word(j).NumberText = "jeden";
        Word(noun).CaseOverride = TPrzypadek::Genitive;
        Word(noun).TargetNumber = TLiczba::Plural;
        TCustomWypGrupa& g = *Word(noun).Group();
        g.ChosenCase = TPrzypadek::Genitive;
        g.TargetNumber = TLiczba::Plural;
        // год counts its many in lat.
        if (WordIs(noun, "god", kAnyForm)) Word(noun).NumberText = "lat";
        j = noun;
    }
}

void TRegulyZRosyjskiego::TranslateRussianCherezWithTime() {
    constexpr TWordMatch kAnyForm = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kUnits =
        "<sekunda><minuta><čas><den'><nedelâ><mesâc><god><polčasa><sutki><let>"_cp;
    for (int p = 0; p + 1 < WordList.Count(); ++p) {
        if (!WordIs(p, "čerez"_cp, kAnyForm) || HasFlag(p, wf::ForcedEquivalent)) continue;
        // Numerals, and adjectives such as несколько or пару, up to the noun.
        int e = p + 1;
        while (ValidWord(e) && (ClassIs(e, kClassNumeral) || HasFlag(e, wf::Number) ||
                                WordIn(e, "<neskol'ko><paru><para><polčasa>"_cp, kAnyForm)))
            ++e;
        if (e == p + 1 || !ValidWord(e)) continue;
        if (!WordInList(e, kUnits) && !WordIs(e, "let", kAnyForm)) continue;
        // The span before a после says how long after: через пять минут
        // после вызова is pięć minut po wezwaniu, in any tense.
        if (WordIs(e + 1, "posle", kAnyForm)) {
            Word(p).Emitted = false;
            Word(p).IncludeFlag(wf::ForcedEquivalent);
            continue;
        }
        // Told of the past it is "after" (через два года он вернулся: po
        // dwóch latach).
        bool past = false;
        for (int k = std::max(0, ClauseStart(p)); k <= ClauseEnd(p) && ValidWord(k); ++k)
            if (cat::RussianPastForms.Has(Word(k).Category) || cat::Past3Sg.Has(Word(k).Category))
                past = true;
        Word(p).ForceEquivalent(past ? "po *91 $6" : "za *91 $4");
        if (past)
            for (int k = p + 1; k <= e; ++k)
                if (InGroup(k)) Word(k).Group()->ChosenCase = TPrzypadek::Locative;
    }
}

// Whether the group after на at p is a count or a unit of measure (на
// пять лет, на год), not a thing (на каждого ребёнка).
bool TRegulyZRosyjskiego::CountAfterNa(int p) {
    static const std::string kUnits =
        "<god><mesâc><nedelâ><den'><čas><polčasa><minuta><metr><santimetr><kilogramm><gradus><procent><raz>"_cp;
    bool counted = false;
    for (int k = p + 1; ValidWord(k) && k <= GroupEnd(p + 1); ++k)
        counted = counted || ClassIs(k, kClassNumeral) || HasFlag(k, wf::Number);
    return counted || (IsOneWordNounGroup(p + 1) && WordInList(p + 1, kUnits));
}

// Whether на at p counts how much the verb of its clause changed something
// (Цены выросли на десять процентов: Ceny wzrosły o dziesięć procent), or
// by how much someone is late (опоздал на десять минут: spóźnił się o
// dziesięć minut; late for a train is na pociąg).
bool TRegulyZRosyjskiego::ChangedByCount(int p) {
    static const std::string kChange =
        "<vyrasti><rasti><uveličit'sâ><uveličit'><umen'šit'sâ><umen'šit'><snizit'sâ><snizit'><povysit'sâ>"
        "<povysit'><podorožat'><podeševet'><sokratit'sâ><sokratit'><upast'><pohudet'><popravit'sâ>"
        "<opozdat'><opazdyvat'>"_cp;
    const int v = FindClauseVerb(p);
    return v >= 0 && v < p && WordInList(v, kChange);
}

void TRegulyZRosyjskiego::TranslateRussianDifferenceNa() {
    constexpr TWordMatch kAnyForm = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    // The count may close the sentence (опоздал на час): only the comparative
    // needs a word after it.
    for (int p = 0; p + 1 < WordList.Count(); ++p) {
        if (!WordIs(p, "na", kAnyForm) || !ClassIs(p, kClassPreposition) || !InNounGroup(p + 1)) continue;
        const int comparative = GroupEnd(p + 1) + 1;
        if (!CountAfterNa(p)) continue;
        if (ChangedByCount(p)) {
            Word(p).ReplaceEquivalent("o");
            continue;
        }
        if (!ValidWord(comparative) || Word(comparative).Category != cat::RussianComparative) continue;
        Word(p).ReplaceEquivalent("o");
        // The copula put in before the comparative goes before o.
        if (!Word(comparative).InsertedBefore.empty() && Word(p).InsertedBefore.empty()) {
            Word(p).InsertedBefore = Word(comparative).InsertedBefore;
            Word(comparative).InsertedBefore.clear();
        }
        if (InGroup(comparative) && Word(p).InsertedBefore.empty()) {
            std::vector<std::string>& before = Word(comparative).Group()->BeforeTexts;
            for (const std::string& t : before) Word(p).AddInsertedBefore(t);
            before.clear();
        }
        p = comparative;
    }
}

// двадцать три ученика, двадцать пять студентов: a compound number that
// counts men is one genitive in Polish, every part of it and the noun
// (dwudziestu trzech uczniów, dwudziestu pięciu studentów); word by word
// only its last part took the men's form (dwadzieścia trzej uczniowie).
// After a preposition the case is the preposition's and is left alone.
void TRegulyZRosyjskiego::AgreeCompoundNumeralsWithMen() {
    auto numeral = [this](int k) { return ClassIs(k, kClassNumeral) && !HasFlag(k, wf::Number); };
    for (int j = 0; j + 2 < WordList.Count(); ++j) {
        if (!numeral(j) || numeral(j - 1) || InPrepositionalGroup(j)) continue;
        int noun = j + 1;
        while (numeral(noun)) ++noun;
        if (noun - j < 2 || !ClassIs(noun, kClassNoun) || !InNounGroup(noun)) continue;
        if (WordIn(noun - 1, "<odin><odna><odno><odnu>", TWordMatch::IgnoreCase)) continue;
        if (Word(noun).EquivalentTargetGender() != TRodzaj::MasculinePersonal) {
            j = noun;
            continue;
        }
        const std::string& cases = Word(noun).Group()->CaseString;
        if (cases.find_first_of("1A4D2B") == std::string::npos || InPrepositionalGroup(noun)) continue;
        for (int k = j; k <= GroupEnd(noun); ++k) {
            Word(k).CaseOverride = TPrzypadek::Genitive;
            if (k >= noun) Word(k).TargetNumber = TLiczba::Plural;
        }
        j = noun;
    }
}

namespace {

constexpr TWordMatch kAnyCountForm = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
const std::string& QuantityWords() {
    static const std::string words = "<neskol'ko><mnogo><mnogie><malo>"_cp;
    return words;
}
// A Russian word and its Polish equivalent.
struct TCountWord {
    std::string Russian, Polish;
};

const std::string& CollectiveNumerals() {
    static const std::string words = "<dvoe><troe><četvero><pâtero><šestero><semero><oboe>"_cp;
    return words;
}

} // namespace

// The verb whose subject the count from first to its noun at noun is: the
// clause's finite verb right after it (adverbs and particles may stand
// between) or right before it when nothing before the verb can be its
// subject; a verb of the third person, plural or neuter (пришли, пришло,
// ждут, ждёт). -1 when none.
int TRegulyZRosyjskiego::CountedSubjectVerb(int first, int noun) {
    const TZbiorKlas between = WordClassBit(kClassAdverb) | WordClassBit(kClassParticle);
    // A count ending in один agrees as one (Двадцать один студент сдал).
    const bool one = WordIn(noun - 1, "<odin><odna><odno>", kAnyCountForm);
    auto third = [this, one](int v) {
        return CategoryIs(v, cat::Present3Sg) || CategoryIs(v, cat::Present3Pl) ||
               CategoryIs(v, cat::Past3SgNeut) || CategoryIs(v, cat::RussianPastPlural) ||
               (one && CategoryIn(v, cat::Past3Sg));
    };
    // An age (Ей было тридцать лет, Деду исполнилось восемьдесят лет) is
    // mieć and skończyć in Polish, whose subject is the person.
    auto free = [this](int v) { return !WordInList(v, "<byt'><ispolnit'sâ><ispolnât'sâ><ispolnit'>"_cp); };
    int v = noun + 1;
    while (ClassIn(v, between)) ++v;
    if (ValidWord(v) && IsFiniteVerb(v)) return third(v) && free(v) ? v : -1;
    v = first - 1;
    while (ClassIn(v, between)) --v;
    if (!ValidWord(v) || !IsFiniteVerb(v) || !third(v) || !free(v)) return -1;
    // Купили пять книг: after a verb of doing to something in the plural
    // the count is its object.
    if (IsTransitiveVerb(v) && CategoryIs(v, cat::RussianPastPlural)) return -1;
    if (IsTransitiveVerb(v) && CategoryIs(v, cat::Present3Pl)) return -1;
    int clauseFirst, clauseLast;
    ClauseSpan(v, clauseFirst, clauseLast);
    for (int k = std::max(clauseFirst, 0); k < v; ++k) {
        if (!ClassIs(k, kClassNoun) && !ClassIs(k, kClassPronoun)) continue;
        if (!InPrepositionalGroup(k) && Word(k).CaseString.find_first_of("1A") != std::string::npos)
            return -1;
    }
    return v;
}

// Whether the count from first to last of a Polish subject makes its verb
// neuter: all but one and two to four of things, and a compound number
// ending in two to four of men.
bool TRegulyZRosyjskiego::CountMakesVerbNeuter(int first, int last, bool men) {
    if (WordIn(last, QuantityWords(), kAnyCountForm) || WordInList(last, CollectiveNumerals())) return true;
    const bool one = WordIn(last, "<odin><odna><odno>", kAnyCountForm);
    const bool twoToFour = WordIn(last, "<dva><dve><tri><četyre><oba><obe>"_cp, kAnyCountForm);
    if (HasFlag(last, wf::Number)) {
        const std::string& t = Word(last).Text;
        if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 9) return false;
        const long value = std::stol(t);
        const long unit = value % 10, tens = value % 100 / 10;
        if (tens == 1 || unit == 0 || unit > 4) return true;
        return unit == 1 ? value > 1 : men;
    }
    if (one) return last > first;
    if (twoToFour) return last > first && men;
    return true;
}

// Пять человек пришли, Двадцать два студента сдали экзамен, Трое друзей
// ждали, Многие люди любят музыку: a subject counted by five or more, by a
// compound number of men, by a collective numeral or by a word of quantity
// makes a Polish verb neuter singular (Pięć osób przyszło, Dwudziestu dwóch
// studentów zdało egzamin, Trzech przyjaciół czekało, Wielu ludzi lubi
// muzykę), where Russian says it either way and most often in the plural.
// The count takes its noun's gender, and for men the genitive (pięciu
// studentów); a collective numeral of men is the cardinal (trzech
// przyjaciół, not troje). Two to four things alone stay plural (Dwie
// książki leżały; Dwaj studenci czytają).
void TRegulyZRosyjskiego::AgreeVerbsWithCountedSubjects() {
    auto count = [this](int k) {
        return ValidWord(k) && ((ClassIs(k, kClassNumeral) && !HasFlag(k, wf::Ordinal)) ||
                                WordIn(k, QuantityWords(), kAnyCountForm));
    };
    static const std::vector<TCountWord> kMenCardinals{{"dvoe", "dwóch"_cp},
                                                       {"troe", "trzech"},
                                                       {"četvero"_cp, "czterech"},
                                                       {"pâtero"_cp, "pięciu"_cp},
                                                       {"šestero"_cp, "sześciu"_cp},
                                                       {"semero", "siedmiu"},
                                                       {"oboe", "obu"}};
    for (int j = 0; j + 1 < WordList.Count(); ++j) {
        // A number in figures at the head of a line is a code (451 Объект не
        // является списком).
        // A count in an oblique case (в возрасте восьми лет, детей пяти и
        // восьми лет) is no subject.
        if (!count(j) || count(j - 1) || ClassIs(j - 1, kClassPreposition) || InPrepositionalGroup(j) ||
            HasFlag(j, wf::Number) || Word(j).Category == cat::QuantifierGenitive)
            continue;
        int last = j;
        while (count(last + 1)) ++last;
        // один after the tens is read as an adjective (двадцать один).
        if (ClassIs(last, kClassNumeral) && WordIn(last + 1, "<odin><odna><odno>", kAnyCountForm)) ++last;
        int noun = last + 1;
        while (ClassIs(noun, kClassAdjective)) ++noun;
        if (!ClassIs(noun, kClassNoun) || InPrepositionalGroup(noun)) continue;
        // An adjective between is the noun's own (пять новых книг), not a
        // noun read as one (несколько дорог местного значения).
        bool own = true;
        for (int k = last + 1; k < noun; ++k)
            own = own && InGroup(k) && InGroup(noun) && Word(k).Group() == Word(noun).Group();
        if (!own) continue;
        const int first = j;
        j = noun;
        const TRodzaj gender = Word(noun).EquivalentTargetGender();
        const bool men = gender == TRodzaj::MasculinePersonal;
        const int verb = CountedSubjectVerb(first, noun);
        if (verb < 0) continue;
        if (!CountMakesVerbNeuter(first, last, men)) {
            // Twenty-two things are many things (Dwadzieścia dwie książki
            // leżały), whatever the tens alone would make the verb.
            if (last > first) {
                Word(verb).SubjectGender = gender;
                Word(verb).SubjectNumber = TLiczba::Plural;
                Word(verb).SubjectPerson = 6;
            }
            continue;
        }
        for (int k = first; k <= last; ++k) {
            if (men) {
                Word(k).CaseOverride = TPrzypadek::Genitive;
                for (const TCountWord& c : kMenCardinals)
                    if (WordEquals(k, c.Russian)) Word(k).NumberText = c.Polish;
            } else {
                // The nominative of things is their accusative (pięć osób).
                Word(k).TargetGender = gender;
                Word(k).CaseOverride = TPrzypadek::Accusative;
            }
        }
        // A mass noun stays singular (Сколько времени прошло: Ile czasu
        // minęło).
        const bool plural = Word(noun).CaseString.find_first_of("ABCDEF") != std::string::npos;
        for (int k = last + 1; k <= noun; ++k) {
            Word(k).CaseOverride = TPrzypadek::Genitive;
            if (plural) Word(k).TargetNumber = TLiczba::Plural;
        }
        TCustomWypSlowo& v = Word(verb);
        v.SubjectGender = TRodzaj::Neuter;
        v.SubjectNumber = TLiczba::Singular;
        v.SubjectPerson = 9;
    }
}

// Я не ем мяса уже пять лет, Сын уже неделю живёт у друга: уже before a
// span of time with a verb of the present counts how long it has lasted so
// far, which Polish says with od and the genitive (od pięciu lat, od
// tygodnia); word for word "już pięć lat" reads as an age or a distance.
void TRegulyZRosyjskiego::TranslateRussianDurationSoFar() {
    constexpr TWordMatch kAnyForm = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kUnits = "<god><mesâc><nedelâ><den'><čas><polčasa><minuta><let><sutki>"_cp;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!WordIs(i, "uže"_cp, kAnyForm) || !Word(i).Emitted) continue;
        int e = i + 1;
        while (ValidWord(e) && (ClassIs(e, kClassNumeral) || HasFlag(e, wf::Number))) ++e;
        const bool counted = e > i + 1;
        if (!ValidWord(e) || !(WordInList(e, kUnits) || WordIs(e, "let", kAnyForm)) ||
            InPrepositionalGroup(e))
            continue;
        if (!counted && !WordIn(e, "<god><mesâc><nedelű><den'><čas>"_cp, kAnyForm)) continue;
        int first, last;
        CommaSpan(i, first, last);
        int verb = -1;
        for (int k = first; k <= last && verb < 0; ++k)
            if (IsFiniteVerb(k)) verb = k;
        if (verb < 0 || !rules::Between(Word(verb).Category, cat::Present1Sg, cat::Present3Pl)) continue;
        Word(i).NumberText = "od";
        for (int k = i + 1; k <= e; ++k) {
            Word(k).CaseOverride = TPrzypadek::Genitive;
            if (InGroup(k)) Word(k).Group()->ChosenCase = TPrzypadek::Genitive;
        }
        if (counted) Word(e).TargetNumber = TLiczba::Plural;
        i = e;
    }
}

// Лет двадцать тому назад, минут через десять, килограмма три: a counted noun
// put before its number says the number is a guess. The words go back into
// the order of a count before anything reads them as groups (word for word
// the noun read as a thing of its own: rok dwadzieścia temu), and
// MarkApproximateCounts says the guess once the groups are made.
void TRegulyZRosyjskiego::InvertRussianApproximateCounts() {
    constexpr TWordMatch kAnyForm = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kUnits =
        "<god><let><minuta><sekunda><čas><den'><nedelâ><mesâc><raz><čelovek><rubl'><dollar><kilometr><metr>"
        "<kilogramm><gramm><litr><štuka><gradus><kilo>"_cp;
    const TZbiorKlas before = WordClassBit(kClassNone) | WordClassBit(kClassConjunction) |
                              WordClassBit(kClassVerb) | WordClassBit(kClassAdverb) |
                              WordClassBit(kClassParticle) | WordClassBit(kClassPronoun);
    // A number in figures after its noun names it (страница 2, неделя 1).
    auto number = [&](int k) {
        return ValidWord(k) && ClassIs(k, kClassNumeral) && !HasFlag(k, wf::Number) &&
               !WordIn(k, "<odin><odna><odno><odnu><pervyj><vtoroj>"_cp, kAnyForm);
    };
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassNoun) || !WordInList(i, kUnits) || (i > 0 && !ClassIn(i - 1, before))) continue;
        // A preposition of time may stand between them (часа через два).
        const bool preposition =
            WordIn(i + 1, "<čerez><na><za>"_cp, kAnyForm) && ClassIs(i + 1, kClassPreposition);
        const int first = preposition ? i + 2 : i + 1;
        int last = first;
        while (number(last)) ++last;
        --last;
        if (last < first) continue;
        WordList.MoveWord(i, last + 1);
        // The noun now stands at last. Its blank after it stood before the
        // number; a mark the number had glued to it follows the noun now
        // (лет десять, когда).
        if (ValidWord(last + 1) && !Word(last + 1).Text.empty() &&
            std::string_view(",.:;!?)").find(Word(last + 1).Text[0]) != std::string_view::npos) {
            std::string& after = WordList.BeforeAfter(last).After;
            while (!after.empty() && after.back() == ' ') after.pop_back();
        }
        i = last;
    }
}

// Polish says a guessed number with jakieś before it, after what the rules
// put before its group (Ma jakieś czterdzieści lat; za jakieś dwie godziny).
// The count is one whose noun stood before it in the source.
void TRegulyZRosyjskiego::MarkApproximateCounts() {
    auto number = [this](int k) { return ClassIs(k, kClassNumeral) || HasFlag(k, wf::Number); };
    for (int k = 0; k + 1 < WordList.Count(); ++k) {
        if (!number(k) || number(k - 1)) continue;
        int noun = k;
        while (number(noun)) ++noun;
        // A word a rule put in has no place in the source.
        if (!ValidWord(noun) || !ClassIs(noun, kClassNoun) || Word(noun).EndPos <= 0 ||
            Word(noun).StartPos >= Word(k).StartPos)
            continue;
        if (InGroup(k) && GroupStart(k) == k)
            Word(k).Group()->BeforeTexts.push_back("jakieś"_cp.str());
        else
            Word(k).AddInsertedBefore("jakieś"_cp.str());
        k = noun;
    }
}

} // namespace pramik2

namespace pramik2 {

namespace {

using namespace pramik2::literals;

// The Russian tens and the stem of their Polish ordinal; the units' ordinals
// with the stem their Polish ordinal is written with.
struct TStem {
    std::string Russian, Polish;
};
const std::vector<TStem>& Tens() {
    static const std::vector<TStem> tens{{"dvadcat'", "dwudziest"},
                                         {"tridcat'", "trzydziest"},
                                         {"sorok", "czterdziest"},
                                         {"pât'desât"_cp, "pięćdziesiąt"_cp},
                                         {"šest'desât"_cp, "sześćdziesiąt"_cp},
                                         {"sem'desât"_cp, "siedemdziesiąt"_cp},
                                         {"vosem'desât"_cp, "osiemdziesiąt"_cp},
                                         {"devânosto"_cp, "dziewięćdziesiąt"_cp}};
    return tens;
}
const std::vector<TStem>& Units() {
    static const std::vector<TStem> units{
        {"pervyj", "pierwsz"},      {"vtoroj", "drug"},      {"tretij", "trzec"},
        {"četvërtyj"_cp, "czwart"}, {"pâtyj"_cp, "piąt"_cp}, {"šestoj"_cp, "szóst"_cp},
        {"sed'moj", "siódm"_cp},    {"vos'moj", "ósm"_cp},   {"devâtyj"_cp, "dziewiąt"_cp}};
    return units;
}

// The hard adjective ending that stands for the ending of a unit's ordinal
// after its stem: drugiego, trzeciej and the like write an i that the stem's
// consonant needs, dwudziestego and dwudziestej do not.
std::string HardEnding(std::string_view ending) {
    if (ending.empty() || ending.front() != 'i') return std::string(ending);
    ending.remove_prefix(1);
    if (ending.empty() || ending.front() == 'm' || ending.front() == 'c') return "y" + std::string(ending);
    return std::string(ending);
}

} // namespace

// Polish writes both the tens and the unit of a compound ordinal as
// ordinals, where Russian writes the tens as a cardinal: двадцать пятого мая
// is dwudziestego piątego maja, на двадцать третьем этаже na dwudziestym
// trzecim piętrze (the hundreds and thousands of a year stay cardinal: w
// tysiąc dziewięćset osiemdziesiątym piątym roku). The tens take the ending
// the unit was written with. A day of a month is a masculine in Polish (dzień)
// where Russian makes it a neuter (число): двадцать первое июня is
// dwudziesty pierwszy czerwca. Runs on the written words.
void TRegulyZRosyjskiego::WritePolishCompoundOrdinals() {
    if (SourceLang() != kLangRussian) return;
    static const std::string kMonths =
        "<stycznia><lutego><marca><kwietnia><maja><czerwca><lipca><sierpnia><września><października>"
        "<listopada><grudnia>"_cp;
    for (int u = 0; u < WordList.Count(); ++u) {
        TCustomWypSlowo& unit = Word(u);
        const auto stem = std::find_if(Units().begin(), Units().end(),
                                       [&](const TStem& s) { return WordEquals(u, s.Russian); });
        if (stem == Units().end() || !unit.Emitted) continue;
        std::string text = LowerCase1250(unit.OutputText);
        if (!text.starts_with(stem->Polish)) continue;
        // A day of a month standing as a neuter: pierwsze maja is pierwszy.
        if (ValidWord(u + 1) && InAngleList(LowerCase1250(Word(u + 1).OutputText), kMonths, false, false) &&
            text.ends_with("e")) {
            text.resize(text.size() - (text.ends_with("ie") ? 2 : 1));
            text += stem->Polish.ends_with("c") || stem->Polish.ends_with("g") ? "i" : "y";
            unit.OutputText = ApplyCaseStyle(text, DetectCaseStyle(unit.OutputText));
        }
        const int t = u - 1;
        const auto tens = std::find_if(Tens().begin(), Tens().end(),
                                       [&](const TStem& s) { return WordEquals(t, s.Russian); });
        if (tens == Tens().end() || !Word(t).Emitted) continue;
        const std::string written =
            tens->Polish + HardEnding(std::string_view(text).substr(stem->Polish.size()));
        Word(t).OutputText = ApplyCaseStyle(written, DetectCaseStyle(Word(t).OutputText));
    }
}

} // namespace pramik2
