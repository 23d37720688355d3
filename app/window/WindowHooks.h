// SPDX-License-Identifier: GPL-3.0-or-later
// Where the translator window meets the code of its dialogs and of its edit
// and view commands, which live in their own files:
//
// - TToolHooks: the options dialog, the spelling check, the line joining,
//   the sentence archive, the untranslated words, the user dictionary
//   windows and the office converters. The code of each dialog sets its
//   member once at start-up; a command whose member is empty stays enabled
//   and says that the dialog is not available.
// - Menu slots: TfrmMain::AddToMenu(slot, action) puts an action (or a
//   sub-menu's menuAction()) into a menu or the tool bar at the place the
//   menu order gives it; AddWindowExtension registers a function that every
//   new translator window runs at the end of its construction, which is
//   where such actions are made.
//
// Main thread only.
#pragma once

#include <QString>

class QWidget;

#include <functional>
#include <optional>
#include <vector>

#include "app/untDokumenty.h"

namespace pramik2 {

class TfrmMain;

struct TToolHooks {
    // The options dialog on a page (1..9); 0: the page it showed last.
    std::function<void(TfrmMain&, int page)> Options;
    std::function<void(TfrmMain&)> Spelling;        // the spelling dialog over the source editor
    std::function<void(TfrmMain&)> SpellingOptions; // its options
    // Joins the hard-wrapped lines of the whole source text under a progress dialog.
    std::function<void(TfrmMain&)> JoinLines;
    std::function<void(TfrmMain&)> SentenceArchive; // the archive window
    // The add-sentence dialog with the two selections (source, translation).
    std::function<void(TfrmMain&, const QString& source, const QString& target)> AddToSentenceArchive;
    std::function<void(TfrmMain&)> UntranslatedWords;
    std::function<void(TfrmMain&)> UserDictionaryEditor; // browse and edit the user dictionary
    // The add-word dialog for a word of the text being translated: the
    // translation the user wrote into the user dictionary with it, or
    // nothing when the dialog was cancelled.
    std::function<std::optional<QString>(QWidget* parent, const QString& word)> AddWord;
    std::function<void(TfrmMain&)> UserDictionaries; // the manager
    // Backs up (save) or restores the user dictionaries; true when it did.
    std::function<bool(TfrmMain&, bool save)> UserDictionaryArchive;
    // The installed office converters of the import and export dialogs.
    std::function<std::vector<TConverterEntry>(bool exporting)> Converters;
};
TToolHooks& ToolHooks();

// The places in the menus and the tool bar where the edit, view and format
// commands go, in the order of the menus.
enum class TMenuSlot {
    Edycja,          // undo .. replace, before "Usuń przekład"
    Format,          // the whole format menu
    NarzedziaWidok,  // after the clipboard translation: pane, correction, following, sentence view
    NarzedziaImport, // after the spelling options: clipboard import
    OpcjeCzcionka,   // after the option pages: interface font
    OpcjeWidok,      // after the direction change: input method, layout, bars
    PasekEdycja,     // the tool bar's cut, copy, paste, undo
    PasekSzukaj,     // the tool bar's find and replace
    PasekFormat,     // the tool bar's input-method button
    KontekstZmien,   // the source editor's context menu, first: meanings, retranslate, archive
    KontekstEdycja,  // its font, clipboard, conversion, sentence and find entries
    Count
};

using TWindowExtension = std::function<void(TfrmMain&)>;
void AddWindowExtension(TWindowExtension extension);
const std::vector<TWindowExtension>& WindowExtensions();

} // namespace pramik2
