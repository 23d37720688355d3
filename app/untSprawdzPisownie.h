// SPDX-License-Identifier: GPL-3.0-or-later
// The spelling check of the source editor: paragraph by paragraph and word
// by word, each word tested (untPisowniaFunkcje); an unknown word is selected
// in the editor and offered in the dialog with suggestions, and the check
// waits until the user answers. The check changes the editor itself while
// the dialog keeps the user out of the window. It talks to its dialog only
// through TSpellHost, so it runs without widgets in the tests.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/untPisowniaFunkcje.h"

namespace pramik2 {

class Editor;

enum class TSpellAnswer { Ignore = 0, IgnoreAll = 1, Change = 2, ChangeAll = 3, Close = 4 };

// What the check needs of its dialog. All calls come from the check's own
// loop; Pump lets the dialog's buttons run (they call TSprawdzPisownie::Answer).
class TSpellHost {
  public:
    virtual ~TSpellHost() = default;
    // A new word is offered: the label and the edit show it, the list is emptied.
    virtual void ShowWord(const std::string& word) = 0;
    // One line of the suggestion list (internal text), or the no-suggestion
    // text (text 137) when noSuggestion is set.
    virtual void AddSuggestion(const std::string& word, bool noSuggestion) = 0;
    // Processes pending window events once, without waiting.
    virtual void Pump() = 0;
    // Waits for the next window events and processes them (the user's answer).
    virtual void Wait() { Pump(); }
    // Text 1018 (Yes/No): go on with the rest of the text?
    virtual bool AskContinue() = 0;
    // Text 1019: the check has ended.
    virtual void Finished() = 0;
};

struct TSpellOptions {
    bool IgnorujWielkimi = true, IgnorujZCyframi = true, IgnorujPowtorzone = false;
    bool ProponujZSG = true, ProponujZSO = true, ProponujZSU = true;
};
// The six spelling options of the settings.
TSpellOptions SpellOptionsFromSettings();

class TSprawdzPisownie {
  public:
    TSprawdzPisownie(Editor& editor, TSpellHost& host, TSlownikiPisowni dictionaries, int language,
                     TSpellOptions options);

    // Runs the whole check from the editor's caret or selection.
    void Run();
    // The dialog's buttons (text is the edit box's text, internal form).
    void Answer(TSpellAnswer kind, const std::string& text);
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

    // The word on offer and where it is (for the tests and the dialog).
    const std::string& CurrentWord() const { return word_; }

  private:
    bool ReadParagraph();
    void CheckParagraph();
    void CheckWord(bool sentenceStart);
    void Offer();
    void ApplyReplacement(const std::string& replacement);
    void WrapAround();
    int TextLength() const;

    Editor& editor_;
    TSpellHost& host_;
    TSlownikiPisowni dictionaries_;
    int language_;
    TSpellOptions options_;

    int rangeStart_ = 0, startPoint_ = 0, rangeEnd_ = 0, paragraphStart_ = 0, searchPos_ = 0;
    bool agreed_ = false;
    std::string paragraph_;
    std::string word_, previous_;
    int wordPos_ = 0, wordLength_ = 0;
    bool answered_ = true, stop_ = false, terminated_ = false;
    std::set<std::string> ignoreAll_;
    std::vector<std::pair<std::string, std::string>> changeAll_;
};

} // namespace pramik2
