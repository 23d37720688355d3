// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop translation worker needs from the window it translates
// in: the source text paragraph by paragraph, the target text it writes, the
// marks, maps, progress and dialogs. The translator window implements it on
// its two editors; `pramik2-tool translate` on standard input and output;
// tests on strings.
//
// Contract:
// - Every method is called on the main thread, through the worker's
//   synchronous calls; the view never calls the engine back except through
//   the worker's own main-thread operations (TTranslatorThread).
// - Positions are 0-based character positions of the source document; the
//   view decides what a position counts (the tool counts lines' UTF-16
//   units). Target positions are the view's own and are only handed back.
// - Text is in the engine's 8-bit form together with its language; the view
//   converts it at its boundary. A failure of an autosave or of a paragraph
//   attribute is the view's to ignore; any exception it throws ends the run
//   with an error message.
// - A view without dialogs (Interactive false) is never asked to show one;
//   the worker then takes the first translation, variant 0 and goes on.
#pragma once

#include "engine/untTransWypSlowo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

class TCustomWypowiedzenie;

// A paragraph of the source range.
struct TAkapitZrodla {
    int End = 0;         // position of its line break, or the range end
    std::string Text;    // engine form, in the source language
    std::u16string Wide; // Unicode, same length as Text
};

// How a written word is marked in the target.
enum class TZnakowanieSlowa { None, Untranslated, Ambiguous };

// One word-tracking record of a written word (start and end relative to its
// utterance's segment).
struct TRekordSledzenia {
    int Start = 0;
    int End = 0;
    int Number = 0; // the record's place among its side's records, not a grammatical number
    std::string SourceText;
    std::string Lemma;
    TGenerationRecord Generation;
};

// One written word: the texts around it and its own text.
struct TWyjscieSlowa {
    std::string Before;             // its Before text and InsertedBefore
    std::string Text;               // its output text (unless Wide is used)
    std::string After;              // InsertedAfter and its After text
    unsigned char Language = 0;     // language of Before and After (the target's)
    unsigned char TextLanguage = 0; // language of Text
    bool UseWide = false;           // Text cannot be written in a code page: Wide is
    std::u16string Wide;
    TZnakowanieSlowa Mark = TZnakowanieSlowa::None;
    int SourceStart = 0; // the word's source position, for its font
    int SourceEnd = 0;
};

// Where an utterance's translation goes.
enum class TMiejsceWyjscia {
    End,       // at the end of the target text
    Selection, // replacing the target selection the run was started with
    After,     // right after the previous utterance of this run
};

// The state of the word dialog.
enum class TStanOknaSlowa { WordByWord, Correction };

// One change of a document's text: Removed characters at Position replaced
// by Added ones.
struct TZmianaTekstu {
    int Position = 0;
    int Removed = 0;
    int Added = 0;
};

// What the user changed in the two documents while a pause let him edit
// them, in the order of the changes.
struct TZmianyPauzy {
    std::vector<TZmianaTekstu> Source;
    std::vector<TZmianaTekstu> Target;
};

// Where a position of the text is after the changes. A position inside
// removed text goes to the start of the change. Text inserted exactly at the
// position is put behind it when followsInsertion (the position moves past
// the new text), else in front of it (the position stays before the text).
int PositionAfterChanges(int position, const std::vector<TZmianaTekstu>& changes, bool followsInsertion);

// Target text as the reader sees it. An apostrophe or grave accent that does
// not follow a letter is a quotation mark of the text ('ls', `ls`), never the
// soft sign of the Russian transliteration nor the prime the code pages show
// for a stored apostrophe; everything else converts as TextToWide does.
std::u16string OutputToWide(std::string_view text, int language);

class TTranslatorView {
  public:
    virtual ~TTranslatorView() = default;

    // ---- the run ----
    // Start of the run; the length of the target text.
    virtual int Begin() = 0;
    virtual void SaveSourceAutosave() {}
    virtual void SaveTargetAutosave() {}
    // The progress runs from rangeStart to the end of the range.
    virtual void StartProgress(int rangeStart) { (void)rangeStart; }
    virtual void SetProgressPos(int position) { (void)position; }
    // End of the run (also after a stop): the copy of the translated source
    // range (copyMode 1 before the translation, at targetStart, followed by a
    // line break; 2 after it, at targetEnd, after a line break; other values
    // nothing), and the lengths recorded in the maps. The copy goes from
    // document to document: the user's clipboard is left alone. The target
    // map is told of an insertion by its position and the lengths removed
    // and added, so that the translation after it stays found.
    virtual void End(int copyMode, int translatedStart, int translatedEnd, int targetStart, int targetEnd) {
        (void)copyMode, (void)translatedStart, (void)translatedEnd, (void)targetStart, (void)targetEnd;
    }

    // ---- the source, paragraph by paragraph ----
    // No paragraph starts at position: the range is done. A view reading a
    // stream may wait here for the next line.
    virtual bool AtRangeEnd(int position) = 0;
    // Reads the paragraph that starts at position.
    virtual void ReadParagraph(int position, TAkapitZrodla& paragraph) = 0;
    // After a paragraph: its attributes go to the target's paragraph (when
    // it was not empty), and the line break at position becomes an empty line
    // of the target. The position after the line break.
    virtual int Advance(int position, bool paragraphNotEmpty) = 0;
    // Copies the source range into the target at its current position,
    // followed by a line break (copying paragraph by paragraph), from
    // document to document; the target is writable only meanwhile.
    virtual void CopySourceParagraph(int start, int end) { (void)start, (void)end; }
    // Marks an unknown word in the source.
    virtual void MarkUnknown(int start, int end) { (void)start, (void)end; }

    // ---- the target ----
    // Starts writing a top-level utterance; the target position it starts at.
    virtual int BeginUtterance(TMiejsceWyjscia where, int afterPosition) = 0;
    // Inserts text of a language at the current target position.
    virtual void InsertText(const std::string& text, unsigned char language) = 0;
    // Writes one word.
    virtual void WriteWord(const TWyjscieSlowa& word) = 0;
    // Ends a top-level utterance; the target position after it. The records
    // belong to the view's maps from now on.
    virtual int EndUtterance(int sourceStart, int sourceEnd, int targetStart,
                             std::vector<TRekordSledzenia> sourceRecords,
                             std::vector<TRekordSledzenia> targetRecords, bool replaceSegment) = 0;
    // The utterance has been written; what it was made of (for an analysis
    // view). The utterance stays valid only during the call.
    virtual void UtteranceWritten(TCustomWypowiedzenie& utterance) { (void)utterance; }
    // The text has reached the view: a view writing a stream flushes here.
    virtual void ParagraphDone() {}

    // ---- the user ----
    // A message or a question of the run (an error that ended it, too many
    // sentence variants to show), centred: buttons 0 an OK button, 1 Yes and
    // No; the button chosen (mrYes, mrNo ..., mrNone for OK). The worker asks nobody
    // else. By default the process's question dialog asks it, as the windows
    // do; a view may answer it itself.
    virtual int Ask(const std::u16string& text, int buttons);
    // False: no dialogs (see the contract).
    virtual bool Interactive() const { return false; }
    // The meanings panel follows the translation mode (shown for mode 1).
    virtual void FollowMode(int mode) { (void)mode; }
    // The pause after a paragraph: show the dialog, stop the clock, let the
    // user edit both documents. After it: what the user changed meanwhile,
    // in positions of the documents, so that the worker's positions follow
    // the text (a view that cannot be edited reports nothing).
    virtual void BeginPause() {}
    virtual void EndPause(TZmianyPauzy& changes) { (void)changes; }
    // The word dialog, filled with the utterance and the current word (null
    // for none).
    virtual void ShowWordDialog(TStanOknaSlowa state, TCustomWypowiedzenie& utterance,
                                TCustomWypSlowo* word) {
        (void)state, (void)utterance, (void)word;
    }
    // The word dialog shows the translations of the word (it was chosen or
    // changed in the dialog).
    virtual void ShowWordTranslations(TCustomWypSlowo& word) { (void)word; }
    // The meanings grid, prepared and filled for the utterance.
    virtual void ShowMeaningsGrid(TCustomWypowiedzenie& utterance) { (void)utterance; }
    // The grid filled again (a word changed); fit: widths fit the texts.
    virtual void RefreshMeaningsGrid(TCustomWypowiedzenie& utterance, bool fit) {
        (void)utterance, (void)fit;
    }
    // The sentence variants dialog with the texts of the kept variants.
    virtual void ShowVariants(const std::vector<std::u16string>& texts) { (void)texts; }
};

} // namespace pramik2
