// SPDX-License-Identifier: GPL-3.0-or-later
// Short (predicative) forms and the synthetic comparative of the adjective module.
#include "foundation/StrPrim.h"
#include "morphology/untGenRusPrzymiotnik_Internal.h"
#include "morphology/untGenRus_Rules.h"

namespace pramik2::rusadj {

using namespace pramik2::rusrules;

namespace {

using S = PrzymSlot;

void SetAll(Build& b) {
    for (int s = S::kmnom; s <= S::kpnom; ++s) b.info.shortForms.set(static_cast<std::size_t>(s));
}
void SetWithoutMasculine(Build& b) {
    SetAll(b);
    b.info.shortForms.reset(S::kmnom);
}

void ChooseForIj(Build& b) {
    const std::string& w = b.w;
    if (In(w, "<karij>")) {
        b.info.shortForms.set(S::kpnom);
    } else if (EndsAny(w, "gij,hij,şij,kij"_cp)) {
        const bool none = !In(w, "<broskij><veskij><noskij><ploskij><trâskij><jajcenoskij>"_cp) &&
                          (Ends(b.info.lemma, "şijsâ"_cp) || EndsAny(w, "ianskij,ckij") ||
                           EndsAfter(w, RusConsonants() | ByteSet::Of("'"), "skij"));
        if (!none) SetAll(b);
    } else if (EndsAny(w, "žij,čij"_cp)) {
        SetAll(b);
    } else if (Ends(w, "šij"_cp)) {
        // -šij after a vowel is a past participle (byvšij), but horóšij is an adjective.
        const bool none =
            In(w, "<krasivejšij><umnejšij><mladšij><staršij><men'šij><bol'šij><vysšij><naimen'šij>"_cp) ||
            EndsAny(b.info.lemma, "všij,všijsâ"_cp) ||
            (EndsAfter(w, RusVowels(), "šij"_cp) && !In(w, "<horošij><nehorošij>"_cp));
        if (!none) SetAll(b);
    } else if (Ends(w, "nij")) {
        if (Ends(w, "storonnij") ||
            In(w,
               "<vnešnij><vnutrennij><vysprennij><davnij><dal'nij><domašnij><drevnij><izlišnij><iskrennij>"_cp
               "<krajnij><lišnij><pozdnij><porožnij><prežnij><rannij><sinij><srednij>"_cp)) {
            SetAll(b);
        } else if (In(w, "<verhnij><bližnij><budnij><budnišnij><vesennij><večernij><vešnij><vnešnij>"_cp
                         "<vsegdašnij><včerašnij><vyšnij><gornij><davešnij><davnij><nedavnij><davnišnij>"_cp
                         "<dal'nij><nedal'nij><dol'nij><zavtrašnij><zadnij><zdešnij><inogorodnij><krajnij>"_cp
                         "<lišnij><nižnij><nynešnij><osennij><perednij><pozdnij><porožnij><poslednij>"_cp
                         "<postoronnij><prežnij><rannij><segodnâšnij><sosednij><srednij><tamošnij>"_cp
                         "<teperešnij><togdašnij><tutošnij>"_cp)) {
            SetWithoutMasculine(b);
        }
    }
}

void ChooseForOj(Build& b) {
    const std::string& w = b.w;
    std::string bare;
    CutPrefixOfListRu(w, "ne,pre,polu", true, bare);
    // No adjective is a prefix on one syllable: in nemoj the ne- is the stem's own.
    if (CountSyllables(bare, 9) == 1 && bare.size() != w.size()) bare = w;
    const int s = CountSyllables(bare, 9);
    if (s == 1) {
        if (In(w, "<zloj>")) SetAll(b);
    } else if (s == 2) {
        if (In(bare, "<lűboj><dragoj><borzoj><staršoj><men'šoj>"_cp)) return;
        if (EndsAny(w, "koj,loj,noj,toj")) {
            if (!EndsAny(w, "toj,loj,noj")) return;
            // The lists name the adjective without its prefix: neprostoj as prostoj.
            if (In(bare,
                   "<žiloj><bol'noj><drânnoj><durnoj><nedurnoj><smešnoj><hmel'noj><čudnoj><gustoj><krutoj>"_cp
                   "<prostoj><pustoj><polupustoj><svâtoj>"_cp) ||
                In(bare, "<rodnoj>")) {
                SetAll(b);
            } else if (In(bare, "<cvetnoj><ručnoj>"_cp)) {
                SetWithoutMasculine(b);
            }
        } else if (In(bare, "<čužoj>"_cp)) {
            SetWithoutMasculine(b);
        } else {
            SetAll(b);
        }
    } else if (s >= 3) {
        if (In(w, "<dorogoj><molodoj><razvitoj><udaloj>") || In(w, "<goluboj><zolotoj><delovoj>") ||
            In(w, "<holostoj>") || In(w, "<zanâtoj>"_cp)) {
            SetAll(b);
        } else if (In(w, "<boevoj><volevoj><pokaznoj>")) {
            SetWithoutMasculine(b);
        } else if (Ends(w, "ovoj")) {
            SetAll(b);
        }
    }
}

bool HasStressMark(std::string_view w) {
    for (char ch : w) {
        const auto c = static_cast<unsigned char>(ch);
        if (UnstressRusChar(c) != c) return true;
    }
    return false;
}

std::string MasculineShort(Build& b) {
    const std::string& w = b.w;
    std::string r;
    if (Pairs(w,
              "iskrennij=iskrenen,solenyj=solon,nebol'šoj=nevelik,bol'šoj=velik,malen'kij=mal,"_cp
              "vysprennij=vyspren,vetrenyj=vetren,voennyj=voenen"_cp,
              r))
        return r;
    if (b.info.kind != kRusAdjective && Ends(w, "nnyj")) return By(w, "nnyj=n");
    if (EndsAny(w, "annyj,ânnyj,ánnyj,ännyj"_cp)) {
        if (In(w, "<pervozdannyj><postoânnyj>"_cp)) return By(w, "annyj=anen,ânnyj=ânen"_cp);
        if (In(w, "<derevânnyj><olovânnyj><steklânnyj>"_cp)) return By(w, "ânnyj=ânen"_cp);
        if (In(w, "<otčaânnyj><sderžannyj><vospitannyj><obrazovannyj>"_cp))
            return By(w, "annyj=an,ânnyj=ân"_cp);
        // Stressed -ánnyj gives -anen (stránen), a stem-stressed or -ovannyj one
        // -an (svâzan, riskovan); the test keeps the stress marks, and an
        // unmarked lemma is read as stressed on -ánnyj.
        if (EndsAny(w, "ovannyj,evannyj,ëvannyj"_cp)) return By(w, "nnyj=n");
        if (EndsWithAnyOf(w, "ánnyj,ännyj"_cp, true) || (!HasStressMark(w) && EndsAny(w, "ánnyj,ännyj"_cp)))
            return By(w, "nnyj=nen");
        return By(w, "nnyj=n");
    }
    if (EndsAny(w, "ennyj,ënnyj"_cp)) {
        if (In(w, "<blagonamerennyj><otdalënnyj>"_cp)) return By(w, "nnyj=n");
        if (Ends(w, "ënnyj"_cp)) return By(w, "ënnyj=ën"_cp);
        // A stressed -énnyj is a stem in -en with the suffix -n (cén-n-yj,
        // sovremén-n-yj), never the participle's unstressed -enn-: the
        // masculine keeps both (cénen, sovreménen); blažénnyj is said blažen.
        if (EndsWithAnyOf(w, "énnyj"_cp, true) && !In(w, "<blažénnyj>"_cp)) return By(w, "énnyj=énen"_cp);
        return By(w, "ennyj=en");
    }
    if (Pairs(w,
              "dostojnyj=dostoin,durnoj=duren,sil'nyj=silën,hmel'noj=hmelën,umnyj=umën,smešnoj=smešón,"_cp
              "polnyj=polon"_cp,
              r) ||
        Pairs(w, "lëgkij=lëgok"_cp, r) ||
        Pairs(w, "zloj=zol,ostryj=ostër,rezvyj=rezv,hitryj=hitër,dolgij=dolog,kislyj=kisel,svetlyj=svetel"_cp,
              r))
        return r;
    const std::string x = By(w, "yj=,ij=,oj=");
    const ByteSet& cons = RusConsonants();
    if (EndsAfter(x, cons, "n") || EndsAfter(x, cons, "'n")) {
        InsertFleetingVowel(x, "e", ByteSet(), true, r);
        return r;
    }
    if (EndsAfter(x, cons, "k") || EndsAfter(x, cons, "'k")) {
        InsertFleetingVowel(x, "o", ByteSet(), true, r);
        return r;
    }
    // A soft stem in -nij after a vowel keeps its softness: sinij gives sin'.
    if (Ends(w, "nij") && EndsAfter(x, RusVowels(), "n")) return x + "'";
    return x;
}

std::string FeminineShort(Build& b) {
    const std::string& w = b.w;
    std::string r;
    if (Pairs(w, "iskrennij=iskrenna,solenyj=solona,nebol'šoj=nevelika,bol'šoj=velika,malen'kij=mala"_cp, r))
        return r;
    // уверенный as a predicate is nearly always "sure" (она уверена, что),
    // the participle's form; уверенна is "self-assured", said rarely.
    if (Pairs(w, "uverennyj=uverena"_cp, r)) return r;
    if (b.info.kind != kRusAdjective && Ends(w, "nnyj")) {
        const std::string& m = b.S(S::kmnom);
        if (Ends(m, "ën"_cp)) return By(m, "ën=ená"_cp);
        return By(w, "nnyj=na");
    }
    if (EndsAny(w, "annyj,ânnyj,ánnyj,ännyj,ennyj,ënnyj"_cp)) return By(w, "nnyj=nna");
    return By(b.S(S::fnom), "â="_cp);
}

} // namespace

void ChooseShortForms(Build& b) {
    if (b.info.particle == "sâ"_cp.str() || b.suffix == "sâ"_cp.str() ||
        b.info.kind == kRusParticiplePastActive)
        return;
    const std::string& w = b.w;
    if (Ends(w, "yj")) {
        if (In(w, "<každyj><kotoryj><nekotoryj><nikotoryj><onyj><samyj><pervyj><četvertyj><pâtyj><devâtyj>"_cp
                  "<devânostyj><tysâčnyj>"_cp) ||
            EndsAny(w, "desâtyj,sotyj"_cp))
            return;
        if (In(w, "<burlesknyj><grotesknyj><rasveselyj><zdorovennyj><kosvennyj><oglašennyj><bukvennyj>"_cp
                  "<pesennyj>"_cp)) {
            SetWithoutMasculine(b);
        } else {
            SetAll(b);
        }
    } else if (Ends(w, "ij")) {
        ChooseForIj(b);
    } else if (Ends(w, "oj")) {
        ChooseForOj(b);
    }
}

void CheckShortForms(Build& b) {
    if (In(b.w, "<karij>")) {
        b.info.shortForms.reset();
        b.info.shortForms.set(S::kpnom);
    } else if (Ends(b.w, "ij") && Ends(b.S(S::fnom), "'â"_cp)) {
        b.info.shortForms.reset();
    }
}

void BuildShortForms(Build& b) {
    const auto& set = b.info.shortForms;
    const std::string& w = b.w;
    std::string r;
    if (set.test(S::kmnom)) b.S(S::kmnom) = MasculineShort(b);
    if (set.test(S::kfnom)) b.S(S::kfnom) = FeminineShort(b);
    const std::string& fem = b.S(S::kfnom);
    if (set.test(S::knnom)) {
        // gorâčij and svežij are stressed on the ending here: gorâčó, svežó.
        // A stressed ё of the stem loses its stress and becomes е (лёгкий:
        // легко, тяжёлый: тяжело, тёплый: тепло).
        if (Pairs(w,
                  "iskrennij=iskrenno,horošij=horošó,nehorošij=nehorošó,gorâčij=gorâčó,svežij=svežó,"
                  "lëgkij=legkó,tâžëlyj=tâželó,tëplyj=tepló,tëmnyj=temnó,vesëlyj=véselo,dešëvyj=dëševo"_cp,
                  r)) {
            b.S(S::knnom) = r;
        } else if (EndsAfter(fem, SetSibilantC(), "a") || EndsAfter(fem, SetSibilantC(), "á"_cp)) {
            b.S(S::knnom) = By(b.S(S::nnom), "e=,é="_cp);
        } else {
            b.S(S::knnom) = By(fem, "ná=nó,a=o,â=e"_cp);
        }
    }
    if (set.test(S::kpnom)) {
        if (Pairs(w,
                  "karij=kari,iskrennij=iskrenny,solenyj=solony,nebol'šoj=neveliki,bol'šoj=veliki,"_cp
                  "malen'kij=maly"_cp,
                  r)) {
            b.S(S::kpnom) = r;
        } else if (EndsAny(w, "annyj,ânnyj,ánnyj,ännyj,ennyj,ënnyj"_cp)) {
            b.S(S::kpnom) = By(fem, "ná=ný,a=y"_cp);
        } else {
            b.S(S::kpnom) = By(b.S(S::pnom), "ye=y,ie=i");
        }
    }
}

void BuildShortOnly(Build& b) {
    const std::string& w = b.w;
    b.S(S::kmnom) = w;
    b.S(S::kfnom) = By(w, "dolžen=dolžna,nek=n'ka,=a"_cp);
    b.S(S::knnom) = By(b.S(S::kfnom), "a=o");
    // rad, gorazd, lűb: a hard stem takes -y in the plural (rady).
    b.S(S::kpnom) = By(w, "malovát=malováty,dolžen=dolžny,nek=n'ki,=y"_cp);
}

void BuildComparative(Build& b) {
    if (b.info.kind != kRusAdjective || b.info.particle == "sâ"_cp.str() || b.suffix == "sâ"_cp.str()) return;
    const std::string& w = b.w;
    std::string r;
    if (Pairs(
            w,
            "horošij=lučše,plohoj=huže,malyj=men'še,malen'kij=men'še,uzkij=uže,gor'kij=gorče,vysokij=vyše,"_cp
            "širokij=šire,sladkij=slaşe,glubokij=glubže,pozdnij=pozže,krasivyj=krasivee,merzkij=merzče,"_cp
            "čëtkij=čëtče,lovkij=lovče,pylkij=pylče,ubogij=ubože,veskij=vesče,"_cp
            "bojkij=bojče,dikij=diče,dešëvyj=deševle,rannij=ran'še,staryj=starše,tonkij=ton'še,"_cp
            "dolgij=dol'še,dalëkij=dal'še,bol'šoj=bol'še,trâskij=trâsče,blizkij=bliže,gadkij=gaže,"_cp
            "gladkij=glaže,židkij=žiže,korotkij=koroče,nizkij=niže,redkij=reže,mladšij=mladše,staršij=starše"_cp,
            r)) {
        b.S(S::stwyzszy) = r;
    } else if (
        In(w, "<legkij><tugoj><suhoj><bogatyj><molodoj><prostoj><ploskij><vâzkij><gibkij><gromkij>"_cp
              "<dorogoj><žarkij><žestokij><žëstkij><zvonkij><kratkij><krepkij><krotkij><molodoj>"_cp
              "<mâgkij><otlogij><pologij><prytkij><rezkij><robkij><strogij><terpkij><tihij><hodkij>"_cp
              "<hrupkij><šibkij><ârkij><žalkij><melkij><valkij><gulkij><kolkij><mylkij><pylkij>"_cp) ||
        In(w, "<broskij><vertkij><veskij><derzkij><edkij><žutkij><zybkij><zâbkij><kovkij><lipkij>"_cp
              "<lomkij><markij><noskij><odinokij><plavkij><skol'zkij><stojkij><topkij><trâskij><tâžkij>"_cp
              "<hlipkij><cepkij><čutkij><šatkij>"_cp) ||
        // Frequent ones besides, and lëgkij, which the list writes with e.
        In(w, "<lëgkij><čistyj><krutoj><častyj><tolstyj><gluhoj><gustoj><tvërdyj>"_cp)) {
        std::string stem;
        CutSuffixOfListRu(w, "ij,yj,oj", true, stem);
        if (By(stem, "sk=ş,lk=l'č,k=č,g=ž,h=š,st=ş,t=č,d=ž"_cp, r)) b.S(S::stwyzszy) = r + "e";
    } else if (EndsAny(w, "ij,yj,oj") && !EndsAny(w, "ovoj,evoj") &&
               !In(w, "<krovnyj><bol'noj><ručnoj><lišnij>"_cp)) {
        b.S(S::stwyzszy) = By(w, "yj=ee,oj=ee,ij=ee");
    }
}

} // namespace pramik2::rusadj
