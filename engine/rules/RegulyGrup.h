// SPDX-License-Identifier: GPL-3.0-or-later
// The rule family of phrase groups, prepositions and numerals (the files
// untTransWypowiedzeniePl{_Grupy, _Przyimki, _Pytajne}.cpp under engine/rules/): its passes and the
// helpers only its files use, over the utterance's queries (untTransWypowiedzeniePl_Zapytania.h).
#pragma once

#include "engine/untTransWypowiedzeniePl_Zapytania.h"

namespace pramik2 {

class TRegulyGrup : public virtual TZapytaniaPl {
  public:
    // ---- phrase groups (_Grupy) ----
    void MarkSemanticClasses();        // 18
    void MarkImpersonalPredicatives(); // 19, 63
    void AttachSieToVerb();            // 20
    void BuildPhraseGroups();          // 21
    void MarkClauseBoundaries();       // 29
    // A particle reading of a determiner form gives way before a noun.
    void PreferDeterminerOverParticle();

    // ---- prepositions and numerals (_Przyimki) ----
    void ApplyPrepositionGovernment(); // 23
    void AgreeNumeralsTwoToFour();     // 24
    void MarkTimeAgoPhrases();         // 26
    void JoinAdjectiveNounTerms();     // 27
    void ResolvePrepositionZa();       // 32
    // prepositions, numerals: the routines of the steps above
    void ResolvePolishHomographs();
    void ResolveRussianHomographs();
    // a: the first word of a noun group after a preposition / after none.
    void PolishPrepositionHomograph(int a);
    void RussianPrepositionHomograph(int a);
    void ApplyGroupGovernment(int a);
    void PolishGroupGovernment(int a);
    void RussianGroupGovernment(int a);
    // The cases preposition p governs: its own case string when a rule set
    // one, else the cases its dictionary entry marks.
    std::string PrepositionCases(int p);
    bool StateVerbBefore(int i);
    bool EndsAdjectivalGroup(int i);

    // ---- Russian кто and что (_Pytajne) ----
    void ResolveRussianChemAfterPreposition(int i);
    void JoinRussianNiAcrossPreposition(int i);
};

} // namespace pramik2
