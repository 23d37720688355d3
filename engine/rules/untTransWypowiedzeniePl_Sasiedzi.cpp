// SPDX-License-Identifier: GPL-3.0-or-later
// Equivalents that a neighbour decides: zostać, zostawać and stać się by
// their complement, each saying in Polish what Russian says with two or
// three verbs; osoba counted by a numeral; mieć rację by its subject;
// najbardziej by the word it qualifies; uważaj! as a warning; płynnie by
// what flows, a speech or a movement; w języku by what the language carries;
// udać się by where one goes.
// The dictionary can give only one equivalent first.
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

enum class Complement { None, Passive, Instrumental, Other };

constexpr auto kHappen = "slučit'sâ *6"_cp;
constexpr auto kBecome = "stat' *6"_cp;
constexpr auto kBecoming = "stanovit'sâ *5"_cp;
constexpr auto kRemain = "ostat'sâ *6"_cp;
constexpr auto kRemaining = "ostavat'sâ *5"_cp;
// The counted form: пять человек, not «пять людей».
constexpr auto kPersonsCounted = "čelovek *9"_cp;
// The short adjective that says "right" in the present, without быть.
constexpr auto kRightMasculine = "prav *9"_cp;
constexpr auto kRightFeminine = "prava *9"_cp;
constexpr auto kRightPlural = "pravy *9"_cp;
constexpr auto kWasRightMasculine = "byl prav *9"_cp;
constexpr auto kWasRightFeminine = "byla prava *9"_cp;
constexpr auto kWasRightPlural = "byli pravy *9"_cp;
constexpr auto kMost = "naibolee *9"_cp;
constexpr auto kCareful = "ostorožno *9"_cp;
constexpr auto kWatch = "smotret' *5"_cp;
constexpr auto kMidnight = "polnoč' *2"_cp;
constexpr auto kAtTime = "v *91 $4"_cp;
constexpr auto kHalf = "polovina *20"_cp;
constexpr auto kAtLast = "nakonec *9"_cp;
constexpr auto kDropIn = "zaglânút' *6"_cp;
constexpr auto kDroppingIn = "zaglâdyvat' *5"_cp;
constexpr auto kDativeClitics = "<mi><ci><mu><jej><nam><wam><im><mnie><tobie><jemu>"_cp;
// Determiners in the genitive, whose case the analysis may leave open.
constexpr auto kGenitiveDeterminers =
    "<tego><tej><tych><tamtego><tamtej><tamtych><jego><jej><ich><mojego><mojej><moich><twojego><twojej>"
    "<naszego><naszej><naszych><waszego><waszej><swojego><swojej><swoich><każdego><każdej><całego><całej>"_cp;

// najbardziej is больше всего with a verb (najbardziej lubię lody) and
// наиболее before an adjective or an adverb (najbardziej znany aktor:
// наиболее известный актёр), where «больше всего известный» is no Russian.
void ChooseMostBeforeAdjective(TRegulyZPolskiego& u) {
    for (int i = 0; i + 1 < u.WordList.Count(); ++i) {
        if (u.HasFlag(i, wf::ForcedEquivalent) || u.Word(i).Lemma != "najbardziej") continue;
        if (u.ClassIs(i + 1, kClassAdjective) || u.ClassIs(i + 1, kClassAdverb))
            u.Word(i).ForceEquivalent(kMost);
    }
}

// uważaj! alone, or before a comma, is a warning: осторожно, not «считай»
// (uważam, że… is считаю); before żeby it is смотри, чтобы…
void ChooseWarning(TRegulyZPolskiego& u) {
    for (int i = 0; i < u.WordList.Count(); ++i) {
        if (u.HasFlag(i, wf::ForcedEquivalent) || u.Word(i).Lemma != "uważać"_cp.str()) continue;
        const int c = u.Word(i).Category;
        if (c != cat::Imperative2Sg && c != cat::Imperative2Pl && c != cat::Present2PlOrImperative) continue;
        if (u.ValidWord(i + 1) && !u.WordIn(i + 1, "<,><!><.><:>")) continue;
        // uważaj, żeby nie…: смотри, чтобы не…
        const bool purpose = u.WordIn(i + 1, "<,>") && u.WordIn(i + 2, "<żeby><żeby1><aby><by><czy>"_cp);
        u.Word(i).ForceEquivalent(purpose ? kWatch.view() : kCareful.view());
    }
}

// północ after a preposition of time is midnight (o północy, po północy,
// do północy, około północy: в полночь, после полуночи); the north is na
// północy, z północy, and o północy kraju with the region after it.
void ChooseMidnight(TRegulyZPolskiego& u) {
    for (int i = 1; i < u.WordList.Count(); ++i) {
        if (u.HasFlag(i, wf::ForcedEquivalent) || u.Word(i).Lemma != "północ"_cp.str()) continue;
        if (!u.WordIn(i - 1, "<o><po><przed><około><koło><do><O><Po><Przed><Około><Koło><Do>"_cp,
                      TWordMatch::IgnoreHomonymNumber))
            continue;
        if (u.ValidWord(i + 1) && u.ClassIs(i + 1, kClassNoun)) continue;
        u.Word(i).ForceEquivalent(kMidnight);
        // At midnight is в полночь, never «о полуночи».
        if (u.WordIn(i - 1, "<o><O>", TWordMatch::IgnoreHomonymNumber))
            u.Word(i - 1).ForceEquivalent(kAtTime);
    }
}

// połowa of a month or a year is its middle (w połowie maja: в середине
// мая), but the first or second half is a half (w drugiej połowie roku: во
// второй половине года); the ordinal keeps it from the middle.
void KeepNumberedHalf(TRegulyZPolskiego& u) {
    for (int i = 1; i < u.WordList.Count(); ++i) {
        if (u.HasFlag(i, wf::ForcedEquivalent) || u.Word(i).Lemma != "połowa"_cp.str()) continue;
        if (u.WordIn(i - 1, "<pierwsza><pierwszej><pierwszą><druga><drugiej><drugą><Pierwsza><Druga>"_cp))
            u.Word(i).ForceEquivalent(kHalf);
    }
}

// w końcu with nothing of which it is the end is at last (w końcu się
// udało, w końcu kupiłam: наконец); w końcu ulicy, roku or tego tygodnia
// stays в конце.
void ChooseAtLast(TRegulyZPolskiego& u) {
    for (int i = 1; i < u.WordList.Count(); ++i) {
        if (u.HasFlag(i, wf::ForcedEquivalent) || !u.WordIn(i, "<końcu>"_cp) ||
            !u.WordIn(i - 1, "<w><W>", TWordMatch::IgnoreHomonymNumber))
            continue;
        // The end of something is followed by it in the genitive, or by a
        // year or a number.
        const int n = i + 1;
        if (u.ValidWord(n) &&
            (u.Word(n).CaseString.find_first_of("2B") != std::string::npos || u.ClassIs(n, kClassNumeral) ||
             u.HasFlag(n, wf::Number) || u.WordIn(n, kGenitiveDeterminers, TWordMatch::IgnoreCase)))
            continue;
        u.Word(i).ForceEquivalent(kAtLast);
        u.Word(i - 1).Emitted = false;
    }
}

// Dobra opening what one says and set off from it (Dobra, idziemy; Dobra,
// niech będzie; Dobra!) agrees to something: ладно, not the adjective
// хорошая.
void ChooseAgreeingDobra(TRegulyZPolskiego& u) {
    for (int i = 0; i < u.WordList.Count(); ++i) {
        if (u.HasFlag(i, wf::ForcedEquivalent) || !u.WordIs(i, "dobra", TWordMatch::IgnoreCase)) continue;
        if (i > 0 && !u.WordIn(i - 1, "<.><!><?><no><No>")) continue;
        if (u.ValidWord(i + 1) && !u.WordIn(i + 1, "<,><.><!><...>")) continue;
        u.Word(i).ForceEquivalent("ladno *9");
    }
}

// wpaść, wpadać said to the one asked to come (Wpadnij kiedyś, wpadniesz?),
// or with a visit after it (na kawę, kiedyś) is dropping in:
// заглянуть, заглядывать; into a thing (w kłopoty, pod samochód) or onto
// an idea it stays попасть.
void ChooseDroppingIn(TRegulyZPolskiego& u) {
    for (int i = 0; i < u.WordList.Count(); ++i) {
        if (!u.ClassIs(i, kClassVerb) || u.HasFlag(i, wf::ForcedEquivalent)) continue;
        const bool perfective = u.Word(i).Lemma == "wpaść"_cp.str();
        if (!perfective && u.Word(i).Lemma != "wpadać"_cp.str()) continue;
        int n = i + 1;
        while (u.ValidWord(n) &&
               u.WordIn(n, "<się><ci><mi><jutro><dziś><dzisiaj><wieczorem><jeszcze><też>"_cp))
            ++n;
        // do with the host is зайти, which the phrase data give (Wpadnij do
        // mnie: Зайди ко мне).
        if (u.WordIn(n, "<do>")) continue;
        if (u.WordIn(n, "<w><we><pod><na>"_cp) &&
            !u.WordIn(n + 1, "<kawę><herbatę><obiad><kolację><chwilę><piwo>"_cp))
            continue;
        const bool spoken =
            rules::OneOf(u.Word(i).Category, {cat::Imperative2Sg, cat::Imperative2Pl, cat::Present2Sg,
                                              cat::Present2Pl, cat::Future2Sg, cat::Future2Pl,
                                              cat::Future2PlOrImperative, cat::Present2PlOrImperative});
        const bool visit = u.WordIn(n, "<kiedyś><na><po>"_cp);
        if (!spoken && !visit) continue;
        u.Word(i).ForceEquivalent(perfective ? kDropIn.view() : kDroppingIn.view());
        if (u.HasFlag(i, wf::GroupHead)) u.MakeGroupHead(i);
    }
}

// płynnie of a language (mówi płynnie po angielsku, płynnie czyta) is
// свободно; of a movement or a working thing (działa płynnie, płynnie
// przejść) the dictionary's плавно. Жидко is only of a liquid.
void ChooseFluentSpeech(TRegulyZPolskiego& u) {
    static const std::string kLanguageVerbs =
        "<mówić><rozmawiać><czytać><pisać><władać><znać><posługiwać><porozumiewać><tłumaczyć><odpowiadać>"_cp;
    for (int i = 0; i < u.WordList.Count(); ++i) {
        if (u.HasFlag(i, wf::ForcedEquivalent) || !u.WordIs(i, "płynnie"_cp, TWordMatch::IgnoreCase))
            continue;
        int first = -1, last = -1;
        u.ClauseSpan(i, first, last);
        bool language = false;
        for (int k = std::max(first, 0); k <= last && u.ValidWord(k) && !language; ++k) {
            const std::string& text = u.Word(k).Text;
            language = u.WordInList(k, kLanguageVerbs) || u.WordEquals(k, "język"_cp) ||
                       (u.WordIs(k - 1, "po") && text.size() > 4 && text.ends_with("sku"));
        }
        if (language) u.Word(i).ForceEquivalent("svobodno *9");
    }
}

// w języku polskim is на польском языке where the language carries what is
// said, written or shown (mówi w języku angielskim, film jest w języku
// angielskim); in the language as a system, where the clause says what it
// has (W języku polskim jest siedem przypadków, nie istnieje w języku
// rosyjskim), it stays в. być says so only after the language opening its
// clause.
void ChooseLanguageMedium(TRegulyZPolskiego& u) {
    static const std::string kHaving = "<mieć><istnieć><brakować><występować><oznaczać><znaczyć>"_cp;
    for (int i = 0; i + 1 < u.WordList.Count(); ++i) {
        if (u.HasFlag(i, wf::ForcedEquivalent) || !u.WordIn(i, "<w><w1><we><we1>", TWordMatch::IgnoreCase))
            continue;
        int n = i + 1;
        while (u.ValidWord(n) && (u.ClassIs(n, kClassAdjective) || u.ClassIs(n, kClassNumeral))) ++n;
        if (!u.WordIn(n, "<języku><językach>"_cp, TWordMatch::IgnoreCase)) continue;
        int first = -1, last = -1;
        u.ClauseSpan(i, first, last);
        // być of a passive (jest napisany w języku polskim) says what was
        // written, not what the language has, unless the language opens the
        // clause (W innych językach rozciągane są odstępy).
        const bool opens = i == std::max(first, 0) || u.WordIs(i - 1, ",");
        bool having = false, passive = false;
        for (int k = std::max(first, 0); k <= last && u.ValidWord(k); ++k) {
            having = having || (u.ClassIs(k, kClassVerb) && u.WordInList(k, kHaving)) || u.WordIs(k, "ma") ||
                     u.WordIs(k, "nie ma") ||
                     (opens && u.ClassIs(k, kClassVerb) && u.WordInList(k, "<być>"_cp));
            passive = passive || u.CategoryIn(k, u.PassiveParticipleCategories);
        }
        if (!having || (passive && !opens)) u.Word(i).ForceEquivalent("na *91 $6");
    }
}

// udać się and udawać się with where one goes (Udał się do lekarza, udaje
// się na dworzec) are going: отправиться, отправляться. The one it works out
// for stands in the dative (Udało mi się zdać: Мне удалось сдать), and
// that stays удаться.
void ChooseSettingOff(TRegulyZPolskiego& u) {
    for (int i = 0; i + 2 < u.WordList.Count(); ++i) {
        if (!u.ClassIs(i, kClassVerb) || u.HasFlag(i, wf::ForcedEquivalent)) continue;
        const bool perfective = u.Word(i).Lemma == "udać"_cp.str();
        if (!perfective && u.Word(i).Lemma != "udawać"_cp.str()) continue;
        int n = i + 1;
        // Udaje mi się: the dative says it works out (Мне удаётся), whatever
        // udawać alone would pretend.
        if (!perfective && u.WordIn(n, kDativeClitics) && u.WordIn(n + 1, "<się><się1>"_cp)) {
            u.Word(i).ForceEquivalent("udavat'sâ *5"_cp.view());
            if (u.HasFlag(i, wf::GroupHead)) u.MakeGroupHead(i);
            continue;
        }
        if (!u.WordIn(n, "<się><się1>"_cp)) continue;
        ++n;
        while (u.ValidWord(n) && u.ClassIs(n, kClassAdverb)) ++n;
        if (!u.WordIn(n, "<do><na><na2><w><w2><we><nad><ku>"_cp, TWordMatch::IgnoreCase) ||
            !u.ClassIs(n, kClassPreposition))
            continue;
        u.Word(i).ForceEquivalent(perfective ? "otpravit'sâ *6"_cp.view() : "otpravlât'sâ *5"_cp.view());
        if (u.HasFlag(i, wf::GroupHead)) u.MakeGroupHead(i);
    }
}

} // namespace

// zostać is быть before a passive participle (został zmieniony: был
// изменён), стать before a noun or adjective in the instrumental (został
// lekarzem) and остаться elsewhere: with a place, an adverb, a nominative
// complement or nothing (zostanę w domu, została sama, zostań!). zostawać
// goes the same way with становиться and оставаться; its passive (zostaje
// wysłany) is left as the dictionary gives it. stać się is стать with a
// complement and случиться without one (co się stało?).
void TRegulyZPolskiego::ChooseEquivalentsByNeighbours() {
    if (SourceLang() != kLangPolish) return;
    ChooseMostBeforeAdjective(*this);
    ChooseWarning(*this);
    ChooseMidnight(*this);
    KeepNumberedHalf(*this);
    ChooseAtLast(*this);
    ChooseDroppingIn(*this);
    ChooseFluentSpeech(*this);
    ChooseLanguageMedium(*this);
    ChooseSettingOff(*this);
    ChooseAgreeingDobra(*this);
}

void TRegulyZPolskiego::ChooseBecomeOrRemain() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassVerb) || HasFlag(i, wf::ForcedEquivalent) || HasFlag(i, wf::FinalRulesDone))
            continue;
        const std::string& lemma = Word(i).Lemma;
        const bool zostac = lemma == "zostać"_cp.str();
        const bool zostawac = lemma == "zostawać"_cp.str();
        const bool stacSie = lemma == "stać"_cp.str() && HasFlag(i, wf::Reflexive);
        if (!zostac && !zostawac && !stacSie) continue;

        int first = -1, last = -1;
        ClauseSpanLimited(i, false, false, first, last);
        // A passive participle right after zostać makes a passive whatever
        // else the clause holds (zostaną wyświetlone w oknie: будут
        // показаны в окне), also when its subject follows it.
        // So does one right before it (zastosowane zostanie kodowanie).
        if (const int p = SkipNegationAndAdverbs(i + 1, false);
            zostac && ((ValidWord(p) && HasFlag(p, wf::RussianShortForm)) ||
                       (ValidWord(i - 1) && HasFlag(i - 1, wf::RussianShortForm)))) {
            Word(i).ForceEquivalent("byt' *5");
            if (HasFlag(i, wf::GroupHead)) MakeGroupHead(i);
            continue;
        }
        if (!stacSie && StaysAtPlace(i, first, last)) {
            Word(i).ForceEquivalent(zostac ? kRemain.view() : kRemaining.view());
            if (HasFlag(i, wf::GroupHead)) MakeGroupHead(i);
            continue;
        }
        Complement complement = Complement::None;
        for (int k = i + 1; k <= last && ValidWord(k) && complement == Complement::None; ++k) {
            // After an infinitive (chciałem zostać dziennikarzem) the
            // instrumental is not marked as a complement; it is one all the same.
            const bool instrumental = (ClassIs(k, kClassNoun) || ClassIs(k, kClassAdjective)) &&
                                      !InPrepositionalGroup(k) && !Word(k).CaseString.empty() &&
                                      Word(k).CaseString.find_first_not_of("5E") == std::string::npos;
            if (instrumental && !HasFlag(k, wf::Predicative)) {
                complement = Complement::Instrumental;
                break;
            }
            if (!HasFlag(k, wf::Predicative)) continue;
            const int c = Word(k).Category;
            if (c >= 0 && c <= 255 && PassiveParticipleCategories.Has(c))
                complement = Complement::Passive;
            else if (Word(k).CaseString.find_first_of("5E") != std::string::npos ||
                     GroupCaseIn(k, "5E", false))
                complement = Complement::Instrumental;
            else
                complement = Complement::Other;
        }

        std::string_view equivalent;
        if (stacSie) {
            if (complement == Complement::None) equivalent = kHappen;
        } else if (complement == Complement::Passive) {
            if (zostac) equivalent = "byt' *5";
        } else if (complement == Complement::Instrumental) {
            equivalent = zostac ? kBecome.view() : kBecoming.view();
        } else {
            equivalent = zostac ? kRemain.view() : kRemaining.view();
        }
        if (equivalent.empty()) continue;
        Word(i).ForceEquivalent(equivalent);
        if (HasFlag(i, wf::GroupHead)) MakeGroupHead(i);
    }
}

// A place or a length of stay in the clause (w domu, na wsi, u babci, tam,
// długo) makes zostać and zostawać остаться: an instrumental further on is a
// manner or a means (została tam całym sercem, zostaje w pracy całymi
// dniami). An instrumental right after the verb is still what one becomes
// (została nauczycielką w szkole).
bool TRegulyZPolskiego::StaysAtPlace(int verb, int first, int last) {
    const int next = verb + 1;
    if (ValidWord(next) && (ClassIs(next, kClassNoun) || ClassIs(next, kClassAdjective)) &&
        !InPrepositionalGroup(next) && !Word(next).CaseString.empty() &&
        Word(next).CaseString.find_first_not_of("5E") == std::string::npos)
        return false;
    for (int k = first; k <= last && ValidWord(k); ++k) {
        if (k == verb) continue;
        if (WordIn(k, "<tam><tu><tutaj><wszędzie><gdzieś><nigdzie><dłużej><dłuższy><długo>"_cp,
                   TWordMatch::IgnoreCase))
            return true;
        if (!WordIn(k, "<w><we><na><u><przy>", TWordMatch::IgnoreCase) || !ValidWord(k + 1)) continue;
        // The locative after w, na and przy; u takes the genitive (u babci).
        const std::string& cases = Word(k + 1).CaseString;
        const bool u = WordIn(k, "<u>", TWordMatch::IgnoreCase);
        if (cases.find_first_of(u ? "2B" : "6F") != std::string::npos) return true;
    }
    return false;
}

// osoba after a numeral of five and more, kilka, ile or ilu is counted in
// Russian with the form человек (пять человек, несколько человек, сколько
// человек); the genitive plural of человек is людей, which stays after
// много and мало (wiele osób: много людей). After dwa, trzy and cztery the
// singular genitive comes from the noun itself (два человека).
// So it is after the nouns of number (kilka tysięcy osób: несколько тысяч
// человек). Two to four people counted as an object Russian counts as
// things, in the nominative (Zaprosiliśmy trzy osoby: Мы пригласили три
// человека, stolik na dwie osoby: столик на два человека), not трёх людей.
void TRegulyZPolskiego::ChooseCountedPersons() {
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassNoun) || HasFlag(i, wf::ForcedEquivalent) || Word(i).Lemma != "osoba") continue;
        if (Word(i).CaseString == "B" && ClassIs(i - 1, kClassNoun) &&
            InAngleList(Word(i - 1).Lemma, "<tysiąc><milion><miliard><setka><dziesiątka>"_cp, false, false)) {
            Word(i).ForceEquivalent(kPersonsCounted);
            continue;
        }
        if (CountedObjectOfTwoToFour(i)) {
            Word(i).Group()->ChosenCase = TPrzypadek::Nominative;
            continue;
        }
        if (Word(i).CaseString != "B") continue;
        // Past the adjectives of the group: pięć miłych osób.
        int n = i - 1;
        while (n > 0 && ClassIs(n, kClassAdjective) && InGroup(n) && InGroup(i) &&
               Word(n).Group() == Word(i).Group())
            --n;
        if (!ClassIs(n, kClassNumeral) || !InGroup(n) || !InGroup(i) || Word(n).Group() != Word(i).Group())
            continue;
        if (WordIn(n, "<wiele><wielu><dużo><mało><sporo><trochę><mnóstwo><parę><paru>"_cp,
                   TWordMatch::IgnoreCase))
            continue;
        Word(i).ForceEquivalent(kPersonsCounted);
    }
}

// Whether osoba at i is counted by dwie, trzy, cztery or obie in a group that
// is no subject (an object, or after a preposition of the accusative).
bool TRegulyZPolskiego::CountedObjectOfTwoToFour(int i) {
    if (Word(i).CaseString.find('D') == std::string::npos || !InGroup(i) || GroupTypeIs(i, gt::Subject))
        return false;
    return WordIn(i - 1, "<dwie><trzy><cztery><obie><obydwie>", TWordMatch::IgnoreCase) && InGroup(i - 1) &&
           Word(i - 1).Group() == Word(i).Group();
}

// mieć rację is быть правым, and in the present Russian says it with the
// short adjective alone, agreeing with the subject: masz rację: ты прав,
// mama ma rację: мама права, macie rację, pan ma rację: вы правы (not «ты
// есть правым»). The past says был with the same short adjective, in the
// gender and number of the Polish past form: miała rację: была права,
// mieliście rację: вы были правы (a long instrumental правым would agree
// with nothing). The future keeps быть правым. Negated, the
// Polish genitive racji splits the phrase: nie masz racji is ты не прав.
void TRegulyZPolskiego::ChooseBeingRight() {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassVerb) || HasFlag(i, wf::ForcedEquivalent)) continue;
        const bool negated = Word(i).Lemma == "mieć"_cp.view() && WordIs(i + 1, "racji", kAny) &&
                             WordIn(i - 1, "<nie><nie1><nie2>", kAny);
        if (Word(i).Lemma != "mieć rację"_cp.str() && !negated) continue;
        const int category = Word(i).Category;
        if (category >= cat::Past1SgMasc && category <= cat::Past3PlOther) {
            ChooseHavingBeenRight(i, category, negated);
            continue;
        }
        if (category < cat::Present1Sg || category > cat::Present3Pl) continue;
        bool plural = category >= cat::Present1Pl, feminine = false;
        const int s = ClauseSubject(i, 0);
        if (ValidWord(s) && InGroup(s)) {
            const TCustomWypGrupa* g = Word(s).Group();
            // Pan, pani and państwo are addressed as вы.
            const std::string subject = StripHomonymNumber(Word(s).Lemma);
            plural = plural || g->SourceNumber == TLiczba::Plural || g->Person == 5 || subject == "pan" ||
                     subject == "pani" || subject == "państwo"_cp.str();
            feminine = g->SourceGender == TRodzaj::Feminine || Word(s).Gender == TRodzaj::Feminine;
        }
        Word(i).ForceEquivalent(plural     ? kRightPlural.view()
                                : feminine ? kRightFeminine.view()
                                           : kRightMasculine.view());
        if (negated) Word(i + 1).Emitted = false;
    }
}

void TRegulyZPolskiego::ChooseHavingBeenRight(int i, int category, bool negated) {
    bool plural = category >= cat::Past1PlPersonal;
    const int s = ClauseSubject(i, 0);
    // Pan and pani are addressed as вы: pan miał rację is вы были правы.
    if (ValidWord(s)) {
        const std::string subject = StripHomonymNumber(Word(s).Lemma);
        plural = plural || subject == "wy" || subject == "pan" || subject == "pani";
    }
    const bool feminine =
        category == cat::Past1SgFem || category == cat::Past2SgFem || category == cat::Past3SgFem;
    // A neuter subject (dziecko miało rację) keeps быть правым.
    if (category == cat::Past3SgNeut) return;
    Word(i).ForceEquivalent(plural     ? kWasRightPlural.view()
                            : feminine ? kWasRightFeminine.view()
                                       : kWasRightMasculine.view());
    if (negated) Word(i + 1).Emitted = false;
}

} // namespace pramik2
