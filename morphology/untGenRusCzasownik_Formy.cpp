// SPDX-License-Identifier: GPL-3.0-or-later
// Verb module: the present tense from the third person plural, then the
// imperative, future, past and conditional.
#include <string>

#include "foundation/Cp1250Lit.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"
#include "morphology/untGenRusCzasownik_Budowa.h"
#include "morphology/untGenRusFunkcje.h"
#include "morphology/untGenRus_Rules.h"

namespace pramik2::rusverb_detail {

using namespace pramik2::literals;
using namespace pramik2::rusverb;

namespace {

// Verbs in -tit' whose first person singular ends in -şu.
inline constexpr auto kLP1 =
    "<obratit'><poglotit'><prevratit'><izvratit'><vozvratit'><sovratit'><otvratit'>"
    "<predotvratit'><razvratit'><zaşitit'><prekratit'><sokratit'><ukrotit'><vozmutit'>"
    "<smutit'><oşutit'><voplotit'><porabotit'><posetit'><osvetit'><prosvetit'><osvâtit'>"
    "<posvâtit'><nasytit'><presytit'><voshitit'><pohitit'><rashitit'><zapretit'>"
    "<vospretit'>"_cp;

// Pairs that turn a third person plural ending into the imperative -i. For example, nesut with
// ut=i gives nesi.
constexpr auto kToI = "ut=i,űt=i,at=i,ât=i"_cp;
// Pairs that turn a third person plural ending into a soft sign. For example, stavât with ât='
// gives stav'.
constexpr auto kToSoft = "ut=',űt=',at=',ât='"_cp;
// These endings mark a row-6 form that the consonant-based imperative rules may work on.
constexpr auto kThirdPluralEndings = "ut,űt,at,ât"_cp;

// Finds out whether an imperative made with a soft sign still has a vowel. If it has none,
// ImperativeByVariants uses the -i form instead.
bool HasVowel(std::string_view s) {
    for (unsigned char c : s)
        if (VerbVowels().Has(c)) return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Step 5: the present tense, rows 1 to 5

void VerbBuilder::Present() {
    // Holds the output of ValueFromPairsRu for the pylesosit'-type exceptions below.
    std::string v;
    // Row 1.
    current_ = 0;
    // Row 1 is a chain in which the first rule that fits wins. Branches with empty bodies have
    // already written the cell inside their condition, through WvReplace or ValueFromPairsRu.
    if (cls_ == 33 &&
        WvReplace("hotet'=hoču,čtit'=čtu,nadoest'=nadoem,est'=em,sozdat'=sozdam,dat'=dam"_cp, pr1, 0)) {
    } else if (cls_ == 13 && Listed("<sypat'><trepat'><şipat'>"_cp)) {
        // The ending is replaced on the current reading's stem, so sypat' gives syplű.
        // AttachReadingPrefix then puts back any prefix the reading split off.
        ReplaceReadingEnding("pat'=plű"_cp, pr1, 0);
    } else if (ValueFromPairsRu(F(pr6, 0), "pylesosât=pylesosű,umertvât=umerşvlű"_cp, v, true)) {
        F(pr1, 0) = v;
        if (ValueFromPairsRu(F(pr6, 0), "pylesosât=pylesošu"_cp, v, true)) F(pr1, 1) = v;
    } else if (Listed(kLP1)) {
        ReplInto(F(pr6, 0), "tât=şu"_cp, pr1, 0);
        ReplInto(F(pr6, 1), "tât=şu"_cp, pr1, 1);
        // Row 6 already holds the whole verb, prefix included. Putting current_ back keeps the
        // reading that Listed chose from steering AttachReadingPrefix.
        current_ = 0;
    } else {
        // Each variant is handled on its own. A second-conjugation plural (-at/-ât) gets the
        // labial -l- or the consonant change: stavât gives stavlű, prosât gives prošu. Any other
        // plural just loses its -t: nesut gives nesu.
        for (int k = 0; k < kRusVerbVariants; ++k) {
            if (EndsAnyRu(F(pr6, k), "at,ât"_cp))
                ReplInto(F(pr6, k),
                         "pât=plű,bât=blű,mât=mlű,fât=flű,vât=vlű,stât=şu,zdât=zžu,zât=žu,sât=šu,dât=žu,tât="
                         "ču,ât=ű,"
                         "at=u"_cp,
                         pr1, k);
            else
                ReplInto(F(pr6, k), "voz'mút=voz'mú,ut=u,űt=ű"_cp, pr1, k);
        }
    }
    // This attaches the prefix of whichever reading is current at this point.
    AttachReadingPrefix(pr1);

    // Row 2: "from row 6" gives both variants; the rule applies when the first fits.
    current_ = 0;
    // The pairs must fit variant 0 for the rule to count; otherwise nothing is written and the
    // next branch is tried. Variant 1 is written only when the pairs fit it too.
    auto fromRow6 = [this](std::string_view pairs) {
        std::string first;
        if (!Repl(F(pr6, 0), pairs, first)) return false;
        F(pr2, 0) = first;
        ReplInto(F(pr6, 1), pairs, pr2, 1);
        return true;
    };
    // Stress types 2 and 4 put the ë of -ëš' on the ending (nesëš'). Other types keep the
    // unstressed -eš'.
    const bool endStressed = stress_ == 2 || stress_ == 4;
    // dat' and est' and their compounds are written out: their third person
    // plural (dadut, edât) would give dadeš', ediš'.
    if (cls_ == 33 &&
        WvReplace(
            "hotet'=hočeš',bežat'=bežiš',čtit'=čtiš',nadoest'=nadoeš',sozdat'=sozdaš',est'=eš',dat'=daš'"_cp,
            pr2, 0)) {
    } else if (cls_ == 15 && fromRow6("lgut=lžëš'"_cp)) {
    } else if (cls_ == 19 && endStressed && fromRow6("gut=žëš',kut=čëš'"_cp)) {
    } else if (cls_ == 19 && fromRow6("gut=žeš',kut=češ'"_cp)) {
    } else if (endStressed && (ClassIn(1, 16) || ClassIn(18, 29)) && fromRow6("űt=ëš',ut=ëš'"_cp)) {
    } else if (cls_ == 33 && WvEndsAny("jti,idti") && fromRow6("űt=ëš',ut=ëš'"_cp)) {
    } else {
        // This is the default second person. First conjugation gives pišut to pišeš'; second
        // conjugation gives govorât to govoriš'.
        constexpr auto pairs = "voz'mút=voz'mëš',űt=eš',ut=eš',at=iš',ât=iš',m=š'"_cp;
        ReplInto(F(pr6, 0), pairs, pr2, 0);
        ReplInto(F(pr6, 1), pairs, pr2, 1);
    }
    // Attaches the current reading's prefix to row 2.
    AttachReadingPrefix(pr2);

    // Row 3.
    current_ = 0;
    // Row 3 is made from row 2 by changing -š' to -t: pišeš' gives pišet. The class-33 irregulars
    // write only variant 0.
    if (!(cls_ == 33 && WvReplace("nadoest'=nadoest,sozdat'=sozdast,est'=est,dat'=dast", pr3, 0))) {
        ReplInto(F(pr2, 0), "š'=t"_cp, pr3, 0);
        ReplInto(F(pr2, 1), "š'=t"_cp, pr3, 1);
    }

    // Row 4 (the first person plural of dat' and est' and their compounds: -dadim, -edim).
    if (!(cls_ == 33 &&
          WvReplace("hotet'=hotim,nadoest'=nadoedim,est'=edim,sozdat'=sozdadim,dat'=dadim", pr4, 0))) {
        // Row 4 is also made from row 2: pišeš' gives pišem.
        ReplInto(F(pr2, 0), "š'=m"_cp, pr4, 0);
        ReplInto(F(pr2, 1), "š'=m"_cp, pr4, 1);
    }

    // Row 5.
    ReplInto(F(pr4, 0), "m=te", pr5, 0);
    // Row 5 is made from row 4: pišem gives pišete. An empty row 4 leaves row 5 empty.
    ReplInto(F(pr4, 1), "m=te", pr5, 1);
}

// ---------------------------------------------------------------------------
// Step 6: imperative

void VerbBuilder::ImperativeByVariants() {
    // Flag e is set for stress types 2 to 4, which take the stressed -i. Flag x marks classes 1 to
    // 6, 14 and 26, which skip the consonant-based -i rules. Flag startsVy marks a vy- verb of
    // more than one syllable.
    const bool e = stress_ == 2 || stress_ == 3 || stress_ == 4;
    const bool x = ClassIn(1, 6) || cls_ == 14 || cls_ == 26;
    const bool startsVy = StartsWithAnyOf(wv_, "vy,vý"_cp, true) && CountSyllables(wv_, 9) > 1;
    // The variants of row 6 are worked one by one. CharAt counts from 1, so in nesut (length 5)
    // CharAt(v, 3) is the s just before the ending.
    for (int k = 0; k < kRusVerbVariants; ++k) {
        const std::string v = F(pr6, k);
        const int n = Length(v);
        const bool endsThird = EndsAnyRu(v, kThirdPluralEndings);
        const auto& cons = VerbConsonants();
        std::string r;
        // An ending-stressed verb with a consonant before the ending takes -i, so nesut gives
        // nesi.
        if (e && !x && endsThird && cons.Has(CharAt(v, n - 2)) && Repl(v, kToI, r)) {
            F(iv2, k) = r;
        } else if (cls_ == 30 && e && Repl(v, kToI, r)) {
            F(iv2, k) = r;
        } else if (!x && !e && endsThird && cons.Has(CharAt(v, n - 2)) && cons.Has(CharAt(v, n - 3)) &&
                   Repl(v, kToI, r)) {
            F(iv2, k) = r;
        } else if (startsVy && !x && endsThird && cons.Has(CharAt(v, n - 2)) && Repl(v, kToI, r)) {
            // (after a vowel the ending is -j below: vyigraj, vydvigaj)
            F(iv2, k) = r;
            if (k == 0 && !e) {
                ReplInto(F(pr6, 0), kToSoft, iv2, 1);
                return;
            }
        } else if ((EndsRu(v, "űt"_cp) || EndsRu(v, "ât"_cp)) && VerbVowels().Has(CharAt(v, n - 2)) &&
                   Repl(v, "űt=j,ât=j"_cp, r)) {
            F(iv2, k) = r;
        } else if (Repl(v, "'űt=ej"_cp, r)) {
            F(iv2, k) = r;
        } else if (!v.empty()) {
            Repl(v, "voz'mút=voz'mí,ut=',űt=',at=',ât='"_cp, r);
            if (!HasVowel(r)) {
                r.clear();
                Repl(v, kToI, r);
            }
            if (!r.empty()) F(iv2, k) = r;
        }
    }
}

// The special verbs are tried first; the first that fits fills iv2. Every other verb goes to
// ImperativeByVariants. The fixes and rows below apply to all verbs.
void VerbBuilder::Imperative() {
    current_ = 0;
    // bit', pit' and the other verbs of that pattern (b'űt, p'űt) take -ej on the
    // infinitive stem: bej, pej, razbej.
    const bool ejPattern = ClassIn(1, 5) && EndsRu(F(pr6, 0), "'űt"_cp) && WvEnds("it'");
    // This writes over the working verb, so razbit' gives razbej.
    if (ejPattern) {
        WvReplace("it'=ej", iv2, 0);
    } else if (cls_ == 26 && WvReplace("avat'=avaj", iv2, 0)) {
    } else if (stress_ == 5 && WvReplace("leč'=lâg,moč'=mogi"_cp, iv2, 0)) {
    } else if (WvListed("<ehat'>")) {
        F(iv2, 0) = "poezžaj"_cp;
        F(iv2, 1) = "ezžaj"_cp;
    } else if (cls_ == 33 &&
               WvReplace("hotet'=hoti,sozdat'=sozdaj,dat'=daj,est'=eš',ehat'=ezžaj"_cp, iv2, 0)) {
    } else if (cls_ == 13 && WvReplace("krapat'=krap',sypat'=syp'", iv2, 0)) {
    } else if (WvListed("<očistit'><pročistit'><korčit'><morşit'><isportit'><uvedomit'><lakomit'><zakuporit'>"
                        "<otkuporit'>"_cp) ||
               PrefListed("<kuporit'>")) {
        // These verbs keep both forms: -i first, the soft sign second (očisti, očist').
        ReplaceReadingEnding("it'=i", iv2, 0);
        ReplaceReadingEnding("it'='", iv2, 1);
    } else if (WvListed("<vykinut'><vysunut'><vybrosit'><vystavit'><vypravit'>")) {
        // These vy- verbs put the soft sign first and -i second: vykin', vykini.
        ReplaceReadingEnding("it'=',ut'='", iv2, 0);
        ReplaceReadingEnding("it'=i,ut'=i", iv2, 1);
    } else {
        ImperativeByVariants();
    }
    // Class 30 always gets an -i form from row 6 in variant 1, whatever the rule above wrote.
    if (cls_ == 30) ReplInto(F(pr6, 0), "at=i,ât=i"_cp, iv2, 1);
    AttachReadingPrefix(iv2);
    // The verbs in -ât' with a present in -m- (primút, snimút, voz'mút) are stressed
    // on the ending: primi, not prim' (stem-stressed -mit' verbs keep znakóm');
    // so is a verb stressed on -nút': vzglâni, upomâni.
    const bool mPresent = WvEnds("ât'"_cp);
    const bool stressedNut = EndsWithText(wv_, "nút'"_cp, true);
    for (int k = 0; k < kRusVerbVariants; ++k) {
        std::string& c = F(iv2, k);
        if ((mPresent && EndsWithText(c, "m'", true)) || (stressedNut && EndsWithText(c, "n'", true)))
            c = CutEnd(c, 1) + "i";
    }
    // Row iv5 is iv2 plus -te (nesi gives nesite). Row iv4 is the first person plural plus -te
    // (nesëm gives nesëmte). An empty source leaves its row empty.
    for (int k = 0; k < kRusVerbVariants; ++k) {
        if (!F(iv2, k).empty()) F(iv5, k) = F(iv2, k) + "te";
        if (!F(pr4, k).empty()) F(iv4, k) = F(pr4, k) + "te";
    }
    // The first person singular and the third persons use pust' or puskaj with the present form.
    // Only variant 0 of the source is used.
    const int pairsOfRows[3][2] = {{iv1, pr1}, {iv3, pr3}, {iv6, pr6}};
    for (const auto& pr : pairsOfRows) {
        const std::string& src = F(pr[1], 0);
        if (src.empty()) continue;
        F(pr[0], 0) = "pust' " + src;
        F(pr[0], 1) = "puskaj " + src;
    }
}

// ---------------------------------------------------------------------------
// Step 7: future

void VerbBuilder::Future() {
    // For byt' and for a perfective, the future is its present rows. Only variant 0 is copied.
    if (WvListed("<byt'>") || info_.Perfective) {
        for (int i = 0; i < 6; ++i) F(f1 + i, 0) = F(pr1 + i, 0);
        return;
    }
    // The compound future puts the working verb, without its particle, after a form of budu.
    // ParticleAndFixedWords later adds sâ at the end of the cell.
    static constexpr auto kBudesh = "budeš' "_cp;
    const std::string_view kAux[6] = {"budu ", kBudesh.view(), "budet ", "budem ", "budete ", "budut "};
    for (int i = 0; i < 6; ++i) F(f1 + i, 0) = std::string(kAux[i]) + wv_;
}

// ---------------------------------------------------------------------------
// Step 8: past

void VerbBuilder::PastMasculine() {
    // For -nut' verbs, variant 0 keeps -nu- (-nul) and variant 1 drops it. If the letter four from
    // the end is a vowel, it becomes dul; after a consonant, sohnut' gives soh.
    if (ClassIn(8, 12)) {
        WvReplace("t'=l", imm, 0);
        if (VerbVowels().Has(CharAt(wv_, Length(wv_) - 4)))
            WvReplace("nut'=l", imm, 1);
        else
            WvReplace("nut'=", imm, 1);
        // isčeznut' drops -nu- in the past (isčez) but its participles keep it
        // (isčeznuvšij), so it is not among the verbs whose short forms lead.
        if (ShortPastFirst() || WvListed("<isčeznut'>"_cp)) std::swap(F(imm, 0), F(imm, 1));
        return;
    }
    // Class 19 (-č' verbs) writes its exceptions first, then derives the rest from row 6. ekut
    // comes before kut in the list, so pekut gives pëk.
    if (cls_ == 19) {
        if (WvReplace("žeč'=žëg,toloč'=tolok,seč'=sek"_cp, imm, 0)) return;
        if (ReplInto(F(pr6, 0), "lâgut=lëg,ekut=ëk,egut=ëg,kut=k,gut=g"_cp, imm, 0)) return;
    }
    if (ClassIn(20, 22)) {
        std::string v;
        if (WvListed("<umeret'><obmeret'><otmeret'>") && WvReplace("meret'=mer", imm, 0)) return;
        if (WvListed("<zaperet'><otperet'><podperet'>") && WvReplace("peret'=per", imm, 0)) return;
        if (ValueFromPairsRu(wv_, "peremeret'=peremer,meret'=mër,operet'=opër"_cp, v, true)) {
            F(imm, 0) = v;
            if (ValueFromPairsRu(wv_, "peremeret'=peremër"_cp, v, true)) F(imm, 1) = v;
            return;
        }
        // This covers -eret' and -lezt', and -it' with no ending left. The stems in -s, -z and -b
        // come from row 6 next.
        if (WvReplace("peret'=për,meret'=mer,eret'=ër,lezt'=lez,it'="_cp, imm, 0)) return;
        if (WvEndsAny("ti,st',zt'") && ReplInto(F(pr6, 0), "esut=ës,ezut=ëz,ebut=ëb"_cp, imm, 0)) return;
        if (ReplInto(F(pr6, 0), "ut=", imm, 0)) return;
    }
    // čest' and its compounds: pročël, učël (the feminine drops the vowel: pročla).
    if (cls_ == 23 && WvReplace("čest'=čël,čést'=čël,esti=ël,rasti=ros,sti=l,st'=l"_cp, imm, 0)) return;
    if (cls_ == 33 && WvReplace("st'=l,idti=šël,jti=šël"_cp, imm, 0)) return;
    if (cls_ == 25 && WvReplace("st'=l", imm, 0)) return;
    // Most classes just swap t' for l: delat' gives delal.
    if ((ClassIn(1, 7) || ClassIn(13, 16) || cls_ == 18 || ClassIn(24, 33)) && WvReplace("t'=l", imm, 0))
        return;
    // This is the fallback for any other verb: -ti is dropped and č' becomes g.
    WvReplace("t'=l,ti=,č'=g"_cp, imm, 0);
}

void VerbBuilder::PastFeminine() {
    // This reference to the masculine is read after PastMasculine has filled it.
    const std::string& m = F(imm, 0);
    // -nut' verbs get both feminines from the infinitive: sohla and sohnula.
    if (ClassIn(8, 12)) {
        WvReplace("nut'=la", imf, 0);
        WvReplace("nut'=nula", imf, 1);
        return;
    }
    if (cls_ == 19 && WvListed("<izžeč'><obžeč'><otžeč'><podžeč'><razžeč'><sžeč'>"_cp) &&
        WvReplace("žeč'=ožgla"_cp, imf, 0))
        return;
    // The empty pairs below append to any text; an empty masculine gives nothing.
    if (m.empty()) return;
    // The class-19 feminine comes from the masculine: pëk gives pekla.
    if (cls_ == 19 && ReplInto(m, "žëg=žgla,tolok=tolkla,ëg=egla,ëk=ekla,=la"_cp, imf, 0)) return;
    // opër gives two feminines, one with ë and one with e.
    if (rusrules::In(m, "<opër>"_cp)) {
        F(imf, 0) = "opërla"_cp;
        F(imf, 1) = "operla";
        return;
    }
    // This turns nës into nesla. The trailing =la appends to any other masculine.
    if (ClassIn(20, 22) && ReplInto(m, "ës=esla,ëz=ezla,ëb=ebla,=la"_cp, imf, 0)) return;
    // vël, mël, cvël lose the ë before the stressed ending: vela, mela, cvela.
    // sčest', rasčest', občest' take -o- where the feminine drops the ë: sočla, razočla.
    if ((cls_ == 23 || cls_ == 24) &&
        ReplInto(m, "rasčël=razočla,občël=obočla,sčël=sočla,čël=čla,ël=ela,s=sla,l=la"_cp, imf, 0))
        return;
    // The compounds of idti are covered here: prišël gives prišla.
    if (cls_ == 33 && ReplInto(m, "šël=šla,šel=šla,l=la,=la"_cp, imf, 0)) return;
    // This is the general feminine: delal gives delala, and umer gives umerla.
    ReplInto(m, "l=la,=la", imf, 0);
}

// The masculine comes first because the feminine rules read it.
void VerbBuilder::Past() {
    current_ = 0;
    PastMasculine();
    PastFeminine();
    // The neuter and plural come from each feminine variant: pekla gives peklo and pekli. Only
    // -nut' verbs have a second feminine.
    for (int k = 0; k < kRusVerbVariants; ++k) {
        if (F(imf, k).empty()) continue;
        ReplInto(F(imf, k), "a=o", imn, k);
        ReplInto(F(imf, k), "a=i", imp, k);
    }
}

// ---------------------------------------------------------------------------
// Step 9: conditional

void VerbBuilder::Conditional() {
    // Each past row moves 10 rows on, so imm (7) goes to cm (17) and imp (10) to cp (20).
    for (int row = imm; row <= imp; ++row) {
        const std::string& past = F(row, 0);
        if (past.empty()) continue;
        // Every past form gets by. A form ending in a, o or i also gets the short b, so the
        // masculine delal has only delal by.
        F(row + 10, 0) = past + " by";
        if (EndsAnyRu(past, "a,o,i")) F(row + 10, 1) = past + " b";
    }
}

} // namespace pramik2::rusverb_detail
