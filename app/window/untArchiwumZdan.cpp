// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/untArchiwumZdan.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSpinBox>

#include "app/window/DialogWidgets.h"
#include "foundation/untPytanie.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

// The Add button is enabled only when TArchiwumZdanDodaj::OkEnabled accepts both current texts. It
// is recomputed after every edit of either field.
TfrmArchiwumZdanDodaj::TfrmArchiwumZdanDodaj(QWidget* parent) : QDialog(parent) {
    setObjectName("frmArchiwumZdanDodaj");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dlg::Label(this, "lblZdanie", Text(TTextId::SentenceLabel)));
    edtZdanie = new QLineEdit(this);
    edtZdanie->setObjectName("edtZdanie");
    layout->addWidget(edtZdanie);
    layout->addWidget(dlg::Label(this, "lblTlumaczenie", Text(TTextId::ArchiveTranslationLabel)));
    edtTlumaczenie = new QLineEdit(this);
    edtTlumaczenie->setObjectName("edtTlumaczenie");
    layout->addWidget(edtTlumaczenie);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    btnDodaj = dlg::Button(this, "btnDodaj", Text(TTextId::Add));
    auto* cancel = dlg::Button(this, "btnAnuluj", Text(TTextId::Cancel));
    row->addWidget(btnDodaj);
    row->addWidget(cancel);
    layout->addLayout(row);
    // Both fields share one lambda, so each change re-reads both fields, not just the one that
    // changed.
    auto update = [this] { btnDodaj->setEnabled(TArchiwumZdanDodaj::OkEnabled(Sentence(), Translation())); };
    connect(edtZdanie, &QLineEdit::textChanged, this, update);
    connect(edtTlumaczenie, &QLineEdit::textChanged, this, update);
    // Add accepts the dialog, so exec returns Accepted and RunAddDialog then reads the fields.
    connect(btnDodaj, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmArchiwumZdanDodaj::Prepare(const std::u16string& sentence, const std::u16string& translation,
                                    int mode) {
    // The mode must be stored first, because CaptionId and SentenceReadOnly below both read it.
    mode_.Mode = mode;
    // The translation as given is kept, so that edit mode can still name the entry to replace
    // after the user has changed the field.
    old_ = translation;
    setWindowTitle(Text(mode_.CaptionId()));
    // Mode 2 edits an existing translation, so its button says OK instead of Add.
    btnDodaj->setText(mode == 2 ? QStringLiteral("OK") : Text(TTextId::Add));
    edtZdanie->setText(ToQString(sentence));
    edtTlumaczenie->setText(ToQString(translation));
    edtZdanie->setReadOnly(mode_.SentenceReadOnly());
    (mode_.SentenceReadOnly() ? edtTlumaczenie : edtZdanie)->setFocus();
    // The button state is set directly from the filled texts instead of relying on the textChanged
    // signals of the two setText calls.
    btnDodaj->setEnabled(TArchiwumZdanDodaj::OkEnabled(Sentence(), Translation()));
}

// Both getters read the live fields, so after exec they return whatever the user left there.
std::u16string TfrmArchiwumZdanDodaj::Sentence() const {
    return FromQString(edtZdanie->text());
}
std::u16string TfrmArchiwumZdanDodaj::Translation() const {
    return FromQString(edtTlumaczenie->text());
}

// The dialog owns the model, and the model works on the archive passed by reference, so the
// archive must outlive the dialog. One add dialog is made here and reused for all three modes.
TfrmArchiwumZdan::TfrmArchiwumZdan(TTransSlownikZdan& archive, QWidget* parent)
    : QDialog(parent), model_(std::make_unique<TArchiwumZdanModel>(archive)) {
    setObjectName("frmArchiwumZdan");
    setWindowTitle(Text(TTextId::SentenceArchive));
    resize(640, 480);
    dodaj_ = new TfrmArchiwumZdanDodaj(this);
    auto* layout = new QVBoxLayout(this);

    auto* search = new QHBoxLayout;
    search->addWidget(dlg::Label(this, "lblSzukaj", Text(TTextId::SearchedTextLabel)));
    edtSzukaj = new QLineEdit(this);
    edtSzukaj->setObjectName("edtSzukaj");
    search->addWidget(edtSzukaj, 1);
    btnSzukaj = dlg::Button(this, "btnSzukaj", Text(TTextId::Search));
    btnPokazWszystkie = dlg::Button(this, "btnPokazWszystkie", Text(TTextId::ShowAll));
    search->addWidget(btnSzukaj);
    search->addWidget(btnPokazWszystkie);
    layout->addLayout(search);
    auto* searchOptions = new QHBoxLayout;
    chbCaleSlowa = dlg::Check(this, "chbCaleSlowa", TTextId::WholeWordsOnly);
    chbMatchCase = dlg::Check(this, "chbMatchCase", TTextId::MatchCase);
    searchOptions->addWidget(chbCaleSlowa);
    searchOptions->addWidget(chbMatchCase);
    searchOptions->addStretch(1);
    layout->addLayout(searchOptions);

    layout->addWidget(dlg::Label(this, "lblZdania", Text(TTextId::SentencesLabel)));
    auto* sentences = new QHBoxLayout;
    lsbZdania = new QListWidget(this);
    lsbZdania->setObjectName("lsbZdania");
    // The list only ever holds one page from the model, so its own scroll bar is off. scbZdania
    // scrolls through the model instead.
    lsbZdania->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Navigation keys are caught in eventFilter so that moving past the edge of the page pages the
    // model.
    lsbZdania->installEventFilter(this);
    scbZdania = new QScrollBar(Qt::Vertical, this);
    scbZdania->setObjectName("scbZdania");
    sentences->addWidget(lsbZdania, 1);
    sentences->addWidget(scbZdania);
    auto* sentenceButtons = new QVBoxLayout;
    btnDodaj = dlg::Button(this, "btnDodaj", Text(TTextId::Add));
    btnUsun = dlg::Button(this, "btnUsun", Text(TTextId::Remove));
    sentenceButtons->addWidget(btnDodaj);
    sentenceButtons->addWidget(btnUsun);
    sentenceButtons->addStretch(1);
    sentences->addLayout(sentenceButtons);
    layout->addLayout(sentences, 2);

    layout->addWidget(dlg::Label(this, "lblTlum", Text(TTextId::TranslationsLabel)));
    auto* translations = new QHBoxLayout;
    lsbTlum = new QListWidget(this);
    lsbTlum->setObjectName("lsbTlum");
    translations->addWidget(lsbTlum, 1);
    auto* translationButtons = new QVBoxLayout;
    btnDodajTlum = dlg::Button(this, "btnDodajTlum", Text(TTextId::AddTranslation));
    btnUsunTlum = dlg::Button(this, "btnUsunTlum", Text(TTextId::RemoveTranslation));
    btnEdytujTlum = dlg::Button(this, "btnEdytujTlum", Text(TTextId::EditTranslation));
    translationButtons->addWidget(btnDodajTlum);
    translationButtons->addWidget(btnUsunTlum);
    translationButtons->addWidget(btnEdytujTlum);
    translationButtons->addStretch(1);
    translations->addLayout(translationButtons);
    layout->addLayout(translations, 1);

    chbUzywajArchiwum = dlg::Check(this, "chbUzywajArchiwum", TTextId::UseSentenceArchive);
    chbTlumaczenieDoArchiwum =
        dlg::Check(this, "chbTlumaczenieDoArchiwum", TTextId::AddTranslatedSentencesToArchive);
    layout->addWidget(chbUzywajArchiwum);
    layout->addWidget(chbTlumaczenieDoArchiwum);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(dlg::Label(this, "lblProcent", Text(TTextId::SimilarityDegree)));
    edtProcent = new QSpinBox(this);
    edtProcent->setObjectName("edtProcent");
    // The similarity runs from 50 to 100 in steps of 10. The 100 set below is replaced from the
    // settings in showEvent.
    edtProcent->setRange(50, 100);
    edtProcent->setSingleStep(10);
    edtProcent->setValue(100);
    bottom->addWidget(edtProcent);
    bottom->addStretch(1);
    auto* close = dlg::Button(this, "btnZamknij", Text(TTextId::Close));
    bottom->addWidget(close);
    layout->addLayout(bottom);
    lblStatus = dlg::Label(this, "lblStatus", QString());
    layout->addWidget(lblStatus);

    // The scroll value is the model position. The filling_ guard stops ShowModelPage's own
    // setValue from paging again. The selected row is kept, or row 0 is used when there is none.
    connect(scbZdania, &QScrollBar::valueChanged, this, [this](int v) {
        if (filling_) return;
        model_->ShowPage(v, model_->SelectedRow() < 0 ? 0 : model_->SelectedRow());
        ShowModelPage();
    });
    // clear and setCurrentRow emit currentRowChanged while the lists are being refilled, so
    // filling_ ignores those. Only a user's choice reaches the model.
    connect(lsbZdania, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_) return;
        model_->SelectRow(row);
        ShowTranslations();
    });
    connect(lsbTlum, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_) return;
        // Only the button states depend on the chosen translation, so no refill is needed here.
        model_->SelectedTranslation = row;
        UpdateButtons();
    });
    connect(edtSzukaj, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    // Return runs a search only when the search button is enabled, that is, when SearchEnabled
    // accepts the text.
    connect(edtSzukaj, &QLineEdit::returnPressed, this, [this] {
        if (btnSzukaj->isEnabled()) btnSzukaj->click();
    });
    connect(btnSzukaj, &QPushButton::clicked, this, [this] {
        // The wait cursor is pushed before the search and popped after it, so the cursor override
        // stack stays balanced.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        model_->Search(FromQString(edtSzukaj->text()), chbCaleSlowa->isChecked(), chbMatchCase->isChecked());
        QApplication::restoreOverrideCursor();
        ShowModelPage();
    });
    connect(btnPokazWszystkie, &QPushButton::clicked, this, [this] {
        model_->ShowAll();
        ShowModelPage();
    });
    // Modes 0, 1 and 2 are Prepare's modes: a new sentence, a new translation of the selected
    // sentence, or an edit of the selected translation.
    connect(btnDodaj, &QPushButton::clicked, this, [this] { RunAddDialog(0); });
    connect(btnDodajTlum, &QPushButton::clicked, this, [this] { RunAddDialog(1); });
    connect(btnEdytujTlum, &QPushButton::clicked, this, [this] { RunAddDialog(2); });
    connect(btnUsun, &QPushButton::clicked, this, [this] {
        model_->DeleteSelectedSentence();
        ShowModelPage();
    });
    connect(btnUsunTlum, &QPushButton::clicked, this, [this] {
        // Only when removing the translation would also remove its sentence does the user get
        // asked first. Any answer other than Yes leaves the archive unchanged.
        if (model_->DeletingTranslationDeletesSentence() &&
            Pytanie().Ask(std::nullopt, InterfaceText(0, TTextId::AskRemoveOnlyTranslation, false), 1, 2,
                          false, false) != mrYes)
            return;
        model_->DeleteSelectedTranslation();
        ShowModelPage();
    });
    // clicked fires only on user action, not on setChecked, so loading the settings in showEvent
    // never writes them back here.
    connect(chbUzywajArchiwum, &QCheckBox::clicked, this, [](bool on) { Settings().UzywajArchiwum = on; });
    connect(chbTlumaczenieDoArchiwum, &QCheckBox::clicked, this,
            [](bool on) { Settings().TlumaczenieDoArchiwum = on; });
    connect(edtProcent, &QSpinBox::valueChanged, this, [this](int v) {
        // valueChanged also fires on setValue in showEvent. The guard stops that load from being
        // written straight back.
        if (!filling_) Settings().ArchiwumProcent = v;
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmArchiwumZdan::~TfrmArchiwumZdan() = default;

// Each row is taken as the font height plus 2 pixels, with a minimum of one row per page. For
// example, a 300-pixel viewport with a 16-pixel font gives 300 / 18 = 16 rows.
int TfrmArchiwumZdan::PageSizeOfList() const {
    const int row = std::max(1, lsbZdania->fontMetrics().height() + 2);
    return std::max(1, lsbZdania->viewport()->height() / row);
}

void TfrmArchiwumZdan::RunAddDialog(int mode) {
    // A new sentence starts empty. The other modes prefill the selected sentence, and mode 2 also
    // prefills the selected translation.
    const std::u16string sentence = mode == 0 ? std::u16string() : model_->SelectedSentenceText();
    const std::u16string translation = mode == 2 ? model_->SelectedTranslationText() : std::u16string();
    dodaj_->Prepare(sentence, translation, mode);
    // Cancelling leaves the model untouched and the page as it was.
    if (dodaj_->exec() != QDialog::Accepted) return;
    // An edit replaces the translation as it was when Prepare ran (OldTranslation) with the new
    // text. The other modes add the pair as a new entry.
    if (mode == 2)
        model_->ReplaceTranslation(dodaj_->Sentence(), dodaj_->OldTranslation(), dodaj_->Translation());
    else
        model_->AddSentence(dodaj_->Sentence(), dodaj_->Translation());
    ShowModelPage();
}

void TfrmArchiwumZdan::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // filling_ is held while the widgets take the stored settings, so the spin box's handler does
    // not write them back.
    filling_ = true;
    const TTransUstawienia& s = Settings();
    chbUzywajArchiwum->setChecked(s.UzywajArchiwum);
    chbTlumaczenieDoArchiwum->setChecked(s.TlumaczenieDoArchiwum);
    edtProcent->setValue(s.ArchiwumProcent);
    filling_ = false;
    // The model opens only after the widgets are loaded, with a page size measured from the list's
    // current viewport.
    model_->Show(PageSizeOfList());
    ShowModelPage();
}

void TfrmArchiwumZdan::hideEvent(QHideEvent* event) {
    // After Hide, Visible is false, so resizes stop re-paging the model until the next show.
    model_->Hide();
    QDialog::hideEvent(event);
}

void TfrmArchiwumZdan::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A resize before the first show, or after a hide, only resizes the widgets.
    if (!model_->Visible()) return;
    model_->Resize(PageSizeOfList());
    ShowModelPage();
}

void TfrmArchiwumZdan::ShowModelPage() {
    // The list, its selection and the scroll range, step and value are all set under filling_, so
    // none of their signals feed back into the model.
    filling_ = true;
    lsbZdania->clear();
    for (const auto& s : model_->Page()) lsbZdania->addItem(ToQString(s));
    // The model's row is applied even when it is -1, which leaves no row selected in the list.
    lsbZdania->setCurrentRow(model_->SelectedRow());
    scbZdania->setMaximum(model_->MaxPosition());
    scbZdania->setPageStep(model_->PageSize());
    scbZdania->setValue(model_->Position());
    filling_ = false;
    // The guard is lifted first; ShowTranslations sets it again for its own list.
    lblStatus->setText(ToQString(model_->Status()));
    ShowTranslations();
}

void TfrmArchiwumZdan::ShowTranslations() {
    filling_ = true;
    lsbTlum->clear();
    for (const auto& t : model_->Translations()) lsbTlum->addItem(ToQString(t));
    // The model's translation index is restored after the refill, because clear drops the list's
    // selection.
    lsbTlum->setCurrentRow(model_->SelectedTranslation);
    filling_ = false;
    UpdateButtons();
}

void TfrmArchiwumZdan::UpdateButtons() {
    btnPokazWszystkie->setEnabled(model_->ShowAllEnabled());
    btnUsun->setEnabled(model_->SentenceButtonsEnabled());
    btnDodajTlum->setEnabled(model_->SentenceButtonsEnabled());
    btnUsunTlum->setEnabled(model_->TranslationButtonsEnabled());
    btnEdytujTlum->setEnabled(model_->TranslationButtonsEnabled());
    // Search depends only on the current text, not on the model's state.
    btnSzukaj->setEnabled(TArchiwumZdanModel::SearchEnabled(FromQString(edtSzukaj->text())));
}

bool TfrmArchiwumZdan::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the sentence list are handled here; every other event follows the
    // default path.
    if (watched != lsbZdania || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    using K = TArchiwumZdanModel::Key;
    K k;
    switch (key->key()) {
    case Qt::Key_PageUp: k = K::PageUp; break;
    case Qt::Key_PageDown: k = K::PageDown; break;
    case Qt::Key_Home: k = K::Home; break;
    case Qt::Key_End: k = K::End; break;
    case Qt::Key_Up:
    // Left and Right move the same way as Up and Down.
    case Qt::Key_Left: k = K::Up; break;
    case Qt::Key_Down:
    case Qt::Key_Right: k = K::Down; break;
    // Other keys go on to the list, so it still handles them itself.
    default: return false;
    }
    // The model is given the list's current row first, so it moves from the row the user sees.
    model_->SelectRow(lsbZdania->currentRow());
    // When the model declines the key, the list moves within the page itself. Otherwise the page
    // is redrawn and the key is consumed. Ctrl is passed to the model as a flag.
    if (!model_->KeyDown(k, key->modifiers() & Qt::ControlModifier)) return false;
    ShowModelPage();
    return true;
}

} // namespace pramik2
