// SPDX-License-Identifier: GPL-3.0-or-later
// The utterance of the Russian-Polish pair, in both directions: it owns the
// word list, runs the ordered list of transfer steps (the pass driver),
// generates the target words and finishes the utterance.
//
// The transfer passes are members of the rule families (engine/rules/
// Reguly*.h), classes over the query layer (untTransWypowiedzeniePl_
// Zapytania.h); the utterance derives from every family. The driver runs the
// passes from one table (TransferSteps) in a fixed order; after every step it
// returns at once when the owner list reports a stop request, and in debug
// builds it checks that no pass wrote into the word list's default word or
// default group (writes there are lost and leak into later questions).
#pragma once

#include "engine/rules/RegulyGrup.h"
#include "engine/rules/RegulyKonstrukcji.h"
#include "engine/rules/RegulyLeksykalne.h"
#include "engine/rules/RegulyOprogramowania.h"
#include "engine/rules/RegulyOsob.h"
#include "engine/rules/RegulyZPolskiego.h"
#include "engine/rules/RegulyZRosyjskiego.h"
#include "engine/rules/RegulyZdania.h"
#include "engine/rules/RegulyZnaczen.h"
#include "engine/rules/RegulyZrodla.h"
#include "engine/untTransWypowiedzeniePl_Zapytania.h"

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

class TWypowiedzeniePl final : public TRegulyZrodla,
                               public TRegulyZnaczen,
                               public TRegulyGrup,
                               public TRegulyZdania,
                               public TRegulyOsob,
                               public TRegulyKonstrukcji,
                               public TRegulyZRosyjskiego,
                               public TRegulyZPolskiego,
                               public TRegulyLeksykalne,
                               public TRegulyOprogramowania {
  public:
    explicit TWypowiedzeniePl(TWypowiedzenia* owner = nullptr);
    ~TWypowiedzeniePl() override;

    // Called as each transfer step starts, before its pass (tracing, tests).
    std::function<void(const TKrokTransferu&)> OnStep;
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
    void RunStepGroup(int number) override;
    // ---- steps of the driver ----
    void SetParticipleSets(); // 1
    void FinalForms();        // 93
    void CacheOutputTexts();  // generation
    void FixOutputSpacing();  // generation
    // The generation rules of the utterance base, named here for the pass
    // table (a member of a virtual base makes no pointer to a member of this
    // class).
    void ApplyPolishPrepositionVowels() { TCustomWypowiedzenie::ApplyPolishPrepositionVowels(); }
    void PlacePolishSieAfterClitics() { TCustomWypowiedzenie::PlacePolishSieAfterClitics(); }
    void ApplyRussianPrepositionVowels() { TCustomWypowiedzenie::ApplyRussianPrepositionVowels(); }
    void InsertPolishClauseCommas() { TCustomWypowiedzenie::InsertPolishClauseCommas(); }

  private:
    // Runs one row of the pass list.
    void RunStep(const TKrokTransferu& step);
    // Runs the rows in order; false when a stop request ended them.
    bool RunSteps(std::span<const TKrokTransferu> steps);
    bool ShouldRun(const TKrokTransferu& step);
};

// A fingerprint of the word list's default word and default group: equal
// before and after a pass when the pass left them alone.
std::string DefaultsFingerprint(TCustomWypSlowa& list);

} // namespace pramik2
