// SPDX-License-Identifier: GPL-3.0-or-later
// Rule lists written inside plain strings (angle, comma and pair lists) and the
// small set algebra of code strings.
//
// Out parameters are assigned only after the result is complete, so a caller
// may pass the same string as input and output.
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"

#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pramik2 {

namespace {

bool SameText(std::string_view a, std::string_view b, bool caseSensitive) {
    if (a.size() != b.size()) return false;
    if (caseSensitive) return a == b;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerChar1250(static_cast<unsigned char>(a[i])) !=
            LowerChar1250(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Calls f(item) for every item of a comma list in order until f returns true.
// A leading comma or two adjacent commas give an empty item; a trailing comma
// gives none; the empty list has no items.
template <class F> bool AnyCommaItem(std::string_view list, F f) {
    std::size_t from = 0;
    while (from < list.size()) {
        const std::size_t comma = list.find(',', from);
        const std::size_t end = comma == std::string_view::npos ? list.size() : comma;
        if (f(list.substr(from, end - from))) return true;
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return false;
}

// Calls f(left, right) for every pair of a pair list "l=r,l=r" until it returns
// true. The left side runs to the next '=', so a pair without '=' swallows the
// following pair's text; a last pair without '=' has an empty right side.
template <class F> bool AnyPair(std::string_view pairs, F f) {
    std::size_t from = 0;
    while (from < pairs.size()) {
        const std::size_t eq = pairs.find('=', from);
        if (eq == std::string_view::npos) return f(pairs.substr(from), std::string_view());
        const std::size_t comma = pairs.find(',', eq + 1);
        const std::size_t end = comma == std::string_view::npos ? pairs.size() : comma;
        if (f(pairs.substr(from, eq - from), pairs.substr(eq + 1, end - eq - 1))) return true;
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return false;
}

} // namespace

namespace {

// Whether "<item>" stands in the list. Searched by the item's own first byte
// rather than by the "<" that begins every item: the rules ask this of lists
// of some hundred items for nearly every word, and a search by "<" compared
// at each of them.
bool HasAngleItem(std::string_view item, std::string_view list) {
    if (item.empty()) return list.find("<>") != std::string_view::npos;
    for (std::size_t p = list.find(item, 1); p != std::string_view::npos; p = list.find(item, p + 1))
        if (list[p - 1] == '<' && p + item.size() < list.size() && list[p + item.size()] == '>') return true;
    return false;
}

} // namespace

namespace {

// A hash of a list item, the same whether taken of the item or of a word
// (FNV-1a); each byte's step is also where InKeptItems looks for brackets.
constexpr std::uint32_t kItemHashStart = 2166136261u;
constexpr std::uint32_t ItemHashStep(std::uint32_t h, unsigned char c) {
    return (h ^ c) * 16777619u;
}

// The items of a kept list, as an open table probed by the item's hash: a
// slot compares its stored hash and length before any byte, and most words
// asked of a list are in no slot of their probe.
class TItemSet {
  public:
    void Assign(const std::vector<std::string_view>& items) {
        std::size_t size = 8;
        while (size < 2 * items.size()) size *= 2;
        slots_.assign(size, TSlot{});
        shift_ = 32;
        for (std::size_t s = size; s > 1; s /= 2) --shift_;
        for (const std::string_view item : items) {
            std::uint32_t h = kItemHashStart;
            for (const char c : item) h = ItemHashStep(h, static_cast<unsigned char>(c));
            if (Contains(item, h)) continue;
            std::size_t at = Home(h);
            while (slots_[at].Data) at = (at + 1) & (slots_.size() - 1);
            slots_[at] = TSlot{item.data(), static_cast<std::uint32_t>(item.size()), h};
        }
    }
    bool Contains(std::string_view item, std::uint32_t hash) const {
        for (std::size_t at = Home(hash);; at = (at + 1) & (slots_.size() - 1)) {
            const TSlot& slot = slots_[at];
            if (!slot.Data) return false;
            if (slot.Hash == hash && slot.Length == item.size() &&
                std::memcmp(slot.Data, item.data(), item.size()) == 0)
                return true;
        }
    }

  private:
    struct TSlot {
        const char* Data = nullptr; // null: an empty slot
        std::uint32_t Length = 0;
        std::uint32_t Hash = 0;
    };
    std::size_t Home(std::uint32_t hash) const { return (hash * 2654435769u) >> shift_; }
    std::vector<TSlot> slots_;
    int shift_ = 32;
};

// The items of an angle list: for each '<', the text up to the next '>' when
// it holds no other '<'. A word without brackets stands as "<word>" in the
// list exactly when it is one of them (its '<' opens an item and its '>' is
// the first after it); a word with a bracket is searched in the text.
struct TKeptAngleList {
    const char* Data = nullptr;
    int Kind = -1;
    std::string Original;
    std::string Prepared;
    TItemSet Items; // views into Prepared
    // A list seen once in this slot and not yet kept: many lists are built
    // for one call only, and keeping those would cost more than searching.
    int SeenKind = -1;
    std::string Seen;
};

void KeepItems(TKeptAngleList& k) {
    std::vector<std::string_view> items;
    const std::string_view list = k.Prepared;
    for (std::size_t open = list.find('<'); open != std::string_view::npos;) {
        const std::size_t close = list.find('>', open + 1);
        if (close == std::string_view::npos) break;
        const std::size_t next = list.find('<', open + 1);
        if (next == std::string_view::npos || next > close)
            items.push_back(list.substr(open + 1, close - open - 1));
        open = next;
    }
    k.Items.Assign(items);
}

// A list as written is searched in place: the search runs at the speed of the
// byte scan, which a kept set (hashing the word, checking the list's bytes)
// does not beat. A list to be prepared is kept whatever its length, as its
// preparation costs several times its search.

} // namespace

namespace {

// The read-only parts of the object this code was loaded from (the program,
// or the library that holds the engine), where the rules' literal lists
// stand: bytes there never change while this code is loaded, so a list there
// is known by its address, length and preparation alone, and is never
// compared again.
class TObrazStaly {
  public:
    TObrazStaly() {
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* data) {
                auto& self = *static_cast<TObrazStaly*>(data);
                const auto here = reinterpret_cast<std::uintptr_t>(&InPreparedAngleList);
                std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges;
                bool ours = false;
                for (int i = 0; i < info->dlpi_phnum; ++i) {
                    const ElfW(Phdr)& h = info->dlpi_phdr[i];
                    if (h.p_type != PT_LOAD) continue;
                    const std::uintptr_t from = info->dlpi_addr + h.p_vaddr;
                    const std::uintptr_t to = from + h.p_memsz;
                    if (here >= from && here < to) ours = true;
                    if (!(h.p_flags & PF_W)) ranges.emplace_back(from, to);
                }
                if (ours) self.ranges_ = std::move(ranges);
                return ours ? 1 : 0;
            },
            this);
    }
    bool Holds(std::string_view bytes) const {
        const auto from = reinterpret_cast<std::uintptr_t>(bytes.data());
        for (const auto& [begin, end] : ranges_)
            if (from >= begin && from <= end && bytes.size() <= end - from) return true;
        return false;
    }

  private:
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges_;
};

// A literal list and the kind of its preparation.
struct TKluczListy {
    const char* Data;
    std::size_t Size;
    int Kind;
    bool operator==(const TKluczListy&) const = default;
};
struct THashKluczaListy {
    std::size_t operator()(const TKluczListy& k) const {
        const auto h = (reinterpret_cast<std::uintptr_t>(k.Data) ^ k.Size << 48 ^
                        static_cast<std::uint64_t>(k.Kind) << 40) *
                       0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 20);
    }
};

// An as-written list this short is searched in place faster than its set is
// hashed into.
constexpr std::size_t kShortList = 64;

bool InKeptItems(std::string_view preparedWord, const TKeptAngleList& k) {
    // One pass hashes the word and looks for a bracket ('<' or '>').
    std::uint32_t h = kItemHashStart;
    bool bracket = false;
    for (const char c : preparedWord) {
        const auto u = static_cast<unsigned char>(c);
        bracket |= (u | 2) == '>';
        h = ItemHashStep(h, u);
    }
    if (bracket) return HasAngleItem(preparedWord, k.Prepared);
    return k.Items.Contains(preparedWord, h);
}

// The kept items of a literal list; null for a list elsewhere.
const TKeptAngleList* LiteralList(std::string_view list, int kind, TAngleListPrepare prepare) {
    static const TObrazStaly image;
    if (!image.Holds(list)) return nullptr;
    thread_local std::unordered_map<TKluczListy, TKeptAngleList, THashKluczaListy> kept;
    auto [it, added] = kept.try_emplace(TKluczListy{list.data(), list.size(), kind});
    if (added) {
        TKeptAngleList& k = it->second;
        k.Data = list.data();
        k.Kind = kind;
        k.Prepared = prepare ? prepare(list) : std::string(list);
        KeepItems(k);
    }
    return &it->second;
}

} // namespace

bool InPreparedAngleList(std::string_view preparedWord, std::string_view list, int kind,
                         TAngleListPrepare prepare) {
    if ((prepare || list.size() > kShortList) && !list.empty())
        if (const TKeptAngleList* literal = LiteralList(list, kind, prepare))
            return InKeptItems(preparedWord, *literal);
    if (!prepare) return HasAngleItem(preparedWord, list);
    constexpr std::size_t kSlots = 1024;
    thread_local std::vector<TKeptAngleList> kept(kSlots);
    // Lists here may be built anew for each test, at an address another list
    // takes next: the slot is chosen by the list's text alone (its length
    // and some of its bytes) and the list is known by its whole text, so the
    // same list built again anywhere finds its kept items.
    auto bytesAt = [&](std::size_t at) {
        std::uint64_t v = 0;
        if (at >= list.size()) return v;
        std::memcpy(&v, list.data() + at, std::min(sizeof v, list.size() - at));
        return v;
    };
    std::uint64_t h = list.size() * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(kind);
    h = (h ^ bytesAt(std::min<std::size_t>(1, list.size()))) * 0x9E3779B97F4A7C15ull;
    h = (h ^ bytesAt(list.size() / 2)) * 0x9E3779B97F4A7C15ull;
    h = (h ^ bytesAt(list.size() - std::min<std::size_t>(9, list.size()))) * 0x9E3779B97F4A7C15ull;
    TKeptAngleList& k = kept[(h >> 40) % kSlots];
    if (k.Kind != kind || k.Original != list) {
        if (k.SeenKind != kind || k.Seen != list) {
            k.SeenKind = kind;
            k.Seen.assign(list);
            return prepare ? HasAngleItem(preparedWord, prepare(list)) : HasAngleItem(preparedWord, list);
        }
        k.Kind = kind;
        k.Original.assign(list);
        k.Prepared = prepare ? prepare(list) : std::string(list);
        KeepItems(k);
    }
    return InKeptItems(preparedWord, k);
}

std::string FoldedRussianList(std::string_view list) {
    return FoldAccents(list, kLangRussian, false);
}

std::string FoldedLowerRussianList(std::string_view list) {
    return LowerCase1250(FoldAccents(list, kLangRussian, false));
}

bool InAngleList(std::string_view word, std::string_view list, bool lowerCase, bool stripNumber) {
    if (!lowerCase && !stripNumber) return InPreparedAngleList(word, list, kAngleListAsWritten, nullptr);
    const std::string w = stripNumber ? StripHomonymNumber(word) : std::string(word);
    if (lowerCase) return InPreparedAngleList(LowerCase1250(w), list, kAngleListLower, &LowerCase1250);
    return InPreparedAngleList(w, list, kAngleListAsWritten, nullptr);
}

bool InCommaList(std::string_view item, std::string_view list) {
    const std::string key = "," + std::string(item) + ",";
    const std::string all = "," + std::string(list) + ",";
    return Pos(key, all) > 0;
}

bool StartsWithText(std::string_view text, std::string_view prefix, bool caseSensitive) {
    return prefix.size() <= text.size() && SameText(text.substr(0, prefix.size()), prefix, caseSensitive);
}

bool EndsWithText(std::string_view text, std::string_view suffix, bool caseSensitive) {
    return suffix.size() <= text.size() &&
           SameText(text.substr(text.size() - suffix.size()), suffix, caseSensitive);
}

bool StartsWithAnyOf(std::string_view text, std::string_view list, bool caseSensitive) {
    return AnyCommaItem(list,
                        [&](std::string_view item) { return StartsWithText(text, item, caseSensitive); });
}

bool EndsWithAnyOf(std::string_view text, std::string_view list, bool caseSensitive) {
    return AnyCommaItem(list, [&](std::string_view item) { return EndsWithText(text, item, caseSensitive); });
}

namespace {
// The text ends with the suffix and the byte just before it is in the set.
bool EndsAfterSet(std::string_view text, const ByteSet& set, std::string_view suffix, bool caseSensitive) {
    if (suffix.size() >= text.size()) return false;
    if (!EndsWithText(text, suffix, caseSensitive)) return false;
    return set.Has(CharAt(text, Length(text) - Length(suffix)));
}
} // namespace

bool EndsWithAfterSet(std::string_view text, const ByteSet& set, std::string_view suffix) {
    return EndsAfterSet(text, set, suffix, false);
}

bool EndsWithAnyAfterSet(std::string_view text, const ByteSet& set, std::string_view list,
                         bool caseSensitive) {
    return AnyCommaItem(list,
                        [&](std::string_view item) { return EndsAfterSet(text, set, item, caseSensitive); });
}

std::string CutPrefixOfList(std::string_view text, std::string_view list, bool caseSensitive) {
    std::string r(text);
    AnyCommaItem(list, [&](std::string_view item) {
        if (!StartsWithText(text, item, caseSensitive)) return false;
        r = std::string(text.substr(item.size()));
        return true;
    });
    return r;
}

std::string CutSuffixOfList(std::string_view text, std::string_view list, bool caseSensitive) {
    std::string r(text);
    AnyCommaItem(list, [&](std::string_view item) {
        if (!EndsWithText(text, item, caseSensitive)) return false;
        r = std::string(text.substr(0, text.size() - item.size()));
        return true;
    });
    return r;
}

bool ReplacePrefixByList(std::string_view text, std::string_view pairs, std::string& result,
                         bool caseSensitive) {
    std::string r;
    const bool found = AnyPair(pairs, [&](std::string_view left, std::string_view right) {
        if (!StartsWithText(text, left, caseSensitive)) return false;
        r = std::string(right) + std::string(text.substr(left.size()));
        return true;
    });
    if (found) result = std::move(r);
    return found;
}

bool ReplaceEndingByList(std::string_view text, std::string_view pairs, std::string& result,
                         bool caseSensitive) {
    std::string r;
    const bool found = AnyPair(pairs, [&](std::string_view left, std::string_view right) {
        if (!EndsWithText(text, left, caseSensitive)) return false;
        r = std::string(text.substr(0, text.size() - left.size())) + std::string(right);
        return true;
    });
    if (found) result = std::move(r);
    return found;
}

bool ReplaceRightmostByList(std::string_view pairs, int width, std::string& text) {
    // A window of no bytes has nothing to replace.
    if (width < 1 || Length(text) < width) return false;
    for (int start = Length(text) - width + 1; start >= 1; --start) {
        std::string window = Copy(text, start, width);
        if (ReplacePrefixByList(window, pairs, window, true)) {
            text = Copy(text, 1, start - 1) + window + CopyFrom(text, start + width);
            return true;
        }
    }
    return false;
}

bool ValueFromPairs(std::string_view key, std::string_view pairs, std::string& value) {
    std::string r;
    const bool found = AnyPair(pairs, [&](std::string_view left, std::string_view right) {
        if (left != key) return false;
        r = std::string(right);
        return true;
    });
    if (found) value = std::move(r);
    return found;
}

bool ReplaceEnding(std::string& text, std::string_view oldEnding, std::string_view newEnding,
                   bool caseSensitive) {
    if (!EndsWithText(text, oldEnding, caseSensitive)) return false;
    std::string r = text.substr(0, text.size() - oldEnding.size());
    r += newEnding;
    text = std::move(r);
    return true;
}

// ---------------------------------------------------------------------------
// Code strings

std::string CommonChars(std::string_view a, std::string_view b) {
    std::string r;
    for (char c : a)
        if (b.find(c) != std::string_view::npos && r.find(c) == std::string::npos) r += c;
    return r;
}

bool HaveCommonChar(std::string_view a, std::string_view b) {
    return !CommonChars(a, b).empty();
}

std::string UnionChars(std::string_view a, std::string_view b, bool keepSorted) {
    std::string r(a);
    for (char c : b) {
        if (r.find(c) != std::string::npos) continue;
        if (!keepSorted) {
            r += c;
            continue;
        }
        std::size_t at = 0;
        while (at < r.size() && static_cast<unsigned char>(r[at]) <= static_cast<unsigned char>(c)) ++at;
        r.insert(at, 1, c);
    }
    return r;
}

std::string AddPluralCaseCodes(std::string_view cases) {
    // The vocative plural is written as the nominative plural.
    static constexpr char kPlural[7] = {'A', 'B', 'C', 'D', 'E', 'F', 'A'};
    std::string r(cases);
    for (int d = 0; d < 7; ++d)
        if (cases.find(static_cast<char>('1' + d)) != std::string_view::npos)
            r = UnionChars(r, std::string_view(&kPlural[d], 1), false);
    return r;
}

int CharCodeIfInSet(int value, const ByteSet& set) {
    return set.Has(value) ? value : -1;
}

bool IntInCharSet(int value, const ByteSet& set) {
    return CharCodeIfInSet(value, set) == value;
}

unsigned char ClosingBracket(unsigned char opening) {
    switch (opening) {
    case '(': return ')';
    case '<': return '>';
    case '[': return ']';
    case '{': return '}';
    default: return ' ';
    }
}

} // namespace pramik2
