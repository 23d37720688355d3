// SPDX-License-Identifier: GPL-3.0-or-later
// Polish constructions that Russian builds with other words.
//
// "nic" is Russian "ничего" in every case a bare nic stands for; "za"
// before an adjective or adverb that ends its phrase says "too" (za późno:
// слишком поздно); "po" before a counted time is "после" with the genitive
// (po dziesięciu latach: после десяти лет).
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"
#include <cctype>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

using rules::OneOf;

constexpr auto kAnyPo = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

} // namespace

// Whether the clause of the indefinite pronoun at i speaks of any one at
// all rather than of one the speaker has in mind: a question, a command, a
// condition, or what happens again and again (zawsze coś się zacina, kiedy
// coś się psuje).
bool TZapytaniaPl::AnyOneIsMeant(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    if (first < 0) return false;
    // A clause that tells a fact keeps it inside a question too (Wiesz, że
    // ktoś ukradł mi rower?).
    int opener = first;
    while (opener < i && WordIs(opener, ",")) ++opener;
    if (IsQuestion() && !WordIn(opener, "<że><bo><który><która><które><którzy>"_cp, TWordMatch::IgnoreCase))
        return true;
    bool past = false, habitual = false, present = false;
    for (int k = first; k <= last; ++k) {
        const int c = Word(k).Category;
        if (OneOf(c,
                  {cat::Imperative2Sg, cat::Imperative1Pl, cat::Imperative2Pl, cat::Future2PlOrImperative}) ||
            cat::ConditionalForms.Has(c) ||
            WordIn(k, "<jeśli><jeżeli><gdyby><jakby><jeśliby><czy>"_cp, TWordMatch::IgnoreCase))
            return true;
        past = past || cat::PastForms.Has(c);
        present = present || cat::PresentForms.Has(c);
        habitual = habitual || WordIn(k,
                                      "<zawsze><często><czasem><czasami><zwykle><zazwyczaj><codziennie>"
                                      "<ciągle><wciąż><nieraz><kiedy><gdy>"_cp,
                                      TWordMatch::IgnoreCase);
    }
    return habitual && present && !past;
}

void TRegulyZPolskiego::TranslatePolishSourceConstructions() {
    if (SourceLang() != kLangPolish || TargetLang() != kLangRussian) return;
    for (int i = 0; i < WordList.Count(); ++i) {
        // Russian says ничего where Polish has a bare nic, as the object
        // (nic nie mówi: ничего не говорит) and mostly as the subject too
        // (nic się nie zmieni: ничего не изменится, to nic groźnego: ничего
        // страшного). After a preposition it keeps its case (za nic: ни за
        // что).
        if (WordIs(i, "nic", TWordMatch::IgnoreCase) && !ClassIs(i - 1, kClassPreposition)) {
            Word(i).ForceEquivalent("ničego *90"_cp);
            continue;
        }
        // co before a time says how often: co godzinę is каждый час, co
        // dziesięć minut каждые десять минут, co roku каждый год.
        if (WordIs(i, "co", kAnyPo) && TranslateCoBeforeTime(i)) continue;
        if (!ClassIs(i, kClassPreposition)) continue;
        // za before an adjective or adverb that closes its phrase is "too":
        // jest za późno, za wysokie. Before a noun it stays the preposition
        // (za dobre pieniądze).
        if (WordIs(i, "za", kAnyPo) && TooBeforeWord(i + 1)) {
            Word(i).ForceEquivalent("sliškom"_cp);
            continue;
        }
        // po before a counted time in the locative: po dziesięciu latach is
        // после десяти лет, not за десятью годах (po dziesięć godzin, so
        // many each time, stays по).
        if (WordIs(i, "po", kAnyPo) && ClassIs(i + 1, kClassNumeral) && WordInCategory(i + 2, "czas$") &&
            GroupCaseIn(i + 2, "6F", false)) {
            Word(i).ForceEquivalent("posle $2"_cp);
            // The count and the noun may stand in groups of their own.
            for (int k : {i + 1, i + 2})
                if (InNounGroup(k)) Word(k).Group()->ChosenCase = TPrzypadek::Genitive;
            continue;
        }
    }
}

void TRegulyZPolskiego::TranslatePolishCountedMen() {
    // Men counted by dwóch, trzech, pięciu are the subject of a verb in the
    // third person singular (przyszło dwóch kolegów, w klasie jest
    // dwudziestu dwóch uczniów): the Russian nominative (пришло два коллеги,
    // двадцать два ученика).
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!IsNounGroupStart(i) || InPrepositionalGroup(i) || !ClassIs(i, kClassNumeral)) continue;
        const std::string text = LowerCase1250(Word(i).Text);
        const bool personal = text.ends_with("óch"_cp.view()) || text.ends_with("ech") ||
                              (text.ends_with("u") && cat::QuantifierForms.Has(Word(i).Category));
        const int end = GroupEnd(i);
        // Only men are counted so in the nominative (dwóch klawiszy is
        // always the genitive), and not as the attribute of a noun before.
        const bool men = Word(i).Group()->SourceGender == TRodzaj::MasculinePersonal && !InNounGroup(i - 1);
        if (!personal || !men || !GroupCaseIn(i, "BD", false) ||
            ClauseHasSubjectGroup(i, {.Nominative = true})) {
            i = end;
            continue;
        }
        const int v = FindClauseVerb(ClauseStart(i));
        if (v >= 0 && OneOf(Word(v).Category, {cat::Past3SgNeut, cat::Present3Sg}) && InVerbGroup(v) &&
            !WordIs(v - 1, "nie", kAnyPo))
            Word(i).Group()->ChosenCase = TPrzypadek::Nominative;
        i = end;
    }
}

// People and animals a number counts do what they do together in Russian:
// Dwóch studentów czyta książkę is Два студента читают книгу, Kilku kolegów
// pomogło is Несколько коллег помогли, Sześć kotów śpi is Шесть котов спят.
// Things so counted keep the neuter singular (Siedem samochodów stoi:
// Семь машин стоит); so do много, мало and the counted being of być (Było
// pięciu studentów: Было пять студентов).
// Wielu z nich, kilku z nas opening a clause are the people counted out of
// a group, the subject of a plural verb: Многие из них здесь живут, Несколько
// из нас работают.
void TRegulyZPolskiego::AgreeRussianVerbWithPeopleOutOf(int i) {
    if (!WordIn(i, "<wielu><niewielu><kilku><paru><kilkunastu>", kAnyPo) || !WordIs(i + 1, "z", kAnyPo) ||
        !IsNounGroupStart(i + 2) || (i > 0 && !WordIn(i - 1, "<,><i><a><ale>", kAnyPo)))
        return;
    const int end = GroupEnd(i + 2);
    const int v = FindClauseVerb(ClauseStart(i));
    if (v <= end || !InVerbGroup(v) || Word(v).Lemma == "być"_cp.view()) return;
    const int c = Word(v).Category;
    if (c != cat::Past3SgNeut && c != cat::Present3Sg) return;
    if (WordIs(i, "wielu", kAnyPo)) Word(i).ForceEquivalent("mnogie *9");
    if (WordIs(i, "niewielu", kAnyPo)) Word(i).ForceEquivalent("nemnogie *9");
    Word(v).PersonOverride = 6;
    Word(v).SubjectNumber = TLiczba::Plural;
}

void TRegulyZPolskiego::AgreeRussianVerbWithCountedBeings() {
    static const std::string kFew = "<kilka><kilku><parę><paru><kilkanaście><kilkunastu>"_cp;
    for (int i = 0; i < WordList.Count(); ++i) {
        AgreeRussianVerbWithPeopleOutOf(i);
        // Not the attribute of a noun before it, nor a letter read as a
        // Roman number (system D-Bus).
        if (!IsNounGroupStart(i) || InPrepositionalGroup(i) || InNounGroup(i - 1) ||
            Word(i).Text.size() < 2 || Word(i).Text == UpperCase1250(Word(i).Text))
            continue;
        const int end = GroupEnd(i);
        const bool counted =
            (ClassIs(i, kClassNumeral) && Word(i).Lemma != "jeden" && !WordIs(i, "ile", kAnyPo)) ||
            WordIn(i, kFew, kAnyPo);
        const int head = NounGroupHead(i);
        if (!counted || head <= i || !ClassIs(head, kClassNoun) ||
            ClauseHasSubjectGroup(i, {.Nominative = true})) {
            i = end;
            continue;
        }
        const TRodzaj gender = Word(i).Group()->SourceGender;
        const bool beings = HasFlag(head, wf::Person) || gender == TRodzaj::MasculinePersonal ||
                            gender == TRodzaj::MasculineAnimate || WordIn(head, "<dzieci><dziecko>", kAnyPo);
        const int v = FindClauseVerb(ClauseStart(i));
        i = end;
        if (!beings || v < 0 || !InVerbGroup(v) || Word(v).Lemma == "być"_cp.view()) continue;
        // A verb after its counted group only: after the verb the group may
        // be its object (Zna pięciu studentów), and a verb that opens the
        // clause keeps the neuter, as Russian does (Przyszło dwóch kolegów:
        // Пришло два коллеги).
        const int c = Word(v).Category;
        if (v <= end || (c != cat::Past3SgNeut && c != cat::Present3Sg)) continue;
        Word(v).PersonOverride = 6;
        Word(v).SubjectNumber = TLiczba::Plural;
    }
}

// A Polish present of going said with a guess or of what comes right after
// (chyba, pewnie, może, zaraz, za chwilę) is a plan: Russian says
// it with the perfective future (Chyba idę do lekarza: Наверное, я пойду к
// врачу; Zaraz jedziemy: Мы сейчас поедем). A day named alone keeps the
// present, as in Russian (Jutro jedziemy do dziadków: Завтра мы едем), and
// so does a plan told in its order (potem jedziemy: потом едем), what is
// done now or every day.
void TRegulyZPolskiego::TranslatePolishPlannedMotion() {
    static const std::string kPlan =
        "<chyba><pewnie><może><prawdopodobnie><raczej><zaraz><za chwilę><za moment>"_cp;
    static const std::string kNow = "<teraz><właśnie><codziennie><zawsze><często><zwykle><zazwyczaj>"_cp;
    static const std::pair<std::string, std::string_view> kPerfective[] = {{"iść"_cp.str(), "pojti *6"},
                                                                           {"jechać"_cp.str(), "poehat' *6"},
                                                                           {"lecieć"_cp.str(), "poletet' *6"},
                                                                           {"płynąć"_cp.str(), "poplyt' *6"}};
    for (int v = 0; v < WordList.Count(); ++v) {
        if (!IsFiniteVerb(v) || !InVerbGroup(v) || !cat::PresentForms.Has(Word(v).Category)) continue;
        std::string_view equivalent;
        for (const auto& [lemma, russian] : kPerfective)
            if (Word(v).Lemma == lemma) equivalent = russian;
        if (equivalent.empty()) continue;
        int first, last;
        ClauseSpan(v, first, last);
        if (first < 0) continue;
        bool plan = false, now = false;
        for (int k = first; k <= last; ++k) {
            plan = plan || WordIn(k, kPlan, kAnyPo) ||
                   (WordIs(k, "za", kAnyPo) && WordIn(k + 1, "<chwilę><moment>"_cp, kAnyPo));
            now = now || WordIn(k, kNow, kAnyPo);
        }
        if (plan && !now) Word(v).ForceEquivalent(std::string(equivalent));
    }
}

// A word of the speaker's guess or attitude opening its clause is set off
// with a comma in Russian, where Polish writes none: Chyba masz rację is
// Наверное, ты прав; Oczywiście przyjdę is Конечно, я приду; Niestety nie
// mogę is К сожалению, я не могу. Może the verb is no such word.
void TRegulyZPolskiego::SetOffRussianParentheticalWords() {
    static const std::string kParenthetical =
        "<chyba><oczywiście><pewnie><może><prawdopodobnie><widocznie><niestety><naturalnie><rzeczywiście>"_cp;
    for (int k = 0; k + 1 < WordList.Count(); ++k) {
        if (!Word(k).Emitted || !WordIn(k, kParenthetical, kAnyPo) || ClassIs(k, kClassVerb)) continue;
        if (k > 0 && !WordIn(k - 1, "<,><.><!><?><;><:>")) continue;
        if (WordIn(k + 1, "<,><.><!><?><;><:>") || Word(k).TextAfter.ends_with(",")) continue;
        // chyba że is unless; może before an infinitive in its clause is the
        // verb the reading missed (może wyrazić zgodę: может выразить).
        if (WordIs(k + 1, "że"_cp, kAnyPo)) continue;
        if (WordIs(k, "może"_cp, kAnyPo)) {
            bool infinitive = false;
            for (int j = k + 1; ValidWord(j) && !WordIn(j, "<,><.><!><?><;><:>"); ++j)
                infinitive = infinitive || CategoryIs(j, cat::Infinitive);
            if (infinitive) continue;
        }
        Word(k).TextAfter += ",";
    }
}

// Oczywiście, że pamiętam is the certainty itself, not a clause it opens:
// Russian says Конечно, я помню, and jasne and pewnie are конечно there too
// (Jasne, że przyjdę: Конечно, я приду), not светлое or наверное.
void TRegulyZPolskiego::DropZeAfterOfCourse() {
    static const std::string kCertain = "<oczywiście><jasne><pewnie><naturalnie>"_cp;
    for (int k = 0; k + 2 < WordList.Count(); ++k) {
        if (!WordIn(k, kCertain, kAnyPo) || !WordIs(k + 1, ",") || !WordIs(k + 2, "że"_cp, kAnyPo)) continue;
        if (k > 0 && !WordIn(k - 1, "<.><!><?><;><:>") && !Word(k).SentenceStart) continue;
        if (!WordIs(k, "oczywiście"_cp, kAnyPo) && !WordIs(k, "naturalnie", kAnyPo)) {
            Word(k).NumberText = "konečno"_cp;
            Word(k).TargetLanguage = TargetLang();
        }
        Word(k + 2).Emitted = false;
    }
}

// wiele counts in Russian with много only where the count is the subject
// or the object (много стран); in the other cases its noun keeps its own
// case and the count is the plural adjective многие in it: mieszkańcy wielu
// miast are жители многих городов, w wielu krajach во многих странах, z
// wieloma ludźmi со многими людьми, wielu ludziom многим людям.
void TRegulyZPolskiego::DeclineRussianManyInObliqueCases() {
    for (int k = 0; k < WordList.Count(); ++k) {
        if (!WordIn(k, "<wielu><wieloma>", kAnyPo) || !InNounGroup(k)) continue;
        const TCustomWypGrupa& g = *Word(k).Group();
        // The plural case letter of the group's Russian case; a case a
        // governing word changed (pisać do wielu gazet) leaves the count as
        // it was, its noun still in the Polish genitive.
        std::string text, letter;
        switch (g.ChosenCase) {
        case TPrzypadek::Genitive: text = "mnogih", letter = "B"; break;
        case TPrzypadek::Locative: text = "mnogih", letter = "F"; break;
        case TPrzypadek::Dative: text = "mnogim", letter = "C"; break;
        case TPrzypadek::Instrumental: text = "mnogimi", letter = "E"; break;
        default: continue;
        }
        if (!GroupCaseIn(k, letter, false)) continue;
        // The noun must be one of the group, counted, not the count alone.
        const int head = NounGroupHead(k);
        if (head <= k || !ClassIs(head, kClassNoun)) continue;
        Word(k).NumberText = text;
        Word(k).TargetLanguage = TargetLang();
    }
}

// A thing that smakuje with no one it pleases is said of by its taste:
// Zupa smakuje dobrze is Суп на вкус хороший, Jak smakuje? is Как на вкус?,
// Ciasto smakowało wspaniale is Пирог был на вкус замечательный. The way it
// tastes is the adjective of the thing; smakuje mi stays нравится.
void TRegulyZPolskiego::TranslatePolishTasteOfThings() {
    static const std::pair<std::string, std::string> kTaste[] = {
        {"dobrze", "horošij *7"_cp.str()},
        {"świetnie"_cp.str(), "otličnyj *7"_cp.str()},
        {"wspaniale", "zamečatel'nyj *7"_cp.str()},
        {"okropnie", "užasnyj *7"_cp.str()},
        {"strasznie", "užasnyj *7"_cp.str()},
        {"dziwnie", "strannyj *7"},
        {"pysznie", "vkusnyj *7"},
        {"smacznie", "vkusnyj *7"},
        {"słodko"_cp.str(), "sladkij *7"},
        {"gorzko", "gor'kij *7"},
        {"kwaśno"_cp.str(), "kislyj *7"},
        {"źle"_cp.str(), "plohoj *7"}};
    static const std::string kDatives = "<mi><ci><mu><jej><nam><wam><im><mnie><tobie><jemu><wszystkim>"_cp;
    for (int v = 0; v < WordList.Count(); ++v) {
        if (Word(v).Lemma != "smakować"_cp.view() || !IsFiniteVerb(v) || !InVerbGroup(v)) continue;
        int first, last;
        ClauseSpan(v, first, last);
        if (first < 0 || FindWordInClause(v, kDatives, kAnyPo) >= 0) continue;
        int quality = -1, jak = -1;
        std::string adjective;
        for (int k : {v + 1, v - 1})
            for (const auto& [adverb, russian] : kTaste)
                if (quality < 0 && k >= first && k <= last && WordIs(k, adverb, kAnyPo)) {
                    quality = k;
                    adjective = russian;
                }
        // jak may open the clause before the clause's own span (Jak to smakuje?).
        for (int k = v - 1; k >= 0 && quality < 0 && jak < 0 && !WordIn(k, "<,><.><!><?><;>"); --k)
            if (WordIs(k, "jak", kAnyPo)) jak = k;
        if (quality < 0 && jak < 0) continue;
        const bool present = cat::PresentForms.Has(Word(v).Category);
        const int s = FindSubjectGroupWord(v, kAnySubject);
        const int head = s >= 0 ? NounGroupHead(s) : -1;
        if (!present && (quality < 0 || head < 0)) continue;
        Word(v).ReplaceEquivalent(present ? "na vkus" : "byt' *5");
        if (quality < 0 || head < 0 || !ClassIs(head, kClassNoun)) continue;
        TCustomWypSlowo& q = Word(quality);
        if (!present) q.TextBefore = "na vkus " + q.TextBefore;
        q.ForceEquivalent(adjective);
        q.CaseOverride = TPrzypadek::Nominative;
        q.TargetGender = Word(head).EquivalentTargetGender();
        q.TargetNumber = Word(head).Group()->SourceNumber;
    }
}

void TRegulyZPolskiego::KeepGenitiveSingularGroups() {
    // A noun group the clause has narrowed to the genitive singular (nie
    // mam listy, nie było krzesła) is singular, whatever number its form,
    // also a nominative plural, leans to; and listy is then lista, not the
    // plural of list.
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!IsNounGroupStart(i)) continue;
        TCustomWypGrupa& g = *Word(i).Group();
        const int h = NounGroupHead(i);
        if (g.SourceNumber != TLiczba::Singular && g.TargetNumber <= TLiczba::None && g.CaseString == "2" &&
            ValidWord(h) && ClassIs(h, kClassNoun) && !Word(h).Meanings.HasCategoryIn(cat::AdjectiveForms)) {
            g.SourceNumber = TLiczba::Singular;
            KeepReadingsOfCases(h, g.CaseString);
        }
        i = GroupEnd(i);
    }
}

void TRegulyZPolskiego::NarrowThingAfterAni() {
    // Nie mam ani złotówki, nikt nie opuści ani złotówki: not even one, so
    // the form that is also a plural (złotówki, kawałka) is the genitive
    // singular. A nominative (nie spadła ani kropla) keeps its case.
    for (int a = 0; a < WordList.Count(); ++a) {
        if (!WordIs(a, "ani", kAnyPo)) continue;
        const int g =
            WordIn(a + 1, "<jednego><jednej>"_cp, kAnyPo) && !IsNounGroupStart(a + 1) ? a + 2 : a + 1;
        if (!IsNounGroupStart(g) || InPrepositionalGroup(g)) continue;
        // The verb the ani depends on is the nearest before it in the
        // sentence, past other ani groups (nie mam ani brata, ani siostry).
        bool negated = false;
        for (int k = a - 1; ValidWord(k) && !WordIn(k, "<.><!><?><;>"); --k)
            if (IsFiniteVerb(k)) {
                negated = WordIn(k - 1, "<nie><nie1><nie2>", kAnyPo);
                break;
            }
        TCustomWypGrupa& group = *Word(g).Group();
        const int h = NounGroupHead(g) >= 0 ? NounGroupHead(g) : g;
        if (!negated || Word(h).CaseString.find('2') == std::string::npos) continue;
        group.CaseString.assign(1, '2');
        group.ChosenCase = TPrzypadek::Genitive;
    }
}

// Years one reaches are had in Russian: Dziadek skończył osiemdziesiąt lat
// is Дедушке исполнилось восемьдесят лет, skończę trzydzieści lat мне
// исполнится тридцать лет. The one who reached them goes in the dative.
void TRegulyZPolskiego::TranslatePolishAgeReached() {
    static const std::string kOwner[] = {"emu", "mne", "tebe", "emu", "nam", "vam", "im"};
    for (int v = 0; v < WordList.Count(); ++v) {
        const bool perfective = Word(v).Lemma == "skończyć"_cp.view();
        if ((!perfective && Word(v).Lemma != "kończyć"_cp.view()) || !InVerbGroup(v)) continue;
        const int c = Word(v).Category;
        const bool past = cat::PastForms.Has(c), present = cat::PresentForms.Has(c);
        if (!past && !present) continue;
        int first, last;
        ClauseSpan(v, first, last);
        if (first < 0) continue;
        // The years: a counted rok after the verb, places and times between.
        int years = -1;
        for (int k = v + 1; k <= last && years < 0; ++k) {
            if (!IsNounGroupStart(k) || InPrepositionalGroup(k)) continue;
            const int h = NounGroupHead(k);
            bool counted = false;
            for (int j = GroupStart(k); j <= GroupEnd(k); ++j)
                counted = counted || HasFlag(j, wf::Number) || ClassIs(j, kClassNumeral);
            if (h >= 0 && counted && InAngleList(Word(h).Lemma, "<rok><lata><lato>", false, false)) years = k;
            if (years < 0) k = GroupEnd(k);
        }
        if (years < 0) continue;
        int subject = -1;
        for (int k = first; k <= last && subject < 0; ++k)
            if (k != years && IsNounGroupStart(k) && !InPrepositionalGroup(k) &&
                (GroupTypeIs(k, gt::Subject) || HasFlag(k, wf::SubjectOfItsOwn)))
                subject = k;
        std::string text = past ? "ispolnilos'" : perfective ? "ispolnitsâ"_cp.str() : "ispolnâetsâ"_cp.str();
        if (subject >= 0) {
            Word(subject).Group()->ChosenCase = TPrzypadek::Dative;
            // który takes its case from here, not from its antecedent (który
            // skończył siedemdziesiąt lat: которому исполнилось).
            if (WordIs(subject, "który"_cp, kAnyPo)) Word(subject).CaseOverride = TPrzypadek::Dative;
        } else {
            int person = Word(v).Group()->PersonNumber;
            if (!rules::Between(person, 1, 6)) person = 3;
            const std::string owner =
                person == 3 && c == cat::Past3SgFem ? std::string("ej") : kOwner[person];
            text = owner + " " + text;
        }
        Word(years).Group()->ChosenCase = TPrzypadek::Nominative;
        WordList.Word(v)->DroppedPronoun.clear();
        Word(v).NumberText = text;
    }
}

void TZapytaniaPl::KeepReadingsOfCases(int h, const std::string& cases) {
    TCustomWypSlowo& w = Word(h);
    TZnaczenia& m = w.Meanings;
    if (m.Count() < 2) return;
    bool some = false;
    for (int k = 0; k < m.Count(); ++k) some = some || !CommonChars(m.Item(k).CaseString, cases).empty();
    if (!some) return;
    const bool firstGoes = CommonChars(m.Item(0).CaseString, cases).empty();
    for (int k = m.Count() - 1; k >= 0; --k)
        if (CommonChars(m.Item(k).CaseString, cases).empty() && !m.Item(k).IsFromUserDictionary())
            m.Delete(k);
    if (firstGoes && m.Count() > 0) w.SelectMeaning(0, false);
}

bool TZapytaniaPl::OpensIndirectQuestion(int v) {
    const int start = ClauseStart(v);
    return start > 0 && FindWordInRange(start, v - 1, "<czy><czy2><czy4>", TWordMatch::IgnoreCase) >= 0;
}

bool TRegulyZPolskiego::TranslateCoBeforeTime(int i) {
    // After a comma co may open a clause of its own (Wiem, co tydzień ...).
    if (WordIs(i - 1, ",")) return false;
    const int count = ClassIs(i + 1, kClassNumeral) ? i + 1 : -1;
    const int h = count >= 0 ? i + 2 : i + 1;
    if (!WordInCategory(h, "czas$") || !InNounGroup(h) || (count < 0 && GroupStart(h) != h)) return false;
    // Only the accusative (co tydzień) and the genitive of years (co roku).
    if (!GroupCaseIn(h, "4D", false) && !(WordEquals(h, "rok") && GroupCaseIn(h, "2", false))) return false;
    std::string every = "každye"_cp;
    if (count < 0) {
        const TRodzaj gender = Word(h).EquivalentTargetGender();
        every = TRodzajRu::IsFeminine(gender) ? "každuű"_cp.str()
                : gender == TRodzajRu::Neuter ? "každoe"_cp.str()
                                              : "každyj"_cp.str();
        Word(h).Group()->ChosenCase = TPrzypadek::Accusative;
    } else {
        for (int k : {count, h})
            if (InNounGroup(k)) Word(k).Group()->ChosenCase = TPrzypadek::Accusative;
    }
    Word(i).ForceEquivalent(every + " *90");
    return true;
}

bool TRegulyZPolskiego::TooBeforeWord(int a) {
    // An adverb (za późno, za głośno), or an adjective that ends its phrase
    // (jest za rzadkie, za duży na bagaż); a determiner or a noun after it
    // makes za the preposition (za to, za ich zerwanie, za dobre pieniądze).
    if (WordIn(a, "<to><tym><tego><ich><jego><jej><nic><co>"_cp, kAnyPo)) return false;
    // A phrase the dictionary holds as a whole is a span of time (za pół
    // godziny: через полчаса), never a degree.
    if (Word(a).Text.find(' ') != std::string::npos) return false;
    if (ClassIs(a, kClassAdverb))
        return !ClassIn(a + 1, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective));
    if (!ClassIs(a, kClassAdjective)) return false;
    return !ClassIn(a + 1, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective) |
                               WordClassBit(kClassPronoun) | WordClassBit(kClassDeterminer) |
                               WordClassBit(kClassNumeral));
}

namespace {

// The conjunctions that carry the person of their clause, with the subject
// pronoun of that person.
struct TPersonEnding {
    std::string Conjunctions;
    std::string_view Pronoun;
    int Person;
};

const TPersonEnding kPersonEndings[] = {
    {"<gdybym><żebym><abym><jakbym><jeślibym><jeżelibym>"_cp, "ja0", 1},
    {"<gdybyś><żebyś><abyś><jakbyś><jeślibyś><jeżelibyś>"_cp, "ty0", 2},
    {"<gdybyśmy><żebyśmy><abyśmy><jakbyśmy><jeślibyśmy><jeżelibyśmy>"_cp, "my0", 4},
    {"<gdybyście><żebyście><abyście><jakbyście><jeślibyście><jeżelibyście>"_cp, "wy0", 5},
};

} // namespace

// A thing named after a transitive verb in the form both of the subject and
// of the object is the object when nothing else in the clause can be: the
// subject is then the verb's own ending (Kupił samochód w zeszłym roku: Он
// купил машину). A pronoun object (Obudził mnie hałas), a genitive under
// negation (Nie zabił go samochód) or się (Zepsuł się samochód) leave the
// thing the subject.
bool TZapytaniaPl::PolishThingAfterVerbIsObject(int v, int o) {
    if (SourceLang() != kLangPolish || !ValidWord(v) || o <= v || !InNounGroup(o)) return false;
    // A thing in the singular, named by a noun: a pronoun after the verb is
    // its subject (uderzy on w najbiedniejszych), and things in the plural
    // after a plural verb are left to the roles (zapowiadają mrozy).
    const int head = NounGroupHead(o);
    if (head < 0 || !ClassIs(head, kClassNoun) || !GroupCaseIn(o, "14", false) || GroupCaseIn(o, "AD", false))
        return false;
    if (!IsTransitiveVerb(v) || IsIntransitiveVerb(v) || HasFlag(v, wf::Reflexive)) return false;
    // być is no verb that acts on anything (był choć jeden park), and what
    // smakować names pleases: it is the subject (smakował mi obiad: мне
    // понравился обед).
    if (Word(v).Lemma == "być"_cp.view() || Word(v).Lemma == "smakować"_cp.view()) return false;
    int first, last;
    ClauseSpan(v, first, last);
    if (first < 0) return false;
    const TCustomWypGrupa* thing = Word(o).Group();
    for (int k = first; k <= last; ++k) {
        if (WordIs(k, "się"_cp, kAnyPo)) return false;
        // After a modal the thing belongs to the infinitive (mogą być kleszcze).
        if (k > v && k < o && CategoryIs(k, cat::Infinitive)) return false;
        if (!IsNounGroupStart(k) || Word(k).Group() == thing || InPrepositionalGroup(k)) continue;
        // A genitive right after another noun group is its attribute, no
        // object (Określa szerokość zaznaczonego obrazu).
        const bool attribute =
            k > 0 && InNounGroup(k - 1) && GroupCaseIn(k, "2B", false) && !GroupCaseIn(k, "4D", false);
        if (!attribute && GroupCaseIn(k, "24BD", false)) return false;
        k = GroupEnd(k);
    }
    return true;
}

int TZapytaniaPl::PersonOfConjunctionEnding(int i) {
    for (const TPersonEnding& row : kPersonEndings)
        if (WordIn(i, row.Conjunctions, TWordMatch::IgnoreCase)) return row.Person;
    return 0;
}

void TRegulyZPolskiego::PreparePolishClausesForSubjects() {
    // The person sits in the conjunction, the verb after it is a bare third
    // person form: Gdybym wiedziała is Если бы я знала, żebyś przyszedł
    // чтобы ты пришёл. A verb the possession rule rewrote (gdybym miała:
    // если бы у меня было) has its subject already.
    for (int i = 0; i < WordList.Count(); ++i) {
        // "nie ... jeszcze" is ещё не: Nie jest jeszcze gotowy is Ещё не
        // готов, nie wiem jeszcze я ещё не знаю. Moved before the subject
        // pronouns go in, which then stand before ещё.
        if (WordIs(i, "jeszcze", TWordMatch::IgnoreCase) && i >= 2 && ClassIs(i - 1, kClassVerb) &&
            WordIn(i - 2, "<nie><nie1><nie2>", TWordMatch::IgnoreCase)) {
            // Having nothing yet keeps the owner first: Nie mamy jeszcze
            // planów: У нас ещё нет планов.
            std::string& owned = Word(i - 1).NumberText;
            const std::size_t second = owned.starts_with("u ") ? owned.find(' ', 2) : std::string::npos;
            if (second != std::string::npos) {
                owned.insert(second + 1, "eşë "_cp.view());
                Word(i).Emitted = false;
                continue;
            }
            WordList.MoveWord(i, i - 2);
            continue;
        }
        // An adverb of how often goes before its verb in Russian: Chleb
        // kupuję zawsze w piekarni is Хлеб я всегда покупаю в пекарне. Moved
        // before the subject pronouns go in, like jeszcze; nie zawsze (не
        // всегда) stays as it is.
        if (WordIn(i, "<zawsze><zwykle><zazwyczaj><często><rzadko><czasem><czasami><codziennie>"_cp,
                   TWordMatch::IgnoreCase)) {
            int v = i - 1;
            if (WordIs(v, "się"_cp, TWordMatch::IgnoreCase)) --v;
            if (v >= 0 && ClassIs(v, kClassVerb) && CategoryIn(v, cat::FiniteVerbForms)) {
                // and before the negation of its verb: Nie jem zwykle
                // śniadania is Я обычно не ем завтрак.
                MovePersonBefore(i, WordIn(v - 1, "<nie><nie1><nie2>", TWordMatch::IgnoreCase) ? v - 1 : v);
                continue;
            }
        }
        const int person = PersonOfConjunctionEnding(i);
        if (person == 0) continue;
        const int v = FindClauseVerb(i);
        if (v <= i || !InVerbGroup(v) || !CategoryIn(v, cat::PastForms) || !Word(v).NumberText.empty() ||
            !WordList.Word(v)->DroppedPronoun.empty() || HasPersonPronounNear(v, person))
            continue;
        for (const TPersonEnding& row : kPersonEndings)
            if (row.Person == person) WordList.Word(v)->DroppedPronoun = std::string(row.Pronoun);
    }
}

// Russian puts бы of the conditional right after a subject pronoun, before
// the negation and the verb: Kupiłbym to: Я бы это купил; Bez was nie
// dałabym rady: без вас я бы не справилась. мочь and хотеть keep it after
// them in a polite request or wish (Вы не могли бы, Я хотела бы).
void TRegulyZPolskiego::PlaceRussianConditionalParticle() {
    if (SourceLang() != kLangPolish) return;
    static const std::string kParticle = " by";
    static const std::string kSubjects = "<â><ty><on><ona><ono><my><vy><oni><nikto><kto>"_cp;
    static const std::string kQuestionWords = "<co><gdzie><dokąd><kiedy><jak><dlaczego><czemu>"_cp;
    static const std::string kKeepAfter = "<mog><mogla><moglo><mogli><hotel><hotela><hotelo><hoteli>"_cp;
    auto previous = [&](int i) {
        for (--i; i >= 0; --i)
            if (Word(i).Emitted && !Word(i).OutputText.empty()) return i;
        return -1;
    };
    auto lower = [&](int i) { return FoldAccents(LowerCase1250(Word(i).OutputText), kLangRussian, false); };
    auto subject = [&](int i) { return InAngleList(lower(i), kSubjects, false, false); };
    for (int b = 0; b < WordList.Count(); ++b) {
        TCustomWypSlowo& verb = Word(b);
        if (!verb.Emitted || !ClassIs(b, kClassVerb)) continue;
        const std::string& text = verb.OutputText;
        if (text.size() <= kParticle.size() || !text.ends_with(kParticle)) continue;
        std::string form = LowerCase1250(text.substr(0, text.size() - kParticle.size()));
        // The negation may be written with the verb (не угадал бы).
        const bool negated = form.starts_with("ne ");
        if (negated) form.erase(0, 3);
        // One written word before бы: a compound form is left as it is.
        if (form.find(' ') != std::string::npos || InAngleList(form, kKeepAfter, false, false)) continue;
        int s = previous(b);
        if (s >= 0 && !negated && lower(s) == "ne") s = previous(s);
        // Its object pronouns stand after бы too (Я бы этого не сделал).
        for (int k = 0; k < 2 && s >= 0 && ClassIs(s, kClassPronoun) && !subject(s); ++k) s = previous(s);
        if (s < 0 || !subject(s)) continue;
        // A question word before the subject takes it (Что бы ты съел?).
        const int w = previous(s);
        if (w >= 0 && IsQuestion() && WordIn(w, kQuestionWords, kAnyPo)) s = w;
        verb.OutputText.resize(text.size() - kParticle.size());
        Word(s).OutputText += kParticle;
    }
}

void TRegulyZPolskiego::PutVyAfterPoliteConditional() {
    if (SourceLang() != kLangPolish || !IsQuestion()) return;
    auto previous = [&](int i) {
        for (--i; i >= 0; --i)
            if (Word(i).Emitted && !Word(i).OutputText.empty()) return i;
        return -1;
    };
    auto lower = [&](int i) { return FoldAccents(LowerCase1250(Word(i).OutputText), kLangRussian, false); };
    for (int b = 0; b < WordList.Count(); ++b) {
        if (!Word(b).Emitted || !ClassIs(b, kClassVerb)) continue;
        if (!InAngleList(lower(b), "<mogli by><hoteli by>"_cp, false, false)) continue;
        // The не the question put before the verb.
        if (LowerCase1250(Word(b).InsertedBefore) != "ne ") continue;
        const int s = previous(b);
        if (s < 0 || lower(s) != "vy" || !WordList.BeforeAfter(s).After.empty()) continue;
        const std::string vy = Word(s).OutputText;
        const bool capital = vy[0] == 'V';
        std::string verb = Word(b).InsertedBefore + Word(b).OutputText;
        if (capital) verb[0] = 'N';
        Word(s).OutputText = verb;
        Word(b).InsertedBefore.clear();
        Word(b).OutputText = capital ? "vy" : vy;
    }
}

void TRegulyZPolskiego::PutSebyaAfterSubjectPronoun() {
    if (SourceLang() != kLangPolish) return;
    auto next = [&](int i) {
        for (++i; ValidWord(i); ++i)
            if (Word(i).Emitted && !Word(i).OutputText.empty()) return i;
        return -1;
    };
    auto lower = [&](int i) { return FoldAccents(LowerCase1250(Word(i).OutputText), kLangRussian, false); };
    for (int a = 0; a < WordList.Count(); ++a) {
        if (!Word(a).Emitted || lower(a) != "sebâ"_cp.view() || !WordList.BeforeAfter(a).After.empty())
            continue;
        const int s = next(a);
        if (s < 0 || !InAngleList(lower(s), "<vy><ty><on><ona><my><oni>", false, false) ||
            !WordList.BeforeAfter(s).After.empty())
            continue;
        int v = next(s);
        for (int n = 0; n < 2 && v >= 0 && ClassIs(v, kClassAdverb); ++n) v = next(v);
        if (v < 0 || !ClassIs(v, kClassVerb)) continue;
        std::string pronoun = Word(s).OutputText, sebya = Word(a).OutputText;
        // The capital of a sentence's first word stays first.
        if (!sebya.empty() && sebya[0] == 'S' && !pronoun.empty()) {
            sebya[0] = 's';
            pronoun[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(pronoun[0])));
        }
        Word(a).OutputText = pronoun;
        Word(s).OutputText = sebya;
        a = s;
    }
}

// A verb said with себя puts it before the verb when the way one feels is
// named before it: Jak się czujesz? is Как ты себя чувствуешь?,
// Źle się czuję is Я плохо себя чувствую; after the verb it stays (Czuję
// się dobrze: Я чувствую себя хорошо).
void TRegulyZPolskiego::PutSebyaBeforeVerbAfterManner() {
    if (SourceLang() != kLangPolish) return;
    static const std::string kManner =
        "<jak><jakoś><dobrze><źle><lepiej><gorzej><świetnie><doskonale><fatalnie><okropnie><kiepsko><nieźle>"
        "<znakomicie><dziwnie><swobodnie><pewnie><bezpiecznie><wspaniale><najlepiej><najgorzej>"_cp;
    const std::string sebya = " " + "sebâ"_cp.str();
    for (int v = 0; v < WordList.Count(); ++v) {
        TCustomWypSlowo& verb = Word(v);
        // Feeling only: how a thing behaves keeps its order (jak zachowuje się
        // kursor: как ведёт себя курсор).
        if (!verb.Emitted || !ClassIs(v, kClassVerb) || !verb.OutputText.ends_with(sebya) ||
            !InAngleList(verb.Lemma, "<czuć><poczuć>"_cp, false, false))
            continue;
        int first, last;
        ClauseSpan(v, first, last);
        bool manner = false;
        // Before the verb, its subject, się and adverbs of time between
        // (Jak się dzisiaj czujesz? Как ты сегодня себя чувствуешь?).
        for (int k = v - 1; k >= std::max(first, 0) && !manner; --k) {
            manner = WordIn(k, kManner, kAnyPo) && !WordIn(k + 1, "<,>");
            if (!manner && !ClassIs(k, kClassAdverb) && !ClassIs(k, kClassPronoun) &&
                !WordIs(k, "się"_cp, kAnyPo))
                break;
        }
        if (!manner) continue;
        const std::string text = verb.OutputText.substr(0, verb.OutputText.size() - sebya.size());
        verb.OutputText = sebya.substr(1) + " " + text;
    }
}

} // namespace pramik2
