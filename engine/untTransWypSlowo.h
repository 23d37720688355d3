// SPDX-License-Identifier: GPL-3.0-or-later
// One word (token) of an utterance: its source text and the texts around it,
// its readings from the dictionaries (meanings), grammar state and flags, the
// translations offered for it and the one chosen, and the utterances nested
// in it. The base class of every pair's word; the pair's word fills the
// virtual slots that need its languages (token preparation, look-up, grammar
// readings, sub-record choice, translations).
//
// Out-of-range indexes are ignored: selection resets the text, queries return
// empty or -1. Nothing raises.
#pragma once

#include "engine/WordMatch.h"
#include "engine/untTransWypTypy.h"
#include "engine/untTransZnaczenia.h"
#include "foundation/ByteSet.h"
#include "grammar/untGenXTypy.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

class TCustomWypSlowa;
class TCustomWypGrupa;
class TKontekstTlumaczenia;
class TCustomWypSlowo;
class TTransSlownikZnaczenie;

// The utterances nested in a word (a quotation, a bracketed insertion). The
// utterance list of the driver implements it; the word model needs only the
// word list of each nested utterance.
class TZagniezdzoneWypowiedzenia {
  public:
    virtual ~TZagniezdzoneWypowiedzenia() = default;
    virtual int Count() const = 0;
    // Word list of nested utterance i; null out of range.
    virtual TCustomWypSlowa* WordListOf(int i) = 0;
};

// Makes the nested utterance list of a word on first use. The driver installs
// it; without one a word gets no nested list.
using TZagniezdzoneFabryka = std::function<std::unique_ptr<TZagniezdzoneWypowiedzenia>(TCustomWypSlowo&)>;
void SetNestedUtterancesFactory(TZagniezdzoneFabryka factory);

// Whether a lower-case text is a well-formed Roman numeral (1..3999).
bool IsRomanNumeral(std::string_view lower);
// An e-mail or web address, or a file name: written as it stands, in no
// other script.
bool LooksLikeAddress(std::string_view text);

// The features with which a word's translation was last generated.
struct TGenerationRecord {
    TLiczba Number = TLiczba::None;
    TPrzypadek Case = TPrzypadek::None;
    TRodzaj Gender = TRodzaj::MasculinePersonal;
    int SourceForm = 0;
    int Person = 0;
    int Form = 0;
    TRodzaj SubjectGender = TRodzaj::MasculinePersonal;
    TLiczba SubjectNumber = TLiczba::None;
    unsigned char WordClass = 0;
    unsigned char Filled = 0; // '1' once written
};

// How a Russian number governs the words counted after it when
// the phrase stands in the nominative or accusative: after five and more (and
// 11-14) the genitive plural; after two to four (and a fraction) a noun
// takes the genitive singular, its modifiers the genitive plural.
inline constexpr int kRussianCountedGenitivePlural = 1;
inline constexpr int kRussianCountedTwoToFour = 4;
int RussianNumeralClass(double number);

class TCustomWypSlowo {
  public:
    using TOnChosen = std::function<void(TCustomWypSlowo&, int)>;

    explicit TCustomWypSlowo(TCustomWypSlowa* owner = nullptr);
    virtual ~TCustomWypSlowo();
    TCustomWypSlowo(const TCustomWypSlowo&) = delete;
    TCustomWypSlowo& operator=(const TCustomWypSlowo&) = delete;

    TCustomWypSlowa* Owner = nullptr;
    std::string Text;
    std::string InitialText;
    std::string Lemma;
    std::u16string WideText;
    int Category = kCategoryNotSet;
    int SecondCategory = kSecondCategoryNone;
    unsigned char WordClass = kClassNone;
    unsigned char AltWordClass = kClassNone;
    TZbiorKlas ClassMask = 0;
    TRodzaj Gender = TRodzaj::None;
    TRodzaj TargetGender = TRodzaj::None;
    ByteSet GenderSet;
    std::string CaseString;
    TPrzypadek CaseOverride = PrzypadekFromStored(-1); // none
    TLiczba Number = TLiczba::Unset;
    TLiczba TargetNumber = TLiczba::Unset;
    int Degree = 0;
    int Person = 0;
    int PersonOverride = 0;
    int FormCode = 0;
    int TenseOverride = -1;
    TLiczba SubjectNumber = TLiczba::Unset;
    TRodzaj SubjectGender = TRodzaj::None;
    int SubjectPerson = -1;
    TRodzajCasus GenderCases;
    ByteSet PersonSet;
    ByteSet FormSet;
    // Agreement class of a numeral: for a Polish target the class of
    // NumeralAgreementClass; for a Russian target one of the kRussianCounted
    // values below.
    int NumeralClass = 0;
    unsigned char ValencyCode = 0;
    int StartPos = 0;
    int EndPos = 0;
    bool SentenceStart = false;
    bool CapitalisedSource = false;
    bool EachWordCapitalised = false;
    bool AllCapsSource = false;
    TCechySlowa Flags;
    double NumberValue = 0;
    unsigned char PositionCode = 0;
    bool Emitted = true;
    bool Translatable = true;
    std::string NumberText;
    bool Resolved = false;
    bool NotFound = false;
    // The source wrote the feminine ending in brackets after the masculine
    // form (сделал(а), готов(а)): the word is read in the feminine, and a
    // translation that has both forms writes them alike (zrobił(a)).
    bool BothGenders = false;
    // Set while the text is analysed as the splitter took it from the source,
    // parts included: only a typed token can be an identifier or carry an
    // accelerator mark, never a key a rule looks up ("w1", "może1").
    bool AnalysingSourceToken = false;
    bool MeaningChosen = false;
    int ChosenTranslation = -1;
    TTlumaczenia Translations;
    std::string OutputText;
    // The language of the word's output text (the source language for a word
    // written as it stands). Never the direction of the translation, which
    // only the context tells.
    unsigned char TargetLanguage;
    std::vector<std::string> FoundBefore;
    std::vector<std::string> FoundAfter;
    std::string TextBefore;
    std::string TextAfter;
    std::string Markers;
    std::string InsertedBefore;
    std::string InsertedAfter;
    TGenerationRecord GenerationRecord;
    std::string ListBefore;
    std::string ListAfter;
    std::string FoundText2;
    int TranslationCounter = 0;
    TZnaczenia Meanings;
    // Senses collected for a meaning; they belong to the meaning's entry copy.
    std::vector<TTransSlownikZnaczenie*> Senses;
    std::unique_ptr<TZagniezdzoneWypowiedzenia> NestedUtterances;
    TOnChosen OnChosen;

    // The context of the translation: the word list's; for a word outside
    // any list the one given to SetContext, else the detached context.
    TKontekstTlumaczenia& Context() const;
    void SetContext(TKontekstTlumaczenia* context) { context_ = context; }

    // ---- virtual slots ----
    virtual void SetCategory(int c);
    virtual void SetSecondCategory(int c) { SecondCategory = c; }
    virtual void PrepareToken() {}
    virtual bool LookUp(std::string_view text, bool relaxed, bool lookUpOnly);
    virtual void OrderMeanings() {}
    virtual void ReadMeaningsGrammar() {}
    // The base takes the meaning's chosen sub-record, else the first one; -1
    // when the meaning is invalid or its entry has none.
    virtual int ChooseSubrecord(int i, bool strict, bool anyClass);
    virtual bool CollectSenses(int i, int subrecord, bool addRest, bool keepGoing);
    // The base keeps the group pointer itself so that the list's group
    // operations work on any word. Only the list and its groups set it (slot
    // 9 is private), so a rule cannot break the tie between a group's bounds
    // and its words.
    virtual TCustomWypGrupa* Group() const { return group_; }
    virtual void ResetText(std::string_view text);
    virtual void IncludeFlag(TFlagaSlowa flag) { AddWordFlag(Flags, flag); }
    virtual void PruneMeanings() {}
    virtual void BuildTranslations() {}

    // ---- flags and text tests ----
    void IncludeFlags(const TCechySlowa& set) { Flags |= set; }
    void ExcludeFlag(TFlagaSlowa flag) { Flags.Remove(static_cast<int>(flag)); }
    void ExcludeFlags(const TCechySlowa& set) { Flags -= set; }
    bool HasFlag(TFlagaSlowa flag) const { return HasWordFlag(Flags, flag); }
    // Written from WideText, exactly as the source has it: characters no code
    // page holds, or a verbatim token (a placeholder, a path, an identifier).
    bool WrittenFromSource() const {
        return HasFlag(TFlagaSlowa::Unmappable) || HasFlag(TFlagaSlowa::Verbatim);
    }
    bool HasAnyFlag(const TCechySlowa& set) const { return !(Flags & set).Empty(); }

    int Index() const;
    TZagniezdzoneWypowiedzenia* EnsureNestedUtterances();
    void SetText(std::string_view s) { Text = std::string(s); }
    void SetTextAndAnalyse(std::string_view s);
    // Keyed re-analysis: the word is looked up again under key (a homograph
    // key such as "w1", "o2", "nado2"), also when key is its text already.
    // When the key finds no meaning the word is analysed again under the
    // text it had, so that a key missing from the dictionaries is never what
    // gets printed. True when the key gave the word a meaning.
    bool ReanalyseAsKey(std::string_view key);
    bool TextInList(std::string_view angleList, TWordMatch match = TWordMatch::Exact) const;
    bool TextIs(std::string_view word, TWordMatch match = TWordMatch::Exact) const;
    void AddInsertedBefore(std::string_view s);
    void AddMarker(std::string_view s);
    bool HasChoice() const { return Translatable && Translations.Count() > 1; }
    void TakeFoundEntry(const TZnajdzOpcje& options);
    bool LookUpWord();

    // ---- numbers and addresses ----
    void DetectNumber();
    bool DetectRomanNumeral(bool upperOnly);
    bool DetectAddress();
    // Marks the word as a verbatim token of the source.
    void MakeVerbatim();

    // ---- meaning selection ----
    void SelectFirstMeaning(bool keep);
    void SelectMeaning(int i, bool keep);
    bool SelectMeaningOfClass(int wordClass);
    bool SelectMeaningByLemma(std::string_view lemma, bool keep);
    bool SelectMeaningInCategories(const ByteSet& categories, bool keep);
    void RecategorizeMeanings(const ByteSet& categories, int c);
    bool HasMeaningOfClass(int wordClass) const;

    // ---- translations ----
    int TranslationCount() const { return Translations.Count(); }
    std::string TranslationText(int i);
    std::string ChosenTranslationText() { return TranslationText(ChosenTranslation); }
    std::string FullTranslationText(int i);
    std::string TranslationNote(int i);
    void CacheOutputText() { OutputText = ChosenTranslationText(); }
    void SelectTranslation(int i);
    bool FitsProfile(int i);
    TZbiorKlas WordClassSet() const;

    // ---- equivalents ----
    std::string FirstEquivalent(bool firstOnly);
    std::string EquivalentCodeOfClasses(bool keepMark, TZbiorKlas classMask);
    bool EquivalentGovernment(std::string& preposition, int& caseNumber, std::string_view caseString);
    // The first government pattern, over the dictionary meanings in order,
    // with the source preposition given and a source case in caseString;
    // with a preposition, failing that, any of its patterns. Null when none.
    const TTransSlownikRekcja* MatchingGovernment(std::string_view preposition, std::string_view caseString);
    // The source case (1..7) of the first government pattern without a
    // preposition that a group of caseString can take; 0 when none.
    int BareGovernedSourceCase(std::string_view caseString);
    TRodzaj EquivalentTargetGender();
    TLiczba EquivalentTargetNumber();
    void ForceEquivalent(std::string_view text);
    // ForceEquivalent for a word an earlier rule may have forced already:
    // the senses preferred before no longer stand beside the new one.
    void ReplaceEquivalent(std::string_view text);

  private:
    friend class TCustomWypSlowa;
    friend class TCustomWypGrupa;

    bool FirstEquivalentGenderAndNumber(TRodzaj& gender, TLiczba& number);
    virtual void SetGroup(TCustomWypGrupa* group) { group_ = group; }

    // Usable meanings: those not from a user dictionary. Runs slots 6 and 7 on
    // meaning i; false when it has no sub-record.
    bool PrepareSenses(int i);
    void TakeMeaning(int i, bool keep);
    void ReadGroupNumberGender(const TTlumaczenie& t, bool polishTarget);

    // The text as the rules' word tests read it: with the stress folded for a
    // Russian source (a word keeps the stress its entry spells), without its
    // homonym number and in lower case where the test asks. The rules ask
    // some hundred times per word, so the forms are made once and kept with
    // the text they were made from; a form without the number is a prefix of
    // the form with it, and lowering maps byte to byte.
    std::string_view MatchText(TWordMatch match, bool fold) const;

    TCustomWypGrupa* group_ = nullptr;
    TKontekstTlumaczenia* context_ = nullptr;
    struct TMatchForms {
        std::string From;
        bool Folded = false;
        bool Lowered = false;
        std::string Text;     // From, folded when Folded
        std::string Lower;    // Text in lower case, made when first asked
        std::size_t Bare = 0; // Text's length without a homonym number
    };
    mutable TMatchForms match_;
    void RemakeMatchForms(bool fold) const;
};

} // namespace pramik2
