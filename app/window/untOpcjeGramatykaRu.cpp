// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/untOpcjeGramatykaRu.h"

#include <QFormLayout>

namespace pramik2 {

namespace {

// The caption of an option about a Russian word, with the word in Cyrillic.
QString RussianCaption(int id) {
    return ToQString(RussianGrammarCaption(id));
}

} // namespace

TfraOpcjeGramatykaRu::TfraOpcjeGramatykaRu(TOpcjeGramatykaRu& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName("fraGramatykaRu");
    auto* layout = new QVBoxLayout(this);
    rdgZaimekVy = dlg::Radio(this, "rdgZaimekVy", RussianCaption(900),
                             dlg::Texts({892, 893, 894, 895, 896, 897, 898, 899}));
    rdgRusGramZaimekMy = dlg::Radio(this, "rdgRusGramZaimekMy", RussianCaption(918), dlg::Texts({919, 920}));
    rdgRusGramZaimekOni =
        dlg::Radio(this, "rdgRusGramZaimekOni", RussianCaption(931), dlg::Texts({932, 933}));
    layout->addWidget(rdgZaimekVy.Box);
    layout->addWidget(rdgRusGramZaimekMy.Box);
    layout->addWidget(rdgRusGramZaimekOni.Box);
    auto* inne = new QGroupBox(Text(816), this);
    inne->setObjectName("grbInne");
    auto* form = new QFormLayout(inne);
    chbRuPomijajZaimki = dlg::Check(inne, "chbRuPomijajZaimki", 817);
    chbRuTyWyZWielkiej = dlg::Check(inne, "chbRuTyWyZWielkiej", 765);
    form->addRow(chbRuPomijajZaimki);
    form->addRow(chbRuTyWyZWielkiej);
    cmbRusGramCzasPrzyszly = dlg::Combo(inne, "cmbRusGramCzasPrzyszly", {935, 936, 937});
    form->addRow(dlg::Label(inne, "lblRusGramCzasPrzyszly", Text(934)), cmbRusGramCzasPrzyszly);
    cmbRusGramTrybRozkazujacy =
        dlg::Combo(inne, "cmbRusGramTrybRozkazujacy", {939, 940, 941, 942, 943, 944, 945});
    form->addRow(dlg::Label(inne, "lblRusGramTrybRozkazujacy", Text(938)), cmbRusGramTrybRozkazujacy);
    // "radziecki" and "sowiecki" are Polish words whatever the interface language.
    cmbTlumaczSovetskij = new QComboBox(inne);
    cmbTlumaczSovetskij->setObjectName("cmbTlumaczSovetskij");
    cmbTlumaczSovetskij->addItem(ToQString(InterfaceText(0, 877, false)));
    cmbTlumaczSovetskij->addItem(ToQString(InterfaceText(0, 878, false)));
    form->addRow(dlg::Label(inne, "lblTlumaczSovetskij", RussianCaption(876)), cmbTlumaczSovetskij);
    layout->addWidget(inne);
    layout->addStretch(1);
}

void TfraOpcjeGramatykaRu::ShowModel() {
    rdgZaimekVy.SetIndex(model_.ZaimekVy);
    rdgRusGramZaimekMy.SetIndex(model_.ZaimekMy);
    rdgRusGramZaimekOni.SetIndex(model_.ZaimekOni);
    chbRuPomijajZaimki->setChecked(model_.PomijajZaimki);
    chbRuTyWyZWielkiej->setChecked(model_.TyWyZWielkiej);
    cmbRusGramCzasPrzyszly->setCurrentIndex(model_.CzasPrzyszly);
    cmbRusGramTrybRozkazujacy->setCurrentIndex(model_.TrybRozkazujacy);
    cmbTlumaczSovetskij->setCurrentIndex(model_.Sovetskij);
}

void TfraOpcjeGramatykaRu::StoreModel() const {
    model_.ZaimekVy = rdgZaimekVy.Index();
    model_.ZaimekMy = rdgRusGramZaimekMy.Index();
    model_.ZaimekOni = rdgRusGramZaimekOni.Index();
    model_.PomijajZaimki = chbRuPomijajZaimki->isChecked();
    model_.TyWyZWielkiej = chbRuTyWyZWielkiej->isChecked();
    model_.CzasPrzyszly = cmbRusGramCzasPrzyszly->currentIndex();
    model_.TrybRozkazujacy = cmbRusGramTrybRozkazujacy->currentIndex();
    model_.Sovetskij = cmbTlumaczSovetskij->currentIndex();
}

} // namespace pramik2
