// SPDX-License-Identifier: GPL-3.0-or-later
// untGenPlRzeczownikN: the inflection module of Polish nouns.
//
// From a lemma and its noun code it builds the seven cases in both numbers
// (slots 1..13); the derived slots 14..18 are listed but not filled. The code is
// read into a gender 0..6 (0 masculine personal, 1 masculine inanimate, 2
// masculine animate, 3 feminine, 4 neuter, 5 plural-only non-personal, 6
// plural-only personal), a pattern digit, an alternation digit and a digit set,
// and the lemma goes to its declension family: masculine (untGenPlRzeczownikN_Meski),
// feminine (_Zenski), neuter (_Nijaki) or plural-only (_Mnogi).
#pragma once

#include "morphology/untGenCommon.h"
#include "morphology/untGenPlPrzymiotnikN.h"

#include <bitset>
#include <memory>
#include <string>
#include <string_view>

namespace pramik2 {

// Slot numbers of the noun module.
namespace nounslot {
inline constexpr int nom = 1, gen = 2, dat = 3, acc = 4, ins = 5, loc = 6, voc = 7;
inline constexpr int pnom = 8, pgen = 9, pdat = 10, pacc = 11, pins = 12, ploc = 13;
inline constexpr int owy = 14, zdrob = 15, femin = 16, pgenArch = 17, ski = 18;
} // namespace nounslot

class TOdmianaPolskiRzeczownik final : public TBaseModulOdmiany {
  public:
    TOdmianaPolskiRzeczownik(TBaseOdmiana* owner, std::uint8_t role);
    ~TOdmianaPolskiRzeczownik() override;

    // One form by case 1..7 (out of range: 1) and number (other than plural:
    // singular); a singular-only noun answers in the singular, a plural-only
    // one in the plural, and the plural vocative is the plural nominative. The
    // lemma itself when no form exists.
    std::string NounForm(std::string_view lemma, std::string_view code, int nounCase, TLiczba number);

    // Flags of the last generation.
    bool SingularOnly() const;
    bool PluralOnly() const;
    // The gender the last code was read as (one of the five or a plural-only
    // class, TRodzajPlurale), None when it gave none.
    TRodzaj Gender() const;

  protected:
    void LoadSlots() override;
    bool GenerateParadigm() override;

  private:
    void ReadCode();
    void ApplyVowelAlternation();
    bool Digit(int d) const { return d >= 0 && d <= 9 && digits_.test(static_cast<std::size_t>(d)); }
    void FillAll(std::string_view form, int lastSlot = nounslot::ploc);
    bool CompoundParadigm();
    bool AdjectivalPluralOnly();
    void SurnameInEnko();
    void DeclineAgreeingWords();
    // The plural accusative, instrumental and locative, which every family builds
    // the same way from the plural dative: the exception lists (pair lists keyed by
    // the lemma) win over the regular endings.
    void SetPluralObliqueCases(std::string_view lemma, std::string_view pacc, std::string_view pdat,
                               std::string_view instrumentalExceptions, std::string_view locativeExceptions);

    // The declension families.
    void DeclineMasculine();
    void DeclineFeminine();
    void DeclineNeuter();
    void DeclinePluralOnly();

    std::unique_ptr<TOdmianaPolskiPrzymiotnik> leftAgreement_;
    std::unique_ptr<TOdmianaPolskiPrzymiotnik> rightAgreement_;
    bool singularOnly_ = false;
    bool pluralOnly_ = false;

    // The code as read for one generation.
    TRodzaj gender_ = TRodzaj::None;
    int pattern_ = 0;
    int alternation_ = 0;
    std::bitset<10> digits_;
    std::string nounCode_; // the code after renumbering
    std::string restOfCode_;
    std::string stem_;
};

} // namespace pramik2
