// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the translator window and of the dictionary window, run
// one by one from a prepared state with a fake desktop: each must change
// something the user can see (text, selection, checks, captions, bars,
// windows, the clipboard, a document handed to the desktop) or say
// something (a dialog or a message). A command that does neither is an
// entry that silently does nothing. A command the prepared state does not
// offer (redo, a recent file, the followed sentence's commands, the
// history's steps) is run again from a state that offers it, and the walk
// fails for one that no such state covers, so that every command is run.
// Also: the window comes back where it was after a restart.
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

#include <filesystem>

#include "app/window/MainWindow.h"
#include "app/window/ToolHooksInstall.h"
#include "app/window/WindowHooks.h"
#include "dictwindow/qt/TfrmSlownikZew.h"
#include "foundation/untStaleApp.h"
#include "platform/Desktop.h"
#include "platform/Question.h"
#include "platform/qt/QtDesktop.h"
#include "settings/untUstawienia.h"
#include "tests/qt/WindowTestSupport.h"

using namespace pramik2;
using namespace pramik2::testing;
namespace fs = std::filesystem;

namespace {

// The desktop opens whatever it is given and remembers it.
class RecordingShell : public ShellService {
  public:
    explicit RecordingShell(std::vector<std::string>& opened) : opened_(opened) {}
    bool Open(std::string_view target, std::string_view) override {
        opened_.emplace_back(target);
        return true;
    }

  private:
    std::vector<std::string>& opened_;
};

// Every action a user can reach: the menu bar's menus and their sub-menus,
// the tool bars (with the menus of their buttons) and the context menu.
void Collect(QMenu* menu, QList<QAction*>& out) {
    if (!menu) return;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu()) {
            Collect(a->menu(), out);
            continue;
        }
        if (!out.contains(a)) out << a;
    }
}

QList<QAction*> ReachableActions(QMainWindow& w, QMenu* context) {
    QList<QAction*> out;
    for (QAction* top : w.menuBar()->actions()) Collect(top->menu(), out);
    for (QToolBar* bar : w.findChildren<QToolBar*>()) {
        for (QAction* a : bar->actions()) {
            // Separators, and the font and size boxes, which are not commands.
            if (a->isSeparator() || qobject_cast<QWidgetAction*>(a) || bar->widgetForAction(a) == nullptr)
                continue;
            if (a->menu()) Collect(a->menu(), out);
            if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a)); b && b->menu())
                Collect(b->menu(), out);
            if (!out.contains(a)) out << a;
        }
    }
    Collect(context, out);
    return out;
}

QString Name(QAction* a) {
    return a->objectName().isEmpty() ? a->text() : a->objectName();
}

// What the user sees of the application.
QString Snapshot(QMainWindow& w, const std::vector<std::string>& opened) {
    QString s;
    for (QTextEdit* e : w.findChildren<QTextEdit*>()) {
        const QTextCursor c = e->textCursor();
        s += QStringLiteral("%1:%2:%3:%4|")
                 .arg(e->objectName())
                 .arg(e->toHtml())
                 .arg(c.anchor())
                 .arg(c.position());
    }
    for (QLineEdit* e : w.findChildren<QLineEdit*>()) s += e->text() + QLatin1Char('|');
    for (QAction* a : w.findChildren<QAction*>())
        s += QStringLiteral("%1%2%3%4;")
                 .arg(a->text())
                 .arg(a->isChecked())
                 .arg(a->isVisible())
                 .arg(a->isEnabled());
    for (QWidget* bar : w.findChildren<QWidget*>())
        if (qobject_cast<QToolBar*>(bar) || qobject_cast<QStatusBar*>(bar) || qobject_cast<QLabel*>(bar))
            s += QString::number(bar->isVisible());
    for (QSplitter* sp : w.findChildren<QSplitter*>()) s += QString::number(sp->orientation());
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) s += QStringLiteral("W%1;").arg(reinterpret_cast<quintptr>(top));
    s += w.windowTitle() + w.statusBar()->currentMessage() + QApplication::clipboard()->text();
    s += QString::number(opened.size()) + QString::number(Settings().TrybPracy);
    return s;
}

// What a walk found: the commands that changed nothing and said nothing,
// and those not offered in the prepared state (shown disabled or hidden),
// which are walked again from a state of their own.
struct TWalk {
    QStringList silent;
    QStringList unavailable;
};

// Runs each action from the state prepare() makes.
TWalk WalkActions(QMainWindow& w, const QList<QAction*>& actions, const std::function<void()>& prepare,
                  const std::function<bool(QAction*)>& skip, const std::vector<std::string>& opened,
                  const std::function<void()>& settle) {
    TWalk walk;
    QStringList& silent = walk.silent;
    for (QAction* a : actions) {
        if (skip(a)) continue;
        prepare();
        if (!a->isVisible() || !a->isEnabled()) {
            // A hidden item without a caption is an empty slot of a menu, no command.
            if (a->isVisible() || !a->text().isEmpty() || !a->objectName().isEmpty())
                walk.unavailable << Name(a);
            continue;
        }
        // The choice already made of a radio group shows itself as made.
        if (a->isChecked() && a->actionGroup() && a->actionGroup()->isExclusive()) continue;
        if (std::getenv("PRAMIK2_WALK_LOG")) std::fprintf(stderr, "walk: %s\n", qPrintable(Name(a)));
        QCoreApplication::processEvents();
        const QString before = Snapshot(w, opened);
        QuestionAnswerer answers(mrNo);
        a->trigger();
        settle();
        QCoreApplication::processEvents();
        const QString after = Snapshot(w, opened);
        if (answers.Texts.empty() && before == after) silent << Name(a);
        // Windows the command opened are closed again for the next one.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &w && top->isVisible() && top->isWindow() && !qobject_cast<QMenu*>(top)) top->hide();
    }
    return walk;
}

// A command offered only in a state of its own, and how that state is
// reached from the prepared one.
struct TStateBound {
    QString name;
    std::function<void()> reach;
};

// Walks each state-bound command from its state; every command the first
// walk found unavailable must be among them, and each must then be offered
// and do something or say why. The names of those that fail.
QStringList WalkStateBound(QMainWindow& w, const QList<QAction*>& actions, const QStringList& unavailable,
                           const std::vector<TStateBound>& bound, const std::function<void()>& prepare,
                           const std::vector<std::string>& opened, const std::function<void()>& settle) {
    QStringList failed;
    QStringList covered;
    for (const TStateBound& b : bound) {
        covered << b.name;
        QAction* action = nullptr;
        for (QAction* a : actions)
            if (Name(a) == b.name) action = a;
        if (!action) {
            failed << b.name + QStringLiteral(" (not reachable)");
            continue;
        }
        const TWalk walk = WalkActions(
            w, {action},
            [&] {
                prepare();
                b.reach();
            },
            [](QAction*) { return false; }, opened, settle);
        for (const QString& n : walk.unavailable) failed << n + QStringLiteral(" (not offered in its state)");
        for (const QString& n : walk.silent) failed << n + QStringLiteral(" (silent)");
    }
    for (const QString& n : unavailable)
        if (!covered.contains(n)) failed << n + QStringLiteral(" (unavailable, no state walks it)");
    return failed;
}

} // namespace

class WindowActionsTest : public QObject {
    Q_OBJECT
    std::vector<std::string> opened;

    void InstallFakeDesktop() {
        DesktopServices services;
        services.shell = std::make_unique<RecordingShell>(opened);
        InstallDesktop(std::move(services));
        // It has a program for every kind of document.
        DesktopDefaultHandlerQuery() = [](const QString&) {
            return std::optional<QString>(QStringLiteral("program.desktop"));
        };
    }

  private slots:
    void init() {
        UseTestFolders("window-actions");
        const char* tmp = std::getenv("PRAMIK2_TEST_TMP");
        const std::string base = std::string(tmp ? tmp : "/tmp") + "/window-actions";
        std::error_code ec;
        fs::remove_all(base + "/data", ec);
        fs::remove_all(base + "/config", ec);
        fs::create_directories(base + "/work", ec);
        fs::current_path(base + "/work", ec);
        opened.clear();
        InstallToolHooks();
    }
    void cleanup() {
        ToolHooks() = TToolHooks{};
        ResetDesktop();
        DesktopDefaultHandlerQuery() = nullptr;
    }

    void EveryTranslatorCommandDoesSomethingOrSaysWhy() {
        auto program = StartProgram(*qApp, {}, false);
        InstallFakeDesktop(); // after the program's own desktop
        auto* w = qobject_cast<TfrmMain*>(program->MainWindow.get());
        QVERIFY(w);
        Settings().SprawdzajKierunekTekstu = false;
        Settings().FirstRunKeyboardQuestion = false;
        Settings().SledzZdania = true;
        Settings().SetTrybPracy(0);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto prepare = [w] {
            while (w->Busy()) QTest::qWait(20);
            for (QTextEdit* e : {w->redTop, w->redBottom}) e->setReadOnly(false);
            w->redTop->setPlainText(QString::fromUtf8("Я ЧИТАЮ книгу. Он пишет письмо."));
            w->redBottom->setPlainText(QString::fromUtf8("Czytam książkę. On pisze list."));
            w->redTop->document()->setModified(false);
            w->redBottom->document()->setModified(false);
            // Something to undo, and a word selected.
            QTextCursor c(w->redTop->document());
            c.movePosition(QTextCursor::End);
            c.insertText(QStringLiteral(" "));
            c.setPosition(0);
            c.setPosition(13, QTextCursor::KeepAnchor); // "Я ЧИТАЮ книгу": every case command changes it
            w->redTop->setTextCursor(c);
            w->redTop->setFocus();
            QApplication::clipboard()->setText(QString::fromUtf8("Мама мыла раму."));
            QCoreApplication::processEvents();
        };
        const auto skip = [](QAction* a) {
            const QString n = a->objectName();
            // Closing the window and changing the direction are tested where
            // their questions are (WindowMenus); here they would end the walk.
            return n == QLatin1String("mniPlikZakoncz") || n.startsWith(QLatin1String("btnKierunek")) ||
                   n == QLatin1String("mniKierunekTlumaczenia");
        };
        const auto settle = [w] {
            for (int i = 0; i < 600 && w->Busy(); ++i) QTest::qWait(50);
        };
        const QList<QAction*> actions = ReachableActions(*w, w->ContextMenu());
        QVERIFY(actions.size() > 60);
        const TWalk walk = WalkActions(*w, actions, prepare, skip, opened, settle);
        QVERIFY2(walk.silent.isEmpty(),
                 qPrintable(QStringLiteral("silent: ") + walk.silent.join(QStringLiteral(", "))));

        // The rest, each from the state that offers it.
        const fs::path recent = fs::current_path() / "recent";
        fs::create_directories(recent);
        const auto recentFiles = [w, recent] {
            Settings().RecentFiles.clear();
            for (int i = 1; i <= 4; ++i) {
                const fs::path file = recent / ("plik" + std::to_string(i) + ".txt");
                QFile out(QString::fromStdString(file.string()));
                if (out.open(QIODevice::WriteOnly)) out.write(QStringLiteral("Файл %1.").arg(i).toUtf8());
                Settings().RecentFiles.push_back(file.string());
            }
            if (Settings().OnRecentFilesChange) Settings().OnRecentFilesChange(Settings());
        };
        const auto followed = [w, settle] {
            // A whole text translated, then its first sentence followed.
            w->redTop->setPlainText(QString::fromUtf8("Я читаю книгу. Он пишет письмо."));
            w->redTop->setTextCursor(QTextCursor(w->redTop->document()));
            w->actTlumacz->trigger();
            settle();
            w->actSledzZdania->setChecked(true); // the walk may have left words followed
            w->FollowAtCaret(w->redTop, 3);
        };
        const std::vector<TStateBound> bound = {
            {QStringLiteral("actPonow"), [w] { w->redTop->undo(); }},
            {QStringLiteral("actZmniejszWciecie"), [w] { w->actZwiekszWciecie->trigger(); }},
            {QStringLiteral("mniPlik1"), recentFiles},
            {QStringLiteral("mniPlik2"), recentFiles},
            {QStringLiteral("mniPlik3"), recentFiles},
            {QStringLiteral("mniPlik4"), recentFiles},
            {QStringLiteral("actPonowniePrzetlumacz"), followed},
            {QStringLiteral("actDodajZdanieDoArchiwum"), followed},
        };
        const QStringList failed =
            WalkStateBound(*w, actions, walk.unavailable, bound, prepare, opened, settle);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QStringLiteral(", "))));
        w->redTop->document()->setModified(false);
        w->redBottom->document()->setModified(false);
        QuestionAnswerer yes(mrYes);
        w->close();
        program.reset();
    }

    void EveryDictionaryCommandDoesSomethingOrSaysWhy() {
        auto program = StartProgram(*qApp, {"/slzewru"}, false);
        InstallFakeDesktop();
        auto* w = dynamic_cast<TfrmSlownikZew*>(program->MainWindow.get());
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto prepare = [w] {
            w->LookUpWide(QString::fromUtf8("кошка"));
            QApplication::clipboard()->setText(QStringLiteral("-"));
            // A word of the entry selected, for the copy command.
            if (auto* view = w->findChild<QTextEdit*>()) {
                QTextCursor c(view->document());
                c.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
                view->setTextCursor(c);
            }
            QCoreApplication::processEvents();
        };
        const auto skip = [](QAction* a) {
            // Ending the program and switching the direction end the walk.
            const QString t = QString(a->text()).remove(QLatin1Char('&'));
            return t == QLatin1String("Koniec") ||
                   t.contains(QLatin1String("kierunek"), Qt::CaseInsensitive) ||
                   (t.startsWith(QString::fromUtf8("Słownik ")) && t.contains(QLatin1Char('-'))) ||
                   a->objectName().startsWith(QLatin1String("btnSlownik")) ||
                   a->objectName().startsWith(QLatin1String("mniSlownik"));
        };
        const auto settle = [] { QTest::qWait(20); };
        const QList<QAction*> actions = ReachableActions(*w, nullptr);
        const TWalk walk = WalkActions(*w, actions, prepare, skip, opened, settle);
        QVERIFY2(walk.silent.isEmpty(),
                 qPrintable(QStringLiteral("silent: ") + walk.silent.join(QStringLiteral(", "))));
        // The history's steps, once there is somewhere to go.
        const QString back = QString::fromUtf8("&Poprzednie słowo"),
                      next = QString::fromUtf8("&Następne słowo");
        const auto twoWords = [w] { w->LookUpWide(QString::fromUtf8("собака")); };
        const auto steppedBack = [w, twoWords, &actions, back] {
            twoWords();
            for (QAction* a : actions)
                if (Name(a) == back) a->trigger();
        };
        const QStringList failed = WalkStateBound(
            *w, actions, walk.unavailable, {{back, twoWords}, {next, steppedBack}}, prepare, opened, settle);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QStringLiteral(", "))));
        program.reset();
    }

    // The document handed to the word processor is there while the
    // program runs, and neither it nor its rich-text stage stays behind.
    void AWordExportLeavesNoFileBehind() {
        auto program = StartProgram(*qApp, {}, false);
        InstallFakeDesktop();
        auto* w = qobject_cast<TfrmMain*>(program->MainWindow.get());
        QVERIFY(w);
        Settings().FirstRunKeyboardQuestion = false;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->redTop->setPlainText(QString::fromUtf8("Я читаю книгу."));
        w->redTop->document()->setModified(false);
        w->redTop->setFocus();
        const QString stem = QStringLiteral("pramik2-%1-").arg(QCoreApplication::applicationPid());
        const auto leftovers = [&] { return QDir::temp().entryList({stem + QLatin1Char('*')}, QDir::Files); };
        const QStringList before = leftovers();
        auto* exportAction = w->findChild<QAction*>(QStringLiteral("actWordEksport"));
        QVERIFY(exportAction);
        exportAction->trigger();
        QCOMPARE(opened.size(), std::size_t{1});
        QVERIFY(fs::exists(opened[0]));
        QCOMPARE(leftovers().size(), before.size() + 1); // the document only
        QuestionAnswerer yes(mrYes);
        w->close();
        program.reset();
        QVERIFY(!fs::exists(opened[0]));
        QCOMPARE(leftovers(), before);
    }

    void AnotherCopysDictionaryChangeReachesTheTranslator() {
        auto program = StartProgram(*qApp, {}, false);
        auto* w = qobject_cast<TfrmMain*>(program->MainWindow.get());
        QVERIFY(w);
        // The message as the channel hands it over: from another copy of
        // this direction, then this copy's own echo, then the other direction.
        Settings().UserDictionaryChangedMessage(AppId, ProgramMode, 0, false);
        QCOMPARE(w->ReloadCount(), 1);
        Settings().UserDictionaryChangedMessage(AppId, ProgramMode, 0, true);
        Settings().UserDictionaryChangedMessage(AppId, ProgramMode + 1, 0, false);
        QCOMPARE(w->ReloadCount(), 1);
        QuestionAnswerer yes(mrYes);
        w->close();
        program.reset();
    }

    void TheWindowComesBackWhereItWas() {
        QPoint where;
        QSize size;
        for (int run = 0; run < 2; ++run) {
            auto program = StartProgram(*qApp, {}, false);
            auto* w = qobject_cast<TfrmMain*>(program->MainWindow.get());
            QVERIFY(w);
            Settings().FirstRunKeyboardQuestion = false;
            Settings().ZapamietujPolozenieOkna = true;
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            if (run == 0) {
                w->move(123, 77);
                w->resize(700, 500);
                QCoreApplication::processEvents();
                where = w->pos();
                size = w->size();
            } else {
                // The frame's place and the client's size, as they were.
                QCOMPARE(w->pos(), where);
                QCOMPARE(w->size(), size);
            }
            QuestionAnswerer yes(mrYes); // "end the program?"
            w->close();
            program.reset();
        }
    }
};

int RunWindowActionsSuite(int argc, char** argv) {
    WindowActionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowActionsTest.moc"
