// SPDX-License-Identifier: GPL-3.0-or-later
// Pramik2: the translator, or with "/slzewru" or "/slzewpl" the stand-alone
// dictionary. Every start is an independent process.
#include <QApplication>
#include <QSystemTrayIcon>

#include "app/window/Startup.h"
#include "app/window/ToolHooksInstall.h"
#include "platform/InstanceMessages.h"
#include "platform/qt/QtHotKey.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pramik2"));
    QGuiApplication::setDesktopFileName(QStringLiteral("pramik2"));
    std::vector<std::string> params;
    for (int i = 1; i < argc; ++i) params.emplace_back(argv[i]);
    pramik2::InstallToolHooks();
    // The global hot key where the window system lets a program have one;
    // before the settings are read, which register it.
    pramik2::InstallQtHotKeys();
    // Both faces share the user dictionaries with the other running programs:
    // their changes are announced and heard on this channel. Without one this
    // program works alone, as before.
    std::string channelError;
    if (auto channel = pramik2::OpenSocketInstanceMessages("", channelError))
        pramik2::InstallInstanceMessages(std::move(channel));
    auto program = pramik2::StartProgram(app, params, true);
    pramik2::ShowMainWindow(*program, QSystemTrayIcon::isSystemTrayAvailable());
    app.setQuitOnLastWindowClosed(true);
    const int result = app.exec();
    pramik2::InstallHotKeyService(nullptr); // its grabs go while the X connection is open
    return result;
}
