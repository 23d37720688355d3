// SPDX-License-Identifier: GPL-3.0-or-later
// The plural-only family of the noun module (genders 5 and 6): only the six
// plural slots are filled, from the lemma and a plural stem; the rest of the
// code (after its first character) chooses the plural genitive.
#include "morphology/untGenPlRzeczownikN.h"

#include "morphology/untGenPlRules.h"

namespace pramik2 {

using namespace pramik2::literals;
using namespace pramik2::plrules;

// Only the six plural slots are filled, and pluralOnly_ is set first. The polite plural and code
// 59 return early, so the stem and case steps below run only for nouns that decline.
void TOdmianaPolskiRzeczownik::DeclinePluralOnly() {
    namespace s = nounslot;
    // Every form below comes from this lemma and from the plural stem S derived from it. Dative,
    // instrumental and locative are S plus a fixed ending unless a word list overrides them.
    const std::string L = workLemma_;
    pluralOnly_ = true;

    // 1. The polite plural of address.
    if (L == "Państwo"_cp.view() || L == "państwo"_cp.view()) {
        // DropLast takes off the final letter, so Państwo gives the stem Państw and then Państwa,
        // Państwu, Państwem, Państwie.
        const std::string S = DropLast(L);
        SetForm(s::pnom, L);
        SetForm(s::pgen, S + "a");
        SetForm(s::pdat, S + "u");
        SetForm(s::pacc, S + "a");
        SetForm(s::pins, S + "em");
        SetForm(s::ploc, S + "ie");
        return;
    }

    // 2. Indeclinable.
    if (nounCode_ == "59") {
        // The loop copies the lemma into every slot from pnom to ploc inclusive.
        for (int slot = s::pnom; slot <= s::ploc; ++slot) SetForm(slot, L);
        return;
    }

    // 3. Plural stem.
    std::string S;
    // Code 5817 keeps the whole lemma as the stem. Otherwise the exception list is tried, then an
    // ending table chosen by whether restOfCode_ begins with 89; if nothing matches, S is the
    // lemma. Example with the short table: sanki matches i= and gives sank, so later steps give
    // sankom and sankami.
    if (nounCode_ == "5817") {
        S = L;
    } else if (Lookup(
                   L,
                   "przyjaciele=przyjacioł,mężczyźni=mężczyzn,Włosi=Włoch,Czesi=Czech,Turcy=Turk,mnisi=mnich,"
                   "sąsiedzi=sąsiad,muzułmanie=muzułman"_cp,
                   S)) {
    } else if (StartsWithText(restOfCode_, "89", true) ? Apply("owie=,dzy=g,dzi=d,acy=ak,ecy=ek,icy=ik,ocy="
                                                               "ok,ycy=yk,nie=n,rzy=r,ści=st,ci=t,e=,i=,y=,"
                                                               "a="_cp,
                                                               L, S)
                                                       : Apply("owie=,ręce=ręk,e=,i=,y=,a="_cp, L, S)) {
    } else {
        S = L;
    }

    // 4. Plural nominative.
    SetForm(s::pnom, L);

    // 5. Plural genitive.
    std::string pgen;
    // The exception list is tried first, then the branch chosen by the first character of
    // restOfCode_. When restOfCode_ starts with neither 7 nor 8, no branch runs and pgen stays
    // empty.
    if (Lookup(L,
               "ręce=rąk,pokoje=pokoi,przyjaciele=przyjaciół,ziemie=ziem,oczy=oczu,pieniądze=pieniędzy,"
               "Niemcy=Niemiec,Wszechniemcy=Wszechniemiec,mężczyźni=mężczyzn,Włosi=Włochów,mnisi=mnichów,"
               "sąsiedzi=sąsiadów,muzułmanie=muzułmanów"_cp,
               pgen)) {
    } else if (StartsWithText(restOfCode_, "7", true)) {
        // A final soft syllable is written with its accented consonant. When no such ending
        // matches, the genitive is the bare plural stem.
        if (!Apply("cie=ć,nie=ń,zie=ź,cia=ć,nia=ń,zia=ź"_cp, L, pgen)) pgen = S;
        // head holds three characters of nounCode_ and is compared with 571, 572, 575 and 576. Any
        // other value leaves pgen as it is.
        const std::string head = Copy(nounCode_, 1, 3);
        if (head == "571" || head == "572") {
            // sanki - sanek, skrzypce - skrzypiec: a mobile e before the last consonant.
            const int p = LastConsonantPos(pgen);
            // The p > 0 guard skips the insertion when LastConsonantPos finds no usable position.
            if (p > 0) Insert(head == "571" ? "e" : "ie", pgen, p);
        } else if (head == "575") {
            // Codes 575 and 576 rewrite only the last o of the genitive to ó, or the last ę to ą.
            pgen = ReplaceLastOf(pgen, 'o', 'o', CharAt("ó"_cp, 1));
        } else if (head == "576") {
            pgen = ReplaceLastOf(pgen, CharAt("ę"_cp, 1), CharAt("ę"_cp, 1), CharAt("ą"_cp, 1));
        }
    } else if (StartsWithText(restOfCode_, "8", true)) {
        const std::string& r = restOfCode_;
        auto starts = [&](std::string_view p) { return StartsWithText(r, p, true); };
        // Exact codes are tested before prefixes. 811 and 812 must come before 81, because every
        // code that starts with them also starts with 81. Codes matching no prefix take -ów.
        if (r == "817" || r == "8917")
            pgen = S;
        else if (r == "810" || r == "8910") {
            // When the lemma ends in none of -ie, -je or -ia, the genitive slot is set empty.
            if (!Apply("ie=i,je=i,ia=i", L, pgen)) pgen.clear();
        } else if (starts("811"))
            pgen = S + "i";
        else if (starts("812"))
            pgen = S + "ów"_cp.str();
        else if (starts("81"))
            pgen = S + "i";
        else if (starts("891"))
            pgen = S + "i";
        else if (starts("82"))
            pgen = S + "y";
        else if (starts("892"))
            pgen = S + "y";
        else if (starts("86"))
            pgen = S;
        else if (starts("896"))
            pgen = S;
        else
            pgen = S + "ów"_cp.str();
    }
    SetForm(s::pgen, pgen);

    // 6..7. Plural dative and accusative.
    SetForm(s::pdat, S + "om");
    // Personal nouns take the genitive as accusative (mężczyzn); the others repeat the nominative.
    SetForm(s::pacc, gender_ == TRodzajPlurale::Personal ? pgen : L);

    // 8. Plural instrumental.
    std::string pins;
    // Nouns not in the list take S plus -ami.
    if (!Lookup(L,
                "przyjaciele=przyjaciółmi,dzieci=dziećmi,pieniądze=pieniędzmi,nadludzie=nadludźmi,"
                "podludzie=podludźmi,praludzie=praludźmi,ludzie=ludźmi"_cp,
                pins))
        pins = S + "ami";
    SetForm(s::pins, pins);

    // 9. Plural locative. The friends' locative keeps the stem of their other
    // plural cases: przyjaciołom, przyjaciołach.
    std::string ploc;
    // Prusy is fixed to Prusach whatever the stem tables give.
    if (L == "Prusy") {
        ploc = "Prusach";
    } else if (!Lookup(L,
                       "przyjaciele=przyjaciołach,Włochy=Włoszech,Węgry=Węgrzech,Niemcy=Niemczech,"
                       "Wszechniemcy=Wszechniemczech"_cp,
                       ploc)) {
        ploc = S + "ach";
    }
    SetForm(s::ploc, ploc);
}

} // namespace pramik2
