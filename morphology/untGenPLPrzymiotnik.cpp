// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenPLPrzymiotnik.h"

#include "morphology/untGenPlRules.h"
#include "morphology/untZestawOdmian.h"

#include <mutex>

namespace pramik2 {

using namespace pramik2::literals;
using namespace pramik2::plrules;

namespace {

// The last table declined, read back entry by entry.
struct TTableState {
    std::mutex mutex;
    TAdjectiveTable table;
};

TTableState& State() {
    return TZestawOdmian::Current().Part<TTableState>(TCzescOdmian::PolishAdjectives);
}

const ByteSet& Blanks() {
    static const ByteSet set = ByteSet::Range(0, 32);
    return set;
}

// Fills one masculine singular row (7 entries from `first`).
void FillMasculineRow(TAdjectiveTable& t, int first, bool accusativeIsGenitive, const std::string& lemma,
                      const std::string& hard, const std::string& soft) {
    auto at = [&](int k) -> std::string& { return t[static_cast<std::size_t>(first + k)]; };
    at(0) = lemma;
    at(1) = hard + "ego";
    at(2) = hard + "emu";
    at(3) = accusativeIsGenitive ? at(1) : at(0);
    at(4) = soft + "m";
    at(5) = at(4);
    at(6) = at(0);
}

} // namespace

int DeclineAdjectiveTable(std::string_view word, std::string_view code, TAdjectiveTable& t) {
    for (auto& e : t) e.clear();
    std::string lemma = TrimSet(word, Blanks());
    std::string cd = TrimSet(code, Blanks());
    std::string prefix, suffix, particle;

    const std::string sie = " się"_cp;
    if (EndsWithText(lemma, sie, true)) {
        suffix = sie;
        lemma = TrimSet(CutEnd(lemma, Length(sie)), Blanks());
    }
    if (const int p = Pos(" ", lemma); p > 0) {
        if (CharAt(cd, 1) != '%') {
            int last = Length(lemma);
            while (last > 0 && CharAt(lemma, last) != ' ') --last;
            prefix = Copy(lemma, 1, last);
            lemma = CopyFrom(lemma, last + 1);
        } else {
            suffix = CopyFrom(lemma, p) + suffix;
            lemma = Copy(lemma, 1, p - 1);
            while (!cd.empty() && cd[0] == '%') cd.erase(0, 1);
        }
    }
    if (cd.empty()) return kDeclineEmptyCode;
    if (lemma.empty()) return kDeclineEmptyWord;

    // The emphatic "że" counts as well: "tenże" declines as "ten" with the particle.
    if (cd == "96" && EndsAny(lemma, "ś,ż,że,kolwiek"_cp)) {
        if (EndsAny(lemma, "kolwiek"))
            particle = "kolwiek";
        else if (EndsAny(lemma, "że,ż"_cp))
            particle = "ż"_cp;
        else
            particle = std::string(1, static_cast<char>(LastChar(lemma)));
        ApplyInPlace("ś=,że=,ż=,kolwiek="_cp, lemma);
    }
    if (lemma == "wszyscy" || lemma == "wszystkie") lemma = "wszystek";

    if (cd == "79" || cd == "799") {
        for (int i = 0; i <= 46; ++i) t[static_cast<std::size_t>(i)] = lemma;
    } else {
        if (EndsAny(lemma, "a,e"))
            ApplyInPlace("jedna=jeden,jedne=jeden,ka=ki,ga=gi,la=li,ia=i,a=y,le=li,ie=i,e=y", lemma);
        std::string hard, soft, f;
        if (!Lookup(
                lemma,
                "ów=ow,pewien=pewn,winien=winn,niejeden=niejedn,jeden=jedn,żaden=żadn,tamten=tamt,ten=t"_cp,
                hard) &&
            !Apply("ój=oj,wszystek=wszystki,pełen=pełn,wesół=wesoł,y=,a=,li=l"_cp, lemma, hard))
            hard = lemma;
        if (!Lookup(lemma,
                    "ów=owy,pewien=pewny,winien=winny,niejeden=niejedny,jeden=jedny,żaden=żadny,tamten=tamty,"
                    "ten=ty"_cp,
                    soft) &&
            !Apply("ój=oi,wszystek=wszystki,j=i,pełen=pełny,wesół=wesoły,a=y,y=y,i=i"_cp, lemma, soft))
            soft = lemma + "y";

        FillMasculineRow(t, 0, true, lemma, hard, soft);
        FillMasculineRow(t, 7, false, lemma, hard, soft);
        FillMasculineRow(t, 14, true, lemma, hard, soft);

        // Plural masculine personal.
        if (!Lookup(lemma, "wszystek=wszyscy,ten=ci", f) &&
            !Apply("wesoły=weseli,ciony=ceni,dziony=dzeni,szny=szni,rzny=rzni,czny=czni,dzny=dzni,łony=łoni,"
                   "wony=woni,rony=roni,ki=cy,gi=dzy,ony=eni,zny=źni,sny=śni,ry=rzy,szy=si,sty=ści,ty=ci,"
                   "duży=duzi,ży=ży,chy=si,hy=si,cy=cy,czy=czy,dzy=dzy,dy=dzi,sły=śli,szły=szli,czły=czli,"
                   "rzły=rzli,zły=źli,ły=li,y=i,i=i"_cp,
                   soft, f))
            f.clear();
        t[35] = f;
        t[36] = soft + "ch";
        t[37] = soft + "m";
        t[38] = t[36];
        t[39] = soft + "mi";
        t[40] = soft + "ch";

        // Feminine.
        if (!Lookup(lemma, "wszystek=wszystka", f) && !Apply("ki=ka,gi=ga", lemma, f)) f = hard + "a";
        t[21] = f;
        t[22] = hard + "ej";
        t[23] = t[22];
        if (!Lookup(lemma, "ten=tę,wszystek=wszystką"_cp, f) && !Apply("ki=ką,gi=gą"_cp, lemma, f))
            f = hard + "ą"_cp.str();
        t[24] = f;
        if (!Lookup(lemma, "ten=tą"_cp, f)) f = t[24];
        t[25] = f;
        t[26] = t[22];
        t[27] = t[21];

        // Plural other.
        t[41] = hard + "e";
        t[42] = soft + "ch";
        t[43] = soft + "m";
        t[44] = t[41];
        t[45] = soft + "mi";
        t[46] = soft + "ch";

        // Neuter.
        if (!Lookup(lemma,
                    "ów=owo,niejeden=niejedno,jeden=jedno,sam=samo,ten=to,tamten=tamto,wszystek=wszystko"_cp,
                    f))
            f = hard + "e";
        t[28] = f;
        t[29] = hard + "ego";
        t[30] = hard + "emu";
        t[31] = t[28];
        t[32] = soft + "m";
        t[33] = t[32];
        t[34] = t[28];
    }

    if (!particle.empty() || !prefix.empty() || !suffix.empty()) {
        const std::string shortZe = "ż"_cp;
        const std::string longZe = "że"_cp;
        for (auto& e : t) {
            if (e.empty()) continue;
            std::string p = particle;
            if (p == shortZe) p = EndsWithVowel(e) ? shortZe : longZe;
            e = prefix + e + p + suffix;
        }
    }
    return kDeclineDone;
}

int DeclineAdjectiveTable(std::string_view word, std::string_view code) {
    TAdjectiveTable local;
    const int result = DeclineAdjectiveTable(word, code, local);
    TTableState& s = State();
    std::lock_guard lock(s.mutex);
    s.table = std::move(local);
    return result;
}

std::string AdjectiveTableEntry(int index) {
    if (index < 0 || index >= kAdjectiveTableSize) return {};
    TTableState& s = State();
    std::lock_guard lock(s.mutex);
    return s.table[static_cast<std::size_t>(index)];
}

TAdjectiveTable AdjectiveTableSnapshot() {
    TTableState& s = State();
    std::lock_guard lock(s.mutex);
    return s.table;
}

} // namespace pramik2
