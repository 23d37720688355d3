// SPDX-License-Identifier: GPL-3.0-or-later
// The feminine family of the noun module (gender 3). Each case is a chain of
// rules over the lemma, its genitive and the code's pattern digit and digit set;
// the first rule that applies gives the form.
#include "morphology/untGenPlRzeczownikN.h"

#include "morphology/untGenPlRules.h"

namespace pramik2 {

using namespace pramik2::literals;
using namespace pramik2::plrules;

// Fills every singular and plural slot for feminine nouns. The local In and Lookup lambdas hide
// the plrules names, so each list check below also tries the lowercased spelling. Lookup falls
// back only when the word asked about is L itself, not a derived form such as the genitive.
// Dative, locative, instrumental, plural nominative, plural genitive and plural dative all read
// earlier results, so the steps must run in this order.
void TOdmianaPolskiRzeczownik::DeclineFeminine() {
    namespace s = nounslot;
    const std::string L = workLemma_;
    // A capitalised headword (Ziemia the planet, Panna the sign) is the common
    // noun written large: the word lists name the common noun, so a list that
    // does not name the capitalised spelling itself is read for it too, and the
    // form it gives keeps the capital.
    std::string lowered = L.empty() ? std::string() : LowerCase1250(L.substr(0, 1)) + L.substr(1);
    // An empty lowered value means there is no second spelling, so the lambdas do not repeat the
    // same check.
    if (lowered == L) lowered.clear();
    const auto In = [&](std::string_view list) {
        return plrules::In(L, list) || (!lowered.empty() && plrules::In(lowered, list));
    };
    const auto Lookup = [&](std::string_view word, std::string_view pairs, std::string& out) {
        if (plrules::Lookup(word, pairs, out)) return true;
        // Example: Ręka misses the list, lowered ręka gives ręce, and CapitalizeWord returns Ręce.
        if (word != L || lowered.empty() || !plrules::Lookup(lowered, pairs, out)) return false;
        out = CapitalizeWord(out, false);
        return true;
    };

    // 0. Indeclinable nouns; a few codes still give the genitive of a declining part.
    SetForm(s::nom, L);
    // Pattern 9, or a final letter outside the list, gives the lemma to every slot. The listed
    // codes then overwrite only the genitive: for example 3949 turns panią into pani, while every
    // other slot keeps the lemma.
    if (pattern_ == 9 || !EndsAny(L, "a,i,ć,ń,ś,ź,l,w,j,z,ż,c,p,b,m"_cp)) {
        FillAll(L);
        std::string g;
        const bool applied = (nounCode_ == "3941" && Apply("ę=y"_cp, L, g)) ||
                             (nounCode_ == "3942" && Apply("ę=i"_cp, L, g)) ||
                             (nounCode_ == "3943" && Apply("ę="_cp, L, g)) ||
                             (nounCode_ == "3944" && Apply("ję=i"_cp, L, g)) ||
                             (nounCode_ == "3945" && Apply("ą=ej"_cp, L, g)) ||
                             (nounCode_ == "3949" && Apply("panią=pani"_cp, L, g));
        if (applied) SetForm(s::gen, g);
        return;
    }

    // 1. Genitive.
    std::string gen;
    // For a-nouns the listed -ia words take -i (ziemia, ziemi), and pattern_ 5 takes -ej. Soft and
    // velar endings are tried next. In the last table, consonant plus -nia gives -ni, while vowel
    // plus -nia gives -nii, and any remaining -a becomes -y (mama, mamy).
    if (Ends(L, "a")) {
        if (Lookup(L, "Mania=Mani,mania=manii", gen)) {
        } else if (In("<Kalpurnia><Kalifornia>") && Apply("ia=ii", L, gen)) {
        } else if (In("<ziemia><Rumia><chełbia><głębia><skrobia><nitroskrobia><panwia><rękojmia><stułbia><"
                      "szałwia>"
                      "<Ania><Gdynia><bania><brzoskwinia><ciotunia><babunia><dynia><gunia><jaskinia><kania>"
                      "<pustynia><skrzynia><świnia><świątynia><łania><mamunia><niania><Bośnia><Genia><Gienia>"
                      "<Miśnia><Tonia><cukinia><strzygonia><Tania><Hania><Bronia><Frania>"_cp) &&
                   Apply("ia=i", L, gen)) {
        } else if (pattern_ == 5 && Apply("ka=kiej,ga=giej,a=ej", L, gen)) {
        } else if (Apply("la=li,ea=ei,oa=oi,ua=ui,sja=sji,cja=cji,zja=zji,jja=jji,ja=i,ka=ki,ga=gi,cia=ci,"
                         "zia=zi,"
                         "sia=si",
                         L, gen)) {
        } else {
            Apply("rnia=rni,lnia=lni,jnia=jni,wnia=wni,mnia=mnii,ania=anii,enia=enii,onia=onii,inia=inii,"
                  "unia=unii,"
                  "ynia=ynii,nia=ni,ia=ii,a=y",
                  L, gen);
        }
    } else {
        // Consonant stems use the exception list, then vowel changes such as łódź to łodzi, then
        // the ending table: kość gives kości, noc gives nocy.
        if (Lookup(
                L,
                "cześć=czci,wesz=wszy,wieś=wsi,płeć=płci,gałąź=gałęzi,głąb=głębi,żołądź=żołędzi,obróż=obroży,"
                "uprząż=uprzęży"_cp,
                gen)) {
        } else if (In("<młódź><powódź><łódź><Łódź>"_cp) && Apply("ódź=odzi"_cp, L, gen)) {
        } else if (In("<sól><pseudosól>"_cp) && Apply("ól=oli"_cp, L, gen)) {
        } else {
            Apply("i=i,j=i,ć=ci,ń=ni,ś=si,ź=zi,l=li,p=pi,b=bi,m=mi,kiew=kwi,giew=gwi,ew=wi,c=cy,cz=czy,rz="
                  "rzy,dz=dzy,"
                  "z=zy,ż=ży"_cp,
                  L, gen);
        }
    }
    SetForm(s::gen, gen);

    // 2. Dative.
    std::string dat;
    // The Digit(5) branch repeats the genitive.
    if (Digit(5)) {
        dat = gen;
    } else if (Lookup(L, "wataha=wataże,braha=braże"_cp, dat)) {
    } else {
        std::string W = L;
        // Example: wiara becomes wiera, and then ra=rze gives wierze.
        if (In("<gwiazda><jazda><miara><niewiara><wiara><niewiasta><ofiara><rozgwiazda><wiara>")) {
            // gwiazda - gwieździe: the a before the final a becomes e.
            for (int i = Length(W) - 1; i >= 1; --i)
                if (CharAt(W, i) == 'a') {
                    SetCharAt(W, i, 'e');
                    break;
                }
        }
        // The table applies the consonant changes ka=ce (matka, matce) and ga=dze (noga, nodze).
        // Hard stems in the next list take -ie (mama, mamie), and anything left repeats the
        // genitive (ziemi).
        if (Apply("zza=zzy,ka=ce,ga=dze,cha=sze,czna=cznie,szna=sznie,sta=ście,ta=cie,zda=ździe,da=dzie,ra="
                  "rze,ha=że,"
                  "ła=le,"
                  "zna=źnie,sna=śnie,ua=ui,sza=szy,cza=czy,rza=rzy,ża=ży,ca=cy,dza=dzy"_cp,
                  W, dat)) {
        } else if (EndsAny(W, "ba,fa,ma,na,pa,sa,wa,va,xa,za")) {
            Apply("a=ie", W, dat);
        } else {
            dat = gen;
        }
    }
    SetForm(s::dat, dat);

    // 3. Accusative.
    std::string acc;
    // Nouns in -i take -ię (bogini, boginię). The Digit(5) branch gives -ą, other a-nouns take -ę,
    // and consonant stems keep the lemma.
    if (Lookup(L, "pani=panią,Pani=Panią"_cp, acc)) {
    } else if (Apply("i=ię"_cp, L, acc)) {
    } else if (Digit(5) && Apply("a=ą"_cp, L, acc)) {
    } else if (Apply("a=ę"_cp, L, acc)) {
    } else {
        acc = L;
    }
    SetForm(s::acc, acc);

    // 4. Instrumental.
    std::string ins;
    // Vowel-final lemmas are rewritten directly. Consonant stems read the genitive instead: kości
    // gives kością, soli gives solą.
    if (!Apply("a=ą,i=ią,j=ją"_cp, L, ins)) Apply("li=lą,i=ią,y=ą"_cp, gen, ins);
    SetForm(s::ins, ins);

    // 5. Locative.
    std::string loc;
    // The locative repeats the dative, except that ręka is fixed to ręce.
    if (!Lookup(L, "ręka=ręce"_cp, loc)) loc = dat;
    SetForm(s::loc, loc);

    // 6. Vocative.
    std::string voc;
    // The listed names and pet names take -u. Other a-nouns take -o (mama, mamo), -i is kept
    // (pani), and consonant stems repeat the genitive (kości).
    if (Digit(5)) {
        // Adjectival feminines keep the nominative, but the nouns in -owa
        // (teściowa, królowa, Nowakowa) call in -owo; grzybowa and supernowa are
        // adjectives made nouns and keep it.
        if (In("<grzybowa><supernowa>") || !Apply("owa=owo", L, voc)) voc = L;
    } else if (
        In("<Andzia><babcia><Ania><ciocia><cizia><gosposia><kicia><mamunia><mamusia><matula><modnisia>"
           "<niania><skromnisia><strojnisia><babunia><Joasia><Kasia><Krzysia><babunia><ciotunia><"
           "Agnisia>"
           "<Michasia><żartownisia><Tania><Hania><Bronia><Frania><Ala><Ola><Ela><Ula><Asia><Jula>"_cp) &&
        Apply("a=u", L, voc)) {
    } else if (EndsAny(L, "asia,esia,isia,osia,usia,ysia"_cp) && Apply("a=u", L, voc)) {
        // The pet names in -sia call in -u like those listed (Zosiu, Basiu,
        // Marysiu, paniusiu).
    } else if (Apply("a=o,i=i", L, voc)) {
    } else {
        voc = gen;
    }
    SetForm(s::voc, voc);

    // 7. Plural nominative.
    std::string pnom;
    // The Digit(5) branch gives -kie, -gie or -e. Soft and hushing endings take -e (ziemia,
    // ziemie), and hard ones take -y or -i (matka, matki). Consonant stems work from the genitive
    // through the word lists; the default rewrites -y to -e (nocy, noce).
    if (Lookup(L, "szansa=szanse,ansa=anse,ręka=ręce,czeluść=czeluści,pizza=pizze"_cp, pnom)) {
    } else if (Digit(5) && Apply("ka=kie,ga=gie,a=e", L, pnom)) {
    } else if (Apply("ua=uy,ea=ee,ja=je,ia=ie,la=le,sza=sze,cza=cze,rza=rze,ża=że,ca=ce,dza=dze,ka=ki,ga=gi,"
                     "a=y,"
                     "i=ie,j=je"_cp,
                     L, pnom)) {
    } else if (In("<myśl>"_cp) && Apply("li=li", gen, pnom)) {
    } else if (In("<Białoruś><gęś><nurogęś><pierś>"_cp) && Apply("si=si", gen, pnom)) {
    } else if (In("<gawiedź><miedź><odpowiedź><piędź><podpowiedź><spowiedź><szadź><więź><wypowiedź><"
                  "zapowiedź>"
                  "<śniedź>"_cp) &&
               Apply("zi=zi", gen, pnom)) {
    } else if (In("<bojaźń><bezdeń><bruń><cieśń><pieśń>"_cp) && Apply("ni=ni", gen, pnom)) {
    } else if (In("<brew>") && Apply("wi=wi", gen, pnom)) {
    } else if (In("<Prypeć><barć><garść><kiść><knieć><kopyść><nać><ortęć><paproć><pieczęć><płoć><rzyć><troć>"
                  "<waszeć><waszmość><śnieć><płeć><kibić>"_cp) &&
               Apply("ci=cie", gen, pnom)) {
    } else if (In("<mysz><wesz><rzecz>") && Apply("y=y", gen, pnom)) {
    } else if (In("<połać><postać><przepaść>"_cp)) {
        // The genitive plus e gives połacie.
        pnom = gen + "e";
    } else if (In("<chuć><perć><powięź><zamieć>"_cp)) {
        pnom = gen;
    } else {
        Apply("ci=ci,li=le,i=ie,y=e", gen, pnom);
    }
    SetForm(s::pnom, pnom);

    // 8. Plural genitive.
    std::string pgen;
    // Non-a nouns turn -ni into -ń (pani, pań) or else repeat the genitive (kości).
    if (!Ends(L, "a")) {
        if (!Apply("ni=ń"_cp, L, pgen)) pgen = gen;
    } else if (L == "ręka"_cp.view()) {
        pgen = "rąk"_cp;
    } else if (Digit(5) && Apply("ka=kich,ga=gich,la=lich,ia=ich,a=ych", L, pgen)) {
    } else if (In("<bejca><msza><obroża><rdza><rozprza><szarańcza><wieczerza><wodza>"_cp) &&
               Apply("a=y", L, pgen)) {
    } else if (In("<Jamajka><Polska><Małopolska><Wielkopolska><alka><arka><beztroska><blanka><Blanka><klęska>"
                  "<łaska><niełaska><soldateska><walka>"_cp) &&
               Apply("a=", L, pgen)) {
    } else if (
        (Digit(8) ||
         In("<droga><hulajnoga><księga><morga><męka><niedomoga><noga><obłoga><odnoga><ostroga><podłoga>"
            "<pożoga><przestroga><przysięga><rozłoga><stonoga><toga><trwoga><zapomoga><załoga><śreżoga>"
            "<kuternoga><powsinoga><białogłowa><rola><topola><głowa><opora><przedkomora><odnowa><ponowa>"
            "<podwoda>"_cp)) &&
        Apply("a=", RaiseLastVowel(L), pgen)) {
    } else if (
        Lookup(L,
               "zbroja=zbrój,studnia=studzien,suknia=sukien,wiśnia=wiśni,stajnia=stajni,kuchnia=kuchni,"
               "msza=mszy,loża=lóż,zorza=zórz,owca=owiec,rogoża=rogóż,wstęga=wstąg,panna=panien,wanna=wanien,"
               "rynna=rynien,królewna=królewien,ćma=ciem,trumna=trumien,grzywna=grzywien,ciżma=ciżem,"
               "sarna=saren,troska=trosk,carewna=carewien,baronówna=baronówien,carówna=carówien"_cp,
               pgen)) {
    } else if (In("<klamra><mutra><wydra><zadra>") && Apply("ra=er", L, pgen)) {
    } else if (In("<pardwa><brzytwa><tratwa><łyżwa>"_cp) && Apply("wa=ew", L, pgen)) {
    } else if (In("<bitwa><dratwa><poszwa><przyszwa>") && Apply("wa=w", L, pgen)) {
    } else if (In("<opończa><pomarańcza><prycza><łosza>"_cp) && Apply("a=y", L, pgen)) {
    } else if (In("<ankra><cegła><centra><cyberwojna><druhna><flądra><gra><igła><iskra><jodła><karczma>"
                  "<kolendra><kołdra><kra><kukła><kurwa><listwa><mgła><miotła><moszna><pchła><perła><pluskwa>"
                  "<pochwa><podeszwa><salamandra><skra><sosna><torba><wełna><wiosna><wojna><łza><ćwikła><rwa>"
                  "<krzta><dna><jagła>"_cp)) {
        pgen = InsertMobileE(DropLast(L));
    } else if (In("<chochla><grobla><przerębla><szpachla><szufla><tafla><czapla><kropla><muszla><raszpla>"
                  "<szabla>"_cp) &&
               Apply("la=li", L, pgen)) {
    } else if (Digit(1) && Apply("la=l,nia=ń,sia=ś,zia=ź,cia=ć,ia=,a="_cp, L, pgen)) {
    } else if (Digit(4) && EndsAny(L, "la,ja,ia")) {
        // These la, ja and ia nouns reuse the singular genitive.
        pgen = gen;
    } else if (Apply("la=l,nia=ń,sia=ś,zia=ź,cia=ć,cja=cji,sja=sji,zja=zji,ja=j,ia=ii"_cp, L, pgen)) {
    } else if (EndsWithAnyAfterSet(L, Vowels(), "ka", true) && Apply("ka=k", L, pgen)) {
    } else if (Apply("śka=siek,ćka=ciek,ńka=niek,źka=ziek,kka=kk"_cp, L, pgen)) {
    } else {
        // Here ka becomes ek (matka, matek), and a bare -a drops away (mama, mam). Nouns with a
        // vowel before ka were caught earlier and only drop the a.
        Apply("ka=ek,ga=g,ea=ei,ua=ui,oa=oi,a=", L, pgen);
    }
    SetForm(s::pgen, pgen);

    // 9. Plural dative.
    std::string pdat;
    // The Digit(5) branch gives adjectival -ym or -im. Vowel-final lemmas take -om (mamom), and
    // consonant stems read the genitive (kości, kościom; nocy, nocom).
    if (Digit(5) && Apply("ka=kim,ga=gim,la=lim,ia=im,a=ym", L, pdat)) {
    } else if (Apply("a=om,i=iom,j=jom", L, pdat)) {
    } else {
        Apply("li=lom,i=iom,y=om", gen, pdat);
    }
    SetForm(s::pdat, pdat);

    // 10.-12. Plural accusative, instrumental and locative.
    SetPluralObliqueCases(
        L, pnom, pdat, "kość=kośćmi,skroń=skrońmi,dłoń=dłońmi,nić=nićmi,gałąź=gałęziami,ręka=rękami"_cp, "");
}

} // namespace pramik2
