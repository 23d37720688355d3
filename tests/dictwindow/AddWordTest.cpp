// SPDX-License-Identifier: GPL-3.0-or-later
// The add-word dialog's model, the user dictionary editor's model and the
// change messages, over the real user dictionary of a temporary data folder.
#include <filesystem>

#include "UserDictEnv.h"
#include "dictwindow/untDodaj.h"
#include "dictwindow/untDodajDoSU.h"
#include "dictwindow/untZmianySU.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/InterfaceTextIds.h"
#include "foundation/untUtils_CodePage.h"
#include "grammar/untGramKody.h"

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::UserDictEnv;
namespace fs = std::filesystem;

namespace {

class AddWordTest : public UserDictEnv {
  protected:
    // The sub-record code, sense code, sense text and profile codes of a sense.
    static std::string Shape(TTransSlownikGlowny& d, int entry, int sub = 0, int sense = 0) {
        const TTransSlownikSlowo& e = d.GetEntry(entry);
        const TTransSlownikPodrekord* r = e.SubRecords.GetItem(sub);
        const TTransSlownikZnaczenie* s = r ? r->Senses.GetItem(sense) : nullptr;
        if (!s) return "none";
        std::string codes;
        for (int c = 0; c < 256; ++c)
            if (s->Qualifiers.Has(c)) codes += " " + std::to_string(c);
        return e.Headword + " " + r->Code + ":" + s->UserInfo.Kwal + " " + s->Text() + " |" + codes;
    }
    static int PositionOf(int wordClass) {
        for (std::size_t p = 0; p < kCzesciMowy.size(); ++p)
            if (kCzesciMowy[p].WordClass == wordClass) return static_cast<int>(p);
        return -1;
    }
};

TEST_F(AddWordTest, EachSideListsTheKindsOfItsLanguageAndClassAndGivesItsCode) {
    const struct {
        int language, wordClass;
        std::vector<std::string> labels;
        std::string firstCode;
    } cases[] = {
        {0,
         0,
         {"męski", "żeński", "nijaki", "męskoosobowy (liczba mnoga)", "niemęskoosobowy (liczba mnoga)"},
         "1"},
        {6, 0, {"męski", "żeński", "nijaki", "liczba mnoga"}, "1"},
        {0, 1, {"niedokonany", "dokonany"}, "5"},
        {6, 2, {}, "7"}, // no kinds: the class default
        {0, 2, {"(nd)"}, "8"},
        {0, 3, {}, "9"},
        {6, 3, {}, "9"},
        {0, 9, {"(nd)"}, "95"},
        {6, 12, {}, "99"},
        {0, kUnknownWordClass, {}, ""}, // "nie wiem": no code at all
    };
    for (const auto& c : cases) {
        TAddWordSide side(c.language);
        side.SelectPosition(PositionOf(c.wordClass));
        EXPECT_EQ(side.KindLabels(), c.labels) << c.language << "/" << c.wordClass;
        EXPECT_EQ(side.Code(), c.firstCode) << c.language << "/" << c.wordClass;
    }
    TAddWordSide polish(0);
    polish.SelectPosition(0);
    polish.SelectKind(3);
    EXPECT_EQ(polish.Code(), "488");
    EXPECT_EQ(PartOfSpeechName(8), u"partykuła");
    EXPECT_EQ(PartOfSpeechName(3), u"przysłówek");
    EXPECT_EQ(PartOfSpeechName(11), u"nie wiem");
}

TEST_F(AddWordTest, AWordAddedAndItsSenseEditedReadBackThroughTheDictionary) {
    TTransSlownikGlowny& user = Start(1);
    TAddWordModel model(user, 6, 0);
    model.StartAdd(u"", profiles);
    EXPECT_FALSE(model.WordReadOnly);
    EXPECT_FALSE(model.CanCommit());
    ASSERT_EQ(model.Profiles.size(), 3u);
    EXPECT_TRUE(model.Profiles[0].Ticked);
    model.Word = u"кошка";
    model.Translation = u"kotka";
    model.Source.SelectKind(1); // żeński
    model.Target.SelectKind(1);
    model.Profiles[0].Ticked = false;
    model.Profiles[1].Ticked = true;
    const int index = model.CommitAdd();
    ASSERT_GE(index, 0) << model.LastError;
    EXPECT_EQ(Shape(user, index), "koška 2:2 kotka | 5"_cp.str());

    // Editing shows the sense as stored and replaces only the sense.
    ASSERT_TRUE(model.StartEdit(index, 0, 0, profiles));
    EXPECT_EQ(model.Word, u"кошка");
    EXPECT_TRUE(model.WordReadOnly);
    EXPECT_EQ(model.Translation, u"kotka");
    EXPECT_EQ(model.Source.KindIndex(), 1);
    EXPECT_EQ(model.Target.KindIndex(), 1);
    EXPECT_TRUE(model.Profiles[1].Ticked);
    EXPECT_FALSE(model.Profiles[0].Ticked);
    model.Translation = u"kicia";
    model.Target.SelectPosition(0);
    model.Profiles[1].Ticked = false; // none ticked: stored as the general set
    ASSERT_TRUE(model.CommitEdit()) << model.LastError;
    EXPECT_EQ(Shape(user, index), "koška 2:1 kicia | 0"_cp.str());
}

TEST_F(AddWordTest, ANounOrAdjectiveGoesInWithTheInflectionItsEndingProposes) {
    TTransSlownikGlowny& user = Start(1);
    TAddWordModel model(user, 6, 0);
    const auto stored = [&](int index) {
        const TTransSlownikPodrekord* r = user.GetEntry(index).SubRecords.GetItem(0);
        const TTransSlownikZnaczenie* s = r ? r->Senses.GetItem(0) : nullptr;
        return s ? std::string(r->UserInfo.Formy ? "forms " : "as written ") + r->Code + " *" +
                       s->UserInfo.Kwalodm
                 : std::string("none");
    };

    // A given word: its kind is proposed at once, and the forms shown.
    model.StartAdd(u"неделька", profiles);
    EXPECT_EQ(model.Source.KindIndex(), 1); // żeński
    EXPECT_NE(model.FormsText().find(u"недельку"), std::u16string::npos);
    model.Translation = u"tygodniówka";
    model.ProposeKinds();
    EXPECT_EQ(model.Target.KindIndex(), 1);
    int index = model.CommitAdd();
    ASSERT_GE(index, 0) << model.LastError;
    EXPECT_EQ(stored(index), "forms 2 *2");

    // An adjective: the class's code and its forms.
    model.StartAdd(u"зелюмный", profiles);
    model.Source.SelectPosition(PositionOf(2));
    model.Target.SelectPosition(PositionOf(2));
    EXPECT_NE(model.FormsText().find(u"зелюмную"), std::u16string::npos);
    model.Translation = u"zielumny";
    index = model.CommitAdd();
    ASSERT_GE(index, 0) << model.LastError;
    EXPECT_EQ(stored(index), "forms 7 *8");

    // Switched off, or a class without a paradigm: only the form typed.
    model.StartAdd(u"бубрик", profiles);
    EXPECT_EQ(model.Source.KindIndex(), 0); // męski
    model.Inflect = false;
    EXPECT_TRUE(model.FormsText().empty());
    model.Translation = u"bubryk";
    index = model.CommitAdd();
    ASSERT_GE(index, 0) << model.LastError;
    EXPECT_EQ(stored(index), "as written 1 *");
    model.StartAdd(u"бубро", profiles);
    model.Source.SelectPosition(PositionOf(3)); // przysłówek
    model.Target.SelectPosition(PositionOf(3));
    EXPECT_TRUE(model.FormsText().empty());
    model.Translation = u"bubro";
    index = model.CommitAdd();
    ASSERT_GE(index, 0) << model.LastError;
    EXPECT_EQ(stored(index), "as written 9 *");

    // An edit keeps what the entry was added with.
    ASSERT_TRUE(model.StartEdit(index, 0, 0, profiles));
    EXPECT_FALSE(model.Inflect);
}

TEST_F(AddWordTest, AnInfinitiveProposesAVerbWithItsFormsUnlessTheUserPickedTheClass) {
    TTransSlownikGlowny& user = Start(1);
    TAddWordModel model(user, 6, 0);
    model.StartAdd(u"крикнуть", profiles);
    EXPECT_EQ(model.Source.WordClass(), kClassVerb);
    EXPECT_EQ(model.Source.Code(), "6"); // -нуть: perfective
    const std::u16string forms = model.FormsText();
    EXPECT_TRUE(forms.starts_with(u"крикнуть, крикну, крикнешь")) << WideToText(forms, 6);
    EXPECT_TRUE(forms.ends_with(u", …")); // a verb's seventy forms are cut short
    model.Translation = u"krzyknąć";
    model.ProposeKinds();
    EXPECT_EQ(model.Target.WordClass(), kClassVerb);
    const int index = model.CommitAdd();
    ASSERT_GE(index, 0) << model.LastError;
    const TTransSlownikPodrekord* record = user.GetEntry(index).SubRecords.GetItem(0);
    EXPECT_TRUE(record->UserInfo.Formy);
    EXPECT_EQ(record->Code, "6");
    EXPECT_EQ(record->Senses.GetItem(0)->UserInfo.Kwalodm, "6"); // the translation is conjugated

    // Typed letter by letter, the word is a verb only while it looks like one.
    model.StartAdd(u"", profiles);
    for (const std::u16string typed : {u"чита", u"читать", u"читатель"}) {
        model.Word = typed;
        model.ProposeKinds();
        EXPECT_EQ(model.Source.WordClass(), typed == u"читать" ? kClassVerb : kClassNoun)
            << WideToText(typed, 6);
    }
    // A noun that looks like an infinitive (мать) keeps the class the user
    // picks for it however the word is typed on.
    model.Word = u"мать";
    model.ProposeKinds();
    EXPECT_EQ(model.Source.WordClass(), kClassVerb);
    model.Source.ChoosePosition(PositionOf(kClassNoun));
    model.Word = u"мати";
    model.ProposeKinds();
    model.Word = u"мать";
    model.ProposeKinds();
    EXPECT_EQ(model.Source.WordClass(), kClassNoun);
}

TEST_F(AddWordTest, ARussianTranslationIsEditedInCyrillicNotTransliterated) {
    TTransSlownikGlowny& user = Start(2);
    TAddWordModel model(user, 0, 6);
    model.StartAdd(u"kot", profiles);
    EXPECT_TRUE(model.WordReadOnly);
    model.Translation = u"кот";
    const int index = model.CommitAdd();
    ASSERT_GE(index, 0) << model.LastError;
    ASSERT_TRUE(model.StartEdit(index, 0, 0, profiles));
    EXPECT_EQ(model.Translation, u"кот");
    ASSERT_TRUE(model.CommitEdit());
    EXPECT_EQ(user.GetEntry(index).SubRecords.GetItem(0)->Senses.GetItem(0)->Text(), "kot");
    EXPECT_EQ(TextToWide(user.GetEntry(index).SubRecords.GetItem(0)->Senses.GetItem(0)->Text(), 6, true),
              u"кот");
}

TEST_F(AddWordTest, ATranslationTheDictionaryRefusesIsReportedAndNothingWritten) {
    TTransSlownikGlowny& user = Start(1);
    TAddWordModel model(user, 6, 0);
    model.StartAdd(u"дом", profiles);
    model.Translation = u"dom; budynek";
    EXPECT_EQ(model.CommitAdd(), -1);
    EXPECT_FALSE(model.LastError.empty());
    EXPECT_EQ(user.Count(), 0);
    EXPECT_FALSE(model.StartEdit(0, 0, 0, profiles)) << "no entry to edit";
}

TEST_F(AddWordTest, TheEditorFollowsAddsAndDeletesLineByLine) {
    TTransSlownikGlowny& user = Start(1);
    TUserDictEditor editor(user, profiles);
    editor.Refresh();
    EXPECT_TRUE(editor.Headwords.empty());
    EXPECT_FALSE(editor.CanDeleteEntry());
    EXPECT_FALSE(editor.CanAddSense());
    EXPECT_FALSE(editor.CanChangeSense());

    TAddWordModel model(user, 6, 0);
    for (auto [word, translation] : {std::pair{u"стол", u"stół"}, std::pair{u"дом", u"dom"}}) {
        model.StartAdd(word, profiles);
        model.Translation = translation;
        editor.AfterAdd(model.CommitAdd());
    }
    EXPECT_EQ(editor.Headwords, (std::vector<std::u16string>{u"дом", u"стол"}));
    EXPECT_EQ(editor.Selected, 0);
    // A second translation of an existing word: same list, same item.
    model.StartAdd(u"стол", profiles);
    model.Translation = u"biurko";
    model.Profiles[2].Ticked = true;
    editor.AfterAdd(model.CommitAdd());
    EXPECT_EQ(editor.Headwords.size(), 2u);
    EXPECT_EQ(editor.Selected, 1);
    ASSERT_EQ(editor.Rows.size(), 2u);
    EXPECT_EQ(editor.Rows[1].Translation, u"biurko");
    EXPECT_EQ(editor.Rows[1].PartOfSpeech, u"rzecz.");
    EXPECT_EQ(editor.Rows[1].Profiles, u"ogolny, medyczny");

    // The last sense of an entry takes the entry with it.
    editor.SelectRow(0);
    ASSERT_TRUE(editor.DeleteSense());
    ASSERT_EQ(editor.Rows.size(), 1u);
    editor.SelectRow(0);
    ASSERT_TRUE(editor.DeleteSense());
    EXPECT_EQ(editor.Headwords, (std::vector<std::u16string>{u"дом"}));
    EXPECT_EQ(editor.Selected, 0);
    EXPECT_EQ(user.Count(), 1);
    ASSERT_TRUE(editor.DeleteEntry());
    EXPECT_TRUE(editor.Headwords.empty());
    EXPECT_EQ(editor.Selected, -1);
}

TEST_F(AddWordTest, QuickAddingKeepsTheRejectedDefinitionsAsTyped) {
    TTransSlownikGlowny& user = Start(1);
    TUserDictEditor editor(user, profiles);
    editor.Refresh();
    const TQuickAddResult r = editor.QuickAdd(u"кот+r+kot\r\nпёс без плюса;\n;рыба+x+ryba;  ");
    EXPECT_EQ(r.Added, 1);
    EXPECT_EQ(r.Remaining, u"пёс без плюса;рыба+x+ryba;  ;");
    std::u16string expected = InterfaceText(0, TTextId::WordsAddedToDictionary, false) +
                              InterfaceText(0, TTextId::RejectedWordsLeftInWindow, false);
    expected.replace(expected.find(u"%d"), 2, u"1");
    EXPECT_EQ(r.Message, expected);
    EXPECT_EQ(editor.Headwords, (std::vector<std::u16string>{u"кот"}));
}

TEST_F(AddWordTest, EveryEditIsSavedAndAnnouncedToTheOtherInstances) {
    auto channel = std::make_unique<ScriptedInstanceMessages>();
    ScriptedInstanceMessages* sent = channel.get();
    InstallInstanceMessages(std::move(channel));
    TTransSlownikGlowny& user = Start(1);
    int refreshed = 0;
    TZmianySU changes;
    changes.OnRefresh = [&] { ++refreshed; };
    changes.Attach(user);

    const std::string path = Settings().UserDictionaryPath();
    ASSERT_GE(user.AddTranslation("dom", "dom", 0, ByteSet(), false, false, "", false, "", ""), 0);
    EXPECT_TRUE(fs::exists(path));
    const std::string afterAdd = ReadFile(path);
    ASSERT_TRUE(user.DeleteEntry(0));
    EXPECT_FALSE(fs::exists(path)) << "an emptied dictionary leaves no file";
    ASSERT_EQ(sent->Sent().size(), 2u);
    EXPECT_EQ(sent->Sent()[0].Name(), "TransDodajDoSU");
    EXPECT_EQ(sent->Sent()[0].WParam(), MakeWParam(14, 1));
    EXPECT_EQ(sent->Sent()[1].Name(), "TransUsunZSU");
    EXPECT_EQ(refreshed, 2);
    EXPECT_FALSE(afterAdd.empty());

    changes.Detach();
    EXPECT_FALSE(user.OnChange);
}

TEST_F(AddWordTest, ADictionaryThatFailedToLoadIsNeverSavedOverNorAnnounced) {
    auto channel = std::make_unique<ScriptedInstanceMessages>();
    ScriptedInstanceMessages* sent = channel.get();
    InstallInstanceMessages(std::move(channel));
    StartMode(1);
    const std::string path = Settings().UserDictionaryPath();
    fs::create_directories(path + "/keep"); // there, but not readable as a file
    LoadUserDictionary(path);
    TTransSlownikGlowny& user = *Dictionaries().UserDictionary;
    std::vector<std::string> failures;
    TZmianySU changes;
    changes.OnSaveFailed = [&](const std::string& m) { failures.push_back(m); };
    changes.Attach(user);
    ASSERT_GE(user.AddTranslation("dom", "dom", 0, ByteSet(), false, false, "", false, "", ""), 0);
    EXPECT_TRUE(fs::exists(path + "/keep"));
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_TRUE(sent->Sent().empty());
    EXPECT_EQ(changes.Broadcasts(), 0);
}

} // namespace
