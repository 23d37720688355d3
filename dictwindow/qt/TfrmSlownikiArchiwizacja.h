// SPDX-License-Identifier: GPL-3.0-or-later
// TfrmSlownikiArchiwizacja: saving the user's files into an archive and
// restoring them from one, a thin view over TZainstalowaneSlowniki. The user
// ticks the files; a restore asks before it replaces an existing file.
//
// A damaged archive is refused as a whole, and every file that could not be
// written is named to the user.
#pragma once

#include "dictwindow/untZainstalowaneSlowniki.h"

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;

namespace pramik2 {

class TfrmSlownikiArchiwizacja : public QDialog {
  public:
    explicit TfrmSlownikiArchiwizacja(QWidget* parent = nullptr);

    // Runs the whole command: 1 when the user confirmed the list, else 0.
    int Execute(bool save);

    // The file dialogs (the system's by default); empty means cancelled.
    std::function<QString(bool save)> ChooseArchive;
    // The question dialog: a message (buttons 0) or a yes/no question (1).
    std::function<int(const std::u16string& text, int buttons)> Ask;
    // The list shown modally; returns the dialog's result (tests tick and confirm).
    std::function<int()> RunList;

    QListWidget* List() const { return clbSlowniki_; }

  private:
    QListWidget* clbSlowniki_ = nullptr;
    QLabel* label_ = nullptr;
};

// The translator's commands: the user dictionaries are saved first; after a
// confirmed restore the list of user dictionaries and the current one are
// read again. 1 when the user confirmed the list.
int RunUserDictionaryArchive(QWidget* parent, bool save);

} // namespace pramik2
