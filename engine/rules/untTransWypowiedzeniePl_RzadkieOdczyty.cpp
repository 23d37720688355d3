// SPDX-License-Identifier: GPL-3.0-or-later
// The rare reading of a shared form that the neighbours call for: zimna,
// ciepła and gorąca are the adjective's feminine almost always (woda jest
// zimna), so the index marks the noun's genitive (zimno, ciepło, gorąco) as
// the rare reading and the word loses it. Where the place wants a genitive
// noun and no noun follows for the adjective to agree with (boję się zimna,
// z zimna, trochę ciepła) the noun is the reading meant. And a Polish
// locative stands only after a preposition: liście without one is the
// leaves, never the locative of list or lista.
#include "engine/rules/RegulyZnaczen.h"
#include "engine/rules/RuleCategories.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"

namespace pramik2 {

using namespace pramik2::literals;
using rules::IsNounCategory;

namespace {

bool HasNounOrAdjectiveReading(TCustomWypSlowo& w) {
    for (int k = 0; k < w.Meanings.Count(); ++k) {
        const TZnaczenie& m = w.Meanings.Item(k);
        if (IsNounCategory(m.Category) || m.WordClass == kClassAdjective) return true;
    }
    return false;
}

bool HasReadingOf(TCustomWypSlowo& w, std::string_view lemma) {
    for (int k = 0; k < w.Meanings.Count(); ++k)
        if (w.Meanings.Item(k).Lemma == lemma) return true;
    return false;
}

} // namespace

bool TRegulyZnaczen::TakeRareGenitiveNoun(int i) {
    if (SourceLang() != kLangPolish) return false;
    TCustomWypSlowo& w = Word(i);
    int noun = -1;
    for (int k = 0; k < w.Meanings.Count() && noun < 0; ++k) {
        const TZnaczenie& m = w.Meanings.Item(k);
        if (m.Priority == kPriorityRareHomograph && IsNounCategory(m.Category) &&
            m.CaseString.find('2') != std::string::npos)
            noun = k;
    }
    if (noun < 0 || i == 0) return false;
    // zimna woda, z zimną wodą: a noun after it is what the adjective agrees with.
    if (ValidWord(i + 1) && HasNounOrAdjectiveReading(Word(i + 1))) return false;
    // Prepositions and quantity words that take the genitive, or bać się and
    // obawiać się, which fear a thing in the genitive.
    const bool governed =
        WordIn(i - 1,
               "<z><ze><od><bez><dla><do><zamiast><brak><dużo><mało><trochę><pełno><nieco><więcej><mniej>"_cp,
               TWordMatch::IgnoreCase) ||
        (WordIn(i - 1, "<się>"_cp) && ValidWord(i - 2) &&
         (HasReadingOf(Word(i - 2), "bać"_cp.str()) || HasReadingOf(Word(i - 2), "obawiać"_cp.str())));
    if (!governed) return false;
    for (int k = w.Meanings.Count() - 1; k >= 0; --k)
        if (k != noun) w.Meanings.Delete(k);
    w.Meanings.Item(0).Priority = kPriorityNeutral;
    return true;
}

void TRegulyZnaczen::DropLocativeWithoutPreposition(int i) {
    if (SourceLang() != kLangPolish) return;
    TCustomWypSlowo& w = Word(i);
    auto locativeOnly = [](const TZnaczenie& m) {
        return IsNounCategory(m.Category) && m.CaseString.find_first_of("6F") != std::string::npos &&
               m.CaseString.find_first_not_of("67FG") == std::string::npos;
    };
    bool other = false;
    for (int k = 0; k < w.Meanings.Count(); ++k) other = other || !locativeOnly(w.Meanings.Item(k));
    if (!other || w.Meanings.Count() < 2) return;
    // A vocative stands before a comma or an exclamation mark (Panie!).
    if (ValidWord(i + 1) && WordIn(i + 1, "<,><!>")) return;
    // The prepositions of the locative, up to three words back, past the
    // words of the group: w tym długim liście, na starym mieście.
    for (int p = i - 1; p >= i - 3 && ValidWord(p); --p)
        if (WordIn(p, "<w><we><na><o><po><przy><W><We><Na><O><Po><Przy>", TWordMatch::IgnoreHomonymNumber))
            return;
    for (int k = w.Meanings.Count() - 1; k >= 0; --k)
        if (locativeOnly(w.Meanings.Item(k))) w.Meanings.Delete(k);
}

} // namespace pramik2
