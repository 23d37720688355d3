// SPDX-License-Identifier: GPL-3.0-or-later
// The rule family of word choice: collocations, pair lexical rules, final rules, term order (the
// files untTransWypowiedzeniePl{_Kolokacje, _Leksykalne, _Daty, _Zwroty, _SzykPl, _MnogieRu, _IloscRu}.cpp
// under engine/rules/): its passes and the helpers only its files use, over the utterance's queries
// (untTransWypowiedzeniePl_Zapytania.h).
#pragma once

#include "engine/untTransWypowiedzeniePl_Zapytania.h"

namespace pramik2 {

class TRegulyLeksykalne : public virtual TZapytaniaPl {
  public:
    // ---- final determiner rules (_Zwroty) ----
    void ApplyFinalLexicalRules(); // 90
    void InsertPoliteSubject();
    void ApplyPronounSettings();
    void AgreeVerbWithPoliteSubject();
    void MarkRussianAdverbialForms();
    void ParticleLiToCzy();
    void MarkInfinitiveAfterPredlagat();
    // A Russian short comparative as the predicate (Он старше): the Polish
    // adjective agrees with the subject; false when it is no predicate.
    bool PredicativeComparative(int i);
    bool AttributiveComparative(int i);
    bool CorrelativeComparativeOfSubject(int i);
    void AgreeComparativeWithSubjectAfter(int i);
    void ReadRussianIrregularComparative(int i);
    bool AfterLinkingVerb(int i, int v);
    // The genitive a Russian comparative governs (старше меня): od + genitive.
    void ComparedWithGenitive(int i);

    // ---- Russian quantities (_IloscRu) ----
    // не меньше двух недель, не позже восьми, как минимум: co najmniej dwa
    // tygodnie, najpóźniej o ósmej.
    void TranslateRussianQuantityLimits(); // 90
    int CountEnd(int e);
    void CountAsAmount(int e, int last);
    bool LimitAtClockHour(int i, int e, const std::string& polish);
    // сколько человек, десять человек: ile osób, dziesięć osób.
    void CountRussianPeopleAsOsoby(); // 90
    // мало зелени, так много звёзд: mało zieleni, tyle gwiazd.
    void AgreeNounsWithRussianQuantifiers(); // 90
    // не хватает денег: brakuje pieniędzy.
    void TranslateRussianShortfall(); // 90

    // ---- Russian plural headwords (_MnogieRu) ----
    void KeepRussianPluralHeadwordsPlural(); // 90, into Polish: цветы → kwiaty

    // ---- collocation templates (_Kolokacje) ----
    void MatchCollocationTemplates(); // 68
    bool CollocationConditionsHold(int i, const TKolokacja& t);
    bool CollocationKeyNegated(int i);
    bool CollocationKeyPassive(int i);
    // The construction kind 0..18 of template t for key i of class c (255:
    // none); kind 9 takes the "X" token out of t, which must be a copy.
    int CollocationKind(int i, int c, TKolokacja& t);
    bool IsCollocationPartner(int a, int b, int k, std::string_view t0);
    bool ApplyCollocation(int a, const TKolokacja& t, int k);

    // ---- pair lexical rules (_Leksykalne) ----
    void ApplyPairLexicalRules(); // 69
    void ApplyPolishTimeLexicalRules(int i);
    bool ForcePolishCentury(int i);
    bool ForceRussianWordSenses(int i);
    bool RussianNearDemonstrativeIn(int i);
    bool RussianClauseSaysWhich(int head);
    bool ForceRussianNaPlaces(int i);
    bool ForceRussianEvery(int i);
    void ApplyRussianPrepositionRules(int i);
    int MovingWordBefore(int i);
    bool LocativeAfter(int i);
    void ForcePreposition(int i, std::string_view equivalent);
    void TranslateClockTime(); // 75
    std::vector<int> TranslatePolishQuarterHours();
    bool QuarterMinutes(int k, std::string& genitive, std::string& nominative);
    int PolishHourOf(int k, std::string_view ending);
    bool TranslatePolishHalfHour(int b, int hour);
    void TranslatePolishHourWords(int b, int p, int h, int hour, bool consumed, bool beforeHour);
    void TranslateRussianClockTime();
    // The hour 1..24 a Russian number word or digits give; 0 for anything else.
    int RussianHourValue(int i);
    // The Polish clock hour 1..24 after o, do, wpół do (ósmej).
    std::string PolishClockHour(int hour);
    std::string PolishHourAs(int hour, std::string_view ending);
    bool TranslateRussianClockBefore(int i);
    void JoinFixedTerms(); // 88
    void WriteRussianCompoundOrdinals();

    // ---- spans of the calendar (_Daty) ----
    // Decades (w latach 90.: в 90-е годы) and ranges of days (od
    // poniedziałku do piątku: с понедельника по пятницу), run by
    // ApplyPairLexicalRules.
    int DecadeAt(int k, std::string& digits);
    bool TranslatePolishDecade(int i);
    bool TranslateRussianDecade(int i);
    int CalendarKindAt(int k);
    int RangeSecondEnd(int a, std::string_view preposition);
    bool ForcePolishDateRange(int i);
    bool ForceRussianDateRange(int i);

    // ---- Polish term order (_SzykPl) ----
    void PlaceClassifyingAdjectivesAfterNoun(); // 78
    bool BesideSchoolSubject(int first, int n);
    bool IsClassifyingAdjective(int i);
    std::string PolishAdjectiveLemma(int i);
    bool GenitiveFollows(int n);
    bool PlainTermRun(int first, int n);
    bool QuotedTermRun(int first, int n);
    bool ForceRussianButtonLabel(int i);
};

} // namespace pramik2
