// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtEditors.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>
#include <cstdint>

#include "foundation/untUtils_CodePage.h"
#include "platform/RichTextOps.h"

namespace pramik2 {

namespace {

// The character set of a run is kept with its format; a Unicode edit shows
// every character whatever it says.
constexpr int kCharsetProperty = QTextFormat::UserProperty + 1;
// Only the sign of an offset reaches Qt: any positive offset becomes superscript and any negative
// one subscript. AttributesOf reports superscript back as 60 and subscript as -60, so an offset of
// 120 set through FormatOf reads back as 60.
constexpr int kScriptOffsetTwips = 60;
// Converts paragraph margins between twips and Qt pixels: 1440 twips per inch divided by 96 pixels
// per inch. For example, a 720-twip indent becomes 48 pixels.
constexpr int kTwipsPerPixel = 15; // 96 dots per inch

// Packs red into the low byte, green into the next and blue into the third, leaving the top byte
// zero and dropping alpha. For example, QColor(255, 128, 0) gives 0x0080FF.
std::uint32_t ColourRef(const QColor& c) {
    return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
           static_cast<std::uint32_t>(c.blue()) << 16;
}

// Inverse of ColourRef; the top byte is ignored. For example, 0x0080FF gives red 255, green 128,
// blue 0.
QColor FromColourRef(std::uint32_t c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// The language whose code page an 8-bit text in this character set uses.
int LanguageOfCharset(int charset) {
    // Only charset 204 selects language 6; every other charset, 0 included, gives 0. The result is
    // passed as the language argument of AnsiToWideLang and CharToWideLang.
    return charset == 204 ? 6 : 0;
}

// Qt keeps paragraph and line breaks as separator characters.
std::u16string Handed(const QString& s) {
    // Each separator is swapped for one unit, so the result keeps the length of the Qt text and
    // its indices stay document positions.
    std::u16string out = FromQString(s);
    for (char16_t& c : out) {
        if (c == 0x2029) c = u'\r';
        if (c == 0x2028) c = u'\v';
    }
    return out;
}

// Inverse of Handed, for text going into Qt. A QTextCursor turns each '\n' it inserts into a
// paragraph break.
QString Taken(std::u16string_view text) {
    QString s;
    s.reserve(static_cast<qsizetype>(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // CR LF collapses to one break, so the result can be shorter than the input: "a\r\nb" (4
        // units) becomes "a\nb" (3). A lone CR or LF also becomes '\n', and VT becomes U+2028.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
        s += c == u'\r' || c == u'\n' ? QChar(u'\n') : c == u'\v' ? QChar(0x2028) : QChar(c);
    }
    return s;
}

// A font sized in pixels reports a point size of -1, so Size falls back to 10. Charset and Offset
// keep the defaults of EditTextAttributes.
EditTextAttributes FromFont(const QFont& f, std::uint32_t colour) {
    EditTextAttributes a;
    a.Face = f.family().toStdString();
    a.Size = f.pointSize() > 0 ? f.pointSize() : 10;
    a.Style = static_cast<std::uint8_t>((f.bold() ? EditTextAttributes::Bold : 0) |
                                        (f.italic() ? EditTextAttributes::Italic : 0) |
                                        (f.underline() ? EditTextAttributes::Underline : 0) |
                                        (f.strikeOut() ? EditTextAttributes::StrikeOut : 0));
    a.Colour = colour;
    return a;
}

// Qt's shaping puts a combining stress mark (U+0301) over the wrong letter
// with common fonts (DejaVu Sans among them), or on the line above; drawn
// unshaped the mark sits over the vowel before it, as the font designs it.
// Nothing the program shows needs shaping (Polish and Russian only).
constexpr QFont::StyleStrategy kMarkSafeStrategy = QFont::PreferNoShaping;

// Builds the Qt format for one run. An empty Face sets no family, so the document's default family
// still shows through when the format is merged.
QTextCharFormat FormatOf(const EditTextAttributes& a) {
    QTextCharFormat f;
    if (!a.Face.empty()) f.setFontFamilies(QStringList{QString::fromStdString(a.Face)});
    f.setFontPointSize(a.Size > 0 ? a.Size : 10);
    f.setFontWeight(a.Style & EditTextAttributes::Bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(a.Style & EditTextAttributes::Italic);
    f.setFontUnderline(a.Style & EditTextAttributes::Underline);
    f.setFontStrikeOut(a.Style & EditTextAttributes::StrikeOut);
    f.setForeground(FromColourRef(a.Colour));
    f.setProperty(kCharsetProperty, a.Charset);
    // Applied to every run this builds, so text from SetContent and SetSelectionAttributes is
    // drawn unshaped.
    f.setFontStyleStrategy(kMarkSafeStrategy);
    f.setVerticalAlignment(a.Offset > 0   ? QTextCharFormat::AlignSuperScript
                           : a.Offset < 0 ? QTextCharFormat::AlignSubScript
                                          : QTextCharFormat::AlignNormal);
    return f;
}

} // namespace

// QChar and char16_t are both single UTF-16 code units, so the buffer is read as is; QString makes
// its own copy.
QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// Copies text.size() UTF-16 units, so embedded separators such as U+2029 come across unchanged.
std::u16string FromQString(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

// -- rich editor

struct TextEditAdapter::Connection {
    // Disconnecting when the adapter dies stops the lambda, which captures this, from running on a
    // destroyed adapter.
    QMetaObject::Connection Change;
    ~Connection() { QObject::disconnect(Change); }
};

// shadow_ is filled before connecting, so the first Changed call already has a baseline text to
// compare against.
TextEditAdapter::TextEditAdapter(QTextEdit& edit, int tag)
    : edit_(edit), tag_(tag), connection_(std::make_unique<Connection>()) {
    shadow_ = edit_.document()->toRawText();
    connection_->Change = QObject::connect(edit_.document(), &QTextDocument::contentsChange,
                                           [this](int p, int r, int a) { Changed(p, r, a); });
}

TextEditAdapter::~TextEditAdapter() = default;

void TextEditAdapter::Changed(int position, int removed, int added) {
    // The document reports format changes as text changes of equal length
    // and may count its final paragraph mark; the text before and after
    // tells what really changed.
    QString now = edit_.document()->toRawText();
    const QString before = shadow_;
    // The shadow is updated even when no listener is set, so the baseline always tracks the
    // document.
    shadow_ = now;
    if (!listener_) return;
    const int oldLen = static_cast<int>(before.size()), newLen = static_cast<int>(now.size());
    // Clamping keeps every later index inside both texts, whatever the document reported.
    position = std::clamp(position, 0, std::min(oldLen, newLen));
    removed = std::clamp(removed, 0, oldLen - position);
    added = std::clamp(added, 0, newLen - position);
    // Example: before "abc", now "abXc", reported removed 0 and added 2. The difference 2 does not
    // match the growth of 1, so removed becomes 1 and added becomes 2. The suffix trim then
    // compares 'c' with 'c' and leaves removed 0, added 1 at position 2.
    if (added - removed != newLen - oldLen) {
        // Trust the lengths of the texts over the report.
        removed = oldLen - position;
        added = newLen - position;
    }
    while (removed > 0 && added > 0 && before[position] == now[position]) ++position, --removed, --added;
    // Drops the common suffix. Both loops stop once either count reaches zero, so the indices they
    // read never leave either text.
    while (removed > 0 && added > 0 && before[position + removed - 1] == now[position + added - 1])
        --removed, --added;
    if (removed == 0 && added == 0) return;
    listener_(position, removed, added);
}

bool TextEditAdapter::ReadOnly() const {
    return edit_.isReadOnly();
}

void TextEditAdapter::SetReadOnly(bool readOnly) {
    edit_.setReadOnly(readOnly);
}

void TextEditAdapter::ReplaceSelection(std::string_view text) {
    // Bytes are decoded with the language taken from the charset of the selection's first run, or
    // of the caret's format when nothing is selected.
    ReplaceSelectionWide(AnsiToWideLang(text, LanguageOfCharset(SelectionAttributes().Charset), true));
}

void TextEditAdapter::ReplaceSelectionWide(std::u16string_view text) {
    // insertText replaces any selection. Writing the cursor back leaves the caret just after the
    // inserted text.
    QTextCursor c = edit_.textCursor();
    c.insertText(Taken(text));
    edit_.setTextCursor(c);
}

void TextEditAdapter::SendChar(unsigned char byte) {
    // One byte becomes one UTF-16 unit, decoded with the same charset-based language as
    // ReplaceSelection.
    const char16_t c = CharToWideLang(byte, LanguageOfCharset(SelectionAttributes().Charset), true);
    ReplaceSelectionWide(std::u16string_view(&c, 1));
}

void TextEditAdapter::SetSelectionCharset(int charset) {
    // The format carries only the charset property, so merging it leaves every other attribute of
    // the selection as it was.
    QTextCharFormat f;
    f.setProperty(kCharsetProperty, charset);
    edit_.mergeCurrentCharFormat(f);
}

void TextEditAdapter::SetSelectionOffset(int twips) {
    QTextCharFormat f;
    // Sets only the vertical alignment, from the sign of twips; the size of the offset is not
    // kept.
    f.setVerticalAlignment(twips > 0   ? QTextCharFormat::AlignSuperScript
                           : twips < 0 ? QTextCharFormat::AlignSubScript
                                       : QTextCharFormat::AlignNormal);
    edit_.mergeCurrentCharFormat(f);
}

void TextEditAdapter::SetSelectionAttributes(const EditTextAttributes& attributes) {
    QTextCharFormat f = FormatOf(attributes);
    // FormatOf always sets an alignment, so dropping it here keeps existing superscript and
    // subscript runs intact. The charset property is still merged.
    f.clearProperty(QTextFormat::TextVerticalAlignment); // the offset has its own setter
    edit_.mergeCurrentCharFormat(f);
}

EditTextAttributes TextEditAdapter::DefaultAttributes() const {
    // Face, size and style come from the document's default font and the colour from the palette's
    // Text role. Charset and Offset keep their struct defaults.
    EditTextAttributes a =
        FromFont(edit_.document()->defaultFont(), ColourRef(edit_.palette().color(QPalette::Text)));
    return a;
}

std::uint32_t TextEditAdapter::BackgroundColour() const {
    // The palette's Base role is the colour behind the text.
    return ColourRef(edit_.palette().color(QPalette::Base));
}

EditTextAttributes TextEditAdapter::AttributesOf(const QTextCharFormat& format) const {
    // Starts from the widget defaults and overrides only the properties the format actually
    // carries, so a run without an explicit size reports the default size.
    EditTextAttributes a = DefaultAttributes();
    const QVariant families = format.fontFamilies();
    if (families.isValid() && !families.toStringList().isEmpty())
        a.Face = families.toStringList().front().toStdString();
    if (format.hasProperty(QTextFormat::FontPointSize))
        a.Size = static_cast<int>(format.fontPointSize() + 0.5);
    // Touches a style bit only when the format sets that property; otherwise the default font's
    // bit stays.
    const auto style = [&](int property, bool on, std::uint8_t bit) {
        if (!format.hasProperty(property)) return;
        a.Style = on ? (a.Style | bit) : (a.Style & static_cast<std::uint8_t>(~bit));
    };
    // Weights from DemiBold upward count as bold, so a semibold run reports Bold.
    style(QTextFormat::FontWeight, format.fontWeight() >= QFont::DemiBold, EditTextAttributes::Bold);
    style(QTextFormat::FontItalic, format.fontItalic(), EditTextAttributes::Italic);
    style(QTextFormat::TextUnderlineStyle, format.fontUnderline(), EditTextAttributes::Underline);
    style(QTextFormat::FontStrikeOut, format.fontStrikeOut(), EditTextAttributes::StrikeOut);
    if (format.hasProperty(QTextFormat::ForegroundBrush)) a.Colour = ColourRef(format.foreground().color());
    if (format.hasProperty(kCharsetProperty)) a.Charset = format.intProperty(kCharsetProperty);
    // Always derived, because an unset alignment reads as normal and gives 0.
    a.Offset = format.verticalAlignment() == QTextCharFormat::AlignSuperScript ? kScriptOffsetTwips
               : format.verticalAlignment() == QTextCharFormat::AlignSubScript ? -kScriptOffsetTwips
                                                                               : 0;
    return a;
}

void TextEditAdapter::AppendLine(std::string_view text) {
    // A cursor of its own at the end, so the user's selection is not replaced.
    QTextCursor c(edit_.document());
    c.movePosition(QTextCursor::End);
    // An empty document already has one empty block, so the first appended line goes into it
    // instead of leaving a blank first paragraph.
    if (!edit_.document()->isEmpty()) c.insertBlock();
    // Always decoded with language 0, whatever charset the caret carries.
    c.insertText(ToQString(AnsiToWideLang(text, 0, true)));
    edit_.setTextCursor(c);
}

int TextEditAdapter::TextLength() const {
    // characterCount includes the document's final paragraph mark, so an empty document gives 0.
    return edit_.document()->characterCount() - 1;
}

std::u16string TextEditAdapter::TextRange(int start, int count) const {
    // The raw text keeps paragraph breaks as single U+2029 units, so indices into it are document
    // positions; Handed then shows them as CR.
    const QString all = edit_.document()->toRawText();
    const int n = static_cast<int>(all.size());
    start = std::clamp(start, 0, n);
    count = std::clamp(count, 0, n - start);
    return Handed(all.mid(start, count));
}

void TextEditAdapter::SetTextWide(std::u16string_view text) {
    // Routed through SetContent with no runs or paragraphs, so the whole text gets the default
    // character and block formats.
    RichText t;
    t.Text = text;
    SetContent(t);
}

int TextEditAdapter::SelStart() const {
    // Without a selection both ends equal the caret, so this is the caret position and SelLength
    // is 0.
    return edit_.textCursor().selectionStart();
}

int TextEditAdapter::SelLength() const {
    const QTextCursor c = edit_.textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TextEditAdapter::SetSelection(int start, int length) {
    const int n = TextLength();
    start = std::clamp(start, 0, n);
    // A negative or overlong length selects to the end. For example, with 10 characters, start 4
    // and length -1 select 4 to 10.
    if (length < 0 || length > n - start) length = n - start;
    QTextCursor c(edit_.document());
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    edit_.setTextCursor(c);
}

// Returns the document position of the first match inside the range, or -1. A negative length
// searches to the end.
int TextEditAdapter::Find(std::u16string_view text, int start, int length, unsigned options) const {
    if (text.empty()) return -1;
    QTextDocument::FindFlags flags;
    if (options & kFindWholeWord) flags |= QTextDocument::FindWholeWords;
    if (options & kFindMatchCase) flags |= QTextDocument::FindCaseSensitively;
    const int n = TextLength();
    start = std::clamp(start, 0, n);
    const int end = length < 0 ? n : std::clamp(start + length, start, n);
    const QTextCursor found = edit_.document()->find(ToQString(text), start, flags);
    // Qt returns the first match at or after start. Every match of the same text has the same
    // length, so if that first match ends past end, none fits.
    if (found.isNull() || found.selectionEnd() > end) return -1;
    return found.selectionStart();
}

namespace {

EditParagraphAttributes ParagraphOfBlock(const QTextBlock& block) {
    const QTextBlockFormat f = block.blockFormat();
    EditParagraphAttributes p;
    // Tested in the order right, centre, justify. An unset or left alignment reports AlignLeft.
    const Qt::Alignment h = f.alignment() & Qt::AlignHorizontal_Mask;
    p.Alignment = h & Qt::AlignRight     ? EditParagraphAttributes::AlignRight
                  : h & Qt::AlignHCenter ? EditParagraphAttributes::AlignCentre
                  : h & Qt::AlignJustify ? EditParagraphAttributes::AlignJustify
                                         : EditParagraphAttributes::AlignLeft;
    // Margins are converted from pixels to twips, rounding half up: 3.2 pixels gives 48 twips.
    p.LeftIndent = static_cast<int>(f.leftMargin() * kTwipsPerPixel + 0.5);
    p.RightIndent = static_cast<int>(f.rightMargin() * kTwipsPerPixel + 0.5);
    // A first-line indent may be negative, so it rounds away from zero: -2.5 pixels gives -37.5,
    // then -38.
    p.FirstIndent = static_cast<int>(f.textIndent() * kTwipsPerPixel + (f.textIndent() < 0 ? -0.5 : 0.5));
    // Any list membership counts as a bullet, whatever the list style.
    p.Bullet = block.textList() != nullptr;
    return p;
}

} // namespace

EditParagraphAttributes TextEditAdapter::ParagraphAttributes() const {
    // Uses the block holding the selection start, so a selection over several paragraphs reports
    // only its first.
    return ParagraphOfBlock(edit_.document()->findBlock(SelStart()));
}

void TextEditAdapter::SetParagraphAttributes(const EditParagraphAttributes& p) {
    QTextCursor c = edit_.textCursor();
    QTextBlockFormat f;
    f.setAlignment(p.Alignment == EditParagraphAttributes::AlignRight     ? Qt::AlignRight
                   : p.Alignment == EditParagraphAttributes::AlignCentre  ? Qt::AlignHCenter
                   : p.Alignment == EditParagraphAttributes::AlignJustify ? Qt::AlignJustify
                                                                          : Qt::AlignLeft);
    // Twips are converted to pixels: 720 twips gives a 48-pixel margin.
    f.setLeftMargin(static_cast<double>(p.LeftIndent) / kTwipsPerPixel);
    f.setRightMargin(static_cast<double>(p.RightIndent) / kTwipsPerPixel);
    f.setTextIndent(static_cast<double>(p.FirstIndent) / kTwipsPerPixel);
    // Clears Qt's indent levels, so only the margins above position the text and reading back
    // through ParagraphOfBlock gives the same twips.
    f.setIndent(0);
    // Merges the block format into every block the cursor's selection touches. The loop below
    // handles only the bullets.
    c.mergeBlockFormat(f);
    const int first = c.selectionStart(), last = c.selectionEnd();
    for (QTextBlock b = edit_.document()->findBlock(first); b.isValid() && b.position() <= last;
         b = b.next()) {
        QTextList* list = b.textList();
        // Each unbulleted block gets its own new disc list with indent 0, so the list adds no
        // indent beyond the margins.
        if (p.Bullet && !list) {
            QTextCursor bc(b);
            QTextListFormat lf;
            lf.setStyle(QTextListFormat::ListDisc);
            lf.setIndent(0);
            bc.createList(lf);
        } else if (!p.Bullet && list) {
            // Leaving the list alone is not enough: the block format still holds the list's object
            // index until it is set to -1.
            list->remove(b);
            QTextCursor bc(b);
            QTextBlockFormat plain = b.blockFormat();
            plain.setObjectIndex(-1);
            bc.setBlockFormat(plain);
        }
        // Stops after the block that holds the selection end.
        if (b.position() + b.length() > last) break;
    }
}

EditTextAttributes TextEditAdapter::SelectionAttributes() const {
    const QTextCursor c = edit_.textCursor();
    // Without a selection, reports the format the caret types with.
    if (!c.hasSelection()) return AttributesOf(c.charFormat());
    // Reports the first run's attributes. FormatRuns always returns at least one run.
    return FormatRuns(c.selectionStart(), c.selectionEnd() - c.selectionStart()).front().Attributes;
}

unsigned TextEditAdapter::SelectionConsistency() const {
    const QTextCursor c = edit_.textCursor();
    // A caret alone has one format, so every attribute counts as consistent.
    if (!c.hasSelection()) return kConsistentAll;
    return AttributeConsistency(FormatRuns(c.selectionStart(), c.selectionEnd() - c.selectionStart()));
}

// Returns runs of equal attributes covering start to start + length, each starting at its first
// position. A length of 0 or less returns only the format at start.
std::vector<EditFormatRun> TextEditAdapter::FormatRuns(int start, int length) const {
    const int n = TextLength();
    start = std::clamp(start, 0, n);
    const int end = std::clamp(start + std::max(length, 0), start, n);
    std::vector<EditFormatRun> runs;
    const auto add = [&](int at, const EditTextAttributes& a) {
        // Adjacent fragments with equal attributes merge into one run.
        if (runs.empty() || !(runs.back().Attributes == a)) runs.push_back({at, a});
    };
    const QTextDocument* doc = edit_.document();
    // Bounding by start + 1 still visits the block holding start when the range is empty.
    for (QTextBlock b = doc->findBlock(start); b.isValid() && b.position() < std::max(end, start + 1);
         b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const int fs = frag.position(), fe = fs + frag.length();
            // Skips fragments wholly before start or at or after end. With no length, a fragment
            // that begins exactly at start is kept. Example: bold "ab" then plain "cd", start 2,
            // length 0: "ab" ends at 2 and is skipped, so the result is plain.
            if (fe <= start || (fs >= end && !(length <= 0 && fs <= start))) continue;
            add(std::max(fs, start), AttributesOf(frag.charFormat()));
            if (length <= 0) return runs;
        }
    }
    // Text fragments are the only source of runs above.
    if (runs.empty()) {
        // An empty paragraph: the attributes the caret would type with.
        QTextCursor c(const_cast<QTextDocument*>(doc));
        c.setPosition(start);
        runs.push_back({start, AttributesOf(c.charFormat())});
    }
    return runs;
}

int TextEditAdapter::CharAtPoint(int x, int y) const {
    // Client point to document point: add the scrolled offset.
    const QPointF p(x + edit_.horizontalScrollBar()->value(), y + edit_.verticalScrollBar()->value());
    const QTextDocument* doc = edit_.document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QRectF br = doc->documentLayout()->blockBoundingRect(b);
        // Finds the block by vertical position only. A point above the first block or between
        // blocks is not matched here.
        if (p.y() < br.top() || p.y() >= br.bottom()) continue;
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QRectF lr = line.rect().translated(br.topLeft());
            if (p.y() < lr.top() || p.y() >= lr.bottom()) continue;
            // Right of the line's last character, or left of its first, hits nothing.
            const QRectF text = line.naturalTextRect().translated(br.topLeft());
            if (p.x() < text.left() || p.x() >= text.right() || line.textLength() == 0) return -1;
            // CursorOnCharacter gives the character under x, not the nearest caret gap. The clamp
            // keeps a point on the last character from yielding the next one.
            const int column = line.xToCursor(p.x() - br.left(), QTextLine::CursorOnCharacter);
            const int inBlock =
                std::clamp(column, line.textStart(), line.textStart() + line.textLength() - 1);
            return b.position() + inBlock;
        }
        // The point lies in the block's rectangle but not in any of its lines, such as in its
        // margins.
        return -1;
    }
    return -1; // below the text
}

void TextEditAdapter::BeginUpdate() {
    // Calls nest, and only the outermost pair toggles painting. After Begin, Begin and End the
    // widget is still frozen; the second End enables it again.
    if (updates_++ == 0) edit_.setUpdatesEnabled(false);
}

void TextEditAdapter::EndUpdate() {
    // Extra EndUpdate calls are ignored instead of driving the count negative.
    if (updates_ > 0 && --updates_ == 0) edit_.setUpdatesEnabled(true);
}

bool TextEditAdapter::Modified() const {
    return edit_.document()->isModified();
}

void TextEditAdapter::SetModified(bool modified) {
    edit_.document()->setModified(modified);
}

void TextEditAdapter::SetChangeListener(ChangeListener listener) {
    // Re-reads the text so the first report is computed against the document as it is now.
    shadow_ = edit_.document()->toRawText();
    listener_ = std::move(listener);
}

RichText TextEditAdapter::Content() const {
    RichText t;
    // Text and runs come from the same range, so run starts are document positions.
    t.Text = TextRange(0, TextLength());
    t.Runs = FormatRuns(0, TextLength());
    // Records one entry per block, so there is always one more paragraph than there are breaks.
    for (QTextBlock b = edit_.document()->begin(); b.isValid(); b = b.next())
        t.Paragraphs.push_back(ParagraphOfBlock(b));
    return t;
}

void TextEditAdapter::SetContent(const RichText& content) {
    QTextDocument* doc = edit_.document();
    QTextCursor c(doc);
    // The edit block groups the clear and every insertion into one undo step.
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    // Resets formats after clearing, so the remaining empty block does not keep the old first
    // paragraph's format.
    c.setBlockFormat(QTextBlockFormat());
    c.setCharFormat(QTextCharFormat());
    std::size_t run = 0;
    const std::u16string& text = content.Text;
    for (std::size_t i = 0; i < text.size();) {
        // The run index only moves forward, so runs must be in ascending Start order. Text before
        // the second run's start takes the first run.
        while (run + 1 < content.Runs.size() && static_cast<std::size_t>(content.Runs[run + 1].Start) <= i)
            ++run;
        std::size_t end = run + 1 < content.Runs.size()
                              ? static_cast<std::size_t>(content.Runs[run + 1].Start)
                              : text.size();
        end = std::min(end, text.size());
        const std::size_t cr = text.find_first_of(u"\r\n", i);
        // A piece ends at the next run start or the next break, whichever comes first. Example:
        // "ab\r\ncd" with runs at 0 and 3: "ab" takes run 0, CR LF makes one block, and "cd" at 4
        // takes run 1.
        if (cr != std::u16string::npos && cr < end) end = cr;
        const QTextCharFormat format =
            content.Runs.empty() ? QTextCharFormat() : FormatOf(content.Runs[run].Attributes);
        if (end > i) c.insertText(Taken(std::u16string_view(text).substr(i, end - i)), format);
        i = end;
        if (i < text.size() && (text[i] == u'\r' || text[i] == u'\n')) {
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            // The new block's character format is the current run's, so an empty paragraph keeps
            // the run's attributes.
            c.insertBlock(QTextBlockFormat(), format);
            ++i;
        }
    }
    c.endEditBlock();
    // Paragraph attributes, block by block.
    const QTextCursor saved(doc);
    int index = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++index) {
        if (index >= static_cast<int>(content.Paragraphs.size())) break;
        // Blocks were just reset to default, so default paragraphs need no work. Paragraph entries
        // beyond the block count are ignored.
        if (content.Paragraphs[static_cast<std::size_t>(index)] == EditParagraphAttributes{}) continue;
        // SetParagraphAttributes works on the widget's own cursor, so the caret is moved into each
        // block in turn.
        edit_.setTextCursor(QTextCursor(b));
        SetParagraphAttributes(content.Paragraphs[static_cast<std::size_t>(index)]);
    }
    edit_.setTextCursor(saved);
}

// -- single-line edit

bool LineEditAdapter::ReadOnly() const {
    return edit_.isReadOnly();
}

void LineEditAdapter::SetReadOnly(bool readOnly) {
    edit_.setReadOnly(readOnly);
}

void LineEditAdapter::ReplaceSelection(std::string_view text) {
    // A single-line edit keeps no charset, so bytes are always decoded with language 0.
    ReplaceSelectionWide(AnsiToWideLang(text, 0, true));
}

void LineEditAdapter::ReplaceSelectionWide(std::u16string_view text) {
    // insert replaces any selected text and leaves the caret after it.
    edit_.insert(ToQString(text));
}

void LineEditAdapter::SendChar(unsigned char byte) {
    // Decoded with language 0, as in ReplaceSelection.
    const char16_t c = CharToWideLang(byte, 0, true);
    ReplaceSelectionWide(std::u16string_view(&c, 1));
}

EditTextAttributes LineEditAdapter::DefaultAttributes() const {
    return FromFont(edit_.font(), ColourRef(edit_.palette().color(QPalette::Text)));
}

std::uint32_t LineEditAdapter::BackgroundColour() const {
    return ColourRef(edit_.palette().color(QPalette::Base));
}

void LineEditAdapter::AppendLine(std::string_view text) {
    // One line only: the line replaces the text.
    edit_.setText(ToQString(AnsiToWideLang(text, 0, true)));
}

// There are no breaks, so the length in UTF-16 units is also the highest position.
int LineEditAdapter::TextLength() const {
    return static_cast<int>(edit_.text().size());
}

std::u16string LineEditAdapter::TextRange(int start, int count) const {
    const int n = TextLength();
    start = std::clamp(start, 0, n);
    count = std::clamp(count, 0, n - start);
    // There are no line breaks, so no separator conversion is needed here.
    return FromQString(edit_.text().mid(start, count));
}

void LineEditAdapter::SetTextWide(std::u16string_view text) {
    edit_.setText(ToQString(text));
}

int LineEditAdapter::SelStart() const {
    // Reports the caret when nothing is selected, matching SelLength returning 0.
    return edit_.hasSelectedText() ? edit_.selectionStart() : edit_.cursorPosition();
}

int LineEditAdapter::SelLength() const {
    return edit_.hasSelectedText() ? static_cast<int>(edit_.selectedText().size()) : 0;
}

void LineEditAdapter::SetSelection(int start, int length) {
    const int n = TextLength();
    start = std::clamp(start, 0, n);
    // As in the rich editor, a negative or overlong length selects to the end.
    if (length < 0 || length > n - start) length = n - start;
    // A zero length only moves the caret and drops any old selection.
    if (length == 0) {
        edit_.setCursorPosition(start);
    } else {
        edit_.setSelection(start, length);
    }
}

int LineEditAdapter::CharAtPoint(int x, int y) const {
    // A point above, below or left of the widget hits nothing; the right edge is checked through
    // the position below.
    if (y < 0 || y >= edit_.height() || x < 0) return -1;
    // Returns a caret position, so a point past the last character gives TextLength and is
    // rejected on the next line.
    const int pos = edit_.cursorPositionAt(QPoint(x, y));
    if (pos >= TextLength()) return -1;
    return pos;
}

bool LineEditAdapter::Modified() const {
    return edit_.isModified();
}

void LineEditAdapter::SetModified(bool modified) {
    edit_.setModified(modified);
}

// -- list box and string grid

int ItemViewAdapter::TextLength() const {
    // Builds the whole joined text and measures it; an INT32_MAX count is clamped to what exists.
    return static_cast<int>(TextRange(0, INT32_MAX).size());
}

EditTextAttributes ListWidgetAdapter::DefaultAttributes() const {
    // The colour is always 0, not read from the palette.
    return FromFont(list_.font(), 0);
}

std::u16string ListWidgetAdapter::TextRange(int start, int count) const {
    std::u16string all;
    for (int i = 0; i < list_.count(); ++i) {
        // Items are joined by CR, with none after the last: items "ab" and "c" give "ab\rc", 4
        // units long.
        if (i) all += u'\r';
        all += FromQString(list_.item(i)->text());
    }
    const int n = static_cast<int>(all.size());
    start = std::clamp(start, 0, n);
    count = std::clamp(count, 0, n - start);
    return all.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
}

void ListWidgetAdapter::SetTextWide(std::u16string_view text) {
    list_.clear();
    // Taken turns CR, LF and CR LF each into one '\n', so one split handles all three. A trailing
    // break yields a trailing empty item.
    const QStringList lines = Taken(text).split(QChar(u'\n'));
    // Splitting an empty text gives one empty string, so the list is left empty instead of holding
    // one blank item.
    if (!text.empty()) list_.addItems(lines);
}

void ListWidgetAdapter::AddItem(std::u16string_view text) {
    list_.addItem(ToQString(text));
}

// -- string grid

EditTextAttributes TableWidgetAdapter::DefaultAttributes() const {
    // As in the list box, the colour is 0.
    return FromFont(table_.font(), 0);
}

std::u16string TableWidgetAdapter::TextRange(int start, int count) const {
    std::u16string all;
    for (int r = 0; r < table_.rowCount(); ++r) {
        if (r) all += u'\r';
        for (int c = 0; c < table_.columnCount(); ++c) {
            // A missing item adds nothing but keeps its TAB, so columns still line up. A 2 by 2
            // grid missing cell (1, 0) gives "a\tb\r\td".
            if (c) all += u'\t';
            if (const QTableWidgetItem* item = table_.item(r, c)) all += FromQString(item->text());
        }
    }
    const int n = static_cast<int>(all.size());
    start = std::clamp(start, 0, n);
    count = std::clamp(count, 0, n - start);
    return all.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
}

void TableWidgetAdapter::AddItem(std::u16string_view text) {
    // Each call adds exactly one row, with one cell per TAB-separated piece.
    const QStringList cells = ToQString(text).split(QChar(u'\t'));
    const int row = table_.rowCount();
    table_.setRowCount(row + 1);
    // Columns grow to fit the widest row but never shrink. A shorter row leaves its last cells
    // without items.
    if (table_.columnCount() < cells.size()) table_.setColumnCount(static_cast<int>(cells.size()));
    for (int c = 0; c < cells.size(); ++c) table_.setItem(row, c, new QTableWidgetItem(cells[c]));
}

bool TableWidgetAdapter::SetCell(int column, int row, std::u16string_view text) {
    // Out-of-range cells give false; unlike AddItem, this never grows the table.
    if (row < 0 || column < 0 || row >= table_.rowCount() || column >= table_.columnCount()) return false;
    // Replaces any item already in the cell; the table takes ownership of the new item.
    table_.setItem(row, column, new QTableWidgetItem(ToQString(text)));
    return true;
}

} // namespace pramik2
