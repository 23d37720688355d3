// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/untDodajProfil.h"

#include <QLineEdit>
#include <QListWidget>

#include "app/window/DialogWidgets.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

// OK is enabled only while the name is not empty. Store checks the model's own OkEnabled again
// before confirming.
TfrmDodajProfil::TfrmDodajProfil(QWidget* parent) : QDialog(parent) {
    setObjectName("frmDodajProfil");
    setWindowTitle(Text(TTextId::EditProfile));
    resize(401, 294);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dlg::Label(this, "lblProfilNazwa", Text(TTextId::ProfileName)));
    edtProfilNazwa = new QLineEdit(this);
    edtProfilNazwa->setObjectName("edtProfilNazwa");
    layout->addWidget(edtProfilNazwa);
    layout->addWidget(dlg::Label(this, "lblProfilObejmuje", Text(TTextId::ProfileIncludes)));
    lsbProfile = new QListWidget(this);
    lsbProfile->setObjectName("lsbProfile");
    layout->addWidget(lsbProfile, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    btnOK = dlg::Button(this, "btnOK", Text(TTextId::Add));
    auto* cancel = dlg::Button(this, "btnAnuluj", Text(TTextId::Cancel));
    row->addWidget(btnOK);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(edtProfilNazwa, &QLineEdit::textChanged, this,
            [this](const QString& t) { btnOK->setEnabled(!t.isEmpty()); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmDodajProfil::Prepare(int index) {
    // A negative index starts a new profile. When StartEdit refuses the index, the widgets are
    // left as they were and false is returned.
    if (index < 0)
        model_.StartAdd(Settings());
    else if (!model_.StartEdit(Settings(), index))
        return false;
    // setText runs the textChanged handler. The line after it then sets OK from the model's rule.
    edtProfilNazwa->setText(ToQString(model_.Name));
    btnOK->setEnabled(model_.OkEnabled());
    lsbProfile->clear();
    for (const auto& item : model_.Items) {
        auto* i = new QListWidgetItem(ToQString(item.Name), lsbProfile);
        // The items are created in the order of model_.Items, and Store relies on that order to
        // match check boxes to items.
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(item.Checked ? Qt::Checked : Qt::Unchecked);
    }
    return true;
}

void TfrmDodajProfil::Store() {
    model_.Name = FromQString(edtProfilNazwa->text());
    // Check states are copied back by position, stopping at the shorter of the two counts.
    for (int i = 0; i < lsbProfile->count() && i < static_cast<int>(model_.Items.size()); ++i)
        model_.Items[static_cast<std::size_t>(i)].Checked = lsbProfile->item(i)->checkState() == Qt::Checked;
    // When the model does not accept the edit, nothing is stored and the caller is not told.
    if (model_.OkEnabled()) model_.Confirm(Settings());
}

} // namespace pramik2
