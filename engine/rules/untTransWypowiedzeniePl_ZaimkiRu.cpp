// SPDX-License-Identifier: GPL-3.0-or-later
// Russian pronouns and the nouns they stand for.
//
// A Russian third person pronoun and the relative который take the gender
// and number of the noun they stand for; in Polish they take those of the
// noun's equivalent, which need not be the same: машина … она не ломалась is
// samochód … on się nie psuł, лебеди, их можно кормить is łabędzie, można je
// karmić, программа, в которой is program, w którym. The Polish plural also
// tells men from the rest (oni, ich, którzy against one, je, które), which
// the Russian plural never does.
#include "engine/rules/RegulyOsob.h"
#include "engine/rules/RuleCategories.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/untUtils_Text.h"

#include <string>
#include <string_view>

namespace pramik2 {

using namespace pramik2::literals;

bool TRegulyOsob::TOdniesienie::Fits(const TCustomWypGrupa& g, TRodzaj gender) const {
    const std::string& cases = g.CaseString;
    const bool many = g.SourceNumber == TLiczba::Plural ||
                      (!cases.empty() && cases.find_first_of("1234567") == std::string::npos);
    const bool one = g.SourceNumber == TLiczba::Singular ||
                     (!cases.empty() && cases.find_first_of("ABCDEFG") == std::string::npos);
    if (Plural) return many;
    if (!one) return false;
    return (Masculine &&
            (gender == TRodzajRu::MasculineAnimate || gender == TRodzajRu::MasculineInanimate)) ||
           (Feminine && TRodzajRu::IsFeminine(gender)) || (Neuter && gender == TRodzajRu::Neuter);
}

// Whether noun k fits a pronoun of the referent's gender and number; its
// Polish gender then into polish. A noun that names a person (or in the
// plural, men) does not fit: a person is who it is whatever the word for it
// (лицо … она, a woman), and Polish tells men apart in the plural itself.
bool TRegulyOsob::FitsPronoun(int k, const TOdniesienie& r, TRodzaj& polish) {
    TLiczba number = TLiczba::None;
    return ClassIs(k, kClassNoun) && InNounGroup(k) && NounGroupHead(k) == k &&
           r.Fits(*Word(k).Group(), Word(k).Gender) && (r.Plural || !HasFlag(k, wf::Person)) &&
           PolishNounAgreement(k, polish, number) && polish != TRodzaj::MasculinePersonal;
}

// The one Polish gender that the nouns before word i fitting a pronoun of the
// referent give it (in the plural, any but men: one, je), the nearest of them;
// -1 when none fits, or two fitting ones disagree, or one names a person. The
// noun right before the pronoun or its preposition is the noun it hangs on
// (после разговора с ним), and never counts; nor do the nouns of other
// sentences. A pronoun that is the object of a verb after it hangs on
// nothing before it: the noun before may be what it stands for (поля его
// необходимо щёлкнуть).
int TRegulyOsob::RussianPronounAntecedent(int i, const TOdniesienie& r) {
    const bool preposition = ClassIs(i - 1, kClassPreposition);
    const bool objectOfVerbAfter =
        !preposition && WordIn(i, "<ego2><eë2><ih2>"_cp) &&
        (CategoryIn(i + 1, cat::InfinitiveAndFiniteForms) || RussianModalInfinitiveAhead(i + 1));
    const int hangsOn = preposition ? i - 2 : objectOfVerbAfter ? -1 : i - 1;
    int found = -1;
    TRodzaj first = TRodzaj::None;
    for (int k = i - 1; k >= 0; --k) {
        if (k == hangsOn || !ClassIs(k, kClassNoun) || !InNounGroup(k) || NounGroupHead(k) != k ||
            !r.Fits(*Word(k).Group(), Word(k).Gender))
            continue;
        TRodzaj polish = TRodzaj::None;
        if (!FitsPronoun(k, r, polish) || (found >= 0 && !r.Plural && polish != first)) return -1;
        if (found < 0) {
            found = k;
            first = polish;
        }
    }
    return found;
}

// The noun a relative который at r stands for: the nearest noun before the
// comma that opens its clause of the gender and number its ending shows
// (курсы рисования, которые: курсы), when every such noun within a few words
// gives it one Polish gender (фигура с заливкой, которая: figura or
// wypełnienie, left alone); -1 otherwise.
int TRegulyOsob::RelativePronounAntecedent(int r, const TOdniesienie& referent) {
    const int comma = ClassIs(r - 1, kClassPreposition) ? r - 2 : r - 1;
    int found = -1;
    TRodzaj first = TRodzaj::None;
    for (int k = comma - 1; k >= 0 && k >= comma - 6 && !WordIn(k, "<,><.><;><:><?><!>"); --k) {
        if (!ClassIs(k, kClassNoun) || !InNounGroup(k) || !referent.Fits(*Word(k).Group(), Word(k).Gender))
            continue;
        TRodzaj polish = TRodzaj::None;
        TLiczba number = TLiczba::None;
        if (!PolishNounAgreement(k, polish, number)) return -1;
        const bool men = polish == TRodzaj::MasculinePersonal;
        if (found >= 0 && (referent.Plural ? men != (first == TRodzaj::MasculinePersonal) : polish != first))
            return -1;
        // A plural right before the comma is what the plural relative names
        // (точками, которые: punktami, które).
        if (referent.Plural && k == comma - 1) return k;
        if (found < 0) {
            found = k;
            first = polish;
        }
    }
    return found;
}

void TRegulyOsob::AgreeRussianPronounsWithAntecedent() {
    constexpr TWordMatch kAnyCase = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 1; i < WordList.Count(); ++i) {
        if (!ClassIn(i, WordClassBit(kClassPronoun) | WordClassBit(kClassAdjective)) || !InNounGroup(i) ||
            HasFlag(i, wf::ForcedEquivalent))
            continue;
        TOdniesienie r;
        const bool relative = WordEquals(i, "kotoryj");
        if (relative) {
            // Only the relative that opens its clause after a comma (a
            // preposition may stand between).
            if (!WordIs(ClassIs(i - 1, kClassPreposition) ? i - 2 : i - 1, ",")) continue;
            const std::string form = LowerCase1250(Word(i).Text);
            r.Plural = form.ends_with("ye") || form.ends_with("yh") || form.ends_with("ymi");
            r.Feminine = !r.Plural && (form.ends_with("aâ"_cp.view()) || form.ends_with("oj") ||
                                       form.ends_with("uű"_cp.view()));
            r.Neuter = !r.Plural && !r.Feminine && !form.ends_with("yj");
            r.Masculine = !r.Plural && !r.Feminine && !form.ends_with("oe");
        } else if (WordEquals(i, "oni") || WordEquals(i, "ih2")) {
            r.Plural = true;
        } else if (WordEquals(i, "ona") || WordEquals(i, "eë2"_cp)) {
            r.Feminine = true;
        } else if (WordEquals(i, "ono")) {
            r.Neuter = true;
        } else if (WordEquals(i, "on") || WordEquals(i, "ego2")) {
            // его, ему, ним name the masculine and the neuter alike.
            r.Masculine = true;
            r.Neuter = !WordIs(i, "on", kAnyCase);
        } else {
            continue;
        }
        TCustomWypGrupa& own = *Word(i).Group();
        const int antecedent = relative ? RelativePronounAntecedent(i, r) : RussianPronounAntecedent(i, r);
        TRodzaj gender = TRodzaj::None;
        TLiczba number = TLiczba::None;
        if (antecedent < 0 || !PolishNounAgreement(antecedent, gender, number) ||
            (number == TLiczba::Plural) != r.Plural || gender == TRodzaj::MasculinePersonal)
            continue;
        if (!r.Plural && HasFlag(antecedent, wf::Person)) continue;
        own.TargetGender = gender;
        own.TargetNumber = number;
        Word(i).TargetGender = gender;
        if (relative) continue;
        // The verb of a pronoun subject agrees with it (она не ломалась:
        // on się nie psuł).
        if (WordIn(i, "<on><ona><ono><oni>", TWordMatch::IgnoreCase)) {
            const int v = FindClauseVerb(i);
            if (v >= 0) {
                Word(v).SubjectGender = gender;
                Word(v).SubjectNumber = number;
            }
        }
        // The pronoun's own equivalent stays where it already has the
        // Polish gender (его for a masculine: go, jego, niego as before).
        const bool masculine = !r.Plural && gender != TRodzaj::Feminine && gender != TRodzaj::Neuter;
        if (masculine && r.Masculine) continue;
        if (!r.Plural && gender == TRodzaj::Feminine && r.Feminine) continue;
        Word(i).ForceEquivalent(r.Plural                      ? "one *90"_cp.view()
                                : gender == TRodzaj::Feminine ? "ona *90"_cp.view()
                                : gender == TRodzaj::Neuter   ? "ono *90"_cp.view()
                                                              : "on *90"_cp.view());
    }
}

// The possessive её and его say whose by the Russian gender of the owner;
// Polish jej and jego by the gender of the owner's Polish noun: Машина стоит
// во дворе, её дверь открыта is Samochód stoi na podwórzu, jego drzwi są
// otwarte; Я люблю это кафе, его кухня отличная is … tę kawiarnię, jej kuchnia.
// The owner is found as for the personal pronouns; a person is whoever it is.
void TRegulyOsob::AgreeRussianPossessivesWithAntecedent() {
    for (int i = 1; i < WordList.Count(); ++i) {
        const bool hers = WordEquals(i, "eë3"_cp);
        if (!(hers || WordEquals(i, "ego3")) || HasFlag(i, wf::ForcedEquivalent) || !Word(i).Emitted)
            continue;
        // Only before the noun it qualifies: его alone may be the object.
        const int head = InNounGroup(i) ? NounGroupHead(i) : -1;
        if (head <= i || !ClassIs(head, kClassNoun)) continue;
        TOdniesienie r;
        r.Feminine = hers;
        r.Masculine = r.Neuter = !hers;
        const int antecedent = RussianPronounAntecedent(i, r);
        TRodzaj gender = TRodzaj::None;
        TLiczba number = TLiczba::None;
        if (antecedent < 0 || HasFlag(antecedent, wf::Person) ||
            !PolishNounAgreement(antecedent, gender, number) || number == TLiczba::Plural ||
            gender == TRodzaj::MasculinePersonal)
            continue;
        const bool feminine = gender == TRodzaj::Feminine;
        if (feminine == hers) continue;
        std::string text = feminine ? "jej" : "jego";
        if (Word(i).SentenceStart) text[0] = 'J';
        Word(i).NumberText = text;
        Word(i).TargetLanguage = TargetLang();
        Word(i).IncludeFlag(wf::ForcedEquivalent);
    }
}

// его, её, их read as the possessive with no noun after them, after a verb
// or the dative of whom it is for, are its object (Дай мне его: Daj mi go;
// Покажи нам её: Pokaż nam ją; Передай мне их: Podaj mi je). The genitive
// of a negated verb is jej and ich (Не показывай мне её: Nie pokazuj mi jej).
void TRegulyOsob::ReadRussianPossessivesAsObjects() {
    constexpr TWordMatch kAny = TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber;
    for (int i = 1; i < WordList.Count(); ++i) {
        const bool his = WordEquals(i, "ego3"), hers = WordEquals(i, "eë3"_cp), theirs = WordEquals(i, "ih3");
        if (!(his || hers || theirs) || HasFlag(i, wf::ForcedEquivalent) || !Word(i).Emitted) continue;
        if (InNounGroup(i) && NounGroupHead(i) > i) continue;
        if (ValidWord(i + 1) && ClassIn(i + 1, WordClassBit(kClassNoun) | WordClassBit(kClassAdjective)))
            continue;
        const int before = i - 1;
        const bool dative =
            ClassIs(before, kClassPronoun) && WordIn(before, "<mne><tebe><emu><ej><nam><vam><im>"_cp, kAny);
        const int v = FindClauseVerb(i);
        if (v < 0 || v > i || !(dative || v == before) || WordInList(v, "<byt'>"_cp) ||
            !(IsFiniteVerb(v) || CategoryIs(v, cat::Infinitive) || ClassIs(v, kClassVerb)))
            continue;
        bool negated = false;
        for (int k = ClauseStart(v); k >= 0 && k < v; ++k) negated = negated || IsRussianNegation(k);
        // их of people is ich, of things je.
        bool things = false;
        if (theirs && !negated) {
            TOdniesienie r;
            r.Plural = true;
            const int antecedent = RussianPronounAntecedent(i, r);
            things = antecedent >= 0 && !HasFlag(antecedent, wf::Person) &&
                     Word(antecedent).EquivalentTargetGender() != TRodzaj::MasculinePersonal;
        }
        const std::string text = his      ? std::string("go")
                                 : hers   ? (negated ? std::string("jej") : "ją"_cp.str())
                                 : things ? std::string("je")
                                          : std::string("ich");
        Word(i).ForceEquivalent(text);
    }
}

} // namespace pramik2
