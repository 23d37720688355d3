// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/untOpcjeSlZew.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "app/window/untOpcjeKlawiatura.h"
#include "app/window/untOpcjeTrans.h"
#include "foundation/untPytanie.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtKeys.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {
// TColor holds red in the low byte, green in the next and blue in the third; 0x0080FF becomes red
// 255, green 128, blue 0.
QColor ToQColor(TColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
// The inverse packing; alpha is dropped, so red 255, green 128, blue 0 gives back 0x0080FF.
TColor FromQColor(const QColor& c) {
    return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}
} // namespace

// Builds the four tabs with empty controls; Prepare must run before the dialog is shown to load
// and display the settings.
TfrmOpcjeSlZew::TfrmOpcjeSlZew(QWidget* parent) : QDialog(parent) {
    setObjectName("frmOpcjeSlZew");
    setWindowTitle(Text(TTextId::Configuration));
    auto* layout = new QVBoxLayout(this);
    pgcOpcje = new QTabWidget(this);
    pgcOpcje->setObjectName("pgcOpcje");
    layout->addWidget(pgcOpcje, 1);

    auto* opcje = new QWidget(pgcOpcje);
    opcje->setObjectName("tabOpcje");
    auto* ol = new QVBoxLayout(opcje);
    auto* slownik = new QGroupBox(Text(TTextId::AdditionsDictionaryGroup), opcje);
    slownik->setObjectName("gbxSlownik");
    auto* sl = new QVBoxLayout(slownik);
    // Both buttons share one parent box, so Qt keeps them mutually exclusive.
    rdbSlownikWlasny = new QRadioButton(Text(TTextId::UseSeparateAdditionsDictionary), slownik);
    rdbSlownikWlasny->setObjectName("rdbSlownikWlasny");
    rdbSlownikTrans = new QRadioButton(Text(TTextId::UseTranslatorAdditionsDictionary), slownik);
    rdbSlownikTrans->setObjectName("rdbSlownikTrans");
    sl->addWidget(rdbSlownikWlasny);
    sl->addWidget(rdbSlownikTrans);
    ol->addWidget(slownik);
    auto* druk = new QGroupBox(Text(TTextId::PrintContentsGroup), opcje);
    druk->setObjectName("gbxDrukowanie");
    auto* dl = new QVBoxLayout(druk);
    chbDrukujHaslo = dlg::Check(druk, "chbDrukujHaslo", TTextId::PrintEntryMeaning);
    chbDrukujNotatki = dlg::Check(druk, "chbDrukujNotatki", TTextId::PrintNotes);
    dl->addWidget(chbDrukujHaslo);
    dl->addWidget(chbDrukujNotatki);
    ol->addWidget(druk);
    auto* app = new QGroupBox(Text(TTextId::DictionaryOtherSettingsGroup), opcje);
    app->setObjectName("gbxAplikacja");
    auto* al = new QVBoxLayout(app);
    chbMinimalizujDoTraya = dlg::Check(app, "chbMinimalizujDoTraya", TTextId::MinimiseToTray);
    chbUruchamiajPrzyStarcie = dlg::Check(app, "chbUruchamiajPrzyStarcie", TTextId::StartMinimised);
    chbPrzechodzeniePrzezKlik =
        dlg::Check(app, "chbPrzechodzeniePrzezKlik", TTextId::ClickWordToSwitchDictionary);
    al->addWidget(chbMinimalizujDoTraya);
    // SystemTrayAvailable() returns a callable that may be empty, so it is tested before it is
    // called; an empty one counts as no tray.
    if (!SystemTrayAvailable() || !SystemTrayAvailable()()) {
        // The option is kept for a desktop that has one; here it minimises.
        auto* noTray = new QLabel(QStringLiteral("Ten pulpit nie ma obszaru powiadomień (zasobnika): okno "
                                                 "zostanie zminimalizowane na pasek zadań."),
                                  app);
        noTray->setObjectName(QStringLiteral("lblBrakTraya"));
        noTray->setWordWrap(true);
        al->addWidget(noTray);
    }
    al->addWidget(chbUruchamiajPrzyStarcie);
    al->addWidget(chbPrzechodzeniePrzezKlik);
    ol->addWidget(app);
    ol->addStretch(1);
    pgcOpcje->addTab(opcje, Text(TTextId::Options));

    auto* kolory = new QWidget(pgcOpcje);
    kolory->setObjectName("tabKolory");
    auto* kl = new QVBoxLayout(kolory);
    auto* box = new QGroupBox(Text(TTextId::ColoursGroup), kolory);
    box->setObjectName("gbxKolory");
    auto* bl = new QGridLayout(box);
    // labels and buttons are parallel: entry i is the sample and button for colour i, captioned
    // ColourFirst + i.
    const char* labels[] = {"lblKolorHaslo",    "lblKolorGramCzescMowy", "lblKolorGramRodzaj",
                            "lblKolorGramInne", "lblKolorOdpowiednik",   "lblKolorTlo"};
    const char* buttons[] = {"btnKolorHaslo",    "btnKolorGramCzescMowy", "btnKolorGramRodzaj",
                             "btnKolorGramInne", "btnKolorOdpowiednik",   "btnKolorTlo"};
    for (int i = 0; i < 6; ++i) {
        auto* l = dlg::Label(box, labels[i], Text(TTextId::ColourFirst + i));
        // Without auto-fill the label would not paint the Window colour that ShowColours puts in
        // its palette.
        l->setAutoFillBackground(true);
        lblKolor[static_cast<std::size_t>(i)] = l;
        auto* b = dlg::Button(box, buttons[i], QStringLiteral("..."));
        bl->addWidget(l, i, 0);
        bl->addWidget(b, i, 1);
        // Tags are 1-based: rows 0..4 give tags 1..5 for TextColours[0..4], and row 5 gives tag 6
        // for Background.
        const int tag = i + 1;
        connect(b, &QPushButton::clicked, this, [this, tag] {
            // The colour dialog opens on the current model colour.
            const QColor start = ToQColor(tag == 6 ? model_.Background
                                                   : model_.TextColours[static_cast<std::size_t>(tag - 1)]);
            const QColor c = QColorDialog::getColor(start, this);
            // A cancelled dialog yields an invalid colour and changes nothing.
            if (c.isValid()) SetColour(tag, FromQColor(c));
        });
    }
    kl->addWidget(box);
    kl->addStretch(1);
    pgcOpcje->addTab(kolory, Text(TTextId::Colours));

    auto* klaw = new QWidget(pgcOpcje);
    klaw->setObjectName("tabKlawiatura");
    auto* kkl = new QVBoxLayout(klaw);
    // The keyboard page edits model_.Klawiatura in place as the user works; Confirm does not read
    // it.
    fraKlawiatura = new TfraOpcjeKlawiatura(model_.Klawiatura, klaw);
    kkl->addWidget(fraKlawiatura);
    pgcOpcje->addTab(klaw, Text(TTextId::Keyboard));

    auto* hot = new QWidget(pgcOpcje);
    hot->setObjectName("tabHotKey");
    auto* hl = new QVBoxLayout(hot);
    // BuildHotKeyBox installs this dialog as the field's event filter, so eventFilter below
    // receives its key presses.
    const THotKeyBox hotKey = BuildHotKeyBox(hot, this);
    edtHotKey = hotKey.Field;
    chbHotKeyWlacz = hotKey.Wlacz;
    chbHotKeyAktywujOkno = hotKey.AktywujOkno;
    hl->addWidget(hotKey.Box);
    hl->addStretch(1);
    pgcOpcje->addTab(hot, Text(TTextId::HotKey));

    auto* buttonsRow = new QHBoxLayout;
    buttonsRow->addStretch(1);
    auto* ok = dlg::Button(this, "btnZatwierdz", dlgtext::NoAmp(TTextId::Confirm));
    auto* cancel = dlg::Button(this, "btnAnuluj", dlgtext::NoAmp(TTextId::Cancel));
    ok->setDefault(true);
    buttonsRow->addWidget(ok);
    buttonsRow->addWidget(cancel);
    layout->addLayout(buttonsRow);
    connect(ok, &QPushButton::clicked, this, &TfrmOpcjeSlZew::Confirm);
    // Cancel saves nothing, but model_ already holds the keyboard page's edits; the next Prepare
    // reloads the model from Settings.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmOpcjeSlZew::Prepare() {
    // Loading must come first: ShowModel only copies model_ into the controls.
    model_.Load(Settings());
    ShowModel();
    // Each opening starts on the first tab.
    pgcOpcje->setCurrentIndex(0);
}

// All six samples get the background colour; only the first five get a text colour, so the sixth,
// the background sample, keeps its own.
void TfrmOpcjeSlZew::ShowColours() {
    for (std::size_t i = 0; i < 6; ++i) {
        QPalette p = lblKolor[i]->palette();
        p.setColor(QPalette::Window, ToQColor(model_.Background));
        if (i < 5) p.setColor(QPalette::WindowText, ToQColor(model_.TextColours[i]));
        lblKolor[i]->setPalette(p);
    }
}

// A tag outside 1..6 changes nothing but still redraws the samples.
void TfrmOpcjeSlZew::SetColour(int tag, TColor colour) {
    if (tag == 6)
        model_.Background = colour;
    else if (tag >= 1 && tag <= 5)
        model_.TextColours[static_cast<std::size_t>(tag - 1)] = colour;
    ShowColours();
}

void TfrmOpcjeSlZew::ShowModel() {
    // The keyboard frame reads model_.Klawiatura itself.
    fraKlawiatura->ShowModel();
    rdbSlownikTrans->setChecked(model_.SlownikTranslatora);
    // Both buttons are set explicitly from the one flag.
    rdbSlownikWlasny->setChecked(!model_.SlownikTranslatora);
    chbDrukujHaslo->setChecked(model_.DrukujHaslo);
    chbDrukujNotatki->setChecked(model_.DrukujNotatki);
    chbMinimalizujDoTraya->setChecked(model_.MinimalizujDoTraya);
    chbUruchamiajPrzyStarcie->setChecked(model_.UruchomPrzyStarcie);
    chbPrzechodzeniePrzezKlik->setChecked(model_.SlownikPrzechodzenie);
    ShowColours();
    edtHotKey->setText(QString::fromStdString(model_.HotKeyText));
    chbHotKeyWlacz->setChecked(model_.HotKeyWlacz);
    chbHotKeyAktywujOkno->setChecked(model_.HotKeyAktywujOkno);
}

// Colours and the keyboard map are not read here; they already sit in model_ from the colour
// buttons and the keyboard page.
void TfrmOpcjeSlZew::Confirm() {
    model_.SlownikTranslatora = rdbSlownikTrans->isChecked();
    model_.DrukujHaslo = chbDrukujHaslo->isChecked();
    model_.DrukujNotatki = chbDrukujNotatki->isChecked();
    model_.MinimalizujDoTraya = chbMinimalizujDoTraya->isChecked();
    model_.UruchomPrzyStarcie = chbUruchamiajPrzyStarcie->isChecked();
    model_.SlownikPrzechodzenie = chbPrzechodzeniePrzezKlik->isChecked();
    model_.HotKeyText = edtHotKey->text().toStdString();
    model_.HotKeyWlacz = chbHotKeyWlacz->isChecked();
    model_.HotKeyAktywujOkno = chbHotKeyAktywujOkno->isChecked();
    // The model is written to Settings together with the program's executable path.
    model_.Save(Settings(), QCoreApplication::applicationFilePath().toStdString());
    accept();
}

bool TfrmOpcjeSlZew::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the hot-key field are taken; the field is read-only, so its text changes
    // only through HotKeyFieldKeyPress.
    if (watched != edtHotKey || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    HotKeyFieldKeyPress(*edtHotKey, *static_cast<QKeyEvent*>(event));
    // The key is always consumed so it never reaches the field itself.
    return true;
}

} // namespace pramik2
