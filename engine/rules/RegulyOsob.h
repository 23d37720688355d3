// SPDX-License-Identifier: GPL-3.0-or-later
// The rule family of pronouns, subjects and address (the files untTransWypowiedzeniePl{_Zaimki,
// _ZaimkiRu, _Podmioty, _Grzecznosc, _AdresRu, _Sam, _Zwrotne, _SieRu}.cpp under engine/rules/): its passes
// and the helpers only its files use, over the utterance's queries
// (untTransWypowiedzeniePl_Zapytania.h).
#pragma once

#include "engine/untTransWypowiedzeniePl_Zapytania.h"

namespace pramik2 {

class TRegulyOsob : public virtual TZapytaniaPl {
  public:
    // ---- subjects and address (_Podmioty) ----
    void RememberSubjects(); // finish
    bool OpensDirectQuestion(int comma);
    int CopulaPredicate(int czy);
    void ResolvePanPaniPanstwo(); // 51
    // pan, pani before a trade (pan doktor: доктор); państwo, państwa
    // inside a sentence spoken to people (Gdzie państwo mieszkają).
    bool PanLeftOut(int i, const std::string& p);
    bool TitleAfterPan(int i);
    bool PolitePanstwoInside(int i, int verb);
    bool StateAfterItsWord(int i);
    void MarkQuestions();                // 57
    void InsertDroppedSubjectPronouns(); // 67
    void AgreeReflexivesWithSubject();   // 86
    // Polish sam agrees with the subject it stands by, or stands alone.
    void AgreePolishSamWithSubject(); // 86
    void MarkSobieCzas();             // 92
    // Inserts subject pronoun p (a key such as "ja0") before verb v and the
    // negation and object pronouns in front of it; whether it went in.
    bool InsertSubjectPronoun(int v, std::string_view p);
    int PlaceAfterClauseOpener(int a);
    int PlaceBeforeLightWords(int a, const std::string& afterSubject);
    // Russian source: a reflexive after a preposition takes the long Polish
    // form of its case.
    void AgreeRussianReflexiveAfterPreposition();

    // ---- pronouns (_Zaimki) ----
    void SetPronounPositions(); // 33
    bool DativeExperiencerAfter(int i);
    void ResolveToCiAniHomographs(); // 44
    bool AfterConditionWithoutComma(int i);
    void ResolveLowerCi(int i, int v);
    void FilterThirdPersonPronounMeanings();  // 73
    void AgreePolishPronounsWithAntecedent(); // 73
    void FixRussianVseAndGodu();              // 74
    void PlacePolishClitics();                // 91
    void PlaceRussianDativeExperiencer();
    // это opening a sentence of its noun group alone (Это письмо?): to.
    bool RussianEtoPointing(int i);
    // A Polish indefinite (coś, ktoś, gdzieś, kiedyś, jakiś…) where any one at
    // all is meant (AnyOneIsMeant) is Russian -нибудь rather than -то (czy
    // ktoś dzwonił: кто-нибудь звонил); gdzieś after a verb of motion is куда-.
    void ChooseRussianIndefinites(std::string_view motion);
    void ChooseRussianIndefinites(); // 90: after the Polish verbs of motion

    // ---- Russian pronouns and their antecedents (_ZaimkiRu) ----
    // 90: a Russian third person pronoun or relative который → the gender and
    // number of its antecedent's Polish equivalent.
    void AgreeRussianPronounsWithAntecedent();
    // 90, into Polish: the possessive её, его → jego, jej by the owner's Polish noun
    void AgreeRussianPossessivesWithAntecedent();
    void ReadRussianPossessivesAsObjects();
    // What the form of a Russian pronoun says of the noun it stands for: its
    // number, and in the singular the genders it allows (его: masculine or
    // neuter).
    struct TOdniesienie {
        bool Plural = false;
        bool Masculine = false, Feminine = false, Neuter = false;
        // A noun of group g and of the Russian gender given fits.
        bool Fits(const TCustomWypGrupa& g, TRodzaj gender) const;
    };
    bool FitsPronoun(int k, const TOdniesienie& r, TRodzaj& polish);
    int RussianPronounAntecedent(int i, const TOdniesienie& r);
    int RelativePronounAntecedent(int r, const TOdniesienie& referent);

    // ---- się of a Russian verb (_SieRu) ----
    // After generation, Russian source: "się" before its verb (Bardzo się cieszę)
    void PlacePolishSieBeforeRussianVerbs();

    // ---- whom вы speaks to (_AdresRu) ----
    void PlacePoliteSubjectAfterVerb();
    void RenderNameAndPatronymicAddress();
    bool RenderFirstNameAddress(int k);
    void AskVerblessPoliteQuestions();    // 90: Вы в отпуске? → Czy Pan jest na urlopie?
    void PlacePoliteSubjectAfterCopula(); // 90: Czy Pan jest na urlopie? → Czy jest Pan na urlopie?

    // ---- sam (_Sam) ----
    // A Polish sam standing alone is сам or один agreeing with its form
    // (sama nie chciała: сама не хотела, zostaliśmy sami: остались одни).
    // text is the word's own form, before it became the key sam2.
    void TranslateAlonePolishSam(int i, const std::string& text);

    // ---- Polish polite address (_Grzecznosc) ----
    // 51: niech with pan, pani or państwo is the Russian plural imperative
    // (Niech pan siada: Садитесь).
    void TranslateNiechPan();
    bool PoliteAddressEvidence(int i);
    bool PossessiveAddress(int i);
    void TranslatePolishReflexiveForms();
    void TranslateProszeO();
    void ReadPoliteAddressAsWy(int i, int verb);
    int PoliteAddressVerb(int i);
};

} // namespace pramik2
