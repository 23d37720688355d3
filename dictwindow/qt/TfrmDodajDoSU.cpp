// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/qt/TfrmDodajDoSU.h"

#include "dictionary/untSlowniki.h"
#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "morphology/untFormySlowaUzytkownika.h"
#include "platform/qt/QtEditors.h"
#include "settings/untUstawienia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace pramik2 {

namespace {

QString Text(TTextId id) {
    return ToQString(InterfaceText(kLangPolish, id, false));
}

} // namespace

TfrmDodajDoSU::TfrmDodajDoSU(TTransSlownikGlowny& userDictionary, TProfileTekstu& profiles,
                             int sourceLanguage, int targetLanguage, QWidget* parent)
    : QDialog(parent), model_(userDictionary, sourceLanguage, targetLanguage), profiles_(profiles),
      sourceLanguage_(sourceLanguage), targetLanguage_(targetLanguage) {
    setObjectName("frmDodajDoSU");
    setWindowTitle(Text(TTextId::AddingWord));
    resize(561, 434);
    auto* form = new QFormLayout();
    edtWyraz_ = new QLineEdit(this);
    edtWyraz_->setObjectName("edtWyraz");
    cmbCzescMowyWyraz_ = new QComboBox(this);
    cmbCzescMowyWyraz_->setObjectName("cmbCzescMowyWyraz");
    cmbRodzajWyraz_ = new QComboBox(this);
    cmbRodzajWyraz_->setObjectName("cmbRodzajWyraz");
    edtTlumaczenie_ = new QLineEdit(this);
    edtTlumaczenie_->setObjectName("edtTlumaczenie");
    cmbCzescMowyTlum_ = new QComboBox(this);
    cmbCzescMowyTlum_->setObjectName("cmbCzescMowyTlum");
    cmbRodzajTlum_ = new QComboBox(this);
    cmbRodzajTlum_->setObjectName("cmbRodzajTlum");
    chbUwzgledniajFormy_ = new QCheckBox(Text(TTextId::IncludeInflectedForms), this);
    chbUwzgledniajFormy_->setObjectName("chbUwzgledniajFormy");
    lblFormy_ = new QLabel(this);
    lblFormy_->setObjectName("lblFormy");
    lblFormy_->setWordWrap(true);
    lblFormy_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lsbProfile_ = new QListWidget(this);
    lsbProfile_->setObjectName("lsbProfile");
    // Four columns of check boxes.
    lsbProfile_->setFlow(QListView::TopToBottom);
    lsbProfile_->setWrapping(true);
    lsbProfile_->setResizeMode(QListView::Adjust);
    lsbProfile_->setGridSize(QSize(561 / 4 - 6, 20));

    const QString language = Text(sourceLanguage == kLangRussian ? TTextId::Russian : TTextId::Polish);
    auto* lblWyraz = new QLabel(Text(TTextId::WordOfLanguage).replace("%s", language), this);
    lblWyraz->setBuddy(edtWyraz_);
    form->addRow(lblWyraz, edtWyraz_);
    form->addRow(new QLabel(Text(TTextId::PartOfSpeechLabel), this), cmbCzescMowyWyraz_);
    form->addRow(new QLabel(Text(TTextId::GenderLabel), this), cmbRodzajWyraz_);
    form->addRow(QString(), chbUwzgledniajFormy_);
    form->addRow(QString(), lblFormy_);
    auto* lblTlumaczenie = new QLabel(Text(TTextId::TranslationLabel), this);
    lblTlumaczenie->setBuddy(edtTlumaczenie_);
    form->addRow(lblTlumaczenie, edtTlumaczenie_);
    form->addRow(new QLabel(Text(TTextId::PartOfSpeechLabel), this), cmbCzescMowyTlum_);
    form->addRow(new QLabel(Text(TTextId::GenderLabel), this), cmbRodzajTlum_);

    lblBlad_ = new QLabel(this);
    lblBlad_->setObjectName("lblBlad");
    lblBlad_->setWordWrap(true);
    lblBlad_->setStyleSheet("color: #b00000");
    lblBlad_->hide();
    btnDodaj_ = new QPushButton(Text(TTextId::Add), this);
    btnDodaj_->setObjectName("btnDodaj");
    btnDodaj_->setDefault(true);
    auto* btnAnuluj = new QPushButton(Text(TTextId::Cancel), this);
    btnAnuluj->setObjectName("btnAnuluj");
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnDodaj_);
    buttons->addWidget(btnAnuluj);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(Text(TTextId::TranslateInProfiles), this));
    layout->addWidget(lsbProfile_, 1);
    layout->addWidget(lblBlad_);
    layout->addLayout(buttons);

    connect(btnDodaj_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtWyraz_, &QLineEdit::textChanged, this, [this] {
        UpdateButton();
        ProposeKind(true);
    });
    connect(edtTlumaczenie_, &QLineEdit::textChanged, this, [this] {
        UpdateButton();
        ProposeKind(false);
    });
    connect(cmbCzescMowyWyraz_, &QComboBox::currentIndexChanged, this, [this](int position) {
        if (filling_) return;
        model_.Source.ChoosePosition(position);
        ProposeKind(true);
    });
    connect(cmbCzescMowyTlum_, &QComboBox::currentIndexChanged, this, [this](int position) {
        if (filling_) return;
        model_.Target.ChoosePosition(position);
        ProposeKind(false);
    });
    connect(cmbRodzajWyraz_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (filling_) return;
        model_.Source.SelectKind(index);
        ShowForms();
    });
    connect(chbUwzgledniajFormy_, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_) return;
        model_.Inflect = on;
        ShowForms();
    });
    FillPartsOfSpeech();
}

void TfrmDodajDoSU::FillPartsOfSpeech() {
    filling_ = true;
    for (QComboBox* box : {cmbCzescMowyWyraz_, cmbCzescMowyTlum_}) {
        box->clear();
        for (int p = 0; p < static_cast<int>(kCzesciMowy.size()); ++p)
            box->addItem(ToQString(PartOfSpeechName(p)));
    }
    filling_ = false;
}

void TfrmDodajDoSU::FillKinds(QComboBox* kinds, const TAddWordSide& side) {
    kinds->clear();
    for (const std::string& label : side.KindLabels()) kinds->addItem(QString::fromStdString(label));
    kinds->setCurrentIndex(side.KindIndex());
}

void TfrmDodajDoSU::ProposeKind(bool source) {
    if (filling_) return;
    model_.Word = FromQString(edtWyraz_->text());
    model_.Translation = FromQString(edtTlumaczenie_->text());
    TAddWordSide& side = source ? model_.Source : model_.Target;
    side.ProposeKind(WideToText(source ? model_.Word : model_.Translation, side.Language()));
    filling_ = true;
    (source ? cmbCzescMowyWyraz_ : cmbCzescMowyTlum_)->setCurrentIndex(side.Position());
    FillKinds(source ? cmbRodzajWyraz_ : cmbRodzajTlum_, side);
    filling_ = false;
    ShowForms();
}

void TfrmDodajDoSU::ShowForms() {
    const bool inflects = InflectsAsUserWord(model_.Source.WordClass());
    chbUwzgledniajFormy_->setEnabled(inflects);
    const std::u16string forms = model_.FormsText();
    lblFormy_->setText(forms.empty() ? QString() : QStringLiteral("Formy: ") + ToQString(forms));
    lblFormy_->setVisible(!forms.empty());
}

void TfrmDodajDoSU::ShowModel() {
    filling_ = true;
    lblBlad_->hide();
    edtWyraz_->setText(ToQString(model_.Word));
    edtWyraz_->setReadOnly(model_.WordReadOnly);
    edtTlumaczenie_->setText(ToQString(model_.Translation));
    cmbCzescMowyWyraz_->setCurrentIndex(model_.Source.Position());
    cmbCzescMowyTlum_->setCurrentIndex(model_.Target.Position());
    FillKinds(cmbRodzajWyraz_, model_.Source);
    FillKinds(cmbRodzajTlum_, model_.Target);
    chbUwzgledniajFormy_->setChecked(model_.Inflect);
    lsbProfile_->clear();
    for (const TProfilWybor& p : model_.Profiles) {
        auto* item = new QListWidgetItem(ToQString(p.Name), lsbProfile_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(p.Ticked ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
    UpdateButton();
    ShowForms();
}

void TfrmDodajDoSU::ReadModel() {
    model_.Word = FromQString(edtWyraz_->text());
    model_.Translation = FromQString(edtTlumaczenie_->text());
    model_.Source.SelectKind(cmbRodzajWyraz_->currentIndex());
    model_.Target.SelectKind(cmbRodzajTlum_->currentIndex());
    model_.Inflect = chbUwzgledniajFormy_->isChecked();
    for (int i = 0; i < lsbProfile_->count() && i < static_cast<int>(model_.Profiles.size()); ++i)
        model_.Profiles[static_cast<std::size_t>(i)].Ticked =
            lsbProfile_->item(i)->checkState() == Qt::Checked;
}

void TfrmDodajDoSU::UpdateButton() {
    btnDodaj_->setEnabled(!edtWyraz_->text().isEmpty() && !edtTlumaczenie_->text().isEmpty());
}

void TfrmDodajDoSU::PrepareAdd(const QString& word) {
    written_ = -1;
    btnDodaj_->setText(Text(TTextId::Add));
    model_.StartAdd(FromQString(word), profiles_);
    ShowModel();
}

bool TfrmDodajDoSU::PrepareEdit(int entry, int subRecord, int sense) {
    written_ = -1;
    btnDodaj_->setText("OK");
    if (!model_.StartEdit(entry, subRecord, sense, profiles_)) return false;
    ShowModel();
    return true;
}

int TfrmDodajDoSU::AddWord(const QString& word) {
    PrepareAdd(word);
    return exec() == QDialog::Accepted ? written_ : -1;
}

QString TfrmDodajDoSU::WrittenTranslation() const {
    return ToQString(model_.Translation);
}

bool TfrmDodajDoSU::EditSense(int entry, int subRecord, int sense) {
    if (!PrepareEdit(entry, subRecord, sense)) return false;
    return exec() == QDialog::Accepted;
}

void TfrmDodajDoSU::accept() {
    ReadModel();
    if (!model_.CanCommit()) return;
    // A translation the dictionary cannot hold is said so, and what was
    // typed stays for correction.
    const bool ok = model_.Editing() ? model_.CommitEdit() : (written_ = model_.CommitAdd()) >= 0;
    if (!ok) {
        lblBlad_->setText(QString::fromStdString(model_.LastError));
        lblBlad_->show();
        return;
    }
    QDialog::accept();
}

void TfrmDodajDoSU::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    (model_.WordReadOnly ? edtTlumaczenie_ : edtWyraz_)->setFocus();
}

namespace {

TfrmDodajDoSU& SharedDialog(QWidget* parent) {
    // One dialog, made on first use and kept, over the window-side user
    // dictionary object; made anew when the direction or that object changed.
    static QPointer<TfrmDodajDoSU> dialog;
    static TTransSlownikGlowny* user = nullptr;
    static int source = -1;
    TTransSlownikGlowny* current = Dictionaries().UserDictionary.get();
    if (!dialog || source != SourceLanguage || user != current) {
        delete dialog.data();
        source = SourceLanguage;
        user = current;
        dialog = new TfrmDodajDoSU(*current, Settings().Profiles, SourceLanguage, TargetLanguage);
    }
    if (parent) dialog->move(parent->geometry().center() - dialog->rect().center());
    return *dialog;
}

} // namespace

int OpenAddWordDialog(QWidget* parent, const QString& word, QString* translation) {
    TfrmDodajDoSU& dialog = SharedDialog(parent);
    const int written = dialog.AddWord(word);
    if (translation && written >= 0) *translation = dialog.WrittenTranslation();
    return written;
}

bool OpenEditSenseDialog(QWidget* parent, int entry, int subRecord, int sense) {
    return SharedDialog(parent).EditSense(entry, subRecord, sense);
}

} // namespace pramik2
