// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../platform/TempFolder.h"
#include "app/untUtilsEdytor.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/untInitAppTrans.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils.h"
#include "platform/MemoryEditor.h"

using namespace pramik2;
using namespace pramik2::literals;

namespace {

// Each test initialises the shared state and clears the transcription converter, so conversions
// use the built-in rules only.
class UtilsEdytor : public ::testing::Test {
  protected:
    void SetUp() override {
        InitUtils();
        InitStaleApp();
        InitAppTrans();
        SetTranscriptionConverter(nullptr);
    }
    // File names are appended directly to tmp.str(), so every file lands in the test's temporary
    // folder.
    std::string Path(const std::string& name) const { return tmp.str() + name; }
    // Binary mode writes the bytes exactly, with no newline translation.
    void WriteBytes(const std::string& name, std::string_view bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    // Reads the whole file as raw bytes through stream-buffer iterators, for byte-for-byte
    // comparison.
    std::string ReadBytes(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    test::TempFolder tmp{"edytor"};
};

// The same editor text is read back in two formats: the last argument 7 gives the transliteration
// "da", and 0 gives a two-byte 8-bit form.
TEST_F(UtilsEdytor, ReadsAndWritesTextInFormats) {
    MemoryEditor e;
    // Internal transliteration in, Cyrillic shown, internal read back.
    SetEditTextAs("da", e, 6, 7, 0);
    EXPECT_EQ(e.Text(), u"\u0434\u0430");
    EXPECT_EQ(GetEditTextAs(e, 6, 0, 7), "da");
    EXPECT_EQ(GetEditTextAs(e, 6, 0, 0), "\xE4\xE0");
    EXPECT_EQ(GetEditRangeAs(e, 2, 1, 6, 0, 7), "a");
    EXPECT_EQ(GetEditRangeWide(e, 1, 1), u"\u0434");
    // Polish is never converted.
    SetEditTextAs("żółw"_cp, e, 0, 7, 0);
    EXPECT_EQ(e.Text(), u"żółw");
    EXPECT_EQ(GetTextLengthOf(e), 4);
}

// Items and cells are converted the same way as editor text. The grid cell written at column 1,
// row 0 is found at Cells()[0][1], row first.
TEST_F(UtilsEdytor, ListsGridsAndOtherControls) {
    MemoryEditor list(EditKind::UnicodeList), grid(EditKind::UnicodeGrid), other(EditKind::Other);
    AddListItemAs(list, "da", 6, 7, 0);
    EXPECT_EQ(list.Items().at(0), u"\u0434\u0430");
    grid.SetGridSize(2, 1);
    SetGridCellAs("da", grid, 1, 0, 6, 7, 0);
    EXPECT_EQ(grid.Cells()[0][1], u"\u0434\u0430");
    // A control of kind Other takes no text through these helpers: reading gives an empty string
    // and a search gives -1.
    SetEditTextAs("x", other, 0, 0, 0);
    EXPECT_EQ(GetEditTextAs(other, 0, 0, 0), "");
    EXPECT_EQ(FindTextInEdit(other, "x", 0, 0, -1, 0), -1);
}

TEST_F(UtilsEdytor, CharIndexAndWordAtPoint) {
    MemoryEditor e;
    e.SetTextWide(u"ab cd\rx");
    // Hit testing works on fixed character widths and line heights, so every point below is chosen
    // at x = column * w + 1 and y = line * h + 1.
    const int w = MemoryEditor::kCharWidth, h = MemoryEditor::kLineHeight;
    struct Case {
        int x, y, index;
    } cases[] = {
        {1, 1, 0},          // the first character is hit like any other
        {3 * w + 1, 1, 3},  // "c"
        {5 * w + 1, 1, -1}, // right of the line's end
        {1, h + 1, 6},      // second line
        {1, 2 * h + 1, -1}, // below the text
    };
    for (const Case& c : cases) EXPECT_EQ(CharIndexAtPoint(e, c.x, c.y), c.index) << c.x << "," << c.y;

    // WordAtPoint reports start as a one-based position: the word "ab" at index 0 gives start 1,
    // and "cd" at index 3 gives 4.
    int start = 99, length = 99;
    std::string word = "kept";
    WordAtPoint(e, 1, 1, 0, start, length, word);
    EXPECT_EQ(word, "ab");
    EXPECT_EQ(start, 1);
    EXPECT_EQ(length, 2);
    WordAtPoint(e, 4 * w + 1, 1, 0, start, length, word);
    EXPECT_EQ(word, "cd");
    EXPECT_EQ(start, 4);
    // A point past the line's end finds no word, and start and word keep the values they had
    // before the call.
    start = 99, word = "kept";
    WordAtPoint(e, 9 * w, 1, 0, start, length, word);
    EXPECT_EQ(start, 99);
    EXPECT_EQ(word, "kept");
}

TEST_F(UtilsEdytor, SurrogatePairCountsTwoUnits) {
    MemoryEditor e;
    // Here "a", the two-unit emoji, "b", a space, "c" and "d" make seven UTF-16 units.
    e.SetTextWide(u"a\U0001F600b cd");
    EXPECT_EQ(GetTextLengthOf(e), 7);
    // The 8-bit text keeps one byte per unit, so positions agree.
    EXPECT_EQ(GetEditTextAs(e, 0, 0, 0).size(), 7u);
    // Find returns a zero-based index, 5 for "c", while WordAtPoint's one-based start for the same
    // word is 6.
    EXPECT_EQ(FindTextInEdit(e, "cd", 0, 0, -1, 0), 5);
    int start = 0, length = 0;
    std::string word;
    WordAtPoint(e, 5 * MemoryEditor::kCharWidth, 1, 0, start, length, word);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(word, "cd");
}

TEST_F(UtilsEdytor, LineBoundsAndFind) {
    MemoryEditor e;
    // In "one\rtwo two" the first line's break is at index 3, and the text is 11 units long.
    e.SetTextWide(u"one\rtwo two");
    int pos = 6, end = 0;
    // pos goes in and comes back one-based. Position 6, inside "two", gives the line start 5 and
    // the end 12, one past the text. Position 2 gives 1 and 4, where 4 is the break.
    LineBoundsAt(e, pos, end);
    EXPECT_EQ(pos, 5);
    EXPECT_EQ(end, 12);
    pos = 2;
    LineBoundsAt(e, pos, end);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(end, 4);
    // Search ignores case by default, so "TWO" matches at 4. The kFindMatchCase flag makes it
    // fail, and kFindWholeWord rejects the part-word "tw".
    EXPECT_EQ(FindTextInEdit(e, "TWO", 0, 0, -1, 0), 4);
    EXPECT_EQ(FindTextInEdit(e, "TWO", 0, 0, -1, kFindMatchCase), -1);
    EXPECT_EQ(FindTextInEdit(e, "tw", 0, 0, -1, kFindWholeWord), -1);
    // Starting the search at 5 skips the first "two" at 4 and finds the one at 8.
    EXPECT_EQ(FindTextInEdit(e, "two", 0, 5, -1, 0), 8);
}

// Only the first line is judged. An empty first line, or one with no letters such as "1234", gives
// the source language. Otherwise the result depends on Polish-only letters and on Cyrillic against
// Latin letters, whichever window the text is in.
TEST_F(UtilsEdytor, DetectTextLanguageByTheFirstLine) {
    struct Case {
        std::u16string text;
        int source, target, result;
    } cases[] = {
        {u"\rpo polsku żółw", 6, 0, 6},   // an empty first line: the source language
        {u"Wyjazd łódź w góry", 6, 0, 0}, // more Polish-only letters: Polish
        {u"\u0434\u0430 \u043d\u0435\u0442", 6, 0, 6},
        {u"no więc", 0, 6, 0},
        // Cyrillic against Latin letters: a Polish sentence with capitals in
        // the Russian window, a Russian one in the Polish window.
        {u"Jutro pojedziemy do Warszawy.", 6, 0, 0},
        {u"\u042f \u0447\u0438\u0442\u0430\u044e.", 0, 6, 6},
        {u"\u042f \u0447\u0438\u0442\u0430\u044e OK.", 6, 0, 6},
        {u"1234", 6, 0, 6},
    };
    for (const Case& c : cases) {
        MemoryEditor e;
        e.SetTextWide(c.text);
        EXPECT_EQ(DetectTextLanguage(e, c.source, c.target, 0), c.result) << c.result;
    }
    // An empty editor gives domain 0.
    MemoryEditor e;
    EXPECT_EQ(DetectTextDomain(e, 6), 0);
}

TEST_F(UtilsEdytor, LoadAnsiTextOfUnicodeEightBitAndShortFiles) {
    MemoryEditor e;
    // A file starting with the bytes FF FE is read as little-endian UTF-16, so "a\0b\0" gives
    // "ab". The editor stays out of plain-text mode.
    WriteBytes("u.txt", std::string("\xFF\xFE"
                                    "a\0b\0",
                                    6));
    EXPECT_TRUE(LoadAnsiText(e, Path("u.txt"), 0));
    EXPECT_EQ(e.Text(), u"ab");
    EXPECT_FALSE(e.PlainTextMode());

    // A two-byte file is still read as 8-bit text, and both bytes are converted.
    WriteBytes("two.txt", "\xB3\xB9"); // two bytes: 8-bit, both converted
    EXPECT_TRUE(LoadAnsiText(e, Path("two.txt"), 0));
    EXPECT_EQ(e.Text(), u"łą");

    // With language 6 the 8-bit bytes are read as Cyrillic, and the CR LF pair becomes the
    // editor's single "\r".
    WriteBytes("ru.txt", "\xE4\xE0\r\n");
    EXPECT_TRUE(LoadAnsiText(e, Path("ru.txt"), 6));
    EXPECT_EQ(e.Text(), u"\u0434\u0430\r");

    // Valid UTF-8 is recognised and decoded. A file that does not exist makes the load return
    // false.
    WriteBytes("utf8.txt", "żółw");
    EXPECT_TRUE(LoadAnsiText(e, Path("utf8.txt"), 0));
    EXPECT_EQ(e.Text(), u"żółw");

    EXPECT_FALSE(LoadAnsiText(e, Path("missing.txt"), 0));
}

// The first four letters are set bold before saving, so the RTF round trip can be checked by its
// runs.
TEST_F(UtilsEdytor, SaveAndLoadEveryFileType) {
    MemoryEditor e;
    e.SetTextWide(u"żółw\rkot");
    e.SetSelection(0, 4);
    EditTextAttributes bold = e.DefaultAttributes();
    bold.Style = EditTextAttributes::Bold;
    e.SetSelectionAttributes(bold);

    // A text file is UTF-8; the old code page is the explicit choice.
    ASSERT_TRUE(SaveTextFile(e, Path("a.txt"), kFileText, ""));
    // Each editor break is written as "\r\n" in the text formats.
    EXPECT_EQ(ReadBytes("a.txt"), "żółw\r\nkot");
    ASSERT_TRUE(SaveTextFile(e, Path("a1250.txt"), kFileCodePageText, "", 0));
    EXPECT_EQ(ReadBytes("a1250.txt"), "\xBF\xF3\xB3w\r\nkot");
    ASSERT_TRUE(SaveTextFile(e, Path("a.utxt"), kFileUnicodeText, ""));
    // The Unicode text file starts with the FF FE byte-order mark, followed by "ż" as
    // little-endian UTF-16.
    EXPECT_EQ(ReadBytes("a.utxt").substr(0, 4), std::string("\xFF\xFE\x7C\x01", 4));
    ASSERT_TRUE(SaveTextFile(e, Path("a.rtf"), kFileRtf, ""));

    MemoryEditor back;
    ASSERT_TRUE(LoadTextFile(back, Path("a.rtf"), kFileRtfOrText, "", false, 0));
    EXPECT_EQ(back.Text(), u"żółw\rkot");
    // Reloading the RTF gives two runs: the bold "żółw" and the rest of the text.
    EXPECT_EQ(back.Content().Runs.size(), 2u);
    ASSERT_TRUE(LoadTextFile(back, Path("a.utxt"), kFileUnicodeText, "", false, 0));
    EXPECT_EQ(back.Text(), u"żółw\rkot");
    ASSERT_TRUE(LoadTextFile(back, Path("a.txt"), kFileText, "", true, 0));
    EXPECT_EQ(back.Text(), u"żółw\rkot");
    EXPECT_FALSE(back.PlainTextMode());
}

TEST_F(UtilsEdytor, SavingOverAReadOnlyFileReplacesItAndKeepsItsMode) {
    MemoryEditor e;
    e.SetTextWide(u"new");
    WriteBytes("ro.txt", "old");
    // The target is made read-only (0444) before saving over it.
    ASSERT_EQ(::chmod(Path("ro.txt").c_str(), 0444), 0);
    EXPECT_TRUE(SaveTextFile(e, Path("ro.txt"), kFileText, ""));
    EXPECT_EQ(ReadBytes("ro.txt"), "new");
    struct stat st {};
    ASSERT_EQ(::stat(Path("ro.txt").c_str(), &st), 0);
    // The new content is in place and the permission bits are still 0444.
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

// A save killed before its rename leaves its temporary file beside the
// document; opening the document again removes it (one of a save under way
// in a running program stays).
TEST_F(UtilsEdytor, OpeningADocumentRemovesTheTemporaryFileOfAKilledSave) {
    WriteBytes("doc.txt", "old");
    // Of two leftover files beside doc.txt, only the one named with this test's own process id
    // survives opening the document.
    const std::string gone = "doc.txt.tmp-999999999-AbCdEf";
    const std::string mine = "doc.txt.tmp-" + std::to_string(::getpid()) + "-AbCdEf";
    WriteBytes(gone, "half");
    WriteBytes(mine, "half");
    MemoryEditor e;
    ASSERT_TRUE(LoadTextFile(e, Path("doc.txt"), kFileText, "", true, 0));
    EXPECT_EQ(e.Text(), u"old");
    EXPECT_FALSE(std::filesystem::exists(Path(gone)));
    EXPECT_TRUE(std::filesystem::exists(Path(mine)));
}

// An unknown converter name makes both load and save fail. The editor keeps its text and stays in
// rich mode. A missing RTF file also fails to load.
TEST_F(UtilsEdytor, AnUnknownConverterFailsAndLeavesRichMode) {
    MemoryEditor e;
    e.SetTextWide(u"kept");
    WriteBytes("d.doc", "x");
    EXPECT_FALSE(LoadTextFile(e, Path("d.doc"), kFileDocument, "Nieznany", false, 0));
    EXPECT_FALSE(e.PlainTextMode());
    EXPECT_EQ(e.Text(), u"kept");
    EXPECT_FALSE(SaveTextFile(e, Path("d.doc"), kFileDocument, "Nieznany"));
    EXPECT_FALSE(LoadTextFile(e, Path("missing.rtf"), kFileRtf, "", false, 0));
}

} // namespace

TEST_F(UtilsEdytor, ConvertsTheSelectionBetweenScriptsAndSelectsTheResult) {
    // True only for non-empty text with no character in the Cyrillic block U+0400..U+04FF.
    const auto latin = [](const std::u16string& t) {
        return !t.empty() &&
               std::none_of(t.begin(), t.end(), [](char16_t c) { return c >= 0x0400 && c <= 0x04FF; });
    };
    for (int target : {1, 2}) {
        SCOPED_TRACE(target);
        MemoryEditor e;
        e.SetTextWide(u"Вот кошка.");
        // Selects "кошка", five units from position 4.
        e.SetSelection(4, 5);
        // Both targets turn the selection into Latin letters. The selection is then the converted
        // text starting at 4, and "Вот " and the final full stop are untouched.
        ASSERT_TRUE(ConvertSelectedText(e, 6, 0, target));
        const std::u16string converted = e.TextRange(e.SelStart(), e.SelLength());
        EXPECT_TRUE(latin(converted)) << std::string(converted.begin(), converted.end());
        EXPECT_EQ(e.SelStart(), 4);
        EXPECT_EQ(e.Text().substr(0, 4), u"Вот ");
        EXPECT_EQ(e.Text().back(), u'.');
        if (target == 2) {
            // Transliteration is read back as it was written, whatever the
            // input method: the same letters again.
            ASSERT_TRUE(ConvertSelectedText(e, 6, 2, 0));
            EXPECT_EQ(e.Text(), u"Вот кошка.");
            EXPECT_EQ(e.SelLength(), 5);
            // Latin letters under the Cyrillic input method are read as a
            // transliteration too.
            ASSERT_TRUE(ConvertSelectedText(e, 6, 0, 2));
            ASSERT_TRUE(ConvertSelectedText(e, 6, 0, 0));
            EXPECT_EQ(e.Text(), u"Вот кошка.");
        }
    }
    MemoryEditor none;
    none.SetTextWide(u"кошка");
    // An empty selection gives false and leaves the text as it was.
    none.SetSelection(2, 0);
    EXPECT_FALSE(ConvertSelectedText(none, 6, 0, 2));
    EXPECT_EQ(none.Text(), u"кошка");
}

TEST_F(UtilsEdytor, HomonymNumbersOfKeysAreLeftOutOfShownWords) {
    // Digits are dropped only when they directly follow letters at the end of a word, as in "v1"
    // or "może12". Digits inside a word ("b2b") and whole numbers ("2024", "7") stay, as does an
    // empty string.
    const std::pair<const char*, const char*> shown[] = {
        {"v1", "v"},
        {"w1 ciągu", "w ciągu"},
        {"może12, tak", "może, tak"},
        {"rok 2024", "rok 2024"},
        {"b2b", "b2b"},
        {"7", "7"},
        {"", ""},
        {"(ja1)", "(ja)"},
    };
    for (const auto& [text, want] : shown) {
        // The function works on 8-bit text, so both sides are converted from UTF-8 first.
        const std::string in = Utf8ToCp1250Text(text), out = Utf8ToCp1250Text(want);
        EXPECT_EQ(WithoutHomonymNumbers(in), out) << text;
    }
}
