// SPDX-License-Identifier: GPL-3.0-or-later
// One utterance: a sentence or a sentence part cut by the splitter. It keeps
// its source span, the splitter's flags and the archive data, and offers the
// virtual operations through which the driver and the transfer rules work on
// it. A language pair derives from it and owns the word list (slot 0).
//
// The three phases every worker runs (transfer, generation, finish) reach the
// utterances nested in the words as well; the pair's override does its own
// work first and then calls the base, so a parent is processed before its
// nested utterances. Out-of-range word indexes reach the list's default word
// and yield false or -1; nothing raises.
#pragma once

#include "engine/WordMatch.h"
#include "engine/untTransWypTypy.h"
#include "foundation/ByteSet.h"
#include "foundation/FeatureSet.h"
#include "grammar/untGenXTypy.h"
#include "grammar/untGramKody.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

class TCustomWypSlowa;
class TCustomWypSlowo;
class TWypowiedzenia;

class TCustomWypowiedzenie {
  public:
    explicit TCustomWypowiedzenie(TWypowiedzenia* owner = nullptr) : Owner(owner) {}
    virtual ~TCustomWypowiedzenie() = default;
    TCustomWypowiedzenie(const TCustomWypowiedzenie&) = delete;
    TCustomWypowiedzenie& operator=(const TCustomWypowiedzenie&) = delete;

    TWypowiedzenia* Owner = nullptr; // not owned
    std::int32_t SourceStart = 0;    // absolute, 0-based
    std::int32_t SourceEnd = 0;      // one past the last character
    bool ContinuesQuote = false;
    bool EndsWithQuote = false;
    bool StartsWithDash = false;
    bool Archived = false;
    std::string SourceText;
    std::string ArchivedSource;
    std::string ArchivedTranslation;

    // ---- virtual slots ----
    virtual TCustomWypSlowa& Words() = 0;
    virtual void MakeGroupHead(int i);
    // A token of a collocation template; the words a construction kind
    // 0..19 covers around word i (-1, -1 when none).
    virtual bool MatchesToken(int i, std::string_view token);
    virtual void ConstructionSpan(int i, int kind, int& first, int& last);
    virtual bool IsQuestion();
    virtual bool IsVerbGroupWord(int i);
    virtual int InfinitiveAt(int i) = 0;
    virtual bool IsFiniteVerb(int i) = 0;
    virtual bool IsAdjectivalGroup(int i) = 0;
    virtual int ClauseSubject(int i, int mode) = 0;
    // The phases: the base runs the same phase on the nested utterances of
    // every word, in word order. Callers ignore the result.
    virtual int Transfer(int mode);
    virtual int Generate();
    virtual int Finish();

    // The owner list reports a stop request (never without an owner).
    bool Aborted() const;
    // The languages of the utterance: those of its translation context.
    TJezyk SourceLang();
    TJezyk TargetLang();

    // The word at i, or the list's default word outside the list. The rules
    // ask these for nearly every test, so they reach the list's words
    // directly rather than through the Words and GetWord slots.
    TCustomWypSlowo& Word(int i) {
        return ValidWord(i) ? *(*words_)[static_cast<std::size_t>(i)] : DefaultWord();
    }
    bool ValidWord(int i) {
        if (!words_) BindWords();
        return i >= 0 && static_cast<std::size_t>(i) < words_->size();
    }

    // s occurs in the text after the last word or in the closing text.
    bool EndsWith(std::string_view s);
    bool InVerbGroup(int i);

    // Clears the meanings of word i and looks it up again as form. On success
    // with a meaning: the lemma becomes the first meaning's text, a category
    // above 0 is given to every meaning and to the word, a non-empty newSource
    // replaces the word's text. False for an invalid index.
    bool LookUpWordAs(int i, std::string_view form, std::string_view newSource, int category);
    // Some word here or in a nested utterance (depth first) has more than one
    // translation.
    bool HasAmbiguousWord();
    // Fuzzy match of the whole utterance in the engine's sentence archive,
    // driven by the archive percentage setting; 100 tries nothing.
    void MatchArchivePattern();

    // Rules on the generated target text; each acts only for its target
    // language.
    void ApplyPolishPrepositionVowels();
    void ApplyRussianPrepositionVowels();
    void InsertPolishClauseCommas();
    void PlacePolishSieAfterClitics();

    // ---- queries of the transfer rules ----
    // An invalid word index makes a test false; a search steps over it as
    // its row says. Sets: categories 0..255 and group kinds and types as
    // byte sets, word classes as a 32-bit mask (bit k for class k).

    // Word tests.
    bool IsWordIndex(int i) { return ValidWord(i); }
    bool IsLastWord(int i);
    bool InGroup(int i);
    bool CategoryIn(int i, const ByteSet& set);
    bool CategoryIs(int i, int c);
    bool ClassIn(int i, TZbiorKlas mask);
    bool ClassIs(int i, int c);
    bool WordIn(int i, std::string_view list, TWordMatch match = TWordMatch::Exact);
    bool WordIs(int i, std::string_view word, TWordMatch match = TWordMatch::Exact);
    bool PhraseIn(int i, int n, std::string_view list);
    bool WordsAre(int i, std::initializer_list<std::string_view> words);
    bool WordInList(int i, std::string_view list);
    bool WordEquals(int i, std::string_view s);
    bool HasFlag(int i, TFlagaSlowa flag);
    bool HasAllFlags(int i, const TCechySlowa& set);
    bool HasAnyFlag(int i, const TCechySlowa& set);
    bool StartsClause(int i);
    bool WordInCategory(int i, std::string_view name);

    // Searches: each returns the index where it stopped.
    int SkipClasses(int i, TZbiorKlas mask, bool backward);
    int SkipCategories(int i, const ByteSet& set, bool backward);
    int SkipWords(int i, std::string_view list, bool backward);
    int FindClass(int i, TZbiorKlas mask, bool backward);
    int FindCategory(int i, const ByteSet& set, bool backward);
    int FindWord(int i, std::string_view list, TWordMatch match, bool backward);
    int FindWordInList(int i, std::string_view list, bool backward);

    // Spans; -1 where there is none.
    void ClauseSpan(int i, int& first, int& last);
    int ClauseWalkEnd(); // the number of words
    // Calls f(start, first, last) for each clause in order; start is the word
    // the walk stands on, which the clause queries take.
    template <class F> void ForEachClause(F&& f) {
        for (int i = 0; i < ClauseWalkEnd();) {
            int first, last;
            ClauseSpan(i, first, last);
            if (first < 0 || last < i) {
                ++i;
                continue;
            }
            f(i, first, last);
            i = last + 1;
        }
    }
    int ClauseStart(int i);
    int ClauseEnd(int i);
    void ClauseSpanLimited(int i, bool untilSubjectGroup, bool untilVerbWord, int& first, int& last);
    int FindWordInRange(int from, int to, std::string_view list, TWordMatch match = TWordMatch::Exact);
    int FindWordInClause(int i, std::string_view list, TWordMatch match = TWordMatch::Exact);

    // Group tests.
    bool InNounGroup(int i);
    bool InPlainNounGroup(int i);
    bool InPrepositionalGroup(int i);
    bool IsPrepositionBeforeGroup(int i);
    int GroupStart(int i);
    int GroupEnd(int i);
    bool IsGroupStart(int i);
    bool IsGroupEnd(int i);
    bool IsOneWordGroup(int i);
    bool IsNounGroupStart(int i);
    bool IsNounGroupEnd(int i);
    bool IsOneWordNounGroup(int i);
    bool IsVerbGroupStart(int i);
    bool GroupTypeIn(int i, const ByteSet& types);
    bool GroupTypeIs(int i, int t);
    bool GroupOfWordHasFlags(int i, const TFlagiGrupy& set);
    bool GroupOfWordHasFlag(int i, TFlagaGrupy flag);
    bool IsGroupIndex(int g);
    bool GroupHasFlags(int g, const TFlagiGrupy& set);
    bool GroupCaseIn(int i, std::string_view cases, bool firstOnly);
    bool GroupCaseAndGenderIn(int i, std::string_view cases, const ByteSet& genders);
    bool GroupCaseInNoGender(int i, std::string_view cases);
    int NounGroupHead(int i);
    // The first word of the first group met from i (kinds and types empty:
    // any), -1 when none lies in the range (the clause of i with inClause).
    int FindGroup(int i, const ByteSet& kinds, const ByteSet& types, bool backward, bool inClause,
                  bool beyondOwnGroup);
    int FindGroupNearby(int i, const ByteSet& kinds, const ByteSet& types, bool preferForward,
                        bool beyondOwnGroup);
    int DiscontinuousPartner(int i);

  private:
    void BindWords();
    TCustomWypSlowo& DefaultWord();
    // The word list's own vector: the list a pair returns from Words() is a
    // member of the utterance and lives as long as it.
    const std::vector<std::unique_ptr<TCustomWypSlowo>>* words_ = nullptr;
};

} // namespace pramik2
