// SPDX-License-Identifier: GPL-3.0-or-later
// The irregular parts of a Polish verb paradigm, derived from the infinitive by
// ordered rule lists: the third and first person present, the masculine and
// feminine past participles, the masculine personal plural past, the second
// person imperative, the passive participle and the verbal noun. Every other
// form is an ending appended to one of these (untGenPlCzasownikN.cpp).
//
// In every chain below the first rule that applies wins; a pair list "applies"
// when one of its left sides ends the word.
#include "morphology/untGenPlCzasownikN.h"

#include "morphology/untGenPlRules.h"

namespace pramik2 {

using namespace pramik2::literals;
using namespace pramik2::plrules;
using namespace pramik2::verbslot;

namespace {

// Whole-word equality, used where a rule must hit one lemma exactly and not every lemma that
// merely ends in the same letters, as Ends and the pair lists would.
bool Is(std::string_view a, std::string_view b) {
    return a == b;
}

// The letters after which "mie"/"nie" of the present make a short imperative.
const ByteSet& ImperativeVowels() {
    // Built on the first call and reused afterwards. StemIv2 reads it when choosing between the
    // short imperative (mie→m, nie→ń) and the long one (mij, nij).
    static const ByteSet set = ByteSet::Of("AEIOUYaeiouyĄąĘÓęó"_cp);
    return set;
}

} // namespace

// Produces the third person singular present, which StemP1, StemI3m, StemIv2, StemPp and
// StemRzeczodsl all read back through Slot(p3), so it has to be stored before any of them runs.
// Verbs in ować, iwać and ywać are handled here before the general ać chain. Without that, kupować
// would reach the wać=wa pair in StemP3EndingAc and come out as kupowa instead of kupuje.
std::string TOdmianaPolskiCzasownik::StemP3() const {
    const std::string& l = workLemma_;
    std::string r;
    // Only the chować family keeps its a (schować→schowa); every other ować verb becomes uje
    // (kupować→kupuje).
    if (Ends(l, "ować"_cp)) {
        if (In(l, "<chować><dochować><knować><odchować><pochować><podchować><przechować><schować><uchować>"
                  "<wychować><zachować>"_cp))
            Apply("ać=a"_cp, l, r);
        else
            Apply("ować=uje"_cp, l, r);
        return r;
    }
    if (Ends(l, "iwać"_cp)) {
        (In(l,
            "<kiwać><okpiwać><podkpiwać><podrwiwać><pokiwać><pokpiwać><wydrwiwać><wykiwać><wykpiwać>"_cp) &&
         Apply("ać=a"_cp, l, r)) ||
            Apply("strzeliwać=strzeliwuje,kaszliwać=kaszluje,myśliwać=myśliwuje"_cp, l, r) ||
            Apply("iwać=uje"_cp, l, r);
        return r;
    }
    if (Ends(l, "ywać"_cp)) {
        // Three tiers: named pairs first (pływać→pływa), then the listed whole words that keep ywa
        // (zdobywać→zdobywa), then konywać, równywać and the general ywać=uje.
        Apply("żywać=żywa,grywać=grywa,krywać=krywa,szywać=szywa,poczywać=poczywa,supływać=supłuje,"
              "pływać=pływa"_cp,
              l, r) ||
            (In(l, "<bywać><dobywać><dogorywać><domywać><grywać><nabywać><nadrywać><narywać><nazrywać>"
                   "<nazwywać><obmywać><oborywać><obrywać><odbywać><odmywać><odrywać><omywać><podmywać>"
                   "<podrywać><pomywać><poobrywać><porywać><pozrywać><pozmywać><pozywać><przemywać>"
                   "<przebywać><przerywać><przezywać><przybywać><przypozywać><przyzywać><pływać><rozmywać>"
                   "<rozrywać><ubywać><umywać><urywać><wydobywać><wymywać><wyrywać><wyzywać><wzywać>"
                   "<zarywać><zbywać><zdobywać><zmywać><zrywać><obywać><odzywać><pozbywać><wyzbywać>"
                   "<nazywać>"_cp) &&
             Apply("ywać=ywa"_cp, l, r)) ||
            Apply("konywać=konuje,równywać=równuje,ywać=uje"_cp, l, r);
        return r;
    }
    // Every lemma that does not end in ać goes to StemP3NotA; the ać lemmas left over here go to
    // the long StemP3EndingAc chain.
    if (!Ends(l, "ać"_cp)) return StemP3NotA();
    return StemP3EndingAc();
}

// Picks the third person for lemmas in ąć, eć, ić, yć, uć, ść, źć and c. A lemma that ends in none
// of these falls through to the final return with r still empty, and the later stems then see an
// empty p3.
std::string TOdmianaPolskiCzasownik::StemP3NotA() const {
    const std::string& l = workLemma_;
    std::string r;
    if (Ends(l, "ąć"_cp)) {
        // Both the nąć pairs and the ąć pairs end in a general entry (nąć=nie, ąć=nie). So wziąć
        // misses the first list and is caught by the second as weźmie, while minąć stops at
        // nąć=nie, giving minie.
        Apply("marznąć=marznie,rznąć=rznie,znąć=źnie,snąć=śnie,nąć=nie"_cp, l, r) ||
            Apply("wziąć=weźmie,obciąć=obetnie,objąć=obejmie,dciąć=detnie,dgiąć=degnie,djąć=dejmie,"
                  "zciąć=zetnie,wzdąć=wezdmie,rozdąć=rozedmie,zpiąć=zepnie,skląć=zeklnie,wspiąć=wespnie,"
                  "spiąć=zepnie,odpiąć=odepnie,ściąć=zetnie,wszcząć=weszcznie,wciąć=wetnie,wgiąć=wegnie,"
                  "wpiąć=wepnie,zgiąć=zegnie,zdjąć=zdejmie,zmiąć=zemnie,zżąć=zeżnie,jąć=jmie,dąć=dmie,"
                  "ciąć=tnie,iąć=nie,ąć=nie"_cp,
                  l, r);
        return r;
    }
    if (Ends(l, "eć"_cp)) return StemP3EndingEc();
    if (Ends(l, "ić"_cp)) {
        // Plain ić verbs take ić=i (robić→robi). The listed bić/pić/wić/gnić words take ije
        // instead (pić→pije), and StemPp and StemIv2 later test for that ije ending.
        if (Is(l, "ognić"_cp)) return "ogni"_cp;
        (In(l, "<bić><dobić><dognić><dopić><gnić><nabić><nadgnić><nadpić><nagnić><napić><obić><odbić>"
               "<odgnić><odpić><opić><pić><pobić><podbić><podgnić><podpić><popić><powić><przebić><przegnić>"
               "<przepić><przybić><przypić><rozbić><rozpić><rozpowić><spić><spowić><ubić><ubić><upić><uwić>"
               "<wbić><wić><wpić><wybić><wygnić><wypić><wzbić><zabić><zapić><zbić><zgnić>"_cp) &&
         Apply("ić=ije"_cp, l, r)) ||
            Apply("ić=i"_cp, l, r);
        return r;
    }
    if (Ends(l, "yć"_cp)) {
        // The bare infinitive być is answered before the pair list. Prefixed lemmas go on to
        // być=będzie (przybyć→przybędzie), unless they are whole words in the yje list that
        // follows.
        if (Is(l, "być"_cp)) return "jest";
        Apply("być=będzie"_cp, l, r) ||
            (In(l, "<szyć><naszyć><obszyć><podszyć><poszyć><przeszyć><przyszyć><uszyć><wszyć><wyszyć><zaszyć>"
                   "<zeszyć><zszyć><dożyć><nadużyć><odżyć><ożyć><pożyć><przeżyć><spożyć><użyć><zużyć>"
                   "<współżyć><wyżyć><wżyć><zażyć><zżyć><żyć>"_cp) &&
             Apply("yć=yje"_cp, l, r)) ||
            (EndsAny(l, "myć,ryć,tyć,wyć"_cp) && Apply("yć=yje"_cp, l, r)) || Apply("yć=y"_cp, l, r);
        return r;
    }
    if (Ends(l, "uć"_cp)) {
        Apply("uć=uje"_cp, l, r);
        return r;
    }
    if (Ends(l, "ść"_cp)) {
        // The first two paść groups both end in padnie, with or without the code digits. For the
        // third group, code digit 8 without digit 1 selects pasie and anything else selects
        // padnie.
        if (In(l, "<podupaść><przypaść><wpaść><przepaść>"_cp) && Apply("paść=padnie"_cp, l, r)) return r;
        if (In(l, "<dopaść><opaść><podpaść><popaść><rozpaść><spaść>"_cp) && Apply("paść=padnie"_cp, l, r))
            return r;
        if (In(l, "<paść><odpaść><wypaść><upaść><napaść><zapaść>"_cp)) {
            if (Digit(8) && !Digit(1))
                Apply("paść=pasie"_cp, l, r);
            else
                Apply("paść=padnie"_cp, l, r);
            return r;
        }
        // paść=padnie is tried first because paść also ends in ść. Without that order, the generic
        // ść=sie at the end of the next list would turn it into pasie.
        Apply("paść=padnie"_cp, l, r) ||
            Apply("jść=jdzie,iść=idzie,jeść=je,kraść=kradnie,kłaść=kładzie,róść=rośnie,bóść=bodzie,"
                  "gnieść=gniecie,nieść=niesie,wieść=wiedzie,mieść=miecie,pleść=plecie,siąść=siądzie,"
                  "trząść=trzęsie,prząść=przędzie,ść=sie"_cp,
                  l, r);
        return r;
    }
    if (Ends(l, "źć"_cp)) {
        Apply("grząźć=grzęźnie,naleźć=najdzie,źć=zie"_cp, l, r);
        return r;
    }
    // For lemmas ending in c the order is: specific whole words, then strzec, then the ec pairs
    // (piec→piecze, biec→biegnie), then the ląc family, then ąc, and last the generic c=cze with
    // móc→może ahead of it.
    if (Ends(l, "c")) {
        if (l == "oblec") return "oblegnie";
        (In(l, "<przeoblec><przyoblec>") && Apply("oblec=oblecze", l, r)) ||
            Apply("strzec=strzeże"_cp, l, r) ||
            Apply("rzec=rzeknie,ciec=cieknie,piec=piecze,wlec=wlecze,siec=siecze,zapobiec=zapobiegnie,"
                  "biec=biegnie,lec=legnie,żec=żegnie,ec=eknie"_cp,
                  l, r) ||
            (In(l, "<przeląc><zląc>"_cp) && Apply("ląc=lęknie"_cp, l, r)) ||
            (In(l, "<ląc><wyląc>"_cp) && Apply("ląc=lęgnie"_cp, l, r)) ||
            (Is(l, "zaląc"_cp) && Apply("ląc=lęgnie"_cp, l, r)) ||
            (Is(l, "uląc"_cp) && Apply("ląc=lęknie"_cp, l, r)) ||
            Apply("przysiąc=przysięgnie,prząc=przęgnie,ąc=ęgnie"_cp, l, r) ||
            Apply("móc=może,tłuc=tłucze,strzyc=strzyże,c=cze"_cp, l, r);
        return r;
    }
    return r;
}

// Third person for eć lemmas, a long ordered chain. The ieć, leć and rzeć groups each have
// exception lists placed before their general pair (ieć=ieje, leć=leje, eć=y/e). The final eć=eje
// catches whatever no earlier test matched.
std::string TOdmianaPolskiCzasownik::StemP3EndingEc() const {
    const std::string& l = workLemma_;
    std::string r;
    if (In(l, "<rozumieć><dorozumieć><umieć><wyrozumieć><zrozumieć><porozumieć><śmieć>"_cp) &&
        Apply("eć=e"_cp, l, r))
        return r;
    if (Is(l, "mieć"_cp)) return "ma";
    if (Apply("chcieć=chce,pachnieć=pachnie,wiedzieć=wie"_cp, l, r)) return r;
    if (In(l, "<obrzmieć><nabrzmieć>"_cp) && Apply("ieć=ieje"_cp, l, r)) return r;
    if (EndsAny(l, "brzmieć,bździeć,chrypieć,cierpieć,lecieć,siedzieć,grzmieć,kipieć,mrowieć,musieć,"
                   "widzieć,siedzieć,pierdzieć,pomnieć,skrzypieć,swędzieć,szumieć,wisieć,śmierdzieć,"
                   "świerzbieć"_cp) &&
        Apply("ieć=i"_cp, l, r))
        return r;
    if (Apply("ieć=ieje"_cp, l, r)) return r;
    if (Is(l, "boleć"_cp) && Apply("leć=li"_cp, l, r)) return r;
    if (Is(l, "przeboleć"_cp)) return "przeboleje";
    if (In(l, "<poboleć><rozboleć><zaboleć>"_cp) && Apply("leć=li"_cp, l, r)) return r;
    if (In(l, "<pleć><opleć><wypleć>"_cp) && Apply("pleć=piele"_cp, l, r)) return r;
    if (EndsAny(l, "myśleć,woleć"_cp) && Apply("leć=li"_cp, l, r)) return r;
    if (EndsAny(l, "kaszleć,mamleć"_cp) && Apply("leć=le"_cp, l, r)) return r;
    if (EndsAny(l, "skamleć,skomleć"_cp) && Apply("leć=le"_cp, l, r)) return r;
    if (Apply("przemleć=przemiele,zemleć=zmiele,mleć=miele"_cp, l, r)) return r;
    if (Apply("leć=leje"_cp, l, r)) return r;
    if (Is(l, "dojrzeć"_cp)) return "dojrzy";
    if (In(l, "<wrzeć><zawrzeć>"_cp) && Apply("wrzeć=wrze"_cp, l, r)) return r;
    if (Apply("wrzeć=wrze"_cp, l, r)) return r;
    if (EndsAny(l, "wietrzeć,mądrzeć,tetryczeć"_cp) && Apply("eć=eje"_cp, l, r)) return r;
    if (EndsAny(l, "beczeć,bieżeć,brzęczeć,buczeć,burczeć,bzyczeć,błyszczeć,charczeć,ciurczeć,drżeć,dyszeć,"
                   "dźwięczeć,fuczeć,furczeć,huczeć,jojczeć,jęczeć,kawęczeć,klęczeć,krzyczeć,kwiczeć,"
                   "kwęczeć,leżeć,meczeć,miauczeć,milczeć,mruczeć,muczeć,myczeć,obejrzeć,patrzeć,piszczeć,"
                   "pluszczeć,podejrzeć,przejrzeć,ryczeć,rżeć,sklamrzeć,skowyczeć,skrzeczeć,skuczeć,"
                   "skwierczeć,spojrzeć,sterczeć,syczeć,słyszeć,terczeć,trzeszczeć,ujrzeć,warczeć,wejrzeć,"
                   "wrzeszczeć,wyjrzeć,zajrzeć,ślęczeć,świszczeć,przyjrzeć,rozejrzeć"_cp) &&
        Apply("eć=y"_cp, l, r))
        return r;
    if (EndsAny(l, "trzeć,mrzeć,drzeć,przeć,żreć"_cp) && Apply("eć=e"_cp, l, r)) return r;
    Apply("eć=eje"_cp, l, r);
    return r;
}

// Third person for ać lemmas that none of the ować/iwać/ywać branches took. Consonant groups are
// handled in turn: p, b, w, m, t, st, d, s, z, r, ł, l, j, k, g, ch, i. Each group puts its
// exceptions before its general pair, and ać=a at the end catches the rest (czytać→czyta).
std::string TOdmianaPolskiCzasownik::StemP3EndingAc() const {
    const std::string& l = workLemma_;
    std::string r;
    if (Lookup(l, "szczepać=szczepa", r)) return r;
    if (Apply("spać=śpi,ćpać=ćpa,pać=pie"_cp, l, r)) return r;
    if (Is(l, "bać"_cp)) return "boi";
    if (EndsAny(l, "dbać,bimbać,chybać,podobać"_cp) && Apply("ać=a"_cp, l, r)) return r;
    if (Apply("bać=bie"_cp, l, r)) return r;
    if (EndsAny(l, "krawać,pawać,igrawać"_cp) && Apply("awać=awa"_cp, l, r)) return r;
    if (Apply("awać=aje"_cp, l, r)) return r;
    if (Apply("trwać=trwa,rwać=rwie,zwać=zwie,wać=wa"_cp, l, r)) return r;
    if (EndsAny(l, "drzemać,kłamać,łamać,pojmać"_cp) && Apply("mać=mie"_cp, l, r)) return r;
    if (Apply("mać=ma"_cp, l, r)) return r;
    if (In(l, "<miotać><motać><namotać><odmotać><omotać><rozmotać><umotać><wymotać><zamotać>"_cp) &&
        Apply("ać=a"_cp, l, r))
        return r;
    if (Apply("miotać=miota,chybotać=chybocze,otać=ocze"_cp, l, r)) return r;
    // Bare stać: code digit 9 without digit 7 gives stanie, otherwise stoi. For the five prefixed
    // forms on the next line, digit 7 alone decides, and there digit 7 picks stoi.
    if (Is(l, "stać"_cp)) return Digit(9) && !Digit(7) ? "stanie" : "stoi";
    if (In(l, "<przestać><ustać><ostać><przystać><zastać>"_cp) &&
        (Digit(7) ? Apply("stać=stoi"_cp, l, r) : Apply("stać=stanie"_cp, l, r)))
        return r;
    if (Is(l, "postać"_cp)) return "postanie";
    if (In(l, "<obstać><odstać><wystać>"_cp) && Apply("stać=stoi"_cp, l, r)) return r;
    if (In(l, "<dostać><nastać><poprzestać><powstać><pozostać><wstać><wydostać><zaprzestać><zmartwychwstać>"
              "<zostać><przedostać><rozstać>"_cp) &&
        Apply("stać=stanie"_cp, l, r))
        return r;
    if (EndsAny(l, "rastać,korzystać,rozchełstać,szastać,sprostać"_cp) && Apply("ać=a"_cp, l, r)) return r;
    if (EndsAny(l, "chlastać,chrustać"_cp) && Apply("stać=sta"_cp, l, r)) return r;
    if (EndsAny(l, "chlustać,chłostać,świstać"_cp) && Apply("stać=szcze"_cp, l, r)) return r;
    if (Apply("stać=sta"_cp, l, r)) return r;
    if (Apply("ptać=pcze,plątać=plącze,łechtać=łechcze,cmoktać=cmokcze,bełtać=bełta"_cp, l, r)) return r;
    if (EndsAny(l, "kołatać,bechtać,rechtać"_cp) && Apply("tać=cze"_cp, l, r)) return r;
    if (Apply("tać=ta"_cp, l, r)) return r;
    if (Apply("gwizdać=gwiżdże,dać=da"_cp, l, r)) return r;
    if (In(l, "<przepasać><odpasać><opasać><podpasać><przypasać>"_cp) && Apply("pasać=pasze"_cp, l, r))
        return r;
    if (Apply("ssać=ssie"_cp, l, r)) return r;
    // pisać passes every earlier test and stops here: sać=sze gives pisze. Without this list,
    // kołysać would fall to sać=sa.
    if (EndsAny(l, "czesać,pisać,kołysać,krzesać"_cp) && Apply("sać=sze"_cp, l, r)) return r;
    if (Apply("sać=sa"_cp, l, r)) return r;
    if (Apply("grzać=grzeje"_cp, l, r)) return r;
    if (EndsAny(l, "kazać,lizać,mazać,nizać,wiązać"_cp) && Apply("zać=że"_cp, l, r)) return r;
    if (Apply("zać=za"_cp, l, r)) return r;
    if (EndsAny(l, "bazgrać,babrać,paprać,szemrać,guzdrać"_cp) && Apply("rać=rze"_cp, l, r)) return r;
    if (Apply("karać=karze,porać=pora,orać=orze,żebrać=żebrze,przebrać=przebierze,ebrać=bierze,"
              "wezbrać=wzbierze,brać=bierze,prać=pierze,rać=ra"_cp,
              l, r))
        return r;
    // For the listed słać words, code digit 6 without digit 5 selects ściele; any other digit
    // combination selects śle.
    if (In(l, "<usłać><słać><zasłać><posłać><wysłać><przesłać>"_cp) &&
        (Digit(6) && !Digit(5) ? Apply("słać=ściele"_cp, l, r) : Apply("słać=śle"_cp, l, r)))
        return r;
    if (Apply("kasłać=kasła,słać=śle,mamłać=mamle,łać=ła"_cp, l, r)) return r;
    if (In(l, "<dolać><lać><nalać><oblać><odlać><olać><podlać><polać><przelać><rozlać><ulać><wlać><wylać>"
              "<zalać><zlać>"_cp) &&
        Apply("lać=leje"_cp, l, r))
        return r;
    if (Apply("chlać=chleje,mamlać=mamle,kaszlać=kaszle,skamlać=skamle,paplać=paple"_cp, l, r)) return r;
    if (Apply("lać=la"_cp, l, r)) return r;
    if (Apply("krajać=kraje,ziajać=ziaje"_cp, l, r)) return r;
    if (Apply("zatajać=zataja,tajać=taje,łajać=łaje,bajać=baje,jać=ja"_cp, l, r)) return r;
    if (EndsAny(l, "głaskać,klaskać,mlaskać,pluskać"_cp) && Apply("skać=szcze"_cp, l, r)) return r;
    if (EndsAny(l, "gdakać,kwokać"_cp) && Apply("kać=cze"_cp, l, r)) return r;
    if (EndsAny(l, "krakać,kwakać,płakać,płukać,skakać"_cp) && Apply("kać=cze"_cp, l, r)) return r;
    if (Apply("kać=ka"_cp, l, r)) return r;
    if (Apply("czołgać=czołga,łgać=łże,gać=ga"_cp, l, r)) return r;
    if (Apply("jechać=jedzie,chać=cha"_cp, l, r)) return r;
    if (Apply("chwiać=chwieje,dziamdziać=dziamdzia,dziać=dzieje,śmiać=śmieje"_cp, l, r)) return r;
    if (In(l, "<nasiać><nawiać><obsiać><odsiać><odwiać><owiać><piać><posiać><powiać><przesiać><przewiać>"
              "<przywiać><rozsiać><rozwiać><siać><usiać><wiać><wsiać><wysiać><wywiać><wypiać><wyziać><zapiać>"
              "<zasiać><zawiać><ziać><zwiać>"_cp) &&
        Apply("iać=ieje"_cp, l, r))
        return r;
    Apply("ać=a"_cp, l, r);
    return r;
}

// First person singular present, built from the stored p3 slot, not from the lemma. An empty p3
// gives an empty result. The branch is chosen by p3's last letter: e, i, or y/a.
std::string TOdmianaPolskiCzasownik::StemP1() const {
    const std::string& l = workLemma_;
    const std::string p3 = Slot(verbslot::p3);
    std::string r;
    if (p3.empty()) return r;
    if (Ends(p3, "e")) {
        if (Ends(l, "wiedzieć"_cp) ||
            In(l, "<rozumieć><umieć><wyrozumieć><zrozumieć><porozumieć><śmieć>"_cp)) {
            // These verbs add m instead of the usual ę, so wie→wiem and rozumie→rozumiem.
            Apply("e=em", p3, r);
            return r;
        }
        Apply("pierze=piorę,bierze=biorę,weźmie=wezmę,jedzie=jadę,niesie=niosę,gniecie=gniotę,miecie=miotę,"
              "wiedzie=wiodę,wlecze=wlokę,plecie=plotę,wiezie=wiozę,rwie=rwę,zwie=zwę,jmie=jmę,dmie=dmę,"
              "dzie=dę,cie=tę,ssie=ssę,sie=sę,zie=zę"_cp,
              p3, r) ||
            (Ends(l, "ać"_cp) && Apply("cze=czę,że=żę,rze=rzę"_cp, p3, r)) ||
            Apply("cze=kę,że=gę,rze=rę,śnie=snę,źnie=znę,nie=nę,ce=cę,e=ę"_cp, p3, r);
        return r;
    }
    if (Ends(p3, "i")) {
        // Softened i stems harden before ę (nosi→noszę, płaci→płacę); the generic i=ię gives
        // robi→robię.
        Apply("czci=czczę,rzci=rzczę,ści=szczę,ździ=żdżę,ei=eję,oi=oję,ai=aję,dzi=dzę,ci=cę,si=szę,zi=żę,"
              "li=lę,pomni=pomnę,ni=nię,i=ię"_cp,
              p3, r);
        return r;
    }
    // y becomes ę (słyszy→słyszę) and a becomes am (czyta→czytam).
    Apply("y=ę,a=am"_cp, p3, r);
    return r;
}

// Masculine third person singular past (the ł form), which StemI3f, StemI6m, StemPp and
// StemRzeczodsl read back through Slot(i3m). It must be stored after p3, because the ść and c
// branches choose their consonant from p3.
std::string TOdmianaPolskiCzasownik::StemI3m() const {
    const std::string& l = workLemma_;
    const std::string p3 = Slot(verbslot::p3);
    std::string r;
    // Within nąć, the listed verbs drop the ną (marznąć→marzł) and the rest keep it (minąć→minął).
    // The word lists are tried before the general nąć=nął.
    if (Ends(l, "nąć"_cp)) {
        Apply("rosnąć=rósł,więznąć=wiązł,grzęznąć=grzązł"_cp, l, r) ||
            Apply("zlęknąć=zląkł,klęknąć=kląkł,lęknąć=ląkł,ulęgnąć=ulęgnął,zalęgnąć=zalągł,lęgnąć=lągł,"
                  "przysięgnąć=przysiągł,dosięgnąć=dosięgnął,przeschnąć=przesechł,eschnąć=sechł,schnąć=sechł,"
                  "blednąć=bladł,więdnąć=wiądł,przęgnąć=przągł,moknąć=mókł,ziębnąć=ziąbł,chłodnąć=chłódł,"
                  "klęsnąć=klęsł"_cp,
                  l, r) ||
            (EndsAny(l, "biegnąć,mierzchnąć,legnąć,wyknąć,bladnąć,zdechnąć"_cp) && Apply("nąć=ł"_cp, l, r)) ||
            (EndsAny(l, "obrzęknąć,klapnąć,przeniknąć,wyniknąć,cisnąć"_cp) && Apply("nąć=nął"_cp, l, r)) ||
            (EndsAny(l, "blaknąć,błysnąć,braknąć,brzydnąć,buchnąć,chrypnąć,chudnąć,cichnąć,cieknąć,cierpnąć,"
                        "czeznąć,gadnąć,gasnąć,głuchnąć,kisnąć,krzepnąć,kwitnąć,marznąć,mięknąć,mierznąć,"
                        "milknąć,niknąć,odgadnąć,pierzchnąć,prysnąć,puchnąć,pełznąć,rzednąć,siąknąć,słabnąć,"
                        "tęchnąć,stygnąć,ślepnąć,śmierdnąć,trysnąć,wilgnąć,wisnąć,żółknąć"_cp) &&
             Apply("nąć=ł"_cp, l, r)) ||
            Apply("nąć=nął"_cp, l, r);
        return r;
    }
    if (Ends(l, "eć"_cp)) {
        if (EndsAny(l, "mamleć,skamleć,skomleć,ciepleć,szczupleć,sklamrzeć,mądrzeć,wietrzeć,patrzeć"_cp) &&
            Apply("eć=ał"_cp, l, r))
            return r;
        if (In(l, "<odewrzeć><przywrzeć><rozewrzeć><wywrzeć><zewrzeć>"_cp) &&
            Apply("ewrzeć=warł,wrzeć=warł"_cp, l, r))
            return r;
        if (Is(l, "zawrzeć"_cp)) return Digit(7) && !Digit(8) ? std::string("zawrzał"_cp) : "zawarł"_cp;
        if (Is(l, "wrzeć"_cp)) return "wrzał"_cp;
        // The rzeć, mleć and pleć verbs come before eć=ał, which catches the rest
        // (widzieć→widział). Each prefixed form is listed ahead of its shorter ending so that the
        // longer match is reached first.
        Apply("przemleć=przemełł,emleć=mełł,mleć=mełł,epleć=pełł,pleć=pełł,przeżreć=przeżarł,zeżreć=zżarł,"
              "eżreć=żarł,żreć=żarł,emrzeć=marł,mrzeć=marł,przedrzeć=przedarł,edrzeć=darł,drzeć=darł,"
              "przetrzeć=przetarł,rozetrzeć=roztarł,zetrzeć=starł,etrzeć=tarł,trzeć=tarł,przeprzeć=przeparł,"
              "rozeprzeć=rozparł,zeprzeć=sparł,eprzeć=parł,wesprzeć=wsparł,przeć=parł,eć=ał"_cp,
              l, r);
        return r;
    }
    if (Ends(l, "ść"_cp)) {
        // Past stems follow the present consonant: a p3 ending in dnie or dzie gives dł
        // (kradnie→kradł), śnie or sie gives sł, and dł is the fallback.
        Apply("jeść=jadł,iść=szedł,pójść=poszedł,wzejść=wzeszedł,przejść=przeszedł,ejść=szedł,jść=szedł,"
              "gnieść=gniótł,nieść=niósł,wieść=wiódł,mieść=miótł,pleść=plótł,siąść=siadł,trząść=trząsł,"
              "prząść=prządł,bóść=bódł,kłaść=kładł"_cp,
              l, r) ||
            (EndsAny(p3, "dnie,dzie") && Apply("ść=dł"_cp, l, r)) ||
            (EndsAny(p3, "śnie,sie"_cp) && Apply("ść=sł"_cp, l, r)) || Apply("ść=dł"_cp, l, r);
        return r;
    }
    if (Ends(l, "źć"_cp)) {
        Apply("wieźć=wiózł,leźć=lazł,źć=zł"_cp, l, r);
        return r;
    }
    if (Ends(l, "c")) {
        // After the named words, p3 chooses between gł (biegnie→biegł) and kł. The last two
        // alternatives both produce kł.
        if (l == "oblec") return "obległ"_cp;
        if (Is(l, "ląc"_cp)) return "lągł"_cp;
        (In(l, "<przeoblec><przyoblec>") && Apply("oblec=oblókł"_cp, l, r)) || Apply("wlec=wlókł"_cp, l, r) ||
            (EndsAny(p3, "gnie,że"_cp) && Apply("c=gł"_cp, l, r)) ||
            (EndsAny(p3, "knie,cze") && Apply("c=kł"_cp, l, r)) || Apply("c=kł"_cp, l, r);
        return r;
    }
    // The remaining vowel stems simply swap ć for ł: pisać→pisał, robić→robił.
    Apply("ać=ał,ić=ił,ć=ł"_cp, l, r);
    return r;
}

// Feminine third person singular past, built from the stored i3m. Forms of iść and jść are handled
// first from the lemma, because szedł cannot be turned into szła by changing its ending. An empty
// i3m gives an empty result.
std::string TOdmianaPolskiCzasownik::StemI3f() const {
    const std::string& l = workLemma_;
    const std::string i3m = Slot(verbslot::i3m);
    if (Ends(l, "jść"_cp)) {
        if (Is(l, "pójść"_cp)) return "poszła"_cp;
        std::string r;
        Apply("jść=szła"_cp, l, r);
        return r;
    }
    if (Is(l, "iść"_cp)) return "szła"_cp;
    if (i3m.empty()) return {};
    std::string r;
    // Pairs that undo the vowel change of the masculine form (niósł→niosła, mógł→mogła). Anything
    // else just appends a: pisał→pisała.
    if (Apply("obsechł=obeschła,zsechł=zeschła,podsechł=podeschła,sechł=schła,ądł=ędła,ódł=odła,ągł=ęgła,"
              "ógł=ogła,ókł=okła,ąkł=ękła,ąsł=ęsła,ósł=osła,ótł=otła,ózł=ozła,ązł=ęzła,ął=ęła"_cp,
              i3m, r))
        return r;
    return i3m + "a";
}

// Masculine personal plural past. It needs i3m and, at its last step, the stored i3f, so both have
// to be built first.
std::string TOdmianaPolskiCzasownik::StemI6m() const {
    const std::string& l = workLemma_;
    const std::string i3m = Slot(verbslot::i3m);
    std::string r;
    if (Apply("ać=ali"_cp, l, r)) return r;
    if (EndsAny(l, "mamleć,skamleć,skomleć,kaszleć"_cp) && Apply("eć=ali"_cp, l, r)) return r;
    // eć verbs whose masculine ends in ał turn that into eli: widzieć gives widział, then
    // widzieli.
    if (Ends(l, "eć"_cp) && Ends(i3m, "ał"_cp) && Apply("ał=eli"_cp, i3m, r)) return r;
    // Other verbs derive it from the feminine, changing the consonant before li (niosła→nieśli,
    // wiozła→wieźli); the general ła=li gives robiła→robili.
    Apply("pachniała=pachnieli,szła=szli,wiodła=wiedli,jadła=jedli,siadła=siedli,bladła=bledli,"
          "siadła=siedli,wlokła=wlekli,niosła=nieśli,sła=śli,plotła=pletli,gniotła=gnietli,miotła=mietli,"
          "wiozła=wieźli,lazła=leźli,zła=źli,ła=li"_cp,
          Slot(verbslot::i3f), r);
    return r;
}

// Second person singular imperative, chosen by the last letter of the stored p3. An empty p3 gives
// an empty result, and a p3 ending in a letter other than i, y, e or a leaves r empty as well.
std::string TOdmianaPolskiCzasownik::StemIv2() const {
    const std::string& l = workLemma_;
    const std::string p3 = Slot(verbslot::p3);
    std::string r;
    if (p3.empty()) return r;
    if (Is(l, "mieć"_cp)) return "miej";
    if (Is(l, "być"_cp)) return "bądź"_cp;
    if (Apply("rozumieć=rozumiej"_cp, l, r)) return r;
    if (Ends(p3, "i")) {
        // The i branch ends with the catch-all ić= and ieć=, so robić→rob. The named pairs before
        // it lengthen the vowel or keep ij (chodzić→chodź, pić-type verbs such as kpić→kpij).
        Lookup(l, "tlić=tlij,widzieć=zobacz,bać=bój"_cp, r) ||
            Apply("stać=stój,spać=śpij,mleć=miel,mielić=miel,pielić=piel"_cp, l, r) ||
            (EndsAny(l, "czernić,drażnić,pełnić,waśnić,przyjaźnić"_cp) && Apply("nić=nij"_cp, l, r)) ||
            (EndsAny(l, "anić,enić,onić,unić,inić,ynić"_cp) && Apply("nić=ń"_cp, l, r)) ||
            Apply(
                "wgłębić=wgłęb,bluźnić=bluźnij,chodzić=chodź,szkodzić=szkodź,pierdolić=pierdol,młodzić=młódź,"
                "godzić=gódź,grodzić=gródź,"
                "wodzić=wódź,bździć=bździj,gzić=gzij,mszyć=mszyj,omszyć=omszyj,ozić=óź,odzić=ódź,zić=ź,"
                "zadowolić=zadowól,zespolić=zespól,solić=sól,zwolić=zwól,golić=gól,olić=ól,clić=clij,"
                "cnić=cnij,drwić=drwij,gzić=gzij,kpić=kpij,mdlić=mdlij,mścić=mścij,mglić=mglij,mszyć=mszyj,"
                "pstrzyć=pstrzyj,szklić=szklij,śnić=śnij,tkwić=tkwij,chrzcić=chrzcij,czcić=czcij,"
                "modlić=módl,ćmić=ćmij,obić=ób,owić=ów,omić=om,cić=ć,sić=ś,oić=ój,eić=ej,aić=aj,nić=nij,"
                "ić=,bździeć=bździj,rzmieć=rzmij,pomnieć=pomnij,cieć=ć,zieć=ź,sieć=ś,nieć=ń,ieć=,boleć=ból,woleć=wól,leć=l"_cp,
                l, r);
        return r;
    }
    if (Ends(p3, "y")) {
        // The y branch mostly just drops eć or yć (słyszeć→słysz, tańczyć→tańcz). The listed orzyć
        // and ożyć verbs take ó (tworzyć→twórz).
        Apply("spojrzeć=spójrz,drożyć=dróż,wilżyć=wilż"_cp, l, r) ||
            (EndsAny(l, "przysporzyć,korzyć"_cp) && Apply("orzyć=órz"_cp, l, r)) ||
            (EndsAny(l, "morzyć,tworzyć,sporzyć,upokorzyć"_cp) && Apply("orzyć=órz"_cp, l, r)) ||
            (EndsAny(l, "łożyć,mnożyć,trwożyć"_cp) && Apply("ożyć=óż"_cp, l, r)) ||
            (EndsAny(l, "lżyć,mżyć,skrzyć,pstrzyć"_cp) && Apply("yć=yj"_cp, l, r)) ||
            (EndsAny(l, "jrzeć,drżeć,rżeć"_cp) && Apply("eć=yj"_cp, l, r)) || Apply("eć=,yć="_cp, l, r);
        return r;
    }
    if (Ends(p3, "e")) {
        if (Apply("ściele=ściel,śle=ślij,stanie=stań"_cp, p3, r)) return r;
        // A p3 in aje gives aj, except that awać lemmas keep awa (dawać: daje→dawaj).
        if (Ends(p3, "aje")) {
            if (Ends(l, "jeść"_cp))
                Apply("jeść=jedz"_cp, l, r);
            else if (Ends(l, "awać"_cp))
                Apply("aje=awaj", p3, r);
            else
                Apply("aje=aj", p3, r);
            return r;
        }
        if (In(l, "<rozumieć><wyrozumieć><zrozumieć><porozumieć><umieć><śmieć>"_cp) &&
            Apply("eć=ej"_cp, l, r))
            return r;
        if (Apply("jeść=jedz,wiedzieć=wiedz,mamlać=mamlaj,mamleć=mamlaj,skamleć=skaml,skomleć=skoml,"
                  "kaszleć=kaszl,kaszlać=kaszl,łgać=łżyj,ssać=ssij,łżeć=łżyj,słać=ślij,rwać=rwij,zwać=zwij,"
                  "wziąć=weź,żreć=żryj,prząść=prządź,trząść=trząś,bóść=bódź,wzmóc=wzmóż,móc=móż"_cp,
                  l, r))
            return r;
        // For eć lemmas a p3 in rze takes yj: trzeć gives trze, then trzyj.
        if (Ends(l, "eć"_cp) && Apply("rze=rzyj", p3, r)) return r;
        if (Apply("wre=wrzyj,będzie=bądź,chce=chciej"_cp, p3, r)) return r;
        // The short mie→m and nie→ń forms are used only when CharAt at Length(p3)-3 is one of
        // ImperativeVowels. Otherwise the next line applies: ciąć gives tnie, which falls through
        // to tnij.
        if ((Ends(p3, "mie") || Ends(p3, "nie")) && ImperativeVowels().Has(CharAt(p3, Length(p3) - 3)) &&
            Apply("mie=m,nie=ń"_cp, p3, r))
            return r;
        if (Apply("mie=mij,nie=nij", p3, r)) return r;
        // The last resort drops the e and softens the consonant before it: niesie→nieś, bierze
        // falls to e= and gives bierz.
        Apply("zie=ź,sie=ś,cie=ć,nie=ń,ie=,je=j,e="_cp, p3, r);
        return r;
    }
    // czyta→czytaj. A p3 that ends in a letter no branch handles leaves r empty.
    if (Ends(p3, "a")) Apply("a=aj", p3, r);
    return r;
}

// Passive participle, masculine singular. It reads the stored p3, p6 and i3m slots, and for c
// lemmas also i6f, so all of those must exist before it runs. ać lemmas take any first
// (pisać→pisany).
std::string TOdmianaPolskiCzasownik::StemPp() const {
    const std::string& l = workLemma_;
    const std::string p3 = Slot(verbslot::p3);
    const std::string p6 = Slot(verbslot::p6);
    const std::string i3m = Slot(verbslot::i3m);
    std::string r;
    if (Apply("słonić=słonięty"_cp, l, r)) return r;
    if (EndsAny(l, "więzić,gałęziać,gałęzić"_cp) && Apply("ziać=ziany,zić=ziony"_cp, l, r)) return r;
    if (Apply("ać=any"_cp, l, r)) return r;
    if (Ends(l, "ąć"_cp)) {
        Apply("klęknąć=klęknięty,lęknąć=lęknięty,blednąć=bladły,zdechnąć=zdechły,rosnąć=rosły,snąć=śnięty,"
              "rznąć=rznięty,znąć=źnięty,nąć=nięty,ąć=ęty"_cp,
              l, r);
        return r;
    }
    // eć verbs: a p3 in eje gives ały. A non-ał masculine past turns ł into ty (trzeć→tarł→tarty).
    // The rest take eć=any (widzieć→widziany).
    if (Ends(l, "eć"_cp)) {
        (Ends(p3, "eje") && Apply("eć=ały"_cp, l, r)) || Apply("pachnieć=pachniały"_cp, l, r) ||
            (!Ends(i3m, "ał"_cp) &&
             Apply("mełł=mielony,mielił=mielony,pełł=pielony,pielił=pielony,bódł=bodzony,marł=marły,ł=ty"_cp,
                   i3m, r)) ||
            Apply("eć=any"_cp, l, r);
        return r;
    }
    if (Ends(l, "ić"_cp)) {
        (Ends(p3, "ije") && Apply("ić=ity"_cp, l, r)) || Apply("ą=ony"_cp, p6, r);
        return r;
    }
    if (Ends(l, "yć"_cp)) {
        if (In(l, "<dobyć><nabyć><obyć><odbyć><przebyć><wydobyć><wyzbyć><zbyć><zdobyć>"_cp) &&
            Apply("być=byty"_cp, l, r))
            return r;
        if (Is(l, "być"_cp)) return "były"_cp;
        (Ends(p3, "będzie"_cp) && Apply("być=były"_cp, l, r)) ||
            (Ends(p3, "yje") && Apply("yć=yty"_cp, l, r)) || Apply("ą=ony"_cp, p6, r);
        return r;
    }
    if (Ends(l, "uć"_cp)) {
        Apply("uć=uty"_cp, l, r);
        return r;
    }
    if (Ends(l, "ść"_cp)) {
        if (Apply(
                "jeść=jedzony,pójść=poszły,jść=szły,róść=rosły,siąść=siadły,bóść=bodzony,kraść=kradziony"_cp,
                l, r))
            return r;
        if (Is(l, "iść"_cp)) return "chodzony";
        // paść follows its present: padnie gives padły, pasie gives pasiony. Any other p3 leaves
        // the result empty.
        if (Ends(l, "paść"_cp)) {
            if (Ends(p3, "padnie"))
                Apply("paść=padły"_cp, l, r);
            else if (Ends(p3, "pasie"))
                Apply("paść=pasiony"_cp, l, r);
            return r;
        }
        Apply("e=ony", p3, r);
        return r;
    }
    if (Ends(l, "źć"_cp)) {
        Apply("grząźć=grzęźnięty,źć=ziony"_cp, l, r);
        return r;
    }
    if (Ends(l, "c")) {
        if (Apply("strzec=strzeżony"_cp, l, r)) return r;
        if (Apply("rzec=rzeknięty,ciec=cieknięty,zapobiec=zapobiegnięty,przęgnąć=przężony,"
                  "przysięgnąć=przysiężony"_cp,
                  l, r))
            return r;
        if (l == "oblec") return "oblężony"_cp;
        if (In(l, "<przeoblec><przyoblec>") && Apply("oblec=obleczony", l, r)) return r;
        // A p3 in nie takes its stem from the stored i6f. Other c verbs build ony from p3, so
        // piecze gives pieczony.
        if (Ends(p3, "nie"))
            Apply("ły=nięty"_cp, Slot(verbslot::i6f), r);
        else
            Apply("e=ony", p3, r);
        return r;
    }
    Apply("e=ony", p3, r);
    return r;
}

// Verbal noun. Named endings come first, then wrzeć lemmas from i3m, then eć lemmas whose present
// ends in eje, i or y, and last the stored pp participle. So it has to run after p3, i3m and pp
// are all set.
std::string TOdmianaPolskiCzasownik::StemRzeczodsl() const {
    const std::string& l = workLemma_;
    const std::string p3 = Slot(verbslot::p3);
    std::string r;
    if (Is(l, "mieć"_cp)) return "mienie";
    if (Apply("mieć=mienie,rosnąć=rośnięcie,róść=rośnięcie,chcieć=chcenie,pachnieć=pachnienie,rznąć=rznięcie,"
              "znąć=źnięcie,snąć=śnięcie,nąć=nięcie,ździeć=ździenie,dzieć=dzenie,zieć=żenie,sieć=szenie,"
              "ścieć=ścienie,cieć=cenie,jść=jście"_cp,
              l, r))
        return r;
    if (Ends(l, "wrzeć"_cp)) {
        // zawrzeć's zawarł gives zawarcie and wrzeć's wrzał gives wrzenie.
        Apply("ał=enie,rł=rcie"_cp, Slot(verbslot::i3m), r);
        return r;
    }
    // słyszeć has a p3 of słyszy, so eć=enie gives słyszenie.
    if (EndsAny(p3, "eje,i,y") && Apply("eć=enie"_cp, l, r)) return r;
    // The participle ending maps to the noun ending: pisany→pisanie, bity→bicie, robiony→robienie.
    Apply("ciony=cenie,dziony=dzenie,ony=enie,any=anie,ty=cie,siadły=siądnięcie,padły=padnięcie,ły=cie"_cp,
          Slot(verbslot::pp), r);
    return r;
}

} // namespace pramik2
