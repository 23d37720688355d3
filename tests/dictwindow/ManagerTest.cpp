// SPDX-License-Identifier: GPL-3.0-or-later
// The user dictionary manager over the settings' list in temporary folders.
#include <filesystem>

#include "dictwindow/untSlownikiUzytkownika.h"
#include "foundation/InterfaceTextIds.h"
#include "settings/SettingsEnv.h"

using namespace pramik2;
using pramik2::test::SettingsEnv;
namespace fs = std::filesystem;

namespace {

// Every test builds its manager through Three, so each one starts with three list entries: index 0
// is the default entry of mode 1, index 1 is a.su and index 2 is b.su.
class ManagerTest : public SettingsEnv {
  protected:
    // The default list of mode 1 and two more dictionaries with files.
    TUserDictManager Three() {
        TTransUstawienia& s = Settings();
        // Loading the default list first puts the two added dictionaries at indices 1 and 2; the
        // tests below depend on that order.
        s.LoadUserDictionaries();
        // a.su gets two lines and b.su gets one, so a row that is not current shows the number of
        // lines in its file (b.su gives 1).
        WriteFile(DataDir() + "a.su", "1\r\n2\r\n");
        WriteFile(DataDir() + "b.su", "1\r\n");
        EXPECT_TRUE(s.UserDictionaries.AddDictionary(DataDir() + "a.su", "a", false));
        EXPECT_TRUE(s.UserDictionaries.AddDictionary(DataDir() + "b.su", "b", false));
        return TUserDictManager(s);
    }
};

TEST_F(ManagerTest, RowsShowFileFolderEntriesAndTheCurrentMark) {
    TUserDictManager manager = Three();
    Settings().UserDictionaries.Biezacy = 1;
    // The argument is the entry count reported for the current dictionary: row 1 is current and
    // shows 7, even though its file holds two lines.
    const std::vector<TManagerRow> rows = manager.Rows(7);
    ASSERT_EQ(rows.size(), 3u);
    // DataDir ends in a separator, which is cut here; Location reads "file (folder)".
    const std::string folder = DataDir().substr(0, DataDir().size() - 1);
    EXPECT_EQ(rows[1].Location, u"a.su (" + std::u16string(folder.begin(), folder.end()) + u")");
    EXPECT_EQ(rows[1].Description, u"a");
    EXPECT_EQ(rows[0].Entries, 0) << "no file yet";
    EXPECT_EQ(rows[1].Entries, 7) << "the current one counts what is loaded";
    EXPECT_TRUE(rows[1].Current);
    EXPECT_EQ(rows[2].Entries, 1);
    // The four widths add up to the 400 given: 140+160+60+40.
    EXPECT_EQ(TUserDictManager::ColumnWidths(400), (std::array<int, 4>{140, 160, 60, 40}));
}

TEST_F(ManagerTest, TheBuiltInDictionaryCanBeMadeCurrentButNeverChangedOrDeleted) {
    TUserDictManager manager = Three();
    // With index 2 current, CanMakeCurrent(2) is false because it already is current, while index
    // 0 can still be chosen.
    Settings().UserDictionaries.Biezacy = 2;
    EXPECT_FALSE(manager.CanChange(0));
    EXPECT_FALSE(manager.Delete(0));
    EXPECT_TRUE(manager.CanMakeCurrent(0));
    EXPECT_FALSE(manager.CanMakeCurrent(2));
    // An index past the three entries is refused, not range-checked by a crash.
    EXPECT_FALSE(manager.CanChange(5));
    manager.MakeCurrent(0);
    EXPECT_EQ(Settings().UserDictionaries.Biezacy, 0);
    EXPECT_EQ(loader->Count("SaveUserDictionary " + DataDir() + "b.su"), 1) << "the outgoing one is saved";
}

TEST_F(ManagerTest, DeletingTheCurrentDictionaryHandsOverToTheDefaultFirst) {
    TUserDictManager manager = Three();
    Settings().UserDictionaries.Biezacy = 1;
    // Clearing the log leaves only the calls made by Delete, so the order checks below see just
    // those.
    loader->calls.clear();
    ASSERT_TRUE(manager.Delete(1));
    EXPECT_FALSE(fs::exists(DataDir() + "a.su"));
    EXPECT_EQ(Settings().UserDictionaries.Count(), 2);
    EXPECT_EQ(Settings().UserDictionaries.Biezacy, 0);
    ASSERT_GE(loader->calls.size(), 2u);
    // The outgoing dictionary is saved before the default one (ruspol2.su) is loaded in its place.
    EXPECT_EQ(loader->calls[0], "SaveUserDictionary " + DataDir() + "a.su");
    EXPECT_EQ(loader->calls[1], "LoadUserDictionary " + DataDir() + "ruspol2.su");
}

TEST_F(ManagerTest, TheDialogRefusesADuplicateOrUnwritableLocationWithItsMessage) {
    TUserDictManager manager = Three();
    std::u16string message;
    const std::string a = DataDir() + "a.su";
    // Index -1 stands for no list entry; opening a path the list already holds is refused with its
    // message.
    EXPECT_FALSE(
        manager.DialogOk(TManagerDialogMode::Open, -1, std::u16string(a.begin(), a.end()), u"x", message));
    EXPECT_EQ(message, InterfaceText(0, TTextId::DictionaryFileExists, false));
    // A folder that is a file: nothing can be written there.
    const std::string n = a + "/n.su";
    EXPECT_FALSE(
        manager.DialogOk(TManagerDialogMode::New, -1, std::u16string(n.begin(), n.end()), u"", message));
    EXPECT_EQ(message, InterfaceText(0, TTextId::CannotWriteDictionaryFile, false));
    // Neither refusal added an entry, so the list still holds three.
    EXPECT_EQ(Settings().UserDictionaries.Count(), 3);
    // Only the description changes: the file stays.
    EXPECT_TRUE(manager.DialogOk(TManagerDialogMode::Change, 1, std::u16string(a.begin(), a.end()), u"nowy",
                                 message));
    EXPECT_EQ(Settings().UserDictionaries.GetItem(1)->Opis, "nowy");
    EXPECT_EQ(ReadFile(a), "1\r\n2\r\n");
    // A new location moves the file.
    const std::string c = DataDir() + "c.su";
    EXPECT_TRUE(
        manager.DialogOk(TManagerDialogMode::Change, 1, std::u16string(c.begin(), c.end()), u"c", message));
    EXPECT_EQ(ReadFile(c), "1\r\n2\r\n");
    EXPECT_FALSE(fs::exists(a));
}

} // namespace
