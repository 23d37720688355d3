// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/qt/TfrmMainKonfigurator.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace pramik2 {

namespace {

// Copies by explicit length, so the source string does not need a terminating null.
QString Q(const std::u16string& s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

// Only the widgets and their handlers are made here; texts come from ApplyTexts, and size and
// placement from ShowMessage. The Tak button accepts the dialog, while Nie and Anuluj both reject
// it.
TfrmKonfigPytanie::TfrmKonfigPytanie(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPytanie");
    lblPytanie = new QLabel(this);
    lblPytanie->setObjectName("lblPytanie");
    lblPytanie->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    btnTak = new QPushButton(this);
    btnTak->setObjectName("btnTak");
    btnNie = new QPushButton(this);
    btnNie->setObjectName("btnNie");
    btnAnuluj = new QPushButton(this);
    btnAnuluj->setObjectName("btnAnuluj");
    connect(btnTak, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(btnNie, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(btnAnuluj, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

// ShowMessage replaces the Tak text with "OK" and afterwards puts back whatever was set here, so
// these localized texts survive each message.
void TfrmKonfigPytanie::ApplyTexts(int language, const QString& fontName) {
    QFont f = font();
    f.setFamily(fontName);
    setFont(f);
    setWindowTitle(Q(KonfigText(TKonfigText::Attention, language)));
    btnTak->setText(Q(KonfigText(TKonfigText::Yes, language)));
    btnNie->setText(Q(KonfigText(TKonfigText::No, language)));
    btnAnuluj->setText(Q(KonfigText(TKonfigText::Cancel, language)));
}

// Returns exec()'s result. The Tak and Nie texts are saved first and restored after the box
// closes.
int TfrmKonfigPytanie::ShowMessage(QWidget* owner, const QString& text) {
    const QString yes = btnTak->text(), no = btnNie->text();
    lblPytanie->setWordWrap(false);
    lblPytanie->setText(text);
    const QFontMetrics metrics(lblPytanie->font());
    int widest = 0;
    // Update joins its report lines with '\r', so the widest unwrapped line is measured per '\r'
    // piece. It is the widest of these pieces that LayOutKonfigMessage caps at 400.
    for (const QString& line : text.split(QChar(u'\r')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // With no owner, the box is centred on a 1024x768 area starting at 0,0.
    const QRect ownerRect = owner ? owner->frameGeometry() : QRect(0, 0, 1024, 768);
    const TKonfigMessageLayout l =
        LayOutKonfigMessage(widest,
                            [&](int width) {
                                // The '\r' breaks become '\n' so that the wrapped height counts
                                // them. The 10000-pixel bounding height just leaves room for any
                                // text.
                                return metrics
                                    .boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap,
                                                  QString(text).replace(u'\r', u'\n'))
                                    .height();
                            },
                            {ownerRect.left(), ownerRect.top(), ownerRect.width(), ownerRect.height()});
    // Shown with the same '\n' breaks that were measured, wrapping inside the width the layout
    // chose.
    lblPytanie->setText(QString(text).replace(u'\r', u'\n'));
    lblPytanie->setWordWrap(true);
    lblPytanie->setGeometry(l.LabelLeft, l.LabelTop, l.LabelWidth, l.LabelHeight);
    // Only the OK button is shown and enabled, so the box always has a single choice.
    btnNie->hide();
    btnNie->setEnabled(false);
    btnAnuluj->hide();
    btnAnuluj->setEnabled(false);
    btnTak->setText("OK");
    btnTak->setGeometry(l.ButtonLeft, l.ButtonTop, l.ButtonWidth, l.ButtonHeight);
    btnTak->setDefault(true);
    btnTak->setFocus();
    // Fixed to the computed client size and placed centred over the owner.
    setFixedSize(l.ClientWidth, l.ClientHeight);
    move(l.Left, l.Top);
    const int result = exec();
    btnTak->setText(yes);
    btnNie->setText(no);
    return result;
}

// Builds a fixed 633x353 window: a 137-pixel coloured left panel, then a panel holding the
// instruction label and the check list, above a 37-pixel bottom strip with the two buttons. The
// font starts as 11-pixel Arial. ApplyLanguage later changes only its family.
TfrmMainKonfigurator::TfrmMainKonfigurator(QString fontName, QWidget* parent)
    : QWidget(parent), fontName_(std::move(fontName)) {
    setObjectName("frmMainKonfigurator");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setFixedSize(633, 353);
    QFont f("Arial");
    f.setPixelSize(11);
    setFont(f);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* pnlLeft = new QLabel(this);
    pnlLeft->setObjectName("pnlLeft");
    pnlLeft->setFixedWidth(137);
    pnlLeft->setScaledContents(true);
    pnlLeft->setStyleSheet("background: #2b4f81;");
    outer->addWidget(pnlLeft);

    auto* pnlMain = new QWidget(this);
    pnlMain->setObjectName("pnlMain");
    outer->addWidget(pnlMain);
    auto* main = new QVBoxLayout(pnlMain);
    main->setContentsMargins(0, 0, 0, 0);
    auto* pnlKonfig = new QWidget(pnlMain);
    pnlKonfig->setObjectName("pnlKonfig");
    auto* konfig = new QVBoxLayout(pnlKonfig);
    konfig->setContentsMargins(8, 8, 8, 8);
    lblKonfig = new QLabel(pnlKonfig);
    lblKonfig->setObjectName("lblKonfig");
    lblKonfig->setWordWrap(true);
    lblKonfig->setFixedHeight(33);
    clbKonfig = new QListWidget(pnlKonfig);
    clbKonfig->setObjectName("clbKonfig");
    clbKonfig->setFixedHeight(152);
    konfig->addWidget(lblKonfig);
    konfig->addWidget(clbKonfig);
    konfig->addStretch();
    main->addWidget(pnlKonfig, 1);

    auto* pnlBottom = new QWidget(pnlMain);
    pnlBottom->setObjectName("pnlBottom");
    pnlBottom->setFixedHeight(37);
    auto* bevel = new QFrame(pnlBottom);
    bevel->setFrameShape(QFrame::HLine);
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->setContentsMargins(8, 6, 8, 6);
    btnUpdate = new QPushButton(pnlBottom);
    btnUpdate->setObjectName("btnUpdate");
    btnUpdate->setFixedSize(100, 25);
    btnUpdate->setDefault(true);
    btnZamknij = new QPushButton(pnlBottom);
    btnZamknij->setObjectName("btnZamknij");
    btnZamknij->setFixedSize(100, 25);
    bottom->addWidget(btnUpdate);
    bottom->addStretch();
    bottom->addWidget(btnZamknij);
    main->addWidget(pnlBottom);

    // Made once and owned by this window. ApplyLanguage keeps its texts in step with the main
    // window's.
    frmPytanie = new TfrmKonfigPytanie(this);
    // Zamknij simply closes the window, while Update goes through btnUpdateClick.
    connect(btnZamknij, &QPushButton::clicked, this, &QWidget::close);
    connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdateClick(); });
}

void TfrmMainKonfigurator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The model is loaded only on the first show. Showing again would re-read the targets from the
    // installed state and drop ticks the user has not applied yet.
    if (shown_) return;
    shown_ = true;
    Model.Show();
    ApplyLanguage(Model.Language);
    RefreshChecks();
}

void TfrmMainKonfigurator::ApplyLanguage(int language) {
    // This is stored first because Caption() reads Model.Language.
    Model.Language = language;
    frmPytanie->ApplyTexts(language, fontName_);
    QFont f = font();
    f.setFamily(fontName_);
    setFont(f);
    const QString caption = Q(Model.Caption());
    setWindowTitle(caption);
    // The application's display name follows the window caption.
    QApplication::setApplicationDisplayName(caption);
    lblKonfig->setText(Q(KonfigText(TKonfigText::Instructions, language)));
    btnUpdate->setText(Q(KonfigText(TKonfigText::Update, language)));
    btnZamknij->setText(Q(KonfigText(TKonfigText::Close, language)));
}

// Row i of the list always mirrors Model.Targets[i]. btnUpdateClick relies on that order to copy
// the ticks back.
void TfrmMainKonfigurator::RefreshChecks() {
    clbKonfig->clear();
    for (const TKonfigTarget& t : Model.Targets) {
        auto* item = new QListWidgetItem(QString::fromStdString(t.Name), clbKonfig);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(t.Checked ? Qt::Checked : Qt::Unchecked);
    }
}

void TfrmMainKonfigurator::btnUpdateClick() {
    // The ticks are copied back by position, bounded by the shorter of the list and the target
    // vector.
    for (int i = 0; i < clbKonfig->count() && i < static_cast<int>(Model.Targets.size()); ++i)
        Model.Targets[static_cast<std::size_t>(i)].Checked = clbKonfig->item(i)->checkState() == Qt::Checked;
    QString message;
    try {
        message = Q(Model.Update(AddinInstallFolder()));
    } catch (const std::exception& e) {
        // A registry write that failed ends the run; its message is all
        // there is to show.
        message = QString::fromUtf8(e.what());
        // Update's own RefreshChecks is skipped when it throws, so the model's ticks are re-read
        // here to match what is really installed.
        Model.RefreshChecks();
    }
    // A ShowMessage callback, when set, takes the message in place of the modal box.
    if (ShowMessage)
        ShowMessage(message);
    else
        frmPytanie->ShowMessage(this, message);
    // The list is rebuilt from the model, whose ticks now show the installed state after the run,
    // not what the user ticked.
    RefreshChecks();
}

} // namespace pramik2
