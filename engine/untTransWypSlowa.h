// SPDX-License-Identifier: GPL-3.0-or-later
// The words of one utterance in order, the source texts around each word, the
// phrase groups the transfer rules build over runs of words, and the sentence
// variants. Base classes of every pair's word list and group: the pair's list
// supplies the factories (slots 4 and 5) and the output of a word (slot 6).
//
// Invalid indexes make every operation do nothing (false where it returns a
// Boolean); getters return the defaults owned by the list. A rule that writes
// into the default word or default group changes only those defaults.
#pragma once

#include "engine/untTransWypSlowo.h"
#include "engine/untTransWypTypy.h"
#include "engine/untTransZnaczenia.h"
#include "grammar/untGenXTypy.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

class TCustomWypowiedzenie;
class TKontekstTlumaczenia;

// The text of the word a Russian spaced dash becomes inside its sentence
// (Москва — столица России): the em dash of cp1251 and cp1250.
inline constexpr std::string_view kCopulaDash = "\x97";

// A phrase group over the words First..Last() of its list.
class TCustomWypGrupa {
  public:
    using TOnTypeChanged = std::function<void(TCustomWypGrupa&)>;

    explicit TCustomWypGrupa(TCustomWypSlowa* owner = nullptr) : Owner(owner) {}
    virtual ~TCustomWypGrupa() = default;
    TCustomWypGrupa(const TCustomWypGrupa&) = delete;
    TCustomWypGrupa& operator=(const TCustomWypGrupa&) = delete;

    TFlagiGrupy Flags;
    int PersonNumber = 0;
    int Person = 0;
    int Form = 0;
    int TenseCode = 0;
    TLiczba SourceNumber = TLiczba::None;
    TLiczba TargetNumber = TLiczba::None;
    TRodzaj SourceGender = TRodzaj::None;
    TRodzaj TargetGender = TRodzaj::None;
    std::string CaseString;
    std::string ChosenCaseString;
    TPrzypadek SourceCase = TPrzypadek::None;
    TPrzypadek ChosenCase = TPrzypadek::None;
    TRodzajCasus GenderCases;
    std::vector<std::string> BeforeTexts;
    std::vector<std::string> AfterTexts;
    TOnTypeChanged OnTypeChanged;
    TCustomWypSlowa* Owner = nullptr;
    unsigned char Kind = kGroupDefault;
    unsigned char GroupType = 0;

    // First and last word of the group (-1 for the default group). The
    // group's words point at it; only the list and SetFirstWord /
    // SetLastWord, which keep the two in step, move the bounds.
    int First() const { return first_; }
    int Last() const { return last_; }

    virtual bool AfterPreposition() const;
    virtual bool CanBeSubject() const;

    // Position in the owner's group list; -1 for the default group.
    int Index() const;
    void SetFirstWord(int i);
    void SetLastWord(int i);
    void SetType(int t);
    void IncludeFlag(TFlagaGrupy flag) { Flags.Add(static_cast<int>(flag)); }
    void ExcludeFlag(TFlagaGrupy flag) { Flags.Remove(static_cast<int>(flag)); }
    void IncludeFlags(const TFlagiGrupy& set) { Flags |= set; }
    void ExcludeFlags(const TFlagiGrupy& set) { Flags -= set; }
    bool HasFlag(TFlagaGrupy flag) const { return Flags.Has(static_cast<int>(flag)); }
    bool HasAnyFlag(const TFlagiGrupy& set) const { return !(Flags & set).Empty(); }

  private:
    friend class TCustomWypSlowa;
    int first_ = -1;
    int last_ = -1;
};

class TCustomWypSlowa {
  public:
    using TOnGroupChanged = std::function<void(TCustomWypSlowa&, int group, int firstWord)>;

    // context: the translation the list belongs to (the detached context
    // when null); it must outlive the list.
    explicit TCustomWypSlowa(TCustomWypowiedzenie* utterance = nullptr,
                             TKontekstTlumaczenia* context = nullptr);
    virtual ~TCustomWypSlowa();
    TCustomWypSlowa(const TCustomWypSlowa&) = delete;
    TCustomWypSlowa& operator=(const TCustomWypSlowa&) = delete;

    TCustomWypowiedzenie* Utterance = nullptr;
    // The utterance stands in a text about software (help pages, program
    // messages): words take their computing senses and the reader is
    // addressed as help addresses them (see untTransRodzajTekstu.h).
    bool SoftwareText = false;
    std::string LeadingText;
    std::string ClosingText;
    TZdania Variants;
    int VariantCounter = 0;
    TOnGroupChanged OnGroupChanged;
    TCustomWypSlowo::TOnChosen OnWordChosen;

    TKontekstTlumaczenia& Context() const;
    void SetContext(TKontekstTlumaczenia* context) { context_ = context; }

    // ---- virtual slots ----
    virtual void PutWord(int i, std::unique_ptr<TCustomWypSlowo> word);
    virtual TCustomWypGrupa* GetGroup(int g) const;
    virtual void PutGroup(int g, std::unique_ptr<TCustomWypGrupa> group);
    virtual std::unique_ptr<TCustomWypSlowo> NewWord();
    virtual std::unique_ptr<TCustomWypGrupa> NewGroup();
    // The base writes the translation's fixed text, else its words without
    // their codes; with no translation (-1 or out of range) the word's text.
    // Target text of translation `translation` of word i: the feature
    // resolution, derivation periphrases and one generator call per line of
    // the translation's words. An invalid translation gives the word's own
    // text (converted by the settings where they ask for it).
    virtual void WordOutputText(int i, int translation, std::string& text);
    // Whether the group of word i holds an adjective besides word i.
    bool GroupHasAdjective(int i) const;
    // The word whose group is the subject of the clause of word i and that
    // group's head; -1, -1 when none.
    void FindClauseSubject(int i, int& subject, int& subjectHead) const;
    // The words that give word i its gender, form, person, case and number.
    void FeatureSources(int i, int& gender, int& form, int& person, int& caseSource, int& number) const;
    // Walks from the group of word i over groups of the given kind (0 noun,
    // 1 verb, -1 any) while the group reached has groupFlag; the head of the
    // group reached, -1 when the starting group lacks the flag.
    int FollowGroupLink(int i, int kind, TFlagaGrupy groupFlag, int steps, bool leftward) const;
    // The head of the real group of word i (its word with the head flag,
    // else its first word); -1 when word i is in no real group.
    int GroupHeadOf(int i) const;

    int Count() const { return static_cast<int>(words_.size()); }
    TCustomWypSlowo* GetWord(int i) const { return ValidWord(i) ? &W(i) : DefaultWord(); }
    // The words in order, for the utterance's direct word access.
    const std::vector<std::unique_ptr<TCustomWypSlowo>>& WordRecords() const { return words_; }
    int GroupCount() const { return static_cast<int>(groups_.size()); }
    TPrzedPo& BeforeAfter(int i);
    int IndexOfWord(const TCustomWypSlowo* word) const;
    int IndexOfGroup(const TCustomWypGrupa* group) const;
    // Made through the factory slots on first use, so that they are of the
    // pair's classes (a constructor cannot reach a derived class's slots).
    TCustomWypSlowo* DefaultWord() const;
    TCustomWypGrupa* DefaultGroup() const;
    void Clear();

    void AddToken(std::string_view text, std::string_view before, const TCechySlowa& flags, int end,
                  int start, bool sentenceStart, std::u16string_view wideText, std::string_view after);
    // AddToken at position i (0..Count): how token preparation puts the parts
    // it splits off a word right after that word. A token put between two
    // words of a group joins the group; groups after it move up.
    void InsertToken(int i, std::string_view text, std::string_view before, const TCechySlowa& flags, int end,
                     int start, bool sentenceStart, std::u16string_view wideText, std::string_view after);
    bool InsertWord(int i, std::string_view text, bool joinStart, bool joinEnd);
    void MoveWord(int i, int to);
    void MoveGroup(int i, int to);
    bool DeleteWord(int i);
    int AddGroup(int i, unsigned char kind);
    bool DeleteGroup(int g);
    void FixSpacing();
    bool OpensSentence(int i);
    void GroupTexts(int i, std::string& before, std::string& after) const;
    void PassSentenceStart();
    void GroupTypeChanged(TCustomWypGrupa& group);

    // Variant count (the product of the translation counts, nested lists
    // included; 2147483647 on overflow); rebuilds the variant list, at most
    // 1000 variants.
    int BuildSentenceVariants();
    void VariantText(int v, std::string& text);
    void ApplyVariant(int v);

  private:
    bool ValidWord(int i) const { return i >= 0 && i < Count(); }
    TCustomWypSlowo& W(int i) const { return *words_[static_cast<std::size_t>(i)]; }
    TPrzedPo& A(int i) const { return *around_[static_cast<std::size_t>(i)]; }
    void InsertAt(int i, std::unique_ptr<TCustomWypSlowo> word, std::unique_ptr<TPrzedPo> around);
    void RecomputeGroupBounds();
    void ShiftGroupsForNewWord(int i, TCustomWypSlowo& word, bool joinStart, bool joinEnd);
    void ResetCounters(int upTo);
    void AddVariant();
    bool AdvanceNested(int i);
    static void EnsureBlankBetween(TPrzedPo& earlier, TPrzedPo& later, bool toLater);
    // Moves the blanks that end from's text after the word to the end of to's
    static void MoveTrailingBlanks(TPrzedPo& from, TPrzedPo& to);
    // Before words change places between first and last: the quotes that
    // open before first and close after last stay around the span.
    void KeepQuotesInPlace(int first, int last, bool firstMoves);

    std::vector<std::unique_ptr<TCustomWypSlowo>> words_;
    std::vector<std::unique_ptr<TPrzedPo>> around_;
    std::vector<std::unique_ptr<TCustomWypGrupa>> groups_;
    TPrzedPo* currentAround_ = nullptr;
    std::unique_ptr<TPrzedPo> defaultAround_;
    void CreateDefaults() const;
    mutable std::unique_ptr<TCustomWypSlowo> defaultWord_;
    mutable std::unique_ptr<TCustomWypGrupa> defaultGroup_;
    int variantCount_ = 1; // result of the last BuildSentenceVariants
    TKontekstTlumaczenia* context_ = nullptr;
};

} // namespace pramik2
