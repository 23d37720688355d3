// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenPlPrzymiotnikN.h"

#include "morphology/untGenPlRules.h"

namespace pramik2 {

using namespace pramik2::literals;
using namespace pramik2::plrules;

namespace {

// Agreement table: gender 0..6, number 1..2, case 1..7.
using namespace adjslot;
constexpr int kAgreement[7][2][7] = {
    {{mnom, mgen, mdat, mzacc, mins, mloc, mvoc}, {pznom, pgen, pdat, pzacc, pins, ploc, pznom}},
    {{mnom, mgen, mdat, mnzacc, mins, mloc, mvoc}, {pnznom, pgen, pdat, pnzacc, pins, ploc, pnznom}},
    {{mnom, mgen, mdat, mzacc, mins, mloc, mvoc}, {pnznom, pgen, pdat, pnzacc, pins, ploc, pnznom}},
    {{fnom, fgen, fdat, facc, fins, floc, fvoc}, {pnznom, pgen, pdat, pnzacc, pins, ploc, pnznom}},
    {{nnom, ngen, ndat, nacc, nins, nloc, nvoc}, {pnznom, pgen, pdat, pnzacc, pins, ploc, pnznom}},
    {{pnznom, pgen, pdat, pnzacc, pins, ploc, pnznom}, {pnznom, pgen, pdat, pnzacc, pins, ploc, pnznom}},
    {{pznom, pgen, pdat, pzacc, pins, ploc, pznom}, {pznom, pgen, pdat, pzacc, pins, ploc, pznom}},
};

constexpr const char* kSlotNames[] = {"mnom", "mgen", "mdat",  "mzacc",  "mnzacc", "mins", "mloc",  "mvoc",
                                      "fnom", "fgen", "fdat",  "facc",   "fins",   "floc", "fvoc",  "nnom",
                                      "ngen", "ndat", "nacc",  "nins",   "nloc",   "nvoc", "pznom", "pnznom",
                                      "pgen", "pdat", "pzacc", "pnzacc", "pins",   "ploc", "adv"};

// The synthetic comparative of the adverb of an adjective: łatwy → łatwiej,
// cichy → ciszej, głośny → głośniej. Polish compares almost every adverb of a
// quality this way; "bardziej łatwo" reads as a learner's calque. Relational
// adjectives (-owy, -ski, -cki) and participles (-any, -ony, -ący) have none.
bool ComparativeAdverbOfAdjective(std::string_view adjective, std::string& out) {
    if (Lookup(adjective,
               "dobry=lepiej,zły=gorzej,duży=więcej,wielki=więcej,mały=mniej,krótki=krócej,bliski=bliżej,"
               "daleki=dalej,wysoki=wyżej,niski=niżej,szeroki=szerzej,wąski=węziej,głęboki=głębiej,"
               "ciężki=ciężej,lekki=lżej,szybki=szybciej,prędki=prędzej,rzadki=rzadziej,słodki=słodziej,"
               "gładki=gładziej,miękki=miękcej,cienki=cieniej,płytki=płycej,wesoły=weselej,"
               "śmiały=śmielej,biały=bielej,gorący=goręcej,zdrowy=zdrowiej,stary=starzej,cichy=ciszej,"
               "suchy=suszej,głuchy=głuszej"_cp,
               out))
        return true;
    if (EndsAny(adjective, "owy,ski,cki,any,ony,ący,ęty,ity,yty,uty"_cp)) return false;
    return Apply("sty=ściej,aty=aciej,sny=śniej,ny=niej,ni=niej,ły=lej,ry=rzej,dy=dziej,wy=wiej,by=biej,"
                 "py=piej,pi=piej,gi=żej,ży=żej"_cp,
                 adjective, out);
}

// The adjective an adverb comes from, to compare it: głośno → głośny,
// ładnie → ładny, mądrze → mądry, szybko → szybki.
std::string AdjectiveOfAdverb(std::string_view adverb) {
    std::string adjective;
    if (Lookup(adverb, "dobrze=dobry,źle=zły,dużo=duży,wiele=duży,mało=mały,gorąco=gorący"_cp, adjective) ||
        Apply("nie=ny,rze=ry,wie=wy,go=gi,ko=ki,io=i,o=y"_cp, adverb, adjective))
        return adjective;
    return std::string(adverb);
}

} // namespace

int AgreeingAdjectiveSlot(TRodzaj gender, TLiczba number, int nounCase) {
    int row = ToStored(gender);
    if (row < 0 || row > ToStored(TRodzajPlurale::Personal)) row = ToStored(TRodzaj::MasculineInanimate);
    const int column = number == TLiczba::Plural ? 1 : 0;
    if (nounCase < 1 || nounCase > 7) nounCase = 1;
    return kAgreement[row][column][nounCase - 1];
}

TOdmianaPolskiPrzymiotnik::TOdmianaPolskiPrzymiotnik(TBaseOdmiana* owner, std::uint8_t role)
    : TBaseModulOdmiany(owner, role) {
    LoadSlots();
}

void TOdmianaPolskiPrzymiotnik::LoadSlots() {
    slotCount_ = 0;
    int slot = 0;
    for (const char* name : kSlotNames) AddSlot(++slot, name);
    firstColumn_ = 0;
    lastColumn_ = 0;
}

void TOdmianaPolskiPrzymiotnik::SetGenderHint(TRodzaj gender) {
    std::lock_guard lock(mutex_);
    genderHint_ = gender;
}

TRodzaj TOdmianaPolskiPrzymiotnik::GenderHint() const {
    std::lock_guard lock(mutex_);
    return genderHint_;
}

TRodzaj TOdmianaPolskiPrzymiotnik::GenderOverride() const {
    std::lock_guard lock(mutex_);
    return genderOverride_;
}

std::string TOdmianaPolskiPrzymiotnik::AdjectiveForm(std::string_view lemma, std::string_view code,
                                                     int nounCase, TLiczba number, TRodzaj gender, int degree,
                                                     bool adverbSwitch) {
    std::lock_guard lock(mutex_);
    std::string result;
    const std::string w = adverbSwitch ? std::string(lemma) : ComparativeBase(lemma, code, degree);
    if (GenerateUnlocked(w, code)) {
        if (IsKnown(genderOverride_)) gender = genderOverride_;
        if (InAngleList(lemma, "<wszyscy><wszystkie>", false, false)) number = TLiczba::Plural;
        if (nounCase < 1 || nounCase > 7) nounCase = 1;
        std::string compared;
        if (adverbSwitch && degree > 0 && code_ != "9" &&
            ComparativeAdverbOfAdjective(StripHomonymNumber(workLemma_), compared))
            result = degree == 2 ? "naj" + compared : compared;
        else if (adverbSwitch)
            result = ComparativeBase(FormRef(adjslot::adv), "9", degree);
        else if (code_ == "9")
            // An adverb has only its adverb slot, which already holds the compared
            // word; no agreement slot exists to read.
            result = FormRef(adjslot::adv);
        else
            result = FormRef(AgreeingAdjectiveSlot(gender, number, nounCase));
    }
    if (result.empty()) result = std::string(lemma);
    return result;
}

std::string TOdmianaPolskiPrzymiotnik::ComparativeBase(std::string_view word, std::string_view code,
                                                       int degree) {
    if (degree == 0) return std::string(word);
    std::string form;
    bool got = false;
    if (code == "8") {
        got = Lookup(
            word,
            "biały=bielszy,blady=bledszy,bliski=bliższy,brzydki=brzydszy,cichy=cichszy,cienki=cieńszy,ciężki="
            "cięższy,"
            "czerwony=czerwieńszy,częsty=częstszy,daleki=dalszy,dobry=lepszy,duży=większy,dziki=dzikszy,"
            "gęsty=gęstszy,gładki=gładszy,głęboki=głębszy,gorący=gorętszy,krótki=krótszy,lekki=lżejszy,"
            "mały=mniejszy,mądry=mądrzejszy,miękki=miększy,niski=niższy,prędki=prędszy,prosty=prostszy,"
            "rosły=roślejszy,rzadki=rzadszy,słodki=słodszy,szalony=szaleńszy,szeroki=szerszy,"
            "szybki=szybszy,śmiały=śmielszy,świeży=świeższy,tłusty=tłustszy,twardy=twardszy,"
            "wąski=węższy,wesoły=weselszy,wielki=większy,wysoki=wyższy,zielony=zieleńszy,zły=gorszy,"
            "zwięzły=zwięźlejszy"_cp,
            form);
        if (!got &&
            !InAngleList(
                word, "<chory><żelazny><konny><pochyły><szary><mokry><ponury><prawy><lewy><górny><dolny>"_cp,
                true, false) &&
            !EndsAny(word, "yły,szły,sty,any,ony,ki,ski,owy") &&
            !EndsWithAnyAfterSet(word, Consonants(), "by,dy,hy,py,gi,pi", true)) {
            if (EndsWithAnyAfterSet(word, Vowels(), "gi,pi,ły,ny,ry,ty,wy,ni,by,dy,hy,py"_cp, true))
                got = Apply("gi=ższy,pi=pszy,ły=lszy,ny=ńszy,ni=ńszy,y=szy"_cp, word, form);
            else
                got = Apply(
                    "sły=ślejszy,zły=źlejszy,ły=lejszy,czny=czniejszy,szny=szniejszy,rzny=rzniejszy,"
                    "sny=śniejszy,zny=źniejszy,ny=niejszy,ni=niejszy,ry=rzejszy,ty=ciejszy,wy=wiejszy"_cp,
                    word, form);
        }
    } else if (code == "9") {
        got = ComparativeAdverbOfAdjective(AdjectiveOfAdverb(word), form);
    }
    if (got) return degree == 2 ? "naj" + form : form;
    if (degree == 1) return "bardziej " + std::string(word);
    if (degree == 2) return "najbardziej " + std::string(word);
    return std::string(word);
}

bool TOdmianaPolskiPrzymiotnik::GenerateParadigm() {
    SplitLemma();
    workLemma_ = StripHomonymNumber(lemma_);
    genderOverride_ = genderHint_;
    particle_.clear();
    std::string& lemma = workLemma_;

    if (code_ == "96" && EndsAny(lemma, "ś,ż,że,kolwiek"_cp)) {
        if (EndsAny(lemma, "kolwiek"))
            particle_ = "kolwiek";
        else if (EndsAny(lemma, "że"_cp))
            particle_ = "że"_cp;
        else if (EndsAny(lemma, "ż"_cp))
            particle_ = "ż"_cp;
        else
            particle_ = std::string(1, static_cast<char>(LastChar(lemma)));
        ApplyInPlace("ś=,że=,ż=,kolwiek="_cp, lemma);
    }
    if (lemma == "wszyscy" || lemma == "wszystkie") lemma = "wszystek";

    const bool indeclinable = code_ == "89" || code_ == "899";
    std::string hard, soft;
    if (!indeclinable && code_ != "9") {
        if (code_ == "85" && EndsAny(lemma, "m")) {
            lemma = DropLast(lemma);
        } else if (EndsAny(lemma, "a,e")) {
            // A feminine lemma settles the gender; one in "e" (neuter or plural)
            // leaves it to the caller.
            if (EndsAny(lemma, "a")) genderOverride_ = TRodzaj::Feminine;
            ApplyInPlace("jedna=jeden,jedne=jeden,ka=ki,ga=gi,la=li,ia=i,a=y,le=li,ie=i,e=y", lemma);
        }
        BuildStems(hard, soft);
    }

    if (indeclinable) {
        for (int slot = 1; slot <= adjslot::adv; ++slot) SetForm(slot, lemma);
    } else if (code_ == "9") {
        SetForm(adjslot::adv, lemma);
    } else {
        FillForms(hard, soft);
    }
    ComposeWithParticle();
    return true;
}

void TOdmianaPolskiPrzymiotnik::BuildStems(std::string& hard, std::string& soft) const {
    const std::string& lemma = workLemma_;
    if (!Lookup(
            lemma,
            "ów=ow,zdrów=zdrow,pewien=pewn,winien=winn,niejeden=niejedn,jeden=jedn,żaden=żadn,tamten=tamt,"
            "ten=t"_cp,
            hard) &&
        !Apply("ój=oj,wszystek=wszystki,pełen=pełn,wesół=wesoł,y=,a=,li=l,yi=yj"_cp, lemma, hard))
        hard = lemma;
    if (!Lookup(lemma,
                "ów=owy,zdrów=zdrowy,pewien=pewny,winien=winny,niejeden=niejedny,jeden=jedny,żaden=żadny,"
                "tamten=tamty,ten=ty"_cp,
                soft) &&
        !Apply("ój=oi,wszystek=wszystki,j=i,pełen=pełny,wesół=wesoły,a=y,y=y,i=i"_cp, lemma, soft))
        soft = lemma + "y";
}

void TOdmianaPolskiPrzymiotnik::FillForms(const std::string& hard, const std::string& soft) {
    using namespace adjslot;
    const std::string& lemma = workLemma_;
    std::string f;

    SetForm(mnom, lemma);
    SetForm(mgen, hard + "ego");
    SetForm(mdat, hard + "emu");
    SetForm(mzacc, FormRef(mgen));
    SetForm(mnzacc, lemma);
    SetForm(mins, soft + "m");
    SetForm(mloc, FormRef(mins));
    SetForm(mvoc, lemma);

    if (!Lookup(lemma, "wszystek=wszystka", f) && !Apply("ki=ka,gi=ga", lemma, f)) f = hard + "a";
    SetForm(fnom, f);
    SetForm(fgen, hard + "ej");
    SetForm(fdat, FormRef(fgen));
    if (!Lookup(lemma, "ten=tę,wszystek=wszystką"_cp, f) && !Apply("ki=ką,gi=gą"_cp, lemma, f))
        f = hard + "ą"_cp.str();
    SetForm(facc, f);
    if (!Lookup(lemma, "ten=tą"_cp, f)) f = FormRef(facc);
    SetForm(fins, f);
    SetForm(floc, FormRef(fgen));
    SetForm(fvoc, FormRef(fnom));

    if (!Lookup(lemma,
                "ów=owo,niejeden=niejedno,jeden=jedno,sam=samo,ten=to,tamten=tamto,wszystek=wszystko"_cp, f))
        f = hard + "e";
    SetForm(nnom, f);
    SetForm(ngen, hard + "ego");
    SetForm(ndat, hard + "emu");
    SetForm(nacc, FormRef(nnom));
    SetForm(nins, soft + "m");
    SetForm(nloc, FormRef(nins));
    SetForm(nvoc, FormRef(nnom));

    if (!Lookup(lemma, "wszystek=wszyscy,ten=ci", f)) {
        const bool applied =
            role_ == kRolePassiveParticiple
                ? Apply("ki=cy,gi=dzy,ony=eni,szny=szni,rzny=rzni,czny=czni,dzny=dzni,zny=źni,sny=śni,ry=rzy,"
                        "szy=si,sty=ści,ty=ci,ży=zi,chy=si,hy=si,cy=cy,czy=czy,dy=dzi,sły=śli,szły=szli,czły="
                        "czli,"
                        "rzły=rzli,zły=źli,ły=li,y=i,i=i"_cp,
                        soft, f)
                : Apply(
                      "wesoły=weseli,ciony=ceni,dziony=dzeni,szny=szni,rzny=rzni,czny=czni,dzny=dzni,łony="
                      "łoni,"
                      "wony=woni,rony=roni,ki=cy,gi=dzy,ony=eni,zny=źni,sny=śni,ry=rzy,szy=si,sty=ści,ty=ci,"
                      "duży=duzi,ży=ży,chy=si,hy=si,cy=cy,czy=czy,dzy=dzy,dy=dzi,sły=śli,szły=szli,czły=czli,"
                      "rzły=rzli,zły=źli,ły=li,y=i,i=i"_cp,
                      soft, f);
        if (!applied) f.clear();
    }
    SetForm(pznom, f);
    SetForm(pnznom, hard + "e");
    SetForm(pgen, soft + "ch");
    SetForm(pdat, soft + "m");
    SetForm(pzacc, FormRef(pgen));
    SetForm(pnzacc, FormRef(pnznom));
    SetForm(pins, soft + "mi");
    SetForm(ploc, soft + "ch");

    if (!Lookup(lemma, "wytrzymały=wytrzymale,mocny=mocno,suty=suto", f) &&
        !Apply(
            "cały=cało,chytry=chytrze,ciepły=ciepło,czerwony=czerwono,częsty=często,gęsty=gęsto,"
            "czysty=czysto,dobry=dobrze,goły=goło,mądry=mądrze,mdły=mdło,miły=miło,okrągły=okrągło,"
            "prosty=prosto,szczery=szczerze,szczodry=szczodrze,śmiały=śmiało,wesoły=wesoło,zielony=zielono,"
            "świadomy=świadomie,późniejszy=później,zupełny=zupełnie,pełny=pełno,pusty=pusto,tłusty=tłusto,"
            "biały=biało,cały=cało,mały=mało,czny=cznie,szny=sznie,rzny=rznie,omy=omo,ony=enie,owy=owo,"
            "esny=eśnie,osny=ośnie,sny=sno,zny=źnie,sły=śle,sty=ście,szły=szle,zły=źle,ki=ko,li=lo,ły=le,"
            "my=mie,ny=nie,pi=pio,ry=ro,ty=cie,wy=wie,y=o,ni=nio,yi=yjo,gi=go,ki=ko,li=lo,i=io,go=go"_cp,
            lemma, f))
        f.clear();
    SetForm(adv, f);
}

void TOdmianaPolskiPrzymiotnik::ComposeWithParticle() {
    if (prefix_.empty() && suffix_.empty() && particle_.empty()) return;
    const std::string shortZe = "ż"_cp;
    const std::string longZe = "że"_cp;
    for (int slot = 1; slot <= adjslot::adv; ++slot) {
        const std::string& f = FormRef(slot);
        if (f.empty()) continue;
        std::string particle = particle_;
        // The emphatic particle is written "ż" after a vowel and "że" after a
        // consonant (tegoż, tymże), whichever of the two the lemma carried.
        if (particle == shortZe || particle == longZe) particle = EndsWithVowel(f) ? shortZe : longZe;
        SetForm(slot, prefix_ + f + particle + suffix_);
    }
}

} // namespace pramik2
