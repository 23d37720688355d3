// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/Startup.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QSplashScreen>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>

#include "app/untMainState.h"
#include "app/window/MainWindow.h"
#include "app/window/WindowTexts.h"
#include "dictionary/untSlowniki.h"
#include "dictionary/untSlowniki_Ustawienia.h"
#include "dictwindow/qt/DictWindowStart.h"
#include "dictwindow/qt/TfrmSlownikZew.h"
#include "engine/untSilnik.h"
#include "foundation/untHotKey.h"
#include "foundation/untInitAppTrans.h"
#include "foundation/untKod.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils.h"
#include "options/untOpcjeModel.h"
#include "platform/Folders.h"
#include "platform/HotKey.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtEditors.h"
#include "platform/qt/QtQuestion.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

std::unique_ptr<QMainWindow> MakeDictionaryWindow(TProgram& program);

// The dictionary of the other direction: the window goes with the
// dictionaries it reads, the settings and dictionaries of the direction swap,
// and a new window comes up. The program goes on meanwhile.
void SwitchDictionaryDirection(TProgram& program) {
    const bool quitOnClose = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    if (auto* old = dynamic_cast<TfrmSlownikZew*>(program.MainWindow.get())) old->Quit();
    program.MainWindow.reset();
    Settings().SwapDirectionDictionaryWindow();
    RegisterStoredHotKey(Settings());
    program.Mode = ProgramMode;
    program.MainWindow = MakeDictionaryWindow(program);
    program.MainWindow->show();
    QApplication::setQuitOnLastWindowClosed(quitOnClose);
}

// The dictionary window of the dictionary modes, over the dictionaries
// loaded for the direction.
std::unique_ptr<QMainWindow> MakeDictionaryWindow(TProgram& program) {
    auto window =
        std::make_unique<TfrmSlownikZew>(TfrmSlownikZew::Face::Dictionary, SourcesOfLoadedDictionaries());
    window->setObjectName(QStringLiteral("frmSlownikZew"));
    QPointer<QMainWindow> self(window.get());
    TProgram* owner = &program;
    // The window cannot replace itself from its own handler: the switch
    // runs once the handler has returned, and only while the window lives.
    // The hot key looks the text selected in the program in front up here.
    SetHotKeyHandler([self](int id) {
        const TTransUstawienia& s = Settings();
        if (!self || id != kHotKeyId || HandHotKeyToItsField() || !s.HotKeyWlaczony) return;
        const std::u16string text = ForegroundSelection();
        if (text.empty()) return;
        if (s.HotKeyAktywujOkno) {
            self->showNormal();
            self->raise();
            self->activateWindow();
        }
        if (auto* dictionary = dynamic_cast<TfrmSlownikZew*>(self.data()))
            dictionary->LookUpWide(DictionaryLookUpStart(ToQString(text), s.GetFormatTekstuIn()));
    });
    window->OnSwitchDirection = [self, owner] {
        QTimer::singleShot(0, qApp, [self, owner] {
            if (self && owner->MainWindow.get() == self) SwitchDictionaryDirection(*owner);
        });
    };
    return window;
}

} // namespace

TProgram::~TProgram() {
    Tray.reset();
    // The dictionary keeps its bounds and options for the next start.
    if (auto* dictionary = dynamic_cast<TfrmSlownikZew*>(MainWindow.get())) {
        dictionary->Quit();
        Settings().SaveAllDictionaryWindow();
    }
    MainWindow.reset();
    DonePytanie();
    Engine.reset();
}

std::unique_ptr<TProgram> StartProgram(QApplication& app, const std::vector<std::string>& params,
                                       bool showSplash) {
    auto program = std::make_unique<TProgram>();
    LoadQtPolishTranslations(app);
    InstallQtDesktop();
    program->Mode = ProgramModeOfArgs(params);
    const bool dictionaryMode = program->Mode == 5 || program->Mode == 6;
    // The translator's dictionaries load behind its window; their end is
    // heard on the loading thread and handed to the window's thread.
    auto translator = std::make_shared<QPointer<TfrmMain>>();
    const auto loaded = [translator](const TWynikLadowania& result) {
        QMetaObject::invokeMethod(
            qApp,
            [translator, result] {
                if (*translator) (*translator)->DictionariesLoaded(result);
            },
            Qt::QueuedConnection);
    };
    TStartOptions start;
    start.Mode = program->Mode;
    start.AfterSettings = [&] {
        Settings().SetDefaults(params);
        program->StartHidden = Settings().StartHidden;
        InstallQuestionService(std::make_unique<QtQuestionService>(QApplication::font()));
        InitPytanie();
        InstallDictionaryLoader(dictionaryMode ? MakeFileSetDictionaryLoader()
                                               : MakeFileSetDictionaryLoaderBehind(loaded));
    };
    // The dictionaries load with the settings below, once the window listens;
    // the settings show a load that fails.
    TOtwarcieSilnika opened = TSilnik::Open(start);
    if (!opened.Load.Ok) ShowSettingsMessage(opened.Load.Message);
    program->Engine = std::move(opened.Engine);

    // The translator listens to the loading; the dictionary window reads the
    // dictionaries as they are when it is made, after they have loaded.
    if (!dictionaryMode) {
        auto window = std::make_unique<TfrmMain>();
        *translator = window.get();
        program->MainWindow = std::move(window);
    }

    // The dictionary window waits for its dictionaries under a splash; the
    // translator's window comes at once and says in its status bar that they
    // are loading (a splash would stand in front of it until it shows).
    std::unique_ptr<QSplashScreen> splash;
    if (showSplash && !program->StartHidden && dictionaryMode) {
        // "winieta.bmp" beside the dictionaries; without it the splash is empty.
        QPixmap picture(QString::fromStdString(ProgramFolder() + "winieta.bmp"));
        if (picture.isNull()) {
            picture = QPixmap(283, 400);
            picture.fill(Qt::white);
        }
        splash = std::make_unique<QSplashScreen>(picture);
        splash->setWindowTitle(QStringLiteral("Wczytywanie słowników"));
        splash->show();
        splash->repaint();
        app.processEvents();
    }
    if (dictionaryMode) {
        Settings().LoadAllDictionaryWindow(true);
        RegisterStoredHotKey(Settings());
        program->MainWindow = MakeDictionaryWindow(*program);
    } else {
        Settings().LoadAll(true);
        static_cast<TfrmMain*>(program->MainWindow.get())->FollowDictionaryLoad();
    }
    if (splash) splash->finish(program->MainWindow.get());
    return program;
}

} // namespace pramik2

namespace pramik2 {

void ShowMainWindow(TProgram& program, bool trayAvailable) {
    QMainWindow* window = program.MainWindow.get();
    if (!program.StartHidden || !trayAvailable) {
        window->show();
        return;
    }
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) icon = window->style()->standardIcon(QStyle::SP_ComputerIcon);
    program.Tray = std::make_unique<QSystemTrayIcon>(icon);
    QSystemTrayIcon* tray = program.Tray.get();
    // The tip is the window's title, as far as a tip may be long.
    tray->setToolTip(window->windowTitle().left(63));
    auto* menu = new QMenu(window);
    QAction* open = menu->addAction(Text(TTextId::Open));
    QAction* end = menu->addAction(Text(TTextId::Quit));
    menu->setDefaultAction(open);
    tray->setContextMenu(menu);
    const auto show = [window, tray] {
        window->show();
        window->raise();
        window->activateWindow();
        tray->hide();
    };
    QObject::connect(open, &QAction::triggered, window, show);
    QObject::connect(tray, &QSystemTrayIcon::activated, window, [show](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::DoubleClick || r == QSystemTrayIcon::Trigger) show();
    });
    QObject::connect(end, &QAction::triggered, window, [tray] {
        tray->hide();
        QApplication::quit();
    });
    tray->show();
}

} // namespace pramik2
