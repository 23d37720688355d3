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

#include <cstdint>
#include <string>
#include <string_view>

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
    // The base knows no tokens and no construction kinds; the queries of the
    // transfer rules fill them in.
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

    // The word at i, or the list's default word outside the list.
    TCustomWypSlowo& Word(int i);
    bool ValidWord(int i);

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
};

} // namespace pramik2
