// SPDX-License-Identifier: GPL-3.0-or-later
// Constructions of the Russian source that Polish builds differently: the
// person of a coordinated past verb whose subject was dropped, the
// existential нет, the direction after a verb of motion, нужно было/будет.
#include "engine/VerbCategories.h"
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

// Мы приехали, оставили вещи и попросили её …: the Russian past names no
// person, and the plural noun or the possessive-looking её after the later
// verbs reads like their subject (zostawiły rzeczy, poprosiły). A past verb
// that follows the previous clause after a comma or и, with nothing
// before it in its clause but adverbs and negation, shares that clause's
// first or second person; what stands after it is its object.
int TZapytaniaPl::CoordinatedVerbSharingPerson(int verb) {
    if (SourceLang() != kLangRussian) return -1;
    const int c = Word(verb).Category;
    if (!cat::RussianPastForms.Has(c) && !cat::RussianConditionalForms.Has(c)) return -1;
    int first, last;
    ClauseSpan(verb, first, last);
    if (first <= 0) return -1;
    // A comma alone lists the verbs, so does и alone; a comma before и, а,
    // но opens a clause of its own, mostly with another subject (Мы пришли,
    // и начались танцы).
    int k = first;
    const bool comma = WordIs(k, ",");
    if (comma) ++k;
    const bool conjunction = WordIn(k, "<i>", TWordMatch::IgnoreHomonymNumber);
    if (conjunction) ++k;
    if (comma == conjunction) return -1;
    for (; k < verb; ++k)
        if (!ClassIn(k, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle)) &&
            !WordIn(k, "<ne><ne1><ne2>", TWordMatch::IgnoreHomonymNumber))
            return -1;
    const int before = FindClauseVerb(first - 1);
    if (before < 0 || before == verb || Word(before).Category != c) return -1;
    return OneOf(Word(before).Person, {1, 2, 4, 5}) ? before : -1;
}

// Здесь нет магазина, Денег нет, Его нет дома: the present of "there is
// not" is Polish "nie ma" with the genitive (Tu nie ma sklepu), not a bare
// "nie". The possession (у меня нет) has its verb already; нет as the answer
// (Нет, я не пойду; Ещё нет) has no genitive in its clause and stays "nie".
void TRegulyKonstrukcji::TranslateRussianExistentialNet() {
    static const std::string kGenitivePronouns =
        "<ego><eë><ee><ih><menâ><tebâ><nas><vas><nego><neë><nee><nih>"_cp;
    for (int n = 0; n < WordList.Count(); ++n) {
        if (!WordIs(n, "net", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) continue;
        if (!Word(n).FoundAfter.empty() || !Word(n).Emitted) continue;
        // Нет, спасибо: the answer opening the sentence, whatever follows.
        int opening = 0;
        while (opening < n && ClassIs(opening, kClassNone)) ++opening;
        if (opening == n && (WordList.BeforeAfter(n).After.starts_with(',') || WordIs(n + 1, ","))) continue;
        int first, last;
        ClauseSpan(n, first, last);
        if (first < 0) continue;
        bool genitive = false;
        for (int k = first; k <= last && !genitive; ++k) {
            // никого, ничего: nobody or nothing is there (Дома никого нет: W domu nikogo nie ma).
            if (k != n &&
                WordIn(k, "<nikogo><ničego>"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) {
                genitive = true;
                break;
            }
            if (k == n || !IsNounGroupStart(k) || InPrepositionalGroup(k)) continue;
            genitive =
                IsOneWordGroup(k) && ClassIs(k, kClassPronoun)
                    ? WordIn(k, kGenitivePronouns, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)
                    : GroupCaseIn(k, "2B", false);
            if (!genitive &&
                WordIn(k, kGenitivePronouns, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
                genitive = true;
        }
        if (genitive) Word(n).FoundAfter.push_back(" ma");
    }
}

// в/на with a noun whose accusative and locative look alike (Рим, Краков,
// кино, море) is the direction after a verb of motion: поехали в Рим is
// pojechaliśmy do Rzymu, not w Rzymie; отдыхали на море keeps the place.
bool TZapytaniaPl::MotionVerbBefore(int p) {
    static const std::string kMotion =
        "<ehat'><poehat'><priehat'><uehat'><vernut'sâ><vozvraşat'sâ><idti><pojti><prijti><ujti><hodit'>"
        "<ezdit'><letet'><poletet'><priletet'><uletet'><letat'><otpravit'sâ><otpravlât'sâ><pereehat'>"
        "<pereezžat'><priezžat'><uezžat'><prihodit'><uhodit'><bežat'><pobežat'><zajti><zahodit'><vojti>"
        "<vhodit'><vyjti><vyhodit'><popast'><postupit'><postupat'><sest'><sadit'sâ><vezti><otvezti>"
        "<privezti><nesti><otnesti><prinesti><otpravit'><poslat'><posylat'><pereselit'sâ><pribyt'>"
        "<pribyvat'><dobrat'sâ><dobirat'sâ><priglasit'><priglašat'><perevestis'><sobirat'sâ>"_cp;
    // на такси, на метро is the means of travel, not the place.
    if (WordIn(p + 1, "<taksi><metro><avto>", TWordMatch::IgnoreCase)) return false;
    int first, last;
    ClauseSpan(p, first, last);
    if (first < 0) return false;
    for (int k = p - 1; k >= first; --k) {
        if (!ClassIs(k, kClassVerb)) continue;
        const std::string lemma = FoldAccents(Word(k).Lemma, kLangRussian, false);
        return kMotion.find("<" + lemma + ">") != std::string_view::npos;
    }
    return false;
}

namespace {

// The future of musieć by person 1..6, masculine in the singular (the
// dative does not tell the gender).
const std::string kMusiecFuture[] = {"",
                                     "będę musiał"_cp,
                                     "będziesz musiał"_cp,
                                     "będzie musiał"_cp,
                                     "będziemy musieli"_cp,
                                     "będziecie musieli"_cp,
                                     "będą musieli"_cp};

} // namespace

// Мне нужно было уйти, Нам надо будет купить: with a dative personal
// pronoun the obligation in the past or the future is that person's musieć
// (Musiałem odejść, Będziemy musieli kupić), as in the present (Muszę).
// Without a person было/будет stay the impersonal copula, whatever plural
// stands in the clause before (… поэтому нужно было решить: trzeba było).
void TRegulyKonstrukcji::TranslateRussianNadoWithTense() {
    static const std::string kPast[] = {"", "musiałem"_cp, "musiałeś"_cp, "musiał"_cp, "musieliśmy"_cp,
                                        "", "musieli"};
    constexpr auto match = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIn(i, "<nado><nužno><neobhodimo>"_cp, match)) continue;
        const int b = i + 1;
        if (!WordIn(b, "<bylo><budet>", match)) continue;
        const bool past = WordIs(b, "bylo", match);
        const int inf = SkipClasses(b + 1, WordClassBit(kClassAdverb), false);
        if (!CategoryIs(inf, cat::Infinitive)) continue;
        int d = -1;
        for (int k = ClauseStart(i); k >= 0 && k < i; ++k)
            if (IsNounGroupStart(k) && IsOneWordGroup(k) && ClassIs(k, kClassPronoun) &&
                GroupCaseIn(k, "3C", false))
                d = k;
        int person = d >= 0 ? PersonOfDativePronoun(d) : 0;
        bool feminine = false;
        if (d >= 0 && person == 0) {
            if (WordIn(d, "<emu><nemu>", match)) person = 3;
            if (WordIn(d, "<ej><nej>", match)) person = 3, feminine = true;
        }
        if (d >= 0 && (person == 0 || person == 5)) continue;
        if (d < 0) {
            // No person: the copula stays the neuter singular.
            Word(b).NumberText = past ? "było"_cp.str() : "będzie"_cp.str();
            continue;
        }
        std::string verb = past ? kPast[person] : kMusiecFuture[person];
        if (feminine) {
            const std::size_t l = verb.rfind("ł"_cp.view());
            if (l != std::string::npos && l + 1 == verb.size()) verb += 'a';
        }
        Word(i).NumberText = verb;
        Word(b).Emitted = false;
        Word(d).Emitted = false;
    }
}

// Мне придётся подождать, Маме придётся встать рано: what someone will
// have to do is the future of musieć agreeing with that person (Będę musiał
// poczekać, Mama będzie musiała wstać), never the present musi. The person
// at d of the given person 1..6 becomes the subject where the nado pass has
// not left it out. True when the verb at i was so written.
bool TRegulyKonstrukcji::MustInFuture(int i, int d, int person) {
    constexpr auto match = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    if (!rules::Between(person, 1, 6)) return false;
    const TCustomWypGrupa& gd = *Word(d).Group();
    const bool pronoun = IsOneWordGroup(d) && ClassIs(d, kClassPronoun);
    const bool feminine = person == 3 && (pronoun ? WordIn(d, "<ej><nej>", match)
                                                  : gd.SourceGender == TRodzajRu::FeminineAnimate ||
                                                        gd.SourceGender == TRodzajRu::FeminineInanimate);
    std::string verb = kMusiecFuture[person];
    if (feminine) verb += 'a';
    Word(i).NumberText = verb;
    return true;
}

// Я не смогу прийти, Она сможет помочь: what someone will be able to do is
// the future of móc agreeing with its subject (Nie będę mógł przyjść, Będzie
// mogła pomóc). Polish móc has no perfective whose present would say it: its
// present says one can now, and zdołać is bookish. The polite вы keeps the
// present, which its own pass writes with Pan (Czy może Pan przyjść?).
void TRegulyKonstrukcji::TranslateRussianAbleInFuture() {
    if (TargetLang() != kLangPolish) return;
    static const std::string kBedzie[] = {
        "", "będę"_cp, "będziesz"_cp, "będzie"_cp, "będziemy"_cp, "będziecie"_cp, "będą"_cp};
    constexpr auto match = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int v = 0; v < WordList.Count(); ++v) {
        if (!Word(v).Emitted || !WordInList(v, "<smoč'>"_cp) || !cat::PresentForms.Has(Word(v).Category))
            continue;
        const int person = PersonOfVerbCategory(Word(v).Category);
        if (!rules::Between(person, 1, 6) || person == 5) continue;
        const int s = FindSubjectGroupWord(v, {.Nominative = true});
        bool feminine = false;
        if (person == 3 && s >= 0 && IsOneWordGroup(s) && ClassIs(s, kClassPronoun)) {
            feminine = WordIs(s, "ona", match);
        } else if (person == 3 && s >= 0 && InNounGroup(s)) {
            const TRodzaj gender = Word(s).Group()->SourceGender;
            feminine = gender == TRodzajRu::FeminineAnimate || gender == TRodzajRu::FeminineInanimate;
        }
        std::string verb = kBedzie[person] + " " + (person >= 4 ? "mogli"_cp.str() : "mógł"_cp.str());
        if (feminine) verb = kBedzie[person] + " " + "mogła"_cp.str();
        Word(v).NumberText = verb;
    }
}

// Магазин работает до десяти, Музей не работает по понедельникам: a place
// that serves the public is open, not at work, and Polish says so with być
// czynny agreeing with the place (Sklep jest czynny do dziesiątej, Muzeum jest
// nieczynne w poniedziałki); działać is a device that works, pracować a
// person. The verb keeps its tense; не goes into nieczynny.
void TRegulyKonstrukcji::TranslateRussianOpeningHours() {
    if (TargetLang() != kLangPolish) return;
    static const std::string kPlaces =
        "<magazin><apteka><bank><muzej><kafe><restoran><biblioteka><bassejn><kassa><stolovaâ><bar>"
        "<poliklinika><parikmaherskaâ><supermarket><rynok><vystavka><kafeterij><bufet><otdelenie><ofis>"
        "<galereâ><zoopark><kinoteatr><pračečnaâ><himčistka><univermag><kiosk>"_cp;
    static const std::string kBe[3][2] = {{"jest", "są"_cp}, {"był"_cp, "były"_cp}, {"będzie"_cp, "będą"_cp}};
    for (int v = 0; v < WordList.Count(); ++v) {
        if (!Word(v).Emitted || !WordInList(v, "<rabotat'>"_cp) || !InVerbGroup(v)) continue;
        const int c = Word(v).Category;
        const bool past = cat::RussianPastForms.Has(c);
        const bool present = cat::PresentForms.Has(c);
        const bool future =
            WordIn(v - 1, "<budet><budut>"_cp, TWordMatch::IgnoreCase) && CategoryIs(v, cat::Infinitive);
        if (!past && !present && !future) continue;
        const int s = FindSubjectGroupWord(v, {.Nominative = true});
        const int h = s >= 0 ? NounGroupHead(s) : -1;
        if (!ValidWord(h) || !ClassIs(h, kClassNoun) || !WordInList(h, kPlaces)) continue;
        // Working with people is work all the same (банк
        // работает с клиентами).
        const int next = SkipClasses(v + 1, WordClassBit(kClassAdverb), false);
        if (WordIs(next, "s", TWordMatch::IgnoreCase) && GroupCaseIn(next + 1, "5E", false)) continue;
        const TLiczba number = Word(h).EquivalentTargetNumber();
        const bool plural = number == TLiczba::Plural || Word(s).Group()->SourceNumber == TLiczba::Plural;
        const TRodzaj gender = Word(h).EquivalentTargetGender();
        std::string open = plural                        ? "czynne"
                           : gender == TRodzaj::Feminine ? "czynna"
                           : gender == TRodzaj::Neuter   ? "czynne"
                                                         : "czynny";
        std::string be = kBe[past ? 1 : future ? 2 : 0][plural ? 1 : 0];
        if (past && !plural)
            be = gender == TRodzaj::Feminine ? "była"_cp.str()
                 : gender == TRodzaj::Neuter ? "było"_cp.str()
                                             : be;
        const int ne = future ? v - 2 : v - 1;
        if (WordIn(ne, "<ne><ne1><ne2>", TWordMatch::IgnoreCase)) {
            Word(ne).Emitted = false;
            open = "nie" + open;
        }
        if (future) Word(v - 1).Emitted = false;
        Word(v).NumberText = be + " " + open;
    }
}

// Я устал, Дети устали: the Russian past of устать says how one is now, and
// Polish says it with być zmęczony (Jestem zmęczony, Dzieci są zmęczone);
// zmęczyłem się tells the getting tired. Beside another past verb the state
// is of then (Мы приехали поздно и очень устали: byliśmy bardzo zmęczeni).
// An infinitive or от after it (устал ждать, устал от шума) and the polite
// вы are left as they were. A degree adverb before it follows być (Jestem
// bardzo zmęczony).
void TRegulyKonstrukcji::TranslateRussianTired() {
    if (TargetLang() != kLangPolish) return;
    static const std::string kNow[] = {"",     "jestem", "jesteś"_cp, "jest", "jesteśmy"_cp, "jesteście"_cp,
                                       "są"_cp};
    static const std::pair<std::string, std::string> kDegrees[] = {
        {"očen'"_cp.str(), "bardzo"},     {"tak", "tak"},
        {"užasno"_cp.str(), "strasznie"}, {"strašno"_cp.str(), "strasznie"},
        {"nemnogo", "trochę"_cp.str()},   {"sil'no", "bardzo"},
        {"sovsem", "zupełnie"_cp.str()}};
    constexpr auto match = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int v = 0; v < WordList.Count(); ++v) {
        if (!Word(v).Emitted || !WordInList(v, "<ustat'>"_cp) || !InVerbGroup(v)) continue;
        const int c = Word(v).Category;
        if (!cat::RussianPastForms.Has(c)) continue;
        const int next = SkipClasses(v + 1, WordClassBit(kClassAdverb), false);
        if (CategoryIs(next, cat::Infinitive) || WordIs(next, "ot", match) || WordIn(v - 1, "<by><b>", match))
            continue;
        int person = Word(v).Group()->PersonNumber;
        const int s = FindSubjectGroupWord(v, {.Nominative = true});
        if (s >= 0 && WordIs(s, "vy", match)) continue;
        const bool plural = c == cat::RussianPastPlural;
        if (!rules::Between(person, 1, 6)) person = plural ? 6 : 3;
        if (plural && person < 4) person = 6;
        // The state is of then beside another past verb of the sentence or
        // after вчера; a past verb behind потому что or так как gives the
        // cause of being tired now (Я устал, потому что поздно лёг).
        bool then = false, cause = false;
        for (int k = 0; k < WordList.Count() && !then; ++k) {
            cause = cause || (k > v && WordIn(k, "<potomu čto><tak kak><ved'><poskol'ku>"_cp, match));
            then = WordIn(k, "<včera><pozavčera><togda>"_cp, match) ||
                   (k != v && !cause && IsFiniteVerb(k) && cat::RussianPastForms.Has(Word(k).Category) &&
                    !WordInList(k, "<ustat'>"_cp));
        }
        const bool feminine = c == cat::Past3SgFem;
        const int h = s >= 0 ? NounGroupHead(s) : -1;
        const bool personal = !(ValidWord(h) && ClassIs(h, kClassNoun) &&
                                Word(h).EquivalentTargetGender() != TRodzaj::MasculinePersonal);
        std::string be;
        if (!then) {
            be = kNow[person];
        } else if (plural) {
            static const std::string kWerePersonal[] = {"", "", "", "", "byliśmy"_cp, "byliście"_cp, "byli"};
            static const std::string kWereOther[] = {"", "", "", "", "byłyśmy"_cp, "byłyście"_cp, "były"_cp};
            be = personal ? kWerePersonal[person] : kWereOther[person];
        } else {
            static const std::string kWasMasc[] = {"", "byłem"_cp, "byłeś"_cp, "był"_cp};
            static const std::string kWasFem[] = {"", "byłam"_cp, "byłaś"_cp, "była"_cp};
            be = feminine ? kWasFem[person] : kWasMasc[person];
        }
        if (be.empty()) continue;
        std::string tired = plural     ? (personal ? "zmęczeni"_cp.str() : "zmęczone"_cp.str())
                            : feminine ? "zmęczona"_cp.str()
                                       : "zmęczony"_cp.str();
        for (const auto& [russian, polish] : kDegrees)
            if (WordIs(v - 1, russian, match) && Word(v - 1).Emitted) {
                Word(v - 1).Emitted = false;
                tired = std::string(polish) + " " + tired;
            }
        Word(v).NumberText = be + " " + tired;
    }
}

// Мне надо в аптеку, Тебе нужно к врачу?: with a place to go to and no verb,
// надо and нужно leave going unsaid, which Polish says (Muszę iść do apteki,
// Musisz iść do lekarza?); "trzeba mi w aptekę" is no Polish. The infinitive
// идти is put after the predicate before the prepositions are read, so that
// it governs the place as any going does.
void TRegulyKonstrukcji::SupplyRussianGoingAfterNado() {
    if (TargetLang() != kLangPolish) return;
    constexpr auto match = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    const TZbiorKlas adverbs = WordClassBit(kClassAdverb) | WordClassBit(kClassParticle);
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!WordIn(i, "<nado><nužno>"_cp, match)) continue;
        // The person in the dative stands before; adverbs and не may come
        // between.
        int d = i - 1;
        while (d > 0 && ClassIn(d, adverbs)) --d;
        if (!WordIn(d, "<mne><tebe><nam><vam><emu><ej><im>"_cp, match)) continue;
        int p = i + 1;
        while (ClassIn(p, adverbs) && !WordIs(p, "domoj"_cp, match)) ++p;
        const bool home = WordIs(p, "domoj"_cp, match);
        if (!home && !WordIn(p, "<v><na><k><ko><vo>"_cp, match)) continue;
        // The place is in the accusative after в and на (в аптеку, not в
        // аптеке, where something is to be done); the clause holds no verb
        // (мне нужно в банке открыть счёт).
        if (!home) {
            const std::string& cases = Word(p + 1).CaseString;
            const bool toward = WordIn(p, "<k><ko>", match) ? cases.find('3') != std::string::npos
                                                            : cases.find('4') != std::string::npos;
            if (!toward) continue;
        }
        int end = p + 1;
        const TZbiorKlas place = adverbs | WordClassBit(kClassNoun) | WordClassBit(kClassAdjective) |
                                 WordClassBit(kClassPronoun) | WordClassBit(kClassNumeral) |
                                 WordClassBit(kClassPreposition);
        while (ValidWord(end) && !WordIn(end, "<,><.><!><?><;>") && ClassIn(end, place)) ++end;
        if (ValidWord(end) && !WordIn(end, "<,><.><!><?><;>")) continue;
        WordList.InsertWord(p, "idti", false, false);
        i = p + 1;
    }
}

} // namespace pramik2

namespace pramik2 {

using namespace pramik2::literals;

// Можно мне выйти?, Можно я открою окно?, Можно это примерить?: asking
// leave, Russian names the permission and the person in the dative or by a
// verb of the first person; Polish asks with móc in that person (Mogę
// wyjść?, Mogę otworzyć okno?, Mogę to przymierzyć?), the first person
// singular when no person is named. An indirect question does the same
// (можно ли нам пойти: czy możemy pójść). Without a question можно stays
// the possibility open to anyone (Здесь можно курить: Tu można palić).
void TRegulyKonstrukcji::TranslateRussianAskingLeave() {
    constexpr auto match = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIs(i, "možno"_cp, match) || !Word(i).Emitted) continue;
        const bool li = WordIs(i + 1, "li", match);
        // A direct question opens with можно.
        const bool direct = (i == 0 || WordIs(i - 1, ",") || WordIs(i - 1, "a", match)) && IsQuestion();
        if (!direct && !li) continue;
        int j = li ? i + 2 : i + 1;
        int person = 1, pronoun = -1, verb = -1;
        if (WordIn(j, "<mne><nam>"_cp, match)) {
            person = WordIs(j, "nam", match) ? 4 : 1;
            pronoun = j++;
        } else if (WordIn(j, "<â><my>"_cp, match) && InVerbGroup(j + 1) &&
                   OneOf(Word(j + 1).Category, {cat::Present1Sg, cat::Present1Pl})) {
            person = WordIs(j, "my", match) ? 4 : 1;
            pronoun = j;
            verb = ++j;
        }
        // The infinitive follows at once or after its pronoun object
        // (можно это примерить).
        if (verb < 0 && !CategoryIs(j, cat::Infinitive) &&
            !(CategoryIs(j + 1, cat::Infinitive) && ClassIs(j, kClassPronoun)))
            continue;
        if (pronoun >= 0) Word(pronoun).Emitted = false;
        if (verb >= 0) {
            Word(verb).SetCategory(cat::Infinitive);
            WordList.Word(verb)->RereadFirstMeaningGrammar(cat::Infinitive);
            if (InGroup(verb)) {
                Word(verb).Group()->Person = 0;
                Word(verb).Group()->PersonNumber = 0;
                Word(verb).Group()->Form = 27;
            }
        }
        if (!InGroup(i)) BuildVerbGroup(i);
        Word(i).ForceEquivalent("móc *52"_cp);
        if (InGroup(i)) {
            Word(i).Group()->Person = person;
            Word(i).Group()->PersonNumber = person;
            Word(i).Group()->TenseCode = 1;
        }
    }
}

// Мне нравится читать, Детям нравится играть: what one likes doing is
// Polish lubić with the person as its subject (Lubię czytać, Dzieci lubią
// się bawić); podobać się takes a thing, not an infinitive.
void TRegulyKonstrukcji::TranslateRussianLikingToDo() {
    if (TargetLang() != kLangPolish) return;
    constexpr auto match = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    const TZbiorKlas adverbs = WordClassBit(kClassAdverb);
    for (int v = 1; v < WordList.Count(); ++v) {
        if (!WordIs(v, "nravitsâ"_cp, match) || !Word(v).Emitted) continue;
        const int inf = SkipClasses(v + 1, adverbs, false);
        if (!CategoryIs(inf, cat::Infinitive)) continue;
        // The person stands before the verb, past не and adverbs.
        int d = -1;
        for (int j = ClauseStart(v); j >= 0 && j < v && d < 0; ++j)
            if (IsNounGroupStart(j) && !InPrepositionalGroup(j) && GroupCaseIn(j, "3C", false) &&
                !GroupCaseIn(j, "1A", false) && SkipNegationAndAdverbs(GroupEnd(j) + 1, false) == v)
                d = j;
        if (d < 0) continue;
        TCustomWypGrupa& gd = *Word(d).Group();
        int person = PersonOfDativePronoun(d);
        if (person == 0) person = gd.SourceNumber == TLiczba::Plural ? 6 : 3;
        gd.ChosenCase = TPrzypadek::Nominative;
        gd.SetType(gt::Subject);
        const bool third = WordIn(d, "<emu><ej><im>", match) && WordList.Context().Settings.RuPomijajZaimki &&
                           !AnotherThirdPersonSubjectBefore(d);
        if (IsOneWordGroup(d) && ClassIs(d, kClassPronoun) &&
            (OneOf(person, {1, 2, 4}) || (person == 5 && WordIs(d, "vam", match)) || third))
            Word(d).Emitted = false;
        if (!InGroup(v)) BuildVerbGroup(v);
        Word(v).ForceEquivalent("lubić *5"_cp);
        if (InGroup(v)) {
            Word(v).Group()->Person = person;
            Word(v).Group()->PersonNumber = person;
            Word(v).Group()->TenseCode = 1;
        }
    }
}

} // namespace pramik2

namespace pramik2 {

using namespace pramik2::literals;

// The words between the commas (or the clause's ends) around i.
void TZapytaniaPl::CommaSpan(int i, int& first, int& last) {
    ClauseSpan(i, first, last);
    for (int k = i - 1; k >= first && k >= 0; --k)
        if (WordIs(k, ",")) {
            first = k + 1;
            break;
        }
    for (int k = i + 1; k <= last; ++k)
        if (WordIs(k, ",")) {
            last = k - 1;
            break;
        }
}

// Суп надо варить, Морковь надо почистить: with надо, нужно or необходимо
// and an infinitive nobody is the subject; a group that could be either is
// the infinitive's object (Zupę trzeba gotować), so that the verb's object
// templates see it before the valency is read.
void TRegulyKonstrukcji::MarkRussianNadoObjects() {
    constexpr auto match = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIn(i, "<nado><nado1><nužno><neobhodimo>"_cp, match)) continue;
        int first, last;
        CommaSpan(i, first, last);
        bool infinitive = false;
        for (int k = first; k <= last; ++k) {
            if (k != i && IsFiniteVerbCategory(Word(k).Category)) {
                infinitive = false;
                break;
            }
            infinitive = infinitive || CategoryIs(k, cat::Infinitive);
        }
        if (!infinitive) continue;
        // Only the groups before it: those after are the infinitive's to
        // read (на улицу Мира keeps its genitive name).
        MakeSubjectOrObjectGroupsObjects(first, i - 1);
        // A noun read as the predicate of надо (Суп надо) is the object too.
        for (int k = first; k < i; ++k)
            if (GroupTypeIs(k, gt::PredicateNoun) && GroupCaseIn(k, "4", false) && !InPrepositionalGroup(k))
                Word(k).Group()->SetType(gt::DirectObject);
    }
}

} // namespace pramik2
