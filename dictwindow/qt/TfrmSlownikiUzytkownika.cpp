// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/qt/TfrmSlownikiUzytkownika.h"

#include "dictionary/untSlowniki.h"
#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "foundation/untPytanie.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/Question.h"
#include "platform/qt/QtEditors.h"
#include "settings/untUstawienia.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pramik2 {

namespace {

// Polish interface text for the id, as a QString.
QString Text(TTextId id) {
    return ToQString(InterfaceText(kLangPolish, id, false));
}

// Question dialog placed using the owner's frame. Buttons 0 shows a message, 1 asks yes/no; the
// result is compared against mrYes by callers.
int Ask(QWidget* owner, const std::u16string& text, int buttons) {
    const QRect g = owner->frameGeometry();
    return Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()}, text, buttons, 2, false,
                         false);
}

// "Name (*.suz)|*.suz|..." as a Qt file dialog filter.
QString QtFilter(const QString& filter) {
    // Keeps every even-indexed part that has a partner after it. For example, "A (*.a)|*.a|B
    // (*.b)|*.b" becomes "A (*.a);;B (*.b)", and a trailing unpaired part is dropped.
    const QStringList parts = filter.split('|');
    QStringList items;
    for (int i = 0; i + 1 < parts.size(); i += 2) items << parts[i];
    return items.join(";;");
}

} // namespace

// The path field is read-only, so the location comes only from the "..." button or SetLocation. OK
// is enabled while the path is non-empty.
TfrmSlownikiUzytkownikaDodaj::TfrmSlownikiUzytkownikaDodaj(TUserDictManager& manager, QWidget* parent)
    : QDialog(parent), manager_(manager) {
    setObjectName("frmSlownikiUzytkownikaDodaj");
    edtPlik_ = new QLineEdit(this);
    edtPlik_->setObjectName("edtPlik");
    edtPlik_->setReadOnly(true);
    edtOpis_ = new QLineEdit(this);
    edtOpis_->setObjectName("edtOpis");
    auto* btnPlik = new QPushButton("...", this);
    btnPlik->setObjectName("btnPlik");
    btnDodaj_ = new QPushButton("OK", this);
    btnDodaj_->setObjectName("btnDodaj");
    btnDodaj_->setDefault(true);
    auto* btnAnuluj = new QPushButton(Text(TTextId::Cancel), this);
    auto* file = new QHBoxLayout();
    file->addWidget(edtPlik_, 1);
    file->addWidget(btnPlik);
    auto* form = new QFormLayout();
    form->addRow(Text(TTextId::LocationLabel), file);
    form->addRow(Text(TTextId::DescriptionLabel), edtOpis_);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnDodaj_);
    buttons->addWidget(btnAnuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(edtPlik_, &QLineEdit::textChanged, this,
            [this] { btnDodaj_->setEnabled(!edtPlik_->text().isEmpty()); });
    connect(btnDodaj_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPlik, &QPushButton::clicked, this, [this] {
        const QString filter = QtFilter(Text(TTextId::UserDictionaryFileFilter));
        // Open mode asks for an existing file; New and Change use a save dialog. Both start from
        // the path currently shown.
        const QString path =
            mode_ == TManagerDialogMode::Open
                ? QFileDialog::getOpenFileName(this, Text(TTextId::OpenFile), edtPlik_->text(), filter)
                : QFileDialog::getSaveFileName(this, Text(TTextId::SaveFileAs), edtPlik_->text(), filter);
        // Cancelling the file dialog leaves the field unchanged.
        if (path.isEmpty()) return;
        // The first file type gives the default extension.
        SetLocation(QFileInfo(path).suffix().isEmpty() ? path + "." + Text(TTextId::UserDictionaryExtension)
                                                       : path);
    });
}

void TfrmSlownikiUzytkownikaDodaj::SetLocation(const QString& path) {
    edtPlik_->setText(path);
}

// Mode and row are kept for accept(). The title id is the base id plus the mode's ordinal, so the
// title ids must follow the mode order. New and Open start with empty fields; Change fills them
// from the settings row, and an invalid row leaves them empty.
int TfrmSlownikiUzytkownikaDodaj::Execute(int row, TManagerDialogMode mode) {
    mode_ = mode;
    row_ = row;
    setWindowTitle(Text(TTextId::UserDictionaryDialogFirst + static_cast<int>(mode)));
    edtPlik_->clear();
    edtOpis_->clear();
    if (mode == TManagerDialogMode::Change)
        if (const TSlownikUzytkownika* item = Settings().UserDictionaries.GetItem(row)) {
            edtPlik_->setText(ToQString(AnsiToWideLang(item->Lokalizacja, kLangPolish, true)));
            edtOpis_->setText(ToQString(AnsiToWideLang(item->Opis, kLangPolish, true)));
        }
    // Set explicitly because clearing an already empty field emits no textChanged, so the
    // connected handler would not run.
    btnDodaj_->setEnabled(!edtPlik_->text().isEmpty());
    edtPlik_->setFocus();
    return exec() == QDialog::Accepted ? 1 : 0;
}

// The manager validates and stores the entry. The dialog closes only on success; otherwise the
// manager's message is shown and the dialog stays open for correction.
void TfrmSlownikiUzytkownikaDodaj::accept() {
    std::u16string message;
    if (manager_.DialogOk(mode_, row_, FromQString(edtPlik_->text()), FromQString(edtOpis_->text()),
                          message)) {
        QDialog::accept();
        return;
    }
    Ask(this, message, 0);
}

// One add/change dialog is created here and reused for every command. The first FillList selects
// nothing.
TfrmSlownikiUzytkownika::TfrmSlownikiUzytkownika(TTransUstawienia& settings,
                                                 std::function<int()> currentEntries, QWidget* parent)
    : QDialog(parent), manager_(settings), currentEntries_(std::move(currentEntries)) {
    setObjectName("frmSlownikiUzytkownika");
    setWindowTitle(Text(TTextId::UserDictionaries));
    resize(600, 300);
    lsvSlowniki_ = new QTreeWidget(this);
    lsvSlowniki_->setObjectName("lsvSlowniki");
    lsvSlowniki_->setRootIsDecorated(false);
    lsvSlowniki_->setHeaderLabels({Text(TTextId::LocationColumn), Text(TTextId::DescriptionColumn),
                                   Text(TTextId::EntryCountColumn), Text(TTextId::CurrentColumn)});
    auto* btnDodaj = new QPushButton(Text(TTextId::NewDictionary), this);
    auto* btnOtworz = new QPushButton(Text(TTextId::OpenDictionary), this);
    btnEdytuj_ = new QPushButton(Text(TTextId::ChangeDictionary), this);
    btnUsun_ = new QPushButton(Text(TTextId::RemoveDictionary), this);
    btnUstawBiezacy_ = new QPushButton(Text(TTextId::SetAsCurrent), this);
    auto* btnZamknij = new QPushButton(Text(TTextId::Close), this);
    auto* buttons = new QVBoxLayout();
    for (QPushButton* b : {btnDodaj, btnOtworz, btnEdytuj_, btnUsun_, btnUstawBiezacy_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnZamknij);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lsvSlowniki_, 1);
    layout->addLayout(buttons);
    dialog_ = new TfrmSlownikiUzytkownikaDodaj(manager_, this);

    connect(lsvSlowniki_, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(btnDodaj, &QPushButton::clicked, this, [this] {
        // Selects the row at the former count, which is the new last row when the entry was
        // appended.
        if (dialog_->Execute(-1, TManagerDialogMode::New) == 1) FillList(lsvSlowniki_->topLevelItemCount());
    });
    connect(btnOtworz, &QPushButton::clicked, this, [this] {
        if (dialog_->Execute(-1, TManagerDialogMode::Open) == 1) FillList(lsvSlowniki_->topLevelItemCount());
    });
    connect(btnEdytuj_, &QPushButton::clicked, this, [this] {
        const int row = SelectedRow();
        // After a change, the same row is selected again.
        if (dialog_->Execute(row, TManagerDialogMode::Change) == 1) FillList(row);
    });
    connect(btnUsun_, &QPushButton::clicked, this, [this] {
        const int row = SelectedRow();
        // Any answer other than Yes cancels the deletion.
        if (Ask(this, InterfaceText(kLangPolish, TTextId::AskDeleteDictionaryFile, false), 1) != mrYes)
            return;
        manager_.Delete(row);
        // Selects whichever row moved into the deleted one's place; if the last row was deleted,
        // the bounds check in FillList leaves nothing selected.
        FillList(row);
    });
    connect(btnUstawBiezacy_, &QPushButton::clicked, this, [this] {
        const int row = SelectedRow();
        manager_.MakeCurrent(row);
        FillList(row);
    });
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::close);
    FillList(-1);
}

// Returns -1 unless exactly one item is selected; otherwise it is that item's index among the
// top-level items.
int TfrmSlownikiUzytkownika::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = lsvSlowniki_->selectedItems();
    return selected.size() == 1 ? lsvSlowniki_->indexOfTopLevelItem(selected.first()) : -1;
}

// The list is rebuilt from the manager's rows on every call. The current dictionary's entry count
// comes from the callback, or 0 when none is set, and an out-of-range select leaves nothing
// selected.
void TfrmSlownikiUzytkownika::FillList(int select) {
    lsvSlowniki_->clear();
    for (const TManagerRow& row : manager_.Rows(currentEntries_ ? currentEntries_() : 0))
        lsvSlowniki_->addTopLevelItem(
            new QTreeWidgetItem(QStringList{ToQString(row.Location), ToQString(row.Description),
                                            QString::number(row.Entries), row.Current ? "*" : ""}));
    if (select >= 0 && select < lsvSlowniki_->topLevelItemCount()) {
        lsvSlowniki_->setCurrentItem(lsvSlowniki_->topLevelItem(select));
        lsvSlowniki_->topLevelItem(select)->setSelected(true);
    }
    // Called directly so the buttons match the new selection whether or not a selection signal
    // fired.
    UpdateButtons();
}

// The manager decides each button's state; -1 is passed when there is no single selection.
void TfrmSlownikiUzytkownika::UpdateButtons() {
    const int row = SelectedRow();
    btnEdytuj_->setEnabled(manager_.CanChange(row));
    btnUsun_->setEnabled(manager_.CanDelete(row));
    btnUstawBiezacy_->setEnabled(manager_.CanMakeCurrent(row));
}

void TfrmSlownikiUzytkownika::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The base class runs first so the viewport width used here is the resized one; the manager
    // splits it into the four column widths.
    const std::array<int, 4> widths = TUserDictManager::ColumnWidths(lsvSlowniki_->viewport()->width());
    for (int c = 0; c < 4; ++c) lsvSlowniki_->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
}

void OpenUserDictionaryManager(QWidget* parent) {
    TfrmSlownikiUzytkownika manager(
        Settings(), [] { return Dictionaries().UserDictionary->Count(); }, parent);
    manager.exec();
}

} // namespace pramik2
