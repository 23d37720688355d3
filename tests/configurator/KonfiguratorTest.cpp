// SPDX-License-Identifier: GPL-3.0-or-later
// The configurator's model over a temporary registry store, application data
// folder and install folder: host detection, install and removal of the
// template, the spreadsheet add-in and the browser extensions, registration
// of the add-in library, the update run's report.
#include "configurator/untKonfigurator.h"
#include "foundation/untStaleApp.h"
#include "platform/ErrorReport.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "tests/FolderVariables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pramik2 {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. A missing file gives an empty string, which lets tests compare
// contents without checking for the file first.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Konfigurator : public ::testing::Test {
  protected:
    // Each test gets its own folder under PRAMIK2_TEST_TMP (or /tmp), named after the test and
    // emptied first, so leftovers from an earlier run cannot change what is detected. The config,
    // data and add-in folder variables all point inside it. The source template and add-in that
    // Update copies from are written into the install folder.
    void SetUp() override {
        const char* root = std::getenv("PRAMIK2_TEST_TMP");
        tmp = std::string(root ? root : "/tmp") + "/konfigurator-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(tmp);
        appData = tmp + "/appdata/";
        install = tmp + "/install/";
        fs::create_directories(tmp + "/config");
        fs::create_directories(appData);
        fs::create_directories(install);
        SetFolderVariable("PRAMIK2_CONFIG_DIR", tmp + "/config");
        SetFolderVariable("XDG_DATA_HOME", appData);
        SetFolderVariable("PRAMIK2_ADDIN_DIR", install);
        std::ofstream(install + "ZelviaPrm2.dot") << "template";
        std::ofstream(install + "ZelviaPrm2.xla") << "add-in";
        InitStaleApp();
        SetAppId(14, 2, 0, 0);
    }
    // The hook is cleared because one test installs a hook that captures a vector local to that
    // test; a report arriving after the test would otherwise write to a vector that no longer
    // exists.
    void TearDown() override { SetErrorReportHook({}); }

    // Opens the key with creation on, so the path is made if missing, and stores one UTF-8 string
    // value under it.
    void Put(RootKey root, const std::string& key, const std::string& name, const std::string& value) {
        Registry reg(KEY_ALL_ACCESS, RegistryText::Utf8);
        reg.SetRootKey(root);
        ASSERT_TRUE(reg.OpenKey(key, true));
        reg.WriteString(name, value);
        reg.CloseKey();
    }
    // Creates an empty key under HKEY_CURRENT_USER and flushes it, so the detection code sees a
    // product key that has no values.
    void CreateKey(const std::string& key) {
        Registry reg(KEY_ALL_ACCESS, RegistryText::Utf8);
        reg.SetRootKey(HKEY_CURRENT_USER);
        ASSERT_TRUE(reg.CreateKey(key));
        reg.Flush();
    }
    std::string ExtensionValue(std::string_view key, const std::string& name) {
        Registry reg(KEY_READ, RegistryText::Utf8);
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!reg.OpenKey(std::string(kIEExtensionsKey) + "\\" + std::string(key), false) ||
            !reg.ValueExists(name))
            return "<none>";
        return reg.ReadString(name);
    }

    std::string tmp, appData, install;
};

// With no Office keys there are two targets: the browser with an empty folder, and Word marked
// "(nie znaleziono)" on its default folder under the data folder. Neither is ticked.
TEST_F(Konfigurator, WithoutOfficeTheWordEntryIsTheDefaultFolderAndInstallingCreatesIt) {
    TKonfigurator k;
    k.WindowsTargets = true;
    k.Show();
    ASSERT_EQ(k.Targets.size(), 2u);
    EXPECT_EQ(k.Targets[0].Name, "Microsoft Internet Explorer");
    EXPECT_EQ(k.Targets[0].Folder, "");
    EXPECT_EQ(k.Targets[1].Name, "Microsoft Word (nie znaleziono)");
    EXPECT_EQ(k.Targets[1].Folder, appData + "Microsoft/Word/Startup");
    EXPECT_FALSE(k.Targets[0].Checked);
    EXPECT_FALSE(k.Targets[1].Checked);

    // Alone, the spreadsheet finds its own default folder.
    std::vector<std::string> excel;
    EXPECT_EQ(FindExcelStartupFolders(excel, true), 1);
    EXPECT_EQ(excel[0], "Microsoft Excel (nie znaleziono)=" + appData + "Microsoft/Excel/XLSTART");

    // The report has one line per target, ticked or not, joined by \r. After the run the ticks
    // show what is installed: the template was copied, so Word is ticked.
    k.Targets[1].Checked = true;
    const std::u16string report = k.Update(install);
    EXPECT_EQ(report, u"Pomyślnie dokonano aktualizacji dodatku dla Microsoft Internet Explorer.\r"
                      u"Pomyślnie dokonano aktualizacji dodatku dla Microsoft Word (nie znaleziono).");
    EXPECT_EQ(ReadAll(appData + "Microsoft/Word/Startup/ZelviaPrm2.dot"), "template");
    EXPECT_TRUE(k.Targets[1].Checked);
    EXPECT_FALSE(k.Targets[0].Checked);
}

// Versions are grouped by the folder they resolve to. 11.0 and 12.0 reach the default folder
// despite different letter case and a trailing separator. 8.0 names "STARTUP", which also resolves
// to the default, so those three merge into one "97/2003/2007" entry.
TEST_F(Konfigurator, OfficeVersionsGroupOnTheDefaultFolderOrGetTheirOwn) {
    const std::string office = "Software\\Microsoft\\Office\\";
    const std::string wordDefault = appData + "Microsoft/Word/Startup";
    // 2003 and 2007: the default folder in other letter case, one with a
    // trailing separator.
    Put(HKEY_CURRENT_USER, office + "11.0\\Word\\Options", "STARTUP-PATH",
        appData + "microsoft/word/STARTUP");
    Put(HKEY_CURRENT_USER, office + "12.0\\Word\\Options", "STARTUP-PATH",
        appData + "Microsoft/Word/Startup/");
    // XP: a folder of its own, given with a trailing backslash.
    Put(HKEY_CURRENT_USER, office + "10.0\\Word\\Options", "STARTUP-PATH", "/srv/xp/start\\");
    // 2000: a localised name whose folder exists; 97: "STARTUP" is the default name.
    CreateKey(office + "9.0\\Word");
    Put(HKEY_CURRENT_USER, office + "9.0\\Common\\General", "Startup", "Autostart");
    fs::create_directories(appData + "Microsoft/Word/Autostart");
    CreateKey(office + "8.0\\Word");
    Put(HKEY_CURRENT_USER, office + "8.0\\Common\\General", "Startup", "STARTUP");
    // The spreadsheet: 2003 without a localised name, 2007 with one whose folder is missing.
    CreateKey(office + "11.0\\Excel");
    CreateKey(office + "12.0\\Excel");
    Put(HKEY_CURRENT_USER, office + "12.0\\Common\\General", "XLSTART", "Uruchom");

    // Both finders append to the same list and return how many entries they added: three for Word,
    // then one for Excel. The Excel entry is one because 11.0 has no local name and 12.0 names a
    // folder that does not exist, so both fall back to XLSTART.
    std::vector<std::string> list;
    EXPECT_EQ(FindWordStartupFolders(list), 3);
    EXPECT_EQ(FindExcelStartupFolders(list, false), 1);
    const std::vector<std::string> expected = {
        "Microsoft Word 2000=" + appData + "Microsoft/Word/Autostart",
        "Microsoft Word XP=/srv/xp/start",
        "Microsoft Word 97/2003/2007=" + wordDefault,
        "Microsoft Excel 2003/2007=" + appData + "Microsoft/Excel/XLSTART",
    };
    EXPECT_EQ(list, expected);
}

// The XP entry has a folder of its own and 11.0 falls on the default folder, giving three targets
// with the browser first.
TEST_F(Konfigurator, TickingOneWordEntryInstallsIntoEveryStartupFolderAndLaterUntickedOnesLoseIt) {
    const std::string office = "Software\\Microsoft\\Office\\";
    Put(HKEY_CURRENT_USER, office + "10.0\\Word\\Options", "STARTUP-PATH", tmp + "/xp");
    CreateKey(office + "11.0\\Word");
    TKonfigurator k;
    k.WindowsTargets = true;
    k.Show();
    ASSERT_EQ(k.Targets.size(), 3u); // the browser, XP, 2003 on the default folder
    // An older copy in the XP folder stays as it is.
    fs::create_directories(tmp + "/xp");
    std::ofstream(tmp + "/xp/ZelviaPrm2.dot") << "old";
    // A copy already present in a ticked folder is left untouched rather than overwritten. The
    // unticked default folder gets no copy.
    k.Targets[1].Checked = true;
    k.Targets[2].Checked = false;
    k.Update(install);
    EXPECT_EQ(ReadAll(tmp + "/xp/ZelviaPrm2.dot"), "old");
    EXPECT_FALSE(fs::exists(appData + "Microsoft/Word/Startup/ZelviaPrm2.dot"));
    EXPECT_TRUE(k.Targets[1].Checked);
    EXPECT_FALSE(k.Targets[2].Checked);

    // The other way round: the earlier unticked entry loses its copy, and
    // the later ticked one's installation gives it back.
    k.Targets[1].Checked = false;
    k.Targets[2].Checked = true;
    k.Update(install);
    EXPECT_EQ(ReadAll(tmp + "/xp/ZelviaPrm2.dot"), "template");
    EXPECT_EQ(ReadAll(appData + "Microsoft/Word/Startup/ZelviaPrm2.dot"), "template");
    EXPECT_TRUE(k.Targets[1].Checked);
    EXPECT_TRUE(k.Targets[2].Checked);
}

// The icon and script values point into the install folder passed in.
TEST_F(Konfigurator, BrowserExtensionsAreWrittenPointingIntoTheInstallFolderAndRemoved) {
    EXPECT_FALSE(IEExtensionInstalled(14));
    ASSERT_TRUE(InstallIEExtensions(14, 0, install));
    EXPECT_TRUE(IEExtensionInstalled(14));
    const TIEExtensionData& ruPl = IEExtensions()[0];
    EXPECT_EQ(ExtensionValue(ruPl.Key, "ButtonText"), "Tłumacz rosyjski->polski");
    EXPECT_EQ(ExtensionValue(ruPl.Key, "MenuText"), "Tłumacz z rosyjskiego na polski");
    EXPECT_EQ(ExtensionValue(ruPl.Key, "MenuStatusBar"),
              "Uruchamia tłumaczenie strony z języka rosyjskiego na polski");
    EXPECT_EQ(ExtensionValue(ruPl.Key, "Default Visible"), "Yes");
    EXPECT_EQ(ExtensionValue(ruPl.Key, "Icon"), install + "prm2ie_tlumacz.ico");
    EXPECT_EQ(ExtensionValue(ruPl.Key, "HotIcon"), install + "prm2ie_tlumacz.ico");
    EXPECT_EQ(ExtensionValue(ruPl.Key, "CLSID"), "{1FBA04EE-3024-11D2-8F1F-0000F87ABD16}");
    EXPECT_EQ(ExtensionValue(ruPl.Key, "Script"), install + "prm2ie_tlumacz.htm");
    EXPECT_EQ(ExtensionValue(IEExtensions()[2].Key, "ButtonText"), "Opcje tłumaczenia (rosyjsko-polski)");
    // Three extensions of distinct keys, each listed for both languages.
    ASSERT_EQ(IEExtensions().size(), 6u);
    EXPECT_NE(IEExtensions()[0].Key, IEExtensions()[1].Key);
    EXPECT_EQ(IEExtensions()[0].Key, IEExtensions()[3].Key);

    EXPECT_TRUE(RemoveIEExtensions(14));
    EXPECT_FALSE(IEExtensionInstalled(14));
    EXPECT_EQ(ExtensionValue(ruPl.Key, "ButtonText"), "<none>");
    // Nothing left to remove still counts as removed.
    EXPECT_TRUE(RemoveIEExtensions(14));
}

// Links planted where the manifest or its temporary file goes are never
// written through: the files they point at stay as they were, and the row
// writes its manifest as a file of its own.
TEST_F(Konfigurator, ABrowserManifestIsNeverWrittenThroughALink) {
    // The manifest path is taken from XDG_CONFIG_HOME, so pointing that variable into the test
    // folder keeps the run away from the real user's browser setup.
    SetFolderVariable("XDG_CONFIG_HOME", tmp + "/confighome");
    const std::string host = install + std::string(kBrowserHostFile);
    std::ofstream(host) << "#!/bin/sh\n";
    fs::permissions(host, fs::perms::owner_all);
    const std::string manifest = ManifestPath(THostRow::ChromiumUser);
    ASSERT_EQ(manifest, tmp + "/confighome/chromium/NativeMessagingHosts/org.pramik2.translator.json");
    fs::create_directories(fs::path(manifest).parent_path());
    // Each pass first plants a link, at the temporary ".new" file and then at the manifest itself,
    // pointing at a file outside. The install must still succeed, leave the outside file as it
    // was, and end with a regular manifest that names the host script.
    for (const std::string& planted : {manifest + ".new", manifest}) {
        SCOPED_TRACE(planted);
        const std::string outside = tmp + "/outside.txt";
        std::ofstream(outside) << "not yours";
        fs::remove(manifest);
        fs::remove(manifest + ".new");
        fs::create_symlink(outside, planted);
        const TRowResult result = InstallHostRow(THostRow::ChromiumUser, install);
        EXPECT_TRUE(result.Ok) << result.Reason;
        EXPECT_EQ(ReadAll(outside), "not yours");
        EXPECT_FALSE(fs::is_symlink(manifest));
        EXPECT_NE(ReadAll(manifest).find(host), std::string::npos) << ReadAll(manifest);
    }
}

TEST_F(Konfigurator, RussianInterfaceWritesItsExtensionsAndRemovesThePolishTemplate) {
    // The dummy value makes sure the program key exists before the integer is written into it.
    Put(HKEY_CURRENT_USER, "SOFTWARE\\Zelvia\\Morvek2", "unused", "");
    {
        Registry reg;
        reg.SetRootKey(HKEY_CURRENT_USER);
        ASSERT_TRUE(reg.OpenKey("SOFTWARE\\Zelvia\\Morvek2", true));
        reg.WriteInteger("JezykInterfejsu", 6);
    }
    // Because a template already sits in the default folder, Show ticks Word. The Russian report
    // and the removed template follow from Language being read back as 6.
    const std::string startup = appData + "Microsoft/Word/Startup/";
    fs::create_directories(startup);
    std::ofstream(startup + "ZelviaPrm2.dot") << "template";
    TKonfigurator k;
    k.WindowsTargets = true;
    k.Show();
    EXPECT_EQ(k.Language, 6);
    ASSERT_EQ(k.Targets.size(), 2u);
    EXPECT_TRUE(k.Targets[1].Checked);
    k.Targets[0].Checked = true;
    const std::u16string report = k.Update(install);
    EXPECT_EQ(report, u"Дополнение для Microsoft Internet Explorer успешно обновлено.\r"
                      u"Дополнение для Microsoft Word (nie znaleziono) успешно обновлено.");
    EXPECT_TRUE(IEExtensionInstalled(14));
    EXPECT_FALSE(fs::exists(startup + "ZelviaPrm2.dot"));
    EXPECT_FALSE(k.Targets[1].Checked);
}

// The folder named like the template blocks its removal. RefreshChecks rereads what is installed,
// and Word is then unticked so the run tries to remove it.
TEST_F(Konfigurator, AFailedInstallOrRemovalIsReportedAsAFailure) {
    TKonfigurator k;
    k.WindowsTargets = true;
    k.Show();
    // The template cannot be removed: it is a folder in the way.
    const std::string startup = appData + "Microsoft/Word/Startup/";
    fs::create_directories(startup + "ZelviaPrm2.dot/held");
    k.RefreshChecks();
    k.Targets[1].Checked = false;
    EXPECT_EQ(k.Update(install),
              u"Pomyślnie dokonano aktualizacji dodatku dla Microsoft Internet Explorer.\r"
              u"Wystąpił błąd podczas aktualizacji dodatku dla Microsoft Word (nie znaleziono).");
    // No source file to install from.
    fs::remove_all(startup);
    fs::remove(install + "ZelviaPrm2.dot");
    k.Targets.erase(k.Targets.begin());
    k.Targets[0].Checked = true;
    EXPECT_EQ(k.Update(install),
              u"Wystąpił błąd podczas aktualizacji dodatku dla Microsoft Word (nie znaleziono).");
}

// The check looks for the library's class key under HKEY_CLASSES_ROOT.
TEST_F(Konfigurator, ATickedTargetRegistersTheAddinLibraryFromTheInstallFolder) {
    auto registered = [] {
        Registry reg(KEY_READ, RegistryText::Utf8);
        reg.SetRootKey(HKEY_CLASSES_ROOT);
        return reg.KeyExists("Prm2Comm.ZelviaComm\\CLSID");
    };
    TKonfigurator k;
    k.WindowsTargets = true;
    k.Show();
    k.Targets[1].Checked = true;
    // With no library in the folder, the run raises no error and registers nothing.
    k.Update(install); // no library in the folder: passed over without a word
    EXPECT_FALSE(registered());

    // The library registers itself in the settings store its own folder
    // functions find through the environment.
    ASSERT_TRUE(test::SetEnvironmentWhileSingleThreaded("PRAMIK2_CONFIG_DIR", tmp + "/config"));
    fs::copy_file(PRAMIK2_ADDIN_LIBRARY, install + "Prm2Comm.so");
    for (auto& t : k.Targets) t.Checked = false;
    k.Update(install); // nothing ticked: nothing registered
    EXPECT_FALSE(registered());
    // Only a run with at least one ticked target registers the library. Its InprocServer32 entry
    // names the copied file and the Apartment threading model.
    k.Targets[1].Checked = true;
    k.Update(install);
    EXPECT_TRUE(registered());
    Registry reg(KEY_READ, RegistryText::Utf8);
    reg.SetRootKey(HKEY_CLASSES_ROOT);
    ASSERT_TRUE(reg.OpenKey("Prm2Comm.ZelviaComm\\CLSID", false));
    const std::string clsid = reg.ReadString("");
    ASSERT_TRUE(reg.OpenKey("CLSID\\" + clsid + "\\InprocServer32", false));
    EXPECT_EQ(reg.ReadString("ThreadingModel"), "Apartment");
    EXPECT_EQ(fs::path(reg.ReadString("")).filename(), "Prm2Comm.so");
}

// A garbage HKEY_CURRENT_USER.reg file is reported through the hook with "damaged" in the text.
// Detection still yields the default two targets, and Language stays 0.
TEST_F(Konfigurator, ADamagedRegistryFileIsReportedAndDetectionGoesOn) {
    std::vector<std::string> reports;
    SetErrorReportHook([&](std::string_view m) { reports.emplace_back(m); });
    std::ofstream(tmp + "/config/HKEY_CURRENT_USER.reg", std::ios::binary)
        << "\x01\x02 not a registry file {{{";
    TKonfigurator k;
    k.WindowsTargets = true;
    k.Show();
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports.front().find("damaged"), std::string::npos);
    EXPECT_EQ(k.Targets.size(), 2u);
    EXPECT_EQ(k.Language, 0);
}

TEST_F(Konfigurator, CaptionFontAndMessageLayout) {
    TKonfigurator k;
    EXPECT_EQ(k.Caption(), u"Pramik - tłumacz rosyjsko-polski i polsko-rosyjski - Konfiguracja dodatków");
    k.Language = 6;
    EXPECT_EQ(k.Caption(),
              u"Прамик - переводчик с русского на польский и с польского на русский - Настройка дополнений");
    // Builds a predicate that offers exactly the given font faces. Arial is preferred, Tahoma is
    // taken when only it is offered, and Arial is the fallback when nothing is offered.
    auto offers = [](std::vector<std::string> faces) {
        return [faces](std::string_view face, std::string_view) {
            return std::find(faces.begin(), faces.end(), face) != faces.end();
        };
    };
    EXPECT_EQ(ChooseUIFont(offers({"Arial", "Tahoma"})), "Arial");
    EXPECT_EQ(ChooseUIFont(offers({"Tahoma"})), "Tahoma");
    EXPECT_EQ(ChooseUIFont(offers({})), "Arial");

    // A short text: the label is widened to the button and the button centred.
    TKonfigMessageLayout l = LayOutKonfigMessage(40, [](int) { return 13; }, {100, 100, 633, 353});
    EXPECT_EQ(l.LabelWidth, 97);
    EXPECT_EQ(l.ButtonLeft, 16);
    EXPECT_EQ(l.ClientWidth, 129);
    EXPECT_EQ(l.ClientHeight, 32 + 13 + 25 + 8);
    EXPECT_EQ(l.Left, 100 + (633 - 129) / 2);
    // A long one wraps at 400.
    l = LayOutKonfigMessage(900, [](int width) { return width == 400 ? 39 : 0; }, {0, 0, 633, 353});
    EXPECT_EQ(l.LabelWidth, 400);
    EXPECT_EQ(l.LabelHeight, 39);
    EXPECT_EQ(l.ButtonLeft, 16 + (400 - 97) / 2);
}

} // namespace
} // namespace pramik2
