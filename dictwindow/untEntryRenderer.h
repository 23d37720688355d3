// SPDX-License-Identifier: GPL-3.0-or-later
// TEntryRenderer: the entry of a headword written into the dictionary
// window's read-only rich edit run by run, as a printed dictionary reads:
// the headword with its stress, a pronunciation line, the grammar, numbered
// senses with their equivalents, gender labels and government patterns, and
// the phrases of the entry.
//
// Parts of an entry that must stay searchable but out of sight (excluded
// senses, the hidden halves of phrases) are written as hidden text and their
// ranges kept, so that copying and printing can leave them out.
//
// The renderer draws into any Editor; it owns neither the edit nor the entry.
// Main thread only.
#pragma once

#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "dictionary/untTransSlownikSlowo.h"
#include "foundation/untEditOutput.h"
#include "grammar/untZnajdzOpcje.h"
#include "platform/Editor.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pramik2 {

class TEntryRenderer {
  public:
    TEntryRenderer(Editor& view, TEditOutputSettings& output, int sourceLanguage, int targetLanguage);

    // What lies under a Russian headword: 0 pronunciation in brackets,
    // 1 transcription, 2 transliteration, 3 nothing.
    int PronunciationOption = 1;
    // The translator's tool window shows gender labels of equivalents only
    // when they are Russian; the dictionary window always.
    bool ToolFace = false;

    int SourceLanguage() const { return source_; }
    int TargetLanguage() const { return target_; }

    // Empties the view and the hidden ranges.
    void Clear();
    // A whole rendering of one entry, started afresh. A failure inside leaves
    // the single line "Błąd !".
    void ShowEntry(const TTransSlownikSlowo& entry, bool phrases);
    // The entry appended at the end of the view: only the sub-records of the
    // homonym group (empty: all), and of the word classes of the filter's
    // grammar type (negative: no filter) when the entry has several.
    void RenderEntry(const TTransSlownikSlowo& entry, std::string_view group, bool phrases,
                     std::string_view prefix, int filter);

    // The block of base forms of an inflected form (the translator's tool
    // window only): the word as a headline unless one was written, then per
    // base entry the description of the form and, unless the form was only
    // guessed, the base entry prefixed "od: ".
    void ShowReferences(const TOdwolania& references, const TZnajdzOpcje& options, std::string_view word,
                        TTransSlownikGlowny& main, bool headlineDone);

    // Hidden ranges as "start:end" items, in the edit's positions.
    const std::vector<std::string>& HiddenRanges() const { return hidden_; }
    // The text of the view without its hidden ranges (what a copy takes).
    std::u16string VisibleText() const;

  private:
    void Write(std::string_view text, int style, int language, bool lineBefore = false,
               bool lineAfter = false);
    void WriteStressed(std::string_view text, int style, int language);
    void WriteHidden(std::string_view text);
    void LineBreak();
    void PronunciationLine(const TTransSlownikSlowo& entry);
    void GrammarLine(std::string_view headword, std::string_view code, bool lineAfter);
    void DerivedNote(std::string_view code, std::string_view marker);
    void SubRecord(const TTransSlownikSlowo& entry, const TTransSlownikPodrekord& record, int number,
                   bool ownGrammar);
    void Sense(const TTransSlownikSlowo& entry, const TTransSlownikPodrekord& record,
               const TTransSlownikZnaczenie& sense, bool moreFollows);
    void Government(const TTransSlownikRekcja& pattern);
    void Phrases(const TTransSlownikSlowo& entry);
    void CaseDescription(const TOdwolanie& reference);
    void FormDescription(const TOdwolanie& reference, const TZnajdzOpcje& options, bool full,
                         const TTransSlownikSlowo& entry, std::string_view lemma);

    Editor& view_;
    TEditOutputSettings& output_;
    int source_;
    int target_;
    std::vector<std::string> hidden_;
};

// The case question word of a language for cases 1..6; empty for any other.
std::string CaseWord(int language, int grammaticalCase);

} // namespace pramik2
