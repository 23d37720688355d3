// SPDX-License-Identifier: GPL-3.0-or-later
// Masculine nouns: consonant stems (type 11), -o and -e (12), -a and -â (13), put' (14).
#include <algorithm>

#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"
#include "morphology/untGenRusRzeczownik_Internal.h"
#include "morphology/untGenRus_Rules.h"

namespace pramik2::rusnoun {

using namespace pramik2::rusrules;

namespace {

using S = RzeczSlot;

const ByteSet& SetA() {
    static const ByteSet s = ByteSet::Of("aâ"_cp);
    return s;
}
const ByteSet& SetAllA() {
    static const ByteSet s = ByteSet::Of("aáâä"_cp);
    return s;
}

// Words that keep their e or o in the genitive although they look like -ok, -ec words.
constexpr auto kKeepVowel =
    "<al'penštók><artišók><brelók><vólok><izlok><nalok><podlok><vostók><diplokókk><edók><ezdók><znatók><igrók>"_cp
    "<ínok><kekuók><maniók><opodel'dók><pričmók><sedók><flagštók><futštók><hodók><čeglók><čelnók><česnók>"_cp
    "<šlafrók><ěkivók><zarók><obrók><ótrok><porók><prorók><srok><urók><pişeblók><zaskók><potók><Vladivostok>"_cp
    "<Belostok><bagréc><begléc><bliznéc><gordéc><dohléc><žnec><žrec><igréc><kol'čéc><kostréc><kuznéc><lžec>"_cp
    "<l'stec><mertvéc><mokréc><mudréc><nagléc><nutréc><ovséc><orléc><ostréc><podléc><pošléc><prišléc>"_cp
    "<prostéc><remnéc><spec><stervéc><tâgléc><hitréc><hrabréc><čabréc><černéc><čistéc><čtec><švec><šel'méc>"_cp
    "<výžlec><kaunter-ček><evroček><ček>"_cp;

// The genitive of a word that drops a fleeting e or o.
std::string FleetingGenitive(const Build& b) {
    const std::string& w = b.w;
    const ByteSet eo = ByteSet::Of("eoéëó"_cp);
    int p = Length(w);
    if (!SkipUntilSet(w, p, eo, true)) return {};
    const unsigned char c = CharAt(w, p);
    const bool stressed = ByteSet::Of("éëó"_cp).Has(c) || b.sylW == 1;
    // Letters around the vowel; 0 outside the word, so a vowel at either end reads nothing.
    const unsigned char before = CharAt(w, p - 1);
    const unsigned char after = CharAt(w, p + 1);
    std::string x = w;
    if (ByteSet::Of("oó"_cp).Has(c)) {
        Delete(x, p, 1);
    } else if (RusVowels().Has(before)) {
        SetCharAt(x, p, 'j');
    } else if (ByteSet::Of("lnr").Has(before) && after == 'k') {
        SetCharAt(x, p, '\'');
    } else if (before == 'l' && after == 'c' && c != 0xEB) {
        SetCharAt(x, p, '\'');
    } else {
        Delete(x, p, 1);
    }
    return stressed ? ByExact(x, "j=ä,'=ä,=á"_cp) : ByExact(x, "j=â,'=â,=a"_cp);
}

std::string IrregularGenitive(const Build& b) {
    const std::string& w = b.w;
    std::string r;
    if ((EndsAny(w, "ók,ok"_cp) && !EndsAny(w, "blok,blók,skok,skók,-vostok"_cp) && b.sylW > 1) ||
        (EndsAny(w, "ec,éc,ëk,ček,šek"_cp) && !EndsAny(w, "tëk,prëk,mëk,pëk"_cp)))
        return FleetingGenitive(b);
    if (In(w, "<kozël><kotël><osël><orël>"_cp) || In(w, "<ovës>"_cp) ||
        In(w, "<bobër><kovër><kopër><kostër><odër><čabër><šabër><šatër>"_cp))
        return By(w, "ël=lá,ës=sá,ër=rá"_cp);
    if (In(w, "<véter>"_cp) ||
        In(w,
           "<bíven'><kámen'><kóren'><kremén'><líven'><remén'><slepén'><stúden'><pletén'><vitüten'><páren'>"_cp
           "<póršen'><stéržen'><stréžen'><štéven'><grében'><şében'><úroven'><ahteršteven'><breden'><broden'>"_cp
           "<cveten'><baloven'>"_cp) ||
        In(w, "<búben><molében><bogorodičen>"_cp) ||
        In(w,
           "<dätel><pépel><úzel><ókisel><výmysel><dómysel><zámysel><pómysel><prómysel><úmysel><pérečen'>"_cp
           "<aěrouzel>"_cp))
        return By(w, "er=ra,ér=rá,en'=nâ,én'=nä,en=na,én=ná,el=la,él=lá"_cp);
    if (In(w, "<kášel'>"_cp)) return By(w, "el'=lâ,él'=lä"_cp);
    if (In(w, "<hrebét>"_cp)) return By(w, "ét=tá"_cp);
    if (Pairs(w, "pës=psa,den'=dnâ,pen'=pnâ"_cp, r) || Pairs(w, "lëd=l'da,lën=l'na,lev=l'va"_cp, r)) return r;
    if (In(w, "<muravéj><vorobéj><repéj><ručéj><solovéj>"_cp)) return By(w, "éj='ä"_cp);
    if (In(w, "<úlej><čírej>"_cp)) return By(w, "ej='â"_cp);
    if (Pairs(w, "zaëm=zájma,naëm=nájma,perenaëm=perenájma,podnaëm=podnájma"_cp, r)) return r;
    if (In(w, "<bogatenek><dalekonek><dlinnenek>")) return By(w, "ek='ka");
    if (In(w, "<bagór><bugór><vihór>"_cp)) return By(w, "ór=rá"_cp);
    if (In(w, "<lókot'><lomót'><nógot'><dëgot'><kógot'><lápot'>"_cp)) return By(w, "ót'=tâ,ot'=tâ"_cp);
    if (In(w, "<ogón'><kózon><rožón><artogon'>"_cp)) return By(w, "ón'=nä,ón=nä,on=nä"_cp);
    if (Pairs(w, "lob=lba,rov=rva,rot=rta,son=sna,šov=šva"_cp, r) ||
        Pairs(w, "moh=mha,červéc=červcá,posól=poslá"_cp, r) ||
        Pairs(w, "úgol=uglá,úgor'=ugrä,uzel=uzlá"_cp, r))
        return r;
    return {};
}

int StressClass11(const Build& b) {
    const std::string& w = b.w;
    if (In(w,
           "<az><al't><bint><bič><blin><blint><bob><bobr><bolt><borş><buž><bunt><byk><vint><vožd'><vol><volhv>"_cp
           "<vrag><vral'><vrač><vred><vrun><v'űn><gerb><glist><gorb><grač><greh><grib><groš><guž><dvor>"_cp
           "<dožd'><drozd><ež><erš><žgut><žnec><žrec><žuk><zont><kit><kleş><klest><klok><klop><klyk><klűč>"_cp
           "<knut><kovš><kol><korž><kot><kreml'><krest><krot><krűk><krâž><ksendz><kul'><kust><lar'><lgun>"_cp
           "<leş><lžec><lin'><list><luč><l'stec><meč><morž><mâč><nož><nol'><nul'><odr><paž><perst><pest>"_cp
           "<plast><plaş><plod><plot><plűş><polk><pop><post><prut><pryş><psar'><pup><put'><pyž><rab><rvač>"_cp
           "<rubl'><rul'><sviş><serp><sig><skird><skit><skot><slon><snop><som><spec><stvol><stih><stol>"_cp
           "<stolb><stolp><striž><styd><sud><suk><tkač><trud><tuz><tűk><tâž><už><um><ferz'><hvost><hvoş>"_cp
           "<hlyst><hlyş><holm><holst><hor'><hruş><hrâş><car'><cep><čeln><čiž><čtec><švec><šest><šip><šlyk>"_cp
           "<šmel'><šnur><špik><šplint><špunt><šrift><štrih><štyk><štyr'><šut><şit><şur><âz'><Petr><Dnepr>"_cp
           "<Dnestr>"_cp) ||
        In(w, "<syč>"_cp)) // stressed on the ending like the words above: syčá, syčóm
        return 1;
    if (In(w, "<groš><krűk><vint><v'űk><d'âk><žmyh><krâž><plut><gurt><šar><šut>"_cp) ||
        In(w, "<úgol><úgor'><uzel>"_cp))
        return 21;
    const unsigned char beforeLast = BeforeLast(w);
    if (Ends(w, "éc"_cp) ||
        (Ends(w, "č"_cp) && RusStressedVowels().Has(beforeLast) && !In(w, "<karagáč>"_cp)))
        return 2;
    // -ýš, where the lemma marks that stress, keeps it on the ending: malyšá, kamyšá.
    if (Ends(w, "ëž"_cp) || (EndsAny(w, "áš,äš"_cp) && !In(w, "<čardáš><âgdtáš><apáš>"_cp)) ||
        EndsWithText(w, "ýš"_cp, true) ||
        (Ends(w, "r'") && RusStressedVowels().Has(CharAt(w, Length(w) - 2)) &&
         !In(w, "<vizír'><gospodár'><gosudár'><osokór'><sinaksár'>"_cp)) ||
        (EndsAny(w, "äk,ük,ík,žák,žúk,šák,šúk,čák,čúk,şák,şúk"_cp) &&
         !In(w,
             "<avstriäk><koräk><krakoväk><man'äk><poläk><čuväk><šapokläk><volapük><kaučük><kunštük><mamelük>"_cp
             "<urük><serdolík><tadžík><čerevík>"_cp)))
        return 2;
    if (In(w, "<kazák><kalmýk>"_cp)) return 21;
    if (EndsAny(w, "ák,úk,ýk"_cp) && ByteSet::Of("bdgptkmnlrvfszh").Has(CharAt(w, Length(w) - 2)) &&
        !In(w,
            "<arák><barák><bivák><kraplák><sajgák><slovák><triktrák><pedfák><rabfák><denznák><bambúk><latúk>"_cp
            "<sambúk><arýk><kumýk>"_cp) &&
        !EndsAfter(w, RusConsonants(), "fák"_cp))
        return 2;
    if (In(w, "<gal'ün><dragún><kanún><poprygún><tiún><tivún><tribún>"_cp)) return 1;
    if (EndsAny(w, "ún,ün"_cp) ||
        In(w,
           "<bagáž><bandáž><batóg><bitüg><blindáž><bobýl'><bočár><bugáj><buráv><burlák><burundúk><valúj>"_cp
           "<vertlüg><vitráž><vol'táž><garáž><golávl'><golóvl'><gončár><gorbýl'><drenáž><edók><ezdók><ženíh>"_cp
           "<živót><žurávl'><znatók><igrók><ingúš><kabán><kavardák><karás'><kartúz><ketmén'><kizíl'><kisél'>"_cp
           "<kismén'><kobél'><kovál'><kovýl'><kožán><komár><korábl'><koról'><kostýl'><kočán><košél'><kuléš>"_cp
           "<kuntúš><kuráž><kurén'><kurkúl'><listáž><litráž><lišáj><lopúh><loskút><malär><metráž>"_cp
           "<mindál'><mitkál'><montáž><motýl'><muläž><mâtéž><obšlág><ovsüg><osëtr><očág><padéž><pastúh>"_cp
           "<patrúl'><petúh><piróg><pitúh><podléc><puzán><revén'><rogál'><rubéž><rukáv><ryčág><sapóg><sedók>"_cp
           "<skarpél'><stelláž><stolär><strigál'><strogál'><syčúg><tagán><terpúg><tipáž><tiráž><topór><topčán>"_cp
           "<trenáž><uzdén'><utüg><fevrál'><fitíl'><furáž><hodók><holúj><homút><hrustál'><čabán><čekmén'>"_cp
           "<čelnók><česnók><četvérg><četverták><šantáž><školär><şavél'><ětáž><âčmén'><leméh><kožúh><obúh>"_cp
           "<tvoróg><fetíš>"_cp))
        return 2;
    if (In(w, "<viráž><pokróv><guslär><kišmíš><miráž>"_cp)) return 21;
    if (In(w, "<kon'><gvozd'><gruzd'><červ'>"_cp)) return 201;
    if (In(w, "<klok><krűk><loskút><suk><glazók><rožók>"_cp)) return 4;
    return 0;
}

constexpr auto kSecondLocative =
    "<ad><bal><boj><bok><bor><bort><bred><byt><val><verh><voz><vol't><glaz><god><gorb><dolg><žar><zad><kol><kon>"_cp
    "<krug><led><les><lob><lug><mel><mozg><mol><niz><nos><paz><par><pah><plac><plen><plot><pod><pol><polk><"
    "port>"
    "<post><pot><prud><puh><pyl><raj><rant><rov><rod><sad><skit><sled><stroj><suk><torg><tyl><fort><hmel'><"
    "cvet>"
    "<čad><škaf><šrift><âr><Don><Klin><Krym><aěroport><bereg><berežok><bočok><veter><mysok><otpusk><perëd>"_cp
    "<terem><ugolok><holod><gaz><gnoj><grob><grunt><dub><dym><žir><zob><klej><korm><kraj><krűk><log><med><meh>"_cp
    "<moh><mys><paj><pir><roj><râd><svet><sloj><hod><hor><ceh><čaj><čas><čan><šag><šelk><šlâh><mir><tok><dom>"_cp
    "<sup><tif><hor>"_cp
    // Words written with ë, and frequent ones: v lesú, na l'dú, v medú, na mostú.
    "<lëd><mëd><šëlk><úgol><most><hvost><sok><şit><sneg><sčët><flot><ves><sluh>"_cp;

// Plurals stressed on the ending (-á) built from the genitive.
constexpr auto kStressedAPlural =
    "<bereg><borov><bufer><veksel'><venzel'><vertel><večer><gorod><golos><doktor><dupel'><želob><žemčug><zakrom>"_cp
    "<kiver><klever><kliver><koler><kolob><kolokol><korob><al'plager'><sportlager'><konclager'><pionerlager'>"
    "<leer><lemeh><master><nomer><numer><obšlag><okorok><okrug><ostrov><poluostrov><otpusk><parus><pasport>"_cp
    "<perepel><povar><šefpovar><šefpovar><pogreb><poezd><bronepoezd><ělektropoezd><energopoezd><potroh><poâs>"_cp
    "<provod><professor><rukav><storož><terem><teterev><torbas><torbaz><tormoz><fluger><holod><hutor><čerep>"_cp
    "<šafer><šenkel'><âkor'><otkup><glaz><log><lug><stog><breg><ves><kraj><les><sčët><hlev>"_cp;
constexpr auto kStressedAPlural2 =
    "<adres><direktor><buer><veer><eger'><korpus><lager'><obraz><order><propusk><sobol'><učitel'><žereh><kitel'><krejser>"_cp
    "<nevod><ovod><pristav><stapel'><tenor><traktor><trenzel'><trufel'><fel'dšer><fligel'><šompol><štabel'>"_cp
    "<štempel'><šuler><unker><âstreb><žërnov><kater><kupol><topol'><orden><otrub><verh><bok><vek><meh>"_cp
    "<sneg><tok><šëlk><ton><hleb><ceh><štorm><cvet><bort><dom><korm><rog><sort><tom><grom><sahar>"_cp;
// god and dogovor are left out: gódy and dogovóry are the written norm, goda and
// dogovora colloquial.

// The suffix -ënok (-onok after a hushing consonant) of the young of beings,
// whose plural is -âta (volčónok: volčáta, maslënok: maslâta). After another
// consonant -onok is no suffix (pozvonók, žávoronok decline regularly), nor is
// it in the few things in -čonok (bočónok).
bool YoungBeing(const Build& b) {
    const std::string& w = b.w;
    if (EndsAny(w, "ënok"_cp)) return true;
    return EndsAny(w, "onok"_cp) && SetSibilant().Has(CharAt(w, Length(w) - 4)) && !In(w, "<bočonok>"_cp);
}

std::string NominativePlural11(Build& b) {
    const std::string& w = b.w;
    const std::string& gen = b.S(S::gen);
    std::string r;
    if (Pairs(
            w,
            "besenok=besenâta,čertenok=čertenâta,lisënok=lisenâta,şenok=şenâta,rebenok=deti,rebënok=deti"_cp,
            r))
        return r;
    // The young of animals: -ënok → -âta.
    if (In(w, "<gusënok><porosënok><kotënok><čibisënok><losënok>"_cp)) return By(w, "ënok=âta,ok=ata"_cp);
    if (YoungBeing(b)) return By(w, "onok=ata,ënok=âta"_cp);
    if (Pairs(w, "sem'ânín=sem'âníny"_cp, r)) return r;
    if (EndsAny(w, "ânin,anin"_cp)) return By(w, "anin=ane,ânin=âne"_cp);
    if (Pairs(
            w,
            "klok=kloč'â,krűk=krűč'â,suk=suč'â,drug=druz'ä,syn=synov'ä,kum=kumov'â,šurin=šur'â,kamen'=kamni,"_cp
            "kol=kol'â,loskut=loskut'â,muž=muž'ä,list=list'â"_cp,
            r) ||
        Pairs(w, "knâz'=knâz'ä,zât'=zât'ä"_cp, r))
        return r;
    if (In(w,
           "<brat><brus><dever'><zât'><klin><knâz'><kolos><kom><ovod><povod><poloz><prut><sobrat><strup><stul>"_cp))
        return By(w, "'='â,='â"_cp);
    if (Pairs(
            w,
            "sosed=sosedi,čërt=čerti,holop=holopy,hozâin=hozâeva,ugol'=ugli,barin=bary,boârin=boâre,"_cp
            "bolgarin=bolgary,tatarin=tatary,gospodin=gospoda,cygan=cygane,cvetok=cvety,čelovek=lűdi,zub=zuby"_cp,
            r))
        return r;

    std::string pl;
    if (In(w, kStressedAPlural) || In(w, kStressedAPlural2)) {
        pl = By(gen, "á=á,ä=ä,a=á,â=ä"_cp);
    } else {
        pl = By(
            gen,
            "â=i,ä=í,ka=ki,ga=gi,ha=hi,ža=ži,ša=ši,ča=či,şa=şi,ká=kí,gá=gí,há=hí,žá=ží,šá=ší,čá=čí,şá=şí,"_cp
            "a=y,á=ý"_cp);
    }
    if (In(w, "<val><smotr><flűs><šar><dym><pan><hor><štab><âr>"_cp))
        pl = StressedEnding(pl, RusVowels(), b.Force());
    if (pl.empty()) return pl;
    if (b.stressClass == 201 || b.stressClass == 4) return StressOneBack(pl, false);
    if (SetAllA().Has(CharAt(pl, Length(gen)))) return StressedEnding(pl, SetAllA(), b.Force());
    if (b.stressClass == 302) return StressedEnding(pl, RusVowels(), b.Force());
    return pl;
}

std::string GenitivePlural11(Build& b, const std::string& P) {
    const std::string& w = b.w;
    std::string r;
    if (In(w, "<vorobéj><solovéj><muravéj><repéj><ručéj><solovéj>"_cp) && EndsAny(P, "'i,'í"_cp))
        return By(P, "í=év,i=ev"_cp);
    if (In(w,
           "<ajsor><mad'âr><rumyn><gardemarin><kadet><soldat><botinok><valenok><glaz><glazok><krag><manžet>"_cp
           "<mokasin><pogon><rožok><sapožok><čulok><šarovar><štiblet><ěpolet><zubok><raz><vólos>"_cp) ||
        In(w,
           "<sapog><partizan><amper><vol't><vatt><gerc><gramm><kilogramm><gektar><rentgen><ěrg><georgin><žiraf>"_cp
           "<rel's>"_cp))
        return w;
    if (In(w, "<abrikos><apel'sin><baklažan><banan><mandarin><pomidor>"_cp)) return By(w, "=ov");
    if (Pairs(
            w,
            "hozâin=hozâev,barin=bar,gospodin=gospod,boârin=boâr,bolgarin=bolgar,tatarin=tatar,čelovek=lűdej"_cp,
            r))
        return r;
    if (Ends(w, "nok") && EndsAny(P, "ata,âta"_cp)) return By(P, "a=");
    if (Pairs(w, "zât'ä=zâtëv,dâd'ä=dâd'ëv"_cp, r)) return r;
    // Plurals in -'â: unstressed ones take -'ev (brat'ev, list'ev), stressed ones -éj (druzéj).
    if (ByExact(P, "'ä=éj,'â='ev"_cp, r)) return r;
    const unsigned char last = LastChar(P);
    const unsigned char before = BeforeLast(P);
    const bool endsI = last == 'i' || last == 0xED; // i, í
    if (endsI && SetGHK().Has(before)) {
        r = ByExact(P, "i=ov,í=óv"_cp);
    } else if ((endsI || last == 0xE2 || last == 0xE4) && RusVowels().Has(before)) {
        r = ByExact(P, "i=ev,í=év,â=ev,ä=év"_cp);
    } else {
        // A soft-stem plural in -â after a consonant takes -ej (učitelä → učiteléj); -ev
        // belongs to the plurals in -â after a vowel (kraä → kraév), handled above.
        r = ByExact(P, "i=ej,í=éj,â=ej,ä=éj,cy=cev,cý=cóv,y=ov,ý=óv,á=óv,e="_cp);
        // The nouns of class 1 are stressed on the ending: -cóv after c (žnecóv).
        if (b.stressClass == 1 && EndsAny(P, "cy")) r = ByExact(P, "cy=cóv"_cp);
    }
    if (b.stressClass == 201 || b.stressClass == 301) r = StressedEnding(r, RusVowels(), b.Force());
    return r;
}

// After a hushing consonant or c the instrumental is -óm under stress and -em
// without it (nožóm, továrişem).
std::string Instrumental11(const Build& b, const std::string& gen) {
    if (EndsAny(gen, "ža,ša,ča,şa,ca"_cp)) {
        // Class 1: one syllable, stressed on the ending in every other form.
        if (b.stressClass == 1) return By(gen, "a=óm"_cp);
        // A stress mark before the ending puts the stress on the stem.
        const std::string stem = CutEnd(gen, 1);
        const bool stemStressed = std::any_of(stem.begin(), stem.end(), [](char ch) {
            const auto c = static_cast<unsigned char>(ch);
            return UnstressRusChar(c) != c;
        });
        if (stemStressed) return By(gen, "a=em");
        // A word of one syllable outside class 1 keeps the stress on its stem:
        // mátčem, pláčem (the rule below already gives múžem).
        if (b.sylW == 1 && b.stressClass == 0) return By(gen, "a=em");
    }
    return By(gen, "â=em,ä=ém,á=óm,ša=šem,ža=žem,ca=cem,a=om"_cp);
}

} // namespace

void DeclineType11(Build& b) {
    const std::string& w = b.w;
    std::string gen;
    if (b.n != 8 && !In(w, kKeepVowel)) gen = IrregularGenitive(b);
    b.stressClass = StressClass11(b);
    std::string r;
    // A capitalised headword (Gospód', Záâc the constellation) takes the
    // genitive of its lower-case twin, with its capital.
    const std::string lower = LowerCase1250(w);
    if (Pairs(lower,
              "pólden'=polúdnâ,gospód'=góspoda,hrístos=hrísta,záâc=zájca,žérebij=žéreb'â,kočán=kočaná"_cp,
              r)) {
        gen = lower == w ? r : UpperCase1250(r.substr(0, 1)) + r.substr(1);
    } else if (gen.empty()) {
        gen = By(w, "j=â,'=â,=a"_cp);
        const int c = b.stressClass;
        if (c == 2 || c == 21 || c == 201 || c == 202) gen = StressedEnding(gen, SetA(), b.Force());
    }
    b.S(S::gen) = gen;
    b.S(S::dat) = By(gen, "a=u,á=ú,â=ű,ä=ü"_cp);
    b.S(S::acc) = b.Animate() ? gen : w;
    b.S(S::ins) = Instrumental11(b, gen);
    b.S(S::loc) = By(gen, "a=e,á=é,iâ=ii,íâ=íi,iä=ií,â=e,ä=é"_cp);
    if (In(w, kSecondLocative)) b.S(S::loc2) = By(gen, "a=ú,á=ú,â=ü,ä=ü"_cp);

    if (In(w,
           "<boj><bal><bas><bor><buj><verh><voz><glas><grunt><dar><dolg><dub><žir><zad><zob><kvas><kon><krug>"_cp
           "<kus><lad><mir><mozg><muž><niz><nos><paz><paj><par><pir><plug><pol><pot><priz><pud><puk><raz><roj>"_cp
           "<râd><sad><sboj><sklad><sloj><spirt><sup><syn><syr><taz><tyl><us><front><čas><škaf><škif><űs>"_cp) ||
        In(w, "<gospodín><kokíl'><postáv><drug><déver'><zât'><knâz'><kum><muž><syn><šurín>"_cp)) {
        if (!In(w, "<verh>")) b.stressClass = 302;
    } else if (
        In(w, "<zub><god><bog><volk><vor><gost'><gus'><zver'><zub><pol><rod><slog><čërt><kógot'><kóren'>"_cp
              "<lápot'><nógot'><páren'><kámen'><bórov><vólos><gólub'><šëlud'><kózyr'><lébed'><óbruč><óvoş>"_cp
              "<ókun'><ómul'>"_cp)) {
        if (!In(w, "<borov><rod>")) b.stressClass = 301;
    }

    const std::string P = NominativePlural11(b);
    b.S(S::pnom) = P;
    b.S(S::pgen) = GenitivePlural11(b, P);
    std::string dat;
    if (!P.empty()) {
        const unsigned char last = LastChar(P);
        if ((last == 'i' || last == 0xED) && SetVelarSibilant().Has(BeforeLast(P))) {
            dat = ByExact(P, "i=am,í=ám"_cp);
        } else {
            dat = ByExact(P, "i=âm,í=äm,á=ám,ä=äm,â=âm,a=am,y=am,ý=ám,e=am"_cp);
        }
        if (b.stressClass == 201 || b.stressClass == 301) dat = StressedEnding(dat, RusVowels(), b.Force());
    }
    b.S(S::pdat) = dat;
    b.S(S::pacc) = b.Animate() ? b.S(S::pgen) : P;
    if (!Pairs(w, "zver'=zverâmi,čelovek=lűd'mi,lűdi=lűd'mi,rebenok=det'mi,rebënok=det'mi"_cp, r))
        r = By(dat, "m=mi");
    b.S(S::pins) = r;
    b.S(S::ploc) = By(dat, "m=h");
}

void DeclineType12(Build& b) {
    const std::string& w = b.w;
    const bool augmentative = Ends(w, "iško"_cp) || In(w, "<volčişe><družişe><kotişe><čelovečişe>"_cp) ||
                              (b.g == 0 && Ends(w, "işe"_cp));
    b.S(S::gen) = augmentative ? By(w, "iško=iška,işe=işa"_cp) : By(w, "o=a,ó=á,e=â"_cp);
    b.S(S::dat) = augmentative ? By(w, "iško=išku,işe=işu"_cp) : By(w, "o=u,ó=ú,e=ű"_cp);
    // An augmentative of a being (družişe) takes the genitive as object.
    b.S(S::acc) = b.Animate() ? b.S(S::gen) : w;
    b.S(S::ins) = w + "m";
    b.S(S::loc) = By(w, "o=e,ó=é,e=e"_cp);
    const std::string P = Ends(w, "işe"_cp) ? By(w, "işe=işi"_cp) : By(w, "o=a,e=â"_cp);
    b.S(S::pnom) = P;
    std::string r;
    if (!Pairs(w, "podmaster'e=podmaster'ev", r)) r = By(P, "a=,â=',i="_cp);
    b.S(S::pgen) = r;
    const std::string dat = By(P, "i=am,=m");
    b.S(S::pdat) = dat;
    b.S(S::pacc) = b.Animate() ? b.S(S::pgen) : P;
    b.S(S::pins) = Plus(dat, "i");
    b.S(S::ploc) = By(dat, "m=h");
}

void DeclineType13(Build& b) {
    const std::string& w = b.w;
    if (In(w, "<slugá><staršiná>"_cp)) {
        b.stressClass = 4;
    } else if (In(w, "<agá><mirzá><mullá><murzá><pašá>"_cp)) {
        b.stressClass = 2;
    }
    // After a velar or hushing consonant the ending is -i, as in the feminine (slugí, vel'moži).
    const std::string gen = EndsAny(w, "ča,ša,ža,ka,ga,ha,čá,šá,žá,ká,gá,há"_cp)
                                ? By(w, "a=i,á=í"_cp)
                                : By(w, "a=y,á=ý,â=i,ä=í"_cp);
    b.S(S::gen) = gen;
    b.S(S::dat) = By(w, "íâ=íi,iä=ií,iâ=ii,a=e,á=é,â=e,ä=é"_cp);
    b.S(S::acc) = By(w, "a=u,á=ú,â=ű,ä=ü"_cp);
    if (EndsAny(w, "ša,ča,ca,ža,şa"_cp)) {
        b.S(S::ins) = By(w, "a=ej");
    } else if (EndsAny(w, "šá,čá,cá,žá,şá"_cp)) {
        b.S(S::ins) = By(w, "á=ój"_cp);
    } else {
        b.S(S::ins) = By(w, "a=oj,á=ój,â=ej,ä=éj"_cp);
    }
    b.S(S::loc) = b.S(S::dat);

    std::string P;
    if (!Pairs(w, "dâdâ=dâdi"_cp, P)) {
        P = gen;
        if (b.stressClass == 4) P = StressOneBack(P, b.Force());
    }
    b.S(S::pnom) = P;

    std::string pgen;
    if (Pairs(w, "pariâ=parij,dâdâ=dâdej"_cp, pgen)) {
        std::string r;
        if (Pairs(w, "pariâ=pariev"_cp, r)) pgen = r;
    } else if (HushingKaGenitivePlural(w, pgen)) {
    } else if (EndsAny(w, "'â,'ä"_cp)) {
        // The soft sign before -â gives way to the vowel: sud'ä, sudéj.
        pgen = By(w, "'â=ej,'ä=éj"_cp);
    } else if (In(w,
                  "<radža><magaradža><čukča><űnoša><ěrzâ><pustomelâ><mâmlâ><rovnâ><nerovnâ><tihonâ><batâ>"_cp
                  "<tâtâ>"_cp)) {
        pgen = By(w, "a=ej,'â=ej,â=ej"_cp);
    } else if (EndsAny(P, "i,í"_cp)) {
        const unsigned char before = BeforeLast(P);
        if (SetVelarSibilant().Has(before)) {
            pgen = ByExact(P, "i=,í="_cp);
        } else if (RusVowels().Has(before)) {
            pgen = ByExact(P, "i=j,í=j"_cp);
        } else {
            pgen = ByExact(P, "i=',í='"_cp);
        }
    } else {
        pgen = ByExact(P, "y=,ý="_cp);
    }
    if (In(w, "<Vasâ><Volodâ><Kostâ><Petâ><Sereža>"_cp)) pgen = By(w, "a=ej,â=ej"_cp);
    b.S(S::pgen) = pgen;

    const std::string dat = EndsAny(P, "i,í"_cp) && SetVelarSibilant().Has(BeforeLast(P))
                                ? ByExact(P, "i=am,í=ám"_cp)
                                : ByExact(P, "i=âm,í=äm,y=am,ý=ám"_cp);
    b.S(S::pdat) = dat;
    b.S(S::pacc) = b.Animate() ? pgen : P;
    b.S(S::pins) = Plus(dat, "i");
    b.S(S::ploc) = ByExact(dat, "m=h");
}

void DeclineType14(Build& b) {
    const bool put = In(b.w, "<put'>");
    b.S(S::gen) = put ? "putí"_cp.str() : "poluputi";
    b.S(S::dat) = b.S(S::gen);
    b.S(S::acc) = b.w;
    b.S(S::ins) = put ? "putëm"_cp.str() : "poluputëm"_cp.str();
    b.S(S::loc) = b.S(S::gen);
    b.S(S::pnom) = put ? "putí"_cp.str() : "poluputí"_cp.str();
    b.S(S::pacc) = b.S(S::pnom);
    const std::string& P = b.S(S::pnom);
    b.S(S::pgen) = ByExact(P, "í=éj"_cp);
    b.S(S::pdat) = ByExact(P, "í=äm"_cp);
    b.S(S::pins) = ByExact(P, "í=ämi"_cp);
    b.S(S::ploc) = ByExact(P, "í=äh"_cp);
}

} // namespace pramik2::rusnoun
