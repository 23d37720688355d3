// SPDX-License-Identifier: GPL-3.0-or-later
// Look-up helpers of the desktop tools for words and phrases that are not
// found as written: the base form of a Polish word form the word-form index
// does not list (regular endings and prefixes undone, the result checked
// against the index with the grammatical kind it must have), references for
// an unknown Polish participle, and the longest multi-word entry at the start
// of a text. Words are 8-bit text (Windows-1250).
#pragma once

#include <string>
#include <string_view>

#include "foundation/ByteSet.h"

namespace pramik2 {

class TTransSlownik;
class TTransSlownikOdwolan;

// Looks the text up in the index and keeps only the references whose code is
// allowed; a newCode other than 0 recodes the kept ones. base: the base form
// of the first kept reference, empty when none is kept (the result).
bool LookUpInFormIndex(TTransSlownikOdwolan& index, std::string_view text, const ByteSet& allowed,
                       int newCode, bool flag, std::string& base);

// The base form of a Polish word form; empty when none is found. The index's
// References hold the references of the successful look-up. firstStepOnly
// tries the ending table alone.
bool GuessPolishBaseForm(TTransSlownikOdwolan& index, std::string_view word, bool flag, bool firstStepOnly,
                         std::string& base);

// References of an unknown active or passive participle form, made from
// those of the form its ending table row leads to; false when none.
bool DeriveParticipleReferences(TTransSlownikOdwolan& index, std::string_view word);

// The length in characters of the longest multi-word entry at the start of
// the text: the user dictionary first, then the word-form index, then the
// main dictionary; 0 when none (or the text has no blank).
int FindLongestPhrase(TTransSlownik* user, TTransSlownik* index, TTransSlownik* main, std::string_view text,
                      bool flag);
// The same with the window-side user dictionary of the current direction.
int FindLongestPhrase(TTransSlownik* index, TTransSlownik* main, std::string_view text, bool flag);

} // namespace pramik2
