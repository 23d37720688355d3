// SPDX-License-Identifier: GPL-3.0-or-later
// Internal to the verb module: the builder that conjugates one verb.
//
// The steps are split over untGenRusCzasownik_Klasa.cpp (clean-up, readings,
// conjugation class, third person plural, stress type),
// untGenRusCzasownik_Formy.cpp (present, imperative, future, past, conditional)
// and untGenRusCzasownik_Imieslowy.cpp (participles, gerunds, verbal noun,
// reflexive particle and fixed words).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/ByteSet.h"
#include "morphology/untGenRusCzasownik.h"

namespace pramik2::rusverb_detail {

// One reading of the verb: the whole verb, or a prefix and the rest.
struct Reading {
    std::string Stem;
    std::string Prefix;
    std::string Less3; // the stem without its last three characters
    std::string Less2; // ... without its last two
};

// Letter sets of the verb rules.
const ByteSet& VerbVowels();
const ByteSet& VerbConsonants();

class VerbBuilder {
  public:
    explicit VerbBuilder(TRusVerbParadigm& out) : p_(out), info_(out.Info), t_(out.Forms) {}

    // Runs every step; the result of BuildRussianVerbParadigm.
    int Run(std::string_view lemma, std::string_view code);

  private:
    // Steps.
    int CleanUp(std::string_view lemma, std::string_view code);
    void SplitVerbPrefixes();
    void ThirdPersonPlural();
    void BlockA();
    void BlockB();
    bool BlockB_Ovat();
    bool BlockB_Evat();
    bool BlockB_Avat();
    bool BlockB_Yat();
    bool BlockB_Et();
    bool BlockB_It();
    bool BlockB_Rest();
    void StressType();
    int StressStage1();
    int StressStage2();
    int StressStage3();
    int StressStage4();
    int StressStage5();
    int StressStage6();
    void Present();
    void Imperative();
    void ImperativeByVariants();
    void Future();
    void PastMasculine();
    void PastFeminine();
    void Past();
    void Conditional();
    void Participles();
    void PresentPassiveParticiple();
    void PastActiveParticiple();
    void PastPassiveParticiple();
    bool PastPassiveParticipleConjugation2();
    void UseAttestedPassiveParticiples();
    void UseAttestedForm(int row, const std::vector<std::string>& forms);
    void DeclineParticiples();
    void Gerunds();
    void VerbalNoun();
    void ParticleAndFixedWords();

    // Readings.
    bool FindListedReading(std::string_view list, bool prefixedOnly);
    bool Listed(std::string_view list) { return FindListedReading(list, false); }
    bool PrefListed(std::string_view list) { return FindListedReading(list, true); }
    // A reading test that leaves the current reading where it was: for rules whose
    // form comes from a row that already carries the prefix.
    bool ListedKeep(std::string_view list, bool prefixedOnly = false);
    // A verb in -nut' whose past drops -nu- in its first form (pah, pogib, prinik).
    bool ShortPastFirst();
    bool ReadingPairValue(std::string_view pairs, int row, int variant, bool allReadings);
    bool ReplaceReadingEnding(std::string_view pairs, int row, int variant);
    const Reading& Current() const;
    std::string Less3() const { return Current().Less3; }
    std::string Less2() const { return Current().Less2; }
    void AttachReadingPrefix(int row);

    // Tests on the working verb (stress-folded).
    bool WvListed(std::string_view list) const;
    bool WvEnds(std::string_view suffix) const;
    bool WvEndsAny(std::string_view list) const;
    // The working verb's ending replaced into row/variant; false when no pair fits.
    bool WvReplace(std::string_view pairs, int row, int variant);

    // Cells and texts.
    std::string& F(int row, int variant) {
        return t_[static_cast<std::size_t>(row)][static_cast<std::size_t>(variant)];
    }
    const std::string& F(int row, int variant) const {
        return t_[static_cast<std::size_t>(row)][static_cast<std::size_t>(variant)];
    }
    // text's ending replaced by the pair list into out; false (out untouched) when no pair fits.
    static bool Repl(std::string_view text, std::string_view pairs, std::string& out);
    // Repl into a cell.
    bool ReplInto(std::string_view text, std::string_view pairs, int row, int variant);
    static bool EndsRu(std::string_view text, std::string_view suffix);
    static bool EndsAnyRu(std::string_view text, std::string_view list);
    bool ClassIn(int lo, int hi) const { return cls_ >= lo && cls_ <= hi; }

    TRusVerbParadigm& p_;
    TCzasRusInfo& info_;
    TRusVerbForms& t_;

    std::string wv_;   // the working verb
    std::string code_; // the code after clean-up
    std::vector<Reading> readings_;
    int current_ = 0; // 0 none (entry 1 is used), else the 1-based reading number
    int cls_ = 0;     // conjugation class 0..33
    int mark_ = 0;    // mutation mark 0, 1 or 13
    int stress_ = 0;  // stress type 0..5
    bool endStress_ = false;
    bool tableNoun_ = false; // the noun of action comes from the table, without the particle
};

} // namespace pramik2::rusverb_detail
