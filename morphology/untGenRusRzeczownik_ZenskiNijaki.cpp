// SPDX-License-Identifier: GPL-3.0-or-later
// Feminine nouns in -a, -â (type 21) and in the soft sign (22); neuters in -o, -e,
// -ë (31) and in -mâ (32).
#include "foundation/StrPrim.h"
#include "morphology/untGenRusRzeczownik_Internal.h"
#include "morphology/untGenRus_Rules.h"

namespace pramik2::rusnoun {

using namespace pramik2::rusrules;

namespace {

using S = RzeczSlot;

bool EndsI(std::string_view x) {
    // Tests the last character for i, or for stressed í, which the lists in this file hold as byte
    // 0xED.
    const unsigned char last = LastChar(x);
    return last == 'i' || last == 0xED; // i, í
}

// Returns a stress-class code for a type 21 word. The tests run in order and the first match
// decides, so a word in two lists gets the earlier code. In this file, 202 moves the accusative
// stress forward and the MovesToFront codes move the plural stress; 2 and 0 change neither.
int StressClass21(const Build& b) {
    const std::string& w = b.w;
    if (In(w, "<gorá><nogá><porá><ruká><şeká><vodá><doská><krohá><reká><sredá><borodá><golová><storoná>"_cp))
        return 202;
    if (In(w, "<slezá><vožžá><gubá><nozdrä><svečá><soplä><şepá><obžá>"_cp)) return 201;
    if (In(w, "<blohá><zarä><košmá><tropá>"_cp)) return 4201;
    if (In(w, "<volná><dežá><kopná><skobá><slegá><sofá><stroká><strofá><ser'gá>"_cp)) return 2014;
    if (In(w, "<tlâ>"_cp)) return 2;
    if (In(w, "<svin'ä><sem'ä>"_cp)) return 5;
    // Two-syllable words ending in nä or 'ä, and the listed words, get class 2.
    if ((b.sylW == 2 && EndsAny(w, "nä,'ä"_cp)) ||
        In(w,
           "<šveä><bahčá><bašká><glistá><grâdá><gur'bá><žará><žneä><zurná><kazná><kajmá><kisá><kargá><kistá>"_cp
           "<kišká><klűká><knâžná><kormá><korčmá><krasá><kul'tä><kumá><laptá><mečtá><mol'bá><mošná><parčá>"_cp
           "<paršá><plevá><praşá><purgá><pâtá><rabá><sajgá><stezä><stopá><sumá><taftá><tahtá><turá><fatá>"_cp
           "<fitá><hvalá><hulá><hurmá><čadrá><čalmá><čeká><čertá><četá><čredá><šleä><űlá><âgá><babaâgá>"_cp))
        return 2;
    if (In(w, "<železá><prostynä><prosforá><prosfirá><slobodá>"_cp)) return 201;
    if (In(w, "<golová><borodá><storoná>"_cp)) return 202;
    if (In(w, "<kolbasá><pastilá><skorlupá><strekozá>"_cp)) return 4;
    if (In(w, "<borozdá><boroná><polosá><skovorodá>"_cp)) return 203;
    // This is the fallback. A word of more than two syllables without an -ina or -ota ending, or
    // any word ending in stressed á or ä, gives 2; everything else gives 0.
    if ((b.sylW > 2 && !EndsAny(w, "iná,otá,ina,ota"_cp)) || EndsAny(w, "á,ä"_cp)) return 2;
    return 0;
}

bool MovesToFront(int c) {
    // These are the classes whose nominative plural, in DeclineType21, takes the stress toward the
    // front of the word.
    return c == 201 || c == 202 || c == 203 || c == 2014 || c == 4201;
}

std::string GenitivePlural21(const Build& b, const std::string& P) {
    // Builds the genitive plural of a type 21 word from the lemma w and its nominative plural P.
    // Each test returns on success, so order matters: fixed forms come first, then ending rules,
    // then the general case from P.
    const std::string& w = b.w;
    std::string r;
    if (Pairs(
            w,
            "arka=arok,zemlä=zémel',sestrá=sestër,kajma=kaëm,kabargá=kabaróg,kočergá=kočerëg,ser'gá=serëg,"_cp
            "doská=dosók,kišká=kišók,búbna=búben,knâžná=knâžón,mošná=mošón,šesternä=šesterën,korčmá=korčém,"_cp
            "košmá=košém,tűr'má=türem,t'ma=tem,sud'bá=súdeb,šutka=šutok,igruška=igrušek,nitka=nitok,"_cp
            "vesná=vësen,metlá=mëtel"_cp,
            r))
        return r;
    // A plain consonant before -ka gains o, and a j before -ka becomes e, so a lemma in -pka gives
    // -pok and one in -ajka gives -aek.
    if (EndsAny(w, "tka,pka,dka,bka,vka,ejka,ajka,âjka"_cp))
        return By(
            w, "tka=tok,tká=tók,pka=pok,pká=pók,dka=dok,dká=dók,bka=bok,bká=bók,vka=vok,vká=vók,ejka=eek,"_cp
               "éjka=éek,ajka=aek,ájka=áek,âjka=âek,äjka=äek"_cp);
    // Unstressed ka gives ok after these consonants too, and stressed ká gives ók.
    if (EndsAny(w, "mka,nka,rka,lka,fka,ska,zka,hka")) return By(w, "ka=ok,ká=ók"_cp);
    if (HushingKaGenitivePlural(w, r)) return r;
    if (EndsAny(w, "glâ,klâ,hlâ"_cp)) return By(w, "â=ej"_cp);
    if (In(w,
           "<rasprâ><dolâ><svodnâ><obža><mreža><korča><verša><semâdolâ><semenodolâ><marlâ><hodulâ><karakulâ><penâ>"_cp
           "<plutnâ><čunâ><prigoršnâ>"_cp))
        return By(w, "a=ej,â=ej,á=éj,ä=éj"_cp);
    if (In(w, "<baryšnâ><boâryšnâ><derevnâ>"_cp)) return By(w, "nâ=en'"_cp);
    // A word also found in the second list takes the form given there: prostynä gives prostynej
    // and stavnâ gives staven. kuhnâ, found only in the first list, gives kuhon'.
    if (Pairs(w, "kuhnâ=kuhon',prostynä=prostýn',stavnâ=stavnej,shodnâ=shodnej,lűtnâ=lűten,caplâ=capel'"_cp,
              r)) {
        std::string second;
        if (Pairs(w, "prostynä=prostynej,stavnâ=staven,shodnâ=shoden,lűtnâ=lűtnej"_cp, second)) r = second;
        return r;
    }
    if (In(w, "<basnâ><pesnâ><višnâ><spal'nâ><sotnâ><spletnâ><čerešnâ>"_cp)) return By(w, "'nâ=en,nâ=en"_cp);
    // bašnâ, pašnâ: the e goes between š and n, as in višnâ.
    if (EndsAny(w, "šnâ"_cp)) return By(w, "šnâ=šen"_cp);
    // sveča matches the first lookup, but its result is then replaced by the second, so the
    // function returns sveč.
    if (Pairs(w, "sveča=svečej"_cp, r)) {
        Pairs(w, "sveča=sveč"_cp, r);
        return r;
    }
    if (EndsAny(w, "flâ,plâ,vlâ,tlâ,blâ"_cp)) return By(w, "lâ=el'"_cp);
    if (EndsAny(w, "'â,'ä"_cp)) {
        if (In(w, "<ekten'â><epitim'â><manat'â><parem'â><olad'â><pevun'â>"_cp))
            return By(w, "'â=ij,'ä=íj"_cp);
        return By(w, "'â=ej,'ä=éj"_cp);
    }
    // Any remaining -ka after one of these consonants takes o.
    if (EndsAfter(w, ByteSet::Of("bdlmnprt"), "ka")) return By(w, "ka=ok,ká=ók"_cp);

    // A stem that ends in a consonant cluster (after -y, or after -i behind a
    // velar or hushing consonant) may take a fleeting vowel.
    bool clusterStem = true;
    // The general case strips the ending from P. Only -y, or -i after a velar or hushing
    // consonant, leaves clusterStem set. After a vowel the i becomes j, after j it is dropped, and
    // after any other consonant it becomes the soft sign.
    if (EndsI(P)) {
        const unsigned char before = BeforeLast(P);
        if (SetVelarSibilant().Has(before)) {
            r = ByExact(P, "i=,í="_cp);
        } else if (RusVowels().Has(before)) {
            r = ByExact(P, "i=j,í=j"_cp);
            clusterStem = false;
        } else if (before == 'j') {
            r = ByExact(P, "i=,í="_cp); // Májâ: Máj
            clusterStem = false;
        } else {
            r = ByExact(P, "i=',í='"_cp);
            clusterStem = false;
        }
    } else {
        r = ByExact(P, "y=,ý="_cp);
    }
    if (clusterStem) {
        std::string fleeting;
        // Sub-code 4, or the listed words, insert a fleeting e and sub-code 3 inserts an o. Any
        // other code keeps the stripped stem.
        if (b.n == 4 || In(w, "<avós'ka><svád'ba><usád'ba><šán'ga><boltúška><devčúška>"_cp)) {
            InsertFleetingVowel(r, "e", ByteSet::Of("'"), true, fleeting);
            r = fleeting;
        } else if (b.n == 3) {
            InsertFleetingVowel(r, "o", ByteSet(), true, fleeting);
            r = fleeting;
        }
    }
    // These words end in ej whatever the steps above produced.
    if (In(w, "<mreža><tëtâ><rasterâ>"_cp)) r = By(w, "a=ej,á=éj,â=ej,ä=éj"_cp);
    return r;
}

int StressClass31(const Build& b) {
    // Returns the stress-class code for a type 31 neuter; the first matching test wins.
    // DeclineType31 puts the plural stress on the ending for 2 and 3, moves it forward for 201 and
    // 202, and leaves P alone for any other code.
    const std::string& w = b.w;
    auto asWritten = [&](std::string_view list) { return InAngleList(w, list, false, false); };
    if (asWritten("<plečó><kryl'có><tavró>"_cp)) return 201;
    if (asWritten(
            "<vójsko><délo><drévo><mésto><móre><mýlo><nébo><póle><právo><sérdce><slóvo><stádo><súdno><télo>"_cp
            "<čúdo><zérkalo><derevce><óblako><óblačko>"_cp))
        return 3;
    if (In(w, "<zlo>")) return 2;
    if (asWritten("<men'šinstvó><bercó><licó><ozercó><žniv'ë><kop'ë><ruž'ë><uškó>"_cp)) return 4;
    if (asWritten("<kryl'có>"_cp)) return 201;
    if (asWritten("<kol'có><âjcó>"_cp)) return 5;
    if (EndsWithText(w, "tvó"_cp, false)) return 2;
    // A lemma in -kó after a consonant counts as class 2.
    if (EndsWithText(w, "kó"_cp, false) && RusConsonants().Has(CharAt(w, Length(w) - 2))) return 2;
    // A neuter of two syllables stressed on its -o (oknó, pis'mó, seló, čisló)
    // moves the stress to the stem in the plural: ókna, pís'ma.
    if (b.sylW == 2 && EndsWithText(w, "ó"_cp, false) && !EndsWithText(w, "có"_cp, false)) return 201;
    // Any other end-stressed lemma, in ó, é or ë, falls to class 2. A stem-stressed lemma not
    // listed above gives 0.
    if (EndsWithAnyOf(w, "có,'ë,ië,ié"_cp, true) || asWritten("<derevcó>"_cp) ||
        EndsWithAnyOf(w, "ó,é,ë"_cp, true))
        return 2;
    return 0;
}

std::string NominativePlural31(const Build& b) {
    // Returns an empty string for a lemma that is not listed and ends in none of o, ó, e, é or ë.
    const std::string& w = b.w;
    std::string r;
    if (In(w, "<vojsko><oblako><oblačko>"_cp)) return By(w, "o=a");
    // After the three listed words, which keep a, a lemma in -ko takes i rather than a.
    if (Ends(w, "ko")) return By(w, "ko=ki");
    if (Pairs(w, "brűho=brűhi,plečo=pléči,sudno=suda"_cp, r)) return r;
    if (Pairs(w,
              "koleno=koleni,oko=oči,uho=uši,nebo=nebesa,čudo=čudesa,drevo=drevesa,telo=tela,slovo=slova"_cp,
              r))
        return r;
    if (Pairs(w, "derevo=derév'â,dno=dón'â,pero=pér'â"_cp, r)) return r;
    if (In(w, "<zveno><krylo><pomelo><šilo>"_cp)) return By(w, "o='â,ó='â"_cp);
    if (EndsAny(w, "o,ó"_cp)) return By(w, "o=a,ó=á"_cp);
    if (EndsAny(w, "e,é,ë"_cp)) {
        // After a hushing consonant or c the plural ending is a; after any other letter e gives â.
        if (SetSibilantC().Has(BeforeLast(w))) return ByExact(w, "e=a,ë=á,é=á"_cp);
        return ByExact(w, "e=â,ë=ä,é=ä"_cp);
    }
    return {};
}

std::string GenitivePlural31(const Build& b, const std::string& P) {
    // Builds the genitive plural of a type 31 neuter from the lemma w and its nominative plural P,
    // returning at the first list or rule that matches.
    const std::string& w = b.w;
    std::string r;
    if (Pairs(w,
              "serdce=serdec,more=morej,pole=polej,dno=dón'ev,kol'co=kolec,âjcó=âíc,ruž'ë=rúžej,"_cp
              "plát'e=plát'ev,âbloko=âblok,véko=vek"_cp,
              r))
        return r;
    if (In(w, "<brűško><ozerko><očko><uško><drevko><oblačko>"_cp)) return ByExact(w, "o=ov,ó=óv"_cp);
    // -ko after a vowel adds ov instead of dropping the o.
    if (EndsAfter(w, RusVowels(), "ko")) return ByExact(w, "o=ov,ó=óv"_cp);
    if (Pairs(w, "bolotce=bolotcev,blűdce=blűdec,polotence=polotenec"_cp, r)) return r;
    if (In(w, "<vederce><veretence><volokonce><derevce><donce><žal'ce><zal'ce><kolence><kopytce><korytce>"_cp
              "<kruževce><odeâl'ce><okonce><polence><ryl'ce><sedel'ce><šil'ce><şupal'ce>"_cp))
        return By(w, "ce=ev");
    if (In(w, "<verhov'e><nizov'e><podpol'e><razvod'e>")) return By(w, "'e=ij");
    if (In(w, "<žniv'ë><ostrië><perenos'e><drekol'e><otreb'e><otrep'e><ohlop'e>"_cp)) return w + "v";
    if (Pairs(w, "plečo=pleč,veče=več,ust'e=ust'ev,koleno=kolen,oko=očéj,uho=ušéj,sudno=sudov,kop'ë=kópij"_cp,
              r))
        return r;

    // The general case drops a final a, á or i from P, so mesta gives mest. A lemma in 'e or 'ë
    // instead takes ij, and the remaining â plurals are handled inside.
    if (!By(P, "a=,á=,i="_cp, r) && !ByExact(w, "'e=ij,'ë=ij"_cp, r)) {
        if (In(w, "<derevo><dno><zveno><koleno><krylo><pero><pomelo><šilo>"_cp)) {
            r = By(P, "'â='ev"_cp);
        } else if (!ByExact(P, "'â=ej,'ä=éj"_cp, r)) {
            // A consonant before â gives ej; anything else gives j.
            if (EndsAny(P, "â,ä"_cp) && RusConsonants().Has(BeforeLast(P))) {
                r = ByExact(P, "â=ej,ä=éj"_cp);
            } else {
                r = ByExact(P, "â=j,ä=j"_cp);
            }
        }
    }
    std::string value;
    // These fixed forms win over the fleeting-vowel steps below, which reuse value as their
    // output.
    if (Pairs(
            w,
            "vedró=vëder,gumnó=gúmen,bedró=bëder,rebró=rëber,âdro=äder,vesló=vësel,dupló=dúpel,remesló=remësel,"_cp
            "tesló=tësel,čisló=čísel,pis'mó=písem,brevno=brëven,zernó=zëren,pâtnó=päten"_cp,
            value))
        return value;
    // Sub-code 4 and the listed words insert e, and sub-code 3 inserts o. The fixed list between
    // them is checked first, so those words never reach the sub-code 3 step.
    if (b.n == 4 ||
        In(w, "<përyško><témečko><úško><dýšlo><kréslo><koromýslo><máslo><pereväslo><präslo><rúslo>"_cp
              "<sväslo>"_cp)) {
        InsertFleetingVowel(r, "e", ByteSet::Of("'"), true, value);
        return value;
    }
    if (Pairs(w, "voloknó=volókon,zlo=zol,oknó=ókon,steklo=stëkol,suknó=súkon,stégno=stëgon"_cp, value))
        return value;
    if (b.n == 3) {
        InsertFleetingVowel(r, "o", ByteSet(), true, value);
        return value;
    }
    // Any other sub-code returns the stripped form unchanged.
    return r;
}

// Feminines stressed on the ending in the singular whose plural is stressed on
// a stem e, written ë: vesná, vësny.
bool YoPlural21(std::string_view w) {
    return In(w, "<vesná><sestrá><zvezdá><žená><pčelá><metlá>"_cp);
}

// The genitive without its stress marks, its first e written ë.
std::string YoPluralOf(std::string_view gen) {
    // Traced for vesná: the genitive vesný loses its stress mark to give vesny, and its first e
    // becomes ë (byte 0xEB), giving vësny. A genitive without an e only loses its stress marks.
    std::string P;
    for (char ch : gen) P += static_cast<char>(UnstressRusChar(static_cast<unsigned char>(ch)));
    const std::size_t e = P.find('e');
    if (e != std::string::npos) P[e] = static_cast<char>(0xEB); // ë
    return P;
}

} // namespace

bool HushingKaGenitivePlural(std::string_view w, std::string& out) {
    // -ška, -žka, -čka, -şka and a soft sign before -ka take a fleeting e
    // (čáška: čášek); under end stress the vowel is o.
    if (!EndsAny(w, "ška,žka,čka,şka,šká,žká,čká,şká,'ka"_cp)) return false;
    return By(w, "ška=šek,žka=žek,čka=ček,şka=şek,šká=šók,žká=žók,čká=čók,şká=şók,'ka=ek"_cp, out);
}

void DeclineType21(Build& b) {
    const std::string& w = b.w;
    // b.stressClass is set before anything below reads it.
    b.stressClass = StressClass21(b);
    const int cls = b.stressClass;
    std::string gen;
    // After a velar or hushing consonant the genitive takes i, not y: ruká gives rukí.
    if (EndsAny(w, "a,á"_cp) && SetVelarSibilant().Has(BeforeLast(w))) {
        gen = ByExact(w, "a=i,á=í"_cp);
    } else {
        gen = ByExact(w, "a=y,á=ý,â=i,ä=í"_cp);
    }
    b.S(S::gen) = gen;
    b.S(S::dat) = ByExact(w, "íâ=íi,iä=ií,iâ=ii,a=e,á=é,â=e,ä=é"_cp);
    std::string acc = ByExact(w, "a=u,á=ú,â=ű,ä=ü"_cp);
    // Class 202 moves the stress of the accusative, e.g. rukú, toward the stem. Other classes keep
    // the accusative as formed.
    if (cls == 202) acc = StressToFront(acc, b.Force());
    b.S(S::acc) = acc;
    if (In(w, "<tysâča>"_cp)) {
        b.S(S::ins) = "tysâčej"_cp;
    } else if (EndsWithAnyOf(w, "ša,ča,ca,ža,şa"_cp, true)) {
        b.S(S::ins) = ByExact(w, "a=ej");
    } else if (EndsWithAnyOf(w, "šá,čá,cá,žá,şá"_cp, true)) {
        b.S(S::ins) = ByExact(w, "á=ój"_cp);
    } else {
        b.S(S::ins) = ByExact(w, "a=oj,á=ój,â=ej,ä=éj"_cp);
    }
    b.S(S::loc) = b.S(S::dat);

    std::string P;
    // Unless the word has a fixed form, the nominative plural starts from the genitive singular.
    // The ë words then pass through YoPluralOf, and only the others have their stress moved for
    // the MovesToFront classes.
    if (!Pairs(w, "kurica=kury,slezá=slëzy,dežá=dëži"_cp, P)) {
        P = gen;
        if (YoPlural21(w))
            P = YoPluralOf(gen);
        else if (MovesToFront(cls))
            P = StressToFront(P, b.Force());
    }
    b.S(S::pnom) = P;
    b.S(S::pgen) = GenitivePlural21(b, P);
    std::string dat;
    if (!P.empty()) {
        // The dative plural follows the second-to-last letter of P: after a velar or hushing
        // consonant i gives am (rukí gives rukám), otherwise it gives âm.
        dat = SetVelarSibilant().Has(BeforeLast(P)) ? ByExact(P, "i=am,í=ám"_cp)
                                                    : ByExact(P, "i=âm,í=äm,á=ám,ä=äm,â=âm,y=am,ý=ám"_cp);
    }
    b.S(S::pdat) = dat;
    b.S(S::pacc) = b.Animate() ? b.S(S::pgen) : P;
    b.S(S::pins) = Plus(dat, "i");
    b.S(S::ploc) = ByExact(dat, "m=h");
}

void DeclineType22(Build& b) {
    const std::string& w = b.w;
    // The listed words are put in class 301, which in this function only stresses the ending of
    // the genitive and dative plural. Any other word keeps the class already in b.
    if (In(w,
           "<brov'><vest'><vetv'><veş'><vlast'><gorst'><dver'><dest'><doč'><drob'><žerd'><zyb'><kist'><klet'>"_cp
           "<kost'><krov'><mast'><mat'><myš'><noč'><ost'><peč'><plet'><reč'><rol'><sel'd'><set'><skorb'><slast'>"_cp
           "<smert'><snast'><sol'><step'><strast'><ten'><tret'><prost'><cep'><čast'><šerst'><şel'><vólost'>"_cp
           "<dólžnost'><krépost'><lóšad'><máter'><méloč'><nóvost'><óblast'><óčered'><plóskost'><plóşad'>"_cp
           "<póvest'><pólost'><própast'><svóloč'><skátert'><skórost'><stépen'><stérlâd'><cérkov'><čétvert'>"_cp
           "<şëloč'><stupén'>"_cp))
        b.stressClass = 301;
    const bool c301 = b.stressClass == 301;
    std::string r;
    std::string gen;
    // mat' and doč' gain -er- in the oblique cases. polnoč' matches the first list and is then
    // replaced by polunoči from the second.
    if (Pairs(w, "mat'=máteri,doč'=dóčeri,polnoč'=polnoči"_cp, gen)) {
        if (Pairs(w, "polnoč'=polunoči"_cp, r)) gen = r;
    } else {
        gen = ByExact(w, "'=i");
    }
    // Sub-code 2 and the listed words pass their genitive through DeleteLastOfSet with o and ó as
    // its set.
    if (b.n == 2 || In(w, "<voš'><lož'><rož'><cerkov'><lűbov'>"_cp)) {
        DeleteLastOfSet(gen, ByteSet::Of("oó"_cp), r);
        gen = r;
    }
    b.S(S::gen) = gen;
    b.S(S::dat) = gen;
    b.S(S::acc) = w;
    std::string ins;
    if (Pairs(w, "mat'=máter'ű,doč'=dóčer'ű,polnoč'=polnoč'ű"_cp, ins)) {
        if (Pairs(w, "polnoč'=polunoč'ű"_cp, r)) ins = r;
    } else {
        ins = w + "ű"_cp.str();
    }
    b.S(S::ins) = ins;
    b.S(S::loc) = gen;
    // For the listed words, a second locative is written into loc2 from the genitive by
    // MoveStress.
    if (In(w,
           "<glub'><grâz'><dal'><mel'><pyl'><svâz'><sen'><tiš'><brov'><gorst'><grud'><dver'><krov'><noč'><os'>"_cp
           "<peč'><rys'><set'><step'><ten'><cep'><şel'><poluten'>"_cp))
        MoveStress(gen, ByteSet::Of("i"), 0, true, b.S(S::loc2));

    std::string P;
    // grozd' is looked up twice and the second result replaces the first. Every other word takes
    // the genitive singular as its nominative plural.
    if (Pairs(w, "grozd'=grózd'â"_cp, P)) {
        if (Pairs(w, "grozd'=grozdi", r)) P = r;
    } else {
        P = gen;
    }
    b.S(S::pnom) = P;
    std::string pgen;
    // A fixed form skips the rule. Otherwise i gives ej, and class 301 moves the stress onto that
    // ending.
    if (!Pairs(w, "sážen'=sážen,sažén'=sažénej,sažen'=sažen,grózd'=grózd'ev"_cp, pgen)) {
        pgen = ByExact(P, "i=ej,í=éj"_cp);
        if (c301) pgen = StressedEnding(pgen, RusVowels(), b.Force());
    }
    b.S(S::pgen) = pgen;
    std::string dat;
    if (!Pairs(w, "cerkov'=cerkvam", dat) && !P.empty()) {
        // After a hushing consonant i gives am, otherwise âm; class 301 again stresses the ending.
        dat = EndsAfter(P, SetSibilant(), "i") ? By(P, "í=ám,i=am"_cp) : By(P, "i=âm,í=äm,â=âm"_cp);
        if (c301) dat = StressedEnding(dat, RusVowels(), b.Force());
    }
    b.S(S::pdat) = dat;
    b.S(S::pacc) = b.Animate() ? pgen : P;
    // A few words have fixed instrumentals, and the rest add i to the dative: nočâm would give
    // nočâmi.
    if (!Pairs(w, "dver'=dverâmi,doč'=dočer'mi,lošad'=lošad'mi,kost'=kostâmi"_cp, r)) r = Plus(dat, "i");
    b.S(S::pins) = r;
    b.S(S::ploc) = ByExact(dat, "m=h");
}

void DeclineType31(Build& b) {
    const std::string& w = b.w;
    // The stress class must be set before the plural, since P is re-stressed from it and every
    // plural case after pnom uses that P.
    b.stressClass = StressClass31(b);
    const int cls = b.stressClass;
    // After a hushing consonant or c, e gives a. Otherwise o gives a and e gives â: mesto gives
    // mesta, more gives morâ.
    const std::string gen = EndsAfter(w, SetSibilantC(), "e")
                                ? ByExact(w, "e=a,é=á"_cp)
                                : ByExact(w, "o=a,ó=á,ce=ca,cé=cá,ë=ä,e=â,é=ä"_cp);
    b.S(S::gen) = gen;
    b.S(S::dat) = ByExact(gen, "a=u,á=ú,â=ű,ä=ü"_cp);
    b.S(S::acc) = w;
    // The instrumental singular of every type 31 noun appends m to the lemma: mesto gives mestom.
    b.S(S::ins) = w + "m";
    std::string r;
    // zabyt'ë is fixed. For other words the rule turns o into e and ie into ii, and leaves a plain
    // e or é as it is.
    if (!Pairs(w, "zabyt'ë=zabyt'í"_cp, r)) r = ByExact(w, "o=e,ó=é,ie=ii,íe=íi,ié=ií,ië=ií,é=é,e=e,ë=é"_cp);
    b.S(S::loc) = r;

    std::string P = NominativePlural31(b);
    if (cls == 2 || cls == 3) {
        P = StressedEnding(P, RusVowels(), b.Force());
    } else if (cls == 201 || cls == 202) {
        P = StressToFront(P, b.Force());
    }
    b.S(S::pnom) = P;
    b.S(S::pgen) = GenitivePlural31(b, P);
    std::string dat;
    // dno is fixed, and a plural in a or â adds m. A plural in i takes am after a velar or hushing
    // consonant and âm otherwise.
    if (!Pairs(w, "dno=dón'âm"_cp, dat) && !ByExact(P, "a=am,á=ám,â=âm,ä=äm"_cp, dat)) {
        dat =
            EndsI(P) && SetVelarSibilant().Has(BeforeLast(P)) ? ByExact(P, "i=am,í=ám"_cp) : By(P, "i=âm"_cp);
    }
    b.S(S::pdat) = dat;
    // A neuter that names a being (čudóvişe) takes the genitive as plural object.
    b.S(S::pacc) = b.Animate() ? b.S(S::pgen) : P;
    b.S(S::pins) = Plus(dat, "i");
    b.S(S::ploc) = ByExact(dat, "m=h");
}

void DeclineType32(Build& b) {
    const std::string& w = b.w;
    // The singular oblique cases share one form except the instrumental: vrémâ gives vrémeni and
    // vrémenem.
    b.S(S::gen) = By(w, "ditâ=ditâti,mâ=meni"_cp);
    b.S(S::dat) = b.S(S::gen);
    b.S(S::acc) = w;
    b.S(S::ins) = By(w, "ditâ=ditâtej,mâ=menem"_cp);
    b.S(S::loc) = b.S(S::gen);
    // The plural of these nouns is stressed on the ending, so a stem stress of the
    // lemma (vrémâ) does not go into it.
    const std::string P = By(FoldRussianStress(w, true), "znamâ=znamëna,mâ=mená,ditâ=deti"_cp);
    b.S(S::pnom) = P;
    std::string pgen;
    // Without a fixed form the genitive comes from P: vremená gives vremën, and deti gives detej.
    if (!Pairs(w, "semâ=semân,stremâ=stremân"_cp, pgen)) pgen = By(P, "ená=ën,na=n,deti=detej"_cp);
    b.S(S::pgen) = pgen;
    const std::string dat = By(P, "a=am,á=ám,deti=detâm"_cp);
    b.S(S::pdat) = dat;
    // For deti the accusative is detej and the instrumental is det'mi. Other plurals add i to the
    // dative, so vremenám gives vremenámi.
    const bool deti = In(P, "<deti>");
    b.S(S::pacc) = deti ? "detej" : P;
    b.S(S::pins) = deti ? "det'mi" : Plus(dat, "i");
    b.S(S::ploc) = By(dat, "m=h");
}

} // namespace pramik2::rusnoun
