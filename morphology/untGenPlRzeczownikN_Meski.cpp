// SPDX-License-Identifier: GPL-3.0-or-later
// The masculine family of the noun module (genders 0, 1 and 2): ordered rules
// per case, exception lists first, then rules by the ending of the lemma or of
// the genitive, with the code's pattern digit and digit set choosing between
// alternatives. Each case is a chain: the first rule that applies gives the form.
#include "morphology/untGenPlRzeczownikN.h"

#include "morphology/untGenPlRules.h"

namespace pramik2 {

using namespace pramik2::literals;
using namespace pramik2::plrules;

// The cases are built in order, because each one feeds the next: the genitive first, then the
// oblique stem O taken from it, then the other singular cases from the genitive or O, then pnom,
// pgen and pdat, and finally the plural accusative, instrumental and locative from those.
void TOdmianaPolskiRzeczownik::DeclineMasculine() {
    namespace s = nounslot;
    // L is a copy of the lemma, while stem aliases stem_, so the changes made to it at the
    // consonant step stay in the module.
    const std::string L = workLemma_;
    std::string& stem = stem_;
    // Nouns in -ia that decline like adjectives in the singular.
    const bool hrabia = In(L, "<hrabia><burgrabia><margrabia><wicehrabia><sędzia>"_cp);

    // 0. Indeclinable nouns.
    SetForm(s::nom, L);
    // Pattern 9, a final ą or u, or a final e without pattern 5 means indeclinable: all 13 slots
    // repeat the lemma, and the plural stays filled. With pattern 5 a lemma in -e goes on to the
    // adjectival genitive -ego.
    if (pattern_ == 9 || EndsAny(L, "ą,u"_cp) || (Ends(L, "e") && pattern_ != 5)) {
        FillAll(L);
        return;
    }

    // 1. Genitive. The a-stem mark: the noun declines like a feminine noun in -a.
    bool aStem = false;
    std::string gen;
    // Each branch of this chain writes gen in its condition, which is why the bodies are empty;
    // the first rule that succeeds gives the genitive, e.g. tydzień gives tygodnia.
    if (Lookup(
            L,
            "ojciec=ojca,Ojciec=Ojca,praojciec=praojca,kozioł=kozła,osioł=osła,kocioł=kotła,chrzest=chrztu,"
            "dech=tchu,przeddzień=przedednia,deszcz=deszczu,tydzień=tygodnia,garniec=garnca,kwiecień="
            "kwietnia,"
            "kościół=kościoła,świat=świata,sąsiad=sąsiada,ksiądz=księdza"_cp,
            gen)) {
    } else if (In(L, "<Czarnogórzec><czerwonoskórzec><marzec><Marzec><dworzec><kobierzec><korzec><kwarzec>"
                     "<proporzec><wzorzec><mędrzec><starzec><gróboskórzec><nurzec>"_cp) &&
               Apply("rzec=rca", L, gen)) {
    } else if (In(L, "<karzeł><orzeł><Orzeł>"_cp) && Apply("rzeł=rła"_cp, L, gen)) {
    } else if (In(L, "<przechodzień><przychodzień><dzień><grudzień><pracodzień>"_cp) &&
               Apply("dzień=dnia"_cp, L, gen)) {
    } else if (EndsWithVowel(stem)) {
        if (EndsAny(stem, "ą,ó,u"_cp)) {
            gen = stem;
        } else if (Ends(stem, "e")) {
            // Example: "Goethe" with pattern 5 gives "Goethego". Digit 6 marks a foreign spelling,
            // which keeps the e and adds the ending after an apostrophe.
            if (pattern_ == 5)
                gen = stem + "go";
            else if (Digit(6) && pattern_ == 1)
                gen = stem + "'a";
            else if (Digit(6))
                gen = stem + "'u";
            else
                gen = stem;
        } else if (Ends(stem, "ę"_cp)) {
            Lookup(L, "książę=księcia,arcyksiążę=arcyksięcia"_cp, gen);
        } else if (Ends(stem, "i")) {
            Apply("li=lego,i=iego", stem, gen);
        } else if (Apply("ay=aya,ey=eya,oy=oya", stem, gen)) {
        } else if (Ends(stem, "y")) {
            if (Digit(6))
                gen = stem + "'ego";
            else
                Apply("y=ego", stem, gen);
        } else if (Ends(stem, "o")) {
            // Fredro stands for the surnames in -o that decline like nouns in -a.
            if (In(L, "<Fredro><mafiozo><rębajło><strachajło><wykidajło><chamojło>"_cp)) {
                // The listed lemmas in -o decline like a-stems: Fredro gives Fredry, and aStem
                // selects the feminine-like endings of the later cases.
                Apply("o=y", L, gen);
                aStem = true;
            } else {
                Apply("o=a", stem, gen);
            }
        } else if (Ends(stem, "a")) {
            if (hrabia) {
                Apply("ia=iego", L, gen);
            } else {
                // Rules are tried in the listed order, so -ia, -ja and the vowel-plus-ja groups
                // are matched before the plain a=y; poeta gives poety.
                Apply("ia=i,la=li,ga=gi,ka=ki,aja=ai,oja=oi,eja=ei,uja=ui,yja=yi,ja=ji,a=y", stem, gen);
                aStem = true;
            }
        }
    } else {
        // A soft final consonant is spelled with i before an ending (koń gives stem koni, then
        // konia). Only when none applies does digit 6 add i after a labial consonant.
        if (!ApplyInPlace("ń=ni,ś=si,ź=zi,ć=ci"_cp, stem) && Digit(6) && EndsAny(stem, "b,f,m,p,w"))
            stem += "i";
        const bool notPersonal =
            gender_ == TRodzaj::MasculineInanimate || gender_ == TRodzaj::MasculineAnimate;
        // These lists fix the ending whatever the pattern: -a for the first one, -u for the
        // second.
        if (notPersonal && In(L, "<antrykot><bufor><cekin><for><grot><kilof><klaps><konar><konidiofor><konus>"
                                 "<kotlet><lambrekin>"
                                 "<liczman><mat><piorun><płat><rentgen><tost><wywijas><zadzior><śmigus><"
                                 "śrubokręt><bilard><motor>"
                                 "<mostek><token><blog>"_cp)) {
            gen = stem + "a";
        } else if (notPersonal &&
                   In(L,
                      "<Dublin><bakłażan><bar><blezer><cirrus><cumulus><folder><jodofor><jonnofor><kantor>"
                      "<karpofor><kilogramometr><kilwater><kostur><kłus><lumen><luminafor><luminofor><migdał>"
                      "<osmofor><por><porofor><puf><sandał><skotofor><zefir><toner><adapter><tłok>"_cp)) {
            gen = stem + "u";
        } else if (gender_ == TRodzaj::MasculineInanimate) {
            // The default for inanimate nouns: pattern 1 gives -u (dom, domu), any other pattern
            // gives -a.
            gen = stem + (pattern_ == 1 ? "u" : "a");
        } else if (!Lookup(L, "wół=wołu,bawół=bawoła"_cp, gen)) {
            // Personal and animate nouns take -a, apart from the wół and bawół pairs.
            gen = stem + "a";
        }
    }
    SetForm(s::gen, gen);

    // 2. Oblique stem: the genitive without its ending -a or -u.
    const std::string O = EndsAny(gen, "a,u") ? DropLast(gen) : std::string();

    // 3. Dative.
    std::string dat;
    // Example: "kota" gives "kotu" through the listed nouns, "domu" gives "domowi", an adjectival
    // "Goethego" gives "Goethemu"; for sen and bez the dative stays the genitive.
    if (hrabia && Apply("ia=iemu", L, dat)) {
    } else if (Apply("ego=emu", gen, dat)) {
    } else if (In(L, "<książę><arcyksiążę><ojciec><Ojciec><praojciec><pan><Pan><waćpan><bóg><Bóg><świat><kot>"
                     "<kat>"
                     "<diabeł><pies><kozioł><osioł><lew><chłopiec><ksiądz><brat>"_cp) &&
               Apply("a=u", gen, dat)) {
    } else if (In(L, "<człek><kiep><dziad><chłop><łeb>"_cp) && Apply("a=u", gen, dat)) {
    } else if (In(L, "<sen><bez>") && Apply("u=u", gen, dat)) {
    } else if (Apply("a=owi,u=owi", gen, dat)) {
    } else if (aStem && Apply("ki=ce,gi=dze,i=i", gen, dat)) {
    } else if (Ends(gen, "y")) {
        // A genitive in -y loses it and the stem is softened by its ending, or takes -ie: "poety"
        // gives "poecie", "Fredry" gives "Fredrze". Longer groups such as "st" come before "t" so
        // that they match first.
        dat = DropLast(gen);
        if (!ApplyInPlace(
                "ch=sze,czn=cznie,szn=sznie,st=ście,zd=ździe,zn=źnie,sn=śnie,cz=czy,sz=szy,rz=rzy,dz=dzy,"
                "c=cy,t=cie,d=dzie,r=rze,h=że,ł=le"_cp,
                dat))
            dat += "ie";
    }
    SetForm(s::dat, dat);

    // 4. Accusative.
    std::string acc;
    if (hrabia && Apply("ia=iego", L, acc)) {
    } else if (Apply("a=ę"_cp, L, acc)) {
    } else if (aStem && Apply("o=ę"_cp, L, acc)) {
    } else {
        // When no ending rule applies, inanimate nouns take the nominative as accusative, and the
        // others the genitive.
        acc = gender_ == TRodzaj::MasculineInanimate ? L : gen;
    }
    SetForm(s::acc, acc);

    // 5. Instrumental.
    std::string ins;
    // Example: "Fredro" gives "Fredrą", "hrabia" gives "hrabią"; consonant stems add -em to O,
    // with k and g keeping their softness (ptak gives ptakiem).
    if (hrabia && Apply("ia=ią"_cp, L, ins)) {
    } else if (aStem && Apply("a=ą,o=ą"_cp, L, ins)) {
    } else if (Ends(gen, "ego") && Ends(L, "e")) {
        // A name in -e keeps it before -m: Goethem, and Charliem after an i.
        Apply("ego=em", gen, ins);
    } else if (Apply("iego=im,lego=lim,y'ego=ym", gen, ins)) {
    } else if (Ends(gen, "ego")) {
        Apply("ego=ym", gen, ins);
    } else if (!O.empty()) {
        Apply("k=kiem,g=giem,=em", O, ins);
    }
    SetForm(s::ins, ins);

    // 6. Locative.
    std::string loc;
    if (hrabia && Apply("ia=i", L, loc)) {
    } else if (Ends(gen, "ego")) {
        // Adjectival nouns share the instrumental form, e.g. Goethem.
        loc = ins;
    } else if (Apply("iego=im,lego=lim,y'ego=ym,ego=ym", gen, loc)) {
    } else if (aStem) {
        // a-stems share the dative form, e.g. Fredrze.
        loc = dat;
    } else if (Lookup(L, "powiat=powiecie,oddział=oddziale"_cp, loc)) {
    } else if (In(L, "<pan><Pan><waćpan><syn><dom><sukinsyn><skurwysyn>"_cp)) {
        loc = L + "u";
    } else {
        std::string W = O;
        // The listed nouns also change a stem vowel before softening, so that kwiat gives kwiecie
        // and kościół gives kościele.
        if (In(L, "<anioł><archanioł><sąsiad><dojazd><kwiat><las><najazd><obiad><objazd><odjazd><podjazd><"
                  "pojazd>"
                  "<przejazd><przyjazd><rozjazd><wiatr><wjazd><wyjazd><zajazd><zjazd><kościół><popiół><świat>"
                  "<wszechświat><oddział>"_cp))
            W = ReplaceLastOf(W, 'a', 'o', 'e');
        // Softened endings come first, the hard ones with -u next, the labials and other plain
        // consonants with -ie last; an empty W leaves the locative unset.
        if (Apply("sn=śnie,zn=źnie,sł=śle,zł=źle,ł=le,st=ście,t=cie,zd=ździe,d=dzie,r=rze"_cp, W, loc)) {
        } else if (EndsAny(W, "i,l,j,y,cz,rz,sz,ż,k,g,h,c,dz"_cp)) {
            loc = W + "u";
        } else if (EndsAny(W, "b,f,m,n,p,s,v,w,x,z")) {
            loc = W + "ie";
        } else if (!W.empty()) {
            loc = W + "u";
        }
    }
    SetForm(s::loc, loc);

    // 7. Vocative.
    std::string voc;
    if (In(L, "<książę><arcyksiążę>"_cp)) {
        // książę and arcyksiążę keep the nominative in the vocative.
        voc = L;
    } else if (Lookup(
                   L,
                   "Chrystus=Chryste,lud=ludu,dziad=dziadu,Kozak=Kozacze,pan=panie,waćpan=waćpanie,Pan=Panie,"
                   "ksiądz=księże,człek=człeku,człowiek=człowieku,bóg=boże,Bóg=Boże,Jezus=Jezu"_cp,
                   voc)) {
    } else if (In(L, "<ojciec><Ojciec><praojciec><chłopiec><chciwiec><głupiec><malec><strzelec><tubylec>"
                     "<zagorzalec><zarozumialec><zuchwalec><zwyrodnialec><cudzoziemiec><gorliwiec><krajowiec>"
                     "<kupiec>"
                     "<niegodziwiec><obcokrajowiec><obrzydliwiec><poczciwiec><szubrawiec><wędrowiec><krawiec>"
                     "<światowiec><wielkoświatowiec><skąpiec>"_cp) &&
               Apply("c=cze,k=cze", O, voc)) {
    } else if (aStem && Apply("o=o", L, voc)) {
    } else if (Apply("i=i,y=y,a=o,o=u", L, voc)) {
    } else if (Digit(5)) {
        voc = L;
    } else {
        // Otherwise the vocative repeats the locative: kot gives kocie.
        voc = loc;
    }
    SetForm(s::voc, voc);

    // 8. Plural.
    if (In(L, "<Noe><Jozue>")) {
        // Returning here leaves every plural slot unset.
        singularOnly_ = true;
        return;
    }

    std::string pnom;
    if (Lookup(L,
               "człowiek=ludzie,praczłowiek=praludzie,podczłowiek=podludzie,nadczłowiek=nadludzie,rok=lata,"
               "megawatorok=megawatolata,Czech=Czesi,Włoch=Włosi,mnich=mnisi,ksiądz=księża,dzień=dni,śmieć="
               "śmieci,"
               "anioł=aniołowie,archanioł=archaniołowie,brat=bracia,sąsiad=sąsiedzi,książę=książęta,"
               "arcyksiążę=arcyksiążęta,zakrystian=zakrystiani,diabeł=diabły,Polak=Polacy,mafiozo=mafiozi"_cp,
               pnom)) {
    } else if (In(L, "<cygan><Cygan><krajan><Hiszpan>")) {
        pnom = L + "ie";
    } else if (hrabia && Apply("a=owie", L, pnom)) {
    } else if (!O.empty()) {
        // A "33" anywhere in the renumbered code, or digit 3 alone, gives -owie; digit 2, with or
        // without 3, gives the softened personal plural (student gives studenci), and only without
        // 3 does h give hy.
        if (Pos("33", nounCode_) > 0) {
            pnom = O + "owie";
        } else if (Digit(2) && Digit(3)) {
            Apply("k=cy,g=dzy,c=cy,r=rzy,st=ści,d=dzi,t=ci,=i"_cp, O, pnom);
        } else if (Digit(3)) {
            pnom = O + "owie";
        } else if (Digit(2)) {
            Apply("k=cy,g=dzy,c=cy,r=rzy,st=ści,d=dzi,t=ci,h=hy,=i"_cp, O, pnom);
        } else if (gender_ == TRodzaj::MasculineInanimate && EndsAny(L, "ans,ons") &&
                   !In(L, "<sekans><cosecans><kosekans><renesans><Renesans>")) {
            // Inanimate nouns in -ans and -ons take -e, except the listed ones, which fall through
            // to -y.
            pnom = O + "e";
        } else if (gender_ == TRodzaj::MasculinePersonal && Ends(L, "anin")) {
            Apply("anin=anie", L, pnom);
        } else if (EndsAny(O, "j,i,y,l,cz,rz,sz,ż,c,dz"_cp) || (Digit(6) && EndsAny(O, "ch,sh"))) {
            // Digit 6 marks a word in its foreign spelling: its -ch and -sh are hushing
            // sounds (sandwiche, squashe).
            pnom = O + "e";
        } else if (EndsAny(O, "k,g")) {
            // After k and g the plural ending is -i (ptaki); other stems get -y (koty).
            pnom = O + "i";
        } else {
            pnom = O + "y";
        }
    } else if (Ends(gen, "go")) {
        // An apostrophe genitive marks a foreign adjectival name, which has no plural; the return
        // leaves the plural slots empty.
        if (Ends(gen, "'ego")) {
            singularOnly_ = true;
            return;
        }
        if (L == "narzeczony")
            pnom = "narzeczeni";
        else if (Digit(3))
            Apply("y=owie", L, pnom);
        else if (gender_ == TRodzaj::MasculinePersonal)
            // As the adjective: -ony softens to -eni (uczony - uczeni, oskarżony -
            // oskarżeni), except after ł, w and r (czerwony - czerwoni).
            Apply("ki=cy,gi=dzy,chy=si,hy=si,cy=cy,czy=czy,dy=dzi,sły=śli,zły=źli,ły=li,łony=łoni,wony=woni,"
                  "rony=roni,ony=eni,zny=źni,sny="
                  "śni,"
                  "ry=rzy,szy=si,sty=ści,ty=ci,ży=zi,y=i,i=i"_cp,
                  L, pnom);
        else
            Apply("y=e,li=le,i=ie", L, pnom);
    } else if (aStem) {
        // Capitalised a-stems in -o, such as Fredro, are taken as surnames and have no plural.
        if (Ends(L, "o") && StartsUpper(L)) {
            singularOnly_ = true;
            return;
        }
        if (In(L, "<antypoda><kauzyperda><dławiduda>"))
            Apply("da=dy", L, pnom);
        else if (In(L, "<woźnica><Woźnica><pijanica>"_cp))
            Apply("a=e", L, pnom);
        else if (In(L, "<mężczyzna>"_cp))
            Apply("zna=źni"_cp, L, pnom);
        else if (In(L, "<dziadyga><kamedula><satrapa>"))
            Apply("a=i", L, pnom);
        else if (In(L, "<dziadzia>"))
            Apply("a=owie", L, pnom);
        else if (
            In(L,
               "<mąciwoda><nosiwoda><przybłęda><skarżypyta><wagabunda><wiercipięta><woziwoda><łachudra>"
               "<ciamajda><fujara><maruda><niecnota><niedojda><niedorajda><znajda><zrzęda><satelita>"
               "<gamajda><niezdara><chamojło><ciura><klecha><przechrzta><rębajło><safanduła><sknera>"
               "<strachajło><wychrzta><wykidajło><zadziora><sierota><golibroda><haraburda><hałaburda>"
               "<kostera><moczygęba><moczymorda><paliwoda><przechera><srajda><ślamazara><ględa><kwękała>"_cp))
            Apply("a=y,o=y", L, pnom);
        else if (Digit(3))
            Apply("a=owie", L, pnom);
        else if (Digit(2))
            Apply("ka=cy,ga=dzy,sta=ści,ta=ci,zda=ździ,da=dzi,ra=rzy,za=zi,a=y,o=y"_cp, L, pnom);
        else
            Apply("ca=cy,dza=dze,sza=sze,cza=cze,rza=rze,ża=że,ka=cy,ga=dzy,sta=ści,ta=ci,zda=ździ,da=dzi,ra="
                  "rzy,"
                  "za=zi,la=le,ja=je,a=y,o=y"_cp,
                  L, pnom);
    }
    // Set whatever the branch, so a lemma that matched no plural rule gets pnom from whatever the
    // chain left.
    SetForm(s::pnom, pnom);

    // Plural genitive.
    std::string pgen;
    if (Lookup(
            L,
            "miesiąc=miesięcy,pieniądz=pieniędzy,zając=zajęcy,człowiek=ludzi,praczłowiek=praludzi,"
            "podczłowiek=podludzi,nadczłowiek=nadludzi,rok=lat,megawatorok=megawatolat,przyjaciel=przyjaciół,"
            "nieprzyjaciel=nieprzyjaciół,ksiądz=księży,brat=braci,książę=książąt,arcyksiążę=arcyksiążąt,"
            "tysiąc=tysięcy,król=królów"_cp,
            pgen)) {
    } else if (hrabia && Apply("a=ów"_cp, L, pgen)) {
    } else if (Ends(L, "anin") && gender_ == TRodzaj::MasculinePersonal) {
        // Most nouns in -anin drop -in and take -ów (nin=nów); the listed ones take the bare stem
        // in -an.
        if (!Lookup(
                L,
                "Rosjanin=Rosjan,Egipcjanin=Egipcjan,Fenicjanin=Fenicjan,poganin=pogan,mieszczanin=mieszczan,"
                "ziemianin=ziemian,chrześcijanin=chrześcijan"_cp,
                pgen))
            Apply("nin=nów"_cp, L, pgen);
    } else if (!O.empty()) {
        // Digits 4 or 3 force -ów. After c, -ców is taken only when pnom ends in -cy.
        if (Digit(4) || Digit(3)) {
            pgen = O + "ów"_cp.str();
        } else if (EndsAny(O, "c") && EndsAny(pnom, "cy") && Apply("c=ców"_cp, O, pgen)) {
        } else if (Apply("l=li,j=i,i=i,y=yów,c=ców,dz=dzów"_cp, O, pgen)) {
        } else if (
            In(L, "<klucz><chrząszcz><chrabąszcz><chrząszcz><dreszcz><frencz><gąszcz><jaszcz><kecz><kleszcz>"
                  "<kocz><leszcz><miecz><mlecz><pryszcz><płaszcz><roztocz><skecz><warkocz><świerszcz>"_cp) &&
            Apply("cz=czy", O, pgen)) {
        } else if (Digit(1)) {
            // With digit 1 the hushing stems also take -ów; without it rz, ż, sz and acz take -y,
            // while cz still takes -ów.
            Apply("rz=rzów,ż=żów,sz=szów,cz=czów,=ów"_cp, O, pgen);
        } else {
            Apply("rz=rzy,ż=ży,sz=szy,acz=aczy,cz=czów,=ów"_cp, O, pgen);
        }
    } else if (Ends(gen, "go")) {
        // Adjectival nouns add -ch to the lemma: uczony gives uczonych.
        pgen = L + "ch";
    } else if (aStem) {
        if (Lookup(
                L,
                "mężczyzna=mężczyzn,kaleka=kalek,zawalidroga=zawalidrogów,cieśla=cieślów,mądrala=mądrali"_cp,
                pgen)) {
        } else if (Digit(3)) {
            // With digit 3 the a- and o-stems take -ów for the genitive plural, as for consonant
            // stems.
            Apply("a=ów,o=ów"_cp, L, pgen);
        } else if (In(L, "<magnificencja><koala>")) {
            Apply("a=i", L, pgen);
        } else if (In(L,
                      "<ciemięga><włóczęga><kuternoga><powsinoga><nieboga><rozbijaka><sługa><wyga><zabijaka>"
                      "<zawadiaka><niedołęga><wywłoka><łamaga><ciura><klecha><przechrzta><safanduła><sknera>"
                      "<wychrzta><zadziora>"_cp)) {
            Apply("a=ów"_cp, L, pgen);
        } else {
            Apply("a=ów,o=ów"_cp, L, pgen);
        }
    }
    SetForm(s::pgen, pgen);

    // Plural dative.
    std::string pdat;
    // Example: poeta gives poetom, uczony gives uczonym, and a consonant stem adds -om to O (kot,
    // kotom).
    if (Lookup(
            L,
            "człowiek=ludziom,praczłowiek=praludziom,podczłowiek=podludziom,nadczłowiek=nadludziom,rok=latom,"
            "megawatorok=megawatolatom,przyjaciel=przyjaciołom,nieprzyjaciel=nieprzyjaciołom,ksiądz=księżom,"
            "brat=braciom,książę=książętom,arcyksiążę=arcyksiążętom"_cp,
            pdat)) {
    } else if (Ends(L, "anin") && gender_ == TRodzaj::MasculinePersonal && Apply("anin=anom", L, pdat)) {
    } else if (Apply("a=om,o=om", L, pdat)) {
    } else if (Ends(gen, "go") && Apply("y=ym,i=im", L, pdat)) {
    } else if (!O.empty()) {
        pdat = O + "om";
    }
    SetForm(s::pdat, pdat);

    // Plural accusative (the genitive for masculine personal nouns), instrumental, locative.
    SetPluralObliqueCases(
        L, gender_ == TRodzaj::MasculinePersonal ? pgen : pnom, pdat,
        "człowiek=ludźmi,praczłowiek=praludźmi,podczłowiek=podludźmi,nadczłowiek=nadludźmi,rok=latami,"
        "przyjaciel=przyjaciółmi,nieprzyjaciel=nieprzyjaciółmi,ksiądz=księżmi,brat=braćmi,gość=gośćmi,"
        "liść=liśćmi,pieniądz=pieniędzmi,koń=końmi,gwóźdź=gwoździami"_cp,
        "przyjaciel=przyjaciołach,nieprzyjaciel=nieprzyjaciołach,ksiądz=księżach,brat=braciach"_cp);
}

} // namespace pramik2
