// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window's outward commands and tools: the options and tool
// dialogs through their hooks, the direction change, the export of a text
// to the word processor, mail, printing, help and the about box.
#include <QAbstractPrintDialog>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>

#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "app/untOfficeConvert.h"
#include "app/untUtilsEdytor.h"
#include "app/untZmianaKierunku.h"
#include "app/window/AboutBox.h"
#include "app/window/MainWindow.h"
#include "app/window/WindowHooks.h"
#include "app/window/WindowTexts.h"
#include "dictwindow/qt/TfrmSlownikZew.h"
#include "engine/untTransThreadTlumacz.h"
#include "foundation/untHtmlHelp.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtilsTrans.h"
#include "platform/Desktop.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtEditors.h"
#include "platform/qt/QtHelpWindow.h"
#include "platform/qt/QtMainThreadCalls.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

void Say(QWidget& owner, const QString& text) {
    const QRect g = owner.frameGeometry();
    Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()}, FromQString(text), 0, 2, false,
                  false);
}

// Said when the code of a dialog is not part of this build.
void SayNotAvailable(QWidget& owner, const QString& what) {
    Say(owner, QStringLiteral("Polecenie „%1” nie jest dostępne w tej wersji programu.").arg(what));
}

} // namespace

void TfrmMain::RunTool(const char* name) {
    const TToolHooks& hooks = ToolHooks();
    const std::string_view n = name;
    const auto run = [&](const auto& hook, auto&&... args) {
        if (hook)
            hook(*this, args...);
        else
            SayNotAvailable(*this, HintOf(CommandText(name)).remove(QStringLiteral("...")));
    };
    if (const int page = OptionsPageOf(n); page > 0 || n == "btnOpcje") {
        redTop->setToolTip({});
        redBottom->setToolTip({});
        run(hooks.Options, page);
    } else if (n == "mniNarzedziaSprawdzPisownie") {
        if (actZdania->isChecked()) actZdania->setChecked(false); // it marks words in the editor
        run(hooks.Spelling);
    } else if (n == "actPisowniaOpcje") {
        run(hooks.SpellingOptions);
    } else if (n == "mniNarzedziaUsunZnaki") {
        if (Ask(TTextId::AskJoinSingleLineBreaks, 1) == mrYes) run(hooks.JoinLines);
    } else if (n == "actArchiwumZdan") {
        run(hooks.SentenceArchive);
    } else if (n == "actArchiwumZdanDodaj") {
        run(hooks.AddToSentenceArchive, redTop->textCursor().selectedText(),
            redBottom->textCursor().selectedText());
    } else if (n == "actSlowaNietlumaczone") {
        run(hooks.UntranslatedWords);
    } else if (n == "actDodaj") {
        run(hooks.UserDictionaryEditor);
    } else if (n == "actSlownikiUzytkownika") {
        run(hooks.UserDictionaries);
    } else if (n == "actSlownikiArchiwizacjaZapis" || n == "actSlownikiArchiwizacjaOdczyt") {
        const bool save = n == "actSlownikiArchiwizacjaZapis";
        TTransUstawienia& s = Settings();
        s.SaveUserDictionaries();
        if (!hooks.UserDictionaryArchive) {
            SayNotAvailable(*this, CommandText(name));
        } else if (hooks.UserDictionaryArchive(*this, save) && !save) {
            // The restored list replaces ours; the current dictionary is read
            // again without writing the old one over it.
            s.LoadUserDictionaries();
            s.SelectUserDictionary(s.UserDictionaries.Biezacy, true, false);
        }
    } else if (n == "mniPomocInformacje") {
        TfrmInfo info(this);
        info.exec();
    }
}

namespace {

class TWindowDirectionUi : public TDirectionUi {
  public:
    TWindowDirectionUi(TfrmMain& w, std::function<int()> ask, std::function<void()> stop)
        : w_(w), ask_(std::move(ask)), stop_(std::move(stop)) {}
    bool Busy() override { return w_.Busy(); }
    int AskStopTranslation() override { return ask_(); }
    void StopTranslation() override { stop_(); }
    void ShowWait(bool show) override {
        if (!show) {
            Pytanie().Hide();
            return;
        }
        const QRect g = w_.frameGeometry();
        Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()},
                      FromQString(Text(TTextId::PleaseWait)), 3, 2, false, false);
    }
    void SwapDirection() override { Settings().SwapDirection(); }
    void DirectionChanged() override {}

  private:
    TfrmMain& w_;
    std::function<int()> ask_;
    std::function<void()> stop_;
};

} // namespace

bool TfrmMain::ChangeDirection() {
    // Its command waits for the dictionaries; a change asked for some other
    // way (the direction buttons' keys) waits here.
    WaitForDictionaries();
    TWindowDirectionUi ui(
        *this,
        [this] {
            MainThreadGate gate(*calls_); // the worker waits at its next call
            return Ask(TTextId::AskStopTranslatingToChangeDirection, 1);
        },
        [this] {
            // Stopped for the change: no stopped-by-the-user message, and the
            // worker has ended before the editors are emptied.
            const bool was = closing_;
            closing_ = true;
            FinishWorker();
            closing_ = was;
        });
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool changed =
        pramik2::ChangeDirection(*documents_, ui, Settings().ObaSlowniki, otherDirectionLoaded_);
    QGuiApplication::restoreOverrideCursor();
    if (changed) {
        // The dictionary window reads the dictionaries it was made over.
        dictionary_.reset();
        documents_->ProgramMode = ProgramMode;
        Command("mniOpcjeGramatyka")->setVisible(SourceLanguage < 7);
        UpdateWindowCaption();
        FollowDictionaryLoad();
    }
    UpdateDirectionButtons();
    return changed;
}

void TfrmMain::ExportToWord() {
    // The text goes to a new document of the desktop's word processor: the
    // selection (or the whole text) with its formatting. LibreOffice, when
    // installed, makes it a .docx; otherwise the rich-text file itself is
    // opened by the desktop's program for it.
    static std::atomic<int> counter{0};
    const QString stem =
        QDir::temp().filePath(QStringLiteral("pramik2-%1-%2").arg(::getpid()).arg(++counter));
    QTextEdit copy;
    const QTextCursor selection = CurrentEditor()->textCursor();
    if (selection.hasSelection())
        QTextCursor(copy.document()).insertFragment(selection.selection());
    else
        copy.setDocument(CurrentEditor()->document()->clone(&copy));
    if (copy.document()->isEmpty()) {
        Say(*this, QStringLiteral("Okno jest puste: nie ma tekstu do wysłania do edytora tekstu."));
        return;
    }
    // Without a program for the document there is nothing to open it in: the
    // user hears what is missing and what to do before anything is written.
    const bool office = !OfficeConverterProgram().empty();
    const QString type = office ? QStringLiteral("application/vnd.openxmlformats-officedocument."
                                                 "wordprocessingml.document")
                                : QStringLiteral("application/rtf");
    if (DesktopHandlerFor(type) == TDesktopHandler::No) {
        Say(*this, QStringLiteral("Nie znaleziono edytora tekstu (np. LibreOffice Writer), w którym można "
                                  "otworzyć tekst. Zainstaluj edytor tekstu albo zapisz tekst poleceniem "
                                  "„Zapisz jako...” i otwórz ten plik później."));
        return;
    }
    TextEditAdapter adapter(copy);
    const std::string rtf = (stem + QStringLiteral(".rtf")).toStdString();
    if (!SaveEditLines(adapter, rtf, false)) {
        Say(*this, Text(TTextId::CommunicationError) +
                       QStringLiteral("\nNie można zapisać pliku %1.").arg(QString::fromStdString(rtf)));
        return;
    }
    std::string document = rtf, error;
    std::error_code ec;
    if (office) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const std::string docx = (stem + QStringLiteral(".docx")).toStdString();
        if (ConvertRtfThroughOffice(rtf, docx, error)) {
            document = docx;
            std::filesystem::remove(rtf, ec); // only the way to the .docx
        }
        QGuiApplication::restoreOverrideCursor();
    }
    exportedFiles_.push_back(document);
    if (!Desktop().shell->Open(document, "")) {
        Say(*this, Text(TTextId::CommunicationError) +
                       QStringLiteral("\nSystem nie otworzył pliku %1: brak programu dla "
                                      "dokumentów tego rodzaju (np. LibreOffice Writer).")
                           .arg(QString::fromStdString(document)));
    }
}

void TfrmMain::MailTranslation() {
    const std::u16string text = bottom_->Text();
    if (text.empty()) {
        Say(*this, QStringLiteral("Okno tłumaczenia jest puste: nie ma czego wysłać."));
        return;
    }
    // Without a mail program the text is not lost on the way: it waits in
    // the clipboard, to be pasted into whatever mail the user writes.
    const bool noMailProgram =
        DesktopHandlerFor(QStringLiteral("x-scheme-handler/mailto")) == TDesktopHandler::No;
    if (noMailProgram || !SendTextByMail(text)) {
        QGuiApplication::clipboard()->setText(ToQString(text));
        Say(*this, Text(TTextId::SendingFailed) +
                       QStringLiteral("\nNie znaleziono programu pocztowego: w systemie nie ma "
                                      "ustawionego domyślnego programu do poczty. Tłumaczenie "
                                      "skopiowano do schowka; wklej je do wiadomości albo zapisz "
                                      "je poleceniem „Zapisz jako...”."));
    }
}

void TfrmMain::PrintEditor(bool setupOnly) {
    const bool printers = !QPrinterInfo::availablePrinters().isEmpty();
    if (setupOnly) {
        if (!printers) {
            Ask(TTextId::NoPrinterInstalled, 0);
            return;
        }
        QPrinter printer;
        QPageSetupDialog(&printer, this).exec();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (printers) {
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted) return;
    } else {
        // Without a printer the page goes to a PDF file.
        const QString file =
            QFileDialog::getSaveFileName(this, HintOf(CommandText("actDrukuj")).remove(QStringLiteral("...")),
                                         QDir::currentPath(), QStringLiteral("PDF (*.pdf)"));
        if (file.isEmpty()) return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(
            file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? file : file + QStringLiteral(".pdf"));
    }
    CurrentEditor()->print(&printer);
}

void TfrmMain::ShowHelp(bool grammar) {
    // F1 in an editor opens the part about the window; the menu opens the start.
    QString section = QStringLiteral("wstep");
    if (grammar)
        section = QStringLiteral("gramatyka");
    else if (QApplication::focusWidget() == redTop || QApplication::focusWidget() == redBottom)
        section = QStringLiteral("okno");
    if (!ShowHelpWindow(this, section))
        Say(*this, QStringLiteral("Nie można otworzyć pomocy: brak pliku „%1”. Program jest zainstalowany "
                                  "niekompletnie.")
                       .arg(HelpFilePath()));
}

} // namespace pramik2
