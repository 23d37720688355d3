// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/qt/TfrmNotatki.h"

#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "foundation/untPytanie.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/Question.h"
#include "platform/qt/QtEditors.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace pramik2 {

namespace {

// Interface texts are read from the Polish column; only the conversion to QString is added here.
QString Text(TTextId id) {
    return ToQString(InterfaceText(kLangPolish, id, false));
}

// Typed text reaches the notes through the merged table of the code pages.
constexpr int kMergedTable = 1;

} // namespace

// Builds the widgets, then the two default callbacks, then the signal handlers, and ends with
// Reload so the list already holds the stored notes when the dialog is first shown.
TfrmNotatki::TfrmNotatki(TNotatki& notes, int sourceLanguage, int targetLanguage, QWidget* parent)
    : QDialog(parent), notes_(notes), source_(sourceLanguage), target_(targetLanguage) {
    setObjectName("frmNotatki");
    setWindowTitle(Text(TTextId::Notes));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    lsbNotatki_ = new QListWidget(this);
    lsbNotatki_->setObjectName("lsbNotatki");
    memNotatki_ = new QPlainTextEdit(this);
    memNotatki_->setObjectName("memNotatki");
    btnDoHasla_ = new QPushButton(Text(TTextId::GoToEntry), this);
    btnDoHasla_->setObjectName("btnDoHasla");
    btnUsun_ = new QPushButton(Text(TTextId::Remove), this);
    btnUsun_->setObjectName("btnUsun");
    btnUsunWszystkie_ = new QPushButton(Text(TTextId::RemoveAll), this);
    btnUsunWszystkie_->setObjectName("btnUsunWszystkie");
    auto* btnZamknij = new QPushButton(Text(TTextId::Close), this);
    btnZamknij->setObjectName("btnZamknij");
    auto* lists = new QHBoxLayout();
    lists->addWidget(lsbNotatki_, 1);
    lists->addWidget(memNotatki_, 2);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(btnDoHasla_);
    buttons->addWidget(btnUsun_);
    buttons->addWidget(btnUsunWszystkie_);
    buttons->addStretch();
    buttons->addWidget(btnZamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    resize(520, 320);

    // The default report of a failed save is a question dialog placed over this window's frame; an
    // owner may replace it.
    ShowMessage = [this](const QString& message) {
        const QRect g = frameGeometry();
        Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()}, FromQString(message), 0, 2,
                      false, false);
    };
    // The default confirmation is true only when the user answers yes in the question dialog
    // placed over this window.
    ConfirmDeleteAll = [this] {
        const QRect g = frameGeometry();
        return Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()},
                             InterfaceText(kLangPolish, TTextId::AskRemoveAllNotes, false), 1, 2, false,
                             false) == mrYes;
    };

    // loading_ keeps the row changes made by code (clearing, setCurrentRow) from running SelectRow
    // a second time.
    connect(lsbNotatki_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!loading_) SelectRow(row);
    });
    // Every edit is written into the notes at once, converted to 8-bit through the merged
    // code-page table; loading_ skips the changes that clearing and filling the editor cause, and
    // no selected row means nothing to write to.
    connect(memNotatki_, &QPlainTextEdit::textChanged, this, [this] {
        const int row = lsbNotatki_->currentRow();
        if (loading_ || row < 0) return;
        notes_.SetNote(row, WideToAnsiLang(FromQString(memNotatki_->toPlainText()), kMergedTable));
    });
    // The headword is passed as shown in the list row; without OnGoToHeadword the button does
    // nothing.
    connect(btnDoHasla_, &QPushButton::clicked, this, [this] {
        const int row = lsbNotatki_->currentRow();
        if (row >= 0 && OnGoToHeadword) OnGoToHeadword(lsbNotatki_->item(row)->text());
    });
    // The editor is cleared under loading_ before the note goes, so its textChanged cannot write
    // into a row about to vanish; the item is taken and deleted so row i stays note i. The same
    // row, now the next note, or else the last is selected: deleting row 4 of 5 leaves 4 rows and
    // min(4, 3) selects row 3; an emptied list gives -1, which disables the buttons.
    connect(btnUsun_, &QPushButton::clicked, this, [this] {
        const int row = lsbNotatki_->currentRow();
        if (row < 0) return;
        loading_ = true;
        memNotatki_->clear();
        notes_.Delete(row);
        delete lsbNotatki_->takeItem(row);
        loading_ = false;
        SelectRow(std::min(row, lsbNotatki_->count() - 1));
    });
    // Nothing is removed unless ConfirmDeleteAll returns true.
    connect(btnUsunWszystkie_, &QPushButton::clicked, this, [this] {
        if (!ConfirmDeleteAll()) return;
        loading_ = true;
        lsbNotatki_->clear();
        memNotatki_->clear();
        notes_.Clear();
        loading_ = false;
        SelectRow(-1);
    });
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::close);
    Reload();
}

// Rows are rebuilt in note order so that row i is note i; keys are shown converted from the source
// language.
void TfrmNotatki::Reload() {
    loading_ = true;
    lsbNotatki_->clear();
    for (int i = 0; i < notes_.Count(); ++i)
        lsbNotatki_->addItem(ToQString(AnsiToWideLang(notes_.KeyAt(i), source_, true)));
    loading_ = false;
    SelectRow(notes_.Count() > 0 ? 0 : -1);
}

// The editor is filled from the note in the target language with CRLF turned into the LF the
// editor uses; a row out of range, such as -1, leaves it empty. UpdateButtons runs last so the
// buttons follow the new selection.
void TfrmNotatki::SelectRow(int row) {
    loading_ = true;
    lsbNotatki_->setCurrentRow(row);
    memNotatki_->clear();
    if (row >= 0 && row < notes_.Count())
        memNotatki_->setPlainText(
            ToQString(AnsiToWideLang(notes_.NoteAt(row), target_, true)).replace("\r\n", "\n"));
    loading_ = false;
    UpdateButtons();
}

// The three buttons and the editor are enabled only while a row is selected.
void TfrmNotatki::UpdateButtons() {
    const bool selected = lsbNotatki_->count() > 0 && lsbNotatki_->currentRow() >= 0;
    for (QWidget* w : {static_cast<QWidget*>(btnDoHasla_), static_cast<QWidget*>(btnUsun_),
                       static_cast<QWidget*>(btnUsunWszystkie_), static_cast<QWidget*>(memNotatki_)})
        w->setEnabled(selected);
}

// Whether the key is new must be asked before Open, which adds a missing key; only a new key gets
// a list row appended.
void TfrmNotatki::OpenNote(const std::string& key) {
    const bool added = notes_.IndexOf(key) < 0;
    const int row = notes_.Open(key);
    if (added) {
        loading_ = true;
        lsbNotatki_->addItem(ToQString(AnsiToWideLang(key, source_, true)));
        loading_ = false;
    }
    SelectRow(row);
    memNotatki_->moveCursor(QTextCursor::End);
    memNotatki_->setFocus();
}

// The same conversion as SelectRow, found by key without touching the selection.
QString TfrmNotatki::NoteOf(const std::string& key) const {
    return ToQString(AnsiToWideLang(notes_.NoteOf(key), target_, true)).replace("\r\n", "\n");
}

// A SaveResult that tests false carries its reason in Message, which goes to ShowMessage when one
// is set.
bool TfrmNotatki::SaveNotes() {
    const SaveResult r = notes_.Save();
    if (!r && ShowMessage) ShowMessage(QString::fromStdString(r.Message));
    return r.Ok;
}

// Every hide (Close, the window's close button or the owner) writes the notes.
void TfrmNotatki::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    SaveNotes();
}

} // namespace pramik2
