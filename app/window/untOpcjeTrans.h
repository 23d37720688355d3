// SPDX-License-Identifier: GPL-3.0-or-later
// TfrmOpcjeTrans: the translator options, a thin view over TOpcjeTransModel.
// The desktop program shows every page; the add-in (modes 3 and 4) shows
// three.
#pragma once

#include <QDialog>

#include <array>

#include "app/window/DialogWidgets.h"
#include "options/untOpcjeModel.h"

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QVBoxLayout;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTabWidget;

namespace pramik2 {

class TfraOpcjeKlawiatura;
class TfraOpcjeGramatykaRu;
class TfraOpcjeGramatykaPl;

// A key pressed in a hot-key field (of these options or of the dictionary
// window's): a free combination is written into the field, a taken one is
// refused with the system's message; every key is consumed.
void HotKeyFieldKeyPress(QLineEdit& field, const QKeyEvent& event);

// The hot-key group both options dialogs show: the read-only key field
// (keys reach filter), the switch and "activate the window"; the caller
// adds what else its dialog has to layout.
struct THotKeyBox {
    QGroupBox* Box = nullptr;
    QVBoxLayout* Layout = nullptr;
    QLineEdit* Field = nullptr;
    QCheckBox* Wlacz = nullptr;
    QCheckBox* AktywujOkno = nullptr;
};
// Without global hot keys (see GlobalHotKeysAvailable) the box says why and
// its key and switch are disabled.
THotKeyBox BuildHotKeyBox(QWidget* parent, QObject* filter);
extern const char* const kNoGlobalHotKeys;

class TfrmOpcjeTrans : public QDialog {
    Q_OBJECT
  public:
    TfrmOpcjeTrans(int programMode, QWidget* parent);
    // Loads the settings and makes the page of the number current (see
    // ShowTranslatorOptions); the caller shows the dialog.
    void Prepare(int pageNumber);
    TOpcjeTransModel& Model() { return model_; }
    QWidget* PageWidget(TOpcjePage page) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildPages();
    void ShowModel();
    void StoreModel();
    void FillTextKinds();
    void UpdateProfileButtons();
    void ChooseSampleFont(int tag);
    void Confirm();

    TOpcjeTransModel model_;
    bool loading_ = false;
    QTabWidget* pgcOpcje = nullptr;
    std::array<QWidget*, 9> pages_{};

    dlg::RadioGroup rdgTrybPracy, rdgTrybTlum, rdgKopiujTekst;
    QCheckBox* chbUzywajAutokorekty = nullptr;
    QCheckBox* chbRodzajTekstuAuto = nullptr;
    QListWidget* lsbRodzajTekstu = nullptr;
    QPushButton *btnProfilDodaj = nullptr, *btnProfilModyfikuj = nullptr, *btnProfilUsun = nullptr;
    QGroupBox* grbInne = nullptr;
    QCheckBox *chbAutoTlumacz = nullptr, *chbDrugieZnaczenie = nullptr, *chbTlumaczWielkimi = nullptr,
              *chbTlumaczZWielkiej = nullptr, *chbKursorWDolnym = nullptr, *chbZachowujPrzeklad = nullptr,
              *chbPanPaniGrzecznosciowe = nullptr;
    QComboBox *cmbRuNietlumaczone = nullptr, *cmbRuNieznane = nullptr;
    std::array<QCheckBox*, 3> chbZaznacz{};
    std::array<QLabel*, 3> lblSample{};
    QCheckBox *chbAutozapisPreferencji = nullptr, *chbZapamietujPolozenieOkna = nullptr,
              *chbPytajCzyZapisac = nullptr, *chbObaSlowniki = nullptr, *chbSprawdzajKierunekTekstu = nullptr,
              *chbAutozapis = nullptr, *chbAutozapisTylkoWynik = nullptr;
    QLineEdit* edtDomyslneRozszerzenieNazwy = nullptr;
    QSpinBox* edtAutozapis = nullptr;
    QLineEdit* edtHotKey = nullptr;
    QCheckBox *chbHotKeyWlacz = nullptr, *chbHotKeyAktywujOkno = nullptr, *chbHotKeyTlumaczUsun = nullptr,
              *chbHotKeyTlumaczOdRazu = nullptr;
    QRadioButton *rdbHotKeySlownik = nullptr, *rdbHotKeyTlumacz = nullptr;
    TfraOpcjeKlawiatura* fraKlawiatura = nullptr;
    TfraOpcjeGramatykaRu* fraGramatykaRu = nullptr;
    TfraOpcjeGramatykaPl* fraGramatykaPl = nullptr;
};

} // namespace pramik2
