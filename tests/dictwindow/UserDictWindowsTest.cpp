// SPDX-License-Identifier: GPL-3.0-or-later
// The add-word dialog and the user dictionary editor as Qt widgets
// (offscreen), over the real user dictionary of a temporary data folder.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "UserDictEnv.h"
#include "dictwindow/qt/TfrmDodaj.h"
#include "dictwindow/qt/TfrmDodajDoSU.h"
#include "dictwindow/qt/TfrmNotatki.h"
#include "dictwindow/qt/TfrmSlownikiArchiwizacja.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/InterfaceTextIds.h"
#include "platform/Question.h"
#include "platform/qt/QtEditors.h"

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::UserDictEnv;

namespace {

// Looks up a child widget by object name; when it is missing, the failure is recorded with that
// name and nullptr is returned.
template <typename T> T* Child(QWidget& w, const char* name) {
    T* child = w.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Adds nothing to UserDictEnv, which supplies the user dictionary, the three profiles (codes 0, 5,
// 9, the first selected) and the error report log.
class UserDictWindowsTest : public UserDictEnv {};

TEST_F(UserDictWindowsTest, TheAddWordDialogWritesTheWordWithItsKindsAndProfiles) {
    TTransSlownikGlowny& user = Start(1);
    TfrmDodajDoSU dialog(user, profiles, 6, 0);
    // An empty word leaves the word field editable, as the next check shows; a given word makes it
    // read-only.
    dialog.PrepareAdd(QString());
    dialog.show();
    auto* add = Child<QPushButton>(dialog, "btnDodaj");
    auto* word = Child<QLineEdit>(dialog, "edtWyraz");
    auto* translation = Child<QLineEdit>(dialog, "edtTlumaczenie");
    EXPECT_FALSE(word->isReadOnly());
    // Add stays disabled until both the word and the translation are filled in.
    EXPECT_FALSE(add->isEnabled());
    auto* pos = Child<QComboBox>(dialog, "cmbCzescMowyTlum");
    ASSERT_EQ(pos->count(), 12);
    EXPECT_EQ(pos->itemText(0), QString::fromUtf8("rzeczownik"));
    auto* kinds = Child<QComboBox>(dialog, "cmbRodzajTlum");
    EXPECT_EQ(kinds->count(), 5);

    // Setting the text runs the dialog's reactions at once, so the proposals can be checked right
    // after without an event loop.
    word->setText(QString::fromUtf8("читать"));
    EXPECT_FALSE(add->isEnabled());
    // The infinitive's ending proposes the verb, its aspect and its forms.
    EXPECT_EQ(Child<QComboBox>(dialog, "cmbCzescMowyWyraz")->currentIndex(), 1);
    EXPECT_EQ(Child<QComboBox>(dialog, "cmbRodzajWyraz")->currentText(), QString::fromUtf8("niedokonany"));
    EXPECT_TRUE(Child<QLabel>(dialog, "lblFormy")->text().contains(QString::fromUtf8("читаю")));
    translation->setText(QString::fromUtf8("czytać"));
    EXPECT_TRUE(add->isEnabled());
    Child<QComboBox>(dialog, "cmbCzescMowyWyraz")->setCurrentIndex(1); // czasownik
    EXPECT_EQ(Child<QComboBox>(dialog, "cmbRodzajWyraz")->itemText(1), QString::fromUtf8("dokonany"));
    // Index 3 of the translation's part of speech has no kinds, so the kinds list empties; going
    // back to index 1 refills it before a kind is chosen.
    pos->setCurrentIndex(3); // przysłówek: no kinds
    EXPECT_EQ(kinds->count(), 0);
    pos->setCurrentIndex(1);
    kinds->setCurrentIndex(0); // niedokonany
    auto* profileList = Child<QListWidget>(dialog, "lsbProfile");
    ASSERT_EQ(profileList->count(), 3);
    // Profile 0 starts selected (Wybrany), and ticking item 2 adds the profile with code 9.
    profileList->item(2)->setCheckState(Qt::Checked);
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_GE(dialog.Written(), 0);
    const TTransSlownikSlowo& e = user.GetEntry(dialog.Written());
    EXPECT_EQ(e.Headword, "čitat'"_cp.str());
    EXPECT_EQ(e.SubRecords.GetItem(0)->Code, "5");
    const TTransSlownikZnaczenie* s = e.SubRecords.GetItem(0)->Senses.GetItem(0);
    EXPECT_EQ(s->Text(), "czytać"_cp.str());
    EXPECT_EQ(s->UserInfo.Kwal, "5");
    // The qualifiers hold the codes of both chosen profiles: 0 from the preselected one and 9 from
    // the one ticked above.
    EXPECT_TRUE(s->Qualifiers.Has(0));
    EXPECT_TRUE(s->Qualifiers.Has(9));
}

TEST_F(UserDictWindowsTest, TheAddWordDialogProposesTheKindAndShowsTheForms) {
    TTransSlownikGlowny& user = Start(1);
    TfrmDodajDoSU dialog(user, profiles, 6, 0);
    dialog.PrepareAdd(QString());
    dialog.show();
    auto* forms = Child<QLabel>(dialog, "lblFormy");
    auto* inflect = Child<QCheckBox>(dialog, "chbUwzgledniajFormy");
    auto* sourceKinds = Child<QComboBox>(dialog, "cmbRodzajWyraz");
    // Inflection is on by default, but the forms label stays hidden until there is a word to
    // inflect.
    EXPECT_TRUE(inflect->isChecked());
    EXPECT_FALSE(forms->isVisible()); // no word yet

    // The noun's ending alone makes the dialog propose the feminine kind, and the forms label
    // shows an inflected form.
    Child<QLineEdit>(dialog, "edtWyraz")->setText(QString::fromUtf8("неделька"));
    EXPECT_EQ(sourceKinds->currentText(), QString::fromUtf8("żeński"));
    EXPECT_TRUE(forms->isVisible());
    EXPECT_TRUE(forms->text().contains(QString::fromUtf8("недельку"))) << forms->text().toStdString();
    Child<QLineEdit>(dialog, "edtTlumaczenie")->setText(QString::fromUtf8("tygodniówka"));
    // Typing the translation proposes a kind for it as well.
    EXPECT_EQ(Child<QComboBox>(dialog, "cmbRodzajTlum")->currentText(), QString::fromUtf8("żeński"));

    // Without inflection, or for an adverb, no forms.
    inflect->setChecked(false);
    EXPECT_FALSE(forms->isVisible());
    inflect->setChecked(true);
    auto* sourceClass = Child<QComboBox>(dialog, "cmbCzescMowyWyraz");
    // Index 3 (an adverb) disables the inflection box and hides the forms, even though the box
    // stays ticked.
    sourceClass->setCurrentIndex(3); // przysłówek
    EXPECT_FALSE(inflect->isEnabled());
    EXPECT_FALSE(forms->isVisible());
    sourceClass->setCurrentIndex(0);
    // Back on index 0, the feminine proposal for the word comes back.
    EXPECT_EQ(sourceKinds->currentText(), QString::fromUtf8("żeński"));

    QTest::mouseClick(Child<QPushButton>(dialog, "btnDodaj"), Qt::LeftButton);
    ASSERT_GE(dialog.Written(), 0);
    const TTransSlownikPodrekord* record = user.GetEntry(dialog.Written()).SubRecords.GetItem(0);
    // Inflection was left on, so the written record keeps its forms flag.
    EXPECT_TRUE(record->UserInfo.Formy);
    EXPECT_EQ(record->Code, "2");
    EXPECT_EQ(record->Senses.GetItem(0)->UserInfo.Kwalodm, "2");
}

TEST_F(UserDictWindowsTest, ARefusedTranslationKeepsTheDialogOpenWithTheReason) {
    TTransSlownikGlowny& user = Start(1);
    TfrmDodajDoSU dialog(user, profiles, 6, 0);
    // Passing a word makes the word field read-only, so only the translation can be typed.
    dialog.PrepareAdd(QString::fromUtf8("дом"));
    dialog.show();
    EXPECT_TRUE(Child<QLineEdit>(dialog, "edtWyraz")->isReadOnly());
    Child<QLineEdit>(dialog, "edtTlumaczenie")->setText("dom, budynek");
    QTest::mouseClick(Child<QPushButton>(dialog, "btnDodaj"), Qt::LeftButton);
    // The refused click neither closes nor accepts the dialog: the error label shows, nothing is
    // written and the typed translation is kept.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(Child<QLabel>(dialog, "lblBlad")->isHidden());
    EXPECT_EQ(user.Count(), 0);
    EXPECT_EQ(Child<QLineEdit>(dialog, "edtTlumaczenie")->text(), "dom, budynek");
}

TEST_F(UserDictWindowsTest, TheEditorAddsEditsAndDeletesThroughItsButtons) {
    TTransSlownikGlowny& user = Start(1);
    TfrmDodaj editor(user, profiles);
    // The add-word dialog answers as the user would.
    std::vector<QString> asked;
    // The hooks stand in for the dialogs the editor would open: an empty word means a new entry,
    // which becomes "кот" with the sense "kocur".
    editor.AddWord = [&](const QString& word) {
        asked.push_back(word);
        return user.AddTranslationWide(word.isEmpty() ? u"кот" : FromQString(word), u"kocur", 0, ByteSet(),
                                       false, false, "", false, "", "");
    };
    editor.EditSense = [&](int entry, int sub, int sense) {
        // The replacement sense carries qualifier 5, the code of the "techniczny" profile, which
        // is why the profile memo shows that name below.
        return user.ReplaceSense(entry, sub, sense, "kot", ByteSet{5}, "", "");
    };
    std::vector<QString> messages;
    editor.ShowMessage = [&](const QString& m) { messages.push_back(m); };
    editor.show();
    auto* headwords = Child<QListWidget>(editor, "lsbSlownik");
    auto* senses = Child<QTreeWidget>(editor, "lsvZnaczenia");
    EXPECT_EQ(headwords->count(), 0);
    // With an empty dictionary only the Add button works; deleting and adding a sense need a
    // selected entry.
    EXPECT_FALSE(Child<QPushButton>(editor, "btnUsun")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(editor, "btnDodajZnaczenie")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(editor, "btnDodaj")->isEnabled());

    QTest::mouseClick(Child<QPushButton>(editor, "btnDodaj"), Qt::LeftButton);
    ASSERT_EQ(headwords->count(), 1);
    EXPECT_EQ(headwords->item(0)->text(), QString::fromUtf8("кот"));
    ASSERT_EQ(senses->topLevelItemCount(), 1);
    EXPECT_EQ(senses->topLevelItem(0)->text(1), "kocur");

    // Edit is enabled only after a sense is selected.
    senses->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(Child<QPushButton>(editor, "btnEdytujZnaczenie")->isEnabled());
    QTest::mouseClick(Child<QPushButton>(editor, "btnEdytujZnaczenie"), Qt::LeftButton);
    EXPECT_EQ(senses->topLevelItem(0)->text(1), "kot");
    // The sense is selected again before the profile memo is read, since the memo follows the
    // selected sense.
    senses->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(Child<QPlainTextEdit>(editor, "memProfile")->toPlainText(), "techniczny");

    // Adding a sense calls AddWord with the selected headword, so the same entry gains a second
    // sense.
    QTest::mouseClick(Child<QPushButton>(editor, "btnDodajZnaczenie"), Qt::LeftButton);
    EXPECT_EQ(asked.back(), QString::fromUtf8("кот"));
    EXPECT_EQ(senses->topLevelItemCount(), 2);

    // The quick panel: one definition in, one left for correction.
    QTest::mouseClick(Child<QPushButton>(editor, "btnDodawanieSzybkie"), Qt::LeftButton);
    EXPECT_TRUE(Child<QWidget>(editor, "pnlDodajStandard")->isHidden());
    auto* memo = Child<QPlainTextEdit>(editor, "memDodajSzybko");
    // The line with "+" separators is added as an entry; the line without one stays in the memo
    // for correction, marked with ";", and one message is shown.
    memo->setPlainText(QString::fromUtf8("дом+r+dom\nбез плюса"));
    QTest::mouseClick(Child<QPushButton>(editor, "btnDodajSzybko"), Qt::LeftButton);
    EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("без плюса;"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(headwords->count(), 2);
    QTest::mouseClick(Child<QPushButton>(editor, "btnDodawanieStandardowe"), Qt::LeftButton);

    // Deleting every sense of the selected entry deletes the entry.
    headwords->setCurrentRow(1);
    for (int i = 0; i < 2; ++i) {
        ASSERT_GT(senses->topLevelItemCount(), 0);
        senses->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(Child<QPushButton>(editor, "btnUsunZnaczenie"), Qt::LeftButton);
    }
    // Once its last sense is gone the entry itself goes, and the selection moves to the remaining
    // row 0.
    EXPECT_EQ(headwords->count(), 1);
    EXPECT_EQ(headwords->currentRow(), 0);
    QTest::mouseClick(Child<QPushButton>(editor, "btnUsun"), Qt::LeftButton);
    EXPECT_EQ(headwords->count(), 0);
    EXPECT_EQ(user.Count(), 0);
}

// Encodes v as four bytes, lowest first: 14 gives "\x0E\0\0\0".
std::string Int(std::uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}
// A string as its four-byte length followed by its bytes: Str("nowe") is the bytes 4,0,0,0
// followed by "nowe".
std::string Str(std::string_view s) {
    return Int(static_cast<std::uint32_t>(s.size())) + std::string(s);
}

TEST_F(UserDictWindowsTest, RestoringAsksBeforeReplacingAndRefusesADamagedArchive) {
    StartMode(1);
    const std::string notes = DataDir() + "notrupl2.dat";
    WriteFile(notes, "stare");
    const std::string archive = DataDir() + "a.asu";
    // A single archived file record whose content is "nowe", placed after the three-integer
    // header.
    const std::string record = Int(6) + Int(0) + Str("notrupl2.dat") + Str("") + Int(2) + Str("nowe");
    const std::string header = Int(14) + Int(6) + Int(0);
    TfrmSlownikiArchiwizacja window;
    std::vector<std::u16string> said;
    // The first answer is No, so the question is asked once and the existing "stare" stays; only
    // the later Yes replaces it.
    int answer = mrNo;
    window.ChooseArchive = [&](bool) { return QString::fromStdString(archive); };
    window.Ask = [&](const std::u16string& text, int) {
        said.push_back(text);
        return answer;
    };
    // The file list is accepted as filled in, with no user interaction.
    window.RunList = [] { return static_cast<int>(QDialog::Accepted); };

    WriteFile(archive, header + record);
    EXPECT_EQ(window.Execute(false), 1);
    ASSERT_EQ(said.size(), 1u) << "the question before replacing";
    EXPECT_NE(said[0].find(u"Słownik notatek (rosyjsko-polski)"), std::u16string::npos);
    EXPECT_EQ(ReadFile(notes), "stare");
    answer = mrYes;
    EXPECT_EQ(window.Execute(false), 1);
    EXPECT_EQ(ReadFile(notes), "nowe");

    // Cut off in the middle of its content: refused, nothing asked or written.
    WriteFile(notes, "stare");
    // Dropping the last two bytes cuts the record's content short; Execute returns 0, the one
    // message said is the refusal, and the notes file is left unchanged.
    WriteFile(archive, (header + record).substr(0, header.size() + record.size() - 2));
    said.clear();
    EXPECT_EQ(window.Execute(false), 0);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(ReadFile(notes), "stare");
    // Another product's archive: its own message.
    WriteFile(archive, Int(13) + Int(6) + Int(0) + record);
    said.clear();
    EXPECT_EQ(window.Execute(false), 0);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], InterfaceText(0, TTextId::ArchiveOfUnknownVersion, false));
}

TEST_F(UserDictWindowsTest, SavingAnArchiveKeepsTheUntickedFilesOut) {
    StartMode(1);
    WriteFile(DataDir() + "notrupl2.dat", "notatki");
    WriteFile(DataDir() + "ruspol2.szd", "zdania");
    const std::string archive = DataDir() + "b.asu";
    TfrmSlownikiArchiwizacja window;
    window.ChooseArchive = [&](bool) { return QString::fromStdString(archive); };
    window.Ask = [](const std::u16string&, int) { return mrNone; };
    // Both data files show up in the list; unticking item 0 leaves it out, and only the "zdania"
    // content is read back from the archive.
    window.RunList = [&] {
        EXPECT_EQ(window.List()->count(), 2);
        window.List()->item(0)->setCheckState(Qt::Unchecked);
        return static_cast<int>(QDialog::Accepted);
    };
    EXPECT_EQ(window.Execute(true), 1);
    TZainstalowaneSlowniki read;
    ASSERT_EQ(read.LoadFromFile(archive, DataDir()), TArchiveRead::Ok);
    ASSERT_EQ(read.Count(), 1);
    EXPECT_EQ(*read.Item(0)->Content, "zdania");
}

TEST_F(UserDictWindowsTest, TheNotesWindowEditsKeepsAndDeletesNotes) {
    StartMode(5);
    TNotatki notes;
    ASSERT_TRUE(notes.Load(DataDir() + "notrupl2.dat"));
    TfrmNotatki window(notes, 6, 0);
    std::vector<QString> headwords;
    window.OnGoToHeadword = [&](const QString& h) { headwords.push_back(h); };
    window.ConfirmDeleteAll = [] { return true; };
    window.show();
    auto* memo = Child<QPlainTextEdit>(window, "memNotatki");
    // The memo stays disabled until a note is opened.
    EXPECT_FALSE(memo->isEnabled());
    window.OpenNote(NoteKeyOfHeadword("koška"_cp, 6));
    EXPECT_TRUE(memo->isEnabled());
    memo->setPlainText(QString::fromUtf8("mruczy\nłasi się"));
    // The button passes the note's headword to OnGoToHeadword, here in Cyrillic.
    QTest::mouseClick(Child<QPushButton>(window, "btnDoHasla"), Qt::LeftButton);
    ASSERT_EQ(headwords.size(), 1u);
    EXPECT_EQ(headwords[0], QString::fromUtf8("кошка"));
    // Hiding the window writes the notes; a second TNotatki reads them back from the file with
    // CRLF line ends, while the window returns plain "\n".
    window.hide(); // written on hiding
    TNotatki again;
    ASSERT_TRUE(again.Load(DataDir() + "notrupl2.dat"));
    EXPECT_EQ(again.NoteOf("\xEA\xEE\xF8\xEA\xE0"), "mruczy\r\nłasi się"_cp.str());
    EXPECT_EQ(window.NoteOf("\xEA\xEE\xF8\xEA\xE0"), QString::fromUtf8("mruczy\nłasi się"));

    window.show();
    // The confirmation hook answers yes, so every note is removed; on hiding, the now empty notes
    // file is deleted.
    QTest::mouseClick(Child<QPushButton>(window, "btnUsunWszystkie"), Qt::LeftButton);
    EXPECT_EQ(Child<QListWidget>(window, "lsbNotatki")->count(), 0);
    window.hide();
    EXPECT_FALSE(std::filesystem::exists(DataDir() + "notrupl2.dat"));
}

} // namespace

int main(int argc, char** argv) {
    // Without a platform chosen by the environment, Qt runs offscreen, so the widgets need no
    // display; the QApplication has to exist before any widget is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
