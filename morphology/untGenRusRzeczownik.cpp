// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenRusRzeczownik.h"

#include "foundation/StrPrim.h"
#include "morphology/untGenRusPrzymiotnik.h"
#include "morphology/untGenRusRzeczownik_Internal.h"
#include "morphology/untGenRus_Rules.h"
#include "morphology/untZestawOdmian.h"

#include <mutex>

namespace pramik2 {

using namespace pramik2::rusrules;

namespace {

using rusnoun::Build;
using S = RzeczSlot;

struct NounState {
    TRzeczRusTable table;
    TRzeczRusInfo info;
    TPrzymRusTable adjective; // private copy for the adjective part of a noun phrase
    TPrzymRusInfo adjectiveInfo;
};

NounState& State() {
    return TZestawOdmian::Current().Part<NounState>(TCzescOdmian::RussianNouns);
}

constexpr int kSingularSlots[6] = {S::nom, S::gen, S::dat, S::acc, S::ins, S::loc};
constexpr int kPluralSlots[6] = {S::pnom, S::pgen, S::pdat, S::pacc, S::pins, S::ploc};

bool Capitalised(std::string_view w) {
    return IsUpperChar(CharAt(w, 1));
}

int Classify(Build& b) {
    const std::string& w = b.w;
    const std::string& t = b.t;
    const int g = b.g;
    if (!In(w, "<žerebij><magnij><proletarij><genij>"_cp) && b.n != 5) {
        if (In(w, "<kabel'tov><švartov>"_cp)) return 61;
        if (g == 0 && EndsAny(w, "in,ov,ev") && Capitalised(w)) return 61;
        if (In(w, "<Kalinin><Kirov>")) {
            b.info.cityName = true;
            return 61;
        }
        if (In(w, "<nič'â><devič'â>"_cp) || (g == 0 && EndsAny(w, "ova,ina,eva") && Capitalised(w)))
            return 62;
        if (In(w, "<tret'e>")) return 63;
        const int sylT = CountSyllables(t, 9);
        if (EndsAny(t, "yj,ój,oj,ij"_cp) && sylT > 1) return 65;
        if (EndsAny(t, "aâ,ââ"_cp) && sylT > 2) return 66;
        if (EndsAny(t, "oe,óe,ee"_cp) && sylT > 2) return 67;
        if ((Ends(t, "ye") && g != 3 && sylT > 2) || (Ends(t, "ie") && g == 4 && sylT > 2)) return 68;
    }
    if (Ends(w, "enko") && Capitalised(w)) return 71;

    const bool indeclinable =
        b.n == 9 || b.n == 99 ||
        In(w,
           "<boa><depo><foje><pal'to><kino><metro><šosse><kašne><pensne><ragu><buržua><pa><bakkara><bra><fa>"_cp
           "<antraša><kenguru><interv'ű><aloě><šimpanze><atel'e><kofe><kakao><mango><bandžo><radio><barokko>"_cp
           "<libretto><alibi><žalűzi><ânki><kuli><penni><ledi><miss><missis><madam><frejlen><frau><Baku>"_cp
           "<Peru><Suhumi><Tbilisi><Hel'sinki><Čili><Bordo><Oslo><Tokio><Kale><Bruno><zakafedroj><komroty>"_cp
           "<Zolâ><Dűma>"_cp) ||
        // A capitalised word in a native suffix (Roždestvó, Sólnce) is no loan,
        // nor a plural-only name in -i (Pompei, Gimalai: v Pompeâh).
        (EndsAny(w, "e,o,i,u,ű,ě"_cp) && Capitalised(w) && !EndsAny(w, "stvo,nce") &&
         !(g == 4 && Ends(w, "i"))) ||
        (g == 2 && !RusVowels().Has(LastChar(w)) && LastChar(w) != '\'' && Capitalised(w)) ||
        (IsAllUpper(w) && !In(w, "<VIP><LUKOIL>"));
    if (indeclinable) return 80;

    if (StartsWithText(w, "pol", false)) {
        if ((g < 2 && Ends(w, "a")) || (g == 2 && EndsAny(w, "y,i")) || (g == 3 && Ends(w, "a"))) return 41;
        if (g < 2 && Ends(w, "go")) return 42;
    }
    switch (g) {
    case 0:
    case 1:
        if (!RusVowels().Has(LastChar(w)) && !In(w, "<put'><plamen'>")) return 11;
        if (EndsAny(w, "o,ó,e"_cp)) return 12;
        if (EndsAny(w, "a,á,â,ä"_cp)) return 13;
        if (In(w, "<put'><polputi>")) return 14;
        break;
    case 2:
        if (EndsAny(w, "a,á,â,ä"_cp)) return 21;
        if (Ends(w, "'")) return 22;
        break;
    case 3:
        if (EndsAny(w, "o,ë,ó,e"_cp)) return 31;
        if (In(w, "<ditâ><bremâ><vremâ><vymâ><znamâ><plemâ><imâ><plamâ><polymâ><semâ><stremâ><temâ>"_cp))
            return 32;
        break;
    case 4: return 50;
    default: break;
    }
    return 0;
}

// Every slot not yet filled gets the word itself.
void DeclineIndeclinable(Build& b) {
    for (int s :
         {S::gen, S::dat, S::acc, S::ins, S::loc, S::pnom, S::pgen, S::pdat, S::pacc, S::pins, S::ploc})
        b.S(s) = b.w;
}

// Pieces of "a/b/c" into the strings of one slot.
void FillSlot(TRzeczRusSlot& slot, std::string_view cell) {
    std::size_t i = 0;
    while (!cell.empty() && i < slot.size()) {
        const std::size_t cut = cell.find('/');
        slot[i++] = std::string(cell.substr(0, cut));
        if (cut == std::string_view::npos) break;
        cell.remove_prefix(cut + 1);
    }
}

void DeclinePronoun(Build& b) {
    const std::string& w = b.w;
    b.S(S::nom) = w;
    if (In(w,
           "<kto><čto><kto-to><čto-to><kto-nibud'><čto-nibud'><kto-libo><čto-libo><koe-kto><koe-čto><nekto>"_cp
           "<nečto><nikto><ničto>"_cp)) {
        int p = Pos("kto", w);
        if (p == 0) p = Pos("któ"_cp, w);
        bool who = p > 0;
        if (!who) {
            p = Pos("čto"_cp, w);
            if (p == 0) p = Pos("čtó"_cp, w);
        }
        if (p == 0) return;
        const std::string before = Copy(w, 1, p - 1);
        const std::string after = CopyFrom(w, p + 3);
        const std::string kto[5] = {"kogo", "komu", "kogo", "kem", "kom"};
        const std::string cto[5] = {"čego"_cp, "čemu"_cp, "čego"_cp, "čem"_cp, "čëm"_cp};
        const int slots[5] = {S::gen, S::dat, S::acc, S::ins, S::loc};
        for (int i = 0; i < 5; ++i) b.S(slots[i]) = before + (who ? kto[i] : cto[i]) + after;
        // что names a thing, so its accusative is its nominative (Что ты купил?,
        // not Чего), and so is that of что-то, что-нибудь, нечто (Я сделаю
        // что-нибудь, not чего-нибудь). Only ничто keeps the genitive's shape:
        // it stands beside a negation, whose object is ничего.
        if (!who && w.rfind("ni", 0) != 0) b.S(S::acc) = w;
        return;
    }
    struct Row {
        std::string cells[6];
    };
    static const Row singular[] = {
        {{"â"_cp, "menâ"_cp, "mne", "menâ"_cp, "mnoj/mnoű"_cp, "mne"}},
        {{"ty", "tebâ"_cp, "tebe", "tebâ"_cp, "toboj/toboű"_cp, "tebe"}},
        {{"on", "ego/nego", "emu/nemu", "ego/nego", "im/nim", "nëm"_cp}},
        {{"ono", "ego/nego", "emu/nemu", "ego/nego", "im/nim", "nëm"_cp}},
        {{"ona", "eë/neë"_cp, "ej/nej", "eë/neë"_cp, "ej/nej/eű/neű"_cp, "nej"}},
        {{"sebâ"_cp, "sebâ"_cp, "sebe", "sebâ"_cp, "soboj/soboű"_cp, "sebe"}},
        {{"nekogo", "nekogo", "nekomu", "nekogo", "", ""}},
        {{"nečego"_cp, "nečego"_cp, "nečemu"_cp, "nečego"_cp, "", ""}},
        // это of a thing pointed at declines as the neuter of этот (боюсь
        // этого, привык к этому, горжусь этим).
        {{"ěto"_cp, "ětogo"_cp, "ětomu"_cp, "ěto"_cp, "ětim"_cp, "ětom"_cp}},
    };
    static const Row plural[] = {
        {{"my", "nas", "nam", "nas", "nami", "nas"}},
        {{"vy", "vas", "vam", "vas", "vami", "vas"}},
        {{"oni", "ih/nih", "im/nim", "ih/nih", "imi/nimi", "nih"}},
    };
    const std::string folded = FoldRussianStress(w, true);
    auto fill = [&](const Row* rows, std::size_t count, const int* slots) {
        for (std::size_t r = 0; r < count; ++r) {
            if (FoldRussianStress(rows[r].cells[0], true) != folded) continue;
            for (int c = 0; c < 6; ++c)
                FillSlot(b.table[static_cast<std::size_t>(slots[c])], rows[r].cells[c]);
            return;
        }
    };
    if (In(w, "<â><ty><on><ono><ona><sebâ><nekogo><nečego>"_cp) || In(folded, "<ěto>"_cp)) {
        fill(singular, std::size(singular), kSingularSlots);
    } else if (In(w, "<my><vy><oni>")) {
        b.info.pluralOnly = true;
        fill(plural, std::size(plural), kPluralSlots);
    }
}

void Dispatch(Build& b) {
    switch (b.type) {
    case 11: rusnoun::DeclineType11(b); break;
    case 12: rusnoun::DeclineType12(b); break;
    case 13: rusnoun::DeclineType13(b); break;
    case 14: rusnoun::DeclineType14(b); break;
    case 21: rusnoun::DeclineType21(b); break;
    case 22: rusnoun::DeclineType22(b); break;
    case 31: rusnoun::DeclineType31(b); break;
    case 32: rusnoun::DeclineType32(b); break;
    case 41: rusnoun::DeclineType41(b); break;
    case 42: rusnoun::DeclineType42(b); break;
    case 50: rusnoun::DeclineType50(b); break;
    case 61:
    case 62:
    case 63: rusnoun::DeclineType61to63(b); break;
    case 65:
    case 66:
    case 67:
    case 68: rusnoun::DeclineType65to68(b); break;
    case 71: rusnoun::DeclineType71(b); break;
    case 90: DeclinePronoun(b); break;
    default: DeclineIndeclinable(b); break;
    }
}

// The adjective row that agrees with the noun; -1 when there is none.
int AdjectiveRow(const Build& b, bool plural, const TPrzymRusInfo& adjective) {
    const int pluralRow = b.info.animate ? 6 : 5;
    if (plural) return pluralRow;
    switch (b.g) {
    case 0: return 0;
    case 1: return 1;
    case 2: return b.info.animate ? 3 : 2;
    case 3: return 4;
    case 4: return pluralRow;
    default: return adjective.fixedRow; // "90" with an adjective: only a gendered adjective lemma fits
    }
}

void JoinAdjective(Build& b, NounState& st) {
    TRzeczRusInfo& info = b.info;
    if (info.adjectiveBefore.empty() && info.adjectiveAfter.empty()) return;
    const bool before = !info.adjectiveBefore.empty();
    ClearAdjectiveTable(st.adjective);
    BuildRussianAdjectiveParadigm(before ? info.adjectiveBefore : info.adjectiveAfter, "7", kRusAdjective, "",
                                  "");
    st.adjective = RussianAdjectiveTable();
    st.adjectiveInfo = RussianAdjectiveInfo();
    for (bool plural : {false, true}) {
        const int row = AdjectiveRow(b, plural, st.adjectiveInfo);
        if (row < 0 || row > 6) continue;
        for (int c = 1; c <= 6; ++c) {
            const std::string& adj = st.adjective[static_cast<std::size_t>(kPrzymRusPickerMap[row][c])][0];
            // A missing adjective form is left out rather than joined as an empty word.
            if (adj.empty()) continue;
            const int slot = RussianNounCaseSlot(c, plural);
            auto join = [&](TRzeczRusSlot& strings) {
                for (auto& s : strings)
                    if (!s.empty()) s = before ? adj + " " + s : s + " " + adj;
            };
            join(b.table[static_cast<std::size_t>(slot)]);
            if (!plural && slot == S::loc) join(b.table[S::loc2]);
        }
    }
}

std::string TrimSpaces(std::string_view s) {
    return TrimSet(s, ByteSet::Range(0, 32));
}

unsigned char BuildLocked(std::string_view lemmaIn, std::string_view codeIn, unsigned char kind,
                          std::string_view prefix, std::string_view suffix) {
    NounState& st = State();
    ClearNounTable(st.table);
    TRzeczRusInfo& info = st.info;
    info = TRzeczRusInfo{};
    std::string lemma = TrimSpaces(lemmaIn);
    std::string code = TrimSpaces(codeIn);
    info.givenLemma = lemma;
    info.givenCode = code;

    const int p = PosChar(' ', lemma);
    if (p > 0) {
        if (StartsWithText(code, "%", true) || StartsWithText(code, ">", true)) {
            std::string& target = code[0] == '>' ? info.adjectiveAfter : info.trailingWords;
            target = CopyFrom(lemma, p) + target;
            lemma = Copy(lemma, 1, p - 1);
            code = RemoveCharsOfSet(code, ByteSet::Of("%>"));
        } else {
            const int q = static_cast<int>(lemma.rfind(' ')) + 1;
            (StartsWithText(code, "<", true) ? info.adjectiveBefore : info.leadingWords) = Copy(lemma, 1, q);
            lemma = CopyFrom(lemma, q + 1);
            code = RemoveCharsOfSet(code, ByteSet::Of("<"));
        }
    }
    info.lemma = lemma;
    info.code = code;

    Build b{st.table, info, lemma.empty() ? lemma : StripHomonymNumber(lemma), {}, 0, 0, -1, 0, 0};
    std::string particle;
    b.t = b.w;
    if (Ends(b.w, "sâ"_cp)) {
        b.t = CutEnd(b.w, 2);
        particle = RightChars(b.w, 2);
    }
    b.sylW = CountSyllables(b.w, 9);

    if (lemma.empty()) return 1;
    if (code.empty()) return 2;
    if (!((code[0] >= '0' && code[0] <= '4') || code == "90")) return 3;

    b.g = code[0] - '0';
    // A plural-only noun is coded 4; coded 0 it names beings (roditeli, bliznecy)
    // and takes the genitive as object.
    if (b.g == 0) {
        b.g = 4;
        info.animate = true;
    }
    int rest = 2;
    if (b.g >= 1 && b.g <= 3 && CharAt(code, 2) == '0') {
        info.animate = true;
        if (b.g == 1) b.g = 0;
        rest = 3;
    }
    long long n = -1;
    b.n = TryStrToInt(CopyFrom(code, rest), n) ? static_cast<int>(n) : -1;
    info.pluralOnly = b.g == 4;

    b.S(info.pluralOnly ? S::pnom : S::nom) = b.w;
    b.type = kind == kRusPronoun ? 90 : Classify(b);
    info.type = b.type;
    if (b.type >= 65 && b.type <= 68) {
        b.w = b.t;
        b.S(S::nom) = b.t;
        b.sylW = CountSyllables(b.t, 9);
        info.trailingWords = particle + info.trailingWords;
    }
    Dispatch(b);
    JoinAdjective(b, st);

    if (!info.leadingWords.empty() || !info.trailingWords.empty() || !prefix.empty() || !suffix.empty()) {
        for (auto& slot : st.table)
            for (auto& s : slot)
                if (!s.empty())
                    s = std::string(prefix) + info.leadingWords + s + info.trailingWords +
                        std::string(suffix);
    }
    return 0;
}

} // namespace

int RussianNounCaseSlot(int grammaticalCase, bool plural) {
    const int c = grammaticalCase >= 1 && grammaticalCase <= 6 ? grammaticalCase : 1;
    return plural ? kPluralSlots[c - 1] : kSingularSlots[c - 1];
}

void ClearNounTable(TRzeczRusTable& table) {
    for (auto& slot : table)
        for (auto& s : slot) s.clear();
}

const TRzeczRusTable& RussianNounTable() {
    return State().table;
}
const TRzeczRusInfo& RussianNounInfo() {
    return State().info;
}

unsigned char BuildRussianNounParadigm(std::string_view lemma, std::string_view code, unsigned char kind,
                                       std::string_view prefix, std::string_view suffix) {
    std::lock_guard<std::recursive_mutex> lock(RussianInflectionLock());
    return BuildLocked(lemma, code, kind, prefix, suffix);
}

void RussianNounForm(std::string_view lemma, std::string_view code, unsigned char kind, int number,
                     int grammaticalCase, bool afterPreposition, bool afterVVoNa, std::string& result) {
    std::lock_guard<std::recursive_mutex> lock(RussianInflectionLock());
    result.clear();
    if (BuildLocked(lemma, code, kind, "", "") != 0) {
        result = std::string(lemma);
        return;
    }
    const TRzeczRusTable& table = State().table;
    int slot = RussianNounCaseSlot(grammaticalCase, number == 2);
    // дом, мир and отпуск keep their -у for set phrases (на дому, в миру); in
    // running text they say в доме, в мире, в отпуске.
    if (slot == S::loc && afterVVoNa && !table[S::loc2][0].empty() && !In(lemma, "<dom><mir><otpusk>"))
        slot = S::loc2;
    const TRzeczRusSlot& strings = table[static_cast<std::size_t>(slot)];
    if (afterPreposition && slot != S::loc2 && In(lemma, "<on><ona><ono><oni>") &&
        StartsWithText(strings[1], "n", false)) {
        result = strings[1];
    } else {
        result = strings[0];
    }
    if (result.empty()) result = std::string(lemma);
}

} // namespace pramik2
