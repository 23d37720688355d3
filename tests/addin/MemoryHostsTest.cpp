// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory hosts behave as the hosts they stand for: sentences with
// their blanks and marks, replacement in the format of the first character,
// ranges that follow edits, typed cells, and an HTML file read and written
// back without touching anything outside its title and body.
#include "platform/AddinMemoryHosts.h"

#include "platform/SafeFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace pramik2 {
namespace {

std::vector<std::u16string> SentenceTexts(MemoryWordDocument& d, bool selection) {
    std::vector<std::u16string> out;
    for (int i = 1; i <= d.SentenceCount(selection); ++i) out.push_back(d.Text(d.Sentence(selection, i)));
    return out;
}

TEST(MemoryWordDocument, SentencesKeepTheirBlanksAndMarks) {
    struct Case {
        std::u16string text;
        std::vector<std::u16string> sentences;
    };
    const Case cases[] = {
        {u"Ala ma kota. Kot ma Alę!\r", {u"Ala ma kota. ", u"Kot ma Alę!\r"}},
        {u"Co?! Nic...  \rDalej", {u"Co?! ", u"Nic...  \r", u"Dalej"}},
        {u"3.5 km\r\r", {u"3.5 km\r", u"\r"}},
        {u"", {}},
    };
    for (const Case& c : cases) {
        MemoryWordDocument d;
        d.Append(c.text);
        EXPECT_EQ(SentenceTexts(d, false), c.sentences);
    }
}

TEST(MemoryWordDocument, ReplacementTakesTheFirstCharactersFormatAndRangesFollow) {
    WordFormat bold;
    bold.Bold = true;
    MemoryWordDocument d;
    d.Append(u"Ab");
    d.Append(u"cd", bold);
    d.Append(u" ef\r");
    d.Select(5, 7);    // "f\r"
    WordRange r{1, 3}; // "bc"
    d.Replace(r, u"XYZW");
    EXPECT_EQ(d.AllText(), u"AXYZWd ef\r");
    EXPECT_EQ(r.End, 5);
    EXPECT_EQ(d.Selection().Start, 7);
    EXPECT_EQ(d.Selection().End, 9);
    const std::vector<MemoryWordDocument::Run> runs = {{u"AXYZW", {}}, {u"d", bold}, {u" ef\r", {}}};
    EXPECT_EQ(d.Runs(), runs);

    WordRange outside{8, 20};
    EXPECT_THROW(d.Text(outside), AutomationError);
    EXPECT_THROW(d.Sentence(false, 3), AutomationError);
}

// The sentences known before an edit are kept in step with it rather than
// found again from the start; they must be what a fresh look at the edited
// text finds, wherever the edit falls and whatever it writes.
TEST(MemoryWordDocument, SentencesFollowEveryEditAsAFreshReadingFindsThem) {
    const std::u16string text = u"Ala ma kota. Kot ma Alę! Co?! Nic...  \rDalej tak. I tu.\r3.5 km\r";
    struct Edit {
        int start, end;
        std::u16string with;
    };
    const Edit edits[] = {
        {0, 13, u"Jeden. Dwa. "},   // one sentence becomes two
        {11, 13, u", "},            // a sentence end goes: two become one
        {38, 39, u""},              // a paragraph mark goes
        {39, 39, u"Nowe zdanie. "}, // text put in at a sentence start
        {44, 44, u"!"},             // a mark put in right before a blank
        {56, 62, u"Koniec."},       // the last sentence, all but its mark
        {63, 63, u"Dalej."},        // text added at the very end
        {5, 50, u""},               // a stretch of several sentences goes
    };
    for (const Edit& e : edits) {
        for (const bool selection : {false, true}) {
            MemoryWordDocument d;
            d.Append(text);
            d.Select(10, 45);
            ASSERT_GT(d.SentenceCount(selection), 0); // the sentences are known before the edit
            WordRange r{e.start, e.end};
            d.Replace(r, e.with);
            MemoryWordDocument fresh;
            fresh.Append(d.AllText());
            fresh.Select(d.Selection().Start, d.Selection().End);
            EXPECT_EQ(SentenceTexts(d, selection), SentenceTexts(fresh, selection))
                << "edit at " << e.start << ", selection " << selection;
        }
    }
}

TEST(MemorySpreadsheet, TabSeparatedCellsKeepTheirKinds) {
    auto sheet = MemorySpreadsheet::FromTabSeparated(u"Книга\t12\t=A1\n\t-3.5e2\tx y\n");
    EXPECT_EQ(sheet->Get(1, 1).Kind, CellKind::Text);
    EXPECT_EQ(sheet->Get(1, 2).Kind, CellKind::Number);
    EXPECT_EQ(sheet->Get(1, 3).Kind, CellKind::Formula);
    EXPECT_EQ(sheet->Get(2, 1).Kind, CellKind::Empty);
    EXPECT_EQ(sheet->Get(2, 2).Kind, CellKind::Number);
    EXPECT_EQ(sheet->Get(2, 3).Kind, CellKind::Text);
    EXPECT_EQ(sheet->TabSeparated(), u"Книга\t12\t=A1\n\t-3.5e2\tx y\n");
    const CellRange used = sheet->UsedRange();
    EXPECT_EQ(used.Rows, 2);
    EXPECT_EQ(used.Columns, 3);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(MemorySpreadsheet, RaggedRowsStayRagged) {
    const std::u16string text = u"a\n\tb\tc\n\n\t\t\t\td\n";
    auto sheet = MemorySpreadsheet::FromTabSeparated(text);
    EXPECT_EQ(sheet->TabSeparated(), text);
}

TEST(MemoryHtmlDocument, AFileIsReadAndWrittenBackAroundItsTitleAndBody) {
    const char* root = std::getenv("PRAMIK2_TEST_TMP");
    const std::string dir = std::string(root ? root : "/tmp") + "/memory-html";
    std::filesystem::create_directories(dir);
    {
        std::ofstream(dir + "/page.html")
            << "<!DOCTYPE html>\n<html><head><title>Tytuł</title>"
               "<meta charset=\"utf-8\"></head>\n<FRAMESET cols=\"50%,50%\">"
               "<frame src=\"a.html\"><frame src=\"http://x/y\"></FRAMESET>\n</html>\n";
        std::ofstream(dir + "/a.html") << "<html><body class=\"k\">\n<p>Dom</p>\n</body></html>";
    }
    auto page = MemoryHtmlDocument::FromFile(dir + "/page.html");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Title(), u"Tytuł");
    EXPECT_EQ(page->BodyOuterHtml().substr(0, 10), u"<FRAMESET ");
    EXPECT_EQ(page->FramesLength(), 1);
    ASSERT_EQ(page->EmbeddedObjects().size(), 2u); // the remote frame counts, as a non-frame
    auto* frame =
        dynamic_cast<HtmlDocumentHost*>(dynamic_cast<BrowserHost*>(page->EmbeddedObjects()[0])->Document());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->BodyInnerHtml(), u"\n<p>Dom</p>\n");

    page->SetTitle(u"Заголовок");
    frame->SetBodyInnerHtml(u"\n<p>Дом</p>\n");
    ASSERT_TRUE(page->Save());
    EXPECT_EQ(
        ReadAll(dir + "/page.html"),
        "<!DOCTYPE html>\n<html><head><title>Заголовок</title><meta charset=\"utf-8\"></head>\n"
        "<FRAMESET cols=\"50%,50%\"><frame src=\"a.html\"><frame src=\"http://x/y\"></FRAMESET>\n</html>\n");
    EXPECT_EQ(ReadAll(dir + "/a.html"), "<html><body class=\"k\">\n<p>Дом</p>\n</body></html>");
}

std::string TestFolder(const std::string& name) {
    const char* root = std::getenv("PRAMIK2_TEST_TMP");
    const std::string dir = std::string(root ? root : "/tmp") + "/" + name + "-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A document that is not whole UTF-8 text, or not a regular file, is refused
// with a reason and never comes back cut short.
TEST(ReadFileWide, RefusesWhatItCannotReadWholeAndSaysWhy) {
    const std::string dir = TestFolder("read-wide");
    // Windows-1250 "Zażółć gęślą jaźń": the first byte that is not UTF-8 is 0xBF.
    std::ofstream(dir + "/cp1250.txt", std::ios::binary) << "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\n";
    bool ok = true;
    std::string error;
    EXPECT_TRUE(ReadFileWide(dir + "/cp1250.txt", ok, error).empty());
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("not UTF-8"), std::string::npos) << error;
    EXPECT_NE(error.find("0xBF at offset 2"), std::string::npos) << error;

    ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0600), 0);
    for (const std::string& file : {dir + "/fifo", std::string("/dev/zero"), dir, dir + "/missing"}) {
        ok = true;
        ReadFileWide(file, ok, error); // returns at once, no writer needed
        EXPECT_FALSE(ok) << file;
        EXPECT_FALSE(error.empty()) << file;
    }

    std::ofstream(dir + "/ok.txt", std::ios::binary) << "Dom \xD0\xB4\xD0\xBE\xD0\xBC";
    EXPECT_EQ(ReadFileWide(dir + "/ok.txt", ok, error), u"Dom дом");
    EXPECT_TRUE(ok);
}

// A save killed before its rename left a temporary file beside the
// document; reading the document again removes it (one of a save under way
// in a running process stays).
TEST(ReadFileWide, RemovesTheTemporaryFileOfAKilledSave) {
    const std::string dir = TestFolder("read-wide-tmp");
    const std::string doc = dir + "/doc.txt";
    std::ofstream(doc) << "old";
    const std::string gone = doc + ".tmp-999999999-AbCdEf";
    const std::string mine = doc + ".tmp-" + std::to_string(::getpid()) + "-AbCdEf";
    std::ofstream(gone) << "half";
    std::ofstream(mine) << "half";
    bool ok = false;
    std::string error;
    EXPECT_EQ(ReadFileWide(doc, ok, error), u"old");
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_TRUE(std::filesystem::exists(mine));
}

// Frames are read only inside the page's folder, each file once, a bounded
// number of them; nothing outside the folder is read or written.
TEST(MemoryHtmlDocument, FramesStayInThePagesFolderAndAreReadOnce) {
    const std::string root = TestFolder("memory-frames");
    const std::string dir = root + "/site";
    std::filesystem::create_directories(dir + "/sub");
    const std::string outside = "<html><body>outside</body></html>";
    std::ofstream(root + "/secret.html") << outside;
    std::filesystem::create_symlink(root + "/secret.html", dir + "/link.html");
    ASSERT_EQ(::mkfifo((dir + "/fifo.html").c_str(), 0600), 0);
    std::ofstream(dir + "/page.html")
        << "<html><frameset><frame src=\"../secret.html\"><frame src=\"" << root
        << "/secret.html\"><frame src=\"link.html\"><frame src=\"fifo.html\"><frame src=\"page.html\">"
           "<frame src=\"sub/a.html\"><frame src=\"sub/../sub/a.html\"></frameset></html>";
    std::ofstream(dir + "/sub/a.html") << "<html><body>a<frame src=\"../page.html\"></body></html>";
    std::string error;
    auto page = MemoryHtmlDocument::FromFile(dir + "/page.html", error);
    ASSERT_TRUE(page) << error;
    EXPECT_EQ(page->FramesLength(), 1); // sub/a.html, once
    EXPECT_EQ(page->EmbeddedObjects().size(), 7u);
    EXPECT_EQ(page->Notes.size(), 7u);
    for (HtmlDocumentHost* d : {static_cast<HtmlDocumentHost*>(page.get())}) d->SetBodyInnerHtml(u"changed");
    ASSERT_TRUE(page->Save());
    EXPECT_EQ(ReadAll(root + "/secret.html"), outside);
    EXPECT_TRUE(std::filesystem::is_symlink(dir + "/link.html"));
}

TEST(MemoryHtmlDocument, AChainOfFramesStopsAtTheLimit) {
    const std::string dir = TestFolder("memory-frames-many");
    // Each file names the next one three times: without a limit and a visited
    // set this grows as 3^depth.
    const int files = MemoryHtmlDocument::kMaxFrames + 20;
    for (int i = 0; i < files; ++i) {
        std::ofstream out(dir + "/f" + std::to_string(i) + ".html");
        out << "<html><frameset>";
        for (int k = 0; k < 3; ++k) out << "<frame src=\"f" << (i + 1) % files << ".html\">";
        out << "</frameset></html>";
    }
    std::string error;
    auto page = MemoryHtmlDocument::FromFile(dir + "/f0.html", error);
    ASSERT_TRUE(page) << error;
    int frames = 0;
    std::vector<HtmlDocumentHost*> todo{page.get()};
    while (!todo.empty()) {
        HtmlDocumentHost* d = todo.back();
        todo.pop_back();
        for (AutomationObject* o : d->EmbeddedObjects())
            if (auto* b = dynamic_cast<BrowserHost*>(o))
                if (auto* h = dynamic_cast<HtmlDocumentHost*>(b->Document())) {
                    ++frames;
                    todo.push_back(h);
                }
    }
    EXPECT_EQ(frames, MemoryHtmlDocument::kMaxFrames);
}

} // namespace
} // namespace pramik2
