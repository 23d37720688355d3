// SPDX-License-Identifier: GPL-3.0-or-later
// File format lists of the open and save dialogs.
#include "foundation/InterfaceTextIds.h"
#include "foundation/StrPrim.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Registry.h"
#include "foundation/untUtils_Text.h"
#include "settings/untUstawienia.h"

#include <optional>

namespace pramik2 {

namespace {

// Entries of this kind accept a file of any extension in FilterIndexOf's second pass and leave the
// file name's extension in place; OpenNameText gives this kind the all-files text.
constexpr int kAnyFile = 6;

// Interface text of a kind's name in the open and in the save list (none:
// the entry keeps its name).
std::optional<TTextId> OpenNameText(int kind) {
    switch (kind) {
    case 1: return TTextId::AllDocuments;
    case 2: return TTextId::RtfTexts;
    case 3: return TTextId::PlainTexts;
    case 4: return TTextId::UnicodeTexts;
    case 6: return TTextId::AllFiles;
    default: return std::nullopt;
    }
}

// Save names come from consecutive text ids offset by the kind, so kind 3 takes SaveKindFirst + 3;
// kinds outside 2..6 get no text and keep their names.
std::optional<TTextId> SaveNameText(int kind) {
    if (kind < 2 || kind > 6) return std::nullopt;
    return TTextId::SaveKindFirst + kind;
}

// Only entries already in the list are named, and an entry whose kind gets no text from textOfKind
// keeps the name it has.
void NameEntries(TFormatyPlikow& list, std::optional<TTextId> (*textOfKind)(int), int language) {
    for (int i = 0; i < list.Count(); ++i) {
        TFormatPliku* entry = list.GetItem(i);
        if (const auto id = textOfKind(entry->DocKind)) entry->Name = InterfaceTextAnsi(language, *id);
    }
}

// The position of the dot that starts the file name's extension, or npos: the
// last dot after the last folder separator.
std::size_t ExtensionDot(std::string_view name) {
    // Example: in "C:\dir.v2\file" the last dot comes before the last backslash, so the result is
    // npos and a dot in a folder name never counts as an extension.
    const std::size_t dot = name.find_last_of('.');
    const std::size_t sep = name.find_last_of("\\/:");
    if (dot == std::string_view::npos || (sep != std::string_view::npos && sep > dot))
        return std::string_view::npos;
    return dot;
}

} // namespace

// Example: Name "Texts" and Mask "*.txt" give "Texts (*.txt)|*.txt|"; shown text and pattern
// alternate, each ended by '|', and FilterText joins the items in list order.
std::string FormatFilterItem(const TFormatPliku& entry) {
    return entry.Name + " (" + entry.Mask + ")|" + entry.Mask + "|";
}

TFormatyPlikow::TFormatyPlikow(const TFormatyPlikow& other) {
    *this = other;
}

// Every entry is cloned into a new owned object, so the two lists never share entries; the self
// check stops clear() from destroying the source before it is read, and the copy constructor
// relies on this starting from an empty list.
TFormatyPlikow& TFormatyPlikow::operator=(const TFormatyPlikow& other) {
    if (this == &other) return *this;
    items_.clear();
    for (const auto& item : other.items_) items_.push_back(std::make_unique<TFormatPliku>(*item));
    return *this;
}

// The new entry is default-constructed; the returned index is what GetItem needs to reach it and
// fill it.
int TFormatyPlikow::Add() {
    items_.push_back(std::make_unique<TFormatPliku>());
    return Count() - 1;
}

TFormatPliku* TFormatyPlikow::GetItem(int index) {
    // Any index outside 0..Count()-1, negative ones included, gives nullptr.
    return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)].get() : nullptr;
}

const TFormatPliku* TFormatyPlikow::GetItem(int index) const {
    return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)].get() : nullptr;
}

bool TFormatyPlikow::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    items_.erase(items_.begin() + index);
    return true;
}

std::string TFormatyPlikow::FilterText() const {
    std::string text;
    for (const auto& item : items_) text += FormatFilterItem(*item);
    return text;
}

int TFormatyPlikow::FilterIndexOf(std::string& fileName, int kind) const {
    // With no name, the first entry of the wanted kind is chosen, or 0 when no entry has it.
    if (fileName.empty()) {
        for (int i = 0; i < Count(); ++i)
            if (items_[static_cast<std::size_t>(i)]->DocKind == kind) return i;
        return 0;
    }
    const std::size_t dot = ExtensionDot(fileName);
    const std::string stem = dot == std::string::npos ? fileName : fileName.substr(0, dot);
    // The extension is compared lower-cased through LowerCase1250; a name without a dot compares
    // an empty extension.
    const std::string extension =
        dot == std::string::npos ? std::string() : LowerCase1250(fileName.substr(dot + 1));

    // Two passes: first an entry matching both extension and kind; only when none does, the first
    // entry matching the extension alone or having the any-file kind.
    int found = -1;
    for (int i = 0; i < Count() && found < 0; ++i) {
        const TFormatPliku& e = *items_[static_cast<std::size_t>(i)];
        if (e.Extension == extension && e.DocKind == kind) found = i;
    }
    for (int i = 0; i < Count() && found < 0; ++i) {
        const TFormatPliku& e = *items_[static_cast<std::size_t>(i)];
        if (e.Extension == extension || e.DocKind == kAnyFile) found = i;
    }
    // No match gives index 0 and leaves fileName as it was.
    if (found < 0) return 0;
    // Example: for "report.txt" matched by a "txt" entry, the stem "report" has no dot and becomes
    // the name; "a.b.txt" keeps its full name because its stem "a.b" has a dot, and an any-file
    // match keeps the name too.
    if (items_[static_cast<std::size_t>(found)]->DocKind != kAnyFile && stem.find('.') == std::string::npos)
        fileName = stem;
    return found;
}

void TTransUstawienia::FillFileFormats() {
    const ByteSet open = AllowedOpenFormats(AppId);
    const ByteSet save = AllowedSaveFormats(AppId);
    // Both lists keep kFormatDane's row order; a row goes into each list whose allowed set for
    // AppId has its kind, so it can land in both, one or neither. Names stay empty until
    // LoadFormatNames.
    for (const TFormatDane& row : kFormatDane) {
        for (auto [list, allowed] : {std::pair{&OpenFormats, &open}, std::pair{&SaveFormats, &save}}) {
            if (!allowed->Has(row.Kind)) continue;
            TFormatPliku* entry = list->GetItem(list->Add());
            entry->DocKind = row.Kind;
            entry->Mask = std::string(row.Mask);
            entry->Extension = std::string(row.Extension);
        }
    }
}

void TTransUstawienia::LoadFormatNames() {
    // Must follow FillFileFormats; the open and save lists take different texts for the same kind.
    NameEntries(OpenFormats, OpenNameText, JezykInterfejsu);
    NameEntries(SaveFormats, SaveNameText, JezykInterfejsu);
}

} // namespace pramik2
