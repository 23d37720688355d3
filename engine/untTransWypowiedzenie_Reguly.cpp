// SPDX-License-Identifier: GPL-3.0-or-later
// Rules on the generated target text: vocalic forms of prepositions, the
// comma before a subordinate conjunction or relative pronoun, and "się" after
// an unstressed pronoun.
#include "engine/untTransWypowiedzenie.h"

#include "engine/untTransKontekst.h"
#include "engine/untTransWypSlowa.h"
#include "engine/untTransWypSlowo.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGenXTypy.h"
#include "grammar/untGramFunkcje.h"
#include "grammar/untGramKody.h"

#include "foundation/Cp1250Lit.h"
#include <cctype>

namespace pramik2 {

namespace {

using namespace pramik2::literals;

// The first emitted word after i; the default word (emitted) past the end.
int NextEmitted(TCustomWypowiedzenie& u, int i) {
    int d = i + 1;
    while (d < u.Words().Count() && !u.Word(d).Emitted) ++d;
    return d;
}

void PutInCaseStyle(TCustomWypSlowo& w, std::string_view lower) {
    w.OutputText =
        ApplyCaseStyle(lower, CaseStyleOfFlags(w.CapitalisedSource, w.AllCapsSource, w.EachWordCapitalised));
}

// The same for a Russian preposition, keeping the capital the sentence's
// start gave one read in lower case (W wielu krajach: Во многих странах).
void PutRussianPrepositionInCaseStyle(TCustomWypSlowo& w, std::string_view lower) {
    const bool capital = !w.OutputText.empty() && std::isupper(static_cast<unsigned char>(w.OutputText[0]));
    PutInCaseStyle(w, lower);
    if (capital && !w.OutputText.empty())
        w.OutputText[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w.OutputText[0])));
}

} // namespace

void TCustomWypowiedzenie::ApplyPolishPrepositionVowels() {
    if (!Words().Context().PolishTarget()) return;
    for (int i = 0; i + 1 < Words().Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        const std::string prep = LowerCase1250(w.OutputText);
        if (NeedsPolishPrepositionVowel(prep, LowerCase1250(Word(NextEmitted(*this, i)).OutputText)))
            PutInCaseStyle(w, prep + "e");
        // A preposition the government of a verb put before its object is
        // written with the object's first word (korzystać ze swojego telefonu).
        const std::size_t n = w.ListBefore.size();
        if (n > 0 && w.OutputText.size() > n + 1 && w.OutputText.compare(0, n, w.ListBefore) == 0 &&
            w.OutputText[n] == ' ' &&
            NeedsPolishPrepositionVowel(LowerCase1250(w.ListBefore),
                                        LowerCase1250(w.OutputText.substr(n + 1))))
            w.OutputText.insert(n, "e");
    }
}

void TCustomWypowiedzenie::ApplyRussianPrepositionVowels() {
    if (!Words().Context().RussianTarget()) return;
    for (int i = 0; i + 1 < Words().Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        const TCustomWypSlowo& d = Word(NextEmitted(*this, i));
        const std::string prep = LowerCase1250(w.OutputText);
        const std::string letters = RussianPrepositionSuffix(prep, d.OutputText, d.Text);
        if (!letters.empty()) PutRussianPrepositionInCaseStyle(w, prep + letters);
        // So does one that ends an equivalent of two words (obok mnie: рядом
        // со мной).
        const std::size_t blank = prep.rfind(' ');
        if (letters.empty() && w.ListBefore.empty() && blank != std::string::npos)
            w.OutputText += RussianPrepositionSuffix(prep.substr(blank + 1), d.OutputText, d.Text);
        // A preposition the government of a verb put before its object is
        // written with the object's first word (сожалеть об этом).
        const std::size_t n = w.ListBefore.size();
        if (n > 0 && w.OutputText.size() > n + 1 && w.OutputText.compare(0, n, w.ListBefore) == 0 &&
            w.OutputText[n] == ' ') {
            const std::string own =
                RussianPrepositionSuffix(LowerCase1250(w.ListBefore), w.OutputText.substr(n + 1), w.Text);
            if (!own.empty()) w.OutputText.insert(n, own);
        }
    }
}

void TCustomWypowiedzenie::InsertPolishClauseCommas() {
    if (!Words().Context().PolishTarget()) return;
    static const std::string conjunctions = "<który><że><gdzie><aby>"_cp;
    for (int i = 0; i < Words().Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (w.HasFlag(wf::NoClauseComma)) continue;
        if (!InAngleList(w.FirstEquivalent(false), conjunctions, false, false)) continue;
        if (!w.Emitted || Word(i - 1).Text == "," || Word(i - 1).WordClass == kClassConjunction) continue;
        int j = i;
        if (InPrepositionalGroup(i)) j = Word(i).Group()->First();
        if (Word(j - 1).WordClass == kClassPreposition) --j;
        if (!ValidWord(j)) continue;
        // The default word below index 0 counts as emitted and ends the search.
        int n = j - 1;
        while (n >= 0 && !Word(n).Emitted) --n;
        if (n >= 0 && j > 0 && Word(n).Text != ",") {
            Word(j).AddInsertedBefore(",");
            // The comma follows the word before it with no blank: the
            // blank that stood between the two words goes after the comma.
            std::string& before = Words().BeforeAfter(j).Before;
            std::string& after = Words().BeforeAfter(n).After;
            std::string& blank = !before.empty() ? before : after;
            if (!blank.empty() && blank.back() == ' ') blank.pop_back();
        }
    }
}

// An unstressed pronoun next to a verb written with "się" takes "się"
// after it: "podoba mi się" and "bardzo mi się podoba", never "podoba się
// mi" or "mi podoba się".
void TCustomWypowiedzenie::PlacePolishSieAfterClitics() {
    if (!Words().Context().PolishTarget()) return;
    static const std::string kClitics = "<mi><ci><mu><jej><nam><wam><im><go><cię><ją>"_cp;
    static const std::string kSie = " się"_cp;
    auto reflexive = [&](const TCustomWypSlowo& w) {
        return w.Emitted && w.OutputText.size() > kSie.size() && w.OutputText.ends_with(kSie);
    };
    auto clitic = [&](const TCustomWypSlowo& w) {
        return w.Emitted && InAngleList(LowerCase1250(w.OutputText), kClitics, false, false);
    };
    static const std::string kBareSie = "się"_cp;
    for (int i = 0; i + 1 < Words().Count(); ++i) {
        const int n = NextEmitted(*this, i);
        if (n >= Words().Count()) continue;
        TCustomWypSlowo& a = Word(i);
        TCustomWypSlowo& b = Word(n);
        // A reflexive object beside a verb that has its own "się" is the
        // long form: узнал себя, rozpoznał siebie, never "się się".
        if (reflexive(a) && b.Emitted && b.OutputText == kBareSie) {
            b.OutputText = "siebie";
            continue;
        }
        if (reflexive(b) && a.Emitted && a.OutputText == kBareSie) {
            a.OutputText = "siebie";
            continue;
        }
        if (reflexive(a) && clitic(b)) {
            a.OutputText.resize(a.OutputText.size() - kSie.size());
            b.OutputText += kSie;
        } else if (clitic(a) && reflexive(b)) {
            b.OutputText.resize(b.OutputText.size() - kSie.size());
            a.OutputText += kSie;
        } else {
            continue;
        }
        i = n;
    }
}

} // namespace pramik2
