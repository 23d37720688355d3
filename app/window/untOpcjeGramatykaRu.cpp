// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/untOpcjeGramatykaRu.h"

#include <QFormLayout>

namespace pramik2 {

namespace {

// The caption of an option about a Russian word, with the word in Cyrillic.
QString RussianCaption(TTextId id) {
    // The caption comes from RussianGrammarCaption instead of Text, and is converted the same way.
    return ToQString(RussianGrammarCaption(id));
}

} // namespace

// Every radio group and combo box maps a position to a stored model value. Reordering any of the
// id lists below would change what the stored numbers mean.
TfraOpcjeGramatykaRu::TfraOpcjeGramatykaRu(TOpcjeGramatykaRu& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName("fraGramatykaRu");
    auto* layout = new QVBoxLayout(this);
    // This group has eight choices; ZaimekVy stores the position of the chosen one.
    rdgZaimekVy = dlg::Radio(
        this, "rdgZaimekVy", RussianCaption(TTextId::VyGroup),
        dlg::Texts({TTextId::VyAsWy, TTextId::VyAsWyWomen, TTextId::VyAsPan, TTextId::VyAsPani,
                    TTextId::VyAsPanowie, TTextId::VyAsPanie, TTextId::VyAsPanstwo, TTextId::VyFromContext}));
    rdgRusGramZaimekMy =
        dlg::Radio(this, "rdgRusGramZaimekMy", RussianCaption(TTextId::MyGroup),
                   dlg::Texts({TTextId::MyMasculinePersonal, TTextId::MyNonMasculinePersonal}));
    rdgRusGramZaimekOni =
        dlg::Radio(this, "rdgRusGramZaimekOni", RussianCaption(TTextId::OniGroup),
                   dlg::Texts({TTextId::OniMasculinePersonal, TTextId::OniNonMasculinePersonal}));
    layout->addWidget(rdgZaimekVy.Box);
    layout->addWidget(rdgRusGramZaimekMy.Box);
    layout->addWidget(rdgRusGramZaimekOni.Box);
    auto* inne = new QGroupBox(Text(TTextId::OtherGroup), this);
    inne->setObjectName("grbInne");
    auto* form = new QFormLayout(inne);
    chbRuPomijajZaimki = dlg::Check(inne, "chbRuPomijajZaimki", TTextId::OmitPersonalPronouns);
    chbRuTyWyZWielkiej = dlg::Check(inne, "chbRuTyWyZWielkiej", TTextId::CapitaliseTyWy);
    form->addRow(chbRuPomijajZaimki);
    form->addRow(chbRuTyWyZWielkiej);
    // CzasPrzyszly stores the position in this list of three.
    cmbRusGramCzasPrzyszly =
        dlg::Combo(inne, "cmbRusGramCzasPrzyszly",
                   {TTextId::FutureWithInfinitive, TTextId::FutureWithPastForm, TTextId::FutureAutomatic});
    form->addRow(dlg::Label(inne, "lblRusGramCzasPrzyszly", Text(TTextId::FutureImperfectiveGroup)),
                 cmbRusGramCzasPrzyszly);
    // TrybRozkazujacy stores the position in this list of seven.
    cmbRusGramTrybRozkazujacy =
        dlg::Combo(inne, "cmbRusGramTrybRozkazujacy",
                   {TTextId::ImperativePan, TTextId::ImperativePani, TTextId::ImperativePanowie,
                    TTextId::ImperativePanie, TTextId::ImperativePanstwo, TTextId::ImperativeProszeInfinitive,
                    TTextId::ImperativeSecondSingular});
    form->addRow(dlg::Label(inne, "lblRusGramTrybRozkazujacy", Text(TTextId::ImperativeGroup)),
                 cmbRusGramTrybRozkazujacy);
    // "radziecki" and "sowiecki" are Polish words whatever the interface language.
    cmbTlumaczSovetskij = new QComboBox(inne);
    // Sovetskij stores 0 for the first item added below and 1 for the second.
    cmbTlumaczSovetskij->setObjectName("cmbTlumaczSovetskij");
    cmbTlumaczSovetskij->addItem(ToQString(InterfaceText(0, TTextId::SovetskijRadziecki, false)));
    cmbTlumaczSovetskij->addItem(ToQString(InterfaceText(0, TTextId::SovetskijSowiecki, false)));
    form->addRow(dlg::Label(inne, "lblTlumaczSovetskij", RussianCaption(TTextId::SovetskijGroup)),
                 cmbTlumaczSovetskij);
    layout->addWidget(inne);
    layout->addStretch(1);
}

void TfraOpcjeGramatykaRu::ShowModel() {
    // ShowModel copies every field into its widget, and StoreModel reads them back in the same
    // pairs. A new option needs a line in both methods.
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
    // Each Index call returns the position of the chosen button in its group, matching what
    // SetIndex was given.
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
