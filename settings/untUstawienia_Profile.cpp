// SPDX-License-Identifier: GPL-3.0-or-later
// Subject profiles: the list, its defaults for the product and its names.
#include <array>
#include <utility>

#include "foundation/InterfaceTextIds.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

// LoadProfileNames leaves the stored name of any code outside this range.
constexpr int kNamedCodes = 58; // codes 0..58 have names

// Profiles that stand for related subjects as well as their own (unused
// slots are -1, which no set takes).
struct DefaultSet {
    // The profile code this row applies to.
    std::int32_t code;
    // Codes ApplyProfileDefaults puts into the profile's contained set; each row lists its own
    // code among them.
    std::array<int, 4> contains;
};
// Codes 8, 52 and 53 share one set, as do 16 and 54; lookup returns the first row with the code.
constexpr DefaultSet kDefaultContained[] = {
    {3, {3, 4, 44, 48}},    {5, {5, 58, -1, -1}},   {8, {8, 52, 53, -1}},   {52, {8, 52, 53, -1}},
    {53, {8, 52, 53, -1}},  {9, {9, 40, 46, -1}},   {11, {2, 11, -1, -1}},  {14, {14, 26, -1, -1}},
    {16, {16, 54, -1, -1}}, {54, {16, 54, -1, -1}}, {19, {9, 19, 40, -1}},  {20, {20, 22, 34, 41}},
    {24, {11, 24, 49, -1}}, {25, {25, 42, 48, -1}}, {38, {38, 55, -1, -1}}, {39, {39, 46, 47, -1}},
    {44, {44, 50, -1, -1}}, {55, {23, 38, 55, -1}},
};

// Linear search; null when the code has no row, and ApplyProfileDefaults then leaves that
// profile's set as it is.
const DefaultSet* DefaultContainedOf(std::int32_t code) {
    for (const auto& d : kDefaultContained)
        if (d.code == code) return &d;
    return nullptr;
}

ByteSet CodeSet(std::int32_t code) {
    ByteSet set;
    set.Add(code);
    return set;
}

} // namespace

TProfileTekstu::TProfileTekstu(const TProfileTekstu& other) {
    *this = other;
}

// Each profile is cloned, and last_ is pointed at the clone of the source's last-fetched profile,
// so it never points into the other list.
TProfileTekstu& TProfileTekstu::operator=(const TProfileTekstu& other) {
    if (this == &other) return *this;
    items_.clear();
    last_ = nullptr;
    for (const auto& item : other.items_) {
        items_.push_back(std::make_unique<TProfilTekstu>(*item));
        if (item.get() == other.last_) last_ = items_.back().get();
    }
    return *this;
}

TProfilTekstu* TProfileTekstu::GetItem(int index) {
    // An index outside the list leaves last_ unchanged, so the call then returns the profile
    // fetched before, or nullptr if none was fetched since the last reset.
    if (index >= 0 && index < Count()) last_ = items_[static_cast<std::size_t>(index)].get();
    return last_;
}

int TProfileTekstu::Add(std::string_view name, std::int32_t code) {
    auto item = std::make_unique<TProfilTekstu>();
    item->Nazwa = std::string(name);
    item->Kod = code;
    // A new profile contains only its own code until ApplyProfileDefaults or a stored list widens
    // it.
    item->Zawiera = CodeSet(code);
    items_.push_back(std::move(item));
    return Count() - 1;
}

int TProfileTekstu::AddW(std::u16string_view name, std::int32_t code) {
    // The name is converted with the global InterfaceLanguage, which CheckInterfaceLanguage sets
    // during loading.
    return Add(WideToAnsiLang(name, InterfaceLanguage), code);
}

bool TProfileTekstu::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    const auto pos = items_.begin() + index;
    const std::int32_t code = (*pos)->Kod;
    // The profile fetched last must never outlive its deletion.
    if (pos->get() == last_) last_ = nullptr;
    items_.erase(pos);
    // The deleted code is dropped from every remaining contained set, even when another profile
    // carries the same code.
    for (auto& item : items_) item->Zawiera.Remove(code);
    return true;
}

void TProfileTekstu::Clear() {
    while (Count() > 0) Delete(0);
}

ByteSet TProfileTekstu::SelectedCodes() const {
    ByteSet codes;
    for (const auto& item : items_) {
        if (!item->Wybrany) continue;
        codes.Add(item->Kod);
        codes |= item->Zawiera;
    }
    // Example: a non-empty list with nothing selected gives {0}; an empty list gives an empty set.
    if (codes.Empty() && !items_.empty()) codes.Add(0);
    return codes;
}

void TProfileTekstu::SelectByCodes(const ByteSet& codes) {
    // Only a profile's own code decides; contained sets are ignored, so the result of
    // SelectedCodes can select more profiles than were selected.
    for (auto& item : items_) item->Wybrany = codes.Has(item->Kod);
}

void TTransUstawienia::AddMissingDefaultProfiles() {
    const auto defaults = DefaultProfiles(AppId);
    // Example: 3 profiles and 5 defaults append nameless profiles with defaults[3] and
    // defaults[4]; profiles beyond the defaults are never removed.
    while (Profiles.Count() < static_cast<int>(defaults.size()))
        Profiles.Add("", defaults[static_cast<std::size_t>(Profiles.Count())]);
}

void TTransUstawienia::ApplyProfileDefaults() {
    const auto defaults = DefaultProfiles(AppId);
    // The first min(Count, defaults) profiles take their default codes, overriding stored ones,
    // and their sets shrink to that code.
    for (int i = 0; i < Profiles.Count() && i < static_cast<int>(defaults.size()); ++i) {
        TProfilTekstu* p = Profiles.GetItem(i);
        p->Kod = defaults[static_cast<std::size_t>(i)];
        p->Zawiera = CodeSet(p->Kod);
    }
    // Covers every profile, also those past the defaults: a code with a table row gets exactly
    // that row's set, so code 8 gets 8, 52, 53 and the -1 slot.
    for (int i = 0; i < Profiles.Count(); ++i) {
        TProfilTekstu* p = Profiles.GetItem(i);
        if (const DefaultSet* d = DefaultContainedOf(p->Kod)) {
            p->Zawiera = ByteSet{};
            for (int c : d->contains) p->Zawiera.Add(c);
        }
    }
}

void TTransUstawienia::LoadProfileNames() {
    // Runs first so each default code has a profile to be named.
    AddMissingDefaultProfiles();
    for (int i = 0; i < Profiles.Count(); ++i) {
        TProfilTekstu* p = Profiles.GetItem(i);
        if (p->Kod < 0 || p->Kod > kNamedCodes) continue;
        // Names come from text ids offset by the code, with every '&' removed.
        p->Nazwa = RemoveCharsOfSet(InterfaceTextAnsi(JezykInterfejsu, TTextId::ProfileNameFirst + p->Kod),
                                    ByteSet::Of("&"));
    }
}

} // namespace pramik2
