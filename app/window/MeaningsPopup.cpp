// SPDX-License-Identifier: GPL-3.0-or-later
// The meanings pop-up of the translator window and the correction of a
// translation word by word: a right click on a translated word lists the
// other meanings of its source word in the word's own form; choosing one
// replaces the word (and with the two sub-menus stores the choice in the
// user dictionary). With the in-window correction on, the same list follows
// the mouse in the dictionary pane, where a locked word is replaced by
// clicking a meaning. With the hint setting on, the source editor shows
// what the dictionaries give for the word under the mouse.
#include <QAction>
#include <QFont>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolTip>

#include "app/untUtilsEdytor.h"
#include "app/window/MainWindow.h"
#include "app/window/WindowTexts.h"
#include "dictionary/untSlowniki.h"
#include "dictwindow/qt/DictWindowStart.h"
#include "dictwindow/qt/TfrmSlownikZew.h"
#include "engine/untTransKontekst.h"
#include "foundation/Languages.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/Question.h"
#include "platform/qt/QtEditors.h"
#include "settings/untUstawienia.h"

#include <new>

namespace pramik2 {

namespace {

// How a chosen item is used: only the word, or stored for all profiles or
// for the selected ones.
constexpr int kChoose = 0, kAlways = 1, kProfile = 2;

} // namespace

void TfrmMain::ShowMeanings(TStanSlowa& word, bool popUp, bool fillPane, const QPoint& global) {
    if (Busy() && !state_.Paused()) return;
    try {
        const int index = CharIndexAtPoint(*bottom_, word.X, word.Y);
        const TSledzSegment segment = bottomMap_.SegmentAt(index);
        const TSledzSlowo tracked = index >= 0 ? bottomMap_.WordAt(index) : TSledzOkno::EmptyWord();
        const bool usable = index >= 0 && segment.Index >= 0 && UsableForMeanings(tracked);
        const int start = usable ? segment.Start + tracked.Start : -1;
        const int length = usable ? tracked.End - tracked.Start : 0;
        if (!word.HasWord() || word.Start != start || word.Length != length || meaningItems_.empty()) {
            meaningItems_.clear();
            if (fillPane) redTransSlownik->clear();
            word.Clear();
            if (usable) {
                word.Start = start;
                word.Length = length;
                const std::unique_ptr<TKontekstTlumaczenia> context = TKontekstTlumaczenia::OfProcess();
                meaningItems_ = MeaningItemsOf(*context, tracked);
            }
            FillMeaningsMenu();
            if (fillPane && !meaningItems_.empty()) {
                // The source word, two empty lines, then one meaning a line.
                QTextCursor c(redTransSlownik->document());
                QTextCharFormat bold;
                bold.setFontWeight(QFont::Bold);
                QTextCharFormat plain;
                for (const TPozycjaZnaczen& item : meaningItems_) {
                    if (item.Header) {
                        c.insertText(ToQString(item.Caption), bold);
                        c.insertText(QStringLiteral("\n\n"), plain);
                    } else {
                        c.insertText(ToQString(item.Caption) + QLatin1Char('\n'), plain);
                    }
                }
            }
        }
    } catch (const std::bad_alloc&) {
        Ask(TTextId::OutOfMemory, 0);
        return;
    } catch (const std::exception&) {
        Ask(TTextId::UnknownError, 0);
        return;
    }
    if (!popUp) return;
    const bool generated = !meaningItems_.empty();
    if (!generated || redBottom->textCursor().hasSelection()) {
        // The editors' menu, the one the source editor has, with the meanings
        // under "Zmień": a followed sentence's commands and the edit commands
        // are there, and act on the editor clicked.
        redBottom->setFocus();
        std::unique_ptr<QMenu> zmien;
        if (generated) {
            zmien = std::make_unique<QMenu>(Utf8Text(edit_texts::kZmien));
            zmien->setObjectName(QStringLiteral("pmiZmien"));
            for (QAction* a : pmnZnaczenia->actions()) zmien->addAction(a);
            pmnMain_->insertMenu(pmnMain_->actions().value(0), zmien.get());
        }
        pmnMain_->exec(global);
        if (zmien) pmnMain_->removeAction(zmien->menuAction());
        return;
    }
    pmnZnaczenia->exec(global);
}

void TfrmMain::FillMeaningsMenu() {
    pmnZnaczenia->clear();
    if (meaningItems_.empty()) return;
    QString header;
    auto add = [this, &header](QMenu* menu, int how) {
        for (const TPozycjaZnaczen& item : meaningItems_) {
            const QString caption = ToQString(item.Caption);
            if (item.Header) header = caption;
            QAction* a = menu->addAction(caption);
            a->setData(item.WordClass);
            if (item.Header) {
                QFont f = a->font();
                f.setBold(true);
                a->setFont(f);
                if (how == kChoose) menu->setDefaultAction(a);
            }
            const QString source = header;
            const int wordClass = item.WordClass;
            connect(a, &QAction::triggered, this, [this, source, caption, wordClass, how] {
                ChooseMeaning(source, caption, wordClass, how);
            });
        }
    };
    add(pmnZnaczenia, kChoose);
    pmnZnaczenia->addSeparator()->setObjectName(QStringLiteral("pmiPrzerwa"));
    QMenu* always = pmnZnaczenia->addMenu(Utf8Text(edit_texts::kTlumaczZawsze));
    always->setObjectName(QStringLiteral("pmiTlumaczZawsze"));
    add(always, kAlways);
    QMenu* profile = pmnZnaczenia->addMenu(Utf8Text(edit_texts::kTlumaczProfil));
    profile->setObjectName(QStringLiteral("pmiTlumaczProfil"));
    add(profile, kProfile);
}

void TfrmMain::ChooseMeaning(const QString& header, const QString& text, int wordClass, int how) {
    if (how != kChoose) {
        TSlowniki& d = Dictionaries();
        if (d.UserDictionary) {
            const ByteSet profiles = how == kProfile ? Settings().Profiles.SelectedCodes() : ByteSet();
            d.UserDictionary->AddTranslationWide(FromQString(header), FromQString(text), wordClass, profiles,
                                                 true, false, "", false, "", "");
        }
    }
    ReplaceTargetWord(targetWord_, text);
}

void TfrmMain::ReplaceTargetWord(TStanSlowa& word, const QString& text) {
    if (!word.HasWord() || redBottom->isReadOnly()) return;
    if (!pramik2::ReplaceTargetWord(*bottom_, word, FromQString(text),
                                    mniAutokorektaWOknie->isChecked() && locked_))
        return;
    // The map keeps the words after the replaced one where they now are:
    // the editor's change handler tells it (KeepMapsInStep).
    // The word is a new text now: its meanings are built again when asked.
    meaningItems_.clear();
}

void TfrmMain::PaneMouseMove(const QPoint& point) {
    if (point.x() == paneWord_.X && point.y() == paneWord_.Y) return;
    paneWord_.X = point.x();
    paneWord_.Y = point.y();
    const QTextCursor at = redTransSlownik->cursorForPosition(point);
    const int index = at.position();
    if (paneWord_.HasWord() && index >= paneWord_.Start && index < paneWord_.Start + paneWord_.Length) return;
    const std::u16string text = FromQString(redTransSlownik->toPlainText());
    const int x = paneWord_.X, y = paneWord_.Y;
    paneWord_ = PaneLineAt(text, index);
    paneWord_.X = x;
    paneWord_.Y = y;
    QTextCursor c(redTransSlownik->document());
    if (paneWord_.HasWord()) {
        c.setPosition(paneWord_.Start);
        c.setPosition(paneWord_.Start + paneWord_.Length, QTextCursor::KeepAnchor);
    }
    redTransSlownik->setTextCursor(c);
}

void TfrmMain::SourceMouseMove(const QPoint& point) {
    if (Busy() || closing_ || !Settings().OdmianaWHincie) return;
    if (point.x() == hintWord_.X && point.y() == hintWord_.Y) return;
    QToolTip::hideText();
    hintWord_.X = point.x();
    hintWord_.Y = point.y();
    int start = -1, length = 0;
    std::string word;
    WordAtPoint(*top_, point.x(), point.y(), SourceLanguage, start, length, word);
    if (start < 0 || word.empty()) {
        hintWord_.Clear();
        hintText_.clear();
        return;
    }
    // The dictionary window answers without being shown.
    if (!dictionary_) dictionary_ = CreateDictionaryToolWindow(this);
    const std::string hint = dictionary_->WordHint(word, 1);
    if (hint.empty()) {
        hintWord_.Clear();
        hintText_.clear();
        return;
    }
    hintWord_.Start = start - 1; // the editor counts from 0
    hintWord_.Length = length;
    hintWord_.Text = TextToWide(word, SourceLanguage, true);
    hintText_ = ToQString(TextToWide(hint, TargetLanguage, true));
    hintText_.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QToolTip::showText(redTop->viewport()->mapToGlobal(point), hintText_, redTop->viewport());
}

} // namespace pramik2
