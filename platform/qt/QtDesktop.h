// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop services over Qt: opening documents and addresses, the
// clipboard, fonts, the application's event loop, timers, messages between
// running instances and the Polish translations of Qt's own texts.
//
// Services without an equivalent here (synthetic keys, keyboard layouts, the
// old help viewers, the control wrappers of the focused window) stay the
// headless ones, which fail honestly. Main thread only.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/Desktop.h"
#include "platform/InstanceMessages.h"
#include "platform/Timer.h"

class QCoreApplication;
class QSocketNotifier;
class QTimer;

namespace pramik2 {

// Opens through the desktop's own helpers (xdg-email for mailto: addresses,
// xdg-open for the rest) and waits a moment for their answer, so that a
// desktop without a program for the document is a failure the user is told
// about, not a silent nothing. Without the helpers Qt's own opening is used.
class QtShellService : public ShellService {
  public:
    bool Open(std::string_view target, std::string_view workingFolder) override;
};

// Starts a program of the desktop and waits up to waitMs for it, handling
// events meanwhile: false when it could not start or ended with an error;
// true when it ended well or is still running (it is left to run).
bool RunDesktopHelper(const QString& program, const QStringList& arguments, int waitMs = 3000);

// Whether the desktop has a program that opens a MIME type (a file type such
// as "application/rtf", or "x-scheme-handler/mailto" for mail): Yes, No, or
// Unknown where the desktop cannot be asked. A command that hands something
// to such a program asks first, so that it can say what is missing instead
// of leaving the user with nothing.
enum class TDesktopHandler { Yes, No, Unknown };
TDesktopHandler DesktopHandlerFor(const QString& mimeType);

// Whether the desktop shows notification-area (tray) icons: a window hides
// to the tray only where one is shown, else it minimises.
// QSystemTrayIcon::isSystemTrayAvailable by default; tests put their own.
std::function<bool()>& SystemTrayAvailable();

// How the question is asked: the desktop file of the default program for a
// type, empty when there is none, null when it cannot be asked
// (xdg-mime by default; tests put their own).
std::function<std::optional<QString>(const QString& mimeType)>& DesktopDefaultHandlerQuery();

class QtClipboardService : public ClipboardService {
  public:
    bool Clear() override;
    bool ReadText(std::u16string& text) override;
};

class QtFontService : public FontService {
  public:
    std::vector<int> FaceCharsets(std::string_view face) override;
};

class QtWindowService : public WindowService {
  public:
    Control* FocusedControl() override { return nullptr; }
    Control* ActiveForm() override { return nullptr; }
    void ShowHintWindow(Control&, int, int) override {}
    bool LoadApplicationIcon(std::string_view resourceName) override;
    void ProcessMessages() override;
    std::uint64_t TickCount() override;
    void Idle() override;
};

// Installs the Qt services over the headless set.
void InstallQtDesktop();

// A timer over QTimer.
class QtTimer : public Timer {
  public:
    QtTimer();
    ~QtTimer() override;
    void SetHandler(std::function<void()> handler) override;
    void Start(int intervalMs) override;
    void Stop() override;
    bool Active() const override;
    int Interval() const override;

  private:
    std::unique_ptr<QTimer> timer_;
    std::function<void()> handler_;
};

// Watches a channel's descriptor and hands arriving messages to the handler
// from the event loop. The channel must outlive the watcher.
class InstanceMessageWatcher {
  public:
    InstanceMessageWatcher(InstanceMessages& messages, InstanceMessageHandler handler);
    ~InstanceMessageWatcher();
    // False when the channel has no descriptor to watch.
    bool Watching() const { return notifier_ != nullptr; }

  private:
    InstanceMessages& messages_;
    InstanceMessageHandler handler_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// Loads the Polish translations of Qt's own texts (standard buttons and
// dialogs), since the interface is Polish; false when they are not installed.
bool LoadQtPolishTranslations(QCoreApplication& app);

} // namespace pramik2
