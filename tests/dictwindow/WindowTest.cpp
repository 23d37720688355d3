// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-alone dictionary as a real window: the Russian face of mode 5
// over the shipped dictionaries. Types a word into the search field, waits
// for the typing delay, checks the entry and saves a picture of the window
// (dict.png in the working folder, or the path given).
#include "dictwindow/qt/DictWindowStart.h"
#include "foundation/untUtils_Russian.h"
#include "platform/Folders.h"
#include "settings/untUstawienia.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <cstdio>
#include <cstdlib>

namespace {

// Key by key, as a keyboard with a Russian layout would type: Qt Test's own
// key clicks know only ASCII keys.
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

int main(int argc, char** argv) {
    // The shipped dictionaries of the build tree, unless told otherwise.
    const std::string tmp = std::string(PRAMIK2_TEST_TMP) + "/dictwindow";
    for (const auto& [name, folder] :
         {std::pair<const char*, std::string>{"PRAMIK2_PROGRAM_DIR", PRAMIK2_SHARE_DIR},
          {"PRAMIK2_DATA_DIR", tmp + "/data"},
          {"PRAMIK2_CONFIG_DIR", tmp + "/config"}})
        if (!pramik2::FolderVariable(name)) pramik2::SetFolderVariable(name, folder);
    QApplication app(argc, argv);
    const QString picture = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("dict.png");

    pramik2::TDictWindowSources sources;
    std::string message;
    if (!pramik2::StartStandaloneDictionary(5, sources, message) || sources.Main->Count() == 0) {
        std::fprintf(stderr, "dictionaries not loaded from %s: %s\n", PRAMIK2_SHARE_DIR, message.c_str());
        return 1;
    }
    int failures = 0;
    auto check = [&](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "FAIL: %s\n", what);
            ++failures;
        }
    };
    // The letter bar in the picture too.
    pramik2::Settings().PasekLitery = true;
    {
        pramik2::TfrmSlownikZew window(pramik2::TfrmSlownikZew::Face::Dictionary, sources);
        window.resize(1000, 600);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) std::fprintf(stderr, "window not exposed\n");
        window.SearchField()->setFocus();
        TypeText(window.SearchField(), QString::fromUtf8("кошка"));
        // The look-up runs once typing has paused.
        QTest::qWait(700);
        const QString text = window.EntryText();
        std::printf("%s\n", text.toUtf8().constData());
        check(window.LastStep() == pramik2::TLookupStep::Exact, "кошка is a headword");
        // The shipped headword carries its stress as a combining accent.
        check(QString(text).remove(QChar(0x0301)).startsWith(QString::fromUtf8("кошка")),
              "the entry starts with its headword");
        check(text.contains(QString::fromUtf8("rzecz. f")), "the grammar line reads rzecz. f");
        check(text.contains(QString::fromUtf8("1. kot (m)")), "the first sense is kot");
        check(window.grab().save(picture), "the picture is saved");
        // A second word, then back through the history to the first.
        window.SearchField()->clear();
        TypeText(window.SearchField(), QString::fromUtf8("кот"));
        QTest::qWait(700);
        const auto& history = window.History();
        check(history.Count() >= 2 && history.Position() == history.Count() - 1,
              "both words are in the history");
        const int before = history.Count();
        window.GoToHistory(history.Position() - 1);
        check(window.EntryText().remove(QChar(0x0301)).startsWith(QString::fromUtf8("кошка")),
              "back shows the first word again");
        check(window.SearchField()->text() == QString::fromUtf8("кошка"), "back fills the search field");
        check(history.Count() == before && history.CanGoForward(),
              "a step back adds nothing and can go forward");
        // A form of a headword only moves the list in this face.
        window.SearchField()->clear();
        TypeText(window.SearchField(), QString::fromUtf8("книгу"));
        QTest::qWait(700);
        check(window.LastStep() == pramik2::TLookupStep::Prefix, "книгу only moves the list");
        const auto& rows = window.Pager().Headwords();
        check(!rows.empty() && pramik2::StressToMark(rows.front(), 6, false) == "kniga",
              "the list stands at книга");
        // The names dictionary left out of the list and shown again.
        QAction* names = nullptr;
        for (QAction* a : window.findChildren<QAction*>())
            if (a->text() == QString::fromUtf8("Słownik nazw własnych")) names = a;
        check(names != nullptr && names->isChecked(), "the names dictionary is shown");
        if (names) {
            const int all = window.Pager().Total();
            names->trigger();
            check(window.Pager().Total() < all, "hiding the names shortens the list");
            names->trigger();
            check(window.Pager().Total() == all, "showing them restores it");
        }
        // Typing and then switching direction before the wait ends: the
        // pending look-up is dropped, the history cleared, the host told.
        int switches = 0;
        window.OnSwitchDirection = [&] { ++switches; };
        TypeText(window.SearchField(), QString::fromUtf8("кошка"));
        const pramik2::TLookupStep stepBefore = window.LastStep();
        QAction* polish = nullptr;
        for (QAction* a : window.findChildren<QAction*>())
            if (a->text() == QString::fromUtf8("Słownik polsko-rosyjski")) polish = a;
        check(polish != nullptr, "the menu offers the other direction");
        if (polish) polish->trigger();
        QTest::qWait(700);
        check(switches == 1, "the direction switch reaches the host");
        check(window.History().Count() == 0, "the switch clears the history");
        check(window.LastStep() == stepBefore, "no look-up runs after the switch");
        // Without a notification area, "minimise to the tray" minimises on
        // closing; the end command still closes.
        pramik2::Settings().MinimalizujDoTraya = true;
        window.close();
        check(window.isVisible(), "closing with minimise-to-tray keeps the window");
        window.Quit();
        check(!window.isVisible(), "the end command closes it");
        pramik2::Settings().MinimalizujDoTraya = false;
        // Closing keeps the bounds for the next start.
        const pramik2::TTransUstawienia& s = pramik2::Settings();
        check(s.SlWidth == window.width() && s.SlHeight == window.height(),
              "the bounds are stored on closing");
    }
    pramik2::StopStandaloneDictionary();
    // The other direction, as the stand-alone dictionary starts it after a
    // switch: its own dictionaries loaded anew into the same process.
    if (!pramik2::StartStandaloneDictionary(6, sources, message) || sources.Main->Count() == 0) {
        std::fprintf(stderr, "Polish dictionaries not loaded: %s\n", message.c_str());
        return 1;
    }
    {
        pramik2::TfrmSlownikZew window(pramik2::TfrmSlownikZew::Face::Dictionary, sources);
        window.show();
        check(window.windowTitle() == QString::fromUtf8("Słownik polsko-rosyjski"), "the Polish title");
        window.LookUpWide(QString::fromUtf8("kot"));
        check(window.LastStep() == pramik2::TLookupStep::Exact, "kot is a Polish headword");
        check(window.EntryText().startsWith(QString::fromUtf8("kot")), "the Polish entry is shown");
        window.Quit();
    }
    pramik2::StopStandaloneDictionary();
    return failures == 0 ? 0 : 1;
}
