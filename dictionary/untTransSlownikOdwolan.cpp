// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/untTransSlownikOdwolan.h"

#include "dictionary/untSlownikTekst.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Collate.h"
#include "grammar/untZnajdzOpcje.h"

#include <array>
#include <mutex>
#include <utility>

namespace pramik2 {

namespace {

std::string_view SeparatorText(const unsigned char& separator) {
    return {reinterpret_cast<const char*>(&separator), 1};
}

} // namespace

// ---------------------------------------------------------------------------
// TOdwolania

TOdwolanie* TOdwolania::GetItem(int index) {
    if (index >= 0 && index < Count()) CurrentItem = Items[static_cast<std::size_t>(index)].get();
    return CurrentItem;
}

int TOdwolania::Add() {
    Items.push_back(std::make_unique<TOdwolanie>());
    CurrentItem = Items.back().get();
    return Count() - 1;
}

bool TOdwolania::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    if (CurrentItem == Items[static_cast<std::size_t>(index)].get()) CurrentItem = nullptr;
    Items.erase(Items.begin() + index);
    return true;
}

bool TOdwolania::Exchange(int i, int j) {
    if (i < 0 || j < 0 || i >= Count() || j >= Count() || i == j) return false;
    std::swap(Items[static_cast<std::size_t>(i)], Items[static_cast<std::size_t>(j)]);
    return true;
}

int TOdwolania::IndexOfCodes(const ByteSet& set1, const ByteSet& set2) const {
    for (int i = 0; i < Count(); ++i) {
        const TOdwolanie& r = *Items[static_cast<std::size_t>(i)];
        if (set1.Has(r.Code1) && (!TwoCodes || set2.Has(r.Code2))) return i;
    }
    return -1;
}

void TOdwolania::RemoveByPriority(const ByteSet& priorities) {
    for (int i = Count() - 1; i >= 0; --i)
        if (priorities.Has(Items[static_cast<std::size_t>(i)]->Priority)) Delete(i);
}

void TOdwolania::Clear() {
    Items.clear();
    CurrentItem = nullptr;
}

void TOdwolania::Assign(const TOdwolania& other) {
    if (&other == this) return;
    Clear();
    TwoCodes = other.TwoCodes;
    for (const auto& item : other.Items) {
        Add();
        AssignReference(*CurrentItem, *item);
    }
}

void AssignReference(TOdwolanie& target, const TOdwolanie& source) {
    target.Form = source.Form;
    target.Code1 = source.Code1;
    target.Code2 = source.Code2;
    target.Lemma = source.Lemma;
    target.Priority = source.Priority;
}

// ---------------------------------------------------------------------------
// Code preference of a Polish index

bool PolishCodePreferred(int code, int laterCode) {
    // Row c - 150: the codes (at most two; -1 for none) put before a
    // reference of code c of equal priority.
    static constexpr std::array<std::array<int, 2>, 39> kRows = {{
        {81, -1}, {91, -1}, {82, -1}, {83, -1},  {84, -1}, {85, -1}, {86, -1}, {87, -1}, // 150..157
        {88, -1}, {89, -1}, {90, -1}, {92, -1},  {82, -1}, {83, -1}, {84, -1}, {85, -1}, // 158..165
        {86, -1}, {87, -1}, {88, -1}, {89, -1},  {90, -1}, {-1, -1}, {-1, -1}, {-1, -1}, // 166..173
        {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1},  {-1, -1}, {-1, -1}, {-1, -1}, {18, -1}, // 174..181
        {28, -1}, {29, -1}, {5, -1},  {55, 100}, {56, -1}, {12, -1}, {57, -1},           // 182..188
    }};
    if (laterCode < 150 || laterCode > 188 || code < 0) return false;
    const std::array<int, 2>& row = kRows[static_cast<std::size_t>(laterCode - 150)];
    return row[0] == code || row[1] == code;
}

// ---------------------------------------------------------------------------
// TTransSlownikOdwolan

TTransSlownikOdwolan::TTransSlownikOdwolan(int kind, int codecMode, int language, int secondLanguage,
                                           unsigned char separator1)
    : TTransSlownik(kind, codecMode, language, secondLanguage, separator1, 0, 0, 0, 0, {}, ByteSet(),
                    ByteSet(), ByteSet(), ByteSet(), ByteSet()) {
    TTransSlownikOdwolan::SetLanguage(language);
}

void TTransSlownikOdwolan::SetLanguage(int language) {
    TTransSlownik::SetLanguage(language);
    // No index language of this product carries a second code byte.
    TwoCodes = false;
    References.TwoCodes = TwoCodes;
}

std::string TTransSlownikOdwolan::KeyOfLine(std::string_view plainLine) const {
    return TextBeforeSeparator(plainLine, SeparatorText(Separator1));
}

void TTransSlownikOdwolan::FillReference(TOdwolanie& reference, std::string_view line) const {
    const std::string_view separator = SeparatorText(Separator1);
    reference.Form = TextBeforeSeparator(line, separator);
    reference.Code1 = CharAfterSeparator(line, separator);
    // A line without the separator is damaged: it gives no lemma rather than
    // a text cut at a made-up place.
    reference.Lemma = ReferenceTarget(line, separator, true);
    reference.Code2 = 255;
    if (TwoCodes) {
        reference.Code2 = reference.Lemma.empty() ? 0 : static_cast<unsigned char>(reference.Lemma.front());
        if (!reference.Lemma.empty()) reference.Lemma.erase(0, 1);
    }
    reference.Priority = PriorityOfLine(line);
}

TOdwolanie& TTransSlownikOdwolan::GetReference(int index) {
    if (Lines) {
        std::string plain;
        bool inRange = false;
        {
            std::shared_lock lock(Lines->Mutex);
            if (index >= 0 && index < CountUnlocked()) {
                plain = DecodeDictionaryLine(Lines->Items[static_cast<std::size_t>(index)], *this);
                inRange = true;
            }
        }
        if (inRange) FillReference(ScratchReference, plain);
    }
    return ScratchReference;
}

void TTransSlownikOdwolan::SortReferences(std::string_view foundKey) {
    auto exact = [&](const TOdwolanie& r) { return SameWordFolded(r.Form, foundKey, Language, false, true); };
    // Whether b, now right after a, is to move before it. Higher priority
    // first; among equal priorities, in a Polish index, the preferred codes,
    // and then the forms written exactly as found. When the code preference
    // and the exact form pull a pair opposite ways the code preference wins;
    // so no pair is ever to be swapped both ways, every pair is exchanged at
    // most once, and the passes end.
    auto moveBefore = [&](const TOdwolanie& a, const TOdwolanie& b) {
        if (a.Priority != b.Priority) return a.Priority < b.Priority;
        const bool polish = Language == kLangPolish;
        if (polish && PolishCodePreferred(b.Code1, a.Code1)) return true;
        if (polish && PolishCodePreferred(a.Code1, b.Code1)) return false;
        return exact(b) && !exact(a);
    };
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (int i = 0; i + 1 < References.Count(); ++i) {
            if (moveBefore(*References.Items[static_cast<std::size_t>(i)],
                           *References.Items[static_cast<std::size_t>(i + 1)])) {
                References.Exchange(i, i + 1);
                exchanged = true;
            }
        }
    }
}

bool TTransSlownikOdwolan::FindReferences(TZnajdzOpcje& r) {
    References.Clear();
    References.TwoCodes = TwoCodes;
    bool found = Find(r);
    bool stale = false;
    const bool keep = found && KeepAnswers && MayKeepUnder(keptUnder_, stale);
    if (stale) keptReferences_.clear();
    if (keep) {
        keptProbe_.assign(reinterpret_cast<const char*>(&r.Index), sizeof r.Index);
        keptProbe_ += static_cast<char>(TwoCodes);
        keptProbe_ += r.Text;
        if (const auto it = keptReferences_.find(keptProbe_); it != keptReferences_.end()) {
            for (const TOdwolanie& kept : it->second.Items) {
                References.Add();
                *References.CurrentItem = kept;
            }
            const int current = it->second.Current;
            References.CurrentItem =
                current < 0 ? nullptr : References.Items[static_cast<std::size_t>(current)].get();
            return found;
        }
    }
    if (found && Lines) {
        std::vector<std::string> plain;
        {
            std::shared_lock lock(Lines->Mutex);
            const int n = CountUnlocked();
            const std::string first = KeyAt(r.Index);
            for (int i = r.Index; i < n; ++i) {
                std::string line = DecodeDictionaryLine(Lines->Items[static_cast<std::size_t>(i)], *this);
                if (CompareWordsLang(first, KeyOfLine(line), Language, kSearchCompareBase) != 0) break;
                plain.push_back(std::move(line));
            }
        }
        for (const std::string& line : plain) {
            References.Add();
            FillReference(*References.CurrentItem, line);
        }
        if (References.Count() > 1) SortReferences(r.Text);
        if (keep) {
            TOdwolaniaFormy kept;
            for (std::size_t i = 0; i < References.Items.size(); ++i) {
                kept.Items.push_back(*References.Items[i]);
                if (References.Items[i].get() == References.CurrentItem) kept.Current = static_cast<int>(i);
            }
            if (keptReferences_.size() >= kKeptLimit) keptReferences_.clear();
            keptReferences_.emplace(keptProbe_, std::move(kept));
        }
    } else if (!found && r.AnalyseUnknown) {
        const int current = Current;
        const std::string text = r.Text;
        found = AnalyseUnknown(r);
        if (!found) {
            Current = current;
            r.Text = text;
        }
    }
    return found;
}

bool TTransSlownikOdwolan::FindFormReferences(std::string_view text, int& index) {
    TZnajdzOpcje r;
    FillSearchOptions(text, {}, r);
    const bool found = FindReferences(r);
    index = r.Index;
    return found;
}

bool TTransSlownikOdwolan::FindReferencesFiltered(TZnajdzOpcje& r, const ByteSet& set1, const ByteSet& set2,
                                                  int newCode1, int newCode2, int delta1, int delta2,
                                                  bool skipSearch) {
    if (!skipSearch) FindReferences(r);
    auto recode = [](unsigned char& code, int newCode, int delta) {
        if (newCode > 0)
            code = static_cast<unsigned char>(newCode);
        else if (delta != 0)
            code = static_cast<unsigned char>((code + delta) & 0xFF);
    };
    for (int i = References.Count() - 1; i >= 0; --i) {
        TOdwolanie& ref = *References.Items[static_cast<std::size_t>(i)];
        if (!set1.Has(ref.Code1) || (TwoCodes && !set2.Has(ref.Code2))) {
            References.Delete(i);
            continue;
        }
        recode(ref.Code1, newCode1, delta1);
        if (TwoCodes) recode(ref.Code2, newCode2, delta2);
    }
    return References.Count() > 0;
}

} // namespace pramik2
