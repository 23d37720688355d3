// SPDX-License-Identifier: GPL-3.0-or-later
// Spans of the calendar: decades and ranges of days.
//
// A decade is the plural of the year with an ordinal of tens, and the two
// languages order and decline it each their own way: Polish w latach 90.,
// w latach dziewięćdziesiątych is Russian в 90-е годы, в девяностые годы,
// and Russian в девяностых (годах) Polish w latach dziewięćdziesiątych. A
// range of days, months or years is od … do in Polish and с … по with the
// accusative in Russian (od poniedziałku do piątku: с понедельника по
// пятницу; od 1 do 5 maja: с 1 по 5 мая); hours keep до (od 9 do 17: с 9 до
// 17).
#include "engine/rules/RegulyLeksykalne.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

namespace {

using namespace pramik2::literals;

constexpr auto kAnyForm = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

// The decades 20s to 90s, by tens 2..9: the Polish ordinal lemma and stem,
// the Russian ordinal lemma and stem.
struct TDecade {
    std::string PolishLemma;
    std::string PolishStem;
    std::string RussianLemma;
    std::string RussianStem;
};

const TDecade kDecades[] = {
    {"dwudziesty"_cp, "dwudziest"_cp, "dvadcatyj"_cp, "dvadcat"_cp},
    {"trzydziesty"_cp, "trzydziest"_cp, "tridcatyj"_cp, "tridcat"_cp},
    {"czterdziesty"_cp, "czterdziest"_cp, "sorokovoj"_cp, "sorokov"_cp},
    {"pięćdziesiąty"_cp, "pięćdziesiąt"_cp, "pâtidesâtyj"_cp, "pâtidesât"_cp},
    {"sześćdziesiąty"_cp, "sześćdziesiąt"_cp, "šestidesâtyj"_cp, "šestidesât"_cp},
    {"siedemdziesiąty"_cp, "siedemdziesiąt"_cp, "semidesâtyj"_cp, "semidesât"_cp},
    {"osiemdziesiąty"_cp, "osiemdziesiąt"_cp, "vos'midesâtyj"_cp, "vos'midesât"_cp},
    {"dziewięćdziesiąty"_cp, "dziewięćdziesiąt"_cp, "devânostyj"_cp, "devânost"_cp},
};

// The tens 10..90 (or a year of the century ending in 0, 1990) in figures at
// the front of text, an ordinal's dot or hyphenated ending after them
// (90., 90-te, 1990.); "" when it is none.
std::string DecadeFigures(std::string_view text) {
    size_t k = 0;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
    if ((k != 2 && k != 4) || text[k - 1] != '0' || text[0] == '0') return {};
    const std::string_view rest = text.substr(k);
    if (!rest.empty() && rest != "." && rest.front() != '-') return {};
    return std::string(text.substr(0, k));
}

} // namespace

// The decade the word at k names: the index in kDecades of an ordinal word
// of the language's tens, 8 and more for figures (the figures in digits);
// -1 when it names none.
int TRegulyLeksykalne::DecadeAt(int k, std::string& digits) {
    digits.clear();
    if (!ValidWord(k)) return -1;
    if (HasFlag(k, wf::Number)) {
        digits = DecadeFigures(Word(k).Text);
        if (digits.empty() && HasFlag(k, wf::Ordinal)) digits = DecadeFigures(Word(k).NumberText);
        return digits.empty() ? -1 : 8;
    }
    if (!ClassIs(k, kClassAdjective)) return -1;
    const bool russian = SourceLang() == kLangRussian;
    for (int d = 0; d < 8; ++d)
        if (WordInList(k, "<" + (russian ? kDecades[d].RussianLemma : kDecades[d].PolishLemma) + ">"))
            return d;
    return -1;
}

// lata, latach, lat with the decade after them (or before: dziewięćdziesiąte
// lata) at i: written as the Russian decade in the case the Polish form
// asks, w latach the accusative of в (в 90-е годы). Whether it was one.
bool TRegulyLeksykalne::TranslatePolishDecade(int i) {
    // lata may still read as the summer's (Lata 80. były trudne).
    if (!ClassIs(i, kClassNoun) || !InAngleList(Word(i).Lemma, "<rok><lato><lata>", false, false))
        return false;
    static const std::string kForms[] = {"lata", "lat", "latom", "latami", "latach"};
    int form = -1;
    for (int f = 0; f < 5; ++f)
        if (WordIs(i, kForms[f], TWordMatch::IgnoreCase)) form = f;
    if (form < 0) return false;
    std::string digits;
    int k = i + 1;
    int d = DecadeAt(k, digits);
    if (d < 0 || (d == 8 && !HasFlag(k, wf::Ordinal) && Word(k).Text.find('-') == std::string::npos)) {
        k = i - 1;
        d = DecadeAt(k, digits);
        if (d == 8) d = -1;
    }
    // An age limit is no decade (dzieci do lat 10., osoby powyżej lat 60.).
    if (d < 0 || WordIn(GroupStart(std::min(i, k)) - 1, "<do><powyżej><poniżej><ponad>"_cp, kAnyForm))
        return false;
    const bool afterW = WordIn(GroupStart(std::min(i, k)) - 1, "<w><we>", kAnyForm);
    // 0 the nominative and accusative, then the genitive, dative,
    // instrumental and locative: the endings of the ordinal and of годы.
    const int c = form == 4 && afterW ? 0 : form;
    static const std::string kFigureEndings[] = {"-e", "-h", "-m", "-mi", "-h"};
    static const std::string kWordEndings[] = {"ye", "yh", "ym", "ymi", "yh"};
    static const std::string kYears[] = {" gody", " godov", " godam", " godami", " godah"};
    const std::string decade =
        d == 8 ? digits + kFigureEndings[c] : kDecades[d].RussianStem + kWordEndings[c];
    // A second decade joined to the first takes the years after it (z lat
    // pięćdziesiątych i sześćdziesiątych: пятидесятых и шестидесятых годов).
    std::string second;
    const int d2 =
        k == i + 1 && WordIn(k + 1, "<i><oraz><lub><albo>", kAnyForm) ? DecadeAt(k + 2, second) : -1;
    const bool joined = d2 >= 0 && (d2 < 8) == (d < 8) && (d2 < 8 || HasFlag(k + 2, wf::Ordinal));
    const int closing = joined ? k + 2 : k;
    // The dot of 90. closing the sentence closes it still.
    const std::string end =
        closing > i && !ValidWord(closing + 1) && Word(closing).Text.ends_with('.') ? "." : "";
    Word(std::min(i, k)).NumberText = joined ? decade : decade + kYears[c] + end;
    Word(std::min(i, k)).TargetLanguage = TargetLang();
    Word(std::max(i, k)).Emitted = false;
    if (joined) {
        Word(k + 2).NumberText =
            (d2 == 8 ? second + kFigureEndings[c] : kDecades[d2].RussianStem + kWordEndings[c]) + kYears[c] +
            end;
        Word(k + 2).TargetLanguage = TargetLang();
    }
    // od lat 90.: с 90-х годов, since then.
    const int p = GroupStart(std::min(i, k)) - 1;
    if (WordIn(p, "<od><ode>", kAnyForm)) ForcePreposition(p, "s $2");
    return true;
}

// A Russian decade at i (90-е, девяностых) with годы after it or alone:
// written as the Polish lata with the decade after it, in the case the
// Russian form asks, в the locative (в 90-е годы: w latach 90.). Whether it
// was one.
bool TRegulyLeksykalne::TranslateRussianDecade(int i) {
    std::string digits;
    const int d = DecadeAt(i, digits);
    // Figures say a decade with their ending only (90-е, 90-х).
    if (d < 0 || (d == 8 && !HasFlag(i, wf::Ordinal))) return false;
    static const std::string kYears[] = {"gody"_cp, "godov"_cp, "godam"_cp, "godami"_cp, "godah"_cp};
    int form = -1;
    for (int f = 0; f < 5; ++f)
        if (WordIs(i + 1, kYears[f], TWordMatch::IgnoreCase)) form = f;
    // Without годы the plural adjective says a decade (в девяностых), and
    // the figures with their ending (музыка 80-х).
    const bool alone =
        form < 0 && !ClassIs(i + 1, kClassNoun) && (d < 8 ? ClassIs(i, kClassAdjective) : true);
    if (form < 0 && !alone) return false;
    std::vector<std::string>& ending = Word(i).FoundAfter;
    if (d == 8) {
        for (const std::string& e : ending)
            if (form < 0 && (e == "-te" || e == "-ych")) form = e == "-te" ? 0 : 1;
        if (form >= 0) ending.clear();
    }
    if (form < 0) {
        static const std::string kAdjectiveEndings[] = {"ye", "yh", "ym", "ymi"};
        for (int f = 0; f < 4; ++f)
            if (Word(i).Text.ends_with(kAdjectiveEndings[f])) form = f;
        if (form < 0) return false;
    }
    const int p = i - 1;
    const bool afterV = WordIs(p, "v"_cp, kAnyForm);
    // в девяностые (годы), в девяностых годах: w latach; the ending of the
    // genitive is the locative's after о, на, при.
    const int c = afterV || (form == 1 && WordIn(p, "<o><ob><na><pri>"_cp, kAnyForm)) ? 4 : form;
    static const std::string kForms[] = {"lata", "lat", "latom", "latami", "latach"};
    static const std::string kEndings[] = {"e", "ych", "ym", "ymi", "ych"};
    // The sentence's own dot closes 90. at its end (w latach 90.).
    const bool last = !ValidWord(alone ? i + 1 : i + 2);
    const std::string decade = d == 8 ? digits + (last ? "" : ".") : kDecades[d].PolishStem + kEndings[c];
    Word(i).NumberText = kForms[c] + " " + decade;
    if (i == 0 || Word(i).SentenceStart) Word(i).NumberText[0] = 'L';
    Word(i).TargetLanguage = TargetLang();
    if (!alone) Word(i + 1).Emitted = false;
    if (afterV)
        ForcePreposition(p, "w $6");
    else if (WordIs(p, "s"_cp, kAnyForm))
        ForcePreposition(p, "od $2");
    return true;
}

// What a word at k may start in a range of the calendar: 1 a weekday, 2 a
// month, 3 a day of the month or a year in figures, 0 nothing.
int TRegulyLeksykalne::CalendarKindAt(int k) {
    static const std::string kWeekdays =
        "<poniedziałek><wtorek><środa><czwartek><piątek><sobota><niedziela>"
        "<ponedel'nik><vtornik><sreda><četverg><pâtnica><subbota><voskresen'e>"_cp;
    if (!ValidWord(k)) return 0;
    if (ClassIs(k, kClassNoun) && WordInList(k, kWeekdays)) return 1;
    if (HasFlag(k, wf::Month)) return 2;
    if (HasFlag(k, wf::Year)) return 3;
    if (!HasFlag(k, wf::Number)) return 0;
    // The sentence's dot may stand on the last figures (do 17.).
    std::string text = Word(k).Text;
    if (text.ends_with('.') && !ValidWord(k + 1)) text.pop_back();
    if (text.empty() || text.size() > 2 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const int day = std::stoi(text);
    return day >= 1 && day <= 31 ? 3 : 0;
}

// The second end of a range whose first end starts at a: the index of the
// preposition (do, по) after the first end, or -1.
int TRegulyLeksykalne::RangeSecondEnd(int a, std::string_view preposition) {
    for (int j = a + 1; j <= a + 2; ++j)
        if (WordIs(j, preposition, kAnyForm) && ClassIs(j, kClassPreposition)) return j;
    return -1;
}

// od poniedziałku do piątku, od 1 do 5 maja: с понедельника по пятницу, с 1
// по 5 мая; od 9 do 17 of the clock: с 9 до 17. Whether od at i began one.
bool TRegulyLeksykalne::ForcePolishDateRange(int i) {
    if (!WordIn(i, "<od><ode>", kAnyForm) || !ClassIs(i, kClassPreposition)) return false;
    const int j = RangeSecondEnd(i + 1, "do");
    if (j < 0) return false;
    const int kind = CalendarKindAt(i + 1);
    // Months run до as often as по (с января до марта), and stay as they
    // are.
    if (kind == 0 || kind == 2 || CalendarKindAt(j + 1) != kind) return false;
    // Figures are days only with the month after the second (od 1 do 5
    // maja) or years; else hours, an afternoon hour closing the span (od 9
    // do 17), or a count, which keeps от (od 3 do 6 lat).
    if (kind == 3 && !HasFlag(i + 1, wf::Year)) {
        if (!HasFlag(j + 2, wf::Month)) {
            // Opening hours run from a morning hour to an afternoon one;
            // temperatures (od 8 do 15 stopni) are counts.
            const int first = std::stoi(Word(i + 1).Text), last = std::stoi(Word(j + 1).Text);
            const bool hours = first >= 6 && first <= 12 && last > 12 && last <= 24 &&
                               !ClassIn(j + 2, WordClassBit(kClassNoun) | WordClassBit(kClassNumeral)) &&
                               !ValidWord(FindWord(0, "<temperatura><temperatury><stopnie><stopni><°C><°>"_cp,
                                                   TWordMatch::IgnoreCase, false));
            if (!hours) return false;
            ForcePreposition(i, "s $2"_cp);
            return true;
        }
    }
    ForcePreposition(i, "s $2"_cp);
    // A day in figures keeps its month in the genitive (по 5 мая): the
    // accusative would count the months.
    ForcePreposition(j, kind == 3 && HasFlag(j + 2, wf::Month) ? "po $2"_cp : "po $4"_cp);
    return true;
}

// с понедельника по пятницу, с 1-го по 5-е мая, с января по март: od
// poniedziałku do piątku, od 1 do 5 maja, od stycznia do marca. Whether с at
// i began one.
bool TRegulyLeksykalne::ForceRussianDateRange(int i) {
    if (!WordIs(i, "s"_cp, kAnyForm) || !ClassIs(i, kClassPreposition)) return false;
    const int j = RangeSecondEnd(i + 1, "po"_cp);
    if (j < 0) return false;
    const int kind = CalendarKindAt(i + 1);
    if (kind == 0 || CalendarKindAt(j + 1) != kind) return false;
    ForcePreposition(i, "od $2");
    ForcePreposition(j, "do $2");
    // год after the second year stands apart from it: do 2015 roku.
    if (HasFlag(j + 1, wf::Year) && WordInList(j + 2, "<god>"_cp))
        Word(j + 2).CaseOverride = TPrzypadek::Genitive;
    // A day in figures has no ordinal's dot in Polish (od 1 do 5 maja).
    for (int k : {i + 1, j + 1})
        if (kind == 3 && HasFlag(k, wf::Ordinal)) {
            Word(k).ExcludeFlag(wf::Ordinal);
            Word(k).FoundAfter.clear();
            Word(k).NumberText = Word(k).Text;
        }
    return true;
}

} // namespace pramik2
