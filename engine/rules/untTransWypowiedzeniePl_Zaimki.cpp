// SPDX-License-Identifier: GPL-3.0-or-later
// Pronoun homographs and pronoun positions.
//
// Polish personal and demonstrative pronouns are heavily ambiguous: "jego"
// is a possessive or a personal pronoun, "to" a demonstrative, a copula or a
// conjunction, "ci" a dative pronoun or a plural demonstrative, "panie" a
// vocative or a plural noun, "koło" a wheel or a preposition. The readings
// are chosen from the neighbouring words and groups; personal pronouns get
// their position code, and pronoun readings that the group case excludes are
// dropped.
#include "engine/rules/PolishMotionVerbs.h"
#include "engine/rules/RegulyOsob.h"
#include "engine/rules/RuleCategories.h"

#include "engine/rules/RuleKeys.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace pramik2 {

namespace {

using namespace pramik2::literals;
using rules::Between;
using rules::IsNounCategory;
using rules::OneOf;

bool IsVerbCategory(int c) {
    return cat::InfinitiveAndVerbForms.Has(c);
}

const std::string kPersonalPronouns =
    "<ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2><on30><on31><ona0><ona2><ona30>"
    "<ona31><ono0><ono3><ono32><my0><wy0><kto><co><nikt><nic><ktoś><coś><ktokolwiek><cokolwiek><kto bądź>"
    "<co bądź><wszystko><â><ty><on><ona><ono><my><vy><oni><kto><kto-to><kto-nibud'><kto-libo><koe-kto>"
    "<nekto><nikto><čto><čto-to><čto-nibud'><čto-libo><koe-čto><nečto><ničto>"_cp;
const std::string kSubjectPronouns =
    "<ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2><on30>"
    "<on31><ona0><ona2><ona30><ona31><ono0><ono3><ono32><my0><wy0>";
const std::string kObjectPronouns =
    "<mnie><mi><mię><mną><ci><ciebie><cię><tobie><tobą><Ciebie><Tobą><Tobie><Ci><jego><go><jemu><mu><nim>"
    "<jej><ją><nią><niego><niemu><nie3><niej><nas><nam><nami><was><wam><wami><Was><Wam><Wami><ich><nich>"
    "<im><nim><je><nimi><nich>"_cp;
const std::string kNotGroupAdverbs =
    "<nawet><gdzieś><jako><również><też><także><jakkolwiek><dużo><za dużo><zbyt dużo><mało><za mało>"
    "<zbyt mało><wiele><za wiele><zbyt wiele><mnogo><skol'ko><neskol'ko><stol'ko><nemnogo><nazad>"
    "<tomu nazad>"_cp;
const std::string kClauseBounds = "<i><oraz><lub><albo><,><;><.><:><?><!>";

// Every meaning of w but the first gets the neutral priority.
void DemoteOthers(TCustomWypSlowo& w) {
    for (int k = 1; k < w.Meanings.Count(); ++k) w.Meanings.Item(k).Priority = kPriorityNeutral;
}

// A verb form that takes an object before or after it: a finite form or
// the infinitive, and in Russian an adverbial participle.
bool TakesObject(int category, bool russian) {
    return cat::InfinitiveAndFiniteForms.Has(category) ||
           (russian && OneOf(category, {cat::AdverbialParticiplePresent, cat::AdverbialParticiplePast}));
}

// Polish verbs of giving or telling someone something: jej after them is the
// dative pronoun.
const std::string kVerbsToSomeone =
    "<dać><dawać><powiedzieć><mówić><pokazać><pokazywać><przynieść><przynosić><wysłać>"
    "<wysyłać><podać><podawać><oddać><oddawać><pożyczyć><obiecać><obiecywać><opowiedzieć>"
    "<wyjaśnić><wytłumaczyć><przypomnieć><zaproponować><proponować><życzyć><kupić>"
    "<przesłać><zostawić><dziękować><podziękować><złożyć><składać>"_cp;

// Polish verbs whose person is the dative, negated or not (nie pomagaj jej:
// не помогай ей, nie ufam jej: я не доверяю ей).
const std::string kDativeVerbs =
    "<pomagać><pomóc><ufać><zaufać><wierzyć><uwierzyć><przeszkadzać><przeszkodzić><odpowiadać><odpowiedzieć>"
    "<współczuć><zazdrościć><gratulować><pogratulować><radzić><doradzić><wybaczyć><wybaczać><przebaczyć>"
    "<grozić><zagrażać><płacić><zapłacić><pisać><napisać><kupować><ulegać><ulec><służyć><towarzyszyć>"_cp;

bool SelectNounMeaning(TCustomWypSlowo& w) {
    ByteSet nouns = cat::NounForms;
    return w.SelectMeaningInCategories(nouns, false);
}

// Whether the first verb within three words from k, past nie, takes its
// person in the dative: a verb of giving or telling, or one of kDativeVerbs.
bool DativeVerbAhead(TZapytaniaPl& u, int k) {
    for (int v = k; v <= k + 3 && u.ValidWord(v); ++v) {
        if (!cat::InfinitiveAndFiniteForms.Has(u.Word(v).Category)) continue;
        return InAngleList(u.Word(v).Lemma, kVerbsToSomeone, false, false) ||
               InAngleList(u.Word(v).Lemma, kDativeVerbs, false, false);
    }
    return false;
}

// The case of a Polish jej with no noun after it, b and c the words either
// side: the genitive after a negated verb or one that governs it (nie
// widziałam jej, szukam jej), else the dative (pomogli jej wrócić, powiedz
// jej).
const char* CaseOfPolishJejAlone(TZapytaniaPl& u, int b, int c) {
    int v = b;
    while (u.ValidWord(v) && v > b - 3 && !cat::InfinitiveAndFiniteForms.Has(u.Word(v).Category)) --v;
    // A verb whose person is the dative keeps it negated (Nie pomagaj
    // jej, Jej nie pomagaj: Не помогай ей).
    const bool dative = (u.ValidWord(v) && InAngleList(u.Word(v).Lemma, kDativeVerbs, false, false)) ||
                        (u.WordIn(c, "<nie><nie1><nie2>") && DativeVerbAhead(u, c));
    const bool genitive =
        !dative && (u.WordIn(c, "<nie><nie1><nie2>") ||
                    (u.ValidWord(v) && (u.WordIn(v - 1, "<nie><nie1><nie2>") ||
                                        InAngleList(u.Word(v).Lemma,
                                                    "<szukać><bać><słuchać><potrzebować><pilnować><używać>"
                                                    "<unikać><uczyć><żałować><chcieć><życzyć>"_cp,
                                                    false, false))));
    return genitive ? "2" : "3";
}

} // namespace

// ---- routines of step 22 ----

void TZapytaniaPl::ResolveJegoJejIch(int a) {
    if (!ValidWord(a)) return;
    const bool russian = SourceLang() == kLangRussian;
    std::string text = LowerCase1250(russian ? FoldAccents(Word(a).Text, kLangRussian, false) : Word(a).Text);
    if (russian && text == "ee") text = "eë"_cp.str();
    const int b = a - 1, c = a + 1;
    const bool isIch = text == "ich" || text == "ih";
    std::string key;
    // я его видел, мы их не нашли: between the subject pronoun and its verb
    // the word is the object, not the possessive (это его: to jego).
    auto finite = [this](int k) {
        return ValidWord(k) && cat::InfinitiveAndFiniteForms.Has(Word(k).Category);
    };
    // The verb may come after one adverb and не (мы его часто видим, он их
    // никогда не забудет).
    auto verbAhead = [&](int k) {
        if (ClassIs(k, kClassAdverb) && !WordIn(k, "<ne><ne1><ne2>")) ++k;
        if (WordIn(k, "<ne><ne1><ne2>")) ++k;
        return finite(k);
    };
    const bool subjectPronounBefore =
        ValidWord(b) && russian &&
        InAngleList(FoldAccents(Word(b).Lemma, kLangRussian, false), kPersonalPronouns, false, false) &&
        verbAhead(c);
    // Before можно, нужно … and an infinitive it is the infinitive's object.
    const bool modalAhead = russian && RussianModalInfinitiveAhead(c);
    if (InNounGroup(b) && IsNounCategory(Word(b).Category) && !InNounGroup(c) && !modalAhead) {
        // The pronoun is a possessive after its noun: the noun's group ends at
        // it. A group of its own goes first, so that the groups never overlap.
        TCustomWypGrupa* g = Word(b).Group();
        if (InGroup(a) && Word(a).Group() != g) WordList.DeleteGroup(Word(a).Group()->Index());
        g->SetLastWord(a);
        key = text + "3";
    } else if (ClassIs(b, kClassPronoun) && !(russian && subjectPronounBefore)) {
        key = text + "3";
    } else if (russian && RussianObjectBeforeAdjunct(a)) {
        key = text + "2";
    } else if (InNounGroup(c)) {
        // Before nic, tego, to, wszystko jej is no possessive: the dative of
        // the verb after them (Jej nic nie mów: Ей ничего не говори).
        const bool pronounAhead =
            !russian && text == "jej" &&
            WordIn(c, "<nic><niczego><tego><to><wszystko><wszystkiego>"_cp, TWordMatch::IgnoreCase) &&
            DativeVerbAhead(*this, c);
        // Polish "jej" after a verb may be the dative pronoun before an
        // object ("daj jej książkę"); Russian says that with ей/ему/им, so
        // a Russian его/её/их before a noun group is always the possessive
        // ("знает его брата").
        // A verbal noun is no verb that takes a pronoun object: przez
        // przeciągnięcie jego uchwytów is через перетаскивание его маркеров.
        key = pronounAhead || (a > 0 && ClassIs(b, kClassVerb) && !CategoryIn(b, cat::VerbalNouns) &&
                               !isIch && !russian)
                  ? text + "2"
                  : text + "3";
        TCustomWypGrupa* next = Word(c).Group();
        // After a verb that gives or tells someone something, jej is the
        // dative pronoun, a group of its own before the verb's object (daj
        // jej książkę: дай ей книгу; pogratulowałem jej nowej pracy:
        // поздравил её с новой работой); after another verb it is whose
        // (widziałam jej brata).
        std::string p2;
        int c2 = 0;
        const bool toSomeone =
            pronounAhead || (key == "jej2" && (InAngleList(Word(b).Lemma, kVerbsToSomeone, false, false) ||
                                               Word(b).EquivalentGovernment(p2, c2, "3")));
        if (toSomeone) {
            if (InGroup(a) && Word(a).Group() == next)
                next->SetFirstWord(c);
            else if (InGroup(a))
                WordList.DeleteGroup(Word(a).Group()->Index());
            Word(a).CaseString = "3";
        } else if (!InGroup(a) || Word(a).Group() != next) {
            if (InGroup(a)) WordList.DeleteGroup(Word(a).Group()->Index());
            next->SetFirstWord(a);
            Word(a).CaseOverride = TPrzypadek::Genitive;
        }
    } else if (!russian && text == "jej" &&
               !((!ValidWord(b) || WordIn(b, "<,><;><:>")) && (!ValidWord(c) || WordIn(c, "<!><,>")))) {
        // Without a noun after it a Polish jej inside a clause is the
        // pronoun, never the exclamation: the genitive after a negated verb
        // or one that governs it (nie widziałam jej, szukam jej), else the
        // dative (pomogli jej wrócić, powiedz jej).
        key = "jej2";
        Word(a).CaseString = CaseOfPolishJejAlone(*this, b, c);
    } else if (isIch || russian) {
        // Not before a noun, a Russian его and её are the pronoun as much as
        // их (я видел его: widziałem go); a Polish jego or jej after a verb
        // without a noun stays as the dictionary reads it.
        // Also a Russian adverbial participle (перемещая его: przesuwając go).
        auto verb = [this, russian](int k) { return ValidWord(k) && TakesObject(Word(k).Category, russian); };
        const bool afterVerb = verb(b);
        // A Russian не may stand between (что его не взяли).
        const bool negatedVerbAfter = russian && WordIn(c, "<ne><ne1><ne2>") && verb(c + 1);
        const bool betweenPronounAndVerb =
            ValidWord(b) && InAngleList(Word(b).Lemma, kPersonalPronouns, false, false) &&
            (verb(c) || (WordIn(c, "<nie><nie1><nie2>") && verb(c + 1)) || negatedVerbAfter);
        // One adverb may stand between (её часто хвалят), and a Russian
        // object may open a clause of можно, нужно with an infinitive (их
        // можно кормить: można je karmić).
        const bool adverbThenVerb =
            russian && !WordIn(c, "<ne><ne1><ne2>") &&
            ((ClassIs(c, kClassAdverb) && verbAhead(c)) ||
             (CategoryIs(c, cat::ImpersonalPredicative) && CategoryIs(c + 1, cat::Infinitive)));
        const bool beforeVerb =
            (verb(c) || negatedVerbAfter || adverbThenVerb) &&
            !ClassIn(b, WordClassBit(kClassNoun) | WordClassBit(kClassVerb) | WordClassBit(kClassAdjective));
        // Opening a sentence or a clause after a comma, Polish has only the
        // stressed form (Jego było trudno znaleźć), which is the possessive's
        // text too.
        // A Russian pronoun opening its clause before the verb is that
        // verb's object all the same (Его уволили: Zwolnili go); the clitics
        // pass puts it after the verb, or writes the stressed form where it
        // stays first.
        const bool opening = (!ValidWord(b) || WordIn(b, "<,><;><:><—>"_cp)) && !isIch && !russian;
        if ((afterVerb || betweenPronounAndVerb || beforeVerb || subjectPronounBefore || modalAhead) &&
            !opening)
            key = text + "2";
    }
    if (key.empty()) return;
    const TPrzypadek override = Word(a).CaseOverride;
    const std::string cases = Word(a).CaseString;
    SetWordText(a, key);
    Word(a).CaseOverride = override;
    if (!russian && key == "jej2" && !InGroup(a)) {
        // The exclamation stood in no group; the pronoun needs one for its
        // case.
        Word(a).CaseString = cases;
        BuildNounGroup(a);
        if (InNounGroup(a)) Word(a).Group()->CaseString = cases;
    }
    // The pronoun's entry has no case of its own, but the Russian form is
    // only the genitive or the accusative: never the subject of the verb it
    // stands before (чтобы их повторить: aby je powtórzyć).
    // A Polish ich that is no possessive is never a subject: the genitive or
    // accusative plural (Spotkałam ich w sklepie: Я встретила их в магазине).
    if (!russian && isIch && key == "ich2") {
        Word(a).CaseString = "BD";
        if (InNounGroup(a) && IsOneWordGroup(a)) Word(a).Group()->CaseString = "BD";
    }
    if (russian && key == text + "2") {
        // Before a negated verb it is that verb's object, which Polish puts
        // in the genitive (что её не пригласили: że jej nie zaprosili).
        const bool negated = WordIn(c, "<ne><ne1><ne2>") && ValidWord(c + 1) &&
                             cat::InfinitiveAndFiniteForms.Has(Word(c + 1).Category);
        const char* cases = negated ? (isIch ? "B" : "2") : isIch ? "BD" : "24";
        Word(a).CaseString = cases;
        if (InNounGroup(a) && IsOneWordGroup(a)) Word(a).Group()->CaseString = cases;
    }
}

// Whether a Russian его, её or их at a, between a transitive verb and a
// group that says how or as what the thing is done to (щёлкните его правой
// кнопкой мыши, разделяя их точкой с запятой, делает его видимым), is the
// verb's object rather than the possessive of that group: the group is
// only in the instrumental, or has no noun at all for a possessive to
// qualify, and the verb does not govern the instrumental itself (управлять
// его машиной: whose car). The group the pronoun had joined goes on without
// it.
bool TZapytaniaPl::RussianObjectBeforeAdjunct(int a) {
    const int b = a - 1, c = a + 1;
    if (!ValidWord(b) || !InNounGroup(c)) return false;
    if (!TakesObject(Word(b).Category, true)) return false;
    const TZnaczenia& m = Word(b).Meanings;
    const bool transitive = m.FindLabel("VT") >= 0 || m.FindLabel("TV") >= 0 || m.FindLabel("V") < 0;
    // A -ся verb has no object in the accusative (горжусь его успехами).
    const std::string& lemma = Word(b).Lemma;
    if (!transitive || Word(b).BareGovernedSourceCase("5") > 0 || lemma.ends_with("sâ"_cp.view()) ||
        lemma.ends_with("s'"))
        return false;
    bool noun = false;
    const int end = GroupEnd(c);
    for (int k = c; k <= end; ++k) noun = noun || ClassIs(k, kClassNoun);
    const std::string& cases = Word(NounGroupHead(c)).CaseString;
    if (cases.empty()) return false;
    const bool adjunct = noun ? cases.find_first_not_of("5E") == std::string::npos
                              : cases.find_first_of("5E") != std::string::npos;
    if (adjunct && InGroup(a) && Word(a).Group() == Word(c).Group()) {
        Word(c).Group()->SetFirstWord(c);
        BuildNounGroup(a);
    }
    return adjunct;
}

// Whether from word k there follow, past one adverb or также, a Russian word
// of possibility or need and, past adverbs, an infinitive (также можно
// использовать, необходимо дважды щёлкнуть).
bool TZapytaniaPl::RussianModalInfinitiveAhead(int k) {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kModals = "<možno><nužno><nado><nado1><neobhodimo><nel'zâ><sleduet>"_cp;
    if (!WordIn(k, kModals, kAnyCase) &&
        (ClassIs(k, kClassAdverb) || WordIn(k, "<takže><tože>"_cp, kAnyCase)))
        ++k;
    if (!WordIn(k, kModals, kAnyCase)) return false;
    ++k;
    while (ValidWord(k) && ClassIs(k, kClassAdverb) && !WordIn(k, "<ne><ne1><ne2>")) ++k;
    return CategoryIs(k, cat::Infinitive);
}

void TZapytaniaPl::ResolvePrawie(int a) {
    TCustomWypSlowo& w = Word(a);
    if (!ClassIs(a - 1, kClassPreposition) || InGroup(a)) {
        const bool inLongerPrepGroup = InPrepositionalGroup(a) && !IsOneWordGroup(a);
        const bool chosen = inLongerPrepGroup ? SelectNounMeaning(w)
                                              : w.SelectMeaningInCategories(ByteSet{cat::Adverb}, false);
        if (chosen) DemoteOthers(w);
        return;
    }
    if (SelectNounMeaning(w)) {
        DemoteOthers(w);
        BuildNounGroup(a);
    }
}

void TZapytaniaPl::ResolvePanie(int a) {
    TCustomWypSlowo& w = Word(a);
    const int b = a - 1, c = a + 1;
    auto comma = [this](int k) { return WordIs(k, ","); };
    auto groupHas7 = [this](int k) { return InNounGroup(k) && GroupCaseIn(k, "7", false); };
    auto vocative = [&] {
        w.SelectMeaningByLemma(rules::RuleKeyText("pan", kLangPolish), false);
        if (InGroup(a)) {
            w.Group()->CaseString = "7";
            w.Group()->SourceGender = TRodzaj::MasculinePersonal;
        }
        w.Gender = TRodzaj::MasculinePersonal;
    };
    auto pani = [&](std::string_view cases) {
        w.SelectMeaningByLemma(rules::RuleKeyText("pani", kLangPolish), false);
        if (InGroup(a)) {
            w.Group()->CaseString = std::string(cases);
            w.Group()->SourceGender = TRodzaj::Feminine;
        }
        w.Gender = TRodzaj::Feminine;
    };
    if (comma(b) && (comma(c) || IsLastWord(a))) {
        vocative();
        return;
    }
    if (groupHas7(b) || groupHas7(c) ||
        WordIs(b, "o", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
        CategoryIs(b, cat::AdjectiveMascNom) || CategoryIs(c, cat::AdjectiveMascNom) ||
        (ValidWord(c) && IsNounCategory(Word(c).Category) && InNounGroup(c) &&
         Word(c).Group()->SourceGender == TRodzaj::MasculinePersonal)) {
        vocative();
        return;
    }
    const int verb = FindClauseVerb(a);
    const bool pluralVerb =
        verb >= 0 && OneOf(Word(verb).Category,
                           {cat::Present3Pl, cat::Past3PlOther, cat::Conditional3PlOther, cat::Future3Pl});
    if (CategoryIs(b, cat::AdjectiveNeutNom) || CategoryIs(c, cat::AdjectiveNeutNom) ||
        ClassIs(b, kClassNumeral) || WordIn(b, "<dwa><trzy><cztery>") ||
        (pluralVerb && !comma(b) && !comma(c) && FindSubjectGroupWord(a, kAnySubject) == a)) {
        pani("AD");
        return;
    }
    // Before the clause roles are known the subject test above cannot hold;
    // a neighbouring verb still makes "panie" the plural of "pani".
    if (InVerbGroup(b) || InVerbGroup(c)) {
        pani("AD7");
        for (int k = 0; k < w.Meanings.Count(); ++k) w.Meanings.Item(k).Priority = kPriorityTop;
        return;
    }
    vocative();
}

void TZapytaniaPl::ResolveKolo(int a) {
    TCustomWypSlowo& w = Word(a);
    auto reach = [this](int k) {
        while (ValidWord(k) && ClassIs(k, kClassAdverb) && !InNounGroup(k) &&
               !InAngleList(Word(k).Lemma, kNotGroupAdverbs, false, false))
            ++k;
        return k;
    };
    int r = 0;
    if (IsOneWordNounGroup(a)) {
        const int k = reach(a + 1);
        if (InNounGroup(k) && GroupCaseIn(k, "2B", false)) {
            WordList.DeleteGroup(w.Group()->Index());
            TCustomWypGrupa* g = Word(k).Group();
            g->SetFirstWord(a + 1);
            g->CaseString = CommonChars(g->CaseString, "2B");
            g->SetType(gt::AfterPreposition);
            r = 2;
        } else {
            // No genitive group follows: the wheel, not the preposition
            // ("Koło pękło."). The word keeps its group.
            r = 3;
        }
    } else if (IsNounGroupEnd(a) && !IsOneWordGroup(a)) {
        const int k = reach(a + 1);
        r = InNounGroup(k) && GroupCaseIn(k, "2B", false) ? 1 : 3;
    }
    bool chosen;
    if (r == 1 || r == 3) {
        chosen = SelectNounMeaning(w);
    } else {
        chosen = w.SelectMeaningInCategories(ByteSet{cat::Preposition}, false);
        if (chosen) w.WordClass = kClassPreposition;
    }
    if (chosen && (r == 2 || r == 3)) DemoteOthers(w);
}

// ---- step 33 ----

// The stressed mnie before a verb of liking, seeming or befalling, or before
// the copula and a state, is the one it happens to: the dative (Mnie się to
// nie podoba: Мне это не нравится; Mnie się wydaje: Мне кажется). So it is
// before a verb that takes its person in the dative and never in the
// accusative: helping, hindering, trusting, giving, telling (Mnie to nie
// przeszkadza: Мне это не мешает; Mnie pomógł brat: Мне помог брат; Mnie
// nic nie powiedział: Мне ничего не сказал).
bool TRegulyOsob::DativeExperiencerAfter(int i) {
    int k = i + 1;
    while (ValidWord(k) && (WordIn(k,
                                   "<się><to><nie><tu><też><także><naprawdę><zawsze><nigdy><wcale><nic><nikt>"
                                   "<już><jeszcze>"_cp,
                                   TWordMatch::IgnoreCase) ||
                            ClassIs(k, kClassAdverb)))
        ++k;
    if (!ValidWord(k) || !ClassIs(k, kClassVerb)) return false;
    if (Word(k).Lemma == "być"_cp.view()) return ClassIs(k + 1, kClassAdverb);
    return InAngleList(Word(k).Lemma,
                       "<podobać><spodobać><smakować><brakować><zabraknąć><wydawać><udać><udawać><zdarzyć>"
                       "<zdarzać><przydać><przydawać><śnić><przyśnić><przeszkadzać><przeszkodzić><pomóc>"
                       "<pomagać><ufać><zaufać><wierzyć><uwierzyć><dziękować><podziękować><wybaczyć>"
                       "<współczuć><zazdrościć><zależeć><pasować><wystarczyć><wystarczać><powiedzieć><mówić>"
                       "<dać><dawać><pokazać><kupić><wysłać><przysłać><obiecać><pozwolić><pozwalać><kazać>"
                       "<wytłumaczyć><opowiedzieć><odpowiedzieć><zaproponować><doradzić><oddać><zapłacić>"_cp,
                       false, false);
}

void TRegulyOsob::SetPronounPositions() {
    const bool russian = SourceLang() == kLangRussian;
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        const bool afterPreposition = ClassIs(i - 1, kClassPreposition);
        if (WordIn(i, kSubjectPronouns)) {
            const int k = SkipNegationAndAdverbs(i + 1, false);
            w.PositionCode = ClassIs(k, kClassVerb) ? 1 : 2;
        } else if (WordIn(i, kObjectPronouns)) {
            w.PositionCode = afterPreposition ? 3 : 4;
        }
        if (afterPreposition || !InGroup(i)) continue;
        TCustomWypGrupa* g = w.Group();
        if (russian) {
            if (WordIn(i, "<menâ><tebâ><nas><vas>"_cp)) g->CaseString = WordIn(i, "<nas><vas>") ? "D" : "4";
            // Without a preposition "im" is the dative plural (to them); the
            // instrumental (by him) is far rarer.
            else if (WordIs(i, "im") && GroupCaseIn(i, "C", false))
                g->CaseString = "C";
        } else if (WordIn(i, "<mnie><nas><was><Was>")) {
            g->CaseString = WordIs(i, "mnie") ? (DativeExperiencerAfter(i) ? "3" : "4") : "D";
        } else if (WordIs(i, "nim") && GroupCaseIn(i, "5", false)) {
            g->CaseString = "5";
        }
    }
}

// ---- step 44 ----

// Jak zobaczysz Anię to jej powiedz: to after a condition or a time that no
// comma closed is the conjunction (Если увидишь Аню, то скажи ей), whatever
// case the noun before it has.
bool TRegulyOsob::AfterConditionWithoutComma(int i) {
    bool verb = false;
    for (int k = i - 1; ValidWord(k) && !WordIn(k, "<,><.><!><?><;><:>"); --k) {
        verb = verb || IsVerbCategory(Word(k).Category);
        if (WordIn(k, "<jak><jeśli><jeżeli><gdy><kiedy><skoro><gdyby><jakby>"_cp,
                   TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            return verb;
    }
    return false;
}

// ci, the plural of ten or the unstressed dative of ty, in the clause whose
// first verb is v (-1: none).
void TRegulyOsob::ResolveLowerCi(int i, int v) {
    // Right after a question word ci is the dative too (Kto ci to
    // powiedział?: Кто тебе это сказал?), where to may have cut the clause
    // before the verb; a plural of men after it is asked about (Czy ci
    // ludzie przyjdą?).
    const bool menAfter = InNounGroup(i + 1) &&
                          Word(i + 1).Group()->SourceGender == TRodzaj::MasculinePersonal &&
                          GroupCaseIn(i + 1, "A", false);
    const bool asked = !menAfter && WordIn(i - 1, "<kto><co><czy><jak><gdzie><kiedy><dlaczego><czemu>"_cp,
                                           TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
    if (v < 0 && !asked) return;
    // Right after a verb or a subject pronoun ci is the unstressed dative
    // even beside a plural verb (chcieli ci pomóc: хотели тебе помочь),
    // unless a plural of men follows it (widzieli ci ludzie).
    const bool clitic =
        (IsVerbCategory(Word(i - 1).Category) || WordIn(i - 1, "<oni><one><on><ona><ono><ja><my><wy>")) &&
        !menAfter;
    const bool plural = !clitic && !asked &&
                        OneOf(Word(v).Category, {cat::Present3Pl, cat::Past3PlPersonal,
                                                 cat::Conditional3PlPersonal, cat::Future3Pl});
    SetWordText(i, plural ? rules::RuleKeyText("ci3", kLangPolish) : rules::RuleKeyText("ci2", kLangPolish));
    if (InGroup(i)) {
        Word(i).Group()->CaseString = plural ? "A" : "3";
        if (!plural) Word(i).Group()->SetType(gt::DativeObject);
    }
}

void TRegulyOsob::ResolveToCiAniHomographs() {
    // The first verb (100..149) of the clause of word i; -1 when none.
    auto clauseVerb = [this](int i) {
        int first, last;
        ClauseSpan(i, first, last);
        if (first < 0) return -1;
        for (int k = first; k <= last; ++k)
            if (IsVerbCategory(Word(k).Category)) return k;
        return -1;
    };
    auto boundaryOrVerb = [this](int k) {
        return ClassIs(k, kClassConjunction) || WordIn(k, kClauseBounds) || IsVerbCategory(Word(k).Category);
    };
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (w.Text == "to") {
            auto neuter147 = [this](int k) {
                return InNounGroup(k) && Word(k).Group()->SourceGender == TRodzaj::Neuter &&
                       GroupCaseIn(k, "147", false);
            };
            std::string key;
            if ((InNounGroup(i) && !IsGroupEnd(i)) || neuter147(i - 1) || neuter147(i + 1) ||
                ClassIs(i - 1, kClassPreposition)) {
                key = "to1";
            } else {
                int k = i - 1;
                while (ValidWord(k) && !boundaryOrVerb(k)) --k;
                if (ValidWord(k) && IsVerbCategory(Word(k).Category)) key = "to2";
                if (key.empty()) {
                    k = i + 1;
                    while (ValidWord(k) && !boundaryOrVerb(k)) ++k;
                    if (ValidWord(k) && IsVerbCategory(Word(k).Category)) key = "to2";
                }
                if (key.empty()) {
                    key = "to31";
                    // "to" may itself start a clause (as a conjunction); the group
                    // searched stands in the clause of the word before it.
                    for (int g = ClauseStart(i - 1); g >= 0 && g < i; ++g) {
                        if (!IsNounGroupStart(g)) continue;
                        const std::string& cases = Word(g).Group()->CaseString;
                        if (cases.empty() || (cases[0] != '1' && cases[0] != 'A')) continue;
                        key = cases.find('A') != std::string::npos ? "to32" : "to30";
                        break;
                    }
                    Word(WordIs(i - 1, ",") ? i - 1 : i).IncludeFlag(wf::ClauseStart);
                }
            }
            if (key == "to2") {
                int before = i - 1;
                while (ValidWord(before) &&
                       (ClassIs(before, kClassAdverb) || WordIn(before, "<się><sobie>"_cp)))
                    --before;
                int after = i + 1;
                while (ValidWord(after) && ClassIs(after, kClassAdverb)) ++after;
                // Between two noun groups to joins them (Warszawa to stolica);
                // after an object pronoun or before się it is the object
                // (Wyślij mi to mailem, Jej to się nie spodoba: это).
                const bool object =
                    WordIs(after, "się"_cp) ||
                    (IsOneWordGroup(before) &&
                     WordIn(before,
                            "<mi><ci><mu><jej><nam><wam><im><mnie><tobie><jemu><nas><was><go><ją><cię>"_cp,
                            TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber));
                if ((WordIs(i - 1, ",") && HasFlag(i - 1, wf::ClauseStart)) ||
                    (InNounGroup(before) && InNounGroup(after) && (!object || AfterConditionWithoutComma(i))))
                    key = "to4";
            }
            if (key == "to4" && InNounGroup(i)) {
                TCustomWypGrupa* g = w.Group();
                if (IsOneWordGroup(i))
                    WordList.DeleteGroup(g->Index());
                else if (g->First() == i)
                    g->SetFirstWord(i + 1);
                else if (g->Last() == i)
                    g->SetLastWord(i - 1);
            }
            // After a preposition with no noun of its own "to" stands for the
            // thing and takes the case the preposition gives (Zapytaj go o
            // to: Спроси его об этом), which needs a group of its own.
            const bool alone = key == "to1" && ClassIs(i - 1, kClassPreposition) && !InGroup(i) &&
                               !IsNounGroupStart(i + 1) &&
                               !ClassIn(i + 1, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective));
            SetWordText(i, key);
            if (alone) {
                if (const int gi = WordList.AddGroup(i, kGroupNoun); gi >= 0) {
                    TCustomWypGrupa& g = *WordList.GetGroup(gi);
                    g.SetType(gt::AfterPreposition);
                    g.CaseString = "14";
                    g.SourceGender = TRodzaj::Neuter;
                    g.SourceNumber = TLiczba::Singular;
                }
                // o before the accusative is the o of asking and caring about.
                if (WordIs(i - 1, "o", TWordMatch::IgnoreCase))
                    SetWordText(i - 1, rules::RuleKeyText("o2", kLangPolish));
            }
            if (key != "to2" && key != "to4") Word(i).Gender = TRodzaj::Neuter;
            if (key == "to2" && Words().Context().Settings.ZmieniajSzykPL && ValidWord(i - 1) &&
                Word(i - 1).Lemma == "być"_cp.view())
                WordList.MoveWord(i, i - 1);
            continue;
        }
        if (w.Text == "Ci") {
            auto personalPlural = [this](int k) {
                return InNounGroup(k) && Word(k).Group()->SourceGender == TRodzaj::MasculinePersonal &&
                       GroupCaseIn(k, "A", false);
            };
            if (personalPlural(i - 1) || personalPlural(i + 1)) {
                SetWordText(i, rules::RuleKeyText("ci1", kLangPolish));
            } else {
                SetWordText(i, rules::RuleKeyText("ci2", kLangPolish));
                if (InGroup(i)) {
                    Word(i).Group()->CaseString = "3";
                    Word(i).Group()->SetType(gt::DativeObject);
                }
            }
            continue;
        }
        if (w.Text == "ci") {
            if (WordIs(i + 1, ",") && WordIs(i + 2, "którzy"_cp)) {
                SetWordText(i, rules::RuleKeyText("ci1", kLangPolish));
                continue;
            }
            ResolveLowerCi(i, clauseVerb(i));
            continue;
        }
        if (w.Text == "niczym") {
            const int v = clauseVerb(i);
            SetWordText(i, v >= 0 && HasFlag(v, wf::Negated) ? rules::RuleKeyText("niczym1", kLangPolish)
                                                             : rules::RuleKeyText("niczym2", kLangPolish));
            continue;
        }
        if (WordIn(i, "<tam><tu><tutaj><gdzie>") && TargetLang() == kLangRussian) {
            const int before = i - 1;
            const int cb = ValidWord(before) ? Word(before).Category : -1;
            const int v = cb == 100 || cat::Participles.Has(cb) ? before : FindClauseVerb(i);
            if (v >= 0 && WordInCategory(v, rules::RuleKeyText("czaskierunkowy$", kLangPolish)))
                w.ForceEquivalent(WordIs(i, "tam") ? "tuda" : WordIs(i, "gdzie") ? "kuda" : "sűda"_cp.view());
        }
    }
}

// ---- step 73 ----

namespace {

// Deletes the meanings whose source lemma the predicate dooms. A word never
// loses its last reading this way: it would be printed untranslated.
template <class Doomed> void DropMeanings(TCustomWypSlowo& w, Doomed&& doomed) {
    int kept = 0;
    for (int k = 0; k < w.Meanings.Count(); ++k)
        if (!doomed(w.Meanings.Item(k).Lemma)) ++kept;
    if (kept == 0 || kept == w.Meanings.Count()) return;
    for (int k = w.Meanings.Count() - 1; k >= 0; --k)
        if (doomed(w.Meanings.Item(k).Lemma)) w.Meanings.Delete(k);
    w.SelectMeaning(0, false);
}

} // namespace

void TRegulyOsob::FilterThirdPersonPronounMeanings() {
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        const std::string cases = InGroup(i) ? w.Group()->CaseString : w.CaseString;
        auto has = [&](char c) { return cases.find(c) != std::string::npos; };
        auto drop = [&](auto&& doomed) { DropMeanings(w, doomed); };
        // Russian lemmas carry their stress (они́): compared without it.
        const bool russian = SourceLang() == kLangRussian;
        auto bare = [russian](const std::string& lemma) {
            return russian ? FoldAccents(lemma, kLangRussian, false) : lemma;
        };
        if (WordIn(i, "<go><niego>") && !has('2')) {
            drop([](const std::string& lemma) { return lemma != "on"; });
        } else if (!russian && WordIn(i, "<ją><nią><niej><nich><nimi><im>"_cp)) {
            // Feminine and plural forms: the word lists file them under "on"
            // as well, which would only add the masculine as an alternative.
            drop([](const std::string& lemma) { return lemma == "on"; });
        } else if (WordIs(i, "nim") || (russian && WordIs(i, "im"))) {
            // Russian им reads like ним: by him or to them.
            const bool singularGone = !has('5') && !has('6');
            const bool pluralGone = !has('C');
            drop([&](const std::string& lemma) {
                const std::string l = bare(lemma);
                return (singularGone && (l == "on" || l == "ono")) ||
                       (pluralGone && (l == "oni" || l == "one"));
            });
        }
    }
}

// A Polish third person pronoun takes the gender of the noun it stands for;
// in Russian it takes that of the noun's equivalent: Jeśli drukarka nie
// odpowiada, uruchom ją ponownie: Если принтер не отвечает, запустите его
// снова. The noun is the nearest one before the pronoun in the utterance
// with the pronoun's Polish gender and a singular form; a person keeps the
// pronoun as it is.
void TRegulyOsob::AgreePolishPronounsWithAntecedent() {
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!ClassIs(i, kClassPronoun) || HasFlag(i, wf::ForcedEquivalent)) continue;
        const std::string& lemma = Word(i).Lemma;
        const bool ona = lemma == "ona", ono = lemma == "ono", on = lemma == "on";
        if (!ona && !ono && !on) continue;
        // The plural forms the word lists file under on and ona as well.
        if (WordIn(i, "<nich><nimi><im><ich><je><one><oni>", TWordMatch::IgnoreCase)) continue;
        int noun = -1;
        for (int k = i - 1; k >= 0 && noun < 0; --k) {
            // A quantity (trochę zupy) counts its noun's genitive singular.
            const bool quantity =
                ClassIs(k - 1, kClassNumeral) && Word(k).CaseString.find('2') != std::string::npos;
            if (!ClassIs(k, kClassNoun) || !InNounGroup(k) ||
                (Word(k).Group()->SourceNumber == TLiczba::Plural && !quantity))
                continue;
            const TRodzaj g = Word(k).Gender;
            const bool fits = ona   ? g == TRodzaj::Feminine
                              : ono ? g == TRodzaj::Neuter
                                    : (IsKnown(g) && g <= TRodzaj::MasculineAnimate) || g == TRodzaj::Neuter;
            if (fits) noun = k;
        }
        if (noun < 0 || HasFlag(noun, wf::Person) || Word(noun).Gender == TRodzaj::MasculinePersonal)
            continue;
        // The equivalent's gender in the Russian numbering: 0 and 1
        // masculine, 2 and 3 feminine, 4 neuter.
        const TRodzaj gender = Word(noun).EquivalentTargetGender();
        if (!IsKnown(gender) || Word(noun).EquivalentTargetNumber() == TLiczba::Plural) continue;
        const bool masculine = gender <= TRodzajRu::MasculineInanimate;
        const bool feminine = !masculine && gender <= TRodzajRu::FeminineInanimate;
        const std::string_view russian = masculine  ? "on *90"_cp.view()
                                         : feminine ? "oná *90"_cp.view()
                                                    : "onó *90"_cp.view();
        if ((masculine && on) || (feminine && ona) || (gender == TRodzajRu::Neuter && ono)) continue;
        Word(i).ForceEquivalent(russian);
    }
}

// ---- step 91 ----

// A Polish unstressed pronoun never opens its clause: the dative that a
// Russian clause puts first ("Мне холодно", "Мне нравится") follows the
// verb or the predicative word after it ("Zimno mi", "Podoba mi się").
// Russian puts the person of a state or of liking first, where Polish leaves
// its enclitic after the word it leans on: Smutno mi: Мне грустно; Nie podoba
// mi się: Мне не нравится; Było nam ciasno: Нам было тесно.
void TRegulyOsob::PlaceRussianDativeExperiencer() {
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!Word(i).Emitted || !ClassIs(i, kClassPronoun) || !IsOneWordNounGroup(i) ||
            InPrepositionalGroup(i) || Word(i).Group()->ChosenCase != TPrzypadek::Dative ||
            !WordIn(i, "<mi><ci><mu><jej><nam><wam><im>", TWordMatch::IgnoreCase))
            continue;
        int p = i - 1;
        const bool state = ClassIs(p, kClassAdverb) || CategoryIs(p, cat::ImpersonalPredicative);
        // Verbs of liking and lacking, and those that say what seems or
        // befalls someone with się after the pronoun (Wydaje mi się: Мне
        // кажется; Udało mi się: Мне удалось).
        const bool liking =
            WordList.Word(p) &&
            (InAngleList(Word(p).Lemma, "<podobać><smakować><brakować><zabraknąć>"_cp, false, false) ||
             (InAngleList(Word(p).Lemma, "<wydawać><udać><udawać><zdarzyć><zdarzać>"_cp, false, false) &&
              WordIs(i + 1, "się"_cp)));
        const bool copula = Word(p).Lemma == "być"_cp.view() && ClassIs(i + 1, kClassAdverb);
        if (!state && !liking && !copula) continue;
        // A state takes the person only with no verb of its own (or the
        // copula); a verb of liking always does.
        const int v = FindClauseVerb(i);
        // An infinitive after the state is what the person finds hard or may
        // not do (trudno mi wrócić: мне трудно вернуться).
        // So does an adverb before a verb of liking (Bardzo mi się tu podoba:
        // Мне очень здесь нравится).
        if (state && v >= 0 && Word(v).Lemma != "być"_cp.view() && !CategoryIs(v, cat::Infinitive) &&
            !(v > i && InAngleList(Word(v).Lemma, "<podobać><smakować><brakować>"_cp, false, false)))
            continue;
        if (WordIn(p - 1, "<nie><nie1><nie2>", TWordMatch::IgnoreCase)) --p;
        if (state && p > 0 && Word(p - 1).Lemma == "być"_cp.view()) --p;
        // Where the pair opens its clause, or after what opens it: Najbardziej
        // podobało mi się: Больше всего мне понравилось; Teraz brakuje im:
        // Сейчас им не хватает.
        if (ClassIs(p - 1, kClassPreposition)) continue;
        MovePersonBefore(i, p);
    }
}

// A finite verb after word i before the next comma or the sentence's end:
// Мне холодно, закрой форточку has none for холодно, whatever the clause
// marks say of the imperative after the comma.
bool TZapytaniaPl::VerbBeforeComma(int i) {
    for (int k = i + 1; ValidWord(k) && !WordIn(k, "<,><.><!><?><;><:>"); ++k)
        if (Word(k).Emitted && IsFiniteVerbCategory(Word(k).Category)) return true;
    return false;
}

void TRegulyOsob::PlacePolishClitics() {
    if (TargetLang() != kLangPolish) return;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        if (!Word(i).Emitted || !ClassIs(i, kClassPronoun) || !IsOneWordNounGroup(i) ||
            InPrepositionalGroup(i))
            continue;
        // Where the subject pronoun before it was left out ("Я тебя люблю",
        // "Я ему сказал") the object opens the clause too, whatever its case:
        // Kocham cię, Powiedziałem mu.
        const bool afterDroppedSubject = i > 0 && !Word(i - 1).Emitted && GroupTypeIs(i - 1, gt::Subject);
        const TPrzypadek chosen = Word(i).Group()->ChosenCase;
        // A Russian object pronoun opening its clause before the verb is no
        // stress of its own either: Меня вчера уволили: Wczoraj mnie
        // zwolnili; Его не пустили: Nie wpuścili go.
        const bool object = chosen == TPrzypadek::Accusative || chosen == TPrzypadek::Genitive;
        // Only a personal pronoun, right before its verb: Тебя я не видел
        // (Ciebie nie widziałem) and Кого ты видел keep theirs first.
        const bool russianObject = SourceLang() == kLangRussian && object &&
                                   WordIn(i, "<menâ><tebâ><ego><eë><ee><nas><vas><ih>"_cp,
                                          TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
                                   Word(i + 1).Emitted;
        if (!(chosen == TPrzypadek::Dative || (object && (afterDroppedSubject || russianObject)))) continue;
        // First in its sentence or after a comma; after a conjunction
        // ("kiedy jej powiedzieli") the pronoun already follows a word.
        int before = i - 1;
        while (ValidWord(before) && !Word(before).Emitted) --before;
        // After и, а, но too: the conjunction is no word an enclitic leans on
        // (и мне сказали: i powiedzieli mi).
        if (!(before < 0 || WordIs(before, ",") ||
              (SourceLang() == kLangRussian && WordIn(before, "<i><a><no>", TWordMatch::IgnoreCase) &&
               (before == 0 || WordIs(before - 1, ",")) &&
               // ей, нам after а contrast and keep their stress (а ей
               // скажу завтра: a jej powiem jutro).
               WordIn(i, "<mne><tebe><emu>", TWordMatch::IgnoreCase))))
            continue;
        int v = i + 1;
        while (ValidWord(v) && !Word(v).Emitted) ++v;
        // One adverb before the verb is passed over: Мне больше нравится:
        // Bardziej podoba mi się.
        int a = v;
        if (ClassIs(a, kClassAdverb)) ++a;
        while (ValidWord(a) && !Word(a).Emitted) ++a;
        constexpr auto negation = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
        // An object leans on that adverb and stays before the verb, negated
        // or not: Często ją chwalą: Её часто хвалят; Nigdy ich nie zapomni:
        // Он их никогда не забудет. So does a dative whose subject was left
        // out: Ты мне очень помог: Bardzo mi pomogłeś.
        const bool leans = russianObject || (chosen == TPrzypadek::Dative && afterDroppedSubject);
        if (a > v && ValidWord(a) && leans && !WordIn(v, "<ne><nie>", negation) &&
            (IsFiniteVerbCategory(Word(a).Category) ||
             (WordIn(a, "<ne><nie>", negation) && ValidWord(a + 1) &&
              IsFiniteVerbCategory(Word(a + 1).Category)))) {
            if (Word(i).SentenceStart && !Word(i).AllCapsSource) Word(i).CapitalisedSource = false;
            WordList.MoveWord(i, v + 1);
            i = v;
            continue;
        }
        if (a > v && ValidWord(a) && IsFiniteVerbCategory(Word(a).Category)) v = a;
        // A negation goes with its verb: "Nie podoba mi się".
        if (WordIn(v, "<ne><nie>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
            ValidWord(v + 1) && IsFiniteVerbCategory(Word(v + 1).Category))
            ++v;
        if (!ValidWord(v)) continue;
        // Before a verb, or before the predicative word of a clause without
        // one ("Zimno mi"); another adverb leaves the pronoun where it is.
        // The state word may be a comparative (мне проще: prościej mi) or a
        // set phrase of time before it (Мне до сих пор обидно: Dotąd mi
        // przykro).
        // A measure of the comparative goes before the pronoun with it
        // (мне гораздо проще: znacznie łatwiej mi).
        if (WordIn(v, "<gorazdo><namnogo><kuda><eşë><eşe><nemnogo><čut'>"_cp, TWordMatch::IgnoreCase) &&
            CategoryIs(v + 1, cat::RussianComparative))
            ++v;
        const bool state = ClassIn(v, WordClassBit(kClassAdverb) | WordClassBit(kClassPhrase)) ||
                           CategoryIs(v, cat::RussianComparative);
        if (!IsFiniteVerbCategory(Word(v).Category) && !(state && !VerbBeforeComma(v))) continue;
        // A negated state of the present keeps the copula Polish cannot
        // leave out: Мне не холодно: Nie jest mi zimno.
        if (SourceLang() == kLangRussian && chosen == TPrzypadek::Dative && WordIs(v, "ne", negation) &&
            ValidWord(v + 1) && ClassIs(v + 1, kClassAdverb) && Word(v + 1).Text.ends_with('o') &&
            !IsRussianModalPredicative(v + 1) && !VerbBeforeComma(v))
            Word(i).AddInsertedBefore("jest");
        // The object of an infinitive after было and a state stays first
        // (Его было трудно найти: Jego było trudno znaleźć).
        if (russianObject && !afterDroppedSubject &&
            WordIn(v, "<bylo><byl><byla><byli><budet><budut>", TWordMatch::IgnoreCase))
            continue;
        // Its capital was only for standing first.
        if (Word(i).SentenceStart && !Word(i).AllCapsSource) Word(i).CapitalisedSource = false;
        WordList.MoveWord(i, v + 1);
        i = v;
    }
    // A pronoun that still opens the sentence carries its stress: a Polish
    // sentence never starts with an enclitic (Тебе я уже всё сказал: Tobie
    // już wszystko powiedziałem, not Ci już ...).
    int first = 0;
    while (ValidWord(first) && !Word(first).Emitted) ++first;
    if (!ValidWord(first) || !IsOneWordNounGroup(first) || InPrepositionalGroup(first) ||
        Word(first).HasFlag(wf::ForcedEquivalent))
        return;
    // Only before a verb of its own clause: a state without one (Mi zimno,
    // Mi przykro) reads better with the enclitic after the state word, which
    // is left to the word order.
    bool verb = false;
    for (int k = first + 1; ValidWord(k) && !WordIs(k, ",") && !verb; ++k)
        verb = Word(k).Emitted && IsFiniteVerbCategory(Word(k).Category);
    if (!verb) return;
    const TPrzypadek chosen = Word(first).Group()->ChosenCase;
    using enum TPrzypadek;
    static const struct {
        std::string_view source;
        TPrzypadek nounCase;
        std::string_view stressed;
    } kStressed[] = {{"mne", Dative, "mnie"},     {"tebe", Dative, "tobie"},
                     {"emu", Dative, "jemu"},     {"tebâ"_cp, Accusative, "ciebie"},
                     {"ego", Accusative, "jego"}, {"ego", Genitive, "jego"}};
    for (const auto& s : kStressed)
        if (chosen == s.nounCase &&
            WordIs(first, s.source, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            Word(first).NumberText = s.stressed;
}

// ---- step 74 ----

// все without its dots standing for a thing (всё), not for people: before
// ", что" (все, что я мерила: wszystko, co mierzyłam), before a neuter
// adjective or a singular verb (все остальное, все было дорого), and as the
// object after a verb of a singular subject (я забыла все): all the people
// would be всех there.
bool TZapytaniaPl::RussianVseIsEverything(int i) {
    constexpr auto match = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    // After its preposition and closing the clause (Спасибо за все, думаю
    // обо всем): what was done or said, not the people.
    if (WordIs(i, "vse", match) && ClassIs(i - 1, kClassPreposition) &&
        (!ValidWord(i + 1) || WordIn(i + 1, "<,><.><!><?><;><:>")))
        return true;
    if (!WordIs(i, "vse", match) ||
        (InNounGroup(i) && NounGroupHead(i) != i && ClassIs(NounGroupHead(i), kClassNoun)) ||
        ClassIs(i + 1, kClassNoun) || InPrepositionalGroup(i))
        return false;
    if (WordIs(i + 1, ",") && WordIs(i + 2, "čto"_cp, match)) return true;
    if (CategoryIs(i + 1, cat::AdjectiveNeutNom)) return true;
    const int v = SkipClasses(i + 1, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle), false);
    if (ValidWord(v) && CategoryIn(v, cat::FiniteVerbForms)) {
        const std::string& t = Word(v).Text;
        // The plural of the third person and of the past is все's own verb
        // (все пришли, все знают), the singular of another subject before
        // it (я все понял, ты все знаешь) leaves все the thing.
        const bool plural = t.ends_with("li") || t.ends_with("ut") || t.ends_with("űt"_cp.view()) ||
                            t.ends_with("at") || t.ends_with("ât"_cp.view()) || t.ends_with("lis'") ||
                            t.ends_with("sâ"_cp.view()) || t.ends_with("m") || t.ends_with("te");
        const int s = SkipClasses(i - 1, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle), true);
        const bool otherSubject =
            ValidWord(s) && ClassIs(s, kClassPronoun) && WordIn(s, "<â><ty><on><ona>"_cp, match);
        return t.ends_with("lo") || t.ends_with("et") || t.ends_with("it") || t.ends_with("ët"_cp.view()) ||
               t.ends_with("los'") || t.ends_with("etsâ"_cp.view()) || t.ends_with("itsâ"_cp.view()) ||
               (otherSubject && !plural);
    }
    // The object after the verb: nothing of the clause follows but adverbs.
    const int after = SkipClasses(i + 1, WordClassBit(kClassAdverb), false);
    if (ValidWord(after) && !ClassIn(after, WordClassBit(kClassNone) | WordClassBit(kClassConjunction)) &&
        !WordIs(after, ","))
        return false;
    const int before = SkipClasses(i - 1, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle), true);
    if (!ValidWord(before) || !CategoryIn(before, cat::InfinitiveAndFiniteForms)) return false;
    // пришли все: the plural verb before is that of все, its subject.
    const std::string& t = Word(before).Text;
    return CategoryIs(before, cat::Infinitive) ||
           !(t.ends_with("li") || t.ends_with("ut") || t.ends_with("űt"_cp.view()) || t.ends_with("at") ||
             t.ends_with("ât"_cp.view()));
}

// Это письмо?, Это моё письмо.: это opening a sentence whose only other
// part is its noun group in the nominative (and what the thing is from or
// for) points at the thing, as Polish to does (To list?, To mój list), not
// "ten list", which a Polish noun of another gender makes of the neuter
// это. A verb or a short form in the sentence (Это письмо пришло вчера, Это
// место свободно?) keeps это with its noun.
bool TRegulyOsob::RussianEtoPointing(int i) {
    constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    if (!WordIs(i, "ěto"_cp, kAny) || !InNounGroup(i) || GroupStart(i) != i || IsOneWordNounGroup(i) ||
        InPrepositionalGroup(i) || Word(i).Group()->CaseString.find('1') == std::string::npos)
        return false;
    for (int k = 0; k < i; ++k)
        if (!ClassIs(k, kClassConjunction) && !WordIn(k, "<a><i><no>", kAny)) return false;
    const int head = NounGroupHead(i);
    if (head <= i || !ClassIs(head, kClassNoun)) return false;
    const int after = GroupEnd(i) + 1;
    if (ValidWord(after) && !ClassIs(after, kClassPreposition) && !WordIn(after, "<.><?><!>")) return false;
    for (int j = after; ValidWord(j); ++j)
        if (ClassIs(j, kClassVerb) || CategoryIs(j, cat::Infinitive) ||
            cat::RussianShortForms.Has(Word(j).Category) || WordIn(j, "<—><–><-><,>"_cp))
            return false;
    return true;
}

void TRegulyOsob::FixRussianVseAndGodu() {
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (WordIn(i, "<vse><vsë>"_cp) && IsOneWordNounGroup(i) && !InPrepositionalGroup(i) &&
            w.Group()->ChosenCase == TPrzypadek::None && w.Group()->SourceNumber < TLiczba::Plural)
            w.ForceEquivalent(rules::RuleKeyText("wszystko", kLangPolish));
        else if (RussianVseIsEverything(i) && WordIs(i + 1, ",") &&
                 WordIs(i + 2, "čto"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            // что after всё is the relative pronoun: wszystko, co (the form
            // of всё itself is chosen with the other determiners).
            Word(i + 2).ForceEquivalent("co");
        else if (WordIs(i, "godu"))
            w.CaseOverride = TPrzypadek::Locative;
        else if (WordIs(i, "ěto"_cp) && IsOneWordNounGroup(i))
            // Standing alone, это is the pronoun "to", not the neuter of этот
            // with no noun to go with ("To {Ten} było").
            DropMeanings(w, [](const std::string& lemma) {
                return FoldAccents(lemma, kLangRussian, false) == "ětot"_cp.str();
            });
        else if (RussianEtoPointing(i))
            w.ForceEquivalent("to *90");
        else if (InNounGroup(i) && !IsOneWordNounGroup(i) && NounGroupHead(i) > i)
            // Before the noun of its group (этого человека, этим делом) the
            // form is этот agreeing with it, not the pronoun это.
            DropMeanings(w, [](const std::string& lemma) {
                return FoldAccents(lemma, kLangRussian, false) == "ěto"_cp.str();
            });
    }
}

void TRegulyOsob::ChooseRussianIndefinites(std::string_view motion) {
    static const std::string kIndefinites =
        "<coś><ktoś><gdzieś><kiedyś><jakiś><czyjś><jakoś><skądś><dokądś>"_cp;
    const int n = WordList.Count();
    for (int i = 0; i < n; ++i) {
        if (!WordInList(i, kIndefinites) && !WordIn(i, kIndefinites, TWordMatch::IgnoreCase)) continue;
        TCustomWypSlowo& w = Word(i);
        const std::string equivalent = w.FirstEquivalent(true);
        const std::string folded = FoldAccents(equivalent, kLangRussian, false);
        const auto dash = folded.find("-to");
        if (dash == std::string::npos || dash + 3 != folded.size()) continue;
        const bool anyOne = AnyOneIsMeant(i);
        const bool where = WordIs(i, "gdzieś"_cp, TWordMatch::IgnoreCase);
        const bool towards = where && WordInList(FindClauseVerb(i), motion);
        // kiedyś in a statement is the past (когда-то); in a question, ever
        // (когда-нибудь).
        if (!anyOne && !towards) continue;
        std::string stem = equivalent.substr(0, equivalent.size() - 3);
        if (towards) {
            const std::string f = FoldAccents(stem, kLangRussian, false);
            if (f == "gde"_cp.str()) stem = "kuda"_cp.str();
        }
        const std::string text = stem + (anyOne ? "-nibud'"_cp.str() : "-to");
        // A determiner agreeing with its noun carries its equivalent as the
        // word's text already; a pronoun gets a sense of its own.
        if (!w.NumberText.empty()) {
            w.NumberText = text;
        } else {
            // The forced sense declines as the one the word has now.
            const std::string code = w.EquivalentCodeOfClasses(true, WordClassBit(14));
            w.ReplaceEquivalent(text + (code.empty() ? "" : " " + code));
        }
    }
}

void TRegulyOsob::ChooseRussianIndefinites() {
    ChooseRussianIndefinites(kPolishMotionVerbs);
}

} // namespace pramik2
