// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenRusFunkcje.h"
#include "morphology/untZestawOdmian.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

using namespace pramik2::literals;

namespace {

// Pairs of plain and stressed vowels, in step: kPlain[i] stressed is kStressed[i].
constexpr auto kPlainLower = "aeiouyâěű"_cp;
// Kept aligned byte for byte with kPlainLower: StressRusChar maps by equal index. kStressedAll and
// kUnstressedAll pair up the same way for UnstressRusChar.
constexpr auto kStressedLower = "áéíóúýäęü"_cp;
constexpr auto kStressedAll = "ÁÉÍÓÚÝÄĘÜáéíóúýäęü"_cp;
constexpr auto kUnstressedAll = "AEIOUYÂĚŰaeiouyâěű"_cp;

} // namespace

// The lock belongs to whichever inflection set TZestawOdmian::Current() returns, so callers
// working in different sets do not share it.
std::recursive_mutex& RussianInflectionLock() {
    return TZestawOdmian::Current().RussianLock();
}

// Each set is built on the first call and then reused.
const ByteSet& RusVowels() {
    static const ByteSet set = ByteSet::Of("AEIOUYaeiouyÁÂÄÉĘËĚÍÓÚŰÜÝáâäéęëěíóúűüý"_cp);
    return set;
}

const ByteSet& RusStressedVowels() {
    static const ByteSet set = ByteSet::Of("ÁÄÉĘËÍÓÚÜÝáäéęëíóúüý"_cp);
    return set;
}

const ByteSet& RusConsonants() {
    static const ByteSet set = ByteSet::Of("BCDFGHJKLMNPRSTVZbcdfghjklmnprstvzŠŚŽšśžŞşČč"_cp);
    return set;
}

// Looks c up in the plain lower-case vowels and returns the byte at the same index of the stressed
// ones, so 'a' (index 0) gives the first stressed byte. Upper-case letters and other bytes come
// back unchanged.
unsigned char StressRusChar(unsigned char c) {
    const std::string_view plain = kPlainLower;
    const std::size_t i = plain.find(static_cast<char>(c));
    if (i == std::string_view::npos) return c;
    return static_cast<unsigned char>(std::string_view(kStressedLower)[i]);
}

unsigned char UnstressRusChar(unsigned char c) {
    // ë loses its dots when the stress leaves it.
    if (c == 0xEB) return 'e';
    if (c == 0xCB) return 'E';
    const std::string_view stressed = kStressedAll;
    const std::size_t i = stressed.find(static_cast<char>(c));
    if (i == std::string_view::npos) return c;
    return static_cast<unsigned char>(std::string_view(kUnstressedAll)[i]);
}

// With fold off, the result is an unchanged copy.
std::string FoldRussianStress(std::string_view text, bool fold) {
    if (!fold) return std::string(text);
    return FoldAccents(text, kLangRussian, false);
}

namespace {

// Folded as FoldRussianStress folds, without a copy of a text that has no
// stress mark (the rules' long word lists are asked about for every word).
std::string_view Folded(std::string_view text, std::string& storage) {
    return FoldAccentsView(text, kLangRussian, false, storage);
}

} // namespace

bool InAngleListRu(std::string_view word, std::string_view list, bool lowerCase, bool stripNumber,
                   bool fold) {
    if (!fold) return InAngleList(word, list, lowerCase, stripNumber);
    std::string a;
    std::string_view w = Folded(word, a);
    // The stripped text goes into a first and w then views a; a view made directly from the
    // temporary would dangle.
    if (stripNumber) w = a = StripHomonymNumber(w);
    // The list is passed with its preparation function, so it is folded, and lower-cased for the
    // second call, the same way as the word.
    if (!lowerCase) return InPreparedAngleList(w, list, kAngleListFolded, &FoldedRussianList);
    return InPreparedAngleList(LowerCase1250(w), list, kAngleListFoldedLower, &FoldedLowerRussianList);
}

bool EndsWithTextRu(std::string_view text, std::string_view suffix, bool caseSensitive, bool fold) {
    if (!fold) return EndsWithText(text, suffix, caseSensitive);
    // a and b must outlive the call, since Folded may return views into them.
    std::string a, b;
    return EndsWithText(Folded(text, a), Folded(suffix, b), caseSensitive);
}

bool EndsWithAnyOfRu(std::string_view text, std::string_view list, bool caseSensitive, bool fold) {
    if (!fold) return EndsWithAnyOf(text, list, caseSensitive);
    std::string a, b;
    return EndsWithAnyOf(Folded(text, a), Folded(list, b), caseSensitive);
}

bool EndsWithAfterSetRu(std::string_view text, const ByteSet& set, std::string_view suffix, bool fold) {
    if (!fold) return EndsWithAfterSet(text, set, suffix);
    std::string a, b;
    return EndsWithAfterSet(Folded(text, a), set, Folded(suffix, b));
}

bool ValueFromPairsRu(std::string_view key, std::string_view pairs, std::string& value, bool fold) {
    // The exact run happens even when fold is off; fold only allows the second, folded run.
    if (ValueFromPairs(key, pairs, value)) return true;
    if (!fold) return false;
    std::string a, b;
    return ValueFromPairs(Folded(key, a), Folded(pairs, b), value);
}

bool ReplacePrefixByListRu(std::string_view text, std::string_view pairs, std::string& result, bool fold) {
    if (ReplacePrefixByList(text, pairs, result, true)) return true;
    if (!fold) return false;
    return ReplacePrefixByList(FoldRussianStress(text, true), FoldRussianStress(pairs, true), result, true);
}

bool ReplaceEndingByListRu(std::string_view text, std::string_view pairs, std::string& result,
                           bool caseSensitive, bool fold) {
    if (ReplaceEndingByList(text, pairs, result, caseSensitive)) return true;
    if (!fold) return false;
    return ReplaceEndingByList(FoldRussianStress(text, true), FoldRussianStress(pairs, true), result,
                               caseSensitive);
}

void CutPrefixOfListRu(std::string_view text, std::string_view list, bool caseSensitive,
                       std::string& result) {
    std::string cut = CutPrefixOfList(text, list, caseSensitive);
    if (cut != text) {
        result = std::move(cut);
        return;
    }
    cut = CutPrefixOfList(FoldRussianStress(text, true), FoldRussianStress(list, true), caseSensitive);
    // When a word has stress marks, its folded copy never equals the original text, so only a
    // change in length shows that the folded run cut something. Otherwise the stressed original is
    // returned, not its folded copy.
    result = Length(cut) == Length(text) ? std::string(text) : std::move(cut);
}

void CutSuffixOfListRu(std::string_view text, std::string_view list, bool caseSensitive,
                       std::string& result) {
    std::string cut = CutSuffixOfList(text, list, caseSensitive);
    if (cut != text) {
        result = std::move(cut);
        return;
    }
    cut = CutSuffixOfList(FoldRussianStress(text, true), FoldRussianStress(list, true), caseSensitive);
    result = Length(cut) == Length(text) ? std::string(text) : std::move(cut);
}

// Positions are 1-based. v lands on the last vowel; the text comes back unchanged when it has no
// vowel or that vowel is not in lastVowels.
void MoveStress(std::string_view text, const ByteSet& lastVowels, int mode, bool force, std::string& result) {
    result = std::string(text);
    int v = Length(text);
    if (!SkipUntilSet(text, v, RusVowels(), true)) return;
    if (!lastVowels.Has(CharAt(text, v))) return;

    int p = 0;
    // p is the other end of the move: mode 0 takes the first stressed vowel, mode 1 the vowel
    // before v, and mode 2 the first vowel of the word.
    if (mode == 0) {
        p = 1;
        if (!SkipUntilSet(text, p, RusStressedVowels(), false)) p = 0;
    } else if (mode == 1) {
        p = v - 1;
        if (!SkipUntilSet(text, p, RusVowels(), true)) p = 0;
    } else {
        p = 1;
        if (!SkipUntilSet(text, p, RusVowels(), false)) p = 0;
    }
    // Anything at or after the last vowel cannot be the other end; with p at 0, a one-vowel word
    // gets no move, and with force no stress either.
    if (p >= v) p = 0;

    int source = 0;
    int target = 0;
    bool moved = false;
    if (mode == 0) {
        target = v;
        // Trace of mode 1 on okná: v is 5, p is 1, and 'á' is stressed, so o becomes ó and á
        // becomes a, which gives ókna.
        moved = p > 0 && RusStressedVowels().Has(CharAt(text, p));
        source = p;
    } else {
        target = p;
        moved = p > 0 && RusStressedVowels().Has(CharAt(text, v));
        source = v;
    }
    // The target is stressed before the source is unstressed. With force and no mark to move, only
    // the target changes.
    if ((moved || force) && target > 0) SetCharAt(result, target, StressRusChar(CharAt(result, target)));
    if (moved) SetCharAt(result, source, UnstressRusChar(CharAt(result, source)));
}

void DeleteLastOfSet(std::string_view text, const ByteSet& set, std::string& result) {
    result = std::string(text);
    // Scans from the end and deletes one byte, the rightmost match, only.
    for (int i = Length(text); i >= 1; --i) {
        if (set.Has(CharAt(text, i))) {
            Delete(result, i, 1);
            return;
        }
    }
}

void InsertFleetingVowel(std::string_view text, std::string_view vowel, const ByteSet& cluster, bool softToE,
                         std::string& result) {
    result = std::string(text);
    const int n = Length(text);
    // An empty text, or one ending in a vowel or a sign, is returned as it is.
    if (n < 1 || !RusConsonants().Has(CharAt(text, n))) return;
    // A one-letter text has no letter before its last one: the vowel simply goes in front.
    if (n >= 2) {
        const unsigned char before = CharAt(text, n - 1);
        const bool soft = before == '\'' || before == 'j';
        // A soft mark before the last consonant becomes e when softToE is set. Otherwise the vowel
        // goes in at n - 1 after a cluster letter, at n after a soft mark, and at n in every other
        // case.
        if (cluster.Has(before) || soft) {
            if (softToE && soft) {
                SetCharAt(result, n - 1, 'e');
            } else if (cluster.Has(before)) {
                Insert(vowel, result, n - 1);
            } else {
                Insert(vowel, result, n);
            }
            return;
        }
    }
    Insert(vowel, result, n);
}

bool FindWordException(std::string_view, std::string_view, std::string&, std::string&) {
    return false;
}

} // namespace pramik2
