// SPDX-License-Identifier: GPL-3.0-or-later
// Meanings, translations and sentence variants of the sentence model.
//
// A word owns its meanings (TZnaczenia: one per dictionary reading) and its
// translations (TTlumaczenia: one per equivalent offered after the rules ran).
// A word list owns its sentence variants (TZdania) and one TPrzedPo per word.
// No operation raises on a bad index: getters return a default item owned by
// the list (meanings, translations), the item last returned (variants, slots)
// or 0 (slot arrays); setters and deleters do nothing and return false.
#pragma once

#include "dictionary/untTransSlownikSlowo.h"
#include "engine/untTransWypTypy.h"
#include "foundation/ByteSet.h"
#include "grammar/untGenXTypy.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

// One meaning (reading) of a word.
class TZnaczenie {
  public:
    TZnaczenie() = default;
    TZnaczenie(const TZnaczenie&) = delete;
    TZnaczenie& operator=(const TZnaczenie&) = delete;

    // A private copy of the entry that gave the reading; pruned here, never in
    // the dictionary.
    TTransSlownikSlowo Entry;
    unsigned char DictionaryKind = 9;
    int EntryIndex = -1;
    int Priority = kPriorityNeutral;
    std::string Lemma;
    int Category = kCategoryNotSet;
    int SecondCategory = kSecondCategoryNone;
    unsigned char WordClass = kClassNone;
    TRodzaj Gender = TRodzaj::None; // TRodzaj::Any when open
    std::string CaseString;
    TLiczba Number = TLiczba::Unset;
    int Person = 0;
    int FormCode = 0;
    ByteSet PersonSet;
    ByteSet FormSet;
    ByteSet GenderSet;
    int SubrecordIndex = -1;
    int SecondSubrecordIndex = -1;
    TCechySlowa NominalFeatures;
    TCechySlowa VerbalFeatures;
    TRodzajCasus GenderCases;

    // Copies every field; the copy owns its own entry and case record.
    void Assign(const TZnaczenie& source);
    bool IsFromUserDictionary() const { return DictionaryKind == 2; }
    bool IsPreferred() const { return IsPreferredPriority(Priority); }
    bool IsDemoted() const { return IsDemotedPriority(Priority); }
};

// The meaning list of a word.
class TZnaczenia {
  public:
    // Called after meanings were freed (Clear, Delete), so that whoever holds
    // pointers into their entries lets go of them.
    std::function<void()> OnChange;

    int Count() const { return static_cast<int>(items_.size()); }
    void Clear();
    // Meaning i, made current; the default meaning out of range.
    TZnaczenie& Item(int i);
    // Read-only access: meaning i, the default meaning out of range; the
    // current meaning is left as it is.
    const TZnaczenie& Item(int i) const { return Valid(i) ? *items_[static_cast<std::size_t>(i)] : default_; }
    // The meaning last returned or added (the default meaning when none).
    TZnaczenie& Current() { return current_ ? *current_ : default_; }
    // Appends a fresh meaning, makes it current, returns its index.
    int Add();
    bool Delete(int i);
    // Removes the meaning at from and inserts it at to (to - 1 when to > from):
    // Move(i + 1, i) swaps neighbours, Move(0, Count) sends the first to the end.
    bool Move(int from, int to);

    // Union of the meanings' case strings, in order of first appearance.
    std::string AllCases() const;
    // Every meaning's Person (when 0..255) and the union of their PersonSets.
    ByteSet CombinedCodeSet() const;
    // Categories of the meanings not from a user dictionary, banded by
    // priority (above 50, 50, 1..49, 0 and below).
    ByteSet CategoriesByPriority(bool upToNeutral, bool topOnly) const;
    // Code of the class from the first usable meaning that has one; language
    // is the source language of the translation (the codes are read in it).
    void CodeOfClass(int language, int wordClass, std::string& code) const;
    void MeaningCodeOfClass(int language, int i, int wordClass, std::string& code) const;
    int FindLabel(std::string_view text) const;
    int FindCode(std::string_view angleList) const;
    int FindReflexive() const;
    int FindCategoryIn(const ByteSet& categories) const;
    bool HasCategoryIn(const ByteSet& categories) const { return FindCategoryIn(categories) >= 0; }
    // Priority of every meaning except meaning except (-1: of all).
    void SetWeightsExcept(int priority, int except);

  private:
    bool Valid(int i) const { return i >= 0 && i < Count(); }
    std::vector<std::unique_ptr<TZnaczenie>> items_;
    TZnaczenie* current_ = nullptr;
    TZnaczenie default_;
};

// One translation offered for a word.
class TTlumaczenie {
  public:
    // One line per target word: the word and, after " *", its inflection code.
    std::vector<std::string> Words;
    std::string Note;
    std::string FixedText;
    int MeaningIndex = 0;
};

class TTlumaczenia {
  public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Translation i; the default translation out of range.
    TTlumaczenie& Item(int i);
    void Clear() { items_.clear(); }
    int Add();
    bool Insert(int i);
    bool InsertText(int i, std::string_view text);
    bool Delete(int i);
    // The item ends before the item that stood at to.
    bool Move(int from, int to);

  private:
    std::vector<std::unique_ptr<TTlumaczenie>> items_;
    TTlumaczenie default_;
};

// The source texts before and after one word.
class TPrzedPo {
  public:
    std::string Before;
    std::string After;
    // The quotes a rule opened here around a label the source left bare: the
    // rules read the label by them, the text is written without them.
    int LabelQuotes = 0;
};

// One word slot of a sentence variant.
class TZdanieSlowo {
  public:
    // Variant index chosen in each nested utterance of the word.
    std::vector<int> Nested;
    int TranslationIndex = 0;

    int Get(int j) const;
    void Put(int j, int value);
    void SetLength(int n);
};

// One sentence variant: one slot per word.
class TZdanie {
  public:
    explicit TZdanie(int slots = 0);
    int Count() const { return static_cast<int>(slots_.size()); }
    // Slot i, made current; the current slot out of range (a slot owned by the
    // variant when it has none).
    TZdanieSlowo& Slot(int i);
    void Clear();

  private:
    std::vector<std::unique_ptr<TZdanieSlowo>> slots_;
    TZdanieSlowo* current_ = nullptr;
    TZdanieSlowo fallback_;
};

// The sentence variants of a word list.
class TZdania {
  public:
    int WordCount = 0;

    int Count() const { return static_cast<int>(items_.size()); }
    void Clear();
    // Appends a variant of WordCount slots, returns its index.
    int Add();
    // Variant i; out of range the variant last returned or added (a variant
    // owned by the list when there has been none).
    TZdanie& Item(int i);

  private:
    std::vector<std::unique_ptr<TZdanie>> items_;
    TZdanie* current_ = nullptr;
    TZdanie fallback_;
};

} // namespace pramik2
