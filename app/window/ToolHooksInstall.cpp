// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/ToolHooksInstall.h"

#include <QTextCursor>
#include <QTextEdit>

#include "app/untConverters.h"
#include "app/window/AboutBox.h"
#include "app/window/Dialogs.h"
#include "app/window/MainWindow.h"
#include "app/window/WindowHooks.h"
#include "dictionary/untSlowniki.h"
#include "dictwindow/qt/TfrmDodaj.h"
#include "dictwindow/qt/TfrmDodajDoSU.h"
#include "dictwindow/qt/TfrmSlownikZew.h"
#include "dictwindow/qt/TfrmSlownikiArchiwizacja.h"
#include "dictwindow/qt/TfrmSlownikiUzytkownika.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

// Fills the shared ToolHooks() with lambdas that open each dialog with the translator window as
// its parent. It also assigns the dictionary window's configuration and about hooks and the
// spelling dialog's add-word hook.
void InstallToolHooks() {
    TToolHooks& hooks = ToolHooks();
    hooks.Options = [](TfrmMain& w, int page) { ShowTranslatorOptions(&w, page); };
    // The spelling check always runs over the source editor redTop.
    hooks.Spelling = [](TfrmMain& w) { ShowSpellCheck(&w, *w.redTop); };
    hooks.SpellingOptions = [](TfrmMain& w) { ShowSpellingOptions(&w); };
    // The command has asked its question already.
    hooks.JoinLines = [](TfrmMain& w) { w.JoinLines(false); };
    hooks.SentenceArchive = [](TfrmMain& w) { ShowSentenceArchive(&w); };
    hooks.AddToSentenceArchive = [](TfrmMain& w, const QString& source, const QString& target) {
        ShowAddToSentenceArchive(&w, source, target);
    };
    hooks.UntranslatedWords = [](TfrmMain& w) { ShowUntranslatedWords(&w); };
    // The user dictionary editor, one per translator window, modeless and
    // above it; single words go from it through the add-word dialog.
    hooks.UserDictionaryEditor = [](TfrmMain& w) {
        // An existing editor is looked up among the window's direct children by the name
        // "frmDodaj", so repeating the command can bring one back instead of making another.
        auto* editor = dynamic_cast<TfrmDodaj*>(
            w.findChild<QDialog*>(QStringLiteral("frmDodaj"), Qt::FindDirectChildrenOnly));
        if (!editor) editor = new TfrmDodaj(*Dictionaries().UserDictionary, Settings().Profiles, &w);
        // Refresh runs every time, also for an editor that is found again, before it is shown and
        // brought to the front.
        editor->Refresh();
        editor->show();
        editor->raise();
        editor->activateWindow();
    };
    hooks.AddWord = [](QWidget* parent, const QString& word) -> std::optional<QString> {
        QString translation;
        // A negative result from the dialog means it was cancelled and gives no value. Otherwise
        // the translation it wrote is returned.
        if (OpenAddWordDialog(parent, word, &translation) < 0) return std::nullopt;
        return translation;
    };
    hooks.UserDictionaries = [](TfrmMain& w) { OpenUserDictionaryManager(&w); };
    hooks.UserDictionaryArchive = [](TfrmMain& w, bool save) {
        // Only a result of exactly 1 counts as done.
        return RunUserDictionaryArchive(&w, save) == 1;
    };
    hooks.Converters = [](bool exporting) {
        std::vector<TConverterEntry> list;
        for (auto& [name, extensions] : ListConverters(exporting ? kConverterExport : kConverterImport))
            list.push_back(TConverterEntry{name, extensions});
        return list;
    };
    // ConfigurationDialog() and AboutBox() return the static function objects of the dictionary
    // window class, and they are assigned through those references.
    TfrmSlownikZew::ConfigurationDialog() = [](QWidget* parent) { return ShowDictionaryOptions(parent); };
    TfrmSlownikZew::AboutBox() = [](QWidget* parent) {
        // The about box lives on the stack and runs modally until it is closed.
        TfrmInfo info(parent);
        info.exec();
    };
    // The spelling dialog's "Dodaj" opens the same add-word dialog.
    SetSpellingAddWordHook([](QWidget* parent, const std::string& word) {
        // The spelling dialog's word is converted from UTF-8. This call passes no translation out,
        // and the dialog's own result is returned.
        return OpenAddWordDialog(parent, QString::fromStdString(word));
    });
}

} // namespace pramik2
