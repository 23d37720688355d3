// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untZnajdzZamien.h"

#include <algorithm>

#include "foundation/InterfaceTextIds.h"

namespace pramik2 {

namespace {

std::u16string WithArgument(TTextId textId, std::u16string_view marker, std::u16string_view value) {
    std::u16string text = InterfaceText(0, textId, false);
    const std::size_t at = text.find(marker);
    // Only the first marker is replaced; a text without a marker comes back unchanged.
    if (at != std::u16string::npos) text.replace(at, marker.size(), value);
    return text;
}

} // namespace

unsigned FindOptionsOf(const TSzukajOpcje& options) {
    return (options.WholeWords ? kFindWholeWord : 0u) | (options.MatchCase ? kFindMatchCase : 0u);
}

bool FindNext(Editor& editor, const TSzukajOpcje& options) {
    const int from = editor.SelStart() + editor.SelLength();
    // The selection collapses first, so searching starts past the selected text. A failed search
    // leaves the caret at the end of the old selection.
    editor.SetSelection(from, 0);
    // An empty search text finds nothing, though the selection has already collapsed.
    if (options.Text.empty()) return false;
    const int hit = editor.Find(options.Text, from, editor.TextLength() - from, FindOptionsOf(options));
    if (hit < 0) return false;
    // The hit is selected with the length of the search text.
    editor.SetSelection(hit, static_cast<int>(options.Text.size()));
    return true;
}

bool ReplaceNext(Editor& editor, const TSzukajOpcje& options) {
    if (editor.SelLength() > 0 &&
        editor.TextRange(editor.SelStart(), editor.SelLength()) == options.Replacement)
        editor.SetSelection(editor.SelStart() + editor.SelLength(), 0);
    if (!FindNext(editor, options)) return false;
    const int hit = editor.SelStart();
    editor.ReplaceSelectionWide(options.Replacement);
    // The caret goes after the inserted text, so the next call searches beyond it.
    editor.SetSelection(hit + static_cast<int>(options.Replacement.size()), 0);
    return true;
}

int ReplaceAll(Editor& editor, const TSzukajOpcje& options, const TZamienHooks& hooks) {
    const int start = editor.SelStart();
    // Collapsing to the caret makes the run start at the selection's start rather than its end, so
    // a selected hit is replaced too.
    editor.SetSelection(start, 0);
    // max keeps the upper bound from going below 0.
    if (hooks.Range) hooks.Range(0, std::max(editor.TextLength() - start, 0));
    int count = 0;
    // BeginUpdate and EndUpdate bracket the whole run. A cancel breaks out of the loop and still
    // reaches EndUpdate.
    editor.BeginUpdate();
    while (FindNext(editor, options)) {
        const int hit = editor.SelStart();
        editor.ReplaceSelectionWide(options.Replacement);
        ++count;
        // Past the replacement, whatever the editor did with the caret.
        const int past = hit + static_cast<int>(options.Replacement.size());
        editor.SetSelection(past, 0);
        // Progress is the distance from the starting caret, measured in the text as changed so
        // far.
        if (hooks.Position) hooks.Position(past - start);
        if (hooks.Cancelled && hooks.Cancelled()) break;
    }
    editor.EndUpdate();
    return count;
}

std::u16string NotFoundMessage(std::u16string_view text) {
    return WithArgument(TTextId::TextNotFound, u"%s", text);
}

std::u16string ReplacedMessage(int count) {
    const std::string n = std::to_string(count);
    // Digits are ASCII, so widening each byte gives the right UTF-16 text: 12 becomes u"12".
    return WithArgument(TTextId::ReplacementCount, u"%d", std::u16string(n.begin(), n.end()));
}

} // namespace pramik2
