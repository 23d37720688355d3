// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory hosts behave as the hosts they stand for: sentences with
// their blanks and marks, replacement in the format of the first character,
// ranges that follow edits, typed cells, and an HTML file read and written
// back without touching anything outside its title and body.
#include "platform/AddinMemoryHosts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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

} // namespace
} // namespace pramik2
