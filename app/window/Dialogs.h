// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the options and tools dialogs. Each function builds its dialog
// over the settings object (and the window-side dictionaries of the current
// direction), shows it modally and returns when it is closed.
#pragma once

#include <functional>
#include <string>

class QWidget;
class QTextEdit;
class QString;

namespace pramik2 {

// The translator options on a page: 1 (and any number not listed) "Tryb
// pracy", 2 "Rodzaj tekstu", 3 "Tłumaczenie", 4 the add-in's options page,
// 5 "Preferencje", 6 "Klawiatura", 7 the grammar page of the source
// language, 9 "Gorący klawisz". programMode chooses the pages: 1 and 2 the
// desktop program's, 3 and 4 the add-in's three pages; 0 the running
// program's mode. True when the user confirmed; the caller then reads the
// settings' language-change flag.
bool ShowTranslatorOptions(QWidget* parent, int page, int programMode = 0);

// The dictionary window's options; true when confirmed (the caller then
// shows its entry again with the new colours).
bool ShowDictionaryOptions(QWidget* parent);

// The text-kind profile editor: a new profile (index -1) or the profile at
// the index. True when the profile list changed.
bool ShowProfileEditor(QWidget* parent, int index);

void ShowUntranslatedWords(QWidget* parent);
void ShowSentenceArchive(QWidget* parent);
// The add-sentence dialog with a sentence and its translation filled in;
// on confirmation the pair goes into the archive of the current direction.
void ShowAddToSentenceArchive(QWidget* parent, const QString& sentence, const QString& translation);

// The spelling check of the source editor from its caret or selection; does
// nothing when the editor is empty.
void ShowSpellCheck(QWidget* parent, QTextEdit& source);
bool ShowSpellingOptions(QWidget* parent);
// The add-word dialog the spelling dialog's "Dodaj" button opens (the
// dictionary window installs it): the index of the added entry, or -1.
using TAddWordHook = std::function<int(QWidget* parent, const std::string& word)>;
void SetSpellingAddWordHook(TAddWordHook hook);

} // namespace pramik2
