// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/untPisownia2.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QTimer>

#include "app/window/DialogWidgets.h"
#include "app/window/Dialogs.h"
#include "foundation/untPytanie.h"
#include "platform/qt/QtEditors.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

TAddWordHook& AddWordHook() {
    static TAddWordHook hook;
    return hook;
}

void SetSpellingAddWordHook(TAddWordHook hook) {
    AddWordHook() = std::move(hook);
}

// ---------------------------------------------------------------------------

TfrmPisowniaOpcje::TfrmPisowniaOpcje(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPisowniaOpcje");
    setWindowTitle(Text(TTextId::SpellingOptions));
    auto* layout = new QVBoxLayout(this);
    auto* ignore = new QGroupBox(Text(TTextId::SpellIgnoreGroup), this);
    ignore->setObjectName("grbIgnoruj");
    auto* il = new QVBoxLayout(ignore);
    chbIgnorujDuze = dlg::Check(ignore, "chbIgnorujDuze", TTextId::SpellIgnoreUpperCase);
    chbIgnorujZCyframi = dlg::Check(ignore, "chbIgnorujZCyframi", TTextId::SpellIgnoreWithDigits);
    chbIgnorujPowtorzone = dlg::Check(ignore, "chbIgnorujPowtorzone", TTextId::SpellIgnoreRepeated);
    il->addWidget(chbIgnorujDuze);
    il->addWidget(chbIgnorujZCyframi);
    il->addWidget(chbIgnorujPowtorzone);
    layout->addWidget(ignore);
    auto* offer = new QGroupBox(Text(TTextId::SpellSuggestGroup), this);
    offer->setObjectName("grbPropozycje");
    auto* ol = new QVBoxLayout(offer);
    chbProponujZSG = dlg::Check(offer, "chbProponujZSG", TTextId::SpellSuggestMainDictionary);
    chbProponujZSO = dlg::Check(offer, "chbProponujZSO", TTextId::SpellSuggestFormsDictionary);
    chbProponujZSU = dlg::Check(offer, "chbProponujZSU", TTextId::SpellSuggestUserDictionary);
    ol->addWidget(chbProponujZSG);
    ol->addWidget(chbProponujZSO);
    ol->addWidget(chbProponujZSU);
    layout->addWidget(offer);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = dlg::Button(this, "btnOK", QStringLiteral("OK"));
    auto* cancel = dlg::Button(this, "btnAnuluj", Text(TTextId::Cancel));
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, [this] {
        TTransUstawienia& s = Settings();
        s.IgnorujWielkimi = chbIgnorujDuze->isChecked();
        s.IgnorujZCyframi = chbIgnorujZCyframi->isChecked();
        s.IgnorujPowtorzone = chbIgnorujPowtorzone->isChecked();
        s.ProponujZSG = chbProponujZSG->isChecked();
        s.ProponujZSO = chbProponujZSO->isChecked();
        s.ProponujZSU = chbProponujZSU->isChecked();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPisowniaOpcje::Prepare() {
    const TTransUstawienia& s = Settings();
    chbIgnorujDuze->setChecked(s.IgnorujWielkimi);
    chbIgnorujZCyframi->setChecked(s.IgnorujZCyframi);
    chbIgnorujPowtorzone->setChecked(s.IgnorujPowtorzone);
    chbProponujZSG->setChecked(s.ProponujZSG);
    chbProponujZSO->setChecked(s.ProponujZSO);
    chbProponujZSU->setChecked(s.ProponujZSU);
}

// ---------------------------------------------------------------------------

TfrmPisownia2::TfrmPisownia2(QTextEdit& source, int sourceLanguage, QWidget* parent)
    : QDialog(parent), source_(source), language_(sourceLanguage) {
    setObjectName("frmPisownia2");
    setWindowTitle(Text(TTextId::CheckSpelling));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    lblSlowo = dlg::Label(this, "lblSlowo", QString());
    edtZmien = new QLineEdit(this);
    edtZmien->setObjectName("edtZmien");
    lsbZmien = new QListWidget(this);
    lsbZmien->setObjectName("lsbZmien");
    left->addWidget(lblSlowo);
    left->addWidget(edtZmien);
    left->addWidget(lsbZmien, 1);
    layout->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    auto* btnIgnoruj = dlg::Button(this, "btnIgnoruj", Text(TTextId::SpellIgnore));
    auto* btnIgnorujAll = dlg::Button(this, "btnIgnorujAll", Text(TTextId::SpellIgnoreAll));
    btnZmien = dlg::Button(this, "btnZmien", Text(TTextId::SpellChange));
    btnZmienAll = dlg::Button(this, "btnZmienAll", Text(TTextId::SpellChangeAll));
    btnDodaj = dlg::Button(this, "btnDodaj", Text(TTextId::Add));
    auto* btnOpcje = dlg::Button(this, "btnOpcje", Text(TTextId::SpellOptions));
    auto* btnZamknij = dlg::Button(this, "btnZamknij", Text(TTextId::Close));
    for (QPushButton* b : {btnIgnoruj, btnIgnorujAll, btnZmien, btnZmienAll, btnDodaj, btnOpcje, btnZamknij})
        right->addWidget(b);
    right->addStretch(1);
    layout->addLayout(right);

    connect(btnIgnoruj, &QPushButton::clicked, this, [this] { AnswerWith(TSpellAnswer::Ignore); });
    connect(btnIgnorujAll, &QPushButton::clicked, this, [this] { AnswerWith(TSpellAnswer::IgnoreAll); });
    connect(btnZmien, &QPushButton::clicked, this, [this] { AnswerWith(TSpellAnswer::Change); });
    connect(btnZmienAll, &QPushButton::clicked, this, [this] { AnswerWith(TSpellAnswer::ChangeAll); });
    connect(btnZamknij, &QPushButton::clicked, this, [this] { AnswerWith(TSpellAnswer::Close); });
    connect(lsbZmien, &QListWidget::itemDoubleClicked, this, [this] { AnswerWith(TSpellAnswer::Change); });
    connect(lsbZmien, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!item->text().startsWith(QLatin1Char('('))) edtZmien->setText(item->text());
    });
    connect(edtZmien, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(btnOpcje, &QPushButton::clicked, this, [this] { ShowSpellingOptions(this); });
    connect(btnDodaj, &QPushButton::clicked, this, [this] {
        if (!check_ || !AddWordHook()) return;
        if (AddWordHook()(this, check_->CurrentWord()) >= 0) AnswerWith(TSpellAnswer::Ignore);
    });
    btnDodaj->setEnabled(static_cast<bool>(AddWordHook()));
    UpdateButtons();
}

TfrmPisownia2::~TfrmPisownia2() = default;

void TfrmPisownia2::UpdateButtons() {
    btnZmien->setEnabled(!edtZmien->text().isEmpty());
    btnZmienAll->setEnabled(!edtZmien->text().isEmpty());
}

void TfrmPisownia2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (started_) return;
    started_ = true;
    QTimer::singleShot(0, this, [this] { Run(); });
}

void TfrmPisownia2::Run() {
    TextEditAdapter editor(source_);
    check_ = std::make_unique<TSprawdzPisownie>(editor, *this, WindowSpellDictionaries(), language_,
                                                SpellOptionsFromSettings());
    source_.setFocus();
    check_->Run();
    check_.reset();
    accept();
}

void TfrmPisownia2::AnswerWith(TSpellAnswer kind) {
    if (!check_) return;
    check_->Answer(kind, WideToText(FromQString(edtZmien->text()), language_));
}

void TfrmPisownia2::reject() {
    // Closing the window ends the check after the current word.
    if (check_)
        AnswerWith(TSpellAnswer::Close);
    else
        QDialog::reject();
}

void TfrmPisownia2::ShowWord(const std::string& word) {
    const QString w = Wide(word, language_);
    lblSlowo->setText(w);
    edtZmien->setText(w);
    lsbZmien->clear();
}

void TfrmPisownia2::AddSuggestion(const std::string& word, bool noSuggestion) {
    lsbZmien->addItem(noSuggestion ? Text(TTextId::NoSpellingSuggestions) : Wide(word, language_));
}

void TfrmPisownia2::Pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TfrmPisownia2::Wait() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 100);
}

bool TfrmPisownia2::AskContinue() {
    return Pytanie().Ask(std::nullopt, InterfaceText(0, TTextId::AskCheckRestOfText, false), 1, 2, false,
                         false) == mrYes;
}

void TfrmPisownia2::Finished() {
    Pytanie().Ask(std::nullopt, InterfaceText(0, TTextId::SpellingCheckFinished, false), 0, 2, false, false);
}

} // namespace pramik2
