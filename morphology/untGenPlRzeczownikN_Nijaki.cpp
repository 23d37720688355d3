// SPDX-License-Identifier: GPL-3.0-or-later
// The neuter family of the noun module (gender 4). Each case is a chain of
// rules over the lemma, its genitive or plural nominative and the code's digit
// set; the first rule that applies gives the form.
#include "morphology/untGenPlRzeczownikN.h"

#include "morphology/untGenPlRules.h"

namespace pramik2 {

using namespace pramik2::literals;
using namespace pramik2::plrules;

// Later steps reuse earlier results: dative and instrumental come from the genitive, the locative
// may copy the instrumental, the plural genitive may read the plural nominative, and the plural
// dative reads one of those two. Reordering the steps would break these forms.
void TOdmianaPolskiRzeczownik::DeclineNeuter() {
    namespace s = nounslot;
    const std::string L = workLemma_;

    // 0. Indeclinable nouns.
    SetForm(s::nom, L);
    // A noun declines only if pattern_ is not 9, it is not banjo, and it ends in e, o, ę or um.
    // For example, menu fails the ending test, so FillAll gives the lemma to every slot.
    const bool declines = pattern_ != 9 && !In(L, "<banjo>") && (EndsAny(L, "e,o,ę"_cp) || Ends(L, "um"));
    if (!declines) {
        FillAll(L);
        return;
    }

    // 1. Genitive.
    std::string gen;
    // Faksymile keeps the lemma as genitive. The Digit(5) branch gives the adjectival -ego
    // (Zakopane, Zakopanego). Listed ę-nouns take -enia (imię, imienia), and other ę-nouns take
    // -ęcia (cielę, cielęcia).
    if (In(L, "<faksymile><facsimile>")) {
        gen = L;
    } else if (Digit(5) && Apply("e=ego", L, gen)) {
    } else if (Apply("e=a,o=a,um=um", L, gen)) {
    } else if (In(L, "<brzemię><ciemię><imię><nasienie><plemię><przedramię><ramię><siemię><strzemię><szlemię>"
                     "<wymię><znamię><ślemię>"_cp) &&
               Apply("ę=enia"_cp, L, gen)) {
    } else {
        Apply("ę=ęcia"_cp, L, gen);
    }
    SetForm(s::gen, gen);

    // 2. Dative.
    std::string dat;
    // The dative comes from the genitive: -ego becomes -emu and -a becomes -u (okna, oknu). Any
    // other genitive is copied as it stands.
    if (!Lookup(L, "południe=południowi"_cp, dat) && !Apply("ego=emu,a=u", gen, dat)) dat = gen;
    SetForm(s::dat, dat);

    // 3. Accusative.
    SetForm(s::acc, L);

    // 4. Instrumental.
    std::string ins;
    // Codes containing 55, and Zakopane, add m to the lemma (Zakopanem). Otherwise the genitive is
    // rewritten, with longer endings listed ahead of -ego and -a, for example łóżka becomes
    // łóżkiem.
    if (In(L, "<Zakopane>") || Pos("55", nounCode_) > 0) {
        ins = L + "m";
    } else if (!Apply("kiego=kim,giego=gim,lego=lim,iego=im,ego=ym,ka=kiem,ga=giem,a=em", gen, ins)) {
        ins = gen;
    }
    SetForm(s::ins, ins);

    // 5. Locative.
    std::string loc;
    // For o-nouns the list gives the consonant change (auto, aucie). The Digit(5) branch repeats
    // the instrumental. E- and ę-nouns take the genitive with -a turned to -u (pola, polu;
    // imienia, imieniu).
    if (Lookup(L,
               "dobro=dobru,zło=złu,ciasto=cieście,ciało=ciele,gniazdo=gnieździe,miasto=mieście,"
               "trójmiasto=trójmieście,światło=świetle,lato=lecie"_cp,
               loc)) {
    } else if (Ends(L, "o") && Apply("sto=ście,to=cie,zdo=ździe,do=dzie,zło=źle,sło=śle,ło=le,ro=rze,smo="
                                     "śmie,ko=ku,go=gu,ho=hu,"
                                     // A stem in j or in a hard hushing consonant takes -u, as -ce does
                                     // (jaju, płucu).
                                     "jo=ju,co=cu,czo=czu,szo=szu,żo=żu,rzo=rzu,dzo=dzu,"
                                     "io=iu,o=ie"_cp,
                                     L, loc)) {
    } else if (Digit(5)) {
        loc = ins;
    } else if (EndsAny(L, "ę,e"_cp) && Apply("a=u,e=e", gen, loc)) {
    } else {
        // Nouns in -um keep the lemma (muzeum).
        loc = L;
    }
    SetForm(s::loc, loc);

    // 6. Vocative.
    SetForm(s::voc, L);

    // 7. Plural nominative.
    std::string pnom;
    // The Digit(5) branch keeps -e; other e-nouns take -a (pole, pola). Ę-nouns read the genitive
    // (imienia, imiona; cielęcia, cielęta).
    if (Lookup(L, "nasienie=nasiona,oko=oczy,ucho=uszy,dziecko=dzieci,ziele=zioła", pnom)) {
    } else if (In(L, "<faksymile><facsimile>") && Apply("e=ia", L, pnom)) {
    } else if (EndsAny(L, "e") && Apply(Digit(5) ? "e=e" : "e=a", L, pnom)) {
    } else if (EndsAny(L, "ę"_cp) && Apply("enia=ona,ęcia=ęta"_cp, gen, pnom)) {
    } else {
        Apply("um=a,o=a", L, pnom);
    }
    SetForm(s::pnom, pnom);

    // 8. Plural genitive.
    std::string pgen;
    // In this chain, word lists come before the ending rules they would otherwise meet. For
    // example, słowo is caught by RaiseLastVowel(DropLast) and gives słów, not the bare -o drop.
    if (Lookup(L,
               "radio=radiów,studio=studiów,przysłowie=przysłów,oko=oczu,ucho=uszu,nasienie=nasion,dzieci="
               "dzieci,"
               "złoże=złóż,drewno=drewien,gówno=gówien,gumno=gumien,płótno=płócien,"
               "półpłótno=półpłócien,ziarno=ziarn,jarzmo=jarzm,pasmo=pasm,ziele=ziół,dziecko=dzieci"_cp,
               pgen)) {
    } else if (In(L, "<faksymile><facsimile>") && Apply("e=iów"_cp, L, pgen)) {
    } else if (In(L, "<morze><pole><Morze><zboże><łoże>"_cp)) {
        // Every o becomes ó and the final letter is dropped: morze gives mórz.
        pgen = DropLast(ReplaceAllText(L, "o", "ó"_cp));
    } else if (Digit(5) && Apply("ie=ich,le=lich,e=ych", L, pgen)) {
    } else if (EndsAny(L, "e") &&
               Apply(Digit(4) ? "ie=i,le=li,rze=rzy,sze=szy,cze=czy,dze=dzy,ce=cy,że=ży,e=y"_cp.view()
                              : "cie=ć,nie=ń,zie=ź,sie=ś,e="_cp.view(),
                     L, pgen)) {
    } else if (In(L, "<czoło><dobro><dwusłowo><półsłowo><sioło><supersłowo><słowo><zioło><koło><półświęto>"
                     "<święto>"_cp)) {
        pgen = RaiseLastVowel(DropLast(L));
    } else if (In(L, "<mięsko><błocko><manko>"_cp) && Apply("ko=ek", L, pgen)) {
    } else if (Apply("sko=sk", L, pgen)) {
    } else if (EndsWithAnyAfterSet(L, Vowels(), "ko", true) && Apply("ko=k", L, pgen)) {
    } else if (Apply("ko=ek", L, pgen)) {
    } else if (In(L, "<karło><rzemiosło><truchło>"_cp) && Apply("o=", L, pgen)) {
    } else if (
        Digit(7) ||
        In(L,
           "<berło><biodro><chuchro><czółno><cło><dno><futro><jądro><kojądro><kowłókno><lustro>"
           "<międzypiętro><okno><olstro><piekło><piętro><podpiętro><podziarno><puzdro><półpiętro><półsukno>"
           "<srebro><sukno><szkło><tarło><tło><wiadro><włókno><zgrzebło><zło><źdźbło><łajno><żebro><Brno>"
           "<ciepło>"_cp)) {
        // The final o is dropped, and InsertMobileE places the mobile e in the cluster (okno,
        // okien).
        pgen = InsertMobileE(DropLast(L));
    } else if (Apply("dło=deł,tło=teł,sło=seł,zło=zeł,gno=gien,gło=gieł,io=iów,o="_cp, L, pgen)) {
    } else if (EndsAny(L, "ę"_cp) && Apply("ęta=ąt,ona=on"_cp, pnom, pgen)) {
    } else {
        // Nouns in -um become -ów (muzeum, muzeów).
        Apply("um=ów"_cp, L, pgen);
    }
    SetForm(s::pgen, pgen);

    // 9. Plural dative.
    std::string pdat;
    // The Digit(5) branch turns -ch into -m (Zakopanych, Zakopanym). Other nouns read the plural
    // nominative (pola, polom).
    if (Digit(5))
        Apply("ch=m", pgen, pdat);
    else
        Apply("a=om,i=iom,y=om", pnom, pdat);
    SetForm(s::pdat, pdat);

    // 10.-12. Plural accusative, instrumental and locative.
    SetPluralObliqueCases(L, pnom, pdat, "dziecko=dziećmi,oko=oczyma,ucho=uszami,słowo=słowami"_cp, "");
}

} // namespace pramik2
