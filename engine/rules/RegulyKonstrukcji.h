// SPDX-License-Identifier: GPL-3.0-or-later
// The rule family of constructions of possession, need, age, modals and existence (the files
// untTransWypowiedzeniePl{_Konstrukcje, _KonstrukcjeRu, _WiekRu, _PosiadanieRu, _PrzeczenieRu,
// _PotrzebaRu, _Potrzeba, _Posiadanie}.cpp under engine/rules/): its passes and the helpers only its
// files use, over the utterance's queries (untTransWypowiedzeniePl_Zapytania.h).
#pragma once

#include "engine/untTransWypowiedzeniePl_Zapytania.h"

namespace pramik2 {

class TRegulyKonstrukcji : public virtual TZapytaniaPl {
  public:
    // One clause of Polish possession (mam, miała, nie będziesz mieć) on its
    // way into Russian (у меня есть, у неё было, у тебя не будет).
    struct TPolishPossession {
        int verb = -1, first = -1, last = -1, person = 3;
        int possessed = -1;          // the first group of the thing possessed
        int counted = -1, head = -1; // the group whose noun decides, and that noun
        bool present = false, past = false, future = false;
        bool number = false, ile = false, age = false, negated = false, quantity = false;
        bool asked = false; // a question word asks what is had (jaki, ile): no есть
        int negation = -1;  // the nie before the verb or before its future być
        std::vector<int> subjects;
    };

    // ---- constructions (_Konstrukcje) ----
    void AttachReflexiveToModalVerb();        // 35
    void TranslatePolishImpersonalSie();      // 90, Polish source
    void TranslateRussianDolzen();            // 36
    void TranslateRussianConditional();       // 38
    void MarkImpersonalNalezy();              // 39
    void TranslateRussianPossession();        // 48
    void TranslateRussianAge();               // 48, after the possession
    void TranslateRussianInstrumentalAgent(); // 49
    void TranslateRussianNado();              // 58
    void PutNadoBeforeItsInfinitive(int i);
    // 48, after the possession: у меня сломался ноутбук, zepsuł mi się laptop
    void TranslateRussianPersonAffected();
    void TranslatePolishPossession();
    bool PolishPossessionClause(int v, TPolishPossession& clause);
    int FindPolishPossessionGroups(TPolishPossession& clause);
    void TranslatePolishPersonMissing(const TPolishPossession& clause);
    bool MissingNamedBefore(const TPolishPossession& clause, int o);
    bool TranslatePolishNothingHad(TPolishPossession& clause);
    bool PossessedThingFollowsVerb(const TPolishPossession& clause);
    void FindPossessedNoun(TPolishPossession& clause);
    void SetPossessedCases(TPolishPossession& clause);
    std::string RussianVerbOfPossession(const TPolishPossession& clause, bool question);
    std::string RussianPossessor(TPolishPossession& clause);
    bool FeminineSubjectBefore(int first);
    void NameSubjectAfterPossession(const TPolishPossession& clause);
    int IndirectQuestionCzy(const TPolishPossession& clause);
    bool ExistentialNieMa(int v, int possessed, int first, int last); // 56
    // Polish mieć before an infinitive ("ma przyjechać"): Russian должен.
    void TranslatePolishModalMiec();
    // Asking what one is to do (Co mam zrobić?): the dative and the infinitive.
    bool AskWhatToDo(int v);
    // A Polish comparative complement (wyższa niż, starsza od): Russian выше.
    void TranslatePolishComparatives();
    // The person a polite Russian "vy" stands for (the RuZaimekVy setting).
    int PolitePersonOfVy();
    // The person of a Russian dative personal pronoun; 0 for another word.
    int PersonOfDativePronoun(int d);

    // ---- Russian constructions (_KonstrukcjeRu) ----
    void TranslateRussianExistentialNet();       // 48, after the age
    void TranslateRussianNadoWithTense();        // 58, after нужно/надо
    bool MustInFuture(int i, int d, int person); // придётся with its dative person
    void TranslateRussianAskingLeave();          // 58, можно asking leave
    void TranslateRussianLikingToDo();           // 58, нравится with an infinitive
    void TranslateRussianAbleInFuture();         // 58, смогу as będę mógł
    void TranslateRussianOpeningHours();         // 58, магазин работает as sklep jest czynny
    void TranslateRussianTired();                // 58, я устал as jestem zmęczony
    void SupplyRussianGoingAfterNado();          // 22, мне надо в аптеку: идти supplied
    void MarkRussianNadoObjects();               // 39, надо + infinitive: objects

    // ---- Russian need (_PotrzebaRu) ----
    void TranslateRussianNeedOfThing(); // 74, after the degrees: мне нужна помощь

    // ---- Russian age (_WiekRu) ----
    // 48, after the age with лет: the years unsaid, Сколько тебе лет, в сорок лет
    void TranslateRussianAgeWithoutYears();
    void TranslateRussianAgeQuestion();
    void TranslateRussianAgeAtWhich();
    void TranslateRussianAgeReached();
    int AgeOwnerPerson(int d, bool& dropped);
    // The present of mieć in a person 1-6, the third singular for any other.
    static const std::string& PolishMiecPresent(int person);
    void DativeOwnerBecomesSubject(int d, bool dropped);

    // ---- Russian possession asked with сколько (_PosiadanieRu) ----
    // 48, after the possession: Сколько у вас детей? → Ile ma Pan dzieci?
    void TranslateRussianHowManyOwned();
    int OwnerPersonAfterU(int x, bool& dropped, bool alone = false);
    // Parts of the plain possession: nothing or nobody had (у меня ничего
    // нет), в гостях in the clause of у, the later things of a list had.
    bool TranslateRussianOwnedNothing(int i);
    bool TranslateRussianThingHadFirst(int i);
    void PossessionVerb(int i, int b, int person);
    void SayPossessionWithMiec(int i, int x, int b, int n);
    bool VisitAtOwner(int i);
    void CoordinatePossessed(int after, TPrzypadek c);

    // ---- Russian ни … ни (_PrzeczenieRu) ----
    // 48, after the existential нет: не было ни мебели, ни света
    void TranslateRussianNegatedNi();
    int NegationBeforeNi(int i);

    // ---- Polish need (_Potrzeba) ----
    // 56: Polish potrzebować is the Russian dative person with нужен
    // agreeing with the thing needed (Potrzebuję pomocy: Мне нужна помощь),
    // mieć dość the dative with надоесть (Mam dość tej pracy: Мне надоела
    // эта работа).
    void TranslatePolishNeed();
    // warto było → стоило, wystarczy before an infinitive → достаточно.
    void TranslatePolishWorthAndEnough();
    int AgreementWithThing(int o, int last);
    // The dość or dosyć of mieć dość after the verb at v; -1 when there is none.
    int FedUpWord(int v);
    // wstydzić się with nothing to be ashamed of named, at v: the dative
    // person with стыдно (Wstydzę się: Мне стыдно); false for any other verb.
    bool TranslatePolishShame(int v);
    bool DativePersonOfState(int subject, int v, std::string& owner);

    // ---- mieć in phrases of another Russian verb (_Posiadanie) ----
    // 56: mieć ochotę is хотеть (Mam ochotę na lody: Я хочу мороженое).
    void TranslatePolishMiecOchote();
    // 56: mieć na imię is звать (Moja mama ma na imię Ewa: Мою маму зовут Эва).
    void TranslatePolishNameWithMiec();
    // The years unsaid after the sentence named them (wyglądasz na trzydzieści
    // lat, a masz czterdzieści pięć: тебе сорок пять).
    bool AgeWithYearsUnsaid(const TPolishPossession& clause);
    // mam ich trzy tysiące: the genitive ich stays (у меня их три тысячи).
    void KeepPartitivePronoun(const TPolishPossession& clause);
    // Co masz w torbie?: Что у тебя в сумке?
    bool TranslatePolishWhatIsHad(TPolishPossession& clause);
    // Jaki masz samochód?, Jaki samochód masz?: the question word and the
    // thing had asked about (Какая у тебя машина?).
    int AskedThingBeforeVerb(const TPolishPossession& clause);
    void AgreeQuestionWordWithThingHad(TPolishPossession& clause);
};

} // namespace pramik2
