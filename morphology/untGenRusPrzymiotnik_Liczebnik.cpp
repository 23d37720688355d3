// SPDX-License-Identifier: GPL-3.0-or-later
// Numerals of the adjective module: only the singular slots 0..20 are made.
#include "foundation/StrPrim.h"
#include "morphology/untGenRusPrzymiotnik_Internal.h"
#include "morphology/untGenRus_Rules.h"

namespace pramik2::rusadj {

using namespace pramik2::rusrules;

namespace {

using S = PrzymSlot;

// Words declined like dva, tri, četyre.
void BuildTwoToFour(Build& b) {
    const std::string& w = b.w;
    b.S(S::mnom) = w;
    struct Row {
        std::string lemma, fnom, gen, dat, ins, loc;
    };
    const Row rows[] = {
        {"dva", "dve", "dvuh", "dvum", "dvumâ"_cp, "dvuh"},
        {"tri", "", "trëh"_cp, "trëm"_cp, "tremâ"_cp, "trëh"_cp},
        {"četyre"_cp, "", "četyrëh"_cp, "četyrëm"_cp, "četyr'mâ"_cp, "četyrëh"_cp},
    };
    for (const Row& row : rows) {
        if (!In(w, "<" + row.lemma + ">")) continue;
        if (!row.fnom.empty()) b.S(S::fnom) = row.fnom;
        b.S(S::mgen) = row.gen;
        b.S(S::mdat) = row.dat;
        b.S(S::mins) = row.ins;
        b.S(S::mloc) = row.loc;
    }
    b.S(S::mzacc) = b.S(S::mgen);
    b.S(S::mnzacc) = w;
    b.S(S::fnzacc) = b.S(S::fnom);
}

// A leading "ne" and a final "-to" or "-nibud'" set aside, the core declined.
void BuildQuantity(Build& b) {
    const std::string& w = b.w;
    b.S(S::mnom) = w;
    b.S(S::mnzacc) = w;
    std::string core = w;
    std::string head;
    std::string tail;
    if (StartsWithText(core, "ne", false)) {
        head = Copy(core, 1, 2);
        core = CopyFrom(core, 3);
    }
    if (Ends(core, "-to")) {
        tail = RightChars(core, 3);
        core = CutEnd(core, 3);
    } else if (Ends(core, "-nibud'")) {
        tail = RightChars(core, 7);
        core = CutEnd(core, 7);
    }
    auto around = [&](std::string_view pairs) {
        const std::string x = By(core, pairs);
        return x.empty() ? x : head + x + tail;
    };
    b.S(S::mgen) = around("o=ih");
    b.S(S::mloc) = b.S(S::mgen);
    b.S(S::mdat) = around("o=im");
    b.S(S::mins) = around("o=imi");
    b.S(S::mzacc) = b.S(S::mgen);
}

} // namespace

void BuildNumeral(Build& b) {
    const std::string& w = b.w;
    std::string r;
    if (In(w, "<dva><tri><četyre>"_cp)) {
        BuildTwoToFour(b);
    } else if (In(w, "<odin>")) {
        // один agrees with its noun in gender and case like этот: с одним
        // другом, одну квартиру, в одной комнате.
        static const char* const kOdin[] = {"odin", "odnogo", "odnomu", "odnogo", "odin", "odnim",  "odnom",
                                            "odna", "odnoj",  "odnoj",  "odnu",   "odnu", "odnoj",  "odnoj",
                                            "odno", "odnogo", "odnomu", "odno",   "odno", "odnim",  "odnom",
                                            "odni", "odnih",  "odnim",  "odnih",  "odni", "odnimi", "odnih"};
        for (int s = S::mnom; s <= S::ploc; ++s) b.S(s) = kOdin[s - S::mnom];
        return;
    } else if (In(w, "<pât'><šest'><sem'><vosem'><devât'><desât'><pât'-desât'><pât'-šest'>"_cp) ||
               EndsAny(w, "dcat',desât"_cp)) {
        b.S(S::mnom) = w;
        if (!Pairs(w,
                   "vosem'=vos'mi,pât'desât=pâtidesâti,šest'desât=šestidesâti,sem'desât=semidesâti,"_cp
                   "vosem'desât=vos'midesâti,pât'-desât'=pâti-desâti,pât'-šest'=pâti-šesti"_cp,
                   r))
            r = By(w, "'=i");
        b.S(S::mgen) = r;
        b.S(S::mdat) = r;
        b.S(S::mloc) = r;
        b.S(S::mzacc) = w;
        b.S(S::mnzacc) = w;
        if (!Pairs(w,
                   "vosem'=vos'mű,pât'desât=pât'űdesât'ű,šest'desât=šest'űdesât'ű,sem'desât=sem'űdesât'ű,"_cp
                   "vosem'desât=vos'm'űdesât'ű,pât'-desât'=pât'ű-desât'ű,pât'-šest'=pât'ű-šest'ű"_cp,
                   r))
            r = By(w, "'='ű"_cp);
        b.S(S::mins) = r;
    } else if (In(w, "<sorok><devânosto><sto>"_cp)) {
        b.S(S::mnom) = w;
        b.S(S::mzacc) = w;
        b.S(S::mnzacc) = w;
        r = By(w, "o=a,=a");
        b.S(S::mgen) = r;
        b.S(S::mdat) = r;
        b.S(S::mins) = r;
        b.S(S::mloc) = r;
    } else if (In(w, "<dvesti><trista><četyresta>"_cp) || Ends(w, "sot")) {
        b.S(S::mnom) = w;
        b.S(S::mzacc) = w;
        b.S(S::mnzacc) = w;
        if (!Pairs(w, "dvesti=dvuhsot,trista=trehsot,četyresta=četyrehsot,vosem'sot=vos'misot"_cp, r))
            r = By(w, "'sot=isot");
        b.S(S::mgen) = r;
        if (!Pairs(w, "dvesti=dvumstam,trista=tremstam,četyresta=četyremstam,vosem'sot=vos'mistam"_cp, r))
            r = By(w, "'sot=istam");
        b.S(S::mdat) = r;
        if (!Pairs(w, "dvesti=dvumâstami,trista=tremâstami,četyresta=četyr'mâstami,vosem'sot=vos'm'űstami"_cp,
                   r))
            r = By(w, "'sot='űstami"_cp);
        b.S(S::mins) = r;
        b.S(S::mloc) = By(b.S(S::mgen), "sot=stah");
    } else if (In(w, "<oba><dvoe><troe><četvero>"_cp) || Ends(w, "ro")) {
        b.S(S::mnom) = w;
        if (In(w, "<oba>")) {
            b.S(S::fnom) = "obe";
            b.S(S::mgen) = "oboih";
            b.S(S::fgen) = "obeih";
            b.S(S::mdat) = "oboim";
            b.S(S::fdat) = "obeim";
            b.S(S::mins) = "oboimi";
            b.S(S::fins) = "obeimi";
            b.S(S::mzacc) = b.S(S::mgen);
            b.S(S::mloc) = b.S(S::mgen);
            b.S(S::fzacc) = b.S(S::fgen);
            b.S(S::floc) = b.S(S::fgen);
            b.S(S::mnzacc) = w;
            b.S(S::fnzacc) = "obe";
        } else {
            b.S(S::mgen) = By(w, "e=ih,o=yh");
            b.S(S::mdat) = By(b.S(S::mgen), "h=m");
            b.S(S::mzacc) = b.S(S::mgen);
            b.S(S::mloc) = b.S(S::mgen);
            b.S(S::mnzacc) = w;
            b.S(S::mins) = Plus(b.S(S::mdat), "i");
        }
    } else if (In(w,
                  "<mnogo><nemnogo><skol'ko><skol'ko-nibud'><skol'ko-to><neskol'ko><stol'ko><stol'ko-to>")) {
        BuildQuantity(b);
    } else if (In(w, "<mnógie><nemnógie>"_cp)) {
        b.S(S::mnom) = w;
        b.S(S::mnzacc) = w;
        b.S(S::mgen) = By(w, "ie=ih");
        b.S(S::mloc) = b.S(S::mgen);
        b.S(S::mdat) = By(w, "ie=im");
        b.S(S::mins) = By(w, "ie=imi");
        b.S(S::mzacc) = b.S(S::mgen);
    } else if (In(w, "<poltorásta><pol->"_cp)) {
        for (int s = S::mnom; s <= S::mloc; ++s) b.S(s) = w;
    } else {
        return; // no known group: the table stays empty
    }

    // Feminine and neuter slots still empty take the masculine slot of the same case.
    const int masculine[7] = {S::mnom, S::mgen, S::mdat, S::mzacc, S::mnzacc, S::mins, S::mloc};
    for (int base : {int(S::fnom), int(S::nnom)})
        for (int i = 0; i < 7; ++i)
            if (b.S(base + i).empty()) b.S(base + i) = b.S(masculine[i]);
}

} // namespace pramik2::rusadj
