// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/untOpcjeKlawiatura.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

#include <optional>

#include "app/window/DialogWidgets.h"
#include "foundation/Languages.h"
#include "foundation/untPytanie.h"
#include "platform/qt/QtEditors.h"
#include "platform/qt/QtKeys.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {
// The name of a language of the keyboard maps, where the program has one.
std::optional<TTextId> LanguageName(int language) {
    // Only the Polish and Russian codes have a name; ShowModel shows any other code in the
    // language list as its decimal number.
    if (language == kLangPolish) return TTextId::Polish;
    if (language == kLangRussian) return TTextId::Russian;
    return std::nullopt;
}
} // namespace

// Each handler writes the user's change straight into model_ at once, so this page has nothing to
// store on confirm; loading_ keeps the handlers quiet while ShowModel and ShowLanguageMap set the
// controls themselves.
TfraOpcjeKlawiatura::TfraOpcjeKlawiatura(TOpcjeKlawiaturaModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName("fraKlawiatura");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(dlg::Label(this, "lblSkrotyJezyk", Text(TTextId::LanguageLabel)));
    cmbSkrotyJezyk = new QComboBox(this);
    cmbSkrotyJezyk->setObjectName("cmbSkrotyJezyk");
    top->addWidget(cmbSkrotyJezyk);
    lblUklad = dlg::Label(this, "lblUklad", Text(TTextId::LayoutLabel));
    top->addWidget(lblUklad);
    cmbUklad = dlg::Combo(this, "cmbUklad", {TTextId::PolishKeyboardLayout, TTextId::RussianKeyboardLayout});
    top->addWidget(cmbUklad);
    layout->addLayout(top);
    chbKlawiaturaWlaczSkroty = dlg::Check(this, "chbKlawiaturaWlaczSkroty", TTextId::UseShortcutsForLanguage);
    layout->addWidget(chbKlawiaturaWlaczSkroty);
    sgrSkroty = new QTableWidget(0, 2, this);
    sgrSkroty->setObjectName("sgrSkroty");
    sgrSkroty->setHorizontalHeaderLabels({Text(TTextId::LetterColumn), Text(TTextId::KeyCombinationColumn)});
    sgrSkroty->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgrSkroty->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place; a key pressed on a row reaches eventFilter, installed
    // below, and becomes that row's combination.
    sgrSkroty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgrSkroty->verticalHeader()->setVisible(false);
    sgrSkroty->verticalHeader()->setDefaultSectionSize(17);
    sgrSkroty->setColumnWidth(0, 100);
    sgrSkroty->horizontalHeader()->setStretchLastSection(true);
    sgrSkroty->installEventFilter(this);
    layout->addWidget(sgrSkroty, 1);
    layout->addWidget(dlg::Label(this, "lblSkrotInfo", Text(TTextId::ShortcutChangeHint)));
    chbKlawiaturaBlokujUklad = dlg::Check(this, "chbKlawiaturaBlokujUklad", TTextId::LockKeyboardLayout);
    layout->addWidget(chbKlawiaturaBlokujUklad);

    connect(cmbSkrotyJezyk, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Clearing the combo reports index -1, which has no language or layout to choose.
        if (loading_ || i < 0) return;
        model_.ChooseLanguage(i);
        // A new language or layout changes the rows, the layout choice and the shortcut switch, so
        // the whole map is redrawn.
        ShowLanguageMap();
    });
    connect(cmbUklad, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (loading_ || i < 0) return;
        model_.ChooseLayout(i);
        ShowLanguageMap();
    });
    connect(chbKlawiaturaWlaczSkroty, &QCheckBox::toggled, this, [this](bool on) {
        if (loading_) return;
        model_.SetShortcutsOn(on);
        // Same rule as in ShowLanguageMap: the table is usable only with shortcuts on and a letter
        // table present.
        sgrSkroty->setEnabled(on && model_.HasLetterTable());
    });
    connect(chbKlawiaturaBlokujUklad, &QCheckBox::toggled, this, [this](bool on) {
        if (loading_) return;
        // Unticking only changes the model.
        model_.BlokujUklad = on;
        // Ticking keeps the current layout at once, even if the dialog is cancelled.
        if (on) SetBlokujUkladKlawiatury(Settings(), true);
    });
}

void TfraOpcjeKlawiatura::ShowModel() {
    // The clear, add and select calls below all emit currentIndexChanged; loading_ stops them from
    // calling ChooseLanguage with passing values.
    loading_ = true;
    cmbSkrotyJezyk->clear();
    for (int lang : model_.Languages)
        cmbSkrotyJezyk->addItem(LanguageName(lang) ? Text(*LanguageName(lang)) : QString::number(lang));
    cmbSkrotyJezyk->setCurrentIndex(model_.ChosenIndex);
    chbKlawiaturaBlokujUklad->setChecked(model_.BlokujUklad);
    // Reset before ShowLanguageMap, which sets loading_ itself and always clears it at the end
    // rather than restoring it.
    loading_ = false;
    ShowLanguageMap();
}

void TfraOpcjeKlawiatura::ShowLanguageMap() {
    loading_ = true;
    // Only when the model offers a layout choice are the label and combo shown and set; otherwise
    // the hidden combo keeps its last index.
    const bool russian = model_.LayoutChoiceShown();
    lblUklad->setVisible(russian);
    cmbUklad->setVisible(russian);
    cmbUklad->setEnabled(russian);
    if (russian) cmbUklad->setCurrentIndex(model_.LayoutItem());
    chbKlawiaturaWlaczSkroty->setChecked(model_.ShortcutsOn());
    // The selected row is kept across the rebuild if it still exists: with row 5 selected and
    // three rows afterwards, no row is selected.
    const int selected = sgrSkroty->currentRow();
    sgrSkroty->setRowCount(0);
    const auto& rows = model_.Rows();
    sgrSkroty->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        sgrSkroty->setItem(i, 0, new QTableWidgetItem(ToQString(rows[static_cast<std::size_t>(i)].Letter)));
        sgrSkroty->setItem(i, 1,
                           new QTableWidgetItem(ToQString(rows[static_cast<std::size_t>(i)].Combination)));
    }
    sgrSkroty->setEnabled(model_.HasLetterTable() && model_.ShortcutsOn());
    if (selected >= 0 && selected < sgrSkroty->rowCount()) sgrSkroty->selectRow(selected);
    loading_ = false;
}

bool TfraOpcjeKlawiatura::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the table are handled; everything else takes the usual path.
    if (watched != sgrSkroty || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int row = sgrSkroty->currentRow();
    // With no current row the key is not consumed and the table handles it.
    if (row < 0) return false;
    // Delete clears the row's combination and redraws the map.
    if (key->key() == Qt::Key_Delete) {
        model_.ClearRow(row);
        ShowLanguageMap();
        return true;
    }
    const TKeyStroke k = KeyStrokeOf(*key);
    // Keys that IsCapturableKey rejects are not consumed and reach the table as usual.
    if (!IsCapturableKey(k.Key)) return false;
    switch (model_.AssignKey(row, k.Key, k.ShiftState)) {
    case TShortcutAssign::Assigned: ShowLanguageMap(); break;
    // A combination already in use is refused with a message, and the table stays as it was.
    case TShortcutAssign::Duplicate:
        Pytanie().Ask(std::nullopt, InterfaceText(0, TTextId::KeyCombinationTaken, false), 0, 2, false,
                      false);
        break;
    case TShortcutAssign::Ignored: break;
    }
    // Every capturable key is consumed, even an ignored one, so the table never acts on it.
    return true;
}

} // namespace pramik2
