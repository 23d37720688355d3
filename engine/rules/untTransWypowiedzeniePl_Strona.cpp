// SPDX-License-Identifier: GPL-3.0-or-later
// Passive voice, copula and verb government: passive participles of a Polish
// być/zostać passive are marked, the copula is dropped for a Russian target
// and inserted for a Polish one, noun heads take the reading that fits their
// group's case, and the verbs, adjectives and participles impose the case and
// preposition of their complements.
#include "engine/VerbCategories.h"
#include "engine/rules/RegulyZdania.h"
#include "engine/rules/RuleCategories.h"
#include "engine/rules/RuleKeys.h"
#include "engine/untTransKontekst.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>
#include <array>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

using rules::Between;
using rules::IsNounCategory;
using rules::OneOf;

// The participle categories a form of być/zostać/zostawać of category c
// combines with in a passive.
ByteSet PassiveParticiplesFor(int c) {
    if (OneOf(c, {cat::Past1SgMasc, cat::Past2SgMasc, cat::Past3SgMasc, cat::Conditional1SgMasc,
                  cat::Conditional2SgMasc, cat::Conditional3SgMasc}))
        return ByteSet{cat::PassiveParticipleMascNom};
    if (OneOf(c, {cat::Past1SgFem, cat::Past2SgFem, cat::Past3SgFem, cat::Conditional1SgFem,
                  cat::Conditional2SgFem, cat::Conditional3SgFem}))
        return ByteSet{cat::PassiveParticipleFemNom};
    if (OneOf(c, {cat::Past3SgNeut, cat::Conditional3SgNeut})) return ByteSet{cat::PassiveParticipleNeutNom};
    if (OneOf(c, {cat::Present1Sg, cat::Present2Sg, cat::Future1Sg, cat::Future2Sg}))
        return ByteSet{cat::PassiveParticipleMascNom, cat::PassiveParticipleFemNom};
    if (OneOf(c, {cat::Present3Sg, cat::Imperative2Sg, cat::Future3Sg}))
        return ByteSet{cat::PassiveParticipleMascNom, cat::PassiveParticipleFemNom,
                       cat::PassiveParticipleNeutNom};
    if (OneOf(c, {cat::Past1PlPersonal, cat::Past2PlPersonal, cat::Past3PlPersonal,
                  cat::Conditional1PlPersonal, cat::Conditional2PlPersonal, cat::Conditional3PlPersonal}))
        return ByteSet{cat::PassiveParticipleNomPlPersonal};
    if (OneOf(c, {cat::Past1PlOther, cat::Past2PlOther, cat::Past3PlOther, cat::Conditional1PlOther,
                  cat::Conditional2PlOther, cat::Conditional3PlOther}))
        return ByteSet{cat::PassiveParticipleNeutNom};
    if (OneOf(c, {cat::Present1Pl, cat::Present2Pl, cat::Present3Pl, cat::Imperative1Pl, cat::Future1Pl,
                  cat::Future2Pl, cat::Future3Pl}))
        return ByteSet{cat::PassiveParticipleNomPlPersonal, cat::PassiveParticipleNeutNom};
    if (c == cat::Infinitive)
        return ByteSet{cat::PassiveParticipleMascNom, cat::PassiveParticipleNomPlPersonal,
                       cat::PassiveParticipleFemNom, cat::PassiveParticipleNeutNom};
    return ByteSet();
}

} // namespace

void TRegulyZdania::BuildPassiveVoice() {
    for (int c = 0; c < WordList.Count(); ++c) {
        if (!InAngleList(Word(c).Lemma, "<być><zostać><zostawać>"_cp, false, false)) continue;
        const ByteSet p = PassiveParticiplesFor(Word(c).Category);
        if (p.Empty()) continue;
        int first, last;
        ClauseSpan(c, first, last);
        auto fits = [&](int k) { return k >= first && k <= last && CategoryIn(k, p); };
        int g = -1;
        if (fits(c - 1))
            g = c - 1;
        else if (fits(c - 2) && WordIn(c - 1, "<nie><nie1><nie2>"))
            g = c - 2;
        else
            for (int k = c + 1; k <= last && g < 0; ++k)
                if (IsOneWordNounGroup(k) && CategoryIn(k, p)) g = k;
        // zostać with its participle right after it, the subject after
        // both (zostanie utworzony obiekt, zostaną wyświetlone tabele): the
        // participle opens the subject's group but is the predicate.
        // In help być is followed so too (jest wyświetlany przycisk:
        // отображается кнопка), and by an adverb of the participle's own
        // (są automatycznie zapisywane: автоматически сохраняются).
        // After to (nie jest to poprawnie sformatowany dokument) the
        // participle and its noun are what the thing is.
        if (g < 0 && Word(c).Lemma == "być"_cp.view() && WordList.SoftwareText &&
            !WordIs(c - 1, "to", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) {
            const int k = SkipNegationAndAdverbs(c + 1, false);
            if (k <= last && CategoryIn(k, p) &&
                (ClassIs(k + 1, kClassNoun) || (InGroup(k) && GroupEnd(k) == k)))
                g = k;
        }
        if (g < 0 && Word(c).Lemma != "być"_cp.view()) {
            const int k = SkipNegationAndAdverbs(c + 1, false);
            // An adjective that is a participle too (zamknięty, otwarty),
            // taken for the predicate, is one as well.
            if (k <= last && (CategoryIn(k, p) ||
                              (ClassIs(k, kClassAdjective) && EndsWithAnyOf(Word(k).Lemma, "ny,ty", false))))
                g = k;
        }
        if (g >= 0 && TargetLang() == kLangRussian) Word(g).IncludeFlag(wf::RussianShortForm);
    }
}

void TRegulyZdania::MarkCopulaPredicates() {
    ForEachClause([&](int i, int first, int last) {
        const int v = FindClauseVerb(i);
        if (v >= 0 && !HasFlag(v, wf::Transitive)) {
            const bool byc = Word(v).Lemma == "być"_cp.view();
            for (int k = first; k <= last; ++k) {
                if (!InNounGroup(k)) continue;
                TCustomWypGrupa& g = *Word(k).Group();
                if (g.GroupType == gt::SubjectOrObject)
                    g.SetType(gt::Subject);
                else if (g.GroupType == 34)
                    g.SetType(31);
                else if (g.GroupType == gt::DirectObject && byc)
                    g.SetType(gt::PredicateNoun);
            }
        }
    });
}

// Whether the clause of the word has a subject group other than the word's
// own whose head is a noun or a pronoun.
bool TRegulyZdania::HasNounSubjectBesides(int i) {
    int first, last;
    ClauseSpan(i, first, last);
    const TCustomWypGrupa* own = Word(i).Group();
    for (int k = first; k >= 0 && k <= last; ++k) {
        if (!InNounGroup(k) || Word(k).Group() == own || Word(k).Group()->GroupType != gt::Subject) continue;
        if (ClassIs(k, kClassNoun) || ClassIs(k, kClassPronoun)) return true;
    }
    return false;
}

void TRegulyZdania::AgreeCopulaComplements() {
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!IsCopulaComplement(i)) continue;
        // An instrumental before the copula is an adverbial (Zimą dni są
        // krótkie), not its complement.
        if (const int v = FindClauseVerb(i); v > i && Word(i).Category == cat::NounIns) continue;
        Word(i).IncludeFlag(wf::Predicative);
        TCustomWypGrupa& g = *Word(i).Group();
        const int c = Word(i).Category;
        const bool adjective = cat::AdjectiveForms.Has(c) || CategoryIn(i, ParticipleCategories);
        // A Russian instrumental adjective after the copula (была красивой)
        // may have been taken for a genitive group: it is the complement.
        const bool russianInstrumental = SourceLang() == kLangRussian && adjective &&
                                         g.GroupType == gt::GenitiveObject &&
                                         g.CaseString.find_first_of("5E") != std::string::npos;
        // An adjective after być was first taken for a predicate noun (Te
        // jabłka są smaczne); it agrees like any other adjective complement.
        // An adjective alone after być beside a subject of its own was taken
        // for a second subject (Ta zupa jest gorąca; Mieszkanie jest małe i
        // ciemne): it is the complement too.
        const bool besideSubject =
            adjective && g.GroupType == gt::Subject && IsAdjectivalGroup(i) && HasNounSubjectBesides(i);
        if (!OneOf(g.GroupType, {gt::None, gt::DirectObject, gt::SubjectOrObject}) &&
            !(adjective && OneOf(g.GroupType, {gt::DativeObject, gt::PredicateNoun})) &&
            !russianInstrumental && !besideSubject)
            continue;
        if (cat::InstrumentalNounForms.Has(c)) {
            g.SetType(gt::CopulaNoun);
        } else if (adjective) {
            g.SetType(gt::CopulaAdjective);
            // The complement agrees with the subject: its case string is
            // that of its form in a gender the subject's head admits.
            int h = FindSubjectGroupWord(i, kAnySubject);
            if (h >= 0) h = NounGroupHead(h);
            const TRodzaj subjectGender = ValidWord(h) ? Word(h).Gender : TRodzaj::None;
            // The subject's number also decides between forms that are both
            // (Polish smaczne: neuter singular or non-masculine-personal plural).
            const TLiczba subjectNumber =
                ValidWord(h) && InGroup(h) ? Word(h).Group()->SourceNumber : TLiczba::None;
            const std::string_view kept = subjectNumber == TLiczba::Singular ? "15"
                                          : subjectNumber == TLiczba::Plural ? "AE"
                                                                             : "15AE";
            // Every gender of the form tables, the plural's 5 and 6 too.
            for (int n = 0; n <= 6; ++n) {
                const TRodzaj gender = RodzajFromStored(n);
                if (IsKnown(subjectGender) && !GendersAgree(subjectGender, gender)) continue;
                std::string cases = CaseStringOfForm(i, Word(i).Text, gender, c);
                std::erase_if(cases, [&](char x) { return kept.find(x) == std::string_view::npos; });
                if (cases.empty()) continue;
                g.CaseString = cases;
                g.IncludeFlag(gf::GenderOfSubject);
                g.IncludeFlag(gf::NumberOfSubject);
                break;
            }
            // Polish puts an adjective complement in the nominative whatever
            // the Russian case (была красивой: była piękna; было таким
            // прозрачным: było tak przejrzyste).
            if (SourceLang() == kLangRussian && TargetLang() == kLangPolish &&
                (russianInstrumental || g.CaseString.find_first_of("5E") != std::string::npos))
                g.ChosenCase = TPrzypadek::Nominative;
        }
    }
}

void TRegulyZdania::TranslateCopulaIntoRussian() {
    static const std::string kMusi = "<muszę><musisz><musi><musimy><musicie><muszą>"_cp;
    static const std::string kByc = "<jestem><jesteś><jest><jesteśmy><jesteście><są>"_cp;
    static const std::string kQuestionAdverbs = "<gdzie><kiedy><dokąd><skąd><jak><dlaczego><czemu>"_cp;
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        // A present musi is present whatever its group's other verbs are
        // (musi zostać zdefiniowany: должен быть определён).
        if (Word(i).Lemma == "musieć"_cp.view() && InVerbGroup(i) && OneOf(w.Group()->Form, {2, 3, 4}) &&
            !WordIn(i, kMusi, TWordMatch::IgnoreCase)) {
            // The past, future and conditional of musieć are пришлось,
            // придётся, пришлось бы with the person in the dative (Musiałam
            // czekać: Мне пришлось ждать; nie musielibyśmy: нам не пришлось
            // бы). A subject that is a noun is left as it stands.
            // The person is in the form, or in the auxiliary of the future
            // (będziesz musiał).
            int person = PersonOfVerbCategory(w.Category);
            if (w.Group()->Form == 3) {
                static const std::string kBedzie[] = {"będę"_cp,     "będziesz"_cp,  "będzie"_cp,
                                                      "będziemy"_cp, "będziecie"_cp, "będą"_cp};
                person = 0;
                for (int p = 0; p < 6; ++p)
                    if (WordIs(i - 1, kBedzie[p], TWordMatch::IgnoreCase)) person = p + 1;
            }
            const int s = FindSubjectGroupWord(i, {.Nominative = true, .GenderOfSubject = true});
            const bool pronounSubject =
                s >= 0 && GroupTypeIs(s, gt::Subject) && IsOneWordGroup(s) &&
                WordIn(s, "<ja><ty><on><ona><ono><my><wy><oni><one>", TWordMatch::IgnoreCase);
            std::string dative;
            if (person == 1 || person == 2 || person == 4 || person == 5)
                dative = person == 1 ? "mne" : person == 2 ? "tebe" : person == 4 ? "nam" : "vam";
            else if (pronounSubject && WordIn(s, "<on><ono>", TWordMatch::IgnoreCase))
                dative = "emu";
            else if (pronounSubject && WordIs(s, "ona", TWordMatch::IgnoreCase))
                dative = "ej";
            else if (pronounSubject && WordIn(s, "<oni><one>", TWordMatch::IgnoreCase))
                dative = "im";
            // A noun subject goes into the dative itself (Kierowca musiał
            // czekać: Водителю пришлось ждать).
            const bool nounSubject = dative.empty() && s >= 0 && GroupTypeIs(s, gt::Subject) &&
                                     NounGroupHasNoun(s) && !pronounSubject;
            if ((!dative.empty() && (s < 0 || pronounSubject)) || nounSubject) {
                const bool negated = WordIn(i - 1, "<nie><nie1><nie2>", TWordMatch::IgnoreCase);
                const int form = w.Group()->Form;
                w.NumberText =
                    dative + (dative.empty() ? "" : " ") + (negated ? "ne " : "") +
                    (form == 3 ? std::string("pridëtsâ"_cp.view()) : std::string("prišlos'"_cp.view())) +
                    (form == 4 ? " by" : "");
                if (nounSubject) Word(s).Group()->ChosenCase = TPrzypadek::Dative;
                if (negated) Word(i - 1).Emitted = false;
                WordList.Word(i)->DroppedPronoun.clear();
                if (pronounSubject) Word(s).Emitted = false;
                continue;
            }
        }
        if (Word(i).Lemma == "móc"_cp.view() && TranslatePolishMoc(i)) continue;
        if (WordIn(i, kMusi, TWordMatch::IgnoreCase)) {
            std::string fixed;
            bool hidePrevious = false;
            if (WordIs(i, "muszę"_cp, TWordMatch::IgnoreCase))
                fixed = "mne nužno"_cp;
            else if (WordIs(i, "musisz", TWordMatch::IgnoreCase))
                fixed = "tebe nužno"_cp;
            else if (WordIs(i, "musimy", TWordMatch::IgnoreCase))
                fixed = "nam nužno"_cp;
            else if (WordIs(i, "musicie", TWordMatch::IgnoreCase))
                fixed = "vam nužno"_cp;
            else if (WordIs(i, "musi", TWordMatch::IgnoreCase) && WordIs(i - 1, "on", TWordMatch::IgnoreCase))
                fixed = "emu nužno"_cp, hidePrevious = true;
            else if (WordIs(i, "musi", TWordMatch::IgnoreCase) &&
                     WordIs(i - 1, "ona", TWordMatch::IgnoreCase))
                fixed = "ej nužno"_cp, hidePrevious = true;
            else if (WordIs(i, "muszą"_cp, TWordMatch::IgnoreCase) &&
                     WordIn(i - 1, "<oni><one>", TWordMatch::IgnoreCase))
                fixed = "im nužno"_cp, hidePrevious = true;
            if (fixed.empty()) fixed = PoliteMust(i);
            // A third person with a noun or a dropped subject must as
            // должен agreeing with it (Mój brat musi pracować: Мой брат
            // должен работать); придётся would leave the subject in the
            // nominative beside an impersonal verb.
            const bool negated = WordIn(i - 1, "<nie><nie1><nie2>", TWordMatch::IgnoreCase) && !hidePrevious;
            if (fixed.empty()) fixed = ThirdPersonMust(i, negated);
            // nie goes with the predicate, after the dative: Nie musisz: Тебе
            // не нужно.
            if (!fixed.empty() && negated) {
                const std::size_t space = fixed.find(' ');
                if (fixed.starts_with("ne ") || fixed.find(" ne ") != std::string::npos) {
                    // ThirdPersonMust has placed it.
                } else if (space != std::string::npos &&
                           fixed.compare(space + 1, std::string::npos, "nužno"_cp.view()) == 0) {
                    fixed.insert(space + 1, "ne ");
                } else {
                    fixed = "ne " + fixed;
                }
                Word(i - 1).Emitted = false;
            }
            if (!fixed.empty()) w.NumberText = fixed;
            if (hidePrevious) Word(i - 1).Emitted = false;
            if (!WordIs(i, "musi", TWordMatch::IgnoreCase) && !fixed.starts_with("dolž"_cp.view())) {
                WordList.Word(i)->DroppedPronoun.clear();
                const int s = FindSubjectGroupWord(i, {.Nominative = true, .GenderOfSubject = true});
                if (s >= 0 && GroupTypeIs(s, gt::Subject) &&
                    WordIn(s, "<ja><ty><Ty><my><wy><oni><one>", TWordMatch::IgnoreCase))
                    Word(s).Emitted = false;
            }
            continue;
        }
        if (!InVerbGroup(i) || w.Group()->Form != 1 || w.Group()->TenseCode > 0) continue;
        const TCustomWypGrupa* own = w.Group();
        int first, last;
        ClauseSpan(i, first, last);
        bool alone = true, simple = true;
        for (int j = first; j <= last && j >= 0; ++j) {
            // A question adverb the dictionary files as a particle (gdzie,
            // kiedy) makes the clause a question about place or time: Где
            // вокзал?, never Где есть вокзал?
            const bool question = WordIn(j, kQuestionAdverbs, TWordMatch::IgnoreCase);
            if (!question && ClassIn(j, WordClassBit(kClassPreposition) | WordClassBit(kClassConjunction) |
                                            WordClassBit(kClassInterjection) | WordClassBit(kClassParticle)))
                continue;
            if (Word(j).Group() == own) continue;
            alone = false;
            // An adjective complement is a predicate, not an existential
            // subject: Państwo jest duże is Государство большое.
            const bool adjectiveComplement =
                HasFlag(j, wf::Predicative) &&
                (cat::AdjectiveForms.Has(Word(j).Category) || CategoryIn(j, ParticipleCategories));
            if (question || adjectiveComplement ||
                !(IsOneWordGroup(j) && (GroupTypeIs(j, gt::Subject) || GroupTypeIs(j, gt::DirectObject))))
                simple = false;
        }
        const bool byc = WordIn(i, kByc, TWordMatch::IgnoreCase);
        if (byc)
            // A complement outside any group has no group of its own to
            // take the case.
            for (int j = first; j <= last && j >= 0; ++j)
                if (HasFlag(j, wf::Predicative) && InGroup(j))
                    Word(j).Group()->ChosenCase = TPrzypadek::Nominative;
        if (!byc)
            w.IncludeFlag(alone ? wf::CopulaAsEst : wf::DropCopula);
        else if ((simple && !NamesTheTime(i, first, last)) || AsksWhetherThereIs(i, first, last))
            w.NumberText = "est'";
        else
            w.Emitted = false;
    }
}

// A present być with a day, a season or a time of day alone says what time
// it is, with no есть: Jest poniedziałek: Понедельник; Jest zima: Зима. Czas
// is had or not (Jest czas: Есть время).
bool TRegulyZdania::NamesTheTime(int v, int first, int last) {
    for (int k = first; k <= last && ValidWord(k); ++k)
        if (k != v && InNounGroup(k) && IsOneWordGroup(k) && GroupTypeIs(k, gt::Subject))
            return HasFlag(k, wf::TimeNoun) && Word(k).Lemma != "czas"_cp.view();
    return false;
}

// Pan, pani or państwo spoken to are вы, whose must is вам нужно like the
// plain second person's (Musi pan odpocząć: Вам нужно отдохнуть); empty for
// any other subject.
std::string TRegulyZdania::PoliteMust(int i) {
    if (!WordIn(i, "<musi><muszą>"_cp, TWordMatch::IgnoreCase)) return {};
    const int s = FindSubjectGroupWord(i, {.Nominative = true, .GenderOfSubject = true});
    if (s < 0 || !GroupTypeIs(s, gt::Subject) || !IsOneWordGroup(s) ||
        !WordIs(s, "wy", TWordMatch::IgnoreCase))
        return {};
    Word(s).Emitted = false;
    return "vam nužno"_cp.str();
}

// A question whether something is there keeps the verb as есть: Czy jest
// tu apteka?: Есть здесь аптека?; Czy są wolne miejsca?: Есть свободные
// места? The present być of the third person has nothing before it but czy,
// and after it, past adverbs and places, one noun group of a thing in the
// nominative (or ktoś, coś) and nothing that says what it is (Czy jest pan
// lekarzem?, Czy to jest twój samochód?, Czy mama jest w domu? ask otherwise).
bool TRegulyZdania::AsksWhetherThereIs(int v, int first, int last) {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    if (!EndsWith("?") || !WordIn(v, "<jest><są>"_cp, TWordMatch::IgnoreCase)) return false;
    for (int k = first; k < v; ++k)
        if (!WordIn(k, "<czy><czy2><czy4><a><i><,>", kAny)) return false;
    int thing = -1;
    for (int k = v + 1; k <= last && ValidWord(k); ++k) {
        if (WordIn(k, "<tu><tutaj><tam><jeszcze><już><gdzieś><w pobliżu><,>"_cp, kAny)) continue;
        if (ClassIs(k, kClassPreposition) && InNounGroup(k + 1)) {
            k = GroupEnd(k + 1);
            continue;
        }
        if (thing >= 0 || !InNounGroup(k) || InPrepositionalGroup(k) || HasFlag(k, wf::Predicative))
            return false;
        const int h = NounGroupHead(k) >= 0 ? NounGroupHead(k) : k;
        const bool somebody = WordIn(h, "<ktoś><coś><ktokolwiek><cokolwiek>"_cp, kAny);
        if (!somebody && (!ClassIs(h, kClassNoun) || HasFlag(h, wf::Person) || !GroupCaseIn(k, "1A", false)))
            return false;
        thing = k;
        k = GroupEnd(k);
    }
    return thing >= 0;
}

// должен for a present musieć of the third person, agreeing with its
// subject, or under nie the dative with не нужно; empty when the subject is
// none of those.
std::string TRegulyZdania::ThirdPersonMust(int i, bool negated) {
    static const std::string kDolzen[] = {"dolžen"_cp, "dolžna"_cp, "dolžno"_cp, "dolžny"_cp};
    if (!WordIn(i, "<musi><muszą>"_cp, TWordMatch::IgnoreCase)) return {};
    const bool plural = WordIs(i, "muszą"_cp, TWordMatch::IgnoreCase);
    const int s = FindSubjectGroupWord(i, {.Nominative = true, .GenderOfSubject = true});
    if (negated) {
        // Not having to is не нужно with the dative (Mama nie musi pracować:
        // Маме не нужно работать); не должна would forbid it.
        const std::string none = "ne nužno"_cp.str();
        if (s >= 0 && GroupTypeIs(s, gt::Subject)) {
            if (!IsOneWordGroup(s) || !ClassIs(s, kClassPronoun)) {
                if (!NounGroupHasNoun(s)) return {};
                Word(s).Group()->ChosenCase = TPrzypadek::Dative;
                return none;
            }
            const char* dative = WordIn(s, "<on><ono>", TWordMatch::IgnoreCase)    ? "emu"
                                 : WordIs(s, "ona", TWordMatch::IgnoreCase)        ? "ej"
                                 : WordIn(s, "<oni><one>", TWordMatch::IgnoreCase) ? "im"
                                                                                   : nullptr;
            if (!dative) return {};
            Word(s).Emitted = false;
            return std::string(dative) + " " + none;
        }
        if (s >= 0) return {};
        const std::string& dropped = WordList.Word(i)->DroppedPronoun;
        const std::string dative = plural ? "im" : dropped == "ona0" ? "ej" : "emu";
        WordList.Word(i)->DroppedPronoun.clear();
        return dative + " " + none;
    }
    if (s >= 0 && GroupTypeIs(s, gt::Subject)) {
        const int h = NounGroupHead(s) >= 0 ? NounGroupHead(s) : s;
        if (plural) return kDolzen[3];
        if (WordIs(h, "ona", TWordMatch::IgnoreCase)) return kDolzen[1];
        if (WordIs(h, "ono", TWordMatch::IgnoreCase)) return kDolzen[2];
        if (WordIs(h, "on", TWordMatch::IgnoreCase)) return kDolzen[0];
        if (!ClassIs(h, kClassNoun)) return {};
        if (Word(h).EquivalentTargetNumber() == TLiczba::Plural) return kDolzen[3];
        const TRodzaj gender = Word(h).EquivalentTargetGender();
        const bool feminine = gender == TRodzajRu::FeminineAnimate || gender == TRodzajRu::FeminineInanimate;
        return feminine ? kDolzen[1] : gender == TRodzajRu::Neuter ? kDolzen[2] : kDolzen[0];
    }
    if (s >= 0) return {};
    const std::string& dropped = WordList.Word(i)->DroppedPronoun;
    if (plural) return kDolzen[3];
    return dropped == "ona0" ? kDolzen[1] : dropped == "ono0" ? kDolzen[2] : kDolzen[0];
}

// móc said as Russian says it: a question asking leave (Czy mogę otworzyć
// okno?) is Можно открыть окно?, not Я могу открыть окно?; a request in the
// conditional asks with не (Czy mógłby pan przysłać…?: Вы не могли бы
// прислать…?); the future (będziemy mogli) is the perfective смочь, as
// будем мочь is no Russian. True when the word at i was rendered so.
bool TRegulyZdania::TranslatePolishMoc(int i) {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    TCustomWypSlowo& w = Word(i);
    if (!InVerbGroup(i)) return false;
    const bool question = EndsWith("?") || IsQuestion();
    const int next = SkipClasses(i + 1, WordClassBit(kClassAdverb) | WordClassBit(kClassPronoun), false);
    const bool infinitive = ValidWord(next) && CategoryIs(next, cat::Infinitive);
    const bool negated = WordIn(i - 1, "<nie><nie1><nie2>", kAny);
    if (question && infinitive && !negated && WordIs(i, "mogę"_cp, TWordMatch::IgnoreCase)) {
        w.NumberText = "možno"_cp.str();
        WordList.Word(i)->DroppedPronoun.clear();
        const int s = FindSubjectGroupWord(i, {.Nominative = true, .GenderOfSubject = true});
        if (s >= 0 && GroupTypeIs(s, gt::Subject) && WordIs(s, "ja", TWordMatch::IgnoreCase))
            Word(s).Emitted = false;
        return true;
    }
    if (question && infinitive && !negated && w.Group()->Form == 4 && cat::ConditionalForms.Has(w.Category)) {
        w.AddInsertedBefore("ne");
        return false;
    }
    if (w.Group()->Form == 3 && !w.HasFlag(wf::ForcedEquivalent)) {
        static const std::string kBedzie[] = {"będę"_cp,     "będziesz"_cp,  "będzie"_cp,
                                              "będziemy"_cp, "będziecie"_cp, "będą"_cp};
        static const std::string kSmoc[] = {"smogu",     "smožeš'"_cp, "smožet"_cp,
                                            "smožem"_cp, "smožete"_cp, "smogut"};
        for (int p = 0; p < 6; ++p)
            if (WordIs(i - 1, kBedzie[p], TWordMatch::IgnoreCase) ||
                WordIs(i + 1, kBedzie[p], TWordMatch::IgnoreCase)) {
                w.NumberText = kSmoc[p];
                return true;
            }
    }
    return false;
}

std::string TZapytaniaPl::PolishCopulaForm(int i) {
    if (WordIs(i, "â"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return "jestem";
    if (WordIs(i, "ty", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return "jesteś"_cp.str();
    if (WordIs(i, "my", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return "jesteśmy"_cp.str();
    if (WordIn(i, "<on><ona><ono>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return "jest";
    if (WordIs(i, "oni", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) return "są"_cp.str();
    if (WordIn(i, "<vy><vy0>", TWordMatch::IgnoreCase)) {
        const int v = VyChoice();
        return v <= 1 ? "jesteście"_cp.str() : v <= 3 ? std::string("jest") : "są"_cp.str();
    }
    if (!InGroup(i)) return "jest";
    const TCustomWypGrupa& g = *Word(i).Group();
    // Все дети: the plural shows in the group's cases; дверь is drzwi, a
    // Polish plural.
    TRodzaj gender = TRodzaj::None;
    TLiczba number = TLiczba::None;
    const bool plural =
        g.SourceNumber == TLiczba::Plural || g.TargetNumber == TLiczba::Plural ||
        HasFlag(i, wf::PluralOnlySource) ||
        (!g.CaseString.empty() && g.CaseString.find_first_of("123456") == std::string::npos) ||
        (PolishNounAgreement(i, gender, number) && number == TLiczba::Plural);
    return plural ? "są"_cp.str() : std::string("jest");
}

// The gender and number that the Polish equivalent of the noun heading
// word i's group gives what is said of it, which may differ from the
// Russian (суп: zupa, картошка: ziemniak, дверь: drzwi); false when the
// head is no noun or its equivalent says nothing. A Russian plural stays
// plural.
bool TZapytaniaPl::PolishNounAgreement(int i, TRodzaj& gender, TLiczba& number) {
    gender = TRodzaj::None;
    number = TLiczba::None;
    const int h = InNounGroup(i) ? NounGroupHead(i) : -1;
    if (h < 0 || !ClassIs(h, kClassNoun)) return false;
    gender = Word(h).EquivalentTargetGender();
    if (!IsKnown(gender)) return false;
    const TLiczba equivalentNumber = Word(h).EquivalentTargetNumber();
    number = equivalentNumber == TLiczba::Plural || Word(h).Group()->SourceNumber == TLiczba::Plural
                 ? TLiczba::Plural
                 : TLiczba::Singular;
    return true;
}

// The gender a subject gives its complement: its group's, or for a
// personal pronoun, which has none, the pronoun's own (она больна), any for
// я, ты, мы, вы and они.
TRodzaj TZapytaniaPl::SubjectGender(int i) {
    const TRodzaj gender = Word(i).Group()->SourceGender;
    if (IsKnown(gender) || !ClassIs(i, kClassPronoun)) return gender;
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    if (WordIs(i, "on", kAny)) return TRodzajRu::MasculineAnimate;
    if (WordIs(i, "ona", kAny)) return TRodzajRu::FeminineAnimate;
    if (WordIs(i, "ono", kAny)) return TRodzajRu::Neuter;
    if (WordIn(i, "<â><ty><my><vy><vy0><oni>"_cp, kAny)) return TRodzaj::Any;
    return gender;
}

// The Polish verb in the present that says what the Russian short form
// рад, прав or согласен says of the personal pronoun at i (Ты прав: Masz
// rację); empty for any other complement or subject, and for рад before an
// infinitive (рад помочь), which a verb of gladness does not take.
std::string TRegulyZdania::ShortFormAsVerb(int i, int e) {
    static const struct {
        std::string_view forms;
        std::array<std::string_view, 6> verb;
    } kVerbs[] = {
        {"<rad><rada><rady>",
         {"cieszę się", "cieszysz się", "cieszy się", "cieszymy się", "cieszycie się", "cieszą się"}},
        {"<prav><prava><pravy>",
         {"mam rację", "masz rację", "ma rację", "mamy rację", "macie rację", "mają rację"}},
        {"<soglasen><soglasna><soglasny>",
         {"zgadzam się", "zgadzasz się", "zgadza się", "zgadzamy się", "zgadzacie się", "zgadzają się"}},
    };
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    // вы may be one person addressed politely: the form then depends on the
    // address the user chose, which the copula handles.
    const int person = WordIs(i, "â"_cp, kAny)             ? 0
                       : WordIs(i, "ty", kAny)             ? 1
                       : WordIn(i, "<on><ona><ono>", kAny) ? 2
                       : WordIs(i, "my", kAny)             ? 3
                       : WordIs(i, "oni", kAny)            ? 5
                                                           : -1;
    if (person < 0) return {};
    for (const auto& v : kVerbs) {
        if (!WordIn(e, v.forms, kAny)) continue;
        if (v.forms.starts_with("<rad>"))
            for (int k = e + 1; ValidWord(k) && ClauseStart(k) == ClauseStart(e); ++k)
                if (CategoryIs(k, cat::Infinitive)) return {};
        return Utf8ToCp1250Text(v.verb[static_cast<std::size_t>(person)]);
    }
    return {};
}

// What one is glad of is the dative after рад and z with the genitive after
// cieszyć się (Я рад твоему успеху: Cieszę się z twojego sukcesu).
void TRegulyZdania::TakeGladObjectWithZ(int e) {
    const int o = e + 1;
    if (!WordIn(e, "<rad><rada><rady>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
        !IsNounGroupStart(o) || !Word(o).Emitted || InPrepositionalGroup(o) ||
        ClassIs(o - 1, kClassPreposition) || !GroupCaseIn(o, "3C", false))
        return;
    TCustomWypGrupa& object = *Word(o).Group();
    object.ChosenCase = TPrzypadek::Genitive;
    object.BeforeTexts.insert(object.BeforeTexts.begin(), "z");
}

// Where the words after the subject at i (from c, e past the adverbs) say
// where the subject is, in a sentence (not a label) with no verb: the place
// adverb or the preposition of place before a noun in the locative,
// instrumental or genitive (в Варшаву, a direction, asks for a verb of
// motion instead); -1 when they say something else.
int TRegulyZdania::PlacePredicate(int i, int c, int e) {
    if (!ValidWord(c) || ClauseStart(c) != ClauseStart(i) ||
        !(EndsWith(".") || EndsWith("?") || EndsWith("!")))
        return -1;
    // The subject opens its part of the sentence (after a conjunction or an
    // adverb), and the part has no verb, infinitive or predicative, nor a
    // dash that makes it a definition: otherwise the place belongs to
    // something else (Открыть документ на странице, Сколько памяти у
    // телефона).
    int first = i, last = i;
    while (ValidWord(first - 1) && !WordIs(first - 1, ",")) --first;
    while (ValidWord(last + 1) && !WordIs(last + 1, ",")) ++last;
    for (int k = first; k <= last; ++k) {
        if (ClassIs(k, kClassVerb) || CategoryIs(k, cat::Infinitive) || IsRussianModalPredicative(k) ||
            WordIn(k, "<—><–><->"_cp))
            return -1;
        if (k < i && !ClassIn(k, WordClassBit(kClassNone) | WordClassBit(kClassConjunction) |
                                     WordClassBit(kClassAdverb)))
            return -1;
    }
    // A place adverb among the adverbs after the subject (Я уже дома).
    for (int k = c; ValidWord(k) && (k < e || !ValidWord(e)); ++k)
        if (WordIn(k, "<zdes'><tam><tut><doma><rjadom><daleko><blizko><nigde><vezde>"_cp,
                   TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) {
            e = k;
            break;
        }
    if (!ValidWord(e) || ClauseStart(e) != ClauseStart(i)) return -1;
    int end = e;
    if (ClassIs(e, kClassAdverb)) {
        end = e;
    } else if (ClassIs(e, kClassPreposition) &&
               WordIn(e, "<v><vo><na><u><za><pod><nad><pered><okolo><vozle><sredi><meždu>"_cp,
                      TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
               InNounGroup(e + 1) && GroupCaseIn(e + 1, "256BEF", false) &&
               !GroupCaseIn(e + 1, "4D", false)) {
        end = GroupEnd(e + 1);
    } else {
        return -1;
    }
    // Nothing but the place (and its attributes) may follow in its part of
    // the clause; after a place adverb, what the stay is for may (Вы здесь в
    // отпуске или по работе?: Jest Pan tu na urlopie czy służbowo?).
    const bool adverbOfPlace = ClassIs(e, kClassAdverb);
    for (int k = end + 1; ValidWord(k) && ClauseStart(k) == ClauseStart(i) && !WordIs(k, ","); ++k) {
        if (adverbOfPlace && ClassIs(k, kClassPreposition) && InNounGroup(k + 1)) {
            k = GroupEnd(k + 1);
            continue;
        }
        if (adverbOfPlace && WordIn(k, "<ili><i>", TWordMatch::IgnoreCase) &&
            ClassIs(k + 1, kClassPreposition))
            continue;
        if (!ClassIs(k, kClassNone) && !(InNounGroup(k) && GroupCaseIn(k, "2B", false))) return -1;
    }
    return e;
}

// Drops the first or second person pronoun at i before the copula put in
// after it, whose ending names the person as a verb's does (Я готов:
// Jestem gotowy); true when it went, its capital passed to the next word.
bool TRegulyZdania::DropPronounBeforeCopula(int i) {
    if (!WordIn(i, "<â><ty><my><vy>"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
        !IsOneWordGroup(i) || !IsDroppableSubjectPronoun(i, true))
        return false;
    Word(i).Emitted = false;
    if (Word(i).SentenceStart && ValidWord(i + 1)) Word(i + 1).SentenceStart = true;
    return true;
}

// Где ты? Gdzie jesteś? Где мои ключи? Gdzie są moje klucze? A question of
// где and a nominative alone has the copula Russian leaves out.
void TRegulyZdania::InsertCopulaAfterGdzie() {
    if (!EndsWith("?")) return;
    int last = WordList.Count() - 1;
    while (last >= 0 && ClassIs(last, kClassNone)) --last;
    const int g = FindWord(0, "<gde>", TWordMatch::IgnoreCase, false);
    if (g < 0 || g >= last ||
        (g > 0 && !ClassIn(g - 1, WordClassBit(kClassNone) | WordClassBit(kClassConjunction))))
        return;
    // здесь, тут, там, сейчас between где and what is asked after stay
    // before the copula (Где здесь банкомат: Gdzie tu jest bankomat).
    int first = g + 1;
    while (first < last && WordIn(first, "<zdes'><tut><tam><sejčas><teper'>"_cp,
                                  TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
        ++first;
    for (int k = first; k <= last; ++k)
        if (!InNounGroup(k) || ClassIs(k, kClassVerb) || CategoryIs(k, cat::Infinitive)) return;
    const int head = NounGroupHead(last);
    const int subject = head >= 0 ? head : last;
    if (!GroupCaseIn(subject, "1A", false) && !ClassIs(subject, kClassPronoun)) return;
    const std::string copula = PolishCopulaForm(subject);
    if (first == last &&
        WordIn(last, "<â><ty><my>"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
        Word(last).NumberText = copula;
    else
        Word(first).AddInsertedBefore(copula);
}

// самый left out before the adjective it makes a superlative.
bool TRegulyZdania::LeftOutSamyj(int i) {
    return ValidWord(i) && !Word(i).Emitted && ClassIs(i, kClassAdjective) &&
           FoldAccents(Word(i).Lemma, kLangRussian, false) == "samyj"_cp.view() &&
           CategoryIs(i + 1, Word(i).Category);
}

// A clause without a verb that opens with a place says what is there (На
// кассе опять какая-то ошибка: Na kasie znowu jest jakiś błąd; На фото мой
// брат: Na zdjęciu jest mój brat): Polish puts the copula before the
// nominative that ends it, or before a count or a quantity of things there.
void TRegulyZdania::InsertCopulaAfterOpeningPlace() {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    const TZbiorKlas opening = WordClassBit(kClassNone) | WordClassBit(kClassConjunction);
    auto genitive = [this](int k) {
        return InPlainNounGroup(k) && GroupStart(k) == k && GroupCaseIn(k, "2B", false) &&
               !GroupCaseIn(k, "1A", false);
    };
    // Polish counts with są up to four (Są trzy pokoje, Są trzej uczniowie);
    // five and more, and men a compound number counts in the genitive, take
    // jest (Jest pięć pokoi, Jest dwudziestu trzech uczniów). first is the
    // count's first word, head its noun.
    auto countedCopula = [this](int first, int head) {
        const bool few = WordIn(head - 1, "<dva><dve><tri><četyre><oba><obe>"_cp, kAny);
        const bool menInGenitive =
            head - first > 1 && Word(head).EquivalentTargetGender() == TRodzaj::MasculinePersonal;
        return few && !menInGenitive ? "są"_cp.str() : std::string("jest");
    };
    auto number = [this](int k) { return ClassIs(k, kClassNumeral) || HasFlag(k, wf::Number); };
    static const std::string kQuantities =
        "<stol'ko><mnogo><malo><neskol'ko><men'še><bol'še><dostatočno><polno>"_cp;
    // Help names menus after в (в меню Файл): no place is described there.
    if (WordList.SoftwareText) return;
    for (int p = 0; p < WordList.Count(); ++p) {
        // там, здесь, тут, дома, на улице name a place as well (там меньше
        // людей: tam jest mniej ludzi; на улице пробки: na dworze są korki).
        const bool adverb = ClassIn(p, WordClassBit(kClassAdverb) | WordClassBit(kClassPhrase)) &&
                            WordIn(p, "<tam><zdes'><tut><doma><na ulice>"_cp, kAny);
        if (!adverb && (!ClassIs(p, kClassPreposition) || !WordIn(p, "<v><vo><na>", kAny))) continue;
        // The part between commas, brackets or dashes (or the sentence's
        // edges) that p opens, with no verb or predicative word in it.
        int start = p;
        while (start > 0 && !ClassIs(start - 1, kClassNone)) --start;
        int end = p;
        while (ValidWord(end + 1) && !ClassIs(end + 1, kClassNone)) ++end;
        int opens = SkipClasses(start, opening, false);
        // бо, так что: a conjunction of two words opens the part too.
        if (opens < p && ClassIs(opens, kClassPhrase) &&
            WordIn(opens, "<potomu čto><tak čto><tak kak>"_cp, kAny))
            opens = SkipClasses(opens + 1, opening, false);
        if (opens != p) continue;
        bool verbless = true;
        for (int k = p; k <= end && verbless; ++k)
            verbless = !ClassIs(k, kClassVerb) && !WordIn(k, "<net><možno><nužno><nado><nel'zâ>"_cp, kAny);
        if (!verbless || (!adverb && (!InNounGroup(p + 1) || !GroupCaseIn(p + 1, "6F", false)))) continue;
        int c = adverb ? p + 1 : GroupEnd(p + 1) + 1;
        while (c <= end && genitive(c)) c = GroupEnd(c) + 1;
        // Nothing but the things there, their genitives and "и" may follow
        // from k on.
        auto onlyThingsFrom = [&](int k) {
            for (; k <= end; ++k) {
                if (ClassIs(k, kClassNone)) continue;
                if (genitive(k) || (InPlainNounGroup(k) && GroupStart(k) == k &&
                                    GroupCaseIn(k, "1A", false) && WordIs(k - 1, "i", kAny)))
                    k = GroupEnd(k);
                else if (!WordIs(k, "i", kAny))
                    return false;
            }
            return true;
        };
        // A quantity word of its own before the genitive of what there is.
        // Its group's case may be another clause role's, but the noun can
        // be the genitive (меньше людей).
        const int q = SkipClasses(c, WordClassBit(kClassParticle), false);
        if (q < end && ClassIs(q, kClassAdverb) && WordIn(q, kQuantities, kAny) && InPlainNounGroup(q + 1) &&
            GroupStart(q + 1) == q + 1 &&
            Word(GroupEnd(q + 1)).CaseString.find_first_of("2B") != std::string::npos &&
            onlyThingsFrom(GroupEnd(q + 1) + 1)) {
            Word(q).AddInsertedBefore("jest");
            p = end;
            continue;
        }
        const int s = SkipClasses(c, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle), false);
        // A count (В классе двадцать три ученика: W klasie jest dwudziestu
        // trzech uczniów; В группе пятнадцать человек) is one thing there;
        // its number may stand in a group of its own.
        if (s <= end && number(s) && !WordIn(s, "<odin><odna><odno>"_cp, kAny)) {
            int noun = s;
            while (noun <= end && number(noun)) ++noun;
            if (noun <= end && ClassIs(noun, kClassNoun) && InNounGroup(noun) &&
                onlyThingsFrom(GroupEnd(noun) + 1)) {
                Word(s).AddInsertedBefore(countedCopula(s, noun));
                p = end;
            }
            continue;
        }
        // The grouping may take там or здесь into the group after it.
        if (s > end || !ValidWord(s) || !InPlainNounGroup(s) ||
            (GroupStart(s) < c && !(adverb && GroupStart(s) == p)) || !GroupCaseIn(s, "1A", false))
            continue;
        const int head = NounGroupHead(s);
        if (head != GroupEnd(s) || !ClassIn(head, WordClassBit(kClassNoun) | WordClassBit(kClassPronoun)))
            continue;
        // A quantity (столько музеев: jest tyle muzeów) is one thing there;
        // another noun must be the nominative itself.
        const bool quantity = WordIn(GroupStart(s), "<stol'ko><mnogo><malo><neskol'ko>"_cp, kAny);
        const std::string& own = Word(head).CaseString;
        if (!quantity && !own.empty() && own.find_first_of("1A") == std::string::npos) continue;
        if (!onlyThingsFrom(GroupEnd(s) + 1)) continue;
        if (quantity)
            Word(GroupStart(s)).AddInsertedBefore("jest");
        else {
            // An adverb of degree (очень красивый) follows the copula, others
            // (опять) stay before it.
            int site = s;
            while (site - 1 >= std::max(c, GroupStart(s)) &&
                   WordIn(site - 1, "<očen'><sovsem><sliškom><dovol'no><ves'ma>"_cp, kAny))
                --site;
            Word(site).AddInsertedBefore(PolishCopulaForm(head));
        }
        p = end;
    }
}

void TRegulyZdania::InsertPolishCopula() {
    InsertCopulaAfterOpeningPlace();
    for (int i = 0; i < WordList.Count(); ++i) {
        if (FindClauseVerb(i) >= 0) continue;
        if (!InPlainNounGroup(i) || !ClassIn(i, WordClassBit(kClassNoun) | WordClassBit(kClassPronoun)))
            continue;
        TCustomWypGrupa& gi = *Word(i).Group();
        const char first = gi.CaseString.empty() ? 0 : gi.CaseString[0];
        const bool pronoun = ClassIs(i, kClassPronoun);
        // A personal pronoun carries no case string: it stands in the
        // nominative here.
        // A nominative plural may come after a genitive singular in the
        // case string (окна: "2AD").
        if (first != '1' && first != 'A' && !(pronoun && gi.CaseString.empty()) &&
            !(ClassIs(i, kClassNoun) && gi.CaseString.find('A') != std::string::npos))
            continue;
        if (const int a = InsertCopulaInsideNounGroup(i); a >= 0) {
            i = a;
            continue;
        }
        int c = GroupEnd(i) + 1;
        if (IsOneWordNounGroup(c) && Word(c).Group()->CaseString == "2") ++c;
        if (const int a = RenderGladToSee(i, c); a >= 0) {
            i = a;
            continue;
        }
        // ещё, уже, не before the complement are adverbs or particles (Обед
        // ещё не готов: Obiad jeszcze nie jest gotowy).
        const TZbiorKlas adverbs = WordClassBit(kClassAdverb) | WordClassBit(kClassParticle);
        int e = SkipClasses(c, adverbs, false);
        // So may an adverbial phrase, where something follows it in its clause
        // (Дорога до сих пор закрыта: Droga do tej pory jest zamknięta).
        while (ValidWord(e + 1) && ClassIs(e, kClassPhrase) && !InGroup(e) && !ClassIs(e + 1, kClassNone) &&
               ClauseStart(e + 1) == ClauseStart(e))
            e = SkipClasses(e + 1, adverbs, false);
        if (LeftOutSamyj(e)) ++e;
        if (const int place = InsertCopulaBeforePlace(i, c, e); place >= 0) {
            i = place;
            continue;
        }
        if (const int like = InsertCopulaBeforeComparison(i, c, e); like >= 0) {
            i = like;
            continue;
        }
        e = PredicateAfterPrepositionalGroup(i, e);
        if (const int a = InsertCopulaBeforeTakoj(i, c, e); a >= 0) {
            i = a;
            continue;
        }
        // The adverbs before a complement may open its group (очень интересная),
        // also after a prepositional group (на этом ноутбуке очень удобная).
        const bool adverbsInGroup = ValidWord(e) && e > c && InPlainNounGroup(e) &&
                                    (GroupStart(e) == c || (GroupStart(e) > c && GroupStart(e) < e &&
                                                            SkipClasses(GroupStart(e), adverbs, false) == e));
        if (!ValidWord(e) || ClauseStart(e) != ClauseStart(i) || !InPlainNounGroup(e) ||
            (GroupStart(e) != e && !adverbsInGroup))
            continue;
        if (!InsertCopulaBeforeComplement(i, c, e, adverbsInGroup)) continue;
        i = GroupEnd(e);
    }
    InsertCopulaAfterRelativeClause();
}

// A relative clause may stand between the subject and what is said of it
// (Книга, которую ты мне дал, очень интересная; Город, где мы живём,
// небольшой): Polish says that with the copula too (Książka, którą mi
// dałeś, jest bardzo ciekawa). The subject is the nominative, never the
// object of the verb inside the relative clause (Суп, который сварила мама,
// стоит на столе: Zupa, not zupę), unless the part after it names a subject
// of its own (Суп, который ты сварил, я съел).
void TRegulyZdania::InsertCopulaAfterRelativeClause() {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kMarks = "<,><.><!><?><;><:><—><–><->"_cp;
    const TZbiorKlas adverbs = WordClassBit(kClassAdverb) | WordClassBit(kClassParticle);
    for (int i = 0; i < WordList.Count(); ++i) {
        if (!InPlainNounGroup(i) || GroupStart(i) != i) continue;
        const int head = NounGroupHead(i), end = GroupEnd(i);
        if (head < 0 || !ClassIs(head, kClassNoun) || !WordIs(end + 1, ",") || !GroupCaseIn(i, "1A", false))
            continue;
        // The subject opens its sentence or its clause; after и, или it is one
        // of the things the verb before names (купил хлеб и молоко, которое…).
        if (i > 0 && (!(ClassIs(i - 1, kClassConjunction) || WordIn(i - 1, kMarks, kAny)) ||
                      WordIn(i - 1, "<i><ili><,>"_cp, kAny)))
            continue;
        const int rel = ClassIs(end + 2, kClassPreposition) ? end + 3 : end + 2;
        if (!ValidWord(rel) || (FoldAccents(Word(rel).Lemma, kLangRussian, false) != "kotoryj"_cp.view() &&
                                !(rel == end + 2 && WordIn(rel, "<gde><kuda><otkuda>", kAny))))
            continue;
        int close = rel + 1;
        while (ValidWord(close) && !WordIn(close, kMarks, kAny)) ++close;
        if (!WordIs(close, ",")) continue;
        const int c = close + 1;
        int last = c;
        while (ValidWord(last + 1) && !WordIn(last + 1, kMarks, kAny)) ++last;
        if (!ValidWord(c) || WordIn(c, kMarks, kAny)) continue;
        bool verb = false, ownSubject = false;
        for (int k = c; k <= last; ++k) {
            verb = verb || ClassIs(k, kClassVerb) || CategoryIs(k, cat::Infinitive) ||
                   IsRussianModalPredicative(k);
            // What must or may be done to it is an object (Суп, который ты
            // сварил, надо разогреть: Zupę … trzeba podgrzać).
            if (IsRussianModalPredicative(k)) ownSubject = true;
            // A verb that cannot agree with the noun has another subject,
            // said or not (Дом, в котором я вырос, снесли).
            if (IsFiniteVerbCategory(Word(k).Category) && !VerbCanAgreeWith(k, i)) ownSubject = true;
            ownSubject =
                ownSubject || WordIn(k, "<â><ty><on><ona><ono><my><vy><oni>"_cp, kAny) ||
                (InPlainNounGroup(k) && GroupStart(k) == k && ClassIs(NounGroupHead(k), kClassNoun) &&
                 GroupCaseIn(k, "1A", false) && !ClassIs(k - 1, kClassPreposition));
        }
        if (verb) {
            if (ownSubject) continue;
            TakeAsSubjectBeforeRelative(i, rel);
            // Its verb is of the third person, not the relative clause's
            // (Город, который я люблю, стал другим: stało się, not stałem).
            const int person = Word(i).Group()->SourceNumber == TLiczba::Plural ? 6 : 3;
            for (int k = c; k <= last; ++k) {
                if (!IsFiniteVerbCategory(Word(k).Category)) continue;
                Word(k).Person = person;
                if (InVerbGroup(k)) Word(k).Group()->Person = person;
            }
            continue;
        }
        const int e = SkipClasses(c, adverbs, false);
        if (e > last || !InPlainNounGroup(e)) continue;
        const bool adverbsInGroup = e > c && GroupStart(e) == c;
        if (GroupStart(e) != e && !adverbsInGroup) continue;
        if (!InsertCopulaBeforeComplement(i, c, e, adverbsInGroup)) continue;
        TakeAsSubjectBeforeRelative(i, rel);
        TCustomWypGrupa& said = *Word(e).Group();
        said.ChosenCase = TPrzypadek::Nominative;
        if (said.TargetGender == TRodzaj::MasculinePersonal)
            for (int k = said.First(); k <= said.Last(); ++k)
                Word(k).TargetGender = TRodzaj::MasculinePersonal;
        // A second thing said of it after но, а, и agrees the same way
        // (маленькая, но уютная: małe, ale przytulne).
        const int more = last + 3;
        if (WordIs(last + 1, ",") && WordIn(last + 2, "<no><a><i>", kAny) && InPlainNounGroup(more) &&
            GroupStart(more) == more && IsAdjectivalGroup(more) &&
            FullAdjectiveComplement(i, GroupEnd(more))) {
            TCustomWypGrupa& next = *Word(more).Group();
            next.ChosenCase = TPrzypadek::Nominative;
            next.TargetGender = said.TargetGender;
            next.TargetNumber = said.TargetNumber;
        }
        i = last;
    }
}

// The Russian finite verb at v may have the noun group at i for its
// subject: the third person, in its number, in its gender in the past.
bool TRegulyZdania::VerbCanAgreeWith(int v, int i) {
    const int c = Word(v).Category;
    const TCustomWypGrupa& g = *Word(i).Group();
    const bool plural = g.SourceNumber == TLiczba::Plural;
    const int gender = ToStored(g.SourceGender);
    if (OneOf(c, {cat::Present3Sg, cat::Future3Sg})) return !plural;
    if (OneOf(c, {cat::Present3Pl, cat::Future3Pl, cat::RussianPastPlural, cat::RussianConditionalPlural}))
        return plural;
    if (OneOf(c, {cat::Past3SgMasc, cat::Conditional3SgMasc})) return !plural && Between(gender, 0, 1);
    if (OneOf(c, {cat::Past3SgFem, cat::Conditional3SgFem})) return !plural && Between(gender, 2, 3);
    if (OneOf(c, {cat::Past3SgNeut, cat::Conditional3SgNeut})) return !plural && gender == 4;
    return false;
}

// The noun group at i before the relative at rel is the subject of its
// sentence: the nominative (человек, the singular), and the relative takes
// its case from its own clause, not from it.
void TRegulyZdania::TakeAsSubjectBeforeRelative(int i, int rel) {
    TCustomWypGrupa& g = *Word(i).Group();
    g.ChosenCase = TPrzypadek::Nominative;
    if (g.CaseString.find('1') != std::string::npos) {
        g.CaseString = "1";
        g.SourceNumber = g.TargetNumber = TLiczba::Singular;
    } else {
        g.CaseString = "A";
        g.SourceNumber = g.TargetNumber = TLiczba::Plural;
    }
    if (!InNounGroup(rel)) return;
    TCustomWypGrupa& r = *Word(rel).Group();
    r.ExcludeFlag(gf::LinkLeft);
    if (ClassIs(rel - 1, kClassPreposition) || r.CaseString.find_first_of("1A") == std::string::npos ||
        r.CaseString.find_first_of("4D") == std::string::npos)
        return;
    // A который that may be either is the object where its clause names a
    // subject of its own (который приготовила мама: którą) or its verb
    // cannot agree with it (который продают здесь), else the subject
    // (который начинается в девять: która).
    bool ownSubject = false;
    for (int k = rel + 1; ValidWord(k) && !WordIs(k, ","); ++k)
        ownSubject = ownSubject || (IsFiniteVerbCategory(Word(k).Category) && !VerbCanAgreeWith(k, rel)) ||
                     WordIn(k, "<â><ty><on><ona><ono><my><vy><oni>"_cp,
                            TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
                     (InPlainNounGroup(k) && GroupStart(k) == k && ClassIs(NounGroupHead(k), kClassNoun) &&
                      !ClassIs(k - 1, kClassPreposition) && GroupCaseIn(k, "1A", false) &&
                      !GroupCaseIn(k, "4D", false));
    r.ChosenCase = ownSubject ? TPrzypadek::Accusative : TPrzypadek::Nominative;
}

// рад тебя видеть, рад познакомиться said of a personal pronoun are in Polish
// an impersonal miło with the person in the dative and no copula: Я очень
// рад тебя видеть: Bardzo miło mi cię widzieć; Она рада вас видеть: Miło jej
// Pana widzieć. The phrase's index, or -1.
int TRegulyZdania::RenderGladToSee(int i, int c) {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kPronouns[] = {"â"_cp, "ty", "on", "ona", "my", "vy", "oni"};
    static const std::string kDatives[] = {"mi", "ci", "mu", "jej", "nam", "wam", "im"};
    if (!ClassIs(i, kClassPronoun)) return -1;
    // Words of degree may come first (очень рад).
    int p = c;
    while (ValidWord(p) && ClassIs(p, kClassAdverb) && Word(p).Lemma.find(' ') == std::string::npos) ++p;
    if (!ValidWord(p) || ClauseStart(p) != ClauseStart(i)) return -1;
    const std::string lemma = FoldAccents(Word(p).Lemma, kLangRussian, false);
    std::string equivalent = Word(p).FirstEquivalent(true);
    if (equivalent.starts_with('M')) equivalent[0] = 'm';
    const std::string milo = "miło "_cp;
    if (!(lemma.starts_with("rad ") || lemma.starts_with("rada ") || lemma.starts_with("rady ")) ||
        !equivalent.starts_with(milo))
        return -1;
    std::string dative;
    for (int k = 0; k < 7 && dative.empty(); ++k)
        if (WordIs(i, kPronouns[k], kAny)) dative = kDatives[k];
    if (WordIs(i, "vy", kAny) && VyChoice() >= 2) {
        const std::string polite = PoliteNounOfVy(VyChoice());
        dative = polite == "Pan" ? "Panu" : polite == "Państwo"_cp.view() ? "Państwu"_cp.str() : polite;
    }
    if (dative.empty()) return -1;
    // The phrase may name the person already (miło mi poznać).
    std::string rest = equivalent.substr(milo.size());
    for (const std::string& d : kDatives)
        if (rest.starts_with(d + " ")) rest = rest.substr(d.size() + 1);
    Word(p).ForceEquivalent(milo + dative + " " + rest);
    Word(i).Emitted = false;
    const bool opens = Word(i).SentenceStart || i == 0;
    for (int k = c; k <= p; ++k) Word(k).CapitalisedSource = opens && k == c;
    return p;
}

// такой before the adjective said of the subject is its degree (Она такая
// добрая: Ona jest taka dobra; Вы такой молодой: Jest Pan taki młody): the
// copula goes before такой. The adjective's last word, or -1.
int TRegulyZdania::InsertCopulaBeforeTakoj(int i, int c, int e) {
    // A thing said so after если, когда is left as it stands for now: the
    // copula is not yet placed well there.
    if (!ClassIs(i, kClassPronoun) && i > 0 && ClassIs(i - 1, kClassConjunction)) return -1;
    // The grouping may have taken такой and the adjective into one group or
    // into two.
    if (!ValidWord(e + 1) || !InPlainNounGroup(e) || GroupStart(e) != e ||
        FoldAccents(Word(e).Lemma, kLangRussian, false) != "takoj"_cp.view() || !InPlainNounGroup(e + 1) ||
        ClauseStart(e + 1) != ClauseStart(i) || GroupEnd(e + 1) != e + 1 ||
        GroupStart(e + 1) != (GroupEnd(e) == e ? e + 1 : e) ||
        !cat::AdjectiveForms.Has(Word(e + 1).Category) || !FullAdjectiveComplement(i, e + 1))
        return -1;
    TCustomWypGrupa& ge = *Word(e).Group();
    InsertCopulaBefore(i, c, ge, e, PolishCopulaForm(i), true);
    // такой … , как compares: Polish says tak … jak with no comma (Pociąg
    // nie jest tak szybki jak samolot).
    if (WordIs(e + 2, ",") &&
        WordIs(e + 3, "kak", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber)) {
        Word(e).ForceEquivalent("tak");
        Word(e + 2).Emitted = false;
    }
    // Said of people in the plural (мы, вы, они), the forms are those of men
    // unless the Polish noun tells otherwise (Jesteście tacy dobrzy).
    const bool people =
        WordIn(i, "<my><vy><vy0><oni>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
    for (TCustomWypGrupa* g : {&ge, Word(e + 1).Group()}) {
        TRodzaj gender;
        TLiczba number;
        if (PolishNounAgreement(i, gender, number)) {
            g->TargetGender = gender;
            g->TargetNumber = number;
        } else if (people) {
            g->TargetGender = TRodzaj::MasculinePersonal;
        }
        AgreeWithPoliteVy(i, *g);
    }
    if (people && ge.TargetGender == TRodzaj::MasculinePersonal)
        for (int k = e; k <= e + 1; ++k) Word(k).TargetGender = TRodzaj::MasculinePersonal;
    return e + 1;
}

// A full-form nominative adjective that ends its own group and agrees
// with the subject is a predicate too (Эта книга очень интересная), as
// long as no noun follows for it to qualify.
bool TRegulyZdania::FullAdjectiveComplement(int i, int e) {
    const TCustomWypGrupa& gi = *Word(i).Group();
    const int ec = Word(e).Category;
    const int last = CoordinatedAdjectivesEnd(e);
    if (!OneOf(ec,
               {cat::AdjectiveMascNom, cat::AdjectiveFemNom, cat::AdjectiveNeutNom, cat::AdjectiveNomPl}) ||
        !IsNounGroupEnd(last))
        return false;
    if (ValidWord(last + 1) && ClauseStart(last + 1) == ClauseStart(last) &&
        ClassIn(last + 1, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective)))
        return false;
    const bool plural = gi.SourceNumber == TLiczba::Plural ||
                        WordIn(i, "<my><vy><oni>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber);
    // A noun that may be a plural nominative (дети, окна) takes a plural
    // adjective.
    if (ec == cat::AdjectiveNomPl) return plural || gi.CaseString.find('A') != std::string::npos;
    // A singular said of вы is said to one person (Вы такая добрая).
    if (plural && !(WordIn(i, "<vy><vy0>", TWordMatch::IgnoreCase) && VyChoice() >= 2)) return false;
    if (plural) return true;
    const TRodzaj gender = ec == cat::AdjectiveMascNom  ? TRodzajRu::MasculineAnimate
                           : ec == cat::AdjectiveFemNom ? TRodzajRu::FeminineAnimate
                                                        : TRodzajRu::Neuter;
    return !IsKnown(gi.SourceGender) || GendersAgree(gi.SourceGender, gender);
}

// The grouping may have taken the complement after the noun at i into the
// noun's own group (Дом большой): the copula goes between them. The last
// word of the complement, or -1 where there is none.
int TRegulyZdania::InsertCopulaInsideNounGroup(int i) {
    if (ClassIs(i, kClassNoun) && HasFlag(i, wf::GroupHead) && GroupEnd(i) > i) {
        int a = SkipClasses(i + 1, WordClassBit(kClassAdverb), false);
        // самый of the superlative is no word of its own (самый тихий:
        // najcichszy); the copula goes before what is said.
        const bool samyj = LeftOutSamyj(a);
        if (samyj) ++a;
        if (CoordinatedAdjectivesEnd(a) == GroupEnd(i) && FullAdjectiveComplement(i, a)) {
            Word(samyj && a == i + 2 ? a : i + 1).AddInsertedBefore(PolishCopulaForm(i));
            return GroupEnd(i);
        }
    }
    return -1;
}

// Adjectives of one form joined by и, или, а, но are one thing said of the
// subject (Улицы узкие и грязные: Ulice są wąskie i brudne). The last of
// them, or e itself.
int TRegulyZdania::CoordinatedAdjectivesEnd(int e) {
    int last = e;
    while (ValidWord(last + 2) &&
           WordIn(last + 1, "<i><ili><a><no>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
           Word(last + 2).Category == Word(e).Category)
        last += 2;
    return last;
}

// Polish puts the copula before the adverbs and particles that Russian has
// right before what is said of the subject (Вода ещё тёплая: Woda jest
// jeszcze ciepła; Директор сейчас на встрече: Dyrektor jest teraz na
// spotkaniu), but after a negation among them, which goes with it (Obiad
// jeszcze nie jest gotowy). c is the first word after the subject group.
int TRegulyZdania::CopulaSite(int c, int before) {
    int site = before;
    while (site - 1 >= c && ClassIn(site - 1, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle))) {
        if (IsRussianNegation(site - 1)) return site;
        --site;
    }
    return site;
}

// Puts the copula before the complement that starts at before, said of the
// subject at i. The pronoun the copula's ending names goes (Я очень занят:
// Jestem bardzo zajęty); the sentence's capital then goes to the copula.
void TRegulyZdania::InsertCopulaBefore(int i, int c, TCustomWypGrupa& complement, int before,
                                       const std::string& copula, bool dropPronoun) {
    const int site = CopulaSite(c, before);
    const bool opens = dropPronoun && DropPronounBeforeCopula(i) && Word(i).SentenceStart && site == i + 1;
    if (site == before)
        complement.BeforeTexts.push_back(copula);
    else
        Word(site).AddInsertedBefore(opens ? CapitalizeWord(copula, false) : copula);
}

// A place as the whole predicate of the subject at i: Я дома, Jestem w domu;
// Книга на столе, Książka jest na stole. The place's last word, or -1.
int TRegulyZdania::InsertCopulaBeforePlace(int i, int c, int e) {
    const int place = PlacePredicate(i, c, e);
    if (place < 0) return -1;
    InsertCopulaOfSubject(i, c, place);
    return place;
}

// The copula of the subject at i, before what is said of it at before (after
// the words between c and it that stay before the copula); the subject
// pronoun is dropped where Polish drops it.
void TRegulyZdania::InsertCopulaOfSubject(int i, int c, int before) {
    const int head = NounGroupHead(i);
    std::string copula = PolishCopulaForm(head >= 0 ? head : i);
    const int site = CopulaSite(c, before);
    // The sentence's capital goes to what now opens it.
    if (DropPronounBeforeCopula(i) && Word(i).SentenceStart && site == i + 1)
        copula = CapitalizeWord(copula, false);
    Word(site).AddInsertedBefore(copula);
}

// A verbless comparison of the subject at i with как before a noun or a
// prepositional group at e is said with the copula in Polish: Я без тебя как
// рыба без воды: Bez ciebie jestem jak ryba bez wody; Она как ребёнок: Jest
// jak dziecko. The index of как, or -1 where e is no such comparison.
int TRegulyZdania::InsertCopulaBeforeComparison(int i, int c, int e) {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    // A set comparison of three words or more that ends the sentence (как без
    // рук: jak bez ręki; как рыба в воде) is one word here, an adverb.
    if (ValidWord(c) && Word(c).Lemma.starts_with("kak ")) e = c;
    const std::string& lemma = Word(e).Lemma;
    const bool phrase = lemma.starts_with("kak ") && std::count(lemma.begin(), lemma.end(), ' ') >= 2 &&
                        (!ValidWord(e + 1) || WordIn(e + 1, "<.><!><?><;>", kAny));
    // Else как before a noun, a pronoun or a preposition, opening a clause of
    // its own with no verb up to the next comma (Она, как ребёнок, плачет has
    // one after it).
    auto plain = [&] {
        if (!WordIs(e, "kak"_cp, kAny) || !ValidWord(e + 1)) return false;
        if (!ClassIs(e + 1, kClassPreposition) &&
            !(InPlainNounGroup(e + 1) &&
              ClassIn(e + 1, WordClassBit(kClassNoun) | WordClassBit(kClassPronoun) |
                                 WordClassBit(kClassAdjective) | WordClassBit(kClassNumeral))))
            return false;
        for (int j = e + 1; ValidWord(j) && !WordIs(j, ","); ++j)
            if (ClassIs(j, kClassVerb)) return false;
        return FindClauseVerb(e + 1) < 0;
    };
    if (!phrase && !plain()) return -1;
    // No verb before it in its comma span either, not even an infinitive
    // whose object the subject would be (Сохранить поиск как файл).
    for (int j = i - 1; ValidWord(j) && !WordIs(j, ","); --j)
        if (ClassIs(j, kClassVerb)) return -1;
    for (int j = i + 1; j < e; ++j)
        if (ClassIs(j, kClassVerb)) return -1;
    InsertCopulaOfSubject(i, c, e);
    return e;
}

// A prepositional group may stand between the subject at i and a short form
// or an adjective said of it (Завтрак в отеле включен в стоимость: Śniadanie w
// hotelu jest wliczone w cenę): the word said of it, else e.
int TRegulyZdania::PredicateAfterPrepositionalGroup(int i, int e) {
    if (ValidWord(e) && ClassIs(e, kClassPreposition)) {
        int from = i, to = i;
        while (ValidWord(from - 1) && !WordIs(from - 1, ",") && ClauseStart(from - 1) == ClauseStart(i))
            --from;
        while (ValidWord(to + 1) && !WordIs(to + 1, ",") && ClauseStart(to + 1) == ClauseStart(i)) ++to;
        const int p = RussianVerblessPredicate(from, to);
        // Adverbs may open the group of what is said (Клавиатура на этом
        // ноутбуке очень удобная).
        if (p > e && !ClassIs(p, kClassPreposition) && InPlainNounGroup(p) && GroupStart(p) > e &&
            SkipClasses(GroupStart(p), WordClassBit(kClassAdverb) | WordClassBit(kClassParticle), false) == p)
            e = p;
    }
    return e;
}

// What is said of a polite вы agrees with the Polish noun of address (Вы
// женаты?: Czy Pan jest żonaty?; Вы готовы?: Czy Pani jest gotowa?), not
// with the Russian plural.
void TRegulyZdania::AgreeWithPoliteVy(int i, TCustomWypGrupa& said) {
    const int v = WordIn(i, "<vy><vy0>", TWordMatch::IgnoreCase) ? VyChoice() : 0;
    if (v < 2) return;
    said.TargetNumber = v <= 3 ? TLiczba::Singular : TLiczba::Plural;
    said.TargetGender = v == 3 || v == 5 ? TRodzaj::Feminine : TRodzaj::MasculinePersonal;
}

// The copula, a pronoun to, or a verb for a short form before the complement
// at e said of the subject at i; false where e is no such complement.
bool TRegulyZdania::InsertCopulaBeforeComplement(int i, int c, int e, bool adverbsInGroup) {
    TCustomWypGrupa& gi = *Word(i).Group();
    TCustomWypGrupa& ge = *Word(e).Group();
    const int head = NounGroupHead(e);
    const char efirst = ge.CaseString.empty() ? 0 : ge.CaseString[0];
    const bool eNoun = ClassIs(head, kClassNoun) && (efirst == '1' || efirst == 'A');
    const int ec = Word(e).Category;
    if (WordIn(i, "<on><ona><ono><oni>", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) && eNoun) {
        // Asked, it is the copula with the instrumental (Он врач?: Czy on
        // jest lekarzem?); said, the pronoun to (On to lekarz).
        if (EndsWith("?") && (!ValidWord(GroupEnd(e) + 1) || ClassIs(GroupEnd(e) + 1, kClassNone))) {
            ge.BeforeTexts.push_back(PolishCopulaForm(i));
            ge.ChosenCase = TPrzypadek::Instrumental;
        } else {
            ge.BeforeTexts.push_back("to");
        }
    } else if (cat::RussianShortForms.Has(ec) &&
               (GendersAgree(SubjectGender(i), Word(e).Gender) ||
                // A plural has no gender to agree in (Окна открыты).
                (cat::RussianShortPluralForms.Has(ec) && ClassIs(i, kClassNoun) &&
                 gi.CaseString.find('A') != std::string::npos)) &&
               // прошла, after a pronoun, is the past of пройти sooner
               // than the short form of прошлый.
               !(SubjectGender(i) == TRodzaj::Any &&
                 Word(e).Meanings.FindCategoryIn(cat::FiniteVerbForms) >= 0)) {
        // рад, прав and согласен are Polish verbs: Я согласен, Zgadzam się.
        const std::string verb = ShortFormAsVerb(i, e);
        if (verb.empty()) {
            InsertCopulaBefore(i, c, ge, e, PolishCopulaForm(i), true);
            // What the copula says is no adverb (Обновление готово: Aktualizacja
            // jest gotowa).
            Word(e).IncludeFlag(wf::Predicative);
            // Said of a noun, the form agrees with the Polish noun (Дверь
            // закрыта: Drzwi są zamknięte).
            TRodzaj gender;
            TLiczba number;
            if (PolishNounAgreement(i, gender, number)) {
                ge.TargetGender = gender;
                ge.TargetNumber = number;
            }
        } else {
            Word(e).NumberText = verb;
            DropPronounBeforeCopula(i);
            TakeGladObjectWithZ(e);
        }
        if (WordIs(i, "my", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            gi.TargetGender = TRodzaj::MasculinePersonal;
        AgreeWithPoliteVy(i, ge);
    } else if (IsAdjectivalGroup(e) && FullAdjectiveComplement(i, e)) {
        // Its ending names the person: the pronoun goes (Ты красивая: Jesteś
        // piękna).
        InsertCopulaBefore(i, c, ge, e, PolishCopulaForm(i), true);
        // A Russian plural adjective has no gender; the Polish one takes
        // the subject's (jabłka są smaczne, not smaczni), and the Polish
        // noun's gender rules where it differs (Суп густой: Zupa jest
        // gęsta).
        TRodzaj gender;
        TLiczba number;
        if (PolishNounAgreement(i, gender, number)) {
            ge.TargetGender = gender;
            ge.TargetNumber = number;
        } else if (!IsKnown(ge.TargetGender)) {
            ge.TargetGender = TargetGenderOf(i);
        }
        AgreeWithPoliteVy(i, ge);
        // The adjectives joined to it may stand in groups of their own.
        for (int k = e + 2; k <= CoordinatedAdjectivesEnd(e); k += 2) {
            if (!InNounGroup(k) || Word(k).Group() == &ge) continue;
            Word(k).Group()->TargetGender = ge.TargetGender;
            Word(k).Group()->TargetNumber = ge.TargetNumber;
        }
    } else if (adverbsInGroup) {
        return false;
    } else if (WordIn(i, "<â><ty><my><vy>"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
               eNoun &&
               (WordIn(i, "<vy><vy0>", TWordMatch::IgnoreCase) ||
                (WordIn(i, "<â><ty>"_cp, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
                 GroupCaseIn(e, "1", false)) ||
                (WordIs(i, "my", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
                 GroupCaseIn(e, "A", false)))) {
        ge.BeforeTexts.push_back(PolishCopulaForm(i));
        ge.ChosenCase = TPrzypadek::Instrumental;
        // Я студент: Jestem studentem, the person in the copula's ending.
        DropPronounBeforeCopula(i);
    } else {
        return false;
    }
    return true;
}

// A plural adjective standing alone after a verb of coming back or of
// arriving says how the subject came (Друзья вернулись загорелые): it is in
// the nominative and agrees with the Polish subject, masculine-personal
// included (Znajomi wrócili opaleni), not the verb's object.
void TRegulyZdania::AgreeRussianDepictiveAdjectives() {
    static const std::string kArriving =
        "<prijti><priehat'><vernut'sâ><vozvraşat'sâ><vozvratit'sâ><ujti><uehat'><pribežat'><priletet'>"
        "<prihodit'><priezžat'><vyjti><prosnut'sâ><vstat'>"_cp;
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!InNounGroup(i) || GroupStart(i) != i || !IsAdjectivalGroup(i) || !ClassIs(i, kClassAdjective) ||
            !CategoryIs(i, cat::AdjectiveNomPl))
            continue;
        TCustomWypGrupa& g = *Word(i).Group();
        if (ValidWord(GroupEnd(i) + 1) && ClassIn(GroupEnd(i) + 1, WordClassBit(kClassNoun))) continue;
        const int v = FindClauseVerb(i);
        if (v < 0 || v > i || !WordInList(v, kArriving)) continue;
        g.SetType(gt::CopulaAdjective);
        g.ChosenCase = TPrzypadek::Nominative;
        g.IncludeFlag(gf::GenderOfSubject);
        g.IncludeFlag(gf::NumberOfSubject);
    }
}

// Согласен with no subject, or after the speaker's own verb and и, is the
// speaker's answer (Согласен. Полностью согласна с тобой. Я прочитал и
// согласен): Polish says it with the verb in the first person,
// Zgadzam się, not with the noun that shares the lemma (spółgłoska, a
// consonant).
void TRegulyZdania::TranslateRussianAgreeingSpeaker() {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int e = 0; e < WordList.Count(); ++e) {
        const bool one = WordIn(e, "<soglasen><soglasna>", kAny);
        if (!(one || WordIs(e, "soglasny", kAny)) || !Word(e).Emitted) continue;
        int first, last;
        ClauseSpan(e, first, last);
        // The speaker who did something else first says it as well (Я
        // прочитал и согласен: Przeczytałem i zgadzam się): only the verbs
        // of я count then.
        int from = std::max(first, 0);
        if (one && WordIs(e - 1, "i", kAny))
            for (int k = e - 2; k >= from; --k)
                if (WordIs(k, "â"_cp, kAny)) {
                    from = k + 1;
                    break;
                }
        const bool speakerBefore = from > std::max(first, 0);
        bool alone = true;
        for (int k = from; k <= last && alone; ++k)
            alone = k == e || k > e
                        ? !ClassIs(k, kClassVerb)
                        : ClassIn(k, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle) |
                                         WordClassBit(kClassNone) | WordClassBit(kClassConjunction)) ||
                              (speakerBefore && ClassIs(k, kClassVerb));
        if (!alone) continue;
        Word(e).NumberText = one ? "zgadzam się"_cp.str() : "zgadzamy się"_cp.str();
        Word(e).TargetLanguage = TargetLang();
    }
}

// An adjective standing alone after a Russian verb of seeming or becoming is
// in the instrumental, whose masculine form is also the dative plural
// (выглядит старым, казался усталым): it says what the subject is like, and
// agrees with the Polish subject, in the nominative after wydawać się,
// okazać się, pozostać, stać się, and in the accusative of the preposition
// that wyglądać na and uchodzić za put before it (Dom wygląda na stary).
void TRegulyZdania::AgreeRussianLinkingComplements() {
    static const std::string kLinking =
        "<kazat'sâ><pokazat'sâ><okazat'sâ><okazyvat'sâ><ostat'sâ><ostavat'sâ><stat'><stanovit'sâ>"_cp;
    static const std::string kWithPreposition = "<vyglâdet'><sčitat'sâ>"_cp;
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!InNounGroup(i) || GroupEnd(i) != i || !ClassIs(i, kClassAdjective) ||
            !OneOf(Word(i).Category, {cat::AdjectiveMascIns, cat::AdjectiveFemGen}))
            continue;
        // Only words of degree before it in its group (очень усталым).
        bool degree = true;
        for (int k = GroupStart(i); k < i; ++k) degree = degree && ClassIs(k, kClassAdverb);
        if (!degree) continue;
        // Nor one that shares a noun with the adjectives joined to it
        // (становится верхним или нижним индексом).
        int after = i + 1;
        while (ValidWord(after) &&
               (ClassIs(after, kClassAdjective) || ClassIs(after, kClassConjunction) || WordIs(after, ",")))
            ++after;
        if (ValidWord(after) && ClassIn(after, WordClassBit(kClassNoun))) continue;
        int v = GroupStart(i) - 1;
        while (v > 0 && ClassIs(v, kClassAdverb)) --v;
        // To whom it seemed so stands between (показалась мне скучной).
        if (WordIn(v, "<mne><tebe><emu><ej><nam><vam><im>"_cp, TWordMatch::IgnoreCase)) --v;
        if (!InVerbGroup(v)) continue;
        const bool preposition = WordInList(v, kWithPreposition);
        if (!preposition && !WordInList(v, kLinking)) continue;
        // Becoming so is stać się; zostać with an adjective is staying so.
        // (The lexicon holds the forms of the imperfective stać, so only its
        // past, which the two share, is written.)
        if (WordInList(v, "<stat'>"_cp) && cat::RussianPastForms.Has(Word(v).Category))
            Word(v).ForceEquivalent("stać *6 się"_cp);
        else if (WordInList(v, "<stanovit'sâ>"_cp))
            Word(v).ForceEquivalent("stawać *5 się"_cp);
        TCustomWypGrupa& g = *Word(i).Group();
        if (!preposition) {
            g.SetType(gt::CopulaAdjective);
            g.ChosenCase = TPrzypadek::Nominative;
        }
        g.IncludeFlag(gf::GenderOfSubject);
        g.IncludeFlag(gf::NumberOfSubject);
    }
}

// The spaced dash the splitter keeps inside a Russian sentence. Between a
// subject and what it is, it is the copula left out: Москва — столица
// России: Moskwa jest stolicą Rosji; Это — мой дом: To jest mój dom; before
// an infinitive or a name, to (Главное — понять принцип: Najważniejsze to
// zrozumieć zasadę; Самая высокая гора — Рысы: Najwyższa góra to Rysy).
// Before это, which is that to already, and for a verb said once for two
// parts (а зимой — в горы: a zimą w góry), Polish writes nothing.
void TRegulyZdania::RenderRussianDash() {
    auto ClauseStartOrComma = [this](int k) {
        while (k > 0 && !WordIs(k - 1, ",")) --k;
        return k;
    };
    auto NextCommaOrEnd = [this](int k) {
        ++k;
        while (ValidWord(k) && !WordIs(k, ",")) ++k;
        return k;
    };
    auto FiniteVerbBetween = [this](int from, int to) {
        for (int j = from; j < to; ++j)
            if (ValidWord(j) && Word(j).Emitted && IsFiniteVerbCategory(Word(j).Category)) return true;
        return false;
    };
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int k = 1; k + 1 < WordList.Count(); ++k) {
        if (Word(k).Text != kCopulaDash || !Word(k).Emitted) continue;
        // Whatever else the dash stands for (a range, a title, two clauses:
        // Зрители приняли премьеру тепло — зал аплодировал стоя) it stays.
        auto drop = [&] { DropRussianDash(k); };
        // это after it is the Polish to already: Единственное, что меня
        // беспокоит, — это цена: Jedyne, co mnie niepokoi, to cena.
        if (WordIs(k + 1, "ěto"_cp, kAny)) {
            drop();
            continue;
        }
        // The part before: from the last comma, after its conjunction.
        const int partStart = ClauseStartOrComma(k);
        int from = partStart;
        // Nor does the вон of вон та, said with it as tamta.
        while (from < k && (ClassIs(from, kClassConjunction) || WordIn(from, "<a><i><no><von>", kAny)))
            ++from;
        if (from >= k) continue;
        // не after the dash goes before the copula: Кит — не рыба: Wieloryb
        // nie jest rybą.
        const int a = IsRussianNegation(k + 1) ? k + 2 : k + 1;
        const bool verbBefore = FiniteVerbBetween(from, k);
        // A verb said once for two parts, after а or и: а зимой — в горы.
        const bool ellipsis =
            !verbBefore && from > partStart && partStart > 0 && !FiniteVerbBetween(k, NextCommaOrEnd(k));
        if (!RussianDashAsCopula(k, from, a, verbBefore) && ellipsis) drop();
    }
}

// The dash k is written as nothing, and no blank before it either.
void TRegulyZdania::DropRussianDash(int k) {
    Word(k).Emitted = false;
    std::string& before = WordList.BeforeAfter(k).Before;
    while (!before.empty() && before.back() == ' ') before.pop_back();
}

// The copula of a Russian dash k between the subject at from and what it is
// at a (see RenderRussianDash); false when the words around it are not so.
bool TRegulyZdania::RussianDashAsCopula(int k, int from, int a, bool verbBefore) {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    auto drop = [&] { DropRussianDash(k); };
    if (verbBefore || !InNounGroup(from) || InPrepositionalGroup(from) || GroupStart(from) != from)
        return false;
    const bool eto = WordIs(from, "ěto"_cp, kAny);
    const std::string& sc = Word(from).Group()->CaseString;
    const bool subject =
        eto || (ClassIs(from, kClassPronoun) && sc.empty()) || sc.find_first_of("1A") != std::string::npos;
    if (!subject) return false;
    if (CategoryIs(a, cat::Infinitive) || ClassIs(a, kClassNumeral)) {
        drop();
        // to stands before the не of the infinitive, as the dash did:
        // Главное — не опаздывать: Najważniejsze to nie spóźniać się.
        Word(k + 1).AddInsertedBefore("to");
        return true;
    }
    // A name the dictionary does not know has no cases.
    const std::string& at = Word(a).Text;
    if (ClassIs(a, kClassNoun) && !at.empty() &&
        UpperChar1250(static_cast<unsigned char>(at[0])) == static_cast<unsigned char>(at[0]) &&
        (!InNounGroup(a) || Word(a).Group()->CaseString.empty())) {
        drop();
        Word(a).AddInsertedBefore("to");
        return true;
    }
    if (!InPlainNounGroup(a) || GroupStart(a) != a) return false;
    const int head = NounGroupHead(a) >= 0 ? NounGroupHead(a) : a;
    const std::string& cc = Word(a).Group()->CaseString;
    if (!ClassIs(head, kClassNoun) || cc.find_first_of("1A") == std::string::npos) return false;
    drop();
    // A plural said of a singular (Единственный минус — тонкие стены)
    // takes to.
    const bool pluralOfSingular = cc.find_first_of("123456") == std::string::npos &&
                                  Word(from).Group()->CaseString.find('1') != std::string::npos;
    // A subject pointed at (Вон та девушка — наша учительница) or a superlative
    // said of it (Дядя Коля — самый весёлый человек в семье) names which one
    // it is: to, as for a name.
    const bool pointed = WordIn(from, "<tot><ta><te><ětot><ěta><ěti>"_cp, kAny) ||
                         WordIn(a, "<samyj><samaâ><samoe><samye>"_cp, kAny);
    if (eto) {
        Word(a).AddInsertedBefore("jest");
    } else if (pluralOfSingular || pointed) {
        Word(a).AddInsertedBefore("to");
    } else if (Word(head).CapitalisedSource ||
               !ClassIn(NounGroupHead(from) >= 0 ? NounGroupHead(from) : from,
                        WordClassBit(kClassNoun) | WordClassBit(kClassPronoun))) {
        // A name, or a subject that is an adjective standing alone
        // (Главное — здоровье): to.
        Word(a).AddInsertedBefore("to");
    } else {
        Word(a).AddInsertedBefore(PolishCopulaForm(from));
        Word(a).Group()->ChosenCase = TPrzypadek::Instrumental;
    }
    return true;
}

// The word that says what the subject of the Russian part from..to is when
// the part has no verb: a short form (Ужин готов, Покупки оплачены), a
// nominative adjective with nothing but prepositional groups after it
// (Пылесос самый тихий из всех, Весна в этом году поздняя) or a place that
// ends the part (Директор сейчас на встрече); -1 when the part says nothing
// so. The subject, a noun in the nominative or a personal pronoun, opens the
// part after its conjunction.
int TRegulyZdania::RussianVerblessPredicate(int from, int to) {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    static const std::string kPlaces = "<v><vo><na><u><za><pod><nad><pered><okolo><vozle><sredi><meždu>"_cp;
    int s = from;
    // A conjunction of two words (потому что, так как) opens the part too.
    while (s <= to && (ClassIn(s, WordClassBit(kClassNone) | WordClassBit(kClassConjunction)) ||
                       (ClassIs(s, kClassPhrase) && !InGroup(s) && s == from)))
        ++s;
    while (to > s && ClassIs(to, kClassNone)) --to;
    if (s >= to || !InNounGroup(s) || GroupStart(s) != s) return -1;
    // A short participle (оплачены) is a verb's form but no verb of the part.
    for (int k = s; k <= to; ++k)
        if ((ClassIs(k, kClassVerb) && !cat::RussianShortForms.Has(Word(k).Category)) ||
            CategoryIs(k, cat::Infinitive) || IsRussianModalPredicative(k) || WordIn(k, "<—><–><->"_cp))
            return -1;
    const bool personal = WordIn(s, "<â><ty><on><ona><ono><my><vy><oni>"_cp, kAny);
    const int head = personal ? s : NounGroupHead(s);
    if (head < 0 || (!ClassIs(head, kClassNoun) && !personal)) return -1;
    if (!personal && !GroupCaseIn(head, "1A", false)) return -1;
    // Adverbs and particles (сейчас, же, ещё, не) and prepositional groups
    // stand between the subject and what is said of it.
    auto prepositionalGroupEnd = [&](int k) {
        return ClassIs(k, kClassPreposition) && InNounGroup(k + 1) ? GroupEnd(k + 1) : -1;
    };
    int k = head + 1;
    while (k <= to) {
        if (ClassIn(k, WordClassBit(kClassAdverb) | WordClassBit(kClassParticle))) {
            ++k;
            continue;
        }
        const int end = prepositionalGroupEnd(k);
        if (end < 0) break;
        if (end >= to)
            return WordIn(k, kPlaces, kAny) && GroupCaseIn(k + 1, "256BEF", false) &&
                           !GroupCaseIn(k + 1, "4D", false)
                       ? k
                       : -1;
        k = end + 1;
    }
    if (k > to) return -1;
    // самый of the superlative (самый тихий).
    if (k < to && ClassIs(k, kClassAdjective) &&
        FoldAccents(Word(k).Lemma, kLangRussian, false) == "samyj"_cp.view())
        ++k;
    const int c = Word(k).Category;
    if (cat::RussianShortForms.Has(c)) return k;
    if (!OneOf(c, {cat::AdjectiveMascNom, cat::AdjectiveFemNom, cat::AdjectiveNeutNom, cat::AdjectiveNomPl}))
        return -1;
    for (int j = CoordinatedAdjectivesEnd(k) + 1; j <= to;) {
        const int end = prepositionalGroupEnd(j);
        if (end < 0) return -1;
        j = end + 1;
    }
    return k;
}

// Russian leaves the present copula out, and a comma may join a part
// without a verb to one with a verb: Дети, идите мыть руки, ужин готов! Я
// не голодна, я недавно поела. The part is a clause of its own, so that its
// noun is its subject, not the other verb's object (Kolacja jest gotowa, not
// kolację gotową), and the copula goes in.
void TRegulyZdania::MarkVerblessRussianClauses() {
    if (SourceLang() != kLangRussian) return;
    const int n = WordList.Count();
    int from = 0;
    for (int k = 0; k <= n; ++k) {
        if (k < n && !WordIs(k, ",")) continue;
        const int to = k - 1;
        if (to > from && RussianVerblessPredicate(from, to) >= 0) {
            int first, last;
            ClauseSpan(from, first, last);
            bool verbElsewhere = false;
            for (int j = first; j <= last; ++j)
                if ((j < from || j > to) && IsFiniteVerbCategory(Word(j).Category) && Word(j).Emitted)
                    verbElsewhere = true;
            if (verbElsewhere) {
                if (from > 0 && !HasFlag(from - 1, wf::ClauseStart) && !HasFlag(from, wf::ClauseStart))
                    Word(from - 1).IncludeFlag(wf::ClauseStart);
                if (k < n && !HasFlag(k, wf::ClauseStart) && !HasFlag(k + 1, wf::ClauseStart))
                    Word(k).IncludeFlag(wf::ClauseStart);
            }
        }
        from = k + 1;
    }
}

void TRegulyZdania::InsertCopulaBeforePredicativeAdverb() {
    // A verbless clause that ends in a predicative adverb (Сегодня очень
    // холодно) needs "jest" in Polish after its first part: Dzisiaj jest
    // bardzo zimno. A clause that is the adverb with its degree words alone
    // (Очень холодно) stays as it is, like a modal predicative (нужно, можно)
    // that Polish renders without a copula, and a clause with a nominative
    // subject, which the rules above handle.
    static const std::string kDegree =
        "<očen'><tak><sliškom><sovsem><dovol'no><ves'ma><kak><ne><uže><eşë><eşe>"_cp;
    static const std::string kOtherPredicatives = "<žal'><vidno><slyšno>"_cp;
    // The clause marks may run over a comma (Когда на улице холодно, я сижу
    // дома): each part between commas is looked at on its own.
    bool verbInClause = false;
    auto part = [&](int first, int last) {
        while (first < last && ClassIn(first, WordClassBit(kClassNone) | WordClassBit(kClassConjunction)))
            ++first;
        int p = last;
        while (p > first && ClassIs(p, kClassNone)) --p;
        // A comparative said of no subject is one too (Здесь дешевле: Tu
        // jest taniej).
        const bool comparative =
            CategoryIs(p, cat::RussianComparative) || WordIn(p, "<lučše><huže>"_cp, TWordMatch::IgnoreCase);
        // The parse may have grouped it with the adverb before it (Здесь
        // дешевле), a group with no noun in it.
        bool stray = comparative && InGroup(p);
        for (int k = GroupStart(p); stray && k <= p; ++k)
            stray = !ClassIn(k, WordClassBit(kClassNoun) | WordClassBit(kClassPronoun));
        if (p <= first || (!comparative && (!ClassIs(p, kClassAdverb) || !Word(p).Text.ends_with('o'))) ||
            (InGroup(p) && !stray) || (comparative && verbInClause) || IsRussianModalPredicative(p) ||
            WordIn(p, kOtherPredicatives, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber))
            return;
        for (int k = first; k <= last; ++k) {
            if (ClassIn(k, WordClassBit(kClassVerb) | WordClassBit(kClassPronoun))) return;
            if (InNounGroup(k) && GroupCaseIn(k, "1A", false)) return;
        }
        // A prepositional group opening the clause is its first part too
        // (В Москве холодно: W Moskwie jest zimno).
        const int q = WordIn(first, kDegree, TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ? -1
                      : stray && GroupStart(p) <= first                         ? first + 1
                      : InGroup(first)                                          ? GroupEnd(first) + 1
                      : ClassIs(first, kClassPreposition) && InGroup(first + 1) ? GroupEnd(first + 1) + 1
                                                                                : first + 1;
        if (q < 0 || q > p || ClassIs(q, kClassNone) || ClassIs(q, kClassConjunction)) return;
        if (InGroup(q) && GroupStart(q) == q && !stray)
            Word(q).Group()->BeforeTexts.push_back("jest");
        else
            Word(q).AddInsertedBefore("jest");
    };
    ForEachClause([&](int, int first, int last) {
        // A comparative after a comma may share the verb of the part before
        // it (Автобус ходит редко, а вечером ещё реже).
        verbInClause = false;
        for (int k = first; k <= last; ++k) verbInClause = verbInClause || ClassIs(k, kClassVerb);
        int from = first;
        for (int k = first; k <= last; ++k)
            if (WordIs(k, ",")) {
                part(from, k - 1);
                from = k + 1;
            }
        part(from, last);
    });
}

void TRegulyZdania::ChooseMeaningsByGroupCase() {
    for (int a = 0; a < WordList.Count(); ++a) {
        TCustomWypSlowo& w = Word(a);
        if (!w.HasFlag(wf::GroupHead) || !IsNounCategory(w.Category) || w.Meanings.Count() < 2 ||
            w.Meanings.Item(0).IsFromUserDictionary() || !InGroup(a))
            continue;
        DropReadingsOutsideGroupCase(a);
        TCustomWypGrupa& g = *w.Group();
        auto shares = [&](const std::string& cases) {
            return cases.find_first_of(g.CaseString) != std::string::npos;
        };
        int i = -1;
        for (int k = 0; k < w.Meanings.Count() && i < 0; ++k)
            if (!g.CaseString.empty() && shares(w.Meanings.Item(k).CaseString)) i = k;
        TZnaczenie& m0 = w.Meanings.Item(0);
        if (i == 0) {
            TZnaczenie& m1 = w.Meanings.Item(1);
            if (IsNounCategory(m1.Category) && !shares(m1.CaseString) && m1.Priority == m0.Priority)
                m1.Priority = kPriorityNeutral;
        } else if (i > 0) {
            TZnaczenie& mi = w.Meanings.Item(i);
            if (IsNounCategory(m0.Category) && m0.Priority == mi.Priority) {
                m0.Priority = kPriorityNeutral;
            } else if (mi.Priority < m0.Priority) {
                if (g.HasFlag(gf::Preposition43) && m0.Priority < kPriorityTop)
                    m0.Priority = mi.Priority = kPriorityTop;
                else
                    mi.Priority = m0.Priority;
            }
            w.SelectMeaning(i, true);
        }
        const TZnaczenie& first = w.Meanings.Item(0);
        w.Gender = first.Gender;
        if (HasWordFlag(first.NominalFeatures, wf::PluralOnlySource)) {
            w.IncludeFlag(wf::PluralOnlySource);
            w.Number = TLiczba::Plural;
        } else {
            w.ExcludeFlag(wf::PluralOnlySource);
        }
        if (IsKnown(w.Gender)) g.SourceGender = w.Gender;
    }
}

void TRegulyZdania::ResolvePrzez() {
    for (int i = 1; i < WordList.Count(); ++i) {
        const int c = Word(i - 1).Category;
        if (WordIs(i, "przez") && c >= 0 && c <= 255 && PassiveParticipleCategories.Has(c))
            SetWordText(i, rules::RuleKeyText("przez1", kLangPolish));
    }
}

bool TZapytaniaPl::IsTimeUnit(int k) {
    static const std::string kTimeUnits =
        "<minuta><sekunda><čas><den'><nedelâ><mesâc><god><moment><minutka><sekundočka><časok>"
        "<chwila><chwilka><godzina><dzień><tydzień><miesiąc><rok>"_cp;
    return WordInList(k, kTimeUnits);
}

void TRegulyZdania::ApplyVerbGovernment(int from, int to, int governor, bool& applied) {
    // The last word of the Polish dative object the verb right before it
    // governed: the group after it is the verb's second object, not the
    // dative's attribute, and no dative itself (pogratulowałem jej nowej
    // pracy: поздравил её с новой работой). After another object it is that
    // object's attribute (użyj nazwy serwera).
    int governedObjectEnd = -1;
    bool governedDative = false;
    for (int a = std::max(from, 0); a <= to && ValidWord(a); ++a) {
        if (!IsNounGroupStart(a)) continue;
        TCustomWypGrupa& g = *Word(a).Group();
        if (g.HasFlag(gf::PersonLinkLeft) || g.HasFlag(gf::LinkLeft)) continue;
        const bool afterPreposition = ClassIs(a - 1, kClassPreposition);
        // The verb governs its objects, never its subject, even where the
        // subject's form could also be the governed case (Девушка улыбается:
        // Dziewczyna, not Do dziewczyny).
        // Nor a measure of time in the accusative: ждать два часа is czekać
        // dwie godziny, without the na of czekać na kogoś.
        // A unit of time alone is a measure too (подожди минуту: poczekaj
        // minutę), where a season or a holiday is what one waits for (ждать
        // весну: czekać na wiosnę).
        const bool duration = MeasureNotObject(a, governor, afterPreposition);
        // Nor does a verb reach back past the predicative its infinitive
        // hangs on (in Мне нужно написать the dative is нужно's person, not
        // the object of написать), nor past a comma (Загрузка проекта,
        // подождите).
        const bool predicativeBetween = PredicativeBetween(a, governor);
        // A pronoun between забыть or хотеть and an infinitive is the
        // infinitive's object, in its case (забыли его убрать: zapomnieli je
        // schować), not in the genitive those verbs govern.
        static const std::string kInfinitiveVerbs = "<zabyt'><zabyvat'><hotet'><zahotet'>"_cp;
        const bool infinitiveObject =
            SourceLang() == kLangRussian && !afterPreposition &&
            ((ClassIs(a - 1, kClassVerb) && CategoryIs(g.Last() + 1, cat::Infinitive) &&
              WordInList(a - 1, kInfinitiveVerbs)) ||
             (a < governor && CategoryIs(governor + 1, cat::Infinitive) &&
              WordInList(governor, kInfinitiveVerbs)));
        if ((!afterPreposition && g.GroupType == gt::Subject) || duration || infinitiveObject) {
            a = g.Last();
            continue;
        }
        std::string source = afterPreposition ? StripHomonymNumber(Word(a - 1).Text) : std::string();
        // A verb's się stands between it and its object (pozbyć się kota).
        const bool sie = !afterPreposition && WordIs(a - 1, "się"_cp, TWordMatch::IgnoreCase) &&
                         ClassIs(a - 2, kClassVerb);
        const int candidate = afterPreposition || sie ? a - 2 : a - 1;
        std::string preposition = source;
        int caseNumber = 0;
        bool found = false;
        // After a preposition a Polish pronoun's readings say too little of its
        // case for the rows (czekać na was): it matches the preposition's row
        // whatever its case.
        std::string governedCases =
            SourceLang() == kLangPolish && !source.empty() && ClassIs(NounGroupHead(a), kClassPronoun)
                ? std::string()
                : g.CaseString;
        const bool secondObject = a - 1 == governedObjectEnd && governedDative && !afterPreposition;
        if (secondObject) std::erase_if(governedCases, [](char c) { return c == '3' || c == 'C'; });
        // One rides on a vehicle in Russian: jechać rowerem is ехать на
        // велосипеде, jazda tramwajem поездка на трамвае. A road one takes
        // keeps its bare instrumental (jechać drogą: ехать дорогой).
        const bool vehicle = RidesOnVehicle(a, governor, afterPreposition, sie);
        if (vehicle) {
            preposition = "na";
            caseNumber = 6;
            found = true;
        } else if (ValidWord(candidate) &&
                   (ClassIs(candidate, kClassVerb) || ClassIs(candidate, kClassAdjective) ||
                    // A noun governs the group after its preposition where its
                    // equivalent says so (ссылка на ячейку: odwołanie do komórki).
                    (afterPreposition && ClassIs(candidate, kClassNoun)) ||
                    (Word(candidate).Category >= 0 && Word(candidate).Category <= 255 &&
                     ParticipleCategories.Has(Word(candidate).Category))))
            found = Word(candidate).EquivalentGovernment(preposition, caseNumber, governedCases);
        if (found && SourceLang() == kLangPolish && !afterPreposition && !sie && candidate == governor &&
            ClassIs(candidate, kClassVerb)) {
            governedObjectEnd = g.Last();
            std::string p3;
            int c3 = 0;
            governedDative = g.CaseString.find('3') != std::string::npos &&
                             Word(candidate).EquivalentGovernment(p3, c3, "3");
        }
        if (!found) {
            preposition = source;
            caseNumber = 0;
        }
        bool hasTarget = found && !preposition.empty();
        // A noun group right after another one that can be a genitive is that
        // noun's attribute (użyj nazwy serwera, polecenia menu): the clause's
        // verb reaches it only through a preposition of its own. An adjective
        // after its noun is no attribute: it agrees with the noun; nor is the
        // object after a subject that follows its verb (czy wcięcia używają
        // spacji, read with the subject moved after the verb).
        // się is no noun to take one (pozbyłem się mebli).
        const bool genitiveAttribute = !afterPreposition && IsNounGroupEnd(a - 1) && !IsAdjectivalGroup(a) &&
                                       !WordIs(a - 1, "się"_cp, TWordMatch::IgnoreCase) &&
                                       g.CaseString.find_first_of("2B") != std::string::npos &&
                                       !(a > governor && GroupTypeIs(a - 1, gt::Subject)) && !secondObject;
        // Nor does the governor reach past another verb (aby użyć X, musisz go
        // włączyć: go is włączyć's).
        bool verbBetween = false;
        for (int k = std::min(governor, a) + 1; k < std::max(governor, a) && !verbBetween; ++k)
            verbBetween = ClassIs(k, kClassVerb);
        if (!hasTarget && !vehicle && ValidWord(governor) && (!applied || a >= governor) &&
            !genitiveAttribute && !verbBetween && !predicativeBetween) {
            std::string p2 = source;
            int c2 = 0;
            if (Word(governor).EquivalentGovernment(p2, c2, governedCases)) {
                applied = true;
                preposition = p2;
                caseNumber = c2;
                found = true;
                hasTarget = !p2.empty();
            }
        }
        if (!hasTarget && !vehicle && verbBetween && !genitiveAttribute &&
            GovernedByNearerVerb(a, governor, candidate, source, governedCases, preposition, caseNumber)) {
            found = true;
            hasTarget = !preposition.empty();
        }
        if (!found) {
            preposition.clear();
            caseNumber = 0;
        }
        ApplyGovernmentToGroup(a, source, preposition, caseNumber, hasTarget, afterPreposition);
        a = g.Last();
    }
}

// Whether the noun group at a is a measure rather than the verb's object:
// a span of time in the accusative, an age after wyglądać na, a measure after
// больше or меньше.
bool TRegulyZdania::MeasureNotObject(int a, int governor, bool afterPreposition) {
    const TCustomWypGrupa& g = *Word(a).Group();
    bool duration = false;
    if (!afterPreposition && g.CaseString.find_first_of("4D") != std::string::npos) {
        if (g.Last() > g.First()) {
            for (int k = g.First(); k <= g.Last(); ++k)
                if (HasFlag(k, wf::TimeNoun)) duration = true;
        } else {
            duration = IsTimeUnit(g.First()) || WordInList(g.First(), "<nemnogo><trochę>"_cp);
        }
    }
    // Only an adjective after wyglądać na tells the look (wyglądasz na
    // zmęczonego: выглядишь усталым); an age keeps its на (wyglądasz na
    // trzydzieści lat: выглядишь на тридцать лет), and so does a pronoun
    // or a noun alone (na nich, na zdjęciu).
    if (afterPreposition && WordIs(a - 1, "na", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) &&
        WordInList(governor, "<wyglądać>"_cp)) {
        bool adjective = false;
        for (int k = g.First(); k <= g.Last(); ++k) {
            if (ClassIs(k, kClassNumeral) || HasFlag(k, wf::Number)) duration = true;
            adjective = adjective || ClassIs(k, kClassAdjective) ||
                        (Word(k).Category >= 0 && Word(k).Category <= 255 &&
                         ParticipleCategories.Has(Word(k).Category));
        }
        if (!adjective) duration = true;
    }
    // A measure after больше or меньше is not the verb's object either
    // (ждал больше часа: czekał ponad godzinę).
    if (!afterPreposition && WordIn(a - 1, "<bol'še><men'še><bolee><menee>"_cp, TWordMatch::IgnoreCase))
        duration = true;
    return duration;
}

// Whether a predicative or a comma stands between the group ending at a and
// the governor after it.
bool TRegulyZdania::PredicativeBetween(int a, int governor) {
    const TCustomWypGrupa& g = *Word(a).Group();
    bool predicativeBetween = false;
    if (governor > a)
        for (int k = g.Last() + 1; k < governor && !predicativeBetween; ++k)
            predicativeBetween =
                WordIs(k, ",") || (SourceLang() == kLangRussian ? IsRussianModalPredicative(k)
                                                                : CategoryIs(k, cat::ImpersonalPredicative));
    return predicativeBetween;
}

// Whether the noun group at a is the vehicle one rides in Polish (jechać
// rowerem), which Russian rides on (ехать на велосипеде).
bool TRegulyZdania::RidesOnVehicle(int a, int governor, bool afterPreposition, bool sie) {
    const TCustomWypGrupa& g = *Word(a).Group();
    const bool vehicle = SourceLang() == kLangPolish && !afterPreposition && !sie &&
                         g.CaseString.find_first_of("5E") != std::string::npos &&
                         g.CaseString.find_first_of("1234A") == std::string::npos &&
                         WordInCategory(NounGroupHead(a), rules::RuleKeyText("pojazd$", kLangPolish)) &&
                         (WordInCategory(governor, rules::RuleKeyText("jazda$", kLangPolish)) ||
                          WordInCategory(a - 1, rules::RuleKeyText("jazda$", kLangPolish)));
    return vehicle;
}

// Gives the noun group at a the preposition and case its governor asks
// (preposition "0": the case the preposition before it gives).
void TRegulyZdania::ApplyGovernmentToGroup(int a, const std::string& source, const std::string& preposition,
                                           int caseNumber, bool hasTarget, bool afterPreposition) {
    TCustomWypGrupa& g = *Word(a).Group();
    // A time adverbial is no destination: в субботу stays w sobotę after
    // a verb of motion whose government turns в into do.
    const bool timeNotPlace = hasTarget && afterPreposition && preposition == "do" &&
                              InAngleList(source, "<v><vo>", false, false) &&
                              HasFlag(NounGroupHead(a), wf::TimeNoun);
    // A place the pair's rules gave its own preposition (в деревне: na
    // wsi) keeps it where the verb only repeats the plain one (жить в:
    // mieszkać w).
    const bool placeKept = hasTarget && afterPreposition && HasFlag(a - 1, wf::ForcedEquivalent) &&
                           SourceLang() == kLangRussian &&
                           ((InAngleList(source, "<v><vo>", false, false) &&
                             (preposition == "w" || preposition == "we" ||
                              // поехать в деревню: pojechać na wieś, not do.
                              (preposition == "do" && RussianPlaceTakesNa(NounGroupHead(a))))) ||
                            (source == "na" && preposition == "na"));
    if (timeNotPlace || placeKept) {
        // the preposition keeps its own equivalent and case
    } else if (hasTarget) {
        if (preposition == "0") {
            g.IncludeFlag(gf::CoordinatedAfterPreposition);
            if (afterPreposition) Word(a - 1).SetCategory(cat::Silent);
        } else if (afterPreposition) {
            Word(a - 1).NumberText = preposition;
            if (caseNumber > 0 && g.ChosenCase <= TPrzypadek::None)
                g.ChosenCase = PrzypadekFromStored(caseNumber);
        } else {
            // A group two governors reach (Można dojechać autobusem: the
            // predicative's range and the infinitive's) takes the
            // preposition once, not "на на автобусе".
            if (std::find(g.BeforeTexts.begin(), g.BeforeTexts.end(), preposition) == g.BeforeTexts.end())
                g.BeforeTexts.push_back(preposition);
            g.IncludeFlag(gf::TargetCase39);
            // The sentence's capital goes to the preposition put before
            // a common word (Маме я позвоню: Do mamy zadzwonię).
            TCustomWypSlowo& head = Word(g.First());
            if (head.SentenceStart && LowerCase1250(head.Lemma) == head.Lemma) head.CapitalisedSource = false;
            if (caseNumber > 0 && g.ChosenCase <= TPrzypadek::None)
                g.ChosenCase = PrzypadekFromStored(caseNumber);
        }
    } else if (caseNumber <= 0) {
        if (afterPreposition) {
            std::string governed;
            WordList.Word(a - 1)->GovernedCases(governed);
            const int target = WordList.Word(a - 1)->EquivalentGovernedCase();
            // A preposition that governs several cases (not yet narrowed
            // to its homograph key) has no one target case to give.
            if (governed.size() == 2 && governed.find_first_of(g.CaseString) != std::string::npos &&
                target > 0) {
                if (g.ChosenCase <= TPrzypadek::None) g.ChosenCase = PrzypadekFromStored(target);
                g.IncludeFlag(gf::CoordinatedAfterPreposition);
            }
        }
    } else {
        if (g.ChosenCase <= TPrzypadek::None) g.ChosenCase = PrzypadekFromStored(caseNumber);
        g.IncludeFlag(gf::CoordinatedAfterPreposition);
        if (afterPreposition) Word(a - 1).Emitted = false;
    }
}

void TRegulyZdania::SetImpersonalComplements() {
    static const std::string kImpersonal =
        "<wolno11><wolno12><wolno21><wolno22><można><trzeba><widać><słychać><należy1><należało1>"_cp;
    ForEachClause([&](int, int first, int last) {
        int p = -1;
        for (int k = first; k <= last && p < 0; ++k)
            if (cat::InfinitiveAndVerbForms.Has(Word(k).Category)) p = k;
        if (p >= 0 && WordIn(p, kImpersonal))
            for (int j = p; j <= last; ++j) {
                if (!CategoryIs(j, cat::Infinitive)) continue;
                int end = j + 1;
                while (end <= last && !CategoryIs(end, cat::Infinitive)) ++end;
                bool fresh = false;
                ApplyVerbGovernment(j + 1, end - 1, j, fresh);
            }
        bool applied = false;
        if (p < 0) {
            ApplyVerbGovernment(first, last, -1, applied);
        } else {
            ApplyVerbGovernment(p, last, p, applied);
            ApplyVerbGovernment(first, p - 1, p, applied);
        }
    });
}

} // namespace pramik2
