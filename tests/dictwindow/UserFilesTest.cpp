// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own files: the archive that carries them to another computer
// and the notes of the stand-alone dictionary, in temporary data folders.
#include <filesystem>

#include "dictwindow/untNotatki.h"
#include "dictwindow/untZainstalowaneSlowniki.h"
#include "foundation/Cp1250Lit.h"
#include "settings/SettingsEnv.h"

using namespace pramik2;
using namespace pramik2::literals;
using pramik2::test::SettingsEnv;
namespace fs = std::filesystem;

namespace {

// Registry paths whose SlownikN subkeys list user dictionaries, each with a Lokalizacja path and
// an Opis description; the tests expect kRusPol entries to show as rosyjsko-polski and kPolRus
// entries as the Polish-Russian list.
constexpr std::string_view kRusPol = "SOFTWARE\\Zelvia\\Morvek\\RusPol";
constexpr std::string_view kPolRus = "SOFTWARE\\Zelvia\\Morvek\\PolRus";

// Encodes v as four bytes, least significant first, so Int(6) is "\x06\0\0\0" and Int(258) is
// "\x02\x01\0\0"; every archive number in these tests is built this way.
std::string Int(std::uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}
// A length-prefixed string: four length bytes, then the bytes themselves, so Str("ab") is six
// bytes and Str("") is four zero bytes.
std::string Str(std::string_view s) {
    return Int(static_cast<std::uint32_t>(s.size())) + std::string(s);
}
// The archive header is three numbers: appId, then 6 and 0, the same values these tests pass to
// Enumerate. appId 14 is read as Ok, and 13 is read as OtherProduct.
std::string Header(int appId = 14) {
    return Int(static_cast<std::uint32_t>(appId)) + Int(6) + Int(0);
}
// One archive record in field order: source, target, name, an empty string, kind, then the
// content. The defaults (kind 2, source 6) are the ones the tests accept for notrupl2.dat.
std::string Record(std::string_view name, std::string_view content, int kind = 2, int source = 6,
                   int target = 0) {
    return Int(static_cast<std::uint32_t>(source)) + Int(static_cast<std::uint32_t>(target)) + Str(name) +
           Str("") + Int(static_cast<std::uint32_t>(kind)) + Str(content);
}

class UserFilesTest : public SettingsEnv {
  protected:
    // Plain concatenation with DataDir(), so DataDir() must already end in a separator.
    std::string Data(const std::string& name) const { return DataDir() + name; }
    // A folder outside the data folder; create_directories is a no-op when it already exists, so
    // each call returns the same path with a trailing slash, ready for a file name.
    std::string Other() const {
        const std::filesystem::path other = folder_ / "other";
        std::filesystem::create_directories(other);
        return other.string() + "/";
    }
    // Only file names, in list order, so the expectations do not depend on where the temporary
    // folders were made.
    static std::vector<std::string> Names(const TZainstalowaneSlowniki& list) {
        std::vector<std::string> names;
        for (int i = 0; i < list.Count(); ++i)
            names.push_back(std::filesystem::path(list.Item(i)->Path).filename());
        return names;
    }
};

TEST_F(UserFilesTest, EnumeratingFindsTheInstalledFilesOfEveryKindInOrder) {
    // A listed user dictionary elsewhere, one listed whose file is gone.
    const std::string elsewhere = Other() + "moj.su";
    WriteFile(elsewhere, "x");
    // ruspol2.su is both listed here and written into the data folder by the loop below, yet the
    // expected names hold it only once.
    WriteRaw(std::string(kRusPol) + "\\Slownik0", {{"Lokalizacja", Data("ruspol2.su")}, {"Opis", "d"}}, {});
    WriteRaw(std::string(kRusPol) + "\\Slownik1", {{"Lokalizacja", elsewhere}, {"Opis", "moj"}}, {});
    // This listed file is never written, and gone.su is absent from the expected names.
    WriteRaw(std::string(kRusPol) + "\\Slownik2", {{"Lokalizacja", Other() + "gone.su"}, {"Opis", "g"}}, {});
    for (const char* name :
         {"ruspol2.su", "polrus2.su", "polrussz2.su", "notrupl2.dat", "ruspol2.szd", "polrus2.snt"})
        WriteFile(Data(name), name);

    TZainstalowaneSlowniki list;
    list.Enumerate(14, 6, 0, DataDir());
    // Listed dictionaries come first in SlownikN order, then the data-folder files; the checks
    // below pick from these indexes, e.g. 3 is polrussz2.su with Kind 1.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"ruspol2.su", "moj.su", "polrus2.su", "polrussz2.su",
                                                     "notrupl2.dat", "ruspol2.szd", "polrus2.snt"}));
    EXPECT_EQ(list.Item(1)->Description, "moj");
    EXPECT_EQ(list.Item(2)->SourceLanguage, 0);
    EXPECT_EQ(list.Item(3)->Kind, 1);
    EXPECT_EQ(list.Item(4)->DisplayText(), "Słownik notatek (rosyjsko-polski)"_cp.str());
    EXPECT_EQ(list.Item(1)->DisplayText(),
              "Słownik użytkownika translatora (rosyjsko-polski) [moj]"_cp.str());
    EXPECT_EQ(list.Item(6)->DisplayText(), "Słownik słów nietłumaczonych (polsko-rosyjski)"_cp.str());
}

TEST_F(UserFilesTest, AnArchiveRoundTripRestoresTheSelectedFilesAndListsTheDictionary) {
    const std::string elsewhere = Other() + "moj.su";
    // The explicit length of 16 keeps the embedded NUL, so the round trip is checked on binary
    // content, not on a C string.
    WriteFile(elsewhere, std::string("kot\x01\r\nzero\0byte", 16));
    WriteRaw(std::string(kPolRus) + "\\Slownik0", {{"Lokalizacja", elsewhere}, {"Opis", "moj"}}, {});
    WriteFile(Data("notplru2.dat"), "dom=notatka\r\n");
    WriteFile(Data("ruspol2.szd"), "archiwum");

    TZainstalowaneSlowniki list;
    list.Enumerate(14, 6, 0, DataDir());
    ASSERT_EQ(Names(list), (std::vector<std::string>{"moj.su", "notplru2.dat", "ruspol2.szd"}));
    list.Item(2)->Selected = false;
    const std::string archive = Other() + "a.asu";
    ASSERT_TRUE(list.SaveToFile(archive));

    // On the other computer: an empty data folder, and nothing listed.
    const std::filesystem::path target = folder_ / "target";
    std::filesystem::create_directories(target);
    Registry().DeleteKey(kPolRus);
    TZainstalowaneSlowniki read;
    ASSERT_EQ(read.LoadFromFile(archive, target.string()), TArchiveRead::Ok);
    ASSERT_EQ(Names(read), (std::vector<std::string>{"moj.su", "notplru2.dat"}));
    // The callback is only consulted for files already present; with an empty target it must never
    // run. An empty result from RestoreSelected means nothing failed.
    int asked = 0;
    EXPECT_TRUE(
        read.RestoreSelected([&](const TZainstalowanySlownik&) { return ++asked, true; }, 14, 6).empty());
    EXPECT_EQ(asked, 0) << "no file was there to ask about";
    EXPECT_EQ(ReadFile((target / "moj.su").string()), std::string("kot\x01\r\nzero\0byte", 16));
    EXPECT_EQ(ReadFile((target / "notplru2.dat").string()), "dom=notatka\r\n");
    EXPECT_FALSE(std::filesystem::exists(target / "ruspol2.szd"));

    // The restored dictionary joined the Polish-Russian list.
    TSlownikiUzytkownika listed;
    listed.LoadFromRegistry(kPolRus, "/x/polrus2.su", "d");
    EXPECT_GE(listed.IndexOfPath((target / "moj.su").string()), 0);
}

TEST_F(UserFilesTest, RestoringOverAnExistingFileAsksAndNoKeepsIt) {
    // Both record names already exist. The callback answers yes only for the kind-4 record, so
    // notrupl2.dat, which has the default kind 2, keeps its old text.
    WriteFile(Data("notrupl2.dat"), "stara");
    WriteFile(Data("ruspol2.snt"), "stare");
    TZainstalowaneSlowniki read;
    ASSERT_EQ(read.LoadFromBytes(Header() + Record("notrupl2.dat", "nowa") + Record("ruspol2.snt", "", 4),
                                 DataDir()),
              TArchiveRead::Ok);
    std::vector<std::string> asked;
    read.RestoreSelected(
        [&](const TZainstalowanySlownik& item) {
            asked.push_back(item.DisplayText());
            return item.Kind == 4;
        },
        14, 6);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(ReadFile(Data("notrupl2.dat")), "stara");
    // A record of size 0 (the file did not exist) restores an empty file once agreed.
    EXPECT_EQ(ReadFile(Data("ruspol2.snt")), "");
}

TEST_F(UserFilesTest, ADamagedOrForeignArchiveReplacesNothing) {
    WriteFile(Data("notrupl2.dat"), "moje notatki");
    const std::string good = Header() + Record("notrupl2.dat", "z archiwum");
    // Every malformed case must be refused as a whole. The 0xFFFFFFF0 case gives a name length far
    // beyond the bytes present, and the path cases try to leave the data folder.
    const struct {
        std::string bytes;
        TArchiveRead expected;
    } cases[] = {
        {good.substr(0, good.size() - 3), TArchiveRead::Damaged}, // cut off in the content
        {good.substr(0, 10), TArchiveRead::Damaged},              // cut off in the header
        {good + Int(6), TArchiveRead::Damaged},                   // a record begun
        {Header() + Record("../x", "zle"), TArchiveRead::Damaged},
        {Header() + Record("/etc/x", "zle"), TArchiveRead::Damaged},
        {Header() + Record("..", "zle"), TArchiveRead::Damaged},
        {Header() + Record("a\\..\\x", "zle"), TArchiveRead::Damaged},
        {Header() + Record("", "zle"), TArchiveRead::Damaged},
        {Header() + Record("notrupl2.dat", "z", 9), TArchiveRead::Damaged}, // no such kind
        {Header() + Record("ruspol2.su", "z", 2), TArchiveRead::Damaged},   // notes under a dictionary's name
        {Header() + Record("notrupl2.dat", "z", 0), TArchiveRead::Damaged}, // a dictionary over the notes
        {Header() + Int(6) + Int(0) + Int(0xFFFFFFF0u), TArchiveRead::Damaged},
        {Header(13) + Record("notrupl2.dat", "z"), TArchiveRead::OtherProduct},
    };
    for (const auto& c : cases) {
        TZainstalowaneSlowniki read;
        EXPECT_EQ(read.LoadFromBytes(c.bytes, DataDir()), c.expected) << c.bytes.size();
        EXPECT_EQ(read.Count(), 0);
        read.RestoreSelected([](const TZainstalowanySlownik&) { return true; }, 14, 6);
    }
    EXPECT_EQ(ReadFile(Data("notrupl2.dat")), "moje notatki");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "x"));

    TZainstalowaneSlowniki read;
    // A missing archive is Unreadable, which is distinct from Damaged.
    EXPECT_EQ(read.LoadFromFile(Data("missing.asu"), DataDir()), TArchiveRead::Unreadable);
    // Only the header: nothing to offer.
    EXPECT_EQ(read.LoadFromBytes(Header(), DataDir()), TArchiveRead::Ok);
    EXPECT_EQ(read.Count(), 0);
}

TEST_F(UserFilesTest, AFileThatCannotBeReadIsNotArchivedAsEmpty) {
    WriteFile(Data("notrupl2.dat"), "moje");
    WriteFile(Data("ruspol2.szd"), "archiwum");
    TZainstalowaneSlowniki list;
    list.Enumerate(14, 6, 0, DataDir());
    ASSERT_EQ(list.Count(), 2);
    // The file turned into something that cannot be read as one.
    fs::remove(Data("notrupl2.dat"));
    // A directory in place of the file makes it unreadable without removing the name, so the save
    // has to notice the failure rather than archive zero bytes.
    fs::create_directories(Data("notrupl2.dat") + "/x");
    const std::string archive = Other() + "a.asu";
    WriteFile(archive, "poprzednie");
    const SaveResult r = list.SaveToFile(archive);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Message.find("notrupl2.dat"), std::string::npos);
    // The previous archive content must survive the failed save.
    EXPECT_EQ(ReadFile(archive), "poprzednie") << "a failed save leaves the old archive";
}

TEST_F(UserFilesTest, NotesRoundTripWithLineBreaksAndCaseFreeKeys) {
    const std::string path = Data("notrupl2.dat");
    TNotatki notes;
    ASSERT_TRUE(notes.Load(path));
    // Direction 6 turns the headword into the Windows-1251 bytes used as the note key.
    const std::string key = NoteKeyOfHeadword("koška"_cp, 6);
    EXPECT_EQ(key, "\xEA\xEE\xF8\xEA\xE0"); // кошка in Windows-1251
    const int i = notes.Open(key);
    notes.SetNote(i, "pierwsza\r\ndruga\nkoniec");
    // The upper-case bytes of the same word open the same index, so lookup ignores Cyrillic case
    // in this encoding.
    EXPECT_EQ(notes.Open("\xCA\xCE\xD8\xCA\xC0"), i) << "КОШКА is the same key";
    // An empty note still keeps its key: it is saved as "dom=" and counted on reload.
    notes.SetNote(notes.Open("dom"), "");
    ASSERT_TRUE(notes.Save());
    EXPECT_EQ(ReadFile(path), key + "=pierwsza\x02\x02"
                                    "druga\x02\x02koniec\r\ndom=\r\n");

    TNotatki again;
    ASSERT_TRUE(again.Load(path));
    ASSERT_EQ(again.Count(), 2);
    EXPECT_EQ(again.NoteOf(key), "pierwsza\r\ndruga\r\nkoniec");
    EXPECT_EQ(again.KeyAt(1), "dom");
    EXPECT_EQ(again.NoteOf("dom"), "");
    again.Clear();
    ASSERT_TRUE(again.Save());
    // Saving with no notes deletes the file instead of leaving an empty one.
    EXPECT_FALSE(std::filesystem::exists(path)) << "no notes, no file";
}

TEST_F(UserFilesTest, NotesThatCouldNotBeReadAreNeverSavedOver) {
    const std::string path = Data("notrupl2.dat");
    // A directory at the notes path makes Load fail and sets Unreadable; Save must then refuse, so
    // the directory and its content stay.
    fs::create_directories(path + "/keep"); // there, but not readable as a file
    TNotatki notes;
    EXPECT_FALSE(notes.Load(path));
    EXPECT_TRUE(notes.Unreadable());
    notes.SetNote(notes.Open("kot"), "nowa");
    const SaveResult r = notes.Save();
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(fs::exists(path + "/keep"));
}

} // namespace
