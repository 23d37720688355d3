// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/MemoryEditor.h"
#include "app/untConverters.h"
#include "platform/Registry.h"
#include "tests/settings/DefaultsEnv.h"

using namespace pramik2;

namespace {

class Converters : public test::DefaultsEnv {
  protected:
    void TearDown() override {
        UnloadConverter();
        DefaultsEnv::TearDown();
    }
    static void Register(int direction, const std::string& sub, const std::string& name,
                         const std::string& path, const std::string& extensions) {
        Registry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(ConverterKey(direction) + "\\" + sub, true));
        reg.WriteString("Name", name);
        reg.WriteString("Path", path);
        reg.WriteString("Extensions", extensions);
        reg.CloseKey();
    }
    std::string File(const std::string& name, const std::string& content) {
        const auto p = Root() / name;
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }
    static std::string Read(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

} // namespace

TEST_F(Converters, NoneInstalled) {
    EXPECT_EQ(ConverterFilter(kConverterImport), "");
    EXPECT_EQ(ConverterFilter(kConverterExport), "");
    EXPECT_EQ(ConverterForFile("a.doc"), "");
    EXPECT_EQ(ConverterNameAt(0, kConverterImport), "");
    EXPECT_FALSE(LoadConverter("Word 97", kConverterImport));
    MemoryEditor ed;
    EXPECT_FALSE(ImportThroughConverter(File("a.doc", "FAKE:x"), "Word 97", ed));
    EXPECT_FALSE(ExportThroughConverter((Root() / "b.doc").string(), "Word 97", ed));
}

TEST_F(Converters, FiltersAndNames) {
    Register(kConverterImport, "A-MSWord8", "Word 97-2003", "/none/w8.so", "doc dot");
    Register(kConverterImport, "B-HTML", "HTML Document", "/none/h.so", "htm html");
    Register(kConverterExport, "MSWord8", "Word 97-2003", "/none/w8.so", "doc dot");
    EXPECT_EQ(ConverterFilter(kConverterImport),
              "Word 97-2003 (*.doc;*.dot)|*.doc;*.dot|HTML Document (*.htm;*.html)|*.htm;*.html");
    EXPECT_EQ(ConverterFilter(kConverterExport), "Word 97-2003 (*.doc)|*.doc");
    EXPECT_EQ(ConverterExtensions(kConverterImport), ".doc\r\n.htm\r\n");
    EXPECT_EQ(ConverterNameAt(1, kConverterImport), "HTML Document");
    EXPECT_EQ(ConverterForFile("Strona.HTML"), "HTML Document");
    EXPECT_EQ(ConverterForFile("list.DOC"), "Word 97-2003");
    EXPECT_EQ(ConverterForFile("list.txt"), "");

    const std::vector<std::string> old = {"MS Word 6.0 for Windows", "Recover Text"};
    EXPECT_EQ(ConverterForFile("a.doc", old), "MS Word 6.0 for Windows") << "the older Word when no newer";
    const std::vector<std::string> both = {"Word 6.0/95", "Word XP Document"};
    EXPECT_EQ(ConverterForFile("a.doc", both), "Word XP Document");
}

TEST_F(Converters, MissingLibraryFailsWithTheSystemsReason) {
    Register(kConverterImport, "X", "Broken", (Root() / "nothing.so").string(), "xyz");
    EXPECT_FALSE(LoadConverter("Broken", kConverterImport));
    EXPECT_NE(LastConverterError().find("nothing.so"), std::string::npos) << LastConverterError();
    // A name that is not registered but names a WordPad converter looks there.
    {
        Registry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(
            reg.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\WORDPAD.EXE", true));
        reg.WriteString("", (Root() / "wordpad" / "wordpad.exe").string());
        reg.CloseKey();
    }
    EXPECT_FALSE(LoadConverter("Windows Write", kConverterImport));
    EXPECT_NE(LastConverterError().find("wordpad/write32.wpc"), std::string::npos) << LastConverterError();
}

TEST_F(Converters, ImportAndExportThroughALibrary) {
    Register(kConverterImport, "Fake", "Fake text", PRAMIK2_FAKE_CONVERTER, "fak");
    Register(kConverterExport, "Fake", "Fake text", PRAMIK2_FAKE_CONVERTER, "fak");

    std::string rtf;
    EXPECT_FALSE(ImportToRtf(File("other.fak", "NOPE"), "Fake text", rtf)) << "a file the converter rejects";
    const std::string body(5000, 'a');
    ASSERT_TRUE(ImportToRtf(File("in.fak", "FAKE:" + body), "Fake text", rtf));
    EXPECT_EQ(rtf, "{\\rtf1\\ansi " + body + "\\par }") << "every piece collected in order";

    MemoryEditor ed;
    ASSERT_TRUE(ImportThroughConverter(File("in2.fak", "FAKE:Dzień dobry"), "Fake text", ed));
    EXPECT_NE(ed.TextRange(0, ed.TextLength()).find(u"Dzie"), std::u16string::npos);

    // Export feeds the RTF in pieces, without the zero bytes at its end.
    const std::string out = (Root() / "out.fak").string();
    std::string big = "{\\rtf1 " + std::string(9000, 'b') + "}";
    ASSERT_TRUE(ExportFromRtf(out, "Fake text", big + std::string(3, '\0')));
    EXPECT_EQ(Read(out), big);
    ASSERT_TRUE(ExportThroughConverter(out, "Fake text", ed));
    EXPECT_EQ(Read(out).rfind("{\\rtf", 0), 0u);
}
