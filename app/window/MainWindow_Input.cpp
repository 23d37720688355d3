// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window's input channels besides typing and files: pasting
// with the repair of old Russian font names, the automatic import of what is
// copied in other programs, and the system-wide hot key.
//
// Global hot keys exist only where the desktop offers them (the hot-key
// service of the platform layer: a key grab on X11); without one the hot key
// cannot be registered, the options say so, and the handler below is never
// reached. The clipboard import
// hears of copies in other programs where the window system reports them
// to a program in the background (X11 does; Wayland only to the focused one).
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "app/untKanalyWejscia.h"
#include "app/untUtilsEdytor.h"
#include "app/window/MainWindow.h"
#include "app/window/WindowTexts.h"
#include "dictwindow/qt/TfrmSlownikZew.h"
#include "foundation/Languages.h"
#include "foundation/untEditOutput.h"
#include "foundation/untSendKeys.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtilsTrans.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/qt/QtEditors.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

void TfrmMain::Paste() {
    QTextEdit* target = CurrentEditor();
    if (target->isReadOnly()) return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || (!data->hasText() && !data->hasHtml())) return;
    // The clipboard's content goes through the hidden editor first.
    redUkryty->clear();
    redUkryty->setReadOnly(false);
    redUkryty->paste();
    redUkryty->setReadOnly(true);
    const QString pasted = redUkryty->toPlainText();
    if (pasted.isEmpty()) return;
    const int marker = PasteMarkerLength(FromQString(pasted));
    const bool russian = (target == redTop && SourceLanguage == kLangRussian) ||
                         (target == redBottom && TargetLanguage == kLangRussian);
    QTextCursor all(redUkryty->document());
    all.setPosition(marker);
    all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    if (russian) {
        QTextCursor first(redUkryty->document());
        first.setPosition(marker + 1);
        const std::string name = first.charFormat().fontFamilies().toStringList().value(0).toStdString();
        const QStringList families = QFontDatabase::families();
        const std::string face = RepairedRussianFontName(
            name,
            [&](std::string_view f) { return families.contains(QString::fromUtf8(f.data(), f.size())); },
            [](std::string_view f) { return FontHasCharset(f, "RUSSIAN_CHARSET"); },
            Settings().CyrillicFontName.empty() ? std::string("Arial") : Settings().CyrillicFontName);
        QTextCharFormat format;
        format.setFontFamilies({QString::fromStdString(face)});
        all.mergeCharFormat(format);
    }
    if (russian || marker > 0) {
        // What goes back to the clipboard is what the user sees pasted.
        QTextDocumentFragment fragment = all.selection();
        auto* mime = new QMimeData;
        mime->setHtml(fragment.toHtml());
        mime->setText(fragment.toPlainText());
        QGuiApplication::clipboard()->setMimeData(mime);
    }
    target->paste();
}

void TfrmMain::SetClipboardImport(bool on) {
    importOn_ = on;
    mniNarzedziaImportuj->setText(
        Text(on ? TTextId::DisableAutomaticImport : TTextId::EnableAutomaticImport));
}

void TfrmMain::ClipboardChanged() {
    // Copies inside the program itself, or while it works, are not imported.
    if (!importOn_ || closing_ || QApplication::activeWindow() || Busy() || redTop->isReadOnly()) return;
    QTextCursor c = redTop->textCursor();
    c.setPosition(c.position());
    redTop->setTextCursor(c);
    redTop->paste();
    if (Settings().TlumaczPoImporcie) {
        showNormal();
        raise();
        activateWindow();
        actTlumacz->trigger();
    }
}

std::u16string ForegroundSelection() {
    std::u16string copied;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) {
        // On X11 what is selected in the program in front is the primary
        // selection: read as it is, with no keys sent to that program.
        copied = FromQString(clipboard->text(QClipboard::Selection));
    } else {
        CopyForegroundSelection(copied);
    }
    return TrimSpacesWide(copied);
}

bool HandHotKeyToItsField() {
    // The grab takes the key before any window of this program sees it;
    // while the user is choosing the key in the options, it is theirs.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !QApplication::activeWindow() || focus->objectName() != QLatin1String("edtHotKey"))
        return false;
    const TTransUstawienia& s = Settings();
    int key = Qt::Key_unknown;
    if ((s.HotKey >= 'A' && s.HotKey <= 'Z') || (s.HotKey >= '0' && s.HotKey <= '9'))
        key = s.HotKey;
    else if (s.HotKey >= 0x70 && s.HotKey <= 0x7B)
        key = Qt::Key_F1 + (s.HotKey - 0x70);
    Qt::KeyboardModifiers modifiers;
    if (s.HotKeyModifier & 1) modifiers |= Qt::AltModifier;
    if (s.HotKeyModifier & 2) modifiers |= Qt::ControlModifier;
    if (s.HotKeyModifier & 4) modifiers |= Qt::ShiftModifier;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(focus, &press);
    return true;
}

void TfrmMain::HotKeyPressed() {
    if (HandHotKeyToItsField()) return;
    const TTransUstawienia& s = Settings();
    if (!s.HotKeyWlaczony) return;
    const std::u16string text = ForegroundSelection();
    THotKeyUstawienia how;
    how.DictionaryMode = ProgramMode == kModeDictionaryRuPl || ProgramMode == kModeDictionaryPlRu;
    how.HotKeySlownik = s.HotKeySlownik;
    how.HotKeyTlumacz = s.HotKeyTlumacz;
    how.Busy = Busy();
    const THotKeyAkcja action = HotKeyAction(text, how);
    if (action == THotKeyAkcja::Nic) return;
    if (s.HotKeyAktywujOkno) {
        showNormal();
        raise();
        activateWindow();
    }
    if (action == THotKeyAkcja::Slownik) {
        LookUpInDictionaryWindow(ToQString(text), s.GetFormatTekstuIn());
        return;
    }
    if (s.HotKeyTlumaczWyczysc) {
        // The texts are about to be replaced: an unsaved one is offered for
        // saving (No drops it, Cancel keeps both and stops), as a new
        // document would.
        if (!documents_->AskSaveEditors(-1)) return;
        documents_->ClearEditor(0);
        documents_->ClearEditor(1);
        topMap_.Clear();
        bottomMap_.Clear();
    }
    QTextCursor c = redTop->textCursor();
    c.movePosition(QTextCursor::End);
    redTop->setTextCursor(c);
    redTop->insertPlainText(ToQString(text));
    if (s.HotKeyTlumaczOdRazu) actTlumacz->trigger();
}

QString DictionaryLookUpStart(const QString& text, int format,
                              const std::function<int(std::string_view)>& longestPhrase) {
    // Russian typed in a Latin script is converted from that script.
    const bool latin = SourceLanguage == kLangRussian && format != 0 && format != 7;
    const std::string internal =
        latin
            ? ConvertTextFormat(WideToAnsiLang(FromQString(text), LanguageForFormat(SourceLanguage, format)),
                                SourceLanguage, format, 7)
            : WideToText(FromQString(text), SourceLanguage);
    const std::string start = LookUpPhraseStart(internal, longestPhrase);
    // The dictionary window takes the word as the user reads it.
    return ToQString(TextToWide(start, SourceLanguage, true));
}

void TfrmMain::LookUpInDictionaryWindow(const QString& text, int format) {
    LookUpInDictionary(DictionaryLookUpStart(text, format, LongestPhrase));
}

} // namespace pramik2
