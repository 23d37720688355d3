// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/Dialogs.h"

#include <QTextEdit>

#include "app/window/untArchiwumZdan.h"
#include "app/window/untDodajProfil.h"
#include "app/window/untOpcjeSlZew.h"
#include "app/window/untOpcjeTrans.h"
#include "app/window/untPisownia2.h"
#include "app/window/untSlowaNietlumaczone.h"
#include "dictionary/untSlowniki.h"
#include "foundation/untStaleApp.h"

namespace pramik2 {

// A programMode of 0 or less falls back to the running ProgramMode. The page is applied in
// Prepare, before the dialog is shown.
bool ShowTranslatorOptions(QWidget* parent, int page, int programMode) {
    TfrmOpcjeTrans dialog(programMode > 0 ? programMode : ProgramMode, parent);
    dialog.Prepare(page);
    return dialog.exec() == QDialog::Accepted;
}

bool ShowDictionaryOptions(QWidget* parent) {
    TfrmOpcjeSlZew dialog(parent);
    dialog.Prepare();
    return dialog.exec() == QDialog::Accepted;
}

bool ShowProfileEditor(QWidget* parent, int index) {
    TfrmDodajProfil dialog(parent);
    // When Prepare fails, no dialog is shown and false is returned.
    if (!dialog.Prepare(index)) return false;
    if (dialog.exec() != QDialog::Accepted) return false;
    // The profile is stored only after the user accepts.
    dialog.Store();
    return true;
}

void ShowUntranslatedWords(QWidget* parent) {
    // When the current direction has no such list, nothing opens.
    TTransSlownikNieTlum* list = Dictionaries().DoNotTranslateList.get();
    if (!list) return;
    TfrmSlowaNietlumaczone dialog(*list, SourceLanguage, parent);
    dialog.Refill();
    dialog.exec();
}

void ShowSentenceArchive(QWidget* parent) {
    TTransSlownikZdan* archive = Dictionaries().SentenceArchive.get();
    if (!archive) return;
    TfrmArchiwumZdan dialog(*archive, parent);
    dialog.exec();
}

// The archive dialog is built only for its add dialog and its model and is never shown itself. The
// pair is added only on acceptance.
void ShowAddToSentenceArchive(QWidget* parent, const QString& sentence, const QString& translation) {
    TTransSlownikZdan* archive = Dictionaries().SentenceArchive.get();
    if (!archive) return;
    TfrmArchiwumZdan dialog(*archive, parent);
    TfrmArchiwumZdanDodaj& add = dialog.AddDialog();
    add.Prepare(sentence.toStdU16String(), translation.toStdU16String(), 0);
    if (add.exec() == QDialog::Accepted) dialog.Model().AddSentence(add.Sentence(), add.Translation());
}

void ShowSpellCheck(QWidget* parent, QTextEdit& source) {
    // An empty source document opens nothing.
    if (source.document()->isEmpty()) return;
    TfrmPisownia2 dialog(source, SourceLanguage, parent);
    dialog.exec();
}

bool ShowSpellingOptions(QWidget* parent) {
    TfrmPisowniaOpcje dialog(parent);
    dialog.Prepare();
    return dialog.exec() == QDialog::Accepted;
}

} // namespace pramik2
