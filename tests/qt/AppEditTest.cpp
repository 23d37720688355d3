// SPDX-License-Identifier: GPL-3.0-or-later
// The translator window's editing tools in a real window: the find and
// replace dialogs, the meanings pop-up of a translated word, following a
// word into the other editor, pasting and line joining.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "app/window/FindReplaceDialog.h"
#include "app/window/MainWindow.h"
#include "dictionary/untSlowniki.h"
#include "dictwindow/qt/TfrmSlownikZew.h"
#include "dictwindow/untDodajDoSU.h"
#include "foundation/untHotKey.h"
#include "foundation/untStaleApp.h"
#include "grammar/untGramKody.h"
#include "platform/HotKey.h"
#include "platform/Question.h"
#include "platform/qt/QtEditors.h"
#include "settings/untUstawienia.h"
#include "tests/qt/WindowTestSupport.h"

using namespace pramik2;
using namespace pramik2::testing;

class AppEditTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TProgram> program;
    TfrmMain* window = nullptr;

    void Translate(const QString& text) {
        window->redTop->setPlainText(text);
        window->actTlumacz->trigger();
        QVERIFY(QTest::qWaitFor([this] { return !window->Busy(); }, 120000));
    }

  private slots:
    void init() {
        // Each case starts without the user dictionary an earlier one stored.
        const char* tmp = std::getenv("PRAMIK2_TEST_TMP");
        QDir(QString::fromLocal8Bit(tmp ? tmp : "/tmp") + QStringLiteral("/app-edit")).removeRecursively();
        UseTestFolders("app-edit");
        program = StartProgram(*qApp, {}, false);
        window = ShowQuietMainWindow(*program);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup() {
        QuestionAnswerer yes(mrYes);
        if (window) window->close();
        program.reset();
        window = nullptr;
    }

    void TheDialogsEnableTheirButtonsOnlyWithASearchText() {
        TfrmZamien dialog(window);
        QList<int> codes;
        dialog.show();
        for (QPushButton* b : {dialog.btnZnajdzNastepny, dialog.btnZamien, dialog.btnZamienWszystko})
            QVERIFY(!b->isEnabled());
        dialog.edtZnajdz->setText(QStringLiteral("kot"));
        for (QPushButton* b : {dialog.btnZnajdzNastepny, dialog.btnZamien, dialog.btnZamienWszystko})
            QVERIFY(b->isEnabled());
        // Without a callback a button only sets the busy flag.
        dialog.btnZamien->click();
        QVERIFY(dialog.Busy());
        QVERIFY(!dialog.btnZamien->isEnabled());
        dialog.SetCallback([&](TfrmSzukajBase&, int code) { codes << code; });
        // Cancel while busy stops the running operation instead of closing.
        dialog.btnAnuluj->click();
        QCOMPARE(codes, QList<int>{kPrzerwij});
        QVERIFY(dialog.isVisible());
        dialog.SetBusy(false);
        dialog.btnZnajdzNastepny->click();
        QVERIFY(!dialog.Busy()); // a plain search does not mark the dialog busy
        dialog.btnAnuluj->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(codes, (QList<int>{kPrzerwij, kZnajdzNastepny}));
    }

    void FindSelectsTheNextHitAndReportsAMiss() {
        window->redTop->setPlainText(QStringLiteral("Żółw i żółw."));
        window->redTop->setFocus();
        window->actSzukaj->trigger();
        QVERIFY(window->frmZnajdz && window->frmZnajdz->isVisible());
        window->frmZnajdz->edtZnajdz->setText(QStringLiteral("żółw"));
        QuestionAnswerer ok(1);
        window->frmZnajdz->btnZnajdzNastepny->click();
        QCOMPARE(window->redTop->textCursor().selectionStart(), 0);
        window->frmZnajdz->btnZnajdzNastepny->click();
        QCOMPARE(window->redTop->textCursor().selectionStart(), 7);
        QVERIFY(!window->frmZnajdz->Busy());
        window->frmZnajdz->btnZnajdzNastepny->click();
        QVERIFY(QTest::qWaitFor([&] { return !ok.Texts.empty(); }, 5000));
        QVERIFY2(ok.Texts.back().contains(QStringLiteral("Nie znaleziono \"żółw\"")),
                 qPrintable(ok.Texts.back()));
    }

    void ReplaceAllReportsTheCountAndLeavesTheDialogIdle() {
        window->redTop->setPlainText(QStringLiteral("kot, Kot i kotek"));
        window->redTop->setFocus();
        window->actZamien->trigger();
        QVERIFY(window->frmZamien && window->frmZamien->isVisible());
        window->frmZamien->edtZnajdz->setText(QStringLiteral("kot"));
        window->frmZamien->edtZamien->setText(QStringLiteral("pies"));
        window->frmZamien->chbTylkoCaleWyrazy->setChecked(true);
        QTextCursor c = window->redTop->textCursor();
        c.setPosition(0);
        window->redTop->setTextCursor(c);
        QuestionAnswerer ok(1);
        window->frmZamien->btnZamienWszystko->click();
        QVERIFY(QTest::qWaitFor([&] { return !ok.Texts.empty(); }, 5000));
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("pies, pies i kotek"));
        QVERIFY(ok.Texts.back().contains(QStringLiteral("Ilość wykonanych zamian: 2")));
        QVERIFY(!window->frmZamien->Busy());
        QCOMPARE(window->frmZamien->prbPostep->value(), window->frmZamien->prbPostep->minimum());
        // Find moves the replace dialog's text over and closes it.
        window->actSzukaj->trigger();
        QVERIFY(!window->frmZamien->isVisible());
        QCOMPARE(window->frmZnajdz->edtZnajdz->text(), QStringLiteral("kot"));
    }

    void AMeaningChosenInThePopUpReplacesTheTranslatedWord() {
        Translate(QStringLiteral("Я читаю книгу."));
        const QString target = window->redBottom->toPlainText();
        const int at = target.indexOf(QStringLiteral("książkę"));
        QVERIFY2(at >= 0, qPrintable(target));
        TStanSlowa& word = window->TargetWord();
        const QPoint p = CharacterPoint(window->redBottom, at + 2);
        word.X = p.x();
        word.Y = p.y();
        window->ShowMeanings(word, false, false);
        QCOMPARE(word.Start, at);
        QCOMPARE(word.Length, 7);
        const QList<QAction*> items = window->pmnZnaczenia->actions();
        QVERIFY(items.size() >= 5);                          // header, a meaning, separator, two sub-menus
        QCOMPARE(items[0]->text(), QStringLiteral("книгу")); // the source word as written
        QVERIFY(items[0]->font().bold());
        QStringList meanings;
        for (QAction* a : items.mid(1)) {
            if (a->isSeparator()) break;
            meanings << a->text();
        }
        QVERIFY2(meanings.contains(QStringLiteral("książkę")), qPrintable(meanings.join(QLatin1Char('|'))));
        QCOMPARE(meanings.removeDuplicates(), 0);
        QVERIFY(window->pmnZnaczenia->findChild<QMenu*>(QStringLiteral("pmiTlumaczZawsze")));
        QVERIFY(window->pmnZnaczenia->findChild<QMenu*>(QStringLiteral("pmiTlumaczProfil")));
        // The header replaces the word by the source word itself; any other
        // meaning would do as well: the word then reads as the item says.
        QAction* other = nullptr;
        for (QAction* a : items.mid(1))
            if (!a->isSeparator() && !a->menu() && a->text() != QStringLiteral("książkę")) other = a;
        if (!other) QSKIP("the dictionary gives this word one meaning only");
        const QString chosen = other->text();
        other->trigger();
        QVERIFY2(window->redBottom->toPlainText().contains(chosen),
                 qPrintable(window->redBottom->toPlainText()));
        QVERIFY(!window->redBottom->toPlainText().contains(QStringLiteral("książkę")));
        QCOMPARE(word.Length, chosen.size());
    }

    void AMeaningStoredForAllProfilesIsUsedByTheNextTranslation() {
        Translate(QStringLiteral("Я читаю книгу."));
        const int at = window->redBottom->toPlainText().indexOf(QStringLiteral("książkę"));
        QVERIFY(at >= 0);
        TStanSlowa& word = window->TargetWord();
        const QPoint p = CharacterPoint(window->redBottom, at + 2);
        word.X = p.x();
        word.Y = p.y();
        window->ShowMeanings(word, false, false);
        auto* always = window->pmnZnaczenia->findChild<QMenu*>(QStringLiteral("pmiTlumaczZawsze"));
        QVERIFY(always);
        QAction* other = nullptr;
        for (QAction* a : always->actions())
            if (!a->font().bold() && a->text() != QStringLiteral("książkę")) other = a;
        if (!other) QSKIP("the dictionary gives this word one meaning only");
        const QString chosen = other->text();
        other->trigger();
        QVERIFY(window->redBottom->toPlainText().contains(chosen));
        Translate(QStringLiteral("Я читаю книгу."));
        QVERIFY2(window->redBottom->toPlainText().contains(chosen),
                 qPrintable(window->redBottom->toPlainText()));
    }

    // Made-up words that no dictionary knows, added through the add-word
    // model: every form is found, and the adjective's translation takes the
    // gender of the Polish noun (собака is feminine, pies masculine).
    void AWordAddedWithItsFormsIsFoundInEveryFormAndItsTranslationAgrees() {
        TAddWordModel model(*Dictionaries().UserDictionary, SourceLanguage, TargetLanguage);
        model.StartAdd(u"бубрик", Settings().Profiles);
        model.Translation = u"bubryk";
        QVERIFY(model.CommitAdd() >= 0);
        model.StartAdd(u"зелюмный", Settings().Profiles);
        model.Source.SelectPosition(2); // przymiotnik
        model.Target.SelectPosition(2);
        model.Translation = u"zielumny";
        QVERIFY(model.CommitAdd() >= 0);
        Translate(QStringLiteral("Я думаю о зелюмной книге и о бубрике. Я вижу зелюмную собаку."));
        const QString out = window->redBottom->toPlainText();
        for (const char* expected : {"o zielumnej książce", "o bubryku", "zielumnego psa"})
            QVERIFY2(out.contains(QString::fromUtf8(expected)), qPrintable(out));
    }

    // A right click on the translation with a sentence followed there opens
    // the editors' menu, the source editor's one: the followed sentence's
    // commands are offered, and the meanings of the word sit under "Zmień".
    void ARightClickOnAFollowedTranslationOffersTheEditorsMenu() {
        Settings().SledzZdania = true;
        Translate(QStringLiteral("Я читаю книгу. Он пишет письмо."));
        QVERIFY(window->FollowAtCaret(window->redBottom, 3));
        QVERIFY(window->redBottom->textCursor().hasSelection());
        const int at = window->redBottom->toPlainText().indexOf(QStringLiteral("książkę"));
        QVERIFY(at >= 0);
        QStringList shown;
        QString change;
        QTimer::singleShot(200, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* a : menu->actions()) {
                if (a->isVisible() && !a->isSeparator()) shown << a->objectName();
                if (a->menu() && a->menu()->objectName() == QLatin1String("pmiZmien"))
                    change =
                        a->menu()->actions().value(0) ? a->menu()->actions().value(0)->text() : QString();
            }
            menu->close();
        });
        emit window->redBottom->customContextMenuRequested(CharacterPoint(window->redBottom, at + 2));
        for (const char* name : {"actPonowniePrzetlumacz", "actDodajZdanieDoArchiwum", "actTlumacz"})
            QVERIFY2(shown.contains(QLatin1String(name)), qPrintable(shown.join(QLatin1Char(' '))));
        QCOMPARE(change, QStringLiteral("книгу"));          // the header of the word's meanings
        for (QAction* a : window->ContextMenu()->actions()) // taken out again
            QVERIFY(!a->menu() || a->menu()->objectName() != QLatin1String("pmiZmien"));
        QVERIFY(window->redBottom->hasFocus());
    }

    // A made-up verb, from Russian and from Polish: its ending proposes the
    // class and the aspect, every form of it is found, and its translation is
    // conjugated in the person, tense and gender of its clause.
    void AVerbAddedWithItsFormsIsConjugatedInTheSentence_data() {
        QTest::addColumn<QString>("direction"); // a start parameter, or none
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("forms");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ru-pl") << QString() << QStringLiteral("бубрить")
                               << QStringLiteral("бубрить, бубрю, бубришь") << QStringLiteral("bubrzyć")
                               << QStringLiteral(
                                      "Вчера она бубрила весь день. Мы бубрим каждый вечер. Не бубри!")
                               << QStringList{QStringLiteral("Wczoraj bubrzyła"),
                                              QStringLiteral("Bubrzymy co"), QStringLiteral("Nie bubrz!")};
        QTest::newRow("pl-ru") << QStringLiteral("/transpl") << QStringLiteral("bubrzyć")
                               << QStringLiteral("bubrzyć, bubrzę, bubrzysz") << QStringLiteral("бубрить")
                               << QStringLiteral(
                                      "Wczoraj bubrzyłam cały dzień. Bubrzymy co wieczór. Nie bubrz!")
                               << QStringList{QStringLiteral("я бубрила"), QStringLiteral("Мы бубрим"),
                                              QStringLiteral("Не бубри!")};
        // Reflexive verbs: Polish "się" stands apart from the verb.
        QTest::newRow("ru-pl reflexive")
            << QString() << QStringLiteral("бубриться") << QStringLiteral("бубриться, бубрюсь, бубришься")
            << QStringLiteral("bubrzyć się")
            << QStringLiteral("Вчера она бубрилась весь день. Мы бубримся каждый вечер.")
            << QStringList{QStringLiteral("Wczoraj bubrzyła się"), QStringLiteral("Bubrzymy się co")};
        QTest::newRow("pl-ru reflexive")
            << QStringLiteral("/transpl") << QStringLiteral("bubrzyć się")
            << QStringLiteral("bubrzyć, bubrzę") << QStringLiteral("бубриться")
            << QStringLiteral("Wczoraj bubrzyłam się cały dzień. Bubrzymy się co wieczór. Nie bubrz się!")
            << QStringList{QStringLiteral("я бубрилась"), QStringLiteral("Мы бубримся"),
                           QStringLiteral("Не бубрись!")};
    }
    void AVerbAddedWithItsFormsIsConjugatedInTheSentence() {
        QFETCH(QString, direction);
        QFETCH(QString, verb);
        QFETCH(QString, forms);
        QFETCH(QString, translation);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        if (!direction.isEmpty()) {
            {
                QuestionAnswerer yes(mrYes);
                window->close();
            }
            program.reset();
            program = StartProgram(*qApp, {direction.toStdString()}, false);
            window = ShowQuietMainWindow(*program);
            QVERIFY(window);
        }
        TAddWordModel model(*Dictionaries().UserDictionary, SourceLanguage, TargetLanguage);
        model.StartAdd(verb.toStdU16String(), Settings().Profiles);
        QCOMPARE(model.Source.WordClass(), int(kClassVerb));
        QCOMPARE(model.Source.Code(), std::string("5"));
        QVERIFY(ToQString(model.FormsText()).startsWith(forms));
        model.Translation = translation.toStdU16String();
        model.ProposeKinds();
        QCOMPARE(model.Target.WordClass(), int(kClassVerb));
        QVERIFY(model.CommitAdd() >= 0);
        Translate(text);
        const QString out = window->redBottom->toPlainText();
        for (const QString& e : expected) QVERIFY2(out.contains(e), qPrintable(out));
    }

    // With the hint setting on, the word under the mouse in the source
    // editor gets what the dictionaries give for it; this product ships with
    // the setting off, and then nothing is shown.
    void TheHoverHintShowsWhatTheDictionaryGivesForTheSourceWordUnderTheMouse() {
        window->redTop->setPlainText(QStringLiteral("Я читаю книгу."));
        QWidget* source = window->redTop->viewport();
        const auto move = [source](const QPoint& p) {
            QMouseEvent e(QEvent::MouseMove, QPointF(p), source->mapToGlobal(QPointF(p)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(source, &e);
        };
        const int at = window->redTop->toPlainText().indexOf(QStringLiteral("книгу"));
        const QPoint over = CharacterPoint(window->redTop, at + 2);
        QVERIFY(!Settings().OdmianaWHincie);
        move(over);
        QVERIFY(window->HintText().isEmpty());

        Settings().OdmianaWHincie = true;
        move(over);
        QCOMPARE(QString::fromStdU16String(window->HintWord().Text), QStringLiteral("книгу"));
        QCOMPARE(window->HintWord().Start, at);
        QCOMPARE(window->HintWord().Length, 5);
        QVERIFY2(window->HintText().contains(QStringLiteral("książk")), qPrintable(window->HintText()));
        // The dictionary window answered without being shown or changed.
        QVERIFY(window->Dictionary() && !window->Dictionary()->isVisible());
        QVERIFY(window->Dictionary()->SearchField()->text().isEmpty());

        // Past the end of the line there is no word, and no hint.
        move(QPoint(source->width() - 4, over.y()));
        QVERIFY(!window->HintWord().HasWord());
        QVERIFY(window->HintText().isEmpty());
        // Nor while a translation writes.
        window->actTlumacz->trigger();
        QVERIFY(window->Busy());
        move(over);
        QVERIFY(window->HintText().isEmpty());
        QVERIFY(QTest::qWaitFor([this] { return !window->Busy(); }, 120000));
        Settings().OdmianaWHincie = false;
    }

    void TheCorrectionLocksAWordAndReplacesItByAMeaningOfThePane() {
        Translate(QStringLiteral("Я читаю книгу."));
        const int at = window->redBottom->toPlainText().indexOf(QStringLiteral("książkę"));
        QVERIFY(at >= 0);
        Settings().SetSlownikWOknie(0);
        window->mniAutokorektaWOknie->setChecked(true);
        QCOMPARE(Settings().SlownikWOknie, 2); // the pane comes out on the right
        QWidget* target = window->redBottom->viewport();
        auto send = [](QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton button) {
            QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button,
                          type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        const QPoint over = CharacterPoint(window->redBottom, at + 2);
        send(target, QEvent::MouseMove, over, Qt::NoButton);
        const QString pane = window->redTransSlownik->toPlainText();
        QVERIFY2(pane.startsWith(QStringLiteral("книгу\n\nksiążkę\n")), qPrintable(pane));
        const int line = pane.indexOf(QLatin1Char('\n'), pane.indexOf(QStringLiteral("książkę"))) + 1;
        const QString meaning = pane.mid(line, pane.indexOf(QLatin1Char('\n'), line) - line);
        if (meaning.isEmpty()) QSKIP("the dictionary gives this word one meaning only");
        // A click locks the word: it stays selected and the mouse no longer
        // changes the list.
        send(target, QEvent::MouseButtonPress, over, Qt::LeftButton);
        QVERIFY(window->Locked());
        QCOMPARE(window->redBottom->textCursor().selectedText(), QStringLiteral("książkę"));
        // Over the pane the meaning's whole line is taken; a click replaces.
        QWidget* paneView = window->redTransSlownik->viewport();
        send(paneView, QEvent::MouseMove, CharacterPoint(window->redTransSlownik, line + 1), Qt::NoButton);
        QCOMPARE(window->redTransSlownik->textCursor().selectedText(), meaning);
        send(paneView, QEvent::MouseButtonPress, CharacterPoint(window->redTransSlownik, line + 1),
             Qt::LeftButton);
        QVERIFY2(window->redBottom->toPlainText().contains(meaning),
                 qPrintable(window->redBottom->toPlainText()));
        QCOMPARE(window->redBottom->textCursor().selectedText(), meaning); // still locked, still selected
        // The next click on the translation unlocks it.
        send(target, QEvent::MouseButtonPress, over, Qt::LeftButton);
        QVERIFY(!window->Locked());
    }

    void CopiesInOtherProgramsAreImportedAtTheCaret() {
        window->redTop->setPlainText(QStringLiteral("Początek. "));
        QTextCursor c = window->redTop->textCursor();
        c.movePosition(QTextCursor::End);
        window->redTop->setTextCursor(c);
        window->mniNarzedziaImportuj->trigger();
        window->hide(); // the program is in the background
        QVERIFY(!QApplication::activeWindow());
        QGuiApplication::clipboard()->setText(QStringLiteral("Skopiowane."));
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Początek. Skopiowane."));
        window->mniNarzedziaImportuj->trigger();
        QGuiApplication::clipboard()->setText(QStringLiteral("Drugie."));
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Początek. Skopiowane."));
    }

    void AWordWithoutTrackingHasNoMeanings() {
        window->redBottom->setPlainText(QStringLiteral("wpisany tekst"));
        TStanSlowa& word = window->TargetWord();
        const QPoint p = CharacterPoint(window->redBottom, 2);
        word.X = p.x();
        word.Y = p.y();
        window->ShowMeanings(word, false, false);
        QVERIFY(!word.HasWord());
        QVERIFY(window->pmnZnaczenia->actions().isEmpty());
    }

    void FollowingAWordSelectsItsSourcePartner() {
        Translate(QStringLiteral("Я читаю книгу."));
        const int at = window->redBottom->toPlainText().indexOf(QStringLiteral("książkę"));
        QVERIFY(at >= 0);
        // Neither following option on: nothing is followed.
        window->actSledzZdania->setChecked(false);
        window->actSledzSlowa->setChecked(false);
        QVERIFY(!window->FollowAtCaret(window->redBottom, at + 1));
        window->actSledzSlowa->setChecked(true);
        QVERIFY(window->FollowAtCaret(window->redBottom, at + 1));
        QCOMPARE(window->redBottom->textCursor().selectedText(), QStringLiteral("książkę"));
        QCOMPARE(window->redTop->textCursor().selectedText(), QStringLiteral("книгу"));
        // Sentences: switching it on switches words off.
        window->actSledzZdania->setChecked(true);
        QVERIFY(!window->actSledzSlowa->isChecked());
        QVERIFY(window->FollowAtCaret(window->redTop, 3));
        QCOMPARE(window->redTop->textCursor().selectedText().trimmed(), QStringLiteral("Я читаю книгу."));
    }

    void PastedTextLosesTheClipboardMarker() {
        window->redTop->clear();
        window->redTop->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("\u0119\u0119\u0142\u0119Tekst"));
        window->Paste();
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Tekst"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Tekst"));
    }

    void JoiningLinesAsksFirstAndJoinsTheSourceEditor() {
        window->redTop->setPlainText(QStringLiteral("Ala ma\nkota.\nNowe zdanie"));
        {
            QuestionAnswerer no(mrNo);
            window->JoinLines(true);
        }
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Ala ma\nkota.\nNowe zdanie"));
        QuestionAnswerer yes(mrYes);
        window->JoinLines(true);
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("Ala ma kota.\nNowe zdanie"));
    }

    void TheHotKeyReachesTheWindowAndTakesNothingFromAnEmptyCopy() {
        TTransUstawienia& s = Settings();
        s.HotKeyWlaczony = true;
        s.HotKeySlownik = false;
        s.HotKeyTlumacz = true;
        s.HotKeyTlumaczOdRazu = false;
        window->redTop->setPlainText(QStringLiteral("x"));
        QGuiApplication::clipboard()->setText(QStringLiteral("stary schowek"));
        // No program in front answers Ctrl+C here: the copy is empty, the
        // clipboard is emptied and the source text stays as it was.
        DeliverHotKey(kHotKeyId);
        QCOMPARE(window->redTop->toPlainText(), QStringLiteral("x"));
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        s.HotKeyWlaczony = false;
        QGuiApplication::clipboard()->setText(QStringLiteral("stary schowek"));
        DeliverHotKey(kHotKeyId);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("stary schowek"));
    }

    void TheImportToggleNamesTheNextAction() {
        QCOMPARE(window->mniNarzedziaImportuj->text(), QStringLiteral("&Włącz automatyczne importowanie"));
        window->mniNarzedziaImportuj->trigger();
        QVERIFY(window->ClipboardImport());
        QCOMPARE(window->mniNarzedziaImportuj->text(), QStringLiteral("W&yłącz automatyczne importowanie"));
        // A copy while the program is in front is not imported.
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window)) {
            window->redTop->setPlainText(QStringLiteral("x"));
            QGuiApplication::clipboard()->setText(QStringLiteral("skopiowane"));
            QCOMPARE(window->redTop->toPlainText(), QStringLiteral("x"));
        }
        window->mniNarzedziaImportuj->trigger();
        QVERIFY(!window->ClipboardImport());
    }
};

int RunAppEditSuite(int argc, char** argv) {
    AppEditTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AppEditTest.moc"
