// SPDX-License-Identifier: GPL-3.0-or-later
// Polish mieć in the phrases that Russian says with another verb: mieć
// ochotę is хотеть (Mam ochotę na lody: Я хочу мороженое, Nie miałam ochoty
// iść: Я не хотела идти), mieć na imię is звать with the owner of the name in
// the accusative (Moja mama ma na imię Ewa: Мою маму зовут Эва, Jak ma na
// imię twój brat: Как зовут твоего брата).
#include "engine/rules/RegulyKonstrukcji.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;
using rules::Between;
using rules::OneOf;

namespace {

constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;

// The personal pronouns an owner may be, the nouns of an age.
const std::string kPossessionPersonalPronouns = "<ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one>";
const std::string kAgeNouns = "<rok><lata><lato>";

// The forms of jaki that ask what kind of thing one has.
const std::string kJakiForms = "<jaki><jaka><jakie><jakiego><jakiej><jaką><jakich><jakimi>"_cp;

// The Russian form of хотеть for a Polish form of mieć; empty for a form
// the phrase is not said in here (the future, an infinitive).
std::string RussianWant(int category, int person) {
    static const std::string kPresent[] = {"hočet"_cp, "hoču"_cp, "hočeš'"_cp, "hočet"_cp,
                                           "hotim",    "hotite",  "hotât"_cp};
    if (cat::PresentForms.Has(category)) return kPresent[Between(person, 1, 6) ? person : 3];
    const bool past = cat::PastForms.Has(category), conditional = cat::ConditionalForms.Has(category);
    if (!past && !conditional) return {};
    const int first = past ? cat::Past1SgMasc : cat::Conditional1SgMasc;
    const int c = category - first; // the same order in both tables
    std::string form = c >= cat::Past1PlPersonal - cat::Past1SgMasc ? "hoteli"
                       : OneOf(c, {cat::Past1SgFem - cat::Past1SgMasc, cat::Past2SgFem - cat::Past1SgMasc,
                                   cat::Past3SgFem - cat::Past1SgMasc})
                           ? "hotela"
                       : c == cat::Past3SgNeut - cat::Past1SgMasc ? "hotelo"
                                                                  : "hotel";
    return conditional ? form + " by" : form;
}

} // namespace

void TRegulyKonstrukcji::TranslatePolishMiecOchote() {
    for (int v = 0; v < WordList.Count(); ++v) {
        if (Word(v).Lemma != "mieć"_cp.view() || !InVerbGroup(v) || !Word(v).Emitted) continue;
        const TZbiorKlas skipped = WordClassBit(kClassAdverb) | WordClassBit(kClassParticle);
        const int o = SkipClasses(v + 1, skipped, false);
        if (!ValidWord(o) || Word(o).Lemma != "ochota"_cp.view() || ClauseStart(o) != ClauseStart(v))
            continue;
        const int person = Word(v).Group()->PersonNumber;
        const std::string want = RussianWant(Word(v).Category, person);
        if (want.empty()) continue;
        Word(o).Emitted = false;
        // na and what one wants: the Russian direct object (Mam ochotę na
        // kawę: Я хочу кофе).
        const int na = o + 1;
        if (WordIs(na, "na", kAny) && IsNounGroupStart(na + 1) && InPrepositionalGroup(na + 1) &&
            ClauseStart(na) == ClauseStart(v)) {
            Word(na).Emitted = false;
            TCustomWypGrupa& g = *Word(na + 1).Group();
            g.ChosenCase = TPrzypadek::Accusative;
            g.SetType(gt::DirectObject);
        }
        Word(v).NumberText = want;
        Word(v).TargetLanguage = TargetLang();
    }
}

void TRegulyKonstrukcji::TranslatePolishNameWithMiec() {
    // The owner of a dropped subject by person 1..6 (the third by the verb's
    // gender, when it tells it).
    static const std::string kOwner[] = {"", "menâ"_cp, "tebâ"_cp, "", "nas", "vas", "ih"};
    for (int v = 0; v < WordList.Count(); ++v) {
        if (Word(v).Lemma != "mieć"_cp.view() || !InVerbGroup(v) || !Word(v).Emitted) continue;
        if (!WordIs(v + 1, "na", kAny) || Word(v + 2).Lemma != "imię"_cp.view()) continue;
        const int c = Word(v).Category;
        const bool present = cat::PresentForms.Has(c), past = cat::PastForms.Has(c);
        if (!present && !past) continue;
        int first, last;
        ClauseSpan(v, first, last);
        if (first < 0) continue;
        // Jak ma na imię twój brat: the owner follows the name's noun; else it
        // is the subject before the verb, and the group after imię the name.
        const bool asked = WordIn(first, "<jak><jak2>", kAny) && first < v;
        int owner = -1;
        if (asked && IsNounGroupStart(v + 3) && !InPrepositionalGroup(v + 3) &&
            GroupCaseIn(v + 3, "1A", false))
            owner = v + 3;
        for (int k = first; k < v && owner < 0 && !asked; ++k)
            if (IsNounGroupStart(k) && !InPrepositionalGroup(k) && InSubjectGroup(k, kAnySubject) &&
                GroupCaseIn(k, "1A", false))
                owner = k;
        std::string pronoun;
        if (owner < 0) {
            const int person = Word(v).Group()->PersonNumber;
            if (Between(person, 1, 6)) pronoun = kOwner[person];
            if (person == 3 && c == cat::Past3SgFem) pronoun = "eë"_cp;
            if (person == 3 && c == cat::Past3SgMasc) pronoun = "ego";
            if (pronoun.empty()) continue;
        } else {
            TCustomWypGrupa& g = *Word(owner).Group();
            g.ChosenCase = TPrzypadek::Accusative;
            g.SetType(gt::DirectObject);
        }
        WordList.Word(v)->DroppedPronoun.clear();
        Word(v + 1).Emitted = false;
        Word(v + 2).Emitted = false;
        const std::string verb = present ? "zovut" : "zvali";
        Word(v).NumberText = pronoun.empty() ? verb : pronoun + " " + verb;
        Word(v).TargetLanguage = TargetLang();
    }
}

bool TRegulyKonstrukcji::AgeWithYearsUnsaid(const TPolishPossession& clause) {
    // Only a count standing alone: no noun counted.
    const int o = clause.possessed;
    if (!clause.number || o < 0) return false;
    for (int k = GroupStart(o); k <= clause.last && !WordIn(k, "<.><!><?><,>"); ++k)
        if (!ClassIs(k, kClassNumeral) && !HasFlag(k, wf::Number)) return false;
    for (int k = 0; k < clause.first; ++k)
        if (WordIn(k, "<lat><lata>", kAny) && (ClassIs(k - 1, kClassNumeral) || HasFlag(k - 1, wf::Number)))
            return true;
    return false;
}

void TRegulyKonstrukcji::KeepPartitivePronoun(const TPolishPossession& clause) {
    const int o = clause.possessed;
    if (o <= clause.verb || !IsOneWordGroup(o) || !WordIn(o, "<ich><nich>", kAny)) return;
    Word(o).Group()->ChosenCase = TPrzypadek::Genitive;
    // The key of the plain pronoun says они whatever its case.
    Word(o).NumberText = "ih";
    Word(o).TargetLanguage = TargetLang();
}

// Co masz w torbie?, Co mamy na obiad?: what one has is asked with что and
// the owner after у, the verb left out before a place (Что у тебя в сумке?,
// Что у нас на обед?), есть when nothing follows (Co masz?: Что у тебя
// есть?), было or будет in the past and the future. A phrase of its own
// (mieć na myśli, na sobie, do zrobienia, przeciwko) is no possession.
bool TRegulyKonstrukcji::TranslatePolishWhatIsHad(TPolishPossession& clause) {
    const int v = clause.verb, q = WordIs(clause.first, ",") ? clause.first + 1 : clause.first;
    if (q < 0 || !WordIs(q, "co", kAny) || WordIn(v - 1, "<nie><nie1><nie2>", kAny)) return false;
    // Only the owner's pronoun may stand between; a third person needs it
    // said (Co on ma?), a noun there is another sentence (Co to ma do rzeczy).
    int pronoun = -1;
    for (int k = q + 1; k < v; ++k) {
        // on, ona are nominatives whatever group the parser made of them.
        const bool personal = WordIn(k, kPossessionPersonalPronouns);
        if (pronoun >= 0 || !IsOneWordGroup(k) ||
            (!personal && (!GroupTypeIs(k, gt::Subject) || !ClassIs(k, kClassPronoun))))
            return false;
        pronoun = k;
    }
    if (OneOf(clause.person, {3, 6}) && (pronoun < 0 || !WordIn(pronoun, kPossessionPersonalPronouns)))
        return false;
    bool place = false;
    for (int k = v + 1; k <= clause.last; ++k) {
        if (ClassIn(k, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle)) || WordIn(k, "<?><.><!>"))
            continue;
        if (!WordIn(k, "<w><w1><we><na><przy><u><pod><nad>", kAny) || !IsNounGroupStart(k + 1) ||
            WordIn(k + 1, "<sobie><siebie><myśli><uwadze><celu><oku><głowie>"_cp, kAny))
            return false;
        place = true;
        k = GroupEnd(k + 1);
    }
    if (InGroup(q)) Word(q).Group()->ChosenCase = TPrzypadek::Nominative;
    if (pronoun >= 0 && WordIn(pronoun, kPossessionPersonalPronouns))
        clause.subjects.push_back(pronoun);
    else if (pronoun >= 0)
        Word(pronoun).Emitted = false;
    const std::string owner = RussianPossessor(clause);
    const std::string verb = clause.past ? "bylo" : clause.future ? "budet" : place ? "" : "est'";
    WordList.Word(v)->DroppedPronoun.clear();
    Word(v).NumberText = verb.empty() ? owner : owner + " " + verb;
    return true;
}

// Jaki samochód masz?, Ile dzieci masz?: the thing asked about stands before
// the verb (Какая машина у тебя?, Сколько детей у тебя?); the first word of
// its group, or -1. Only the owner's pronoun may stand between it and the
// verb; the years of an age are asked another way.
int TRegulyKonstrukcji::AskedThingBeforeVerb(const TPolishPossession& clause) {
    const int first = WordIs(clause.first, ",") ? clause.first + 1 : clause.first, v = clause.verb;
    if (first < 0 || (!WordIs(first, "ile", kAny) && !WordIn(first, kJakiForms, kAny))) return -1;
    const int g = WordIs(first, "ile", kAny) ? first + 1 : first;
    if (!InNounGroup(g) || InPrepositionalGroup(g) || GroupStart(g) < first || GroupEnd(g) >= v) return -1;
    const int h = NounGroupHead(g);
    if (h < 0 || !ClassIs(h, kClassNoun) || InAngleList(Word(h).Lemma, kAgeNouns, false, false)) return -1;
    for (int k = GroupEnd(g) + 1; k < v; ++k)
        if (!IsOneWordGroup(k) || !GroupTypeIs(k, gt::Subject) || !ClassIs(k, kClassPronoun)) return -1;
    return GroupStart(g);
}

// Jaki masz samochód?: jaki asks what kind the thing had is and agrees with
// its Russian noun in the nominative (Какая у тебя машина?, Jakie masz
// plany?: Какие у тебя планы?), not the predicate каков.
void TRegulyKonstrukcji::AgreeQuestionWordWithThingHad(TPolishPossession& clause) {
    const int q = WordIs(clause.first, ",") ? clause.first + 1 : clause.first, h = clause.head;
    if (q < 0 || clause.possessed <= clause.verb || !IsOneWordGroup(q) || !WordIn(q, kJakiForms, kAny) ||
        !ClassIs(h, kClassNoun))
        return;
    LookUpWordAs(q, rules::RuleKeyText("jaki0", kLangPolish), "", Word(q).Category);
    const bool plural = Word(clause.counted).Group()->SourceNumber == TLiczba::Plural ||
                        Word(h).EquivalentTargetNumber() == TLiczba::Plural;
    Word(q).TargetGender = Word(h).EquivalentTargetGender();
    Word(q).TargetNumber = plural ? TLiczba::Plural : TLiczba::Singular;
    Word(q).CaseOverride = TPrzypadek::Nominative;
    Word(q).Group()->ChosenCase = TPrzypadek::Nominative;
    clause.asked = true;
}

} // namespace pramik2
