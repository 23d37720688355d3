// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/untConverters.h"
#include "platform/MemoryEditor.h"
#include "platform/Registry.h"
#include "tests/settings/DefaultsEnv.h"

using namespace pramik2;

namespace {

class Converters : public test::DefaultsEnv {
  protected:
    // The base environment is prepared first, then the office variable is set to an empty string,
    // so every case runs with no office program unless it calls FakeOffice.
    void SetUp() override {
        DefaultsEnv::SetUp();
        // No office unless a test names one.
        ::setenv("PRAMIK2_SOFFICE", "", 1);
    }
    // The converter is unloaded before the base teardown, so a library one case loaded is never
    // still loaded when the next case starts.
    void TearDown() override {
        UnloadConverter();
        ::unsetenv("PRAMIK2_SOFFICE");
        DefaultsEnv::TearDown();
    }
    // An office stand-in: a script that converts as the office's
    // --convert-to does (the RTF marked, other targets copied), records its
    // arguments, or fails when told to.
    std::string FakeOffice(bool fail = false) {
        // The script lives in the test root, and since it writes its arguments file next to $0,
        // tests read that file from the same root.
        const std::string path = (Root() / "soffice").string();
        // The script records its arguments first, so a failing run still leaves them; with fail
        // set it prints boom and exits with status 3 before converting. The loop consumes options
        // until one argument, the input file, is left; ${2%%:*} keeps the part of --convert-to
        // before any colon, so "docx:MS Word 2007 XML" yields docx. For rtf the input is wrapped
        // in an RTF group marked converted; any other target is a plain copy.
        std::ofstream(path)
            << "#!/bin/sh\n"
               "echo \"$@\" > \"$(dirname \"$0\")/arguments\"\n"
            << (fail ? "echo boom; exit 3\n" : "")
            << "while [ $# -gt 1 ]; do\n"
               "  case $1 in --convert-to) target=${2%%:*}; shift;; --outdir) out=$2; shift;; esac\n"
               "  shift\n"
               "done\n"
               "name=$(basename \"$1\"); name=${name%.*}\n"
               "if [ \"$target\" = rtf ]; then\n"
               "  printf '{\\\\rtf1\\\\ansi converted %s\\\\par }' \"$(cat \"$1\")\" > \"$out/$name.rtf\"\n"
               "else cp \"$1\" \"$out/$name.$target\"; fi\n";
        // owner_all gives the owner execute permission as well; without it the script could not be
        // started as a program.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        ::setenv("PRAMIK2_SOFFICE", path.c_str(), 1);
        return path;
    }
    // Writes one converter entry under the import or export key chosen by direction, in its own
    // sub key: Name is what the lookups return, Path the library to load and Extensions a
    // space-separated list.
    static void Register(int direction, const std::string& sub, const std::string& name,
                         const std::string& path, const std::string& extensions) {
        Registry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        // ASSERT_TRUE in a void helper returns only from this helper, so a failed open skips the
        // writes but the calling test goes on.
        ASSERT_TRUE(reg.OpenKey(ConverterKey(direction) + "\\" + sub, true));
        reg.WriteString("Name", name);
        reg.WriteString("Path", path);
        reg.WriteString("Extensions", extensions);
        reg.CloseKey();
    }
    // The file is written in binary mode so the content arrives byte for byte; the full path is
    // returned for the calls under test.
    std::string File(const std::string& name, const std::string& content) {
        const auto p = Root() / name;
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }
    // Reads the whole file as bytes; a file that is missing yields an empty string.
    static std::string Read(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

} // namespace

// With nothing registered and no office, every lookup yields an empty string and every load or
// conversion fails.
TEST_F(Converters, NoneInstalled) {
    EXPECT_EQ(ConverterFilter(kConverterImport), "");
    EXPECT_EQ(ConverterFilter(kConverterExport), "");
    EXPECT_EQ(ConverterForFile("a.doc"), "");
    EXPECT_EQ(ConverterNameAt(0, kConverterImport), "");
    EXPECT_FALSE(LoadConverter("Word 97", kConverterImport));
    MemoryEditor ed;
    // The input file exists with content the test converter would accept, so the failure here can
    // only come from the missing converter.
    EXPECT_FALSE(ImportThroughConverter(File("a.doc", "FAKE:x"), "Word 97", ed));
    EXPECT_FALSE(ExportThroughConverter((Root() / "b.doc").string(), "Word 97", ed));
}

// Two import entries and one export entry; the expected strings below show the entries in the
// order they were registered.
TEST_F(Converters, FiltersAndNames) {
    Register(kConverterImport, "A-MSWord8", "Word 97-2003", "/none/w8.so", "doc dot");
    Register(kConverterImport, "B-HTML", "HTML Document", "/none/h.so", "htm html");
    Register(kConverterExport, "MSWord8", "Word 97-2003", "/none/w8.so", "doc dot");
    // Each entry becomes "Name (*.a;*.b)|*.a;*.b" and the entries are joined with |, e.g. "doc
    // dot" gives "(*.doc;*.dot)|*.doc;*.dot".
    EXPECT_EQ(ConverterFilter(kConverterImport),
              "Word 97-2003 (*.doc;*.dot)|*.doc;*.dot|HTML Document (*.htm;*.html)|*.htm;*.html");
    // The export filter, unlike the import one, lists only the first extension, so "doc dot"
    // yields just *.doc.
    EXPECT_EQ(ConverterFilter(kConverterExport), "Word 97-2003 (*.doc)|*.doc");
    // Only the first extension of each import entry, with a dot and a CRLF after each one.
    EXPECT_EQ(ConverterExtensions(kConverterImport), ".doc\r\n.htm\r\n");
    EXPECT_EQ(ConverterNameAt(1, kConverterImport), "HTML Document");
    // Extensions match regardless of case: HTML matches the registered html, DOC matches doc.
    EXPECT_EQ(ConverterForFile("Strona.HTML"), "HTML Document");
    EXPECT_EQ(ConverterForFile("list.DOC"), "Word 97-2003");
    EXPECT_EQ(ConverterForFile("list.txt"), "");

    // Given a list of names, the choice is made among those names: the older Word converter when
    // no newer one is offered, and of two Word converters the newer one.
    const std::vector<std::string> old = {"MS Word 6.0 for Windows", "Recover Text"};
    EXPECT_EQ(ConverterForFile("a.doc", old), "MS Word 6.0 for Windows") << "the older Word when no newer";
    const std::vector<std::string> both = {"Word 6.0/95", "Word XP Document"};
    EXPECT_EQ(ConverterForFile("a.doc", both), "Word XP Document");
}

// The registered library path does not exist, so loading fails and the error text carries the
// missing file's name.
TEST_F(Converters, MissingLibraryFailsWithTheSystemsReason) {
    Register(kConverterImport, "X", "Broken", (Root() / "nothing.so").string(), "xyz");
    EXPECT_FALSE(LoadConverter("Broken", kConverterImport));
    EXPECT_NE(LastConverterError().find("nothing.so"), std::string::npos) << LastConverterError();
    // A name that is not registered but names a WordPad converter looks there.
    {
        // An App Paths entry for the WordPad program, pointing into a folder under the test root
        // that does not exist.
        Registry reg;
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(
            reg.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\WORDPAD.EXE", true));
        reg.WriteString("", (Root() / "wordpad" / "wordpad.exe").string());
        reg.CloseKey();
    }
    // "Windows Write" is not registered, so the load looks for write32.wpc beside that program;
    // the file is absent, and the error names its path.
    EXPECT_FALSE(LoadConverter("Windows Write", kConverterImport));
    EXPECT_NE(LastConverterError().find("wordpad/write32.wpc"), std::string::npos) << LastConverterError();
}

TEST_F(Converters, ImportAndExportThroughALibrary) {
    // The same test library, whose path comes from the build definition PRAMIK2_FAKE_CONVERTER,
    // serves both directions.
    Register(kConverterImport, "Fake", "Fake text", PRAMIK2_FAKE_CONVERTER, "fak");
    Register(kConverterExport, "Fake", "Fake text", PRAMIK2_FAKE_CONVERTER, "fak");

    std::string rtf;
    // Content without the FAKE: prefix is what the test converter rejects, so the import reports
    // failure.
    EXPECT_FALSE(ImportToRtf(File("other.fak", "NOPE"), "Fake text", rtf)) << "a file the converter rejects";
    // A 5000-byte body checks that the converter's output reaches rtf whole and in order, between
    // the RTF header and the closing \par }.
    const std::string body(5000, 'a');
    ASSERT_TRUE(ImportToRtf(File("in.fak", "FAKE:" + body), "Fake text", rtf));
    EXPECT_EQ(rtf, "{\\rtf1\\ansi " + body + "\\par }") << "every piece collected in order";

    MemoryEditor ed;
    // Non-ASCII text is carried through RTF into the editor; only its ASCII start "Dzie" is looked
    // for.
    ASSERT_TRUE(ImportThroughConverter(File("in2.fak", "FAKE:Dzień dobry"), "Fake text", ed));
    EXPECT_NE(ed.TextRange(0, ed.TextLength()).find(u"Dzie"), std::u16string::npos);

    // Export feeds the RTF in pieces, without the zero bytes at its end.
    const std::string out = (Root() / "out.fak").string();
    // A 9000-byte document with three zero bytes appended; the written file must equal it without
    // those zeros.
    std::string big = "{\\rtf1 " + std::string(9000, 'b') + "}";
    ASSERT_TRUE(ExportFromRtf(out, "Fake text", big + std::string(3, '\0')));
    EXPECT_EQ(Read(out), big);
    ASSERT_TRUE(ExportThroughConverter(out, "Fake text", ed));
    // rfind with position 0 only matches at the start, so this checks that the exported editor
    // content begins with {\rtf.
    EXPECT_EQ(Read(out).rfind("{\\rtf", 0), 0u);
}

// With an office present the registered converter comes first and three office entries follow in
// the import filter; the export filter holds the four office entries.
TEST_F(Converters, TheOfficesFiltersFollowTheRegisteredConverters) {
    Register(kConverterImport, "A", "Word 97-2003", "/none/w8.so", "doc dot");
    FakeOffice();
    EXPECT_EQ(ConverterFilter(kConverterImport),
              "Word 97-2003 (*.doc;*.dot)|*.doc;*.dot|Word 97-2007 (LibreOffice) (*.doc;*.docx)|*.doc;*.docx|"
              "OpenDocument (LibreOffice) (*.odt)|*.odt|HTML (LibreOffice) (*.htm;*.html)|*.htm;*.html");
    EXPECT_EQ(ConverterFilter(kConverterExport),
              "Word 2007 (LibreOffice) (*.docx)|*.docx|Word 97 (LibreOffice) (*.doc)|*.doc|"
              "OpenDocument (LibreOffice) (*.odt)|*.odt|HTML (LibreOffice) (*.html)|*.html");
    // a.doc matches both the registered converter and the office entry; the registered one wins.
    EXPECT_EQ(ConverterForFile("a.doc"), "Word 97-2003") << "a registered converter comes first";
    // htm matches no registered entry here, so the office's HTML entry is chosen.
    EXPECT_EQ(ConverterForFile("Strona.htm"), "HTML (LibreOffice)");
}

// The office is run headless with a profile given by -env:UserInstallation as a file URL whose
// path contains pramik2-office-, never the user's own profile.
TEST_F(Converters, ImportAndExportThroughTheOfficeWithAProfileOfItsOwn) {
    FakeOffice();
    std::string rtf;
    ASSERT_TRUE(ImportToRtf(File("list.docx", "Dzień dobry"), "Word 97-2007 (LibreOffice)", rtf))
        << LastConverterError();
    // The fake office's rtf branch wraps the input text, so this shows the file the office
    // produced is the one read back.
    EXPECT_EQ(rtf, "{\\rtf1\\ansi converted Dzień dobry\\par }");
    const std::string arguments = Read((Root() / "arguments").string());
    EXPECT_NE(arguments.find("--headless"), std::string::npos) << arguments;
    EXPECT_NE(arguments.find("-env:UserInstallation=file:///"), std::string::npos) << arguments;
    EXPECT_NE(arguments.find("pramik2-office-"), std::string::npos)
        << "never the user's profile: " << arguments;

    MemoryEditor ed;
    // The office result goes on into the editor, where the marked text must appear.
    ASSERT_TRUE(ImportThroughConverter(File("b.odt", "Tekst"), "OpenDocument (LibreOffice)", ed));
    EXPECT_NE(ed.TextRange(0, ed.TextLength()).find(u"converted Tekst"), std::u16string::npos);

    // Export: the RTF, without its trailing zero bytes, becomes the file.
    const std::string out = (Root() / "wynik.docx").string();
    // The fake office copies its input for a non-rtf target, so the docx file holds exactly the
    // RTF that was handed over, without the two zero bytes.
    ASSERT_TRUE(
        ExportFromRtf(out, "Word 2007 (LibreOffice)", std::string("{\\rtf1 x}") + std::string(2, '\0')));
    EXPECT_EQ(Read(out), "{\\rtf1 x}");
    // The export target is passed as the extension with the office's filter name after a colon.
    EXPECT_NE(Read((Root() / "arguments").string()).find("docx:MS Word 2007 XML"), std::string::npos);
}

// A failing office leaves an existing target as it was, and the error names the office and carries
// the script's output "boom".
TEST_F(Converters, AFailingOrMissingOfficeIsNamedAndTheFileStays) {
    FakeOffice(true);
    const std::string out = File("stary.docx", "the user's document");
    EXPECT_FALSE(ExportFromRtf(out, "Word 2007 (LibreOffice)", "{\\rtf1 x}"));
    EXPECT_EQ(Read(out), "the user's document");
    EXPECT_NE(LastConverterError().find("LibreOffice"), std::string::npos) << LastConverterError();
    EXPECT_NE(LastConverterError().find("boom"), std::string::npos) << LastConverterError();
    std::string rtf;
    EXPECT_FALSE(ImportToRtf(out, "Word 97-2007 (LibreOffice)", rtf));

    ::setenv("PRAMIK2_SOFFICE", (Root() / "nie-ma" / "soffice").c_str(), 1);
    EXPECT_FALSE(ImportToRtf(out, "Word 97-2007 (LibreOffice)", rtf));
    EXPECT_NE(LastConverterError().find("nie-ma/soffice"), std::string::npos) << LastConverterError();
}

// The real office (run by the host tests as an unprivileged user): a
// document saved as .docx, opened again and saved again keeps its text.
TEST(OfficeConversion, ADocxSavedOpenedAndSavedAgainKeepsItsText) {
    // Searches each PATH folder for an executable soffice; an unset PATH counts as empty and empty
    // entries are skipped.
    const char* path = std::getenv("PATH");
    bool found = false;
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        found = found || (!folder.empty() && ::access((folder + "/soffice").c_str(), X_OK) == 0);
    if (!found) GTEST_SKIP() << "LibreOffice is not installed";
    // Run as root the case is skipped, as the message says the office has to run as an
    // unprivileged user.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the office runs as an unprivileged user (office.convert does that)";
    const char* root = std::getenv("PRAMIK2_TEST_TMP");
    // A fresh folder under PRAMIK2_TEST_TMP, or /tmp when that is unset, removed first so files
    // from an earlier run cannot satisfy the checks.
    const std::filesystem::path folder = std::filesystem::path(root ? root : "/tmp") / "office-conversion";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string docx = (folder / "list.docx").string();
    MemoryEditor ed;
    // The text is saved, opened, saved again from the opened editor and opened again, so a loss in
    // either direction fails one of the two searches.
    ed.SetTextWide(u"Książka w stole. Dzień dobry!");
    ASSERT_TRUE(ExportThroughConverter(docx, "Word 2007 (LibreOffice)", ed)) << LastConverterError();
    MemoryEditor opened;
    ASSERT_TRUE(ImportThroughConverter(docx, "Word 97-2007 (LibreOffice)", opened)) << LastConverterError();
    EXPECT_NE(opened.TextRange(0, opened.TextLength()).find(u"Książka w stole. Dzień dobry!"),
              std::u16string::npos);
    ASSERT_TRUE(ExportThroughConverter(docx, "Word 2007 (LibreOffice)", opened)) << LastConverterError();
    MemoryEditor again;
    ASSERT_TRUE(ImportThroughConverter(docx, "Word 97-2007 (LibreOffice)", again)) << LastConverterError();
    EXPECT_NE(again.TextRange(0, again.TextLength()).find(u"Książka w stole. Dzień dobry!"),
              std::u16string::npos);
    // The folder is removed only when every assertion passed, since a failed ASSERT returns before
    // this line.
    std::filesystem::remove_all(folder);
}
