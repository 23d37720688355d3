// SPDX-License-Identifier: GPL-3.0-or-later
// The add-word dialog without widgets: one source word with one translation
// written into the user dictionary of the current direction, or one sense of
// a user dictionary entry edited.
//
// Each side (word, translation) has a part of speech out of twelve and, for
// the classes that have them, a kind (gender, aspect); together they give
// the grammar code stored with it. The dialog gathers; the user dictionary
// object writes, and its change event makes the dictionary window save the
// file and tell the other instances.
//
// A noun, an adjective or a verb is added with its inflection: an infinitive
// ending proposes a verb, the kind proposed from the word's ending (a noun's
// gender, a verb's aspect) is its inflection code, the dialog shows the forms
// that code gives, the translator then finds every form of the word, and the
// translation is declined or conjugated as the sentence needs (an adjective
// takes the gender of its noun, a verb the person and tense of its clause). The user can switch the
// inflection off for a word that must be matched only as written.
//
// Unlike a dialog that only ever succeeds, an edit the dictionary refuses
// (text its line format cannot hold) comes back as a failure with the
// dictionary's reason, and the dialog stays open with what was typed.
//
// Main thread only; the model does not own the dictionary or the profiles.
#pragma once

#include "dictionary/untTransSlownikGlowny.h"
#include "foundation/ByteSet.h"
#include "foundation/InterfaceTextIds.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

class TProfileTekstu;

// One item of the part-of-speech lists: a word class and the interface text
// that names it.
struct TCzescMowy {
    int WordClass;
    TTextId TextId;
};
inline constexpr int kUnknownWordClass = 13;
extern const std::array<TCzescMowy, 12> kCzesciMowy;
// The item's text without its accelerator mark.
std::u16string PartOfSpeechName(int position);

// One row of the kind table: language, word class, grammar code, label (UTF-8).
struct TSlowoRodzajInfo {
    int Language;
    int WordClass;
    const char* Code;
    const char* Label;
};
extern const std::array<TSlowoRodzajInfo, 16> kSlowoRodzaje;

// One side of the dialog.
class TAddWordSide {
  public:
    explicit TAddWordSide(int language) : language_(language) {}

    // A part-of-speech position (-1: none); the kinds of its class are
    // listed and the first one selected.
    void SelectPosition(int position);
    void SelectKind(int index) { kind_ = index >= 0 && index < KindCount() ? index : -1; }
    // The class at the selected position, 13 when nothing is selected.
    int WordClass() const;
    // The code of the selected kind, else the class's default code (empty
    // for "nie wiem").
    std::string Code() const;
    // Sets the side from a stored code: its class's position and the first
    // kind with that code. False (the side unchanged) when the class is not
    // in the list.
    bool SetFromCode(std::string_view code);
    // The part of speech picked by the user: from now on the word's ending
    // no longer proposes one.
    void ChoosePosition(int position);
    // Back to "rzeczownik", with the class proposed from the word again.
    void Restart();
    // From the word (engine text): unless the user picked the part of speech,
    // a verb for an infinitive ending and a noun otherwise; then the kind
    // its ending proposes, a noun's gender or a verb's aspect.
    void ProposeKind(std::string_view word);

    int Position() const { return position_; }
    int KindIndex() const { return kind_; }
    int KindCount() const { return static_cast<int>(rows_.size()); }
    // The labels of the listed kinds, in table order.
    std::vector<std::string> KindLabels() const;
    int Language() const { return language_; }

  private:
    int language_;
    int position_ = 0;
    int kind_ = -1;
    bool chosen_ = false;   // the part of speech came from the user or the entry
    std::vector<int> rows_; // rows of kSlowoRodzaje
};

struct TProfilWybor {
    std::u16string Name;
    int Code = 0;
    bool Ticked = false;
};

class TAddWordModel {
  public:
    TAddWordModel(TTransSlownikGlowny& userDictionary, int sourceLanguage, int targetLanguage);

    // A new word (empty: typed by the user; given: read-only), both sides
    // back to "rzeczownik", the profiles ticked as selected for translation.
    void StartAdd(std::u16string_view word, TProfileTekstu& profiles);
    // One sense of an entry of the user dictionary; false when it is not there.
    bool StartEdit(int entry, int subRecord, int sense, TProfileTekstu& profiles);

    // The kinds of both sides proposed from the endings of the word and the
    // translation.
    void ProposeKinds();
    // Whether the word goes in with its inflection: the box is ticked and
    // the word's class inflects.
    bool InflectsWord() const;
    // The forms the word's code gives, comma-separated, the first sixteen
    // and "…" after them; empty when the word goes in without inflection or
    // no form can be made.
    std::u16string FormsText() const;

    // OK is possible only with both the word and the translation typed.
    bool CanCommit() const { return !Word.empty() && !Translation.empty(); }
    // The profile codes ticked (empty when none).
    ByteSet ProfileSet() const;
    // Writes the new translation: the entry's line index, or -1 with
    // LastError set when the dictionary refused it.
    int CommitAdd();
    // Replaces the edited sense; false with LastError set when refused.
    bool CommitEdit();

    bool Editing() const { return editing_; }
    TAddWordSide Source;
    TAddWordSide Target;
    std::u16string Word;
    std::u16string Translation;
    bool WordReadOnly = false;
    // "Uwzględniaj formy fleksyjne": on for every new word.
    bool Inflect = true;
    std::vector<TProfilWybor> Profiles;
    std::string LastError;

  private:
    void FillProfiles(TProfileTekstu& profiles, const ByteSet* codes);
    TTransSlownikGlowny& user_;
    bool editing_ = false;
    int entry_ = -1, subRecord_ = -1, sense_ = -1;
};

} // namespace pramik2
