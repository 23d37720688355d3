// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/ChoiceDialogs.h"

#include "app/untUtilsEdytor.h"

#include "app/window/WindowHooks.h"
#include "app/window/WindowTexts.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "engine/untTransThreadTlumacz.h"
#include "engine/untTransWypSlowa.h"
#include "engine/untTransWypSlowo.h"
#include "engine/untTransWypowiedzenie.h"
#include "engine/untTransZnaczenia.h"
#include "foundation/InterfaceTextIds.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/qt/QtEditors.h"
#include "settings/untUstawienia.h"

namespace pramik2 {

namespace {

// Qt::Tool keeps the dialog a small window over its owner, and CustomizeWindowHint with only
// WindowTitleHint gives a title bar without the default title-bar buttons. Non-modal, so the main
// window stays usable while the worker waits on the dialog.
void MakeToolWindow(QDialog& d) {
    d.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d.setModal(false);
}

// Places w's centre on the centre of the owner's frame, using w's current width and height, so
// callers must size w first. With no owner the position is left as it is.
void CentreOn(QWidget& w, QWidget* owner) {
    if (!owner) return;
    const QRect o = owner->frameGeometry();
    w.move(o.center() - QPoint(w.width() / 2, w.height() / 2));
}

} // namespace

// ---- TfrmPoZdaniu ----

TfrmPoZdaniu::TfrmPoZdaniu(QWidget* owner, TWorkerOf worker, std::function<void()> onContinue)
    : QDialog(owner), worker_(std::move(worker)), onContinue_(std::move(onContinue)) {
    MakeToolWindow(*this);
    setWindowTitle(Text(TTextId::ConfirmingSentences));
    auto* row = new QHBoxLayout(this);
    btnKontynuuj = new QPushButton(Text(TTextId::Continue), this);
    btnPrzerwij = new QPushButton(Text(TTextId::Finish), this);
    row->addWidget(btnKontynuuj);
    row->addWidget(btnPrzerwij);
    // The isEnabled guard drops a second click that arrives after the first has disabled the
    // button. onContinue_ runs before the worker's continue flag is set.
    connect(btnKontynuuj, &QPushButton::clicked, this, [this] {
        if (!btnKontynuuj->isEnabled()) return;
        btnKontynuuj->setEnabled(false);
        if (onContinue_) onContinue_();
        // The worker is fetched again on every click. When it returns null, only the dialog hides.
        if (TTranslatorThread* w = worker_()) w->SetContinueFlag();
        hide();
    });
    // Finish ends the worker outright rather than setting a flag. It has no enabled guard.
    connect(btnPrzerwij, &QPushButton::clicked, this, [this] {
        if (TTranslatorThread* w = worker_()) w->Terminate();
        hide();
    });
}

// Re-enables Continue, which the last click disabled. adjustSize comes before CentreOn so the
// centring uses the final size.
void TfrmPoZdaniu::Pause() {
    btnKontynuuj->setEnabled(true);
    adjustSize();
    CentreOn(*this, parentWidget());
    show();
    raise();
}

// ---- TfrmTlumaczZdanie ----

TfrmTlumaczZdanie::TfrmTlumaczZdanie(QWidget* owner, TWorkerOf worker)
    : QDialog(owner), worker_(std::move(worker)) {
    MakeToolWindow(*this);
    // Drops the system menu from the tool window's title bar.
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    setWindowTitle(Text(TTextId::ChooseTranslation));
    auto* column = new QVBoxLayout(this);
    lsbZdania = new QListWidget(this);
    column->addWidget(lsbZdania);
    auto* row = new QHBoxLayout;
    btnWybierz = new QPushButton(Text(TTextId::Choose), this);
    btnKoniec = new QPushButton(Text(TTextId::Finish), this);
    row->addWidget(btnWybierz);
    row->addWidget(btnKoniec);
    row->addStretch();
    column->addLayout(row);
    resize(520, 300);
    // Choose is enabled only for a real row (row >= 0) and only while the dialog is visible. A row
    // change while hidden therefore cannot enable it.
    connect(lsbZdania, &QListWidget::currentRowChanged, this,
            [this](int row) { btnWybierz->setEnabled(row >= 0 && isVisible()); });
    connect(btnWybierz, &QPushButton::clicked, this, &TfrmTlumaczZdanie::Choose);
    // Double-click or Enter on an item passes through the same guards in Choose.
    connect(lsbZdania, &QListWidget::itemActivated, this, [this] { Choose(); });
    // Disables both buttons so that neither a choice nor a second end can follow, then sets the
    // worker's end flag.
    connect(btnKoniec, &QPushButton::clicked, this, [this] {
        if (!btnKoniec->isEnabled()) return;
        btnKoniec->setEnabled(false);
        btnWybierz->setEnabled(false);
        if (TTranslatorThread* w = worker_()) w->SetEndFlag();
        hide();
    });
}

// show() comes before the row is set, because the currentRowChanged handler enables Choose only
// while the dialog is visible. With an empty list Choose stays disabled and only Finish can answer
// the worker. Row n of the list is texts[n].
void TfrmTlumaczZdanie::ShowVariants(const std::vector<std::u16string>& texts) {
    lsbZdania->clear();
    for (const std::u16string& t : texts) lsbZdania->addItem(ToQString(t));
    btnKoniec->setEnabled(true);
    CentreOn(*this, parentWidget());
    show();
    raise();
    btnWybierz->setEnabled(lsbZdania->count() > 0);
    if (lsbZdania->count() > 0) lsbZdania->setCurrentRow(0);
    lsbZdania->setFocus();
}

// The row sent to the worker is the index into the texts given to ShowVariants. The enabled check
// stops a second activation after the first has already answered.
void TfrmTlumaczZdanie::Choose() {
    const int row = lsbZdania->currentRow();
    if (row < 0 || !btnWybierz->isEnabled()) return;
    btnWybierz->setEnabled(false);
    btnKoniec->setEnabled(false);
    if (TTranslatorThread* w = worker_()) w->SetChosenVariant(row);
    hide();
}

// ---- TfrmTlumaczReczne ----

TfrmTlumaczReczne::TfrmTlumaczReczne(QWidget* owner, TWorkerOf worker)
    : QDialog(owner), worker_(std::move(worker)) {
    MakeToolWindow(*this);
    setWindowTitle(Text(TTextId::ChoosingTranslation));
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* editors = new QVBoxLayout;
    redZrodlo = new QTextEdit(this);
    redTlumaczenie = new QTextEdit(this);
    // Mouse events reach the viewport, not the QTextEdit itself, so the filter is installed there
    // for eventFilter. Mouse tracking delivers MouseMove events without a pressed button, which
    // correction-state hovering needs.
    for (QTextEdit* e : {redZrodlo, redTlumaczenie}) {
        e->setReadOnly(true);
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->viewport()->installEventFilter(this);
        e->viewport()->setMouseTracking(true);
        editors->addWidget(e);
    }
    // The editors and the translation list share the width in a 3:2 ratio.
    top->addLayout(editors, 3);
    auto* right = new QVBoxLayout;
    auto* labels = new QHBoxLayout;
    lblWyraz = new QLabel(this);
    lblWyrazTlum = new QLabel(this);
    labels->addWidget(lblWyraz);
    labels->addSpacing(4);
    labels->addWidget(lblWyrazTlum, 1);
    right->addLayout(labels);
    lsbOdpowiedniki = new QListWidget(this);
    right->addWidget(lsbOdpowiedniki);
    top->addLayout(right, 2);
    column->addLayout(top);
    auto* buttons = new QHBoxLayout;
    btnDodaj = new QPushButton(Text(TTextId::Add), this);
    btnWybrane = new QPushButton(Text(TTextId::ChosenOnes), this);
    btnIgnoruj = new QPushButton(Text(TTextId::Ignore), this);
    btnKoniec = new QPushButton(Text(TTextId::End), this);
    for (QPushButton* b : {btnDodaj, btnWybrane, btnIgnoruj, btnKoniec}) buttons->addWidget(b);
    column->addLayout(buttons);
    resize(640, 320);
    // The prompt's "%s" becomes the Russian text when SourceLanguage equals 6 and the Polish text
    // for any other value. This is set once, at construction.
    const QString language = SourceLanguage == 6 ? Text(TTextId::Russian) : Text(TTextId::Polish);
    lblWyraz->setText(Text(TTextId::WordOfLanguagePrompt).replace(QStringLiteral("%s"), language));

    // A single click only previews the translation in redTlumaczenie. Activation with double-click
    // or Enter commits it through Chosen.
    connect(lsbOdpowiedniki, &QListWidget::itemClicked, this, [this] { Preview(); });
    connect(lsbOdpowiedniki, &QListWidget::itemActivated, this, [this] { Chosen(); });
    connect(btnWybrane, &QPushButton::clicked, this, &TfrmTlumaczReczne::Chosen);
    connect(btnDodaj, &QPushButton::clicked, this, &TfrmTlumaczReczne::AddWord);
    connect(btnIgnoruj, &QPushButton::clicked, this, &TfrmTlumaczReczne::Ignore);
    // End terminates the worker, while Ignore only sets a flag.
    connect(btnKoniec, &QPushButton::clicked, this, [this] {
        SetButtonsEnabled(false);
        if (TTranslatorThread* w = worker_()) w->Terminate();
        hide();
    });
}

// Add is enabled only when an AddWord hook is installed. The other three buttons follow the
// enabled argument directly.
void TfrmTlumaczReczne::SetButtonsEnabled(bool enabled) {
    btnDodaj->setEnabled(enabled && static_cast<bool>(ToolHooks().AddWord));
    btnWybrane->setEnabled(enabled);
    btnIgnoruj->setEnabled(enabled);
    btnKoniec->setEnabled(enabled);
}

// Builds the source and target texts side by side from the worker's flat word list. For each flat
// word n it records the word's range in each text, so highlight_ can map a pointer position back
// to n. For example, with empty leading text, a first word "kot" and empty before text, the source
// range is 0..3.
void TfrmTlumaczReczne::Fill(TStanOknaSlowa state, TCustomWypowiedzenie& utterance, TCustomWypSlowo* word) {
    TTranslatorThread* w = worker_();
    // With no worker the window keeps its previous content and visibility.
    if (!w) return;
    correction_ = state == TStanOknaSlowa::Correction;
    word_ = nullptr;
    redZrodlo->clear();
    redTlumaczenie->clear();
    sourceStarts_.clear();
    sourceEnds_.clear();
    QFont font = redZrodlo->font();
    font.setPointSize(12);
    redZrodlo->setFont(font);
    redTlumaczenie->setFont(font);
    QString source, target;
    // Stays 0,0 when word is null or not among the flat words. Bold and Preview then act on an
    // empty span at 0.
    currentTargetStart_ = currentTargetLength_ = 0;
    TPodswietlenieSlowa::Ranges targetRanges;
    TCustomWypSlowa& words = utterance.Words();
    source += Wide(words.LeadingText, SourceLanguage);
    target += Wide(words.LeadingText, TargetLanguage);
    const int count = w->FlatWordCount();
    for (int n = 0; n < count; ++n) {
        TCustomWypSlowo* x = w->FlatWord(n);
        // A missing flat word still pushes (-1,-1) entries, keeping every index n aligned with
        // FlatWord(n).
        if (!x) {
            sourceStarts_.push_back(-1);
            sourceEnds_.push_back(-1);
            targetRanges.emplace_back(-1, -1);
            continue;
        }
        // The blanks and punctuation around a word belong to its list.
        std::string before, after;
        // With no owner list, or when the word is not found in it, the before and after texts stay
        // empty.
        if (TCustomWypSlowa* list = x->Owner) {
            if (const int i = list->IndexOfWord(x); i >= 0) {
                const TPrzedPo& around = list->BeforeAfter(i);
                before = around.Before;
                after = around.After;
            }
        }
        source += Wide(before, SourceLanguage);
        // InsertedBefore goes after the shared before text, mirroring InsertedAfter, which goes
        // before the after text.
        target += Wide(before + x->InsertedBefore, TargetLanguage);
        // The start is taken after the before text, so the range covers only the word.
        sourceStarts_.push_back(static_cast<int>(source.size()));
        // The word as the user wrote it, without the number of the
        // dictionary key it was matched to.
        source += Wide(WithoutHomonymNumbers(x->Text), SourceLanguage);
        sourceEnds_.push_back(static_cast<int>(source.size()));
        // A word left out of the output (a dropped pronoun) shows nothing
        const QString translation =
            !x->Emitted ? QString()
                        : Wide(WithoutHomonymNumbers(x->ChosenTranslation >= 0 ? x->ChosenTranslationText()
                                                                               : x->Text),
                               x->ChosenTranslation >= 0 ? TargetLanguage : SourceLanguage);
        // The translation is empty for an unemitted word. Otherwise it is the chosen translation
        // in the target language, or the word's own text in the source language when
        // ChosenTranslation is negative. The start is read before appending and the length after,
        // giving the exact span Preview later replaces.
        if (x == word) currentTargetStart_ = static_cast<int>(target.size());
        // A range is recorded even for an empty translation (start equals end), so target indexes
        // stay aligned with source indexes.
        targetRanges.emplace_back(static_cast<int>(target.size()),
                                  static_cast<int>(target.size() + translation.size()));
        target += translation;
        if (x == word) currentTargetLength_ = static_cast<int>(translation.size());
        source += Wide(after, SourceLanguage);
        target += Wide(x->InsertedAfter + after, TargetLanguage);
    }
    source += Wide(words.ClosingText, SourceLanguage);
    target += Wide(words.ClosingText, TargetLanguage);
    TPodswietlenieSlowa::Ranges sourceRanges;
    // Source ranges are rebuilt from the member vectors, which stay behind for the bolding below.
    for (std::size_t n = 0; n < sourceStarts_.size(); ++n)
        sourceRanges.emplace_back(sourceStarts_[n], sourceEnds_[n]);
    highlight_.Reset(std::move(sourceRanges), std::move(targetRanges));
    // Hover marks from the previous utterance are dropped before the document text is replaced.
    redZrodlo->setExtraSelections({});
    redTlumaczenie->setExtraSelections({});
    redZrodlo->setPlainText(source);
    redTlumaczenie->setPlainText(target);
    // Unlike ShowHighlight's extra selections, this changes the document's own character format.
    // It lasts until the next setPlainText.
    auto bold = [](QTextEdit* e, int start, int length) {
        QTextCursor c(e->document());
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        c.mergeCharFormat(f);
    };
    lsbOdpowiedniki->clear();
    lblWyrazTlum->clear();
    if (word) {
        // Every flat position holding word is bolded in the source editor. The size check keeps
        // the index inside sourceStarts_.
        for (int n = 0; n < count; ++n)
            if (w->FlatWord(n) == word && n < static_cast<int>(sourceStarts_.size()))
                bold(redZrodlo, sourceStarts_[n], sourceEnds_[n] - sourceStarts_[n]);
        bold(redTlumaczenie, currentTargetStart_, currentTargetLength_);
        lblWyrazTlum->setText(Wide(WithoutHomonymNumbers(word->Text), SourceLanguage));
        SetWord(*word);
    }
    // In the correction state Ignore reads "Continue" and sets the continue flag instead of the
    // end flag. The pointing-hand cursor marks the editors as clickable.
    btnIgnoruj->setText(correction_ ? Text(TTextId::Continue) : Text(TTextId::Ignore));
    const Qt::CursorShape cursor = correction_ ? Qt::PointingHandCursor : Qt::IBeamCursor;
    redZrodlo->viewport()->setCursor(cursor);
    redTlumaczenie->viewport()->setCursor(cursor);
    SetButtonsEnabled(true);
    // Centred only when not already shown, so a window the user has moved stays put on later
    // fills.
    if (!isVisible()) CentreOn(*this, parentWidget());
    show();
    raise();
    lsbOdpowiedniki->setFocus();
}

// Keeps a raw pointer to the word. Each item is the translation text, followed by its note after a
// space when the note is not empty.
void TfrmTlumaczReczne::SetWord(TCustomWypSlowo& word) {
    word_ = &word;
    lsbOdpowiedniki->clear();
    for (int i = 0; i < word.TranslationCount(); ++i) {
        QString item = Wide(word.TranslationText(i), TargetLanguage);
        const std::string note = word.TranslationNote(i);
        if (!note.empty()) item += QLatin1Char(' ') + Wide(note, 0);
        lsbOdpowiedniki->addItem(item);
    }
    if (lsbOdpowiedniki->count() > 0) lsbOdpowiedniki->setCurrentRow(0);
}

// Replaces the current word's span in redTlumaczenie with the selected translation in bold and
// stores the new length. For example, span 10..13 "dom" previewed as "domek" becomes 10..15. Does
// nothing in the correction state.
void TfrmTlumaczReczne::Preview() {
    if (correction_ || !lsbOdpowiedniki->currentItem()) return;
    // Only the translation text itself, without its note.
    const int row = lsbOdpowiedniki->currentRow();
    // Uses the bare translation text without its note when the row lies within word_'s
    // translations. Otherwise it falls back to the item text.
    const QString text = word_ && row < word_->TranslationCount()
                             ? Wide(word_->TranslationText(row), TargetLanguage)
                             : lsbOdpowiedniki->currentItem()->text();
    QTextCursor c(redTlumaczenie->document());
    c.setPosition(currentTargetStart_);
    c.setPosition(currentTargetStart_ + currentTargetLength_, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    c.insertText(text, f);
    currentTargetLength_ = static_cast<int>(text.size());
}

void TfrmTlumaczReczne::AddWord() {
    TTranslatorThread* w = worker_();
    // Every condition must hold: a worker, a shown word, an enabled button and an installed hook.
    if (!w || !word_ || !btnDodaj->isEnabled() || !ToolHooks().AddWord) return;
    const std::optional<QString> translation = ToolHooks().AddWord(this, lblWyrazTlum->text());
    // A cancelled dialog (no value) or an empty translation changes nothing.
    if (!translation || translation->isEmpty()) return;
    // The written translation becomes the word's first one here too, so the
    // running translation can take it at once.
    for (int n = 0; n < w->FlatWordCount(); ++n) {
        // Only the first flat position holding word_ receives the translation.
        if (w->FlatWord(n) != word_) continue;
        w->AddWordTranslation(n, WideToText(FromQString(*translation), TargetLanguage));
        break;
    }
    // Refills the list from the word, then previews row 0, the added translation.
    SetWord(*word_);
    lsbOdpowiedniki->setCurrentRow(0);
    Preview();
}

void TfrmTlumaczReczne::Chosen() {
    const int row = lsbOdpowiedniki->currentRow();
    if (row < 0 || !btnWybrane->isEnabled()) return;
    TTranslatorThread* w = worker_();
    if (!w) return;
    // In the correction state the buttons stay enabled so further corrections can follow.
    // Otherwise they are disabled before the row is handed to the waiting worker.
    if (correction_) {
        w->ChooseCurrentTranslation(row);
    } else {
        SetButtonsEnabled(false);
        w->SetChosenTranslation(row);
    }
    HideUnlessWordByWord();
}

void TfrmTlumaczReczne::Ignore() {
    // Guards against a second click after the buttons were disabled.
    if (!btnIgnoruj->isEnabled()) return;
    SetButtonsEnabled(false);
    if (TTranslatorThread* w = worker_()) {
        if (correction_)
            w->SetContinueFlag();
        else
            w->SetEndFlag();
    }
    HideUnlessWordByWord();
}

void TfrmTlumaczReczne::HideUnlessWordByWord() {
    // For TrybPracy values 2, 3, 4, 6 and 7 the window stays open after an answer. Every other
    // value hides it.
    switch (Settings().TrybPracy) {
    case 2:
    case 3:
    case 4:
    case 6:
    case 7: break;
    default: hide();
    }
}

bool TfrmTlumaczReczne::eventFilter(QObject* watched, QEvent* event) {
    // Correction state: the pointer highlights the word under it in both
    // editors, a click fixes or releases the highlight.
    const bool move = event->type() == QEvent::MouseMove, press = event->type() == QEvent::MouseButtonPress;
    // Only the correction state reacts, and only to moves and presses on the two viewports.
    if (correction_ && (move || press)) {
        QTextEdit* editor = watched == redZrodlo->viewport()        ? redZrodlo
                            : watched == redTlumaczenie->viewport() ? redTlumaczenie
                                                                    : nullptr;
        if (editor) {
            // position() is in viewport coordinates, which cursorForPosition expects.
            PointerAt(editor, static_cast<QMouseEvent*>(event)->position().toPoint(), press);
            // Presses are consumed so the editor cannot move its own caret or selection. PointerAt
            // sets the selection itself. Moves pass on.
            if (press) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmTlumaczReczne::PointerAt(QTextEdit* editor, const QPoint& point, bool pressed) {
    const bool inTarget = editor == redTlumaczenie;
    const int at = editor->cursorForPosition(point).position();
    // Press or Move on highlight_ returns a flat word index, or a negative value when nothing is
    // to be shown.
    const int n = pressed ? highlight_.Press(inTarget, at) : highlight_.Move(inTarget, at);
    if (n >= 0) {
        ShowHighlight();
        // The worker is told which flat word the pointer chose.
        if (TTranslatorThread* w = worker_()) w->ShowWord(n);
        lsbOdpowiedniki->setFocus();
    }
    // A press that fixes a word selects its ranges in both editors. A press that releases the
    // fixed word clears both selections.
    if (pressed && highlight_.Locked()) {
        // The fixed word is selected in both editors.
        auto select = [](QTextEdit* e, std::pair<int, int> r) {
            // A (-1,-1) range from a missing flat word selects nothing.
            if (r.first < 0) return;
            QTextCursor c(e->document());
            c.setPosition(r.first);
            c.setPosition(r.second, QTextCursor::KeepAnchor);
            e->setTextCursor(c);
        };
        select(redZrodlo, highlight_.SourceRange(highlight_.Current()));
        select(redTlumaczenie, highlight_.TargetRange(highlight_.Current()));
        lsbOdpowiedniki->setFocus();
    } else if (pressed) {
        for (QTextEdit* e : {redZrodlo, redTlumaczenie}) {
            QTextCursor c = e->textCursor();
            c.clearSelection();
            e->setTextCursor(c);
        }
    }
}

void TfrmTlumaczReczne::ShowHighlight() {
    // Bold without touching the text: the highlight lies over it.
    auto mark = [](QTextEdit* e, std::pair<int, int> r) {
        QList<QTextEdit::ExtraSelection> marks;
        if (r.first >= 0) {
            QTextEdit::ExtraSelection m;
            m.cursor = QTextCursor(e->document());
            m.cursor.setPosition(r.first);
            m.cursor.setPosition(r.second, QTextCursor::KeepAnchor);
            m.format.setFontWeight(QFont::Bold);
            marks.push_back(m);
        }
        e->setExtraSelections(marks);
    };
    mark(redZrodlo, highlight_.SourceRange(highlight_.Current()));
    mark(redTlumaczenie, highlight_.TargetRange(highlight_.Current()));
}

} // namespace pramik2
