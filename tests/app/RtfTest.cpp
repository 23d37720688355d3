// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/untFormatTekstu.h"
#include "app/untRtf.h"
#include "foundation/untInitAppTrans.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils.h"
#include "platform/MemoryEditor.h"

using namespace pramik2;

namespace {

// Runs the three Init routines before each test, so every case starts from the same global state.
class Rtf : public ::testing::Test {
  protected:
    void SetUp() override {
        InitUtils();
        InitStaleApp();
        InitAppTrans();
    }
};

// This builds text attributes with no style, colour 0, size 10 and offset 0 unless the caller
// gives others.
EditTextAttributes Attr(std::string face, int charset, std::uint8_t style = 0, std::uint32_t colour = 0,
                        int size = 10, int offset = 0) {
    EditTextAttributes a;
    a.Face = std::move(face);
    a.Charset = charset;
    a.Style = style;
    a.Colour = colour;
    a.Size = size;
    a.Offset = offset;
    return a;
}

// Tables and footnotes as word processors write them: cells become
// paragraphs (never glued into one sentence), notes follow the text.
TEST_F(Rtf, TableCellsBecomeParagraphsAndFootnotesFollowTheText) {
    // Each case gives a name, an RTF string, the expected UTF-16 text with \r between paragraphs,
    // and the paragraph count. The count is always one more than the number of \r; in the table
    // case three breaks give four. The empty cell of the second row adds no paragraph.
    const struct {
        const char* name;
        std::string rtf;
        std::u16string text;
        std::size_t paragraphs;
    } cases[] = {
        {"table",
         "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 "
         "\\trowd\\cellx2000\\cellx4000\\pard\\intbl \\'ca\\'ed\\'e8\\'e3\\'e0\\cell "
         "\\pard\\intbl \\'c4\\'e5\\'f2\\'e8 \\'e8\\'e3\\'f0\\'e0\\'fe\\'f2.\\cell\\row "
         "\\trowd\\cellx2000\\cellx4000\\pard\\intbl \\'d6\\'e5\\'ed\\'e0\\cell\\pard\\intbl \\cell\\row "
         "\\pard After.\\par}",
         u"Книга\rДети играют.\rЦена\rAfter.", 4},
        {"nested paragraphs in a cell",
         "{\\rtf1\\ansi\\trowd\\cellx2000\\pard\\intbl One\\par Two\\cell\\row\\pard}", u"One\rTwo", 2},
        {"footnote (Word)",
         "{\\rtf1\\ansi Text{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} A note\\par}. "
         "More.\\par}",
         u"Text[1]. More.\r[1] A note", 2},
        {"two footnotes, starred (LibreOffice)",
         "{\\rtf1\\ansi A{\\super\\chftn}{\\*\\footnote\\chftn\\pard\\plain First}"
         " B{\\super\\chftn}{\\*\\footnote\\chftn\\pard\\plain Second}\\par}",
         u"A[1] B[2]\r[1] First\r[2] Second", 3},
        {"a header is no footnote", "{\\rtf1\\ansi{\\header Head\\par}Body\\par}", u"Body", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RichText t;
        ASSERT_TRUE(ReadRtf(c.rtf, t));
        // The message narrows each UTF-16 unit to a char; it is only there to show the text.
        EXPECT_EQ(t.Text, c.text) << std::string(t.Text.begin(), t.Text.end());
        EXPECT_EQ(t.Paragraphs.size(), c.paragraphs);
    }
}

// What LibreOffice makes of a .docx with a table and a footnote.
TEST_F(Rtf, AnOfficeDocumentKeepsItsTableCellsApartAndItsFootnote) {
    // The file is opened in binary so its bytes reach ReadRtf unchanged. The emptiness check that
    // follows catches a missing fixture.
    std::ifstream in(PRAMIK2_FIXTURES_DIR "/app/office-table-footnote.rtf", std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(rtf.empty());
    RichText t;
    ASSERT_TRUE(ReadRtf(rtf, t));
    std::vector<std::u16string> paragraphs;
    std::u16string line;
    // Appending a final \r flushes the last line through the same path as the others.
    for (char16_t c : t.Text + u'\r') {
        if (c != u'\r') {
            line += c;
            continue;
        }
        // Empty lines are dropped, so blank paragraphs in the document do not affect the
        // comparison.
        if (!line.empty()) paragraphs.push_back(line);
        line.clear();
    }
    const std::vector<std::u16string> want = {
        u"Перед таблицей[1].", u"Книга",  u"Дети играют в саду.", u"Цена",
        u"100 рублей",         u"После.", u"[1] Сноска здесь."};
    EXPECT_EQ(paragraphs, want);
}

TEST_F(Rtf, RoundTripKeepsTextRunsAndParagraphs) {
    RichText t;
    // The text ends with \r, so it has three paragraphs, the last one empty. Runs start at 7, the
    // Cyrillic word, and at 12, "bold". The run at 17 has offset 60 and the run at 19 has -60.
    t.Text = u"Zażółć \u0434\u0430\u043c\u0430 bold\rx\U0001F600y\r";
    t.Runs = {{0, Attr("Arial", 238)},
              {7, Attr("Arial", 204, 0, 0x0000FF, 12)},
              {12, Attr("Arial", 238, EditTextAttributes::Bold | EditTextAttributes::Underline)},
              {17, Attr("Times New Roman", 238, EditTextAttributes::Italic | EditTextAttributes::StrikeOut,
                        0x00FF00, 14, 60)},
              {19, Attr("Arial", 238, 0, 0, 10, -60)}};
    EditParagraphAttributes centred;
    centred.Alignment = EditParagraphAttributes::AlignCentre;
    centred.LeftIndent = 360;
    centred.FirstIndent = -180;
    centred.Bullet = true;
    // There is one entry per paragraph; only the middle one has non-default alignment, indents and
    // a bullet.
    t.Paragraphs = {{}, centred, {}};

    RichText back;
    // Arial with charset 238 is passed to WriteRtf as the default attributes.
    ASSERT_TRUE(ReadRtf(WriteRtf(t, Attr("Arial", 238)), back));
    EXPECT_EQ(back.Text, t.Text);
    EXPECT_EQ(back.Runs, t.Runs);
    ASSERT_EQ(back.Paragraphs.size(), 3u);
    EXPECT_EQ(back.Paragraphs[1], centred);
    // A paragraph written with default attributes must read back equal to a default-constructed
    // one.
    EXPECT_EQ(back.Paragraphs[0], EditParagraphAttributes{});
}

// Bolding the single character at 5 with charset 204 splits the text into three runs: before, bold
// and after. Capture must find the same run starts and fonts before and after the RTF round trip.
TEST_F(Rtf, RoundTripOfAParagraphKeepsTheRunsOfCapture) {
    MemoryEditor e;
    e.SetTextWide(u"Pies \u0441\u043e\u0431\u0430\u043a\u0430 ");
    e.SetSelection(5, 6);
    EditTextAttributes bold = e.DefaultAttributes();
    bold.Style = EditTextAttributes::Bold;
    bold.Charset = 204;
    e.SetSelectionAttributes(bold);

    MemoryEditor back;
    RichText read;
    ASSERT_TRUE(ReadRtf(WriteRtf(e.Content(), e.DefaultAttributes()), read));
    back.SetContent(read);
    TFormatTekstu before, after;
    before.Capture(e, 0, e.TextLength());
    after.Capture(back, 0, back.TextLength());
    ASSERT_EQ(before.Count(), 3);
    ASSERT_EQ(after.Count(), before.Count());
    for (int i = 0; i < before.Count(); ++i) {
        EXPECT_EQ(after.RunStart(i), before.RunStart(i));
        EXPECT_EQ(*after.Font(i), *before.Font(i));
    }
}

// Font 0 has charset 238 and font 1 has charset 204, so \' bytes after \f0 and after \f1 decode
// through different code pages. The \info and \*\generator groups contribute no text.
TEST_F(Rtf, ReadsBytesInTheCodePageOfTheFont) {
    const std::string rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}"
                            "{\\f1\\fnil\\fcharset204 Arial CYR;}}"
                            "{\\*\\generator Test;}{\\info{\\title skipped}}"
                            "\\pard\\f0\\fs20 \\'bf\\'f3\\'b3w \\f1\\'e4\\'e0 \\u1076?\\u-3?\\par}";
    RichText t;
    ASSERT_TRUE(ReadRtf(rtf, t));
    EXPECT_EQ(t.Text, u"żółw \u0434\u0430 \u0434\uFFFD");
    // The switch to \f1 starts the second run, which carries that font's face and charset.
    ASSERT_EQ(t.Runs.size(), 2u);
    EXPECT_EQ(t.Runs[1].Attributes.Face, "Arial CYR");
    EXPECT_EQ(t.Runs[1].Attributes.Charset, 204);
}

// The inputs are: an unclosed group, deep opens with no closes, surplus closes, a truncated hex
// escape, a bad escape with a huge \bin count, and nesting 2000 deep. ReadRtf must return true for
// each.
TEST_F(Rtf, DamagedInputNeverFails) {
    const std::string cases[] = {
        "{\\rtf1",
        "{\\rtf1{{{{{{{{{{{{ text",
        "{\\rtf1 a}}}}}} b",
        "{\\rtf1\\'",
        "{\\rtf1\\'z1\\u\\bin999999 x}",
        std::string("{\\rtf1 ") + std::string(2000, '{') + "deep" + std::string(2000, '}'),
    };
    for (const std::string& c : cases) {
        RichText t;
        EXPECT_TRUE(ReadRtf(c, t)) << c.substr(0, 20);
    }
    // Mutations of a real document: whatever comes back is consistent.
    RichText source;
    source.Text = u"Zażółć \u0434\u0430\rdrugi";
    source.Runs = {{0, Attr("Arial", 238)}, {7, Attr("Arial", 204, EditTextAttributes::Bold)}};
    // Breaks written as escapes too: \'0d, \u10 and a backslash before a line feed.
    std::string good = WriteRtf(source, Attr("Arial", 238));
    // The escapes are inserted just before the last \par.
    good.insert(good.rfind("\\par"), "x\\'0dy\\u10?z\\\n");
    std::uint32_t seed = 12345;
    // This is a linear congruential generator with a fixed seed, so the 2000 rounds are the same
    // on every run.
    const auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 2000; ++round) {
        std::string c = good;
        for (int k = 0; k < 4; ++k) {
            // Positions start at 5 so the opening "{\rtf" is never changed. Four bytes per round
            // are replaced with characters that matter to the RTF syntax.
            const std::size_t at = 5 + next() % (c.size() - 5);
            // Subtracting 1 from sizeof keeps the terminating NUL out of the choices.
            const char bytes[] = "{}\\'0a;u-9 \r\nbfsx";
            c[at] = bytes[next() % (sizeof(bytes) - 1)];
        }
        RichText r;
        ASSERT_TRUE(ReadRtf(c, r));
        const auto breaks = std::count(r.Text.begin(), r.Text.end(), u'\r');
        // Whatever the damage, there must be exactly one more paragraph than there are \r, at
        // least one run, and no run starting past the end of the text.
        ASSERT_EQ(r.Paragraphs.size(), static_cast<std::size_t>(breaks) + 1) << c;
        ASSERT_FALSE(r.Runs.empty());
        for (const EditFormatRun& run : r.Runs) ASSERT_LE(run.Start, static_cast<int>(r.Text.size()));
    }
    RichText t;
    t.Text = u"kept";
    // Text without the RTF header makes ReadRtf return false and leaves the target untouched.
    EXPECT_FALSE(ReadRtf("plain text", t));
    EXPECT_EQ(t.Text, u"kept");
}

// Raised and lowered text: the numbers of a file are bounded before they are
// scaled, so a huge one moves the text as far as the largest sane one.
TEST_F(Rtf, HugeRaiseAndLowerAreBounded) {
    RichText t;
    ASSERT_TRUE(ReadRtf("{\\rtf1 \\up2147483647 a\\dn99999999999 b\\up-2147483648 c\\dn4 d}", t));
    ASSERT_EQ(t.Text, u"abcd");
    std::vector<int> offsets;
    for (const EditFormatRun& r : t.Runs) offsets.push_back(r.Attributes.Offset);
    // b and c end with equal attributes, so they share one run, leaving three offsets.
    EXPECT_EQ(offsets, (std::vector<int>{32760, -32760, -40})); // b and c alike: one run
}

// Large font and colour tables are read and written by number, whatever
// their size, and a long text with many runs keeps every run.
TEST_F(Rtf, LargeTablesAndManyRunsRoundTrip) {
    // The 3000 fonts alternate between charsets 238 and 204, with one colour each. Every character
    // switches both font and colour, so the expected result is 3000 characters and 3000 runs.
    constexpr int kFonts = 3000;
    std::string in = "{\\rtf1\\ansi{\\fonttbl";
    for (int f = 0; f < kFonts; ++f)
        in += "{\\f" + std::to_string(f) + "\\fcharset" + (f % 2 ? "204" : "238") + " F" + std::to_string(f) +
              ";}";
    in += "}{\\colortbl ;";
    for (int c = 1; c <= kFonts; ++c)
        in += "\\red" + std::to_string(c % 256) + "\\green" + std::to_string(c / 256) + "\\blue0;";
    in += "}";
    for (int f = 0; f < kFonts; ++f)
        in += "\\f" + std::to_string(f) + "\\cf" + std::to_string(f + 1) + " \\'e6";
    in += "}";
    RichText t;
    ASSERT_TRUE(ReadRtf(in, t));
    ASSERT_EQ(t.Text.size(), static_cast<std::size_t>(kFonts));
    ASSERT_EQ(t.Runs.size(), static_cast<std::size_t>(kFonts));
    EXPECT_EQ(t.Text[0], u'ć'); // 0xE6 in Windows-1250
    EXPECT_EQ(t.Text[1], u'ж'); // and in Windows-1251
    EXPECT_EQ(t.Runs[2999].Attributes.Face, "F2999");
    // For entry 3000, red is 3000 % 256 = 184 and green is 3000 / 256 = 11, so the expected Colour
    // is 184 | 11 << 8.
    EXPECT_EQ(t.Runs[2999].Attributes.Colour, (3000u % 256) | (3000u / 256) << 8);

    RichText back;
    // Writing and reading back must keep all 3000 runs, compared one by one.
    ASSERT_TRUE(ReadRtf(WriteRtf(t, Attr("Arial", 238)), back));
    EXPECT_EQ(back.Text, t.Text);
    ASSERT_EQ(back.Runs.size(), t.Runs.size());
    for (std::size_t r = 0; r < t.Runs.size(); ++r) EXPECT_EQ(back.Runs[r], t.Runs[r]) << r;
}

} // namespace
