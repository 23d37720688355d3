// SPDX-License-Identifier: GPL-3.0-or-later
// In-memory hosts for the add-in library: a word-processor document with
// formatting runs, a spreadsheet with typed cells and sheets, and an HTML
// page with frames. The tests drive them directly; the add-in's host program
// loads them from files (plain text, tab-separated cells, an HTML file and
// the files of its frames) and saves them back.
#pragma once

#include "platform/AddinHosts.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pramik2 {

// The formatting of a run of characters.
struct WordFormat {
    std::string Font = "Times New Roman";
    bool Bold = false;
    bool Italic = false;
    int Language = 0;
    bool operator==(const WordFormat&) const = default;
};

class MemoryWordDocument : public WordDocumentHost {
  public:
    struct Run {
        std::u16string Text;
        WordFormat Format;
        bool operator==(const Run&) const = default;
    };

    // Appends text in the given format; '\r' ends a paragraph.
    void Append(std::u16string_view text, const WordFormat& format = {});
    // A document of the plain text: lines become paragraphs.
    static std::unique_ptr<MemoryWordDocument> FromPlainText(std::u16string_view text);
    // The text with paragraph marks as line feeds.
    std::u16string PlainText() const;
    const std::u16string& AllText() const { return text_; }
    // The runs, neighbours of equal format merged.
    std::vector<Run> Runs() const;
    void Select(int start, int end) { selection_ = {start, end}; }
    const WordRange& Selection() const { return selection_; }
    // The Nth call of Replace from now (1 the next) fails; 0 never.
    int FailReplaceAt = 0;
    int ScreenRefreshes = 0;

    int SentenceCount(bool selection) override;
    WordRange Sentence(bool selection, int index) override;
    std::u16string Text(const WordRange& range) override;
    void Replace(WordRange& range, std::u16string_view text) override;
    // Each run of the range receives the translation of its own words.
    void ReplaceAligned(WordRange& range, std::u16string_view source, std::u16string_view text,
                        const std::vector<AlignedWord>& words) override;
    void SetLanguage(const WordRange& range, int languageId) override;
    void ScreenRefresh() override { ++ScreenRefreshes; }

  private:
    struct Span {
        int Length;
        WordFormat Format;
    };
    // The end of the sentence that starts at start (the text's end when the
    // text ends first).
    int SentenceEndFrom(int start) const;
    // Every sentence of the text, worked out once and then kept in step with
    // each change (a worker asks for the count and the next sentence after
    // every sentence it writes).
    const std::vector<WordRange>& AllSentences() const;
    // The sentences that follow a change of [start, end) of the old text to
    // text of length, rescanning only what the change can have moved.
    void FollowSentences(int start, int end, int length);
    // The first and past-the-last index of the sentences asked for.
    std::pair<std::size_t, std::size_t> SentenceSpan(bool selection) const;
    WordRange Checked(const WordRange& range) const;
    WordFormat FormatAt(int position) const;
    // Splits the runs so that one begins at position.
    void SplitAt(int position);
    void Merge();
    void CountReplace();
    // Puts text with the given spans in place of the range.
    void Splice(WordRange& range, std::u16string_view text, const std::vector<Span>& newSpans);

    std::u16string text_;
    std::vector<Span> spans_;
    WordRange selection_;
    mutable std::vector<WordRange> sentences_;
    mutable bool sentencesKnown_ = false;
};

class MemorySpreadsheet : public SpreadsheetHost {
  public:
    struct StoredCell {
        CellKind Kind = CellKind::Empty;
        std::u16string Formula; // for a formula cell
        std::u16string Text;    // the value as text
    };

    // Adds a sheet (a chart when chart is set); the first becomes active.
    int AddSheet(bool chart = false);
    void Activate(int sheet) { active_ = sheet; }
    // On the active sheet; rows and columns 1-based.
    void SetText(int row, int column, std::u16string_view text);
    void SetNumber(int row, int column, std::u16string_view number);
    void SetFormula(int row, int column, std::u16string_view formula, std::u16string_view value);
    StoredCell Get(int row, int column) const;
    void SelectCells(const CellRange& range) { selection_ = range; }
    // Cells read and written through the interface, "row,column" in order.
    std::vector<std::pair<int, int>> Visited;

    // Tab-separated lines: a cell starting with '=' is a formula (its value
    // unknown), a cell that reads as a number is a number, others text.
    static std::unique_ptr<MemorySpreadsheet> FromTabSeparated(std::u16string_view text);
    std::u16string TabSeparated() const;

    CellRange RangeSelection() override { return selection_; }
    bool ActiveSheetIsWorksheet() override;
    CellRange UsedRange() override;
    CellValue Cell(const CellRange& range, int row, int column) override;
    void SetCellText(const CellRange& range, int row, int column, std::u16string_view text) override;

  private:
    struct Sheet {
        bool Chart = false;
        std::map<std::pair<int, int>, StoredCell> Cells;
    };
    Sheet& ActiveSheet();
    const Sheet& ActiveSheet() const;
    std::vector<Sheet> sheets_;
    int active_ = 0;
    CellRange selection_{1, 1, 1, 1};
};

class MemoryHtmlDocument;

// A frame: a browser showing a document (or none).
class MemoryBrowser : public BrowserHost {
  public:
    explicit MemoryBrowser(std::unique_ptr<AutomationObject> document) : document_(std::move(document)) {}
    AutomationObject* Document() override { return document_.get(); }

  private:
    std::unique_ptr<AutomationObject> document_;
};

// Something embedded in a page that is not a frame.
class MemoryPlugin : public AutomationObject {};

class MemoryHtmlDocument : public HtmlDocumentHost {
  public:
    MemoryHtmlDocument() = default;
    MemoryHtmlDocument(std::u16string title, std::u16string body, bool frameset = false)
        : title_(std::move(title)), body_(std::move(body)), frameset_(frameset) {}

    // Adds a frame showing the document; its own embedded objects count too.
    MemoryHtmlDocument& AddFrame(std::unique_ptr<MemoryHtmlDocument> document);
    void AddPlugin();
    int TitleWrites = 0;
    int BodyWrites = 0;

    // A page read from an HTML file: its title element, its body (or
    // frameset) element and, for every frame element with a src attribute
    // naming a file beside it, that file as a frame. Save writes the page
    // and its frames back, changing nothing outside the title and the body.
    //
    // Only files inside the page's folder are frames: a source with a scheme,
    // an absolute path, one that leads out of the folder (by "..", or by a
    // link) or that is not a regular file is shown as an embedded object and
    // neither read nor written. Each file is read once, however often frames
    // name it (a page naming itself or a cycle of pages included), and at
    // most kMaxFrames frames are read for one page. Why a frame was left out
    // is noted in Notes. Null, with the reason in error, when the page
    // itself cannot be read.
    static constexpr int kMaxFrames = 256;
    static std::unique_ptr<MemoryHtmlDocument> FromFile(const std::string& path, std::string& error);
    static std::unique_ptr<MemoryHtmlDocument> FromFile(const std::string& path) {
        std::string error;
        return FromFile(path, error);
    }
    std::vector<std::string> Notes;
    bool Save() const;
    // The whole page as it would be saved.
    std::u16string Html() const;

    std::u16string Title() override { return title_; }
    void SetTitle(std::u16string_view title) override;
    std::u16string BodyOuterHtml() override;
    std::u16string BodyInnerHtml() override { return body_; }
    void SetBodyInnerHtml(std::u16string_view html) override;
    int FramesLength() override;
    std::vector<AutomationObject*> EmbeddedObjects() override;

  private:
    struct Reading;
    static std::unique_ptr<MemoryHtmlDocument> Read(const std::string& path, Reading& reading,
                                                    std::string& error);
    void ReadFrames(const std::string& path, Reading& reading);

    std::u16string title_;
    std::u16string body_;
    bool frameset_ = false;
    std::vector<std::unique_ptr<AutomationObject>> embedded_;
    std::vector<MemoryHtmlDocument*> frames_;
    // The file the page came from and the text around its title and body.
    std::string path_;
    bool hasTitle_ = false;
    std::u16string head_, middle_, tail_;
    std::u16string bodyOpen_, bodyClose_;
};

// The files the memory hosts load and save: UTF-8 text read whole and
// written through a temporary file. ok is false, with the reason in error,
// when the file is not a regular file, could not be read to its end or is
// not UTF-8 text: such a file is never translated, so never written back
// cut short or garbled. Left-over temporary files of a save that was killed
// are removed first.
std::u16string ReadFileWide(const std::string& path, bool& ok, std::string& error);
inline std::u16string ReadFileWide(const std::string& path, bool& ok) {
    std::string error;
    return ReadFileWide(path, ok, error);
}
bool WriteFileWide(const std::string& path, std::u16string_view text);

} // namespace pramik2
