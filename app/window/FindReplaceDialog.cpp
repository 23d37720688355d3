// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/FindReplaceDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/window/WindowTexts.h"
#include "foundation/Languages.h"
#include "platform/qt/QtEditors.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

// Builds the controls shared by find and replace. Subclasses lay them out and then call ApplyTexts
// and UpdateButtons. Object names let the controls be found by name.
TfrmSzukajBase::TfrmSzukajBase(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setModal(false);
    lblZnajdz = new QLabel(this);
    edtZnajdz = new QLineEdit(this);
    edtZnajdz->setObjectName(QStringLiteral("edtZnajdz"));
    lblZnajdz->setBuddy(edtZnajdz);
    chbTylkoCaleWyrazy = new QCheckBox(this);
    chbTylkoCaleWyrazy->setObjectName(QStringLiteral("chbTylkoCaleWyrazy"));
    chbUwzgledniajWielkoscLiter = new QCheckBox(this);
    chbUwzgledniajWielkoscLiter->setObjectName(QStringLiteral("chbUwzgledniajWielkoscLiter"));
    btnZnajdzNastepny = new QPushButton(this);
    btnZnajdzNastepny->setObjectName(QStringLiteral("btnZnajdzNastepny"));
    btnZnajdzNastepny->setDefault(true);
    btnAnuluj = new QPushButton(this);
    btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));
    // Every edit of the search text re-evaluates which buttons are enabled.
    connect(edtZnajdz, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(btnAnuluj, &QPushButton::clicked, this, &TfrmSzukajBase::Cancel);
}

// busy_ is stored before UpdateButtons so the buttons reflect it.
void TfrmSzukajBase::SetBusy(bool busy) {
    busy_ = busy;
    UpdateButtons();
}

void TfrmSzukajBase::SetLanguage(int language) {
    const TTransUstawienia& s = Settings();
    // Russian uses the Cyrillic font name and every other language the interface font. An empty
    // name keeps the current family.
    const std::string& face = language == kLangRussian ? s.CyrillicFontName : s.InterfaceFontName;
    QFont f = edtZnajdz->font();
    if (!face.empty()) f.setFamily(QString::fromLatin1(face.c_str()));
    edtZnajdz->setFont(f);
}

// Captures the search text and both check boxes at the moment of the call.
TSzukajOpcje TfrmSzukajBase::Options() const {
    TSzukajOpcje o;
    o.Text = FromQString(edtZnajdz->text());
    o.WholeWords = chbTylkoCaleWyrazy->isChecked();
    o.MatchCase = chbUwzgledniajWielkoscLiter->isChecked();
    return o;
}

void TfrmSzukajBase::ApplyTexts() {
    lblZnajdz->setText(Text(TTextId::FindLabel));
    chbTylkoCaleWyrazy->setText(Text(TTextId::WholeWords));
    chbUwzgledniajWielkoscLiter->setText(Text(TTextId::MatchCaseFind));
    btnZnajdzNastepny->setText(Text(TTextId::FindNext));
    btnAnuluj->setText(Text(TTextId::Cancel));
}

void TfrmSzukajBase::Call(int code) {
    // With no callback set, a request does nothing.
    if (callback_) callback_(*this, code);
}

void TfrmSzukajBase::Cancel() {
    // While busy, Cancel asks the callback to stop and the dialog stays open. When idle, it
    // closes.
    if (busy_)
        Call(kPrzerwij);
    else
        close();
}

void TfrmSzukajBase::UpdateButtons() {
    // Find Next needs a non-empty search text and no running operation.
    btnZnajdzNastepny->setEnabled(!busy_ && !edtZnajdz->text().isEmpty());
}

void TfrmSzukajBase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The old search text is selected so typing replaces it.
    edtZnajdz->selectAll();
    edtZnajdz->setFocus();
    UpdateButtons();
}

void TfrmSzukajBase::closeEvent(QCloseEvent* event) {
    // Closing always clears the busy state.
    SetBusy(false);
    QDialog::closeEvent(event);
}

void TfrmSzukajBase::reject() {
    // Escape is the cancel button: it stops a running operation first.
    if (busy_) {
        Call(kPrzerwij);
        return;
    }
    // Busy is cleared before rejecting, as in closeEvent.
    SetBusy(false);
    QDialog::reject();
}

TfrmZnajdz::TfrmZnajdz(QWidget* parent) : TfrmSzukajBase(parent) {
    setObjectName(QStringLiteral("frmZnajdz"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblZnajdz, 0, 0);
    grid->addWidget(edtZnajdz, 0, 1);
    grid->addWidget(btnZnajdzNastepny, 0, 2);
    grid->addWidget(chbTylkoCaleWyrazy, 1, 1);
    grid->addWidget(btnAnuluj, 1, 2);
    grid->addWidget(chbUwzgledniajWielkoscLiter, 2, 1);
    // Marks the dialog busy before calling back, so Find Next stays disabled until SetBusy(false)
    // or a close.
    connect(btnZnajdzNastepny, &QPushButton::clicked, this, [this] {
        SetBusy(true);
        Call(kZnajdzNastepny);
    });
    ApplyTexts();
    // With an empty search text the buttons start disabled.
    UpdateButtons();
}

void TfrmZnajdz::ApplyTexts() {
    TfrmSzukajBase::ApplyTexts();
    setWindowTitle(Text(TTextId::Find));
}

TfrmZamien::TfrmZamien(QWidget* parent) : TfrmSzukajBase(parent) {
    setObjectName(QStringLiteral("frmZamien"));
    lblZamien = new QLabel(this);
    edtZamien = new QLineEdit(this);
    edtZamien->setObjectName(QStringLiteral("edtZamien"));
    lblZamien->setBuddy(edtZamien);
    btnZamien = new QPushButton(this);
    btnZamien->setObjectName(QStringLiteral("btnZamien"));
    btnZamienWszystko = new QPushButton(this);
    btnZamienWszystko->setObjectName(QStringLiteral("btnZamienWszystko"));
    prbPostep = new QProgressBar(this);
    prbPostep->setObjectName(QStringLiteral("prbPostep"));
    prbPostep->setTextVisible(false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblZnajdz, 0, 0);
    grid->addWidget(edtZnajdz, 0, 1);
    grid->addWidget(btnZnajdzNastepny, 0, 2);
    grid->addWidget(lblZamien, 1, 0);
    grid->addWidget(edtZamien, 1, 1);
    grid->addWidget(btnZamien, 1, 2);
    grid->addWidget(chbTylkoCaleWyrazy, 2, 1);
    grid->addWidget(btnZamienWszystko, 2, 2);
    grid->addWidget(chbUwzgledniajWielkoscLiter, 3, 1);
    grid->addWidget(btnAnuluj, 3, 2);
    grid->addWidget(prbPostep, 4, 0, 1, 3);
    // A plain search leaves the busy flag alone.
    connect(btnZnajdzNastepny, &QPushButton::clicked, this, [this] { Call(kZnajdzNastepny); });
    connect(btnZamien, &QPushButton::clicked, this, [this] {
        // Replacing marks the dialog busy, so Cancel and Escape then send a stop request instead
        // of closing.
        SetBusy(true);
        Call(kZamienJeden);
    });
    connect(btnZamienWszystko, &QPushButton::clicked, this, [this] {
        SetBusy(true);
        Call(kZamienWszystko);
    });
    ApplyTexts();
    UpdateButtons();
}

void TfrmZamien::SetBusy(bool busy) {
    TfrmSzukajBase::SetBusy(busy);
    // The progress bar returns to its minimum whenever the busy state ends.
    if (!busy) prbPostep->setValue(prbPostep->minimum());
}

TSzukajOpcje TfrmZamien::Options() const {
    TSzukajOpcje o = TfrmSzukajBase::Options();
    o.Replacement = FromQString(edtZamien->text());
    return o;
}

void TfrmZamien::ApplyTexts() {
    TfrmSzukajBase::ApplyTexts();
    setWindowTitle(Text(TTextId::Replace));
    lblZamien->setText(Text(TTextId::ReplaceWithLabel));
    btnZamien->setText(Text(TTextId::Replace));
    btnZamienWszystko->setText(Text(TTextId::ReplaceAll));
}

void TfrmZamien::UpdateButtons() {
    // All three action buttons follow one rule: no running operation and a non-empty search text.
    const bool on = !busy_ && !edtZnajdz->text().isEmpty();
    for (QPushButton* b : {btnZnajdzNastepny, btnZamien, btnZamienWszystko}) b->setEnabled(on);
}

} // namespace pramik2
