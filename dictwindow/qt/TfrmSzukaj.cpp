// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/qt/TfrmSzukaj.h"

#include "dictwindow/untSzukaj.h"
#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "foundation/untPytanie.h"
#include "platform/qt/QtEditors.h"
#include "settings/untUstawienia.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pramik2 {

namespace {

QString Text(TTextId id) {
    return ToQString(InterfaceText(kLangPolish, id, false));
}

} // namespace

// The window stays on top of the dictionary window, and Search starts disabled until a pattern is
// typed. ShowMessage defaults to the question dialog and can be replaced.
TfrmSzukaj::TfrmSzukaj(TSlownikiWyswietlane& shown, QWidget* parent) : QDialog(parent), shown_(shown) {
    setObjectName("frmSzukaj");
    setWindowTitle(Text(TTextId::PatternSearch));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    edtSzukaj_ = new QLineEdit(this);
    edtSzukaj_->setObjectName("edtSzukaj");
    auto* lblSzukaj = new QLabel(Text(TTextId::ExpressionLabel), this);
    lblSzukaj->setBuddy(edtSzukaj_);
    chbMatchCase_ = new QCheckBox(Text(TTextId::MatchCase), this);
    chbMatchCase_->setObjectName("chbMatchCase");
    chbWholeWord_ = new QCheckBox(Text(TTextId::WholeWordsOnly), this);
    chbWholeWord_->setObjectName("chbWholeWord");
    btnSzukaj_ = new QPushButton(Text(TTextId::Search), this);
    btnSzukaj_->setObjectName("btnSzukaj");
    btnSzukaj_->setDefault(true);
    btnSzukaj_->setEnabled(false);
    auto* btnZamknij = new QPushButton(Text(TTextId::Close), this);
    auto* field = new QHBoxLayout();
    field->addWidget(lblSzukaj);
    field->addWidget(edtSzukaj_, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnSzukaj_);
    buttons->addWidget(btnZamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addWidget(new QLabel(Text(TTextId::PatternWildcardsHint), this));
    layout->addWidget(chbMatchCase_);
    layout->addWidget(chbWholeWord_);
    layout->addLayout(buttons);

    ShowMessage = [this](const QString& message) {
        const QRect g = frameGeometry();
        Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()}, FromQString(message), 0, 2,
                      false, false);
    };
    connect(edtSzukaj_, &QLineEdit::textChanged, this, [this](const QString& text) {
        btnSzukaj_->setEnabled(!text.isEmpty());
        // Only the enabled state changes; the whole-word check mark stays as it was while the box
        // is disabled.
        chbWholeWord_->setEnabled(WholeWordAllowed(FromQString(text)));
    });
    // A click on either box writes both settings, so the settings always mirror both boxes.
    for (QCheckBox* box : {chbMatchCase_, chbWholeWord_})
        connect(box, &QCheckBox::clicked, this, [this] {
            Settings().MatchCase = chbMatchCase_->isChecked();
            Settings().WholeWord = chbWholeWord_->isChecked();
        });
    connect(btnSzukaj_, &QPushButton::clicked, this, &TfrmSzukaj::Search);
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::close);
}

// The boxes are reloaded from the settings on every show, so changes made elsewhere between
// showings appear.
void TfrmSzukaj::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    chbMatchCase_->setChecked(Settings().MatchCase);
    chbWholeWord_->setChecked(Settings().WholeWord);
}

// OnBeforeSearch runs even before the empty-pattern check. The wait cursor covers only the search
// itself. The list is switched to the matches only when at least one is found, but the result
// message is shown in every case, including zero.
void TfrmSzukaj::Search() {
    if (OnBeforeSearch) OnBeforeSearch();
    const std::u16string pattern = FromQString(edtSzukaj_->text());
    if (pattern.empty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TPatternSearchResult r =
        RunPatternSearch(shown_, pattern, chbWholeWord_->isChecked(), chbMatchCase_->isChecked());
    QApplication::restoreOverrideCursor();
    if (r.Found > 0 && OnFiltered) OnFiltered();
    if (ShowMessage) ShowMessage(ToQString(r.Message));
}

} // namespace pramik2
