// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MemoryEditor.h"

#include <algorithm>

#include "foundation/untUtils_CodePage.h"
#include "platform/RichTextOps.h"

namespace pramik2 {

namespace {

// Only this kind keeps formatting. The other kinds use default_ for every character.
bool IsRich(EditKind k) {
    return k == EditKind::UnicodeRich;
}

// These kinds hold their text in content_. Lists and grids use items_ and cells_ instead, and
// Other holds nothing.
bool IsTextEdit(EditKind k) {
    return k == EditKind::Plain || k == EditKind::UnicodePlain || k == EditKind::UnicodeRich;
}

// Counts as a word character a digit, an underscore or any character whose upper and lower case
// differ, so letters without case do not count.
bool IsWordChar(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'_' || UpperCharWide(c) != LowerCharWide(c);
}

} // namespace

MemoryEditor::MemoryEditor(EditKind kind, int tag) : kind_(kind), tag_(tag) {}

// Builds the flat text that TextLength, TextRange and Find measure. List items are joined by a
// carriage return. Grid rows are joined by a carriage return and cells by a tab, so the grid
// {{"a","b"},{"c"}} gives "a\tb\rc".
std::u16string MemoryEditor::FullText() const {
    std::u16string out;
    if (kind_ == EditKind::UnicodeList) {
        for (std::size_t i = 0; i < items_.size(); ++i) out += (i ? u"\r" : u"") + items_[i];
    } else if (kind_ == EditKind::UnicodeGrid) {
        for (std::size_t r = 0; r < cells_.size(); ++r) {
            if (r) out += u'\r';
            for (std::size_t c = 0; c < cells_[r].size(); ++c) out += (c ? u"\t" : u"") + cells_[r][c];
        }
    } else if (kind_ != EditKind::Other) {
        out = content_.Text;
    }
    return out;
}

// Out-of-range values are clamped rather than rejected. On 8 characters, start 5 with count 10
// returns the 3 characters from 5.
std::u16string MemoryEditor::TextRange(int start, int count) const {
    const std::u16string all = FullText();
    const int n = static_cast<int>(all.size());
    start = std::clamp(start, 0, n);
    count = std::clamp(count, 0, n - start);
    return all.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
}

// Only the Plain kind yields 8-bit text. Every other kind gives an empty string.
std::string MemoryEditor::Text8() const {
    return kind_ == EditKind::Plain ? WideToAnsiLang(content_.Text, 0) : std::string();
}

// The inserted text takes its attributes from the first source available. That is pending caret
// attributes, then the first replaced character, then the character before the insertion point,
// then the first character. The caret lands after the text as normalised, whose length may differ
// from the input. The listener receives start, the count removed and the count inserted.
void MemoryEditor::Replace(int start, int count, std::u16string_view text) {
    if (!IsTextEdit(kind_)) return;
    const int n = TextLength();
    start = std::clamp(start, 0, n);
    count = std::clamp(count, 0, n - start);
    EditTextAttributes attrs = pending_    ? *pending_
                               : count > 0 ? AttributesAt(content_, start, default_)
                               : start > 0 ? AttributesAt(content_, start - 1, default_)
                                           : AttributesAt(content_, 0, default_);
    if (!IsRich(kind_)) attrs = default_;
    pending_.reset();
    const std::u16string add = NormaliseBreaks(text);
    ReplaceRange(content_, start, count, add, attrs, default_);
    selStart_ = start + static_cast<int>(add.size());
    selLength_ = 0;
    modified_ = true;
    if (listener_) listener_(start, count, static_cast<int>(add.size()));
}

void MemoryEditor::ReplaceSelection(std::string_view text) {
    ReplaceSelectionWide(AnsiToWideLang(text, 0, true));
}

void MemoryEditor::ReplaceSelectionWide(std::u16string_view text) {
    Replace(selStart_, selLength_, text);
}

// The selection's charset picks the conversion argument: 204 gives 6 and any other value gives 0.
// The single resulting character then replaces the selection.
void MemoryEditor::SendChar(unsigned char byte) {
    const int charset = SelectionAttributes().Charset;
    const char16_t c = CharToWideLang(byte, charset == 204 ? 6 : 0, true);
    Replace(selStart_, selLength_, std::u16string_view(&c, 1));
}

// An empty selection has no text to change. The changed attributes are kept in pending_ for the
// next insertion at the caret, and modified_ is left alone.
void MemoryEditor::ChangeSelection(const std::function<void(EditTextAttributes&)>& change) {
    if (!IsRich(kind_)) return;
    if (selLength_ == 0) {
        EditTextAttributes a = SelectionAttributes();
        change(a);
        pending_ = a;
        return;
    }
    ChangeRange(content_, selStart_, selLength_, change, default_);
    modified_ = true;
}

void MemoryEditor::SetSelectionCharset(int charset) {
    ChangeSelection([&](EditTextAttributes& a) { a.Charset = charset; });
}

void MemoryEditor::SetSelectionOffset(int twips) {
    ChangeSelection([&](EditTextAttributes& a) { a.Offset = twips; });
}

// Keeps each character's existing Offset, so everything except the offset is replaced.
void MemoryEditor::SetSelectionAttributes(const EditTextAttributes& attributes) {
    ChangeSelection([&](EditTextAttributes& a) {
        const int offset = a.Offset;
        a = attributes;
        a.Offset = offset;
    });
}

// A carriage return is added in front unless the text is empty, so each appended line becomes its
// own paragraph. Clearing pending_ makes the line take the last character's attributes.
void MemoryEditor::AppendLine(std::string_view text) {
    if (!IsTextEdit(kind_)) return;
    std::u16string line = AnsiToWideLang(text, 0, true);
    if (!content_.Text.empty()) line.insert(line.begin(), u'\r');
    pending_.reset();
    Replace(TextLength(), 0, line);
}

// Lists and grids are rebuilt from the pieces between carriage returns, and AddItem splits grid
// rows on tabs. "a\rb" gives two items. A trailing carriage return gives a final empty item, and
// empty text gives none.
void MemoryEditor::SetTextWide(std::u16string_view text) {
    if (kind_ == EditKind::UnicodeList || kind_ == EditKind::UnicodeGrid) {
        items_.clear();
        cells_.clear();
        std::u16string t = NormaliseBreaks(text);
        std::size_t from = 0;
        while (!t.empty()) {
            const std::size_t cr = t.find(u'\r', from);
            AddItem(std::u16string_view(t).substr(from, cr == std::u16string::npos ? cr : cr - from));
            if (cr == std::u16string::npos) break;
            from = cr + 1;
        }
        return;
    }
    // Replace leaves the caret after the new text, so the caret is moved back to the start.
    pending_.reset();
    Replace(0, TextLength(), text);
    selStart_ = 0;
}

void MemoryEditor::SetSelection(int start, int length) {
    const int n = TextLength();
    if (start < 0) start = 0;
    if (start > n) start = n;
    // A negative length selects to the end, as the edits do.
    if (length < 0 || length > n - start) length = n - start;
    // pending_ survives only while the selection stays exactly the same.
    if (start != selStart_ || length != selLength_) pending_.reset();
    selStart_ = start;
    selLength_ = length;
}

// Scans every position, with end exclusive. The whole-word test checks neighbours in the entire
// text, not just the range. Finding "cat" in "cats" with whole word set fails at 0 because "s"
// follows, so the result is -1.
int MemoryEditor::Find(std::u16string_view text, int start, int length, unsigned options) const {
    if (!IsRich(kind_) || text.empty()) return -1;
    const std::u16string all = FullText();
    const int n = static_cast<int>(all.size());
    start = std::clamp(start, 0, n);
    const int end = length < 0 ? n : std::clamp(start + length, start, n);
    const bool matchCase = options & kFindMatchCase;
    const auto fold = [&](char16_t c) { return matchCase ? c : LowerCharWide(c); };
    const int m = static_cast<int>(text.size());
    for (int i = start; i + m <= end; ++i) {
        bool hit = true;
        for (int j = 0; j < m && hit; ++j)
            hit = fold(all[static_cast<std::size_t>(i + j)]) == fold(text[static_cast<std::size_t>(j)]);
        if (!hit) continue;
        if (options & kFindWholeWord) {
            if (i > 0 && IsWordChar(all[static_cast<std::size_t>(i - 1)])) continue;
            if (i + m < n && IsWordChar(all[static_cast<std::size_t>(i + m)])) continue;
        }
        return i;
    }
    return -1;
}

EditParagraphAttributes MemoryEditor::ParagraphAttributes() const {
    return ParagraphAt(content_, ParagraphOf(content_, selStart_));
}

// Covers each paragraph from the one holding the caret through the one holding the selection's
// end. Paragraphs is resized to the paragraph count first so that it has an entry for each
// paragraph.
void MemoryEditor::SetParagraphAttributes(const EditParagraphAttributes& attributes) {
    if (!IsRich(kind_)) return;
    const int first = ParagraphOf(content_, selStart_);
    const int last = ParagraphOf(content_, selStart_ + selLength_);
    content_.Paragraphs.resize(static_cast<std::size_t>(ParagraphCount(content_)));
    for (int p = first; p <= last; ++p) content_.Paragraphs[static_cast<std::size_t>(p)] = attributes;
}

// At a caret, the character before it gives the attributes that typing continues with.
EditTextAttributes MemoryEditor::SelectionAttributes() const {
    if (pending_) return *pending_;
    if (selLength_ == 0 && selStart_ > 0) return AttributesAt(content_, selStart_ - 1, default_);
    return AttributesAt(content_, selStart_, default_);
}

unsigned MemoryEditor::SelectionConsistency() const {
    if (selLength_ == 0) return kConsistentAll;
    return AttributeConsistency(FormatRuns(selStart_, selLength_));
}

std::vector<EditFormatRun> MemoryEditor::FormatRuns(int start, int length) const {
    // A non-rich edit reports one run with default attributes, starting at the clamped start.
    if (!IsRich(kind_)) return {{std::clamp(start, 0, TextLength()), default_}};
    return RunsOfRange(content_, start, length, default_);
}

int MemoryEditor::CharAtPoint(int x, int y) const {
    if (!IsTextEdit(kind_) || x < 0 || y < 0) return -1;
    const int line = y / kLineHeight;
    const int column = x / kCharWidth;
    int lineStart = 0;
    for (int l = 0; l < line; ++l) {
        const std::size_t cr = content_.Text.find(u'\r', static_cast<std::size_t>(lineStart));
        if (cr == std::u16string::npos) return -1; // below the text
        lineStart = static_cast<int>(cr) + 1;
    }
    std::size_t lineEnd = content_.Text.find(u'\r', static_cast<std::size_t>(lineStart));
    if (lineEnd == std::u16string::npos) lineEnd = content_.Text.size();
    if (column >= static_cast<int>(lineEnd) - lineStart) return -1; // right of the line's end
    return lineStart + column;
}

// The listener hears that the whole old text was replaced. Breaks and runs are normalised, and
// modified_ is not touched.
void MemoryEditor::SetContent(const RichText& content) {
    const int removed = TextLength();
    content_ = content;
    content_.Text = NormaliseBreaks(content.Text);
    NormalizeRuns(content_);
    pending_.reset();
    selStart_ = selLength_ = 0;
    if (listener_) listener_(0, removed, TextLength());
}

// A grid row is split on tabs, so "a\tb\t" gives the cells "a", "b" and "". Other kinds are
// ignored.
void MemoryEditor::AddItem(std::u16string_view text) {
    if (kind_ == EditKind::UnicodeList) {
        items_.emplace_back(text);
    } else if (kind_ == EditKind::UnicodeGrid) {
        std::vector<std::u16string> row;
        std::size_t from = 0;
        for (;;) {
            const std::size_t tab = text.find(u'\t', from);
            row.emplace_back(text.substr(from, tab == std::u16string_view::npos ? tab : tab - from));
            if (tab == std::u16string_view::npos) break;
            from = tab + 1;
        }
        cells_.push_back(std::move(row));
    }
}

// Replaces all cells with empty strings, and negative sizes become zero.
void MemoryEditor::SetGridSize(int columns, int rows) {
    cells_.assign(static_cast<std::size_t>(std::max(rows, 0)),
                  std::vector<std::u16string>(static_cast<std::size_t>(std::max(columns, 0))));
}

// Rows may differ in length, so the column is checked against that row's own size.
bool MemoryEditor::SetCell(int column, int row, std::u16string_view text) {
    if (kind_ != EditKind::UnicodeGrid || row < 0 || row >= static_cast<int>(cells_.size()) || column < 0 ||
        column >= static_cast<int>(cells_[static_cast<std::size_t>(row)].size()))
        return false;
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
    return true;
}

} // namespace pramik2
