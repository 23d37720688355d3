// SPDX-License-Identifier: GPL-3.0-or-later
// Who needs what: Polish potrzebować takes the person as its subject and the
// thing needed in the genitive (Potrzebuję nowego telefonu, Mama potrzebuje
// pomocy); Russian says it with the dative person and нужен agreeing with the
// thing in the nominative (Мне нужен новый телефон, Маме нужна помощь). Word
// for word нуждаться is bookish and takes в with the prepositional, and before
// an infinitive it is no Russian at all (Potrzebuję odpocząć: Мне нужно
// отдохнуть).
#include "engine/VerbCategories.h"
#include "engine/rules/RegulyKonstrukcji.h"
#include "engine/rules/RuleCategories.h"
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

// The dative of the person who needs, by person 1..6 (the third singular
// masculine where nothing tells the gender).
const std::string kNeedDative[] = {"emu", "mne", "tebe", "emu", "nam", "vam", "im"};

// The Russian dative of a Polish subject pronoun or of a dropped subject's
// key; empty when it is neither.
std::string DativeOfPronoun(std::string_view text) {
    static const std::pair<std::string_view, std::string_view> kPronouns[] = {
        {"ja", "mne"}, {"ty", "tebe"}, {"on", "emu"}, {"ona", "ej"}, {"ono", "emu"},
        {"my", "nam"}, {"wy", "vam"},  {"oni", "im"}, {"one", "im"},
    };
    std::string lower = LowerCase1250(std::string(text));
    if (lower.ends_with('0')) lower.pop_back();
    for (const auto& [polish, russian] : kPronouns)
        if (lower == polish) return std::string(russian);
    return {};
}

} // namespace

// How a Russian predicate agrees with the thing at group o (-1: nothing
// named, or an infinitive): 0 masculine, 1 feminine, 2 neuter (also a
// counted thing: нужно пять минут, нужно много денег), 3 plural.
int TRegulyKonstrukcji::AgreementWithThing(int o, int last) {
    if (o < 0) return 2;
    for (int k = GroupStart(o); k <= GroupEnd(o); ++k)
        if (HasFlag(k, wf::Number) || ClassIs(k, kClassNumeral) ||
            WordIn(k, "<dużo><mało><więcej><mniej><wiele><trochę><kilka><parę><tyle><sporo><ile>"_cp, kAny))
            return 2;
    // Two things joined by i need the plural: нужны спальник и карта.
    const int after = GroupEnd(o) + 1;
    if (after <= last && WordIn(after, "<i><oraz>", kAny) && IsNounGroupStart(after + 1) &&
        !InPrepositionalGroup(after + 1))
        return 3;
    const int h = NounGroupHead(o) >= 0 ? NounGroupHead(o) : o;
    if (WordIn(h, "<czegoś><coś><czego><co><tego><to><niczego><nic>"_cp, kAny)) return 2;
    if (WordIn(h, "<kogoś><kogo>"_cp, kAny)) return 0;
    TRodzaj gender = ClassIs(h, kClassNoun) ? Word(h).EquivalentTargetGender() : TRodzaj::None;
    const TLiczba number = ClassIs(h, kClassNoun) ? Word(h).EquivalentTargetNumber() : TLiczba::None;
    if (number == TLiczba::Plural || Word(o).Group()->SourceNumber == TLiczba::Plural) return 3;
    if (!IsKnown(gender)) gender = Word(o).Group()->SourceGender;
    if (gender == TRodzajRu::FeminineAnimate || gender == TRodzajRu::FeminineInanimate) return 1;
    return gender == TRodzajRu::Neuter ? 2 : 0;
}

int TRegulyKonstrukcji::FedUpWord(int v) {
    if (Word(v).Lemma != "mieć"_cp.view()) return -1;
    for (int k = v + 1; k <= v + 2 && ValidWord(k); ++k) {
        if (WordIn(k, "<dość><dosyć>"_cp, kAny)) return k;
        if (!WordIn(k, "<już><naprawdę><serdecznie><wreszcie>"_cp, kAny)) return -1;
    }
    return -1;
}

// The person of a Russian state in the dative (мне нужно, ей стыдно): a
// subject pronoun becomes its dative word in `owner` and is not written, a
// noun subject takes the dative itself, and a verb without a subject gives
// the pronoun of its person. False when a subject pronoun has no dative.
bool TRegulyKonstrukcji::DativePersonOfState(int subject, int v, std::string& owner) {
    owner.clear();
    if (subject >= 0 && IsOneWordGroup(subject) && ClassIs(subject, kClassPronoun)) {
        owner = DativeOfPronoun(Word(subject).Text);
        if (owner.empty()) return false;
        Word(subject).Emitted = false;
    } else if (subject >= 0) {
        Word(subject).Group()->ChosenCase = TPrzypadek::Dative;
    } else {
        owner = DativeOfPronoun(WordList.Word(v)->DroppedPronoun);
        int person = Word(v).Group()->PersonNumber;
        if (!Between(person, 1, 6)) person = 3;
        if (owner.empty()) owner = kNeedDative[person];
        if (person == 3 && Word(v).Category == cat::Past3SgFem) owner = "ej";
    }
    return true;
}

// warto było is стоило (Warto było czekać: Стоило подождать; Nie warto
// było tam jechać: Не стоило туда ехать), стоит было being no Russian; and
// wystarczy, wystarczyło right before an infinitive are достаточно,
// достаточно было (Wystarczy nacisnąć przycisk: Достаточно нажать кнопку),
// where хватит reads as "stop".
void TRegulyKonstrukcji::TranslatePolishWorthAndEnough() {
    for (int v = 0; v < WordList.Count(); ++v) {
        if (!Word(v).Emitted) continue;
        if (WordIs(v, "warto", kAny)) {
            const int b = WordIs(v + 1, "było"_cp, kAny)   ? v + 1
                          : WordIs(v - 1, "było"_cp, kAny) ? v - 1
                                                           : -1;
            if (b < 0 || !Word(b).Emitted) continue;
            Word(b).Emitted = false;
            Word(v).NumberText = "stoilo";
            Word(v).TargetLanguage = TargetLang();
            continue;
        }
        if (!InAngleList(Word(v).Lemma, "<wystarczyć><wystarczać><starczyć>"_cp, false, false)) continue;
        const int c = Word(v).Category;
        if ((c != cat::Present3Sg && c != cat::Past3SgNeut) || !CategoryIs(v + 1, cat::Infinitive)) continue;
        Word(v).NumberText = c == cat::Past3SgNeut ? "dostatočno bylo"_cp.str() : "dostatočno"_cp.str();
        Word(v).TargetLanguage = TargetLang();
        // wystarczyć took the noun after the infinitive for the thing that
        // suffices; it is the infinitive's object (Wystarczy nacisnąć
        // przycisk: нажать кнопку).
        const int o = GroupEnd(v + 1) + 1;
        if (IsNounGroupStart(o) && (GroupTypeIs(o, gt::Subject) || GroupTypeIs(o, gt::SubjectOrObject)) &&
            Word(o).Group()->CaseString.find('4') != std::string::npos)
            Word(o).Group()->SetType(gt::DirectObject);
    }
}

void TRegulyKonstrukcji::TranslatePolishNeed() {
    TranslatePolishWorthAndEnough();
    for (int v = 0; v < WordList.Count(); ++v) {
        if (!InVerbGroup(v) || !Word(v).Emitted) continue;
        // mieć dość, mieć dosyć: what one is fed up with is the subject of
        // Russian надоесть, the person its dative (Mam dość tej pracy: Мне
        // надоела эта работа); the Russian past says the present too.
        if (TranslatePolishShame(v)) continue;
        // What will have to be done is придётся (Trzeba będzie poczekać:
        // Придётся подождать), будет нужно being no Russian way to say it.
        if (WordIs(v, "trzeba", kAny)) {
            const int b = WordIs(v - 1, "będzie"_cp, kAny)   ? v - 1
                          : WordIs(v + 1, "będzie"_cp, kAny) ? v + 1
                                                             : -1;
            if (b < 0) continue;
            Word(b).Emitted = false;
            // będzie made the infinitive after it its future (trzeba będzie
            // poczekać): it is the infinitive again.
            const int inf = b + 1;
            if (b > v && InVerbGroup(inf) && Word(inf).Group() == Word(b).Group() &&
                Word(inf).Category == cat::Future3Sg) {
                Word(inf).SetCategory(cat::Infinitive);
                Word(inf).Group()->Form = FormOfVerbCategory(cat::Infinitive);
            }
            Word(v).NumberText = "pridëtsâ"_cp.str();
            Word(v).TargetLanguage = TargetLang();
            continue;
        }
        const int fedUp = FedUpWord(v);
        if (Word(v).Lemma != "potrzebować"_cp.view() && fedUp < 0) continue;
        const int c = Word(v).Category;
        const bool present = cat::PresentForms.Has(c), past = cat::PastForms.Has(c);
        if (!present && !past) continue;
        int first, last;
        ClauseSpan(v, first, last);
        if (first < 0) continue;
        const bool negated = WordIn(v - 1, "<nie><nie1><nie2>", kAny);
        if (fedUp >= 0 && negated) continue;
        // The thing needed: an infinitive, the first noun group after the verb,
        // or a question word or quantity before it (Czego potrzebujesz, Ile
        // pieniędzy potrzebujesz).
        const TZbiorKlas skipped = WordClassBit(kClassAdverb) | WordClassBit(kClassParticle);
        const int next = SkipClasses(fedUp >= 0 ? fedUp + 1 : v + 1, skipped, false);
        const bool infinitive = next <= last && ValidWord(next) && CategoryIs(next, cat::Infinitive);
        int o = -1, subject = -1;
        for (int k = first; k <= last; ++k) {
            if (!IsNounGroupStart(k) || InPrepositionalGroup(k)) continue;
            if (k < v && subject < 0 && InSubjectGroup(k, kAnySubject) && GroupCaseIn(k, "1A", false)) {
                subject = k;
                continue;
            }
            if (o < 0 && k != subject && k != fedUp && !infinitive &&
                (k > v || GroupCaseIn(k, "24BD", false)))
                o = k;
        }
        // A question word or quantity before the verb leaves the thing its
        // genitive (Сколько денег тебе нужно).
        const bool quantityBefore =
            o >= 0 && o < v && (WordIn(o, "<ile>", kAny) || WordIs(o - 1, "ile", kAny));
        // The person: a subject pronoun, a noun subject (in the dative), or
        // the verb's own person.
        std::string owner;
        if (!DativePersonOfState(subject, v, owner)) continue;
        if (o >= 0 && !quantityBefore) {
            // The Polish genitive tells the number where the nominative
            // plural shares its form (czekania, pomocy).
            TCustomWypGrupa& g = *Word(o).Group();
            const int h = NounGroupHead(o) >= 0 ? NounGroupHead(o) : o;
            const std::string& cases = Word(h).CaseString;
            const bool singular = cases.find('2') != std::string::npos,
                       plural = cases.find('B') != std::string::npos;
            if (o > v && singular != plural) {
                g.CaseString = singular ? "2" : "B";
                g.SourceNumber = singular ? TLiczba::Singular : TLiczba::Plural;
            }
            Word(o).Group()->ChosenCase = TPrzypadek::Nominative;
            Word(o).Group()->SetType(gt::DirectObject);
        }
        // Things needed along with it (potrzebuję śpiwora i mapy) take the same
        // case.
        if (o > v)
            for (int k = GroupEnd(o) + 1; k <= last && WordIn(k, "<i><oraz><,>", kAny);) {
                const int g = k + 1;
                if (!IsNounGroupStart(g) || InPrepositionalGroup(g)) break;
                Word(g).Group()->ChosenCase = TPrzypadek::Nominative;
                Word(g).Group()->SetType(gt::DirectObject);
                k = GroupEnd(g) + 1;
            }
        static const std::string kNeed[] = {"nužen"_cp, "nužna"_cp, "nužno"_cp, "nužny"_cp};
        static const std::string kWas[] = {" byl", " byla", " bylo", " byli"};
        const int form = AgreementWithThing(infinitive || quantityBefore ? -1 : o, last);
        static const std::string kFedUp[] = {"nadoel", "nadoela", "nadoelo", "nadoeli"};
        std::string need = fedUp >= 0 ? kFedUp[form] : kNeed[form] + (past ? kWas[form] : std::string());
        if (fedUp >= 0) Word(fedUp).Emitted = false;
        if (negated) {
            Word(v - 1).Emitted = false;
            need = "ne " + need;
        }
        // Nothing needed goes before не нужно: Nie potrzebuję niczego is Мне
        // ничего не нужно.
        if (o > v && fedUp < 0 && IsOneWordGroup(o) && WordIn(o, "<niczego><nic>"_cp, kAny)) {
            Word(o).Emitted = false;
            need = "ničego "_cp.str() + need;
        }
        WordList.Word(v)->DroppedPronoun.clear();
        // The equivalent goes with the verb's government (нуждаться в): the
        // predicate's words take its place.
        Word(v).ForceEquivalent("nužno *9"_cp);
        Word(v).NumberText = owner.empty() ? need : owner + " " + need;
        Word(v).TargetLanguage = TargetLang();
    }
}

// Russian says being ashamed as a state of the dative person: Wstydzę się is
// Мне стыдно, Wstydziła się, że nie pamiętała is Ей было стыдно, что она не
// помнила, Nie wstydzisz się? is Тебе не стыдно? With what one is ashamed of
// named (wstydzę się ciebie, wstydzić się za brata) стыдиться stays.
bool TRegulyKonstrukcji::TranslatePolishShame(int v) {
    if (Word(v).Lemma != "wstydzić"_cp.view()) return false;
    const int c = Word(v).Category;
    const bool present = cat::PresentForms.Has(c), past = cat::PastForms.Has(c);
    if (!present && !past) return false;
    int first, last;
    ClauseSpan(v, first, last);
    if (first < 0) return false;
    int subject = -1;
    bool sie = false;
    for (int k = first; k <= last; ++k) {
        if (WordIs(k, "się"_cp, kAny)) {
            sie = true;
            continue;
        }
        if (WordIs(k, "za", kAny) || (k > v && IsNounGroupStart(k) && !InPrepositionalGroup(k))) return false;
        if (k < v && IsNounGroupStart(k) && InSubjectGroup(k, kAnySubject)) subject = k;
    }
    if (!sie) return false;
    std::string owner;
    if (!DativePersonOfState(subject, v, owner)) return false;
    std::string state = past ? "bylo stydno"_cp.str() : "stydno"_cp.str();
    if (WordIn(v - 1, "<nie><nie1><nie2>", kAny)) {
        Word(v - 1).Emitted = false;
        state = "ne " + state;
    }
    WordList.Word(v)->DroppedPronoun.clear();
    Word(v).ForceEquivalent("stydno *9"_cp);
    Word(v).NumberText = owner.empty() ? state : owner + " " + state;
    Word(v).TargetLanguage = TargetLang();
    return true;
}

} // namespace pramik2
