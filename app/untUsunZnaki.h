// SPDX-License-Identifier: GPL-3.0-or-later
// Joining of hard-wrapped lines: text pasted from mail or from files with a
// fixed line length carries a line break at the end of every printed line,
// which would make each line a sentence of its own. The joiner removes such
// single breaks from an editor and keeps those that end a paragraph, a
// heading or a list item.
//
// A break is kept when the line it ends starts with a capital or ends with
// one of ! . : ? and the next line begins with a hyphen, a digit or a
// capital; when the line it ends starts a list (hyphen or digit) and the next
// one does too; or when an empty line follows. Any other break becomes one
// blank, or nothing when a blank already stands on either side. The letter
// tests read the text in the internal transliteration, with the upper-case
// letters of the given language.
//
// The joiner edits the editor in place on the calling thread; the window
// runs it under its progress dialog. Positions count UTF-16 units from 0.
#pragma once

#include <functional>

#include "platform/Editor.h"

namespace pramik2 {

struct TUsunZnakiHooks {
    // The range of the progress (0 and the text's length at the start).
    std::function<void(int minimum, int maximum)> Range;
    // The position reached: the break being handled.
    std::function<void(int position)> Position;
    // Asked after each break: true stops, leaving the rest untouched.
    std::function<bool()> Stopped;
};

struct TUsunZnakiWynik {
    int Joined = 0; // breaks replaced by a blank or removed
    int Kept = 0;
    bool Stopped = false;
};

// Joins the hard-wrapped lines of the editor's text in the language's letters.
// Leaves the caret at the start without a selection.
TUsunZnakiWynik JoinHardWrappedLines(Editor& editor, int language, const TUsunZnakiHooks& hooks = {});

} // namespace pramik2
