// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/qt/TfrmSlownikZew.h"

#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Text.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QScrollBar>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pramik2 {

namespace {

constexpr int kTypingDelayMs = 300;
constexpr int kListDelayMs = 400;

QString Display(std::string_view text, int language) {
    return ToQString(TextToWide(text, language, true));
}

} // namespace

int THeadwordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : pager_.RowCount();
}

QVariant THeadwordListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= pager_.RowCount()) return {};
    return Display(pager_.Headwords()[static_cast<std::size_t>(index.row())], language_);
}

void THeadwordListModel::Refresh() {
    beginResetModel();
    endResetModel();
}

TfrmSlownikZew::TfrmSlownikZew(Face face, const TDictWindowSources& sources, QWidget* parent)
    : QMainWindow(parent), face_(face), sources_(sources), pager_(*sources.Shown),
      lookup_(*sources.Shown, *sources.Main, face == Face::Tool ? sources.FormIndex : nullptr,
              sources.SourceLanguage) {
    if (face_ == Face::Tool) {
        // A tool window of the translator, kept above it by the window system.
        setWindowFlag(Qt::Tool);
    }
    output_.SourceLanguage = sources_.SourceLanguage;
    model_ = std::make_unique<THeadwordListModel>(pager_, sources_.SourceLanguage);

    auto* central = new QWidget(this);
    auto* splitter = new QSplitter(central);
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    search_ = new QLineEdit(left);
    search_->setObjectName("edtSzukajZew");
    auto* listRow = new QHBoxLayout();
    list_ = new QListView(left);
    list_->setObjectName("lsbSlownik");
    list_->setModel(model_.get());
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setUniformItemSizes(true);
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    search_->installEventFilter(this);
    scroll_ = new QScrollBar(Qt::Vertical, left);
    scroll_->setObjectName("scbSlownik");
    listRow->addWidget(list_);
    listRow->addWidget(scroll_);
    leftLayout->addWidget(search_);
    leftLayout->addLayout(listRow);
    view_ = new QTextEdit(splitter);
    view_->setObjectName("redSlownik");
    view_->setReadOnly(true);
    splitter->addWidget(left);
    splitter->addWidget(view_);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(central);
    if (face_ == Face::Dictionary) layout->addWidget(BuildLetterBar(), 0);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    adapter_ = std::make_unique<TextEditAdapter>(*view_);
    renderer_ = std::make_unique<TEntryRenderer>(*adapter_, output_, sources_.SourceLanguage,
                                                 sources_.TargetLanguage);
    renderer_->PronunciationOption = sources_.PronunciationOption;
    renderer_->ToolFace = face_ == Face::Tool;

    typing_ = std::make_unique<TDebounce>(editTimer_, kTypingDelayMs, [this] { SearchNow(); });
    listWait_ = std::make_unique<TDebounce>(listTimer_, kListDelayMs,
                                            [this] { ShowEntryAt(pager_.SelectedRow(), true); });

    connect(search_, &QLineEdit::textEdited, this, [this] { typing_->Trigger(); });
    connect(search_, &QLineEdit::returnPressed, this, [this] { typing_->Now(); });
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
        if (scrollGuard_) return;
        scrollGuard_ = true;
        pager_.FillPage(value);
        model_->Refresh();
        scrollGuard_ = false;
    });
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        pager_.SelectRow(index.row());
        listWait_->Now();
    });
    if (face_ == Face::Dictionary) BuildMenus();
    setWindowTitle(QString::fromUtf8(face_ == Face::Tool ? "Słownik" : "Pramik2 - słownik"));
    resize(900, 560);
    pager_.Reset(1);
    Relayout();
}

TfrmSlownikZew::~TfrmSlownikZew() {
    typing_->Cancel();
    listWait_->Cancel();
}

void TfrmSlownikZew::BuildMenus() {
    QMenu* dictionary = menuBar()->addMenu(QString::fromUtf8("&Słownik"));
    QAction* swap = dictionary->addAction(QString::fromUtf8("Zmień kierunek"));
    connect(swap, &QAction::triggered, this, [this] {
        // Nothing of this window may run once the dictionaries change.
        typing_->Cancel();
        listWait_->Cancel();
        if (OnSwitchDirection) OnSwitchDirection();
    });
    dictionary->addSeparator();
    QAction* quit = dictionary->addAction(QString::fromUtf8("Zakończ"));
    connect(quit, &QAction::triggered, this, &QWidget::close);
}

QWidget* TfrmSlownikZew::BuildLetterBar() {
    auto* bar = new QWidget(this);
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    const QString letters = QString::fromUtf8(
        sources_.SourceLanguage == 6 ? "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЭЮЯ" : "AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ");
    for (const QChar letter : letters) {
        auto* button = new QToolButton(bar);
        button->setText(QString(letter));
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, [this, button] { JumpToLetter(button->text()); });
        row->addWidget(button);
    }
    row->addStretch();
    return bar;
}

void TfrmSlownikZew::JumpToLetter(const QString& caption) {
    QString letter = caption.trimmed();
    if (letter.isEmpty()) letter = "A";
    const std::string text = WideToText(FromQString(letter), sources_.SourceLanguage);
    // An empty main dictionary has no letter position: stay at the top.
    const int line = std::max(0, sources_.Main->LetterPosition(text));
    pager_.ScrollTo(sources_.Shown->MergedIndexOfMain(line, true));
    pager_.SelectRow(0);
    SyncScrollBar();
    listWait_->Now();
}

void TfrmSlownikZew::SyncScrollBar() {
    scrollGuard_ = true;
    scroll_->setRange(0, pager_.Maximum());
    scroll_->setPageStep(pager_.LargeChange());
    scroll_->setValue(pager_.Position());
    scrollGuard_ = false;
    model_->Refresh();
    if (pager_.SelectedRow() >= 0)
        list_->setCurrentIndex(model_->index(pager_.SelectedRow()));
    else
        list_->clearSelection();
}

void TfrmSlownikZew::Relayout() {
    // The row height the list draws with, once it has a row; the font's
    // before that. Never below one pixel.
    int rowHeight = pager_.RowCount() > 0 ? list_->sizeHintForRow(0) : 0;
    if (rowHeight <= 0) rowHeight = QFontMetrics(list_->font()).height();
    rowHeight = std::max(1, rowHeight);
    pager_.Relayout(std::max(1, list_->viewport()->height() / rowHeight));
    SyncScrollBar();
}

void TfrmSlownikZew::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Relayout();
}

void TfrmSlownikZew::closeEvent(QCloseEvent* event) {
    typing_->Cancel();
    listWait_->Cancel();
    QMainWindow::closeEvent(event);
}

bool TfrmSlownikZew::eventFilter(QObject* watched, QEvent* event) {
    // The page follows the list's own height, which the layout settles
    // after the window's resize.
    if (event->type() == QEvent::Resize && watched == list_->viewport()) {
        Relayout();
        return false;
    }
    if (event->type() == QEvent::Wheel && watched == list_->viewport()) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        pager_.Wheel(wheel->angleDelta().y() < 0);
        SyncScrollBar();
        return true;
    }
    if (event->type() != QEvent::KeyPress || (watched != list_ && watched != search_))
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    TPagerKey k;
    switch (key->key()) {
    case Qt::Key_PageUp: k = TPagerKey::PageUp; break;
    case Qt::Key_PageDown: k = TPagerKey::PageDown; break;
    case Qt::Key_Home: k = TPagerKey::Home; break;
    case Qt::Key_End: k = TPagerKey::End; break;
    case Qt::Key_Up: k = TPagerKey::Up; break;
    case Qt::Key_Down: k = TPagerKey::Down; break;
    default: return QMainWindow::eventFilter(watched, event);
    }
    if (watched == search_) {
        if (k != TPagerKey::Up && k != TPagerKey::Down) return false;
        list_->setFocus();
        if (pager_.SelectedRow() < 0) {
            pager_.SelectRow(0);
            SyncScrollBar();
            listWait_->Trigger();
            return true;
        }
    }
    if (pager_.Key(k, ctrl)) {
        SyncScrollBar();
        listWait_->Trigger();
    }
    return true;
}

void TfrmSlownikZew::ShowEntryAt(int row, bool fillSearch) {
    const TRowPair pair = pager_.PairAt(row);
    if (!pair.Valid()) return;
    TTransSlownikGlowny* d = sources_.Shown->GetDictionary(pair.Dictionary);
    if (!d) return;
    const TTransSlownikSlowo entry(d->GetEntry(pair.Line));
    renderer_->ShowEntry(entry, sources_.Phrases);
    if (fillSearch) search_->setText(Display(entry.Headword, sources_.SourceLanguage));
}

void TfrmSlownikZew::LookUpWide(const QString& word) {
    search_->setText(word);
    typing_->Now();
}

void TfrmSlownikZew::SearchNow() {
    const QString typed = search_->text().trimmed();
    if (typed.isEmpty()) return;
    const std::string word = ReadTypedWord(FromQString(typed), sources_.SourceLanguage, sources_.InputFormat);
    TLookupResult r = lookup_.LookUp(word);
    lastStep_ = r.Step;
    renderer_->Clear();
    switch (r.Step) {
    case TLookupStep::Exact:
    case TLookupStep::Options:
        pager_.SelectMergedIndex(r.MergedIndex);
        SyncScrollBar();
        ShowEntryAt(pager_.RowOfPair(r.Pair), false);
        break;
    case TLookupStep::Forms:
    case TLookupStep::UnknownForm:
    case TLookupStep::Diminutive: {
        // The list goes to the first base form; the view shows every one.
        int line = -1;
        const TOdwolanie* first = r.References.GetItem(0);
        if (first && sources_.Main->FindWord(first->Lemma.substr(0, first->Lemma.find('\xF7')), line)) {
            pager_.SelectMergedIndex(
                sources_.Shown->MergedIndexOf(sources_.Shown->IndexOfKind(kKindMain), line));
            SyncScrollBar();
        }
        renderer_->ShowReferences(r.References, r.Options, word, *sources_.Main, false);
        break;
    }
    case TLookupStep::Prefix:
    case TLookupStep::None:
        pager_.ScrollTo(r.MergedIndex);
        SyncScrollBar();
        break;
    }
    view_->moveCursor(QTextCursor::Start);
}

QString TfrmSlownikZew::EntryText() const {
    return ToQString(renderer_->VisibleText());
}

} // namespace pramik2
