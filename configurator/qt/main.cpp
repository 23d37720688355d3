// SPDX-License-Identifier: GPL-3.0-or-later
// Konfigurator: installs and removes the add-ins of the translator.
#include "configurator/qt/TfrmMainKonfigurator.h"
#include "foundation/untStaleApp.h"
#include "platform/ErrorReport.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    pramik2::InitStaleApp();
    pramik2::SetAppId(14, 2, 0, 0);
    // Trouble the registry store recovers from is still told to the user.
    pramik2::SetErrorReportHook([](std::string_view message) {
        // Every message passed to the hook appears as a warning box with no parent, titled with
        // the program's name.
        QMessageBox::warning(nullptr, QStringLiteral("Konfigurator dodatków"),
                             QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    });
    // A face counts as offered when it is installed and supports Latin script; the charset
    // argument is ignored.
    const std::string font = pramik2::ChooseUIFont([](std::string_view face, std::string_view) {
        const QString family = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
        return QFontDatabase::families().contains(family) &&
               QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin);
    });
    QApplication::setApplicationName(QStringLiteral("Konfigurator dodatków"));
    // The window is built only after the font is chosen, because it applies that family to itself
    // and to its message box.
    pramik2::TfrmMainKonfigurator window(QString::fromStdString(font));
    window.show();
    return app.exec();
}
