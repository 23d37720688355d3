// SPDX-License-Identifier: GPL-3.0-or-later
// untGenPlPrzymiotnikN: the inflection module of Polish adjectives, adjectival
// pronouns and numerals, participles and adverbs (31 slots).
//
// Also declines the agreeing words of a multiword noun (the noun module owns two
// instances and hands them the noun's gender) and the verb's participles.
#pragma once

#include "morphology/untGenCommon.h"
#include "morphology/untGenPlRodzaje.h"

#include <string>
#include <string_view>

namespace pramik2 {

// Slot numbers of the adjective module (slot number = position in its list).
namespace adjslot {
inline constexpr int mnom = 1, mgen = 2, mdat = 3, mzacc = 4, mnzacc = 5, mins = 6, mloc = 7, mvoc = 8;
inline constexpr int fnom = 9, fgen = 10, fdat = 11, facc = 12, fins = 13, floc = 14, fvoc = 15;
inline constexpr int nnom = 16, ngen = 17, ndat = 18, nacc = 19, nins = 20, nloc = 21, nvoc = 22;
inline constexpr int pznom = 23, pnznom = 24, pgen = 25, pdat = 26, pzacc = 27, pnzacc = 28, pins = 29,
                     ploc = 30;
inline constexpr int adv = 31;
} // namespace adjslot

// The adjective slot that agrees with a noun of one of the five genders or
// the two plural-only classes (TRodzajPlurale), singular or plural, in case
// 1..7; values out of range count as masculine inanimate, singular, case 1.
int AgreeingAdjectiveSlot(TRodzaj gender, TLiczba number, int nounCase);

class TOdmianaPolskiPrzymiotnik final : public TBaseModulOdmiany {
  public:
    TOdmianaPolskiPrzymiotnik(TBaseOdmiana* owner, std::uint8_t role);

    // One form by case 1..7, number, gender (the five or a plural-only class)
    // and degree 0..2; with adverbSwitch the (compared) adverb. The lemma
    // itself when no form exists.
    std::string AdjectiveForm(std::string_view lemma, std::string_view code, int nounCase, TLiczba number,
                              TRodzaj gender, int degree, bool adverbSwitch);

    // The word in the given degree: a synthetic comparative for code "8" and
    // "9" where one exists, else the word after "bardziej " / "najbardziej ".
    static std::string ComparativeBase(std::string_view word, std::string_view code, int degree);

    // The gender of the noun this module agrees with, None for none.
    void SetGenderHint(TRodzaj gender);
    TRodzaj GenderHint() const;
    // The gender the last generation settled on (None: the requested one decides).
    TRodzaj GenderOverride() const;

  protected:
    void LoadSlots() override;
    bool GenerateParadigm() override;

  private:
    void BuildStems(std::string& hard, std::string& soft) const;
    void FillForms(const std::string& hard, const std::string& soft);
    void ComposeWithParticle();

    TRodzaj genderHint_ = TRodzaj::None;
    TRodzaj genderOverride_ = TRodzaj::None;
    std::string particle_;
};

} // namespace pramik2
