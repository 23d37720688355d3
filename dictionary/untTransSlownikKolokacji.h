// SPDX-License-Identifier: GPL-3.0-or-later
// Collocations and categories.
//
// A collocation is a multi-word pattern of the source language with its
// translation; the transfer rules match it against a sentence. A category is a
// named list of words that a pattern can refer to. Both are sorted coded line
// files:
//   category:    name "=" item "," item ...   (an item "x$" names category "x$")
//   collocation: head "_" pattern ";" pattern ...
// At load time every collocation line is normalised into one line per pattern
// (alternatives factored, optional placeholders split off, category references
// replaced by the listed words); a look-up then returns every collocation of a
// head word as parsed records.
//
// Threads: the preparation runs once while the dictionaries load, before any
// search. Collocations and ScratchCollocation belong to the object; one object
// is searched by one thread at a time.
#pragma once

#include "dictionary/untTransSlownik.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pramik2 {

// One parsed collocation.
class TKolokacja {
  public:
    std::string Head;
    std::string Abbreviation; // a token ending with "."
    std::vector<std::string> Elements;
    std::string Translation;
    std::string BracePart; // the part of the translation from "{" on
    std::string Tags;      // each tag in angle brackets, in order

    // Parses a prepared line (head, the dictionary's Separator1, elements,
    // optionally "=" and the translation). Never fails: missing parts are empty.
    void Parse(std::string_view line, const TTransSlownik& dictionary);
};

void AssignCollocation(TKolokacja& target, const TKolokacja& source);

// Owning list; GetItem out of range gives the item last returned (null when none was).
class TKolokacje {
  public:
    TKolokacja* CurrentItem = nullptr;
    std::vector<std::unique_ptr<TKolokacja>> Items;

    TKolokacja* GetItem(int index);
    int Add();
    bool Delete(int index);
    int Count() const { return static_cast<int>(Items.size()); }
    void Clear();
};

class TTransSlownikKolokacji : public TTransSlownik {
  public:
    TTransSlownikKolokacji(int kind, int codecMode, int language, int secondLanguage,
                           unsigned char separator1, unsigned char separator3);

    TKolokacja ScratchCollocation;
    // The collocations of the last FindAll.
    TKolokacje Collocations;

    // ScratchCollocation parsed from the line at index; unchanged outside the list.
    TKolokacja& GetCollocation(int index);
    // Every collocation whose key is byte for byte the key found, in file order.
    bool FindAll(TZnajdzOpcje& r);
    bool FindCollocations(std::string_view text, int& index);

    // Inserts a coded line at a position (clamped to the list), used by the
    // preparation, which keeps the lines made from one line together.
    void InsertCodedLine(int index, const std::string& coded);
    // Replaces the line at index by a plain line, coded; false outside the list.
    bool WritePlainLine(int index, std::string_view plain);

  protected:
    std::string KeyOfLine(std::string_view plainLine) const override;
};

class TTransSlownikKategorii : public TTransSlownik {
  public:
    TTransSlownikKategorii(int kind, int codecMode, int language, int secondLanguage,
                           unsigned char separator1, unsigned char separator3);

    // The items of a category (the text after "="); empty for an unknown name.
    std::string GetValue(std::string_view name);
    // Whether the word is one of the items of the category.
    bool InCategory(std::string_view word, std::string_view name);
    bool WritePlainLine(int index, std::string_view plain);

  protected:
    std::string KeyOfLine(std::string_view plainLine) const override;

  private:
    // The items of the categories asked about, each line decoded and split
    // once rather than for every word the rules test (a category expanded
    // at load may hold hundreds of items). Made afresh when the lines change.
    struct TPozycje {
        bool Known = false;
        std::unordered_set<std::string> Items;
    };
    std::mutex itemsMutex_;
    const TLinieSlownika* itemsOf_ = nullptr;
    std::uint64_t itemsVersion_ = 0;
    std::unordered_map<std::string, TPozycje> items_;
};

// Load-time preparation (run in this order by the loader).
// Replaces the category references inside every category by their items, each
// name once per line, so that references of references are expanded too.
void ExpandCategoryReferences(TTransSlownikKategorii& categories);
// Splits every collocation line into one line per pattern.
void PrepareCollocations(TTransSlownikKolokacji& collocations);
// Replaces the category references of every pattern by the category's items.
void SubstituteCategories(TTransSlownikKolokacji& collocations, TTransSlownikKategorii& categories);

// Factors the common first or last words of comma alternatives out of the
// group, then turns every "|" into ",".
void ExpandAlternatives(std::string& pattern);
// When the placeholder stands as an alternative in a comma group, the group
// becomes the placeholder alone and variant the pattern without it; otherwise
// variant is empty.
void SplitOptional(std::string& pattern, std::string& variant, std::string_view placeholder);

} // namespace pramik2
