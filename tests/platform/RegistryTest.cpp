// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Registry.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/Cp1250Lit.h"
#include "platform/ErrorReport.h"
#include "tests/platform/TempFolder.h"

namespace pramik2 {
namespace {

using namespace pramik2::literals;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

std::vector<fs::path> DamagedCopies(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) out.push_back(e.path());
    return out;
}

class RegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetErrorReportHook([this](std::string_view m) { reports.emplace_back(m); });
    }
    void TearDown() override { SetErrorReportHook({}); }

    test::TempFolder dir{"registry"};
    std::vector<std::string> reports;
};

TEST_F(RegistryTest, ValuesSurviveInAFreshObjectWithTheirTypes) {
    {
        Registry reg(KEY_ALL_ACCESS, RegistryText::Windows1250, dir.str());
        ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Zelvia\\Morvek\\RusPol", true));
        reg.WriteInteger("TrybPracy", 7);
        reg.WriteInteger("Minus", -5);
        reg.WriteBool("PasekFormatowania", true);
        reg.WriteString("Plik0", "C:\\dok \"a\".txt");
        reg.WriteString("Empty", "");
        reg.CloseKey();
    }
    Registry reg(KEY_READ, RegistryText::Windows1250, dir.str());
    ASSERT_TRUE(reg.OpenKey("\\software\\ZELVIA\\morvek\\ruspol\\", false));
    EXPECT_EQ(reg.ReadInteger("TrybPracy"), 7);
    EXPECT_EQ(reg.ReadInteger("minus"), -5);
    EXPECT_TRUE(reg.ReadBool("PASEKFORMATOWANIA"));
    EXPECT_EQ(reg.ReadString("Plik0"), "C:\\dok \"a\".txt");
    EXPECT_EQ(reg.ReadString("Empty"), "");
    EXPECT_EQ(reg.GetDataType("Plik0"), RegDataType::String);
    EXPECT_EQ(reg.GetDataType("TrybPracy"), RegDataType::Integer);
    EXPECT_EQ(reg.GetDataType("Nothing"), RegDataType::None);
    EXPECT_EQ(reg.CurrentPath(), "SOFTWARE\\Zelvia\\Morvek\\RusPol");
    EXPECT_EQ(reg.GetValueNames(),
              (std::vector<std::string>{"TrybPracy", "Minus", "PasekFormatowania", "Plik0", "Empty"}));
}

TEST_F(RegistryTest, ReadsOfMissingOrMistypedValuesThrow) {
    Registry reg(KEY_ALL_ACCESS, RegistryText::Windows1250, dir.str());
    EXPECT_THROW(reg.ReadInteger("x"), RegistryError); // no key open
    ASSERT_TRUE(reg.OpenKey("K", true));
    reg.WriteString("S", "7");
    reg.WriteInteger("I", 7);
    EXPECT_THROW(reg.ReadInteger("S"), RegistryError);
    EXPECT_THROW(reg.ReadString("I"), RegistryError);
    EXPECT_THROW(reg.ReadInteger("Missing"), RegistryError);
    EXPECT_FALSE(reg.ValueExists("Missing"));
}

TEST_F(RegistryTest, ANameKeepsItsFirstCaseAndIsOneValue) {
    Registry reg(KEY_ALL_ACCESS, RegistryText::Windows1250, dir.str());
    ASSERT_TRUE(reg.OpenKey("Abc", true));
    reg.WriteInteger("CzcionkaW2K", 1);
    reg.WriteInteger("czcionkaw2k", 0);
    ASSERT_TRUE(reg.OpenKey("ABC\\Sub", true));
    reg.CloseKey();
    EXPECT_TRUE(reg.OpenKey("abc", false));
    EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"CzcionkaW2K"});
    EXPECT_EQ(reg.ReadInteger("CZCIONKAW2K"), 0);
    EXPECT_EQ(reg.CurrentPath(), "Abc");
    EXPECT_EQ(reg.GetKeyNames(), std::vector<std::string>{"Sub"});
    // Polish and Cyrillic names fold too.
    reg.WriteInteger("Źrebię"_cp, 1);
    EXPECT_TRUE(reg.ValueExists("źREBIĘ"_cp));
}

TEST_F(RegistryTest, ReadOnlyObjectsNeitherCreateNorWrite) {
    Registry ro(KEY_READ, RegistryText::Windows1250, dir.str());
    EXPECT_FALSE(ro.OpenKey("Missing", true));
    EXPECT_FALSE(fs::exists(dir.path() / "HKEY_CURRENT_USER.reg"));
    EXPECT_THROW(ro.CreateKey("Missing"), RegistryError);
    {
        Registry rw(KEY_ALL_ACCESS, RegistryText::Windows1250, dir.str());
        ASSERT_TRUE(rw.OpenKey("There", true));
    }
    ASSERT_TRUE(ro.OpenKey("There", false));
    EXPECT_THROW(ro.WriteInteger("a", 1), RegistryError);
    EXPECT_THROW(ro.DeleteValue("a"), RegistryError);
    EXPECT_THROW(ro.DeleteKey("There"), RegistryError);
}

TEST_F(RegistryTest, InvalidPathsAreRefused) {
    Registry reg(KEY_ALL_ACCESS, RegistryText::Utf8, dir.str());
    std::string deep = "k";
    for (int i = 0; i < 512; ++i) deep += "\\k";
    for (const std::string bad : {"a\\\\b", "\\a\\\\", "a\tb", "\xC3", deep.c_str()}) {
        SCOPED_TRACE(bad.substr(0, 20));
        EXPECT_FALSE(reg.OpenKey(bad, true));
        EXPECT_FALSE(reg.KeyExists(bad));
    }
    ASSERT_TRUE(reg.OpenKey("", false)); // the root key itself
    EXPECT_EQ(reg.CurrentPath(), "");
    EXPECT_THROW(reg.WriteString("x", "\xC3"), RegistryError);
}

TEST_F(RegistryTest, DeleteKeyTakesSubkeysAndValues) {
    Registry reg(KEY_ALL_ACCESS, RegistryText::Windows1250, dir.str());
    ASSERT_TRUE(reg.OpenKey("A\\B\\C", true));
    reg.WriteInteger("v", 1);
    ASSERT_TRUE(reg.OpenKey("A\\D", true));
    reg.CloseKey();
    EXPECT_FALSE(reg.DeleteKey(""));
    EXPECT_FALSE(reg.DeleteKey("A\\Nope"));
    ASSERT_TRUE(reg.OpenKey("A\\B\\C", false));
    EXPECT_TRUE(reg.DeleteKey("a\\b"));
    EXPECT_FALSE(reg.HasCurrentKey()); // the open key went with it
    reg.CloseKey();
    Registry fresh(KEY_READ, RegistryText::Windows1250, dir.str());
    EXPECT_FALSE(fresh.KeyExists("A\\B\\C"));
    EXPECT_FALSE(fresh.KeyExists("A\\B"));
    ASSERT_TRUE(fresh.OpenKey("A", false));
    EXPECT_EQ(fresh.GetKeyNames(), std::vector<std::string>{"D"});
}

TEST_F(RegistryTest, DeleteValueAndEnumerationOrder) {
    Registry reg(KEY_ALL_ACCESS, RegistryText::Windows1250, dir.str());
    ASSERT_TRUE(reg.OpenKey("L", true));
    for (const char* k : {"L\\Slownik2", "L\\profil1", "L\\Slownik10", "L\\Profil0"})
        ASSERT_TRUE(reg.CreateKey(k));
    reg.WriteString("b", "1");
    reg.WriteString("a", "2");
    EXPECT_TRUE(reg.DeleteValue("B"));
    EXPECT_FALSE(reg.DeleteValue("B"));
    EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"a"});
    EXPECT_EQ(reg.GetKeyNames(), (std::vector<std::string>{"Profil0", "profil1", "Slownik10", "Slownik2"}));
    EXPECT_TRUE(reg.HasSubKeys());
}

TEST_F(RegistryTest, EveryByteOfAnEngineStringRoundTrips) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    all += '\0';
    all += "end";
    {
        Registry reg(KEY_ALL_ACCESS, RegistryText::Windows1250, dir.str());
        ASSERT_TRUE(reg.OpenKey("T", true));
        reg.WriteString("all", all);
        reg.WriteString("pl", "zażółć gęślą jaźń"_cp);
    }
    const std::string file = ReadFile(dir.path() / "HKEY_CURRENT_USER.reg");
    EXPECT_NE(file.find("\"pl\"=\"zażółć gęślą jaźń\""), std::string::npos) << file;
    Registry reg(KEY_READ, RegistryText::Windows1250, dir.str());
    ASSERT_TRUE(reg.OpenKey("T", false));
    EXPECT_EQ(reg.ReadString("all"), all);
    // The store is Unicode: a character outside Windows-1250 reads as '?' for
    // the engine but whole through the UTF-8 view.
    {
        Registry u(KEY_ALL_ACCESS, RegistryText::Utf8, dir.str());
        ASSERT_TRUE(u.OpenKey("T", false));
        u.WriteString("ru", "мир");
    }
    ASSERT_TRUE(reg.OpenKey("T", false));
    EXPECT_EQ(reg.ReadString("ru"), "???");
    Registry u(KEY_READ, RegistryText::Utf8, dir.str());
    ASSERT_TRUE(u.OpenKey("t", false));
    EXPECT_EQ(u.ReadString("RU"), "мир");
}

TEST_F(RegistryTest, RootKeysHaveTheirOwnFiles) {
    Registry reg(KEY_ALL_ACCESS, RegistryText::Windows1250, dir.str());
    ASSERT_TRUE(reg.OpenKey("K", true));
    reg.WriteInteger("cu", 1);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(reg.KeyExists("K"));
    ASSERT_TRUE(reg.OpenKey("K", true));
    reg.WriteInteger("lm", 2);
    reg.CloseKey();
    EXPECT_NE(ReadFile(dir.path() / "HKEY_CURRENT_USER.reg").find("\"cu\"=dword:00000001"),
              std::string::npos);
    EXPECT_NE(ReadFile(dir.path() / "HKEY_LOCAL_MACHINE.reg").find("\"lm\"=dword:00000002"),
              std::string::npos);
    RootKey r{};
    EXPECT_TRUE(RootKeyFromName("hkcr", r));
    EXPECT_EQ(r, HKEY_CLASSES_ROOT);
    EXPECT_FALSE(RootKeyFromName("HKEY_NOWHERE", r));
}

TEST_F(RegistryTest, TwoObjectsWritingTheSameKeyKeepBothValues) {
    Registry a(KEY_ALL_ACCESS, RegistryText::Windows1250, dir.str());
    Registry b(KEY_ALL_ACCESS, RegistryText::Windows1250, dir.str());
    ASSERT_TRUE(a.OpenKey("K", true));
    ASSERT_TRUE(b.OpenKey("K", true));
    a.WriteInteger("fromA", 1);
    b.WriteInteger("fromB", 2);
    b.CloseKey();
    a.CloseKey();
    Registry c(KEY_READ, RegistryText::Windows1250, dir.str());
    ASSERT_TRUE(c.OpenKey("K", false));
    EXPECT_EQ(c.ReadInteger("fromA"), 1);
    EXPECT_EQ(c.ReadInteger("fromB"), 2);
}

TEST_F(RegistryTest, FileFormatIsStableAndReadable) {
    {
        Registry reg(KEY_ALL_ACCESS, RegistryText::Windows1250, dir.str());
        ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Zelvia\\Morvek2", true));
        reg.WriteInteger("RusWymowaOstrzezenie", 255);
        reg.WriteString("", "line1\r\nline2\ttab\x01");
        ASSERT_TRUE(reg.CreateKey("SOFTWARE\\Empty"));
    }
    EXPECT_EQ(ReadFile(dir.path() / "HKEY_CURRENT_USER.reg"),
              "Pramik2 registry 1\n"
              "\n[HKEY_CURRENT_USER\\SOFTWARE]\n"
              "\n[HKEY_CURRENT_USER\\SOFTWARE\\Empty]\n"
              "\n[HKEY_CURRENT_USER\\SOFTWARE\\Zelvia]\n"
              "\n[HKEY_CURRENT_USER\\SOFTWARE\\Zelvia\\Morvek2]\n"
              "\"RusWymowaOstrzezenie\"=dword:000000ff\n"
              "@=\"line1\\r\\nline2\\ttab\\x01\"\n");
    EXPECT_TRUE(reports.empty());
}

TEST_F(RegistryTest, HandWrittenFileIsRead) {
    WriteFile(dir.path() / "HKEY_CURRENT_USER.reg", "\xEF\xBB\xBFPramik2 registry 1\r\n"
                                                    "; a comment\r\n"
                                                    "[hkey_current_user\\A\\B]\r\n"
                                                    "\"n\"=dword:A\r\n"
                                                    "\"s\"=\"q\\\"\\\\\\x41\"\r\n");
    Registry reg(KEY_READ, RegistryText::Windows1250, dir.str());
    ASSERT_TRUE(reg.OpenKey("A\\B", false));
    EXPECT_EQ(reg.ReadInteger("n"), 10);
    EXPECT_EQ(reg.ReadString("s"), "q\"\\A");
    EXPECT_TRUE(reports.empty());
}

// A save killed before its rename leaves its temporary file beside the
// store; the next program that reads the store removes it (one of a save
// under way in a running program stays).
TEST_F(RegistryTest, ReadingRemovesTheTemporaryFileOfAKilledSave) {
    const fs::path store = dir.path() / "HKEY_CURRENT_USER.reg";
    WriteFile(store, "\xEF\xBB\xBFPramik2 registry 1\r\n[hkey_current_user\\A]\r\n\"n\"=dword:1\r\n");
    const fs::path gone = store.string() + ".tmp-999999999-AbCdEf";
    const fs::path mine = store.string() + ".tmp-" + std::to_string(::getpid()) + "-AbCdEf";
    WriteFile(gone, "half");
    WriteFile(mine, "half");
    Registry reg(KEY_READ, RegistryText::Windows1250, dir.str());
    ASSERT_TRUE(reg.OpenKey("A", false));
    EXPECT_EQ(reg.ReadInteger("n"), 1);
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(fs::exists(mine));
}

struct DamagedCase {
    const char* label;
    const char* text;
};

TEST_F(RegistryTest, DamagedFileIsKeptAsideAndReported) {
    const DamagedCase cases[] = {
        {"no header", "[HKEY_CURRENT_USER\\A]\n"},
        {"binary junk", "Pramik2 registry 1\n\x01\x02\xFF"},
        {"value before key", "Pramik2 registry 1\n\"a\"=dword:1\n"},
        {"other root", "Pramik2 registry 1\n[HKEY_LOCAL_MACHINE\\A]\n"},
        {"empty key name", "Pramik2 registry 1\n[HKEY_CURRENT_USER\\A\\\\B]\n"},
        {"unclosed key", "Pramik2 registry 1\n[HKEY_CURRENT_USER\\A\n"},
        {"long dword", "Pramik2 registry 1\n[HKEY_CURRENT_USER\\A]\n\"a\"=dword:123456789\n"},
        {"bad hex", "Pramik2 registry 1\n[HKEY_CURRENT_USER\\A]\n\"a\"=dword:12g\n"},
        {"unclosed string", "Pramik2 registry 1\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"abc\n"},
        {"bad escape", "Pramik2 registry 1\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"a\\qb\"\n"},
        {"trailing text", "Pramik2 registry 1\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"x\" y\n"},
        {"not utf-8", "Pramik2 registry 1\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"\xB3\"\n"},
        {"unknown type", "Pramik2 registry 1\n[HKEY_CURRENT_USER\\A]\n\"a\"=hex:00\n"},
        {"too deep", nullptr},
    };
    std::string deep = "Pramik2 registry 1\n[HKEY_CURRENT_USER";
    for (int i = 0; i < 100000; ++i) deep += "\\k";
    deep += "]\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        test::TempFolder folder{"damaged"};
        reports.clear();
        const std::string text = c.text ? c.text : deep;
        WriteFile(folder.path() / "HKEY_CURRENT_USER.reg", text);
        Registry reg(KEY_ALL_ACCESS, RegistryText::Windows1250, folder.str());
        EXPECT_FALSE(reg.KeyExists("A"));
        const auto aside = DamagedCopies(folder.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), text);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find(aside[0].filename().string()), std::string::npos) << reports[0];
        // The program carries on: new values are stored in a fresh file.
        ASSERT_TRUE(reg.OpenKey("A", true));
        reg.WriteInteger("after", 1);
        reg.CloseKey();
        Registry again(KEY_READ, RegistryText::Windows1250, folder.str());
        ASSERT_TRUE(again.OpenKey("A", false));
        EXPECT_EQ(again.ReadInteger("after"), 1);
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST_F(RegistryTest, WriteFailureIsReportedAndChangesStayPending) {
    const fs::path blocker = dir.path() / "notafolder";
    WriteFile(blocker, "x");
    Registry reg(KEY_ALL_ACCESS, RegistryText::Windows1250, blocker.string());
    ASSERT_TRUE(reg.OpenKey("K", true));
    reg.WriteInteger("v", 1);
    EXPECT_THROW(reg.CloseKey(), RegistryError);
    reg.SetLazyWrite(false);
    ASSERT_TRUE(reg.OpenKey("K", false)); // still visible to the writer itself
    EXPECT_EQ(reg.ReadInteger("v"), 1);
    EXPECT_THROW(reg.WriteInteger("w", 2), RegistryError);
    fs::remove(blocker);
    reg.Flush();
    Registry check(KEY_READ, RegistryText::Windows1250, blocker.string());
    ASSERT_TRUE(check.OpenKey("K", false));
    EXPECT_EQ(check.ReadInteger("v"), 1);
    EXPECT_EQ(check.ReadInteger("w"), 2);
}

// A store that exists but cannot be read may still be whole: it is neither
// set aside nor written over.
TEST_F(RegistryTest, UnreadableStoreIsNeverWrittenOver) {
    const fs::path store = dir.path() / "HKEY_CURRENT_USER.reg";
    fs::create_directories(store);
    WriteFile(store / "marker", "keep");
    Registry reg(KEY_ALL_ACCESS, RegistryText::Windows1250, dir.str());
    ASSERT_TRUE(reg.OpenKey("K", true));
    EXPECT_EQ(reports.size(), 1u);
    reg.WriteInteger("v", 1);
    EXPECT_THROW(reg.Flush(), RegistryError);
    EXPECT_EQ(ReadFile(store / "marker"), "keep");
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
    fs::remove_all(store); // the destructor's retry may now succeed
}

TEST_F(RegistryTest, UnsavedChangesAtDestructionAreReported) {
    const fs::path blocker = dir.path() / "notafolder";
    WriteFile(blocker, "x");
    {
        Registry reg(KEY_ALL_ACCESS, RegistryText::Windows1250, blocker.string());
        ASSERT_TRUE(reg.OpenKey("K", true));
        reg.WriteInteger("v", 1);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("not saved"), std::string::npos);
}

// Two processes writing 200 different values each into one key at the same
// time: the locked read-modify-write must keep all 400.
TEST_F(RegistryTest, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int kPerWriter = 200;
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    pid_t children[2];
    for (int w = 0; w < 2; ++w) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(go[1]);
            char c;
            if (read(go[0], &c, 1) < 0) _exit(3); // wait until both exist
            int status = 0;
            try {
                Registry reg(KEY_ALL_ACCESS, RegistryText::Windows1250, dir.str());
                reg.SetLazyWrite(false);
                if (!reg.OpenKey("SOFTWARE\\Shared", true)) _exit(4);
                for (int i = 0; i < kPerWriter; ++i)
                    reg.WriteInteger("w" + std::to_string(w) + "_" + std::to_string(i), i);
                reg.CloseKey();
            } catch (...) {
                status = 5;
            }
            _exit(status);
        }
        children[w] = pid;
    }
    close(go[0]);
    close(go[1]); // releases both writers at once
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    Registry reg(KEY_READ, RegistryText::Windows1250, dir.str());
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Shared", false));
    EXPECT_EQ(reg.GetValueNames().size(), 2u * kPerWriter);
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < kPerWriter; ++i)
            ASSERT_EQ(reg.ReadInteger("w" + std::to_string(w) + "_" + std::to_string(i)), i);
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
}

} // namespace
} // namespace pramik2
