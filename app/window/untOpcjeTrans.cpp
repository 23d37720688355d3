// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/untOpcjeTrans.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>

#include "app/window/Dialogs.h"
#include "app/window/untOpcjeGramatykaPl.h"
#include "app/window/untOpcjeGramatykaRu.h"
#include "app/window/untOpcjeKlawiatura.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"
#include "platform/qt/QtHotKey.h"
#include "platform/qt/QtKeys.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

// Same packing as the other options dialog: red in the low byte, then green, then blue; QColor(0,
// 128, 255) comes back as 0xFF8000.
QColor ToQColor(TColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
TColor FromQColor(const QColor& c) {
    return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// Only the four style flags and the colour reach the label; family and size stay those of the
// label, and ChooseSampleFont stores only flags and colour.
void ShowSample(QLabel* label, const TFontRecord& f) {
    QFont font = label->font();
    // Each flag is tested on its own, so a Style of fsBold | fsItalic gives a bold italic sample.
    font.setBold(f.Style & fsBold);
    font.setItalic(f.Style & fsItalic);
    font.setUnderline(f.Style & fsUnderline);
    font.setStrikeOut(f.Style & fsStrikeOut);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ToQColor(f.Colour));
    label->setPalette(p);
}

} // namespace

// model_ is built from programMode in the initialiser list, before BuildPages asks it which mode
// it is in and which pages show.
TfrmOpcjeTrans::TfrmOpcjeTrans(int programMode, QWidget* parent) : QDialog(parent), model_(programMode) {
    setObjectName("frmOpcjeTrans");
    setWindowTitle(Text(TTextId::Options));
    resize(594, 411);
    auto* layout = new QVBoxLayout(this);
    pgcOpcje = new QTabWidget(this);
    pgcOpcje->setObjectName("pgcOpcje");
    layout->addWidget(pgcOpcje, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = dlg::Button(this, "btnZatwierdz", dlgtext::NoAmp(TTextId::Confirm));
    auto* cancel = dlg::Button(this, "btnAnuluj", dlgtext::NoAmp(TTextId::Cancel));
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TfrmOpcjeTrans::Confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    BuildPages();
}

// pages_ is indexed by the enum value and filled by BuildPages, so it is meaningful only after the
// constructor.
QWidget* TfrmOpcjeTrans::PageWidget(TOpcjePage page) const {
    return pages_[static_cast<std::size_t>(page)];
}

// Every page is built in every mode so ShowModel and StoreModel can use all controls without
// checks; the mode only decides which pages become tabs, at the end, and whether the options group
// moves to the add-in page.
void TfrmOpcjeTrans::BuildPages() {
    const bool desktop = model_.Desktop();
    // newPage records each page in pages_ so PageWidget and the caption table can find it by enum.
    auto newPage = [this](TOpcjePage p, const char* name) {
        auto* w = new QWidget(pgcOpcje);
        w->setObjectName(name);
        pages_[static_cast<std::size_t>(p)] = w;
        return w;
    };

    // "Tryb pracy"
    {
        QWidget* page = newPage(TOpcjePage::Tryb, "tabTryb");
        auto* l = new QVBoxLayout(page);
        QStringList modes;
        // Each mode's caption is WorkModeFirst offset by the mode value: mode 2 takes
        // WorkModeFirst + 2, and the button order follows model_.WorkModes.
        for (int m : model_.WorkModes) modes << Text(TTextId::WorkModeFirst + m);
        rdgTrybPracy = dlg::Radio(page, "rdgTrybPracy", Text(TTextId::TranslationModeGroup), modes);
        rdgTrybTlum = dlg::Radio(page, "rdgTrybTlum", Text(TTextId::SpeedAndQualityGroup),
                                 dlg::Texts({TTextId::AccurateTranslation, TTextId::FastTranslation}));
        chbUzywajAutokorekty = dlg::Check(page, "chbUzywajAutokorekty", TTextId::UseAutocorrection);
        l->addWidget(rdgTrybPracy.Box);
        l->addWidget(rdgTrybTlum.Box);
        l->addWidget(chbUzywajAutokorekty);
        l->addStretch(1);
        // Autocorrection is offered only while button 0, the accurate translation, is clicked;
        // this handler covers clicks only, so ShowModel sets the same state from the model.
        connect(rdgTrybTlum.Buttons, &QButtonGroup::idClicked, this,
                [this](int id) { chbUzywajAutokorekty->setEnabled(id == 0); });
    }
    // the add-in's options page: only the options group, moved there below
    QWidget* addinPage = newPage(TOpcjePage::TlumaczInt, "tabTlumaczInt");
    // "Rodzaj tekstu"
    {
        QWidget* page = newPage(TOpcjePage::RodzajTekstu, "tabRodzajTekstu");
        auto* l = new QVBoxLayout(page);
        chbRodzajTekstuAuto = dlg::Check(page, "chbRodzajTekstuAuto", TTextId::AutomaticTextKind);
        l->addWidget(chbRodzajTekstuAuto);
        auto* box = new QGroupBox(Text(TTextId::TranslatedTextKindGroup), page);
        box->setObjectName("gbxRodzajTekstu");
        auto* bl = new QHBoxLayout(box);
        lsbRodzajTekstu = new QListWidget(box);
        lsbRodzajTekstu->setObjectName("lsbRodzajTekstu");
        bl->addWidget(lsbRodzajTekstu, 1);
        auto* side = new QVBoxLayout;
        btnProfilDodaj = dlg::Button(box, "btnProfilDodaj", Text(TTextId::Add));
        btnProfilModyfikuj = dlg::Button(box, "btnProfilModyfikuj", Text(TTextId::Modify));
        btnProfilUsun = dlg::Button(box, "btnProfilUsun", Text(TTextId::Remove));
        side->addWidget(btnProfilDodaj);
        side->addWidget(btnProfilModyfikuj);
        side->addWidget(btnProfilUsun);
        side->addStretch(1);
        bl->addLayout(side);
        l->addWidget(box, 1);
        connect(chbRodzajTekstuAuto, &QCheckBox::toggled, this, [this](bool on) {
            // Runs before the loading_ check, so the list also follows the box when ShowModel sets
            // it.
            lsbRodzajTekstu->setEnabled(!on);
            if (loading_) return;
            // The warning appears only when the user changes the box and the model reports that it
            // calls for one.
            if (model_.SetRodzajTekstuAutoByUser(on))
                Pytanie().Ask(std::nullopt, InterfaceText(0, TTextId::AutomaticTextKindWarning, false), 0, 2,
                              false, false);
        });
        connect(lsbRodzajTekstu, &QListWidget::currentRowChanged, this, [this] { UpdateProfileButtons(); });
        // setCheckState in FillTextKinds fires itemChanged too; loading_ keeps those calls from
        // writing, and the bounds check ignores rows the model lacks.
        connect(lsbRodzajTekstu, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
            if (loading_) return;
            const int row = lsbRodzajTekstu->row(item);
            if (row >= 0 && row < static_cast<int>(model_.TextKinds.size()))
                model_.TextKinds[static_cast<std::size_t>(row)].Checked = item->checkState() == Qt::Checked;
        });
        connect(btnProfilDodaj, &QPushButton::clicked, this, [this] {
            if (ShowProfileEditor(this, -1)) {
                // The editor is given no model, only a row; it works on Settings, which is why the
                // kinds are refilled from Settings afterwards.
                model_.RefillTextKinds(Settings());
                FillTextKinds();
            }
        });
        connect(btnProfilModyfikuj, &QPushButton::clicked, this, [this] {
            // The selected row names the profile to edit; Modify is enabled only when
            // ProfileChangeEnabled accepts that row.
            if (ShowProfileEditor(this, lsbRodzajTekstu->currentRow())) {
                model_.RefillTextKinds(Settings());
                FillTextKinds();
            }
        });
        connect(btnProfilUsun, &QPushButton::clicked, this, [this] {
            // Removal is handed Settings directly instead of waiting for Confirm; the list is
            // rebuilt only if RemoveProfile reports success.
            if (model_.RemoveProfile(Settings(), lsbRodzajTekstu->currentRow())) FillTextKinds();
        });
    }
    // "Tłumaczenie"
    {
        QWidget* page = newPage(TOpcjePage::Tlumaczenie, "tabTlumaczenie");
        auto* l = new QVBoxLayout(page);
        grbInne = new QGroupBox(Text(TTextId::TranslationOptionsGroup), page);
        grbInne->setObjectName("grbInne");
        auto* gl = new QFormLayout(grbInne);
        chbAutoTlumacz = dlg::Check(grbInne, "chbAutoTlumacz", TTextId::TranslateAfterImport);
        chbDrugieZnaczenie = dlg::Check(grbInne, "chbDrugieZnaczenie", TTextId::GiveSecondMeaning);
        chbTlumaczWielkimi = dlg::Check(grbInne, "chbTlumaczWielkimi", TTextId::TranslateUpperCaseWords);
        chbTlumaczZWielkiej = dlg::Check(grbInne, "chbTlumaczZWielkiej", TTextId::TranslateCapitalisedWords);
        chbKursorWDolnym = dlg::Check(grbInne, "chbKursorWDolnym", TTextId::CursorInLowerWindow);
        chbZachowujPrzeklad = dlg::Check(grbInne, "chbZachowujPrzeklad", TTextId::KeepOldTranslation);
        chbPanPaniGrzecznosciowe =
            dlg::Check(grbInne, "chbPanPaniGrzecznosciowe", TTextId::LowerCasePanPaniPolite);
        // Each check box takes a whole form row; the model hides the ones the program mode does
        // not use just below.
        for (QCheckBox* c : {chbAutoTlumacz, chbDrugieZnaczenie, chbTlumaczWielkimi, chbTlumaczZWielkiej,
                             chbKursorWDolnym, chbZachowujPrzeklad, chbPanPaniGrzecznosciowe})
            gl->addRow(c);
        chbAutoTlumacz->setVisible(model_.ShowsTlumaczPoImporcie());
        chbKursorWDolnym->setVisible(model_.ShowsKursorWDolnym());
        chbZachowujPrzeklad->setVisible(model_.ShowsZachowujPrzeklad());
        chbPanPaniGrzecznosciowe->setVisible(model_.ShowsPanPani());
        // Both combos list the same first three ids from ConversionItemIds; the chosen index is
        // stored as Nietlumaczone or Nieznane.
        const auto items = model_.ConversionItemIds();
        cmbRuNietlumaczone = dlg::Combo(grbInne, "cmbRuNietlumaczone", {items[0], items[1], items[2]});
        cmbRuNieznane = dlg::Combo(grbInne, "cmbRuNieznane", {items[0], items[1], items[2]});
        gl->addRow(dlg::Label(grbInne, "lblRuNietlumaczone", Text(model_.NietlumaczoneLabelId())),
                   cmbRuNietlumaczone);
        gl->addRow(dlg::Label(grbInne, "lblRuNieznane", Text(model_.NieznaneLabelId())), cmbRuNieznane);
        l->addWidget(grbInne);

        auto* marks = new QGroupBox(Text(TTextId::MarkInTextGroup), page);
        marks->setObjectName("grbTlumaczenieZaznacz");
        auto* ml = new QGridLayout(marks);
        // checks, labels and buttons are parallel: row i is one kind of word to mark, captioned
        // MarkFirst + i.
        const char* checks[] = {"chbZaznaczNieznane", "chbZaznaczNieprzetlumaczone",
                                "chbZaznaczWieloznaczne"};
        const char* labels[] = {"lblNieznane", "lblNieprzetlumaczone", "lblWieloznaczne"};
        const char* buttons[] = {"btnNieznane", "btnNieprzetlumaczone", "btnWieloznaczne"};
        for (int i = 0; i < 3; ++i) {
            chbZaznacz[static_cast<std::size_t>(i)] = dlg::Check(marks, checks[i], TTextId::MarkFirst + i);
            lblSample[static_cast<std::size_t>(i)] = dlg::Label(marks, labels[i], Text(TTextId::MarkSample));
            auto* b = dlg::Button(marks, buttons[i], QStringLiteral("..."));
            ml->addWidget(chbZaznacz[static_cast<std::size_t>(i)], i, 0);
            ml->addWidget(lblSample[static_cast<std::size_t>(i)], i, 1);
            ml->addWidget(b, i, 2);
            // The sample tag is 1-based, so row 0 opens ChooseSampleFont(1), which edits
            // Samples[0].
            connect(b, &QPushButton::clicked, this, [this, i] { ChooseSampleFont(i + 1); });
        }
        l->addWidget(marks);
        rdgKopiujTekst =
            dlg::Radio(page, "rdgKopiujTekst", Text(TTextId::CopySourceTextGroup),
                       dlg::Texts({TTextId::CopySourceNot, TTextId::CopySourceBefore,
                                   TTextId::CopySourceAfter, TTextId::CopySourceBeforeEachParagraph}));
        l->addWidget(rdgKopiujTekst.Box);
        l->addStretch(1);
        if (!desktop) {
            // The add-in shows the options group alone, on its own page.
            auto* al = new QVBoxLayout(addinPage);
            // Moving the group to another parent takes it out of the translation page's layout, so
            // that page then keeps only the marks and the copy choice.
            grbInne->setParent(addinPage);
            al->addWidget(grbInne);
            al->addStretch(1);
        }
    }
    // "Preferencje"
    {
        QWidget* page = newPage(TOpcjePage::Preferencje, "tabPreferencje");
        auto* l = new QVBoxLayout(page);
        auto* close = new QGroupBox(Text(TTextId::OnClosingGroup), page);
        close->setObjectName("gbxPrzyZamknieciu");
        auto* cl = new QVBoxLayout(close);
        chbAutozapisPreferencji = dlg::Check(close, "chbAutozapisPreferencji", TTextId::SavePreferences);
        chbZapamietujPolozenieOkna =
            dlg::Check(close, "chbZapamietujPolozenieOkna", TTextId::RememberWindowPlacement);
        chbPytajCzyZapisac = dlg::Check(close, "chbPytajCzyZapisac", TTextId::AskToSaveChanges);
        cl->addWidget(chbAutozapisPreferencji);
        cl->addWidget(chbZapamietujPolozenieOkna);
        cl->addWidget(chbPytajCzyZapisac);
        l->addWidget(close);
        auto* name = new QGroupBox(Text(TTextId::ResultFileExtensionGroup), page);
        name->setObjectName("gbxNazwaPliku");
        auto* nl = new QFormLayout(name);
        edtDomyslneRozszerzenieNazwy = new QLineEdit(name);
        edtDomyslneRozszerzenieNazwy->setObjectName("edtDomyslneRozszerzenieNazwy");
        nl->addRow(
            dlg::Label(name, "lblDomyslneRozszerenieNazwyPliku", Text(TTextId::DefaultResultFileExtension)),
            edtDomyslneRozszerzenieNazwy);
        l->addWidget(name);
        auto* other = new QGroupBox(Text(TTextId::OtherSettingsGroup), page);
        other->setObjectName("gbxPrefUstawienia");
        auto* ol = new QVBoxLayout(other);
        chbObaSlowniki = dlg::Check(other, "chbObaSlowniki", TTextId::LoadBothDictionaries);
        chbSprawdzajKierunekTekstu =
            dlg::Check(other, "chbSprawdzajKierunekTekstu", TTextId::CheckTextLanguage);
        ol->addWidget(chbObaSlowniki);
        ol->addWidget(chbSprawdzajKierunekTekstu);
        l->addWidget(other);
        auto* autosave = new QGroupBox(Text(TTextId::AutosaveGroup), page);
        autosave->setObjectName("gbxAutozapis");
        auto* al = new QGridLayout(autosave);
        chbAutozapis = dlg::Check(autosave, "chbAutozapis", TTextId::SaveDocumentsEvery);
        edtAutozapis = new QSpinBox(autosave);
        edtAutozapis->setObjectName("edtAutozapis");
        // Autosave interval in minutes, 1 to 1000; the spin box cannot hold zero.
        edtAutozapis->setRange(1, 1000);
        chbAutozapisTylkoWynik = dlg::Check(autosave, "chbAutozapisTylkoWynik", TTextId::SaveOnlyTranslation);
        al->addWidget(chbAutozapis, 0, 0);
        al->addWidget(edtAutozapis, 0, 1);
        al->addWidget(dlg::Label(autosave, "lblAutozapis", Text(TTextId::Minutes)), 0, 2);
        al->addWidget(chbAutozapisTylkoWynik, 1, 0, 1, 3);
        l->addWidget(autosave);
        l->addStretch(1);
    }
    // "Klawiatura" and "Gramatyka"
    {
        QWidget* page = newPage(TOpcjePage::Klawiatura, "tabKlawiatura");
        auto* l = new QVBoxLayout(page);
        // Each frame edits its own part of model_ by reference; the keyboard frame writes as the
        // user works, the grammar frames are copied back in StoreModel.
        fraKlawiatura = new TfraOpcjeKlawiatura(model_.Klawiatura, page);
        l->addWidget(fraKlawiatura);
        QWidget* ru = newPage(TOpcjePage::GramatykaRu, "tabGramatykaRu");
        auto* rl = new QVBoxLayout(ru);
        fraGramatykaRu = new TfraOpcjeGramatykaRu(model_.GramatykaRu, ru);
        rl->addWidget(fraGramatykaRu);
        QWidget* pl = newPage(TOpcjePage::GramatykaPl, "tabGramatykaPL");
        auto* pll = new QVBoxLayout(pl);
        fraGramatykaPl = new TfraOpcjeGramatykaPl(model_.GramatykaPl, pl);
        pll->addWidget(fraGramatykaPl);
    }
    // "Gorący klawisz"
    {
        QWidget* page = newPage(TOpcjePage::HotKey, "tabHotKey");
        auto* l = new QVBoxLayout(page);
        // BuildHotKeyBox installs this dialog as the field's event filter and returns the box's
        // layout so more controls can be appended.
        const THotKeyBox hot = BuildHotKeyBox(page, this);
        QGroupBox* box = hot.Box;
        QVBoxLayout* bl = hot.Layout;
        edtHotKey = hot.Field;
        chbHotKeyWlacz = hot.Wlacz;
        chbHotKeyAktywujOkno = hot.AktywujOkno;
        bl->addWidget(dlg::Label(box, "lblHotKeyNacisk", Text(TTextId::OnHotKeyPress)));
        // Both buttons share the box as parent, so Qt makes them exclusive.
        rdbHotKeySlownik = new QRadioButton(Text(TTextId::HotKeyShowInDictionary), box);
        rdbHotKeySlownik->setObjectName("rdbHotKeySlownik");
        rdbHotKeyTlumacz = new QRadioButton(Text(TTextId::HotKeyPasteToTranslator), box);
        rdbHotKeyTlumacz->setObjectName("rdbHotKeyTlumacz");
        chbHotKeyTlumaczUsun = dlg::Check(box, "chbHotKeyTlumaczUsun", TTextId::HotKeyRemovePreviousText);
        chbHotKeyTlumaczOdRazu = dlg::Check(box, "chbHotKeyTlumaczOdRazu", TTextId::HotKeyStartTranslation);
        for (QWidget* w : std::initializer_list<QWidget*>{rdbHotKeySlownik, rdbHotKeyTlumacz,
                                                          chbHotKeyTlumaczUsun, chbHotKeyTlumaczOdRazu})
            bl->addWidget(w);
        l->addWidget(box);
        l->addStretch(1);
    }

    // Tab order and captions come from this table, not from the build order; Preferences and
    // Grammar each caption two pages.
    static const struct {
        TOpcjePage page;
        TTextId caption;
    } kCaptions[] = {{TOpcjePage::Tryb, TTextId::WorkMode},
                     {TOpcjePage::TlumaczInt, TTextId::Preferences},
                     {TOpcjePage::RodzajTekstu, TTextId::TextKind},
                     {TOpcjePage::Tlumaczenie, TTextId::TranslationPage},
                     {TOpcjePage::Preferencje, TTextId::Preferences},
                     {TOpcjePage::Klawiatura, TTextId::Keyboard},
                     {TOpcjePage::GramatykaRu, TTextId::Grammar},
                     {TOpcjePage::GramatykaPl, TTextId::Grammar},
                     {TOpcjePage::HotKey, TTextId::HotKey}};
    const auto visible = model_.VisiblePages();
    for (const auto& c : kCaptions) {
        QWidget* page = PageWidget(c.page);
        // Pages left out stay hidden children of pgcOpcje, so their controls still load and store.
        if (std::find(visible.begin(), visible.end(), c.page) != visible.end())
            pgcOpcje->addTab(page, Text(c.caption));
        else
            page->hide();
    }
}

// Load, show, then pick the tab; the caller's number is turned into a page by the freshly loaded
// model.
void TfrmOpcjeTrans::Prepare(int pageNumber) {
    model_.Load(Settings());
    ShowModel();
    pgcOpcje->setCurrentWidget(PageWidget(model_.PageOfNumber(pageNumber)));
}

void TfrmOpcjeTrans::FillTextKinds() {
    // loading_ is saved and restored rather than cleared, because ShowModel calls this while it
    // still needs loading_ set and the profile buttons call it with loading_ clear.
    const bool was = loading_;
    loading_ = true;
    const int row = lsbRodzajTekstu->currentRow();
    lsbRodzajTekstu->clear();
    for (const auto& k : model_.TextKinds) {
        auto* item = new QListWidgetItem(ToQString(k.Name), lsbRodzajTekstu);
        // Each kind gets a check box whose state mirrors Checked; user changes flow back through
        // the itemChanged handler.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(k.Checked ? Qt::Checked : Qt::Unchecked);
    }
    // The old row is reselected only if it still exists: after removing the last of four kinds
    // with row 3 selected, nothing is selected.
    if (row >= 0 && row < lsbRodzajTekstu->count()) lsbRodzajTekstu->setCurrentRow(row);
    loading_ = was;
    // Run after the list settles so Modify and Remove match the final selection.
    UpdateProfileButtons();
}

void TfrmOpcjeTrans::UpdateProfileButtons() {
    // Modify and Remove share one rule, which also receives -1 when nothing is selected.
    const bool on = model_.ProfileChangeEnabled(lsbRodzajTekstu->currentRow());
    btnProfilModyfikuj->setEnabled(on);
    btnProfilUsun->setEnabled(on);
}

void TfrmOpcjeTrans::ShowModel() {
    // Held for the whole copy so the text-kind box does not warn and item checks do not write back
    // while controls are set.
    loading_ = true;
    fraKlawiatura->ShowModel();
    fraGramatykaRu->ShowModel();
    fraGramatykaPl->ShowModel();
    rdgTrybPracy.SetIndex(model_.TrybPracyItem);
    rdgTrybTlum.SetIndex(model_.TrybTlumItem);
    chbUzywajAutokorekty->setChecked(model_.UzywajAutokorekty);
    // The model's rule sets the enabled state here; the idClicked handler covers only clicks.
    chbUzywajAutokorekty->setEnabled(model_.AutocorrectEnabled());
    chbAutoTlumacz->setChecked(model_.TlumaczPoImporcie);
    chbDrugieZnaczenie->setChecked(model_.DrugieZnaczenie);
    chbTlumaczWielkimi->setChecked(model_.TlumaczWielkimi);
    chbTlumaczZWielkiej->setChecked(model_.TlumaczZWielkiej);
    chbKursorWDolnym->setChecked(model_.KursorWDolnym);
    chbZachowujPrzeklad->setChecked(model_.ZachowujPrzeklad);
    chbPanPaniGrzecznosciowe->setChecked(model_.PanPaniGrzecznosciowe);
    cmbRuNietlumaczone->setCurrentIndex(model_.Nietlumaczone);
    cmbRuNieznane->setCurrentIndex(model_.Nieznane);
    const bool marks[] = {model_.ZaznaczNieznane, model_.ZaznaczNieprzetlumaczone,
                          model_.ZaznaczWieloznaczne};
    for (std::size_t i = 0; i < 3; ++i) {
        chbZaznacz[i]->setChecked(marks[i]);
        ShowSample(lblSample[i], model_.Samples[i]);
    }
    rdgKopiujTekst.SetIndex(model_.KopiujTekst);
    chbAutozapisPreferencji->setChecked(model_.AutozapisPreferencji);
    chbZapamietujPolozenieOkna->setChecked(model_.ZapamietujPolozenieOkna);
    chbPytajCzyZapisac->setChecked(model_.PytajCzyZapisac);
    edtDomyslneRozszerzenieNazwy->setText(ToQString(model_.DomyslneRozszerzenie));
    chbObaSlowniki->setChecked(model_.ObaSlowniki);
    chbSprawdzajKierunekTekstu->setChecked(model_.SprawdzajKierunekTekstu);
    chbAutozapis->setChecked(model_.Autozapis);
    // The spin box clamps to 1..1000, so a stored value outside that range shows at the nearest
    // end.
    edtAutozapis->setValue(model_.AutozapisTimeMin);
    chbAutozapisTylkoWynik->setChecked(model_.AutozapisTylkoTlum);
    chbRodzajTekstuAuto->setChecked(model_.RodzajTekstuAuto);
    // Overrides the enabled state the toggled handler just gave the list, using the model's own
    // rule.
    lsbRodzajTekstu->setEnabled(model_.TextKindListEnabled());
    // Runs with loading_ still true, so the check states it sets are not written back.
    FillTextKinds();
    edtHotKey->setText(QString::fromLatin1(model_.HotKeyText.c_str()));
    chbHotKeyWlacz->setChecked(model_.HotKeyWlacz);
    chbHotKeyAktywujOkno->setChecked(model_.HotKeyAktywujOkno);
    rdbHotKeySlownik->setChecked(model_.HotKeySlownik);
    // Both buttons are set from the one flag, and StoreModel reads back only rdbHotKeySlownik.
    rdbHotKeyTlumacz->setChecked(!model_.HotKeySlownik);
    chbHotKeyTlumaczUsun->setChecked(model_.HotKeyTlumaczUsun);
    chbHotKeyTlumaczOdRazu->setChecked(model_.HotKeyTlumaczOdRazu);
    loading_ = false;
}

// Copies every control into model_; the keyboard map, text-kind checks and sample fonts are not
// here because they reach model_ as they are edited.
void TfrmOpcjeTrans::StoreModel() {
    fraGramatykaRu->StoreModel();
    fraGramatykaPl->StoreModel();
    model_.TrybPracyItem = rdgTrybPracy.Index();
    model_.TrybTlumItem = rdgTrybTlum.Index();
    model_.UzywajAutokorekty = chbUzywajAutokorekty->isChecked();
    model_.TlumaczPoImporcie = chbAutoTlumacz->isChecked();
    model_.DrugieZnaczenie = chbDrugieZnaczenie->isChecked();
    model_.TlumaczWielkimi = chbTlumaczWielkimi->isChecked();
    model_.TlumaczZWielkiej = chbTlumaczZWielkiej->isChecked();
    model_.KursorWDolnym = chbKursorWDolnym->isChecked();
    model_.ZachowujPrzeklad = chbZachowujPrzeklad->isChecked();
    model_.PanPaniGrzecznosciowe = chbPanPaniGrzecznosciowe->isChecked();
    model_.Nietlumaczone = cmbRuNietlumaczone->currentIndex();
    model_.Nieznane = cmbRuNieznane->currentIndex();
    model_.ZaznaczNieznane = chbZaznacz[0]->isChecked();
    model_.ZaznaczNieprzetlumaczone = chbZaznacz[1]->isChecked();
    model_.ZaznaczWieloznaczne = chbZaznacz[2]->isChecked();
    model_.KopiujTekst = rdgKopiujTekst.Index();
    model_.AutozapisPreferencji = chbAutozapisPreferencji->isChecked();
    model_.ZapamietujPolozenieOkna = chbZapamietujPolozenieOkna->isChecked();
    model_.PytajCzyZapisac = chbPytajCzyZapisac->isChecked();
    model_.DomyslneRozszerzenie = FromQString(edtDomyslneRozszerzenieNazwy->text());
    model_.ObaSlowniki = chbObaSlowniki->isChecked();
    model_.SprawdzajKierunekTekstu = chbSprawdzajKierunekTekstu->isChecked();
    model_.Autozapis = chbAutozapis->isChecked();
    model_.SetAutozapisTimeMin(edtAutozapis->value());
    model_.AutozapisTylkoTlum = chbAutozapisTylkoWynik->isChecked();
    model_.RodzajTekstuAuto = chbRodzajTekstuAuto->isChecked();
    model_.HotKeyText = edtHotKey->text().toStdString();
    model_.HotKeyWlacz = chbHotKeyWlacz->isChecked();
    model_.HotKeyAktywujOkno = chbHotKeyAktywujOkno->isChecked();
    model_.HotKeySlownik = rdbHotKeySlownik->isChecked();
    model_.HotKeyTlumaczUsun = chbHotKeyTlumaczUsun->isChecked();
    model_.HotKeyTlumaczOdRazu = chbHotKeyTlumaczOdRazu->isChecked();
}

void TfrmOpcjeTrans::Confirm() {
    // The controls must be stored before Save writes model_ to Settings; Cancel skips both, though
    // changes made directly through Settings while the dialog was open stay.
    StoreModel();
    model_.Save(Settings());
    accept();
}

void TfrmOpcjeTrans::ChooseSampleFont(int tag) {
    // The 1-based tag picks the sample: tag 3 edits Samples[2] and lblSample[2].
    const auto i = static_cast<std::size_t>(tag - 1);
    TFontRecord& f = model_.Samples[i];
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, lblSample[i]->font(), this);
    // Cancelling the font dialog changes nothing and skips the colour dialog.
    if (!ok) return;
    const QColor colour = QColorDialog::getColor(ToQColor(f.Colour), this);
    // Only the four style flags of the chosen font are kept; a bold underlined font gives fsBold |
    // fsUnderline, and the style is stored even when the colour dialog is then cancelled.
    f.Style = static_cast<std::uint8_t>((font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
                                        (font.underline() ? fsUnderline : 0) |
                                        (font.strikeOut() ? fsStrikeOut : 0));
    // An invalid colour from a cancelled dialog keeps the old one.
    if (colour.isValid()) f.Colour = FromQColor(colour);
    ShowSample(lblSample[i], f);
}

// Shown in the hot-key box when GlobalHotKeysAvailable reports false.
const char* const kNoGlobalHotKeys =
    "Ten pulpit nie pozwala programom mieć własnego klawisza działającego we wszystkich oknach "
    "(tak jest np. w sesji Wayland), więc gorący klawisz nie może działać. Zamiast niego: skopiuj tekst "
    "i użyj polecenia „Tłumacz schowek” albo włącz automatyczne importowanie schowka (menu Narzędzia). "
    "Skrót klawiszowy ustawień pulpitu może też uruchamiać program.";

// Shared by both options dialogs; filter becomes the field's event filter, so its eventFilter must
// pass key presses to HotKeyFieldKeyPress, and the caller takes the returned pointers and adds Box
// to a layout.
THotKeyBox BuildHotKeyBox(QWidget* parent, QObject* filter) {
    THotKeyBox hot;
    hot.Box = new QGroupBox(Text(TTextId::HotKeyGroup), parent);
    hot.Box->setObjectName("gbxHotKey");
    hot.Layout = new QVBoxLayout(hot.Box);
    auto* row = new QHBoxLayout;
    row->addWidget(dlg::Label(hot.Box, "lblHotKey", Text(TTextId::HotKeyLabel)));
    hot.Field = new QLineEdit(hot.Box);
    hot.Field->setObjectName("edtHotKey");
    // Read-only so typing never enters text directly; only the key handler sets it.
    hot.Field->setReadOnly(true);
    hot.Field->installEventFilter(filter);
    row->addWidget(hot.Field);
    hot.Layout->addLayout(row);
    hot.Wlacz = dlg::Check(hot.Box, "chbHotKeyWlacz", TTextId::HotKeyEnable);
    hot.AktywujOkno = dlg::Check(hot.Box, "chbHotKeyAktywujOkno", TTextId::ActivateProgramWindow);
    hot.Layout->addWidget(hot.Wlacz);
    hot.Layout->addWidget(hot.AktywujOkno);
    // Without global hot keys the note is added and the field and enable box are disabled; the
    // activate-window box stays enabled.
    if (!GlobalHotKeysAvailable()) {
        // Said where the key is chosen, not left to fail without a word: a
        // key that cannot be had is not offered.
        auto* note = new QLabel(QString::fromUtf8(kNoGlobalHotKeys), hot.Box);
        note->setObjectName("lblHotKeyNiedostepny");
        note->setWordWrap(true);
        hot.Layout->addWidget(note);
        hot.Field->setEnabled(false);
        hot.Wlacz->setEnabled(false);
    }
    return hot;
}

// Turns the event into a key and shift state; a key of 0 is dropped without touching the field.
void HotKeyFieldKeyPress(QLineEdit& field, const QKeyEvent& event) {
    const TKeyStroke k = KeyStrokeOf(event);
    if (k.Key == 0) return;
    std::string text = field.text().toStdString();
    // HotKeyFieldKeyDown may rewrite text in place; the field shows the new text only on Taken,
    // Busy shows a message and leaves the field unchanged, and any other result does nothing.
    switch (HotKeyFieldKeyDown(text, k.Key, k.ShiftState, Settings())) {
    case THotKeyPress::Taken: field.setText(QString::fromStdString(text)); break;
    case THotKeyPress::Busy:
        Pytanie().Ask(std::nullopt, InterfaceText(0, TTextId::HotKeyUsedByAnotherProgram, false), 0, 2, false,
                      false);
        break;
    default: break;
    }
}

bool TfrmOpcjeTrans::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the hot-key field are handled here; all other events go on to QDialog.
    if (watched != edtHotKey || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    // Every key pressed in the field is consumed.
    HotKeyFieldKeyPress(*edtHotKey, *static_cast<QKeyEvent*>(event));
    return true;
}

} // namespace pramik2
