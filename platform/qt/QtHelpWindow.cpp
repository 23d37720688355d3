// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtHelpWindow.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/Folders.h"

namespace pramik2 {

namespace {

QPointer<QDialog>& Window() {
    static QPointer<QDialog> window;
    return window;
}

QDialog* MakeWindow(QWidget* parent, const QString& file) {
    auto* dialog = new QDialog(parent, Qt::Window);
    dialog->setObjectName(QStringLiteral("frmPomoc"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Pramik2 – pomoc"));
    auto* browser = new QTextBrowser(dialog);
    browser->setObjectName(QStringLiteral("brwPomoc"));
    browser->setOpenExternalLinks(true);
    browser->setSource(QUrl::fromLocalFile(file));
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* back = buttons->addButton(QStringLiteral("&Wstecz"), QDialogButtonBox::ActionRole);
    QPushButton* home = buttons->addButton(QStringLiteral("&Spis treści"), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("&Zamknij"), QDialogButtonBox::RejectRole);
    back->setEnabled(false);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    QObject::connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    QObject::connect(home, &QPushButton::clicked, browser, [browser, file] {
        browser->setSource(QUrl::fromLocalFile(file));
        browser->verticalScrollBar()->setValue(0);
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    dialog->resize(760, 620);
    return dialog;
}

} // namespace

QString HelpFilePath() {
    return QString::fromStdString(ProgramFolder()) + QStringLiteral("pomoc/pramik2.html");
}

bool ShowHelpWindow(QWidget* parent, const QString& section) {
    const QString file = HelpFilePath();
    QFile probe(file);
    if (!probe.open(QIODevice::ReadOnly) || probe.size() == 0) return false;
    QPointer<QDialog>& window = Window();
    if (!window) window = MakeWindow(parent, file);
    auto* browser = window->findChild<QTextBrowser*>();
    QUrl url = QUrl::fromLocalFile(file);
    if (!section.isEmpty()) url.setFragment(section);
    browser->setSource(url);
    if (!section.isEmpty()) browser->scrollToAnchor(section);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

QWidget* HelpWindow() {
    return Window().data();
}

} // namespace pramik2
