// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>

#include "foundation/untInitAppTrans.h"
#include "foundation/untKeyboardInput.h"
#include "foundation/untPytanie.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils.h"

using namespace pramik2;

namespace {

class KeyboardInput : public ::testing::Test {
  protected:
    void SetUp() override {
        InitUtils();
        InitStaleApp();
        InitAppTrans();
        for (int lang = 0; lang < 8; ++lang) {
            const TMapKeysInfo& m = KeyboardMaps(lang);
            for (int i = 0; i < m.KeyCount; ++i) lists[lang][0].emplace_back(m.Keys[i].ShortCut);
        }
        const TMapKeysInfo& alt = RussianAltKeyboardMap();
        for (int i = 0; i < alt.KeyCount; ++i) lists[6][1].emplace_back(alt.Keys[i].ShortCut);
        enabled.fill(true);
        tabs.fill(1);
        maps = {&lists, &enabled, &tabs};
    }
    std::array<std::array<std::vector<std::string>, 2>, 8> lists;
    std::array<bool, 8> enabled{};
    std::array<std::int32_t, 8> tabs{};
    TKeyMapState maps;
};

TEST_F(KeyboardInput, ShortCutTexts) {
    const std::pair<std::pair<int, int>, std::string> cases[] = {
        {{'A', 0}, "A"},     {{'L', kCtrlBit | kAltBit | kShiftBit}, "Shift+Ctrl+Alt+L"},
        {{0xBC, 0}, ","},    {{'2', kShiftBit}, "Shift+2"},
        {{0xDC, 0}, "\\"},   {{0x70, kCtrlBit}, "Ctrl+F1"},
        {{0x10041, 0}, "A"}, // only the low 16 bits count
        {{0xFF, 0}, ""},
    };
    for (const auto& [in, text] : cases) EXPECT_EQ(ShortCutText(in.first, in.second), text) << text;
}

TEST_F(KeyboardInput, LettersOfTheMaps) {
    struct Case {
        int documentLanguage, format, tab, key, shift;
        unsigned char letter;
        int language;
    };
    const Case cases[] = {
        {6, 0, 1, 'A', 0, 0xE0, 6},                              // а
        {6, 0, 1, 'A', kShiftBit, 0xC0, 6},                      // А (Shift or Caps Lock)
        {6, 0, 1, 'E', kCtrlBit | kAltBit, 0xB8, 6},             // ё
        {6, 0, 1, 0xDC, 0, 0xFC, 6},                             // ь on the backslash key
        {6, 0, 2, 0xBC, 0, 0xE1, 6},                             // б on the comma key
        {6, 0, 2, '2', kShiftBit, '"', 6},                       // the double quote
        {6, 0, 2, '2', 0, 0, 6},                                 // a plain 2 is not mapped
        {0, 0, 1, 'L', kCtrlBit | kAltBit | kShiftBit, 0xA3, 0}, // Ł
        {0, 0, 1, 'L', 0, 0, 0},                                 // a plain L is not mapped
        {6, 3, 1, 'A', kCtrlBit | kAltBit, 0xB9, 0},             // Latin-letter format: Polish map
        {1, 0, 1, 'A', 0, 0, 1},                                 // no map for the language
    };
    for (const auto& c : cases) {
        tabs[6] = c.tab;
        const TMappedLetter m = FindMappedLetter(maps, c.documentLanguage, c.format, c.key, c.shift);
        EXPECT_EQ(m.Letter, c.letter) << c.documentLanguage << " " << c.key << " " << c.shift;
        EXPECT_EQ(m.Language, c.language);
    }
    enabled[6] = false;
    tabs[6] = 1;
    EXPECT_EQ(FindMappedLetter(maps, 6, 0, 'A', 0).Letter, 0) << "map switched off";
    EXPECT_EQ(FindMappedLetter(maps, 0, 3, 'A', kCtrlBit | kAltBit).Letter, 0xB9)
        << "a Latin-letter format uses the Polish map regardless";
}

TEST_F(KeyboardInput, TypedLetterSwallowsTheFollowingCharacter) {
    struct Ed : Editor {
        EditKind Kind() const override { return EditKind::Plain; }
        int Tag() const override { return 0; }
        bool ReadOnly() const override { return false; }
        void SetReadOnly(bool) override {}
        void ReplaceSelection(std::string_view t) override { typed += t; }
        void ReplaceSelectionWide(std::u16string_view) override {}
        void SendChar(unsigned char) override {}
        void SetSelectionCharset(int) override {}
        void SetSelectionOffset(int) override {}
        void SetSelectionAttributes(const EditTextAttributes&) override {}
        EditTextAttributes DefaultAttributes() const override { return {}; }
        std::uint32_t BackgroundColour() const override { return 0; }
        void AppendLine(std::string_view) override {}
        std::uintptr_t ActiveKeyboardLayout() const override { return 0; }
        void ActivateKeyboardLayout(std::uintptr_t) override {}
        std::string typed;
    } edit;
    ASSERT_TRUE(SetDirection(kModeTranslateRuPl)); // Russian to Polish: the source document is Russian
    TKeyInputFlags flags;
    TEditOutputSettings out;
    int key = 'A';
    EditKeyDown(edit, key, 0, 0, false, maps, flags, out);
    EXPECT_EQ(edit.typed, "\xE0");
    EXPECT_EQ(key, 'A') << "the key code is left unchanged";
    char16_t ch = u'a';
    EditKeyPress(ch, flags);
    EXPECT_EQ(ch, 0);
    ch = u'b';
    EditKeyPress(ch, flags);
    EXPECT_EQ(ch, u'b') << "only one character is swallowed";

    key = 20; // below 31: never mapped
    EditKeyDown(edit, key, 0, 0, false, maps, flags, out);
    EXPECT_FALSE(flags.KeyConsumed);
    EXPECT_EQ(edit.typed, "\xE0");
}

TEST_F(KeyboardInput, FirstRunQuestionIsAskedOnceInTheTranslatorModes) {
    auto s = std::make_unique<ScriptedQuestionService>();
    ScriptedQuestionService* script = s.get();
    InstallQuestionService(std::move(s));
    InitPytanie();
    script->Queue({mrYes, false});
    script->Queue({mrNo, false});

    bool ask = true;
    EXPECT_EQ(AskKeyboardLayoutOnFirstRun(ask, 3, std::nullopt), std::nullopt);
    EXPECT_TRUE(ask) << "mode 3 keeps the question for later";
    EXPECT_EQ(AskKeyboardLayoutOnFirstRun(ask, 1, std::nullopt), 2);
    EXPECT_FALSE(ask);
    EXPECT_EQ(AskKeyboardLayoutOnFirstRun(ask, 1, std::nullopt), std::nullopt);
    ask = true;
    EXPECT_EQ(AskKeyboardLayoutOnFirstRun(ask, 6, std::nullopt), 1);
    ASSERT_EQ(script->Shown.size(), 2u);
    EXPECT_TRUE(script->Shown[0].No.Visible);
    EXPECT_FALSE(script->Shown[0].Text.empty());

    DonePytanie();
    InstallQuestionService(nullptr);
}

} // namespace
