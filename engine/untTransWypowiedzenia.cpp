// SPDX-License-Identifier: GPL-3.0-or-later
// The utterance list: its items, the subject memory and the nested lists of
// bracketed insertions.
#include "engine/untTransWypowiedzenia.h"

#include "engine/untTransKontekst.h"
#include "engine/untTransWypSlowa.h"
#include "engine/untTransWypowiedzeniePl.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_Registry.h"

#include <mutex>
#include <stdexcept>

namespace pramik2 {

namespace {

// A nested list belongs to the worker and the source language of the list
// that holds the word.
std::unique_ptr<TZagniezdzoneWypowiedzenia> MakeNestedList(TCustomWypSlowo& word) {
    TWypowiedzenia* parent = UtteranceListOf(word);
    if (!parent) return nullptr;
    return std::make_unique<TWypowiedzenia>(parent->Owner, parent->Context());
}

void InstallNestedListFactory() {
    static std::once_flag once;
    std::call_once(once, [] { SetNestedUtterancesFactory(MakeNestedList); });
}

} // namespace

// ---- subject memory ----

void TPodmiotyZdan::Add(TRodzaj genderClass, TLiczba number, int feminineSc) {
    while (Count() > kMaxCount - 1) {
        if (current_ == items_.front().get()) current_ = nullptr;
        items_.erase(items_.begin());
    }
    items_.push_back(std::make_unique<TPodmiotZdania>(TPodmiotZdania{genderClass, number, feminineSc}));
    current_ = items_.back().get();
}

TPodmiotZdania* TPodmiotyZdan::Item(int i) {
    if (i >= 0 && i < Count()) current_ = items_[static_cast<std::size_t>(i)].get();
    return current_;
}

// ---- the list ----

TWypowiedzenia::TWypowiedzenia(TBaseThread* owner, TKontekstTlumaczenia& context)
    : Owner(owner), Language(context.SourceLanguage()), context_(&context) {
    // An utterance exists only for the pair's languages; a list of another
    // language would hand out utterances that are not there.
    if (Language != kLangPolish && Language != kLangRussian)
        throw std::invalid_argument("utterance list: unsupported source language " +
                                    std::to_string(Language));
    InstallNestedListFactory();
}

TWypowiedzenia::TWypowiedzenia(TBaseThread* owner, std::unique_ptr<TKontekstTlumaczenia> context)
    : TWypowiedzenia(owner, *context) {
    ownedContext_ = std::move(context);
}

TWypowiedzenia::~TWypowiedzenia() {
    Clear();
}

TCustomWypSlowa* TWypowiedzenia::WordListOf(int i) {
    if (i < 0 || i >= Count()) return nullptr;
    return &items_[static_cast<std::size_t>(i)]->Words();
}

TWypowiedzeniePl* TWypowiedzenia::GetUtterance(int i) {
    if (i < 0 || i >= Count()) return nullptr;
    TWypowiedzeniePl* u = items_[static_cast<std::size_t>(i)].get();
    Current = u;
    return u;
}

int TWypowiedzenia::AddUtterance() {
    items_.push_back(std::make_unique<TWypowiedzeniePl>(this));
    Current = items_.back().get();
    return Count() - 1;
}

bool TWypowiedzenia::Delete(int i) {
    if (i < 0 || i >= Count()) return false;
    if (Current == items_[static_cast<std::size_t>(i)].get()) Current = nullptr;
    items_.erase(items_.begin() + i);
    return true;
}

void TWypowiedzenia::Clear() {
    Current = nullptr;
    items_.clear();
}

void TWypowiedzenia::DeleteAllButLast() {
    if (Count() < 2) return;
    if (Current != items_.back().get()) Current = nullptr;
    items_.erase(items_.begin(), items_.end() - 1);
}

bool TWypowiedzenia::Aborted() const {
    return Owner && Owner->IsTerminated();
}

const TUstawieniaSilnika& TWypowiedzenia::Settings() const {
    return context_->Settings;
}

TWypowiedzenia* UtteranceListOf(const TCustomWypSlowo& word) {
    if (!word.Owner || !word.Owner->Utterance) return nullptr;
    return word.Owner->Utterance->Owner;
}

} // namespace pramik2
