// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/untOpcjeGramatykaPl.h"

#include <QFormLayout>

namespace pramik2 {

// The page edits a TOpcjeGramatykaPl it holds by reference, so that object must outlive the page.
// The order of the combo's texts fixes the stored index: 0, 1 and 2 in the order listed.
TfraOpcjeGramatykaPl::TfraOpcjeGramatykaPl(TOpcjeGramatykaPl& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName("fraGramatykaPl");
    auto* layout = new QVBoxLayout(this);
    auto* inne = new QGroupBox(Text(TTextId::OtherSettingsGroup), this);
    inne->setObjectName("gbxInne");
    auto* form = new QFormLayout(inne);
    cmbPolGramTrybRozkazujacy = dlg::Combo(
        inne, "cmbPolGramTrybRozkazujacy",
        {TTextId::CommandsSecondSingular, TTextId::CommandsSecondPlural, TTextId::CommandsInfinitive});
    form->addRow(dlg::Label(inne, "lblPolGramTrybRozkazujacy", Text(TTextId::CommandsGroup)),
                 cmbPolGramTrybRozkazujacy);
    chbZmieniajSzykPrzydawkiPrzym =
        dlg::Check(inne, "chbZmieniajSzykPrzydawkiPrzym", TTextId::ReorderAdjectiveAttribute);
    form->addRow(chbZmieniajSzykPrzydawkiPrzym);
    layout->addWidget(inne);
    layout->addStretch(1);
}

void TfraOpcjeGramatykaPl::ShowModel() {
    // Widgets are filled from the model only here. Editing a widget writes nothing until
    // StoreModel is called.
    cmbPolGramTrybRozkazujacy->setCurrentIndex(model_.TrybRozkazujacy);
    chbZmieniajSzykPrzydawkiPrzym->setChecked(model_.ZmieniajSzyk);
}

// The method is const but still writes, because model_ is a reference and the writes go to the
// referenced object.
void TfraOpcjeGramatykaPl::StoreModel() const {
    model_.TrybRozkazujacy = cmbPolGramTrybRozkazujacy->currentIndex();
    model_.ZmieniajSzyk = chbZmieniajSzykPrzydawkiPrzym->isChecked();
}

} // namespace pramik2
