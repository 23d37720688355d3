// SPDX-License-Identifier: GPL-3.0-or-later
// A Polish form that is both a noun and a verb (kopię: a copy, or I dig;
// prawie, piszę) is the noun where its neighbours make a noun phrase of it:
// an adjective after it that agrees in case (kopię zapasową: резервную
// копию), a preposition before it (na kopię), or a verb before it that takes
// it as its object (wykonaj kopię). Two finite verbs side by side with
// nothing between them are no Polish clause, and a preposition never comes
// before a finite verb.
//
// The auxiliaries keep their verb reading before a predicate. And po before
// the noun of an action done is после, the time after it (po wybraniu
// pliku: после выбора файла), not по.
#include "engine/rules/RegulyZnaczen.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"

#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

bool IsFiniteVerbReading(const TZnaczenie& m) {
    return cat::PersonalVerbForms.Has(m.Category);
}

bool SharesCase(const std::string& a, const std::string& b) {
    return !a.empty() && a.find_first_of(b) != std::string::npos;
}

// Whether every reading of w is a verb form with a person or an infinitive.
bool OnlyVerbReadings(TCustomWypSlowo& w) {
    if (w.Meanings.Count() == 0) return false;
    for (int k = 0; k < w.Meanings.Count(); ++k)
        if (!cat::InfinitiveAndVerbForms.Has(w.Meanings.Item(k).Category)) return false;
    return true;
}

// The nouns in -nie/-cie that name a place or a time of day: po after them
// is where or when (po mieszkaniu, po południu).
const std::string kPlaceNouns = "<mieszkanie><pomieszczenie><południe><przedpołudnie><popołudnie>"_cp;

} // namespace

void TRegulyZnaczen::TranslatePolishAfterActionPo() {
    for (int p = 0; p + 1 < WordList.Count(); ++p) {
        if (!WordIs(p, "po", TWordMatch::IgnoreCase | TWordMatch::IgnoreHomonymNumber) ||
            !ClassIs(p, kClassPreposition) || !Word(p).Emitted || !IsNounGroupStart(p + 1))
            continue;
        const std::string& lemma = Word(p + 1).Lemma;
        const bool action =
            cat::PolishVerbalNouns.Has(Word(p + 1).Category) ||
            (ClassIs(p + 1, kClassNoun) && (lemma.ends_with("nie") || lemma.ends_with("cie")) &&
             !InAngleList(lemma, kPlaceNouns, true, true));
        if (!action || !GroupCaseIn(p + 1, "6F", false)) continue;
        Word(p).ReplaceEquivalent("posle $2"_cp);
        Word(p + 1).Group()->ChosenCase = TPrzypadek::Genitive;
    }
}

bool TRegulyZnaczen::AgreesWithNextNoun(int a) {
    if (!ValidWord(a + 1)) return false;
    std::string adjectiveCases;
    for (int k = 0; k < Word(a).Meanings.Count(); ++k)
        if (Word(a).Meanings.Item(k).WordClass == kClassAdjective)
            adjectiveCases += Word(a).Meanings.Item(k).CaseString;
    for (int k = 0; k < Word(a + 1).Meanings.Count(); ++k) {
        const TZnaczenie& m = Word(a + 1).Meanings.Item(k);
        if (cat::NounForms.Has(m.Category) && SharesCase(m.CaseString, adjectiveCases)) return true;
    }
    return false;
}

// zostanie before a participle is the future passive's auxiliary (okno
// zostanie zamknięte: окно будет закрыто), never the verbal noun zostanie
// the same letters spell.
void TRegulyZnaczen::KeepAuxiliaryBeforeParticiple(int i) {
    if (!ValidWord(i + 1)) return;
    bool participle = false;
    for (int k = 0; k < Word(i + 1).Meanings.Count(); ++k)
        participle = participle || Word(i + 1).Meanings.Item(k).WordClass == kClassAdjective ||
                     cat::PassiveParticiples.Has(Word(i + 1).Meanings.Item(k).Category);
    if (!participle) return;
    TCustomWypSlowo& w = Word(i);
    for (int k = w.Meanings.Count() - 1; k >= 0; --k)
        if (cat::VerbalNouns.Has(w.Meanings.Item(k).Category)) w.Meanings.Delete(k);
}

void TRegulyZnaczen::PreferNounInNounPhrase(int i) {
    if (SourceLang() != kLangPolish || !ValidWord(i)) return;
    TCustomWypSlowo& w = Word(i);
    std::string nounCases;
    bool verb = false;
    for (int k = 0; k < w.Meanings.Count(); ++k) {
        const TZnaczenie& m = w.Meanings.Item(k);
        // A verbal noun is no other word than its verb (zostanie).
        if (cat::NounForms.Has(m.Category) && !m.Lemma.empty() &&
            !IsUpperChar(static_cast<unsigned char>(m.Lemma[0])))
            nounCases += m.CaseString;
        // The auxiliaries stay verbs before a predicate (komputery były
        // prostsze, sklep zostanie zamknięty).
        if (IsFiniteVerbReading(m) && InAngleList(m.Lemma, "<być><zostać><bywać><zostawać>"_cp, true, true)) {
            KeepAuxiliaryBeforeParticiple(i);
            return;
        }
        verb = verb || IsFiniteVerbReading(m);
    }
    if (nounCases.empty() || !verb) return;
    bool noun = ValidWord(i - 1) && (ClassIs(i - 1, kClassPreposition) || OnlyVerbReadings(Word(i - 1)));
    if (!noun && ValidWord(i + 1)) {
        TCustomWypSlowo& next = Word(i + 1);
        bool agreeing = false, nextVerb = false;
        for (int k = 0; k < next.Meanings.Count(); ++k) {
            const TZnaczenie& m = next.Meanings.Item(k);
            agreeing = agreeing || (m.WordClass == kClassAdjective && SharesCase(m.CaseString, nounCases));
            nextVerb = nextVerb || cat::InfinitiveAndVerbForms.Has(m.Category);
        }
        // An adjective that agrees with a noun after it is that noun's (nie
        // mam żadnych pomysłów, mamy małe grupy).
        noun = agreeing && !nextVerb && !AgreesWithNextNoun(i + 1);
    }
    if (!noun) return;
    for (int k = w.Meanings.Count() - 1; k >= 0; --k)
        if (IsFiniteVerbReading(w.Meanings.Item(k))) w.Meanings.Delete(k);
}

} // namespace pramik2
