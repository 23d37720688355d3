// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenRusPrzymiotnik.h"

#include "foundation/StrPrim.h"
#include "morphology/untGenRusPrzymiotnik_Internal.h"
#include "morphology/untGenRus_Rules.h"
#include "morphology/untZestawOdmian.h"

#include <mutex>

namespace pramik2 {

using namespace pramik2::rusrules;

// Rows are the gender/number rows chosen in RussianAdjectiveForm; column 0 is the short form and
// columns 1..6 are cases. Each value is a slot of the table, so row 2, column 3 reads slot 9. Rows
// 0 and 1, 2 and 3, and 5 and 6 differ only in column 4.
const int kPrzymRusPickerMap[7][7] = {
    {28, 0, 1, 2, 3, 5, 6},       {28, 0, 1, 2, 4, 5, 6},       {29, 7, 8, 9, 10, 12, 13},
    {29, 7, 8, 9, 11, 12, 13},    {30, 14, 15, 16, 18, 19, 20}, {31, 21, 22, 23, 25, 26, 27},
    {31, 21, 22, 23, 24, 26, 27},
};

namespace rusadj {
void BuildNumeral(Build& b); // untGenRusPrzymiotnik_Liczebnik.cpp
} // namespace rusadj

namespace {

using rusadj::Build;
using S = PrzymSlot;

// The table and info of the last build in the current inflection set; RussianAdjectiveTable and
// RussianAdjectiveInfo return exactly these.
struct AdjState {
    TPrzymRusTable table;
    TPrzymRusInfo info;
};

// The state is a part of the current set, so each set keeps its own last adjective.
AdjState& State() {
    return TZestawOdmian::Current().Part<AdjState>(TCzescOdmian::RussianAdjectives);
}

// Possessive adjectives in -ij from names of animals and persons: volčij → volč'ego.
constexpr auto kPossessive =
    "<olenij><kazačij><volčij><pastušij><razbojničij><vražij><božij><devičij><ohotničij><medvežij>"_cp
    "<čerepášij><akulij><antilopij><babij><bajbačij><baranij><barsij><barsučij><beličij><belužij>"_cp
    "<belušij><bizonij><birűčij><božij><božij><brodâžij><bul'dožij><burundučij><byčačij><byčij><vdovij>"_cp
    "<verblűžij><verblűžij><volovij><volčij><voronij><vyhuholij><gagačij><gagarij><gadűčij><gazelij>"_cp
    "<galočij><galčačij><govâžij><gorillij><gusačij><devičij><devičij><devčonočij><devčačij><devčonočij>"_cp
    "<devčačij><del'finij><durij><žabij><žerebâčij><zaâčij><zmeűčij><zubrobizonij><zâbličij><izvozčičij>"_cp
    "<indűšačij><indűšečij><ispravničij><išačij><kabanij><kabarožij><kazačij><kalanij><kalužij>"_cp
    "<kamenşičij><karasij><kefalij><knâžij><kobylij><kozij><konűšij><konűšij><korovij><koršunij>"_cp
    "<kosulij><kotâčij><košačij><košačij><krokodilij><kroličij><kukušečij><kulanij><kunij><kurij>"_cp
    "<labazničij><lavočničij><lanij><lasočij><lebâžij><lisij><lososij><lošačij><lűbovničij><lâgušačij>"_cp
    "<lâgušečij><mal'čonočij><mal'čišečij><mal'čišečij><maralij><medvežij><mel'ničij><minožij>"_cp
    "<mitropoličij><mulij><myšij><navažij><nalimij><nevol'ničij><nerpičij><netopyrij><noročij>"_cp
    "<nosorožij><obez'ânij><ovečij><ogorodničij><olenij><os'minožij><ohotničij><pavij><pavianij>"_cp
    "<pavlinij><pastušij><paučij><pacanâčij><pacanij><pelikanij><perepeločij><petušij><pesij><pingvinij>"_cp
    "<pičužij><plotničij><podporučičij><podpraporşičij><polkovničij><pomeşičij><popugaičij><porosâčij>"_cp
    "<poručičij><posadničij><praporşičij><prikazčičij><psalomşičij><ptičij><ptičij><rabotničij><račij>"_cp
    "<raskol'ničij><rebâčij><rebâčij><rosomašij><rusačij><rusaločij><rusaločij><rybačij><rysačij>"_cp
    "<rysij><sadovničij><sazanij><sajgačij><sevrűžij><semužij><sivučij><siničij><skvorečij><skomorošij>"_cp
    "<skorpionij><skotinij><slonovij><sobačij><sobačij><sobolij><somovij><soročij><starušečij>"_cp
    "<sterlâžij><stilâžij><stol'ničij><strekozij><sudačij><suročij><susličij><tarakanij><taranij>"_cp
    "<telâčij><tretij><turij><udavij><urâdničij><fazanij><holopij><homâčij><cyplâčij><čaâčij>"_cp
    "<čerepašij><čerepašij><čertenâčij><šakalij><şeglâčij><şučij><âgnâčij><âčij>"_cp;

constexpr auto kIndeclinable =
    "<ažúr><allégri><ampír><apáš><apliké><bantú><barókko><bež><bemól'><bordó><brútto><buff><valans'én>"_cp
    "<galá><galifé><gol'f><dezabil'é><dekol'té><duéz><džérsi><džersí><inkvárto><inoktávo><infólio><klëš>"_cp
    "<kómi><komil'fó><libertí><lűks><mažór><máksi><máksimum><mánsi><maréngo><mikst><mídi><míni>"_cp
    "<mínimum><minór><modérn><mókko><mórze><negližé><nétto><pik><piké><píkkolo><plissé><reglán><rokokó>"_cp
    "<róndo><sólo><soté><suahíli><terrakót><tomát><travestí><trikó><urdú><faksímile><fantazí><fri>"_cp
    "<háki><hánty><híndi><cirlihmanirlih><cunámi><ěkstra><ělektrík><ěsperánto>"_cp;

// The genitive is derived first, and dative, instrumental and locative are ending swaps of it.
// BuildFeminine, BuildNeuter and BuildPlural read mgen and mins, so this must run before them.
void BuildMasculine(Build& b) {
    const std::string& w = b.w;
    // The lemma is its own masculine nominative: a superlative or a noun phrase needs it in the table.
    b.S(S::mnom) = w;
    std::string gen;
    std::string r;
    if (In(w, "<moj><tvoj><svoj><koj>")) {
        gen = By(w, "j=ego");
    } else if (In(w, "<čej><ničej>"_cp)) {
        gen = By(w, "ej='ego");
    } else if (In(w, "<sam>")) {
        gen = w + "ogo";
    } else if (In(w, "<naš><vaš>"_cp)) {
        gen = w + "ego";
    } else if (Pairs(w, "sej=sego,ětot=ětogo,odin=odnogo,tot=togo,ves'=vsego"_cp, r)) {
        gen = r;
    } else if (By(w, "yj=ogo,ój=ógo,oj=ogo"_cp, r)) {
        gen = r;
    } else if (Ends(w, "ij")) {
        if (Pairs(w, "nekij=nekoego", r)) {
            gen = r;
        } else if (By(w, "kij=kogo,hij=hogo,gij=gogo,šeij=šeego"_cp, r)) {
            gen = r;
        } else if (b.n == 1 || In(w, "<otčij><monaršij><patriaršij><orlij>"_cp)) {
            gen = By(w, "ij=ego");
        } else if (b.n == 2 || In(w, kPossessive)) {
            gen = By(w, "ij='ego");
        } else if (EndsAny(w, "nij,šij,čij,žij,cij,şij"_cp)) {
            gen = By(w, "ij=ego");
        } else {
            gen = By(w, "ij='ego");
        }
    } else if (!By(w, "ov=ova,ev=eva", gen) && EndsAny(w, "in,yn")) {
        gen = By(w, "n=nogo");
    }
    b.S(S::mgen) = gen;
    // Dative from the genitive: krasnogo → krasnomu, otcova → otcovu.
    b.S(S::mdat) = By(gen, "go=mu,a=u");
    b.S(S::mzacc) = gen;
    b.S(S::mnzacc) = w;

    std::string ins;
    if (Pairs(w, "ětot=ětim,sam=samim,odin=odnim,ves'=vsem,tot=tem,nekij=nekoim"_cp, r)) {
        ins = r;
    } else if (Ends(gen, "ego")) {
        ins = By(gen, "ego=im");
    } else if (EndsAfter(gen, SetVelarSibilant(), "ogo")) {
        ins = By(gen, "ogo=im");
    } else if (Ends(gen, "ogo")) {
        ins = By(gen, "ogo=ym");
    } else if (Ends(gen, "a")) {
        ins = By(gen, "a=ym");
    }
    b.S(S::mins) = ins;

    if (In(w, "<moj><tvoj><svoj>")) {
        b.S(S::mloc) = By(w, "j=ëm"_cp);
    } else if (Pairs(w, "ves'=vsëm,nekij=nekoem"_cp, r)) {
        b.S(S::mloc) = r;
    } else {
        // Locative from the genitive: krasnogo → krasnom, otcova → otcovom.
        b.S(S::mloc) = By(gen, "go=m,a=om");
    }
}

void BuildFeminine(Build& b) {
    const std::string& w = b.w;
    const std::string& mgen = b.S(S::mgen);
    std::string nom;
    std::string r;
    if (In(w, "<moj><tvoj><svoj><koj>")) {
        nom = By(w, "j=â"_cp);
    } else if (In(w, "<čej><ničej>"_cp)) {
        nom = By(w, "ej='â"_cp);
    } else if (In(w, "<naš><vaš><sam>"_cp)) {
        nom = w + "a";
    } else if (Pairs(w, "ětot=ěta,odin=odna,sej=siâ,tot=ta,ves'=vsâ,nekij=nekaâ"_cp, r)) {
        nom = r;
    } else if (!Ends(w, "j")) {
        nom = w + "a";
    } else if (By(w, "oj=aâ,ój=áâ,yj=aâ"_cp, r)) {
        nom = r;
    } else if (Ends(w, "ij")) {
        // Soft -ij lemmas: after a sibilant or c, -ego → -aâ; otherwise -ogo → -aâ, -'ego → -'â
        // and -ego → -ââ (sinego → sinââ).
        if (EndsAfter(mgen, SetSibilantC(), "ego")) {
            nom = By(mgen, "ego=aâ"_cp);
        } else {
            nom = By(mgen, "ogo=aâ,'ego='â,ego=ââ"_cp);
        }
    }
    b.S(S::fnom) = nom;

    std::string gen;
    // Genitive, dative, instrumental and locative share one feminine form: krasnogo → krasnoj,
    // otcova → otcovoj.
    if (!By(w, "nekij=nekoej", gen)) gen = By(mgen, "go=j,a=oj");
    b.S(S::fgen) = gen;
    b.S(S::fdat) = gen;
    b.S(S::fins) = gen;
    b.S(S::floc) = gen;
    // The soft sign stays before the ending: tret'â → tret'ű, č'â → č'ű.
    b.S(S::fzacc) = By(nom, "aâ=uű,ââ=űű,áâ=úű,äâ=üű,'â='ű,a=u,â=ű"_cp);
    b.S(S::fnzacc) = b.S(S::fzacc);
}

void BuildNeuter(Build& b) {
    const std::string& w = b.w;
    std::string nom;
    std::string r;
    if (In(w, "<moj><tvoj><svoj>")) {
        nom = By(w, "j=e");
    } else if (In(w, "<čej><ničej>"_cp)) {
        nom = By(w, "ej='e");
    } else if (In(w, "<naš><vaš>"_cp)) {
        nom = w + "e";
    } else if (In(w, "<sam>")) {
        nom = w + "o"; // samo: a hard stem, unlike naše, vaše
    } else if (Pairs(w, "ětot=ěto,odin=odno,sej=sie,tot=to,ves'=vsë,koj=koe,nekij=nekoe"_cp, r)) {
        nom = r;
    } else if (Ends(w, "j")) {
        // The neuter nominative is made from the masculine genitive: krasnogo → krasnoe, sinego →
        // sinee, volč'ego → volč'e.
        nom = Ends(w, "ij") ? By(b.S(S::mgen), "'ego='e,go=e") : By(b.S(S::mgen), "go=e");
    } else {
        nom = w + "o";
    }
    b.S(S::nnom) = nom;
    // The neuter oblique cases repeat the masculine ones. The animate accusative is the genitive;
    // the inanimate one is the nominative.
    b.S(S::ngen) = b.S(S::mgen);
    b.S(S::ndat) = b.S(S::mdat);
    b.S(S::nins) = b.S(S::mins);
    b.S(S::nloc) = b.S(S::mloc);
    b.S(S::nzacc) = b.S(S::ngen);
    b.S(S::nnzacc) = nom;
}

void BuildPlural(Build& b) {
    const std::string& w = b.w;
    const std::string& mins = b.S(S::mins);
    std::string nom;
    std::string r;
    if (In(w, "<moj><tvoj><svoj>")) {
        nom = By(w, "j=i");
    } else if (In(w, "<čej><ničej>"_cp)) {
        nom = By(w, "ej='i");
    } else if (In(w, "<naš><vaš><sam>"_cp)) {
        nom = w + "i";
    } else if (Pairs(w, "ětot=ěti,odin=odni,sej=sii,tot=te,ves'=vse,nekij=nekie,koj=kie"_cp, r)) {
        nom = r;
    } else if (Ends(w, "j")) {
        // Nominative plural from the instrumental: krasnym → krasnye, volč'im → volč'i.
        nom = By(mins, "'im='i,m=e");
    } else {
        nom = w + "y";
    }
    b.S(S::pnom) = nom;
    // krasnym gives krasnyh for the genitive, locative and animate accusative, and krasnymi for
    // the instrumental.
    b.S(S::pgen) = By(mins, "m=h");
    b.S(S::ploc) = b.S(S::pgen);
    b.S(S::pdat) = mins;
    b.S(S::pzacc) = b.S(S::pgen);
    b.S(S::pnzacc) = nom;
    b.S(S::pins) = Plus(mins, "i");
}

// Lemmas that are already feminine, neuter or plural: only that gender's forms
// (and the plural of the first two).
void BuildFixedRow(Build& b) {
    const std::string& w = b.w;
    // After č, ž, š, c and ş, the ending is -ej in the singular and -ie in the plural: horošaâ →
    // horošej, horošie.
    const bool hushing = EndsAny(w, "čaâ,žaâ,šaâ,caâ,şaâ"_cp);
    if (b.info.fixedRow == 3) {
        const std::string gen = hushing ? By(w, "aâ=ej"_cp) : By(w, "aâ=oj,ââ=ej"_cp);
        b.S(S::fnom) = w;
        b.S(S::fgen) = gen;
        b.S(S::fdat) = gen;
        b.S(S::fzacc) = By(w, "aâ=uű,ââ=űű"_cp);
        b.S(S::fnzacc) = b.S(S::fzacc);
        b.S(S::fins) = gen;
        b.S(S::floc) = gen;
        std::string pl;
        // Velar stems take -ie before the hushing test: gromkaâ → gromkie.
        if (!By(w, "kaâ=kie,gaâ=gie,haâ=hie"_cp, pl))
            pl = hushing ? By(w, "aâ=ie"_cp) : By(w, "aâ=ye,ââ=ie"_cp);
        b.S(S::pnom) = pl;
        b.S(S::pgen) = By(pl, "e=h");
        b.S(S::pdat) = By(b.S(S::pgen), "h=m");
        b.S(S::pzacc) = b.S(S::pgen);
        b.S(S::pnzacc) = pl;
        b.S(S::pins) = Plus(b.S(S::pdat), "i");
        b.S(S::ploc) = By(pl, "e=h");
    } else if (b.info.fixedRow == 4) {
        const std::string gen = By(w, "e=go");
        b.S(S::nnom) = w;
        b.S(S::ngen) = gen;
        b.S(S::ndat) = By(gen, "go=mu");
        b.S(S::nzacc) = gen;
        b.S(S::nnzacc) = w;
        b.S(S::nins) = By(w, "oe=ym,ee=im");
        b.S(S::nloc) = By(gen, "go=m");
        const std::string& ins = b.S(S::nins);
        b.S(S::pnom) = By(ins, "m=e");
        b.S(S::pgen) = By(ins, "m=h");
        b.S(S::ploc) = b.S(S::pgen);
        b.S(S::pdat) = ins;
        b.S(S::pzacc) = b.S(S::pgen);
        b.S(S::pnzacc) = b.S(S::pnom);
        b.S(S::pins) = Plus(b.S(S::pdat), "i");
    } else {
        const std::string gen = By(w, "e=h");
        b.S(S::pnom) = w;
        b.S(S::pgen) = gen;
        b.S(S::pdat) = By(gen, "h=m");
        b.S(S::pzacc) = gen;
        b.S(S::pnzacc) = w;
        b.S(S::pins) = Plus(b.S(S::pdat), "i");
        b.S(S::ploc) = By(w, "e=h");
    }
}

// Strips the bytes 0 to 32, controls and space, from the text.
std::string TrimSpaces(std::string_view s) {
    return TrimSet(s, ByteSet::Range(0, 32));
}

// Returns 0 when built, 1 for an empty lemma, 2 for an empty code, and 3 for a code that starts
// without '7' and is not "95" or "96". The state is reset first, so a failed build leaves an empty
// table and the given lemma and code in info.
unsigned char BuildLocked(std::string_view lemmaIn, std::string_view codeIn, unsigned char kind,
                          std::string_view prefix, std::string_view suffix) {
    AdjState& st = State();
    ClearAdjectiveTable(st.table);
    TPrzymRusInfo& info = st.info;
    info = TPrzymRusInfo{};
    info.kind = kind;
    std::string lemma = TrimSpaces(lemmaIn);
    std::string code = TrimSpaces(codeIn);
    info.givenLemma = lemma;
    info.givenCode = code;

    // With a '%' code, the first word is declined and the words from the first space on are kept
    // as trailing words; otherwise the words up to the last space lead, and the last word is
    // declined.
    const int p = PosChar(' ', lemma);
    if (p > 0 && StartsWithText(code, "%", true)) {
        info.trailingWords = CopyFrom(lemma, p) + info.trailingWords;
        lemma = Copy(lemma, 1, p - 1);
        code = RemoveCharsOfSet(code, ByteSet::Of("%"));
    } else if (p > 0) {
        const int q = static_cast<int>(lemma.rfind(' ')) + 1;
        info.leadingWords = Copy(lemma, 1, q);
        lemma = CopyFrom(lemma, q + 1);
    }
    lemma = lemma.empty() ? lemma : StripHomonymNumber(lemma);
    info.lemma = lemma;
    info.code = code;

    Build b{st.table, info, lemma, 0, std::string(suffix)};
    std::string& w = b.w;
    // The -sâ is cut before any ending test and is added back to every form at the end.
    if (Ends(w, "sâ"_cp)) {
        w = CutEnd(w, 2);
        info.particle = "sâ"_cp;
    }
    int cut = 0;
    // These tails go in front of any -sâ already cut: kakój-to loses "-to", and its forms get it
    // back (kakógo-to).
    if (Ends(w, "-nibud'")) {
        cut = 7;
    } else if (Ends(w, "-libo")) {
        cut = 5;
    } else if (In(w, "<čéj-to><takój-to><kakój-to>"_cp)) {
        cut = 3;
    }
    if (cut > 0) {
        info.particle = RightChars(w, cut) + info.particle;
        w = CutEnd(w, cut);
    }

    // A feminine, neuter or plural ending fixes the row; <sama> is declined with code 79.
    if (EndsAny(w, "aâ,ââ"_cp)) {
        info.fixedRow = 3;
    } else if (EndsAny(w, "oe,óe,ee"_cp)) {
        info.fixedRow = 4;
    } else if (EndsAny(w, "ye,ie")) {
        info.fixedRow = 5;
    } else if (In(w, "<sama>")) {
        code = "79";
        info.code = code;
    }

    if (lemma.empty()) return 1;
    if (code.empty()) return 2;
    if (code[0] != '7' && code != "96" && code != "95") return 3;

    if (code == "95") {
        info.kind = kRusNumeral;
    } else if (code != "96") {
        // A code that is not a number gives 0; for example "72" gives 2.
        b.n = static_cast<int>(StrToIntDef(CopyFrom(code, 2), 0));
    }

    // An indeclinable lemma fills every slot from mnom to ploc with itself.
    info.indeclinable = b.n == 9 || b.n == 99 || In(w, kIndeclinable);
    info.shortOnly = In(w, "<gorazd><lűb><rad><dolžen><malovát>"_cp) || EndsAny(w, "enek,onek,ënek"_cp);

    if (info.indeclinable) {
        for (int s = S::mnom; s <= S::ploc; ++s) b.S(s) = w;
    } else if (info.kind == kRusNumeral) {
        rusadj::BuildNumeral(b);
    } else if (info.shortOnly) {
        rusadj::BuildShortOnly(b);
    } else if (info.fixedRow >= 3) {
        BuildFixedRow(b);
    } else {
        // The order matters: ChooseShortForms precedes the full forms, and the check and the short
        // and comparative forms follow them.
        rusadj::ChooseShortForms(b);
        BuildMasculine(b);
        BuildFeminine(b);
        BuildNeuter(b);
        BuildPlural(b);
        rusadj::CheckShortForms(b);
        if (info.shortForms.any()) rusadj::BuildShortForms(b);
        rusadj::BuildComparative(b);
    }

    // Every non-empty form is wrapped as prefix, leading words, form, particle, trailing words,
    // suffix.
    if (!info.particle.empty() || !info.leadingWords.empty() || !info.trailingWords.empty() ||
        !prefix.empty() || !suffix.empty()) {
        for (auto& slot : st.table)
            for (auto& s : slot)
                if (!s.empty())
                    s = std::string(prefix) + info.leadingWords + s + info.particle + info.trailingWords +
                        std::string(suffix);
    }
    return 0;
}

// Superlative words for slots 0..27, put before a form of degree 2.
constexpr auto kSuperlative = "samyj,samogo,samomu,samogo,samyj,samym,samom,"
                              "samaâ,samoj,samoj,samuű,samuű,samoj,samoj,"_cp
                              "samoe,samogo,samomu,samogo,samoe,samym,samom,"
                              "samye,samyh,samym,samyh,samye,samymi,samyh"_cp;

// Skips slot commas in the 28-entry list: slot 7 gives samaâ. A slot outside 0..ploc gives an
// empty word.
std::string SuperlativeWord(int slot) {
    if (slot < 0 || slot > S::ploc) return {};
    std::string_view all = kSuperlative;
    for (int i = 0; i < slot; ++i) all.remove_prefix(all.find(',') + 1);
    return std::string(all.substr(0, all.find(',')));
}

} // namespace

void ClearAdjectiveTable(TPrzymRusTable& table) {
    for (auto& slot : table)
        for (auto& s : slot) s.clear();
}

const TPrzymRusTable& RussianAdjectiveTable() {
    return State().table;
}
const TPrzymRusInfo& RussianAdjectiveInfo() {
    return State().info;
}

unsigned char BuildRussianAdjectiveParadigm(std::string_view lemma, std::string_view code, unsigned char kind,
                                            std::string_view prefix, std::string_view suffix) {
    std::lock_guard<std::recursive_mutex> lock(RussianInflectionLock());
    return BuildLocked(lemma, code, kind, prefix, suffix);
}

void RussianAdjectiveForm(std::string_view lemma, std::string_view code, unsigned char kind, int gender,
                          int number, int grammaticalCase, int degree, bool shortForm, std::string& result) {
    std::lock_guard<std::recursive_mutex> lock(RussianInflectionLock());
    result.clear();
    // Any failed build answers with the lemma itself.
    if (BuildLocked(lemma, code, kind, "", "") != 0) {
        result = std::string(lemma);
        return;
    }
    const AdjState& st = State();
    const bool numeral = st.info.kind == kRusNumeral;
    int row;
    // A numeral names its own row by gender: its plural-looking lemmas (mnógie,
    // dvoe) keep their forms in the masculine slots. A feminine or neuter lemma
    // has its plural built too (letučaâ: letučie), which the plural asks for.
    const bool pluralOfFixed = number == 2 && (st.info.fixedRow == 3 || st.info.fixedRow == 4);
    // A lemma with a fixed row uses that row, except when a plural is asked of a feminine or
    // neuter lemma.
    if (st.info.fixedRow >= 0 && st.info.fixedRow <= 6 && !numeral && !pluralOfFixed) {
        row = st.info.fixedRow;
    } else if (numeral || number != 2) {
        // Otherwise the gender names the row (1 when out of range), and a plural of gender 0 or 2
        // uses row 6, any other row 5.
        row = gender >= 0 && gender <= 4 ? gender : 1;
    } else {
        row = gender == 0 || gender == 2 ? 6 : 5;
    }
    // Column 0 is the short form; a case outside 1..6 reads as 1.
    const int column = shortForm ? 0 : (grammaticalCase >= 1 && grammaticalCase <= 6 ? grammaticalCase : 1);

    const std::string& comparative = st.table[S::stwyzszy][0];
    // A built comparative answers degree 1 whatever the gender and case; without one, "bolee" goes
    // before the form.
    if (degree == 1 && !comparative.empty()) {
        result = comparative;
    } else {
        const int slot = kPrzymRusPickerMap[row][column];
        result = st.table[static_cast<std::size_t>(slot)][0];
        if (!result.empty()) {
            if (degree == 1) {
                result = "bolee " + result;
            } else if (degree == 2) {
                // The superlative word agrees with the chosen slot: slot 7 puts samaâ before the
                // form.
                const std::string word = SuperlativeWord(slot);
                if (!word.empty()) result = word + " " + result;
            }
        }
    }
    // An empty slot gives the lemma back unchanged.
    if (result.empty()) result = std::string(lemma);
}

} // namespace pramik2
