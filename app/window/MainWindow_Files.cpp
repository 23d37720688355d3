// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window's side of the documents: the file dialogs and
// questions the document commands ask for, the autosave timer, the recent
// files in the menu and the attaching of a file to the source text.
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

#include "app/untOfficeConvert.h"
#include "app/untUtilsEdytor.h"
#include "app/window/MainWindow.h"
#include "app/window/WindowHooks.h"
#include "app/window/WindowTexts.h"
#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"
#include "platform/qt/QtEditors.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

// The filter of a file dialog from a format list, and the kind of each entry.
QString FilterOf(const TFormatyPlikow& list, std::vector<int>& kinds) {
    // Builds each entry as "Name (masks)" and turns the list's semicolons into the spaces that Qt
    // filters use, so "*.rtf;*.doc" becomes "*.rtf *.doc". Kinds are pushed in the same order, so
    // an entry's index in the ";;"-split filter is also its index in kinds.
    QStringList items;
    for (int i = 0; i < list.Count(); ++i) {
        const TFormatPliku* e = list.GetItem(i);
        const QString mask = QString::fromLatin1(e->Mask.c_str()).replace(QLatin1Char(';'), QLatin1Char(' '));
        items << QStringLiteral("%1 (%2)").arg(Wide(e->Name, kLangPolish), mask);
        kinds.push_back(e->DocKind);
    }
    return items.join(QStringLiteral(";;"));
}

// AskSaveName appends this entry after every save format, so its index equals SaveFormats.Count()
// and its kind is kFileCodePageText.
const QString kCodePageEntry = QStringLiteral("Plik tekstowy w starej stronie kodowej Windows (*.txt)");

QString Utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

class TfrmMain::TWindowDocumentUi : public TDocumentUi {
  public:
    explicit TWindowDocumentUi(TfrmMain& w) : w_(w) {}

    // The question is asked with button set 2, and its answer is returned to the caller unchanged.
    int AskSaveChanges(int side) override {
        // "Tekst w oknie %s ...": the locative name of the document's language.
        const int language = Settings().Documents[static_cast<std::size_t>(side)].TextLanguage;
        QString text = Text(TTextId::AskSaveUnsavedText);
        text.replace(QLatin1String("%s"),
                     Text(language == kLangRussian ? TTextId::RussianLocative : TTextId::PolishLocative));
        return AskText(text, 2);
    }
    int Ask(TTextId textId, int buttons) override { return AskText(Text(textId), buttons); }
    void ShowError(TTextId textId, std::string_view arg) override {
        QString text = Text(textId);
        // With an empty argument, a "%s" in the text is left as it stands.
        if (!arg.empty()) text.replace(QLatin1String("%s"), Utf8(arg));
        AskText(text, 0);
    }
    void ShowNoConverters(bool exporting) override {
        AskText(exporting ? QStringLiteral("Nie można eksportować: w systemie nie ma żadnego konwertera "
                                           "dokumentów. Tekst zapisze polecenie „Zapisz jako” (RTF, tekst, "
                                           "dokument Worda przez LibreOffice).")
                          : QStringLiteral("Nie można importować: w systemie nie ma żadnego konwertera "
                                           "dokumentów. Pliki RTF i tekstowe otwiera polecenie „Otwórz”."),
                0);
    }
    void ShowText(std::string_view text) override { AskText(Utf8(text), 0); }
    bool Confirm(std::string_view text) override { return AskText(Utf8(text), 1) == mrYes; }
    bool AskSaveAsRtf(const std::string& rtfName) override {
        return AskText(QStringLiteral("Dokument Worda zapisuje program LibreOffice, którego nie znaleziono w "
                                      "systemie. Czy zapisać tekst jako dokument RTF „%1”? Otworzy go każdy "
                                      "edytor tekstu.")
                           .arg(Utf8(FileNameOnly(rtfName))),
                       1) == mrYes;
    }
    bool AskOpenName(std::string& name, int& kind) override {
        std::vector<int> kinds;
        const QString filter = FilterOf(Settings().OpenFormats, kinds);
        QString chosen;
        const QString file = QFileDialog::getOpenFileName(&w_, CommandText("dlgPlikOtworz"),
                                                          QDir::currentPath(), filter, &chosen);
        if (file.isEmpty()) return false;
        name = file.toStdString();
        // The chosen entry is found by matching its text in the split filter; if it cannot be
        // found, the kind falls back to 1.
        const int index = static_cast<int>(filter.split(QStringLiteral(";;")).indexOf(chosen));
        kind =
            index >= 0 && index < static_cast<int>(kinds.size()) ? kinds[static_cast<std::size_t>(index)] : 1;
        return true;
    }
    bool AskSaveName(std::string& name, int& kind) override {
        TFormatyPlikow& list = Settings().SaveFormats;
        std::vector<int> kinds;
        // "Plik tekstowy" is UTF-8; the old code page of the document's
        // language is a choice of its own.
        const QString filter = FilterOf(list, kinds) + QStringLiteral(";;") + kCodePageEntry;
        kinds.push_back(kFileCodePageText);
        // FilterIndexOf gets a copy of the incoming name, because name is overwritten only after
        // the dialog is accepted.
        std::string start = name;
        int index = list.FilterIndexOf(start, kind);
        QFileDialog dialog(&w_, CommandText("dlgPlikZapisz"), QDir::currentPath(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        const QStringList filters = filter.split(QStringLiteral(";;"));
        // Index Count() is the code page entry, which gets "txt". Any index for which GetItem
        // gives null gets no suffix at all.
        const auto extensionOf = [&](int i) {
            if (i == list.Count()) return QStringLiteral("txt");
            const TFormatPliku* e = list.GetItem(i);
            return e ? QString::fromLatin1(e->Extension.c_str()) : QString();
        };
        // A code page document reopens the dialog on its own entry, not on whatever entry
        // FilterIndexOf found.
        if (kind == kFileCodePageText) index = list.Count();
        if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
        dialog.setDefaultSuffix(extensionOf(index));
        // The default extension follows the chosen entry while the dialog is open.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& f) {
            dialog.setDefaultSuffix(extensionOf(static_cast<int>(filters.indexOf(f))));
        });
        dialog.selectFile(Utf8(FileNameOnly(start)));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        name = dialog.selectedFiles().first().toStdString();
        const int chosen = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
        // If the selected filter matches no entry, kind keeps the value it came in with.
        if (chosen >= 0 && chosen < static_cast<int>(kinds.size()))
            kind = kinds[static_cast<std::size_t>(chosen)];
        return true;
    }
    bool AskConverterFile(bool exporting, const std::vector<TConverterEntry>& converters, std::string& name,
                          int& converter) override {
        QStringList filters;
        for (const TConverterEntry& c : converters) {
            QStringList masks;
            // The extensions are space-separated, so "doc docx" gives "*.doc *.docx".
            for (const QString& e : Utf8(c.Extensions).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                masks << QStringLiteral("*.") + e;
            filters << QStringLiteral("%1 (%2)").arg(Utf8(c.Name), masks.join(QLatin1Char(' ')));
        }
        QFileDialog dialog(&w_, CommandText(exporting ? "dlgEksport" : "dlgImport"), QDir::currentPath(),
                           filters.join(QStringLiteral(";;")));
        dialog.setAcceptMode(exporting ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (exporting) dialog.selectFile(Utf8(name));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        name = dialog.selectedFiles().first().toStdString();
        // The converter's number is the position of the selected filter, which follows the order
        // of converters. If the filter is not found, this is -1 and the call fails.
        converter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
        return converter >= 0;
    }
    void EditorCleared(int side) override {
        QTextEdit* e = side == 1 ? w_.redBottom : w_.redTop;
        // The empty character format keeps the next typing from inheriting the old text's
        // formatting.
        e->setCurrentCharFormat(QTextCharFormat());
        // Clearing side 0 empties only the top map, while clearing side 1 empties both maps.
        if (side == 0) {
            w_.topMap_.Clear();
        } else {
            w_.topMap_.Clear();
            w_.bottomMap_.Clear();
        }
    }
    void DocumentsChanged() override { w_.UpdatePaneCaptions(); }
    void RecentFilesChanged() override { w_.UpdateRecentFiles(); }

  private:
    // Every question is placed by the window's frame geometry. Callers that treat the answer as
    // yes or no compare it with mrYes.
    int AskText(const QString& text, int buttons) {
        const QRect g = w_.frameGeometry();
        return Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()}, FromQString(text),
                             buttons, 2, false, false);
    }
    TfrmMain& w_;
};

void TfrmMain::SetUpDocuments() {
    currentEditor_ = redTop;
    // The UI object must exist before TDokumenty, which is given a reference to it.
    documentUi_ = std::make_unique<TWindowDocumentUi>(*this);
    documents_ = std::make_unique<TDokumenty>(*top_, *bottom_, *documentUi_);
    for (QTextEdit* e : {redTop, redBottom})
        connect(e->document(), &QTextDocument::modificationChanged, this, &TfrmMain::UpdatePaneCaptions);
    connect(redTop, &QTextEdit::selectionChanged, this, &TfrmMain::ApplyCommandStates);
    tmrAutozapis_ = new QTimer(this);
    // The busy state is handed to every tick, so the documents can decide whether to save now.
    connect(tmrAutozapis_, &QTimer::timeout, this, [this] { documents_->AutosaveTick(Busy()); });
    TTransUstawienia& settings = Settings();
    // The settings keep these callbacks, and QPointer turns them into no-ops once the window is
    // destroyed.
    QPointer<TfrmMain> self(this);
    settings.OnRecentFilesChange = [self](TTransUstawienia&) {
        if (self) self->UpdateRecentFiles();
    };
    settings.OnAutozapisChange = [self](TTransUstawienia&) {
        if (self) self->ApplyAutosaveTimer();
    };
    // A word processor's document is written through LibreOffice when it is installed.
    if (!OfficeConverterProgram().empty()) documents_->ToWordProcessor = ConvertRtfThroughOffice;
    // Converters come from the converter code when it is there.
    if (ToolHooks().Converters) {
        // The converter hook is asked once for import and once for export.
        documents_->Converters.Import = ToolHooks().Converters(false);
        documents_->Converters.Export = ToolHooks().Converters(true);
    }
}

void TfrmMain::ApplyAutosaveTimer() {
    const TTransUstawienia& s = Settings();
    // Autosave runs only in the two translation modes, and only when it is on with a positive
    // interval. Any other state stops the timer.
    if ((ProgramMode == kModeTranslateRuPl || ProgramMode == kModeTranslatePlRu) && s.Autozapis &&
        s.AutozapisTimeMin > 0) {
        // Minutes become milliseconds, so 5 becomes 300000. Calling start() again restarts a
        // running timer with the new interval.
        tmrAutozapis_->start(s.AutozapisTimeMin * 60000);
    } else {
        tmrAutozapis_->stop();
    }
}

void TfrmMain::AttachFile() {
    // The file is read into the hidden editor rather than straight into the source. Giving it the
    // source's font first means unformatted text arrives looking like the rest of the source.
    redUkryty->clear();
    redUkryty->setFont(redTop->font());
    // If opening fails or is cancelled, the source text is not touched.
    if (!documents_->OpenFile(*hidden_, -1, {}, false)) return;
    // The file's text goes in at the end of the source text, with its formatting.
    QTextCursor end(redTop->document());
    end.movePosition(QTextCursor::End);
    // The hidden editor's whole document is inserted as one fragment, so its formatting comes with
    // it.
    end.insertFragment(QTextDocumentFragment(redUkryty->document()));
    // The cursor is left after the attached text.
    redTop->setTextCursor(end);
    redUkryty->clear();
}

} // namespace pramik2
