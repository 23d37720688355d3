// SPDX-License-Identifier: GPL-3.0-or-later
// A main-format entry line parsed into records: TTransSlownikSlowo (the
// entry), TTransSlownikPodrekord (one sub-record per grammar code of the
// headword, with its senses) and the normalisations and filters that the
// translation engine and the dictionary window apply to a parsed entry.
//
// The line syntax is driven by the separators and character sets of the
// dictionary object that parses it. The parser accepts any text: missing
// separators give empty parts, unclosed groups run to the end.
#pragma once

#include "dictionary/untTransSlownikZnaczenie.h"
#include "foundation/FeatureSet.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

class TTransSlownik;

class TTransSlownikPodrekord {
  public:
    TTransSlownikPodrekord() = default;
    TTransSlownikPodrekord(const TTransSlownikPodrekord& other) { Assign(other); }
    TTransSlownikPodrekord& operator=(const TTransSlownikPodrekord&) = delete;

    std::string Code;
    std::string GroupId;  // byte 0xF7 and the group number
    std::string StarCode; // Polish headwords: "*t", "*r" ...
    bool Reflexive = false;
    bool SpecialCode = false;
    TTransSlownikZnaczenia Senses;
    TTransSlownikSUInfo UserInfo;

    void Parse(std::string_view text, std::string_view label, const TTransSlownik& dictionary);
    void Clear();
    void Assign(const TTransSlownikPodrekord& other);
};

// The sub-records of an entry. A list can be frozen (Freeze): its sub-records
// are never changed again, and a list assigned from it shares them instead of
// copying them. A list that shares a frozen sub-record copies it the first
// time it is asked for it through a list that may change (GetItem of a
// non-const list), so that a change reaches only its own copy; read through a
// const list, a shared sub-record is never copied.
class TTransSlownikPodrekordy {
  public:
    TTransSlownikPodrekordy() = default;
    TTransSlownikPodrekordy(const TTransSlownikPodrekordy&) = delete;
    TTransSlownikPodrekordy& operator=(const TTransSlownikPodrekordy&) = delete;

    // Null for a position out of range.
    TTransSlownikPodrekord* GetItem(int i);
    const TTransSlownikPodrekord* GetItem(int i) const;
    int Count() const { return static_cast<int>(items_.size()); }
    int AddParsed(std::string_view text, std::string_view label, const TTransSlownik& dictionary);
    void Delete(int i);
    bool Move(int from, int to);
    void Clear() { items_.clear(); }
    void Assign(const TTransSlownikPodrekordy& other);
    // The sub-records as they are now, for good: for a list that is only
    // read from here on and assigned from often.
    void Freeze();
    // The sub-record part of a line as ToLine writes it.
    std::string ToText() const;

  private:
    struct TPozycja {
        std::shared_ptr<TTransSlownikPodrekord> Record;
        bool Frozen = false;
    };
    std::vector<TPozycja> items_;
};

class TTransSlownikSlowo {
  public:
    TTransSlownikSlowo() = default;
    TTransSlownikSlowo(const TTransSlownikSlowo& other) { Assign(other); }
    TTransSlownikSlowo& operator=(const TTransSlownikSlowo&) = delete;

    std::string Headword;
    int LineIndex = -1;
    std::string TagText;
    // The word after the dictionary's marker (two grave accents in the main
    // format): for a preposition the digits of the cases it governs.
    std::string MarkedWord;
    TTransSlownikPodrekordy SubRecords;
    bool Filtered = false;
    TTransSlownikZwroty Phrases;
    TCechySlowa Categories;
    bool NoPriority = false;
    bool Visible = true;

    void Clear();
    void Assign(const TTransSlownikSlowo& other);
    void Parse(std::string_view line, bool phrasesWanted, const TTransSlownik& dictionary);
    std::string ToLine(const TTransSlownik& dictionary) const;

    void NumberGroups();
    void KeepGroup(std::string_view groupId);
    void RemoveExcludedSenses();
    void RemoveSlashedSenses();
    void RemoveSpecialCodes(int language);
    void FillMissingCodes(int language, int secondLanguage);

    // Main dictionaries with Polish headwords: star-coded sub-records joined
    // with the sub-records they belong to.
    void NormalizeSubRecords();
    void MergeByStarCodes(std::string_view moved, std::string_view partners);
    bool MergeSubRecordInto(int target, int source);
};

} // namespace pramik2
