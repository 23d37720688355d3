// SPDX-License-Identifier: GPL-3.0-or-later
// TTransSlownikOdwolan: the word-form index.
//
// Every inflected form of the dictionary language maps to the headwords it may
// belong to, each with a grammar code and a priority. One index line is
//   form "\" code-byte lemma [priority marker]
// and a form has one line per reference, the lines sorted by form. The engine
// looks every word up here first; a form the index lacks can be explained by
// the analysis of unknown forms, which changes its ending or its beginning by
// the guess tables until a known form turns up and hands back that form's
// references with adjusted codes.
//
// Threads: as every dictionary object, one object is searched by one thread at
// a time; References and ScratchReference belong to the object. The engine and
// the windows each have their own object over the one shared line list.
#pragma once

#include "dictionary/untTransSlownik.h"
#include "foundation/ByteSet.h"
#include "grammar/untGramTabele.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pramik2 {

// Guess tables given in place of the grammar tables (tests, other data):
// Strategies has bit k set for each kind k to try, Rows[k] the rows of kind k.
struct TGuessTables {
    std::uint8_t Strategies = 0;
    std::vector<TSymulowaneDane> Rows[8];
};

// The separator between the form and the code byte of an index line.
inline constexpr unsigned char kIndexSeparator = '\\';

// One reference of a word form.
class TOdwolanie {
  public:
    std::string Form; // the form (text before the first separator)
    unsigned char Code1 = 0;
    unsigned char Code2 = 255; // 255 for a language with one code byte
    std::string Lemma;         // the headword, without its priority marker
    int Priority = 50;         // 0..100, 50 for a line without a marker
};

// The references of one form, owned. GetItem out of range gives the item last
// returned (null when none was).
class TOdwolania {
  public:
    TOdwolanie* CurrentItem = nullptr;
    std::vector<std::unique_ptr<TOdwolanie>> Items;
    bool TwoCodes = false;

    TOdwolanie* GetItem(int index);
    // Appends an empty item; it becomes the current item.
    int Add();
    bool Delete(int index);
    bool Exchange(int i, int j);
    // First item whose Code1 is in set1 and, with TwoCodes, Code2 in set2; -1 when none.
    int IndexOfCodes(const ByteSet& set1, const ByteSet& set2) const;
    void RemoveByPriority(const ByteSet& priorities);
    int Count() const { return static_cast<int>(Items.size()); }
    void Clear();
    void Assign(const TOdwolania& other);
};

void AssignReference(TOdwolanie& target, const TOdwolanie& source);

class TTransSlownikOdwolan : public TTransSlownik {
  public:
    TTransSlownikOdwolan(int kind, int codecMode, int language, int secondLanguage, unsigned char separator1);

    TOdwolanie ScratchReference;
    // The references of the last FindReferences.
    TOdwolania References;
    // Whether the index lines of Language carry a second code byte.
    bool TwoCodes = false;

    void SetLanguage(int language) override;

    // ScratchReference refilled from the line at index; unchanged outside the list.
    TOdwolanie& GetReference(int index);
    // Finds a form and leaves its references, sorted, in References. With
    // r.AnalyseUnknown an unknown form is analysed (see AnalyseUnknown).
    bool FindReferences(TZnajdzOpcje& r);
    bool FindFormReferences(std::string_view text, int& index);
    // Keeps only the references whose codes are in the sets and recodes them:
    // a positive newCode replaces the code, else a delta shifts it (mod 256).
    bool FindReferencesFiltered(TZnajdzOpcje& r, const ByteSet& set1, const ByteSet& set2, int newCode1,
                                int newCode2, int delta1, int delta2, bool skipSearch);
    // Explains a form the index lacks by the guess tables of Language. On
    // success r.Text is the form as given, r.FoundForm the known form whose
    // references (recoded) are in References; on failure r is as before apart
    // from r.AnalyseUnknown, which is always cleared.
    bool AnalyseUnknown(TZnajdzOpcje& r);

    // The analysis reads these tables instead of the grammar tables of
    // Language and SecondLanguage; null (the default) for the grammar tables.
    // Not owned.
    void SetGuessTables(const TGuessTables* tables) { guessTables_ = tables; }

  protected:
    std::string KeyOfLine(std::string_view plainLine) const override;

  private:
    void FillReference(TOdwolanie& reference, std::string_view plainLine) const;
    void SortReferences(std::string_view foundKey);
    bool GuessByEnding(TZnajdzOpcje& r, int kind);
    bool GuessByPrefix(TZnajdzOpcje& r);
    std::uint8_t GuessStrategies() const;
    int GuessRowCount(int kind) const;
    // Row index (1-based) of a guess table, in place; null outside it. Each
    // unknown word tries every row, so no row is copied.
    const TSymulowaneDane* GuessRow(int kind, int index) const;

    const TGuessTables* guessTables_ = nullptr;

    // The sorted references a found form gave, by where it was found and the
    // key found: a translation asks for the same forms again and again, and
    // decoding and sorting their lines cost more than a copy. Held for the
    // lines and keys they were read under, like the kept search answers;
    // bounded.
    struct TOdwolaniaFormy {
        std::vector<TOdwolanie> Items;
        int Current = -1; // the item References.CurrentItem pointed at
    };
    std::unordered_map<std::string, TOdwolaniaFormy> keptReferences_;
    TStanLinii keptUnder_;
    std::string keptProbe_;
    static constexpr std::size_t kKeptLimit = 1u << 13;
};

// Writes the results of a guess row that explained a form into the record.
void ApplyGuessRow(TZnajdzOpcje& r, const TSymulowaneDane& row, int kind);

// Whether a reference with code `code` is to come before one with code
// `laterCode` of the same priority in a Polish index.
bool PolishCodePreferred(int code, int laterCode);

} // namespace pramik2
