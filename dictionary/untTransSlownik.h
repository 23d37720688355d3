// SPDX-License-Identifier: GPL-3.0-or-later
// TTransSlownik: the base of every dictionary class.
//
// A dictionary is a sorted list of coded lines, one entry per line, searched
// in place: nothing is decoded at load time, every read of a line decodes it,
// except the keys searches read, which are decoded once and kept with the
// list. A subclass says what the key of a line is; all searching (binary
// search under the word collation with case and accent relaxations, nearest
// match, prefix match, wildcard filter) is done here on those keys.
//
// Threads: the line list is shared with the other object of the same
// dictionary and carries the one lock both use (see TLinieSlownika). A search
// holds it shared for the whole search; an edit holds it exclusive only while
// it writes. Current, the filter view and the subclasses' scratch
// entries belong to the object: one object is used by one thread at a time.
#pragma once

#include "dictionary/untLinieSlownika.h"
#include "dictionary/untPamiecOdpowiedzi.h"
#include "foundation/ByteSet.h"
#include "grammar/untZnajdzOpcje.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pramik2 {

// Kinds of dictionary.
inline constexpr int kKindMain = 0;
inline constexpr int kKindFormIndex = 1;
inline constexpr int kKindUser = 2;
inline constexpr int kKindSurfaceForms = 3;
inline constexpr int kKindCategories = 5;
inline constexpr int kKindCollocations = 6;
inline constexpr int kKindSentenceArchive = 7;
inline constexpr int kKindProperNames = 8;
inline constexpr int kKindWordLists = 9;

// The byte that starts the tail of a search text (kept aside while searching)
// and the group number of a sub-record.
inline constexpr unsigned char kTailByte = 0xF7;

// The collation flags every dictionary search starts from.
inline constexpr int kSearchCompareBase = 0x0900;

class TTransSlownik {
  public:
    TTransSlownik(int kind, int codecMode, int language, int secondLanguage, unsigned char separator1,
                  unsigned char separator2, unsigned char separator3, unsigned char separator4,
                  unsigned char separator5, std::string_view marker, const ByteSet& charSet1,
                  const ByteSet& charSet2, const ByteSet& charSet3, const ByteSet& charSet4,
                  const ByteSet& charSet5);
    virtual ~TTransSlownik();
    TTransSlownik(const TTransSlownik&) = delete;
    TTransSlownik& operator=(const TTransSlownik&) = delete;

    // The line list (not owned; null until bound). While the filter view is on
    // it points at FilterLines.
    TLinieSlownika* Lines = nullptr;
    int Current = 0;
    // Reset from the window thread when an edit through the twin object
    // changes the shared list, hence atomic.
    std::atomic<int> CachedIndex{-1};
    unsigned char Kind = 0;
    unsigned char Language = 0;
    unsigned char SecondLanguage = 0;
    unsigned char Alphabet = 0;
    unsigned char SecondAlphabet = 0;
    unsigned char CompareAlphabet = 0;
    int CodecMode = 0;
    unsigned char Separator1 = 0;
    unsigned char Separator2 = 0;
    unsigned char Separator3 = 0;
    unsigned char Separator4 = 0;
    unsigned char Separator5 = 0;
    std::string Marker;
    ByteSet CharSet1, CharSet2, CharSet3, CharSet4, CharSet5, CharSet6, CharSet7, CharSet8, CharSet9,
        CharSet10, CharSet11, CharSet12, CharSet13;
    // The full list while the filter view is on.
    TLinieSlownika* SavedLines = nullptr;
    // The lines of the last filter, coded as stored, and where each one stands
    // in the full list (so that edits made in the view reach the full list).
    TLinieSlownika FilterLines;
    std::vector<int> FilterSource;
    bool FilterMode = false;
    // Whether searches keep their answers for the next search of the same
    // text: on for the objects of a translation, which search the same forms
    // again and again; off where searches seldom repeat (loading, the
    // windows), where keeping them would only cost time and memory.
    bool KeepAnswers = false;

    // Binds a line list (the loader's). Switches the filter view off first.
    void BindLines(TLinieSlownika* lines);

    // The key of the line at a position; empty outside the list.
    std::string GetKey(int index) const;
    virtual void SetLanguage(int language);
    void SetSecondLanguage(int language);

    int Count() const;
    // The coded line / the decoded line at a position; empty outside the list.
    std::string RawLine(int index) const;
    std::string PlainLine(int index) const;

    bool Find(TZnajdzOpcje& r);
    bool FindWord(std::string_view text, int& index);
    bool KeysMatch(std::string_view searchKey, std::string_view foundKey, int round,
                   const TZnajdzOpcje& r) const;
    bool FindNearest(TZnajdzOpcje& r, int& index);
    bool FindPrefixFrom(TZnajdzOpcje& r, int& index);
    std::string TrimToAlphabet(std::string_view text) const;
    int LetterPosition(std::string_view text);

    int Filter(std::string_view pattern, bool wholeWord, bool caseSensitive);
    int FilterWide(std::u16string_view pattern, bool wholeWord, bool caseSensitive);
    void DropLastFiltered(int n);
    void SetFilterMode(bool on);

  protected:
    // The key of a decoded line.
    virtual std::string KeyOfLine(std::string_view plainLine) const = 0;
    // Whether the keys this object reads now may be kept with the list: not
    // while a setting of the class's own makes them differ from the keys its
    // searches read most of the time.
    virtual bool KeysCacheable() const { return true; }
    // A setting of the class's own that changes the keys it reads.
    virtual int KeyVariant() const { return 0; }
    // The keys and their version that something kept beside the lines was
    // made under.
    struct TStanLinii {
        std::weak_ptr<const TKluczeLinii> Keys;
        std::uint64_t Version = 0;
    };
    // Whether what is kept under noted may be kept (the keys are cached) and
    // still holds (the same keys at the same version); when it may be kept
    // but no longer holds, notes the present keys and sets stale.
    bool MayKeepUnder(TStanLinii& noted, bool& stale) const;
    // Key of line i of Lines; the caller holds Lines->Mutex.
    std::string KeyAt(int index) const;
    // The same with the cached keys KeysLocked gave (null: read from the line).
    std::string KeyAt(int index, const TKluczeLinii* keys) const;
    // The cached keys of the bound list under this object's key signature;
    // null when they are not kept. The caller holds Lines->Mutex and uses
    // them only while it does.
    const TKluczeLinii* KeysLocked() const;
    int CountUnlocked() const;

    // Edits of the bound list. In the filter view each also reaches the full
    // list, so nothing is lost when the view is switched off.
    // Replaces line index by a coded line; false outside the list.
    bool WriteLine(int index, const std::string& coded);
    // Inserts a coded line at its sorted place for headword, starting from the
    // position index that a search gave; returns where it went.
    int InsertLineSorted(int index, std::string_view headword, const std::string& coded);
    // Deletes a line; false outside the list.
    bool DeleteLineAt(int index);
    // The position in the full list of a line of the bound list.
    int FullIndex(int index) const;

  public:
    // The lines of a file after the changes noted in a line list are applied
    // to what the file holds now: every line under a changed key is dropped
    // and the changed line, if any, put at its sorted place.
    std::vector<TLinia> ApplyChanges(std::vector<TLinia> lines,
                                     const std::map<std::string, std::optional<std::string>>& changes) const;
    // The key of a coded line of this dictionary.
    std::string KeyOfCodedLine(std::string_view coded) const;

  private:
    TSygnaturaKluczy KeySignature() const;
    bool HasKeySignature(const TSygnaturaKluczy& signature) const;
    // The keys this object took last, kept so that a search takes them
    // without touching what the list shares between threads; valid while the
    // lines are at the version noted.
    mutable std::shared_ptr<const TKluczeLinii> keys_;
    mutable const TLinieSlownika* keysList_ = nullptr;
    mutable std::uint64_t keysVersion_ = 0;

    // What a search gave: a translation looks up the same forms again and
    // again, and a search of the same text with the same relaxations over the
    // same lines gives the same. Kept per object (one thread at a time) for
    // the keys and their version they were found under, so any change of the
    // lines or of the way this object reads keys drops them all; bounded, as
    // the forms of a long text are many. The text kept is the found key.
    TPamiecOdpowiedzi found_;
    // Weak: the keys a list has let go of are not kept for this; compared by
    // owner, so keys made later at the same address are not taken for them.
    std::weak_ptr<const TKluczeLinii> foundKeys_;
    std::uint64_t foundVersion_ = 0;
    std::string foundProbe_;
    std::uint64_t foundHash_ = 0;
    // The search results kept for r (a prefix search when from is a
    // position); drops them first when they were found under other keys.
    bool FoundBefore(const TZnajdzOpcje& r, const TKluczeLinii& keys, int from,
                     TPamiecOdpowiedzi::TOdpowiedz& answer, std::string_view& text);
    // Keeps what the search FoundBefore was last asked about gave.
    void NoteFound(std::string_view text, const TPamiecOdpowiedzi::TOdpowiedz& answer);
    bool PrefixFromLocked(const TZnajdzOpcje& r, int& index, const TKluczeLinii* keys);

    // A search text with what its comparisons need, worked out once per search.
    struct TTekstSzukany {
        std::string_view Text;
        std::string Skeleton;
        bool SkeletonDecides = false;
    };
    TTekstSzukany PrepareSearchText(std::string_view text, const TKluczeLinii* keys) const;
    TKlucz KeyRecord(const TKluczeLinii& keys, int index) const;
    bool FindLocked(TZnajdzOpcje& r);
    bool RelaxedPasses(const TTekstSzukany& head, const TKluczeLinii* keys, TZnajdzOpcje& r, int& c);
    // CompareWords of a search text and the key of line index, with the
    // search flags and flags added.
    int CompareKey(const TTekstSzukany& head, int index, int flags, const TKluczeLinii* keys) const;
    int SortedInsertPosition(TWidokLinii items, int index, std::string_view headword) const;
    // Where a line of the key goes in a sorted list (after its equals).
    int SortedPosition(TWidokLinii items, std::string_view key) const;
    // Notes a change of the saved list (the full list while the filter view
    // is on): the line now under a key, or its removal.
    void NoteChange(std::string_view oldCoded, const std::string* newCoded);
};

// Line helpers of the subclasses.
std::string EncodeDictionaryLine(std::string_view line, int codecMode);
std::string DecodeDictionaryLine(std::string_view coded, const TTransSlownik& dictionary);
std::string LineHeadword(std::string_view line, const TTransSlownik& dictionary);
std::string LineBody(std::string_view line, const TTransSlownik& dictionary);

} // namespace pramik2
