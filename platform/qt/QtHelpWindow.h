// SPDX-License-Identifier: GPL-3.0-or-later
// The program's manual, an HTML file shipped beside the dictionaries
// (pomoc/pramik2.html in the program folder), shown in a help window of its
// own. One window for the whole program: a second request moves it to the
// asked section and brings it to the front.
//
// Main thread only.
#pragma once

#include <QString>

class QWidget;

namespace pramik2 {

// The manual's file, whether or not it exists.
QString HelpFilePath();

// Shows the manual at a section (an anchor of the file: "wstep", "okno",
// "slownik", "gramatyka", ...). False when the file is missing or cannot
// be read; the caller tells the user.
bool ShowHelpWindow(QWidget* parent, const QString& section);

// The help window while it is open, or null (for tests).
QWidget* HelpWindow();

} // namespace pramik2
