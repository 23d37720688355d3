// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untKorektaWOknie.h"

#include "foundation/untUtils_CodePage.h"

namespace pramik2 {

bool ReplaceTargetWord(Editor& editor, TStanSlowa& word, std::u16string_view text, bool selectAgain) {
    // The whole range must lie inside the editor's current text; an unset word (Start -1) or an
    // empty one is rejected before anything is read.
    if (word.Start < 0 || word.Length <= 0 || word.Start + word.Length > editor.TextLength()) return false;
    // The old text is read before the selection is replaced, since its capitalisation is lost once
    // it is overwritten.
    const std::u16string old = editor.TextRange(word.Start, word.Length);
    const std::u16string written = ApplyCaseStyleWide(text, DetectCaseStyleWide(old), false);
    editor.SetSelection(word.Start, word.Length);
    editor.ReplaceSelectionWide(written);
    // The written text can differ in length from the old one; updating Length keeps the word's
    // range on what is now in the editor for later replacements.
    word.Length = static_cast<int>(written.size());
    editor.SetSelection(selectAgain ? word.Start : word.Start + word.Length, selectAgain ? word.Length : 0);
    return true;
}

TStanSlowa PaneLineAt(std::u16string_view text, int index) {
    TStanSlowa word;
    const int n = static_cast<int>(text.size());
    auto isBreak = [&](int i) {
        return text[static_cast<std::size_t>(i)] == u'\r' || text[static_cast<std::size_t>(i)] == u'\n';
    };
    // An index on CR or LF yields the cleared word, so an index between two line breaks selects
    // nothing.
    if (index < 0 || index >= n || isBreak(index)) return word;
    int first = index, last = index;
    while (first > 0 && !isBreak(first - 1)) --first;
    while (last + 1 < n && !isBreak(last + 1)) ++last;
    const std::u16string run(
        text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1)));
    // Start and Length cover the untrimmed run while Text is trimmed: in "  kot\r\n" index 3 gives
    // Start 0, Length 5 and Text "kot"; a run of spaces alone gives the cleared word.
    const std::u16string trimmed = TrimSpacesWide(run);
    if (trimmed.empty()) return word;
    word.Start = first;
    word.Length = last - first + 1;
    word.Text = trimmed;
    return word;
}

std::u16string ChangeCase(std::u16string_view text, TZmianaWielkosci how) {
    switch (how) {
    case TZmianaWielkosci::Duze: return ApplyCaseStyleWide(text, 0, true);
    case TZmianaWielkosci::Male: return ApplyCaseStyleWide(text, 2, true);
    case TZmianaWielkosci::Zdanie: return ApplyCaseStyleWide(text, 1, true);
    case TZmianaWielkosci::Kapitalizuj: return ApplyCaseStyleWide(text, 3, true);
    case TZmianaWielkosci::Zamien: return ApplyCaseStyleWide(text, 5, true);
    case TZmianaWielkosci::Auto: break;
    }
    // The automatic change cycles: none -> first capital -> each word
    // capitalised (all capitals when that changes nothing) -> all capitals
    // -> none.
    switch (DetectCaseStyleWide(text)) {
    case 0: return ApplyCaseStyleWide(text, 2, true);
    case 2: return ApplyCaseStyleWide(text, 1, true);
    case 1: {
        std::u16string each = ApplyCaseStyleWide(text, 3, true);
        // When capitalising each word changes nothing, as for one word with a first capital, the
        // cycle moves on to all capitals instead of standing still.
        return each != text ? each : ApplyCaseStyleWide(text, 0, true);
    }
    // Style 3, style 5 and any other number go to all capitals.
    default: return ApplyCaseStyleWide(text, 0, true);
    }
}

bool ChangeSelectionCase(Editor& editor, TZmianaWielkosci how) {
    // The start is read before the replacement, which moves the selection; the changed text is
    // then reselected with its own length.
    const int start = editor.SelStart(), length = editor.SelLength();
    if (length <= 0) return false;
    const std::u16string changed = ChangeCase(editor.TextRange(start, length), how);
    editor.ReplaceSelectionWide(changed);
    editor.SetSelection(start, static_cast<int>(changed.size()));
    return true;
}

} // namespace pramik2
