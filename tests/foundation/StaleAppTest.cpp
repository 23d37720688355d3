// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "foundation/Cp1250Lit.h"
#include "foundation/untInitAppTrans.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "platform/ErrorReport.h"

using namespace pramik2;
using namespace pramik2::literals;

namespace {

class StaleApp : public ::testing::Test {
  protected:
    void SetUp() override {
        InitUtils();
        InitStaleApp();
        InitAppTrans();
    }
};

TEST_F(StaleApp, StartUpFixesProduct14) {
    EXPECT_EQ(AppId, 14);
    EXPECT_EQ(VersionMajor, 2);
    EXPECT_EQ(VersionMinor, 0);
    EXPECT_EQ(Release, 1);
    EXPECT_EQ(ForeignLanguage, 6);
    EXPECT_EQ(NativeLanguage, 0);
    EXPECT_EQ(DefaultInterfaceLanguage, 0);
    EXPECT_EQ(InterfaceLanguage, 0);
    EXPECT_EQ(VersionSuffix, " 2");
    EXPECT_NE(MsgTransDodajDoSU, 0u);
    EXPECT_NE(MsgTransDodajDoSU, MsgTransUsunZSU);
}

TEST_F(StaleApp, VersionSuffixRule) {
    struct Case {
        int major, minor;
        const char* want;
    };
    const Case cases[] = {
        {2, 0, " 2"}, {2, 5, " 2.5"}, {1, 0, ""}, {1, 1, ""}, {1, 2, " 1.2"}, {3, 1, " 3"}, {0, 0, ""},
    };
    for (const auto& c : cases) {
        SetAppId(14, c.major, c.minor, 1);
        EXPECT_EQ(VersionSuffix, c.want) << c.major << "." << c.minor;
    }
}

TEST_F(StaleApp, DirectionFollowsTheParityOfTheMode) {
    struct Case {
        int mode, partner;
        unsigned char source, target, sourceAlphabet, targetAlphabet;
    };
    const Case cases[] = {
        {1, 2, 6, 0, 9, 4}, {2, 1, 0, 6, 4, 9}, {3, 4, 6, 0, 9, 4}, {4, 3, 0, 6, 4, 9},
        {5, 6, 6, 0, 9, 4}, {6, 5, 0, 6, 4, 9}, {7, 8, 6, 0, 9, 4}, {8, 7, 0, 6, 4, 9},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SetDirection(TTrybProgramu{c.mode})) << c.mode;
        EXPECT_EQ(ProgramMode, c.mode);
        EXPECT_EQ(PartnerMode, c.partner) << c.mode;
        EXPECT_EQ(SourceLanguage, c.source) << c.mode;
        EXPECT_EQ(TargetLanguage, c.target) << c.mode;
        EXPECT_EQ(SourceAlphabet, c.sourceAlphabet) << c.mode;
        EXPECT_EQ(TargetAlphabet, c.targetAlphabet) << c.mode;
        EXPECT_FALSE(ModeCaptions(14, c.mode).empty());
        EXPECT_EQ(ModeCaption, std::string(ModeCaptions(14, c.mode)) + " 2") << c.mode;
    }
    EXPECT_EQ(ModeCaptions(14, 7), ModeCaptions(14, 8));
    EXPECT_NE(ModeCaptions(14, 1), ModeCaptions(14, 2));
}

TEST_F(StaleApp, DirectionRebuildsTheLetterSetsOfTheSource) {
    SetDirection(kModeTranslateRuPl);
    EXPECT_TRUE(Letters().Has('\''));
    EXPECT_TRUE(Letters().Has('$'));
    SetDirection(kModeTranslatePlRu);
    EXPECT_FALSE(Letters().Has('\''));
    EXPECT_FALSE(Letters().Has('$'));
}

// A mode outside 1..8 would make every per-mode table be read out of range.
TEST_F(StaleApp, ModeOutsideOneToEightIsRefusedAndChangesNothing) {
    SetDirection(kModeTranslatePlRu);
    for (int bad : {0, 9, -1, -2, 100, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(SetDirection(TTrybProgramu{bad})) << bad;
        EXPECT_EQ(ProgramMode, 2);
        EXPECT_EQ(PartnerMode, 1);
        EXPECT_EQ(SourceLanguage, 0);
        EXPECT_EQ(TargetLanguage, 6);
    }
}

TEST_F(StaleApp, UnknownProductIsReportedAndTablesStaySafe) {
    std::vector<std::string> reported;
    SetErrorReportHook([&](std::string_view m) { reported.emplace_back(m); });
    for (int bad : {0, 16, -1, 99, INT_MAX}) {
        InitStaleApp();
        SetAppId(14, 2, 0, 1);
        reported.clear();
        EXPECT_FALSE(SetAppId(bad, 2, 0, 1)) << bad;
        EXPECT_EQ(reported, std::vector<std::string>{"Unknown AppId !"}) << bad;
        EXPECT_EQ(AppId, bad);
        EXPECT_EQ(ForeignLanguage, 6) << "kept as it was";
        ASSERT_TRUE(SetDirection(kModeTranslateRuPl));
        EXPECT_EQ(ModeCaption, " 2");
        for (int mode = -1; mode <= 9; ++mode) {
            EXPECT_TRUE(ModeKeys(AppId, mode).empty());
            EXPECT_TRUE(UserDictionaryFileNames(AppId, mode).empty());
            EXPECT_TRUE(IconResourceNames(AppId, mode).empty());
        }
        EXPECT_TRUE(ProductKeys(AppId).empty());
        EXPECT_TRUE(DefaultProfiles(AppId).empty());
        EXPECT_EQ(AllowedWorkModes(AppId), 0u);
    }
    reported.clear();
    EXPECT_TRUE(SetAppId(1, 2, 0, 1)) << "a product of the line, though not this one";
    EXPECT_TRUE(reported.empty());
    SetErrorReportHook({});
}

TEST_F(StaleApp, PerModeTablesOfProduct14) {
    struct Row {
        const char *modeKey, *listKey, *userDict, *notes, *icon;
    };
    const Row rows[8] = {
        {"SOFTWARE\\Zelvia\\Morvek\\RusPol", "SOFTWARE\\Zelvia\\Morvek\\RusPol", "ruspol2.su", "", "TRRUPL"},
        {"SOFTWARE\\Zelvia\\Morvek\\PolRus", "SOFTWARE\\Zelvia\\Morvek\\PolRus", "polrus2.su", "", "TRPLRU"},
        {"SOFTWARE\\Zelvia\\Morvek\\RusPolInternet", "SOFTWARE\\Zelvia\\Morvek\\RusPol", "ruspol2.su", "",
         "TRRUPL"},
        {"SOFTWARE\\Zelvia\\Morvek\\PolRusInternet", "SOFTWARE\\Zelvia\\Morvek\\PolRus", "polrus2.su", "",
         "TRPLRU"},
        {"SOFTWARE\\Zelvia\\Morvek\\SlZewRusPol", "SOFTWARE\\Zelvia\\Morvek\\RusPol", "ruspolsz2.su",
         "notrupl2.dat", "SLRUPL"},
        {"SOFTWARE\\Zelvia\\Morvek\\SlZewPolRus", "SOFTWARE\\Zelvia\\Morvek\\PolRus", "polrussz2.su",
         "notplru2.dat", "SLPLRU"},
        {"SOFTWARE\\Zelvia\\Morvek\\TransPlik", "SOFTWARE\\Zelvia\\Morvek\\RusPol", "ruspol2.su", "",
         "TRRUPL"},
        {"SOFTWARE\\Zelvia\\Morvek\\TransPlik", "SOFTWARE\\Zelvia\\Morvek\\PolRus", "polrus2.su", "",
         "TRPLRU"},
    };
    for (int mode = 1; mode <= 8; ++mode) {
        const Row& r = rows[mode - 1];
        EXPECT_EQ(ModeKeys(14, mode), r.modeKey) << mode;
        EXPECT_EQ(UserDictionaryListKeys(14, mode), r.listKey) << mode;
        EXPECT_EQ(UserDictionaryFileNames(14, mode), r.userDict) << mode;
        EXPECT_EQ(NotesFileNames(14, mode), r.notes) << mode;
        EXPECT_EQ(IconResourceNames(14, mode), r.icon) << mode;
    }
    EXPECT_TRUE(ModeKeys(13, 1).empty());
    EXPECT_TRUE(ModeKeys(15, 1).empty());
}

TEST_F(StaleApp, PerProductTablesOfProduct14) {
    EXPECT_EQ(ProductKeys(14), "SOFTWARE\\Zelvia\\Morvek2");
    EXPECT_EQ(DataFolderNames(14), "Pramik2");
    const char* autosave[] = {"toprupl.rtf", "botrupl.rtf", "topplru.rtf", "botplru.rtf"};
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(AutosaveFileNames(14, n), autosave[n - 1]);
    EXPECT_TRUE(AutosaveFileNames(14, 0).empty());
    EXPECT_TRUE(AutosaveFileNames(14, 5).empty());
    EXPECT_EQ(DictionaryHelpFiles(14), "sl_zew.chm");
    EXPECT_EQ(DictionaryHelpFilesAlt(14), "sl_zew.chm");
    EXPECT_EQ(TranslatorHelpFiles(14), TranslatorHelpFilesAlt(14));
    EXPECT_EQ(GrammarHelpFiles(14, 1), "rus_gram.chm");
    EXPECT_TRUE(GrammarHelpFiles(14, 2).empty());
    EXPECT_TRUE(GrammarHelpFiles(14, 3).empty());
    EXPECT_EQ(GrammarHelpContexts(14, 1), 0);
    EXPECT_FALSE(ProductTitles(14, 1).empty());
    EXPECT_FALSE(ProductTitles(14, 2).empty());
    EXPECT_TRUE(ProductTitles(14, 3).empty());
    EXPECT_EQ(AllowedWorkModes(14), 0x7FFu);

    const auto profiles = DefaultProfiles(14);
    ASSERT_EQ(profiles.size(), 56u);
    EXPECT_EQ(profiles[0], 0);
    EXPECT_EQ(profiles[1], 48);
    EXPECT_EQ(profiles[3], 58);
    EXPECT_EQ(profiles[55], 45);
    const std::set<int> distinct(profiles.begin(), profiles.end());
    EXPECT_EQ(distinct.size(), 56u);
    for (int absent : {56, 57}) EXPECT_EQ(distinct.count(absent), 0u) << absent;
}

TEST_F(StaleApp, PerLanguageTables) {
    EXPECT_EQ(ImportPartOfSpeechLetters(0), "rcpezmswn");
    EXPECT_EQ(ImportPartOfSpeechLetters(6), "rcpezmswn");
    EXPECT_EQ(QualifierListFiles(0), "pol.sk");
    EXPECT_EQ(QualifierListFiles(6), "rus.sk");
    EXPECT_EQ(DataListFiles(0), "pol.str");
    EXPECT_EQ(DataListFiles(6), "rus.str");
    EXPECT_EQ(FlagBitmapNames(0), "FLAGA_PL");
    EXPECT_EQ(FlagBitmapNames(6), "FLAGA_RU");
    EXPECT_EQ(TranslateImageIndex(0, 6), 46);
    EXPECT_EQ(TranslateImageIndex(6, 0), 45);
    EXPECT_EQ(FixedPhrases2(0), "<mieć za>"_cp.view());
    EXPECT_EQ(QuestionPhrases(0), "<kto to><co to><kto tam>");
    EXPECT_TRUE(FixedPhrases(6).empty());
    EXPECT_TRUE(QuestionPhrases(6).empty());

    // Russian lists are in the internal transliteration, byte for byte.
    EXPECT_TRUE(LanguageMarkerWords(6).starts_with("<\xE2><vy><men\xE2><\xE8to>"));
    EXPECT_NE(FrequentWords(6).find("<tam >"), std::string_view::npos);
    EXPECT_NE(FrequentWords(6).find("<l\xFB"
                                    "di>"),
              std::string_view::npos);
    EXPECT_NE(FrequentWords(0).find("<my\x9Cle\xE6>"), std::string_view::npos);
    EXPECT_TRUE(FixedPhrases(0).starts_with("<nie ma><z si\xB3\xB9><z tego>"));

    for (int lang : {-1, 1, 5, 7, 8, 255}) {
        EXPECT_TRUE(FrequentWords(lang).empty()) << lang;
        EXPECT_TRUE(QualifierListFiles(lang).empty()) << lang;
        EXPECT_EQ(TranslateImageIndex(lang, 0), -1) << lang;
    }
}

TEST_F(StaleApp, KeyboardMaps) {
    struct Row {
        const TMapKeysInfo& map;
        std::string_view code;
        int count, charset;
    };
    const Row rows[] = {
        {KeyboardMaps(0), "PL", 9, 238},
        {KeyboardMaps(6), "RU", 35, 204},
        {RussianAltKeyboardMap(), "RUALT", 39, 204},
    };
    for (const auto& r : rows) {
        EXPECT_TRUE(r.map.Active) << r.code;
        EXPECT_FALSE(r.map.OfferUnicodeFont);
        EXPECT_FALSE(r.map.OfferSimilarLetters);
        EXPECT_EQ(r.map.LangCode, r.code);
        EXPECT_EQ(r.map.KeyCount, r.count);
        EXPECT_EQ(r.map.Charset, r.charset);
        EXPECT_EQ(r.map.SimilarCharset, 238);
        for (std::size_t k = 0; k < r.map.Keys.size(); ++k) {
            const bool used = static_cast<int>(k) < r.count;
            EXPECT_EQ(!r.map.Keys[k].ShortCut.empty(), used) << r.code << " key " << k + 1;
            EXPECT_EQ(r.map.Keys[k].Lower != 0, used) << r.code << " key " << k + 1;
        }
    }
    struct Key {
        const TMapKeysInfo& map;
        int number;
        std::string_view shortcut;
        int upper, lower, similar;
    };
    const Key keys[] = {
        {KeyboardMaps(0), 1, "Ctrl+Alt+A", 0xA5, 0xB9, 0xA5},
        {KeyboardMaps(0), 8, "Ctrl+Alt+X", 0x8F, 0x9F, 0x8F},
        {KeyboardMaps(0), 9, "Ctrl+Alt+Z", 0xAF, 0xBF, 0xAF},
        {KeyboardMaps(6), 3, "W", 0xC2, 0xE2, 0},
        {KeyboardMaps(6), 7, "Ctrl+Alt+E", 0xA8, 0xB8, 0},
        {KeyboardMaps(6), 30, "\\", 0xDC, 0xFC, 0},
        {KeyboardMaps(6), 33, "Ctrl+Alt+A", 0xDF, 0xFF, 0},
        {KeyboardMaps(6), 35, "X", 0xD5, 0xF5, 0},
        {RussianAltKeyboardMap(), 1, "F", 0xC0, 0xE0, 0},
        {RussianAltKeyboardMap(), 7, "`", 0xA8, 0xB8, 0},
        {RussianAltKeyboardMap(), 31, "'", 0xDD, 0xFD, 0},
        {RussianAltKeyboardMap(), 34, "Shift+2", '"', '"', 0},
        {RussianAltKeyboardMap(), 39, "Shift+/", ',', ',', 0},
    };
    for (const auto& k : keys) {
        const TMapKey& key = k.map.Keys[static_cast<std::size_t>(k.number - 1)];
        EXPECT_EQ(key.ShortCut, k.shortcut) << k.map.LangCode << k.number;
        EXPECT_EQ(key.Upper, k.upper) << k.map.LangCode << k.number;
        EXPECT_EQ(key.Lower, k.lower) << k.map.LangCode << k.number;
        EXPECT_EQ(key.SimilarUpper, k.similar) << k.map.LangCode << k.number;
    }
    for (int lang : {-1, 1, 2, 5, 7, 8}) EXPECT_FALSE(KeyboardMaps(lang).Active) << lang;
}

TEST_F(StaleApp, QualifierCodeOfLabel) {
    struct Case {
        std::string label;
        int code;
    };
    const Case cases[] = {
        {"mz", 27}, {"z", 27},   {"zo", 44},  {"ar", 1},  {"17", 17},    {"qq", 0},
        {"A", 62},  {"a", 0},    {"e", 8},    {"cz", 61}, {"\xBFg", 45}, {"58", 58},
        {"", 0},    {"300", 44}, {"-1", 255}, {"wl", 57}, {"gmt", 49},   {"12a", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(QualifierCodeOfLabel(14, 6, c.label), c.code) << c.label;
}

TEST_F(StaleApp, QualifierSetToText) {
    EXPECT_EQ(QualifierSetToText(ByteSet{}), "");
    EXPECT_EQ(QualifierSetToText(ByteSet{0}), "+0 ");
    EXPECT_EQ(QualifierSetToText(ByteSet{255, 3, 27}), "+3 +27 +255 ");
}

} // namespace
