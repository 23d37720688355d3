// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untUsunZnaki.h"

#include <algorithm>
#include <string>

#include "app/untUtilsEdytor.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

namespace {

// Only space and tab count as blanks; any other white space is treated as text.
bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t';
}

bool IsSentenceEnd(unsigned char c) {
    return c == '!' || c == '.' || c == ':' || c == '?';
}

bool IsListStart(unsigned char c) {
    return c == '-' || (c >= '0' && c <= '9');
}

// A letter of the language whose lower-case form differs from itself, read as an 8-bit character.
bool IsUpperLetter(unsigned char c, int language) {
    return LettersOfLanguage(language).Has(c) && LowerChar1250(c) != c;
}

} // namespace

TUsunZnakiWynik JoinHardWrappedLines(Editor& editor, int language, const TUsunZnakiHooks& hooks) {
    TUsunZnakiWynik result;
    if (hooks.Range) hooks.Range(0, editor.TextLength());
    editor.BeginUpdate();
    // What the line ending at the break under examination starts with; the
    // first line of the text counts as neither.
    bool lineCapital = false;
    bool lineList = false;
    int p = 0;
    while (true) {
        // The length is read again on each pass because joins change the text's length.
        const int length = editor.TextLength();
        if (p >= length) break;
        // Only a CR is searched for; an LF right after it is taken into the break, while an LF on
        // its own is never looked for.
        const std::u16string rest = editor.TextRange(p, length - p);
        const std::size_t found = rest.find(u'\r');
        if (found == std::u16string::npos) break;
        const int b = p + static_cast<int>(found);
        const int breakLength = b + 1 < length && editor.TextRange(b + 1, 1) == u"\n" ? 2 : 1;
        // Ten characters on each side of the break, as 8-bit text.
        const int beforeStart = std::max(b - 10, 0);
        // GetEditRangeAs counts from 1, hence the +1; reading format 0 as format 7 gives the
        // internal transliteration that the letter tests expect.
        const std::string before =
            b > beforeStart ? GetEditRangeAs(editor, beforeStart + 1, b - beforeStart, language, 0, 7) : "";
        const std::string after = GetEditRangeAs(editor, b + breakLength + 1, 10, language, 0, 7);
        std::string beforeTrimmed = before;
        while (!beforeTrimmed.empty() && IsBlank(static_cast<unsigned char>(beforeTrimmed.back())))
            beforeTrimmed.pop_back();
        std::size_t lead = 0;
        while (lead < after.size() && IsBlank(static_cast<unsigned char>(after[lead]))) ++lead;
        const std::string afterTrimmed = after.substr(lead);
        // next is 0 when the ten characters after the break are all blanks or there are none; 0
        // starts neither a list nor a capital.
        const unsigned char next = afterTrimmed.empty() ? 0 : static_cast<unsigned char>(afterTrimmed[0]);
        if (hooks.Position) hooks.Position(b);

        const bool endsSentence =
            !beforeTrimmed.empty() && IsSentenceEnd(static_cast<unsigned char>(beforeTrimmed.back()));
        const bool nextStartsBlock = next && (IsListStart(next) || IsUpperLetter(next, language));
        // Tested on the untrimmed text: only a CR or LF directly after the break counts, so a line
        // of blanks does not.
        const bool emptyLineFollows = !after.empty() && (after[0] == '\r' || after[0] == '\n');
        // A break with nothing after it has no line to join.
        const bool lastBreak = b + breakLength >= length;
        // Example: "end.\r\n- item" is kept (a full stop, then a hyphen), while "of the\r\nday"
        // becomes "of the day" because d starts nothing.
        const bool keep = lastBreak || ((lineCapital || endsSentence) && nextStartsBlock) ||
                          (lineList && next && IsListStart(next)) || emptyLineFollows;
        int resume;
        if (keep) {
            ++result.Kept;
            resume = b + breakLength + 1;
        } else {
            const bool blankBeside =
                (!before.empty() && IsBlank(static_cast<unsigned char>(before.back()))) ||
                (!after.empty() && IsBlank(static_cast<unsigned char>(after[0])));
            editor.SetSelection(b, breakLength);
            editor.ReplaceSelectionWide(blankBeside ? u"" : u" ");
            ++result.Joined;
            resume = blankBeside ? b + 1 : b + 2;
        }
        // The line after this break is the one the next break ends, so its first non-blank
        // character sets both flags even when this break was joined.
        lineList = next && IsListStart(next);
        lineCapital = next && IsUpperLetter(next, language);
        p = resume;
        // Asked only after the break's edit is done, so stopping leaves the text between two
        // breaks.
        if (hooks.Stopped && hooks.Stopped()) {
            result.Stopped = true;
            break;
        }
    }
    // Progress ends at the final length, which joins may have made shorter than the range set at
    // the start.
    if (hooks.Position) hooks.Position(editor.TextLength());
    editor.EndUpdate();
    editor.SetSelection(0, 0);
    return result;
}

} // namespace pramik2
