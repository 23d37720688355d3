// SPDX-License-Identifier: GPL-3.0-or-later
// The query layer of the pair's utterance: the word list and the questions
// the rule families ask of words, groups and clauses. Every family of rules
// (engine/rules/Reguly*.h) is a class over it, and the utterance
// (engine/untTransWypowiedzeniePl.h) is all of them together; a rule sees the
// queries and its own family, not the other families. The members are
// grouped by the file that defines them; a helper of a family's file moves
// here when a second family comes to call it.
#pragma once

#include "engine/untTransWypSlowoPl.h"
#include "engine/untTransWypowiedzenie.h"
#include "foundation/ByteSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

class TKolokacja;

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

class TZapytaniaPl : public TCustomWypowiedzenie {
  public:
    explicit TZapytaniaPl(TWypowiedzenia* owner = nullptr);

    TWypSlowaPl WordList;
    ByteSet ParticipleCategories;
    ByteSet PassiveParticipleCategories;
    ByteSet ActiveParticipleCategories;
    TCustomWypSlowa& Words() override { return WordList; }

    // Runs the rows of one step number of the pass list, as the driver does
    // (a pass that changed what an earlier group decided runs it again).
    virtual void RunStepGroup(int number) = 0;
    // The last RuZaimekVy value that fixes the rendering; above it the
    // sentence decides.
    static constexpr int kLastFixedVy = 6;

    // ---- the queries of the pair (engine/untTransWypowiedzeniePl_Zapytania.cpp) ----
    bool MatchesToken(int i, std::string_view token) override;
    void ConstructionSpan(int i, int kind, int& first, int& last) override;
    int InfinitiveAt(int i) override;
    bool IsFiniteVerb(int i) override;
    bool IsAdjectivalGroup(int i) override;
    int ClauseSubject(int i, int mode) override;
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
    // Two Russian genders agree: both masculine, both feminine, both neuter,
    // or either open (Any).
    static bool GendersAgree(TRodzaj a, TRodzaj b);
    bool IsNextToVerb(int i);

    // ---- alternatives (_Alternatywy) ----
    // Drops the noun readings of word i in none of the cases its group's
    // role or preposition allows, when another reading is in one of them
    void DropReadingsOutsideGroupCase(int a);

    // ---- meanings (_Znaczenia) ----
    // Text is a future auxiliary of the source language ("będzie", "budet")
    // that combines with a following form of category c.
    bool IsFutureAuxiliaryFor(std::string_view text, int c);
    // The category of the compound future an auxiliary makes; 0 for a word
    // that is no auxiliary.
    int FutureCategoryOf(std::string_view text);

    // ---- meanings: homographs (_Homografy) ----
    // The word closes the predicate of Russian это (это очень просто).
    bool EndsEtoPredicate(int w);

    // ---- source preparation (_Zrodlo) ----
    // The texts of words first..last with the spacing between them, without
    // the word at skipped; the first word gives firstText when that is not
    // empty, else its lemma with lemma set, else its own text.
    std::string JoinedText(int first, int last, int skipped, std::string_view firstText, bool lemma);

    // ---- instructions to no one (_Polecenia) ----
    bool SentenceAddressesSomeone();
    bool IsVocativeSpan(int first, int last);

    // ---- Russian status messages (_KomunikatyRu) ----
    bool IsRussianNegation(int i);

    // ---- final determiner rules (_Zwroty) ----
    // A Russian subject pronoun next to its verb that the user's settings
    // leave out of the output.
    bool IsDroppableSubjectPronoun(int i, bool beforeCopula = false);
    bool AnotherThirdPersonSubjectBefore(int i);
    // A verb (an infinitive or a finite form) stands in the clause of word i.
    bool ClauseHasVerb(int i);

    // ---- negation (_Przeczenie) ----
    // The Polish która at i asks the time: Która (jest, teraz) godzina.
    bool AsksTheTime(int i);

    // ---- phrase groups (_Grupy) ----
    // The cases in which word w, written text, of category c can modify a
    // noun of gender g; Any or an unset gender stands for any.
    std::string CaseStringOfForm(int w, std::string_view text, TRodzaj gender, int category);
    // The cases in which modifier m can agree with head h; empty when they
    // cannot. A sentence-initial "państwo" head may be switched to the reading
    // the modifier agrees with; callers pass attempt 1.
    std::string AgreementCaseString(int h, int m, int attempt = 1);
    // Build the group starting at word i; return the index of its last word.
    int BuildNounGroup(int i);
    int BuildVerbGroup(int i);
    // A preposition before a noun group headed by a time noun is marked.
    void MarkTimePreposition(int i);
    // можно, нужно, надо, нельзя, пора, необходимо: the Russian predicatives
    // that take an infinitive.
    bool IsRussianModalPredicative(int k);

    // ---- clause roles (_Role) ----
    // The subject of the clause of a finite verb, by the source language.
    void FindSubject(int verb);
    void FindPolishSubject(int verb);
    void FindRussianSubject(int verb);
    // A plural read as the genitive attribute of a fronted place → the subject.
    void TakeSubjectReadAsAttribute(int verb, int first, int last);

    // ---- pronouns (_Zaimki) ----
    bool RussianVseIsEverything(int i);
    bool VerbBeforeComma(int i);
    // pronouns: context homographs of step 22 (a: the word)
    void ResolveJegoJejIch(int a);
    bool RussianObjectBeforeAdjunct(int a);
    bool RussianModalInfinitiveAhead(int k);
    void ResolvePrawie(int a);
    void ResolvePanie(int a);
    void ResolveKolo(int a);

    // ---- Russian constructions (_KonstrukcjeRu) ----
    void CommaSpan(int i, int& first, int& last);
    // Russian source: the verb of the clause before whose first or second
    // person the past verb at verb shares, being coordinated with it and
    // having no subject of its own before it; -1 when there is none.
    int CoordinatedVerbSharingPerson(int verb);
    // Russian source: a verb of motion towards a place (поехать, прийти,
    // вернуться …) stands in the clause before preposition p.
    bool MotionVerbBefore(int p);

    // ---- whom вы speaks to (_AdresRu) ----
    // The rendering of "vy" for this sentence as a RuZaimekVy value 0..6:
    // the user's fixed choice, or, with the automatic choice, what the
    // sentence shows (one man, one woman, several people).
    int VyChoice();
    // The user fixed a polite rendering of "vy" (Pan, Pani, Panowie …).
    bool PoliteAddressFixedByUser();
    int ChooseVyFromSentence();
    // 3 for a woman's patronymic after a name, 1 for a man's, else 0.
    int PatronymicGender(int k);
    static std::string PoliteNounOfVy(int choice);

    // ---- valency (_Walencja) ----
    // A subject pronoun of the group's person (1, 2, 4, 5) within four words
    // of word in its clause.
    bool HasPersonPronounNear(int word, int person);
    // The clause of word i has вы in it.
    bool ClauseHasVy(int i);

    // ---- Russian requests (_ProsbyRu) ----
    bool StandsByPozalujsta(int j);

    // ---- passive, copula, government (_Strona) ----
    // The present of być that agrees with the Russian subject word i.
    std::string PolishCopulaForm(int i);
    bool PolishNounAgreement(int i, TRodzaj& gender, TLiczba& number);
    TRodzaj SubjectGender(int i);
    // A noun that names a unit of time (минута, час, godzina, rok): alone in
    // the accusative it measures a span rather than names what is meant.
    bool IsTimeUnit(int k);

    // ---- pair lexical rules (_Leksykalne) ----
    // The Russian place at i that Polish reaches with na (университет, деревня).
    bool RussianPlaceTakesNa(int i);

    // ---- Polish constructions (_ZPolskiego) ----
    // Whether the clause of verb v is an indirect question (czy before v).
    bool OpensIndirectQuestion(int v);
    // Whether the Polish noun group at o after transitive verb v, whose
    // nominative is its accusative, is the verb's object (Kupił samochód).
    bool PolishThingAfterVerbIsObject(int v, int o);
    // The person 1, 2, 4 or 5 the ending of gdybym, żebyś ... gives; 0 for none.
    int PersonOfConjunctionEnding(int i);
    bool AnyOneIsMeant(int i);
    // Drops the readings of word h whose cases share none with cases, when
    // one of them does (listy after do: lista's genitive, not list's plural).
    void KeepReadingsOfCases(int h, const std::string& cases);

    // ---- purposes (_Cele) ----
    // Whether do at i points where someone or something moves: a verb,
    // participle or infinitive of the clause among motion, put or the verbs
    // of taking and getting in, or a noun of moving just before it.
    bool ClauseMovesTowards(int i, std::string_view motion, std::string_view put);

    // ---- pain and prohibition (_Bol) ----
    // Moves the person at i to p, the sentence's capital staying first.
    void MovePersonBefore(int i, int p);

    // ---- Polish degrees (_Stopniowanie) ----
    // starszy, starsza ... compared (jest starszy niż ja, o rok starsza od
    // brata) are the comparative of stary, not the noun "elder"; run at the
    // end of step 5.
    void PreferComparativeOverNoun();

    // ---- constructions (_Konstrukcje) ----
    void MakeSubjectOrObjectGroupsObjects(int first, int last);

    // ---- help register (_Rejestr) ----
    bool IsInstructionInSoftwareText(int i);

    // ---- subjects and address (_Podmioty) ----
    // The target gender of word i's group, or its source gender converted
    // while the target one is unset; None when neither is known.
    TRodzaj TargetGenderOf(int i);

  private:
    // The sentence's own rendering of "vy" once chosen (see VyChoice).
    int vyChoice_ = -1;
};

// Whether a category is a finite verb form.
bool IsFiniteVerbCategory(int c);

class TTransSlownikSlowo;
class TTransSlownikZnaczenie;

namespace rules {

// Whether a sense reads as a figure of speech: its label says so. Such a
// headword (белая ворона, czarna owca) is meant only where it stands as the
// fixed phrase; in another case the pair is more often meant literally.
bool FigurativeSense(const TTransSlownikZnaczenie& sense);

// A phrase headword (code 99 Russian, 79 Polish) stands for a noun wherever
// its first sense is a noun the target inflects: one of its words has a noun
// code. The first sense is the one the translation takes.
bool IsNounPhraseEntry(const TTransSlownikSlowo& e, int language);

} // namespace rules

} // namespace pramik2
