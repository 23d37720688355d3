// SPDX-License-Identifier: GPL-3.0-or-later
// Everyday Russian words whose Polish equivalent their neighbours decide:
// больше before a negation is już (Я больше не курю: Już nie palę), пару
// before a counted plural is parę (пару лет: parę lat), идти said of clothes
// with the person they suit is pasować (Тебе идёт этот цвет: Pasuje ci ten
// kolor); and the partitive genitive of a thing taken, bought, eaten or drunk
// (купи хлеба, налей чаю: kup chleba, nalej herbaty).
#include "engine/rules/RegulyZRosyjskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>
#include <string>
#include <utility>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
const std::string kMarks = "<,><.><!><?><:><;><-><—><–>"_cp;

} // namespace

// больше right before не, нет, никогда, ничего … says that something has
// stopped (Он больше не придёт: Już nie przyjdzie; больше никогда: już
// nigdy; больше нет вопросов: już nie ma pytań), not a greater amount or
// degree, whatever the verb after it would make of it (больше не хочу: już
// nie chcę, not bardziej).
void TRegulyZRosyjskiego::ChooseRussianNoLonger(int i) {
    if (!WordIs(i, "bol'še"_cp, kAnyCase)) return;
    if (!WordIn(i + 1, "<ne><ne1><ne2><net><nikogda><ničego><nikto><nikogo><nigde><nikuda>"_cp, kAnyCase))
        return;
    Word(i).ReplaceEquivalent(Word(i).SentenceStart ? "Już"_cp.str() : "już"_cp.str());
}

// пару before a noun in the genitive plural counts loosely, as parę does in
// Polish, which governs the genitive plural too (пару лет: parę lat, пару
// минут: parę minut), with no preposition of its own before it.
void TRegulyZRosyjskiego::ChooseRussianCouple(int i) {
    if (!WordIs(i, "paru", kAnyCase) || HasFlag(i, wf::ForcedEquivalent) || InPrepositionalGroup(i)) return;
    const int n = i + 1;
    if (!ValidWord(n) || !ClassIs(n, kClassNoun) || Word(n).CaseString.find('B') == std::string::npos) return;
    Word(i).ForceEquivalent(Word(i).SentenceStart ? "Parę"_cp.str() : "parę"_cp.str());
    TCustomWypSlowo& noun = Word(n);
    noun.CaseString = "B";
    noun.Number = TLiczba::Plural;
    noun.CaseOverride = TPrzypadek::Genitive;
    noun.TargetNumber = TLiczba::Plural;
    if (InGroup(n)) {
        TCustomWypGrupa& g = *noun.Group();
        g.ChosenCase = TPrzypadek::Genitive;
        g.TargetNumber = TLiczba::Plural;
    }
}

// много of years and times counted is wiele, of men wielu (Много лет
// спустя: Wiele lat później; много раз: wiele razy; много людей: wielu
// ludzi); dużo stays for things (много книг: dużo książek), for an amount
// of a mass (много работы: dużo pracy) and for много said of a verb (много
// работает: dużo pracuje). A degree before it
// keeps dużo as well (слишком много людей: za dużo ludzi).
void TRegulyZRosyjskiego::ChooseRussianMany(int i) {
    if (!WordIs(i, "mnogo", kAnyCase) || HasFlag(i, wf::ForcedEquivalent) || !ValidWord(i + 1) ||
        WordIn(i - 1, "<tak><sliškom><očen'><čeresčur>"_cp, kAnyCase))
        return;
    // The counted noun may share много's group (много лет) or open its own.
    const bool shared = InNounGroup(i) && GroupEnd(i) > i;
    const int head = shared ? NounGroupHead(i) : IsNounGroupStart(i + 1) ? NounGroupHead(i + 1) : -1;
    const bool times = WordIn(i + 1, "<raz><raz1>", kAnyCase) ||
                       (ValidWord(head) && ClassIs(head, kClassNoun) &&
                        Word(head).CaseString.find('B') != std::string::npos &&
                        (IsTimeUnit(head) || WordInList(head, "<let><vek><kilometr>"_cp)));
    // Spans and times counted: wiele lat, wiele razy; men: wielu ludzi.
    const bool men = ValidWord(head) && ClassIs(head, kClassNoun) && head > i &&
                     Word(head).CaseString.find('B') != std::string::npos &&
                     Word(head).EquivalentTargetGender() == TRodzaj::MasculinePersonal;
    if (!times && !men) return;
    std::string many = men ? "wielu" : "wiele";
    if (Word(i).SentenceStart) many[0] = 'W';
    Word(i).ForceEquivalent(many);
}

// видеться is widzieć się (Мы не виделись десять лет: Nie widzieliśmy się
// dziesięć lat); seeing each other often or seldom is widywać się (Мы редко
// видимся: Rzadko się widujemy).
void TRegulyZRosyjskiego::ChooseRussianSeeingOften(int v) {
    if (!ClassIs(v, kClassVerb) || HasFlag(v, wf::ForcedEquivalent) || !WordInList(v, "<videt'sâ>"_cp))
        return;
    int first, last;
    ClauseSpan(v, first, last);
    for (int k = std::max(first, 0); k <= last && ValidWord(k); ++k)
        if (WordIn(k, "<často><redko><inogda><regulârno><obyčno><postoânno><každyj><každuű><každoe>"_cp,
                   kAnyCase)) {
            Word(v).ForceEquivalent("widywać *5 się"_cp);
            return;
        }
}

// Перед тем как, прежде чем and до того как take an infinitive of the
// subject of the sentence; zanim takes a verb of its person and time, that
// of the sentence's verb (Перед тем как уйти, он выключил свет: Zanim
// wyszedł, wyłączył światło; Прежде чем уйти, выключи свет: Zanim
// wyjdziesz, wyłącz światło).
void TRegulyZRosyjskiego::TranslateRussianActionBefore() {
    if (TargetLang() != kLangPolish) return;
    for (int i = 0; i + 1 < WordList.Count(); ++i)
        if (WordInList(i, "<pered tem kak><prežde čem><do togo kak>"_cp) &&
            CategoryIs(i + 1, cat::Infinitive))
            TakeRussianActionBeforeAsClause(i + 1);
}

// The person (1 to 6) of the Russian finite verb at v: its ending's, or for
// the past its subject pronoun's; 0 when it has none.
int TRegulyZRosyjskiego::RussianVerbPerson(int v) {
    const int c = Word(v).Category;
    if (cat::PresentForms.Has(c)) return c - cat::Present1Sg + 1;
    if (cat::FutureForms.Has(c)) return c - cat::Future1Sg + 1;
    if (c == cat::Imperative2Sg) return 2;
    if (c == cat::Imperative1Pl) return 4;
    if (c == cat::Imperative2Pl || c == cat::Present2PlOrImperative) return 5;
    if (!cat::PastForms.Has(c)) return 0;
    static const std::pair<const char*, int> kPronouns[] = {
        {"\xE2", 1}, {"ty", 2}, {"my", 4}, {"vy", 5}, {"oni", 6}};
    int s = v - 1;
    while (ValidWord(s) && (ClassIs(s, kClassAdverb) || WordIn(s, "<ne><ne1>", kAnyCase))) --s;
    for (const auto& [text, person] : kPronouns)
        if (WordIs(s, text, kAnyCase)) return person;
    return c == cat::RussianPastPlural ? 6 : 3;
}

void TRegulyZRosyjskiego::TakeRussianActionBeforeAsClause(int inf) {
    int verb = -1;
    bool past = false; // past the comma that closes the infinitive's part
    for (int k = inf + 1; ValidWord(k) && verb < 0; ++k) {
        if (past && IsFiniteVerb(k)) verb = k;
        past = past || WordIs(k, ",");
    }
    for (int k = inf - 2; k >= 0 && verb < 0; --k)
        if (IsFiniteVerb(k)) verb = k;
    if (verb < 0) return;
    const int c = Word(verb).Category;
    const int person = RussianVerbPerson(verb);
    if (person < 1) return;
    // The person, number and gender are the verb's: what it says of its
    // subject holds of the infinitive's (Прежде чем уйти, она выключила свет:
    // Zanim wyszła, wyłączyła światło). Its time is the verb's past, else
    // the present, which a perfective verb says as the future: a request is
    // done after what it asks first (Zanim wyjdziesz, wyłącz światło).
    TRodzaj gender = TRodzaj::MasculinePersonal;
    if (rules::OneOf(c, {cat::Past1SgFem, cat::Past2SgFem, cat::Past3SgFem}))
        gender = TRodzaj::Feminine;
    else if (c == cat::Past3SgNeut)
        gender = TRodzaj::Neuter;
    const TLiczba number = person > 3 ? TLiczba::Plural : TLiczba::Singular;
    const int tense = cat::PastForms.Has(c) ? 2 : 1;
    TCustomWypSlowo& w = Word(inf);
    // The generator writes a finite verb of a finite category only.
    const int finite = cat::PastForms.Has(c) || cat::PresentForms.Has(c) ? c : cat::Present1Sg + person - 1;
    for (int k = 0; k < w.Meanings.Count(); ++k) w.Meanings.Item(k).Category = finite;
    w.SetCategory(finite);
    w.TenseOverride = tense;
    w.PersonOverride = person;
    w.TargetGender = gender;
    w.TargetNumber = number;
    w.SubjectPerson = person;
    w.SubjectGender = gender;
    w.SubjectNumber = number;
    if (!InGroup(inf)) return;
    TCustomWypGrupa& g = *w.Group();
    g.Person = person;
    g.PersonNumber = person;
    g.TenseCode = tense;
    g.TargetGender = gender;
    g.TargetNumber = number;
}

// идти with the person in the dative and nowhere to go is what clothes or
// a colour do for someone: pasować (Это платье тебе идёт: Ta sukienka ci
// pasuje; Вам идёт этот цвет: Pasuje Panu ten kolor).
void TRegulyZRosyjskiego::ChooseRussianSuiting(int v) {
    if (!ClassIs(v, kClassVerb) || HasFlag(v, wf::ForcedEquivalent) || !WordInList(v, "<idti>"_cp) ||
        !IsFiniteVerbCategory(Word(v).Category))
        return;
    int first, last;
    ClauseSpan(v, first, last);
    if (first < 0) return;
    bool dative = false;
    for (int k = first; k <= last; ++k) {
        // A way, a place or a time the verb goes by makes it a motion.
        if (ClassIs(k, kClassPreposition) || WordIn(k, "<kuda><tuda><sűda><domoj><kak><dal'še>"_cp, kAnyCase))
            return;
        if (k != v && (IsFiniteVerbCategory(Word(k).Category) || CategoryIs(k, cat::Infinitive))) return;
        dative = dative || WordIn(k, "<mne><tebe><emu><ej><nam><vam><im>"_cp, kAnyCase);
    }
    if (dative) Word(v).ForceEquivalent("pasować *5"_cp);
}

// чувствовать себя and how: the Russian instrumental is the Polish
// nominative after czuć się (Я чувствую себя усталой: Czuję się zmęczona;
// Он чувствовал себя виноватым: Czuł się winny).
void TRegulyZRosyjskiego::ChooseRussianFeelingState(int v) {
    if (!WordEquals(v, "čuvstvovat'"_cp) && !WordEquals(v, "počuvstvovat'"_cp)) return;
    if (!WordIs(v + 1, "sebâ"_cp, kAnyCase)) return;
    int a = v + 2;
    while (ClassIs(a, kClassAdverb)) ++a;
    if (!ValidWord(a) || !ClassIs(a, kClassAdjective) ||
        Word(a).CaseString.find_first_of("5C") == std::string::npos || ClassIs(a + 1, kClassNoun))
        return;
    // One person's feeling: the number is the verb's, больным may be the
    // dative plural too. The plural is left as it comes.
    if (EndsWithAnyOf(Word(v).Text, "li,em,im,ete,ite,űt,ât,ut,at"_cp, false)) return;
    Word(a).CaseOverride = TPrzypadek::Nominative;
    Word(a).TargetNumber = TLiczba::Singular;
    if (InGroup(a)) {
        Word(a).Group()->ChosenCase = TPrzypadek::Nominative;
        Word(a).Group()->TargetNumber = Word(a).TargetNumber;
    }
}

// не тот before a noun is the wrong one: nie ten (сели не на тот автобус:
// wsiedli nie do tego autobusu; купил не ту книгу: kupił nie tę książkę),
// not the far tamten.
void TRegulyZRosyjskiego::ChooseRussianWrongOne(int i) {
    if (!WordInList(i, "<tot>"_cp) || !ClassIs(i + 1, kClassNoun)) return;
    if (!WordIs(i - 1, "ne", kAnyCase) &&
        !(ClassIs(i - 1, kClassPreposition) && WordIs(i - 2, "ne", kAnyCase)))
        return;
    Word(i).ReplaceEquivalent("ten *90");
}

// главное standing for a noun of its own (Главное — не опаздывать; Это
// главное; Главное, что все живы; о главном) is the most important thing: Polish says
// najważniejsze, where główne is only the main one of a kind (главное
// здание: główny budynek).
void TRegulyZRosyjskiego::ChooseRussianMainThing(int i) {
    const bool about = WordIs(i, "glavnom", kAnyCase) && WordIn(i - 1, "<o><ob>", kAnyCase);
    if ((!about && !WordIs(i, "glavnoe", kAnyCase)) || !ClassIs(i, kClassAdjective) ||
        HasFlag(i, wf::ForcedEquivalent))
        return;
    const int k = i + 1;
    if (ValidWord(k) && ClassIn(k, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective)) &&
        !CommonChars(Word(k).CaseString, about ? "6" : "14").empty())
        return;
    Word(i).ReplaceEquivalent("najważniejszy *8"_cp.str());
}

// вон before тот points at something over there: Polish says it with the
// one word tamten (Вон та девушка: Tamta dziewczyna), not "tam ta"; вон
// там is only tam.
void TRegulyZRosyjskiego::ChooseRussianThatOverThere(int i) {
    if (!WordIs(i, "von", kAnyCase) || !ValidWord(i + 1)) return;
    // вон там, вон туда: the tam is all Polish says (Вон там стоит машина:
    // Tam stoi samochód).
    const bool there = WordIn(i + 1, "<tam><tuda>", kAnyCase);
    if (!there && (!ClassIn(i + 1, WordClassBit(kClassPronoun) | WordClassBit(kClassAdjective)) ||
                   !InAngleList(Word(i + 1).Lemma, "<tot><ta><to><te>", false, false)))
        return;
    const bool capital = Word(i).SentenceStart;
    Word(i).Emitted = false;
    if (!there) Word(i + 1).ReplaceEquivalent("tamten *96");
    if (capital) Word(i + 1).SentenceStart = true;
}

// Помогите! standing alone is the cry for help (Pomocy!); with the one to be
// helped or what to do it asks somebody for help: Помоги мне: Pomóż mi;
// Помогите найти ключи: Pomóżcie znaleźć klucze.
void TRegulyZRosyjskiego::ChooseRussianHelpRequest(int i) {
    if (!ClassIs(i, kClassInterjection) || !WordIn(i, "<pomogi><pomogite>"_cp, kAnyCase) ||
        !ValidWord(i + 1) || WordIn(i + 1, "<,><.><!><?><;><:><-><...><pomogi><pomogite>"_cp, kAnyCase))
        return;
    Word(i).ReplaceEquivalent(WordIs(i, "pomogi"_cp, kAnyCase) ? "pomóż *9"_cp.str()
                                                               : "pomóżcie *9"_cp.str());
}

// давно of something still going on is od dawna (Я давно его знаю: Znam go
// od dawna; Вы давно здесь живёте?: Od dawna Pan tu mieszka?); of what
// happened or has not for long it stays dawno (Она давно уехала: Dawno
// wyjechała; Мы давно не виделись: Dawno się nie widzieliśmy).
void TRegulyZRosyjskiego::ChooseRussianSinceLong(int i) {
    if (!WordIs(i, "davno", kAnyCase) || !Word(i).Emitted) return;
    int first, last;
    ClauseSpan(i, first, last);
    bool present = false, other = false;
    for (int k = first; k <= last; ++k) {
        if (!IsFiniteVerbCategory(Word(k).Category) &&
            !WordIn(k, "<bylo><byl><byla><byli><budet>"_cp, kAnyCase))
            continue;
        if (cat::PresentForms.Has(Word(k).Category) &&
            !WordIn(k, "<budet><budu><budeš'><budem><budete><budut>"_cp, kAnyCase))
            present = true;
        else
            other = true;
    }
    // Without a verb it is the present of быть (Ты давно здесь?).
    if (other || (!present && !IsQuestion())) return;
    Word(i).ReplaceEquivalent("od dawna");
}

void TRegulyZRosyjskiego::ChooseRussianEverydayWords() {
    if (TargetLang() != kLangPolish) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        ChooseRussianNoLonger(i);
        ChooseRussianCouple(i);
        ChooseRussianMany(i);
        ChooseRussianSeeingOften(i);
        ChooseRussianSuiting(i);
        ChooseRussianFeelingState(i);
        ChooseRussianWrongOne(i);
        ChooseRussianMainThing(i);
        ChooseRussianThatOverThere(i);
        ChooseRussianHelpRequest(i);
        ChooseRussianSinceLong(i);
    }
}

// A thing taken, bought, poured, eaten or drunk in a form that is the
// genitive singular or another case (хлеба: the plural too; чаю, сахару: the
// dative too) is the partitive genitive of some of it (Купи хлеба и сыра:
// Kup chleba i sera; Налей мне чаю: Nalej mi herbaty), whatever else the
// form could be. Only a noun without the accusative singular among its
// cases is read so, and only right after the verb or its dative person.
void TRegulyZRosyjskiego::TakeRussianPartitiveGenitive() {
    if (TargetLang() != kLangPolish) return;
    static const std::string kTaking =
        "<kupit'><vzât'><vypit'><popit'><s$est'><poest'><nalit'><nasypat'><dobavit'><prinesti><dat'>"
        "<otrezat'><narezat'><položit'><podlit'><hotet'><zahotet'><nabrat'><prinosit'><nalivat'>"_cp;
    // Food and drink had by the amount whose genitive is also a plural.
    static const std::string kMass =
        "<hleb><syr><sup><voda><sok><kefir><kvas><kompot><tort><pirog><kolbasa><varen'e><mëd><tvorog><ikra>"
        "<smetana><kaša><gorčica><ketčup><maâonez><limonad><vino><salat><dobavka>"_cp;
    for (int v = 0; v < WordList.Count(); ++v) {
        // A verb that does it: not a participle said of what was added.
        if (!ClassIs(v, kClassVerb) || !WordInList(v, kTaking) ||
            !cat::InfinitiveAndFiniteForms.Has(Word(v).Category))
            continue;
        int k = v + 1;
        if (WordIn(k, "<mne><tebe><emu><ej><nam><vam><im><sebe>"_cp, kAnyCase)) ++k;
        if (WordIs(k, ",") && WordIs(k + 1, "požalujsta"_cp, kAnyCase) && WordIs(k + 2, ",")) k += 3;
        while (IsNounGroupStart(k) && !InPrepositionalGroup(k)) {
            const int h = NounGroupHead(k);
            if (!ValidWord(h) || !ClassIs(h, kClassNoun)) break;
            // A count says how many of it there are (три тарелки супа).
            bool counted = false;
            for (int j = k; j <= GroupEnd(k); ++j)
                counted = counted || ClassIs(j, kClassNumeral) || HasFlag(j, wf::Number);
            if (counted || ClassIs(k - 1, kClassNumeral)) break;
            // Only what is had by the amount: a form that is the plural as
            // well (купила книги) is the plural of a thing counted.
            const bool dativeToo = Word(h).CaseString.find_first_of("AD") == std::string::npos;
            if (!dativeToo && !WordInCategory(h, "noplur$") && !WordInList(h, kMass)) break;
            const std::string& cases = Word(h).CaseString;
            // The adjectives before it must allow the genitive singular too
            // (добавить новые записи is plural).
            const std::string& groupCases = Word(h).Group()->CaseString;
            if ((GroupEnd(k) > k && !groupCases.empty() && groupCases.find('2') == std::string::npos) ||
                cases.find('2') == std::string::npos || cases.find('4') != std::string::npos ||
                cases.find('B') != std::string::npos || cases.find_first_of("3AD") == std::string::npos)
                break;
            for (int j = k; j <= GroupEnd(k); ++j) Word(j).CaseString = "2";
            Word(h).Number = TLiczba::Singular;
            TCustomWypGrupa& g = *Word(h).Group();
            g.CaseString = "2";
            g.SourceNumber = TLiczba::Singular;
            k = GroupEnd(k) + 1;
            if (!WordIn(k, "<i><ili><,>"_cp, kAnyCase)) break;
            ++k;
        }
    }
}

// Мне кажется, я заболела; Я думаю, он прав; Надеюсь, ты не обиделся: said
// aloud Russian leaves out что after a verb of thinking, hoping, knowing or
// fearing, Polish never leaves out its że (Wydaje mi się, że zachorowałam;
// Myślę, że ma rację). The что is put back before anything reads the
// clauses, so that the sentence goes on as the one that says it. The verb
// closes the part before the comma, and the part after it is a clause of
// its own that opens with no conjunction or question word.
void TRegulyZRosyjskiego::RestoreRussianDroppedChto() {
    if (TargetLang() != kLangPolish || WordList.SoftwareText) return;
    static const std::string kThinking =
        "<dumat'><podumat'><nadeât'sâ><znat'><sčitat'><boât'sâ><pomnit'><slyšat'><ponimat'><ponât'>"
        "<čuvstvovat'><verit'><kazat'sâ><uveren><uverennyj><ubežden><dogadat'sâ><zametit'>"_cp;
    static const std::string kOpeners =
        "<čto><čtoby><kak><gde><kogda><kuda><otkuda><esli><li><potomu><poětomu><kotoryj><kto><počemu><začem>"
        "<skol'ko><poka><no><a><i><ili><da><net><požalujsta><spasibo><kakoj><čej><hotâ><raz><budto><slovno>"_cp;
    static const std::string kBefore =
        "<â><my><ty><vy><on><ona><oni><mne><tebe><emu><ej><nam><vam><im><ne>"_cp;
    for (int m = WordList.Count() - 2; m > 0; --m) {
        if (!WordIs(m, ",")) continue;
        const int v = m - 1;
        if (!WordInList(v, kThinking) || WordIn(m + 1, kOpeners, kAnyCase) ||
            ClassIs(m + 1, kClassConjunction))
            continue;
        // Поверь, это не так: a request set off by its comma, no clause it
        // says.
        if (rules::OneOf(Word(v).Category, {cat::Imperative2Sg, cat::Imperative1Pl, cat::Imperative2Pl,
                                            cat::Present2PlOrImperative, cat::Future2PlOrImperative}))
            continue;
        // кажется on its own is chyba; with its person it is wydaje się.
        if (WordInList(v, "<kazat'sâ>"_cp) &&
            !WordIn(v - 1, "<mne><tebe><emu><ej><nam><vam><im>"_cp, kAnyCase))
            continue;
        // The verb opens its clause, after its subject pronoun or its person.
        const int start = WordIn(v - 1, kBefore, kAnyCase) ? v - 1 : v;
        // Between two commas it is a word aside (и, надеемся, закончим).
        if (start > 0 && !WordIn(start - 1, "<.><!><?><:><;><a><no><i>"_cp, kAnyCase)) continue;
        // A clause of its own: a verb, or a short form, before the next mark;
        // with ли it asks whether (не знали, выживет ли он), another clause.
        bool clause = false, li = false;
        for (int k = m + 1; ValidWord(k) && !WordIn(k, kMarks, kAnyCase); ++k) {
            clause = clause || IsFiniteVerbCategory(Word(k).Category) ||
                     cat::RussianShortForms.Has(Word(k).Category) ||
                     WordIn(k, "<prav><prava><pravy>"_cp, kAnyCase);
            li = li || WordIs(k, "li", kAnyCase);
        }
        if (clause && !li) WordList.InsertWord(m + 1, "čto"_cp, false, false);
    }
}

// A Russian pronoun that opens a short question or remark where the Polish
// one cannot stand first, being an enclitic: before an infinitive or a state word with no verb
// in the clause (Тебе помочь?: Pomóc ci?; Тебе лучше?: Lepiej ci?), это
// and its verb (Мне это нравится: To mi się podoba), нет and не было of
// someone absent (Его нет дома: Nie ma go w domu). Runs before the general
// placement of the enclitics, which leaves these where they stand.
void TRegulyZRosyjskiego::PlaceOpeningRussianPronouns() {
    if (TargetLang() != kLangPolish) return;
    static const std::string kDatives = "<mne><tebe><emu><ej><nam><vam><im>"_cp;
    static const std::string kObjects = "<menâ><tebâ><ego><eë><ee><nas><vas><ih>"_cp;
    auto next = [&](int k) {
        for (++k; ValidWord(k) && !Word(k).Emitted;) ++k;
        return k;
    };
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        // его, её, их before нет may have been read as the possessive.
        const bool possessive =
            ClassIs(i, kClassAdjective) && WordIn(i, "<ego><eë><ee><ih>"_cp, kAnyCase) && Word(i).Emitted;
        if (!possessive && (!Word(i).Emitted || !ClassIs(i, kClassPronoun) || !IsOneWordNounGroup(i) ||
                            InPrepositionalGroup(i)))
            continue;
        const bool dative =
            !possessive && WordIn(i, kDatives, kAnyCase) && Word(i).Group()->ChosenCase == TPrzypadek::Dative;
        const bool object = WordIn(i, kObjects, kAnyCase);
        if (!dative && !object) continue;
        int before = i - 1;
        while (ValidWord(before) && !Word(before).Emitted) --before;
        if (before >= 0 && !WordIs(before, ",")) continue;
        const int v = next(i);
        if (!ValidWord(v)) continue;
        const auto state = [&](int k) {
            return ClassIn(k, WordClassBit(kClassAdverb) | WordClassBit(kClassPhrase)) ||
                   CategoryIs(k, cat::RussianComparative) || CategoryIs(k, cat::ImpersonalPredicative) ||
                   WordIn(k, "<lučše><huže>"_cp, kAnyCase);
        };
        const bool verb = VerbBeforeComma(i);
        int host = -1;
        if (dative && WordIs(v, "ěto"_cp, kAnyCase) &&
            (IsFiniteVerbCategory(Word(next(v)).Category) ||
             (WordIs(next(v), "ne", kAnyCase) && IsFiniteVerbCategory(Word(next(next(v))).Category))))
            host = v;
        else if (!verb && !WordIs(v, "ne", kAnyCase) &&
                 (CategoryIs(v, cat::Infinitive) || (dative && state(v))) && IsQuestion())
            host = v;
        else if (object && WordIs(v, "net", kAnyCase))
            host = v;
        else if (object && WordIs(v, "ne", kAnyCase) && WordIn(next(v), "<bylo><budet>", kAnyCase))
            host = next(v);
        if (host < 0 || (possessive && !WordIn(v, "<net><ne>", kAnyCase))) continue;
        if (possessive)
            Word(i).ForceEquivalent(WordIs(i, "ego", kAnyCase)  ? "go"
                                    : WordIs(i, "ih", kAnyCase) ? "ich"
                                                                : "jej");
        if (Word(i).SentenceStart && !Word(i).AllCapsSource) Word(i).CapitalisedSource = false;
        WordList.MoveWord(i, host + 1);
        i = host;
    }
}

// Мне завтра рано вставать, Что мне делать?: a person in the dative with an
// infinitive and no verb or state word of its own is what the person has
// to do, Polish musieć (Jutro muszę wcześnie wstawać), or in a question of
// what, where or how, mieć (Co mam robić? Jak mam dojechać?).
void TRegulyZRosyjskiego::TranslateRussianDativeInfinitive() {
    if (TargetLang() != kLangPolish || WordList.SoftwareText) return;
    static const std::string kPersons = "<mne><tebe><emu><ej><nam><im>"_cp;
    static const std::string kAsking = "<čto><kuda><kak><gde><kogda><začem><čem><komu><kogo><otkuda>"_cp;
    static const std::string kMusiec[] = {"musi",   "muszę"_cp.str(), "musisz",        "musi",
                                          "musimy", "musicie",        "muszą"_cp.str()};
    static const std::string kMiec[] = {"ma", "mam", "masz", "ma", "mamy", "macie", "mają"_cp.str()};
    for (int d = 0; d < WordList.Count(); ++d) {
        if (!Word(d).Emitted || !ClassIs(d, kClassPronoun) || !IsOneWordNounGroup(d) ||
            InPrepositionalGroup(d) || !WordIn(d, kPersons, kAnyCase))
            continue;
        int first, last;
        CommaSpan(d, first, last);
        if (first < 0) continue;
        int infinitive = -1;
        bool other = false, asking = false;
        for (int k = first; k <= last && !other; ++k) {
            if (k == d || WordIn(k, "<?><!><.>", kAnyCase)) continue;
            if (CategoryIs(k, cat::Infinitive)) {
                other = infinitive >= 0;
                infinitive = k;
            } else if (IsFiniteVerbCategory(Word(k).Category) ||
                       WordIn(k, "<ne><ni><net><by><li>"_cp, kAnyCase) ||
                       CategoryIs(k, cat::ImpersonalPredicative) || CategoryIs(k, cat::RussianComparative) ||
                       WordIn(k, kPersons, kAnyCase)) {
                other = true;
            } else if (k == first && WordIn(k, kAsking, kAnyCase)) {
                asking = true;
            } else if (k < d || ClassIs(k, kClassAdverb)) {
                // Only the adverbs of time and manner before the infinitive,
                // not a state (мне трудно вставать: trudno mi wstawać).
                other =
                    !WordIn(k,
                            "<zavtra><segodnâ><rano><pozdno><eşë><uže><dolgo><sejčas><skoro><večerom><utrom>"
                            "<opât'><snova><zdes'><tam><tože><takže><vsegda><každyj><den'>"_cp,
                            kAnyCase) &&
                    ClassIs(k, kClassAdverb);
            }
        }
        if (other || infinitive < d) continue;
        int person = 3;
        if (WordIs(d, "mne", kAnyCase))
            person = 1;
        else if (WordIs(d, "tebe", kAnyCase))
            person = 2;
        else if (WordIs(d, "nam", kAnyCase))
            person = 4;
        else if (WordIs(d, "im", kAnyCase))
            person = 6;
        // A yes-no question offers (Тебе налить чаю? Nalać ci herbaty?).
        if (asking != IsQuestion()) continue;
        std::string verb = asking ? kMiec[person] : kMusiec[person];
        if (Word(d).SentenceStart) verb = CapitalizeWord(verb, false);
        Word(d).NumberText = verb;
        Word(d).Group()->ChosenCase = TPrzypadek::Nominative;
        // A time said after the person goes before the verb (мне завтра рано
        // вставать: jutro muszę wcześnie wstawać).
        int t = d + 1;
        while (WordIn(t, "<zavtra><segodnâ><sejčas><teper'><večerom><utrom><skoro>"_cp, kAnyCase)) ++t;
        if (t > d + 1) {
            const bool start = Word(d).SentenceStart;
            if (start && !Word(d).AllCapsSource) {
                Word(d).CapitalisedSource = false;
                Word(d).NumberText = asking ? kMiec[person] : kMusiec[person];
            }
            WordList.MoveWord(d, t);
            if (start) Word(d).CapitalisedSource = true;
            d = t - 1;
        }
    }
}

} // namespace pramik2
