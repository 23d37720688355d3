// SPDX-License-Identifier: GPL-3.0-or-later
// untGenPlCzasownikN: the inflection module of Polish verbs (84 slots).
//
// From an infinitive and its verb code it builds the present, past, "aby"
// forms, future, imperative, conditional, participles, verbal noun and the
// impersonal form. Most forms are endings appended to a few irregular parts
// (third and first person present, past participles, plural past, imperative,
// passive participle, verbal noun); the ordered rules that derive those parts
// live in untGenPlCzasownikN_Tematy.cpp.
//
// Verb code: "5" imperfective or "6" perfective, then digits that pick
// alternative stems of a few verbs. Markers "%", "<", ">" in front of the code
// say which word of a multiword lemma is conjugated.
//
// Thread contract: VerbForm and the base's public entries take the module's
// mutex; the three owned modules (participles, verbal noun) have their own.
#pragma once

#include "morphology/untGenCommon.h"
#include "morphology/untGenPlPrzymiotnikN.h"
#include "morphology/untGenPlRzeczownikN.h"

#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pramik2 {

// Slot numbers of the verb module (slot number = position in its list).
namespace verbslot {
inline constexpr int inf = 1;
inline constexpr int p1 = 2, p1f = 3, p2 = 4, p2f = 5, p3 = 6, p3f = 7, p3n = 8, p4 = 9, p4f = 10, p5 = 11,
                     p5f = 12, p6 = 13, p6f = 14;
inline constexpr int i1m = 15, i1f = 16, i2m = 17, i2f = 18, i3m = 19, i3f = 20, i3n = 21, i4m = 22, i4f = 23,
                     i5m = 24, i5f = 25, i6m = 26, i6f = 27;
inline constexpr int pt1m = 28, pt1f = 29, pt2m = 30, pt2f = 31, pt3m = 32, pt3f = 33, pt3n = 34, pt4m = 35,
                     pt4f = 36, pt5m = 37, pt5f = 38, pt6m = 39, pt6f = 40;
inline constexpr int f1 = 41, f1m = 42, f1f = 43, f2 = 44, f2m = 45, f2f = 46, f3 = 47, f3m = 48, f3f = 49,
                     f3n = 50, f4 = 51, f4m = 52, f4f = 53, f5 = 54, f5m = 55, f5f = 56, f6 = 57, f6m = 58,
                     f6f = 59;
inline constexpr int iv1 = 60, iv2 = 61, iv3 = 62, iv4 = 63, iv5 = 64, iv6 = 65;
inline constexpr int cn1m = 66, cn1f = 67, cn2m = 68, cn2f = 69, cn3m = 70, cn3f = 71, cn3n = 72, cn4m = 73,
                     cn4f = 74, cn5m = 75, cn5f = 76, cn6m = 77, cn6f = 78;
inline constexpr int ppd = 79, ppds = 80, ppa = 81, pp = 82, rzeczodsl = 83, noto = 84;
} // namespace verbslot

// Tense and mood codes the picker understands (others give the lemma).
namespace verbtense {
inline constexpr int kPresent = 1, kPast = 2, kFuture = 3, kConditional = 4, kImperative = 5;
inline constexpr int kPresentAdverbial = 6, kPassiveParticiple = 7, kPastAdverbial = 8, kVerbalNoun = 9;
inline constexpr int kAby = 10, kPastThirdPerson = 11;
inline constexpr int kImpersonalPresent = 21, kImpersonalPast = 22, kImpersonalFuture = 23,
                     kImpersonalConditional = 24;
inline constexpr int kLemma = 27;
inline constexpr int kImperative2 = 52, kImperative4 = 54, kImperative5 = 55;
inline constexpr int kActiveParticiple = 61, kRelativePast = 69, kFutureCompound = 70,
                     kImperativeAddress = 71, kTo = 72;
} // namespace verbtense

class TOdmianaPolskiCzasownik final : public TBaseModulOdmiany {
  public:
    TOdmianaPolskiCzasownik(TBaseOdmiana* owner, std::uint8_t role);
    ~TOdmianaPolskiCzasownik() override;

    // One form of the verb. gender and number agree the participles and the
    // relative past; subjectGender (0..4) picks the past, conditional and "aby"
    // forms; person 1..6, 9 (third singular neuter) or 10 (third plural
    // masculine personal). The lemma itself when no form exists.
    std::string VerbForm(std::string_view lemma, std::string_view code, TRodzaj gender, TRodzaj subjectGender,
                         TLiczba number, TLiczba subjectNumber, int tense, int person, int nounCase);

    // Perfective flag of the last generation.
    bool Perfective() const;

    // The owned modules, for callers that check their independence.
    const TOdmianaPolskiPrzymiotnik& ActiveParticipleModule() const { return *activeParticiple_; }
    const TOdmianaPolskiPrzymiotnik& PassiveParticipleModule() const { return *passiveParticiple_; }
    const TOdmianaPolskiRzeczownik& VerbalNounModule() const { return *verbalNoun_; }

    // Built paradigms are kept by (lemma, code) so that asking for several
    // forms of one verb builds it once; the paradigm depends on nothing else.
    void ClearParadigmCache();

  protected:
    void LoadSlots() override;
    bool GenerateParadigm() override;

  private:
    std::string Slot(int slot) const { return FormRef(slot); }
    bool Digit(int d) const { return d >= 0 && d <= 9 && digits_.test(static_cast<std::size_t>(d)); }

    void BuildParadigm();
    void BuildPowinien();
    void BuildPresent();
    void BuildPast();
    void BuildImperative();
    void BuildAby();
    void BuildFuture();
    void BuildConditional();
    void BuildParticiples();
    void BuildNoto();
    void PlaceNegationAfterParticle();

    // The irregular parts (untGenPlCzasownikN_Tematy.cpp).
    std::string StemP3() const;
    std::string StemP3NotA() const;
    std::string StemP3EndingEc() const;
    std::string StemP3EndingAc() const;
    std::string StemP1() const;
    std::string StemI3m() const;
    std::string StemI3f() const;
    std::string StemI6m() const;
    std::string StemIv2() const;
    std::string StemPp() const;
    std::string StemRzeczodsl() const;

    // Picks the slot of one tense row by gender class 1..3 and person 1..6.
    std::string PickForm(int tense, int genderClass, int person) const;

    std::unique_ptr<TOdmianaPolskiPrzymiotnik> activeParticiple_;
    std::unique_ptr<TOdmianaPolskiPrzymiotnik> passiveParticiple_;
    std::unique_ptr<TOdmianaPolskiRzeczownik> verbalNoun_;

    bool perfective_ = false;
    std::bitset<10> digits_;

    struct TCachedParadigm {
        TOdmianaArray forms;
        std::string workLemma;
        std::string lemma;
        std::string code;
        std::string prefix;
        std::string suffix;
        bool perfective = false;
        std::bitset<10> digits;
    };
    std::unordered_map<std::string, TCachedParadigm> cache_;
};

} // namespace pramik2
