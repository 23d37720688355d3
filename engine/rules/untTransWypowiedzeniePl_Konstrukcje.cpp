// SPDX-License-Identifier: GPL-3.0-or-later
// Conditional, possession, agent and modal constructions: the Russian
// conditional particles, "u menâ (est') X", "dolžen", "nado" with a dative
// person and the instrumental agent of a passive participle; the Polish
// impersonal "należy" and a reflexive standing apart from its verb. The
// words without a counterpart are hidden, the others get forced equivalents,
// cases, persons and moods that the generation realises.
#include "engine/rules/RegulyKonstrukcji.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

using rules::Between;
using rules::IsNounCategory;
using rules::OneOf;

bool IsPastCategory(int c) {
    return cat::RussianPastForms.Has(c);
}

// Polish possession: the nouns of an age (ma pięć lat), the personal
// pronouns a possessor may be, and the persons that may be missing (nie ma go).
const std::string kPossessionAgeNouns = "<rok><lata><lato>";
const std::string kPossessionPersonal = "<ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one>";
const std::string kPossessionMissingPerson = "<nikogo><niczego><go><jej><ich><mnie><ciebie><nas><was>";

} // namespace

// The person a polite Russian "vy" stands for, by the setting.
int TRegulyKonstrukcji::PolitePersonOfVy() {
    const int v = VyChoice();
    if (v <= 1) return 5;
    if (v <= 3) return 3;
    return 6;
}

// The person of a Russian dative personal pronoun (мне 1, тебе 2, нам 4, вам
// the polite person, им/ним/них 6); 0 for any other word.
int TRegulyKonstrukcji::PersonOfDativePronoun(int d) {
    if (WordIs(d, "mne", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return 1;
    if (WordIs(d, "tebe", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return 2;
    if (WordIs(d, "nam", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return 4;
    if (WordIs(d, "vam", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return PolitePersonOfVy();
    if (WordIn(d, "<nih><nim><im>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return 6;
    return 0;
}

void TRegulyKonstrukcji::AttachReflexiveToModalVerb() {
    // to between the clitic and its verb is the verb's subject or object (Mi
    // się to nie podoba: Мне это не нравится); już, jeszcze and the like
    // qualify the verb (Film się już zaczął: Фильм уже начался).
    static const std::string kSkipped =
        "<nie><nie1><nie2><tego><temu><tym><czegoś><czemuś><czymś><to><już><jeszcze><też><także><nawet>"
        "<chyba><właśnie><naprawdę><wreszcie><znowu><znów><wciąż><ciągle><przecież><dopiero><zaraz>"_cp;
    static const std::string kStops =
        "<się><ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2>"
        "<on30><on31><ona0><ona2><ona30><ona31><ono0><ono3><ono32><my0><wy0>"_cp;
    static const std::string kReflexives = "<się><sobie>"_cp;
    static const std::string kModals =
        "<móc><musieć><mieć><chcieć><zaczynać><zacząć><próbować><spróbować><kończyć><skończyć><przestać>"
        "<przestawać><umieć><potrafić><lubić><woleć><zamierzać><planować><zdążyć><zdążać><powinien>"_cp;
    // The impersonal predicates that take an infinitive: trzeba się spieszyć,
    // można się targować, trzeba było się spieszyć.
    static const std::string kImpersonals = "<należy><trzeba><można><nie można><warto><wolno><potrzeba>"_cp;
    const ByteSet pronounsAdverbs{cat::Pronoun, cat::PronounOther, cat::Adverb};
    for (int i = 0; i < WordList.Count(); ++i) {
        const int c = Word(i).Category;
        const bool participle = ActiveParticipleCategories.Has(c) && c >= 0 && c <= 255;
        if (!cat::InfinitiveAndVerbForms.Has(c) && !participle) continue;
        int r;
        if (participle) {
            r = i + 1;
        } else {
            r = i - 1;
            // The clitic stands second in its clause, so a prepositional
            // phrase may come between it and the verb: "że się na to nie
            // zgadzam", "się do pracy spóźnił". ("to" is still read as a
            // conjunction here, which a preposition rules out.)
            auto inPrepositionalPhrase = [&](int k) {
                if (CategoryIs(k, cat::Preposition)) return k + 1 < i;
                const int c = Word(k).Category;
                return (IsNounCategory(c) || cat::DeterminerTableForms.Has(c) ||
                        CategoryIn(k, pronounsAdverbs) || WordIs(k, "to")) &&
                       CategoryIs(k - 1, cat::Preposition);
            };
            while (r > 0 && !WordIn(r, kStops) &&
                   (CategoryIn(r, pronounsAdverbs) || WordIn(r, kSkipped) || inPrepositionalPhrase(r)))
                --r;
            if (!WordIn(r, kReflexives)) {
                r = i + 1;
                // ci is still the homograph of the dative and the plural of
                // ten here (Podoba ci się: Тебе нравится).
                while (ValidWord(r) && !WordIn(r, kReflexives) &&
                       (CategoryIn(r, pronounsAdverbs) || WordIs(r, "ci", TWordMatch::IgnoreCase)))
                    ++r;
            }
        }
        if (!WordIn(r, kReflexives)) continue;
        // After a modal followed by an infinitive the reflexive belongs to
        // the infinitive, adverbs or the infinitive's pronouns between them
        // or not (zaczynam się zdrowo odżywiać, nie chciała się nim zajmować).
        int infinitive = r + 1;
        while (ClassIs(infinitive, kClassAdverb) || CategoryIn(infinitive, pronounsAdverbs)) ++infinitive;
        if (r > i &&
            (InAngleList(Word(i).Lemma, kModals, false, false) ||
             WordIn(i, kImpersonals, TWordMatch::IgnoreCase) ||
             (WordIs(i, "było"_cp) && WordIn(i - 1, kImpersonals, TWordMatch::IgnoreCase))) &&
            CategoryIs(infinitive, cat::Infinitive))
            continue;
        if (!Word(r).Emitted) continue;
        TCustomWypSlowo& w = Word(i);
        int k = -1;
        if (WordIs(r, "się"_cp)) {
            k = w.Meanings.FindReflexive();
            if (k < 0) k = w.Meanings.FindCode(std::string("<*R><*r><*\x89><*") + "ř>"_cp.str());
            if (k >= 0) w.IncludeFlag(wf::ReflexiveAttached);
        } else {
            k = w.Meanings.FindCode("<*C><*T>");
            if (k >= 0) w.IncludeFlag(wf::ReflexiveAttachedSub);
        }
        if (k > 0) w.SelectMeaning(k, true);
        auto hide = [&] {
            Word(r).Emitted = false;
            if (InGroup(r) && Word(r).Group()->GroupType == gt::DirectObject)
                Word(r).Group()->SetType(gt::None);
        };
        if (k >= 0) {
            hide();
            w.IncludeFlag(wf::Reflexive);
        } else if (TargetLang() == kLangRussian && Word(r).Text == "się"_cp.view()) {
            hide();
            w.IncludeFlag(wf::ReflexiveAcrossModal);
        }
    }
}

// A Polish verb with się and no subject that is no reflexive verb of its own
// says what people do (Tu się nie pali, Mówi się, że…, W Polsce pracuje się
// dużo): Russian says it with the third person plural (Здесь не курят,
// Говорят, что…, В Польше много работают), where the verb with -ся came
// out "не курится", "говорится".
void TRegulyKonstrukcji::TranslatePolishImpersonalSie() {
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        // palić się of a fire is гореть (Dom się pali: Дом горит), but
        // forbidden with no subject it is smoking (Tu się nie pali: Здесь не
        // курят).
        const bool smoking = w.Emitted && HasFlag(i, wf::Reflexive) && w.Lemma == "palić"_cp.view() &&
                             WordIn(i - 1, "<nie><nie1><nie2>", TWordMatch::IgnoreCase);
        if (!w.Emitted || (!HasFlag(i, wf::ReflexiveAcrossModal) && !smoking)) continue;
        if (!OneOf(w.Category, {cat::Present3Sg, cat::Past3SgNeut})) continue;
        // jak, tak or gdzie read as a noun is no subject (Jak się tam
        // jedzie?: Как туда едут?), nor a noun only the accusative reads
        // after the verb (Je się zupę: Едят суп).
        int first = -1, last = -1;
        ClauseSpan(i, first, last);
        bool subject = false;
        for (int s = first; s >= 0 && s <= last && !subject; ++s) {
            if (!InSubjectGroup(s, kAnySubject) || !InGroup(s)) continue;
            const std::string& cases = Word(s).Group()->CaseString;
            const bool accusative =
                s > i && cases.find('1') == std::string::npos && cases.find('4') != std::string::npos;
            subject = !(IsOneWordGroup(s) && ClassIs(s, kClassAdverb)) && !accusative;
        }
        if (subject) continue;
        // robić się is becoming (robi się chłodno: становится), zanosić się
        // is looming; a dative is the one it happens to (Kręci mi się w
        // głowie): none of them is what people do.
        if (InAngleList(w.Lemma, "<robić><zrobić><zanosić><kręcić>"_cp, false, true)) continue;
        bool dative = false;
        for (int k = first; k >= 0 && k <= last && !dative; ++k)
            dative = WordIn(k, "<mi><ci><mu><nam><wam><im><mnie><tobie><jemu>"_cp, TWordMatch::IgnoreCase);
        if (dative) continue;
        // A count before the verb is its subject, in the genitive Polish
        // counts people with (Kilku turystów zgubiło się w lesie: Несколько
        // туристов заблудились в лесу).
        bool counted = false;
        for (int k = first; k >= 0 && k < i && !counted; ++k)
            counted =
                (cat::QuantifierForms.Has(Word(k).Category) && InNounGroup(k)) ||
                WordIn(k, "<wielu><kilku><paru><kilkunastu><kilkudziesięciu>"_cp, TWordMatch::IgnoreCase);
        if (counted) continue;
        if (smoking) w.ReplaceEquivalent("kurit' *5");
        w.ExcludeFlag(wf::ReflexiveAcrossModal);
        w.PersonOverride = 6;
        w.SubjectNumber = TLiczba::Plural;
    }
}

void TRegulyKonstrukcji::TranslateRussianDolzen() {
    static const std::string kByl = "<byl><byla><bylo><byli>"_cp;
    static const std::string forms[] = {"dolžen"_cp, "dolžna"_cp, "dolžno"_cp, "dolžny"_cp};
    bool changed = false;
    for (int i = 0; i < WordList.Count(); ++i) {
        int category = 0;
        for (int k = 0; k < 4; ++k)
            if (WordIs(i, forms[k], TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
                category = 114 + k;
        if (category == 0) continue;
        const bool byl = WordIn(i + 1, kByl, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
                         WordIn(i - 1, kByl, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
        if (!(FindClauseVerb(i) < 0 || byl || CategoryIs(i + 1, cat::Infinitive) ||
              CategoryIs(i - 1, cat::Infinitive)))
            continue;
        if (!InGroup(i)) {
            BuildVerbGroup(i);
        } else if (IsOneWordGroup(i)) {
            TCustomWypGrupa& g = *Word(i).Group();
            g.Kind = kGroupVerb;
            g.SetType(1);
            // Read as a short adjective, the word may have been linked to the
            // noun group before it; as a verb it agrees with its subject.
            g.ExcludeFlags(GroupFlags({gf::Coordinated, gf::LinkLeft}));
        }
        if (InGroup(i)) Word(i).Group()->IncludeFlag(gf::GenderOfSubject);
        if (category == cat::RussianPastPlural) {
            // The plural's gender is the subject's (Polish tells the
            // masculine personal one), not that of the adjective reading.
            Word(i).Gender = TRodzaj::None;
            if (InGroup(i)) Word(i).Group()->SourceGender = TRodzaj::None;
        }
        Word(i).SetCategory(category);
        if (WordIn(i + 1, kByl, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            Word(i + 1).Emitted = false;
        // Without "byl" the obligation is in the present: the past category
        // only gives the generator the gender and number.
        if (!byl && InGroup(i)) Word(i).Group()->TenseCode = 1;
        // Help text states what a field or a setting needs (Поле должно
        // содержать ссылку: Pole musi zawierać odwołanie); advice and duty
        // elsewhere are powinien.
        Word(i).ForceEquivalent(WordList.SoftwareText ? "musieć *5"_cp.str() : std::string("powinien *5"));
        WordList.Word(i)->RereadFirstMeaningGrammar(category);
        // я должен, ты должен: the pronoun's group reads as the third person
        // beside the masculine form, which would give "Powinien" for
        // Powinienem, Powinieneś.
        const int s = WordIn(i - 1, "<ne><ne1>", TWordMatch::IgnoreCase) ? i - 2 : i - 1;
        if (WordIs(s, "â"_cp, TWordMatch::IgnoreCase)) Word(i).SubjectPerson = 1;
        if (WordIs(s, "ty", TWordMatch::IgnoreCase)) Word(i).SubjectPerson = 2;
        changed = true;
    }
    // The clauses are marked again, with the passes of their step.
    if (changed) RunStepGroup(29);
}

void TRegulyKonstrukcji::TranslateRussianConditional() {
    static const std::string kParticles =
        "<by><b><esli by><esli b><kogda by><kogda b><slovno by><slovno b><hot' by><hotâ by><hotâ b><čtóby>"
        "<čtób><âkoby><daby><dlâ togó čtóby><dlâ togó čtób><čem by>"_cp;
    static const std::string kEndings[] = {"", "m", "ś"_cp, "", "śmy"_cp, "ście"_cp, ""};
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIn(i, kParticles, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) continue;
        int v = -1;
        if (i > 0 && WordIn(i, "<by><b>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
            IsPastCategory(Word(i - 1).Category))
            v = i - 1;
        // если бы не пробки, …: the condition has no verb of its own, and
        // the verb after the comma is the consequence's (gdyby nie korki).
        const bool esliBy =
            WordIn(i, "<esli by><esli b>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
        if (v < 0) {
            for (int k = i + 1; ValidWord(k) && !(esliBy && WordIs(k, ",")); ++k)
                if (IsFiniteVerbCategory(Word(k).Category)) {
                    if (IsPastCategory(Word(k).Category)) v = k;
                    break;
                }
        }
        // No verb: nothing to rebuild; the particle keeps its own equivalent.
        if (v < 0) continue;
        // "я бы пошёл" loses its pronoun in Polish, and "bym" cannot open the
        // clause: the ending joins the verb as after "пошёл бы я"
        // ("poszedłbym", "dzisiaj nic nie kupiłabym").
        const bool joinsVerb =
            v < i || (WordIn(i, "<by><b>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
                      IsDroppableSubjectPronoun(i - 1));
        if (joinsVerb) {
            Word(i).Emitted = false;
            if (InGroup(v)) Word(v).Group()->TenseCode = 4;
            continue;
        }
        int p = Word(v).Person;
        if (p == 5 && WordIn(v - 1, "<vy><Vy>")) p = PolitePersonOfVy();
        if (InGroup(v) && p < 1) p = Word(v).Group()->PersonNumber;
        if (Between(p, 1, 6)) Word(i).TextAfter = kEndings[p] + Word(i).TextAfter;
        if (InGroup(v)) Word(v).Group()->Person = Between(p, 4, 6) ? 6 : 3;
    }
}

// With an impersonal predicate and an infinitive nobody is the subject: the
// groups of first..last that could be subject or object are objects.
void TZapytaniaPl::MakeSubjectOrObjectGroupsObjects(int first, int last) {
    for (int k = first; k <= last; ++k)
        if (GroupTypeIs(k, gt::SubjectOrObject)) Word(k).Group()->SetType(gt::DirectObject);
}

void TRegulyKonstrukcji::MarkImpersonalNalezy() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIn(i, "<należy><należało>"_cp) || HasFlag(i, wf::Reflexive)) continue;
        // An infinitive right after it says what is to be done, whatever
        // names stand in the clause (należy wprowadzić wartość w polu
        // Pozycja: the name of the field is no subject).
        int next = i + 1;
        while (
            (ClassIn(next, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle)) ||
             WordIn(next, "<również><także><też><najpierw><zawsze><tylko><wtedy><wówczas><następnie>"_cp)) &&
            !WordIn(next, "<nie><nie1><nie2>"))
            ++next;
        const bool infinitiveNext = CategoryIs(next, cat::Infinitive);
        if (!infinitiveNext && ClauseHasSubjectGroup(i, {.Nominative = true})) continue;
        int first, last;
        ClauseSpan(i, first, last);
        bool infinitive = false;
        for (int k = first; k <= last && k >= 0; ++k)
            infinitive = infinitive || CategoryIs(k, cat::Infinitive);
        if (!infinitive) continue;
        MakeSubjectOrObjectGroupsObjects(first, last);
        const bool present = WordIs(i, "należy"_cp);
        SetWordText(i, present ? rules::RuleKeyText("należy1", kLangPolish)
                               : rules::RuleKeyText("należało1", kLangPolish));
        Word(i).SetCategory(cat::ImpersonalPredicative);
    }
}

void TRegulyKonstrukcji::TranslateRussianPossession() {
    // The construction fills a clause: it opens the utterance (after
    // conjunctions) or follows a comma or a conjunction, and the possessed
    // group closes it. Adverbs may stand between its parts ("у меня уже
    // нет времени").
    const TZbiorKlas adverbs = WordClassBit(kClassAdverb);
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!WordIs(i, "u", TWordMatch::IgnoreHomonymNumber) || !InPrepositionalGroup(i + 1)) continue;
        if (VisitAtOwner(i) || TranslateRussianOwnedNothing(i) || TranslateRussianThingHadFirst(i)) continue;
        const int x = i + 1;
        // A pronoun possessor stands alone ("у меня их" is two groups).
        if (ClassIs(x, kClassPronoun) && !IsOneWordGroup(x)) continue;
        int before = i - 1;
        while (before >= 0 && ClassIs(before, kClassConjunction)) --before;
        // A conjunction of several words (потому что, так что) is one phrase
        // after its comma.
        const bool opensClause = before < 0 || WordIs(before, ",") || ClassIs(i - 1, kClassConjunction) ||
                                 (ClassIs(i - 1, kClassPhrase) && WordIs(i - 2, ","));
        // не is an adverb too, and must not be skipped with the others (у
        // нас не было денег); ещё and уже may be particles (у неё ещё нет
        // паспорта).
        int k = GroupEnd(x) + 1;
        while (IsPrepositionBeforeGroup(k) && InPrepositionalGroup(k + 1)) k = GroupEnd(k + 1) + 1;
        while (ClassIn(k, adverbs | WordClassBit(kClassParticle)) &&
               !WordIn(k, "<ne><net>", TWordMatch::IgnoreHomonymNumber))
            ++k;
        int n = -1, b = -1;
        if (WordIn(k, "<ne><net>", TWordMatch::IgnoreHomonymNumber)) n = k++;
        const bool est = WordIs(k, "est'", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
        if (ValidWord(k) && (Word(k).Lemma == rules::RuleKeyText("byt'", kLangRussian) ||
                             (est && Word(k).Meanings.FindCategoryIn(cat::InfinitiveAndVerbForms) >= 0)))
            b = k++;
        // A place or a time may stand before the possessed group too (у меня
        // с собой только крупные купюры: mam przy sobie tylko duże banknoty).
        for (;;) {
            k = SkipClasses(k, adverbs | WordClassBit(kClassParticle), false);
            if (!IsPrepositionBeforeGroup(k) || !InPrepositionalGroup(k + 1)) break;
            k = GroupEnd(k + 1) + 1;
        }
        // "ни X, ни Y": the particle before the possessed group.
        if (n >= 0 && WordIs(k, "ni")) ++k;
        // An adverb of degree may open the possessed group (очень красивый голос).
        int start = GroupStart(k);
        while (start < k && ClassIs(start, kClassAdverb)) ++start;
        if (!InPlainNounGroup(k) || start != k) continue;
        const int y = k;
        // Elsewhere in its clause (after a time phrase: "В пятницу у нас
        // короткий день") the construction holds when the clause has no
        // verb of its own.
        const int clauseVerb = FindClauseVerb(i);
        if (!opensClause && !(clauseVerb < 0 || clauseVerb == b)) continue;
        // After the possessed group only adverbs, prepositional groups and
        // coordinated groups may follow before the end of the clause.
        int after = GroupEnd(y) + 1;
        while (ValidWord(after) && !WordIn(after, "<,><.><!><?><;><:>") &&
               !ClassIs(after, kClassConjunction)) {
            // A comparative after it says what the thing is like (размер
            // побольше: większy rozmiar).
            if (ClassIs(after, kClassAdverb) || CategoryIs(after, cat::RussianComparative))
                ++after;
            else if (after == GroupEnd(y) + 1 && ClassIs(y, kClassNumeral) && InPlainNounGroup(after) &&
                     GroupCaseIn(after, "2B", false))
                // what a numeral counts (двое детей) is a group of its own
                after = GroupEnd(after) + 1;
            else if (IsPrepositionBeforeGroup(after))
                after = GroupEnd(after + 1) + 1;
            else
                break;
        }
        if (ValidWord(after) && !WordIn(after, "<,><.><!><?><;><:>") && !ClassIs(after, kClassConjunction))
            continue;
        // и with a verb after it opens a clause of its own, whose subject would
        // be taken for a second thing possessed (у него температура и врач
        // велел: lekarza kazał).
        if (ClassIs(after, kClassConjunction) && VerbBeforeComma(after)) continue;
        TCustomWypGrupa& gy = *Word(y).Group();
        const bool net = n >= 0 && WordIs(n, "net", TWordMatch::IgnoreHomonymNumber);
        const bool ne = n >= 0 && WordIs(n, "ne", TWordMatch::IgnoreHomonymNumber);
        // The clause roles may have narrowed the group to an accusative
        // (детей: "D"); the head's own readings still hold the genitive.
        const std::string& headCases = Word(GroupEnd(y)).CaseString;
        const bool genitive =
            GroupCaseIn(y, "2B", false) || headCases.find_first_of("2B") != std::string::npos;
        // A quantity before the genitive is what is had (у нас мало
        // времени: mamy mało czasu); the genitive stays.
        const bool quantity = n < 0 && genitive && y > x + 1 &&
                              WordIn(y - 1, "<malo><mnogo><nemnogo><dostatočno><stol'ko><polno>"_cp,
                                     TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
        bool holds;
        if (b < 0) {
            const char first = gy.CaseString.empty() ? 0 : gy.CaseString[0];
            holds = (n < 0 && (first == '1' || first == 'A')) || (net && genitive) || quantity;
        } else {
            // The present "est'" is the commonest form of the construction.
            const int form = Word(b).Group() ? Word(b).Group()->Form : 0;
            const bool formOk = est || form == 2 || form == 3 || form == 4;
            // The clause pass may read "есть" as the copula and its noun as the
            // complement: that noun is the thing possessed.
            const bool complement = gy.GroupType == gt::None || gy.GroupType == gt::PredicateNoun;
            // A plural beside a subjectless есть is type 35 (у вас есть братья), a numeral an object.
            const bool numeral = ClassIs(y, kClassNumeral) && gy.GroupType == gt::DirectObject;
            const bool subject = OneOf(gy.GroupType, {gt::Subject, gt::SubjectOrObject}) ||
                                 (est && gy.GroupType == 35) || numeral;
            holds = formOk &&
                    ((n < 0 && subject) || (ne && genitive) || (n < 0 && est && complement) || quantity);
        }
        if (!holds) continue;
        Word(i).Emitted = false;
        TCustomWypGrupa& gx = *Word(x).Group();
        gx.ChosenCase = TPrzypadek::Nominative;
        gx.SetType(10);
        gy.ChosenCase = n < 0 && !quantity ? TPrzypadek::Accusative : TPrzypadek::Genitive;
        // After нет and не было a form that can be the genitive singular is
        // that (у меня не было машины: nie miałem samochodu); the plural
        // would be машин.
        if (n >= 0 && headCases.find('2') != std::string::npos) {
            gy.CaseString = "2";
            gy.SourceNumber = TLiczba::Singular;
        } else if (n >= 0) {
            gy.CaseString = "B";
        }
        if (gy.GroupType == gt::Subject || gy.GroupType == gt::SubjectOrObject ||
            gy.GroupType == gt::PredicateNoun || gy.GroupType == 35)
            gy.SetType(gt::DirectObject);
        CoordinatePossessed(after, gy.ChosenCase);
        // The first and second persons are in the Polish verb (Mam, Nie
        // mamy): their pronoun is left out, as Polish does.
        SayPossessionWithMiec(i, x, b, n);
    }
}

// The verb mieć of the owner x after у at i: in the tense of быть at b, else
// the present after нет at n, carried by у where the owner's pronoun goes,
// before the polite noun (Ma Pan mało czasu), or after the owner.
void TRegulyKonstrukcji::SayPossessionWithMiec(int i, int x, int b, int n) {
    bool dropped = false;
    const int person = OwnerPersonAfterU(x, dropped);
    if (dropped) Word(x).Emitted = false;
    if (b >= 0) {
        PossessionVerb(i, b, person);
        return;
    }
    TCustomWypGrupa& gx = *Word(x).Group();
    const std::string& miec = PolishMiecPresent(person);
    if (n >= 0) {
        Word(n).FoundAfter.push_back(" " + miec);
    } else if (dropped) {
        // The word "u" carries the verb in place of the hidden owner.
        Word(i).Emitted = true;
        Word(i).NumberText = miec;
    } else if (WordIs(x, "vas", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
               VyChoice() >= 2) {
        gx.BeforeTexts.push_back(Word(i).SentenceStart || i == 0 ? CapitalizeWord(miec, false) : miec);
    } else {
        gx.AfterTexts.push_back(" " + miec);
    }
}

// A person after у beside a verb of something that befalls their things is
// the Polish dative: у меня сломался ноутбук is zepsuł mi się laptop, у него
// лопнуло колесо pękło mu koło (with болеть the accusative: boli mnie). The possession above has taken у +
// есть/быть and the clauses without a verb; у before a place (у нас в парке) stays.
void TRegulyKonstrukcji::TranslateRussianPersonAffected() {
    if (TargetLang() != kLangPolish) return;
    static const std::string kPersons = "<menâ><tebâ><nego><neë><nee><nas><vas><nih>"_cp;
    for (int i = 0; i + 1 < WordList.Count(); ++i) {
        // The possession above may have made у carry mieć (Jeśli macie mało
        // pieniędzy).
        if (!WordIs(i, "u", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) || !Word(i).Emitted ||
            !Word(i).NumberText.empty() || !InPrepositionalGroup(i + 1))
            continue;
        const int x = i + 1;
        // A person named by a noun hurts as well (у мамы болят ноги: mamę
        // bolą nogi); that noun keeps its place before the verb. Only what
        // hurts is said so of a noun: у окна is a place.
        const bool named = !ClassIs(x, kClassPronoun) && ValidWord(NounGroupHead(x)) &&
                           ClassIs(NounGroupHead(x), kClassNoun);
        if (!named && (!IsOneWordGroup(x) ||
                       !WordIn(x, kPersons, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)))
            continue;
        const int after = named ? GroupEnd(x) + 1 : x + 1;
        if (IsPrepositionBeforeGroup(after) || ClassIs(after, kClassNoun) ||
            WordIn(after, "<doma><zdes'><tam><tut>"_cp, TWordMatch::IgnoreCase))
            continue;
        const int v = FindClauseVerb(i);
        if (v < 0 || !cat::FiniteVerbForms.Has(Word(v).Category) || !InVerbGroup(v)) continue;
        if (WordIn(v, "<byt'><est'><byvat'>"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
            WordInList(v, "<byt'><byvat'><ležat'><stoât'><viset'><nahodit'sâ>"_cp))
            continue;
        // What hurts takes the person in the accusative: у меня болит голова
        // is boli mnie głowa.
        const bool pain = WordInList(v, "<bolet'>"_cp);
        if (named && !pain) continue;
        // Something of the person's is the subject: a noun group of its own.
        if (!ClauseHasSubjectGroup(v, kAnySubject)) continue;
        Word(i).Emitted = false;
        TCustomWypGrupa& g = *Word(x).Group();
        g.ChosenCase = pain ? TPrzypadek::Accusative : TPrzypadek::Dative;
        g.SetType(pain ? gt::DirectObject : gt::DativeObject);
        // The dative is a clitic: it follows the verb it stood before.
        if (v > x && !named) WordList.MoveWord(x, v + 1);
    }
}

const std::string& TRegulyKonstrukcji::PolishMiecPresent(int person) {
    static const std::string kMiec[] = {"ma", "mam", "masz", "ma", "mamy", "macie", "mają"_cp};
    return kMiec[Between(person, 1, 6) ? person : 0];
}

// Russian age, "Мне двадцать пять лет" ("было" in the past), is Polish mieć:
// "Mam dwadzieścia pięć lat". The dative person becomes the subject (its
// pronoun left out in the first and second persons) and the years its object.
void TRegulyKonstrukcji::TranslateRussianAge() {
    const TZbiorKlas adverbs = WordClassBit(kClassAdverb);
    for (int d = 0; d < WordList.Count(); ++d) {
        if (!IsNounGroupStart(d) || InPrepositionalGroup(d) || !GroupCaseIn(d, "3C", false) ||
            GroupCaseIn(d, "1A", false))
            continue;
        int k = SkipClasses(GroupEnd(d) + 1, adverbs, false);
        int b = -1;
        if (WordIn(k, "<bylo><budet>", TWordMatch::IgnoreCase)) b = k++;
        k = SkipClasses(k, adverbs, false);
        if (!IsNounGroupStart(k) || InPrepositionalGroup(k)) continue;
        // The years: numeral groups ("двадцать" "пять лет") ending in год
        // (лет, года).
        const int n = k;
        bool number = false;
        int years = -1;
        for (int j = n; years < 0 && InNounGroup(j) && !InPrepositionalGroup(j) && j <= n + 4; ++j) {
            number = number || HasFlag(j, wf::Number) || ClassIs(j, kClassNumeral);
            if (WordIn(j, "<god><goda><let>", TWordMatch::IgnoreCase)) years = j;
        }
        if (!number || years < 0) continue;
        // A verb after a comma belongs to the next clause ("Бабушке
        // восемьдесят лет, она плохо видит").
        const int verb = FindClauseVerb(d);
        bool verbBeyond = false;
        for (int j = years + 1; verb > years && j < verb && !verbBeyond; ++j) verbBeyond = WordIs(j, ",");
        if (verb >= 0 && verb != b && !verbBeyond) continue;
        int person = PersonOfDativePronoun(d);
        if (person == 0) person = Word(d).Group()->SourceNumber == TLiczba::Plural ? 6 : 3;
        TCustomWypGrupa& gd = *Word(d).Group();
        gd.ChosenCase = TPrzypadek::Nominative;
        gd.SetType(gt::Subject);
        // The third person goes too, as a subject pronoun would (Когда ей
        // было четыре года: Kiedy miała cztery lata), unless another third
        // person came before.
        const bool third =
            WordIn(d, "<emu><ej><im>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
            WordList.Context().Settings.RuPomijajZaimki && !AnotherThirdPersonSubjectBefore(d);
        if (IsOneWordGroup(d) && ClassIs(d, kClassPronoun) &&
            (OneOf(person, {1, 2, 4}) ||
             (person == 5 && WordIs(d, "vam", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) ||
             third))
            Word(d).Emitted = false;
        for (int j = n; j <= years; j = GroupEnd(j) + 1)
            if (InNounGroup(j)) Word(j).Group()->ChosenCase = TPrzypadek::Accusative;
        if (b >= 0) {
            Word(b).ForceEquivalent("mieć *59"_cp);
            if (InGroup(b)) Word(b).Group()->Person = person;
        } else {
            Word(n).Group()->BeforeTexts.push_back(PolishMiecPresent(person));
        }
        d = years;
    }
}

void TRegulyKonstrukcji::TranslateRussianInstrumentalAgent() {
    for (int i = 0; i < WordList.Count(); ++i) {
        const int c = Word(i).Category;
        if (IsNounGroupEnd(i) && c >= 0 && c <= 255 && PassiveParticipleCategories.Has(c)) {
            int k = SkipClasses(i + 1, WordClassBit(kClassAdverb), false);
            if (IsPrepositionBeforeGroup(k)) k = GroupEnd(k + 1) + 1;
            if (WordIs(k, "im") && IsOneWordNounGroup(k) && GroupCaseIn(k + 1, "5E", false)) ++k;
            if (InNounGroup(k) && GroupCaseIn(k, "5E", false)) {
                TCustomWypGrupa& g = *Word(k).Group();
                g.ChosenCase = TPrzypadek::Accusative;
                g.BeforeTexts.push_back("przez");
                Word(k).IncludeFlag(wf::AgentPrzez);
            }
        } else if (WordIn(i, "<odin><odna><odno>", TWordMatch::IgnoreHomonymNumber) &&
                   WordIs(i + 1, "iz", TWordMatch::IgnoreHomonymNumber) && InNounGroup(i + 2) && InGroup(i)) {
            const TRodzaj gender = Word(i + 2).Group()->SourceGender;
            if (IsKnown(gender) && !GetGenderCases(Word(i).GenderCases, gender).empty())
                Word(i).Group()->IncludeFlag(gf::GenderLinkRight);
        }
    }
}

void TRegulyKonstrukcji::TranslateRussianNado() {
    // "nužno" says the same as "nado"; "prišlos'", "pridëtsâ" and
    // "prihoditsâ" with a dative person are the obligation in the past, the
    // future and the present: all are Polish "musieć" in the person of the
    // dative.
    static const std::string kPredicatives = "<nado1><neobhodimo><nužno>"_cp;
    static const std::string kPrijtis = "<prišlos'><pridëtsâ><pridetsâ><prihoditsâ>"_cp;
    for (int i = 0; i < WordList.Count(); ++i) {
        const bool verb = WordIn(i, kPrijtis, TWordMatch::IgnoreCase);
        if (!verb && !WordIn(i, kPredicatives, TWordMatch::IgnoreCase)) continue;
        if (FindWordInClause(i, "<bylo><budet>", TWordMatch::IgnoreCase) >= 0) continue;
        // A verb of its own between the commas around надо makes it no
        // predicate (когда идёт дождь, а мне надо ехать: the verb is in the
        // clause before the comma).
        int first, last;
        CommaSpan(i, first, last);
        bool finite = false;
        for (int k = first; k <= last; ++k) finite = finite || (k != i && IsFiniteVerb(k));
        if (finite) continue;
        const int inf = FindCategory(i + 1, ByteSet{cat::Infinitive}, false);
        if (!ValidWord(inf) || inf - i < 1 || inf - i > 3) {
            if (!verb) PutNadoBeforeItsInfinitive(i);
            continue;
        }
        int d = -1;
        // A group that may be the nominative is the subject or the object
        // of the infinitive ("Сочинение нужно сдать"), not the person.
        // A relative word after its preposition (в которой необходимо
        // создать) is no person.
        for (int j = ClauseStart(i); j >= 0 && j <= inf && d < 0; ++j)
            if (InNounGroup(j) && !InPrepositionalGroup(j) && GroupCaseIn(j, "3C", false) &&
                !GroupCaseIn(j, "1A", false) && SkipNegationAdverbsPrepGroups(GroupEnd(j) + 1, false) >= i)
                d = j;
        if (d < 0) {
            // Without a person the obligation is nobody's in particular:
            // придётся ночевать, пришлось нести are trzeba będzie nocować,
            // trzeba było nieść (never a neuter musiało).
            if (verb) {
                const bool past = IsPastCategory(Word(i).Category);
                const bool present = WordIs(i, "prihoditsâ"_cp, TWordMatch::IgnoreCase);
                Word(i).ForceEquivalent(past      ? "trzeba *9 było *9"_cp.view()
                                        : present ? "trzeba *9"_cp.view()
                                                  : "trzeba *9 będzie *9"_cp.view());
            }
            continue;
        }
        TCustomWypGrupa& gd = *Word(d).Group();
        gd.SetType(9);
        std::string cut;
        for (char ch : gd.CaseString)
            if (ch == '3' || ch == 'C') cut += ch;
        gd.CaseString = cut;
        gd.ChosenCase = TPrzypadek::Nominative;
        int person = PersonOfDativePronoun(d);
        if (person == 0 && cut.find('3') != std::string::npos) {
            person = 3;
        } else if (person == 0) {
            gd.SourceNumber = TLiczba::Plural;
            person = 6;
        }
        // The person of the first and second persons is in the Polish verb
        // (Muszę, Musieliśmy): their pronoun is left out, as Polish does.
        if (OneOf(person, {1, 2, 4}) ||
            (person == 5 && WordIs(d, "vam", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)))
            if (IsOneWordGroup(d) && ClassIs(d, kClassPronoun)) Word(d).Emitted = false;
        if (!InGroup(i)) BuildVerbGroup(i);
        const bool past = verb && IsPastCategory(Word(i).Category);
        if (WordIn(i, "<pridëtsâ><pridetsâ>"_cp, TWordMatch::IgnoreCase) && MustInFuture(i, d, person))
            continue;
        if (past) {
            // The past of musieć agrees with its person: the singular in the
            // masculine (the dative does not tell the gender), the plural in
            // the plural.
            const int category = Between(person, 4, 6) ? cat::RussianPastPlural : cat::Past3SgMasc;
            Word(i).SetCategory(category);
            WordList.Word(i)->RereadFirstMeaningGrammar(category);
            if (Between(person, 4, 6)) Word(i).Gender = TRodzaj::None;
        }
        Word(i).ForceEquivalent("musieć *52"_cp);
        if (InGroup(i)) {
            Word(i).Group()->Person = person;
            Word(i).Group()->PersonNumber = person;
            if (!past) Word(i).Group()->TenseCode = 1;
        }
    }
}

// Записываться надо заранее, выходить надо не позже восьми: an infinitive
// before надо or нужно nobody's in particular follows trzeba in Polish
// (trzeba się zapisywać wcześniej, trzeba wychodzić).
void TRegulyKonstrukcji::PutNadoBeforeItsInfinitive(int i) {
    const int inf = i - 1;
    if (!CategoryIs(inf, cat::Infinitive) || !Word(inf).Emitted) return;
    for (int k = ClauseStart(i); k >= 0 && k < inf; ++k)
        if (InNounGroup(k) && GroupCaseIn(k, "3C", false) && !GroupCaseIn(k, "1A", false)) return;
    if (Word(inf).SentenceStart || Word(inf).CapitalisedSource) {
        Word(i).CapitalisedSource = true;
        Word(inf).CapitalisedSource = false;
    }
    WordList.MoveWord(i, inf);
}

// Asking what one is to do, Russian names the one who asks in the dative
// with the bare infinitive: Czy mam zadzwonić?: Мне позвонить?; Co mam
// zrobić?: Что мне сделать?; Nie wiem, gdzie mamy czekać: Не знаю, где нам
// ждать. True when the present mieć at v, of the first person, was so
// rendered.
bool TRegulyKonstrukcji::AskWhatToDo(int v) {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    const int c = Word(v).Category;
    if ((c != cat::Present1Sg && c != cat::Present1Pl) || WordIn(v - 1, "<nie><nie1><nie2>", kAny))
        return false;
    int first, last;
    ClauseSpan(v, first, last);
    if (first < 0) return false;
    bool asks = EndsWith("?") && first == 0;
    // How many times must I tell you asks nothing (Ile razy mam ci mówić?:
    // Сколько раз я должен тебе говорить?).
    for (int k = first; k < v; ++k)
        if (WordIn(k, "<ile><ilu>", kAny)) return false;
    for (int k = first; k < v; ++k)
        asks =
            asks || WordIn(k, "<czy><czy2><czy4><co><czego><gdzie><dokąd><jak><kiedy><kogo><komu>"_cp, kAny);
    if (!asks) return false;
    const int s = FindSubjectGroupWord(v, kSubjectNotByAgreement);
    if (s >= 0 && GroupTypeIs(s, gt::Subject)) {
        if (!IsOneWordGroup(s) || !WordIn(s, "<ja><my>", TWordMatch::IgnoreCase)) return false;
        Word(s).Emitted = false;
    }
    WordList.Word(v)->DroppedPronoun.clear();
    Word(v).NumberText = c == cat::Present1Sg ? "mne" : "nam";
    Word(v).TargetLanguage = TargetLang();
    return true;
}

// Polish "X ma Y" is Russian "u X (est') Y": the possessor goes into the
// genitive after "u", the thing possessed becomes the nominative (the
// genitive under "nie", with "net"), and the verb is left out in the present,
// "est'" in a question, a form of byt' in the past and the future. Age ("X
// ma N lat") is the dative without "u": "Mne dvadcat' pât' let". A "mieć"
// with an infinitive is the modal ("ma skrócić") and a few fixed phrases keep
// "imet'" (mieć nadzieję, rację, znaczenie ...).
void TRegulyKonstrukcji::TranslatePolishModalMiec() {
    // должен by gender and number: masculine, feminine, neuter, plural.
    static const std::string kDolzen[] = {"dolžen"_cp, "dolžna"_cp, "dolžno"_cp, "dolžny"_cp};
    static const std::string kByl[] = {" byl", " byla", " bylo", " byli"};
    for (int v = 0; v < WordList.Count(); ++v) {
        if (Word(v).Lemma != "mieć"_cp.view() || !InGroup(v) || Word(v).Group()->Kind != kGroupVerb) continue;
        const int c = Word(v).Category;
        const bool present = cat::PresentForms.Has(c), past = cat::PastForms.Has(c);
        if (!present && !past) continue;
        // The infinitive follows at once, past adverbs and się; the
        // dictionary may lack it, so an unknown word ending in -ć counts.
        int k = SkipClasses(v + 1, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle), false);
        // An unstressed object pronoun may come between (Ile razy mam ci
        // powtarzać: Сколько раз я должен тебе повторять).
        for (int n = 0; n < 2 && WordIn(k, "<mi><ci><mu><jej><nam><wam><im><go><ją><je><cię><mnie><to>"_cp,
                                        TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
             ++n)
            ++k;
        const int inf = WordIs(k, "się"_cp) ? k + 1 : k;
        // A pronoun passed over may have been taken for a clause's start.
        if (!ValidWord(inf) ||
            (ClauseStart(inf) != ClauseStart(v) && !Between(ClauseStart(inf), v + 1, inf - 1)))
            continue;
        const bool infinitive = CategoryIs(inf, cat::Infinitive) ||
                                (Word(inf).NotFound && Word(inf).Text.ends_with("ć"_cp.view()));
        if (!infinitive) continue;
        if (AskWhatToDo(v)) continue;
        int form = 0;
        if (past) {
            form = OneOf(c, {cat::Past1SgFem, cat::Past2SgFem, cat::Past3SgFem}) ? 1
                   : c == cat::Past3SgNeut                                       ? 2
                   : c >= cat::Past1PlPersonal                                   ? 3
                                                                                 : 0;
        } else if (OneOf(c, {cat::Present1Pl, cat::Present2Pl, cat::Present3Pl})) {
            form = 3;
        } else if (c == cat::Present3Sg) {
            const int s = FindSubjectGroupWord(v, kSubjectNotByAgreement);
            if (WordIs(s, "ona")) form = 1;
            if (WordIs(s, "ono")) form = 2;
        }
        // A third-person noun subject: должен agrees with its Russian
        // equivalent (spotkanie miało: встреча должна была).
        if (OneOf(c, {cat::Present3Sg, cat::Past3SgMasc, cat::Past3SgFem, cat::Past3SgNeut})) {
            const int s = FindSubjectGroupWord(v, kSubjectNotByAgreement);
            const int h = s >= 0 ? NounGroupHead(s) : -1;
            if (ValidWord(h) && ClassIs(h, kClassNoun)) {
                const TRodzaj gender = Word(h).EquivalentTargetGender();
                const TLiczba number = Word(h).EquivalentTargetNumber();
                if (number == TLiczba::Plural)
                    form = 3;
                else if (IsKnown(gender))
                    form = gender <= TRodzajRu::MasculineInanimate  ? 0
                           : gender <= TRodzajRu::FeminineInanimate ? 1
                                                                    : 2;
            }
        }
        Word(v).NumberText = kDolzen[form] + (past ? kByl[form] : std::string());
        Word(v).TargetLanguage = TargetLang();
    }
    // powinien is должен in the gender and number its own ending tells
    // (powinna: должна, powinno: должно, powinni, powinny: должны); the
    // dictionary's one form would leave Она должен идти.
    for (int v = 0; v < WordList.Count(); ++v) {
        if (Word(v).Lemma != "powinien"_cp.view() || !Word(v).NumberText.empty()) continue;
        const std::string text = LowerCase1250(Word(v).Text);
        int form = 0;
        if (text.starts_with("powinn")) {
            const std::string_view ending = std::string_view(text).substr(6);
            form = ending.starts_with("a") ? 1 : ending == "o" ? 2 : 3;
        }
        // Pan or pani spoken to is вы, with the plural (Powinna pani
        // odpocząć: Вы должны отдохнуть).
        const int s = FindSubjectGroupWord(v, {.Nominative = true, .GenderOfSubject = true});
        if (s >= 0 && GroupTypeIs(s, gt::Subject) && IsOneWordGroup(s) &&
            WordIs(s, "wy", TWordMatch::IgnoreCase))
            form = 3;
        Word(v).NumberText = kDolzen[form];
        Word(v).TargetLanguage = TargetLang();
    }
}

void TRegulyKonstrukcji::TranslatePolishComparatives() {
    // wyższa niż brat, starsza od niego, o trzy lata starszy: a comparative
    // complement is the Russian short comparative (выше, чем брат; старше
    // его; старше на три года), its od dropped for the plain genitive.
    for (int a = 0; a < WordList.Count(); ++a) {
        if (!ClassIs(a, kClassAdjective) || !HasFlag(a, wf::Predicative)) continue;
        const std::string& text = Word(a).Text;
        const bool comparativeForm = (text.ends_with("szy") || text.ends_with("sza") ||
                                      text.ends_with("sze") || text.ends_with("si")) &&
                                     LowerCase1250(text) != Word(a).Lemma;
        if (!comparativeForm) continue;
        const int n = WordIs(a + 1, ",") && WordIs(a + 2, "niż"_cp,
                                                   TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)
                          ? a + 2
                          : a + 1;
        // niż opens a clause of its own; od stays in the adjective's.
        const bool than = WordIs(n, "niż"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
                          (WordIn(n, "<od><ode>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
                           ClauseStart(n) == ClauseStart(a));
        const int o = InGroup(a) ? GroupStart(a) - 1 : a - 1;
        int measure = -1;
        for (int k = ClauseStart(a); k >= 0 && k < a; ++k)
            if (WordIn(k, "<o><o1><o2>", TWordMatch::IgnoreCase) && IsNounGroupStart(k + 1) &&
                GroupEnd(k + 1) == o)
                measure = k;
        if (!than && measure < 0) continue;
        Word(a).Degree = 1;
        // Russian sets чем off with a comma (выше, чем брат).
        if (n == a + 1 && WordIs(n, "niż"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
            Word(a).InsertedAfter.empty())
            Word(a).InsertedAfter = ",";
        if (than && WordIn(n, "<od><ode>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
            IsNounGroupStart(n + 1)) {
            Word(n).Emitted = false;
            Word(n + 1).Group()->ChosenCase = TPrzypadek::Genitive;
        }
        if (measure >= 0) {
            Word(measure).NumberText = "na";
            Word(measure).TargetLanguage = TargetLang();
            Word(measure + 1).Group()->ChosenCase = TPrzypadek::Accusative;
        }
    }
}

// A subjectless "nie ma" says that something is not there rather than that
// somebody lacks it where nobody is named before it in the sentence, where it
// is a person that is missing (nie ma go, nikogo nie ma) or where a place is
// named (w lodówce nie ma mleka).
bool TRegulyKonstrukcji::ExistentialNieMa(int v, int possessed, int first, int last) {
    if (WordIn(possessed, "<go><jej><ich><nikogo><niczego><nic><mnie><ciebie><nas><was>",
               TWordMatch::IgnoreCase))
        return true;
    for (int k = first; k <= last; ++k) {
        if (WordIn(k, "<tu><tutaj><tam><wszędzie><nigdzie><domu>"_cp, TWordMatch::IgnoreCase)) return true;
        if (k != possessed && InPrepositionalGroup(k) &&
            WordIn(k - 1, "<w><we><na><u><przy><pod><nad><za>", TWordMatch::IgnoreCase))
            return true;
    }
    return FindCategory(v - 1, cat::FiniteVerbForms, true) < 0;
}

void TRegulyKonstrukcji::TranslatePolishPossession() {
    if (TargetLang() != kLangRussian) return;
    static const std::string kFixedPhrases =
        "<nadzieja><racja><ochota><zamiar><znaczenie><sens><wpływ><prawo><miejsce><wrażenie><dość>"
        "<zwyczaj><udział>"_cp;
    const bool question = IsQuestion();
    for (int v = 0; v < WordList.Count(); ++v) {
        TPolishPossession clause;
        // mieć dość is the Russian надоесть (TranslatePolishNeed).
        if (FedUpWord(v) >= 0 || !PolishPossessionClause(v, clause) || TranslatePolishWhatIsHad(clause))
            continue;
        const int o = FindPolishPossessionGroups(clause);
        if (MissingNamedBefore(clause, o) || TranslatePolishNothingHad(clause)) continue;
        if (o < 0 || (o > v && WordIn(o, kPossessionMissingPerson, TWordMatch::IgnoreCase))) {
            TranslatePolishPersonMissing(clause);
            continue;
        }
        if (!PossessedThingFollowsVerb(clause)) continue;
        FindPossessedNoun(clause);
        const int h = clause.head;
        if (InAngleList(Word(h).Lemma, kFixedPhrases, false, false)) continue;
        // An indirect question opens after its comma (Nie wiem, ile masz
        // dzieci).
        const int first = WordIs(clause.first, ",") ? clause.first + 1 : clause.first;
        clause.ile =
            WordIs(first, "ile", TWordMatch::IgnoreCase) || WordIs(o - 1, "ile", TWordMatch::IgnoreCase);
        clause.asked = clause.ile || o < v;
        AgreeQuestionWordWithThingHad(clause);
        clause.age =
            InAngleList(Word(h).Lemma, kPossessionAgeNouns, false, false) && (clause.number || clause.ile);
        clause.age = clause.age || AgeWithYearsUnsaid(clause);
        // The future's nie stands before być (Nie będziemy mieli czasu: У
        // нас не будет времени).
        const int aux = clause.future && Word(v - 1).Lemma == "być"_cp.view() ? v - 1 : v;
        clause.negation = WordIn(aux - 1, "<nie><nie1><nie2>", TWordMatch::IgnoreCase) ? aux - 1 : -1;
        clause.negated = clause.negation >= 0;
        SetPossessedCases(clause);
        KeepPartitivePronoun(clause);
        // An indirect question (Zapytała, czy mam czas) asks whether the thing
        // is there: есть ли у меня время, был ли у нас план, the owner after
        // the particle. Its verb goes to the place of czy later on.
        const int czy = IndirectQuestionCzy(clause);
        const bool asked = czy >= 0 && !clause.age;
        std::string verb = RussianVerbOfPossession(clause, question);
        if (asked && verb.empty() && clause.present) verb = "est'";
        const std::string owner = RussianPossessor(clause);
        WordList.Word(v)->DroppedPronoun.clear();
        std::string text = owner;
        if (asked && !verb.empty()) {
            Word(czy).Emitted = false;
            verb += " li";
            text = owner.empty() ? verb : verb + " " + owner;
        } else if (!verb.empty())
            text += (text.empty() ? "" : " ") + verb;
        if (text.empty())
            Word(v).Emitted = false;
        else
            Word(v).NumberText = text;
        NameSubjectAfterPossession(clause);
    }
}

// The czy that opens the indirect question whose verb of possession is
// clause.verb (Nie wiem, czy on ma samochód); -1 when the clause asks
// nothing.
int TRegulyKonstrukcji::IndirectQuestionCzy(const TPolishPossession& clause) {
    const int first = std::max(clause.first, 0);
    int czy = -1;
    for (int k = first; k < clause.verb; ++k) {
        if (WordIn(k, "<czy><czy2><czy4>", TWordMatch::IgnoreCase) && k > 0 && WordIs(k - 1, ",") &&
            Word(k).Emitted)
            czy = k;
        // Nobody having it (czy nikt nie ma klucza) is asked another way.
        if (czy >= 0 && WordIn(k, "<nikt><nikogo><nic><niczego>", TWordMatch::IgnoreCase)) return -1;
    }
    return czy;
}

// The subject of mieć became the owner (Ей тридцать лет, У брата машина): a
// verb joined after it that shared that subject names it again in Russian
// (Ona ma trzydzieści lat i pracuje w banku: Ей тридцать лет и она работает
// в банке).
void TRegulyKonstrukcji::NameSubjectAfterPossession(const TPolishPossession& clause) {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kPersons[] = {"", "ja0", "ty0", "", "my0", "wy0", "oni0"};
    std::string pronoun = Between(clause.person, 1, 6) ? kPersons[clause.person] : "";
    if (clause.person == 3) {
        if (clause.subjects.empty()) return;
        const int head =
            NounGroupHead(clause.subjects[0]) >= 0 ? NounGroupHead(clause.subjects[0]) : clause.subjects[0];
        if (WordIn(head, "<oni><one>", kAny)) return;
        const TRodzaj gender = WordIs(head, "ona", kAny)   ? TRodzajRu::FeminineInanimate
                               : WordIs(head, "ono", kAny) ? TRodzajRu::Neuter
                               : WordIs(head, "on", kAny)  ? TRodzajRu::MasculineAnimate
                                                           : Word(head).EquivalentTargetGender();
        const bool feminine = gender == TRodzajRu::FeminineAnimate || gender == TRodzajRu::FeminineInanimate;
        pronoun = feminine ? "ona0" : gender == TRodzajRu::Neuter ? "ono0" : "on0";
    }
    if (pronoun.empty()) return;
    // A relative clause's owner (która ma dziewięćdziesiąt lat) is not the
    // subject of the clause around it.
    for (int k = clause.first; k < clause.verb; ++k)
        if (LowerCase1250(Word(k).Text).starts_with("któr"_cp.view())) return;
    bool joined = false;
    for (int k = clause.last + 1; ValidWord(k); ++k) {
        if (WordIn(k, "<,><i><a><ale><oraz>", kAny)) {
            joined = true;
            continue;
        }
        if (ClassIn(k, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle)) ||
            WordIs(k, "się"_cp, kAny))
            continue;
        // An imperative names no subject (zrób omlet: сделай омлет).
        if (!joined || !InVerbGroup(k) || !IsFiniteVerbCategory(Word(k).Category) ||
            OneOf(Word(k).Category, {cat::Imperative2Sg, cat::Imperative1Pl, cat::Imperative2Pl}))
            return;
        // musieć says it in the dative (мне надо) and names no subject.
        if (Word(k).Group()->PersonNumber != clause.person || Word(k).Lemma == "musieć"_cp.view()) return;
        if (WordList.Word(k)->DroppedPronoun.empty()) WordList.Word(k)->DroppedPronoun = pronoun;
        return;
    }
}

// Whether word v is a verb mieć that possesses in its clause (not the modal
// before an infinitive, not a conditional that keeps it); fills the clause,
// the tense and the possessor's person into clause.
bool TRegulyKonstrukcji::PolishPossessionClause(int v, TPolishPossession& clause) {
    if (Word(v).Lemma != "mieć"_cp.view() || !InGroup(v) || Word(v).Group()->Kind != kGroupVerb) return false;
    const int c = Word(v).Category;
    const bool present = cat::PresentForms.Has(c), past = cat::PastForms.Has(c),
               future = cat::FutureForms.Has(c);
    if (!present && !past && !future) return false;
    int first, last;
    ClauseSpan(v, first, last);
    if (first < 0) return false;
    // ani after a negated mieć opens no clause of its own: what it names is
    // the thing not had (Nie miałem ani grosza).
    // An adverb may stand between (Nie ma już ani kawałka ciasta).
    const int ani = SkipClasses(v + 1, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle), false);
    if (last == ani - 1 && WordIs(ani, "ani", TWordMatch::IgnoreCase) &&
        WordIn(v - 1, "<nie><nie1><nie2>", TWordMatch::IgnoreCase)) {
        int f2, l2;
        ClauseSpan(ani, f2, l2);
        if (f2 == ani) last = l2;
    }
    bool modal = false;
    for (int k = v + 1; k <= last; ++k) modal = modal || CategoryIs(k, cat::Infinitive);
    if (modal) return false;
    // In a conditional clause (gdybym miała) the person sits in the
    // particle: Gdybym miała czas is Если бы у меня было время.
    const int gdyby = FindWordInClause(
        v, "<gdyby><gdybym><gdybyś><gdybyśmy><gdybyście><jeśliby><jeżeliby>"_cp, TWordMatch::IgnoreCase);
    if ((gdyby >= 0 || Word(v).Group()->HasFlag(gf::ConditionalClause)) && (!past || gdyby < 0 || gdyby > v))
        return false;
    int person = gdyby >= 0 ? PersonOfConjunctionEnding(gdyby) : 0;
    if (person == 0) person = Word(v).Group()->PersonNumber;
    if (!Between(person, 1, 6)) person = 3;
    clause.verb = v;
    clause.first = first;
    clause.last = last;
    clause.person = person;
    clause.present = present;
    clause.past = past;
    clause.future = future;
    return true;
}

// The subject groups of the possession clause into clause.subjects, and the first
// group after the verb that may be the thing possessed (-1: none).
int TRegulyKonstrukcji::FindPolishPossessionGroups(TPolishPossession& clause) {
    const int v = clause.verb, first = clause.first, last = clause.last, person = clause.person;
    std::vector<int>& subjects = clause.subjects;
    // The subject groups: a personal pronoun, or for the third persons
    // the nominative groups before the thing possessed ("mój" and
    // "brat" may stand in groups of their own).
    int o = -1;
    for (int k = first; k <= last; ++k) {
        if (!IsNounGroupStart(k) || InPrepositionalGroup(k)) continue;
        const bool pronoun = WordIn(k, kPossessionPersonal);
        if (InSubjectGroup(k, kAnySubject) && (pronoun || OneOf(person, {3, 6})) &&
            (o < 0 || (pronoun && subjects.empty())))
            subjects.push_back(k);
        else if (o < 0 && k > v)
            o = k;
    }
    // Ile lat ma twoja mama: the years stand before the verb and the
    // person after it (Сколько лет твоей маме).
    if (WordIs(first, "ile", TWordMatch::IgnoreCase) && InNounGroup(first + 1) &&
        GroupEnd(first + 1) == v - 1 &&
        InAngleList(Word(NounGroupHead(first + 1)).Lemma, kPossessionAgeNouns, false, false)) {
        if (subjects.empty() && o > v && GroupCaseIn(o, "1A", false)) subjects.push_back(o);
        if (!subjects.empty()) o = GroupStart(first + 1);
    }
    if (o < 0) o = AskedThingBeforeVerb(clause);
    clause.possessed = o;
    return o;
}

// Nikogo nie ma, Nie ma go w domu: somebody is not there, and nobody
// possesses anything (Никого нет, Его нет дома).
void TRegulyKonstrukcji::TranslatePolishPersonMissing(const TPolishPossession& clause) {
    const int v = clause.verb;
    const std::vector<int>& subjects = clause.subjects;
    const int missing = FindWordInClause(v, kPossessionMissingPerson, TWordMatch::IgnoreCase);
    if (clause.present && clause.person == 3 && missing >= 0 &&
        WordIn(v - 1, "<nie><nie1><nie2>", TWordMatch::IgnoreCase) &&
        (subjects.empty() || (subjects.size() == 1 && subjects[0] == missing))) {
        Word(v - 1).Emitted = false;
        WordList.Word(v)->DroppedPronoun.clear();
        Word(v).NumberText = "net";
        if (InGroup(missing)) Word(missing).Group()->ChosenCase = TPrzypadek::Genitive;
    }
}

// Nic nie mam, Nikogo nie mam: what is not had opens the Polish clause, and
// Russian says it after the owner, before нет (У меня ничего нет, У меня
// никого нет), не было or не будет in the past and the future (Nic nie
// miałam: У меня ничего не было). With no owner it is not there (Nic tu nie
// ma: Ничего здесь нет). nie mieć nic przeciwko keeps its own phrase (Я ничего
// не имею против).
bool TRegulyKonstrukcji::TranslatePolishNothingHad(TPolishPossession& clause) {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    const int v = clause.verb;
    const int aux = clause.future && Word(v - 1).Lemma == "być"_cp.view() ? v - 1 : v;
    if (!WordIn(aux - 1, "<nie><nie1><nie2>", kAny)) return false;
    int thing = -1;
    for (int k = std::max(clause.first, 0); k < aux - 1; ++k)
        if (WordIn(k, "<nic><niczego><nikogo>", kAny) && !InPrepositionalGroup(k)) thing = k;
    if (thing < 0) return false;
    for (int k = std::max(clause.first, 0); k <= clause.last; ++k)
        if (WordIn(k, "<przeciw><przeciwko>", kAny) || CategoryIs(k, cat::Infinitive)) return false;
    // nic may have been taken for the subject of a third person.
    std::erase_if(clause.subjects,
                  [&](int s) { return InGroup(s) && GroupStart(s) <= thing && thing <= GroupEnd(s); });
    clause.possessed = thing;
    clause.negation = aux - 1;
    clause.negated = true;
    const std::string owner = RussianPossessor(clause);
    const std::string none = WordIs(thing, "nikogo", kAny) ? "nikogo" : "ničego"_cp.str();
    Word(thing).NumberText = owner.empty() ? none : owner + " " + none;
    Word(thing).TargetLanguage = TargetLang();
    Word(aux - 1).Emitted = false;
    if (aux != v) Word(aux).Emitted = false;
    WordList.Word(v)->DroppedPronoun.clear();
    Word(v).NumberText = clause.present ? "net" : clause.past ? "ne bylo" : "ne budet";
    Word(v).TargetLanguage = TargetLang();
    return true;
}

// Who is not there may open the clause in the genitive: Jego nie ma w domu:
// Его нет дома; Taty nie ma: Папы нет. True when the present nie ma after
// the genitive at o, with no subject, was so rendered.
bool TRegulyKonstrukcji::MissingNamedBefore(const TPolishPossession& clause, int o) {
    const int v = clause.verb;
    if (!clause.present || clause.person != 3 || !clause.subjects.empty() ||
        !WordIn(v - 1, "<nie><nie1><nie2>", TWordMatch::IgnoreCase))
        return false;
    // The one missing is the noun group right before nie: the possessed
    // group found, or jego, jej, ich alone, which read as no case of their
    // own.
    if (o < 0 || o >= v) o = v - 2;
    if (!ValidWord(o) || !InNounGroup(o) || InPrepositionalGroup(o) || GroupEnd(o) != v - 2 ||
        GroupCaseIn(o, "1A", false))
        return false;
    if (!GroupCaseIn(o, "2B", false) &&
        !(IsOneWordGroup(o) && WordIn(o, "<jego><jej><ich>", TWordMatch::IgnoreCase)))
        return false;
    Word(v - 1).Emitted = false;
    WordList.Word(v)->DroppedPronoun.clear();
    Word(v).NumberText = "net";
    Word(o).Group()->ChosenCase = TPrzypadek::Genitive;
    return true;
}

// Whether the thing possessed follows the verb (adverbs aside); anything else
// there (an infinitive the dictionary lacks: "ma przylecieć") is another use
// of mieć. A place may stand between too: masz w lodówce jajka is у тебя в
// холодильнике яйца. What follows the place is then no genitive attribute of
// it but the thing possessed, and becomes its direct object.
bool TRegulyKonstrukcji::PossessedThingFollowsVerb(const TPolishPossession& clause) {
    const int v = clause.verb, o = clause.possessed;
    const TZbiorKlas skipped = WordClassBit(kClassAdverb) | WordClassBit(kClassParticle);
    int next = SkipClasses(v + 1, skipped, false);
    // ani before the thing under negation (Nie mamy ani jednego krzesła).
    if (next < o && WordIs(next, "ani", TWordMatch::IgnoreCase)) next = SkipClasses(next + 1, skipped, false);
    bool place = false;
    while (o > v && next < o && ClassIs(next, kClassPreposition) && InPrepositionalGroup(next + 1)) {
        place = true;
        next = SkipClasses(GroupEnd(next + 1) + 1, skipped, false);
    }
    // An adverb the noun group took in (miałem wczoraj żadnych pieniędzy)
    // stands before the thing possessed all the same.
    if (o > v && next > o && next <= GroupEnd(o) && SkipClasses(o, skipped, false) == next) next = o;
    if (o > v && (next != o || Word(o).NotFound)) return false;
    if (place && GroupTypeIs(o, gt::GenitiveObject) && GroupEnd(o) == o &&
        Word(o).CaseString.find_first_of("AD") != std::string::npos) {
        TCustomWypGrupa& thing = *Word(o).Group();
        thing.CaseString = "AD";
        thing.SourceNumber = TLiczba::Plural;
        thing.SetType(gt::DirectObject);
    }
    return true;
}

// The thing possessed may be a numeral and its counted noun in two groups
// ("dwadzieścia" "pięć lat"): the noun decides. Fills the counted group, its
// head and whether a number counts it into clause.
void TRegulyKonstrukcji::FindPossessedNoun(TPolishPossession& clause) {
    const int o = clause.possessed, last = clause.last;
    int counted = o, h = -1;
    bool number = false;
    for (int k = o; k <= last && k >= 0; k = GroupEnd(k) + 1) {
        if (!InNounGroup(k) || InPrepositionalGroup(k)) break;
        counted = k;
        for (int j = GroupStart(k); j <= GroupEnd(k); ++j)
            number = number || HasFlag(j, wf::Number) || ClassIs(j, kClassNumeral);
        h = NounGroupHead(k);
        if (h >= 0 && ClassIs(h, kClassNoun)) break;
    }
    if (h < 0) h = o;
    clause.counted = counted;
    clause.head = h;
    clause.number = number;
}

// The Russian cases of the things possessed: the nominative, the genitive
// under a negation or a quantity; sets clause.quantity.
void TRegulyKonstrukcji::SetPossessedCases(TPolishPossession& clause) {
    const int v = clause.verb, o = clause.possessed, counted = clause.counted, last = clause.last;
    const bool age = clause.age, negated = clause.negated;
    static const std::string kQuantityWords =
        "<dużo><mało><więcej><mniej><wiele><trochę><kilka><parę><tyle><sporo><mnóstwo><ile><za dużo>"
        "<zbyt dużo><za mało><zbyt mało><za wiele><zbyt wiele>"_cp;
    // A quantity adverb before the group ("za dużo pracy") leaves it the
    // genitive it already has.
    bool quantityBefore = false;
    for (int k = v + 1; k < o; ++k)
        quantityBefore = quantityBefore || WordIn(k, kQuantityWords, TWordMatch::IgnoreCase);
    bool quantity = clause.number || quantityBefore || WordIn(o, kQuantityWords, TWordMatch::IgnoreCase);
    for (int k = o; k <= counted; k = GroupEnd(k) + 1)
        quantity = quantity || Word(k).Group()->HasFlag(gf::NumeralTwoToFour);
    clause.quantity = quantity;
    // A numeral or quantifier keeps the case it gives its noun (пять
    // лет, много работы); only its own group becomes the nominative.
    for (int k = o; k <= counted && !quantityBefore; k = GroupEnd(k) + 1)
        if (k == o || !quantity)
            Word(k).Group()->ChosenCase = negated && !age ? TPrzypadek::Genitive : TPrzypadek::Nominative;
    // Things possessed along with it (mam psa i dwa koty: у меня собака и
    // два кота) take the same case, a counted one in its numeral's group.
    if (!age && !quantityBefore)
        for (int k = GroupEnd(counted) + 1; k <= last && WordIn(k, "<i><oraz><,>", TWordMatch::IgnoreCase);) {
            const int g = k + 1;
            if (!IsNounGroupStart(g) || InPrepositionalGroup(g) || !GroupCaseIn(g, "4D", false)) break;
            Word(g).Group()->ChosenCase = negated ? TPrzypadek::Genitive : TPrzypadek::Nominative;
            k = GroupEnd(g) + 1;
        }
    // Ile masz dzieci?: сколько counts the thing had in the genitive
    // (Сколько у тебя детей?), and было agrees with the count.
    if (!age && clause.ile && !quantityBefore) {
        Word(counted).Group()->ChosenCase = TPrzypadek::Genitive;
        clause.quantity = true;
    }
    if (age && clause.ile) {
        // Сколько тебе лет: the years in the genitive plural.
        Word(counted).Group()->ChosenCase = TPrzypadek::Genitive;
        Word(counted).Group()->TargetNumber = TLiczba::Plural;
    }
}

// The Russian verb of the possession (есть, было, была, не будет …); a
// negation it takes in is hidden.
std::string TRegulyKonstrukcji::RussianVerbOfPossession(const TPolishPossession& clause, bool question) {
    const int h = clause.head;
    const bool age = clause.age, quantity = clause.quantity;
    const TCustomWypGrupa& go = *Word(clause.counted).Group();
    // было agrees with the Russian noun, whose gender may differ
    // (mieliśmy duże mieszkanie: у нас была большая квартира).
    const TRodzaj equivalent = ClassIs(h, kClassNoun) ? Word(h).EquivalentTargetGender() : TRodzaj::None;
    const bool feminine =
        equivalent == TRodzajRu::FeminineAnimate || equivalent == TRodzajRu::FeminineInanimate;
    const TRodzaj possessedGender = !IsKnown(equivalent) ? go.SourceGender
                                    : feminine           ? TRodzajRu::FeminineInanimate
                                                         : equivalent;
    std::string verb;
    if (clause.negated && !age) {
        Word(clause.negation).Emitted = false;
        verb = clause.present ? "net" : clause.past ? "ne bylo" : "ne budet";
    } else if (clause.past) {
        if (age || quantity)
            verb = "bylo";
        else if (go.SourceNumber == TLiczba::Plural)
            verb = "byli";
        else if (possessedGender == TRodzajRu::FeminineInanimate)
            verb = "byla";
        else if (possessedGender == TRodzajRu::Neuter)
            verb = "bylo";
        else
            verb = "byl";
    } else if (clause.future) {
        verb = go.SourceNumber == TLiczba::Plural && !age && !quantity ? "budut" : "budet";
    } else if (question && !age && !clause.asked &&
               !InAngleList(Word(h).Lemma,
                            "<gorączka><katar><kaszel><grypa><alergia><przeziębienie><biegunka><dreszcze>"
                            "<mdłości><zawroty><temperatura><angina><zapalenie>"_cp,
                            false, false)) {
        // An illness one has is asked about without есть: Czy ma pani
        // gorączkę? У вас температура?
        verb = "est'";
    }
    return verb;
}

// The Russian possessor: the fixed phrase of a personal pronoun (у меня, ей)
// or of the verb's person, or u before the subject groups, which take the
// genitive (the dative of an age).
// Whether the subject of the clause before the one at word "first", in the
// same sentence, is a woman or a thing whose Russian equivalent is feminine.
bool TRegulyKonstrukcji::FeminineSubjectBefore(int first) {
    for (int k = first - 1; k >= 0 && !WordIn(k, "<.><!><?><;><:>"); --k) {
        if (!InNounGroup(k) || !GroupTypeIs(k, gt::Subject)) continue;
        const int head = NounGroupHead(k) >= 0 ? NounGroupHead(k) : k;
        if (Word(head).Group()->SourceNumber == TLiczba::Plural) return false;
        if (WordIs(head, "ona", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return true;
        if (!ClassIs(head, kClassNoun)) return false;
        const TRodzaj gender = Word(head).EquivalentTargetGender();
        return gender == TRodzajRu::FeminineAnimate || gender == TRodzajRu::FeminineInanimate;
    }
    return false;
}

std::string TRegulyKonstrukcji::RussianPossessor(TPolishPossession& clause) {
    // The possessor pronoun by person 1..6: after "u", and the dative of age.
    static const std::string kOwner[] = {"u nego", "u menâ"_cp, "u tebâ"_cp, "u nego",
                                         "u nas",  "u vas",     "u nih"};
    static const std::string kAge[] = {"emu", "mne", "tebe", "emu", "nam", "vam", "im"};
    const int v = clause.verb, o = clause.possessed, person = clause.person;
    const bool age = clause.age;
    std::vector<int>& subjects = clause.subjects;
    std::string owner;
    if (!subjects.empty() && WordIn(subjects[0], kPossessionPersonal) && IsOneWordGroup(subjects[0])) {
        // A personal pronoun subject becomes the fixed possessor phrase.
        const int s = subjects[0];
        static const std::pair<const char*, int> kPronouns[] = {{"ja", 1}, {"ty", 2}, {"Ty", 2},  {"my", 4},
                                                                {"wy", 5}, {"Wy", 5}, {"oni", 6}, {"one", 6}};
        int p = 3;
        for (const auto& [text, n] : kPronouns)
            if (WordIs(s, text)) p = n;
        owner = age ? kAge[p] : kOwner[p];
        if (WordIs(s, "ona")) owner = age ? std::string("ej") : "u neë"_cp.str();
        Word(s).Emitted = false;
        subjects.clear();
    } else if (subjects.empty() && clause.negated && !age && clause.present && person == 3 &&
               ExistentialNieMa(v, o, clause.first, clause.last)) {
        // "there is no": Nie ma czasu, Нет времени; Nikogo nie ma w domu,
        // Никого нет дома.
    } else if (subjects.empty()) {
        owner = age ? kAge[person] : kOwner[person];
        // The polite address the verb agrees with is the owner now: mają
        // Państwo trzydzieści dni is у вас тридцать дней, without вы.
        if (person == 5)
            for (int k = clause.first; k >= 0 && k <= clause.last; ++k)
                if (IsOneWordGroup(k) && GroupCaseIn(k, "1A", false) &&
                    (Word(k).Lemma == rules::RuleKeyText("Panstwo3", kLangPolish) ||
                     Word(k).Lemma == rules::RuleKeyText("pan3", kLangPolish) ||
                     Word(k).Lemma == rules::RuleKeyText("pani3", kLangPolish)))
                    Word(k).Emitted = false;
        // The verb tells a dropped ona: Miała cztery lata, Ей было четыре года.
        // A present or future one is told by the subject of the clause
        // before: Mama mówi, że nie ma czasu: Мама говорит, что у неё нет
        // времени.
        if (person == 3 && (Word(v).Category == cat::Past3SgFem ||
                            (!cat::PastForms.Has(Word(v).Category) && FeminineSubjectBefore(clause.first))))
            owner = age ? std::string("ej") : "u neë"_cp.str();
    }
    for (std::size_t n = 0; n < subjects.size(); ++n) {
        TCustomWypGrupa& gs = *Word(subjects[n]).Group();
        gs.ChosenCase = age ? TPrzypadek::Dative : TPrzypadek::Genitive;
        // który keeps the case of its own clause when it later agrees with
        // its antecedent: that case is now the owner's (która miała psa: у
        // которой была собака; który ma dziesięć lat: которому десять лет).
        if (LowerCase1250(Word(subjects[n]).Text).starts_with("któr"_cp.view())) {
            const bool plural = gs.SourceNumber == TLiczba::Plural;
            gs.CaseString = age ? (plural ? "C" : "3") : (plural ? "B" : "2");
        }
        // nikt is ни у кого: Nikt nie miał komórek: Ни у кого не было
        // мобильников.
        if (n == 0 && !age && IsOneWordGroup(subjects[n]) &&
            WordIs(subjects[n], "nikt", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) {
            Word(subjects[n]).NumberText = "ni u kogo";
            continue;
        }
        if (n == 0 && !age) {
            gs.BeforeTexts.push_back("u");
            const int a = subjects[n];
            if (Word(a).SentenceStart && !Word(a).AllCapsSource) Word(a).CapitalisedSource = false;
        }
    }
    return owner;
}

} // namespace pramik2
