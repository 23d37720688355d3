// SPDX-License-Identifier: GPL-3.0-or-later
// How Russian is typed into the translator and the conversion of a selected
// Russian text between scripts: the input-method menu and tool-bar button
// (a Russian source only) and "Konwertuj zaznaczony tekst" in the Edit menu
// and the source editor's context menu.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "app/untUtilsEdytor.h"
#include "app/window/MainWindow.h"
#include "app/window/WindowHooks.h"
#include "foundation/Languages.h"
#include "foundation/untStaleApp.h"
#include "platform/qt/QtEditors.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

// The offered input methods: the format number and its caption.
constexpr std::pair<int, const char*> kInputMethods[] = {
    {0, "Pisanie cyrylicą"},
    {1, "Pisanie transkrypcją"},
    {5, "Pisanie z uwzględniem wymowy"},
    {6, "Pisanie ze słuchu"},
};

// The targets of the conversion: the format number and its caption.
constexpr std::pair<int, const char*> kConversions[] = {
    {0, "Na cyrylicę"},
    {1, "Na transkrypcję"},
    {2, "Na transliterację"},
};

} // namespace

void TfrmMain::BuildScriptCommands() {
    mniFormatTekstu = new QMenu(QStringLiteral("Metoda wprowadzania tekstu"), this);
    mniFormatTekstu->setObjectName(QStringLiteral("mniFormatTekstu"));
    mniFormatTekstu->menuAction()->setObjectName(QStringLiteral("mniFormatTekstu"));
    auto* methods = new QActionGroup(mniFormatTekstu);
    for (const auto& [format, caption] : kInputMethods) {
        QAction* a = mniFormatTekstu->addAction(QString::fromUtf8(caption));
        a->setCheckable(true);
        a->setData(format);
        methods->addAction(a);
        connect(a, &QAction::triggered, this, [this, format] {
            Settings().SetFormatTekstuIn(static_cast<std::uint8_t>(format));
            UpdateScriptCommands();
        });
    }
    AddToMenu(TMenuSlot::OpcjeWidok, mniFormatTekstu->menuAction());
    // The button shows which script is typed and opens the same choice.
    btnFormatTekstu = new QAction(this);
    btnFormatTekstu->setObjectName(QStringLiteral("btnFormatTekstu"));
    btnFormatTekstu->setToolTip(QStringLiteral("Metoda wprowadzania tekstu"));
    // A click switches between Cyrillic and the Latin method used last; the
    // arrow opens the whole choice.
    connect(btnFormatTekstu, &QAction::triggered, this, [this] {
        const int now = Settings().GetFormatTekstuIn();
        if (now != 0) latinInputMethod_ = now;
        Settings().SetFormatTekstuIn(static_cast<std::uint8_t>(now == 0 ? latinInputMethod_ : 0));
        UpdateScriptCommands();
    });
    AddToMenu(TMenuSlot::PasekFormat, btnFormatTekstu);
    // The menu goes to the button, not to its action: an action given a
    // menu stands for that menu everywhere, the Opcje entry included.
    if (auto* b = qobject_cast<QToolButton*>(MainToolBar()->widgetForAction(btnFormatTekstu))) {
        b->setMenu(mniFormatTekstu);
        b->setPopupMode(QToolButton::MenuButtonPopup);
    }

    mniKonwertujTekst = new QMenu(QStringLiteral("Konwertuj zaznaczony tekst"), this);
    mniKonwertujTekst->setObjectName(QStringLiteral("mniKonwertujTekst"));
    mniKonwertujTekst->menuAction()->setObjectName(QStringLiteral("mniKonwertujTekst"));
    for (const auto& [format, caption] : kConversions) {
        QAction* a = mniKonwertujTekst->addAction(QString::fromUtf8(caption));
        a->setData(format);
        connect(a, &QAction::triggered, this, [this, format] { ConvertSelection(format); });
    }
    // After the case commands in the Edit menu, after the clipboard in the
    // context menu: the places of the menu order.
    Menu(TMenu::Edycja)->insertMenu(actZaznaczZdanie, mniKonwertujTekst);
    AddToMenu(TMenuSlot::KontekstEdycja, mniKonwertujTekst->menuAction());
    UpdateScriptCommands();
}

void TfrmMain::ConvertSelection(int format) {
    QTextEdit* edit = CurrentEditor();
    const int language = edit == redBottom ? TargetLanguage : SourceLanguage;
    if (language != kLangRussian || edit->isReadOnly()) return;
    TextEditAdapter& adapter = edit == redBottom ? *bottom_ : *top_;
    const QString before = edit->toPlainText();
    if (!ConvertSelectedText(adapter, language, Settings().GetFormatTekstuIn(), format)) return;
    if (edit->toPlainText() != before) return;
    // Already in that script: said, not left as a click that did nothing.
    const QString said = QStringLiteral("Zaznaczony tekst jest już zapisany w tej postaci.");
    if (statusBar()->isVisible())
        statusBar()->showMessage(said, 5000);
    else
        Tell(said);
}

void TfrmMain::UpdateScriptCommands() {
    if (!mniFormatTekstu) return;
    // Russian is typed in some script only where the source is Russian.
    const bool russianSource = SourceLanguage == kLangRussian;
    const int format = Settings().GetFormatTekstuIn();
    for (QAction* a : mniFormatTekstu->actions()) a->setChecked(a->data().toInt() == format);
    mniFormatTekstu->menuAction()->setVisible(russianSource);
    btnFormatTekstu->setVisible(russianSource);
    btnFormatTekstu->setText(format == 0 ? QStringLiteral("АБВ") : QStringLiteral("ABC"));
    // The conversion is offered for Russian text with a selection to convert.
    QTextEdit* edit = CurrentEditor();
    const int language = edit == redBottom ? TargetLanguage : SourceLanguage;
    mniKonwertujTekst->menuAction()->setVisible(ForeignLanguage == kLangRussian);
    mniKonwertujTekst->setEnabled(language == kLangRussian && !edit->isReadOnly() &&
                                  edit->textCursor().hasSelection());
}

} // namespace pramik2
