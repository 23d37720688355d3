// SPDX-License-Identifier: GPL-3.0-or-later
// TfrmNotatki: the notes window of the stand-alone dictionary, a thin view
// over TNotatki: the noted headwords, the note of the selected one, a jump
// to its entry, deletion of one note or of all.
//
// Notes are written when the window hides and when the dictionary closes
// (SaveNotes); a failed write is reported, never passed over.
#pragma once

#include "dictwindow/untNotatki.h"

#include <QDialog>

#include <functional>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace pramik2 {

class TfrmNotatki : public QDialog {
  public:
    // The notes of a direction: keys shown in the source language, notes
    // in the target language (the language a note is written in).
    TfrmNotatki(TNotatki& notes, int sourceLanguage, int targetLanguage, QWidget* parent = nullptr);

    // Shows the note of a key (8-bit, as stored), adding it when missing;
    // the caret goes to its end.
    void OpenNote(const std::string& key);
    // The note of a key for printing, with its line breaks.
    QString NoteOf(const std::string& key) const;
    // Writes the notes; false (and the reason reported) when that failed.
    bool SaveNotes();
    // The list again from the notes (after they were loaded).
    void Reload();

    // btnDoHasla: the dictionary looks the headword up.
    std::function<void(const QString& headword)> OnGoToHeadword;
    // Where a failed save is reported (the question dialog by default).
    std::function<void(const QString& message)> ShowMessage;
    // Answers the question whether to delete all notes (text 121).
    std::function<bool()> ConfirmDeleteAll;

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    void SelectRow(int row);
    void UpdateButtons();

    TNotatki& notes_;
    int source_;
    int target_;
    bool loading_ = false;
    QListWidget* lsbNotatki_ = nullptr;
    QPlainTextEdit* memNotatki_ = nullptr;
    QPushButton* btnDoHasla_ = nullptr;
    QPushButton* btnUsun_ = nullptr;
    QPushButton* btnUsunWszystkie_ = nullptr;
};

} // namespace pramik2
