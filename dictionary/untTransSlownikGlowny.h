// SPDX-License-Identifier: GPL-3.0-or-later
// TTransSlownikGlowny: the dictionary class of every file in the main entry
// format (main dictionary, user dictionaries, surface forms, proper names).
//
// On top of the search of TTransSlownik it gives the parsed entry of a line
// with its cross-references resolved, the edits of the dictionary window and
// the user-dictionary tools, and for every line the position its headword
// would take in a linked main dictionary (for the merged headword list).
//
// Text given to the edits (headwords, translations, codes) is checked before
// anything is written: text that the line format would read as structure is
// refused (the edit returns -1 / false and LastError says why), so whatever is
// stored reads back as the same headword and the same senses.
#pragma once

#include "dictionary/untTransSlownik.h"
#include "dictionary/untTransSlownikSlowo.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pramik2 {

class TTransSlownikGlowny : public TTransSlownik {
  public:
    using TEvent = std::function<void(TTransSlownikGlowny&)>;

    TTransSlownikGlowny(int kind, int codecMode, int language, int secondLanguage, unsigned char separator1,
                        unsigned char separator2, unsigned char separator3, unsigned char separator4,
                        unsigned char separator5, std::string_view marker, const ByteSet& charSet1,
                        const ByteSet& charSet2, const ByteSet& charSet3, const ByteSet& charSet4,
                        const ByteSet& charSet5);

    TEvent OnChange; // a translation was added or replaced in a user dictionary
    TEvent OnDelete; // an entry or a sense was deleted from a user dictionary
    TTransSlownikSlowo Entry;
    TTransSlownikGlowny* MainLink = nullptr;
    TTransSlownikGlowny* Twin = nullptr;
    // One decimal number per line of the full list.
    std::vector<std::string> MainPositions;
    bool ParsePhrases = false;
    bool Shown = true;
    int MergeCursor = 0;
    TCechySlowa HiddenFeatures;
    // Why the last edit was refused; empty after an edit that went through.
    std::string LastError;

    void ClearLines();
    std::string GetFullText(int index);
    std::string BuildFullText(int index);
    TTransSlownikSlowo& GetEntry(int index);

    int AddTranslation(std::string_view headword, std::string_view translation, int wordClass,
                       const ByteSet& qualifiers, bool toFront, bool silent, std::string_view code,
                       bool forms, std::string_view senseCode, std::string_view senseInflectionCode);
    int AddTranslationWide(std::u16string_view headword, std::u16string_view translation, int wordClass,
                           const ByteSet& qualifiers, bool toFront, bool silent, std::string_view code,
                           bool forms, std::string_view senseCode, std::string_view senseInflectionCode);
    void ImportEntries(std::string& text, int& count, int interfaceLanguage);
    bool ReplaceSense(int index, int subRecord, int sense, std::string_view translation,
                      const ByteSet& qualifiers, std::string_view senseCode,
                      std::string_view senseInflectionCode);
    bool ReplaceSenseWide(int index, int subRecord, int sense, std::u16string_view translation,
                          const ByteSet& qualifiers, std::string_view senseCode,
                          std::string_view senseInflectionCode);
    bool DeleteEntry(int index);
    bool DeleteSense(int index, int subRecord, int sense);

    int MainPosition(int index);
    int MainInsertPosition(std::string_view headword);
    void RebuildMainPositions();

    // Checks of user-typed text against this dictionary's line format; false
    // and a message when the text cannot be stored so that it reads back.
    bool CheckHeadword(std::string_view headword, std::string& message) const;
    bool CheckTranslation(std::string_view translation, std::string& message) const;
    bool CheckCode(std::string_view code, bool subRecordCode, std::string& message) const;

  protected:
    std::string KeyOfLine(std::string_view plainLine) const override;

  private:
    void AfterEdit(bool changed, bool silent);
    bool LineReadsBack(const std::string& line, std::string_view headword, std::string_view code,
                       std::string_view translation, std::string_view senseCode,
                       std::string_view senseInflectionCode, std::string& message) const;
    std::string FullKey(int fullIndex) const;
    int FullCount() const;

    // Entries as parsed, by line and whether phrases were read: a translation
    // takes the same entries again and again, and parsing one (with the
    // entries it refers to) cost more than a copy. Held for the lines and
    // keys they were parsed under, like the kept search answers; bounded.
    std::unordered_map<std::int64_t, std::unique_ptr<TTransSlownikSlowo>> parsed_;
    TStanLinii parsedUnder_;
    static constexpr std::size_t kParsedLimit = 1u << 12;
};

// Sets the separators and character sets of the main entry format for this
// product: userDictionary selects the sets of the user dictionaries, else
// those of the main, surface-form and proper-name dictionaries for the
// dictionary's own Language.
void SetMainFormatCharSets(TTransSlownikGlowny& dictionary, bool userDictionary);

// A main-format dictionary object of a kind, with the separators and sets
// of that kind: codec mode 3 for user dictionaries, 1 for the main one and 4
// for the others.
std::unique_ptr<TTransSlownikGlowny> MakeMainFormatDictionary(int kind, int language, int secondLanguage);

} // namespace pramik2
