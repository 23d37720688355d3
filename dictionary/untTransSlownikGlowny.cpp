// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/untTransSlownikGlowny.h"

#include "dictionary/untSlownikTekst.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untKod.h"
#include "foundation/untUtils_Collate.h"
#include "foundation/untUtils_Text.h"

#include <mutex>
#include <set>

namespace pramik2 {

namespace {

// Passed as Separator4 by MakeMainFormatDictionary and SetMainFormatCharSets; BuildFullText treats
// it like '#' as an end of the senses it moves, and cuts a referenced body at it.
constexpr unsigned char kPhraseByte = 0xD7;

} // namespace

TTransSlownikGlowny::TTransSlownikGlowny(int kind, int codecMode, int language, int secondLanguage,
                                         unsigned char separator1, unsigned char separator2,
                                         unsigned char separator3, unsigned char separator4,
                                         unsigned char separator5, std::string_view marker,
                                         const ByteSet& charSet1, const ByteSet& charSet2,
                                         const ByteSet& charSet3, const ByteSet& charSet4,
                                         const ByteSet& charSet5)
    : TTransSlownik(kind, codecMode, language, secondLanguage, separator1, separator2, separator3, separator4,
                    separator5, marker, charSet1, charSet2, charSet3, charSet4, charSet5) {
    // These two sets are also set by SetMainFormatCharSets, which replaces CharSet9 with a set
    // chosen by dictionary kind.
    CharSet9 = ByteSet::Of(",;");
    CharSet13 = ByteSet::Of("+");
}

// When CharSet10 is not empty, its characters are removed from the headword and the spaces they
// leave are closed up. So a line keyed "a [b]" under a set holding '[' and ']' gets the key "a b".
std::string TTransSlownikGlowny::KeyOfLine(std::string_view plainLine) const {
    std::string key = LineHeadword(plainLine, *this);
    if (!CharSet10.Empty()) key = TrimBlanks(CollapseSpaces(RemoveCharsOfSet(key, CharSet10)));
    return key;
}

// CachedIndex is reset so that GetEntry does not hand back the entry of a line that is gone.
void TTransSlownikGlowny::ClearLines() {
    if (Lines) Lines->Clear();
    if (FilterMode && SavedLines) SavedLines->Clear();
    FilterSource.clear();
    MainPositions.clear();
    CachedIndex = -1;
}

// The full list is SavedLines while the filter view is on. MainPositions is indexed by full-list
// position, so counts and keys for it come from that list, not from the view.
int TTransSlownikGlowny::FullCount() const {
    const TLinieSlownika* full = FilterMode && SavedLines ? SavedLines : Lines;
    return full ? full->Count() : 0;
}

std::string TTransSlownikGlowny::FullKey(int fullIndex) const {
    const TLinieSlownika* full = FilterMode && SavedLines ? SavedLines : Lines;
    if (!full) return {};
    return KeyOfLine(DecodeDictionaryLine(full->Get(fullIndex), *this));
}

std::string TTransSlownikGlowny::GetFullText(int index) {
    if (index < 0 || index >= Count()) return {};
    return BuildFullText(index);
}

// References are written as " == target". Pos returns a 1-based position, and 0 means no more
// references; r is the first '='. For "ab == cd, x", r = 4, the target is "cd", and the delete
// leaves "ab , x".
std::string TTransSlownikGlowny::BuildFullText(int index) {
    std::string text = PlainLine(index);
    std::set<std::string> visited{LineHeadword(text, *this)};

    ByteSet terminators = ByteSet::Of("(<[{") | CharSet9;
    terminators.Add(kPhraseByte);
    terminators -= CharSet10;

    // Each round takes one reference out; the visited list stops cycles, the
    // cap only guards against a damaged line.
    for (int round = 0; round < 10000; ++round) {
        const int ref = Pos(" == ", text);
        if (ref == 0) break;
        const int r = ref + 1;
        int s = r + 3;
        while (CharAt(text, s) == ' ') ++s;
        int e = s;
        while (e <= Length(text) && !terminators.Has(CharAt(text, e))) ++e;
        std::string target = Copy(text, s, e - s);
        if (!CharSet10.Empty()) DeleteCharsOfSet(target, CharSet10);
        target = DeleteFromSetChar(target, CharSet8, true);
        target = TrimBlanks(CollapseSpaces(target));
        Delete(text, r, e - r);

        // FindWord moves Current, so it is put back; the caller's position survives the lookup.
        int p = 0;
        const int saved = Current;
        const bool found = !target.empty() && FindWord(target, p);
        Current = saved;
        // An unresolved target is put back as plain text without "==", so the next round does not
        // find the same reference again.
        if (!found) {
            Insert(" " + target + " ", text, r);
            continue;
        }
        const std::string line = PlainLine(p);
        const std::string h = LineHeadword(line, *this);
        std::string b;
        // A headword already expanded is written as its bare headword, which ends reference
        // cycles. Otherwise its body is taken up to its first phrase byte, with the text before
        // its first space dropped.
        if (visited.count(h)) {
            b = " " + h;
        } else {
            visited.insert(h);
            b = LineBody(line, *this);
            if (const int x = PosChar(kPhraseByte, b); x > 0) b.resize(static_cast<std::size_t>(x - 1));
            const int space = PosChar(' ', b);
            b = space == 0 ? std::string() : CopyFrom(b, space);
        }
        // The referenced senses go first; the rest of the referring
        // sub-record follows them, after the referenced entry's first
        // sub-record.
        int q0 = r;
        while (CharAt(text, q0) == ' ') ++q0;
        // rest is the remainder of the referring sub-record, up to its next '#' or phrase byte. It
        // is removed here and re-inserted after the first sub-record of the inserted body.
        int restEnd = q0;
        while (restEnd <= Length(text) && CharAt(text, restEnd) != '#' &&
               CharAt(text, restEnd) != kPhraseByte)
            ++restEnd;
        const std::string rest = Copy(text, q0, restEnd - q0);
        Delete(text, q0, restEnd - q0);
        Insert(b + " ", text, q0);
        // The scan steps over leading space-separated tokens that begin with '{' and over '#'
        // marks, then walks to the end of the first sub-record of the inserted body.
        int q = q0;
        for (;;) {
            while (CharAt(text, q) == ' ') ++q;
            if (CharAt(text, q) != '{') break;
            while (q <= Length(text) && CharAt(text, q) != ' ') ++q;
        }
        while (CharAt(text, q) == '#') ++q;
        while (q <= Length(text) && CharAt(text, q) != '#' && CharAt(text, q) != kPhraseByte) ++q;
        Insert(" " + rest + " ", text, q);
    }
    return text;
}

TTransSlownikSlowo& TTransSlownikGlowny::GetEntry(int index) {
    // The cached Entry is reused only when it is not Filtered. An index outside the list returns
    // Entry as it stands, unparsed.
    if (index == CachedIndex && !Entry.Filtered) return Entry;
    if (index < 0 || index >= Count()) return Entry;
    CachedIndex = index;
    // The user dictionary's lines may be edited from a window through its
    // twin while a translation runs; its entries are few and parsed anew.
    bool stale = false;
    // Parsed entries are not kept for user dictionaries, or when MayKeepUnder says the lines or
    // keys changed. In the stale case every kept entry is dropped.
    const bool keep = KeepAnswers && Kind != kKindUser && MayKeepUnder(parsedUnder_, stale);
    if (stale) parsed_.clear();
    const std::int64_t key = std::int64_t{index} * 2 + (ParsePhrases ? 1 : 0);
    if (keep) {
        if (const auto it = parsed_.find(key); it != parsed_.end()) {
            Entry.Assign(*it->second);
            return Entry;
        }
    }
    Entry.LineIndex = index;
    Entry.Parse(BuildFullText(index), ParsePhrases, *this);
    if (keep) {
        // At 4096 kept entries the whole map is cleared, not trimmed.
        if (parsed_.size() >= kParsedLimit) parsed_.clear();
        parsed_.emplace(key, std::make_unique<TTransSlownikSlowo>(Entry));
    }
    return Entry;
}

// FindWord leaves p at the nearest line; stepping past a key that sorts before the headword turns
// it into an insert position. For example, "cat" found at "car" goes after it. With no MainLink
// the answer is 0.
int TTransSlownikGlowny::MainInsertPosition(std::string_view headword) {
    if (!MainLink) return 0;
    int p = 0;
    MainLink->FindWord(headword, p);
    if (p < MainLink->Count() && CompareWords(headword, MainLink->GetKey(p), CompareAlphabet, 0) > 0) ++p;
    return p;
}

// The stored number is looked up by full-list position, so it still works in the filter view. A
// missing or non-numeric entry is worked out from the main dictionary instead.
int TTransSlownikGlowny::MainPosition(int index) {
    const int full = FullIndex(index);
    if (index < 0 || index >= Count() || full < 0) return 0;
    long long value = 0;
    if (full < static_cast<int>(MainPositions.size()) &&
        TryStrToInt(MainPositions[static_cast<std::size_t>(full)], value))
        return static_cast<int>(value);
    return MainInsertPosition(GetKey(index));
}

void TTransSlownikGlowny::RebuildMainPositions() {
    const int n = FullCount();
    // MainPositions is grown to the full count even without a MainLink, but it is never shrunk.
    if (static_cast<int>(MainPositions.size()) < n) MainPositions.resize(static_cast<std::size_t>(n));
    if (!MainLink) return;
    for (int i = 0; i < n; ++i)
        MainPositions[static_cast<std::size_t>(i)] = IntToStr(MainInsertPosition(FullKey(i)));
}

// ---------------------------------------------------------------------------
// The line format of this product

void SetMainFormatCharSets(TTransSlownikGlowny& d, bool userDictionary) {
    d.Separator1 = '_';
    d.Separator2 = '#';
    d.Separator3 = ';';
    d.Separator4 = kPhraseByte;
    d.Separator5 = '$';
    // Sets 1, 2, 3 and 7 are emptied for every kind, and 13 always holds '+'.
    d.CharSet1 = d.CharSet2 = d.CharSet3 = d.CharSet7 = ByteSet();
    d.CharSet13 = ByteSet::Of("+");
    if (userDictionary) {
        d.Marker.clear();
        d.CharSet4 = ByteSet::Of("(");
        d.CharSet5 = d.CharSet6 = d.CharSet8 = d.CharSet10 = d.CharSet11 = d.CharSet12 = ByteSet();
        d.CharSet9 = ByteSet::Of(",;");
        return;
    }
    d.Marker = "``";
    d.CharSet4 = ByteSet::Of("({");
    d.CharSet5 = ByteSet::Of("<");
    d.CharSet6 = ByteSet::Of("{");
    d.CharSet8 = ByteSet::Of("*");
    d.CharSet9 = ByteSet::Of("#,;|");
    d.CharSet9.Add(0xA6);
    // Only for this language is CharSet10 filled. That makes KeyOfLine strip those characters from
    // keys, and makes BuildFullText strip them from reference targets and stop treating them as
    // terminators.
    if (d.Language == kLangRussian) {
        d.CharSet10 = ByteSet{'=', '[', ']', 0x8D, 0x8F, 0xA4, 0xA7, 0xB1, 0xB5, 0xDE, 0xF7, 0xFE};
        d.CharSet11 = ByteSet{'&', '*', 0x40, 0x87, 0xB5, 0xC8, 0xCF, 0xD5, 0xDD, 0xE0};
        d.CharSet12 = ByteSet{'[', ']'};
    } else {
        d.CharSet10 = ByteSet();
        d.CharSet11 = ByteSet();
        d.CharSet12 = ByteSet{'[', ']', 0xF7};
    }
}

// The constructor receives an empty marker and empty sets. SetMainFormatCharSets fills them
// afterwards and reads d.Language, so it must run after construction.
std::unique_ptr<TTransSlownikGlowny> MakeMainFormatDictionary(int kind, int language, int secondLanguage) {
    const bool user = kind == kKindUser;
    const int mode = user ? kCodecUserDictionary : kind == kKindMain ? kCodecMainDictionary : kCodecOtherList;
    auto d = std::make_unique<TTransSlownikGlowny>(kind, mode, language, secondLanguage, '_', '#', ';',
                                                   kPhraseByte, '$', "", ByteSet(), ByteSet(), ByteSet(),
                                                   ByteSet(), ByteSet());
    SetMainFormatCharSets(*d, user);
    return d;
}

} // namespace pramik2
