// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/untTransSlownik.h"

#include "dictionary/untSlownikTekst.h"
#include "foundation/StrPrim.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Collate.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace pramik2 {

TTransSlownik::TTransSlownik(int kind, int codecMode, int language, int secondLanguage,
                             unsigned char separator1, unsigned char separator2, unsigned char separator3,
                             unsigned char separator4, unsigned char separator5, std::string_view marker,
                             const ByteSet& charSet1, const ByteSet& charSet2, const ByteSet& charSet3,
                             const ByteSet& charSet4, const ByteSet& charSet5)
    : Kind(static_cast<unsigned char>(kind)), CodecMode(codecMode), Separator1(separator1),
      Separator2(separator2), Separator3(separator3), Separator4(separator4), Separator5(separator5),
      Marker(marker), CharSet1(charSet1), CharSet2(charSet2), CharSet3(charSet3), CharSet4(charSet4),
      CharSet5(charSet5) {
    TTransSlownik::SetLanguage(language);
    SetSecondLanguage(secondLanguage);
}

TTransSlownik::~TTransSlownik() {
    SetFilterMode(false);
}

void TTransSlownik::BindLines(TLinieSlownika* lines) {
    SetFilterMode(false);
    Lines = lines;
    CachedIndex = -1;
    keys_.reset();
    keysList_ = nullptr;
    found_.Clear();
}

void TTransSlownik::SetLanguage(int language) {
    Language = static_cast<unsigned char>(language);
    Alphabet = static_cast<unsigned char>(AlphabetOfLanguage(language));
    CompareAlphabet = Alphabet;
}

void TTransSlownik::SetSecondLanguage(int language) {
    SecondLanguage = static_cast<unsigned char>(language);
    SecondAlphabet = static_cast<unsigned char>(AlphabetOfLanguage(language));
}

int TTransSlownik::Count() const {
    return Lines ? Lines->Count() : 0;
}

int TTransSlownik::CountUnlocked() const {
    return Lines ? static_cast<int>(Lines->Items.size()) : 0;
}

std::string TTransSlownik::RawLine(int index) const {
    return Lines ? Lines->Get(index) : std::string();
}

std::string TTransSlownik::PlainLine(int index) const {
    return DecodeDictionaryLine(RawLine(index), *this);
}

std::string TTransSlownik::GetKey(int index) const {
    if (!Lines) return {};
    std::shared_lock lock(Lines->Mutex);
    return KeyAt(index);
}

std::string TTransSlownik::KeyAt(int index) const {
    return KeyAt(index, KeysLocked());
}

std::string TTransSlownik::KeyAt(int index, const TKluczeLinii* keys) const {
    if (index < 0 || index >= CountUnlocked()) return {};
    if (keys) return std::string(KeyRecord(*keys, index).Key);
    return KeyOfLine(DecodeDictionaryLine(Lines->Items[static_cast<std::size_t>(index)], *this));
}

const TKluczeLinii* TTransSlownik::KeysLocked() const {
    if (!Lines || !KeysCacheable()) return nullptr;
    const std::uint64_t version = Lines->Items.Version();
    if (keys_ && keysList_ == Lines && keysVersion_ == version && keys_->Version == version &&
        HasKeySignature(keys_->Signature))
        return keys_.get();
    keys_ = Lines->Items.Keys(KeySignature());
    keysList_ = Lines;
    keysVersion_ = version;
    return keys_.get();
}

bool TTransSlownik::MayKeepUnder(TStanLinii& noted, bool& stale) const {
    stale = false;
    if (!Lines) return false;
    std::shared_lock lock(Lines->Mutex);
    const TKluczeLinii* keys = KeysLocked();
    if (!keys) return false;
    const bool same = !noted.Keys.owner_before(keys_) && !keys_.owner_before(noted.Keys);
    if (!same || noted.Version != keys->Version) {
        noted.Keys = keys_;
        noted.Version = keys->Version;
        stale = true;
    }
    return true;
}

TSygnaturaKluczy TTransSlownik::KeySignature() const {
    TSygnaturaKluczy signature;
    signature.Class = typeid(*this);
    signature.CodecMode = CodecMode;
    signature.Variant = KeyVariant();
    signature.Bytes = {Kind,       Language,   SecondLanguage, CompareAlphabet, Separator1,
                       Separator2, Separator3, Separator4,     Separator5};
    signature.Marker = Marker;
    signature.CharSets = {CharSet1, CharSet2, CharSet3,  CharSet4,  CharSet5,  CharSet6, CharSet7,
                          CharSet8, CharSet9, CharSet10, CharSet11, CharSet12, CharSet13};
    return signature;
}

// The signature compared where it stands: a search asks this every time.
bool TTransSlownik::HasKeySignature(const TSygnaturaKluczy& s) const {
    const std::array<unsigned char, 9> bytes = {Kind,       Language,   SecondLanguage, CompareAlphabet,
                                                Separator1, Separator2, Separator3,     Separator4,
                                                Separator5};
    const ByteSet* sets[] = {&CharSet1, &CharSet2, &CharSet3,  &CharSet4,  &CharSet5,  &CharSet6, &CharSet7,
                             &CharSet8, &CharSet9, &CharSet10, &CharSet11, &CharSet12, &CharSet13};
    if (s.Class != std::type_index(typeid(*this)) || s.CodecMode != CodecMode || s.Variant != KeyVariant() ||
        s.Bytes != bytes || s.Marker != Marker)
        return false;
    for (std::size_t i = 0; i < s.CharSets.size(); ++i)
        if (!(s.CharSets[i] == *sets[i])) return false;
    return true;
}

TKlucz TTransSlownik::KeyRecord(const TKluczeLinii& keys, int index) const {
    const auto i = static_cast<std::size_t>(index);
    if (const std::optional<TKlucz> made = keys.Get(i)) return *made;
    const std::string key = KeyOfLine(DecodeDictionaryLine(Lines->Items[i], *this));
    // Every search compares with the search flags, whose skeleton this is.
    const std::string skeleton = CollationSkeleton(key, CompareAlphabet, kSearchCompareBase);
    const bool decides = !skeleton.empty() && skeleton.find('\0') == std::string::npos;
    return keys.Publish(i, key, skeleton, decides);
}

int TTransSlownik::FullIndex(int index) const {
    if (!FilterMode) return index;
    if (index < 0 || index >= static_cast<int>(FilterSource.size())) return -1;
    return FilterSource[static_cast<std::size_t>(index)];
}

// ---------------------------------------------------------------------------
// Edits

namespace {

// Where a line of the filter view stands in the full list now: its recorded
// position when that still holds the same line, else wherever the line is.
int LocateFullLine(const TLinieListy& items, int recorded, const std::string& line) {
    if (recorded >= 0 && recorded < static_cast<int>(items.size()) &&
        items[static_cast<std::size_t>(recorded)] == line)
        return recorded;
    const auto it = std::find(items.begin(), items.end(), line);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

} // namespace

bool TTransSlownik::WriteLine(int index, const std::string& coded) {
    if (!Lines) return false;
    std::string old;
    {
        std::unique_lock lock(Lines->Mutex);
        if (index < 0 || index >= CountUnlocked()) return false;
        old = std::string(Lines->Items[static_cast<std::size_t>(index)].View());
        Lines->Items.Replace(static_cast<std::size_t>(index), TLinia(coded));
    }
    if (FilterMode && SavedLines && SavedLines != Lines) {
        std::unique_lock lock(SavedLines->Mutex);
        const int full = LocateFullLine(SavedLines->Items, FullIndex(index), old);
        if (full >= 0) {
            SavedLines->Items.Replace(static_cast<std::size_t>(full), TLinia(coded));
            FilterSource[static_cast<std::size_t>(index)] = full;
        }
    }
    NoteChange(old, &coded);
    return true;
}

int TTransSlownik::SortedInsertPosition(TWidokLinii items, int index, std::string_view headword) const {
    const int n = static_cast<int>(items.size());
    auto key = [&](int i) {
        return KeyOfLine(DecodeDictionaryLine(items[static_cast<std::size_t>(i)], *this));
    };
    int p = std::clamp(index, 0, n);
    if (p < n && CompareWords(headword, key(p), CompareAlphabet, 0) > 0) ++p;
    return p;
}

int TTransSlownik::SortedPosition(TWidokLinii items, std::string_view key) const {
    int lo = 0;
    int hi = static_cast<int>(items.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (CompareWords(key, KeyOfCodedLine(items[static_cast<std::size_t>(mid)]), CompareAlphabet, 0) > 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

std::string TTransSlownik::KeyOfCodedLine(std::string_view coded) const {
    return KeyOfLine(DecodeDictionaryLine(coded, *this));
}

void TTransSlownik::NoteChange(std::string_view oldCoded, const std::string* newCoded) {
    TLinieSlownika* full = FilterMode && SavedLines ? SavedLines : Lines;
    if (!full) return;
    const std::string oldKey = oldCoded.empty() ? std::string() : KeyOfCodedLine(oldCoded);
    const std::string newKey = newCoded ? KeyOfCodedLine(*newCoded) : std::string();
    std::unique_lock lock(full->Mutex);
    // The first change of a key since the last read or save notes what stood
    // under it then; later changes build on that same base.
    if (!oldCoded.empty() && (!newCoded || oldKey != newKey)) {
        full->ChangeBases.try_emplace(oldKey, std::string(oldCoded));
        full->Changes[oldKey] = std::nullopt;
    }
    if (newCoded) {
        full->ChangeBases.try_emplace(newKey, !oldCoded.empty() && oldKey == newKey
                                                  ? std::optional<std::string>(std::string(oldCoded))
                                                  : std::nullopt);
        full->Changes[newKey] = *newCoded;
    }
}

std::vector<TLinia>
TTransSlownik::ApplyChanges(std::vector<TLinia> lines,
                            const std::map<std::string, std::optional<std::string>>& changes) const {
    if (changes.empty()) return lines;
    std::erase_if(lines, [&](const TLinia& line) { return changes.contains(KeyOfCodedLine(line)); });
    for (const auto& [key, line] : changes) {
        if (!line) continue;
        const int p = SortedPosition(lines, key);
        lines.insert(lines.begin() + p, TLinia(*line));
    }
    return lines;
}

int TTransSlownik::InsertLineSorted(int index, std::string_view headword, const std::string& coded) {
    if (!Lines) return -1;
    int p;
    {
        std::unique_lock lock(Lines->Mutex);
        p = SortedInsertPosition(Lines->Items, index, headword);
        Lines->Items.Insert(static_cast<std::size_t>(p), TLinia(coded));
    }
    if (FilterMode && SavedLines && SavedLines != Lines) {
        std::unique_lock lock(SavedLines->Mutex);
        TLinieListy& full = SavedLines->Items;
        // The view holds only some lines, so the place in the full list is
        // searched afresh.
        const int lo = SortedPosition(full, headword);
        full.Insert(static_cast<std::size_t>(lo), TLinia(coded));
        for (int& s : FilterSource)
            if (s >= lo) ++s;
        FilterSource.insert(FilterSource.begin() + std::min<int>(p, static_cast<int>(FilterSource.size())),
                            lo);
    }
    NoteChange({}, &coded);
    return p;
}

bool TTransSlownik::DeleteLineAt(int index) {
    if (!Lines) return false;
    std::string old;
    {
        std::unique_lock lock(Lines->Mutex);
        if (index < 0 || index >= CountUnlocked()) return false;
        old = std::string(Lines->Items[static_cast<std::size_t>(index)].View());
        Lines->Items.Erase(static_cast<std::size_t>(index));
    }
    if (FilterMode && SavedLines && SavedLines != Lines) {
        std::unique_lock lock(SavedLines->Mutex);
        const int full = LocateFullLine(SavedLines->Items, FullIndex(index), old);
        if (full >= 0) {
            SavedLines->Items.Erase(static_cast<std::size_t>(full));
            for (int& s : FilterSource)
                if (s > full) --s;
        }
        if (index < static_cast<int>(FilterSource.size())) FilterSource.erase(FilterSource.begin() + index);
    }
    NoteChange(old, nullptr);
    return true;
}

// ---------------------------------------------------------------------------
// Line helpers

std::string EncodeDictionaryLine(std::string_view line, int codecMode) {
    return LineCodec().EncodeRecord(line, AppId, codecMode);
}

std::string DecodeDictionaryLine(std::string_view coded, const TTransSlownik& dictionary) {
    return LineCodec().DecodeRecord(coded, AppId, dictionary.CodecMode);
}

std::string LineHeadword(std::string_view line, const TTransSlownik& dictionary) {
    const int p = PosChar(dictionary.Separator1, line);
    if (p == 0) return {};
    std::string head = TrimSet(Copy(line, 1, p - 1), ByteSet{' '});
    const ByteSet cut = dictionary.CharSet1 | dictionary.CharSet2;
    if (!cut.Empty()) {
        head = TextBeforeSetChar(head, cut);
        head = TrimRightSet(head, ByteSet{' '});
    }
    return head;
}

std::string LineBody(std::string_view line, const TTransSlownik& dictionary) {
    const int p = PosChar(dictionary.Separator1, line);
    return p == 0 ? std::string(line) : CopyFrom(line, p + 1LL);
}

} // namespace pramik2
