// SPDX-License-Identifier: GPL-3.0-or-later
// Editor access: how every window and the translation worker read and write
// the text of edits, load and save the translator's editors, and find out
// which language a text is in. The windows hold Unicode while the engine
// works on 8-bit text; these functions are the boundary, and for Russian
// they convert between the scripts a user may type or read (text formats
// 0..7, see ConvertTextFormat in foundation/untEditOutput.h).
//
// Every function takes the control and decides by its kind; none keeps
// state. Starts of the 8-bit range functions count from 1; positions of the
// selection helpers count from 0. No function throws: files give false on
// any failure, getters give empty text for controls of other kinds.
#pragma once

#include <cstdint>

#include <string>
#include <string_view>

#include "foundation/untEditOutput.h"
#include "platform/Editor.h"

namespace pramik2 {

// The language whose code page holds text of the format: the language for
// format 0, Polish (Windows-1250) for every Latin format.
int LanguageForFormat(int language, int format);

// -- text of controls
std::string GetEditTextAs(const Editor& control, int language, int controlFormat, int wantedFormat);
void SetEditTextAs(std::string_view text, Editor& control, int language, int textFormat, int controlFormat);
void InsertWideText(std::u16string_view text, Editor& control, int language);
void SetGridCellAs(std::string_view text, Editor& grid, int column, int row, int language, int textFormat,
                   int controlFormat);
void AddListItemAs(Editor& list, std::string_view text, int language, int textFormat, int controlFormat);
std::string GetEditRangeAs(const Editor& control, int start, int count, int language, int controlFormat,
                           int wantedFormat);
std::u16string GetEditRangeWide(const Editor& control, int start, int count);
// A word of the engine for the user's eyes: the homonym number a dictionary
// key carries after its last letter ("w1", "может1") is left out of every
// word. Only a run of digits right after a letter at a word's end goes; a
// number ("2024") stays as written.
std::string WithoutHomonymNumbers(std::string_view text);

// "Konwertuj zaznaczony tekst": the selection of an editor of Russian text,
// read in the script it is written in (Cyrillic when it holds a Cyrillic
// letter, otherwise the input method's, or transliteration when that is
// Cyrillic), is written back over itself in
// toFormat (0 Cyrillic, 1 transcription, 2 transliteration) and selected
// again. False, and nothing changed, without a selection or in a read-only
// editor.
bool ConvertSelectedText(Editor& control, int language, int inputFormat, int toFormat);

// -- selection and state
int GetSelStartOf(const Editor& control);
void SetSelStartOf(Editor& control, int start);
void SetSelLengthOf(Editor& control, int length);
int GetTextLengthOf(const Editor& control);
void SetEditPlainText(Editor& control, bool plain);
void BeginEditUpdate(Editor& control, bool begin);

// -- positions and words
// The 0-based index of the character under a client point, or -1 (right of
// a line's end, below the text). The first character counts like any other.
int CharIndexAtPoint(const Editor& control, int x, int y);
// The word under the point in the internal transliteration, its length and
// its 1-based start; the out values stay unchanged when nothing is hit.
void WordAtPoint(const Editor& control, int x, int y, int language, int& start, int& length,
                 std::string& word);
// pos becomes the 1-based start of its line, end the position of the CR or
// LF ending it (one past the text when none).
void LineBoundsAt(const Editor& control, int& pos, int& end);
// 0-based position of the first match within the range of a rich edit, or -1.
int FindTextInEdit(const Editor& control, std::string_view text, int language, int start, int length,
                   unsigned options);

// -- detection
int DetectTextLanguage(const Editor& editor, int sourceLanguage, int targetLanguage, int textFormat);
int DetectTextDomain(const Editor& editor, int language);

// -- files
// File format types of the settings' lists.
inline constexpr int kFileRtfOrText = 1;
inline constexpr int kFileRtf = 2;
inline constexpr int kFileText = 3;
inline constexpr int kFileUnicodeText = 4;
inline constexpr int kFileDocument = 5;
inline constexpr int kFileAny = 6;
// Not in the settings' lists: the save dialog's explicit choice of the old
// 8-bit code page of the document's language ("Plik tekstowy" is UTF-8).
inline constexpr int kFileCodePageText = 7;

// The largest file the window opens as a document: a text an editor holds
// and a translation of it runs through in reasonable time.
inline constexpr std::uint64_t kMaxDocumentBytes = 64ull * 1024 * 1024;

bool LoadTextFile(Editor& editor, const std::string& fileName, int formatType, std::string_view converterName,
                  bool convertAnsi, int language);
// language: the document's, for the code pages of 8-bit text files.
bool SaveTextFile(Editor& editor, const std::string& fileName, int formatType, std::string_view converterName,
                  int language = 0);
bool LoadEditLines(Editor& editor, const std::string& fileName, int language = 0);
bool SaveEditLines(Editor& editor, const std::string& fileName, bool plainText);
bool LoadUnicodeText(Editor& editor, const std::string& fileName);
bool SaveUnicodeText(Editor& editor, const std::string& fileName);
bool LoadAnsiText(Editor& editor, const std::string& fileName, int language);
bool SaveUtf8Text(Editor& editor, const std::string& fileName);
bool SaveAnsiText(Editor& editor, const std::string& fileName, int language);

// Importing or exporting through a named document converter (defined in
// untConverters.cpp); false when the converter is missing or fails.
bool ImportThroughConverter(const std::string& fileName, std::string_view converterName, Editor& editor);
bool ExportThroughConverter(const std::string& fileName, std::string_view converterName, Editor& editor);

} // namespace pramik2
