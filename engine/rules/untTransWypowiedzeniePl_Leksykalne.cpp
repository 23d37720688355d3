// SPDX-License-Identifier: GPL-3.0-or-later
// Lexical rules of the language pair, clock times and fixed terms.
//
// A few translations depend on a neighbour in a way no dictionary entry can
// say: Russian "v" before a town is Polish "do", "nazad" after a time noun is
// "temu", Polish "za"/"po" before a time noun are "čerez"/"posle". These get
// forced equivalents. Clock times change their shape: Polish ordinal hours
// ("o piątej", "wpół do trzeciej") become Russian cardinals ("в пять", "в
// половине третьего"; afternoon hours in digits), Russian "в семь (часов)"
// and "в половине третьего" Polish "o siódmej", "o wpół do trzeciej". A
// short list of two-word terms whose adjective follows the noun in the
// target is reordered.
#include "engine/rules/RegulyLeksykalne.h"
#include "engine/rules/RuleCategories.h"

#include "engine/rules/RuleKeys.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_Numbers.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

namespace {

using namespace pramik2::literals;
using rules::Between;

// The alphabet of the Polish ordinal number words.
constexpr int kPolishOrdinals = 4;

const std::string kVsjo = "<vsű><vsej><vsego>"_cp;
const std::string kSmallOrdinals =
    "<vtoroj><tretij><četvertyj><četvërtyj><pâtyj><šestoj><sed'moj><vos'moj><devâtyj>"_cp;
const std::string kDoPlaces = "<gorod><Moskva><avtobus><samolët><kofe><ofis>"_cp;
// Russian verbs of motion: в + the accusative of a place after them is a
// destination, Polish do + the genitive (пошла в школу: poszła do szkoły).
const std::string kRussianMotionVerbs =
    "<idti><pojti><hodit'><shodit'><ehat'><poehat'><ezdit'><s$ezdit'><priehat'><priezžat'><prijti>"
    "<prihodit'><vernut'sâ><vozvraşat'sâ><vojti><vhodit'><v$ehat'><letet'><poletet'><letat'><priletet'>"
    "<bežat'><pobežat'><pereehat'><pereezžat'><zajti><zahodit'><otpravit'sâ><otpravlât'sâ><postupit'>"
    "<postupat'><uehat'><uezžat'><ujti><uhodit'><popast'><popadat'><priglasit'><priglašat'><otvezti>"
    "<otvesti>"
    // Putting something somewhere says where it ends up the same way
    // (положи в холодильник: połóż do lodówki; отнёс в сервис: zaniósł do
    // serwisu).
    "<položit'><klast'><postavit'><stavit'><ubrat'><ubirat'><otnesti><otnosit'><prinesti><prinosit'>"
    "<perenesti><perenosit'><sprâtat'><prâtat'><brosit'><brosat'><nalit'><nalivat'><dobavit'><dobavlât'>"
    "<v$ezžat'><otdat'><otdavat'><otpravit'><otpravlât'><poslat'><posylat'><vezti><privezti><otvozit'>"
    "<sest'><sadit'sâ>"_cp;
// Nouns of going somewhere: вход в музей is wejście do muzeum, билет в кино
// bilet do kina.
const std::string kRussianMotionNouns = "<vhod><v$ezd><doroga><put'><bilet><poezdka><ekskursiâ><pereezd>"_cp;
// Places Russian reaches with в and Polish with na: в университете, na
// uniwersytecie; в деревню, na wieś; в отпуске, na urlopie.
const std::string kNaPlaces = "<universitet><aěroport><derevnâ><bassejn><otpusk><komandirovka>"_cp;
// Places Russian reaches with на and Polish with w (or do when going there):
// на кухне, w kuchni; на кухню, do kuchni.
const std::string kWPlaces = "<kuhnâ><zavod><fabrika>"_cp;
// Waters one stays by or goes to with nad: на море, nad morzem; к морю
// (going), nad morze; у озера, nad jeziorem.
const std::string kWaters = "<more><ozero><reka><rečka><prud><voda><okean><zaliv>"_cp;
// Owners rather than places after у (у компании проблемы): they stay u.
const std::string kOwnerNouns =
    "<kompaniâ><firma><organizaciâ><gosudarstvo><strana><komanda><predpriâtie>"_cp;
// Outings rather than places: в поход, в отпуск, в гости keep their own
// Polish preposition (na wyprawę, na urlop, w gości).
const std::string kNotPlaces =
    "<pohod><otpusk><komandirovka><gosti><put'><poezdka><primer><izvestnost'><arenda><storona>"_cp;
const std::string kTimeBeforeNazad =
    "<god><goda><godov><mesâc><mesâca><mesâcev><den'><dnâ><dnej><nedelâ><nedeli><let>"_cp;

// Russian hour words 1..24 as the clock reads them after "в" (в семь, в
// час) and after a preposition of the genitive (до семи, около часа).
const std::string kRussianHours[] = {
    "čas"_cp,           "dva"_cp,          "tri"_cp,          "četyre"_cp,         "pât'"_cp,
    "šest'"_cp,         "sem'"_cp,         "vosem'"_cp,       "devât'"_cp,         "desât'"_cp,
    "odinnadcat'"_cp,   "dvenadcat'"_cp,   "trinadcat'"_cp,   "četyrnadcat'"_cp,   "pâtnadcat'"_cp,
    "šestnadcat'"_cp,   "semnadcat'"_cp,   "vosemnadcat'"_cp, "devâtnadcat'"_cp,   "dvadcat'"_cp,
    "dvadcat' odin"_cp, "dvadcat' dva"_cp, "dvadcat' tri"_cp, "dvadcat' četyre"_cp};
const std::string kRussianHoursGenitive[] = {"časa"_cp,          "dvuh"_cp,          "trëh"_cp,
                                             "četyrëh"_cp,       "pâti"_cp,          "šesti"_cp,
                                             "semi"_cp,          "vos'mi"_cp,        "devâti"_cp,
                                             "desâti"_cp,        "odinnadcati"_cp,   "dvenadcati"_cp,
                                             "trinadcati"_cp,    "četyrnadcati"_cp,  "pâtnadcati"_cp,
                                             "šestnadcati"_cp,   "semnadcati"_cp,    "vosemnadcati"_cp,
                                             "devâtnadcati"_cp,  "dvadcati"_cp,      "dvadcati odnogo"_cp,
                                             "dvadcati dvuh"_cp, "dvadcati trëh"_cp, "dvadcati četyrëh"_cp};
// The hour a half hour runs into (в половине третьего), 1..12.
const std::string kRussianHalfHours[] = {"pervogo"_cp,  "vtorogo"_cp,  "tret'ego"_cp,      "četvërtogo"_cp,
                                         "pâtogo"_cp,   "šestogo"_cp,  "sed'mogo"_cp,      "vos'mogo"_cp,
                                         "devâtogo"_cp, "desâtogo"_cp, "odinnadcatogo"_cp, "dvenadcatogo"_cp};

// Russian ordinal lemmas 1..12, for the hour a half hour runs into.
const std::string kRussianOrdinalLemmas[] = {"pervyj"_cp,  "vtoroj"_cp,  "tretij"_cp,       "četvërtyj"_cp,
                                             "pâtyj"_cp,   "šestoj"_cp,  "sed'moj"_cp,      "vos'moj"_cp,
                                             "devâtyj"_cp, "desâtyj"_cp, "odinnadcatyj"_cp, "dvenadcatyj"_cp};
// The Polish clock hour 1..24: the feminine ordinal in the genitive and
// locative, which share their form (o siódmej, do siódmej, wpół do siódmej).
const std::string kPolishHours[] = {"pierwszej"_cp,
                                    "drugiej"_cp,
                                    "trzeciej"_cp,
                                    "czwartej"_cp,
                                    "piątej"_cp,
                                    "szóstej"_cp,
                                    "siódmej"_cp,
                                    "ósmej"_cp,
                                    "dziewiątej"_cp,
                                    "dziesiątej"_cp,
                                    "jedenastej"_cp,
                                    "dwunastej"_cp,
                                    "trzynastej"_cp,
                                    "czternastej"_cp,
                                    "piętnastej"_cp,
                                    "szesnastej"_cp,
                                    "siedemnastej"_cp,
                                    "osiemnastej"_cp,
                                    "dziewiętnastej"_cp,
                                    "dwudziestej"_cp,
                                    "dwudziestej pierwszej"_cp,
                                    "dwudziestej drugiej"_cp,
                                    "dwudziestej trzeciej"_cp,
                                    "dwudziestej czwartej"_cp};

// The pairs of lemmas whose first word (the adjective) follows the second in
// the target. Lists are angle lists.
struct TFixedTerm {
    std::string First;
    std::string Second;
};

const std::vector<TFixedTerm>& RussianFixedTerms() {
    static const std::vector<TFixedTerm> terms = {
        {"<promyšlennyj>"_cp, "<predpriâtie>"_cp},
        {"<kommunal'nyj>"_cp, "<hozâjstvo>"_cp},
        {"<biografičeskij>"_cp, "<slovar'>"_cp},
        {"<tehničeskij>"_cp, "<dokumentaciâ>"_cp},
        {"<tehnologičeskij><sudebnyj>"_cp, "<process>"_cp},
        {"<naučno-issledovatel'skij><issledovatel'skij><naučnyj>"_cp, "<institut>"_cp},
        {"<proektnyj>"_cp, "<organizaciâ><institut>"_cp},
        {"<central'nyj><zapadnyj><vostočnyj><severnyj><űžnyj>"_cp, "<Aziâ><Evropa><Amerika><Afrika>"_cp},
        {"<űridičeskij>"_cp, "<usluga><uslugi><firma>"_cp},
        {"<antimonopol'nyj>"_cp, "<organ><organy>"_cp},
        {"<rossijsko-âponskij><âponskij>"_cp, "<otnošenie><otnošeniâ>"_cp},
    };
    return terms;
}

const std::vector<TFixedTerm>& PolishFixedTerms() {
    static const std::vector<TFixedTerm> terms = {{"<sztuka>", "<odlewniczy>"}};
    return terms;
}

} // namespace

// The verb (or infinitive) before i in its clause that moves or puts
// something there: убрать in Молоко забыли убрать в холодильник; the
// clause's verb when none stands before.
int TRegulyLeksykalne::MovingWordBefore(int i) {
    const int start = ClauseStart(i);
    for (int k = i - 1; k >= 0 && k >= start; --k) {
        if (ClassIs(k, kClassVerb) || CategoryIs(k, cat::Infinitive)) return k;
        // A place named on the way is where the verb goes, not this one
        // (вернуться в режим работы в сети).
        if (ClassIs(k, kClassPreposition)) return -1;
    }
    return FindClauseVerb(i);
}

// в or на at i stands with the locative (where), not the accusative
// (where to): the key the government chose says it, else the group's cases.
bool TRegulyLeksykalne::LocativeAfter(int i) {
    if (WordIn(i, "<v2><vo2><na2>")) return false;
    if (WordIn(i, "<v1><vo1><na1>")) return true;
    // в аэропорту: the second locative reads as a dative only.
    return GroupCaseIn(i + 1, "6F", false) || !GroupCaseIn(i + 1, "4D", false);
}

// The preposition at i becomes the Polish one with its case ("na $6"); the
// verb's government may have written its text already, which then follows.
void TRegulyLeksykalne::ForcePreposition(int i, std::string_view equivalent) {
    TCustomWypSlowo& w = Word(i);
    w.ForceEquivalent(equivalent);
    if (!w.NumberText.empty()) w.NumberText = std::string(equivalent.substr(0, equivalent.find(' ')));
}

bool TZapytaniaPl::RussianPlaceTakesNa(int i) {
    return WordInList(i, kNaPlaces);
}

void TRegulyLeksykalne::ApplyPairLexicalRules() {
    const bool polishToRussian = SourceLang() == kLangPolish && TargetLang() == kLangRussian;
    const bool russianToPolish = SourceLang() == kLangRussian && TargetLang() == kLangPolish;
    if (!polishToRussian && !russianToPolish) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (polishToRussian) {
            if (!TranslatePolishDecade(i) && !ForcePolishDateRange(i)) ApplyPolishTimeLexicalRules(i);
            continue;
        }
        if (TranslateRussianDecade(i) || ForceRussianDateRange(i)) continue;
        if (ForceRussianWordSenses(i) || ForceRussianNaPlaces(i) || ForceRussianEvery(i)) continue;
        ApplyRussianPrepositionRules(i);
    }
}

// Whether text is an hour of the clock in figures, with its minutes or
// not: 8, 17, 8:15, 17.30, 17.00.
static bool PolishClockFigure(std::string_view text) {
    size_t k = 0, digits = 0;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
    digits = k;
    if (digits == 0 || digits > 2 || std::stoi(std::string(text.substr(0, digits))) > 24) return false;
    if (k == text.size() || (k + 1 == text.size() && text[k] == '.')) return true;
    if (text[k] != ':' && text[k] != '.') return false;
    const std::string_view minutes = text.substr(k + 1);
    const size_t end = minutes.size() == 3 && minutes[2] == '.' ? 2 : minutes.size();
    return end == 2 && minutes[0] >= '0' && minutes[0] <= '5' && minutes[1] >= '0' && minutes[1] <= '9';
}

// Polish to Russian: od kiedy opening a sentence, and the preposition before
// a span of time (za tydzień: через неделю, w tym tygodniu: на этой неделе).
void TRegulyLeksykalne::ApplyPolishTimeLexicalRules(int i) {
    // Opening a sentence that asks nothing "od kiedy" is the
    // conjunction "since": Od kiedy pracuję z domu, ... is С тех пор
    // как я работаю из дома. After wiedzieć or pytać it stays the
    // indirect question (не знаю, с каких пор).
    if (i == 0 && WordIs(i, "od kiedy", TWordMatch::IgnoreCase) && !IsQuestion()) {
        Word(i).ForceEquivalent("s teh por kak"_cp);
        return;
    }
    // o before a clock time in figures (o 17:30, o 8.15, o 20) is в:
    // Spotkajmy się o 17:30 is Давайте встретимся в 17:30. A noun after
    // the figure makes it a count (o 5 złotych: на 5 злотых).
    if (WordIs(i, "o", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
        ClassIs(i, kClassPreposition) && ValidWord(i + 1) && HasFlag(i + 1, wf::Number) &&
        PolishClockFigure(Word(i + 1).Text) &&
        (!ValidWord(i + 2) || !ClassIn(i + 2, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective) |
                                                  WordClassBit(kClassNumeral)))) {
        Word(i).ForceEquivalent("v $4");
        return;
    }
    if (ForcePolishCentury(i)) return;
    // "za tydzień" is "čerez nedelû", "po tygodniu" "posle nedeli".
    if (!HasFlag(i, wf::GroupHead) || !WordInCategory(i, "czas$")) return;
    const int p = GroupStart(i) - 1;
    if (WordIs(p, "za", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
        Word(p).ForceEquivalent("čerez $4"_cp);
    else if (WordIs(p, "po", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
             !HasFlag(p, wf::ForcedEquivalent))
        Word(p).ForceEquivalent("posle $2"_cp);
    // A week named is на: w tym tygodniu is на этой неделе; a bare
    // week counts how often: dwa razy w tygodniu is два раза в неделю.
    else if (WordIs(p, "w", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
             WordEquals(i, "tydzień"_cp) && GroupCaseIn(i, "6", false))
        Word(p).ForceEquivalent(GroupStart(i) < i ? "na $6" : "v $4");
}

// wiek is the age of a person unless it is numbered or placed in time as a
// century: w XIX wieku, w dwudziestym wieku, wiek XX, w zeszłym wieku are
// в XIX веке, в двадцатом веке, XX век, в прошлом веке; so is its plural
// (przez wieki: веками). Whether it was one.
bool TRegulyLeksykalne::ForcePolishCentury(int i) {
    if (!ClassIs(i, kClassNoun) || Word(i).Lemma != "wiek" || HasFlag(i, wf::ForcedEquivalent)) return false;
    static const std::string kPlaced =
        "<zeszły><ubiegły><miniony><poprzedni><przyszły><następny><bieżący><obecny><nowy>"_cp;
    const bool numbered =
        HasFlag(i - 1, wf::Ordinal) || (HasFlag(i + 1, wf::Ordinal) && HasFlag(i + 1, wf::Number)) ||
        (ClassIs(i - 1, kClassAdjective) && (OrdinalWordsValue(Word(i - 1).Lemma, kPolishOrdinals) > 0 ||
                                             InAngleList(Word(i - 1).Lemma, kPlaced, false, false)));
    const bool plural = WordIn(i, "<wieki><wieków><wiekom><wiekami><wiekach>"_cp, TWordMatch::IgnoreCase);
    if (!numbered && !plural) return false;
    Word(i).ForceEquivalent("vek *1"_cp);
    return true;
}

// этот anywhere in the sentence of word i, which makes тот the far one.
bool TRegulyLeksykalne::RussianNearDemonstrativeIn(int i) {
    int first = i, last = i;
    while (ValidWord(first - 1) && !WordIn(first - 1, "<.><!><?>")) --first;
    while (ValidWord(last + 1) && !WordIn(last + 1, "<.><!><?>")) ++last;
    for (int k = first; k <= last; ++k)
        if (WordEquals(k, "ětot"_cp)) return true;
    return false;
}

// A comma after the noun group ending at head, and a word that opens a
// clause saying which one is meant (который, где, куда, если, когда, что).
bool TRegulyLeksykalne::RussianClauseSaysWhich(int head) {
    int k = head + 1;
    while (ValidWord(k) && InNounGroup(k) && NounGroupHead(k) == head) ++k;
    return WordIs(k, ",") && (WordEquals(k + 1, "kotoryj") ||
                              WordIn(k + 1, "<gde><kuda><otkuda><esli><kogda><čto><čtoby><kak>"_cp,
                                     TWordMatch::IgnoreHomonymNumber));
}

// Russian words whose sense their neighbours fix (по средам, тот before its
// clause, по вечерам, всё before a noun); whether one applied.
bool TRegulyLeksykalne::ForceRussianWordSenses(int i) {
    TCustomWypSlowo& w = Word(i);
    // "sredy" may be a genitive singular (of Wednesday) as well; по
    // средам counts Wednesdays.
    if (WordEquals(i, "sreda") && !WordIs(i, "sredy") && InGroup(i) &&
        w.Group()->SourceNumber == TLiczba::Plural &&
        !WordIs(i - 1, "po", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) {
        w.ForceEquivalent("środowisko *4"_cp);
        return true;
    }
    // тот before a clause of its own (о том, что; в том, чтобы; тот, кто)
    // is the correlative ten: o tym, że; w tym, żeby; ten, kto.
    if (WordEquals(i, "tot") && WordIs(i + 1, ",") &&
        WordIn(i + 2, "<čto><čtoby><kak><kto><kogda><gde><esli><čem>"_cp, TWordMatch::IgnoreHomonymNumber)) {
        w.ForceEquivalent("ten *90");
        return true;
    }
    // тот before its noun and a clause that says which (в том случае, если;
    // в том месте, где; те позиции, которые) is the correlative ten (w tym
    // przypadku, jeśli); without one it points at the far one (В том доме
    // живёт мой друг: W tamtym domu), and so it does where этот sets the
    // near one against it.
    if (WordEquals(i, "tot") && InNounGroup(i) && NounGroupHead(i) > i &&
        RussianClauseSaysWhich(NounGroupHead(i)) && !RussianNearDemonstrativeIn(i)) {
        w.ForceEquivalent("ten *90");
        return true;
    }
    // по with the dative plural of a time of day or of the week says
    // "every": по вечерам is wieczorami, по воскресеньям w niedziele.
    if (WordIs(i, "po", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
        IsNounGroupStart(i + 1) && GroupCaseIn(i + 1, "C", false)) {
        const int head = NounGroupHead(i + 1);
        // по утрам is the adverb rano: the instrumental plural rankami is
        // bookish.
        if (head == i + 1 && WordEquals(head, "utro"_cp)) {
            w.Emitted = false;
            Word(head).ForceEquivalent("rano *9");
            return true;
        }
        if (WordEquals(head, "večer"_cp) || WordEquals(head, "noč'"_cp)) {
            w.ForceEquivalent("$5");
            Word(i + 1).Group()->ChosenCase = TPrzypadek::Instrumental;
            return true;
        }
        if (WordIn(
                head,
                "<ponedel'nikam><vtornikam><sredam><četvergam><pâtnicam><subbotam><voskresen'âm><vyhodnym><prazdnikam>"_cp,
                TWordMatch::IgnoreCase)) {
            w.ForceEquivalent("w $4");
            Word(i + 1).Group()->ChosenCase = TPrzypadek::Accusative;
            return true;
        }
    }
    if (ForceRussianButtonLabel(i)) return true;
    // многое standing alone is many things, the Polish wiele (Я бы многое
    // отдала: wiele bym dała; Многое изменилось: Wiele się zmieniło);
    // before its noun it stays an adjective.
    if (WordIs(i, "mnogoe"_cp, TWordMatch::IgnoreCase) && WordEquals(i, "mnogij"_cp) &&
        !(InNounGroup(i) && NounGroupHead(i) > i)) {
        w.ForceEquivalent("wiele *9");
        return true;
    }
    if (WordIn(i, kVsjo)) {
        auto singularNoun = [&](int k) {
            return ClassIs(k, kClassNoun) && InGroup(k) && Word(k).Group()->SourceNumber <= TLiczba::Singular;
        };
        const bool modifierFirst = ClassIs(i + 1, kClassAdjective) || CategoryIn(i + 1, ParticipleCategories);
        if (singularNoun(i + 1) || (modifierFirst && singularNoun(i + 2))) w.ForceEquivalent("cały *8"_cp);
        return true;
    }
    return false;
}

// A button labelled with a noun of its action (кнопка «Отмена», нажмите
// «Поиск») is named by the Polish button's own label, an imperative: Anuluj,
// Szukaj; whether word i was one. The verbal noun (Anulowanie) names no
// button.
bool TRegulyLeksykalne::ForceRussianButtonLabel(int i) {
    static const std::string kLabels[] = {"otmena"_cp, "anuluj", "poisk"_cp, "szukaj",
                                          "pečat'"_cp, "drukuj", "vhod"_cp,  "zaloguj"};
    if (!Word(i).CapitalisedSource || Word(i).SentenceStart || !QuotedTermRun(i, i)) return false;
    if (!WordEquals(i - 1, "knopka"_cp) &&
        !WordInList(i - 1, "<nažat'><nažimat'><şëlknut'><şelknut'><kliknut'><vybrat'>"_cp))
        return false;
    for (int k = 0; k < 8; k += 2)
        if (WordEquals(i, kLabels[k])) {
            Word(i).ForceEquivalent(kLabels[k + 1] + " *9");
            return true;
        }
    return false;
}

// на before a work place, a room or the sea, and на неделе; whether one
// applied.
bool TRegulyLeksykalne::ForceRussianNaPlaces(int i) {
    TCustomWypSlowo& w = Word(i);
    // на работу after a verb of motion, finite or the infinitive nearest
    // before it (Пора идти на работу: Pora iść do pracy): do pracy.
    int motion = FindClauseVerb(i);
    for (int k = i - 1; k >= 0 && k >= ClauseStart(i); --k)
        if (CategoryIs(k, cat::Infinitive)) {
            motion = k;
            break;
        }
    if (WordIn(i, "<na><na2>") && IsNounGroupStart(i + 1) && GroupCaseIn(i + 1, "4", false) &&
        WordEquals(NounGroupHead(i + 1), "rabota") && WordInList(motion, kRussianMotionVerbs)) {
        w.ForceEquivalent("do $2");
        return true;
    }
    // на работе: w pracy, as one is w szkole.
    if (WordIn(i, "<na><na1>") && IsNounGroupStart(i + 1) && GroupCaseIn(i + 1, "6", true) &&
        WordEquals(NounGroupHead(i + 1), "rabota")) {
        w.ForceEquivalent("w $6");
        return true;
    }
    // на кухне: w kuchni; на море: nad morzem (and going there: do
    // kuchni, nad morze).
    if (WordIn(i, "<na><na1><na2>") && IsNounGroupStart(i + 1) &&
        WordInList(NounGroupHead(i + 1), kWPlaces + "<more>") && !WordEquals(i - 1, "vid")) {
        // на озере stays na jeziorze (on the lake); the sea is a coast.
        const bool water = WordEquals(NounGroupHead(i + 1), "more");
        ForcePreposition(i, LocativeAfter(i) ? (water ? "nad $5" : "w $6") : (water ? "nad $4" : "do $2"));
        return true;
    }
    if (WordIs(i, "na1")) {
        if (InPrepositionalGroup(i + 1) && WordEquals(NounGroupHead(i + 1), "nedelâ"_cp) &&
            GroupCaseIn(i + 1, "6", true))
            w.ForceEquivalent("w *91 $6");
        return true;
    }
    return false;
}

// каждые and каждый saying how often (каждые пять минут: co pięć minut,
// каждую среду: w każdą środę); whether one applied.
bool TRegulyLeksykalne::ForceRussianEvery(int i) {
    TCustomWypSlowo& w = Word(i);
    // каждые пять минут: co pięć minut.
    if (WordIs(i, "každye"_cp, TWordMatch::IgnoreCase) && ClassIs(i + 1, kClassNumeral)) {
        w.ForceEquivalent("co");
        // через каждые is co alone.
        if (WordIs(i - 1, "čerez"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            Word(i - 1).ForceEquivalent("");
        return true;
    }
    if (WordEquals(i, "každyj"_cp) && InNounGroup(i) && !IsGroupEnd(i) && ValidWord(i + 1)) {
        const std::string next = FoldAccents(Word(i + 1).Lemma, kLangRussian, false);
        if (WordInList(i + 1, kSmallOrdinals) || next.ends_with("nadcatyj") || next.ends_with("desâtyj"_cp)) {
            w.ForceEquivalent("co");
            return true;
        }
        // каждый + a unit of time in the accusative says how often:
        // Polish co + the accusative (каждую неделю: co tydzień), co roku,
        // and w każdy + a day of the week (каждую среду: w każdą środę).
        const int h = NounGroupHead(i);
        if (h > i && !InPrepositionalGroup(i) && GroupCaseIn(i, "4", false) && !WordIs(i - 1, "na1") &&
            !WordIn(i - 1, "<na><v><vo><za><po><k><s><v1><v2><na2><za1><za2>",
                    TWordMatch::IgnoreHomonymNumber)) {
            if (WordEquals(h, "god")) {
                w.ForceEquivalent("co");
                Word(h).CaseOverride = TPrzypadek::Genitive;
                return true;
            }
            if (WordInList(h, "<nedelâ><mesâc><noč'><čas><minuta><sekunda>"_cp)) {
                w.ForceEquivalent("co");
                Word(h).CaseOverride = TPrzypadek::Accusative;
                return true;
            }
            // Polish środa, piątek, sobota and niedziela: feminine but
            // for piątek.
            if (WordInList(h, "<ponedel'nik><vtornik><četverg><pâtnica>"_cp)) {
                w.ForceEquivalent("w *91 każdy"_cp.view());
                return true;
            }
            if (WordInList(h, "<sreda><subbota><voskresen'e>"_cp)) {
                w.ForceEquivalent("w *91 każdą"_cp.view());
                return true;
            }
        }
    }
    return false;
}

// The rest of the Russian rules, chiefly prepositions of place (в, к, у):
// the first that applies.
void TRegulyLeksykalne::ApplyRussianPrepositionRules(int i) {
    TCustomWypSlowo& w = Word(i);
    if (w.FoundText2 == "graf") {
        w.ForceEquivalent("graf *11");
    } else if (WordIn(i, "<v><vo>", TWordMatch::IgnoreHomonymNumber) && IsNounGroupStart(i + 1)) {
        const int h = NounGroupHead(i + 1);
        // в нашей деревне is one village, w naszej wsi; в деревне alone
        // the countryside, na wsi.
        if (WordInList(h, kNaPlaces) && !(WordEquals(h, "derevnâ"_cp) && !IsOneWordNounGroup(i + 1))) {
            ForcePreposition(i, LocativeAfter(i) ? "na $6" : "na $4");
        } else if (GroupCaseIn(i + 1, "4D", false)) {
            const bool destination = (WordInList(MovingWordBefore(i), kRussianMotionVerbs) ||
                                      WordInList(i - 1, kRussianMotionNouns)) &&
                                     ClassIs(h, kClassNoun) && !HasFlag(h, wf::TimeNoun) &&
                                     !WordInCategory(h, "osoba$") && !WordInList(h, kNotPlaces);
            if (WordInList(h, kDoPlaces) || HasFlag(h, wf::Town) || HasFlag(h, wf::PlaceName) ||
                WordInCategory(h, "country$") || destination)
                w.ForceEquivalent("do $2");
        } else if (WordEquals(h, "Tokio") && WordInList(FindClauseVerb(i), "<idti><priletat'>")) {
            w.ForceEquivalent("do $2");
        }
    } else if (WordIn(i, "<k><ko>", TWordMatch::IgnoreHomonymNumber) && IsNounGroupStart(i + 1) &&
               WordInList(NounGroupHead(i + 1), kWaters) && !WordEquals(NounGroupHead(i + 1), "voda") &&
               WordInList(MovingWordBefore(i), kRussianMotionVerbs)) {
        ForcePreposition(i, "nad $4");
    } else if (WordIs(i, "u", TWordMatch::IgnoreHomonymNumber) && IsNounGroupStart(i + 1)) {
        // у with a thing or a place says beside what: у двери, przy
        // drzwiach; у озера, nad jeziorem. A person, an animal or a name
        // after it stays u (у друга, u przyjaciela), as does an owner.
        const int h = NounGroupHead(i + 1);
        const bool place =
            ClassIs(h, kClassNoun) && !HasFlag(h, wf::Person) && !CategoryIs(h, cat::NounGenAcc) &&
            !Word(h).CapitalisedSource && !HasFlag(h, wf::TimeNoun) && !WordInList(h, kOwnerNouns) &&
            !HasFlag(i, wf::ForcedEquivalent) && Word(i).Emitted &&
            // Opening its clause it is mostly whose: У
            // собаки болит лапа, U psa.
            SkipClasses(ClauseStart(i), WordClassBit(kClassConjunction), false) != i &&
            // Сколько памяти у телефона: whose, too.
            !ValidWord(FindWord(ClauseStart(i), "<skol'ko><est'>"_cp,
                                TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber, false));
        if (place) ForcePreposition(i, WordInList(h, kWaters) ? "nad $5" : "przy $6");
    } else if (WordIs(i, "nazad")) {
        if (WordIn(i - 1, kTimeBeforeNazad)) w.ForceEquivalent("temu *9");
    } else if (WordIs(i, "kačestvenno"_cp)) {
        w.ForceEquivalent(PhraseIn(i - 2, 2, "<bystro i>") ? "z wysoką jakością"_cp.view()
                                                           : "jakościowo / z wysoką jakością"_cp.view());
    } else if (WordIs(i, "obsuždat'sâ"_cp) && WordEquals(i - 1, "byt'")) {
        w.ForceEquivalent("być *59 omawiane *7"_cp);
        w.ExcludeFlag(wf::ReflexiveAcrossModal);
    }
}

int TRegulyLeksykalne::RussianHourValue(int i) {
    if (!ValidWord(i)) return 0;
    const double digits = ParseNumberWords(Word(i).Text, kPolishOrdinals);
    if (digits >= 1 && digits <= 24 && digits == static_cast<int>(digits)) return static_cast<int>(digits);
    for (int k = 1; k < 24; ++k)
        if (WordEquals(i, kRussianHours[k])) return k + 1;
    return 0;
}

std::string TRegulyLeksykalne::PolishClockHour(int hour) {
    return hour >= 1 && hour <= 24 ? kPolishHours[hour - 1] : std::string();
}

// The Polish clock hour with the feminine ending given in place of the
// genitive's -ej: ósmą (na ósmą), piąta (za kwadrans piąta).
std::string TRegulyLeksykalne::PolishHourAs(int hour, std::string_view ending) {
    std::string text = PolishClockHour(hour);
    for (std::size_t at = text.find("ej"); at != std::string::npos; at = text.find("ej", at))
        if (at + 2 == text.size() || text[at + 2] == ' ')
            text.replace(at, 2, ending);
        else
            at += 2;
    return text;
}

// без четверти пять, без десяти семь: the minutes to the hour, Polish za
// kwadrans piąta, za dziesięć siódma (the hour in the nominative); whether
// words i.. were one.
bool TRegulyLeksykalne::TranslateRussianClockBefore(int i) {
    static const std::string kMinutes[] = {"četverti"_cp, "kwadrans",      "pâti"_cp,       "pięć"_cp,
                                           "desâti"_cp,   "dziesięć"_cp,   "pâtnadcati"_cp, "piętnaście"_cp,
                                           "dvadcati"_cp, "dwadzieścia"_cp};
    if (!WordIs(i, "bez", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return false;
    std::string minutes;
    for (int k = 0; k < 10 && minutes.empty(); k += 2)
        if (WordIs(i + 1, kMinutes[k], TWordMatch::IgnoreCase)) minutes = kMinutes[k + 1];
    if (minutes.empty()) return false;
    // без двадцати пяти: twenty-five minutes.
    const bool five = WordIs(i + 1, "dvadcati"_cp, TWordMatch::IgnoreCase) && WordIs(i + 2, "pâti"_cp);
    const int h = five ? i + 3 : i + 2;
    const int hour = WordIs(h, "čas"_cp, TWordMatch::IgnoreCase) ? 1 : RussianHourValue(h);
    if (hour < 1 || hour > 12) return false;
    // The hour is in the nominative (без пяти семь) or in figures; a count
    // after it (без пяти минут, без десяти рублей) is none.
    const bool letters = Word(h).Text.find_first_of("0123456789%") == std::string::npos;
    if (letters && ((hour > 1 && !WordIs(h, kRussianHours[hour - 1], TWordMatch::IgnoreCase)) || five))
        return false;
    if (ValidWord(h + 1) && ClassIn(h + 1, WordClassBit(kClassNoun) | WordClassBit(kClassNumeral)))
        return false;
    Word(i).NumberText = "za";
    Word(i + 1).NumberText = five ? minutes + " pięć"_cp.str() : minutes;
    if (five) Word(i + 2).Emitted = false;
    if (letters) Word(h).NumberText = PolishHourAs(hour, "a");
    for (int k : {i, i + 1, h}) Word(k).TargetLanguage = TargetLang();
    return true;
}

void TRegulyLeksykalne::TranslateRussianClockTime() {
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        const bool v = WordIn(i, "<v><vo>", TWordMatch::IgnoreHomonymNumber);
        // в половине третьего, половина третьего: wpół do trzeciej.
        const int half = v ? i + 1 : i;
        if (WordEquals(half, "polovina") && ValidWord(half + 1)) {
            int hour = 0;
            for (int k = 0; k < 12 && !hour; ++k)
                if (WordEquals(half + 1, kRussianOrdinalLemmas[k])) hour = k + 1;
            if (hour) {
                if (v) Word(i).NumberText = "o";
                Word(half).NumberText = "wpół do"_cp;
                Word(half + 1).NumberText = kPolishHours[hour - 1];
                for (int k : {i, half, half + 1}) Word(k).TargetLanguage = TargetLang();
                i = half + 1;
                continue;
            }
        }
        // четверть шестого, в четверть шестого: a quarter into the sixth
        // hour, which Polish counts from the fifth (kwadrans po piątej).
        // A quarter of a year or of a school year is no hour (в первой
        // четверти второго года, четверть второго класса): the hour stands
        // in the nominative or accusative, with no noun after it but a part
        // of the day.
        const bool quarterOfHour =
            WordIs(half, "četvert'"_cp, TWordMatch::IgnoreCase) && ValidWord(half + 1) &&
            !(ClassIs(half + 2, kClassNoun) && !WordIn(half + 2, "<utra><večera><dnâ><noči>"_cp));
        if (quarterOfHour) {
            int hour = 0;
            for (int k = 0; k < 12 && !hour; ++k)
                if (WordEquals(half + 1, kRussianOrdinalLemmas[k]) &&
                    Word(half + 1).Text != Word(half + 1).Lemma)
                    hour = k + 1;
            if (hour) {
                if (v) Word(i).NumberText = "o";
                // четверть шестого утра: kwadrans po piątej rano.
                static const std::string kDayParts[] = {"utra"_cp, "rano",           "večera"_cp, "wieczorem",
                                                        "dnâ"_cp,  "po południu"_cp, "noči"_cp,   "w nocy"};
                for (int k = 0; k < 8; k += 2)
                    if (WordIs(half + 2, kDayParts[k])) {
                        Word(half + 2).NumberText = kDayParts[k + 1];
                        Word(half + 2).TargetLanguage = TargetLang();
                    }
                Word(half).NumberText = "kwadrans po";
                Word(half + 1).NumberText = kPolishHours[(hour + 10) % 12];
                for (int k : {i, half, half + 1}) Word(k).TargetLanguage = TargetLang();
                i = half + 1;
                continue;
            }
        }
        if (TranslateRussianClockBefore(i)) {
            i += 2;
            continue;
        }
        // в семь (часов), до семи, около семи: o siódmej, do siódmej, około
        // siódmej. A number of anything else (в семь раз, до семи лет) is
        // no clock time, nor is в час (километров в час).
        const bool genitive = WordIn(i, "<do><okolo><posle>", TWordMatch::IgnoreHomonymNumber);
        // с девяти до часу: od dziewiątej; на восемь утра: na ósmą rano.
        const bool from = WordIn(i, "<s><so>", TWordMatch::IgnoreHomonymNumber | TWordMatch::IgnoreCase);
        const bool forHour = WordIs(i, "na", TWordMatch::IgnoreHomonymNumber | TWordMatch::IgnoreCase);
        if (!v && !genitive && !from && !forHour) continue;
        // час is one o'clock in the form only the clock uses (до часу) and
        // before a part of the day (в час ночи: o pierwszej w nocy).
        const bool one = WordIs(i + 1, "času"_cp, TWordMatch::IgnoreCase) ||
                         (v && WordIs(i + 1, "čas"_cp, TWordMatch::IgnoreCase) &&
                          WordIn(i + 2, "<noči><dnâ>"_cp, TWordMatch::IgnoreCase));
        const int hour = one ? 1 : RussianHourValue(i + 1);
        if (!hour) continue;
        const int after = i + 2;
        // с двенадцати до семи минут counts minutes; на три ночи, nights.
        const bool toHour = WordIs(after, "do", TWordMatch::IgnoreHomonymNumber) &&
                            (WordIs(after + 1, "času"_cp) || RussianHourValue(after + 1)) &&
                            !(ValidWord(after + 2) && ClassIs(after + 2, kClassNoun) &&
                              !WordIn(after + 2, "<utra><večera><dnâ><noči><časov><časa>"_cp));
        if (from && !toHour && !WordIn(after, "<utra><večera>"_cp)) continue;
        if (forHour && !WordIn(after, "<utra><večera>"_cp)) continue;
        const bool hourNoun = WordEquals(after, "čas"_cp);
        // в семь утра: o siódmej rano; до десяти вечера: do dziesiątej wieczorem.
        static const std::string kDayParts[] = {"utra"_cp, "rano",           "večera"_cp, "wieczorem",
                                                "dnâ"_cp,  "po południu"_cp, "noči"_cp,   "w nocy"};
        const int dayWord = hourNoun ? after + 1 : after;
        std::string dayPart;
        for (int k = 0; k < 8 && dayPart.empty(); k += 2)
            if (WordIs(dayWord, kDayParts[k])) dayPart = kDayParts[k + 1];
        // The minutes after the hour (в восемь тридцать, в восемнадцать сорок)
        // keep it a clock time: o ósmej trzydzieści.
        const auto counted = [&](int k) {
            return ValidWord(k) && ClassIn(k, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective) |
                                                  WordClassBit(kClassNumeral));
        };
        int minutesEnd = after;
        if (v && WordIn(after, "<pât'><desât'><pâtnadcat'><dvadcat'><tridcat'><sorok><pât'desât>"_cp,
                        TWordMatch::IgnoreCase))
            minutesEnd = WordIs(after + 1, "pât'"_cp) ? after + 2 : after + 1;
        const bool minutes = minutesEnd > after && !counted(minutesEnd);
        if (!hourNoun && dayPart.empty() && !minutes && counted(after)) continue;
        // в десять раз: a count of times (dziesięć razy), read as an adverb.
        if (WordIn(after, "<raz><raza>", TWordMatch::IgnoreHomonymNumber)) continue;
        // A bare number after до or после is a clock time only beside the
        // hour noun (до семи часов), being too often a count (до семи лет).
        if (genitive && !one && !hourNoun && dayPart.empty() && ValidWord(after) &&
            !ClassIs(after, kClassNone))
            continue;
        static const std::string kOkolo = "około"_cp;
        Word(i).NumberText = WordIs(i, "posle", TWordMatch::IgnoreHomonymNumber)   ? std::string("po")
                             : WordIs(i, "okolo", TWordMatch::IgnoreHomonymNumber) ? kOkolo
                             : v                                                   ? std::string("o")
                             : from                                                ? std::string("od")
                             : forHour                                             ? std::string("na")
                                                                                   : std::string("do");
        Word(i + 1).NumberText = forHour ? PolishHourAs(hour, "ą"_cp) : kPolishHours[hour - 1];
        // Figures closing the sentence carry its dot (до 17.).
        if (Word(i + 1).Text.ends_with('.') && !ValidWord(i + 2)) Word(i + 1).NumberText += '.';
        for (int k : {i, i + 1}) Word(k).TargetLanguage = TargetLang();
        if (hourNoun) Word(after).Emitted = false;
        if (!dayPart.empty()) {
            Word(dayWord).NumberText = dayPart;
            Word(dayWord).TargetLanguage = TargetLang();
        }
        // с девяти до часу: the hour after до is read next.
        i = from ? i + 1 : after;
    }
}

// The leading members of a Russian compound ordinal are cardinals in the
// nominative, whatever the case: на двадцать третьем этаже, в тысяча
// девятьсот восемьдесят пятом году (Polish declines every member: na
// dwudziestym trzecim piętrze).
const std::string kRussianTens[] = {"dvadcat'"_cp,   "tridcat'"_cp,  "sorok"_cp,       "pât'desât"_cp,
                                    "šest'desât"_cp, "sem'desât"_cp, "vosem'desât"_cp, "devânosto"_cp};
const std::string kRussianHundreds[] = {"sto"_cp,       "dvesti"_cp,    "trista"_cp,
                                        "četyresta"_cp, "pât'sot"_cp,   "šest'sot"_cp,
                                        "sem'sot"_cp,   "vosem'sot"_cp, "devât'sot"_cp};

void TRegulyLeksykalne::WriteRussianCompoundOrdinals() {
    for (int b = 0; b + 1 < WordList.Count(); ++b) {
        if (!cat::AdjectiveForms.Has(Word(b).Category) || !CategoryIs(b + 1, Word(b).Category) ||
            !Word(b).NumberText.empty() || !Word(b).Emitted || !Word(b + 1).Emitted)
            continue;
        const std::int64_t n = OrdinalWordsValue(Word(b).Lemma, kPolishOrdinals);
        const std::int64_t m = OrdinalWordsValue(Word(b + 1).Lemma, kPolishOrdinals);
        if (n < 20 || m < 1) continue;
        const bool tens = n < 100 && n % 10 == 0 && m < 10;
        const bool hundreds = n < 1000 && n % 100 == 0 && m < 100;
        if (!tens && !hundreds) continue;
        Word(b).NumberText = tens ? kRussianTens[n / 10 - 2] : kRussianHundreds[n / 100 - 1];
        Word(b).TargetLanguage = TargetLang();
        // The cardinals before it (tysiąc dziewięćset osiemdziesiątym) stay
        // in the nominative too.
        for (int k = b - 1; k >= 0 && ClassIs(k, kClassNumeral) && Word(k).NumberText.empty() &&
                            ParseNumberWords(Word(k).Lemma, kPolishOrdinals) > 0;
             --k) {
            Word(k).NumberText = FoldAccents(Word(k).FirstEquivalent(true), kLangRussian, false);
            Word(k).TargetLanguage = TargetLang();
        }
    }
}

// The Polish feminine adjective row of the accusative and the instrumental
// (siódmą), which the clock hour after przed takes.
constexpr int kAdjectiveFemAccIns = 87;

void TRegulyLeksykalne::TranslateClockTime() {
    if (SourceLang() != kLangPolish) return;
    const std::vector<int> quarters =
        TargetLang() == kLangRussian ? TranslatePolishQuarterHours() : std::vector<int>();
    for (int b = 0; b < WordList.Count(); ++b) {
        if (std::find(quarters.begin(), quarters.end(), b) != quarters.end()) continue;
        if (!InNounGroup(b) || !cat::AdjectiveForms.Has(Word(b).Category)) continue;
        const int category = Word(b).Category;
        const bool sameNext = CategoryIs(b + 1, category);
        const int p = GroupStart(b) - 1;
        int h = -1;
        if (WordEquals(b - 1, "godzina"))
            h = b - 1;
        else if (WordEquals(b + 1, "godzina"))
            h = b + 1;
        else if (sameNext && WordEquals(b + 2, "godzina"))
            h = b + 2;

        // przed siódmą (the instrumental): до семи, by the hour.
        const bool beforeHour =
            category == kAdjectiveFemAccIns && WordIs(p, "przed", TWordMatch::IgnoreHomonymNumber);
        // na siódmą, an hour one is asked for or agrees on alone: на семь.
        const bool forHour = category == kAdjectiveFemAccIns &&
                             WordIs(p, "na", TWordMatch::IgnoreHomonymNumber) && IsNounGroupStart(b) &&
                             IsNounGroupEnd(b);
        const bool afterPreposition =
            beforeHour || forHour ||
            (category == cat::AdjectiveFemGen &&
             WordIn(p, "<o><do><po><około><od>"_cp, TWordMatch::IgnoreHomonymNumber));
        if (!afterPreposition && h < 0) continue;
        if (!IsNounGroupEnd(b) && !(h >= 0 && IsNounGroupEnd(h)) && !sameNext) continue;
        if (!IsNounGroupStart(b) && !(h >= 0 && IsNounGroupStart(h))) continue;

        const std::int64_t n = OrdinalWordsValue(Word(b).Lemma, kPolishOrdinals);
        std::int64_t m = 0;
        bool consumed = false;
        if (n == 20 && sameNext) {
            m = OrdinalWordsValue(Word(b + 1).Lemma, kPolishOrdinals);
            consumed = m >= 1 && m <= 4;
        }
        if (n < 1 || n > 20 || m < 0 || m > 4) continue;

        const int hour = static_cast<int>(n + m);
        if (consumed) Word(b + 1).Emitted = false;
        if (h < 0 && !consumed && hour <= 12 && TranslatePolishHalfHour(b, hour)) continue;
        TranslatePolishHourWords(b, p, h, hour, consumed, beforeHour);
        if (consumed) ++b;
    }
}

// The minutes before or past an hour: za kwadrans szósta is без четверти
// шесть, za pięć dwunasta без пяти двенадцать, kwadrans po piątej четверть
// шестого, dziesięć po ósmej десять минут девятого (after o: в четверть
// шестого). Returns the hour words it wrote, which the pass over the hours
// then leaves alone.
std::vector<int> TRegulyLeksykalne::TranslatePolishQuarterHours() {
    std::vector<int> done;
    constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int z = 0; z + 2 < WordList.Count(); ++z) {
        std::string genitive, nominative;
        // za kwadrans szósta, (o) za pięć dwunasta
        if (WordIs(z, "za", kAny) && QuarterMinutes(z + 1, genitive, nominative)) {
            int k = z + 2;
            if (WordIn(k, "<minut><minuty>", kAny)) ++k;
            const int hour = PolishHourOf(k, "a");
            if (hour == 0) continue;
            Word(z).NumberText = "bez " + genitive;
            Word(z).TargetLanguage = TargetLang();
            for (int j = z + 1; j < k; ++j) Word(j).Emitted = false;
            Word(k).NumberText = kRussianHours[hour - 1];
            Word(k).TargetLanguage = TargetLang();
            if (WordIs(z - 1, "o", kAny)) Word(z - 1).Emitted = false;
            done.push_back(k);
            z = k;
            continue;
        }
        // kwadrans po piątej, (o) dziesięć po ósmej
        if (!QuarterMinutes(z, genitive, nominative)) continue;
        int k = z + 1;
        if (WordIn(k, "<minut><minuty>", kAny)) ++k;
        if (!WordIs(k, "po", kAny)) continue;
        const int hour = PolishHourOf(k + 1, "ej");
        if (hour == 0) continue;
        // At a quarter past is в четверть шестого, with o or without it
        // (wyjdziemy kwadrans po piątej); what the clock says is without
        // (jest kwadrans po piątej).
        const bool afterO = WordIs(z - 1, "o", kAny);
        const bool said = ValidWord(z - 1) && Word(z - 1).Lemma == "być"_cp.view();
        Word(z).NumberText = (said ? "" : "v ") + nominative;
        Word(z).TargetLanguage = TargetLang();
        if (afterO) Word(z - 1).Emitted = false;
        for (int j = z + 1; j <= k; ++j) Word(j).Emitted = false;
        Word(k + 1).NumberText = kRussianHalfHours[hour % 12];
        Word(k + 1).TargetLanguage = TargetLang();
        done.push_back(k + 1);
        z = k + 1;
    }
    return done;
}

// Minutes 5, 10, 15, 20, 25 at k as Russian says them before an hour
// (genitive after без) and past one (nominative); false for other words.
bool TRegulyLeksykalne::QuarterMinutes(int k, std::string& genitive, std::string& nominative) {
    if (Word(k).Lemma == "kwadrans"_cp.view()) {
        genitive = "četverti"_cp;
        nominative = "četvert'"_cp;
        return true;
    }
    const double value = ParseNumberWords(LowerCase1250(Word(k).Text), kPolishOrdinals);
    static const std::pair<int, std::string> kGenitive[] = {{5, "pâti"_cp},
                                                            {10, "desâti"_cp},
                                                            {15, "pâtnadcati"_cp},
                                                            {20, "dvadcati"_cp},
                                                            {25, "dvadcati pâti"_cp}};
    static const std::pair<int, std::string> kNominative[] = {{5, "pât' minut"_cp},
                                                              {10, "desât' minut"_cp},
                                                              {15, "pâtnadcat' minut"_cp},
                                                              {20, "dvadcat' minut"_cp},
                                                              {25, "dvadcat' pât' minut"_cp}};
    for (std::size_t r = 0; r < std::size(kGenitive); ++r)
        if (value == kGenitive[r].first) {
            genitive = kGenitive[r].second;
            nominative = kNominative[r].second;
            return true;
        }
    return false;
}

// The hour 1..24 the Polish ordinal at k ending in ending names; 0 for
// anything else.
int TRegulyLeksykalne::PolishHourOf(int k, std::string_view ending) {
    if (!ValidWord(k)) return 0;
    const std::string text = LowerCase1250(Word(k).Text);
    if (!text.ends_with(ending)) return 0;
    // trzecia may have been read as the fraction: its text says the
    // hour (trzecia: trzeci, piątej: piąty).
    std::int64_t n = OrdinalWordsValue(Word(k).Lemma, kPolishOrdinals);
    const std::string base = text.substr(0, text.size() - ending.size());
    for (const char* tail : {"", "i", "y"})
        if (n < 1) n = OrdinalWordsValue(base + tail, kPolishOrdinals);
    return n >= 1 && n <= 24 ? static_cast<int>(n) : 0;
}

// wpół do trzeciej before the hour at b: half past two, read by the hour it
// runs into (в половине третьего; after o as well as standing alone).
// Whether it was one.
bool TRegulyLeksykalne::TranslatePolishHalfHour(int b, int hour) {
    if (!WordIs(b - 1, "do") || !WordIs(b - 2, "wpół"_cp, TWordMatch::IgnoreHomonymNumber)) return false;
    const bool afterO = WordIs(b - 3, "o", TWordMatch::IgnoreHomonymNumber) ||
                        WordIs(b - 3, "o1", TWordMatch::IgnoreHomonymNumber);
    // до половины первого after do or od, в половине after o
    const bool afterGenitive = WordIn(b - 3, "<do><od><około>"_cp, TWordMatch::IgnoreHomonymNumber);
    // Said of when a thing happens with no o before it (Spotkamy się wpół do
    // siódmej, Wyszedł z domu wpół do ósmej), it is в половине all the same;
    // after być or an adverb, or opening the sentence, it names the time
    // (Jest wpół do siódmej: половина седьмого; Już wpół do ósmej).
    int before = b - 3;
    if (WordIs(before, "się"_cp)) --before;
    const TZbiorKlas said = WordClassBit(kClassVerb) | WordClassBit(kClassNoun) |
                            WordClassBit(kClassAdjective) | WordClassBit(kClassPronoun);
    // Opening the sentence before a verb it is when too (Wpół do szóstej
    // zadzwonił budzik, Wpół do ósmej ona wychodzi), być with it when more
    // is said of someone (Wpół do szóstej była już w domu: в половине
    // шестого она была уже дома).
    // The subject may stand between (Wpół do dziewiątej wszyscy siedzieli,
    // Wpół do ósmej dzieci spały).
    int verb = b + 1;
    const TZbiorKlas subject = WordClassBit(kClassPronoun) | WordClassBit(kClassDeterminer) |
                               WordClassBit(kClassNoun) | WordClassBit(kClassAdjective) |
                               WordClassBit(kClassAdverb) | WordClassBit(kClassParticle);
    while (verb <= b + 3 && ClassIn(verb, subject)) ++verb;
    const bool saysMore = ValidWord(verb + 1);
    const bool opensBeforeVerb =
        !ValidWord(b - 3) && ClassIs(verb, kClassVerb) && (Word(verb).Lemma != "być"_cp.view() || saysMore);
    const bool when = !afterO && !afterGenitive &&
                      ((ClassIn(before, said) && Word(before).Lemma != "być"_cp.view()) || opensBeforeVerb);
    Word(b - 2).NumberText = afterO          ? "polovine"
                             : afterGenitive ? "poloviny"
                             : when          ? "v polovine"
                                             : "polovina";
    Word(b - 2).TargetLanguage = TargetLang();
    Word(b - 1).Emitted = false;
    Word(b).NumberText = kRussianHalfHours[hour - 1];
    if (afterO) Word(b - 3).NumberText = "v";
    return true;
}

// The hour at b written in Russian words, in the case its preposition p asks,
// with часов where it needs it; godzina at h goes, a part of the day after it
// takes the genitive.
void TRegulyLeksykalne::TranslatePolishHourWords(int b, int p, int h, int hour, bool consumed,
                                                 bool beforeHour) {
    // The hour is written in words, in the case its preposition asks:
    // o siódmej is в семь, do siódmej до семи, po siódmej после семи.
    const bool genitive = beforeHour || WordIn(p, "<do><po><około><od>"_cp, TWordMatch::IgnoreHomonymNumber);
    std::string text = genitive ? kRussianHoursGenitive[hour - 1] : kRussianHours[hour - 1];
    // An afternoon or evening hour says its часов even without godzina:
    // o dwudziestej is в двадцать часов, do osiemnastej до восемнадцати
    // часов (в двадцать alone reads as a count); with its minutes it
    // needs none (o trzynastej trzydzieści: в тринадцать тридцать).
    const int next = (consumed ? b + 1 : b) + 1;
    const bool minutes = ClassIs(next, kClassNumeral) || HasFlag(next, wf::Number);
    if ((h >= 0 || (hour > 12 && !minutes)) && hour > 1) {
        // o godzinie siódmej: в семь часов
        const int last = hour % 10;
        static const std::string kHourNouns[] = {" časov"_cp, " čas"_cp, " časa"_cp};
        const bool many = genitive || (hour >= 5 && hour <= 20) || last == 0 || last >= 5;
        text += kHourNouns[many ? 0 : last == 1 ? 1 : 2];
    }
    Word(b).NumberText = text;
    if (WordIs(p, "o", TWordMatch::IgnoreHomonymNumber))
        SetWordText(p, rules::RuleKeyText("o1G", kLangPolish));
    if (WordIs(p, "po", TWordMatch::IgnoreHomonymNumber)) Word(p).NumberText = "posle";
    if (beforeHour) Word(p).NumberText = "do";
    // od dziewiątej do …: с девяти до …
    if (WordIs(p, "od", TWordMatch::IgnoreHomonymNumber)) Word(p).NumberText = "s";
    // The hour word now says the hour: godzina is left out.
    if (h >= 0) Word(h).Emitted = false;
    // o piątej rano: в пять утра, not утром.
    static const std::string kDayParts[] = {"rano", "utra"_cp, "wieczorem", "večera"_cp};
    const int after = (consumed ? b + 1 : b) + 1;
    for (int k = 0; k < 4; k += 2)
        if (WordIs(after, kDayParts[k])) {
            Word(after).NumberText = kDayParts[k + 1];
            Word(after).TargetLanguage = TargetLang();
        }
}

void TRegulyLeksykalne::JoinFixedTerms() {
    const std::vector<TFixedTerm>* terms = nullptr;
    if (SourceLang() == kLangRussian && TargetLang() == kLangPolish)
        terms = &RussianFixedTerms();
    else if (SourceLang() == kLangPolish && TargetLang() == kLangRussian)
        terms = &PolishFixedTerms();
    if (!terms) return;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        TCustomWypGrupa* g = Word(i).Group();
        if (!InGroup(i) || Word(i + 1).Group() != g) continue;
        bool listed = false;
        for (const TFixedTerm& t : *terms)
            if (WordInList(i, t.First) && WordInList(i + 1, t.Second)) listed = true;
        if (!listed) continue;
        WordList.MoveWord(i, i + 2);
        // A pair that ended its group leaves the moved word behind it.
        if (Word(i + 1).Group() != g) g->SetLastWord(i + 1);
        ++i;
    }
}

} // namespace pramik2
