// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/untHtmlHelp.h"
#include "foundation/untSendKeys.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils.h"
#include "foundation/untUtilsTrans.h"
#include "platform/Desktop.h"
#include "platform/ErrorReport.h"
#include "tests/FolderVariables.h"
#include "tests/platform/TempFolder.h"

namespace pramik2 {
namespace {

namespace fs = std::filesystem;

// ---- scripted desktop

struct Script {
    std::vector<std::string> events; // what the services were asked to do, in order
    std::map<int, bool> down, toggled;
    std::map<unsigned char, std::pair<int, int>> layout; // char -> (virtual key, shift bits)
    std::map<std::string, std::uintptr_t> layouts;
    std::u16string clipboard;
    bool clipboardHasText = false;
    std::uint64_t tick = 1000;
    int pumps = 0;
    bool shellResult = true;
    std::string appHelpFile;
    bool htmlHelp = false;
    std::vector<int> faceCharsets;
    Control* focused = nullptr;
    Control* activeForm = nullptr;
};

class ScriptShell : public ShellService {
  public:
    explicit ScriptShell(Script& s) : s_(s) {}
    bool Open(std::string_view target, std::string_view folder) override {
        s_.events.push_back("open " + std::string(target) + " in " + std::string(folder));
        return s_.shellResult;
    }
    Script& s_;
};

class ScriptClipboard : public ClipboardService {
  public:
    explicit ScriptClipboard(Script& s) : s_(s) {}
    bool Clear() override {
        s_.events.push_back("clear");
        s_.clipboard.clear();
        s_.clipboardHasText = false;
        return true;
    }
    bool ReadText(std::u16string& text) override {
        s_.events.push_back("read");
        if (!s_.clipboardHasText) return false;
        text = s_.clipboard;
        return true;
    }
    Script& s_;
};

class ScriptKeyboard : public KeyboardService {
  public:
    explicit ScriptKeyboard(Script& s) : s_(s) {}
    std::uintptr_t LoadLayout(std::string_view id) override {
        s_.events.push_back("layout " + std::string(id));
        auto it = s_.layouts.find(std::string(id));
        return it == s_.layouts.end() ? 0 : it->second;
    }
    bool IsKeyDown(int vk) override { return s_.down[vk]; }
    bool IsKeyToggled(int vk) override { return s_.toggled[vk]; }
    bool KeyOfChar(unsigned char ch, int& vk, int& shift) override {
        auto it = s_.layout.find(ch);
        if (it == s_.layout.end()) return false;
        vk = it->second.first;
        shift = it->second.second;
        return true;
    }
    bool SendKey(int vk, bool down) override {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02X%s", vk, down ? "v" : "^");
        s_.events.push_back(buf);
        // Pressing Ctrl+C over a "foreign window" copies its selection.
        if (vk == 0x43 && down && s_.down[kVkControl]) {
            s_.clipboard = u"wybrany tekst";
            s_.clipboardHasText = true;
        }
        if (vk == kVkControl) s_.down[vk] = down;
        return true;
    }
    Script& s_;
};

class ScriptHelp : public HelpService {
  public:
    explicit ScriptHelp(Script& s) : s_(s) {}
    std::string ApplicationHelpFile() override { return s_.appHelpFile; }
    bool ShowWinHelpContext(int context) override {
        s_.events.push_back("winhelp " + std::to_string(context));
        return true;
    }
    bool HtmlHelpPresent() override { return s_.htmlHelp; }
    bool ShowHtmlHelpContext(std::string_view file, int context) override {
        s_.events.push_back("htmlhelp " + std::string(file) + " " + std::to_string(context));
        return true;
    }
    Script& s_;
};

class ScriptFonts : public FontService {
  public:
    explicit ScriptFonts(Script& s) : s_(s) {}
    std::vector<int> FaceCharsets(std::string_view face) override {
        return face == "Arial" ? s_.faceCharsets : std::vector<int>{};
    }
    Script& s_;
};

class ScriptWindows : public WindowService {
  public:
    explicit ScriptWindows(Script& s) : s_(s) {}
    Control* FocusedControl() override { return s_.focused; }
    Control* ActiveForm() override { return s_.activeForm; }
    void ShowHintWindow(Control&, int x, int y) override {
        s_.events.push_back("hint at " + std::to_string(x) + "," + std::to_string(y));
    }
    bool LoadApplicationIcon(std::string_view name) override {
        s_.events.push_back("icon " + std::string(name));
        return true;
    }
    void ProcessMessages() override { ++s_.pumps; }
    std::uint64_t TickCount() override { return s_.tick; }
    void Idle() override { s_.tick += 10; }
    Script& s_;
};

class FakeControl : public Control {
  public:
    FakeControl(ControlKind kind, int helpContext = 0, Control* parent = nullptr)
        : kind_(kind), help_(helpContext), parent_(parent) {}
    ControlKind Kind() const override { return kind_; }
    Control* Parent() const override { return parent_; }
    int HelpContext() const override { return help_; }
    bool Visible() const override { return visible; }
    int Top() const override { return top; }
    int Height() const override { return height; }
    void SetTop(int t) override { top = t; }
    void SetHint(std::string_view text) override { hint = text; }
    void SetShowHint(bool show) override { showHint = show; }
    void ClientToScreen(int& x, int& y) const override {
        x += 100;
        y += 200;
    }
    bool visible = true;
    int top = 0, height = 0;
    std::string hint;
    bool showHint = false;

  private:
    ControlKind kind_;
    int help_;
    Control* parent_;
};

class PlatformHelpersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DesktopServices d;
        d.shell = std::make_unique<ScriptShell>(s);
        d.clipboard = std::make_unique<ScriptClipboard>(s);
        d.keyboard = std::make_unique<ScriptKeyboard>(s);
        d.help = std::make_unique<ScriptHelp>(s);
        d.fonts = std::make_unique<ScriptFonts>(s);
        d.windows = std::make_unique<ScriptWindows>(s);
        InstallDesktop(std::move(d));
    }
    void TearDown() override { ResetDesktop(); }
    Script s;
};

// Gives a folder variable for one test (nullopt: unset).
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) { folders_.Set(name, std::move(value)); }

  private:
    test::FolderVariables folders_;
};

// ---- keyboard

TEST(ModifierBits, ConvertBothWays) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 4}, {2, 1}, {4, 2}, {7, 7}, {3, 5}, {6, 3}};
    for (const auto& [shiftState, modifiers] : cases) {
        EXPECT_EQ(ShiftStateToModifiers(shiftState), modifiers) << shiftState;
        EXPECT_EQ(ModifiersToShiftState(modifiers), shiftState) << modifiers;
    }
}

TEST_F(PlatformHelpersTest, KeyboardShiftStateTreatsCapsLockAsShift) {
    struct Case {
        bool shift, caps, ctrl, alt;
        int state;
    };
    const Case cases[] = {
        {false, false, false, false, 0}, {true, false, false, false, 1}, {false, true, false, false, 1},
        {true, true, false, false, 0},   {false, false, true, false, 4}, {false, false, false, true, 2},
        {true, false, true, true, 7},
    };
    for (const auto& c : cases) {
        s.down[kVkShift] = c.shift;
        s.toggled[kVkCapital] = c.caps;
        s.down[kVkControl] = c.ctrl;
        s.down[kVkMenu] = c.alt;
        EXPECT_EQ(KeyboardShiftState(), c.state) << c.shift << c.caps << c.ctrl << c.alt;
    }
}

TEST_F(PlatformHelpersTest, LayoutOfEachLanguage) {
    s.layouts["00000419"] = 0x4190419;
    const std::pair<int, const char*> cases[] = {{2, "0000040c"}, {4, "00000410"}, {5, "0000040a"},
                                                 {6, "00000419"}, {0, "00000415"}, {1, "00000415"},
                                                 {7, "00000415"}};
    for (const auto& [lang, id] : cases) {
        s.events.clear();
        const auto handle = LoadKeyboardLayoutOf(lang);
        EXPECT_EQ(s.events, std::vector<std::string>{std::string("layout ") + id});
        EXPECT_EQ(handle, lang == 6 ? 0x4190419u : 0u);
    }
}

TEST_F(PlatformHelpersTest, SendKeyCodesEvents) {
    s.layout[0xA5] = {0x41, 1}; // 'Ą' is Shift+A under this layout
    s.layout['z'] = {0x5A, 0};
    struct Case {
        const char* label;
        std::string codes;
        std::vector<std::string> events;
        bool ok;
    };
    const Case cases[] = {
        {"virtual key", "C", {"43v", "43^"}, true},
        {"table key", "\xF0\xF9", {"24v", "24^", "2Ev", "2E^"}, true},
        {"function keys", "\xE4\xEF", {"70v", "70^", "7Bv", "7B^"}, true},
        {"modifiers", "\xFA\xFB\xFC\xFD\xFE\xFF", {"10v", "10^", "11v", "11^", "12v", "12^"}, true},
        {"char needing shift", "\xA5", {"10v", "41v", "41^", "10^"}, true},
        {"char under a held modifier", "\xFC\xA5\xFD", {"11v", "41v", "41^", "11^"}, true},
        {"plain char", "z", {"5Av", "5A^"}, true},
        {"char without a key", "\xB3", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        s.events.clear();
        EXPECT_EQ(SendKeyCodes(c.codes), c.ok);
        EXPECT_EQ(s.events, c.events);
    }
}

TEST_F(PlatformHelpersTest, CopyForegroundSelectionUsesCtrlC) {
    s.down[kVkControl] = true; // still held from the hot key
    std::u16string text = u"old";
    EXPECT_TRUE(CopyForegroundSelection(text));
    EXPECT_EQ(text, u"wybrany tekst");
    EXPECT_EQ(s.events,
              (std::vector<std::string>{"clear", "11^", "11v", "43v", "43^", "11^", "read", "clear"}));
    EXPECT_GT(s.pumps, 1);
    EXPECT_TRUE(s.clipboard.empty());
}

TEST(HeadlessDesktop, FailsHonestly) {
    ResetDesktop();
    std::u16string text = u"old";
    EXPECT_FALSE(CopyForegroundSelection(text));
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(LoadKeyboardLayoutOf(6), 0u);
    EXPECT_FALSE(SendKeyCodes("C"));
    EXPECT_FALSE(SendTextByMail(u"x"));
    EXPECT_FALSE(LoadApplicationIcon("MAINICON"));
    EXPECT_FALSE(FontHasCharset("Arial", "RUSSIAN_CHARSET"));
    EXPECT_FALSE(ShowHelpTopic("pomoc.chm", 1, false, "", false));
}

TEST_F(PlatformHelpersTest, WaitProcessingMessages) {
    WaitProcessingMessages(-1);
    EXPECT_EQ(s.pumps, 0);
    EXPECT_EQ(s.tick, 1000u);
    WaitProcessingMessages(50);
    EXPECT_GT(s.tick, 1050u);
    EXPECT_GE(s.pumps, 6); // events are handled all through the wait
}

// ---- help

TEST_F(PlatformHelpersTest, ShowHelpTopicChoosesTheViewer) {
    test::TempFolder program{"helpprog"};
    std::ofstream(program.path() / "alt.chm") << "x";
    ScopedEnv env("PRAMIK2_PROGRAM_DIR", program.str());
    FakeControl form(ControlKind::Form, 1200);
    FakeControl panel(ControlKind::Other, 0, &form);
    FakeControl edit(ControlKind::Other, 0, &panel);
    FakeControl orphan(ControlKind::Other, 0, nullptr);

    struct Case {
        const char* label;
        std::string appHelp;
        bool html;
        int context;
        bool fromFocus;
        Control* focused;
        const char* alt;
        bool prefer;
        std::string expected;
    };
    const std::string shellIn = " in " + program.str();
    const Case cases[] = {
        {"context below 1000 goes to the shell", "", true, 500, false, nullptr, "", false,
         "open main.chm" + shellIn},
        {"html help at 1000", "", true, 1000, false, nullptr, "", false, "htmlhelp main.chm 1000"},
        {"html help absent", "", false, 1500, false, nullptr, "", false, "open main.chm" + shellIn},
        {"old-style help file", "APP.HLP", true, 1500, false, nullptr, "", false, "winhelp 1500"},
        {"old-style file, context 0", "app.hlp", true, 0, false, nullptr, "", false,
         "open main.chm" + shellIn},
        {"context from the parents", "", true, 5, true, &edit, "", false, "htmlhelp main.chm 1200"},
        {"no context anywhere becomes 1", "", true, 5000, true, &orphan, "", false,
         "open main.chm" + shellIn},
        {"alternative present", "", true, 1000, false, nullptr, "alt.chm", true, "htmlhelp alt.chm 1000"},
        {"alternative missing", "", true, 1000, false, nullptr, "gone.chm", true, "htmlhelp main.chm 1000"},
        {"alternative not preferred", "", true, 1000, false, nullptr, "alt.chm", false,
         "htmlhelp main.chm 1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        s.events.clear();
        s.appHelpFile = c.appHelp;
        s.htmlHelp = c.html;
        s.focused = c.focused;
        EXPECT_TRUE(ShowHelpTopic("main.chm", c.context, c.fromFocus, c.alt, c.prefer));
        EXPECT_EQ(s.events, std::vector<std::string>{c.expected});
    }
    // Without a focused control the active form gives the context.
    s.events.clear();
    s.focused = nullptr;
    s.activeForm = &form;
    ShowHelpTopic("main.chm", 1, true, "", false);
    EXPECT_EQ(s.events, std::vector<std::string>{"htmlhelp main.chm 1200"});
}

// ---- folders

TEST(Folders, DataFolderIsCreatedOrReportedMissingButNeverTheProgramFolder) {
    test::TempFolder tmp{"datafolder"};
    ScopedEnv program("PRAMIK2_PROGRAM_DIR", tmp.str() + "program");
    {
        ScopedEnv data("PRAMIK2_DATA_DIR", tmp.str() + "deep/user");
        std::string folder;
        DataFolder(14, folder);
        EXPECT_EQ(folder, tmp.str() + "deep/user/");
        EXPECT_TRUE(fs::is_directory(tmp.path() / "deep/user"));
        DataFolder(9, folder);
        EXPECT_EQ(folder, tmp.str() + "program/");
        DataFolder(13, folder); // a product without a folder name of its own
        EXPECT_EQ(folder, tmp.str() + "program/");
    }
    {
        std::ofstream(tmp.path() / "blocker") << "x";
        ScopedEnv data("PRAMIK2_DATA_DIR", tmp.str() + "blocker/user");
        std::vector<std::string> reports;
        SetErrorReportHook([&](std::string_view m) { reports.emplace_back(m); });
        std::string folder;
        DataFolder(14, folder);
        SetErrorReportHook({});
        EXPECT_EQ(folder, "");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("blocker/user"), std::string::npos) << reports[0];
    }
    {
        ScopedEnv noData("PRAMIK2_DATA_DIR", std::nullopt);
        ScopedEnv xdg("XDG_DATA_HOME", tmp.str() + "xdg");
        std::string folder;
        DataFolder(14, folder);
        EXPECT_EQ(folder, tmp.str() + "xdg/Pramik2/");
        std::string appData;
        SpecialFolderPath(kCSIDL_APPDATA, appData);
        EXPECT_EQ(appData, tmp.str() + "xdg/");
    }
}

TEST(Folders, SpecialFolderFromTheSettingsStore) {
    test::TempFolder tmp{"special"};
    ScopedEnv config("PRAMIK2_CONFIG_DIR", tmp.str());
    std::string path = "x";
    SpecialFolderPath(kCSIDL_COMMON_DESKTOPDIRECTORY, path);
    EXPECT_EQ(path, "");
    std::unique_ptr<Registry> reg;
    ASSERT_TRUE(OpenRegKey(reg, HKEY_CURRENT_USER,
                           "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", false));
    reg->WriteString("Desktop", "/home/ala/Pulpit");
    ASSERT_TRUE(CloseRegKey(reg));
    SpecialFolderPath(kCSIDL_COMMON_DESKTOPDIRECTORY, path);
    EXPECT_EQ(path, "/home/ala/Pulpit/");
}

// ---- mail

TEST(Mail, BodyIsPercentEncodedUtf8) {
    const std::pair<std::u16string, std::string> cases[] = {
        {u"line1\r\nline2", "line1%0d%0aline2"},
        {u"a&b#c%d+e f", "a%26b%23c%25d%2be%20f"},
        {u"мир", "%d0%bc%d0%b8%d1%80"},
        {u"żółw", "%c5%bc%c3%b3%c5%82w"},
        {u"ok-._~", "ok-._~"},
        {u"\U0001F600", "%f0%9f%98%80"},
        {std::u16string(1, char16_t(0xD800)), "%ef%bf%bd"},
        {u"", ""},
    };
    for (const auto& [text, body] : cases) EXPECT_EQ(MailToAddress(text), "mailto:?subject=&body=" + body);
}

TEST_F(PlatformHelpersTest, SendTextByMailOpensTheAddress) {
    EXPECT_TRUE(SendTextByMail(u"a b"));
    EXPECT_EQ(s.events, std::vector<std::string>{"open mailto:?subject=&body=a%20b in "});
    s.shellResult = false;
    EXPECT_FALSE(SendTextByMail(u"a b"));
}

// ---- displayable language

TEST(DisplayableLanguage, FollowsTheSystemLanguage) {
    struct Case {
        int locale; // the system's locale at start-up
        int language;
        bool force;
        int foreign;
        int expected;
    };
    const Case cases[] = {
        {0x0415, 6, false, 6, 0}, // Polish system cannot show Russian: the native language
        {0x0415, 6, true, 6, 6},  // unless forced
        {0x0419, 6, false, 6, 6}, // a Russian system can
        {0x0419, 0, false, 6, 6}, // and shows the foreign language for any other
        {0x0415, 0, false, 6, 0}, // the system's own language
        {0x0415, 3, false, 3, 3}, // foreign language not Russian
    };
    for (const auto& c : cases) {
        InitUtils(c.locale);
        EXPECT_EQ(EffectiveAnsiLanguageOf(c.language, c.force, c.foreign, 0), c.expected)
            << c.locale << " " << c.language << " " << c.force;
        EXPECT_EQ(PickDisplayableTextOf(c.language, c.force, "obcy", "rodzimy", c.foreign, 0),
                  c.expected == c.foreign ? "obcy" : "rodzimy");
    }
    InitUtils();
}

TEST(DisplayableLanguage, UsesThisProductsLanguages) {
    InitStaleApp();
    ASSERT_TRUE(SetAppId(14, 2, 0, 1));
    InitUtils(0x0415);
    EXPECT_EQ(EffectiveAnsiLanguage(6, false), 0);
    EXPECT_EQ(PickDisplayableText(6, true, "obcy", "rodzimy"), "obcy");
    EXPECT_EQ(PickDisplayableText(6, false, "obcy", "rodzimy"), "rodzimy");
    InitUtils(0x0419);
    EXPECT_EQ(EffectiveAnsiLanguage(0, false), 6);
    InitUtils();
    InitStaleApp();
}

// ---- fonts, hints, layout

TEST_F(PlatformHelpersTest, FontCharsets) {
    s.faceCharsets = {0, 238, 204, 99};
    std::vector<std::string> list{"kept"};
    EnumFontCharsets("Arial", list);
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "ANSI_CHARSET", "EASTEUROPE_CHARSET", "RUSSIAN_CHARSET",
                                              "Unknown charset 99"}));
    EXPECT_TRUE(FontHasCharset("Arial", "russian_charset"));
    EXPECT_FALSE(FontHasCharset("Arial", "GREEK_CHARSET"));
    EXPECT_FALSE(FontHasCharset("Tahoma", "RUSSIAN_CHARSET"));
}

TEST_F(PlatformHelpersTest, HintsAndIcon) {
    FakeControl c(ControlKind::Other);
    ShowHintTextAt(c, 3, 4, "podpowiedź");
    EXPECT_EQ(c.hint, "podpowiedź");
    EXPECT_TRUE(c.showHint);
    EXPECT_EQ(s.events, std::vector<std::string>{"hint at 103,204"});
    s.events.clear();
    EXPECT_FALSE(LoadApplicationIcon(""));
    EXPECT_TRUE(LoadApplicationIcon("IKONA"));
    EXPECT_EQ(s.events, std::vector<std::string>{"icon IKONA"});
}

TEST(Layout, PlaceBelow) {
    struct Case {
        ControlKind kind;
        bool visible;
        int expectedTop;
    };
    const Case cases[] = {
        {ControlKind::GroupBox, true, 10 + 30 + 8},  {ControlKind::CheckBox, true, 10 + 30 + 20},
        {ControlKind::ComboBox, true, 10 + 30 + 24}, {ControlKind::Other, true, 77},
        {ControlKind::CheckBox, false, 10},          {ControlKind::Other, false, 10},
    };
    for (const auto& c : cases) {
        FakeControl control(c.kind);
        control.top = 10;
        control.height = 30;
        control.visible = c.visible;
        FakeControl box(ControlKind::GroupBox);
        box.top = 77;
        PlaceBelow(box, control);
        EXPECT_EQ(box.top, c.expectedTop) << static_cast<int>(c.kind) << c.visible;
    }
}

} // namespace
} // namespace pramik2
