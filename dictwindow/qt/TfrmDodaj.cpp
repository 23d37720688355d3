// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/qt/TfrmDodaj.h"

#include "dictwindow/qt/TfrmDodajDoSU.h"
#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "foundation/untPytanie.h"
#include "platform/qt/QtEditors.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pramik2 {

namespace {

QString Text(TTextId id) {
    return ToQString(InterfaceText(kLangPolish, id, false));
}

QPushButton* Button(TTextId textId, const char* name, QWidget* parent) {
    auto* b = new QPushButton(Text(textId), parent);
    b->setObjectName(name);
    return b;
}

} // namespace

TfrmDodaj::TfrmDodaj(TTransSlownikGlowny& userDictionary, TProfileTekstu& profiles, QWidget* parent)
    : QDialog(parent), model_(userDictionary, profiles) {
    setObjectName("frmDodaj");
    setWindowTitle(Text(TTextId::UserDictionary));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(578, 313);
    AddWord = [this](const QString& word) { return OpenAddWordDialog(this, word); };
    EditSense = [this](int entry, int subRecord, int sense) {
        return OpenEditSenseDialog(this, entry, subRecord, sense);
    };
    ShowMessage = [this](const QString& message) {
        const QRect g = frameGeometry();
        Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()}, FromQString(message), 0, 2,
                      false, false);
    };

    // The standard panel.
    pnlDodajStandard_ = new QWidget(this);
    pnlDodajStandard_->setObjectName("pnlDodajStandard");
    lsbSlownik_ = new QListWidget(pnlDodajStandard_);
    lsbSlownik_->setObjectName("lsbSlownik");
    lsvZnaczenia_ = new QTreeWidget(pnlDodajStandard_);
    lsvZnaczenia_->setObjectName("lsvZnaczenia");
    lsvZnaczenia_->setRootIsDecorated(false);
    lsvZnaczenia_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvZnaczenia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvZnaczenia_->setHeaderLabels({Text(TTextId::PartOfSpeechColumn), Text(TTextId::TranslationColumn)});
    lsvZnaczenia_->setColumnWidth(0, 120);
    lsvZnaczenia_->setColumnWidth(1, 260);
    memProfile_ = new QPlainTextEdit(pnlDodajStandard_);
    memProfile_->setObjectName("memProfile");
    memProfile_->setReadOnly(true);
    memProfile_->setMaximumHeight(48);
    btnDodajZnaczenie_ = Button(TTextId::AddMeaning, "btnDodajZnaczenie", pnlDodajStandard_);
    btnUsunZnaczenie_ = Button(TTextId::RemoveMeaning, "btnUsunZnaczenie", pnlDodajStandard_);
    btnEdytujZnaczenie_ = Button(TTextId::EditMeaning, "btnEdytujZnaczenie", pnlDodajStandard_);
    btnDodaj_ = Button(TTextId::Add, "btnDodaj", pnlDodajStandard_);
    btnUsun_ = Button(TTextId::Remove, "btnUsun", pnlDodajStandard_);
    auto* btnDodawanieSzybkie = Button(TTextId::QuickAdding, "btnDodawanieSzybkie", pnlDodajStandard_);
    auto* btnZamknij = Button(TTextId::Close, "btnZamknij", pnlDodajStandard_);

    auto* right = new QVBoxLayout();
    right->addWidget(lsvZnaczenia_, 1);
    right->addWidget(new QLabel(Text(TTextId::TranslateInProfiles), pnlDodajStandard_));
    right->addWidget(memProfile_);
    auto* senseButtons = new QHBoxLayout();
    senseButtons->addWidget(btnDodajZnaczenie_);
    senseButtons->addWidget(btnUsunZnaczenie_);
    senseButtons->addWidget(btnEdytujZnaczenie_);
    right->addLayout(senseButtons);
    auto* lists = new QHBoxLayout();
    lists->addWidget(lsbSlownik_, 1);
    lists->addLayout(right, 2);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(btnDodaj_);
    bottom->addWidget(btnUsun_);
    bottom->addWidget(btnDodawanieSzybkie);
    bottom->addStretch();
    bottom->addWidget(btnZamknij);
    auto* standard = new QVBoxLayout(pnlDodajStandard_);
    standard->addLayout(lists, 1);
    standard->addLayout(bottom);

    // The quick panel.
    pnlDodajSzybko_ = new QWidget(this);
    pnlDodajSzybko_->setObjectName("pnlDodajSzybko");
    auto* lblSzybkoTekst = new QLabel(Text(TTextId::QuickAddInstructions), pnlDodajSzybko_);
    lblSzybkoTekst->setWordWrap(true);
    auto* lblSzybkoCzesciMowy =
        new QLabel(Text(TTextId::QuickAddPartOfSpeechCodes).remove(QLatin1Char('&')), pnlDodajSzybko_);
    lblSzybkoCzesciMowy->setWordWrap(true);
    memDodajSzybko_ = new QPlainTextEdit(pnlDodajSzybko_);
    memDodajSzybko_->setObjectName("memDodajSzybko");
    btnDodajSzybko_ = Button(TTextId::Add, "btnDodajSzybko", pnlDodajSzybko_);
    auto* btnDodawanieStandardowe =
        Button(TTextId::StandardAdding, "btnDodawanieStandardowe", pnlDodajSzybko_);
    auto* btnZamknijSzybko = Button(TTextId::Close, "btnZamknijSzybko", pnlDodajSzybko_);
    auto* quickButtons = new QHBoxLayout();
    quickButtons->addWidget(btnDodajSzybko_);
    quickButtons->addWidget(btnDodawanieStandardowe);
    quickButtons->addStretch();
    quickButtons->addWidget(btnZamknijSzybko);
    auto* quick = new QVBoxLayout(pnlDodajSzybko_);
    quick->addWidget(lblSzybkoTekst);
    quick->addWidget(lblSzybkoCzesciMowy);
    quick->addWidget(memDodajSzybko_, 1);
    quick->addLayout(quickButtons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pnlDodajStandard_);
    layout->addWidget(pnlDodajSzybko_);
    pnlDodajSzybko_->hide();

    connect(lsbSlownik_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_) return;
        model_.SelectHeadword(row);
        ShowRows();
    });
    connect(lsvZnaczenia_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (filling_) return;
        const QList<QTreeWidgetItem*> selected = lsvZnaczenia_->selectedItems();
        model_.SelectRow(selected.isEmpty() ? -1 : lsvZnaczenia_->indexOfTopLevelItem(selected.first()));
        const TSenseRow* row = model_.SelectedSense();
        memProfile_->setPlainText(row ? ToQString(row->Profiles) : QString());
        UpdateButtons();
    });
    connect(btnDodaj_, &QPushButton::clicked, this, [this] {
        const int index = AddWord(QString());
        if (index < 0) return;
        model_.AfterAdd(index);
        ShowHeadwords();
    });
    connect(btnUsun_, &QPushButton::clicked, this, [this] {
        if (model_.DeleteEntry()) ShowHeadwords();
    });
    connect(btnDodajZnaczenie_, &QPushButton::clicked, this, [this] {
        if (model_.Selected < 0) return;
        const int selected = model_.Selected;
        if (AddWord(ToQString(model_.Headwords[static_cast<std::size_t>(selected)])) < 0) return;
        model_.FillHeadwords();
        model_.SelectHeadword(selected);
        ShowHeadwords();
    });
    connect(btnUsunZnaczenie_, &QPushButton::clicked, this, [this] {
        if (model_.DeleteSense()) ShowHeadwords();
    });
    connect(btnEdytujZnaczenie_, &QPushButton::clicked, this, [this] {
        const TSenseRow* row = model_.SelectedSense();
        if (!row || !EditSense(model_.Selected, row->SubRecord, row->Sense)) return;
        model_.FillRows();
        ShowRows();
    });
    connect(btnDodawanieSzybkie, &QPushButton::clicked, this, [this] { ShowQuickPanel(true); });
    connect(btnDodawanieStandardowe, &QPushButton::clicked, this, [this] { ShowQuickPanel(false); });
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::close);
    connect(btnZamknijSzybko, &QPushButton::clicked, this, &QDialog::close);
    connect(memDodajSzybko_, &QPlainTextEdit::textChanged, this,
            [this] { btnDodajSzybko_->setEnabled(!memDodajSzybko_->toPlainText().isEmpty()); });
    connect(btnDodajSzybko_, &QPushButton::clicked, this, [this] {
        const TQuickAddResult r = model_.QuickAdd(FromQString(memDodajSzybko_->toPlainText()));
        memDodajSzybko_->setPlainText(ToQString(r.Remaining));
        if (r.Added > 0) ShowHeadwords();
        ShowMessage(ToQString(r.Message));
    });
    btnDodajSzybko_->setEnabled(false);
    Refresh();
}

void TfrmDodaj::Refresh() {
    model_.Refresh();
    ShowHeadwords();
}

void TfrmDodaj::ShowHeadwords() {
    filling_ = true;
    lsbSlownik_->clear();
    for (const std::u16string& h : model_.Headwords) lsbSlownik_->addItem(ToQString(h));
    lsbSlownik_->setCurrentRow(model_.Selected);
    filling_ = false;
    ShowRows();
}

void TfrmDodaj::ShowRows() {
    filling_ = true;
    lsvZnaczenia_->clear();
    memProfile_->clear();
    for (const TSenseRow& row : model_.Rows)
        lsvZnaczenia_->addTopLevelItem(
            new QTreeWidgetItem(QStringList{ToQString(row.PartOfSpeech), ToQString(row.Translation)}));
    filling_ = false;
    UpdateButtons();
}

void TfrmDodaj::UpdateButtons() {
    btnUsun_->setEnabled(model_.CanDeleteEntry());
    btnDodajZnaczenie_->setEnabled(model_.CanAddSense());
    btnUsunZnaczenie_->setEnabled(model_.CanChangeSense());
    btnEdytujZnaczenie_->setEnabled(model_.CanChangeSense());
}

void TfrmDodaj::ShowQuickPanel(bool quick) {
    pnlDodajStandard_->setVisible(!quick);
    pnlDodajStandard_->setEnabled(!quick);
    pnlDodajSzybko_->setVisible(quick);
    pnlDodajSzybko_->setEnabled(quick);
    if (quick) memDodajSzybko_->setFocus();
}

void TfrmDodaj::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ShowQuickPanel(false);
    Refresh();
}

} // namespace pramik2
