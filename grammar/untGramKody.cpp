// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/untGramKody.h"

#include "foundation/ByteSet.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Text.h"

#include <array>
#include <cstdint>
#include <string>

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// Grammar codes are compared byte for byte.
bool StartsWith(std::string_view code, std::string_view commaList) {
    // The comma list names alternative prefixes: the code matches when it begins with any one of
    // them, so "47" matches "0,1,2,3,4".
    return StartsWithAnyOf(code, commaList, true);
}
// Each code in the list sits between angle brackets and the code must equal one of them whole, so
// "<89><899>" accepts "89" and "899" but not "8".
bool InList(std::string_view code, std::string_view angleList) {
    return InAngleList(code, angleList, false, false);
}

// The code as the readers see it: without a leading "*" when asked, and for
// Polish without the leading "%", "<" and ">" markers.
std::string PrepareCode(std::string_view code, int language, bool stripStar) {
    std::string prepared(code);
    // Only one star is removed: "**R" becomes "*R".
    if (stripStar && FirstChar(prepared) == '*') Delete(prepared, 1, 1);
    // Polish markers are trimmed as a leading run, so "%<1" is read as "1". Russian codes keep
    // their "%", which RussianClassOfCode uses to pick its marked-code branch.
    if (language == kLangPolish) prepared = TrimLeftSet(prepared, ByteSet::Of("%<>"));
    return prepared;
}

// Prefix rules run before the exact table, so any code starting with "8" (such as "89") is an
// adjective. "9" counts only when it is the whole code: "99" or "910" match nothing and give
// result, the caller's fallback.
unsigned char PolishClassOfCode(const std::string& code, unsigned char result) {
    if (StartsWith(code, "0,1,2,3,4")) return kClassNoun;
    if (StartsWith(code, "5,6,ř"_cp)) return kClassVerb;
    // The starred codes mark derived verb entries (see DerivedEntryNote).
    if (InList(code, "<*R><*r><*‰><*ř><*t><*i><*h><*C><*T><*x><*y>"_cp)) return kClassVerb;
    if (StartsWith(code, "8")) return kClassAdjective;
    struct Exact {
        std::string_view code;
        unsigned char wordClass;
    };
    static constexpr Exact kExact[] = {
        {"9", kClassAdverb},    {"91", kClassPreposition},  {"90", kClassPronoun}, {"92", kClassConjunction},
        {"93", kClassParticle}, {"94", kClassInterjection}, {"95", kClassNumeral}, {"96", kClassDeterminer},
        {"79", kClassPhrase},   {"791", kClassPhrase2},
    };
    for (const auto& e : kExact)
        if (code == e.code) return e.wordClass;
    return result;
}

// rawCode is the code as passed and code is the prepared one. The marked branch reads the heads of
// rawCode and the unmarked rules read the prepared code, except the adjective list.
unsigned char RussianClassOfCode(std::string_view rawCode, const std::string& code, unsigned char result) {
    if (FirstChar(code) == '%') {
        // Marked codes are read by their head as the caller wrote it.
        const std::string head2 = Copy(rawCode, 1, 2);
        const std::string head3 = Copy(rawCode, 1, 3);
        if (InList(head2, "<%*><%@><%$><%/><%!><%R><%ř><%6>"_cp) ||
            InList(head3, "<%%*><%%@><%%$><%%/><%%!><%%R><%%ř><%%6>"_cp))
            return kClassVerb;
        if (InList(head2, "<%0><%1><%2><%3><%4>") || InList(head3, "<%%0><%%1><%%2><%%3><%%4>"))
            return kClassNoun;
        if (InList(head2, "<%7>") || InList(head3, "<%%7>")) return kClassAdjective;
        return result;
    }
    const unsigned char first = FirstChar(code);
    // Russian codes keep "<" and ">" because PrepareCode trims them only for Polish. Here those
    // markers mean a noun.
    if ((first >= '0' && first <= '4') || first == '<' || first == '>') return kClassNoun;
    static const ByteSet kVerbStarts = ByteSet::Of("!$*/56@CRThirtxy") | ByteSet{0x89, 0xF8};
    // The empty check keeps an empty code out of the verb set, whatever FirstChar yields for it.
    if (!code.empty() && kVerbStarts.Has(first)) return kClassVerb;
    // Adjective codes must match whole: "799" is an adjective, while "71" falls through to the
    // exact table and then to the fallback.
    if (InList(rawCode, "<7><77><777><78><79><799>")) return kClassAdjective;
    struct Exact {
        std::string_view code;
        unsigned char wordClass;
    };
    // Unlike Polish, Russian "8" and "88" are adverbs, and the phrase codes are "97" and "99".
    static constexpr Exact kExact[] = {
        {"8", kClassAdverb},      {"88", kClassAdverb},       {"9", kClassAdverb},
        {"90", kClassPronoun},    {"91", kClassPreposition},  {"92", kClassConjunction},
        {"93", kClassParticle},   {"94", kClassInterjection}, {"95", kClassNumeral},
        {"96", kClassDeterminer}, {"97", kClassPhrase},       {"99", kClassPhrase},
    };
    for (const auto& e : kExact)
        if (code == e.code) return e.wordClass;
    return result;
}

} // namespace

namespace {

// Reads the class without the cache. Polish codes are trimmed first, and from the first 0x86 or
// 0x87 byte to the end everything is dropped. The Russian reader also gets the untrimmed code for
// its head and adjective tests.
unsigned char ReadWordClassOfCode(std::string_view code, int language, bool strict, bool stripStar) {
    std::string prepared = PrepareCode(code, language, stripStar);
    // What follows a dagger mark is a note, not part of the code.
    prepared = DeleteFromSetChar(prepared, ByteSet{0x86, 0x87}, false);
    // strict decides what an unmatched or empty code gives: 13 (unknown) instead of 0 (noun).
    const unsigned char fallback = strict ? kClassUnknown : kClassNoun;
    if (language == kLangPolish) return PolishClassOfCode(prepared, fallback);
    if (language == kLangRussian) return RussianClassOfCode(code, prepared, fallback);
    return fallback;
}

} // namespace

unsigned char WordClassOfCode(std::string_view code, int language, bool strict, bool stripStar) {
    // The translation asks this of the same few hundred codes for every
    // word's every reading: each thread keeps the answers of the codes it
    // read last, one per slot of a table chosen by the code's bytes.
    struct TSlot {
        std::string Code;
        // -1 marks a slot that has never been filled.
        int Language = -1;
        unsigned char Flags = 0;
        unsigned char WordClass = 0;
    };
    constexpr std::size_t kSlots = 512;
    thread_local std::array<TSlot, kSlots> kept;
    const unsigned char flags = static_cast<unsigned char>((strict ? 1 : 0) | (stripStar ? 2 : 0));
    // The options and the language seed the hash, so the same code read under other flags or in
    // the other language usually lands in another slot. << binds tighter than ^, so the language
    // sits above the flag bits.
    std::uint32_t h = 2166136261u ^ flags ^ static_cast<std::uint32_t>(language) << 8;
    // One FNV-1a step per byte of the code.
    for (const char c : code) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // The multiply spreads the hash, and keeping the top 9 bits (32 - 23) gives an index 0..511,
    // exactly kSlots.
    TSlot& slot = kept[(h * 2654435769u) >> 23];
    // A hit needs all three keys to be equal, so two codes that share a slot never get each
    // other's answer. A collision only evicts the older entry. Because the table is thread_local,
    // no locking is needed.
    if (slot.Language != language || slot.Flags != flags || slot.Code != code) {
        slot.WordClass = ReadWordClassOfCode(code, language, strict, stripStar);
        // The bytes are copied because the string_view may not outlive this call.
        slot.Code.assign(code);
        slot.Language = language;
        slot.Flags = flags;
    }
    return slot.WordClass;
}

int TypeOfCode(std::string_view code, int language, bool strict, bool stripStar) {
    const std::string prepared = PrepareCode(code, language, stripStar);
    if (!prepared.empty()) {
        if (language == kLangPolish) {
            // "47".."49" is tested before the general noun prefixes, which also match it: Polish
            // "471" gives 71, not 16.
            if (StartsWith(prepared, "47,48,49")) return 71;
            if (StartsWith(prepared, "0,1,2,3,4")) return 16;
            if (InList(prepared, "<89><899>")) return 77;
        } else if (language == kLangRussian) {
            const unsigned char first = FirstChar(prepared);
            if (first >= '0' && first <= '4') return 16;
        }
    }
    // Any code without a special type takes its class's representative type, for example Polish
    // "5" → verb → 100.
    return DefaultTypeOfWordClass(WordClassOfCode(code, language, strict, stripStar), language, strict);
}

unsigned char WordClassOfNumber(int type, int language) {
    auto in = [type](int lo, int hi) { return type >= lo && type <= hi; };
    const bool russian = language == kLangRussian;
    // Ranges are tested before the switch. Russian types 200..207 and 221..237 are verbs, while
    // for Polish they go on to the switch or the noun default.
    if (in(100, 199) || (russian && (in(200, 207) || in(221, 237)))) return kClassVerb;
    // Type 77 is an adjective only in Russian; in Polish it falls through to noun.
    if (in(78, 99) || (russian && type == 77)) return kClassAdjective;
    switch (type) {
    case 218: return kClassAdverb;
    case 210:
    case 216: return kClassPronoun;
    case 211: return kClassPreposition;
    case 212: return kClassConjunction;
    case 214: return kClassInterjection;
    case 213: return kClassParticle;
    case 215: return kClassNumeral;
    case 219:
    case 250: return kClassPhrase;
    // The same type 220 is a noun in Russian but the second multiword class in Polish.
    case 220: return russian ? kClassNoun : kClassPhrase2;
    default: break;
    }
    // 65..67 are numerals in both languages and Russian adds 241..249. Anything unlisted, such as
    // type 1, is a noun.
    if (in(65, 67) || (russian && in(241, 249))) return kClassNumeral;
    return kClassNoun;
}

TZbiorKlas WordClassSetOfNumber(int type, int language) {
    // These types may be read as noun, pronoun or determiner, so the set carries three bits. Any
    // other type outside 78..99 gives the single bit of its class, for example type 100 → bit 1 →
    // 0x2.
    if ((type >= 1 && type <= 64) || (type >= 68 && type <= 70))
        return WordClassBit(kClassNoun) | WordClassBit(kClassPronoun) | WordClassBit(kClassDeterminer);
    if (type >= 78 && type <= 99)
        return WordClassBit(kClassAdjective) | WordClassBit(kClassPronoun) | WordClassBit(kClassDeterminer) |
               WordClassBit(kClassNumeral);
    return WordClassBit(WordClassOfNumber(type, language));
}

int NarrowTypeToWordClass(int type, int /*wordClass*/, int /*language*/) {
    return type;
}

int DefaultTypeOfWordClass(int wordClass, int language, bool zeroWhenNone) {
    const int none = zeroWhenNone ? 0 : 255;
    if (language != kLangPolish && language != kLangRussian) return none;
    const bool polish = language == kLangPolish;
    // This drops the 128 mark and also maps negative bytes into 0..127: 130 → 2 and -126 → 2.
    // Classes 11, 13 and 14 have no type and give none.
    switch (((wordClass % 128) + 128) % 128) {
    case 0: return 1;
    case 1: return 100;
    case 2: return 81;
    case 3: return 218;
    case 4: return 210;
    case 5: return 211;
    case 6: return 212;
    case 7: return 214;
    case 8: return polish ? 81 : none;
    case 9: return 65;
    case 10: return 213;
    case 12: return polish ? 219 : 250;
    case 27: return polish ? 220 : none;
    default: return none;
    }
}

std::string DefaultCodeOfWordClass(TKategoria wordClass, TJezyk language) {
    if (language != kLangPolish && language != kLangRussian) return {};
    const bool polish = language == kLangPolish;
    // Class 11 shares the adjective code, and class 27 has a code only in Polish.
    switch (ToStored(wordClass)) {
    case 0: return "1";
    case 1: return polish ? "5" : "6";
    case 2: return polish ? "8" : "7";
    case 3: return "9";
    case 4: return "90";
    case 5: return "91";
    case 6: return "92";
    case 7: return "94";
    case 8: return "96";
    case 9: return "95";
    case 10: return "93";
    case 11: return polish ? "8" : "7";
    case 12: return polish ? "79" : "99";
    case 27: return polish ? "791" : "";
    default: return {};
    }
}

TRodzaj GenderOfCode(std::string_view code, int language, bool stripStar) {
    const std::string c = PrepareCode(code, language, stripStar);
    if (c.empty()) return TRodzaj::None;
    if (language == kLangPolish) {
        // Order matters: "0" and "488" are personal before "47,48,49" makes the rest of 47..49
        // inanimate. So "488" is personal and "481" is inanimate. Likewise "10" is animate before
        // "1" makes the rest inanimate.
        if (StartsWith(c, "0,488")) return TRodzaj::MasculinePersonal;
        if (StartsWith(c, "47,48,49")) return TRodzaj::MasculineInanimate;
        if (StartsWith(c, "10")) return TRodzaj::MasculineAnimate;
        // A Polish code beginning with "4" outside 47..49, such as "40", gives no gender.
        if (StartsWith(c, "1")) return TRodzaj::MasculineInanimate;
        if (StartsWith(c, "2")) return TRodzaj::Feminine;
        if (StartsWith(c, "3")) return TRodzaj::Neuter;
    } else if (language == kLangRussian) {
        // The Russian codes in the same five numbers: masculine animate,
        // masculine inanimate, feminine animate, feminine inanimate, neuter.
        if (StartsWith(c, "10")) return RodzajFromStored(0);
        if (StartsWith(c, "20")) return RodzajFromStored(2);
        const unsigned char first = FirstChar(c);
        if (first == '0' || first == '1' || first == '4') return RodzajFromStored(1);
        if (first == '2') return RodzajFromStored(3);
        if (first == '3') return RodzajFromStored(4);
    }
    return TRodzaj::None;
}

TLiczba PluralOnlyOfCode(std::string_view code, int language, bool stripStar) {
    const std::string c = PrepareCode(code, language, stripStar);
    if (language == kLangPolish && StartsWith(c, "47,48,49")) return TLiczba::Plural;
    // For Russian, every code beginning with 0 or 4 has only plural forms.
    if (language == kLangRussian && StartsWith(c, "0,4")) return TLiczba::Plural;
    return TLiczba::None;
}

void NumberAndGenderOfCode(std::string_view code, int language, bool stripStar, TRodzaj& gender,
                           TLiczba& number) {
    std::string c(code);
    // The star is removed here once, and the callees get stripStar false, so "**1" is read as
    // "*1".
    if (stripStar && FirstChar(c) == '*') Delete(c, 1, 1);
    gender = GenderOfCode(c, language, false);
    number = PluralOnlyOfCode(c, language, false);
}

void GenderLabelOfCode(std::string_view code, int language, bool stripStar, std::string& label) {
    label.clear();
    std::string c(code);
    if (stripStar && FirstChar(c) == '*') Delete(c, 1, 1);
    if (c.empty() || (language != kLangPolish && language != kLangRussian)) return;
    // Plural-only takes priority over gender: Polish "47" gives "pl", not "m".
    if (PluralOnlyOfCode(c, language, false) == TLiczba::Plural) {
        label = "pl";
        return;
    }
    const int gender = ToStored(GenderOfCode(c, language, false));
    if (language == kLangPolish) {
        // Polish stored genders 0..2 are the three masculine ones. Any other value leaves the
        // label empty.
        if (gender >= 0 && gender <= 2)
            label = "m";
        else if (gender == 3)
            label = "f";
        else if (gender == 4)
            label = "n";
    } else {
        // Russian splits masculine and feminine into animate and inanimate, 0..1 and 2..3.
        if (gender == 0 || gender == 1)
            label = "m";
        else if (gender == 2 || gender == 3)
            label = "f";
        else if (gender == 4)
            label = "n";
    }
}

void WordClassAbbreviation(int wordClass, int language, std::string& text) {
    // Any other language returns without touching text.
    if (language != kLangPolish) return;
    static const std::string kPolishAbbreviations[] = {
        "rzecz."_cp,  "czas."_cp, "przym."_cp, "przysł."_cp, "zaimek"_cp, "przyimek"_cp,
        "spójnik"_cp, "wyk."_cp,  "okr."_cp,   "licz."_cp,   "part."_cp,  "przyd."_cp,
    };
    const int c = ((wordClass % 128) + 128) % 128;
    // The table holds twelve entries for classes 0..11. The phrase class 12 and everything above
    // clear the text.
    if (c < static_cast<int>(std::size(kPolishAbbreviations)))
        text = kPolishAbbreviations[c];
    else
        text.clear();
}

void WordClassAbbreviationOfCode(std::string_view code, int codeLanguage, int abbreviationLanguage,
                                 std::string& text) {
    // Strict reading: an unmatched code gives class 13, which has no entry, so the text is
    // cleared.
    WordClassAbbreviation(WordClassOfCode(code, codeLanguage, true, false), abbreviationLanguage, text);
}

std::u16string WordClassAbbreviationOfCodeW(std::string_view code, int codeLanguage,
                                            int abbreviationLanguage) {
    std::string text;
    WordClassAbbreviationOfCode(code, codeLanguage, abbreviationLanguage, text);
    return AnsiToWideLang(text, abbreviationLanguage, false);
}

// The grammar-code tests come first, so a reflexive code wins over a reference code such as "991".
std::string DerivedEntryNote(std::string_view referenceCode, std::string_view grammarCode, int language) {
    if (language != kLangPolish) return {};
    if (InList(grammarCode, "<*R><*r><*‰><*ř>"_cp)) return "(~ się)"_cp;
    if (InList(grammarCode, "<*C><*T>")) return "(~ sobie)";
    if (referenceCode == "991") return "forma imiesłowu czynnego od"_cp;
    if (referenceCode == "992") return "forma imiesłowu biernego od"_cp;
    if (referenceCode == "993") return "forma rzeczownika odsłownego od"_cp;
    return {};
}

} // namespace pramik2
