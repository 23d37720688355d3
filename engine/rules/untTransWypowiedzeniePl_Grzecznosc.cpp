// SPDX-License-Identifier: GPL-3.0-or-later
// The polite address of a Polish source in a Russian target.
//
// Polish speaks to somebody politely through the nouns pan, pani and
// państwo with a third-person verb; Russian says вы with a verb of the second
// person plural. The Russian pronoun declines like any other (вам, вас,
// вами), stands before its verb, and is the possessor of the polite
// "u pana" in a possession clause.
#include "engine/rules/RegulyOsob.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

using namespace pramik2::literals;
using rules::OneOf;

namespace {

constexpr std::string_view kNegations = "<nie><nie1><nie2>";

// The Polish form of wy whose reading carries the cases (Polish group cases
// in digits, pronoun readings in letters A..G) of the address word.
std::string WyFormForCases(std::string_view digits, std::string& letters) {
    letters.clear();
    for (char d : digits)
        if (d >= '1' && d <= '7') letters += static_cast<char>('A' + (d - '1'));
    if (letters.empty()) return {};
    if (letters.find('A') != std::string::npos) return "wy";
    if (letters.find('E') != std::string::npos) return "wami";
    return letters == "C" ? "wam" : "was";
}

} // namespace

void TRegulyOsob::TranslateProszeO() {
    // Proszę o ciszę, Proszę cię o pomoc: the verb of asking for something,
    // Прошу тишины, Прошу тебя о помощи, not the пожалуйста of a request.
    if (TargetLang() != kLangRussian) return;
    static const std::string kAsked =
        "<cię><ciebie><was><go><ją><ich><pana><panią><państwa><pani><panów><panie>"_cp;
    for (int k = 0; k + 1 < WordList.Count(); ++k) {
        if (!WordIs(k, "proszę"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) continue;
        // Proszę państwa, … opens a word to an audience: Дамы и господа, …
        if ((k == 0 || WordIn(k - 1, "<,><.><!><?>")) &&
            WordIs(k + 1, "państwa"_cp, TWordMatch::IgnoreCase) &&
            (k + 2 >= WordList.Count() || WordIn(k + 2, "<,><!><.>"))) {
            Word(k).NumberText = "damy i gospoda";
            Word(k + 1).Emitted = false;
            continue;
        }
        int j = k + 1;
        if (WordIn(j, kAsked, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) ++j;
        if (WordIs(j, "o", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) && ValidWord(j + 1) &&
            InNounGroup(j + 1) && Word(j + 1).Group()->CaseString.find('4') != std::string::npos) {
            Word(k).NumberText = "prošu"_cp;
            // Proszę państwa o uwagę: Прошу вас о внимании.
            if (j == k + 2 && WordIs(k + 1, "państwa"_cp, TWordMatch::IgnoreCase) && InGroup(k + 1) &&
                Word(k + 1).ReanalyseAsKey("was")) {
                Word(k + 1).CaseString = "D";
                Word(k + 1).Group()->CaseString = "D";
                Word(k + 1).Group()->SourceNumber = TLiczba::Plural;
            }
        }
    }
}

bool TRegulyOsob::PossessiveAddress(int i) {
    // The word's own cases: a preposition before it may have narrowed its
    // group's to the case the noun after it takes (na pana adres).
    const std::string& cases = Word(i).CaseString;
    if (!ValidWord(i + 1) || !ClassIs(i + 1, kClassNoun)) return false;
    // pani reads as the nominative too: before a noun and that noun's verb
    // it is the possessor all the same (Czy pani córka jest w domu: Ваша
    // дочь дома?), where pani before her own verb is spoken to. Państwa, the
    // plural, is the possessor before a noun as pana is (Państwa pokój: Ваш
    // номер).
    const std::string text = LowerCase1250(Word(i).Text);
    if (text == "pani" && IsNounGroupStart(i + 1)) {
        const int after = Word(i + 1).Group()->Last() + 1;
        return InVerbGroup(after) && Word(i + 1).Group()->CaseString.find('1') != std::string::npos;
    }
    // państwa, which reads as the plural of the state too, before a singular
    // noun (Czy to państwa bagaż: Это ваш багаж?).
    if (text == "państwa"_cp.view() && IsNounGroupStart(i + 1))
        return Word(i + 1).Group()->CaseString.find('1') != std::string::npos;
    return cases.find_first_of("2B") != std::string::npos && cases.find_first_of("1A") == std::string::npos;
}

bool TRegulyOsob::PoliteAddressEvidence(int i) {
    // Where nothing else tells, a lower-case pan or pani standing alone is
    // somebody spoken to in a question, in a request with proszę, beside the
    // speaker's own verb (Dziękuję panu, bez pana bym nie poradziła) or as
    // the subject right after a verb of the present or the conditional, or
    // of the past with its object after it (Może pan zostawić, Jeśli chce
    // pan, Zostawiła pani klucze); in a third-person account it is the
    // common noun (Przyszedł jakiś pan, Ten pan jest sąsiadem).
    // A title or a relative clause makes it somebody talked about: pan
    // doktor, pana, który pracuje w banku.
    static const std::string kTitles =
        "<doktor><profesor><dyrektor><prezes><kierownik><kierowca><minister><premier><prezydent><poseł>"
        "<sędzia><inżynier><magister><mecenas><redaktor><komisarz><ksiądz><kapitan><porucznik><major>"
        "<pułkownik><generał><sierżant><burmistrz><marszałek><władza><prokurator><adwokat><hrabia>"_cp;
    // Right after a finite verb of the third person singular a nominative
    // pan or pani is that verb's subject, and the noun after it the verb's
    // object, not its possession: Czy ma pan bilet?, Zapomniała pani
    // parasola.
    const bool nominative = InGroup(i) && Word(i).Group()->CaseString.find('1') != std::string::npos;
    const int c = i > 0 && InVerbGroup(i - 1) && GroupEnd(i - 1) == i - 1 ? Word(i - 1).Category : -1;
    // In the past only with the object after it: Przyszedł pan i zapytał
    // tells of a man who came.
    const bool objectAfter = ValidWord(i + 1) && ClassIs(i + 1, kClassNoun) && IsNounGroupStart(i + 1);
    // powinien has only the forms of a past, and speaks to the listener as a
    // present does (Powinna pani odpocząć).
    const bool should = c >= 0 && Word(i - 1).Lemma == "powinien"_cp.view();
    const bool subjectAfterVerb =
        nominative && (c == cat::Present3Sg || cat::ConditionalForms.Has(c) || should ||
                       (objectAfter && OneOf(c, {cat::Past3SgMasc, cat::Past3SgFem})));
    if (ValidWord(i + 1) && ClassIs(i + 1, kClassNoun) && InNounGroup(i + 1) && GroupStart(i + 1) == i + 1) {
        if (InAngleList(LowerCase1250(Word(i + 1).Lemma), kTitles, false, false)) return false;
        // Any other noun after a genitive pan has it for its possessor, and
        // only the person spoken to is named so: na pana adres.
        if (!subjectAfterVerb) return PossessiveAddress(i);
    }
    if (WordIs(i + 1, ",") && WordIn(i + 2, "<który><która><które><którego><której><którym><którą>"_cp,
                                     TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
        return false;
    if (IsQuestion()) return true;
    // Alone after a preposition, with nothing after it that tells who is
    // meant (dla pani, bez pana, u państwa), it is the person spoken to; z
    // panem z banku speaks of a man from the bank.
    if (ClassIs(i - 1, kClassPreposition) && InGroup(i) && GroupStart(i) == GroupEnd(i) &&
        !ClassIs(i + 1, kClassPreposition))
        return true;
    for (int k = 0; k < WordList.Count(); ++k) {
        if (k == i) continue;
        if (WordIn(k, "<proszę><dziękuję><przepraszam>"_cp,
                   TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            return true;
        if (InVerbGroup(k) && GroupStart(k) == k && OneOf(Word(k).Group()->PersonNumber, {1, 4})) return true;
    }
    return subjectAfterVerb;
}

void TRegulyOsob::ReadPoliteAddressAsWy(int i, int verb) {
    if (TargetLang() != kLangRussian || !InGroup(i) || GroupStart(i) != GroupEnd(i)) return;
    // Proszę pana, Proszę pani: the words that catch somebody's attention
    // before a request, which Russian says with Простите.
    if (WordIs(i - 1, "proszę"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
        (i - 1 == 0 || WordIn(i - 2, "<,><.><!><?>")) && (IsLastWord(i) || WordIn(i + 1, "<,><!><.>"))) {
        Word(i - 1).NumberText = "prostite";
        Word(i).Emitted = false;
        return;
    }
    std::string letters;
    // After a preposition the address is never the subject: pani, which
    // reads as every case but two, is вас there (bez pani: без вас, dla pani:
    // для вас).
    std::string cases = Word(i).Group()->CaseString;
    const bool afterPreposition =
        ClassIs(i - 1, kClassPreposition) && Word(i).CaseString.find_first_not_of('1') != std::string::npos;
    if (afterPreposition) {
        cases = Word(i).CaseString;
        std::erase(cases, '1');
    }
    std::string form = WyFormForCases(cases, letters);
    // A genitive pan before a noun is its possessor: na pana adres, na ваш
    // адрес. It joins the noun's group as the possessive, which agrees.
    const int c = i + 1;
    if (PossessiveAddress(i) && ClassIs(c, kClassNoun) && InNounGroup(c) && GroupStart(c) == c) {
        if (!Word(i).ReanalyseAsKey("wasz")) return;
        TCustomWypGrupa* next = Word(c).Group();
        if (InGroup(i)) WordList.DeleteGroup(Word(i).Group()->Index());
        next->SetFirstWord(i);
        // z before it was read for the genitive of pana; the noun decides:
        // z pana bratem is с вашим братом.
        if (WordIn(i - 1, "<z2><ze2>", TWordMatch::IgnoreCase) &&
            Word(c).CaseString.find('5') != std::string::npos)
            ForceLemma(i - 1, WordIs(i - 1, "z2", TWordMatch::IgnoreCase) ? "z1" : "ze1");
        return;
    }
    if (form.empty()) return;
    // The subject, or a nominative in a clause whose verb the dictionary
    // lacks, is вы (Pani w sklepie doradziła: Вы ...).
    if ((GroupTypeIs(i, gt::Subject) && letters.find('A') == std::string::npos && !afterPreposition) ||
        (verb < 0 && letters.find('A') != std::string::npos)) {
        form = "wy";
        letters = "A";
    }
    TCustomWypSlowo& w = Word(i);
    const bool sentenceStart = w.SentenceStart;
    if (!w.ReanalyseAsKey(form)) return;
    TCustomWypSlowo& p = Word(i);
    p.CaseString = letters;
    p.CapitalisedSource = sentenceStart;
    TCustomWypGrupa& g = *p.Group();
    g.CaseString = letters;
    g.SourceNumber = TLiczba::Plural;
    g.SourceGender = TRodzaj::MasculinePersonal;
    g.PersonNumber = 5;
    if (letters.find('A') == std::string::npos) return;
    // Read as a noun, the address left the clause's other nominative open
    // between subject and object; now that it is the subject, the other is
    // the object (Może pan zostawić samochód: оставить машину).
    int first = -1, last = -1;
    ClauseSpan(i, first, last);
    for (int k = first; k >= 0 && k <= last; ++k)
        if (k != i && IsNounGroupStart(k) && GroupTypeIs(k, gt::SubjectOrObject) &&
            Word(k).Group()->CaseString.find('4') != std::string::npos)
            Word(k).Group()->SetType(gt::DirectObject);
    // The subject right after its verb (Czy wie pani, Może pan zostawić)
    // goes before it, and before its negation: Вы знаете, Вы не можете.
    if (verb < 0 || !InVerbGroup(verb)) return;
    // Unstressed pronouns may stand between: Czy może mi pani powiedzieć.
    int between = GroupEnd(verb) + 1;
    while (between < i && ClassIs(between, kClassPronoun) &&
           WordIn(between, "<mi><mu><jej><nam><im><go><ją><je><ich>"_cp, TWordMatch::IgnoreCase))
        ++between;
    if (between != i || GroupEnd(verb) >= i || Word(verb).Group()->PersonNumber != 5) return;
    int a = GroupStart(verb);
    while (a > 0 && WordIn(a - 1, kNegations, TWordMatch::IgnoreCase)) --a;
    WordList.MoveWord(i, a);
    if (Word(a).SentenceStart) {
        // The verb had its capital only for standing first.
        Word(a + 1).CapitalisedSource = false;
        Word(a + 1).EachWordCapitalised = false;
    }
}

int TRegulyOsob::PoliteAddressVerb(int i) {
    const int verb = FindClauseVerb(i);
    if (verb >= 0) return verb;
    // A clause the analysis closed too early (Czy pan to widział?, where to
    // was read as a clause opener) still has its verb further on.
    for (int k = i + 1; ValidWord(k); ++k) {
        if (WordIn(k, "<,><;><.><:><?><!><i><a><ale><bo><że>")) break;
        if (InVerbGroup(k) && GroupStart(k) == k) return k;
    }
    return -1;
}

void TRegulyOsob::TranslateNiechPan() {
    // Niech pan siada, Niech pani spojrzy, Niech państwo wejdą: the polite
    // request through niech is the Russian imperative of the plural
    // (Садитесь, Посмотрите, Входите); пусть with вы is no Russian.
    constexpr auto kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 0; i + 2 < WordList.Count(); ++i) {
        if (!WordIs(i, "niech", kAny) || !Word(i).Emitted) continue;
        const int p = i + 1;
        if (!WordIn(p, "<pan><pani><państwo><wy>"_cp, kAny) &&
            !InAngleList(Word(p).Lemma, "<pan4><pani4><pan3><pani3>", false, false))
            continue;
        int v = WordIs(p + 1, "się"_cp, kAny) ? p + 2 : p + 1;
        if (WordIn(v, kNegations, TWordMatch::IgnoreCase)) ++v;
        if (!InVerbGroup(v) ||
            !OneOf(Word(v).Category, {cat::Present3Sg, cat::Present3Pl, cat::Future3Sg, cat::Future3Pl}))
            continue;
        Word(i).Emitted = false;
        Word(p).Emitted = false;
        Word(v).SetCategory(cat::Imperative2Pl);
        WordList.Word(v)->RereadFirstMeaningGrammar(cat::Imperative2Pl);
        WordList.Word(v)->DroppedPronoun.clear();
        TCustomWypGrupa& g = *Word(v).Group();
        g.PersonNumber = 5;
        g.Person = 5;
        g.Form = 55;
        // The capital of the sentence's first word goes to the first word
        // written.
        if (Word(i).SentenceStart) {
            const int first = v > p + 1 ? p + 1 : v;
            Word(first).SentenceStart = true;
            Word(first).CapitalisedSource = true;
        }
    }
}

void TRegulyOsob::TranslatePolishReflexiveForms() {
    // The reflexive pronoun keeps its case: sobie is себе (zrób sobie
    // herbatę, o sobie), sobą is собой (ze sobą).
    // A verb written with its sobie has taken it into its equivalent and
    // left it unwritten.
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (!w.Emitted) continue;
        const std::string text = LowerCase1250(w.Text);
        // After a preposition the Russian one decides (przy sobie: у себя).
        if (text == "sobie" &&
            (!ClassIs(i - 1, kClassPreposition) || WordIs(i - 1, "o", TWordMatch::IgnoreHomonymNumber)))
            w.ForceEquivalent("sebe");
        else if (text == "sobą"_cp.view())
            w.ForceEquivalent("soboj");
        else if (text == "się"_cp.view() &&
                 ((ValidWord(i - 1) && Word(i - 1).NotFound) || (ValidWord(i + 1) && Word(i + 1).NotFound)))
            // Beside a verb the dictionary lacks (woda się zagotuje) się is
            // that verb's own; себя would only add a wrong word to the
            // unknown one.
            w.Emitted = false;
    }
}

} // namespace pramik2
