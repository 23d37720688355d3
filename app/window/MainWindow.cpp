// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/untUkladOkna.h"
#include "app/untUtilsEdytor.h"
#include "app/window/ChoiceDialogs.h"
#include "app/window/FindReplaceDialog.h"
#include "app/window/SentenceView.h"
#include "app/window/WindowHooks.h"
#include "app/window/WindowTexts.h"
#include "app/window/untOpcjeTrans.h"
#include "dictwindow/qt/DictWindowStart.h"
#include "dictwindow/untZmianySU.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransThreadTlumacz.h"
#include "engine/untTransWypSlowo.h"
#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "options/untOpcjeModel.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtEditors.h"
#include "platform/qt/QtHotKey.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtMainThreadCalls.h"
#include "settings/untUstawienia.h"

#include <QPointer>

#include <filesystem>

namespace pramik2 {

namespace {

// How long the words a translation writes wait to go into the target together.
constexpr int kTargetWriteBatchMs = 30;

EditTextAttributes MarkOf(const TFontRecord& font) {
    EditTextAttributes a;
    a.Face = font.Name;
    a.Size = font.Size;
    a.Style = font.Style;
    a.Colour = static_cast<std::uint32_t>(font.Colour);
    return a;
}

QFont QFontOf(const TFontRecord& font, const QFont& fallback) {
    QFont f = fallback;
    // Stored Windows names are kept; fontconfig finds a substitute.
    if (!font.Name.empty()) f.setFamily(QString::fromLatin1(font.Name.c_str()));
    if (font.Size > 0) f.setPointSize(font.Size);
    return f;
}

} // namespace

// Panel 0 of the status bar: a filled bar from the left edge.
class TfrmMain::ProgressBar : public QWidget {
  public:
    ProgressBar(const TMainState& state, QWidget* parent) : QWidget(parent), state_(state) {
        setMinimumWidth(60);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect inner = rect().adjusted(1, 1, -1, -1);
        const int filled = state_.ShownProgressPixels(inner.width());
        p.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()), palette().highlight());
    }

  private:
    const TMainState& state_;
};

TfrmMain::TfrmMain() {
    setObjectName(QStringLiteral("frmMain"));
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    splTrans_ = new QSplitter(Qt::Vertical, central);
    splTrans_->setObjectName(QStringLiteral("splTrans"));
    auto pane = [&](QWidget* parent, QLabel*& label, QTextEdit*& edit, const char* name) {
        auto* w = new QWidget(parent);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
        label = new QLabel(w);
        edit = new QTextEdit(w);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAcceptRichText(true);
        l->addWidget(label);
        l->addWidget(edit);
        return w;
    };
    splTrans_->addWidget(pane(splTrans_, lblTransTop, redTop, "redTop"));
    auto* splMiddle = splMiddle_ = new QSplitter(Qt::Vertical, splTrans_);
    splMiddle->setObjectName(QStringLiteral("splMiddle"));
    pnlMiddle = new QWidget(splMiddle);
    auto* middle = new QVBoxLayout(pnlMiddle);
    middle->setContentsMargins(0, 0, 0, 0);
    sgrZnaczenia = new QTableWidget(3, 0, pnlMiddle);
    sgrZnaczenia->setObjectName(QStringLiteral("sgrZnaczenia"));
    // The words head the columns in the header, which the user drags to
    // move a word; row 0 keeps the word's text for the handlers and stays
    // hidden.
    sgrZnaczenia->horizontalHeader()->setSectionsMovable(true);
    sgrZnaczenia->verticalHeader()->hide();
    middle->addWidget(sgrZnaczenia);
    auto* buttons = new QHBoxLayout;
    btnZnaczeniaDodaj = new QPushButton(Text(TTextId::Add), pnlMiddle);
    btnZnaczeniaKontynuuj = new QPushButton(Text(TTextId::Continue), pnlMiddle);
    btnZnaczeniaKoniec = new QPushButton(Text(TTextId::Finish), pnlMiddle);
    buttons->addWidget(btnZnaczeniaDodaj);
    buttons->addWidget(btnZnaczeniaKontynuuj);
    buttons->addWidget(btnZnaczeniaKoniec);
    buttons->addStretch();
    middle->addLayout(buttons);
    splMiddle->addWidget(pnlMiddle);
    splMiddle->addWidget(pane(splMiddle, lblTransBottom, redBottom, "redBottom"));
    splTrans_->addWidget(splMiddle);
    splTrans_->setChildrenCollapsible(false);
    splMiddle->setChildrenCollapsible(false);
    // A splitter the user moves keeps its place for the next start.
    for (QSplitter* s : {splTrans_, splMiddle_})
        connect(s, &QSplitter::splitterMoved, this, &TfrmMain::StorePaneSizes);
    splSlownik_ = new QSplitter(Qt::Horizontal, central);
    splSlownik_->setObjectName(QStringLiteral("splSlownik"));
    splSlownik_->addWidget(splTrans_);
    pnlTransSlownik = new QWidget(splSlownik_);
    pnlTransSlownik->setObjectName(QStringLiteral("pnlTransSlownik"));
    {
        auto* l = new QVBoxLayout(pnlTransSlownik);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
        lblTransSlownik = new QLabel(Text(TTextId::Dictionary), pnlTransSlownik);
        redTransSlownik = new QTextEdit(pnlTransSlownik);
        redTransSlownik->setObjectName(QStringLiteral("redTransSlownik"));
        redTransSlownik->setReadOnly(true);
        l->addWidget(lblTransSlownik);
        l->addWidget(redTransSlownik);
    }
    splSlownik_->addWidget(pnlTransSlownik);
    splSlownik_->setChildrenCollapsible(false);
    pnlTransSlownik->hide();
    connect(splSlownik_, &QSplitter::splitterMoved, this, [this] {
        if (!pnlTransSlownik->isVisible()) return;
        Settings().TransSlownikRatio = DictionaryPaneRatio(pnlTransSlownik->width(), splSlownik_->width());
    });
    column->addWidget(splSlownik_);
    // The side-by-side view takes the editors' place while it is on.
    zdania_ = new TfrmZdania(central);
    zdania_->hide();
    column->addWidget(zdania_);
    setCentralWidget(central);
    pnlMiddle->hide();
    pnlMiddle->setEnabled(false);
    redUkryty = new QTextEdit(this);
    redUkryty->hide();

    for (QTextEdit* e : {redTop, redBottom}) e->installEventFilter(this);
    connect(redTop, &QTextEdit::cursorPositionChanged, this, &TfrmMain::LookUpCaretWord);
    top_ = std::make_unique<TextEditAdapter>(*redTop, 0);
    bottom_ = std::make_unique<TextEditAdapter>(*redBottom, 1);
    hidden_ = std::make_unique<TextEditAdapter>(*redUkryty, 0);

    const TWorkerOf worker = [this] { return worker_.get(); };
    poZdaniu_ = new TfrmPoZdaniu(this, worker, [this] {
        redTop->setReadOnly(true);
        redBottom->setReadOnly(true);
    });
    tlumaczReczne_ = new TfrmTlumaczReczne(this, worker);
    tlumaczZdanie_ = new TfrmTlumaczZdanie(this, worker);

    SetUpDocuments();
    SetUpEditTools();
    BuildMenus();
    PlaceEditTools();
    BuildStatusBar();
    SetUpViewCommands();

    tmrTlumaczenie_ = new QTimer(this);
    tmrTlumaczenie_->setInterval(1000);
    connect(tmrTlumaczenie_, &QTimer::timeout, this, &TfrmMain::ClockTick);
    workerPoll_ = new QTimer(this);
    workerPoll_->setInterval(25);
    connect(workerPoll_, &QTimer::timeout, this, &TfrmMain::PollWorker);

    // Grid handlers: each control disables itself before it sets a flag, so a
    // late second event sets nothing.
    connect(btnZnaczeniaKontynuuj, &QPushButton::clicked, this, [this] {
        if (!pnlMiddle->isEnabled()) return;
        pnlMiddle->setEnabled(false);
        btnZnaczeniaKontynuuj->setEnabled(false);
        if (worker_) worker_->SetContinueFlag();
    });
    connect(btnZnaczeniaKoniec, &QPushButton::clicked, this, [this] {
        if (!pnlMiddle->isEnabled()) return;
        pnlMiddle->setEnabled(false);
        if (worker_) worker_->SetEndFlag();
    });
    connect(btnZnaczeniaDodaj, &QPushButton::clicked, this, &TfrmMain::GridAddWord);
    connect(sgrZnaczenia, &QTableWidget::cellDoubleClicked, this, &TfrmMain::GridCellDoubleClicked);
    connect(sgrZnaczenia, &QTableWidget::cellChanged, this, &TfrmMain::GridCellChanged);
    connect(sgrZnaczenia->horizontalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int from, int to) { GridColumnMoved(from, to); });

    // Bounds on this screen; the stored ones replace them after loading.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        const TBounds b = InitialBounds(s.width(), s.height());
        setGeometry(b.Left, b.Top, b.Width, b.Height);
    }

    TTransUstawienia& settings = Settings();
    QPointer<TfrmMain> self(this);
    settings.OnLayoutChange = [self](TTransUstawienia&) {
        if (self) self->ApplyLayout();
    };
    settings.OnTrybPracyChange = [self](TTransUstawienia& s) {
        if (!self) return;
        // The worker takes the new mode between two utterances, in its next
        // per-utterance step, so the meanings panel follows without a race.
        if (self->worker_) self->worker_->RequestMode(s.TrybPracy);
        for (QAction* a : self->pmnTrybPracy_->actions()) a->setChecked(a->data().toInt() == s.TrybPracy);
    };
    if (ProgramMode != kModeDictionaryRuPl && ProgramMode != kModeDictionaryPlRu) {
        settings.AddAfterLoadListener([self] {
            if (self) self->AfterLoad();
        });
        settings.AddBeforeSaveListener([self] {
            if (self) self->BeforeSave();
        });
    }
    UpdateWindowCaption();
    UpdatePaneCaptions();
    for (const TWindowExtension& extend : WindowExtensions()) extend(*this);
}

TfrmMain::~TfrmMain() {
    if (worker_) {
        closing_ = true;
        FinishWorker();
    }
    dictionary_.reset();
    if (userChanges_) userChanges_->Detach();
    Settings().OnTrybPracyChange = nullptr;
    Settings().OnLayoutChange = nullptr;
    Settings().OnRecentFilesChange = nullptr;
    Settings().OnAutozapisChange = nullptr;
    std::error_code ec;
    for (const std::string& file : exportedFiles_) std::filesystem::remove(file, ec);
}

void TfrmMain::BuildStatusBar() {
    progressBar_ = new ProgressBar(state_, statusBar());
    elapsedLabel_ = new QLabel(statusBar());
    remainingLabel_ = new QLabel(statusBar());
    const int clockWidth = elapsedLabel_->fontMetrics().horizontalAdvance(QStringLiteral("0000:000"));
    elapsedLabel_->setFixedWidth(clockWidth);
    remainingLabel_->setFixedWidth(clockWidth);
    statusBar()->addWidget(progressBar_, 1);
    statusBar()->addPermanentWidget(elapsedLabel_);
    statusBar()->addPermanentWidget(remainingLabel_);
    auto* spacer = new QWidget(statusBar());
    spacer->setFixedWidth(20);
    statusBar()->addPermanentWidget(spacer);
}

void TfrmMain::AfterLoad() {
    const TTransUstawienia& s = Settings();
    // Wayland can neither read nor set a window's position: the size is
    // restored whenever one is stored, the position where the platform can.
    if (s.Width > 0 && s.Height > 0) resize(s.Width, s.Height);
    if (s.Left > 0 && QGuiApplication::platformName() != QLatin1String("wayland")) move(s.Left, s.Top);
    const QFont edit = QFontOf(s.EditFont, font());
    for (QTextEdit* e : {redTop, redBottom}) {
        e->clear();
        e->setFont(edit);
        e->document()->setModified(false);
    }
    for (QAction* a : pmnTrybPracy_->actions()) a->setChecked(a->data().toInt() == s.TrybPracy);
    redTransSlownik->clear();
    recentLookups_.Clear();
    ApplyLayout();
    UpdateRecentFiles();
    UpdateDirectionButtons();
    UpdateScriptCommands();
    ApplyAutosaveTimer();
    documents_->ProgramMode = ProgramMode;
    documents_->DataFolder = s.DataFolderPath;
    documents_->RestoreAutosave();
    UpdatePaneCaptions();
    UpdateWindowCaption();
    // A hot key switched on that cannot be had is told once, not left dead:
    // a desktop without global keys (settings brought from an X11 session
    // into Wayland), or a key another program holds.
    static bool told = false;
    if (!RegisterStoredHotKey(s) && s.HotKeyWlaczony && !told) {
        told = true;
        const QString text = GlobalHotKeysAvailable()
                                 ? QStringLiteral("Gorący klawisz %1 jest zajęty przez inny program; "
                                                  "wybierz inny w opcjach.")
                                       .arg(QString::fromStdString(HotKeyTextOf(s)))
                                 : QString::fromUtf8(kNoGlobalHotKeys);
        statusBar()->showMessage(text, 20000);
    }
}

void TfrmMain::BeforeSave() {
    TTransUstawienia& s = Settings();
    if (!s.ZapamietujPolozenieOkna || isMaximized() || isMinimized() || isFullScreen()) return;
    // The position is the frame's, which is what move() takes at the next
    // start; the size is the client area's, which is what resize() takes.
    // Mixing the two moved the window down by its title bar at every start.
    s.Left = x();
    s.Top = y();
    s.Width = width();
    s.Height = height();
    if (zdania_->LeftWidth() > 0) s.OknoZdaniaLeftWidth = zdania_->LeftWidth();
}

int TfrmMain::Ask(TTextId textId, int buttons) {
    const QRect g = frameGeometry();
    return Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()},
                         InterfaceText(0, textId, false), buttons, 2, false, false);
}

void TfrmMain::LookUpInDictionary(const QString& word) {
    // Made after the dictionaries have loaded: the window reads them as
    // they are when it is made.
    if (!dictionary_) dictionary_ = CreateDictionaryToolWindow(this);
    dictionary_->show();
    dictionary_->raise();
    if (!word.isEmpty()) dictionary_->LookUpWide(word);
    // What the user types next goes to the dictionary's search field, not
    // over the selection in the editor the command was given from.
    dictionary_->activateWindow();
    dictionary_->SearchField()->setFocus(Qt::ShortcutFocusReason);
    dictionary_->SearchField()->selectAll();
}

bool TfrmMain::event(QEvent* event) {
    // Asked once the window is active, not from inside its activation.
    if (event->type() == QEvent::WindowActivate && ForeignLanguage == kLangRussian &&
        Settings().FirstRunKeyboardQuestion)
        QTimer::singleShot(0, this, &TfrmMain::AskKeyboardLayout);
    return QMainWindow::event(event);
}

void TfrmMain::AskKeyboardLayout() {
    TTransUstawienia& s = Settings();
    // The mark goes before the question opens: activations while it is open
    // (the question itself moves the focus) must not ask it again.
    bool ask = s.FirstRunKeyboardQuestion;
    s.FirstRunKeyboardQuestion = false;
    const QRect g = frameGeometry();
    const std::optional<int> layout =
        AskKeyboardLayoutOnFirstRun(ask, ProgramMode, QuestionRect{g.left(), g.top(), g.width(), g.height()});
    s.FirstRunKeyboardQuestion = ask; // still set only when nothing was asked
    if (layout) s.KeyboardTabNr[kLangRussian] = *layout;
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    ApplyLayout();
    if (!pnlTransSlownik->isHidden()) SizeDictionaryPane();
    ApplyPaneSizes();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ApplyPaneSizes();
}

namespace {

TProporcjeOkna RatiosOf(const TTransUstawienia& s) {
    return {s.MainRatio, s.OknoWidthRatio, s.OknoMiddleRatio, s.OknoBottomRatio};
}

} // namespace

void TfrmMain::ApplyPaneSizes() {
    if (!isVisible()) return;
    const TTransUstawienia& s = Settings();
    const bool horizontal = splTrans_->orientation() == Qt::Vertical;
    const int total = (horizontal ? splTrans_->height() : splTrans_->width()) - splTrans_->handleWidth();
    const int column = splMiddle_->height() > 0 ? splMiddle_->height() - splMiddle_->handleWidth() : 0;
    const TRozmiaryPaneli sizes =
        ColumnSizes(RatiosOf(s), horizontal, !pnlMiddle->isHidden(), total, horizontal ? 0 : column);
    if (total <= 0) return;
    splTrans_->setSizes({sizes.Source, sizes.Rest});
    splMiddle_->setSizes({sizes.Meanings, sizes.Target});
}

void TfrmMain::StorePaneSizes() {
    TTransUstawienia& s = Settings();
    const bool horizontal = splTrans_->orientation() == Qt::Vertical;
    const QList<int> trans = splTrans_->sizes(), middle = splMiddle_->sizes();
    if (trans.size() < 2 || middle.size() < 2) return;
    const bool meanings = !pnlMiddle->isHidden();
    TRozmiaryPaneli sizes{trans[0], trans[1], meanings ? middle[0] : 0, middle[1]};
    TProporcjeOkna ratios = RatiosOf(s);
    pramik2::StorePaneSizes(ratios, horizontal, meanings, trans[0] + trans[1],
                            horizontal ? 0 : middle[0] + middle[1], sizes);
    s.MainRatio = ratios.MainRatio;
    s.OknoWidthRatio = ratios.OknoWidthRatio;
    s.OknoMiddleRatio = ratios.OknoMiddleRatio;
    s.OknoBottomRatio = ratios.OknoBottomRatio;
}

void TfrmMain::ApplyLayout() {
    const TPaneSide side = PaneSideOf(Settings().SlownikWOknie);
    mniSlownikWOknie[static_cast<int>(side)]->setChecked(true);
    if (side == TPaneSide::None) {
        pnlTransSlownik->hide();
        redTransSlownik->clear();
        recentLookups_.Clear();
        return;
    }
    const int index = side == TPaneSide::Left ? 0 : 1;
    const bool moved = splSlownik_->indexOf(pnlTransSlownik) != index;
    if (moved) splSlownik_->insertWidget(index, pnlTransSlownik);
    if (moved || pnlTransSlownik->isHidden()) {
        pnlTransSlownik->show();
        SizeDictionaryPane();
        LookUpCaretWord();
    }
}

void TfrmMain::SizeDictionaryPane() {
    // The ratio is of the whole area the pane shares with the editors.
    const int whole = splSlownik_->width();
    const int rest = whole - splSlownik_->handleWidth();
    if (rest <= 0) return;
    // The editors keep a usable width however large the stored ratio.
    const int pane =
        std::min(DictionaryPaneWidth(Settings().TransSlownikRatio, whole), std::max(rest - 30, 0));
    const bool left = splSlownik_->indexOf(pnlTransSlownik) == 0;
    splSlownik_->setSizes(left ? QList<int>{pane, rest - pane} : QList<int>{rest - pane, pane});
}

void TfrmMain::LookUpCaretWord() {
    // Idle while a translation runs, while a mapped letter is typed and
    // while the dictionaries load.
    if (Busy() || closing_ || keyFlags_.InsertingMappedLetter || DictionariesLoading()) return;
    const bool pane = pnlTransSlownik->isVisible();
    const bool window = dictionary_ && dictionary_->isVisible() && Settings().PokazujBiezaceSlowoWSlowniku;
    if (!pane && !window) return;
    const QTextCursor caret = redTop->textCursor();
    const std::u16string block = FromQString(caret.block().text());
    const TWordSpan span = WordAtCaret(block, caret.positionInBlock(), SourceLanguage);
    if (span.Length == 0) return;
    const std::u16string word = LookUpFormOf(std::u16string_view(block).substr(
        static_cast<std::size_t>(span.Start), static_cast<std::size_t>(span.Length)));
    // Moving within the word the pane shows reloads nothing.
    const bool paneCurrent = recentLookups_.IsNewest(word);
    if (!window && paneCurrent) return;
    if (!dictionary_) dictionary_ = CreateDictionaryToolWindow(this);
    dictionary_->LookUpWide(ToQString(word));
    if (pane && !paneCurrent) {
        redTransSlownik->setHtml(dictionary_->EntryView()->toHtml());
        recentLookups_.Add(word);
    }
}

void TfrmMain::UpdateWindowCaption() {
    QString title = Wide(std::string(ProductTitles(AppId, 1)) + VersionSuffix, kLangPolish);
    if (title.trimmed().isEmpty()) title = QStringLiteral("Pramik2");
    if (!ModeCaption.empty()) title += QStringLiteral(" - ") + Wide(ModeCaption, kLangPolish);
    if (Busy()) title = QStringLiteral("[%1%] %2").arg(state_.ProgressPercent()).arg(title);
    setWindowTitle(title);
}

void TfrmMain::UpdatePaneCaptions() {
    TTransUstawienia& s = Settings();
    // An unsaved translation is named after its source document.
    if (!documents_->HasOwnFile(1)) {
        const std::string name = TargetDocumentName(s.Documents[0].FileName, s.DomyslneRozszerzenie);
        if (!QFileInfo::exists(QString::fromStdString(name))) s.Documents[1].FileName = name;
    }
    auto caption = [&s](int side, bool modified) {
        const TOkno& doc = s.Documents[static_cast<std::size_t>(side)];
        const unsigned char language = side == 0 ? SourceLanguage : TargetLanguage;
        const QString name = Text(language == kLangRussian ? TTextId::Russian : TTextId::Polish).toUpper();
        const QString file = QString::fromStdString(FileNameOnly(doc.FileName));
        return QStringLiteral("%1  [%2%3]").arg(name, file, modified ? QStringLiteral(" *") : QString());
    };
    lblTransTop->setText(caption(0, redTop->document()->isModified()));
    lblTransBottom->setText(caption(1, redBottom->document()->isModified()));
}

void TfrmMain::SetBusy(bool on) {
    state_.SetBusy(on);
    if (on) {
        actTlumacz->setToolTip(Text(TTextId::StopTranslating));
        actTlumacz->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
        elapsedLabel_->setText(QStringLiteral("00:00"));
    } else {
        actTlumacz->setToolTip(actTlumacz->text().remove(QLatin1Char('&')));
        actTlumacz->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        remainingLabel_->clear();
    }
    ApplyCommandStates();
    UpdateRecentFiles();
    PauseClock(!on);
    ShowProgress();
}

void TfrmMain::PauseClock(bool paused) {
    state_.SetPaused(paused && state_.Busy());
    if (state_.ClockRunning()) {
        if (!tmrTlumaczenie_->isActive()) tmrTlumaczenie_->start();
    } else {
        tmrTlumaczenie_->stop();
        TakeMapTexts(); // the user's edits start from here
    }
}

void TfrmMain::ClockTick() {
    state_.Tick();
    elapsedLabel_->setText(QString::fromLatin1(state_.ElapsedText().c_str()));
    remainingLabel_->setText(QString::fromLatin1(state_.RemainingText().c_str()));
    UpdateWindowCaption();
}

void TfrmMain::ShowProgress() {
    progressBar_->update();
    UpdateWindowCaption();
}

void TfrmMain::FollowDictionaryLoad() {
    if (DictionariesReady()) return;
    dictionariesLoading_ = true;
    for (QAction* b : btnKierunek) b->setEnabled(false);
    ApplyCommandStates();
    statusBar()->showMessage(QStringLiteral("Wczytywanie słowników…"));
}

void TfrmMain::DictionariesLoaded(const TWynikLadowania& result) {
    // The files that could not be read are named once all loads have ended,
    // each once (the user dictionary is read by more than one load); what
    // did load is used.
    for (const QString& line : QString::fromStdString(result.Message).split(QLatin1Char('\n')))
        if (!result.Ok && !line.isEmpty() && !loadFailures_.contains(line)) loadFailures_.append(line);
    // A load started after this one is still running: its end comes too.
    if (!DictionariesReady()) return;
    dictionariesLoading_ = false;
    for (QAction* b : btnKierunek) b->setEnabled(true);
    ApplyCommandStates();
    statusBar()->clearMessage();
    if (!loadFailures_.isEmpty()) {
        const QString failures = loadFailures_.join(QLatin1Char('\n'));
        loadFailures_.clear();
        Tell(failures);
    }
    if (pendingTranslation_) {
        std::function<void()> run = std::move(pendingTranslation_);
        pendingTranslation_ = nullptr;
        run();
    }
    LookUpCaretWord();
}

void TfrmMain::StartTranslation(QTextEdit* source, int first, int end, bool keepTarget,
                                bool sentenceBySentence, bool retranslate) {
    if (Busy() || worker_) return;
    if (DictionariesLoading()) {
        // Loading until the end of the load is heard, which starts it.
        dictionariesLoading_ = true;
        pendingTranslation_ = [=, this] {
            StartTranslation(source, first, end, keepTarget, sentenceBySentence, retranslate);
        };
        statusBar()->showMessage(QStringLiteral("Wczytywanie słowników… Tłumaczenie zacznie się po nich."));
        return;
    }
    TTransUstawienia& settings = Settings();
    TextEditAdapter& sourceEdit = source == redUkryty ? *hidden_ : *top_;
    // The language check reads the text that is to be translated: for the
    // clipboard that is the clipboard's text, not the document above.
    if (!retranslate && settings.SprawdzajKierunekTekstu &&
        DetectTextLanguage(sourceEdit, SourceLanguage, TargetLanguage, settings.GetFormatTekstuIn()) ==
            TargetLanguage) {
        const QRect g = frameGeometry();
        const int answer = Pytanie().Ask(
            QuestionRect{g.left(), g.top(), g.width(), g.height()},
            InterfaceText(0, TTextId::AskChangeDirectionForTargetLanguageText, false), 2, 2, true, false);
        if (answer != mrYes && answer != mrNo) return;
        if (Pytanie().DontShowAgain()) settings.SprawdzajKierunekTekstu = false;
        if (answer == mrYes) {
            // The text moves with the direction; a refused change translates
            // it in the old direction all the same.
            const QTextDocumentFragment kept(redTop->document());
            ChangeDirection();
            redTop->clear();
            redBottom->clear();
            QTextCursor(redTop->document()).insertFragment(kept);
        }
    }
    // Lines broken by hand (mail, PDF) would cut sentences apart.
    if (!retranslate && LooksHardWrapped(top_->Text()) &&
        Ask(TTextId::AskJoinLikelyHardWrappedLines, 1) == mrYes)
        JoinLines(false);
    if (!keepTarget) {
        topMap_.Clear();
        bottomMap_.Clear();
    }
    SetBusy(true);
    sourceEdit.SetPlainTextMode(false);
    redTop->setReadOnly(true);
    redBottom->setReadOnly(true);
    if (retranslate) {
        // The followed translation stays selected: the worker writes over it.
    } else if (keepTarget) {
        bottom_->SetSelection(bottom_->TextLength(), 0);
    } else {
        bottom_->SetTextWide(u"");
    }
    translatedSource_ = source;

    TWindowHooks hooks;
    hooks.StartProgress = [this](int rangeStart, int rangeEnd) {
        state_.SetProgressMin(0);
        state_.SetProgressMax(rangeEnd);
        state_.SetProgressMin(rangeStart);
        state_.SetProgressPos(rangeStart);
        ShowProgress();
    };
    hooks.SetProgressPos = [this](int position) {
        state_.SetProgressPos(position);
        ShowProgress();
    };
    hooks.FollowMode = [this](int mode) {
        if (mode == 1 && !pnlMiddle->isVisible()) ShowMeaningsPanel(true);
        if (mode != 1 && pnlMiddle->isVisible()) ShowMeaningsPanel(false);
    };
    hooks.BeginPause = [this] {
        poZdaniu_->Pause();
        PauseClock(true);
    };
    hooks.EndPause = [this](int rangeEnd) {
        // The range may have grown or shrunk with the user's edits.
        state_.SetProgressMax(rangeEnd);
        ShowProgress();
        PauseClock(false);
    };
    hooks.ShowWordDialog = [this](TStanOknaSlowa state, TCustomWypowiedzenie& u, TCustomWypSlowo* word) {
        tlumaczReczne_->Fill(state, u, word);
    };
    hooks.ShowWordTranslations = [this](TCustomWypSlowo& word) { tlumaczReczne_->SetWord(word); };
    hooks.ShowMeaningsGrid = [this](TCustomWypowiedzenie& u) {
        ShowMeaningsPanel(true);
        redTop->setFocus();
        sgrZnaczenia->clearContents();
        sgrZnaczenia->setRowCount(3);
        FillMeaningsGrid(u, true);
        // "Dodaj" adds to the word of the current column: there is always one.
        if (sgrZnaczenia->columnCount() > 0 && sgrZnaczenia->rowCount() > 1)
            sgrZnaczenia->setCurrentCell(1, 0);
        pnlMiddle->setEnabled(true);
        for (QPushButton* b : {btnZnaczeniaKontynuuj, btnZnaczeniaKoniec}) b->setEnabled(true);
        btnZnaczeniaDodaj->setEnabled(static_cast<bool>(ToolHooks().AddWord));
        sgrZnaczenia->setFocus();
    };
    hooks.RefreshMeaningsGrid = [this](TCustomWypowiedzenie& u, bool fit) { FillMeaningsGrid(u, fit); };
    hooks.ShowVariants = [this](const std::vector<std::u16string>& texts) {
        tlumaczZdanie_->ShowVariants(texts);
    };
    hooks.TargetWritten = [this] {
        redBottom->document()->setModified(true);
        UpdatePaneCaptions();
    };
    // The words of a while go into the target together: each change of a
    // long paragraph lays all of it out again, and written word by word that
    // took the window most of the time the translation ran. A user sees no
    // delay this short.
    hooks.NextTurn = [this](std::function<void()> write) {
        QTimer::singleShot(kTargetWriteBatchMs, this, [this, write = std::move(write)] {
            // One edit of the document: laid out, reported and undone once.
            QTextCursor edit(redBottom->document());
            edit.beginEditBlock();
            write();
            edit.endEditBlock();
        });
    };
    TMarkFonts fonts;
    fonts.MarkUnknown = settings.ZaznaczNieznane;
    fonts.MarkUntranslated = settings.ZaznaczNieprzetlumaczone;
    fonts.MarkAmbiguous = settings.ZaznaczWieloznaczne;
    fonts.SeparateFormat = settings.OdrebnyFormat;
    fonts.Unknown = MarkOf(settings.UnknownFont);
    fonts.Untranslated = MarkOf(settings.UntranslatedFont);
    fonts.Ambiguous = MarkOf(settings.AmbiguousFont);

    const bool fromTop = source == redTop;
    calls_ = std::make_unique<QtMainThreadCalls>();
    view_ = std::make_unique<TEditorTranslatorView>(sourceEdit, *bottom_, SourceLanguage, end,
                                                    fromTop ? &topMap_ : nullptr, bottomMap_,
                                                    std::move(hooks), std::move(fonts), true);
    worker_ = std::make_unique<TTranslatorThread>(*calls_, *view_, TKontekstTlumaczenia::OfProcess());
    worker_->RangeStart = std::max(first, 0);
    worker_->PauseAfterParagraph = sentenceBySentence;
    worker_->SourceNotTop = !fromTop;
    worker_->Retranslate = retranslate;
    worker_->TargetSegment = retranslate ? retranslation_.Segment : 0;
    if (fromTop) redTop->raise();
    worker_->Start();
    workerPoll_->start();
}

void TfrmMain::StopTranslation() {
    if (!worker_) return;
    worker_->Terminate();
    if (tlumaczReczne_->isVisible()) tlumaczReczne_->hide();
}

void TfrmMain::PollWorker() {
    if (worker_ && worker_->Finished()) TlumaczTerminate();
}

void TfrmMain::TlumaczTerminate() {
    workerPoll_->stop();
    if (!worker_) return;
    worker_->WaitFor();
    const bool finished = worker_->RangeFinished();
    const int error = worker_->ErrorCode();
    worker_.reset();
    view_.reset();
    calls_.reset();
    SetBusy(false);
    poZdaniu_->hide();
    tlumaczReczne_->hide();
    tlumaczZdanie_->hide();
    if (pnlMiddle->isVisible()) ShowMeaningsPanel(false);
    redTop->setReadOnly(false);
    redBottom->setReadOnly(false);
    top_->SetPlainTextMode(false);
    state_.SetProgressPos(state_.ProgressMax());
    ShowProgress();
    if (!closing_ && error <= 0 && !finished) Ask(TTextId::TranslationStoppedByUser, 0);
    if (closing_) return;
    QTextEdit* focus = Settings().KursorWDolnym ? redBottom : redTop;
    focus->setFocus();
}

void TfrmMain::FinishWorker() {
    if (!worker_) return;
    worker_->Terminate();
    // The stopped worker still autosaves and ends its run through calls to
    // this thread: serve them until it has ended. Only its calls run here, no
    // other event, so the window cannot change meanwhile.
    while (!worker_->Finished()) calls_->WaitAndRun(std::chrono::milliseconds(20));
    TlumaczTerminate();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    if (Busy()) {
        int answer;
        {
            MainThreadGate gate(*calls_); // the worker waits at its next call, not in the middle of one
            answer = Ask(TTextId::AskStopTranslating, 1);
        }
        if (answer != mrYes) {
            event->ignore();
            return;
        }
        // Stopped at once, without the stopped-by-the-user message: the
        // translation must not change the text while it is offered for saving.
        closing_ = true;
        FinishWorker();
        closing_ = false;
    }
    const bool unsaved = (redTop->document()->isModified() && !redTop->document()->isEmpty()) ||
                         (redBottom->document()->isModified() && !redBottom->document()->isEmpty());
    if (unsaved && Settings().PytajCzyZapisac ? !documents_->AskSaveEditors(-1)
                                              : Ask(TTextId::AskQuitProgram, 1) != mrYes) {
        event->ignore();
        return;
    }
    closing_ = true;
    FinishWorker();
    SetClipboardImport(false);
    tmrAutozapis_->stop();
    documents_->WriteAutosave();
    Settings().SaveAll();
    event->accept();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (EditToolsEventFilter(watched, event)) return true;
    const bool editor = watched == redTop || watched == redBottom;
    if (!editor) return QMainWindow::eventFilter(watched, event);
    auto* edit = static_cast<QTextEdit*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn: currentEditor_ = edit; break;
    case QEvent::ShortcutOverride:
        // A mapped letter on a key that is also a shortcut is the letter.
        if (RouteKey(edit, *static_cast<QKeyEvent*>(event), true)) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (RouteKey(edit, *static_cast<QKeyEvent*>(event), false)) return true;
        break;
    case QEvent::KeyRelease: EditKeyUp(keyFlags_); break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::RouteKey(QTextEdit* edit, const QKeyEvent& key, bool check) {
    // The maps write into the editor even where it is read-only; a busy
    // editor takes no typing.
    if (edit->isReadOnly()) return false;
    const TKeyStroke stroke = KeyStrokeOf(key);
    if (stroke.Key <= 30) return false;
    TTransUstawienia& s = Settings();
    const TKeyMapState maps{&s.ShortcutLists, &s.KeyMapEnabled, &s.KeyboardTabNr};
    const int format = s.GetFormatTekstuIn();
    if (check) {
        const int language = edit == redBottom ? TargetLanguage : SourceLanguage;
        return FindMappedLetter(maps, language, format, stroke.Key, stroke.ShiftState).Letter != 0;
    }
    TEditOutputSettings out;
    out.SourceLanguage = SourceLanguage;
    int code = stroke.Key;
    EditKeyDown(edit == redBottom ? *bottom_ : *top_, code, stroke.ShiftState, format, true, maps, keyFlags_,
                out);
    if (!keyFlags_.KeyConsumed) return false;
    // Qt delivers the key and its character as one event: the character
    // is the one the consumed key swallows.
    char16_t ch = key.text().isEmpty() ? 0 : key.text()[0].unicode();
    EditKeyPress(ch, keyFlags_);
    return true;
}

void TfrmMain::TranslateClipboard(bool keepTarget) {
    if (Busy()) return;
    if (!keepTarget) {
        if (!documents_->AskSaveEditors(1)) return;
        documents_->ClearEditor(1);
    }
    redUkryty->clear();
    redUkryty->setFont(QFontOf(Settings().EditFont, font()));
    redUkryty->setReadOnly(false);
    redUkryty->paste();
    redUkryty->setReadOnly(true);
    if (redUkryty->toPlainText().isEmpty()) {
        Ask(TTextId::ClipboardEmpty, 0);
        return;
    }
    StartTranslation(redUkryty, -1, -1, keepTarget, false);
}

void TfrmMain::ShowMeaningsPanel(bool show) {
    pnlMiddle->setVisible(show);
    ApplyPaneSizes();
    if (!show) {
        pnlMiddle->setEnabled(false);
        for (QPushButton* b : {btnZnaczeniaKontynuuj, btnZnaczeniaKoniec}) b->setEnabled(false);
    }
}

void TfrmMain::FillMeaningsGrid(TCustomWypowiedzenie&, bool fit) {
    if (!worker_) return;
    fillingGrid_ = true;
    const int count = worker_->FlatWordCount();
    sgrZnaczenia->clearContents();
    sgrZnaczenia->setColumnCount(count);
    for (int c = 0; c < count; ++c) {
        TCustomWypSlowo* w = worker_->FlatWord(c);
        if (!w) continue;
        if (sgrZnaczenia->rowCount() < w->TranslationCount() + 1)
            sgrZnaczenia->setRowCount(w->TranslationCount() + 1);
        const QString word = Wide(w->Text, SourceLanguage);
        auto* head = new QTableWidgetItem(word);
        head->setFlags(head->flags() & ~Qt::ItemIsEditable);
        sgrZnaczenia->setItem(0, c, head);
        sgrZnaczenia->setHorizontalHeaderItem(c, new QTableWidgetItem(word));
        for (int t = 0; t < w->TranslationCount(); ++t)
            sgrZnaczenia->setItem(
                t + 1, c, new QTableWidgetItem(Wide(w->FullTranslationText(t), TargetLanguage).trimmed()));
    }
    sgrZnaczenia->setRowHidden(0, true);
    if (fit) sgrZnaczenia->resizeColumnsToContents();
    fillingGrid_ = false;
}

void TfrmMain::GridColumnMoved(int from, int to) {
    if (fillingGrid_ || !worker_ || from == to) return;
    // The grid is filled again in the words' new order: the header goes
    // back to showing the columns in their own order.
    QHeaderView* header = sgrZnaczenia->horizontalHeader();
    {
        const QSignalBlocker quiet(header);
        header->moveSection(to, from);
    }
    worker_->MoveWord(from, to);
    worker_->RefreshMeaningsGrid(true);
}

void TfrmMain::GridAddWord() {
    const int column = sgrZnaczenia->currentColumn();
    if (!worker_ || !pnlMiddle->isEnabled() || column < 0 || !ToolHooks().AddWord) return;
    QTableWidgetItem* head = sgrZnaczenia->item(0, column);
    if (!head) return;
    const std::optional<QString> translation = ToolHooks().AddWord(this, head->text());
    if (!translation || translation->isEmpty()) return;
    // The target language's own form, as for a translation typed into a
    // cell: Cyrillic does not survive a Western code page.
    worker_->AddWordTranslation(column, WideToText(FromQString(*translation), TargetLanguage));
    worker_->RefreshMeaningsGrid(true);
}

void TfrmMain::GridCellDoubleClicked(int row, int column) {
    if (!worker_ || row < 1) return;
    QTableWidgetItem* item = sgrZnaczenia->item(row, column);
    if (!item || item->text().isEmpty()) return;
    worker_->ChooseWordTranslation(column, row - 1);
    worker_->RefreshMeaningsGrid(false);
}

void TfrmMain::GridCellChanged(int row, int column) {
    if (fillingGrid_ || !worker_ || row < 1) return;
    QTableWidgetItem* item = sgrZnaczenia->item(row, column);
    const QString text = item ? item->text() : QString();
    if (text.isEmpty()) return;
    for (int r = 1; r < sgrZnaczenia->rowCount(); ++r) {
        if (r == row) continue;
        if (QTableWidgetItem* other = sgrZnaczenia->item(r, column); other && other->text() == text) {
            worker_->ChooseWordTranslation(column, r - 1);
            worker_->RefreshMeaningsGrid(false);
            return;
        }
    }
    // Typed text becomes the target language's own form (transliteration
    // for Russian), not the bytes of some other code page.
    worker_->AddWordTranslation(column, WideToText(FromQString(text), TargetLanguage));
    worker_->RefreshMeaningsGrid(true);
}

} // namespace pramik2
