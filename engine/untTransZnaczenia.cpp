// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransZnaczenia.h"

#include "engine/rules/RuleCategories.h"
#include "foundation/Languages.h"
#include "foundation/untUtils.h"
#include "grammar/untGramKody.h"

#include <algorithm>

namespace pramik2 {

void TZnaczenie::Assign(const TZnaczenie& s) {
    if (&s == this) return;
    Entry.Assign(s.Entry);
    DictionaryKind = s.DictionaryKind;
    EntryIndex = s.EntryIndex;
    Priority = s.Priority;
    Lemma = s.Lemma;
    Category = s.Category;
    SecondCategory = s.SecondCategory;
    WordClass = s.WordClass;
    Gender = s.Gender;
    CaseString = s.CaseString;
    Number = s.Number;
    Person = s.Person;
    FormCode = s.FormCode;
    PersonSet = s.PersonSet;
    FormSet = s.FormSet;
    GenderSet = s.GenderSet;
    SubrecordIndex = s.SubrecordIndex;
    SecondSubrecordIndex = s.SecondSubrecordIndex;
    NominalFeatures = s.NominalFeatures;
    VerbalFeatures = s.VerbalFeatures;
    GenderCases.Assign(s.GenderCases);
}

// ---- TZnaczenia ----

void TZnaczenia::Clear() {
    items_.clear();
    current_ = nullptr;
    if (OnChange) OnChange();
}

TZnaczenie& TZnaczenia::Item(int i) {
    if (!Valid(i)) return default_;
    current_ = items_[static_cast<std::size_t>(i)].get();
    return *current_;
}

int TZnaczenia::Add() {
    items_.push_back(std::make_unique<TZnaczenie>());
    current_ = items_.back().get();
    return Count() - 1;
}

bool TZnaczenia::Delete(int i) {
    if (!Valid(i)) return false;
    if (current_ == items_[static_cast<std::size_t>(i)].get()) current_ = nullptr;
    items_.erase(items_.begin() + i);
    if (OnChange) OnChange();
    return true;
}

bool TZnaczenia::Move(int from, int to) {
    if (!Valid(from) || to < 0 || to > Count() || from == to) return false;
    auto item = std::move(items_[static_cast<std::size_t>(from)]);
    items_.erase(items_.begin() + from);
    if (to > from) --to;
    items_.insert(items_.begin() + to, std::move(item));
    return true;
}

std::string TZnaczenia::AllCases() const {
    std::string r;
    for (const auto& m : items_)
        for (char c : m->CaseString)
            if (r.find(c) == std::string::npos) r += c;
    return r;
}

ByteSet TZnaczenia::CombinedCodeSet() const {
    ByteSet r;
    for (const auto& m : items_) {
        r.Add(m->Person);
        r |= m->PersonSet;
    }
    return r;
}

ByteSet TZnaczenia::CategoriesByPriority(bool upToNeutral, bool topOnly) const {
    ByteSet p, n, l, z;
    for (const auto& m : items_) {
        if (m->IsFromUserDictionary()) continue;
        ByteSet& band = m->Priority > 50 ? p : m->Priority == 50 ? n : m->Priority >= 1 ? l : z;
        band.Add(m->Category);
    }
    if (topOnly) {
        for (const ByteSet* b : {&p, &n, &l, &z})
            if (!b->Empty()) return *b;
        return {};
    }
    if (upToNeutral) {
        ByteSet pn = p | n;
        if (!pn.Empty()) return pn;
        if (!l.Empty()) return l;
        return z;
    }
    return p | n | l | z;
}

void TZnaczenia::CodeOfClass(int language, int wordClass, std::string& code) const {
    code.clear();
    if (wordClass == 13 || wordClass == 14 || wordClass == 15) return;
    for (int i = 0; i < Count(); ++i) {
        if (items_[static_cast<std::size_t>(i)]->IsFromUserDictionary()) continue;
        MeaningCodeOfClass(language, i, wordClass, code);
        if (!code.empty()) return;
    }
}

void TZnaczenia::MeaningCodeOfClass(int language, int i, int wordClass, std::string& code) const {
    code.clear();
    if (wordClass == 13 || wordClass == 14 || wordClass == 15 || !Valid(i)) return;
    const TZnaczenie& m = *items_[static_cast<std::size_t>(i)];
    // Polish verbal nouns are read as nouns of their own code.
    if (wordClass == kClassNoun && language == kLangPolish && cat::PolishVerbalNouns.Has(m.Category)) {
        code.assign(1, '3');
        return;
    }
    const auto& subs = m.Entry.SubRecords;
    for (int k = 0; k < subs.Count(); ++k) {
        const TTransSlownikPodrekord* s = subs.GetItem(k);
        if (s && WordClassOfCode(s->Code, language, true, true) == wordClass) {
            code = s->Code;
            return;
        }
    }
}

int TZnaczenia::FindLabel(std::string_view text) const {
    if (text.empty()) return -1;
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)]->Entry.TagText.find(text) != std::string::npos) return i;
    return -1;
}

int TZnaczenia::FindCode(std::string_view angleList) const {
    for (int i = 0; i < Count(); ++i) {
        const auto& subs = items_[static_cast<std::size_t>(i)]->Entry.SubRecords;
        for (int k = 0; k < subs.Count(); ++k) {
            const TTransSlownikPodrekord* s = subs.GetItem(k);
            if (!s) continue;
            // A star token ("*R", "*C") of a Polish entry is kept apart from
            // the code it labels.
            if (InAngleList(s->Code, angleList, false, false) ||
                (!s->StarCode.empty() && InAngleList(s->StarCode, angleList, false, false)))
                return i;
        }
    }
    return -1;
}

int TZnaczenia::FindReflexive() const {
    for (int i = 0; i < Count(); ++i) {
        const auto& subs = items_[static_cast<std::size_t>(i)]->Entry.SubRecords;
        for (int k = 0; k < subs.Count(); ++k) {
            const TTransSlownikPodrekord* s = subs.GetItem(k);
            if (s && s->Reflexive) return i;
        }
    }
    return -1;
}

int TZnaczenia::FindCategoryIn(const ByteSet& categories) const {
    for (int i = 0; i < Count(); ++i) {
        int c = items_[static_cast<std::size_t>(i)]->Category;
        if (c >= 0 && c <= 255 && categories.Has(c)) return i;
    }
    return -1;
}

void TZnaczenia::SetWeightsExcept(int priority, int except) {
    for (int i = 0; i < Count(); ++i)
        if (i != except) items_[static_cast<std::size_t>(i)]->Priority = priority;
}

// ---- TTlumaczenia ----

TTlumaczenie& TTlumaczenia::Item(int i) {
    if (i < 0 || i >= Count()) return default_;
    return *items_[static_cast<std::size_t>(i)];
}

int TTlumaczenia::Add() {
    items_.push_back(std::make_unique<TTlumaczenie>());
    return Count() - 1;
}

bool TTlumaczenia::Insert(int i) {
    if (i < 0 || i > Count()) return false;
    items_.insert(items_.begin() + i, std::make_unique<TTlumaczenie>());
    return true;
}

bool TTlumaczenia::InsertText(int i, std::string_view text) {
    if (!Insert(i)) return false;
    items_[static_cast<std::size_t>(i)]->FixedText = std::string(text);
    return true;
}

bool TTlumaczenia::Delete(int i) {
    if (i < 0 || i >= Count()) return false;
    items_.erase(items_.begin() + i);
    return true;
}

bool TTlumaczenia::Move(int from, int to) {
    if (from == to || from < 0 || from >= Count() || to < 0 || to > Count()) return false;
    auto item = std::move(items_[static_cast<std::size_t>(from)]);
    items_.erase(items_.begin() + from);
    if (to > from) --to;
    items_.insert(items_.begin() + to, std::move(item));
    return true;
}

// ---- variants ----

int TZdanieSlowo::Get(int j) const {
    return j >= 0 && j < static_cast<int>(Nested.size()) ? Nested[static_cast<std::size_t>(j)] : 0;
}

void TZdanieSlowo::Put(int j, int value) {
    if (j >= 0 && j < static_cast<int>(Nested.size())) Nested[static_cast<std::size_t>(j)] = value;
}

void TZdanieSlowo::SetLength(int n) {
    Nested.resize(static_cast<std::size_t>(std::max(0, n)), 0);
}

TZdanie::TZdanie(int slots) {
    for (int i = 0; i < slots; ++i) slots_.push_back(std::make_unique<TZdanieSlowo>());
}

TZdanieSlowo& TZdanie::Slot(int i) {
    if (i >= 0 && i < Count()) current_ = slots_[static_cast<std::size_t>(i)].get();
    return current_ ? *current_ : fallback_;
}

void TZdanie::Clear() {
    slots_.clear();
    current_ = nullptr;
}

void TZdania::Clear() {
    items_.clear();
    current_ = nullptr;
    WordCount = 0;
}

int TZdania::Add() {
    items_.push_back(std::make_unique<TZdanie>(WordCount));
    current_ = items_.back().get();
    return Count() - 1;
}

TZdanie& TZdania::Item(int i) {
    if (i >= 0 && i < Count()) current_ = items_[static_cast<std::size_t>(i)].get();
    return current_ ? *current_ : fallback_;
}

} // namespace pramik2
