// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untZaznaczanieZdan.h"

#include <string>

#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

namespace {

bool IsBreak(char16_t c) {
    return c == u'\r' || c == u'\n';
}

// The paragraph as 8-bit text of the same length: ASCII as it is, every other
// letter a Latin stand-in of its case, so the sentence finder sees the
// terminators and the capitals of any script.
std::string StandIn(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        // The case test works for any script: a letter whose lower-case form differs from it is a
        // capital and gives 'A', one whose upper-case form differs gives 'a', and a caseless
        // character such as a symbol gives '_'. One byte per UTF-16 unit keeps the indexes aligned
        // with the editor text.
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (LowerCharWide(c) != c)
            out += 'A';
        else if (UpperCharWide(c) != c)
            out += 'a';
        else
            out += '_';
    }
    return out;
}

} // namespace

bool SentenceRangeAt(const Editor& editor, int position, int& start, int& length) {
    const std::u16string all = editor.TextRange(0, editor.TextLength());
    const int n = static_cast<int>(all.size());
    // position may equal n, the caret after the last character. The paragraph is the run between
    // the nearest CR or LF on each side.
    if (position < 0 || position > n) return false;
    int first = position, last = position;
    while (first > 0 && !IsBreak(all[static_cast<std::size_t>(first - 1)])) --first;
    while (last < n && !IsBreak(all[static_cast<std::size_t>(last)])) ++last;
    if (last == first) return false;
    const std::string paragraph = StandIn(std::u16string_view(all).substr(first, last - first));
    // SentenceAt is given 1-based offsets into the paragraph, and its results are turned back the
    // same way. With the paragraph at 10 and the caret at 14, s starts as 5, and a result of 3 and
    // 8 gives from 12 and to 17.
    int s = position - first + 1, e = s;
    std::string sentence;
    SentenceAt(paragraph, s, e, true, sentence);
    int from = first + s - 1;
    // Clamped to the paragraph end, so the range never takes in the line break.
    const int to = std::min(first + e - 1, last);
    while (from < to &&
           (all[static_cast<std::size_t>(from)] == u' ' || all[static_cast<std::size_t>(from)] == u'\t'))
        ++from;
    // A sentence made only of blanks leaves nothing after the skip and counts as no sentence.
    if (to <= from) return false;
    start = from;
    length = to - from;
    return true;
}

bool SelectSentence(Editor& editor) {
    int start = 0, length = 0;
    // The range is found at the start of the selection; the selection's length plays no part.
    if (!SentenceRangeAt(editor, editor.SelStart(), start, length)) return false;
    editor.SetSelection(start, length);
    return true;
}

bool ExtendSelectionBySentence(Editor& editor) {
    if (editor.SelLength() == 0) return SelectSentence(editor);
    const std::u16string all = editor.TextRange(0, editor.TextLength());
    const int n = static_cast<int>(all.size());
    const int begin = editor.SelStart();
    int p = begin + editor.SelLength();
    // Past blanks and empty paragraphs to the next sentence.
    while (p < n && (IsBreak(all[static_cast<std::size_t>(p)]) || all[static_cast<std::size_t>(p)] == u' ' ||
                     all[static_cast<std::size_t>(p)] == u'\t'))
        ++p;
    // If only breaks and blanks remain up to the end of the text, nothing follows.
    if (p >= n) return false;
    int start = 0, length = 0;
    if (!SentenceRangeAt(editor, p, start, length)) return false;
    // The selection keeps its start and ends where that sentence ends. Selecting 0..3 of "Ab. Cd."
    // skips the blank at 3, finds "Cd." at 4 with length 3, and sets length 7.
    editor.SetSelection(begin, start + length - begin);
    return true;
}

} // namespace pramik2
