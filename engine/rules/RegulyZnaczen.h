// SPDX-License-Identifier: GPL-3.0-or-later
// The rule family of readings and meaning choice: derived readings, homographs, negation and
// particles (the files untTransWypowiedzeniePl{_Znaczenia, _TerminyRu, _Slowotworstwo, _Homografy,
// _RzadkieOdczyty, _RzeczownikZPolskiego, _WyborOdczytuRu, _Alternatywy, _Przeczenie}.cpp under
// engine/rules/): its passes and the helpers only its files use, over the utterance's queries
// (untTransWypowiedzeniePl_Zapytania.h).
#pragma once

#include "engine/untTransWypowiedzeniePl_Zapytania.h"

namespace pramik2 {

class TRegulyZnaczen : public virtual TZapytaniaPl {
  public:
    // ---- meanings (_Znaczenia) ----
    void RetryCapitalisedUnknownWords(); // 3
    void ChooseWordMeaning(int i);
    void RetryFunctionWordAtSentenceStart(int i);
    void ResolveSalutationDrogi();           // 14
    void ReadRussianTermAdjectivesAsNouns(); // 14
    void PreferAdjectiveBeforeNoun();        // 15
    void DemoteReadingsByGroupNeighbour();   // 28
    void ChooseMeaningInContext(int w);
    bool ChooseRussianEstMeaning(int w);
    bool ChooseRussianStatMeaning(int w);
    bool ChooseAdverbOfItsOwn(int w);
    void DropPostpositionTemu(int w);
    bool ChooseDeterminerBeforeNoun(int w);
    bool ChoosePrepositionOrInterjection(int w);
    bool ChoosePrepositionOrAdverb(int w);
    bool ChooseMozeMeaning(int w);
    void ChooseNounOrVerb(int w);
    void TakeNounReading(int w, TZnaczenie* noun);
    void TakeVerbReading(int w, TZnaczenie* noun, TZnaczenie* verb);
    bool NounOrVerbByNeighbours(int w, TZnaczenie* nMeaning, TZnaczenie* vMeaning);
    const TZnaczenie* NounOrVerbByAgreement(int w, TZnaczenie* nMeaning, TZnaczenie* vMeaning, int nounFirst);
    // The passes PreferAdjectiveBeforeNoun ends with, by language.
    void ChooseRussianStoitByPrice();
    void ChoosePolishRokOrLato();
    void PreferPolishAdverbOverNoun();
    bool TakeVerbalNounBeforeGenitive(int i);
    void CoordinationSpan(int i, int& first, int& last);
    void ConjunctionFreeSpan(int i, int& first, int& last);

    // ---- negation (_Przeczenie) ----
    bool BeginsAnAction(int i);         // 4
    void ResolveNegationAndParticles(); // 42
    void MarkNegationScope();           // 43
    void MarkFrontedNegatedObjects(std::string_view keys);
    // The steps of 42, each word in turn: the word's new index after a
    // pending negation goes in before it; the function-word homographs; the
    // particles; a re-keyed word choosing its meaning again (true: its turn
    // ends there); the words that rewrite a neighbour.
    int InsertPendingNegation(int i);
    void ResolveFunctionWordHomograph(int i);
    void ResolveParticle(int i);
    bool ChooseMeaningOfHomographKey(int i);
    void RewriteNeighbourWords(int i);
    bool RewriteCorrelativeComparison(int i);
    bool RewritePolishEverydayPhrase(int i);
    void ReadPolishOOfAccusative(int i);
    bool IsComparativeWord(int k);
    void ResolveNie(int i);
    void ResolveCzy(int i);
    void ResolveKtory(int i);
    void ResolveJaki(int i);
    void ResolveWolno(int i);
    void TranslatePolishNegatedInfinitiveObjects(); // 90

    // ---- Russian readings by neighbour (_WyborOdczytuRu) ----
    // Russian: a reading the preposition before a noun or a number rules out
    void DropRussianReadingsByNeighbour();
    void KeepRussianReadingsAfterPreposition();

    // ---- rare readings (_RzadkieOdczyty) ----
    // A rare noun reading (zimna of zimno) where a genitive noun is wanted:
    // keeps it alone and tells so
    bool TakeRareGenitiveNoun(int i);
    // Drops the readings of word i that are only a locative when no
    // preposition stands before its group
    void DropLocativeWithoutPreposition(int i);

    // ---- nouns read as verbs (_RzeczownikZPolskiego) ----
    // Drops the finite verb readings of word i where its neighbours make it
    // the noun it also spells (wykonaj kopię zapasową)
    void PreferNounInNounPhrase(int i);
    // Drops the verbal noun reading of an auxiliary before a participle
    void KeepAuxiliaryBeforeParticiple(int i);
    // Whether adjective a agrees in case with a noun right after it
    bool AgreesWithNextNoun(int a);
    // po before the noun of an action done: после and the genitive
    void TranslatePolishAfterActionPo();

    // ---- alternatives (_Alternatywy) ----
    // The rare prepositional reading of word i (о полке beside на полке)
    // stays for the clause to decide: after о or при, or after an adjective
    bool RarePrepositionalStays(int i);

    // ---- meanings: homographs (_Homografy) ----
    // A Russian form that is a possessive and a verb (мою, моем) is the verb
    // of its person's pronoun when its clause has no other finite verb.
    bool PronounSubjectTakesTheVerb(int w, int person);
    // мой, the possessive and the imperative of мыть: the reading the word
    // after it asks for. Whether the word was such a form.
    bool ChoosePossessiveOrImperative(int w);
    // The reading of a Russian adverb in -о that is the short neuter
    // adjective of это's predicate (Это просто: To proste); -1 elsewhere.
    int PredicativeOfEto(int w);

    // ---- word formation (_Slowotworstwo) ----
    void DeriveOwyAdjectives();       // 7
    void DeriveSuffixAdjectives();    // 8
    void DeriveOscNouns();            // 9
    void DeriveComparatives();        // 10
    void DeriveAdverbs();             // 11
    void DeriveDiminutives();         // 12
    void AttachConditionalParticle(); // 16
    void SplitMobilePersonEndings();  // 17
};

} // namespace pramik2
