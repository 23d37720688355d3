// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/qt/TfrmSlownikiArchiwizacja.h"

#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/qt/QtEditors.h"
#include "settings/untUstawienia.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pramik2 {

namespace {

// Polish interface text for the id, as a QString.
QString Text(TTextId id) {
    return ToQString(InterfaceText(kLangPolish, id, false));
}

// Converts the installed-file list's 8-bit display text to a QString using the Polish language
// setting.
QString Display(const std::string& text) {
    return ToQString(AnsiToWideLang(text, kLangPolish, true));
}

// A damaged or cut-off archive.
const char16_t* const kDamagedArchive =
    u"Plik archiwum jest uszkodzony lub niekompletny. Nie odtworzono żadnego pliku.";
// An archive that cannot be read, or one that cannot be written.
const char16_t* const kArchiveUnreadable = u"Nie można odczytać pliku archiwum.";

} // namespace

// Builds the label, the checkable list and OK/Cancel. It then installs default implementations of
// the three hooks, which tests can replace after construction.
TfrmSlownikiArchiwizacja::TfrmSlownikiArchiwizacja(QWidget* parent) : QDialog(parent) {
    setObjectName("frmSlownikiArchiwizacja");
    label_ = new QLabel(this);
    clbSlowniki_ = new QListWidget(this);
    clbSlowniki_->setObjectName("clbSlowniki");
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(Text(TTextId::Cancel), this);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(clbSlowniki_, 1);
    layout->addLayout(buttons);
    resize(480, 300);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    ChooseArchive = [this](bool save) {
        // Only the segment before the first '|' is kept. For example, "Name (*.x)|*.x" becomes
        // "Name (*.x)", a form Qt reads as a filter.
        const QString filter = Text(TTextId::DictionaryArchiveFilter).section('|', 0, 0);
        QFileDialog dialog(this, Text(save ? TTextId::SaveDictionaryArchive : TTextId::OpenDictionaryArchive),
                           QString(), filter);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Saving accepts a new file name, and the default suffix is added when none is typed.
        // Opening requires an existing file.
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(Text(TTextId::DictionaryArchiveExtension));
        // An empty QString means the dialog was cancelled or nothing was selected; callers treat
        // empty as cancel.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().first()
                   : QString();
    };
    Ask = [this](const std::u16string& text, int kind) {
        const QRect g = frameGeometry();
        return Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()}, text, kind, 2, false,
                             false);
    };
    // Modal by default; tests replace this hook to tick items and confirm without a running
    // dialog.
    RunList = [this] { return exec(); };
}

// A save lists the installed files. A restore first asks for the archive and reads it, and any
// read failure ends with 0 before the list is shown. After the user confirms, the ticks are copied
// back by index. A save then asks for the destination; a restore replaces files, asking first for
// each.
int TfrmSlownikiArchiwizacja::Execute(bool save) {
    setWindowTitle(
        Text(save ? TTextId::SavingDictionariesToArchive : TTextId::ReadingDictionariesFromArchive));
    label_->setText(Text(save ? TTextId::ChooseDictionariesToArchive : TTextId::ChooseDictionariesToRead));
    TZainstalowaneSlowniki list;
    if (save) {
        list.Enumerate(AppId, ForeignLanguage, NativeLanguage);
    } else {
        const QString path = ChooseArchive(false);
        if (path.isEmpty()) return 0;
        // Each failure case shows one message and returns 0; only Ok goes on to the list.
        switch (list.LoadFromFile(path.toStdString())) {
        case TArchiveRead::Ok: break;
        case TArchiveRead::OtherProduct:
            Ask(InterfaceText(kLangPolish, TTextId::ArchiveOfUnknownVersion, false), 0);
            return 0;
        case TArchiveRead::Damaged: Ask(kDamagedArchive, 0); return 0;
        case TArchiveRead::Unreadable: Ask(kArchiveUnreadable, 0); return 0;
        }
    }
    clbSlowniki_->clear();
    // Items are added in list order so that index i maps back to list.Item(i); every item starts
    // ticked.
    for (int i = 0; i < list.Count(); ++i) {
        auto* item = new QListWidgetItem(Display(list.Item(i)->DisplayText()), clbSlowniki_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    if (RunList() != QDialog::Accepted) return 0;
    // Both counts bound the loop, so the indices stay paired even if the widget's row count
    // differs from the list's.
    for (int i = 0; i < list.Count() && i < clbSlowniki_->count(); ++i)
        list.Item(i)->Selected = clbSlowniki_->item(i)->checkState() == Qt::Checked;
    if (save) {
        const QString path = ChooseArchive(true);
        // The list was already confirmed, so 1 is returned even when no destination is chosen or
        // the save fails.
        if (path.isEmpty()) return 1;
        const SaveResult r = list.SaveToFile(path.toStdString());
        if (!r) Ask(AnsiToWideLang(r.Message, kLangPolish, true), 0);
        return 1;
    }
    const std::vector<std::string> failures = list.RestoreSelected(
        [this](const TZainstalowanySlownik& item) {
            std::u16string question = InterfaceText(kLangPolish, TTextId::AskReplaceDictionaryFile, false);
            // Only the first "%s" is replaced with the file's display text; if there is none, the
            // question is shown as it stands.
            const std::size_t p = question.find(u"%s");
            if (p != std::u16string::npos)
                question.replace(p, 2, AnsiToWideLang(item.DisplayText(), kLangPolish, true));
            return Ask(question, 1) == mrYes;
        },
        AppId, ForeignLanguage);
    // Each failure text returned by the restore is shown as a separate message.
    for (const std::string& failure : failures) Ask(AnsiToWideLang(failure, kLangPolish, true), 0);
    return 1;
}

// User dictionaries are saved before the dialog opens. They are reloaded only after a confirmed
// restore (result 1); a save or a cancelled run leaves them as they are.
int RunUserDictionaryArchive(QWidget* parent, bool save) {
    TTransUstawienia& settings = Settings();
    settings.SaveUserDictionaries();
    TfrmSlownikiArchiwizacja window(parent);
    const int result = window.Execute(save);
    if (!save && result == 1) settings.LoadUserDictionaries();
    return result;
}

} // namespace pramik2
