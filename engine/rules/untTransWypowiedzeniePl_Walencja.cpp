// SPDX-License-Identifier: GPL-3.0-or-later
// Verb valency, person and form: every verb group gets the person and form
// the generator realises, every clause verb its valency, and a Polish clause
// with a dropped subject pronoun remembers which pronoun a Russian target
// needs.
#include "engine/VerbCategories.h"
#include "engine/rules/RegulyZdania.h"
#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// The conjunctions that open a Polish subordinate clause, after which
// Russian names a subject the Polish verb leaves to its ending.
const std::string kPolishClauseOpeners =
    "<że><kiedy><gdy><bo><ponieważ><gdyż><jeśli><jeżeli><chociaż><choć><zanim><dopóki><póki><odkąd><skoro>"
    "<żeby><aby>"_cp;

using rules::Between;
using rules::IsNounCategory;
using rules::OneOf;

// The form code of a verb group by the category of its verb: that of the
// verb's reading, but for the participles of a passive and the forms that are
// also the imperative (their group takes its form elsewhere).
int VerbGroupFormOfCategory(int c) {
    if (cat::PassiveParticiples.Has(c)) return 7;
    if (cat::ActiveParticiples.Has(c)) return 61;
    if (c == cat::Present2PlOrImperative || c == cat::Future2PlOrImperative) return 0;
    return FormOfVerbCategory(c);
}

// The person (1..6) of a Polish finite category; 0 outside the forms that
// carry a person.
int PolishPersonOfCategory(int c) {
    return cat::PersonalVerbForms.Has(c) ? PersonOfVerbCategory(c) : 0;
}

} // namespace

void TRegulyZdania::MarkVerbValency() {
    for (int i = 0; i < WordList.Count(); ++i)
        if (cat::VerbalForms.Has(Word(i).Category) && VerbCodeIs6(i)) Word(i).IncludeFlag(wf::SecondCode6);
    ForEachClause([&](int i, int, int) {
        const int v = FindClauseVerb(i);
        if (v >= 0) {
            TCustomWypSlowo& w = Word(v);
            const TZnaczenia& m = w.Meanings;
            if (m.FindLabel("VT") >= 0) {
                w.IncludeFlag(wf::Transitive);
                w.IncludeFlag(wf::Intransitive);
                w.ValencyCode = 5;
            } else if (m.FindLabel("TV") >= 0) {
                w.IncludeFlag(wf::Transitive);
                w.IncludeFlag(wf::Intransitive);
                w.ValencyCode = 4;
            } else if (m.FindLabel("V") < 0) {
                w.IncludeFlag(wf::Transitive);
                w.ValencyCode = 1;
            } else {
                w.IncludeFlag(wf::Intransitive);
                w.ValencyCode = 2;
            }
        }
    });
}

// A noun group after an infinitive, an adverb or a measure between them, is
// the infinitive's object, not that of the clause's first verb: musieliśmy
// czekać trzy godziny na pomoc (нам пришлось три часа ждать помощи), trudno
// jej było przyzwyczaić się do zim (привыкнуть к зимам), научить её
// пользоваться онлайн-банком (korzystać z bankowości). The verb right before
// the group (candidate) was asked already.
bool TRegulyZdania::GovernedByNearerVerb(int a, int governor, int candidate, const std::string& source,
                                         const std::string& governedCases, std::string& preposition,
                                         int& caseNumber) {
    // Nor a later part of a hyphenated word (онлайн-банком): a preposition
    // would land inside the word.
    if (governor < 0 || governor >= a || HasFlag(a, wf::LaterPart)) return false;
    int nearer = -1;
    for (int k = a - 1; k > governor && nearer < 0; --k)
        if (ClassIs(k, kClassVerb)) nearer = k;
    // Only an infinitive or an adverbial participle (używając wszystkich
    // siedmiu dni): a participle between them is no governor of the group
    // (будут использованы только шрифты: the fonts are its subject).
    if (nearer >= 0 && !CategoryIs(nearer, cat::Infinitive) &&
        !CategoryIs(nearer, cat::AdverbialParticiplePresent) &&
        !CategoryIs(nearer, cat::AdverbialParticiplePast))
        return false;
    if (nearer < 0 || nearer == candidate) return false;
    // Nor past a comma or a predicative (Можно мне выйти, потом позвонить).
    for (int k = nearer + 1; k < a; ++k)
        if (WordIs(k, ",") || CategoryIs(k, cat::ImpersonalPredicative)) return false;
    std::string p = source;
    int c = 0;
    if (!Word(nearer).EquivalentGovernment(p, c, governedCases)) return false;
    preposition = p;
    caseNumber = c;
    return true;
}

bool TZapytaniaPl::HasPersonPronounNear(int word, int person) {
    int first, last;
    ClauseSpan(word, first, last);
    if (first < 0) return false;
    for (int k = std::max(first, word - 4); k <= std::min(last, word + 4); ++k) {
        if (k == word) continue;
        if ((person == 1 && WordIs(k, "ja", TWordMatch::IgnoreCase)) ||
            (person == 2 && WordIn(k, "<ty><Ty>", TWordMatch::IgnoreCase)) ||
            (person == 4 && WordIs(k, "my", TWordMatch::IgnoreCase)) ||
            (person == 5 && WordIn(k, "<wy><Wy>", TWordMatch::IgnoreCase)))
            return true;
    }
    return false;
}

bool TZapytaniaPl::ClauseHasVy(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    for (int k = std::max(first, 0); k <= last; ++k)
        if (WordIs(k, "vy", TWordMatch::IgnoreCase)) return true;
    return false;
}

bool TRegulyZdania::OpensItsClause(int i) {
    int k = ClauseStart(i);
    while (k >= 0 && k < i &&
           ((ClassIn(k, WordClassBit(kClassNone) | WordClassBit(kClassConjunction)) &&
             // A subordinate clause says what is or will be (Если хотите,
             // выделите текст: Jeśli chcesz, zaznacz tekst).
             !IsRussianSubordinator(k)) ||
            // The adverbs that order a list of steps (Сначала выключите
            // компьютер, потом откройте крышку).
            WordIn(k, "<ne><požalujsta><snačala><potom><zatem><sejčas><teper'><srazu><snova>"_cp,
                   TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)))
        ++k;
    return k == i;
}

bool TRegulyZdania::IsRussianSubordinator(int k) {
    return WordIn(k, "<esli><kogda><čtoby><čto><poka><hotâ><kak><budto><slovno><poskol'ku><ibo>"_cp,
                  TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
}

// A plural second person right after a comma that closes a purpose or a
// condition without a finite verb of its own (Чтобы удалить диапазон,
// выделите его; Если надо написать индекс, выделите цифру) opens the main
// clause: the instruction's imperative, not a future.
bool TRegulyZdania::CommandAfterVerblessSubordinate(int i) {
    if (!WordIs(i - 1, ",")) return false;
    const int start = std::max(ClauseStart(i), 0);
    int opener = -1;
    for (int k = start; k < i - 1; ++k) {
        if (cat::FiniteVerbForms.Has(Word(k).Category)) return false;
        if (opener < 0 && IsRussianSubordinator(k) && !WordIs(k, "čto"_cp, TWordMatch::IgnoreCase))
            opener = k;
    }
    return opener >= 0;
}

bool TRegulyZdania::CommandAfterObjectOrAdverb(int i) {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    int k = std::max(ClauseStart(i), 0);
    while (k < i && ClassIn(k, WordClassBit(kClassNone) | WordClassBit(kClassConjunction))) {
        // A subordinate clause tells what will be (Когда приедете, позвоните).
        if (!WordIn(k, "<i><a><no><,>"_cp, kAny)) return false;
        ++k;
    }
    bool before = false;
    while (k < i) {
        if (WordIn(k, "<ne><nemedlenno><obâzatel'no><sročno><akkuratno><ostorožno><požalujsta>"_cp, kAny)) {
            ++k;
        } else if (InPlainNounGroup(k) && GroupStart(k) == k && GroupEnd(k) < i &&
                   ClassIs(NounGroupHead(k), kClassNoun) && GroupCaseIn(k, "4D", false)) {
            k = GroupEnd(k) + 1;
        } else {
            return false;
        }
        before = true;
    }
    return before;
}

// Russian names a third person the Polish verb leaves to its ending where the
// clause opens the sentence or a subordinate clause: Wyjechała do Anglii: Она
// уехала в Англию; kiedy ogłosiła: когда она объявила. Only the past and the
// conditional tell him from her; a verb coordinated with the one before shares
// its subject (wyjechała i otworzyła: уехала и открыла), and the neuter is
// mostly impersonal (Było zimno).
std::string TRegulyZdania::ThirdPersonPronounFor(int v, int category) {
    const bool masculine = OneOf(category, {cat::Past3SgMasc, cat::Conditional3SgMasc});
    const bool feminine = OneOf(category, {cat::Past3SgFem, cat::Conditional3SgFem});
    // An adjective alone right after być that ends its clause is what the
    // subject is, not the subject (Kiedy była młoda, …: Когда она была
    // молодой); a time (Była za pięć dwunasta) or a noun before the verb
    // (Najcieplejszym dniem był …) says the clause otherwise.
    const int s = FindSubjectGroupWord(v, kAnySubject);
    // After czuć się the adjective is always how one feels (Czuł się
    // samotny: Он чувствовал себя одиноким).
    const bool feeling =
        WordInList(v, "<czuć><poczuć>"_cp) && WordIs(v + 1, "się"_cp, TWordMatch::IgnoreCase);
    const bool complementAlone =
        (Word(v).Lemma == "być"_cp.view() || feeling) && s == v + (feeling ? 2 : 1) && IsOneWordGroup(s) &&
        ClassIs(s, kClassAdjective) && !HasFlag(s, wf::Number) &&
        (!ValidWord(s + 1) || WordIn(s + 1, "<,><.><!><?><;>")) &&
        (feeling || (ValidWord(v - 1) &&
                     (WordIn(v - 1, kPolishClauseOpeners, TWordMatch::IgnoreCase) || WordIs(v - 1, ","))));
    // An adjective after a present być that opens the sentence is what the
    // subject left unsaid is (Jest bardzo miła: Она очень милая).
    // A label of a program (jest ukończony) is no such sentence.
    // So does one of the singular right after że, with no subject pronoun
    // after it (powiedziała, że jest trochę za wysokie: сказала, что оно
    // немного высокое); a condition of a setting (Jeśli jest włączone) says
    // none.
    const bool opens =
        (v == 0 && Word(v).CapitalisedSource) ||
        (v > 0 && category == cat::Present3Sg && WordIs(v - 1, "że"_cp, TWordMatch::IgnoreCase) &&
         FindWordInClause(v, "<on><ona><ono>", TWordMatch::IgnoreCase) < 0);
    if (opens && Word(v).Lemma == "być"_cp.view() && OneOf(category, {cat::Present3Sg, cat::Present3Pl}) &&
        (s < 0 ||
         (s > v && !NounGroupHasNoun(s) &&
          (ClassIs(s, kClassAdjective) || ClassIs(s, kClassAdverb) || CategoryIn(s, ParticipleCategories)))))
        return PronounOfOpeningCopula(v, category);
    // Wygląda na zmęczonego: the form of what one looks like tells who looks
    // so (Он выглядит усталым; na zmęczoną: Она выглядит усталой).
    if ((s < 0 || s > v) && Word(v).Lemma == "wyglądać"_cp.view() &&
        WordIs(v + 1, "na", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
        ClassIs(v + 2, kClassAdjective) && OneOf(category, {cat::Present3Sg, cat::Present3Pl})) {
        const std::string form = LowerCase1250(Word(v + 2).Text);
        if (category == cat::Present3Pl) return form.ends_with("ych") ? "oni0" : "";
        if (form.ends_with("ego")) return "on0";
        if (form.ends_with("ą"_cp.view())) return "ona0";
    }
    if (s >= 0 && !complementAlone) return {};
    if (!masculine && !feminine) {
        std::string pronoun = PronounOfAntecedent(v, category);
        if (pronoun.empty() && category == cat::Past3PlPersonal && TheyUnsaidAreMeant(v)) pronoun = "oni0";
        return pronoun;
    }
    int first, last;
    ClauseSpan(v, first, last);
    if (first < 0) return {};
    int k = first;
    while (ValidWord(k) && WordIs(k, ",")) ++k;
    const bool opensSentence = k == 0 || (k > 0 && WordIn(k - 1, "<.><!><?>"));
    const bool subordinate =
        WordIn(k, kPolishClauseOpeners, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
        // a past he or she after dlatego, więc too (więc wyszła: поэтому она ушла)
        WordIn(k, "<dlatego><więc>"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
    if (!opensSentence && !subordinate) return {};
    // The person may stand on the conjunction (gdybym wiedziała: если бы я
    // знала).
    for (int j = first; j < v; ++j) {
        const std::string lower = LowerCase1250(Word(j).Text);
        if (lower.ends_with("bym") || lower.ends_with("byś"_cp.view()) ||
            lower.ends_with("byśmy"_cp.view()) || lower.ends_with("byście"_cp.view()))
            return {};
    }
    // A noun that may be the nominative up to the next punctuation mark is
    // the subject the roles missed (nie spadła ani kropla deszczu, był choć
    // jeden park, Piłka nożna nie interesowała).
    for (int j = first; ValidWord(j) && (j <= v || !WordIn(j, "<,><.><!><?><;><:>")); ++j) {
        if (j == v || ClassIs(j - 1, kClassPreposition) || InPrepositionalGroup(j)) continue;
        // What the roles made the verb's object is none (Kupił samochód: он купил машину).
        if (j > v && IsNounGroupStart(j) && GroupTypeIs(j, gt::DirectObject) &&
            PolishThingAfterVerbIsObject(v, j)) {
            j = GroupEnd(j);
            continue;
        }
        const std::string& cases = InNounGroup(j) ? Word(j).Group()->CaseString : Word(j).CaseString;
        if ((ClassIs(j, kClassNoun) && cases.find('1') != std::string::npos) ||
            (ClassIs(j, kClassPhrase) && !InGroup(j) && !PhraseOpensWithPreposition(j)))
            return {};
    }
    return masculine ? "on0" : "ona0";
}

bool TRegulyZdania::PhraseOpensWithPreposition(int i) {
    static const std::string kPrepositions =
        "<w><we><na><o><po><z><ze><do><od><przez><za><przed><u><bez><dla><pod><nad><przy>"_cp;
    const std::string_view lemma = Word(i).Lemma;
    const size_t space = lemma.find(' ');
    if (space == std::string_view::npos) return false;
    return kPrepositions.find("<" + LowerCase1250(std::string(lemma.substr(0, space))) + ">") !=
           std::string::npos;
}

// A present być that opens the sentence with no subject, before what the
// subject is (an adjective in the nominative or a noun in the
// instrumental): Russian leaves the verb out, and the pronoun is all that
// says who is meant (Jest lekarzem: Он врач; Jest bardzo miła: Она очень
// милая; Są zmęczeni: Они устали). Empty for anything else (Jest zimno,
// Jest w porządku).
std::string TRegulyZdania::PronounOfOpeningCopula(int v, int category) {
    int k = v + 1;
    // za of too much goes with its adjective (jest za duży).
    while (ValidWord(k) && (ClassIn(k, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle)) ||
                            WordIn(k, "<trochę><troszkę>"_cp, TWordMatch::IgnoreCase) ||
                            (WordIs(k, "za", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
                             ClassIs(k + 1, kClassAdjective))))
        ++k;
    if (!ValidWord(k)) return {};
    const bool plural = category == cat::Present3Pl;
    if (ClassIs(k, kClassAdjective) || CategoryIn(k, ParticipleCategories)) {
        if (plural) return "oni0";
        const int c = Word(k).Category;
        // The nominative singular of an adjective or a passive participle.
        if (OneOf(c, {cat::AdjectiveMascNom, cat::PassiveParticipleMascNom})) return "on0";
        if (OneOf(c, {cat::AdjectiveFemNom, cat::PassiveParticipleFemNom})) return "ona0";
        return OneOf(c, {cat::AdjectiveNeutNom, cat::PassiveParticipleNeutNom}) ? "ono0" : std::string();
    }
    if (!ClassIs(k, kClassNoun) || Word(k).CaseString != "5") return {};
    if (plural) return "oni0";
    const TRodzaj gender = Word(k).EquivalentTargetGender();
    return gender == TRodzajRu::FeminineAnimate || gender == TRodzajRu::FeminineInanimate ? "ona0" : "on0";
}

// A present or future third person, or a plural past, in a clause that a
// conjunction opens names its subject again in Russian, by the noun it takes
// up: Lubię swoją pracę, chociaż bywa stresująca is Я люблю свою работу,
// хотя она бывает напряжённой; uwielbiają nauczyciela, bo opowiada: потому
// что он рассказывает. The noun is the nearest one before the clause whose
// number the verb has; without one (mówią, że…) the verb stays impersonal.
// Whether a past of men with no subject and no one before it to stand for
// speaks of people the speaker has in mind, who are они in Russian. What
// was done to something by people nobody names stays unsaid as in Polish,
// which Russian says the same way (Sprzedali dom: Продали дом; Odwołali
// lot: Отменили рейс; Wrócili późno: Вернулись поздно; W radiu mówili: По
// радио говорили). Only people who move house or do something among
// themselves are those in mind (Pokłócili się: Они поссорились;
// Przeprowadzili się do Gdańska: Они переехали в Гданьск).
bool TRegulyZdania::TheyUnsaidAreMeant(int v) {
    static const std::string kSaying =
        "<mówić><powiedzieć><pisać><napisać><ogłosić><ogłaszać><podać><podawać><zapowiedzieć><zapowiadać>"
        "<informować><poinformować><twierdzić><pokazać><pokazywać><donieść><donosić><przekazać><przekazywać>"
        "<nadać><nadawać><ostrzec><ostrzegać><mówić><dzwonić><zadzwonić><pytać><zapytać><wołać><zawołać>"_cp;
    static const std::string kUnnamed = "<podobno><ponoć><mi><ci><mu><jej><nam><wam><im><tu><tutaj><tam>"_cp;
    static const std::string kThemselves =
        "<przeprowadzić><wyprowadzić><pobrać><rozwieść><pokłócić><pogodzić><zakochać><rozstać><zgubić>"
        "<zamieszkać>"_cp;
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    // The text of a program speaks of no people in mind.
    if (WordList.SoftwareText || WordInList(v, kSaying) || !WordInList(v, kThemselves)) return false;
    int first, last;
    ClauseSpan(v, first, last);
    if (first < 0) return false;
    int k = first;
    while (ValidWord(k) && WordIs(k, ",")) ++k;
    // Only a sentence's first clause: after a conjunction the people are
    // those of the clause before.
    if (k > 0 && !WordIn(k - 1, "<.><!><?><;>")) return false;
    for (int j = k; j <= last && ValidWord(j); ++j) {
        if (j == v) continue;
        if (WordIn(j, kUnnamed, kAny) || (j < v && ClassIs(j, kClassPreposition))) return false;
        if (ClassIs(j, kClassNoun) && !InPrepositionalGroup(j) && InNounGroup(j) &&
            Word(j).Group()->SourceNumber == TLiczba::Plural &&
            Word(j).Group()->CaseString.find('1') != std::string::npos && !GroupTypeIs(j, gt::DirectObject))
            return false;
    }
    return true;
}

std::string TRegulyZdania::PronounOfAntecedent(int v, int category) {
    static const std::string kImpersonal =
        "<padać><grzmieć><wiać><mżyć><świtać><zmierzchać><dziać><opłacać><wydawać><zdawać><udawać><chodzić>"
        "<trzeba><można><warto><wolno><należeć><brakować><zależeć><bywać>"_cp;
    const bool plural = OneOf(category, {cat::Present3Pl, cat::Past3PlPersonal, cat::Past3PlOther});
    const bool singular = category == cat::Present3Sg;
    if (!plural && !singular) return {};
    if (WordInList(v, kImpersonal) || (!plural && Word(v).Lemma == "być"_cp.view())) return {};
    // A verb with się is often impersonal (zanosi się na deszcz, kupi się
    // je), and a "to" after the verb is its subject (stanie się to).
    // A plural of men is never impersonal (okazali się: они оказались).
    const bool men = category == cat::Past3PlPersonal;
    for (int j = v + 1; j <= v + 2 && ValidWord(j); ++j)
        if (WordIs(j, "to", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
            (!men && WordIs(j, "się"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)))
            return {};
    if (!men && WordIs(v - 1, "się"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return {};
    int first, last;
    ClauseSpan(v, first, last);
    int k = first;
    while (ValidWord(k) && WordIs(k, ",")) ++k;
    // ale, lecz after a clause of another person opens a clause about
    // someone else too (stresowałam się, ale okazali się serdeczni: но они
    // оказались радушными).
    if (k <= 0 ||
        !(WordIn(k, kPolishClauseOpeners, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
          (WordIn(k, "<ale><lecz>", TWordMatch::IgnoreCase) && SubjectChangedBefore(v, plural ? 6 : 3))))
        return {};
    // Another noun in the clause before the verb may be its subject that the
    // roles missed.
    for (int j = k + 1; j < v; ++j)
        if (ClassIs(j, kClassNoun) || ClassIs(j, kClassPronoun)) return {};
    for (int j = k - 1; j >= 0; --j) {
        if (WordIn(j, "<.><!><?><;>")) break;
        if (!ClassIs(j, kClassNoun) || !InNounGroup(j)) continue;
        const TCustomWypGrupa& g = *Word(j).Group();
        const bool groupPlural = g.SourceNumber == TLiczba::Plural;
        if (groupPlural != plural) continue;
        // Reported speech about the speaker leaves the pronoun out: сказала,
        // что вернётся.
        if (GroupTypeIs(j, gt::Subject) && WordIn(k, "<że><żeby><aby>"_cp, TWordMatch::IgnoreCase)) return {};
        if (plural) return "oni0";
        const TRodzaj gender = Word(j).EquivalentTargetGender();
        return TRodzajRu::IsFeminine(gender) ? "ona0" : gender == TRodzajRu::Neuter ? "ono0" : "on0";
    }
    return {};
}

// Russian names "я", "ты", "мы", "вы" again in the main clause after a clause
// that a conjunction opened and put first (Kiedy wróciłem, zjadłem: Когда я
// вернулся, я поужинал). A consequence after its condition, a clause joined by
// i, a, ale, and a clause after another subject's verb go on without it.
bool TRegulyZdania::NamesSubjectAgain(int u, int person) {
    // Help text speaks to its reader with fewer words: Jeśli chcesz, możesz
    // zmienić: Если вы хотите, можете изменить.
    if (!OneOf(person, {1, 2, 4, 5}) || !InGroup(u) || WordList.SoftwareText) return false;
    auto verbBefore = [&](int k) {
        int q = k - 1;
        while (q >= 0 && !(InVerbGroup(q) && IsFiniteVerbCategory(Word(q).Category))) --q;
        return q;
    };
    int p = verbBefore(Word(u).Group()->First());
    if (p < 0) return false;
    for (int k = p + 1; k < u; ++k)
        if (WordIn(k, "<.><!><?><;><:>")) return false;
    auto opener = [&](int v) {
        int first, last;
        ClauseSpan(v, first, last);
        int k = first;
        while (ValidWord(k) && WordIs(k, ",")) ++k;
        if (WordIs(k, "od", TWordMatch::IgnoreCase)) ++k;
        return k;
    };
    // A relative clause tells about a noun of the clause around it; the next
    // clause goes on from that one's verb (Kiedy wróciłem do domu, który
    // kupiłeś, zjadłem: Когда я вернулся в дом, который ты купил, я поел).
    auto relative = [&](int k) {
        return k > 0 && WordIs(k - 1, ",") &&
               (LowerCase1250(Word(k).Text).starts_with("któr"_cp.view()) ||
                WordIn(k, "<co><kto><gdzie>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber));
    };
    for (int hops = 0; hops < 3 && relative(opener(p)); ++hops) {
        const int q = verbBefore(opener(p));
        if (q < 0) break;
        p = q;
    }
    if (Word(p).Group()->PersonNumber != person) return false;
    // A verb joined by i to the one before shares that one's clause opener
    // (Kiedy wróciłem i zjadłem, poszedłem: Когда я вернулся и поел, я пошёл).
    auto joinedStart = [&](int v) {
        int k = opener(v);
        for (int hops = 0; hops < 4 && WordIn(k, "<i><oraz><albo><lub>", TWordMatch::IgnoreCase); ++hops) {
            const int q = verbBefore(k);
            if (q < 0) break;
            k = opener(q);
        }
        return k;
    };
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    auto subordinate = [&](int k) {
        return WordIn(k, kPolishClauseOpeners, kAny) || WordIn(k, "<gdyby><jakby><jak><od kiedy>"_cp, kAny);
    };
    const int a = joinedStart(p);
    const int b = opener(u);
    // A consequence goes on from its condition as one thought (Jeśli
    // wyjdziemy teraz, zdążymy: Если мы выйдем сейчас, успеем).
    if (WordIn(a, "<jeśli><jeżeli><gdyby>"_cp, kAny)) return false;
    if (b <= a || !subordinate(a) || subordinate(b) || ClassIs(b, kClassConjunction)) return false;
    return WordIs(b - 1, ",");
}

// The verb of the clause before has another person: Russian names the
// subject again when the clause opens with a conjunction (Potem okazało się,
// że zapomnieliśmy biletów: Потом оказалось, что мы забыли билеты; …, ale
// okazali się tak serdeczni, że od razu poczułam się: …, что я сразу
// почувствовала).
bool TRegulyZdania::SubjectChangedBefore(int u, int person) {
    if (!InGroup(u) || WordList.SoftwareText) return false;
    int q = Word(u).Group()->First() - 1;
    for (; q >= 0 && !WordIn(q, "<.><!><?><;><:>"); --q)
        if (InVerbGroup(q) && IsFiniteVerbCategory(Word(q).Category)) break;
    if (q < 0 || !InVerbGroup(q) || WordIn(q, "<.><!><?><;><:>")) return false;
    const int before = Word(q).Group()->PersonNumber;
    if (before < 1 || before == person) return false;
    int first, last;
    ClauseSpan(u, first, last);
    int k = first;
    while (ValidWord(k) && WordIs(k, ",")) ++k;
    if (k <= q) return false;
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    return WordIn(k, kPolishClauseOpeners, kAny) || WordIn(k, "<ale><lecz><więc><dlatego>"_cp, kAny);
}

// "Не знаю", "Не понимаю", "Не помню", "Не представляю" open a Russian
// sentence without their я: Nie wiem, czy zdążę is Не знаю, успею ли, Nie
// pamiętam, kiedy to było Не помню, когда это было. Other verbs keep it (Я не
// люблю, Я не умею).
bool TRegulyZdania::StockFirstPersonOpener(int u) {
    // Poproszę kawę asks for the thing: Дайте, пожалуйста, кофе, nobody's я.
    if (TargetLang() == kLangRussian && Word(u).SentenceStart &&
        WordIs(u, "poproszę"_cp, TWordMatch::IgnoreCase) && IsNounGroupStart(u + 1) &&
        !InPrepositionalGroup(u + 1))
        return true;
    if (TargetLang() != kLangRussian || u < 1 ||
        !WordIn(u - 1, "<nie><nie1><nie2>", TWordMatch::IgnoreCase) || !Word(u - 1).SentenceStart ||
        !cat::PresentForms.Has(Word(u).Category))
        return false;
    static const std::string kVerbs = "<wiedzieć><rozumieć><pamiętać><wyobrażać>"_cp;
    return WordInList(u, kVerbs);
}

// Whether the word at k joins an infinitive to a request made before it in
// the same clause: "i", "a", "oraz", "lub", "albo" or a comma, with at most
// an adverb after it (a potem), after an infinitive already a request.
bool TRegulyZdania::ContinuesPoliteRequest(int k) {
    if (ValidWord(k) && ClassIs(k, kClassAdverb) && ValidWord(k - 1) && !ClassIs(k - 1, kClassVerb)) --k;
    if (!WordIn(k, "<i><a><oraz><lub><albo><,>"_cp, TWordMatch::IgnoreCase)) return false;
    for (int v = k - 1; v >= 0; --v) {
        if (!ClassIs(v, kClassVerb)) {
            if (WordIn(v, "<że><żeby><aby><bo><jeśli><jeżeli><gdy><kiedy><który><która><które>"_cp,
                       TWordMatch::IgnoreCase))
                return false;
            continue;
        }
        return InVerbGroup(v) && Word(v).Category == cat::Infinitive && Word(v).Group()->Form == 55 &&
               Word(v).Group()->PersonNumber == 5;
    }
    return false;
}

// An infinitive after a polite "proszę" (past "nie") is a request, which
// Russian makes with the plural imperative: Proszę czekać: Ждите,
// пожалуйста. u is the infinitive, and moves with the words before it.
void TRegulyZdania::TranslatePoliteRequest(int& u) {
    // Unstressed pronouns may stand between: Proszę mi podać,
    // Proszę go nie budzić.
    static const std::string kBetween = "<nie><mi><mu><jej><nam><wam><im><go><ją><je><ich><to><się>"_cp;
    int before = u - 1;
    while (before > 0 && u - before <= 3 &&
           WordIn(before, kBetween, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
        --before;
    // So may an adverb (Proszę najpierw wyłączyć komputer), though not after
    // a "bardzo proszę", which keeps its words.
    if (ValidWord(before) && ClassIs(before, kClassAdverb) &&
        WordIs(before - 1, "proszę"_cp, TWordMatch::IgnoreCase) &&
        !WordIs(before - 2, "bardzo", TWordMatch::IgnoreCase))
        --before;
    if (ContinuesPoliteRequest(before)) {
        // Proszę zamknąć drzwi i usiąść: one proszę asks for both, and
        // Russian says each in the imperative (Закройте дверь и сядьте).
        TCustomWypGrupa& g = *Word(u).Group();
        g.Form = 55;
        g.PersonNumber = 5;
        return;
    }
    if (WordIs(before, "proszę"_cp, TWordMatch::IgnoreCase)) {
        TCustomWypGrupa& g = *Word(u).Group();
        g.Form = 55;
        g.PersonNumber = 5;
        // пожалуйста before the request is set off by a comma.
        std::string& after = WordList.BeforeAfter(before).After;
        if (after.find(',') == std::string::npos) after.insert(0, 1, ',');
        // A Russian imperative takes its pronouns after it: Подайте
        // мне, Не будите его.
        int moved = 0;
        if (TargetLang() == kLangRussian)
            for (int k = u - 1; k > before; --k)
                if (ClassIs(k, kClassPronoun) && !WordIn(k, "<się><to>"_cp, TWordMatch::IgnoreCase)) {
                    WordList.MoveWord(k, GroupEnd(u) + 1);
                    --u;
                    ++moved;
                }
        // And пожалуйста follows the imperative and those pronouns,
        // between commas: Podajcie mi, proszę → Подайте мне,
        // пожалуйста, тот сыр; Не солите, пожалуйста. A "bardzo
        // proszę" keeps its place, and so does the пожалуйста that
        // opens a notice telling the user what to do with a machine
        // (Пожалуйста, введите пароль), unless it speaks to someone
        // by a pronoun or a negation.
        static const std::string kNoticeVerbs =
            "<wprowadzić><wpisać><wybrać><nacisnąć><kliknąć><sprawdzić><spróbować><poczekać>"
            "<zaczekać><podłączyć><wsunąć><włożyć><zobaczyć><uruchomić><zainstalować><zalogować>"
            "<podać><zapisać><skontaktować><ponowić><użyć><wskazać><określić><zgłosić>"_cp;
        const bool notice = moved == 0 && !WordIs(before + 1, "nie", TWordMatch::IgnoreCase) &&
                            InAngleList(Word(u).Lemma, kNoticeVerbs, true, true);
        if (TargetLang() == kLangRussian && !WordList.SoftwareText && !notice &&
            !WordIs(before - 1, "bardzo", TWordMatch::IgnoreCase)) {
            const int to = GroupEnd(u) + moved + 1;
            WordList.MoveWord(before, to);
            const int please = to - 1;
            std::string& mine = WordList.BeforeAfter(please).After;
            std::string& last = WordList.BeforeAfter(please - 1).After;
            // Before a mark of its own it takes the text the verb
            // had before that mark.
            if (WordIn(please + 1, "<,><.><!><?><;><:>") || !ValidWord(please + 1)) mine = last;
            if (last.find(',') == std::string::npos) last.insert(0, 1, ',');
            --u;
        }
    }
}

// The person that the Russian past verb at j, which has no subject of its
// own, shares with an earlier verb of its sentence: that of the nearest verb
// of its own gender and number, or of a subject pronoun standing without a
// verb (но я, кажется, заблудилась: ale chyba się zgubiłam); 0 when there is
// none. A clause between whose verb has a subject of its own is passed by (Я
// злилась, что он не пришёл, но потом поняла: zrozumiałam), and so is a verb
// standing alone between commas right before the verb's clause, as кажется
// does; any other verb ends the search (Когда мы добрались, оказалось, что
// номер отдали: oddali).
int TRegulyZdania::SharedPersonBefore(int j) {
    const int c = Word(j).Category;
    const bool plural = c == cat::RussianPastPlural || c == cat::RussianConditionalPlural;
    const int own = ClauseStart(j);
    int opener = own;
    while (WordIn(opener, "<,><;><:>")) ++opener;
    const bool joined = ClassIs(opener, kClassConjunction) || WordEquals(opener, "kotoryj");
    auto alone = [this](int first, int last) {
        int words = 0;
        for (int k = std::max(first, 0); k <= last; ++k)
            if (!WordIn(k, "<,><.><;><:><?><!>")) ++words;
        return words == 1;
    };
    for (int at = own - 1; at >= 0; at = ClauseStart(at) - 1) {
        const int first = ClauseStart(at), v = FindClauseVerb(at);
        if (v >= 0 && v != j && Word(v).Category == c)
            return OneOf(Word(v).Person, {1, 2, 4, 5}) ? Word(v).Person : 0;
        const int speaker = SpeakerPersonOfVerb(v, c);
        if (speaker > 0 &&
            !WordIn(opener, "<kto><čto><kotoryj><kotoraâ><kotorye>"_cp, TWordMatch::IgnoreCase))
            return speaker;
        // A subject pronoun that the clause's verb, if any, cannot take (но
        // я, кажется,).
        if (v < 0 ||
            OneOf(Word(v).Category, {cat::Present3Sg, cat::Present3Pl, cat::Future3Sg, cat::Future3Pl})) {
            for (int k = std::max(first, 0); k <= at; ++k)
                if (WordIn(k, plural ? "<my><vy>"_cp.view() : "<â><ty>"_cp.view(), TWordMatch::IgnoreCase))
                    return WordIs(k, "â"_cp, TWordMatch::IgnoreCase) ? 1
                           : WordIs(k, "ty", TWordMatch::IgnoreCase) ? 2
                           : WordIs(k, "my", TWordMatch::IgnoreCase) ? 4
                                                                     : 5;
            if (v < 0) continue;
        }
        const bool parenthetical = at == own - 1 && !joined && alone(first, at);
        if (!parenthetical && !ClauseHasSubjectGroup(v, kAnySubject)) return 0;
    }
    return 0;
}

// The first or second person of the present or future verb at v that a
// past of category c may share: Я встаю рано, потому что привыкла (bo się
// przyzwyczaiłam), Я не помню, когда так рано вставала (kiedy wstawałam).
// A past singular of a man or a woman goes with я and ты, a plural with мы;
// a neuter never has a speaker. 0 for anything else.
int TRegulyZdania::SpeakerPersonOfVerb(int v, int c) {
    if (v < 0) return 0;
    const int p = Word(v).Category;
    if (OneOf(c, {cat::Past3SgMasc, cat::Past3SgFem})) {
        if (OneOf(p, {cat::Present1Sg, cat::Future1Sg})) return 1;
        if (OneOf(p, {cat::Present2Sg, cat::Future2Sg})) return 2;
    } else if (c == cat::RussianPastPlural && OneOf(p, {cat::Present1Pl, cat::Future1Pl})) {
        return 4;
    }
    return 0;
}

void TRegulyZdania::SetVerbPersonAndMood() {
    if (SourceLang() == kLangRussian) {
        for (int j = 0; j < WordList.Count(); ++j) {
            WordList.Word(j)->MergeVerbGrammar();
            TCustomWypSlowo& w = Word(j);
            if (!InVerbGroup(j) || w.Category == cat::Silent) continue;
            TCustomWypGrupa& g = *w.Group();
            // A plural second person that opens its clause without вы is an
            // instruction, not a future: Выполните команду is the imperative.
            if (g.Form < 1 && w.Category != cat::Imperative2Pl && !IsQuestion() &&
                (OpensItsClause(j) || StandsByPozalujsta(j) || IsInstructionInSoftwareText(j) ||
                 CommandAfterObjectOrAdverb(j) || CommandAfterVerblessSubordinate(j)) &&
                !ClauseHasVy(j)) {
                const int m = w.Meanings.FindCategoryIn(ByteSet{cat::Imperative2Pl});
                if (m > 0) {
                    w.SelectMeaning(m, true);
                    WordList.Word(j)->MergeVerbGrammar();
                }
            }
            if (g.PersonNumber < 1) g.PersonNumber = w.Person;
            if (g.Form < 1) g.Form = w.FormCode > 0 ? w.FormCode : VerbGroupFormOfCategory(w.Category);
            const int c = w.Category;
            // буду, будешь, будет … are the future of быть, not a present:
            // on its own (Завтра будет тёплая погода) it is the future copula.
            if (cat::PresentForms.Has(c) && g.Form == 1 && w.Lemma == "byt'" && w.Text.starts_with("bud"))
                g.Form = 3;
            const bool past = cat::RussianPastForms.Has(c) || cat::RussianConditionalForms.Has(c);
            if (past && g.PersonNumber < 1 && !ClauseHasSubjectGroup(j, kAnySubject)) {
                // A coordinated verb without a subject shares the person of
                // an earlier verb of its sentence.
                const int person = SharedPersonBefore(j);
                if (person > 0) {
                    w.Person = person;
                    g.PersonNumber = w.Person;
                    g.IncludeFlag(gf::SharedPerson);
                }
            }
            if (past && g.PersonNumber < 1)
                g.PersonNumber = (c == cat::RussianPastPlural || c == cat::RussianConditionalPlural) ? 6 : 3;
        }
        return;
    }

    static const std::string kPronouns[] = {"", "ja0", "ty0", "", "my0", "wy0", ""};
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!InGroup(i)) continue;
        int u = i;
        while (ValidWord(u) && Word(u).Category == cat::Silent) ++u;
        if (!ValidWord(u) || Word(u).Group() != Word(i).Group()) continue;
        TCustomWypGrupa& g = *Word(u).Group();
        int c = Word(u).Category;
        if (InNounGroup(u) && !cat::VerbalNouns.Has(c) && !ParticipleCategories.Has(c)) {
            const int m = Word(u).Meanings.FindCategoryIn(cat::InfinitiveAndVerbForms);
            if (m >= 0) c = Word(u).Meanings.Item(m).Category;
        }
        if (g.PersonNumber == 0) g.PersonNumber = PolishPersonOfCategory(c);
        if (g.Form == 0) g.Form = VerbGroupFormOfCategory(c);
        if (c == cat::Infinitive) TranslatePoliteRequest(u);
        switch (c) {
        case 144:
            g.PersonNumber = 3;
            g.Form = 22;
            Word(u).IncludeFlag(wf::Impersonal144);
            if (WordIs(u + 1, "by")) {
                g.Form = 24;
                Word(u + 1).Emitted = false;
            }
            break;
        case 146:
            g.PersonNumber = 3;
            g.Form = 21;
            Word(u).IncludeFlag(wf::Impersonal146);
            break;
        default: break;
        }
        std::string pronoun;
        if (g.Form != 5 && !Between(g.Form, 52, 55) && Between(g.PersonNumber, 1, 6) &&
            !HasPersonPronounNear(u, g.PersonNumber) && !(g.PersonNumber == 1 && StockFirstPersonOpener(u)))
            pronoun = kPronouns[g.PersonNumber];
        if (pronoun.empty() && InVerbGroup(u) && (g.PersonNumber == 3 || g.PersonNumber == 6) &&
            TargetLang() == kLangRussian)
            pronoun = ThirdPersonPronounFor(u, c);
        // An indirect question names its subject again: Nie pamiętam, czy
        // zamknęłam okno is Я не помню, закрыла ли я окно.
        // Nor does a present "być", which Russian leaves out: the pronoun is
        // then all that is left of the clause's verb (Nie mam rodzeństwa,
        // jestem jedynakiem: …, я единственный ребёнок).
        const bool presentByc = Word(u).Lemma == "być"_cp.view() && cat::PresentForms.Has(c);
        bool again = false;
        if (!pronoun.empty() && !OpensIndirectQuestion(u) && !presentByc) {
            bool earlier = false;
            // mieć of having is у меня, у нас in Russian, which names no
            // subject (Nie mamy zmywarki, więc zmywamy ręcznie: …, поэтому мы
            // моем вручную); so are potrzebować (мне нужно) and wstydzić się
            // (мне стыдно).
            for (int k = 0; k < g.First(); ++k)
                if (WordList.Word(k)->DroppedPronoun == pronoun &&
                    !InAngleList(Word(k).Lemma, "<mieć><potrzebować><wstydzić>"_cp, false, false))
                    earlier = true;
            again = NamesSubjectAgain(u, g.PersonNumber);
            // Said again after another person's clause, it opens its own
            // clause too (więc więcej tam nie wracam: поэтому я больше туда не
            // хожу).
            if (earlier && !again) again = SubjectChangedBefore(u, g.PersonNumber);
            if (earlier && !again) pronoun.clear();
        }
        if (InNounGroup(u))
            for (int k = g.First(); k <= g.Last(); ++k) {
                const TZnaczenia& m = Word(k).Meanings;
                const int first = m.Count() > 0 ? m.Item(0).Category : -1;
                if (cat::ActiveParticiples.Has(first)) g.Form = 61;
                if (cat::PassiveParticiples.Has(first)) g.Form = 7;
                if (cat::VerbalNouns.Has(first)) g.Form = 9;
            }
        if (!pronoun.empty()) {
            WordList.Word(u)->DroppedPronoun = pronoun;
            WordList.Word(u)->PronounOpensClause = again;
        }
        if (g.Form == 2) {
            const int start = ClauseStart(u);
            for (int k = u - 1; k >= start && k >= 0; --k)
                if (WordIn(k, "<gdyby><jeśliby><jeżeliby>"_cp)) {
                    g.IncludeFlag(gf::ConditionalClause);
                    break;
                }
        }
        i = g.Last();
    }
}

} // namespace pramik2
