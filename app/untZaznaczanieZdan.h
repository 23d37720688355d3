// SPDX-License-Identifier: GPL-3.0-or-later
// Selecting sentences in an editor: the sentence at the caret within its
// paragraph, as the text utilities' sentence finder delimits it, and the
// selection grown by the next sentence.
#pragma once

#include "platform/Editor.h"

namespace pramik2 {

// The sentence containing the 0-based position, within its paragraph,
// without the blanks before it. False on an empty paragraph.
bool SentenceRangeAt(const Editor& editor, int position, int& start, int& length);

// Selects the sentence at the caret; false when there is none.
bool SelectSentence(Editor& editor);

// Without a selection as SelectSentence; else the selection grows to the
// end of the next sentence after it, empty paragraphs passed over. False
// when no sentence follows.
bool ExtendSelectionBySentence(Editor& editor);

} // namespace pramik2
