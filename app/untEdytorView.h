// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window's side of the desktop worker, over its two editors:
// the source range paragraph by paragraph, the target written with the
// fonts of the source and the marks, and the word-tracking maps. Widgets
// are reached only through the Editor interface, so the view is tested on
// memory editors; what needs the window (progress, pause, dialogs) goes to
// the window through TWindowHooks.
//
// Every method runs on the main thread (the worker's synchronous calls).
#pragma once

#include "app/untFormatTekstu.h"
#include "app/untSledzOkno.h"
#include "engine/untTransThreadView.h"
#include "platform/Editor.h"

#include <functional>
#include <memory>
#include <vector>

namespace pramik2 {

// What the view asks of the window; empty functions are skipped.
struct TWindowHooks {
    std::function<void(int rangeStart, int rangeEnd)> StartProgress;
    std::function<void(int position)> SetProgressPos;
    std::function<void(int mode)> FollowMode;
    std::function<void()> BeginPause;
    std::function<void(int rangeEnd)> EndPause; // the range's end after the user's edits
    std::function<void(TStanOknaSlowa, TCustomWypowiedzenie&, TCustomWypSlowo*)> ShowWordDialog;
    std::function<void(TCustomWypSlowo&)> ShowWordTranslations;
    std::function<void(TCustomWypowiedzenie&)> ShowMeaningsGrid;
    std::function<void(TCustomWypowiedzenie&, bool)> RefreshMeaningsGrid;
    std::function<void(const std::vector<std::u16string>&)> ShowVariants;
    std::function<void()> TargetWritten; // the target's modified mark and captions
    // Runs the function once the event loop has turned. Given, the target's
    // writes of one turn go in together, so that a long paragraph is laid
    // out once per turn and not once per word; empty, each goes in at once.
    std::function<void(std::function<void()>)> NextTurn;
};

struct TMarkFonts {
    bool MarkUnknown = true, MarkUntranslated = true, MarkAmbiguous = true, SeparateFormat = false;
    EditTextAttributes Unknown, Untranslated, Ambiguous;
};

class TEditorTranslatorView : public TTranslatorView {
  public:
    // rangeEnd: the end of the source range (-1: the text's end).
    // sourceMap null: the source is not the top editor (no source records).
    TEditorTranslatorView(Editor& source, Editor& target, int sourceLanguage, int rangeEnd,
                          TSledzOkno* sourceMap, TSledzOkno& targetMap, TWindowHooks hooks, TMarkFonts fonts,
                          bool interactive);

    int RangeEnd() const { return rangeEnd_; }

    int Begin() override;
    void StartProgress(int rangeStart) override;
    void SetProgressPos(int position) override;
    void End(int copyMode, int translatedStart, int translatedEnd, int targetStart, int targetEnd) override;
    bool AtRangeEnd(int position) override;
    void ReadParagraph(int position, TAkapitZrodla& paragraph) override;
    int Advance(int position, bool paragraphNotEmpty) override;
    void MarkUnknown(int start, int end) override;
    int BeginUtterance(TMiejsceWyjscia where, int afterPosition) override;
    void InsertText(const std::string& text, unsigned char language) override;
    void WriteWord(const TWyjscieSlowa& word) override;
    int EndUtterance(int sourceStart, int sourceEnd, int targetStart,
                     std::vector<TRekordSledzenia> sourceRecords, std::vector<TRekordSledzenia> targetRecords,
                     bool replaceSegment) override;
    bool Interactive() const override { return interactive_; }
    void FollowMode(int mode) override;
    void BeginPause() override;
    void EndPause(TZmianyPauzy& changes) override;
    void ShowWordDialog(TStanOknaSlowa state, TCustomWypowiedzenie& utterance,
                        TCustomWypSlowo* word) override;
    void ShowWordTranslations(TCustomWypSlowo& word) override;
    void ShowMeaningsGrid(TCustomWypowiedzenie& utterance) override;
    void RefreshMeaningsGrid(TCustomWypowiedzenie& utterance, bool fit) override;
    void ShowVariants(const std::vector<std::u16string>& texts) override;

    // Writes what waits for the next turn of the event loop into the target.
    void Flush();

  private:
    // Writes text at the target's caret in the given format (null: the
    // source run's font, when there is one, else the format at the caret).
    void Insert(const std::u16string& text, const EditTextAttributes* format = nullptr);
    // Where the caret is and how long the target is, the waiting text counted.
    int TargetCaret() const;
    int TargetLength() const;
    void ApplySourceFont(int start, int end);

    Editor& source_;
    Editor& target_;
    int language_;
    int rangeEnd_;
    TSledzOkno* sourceMap_;
    TSledzOkno& targetMap_;
    TWindowHooks hooks_;
    TMarkFonts fonts_;
    bool interactive_;
    int paragraphStart_ = 0;
    TZmianyPauzy pauseChanges_; // the user's edits during the current pause
    std::unique_ptr<TFormatTekstu> formatting_;
    int currentRun_ = -1;
    EditTextAttributes runFont_;
    bool haveRunFont_ = false;

    // Text written but not yet in the target: pieces of one format each, in
    // the order written, from the caret (and selection) the first met.
    struct TPendingText {
        std::u16string Text;
        bool HasFormat = false; // false: the format at the caret
        EditTextAttributes Format;
    };
    std::vector<TPendingText> pending_;
    int pendingAt_ = 0, pendingSelection_ = 0, pendingLength_ = 0, pendingSize_ = 0;
    // Where the next text goes, once an utterance has begun (batched writes
    // only): a click of the user's in the target does not move it.
    int caret_ = 0, selection_ = 0;
    bool caretKnown_ = false;
    bool flushScheduled_ = false;
    // Tells a flush scheduled for the next turn whether the view still lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace pramik2
