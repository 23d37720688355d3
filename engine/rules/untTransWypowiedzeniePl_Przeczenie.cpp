// SPDX-License-Identifier: GPL-3.0-or-later
// Negation and function-word homographs.
//
// The function words of both languages have several dictionary entries that
// differ only by a homograph number ("nie1" .. "nie6", "tak1"/"tak2",
// "który0" .. "który4"), each with its own equivalents. These passes pick the
// entry from the context, mark negated verbs and the groups they govern, and
// give a few Russian comparative and auxiliary words forced equivalents.
#include "engine/rules/RegulyZnaczen.h"
#include "engine/rules/RuleCategories.h"

#include "engine/rules/RuleKeys.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Text.h"

#include <initializer_list>
#include <string>

namespace pramik2 {

namespace {

using namespace pramik2::literals;
using rules::Between;
using rules::IsNounCategory;
using rules::OneOf;

bool IsNounOrVerbCategory(int c) {
    return cat::NounForms.Has(c) || cat::InfinitiveAndVerbForms.Has(c) || cat::VerbalNouns.Has(c);
}

const std::string kNegativeConcord =
    "<nigdy><nigdzie><nikt><nic><nikogo><nikomu><nikim><niczemu><niczego><niczym><nijak><żaden><żadnego>"
    "<żadnemu><żadnym><żadna><żadnej><żadną><żadne><żadni><żadnych><żadnymi>"_cp;
const std::string kPersonalForms =
    "<mnie><mi><mię><mną><ci><ciebie><cię><tobie><tobą><Ciebie><Tobą><Tobie><Ci><jego><go><jemu><mu><nim>"
    "<jej><ją><nią><niego><niemu><nie3><niej><nas><nam><nami><was><wam><wami><Was><Wam><Wami><ich><nich>"
    "<im><nim><je><nimi><nich>"_cp;
const std::string kStandAloneAfter = "<a><i><oraz><ale><ależ><albo><lecz><och><ach><o>"_cp;
const std::string kClitics =
    "<mi><mnie><mię><ci><Ci><tobie><ciebie><Ciebie><Tobie><cię><go><mu><jemu><ją><je>"
    "<nas><nam><was><wam><Was><Wam><im>"_cp;
const std::string kComparatives = "<bardziej><większy><lepszy><więcej><lepiej><szybciej><dalej>"_cp;

} // namespace

namespace {

// The word stands alone: the whole utterance, after a conjunction or an
// interjection of its own, or set off by commas ("Tak.", "A nie.", "tak, ...").
bool StandsAlone(TRegulyZnaczen& u, int i) {
    const int n = u.Words().Count();
    auto comma = [&](int k) { return u.WordIs(k, ","); };
    auto opener = [&](int k) { return u.WordIn(k, kStandAloneAfter); };
    if (n == 1) return true;
    if (n == 2 && i == 1 && opener(0)) return true;
    if (i == 0 && comma(1)) return true;
    if (i == 1 && opener(0) && comma(2)) return true;
    return i > 0 && comma(i - 1) && comma(i + 1);
}

// Going out for a walk is going to walk: pójść na spacer: пойти погулять;
// wychodzi na spacer z psem: выходит гулять с собакой. What is done on every
// such day or evening is по with the dative plural: w poniedziałki: по
// понедельникам, w weekendy: по выходным, wieczorami: по вечерам; w każdy
// czwartek is каждый четверг.
bool RewriteWalkOrRecurringTime(TRegulyZnaczen& u, int i) {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    const bool na = u.WordIs(i, "na", kAny);
    if (na && i > 0 && u.WordIs(i + 1, "spacer") && u.IsOneWordNounGroup(i + 1) &&
        InAngleList(u.Word(i - 1).Lemma, "<iść><pójść><wyjść><wychodzić><chodzić><wybrać>"_cp, true, true)) {
        const bool perfective = InAngleList(u.Word(i - 1).Lemma, "<pójść><wyjść><wybrać>"_cp, true, true);
        u.Word(i).Emitted = false;
        u.Word(i + 1).ForceEquivalent(perfective ? "pogulât' *9"_cp.view() : "gulât' *9"_cp.view());
        return true;
    }
    static const struct {
        std::string_view Polish;
        std::string_view Russian;
    } kEvery[] = {
        {"wieczorami", "po večeram *9"},         {"nocami", "po nočam *9"},      {"rankami", "po utram *9"},
        {"poniedziałki", "po ponedel'nikam *9"}, {"wtorki", "po vtornikam *9"},  {"środy", "po sredam *9"},
        {"czwartki", "po četvergam *9"},         {"piątki", "po pâtnicam *9"},   {"soboty", "po subbotam *9"},
        {"niedziele", "po voskresen'âm *9"},     {"weekendy", "po vyhodnym *9"},
    };
    const bool w = u.WordIs(i, "w", kAny) && u.ClassIs(i, kClassPreposition);
    // w każdy czwartek: каждый четверг, the accusative alone.
    if (w && u.WordIn(i + 1, "<każdy><każdą><każde>"_cp, TWordMatch::IgnoreCase) &&
        (u.HasFlag(i + 2, wf::TimeNoun) || u.WordInCategory(i + 2, "czas$"))) {
        u.Word(i).Emitted = false;
        return true;
    }
    const int k = w ? i + 1 : i;
    if (!u.IsOneWordNounGroup(k) || (!w && u.ClassIs(k - 1, kClassPreposition))) return false;
    for (const auto& row : kEvery) {
        // The instrumental of the time of day stands alone (wieczorami); the
        // days of the week come after w (w soboty).
        const bool timeOfDay = row.Polish.ends_with("ami");
        if (timeOfDay == w || !u.WordIs(k, Utf8ToCp1250Text(row.Polish), TWordMatch::IgnoreCase)) continue;
        if (w) u.Word(i).Emitted = false;
        u.Word(k).ForceEquivalent(Utf8ToCp1250Text(row.Russian));
        return true;
    }
    return false;
}

// brakować is не хватать; negated it keeps недоставать, as не не хватает
// would say nothing (Nie brakuje nam niczego: Нам ничего не недостаёт), and
// so does its participle (brakująca biblioteka: недостающая библиотека).
bool KeepNegatedLack(TRegulyZnaczen& u, int i) {
    const std::string_view lack = "brakować"_cp;
    const bool participle = u.Word(i).Lemma == lack && !u.CategoryIn(i, cat::InfinitiveAndVerbForms);
    const bool negated = u.WordIn(i, "<nie><nie1><nie2>", TWordMatch::IgnoreCase) && u.ValidWord(i + 1) &&
                         u.Word(i + 1).Lemma == lack;
    if (!participle && !negated) return false;
    u.Word(negated ? i + 1 : i).ForceEquivalent("nedostavát' *5"_cp);
    return true;
}

} // namespace

void TRegulyZnaczen::ResolveNie(int i) {
    const std::string text = Word(i).Text;
    // Walk back over pronoun forms, adverbs and prepositional groups.
    int k = i - 1;
    while (k >= 0) {
        if (WordIn(k, kNegativeConcord)) break;
        if (WordIn(k, kPersonalForms) || ClassIs(k, kClassAdverb)) {
            --k;
        } else if (InPrepositionalGroup(k)) {
            k = GroupStart(k) - 2;
        } else {
            break;
        }
    }
    char digit;
    int next = i + 1;
    if (WordIs(next, "się1"_cp)) ++next;
    if (k >= 0 && WordIn(k, kNegativeConcord)) {
        digit = '2';
    } else if (ClassIs(next, kClassVerb) && (i == 0 || !ClassIs(i - 1, kClassPreposition))) {
        digit = '1';
        for (int m = next + 1; m <= i + 3 && ValidWord(m) && !ClassIs(m, kClassVerb); ++m)
            if (WordIn(m, kNegativeConcord)) digit = '2';
    } else if (ClassIs(i - 1, kClassPreposition)) {
        digit = '3';
    } else {
        // A nie that closes its clause answers for a verb left out: нет (Ja
        // lubię kawę, inni nie: другие нет; Jeszcze nie: Ещё нет; Idziesz czy
        // nie?).
        const bool closesClause = !ValidWord(next) || WordIn(next, "<,><;><:><)><->");
        digit = StandsAlone(*this, i) || closesClause ? '6' : '4';
    }
    SetWordText(i, text + digit);
    if (digit == '3') Word(i).WordClass = kClassPronoun;
}

void TRegulyZnaczen::ResolveCzy(int i) {
    const ByteSet verbs = cat::VerbForms;
    const int before = FindCategory(i - 1, verbs, true);
    const int after = FindCategory(i + 1, verbs, false);
    // Between two clauses of a question, czy offers a choice: или (Czy
    // jesteś wegetarianinem, czy tylko dziś nie jesz mięsa? Jedziemy
    // taksówką czy idziemy pieszo?), unless the clause before asks or knows
    // (Wiesz, czy on przyjdzie?). So does a second czy (Nie wiedzą, czy
    // osiedle, czy park).
    bool earlierCzy = false;
    for (int k = 0; k < i; ++k)
        earlierCzy = earlierCzy || WordIn(k, "<czy><czy2><czy3><czy4>", TWordMatch::IgnoreCase);
    const bool asking =
        ValidWord(before) &&
        InAngleList(Word(before).Lemma, "<wiedzieć><pytać><zapytać><sprawdzić>"_cp, false, false);
    if ((earlierCzy && WordIs(i - 1, ",")) ||
        (ValidWord(before) && ValidWord(after) && EndsWith("?") && !asking)) {
        SetWordText(i, rules::RuleKeyText("czy3", kLangPolish));
        return;
    }
    if (ValidWord(before) && ValidWord(after) && (WordIs(i - 1, ",") || ClassIs(i - 1, kClassConjunction))) {
        SetWordText(i, rules::RuleKeyText("czy2", kLangPolish));
        return;
    }
    // Inside a question with no verb after it, czy between two phrases
    // offers a choice too (Gdzie spędzacie święta, w domu czy u rodziców?:
    // дома или у родителей?; Idziesz czy nie?: Идёшь или нет?).
    // A nie that closes the question is the other choice (Idziesz czy nie?:
    // Идёшь или нет?); before its verb it asks (Czy nie masz czasu?).
    const bool closingNie = WordIn(i + 1, "<nie><nie4><nie6>", TWordMatch::IgnoreCase) &&
                            (!ValidWord(i + 2) || WordIn(i + 2, "<,><;><:>"));
    if (EndsWith("?") && !ValidWord(after) && i > 0 && !WordIn(i - 1, "<,><;><:>") && !asking &&
        !ClassIs(i - 1, kClassConjunction) && (!WordIs(i + 1, "nie", TWordMatch::IgnoreCase) || closingNie)) {
        SetWordText(i, rules::RuleKeyText("czy3", kLangPolish));
        return;
    }
    const bool nounsAround = NounGroupHasNoun(i - 1) && NounGroupHasNoun(i + 1);
    const bool sameKind = ClassIn(i - 1, WordClassBit(kClassAdjective) | WordClassBit(kClassAdverb) |
                                             WordClassBit(kClassNumeral)) &&
                          ValidWord(i + 1) && Word(i - 1).Category == Word(i + 1).Category;
    if (nounsAround || sameKind)
        SetWordText(i, rules::RuleKeyText("czy3", kLangPolish));
    else if (!(EndsWith("?") && !ValidWord(before)))
        SetWordText(i, rules::RuleKeyText("czy4", kLangPolish));
}

bool TZapytaniaPl::AsksTheTime(int i) {
    int k = i + 1;
    while (k <= i + 3 && WordIn(k, "<jest><teraz><tam><tu>", TWordMatch::IgnoreCase)) ++k;
    return WordIs(k, "godzina");
}

void TRegulyZnaczen::ResolveKtory(int i) {
    bool nounOrVerbBefore = false;
    for (int k = 0; k < i; ++k)
        if (IsNounOrVerbCategory(Word(k).Category)) nounOrVerbBefore = true;
    std::string_view key;
    int before = i - 1;
    const bool afterPreposition = ClassIs(before, kClassPreposition);
    if (afterPreposition) --before;
    // Która (jest) godzina asks the time with который: Который час?
    const bool time = WordIs(i, "która"_cp, TWordMatch::IgnoreCase) && AsksTheTime(i);
    if (!nounOrVerbBefore && EndsWith("?") && !time) {
        key = rules::RuleKeyText("który3", kLangPolish);
    } else if (WordIn(i, "<którego><której><których>"_cp) && WordIn(i - 1, "<i><oraz><lub><albo><,>")) {
        key = rules::RuleKeyText("który2", kLangPolish);
    } else if (WordIs(before, ",") && InNounGroup(before - 1) &&
               Word(before - 1).Group()->SourceGender == TRodzaj::MasculinePersonal) {
        key = afterPreposition ? rules::RuleKeyText("który06", kLangPolish)
                               : rules::RuleKeyText("który0", kLangPolish);
    } else {
        key = rules::RuleKeyText("który4", kLangPolish);
    }
    LookUpWordAs(i, key, "", Word(i).Category);
    // "w którym" after a place is где, after a span of time когда: w mieście,
    // w którym się wychowałem: в городе, где я вырос; dnia, w którym: дня,
    // когда. Anything else keeps в котором (gra, w której: игра, в которой;
    // firma, w której pracuję: компания, в которой я работаю), and so does
    // software text (okno, w którym: окно, в котором).
    static const std::string kPlaces =
        "<dom><mieszkanie><pokój><kuchnia><łazienka><sypialnia><ogród><podwórko><miasto><miasteczko><wieś>"
        "<wioska><dzielnica><okolica><kraj><region><ulica><park><las><hotel><hostel><pensjonat><szpital>"
        "<przychodnia><biblioteka><sklep><restauracja><kawiarnia><bar><pub><kino><teatr><muzeum><budynek>"
        "<kamienica><sala><miejsce><plaża><schronisko><obóz><stadion><dworzec><lotnisko><hala><piwnica><garaż>"_cp;
    if (afterPreposition && TargetLang() == kLangRussian && !WordList.SoftwareText &&
        WordIs(i - 1, "w", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
        WordIn(i, "<którym><której><których>"_cp) && WordIs(before, ",") && before > 0 &&
        ClassIs(before - 1, kClassNoun) &&
        (HasFlag(before - 1, wf::TimeNoun) || WordInCategory(before - 1, "czas$") ||
         InAngleList(Word(before - 1).Lemma, kPlaces, true, true))) {
        const bool time = HasFlag(before - 1, wf::TimeNoun) || WordInCategory(before - 1, "czas$");
        Word(i - 1).Emitted = false;
        Word(i).ForceEquivalent(time ? "kogda *9"_cp.view() : "gde *9"_cp.view());
    }
}

void TRegulyZnaczen::ResolveJaki(int i) {
    bool nounOrVerbBefore = false;
    for (int k = 0; k < i; ++k)
        if (IsNounOrVerbCategory(Word(k).Category)) nounOrVerbBefore = true;
    int before = i - 1;
    if (ClassIs(before, kClassPreposition)) --before;
    std::string_view key;
    if (!nounOrVerbBefore)
        key = NounGroupHasNoun(i) ? rules::RuleKeyText("jaki0", kLangPolish)
                                  : rules::RuleKeyText("jaki0S", kLangPolish);
    else if (WordIs(before, ","))
        key = InNounGroup(before - 1) ? rules::RuleKeyText("jaki2", kLangPolish)
                                      : rules::RuleKeyText("jaki1", kLangPolish);
    else
        key = IsOneWordNounGroup(i) ? rules::RuleKeyText("jaki4S", kLangPolish)
                                    : rules::RuleKeyText("jaki4", kLangPolish);
    LookUpWordAs(i, key, "", Word(i).Category);
}

void TRegulyZnaczen::ResolveWolno(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    int f = -1, n = -1;
    for (int k = first; k <= last && k >= 0; ++k) {
        const int c = Word(k).Category;
        if (f < 0 && cat::VerbForms.Has(c)) f = k;
        if (n < 0 && c == cat::Infinitive) n = k;
    }
    auto negated = [&](int k) { return WordIn(k - 1, "<nie><nie1><nie2>"); };
    std::string_view key;
    if (f < 0 && n >= 0) {
        key = negated(i) ? rules::RuleKeyText("wolno12", kLangPolish)
                         : rules::RuleKeyText("wolno11", kLangPolish);
    } else if (f >= 0 && WordIs(f, "było"_cp)) {
        Word(f).SetCategory(cat::Silent);
        key = negated(i) || negated(f) ? rules::RuleKeyText("wolno22", kLangPolish)
                                       : rules::RuleKeyText("wolno21", kLangPolish);
    } else if (f < 0) {
        // With no verb at all, a person it is said to or what is allowed
        // makes it a permission (Tobie wszystko wolno: Тебе всё можно; Tak
        // nie wolno: Так нельзя); alone it is a manner (Wolno!: Медленно!).
        bool allowed = negated(i);
        for (int k = first; k <= last && k >= 0 && !allowed; ++k)
            allowed = WordIn(k, "<mi><ci><mu><jej><nam><wam><im><tobie><jemu><wszystko><tak><tego><to>"_cp,
                             TWordMatch::IgnoreCase);
        key = !allowed     ? rules::RuleKeyText("wolno4", kLangPolish)
              : negated(i) ? rules::RuleKeyText("wolno12", kLangPolish)
                           : rules::RuleKeyText("wolno11", kLangPolish);
    } else {
        key = n < 0 ? rules::RuleKeyText("wolno3", kLangPolish) : rules::RuleKeyText("wolno4", kLangPolish);
    }
    SetWordText(i, key);
}

void TRegulyZnaczen::ResolveNegationAndParticles() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (Word(i).Category == cat::Infinitive) Word(i).IncludeFlag(wf::InfinitiveReading);
        i = InsertPendingNegation(i);
        MarkTimePreposition(i);
        ResolveFunctionWordHomograph(i);
        ResolveParticle(i);
        const bool rekeyed = ChooseMeaningOfHomographKey(i);
        // The prepositions these rewrite are homographs (na2, w2).
        if (SourceLang() == kLangPolish && TargetLang() == kLangRussian &&
            (RewriteWalkOrRecurringTime(*this, i) || KeepNegatedLack(*this, i)))
            continue;
        ReadPolishOOfAccusative(i);
        // A word re-keyed as a homograph rewrites no neighbour.
        if (rekeyed) continue;
        RewriteNeighbourWords(i);
    }
}

// A negation that an earlier pass asked for ("nie5") goes in before word i;
// the word's new place is returned, and the negation is not looked at again.
int TRegulyZnaczen::InsertPendingNegation(int i) {
    TCustomWypSlowo& w = Word(i);
    if (SourceLang() != kLangPolish || !w.HasFlag(wf::InsertNie)) return i;
    w.ExcludeFlag(wf::InsertNie);
    WordList.InsertWord(i, rules::RuleKeyText("nie5", kLangPolish), false, false);
    return i + 1;
}

// The function words with homograph entries chosen by their context: "nie"
// and "не", "tak", "je", "były", "czy", "który", "jaki", "wolno".
void TRegulyZnaczen::ResolveFunctionWordHomograph(int i) {
    const bool polish = SourceLang() == kLangPolish;
    const bool russian = SourceLang() == kLangRussian;
    const ByteSet& finite = cat::FiniteVerbForms;
    TCustomWypSlowo& word = Word(i);
    const std::string& lemma = word.Lemma;
    if ((polish && WordIs(i, "nie")) || (russian && WordIs(i, "ne"))) {
        ResolveNie(i);
    } else if (WordIs(i, "tak")) {
        SetWordText(i, StandsAlone(*this, i) ? (polish ? rules::RuleKeyText("tak1", kLangPolish)
                                                       : rules::RuleKeyText("tak1", kLangRussian))
                                             : (polish ? rules::RuleKeyText("tak2", kLangPolish)
                                                       : rules::RuleKeyText("tak2", kLangRussian)));
    } else if (polish && WordIs(i, "je")) {
        const bool pronoun =
            ClassIs(i - 1, kClassVerb) || WordIn(i - 1, kClitics) || ClassIs(i + 1, kClassVerb);
        SetWordText(i, pronoun ? rules::RuleKeyText("je1", kLangPolish)
                               : rules::RuleKeyText("je2", kLangPolish));
    } else if (polish && WordIn(i, "<były><była><byli>"_cp)) {
        int f = -1;
        for (int k = i + 1; ValidWord(k) && f < 0; ++k) {
            if (ClassIs(k, kClassConjunction) || WordIn(k, "<,><->")) break;
            if (CategoryIn(k, finite)) f = k;
        }
        for (int k = i - 1; k >= 0 && f < 0; --k) {
            if (ClassIs(k, kClassConjunction) || WordIn(k, "<,><->")) break;
            if (CategoryIn(k, finite)) f = k;
        }
        const int b = i + 1;
        if (f >= 0 && InNounGroup(b) && GroupOfWordHasFlag(b, gf::HasHead) && !ClassIs(b, kClassPronoun)) {
            const int category = WordIs(i, "były"_cp)   ? cat::AdjectiveMascNom
                                 : WordIs(i, "była"_cp) ? cat::AdjectiveFemNom
                                                        : cat::AdjectiveNomPl;
            const std::string cases = CaseStringOfForm(i, word.Text, Word(b).Group()->SourceGender, category);
            const bool adjective = !CommonChars(cases, Word(b).Group()->CaseString).empty();
            word.SelectMeaningByLemma(adjective ? "były"_cp.view() : "być"_cp.view(), false);
        }
        for (int m = 0; m < word.Meanings.Count(); ++m) {
            const int c = word.Meanings.Item(m).Category;
            if (c == cat::AdjectiveMascNom || c == cat::AdjectiveFemNom || c == cat::AdjectiveNomPl ||
                c == cat::Past3SgFem || c == cat::Past3PlPersonal || c == cat::Past3PlOther)
                word.Meanings.Item(m).Priority = kPriorityTop;
        }
    } else if (polish && WordIs(i, "czy")) {
        ResolveCzy(i);
    } else if (polish && InAngleList(lemma, "<który><która><które>"_cp, false, false)) {
        ResolveKtory(i);
    } else if (polish && InAngleList(lemma, "<jaki><jaka><jakie>", false, false)) {
        ResolveJaki(i);
    } else if (polish && WordIs(i, "wolno")) {
        ResolveWolno(i);
    }
}

// Particles and conjunctions whose entry depends on the words around them:
// "bardzo", "niech", "aby", "jak", "raz", the conditional of "chcieć".
void TRegulyZnaczen::ResolveParticle(int i) {
    const bool polish = SourceLang() == kLangPolish;
    const ByteSet& finite = cat::FiniteVerbForms;
    if (WordIs(i, "bardzo")) {
        const TZbiorKlas modified = WordClassBit(kClassAdjective) | WordClassBit(kClassAdverb);
        if (ClassIn(i - 1, modified) || ClassIn(i + 1, modified))
            SetWordText(i, rules::RuleKeyText("bardzo1", kLangPolish));
        else if (ClassIs(i - 1, kClassVerb) || ClassIs(i + 1, kClassVerb) ||
                 (WordIn(i + 1, "<nie><nie1><nie2>") && ClassIs(i + 2, kClassVerb)))
            SetWordText(i, rules::RuleKeyText("bardzo2", kLangPolish));
    } else if (polish && WordIn(i, "<niech><niechaj><chociaż>"_cp)) {
        const int v = FindCategory(i, finite, false);
        if (ValidWord(v) && v <= ClauseEnd(i) && InVerbGroup(v)) {
            Word(v).Group()->IncludeFlag(gf::Negation7);
            Word(v).Group()->IncludeFlag(gf::Negation8);
        }
    } else if (polish && WordIn(i, "<aby><żeby><by1>"_cp)) {
        const int v = FindCategory(i + 1, cat::InfinitiveAndVerbForms, false);
        if (ValidWord(v) && Word(v).Category == cat::Infinitive)
            SetWordText(i, Word(i).Text + "1");
        else if (ValidWord(v) && cat::PastAndConditionalSingular.Has(Word(v).Category) && InVerbGroup(v))
            Word(v).Group()->IncludeFlag(gf::Negation7);
    } else if (polish && WordIs(i, "jak")) {
        const int v = FindClauseVerb(i);
        std::string_view key;
        if (v >= 0 && i < v)
            key = EndsWith("?") ? rules::RuleKeyText("jak2", kLangPolish)
                                : rules::RuleKeyText("jak0", kLangPolish);
        else
            key = v >= 0 && Word(v).Lemma == "wiedzieć" ? rules::RuleKeyText("jak0", kLangPolish)
                                                        : rules::RuleKeyText("jak1", kLangPolish);
        SetWordText(i, key);
    } else if (Word(i).Lemma == "raz") {
        const bool once = IsOneWordNounGroup(i) && WordIs(i, "raz");
        const int lang = polish ? kLangPolish : kLangRussian;
        SetWordText(i, once ? (lang == kLangPolish ? rules::RuleKeyText("raz1", kLangPolish)
                                                   : rules::RuleKeyText("raz1", kLangRussian))
                            : (lang == kLangPolish ? rules::RuleKeyText("raz2", kLangPolish)
                                                   : rules::RuleKeyText("raz2", kLangRussian)));
    } else if (polish && Word(i).Lemma == "chcieć"_cp.view() && cat::ConditionalForms.Has(Word(i).Category)) {
        LookUpWordAs(i, rules::RuleKeyText("chcieć2", kLangPolish), "", Word(i).Category);
    }
}

// A word whose text is now a homograph key ("nie1", "w1") chooses its
// meaning again; true for such a word.
bool TRegulyZnaczen::ChooseMeaningOfHomographKey(int i) {
    TCustomWypSlowo& now = Word(i);
    if (!now.Text.empty() && (LastChar(now.Text) >= '0' && LastChar(now.Text) <= '9')) {
        if (now.Translatable && !now.HasFlag(wf::Number) && now.Meanings.Count() > 0) {
            ChooseWordMeaning(i);
            if (WordIn(i, "<pod1><w1>")) Word(i).WordClass = kClassPreposition;
        }
        return true;
    }
    return false;
}

// Words that rewrite a neighbour: "ten sam", "im … tym", "… temu", the
// numerals that count, and the Russian "самый", "больше", "стать", "более".
void TRegulyZnaczen::RewriteNeighbourWords(int i) {
    const bool polish = SourceLang() == kLangPolish;
    const bool russian = SourceLang() == kLangRussian;
    // "ta sama" and "to samo" come with lemmas of their own: "ta" read as
    // the feminine pronoun, "to" as the particle (ta sama kobieta: та же
    // женщина, to samo pytanie: тот же вопрос); "to sam" is "this … myself".
    const bool tenSam =
        ValidWord(i + 1) && Word(i + 1).Lemma == "sam" &&
        (Word(i).Lemma == "ten" || (WordIs(i, "ta", TWordMatch::IgnoreCase) && WordIs(i + 1, "sama")) ||
         (WordIs(i, "to", TWordMatch::IgnoreCase) && WordIs(i + 1, "samo")));
    if (tenSam) {
        Word(i).SetCategory(cat::Silent);
        LookUpWordAs(i + 1, rules::RuleKeyText("tensam", kLangPolish), "", Word(i + 1).Category);
    } else if (RewriteCorrelativeComparison(i) || RewritePolishEverydayPhrase(i)) {
        // im … tym, чем … тем, po tym, jak …: done.
    } else if (polish && WordIs(i, "temu") && i > 0 &&
               InAngleList(Word(i - 1).Lemma, "<miesiąc><rok><lata><tydzień><dzień><godzina>"_cp, false,
                           false) &&
               GroupCaseIn(i - 1, "4ABD", false)) {
        SetWordText(i, rules::RuleKeyText("temu2", kLangPolish));
        if (IsOneWordNounGroup(i)) WordList.DeleteGroup(WordList.IndexOfGroup(Word(i).Group()));
        // The Russian case and number of what dwa, trzy and cztery count
        // are chosen at output, where the case of the phrase and the
        // animacy of the noun are known ("два дома", "двух котов",
        // "с двумя котами").
    } else if (polish && TargetLang() == kLangRussian && WordIs(i, "niż"_cp) && i > 0 &&
               !WordIs(i - 1, ",")) {
        // Russian sets a comma before every чем: старше, чем я.
        if (Word(i - 1).InsertedAfter.empty()) Word(i - 1).InsertedAfter.assign(1, ',');
    } else if (polish && TargetLang() == kLangRussian && WordIs(i, "ponad") && InNounGroup(i + 1)) {
        // ponad before a number or a span of time is больше with the
        // genitive: ponad godzinę: больше часа; ponad sto lat: больше ста лет.
        // A noun that counts (milion, połowa, procent) is a number too: ponad
        // połowa: больше половины.
        static const std::string kCountingNouns =
            "<milion><miliard><bilion><tysiąc><połowa><procent><setka>"_cp;
        bool measure = false;
        for (int k = GroupStart(i + 1); k <= GroupEnd(i + 1) && ValidWord(k); ++k)
            measure = measure || ClassIs(k, kClassNumeral) || HasFlag(k, wf::Number) || IsTimeUnit(k) ||
                      InAngleList(Word(k).Lemma, kCountingNouns, true, true);
        if (measure) {
            Word(i).ForceEquivalent("bol'še $2"_cp);
            Word(i + 1).Group()->ChosenCase = TPrzypadek::Genitive;
        }
    } else if (polish && TargetLang() == kLangRussian &&
               WordIn(i, "<tylko><dopiero><zaledwie>",
                      TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
               (ClassIs(i + 1, kClassNumeral) || HasFlag(i + 1, wf::Number)) && !WordIs(i + 1, "pół"_cp)) {
        // Only so many is всего: tylko dwa dni: всего два дня; ma dopiero
        // siedem lat: ему всего семь лет. Half of something stays только
        // (tylko pół dnia: только полдня), and so does a limit on what may
        // be done (może otworzyć tylko jeden plik: только один файл).
        bool limit = false;
        for (int k = ClauseStart(i); k >= 0 && k < i; ++k)
            limit =
                limit || InAngleList(Word(k).Lemma, "<móc><może><musieć><można><wolno><dać>"_cp, true, true);
        if (!limit) Word(i).ForceEquivalent("vsego *9"_cp);
    } else if (polish && TargetLang() == kLangRussian && WordIs(i, "bardziej") && ValidWord(i + 1) &&
               !ClassIn(i + 1, WordClassBit(kClassAdjective) | WordClassBit(kClassAdverb)) &&
               !CategoryIn(i + 1, ParticipleCategories)) {
        // bardziej of a verb is больше (podoba mi się bardziej: нравится
        // больше); before an adjective or adverb it is более.
        Word(i).ForceEquivalent("bol'še"_cp);
    } else if (russian) {
        const int next = i + 1;
        const bool nextAdjective =
            cat::AdjectiveForms.Has(Word(next).Category) || CategoryIn(next, ParticipleCategories);
        if (FoldAccents(Word(i).Lemma, kLangRussian, false) == "samyj" && ValidWord(next) && nextAdjective &&
            !IntersectGenderCases(Word(i).GenderCases, Word(next).GenderCases).empty()) {
            Word(i).Emitted = false;
            Word(next).Degree = 2;
        } else if (WordIs(i, "bol'še"_cp) && InNounGroup(next) && GroupCaseIn(next, "2B", false)) {
            // больше меня compares: więcej ode mnie; больше денег is a
            // quantity: więcej pieniędzy.
            // Before a number or a span of time it is ponad with the
            // accusative: больше ста лет: ponad sto lat; больше часа: ponad
            // godzinę.
            const int head = NounGroupHead(next) >= 0 ? NounGroupHead(next) : next;
            bool number = false;
            for (int k = GroupStart(next); k <= GroupEnd(next) && ValidWord(k); ++k)
                number = number || ClassIs(k, kClassNumeral) || HasFlag(k, wf::Number) || IsTimeUnit(k);
            if (number) {
                Word(i).ForceEquivalent("ponad $4");
                Word(next).Group()->ChosenCase = TPrzypadek::Accusative;
            } else {
                if (ClassIs(head, kClassPronoun)) Word(i).ForceEquivalent("więcej od $2"_cp);
                Word(next).Group()->ChosenCase = TPrzypadek::Genitive;
            }
        } else if (WordIs(i, "bol'še"_cp) && !InNounGroup(next) &&
                   WordInList(FindClauseVerb(i), "<lűbit'><nravit'sâ><ponravit'sâ><hotet'><cenit'><bojat'sâ>"
                                                 "<uvažat'><interesovat'><nenavidet'><predpočitat'>"_cp)) {
            // A feeling grows in degree, not in amount: Lubię kawę bardziej.
            Word(i).ForceEquivalent("bardziej *9");
        } else if (WordIs(i, "čem"_cp) && WordIs(i - 1, ",")) {
            // Polish sets no comma before niż that compares words, only one
            // that opens a clause (starszy niż ja, but więcej, niż myślałem).
            bool clause = false;
            for (int k = next; ValidWord(k) && !WordIn(k, "<,><.><!><?><;><:>") && !clause; ++k)
                clause = CategoryIn(k, cat::FiniteVerbForms);
            if (!clause) Word(i - 1).Emitted = false;
        } else if (FoldAccents(Word(i).Lemma, kLangRussian, false) == "stat'" && BeginsAnAction(i)) {
            Word(i).ForceEquivalent("zacząć *67"_cp);
        } else if (WordIs(i, "bolee") && InNounGroup(next)) {
            if (!nextAdjective)
                Word(i).ForceEquivalent("więcej od $2"_cp);
            else
                Word(i).ForceEquivalent("bardziej *9");
        } else if (WordIs(i, "naibolee") && InNounGroup(next) &&
                   (nextAdjective || Word(next).Category == cat::Adverb)) {
            Word(i).ForceEquivalent("najbardziej *9");
        }
    }
}

// A comparative degree, the word after im or чем and after tym or тем:
// one by its form (szybciej, быстрее) or one of the comparatives of their own
// lemma (lepiej, wcześniej, лучше, раньше).
bool TRegulyZnaczen::IsComparativeWord(int k) {
    static const std::string kOwnLemma =
        "<bardziej><większy><lepszy><więcej><lepiej><gorzej><szybciej><dalej><wcześniej><później><mniej>"
        "<bol'še><men'še><lučše><huže><ran'še><pozže><dal'še><dol'še><vyše><niže><starše><mladše>"
        "<pozdnee><bolee><menee>"_cp;
    if (!ValidWord(k)) return false;
    return (Word(k).Degree == 1 && ClassIn(k, WordClassBit(kClassAdjective) | WordClassBit(kClassAdverb))) ||
           CategoryIs(k, cat::RussianComparative) || WordIn(k, kComparatives) ||
           WordIn(k, kOwnLemma, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
}

// Two comparatives set against each other: im … tym in Polish, чем … тем in
// Russian (Im wcześniej, tym lepiej: Чем раньше, тем лучше). The first word
// opens its clause, the second opens the clause after a comma; read alone
// they would be the pronoun im (им) and niż, tamten.
bool TRegulyZnaczen::RewriteCorrelativeComparison(int i) {
    const bool polish = SourceLang() == kLangPolish;
    // тем alone before a comparative opening a sentence is the tym of Tym
    // lepiej (Тем лучше), not the pronoun tamten.
    if (!polish && i == 0 && WordIs(i, "tem", TWordMatch::IgnoreCase) && IsComparativeWord(i + 1)) {
        Word(i).ForceEquivalent("tym *9");
        if (IsOneWordNounGroup(i)) WordList.DeleteGroup(WordList.IndexOfGroup(Word(i).Group()));
        return true;
    }
    if (!WordIn(i, polish ? std::string_view("<im>") : std::string_view("<čem>"_cp),
                TWordMatch::IgnoreCase) ||
        !IsComparativeWord(i + 1))
        return false;
    if (i > 0 && !WordIn(i - 1, "<,><;><:><i><a><ale><no>", TWordMatch::IgnoreCase)) return false;
    int second = -1;
    for (int k = i + 2; ValidWord(k) && !WordIn(k, "<.><!><?><;>") && second < 0; ++k)
        if (WordIs(k - 1, ",") && WordIn(k, polish ? "<tym><tym bardziej>" : "<tem>", TWordMatch::IgnoreCase))
            second = k;
    if (second < 0) return false;
    const bool bardziej = WordIs(second, "tym bardziej", TWordMatch::IgnoreCase);
    if (!bardziej && !IsComparativeWord(second + 1)) return false;
    if (polish) {
        SetWordText(i, rules::RuleKeyText("im2", kLangPolish));
        if (bardziej)
            Word(second).ForceEquivalent("tem bol'še *9"_cp);
        else
            SetWordText(second, rules::RuleKeyText("tym2", kLangPolish));
    } else {
        Word(i).ForceEquivalent("im *9");
        Word(second).ForceEquivalent("tym *9");
    }
    for (int k : {second, i})
        if (IsOneWordNounGroup(k)) WordList.DeleteGroup(WordList.IndexOfGroup(Word(k).Group()));
    return true;
}

// Polish phrases whose words Russian says otherwise: po tym, jak opening a
// clause is после того как (Po tym, jak wrócił: После того как он
// вернулся), całe before a number целых (całe pięć lat: целых пять лет),
// ulubione standing for the list of a program or a browser избранное (Dodaj
// do ulubionych: Добавь в избранное).
bool TRegulyZnaczen::RewritePolishEverydayPhrase(int i) {
    if (SourceLang() != kLangPolish || TargetLang() != kLangRussian) return false;
    constexpr auto kMatch = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    auto dropGroup = [&](int k) {
        if (IsOneWordNounGroup(k)) WordList.DeleteGroup(WordList.IndexOfGroup(Word(k).Group()));
    };
    if (WordIn(i, "<po><przed>", kMatch) && WordIs(i + 1, "tym", kMatch) && WordIs(i + 2, ",") &&
        WordIs(i + 3, "jak", kMatch) && (i == 0 || WordIn(i - 1, "<,><;><:><i><a><ale>", kMatch))) {
        Word(i).ForceEquivalent(WordIs(i, "po", kMatch) ? "posle togo *9" : "pered tem *9");
        dropGroup(i + 1);
        Word(i + 1).Emitted = false;
        // Russian writes the conjunction whole, without the comma inside it.
        Word(i + 2).Emitted = false;
        return true;
    }
    // Poproszę kawę asks for a thing: Дайте, пожалуйста, кофе (not Я попрошу).
    if (WordIs(i, "poproszę"_cp, kMatch) && i == 0 && IsNounGroupStart(i + 1) &&
        !InPrepositionalGroup(i + 1) && GroupCaseIn(i + 1, "4D", false)) {
        Word(i).ForceEquivalent("dajte *9");
        Word(i).InsertedAfter = ", požalujsta,"_cp.str();
        if (TWypSlowoPl* w = WordList.Word(i)) w->DroppedPronoun.clear();
        return true;
    }
    if (WordIn(i, "<całe><cały><całych>"_cp, kMatch) && ValidWord(i + 1) &&
        (ClassIs(i + 1, kClassNumeral) || HasFlag(i + 1, wf::Number)) && !WordIs(i + 1, "pół"_cp, kMatch)) {
        Word(i).ForceEquivalent("celyh *9");
        return true;
    }
    if (WordIn(i, "<ulubionych><ulubione><ulubionym>", kMatch) && ClassIs(i - 1, kClassPreposition) &&
        !ClassIn(i + 1, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective)) && InNounGroup(i) &&
        GroupEnd(i) == i && GroupStart(i) == i) {
        Word(i).ForceEquivalent("izbrannyj *7");
        TCustomWypGrupa& g = *Word(i).Group();
        g.TargetGender = Word(i).TargetGender = TRodzajRu::Neuter;
        g.TargetNumber = Word(i).TargetNumber = TLiczba::Singular;
        return true;
    }
    return false;
}

// A noun whose form is every case (pieniądze) sends o to the locative;
// after a verb of asking, caring or quarrelling it is the accusative
// (Pokłócili się o pieniądze: Поссорились из-за денег).
void TRegulyZnaczen::ReadPolishOOfAccusative(int i) {
    if (SourceLang() != kLangPolish) return;
    if (WordIn(i, "<o><o1>", TWordMatch::IgnoreCase) && IsNounGroupStart(i + 1) &&
        IsOneWordNounGroup(i + 1)) {
        const std::string& cases = Word(i + 1).CaseString;
        const bool both =
            cases.find_first_of("4D") != std::string::npos && cases.find_first_of("6F") != std::string::npos;
        if (both &&
            WordInList(FindClauseVerb(i),
                       "<kłócić><pokłócić><martwić><dbać><zadbać><prosić><poprosić><pytać><zapytać><spytać>"
                       "<walczyć><troszczyć><zatroszczyć><starać><postarać><bać>"_cp)) {
            SetWordText(i, rules::RuleKeyText("o2", kLangPolish));
            Word(i + 1).Group()->CaseString = CommonChars(cases, "4D");
            return;
        }
    }
}

// True when the стать at i governs an infinitive of its own clause (стал
// работать: zaczął pracować); an infinitive beyond a comma or an "стать"
// itself (кем стать) is another clause's.
bool TRegulyZnaczen::BeginsAnAction(int i) {
    for (int k = i + 1; ValidWord(k) && !WordIn(k, "<,><.><!><?><;><:><->"); ++k) {
        if (ClassIs(k, kClassConjunction)) return false;
        if (CategoryIs(k, cat::Infinitive)) return FoldAccents(Word(k).Lemma, kLangRussian, false) != "stat'";
    }
    for (int k = i - 1; ValidWord(k) && !WordIn(k, "<,><.><!><?><;><:><->"); --k) {
        if (ClassIs(k, kClassConjunction)) return false;
        if (CategoryIs(k, cat::Infinitive)) return FoldAccents(Word(k).Lemma, kLangRussian, false) != "stat'";
    }
    return false;
}

void TRegulyZnaczen::MarkNegationScope() {
    // The negation keys of the source language.
    const std::string_view keys =
        SourceLang() == kLangRussian ? std::string_view("<ne1><ne2>") : std::string_view("<nie1><nie2>");
    for (int g = 0; g < WordList.GroupCount(); ++g) {
        TCustomWypGrupa& group = *WordList.GetGroup(g);
        const int s = group.First();
        const bool negated = group.Kind == kGroupNoun
                                 ? ((s >= 2 && ClassIs(s - 1, kClassVerb) && WordIn(s - 2, keys)) ||
                                    (s >= 3 && ClassIs(s - 1, kClassAdverb) && ClassIs(s - 2, kClassVerb) &&
                                     WordIn(s - 3, keys)))
                                 : group.Kind == kGroupVerb && s >= 1 && WordIn(s - 1, keys);
        if (negated) group.IncludeFlag(gf::NegationScope);
    }
    if (TargetLang() == kLangPolish) MarkFrontedNegatedObjects(keys);
}

// A direct object put before its negated verb to be the topic is as much in
// the negation's scope as one after it: Эту книгу я не читал is Tej książki
// nie czytałem, Письмо она так и не получила: Listu tak i nie dostała.
void TRegulyZnaczen::MarkFrontedNegatedObjects(std::string_view keys) {
    for (int g = 0; g < WordList.GroupCount(); ++g) {
        TCustomWypGrupa& group = *WordList.GetGroup(g);
        const int k = group.First();
        // A span of time (третий день не звонит) and a pronoun keep their
        // case; the clitic forms of the pronouns are the genitive's already.
        // это and то are not: Этого я не знал is Tego nie wiedziałem, to
        // being the accusative.
        if (group.Kind != kGroupNoun || group.GroupType != gt::DirectObject ||
            group.HasFlag(gf::NegationScope) || InPrepositionalGroup(k) ||
            (ClassIs(k, kClassPronoun) && !WordInList(k, "<ěto><to>"_cp)))
            continue;
        bool time = false;
        for (int j = k; j <= group.Last(); ++j) time = time || HasFlag(j, wf::TimeNoun);
        if (time) continue;
        int first, last;
        ClauseSpan(k, first, last);
        // The first finite verb after the object in its clause, with nothing
        // but a subject, adverbs and particles between; a transitive verb
        // of its own, not a reflexive one whose subject the group is
        // (Таблицы не включаются).
        for (int j = group.Last() + 1; j <= last; ++j) {
            if (IsFiniteVerbCategory(Word(j).Category)) {
                const std::string text = LowerCase1250(FoldAccents(Word(j).Text, kLangRussian, false));
                const bool reflexive =
                    HasFlag(j, wf::Reflexive) || text.ends_with("sâ"_cp.view()) || text.ends_with("s'");
                if (WordIn(j - 1, keys) && IsTransitiveVerb(j) && !reflexive)
                    group.IncludeFlag(gf::NegationScope);
                break;
            }
            if (ClassIn(j, WordClassBit(kClassPreposition) | WordClassBit(kClassConjunction)) ||
                CategoryIs(j, cat::Infinitive) || WordIs(j, ","))
                break;
        }
    }
}

// Polish puts the object of an infinitive into the genitive when anything
// before it in the clause is negated (Nie można otworzyć pliku; Nie udało się
// zapisać dokumentu; Nie chcę czytać tej książki); Russian keeps the
// accusative of a transitive infinitive there: Невозможно открыть файл, Не
// удалось сохранить документ. A genitive the infinitive governs itself
// (bać się, potrzebować) is not the negation's.
void TRegulyZnaczen::TranslatePolishNegatedInfinitiveObjects() {
    for (int v = 1; v < WordList.Count(); ++v) {
        if (!CategoryIs(v, cat::Infinitive) || HasFlag(v, wf::Reflexive) ||
            InAngleList(
                Word(v).Lemma,
                "<bać><brakować><zabraknąć><wymagać><unikać><uniknąć><potrzebować><pragnąć><życzyć><dotyczyć><żałować><słuchać>"_cp,
                false, false))
            continue;
        if (WordIn(v - 1, "<nie><nie1><nie2>", TWordMatch::IgnoreCase)) continue;
        // The demonstrative tego may stand before its infinitive (Nie musisz
        // tego robić: Тебе не нужно это делать).
        const bool demonstrative = WordIs(v - 1, "tego", TWordMatch::IgnoreCase) &&
                                   Word(v - 1).Lemma == "to" && IsOneWordGroup(v - 1);
        // The negated word governs the infinitive: it stands right before it
        // (nie można, nie chcę, nie udało się, nie należy).
        int p = demonstrative ? v - 2 : v - 1;
        while (p > 0 && (WordIs(p, "się"_cp) || ClassIs(p, kClassAdverb)) &&
               !LowerCase1250(Word(p).Text).starts_with("nie "))
            --p;
        const bool negated =
            LowerCase1250(Word(p).Text).starts_with("nie ") ||
            (!ClassIs(p, kClassNone) && WordIn(p - 1, "<nie><nie1><nie2>", TWordMatch::IgnoreCase));
        if (!negated) continue;
        const int o = demonstrative ? v - 1 : SkipNegationAndAdverbs(v + 1, false);
        if (!IsNounGroupStart(o) || InPrepositionalGroup(o) || ClauseStart(o) != ClauseStart(v) ||
            InAngleList(LowerCase1250(Word(o).Text), "<wielu><kilku><paru><tylu><ilu><dużo><mało>"_cp, false,
                        false))
            continue;
        TCustomWypGrupa& g = *Word(o).Group();
        const bool genitiveOnly =
            !g.CaseString.empty() && g.CaseString.find_first_not_of("2B") == std::string::npos;
        if (g.CaseString.find('4') != std::string::npos ||
            (!genitiveOnly &&
             !(g.GroupType == gt::GenitiveObject && g.CaseString.find('2') != std::string::npos)))
            continue;
        if (g.ChosenCase != TPrzypadek::Genitive && g.ChosenCase != TPrzypadek::None) continue;
        g.ChosenCase = TPrzypadek::Accusative;
    }
}

} // namespace pramik2
