// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/Desktop.h"
#include "tests/settings/DefaultsEnv.h"

using namespace pramik2;
namespace fs = std::filesystem;

namespace {

using UstawieniaTest = test::DefaultsEnv;

// Fonts of a system that has the Russian character set only in some faces.
class FakeFonts : public FontService {
  public:
    explicit FakeFonts(std::set<std::string> withRussian) : withRussian_(std::move(withRussian)) {}
    std::vector<int> FaceCharsets(std::string_view face) override {
        if (withRussian_.count(std::string(face)) > 0) return {0, kRussianCharset, kEastEuropeCharset};
        return {0, kEastEuropeCharset};
    }

  private:
    std::set<std::string> withRussian_;
};

TEST_F(UstawieniaTest, DefaultsDependOnTheDirection) {
    struct Case {
        int mode;
        const char* suffix;
    };
    for (const Case c : {Case{1, "_pl"}, Case{2, "_ru"}, Case{5, "_pl"}, Case{6, "_ru"}}) {
        SetDirection(TTrybProgramu{c.mode});
        Settings().SetDefaults();
        EXPECT_EQ(Settings().DomyslneRozszerzenie, c.suffix) << c.mode;
    }
}

TEST_F(UstawieniaTest, DefaultsOfferTranslationModesZeroToTen) {
    auto& s = Settings();
    s.SetDefaults();
    s.SetDefaults(); // a second call must not offer the modes twice
    ASSERT_EQ(s.WorkModes.size(), 11u);
    for (std::size_t v = 0; v < s.WorkModes.size(); ++v) EXPECT_EQ(s.WorkModes[v].Mode, v);
    EXPECT_EQ(s.TestFlags, std::bitset<8>(0b10));
    EXPECT_EQ(s.JezykInterfejsu, 0);
    EXPECT_EQ(s.TrybPracy, 0);
    for (int lang = 0; lang < 8; ++lang) EXPECT_EQ(s.KeyboardTabNr[static_cast<std::size_t>(lang)], 1);
}

TEST_F(UstawieniaTest, DefaultsReplaceChangedSettingsButKeepCallbacks) {
    auto& s = Settings();
    int calls = 0;
    s.AfterLoadListeners.push_back([&] { ++calls; });
    s.OnTrybPracyChange = [&](TTransUstawienia&) { ++calls; };
    s.Documents[1].FileName = "kept.rtf";
    s.ArchiwumProcent = 5;
    s.ObaSlowniki = true;
    s.RecentFiles = {"a.rtf"};
    s.KeyConsumed = true;
    s.OwnBroadcastPending = true;
    s.KolorGramRodzaj = clWhite;
    s.Left = 100;
    s.SetDefaults();

    EXPECT_EQ(s.ArchiwumProcent, 100);
    EXPECT_FALSE(s.ObaSlowniki);
    EXPECT_TRUE(s.RecentFiles.empty());
    EXPECT_FALSE(s.KeyConsumed);
    EXPECT_FALSE(s.OwnBroadcastPending);
    EXPECT_EQ(s.KolorGramRodzaj, clPurple);
    EXPECT_EQ(s.Left, -1);
    EXPECT_EQ(s.Documents[1].FileName, "kept.rtf");
    ASSERT_EQ(s.AfterLoadListeners.size(), 1u);
    s.AfterLoadListeners[0]();
    s.OnTrybPracyChange(s);
    EXPECT_EQ(calls, 2);
}

TEST_F(UstawieniaTest, DefaultsFillTheKeyboardShortcuts) {
    auto& s = Settings();
    s.ShortcutLists[0][0] = {"stale"};
    s.SetDefaults();
    for (std::size_t lang = 0; lang < 8; ++lang)
        EXPECT_EQ(s.KeyMapEnabled[lang], lang == 0 || lang == 6) << lang;
    ASSERT_EQ(s.ShortcutLists[0][0].size(), 9u);
    EXPECT_EQ(s.ShortcutLists[0][0][0], "Ctrl+Alt+A");
    EXPECT_TRUE(s.ShortcutLists[0][1].empty());
    ASSERT_EQ(s.ShortcutLists[6][0].size(), 35u);
    EXPECT_EQ(s.ShortcutLists[6][0][6], "Ctrl+Alt+E");
    ASSERT_EQ(s.ShortcutLists[6][1].size(), 39u);
    EXPECT_EQ(s.ShortcutLists[6][1][38], "Shift+/");
    EXPECT_TRUE(s.ShortcutLists[1][0].empty());
}

TEST_F(UstawieniaTest, FactoryValuesOfStoredSettings) {
    auto& s = Settings();
    s.SetDefaults();
    EXPECT_TRUE(s.AutozapisPreferencji);
    EXPECT_EQ(s.AutozapisTimeMin, 10);
    EXPECT_TRUE(s.AutozapisTylkoTlum);
    EXPECT_EQ(s.HotKey, 84);
    EXPECT_EQ(s.HotKeyModifier, 2);
    EXPECT_EQ(s.HotKeyId, 1);
    EXPECT_EQ(s.HotKeyTestId, 2);
    EXPECT_EQ(s.RusWyswietlajPodHaslem, 1);
    EXPECT_EQ(s.DeuZaimekSie, 4);
    EXPECT_TRUE(s.RuSovetskijRadziecki);
    EXPECT_FALSE(s.IgnorujPowtorzone);
    EXPECT_EQ(s.OknoMiddleRatio, 40);
    EXPECT_EQ(s.OknoBottomRatio, 30);
    EXPECT_EQ(s.TransSlownikRatio, 20);
    EXPECT_EQ(s.KolorGramCzescMowy, clBlue);
    EXPECT_EQ(s.KolorTlo, clWhite);
    EXPECT_TRUE(s.UnicodeSystem);
    EXPECT_EQ(s.CzcionkaW2K, s.UnicodeSystem);
}

TEST_F(UstawieniaTest, CyrillicFontFallsBackToAFaceWithTheRussianSet) {
    struct Case {
        std::set<std::string> withRussian;
        const char* want;
    };
    const Case cases[] = {
        {{"Arial", "Tahoma", "Times New Roman"}, "Arial"},
        {{"Tahoma", "Times New Roman"}, "Tahoma"},
        {{"Times New Roman"}, "Times New Roman"},
        {{}, "Arial"},
    };
    for (const auto& c : cases) {
        auto& s = Settings();
        DesktopServices desktop;
        desktop.fonts = std::make_unique<FakeFonts>(c.withRussian);
        InstallDesktop(std::move(desktop));
        s.SetDefaults();
        EXPECT_EQ(s.CyrillicFontName, c.want);
        EXPECT_EQ(s.InterfaceFontName, c.want) << "the foreign language is Russian";
        EXPECT_EQ(s.InterfaceFont, (TFontRecord{c.want, 8, 0, clBlack, kDefaultCharset}));
        EXPECT_EQ(s.DictionaryFont, (TFontRecord{c.want, 12, 0, clBlack, kDefaultCharset}));
        EXPECT_EQ(s.WordListFont, s.InterfaceFont);
        EXPECT_EQ(s.EditFont, (TFontRecord{c.want, 10, 0, clBlack, kDefaultCharset}));
        EXPECT_EQ(s.UnknownFont, (TFontRecord{c.want, 10, 0, clRed, kDefaultCharset}));
        EXPECT_EQ(s.UntranslatedFont, (TFontRecord{c.want, 10, 0, clRed, kDefaultCharset}));
        EXPECT_EQ(s.AmbiguousFont, (TFontRecord{c.want, 10, 0, clTeal, kDefaultCharset}));
    }
}

TEST_F(UstawieniaTest, StartHiddenOnlyForTheDictionaryWindowWithSlashM) {
    struct Case {
        int mode;
        std::vector<std::string> params;
        bool hidden;
    };
    const Case cases[] = {
        {5, {"/m"}, true},   {6, {"/slzewpl", "/m"}, true}, {5, {"/M"}, false},
        {1, {"/m"}, false},  {5, {"a", "b", "/m"}, false},  {6, {}, false},
        {5, {"/m "}, false},
    };
    for (const auto& c : cases) {
        SetDirection(TTrybProgramu{c.mode});
        Settings().SetDefaults(c.params);
        EXPECT_EQ(Settings().StartHidden, c.hidden) << c.mode << " " << c.params.size();
    }
}

TEST_F(UstawieniaTest, LanguageOfSide) {
    SetDirection(kModeTranslatePlRu);
    const auto& s = Settings();
    for (int side : {0, 2, -1, 99}) EXPECT_EQ(s.LanguageOfSide(side), 0) << side;
    EXPECT_EQ(s.LanguageOfSide(1), 6);
    EXPECT_TRUE(s.IsTargetLanguage(6));
    EXPECT_FALSE(s.IsTargetLanguage(0));
}

// Runs a test body inside an empty temporary folder as the current folder.
class ResetDocumentTest : public UstawieniaTest {
  protected:
    void SetUp() override {
        UstawieniaTest::SetUp();
        dir_ = Root() / "documents";
        fs::create_directories(dir_);
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        UstawieniaTest::TearDown();
    }
    static void Touch(const char* name) { std::ofstream(name) << "x"; }

    fs::path dir_, previous_;
};

TEST_F(ResetDocumentTest, NamesTheFirstFreeNumber) {
    auto& s = Settings();
    s.SetDefaults();
    s.Documents[0].Flag1 = s.Documents[1].Flag2 = true;
    s.ResetDocument(5);
    EXPECT_EQ(s.Documents[0].FileName, "Dokument1.rtf");
    EXPECT_EQ(s.Documents[1].FileName, "Dokument1_pl.rtf");
    EXPECT_EQ(s.Documents[0].TextLanguage, 6);
    EXPECT_EQ(s.Documents[1].TextLanguage, 0);
    EXPECT_EQ(s.Documents[0].Format, 2);
    EXPECT_FALSE(s.Documents[0].Flag1);
    EXPECT_FALSE(s.Documents[1].Flag2);

    Touch("Dokument1.rtf");
    s.ResetDocument(0);
    EXPECT_EQ(s.Documents[0].FileName, "Dokument2.rtf");
    Touch("Dokument2_pl.rtf");
    s.ResetDocument(-1);
    EXPECT_EQ(s.Documents[0].FileName, "Dokument3.rtf");
    EXPECT_EQ(s.Documents[1].FileName, "Dokument3_pl.rtf");
}

TEST_F(ResetDocumentTest, OneSideLeavesTheOther) {
    auto& s = Settings();
    s.SetDefaults();
    s.Documents[0].FileName = "left.rtf";
    s.ResetDocument(1);
    EXPECT_EQ(s.Documents[0].FileName, "left.rtf");
    EXPECT_EQ(s.Documents[1].FileName, "Dokument1_pl.rtf");
}

TEST_F(UstawieniaTest, DefaultsFindTheDataFolderAndFillTheFormatLists) {
    auto& s = Settings();
    EXPECT_EQ(s.DataFolderPath, (Root() / "program").string() + "/")
        << "a new object uses the program folder";
    s.SetDefaults();
    s.SetDefaults(); // the lists are rebuilt, not filled twice
    EXPECT_EQ(s.DataFolderPath, (Root() / "data").string() + "/");
    EXPECT_TRUE(fs::is_directory(Root() / "data"));

    struct Case {
        const TFormatyPlikow& list;
        std::vector<int> kinds;
    };
    for (const auto& c : {Case{s.OpenFormats, {1, 2, 3, 4, 6}}, Case{s.SaveFormats, {2, 3, 4, 5, 6}}}) {
        ASSERT_EQ(c.list.Count(), static_cast<int>(c.kinds.size()));
        for (std::size_t i = 0; i < c.kinds.size(); ++i)
            EXPECT_EQ(c.list.GetItem(static_cast<int>(i))->DocKind, c.kinds[i]);
    }
    EXPECT_EQ(s.OpenFormats.GetItem(0)->Mask, "*.rtf;*.txt");
    EXPECT_EQ(s.SaveFormats.GetItem(3)->Extension, "doc");
    EXPECT_TRUE(s.SaveFormats.GetItem(4)->Extension.empty());
}

TEST_F(UstawieniaTest, InitUstawieniaStartsAfresh) {
    Settings().ArchiwumProcent = 7;
    InitUstawienia();
    EXPECT_EQ(Settings().ArchiwumProcent, 100);
}

} // namespace
