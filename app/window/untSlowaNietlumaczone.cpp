// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/untSlowaNietlumaczone.h"

#include <QLineEdit>
#include <QListWidget>

#include "app/window/DialogWidgets.h"

namespace pramik2 {

TfrmSlowaNietlumaczone::TfrmSlowaNietlumaczone(TTransSlownikNieTlum& list, int sourceLanguage,
                                               QWidget* parent)
    : QDialog(parent), model_(list, sourceLanguage) {
    setObjectName("frmSlowaNietlumaczone");
    setWindowTitle(Text(TTextId::UntranslatedWords));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    edtSlowo = new QLineEdit(this);
    edtSlowo->setObjectName("edtSlowo");
    lsbNieTlum = new QListWidget(this);
    lsbNieTlum->setObjectName("lsbNieTlum");
    left->addWidget(edtSlowo);
    left->addWidget(lsbNieTlum, 1);
    layout->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    btnDodaj = dlg::Button(this, "btnDodaj", Text(TTextId::Add));
    btnUsun = dlg::Button(this, "btnUsun", Text(TTextId::Remove));
    auto* close = dlg::Button(this, "btnZamknij", Text(TTextId::Close));
    right->addWidget(btnDodaj);
    right->addWidget(btnUsun);
    right->addStretch(1);
    right->addWidget(close);
    layout->addLayout(right);
    connect(edtSlowo, &QLineEdit::textChanged, this, [this](const QString& t) {
        model_.Edit = FromQString(t);
        Update();
    });
    connect(lsbNieTlum, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.Selected = row;
        Update();
    });
    connect(btnDodaj, &QPushButton::clicked, this, [this] {
        model_.Edit = FromQString(edtSlowo->text());
        const int before = static_cast<int>(model_.Rows().size());
        if (!model_.Add()) return;
        if (static_cast<int>(model_.Rows().size()) > before)
            lsbNieTlum->insertItem(model_.Selected,
                                   ToQString(model_.Rows()[static_cast<std::size_t>(model_.Selected)]));
        lsbNieTlum->setCurrentRow(model_.Selected);
        edtSlowo->clear();
        edtSlowo->setFocus();
    });
    connect(btnUsun, &QPushButton::clicked, this, [this] {
        const int row = lsbNieTlum->currentRow();
        model_.Selected = row;
        if (!model_.Remove()) return;
        lsbNieTlum->blockSignals(true);
        delete lsbNieTlum->takeItem(row);
        lsbNieTlum->setCurrentRow(-1);
        lsbNieTlum->clearSelection();
        lsbNieTlum->blockSignals(false);
        Update();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmSlowaNietlumaczone::Refill() {
    model_.Refill();
    lsbNieTlum->blockSignals(true);
    lsbNieTlum->clear();
    for (const auto& row : model_.Rows()) lsbNieTlum->addItem(ToQString(row));
    lsbNieTlum->setCurrentRow(-1);
    lsbNieTlum->blockSignals(false);
    edtSlowo->clear();
    edtSlowo->setFocus();
    Update();
}

void TfrmSlowaNietlumaczone::Update() {
    btnDodaj->setEnabled(model_.AddEnabled());
    btnUsun->setEnabled(model_.RemoveEnabled());
}

} // namespace pramik2
