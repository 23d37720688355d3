// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/untTransSlownikKolokacji.h"

#include "dictionary/untSlownikTekst.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untZnajdzOpcje.h"

#include <algorithm>
#include <mutex>

namespace pramik2 {

namespace {

// The view points at the referenced byte itself, so it stays valid only while that byte lives, as
// a member such as Separator1 does.
std::string_view SeparatorText(const unsigned char& separator) {
    return {reinterpret_cast<const char*>(&separator), 1};
}

// Replaces repeatedly until none is left: "a,   b" shrinks one space per pass to "a,b".
std::string ReplaceUntilGone(std::string text, std::string_view from, std::string_view to) {
    while (text.find(from) != std::string::npos) text = ReplaceAllText(text, from, to);
    return text;
}

// Only the ASCII digits '0' to '9' count.
bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// ---------------------------------------------------------------------------
// TKolokacja

void TKolokacja::Parse(std::string_view line, const TTransSlownik& dictionary) {
    // Head is not cleared here because it is always assigned below.
    Elements.clear();
    Translation.clear();
    BracePart.clear();
    Abbreviation.clear();
    Tags.clear();

    std::string t = TrimBlanks(line);
    // After this, "a | b" becomes "a,b", so comma alternatives stay together as one space-free
    // token.
    t = ReplaceAllText(t, "|", ",");
    t = ReplaceUntilGone(std::move(t), ", ", ",");
    t = ReplaceUntilGone(std::move(t), " ,", ",");

    // The head ends at the first Separator1, or at the first space when the line has no separator;
    // PosChar gives 1-based positions and 0 when the byte is absent.
    int i = PosChar(dictionary.Separator1, t);
    if (i == 0) i = PosChar(' ', t);
    Head = TrimBlanks(Copy(t, 1, i - 1));

    const int n = Length(t);
    bool translation = false;
    int p = i + 1;
    for (;;) {
        while (p <= n && CharAt(t, p) == ' ') ++p;
        if (p > n) break;
        int end = p;
        if (translation) {
            // After "=", the whole rest of the line is one token, so the translation keeps its
            // inner spaces.
            end = n + 1;
        } else {
            while (end <= n && CharAt(t, end) != ' ') ++end;
        }
        const int start = p;
        std::string token = Copy(t, start, end - start);
        p = end;

        // Only a standalone "=" token starts the translation; an "=" inside a word does not.
        if (!translation && token == "=") {
            translation = true;
        } else if (translation) {
            // Everything from the first '{' on goes to BracePart, and the text before it is the
            // translation.
            const std::size_t brace = token.find('{');
            if (brace != std::string::npos) {
                BracePart = TrimBlanks(std::string_view(token).substr(brace));
                token.erase(brace);
            }
            Translation += token;
        } else if (EndsWithText(token, ".", false)) {
            Abbreviation = token;
        } else if (InAngleList(token, "<{dass}><{dat}><{gen}>", false, false)) {
            Elements.push_back(token);
        } else if (InAngleList(token, "<vi><vt><vr><S><U><C><VO><VS><THE><ZS><SA><AF><Praed>", false,
                               false) ||
                   token.front() == '{') {
            Tags += "<" + token + ">";
        } else if (token == "DD") {
            Elements.push_back("C");
            Elements.push_back("D");
        } else if (token.front() == '$' && IsDigit(CharAt(token, 2))) {
            // A numbered slot takes the word after it.
            int q = p;
            while (q <= n && CharAt(t, q) == ' ') ++q;
            int wordEnd = q;
            while (wordEnd <= n && CharAt(t, wordEnd) != ' ' && CharAt(t, wordEnd) != '=') ++wordEnd;
            token = Copy(t, start, wordEnd - start);
            p = wordEnd;
            Elements.push_back(token);
        } else {
            Elements.push_back(token);
        }
    }

    // The bound is re-read after each erase. ["W","house","out","of"] becomes ["W:house","out
    // of"], and "WW" joins up to the two elements that follow it.
    for (std::size_t k = 0; k + 1 < Elements.size(); ++k) {
        std::string& e = Elements[k];
        if (e == "W") {
            e = "W:" + Elements[k + 1];
            Elements.erase(Elements.begin() + static_cast<std::ptrdiff_t>(k) + 1);
        } else if (e == "WW") {
            // A pattern that ends one element short joins what there is.
            std::string joined = "W:" + Elements[k + 1];
            std::size_t drop = 1;
            if (k + 2 < Elements.size()) {
                joined += " " + Elements[k + 2];
                drop = 2;
            }
            e = std::move(joined);
            Elements.erase(Elements.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                           Elements.begin() + static_cast<std::ptrdiff_t>(k + 1 + drop));
        } else if ((e == "out" && Elements[k + 1] == "of") || (e == "as" && Elements[k + 1] == "if")) {
            e += " " + Elements[k + 1];
            Elements.erase(Elements.begin() + static_cast<std::ptrdiff_t>(k) + 1);
        }
    }
}

void AssignCollocation(TKolokacja& target, const TKolokacja& source) {
    // Guards against self-assignment; every field is copied, Head included.
    if (&target == &source) return;
    target.Head = source.Head;
    target.Abbreviation = source.Abbreviation;
    target.Elements = source.Elements;
    target.Translation = source.Translation;
    target.BracePart = source.BracePart;
    target.Tags = source.Tags;
}

// ---------------------------------------------------------------------------
// TKolokacje

TKolokacja* TKolokacje::GetItem(int index) {
    // An index outside the list returns the item returned last, or null if there was none.
    if (index >= 0 && index < Count()) CurrentItem = Items[static_cast<std::size_t>(index)].get();
    return CurrentItem;
}

int TKolokacje::Add() {
    Items.push_back(std::make_unique<TKolokacja>());
    // The new item becomes current, and its index is returned.
    CurrentItem = Items.back().get();
    return Count() - 1;
}

bool TKolokacje::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    // Clears CurrentItem when it points at the item being erased, so it is never left dangling.
    if (CurrentItem == Items[static_cast<std::size_t>(index)].get()) CurrentItem = nullptr;
    Items.erase(Items.begin() + index);
    return true;
}

void TKolokacje::Clear() {
    Items.clear();
    CurrentItem = nullptr;
}

// ---------------------------------------------------------------------------
// TTransSlownikKolokacji

TTransSlownikKolokacji::TTransSlownikKolokacji(int kind, int codecMode, int language, int secondLanguage,
                                               unsigned char separator1, unsigned char separator3)
    : TTransSlownik(kind, codecMode, language, secondLanguage, separator1, 0, separator3, 0, 0, {}, ByteSet(),
                    ByteSet(), ByteSet(), ByteSet(), ByteSet()) {}

std::string TTransSlownikKolokacji::KeyOfLine(std::string_view plainLine) const {
    // The key is the head that EntryHead takes up to Separator1, the same key used to sort and
    // find lines.
    return EntryHead(plainLine, SeparatorText(Separator1), 1, ByteSet(), ByteSet());
}

TKolokacja& TTransSlownikKolokacji::GetCollocation(int index) {
    // An index outside the list leaves the previous scratch parse in place.
    if (index >= 0 && index < Count()) ScratchCollocation.Parse(PlainLine(index), *this);
    return ScratchCollocation;
}

bool TTransSlownikKolokacji::FindAll(TZnajdzOpcje& r) {
    // Cleared first, so a failed search leaves no collocations from an earlier one.
    Collocations.Clear();
    if (!Find(r)) return false;
    std::vector<std::string> plain;
    {
        std::shared_lock lock(Lines->Mutex);
        const std::string key = KeyAt(r.Index);
        while (r.Index > 0 && KeyAt(r.Index - 1) == key) --r.Index;
        // Lines with the same key sit next to each other in the sorted file, so reading stops at
        // the first different key.
        for (int i = r.Index; i < CountUnlocked(); ++i) {
            std::string line = DecodeDictionaryLine(Lines->Items[static_cast<std::size_t>(i)], *this);
            if (KeyOfLine(line) != key) break;
            plain.push_back(std::move(line));
        }
    }
    // Parsing happens after the shared lock is released; only the decoded copies are used.
    for (const std::string& line : plain) {
        Collocations.Add();
        Collocations.CurrentItem->Parse(line, *this);
    }
    return true;
}

bool TTransSlownikKolokacji::FindCollocations(std::string_view text, int& index) {
    TZnajdzOpcje r;
    FillSearchOptions(text, {}, r);
    const bool found = FindAll(r);
    // On success index is the first line with the found key.
    index = r.Index;
    return found;
}

void TTransSlownikKolokacji::InsertCodedLine(int index, const std::string& coded) {
    if (!Lines) return;
    std::unique_lock lock(Lines->Mutex);
    // An out-of-range index is clamped: 99 in a list of 10 lines inserts at 10, the end. Sorted
    // order is not checked here.
    const int p = std::clamp(index, 0, CountUnlocked());
    Lines->Items.Insert(static_cast<std::size_t>(p), TLinia(coded));
    CachedIndex = -1;
}

bool TTransSlownikKolokacji::WritePlainLine(int index, std::string_view plain) {
    // The cached index is dropped before writing, so a cached parse is never reused for the new
    // text.
    CachedIndex = -1;
    return WriteLine(index, EncodeDictionaryLine(plain, CodecMode));
}

// ---------------------------------------------------------------------------
// TTransSlownikKategorii

TTransSlownikKategorii::TTransSlownikKategorii(int kind, int codecMode, int language, int secondLanguage,
                                               unsigned char separator1, unsigned char separator3)
    : TTransSlownik(kind, codecMode, language, secondLanguage, separator1, 0, separator3, 0, 0, {}, ByteSet(),
                    ByteSet(), ByteSet(), ByteSet(), ByteSet()) {}

std::string TTransSlownikKategorii::KeyOfLine(std::string_view plainLine) const {
    return EntryHead(plainLine, SeparatorText(Separator1), 1, ByteSet(), ByteSet());
}

std::string TTransSlownikKategorii::GetValue(std::string_view name) {
    int index = 0;
    // Empty for an unknown name, and equally empty for a known name with no items.
    if (!FindWord(name, index)) return {};
    return EntryTail(PlainLine(index), SeparatorText(Separator1), 2, false);
}

bool TTransSlownikKategorii::InCategory(std::string_view word, std::string_view name) {
    // A word with a comma would match across items: only the text search
    // answers that as the list reads.
    if (word.find(',') != std::string_view::npos || !Lines) {
        const std::string value = GetValue(name);
        return !value.empty() && InCommaList(word, value);
    }
    std::uint64_t version = 0;
    {
        std::shared_lock lock(Lines->Mutex);
        // Only the version is read under the line lock; the cache has its own mutex.
        version = Lines->Items.Version();
    }
    std::lock_guard guard(itemsMutex_);
    // The cache is rebuilt whenever a different line list is attached or the lines have changed
    // version.
    if (itemsOf_ != Lines || itemsVersion_ != version) {
        items_.clear();
        itemsOf_ = Lines;
        itemsVersion_ = version;
    }
    // operator[] creates an unknown entry with Known false on the first query of a name.
    TPozycje& category = items_[std::string(name)];
    if (!category.Known) {
        const std::string value = GetValue(name);
        if (!value.empty())
            for (std::size_t from = 0;;) {
                const std::size_t comma = value.find(',', from);
                category.Items.emplace(value, from,
                                       comma == std::string::npos ? std::string::npos : comma - from);
                if (comma == std::string::npos) break;
                from = comma + 1;
            }
        // Set even when the value is empty, so an unknown name is cached as an empty set and never
        // looked up again until the lines change.
        category.Known = true;
    }
    return category.Items.contains(std::string(word));
}

bool TTransSlownikKategorii::WritePlainLine(int index, std::string_view plain) {
    CachedIndex = -1;
    return WriteLine(index, EncodeDictionaryLine(plain, CodecMode));
}

} // namespace pramik2
