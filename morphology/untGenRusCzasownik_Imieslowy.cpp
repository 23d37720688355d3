// SPDX-License-Identifier: GPL-3.0-or-later
// Verb module: participles with their declension, gerunds, the verbal noun, and
// the reflexive particle and fixed words of every form.
#include <algorithm>
#include <string>

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"
#include "morphology/untGenRusCzasownik_Budowa.h"
#include "morphology/untGenRusCzasownik_Odmiana.h"
#include "morphology/untGenRusFunkcje.h"

namespace pramik2::rusverb_detail {

using namespace pramik2::literals;
using namespace pramik2::rusverb;

namespace {

// These are -nut' verbs whose past leads with the form without -nu-. ShortPastFirst tests them as
// whole verbs.
inline constexpr auto kLF1 =
    "<voskresnut'><glohnut'><dohnut'><drognut'><zâbnut'><kisnut'><lipnut'><merznut'>"
    "<moknut'><mâknut'><pahnut'><puhnut'><slepnut'><sohnut'><stynut'><izbegnut'>"
    "<pribegnut'><pobleknut'><vvergnut'><izvergnut'><nizvergnut'><povergnut'>"
    "<podvergnut'><oprovergnut'><nisprovergnut'><svergnut'><otvergnut'><zavâznut'>"
    "<uvâznut'><zagasnut'><pogasnut'><ugasnut'><zaglohnut'><vozdvignut'><zažuhnut'>"
    "<požuhnut'><vniknut'><vozniknut'><priniknut'><poniknut'><proniknut'><sniknut'>"
    "<pomerknut'><primolknut'><smolknut'><umolknut'><zapahnut'><propahnut'><zastignut'>"
    "<dostignut'><nastignut'><postignut'><issâknut'><zatihnut'><rastorgnut'><istorgnut'>"
    "<ottorgnut'><potusknut'><zatuhnut'><potuhnut'><pogibnut'><privyknut'><otvyknut'>"
    "<svyknut'><obvyknut'>"_cp;
// These are stems whose prefixed compounds lead with the short past. ShortPastFirst tests them
// with prefixedOnly.
inline constexpr auto kLF2 = "<begnut'><bleknut'><vergnut'><vâznut'><gasnut'><glohnut'><dvignut'><žuhnut'>"
                             "<niknut'><merknut'><molknut'><pahnut'><stignut'><sâknut'><tihnut'><torgnut'>"
                             "<tusknut'><tuhnut'>"_cp;
// These verbs take -ždënnyj in the past passive participle. pobedit' gives pobeždënnyj,
// zagromozdit' gives zagromoždënnyj.
inline constexpr auto kLF3 =
    "<izborozdit'><vozbudit'><probudit'><pobudit'><povredit'><prigvozdit'><zagradit'>"
    "<ogradit'><pregradit'><vzgromozdit'><zagromozdit'><nagromozdit'><nagradit'>"
    "<voznagradit'><vynudit'><ponudit'><prinudit'><osadit'><pobedit'><preprovodit'>"
    "<soprovodit'><vozrodit'><zarodit'><narodit'><pererodit'><urodit'><porodit'><rodit'>"
    "<osvobodit'><vysvobodit'><nasladit'><usladit'><obsudit'><prisudit'><pereubedit'>"
    "<predubedit'><razubedit'><ubedit'><predupredit'><upredit'><utrudit'><učredit'>"
    "<prohladit'><ohladit'><utverdit'><podtverdit'>"_cp;
// These verbs take -şënnyj: obratit' gives obraşënnyj.
inline constexpr auto kLF4 =
    "<obratit'><prevratit'><razvratit'><vozvratit'><poglotit'><zaşitit'><izvratit'>"
    "<sovratit'><otvratit'><predotvratit'><prekratit'><sokratit'><ukrotit'><vozmutit'>"
    "<smutit'><oşutit'><voplotit'><porabotit'><posetit'><osvetit'><osvâtit'><posvâtit'>"
    "<voshitit'><pohitit'><rashitit'>"_cp;
// These verbs take stem-stressed -ennyj made from row 1, even where the end-stress rule would give
// -ënnyj.
inline constexpr auto kLF5 =
    "<gatit'><zagatit'><nagatit'><sdvoit'><razžidit'><sžidit'><židit'><zubrit'>"
    "<zazubrit'><izzubrit'><nazubrit'><podzubrit'><prozubrit'><razzudit'><podzudit'>"
    "<ukorotit'><podkorotit'><skosit'><kroit'><vkroit'><zakroit'><iskroit'><nakroit'>"
    "<otkroit'><perekroit'><podkroit'><prikroit'><prokroit'><raskroit'><skroit'>"
    "<vtoročit'><zatoročit'><otoročit'><peretoročit'><podtoročit'><pritoročit'>"
    "<peretrudit'><dosidet'><zasidet'><nasidet'><obsidet'><otsidet'><peresidet'>"
    "<podsidet'><prosidet'><usidet'><zasledit'><issledit'><prosledit'><zatrusit'>"
    "<natrusit'><podtrusit'><potrusit'><pritrusit'><protrusit'><rasstrusit'><strusit'>"
    "<peretrusit'><rascvetit'><otcvetit'><podcvetit'>"_cp;

// After ž, š, č and ş the letters are u and a, never ű and â (taşu, taşat).
void HushingSpelling(std::string& text) {
    // Only a byte that follows one of these letters is changed.
    static const std::string kHushing = "žščş"_cp;
    // The loop starts at 1 because each byte is judged by the one before it.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (kHushing.find(text[i - 1]) == std::string::npos) continue;
        // A letter found in from becomes the letter at the same position in to. So taşât gives
        // taşat.
        const std::string from = "űüâä"_cp, to = "uúaá"_cp;
        const std::size_t k = from.find(text[i]);
        if (k != std::string::npos) text[i] = to[k];
    }
}

// A verb stressed on its prefix vy- keeps the stress there in every form, so no
// other syllable is stressed and no ë is written: výnesti, výneseš', výnes.
void KeepStressOnVy(std::string& text) {
    // The text is walked word by word at spaces. Only a word starting with vý has the stress marks
    // and ë removed after the prefix.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        if (text.compare(start, 2, "vý"_cp) == 0) {
            for (std::size_t i = start + 2; i < end; ++i) {
                auto c = UnstressRusChar(static_cast<unsigned char>(text[i]));
                if (c == 0xEB) c = 'e'; // ë
                text[i] = static_cast<char>(c);
            }
        }
        // Moving past the space starts the next word. At the end of the text, start goes beyond
        // size and the loop ends.
        start = end + 1;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Step 10: participles

void VerbBuilder::PresentPassiveParticiple() {
    // The present passive participle is a class-ordered chain; the first branch that fits decides.
    const int r = partprespass;
    // Classes 1, 6 and 14 build it from row 6 in both variants: čitaűt gives čitaemyj.
    if (cls_ == 1 || cls_ == 6 || cls_ == 14) {
        if (ReplInto(F(pr6, 0), "űt=emyj"_cp, r, 0)) ReplInto(F(pr6, 1), "űt=emyj"_cp, r, 1);
    } else if (ClassIn(2, 5)) {
        // Classes 2 to 5 build the form but mark it as one the verb does not have.
        if (ReplInto(F(pr6, 0), "űt=emyj"_cp, r, 0)) info_.MissingForms.set(r);
    } else if (cls_ == 13 && ReadingPairValue("kolyhat'=kolyšemyj,dvigat'=dvižimyj"_cp, r, 0, true)) {
        ReadingPairValue("kolyhat'=kolyšimyj,dvigat'=dvigaemyj"_cp, r, 1, false);
        ReadingPairValue("kolyhat'=kolyhaemyj", r, 2, false);
    } else if (cls_ == 13 &&
               ListedKeep("<glagolat'><glodat'><pisat'><poloskat'><sypat'><trepat'><şipat'>"_cp)) {
        // Made from row 6, which carries the prefix already.
        ReplInto(F(pr6, 0), "űt=emyj,ut=emyj"_cp, r, 0);
    } else if (cls_ == 13) {
        // For the rest of class 13 the form is built but marked missing.
        if (ReplInto(F(pr6, 0), "űt=emyj,ut=emyj"_cp, r, 0)) info_.MissingForms.set(r);
    } else if (cls_ == 25 && ListedKeep("<styt'>")) {
        info_.ParticipleFlags &= ~kRusPartPresPass; // intransitive: no passive
    } else if (cls_ == 19 || cls_ == 20 || cls_ == 23 || cls_ == 24 || cls_ == 25) {
        // Stem -ut gives -omyj: vedut gives vedomyj.
        ReplInto(F(pr6, 0), "ut=omyj,űt=emyj"_cp, r, 0);
    } else if (cls_ == 26 || cls_ == 30) {
        // This works on the reading's stem: davat' gives davaemyj.
        ReplaceReadingEnding("at'=aemyj,it'=imyj", r, 0);
    } else if (cls_ == 0 && WvEnds("yvat'")) {
        // ukazyvat', svâzyvat', ispytyvat': ukazyvaemyj, from row 6 with its prefix.
        ReplInto(F(pr6, 0), "aűt=aemyj"_cp, r, 0);
    } else if (cls_ == 31 || cls_ == 32) {
        ReplaceReadingEnding("et'=imyj,at'=imyj,ât'=imyj,it'=imyj"_cp, r, 0);
    } else if (ClassIn(7, 12) || ClassIn(15, 18) || cls_ == 27 || cls_ == 28 || cls_ == 33) {
        // With the flag cleared, this participle is neither declined nor replaced by an attested
        // one.
        info_.ParticipleFlags &= ~kRusPartPresPass;
    }
}

// The past active participle uses the first case that fits; the -nut' classes make two variants.
void VerbBuilder::PastActiveParticiple() {
    const int r = partperfact;
    // A past in vowel plus -l takes -všij: delal gives delavšij. Any other non-empty past takes
    // -šij: pëk gives pëkšij.
    auto fromPast = [this, r](const std::string& src, int variant) {
        const int n = Length(src);
        if (CharAt(src, n) == 'l' && VerbVowels().Has(CharAt(src, n - 1)))
            ReplInto(src, "l=všij"_cp, r, variant);
        else if (!src.empty())
            ReplInto(src, "l=šij,=šij"_cp, r, variant);
    };
    // rasti and its compounds build it on the past: rósšij, výrosšij.
    if (cls_ == 23 && WvEnds("rasti") && ReplInto(F(imm, 0), "ros=rosšij"_cp, r, 0)) return;
    // -sti verbs build from row 6, so vedut gives vedšij.
    if (ClassIn(23, 25) && WvEnds("sti") && ReplInto(F(pr6, 0), "ut=šij"_cp, r, 0)) return;
    if (cls_ == 23 && WvReplace("čest'=čëtšij"_cp, r, 0)) return;
    // ošibit'sâ, ušibit': on the infinitive stem, ošibívšijsâ.
    if (cls_ == 22 && WvEnds("šibit'"_cp) && WvReplace("it'=ivšij"_cp, r, 0)) return;
    if (cls_ == 33 && WvListed("<idti>")) {
        F(r, 0) = "šedšij"_cp;
        return;
    }
    // The compounds of idti use their masculine past: prišël gives prišedšij.
    if (cls_ == 33 && WvEnds("jti") && ReplInto(F(imm, 0), "šël=šedšij"_cp, r, 0)) return;
    if (ClassIn(8, 12)) {
        std::string first = F(imm, 0);
        std::string second = F(imm, 1);
        // PastMasculine may already have swapped, so the -nul form is put first again. For
        // sohnut', imm holds soh and sohnul; after both swaps it gives sohšij and sohnuvšij.
        if (!EndsRu(first, "nul")) std::swap(first, second);
        // Sources come from row 7, which carries the prefix: the test must not move the reading.
        if (ShortPastFirst()) std::swap(first, second);
        fromPast(first, 0);
        fromPast(second, 1);
        return;
    }
    fromPast(F(imm, 0), 0);
}

// kLF1 is matched as whole verbs and kLF2 only with a prefix. Both use ListedKeep, so callers'
// readings stay put.
bool VerbBuilder::ShortPastFirst() {
    return ListedKeep(kLF1) || ListedKeep(kLF2, true);
}

// This returns whether a cell was written; PastPassiveParticiple ignores the result. Fixed
// exceptions come first, then rules on the reading's stem, then rules on row 1.
bool VerbBuilder::PastPassiveParticipleConjugation2() {
    const int r = partperfpass;
    // The myslit' compounds change sl to šl: vymyslit' gives vymyšlennyj.
    if (Listed("<zamyslit'><izmyslit'><umyslit'><vymyslit'>") || PrefListed("<myslit'>"))
        return ReplaceReadingEnding("slit'=šlennyj"_cp, r, 0);
    if (WvListed("<zamutit'><pomutit'>")) return ReplaceReadingEnding("mutit'=mutnënnyj"_cp, r, 0);
    if (WvListed("<umertvit'>")) {
        F(r, 0) = "umerşvlennyj"_cp;
        return true;
    }
    if (WvListed("<nasadit'>")) {
        F(r, 0) = "nasažennyj"_cp;
        F(r, 1) = "nasaždënnyj"_cp;
        return true;
    }
    if (Listed("<zaklejmit'><oblesit'><pronzit'><vonzit'>"))
        return ReplaceReadingEnding("it'=ënnyj"_cp, r, 0);
    if (Listed("<obezlesit'><oburžuazit'><obremizit'><obezopasit'><propylesosit'>"_cp))
        return ReplaceReadingEnding("it'=ennyj", r, 0);
    if (Listed(kLF3)) return ReplaceReadingEnding("zdit'=ždënnyj,dit'=ždënnyj"_cp, r, 0);
    if (Listed(kLF4)) return ReplaceReadingEnding("tit'=şënnyj"_cp, r, 0);
    if (Listed("<prosvetit'>")) {
        F(r, 0) = "prosveşënnyj"_cp;
        F(r, 1) = "prosvečennyj"_cp;
        return true;
    }
    if (Listed("<nasytit'><presytit'>")) return ReplaceReadingEnding("tit'=şennyj"_cp, r, 0);
    // The compounds of videt' work through the reading: uvidet' gives uvidennyj.
    if (ReplaceReadingEnding("videt'=vidennyj", r, 0)) return true;
    // The rules from here on read row 1, which carries the prefix already.
    if (ListedKeep(kLF5) ||
        ListedKeep("<gatit'><korotit'><zudit'><toročit'><trudit'><sidet'><sledit'><cvetit'>"_cp, true))
        return ReplInto(F(pr1, 0), "u=ennyj,ű=ennyj"_cp, r, 0);
    // An end-stressed verb takes -ënnyj from row 1: rešu gives rešënnyj.
    if (endStress_) return ReplInto(F(pr1, 0), "u=ënnyj,ű=ënnyj"_cp, r, 0);
    // deržat' and soderžat' get both -ennyj and -annyj.
    if (ListedKeep("<deržat'><soderžat'>"_cp)) {
        ReplInto(F(pr1, 0), "u=ennyj,ű=ennyj"_cp, r, 0);
        ReplInto(F(pr1, 0), "u=annyj,ű=annyj"_cp, r, 1);
        return true;
    }
    // This is the default, from row 1: kuplű gives kuplennyj.
    return ReplInto(F(pr1, 0), "u=ennyj,ű=ennyj"_cp, r, 0);
}

// The past passive participle goes by class. A branch that calls clearFlag leaves the verb without
// it, so it is neither attested nor declined.
void VerbBuilder::PastPassiveParticiple() {
    const int r = partperfpass;
    auto clearFlag = [this] { info_.ParticipleFlags &= ~kRusPartPastPass; };
    if (cls_ == 1 && Listed("<spelenat'><zapelenat'><pelenat'>") && ReplaceReadingEnding("t'=tyj", r, 0))
        return;
    // Class 1 adds -nnyj to the stem: delat' gives delannyj.
    if (cls_ == 1 && ReplaceReadingEnding("t'=nnyj", r, 0)) return;
    if (cls_ == 2) return clearFlag();
    // These classes end in -tyj: myt' gives mytyj.
    if ((ClassIn(3, 5) || cls_ == 7 || cls_ == 17 || cls_ == 18 || cls_ == 24 || ClassIn(27, 29)) &&
        ReplaceReadingEnding("t'=tyj", r, 0))
        return;
    if ((cls_ == 6 || ClassIn(13, 16)) && ReplaceReadingEnding("t'=nnyj", r, 0)) return;
    // The compounds of vergnut' and torgnut' get both -nutyj and -žennyj: svergnutyj, sveržennyj.
    if (ClassIn(8, 12) && PrefListed("<vergnut'><torgnut'>")) {
        ReplaceReadingEnding("t'=tyj", r, 0);
        ReplaceReadingEnding("gnut'=žennyj"_cp, r, 1);
        return;
    }
    // Other -nut' verbs build -nutyj but mark it as missing.
    if (ClassIn(8, 12)) {
        ReplaceReadingEnding("nut'=nutyj", r, 0);
        info_.MissingForms.set(r);
        return;
    }
    if (WvListed("<obokrast'>")) {
        F(r, 0) = "obokradennyj";
        F(r, 1) = "obkradennyj";
        return;
    }
    if (WvListed("<izžeč'><obžeč'><otžeč'><podžeč'><razžeč'><sžeč'>"_cp)) {
        ReplaceReadingEnding("žeč'=ožžënnyj"_cp, r, 0);
        return;
    }
    if (Listed("<gryzt'><dogryzt'><zagryzt'><izgryzt'><nagryzt'><nadgryzt'><obgryzt'><otgryzt'><peregryzt'>"
               "<pogryzt'><progryzt'><podgryzt'><razgryzt'><sgryzt'>")) {
        ReplaceReadingEnding("gryzt'=grýzennyj"_cp, r, 0);
        return;
    }
    if (Listed("<krast'><nakrast'><pokrast'><raskrast'><ukrast'>")) {
        ReplaceReadingEnding("krast'=krádennyj"_cp, r, 0);
        return;
    }
    if (Listed("<strič'><dostrič'><zastrič'><nastrič'><ostrič'><obstrič'><otstrič'><perestrič'><postrič'>"
               "<podstrič'><prostrič'><rasstrič'><sostrič'>"_cp)) {
        ReplaceReadingEnding("strič'=strížennyj"_cp, r, 0);
        return;
    }
    if (cls_ == 19 || cls_ == 20) {
        // The ë of the masculine becomes e before the ending is changed. So pëk gives pek and then
        // pečënnyj.
        const std::string m = ReplaceAllText(F(imm, 0), "ë"_cp, "e");
        ReplInto(m, "k=čënnyj,g=žënnyj,=ënnyj"_cp, r, 0);
        return;
    }
    if (cls_ == 21) {
        if (!F(imm, 0).empty()) F(r, 0) = F(imm, 0) + "tyj";
        return;
    }
    if (cls_ == 22) {
        ReplaceReadingEnding("šibit'=šíblennyj"_cp, r, 0);
        return;
    }
    if (cls_ == 23) {
        // Class 23 builds on row 6: vedut gives vedënnyj.
        ReplInto(F(pr6, 0), "ut=ënnyj"_cp, r, 0);
        return;
    }
    // Class-25 verbs in -at' get no past passive participle.
    if (cls_ == 25 && WvEnds("at'")) return clearFlag();
    if (cls_ == 25) {
        ReplaceReadingEnding("st'=tyj,et'=etyj", r, 0);
        return;
    }
    if (cls_ == 26) return clearFlag();
    if (cls_ == 33 && WvListed("<najti><projti>")) {
        ReplInto(F(pr6, 0), "dut=dennyj"_cp, r, 0);
        return;
    }
    if (cls_ == 33 && WvListed("<perejti><obojti>")) {
        ReplInto(F(pr6, 0), "dut=dënnyj"_cp, r, 0);
        return;
    }
    if (cls_ == 33) {
        if (ReplaceReadingEnding(
                "ést'=édennyj,est'=edennyj,dat'=dannyj,hat'=hannyj,byt'=bytyj,čtit'=čtennyj"_cp, r, 0))
            return;
        // A class-33 verb in -at' outside the pairs above builds -annyj but marks it missing. Any
        // other class-33 verb loses the participle.
        if (ReplaceReadingEnding("at'=annyj", r, 0)) {
            info_.MissingForms.set(r);
            return;
        }
        return clearFlag();
    }
    // A second-conjugation verb in -at' (deržat', slyšat', gnat') builds it on the
    // infinitive stem: deržannyj, slyšannyj.
    if (ClassIn(30, 32) && WvEndsAny("at',ât'"_cp) && ReplaceReadingEnding("at'=annyj,ât'=ânnyj"_cp, r, 0))
        return;
    // Class 30 to 32 verbs that the -at' rule did not cover go to the second-conjugation rules.
    if (ClassIn(30, 32)) PastPassiveParticipleConjugation2();
}

// The first attested form goes first: one the rules built keeps its stress mark,
// another replaces what they built.
void VerbBuilder::UseAttestedForm(int row, const std::vector<std::string>& forms) {
    // Attested forms are used only where the rules built this row. An empty row or an empty list
    // leaves it unchanged.
    if (forms.empty() || F(row, 0).empty()) return;
    for (int k = 0; k < kRusVerbVariants; ++k) {
        // Each built variant is folded to compare with the attested forms, which carry no stress
        // marks. On a match the built variant moves to variant 0 and keeps its own spelling.
        const std::string built = FoldAccents(F(row, k), kLangRussian, false);
        if (built.empty() || std::find(forms.begin(), forms.end(), built) == forms.end()) continue;
        if (k > 0) std::swap(F(row, 0), F(row, k));
        return;
    }
    // With no match, the attested forms replace all three variants in their order. Variants beyond
    // the list are cleared.
    for (int k = 0; k < kRusVerbVariants; ++k)
        F(row, k) =
            static_cast<std::size_t>(k) < forms.size() ? forms[static_cast<std::size_t>(k)] : std::string();
    // The stressed prefix vý- keeps its stress in the attested form too.
    const std::string stressedVy = "vý"_cp.str();
    // Only the first two bytes are swapped, so an attested vy-form gets back the stressed prefix
    // of the verb.
    if (StartsWithAnyOf(wv_, stressedVy, true))
        for (int k = 0; k < kRusVerbVariants; ++k)
            if (StartsWithAnyOf(F(row, k), "vy", true)) F(row, k) = stressedVy + F(row, k).substr(2);
}

// The rules miss many stem alternations (выровнять: выровненный, not
// выровнянный; вскипятить: вскипячённый; вложить: вложенный, not вложённый),
// so a participle OpenCorpora gives the verb wins.
void VerbBuilder::UseAttestedPassiveParticiples() {
    // A reflexive verb keeps the participles the rules built.
    if (info_.Reflexive) return;
    // The lookup uses the working verb, without the particle and fixed words.
    const TRusPassiveParticiples* attested = RussianAttestedPassiveParticiples(wv_);
    if (attested == nullptr) return;
    // Only a participle whose flag survived the rules is replaced.
    if (info_.ParticipleFlags & kRusPartPastPass) UseAttestedForm(partperfpass, attested->Past);
    if (info_.ParticipleFlags & kRusPartPresPass) UseAttestedForm(partprespass, attested->Present);
}

void VerbBuilder::DeclineParticiples() {
    // The tables are cleared first, so a participle that is skipped leaves an empty table.
    for (auto& table : p_.Participles) table.fill(std::string());
    // The particle and trailing words go on the end of every declined form, so a reflexive
    // participle declines as -šijsâ.
    const std::string suffix = info_.Particle + info_.TrailingWords;
    const struct {
        unsigned flag;
        int row;
        int table;
        int kind;
    } kParticiples[4] = {{kRusPartPresAct, partpresact, kRusPresActTable, 1},
                         {kRusPartPresPass, partprespass, kRusPresPassTable, 2},
                         {kRusPartPastAct, partperfact, kRusPastActTable, 3},
                         {kRusPartPastPass, partperfpass, kRusPastPassTable, 4}};
    for (const auto& pt : kParticiples) {
        // Only variant 0 is declined, and only when its flag is set and the row was built.
        if ((info_.ParticipleFlags & pt.flag) == 0 || F(pt.row, 0).empty()) continue;
        DeclineRussianParticiple(F(pt.row, 0), pt.kind, info_.LeadingWords, suffix,
                                 p_.Participles[static_cast<std::size_t>(pt.table)]);
    }
}

// current_ is reset before each participle, so a reading test in one rule cannot give a prefix to
// the next. Attested forms come after the prefixes are attached and before the declension.
void VerbBuilder::Participles() {
    // Present active.
    current_ = 0;
    if (info_.ParticipleFlags & kRusPartPresAct) {
        // Outside lazit', every row-6 variant takes -şij for -t: čitaűt gives čitaűşij.
        if (WvListed("<lazit'>"))
            F(partpresact, 0) = "lazaűşij"_cp;
        else
            for (int k = 0; k < kRusVerbVariants; ++k) ReplInto(F(pr6, k), "t=şij"_cp, partpresact, k);
    }
    // Present passive.
    current_ = 0;
    if (info_.ParticipleFlags & kRusPartPresPass) {
        PresentPassiveParticiple();
        AttachReadingPrefix(partprespass);
    }
    // Past active.
    current_ = 0;
    if (info_.ParticipleFlags & kRusPartPastAct) {
        PastActiveParticiple();
        AttachReadingPrefix(partperfact);
    }
    // Past passive.
    current_ = 0;
    if (info_.ParticipleFlags & kRusPartPastPass) {
        PastPassiveParticiple();
        AttachReadingPrefix(partperfpass);
    }
    UseAttestedPassiveParticiples();
    DeclineParticiples();

    // Avoided past passive participle.
    if (WvEnds("anut'") || cls_ == 6 || cls_ == 18 || cls_ == 31 || cls_ == 32 ||
        (!info_.Perfective && WvEndsAny("ivat',yvat',uvat'")) || ListedKeep("<vodit'><vozit'><nosit'>"))
        info_.AvoidedForms.set(partperfpass);
}

// ---------------------------------------------------------------------------
// Step 11: gerunds

void VerbBuilder::Gerunds() {
    const int r = partadvpraes;
    std::string v;
    current_ = 0;
    // Specific consonant endings come before the bare ut and űt, so pišut gives piša and nesut
    // gives nesâ.
    constexpr auto kGerundPairs = "at=a,ât=â,űt=â,gut=ža,kut=ča,žut=ža,šut=ša,şut=şa,čut=ča,ut=â"_cp;
    if (ValueFromPairsRu(wv_, "byt'=buduči,ehat'=eduči,tânut'=tânâ,lit'=liâ,bit'=biâ"_cp, v, true)) {
        F(r, 0) = v;
    } else if (Listed("<dvigat'><žaždat'><stonat'>"_cp)) {
        ReplaceReadingEnding("at'=aâ"_cp, r, 0);
    } else if (cls_ == 26 && ReplaceReadingEnding("at'=aâ"_cp, r, 0)) {
    } else {
        ReplInto(F(pr6, 0), kGerundPairs, r, 0);
        // Made from row 6, which carries the prefix already.
        if (ListedKeep("<krast'><idti><est'><žalet'><igrat'><umet'>"_cp))
            ReplInto(F(pr6, 0), "t=či"_cp, r, 1);
        else
            ReplInto(F(pr6, 1), kGerundPairs, r, 1);
    }
    AttachReadingPrefix(r);
    // The present gerund is built for every verb but marked missing for perfectives outside class
    // 33, most -nut' verbs and the listed ones.
    if ((info_.Perfective && cls_ != 33) || (WvEnds("nut'") && !ListedKeep("<tânut'>"_cp)) ||
        ListedKeep("<vrat'><žrat'><lgat'><ržat'><tkat'><meret'><peret'><teret'><žat'><mât'><vit'><pit'><šit'>"
                   "<bdet'><zret'><spat'><bežat'><lezt'><styt'>"_cp))
        info_.MissingForms.set(r);

    // Past gerund.
    current_ = 0;
    const int g = partadvperf;
    // The past gerund is made only for perfectives, both-aspect verbs and the listed
    // imperfectives.
    if (info_.Perfective || info_.BothAspects || WvListed("<byt'><znat'><est'><imet'><ehat'>")) {
        // These verbs get -erši first and -erev second: umerši, umerev.
        if (Listed("<umeret'><zaperet'><rasteret'><prosteret'>")) {
            ReplaceReadingEnding("eret'=erši"_cp, g, 0);
            ReplaceReadingEnding("eret'=erev", g, 1);
        } else if (!info_.Reflexive) {
            // A non-reflexive -všij participle gives -v first and -vši second: napisavšij gives
            // napisav and napisavši. A reflexive verb keeps only -ši, so ParticleAndFixedWords can
            // add s' (umyvšis').
            if (ReplInto(F(partperfact, 0), "všij=v"_cp, g, 0))
                ReplInto(F(partperfact, 0), "všij=vši"_cp, g, 1);
            else
                ReplInto(F(partperfact, 0), "šij=ši"_cp, g, 0);
        } else {
            ReplInto(F(partperfact, 0), "šij=ši"_cp, g, 0);
        }
        AttachReadingPrefix(g);
        // The perfectives in -ti (pojti, provesti, privezti) make it on the present
        // stem: pojdâ, provedâ; the form in -ši stays as the second (rasti, spasti
        // and their compounds keep -ši: výrosši, spásši).
        std::string r;
        // This applies to a perfective in -ti or -čest', but not the rasti and spasti types. Row 6
        // pojdut gives pojdâ, and the -ši form moves to variant 1.
        if (info_.Perfective && WvEndsAny("ti,čest'"_cp) && !WvEndsAny("rasti,rosti,pasti") &&
            Repl(F(pr6, 0), "ut=â,űt=â"_cp, r)) {
            F(g, 1) = F(g, 0);
            F(g, 0) = r;
        }
    }
}

// ---------------------------------------------------------------------------
// Step 12: verbal noun

void VerbBuilder::VerbalNoun() {
    // najti and its kin make their nouns otherwise (nahoždenie, perehod).
    p_.VerbalNoun.fill(std::string());
    // The noun the language really uses, where the table knows it: it is the
    // noun of the reflexive verb too, with no particle (объединиться ->
    // объединение).
    TRusNounOfAction noun = RussianNounOfAction(wv_ + info_.Particle);
    // The plain verb is tried when the form with the particle is not in the table.
    if (noun.Noun.empty()) noun = RussianNounOfAction(wv_);
    // tableNoun_ tells ParticleAndFixedWords to add only fixed words to this row, without the
    // particle.
    tableNoun_ = !noun.Noun.empty();
    if (tableNoun_) {
        for (int k = 0; k < kRusVerbVariants; ++k) F(rzeczodsl, k).clear();
        F(rzeczodsl, 0) = noun.Noun;
        DeclineRussianVerbalNoun(noun.Noun, noun.Code, info_.LeadingWords, info_.TrailingWords,
                                 p_.VerbalNoun);
        return;
    }
    // -jti verbs get no verbal noun from the rules.
    if (cls_ == 33 && WvEnds("jti")) return;
    // The noun comes from each past passive participle variant: sdelannyj gives sdelanie, rešënnyj
    // gives rešenie.
    for (int k = 0; k < kRusVerbVariants; ++k)
        ReplInto(F(partperfpass, k), "ënnyj=enie,ëtyj=etie,nnyj=nie,tyj=tie"_cp, rzeczodsl, k);
    // The derived noun is declined with code "3", and the particle goes into its suffix.
    if (!F(rzeczodsl, 0).empty())
        DeclineRussianVerbalNoun(F(rzeczodsl, 0), "3", info_.LeadingWords,
                                 info_.Particle + info_.TrailingWords, p_.VerbalNoun);
}

// ---------------------------------------------------------------------------
// Step 13: reflexive particle and fixed words

void VerbBuilder::ParticleAndFixedWords() {
    // A plain verb with no particle and no fixed words keeps its cells as built.
    if (info_.Particle.empty() && info_.LeadingWords.empty() && info_.TrailingWords.empty()) return;
    // Particle is either sâ or empty, so this is the same test as a non-empty particle.
    const bool reflexive = info_.Particle == "sâ"_cp.view();
    for (int row = 0; row < kRusVerbRows; ++row) {
        for (int k = 0; k < kRusVerbVariants; ++k) {
            std::string& cell = F(row, k);
            if (cell.empty()) continue;
            // A table noun takes the fixed words but never the particle.
            if (row == rzeczodsl && tableNoun_) {
                cell = info_.LeadingWords + cell + info_.TrailingWords;
                continue;
            }
            // Non-participle rows get the particle inserted before a conditional by or b. myl by
            // gives mylsâ by. In myla b the letter before is a vowel, so it gives mylas' b.
            if (reflexive && (row < partpresact || row > partperfpass)) {
                // The particle goes before a conditional " by" / " b".
                int at = Length(cell);
                if (EndsWithText(cell, " by", true))
                    at -= 3;
                else if (EndsWithText(cell, " b", true))
                    at -= 2;
                const bool afterVowel = VerbVowels().Has(CharAt(cell, at));
                Insert(afterVowel ? std::string_view("s'") : std::string_view(info_.Particle), cell, at + 1);
            } else {
                // Participle rows add sâ at the end: čitaűşij gives čitaűşijsâ.
                cell += info_.Particle;
            }
            // Every non-empty cell gets the leading and trailing words last.
            cell = info_.LeadingWords + cell + info_.TrailingWords;
        }
    }
}

// ---------------------------------------------------------------------------
// The whole build

int VerbBuilder::Run(std::string_view lemma, std::string_view code) {
    // The output is cleared first, so a build that fails in CleanUp leaves empty declension
    // tables.
    for (auto& table : p_.Participles) table.fill(std::string());
    p_.VerbalNoun.fill(std::string());
    // The prefixed verbs in -стичь (достичь, постичь, застичь) conjugate as
    // their doublets in -стигнуть (достигну, достиг, достигнутый): the forms
    // are built from the doublet and only the infinitive stays their own.
    const bool stigTwin = EndsRu(lemma, "stič'"_cp) && lemma.size() > 6;
    // The last two bytes are replaced, so dostič' gives dostignut'.
    const std::string twin =
        stigTwin ? std::string(lemma.substr(0, lemma.size() - 2)) + "gnut'" : std::string();
    const int result = CleanUp(stigTwin ? std::string_view(twin) : lemma, code);
    // The result is stored even when the build stops here.
    p_.Result = result;
    if (result != 0) return result;
    // The third person plural is built first, because the present, imperative, participles and
    // gerunds derive from row 6.
    ThirdPersonPlural();
    current_ = 0;
    StressType();
    // The order matters. Row 4 feeds the imperative, the masculine past feeds the conditional and
    // participles, partperfact feeds the past gerund, and partperfpass feeds the verbal noun.
    Present();
    Imperative();
    Future();
    Past();
    Conditional();
    Participles();
    Gerunds();
    VerbalNoun();
    // This cuts gnut' back off and restores the lemma's infinitive: dostignut' gives dostič'.
    if (stigTwin) F(inf, 0) = CutEnd(F(inf, 0), 5) + "č'"_cp.str();
    // Built so far for the noun of action it may give; the language has none.
    if (!info_.Perfective && !info_.BothAspects && RussianVerbWithoutPastPassive(wv_)) {
        for (auto& cell : t_[static_cast<std::size_t>(partperfpass)]) cell.clear();
        p_.Participles[kRusPastPassTable].fill(std::string());
    }
    // bolet' is two verbs: "ache" has only the third persons (bolit, bolât), "be
    // ill" gives the others (boleű, boleeš', bolej, boleâ), so each takes its own
    // first. The participles were made from the rows as built.
    if (ListedKeep("<bolet'>")) {
        // This swaps variants 0 and 1 of the listed rows. iv1 is then rebuilt from the new first
        // pr1 form.
        for (int row : {pr1, pr2, pr4, pr5, iv2, iv4, iv5, partadvpraes}) std::swap(F(row, 0), F(row, 1));
        F(iv1, 0) = "pust' " + F(pr1, 0);
        F(iv1, 1) = "puskaj " + F(pr1, 0);
    }
    // The particle and fixed words are added after all ending rules, so no rule ever sees them.
    ParticleAndFixedWords();
    // The hushing spelling fix runs on the form rows and participle tables. The verbal noun tables
    // are not included.
    for (auto& row : p_.Forms)
        for (std::string& cell : row) HushingSpelling(cell);
    for (auto& table : p_.Participles)
        for (std::string& cell : table) HushingSpelling(cell);
    // A vý- verb of more than one syllable has stress and ë removed after the prefix in every
    // table, the verbal noun included.
    if (StartsWithAnyOf(wv_, "vý"_cp, true) && CountSyllables(wv_, 9) > 1) {
        for (auto& row : p_.Forms)
            for (std::string& cell : row) KeepStressOnVy(cell);
        for (auto& table : p_.Participles)
            for (std::string& cell : table) KeepStressOnVy(cell);
        for (std::string& cell : p_.VerbalNoun) KeepStressOnVy(cell);
    }
    return 0;
}

} // namespace pramik2::rusverb_detail
