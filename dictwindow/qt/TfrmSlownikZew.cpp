// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwindow/qt/TfrmSlownikZew.h"

#include "dictwindow/qt/TfrmDodaj.h"
#include "dictwindow/qt/TfrmNotatki.h"
#include "dictwindow/qt/TfrmSzukaj.h"
#include "dictwindow/untKopiujHaslo.h"
#include "dictwindow/untZmianySU.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Russian.h"
#include "platform/Question.h"

#include "foundation/InterfaceTextIds.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGenXTypy.h"
#include "settings/untUstawienia.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace pramik2 {

// A function-local static shared by every window; it stays empty until something assigns it, and
// BuildMenus adds the configure item only if it is set by then.
std::function<bool(QWidget*)>& TfrmSlownikZew::ConfigurationDialog() {
    static std::function<bool(QWidget*)> dialog;
    return dialog;
}

namespace {

// The wait before a quick search while typing and the wait before a list move shows its entry, in
// milliseconds, both run through TDebounce.
constexpr int kTypingDelayMs = 300;
constexpr int kListDelayMs = 400;
// The categories of the main dictionary's proper names (persons, places),
// which the names dictionary holds as well.
constexpr int kNameFeatures[] = {kFeaturePersonName, kFeaturePlace};

// Dictionary text of the given language, converted for display.
QString Display(std::string_view text, int language) {
    return ToQString(TextToWide(text, language, true));
}

// An interface text by its number, Polish column.
QString Text(TTextId id) {
    return ToQString(InterfaceText(kLangPolish, id, false));
}

// A caption without its "&" marker (the hint of an action).
QString Hint(TTextId id) {
    return Text(id).remove(QLatin1Char('&'));
}

// The available area of the screen that holds the point, else the primary one.
QRect ScreenArea(QPoint point) {
    // screenAt gives null for a point on no screen; with no screen at all a fixed 1024×768 area
    // stands in.
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

// A flat list: only the root has rows, as many as the pager's current page holds, never the whole
// dictionary.
int THeadwordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : pager_.RowCount();
}

// Only the display role is served; a row beyond the page gives an empty variant.
QVariant THeadwordListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= pager_.RowCount()) return {};
    return Display(pager_.Headwords()[static_cast<std::size_t>(index.row())], language_);
}

// An empty reset makes the view re-read every row after the pager moved or refilled its page.
void THeadwordListModel::Refresh() {
    beginResetModel();
    endResetModel();
}

// The look-up gets the form index only in the tool face; the pager and the look-up both work over
// the shown set.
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
    splitter_ = splitter;
    auto* left = new QWidget(splitter);
    left->setObjectName("pnlListaSlow");
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    search_ = new QLineEdit(left);
    search_->setObjectName("edtSzukajZew");
    auto* listRow = new QHBoxLayout();
    list_ = new QListView(left);
    list_->setObjectName("lsbSlownik");
    list_->setModel(model_.get());
    // The list's own scroll bar is off: scroll_ scrolls the whole dictionary while the list shows
    // only one page of it.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setUniformItemSizes(true);
    // The list, its viewport and the search field go through eventFilter for keys, the wheel and
    // resizes.
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    search_->installEventFilter(this);
    scroll_ = new QScrollBar(Qt::Vertical, left);
    scroll_->setObjectName("scbSlownik");
    listRow->addWidget(list_);
    listRow->addWidget(scroll_);
    auto* searchRow = new QHBoxLayout();
    searchRow->addWidget(search_, 1);
    searchButton_ = new QPushButton(Text(TTextId::Search), left);
    searchButton_->setObjectName(face_ == Face::Tool ? "btnSzukajWew" : "btnSzukajZew");
    searchRow->addWidget(searchButton_);
    leftLayout->addLayout(searchRow);
    leftLayout->addLayout(listRow);
    // Back from the pattern search's matches to the full list.
    showAll_ = new QPushButton(Text(TTextId::ShowAll), left);
    showAll_->setObjectName("btnPokazWszystkie");
    showAll_->hide();
    leftLayout->addWidget(showAll_);
    connect(showAll_, &QPushButton::clicked, this, [this] { SetFilterMode(false); });
    view_ = new QTextEdit(splitter);
    view_->setObjectName("redSlownik");
    view_->setReadOnly(true);
    splitter->addWidget(left);
    splitter->addWidget(view_);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(central);
    if (face_ == Face::Dictionary) {
        letterBar_ = BuildLetterBar();
        layout->addWidget(letterBar_, 0);
    }
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    adapter_ = std::make_unique<TextEditAdapter>(*view_);
    renderer_ = std::make_unique<TEntryRenderer>(*adapter_, output_, sources_.SourceLanguage,
                                                 sources_.TargetLanguage);
    renderer_->PronunciationOption = sources_.PronunciationOption;
    renderer_->ToolFace = face_ == Face::Tool;

    // typing_ runs SearchNow; listWait_ shows the entry of the selected row and also fills the
    // search field with its headword.
    typing_ = std::make_unique<TDebounce>(editTimer_, kTypingDelayMs, [this] { SearchNow(); });
    listWait_ = std::make_unique<TDebounce>(listTimer_, kListDelayMs,
                                            [this] { ShowEntryAt(pager_.SelectedRow(), true); });

    // With quick search off typing never looks up; the search button (or
    // Enter) does.
    connect(search_, &QLineEdit::textEdited, this, [this] {
        // The search button is usable only while quick search is off and the field holds text.
        searchButton_->setEnabled(!Settings().SzybkieSzukanie && !search_->text().isEmpty());
        if (Settings().SzybkieSzukanie) typing_->Trigger();
    });
    // Enter and the button skip the typing delay and search at once.
    connect(search_, &QLineEdit::returnPressed, this, [this] { typing_->Now(); });
    connect(searchButton_, &QPushButton::clicked, this, [this] { typing_->Now(); });
    // scrollGuard_ drops the value changes SyncScrollBar itself makes and any change raised while
    // the page is being filled.
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
        if (scrollGuard_) return;
        scrollGuard_ = true;
        pager_.FillPage(value);
        model_->Refresh();
        scrollGuard_ = false;
    });
    // A click selects the row and shows its entry at once, without the list delay.
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        pager_.SelectRow(index.row());
        listWait_->Now();
    });
    if (face_ == Face::Dictionary)
        BuildMenus();
    else
        BuildToolMenu();
    setWindowTitle(face_ == Face::Tool
                       ? Text(TTextId::Dictionary)
                       : Text(sources_.SourceLanguage == kLangRussian ? TTextId::RussianPolishDictionary
                                                                      : TTextId::PolishRussianDictionary));
    // The bounds of a first run; the settings may replace them.
    const QRect screen = ScreenArea(QPoint(0, 0));
    const TWindowRect first = InitialDictBounds(face_ == Face::Tool ? TDictFace::Tool : TDictFace::Dictionary,
                                                screen.width(), screen.height());
    setGeometry(screen.left() + first.Left, screen.top() + first.Top, first.Width, first.Height);
    // The order matters: names are hidden or shown before the pager counts its rows, the pager
    // starts with one row, ApplySettings restores the geometry, and only then does Relayout size
    // the page to the real list height.
    ApplyNamesShown();
    pager_.Reset(1);
    ApplySettings();
    Relayout();

    // In the dictionary modes every edit of the user dictionary, whichever
    // window makes it, is saved and announced from here. The translator
    // does it itself from its start: its tool window comes and goes.
    const int userIndex = sources_.Shown->IndexOfKind(kKindUser);
    if (TTransSlownikGlowny* user = userIndex >= 0 && face_ == Face::Dictionary
                                        ? sources_.Shown->GetDictionary(userIndex)
                                        : nullptr) {
        changes_ = std::make_unique<TZmianySU>();
        changes_->OnRefresh = [this] { UserDictionaryChanged(); };
        changes_->Attach(*user);
    }
    if (face_ == Face::Dictionary) {
        // Notes are read only when a notes path is known for this data folder and mode.
        const std::string notesPath = NotesFilePath(Settings().DataFolderPath, ProgramMode);
        if (!notesPath.empty()) notes_.Load(notesPath);
        // The reverse look-up follows the mouse over the entry.
        view_->viewport()->setMouseTracking(true);
        view_->viewport()->installEventFilter(this);
    }
}

// When the names dictionary is present and shown, the main dictionary hides its person and place
// entries; otherwise they are shown again.
void TfrmSlownikZew::ApplyNamesShown() {
    // Main-dictionary proper names stand in for the names dictionary only
    // while it is hidden: shown, it holds them, and a name stands once.
    const bool names =
        sources_.Shown->IndexOfKind(kKindProperNames) >= 0 && sources_.Shown->IsKindShown(kKindProperNames);
    for (int feature : kNameFeatures) {
        if (names)
            sources_.Main->HiddenFeatures.Add(feature);
        else
            sources_.Main->HiddenFeatures.Remove(feature);
    }
    // Dropping the cached index makes the next entry read go through the new hidden features.
    sources_.Main->CachedIndex = -1; // an entry read before is read again
}

// RestoredDictBounds weighs the computed bounds, the stored ones and the available area of the
// screen holding the stored top-left corner.
void TfrmSlownikZew::ApplySettings() {
    const TTransUstawienia& s = Settings();
    const TWindowRect computed{geometry().left(), geometry().top(), geometry().width(), geometry().height()};
    const TStoredDictBounds stored{s.SlLeft, s.SlTop, s.SlWidth, s.SlHeight, s.SlListaSlowWidth};
    const QRect area = ScreenArea(QPoint(s.SlLeft, s.SlTop));
    const TWindowRect r =
        RestoredDictBounds(computed, stored, {area.left(), area.top(), area.width(), area.height()});
    setGeometry(r.Left, r.Top, r.Width, r.Height);
    const int listWidth = RestoredListWidth(stored, r.Width);
    // A restored list width of zero or less leaves the splitter as it is.
    if (listWidth > 0) splitter_->setSizes({listWidth, r.Width - listWidth});
    // Pronunciation and input method come from the settings only for a Russian source.
    if (sources_.SourceLanguage == kLangRussian) {
        sources_.InputFormat = s.GetFormatTekstuIn();
        sources_.PronunciationOption = s.RusWyswietlajPodHaslem;
    }
    sources_.Phrases = s.WyswietlajZwroty;
    renderer_->PronunciationOption = sources_.PronunciationOption;
    searchButton_->setEnabled(!s.SzybkieSzukanie && !search_->text().isEmpty());
    if (quickSearch_) quickSearch_->setChecked(s.SzybkieSzukanie);
    if (letterBar_) letterBar_->setVisible(s.PasekLitery);
    if (letters_) letters_->setText(Text(s.PasekLitery ? TTextId::HideLetters : TTextId::ShowLetters));
}

void TfrmSlownikZew::StoreGeometry() {
    TTransUstawienia& s = Settings();
    // A minimised window still knows the bounds it had on screen (the tray
    // closes it from there), so only maximised and full-screen ones keep the
    // stored bounds.
    if (!s.ZapamietujPolozenieOkna || isMaximized() || isFullScreen()) return;
    const QRect g = geometry();
    s.SlLeft = g.left();
    s.SlTop = g.top();
    s.SlWidth = g.width();
    s.SlHeight = g.height();
    // The list's width is the splitter's first pane; value gives 0 if there is none.
    s.SlListaSlowWidth = splitter_->sizes().value(0);
}

QAction* TfrmSlownikZew::AddOption(QMenu* menu, TTextId textId, bool checked,
                                   std::function<void(bool)> changed) {
    QAction* a = menu->addAction(Text(textId));
    a->setToolTip(Hint(textId));
    a->setCheckable(true);
    a->setChecked(checked);
    // toggled fires also when code changes the mark, as ApplySettings does for quick search, so
    // the setting follows either way.
    connect(a, &QAction::toggled, this, [changed = std::move(changed)](bool on) { changed(on); });
    return a;
}

void TfrmSlownikZew::BuildToolMenu() {
    // The translator's tool window: a reduced options menu; Esc hides it.
    QMenu* options = menuBar()->addMenu(Text(TTextId::OptionsMenu));
    TTransUstawienia& s = Settings();
    quickSearch_ = AddOption(options, TTextId::QuickSearch, s.SzybkieSzukanie, [this](bool on) {
        Settings().SzybkieSzukanie = on;
        searchButton_->setEnabled(!on && !search_->text().isEmpty());
    });
    AddOption(options, TTextId::ShowPhrasesUnderEntry, s.WyswietlajZwroty,
              [](bool on) { Settings().WyswietlajZwroty = on; });
    AddOption(options, TTextId::ShowCurrentWord, s.PokazujBiezaceSlowoWSlowniku,
              [](bool on) { Settings().PokazujBiezaceSlowoWSlowniku = on; });
    // The Russian menus join the reduced options only for a Russian source.
    if (sources_.SourceLanguage == kLangRussian) BuildRussianMenus(options);
    QMenu* history = menuBar()->addMenu(Text(TTextId::HistoryMenu));
    BuildHistoryMenu(history);
    options->addSeparator();
    QAction* close = options->addAction(Text(TTextId::Close));
    // Esc closes the tool window through this action.
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
}

void TfrmSlownikZew::BuildHistoryMenu(QMenu* menu) {
    back_ = menu->addAction(Text(TTextId::PreviousWord));
    next_ = menu->addAction(Text(TTextId::NextWord));
    back_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    next_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    connect(back_, &QAction::triggered, this, [this] { GoToHistory(history_.Position() - 1); });
    connect(next_, &QAction::triggered, this, [this] { GoToHistory(history_.Position() + 1); });
    menu->addSeparator();
    // The items after back, next and the separator are rebuilt on opening.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        const QList<QAction*> all = menu->actions();
        for (int i = 3; i < all.size(); ++i) {
            menu->removeAction(all[i]);
            all[i]->deleteLater();
        }
        for (int i = 0; i < history_.Count(); ++i) {
            QAction* item = menu->addAction(
                Display(history_.Items()[static_cast<std::size_t>(i)], sources_.SourceLanguage));
            item->setCheckable(true);
            item->setChecked(i == history_.Position());
            // Each item captures its own index and jumps straight to that history position.
            connect(item, &QAction::triggered, this, [this, i] { GoToHistory(i); });
        }
    });
    UpdateHistoryActions();
}

void TfrmSlownikZew::UpdateHistoryActions() {
    if (back_) back_->setEnabled(history_.CanGoBack());
    if (next_) next_->setEnabled(history_.CanGoForward());
}

void TfrmSlownikZew::AddToHistory(std::string_view headword) {
    history_.Add(headword);
    UpdateHistoryActions();
}

void TfrmSlownikZew::GoToHistory(int index) {
    // Navigating stays true across GoTo and the look-up that follows, covering the AddToHistory
    // calls the look-up makes.
    history_.Navigating = true;
    const std::string word = history_.GoTo(index);
    // An empty word from GoTo leaves the search field and the view as they are; otherwise a
    // pending quick search is cancelled so it cannot replace the looked-up word.
    if (!word.empty()) {
        typing_->Cancel();
        search_->setText(Display(word, sources_.SourceLanguage));
        LookUpInternal(word);
    }
    history_.Navigating = false;
    UpdateHistoryActions();
}

// Both delays are cancelled so no callback runs on a destroyed window, and the user dictionary
// stops reporting changes here.
TfrmSlownikZew::~TfrmSlownikZew() {
    typing_->Cancel();
    listWait_->Cancel();
    if (changes_) changes_->Detach();
}

void TfrmSlownikZew::BuildMenus() {
    TTransUstawienia& s = Settings();
    QMenu* entry = menuBar()->addMenu(Text(TTextId::EntryMenu));
    BuildEntryMenu(entry);

    QMenu* history = menuBar()->addMenu(Text(TTextId::HistoryMenu));
    BuildHistoryMenu(history);

    // The two directions; choosing the other one switches.
    QMenu* dictionary = menuBar()->addMenu(Text(TTextId::Dictionary));
    const bool russian = sources_.SourceLanguage == kLangRussian;
    // One checkable action per direction; the mark is always on the direction shown.
    for (TTextId id : {TTextId::RussianPolishDictionary, TTextId::PolishRussianDictionary}) {
        QAction* a = dictionary->addAction(Text(id));
        a->setCheckable(true);
        a->setChecked((id == TTextId::RussianPolishDictionary) == russian);
        connect(a, &QAction::triggered, this, [this, a, id, russian] {
            // Triggering a checkable action flips its mark, so it is set back; choosing the
            // direction already shown then does nothing.
            a->setChecked((id == TTextId::RussianPolishDictionary) == russian);
            if ((id == TTextId::RussianPolishDictionary) == russian) return;
            // Nothing of this window may run once the dictionaries change.
            typing_->Cancel();
            listWait_->Cancel();
            history_.Clear();
            UpdateHistoryActions();
            if (OnSwitchDirection) OnSwitchDirection();
        });
    }

    QMenu* options = menuBar()->addMenu(Text(TTextId::OptionsMenu));
    quickSearch_ = AddOption(options, TTextId::QuickSearch, s.SzybkieSzukanie, [this](bool on) {
        Settings().SzybkieSzukanie = on;
        searchButton_->setEnabled(!on && !search_->text().isEmpty());
    });
    // The configure item exists only when a configuration dialog was registered before the menus
    // were built.
    if (ConfigurationDialog()) {
        QAction* configure = options->addAction(Text(TTextId::ConfigureMenu));
        configure->setObjectName(QStringLiteral("actKonfiguracja"));
        configure->setShortcut(QKeySequence(Qt::Key_F2));
        connect(configure, &QAction::triggered, this, [this] {
            // New colours and options show on the current entry.
            if (ConfigurationDialog()(this)) RedisplayEntry();
        });
    }
    letters_ = options->addAction(Text(s.PasekLitery ? TTextId::HideLetters : TTextId::ShowLetters));
    connect(letters_, &QAction::triggered, this, [this] {
        TTransUstawienia& settings = Settings();
        settings.PasekLitery = !settings.PasekLitery;
        // letterBar_ exists in the dictionary face, the only face that builds this menu.
        letterBar_->setVisible(settings.PasekLitery);
        letters_->setText(Text(settings.PasekLitery ? TTextId::HideLetters : TTextId::ShowLetters));
    });
    AddOption(options, TTextId::ShowPhrasesUnderEntry, s.WyswietlajZwroty, [this](bool on) {
        Settings().WyswietlajZwroty = on;
        sources_.Phrases = on;
        RedisplayEntry();
    });
    // The names and the user dictionary, when the set holds them, shown in
    // the list or left out.
    QMenu* shownMenu = nullptr;
    for (auto [kind, id] : {std::pair{kKindProperNames, TTextId::ProperNamesDictionary},
                            std::pair{kKindUser, TTextId::UserDictionaryShown}}) {
        // A kind the shown set lacks gets no item, and the submenu is created only for the first
        // kind present.
        if (sources_.Shown->IndexOfKind(kind) < 0) continue;
        if (!shownMenu) shownMenu = options->addMenu(Text(TTextId::ShowDictionaries));
        AddOption(shownMenu, id, sources_.Shown->IsKindShown(kind), [this, kind](bool on) {
            sources_.Shown->SetKindShown(kind, on);
            // Showing or hiding the names dictionary also changes which main entries are hidden,
            // before the list is laid out again.
            if (kind == kKindProperNames) ApplyNamesShown();
            Relayout();
        });
    }
    if (russian) BuildRussianMenus(options);
    BuildMoreMenus(options);
}

void TfrmSlownikZew::BuildRussianMenus(QMenu* options) {
    // Both faces, for a Russian source: what stands under a headword and
    // how Russian is typed into the search field.
    const TTransUstawienia& s = Settings();
    // What stands under a Russian headword.
    QMenu* under = options->addMenu(Text(TTextId::ShowUnderEntry));
    under->setObjectName(QStringLiteral("mniWyswietlajPodHaslem"));
    auto* group = new QActionGroup(under);
    // Options 0 to 3 take the four interface texts that follow one another from
    // PronunciationTranscription.
    for (int option = 0; option <= 3; ++option) {
        QAction* a = under->addAction(Text(TTextId::PronunciationTranscription + option));
        a->setCheckable(true);
        a->setChecked(option == s.RusWyswietlajPodHaslem);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, option] {
            // The shown pronunciation is an aid, not a transcription: said once.
            if (option == 0 && !Settings().RusWymowaOstrzezenie) {
                const QRect g = frameGeometry();
                Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()},
                              InterfaceText(kLangPolish, TTextId::PronunciationDisclaimer, false), 0, 2,
                              false, false);
                Settings().RusWymowaOstrzezenie = true;
            }
            Settings().RusWyswietlajPodHaslem = static_cast<std::uint8_t>(option);
            sources_.PronunciationOption = option;
            renderer_->PronunciationOption = option;
            RedisplayEntry();
        });
    }
    // How Russian is typed.
    QMenu* input = options->addMenu(Text(TTextId::TextInputMethod));
    input->setObjectName(QStringLiteral("mniFormatTekstu"));
    auto* methods = new QActionGroup(input);
    // Each input method carries its format number as action data, which the aboutToShow handler
    // reads back.
    for (auto [format, id] :
         {std::pair{0, TTextId::TypingCyrillic}, std::pair{1, TTextId::TypingTranscription},
          std::pair{5, TTextId::TypingByPronunciation}, std::pair{6, TTextId::TypingByEar}}) {
        QAction* a = input->addAction(Text(id));
        a->setCheckable(true);
        a->setChecked(format == s.GetFormatTekstuIn());
        methods->addAction(a);
        connect(a, &QAction::triggered, this, [this, format] {
            Settings().SetFormatTekstuIn(static_cast<std::uint8_t>(format));
            sources_.InputFormat = format;
        });
        a->setData(format);
    }
    // The translator chooses the input method too: the marks show the
    // setting as it is when the menu opens.
    connect(input, &QMenu::aboutToShow, this, [this, input] {
        const int now = Settings().GetFormatTekstuIn();
        sources_.InputFormat = now;
        for (QAction* a : input->actions()) a->setChecked(a->data().toInt() == now);
    });
}

void TfrmSlownikZew::BuildEntryMenu(QMenu* entry) {
    // Each entry command is an action with an optional shortcut whose trigger runs the given
    // function.
    auto add = [this, entry](TTextId textId, QKeySequence key, std::function<void()> run) {
        QAction* a = entry->addAction(Text(textId));
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
        return a;
    };
    add(TTextId::PatternSearchCommand, QKeySequence(Qt::Key_F5), [this] {
        // The search window is created once and owned by this window; before each search the
        // field, the view and the current pair are cleared and filter mode ends, and events are
        // processed so the cleared view paints before the search runs.
        if (!searchWindow_) {
            searchWindow_ = new TfrmSzukaj(*sources_.Shown, this);
            searchWindow_->OnBeforeSearch = [this] {
                search_->clear();
                renderer_->Clear();
                current_ = {};
                SetFilterMode(false);
                QApplication::processEvents();
            };
            // A finished pattern search switches the list to its matches.
            searchWindow_->OnFiltered = [this] { SetFilterMode(true); };
        }
        searchWindow_->show();
        searchWindow_->raise();
    });
    add(TTextId::AddWordCommand, QKeySequence(Qt::Key_F10), [this] {
        TfrmDodaj& editor = UserDictionaryEditor();
        editor.show();
        editor.raise();
    });
    add(TTextId::AddNoteCommand, QKeySequence(Qt::Key_F7), [this] { AddNote(); });
    add(TTextId::NoteListCommand, QKeySequence(Qt::Key_F8), [this] {
        NotesWindow().show();
        NotesWindow().raise();
    });
    entry->addSeparator();
    add(TTextId::CopyEntryMeaning, QKeySequence(Qt::CTRL | Qt::Key_H), [this] { CopyEntry(); });
    add(TTextId::PrintCommand, QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Print(); });
    add(TTextId::PrinterSettings, QKeySequence(), [this] {
        // Without an installed printer the user is told so and no page setup opens.
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            const QRect g = frameGeometry();
            Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()},
                          InterfaceText(kLangPolish, TTextId::NoPrinterInstalled, false), 0, 2, false, false);
            return;
        }
        QPrinter printer;
        QPageSetupDialog(&printer, this).exec();
    });
    entry->addSeparator();
    add(TTextId::EndCommand, QKeySequence(), [this] { Quit(); });
}

// The editor is built on first use over the shown set's user dictionary, then reused.
TfrmDodaj& TfrmSlownikZew::UserDictionaryEditor() {
    if (!editor_) {
        const int userIndex = sources_.Shown->IndexOfKind(kKindUser);
        editor_ = new TfrmDodaj(*sources_.Shown->GetDictionary(userIndex), Settings().Profiles, this);
    }
    return *editor_;
}

TfrmNotatki& TfrmSlownikZew::NotesWindow() {
    if (!notesWindow_) {
        // The notes window is built once, over this window's notes and directions; its jump to an
        // entry looks the headword up as if typed.
        notesWindow_ = new TfrmNotatki(notes_, sources_.SourceLanguage, sources_.TargetLanguage, this);
        notesWindow_->OnGoToHeadword = [this](const QString& headword) { LookUpWide(headword); };
    }
    return *notesWindow_;
}

void TfrmSlownikZew::AddNote() {
    // Without a shown entry, or when its dictionary is gone, no note opens.
    if (!current_.Valid()) return;
    TTransSlownikGlowny* d = sources_.Shown->GetDictionary(current_.Dictionary);
    if (!d) return;
    const std::string headword = d->GetEntry(current_.Line).Headword;
    NotesWindow().show();
    NotesWindow().OpenNote(NoteKeyOfHeadword(headword, sources_.SourceLanguage));
}

namespace {

// A copy of the entry view's document without its hidden runs.
std::unique_ptr<QTextDocument> VisibleDocument(const QTextEdit& view,
                                               const std::vector<std::string>& ranges) {
    // The clone keeps the view's formatting; PlanEntryCopy over the whole text gives the spans of
    // hidden runs, removed in the order of the plan.
    std::unique_ptr<QTextDocument> copy(view.document()->clone());
    const int length = static_cast<int>(view.toPlainText().size());
    const TCopyPlan plan = PlanEntryCopy(ranges, length, 0, length);
    for (const auto& [d, c] : plan.Deletions) {
        QTextCursor cursor(copy.get());
        cursor.setPosition(d);
        cursor.setPosition(c, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    return copy;
}

} // namespace

// The clipboard gets both HTML and plain text of the visible entry.
void TfrmSlownikZew::CopyEntry() {
    const std::unique_ptr<QTextDocument> copy = VisibleDocument(*view_, renderer_->HiddenRanges());
    auto* data = new QMimeData();
    data->setHtml(copy->toHtml());
    data->setText(copy->toPlainText());
    QApplication::clipboard()->setMimeData(data);
}

void TfrmSlownikZew::Print() {
    const TTransUstawienia& s = Settings();
    const QRect g = frameGeometry();
    // No printer: the user is told and nothing more happens.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        Pytanie().Ask(QuestionRect{g.left(), g.top(), g.width(), g.height()},
                      InterfaceText(kLangPolish, TTextId::NoPrinterInstalled, false), 0, 2, false, false);
        return;
    }
    QString note;
    // The note is printed only when note printing is on and an entry is shown.
    if (s.DrukujNotatki && current_.Valid())
        if (TTransSlownikGlowny* d = sources_.Shown->GetDictionary(current_.Dictionary))
            note = NotesWindow().NoteOf(
                NoteKeyOfHeadword(d->GetEntry(current_.Line).Headword, sources_.SourceLanguage));
    // With entry printing off and no note there is nothing to print, and the print dialog never
    // opens.
    if (!s.DrukujHaslo && note.isEmpty()) return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    std::unique_ptr<QTextDocument> document = s.DrukujHaslo
                                                  ? VisibleDocument(*view_, renderer_->HiddenRanges())
                                                  : std::make_unique<QTextDocument>();
    // The note follows the entry after two new blocks, which leave one empty line between them.
    if (!note.isEmpty()) {
        QTextCursor cursor(document.get());
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.insertBlock();
        cursor.insertText(note);
    }
    printer.setDocName(QString());
    document->print(&printer);
}

// Entering or leaving filter mode drops the shown pair and rebuilds the pager at its current page
// size; in filter mode the first match is selected and shown.
void TfrmSlownikZew::SetFilterMode(bool on) {
    sources_.Shown->SetFiltered(on);
    showAll_->setVisible(on);
    current_ = {};
    pager_.Reset(pager_.RowsPerPage());
    Relayout();
    if (on && pager_.RowCount() > 0) {
        pager_.SelectRow(0);
        SyncScrollBar();
        ShowEntryAt(0, true);
    }
}

// A change to the user dictionary ends filter mode, rebuilds the list and the editor, and clears
// the view.
void TfrmSlownikZew::UserDictionaryChanged() {
    if (sources_.Shown->IsFiltered()) {
        sources_.Shown->SetFiltered(false);
        showAll_->hide();
    }
    const TRowPair shown = current_;
    pager_.Reset(pager_.RowsPerPage());
    Relayout();
    if (editor_) editor_->Refresh();
    // The entry shown may have changed or gone.
    renderer_->Clear();
    current_ = {};
    if (shown.Valid() && sources_.Shown->GetDictionary(shown.Dictionary) &&
        shown.Line < sources_.Shown->GetDictionary(shown.Dictionary)->Count())
        ShowPair(shown, false);
}

QString TfrmSlownikZew::EquivalentAt(QPoint point) {
    QTextCursor cursor = view_->cursorForPosition(point);
    cursor.select(QTextCursor::WordUnderCursor);
    QString word = cursor.selectedText();
    // For a Russian target the acute accent and the combining acute are dropped from the word.
    if (sources_.TargetLanguage == kLangRussian) word.remove(QChar(0x00B4)).remove(QChar(0x0301));
    if (word.isEmpty()) return {};
    // An equivalent is written plain, in its colour, not larger than the text.
    QTextCursor at(view_->document());
    // A cursor's character format is that of the character before it, so one past the word's start
    // reads its first letter.
    at.setPosition(cursor.selectionStart() + 1);
    const QTextCharFormat f = at.charFormat();
    const TColor c = Settings().KolorOdpowiednik;
    // The setting's colour keeps red in the low byte, green in the next and blue in the third.
    const QColor colour(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                        static_cast<int>((c >> 16) & 0xFF));
    const bool bold = f.fontWeight() > QFont::Normal;
    const double size = f.fontPointSize() > 0 ? f.fontPointSize() : view_->font().pointSizeF();
    // Only plain text in the equivalent colour and no larger than the view's font, within 0.01
    // points, counts as an equivalent.
    if (bold || f.fontItalic() || f.foreground().color() != colour ||
        size > view_->font().pointSizeF() + 0.01)
        return {};
    return word;
}

void TfrmSlownikZew::RedisplayEntry() {
    if (current_.Valid()) ShowPair(current_, false);
}

QWidget* TfrmSlownikZew::BuildLetterBar() {
    auto* bar = new QWidget(this);
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    // Source language number 6 gets the Cyrillic letters, any other the Polish ones.
    const QString letters = QString::fromUtf8(
        sources_.SourceLanguage == 6 ? "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЫЭЮЯ" : "ABCĆDEFGHIJKLŁMNOÓPRSŚTUVWYZŹŻ");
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
    // A blank caption falls back to "A".
    QString letter = caption.trimmed();
    if (letter.isEmpty()) letter = "A";
    const std::string text = WideToText(FromQString(letter), sources_.SourceLanguage);
    // An empty main dictionary has no letter position: stay at the top.
    const int line = std::max(0, sources_.Main->LetterPosition(text));
    // The main-dictionary line is mapped into the merged list, the first row of the page is
    // selected and its entry shown at once.
    pager_.ScrollTo(sources_.Shown->MergedIndexOfMain(line, true));
    pager_.SelectRow(0);
    SyncScrollBar();
    listWait_->Now();
}

void TfrmSlownikZew::SyncScrollBar() {
    // scrollGuard_ keeps these assignments from refilling the page through valueChanged.
    scrollGuard_ = true;
    scroll_->setRange(0, pager_.Maximum());
    scroll_->setPageStep(pager_.LargeChange());
    scroll_->setValue(pager_.Position());
    scrollGuard_ = false;
    model_->Refresh();
    // The list's highlight follows the pager's selection, cleared when it has none.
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
    // The page holds as many whole rows as fit, at least one: a 300-pixel viewport with 16-pixel
    // rows gives 18.
    pager_.Relayout(std::max(1, list_->viewport()->height() / rowHeight));
    SyncScrollBar();
}

void TfrmSlownikZew::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Relayout();
}

void TfrmSlownikZew::Quit() {
    // ending_ lets closeEvent end the window instead of sending it to the tray.
    ending_ = true;
    close();
}

void TfrmSlownikZew::HideToTray() {
    // An unset or false tray check falls back to minimising.
    if (!SystemTrayAvailable() || !SystemTrayAvailable()()) {
        // No notification area on this desktop: the taskbar keeps it.
        showMinimized();
        return;
    }
    // The icon and its menu are built once and reused on later hides.
    if (!tray_) {
        QIcon icon = QApplication::windowIcon();
        if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_ComputerIcon);
        tray_ = new QSystemTrayIcon(icon, this);
        tray_->setObjectName(QStringLiteral("trayIcon"));
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("pmnTray"));
        QAction* open = menu->addAction(Text(TTextId::Open));
        open->setObjectName(QStringLiteral("pmiTrayOtworz"));
        QAction* end = menu->addAction(Text(TTextId::Quit));
        end->setObjectName(QStringLiteral("pmiTrayZamknij"));
        menu->setDefaultAction(open);
        tray_->setContextMenu(menu);
        connect(open, &QAction::triggered, this, &TfrmSlownikZew::ShowFromTray);
        connect(end, &QAction::triggered, this, [this] {
            tray_->hide();
            Quit();
        });
        connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
            if (r == QSystemTrayIcon::DoubleClick || r == QSystemTrayIcon::Trigger) ShowFromTray();
        });
    }
    // The tray tip takes at most 63 characters of the title.
    tray_->setToolTip(windowTitle().left(63));
    tray_->show();
    hide();
}

void TfrmSlownikZew::ShowFromTray() {
    // The window is shown normal, raised and activated, and the tray icon goes away.
    showNormal();
    raise();
    activateWindow();
    if (tray_) tray_->hide();
}

void TfrmSlownikZew::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Minimising with "minimise to the tray" hides to the tray, where there is one.
    if (event->type() == QEvent::WindowStateChange && face_ == Face::Dictionary && isMinimized() &&
        Settings().MinimalizujDoTraya && SystemTrayAvailable() && SystemTrayAvailable()())
        QTimer::singleShot(0, this, [this] {
            if (!isMinimized()) return;
            setWindowState(windowState() & ~Qt::WindowMinimized);
            HideToTray();
        });
}

void TfrmSlownikZew::closeEvent(QCloseEvent* event) {
    // With "minimise to the tray" set, closing the dictionary puts it into
    // the notification area (minimises it where there is none); only the
    // end command ends it.
    if (face_ == Face::Dictionary && Settings().MinimalizujDoTraya && !ending_) {
        // The close is refused and the window goes to the tray instead.
        event->ignore();
        HideToTray();
        return;
    }
    typing_->Cancel();
    listWait_->Cancel();
    StoreGeometry();
    // The notes window saves when it exists so a failure is reported; otherwise the notes are
    // written directly.
    if (face_ == Face::Dictionary && !notes_.Path().empty()) {
        if (notesWindow_)
            notesWindow_->SaveNotes();
        else
            notes_.Save();
    }
    QMainWindow::closeEvent(event);
}

bool TfrmSlownikZew::eventFilter(QObject* watched, QEvent* event) {
    // The page follows the list's own height, which the layout settles
    // after the window's resize.
    if (event->type() == QEvent::Resize && watched == list_->viewport()) {
        Relayout();
        return false;
    }
    if (face_ == Face::Dictionary && view_ && watched == view_->viewport() &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint point = mouse->position().toPoint();
        if (event->type() == QEvent::MouseMove) {
            // A move to the same point changes nothing.
            if (point == lastPoint_) return false;
            lastPoint_ = point;
            // With the reverse look-up off no equivalent is sought, so the cursor and tip stay
            // plain.
            hoverWord_ = Settings().SlownikPrzechodzenie ? EquivalentAt(point) : QString();
            view_->viewport()->setCursor(hoverWord_.isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
            if (hoverWord_.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(view_->viewport()->mapToGlobal(point), hoverWord_, view_->viewport());
            return false;
        }
        // A left click on an equivalent keeps the word for the reverse direction, drops pending
        // callbacks and history, switches, and consumes the click.
        if (mouse->button() == Qt::LeftButton && !hoverWord_.isEmpty() && OnSwitchDirection) {
            // The equivalent is looked up in the reverse dictionary.
            switchWord_ = hoverWord_;
            hoverWord_.clear();
            view_->viewport()->setCursor(Qt::IBeamCursor);
            typing_->Cancel();
            listWait_->Cancel();
            history_.Clear();
            OnSwitchDirection();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::Wheel && watched == list_->viewport()) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A negative vertical delta scrolls down.
        pager_.Wheel(wheel->angleDelta().y() < 0);
        SyncScrollBar();
        return true;
    }
    // Only key presses in the list or the search field reach the pager keys; any other key goes on
    // as usual.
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
        // In the search field only Up and Down are taken, and they move the focus to the list;
        // with nothing selected the first row is selected without moving.
        if (k != TPagerKey::Up && k != TPagerKey::Down) return false;
        list_->setFocus();
        if (pager_.SelectedRow() < 0) {
            pager_.SelectRow(0);
            SyncScrollBar();
            listWait_->Trigger();
            return true;
        }
    }
    // The entry waits for the list delay only when the pager reports a change.
    if (pager_.Key(k, ctrl)) {
        SyncScrollBar();
        listWait_->Trigger();
    }
    return true;
}

void TfrmSlownikZew::ShowEntryAt(int row, bool fillSearch) {
    ShowPair(pager_.PairAt(row), fillSearch);
}

// The entry is kept by its (dictionary, line) pair, so that showing it again
// after a scroll shows the same word, not whatever now stands in its row.
void TfrmSlownikZew::ShowPair(const TRowPair& pair, bool fillSearch) {
    // An invalid pair or missing dictionary shows nothing and leaves current_ as it was.
    if (!pair.Valid()) return;
    TTransSlownikGlowny* d = sources_.Shown->GetDictionary(pair.Dictionary);
    if (!d) return;
    const TTransSlownikSlowo entry(d->GetEntry(pair.Line));
    current_ = pair;
    renderer_->ShowEntry(entry, sources_.Phrases);
    // Every shown entry goes into the history.
    AddToHistory(entry.Headword);
    if (fillSearch) search_->setText(Display(entry.Headword, sources_.SourceLanguage));
}

void TfrmSlownikZew::LookUpWide(const QString& word) {
    search_->setText(word);
    typing_->Now();
}

void TfrmSlownikZew::SearchNow() {
    const QString typed = search_->text().trimmed();
    // A blank field searches nothing.
    if (typed.isEmpty()) return;
    // The input method is the program's, chosen here or in the translator.
    if (sources_.SourceLanguage == kLangRussian) sources_.InputFormat = Settings().GetFormatTekstuIn();
    // The typed text is read in the current input method before the look-up.
    LookUpInternal(ReadTypedWord(FromQString(typed), sources_.SourceLanguage, sources_.InputFormat));
}

void TfrmSlownikZew::LookUpInternal(const std::string& word) {
    TLookupResult r = lookup_.LookUp(word);
    // The previous entry and its pair are dropped before any step shows a new one.
    current_ = {};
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
        // Only the lemma up to its first 0xF7 byte (all of it when there is none) is sought in the
        // main dictionary to place the list.
        if (first && sources_.Main->FindWord(first->Lemma.substr(0, first->Lemma.find('\xF7')), line)) {
            pager_.SelectMergedIndex(
                sources_.Shown->MergedIndexOf(sources_.Shown->IndexOfKind(kKindMain), line));
            SyncScrollBar();
        }
        renderer_->ShowReferences(r.References, r.Options, word, *sources_.Main, false);
        AddToHistory(word);
        break;
    }
    // No entry is shown: the list only scrolls to where the word would stand.
    case TLookupStep::Prefix:
    case TLookupStep::None:
        pager_.ScrollTo(r.MergedIndex);
        SyncScrollBar();
        break;
    }
    // The view starts at its top after any look-up.
    view_->moveCursor(QTextCursor::Start);
}

QString TfrmSlownikZew::EntryText() const {
    return ToQString(renderer_->VisibleText());
}

} // namespace pramik2
