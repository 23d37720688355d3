// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/Startup.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QSplashScreen>
#include <QStyle>
#include <QSystemTrayIcon>

#include "app/untMainState.h"
#include "app/window/MainWindow.h"
#include "app/window/WindowTexts.h"
#include "dictionary/untSlowniki.h"
#include "dictionary/untSlowniki_Ustawienia.h"
#include "foundation/untInitAppTrans.h"
#include "foundation/untKod.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils.h"
#include "platform/Folders.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtQuestion.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

// Stands in for the dictionary window until it exists.
std::unique_ptr<QMainWindow> DictionaryPlaceholder() {
    auto w = std::make_unique<QMainWindow>();
    w->setObjectName(QStringLiteral("frmSlownikZew"));
    w->setWindowTitle(QString::fromUtf8(ModeCaption.empty() ? "Pramik2" : ModeCaption.c_str()));
    w->setCentralWidget(new QLabel(QStringLiteral("Słownik"), w.get()));
    w->resize(640, 480);
    return w;
}

} // namespace

TProgram::~TProgram() {
    Tray.reset();
    MainWindow.reset();
    DonePytanie();
    FreeDictionaries();
    FreeLineCodec();
}

std::unique_ptr<TProgram> StartProgram(QApplication& app, const std::vector<std::string>& params,
                                       bool showSplash) {
    auto program = std::make_unique<TProgram>();
    LoadQtPolishTranslations(app);
    InstallQtDesktop();
    InitUtils();
    InitStaleApp();
    InitAppTrans();
    program->Mode = ProgramModeOfArgs(params);
    SetDirection(program->Mode);
    InitUstawienia();
    Settings().SetDefaults(params);
    program->StartHidden = Settings().StartHidden;
    InstallQuestionService(std::make_unique<QtQuestionService>(QApplication::font()));
    InitPytanie();
    InstallDictionaryLoader(MakeFileSetDictionaryLoader());
    CreateLineCodec();
    CreateDictionaries();

    const bool dictionaryMode = program->Mode == 5 || program->Mode == 6;
    program->MainWindow = dictionaryMode ? DictionaryPlaceholder() : std::make_unique<TfrmMain>();

    std::unique_ptr<QSplashScreen> splash;
    if (showSplash && !program->StartHidden) {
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
    if (dictionaryMode)
        Settings().LoadAllDictionaryWindow(true);
    else
        Settings().LoadAll(true);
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
    QAction* open = menu->addAction(Text(153));
    QAction* end = menu->addAction(Text(260));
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
