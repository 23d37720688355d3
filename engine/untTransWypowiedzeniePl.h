// SPDX-License-Identifier: GPL-3.0-or-later
// The utterance of the Russian-Polish pair, in both directions: it owns the
// word list, runs the ordered list of transfer steps (the pass driver),
// generates the target words and finishes the utterance.
//
// The transfer passes are members of this class. The driver runs them from
// one table (TransferSteps) in a fixed order; after every step it returns at
// once when the owner list reports a stop request, and in debug builds it
// checks that no pass wrote into the word list's default word or default
// group (writes there are lost and would leak into every later question on
// an invalid index). The passes themselves live in engine/rules/, one file
// per family of rules.
#pragma once

#include "engine/untTransWypSlowoPl.h"
#include "engine/untTransWypowiedzenie.h"
#include "foundation/ByteSet.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace pramik2 {

class TWypowiedzeniePl;
class TKolokacja;

// Which source language a transfer step runs for; the driver skips a step
// marked for the other one.
enum class TZrodloKroku : unsigned char { Both, PolishSource, RussianSource };

// Which target language a step runs for.
enum class TCelKroku : unsigned char { Both, Polish, Russian };

// One row of the pass list. Rows that share a step number are one group: a
// pass and the passes that finish its work, run one after the other.
struct TKrokTransferu {
    int Step;                                  // its number in the pass list
    std::string_view Name;                     // the member's name
    TZrodloKroku Runs;                         // both, or one source only
    void (TWypowiedzeniePl::*Pass)();          // null for a per-word step
    void (TWypowiedzeniePl::*WordPass)(int i); // run for every translatable word
    bool NonContextual;                        // runs in translation modes 5 to 7 too
    TCelKroku Into = TCelKroku::Both;          // both, or one target only
    bool SoftwareTextOnly = false;             // runs only on software text

    constexpr TKrokTransferu IntoPolish() const { return With(TCelKroku::Polish, SoftwareTextOnly); }
    constexpr TKrokTransferu IntoRussian() const { return With(TCelKroku::Russian, SoftwareTextOnly); }
    constexpr TKrokTransferu OnSoftwareText() const { return With(Into, true); }

  private:
    constexpr TKrokTransferu With(TCelKroku into, bool software) const {
        TKrokTransferu s = *this;
        s.Into = into;
        s.SoftwareTextOnly = software;
        return s;
    }
};

// The pass list in the order the driver runs it.
std::span<const TKrokTransferu> TransferSteps();
// The passes of generation, run in order after the transfer, and the pass
// of the finish phase (numbered in their own tables).
std::span<const TKrokTransferu> GenerationSteps();
std::span<const TKrokTransferu> FinishSteps();

// The kinds of group a search for the subject of a clause accepts, by the
// group types the clause roles give: FindSubjectGroupWord(i, kAnySubject),
// FindSubjectGroupWord(i, {.Nominative = true}).
struct TRodzajePodmiotu {
    bool Nominative = false;             // types 6, 9, 10, 31: a subject in the nominative
    bool NominativeOrAccusative = false; // types 15, 34: subject or object by the form alone
    bool AgreeingThirdPerson = false;    // type 35: found by a third-person verb's agreement
    bool GenderOfSubject = false;        // type 36
    bool CaseLinked = false;             // type 32
};
inline constexpr TRodzajePodmiotu kAnySubject{true, true, true, true, true};
// Any subject but one found by the verb's agreement alone.
inline constexpr TRodzajePodmiotu kSubjectNotByAgreement{true, true, false, true, true};

class TWypowiedzeniePl : public TCustomWypowiedzenie {
  public:
    explicit TWypowiedzeniePl(TWypowiedzenia* owner = nullptr);
    ~TWypowiedzeniePl() override;

    TWypSlowaPl WordList;
    ByteSet ParticipleCategories;
    ByteSet PassiveParticipleCategories;
    ByteSet ActiveParticipleCategories;
    // Called as each transfer step starts, before its pass (tracing, tests).
    std::function<void(const TKrokTransferu&)> OnStep;

    // ---- slots ----
    TCustomWypSlowa& Words() override { return WordList; }
    bool MatchesToken(int i, std::string_view token) override;
    void ConstructionSpan(int i, int kind, int& first, int& last) override;
    int InfinitiveAt(int i) override;
    bool IsFiniteVerb(int i) override;
    bool IsAdjectivalGroup(int i) override;
    int ClauseSubject(int i, int mode) override;
    int Transfer(int mode) override;
    int Generate() override;
    int Finish() override;

    // The translation mode the transfer runs in.
    int TranslationMode();

    // The text written for the utterance: the archived translation, or the
    // leading text, every word's texts before, output and after (each
    // followed by its nested utterances) and the closing text. Call it
    // after Generate.
    std::string OutputText();

    // Runs the rows of one step number of the pass list, as the driver does
    // (a pass with the passes of its group; tests).
    void RunStepGroup(int number);

    // ---- steps of the driver ----
    void SetParticipleSets();              // 1
    void FinalForms();                     // 93
    void PreparePolishSource();            // 5, Polish source
    void PrepareRussianSource();           // 5, Russian source
    void InvertRussianApproximateCounts(); // 5, Russian source
    void RememberSubjects();               // finish
    void CacheOutputTexts();               // generation
    void FixOutputSpacing();               // generation

    // ---- meaning choice ----
    void RetryCapitalisedUnknownWords(); // 3
    void ChooseWordMeaning(int i);
    void RetryFunctionWordAtSentenceStart(int i);
    bool OpensDirectQuestion(int comma);
    int CopulaPredicate(int czy);
    bool BeginsAnAction(int i);            // 4
    void ResolveSalutationDrogi();         // 14
    void PreferAdjectiveBeforeNoun();      // 15
    void DemoteReadingsByGroupNeighbour(); // 28
    // Russian: a reading the preposition before a noun or a number rules out
    void DropRussianReadingsByNeighbour();
    void ChooseMeaningInContext(int w);
    bool ChooseRussianEstMeaning(int w);
    bool ChooseRussianStatMeaning(int w);
    bool ChooseAdverbOfItsOwn(int w);
    void DropPostpositionTemu(int w);
    bool ChooseDeterminerBeforeNoun(int w);
    bool ChoosePrepositionOrInterjection(int w);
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
    // A rare noun reading (zimna of zimno) where a genitive noun is wanted:
    // keeps it alone and tells so
    bool TakeRareGenitiveNoun(int i);
    // Drops the readings of word i that are only a locative when no
    // preposition stands before its group
    void DropLocativeWithoutPreposition(int i);
    // Drops the finite verb readings of word i where its neighbours make it
    // the noun it also spells (wykonaj kopię zapasową)
    void PreferNounInNounPhrase(int i);
    // Drops the verbal noun reading of an auxiliary before a participle
    void KeepAuxiliaryBeforeParticiple(int i);
    // Whether adjective a agrees in case with a noun right after it
    bool AgreesWithNextNoun(int a);
    // Drops the noun readings of word i in none of the cases its group's
    // role or preposition allows, when another reading is in one of them
    void DropReadingsOutsideGroupCase(int a);
    // The rare prepositional reading of word i (о полке beside на полке)
    // stays for the clause to decide: after о or при, or after an adjective
    bool RarePrepositionalStays(int i);
    // Text is a future auxiliary of the source language ("będzie", "budet")
    // that combines with a following form of category c.
    bool IsFutureAuxiliaryFor(std::string_view text, int c);
    // The category of the compound future an auxiliary makes; 0 for a word
    // that is no auxiliary.
    int FutureCategoryOf(std::string_view text);
    void CoordinationSpan(int i, int& first, int& last);
    // A Russian form that is a possessive and a verb (мою, моем) is the verb
    // of its person's pronoun when its clause has no other finite verb.
    bool PronounSubjectTakesTheVerb(int w, int person);
    // The reading of a Russian adverb in -о that is the short neuter
    // adjective of это's predicate (Это просто: To proste); -1 elsewhere.
    int PredicativeOfEto(int w);
    // The word closes the predicate of Russian это (это очень просто).
    bool EndsEtoPredicate(int w);
    void ConjunctionFreeSpan(int i, int& first, int& last);
    // ---- source preparation, multiword headwords, case readings ----
    void SplitContractedPronouns(); // 2
    void JoinMultiwordEntries();    // 6
    // The texts of words first..last with the spacing between them, without
    // the word at skipped; the first word gives firstText when that is not
    // empty, else its lemma with lemma set, else its own text.
    std::string JoinedText(int first, int last, int skipped, std::string_view firstText, bool lemma);
    // Joins the words from a that make one dictionary headword. With clitic
    // a verb joins across the object pronoun after it (which stays a word);
    // with baseForm a noun joins in its nominative plural.
    bool TryJoinMultiword(int a, bool clitic, bool baseForm);
    void SetCaseReadings(); // 13
    // ---- final determiner rules ----
    void ApplyFinalLexicalRules(); // 90
    void InsertPoliteSubject();
    void ApplyPronounSettings();
    void AgreeVerbWithPoliteSubject();
    void MarkRussianAdverbialForms();
    void ParticleLiToCzy();
    void MarkInfinitiveAfterPredlagat();
    // Imperatives that speak to no one: a Russian instruction's plural is
    // the Polish second person singular (Выберите файл: Wybierz plik), a
    // Polish label's imperative a Russian infinitive (Zapisz: Сохранить).
    void MarkInstructionsToNoOne();
    bool SentenceAddressesSomeone();
    bool IsPolishLabel();
    // A part of a menu path after its dash, opening with a capital, in
    // software text (Kopiuj. in Wybierz Edycja - Kopiuj.).
    bool IsMenuPathItem();
    // The utterance ends with the dash before a menu path's next part.
    bool EndsBeforeMenuPathItem();
    bool IsVocativeSpan(int first, int last);
    // A Polish status message with the -no/-to form (Nie znaleziono pliku)
    // is a Russian short passive participle (Не найден файл).
    void RenderImpersonalStatusMessages();
    // The other way: a Russian status message's short passive participle is
    // the Polish -no/-to form before its object (Файл не найден: Nie
    // znaleziono pliku), and "невозможно" before an infinitive "nie można".
    void RenderRussianStatusMessages();
    void RenderRussianErrorReports();
    // A Russian label's infinitive is the Polish imperative (Добавить
    // раскладку: Dodaj układ).
    void RenderRussianInfinitiveLabels();
    // давай, давайте with the first person plural: the Polish imperative
    // (Давай закажем пиццу: Zamówmy pizzę).
    void RenderRussianLetUs();
    // Interface terms: "по умолчанию" is the adjective "domyślny" before the
    // noun it follows (Размер окна по умолчанию: Domyślny rozmiar okna),
    // else "domyślnie"; a label opening with нет is "Brak" (Нет закладок:
    // Brak zakładek); a label's показывать is wyświetlać.
    void RenderRussianInterfaceTerms();
    void RenderRussianDefaults();
    void RenderRussianAbsenceLabels();
    // в before the place a program puts data is "do" (Скопировать в буфер
    // обмена: Skopiuj do schowka).
    void RenderDestinationsOfOperations();
    // A negation before a verb reaches the object of the infinitive after it
    // (Не удалось открыть файл: Nie udało się otworzyć pliku).
    void ExtendNegationIntoInfinitives();
    bool IsRussianNegation(int i);
    bool IsRussianPredicative(int i);
    void MendBlanks(int from, int to);
    // все and the plural of весь before a plural noun: "wszystek" agreeing
    // with it (Все файлы: Wszystkie pliki), run at the end of step 90.
    void AgreePluralAllWithNoun();
    int PluralNounAfterDeterminer(int i);
    void StandaloneAllAsPronoun(int i);
    // A Russian subject pronoun next to its verb that the user's settings
    // leave out of the output.
    bool IsDroppableSubjectPronoun(int i, bool beforeCopula = false);
    bool AnotherThirdPersonSubjectBefore(int i);
    // ---- word formation ----
    void DeriveOwyAdjectives();       // 7
    void DeriveSuffixAdjectives();    // 8
    void DeriveOscNouns();            // 9
    void DeriveComparatives();        // 10
    void DeriveAdverbs();             // 11
    void DeriveDiminutives();         // 12
    void AttachConditionalParticle(); // 16
    void SplitMobilePersonEndings();  // 17
    // ---- phrase groups and case agreement ----
    void MarkSemanticClasses();        // 18
    void MarkImpersonalPredicatives(); // 19, 63
    void AttachSieToVerb();            // 20
    void BuildPhraseGroups();          // 21
    void MarkClauseBoundaries();       // 29
    // A Russian part between commas that says what its subject is without a
    // verb (ужин готов, я не голодна) is a clause of its own.
    void MarkVerblessRussianClauses();
    int RussianVerblessPredicate(int from, int to);
    // The cases in which word w, written text, of category c can modify a
    // noun of gender g; a gender of 255 or below 0 (unset) stands for any.
    std::string CaseStringOfForm(int w, std::string_view text, int gender, int category);
    // The cases in which modifier m can agree with head h; empty when they
    // cannot. A sentence-initial "państwo" head may be switched to the reading
    // the modifier agrees with; callers pass attempt 1.
    std::string AgreementCaseString(int h, int m, int attempt = 1);
    // A particle reading of a determiner form gives way before a noun.
    void PreferDeterminerOverParticle();
    // Build the group starting at word i; return the index of its last word.
    int BuildNounGroup(int i);
    int BuildVerbGroup(int i);
    // A preposition before a noun group headed by a time noun is marked.
    void MarkTimePreposition(int i);
    // ---- prepositions, numerals, quantifiers ----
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
    // ---- clause roles ----
    void RetagNounGroups();             // 30
    void MarkDiscontinuousNounGroups(); // 31
    void AgreeCoordinatedGroups();      // 34
    void AssignClauseRoles();           // 37
    void ResolveSubjectObjectOrder();   // 41
    void MarkRepeatedNounGroups();      // 45
    void SetClauseGroupCases();         // 52
    // ---- negation ----
    void ResolveNegationAndParticles(); // 42
    void MarkNegationScope();           // 43
    // The steps of 42, each word in turn: the word's new index after a
    // pending negation goes in before it; the function-word homographs; the
    // particles; a re-keyed word choosing its meaning again (true: its turn
    // ends there); the words that rewrite a neighbour.
    int InsertPendingNegation(int i);
    void ResolveFunctionWordHomograph(int i);
    void ResolveParticle(int i);
    bool ChooseMeaningOfHomographKey(int i);
    void RewriteNeighbourWords(int i);
    // ---- clause roles, negation, target case: helpers ----
    // The subject of the clause of a finite verb, by the source language.
    void FindSubject(int verb);
    void FindPolishSubject(int verb);
    void FindRussianSubject(int verb);
    // Case string and gender of every noun group of the clause of word.
    void SetGroupCaseAndGender(int word);
    // The noun group of word complements a copula.
    bool IsCopulaComplement(int word);
    void ResolveNie(int i);
    void ResolveCzy(int i);
    void ResolveKtory(int i);
    void ResolveJaki(int i);
    void ResolveWolno(int i);
    // The group head a takes the reading whose cases fit its group.
    void ChooseNounMeaningByGroupCase(int a);
    // ---- pronouns ----
    void SetPronounPositions();               // 33
    void ResolveToCiAniHomographs();          // 44
    void FilterThirdPersonPronounMeanings();  // 73
    void AgreePolishPronounsWithAntecedent(); // 73
    void FixRussianVseAndGodu();              // 74
    bool RussianVseIsEverything(int i);
    void PlacePolishClitics(); // 91
    bool VerbBeforeComma(int i);
    // pronouns: context homographs of step 22 (a: the word)
    void ResolveJegoJejIch(int a);
    void ResolvePrawie(int a);
    void ResolveRussianChemAfterPreposition(int i);
    void JoinRussianNiAcrossPreposition(int i);
    void ResolvePanie(int a);
    void ResolveKolo(int a);
    // ---- conditional, possession, agent, modal ----
    void AttachReflexiveToModalVerb();        // 35
    void TranslatePolishImpersonalSie();      // 90, Polish source
    void TranslateRussianDolzen();            // 36
    void TranslateRussianConditional();       // 38
    void MarkImpersonalNalezy();              // 39
    void TranslateRussianPossession();        // 48
    void TranslateRussianAge();               // 48, after the possession
    void TranslateRussianExistentialNet();    // 48, after the age
    void TranslateRussianInstrumentalAgent(); // 49
    void TranslateRussianNado();              // 58
    void PutNadoBeforeItsInfinitive(int i);
    void TranslateRussianNadoWithTense(); // 58, after нужно/надо
    void TranslateRussianAskingLeave();   // 58, можно asking leave
    void MarkRussianNadoObjects();        // 39, надо + infinitive: objects
    void CommaSpan(int i, int& first, int& last);
    void TranslateRussianDegreeWords(); // 74, after все: самый before a noun, comparative + всего
    void TranslateRussianNeedOfThing(); // 74, after the degrees: мне нужна помощь
    // 48, after the age with лет: the years unsaid, Сколько тебе лет, в сорок лет
    void TranslateRussianAgeWithoutYears();
    void TranslateRussianAgeQuestion();
    void TranslateRussianAgeAtWhich();
    void TranslateRussianAgeReached();
    int AgeOwnerPerson(int d, bool& dropped);
    void DativeOwnerBecomesSubject(int d, bool dropped);
    // 48, after the existential нет: не было ни мебели, ни света
    void TranslateRussianNegatedNi();
    int NegationBeforeNi(int i);
    // 48, after the possession: у меня сломался ноутбук, zepsuł mi się laptop
    void TranslateRussianPersonAffected();
    // 90, Russian source: Polish puts no comma before i, oraz, lub, albo, ani
    // that join two clauses (zapomniałam wyłączyć kuchenkę i kotlety się spaliły)
    void DropCommaBeforePolishAnd();
    // 90, Polish source: Russian sets off with a comma an и that joins two
    // clauses each with its own subject (ma 87 lat i pamięta wojnę: ей 87
    // лет, и она помнит войну)
    void AddCommaBeforeRussianAnd();
    // After generation, Russian source: "się" before its verb (Bardzo się cieszę)
    void PlacePolishSieBeforeRussianVerbs();
    void PlacePolishNegationAfterNiech();
    // After generation, into Russian: бы after a subject pronoun (я бы купил)
    void PlaceRussianConditionalParticle();
    void TranslatePolishPossession();
    // 56: Polish potrzebować is the Russian dative person with нужен
    // agreeing with the thing needed (Potrzebuję pomocy: Мне нужна помощь),
    // mieć dość the dative with надоесть (Mam dość tej pracy: Мне надоела
    // эта работа).
    void TranslatePolishNeed();
    int AgreementWithThing(int o, int last);
    // The dość or dosyć of mieć dość after the verb at v; -1 when there is none.
    int FedUpWord(int v);
    // One clause of Polish possession (mam, miała, nie będziesz mieć) on its
    // way into Russian (у меня есть, у неё было, у тебя не будет).
    struct TPolishPossession {
        int verb = -1, first = -1, last = -1, person = 3;
        int possessed = -1;          // the first group of the thing possessed
        int counted = -1, head = -1; // the group whose noun decides, and that noun
        bool present = false, past = false, future = false;
        bool number = false, ile = false, age = false, negated = false, quantity = false;
        std::vector<int> subjects;
    };
    bool PolishPossessionClause(int v, TPolishPossession& clause);
    int FindPolishPossessionGroups(TPolishPossession& clause);
    void TranslatePolishPersonMissing(const TPolishPossession& clause);
    bool PossessedThingFollowsVerb(const TPolishPossession& clause);
    void FindPossessedNoun(TPolishPossession& clause);
    void SetPossessedCases(TPolishPossession& clause);
    std::string RussianVerbOfPossession(const TPolishPossession& clause, bool question);
    std::string RussianPossessor(TPolishPossession& clause);
    void NameSubjectAfterPossession(const TPolishPossession& clause);
    bool ExistentialNieMa(int v, int possessed, int first, int last); // 56
    // Russian source: the verb of the clause before whose first or second
    // person the past verb at verb shares, being coordinated with it and
    // having no subject of its own before it; -1 when there is none.
    int CoordinatedVerbSharingPerson(int verb);
    // Russian source: a verb of motion towards a place (поехать, прийти,
    // вернуться …) stands in the clause before preposition p.
    bool MotionVerbBefore(int p);
    // Polish mieć before an infinitive ("ma przyjechać"): Russian должен.
    void TranslatePolishModalMiec();
    // A Polish comparative complement (wyższa niż, starsza od): Russian выше.
    void TranslatePolishComparatives();
    // A Russian short comparative as the predicate (Он старше): the Polish
    // adjective agrees with the subject; false when it is no predicate.
    bool PredicativeComparative(int i);
    // The genitive a Russian comparative governs (старше меня): od + genitive.
    void ComparedWithGenitive(int i);
    // The person a polite Russian "vy" stands for (the RuZaimekVy setting).
    int PolitePersonOfVy();
    // ---- whom a Russian "vy" speaks to ----
    // The rendering of "vy" for this sentence as a RuZaimekVy value 0..6:
    // the user's fixed choice, or, with the automatic choice, what the
    // sentence shows (one man, one woman, several people).
    int VyChoice();
    // The user fixed a polite rendering of "vy" (Pan, Pani, Panowie …).
    bool PoliteAddressFixedByUser();
    int ChooseVyFromSentence();
    // 3 for a woman's patronymic after a name, 1 for a man's, else 0.
    int PatronymicGender(int k);
    void PlacePoliteSubjectAfterVerb();
    void RenderNameAndPatronymicAddress();
    // ---- Russian compound numerals ----
    // двадцать один год: dwadzieścia jeden lat.
    void AgreeNumeralsEndingInOne();
    void AgreeCompoundNumeralsWithMen(); // 90
    // уже пять лет with a verb of the present: od pięciu lat.
    void TranslateRussianDurationSoFar();
    void MarkApproximateCounts();
    // через пятнадцать минут: za piętnaście minut.
    void TranslateRussianCherezWithTime();
    void TranslateRussianDifferenceNa();
    bool ChangedByCount(int p);
    bool CountAfterNa(int p);
    static std::string PoliteNounOfVy(int choice);
    // The last RuZaimekVy value that fixes the rendering; above it the
    // sentence decides.
    static constexpr int kLastFixedVy = 6;
    // The person of a Russian dative personal pronoun; 0 for another word.
    int PersonOfDativePronoun(int d);
    // A verb (an infinitive or a finite form) stands in the clause of word i.
    bool ClauseHasVerb(int i);
    // ---- verb valency, person, form ----
    void MarkVerbValency();      // 40, 46
    void SetVerbPersonAndMood(); // 47
    // A subject pronoun of the group's person (1, 2, 4, 5) within four words
    // of word in its clause.
    bool HasPersonPronounNear(int word, int person);
    // The subject pronoun of verb u's person is said again in its clause.
    bool NamesSubjectAgain(int u, int person);
    // A request made with proszę and an infinitive into the imperative.
    void TranslatePoliteRequest(int& u);
    bool ContinuesPoliteRequest(int k);
    std::string ThirdPersonPronounFor(int v, int category);
    std::string PronounOfAntecedent(int v, int category);
    void PlaceRussianDativeExperiencer();
    // ---- passive, copula, government ----
    void BuildPassiveVoice();         // 50
    void MarkCopulaPredicates();      // 53
    void AgreeCopulaComplements();    // 54
    void ChooseMeaningsByGroupCase(); // 55
    void ResolvePrzez();              // 71
    void SetImpersonalComplements();  // 72
    // Polish predicates said otherwise in Russian, from step 54: jest
    // zamknięty (закрыт), podobało mi się (понравилось).
    void MarkRussianShortPredicates();
    void ChooseRussianAspectOfLiking();
    // 54: a present cieszyć się is Russian рад agreeing with its person.
    void ChooseRussianGladness();
    void RenderRussianEventPassive(); // был построен: został zbudowany
    bool ClauseNamesWhenDone(int i);
    // Russian plural imperatives said to someone: пожалуйста (proszę +
    // infinitive), a plural noun spoken to (the plain plural).
    void RenderRussianRequests();
    bool StandsByPozalujsta(int j);
    bool AddressesSeveralPeople();
    // Verb family: the copula rewritten for the target language.
    void TranslateCopulaIntoRussian();
    bool TranslatePolishMoc(int i);
    std::string ThirdPersonMust(int i, bool negated);
    void InsertPolishCopula();
    void InsertCopulaAfterOpeningPlace();
    bool FullAdjectiveComplement(int i, int e);
    int InsertCopulaInsideNounGroup(int i);
    int CopulaSite(int c, int before);
    void InsertCopulaBefore(int i, int c, TCustomWypGrupa& complement, int before, const std::string& copula,
                            bool dropPronoun);
    int InsertCopulaBeforePlace(int i, int c, int e);
    int PredicateAfterPrepositionalGroup(int i, int e);
    bool InsertCopulaBeforeComplement(int i, int c, int e, bool adverbsInGroup);
    void AgreeWithPoliteVy(int i, TCustomWypGrupa& said);
    bool LeftOutSamyj(int i);
    void InsertCopulaBeforePredicativeAdverb();
    void RenderRussianDash();
    void AgreeRussianDepictiveAdjectives();
    bool RussianDashAsCopula(int k, int from, int a, bool verbBefore);
    void DropRussianDash(int k);
    // The present of być that agrees with the Russian subject word i.
    std::string PolishCopulaForm(int i);
    bool PolishNounAgreement(int i, int& gender, int& number);
    int SubjectGender(int i);
    void InsertCopulaAfterGdzie();
    bool DropPronounBeforeCopula(int i);
    int PlacePredicate(int i, int c, int e);
    std::string ShortFormAsVerb(int i, int e);
    // The government of the word before each noun group of from..to, else
    // of governor (-1: none), applied to the group; applied tells whether
    // the governor's own government was used already.
    void ApplyVerbGovernment(int from, int to, int governor, bool& applied);
    bool MeasureNotObject(int a, int governor, bool afterPreposition);
    bool PredicativeBetween(int a, int governor);
    bool RidesOnVehicle(int a, int governor, bool afterPreposition, bool sie);
    void ApplyGovernmentToGroup(int a, const std::string& source, const std::string& preposition,
                                int caseNumber, bool hasTarget, bool afterPreposition);
    // ---- collocation templates ----
    void MatchCollocationTemplates(); // 68
    // Polish words whose equivalent a neighbour decides (run first by 68):
    // zostać, zostawać, stać się by the complement; osoba counted by a
    // numeral; mieć rację by its subject
    void ChooseEquivalentsByNeighbours();
    void ChooseBecomeOrRemain();
    bool StaysAtPlace(int verb, int first, int last);
    void ChooseCountedPersons();
    void ChooseBeingRight();
    // лучший and худший as superlatives
    void ChooseRussianEquivalentsByForm();
    void ChooseImpersonalBecome();
    // Russian time and place phrases: в + a weekday, в это время, во дворе,
    // каждый раз, раз after a number
    void ChooseRussianTimePhrases();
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
    bool CollocationConditionsHold(int i, const TKolokacja& t);
    bool CollocationKeyNegated(int i);
    bool CollocationKeyPassive(int i);
    // The construction kind 0..18 of template t for key i of class c (255:
    // none); kind 9 takes the "X" token out of t, which must be a copy.
    int CollocationKind(int i, int c, TKolokacja& t);
    bool IsCollocationPartner(int a, int b, int k, std::string_view t0);
    bool ApplyCollocation(int a, const TKolokacja& t, int k);
    // ---- pair lexical rules, clock times, fixed terms ----
    void ApplyPairLexicalRules(); // 69
    void ApplyPolishTimeLexicalRules(int i);
    bool ForceRussianWordSenses(int i);
    bool ForceRussianNaPlaces(int i);
    bool ForceRussianEvery(int i);
    void ApplyRussianPrepositionRules(int i);
    int MovingWordBefore(int i);
    bool LocativeAfter(int i);
    // The Russian place at i that Polish reaches with na (университет, деревня).
    bool RussianPlaceTakesNa(int i);
    void ForcePreposition(int i, std::string_view equivalent);
    // Polish constructions Russian builds otherwise (nic, za + adverb, po +
    // counted time); run first in step 69.
    void TranslatePolishSourceConstructions();
    // Men counted by dwóch, trzech, pięciu as the subject: the Russian
    // nominative (przyszło dwóch kolegów: пришло два коллеги).
    void TranslatePolishCountedMen();
    // A noun group the clause narrowed to the genitive singular (nie mam
    // listy) is singular.
    void KeepGenitiveSingularGroups();
    // skończyć N lat: X-dative исполнилось N лет.
    void TranslatePolishAgeReached();
    // Whether the clause of verb v is an indirect question (czy before v).
    bool OpensIndirectQuestion(int v);
    // Before the subject pronouns go in: the pronoun a person ending of
    // gdyby, żeby or aby gives the verb of its clause (gdybym wiedziała:
    // если бы я знала), and "nie ... jeszcze" ordered ещё не.
    void PreparePolishClausesForSubjects();
    // Whether the Polish noun group at o after transitive verb v, whose
    // nominative is its accusative, is the verb's object (Kupił samochód).
    bool PolishThingAfterVerbIsObject(int v, int o);
    // The person 1, 2, 4 or 5 the ending of gdybym, żebyś ... gives; 0 for none.
    int PersonOfConjunctionEnding(int i);
    // co before a time noun at i + 1 (or a count and one): каждый; false
    // where co is something else.
    bool TranslateCoBeforeTime(int i);
    bool AnyOneIsMeant(int i);
    // Whether za before word a means "too".
    bool TooBeforeWord(int a);
    // Drops the readings of word h whose cases share none with cases, when
    // one of them does (listy after do: lista's genitive, not list's plural).
    void KeepReadingsOfCases(int h, const std::string& cases);
    // The degrees of comparison of Polish adjectives and adverbs in Russian
    // (najniższy: самый низкий, lepszy aparat: более хороший аппарат,
    // najtrudniej: труднее всего); run in step 69 after the constructions.
    void TranslatePolishDegrees();
    void TranslatePolishAdverbDegree(int i);
    // 1 for a Polish comparative form of an adjective, 2 for a superlative,
    // 0 for the positive or another word.
    int PolishAdjectiveDegree(int i);
    // w, do and z before a place Russian is "на" at (kuchnia: кухня,
    // praca: работа) are на and с (w kuchni: на кухне, z pracy: с работы).
    void TranslatePolishPlacesWithNa();
    // A correlative to before its clause (то, что), zamiast before an
    // infinitive (вместо того чтобы), kiedy tylko (как только).
    void TranslatePolishConnectives();
    // przez and od before a span of time (przez trzy dni: три дня, od
    // godziny: уже час, przez lata: годами).
    void TranslatePolishTimeSpans();
    // po before a span after which something happened (po godzinie: через
    // час) and o before the measure of a change (o pięć minut: на пять
    // минут).
    void TranslatePolishIntervalsAndDifferences();
    // po before the noun of an action done: после and the genitive
    void TranslatePolishAfterActionPo();
    // Whether do at i points where someone or something moves: a verb,
    // participle or infinitive of the clause among motion, put or the verbs
    // of taking and getting in, or a noun of moving just before it.
    bool ClauseMovesTowards(int i, std::string_view motion, std::string_view put);
    // do after a noun naming what the thing serves is для (maszyna do
    // szycia, ładowarka do telefonu).
    void TranslatePolishPurposeDo(std::string_view motion, std::string_view put);
    void TranslatePolishPurposeDo();                // 90: after the Polish verbs of motion and putting
    void TranslatePolishNegatedInfinitiveObjects(); // 90
    // A Polish indefinite (coś, ktoś, gdzieś, kiedyś, jakiś…) where any one at
    // all is meant (AnyOneIsMeant) is Russian -нибудь rather than -то (czy
    // ktoś dzwonił: кто-нибудь звонил); gdzieś after a verb of motion is куда-.
    void ChooseRussianIndefinites(std::string_view motion);
    void ChooseRussianIndefinites(); // 90: after the Polish verbs of motion
    // A Polish sam standing alone is сам or один agreeing with its form
    // (sama nie chciała: сама не хотела, zostaliśmy sami: остались одни).
    // text is the word's own form, before it became the key sam2.
    void TranslateAlonePolishSam(int i, const std::string& text);
    // The person boleć hurts is у + genitive before the verb in Russian
    // (boli mnie głowa: у меня болит голова).
    void PlaceRussianPersonInPain();
    // The person a mishap befalls is у + genitive before the Russian verb
    // (zepsuł mi się telefon: у меня сломался телефон).
    void PlaceRussianPersonAffected();
    // 51: niech with pan, pani or państwo is the Russian plural imperative
    // (Niech pan siada: Садитесь).
    void TranslateNiechPan();
    // The dative after nie wolno goes before нельзя (nie wolno ci: тебе
    // нельзя).
    void PlaceRussianDativeBeforeNielzya();
    // Moves the person at i to p, the sentence's capital staying first.
    void MovePersonBefore(int i, int p);
    // The unit noun of a span or measure that follows the preposition at p
    // (with its count, if any) when its lemma is in units; -1 otherwise.
    int MeasuredUnitAfter(int p, const std::string& units);
    // z naming the subject of an exam, lesson or mark is по with the
    // dative (sprawdzian z matematyki: контрольная по математике).
    void TranslateSubjectOfSchoolWork();
    // The comparative at i stands before the noun it qualifies.
    bool ComparativeBeforeItsNoun(int i);
    // What the short comparative or więcej at c is compared with: the
    // measure of the difference (o trzy lata: на три года), od and its
    // genitive, dużo before it (гораздо).
    void TranslateComparedWith(int c);
    // starszy, starsza ... compared (jest starszy niż ja, o rok starsza od
    // brata) are the comparative of stary, not the noun "elder"; run at the
    // end of step 5.
    void PreferComparativeOverNoun();
    void ReadImpersonalDaSie();
    void TranslateClockTime(); // 75
    std::vector<int> TranslatePolishQuarterHours();
    bool QuarterMinutes(int k, std::string& genitive, std::string& nominative);
    int PolishHourOf(int k, std::string_view ending);
    bool TranslatePolishHalfHour(int b, int hour);
    void TranslatePolishHourWords(int b, int p, int h, int hour, bool consumed, bool beforeHour);
    void TranslateRussianClockTime();
    // The hour 1..24 a Russian number word or digits give; 0 for anything else.
    int RussianHourValue(int i);
    void JoinFixedTerms(); // 88
    // ---- target case, adjective order, relative pronoun ----
    void MoveAdjectiveBeforeNoun(); // 78
    // ---- impersonal predicates with an infinitive ----
    void MakeSubjectOrObjectGroupsObjects(int first, int last);
    // ---- constructions of Russian manuals ----
    void MarkRussianSleduetObjects(); // 39
    void RenderRussianSleduet();      // 90
    void PlaceDoubleClickAdverb();    // 90
    // ---- Polish term order ----
    void PlaceClassifyingAdjectivesAfterNoun(); // 78
    bool IsClassifyingAdjective(int i);
    std::string PolishAdjectiveLemma(int i);
    bool GenitiveFollows(int n);
    bool PlainTermRun(int first, int n);
    bool QuotedTermRun(int first, int n);
    void AssignTargetCases(); // 79
    bool NegatedObjectTakesAccusative(int a);
    void AgreeKtoryWithAntecedent(); // 80
    void AgreeClauseAfterRelative(int ktory, int antecedent);
    // ---- dropped subjects, address, questions, reflexives ----
    void ResolvePanPaniPanstwo(); // 51
    bool PoliteAddressEvidence(int i);
    bool PossessiveAddress(int i);
    void TranslatePolishReflexiveForms();
    void TranslateProszeO();
    void ReadPoliteAddressAsWy(int i, int verb);
    int PoliteAddressVerb(int i);
    void MarkQuestions(); // 57
    // The reader of software help, addressed as the target language's help
    // does: Kliknij is Нажмите, Możesz Вы можете, Вы можете Możesz.
    void AddressHelpReader(); // 64
    void AddressHelpReaderInPolish();
    void QuoteLabels();
    void NameMenuOfPath(bool russianTarget);
    void KeepQuotedLabelsNominative();
    bool IsInstructionInSoftwareText(int i);
    void InsertDroppedSubjectPronouns(); // 67
    void AgreeReflexivesWithSubject();   // 86
    // Polish sam agrees with the subject it stands by, or stands alone.
    void AgreePolishSamWithSubject(); // 86
    void MarkSobieCzas();             // 92
    // Inserts subject pronoun p (a key such as "ja0") before verb v and the
    // negation and object pronouns in front of it; whether it went in.
    bool InsertSubjectPronoun(int v, std::string_view p);
    // Russian source: a reflexive after a preposition takes the long Polish
    // form of its case.
    void AgreeRussianReflexiveAfterPreposition();
    // The target gender of word i's group, or its source gender converted
    // while the target one is unset; -1 when neither is known.
    int TargetGenderOf(int i);
    void WriteRussianCompoundOrdinals();
    bool StateVerbBefore(int i);
    bool HasNounSubjectBesides(int i);

    // ---- queries of the pair ----
    bool NounGroupHasNoun(int i);
    // Word i re-analysed under text, a dictionary key such as "w1"; a key the
    // dictionaries lack leaves the word analysed under its own text.
    void SetWordText(int i, std::string_view text);
    bool ForceLemma(int i, std::string_view lemma);
    int SkipNegationAndAdverbs(int i, bool backward);
    int SkipNegationAdverbsPrepGroups(int i, bool backward);
    int SkipCommas(int i, bool backward);
    int NearestWordInCategories(int i, const ByteSet& set, bool preferForward, bool inClause);
    int NextNounGroupWord(int i, bool backward);
    bool IsKnownWord(std::string_view text, bool accentRetry);
    bool IsTransitiveVerb(int i);
    // Only conjunctions, punctuation, не, пожалуйста or an adverb that
    // orders steps (сначала, потом) stand before word i in its clause.
    bool OpensItsClause(int i);
    // In a clause no subordinating word opens, only an object or adverbs of
    // urgency or care stand before word i (Чек сохраните; Немедленно
    // прекратите приём): a plural second person there gives an order.
    bool CommandAfterObjectOrAdverb(int i);
    // The clause of word i has вы in it.
    bool ClauseHasVy(int i);
    // можно, нужно, надо, нельзя, пора, необходимо: the Russian predicatives
    // that take an infinitive.
    bool IsRussianModalPredicative(int k);
    // A noun that names a unit of time (минута, час, godzina, rok): alone in
    // the accusative it measures a span rather than names what is meant.
    bool IsTimeUnit(int k);
    // Reads a capital one-letter word opening the sentence, when it is one of
    // letters (engine text), as its lower-case preposition.
    void ReadCapitalPrepositionAtStart(std::string_view letters);
    // Polish readings the written form gets wrong: a capitalised first word
    // found only as a noun though it is a verb, a noun standing alone that is
    // meant as an exclamation, Polski inside a sentence (the country).
    void CorrectFormReadings();
    void ReadCapitalVerbAtStart();
    void ReadExclamationAlone();
    void ReadCountryGenitive();
    bool IsIntransitiveVerb(int i);
    bool VerbCodeIs6(int i);
    bool InSubjectGroup(int i, TRodzajePodmiotu kinds);
    int FindSubjectGroupWord(int i, TRodzajePodmiotu kinds);
    bool ClauseHasSubjectGroup(int i, TRodzajePodmiotu kinds);
    bool ClauseHasObjectGroup(int i);
    bool InChainedNounGroup(int i);
    bool ClauseHasChainedNounGroup(int i);
    bool ClauseHasRelativeKtory(int i);
    int FindClauseVerb(int i);
    int PrecedingWordWithFlags(int i, const TCechySlowa& set);
    int GroupHeadNoun(int i);
    static bool GendersAgree(int a, int b);
    bool IsNextToVerb(int i);

  private:
    // The sentence's own rendering of "vy" once chosen (see VyChoice).
    int vyChoice_ = -1;
    // Runs one row of the pass list.
    void RunStep(const TKrokTransferu& step);
    // Runs the rows in order; false when a stop request ended them.
    bool RunSteps(std::span<const TKrokTransferu> steps);
    bool ShouldRun(const TKrokTransferu& step);
};

// A fingerprint of the word list's default word and default group: equal
// before and after a pass when the pass left them alone.
std::string DefaultsFingerprint(TCustomWypSlowa& list);

// Whether a category is a finite verb form.
bool IsFiniteVerbCategory(int c);

} // namespace pramik2
