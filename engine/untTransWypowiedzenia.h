// SPDX-License-Identifier: GPL-3.0-or-later
// The utterances of one piece of text (a paragraph, a sentence, a cell) and
// the splitter that cuts the text into them. While cutting, the splitter
// takes a sentence translated before from the sentence archive, and joins
// the longest multiword entry of the dictionaries into one word, so a known
// sentence or phrase becomes one unit. A word that carries a bracketed
// insertion owns a nested list of this class for it.
//
// Contract:
// - A list belongs to one translation context (its direction, settings and
//   dictionaries), which it references or owns; a referenced context must
//   outlive the list. Its words reach the context through their word lists,
//   and the nested lists share it.
// - The context's source language must be Polish or Russian; any other is
//   refused when the list is made (std::invalid_argument), so an utterance
//   is always of the pair's class.
// - The owner (a worker thread) is not owned; its stop request is what
//   Aborted reports. Without an owner a list is never aborted.
// - A list and everything in it is used by one thread at a time.
// - Getters out of range give null; nothing else raises.
#pragma once

#include "engine/untTransWypSlowo.h"
#include "grammar/GrammarTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

class TBaseThread;
class TCustomWypowiedzenie;
class TWypowiedzeniePl;
class TKontekstTlumaczenia;
struct TUstawieniaSilnika;

// One remembered subject: the gender class of a subject noun group, its
// number, and whether its head is a feminine noun in -ść.
struct TPodmiotZdania {
    TRodzaj GenderClass = TRodzaj::MasculinePersonal;
    TLiczba Number = TLiczba::None;
    std::int32_t FeminineSc = 0;
};

// The subjects of the latest clauses, oldest first, at most 30.
class TPodmiotyZdan {
  public:
    static constexpr int kMaxCount = 30;

    void Add(TRodzaj genderClass, TLiczba number, int feminineSc);
    // Record i, which becomes current; the current record out of range
    // (null when there is none).
    TPodmiotZdania* Item(int i);
    int Count() const { return static_cast<int>(items_.size()); }
    TPodmiotZdania* Current() const { return current_; }

  private:
    std::vector<std::unique_ptr<TPodmiotZdania>> items_;
    TPodmiotZdania* current_ = nullptr;
};

class TWypowiedzenia : public TZagniezdzoneWypowiedzenia {
  public:
    // Throws std::invalid_argument for a source language other than Polish
    // or Russian.
    TWypowiedzenia(TBaseThread* owner, TKontekstTlumaczenia& context);
    TWypowiedzenia(TBaseThread* owner, std::unique_ptr<TKontekstTlumaczenia> context);
    ~TWypowiedzenia() override;
    TWypowiedzenia(const TWypowiedzenia&) = delete;
    TWypowiedzenia& operator=(const TWypowiedzenia&) = delete;

    TBaseThread* Owner = nullptr; // not owned
    const unsigned char Language; // source language of the text
    TCustomWypowiedzenie* Current = nullptr;
    TPodmiotyZdan Subjects;
    // How deep in brackets this list stands: 0 for a text's own utterances.
    int NestingDepth = 0;
    // The paragraph being cut is about software (untTransRodzajTekstu.h); a
    // bracketed list takes it from the paragraph it stands in.
    bool SoftwareText = false;
    // The paragraph gives several instructions in a row (a recipe, the steps
    // of a task): its imperatives are said to no one in particular.
    bool InstructionText = false;

    int Count() const override { return static_cast<int>(items_.size()); }
    TCustomWypSlowa* WordListOf(int i) override;
    // Utterance i, which becomes Current; null out of range (Current stays).
    TWypowiedzeniePl* GetUtterance(int i);
    // Appends an empty utterance, which becomes Current; its index.
    int AddUtterance();
    bool Delete(int i);
    void Clear();
    // The owner has been asked to stop.
    bool Aborted() const;

    // Appends the utterances of text (engine form) whose Unicode form
    // wideText has the same length and positions (an empty wideText is read
    // as text itself). startsSentence: the first utterance begins a
    // sentence; offset: the 0-based position of text's first character in
    // the document, so that words and utterances carry absolute positions.
    void SplitText(std::string_view text, std::u16string_view wideText, bool startsSentence, int offset);
    // The same cut one utterance at a time, so that a worker translates and
    // frees each utterance before the next is made: a paragraph of any
    // length then holds the working memory of one utterance, not of all.
    // BeginSplit takes the arguments of SplitText; text and wideText must
    // stay valid until SplitNext gives false. SplitNext appends the next
    // utterance (Current), false at the text's end.
    void BeginSplit(std::string_view text, std::u16string_view wideText, bool startsSentence, int offset);
    bool SplitNext();
    // Deletes every utterance but the last.
    void DeleteAllButLast();

    // The longest archived sentence that text begins with: its length (0
    // when none) and its first translation.
    int MatchArchivedSentence(std::string_view text, std::string& translation) const;
    // The longest multiword dictionary entry text begins with; 0 when none.
    // capital: the text stands at the start of a sentence.
    int MatchPhrase(std::string_view text, bool capital) const;

    TKontekstTlumaczenia& Context() const { return *context_; }
    // The settings the list reads: the context's copy.
    const TUstawieniaSilnika& Settings() const;

  private:
    // Where SplitNext stands in the text begun, and what the cut so far
    // leaves for the next utterance.
    struct TStanPodzialu {
        std::string_view Text;
        std::u16string_view Wide;
        int Offset = 0;
        int Start = 1; // 1-based position of the next utterance
        bool NextStartsSentence = false;
        bool PendingDash = false;
        bool PendingQuote = false;
        unsigned char Closing = 0; // the bracket an unnested opening waits for
    };

    std::unique_ptr<TKontekstTlumaczenia> ownedContext_;
    TKontekstTlumaczenia* context_;
    std::vector<std::unique_ptr<TWypowiedzeniePl>> items_;
    TStanPodzialu split_;
};

// The utterance list that holds the word list of word, null for a word
// outside any list.
TWypowiedzenia* UtteranceListOf(const TCustomWypSlowo& word);

} // namespace pramik2
