// SPDX-License-Identifier: GPL-3.0-or-later
// The rule family of clause roles, voice, valency and target cases (the files
// untTransWypowiedzeniePl{_Role, _Strona, _Walencja, _Przypadki, _Rekcja}.cpp under engine/rules/): its
// passes and the helpers only its files use, over the utterance's queries
// (untTransWypowiedzeniePl_Zapytania.h).
#pragma once

#include "engine/untTransWypowiedzeniePl_Zapytania.h"

namespace pramik2 {

class TRegulyZdania : public virtual TZapytaniaPl {
  public:
    // ---- passive, copula, government (_Strona) ----
    // A Russian part between commas that says what its subject is without a
    // verb (ужин готов, я не голодна) is a clause of its own.
    void MarkVerblessRussianClauses();
    int RussianVerblessPredicate(int from, int to);
    void BuildPassiveVoice();         // 50
    void MarkCopulaPredicates();      // 53
    void AgreeCopulaComplements();    // 54
    void ChooseMeaningsByGroupCase(); // 55
    void ResolvePrzez();              // 71
    void SetImpersonalComplements();  // 72
    // Verb family: the copula rewritten for the target language.
    void TranslateCopulaIntoRussian();
    bool TranslatePolishMoc(int i);
    std::string ThirdPersonMust(int i, bool negated);
    bool AsksWhetherThereIs(int v, int first, int last);
    std::string PoliteMust(int i);
    bool NamesTheTime(int v, int first, int last);
    void InsertPolishCopula();
    void InsertCopulaAfterOpeningPlace();
    void InsertCopulaAfterRelativeClause();
    void TakeAsSubjectBeforeRelative(int i, int rel);
    bool VerbCanAgreeWith(int v, int i);
    bool FullAdjectiveComplement(int i, int e);
    int InsertCopulaInsideNounGroup(int i);
    int CoordinatedAdjectivesEnd(int e);
    int InsertCopulaBeforeTakoj(int i, int c, int e);
    int RenderGladToSee(int i, int c);
    int CopulaSite(int c, int before);
    void InsertCopulaBefore(int i, int c, TCustomWypGrupa& complement, int before, const std::string& copula,
                            bool dropPronoun);
    int InsertCopulaBeforePlace(int i, int c, int e);
    int InsertCopulaBeforeComparison(int i, int c, int e);
    void InsertCopulaOfSubject(int i, int c, int before);
    int PredicateAfterPrepositionalGroup(int i, int e);
    bool InsertCopulaBeforeComplement(int i, int c, int e, bool adverbsInGroup);
    void AgreeWithPoliteVy(int i, TCustomWypGrupa& said);
    bool LeftOutSamyj(int i);
    void InsertCopulaBeforePredicativeAdverb();
    void RenderRussianDash();
    void AgreeRussianDepictiveAdjectives();
    void AgreeRussianLinkingComplements();
    void TranslateRussianAgreeingSpeaker();
    bool RussianDashAsCopula(int k, int from, int a, bool verbBefore);
    void DropRussianDash(int k);
    void InsertCopulaAfterGdzie();
    bool DropPronounBeforeCopula(int i);
    int PlacePredicate(int i, int c, int e);
    std::string ShortFormAsVerb(int i, int e);
    void TakeGladObjectWithZ(int e);
    // A Russian noun group that says how long (всю ночь, три года): no
    // object, so no genitive of negation.
    bool IsRussianSpanOfTime(const TCustomWypGrupa& group);
    // The government of the word before each noun group of from..to, else
    // of governor (-1: none), applied to the group; applied tells whether
    // the governor's own government was used already.
    void ApplyVerbGovernment(int from, int to, int governor, bool& applied);
    // The government of the verb nearest before the noun group at a, where
    // another verb stands between it and the clause's verb governor (the
    // infinitive whose object it is); from _Walencja.
    bool GovernedByNearerVerb(int a, int governor, int candidate, const std::string& source,
                              const std::string& governedCases, std::string& preposition, int& caseNumber);
    bool MeasureNotObject(int a, int governor, bool afterPreposition);
    bool PredicativeBetween(int a, int governor);
    bool RidesOnVehicle(int a, int governor, bool afterPreposition, bool sie);
    void ApplyGovernmentToGroup(int a, const std::string& source, const std::string& preposition,
                                int caseNumber, bool hasTarget, bool afterPreposition);
    bool HasNounSubjectBesides(int i);
    // ---- government the rows cannot say alone (_Rekcja) ----
    void ChooseWishesForOccasions(); // 68: поздравить с праздником → złożyć życzenia
    void ChooseCongratulationForWishes(); // 68: złożyć życzenia → поздравить
    void TranslatePolishCallsToPlaces();  // 72: zadzwonić do banku → позвонить в банк

    // ---- clause roles (_Role) ----
    void RetagNounGroups();             // 30
    void MarkDiscontinuousNounGroups(); // 31
    void AgreeCoordinatedGroups();      // 34
    void AssignClauseRoles();           // 37
    void ResolveSubjectObjectOrder();   // 41
    void MarkRepeatedNounGroups();      // 45
    void SetClauseGroupCases();         // 52
    // Case string and gender of every noun group of the clause of word.
    void SetGroupCaseAndGender(int word);
    // The noun group of word complements a copula.
    bool IsCopulaComplement(int word);

    // ---- target cases (_Przypadki) ----
    // The group head a takes the reading whose cases fit its group.
    void ChooseNounMeaningByGroupCase(int a);
    void MoveAdjectiveBeforeNoun();           // 78
    void ReadRussianIndeclinableAttributes(); // 78, кофе after a noun
    void AssignTargetCases();                 // 79
    bool NegatedObjectTakesAccusative(int a);
    bool NegatedRelativeTakesAccusative(int a);
    void AgreeKtoryWithAntecedent(); // 80
    void AgreeClauseAfterRelative(int ktory, int antecedent);

    // ---- valency (_Walencja) ----
    void MarkVerbValency();      // 40, 46
    void SetVerbPersonAndMood(); // 47
    int SharedPersonBefore(int j);
    int SpeakerPersonOfVerb(int v, int c);
    // The subject pronoun of verb u's person is said again in its clause.
    bool NamesSubjectAgain(int u, int person);
    bool SubjectChangedBefore(int u, int person);
    // Nie wiem, Nie rozumiem… opening the sentence: Russian drops the я.
    bool StockFirstPersonOpener(int u);
    // A request made with proszę and an infinitive into the imperative.
    void TranslatePoliteRequest(int& u);
    bool ContinuesPoliteRequest(int k);
    std::string ThirdPersonPronounFor(int v, int category);
    std::string PronounOfAntecedent(int v, int category);
    bool TheyUnsaidAreMeant(int v);
    std::string PronounOfOpeningCopula(int v, int category);
    // A fixed Polish phrase at i led by a preposition (w nocy, na pewno):
    // it says when or how, and is never the subject.
    bool PhraseOpensWithPreposition(int i);
    // Only conjunctions, punctuation, не, пожалуйста or an adverb that
    // orders steps (сначала, потом) stand before word i in its clause.
    bool OpensItsClause(int i);
    // In a clause no subordinating word opens, only an object or adverbs of
    // urgency or care stand before word i (Чек сохраните; Немедленно
    // прекратите приём): a plural second person there gives an order.
    bool CommandAfterObjectOrAdverb(int i);
    // After a comma closing a purpose or condition with no finite verb
    // (Чтобы удалить диапазон, выделите его), word i opens the main clause.
    bool CommandAfterVerblessSubordinate(int i);
    // если, когда, чтобы, пока… (not и, а, но).
    bool IsRussianSubordinator(int k);
};

} // namespace pramik2
