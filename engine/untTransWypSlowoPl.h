// SPDX-License-Identifier: GPL-3.0-or-later
// The word, word list and phrase group of the Russian-Polish pair.
//
// TWypSlowoPl fills the language slots of the word: token preparation (quotes
// and punctuation peeled off, numbers, Latin-script Russian, addresses,
// splits at "/", "-" and apostrophes), the dictionary look-up cascade over
// the engine's user dictionary, surface-form dictionary, word-form index and
// main dictionary, the extra participle and verbal-noun readings of a Polish
// source and the ordering of the meanings.
//
// TWypSlowaPl and TWypGrupaPl are the pair's list and group; the list makes
// its words and groups of the pair's classes.
#pragma once

#include "engine/untPamiecWyszukan.h"
#include "engine/untTransWypSlowa.h"
#include "engine/untTransWypSlowo.h"
#include "grammar/untZnajdzOpcje.h"

#include <memory>
#include <string>
#include <string_view>

namespace pramik2 {

class TTransSlownikGlowny;
class TTransSlownikSlowo;
class TPrzedPo;

// One row of the participle table: a form ending, what replaces it to give
// the form the word-form index holds, that form's index code and the
// category the reading gets.
struct TWierszImieslowu {
    std::string_view Ending;
    std::string_view Replacement;
    int IndexCode;
    int Category;
};

// The rows in the order they are tried.
const std::vector<TWierszImieslowu>& ParticipleTable();

class TWypSlowoPl : public TCustomWypSlowo {
  public:
    explicit TWypSlowoPl(TCustomWypSlowa* owner = nullptr);

    // The pronoun dropped before this word (kept for the output).
    std::string DroppedPronoun;
    // The dropped pronoun is said again at the head of its clause (Kiedy
    // wróciłem, szybko zjadłem: Когда я вернулся, я быстро поел).
    bool PronounOpensClause = false;

    void PrepareToken() override;
    bool LookUp(std::string_view text, bool relaxed, bool lookUpOnly) override;
    void OrderMeanings() override;
    void ResetText(std::string_view text) override;
    // The sub-record of meaning i that fits the word's class and verb
    // flags; -1 when none does.
    int ChooseSubrecord(int i, bool strict, bool anyClass) override;
    void PruneMeanings() override;
    void ReadMeaningsGrammar() override;

    // Reads meaning i with category c (its own category when c < 1).
    void ReadMeaningGrammar(int i, int c);
    void RereadFirstMeaningGrammar(int c);
    void CountPluralOnlyAsPlural();
    // The word takes the first meaning's nominal / verbal reading.
    void MergeNominalGrammar();
    void MergeVerbGrammar();
    // The case of the first government pattern among the senses that would
    // be translated; 0 when none has one.
    int EquivalentGovernedCase();
    // The cases the word governs (a preposition): the case digits of the
    // marked word of the first meaning's entry that has one ("do_``2 ...":
    // "2"), each followed by the plural letter of its case ("2B"). Empty when
    // no entry marks any.
    void GovernedCases(std::string& cases) const;
    void BuildTranslations() override;

    // Readings of a Polish participle or verbal-noun form through the form
    // that the word-form index holds for it.
    void AddParticipleReadings();
    // relaxed: the capitalisation and accent options of the settings (the
    // word's SentenceStart lets the first letter differ); retry adds the
    // analysis of forms the index lacks. Otherwise the text unchanged.
    TZnajdzOpcje SearchOptions(std::string_view text, bool relaxed, bool retry) const;
    // Text becomes the headword found; the case flags tell how the searched
    // text differed from it.
    void NoteFoundCase(std::string_view found);

  private:
    TPrzedPo& Around();
    void Reanalyse(std::string_view text);
    // Where the next part split off this word goes: after the word and the
    // parts split off it since the list held countBefore words.
    int NextPartIndex(int countBefore) const;
    // Puts a part split off this word at `at`; the index after it and the
    // parts its own analysis split off.
    int InsertPart(int at, std::string_view text, std::string_view before, int end, int start,
                   std::string_view after, std::u16string_view wide = {});
    // The typed text of a part of this word, empty when the typed text does
    // not match the word's character for character.
    std::u16string TypedPart(std::size_t from, std::size_t n = std::u16string::npos) const;
    // The flag on this word and its parts up to end (exclusive).
    void MarkWithParts(TFlagaSlowa flag, int end);
    // A word typed with an accelerator mark inside ("Ot_wórz"): looked up
    // without it, the mark put before the word; false when the word without
    // the mark is no word either.
    bool TakeAcceleratorMark();
    // A word typed in capitals whose every reading is an acronym entry.
    bool OnlyAnAcronym() const;
    // A short word typed in capitals right after the noun it names ("karty
    // SIM", "archiwum ZIP") or after a kept name and a hyphen ("CD-ROM"): a
    // name, whatever word it spells in lower case.
    bool AcronymNamingTheNounBefore() const;
    // A short word typed in capitals whose every reading is a name ("ID" as
    // a form of Ida): names are not typed in capitals outside headings, so
    // it is an acronym.
    bool CapitalsReadOnlyAsAName() const;
    // A short word typed in capitals joined by a conjunction to a kept one
    // before it ("UID lub GID"): the two are names of one kind.
    bool AcronymAfterAnotherOne() const;
    // A short word typed in capitals that reads only as a noun, inside
    // running text in lower case ("użyć RAM", "technologii EDGE"): a name,
    // not the noun it spells. A word alone on its line or before ':' or '='
    // is a heading or a metavariable ("ROK", "TRYB=…") and is translated.
    bool AcronymInRunningText() const;
    // The looked-up word was typed in 2 to 4 ASCII capitals.
    bool TypedAsShortCapitals() const;
    // An unknown word that reads as a program's name.
    bool ReadsAsIdentifier() const;
    // An unknown capitalised word that names a program beside a name kept
    // as written or after the word program (LibreOffice Writer, programu
    // Calc, Draw i Impress).
    bool NamesAProgram() const;
    // A capitalised English loan inside a sentence (Free Software
    // Foundation, Gnome Shell): a word of a name, kept as typed.
    bool EnglishWordOfAName() const;
    // A capital letter with a dot, the initial of a person's name
    // (J. Kowalski), or a small one after a number, a unit (2 s): written
    // in the other script like the name or the unit.
    bool InitialOrUnit() const;
    bool KeepLoanStem();
    // A word typed in capitals that runs two known words together, as a
    // program's message names what the user types (ИМЯФАЙЛА, NAZWAPLIKU):
    // the two words, written together again in the translation.
    bool SplitJoinedCapitals();
    // Cuts the word at cut into two parts written together again.
    void SplitOffJoinedPart(std::size_t cut);
    // Words run together each with its capital (НоваяСеть, NowyFolder).
    bool SplitCamelCase();
    // A placeholder in capitals whose words an underscore joins (ИМЯ_ФАЙЛА).
    bool SplitAtUnderscore();
    bool ArgumentName() const;
    // The text in lower case is a form the dictionaries hold, not a guess;
    // with ownLemma, the headword itself, not a form of another word.
    bool KnownForm(std::string_view text, bool ownLemma = false) const;
    // The text before the hyphen at hyphen is typed in capitals and the text
    // after it is a Polish case ending (CD-ROM-ów, URL-e).
    bool IsInflectedAcronym(std::size_t hyphen) const;
    void SplitAtSlash();
    void SplitAtHyphen();
    // A number in digits with its case ending after a hyphen (2-й, 10-ти,
    // 2-gi, 10-ciu), read as the number written as the other language
    // writes it; false for any other word.
    bool ReadNumberWithEnding(std::size_t hyphen, const std::string& savedAfter);
    void SplitAtApostrophe();
    bool RetryWithoutYo();
    void CutTrailingDigits();
    // Adds a meaning from an entry of a dictionary of the given kind.
    TZnaczenie& AddMeaning(int kind, int entryIndex, const TTransSlownikSlowo& entry, std::string_view lemma,
                           int category, int wordClass, int priority, const TZnajdzOpcje& found);
    void LookUpUser(std::string_view text, bool relaxed, bool& asWritten);
    void LookUpSurface(std::string_view text, bool relaxed, bool& asWritten);
    void LookUpIndex(std::string_view text, bool relaxed, bool& asWritten);
    void LookUpMain(std::string_view text, bool relaxed);
    // The searches of a look-up, from the user dictionary to the main one.
    void LookUpDictionaries(std::string_view text, bool relaxed);
    // Does to the word what the look-up kept did.
    void Replay(const TPamiecWyszukan::TWynik& kept);
    void LookUpFirstName(bool lookUpOnly);
    void SortMeanings();
    void AddSenseTranslations(int i, int subrecord, bool addRest, bool keepGoing);
    void AdjustTranslationLines();
    bool NeedsSieForRussianSja(const std::vector<std::string>& lines);

    // The text after the quotes and the Russian compound prepositions were
    // dealt with: what a failed digit retry goes back to.
    std::string preparedText_;
    // Set by a relaxed look-up until its first meaning has noted the case.
    bool casePending_ = false;
    std::string searched_;
    // What the look-up under way keeps for the next word of its form.
    TPamiecWyszukan::TWynik* recording_ = nullptr;
};

class TWypGrupaPl : public TCustomWypGrupa {
  public:
    explicit TWypGrupaPl(TCustomWypSlowa* owner = nullptr) : TCustomWypGrupa(owner) {}
    int Value1 = 0;
    int Value2 = 0;
    bool AfterPreposition() const override;
    bool CanBeSubject() const override;
};

class TWypSlowaPl : public TCustomWypSlowa {
  public:
    explicit TWypSlowaPl(TCustomWypowiedzenie* utterance = nullptr, TKontekstTlumaczenia* context = nullptr);

    // No caller replaces a word or group; the list keeps its own.
    void PutWord(int i, std::unique_ptr<TCustomWypSlowo> word) override;
    TCustomWypGrupa* GetGroup(int g) const override;
    void PutGroup(int g, std::unique_ptr<TCustomWypGrupa> group) override;
    std::unique_ptr<TCustomWypSlowo> NewWord() override;
    std::unique_ptr<TCustomWypGrupa> NewGroup() override;

    TWypSlowoPl* Word(int i) const;
    TWypGrupaPl* Group(int g) const;
};

} // namespace pramik2
