// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/AboutBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <malloc.h>

#include "app/untZmianaKierunku.h"
#include "app/window/WindowTexts.h"
#include "foundation/Languages.h"
#include "foundation/untStaleApp.h"

namespace pramik2 {

namespace {

QString ProductTitle() {
    const QString title = Wide(std::string(ProductTitles(AppId, 1)) + VersionSuffix, kLangPolish);
    // An empty or blank title falls back to the fixed name.
    return title.trimmed().isEmpty() ? QStringLiteral("Pramik2") : title;
}

// The closing lines: what the program is and under which licence it comes.
constexpr const char* kClosing = "Tłumacz rosyjsko-polski i polsko-rosyjski.\r\n"
                                 "Program jest wolnym oprogramowaniem (GNU GPL w wersji 3 lub późniejszej).";

// Only these four modifiers are compared, so flags such as Qt::KeypadModifier do not spoil the
// exact Shift and Alt test.
constexpr Qt::KeyboardModifiers kModifiers =
    Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;

} // namespace

TfrmInfo::TfrmInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(CommandText("frmInfo"));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    // The filter on the logo catches the clicks that open the memory box.
    imgLogo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    imgLogo->installEventFilter(this);
    lblOstrzezenie = new QLabel(this);
    lblOstrzezenie->setWordWrap(true);
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(imgLogo, 0, Qt::AlignHCenter);
    column->addWidget(lblInfo);
    column->addWidget(lblOstrzezenie);
    column->addWidget(btnOK, 0, Qt::AlignHCenter);
    // Keys reach the box first, whichever control has the focus.
    qApp->installEventFilter(this);
}

void TfrmInfo::showEvent(QShowEvent* event) {
    const std::string text =
        AboutText(ProductTitle().toStdString(), Wide(ModeCaption, kLangPolish).toStdString(), VersionMajor,
                  VersionMinor, Release, kClosing);
    // The text is built anew on each showing. The CR LF pairs from AboutText become LF for the
    // label.
    lblInfo->setText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Cleared so that a Shift and Alt state from an earlier showing does not carry over.
    modifiers_ = 0;
    QDialog::showEvent(event);
}

bool TfrmInfo::eventFilter(QObject* watched, QEvent* event) {
    // The filter is application-wide, so key events of every object come here. They count only
    // while the box is visible, and they are never consumed.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && isVisible()) {
        // A modifier key's own event reports the state before it: the key
        // itself is added (pressed) or taken away (released) here.
        const auto* key = static_cast<QKeyEvent*>(event);
        Qt::KeyboardModifiers held = key->modifiers() & kModifiers;
        const bool press = event->type() == QEvent::KeyPress;
        // Pressing Alt while Shift is held reports Shift only; apply adds Alt, held becomes
        // Shift|Alt and the state becomes 2. Releasing Alt reports Shift|Alt; apply removes Alt
        // and the state falls to 0.
        const auto apply = [&](Qt::KeyboardModifier m) { held = press ? held | m : held & ~m; };
        if (key->key() == Qt::Key_Shift) apply(Qt::ShiftModifier);
        if (key->key() == Qt::Key_Alt) apply(Qt::AltModifier);
        if (key->key() == Qt::Key_Control) apply(Qt::ControlModifier);
        // Any other combination, Shift and Alt with Control included, gives 0.
        modifiers_ = held == (Qt::ShiftModifier | Qt::AltModifier) ? 2 : 0;
    } else if (watched == imgLogo && event->type() == QEvent::MouseButtonPress) {
        const Qt::KeyboardModifiers held = static_cast<QMouseEvent*>(event)->modifiers() & kModifiers;
        // The click's own modifiers count too, which covers keys pressed before the box was shown.
        if (held == (Qt::ShiftModifier | Qt::AltModifier)) modifiers_ = 2;
        if (modifiers_ == 2) {
            modifiers_ = 0;
            // The memory box runs modally from the stack, so each click reads fresh figures. The
            // click itself is consumed.
            TfrmFun fun(this);
            fun.exec();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

TfrmFun::TfrmFun(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFun"));
    auto* column = new QVBoxLayout(this);
    lblFun = new QLabel(this);
    lblFun->setObjectName(QStringLiteral("lblFun"));
    // glibc's mallinfo2 supplies the figures in the order MemoryText takes them: bytes in use,
    // free bytes, the arena plus the mmapped blocks, and the releasable top. They are read once,
    // when the box is built.
    const struct mallinfo2 m = mallinfo2();
    const std::string text =
        MemoryText(static_cast<long long>(m.uordblks), static_cast<long long>(m.fordblks),
                   static_cast<long long>(m.arena + m.hblkhd), static_cast<long long>(m.keepcost));
    lblFun->setText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(lblFun);
    column->addWidget(btnOK, 0, Qt::AlignHCenter);
}

} // namespace pramik2
