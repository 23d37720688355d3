// SPDX-License-Identifier: GPL-3.0-or-later
// Target case, adjective order and agreement of the relative pronoun.
//
// The generator makes exactly one form of every word, so near the end of the
// pass list each noun group commits to one case and one number. A Polish
// adjective that follows its noun moves before it for a Russian target, and
// "który" takes the gender and number of its antecedent.
#include "engine/rules/RegulyZdania.h"
#include "engine/rules/RuleCategories.h"

#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

namespace pramik2 {

namespace {

using namespace pramik2::literals;
using rules::Between;
using rules::IsNounCategory;
using rules::OneOf;

bool IsPluralCaseChar(char c) {
    return c >= 'A' && c <= 'F';
}

// The case number of a chosen case character for the direction; 0 leaves
// the case open.
TPrzypadek CaseOfChosenChar(char c, bool russianSource) {
    switch (c) {
    case '1':
    case 'A': return TPrzypadek::Nominative;
    case '7': return russianSource ? TPrzypadek::Nominative : TPrzypadek::None;
    case '2':
    case 'B': return TPrzypadek::Genitive;
    case '3':
    case 'C': return TPrzypadek::Dative;
    case '4':
    case 'D': return TPrzypadek::Accusative;
    case '5':
    case 'E': return TPrzypadek::Instrumental;
    case '6':
    case 'F': return TPrzypadek::Locative;
    default: return TPrzypadek::None;
    }
}

void RemoveChars(std::string& s, std::string_view chars) {
    std::erase_if(s, [&](char c) { return chars.find(c) != std::string_view::npos; });
}

} // namespace

void TRegulyZdania::ChooseNounMeaningByGroupCase(int a) {
    if (!ValidWord(a)) return;
    TCustomWypSlowo& w = Word(a);
    TZnaczenia& m = w.Meanings;
    if (m.Count() > 0) {
        const std::string groupCases = InNounGroup(a) ? Word(a).Group()->CaseString : std::string();
        int fit = -1;
        for (int k = 0; k < m.Count() && fit < 0; ++k)
            if (!CommonChars(m.Item(k).CaseString, groupCases).empty()) fit = k;
        if (fit == 0) {
            if (m.Count() > 1 && IsNounCategory(m.Item(1).Category) &&
                CommonChars(m.Item(1).CaseString, groupCases).empty() &&
                m.Item(1).Priority == m.Item(0).Priority)
                m.Item(1).Priority = kPriorityNeutral;
        } else if (fit > 0) {
            TZnaczenie& zero = m.Item(0);
            TZnaczenie& chosen = m.Item(fit);
            if (IsNounCategory(zero.Category) && zero.Priority == chosen.Priority) {
                zero.Priority = kPriorityNeutral;
            } else if (chosen.Priority < zero.Priority) {
                if (GroupOfWordHasFlag(a, gf::Preposition43) && zero.Priority < kPriorityTop)
                    zero.Priority = chosen.Priority = kPriorityTop;
                else
                    chosen.Priority = zero.Priority;
            }
            w.SelectMeaning(fit, true);
            w.Gender = m.Item(0).Gender;
        }
    }
    // Whatever fitted, the word takes the gender and number of its reading.
    const TZnaczenie& reading = std::as_const(m).Item(0);
    w.Gender = reading.Gender;
    if (HasWordFlag(reading.NominalFeatures, wf::PluralOnlySource)) {
        w.IncludeFlag(wf::PluralOnlySource);
        w.Number = TLiczba::Plural;
    } else {
        w.ExcludeFlag(wf::PluralOnlySource);
    }
    if (w.HasFlag(wf::GroupHead) && IsKnown(w.Gender) && InNounGroup(a)) w.Group()->SourceGender = w.Gender;
}

void TRegulyZdania::MoveAdjectiveBeforeNoun() {
    if (SourceLang() != kLangPolish || TargetLang() != kLangRussian) return;
    if (!WordList.Context().Settings.PolGramZmieniajSzykPrzydawkiPrzym) return;
    for (int i = 1; i < WordList.Count(); ++i) {
        const int c = i - 1, b = i + 1, d = i + 2;
        TCustomWypGrupa* g = Word(i).Group();
        if (!ClassIs(c, kClassNoun) || !InGroup(i) || Word(c).Group() != g) continue;
        if (HasFlag(c, wf::AsWritten) || HasFlag(i, wf::AsWritten)) continue;
        // An adjective made from a noun comes out as that noun in the
        // genitive («ogrodu zamkowego» → «сада замка»), which follows its head.
        if (HasFlag(i, wf::AdjectiveFromNoun)) continue;
        const bool adjective = ClassIs(i, kClassAdjective);
        if (!adjective && !ClassIs(i, kClassDeterminer)) continue;
        if (WordIn(b, "<,><i><albo><lub>")) {
            const bool joined =
                GroupOfWordHasFlag(d, gf::Coordinated) || (InGroup(d) && Word(d).Group() == g);
            const int dc = Word(d).Category;
            if (joined && (cat::AdjectiveForms.Has(dc) || CategoryIn(d, ParticipleCategories))) continue;
        }
        // An adjective that may be a participle may govern what follows it
        // ("dom zbudowany w lesie"): it stays where it stands.
        if (Word(i).Meanings.HasCategoryIn(ParticipleCategories)) continue;
        if (adjective) {
            const std::string equivalent = Word(i).FirstEquivalent(true);
            if (equivalent.find(' ') != std::string::npos && !equivalent.ends_with('-')) continue;
        }
        WordList.MoveWord(i, c);
        if (Word(c).Group() != g && g && g->Index() >= 0) g->SetFirstWord(c);
    }
}

// Whether the genitive object beginning at a is one only because its verb is
// negated, and the Russian verb takes it in the accusative. It keeps its
// genitive after a verb that governs one in both languages (nie boję się
// psów: не боюсь собак) or where the genitive tells a part (nie jem mięsa:
// не ем мяса), after ani, żaden, nic, for a pronoun, and in the
// fixed phrases with an abstract noun (nie mam czasu, nie widzę sensu: не
// вижу смысла).
bool TRegulyZdania::NegatedObjectTakesAccusative(int a) {
    static const std::string kGenitiveVerbs =
        "<bać><obawiać><wstydzić><unikać><uniknąć><wymagać><żądać><domagać><pragnąć><życzyć>"
        "<chcieć><dotyczyć><dotykać><dotknąć><brakować><zabraknąć><starczyć><wystarczyć>"
        "<spodziewać><oczekiwać><trzymać><napić><najeść><mieć><być><stać><zwracać><zwrócić>"
        "<tracić><stracić><dożyć><doczekać><udzielać><udzielić><dodać><dodawać><nabrać>"
        // what one eats or drinks is a part of it (nie jem mięsa: не ем мяса)
        "<jeść><zjeść><pić><wypić><wyobrażać><wyobrazić><kryć><ukrywać>"
        // and what one does not see or hear, or cannot bear (nie widzę listy:
        // не вижу списка, nie znosi hałasu: не выносит шума)
        "<widzieć><zobaczyć><słyszeć><usłyszeć><zauważyć><zauważać><znosić><znieść>"_cp;
    static const std::string kAbstractNouns =
        "<czas><sens><pojęcie><uwaga><ochota><wybór><znaczenie><wątpliwość><szansa><możliwość>"
        "<siła><odwaga><potrzeba><powód><problem><ślad><prawo><wpływ><wrażenie><zamiar>"_cp;
    if (!InNounGroup(a)) return false;
    if (NegatedRelativeTakesAccusative(a)) return true;
    const TCustomWypGrupa& g = *Word(a).Group();
    // The demonstrative tego alone is a thing like the nouns (nie kupuj tego:
    // не покупай это), but what one is told not to do keeps it (nie rób
    // tego: не делай этого).
    const bool demonstrative = g.First() == g.Last() && WordIs(a, "tego", TWordMatch::IgnoreCase) &&
                               Word(a).Lemma == "to" && a > 0 &&
                               !InAngleList(Word(a - 1).Lemma, "<robić><zrobić>"_cp, false, false);
    for (int k = g.First(); k <= g.Last() && !demonstrative; ++k)
        if (ClassIs(k, kClassPronoun) || ClassIs(k, kClassNumeral) ||
            (g.First() == g.Last() && ClassIs(k, kClassDeterminer)) ||
            WordIn(k, "<ani><żaden><żadnego><żadnej><żadnych><nic><niczego><ni>"_cp, TWordMatch::IgnoreCase))
            return false;
    // Nor the first of a pair joined by ani (nie zbiera grzybów ani kwiatów).
    if (WordIs(g.Last() + 1, "ani")) return false;
    const int head = GroupHeadNoun(a);
    if (head >= 0 && WordInList(head, kAbstractNouns)) return false;
    // The verb right before, past one adverb or particle (nie umiał nawet
    // jajka) or its się; an infinitive hangs on the negated verb before it
    // (nie mogę znaleźć kluczy).
    int v = a - 1;
    // A dative clitic may stand between too (nie oddał mi książki).
    if (WordIn(v, "<mi><ci><mu><jej><nam><wam><im>", TWordMatch::IgnoreCase)) --v;
    if (ClassIs(v, kClassAdverb) || ClassIs(v, kClassParticle) || WordIs(v, "się"_cp, TWordMatch::IgnoreCase))
        --v;
    if (!ClassIs(v, kClassVerb) || WordInList(v, kGenitiveVerbs)) return false;
    auto negated = [&](int k) { return WordIn(k, "<nie><nie1><nie2>", TWordMatch::IgnoreCase); };
    if (negated(v - 1)) return true;
    if (CategoryIs(v, cat::Infinitive)) {
        int m = v - 1;
        if (ClassIs(m, kClassAdverb)) --m;
        return ClassIs(m, kClassVerb) && !WordInList(m, kGenitiveVerbs) && negated(m - 1);
    }
    return false;
}

// The genitive of który opening a relative clause as the object of its
// negated verb: Russian says the thing not done, seen or read in the
// accusative (książka, której nie przeczytałem: книга, которую я не
// прочитал; koleżanka, której nie widziałam: подруга, которую я не видела),
// unless the verb governs the genitive in Russian too (człowiek, którego
// się boję: человек, которого я боюсь).
bool TRegulyZdania::NegatedRelativeTakesAccusative(int a) {
    static const std::string kGenitiveVerbs =
        "<bać><obawiać><wstydzić><unikać><uniknąć><wymagać><żądać><domagać><pragnąć><życzyć><dotyczyć>"
        "<brakować><zabraknąć><potrzebować><spodziewać><oczekiwać><dożyć><doczekać><udzielać><udzielić>"_cp;
    if (!IsOneWordNounGroup(a) || StripHomonymNumber(Word(a).Lemma) != "który"_cp.view() ||
        ClassIs(a - 1, kClassPreposition))
        return false;
    int v = a + 1;
    while (ValidWord(v) && !WordIn(v, "<nie><nie1><nie2>", TWordMatch::IgnoreCase) &&
           (ClassIn(v, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle)) ||
            (ClassIs(v, kClassPronoun) && IsOneWordNounGroup(v) && !WordIs(v, "się"_cp))))
        ++v;
    if (!WordIn(v, "<nie><nie1><nie2>", TWordMatch::IgnoreCase)) return false;
    ++v;
    return ClassIs(v, kClassVerb) && HasFlag(v, wf::Transitive) && !WordInList(v, kGenitiveVerbs);
}

// How long something did not happen is no object of the negated verb: the
// span keeps its accusative in Polish (Не спал всю ночь: Nie spałem całą
// noc; не работал три года: nie pracował trzy lata). A span is a unit of
// time counted or taken whole; a bare unit is left to the genitive, which
// Polish says with od or przez (не звонил неделю: nie dzwonił od tygodnia),
// and a time that is what one sees or remembers has a determiner of its own
// (не помню тот день: nie pamiętam tego dnia).
bool TRegulyZdania::IsRussianSpanOfTime(const TCustomWypGrupa& group) {
    if (SourceLang() != kLangRussian) return false;
    const int head = GroupHeadNoun(group.First());
    static const std::string kSpans =
        "<noč'><utro><večer><leto><zima><vesna><osen'><žizn'><vek><večnost'><sutki><let><polčasa>"_cp;
    if (head < 0 || !(IsTimeUnit(head) || WordInList(head, kSpans))) return false;
    // Time spent, lost or remembered is the verb's object (не трать весь
    // день: nie trać całego dnia; не забуду ту ночь), and after a verb that
    // takes an object the span may be one too: only a verb without one is
    // sure to say how long.
    int v = group.First() - 1;
    if (ClassIs(v, kClassAdverb)) --v;
    const std::string lemma = FoldAccents(Word(v).Lemma, kLangRussian, false);
    const bool reflexive = lemma.ends_with("sâ"_cp.view()) || lemma.ends_with("s'");
    if ((HasFlag(v, wf::Transitive) && !reflexive) ||
        WordInList(v, "<tratit'><potratit'><terât'><poterât'><provesti><provodit'><zanât'><zanimat'>"
                      "<isportit'><portit'><pomnit'><zapomnit'><zabyt'><zabyvat'><lűbit'><otdat'><ubit'>"_cp))
        return false;
    if (group.First() == group.Last()) return false;
    for (int k = group.First(); k <= group.Last(); ++k)
        if (ClassIs(k, kClassNumeral) || HasFlag(k, wf::Number) ||
            WordInList(k, "<ves'><celyj><neskol'ko><para><mnogo>"_cp))
            return true;
    return false;
}

void TRegulyZdania::AssignTargetCases() {
    const bool russianSource = SourceLang() == kLangRussian;
    const bool polishSource = SourceLang() == kLangPolish;
    const bool polishTarget = TargetLang() == kLangPolish;
    for (int a = 0; a < WordList.Count();) {
        if (!IsNounGroupStart(a)) {
            ++a;
            continue;
        }
        TCustomWypGrupa& g = *Word(a).Group();
        const int h = GroupHeadNoun(a);
        int n = -1;
        for (int k = a; k <= g.Last() && n < 0; ++k)
            if (IsNounCategory(Word(k).Category)) n = k;
        if (n >= 0 && (HasFlag(n - 1, wf::Number) || ClassIs(n - 1, kClassNumeral)))
            Word(n).IncludeFlag(wf::AfterNumber);

        if (g.CaseString == "36AD") {
            g.CaseString = "A";
            g.SourceNumber = TLiczba::Plural;
            g.ChosenCaseString = "A";
            g.TargetNumber = TLiczba::Plural;
            if (h >= 0) ChooseNounMeaningByGroupCase(h);
        } else {
            std::string cs = g.CaseString;
            // After a preposition only the cases it governs are open.
            if (ClassIs(a - 1, kClassPreposition)) {
                std::string governed;
                WordList.Word(a - 1)->GovernedCases(governed);
                if (const std::string kept = CommonChars(cs, governed); !kept.empty()) cs = kept;
            }
            auto has = [&](char c) { return cs.find(c) != std::string::npos; };
            char chosen;
            if (g.GroupType == gt::DirectObject)
                chosen = has('4') ? '4' : has('D') ? 'D' : cs.empty() ? '1' : cs.front();
            else if (g.GroupType == gt::DativeObject)
                chosen = has('3') ? '3' : 'C';
            else if (g.GroupType == gt::GenitiveObject)
                chosen = has('2') ? '2' : 'B';
            else
                chosen = cs.empty() ? '1' : cs.front();
            // A direct object of a negated verb stands in the genitive in
            // Polish: "nie czyta książki".
            if (polishTarget && g.HasFlag(gf::NegationScope) && (chosen == '4' || chosen == 'D') &&
                !IsRussianSpanOfTime(g))
                chosen = chosen == '4' ? '2' : 'B';
            // The other way round Russian mostly keeps the accusative of a
            // thing it does not do: nie dostałem wypłaty is не получил
            // зарплату, nie lubi ryb не любит рыбу.
            if (polishSource && g.ChosenCase <= TPrzypadek::None &&
                (g.GroupType == gt::GenitiveObject || NegatedRelativeTakesAccusative(a)) &&
                (chosen == '2' || chosen == 'B') && NegatedObjectTakesAccusative(a))
                chosen = chosen == '2' ? '4' : 'D';
            g.ChosenCaseString = std::string(1, chosen);
        }
        // A compound numeral ending in jeden counts in the genitive plural in
        // Polish (dwadzieścia jeden lat); in Russian the last word decides,
        // and один takes its noun in the singular (двадцать один год).
        if (polishSource && WordIs(a, "jeden", TWordMatch::IgnoreCase) && ClassIs(a - 1, kClassNumeral) &&
            g.Last() > a && !g.ChosenCaseString.empty() && IsPluralCaseChar(g.ChosenCaseString.front())) {
            g.ChosenCaseString = std::string(1, static_cast<char>('1' + (g.ChosenCaseString.front() - 'A')));
            g.TargetNumber = TLiczba::Singular;
            g.SourceNumber = TLiczba::Singular;
        }
        const char chosen = g.ChosenCaseString.empty() ? '1' : g.ChosenCaseString.front();
        if (g.TargetNumber <= TLiczba::None) {
            if (IsPluralCaseChar(chosen)) {
                g.TargetNumber = TLiczba::Plural;
                if (h < 0 || Word(h).Number != TLiczba::Plural) g.SourceNumber = TLiczba::Plural;
            } else {
                g.TargetNumber = TLiczba::Singular;
            }
        }
        if (polishSource && g.First() == g.Last() &&
            (OneOf(Word(a).Category,
                   {cat::PolishAdjectiveGenLocPl, cat::PolishAdjectiveInsPl, cat::AdjectiveNomPl}) ||
             WordIn(a, "<te><tamte><owe>") ||
             (Word(a).Category == cat::AdjectiveMascIns && WordIn(a - 1, "<ku><przeciw>")))) {
            g.ChosenCaseString = "A";
            g.TargetNumber = TLiczba::Plural;
        }
        if (g.ChosenCase == TPrzypadek::None) {
            const TPrzypadek own = CaseOfChosenChar(
                g.ChosenCaseString.empty() ? '1' : g.ChosenCaseString.front(), russianSource);
            if (g.HasFlag(gf::PersonLinkLeft) || g.HasFlag(gf::LinkLeft)) {
                // A second conjunct, or a group agreeing with the noun before
                // it, stands in the case of that group.
                int left = a - 1;
                while (left >= 0 && !InNounGroup(left)) --left;
                const TPrzypadek shared = left >= 0 ? Word(left).Group()->ChosenCase : TPrzypadek::None;
                g.ChosenCase = shared > TPrzypadek::None ? shared : own;
            } else {
                g.ChosenCase = own;
            }
        }
        a = g.Last() + 1;
    }
    // The adjective Polish puts in the genitive after coś and cokolwiek agrees
    // with что-то, что-нибудь in Russian: weź coś ciepłego is возьми
    // что-нибудь тёплое. After nic it stays (nic złego: ничего плохого), and
    // so it does where что-то itself is genitive.
    if (polishSource)
        for (int i = 0; i + 1 < WordList.Count(); ++i) {
            // An adverb may stand between (coś naprawdę dobrego).
            const int adjective =
                ClassIs(i + 1, kClassAdverb) || ClassIs(i + 1, kClassParticle) ? i + 2 : i + 1;
            if (!WordIn(i, "<coś><cokolwiek>"_cp, TWordMatch::IgnoreCase) || !InNounGroup(i) ||
                !ClassIs(adjective, kClassAdjective) || !IsNounGroupStart(adjective) ||
                Word(adjective).Group() == Word(i).Group())
                continue;
            const TCustomWypGrupa& pronoun = *Word(i).Group();
            if (pronoun.ChosenCase != TPrzypadek::Nominative && pronoun.ChosenCase != TPrzypadek::Accusative)
                continue;
            TCustomWypGrupa& g = *Word(adjective).Group();
            g.ChosenCase = pronoun.ChosenCase;
            g.ChosenCaseString = pronoun.ChosenCase == TPrzypadek::Nominative ? "1" : "4";
            g.TargetGender = TRodzaj::Neuter;
            g.TargetNumber = TLiczba::Singular;
        }
}

// The clause that goes on after a relative clause has the relative's
// antecedent for its subject: Mieszkanie, które wynajmujemy, jest małe is
// Квартира, которую мы снимаем, маленькая; Samochód, który kupiłam, był tani
// Машина, которую я купила, была дешёвая. Its verb and its predicate agree
// with the Russian noun, whose gender need not be the Polish one.
void TRegulyZdania::AgreeClauseAfterRelative(int ktory, int antecedent) {
    if (!WordIs(antecedent + 1, ",")) return;
    int comma = ktory + 1;
    while (ValidWord(comma) && !WordIs(comma, ",")) ++comma;
    const int start = comma + 1;
    // The verb may come after its adverbs, się and a clitic person (…, szybko
    // się zepsuł; …, bardzo mi smakowała).
    int verb = start;
    while (
        ValidWord(verb) && !ClassIs(verb, kClassVerb) &&
        (ClassIs(verb, kClassAdverb) ||
         WordIn(
             verb,
             "<się><nie><nie1><nie2><też><także><już><jeszcze><wreszcie><jednak><naprawdę><mi><ci><mu><jej>"
             "<nam><wam><im>"_cp,
             TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)))
        ++verb;
    if (!ValidWord(verb) || !ClassIs(verb, kClassVerb)) return;
    const TCustomWypGrupa& ante = *Word(antecedent).Group();
    // Only a subject goes on as one: not W hostelu, w którym…, mieszkali
    // studenci.
    if (ClassIs(ante.First() - 1, kClassPreposition) || ante.ChosenCase != TPrzypadek::Nominative) return;
    int end = start;
    while (ValidWord(end + 1) && !WordIn(end + 1, "<,><.><;><:><?><!>")) ++end;
    // A subject of its own ends the matter (…, kupił go brat).
    for (int k = start; k <= end; ++k)
        if (InNounGroup(k) && ClassIn(k, WordClassBit(kClassNoun) | WordClassBit(kClassPronoun)) &&
            (Word(k).Group()->GroupType == gt::Subject ||
             Word(k).Group()->GroupType == gt::SubjectOrObject) &&
            Word(k).Group()->CaseString.find_first_of("4D") == std::string::npos)
            return;
    const int h = GroupHeadNoun(antecedent);
    const TRodzaj gender = IsKnown(ante.TargetGender) ? ante.TargetGender
                           : h >= 0                   ? Word(h).EquivalentTargetGender()
                                                      : TRodzaj::None;
    const TLiczba number = ante.TargetNumber > TLiczba::None ? ante.TargetNumber : ante.SourceNumber;
    // In the plural only the number is needed (Samochody, które kupiłem, są
    // drogie: Машины, которые я купил, дорогие).
    const bool plural = number == TLiczba::Plural;
    if (!plural && (!IsKnown(gender) || number != TLiczba::Singular)) return;
    for (int k = start; k <= end; ++k) {
        if (ClassIs(k, kClassVerb) && !IsKnown(Word(k).SubjectGender)) {
            if (!plural) Word(k).SubjectGender = gender;
            Word(k).SubjectNumber = number;
        }
        if (HasFlag(k, wf::Predicative) && InNounGroup(k)) {
            if (!plural) Word(k).Group()->TargetGender = gender;
            Word(k).Group()->TargetNumber = number;
        }
    }
}

void TRegulyZdania::AgreeKtoryWithAntecedent() {
    static const std::string kKtory =
        "<który><która><które><którego><któremu><którym><której><którą><którzy><których><którymi>"_cp;
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIn(i, kKtory) || !InNounGroup(i)) continue;
        TCustomWypGrupa& own = *Word(i).Group();
        // Która (jest teraz) godzina asks the time: Который час, with час's gender.
        if (WordIs(i, "która"_cp, TWordMatch::IgnoreCase) && AsksTheTime(i)) {
            own.TargetGender = TRodzajRu::MasculineAnimate;
            continue;
        }
        std::string s = own.CaseString;
        TRodzaj g = own.SourceGender;
        if (!ClassIs(i - 1, kClassPreposition)) {
            RemoveChars(s, "6F");
        } else {
            std::string governed;
            WordList.Word(i - 1)->GovernedCases(governed);
            if (const std::string kept = CommonChars(s, governed); !kept.empty()) s = kept;
        }
        int j = i - 1;
        while (j >= 0 && !InNounGroup(j)) --j;
        if (j < 0) j = i + 1;
        bool agrees = false;
        if (InNounGroup(j)) {
            const TCustomWypGrupa& ante = *Word(j).Group();
            const TRodzaj G = ante.SourceGender;
            const TLiczba N = ante.SourceNumber;
            agrees = true;
            if (WordIs(i, "którym"_cp)) {
                if (N == TLiczba::Plural) {
                    RemoveChars(s, "56");
                    if (IsKnown(G)) g = G;
                } else if (G == TRodzaj::Feminine) {
                    agrees = false;
                } else {
                    RemoveChars(s, "C");
                    g = G;
                }
            } else if (WordIs(i, "które"_cp)) {
                if (N == TLiczba::Plural && G > TRodzaj::MasculinePersonal) {
                    RemoveChars(s, "14");
                    g = G;
                    own.SourceNumber = TLiczba::Plural;
                } else if (N == TLiczba::Plural || G != TRodzaj::Neuter) {
                    agrees = false;
                } else {
                    RemoveChars(s, "AD");
                    g = TRodzaj::Neuter;
                }
            } else if (WordIs(i, "który"_cp)) {
                agrees = G <= TRodzaj::MasculineAnimate && N <= TLiczba::Singular;
            } else if (WordIn(i, "<która><której><którą>"_cp)) {
                agrees = G == TRodzaj::Feminine && N < TLiczba::Plural;
            } else if (WordIn(i, "<którego><któremu>"_cp)) {
                agrees = (G == TRodzaj::MasculinePersonal || G == TRodzaj::MasculineInanimate ||
                          G == TRodzaj::MasculineAnimate || G == TRodzaj::Neuter) &&
                         N < TLiczba::Plural;
            } else if (WordIs(i, "którzy"_cp)) {
                agrees = G == TRodzaj::MasculinePersonal && N == TLiczba::Plural;
            } else {
                agrees = N == TLiczba::Plural;
            }
        }
        const bool both = (s.find('1') != std::string::npos && s.find('4') != std::string::npos) ||
                          (s.find('A') != std::string::npos && s.find('D') != std::string::npos);
        if (both && !InSubjectGroup(i, kAnySubject)) RemoveChars(s, "1A");
        if (agrees && j < i && SourceLang() == kLangPolish && TargetLang() == kLangRussian)
            AgreeClauseAfterRelative(i, j);
        if (agrees) {
            const TCustomWypGrupa& ante = *Word(j).Group();
            // The antecedent's equivalent is seldom chosen into its group yet;
            // its gender, not the source noun's, is the one to agree with
            // (ciężarówka, która: грузовик, который).
            const int h = GroupHeadNoun(j);
            own.TargetGender = IsKnown(ante.TargetGender) ? ante.TargetGender
                               : h >= 0                   ? Word(h).EquivalentTargetGender()
                                                          : TRodzaj::None;
            own.TargetNumber = ante.TargetNumber;
            Word(i).IncludeFlag(j > i ? wf::GenderFromAfter : wf::GenderFromBefore);
        }
        own.SourceGender = g;
        own.CaseString = s;
        // The pronoun stands in the case of its own clause, never in its
        // antecedent's (Mieszkanie, które wynajmujemy: Квартира, которую).
        const bool linked = own.HasFlag(gf::LinkLeft) || own.HasFlag(gf::Coordinated);
        own.ExcludeFlags(GroupFlags({gf::LinkLeft, gf::Coordinated}));
        const bool open = std::any_of(s.begin(), s.end(),
                                      [&](char c) { return CaseOfChosenChar(c, false) == own.ChosenCase; });
        if (linked && !s.empty() && !open) {
            const bool object =
                own.GroupType == gt::DirectObject && s.find_first_of("4D") != std::string::npos;
            const char c = object ? s[s.find_first_of("4D")] : s.front();
            own.ChosenCaseString = std::string(1, c);
            own.ChosenCase = CaseOfChosenChar(c, false);
        }
    }
}

// Чашка кофе, станция метро, меню кафе: a Russian noun that does not
// decline, right after another noun, is that noun's genitive; Polish
// declines it (filiżanka kawy, stacja metra, menu kawiarni). Not after a
// noun that may be the dative (дал брату пальто: dał bratu płaszcz), a
// time (каждый день кофе пью) or a subject before its verb (Мама кофе
// пьёт), nor after a preposition's noun, which may be a place before the
// subject (На столе кофе).
void TRegulyZdania::ReadRussianIndeclinableAttributes() {
    // Software text keeps its terms as they are (Настройки аудио: Ustawienia
    // audio), and a name or an abbreviation (мин for минута) is no such
    // noun: a noun that does not decline is written as its headword.
    if (WordList.SoftwareText) return;
    for (int g = 0; g < WordList.GroupCount(); ++g) {
        TCustomWypGrupa& group = *WordList.GetGroup(g);
        const int k = group.First();
        if (group.Kind != kGroupNoun || k != group.Last() || !ClassIs(k, kClassNoun) || k < 1 ||
            Word(k).Category != cat::NounNomGenDatLoc || Word(k).CaseString.size() < 12 ||
            Word(k).CapitalisedSource || Word(k).Text.empty() ||
            IsUpperChar(static_cast<unsigned char>(Word(k).Text.front())) || HasFlag(k, wf::LaterPart) ||
            InPrepositionalGroup(k) ||
            LowerCase1250(FoldAccents(Word(k).Text, kLangRussian, false)) !=
                LowerCase1250(FoldAccents(Word(k).Lemma, kLangRussian, false)))
            continue;
        const int p = k - 1;
        if (!IsNounGroupEnd(p) || !ClassIs(p, kClassNoun) || InPrepositionalGroup(p) ||
            HasFlag(p, wf::TimeNoun))
            continue;
        const TCustomWypGrupa& before = *Word(p).Group();
        if (Word(p).CaseString.size() < 12 && before.CaseString.find_first_of("3C") != std::string::npos)
            continue;
        int first, last;
        ClauseSpan(k, first, last);
        bool verbBefore = false, verbAfter = false;
        for (int j = first; j <= last; ++j)
            if (IsFiniteVerbCategory(Word(j).Category)) (j < p ? verbBefore : verbAfter) = true;
        if (verbAfter && !verbBefore) continue;
        group.CaseString = "2";
        group.SetType(gt::None);
    }
}

} // namespace pramik2
