// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up of Pramik2: the command line gives the program mode, the
// settings take their defaults, the windows are made, the settings load, and
// the dictionaries load behind the translator's window (the stand-alone
// dictionary's under a splash window). The program and its window tests share
// it.
#pragma once

#include "engine/untSilnik.h"

#include <QMainWindow>

#include <memory>
#include <string>
#include <vector>

class QApplication;
class QSystemTrayIcon;

namespace pramik2 {

struct TProgram {
    // The engine: the settings, the line codec and the dictionaries, closed
    // last.
    std::unique_ptr<TSilnik> Engine;
    int Mode = 1;
    bool StartHidden = false;
    // The main window: the translator, or in the dictionary modes (5, 6) the
    // dictionary window, replaced by a new one when it switches direction.
    std::unique_ptr<QMainWindow> MainWindow;
    // The notification-area icon of a hidden start, while the window waits there.
    std::unique_ptr<QSystemTrayIcon> Tray;
    ~TProgram();
};

// Everything before the message loop. params: the command line without the
// program name. showSplash: a splash window while the stand-alone dictionary
// loads (unless hidden); the translator's dictionaries load behind its window.
std::unique_ptr<TProgram> StartProgram(QApplication& app, const std::vector<std::string>& params,
                                       bool showSplash);

// Shows the main window, or for a hidden start, where the desktop has a
// notification area (trayAvailable), puts its icon there instead: a double
// click or "Otwórz" shows the window and removes the icon, "Zakończ" ends the
// program. Without a notification area a hidden start shows the window too.
void ShowMainWindow(TProgram& program, bool trayAvailable);

} // namespace pramik2
