// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-alone dictionary: one window of the dictionary modes.
//   pramik2-dict [/m] [--dir ru-pl|pl-ru] [WORD]
#include "dictwindow/qt/DictWindowStart.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/InstanceMessages.h"
#include "settings/untUstawienia.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>

#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int mode = 5;
    QString word;
    bool hidden = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "/m") == 0) {
            hidden = true;
        } else if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) {
            mode = std::strcmp(argv[++i], "pl-ru") == 0 ? 6 : 5;
        } else {
            word = QString::fromUtf8(argv[i]);
        }
    }
    // A direction switch ends the event loop with this code; the window of
    // the other direction is then built over its own dictionaries, after
    // the old window and everything it waited for are gone.
    constexpr int kSwitchDirection = 1000;
    // The channel to the other running instances (none: this one works alone).
    std::string channelError;
    if (auto channel = pramik2::OpenSocketInstanceMessages("", channelError))
        pramik2::InstallInstanceMessages(std::move(channel));
    int result = 0;
    for (;;) {
        pramik2::TDictWindowSources sources;
        std::string message;
        if (!pramik2::StartStandaloneDictionary(mode, sources, message))
            QMessageBox::warning(nullptr, "Pramik2",
                                 pramik2::ToQString(pramik2::TextToWide(message, 0, true)));
        {
            pramik2::TfrmSlownikZew window(pramik2::TfrmSlownikZew::Face::Dictionary, sources);
            window.OnSwitchDirection = [&window, &word] {
                // A click on an equivalent looks it up in the other direction.
                word = window.SwitchWord();
                QTimer::singleShot(0, &window, [] { QApplication::exit(kSwitchDirection); });
            };
            // "/m" starts the dictionary out of the way: minimised, as there
            // may be no notification area to start in.
            if (hidden)
                window.showMinimized();
            else
                window.show();
            if (!word.isEmpty()) window.LookUpWide(word);
            word.clear();
            // Changes made by other instances of this direction are read in.
            pramik2::Settings().OnUserDictionaryReloaded = [&window](pramik2::TTransUstawienia&) {
                window.UserDictionaryChanged();
            };
            std::unique_ptr<QSocketNotifier> messages;
            if (const int fd = pramik2::InstanceMessagesService().NotifyDescriptor(); fd >= 0) {
                messages = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
                QObject::connect(messages.get(), &QSocketNotifier::activated,
                                 [] { pramik2::Settings().DispatchInstanceMessages(); });
            }
            hidden = false;
            result = app.exec();
            pramik2::Settings().OnUserDictionaryReloaded = nullptr;
            window.Quit();
        }
        pramik2::StopStandaloneDictionary();
        if (result != kSwitchDirection) break;
        mode = mode == 5 ? 6 : 5;
    }
    return result;
}
