// SPDX-License-Identifier: GPL-3.0-or-later
// The rule family of Russian constructions (the files untTransWypowiedzeniePl{_StopniowanieRu,
// _CzasRu, _ZnacRu, _SasiedziRu, _LiczebnikiRu, _Okreslniki, _ProsbyRu, _ProsbyZebyRu, _BiernikZwierzatRu,
// _PytaniaLiRu, _ImieslowyRu, _ZgodaRu, _PytaniaRu,
// _PotoczneRu}.cpp under engine/rules/): its passes and the helpers only
// its files use, over the utterance's queries (untTransWypowiedzeniePl_Zapytania.h).
#pragma once

#include "engine/untTransWypowiedzeniePl_Zapytania.h"

namespace pramik2 {

class TRegulyZRosyjskiego : public virtual TZapytaniaPl {
  public:
    // ---- все and весь (_Okreslniki) ----
    // все and the plural of весь before a plural noun: "wszystek" agreeing
    // with it (Все файлы: Wszystkie pliki), run at the end of step 90.
    void AgreePluralAllWithNoun();
    int PluralNounAfterDeterminer(int i);
    void StandaloneAllAsPronoun(int i);

    // ---- Russian adverbial participles (_ImieslowyRu) ----
    // A perfective adverbial participle (выбрав, щёлкнув) is the Polish
    // imperfective's present one (wybierając, klikając), not the -wszy form.
    void RenderRussianPerfectiveGerunds(); // 90

    // ---- Russian questions (_PytaniaRu) ----
    // 90, after the polite noun's place: ты не мог бы → Mógłbyś; вы не
    // подскажете, … → Czy może mi Pan powiedzieć, …; разве → czy.
    void TranslateRussianPoliteQuestions();
    // 54: the copula of a verbless question of какой, кто это, что это or
    // сколько and a place (Какой сегодня день? Jaki jest dzisiaj dzień?).
    void InsertCopulaInRussianQuestions();
    // 90: a yes-no question about a third party or a thing → czy
    // (Магазин ещё открыт? Czy sklep jest jeszcze otwarty?).
    void AskThirdPersonQuestionsWithCzy();
    int QuestionPartStart(int i);
    bool VerblessPart(int from, int to);
    void AskWithCzy(int open);

    // ---- agreement with the Polish nouns of a Russian clause (_ZgodaRu) ----
    // A plural predicate of things (доступны, выделены): the Polish form of
    // things, not of men (dostępne, zaznaczone).
    void AgreeRussianPluralPredicates(); // 90
    int PluralPredicateSubject(int e);
    void InsertPluralCopula(int s, int e);
    bool HasCopulaBefore(int k);
    // A participle phrase after its noun: the Polish noun's gender, number
    // and case (w kolumnie, zawierającej).
    void AgreeRussianParticiplePhrases(); // 90
    int ParticiplePhraseNoun(int p);
    void DropCommasOfPolishParticiplePhrases(); // 90
    // один из + a noun: the Polish noun's gender (jeden z wpisów).
    void AgreeRussianOneOf(); // 90
    // в качестве + a noun: jako + the case of what it is said of.
    void RenderRussianInTheRoleOf(); // 90
    // требуется + an infinitive in any text: "należy".
    void RenderRussianBookNeed(); // 90
    // только если: "tylko jeśli".
    void RenderRussianOnlyIf(); // 90

    // ---- Russian degrees (_StopniowanieRu) ----
    void TranslateRussianDegreeWords(); // 74, after все: самый before a noun, comparative + всего

    // ---- Russian requests (_ProsbyRu) ----
    void PlacePolishNegationAfterNiech();
    // Russian plural imperatives said to someone: пожалуйста (proszę +
    // infinitive), a plural noun spoken to (the plain plural).
    void RenderRussianRequests();
    bool AddressesSeveralPeople();

    // ---- Russian reported requests (_ProsbyZebyRu) ----
    // попросить кого-то сделать: poprosić kogoś, żeby zrobił.
    void RenderRussianReportedRequests(); // 90
    void PersonAskedByRequest(int o, int& person, TRodzaj& gender, TLiczba& number);
    void PutInfinitiveInPastOfAsked(int k, int person, TRodzaj gender, TLiczba number);

    // ---- indirect questions with ли after a word that is no verb (_PytaniaLiRu) ----
    // можно ли, нет ли, закрыта ли: czy before the word asked about.
    void OpenRussianLiQuestionsWithCzy(); // 90
    int SayAdjectiveAskedAbout(int x, int s);

    // ---- the animate accusative plural after a place (_BiernikZwierzatRu) ----
    // выпустил в пруд черепах: the object, not a genitive (wpuścił do stawu żółwie).
    void TakeRussianAnimateObjectsAfterPlace(); // 41
    bool ClauseHasOtherDirectObject(int v, int a);

    // ---- Russian compound numerals (_LiczebnikiRu) ----
    // двадцать один год: dwadzieścia jeden lat.
    void AgreeNumeralsEndingInOne();
    void AgreeCompoundNumeralsWithMen(); // 90
    // Пять человек пришли: Pięć osób przyszło.
    void AgreeVerbsWithCountedSubjects(); // 90
    int CountedSubjectVerb(int first, int noun);
    bool CountMakesVerbNeuter(int first, int last, bool men);
    // уже пять лет with a verb of the present: od pięciu lat.
    void TranslateRussianDurationSoFar();
    // лет двадцать, часа через два: the order of a count, and jakieś.
    void InvertRussianApproximateCounts(); // 5, Russian source
    void MarkApproximateCounts();          // 90
    // через пятнадцать минут: za piętnaście minut.
    void TranslateRussianCherezWithTime();
    void TranslateRussianDifferenceNa();
    bool ChangedByCount(int p);
    // After generation: двадцать пятого is dwudziestego piątego.
    void WritePolishCompoundOrdinals();
    bool CountAfterNa(int p);

    // ---- Russian equivalents by form (_SasiedziRu) ----
    // лучший and худший as superlatives
    void ChooseRussianEquivalentsByForm();
    void ChooseImpersonalBecome();

    // ---- Russian time phrases (_CzasRu) ----
    // Russian time and place phrases: в + a weekday, в это время, во дворе,
    // каждый раз, раз after a number
    void ChooseRussianTimePhrases();

    // ---- знать (_ZnacRu) ----
    // знать before a person or a named thing is znać; чувствовать себя is
    // czuć się
    void ChooseRussianVerbsByObject();
    void ChooseRussianPoka();
    void ChooseRussianOnlyAndNearly();
    void ChooseRussianWordsByRegister();
    void ChooseRussianOrInQuestions();
    void ChooseRussianStillAndWayOfLife();
    bool ChooseRussianVerbPhrase(int i);
    void ChooseRussianZnat(int i);

    // ---- everyday Russian words by their neighbours (_PotoczneRu) ----
    // 68: больше не (już nie), пару лет (parę lat), идти of clothes (pasować)
    void ChooseRussianEverydayWords();
    void ChooseRussianNoLonger(int i);
    void ChooseRussianCouple(int i);
    void ChooseRussianMany(int i);
    void ChooseRussianSeeingOften(int v);
    void ChooseRussianSuiting(int v);
    void ChooseRussianFeelingState(int v);
    void ChooseRussianWrongOne(int i);
    void ChooseRussianMainThing(int i);
    void ChooseRussianThatOverThere(int i);
    void ChooseRussianHelpRequest(int i);
    void ChooseRussianSinceLong(int i);
    // 90: Перед тем как уйти, он выключил свет: Zanim wyszedł, wyłączył światło
    void TranslateRussianActionBefore();
    void TakeRussianActionBeforeAsClause(int inf);
    int RussianVerbPerson(int v);
    // 33: купи хлеба, налей чаю: the partitive genitive singular
    void TakeRussianPartitiveGenitive();
    // 5: Я думаю, он прав: the что Russian left out (Myślę, że ma rację)
    void RestoreRussianDroppedChto();
    // 91, before the enclitics: Тебе помочь? Pomóc ci?; Его нет: Nie ma go
    void PlaceOpeningRussianPronouns();
    // 90: Мне завтра рано вставать: Jutro muszę wcześnie wstawać; Что мне делать? Co mam robić?
    void TranslateRussianDativeInfinitive();
    // 90: Мне нравится готовить: Lubię gotować
};

} // namespace pramik2
