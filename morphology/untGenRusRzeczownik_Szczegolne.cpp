// SPDX-License-Identifier: GPL-3.0-or-later
// The smaller declension types: pol- compounds (41, 42), plural-only nouns (50),
// surnames and place names (61..63), adjectival nouns (65..68), surnames in -enko (71).
#include "foundation/StrPrim.h"
#include "morphology/untGenRusFunkcje.h"
#include "morphology/untGenRusRzeczownik_Internal.h"
#include "morphology/untGenRus_Rules.h"

namespace pramik2::rusnoun {

using namespace pramik2::rusrules;

namespace {

using S = RzeczSlot;

// polčasa → polučasa; a hyphenated pol- word stays as it is.
std::string Polu(std::string_view x) {
    // An empty word, or one that already starts with "pol-", comes back unchanged. Otherwise the
    // prefix rule turns a leading pol into polu, and a word the rule does not fit is also returned
    // as it was.
    if (x.empty() || StartsWithText(x, "pol-", false)) return std::string(x);
    std::string r;
    if (ReplacePrefixByListRu(x, "pol=polu", r, true)) return r;
    return std::string(x);
}

// Fills the dative, instrumental and locative plural from whatever pnom already holds, so callers
// must set pnom first. The instrumental adds i to the dative and the locative turns its final m
// into h: a dative polučasam gives polučasami and polučasah.
void PluralFromNominative(Build& b, std::string_view datPairs) {
    const std::string& P = b.S(S::pnom);
    b.S(S::pdat) = By(P, datPairs);
    b.S(S::pins) = Plus(b.S(S::pdat), "i");
    b.S(S::ploc) = By(b.S(S::pdat), "m=h");
}

// The genitive of a plural-only noun in -ki drops the ending and puts a
// fleeting vowel before the k: e after a sibilant or j (kavyčki: kavyček,
// podtâžki: podtâžek, dojki: doek), o after another consonant (slivki: slivok),
// none after a vowel (brűki: brűk).
std::string PluralOnlyGenitiveInK(const std::string& w) {
    // Callers pass only words longer than two bytes that end in ki, so stem is never empty when
    // back() reads it.
    std::string stem = w.substr(0, w.size() - 2);
    const unsigned char before = static_cast<unsigned char>(stem.back());
    // A j before the k is dropped and replaced by the e: dojki gives the stem doj, then doek.
    if (before == 'j') {
        stem.pop_back();
        return stem + "ek";
    }
    if (SetSibilant().Has(before)) return stem + "ek";
    if (RusVowels().Has(before)) return stem + "k";
    return stem + "ok";
}

} // namespace

// Traced for polčasa: gen polučasa, dat polučasu, ins polučasom, loc polučase. The accusative
// keeps the lemma.
void DeclineType41(Build& b) {
    const std::string& w = b.w;
    const std::string gen = Polu(w);
    b.S(S::gen) = gen;
    b.S(S::dat) = By(gen, "a=u,â=ű,y=e,i=e"_cp);
    b.S(S::acc) = w;
    b.S(S::ins) = By(gen, "noči=noč'ű,žizni=žizn'ű,ki=koj,gi=goj,i=ej,y=oj,a=om"_cp);
    b.S(S::loc) = By(gen, "noči=noči,žizni=žizni,i=e,y=e,a=e"_cp);
    // base is the lemma with its ending already changed to the plural one, before Polu adds the u:
    // polčasa becomes polčasy, then pnom polučasy.
    std::string base = w;
    if (In(w, "<polčasa><polmesâca><polstakana><polgoda><polzajca><polbarana>"_cp)) {
        base = By(w, "a=y");
    } else if (In(w, "<polveka>")) {
        base = By(w, "a=i");
    } else if (In(w, "<poldnâ>"_cp)) {
        base = By(w, "â=i"_cp);
    }
    b.S(S::pnom) = Polu(base);
    // The listed words get no genitive plural here, so their pgen keeps whatever it held before
    // this call.
    if (!In(w, "<poldüžiny><polsótni><poltorý><polcený><polgóda><polslóva><poltorá><polčasá>"_cp)) {
        std::string r;
        // The gender value picks the ending. A value of 0 or 1 drops y or i, or turns a into ov
        // (polčasa gives polčasov, then polučasov). A value of 3 drops a, and any other value
        // turns â into ej.
        if (b.g == 0 || b.g == 1) {
            r = By(w, "y=,i=,a=ov");
        } else if (b.g == 3) {
            r = By(w, "a=");
        } else {
            r = By(w, "â=ej"_cp);
        }
        b.S(S::pgen) = Polu(r);
    }
    // pnom is set above, so polučasy gives polučasam, polučasami and polučasah. The accusative
    // plural then copies the nominative.
    PluralFromNominative(b, "a=am,â=âm,ki=kam,gi=gam,hi=ham,i=âm,y=am"_cp);
    b.S(S::pacc) = b.S(S::pnom);
}

// Only the singular oblique slots are written: the dative rewrites a final go, and the other cases
// repeat the lemma.
void DeclineType42(Build& b) {
    const std::string& w = b.w;
    b.S(S::gen) = w;
    b.S(S::dat) = By(w, "go=my");
    b.S(S::acc) = w;
    b.S(S::ins) = w;
    b.S(S::loc) = w;
}

void DeclineType50(Build& b) {
    const std::string& w = b.w;
    // Only plural slots are filled below; the flag marks the word as having no singular.
    b.info.pluralOnly = true;
    std::string gen;
    if (In(w, "<lűdi>"_cp)) {
        gen = "lűdej"_cp;
    } else {
        // Genitive plural endings by sub-code 0..5.
        static const std::string converted[] = {
            "y=,ý=,i=,í=,e=,é=,a=,á="_cp, "a=ov,i=ov,y=ov,á=óv,í=óv,ý=óv"_cp,
            "i=ev,y=ev,í=év,ý=év"_cp,     "i=ej,í=éj"_cp,
            "â=j,i=j,ä=j,í=i"_cp,         "ki=ok,kí=ók"_cp};
        // A sub-code outside 0..5 leaves gen empty, and so does a word whose list gives it
        // nothing. The ending-based rules below then decide.
        if (b.n >= 0 && b.n <= 5) By(w, converted[b.n], gen);
    }
    // The endings are checked in the order y, â, a, i. A word with any other ending keeps an empty
    // genitive.
    if (gen.empty()) {
        std::string r;
        if (Ends(w, "y")) {
            if (In(w, "<ploskogubcy><ploskozubcy><svâtcy><sency><soscy><şipcy><golubcy>"_cp)) {
                gen = By(w, "cy=cev,cý=cóv"_cp);
            } else if (In(w, "<štany>"_cp)) {
                gen = By(w, "y=ov");
            } else {
                gen = By(w, "y=");
            }
        } else if (Ends(w, "â"_cp)) {
            gen = In(w, "<drekol'â><otreb'â><otrep'â><ohlop'â><lohmot'â><hlop'â>"_cp)
                      ? By(w, "â=ev"_cp)
                      : By(w, "iâ=ij,â=ej"_cp);
        } else if (Ends(w, "a")) {
            gen = In(w, "<bega><lesa><toroka>") ? By(w, "a=ov") : By(w, "a=");
        } else if (Ends(w, "i")) {
            if (Pairs(w, "sutki=sutok,den'gi=deneg,ken'gi=keneg", r)) {
                gen = r;
            } else if (
                In(w, "<peni><gusli><drovni><drožži><kačeli><kleşi><sani><seni><bukli><karakuli><kegli>"_cp
                      "<plutni><raspri><stavni><hoduli>"_cp)) {
                gen = By(w, "i=ej");
            } else if (Ends(w, "ki") && w.size() > 2) {
                gen = PluralOnlyGenitiveInK(w);
            } else {
                gen = By(w, "i=ev");
            }
        }
    }
    b.S(S::pgen) = gen;
    const unsigned char last = LastChar(w);
    // True when the word ends in i or í (byte 0xED) after a velar or hushing consonant. Such words
    // take am in the dative (kavyčki gives kavyčkam) instead of âm.
    const bool velarI = (last == 'i' || last == 0xED) && SetVelarSibilant().Has(BeforeLast(w));
    b.S(S::pdat) =
        velarI ? By(w, "i=am,í=ám"_cp) : By(w, "i=âm,í=äm,á=ám,ä=äm,â=âm,a=am,e=am,é=ám,y=am,ý=ám"_cp);
    // lűdi, and any animate word, uses the genitive as the accusative plural; every other word
    // keeps the lemma.
    b.S(S::pacc) = In(w, "<lűdi>"_cp) || b.Animate() ? gen : w;
    b.S(S::pins) = Plus(b.S(S::pdat), "i");
    b.S(S::ploc) = By(b.S(S::pdat), "m=h");
}

// type selects the ending set. Type 61 adds a for the genitive, 62 works on lemmas in â or a, and
// 63 on lemmas in e. The plural cases are then built once from pnom.
void DeclineType61to63(Build& b) {
    const std::string& w = b.w;
    const bool animate = b.Animate();
    if (b.type == 61) {
        const std::string gen = w + "a";
        b.S(S::gen) = gen;
        b.S(S::dat) = By(gen, "a=u");
        b.S(S::acc) = animate ? gen : w;
        // cityName picks om over ym in the instrumental; the rest of type 61 is the same either
        // way.
        b.S(S::ins) = By(gen, b.info.cityName ? "a=om" : "a=ym");
        b.S(S::loc) = By(gen, "a=e");
        b.S(S::pnom) = By(gen, "a=y");
    } else if (b.type == 62) {
        const std::string gen = By(w, "â=ej,a=oj"_cp);
        b.S(S::gen) = gen;
        b.S(S::dat) = gen;
        b.S(S::acc) = By(w, "â=ű,a=u"_cp);
        b.S(S::ins) = gen;
        b.S(S::loc) = gen;
        b.S(S::pnom) = By(w, "â=i,a=y"_cp);
    } else {
        b.S(S::gen) = w + "go";
        b.S(S::dat) = By(b.S(S::gen), "go=mu");
        b.S(S::acc) = w;
        b.S(S::ins) = By(w, "e=im");
        b.S(S::loc) = w + "m";
        b.S(S::pnom) = By(w, "e=i");
    }
    // Each plural case appends to P, so a P ending in y gives yh, ym and ymi.
    const std::string& P = b.S(S::pnom);
    b.S(S::pgen) = Plus(P, "h");
    b.S(S::pdat) = Plus(P, "m");
    // Type 63 keeps the nominative as the accusative plural even when animate. Types 61 and 62 use
    // the genitive for animates.
    b.S(S::pacc) = b.type != 63 && animate ? b.S(S::pgen) : P;
    b.S(S::pins) = Plus(P, "mi");
    b.S(S::ploc) = b.type == 61 ? b.S(S::pgen) : Plus(P, "h");
}

// Types 65, 66 and 67 fill both singular and plural, while 68 fills only the plural and marks the
// word plural-only. Every branch sets pdat, and the last line derives pins from it as pdat plus i.
void DeclineType65to68(Build& b) {
    const std::string& w = b.w;
    const bool animate = b.Animate();
    if (b.type == 65) {
        // A lemma ending in yj gives the genitive ogo, then the dative omu through the next rule
        // and the locative om.
        const std::string gen = By(w, "yj=ogo,kij=kogo,hij=hogo,gij=gogo,ij=ego,oj=ogo,ój=ógo"_cp);
        b.S(S::gen) = gen;
        b.S(S::dat) = By(gen, "go=mu");
        b.S(S::acc) = animate ? gen : w;
        b.S(S::ins) = By(w, "oj=ym,ój=ým,j=m"_cp);
        b.S(S::loc) = By(gen, "go=m");
        // The plural comes from the instrumental singular: ym gives P ye, then pgen yh, pdat ym
        // and, at the end, pins ymi.
        const std::string P = By(b.S(S::ins), "m=e");
        b.S(S::pnom) = P;
        b.S(S::pgen) = By(P, "e=h");
        b.S(S::pdat) = b.S(S::ins);
        b.S(S::pacc) = animate ? b.S(S::pgen) : P;
        b.S(S::ploc) = By(P, "e=h");
    } else if (b.type == 66) {
        // After a hushing consonant or c the feminine genitive takes ej. Otherwise aâ gives oj and
        // ââ gives ej.
        const std::string gen =
            EndsAny(w, "čaâ,žaâ,šaâ,caâ,şaâ"_cp) ? By(w, "aâ=ej"_cp) : By(w, "aâ=oj,ââ=ej"_cp);
        b.S(S::gen) = gen;
        b.S(S::dat) = gen;
        b.S(S::acc) = By(w, "aâ=uű,ââ=űű"_cp);
        b.S(S::ins) = gen;
        b.S(S::loc) = gen;
        std::string P;
        // A velar before aâ gives ie. When no velar matches, P follows the same hushing test as
        // the genitive.
        if (!By(w, "kaâ=kie,gaâ=gie,haâ=hie"_cp, P))
            P = EndsAny(w, "čaâ,žaâ,šaâ,caâ,şaâ"_cp) ? By(w, "aâ=ie"_cp) : By(w, "aâ=ye,ââ=ie"_cp);
        b.S(S::pnom) = P;
        b.S(S::pgen) = By(P, "e=h");
        b.S(S::pdat) = By(b.S(S::pgen), "h=m");
        b.S(S::pacc) = animate ? b.S(S::pgen) : P;
        b.S(S::ploc) = By(P, "e=h");
    } else if (b.type == 67) {
        // The lemma ends in e, and the genitive replaces it with ego. Traced for šampanskoe:
        // šampanskogo, then šampanskomu and the locative šampanskom.
        const std::string gen = By(w, "e=go");
        b.S(S::gen) = gen;
        b.S(S::dat) = By(gen, "go=mu");
        b.S(S::acc) = w;
        // After a velar or hushing consonant the adjectival ending is -im (šampanskim).
        b.S(S::ins) = By(w, "koe=kim,goe=gim,hoe=him,žoe=žim,šoe=šim,čoe=čim,şoe=şim,oe=ym,ee=im"_cp);
        b.S(S::loc) = By(gen, "go=m");
        const std::string& ins = b.S(S::ins);
        // The plural comes from the instrumental: šampanskim gives šampanskie, šampanskih and
        // šampanskim, then šampanskimi at the end.
        b.S(S::pnom) = By(ins, "m=e");
        b.S(S::pgen) = By(ins, "m=h");
        b.S(S::pdat) = ins;
        // A neuter that names a being (nasekómoe) takes the genitive as plural object.
        b.S(S::pacc) = animate ? b.S(S::pgen) : b.S(S::pnom);
        b.S(S::ploc) = By(ins, "m=h");
    } else {
        // Type 68 lemmas are already the nominative plural, ending in e; no singular slot is
        // written for them.
        b.info.pluralOnly = true;
        b.S(S::pnom) = w;
        b.S(S::pgen) = By(w, "e=h");
        b.S(S::pdat) = By(b.S(S::pgen), "h=m");
        b.S(S::pacc) = animate ? b.S(S::pgen) : w;
        b.S(S::ploc) = By(w, "e=h");
    }
    b.S(S::pins) = Plus(b.S(S::pdat), "i");
}

// Only the five singular oblique cases are set, each by replacing the -enko ending; no plural slot
// is written here.
void DeclineType71(Build& b) {
    const std::string& w = b.w;
    b.S(S::gen) = By(w, "enko=enki");
    b.S(S::dat) = By(w, "enko=enku");
    b.S(S::acc) = By(w, "enko=enku");
    b.S(S::ins) = By(w, "enko=enkoj");
    b.S(S::loc) = By(w, "enko=enke");
}

} // namespace pramik2::rusnoun
