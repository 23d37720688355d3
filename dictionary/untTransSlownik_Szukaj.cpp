// SPDX-License-Identifier: GPL-3.0-or-later
// Searching a dictionary: binary search with case and accent relaxations,
// nearest and prefix match, the wildcard filter and the filter view.
#include "dictionary/untTransSlownik.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Collate.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untZnajdzOpcje.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace pramik2 {

namespace {

constexpr int kRussianAlphabet = 9;

using namespace pramik2::literals;

// The letters that order the words of a sort alphabet, as the collation
// ranks them (upper case).
std::string_view SortAlphabet(int alphabet) {
    static const std::string polish = "0123456789 -AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ"_cp;
    static const std::string russian = "0123456789 -ABVGDEŽZIJKLMNOPRSTUFHCČŠŞ$Y'ĚŰÂ"_cp;
    if (alphabet == 4) return polish;
    if (alphabet == kRussianAlphabet) return russian;
    return {};
}

bool InSortAlphabet(unsigned char c, int alphabet) {
    return SortAlphabet(alphabet).find(static_cast<char>(UpperChar1250(c))) != std::string_view::npos;
}

// The order of two words by their collation skeletons, as CompareWords gives
// it when they differ; 0 when they are equal and only CompareWords can tell.
// Skeletons ignore case, so this holds for the case-folding flags as well.
int SkeletonOrder(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    if (const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n); c != 0) return c < 0 ? -1 : 1;
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace

TTransSlownik::TTekstSzukany TTransSlownik::PrepareSearchText(std::string_view text,
                                                              const TKluczeLinii* keys) const {
    TTekstSzukany t;
    t.Text = text;
    // Without cached keys there are no key skeletons to hold it against.
    if (keys) {
        t.Skeleton = CollationSkeleton(text, CompareAlphabet, kSearchCompareBase);
        t.SkeletonDecides = !t.Skeleton.empty() && t.Skeleton.find('\0') == std::string::npos;
    }
    return t;
}

int TTransSlownik::CompareKey(const TTekstSzukany& head, int index, int flags,
                              const TKluczeLinii* keys) const {
    if (!keys)
        return CompareWords(head.Text, KeyAt(index, nullptr), CompareAlphabet, kSearchCompareBase | flags);
    const TKlucz key = KeyRecord(*keys, index);
    // Most probes of a search meet keys of other letters, which the skeletons
    // order without the full walk.
    if (head.SkeletonDecides && key.SkeletonDecides)
        if (const int c = SkeletonOrder(head.Skeleton, key.Skeleton); c != 0) return c;
    return CompareWords(head.Text, key.Key, CompareAlphabet, kSearchCompareBase | flags);
}

bool TTransSlownik::Find(TZnajdzOpcje& r) {
    r.Index = 0;
    if (!Lines || r.Text.empty()) return false;
    std::shared_lock lock(Lines->Mutex);
    return FindLocked(r);
}

bool TTransSlownik::FindLocked(TZnajdzOpcje& r) {
    const int n = CountUnlocked();
    if (n == 0 || r.Text.empty()) return false;

    const std::size_t split = r.Text.find(static_cast<char>(kTailByte));
    const TKluczeLinii* keys = KeysLocked();
    const bool keep = keys && KeepAnswers;
    if (keep) {
        TPamiecOdpowiedzi::TOdpowiedz before;
        std::string_view text;
        if (FoundBefore(r, *keys, -1, before, text)) {
            if (before.Found) {
                if (split == std::string::npos)
                    r.Tail.clear();
                else
                    r.Tail.assign(r.Text, split);
            }
            r.Text.assign(text);
            r.CapitalInitial = before.CapitalInitial;
            r.AllCapitals = before.AllCapitals;
            r.Index = Current = before.Index;
            return before.Found;
        }
    }
    const std::string head = r.Text.substr(0, split);
    const std::string tail = split == std::string::npos ? std::string() : r.Text.substr(split);
    const TTekstSzukany probe = PrepareSearchText(head, keys);

    bool found = false;
    int lo = 0;
    int hi = n - 1;
    for (;;) {
        const int mid = (lo + hi) / 2;
        Current = mid;
        int c = CompareKey(probe, mid, 0, keys);
        if (c == 0) {
            r.Text = KeyAt(mid, keys);
            while (Current > 0 && CompareKey(probe, Current - 1, 0, keys) == 0) {
                r.Text = KeyAt(Current - 1, keys);
                --Current;
            }
            // The collation ignores stress; a key with the very stress of the
            // search text is preferred when the run holds one.
            if (CompareAlphabet == kRussianAlphabet && r.Text != head &&
                FoldAccents(r.Text, kLangRussian, false) == FoldAccents(head, kLangRussian, false)) {
                for (int i = Current + 1; i < n; ++i) {
                    if (CompareKey(probe, i, 0, keys) != 0) break;
                    std::string key = KeyAt(i, keys);
                    if (key == head) {
                        r.Text = std::move(key);
                        Current = i;
                        break;
                    }
                }
            }
        } else if (lo == hi) {
            RelaxedPasses(probe, keys, r, c);
        }
        if (c == 0) {
            found = KeysMatch(head, r.Text, 1, r);
            break;
        }
        if (lo >= hi) {
            Current = lo;
            break;
        }
        if (c < 0)
            hi = Current;
        else
            lo = Current + 1;
    }
    if (found) r.Tail = tail;
    r.Index = Current;
    if (keep) NoteFound(r.Text, {r.Index, found, r.CapitalInitial, r.AllCapitals});
    return found;
}

bool TTransSlownik::FoundBefore(const TZnajdzOpcje& r, const TKluczeLinii& keys, int from,
                                TPamiecOdpowiedzi::TOdpowiedz& answer, std::string_view& text) {
    const bool sameKeys = !foundKeys_.owner_before(keys_) && !keys_.owner_before(foundKeys_);
    if (!sameKeys || foundVersion_ != keys.Version) {
        found_.Clear();
        foundKeys_ = keys_;
        foundVersion_ = keys.Version;
    }
    // The search text with every input that changes a search's result.
    foundProbe_.clear();
    foundProbe_ +=
        static_cast<char>(r.IgnoreFirstCase | r.CapitalInitial << 1 | r.AllCapitals << 2 | (from >= 0) << 3);
    foundProbe_ += static_cast<char>(r.Options & 0xFF);
    foundProbe_ += static_cast<char>(r.Options >> 8);
    if (from >= 0)
        for (int shift = 0; shift < 32; shift += 8) foundProbe_ += static_cast<char>(from >> shift & 0xFF);
    foundProbe_ += r.Text;
    foundHash_ = TPamiecOdpowiedzi::Hash(foundProbe_);
    return found_.Find(foundProbe_, foundHash_, answer, text);
}

void TTransSlownik::NoteFound(std::string_view text, const TPamiecOdpowiedzi::TOdpowiedz& answer) {
    found_.Keep(foundProbe_, foundHash_, text, answer);
}

bool TTransSlownik::RelaxedPasses(const TTekstSzukany& head, const TKluczeLinii* keys, TZnajdzOpcje& r,
                                  int& c) {
    const int n = CountUnlocked();
    const int accents = r.Options & 0x0F;
    static constexpr int kPasses[][2] = {{1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
    for (const auto& pass : kPasses) {
        const int group = pass[0];
        const int i = pass[1];
        if (group == 2 && accents == 0) continue;
        if (i == 1 && group != 2) continue;
        if (i == 2 && !(r.IgnoreFirstCase || r.CapitalInitial || r.AllCapitals)) continue;
        if (i == 3 && !r.AllCapitals) continue;
        const int flags =
            MakeCompareFlags(i == 2, i == 3, group == 2 && (accents & 1), group == 2 && (accents & 2),
                             group == 2 && (accents & 4), group == 2 && (accents & 8));
        if (Current >= 0 && Current < n) c = CompareKey(head, Current, flags, keys);
        while (Current > 0 && c < 0) {
            c = CompareKey(head, Current - 1, flags, keys);
            if (c <= 0) --Current;
        }
        while (Current + 1 < n && c > 0) {
            c = CompareKey(head, Current + 1, flags, keys);
            if (c >= 0) ++Current;
        }
        if (c == 0) {
            r.Text = KeyAt(Current, keys);
            r.CapitalInitial = i == 2 && !r.IgnoreFirstCase;
            r.AllCapitals = i == 3;
            return true;
        }
    }
    return false;
}

bool TTransSlownik::KeysMatch(std::string_view searchKey, std::string_view foundKey, int round,
                              const TZnajdzOpcje& r) const {
    std::string a(searchKey);
    std::string b(foundKey);
    if (Language == kLangRussian) {
        a = FoldAccents(a, kLangRussian, false);
        b = FoldAccents(b, kLangRussian, round == 2);
    }
    bool match = a == b;
    if (!match && (r.IgnoreFirstCase || r.CapitalInitial)) match = LowerFirstChar(a) == b;
    if (!match && r.AllCapitals)
        match = LowerCase1250(a) == b || CapitalizeWord(a, true) == b || CapitalizeEachWord(a, true) == b;
    if (!match && round == 1 && Language == kLangRussian) return KeysMatch(searchKey, foundKey, 2, r);
    return match;
}

bool TTransSlownik::FindWord(std::string_view text, int& index) {
    // Soft hyphens only mark where a word may break; no headword keeps them.
    std::string word(text);
    std::erase(word, '\xAD');
    TZnajdzOpcje r;
    FillSearchOptions(word, {}, r);
    const bool found = Find(r);
    index = r.Index;
    return found;
}

bool TTransSlownik::FindNearest(TZnajdzOpcje& r, int& index) {
    index = -1;
    if (Count() == 0) return false;
    const bool found = Find(r);
    index = r.Index;
    if (found) return true;
    if (index > 0) --index;
    FindPrefixFrom(r, index);
    return false;
}

bool TTransSlownik::FindPrefixFrom(TZnajdzOpcje& r, int& index) {
    if (!Lines) {
        index = -1;
        return false;
    }
    std::shared_lock lock(Lines->Mutex);
    const int n = CountUnlocked();
    if (index < 0 || index >= n) {
        index = -1;
        return false;
    }
    const TKluczeLinii* keys = KeysLocked();
    if (!keys || !KeepAnswers) return PrefixFromLocked(r, index, keys);
    // The phrase matcher walks on from the same places for the same words.
    TPamiecOdpowiedzi::TOdpowiedz before;
    std::string_view text;
    if (FoundBefore(r, *keys, index, before, text)) {
        index = before.Index;
        return before.Found;
    }
    const bool found = PrefixFromLocked(r, index, keys);
    NoteFound({}, {index, found, false, false});
    return found;
}

bool TTransSlownik::PrefixFromLocked(const TZnajdzOpcje& r, int& index, const TKluczeLinii* keys) {
    const int flags =
        kSearchCompareBase | MakeCompareFlags(r.IgnoreFirstCase || r.CapitalInitial, r.AllCapitals,
                                              r.Options & 1, r.Options & 2, r.Options & 4, r.Options & 8);
    const int n = CountUnlocked();
    const TTekstSzukany probe = PrepareSearchText(r.Text, keys);
    int c = CompareKey(probe, index, flags, keys);
    while (c > 0) {
        ++index;
        if (index >= n) {
            index = -1;
            return false;
        }
        c = CompareKey(probe, index, flags, keys);
    }
    if (c == 0) return true;
    const std::string key = KeyAt(index, keys);
    auto startsWith = [&](std::string_view prefix) {
        return CompareWords(prefix, Copy(key, 1, Length(prefix)), CompareAlphabet, flags) == 0;
    };
    if (startsWith(r.Text)) return false;
    const std::string t = TrimToAlphabet(r.Text);
    if (t == r.Text || !startsWith(t)) index = -1;
    return false;
}

std::string TTransSlownik::TrimToAlphabet(std::string_view text) const {
    const int alphabet = AlphabetOfLanguage(Language);
    int first = 1;
    int last = Length(text);
    while (first <= last && !InSortAlphabet(CharAt(text, first), alphabet)) ++first;
    while (last >= first && !InSortAlphabet(CharAt(text, last), alphabet)) --last;
    return Copy(text, first, last - first + 1);
}

int TTransSlownik::LetterPosition(std::string_view text) {
    if (Count() == 0) return -1;
    if (text == "A" || text == "a") return 0;
    int index = 0;
    FindWord(text, index);
    return index;
}

// ---------------------------------------------------------------------------
// Filter view

namespace {

bool WholeWordAt(std::string_view key, int start, int length) {
    const int end = start + length - 1;
    return (start == 1 || CharAt(key, start - 1) == ' ') &&
           (end == Length(key) || CharAt(key, end + 1) == ' ');
}

bool FilterMatches(std::string_view key, std::string_view pattern, bool wholeWord) {
    if (pattern.find('*') != std::string_view::npos) return WildcardMatch(key, pattern, true, '*', '?');
    const int lp = Length(pattern);
    if (pattern.find('?') == std::string_view::npos) {
        for (int p = Pos(pattern, key); p > 0; p = Pos(pattern, key, p + 1LL))
            if (!wholeWord || WholeWordAt(key, p, lp)) return true;
        return false;
    }
    for (int s = 1; s + lp - 1 <= Length(key); ++s) {
        bool same = true;
        for (int j = 0; j < lp && same; ++j) {
            const unsigned char pc = CharAt(pattern, j + 1LL);
            same = pc == '?' || pc == CharAt(key, s + j);
        }
        if (same && (!wholeWord || WholeWordAt(key, s, lp))) return true;
    }
    return false;
}

} // namespace

int TTransSlownik::Filter(std::string_view pattern, bool wholeWord, bool caseSensitive) {
    if (FilterMode) SetFilterMode(false);
    std::vector<TLinia> selected;
    std::vector<int> source;
    if (Lines) {
        const std::string p = caseSensitive ? std::string(pattern) : LowerCase1250(pattern);
        std::shared_lock lock(Lines->Mutex);
        const TKluczeLinii* keys = KeysLocked();
        const int n = CountUnlocked();
        for (int i = 0; i < n; ++i) {
            std::string k = KeyAt(i, keys);
            if (!caseSensitive) k = LowerCase1250(k);
            if (Language == kLangRussian) k = FoldAccents(k, kLangRussian, false);
            if (!FilterMatches(k, p, wholeWord)) continue;
            selected.push_back(TLinia(std::string(Lines->Items[static_cast<std::size_t>(i)].View())));
            source.push_back(i);
        }
    }
    std::unique_lock lock(FilterLines.Mutex);
    FilterLines.Items.swap(selected);
    FilterSource.swap(source);
    return static_cast<int>(FilterLines.Items.size());
}

int TTransSlownik::FilterWide(std::u16string_view pattern, bool wholeWord, bool caseSensitive) {
    return Filter(WideToText(pattern, Language), wholeWord, caseSensitive);
}

void TTransSlownik::DropLastFiltered(int n) {
    if (n <= 0) return;
    std::unique_lock lock(FilterLines.Mutex);
    const std::size_t keep = n >= static_cast<int>(FilterLines.Items.size())
                                 ? 0
                                 : FilterLines.Items.size() - static_cast<std::size_t>(n);
    FilterLines.Items.resize(keep);
    if (FilterSource.size() > keep) FilterSource.resize(keep);
}

void TTransSlownik::SetFilterMode(bool on) {
    CachedIndex = -1;
    if (on) {
        if (!FilterMode || Lines != &FilterLines) SavedLines = Lines;
        Lines = &FilterLines;
    } else if (SavedLines) {
        Lines = SavedLines;
        SavedLines = nullptr;
    }
    FilterMode = on;
}

} // namespace pramik2
