// SPDX-License-Identifier: GPL-3.0-or-later
// Readings of Polish words that their written form alone gets wrong. The
// capital letter of a sentence's first word sends the look-up past the
// lower-case forms (Gram is found as the gram, not as the verb grać); a word
// standing alone (Cześć! Szkoda.) is read by its form as a noun where a
// greeting or an exclamation is meant; Polski inside a sentence is the
// country, which Polish does not write with a capital as an adjective.
#include "engine/rules/RegulyZrodla.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramKody.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

bool HasReadingIn(const TCustomWypSlowo& w, const ByteSet& categories) {
    for (int k = 0; k < w.Meanings.Count(); ++k) {
        const int c = w.Meanings.Item(k).Category;
        if (c >= 0 && c <= 255 && categories.Has(c)) return true;
    }
    return false;
}

bool IsPunctuation(const TCustomWypSlowo& w) {
    return !w.Text.empty() && !IsLetterOrDigit(static_cast<unsigned char>(w.Text.front()));
}

// The sub-record of the first reading's entry that belongs to wordClass, or -1.
int SubRecordOfClass(const TCustomWypSlowo& w, int wordClass, int language) {
    if (w.Meanings.Count() == 0) return -1;
    const TTransSlownikPodrekordy& subs = w.Meanings.Item(0).Entry.SubRecords;
    for (int k = 0; k < subs.Count(); ++k)
        if (WordClassOfCode(subs.GetItem(k)->Code, language, false, true) == wordClass) return k;
    return -1;
}

// Whether a word after the first one, up to the end of the first clause,
// can be a finite verb.
bool FirstClauseHasOtherVerb(TRegulyZrodla& u) {
    for (int i = 1; i < u.WordList.Count(); ++i) {
        if (u.WordIn(i, "<,><;><:><-><i><ale><bo><że><który><która><które><którzy><gdy><kiedy><jeśli>"_cp))
            return false;
        if (HasReadingIn(u.Word(i), cat::FiniteVerbForms)) return true;
    }
    return false;
}

// A noun that is also a form of a verb (gra: the game, he plays) is the verb
// when no other word of the sentence can be one and a subject or an adverb
// stands before it: «Marek gra w tenisa», «on dobrze gra». After an
// adjective, a determiner, a preposition or «to» it stays the noun (dobra
// gra, ta gra, to gra).
void ReadVerbOfVerblessSentence(TRegulyZrodla& u) {
    int candidate = -1, verb = -1;
    for (int i = 0; i < u.WordList.Count(); ++i) {
        TCustomWypSlowo& w = u.Word(i);
        int finite = -1;
        for (int k = 0; k < w.Meanings.Count() && finite < 0; ++k) {
            const int c = w.Meanings.Item(k).Category;
            if (c >= 0 && c <= 255 && cat::FiniteVerbForms.Has(c)) finite = k;
        }
        if (finite < 0) continue;
        // A second word that can be a verb: the sentence has one already.
        if (candidate >= 0 || w.WordClass != kClassNoun) return;
        candidate = i;
        verb = finite;
    }
    if (candidate < 1) return;
    const int before = candidate - 1;
    const int cls = u.Word(before).WordClass;
    // The personal pronouns are read with the adjective's class here.
    const bool person = u.WordIn(before, "<on><ona><ono><oni><one><ja><ty><my><wy>", TWordMatch::IgnoreCase);
    if (!person && cls != kClassNoun && cls != kClassPronoun && cls != kClassAdverb) return;
    if (u.WordIn(before, "<to><To>")) return;
    // The sentence has decided: the noun is no alternative.
    TCustomWypSlowo& w = u.Word(candidate);
    for (int k = w.Meanings.Count() - 1; k >= 0; --k) {
        const int c = w.Meanings.Item(k).Category;
        if (k != verb && !(c >= 0 && c <= 255 && cat::FiniteVerbForms.Has(c))) {
            w.Meanings.Delete(k);
            if (k < verb) --verb;
        }
    }
    w.SelectMeaning(verb, false);
}

// The category of a feminine noun's genitive singular (kawy, Polski).
constexpr int kFeminineGenitive = 32;

} // namespace

void TRegulyZrodla::CorrectFormReadings() {
    if (SourceLang() != kLangPolish || WordList.Count() == 0) return;
    ReadCapitalVerbAtStart();
    ReadExclamationAlone();
    ReadCountryGenitive();
    ReadVerbOfVerblessSentence(*this);
}

// A capitalised first word found only as a noun (Gram, Wolę) is the verb of
// its lower-case form when the clause it opens has no other finite verb:
// «Gram w tenisa» is «I play tennis». With another verb in the clause
// (Polski rząd ogłosił…) the capital reading stays.
void TRegulyZrodla::ReadCapitalVerbAtStart() {
    TCustomWypSlowo& w = Word(0);
    if (!w.SentenceStart || DetectCaseStyle(w.Text) != kCaseFirstUpper || !w.InitialText.empty()) return;
    if (HasReadingIn(w, cat::FiniteVerbForms) || FirstClauseHasOtherVerb(*this)) return;
    const std::string written = w.Text;
    w.SetTextAndAnalyse(LowerFirstChar(written));
    if (HasReadingIn(w, cat::FiniteVerbForms)) {
        w.SentenceStart = true;
        return;
    }
    // Not a verb in lower case either: the word as it was written.
    w.Text.clear();
    w.SetTextAndAnalyse(written);
    w.SentenceStart = true;
}

// A noun that opens a sentence and stands alone before a punctuation mark,
// or opens a clause without a verb, is an exclamation when its entry says
// it can be one: «Cześć!», «Cześć Kasiu!», «Cześć wszystkim» is a greeting
// (привет), not honour (честь); «Szkoda, że…», «Szkoda czasu» is «жаль»,
// not damage. With a verb, or inside a sentence, the noun stays (cześć
// należy się bohaterom, oddać cześć, wyrządzić szkodę).
void TRegulyZrodla::ReadExclamationAlone() {
    TCustomWypSlowo& w = Word(0);
    if (w.WordClass != kClassNoun || w.Meanings.Count() == 0) return;
    if (WordList.Count() > 1 && !IsPunctuation(Word(1)) && FirstClauseHasOtherVerb(*this)) return;
    const int S = SourceLang();
    int category = -1;
    if (SubRecordOfClass(w, kClassInterjection, S) >= 0)
        category = cat::Interjection;
    else if (SubRecordOfClass(w, kClassParticle, S) >= 0)
        category = cat::Particle;
    else if (SubRecordOfClass(w, kClassVerb, S) >= 0)
        category = cat::ImpersonalPredicative;
    if (category < 0) return;
    w.RecategorizeMeanings(cat::NounForms, category);
    w.SelectMeaning(0, false);
    w.SetCategory(category);
    w.CaseString.clear();
}

// «Polski» inside a sentence is the genitive of Polska (z Polski, granice
// Polski, reprezentacja Polski): the adjective polski takes a capital only
// opening a sentence or in a name, where the next word has one too (Polski
// Związek Wędkarski). The form index knows it only as the adjective and
// the language.
void TRegulyZrodla::ReadCountryGenitive() {
    static const std::string kForm = "Polski";
    for (int i = 1; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (w.Text != kForm || w.SentenceStart) continue;
        if (ValidWord(i + 1) && StartsUpper(Word(i + 1).Text)) continue;
        if (!w.ReanalyseAsKey("Polska")) continue;
        w.RecategorizeMeanings(cat::NounForms, kFeminineGenitive);
        w.SelectMeaning(0, false);
        w.SetCategory(kFeminineGenitive);
    }
}

} // namespace pramik2
