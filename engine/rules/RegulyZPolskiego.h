// SPDX-License-Identifier: GPL-3.0-or-later
// The rule family of Polish constructions (the files untTransWypowiedzeniePl{_ZPolskiego,
// _Stopniowanie, _Miejsca, _Laczniki, _Okresy, _Odstepy, _Cele, _Bol, _Orzeczenia, _Sasiedzi,
// _Zbiorowe, _Samopoczucie, _SzykPrzeczenia, _ZgodaOrzeczenia, _ZachetyPl, _PrzyczynyPl,
// _PowierzchniePl, _KierunkiPl, _JedniInniPl, _PytaniaPl, _ImieslowyPl}.cpp under engine/rules/): its
// passes and the helpers only its files use, over the utterance's queries
// (untTransWypowiedzeniePl_Zapytania.h).
#pragma once

#include "engine/untTransWypowiedzeniePl_Zapytania.h"

namespace pramik2 {

class TRegulyZPolskiego : public virtual TZapytaniaPl {
  public:
    // ---- connectives (_Laczniki) ----
    // 90, Russian source: Polish puts no comma before i, oraz, lub, albo, ani
    // that join two clauses (zapomniałam wyłączyć kuchenkę i kotlety się spaliły)
    void DropCommaBeforePolishAnd();
    // 90, Polish source: Russian sets off with a comma an и that joins two
    // clauses each with its own subject (ma 87 lat i pamięta wojnę: ей 87
    // лет, и она помнит войну)
    void AddCommaBeforeRussianAnd();
    // A correlative to before its clause (то, что), zamiast before an
    // infinitive (вместо того чтобы), kiedy tylko (как только).
    void TranslatePolishConnectives();

    // ---- asking others to do together (_ZachetyPl) ----
    // The Polish imperative of the first person plural: давайте and the
    // first person plural (Spotkajmy się jutro: Давайте встретимся завтра).
    void RenderPolishLetUs(); // 90
    // chodź, chodźmy, chodźcie not negated → иди, пойдём, идите.
    bool RenderPolishComeAlong(int i);

    // ---- Polish participles (_ImieslowyPl) ----
    // 15: a form of an active participle that is also a noun (służące,
    // służący) after a noun it can describe or governing do, a dative or a
    // verbal noun → the participle (funkcje służące do: функции, служащие
    // для).
    void ReadPolishParticiplesOverNouns();
    bool ReadPolishPassiveAfterZostac(int i);
    // 68, into Russian: the participle of być → являющийся; a passive
    // participle whose verb's first equivalent is reflexive → the first one
    // that is not (dołączony: присоединённый).
    void ChooseRussianVerbsOfParticiples();
    // 90, into Russian: a participle phrase after its noun set off with
    // commas (wyrażenie zawierające numer: выражение, содержащее номер).
    void SetOffRussianParticiplePhrases();
    int VerbAfterParticiplePhrase(int p);

    // ---- Polish questions (_PytaniaPl) ----
    // 5: ilu heading a count in a question → read as ile (Ilu studentów
    // zdało? Сколько студентов сдало?).
    void ReadPolishIluAsIle();
    // 68: o, do, od + której (godzinie) asking the hour → во сколько, до
    // скольки, со скольки (O której zaczyna się lekcja? Во сколько
    // начинается урок?).
    void TranslatePolishHourQuestions();
    // 80: the verb of a subject counted by ile → neuter singular (Ile osób
    // przyszło? Сколько человек пришло?).
    void AgreeRussianVerbWithSkolko();
    // 90: a polite question of whether one knows or can tell (Czy wie pan,
    // gdzie …? Czy może mi pani powiedzieć, …?) → asked with не (Вы не
    // знаете, где …? Вы не подскажете, …?).
    void TranslatePolishPoliteAskingQuestions();

    // ---- Polish constructions (_ZPolskiego) ----
    // After generation, into Russian: бы after a subject pronoun (я бы купил)
    void PlaceRussianConditionalParticle();
    // After generation, into Russian: a polite request asked with вы puts
    // it after the verb (Czy mógłby pan: Не могли бы вы).
    void PutVyAfterPoliteConditional();
    // After generation, into Russian: себя that się put before the subject
    // pronoun goes after it (Jak się pani czuje: Как вы себя чувствуете).
    void PutSebyaAfterSubjectPronoun();
    // After generation, into Russian: себя of a verb after a manner word
    // before it (Jak się czujesz: Как ты себя чувствуешь).
    void PutSebyaBeforeVerbAfterManner();
    // Polish constructions Russian builds otherwise (nic, za + adverb, po +
    // counted time); run first in step 69.
    void TranslatePolishSourceConstructions();
    // Men counted by dwóch, trzech, pięciu as the subject: the Russian
    // nominative (przyszło dwóch kolegów: пришло два коллеги).
    void TranslatePolishCountedMen();
    // People and animals a number counts as the subject: the Russian verb
    // in the plural (Dwóch studentów czyta: Два студента читают).
    void AgreeRussianVerbWithCountedBeings();
    void AgreeRussianVerbWithPeopleOutOf(int i);
    // A present of iść, jechać, lecieć, płynąć with chyba, zaraz and the
    // like → the Russian perfective future (Chyba idę: Наверное, пойду).
    void TranslatePolishPlannedMotion();
    // smakować with no dative and how it tastes → на вкус and the adjective
    // of the thing (Zupa smakuje dobrze: Суп на вкус хороший).
    void TranslatePolishTasteOfThings();
    // 90, into Russian: chyba, oczywiście, niestety … opening a clause →
    // a comma after the Russian word (Наверное, ты прав).
    void SetOffRussianParentheticalWords();
    // 90, into Russian: oczywiście, jasne, pewnie, naturalnie, a comma and że
    // opening what is so → конечно, its comma and no что (Oczywiście, że
    // pamiętam: Конечно, я помню).
    void DropZeAfterOfCourse();
    // 90, into Russian: wielu, wieloma in an oblique case → многих, многим,
    // многими (w wielu krajach: во многих странах).
    void DeclineRussianManyInObliqueCases();
    // A noun group the clause narrowed to the genitive singular (nie mam
    // listy) is singular.
    void KeepGenitiveSingularGroups();
    // ani before a thing under a negation: the genitive singular of one
    // such thing (nie mam ani złotówki: ни злотого), kept by the pass above.
    void NarrowThingAfterAni();

    // ---- collective numerals (_Zbiorowe) ----
    // 69: dwoje, troje … as двое, трое …; men a pronoun counts (było nas
    // pięciu: нас было пятеро).
    void TranslatePolishCollectiveNumerals();
    // w ciągu czternastu dni: в течение четырнадцати дней.
    void ReadPolishObliqueCardinals();
    bool NamesPersonBefore(int last);
    // skończyć N lat: X-dative исполнилось N лет.
    void TranslatePolishAgeReached();
    // Before the subject pronouns go in: the pronoun a person ending of
    // gdyby, żeby or aby gives the verb of its clause (gdybym wiedziała:
    // если бы я знала), and "nie ... jeszcze" ordered ещё не.
    void PreparePolishClausesForSubjects();
    // co before a time noun at i + 1 (or a count and one): каждый; false
    // where co is something else.
    bool TranslateCoBeforeTime(int i);
    // Whether za before word a means "too".
    bool TooBeforeWord(int a);

    // ---- predicates (_Orzeczenia) ----
    // Polish predicates said otherwise in Russian, from step 54: jest
    // zamknięty (закрыт), podobało mi się (понравилось).
    void MarkRussianShortPredicates();
    int VerblessStateSubject(int i);
    bool MarkJudgementOfTo(int i);
    void ChooseRussianAspectOfLiking();
    // 54: a present cieszyć się is Russian рад agreeing with its person.
    void ChooseRussianGladness();
    // 54: uczyć się with the thing learnt in the genitive is Russian учить
    // with the accusative (Uczę się hiszpańskiego: Я учу испанский).
    void ChooseRussianLearningVerb();
    // 54: padać with nothing named that falls is rain: Russian идёт дождь.
    void SayRussianRain();
    void RenderRussianEventPassive(); // был построен: został zbudowany
    bool ClauseNamesWhenDone(int i);

    // ---- equivalents by neighbour (_Sasiedzi) ----
    // Polish words whose equivalent a neighbour decides (run first by 68):
    // zostać, zostawać, stać się by the complement; osoba counted by a
    // numeral; mieć rację by its subject
    void ChooseEquivalentsByNeighbours();
    void ChooseBecomeOrRemain();
    bool StaysAtPlace(int verb, int first, int last);
    void ChooseCountedPersons();
    bool CountedObjectOfTwoToFour(int i);
    void ChooseBeingRight();
    void ChooseHavingBeenRight(int i, int category, bool negated);

    // ---- Polish degrees (_Stopniowanie) ----
    // The degrees of comparison of Polish adjectives and adverbs in Russian
    // (najniższy: самый низкий, lepszy aparat: более хороший аппарат,
    // najtrudniej: труднее всего); run in step 69 after the constructions.
    void TranslatePolishDegrees();
    void TranslatePolishAdverbDegree(int i);
    // 1 for a Polish comparative form of an adjective, 2 for a superlative,
    // 0 for the positive or another word.
    int PolishAdjectiveDegree(int i);
    // The comparative at i stands before the noun it qualifies.
    bool ComparativeBeforeItsNoun(int i);
    // What the short comparative or więcej at c is compared with: the
    // measure of the difference (o trzy lata: на три года), od and its
    // genitive, dużo before it (гораздо).
    void TranslateComparedWith(int c);

    // ---- places (_Miejsca) ----
    // w, do and z before a place Russian is "на" at (kuchnia: кухня,
    // praca: работа) are на and с (w kuchni: на кухне, z pracy: с работы).
    void TranslatePolishPlacesWithNa();
    // z naming the subject of an exam, lesson or mark is по with the
    // dative (sprawdzian z matematyki: контрольная по математике).
    void TranslateSubjectOfSchoolWork();
    void TranslatePolishObokAlone();
    void PutRussianPlaceOfPuttingInAccusative();

    // ---- off a surface (_PowierzchniePl) ----
    // z before a surface Russian is на (półka: полка, stół: стол, dach:
    // крыша) is с (z półki: с полки).
    void TranslatePolishOffSurfaces();

    // ---- where a way leads (_KierunkiPl) ----
    // do after a noun of a way in or a move (drzwi do kuchni, przeprowadzka
    // do Gdańska) is в or на with the accusative (дверь в кухню, переезд в
    // Гданьск).
    void TranslatePolishWaysTo();
    // do before a landmark one goes as far as (skrzyżowanie, rondo, róg)
    // keeps до whatever the verb of motion made of it (idź prosto do
    // skrzyżowania: иди прямо до перекрёстка).
    void KeepPolishDoBeforeLandmarks(); // 90

    // ---- some and others (_JedniInniPl) ----
    // jedni, jedne as the subject are одни (Jedni lubią kawę: Одни любят
    // кофе); inne alone before a plural verb is the plural (inne śpią:
    // другие спят).
    void TranslatePolishSomeAndOthers();

    // ---- time spans (_Okresy) ----
    // przez and od before a span of time (przez trzy dni: три дня, od
    // godziny: уже час, przez lata: годами).
    void TranslatePolishTimeSpans();
    // A span before później: Russian через ahead of it (Rok później: Через
    // год).
    void TranslatePolishSpanLater();

    // ---- causes with przez (_PrzyczynyPl) ----
    // przez before a cause (przez remont: из-за ремонта, przez ciebie: из-за
    // тебя); not after a passive participle of its clause, whose przez names
    // the agent.
    void TranslatePolishCausesWithPrzez();
    bool PassiveBeforeInClause(int p);

    // ---- intervals (_Odstepy) ----
    // po before a span after which something happened (po godzinie: через
    // час) and o before the measure of a change (o pięć minut: на пять
    // минут).
    void TranslatePolishIntervalsAndDifferences();
    // The unit noun of a span or measure that follows the preposition at p
    // (with its count, if any) when its lemma is in units; -1 otherwise.
    int MeasuredUnitAfter(int p, const std::string& units);

    // ---- purposes (_Cele) ----
    // do after a noun naming what the thing serves is для (maszyna do
    // szycia, ładowarka do telefonu).
    void TranslatePolishPurposeDo(std::string_view motion, std::string_view put);
    void TranslatePolishPurposeDo(); // 90: after the Polish verbs of motion and putting
    bool ThingAfterDoOfNoun(int p);
    bool ServesLikeWordBefore(int p, int lastPurpose);
    bool OpensWithPurposeDo(std::string_view motion, std::string_view put);

    // ---- pain and prohibition (_Bol) ----
    // The person boleć hurts is у + genitive before the verb in Russian
    // (boli mnie głowa: у меня болит голова).
    void PlaceRussianPersonInPain();
    // Denerwuje mnie ten hałas: Меня раздражает этот шум.
    bool MoveExperiencerBeforeVerb(int i);
    // The person a mishap befalls is у + genitive before the Russian verb
    // (zepsuł mi się telefon: у меня сломался телефон).
    void PlaceRussianPersonAffected();
    // The dative after nie wolno goes before нельзя (nie wolno ci: тебе
    // нельзя).
    void PlaceRussianDativeBeforeNielzya();

    // ---- states and feelings (_Samopoczucie) ----
    // 35: chce mi się, zachciało mi się with an infinitive → хочется,
    // захотелось; się is said no more (Chce mi się spać: Мне хочется спать).
    void TranslatePolishWantingMood();
    // 91: the dative of a wanting or of a state one comes into (zrobiło mi
    // się zimno) → first, before the verb and its negation (Мне стало
    // холодно, Мне не хочется).
    void PlaceRussianPersonOfMood();
    // 54: zmęczony, przeziębiony … after the present or past być → the
    // Russian past of the verb (Jestem zmęczona: Я устала).
    void TranslatePolishStatesAsPast();
    // 80: an adjective complement of the past or future być → the Russian
    // instrumental (był mały: был маленьким), but after tak.
    void PutRussianPredicateAdjectivesInInstrumental();
    void PutRussianAdjectivesAfterSeemingInInstrumental();

    // ---- the order of negation (_SzykPrzeczenia) ----
    // 56: nic, nikogo, nigdzie after a negated verb → before its не (Nie
    // jadłem nic: Я ничего не ел).
    void PlaceRussianNegativePronouns();
    // 56: już, jeszcze right after a verb → before it and its не (Byłeś już
    // u lekarza?: Ты уже был у врача?).
    void PlaceRussianAlreadyBeforeVerb();

    // ---- agreement of joined predicates (_ZgodaOrzeczenia) ----
    // 80: a past verb joined by i, a, ale to a verb with a noun subject, and
    // its adjective → the gender of the Russian noun (Spotkanie trwało
    // godzinę i było nudne: Встреча длилась час и была скучной).
    void AgreeJoinedPredicatesWithTargetSubject();
    void AgreeRussianTakenForWithSubject();
    // 80: a present być between an instrumental opening the clause and
    // the subject after it → the Russian dash, both in the nominative
    // (Stolicą Polski jest Warszawa: Столица Польши — Варшава).
    void RenderRussianInvertedCopula();
};

} // namespace pramik2
