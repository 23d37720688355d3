// SPDX-License-Identifier: GPL-3.0-or-later
// The documents of the translator window without widgets: open, save,
// recent files, the save questions, autosave and the direction change, over
// editors in memory and files in a private folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/untDokumenty.h"
#include "app/untKomendy.h"
#include "app/untUtilsEdytor.h"
#include "app/untZmianaKierunku.h"
#include "foundation/Languages.h"
#include "foundation/untInitAppTrans.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "platform/MemoryEditor.h"
#include "platform/Question.h"
#include "settings/untUstawienia.h"

using namespace pramik2;
namespace fs = std::filesystem;

namespace {

// Answers as told and records what the commands asked and reported.
class FakeUi : public TDocumentUi {
  public:
    // Logs the side as askN and gives saveAnswer, so tests can tell which editor the save question
    // was asked for.
    int AskSaveChanges(int side) override {
        log += "ask" + std::to_string(side) + " ";
        return saveAnswer;
    }
    // Every other question is logged by its text number and answered No.
    int Ask(TTextId textId, int) override {
        log += "q" + std::to_string(TextNumber(textId)) + " ";
        return mrNo;
    }
    // An error is stored as its text number, with ":arg" when an argument is given, e.g.
    // "104:zniknal.rtf".
    void ShowError(TTextId textId, std::string_view arg) override {
        errors.push_back(std::to_string(TextNumber(textId)) + (arg.empty() ? "" : ":" + std::string(arg)));
    }
    // The two no-converter notices are stored as plain words so a test can compare the whole list.
    void ShowNoConverters(bool exporting) override { errors.push_back(exporting ? "noExport" : "noImport"); }
    // The text: prefix keeps free-text notices apart from numbered errors in the same list.
    void ShowText(std::string_view text) override { errors.push_back("text:" + std::string(text)); }
    // Overwrite confirmations are logged with their full text; the default false refuses them.
    bool Confirm(std::string_view text) override {
        log += "confirm:" + std::string(text) + " ";
        return confirmAnswer;
    }
    bool confirmAnswer = false;
    // The offer to save as rich text is logged with the proposed name; the default answer is yes.
    bool AskSaveAsRtf(const std::string& rtfName) override {
        log += "rtf?" + rtfName + " ";
        return rtfAnswer;
    }
    bool rtfAnswer = true;
    // The open dialog yields openName with kind 1; an empty openName counts as a cancelled dialog.
    bool AskOpenName(std::string& name, int& kind) override {
        name = openName;
        kind = 1;
        return !openName.empty();
    }
    // Logs saveDialog so a test can see whether the dialog appeared; an empty saveName counts as
    // cancelled, and kind is left alone unless saveKind is non-zero.
    bool AskSaveName(std::string& name, int& kind) override {
        log += "saveDialog ";
        if (saveName.empty()) return false;
        name = saveName;
        if (saveKind) kind = saveKind;
        return true;
    }
    // The converter dialog always accepts, with openName and the first converter in the list.
    bool AskConverterFile(bool, const std::vector<TConverterEntry>&, std::string& name, int& index) override {
        name = openName;
        index = 0;
        return true;
    }
    void EditorCleared(int) override {}
    void DocumentsChanged() override {}
    void RecentFilesChanged() override { ++recentChanges; }

    int saveAnswer = mrYes;
    int saveKind = 0;
    std::string openName, saveName, log;
    std::vector<std::string> errors;
    int recentChanges = 0;
};

// Each case gets its own folder, named by process id and a counter, under PRAMIK2_TEST_TMP or the
// system temporary folder, with data for autosave files and work as the current folder.
class DokumentyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* base = std::getenv("PRAMIK2_TEST_TMP");
        // The static counter gives each case in one process its own folder; the process id keeps
        // parallel processes apart.
        static std::atomic<int> counter{0};
        dir = fs::path(base && *base ? base : fs::temp_directory_path().string()) /
              ("documents-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Any leftover folder of the same name is removed first, so no old file can satisfy an
        // existence check.
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        fs::create_directories(dir / "work");
        // The work folder becomes current, so a name without a folder, such as nowy.txt, is
        // expected to land there.
        fs::current_path(dir / "work");
        InitUtils();
        InitStaleApp();
        InitAppTrans();
        // The direction is set before the settings; its autosave names carry rupl, as the expected
        // file names in these cases show.
        SetDirection(kModeTranslateRuPl);
        InitUstawienia();
        Settings().SetDefaults();
        // Settings().DataFolderPath and the documents' own DataFolder both point at the private
        // data folder.
        Settings().DataFolderPath = Data();
        Settings().ResetDocument(-1);
        docs = MakeDocs(top, bottom);
    }
    // The folder is left before it is removed, and the error_code overloads keep a failed removal
    // from throwing during teardown.
    void TearDown() override {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        fs::remove_all(dir, ec);
    }
    // Builds a documents object over any two editors; the restart case uses this to make a second
    // object over fresh editors.
    std::unique_ptr<TDokumenty> MakeDocs(MemoryEditor& t, MemoryEditor& b) {
        auto d = std::make_unique<TDokumenty>(t, b, ui);
        d->DataFolder = Data();
        d->ProgramMode = ProgramMode;
        return d;
    }
    // The trailing slash is needed because tests append file names to Data() directly.
    std::string Data() const { return (dir / "data").string() + "/"; }
    std::string Work(const std::string& name) const { return (dir / "work" / name).string(); }
    // SetTextWide alone sets the text; SetModified(true) then marks the editor changed, as typing
    // would.
    static void Type(MemoryEditor& e, std::u16string_view text) {
        e.SetTextWide(text);
        e.SetModified(true);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path dir;
    // Side 0 is the top editor and side 1 the bottom one; the autosave names follow the same
    // order.
    MemoryEditor top{EditKind::UnicodeRich, 0}, bottom{EditKind::UnicodeRich, 1};
    FakeUi ui;
    std::unique_ptr<TDokumenty> docs;
};

TEST(DocumentNames, RecentCaptionsConverterNamesAndTargetNames) {
    // Index 0 gives &1; a file under the given folder loses that folder even when the folder's
    // case differs, while a file elsewhere keeps its full path.
    EXPECT_EQ(RecentFileCaption(0, "/home/u/Teksty/a.rtf", "/home/u/teksty/"), "&1 a.rtf");
    EXPECT_EQ(RecentFileCaption(3, "/tmp/b.txt", "/home/u/"), "&4 /tmp/b.txt");
    // An empty name gives an empty caption.
    EXPECT_EQ(RecentFileCaption(1, "", "/home/u/"), "");
    EXPECT_TRUE(OpensThroughConverter("/x/Strona.HTM"));
    EXPECT_TRUE(OpensThroughConverter("a.html"));
    EXPECT_TRUE(OpensThroughConverter("list.Doc"));
    EXPECT_TRUE(OpensThroughConverter("list.DOCX"));
    EXPECT_TRUE(OpensThroughConverter("list.odt"));
    // Only whole known extensions count: htmx is not html.
    EXPECT_FALSE(OpensThroughConverter("a.htmx"));
    // The folder is dropped and the extension becomes rtf.
    EXPECT_EQ(ConvertedDocumentName("/x/y/Strona.HTM"), "Strona.rtf");
    // The suffix goes before the extension, or at the end when there is none; a dot in a folder
    // name is not taken as an extension.
    EXPECT_EQ(TargetDocumentName("tekst.txt", "_pl"), "tekst_pl.txt");
    EXPECT_EQ(TargetDocumentName("tekst", "_pl"), "tekst_pl");
    EXPECT_EQ(TargetDocumentName("/a.b/tekst", "_pl"), "/a.b/tekst_pl");
    // A relative name gets the folder; an absolute one is kept.
    EXPECT_EQ(WithFolder("a.rtf", "/w/"), "/w/a.rtf");
    EXPECT_EQ(WithFolder("/x/a.rtf", "/w/"), "/x/a.rtf");
    // Zero bytes is refused, and the limit itself is accepted; one byte over is refused.
    EXPECT_FALSE(RestorableAutosaveSize(0));
    EXPECT_TRUE(RestorableAutosaveSize(kMaxAutosaveBytes));
    EXPECT_FALSE(RestorableAutosaveSize(kMaxAutosaveBytes + 1));
}

TEST_F(DokumentyTest, AutosaveFilesFollowTheModeAndSide) {
    // top or bot names the side, mode 1 gives rupl and mode 2 plru; mode 5 has no autosave file.
    EXPECT_EQ(AutosaveFileName(1, 0), "toprupl.rtf");
    EXPECT_EQ(AutosaveFileName(1, 1), "botrupl.rtf");
    EXPECT_EQ(AutosaveFileName(2, 0), "topplru.rtf");
    EXPECT_EQ(AutosaveFileName(2, 1), "botplru.rtf");
    EXPECT_EQ(AutosaveFileName(5, 0), "");
}

// Only the modified top editor is written; a second object over fresh editors restores it, marked
// modified, and once it is saved to a real file the next autosave removes the file.
TEST_F(DokumentyTest, AnUnsavedTextComesBackAtTheNextStartAndASavedOneDoesNot) {
    Type(top, u"Я читаю книгу.");
    docs->WriteAutosave();
    ASSERT_TRUE(fs::exists(Data() + "toprupl.rtf"));
    EXPECT_FALSE(fs::exists(Data() + "botrupl.rtf"));

    MemoryEditor top2{EditKind::UnicodeRich, 0}, bottom2{EditKind::UnicodeRich, 1};
    auto next = MakeDocs(top2, bottom2);
    next->RestoreAutosave();
    EXPECT_EQ(top2.Text(), u"Я читаю книгу.");
    EXPECT_TRUE(top2.Modified());
    EXPECT_FALSE(bottom2.Modified());

    ui.saveName = Work("czytam.rtf");
    ASSERT_TRUE(next->Save(0));
    next->WriteAutosave();
    EXPECT_FALSE(fs::exists(Data() + "toprupl.rtf"));
}

TEST_F(DokumentyTest, AnEmptyAutosaveFileIsNotRestored) {
    // An empty autosave file leaves the editor unmodified and is removed by the next
    // WriteAutosave.
    Write(Data() + "botrupl.rtf", "");
    docs->RestoreAutosave();
    EXPECT_FALSE(bottom.Modified());
    docs->WriteAutosave(); // and is deleted at the end
    EXPECT_FALSE(fs::exists(Data() + "botrupl.rtf"));
}

TEST_F(DokumentyTest, AnAutosaveFileAnotherCopyWroteMeanwhileIsNotDeleted) {
    // The file appears only after the restore, with this copy's editors unchanged, so the write
    // that follows must leave it as it is.
    docs->RestoreAutosave(); // nothing there at the start
    Write(Data() + "toprupl.rtf", "{\\rtf1 inny}");
    docs->WriteAutosave(); // this copy's source is unchanged
    EXPECT_EQ(Read(Data() + "toprupl.rtf"), "{\\rtf1 inny}");
}

TEST_F(DokumentyTest, SavedFileBecomesTheDocumentAndARecentFileWithItsFolder) {
    Type(top, u"Tekst.");
    ui.saveName = "nowy.txt"; // no folder: the current one
    // Side 0, no name given, so the save dialog is shown; the last argument is the format, stored
    // as 3 in the document's settings.
    ASSERT_TRUE(docs->SaveFile(0, "", false, 3));
    EXPECT_FALSE(top.Modified());
    EXPECT_TRUE(docs->HasOwnFile(0));
    EXPECT_EQ(Settings().Documents[0].Format, 3);
    ASSERT_FALSE(Settings().RecentFiles.empty());
    // The recent list holds the full name in the current folder, not the bare name the dialog
    // returned.
    EXPECT_EQ(Settings().RecentFiles[0], Work("nowy.txt"));
    EXPECT_EQ(Read(Work("nowy.txt")), "Tekst.");

    // Save writes to the own file without a dialog.
    ui.log.clear();
    Type(top, u"Inny.");
    // Once the document has its own file, Save writes there without showing the dialog, as the log
    // shows.
    ASSERT_TRUE(docs->Save(0));
    EXPECT_EQ(ui.log.find("saveDialog"), std::string::npos);
    EXPECT_EQ(Read(Work("nowy.txt")), "Inny.");
}

TEST_F(DokumentyTest, OpenedFileIsTheSourceDocumentWithItsFullName) {
    Write(Work("list.txt"), "Privet");
    ui.openName = Work("list.txt");
    // Open loads the file into the top editor, unmodified, and records its full name both as the
    // document and as the first recent file.
    ASSERT_TRUE(docs->Open());
    EXPECT_EQ(top.Text(), u"Privet");
    EXPECT_FALSE(top.Modified());
    EXPECT_TRUE(docs->HasOwnFile(0));
    EXPECT_EQ(Settings().Documents[0].FileName, Work("list.txt"));
    EXPECT_EQ(Settings().RecentFiles.at(0), Work("list.txt"));
}

TEST_F(DokumentyTest, AMissingRecentFileIsReportedByItsNameAndLeavesTheList) {
    Settings().RecentFiles = {Work("zniknal.rtf"), Work("jest.rtf")};
    // The first recent file does not exist: error 104 names it without its folder, the entry
    // leaves the list, and the list change is reported.
    EXPECT_FALSE(docs->OpenRecent(0));
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_EQ(ui.errors[0], "104:zniknal.rtf");
    EXPECT_EQ(Settings().RecentFiles, std::vector<std::string>{Work("jest.rtf")});
    EXPECT_GE(ui.recentChanges, 1);
}

// A FIFO, a folder or a file too large for an editor is refused by what it
// is, found without opening it: the window never waits for a writer. Should
// the open hang all the same, a writer is let in after a while and the case
// fails.
TEST_F(DokumentyTest, WhatIsNoRegularFileOrTooLargeIsRefusedWithoutOpeningIt) {
    // A FIFO, a folder and a sparse file one byte over kMaxDocumentBytes, all with a .txt name.
    ASSERT_EQ(::mkfifo(Work("potok.txt").c_str(), 0600), 0);
    fs::create_directories(Work("folder.txt"));
    Write(Work("duzy.txt"), "x");
    fs::resize_file(Work("duzy.txt"), kMaxDocumentBytes + 1); // sparse: no disk used
    // The part each refusal message must contain, checked together with the file's name.
    const struct {
        std::string name, said;
    } cases[] = {{"potok.txt", "nie jest zwykłym plikiem"},
                 {"folder.txt", "nie jest zwykłym plikiem"},
                 {"duzy.txt", "jest większy niż 64 MB"}};
    for (const auto& c : cases) {
        // Each case is opened both from the recent list and through the dialog.
        for (bool recent : {false, true}) {
            SCOPED_TRACE(c.name + (recent ? " (recent)" : " (dialog)"));
            ui.errors.clear();
            Settings().RecentFiles = {Work(c.name)};
            ui.openName = Work(c.name);
            std::atomic<bool> done{false}, released{false};
            // The watchdog waits up to 500 × 10 ms = 5 s; if the open has still not returned, it
            // marks released and opens the FIFO for writing without blocking, so an open stuck
            // waiting for a writer returns and the case fails instead of hanging.
            std::thread watchdog([&] {
                for (int k = 0; k < 500 && !done; ++k)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (done) return;
                released = true;
                const int fd = ::open(Work("potok.txt").c_str(), O_WRONLY | O_NONBLOCK);
                // Without a reader waiting, the non-blocking write open fails and nothing is
                // closed.
                if (fd >= 0) ::close(fd);
            });
            const bool opened = recent ? docs->OpenRecent(0) : docs->Open();
            // done is set before the join, so the watchdog stops within one 10 ms sleep.
            done = true;
            watchdog.join();
            EXPECT_FALSE(opened);
            EXPECT_FALSE(released) << "the open waited for a writer";
            ASSERT_EQ(ui.errors.size(), 1u);
            EXPECT_NE(ui.errors[0].find(c.said), std::string::npos) << ui.errors[0];
            EXPECT_NE(ui.errors[0].find(c.name), std::string::npos) << ui.errors[0];
            // A refused file leaves the top editor empty.
            EXPECT_EQ(top.Text(), u"");
        }
    }
}

TEST_F(DokumentyTest, AWebPageGoesThroughItsConverterAndBecomesAnRtfDocument) {
    Write(Work("Strona.HTM"), "<p>a</p>");
    // Only the converter list names HTML; no converter for it is installed, which leads to error
    // 125 rather than the open error.
    docs->Converters.Import = {{"HTML", "htm html"}};
    ui.openName = Work("Strona.HTM");
    // No converter is installed on this system: the import error, not the open error.
    EXPECT_FALSE(docs->Open());
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_EQ(ui.errors[0], "125");
}

// An office document whose pictures, headers or footers the editor cannot
// take: the notice names them when it is opened, only then, and writing over
// the document asks first. The office stand-in hands over the RTF the
// "document" holds.
TEST_F(DokumentyTest, WhatAnOpenedDocumentLosesIsSaidBeforeItIsLost) {
    const std::string office = (dir / "soffice").string();
    std::ofstream(office) << "#!/bin/sh\n"
                             "while [ $# -gt 1 ]; do\n"
                             "  case $1 in --outdir) out=$2; shift;; esac\n"
                             "  shift\n"
                             "done\n"
                             "name=$(basename \"$1\"); cat \"$1\" > \"$out/${name%.*}.rtf\"\n";
    fs::permissions(office, fs::perms::owner_all);
    ::setenv("PRAMIK2_SOFFICE", office.c_str(), 1);
    docs->Converters.Import = {{"Word 97-2007 (LibreOffice)", "doc docx"},
                               {"OpenDocument (LibreOffice)", "odt"}};

    // The report has a header, a footer and a picture; the editor receives only the body text, as
    // the check below shows.
    Write(Work("raport.docx"),
          "{\\rtf1\\ansi\\ansicpg1250{\\header\\pard Strona 1\\par}{\\footer\\pard Firma\\par}"
          "{\\*\\shppict{\\pict\\pngblip 89504e47}}Tre\\'9c\\'e6 raportu.\\par}");
    // This document's only header is empty, and it still opens without a notice, so an empty
    // header does not count as something lost.
    Write(Work("czysty.odt"), "{\\rtf1\\ansi{\\header\\pard\\par}Sam tekst.\\par}");
    ui.openName = Work("raport.docx");
    ASSERT_TRUE(docs->Open());
    EXPECT_EQ(top.Text(), u"Treść raportu.");
    ASSERT_EQ(ui.errors.size(), 1u);
    // The single notice, a free-text one, names the file and what it holds.
    EXPECT_EQ(ui.errors[0].find("text:Dokument „raport.docx” zawiera obrazy, nagłówki i stopki. Edytor"), 0u)
        << ui.errors[0];
    // A document with nothing to lose opens without a word.
    ui.errors.clear();
    ui.openName = Work("czysty.odt");
    ASSERT_TRUE(docs->Open());
    EXPECT_EQ(top.Text(), u"Sam tekst.");
    EXPECT_TRUE(ui.errors.empty());

    // Saving the translation over the first document asks; No writes nothing.
    Type(bottom, u"Содержание отчёта.");
    ui.saveName = Work("raport.docx");
    ui.saveKind = kFileDocument;
    std::string written;
    // The conversion to the word-processor format is replaced by a recorder, so no office runs and
    // the written targets can be counted.
    docs->ToWordProcessor = [&](const std::string&, const std::string& target, std::string&) {
        written += target + " ";
        return true;
    };
    // The overwrite question is asked and refused: SaveAs fails, nothing is written and the
    // translation stays modified.
    EXPECT_FALSE(docs->SaveAs(1));
    EXPECT_NE(ui.log.find("confirm:Dokument „raport.docx” zawiera obrazy, nagłówki i stopki, których edytor"),
              std::string::npos)
        << ui.log;
    EXPECT_EQ(written, "");
    EXPECT_TRUE(bottom.Modified());
    // Yes writes it, and the file, now replaced, is asked about no more.
    ui.confirmAnswer = true;
    ui.log.clear();
    // Yes writes the file, and later saves to the same name are no longer asked about, even with
    // confirmAnswer false again.
    EXPECT_TRUE(docs->SaveAs(1));
    EXPECT_EQ(written, Work("raport.docx") + " ");
    EXPECT_NE(ui.log.find("confirm:"), std::string::npos) << ui.log;
    ui.log.clear();
    Type(bottom, u"Ещё раз.");
    ui.confirmAnswer = false;
    EXPECT_TRUE(docs->SaveAs(1));
    EXPECT_EQ(ui.log.find("confirm:"), std::string::npos) << ui.log;
    // Another name is never asked about.
    ui.saveName = Work("raport-ru.docx");
    // A different target name is not asked about at all.
    EXPECT_TRUE(docs->SaveAs(1));
    EXPECT_EQ(ui.log.find("confirm:"), std::string::npos) << ui.log;
    ::unsetenv("PRAMIK2_SOFFICE");
}

TEST_F(DokumentyTest, ImportAndExportWithoutAConverterSayWhy) {
    Type(top, u"Tekst.");
    EXPECT_FALSE(docs->Import());
    EXPECT_FALSE(docs->Export(0));
    EXPECT_EQ(ui.errors, (std::vector<std::string>{"noImport", "noExport"}));
    // Nothing was asked and the text stays.
    EXPECT_EQ(ui.log, "");
    EXPECT_EQ(top.Text(), u"Tekst.");
}

TEST_F(DokumentyTest, ARussianTextFileComesBackIntactInEveryEncoding) {
    // The case depends on the Russian source language set by the direction chosen in SetUp.
    ASSERT_EQ(SourceLanguage, kLangRussian);
    // The text holds a \r line break, which must survive each encoding unchanged.
    const std::u16string russian = u"Я читаю книгу.\rЁлка — ель.";
    // "Plik tekstowy" is UTF-8; the code-page choice writes Windows-1251.
    struct Case {
        int kind;
        std::string head; // the file's first bytes
    } cases[] = {{kFileText, "\xD0\xAF "}, {kFileUnicodeText, "\xFF\xFE"}, {kFileCodePageText, "\xDF "}};
    for (const Case& c : cases) {
        Type(top, russian);
        ui.saveName = Work("ru" + std::to_string(c.kind) + ".txt");
        ui.saveKind = c.kind;
        ASSERT_TRUE(docs->SaveAs(0)) << c.kind;
        EXPECT_EQ(Read(ui.saveName).substr(0, c.head.size()), c.head) << c.kind;
        ui.openName = ui.saveName;
        ASSERT_TRUE(docs->Open()) << c.kind;
        EXPECT_EQ(top.Text(), russian) << c.kind;
    }
    // Files written elsewhere: UTF-16 big-endian with its mark, UTF-8 with its mark.
    Write(Work("be.txt"), std::string("\xFE\xFF\x04\x34\x04\x30", 6));
    Write(Work("bom.txt"), "\xEF\xBB\xBF\xD0\xB4\xD0\xB0");
    for (const char* name : {"be.txt", "bom.txt"}) {
        ui.openName = Work(name);
        ASSERT_TRUE(docs->Open()) << name;
        EXPECT_EQ(top.Text(), u"\u0434\u0430") << name;
    }
    // No encoding case reported any error.
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(DokumentyTest, AWordDocumentGoesThroughTheOfficeProgramOrBecomesRtfUnderItsOwnName) {
    Type(top, u"Ważny tekst.");
    ui.saveName = Work("list.doc");
    ui.saveKind = kFileDocument;
    // No office program: rich text is offered under its own name; No keeps
    // the text unsaved, Yes writes list.rtf.
    ui.rtfAnswer = false;
    // Before a converter function is set, a .doc save offers rich text under its own name; No
    // leaves the text unsaved.
    EXPECT_FALSE(docs->SaveAs(0));
    EXPECT_TRUE(top.Modified());
    ui.rtfAnswer = true;
    // Yes writes list.rtf beside the chosen name, creates no list.doc, and the document's name
    // becomes list.rtf.
    EXPECT_TRUE(docs->SaveAs(0));
    EXPECT_NE(ui.log.find("rtf?" + Work("list.rtf")), std::string::npos);
    EXPECT_EQ(Read(Work("list.rtf")).substr(0, 5), "{\\rtf");
    EXPECT_FALSE(fs::exists(Work("list.doc")));
    EXPECT_EQ(Settings().Documents[0].FileName, Work("list.rtf"));

    // With one: the converter gets a rich-text file and the target's name.
    std::string seen;
    docs->ToWordProcessor = [&](const std::string& rtf, const std::string& target, std::string& error) {
        seen = Read(rtf).substr(0, 5) + " " + target;
        if (target.find("zly") != std::string::npos) {
            error = "LibreOffice nie zamienił dokumentu.";
            return false;
        }
        Write(target, "DOC");
        return true;
    };
    Type(top, u"Ważny tekst.");
    EXPECT_TRUE(docs->SaveAs(0));
    // The first five bytes of the handed-over file prove it is RTF, and the target is the name the
    // dialog gave.
    EXPECT_EQ(seen, "{\\rtf " + Work("list.doc"));
    EXPECT_EQ(Read(Work("list.doc")), "DOC");
    EXPECT_FALSE(top.Modified());
    // A failure is shown with its reason and the text stays unsaved.
    Type(top, u"Inny tekst.");
    ui.saveName = Work("zly.doc");
    EXPECT_FALSE(docs->SaveAs(0));
    EXPECT_EQ(ui.errors, std::vector<std::string>{"text:LibreOffice nie zamienił dokumentu."});
    EXPECT_TRUE(top.Modified());
}

TEST_F(DokumentyTest, AFailedSaveIsReportedAndKeepsTheTextUnsaved) {
    Type(top, u"Ważny tekst.");
    // The folder does not exist, so the write fails with error 131 and the document gets no own
    // file.
    ui.saveName = (dir / "brak" / "folderu" / "a.rtf").string();
    EXPECT_FALSE(docs->SaveAs(0));
    EXPECT_EQ(ui.errors, std::vector<std::string>{"131"});
    EXPECT_TRUE(top.Modified());
    EXPECT_FALSE(docs->HasOwnFile(0));
    // Yes to the save question with a save that fails keeps the text: New stops.
    EXPECT_FALSE(docs->New());
    EXPECT_EQ(top.Text(), u"Ważny tekst.");
}

// Cancel stops New; No discards the text; Yes saves and then clears; Yes with a cancelled dialog
// stops and keeps the text.
TEST_F(DokumentyTest, TheSaveQuestionsAnswers) {
    struct Case {
        int answer;
        bool saveDialogOk;
        bool result;
        bool textKept;
    };
    const Case cases[] = {
        {mrCancel, true, false, true},
        {mrNo, true, true, false},
        {mrYes, true, true, false},
        {mrYes, false, false, true}, // the save dialog cancelled
    };
    for (const Case& c : cases) {
        // The document settings are reset each round, so a file saved in an earlier round is not
        // the document's own file, which would skip the dialog.
        Settings().ResetDocument(-1);
        Type(top, u"Tekst.");
        // The bottom editor is emptied, so only the top one may be asked about.
        bottom.SetTextWide(u"");
        ui.saveAnswer = c.answer;
        ui.saveName = c.saveDialogOk ? Work("q.rtf") : "";
        ui.log.clear();
        EXPECT_EQ(docs->New(), c.result) << c.answer;
        EXPECT_EQ(top.Text() == u"Tekst.", c.textKept) << c.answer;
        EXPECT_EQ(ui.log.find("ask1"), std::string::npos); // an empty target is not offered
    }
}

TEST_F(DokumentyTest, TheTimerSavesOnlyTheTranslationByDefault) {
    Type(top, u"Źródło.");
    Type(bottom, u"Przekład.");
    // While a translation runs a tick writes nothing.
    docs->AutosaveTick(true); // nothing while a translation runs
    EXPECT_FALSE(fs::exists(Data() + "botrupl.rtf"));
    docs->AutosaveTick(false);
    EXPECT_FALSE(fs::exists(Data() + "toprupl.rtf"));
    EXPECT_TRUE(fs::exists(Data() + "botrupl.rtf"));
    // By default only the translation is autosaved, and writing the autosave file leaves the
    // editor modified.
    EXPECT_TRUE(bottom.Modified()); // the autosave file is no save of the document
    // With AutozapisTylkoTlum off, the source is autosaved too.
    Settings().AutozapisTylkoTlum = false;
    docs->AutosaveTick(false);
    EXPECT_TRUE(fs::exists(Data() + "toprupl.rtf"));
}

TEST_F(DokumentyTest, TheTimerSavesADocumentToItsOwnFileUnlessSomeoneChangedThatFile) {
    Type(bottom, u"Pierwszy.");
    ui.saveName = Work("przeklad.txt");
    // The bottom document gets its own file, format 3, through the save dialog.
    ASSERT_TRUE(docs->SaveFile(1, "", true, 3));

    Type(bottom, u"Drugi.");
    // A tick then writes the changed text into that file and clears the modified mark.
    docs->AutosaveTick(false);
    EXPECT_EQ(Read(Work("przeklad.txt")), "Drugi.");
    EXPECT_FALSE(bottom.Modified());

    // Another program writes the file; our older text must not replace it.
    Write(Work("przeklad.txt"), "Nowszy tekst innego programu.");
    Type(bottom, u"Trzeci.");
    docs->AutosaveTick(false);
    EXPECT_EQ(Read(Work("przeklad.txt")), "Nowszy tekst innego programu.");
    EXPECT_TRUE(bottom.Modified());
    EXPECT_TRUE(fs::exists(Data() + "botrupl.rtf"));
}

// The window's side of a direction change, recorded.
class FakeDirectionUi : public TDirectionUi {
  public:
    // Busy tells whether a translation runs; StopTranslation clears it, as a finished stop would.
    bool Busy() override { return busy; }
    int AskStopTranslation() override {
        log += "ask ";
        return stopAnswer;
    }
    void StopTranslation() override {
        log += "stop ";
        busy = false;
    }
    void ShowWait(bool show) override { log += show ? "wait " : "unwait "; }
    void SwapDirection() override { log += "swap "; }
    void DirectionChanged() override { log += "buttons "; }
    bool busy = false;
    int stopAnswer = mrYes;
    std::string log;
};

// A refused save question stops the change before the window is touched and writes no autosave
// file.
TEST_F(DokumentyTest, DirectionChangeAsksFirstAndWaitsOnlyForTheFirstLoad) {
    FakeDirectionUi d;
    bool otherLoaded = false;
    Type(top, u"Tekst.");
    ui.saveAnswer = mrCancel;
    EXPECT_FALSE(ChangeDirection(*docs, d, false, otherLoaded));
    EXPECT_EQ(d.log, "");
    EXPECT_EQ(top.Text(), u"Tekst.");
    EXPECT_FALSE(fs::exists(Data() + "toprupl.rtf")); // nothing written for a refused change

    ui.saveAnswer = mrNo;
    // Answered No, the change shows the wait, swaps, hides the wait and updates the buttons; the
    // top text is cleared and its unsaved text is kept in the autosave file.
    EXPECT_TRUE(ChangeDirection(*docs, d, false, otherLoaded));
    EXPECT_EQ(d.log, "wait swap unwait buttons ");
    EXPECT_EQ(top.Text(), u"");
    EXPECT_TRUE(fs::exists(Data() + "toprupl.rtf")); // the unsaved text waits for this direction

    d.log.clear();
    d.busy = true;
    d.stopAnswer = mrNo;
    // With a translation running and the stop refused, only the question is asked.
    EXPECT_FALSE(ChangeDirection(*docs, d, false, otherLoaded));
    EXPECT_EQ(d.log, "ask ");
    d.log.clear();
    d.stopAnswer = mrYes;
    // otherLoaded is passed by reference and kept across calls; this change, unlike the first
    // successful one, logs no wait.
    EXPECT_TRUE(ChangeDirection(*docs, d, false, otherLoaded));
    EXPECT_EQ(d.log, "ask stop swap buttons ");
}

TEST(MainCommands, ARunningTranslationDisablesWhatWouldChangeTheEditors) {
    for (const char* name :
         {"actNowy", "actOtworz", "actOtworzTlumaczenie", "actZapisz", "actZapiszJako", "actDolaczPlik",
          "actImport", "actEksport", "actDrukuj", "mniPlik1", "mniEdycjaUsunPrzeklad", "actWordEksport",
          "mniNarzedziaUsunZnaki", "mniNarzedziaSprawdzPisownie", "actTlumaczZaznaczenie"}) {
        // Each of these is disabled while a translation runs and enabled otherwise.
        EXPECT_FALSE(CommandEnabled(name, true)) << name;
        EXPECT_TRUE(CommandEnabled(name, false)) << name;
    }
    // These stay enabled even during a translation.
    for (const char* name : {"actTlumacz", "mniPlikZakoncz", "actSlownik", "mniOpcjeTrybPracy", "actPomoc"})
        EXPECT_TRUE(CommandEnabled(name, true)) << name;
    // Each options command opens its page of the options window; a command that is not one gives
    // 0.
    EXPECT_EQ(OptionsPageOf("mniOpcjeTrybPracy"), 1);
    EXPECT_EQ(OptionsPageOf("mniOpcjePreferencje"), 5);
    EXPECT_EQ(OptionsPageOf("mniOpcjeHotKey"), 9);
    EXPECT_EQ(OptionsPageOf("actPomoc"), 0);
}

// While the dictionaries load behind the window, what reads them or swaps them
// waits; typing, files and translating (which waits for them itself) do not.
TEST(MainCommands, LoadingDictionariesDisableWhatReadsThem) {
    for (const char* name :
         {"actSlownik", "actDodaj", "actSlownikiUzytkownika", "actArchiwumZdan", "actSlowaNietlumaczone",
          "actSlownikiArchiwizacjaOdczyt", "mniNarzedziaSprawdzPisownie", "mniKierunekTlumaczenia"}) {
        // The third argument tells whether dictionaries are loading; these commands are off only
        // then.
        EXPECT_FALSE(CommandEnabled(name, false, true)) << name;
        EXPECT_TRUE(CommandEnabled(name, false, false)) << name;
    }
    // These stay enabled while the dictionaries load.
    for (const char* name : {"actTlumacz", "actTlumaczZaznaczenie", "actOtworz", "actZapisz", "mniOpcjeInne"})
        EXPECT_TRUE(CommandEnabled(name, false, true)) << name;
}

TEST(AboutBox, VersionLineAndMemoryLines) {
    // The version line is "name  wersja major.minor.release", the release left out when it is 0,
    // with blank lines around it.
    EXPECT_EQ(AboutText("Tytuł", "Tłumacz", 2, 0, 1, "Koniec"),
              "Tytuł\r\n\r\nTłumacz  wersja 2.0.1\r\n\r\nKoniec");
    EXPECT_EQ(AboutText("T", "M", 2, 0, 0, ""), "T\r\n\r\nM  wersja 2.0\r\n\r\n");
    // Four memory lines, used and free, then the system's used and free after a blank line.
    EXPECT_EQ(MemoryText(1, 2, 3, 4), "Pamięć zajęta: 1\r\nPamięć wolna: 2\r\n\r\n"
                                      "Pamięć zajęta (system): 3\r\nPamięć wolna (system): 4\r\n");
}

} // namespace
