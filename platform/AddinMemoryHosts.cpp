// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AddinMemoryHosts.h"

#include "platform/AddinAlignment.h"

#include "foundation/Utf8.h"
#include "platform/SafeFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <utility>

namespace pramik2 {

namespace {

// Blanks are space, tab and U+00A0 (no-break space); only these let a sentence end after
// punctuation.
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == 0xA0;
}
// A run of any of these three marks, such as "?!" or "...", is treated as one sentence end.
bool IsSentenceEnd(char16_t c) {
    return c == u'.' || c == u'!' || c == u'?';
}

// Only ASCII letters are folded ('a' - 32 gives 'A'); every other character is returned unchanged,
// so FindNoCase matches non-ASCII text exactly.
char16_t Upper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

// Position of needle in hay at or after from, ignoring ASCII case.
std::size_t FindNoCase(std::u16string_view hay, std::u16string_view needle, std::size_t from = 0) {
    // A needle longer than the whole hay cannot match. The loop stops at the last start where the
    // needle still fits, and a search from past that point finds nothing.
    if (needle.size() > hay.size()) return std::u16string_view::npos;
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < needle.size() && same; ++k) same = Upper(hay[i + k]) == Upper(needle[k]);
        if (same) return i;
    }
    return std::u16string_view::npos;
}

} // namespace

// ok is cleared first, so every early return reports failure without further work.
std::u16string ReadFileWide(const std::string& path, bool& ok, std::string& error) {
    ok = false;
    error.clear();
    // Left-over temporaries of an earlier killed save are removed before the read, whether or not
    // the read then succeeds.
    RemoveStaleTemporaries(path);
    std::string bytes;
    // The reader's own reason is kept and extended, so the caller learns both why the read failed
    // and that the file was untouched.
    if (!ReadWholeRegularFile(path, bytes, error)) {
        error += "; it was left as it is";
        return {};
    }
    std::u16string wide;
    if (!Utf8ToWide(bytes, wide)) {
        // Where the text stops being UTF-8 tells the user which file to
        // convert; guessing a code page could save garbled text over it.
        std::size_t at = 0;
        char32_t cp = 0;
        // Each valid code point moves at past itself; the loop stops at the first byte that does
        // not decode, which is the offset named in the message.
        while (at < bytes.size() && DecodeUtf8(bytes, at, cp)) {
        }
        char byte[8];
        // The cast to unsigned char keeps bytes above 0x7F from sign-extending, so the text is
        // always "0x" and two hex digits, which fits the 8-byte buffer.
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(bytes[at]));
        error = "\"" + path + "\" is not UTF-8 text (the byte " + byte + " at offset " + std::to_string(at) +
                " is not UTF-8; a Windows code page, perhaps); it was left as it is. Save it as UTF-8 "
                "and try again.";
        return {};
    }
    ok = true;
    return wide;
}

// The text is converted back to UTF-8, and only the Ok flag of the atomic write is passed on.
bool WriteFileWide(const std::string& path, std::u16string_view text) {
    // A document translated in place is replaced whole or not at all.
    return WriteFileAtomically(path, WideToUtf8(text)).Ok;
}

// ---- word-processor document ----

void MemoryWordDocument::Append(std::u16string_view text, const WordFormat& format) {
    // Empty text returns early, so no zero-length span is pushed.
    if (text.empty()) return;
    text_ += text;
    // The cached sentences are dropped and rebuilt whole on the next AllSentences, because
    // appended text can extend the last sentence.
    sentencesKnown_ = false;
    spans_.push_back({static_cast<int>(text.size()), format});
    // Merge folds the new span into the previous one when their formats are equal.
    Merge();
}

std::unique_ptr<MemoryWordDocument> MemoryWordDocument::FromPlainText(std::u16string_view text) {
    auto document = std::make_unique<MemoryWordDocument>();
    std::u16string paragraphs;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR directly before LF is dropped and the LF becomes the paragraph mark, so "a\r\nb"
        // gives "a\rb\r"; a lone CR is kept as a mark.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
        paragraphs += text[i] == u'\n' ? u'\r' : text[i];
    }
    // A document always ends with a paragraph mark.
    if (paragraphs.empty() || paragraphs.back() != u'\r') paragraphs += u'\r';
    // The whole text forms one span in the default format.
    document->Append(paragraphs);
    return document;
}

// Every paragraph mark becomes LF, so CRLF input comes back as LF line ends.
std::u16string MemoryWordDocument::PlainText() const {
    std::u16string out = text_;
    std::replace(out.begin(), out.end(), u'\r', u'\n');
    return out;
}

// The spans tile text_ in order, so each run's text is the substring at the running sum of the
// earlier lengths.
std::vector<MemoryWordDocument::Run> MemoryWordDocument::Runs() const {
    std::vector<Run> runs;
    int at = 0;
    for (const Span& s : spans_) {
        runs.push_back(
            {text_.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(s.Length)), s.Format});
        at += s.Length;
    }
    return runs;
}

// A paragraph mark always ends a sentence and is included in it. Punctuation ends one only when
// followed by the text's end, a blank or a mark; the trailing blanks and one mark belong to it.
// For example, "Hi. There\r" gives [0,4) and [4,10).
int MemoryWordDocument::SentenceEndFrom(int start) const {
    const int n = static_cast<int>(text_.size());
    for (int i = start; i < n;) {
        const char16_t c = text_[static_cast<std::size_t>(i)];
        if (c == u'\r') return i + 1;
        if (IsSentenceEnd(c)) {
            int j = i;
            while (j < n && IsSentenceEnd(text_[static_cast<std::size_t>(j)])) ++j;
            if (j == n || IsBlank(text_[static_cast<std::size_t>(j)]) ||
                text_[static_cast<std::size_t>(j)] == u'\r') {
                while (j < n && IsBlank(text_[static_cast<std::size_t>(j)])) ++j;
                // The paragraph mark right after belongs to the last sentence.
                if (j < n && text_[static_cast<std::size_t>(j)] == u'\r') ++j;
                return j;
            }
            // Punctuation followed by anything else (as in "3.5") is not an end; i skips the whole
            // run so it is not tested again mark by mark.
            i = j;
            continue;
        }
        ++i;
    }
    // Text that stops without an end closes the last sentence at the text's end.
    return n;
}

// Each sentence starts where the previous one ended, so the ranges tile the text without gaps;
// empty text has no sentences. The members are mutable so that this const call can fill the cache.
const std::vector<WordRange>& MemoryWordDocument::AllSentences() const {
    if (!sentencesKnown_) {
        sentences_.clear();
        const int n = static_cast<int>(text_.size());
        for (int start = 0; start < n;) {
            const int end = SentenceEndFrom(start);
            sentences_.push_back({start, end});
            start = end;
        }
        sentencesKnown_ = true;
    }
    return sentences_;
}

// Where a sentence ends depends on the text up to and including the character
// after it, and the next sentence starts from that end alone. So the
// sentences that end before the change stay; scanning resumes after the last
// of them and stops at the first end, past the new text, where an old
// sentence started: from there on the old sentences stand, moved by the
// change in length.
void MemoryWordDocument::FollowSentences(int start, int end, int length) {
    // Without a cache nothing is patched; the next AllSentences scans the whole text.
    if (!sentencesKnown_) return;
    std::vector<WordRange>& old = sentences_;
    // For example, replacing [5,8) with five characters gives delta 2 and newEnd 10.
    const int delta = length - (end - start);
    const int newEnd = start + length;
    const int n = static_cast<int>(text_.size());
    // kept counts the old sentences whose End is before start. One ending exactly at start is
    // rescanned, because its end depended on the character at start, which has changed.
    const auto kept = static_cast<std::size_t>(
        std::lower_bound(old.begin(), old.end(), start, [](const WordRange& r, int p) { return r.End < p; }) -
        old.begin());
    std::vector<WordRange> fresh;
    // If no old start lines up again, resume stays past the end and every old sentence after the
    // kept ones is replaced by the fresh scan.
    std::size_t resume = old.size(); // the old sentence the rest resumes at
    std::size_t m = kept;
    // Scanning restarts at the end of the last kept sentence, or at 0 when none is kept.
    for (int from = kept > 0 ? old[kept - 1].End : 0; from < n;) {
        const int to = SentenceEndFrom(from);
        fresh.push_back({from, to});
        from = to;
        // Ends inside the new text cannot line up with old sentences, so no match is tried there.
        if (to < newEnd) continue;
        while (m < old.size() && old[m].Start < to - delta) ++m;
        // An old sentence starting exactly at this end means scanning from here repeats the old
        // boundaries, moved by delta.
        if (m < old.size() && old[m].Start == to - delta) {
            resume = m;
            break;
        }
    }
    // The shift is applied before the erase because resume indexes the old vector.
    for (std::size_t i = resume; i < old.size(); ++i) {
        old[i].Start += delta;
        old[i].End += delta;
    }
    // The old sentences from kept up to resume are swapped for the fresh ones, which already carry
    // new positions.
    old.erase(old.begin() + static_cast<std::ptrdiff_t>(kept),
              old.begin() + static_cast<std::ptrdiff_t>(resume));
    old.insert(old.begin() + static_cast<std::ptrdiff_t>(kept), fresh.begin(), fresh.end());
}

std::pair<std::size_t, std::size_t> MemoryWordDocument::SentenceSpan(bool selection) const {
    const std::vector<WordRange>& all = AllSentences();
    // Without a selection the span is every sentence.
    if (!selection) return {0, all.size()};
    // The sentences are in order and do not overlap, so those the selection
    // touches are one stretch.
    const WordRange& sel = selection_;
    const bool caret = sel.Start == sel.End;
    // first is the first sentence that ends after the selection's start, that is, the one holding
    // it or the next.
    const auto first =
        std::partition_point(all.begin(), all.end(), [&](const WordRange& s) { return s.End <= sel.Start; });
    auto last = first;
    // A caret selects just the sentence holding it. With sentences [0,4) and [4,10), a caret at 4
    // gives [4,10); a caret at the text's end gives none.
    if (caret) {
        if (last != all.end() && last->Start <= sel.Start) ++last;
    } else {
        // A real selection takes every sentence from first that starts before its end.
        last = std::partition_point(first, all.end(), [&](const WordRange& s) { return s.Start < sel.End; });
    }
    return {static_cast<std::size_t>(first - all.begin()), static_cast<std::size_t>(last - all.begin())};
}

int MemoryWordDocument::SentenceCount(bool selection) {
    const auto [first, last] = SentenceSpan(selection);
    return static_cast<int>(last - first);
}

WordRange MemoryWordDocument::Sentence(bool selection, int index) {
    const auto [first, last] = SentenceSpan(selection);
    // Indexes are 1-based within the span; 0, negative or too-large indexes throw instead of
    // reading past the vector.
    if (index < 1 || index > static_cast<int>(last - first))
        throw AutomationError("The requested member does not exist.");
    // The second AllSentences call returns the cached vector, so first still indexes the same
    // sentences.
    return AllSentences()[first + static_cast<std::size_t>(index - 1)];
}

WordRange MemoryWordDocument::Checked(const WordRange& range) const {
    // A range is valid when 0 <= Start <= End <= length; it is returned unchanged, and an empty
    // range at the text's end passes.
    if (range.Start < 0 || range.End < range.Start || range.End > static_cast<int>(text_.size()))
        throw AutomationError("The range is out of the document.");
    return range;
}

std::u16string MemoryWordDocument::Text(const WordRange& range) {
    const WordRange r = Checked(range);
    return text_.substr(static_cast<std::size_t>(r.Start), static_cast<std::size_t>(r.End - r.Start));
}

// The span holding position gives the format. A position at or past the end takes the last span's
// format, or the default when there are no spans.
WordFormat MemoryWordDocument::FormatAt(int position) const {
    int at = 0;
    for (const Span& s : spans_) {
        if (position < at + s.Length) return s.Format;
        at += s.Length;
    }
    return spans_.empty() ? WordFormat{} : spans_.back().Format;
}

// A position already on a span boundary, or at or past the end, changes nothing. For example,
// spans [5,3] split at 6 become [5,1,2].
void MemoryWordDocument::SplitAt(int position) {
    int at = 0;
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        if (position == at) return;
        if (position < at + spans_[i].Length) {
            Span rest{at + spans_[i].Length - position, spans_[i].Format};
            spans_[i].Length = position - at;
            spans_.insert(spans_.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
            return;
        }
        at += spans_[i].Length;
    }
}

// Zero-length spans left by splitting or by empty text are dropped, and equal neighbours are
// joined, so Runs never shows two adjacent runs of one format.
void MemoryWordDocument::Merge() {
    std::vector<Span> merged;
    for (const Span& s : spans_) {
        if (s.Length <= 0) continue;
        if (!merged.empty() && merged.back().Format == s.Format)
            merged.back().Length += s.Length;
        else
            merged.push_back(s);
    }
    spans_ = std::move(merged);
}

void MemoryWordDocument::Replace(WordRange& range, std::u16string_view text) {
    const WordRange r = Checked(range);
    // The range is checked before the countdown, so an out-of-range call throws without using up
    // FailReplaceAt.
    CountReplace();
    // The new text takes the format of the first replaced character; text
    // put into an empty range continues the character before it.
    const WordFormat format = r.Start < r.End || r.Start == 0 ? FormatAt(r.Start) : FormatAt(r.Start - 1);
    // Empty replacement text makes a zero-length span, which Merge removes in Splice.
    Splice(range, text, {{static_cast<int>(text.size()), format}});
}

void MemoryWordDocument::ReplaceAligned(WordRange& range, std::u16string_view source,
                                        std::u16string_view text, const std::vector<AlignedWord>& words) {
    const WordRange r = Checked(range);
    // An empty range has no runs to share out, so the plain Replace is used; it does its own
    // count, and returning first keeps this call from counting twice.
    if (r.Start == r.End) return Replace(range, text);
    CountReplace();
    // After both splits every span lies wholly inside or outside the range. runEnds holds each
    // inside span's end relative to r.Start: spans [3,6) and [6,10) of range [3,10) give {3,7}.
    SplitAt(r.Start);
    SplitAt(r.End);
    std::vector<int> runEnds;
    std::vector<WordFormat> formats;
    int at = 0;
    for (const Span& s : spans_) {
        if (at >= r.Start && at < r.End) {
            runEnds.push_back(at + s.Length - r.Start);
            formats.push_back(s.Format);
        }
        at += s.Length;
    }
    // Runs is indexed per source run, and each run's piece of the translation keeps that run's
    // format.
    const AlignedLayout layout = LayOutAlignedText(source, text, runEnds, {}, words);
    std::vector<Span> spans;
    for (std::size_t i = 0; i < formats.size(); ++i)
        spans.push_back({layout.Runs[i].End - layout.Runs[i].Start, formats[i]});
    Splice(range, text, spans);
}

void MemoryWordDocument::CountReplace() {
    // With 1 the next call throws and the counter falls to 0, so later calls never fail. The throw
    // comes before any change to the document.
    if (FailReplaceAt > 0 && --FailReplaceAt == 0) throw AutomationError("The document is locked.");
}

void MemoryWordDocument::Splice(WordRange& range, std::u16string_view text,
                                const std::vector<Span>& newSpans) {
    // A copy is taken because range itself is rewritten at the end.
    const WordRange r = range;
    SplitAt(r.Start);
    SplitAt(r.End);
    std::vector<Span> spans;
    int at = 0;
    bool inserted = false;
    for (const Span& s : spans_) {
        // After splitting, the first span starting at or after r.Start starts exactly there, so
        // the new spans go in at r.Start; spans inside [r.Start, r.End) are dropped.
        if (!inserted && at >= r.Start) {
            spans.insert(spans.end(), newSpans.begin(), newSpans.end());
            inserted = true;
        }
        if (at < r.Start || at >= r.End) spans.push_back(s);
        at += s.Length;
    }
    // A range at the text's end has no span after it, so the new spans are appended.
    if (!inserted) spans.insert(spans.end(), newSpans.begin(), newSpans.end());
    spans_ = std::move(spans);
    // The text is replaced before FollowSentences runs, because that rescans the new text.
    text_.replace(static_cast<std::size_t>(r.Start), static_cast<std::size_t>(r.End - r.Start), text);
    FollowSentences(r.Start, r.End, static_cast<int>(text.size()));
    Merge();

    const int delta = static_cast<int>(text.size()) - (r.End - r.Start);
    const int newEnd = r.Start + static_cast<int>(text.size());
    // Positions at or after the old end move by delta, positions inside the old range beyond the
    // new text are pulled back to newEnd, and earlier ones stay. Selection [2,9] with [3,8)
    // replaced by "ab" becomes [2,6].
    auto follow = [&](int& p) {
        if (p >= r.End)
            p += delta;
        else if (p > newEnd)
            p = newEnd;
    };
    follow(selection_.Start);
    follow(selection_.End);
    // The caller's range now covers exactly the inserted text.
    range.End = newEnd;
}

void MemoryWordDocument::SetLanguage(const WordRange& range, int languageId) {
    const WordRange r = Checked(range);
    SplitAt(r.Start);
    SplitAt(r.End);
    int at = 0;
    for (Span& s : spans_) {
        // After the splits only spans wholly inside the range are changed; an empty range
        // therefore changes nothing. Merge then rejoins neighbours that now match.
        if (at >= r.Start && at + s.Length <= r.End) s.Format.Language = languageId;
        at += s.Length;
    }
    Merge();
}

// ---- spreadsheet ----

int MemorySpreadsheet::AddSheet(bool chart) {
    // The new sheet's index is returned. active_ starts at 0, so the first sheet added is the
    // active one.
    sheets_.push_back({chart, {}});
    return static_cast<int>(sheets_.size()) - 1;
}

MemorySpreadsheet::Sheet& MemorySpreadsheet::ActiveSheet() {
    // The non-const form creates a first sheet when there is none; the const form relies on at()
    // and throws instead.
    if (sheets_.empty()) AddSheet();
    return sheets_.at(static_cast<std::size_t>(active_));
}

const MemorySpreadsheet::Sheet& MemorySpreadsheet::ActiveSheet() const {
    return sheets_.at(static_cast<std::size_t>(active_));
}

void MemorySpreadsheet::SetText(int row, int column, std::u16string_view text) {
    // Empty text is stored as an Empty cell, which UsedRange and TabSeparated skip.
    ActiveSheet().Cells[{row, column}] = {
        text.empty() ? CellKind::Empty : CellKind::Text, {}, std::u16string(text)};
}

void MemorySpreadsheet::SetNumber(int row, int column, std::u16string_view number) {
    // A number keeps its text as given; no numeric value is stored.
    ActiveSheet().Cells[{row, column}] = {CellKind::Number, {}, std::u16string(number)};
}

void MemorySpreadsheet::SetFormula(int row, int column, std::u16string_view formula,
                                   std::u16string_view value) {
    ActiveSheet().Cells[{row, column}] = {CellKind::Formula, std::u16string(formula), std::u16string(value)};
}

MemorySpreadsheet::StoredCell MemorySpreadsheet::Get(int row, int column) const {
    // With no sheets, an empty cell is returned instead of going through the const ActiveSheet.
    if (sheets_.empty()) return StoredCell{};
    const auto& cells = ActiveSheet().Cells;
    const auto it = cells.find({row, column});
    return it == cells.end() ? StoredCell{} : it->second;
}

bool MemorySpreadsheet::ActiveSheetIsWorksheet() {
    return !ActiveSheet().Chart;
}

CellRange MemorySpreadsheet::UsedRange() {
    const Sheet& sheet = ActiveSheet();
    if (sheet.Chart) throw AutomationError("A chart has no cells.");
    // Rows and columns are 1-based, so 0 marks top and left as not yet set.
    int top = 0, left = 0, bottom = 0, right = 0;
    for (const auto& [at, cell] : sheet.Cells) {
        if (cell.Kind == CellKind::Empty) continue;
        if (top == 0 || at.first < top) top = at.first;
        if (left == 0 || at.second < left) left = at.second;
        bottom = std::max(bottom, at.first);
        right = std::max(right, at.second);
    }
    // An empty sheet's used range is its first cell.
    if (top == 0) return {1, 1, 1, 1};
    // The result is first row, first column, row count and column count: cells at (2,3) and (4,1)
    // give {2,1,3,3}.
    return {top, left, bottom - top + 1, right - left + 1};
}

CellValue MemorySpreadsheet::Cell(const CellRange& range, int row, int column) {
    if (row < 1 || column < 1) throw AutomationError("Invalid cell.");
    // Row and column are 1-based within the range; the absolute cell is recorded before the read.
    Visited.emplace_back(range.FirstRow + row - 1, range.FirstColumn + column - 1);
    const StoredCell c = Get(range.FirstRow + row - 1, range.FirstColumn + column - 1);
    return {c.Kind, c.Text};
}

void MemorySpreadsheet::SetCellText(const CellRange& range, int row, int column, std::u16string_view text) {
    if (row < 1 || column < 1) throw AutomationError("Invalid cell.");
    // Empty text turns the cell Empty through SetText.
    SetText(range.FirstRow + row - 1, range.FirstColumn + column - 1, text);
}

std::unique_ptr<MemorySpreadsheet> MemorySpreadsheet::FromTabSeparated(std::u16string_view text) {
    auto sheet = std::make_unique<MemorySpreadsheet>();
    sheet->AddSheet();
    int row = 1;
    std::size_t lineStart = 0;
    // A final line feed starts no extra row, because the loop stops when lineStart reaches the
    // end.
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find(u'\n', lineStart);
        if (lineEnd == std::u16string_view::npos) lineEnd = text.size();
        std::u16string_view line = text.substr(lineStart, lineEnd - lineStart);
        // Only one trailing CR is removed, so CRLF lines read like LF lines.
        if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
        int column = 1;
        std::size_t cellStart = 0;
        while (true) {
            std::size_t cellEnd = line.find(u'\t', cellStart);
            const bool last = cellEnd == std::u16string_view::npos;
            if (last) cellEnd = line.size();
            const std::u16string_view cell = line.substr(cellStart, cellEnd - cellStart);
            // Empty cells are not stored; their column is still counted.
            if (!cell.empty()) {
                const std::string bytes = WideToUtf8(cell);
                char* end = nullptr;
                // The cell is a number only if strtod consumes all of it and it does not start
                // with a space, which strtod would skip: "12.5" and "1e3" are numbers, " 7" and
                // "12 apples" are text.
                std::strtod(bytes.c_str(), &end);
                if (cell[0] == u'=')
                    sheet->SetFormula(row, column, cell, u"");
                else if (end && *end == '\0' && !bytes.empty() && bytes[0] != ' ')
                    sheet->SetNumber(row, column, cell);
                else
                    sheet->SetText(row, column, cell);
            }
            if (last) break;
            cellStart = cellEnd + 1;
            ++column;
        }
        ++row;
        lineStart = lineEnd + 1;
    }
    return sheet;
}

std::u16string MemorySpreadsheet::TabSeparated() const {
    // Row by row as the cells are stored, each row only as long as its own
    // cells: a ragged file stays ragged, and its size stays that of its cells
    // rather than rows times the longest row.
    std::u16string out;
    int row = 1, column = 1;
    // The map orders cells by row, then column, so one pass writes them in file order. Cells (1,1)
    // "a", (1,3) "b" and (3,2) "c" give "a\t\tb\n\n\tc\n".
    for (const auto& [at, cell] : ActiveSheet().Cells) {
        if (cell.Kind == CellKind::Empty || at.first < 1 || at.second < 1) continue;
        for (; row < at.first; ++row, column = 1) out += u'\n';
        for (; column < at.second; ++column) out += u'\t';
        out += cell.Kind == CellKind::Formula ? cell.Formula : cell.Text;
    }
    // A sheet with nothing to write gives an empty string, without a line feed.
    if (row > 1 || column > 1) out += u'\n';
    return out;
}

// ---- HTML page ----

MemoryHtmlDocument& MemoryHtmlDocument::AddFrame(std::unique_ptr<MemoryHtmlDocument> document) {
    // The pointer is taken before the move; the browser in embedded_ owns the frame, and frames_
    // holds a non-owning copy that stays valid while this page lives.
    MemoryHtmlDocument* frame = document.get();
    embedded_.push_back(std::make_unique<MemoryBrowser>(std::move(document)));
    frames_.push_back(frame);
    return *frame;
}

void MemoryHtmlDocument::AddPlugin() {
    embedded_.push_back(std::make_unique<MemoryPlugin>());
}

void MemoryHtmlDocument::SetTitle(std::u16string_view title) {
    // These counters count calls only and do not affect the stored text.
    ++TitleWrites;
    title_ = title;
}

std::u16string MemoryHtmlDocument::BodyOuterHtml() {
    // A page read from a file gives back its own opening and closing tags; a page built in memory
    // gets generated ones.
    if (!bodyOpen_.empty()) return bodyOpen_ + body_ + bodyClose_;
    return frameset_ ? u"<FRAMESET rows=\"50%,50%\">" + body_ + u"</FRAMESET>"
                     : u"<BODY>" + body_ + u"</BODY>";
}

void MemoryHtmlDocument::SetBodyInnerHtml(std::u16string_view html) {
    ++BodyWrites;
    body_ = html;
}

int MemoryHtmlDocument::FramesLength() {
    return static_cast<int>(frames_.size());
}

std::vector<AutomationObject*> MemoryHtmlDocument::EmbeddedObjects() {
    std::vector<AutomationObject*> out;
    // The pointers are owned by embedded_ and valid only while this page lives; frames and plugins
    // appear in the order they were added.
    for (const auto& o : embedded_) out.push_back(o.get());
    return out;
}

// What reading one page has seen so far: the folder its frames must stay in,
// the files read, the frames counted.
struct MemoryHtmlDocument::Reading {
    // Every frame file must lie inside this folder, which is that of the first page.
    std::filesystem::path Folder;
    // Canonical path strings of every file read so far, the first page included.
    std::set<std::string> Visited;
    // Counts frames across all nesting levels, because one Reading is shared by every recursive
    // Read.
    int Frames = 0;
    // Set once the frame limit is noted, so the note appears only once.
    bool LimitNoted = false;
    std::vector<std::string> Notes;
};

std::unique_ptr<MemoryHtmlDocument> MemoryHtmlDocument::FromFile(const std::string& path,
                                                                 std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Errors land in ec rather than throwing. The first page is marked visited, so a frame naming
    // it is not read again.
    const fs::path page = fs::weakly_canonical(fs::absolute(path, ec), ec);
    Reading reading;
    reading.Folder = page.parent_path();
    reading.Visited.insert(page.string());
    auto document = Read(path, reading, error);
    // Notes are moved onto the page only when it could be read.
    if (document) document->Notes = std::move(reading.Notes);
    return document;
}

std::unique_ptr<MemoryHtmlDocument> MemoryHtmlDocument::Read(const std::string& path, Reading& reading,
                                                             std::string& error) {
    bool ok = false;
    const std::u16string text = ReadFileWide(path, ok, error);
    if (!ok) return nullptr;
    auto page = std::make_unique<MemoryHtmlDocument>();
    page->path_ = path;
    std::size_t at = 0;
    // The title element's text.
    if (const std::size_t open = FindNoCase(text, u"<title"); open != std::u16string::npos) {
        const std::size_t openEnd = text.find(u'>', open);
        const std::size_t close =
            openEnd == std::u16string::npos ? openEnd : FindNoCase(text, u"</title", openEnd);
        if (close != std::u16string::npos) {
            page->hasTitle_ = true;
            page->head_ = text.substr(0, openEnd + 1);
            page->title_ = text.substr(openEnd + 1, close - openEnd - 1);
            at = close;
        }
    }
    // The body, or a frameset in its place.
    std::size_t open = FindNoCase(text, u"<body", at);
    std::u16string closeTag = u"</body";
    if (const std::size_t frameset = FindNoCase(text, u"<frameset", at);
        frameset != std::u16string::npos && (open == std::u16string::npos || frameset < open)) {
        open = frameset;
        closeTag = u"</frameset";
        page->frameset_ = true;
    }
    const std::size_t openEnd = open == std::u16string::npos ? open : text.find(u'>', open);
    std::size_t close = openEnd == std::u16string::npos ? openEnd : text.rfind(u'<');
    if (openEnd != std::u16string::npos) {
        close = std::u16string::npos;
        // The last closing tag is taken, so nested framesets stay inside body_ as a whole.
        for (std::size_t p = FindNoCase(text, closeTag, openEnd); p != std::u16string::npos;
             p = FindNoCase(text, closeTag, p + 1))
            close = p;
    }
    if (close == std::u16string::npos) {
        // No body to translate: everything stays as it is.
        page->middle_ = text.substr(page->head_.size() + page->title_.size());
        return page;
    }
    const std::size_t titleEnd = page->hasTitle_ ? page->head_.size() + page->title_.size() : 0;
    page->middle_ = text.substr(titleEnd, open - titleEnd);
    // The pieces split the text without gaps: head_, title_, middle_, bodyOpen_, body_, bodyClose_
    // and tail_ concatenated in Html give the original text.
    page->bodyOpen_ = text.substr(open, openEnd + 1 - open);
    page->body_ = text.substr(openEnd + 1, close - openEnd - 1);
    const std::size_t closeEnd = text.find(u'>', close);
    page->bodyClose_ =
        text.substr(close, closeEnd == std::u16string::npos ? std::u16string::npos : closeEnd + 1 - close);
    page->tail_ = closeEnd == std::u16string::npos ? std::u16string() : text.substr(closeEnd + 1);
    // Frames are looked for only in a page that has a body.
    page->ReadFrames(path, reading);
    return page;
}

namespace {

// True when path (made canonical) lies inside folder (canonical too).
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // An empty result (no relative path) or a first part of ".." means outside: folder /site gives
    // "a/b.html" for /site/a/b.html but "../x" for /x.
    const std::filesystem::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && !relative.is_absolute();
}

} // namespace

void MemoryHtmlDocument::ReadFrames(const std::string& path, Reading& reading) {
    namespace fs = std::filesystem;
    // Each frame tag that is not a frameset adds one embedded object, a frame or a plugin, in the
    // order of the tags.
    MemoryHtmlDocument* page = this;
    // A frame's source is resolved against the folder of the page naming it, while the inside test
    // uses the first page's folder.
    const fs::path folder = fs::path(path).parent_path();
    for (std::size_t p = FindNoCase(page->body_, u"<frame"); p != std::u16string::npos;
         p = FindNoCase(page->body_, u"<frame", p + 1)) {
        const std::size_t tagEnd = page->body_.find(u'>', p);
        const std::u16string tag =
            page->body_.substr(p, tagEnd == std::u16string::npos ? tagEnd : tagEnd - p);
        // Frameset tags also start with "<frame" and are skipped.
        if (FindNoCase(tag, u"<frameset") == 0) continue;
        const std::size_t src = FindNoCase(tag, u"src=");
        if (src == std::u16string::npos) {
            page->AddPlugin();
            continue;
        }
        // A quoted value ends at its matching quote; an unquoted one ends at a space or '>':
        // src="a.html" and src=b.html> both give the bare name.
        std::size_t valueStart = src + 4;
        char16_t quote = u' ';
        if (valueStart < tag.size() && (tag[valueStart] == u'"' || tag[valueStart] == u'\''))
            quote = tag[valueStart++];
        std::size_t valueEnd = valueStart;
        while (valueEnd < tag.size() && tag[valueEnd] != quote && !(quote == u' ' && tag[valueEnd] == u'>'))
            ++valueEnd;
        const std::string name = WideToUtf8(tag.substr(valueStart, valueEnd - valueStart));
        std::unique_ptr<MemoryHtmlDocument> frame;
        std::error_code ec;
        // Empty names, names with "://" and names starting with '/' are never resolved, so they
        // always fail the test below.
        const fs::path file = name.empty() || name.find("://") != std::string::npos || name.front() == '/'
                                  ? fs::path()
                                  : fs::weakly_canonical(folder / name, ec);
        if (file.empty() || ec || !IsInside(file, reading.Folder)) {
            // Sources with a scheme become plugins without a note.
            if (name.find("://") == std::string::npos)
                reading.Notes.push_back("the frame \"" + name +
                                        "\" is not a file inside the page's folder; it was left as it is");
        } else if (reading.Visited.contains(file.string())) {
            reading.Notes.push_back("the frame \"" + name +
                                    "\" shows a document read already; it was read once");
        } else if (reading.Frames >= kMaxFrames) {
            // exchange returns the old flag, so only the first frame over the limit adds the note.
            if (!std::exchange(reading.LimitNoted, true))
                reading.Notes.push_back("the page has more than " + std::to_string(kMaxFrames) +
                                        " frames; the rest were left as they are");
        } else {
            // The file is marked before it is read, so a cycle leading back to it stops at the
            // visited check.
            reading.Visited.insert(file.string());
            ++reading.Frames;
            std::string error;
            frame = Read(file.string(), reading, error);
            // A failed read adds its reason as a note, and the frame then becomes a plugin.
            if (!frame) reading.Notes.push_back(error);
        }
        if (frame)
            page->AddFrame(std::move(frame));
        else
            page->AddPlugin();
    }
}

std::u16string MemoryHtmlDocument::Html() const {
    std::u16string out;
    if (hasTitle_) out += head_ + title_;
    out += middle_;
    // A page without a body keeps its whole rest in middle_, so nothing more is added.
    if (!bodyOpen_.empty()) out += bodyOpen_ + body_ + bodyClose_ + tail_;
    return out;
}

bool MemoryHtmlDocument::Save() const {
    // A page with no path counts as saved without writing. Each frame is saved before && ok is
    // evaluated, so one failed write does not skip the others, and any failure makes the result
    // false.
    bool ok = path_.empty() || WriteFileWide(path_, Html());
    for (const MemoryHtmlDocument* frame : frames_) ok = frame->Save() && ok;
    return ok;
}

} // namespace pramik2
