// SPDX-License-Identifier: GPL-3.0-or-later
// The rule family of source preparation (the files untTransWypowiedzeniePl{_Zrodlo, _Odczyty, _ToCoRu}.cpp
// under engine/rules/): its passes and the helpers only its files use, over the utterance's queries
// (untTransWypowiedzeniePl_Zapytania.h).
#pragma once

#include "engine/untTransWypowiedzeniePl_Zapytania.h"

namespace pramik2 {

class TRegulyZrodla : public virtual TZapytaniaPl {
  public:
    // ---- source preparation (_Zrodlo) ----
    void PreparePolishSource();  // 5, Polish source
    void PrepareRussianSource(); // 5, Russian source
    bool NiListOfThings(int i);
    void ReadRussianShortFormsAsParticiples();
    bool ReadRussianSureYouWant(int i);
    bool SaidOfNeuterNoun(int i);
    // 5, after it (_ToCoRu): то, что with что the relative pronoun (того, что случилось)
    void ChooseRussianRelativeAfterTo();
    void ChooseRussianWhatAfterKnowing();
    // The form of тот at t before the comma of a clause read as the same form
    // of это (горжусь тем, что: jestem dumny z tego, że).
    void ReadRussianCorrelativeAsThis(int t);
    // The comma inside a conjunction of time or purpose made with тот (перед
    // тем, как; для того, чтобы) dropped, so that the conjunction is one word.
    void JoinRussianCorrelativeConjunctions();
    void SplitContractedPronouns(); // 2
    void JoinMultiwordEntries();    // 6
    // Joins the words from a that make one dictionary headword. With clitic
    // a verb joins across the object pronoun after it (which stays a word);
    // with baseForm a noun joins in its nominative plural. With otherLemma a
    // Russian noun joins only into a noun term led by that lemma of its form.
    bool TryJoinMultiword(int a, bool clitic, bool baseForm, std::string_view otherLemma = {});
    // A Russian noun form two lemmas share, joined into a term led by the
    // reading not chosen (на дне рождения: день, not дно).
    bool TryJoinByOtherReading(int a);
    void SetCaseReadings(); // 13
    void ReadImpersonalDaSie();
    // Reads a capital one-letter word opening the sentence, when it is one of
    // letters (engine text), as its lower-case preposition.
    void ReadCapitalPrepositionAtStart(std::string_view letters);

    // ---- form readings (_Odczyty) ----
    // Polish readings the written form gets wrong: a capitalised first word
    // found only as a noun though it is a verb, a noun standing alone that is
    // meant as an exclamation, Polski inside a sentence (the country).
    void CorrectFormReadings();
    void ReadCapitalVerbAtStart();
    void ReadExclamationAlone();
    void ReadCountryGenitive();
};

} // namespace pramik2
