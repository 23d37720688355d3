// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/libreoffice/WriterHost.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertySetInfo.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/i18n/BreakIterator.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/text/XEndnotesSupplier.hpp>
#include <com/sun/star/text/XFootnotesSupplier.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextFrame.hpp>
#include <com/sun/star/text/XTextFramesSupplier.hpp>
#include <com/sun/star/text/XTextRangeCompare.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include <algorithm>
#include <string>

namespace pramik2::office {

using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace {

// The office exception's message is carried over as UTF-8 text.
AutomationError Failure(const css::uno::Exception& e) {
    return AutomationError(rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8).getStr());
}

// Space, tab, no-break space, thin space and narrow no-break space.
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == 0xA0 || c == 0x2009 || c == 0x202F;
}

} // namespace

WriterHost::WriterHost(const Reference<css::uno::XComponentContext>& context,
                       const Reference<css::frame::XModel>& model)
    : context_(context), model_(model) {}

// Windows grow 4096, 8192, and so on; an end is accepted only with at least 256 units of window
// after it, so an end at 4000 in a 4096 window is retried with 8192; when the window reaches the
// paragraph's end, an end outside (0, take] means the rest is one sentence, so the result always
// lies after start.
int WriterHost::SentenceEndFrom(const CapturedParagraph& p, int start) {
    // The break iterator is given the text from the sentence on, a window of
    // it that doubles until the end it finds has text enough after it to be
    // sure: given the whole paragraph for every sentence, it would copy the
    // paragraph once per sentence.
    constexpr int kLookAhead = 256;
    const int n = static_cast<int>(p.Text.size());
    for (int window = 4096;; window *= 2) {
        const int take = std::min(n - start, window);
        const rtl::OUString piece = ToOU(std::u16string_view(p.Text).substr(static_cast<std::size_t>(start),
                                                                            static_cast<std::size_t>(take)));
        const int end = breaks_->endOfSentence(piece, 0, p.Locale);
        if (take == n - start) return end <= 0 || end > take ? n : start + end;
        if (end > 0 && end <= take - kLookAhead) return start + end;
    }
}

// Cuts one paragraph into sentences, each a stretch through one cutter shared by the paragraph's
// sentences, appended in document order.
void WriterHost::CaptureParagraphSentences(const Reference<css::uno::XInterface>& paragraph) {
    const CapturedParagraph p = CaptureParagraph(paragraph);
    if (p.Text.empty()) return; // nothing but objects: nothing to translate
    const int n = static_cast<int>(p.Text.size());
    std::vector<std::pair<int, int>> cuts;
    // SentenceEndFrom always returns a position after start, so each pass moves on and the loop
    // ends.
    for (int start = 0; start < n;) {
        int end = SentenceEndFrom(p, start);
        // A sentence keeps the blanks after it, as a word processor's does.
        while (end < n && IsBlank(p.Text[static_cast<std::size_t>(end)])) ++end;
        cuts.emplace_back(start, end);
        start = end;
    }
    // A selection is compared with the sentences' ranges at once; the whole
    // document's sentences get theirs when they are written.
    const bool ranges = capturedSelection_;
    auto cutter = std::make_shared<ParagraphCutter>(p);
    for (const auto& [start, end] : cuts) {
        CapturedSentence s;
        s.Stretch = cutter->Cut(start, end, ranges);
        // Only a sentence cut without ranges keeps the cutter, since it still has to be placed and
        // reported as written through it.
        if (!ranges) s.Cutter = cutter;
        sentences_.push_back(std::move(s));
    }
}

// Walks a text's paragraphs in order; a table's cell texts are walked in turn by the same
// function, so tables inside cells are reached too, and any other element is skipped.
void WriterHost::CaptureText(const Reference<css::text::XText>& text) {
    Reference<css::container::XEnumerationAccess> access(text, UNO_QUERY);
    if (!access.is()) return;
    Reference<css::container::XEnumeration> items = access->createEnumeration();
    while (items->hasMoreElements()) {
        Reference<css::lang::XServiceInfo> info(items->nextElement(), UNO_QUERY);
        if (!info.is()) continue;
        if (info->supportsService("com.sun.star.text.TextTable")) {
            Reference<css::text::XTextTable> table(info, UNO_QUERY);
            if (!table.is()) continue;
            for (const rtl::OUString& name : table->getCellNames())
                CaptureText(Reference<css::text::XText>(table->getCellByName(name), UNO_QUERY));
        } else if (info->supportsService("com.sun.star.text.Paragraph")) {
            CaptureParagraphSentences(info);
        }
    }
}

// Gathers the texts of frames and of shapes that carry a text box; a text reached both ways is
// captured once.
void WriterHost::CaptureFrames() {
    std::vector<Reference<css::text::XText>> texts;
    if (Reference<css::text::XTextFramesSupplier> supplier{model_, UNO_QUERY}; supplier.is())
        if (Reference<css::container::XIndexAccess> frames{supplier->getTextFrames(), UNO_QUERY}; frames.is())
            for (sal_Int32 i = 0; i < frames->getCount(); ++i)
                if (Reference<css::text::XTextFrame> frame{frames->getByIndex(i), UNO_QUERY}; frame.is())
                    texts.push_back(frame->getText());
    // A text box (as Word's documents bring them) is a drawing shape whose
    // text lives in a frame of its own, which the list of frames leaves out.
    Reference<css::container::XIndexAccess> shapes;
    if (Reference<css::drawing::XDrawPageSupplier> supplier{model_, UNO_QUERY}; supplier.is()) {
        // Marked as old in the interface files, and still the one way to a
        // text document's shapes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        shapes.set(supplier->getDrawPage(), UNO_QUERY);
#pragma GCC diagnostic pop
    }
    if (shapes.is())
        for (sal_Int32 i = 0; i < shapes->getCount(); ++i) {
            Reference<css::beans::XPropertySet> shape(shapes->getByIndex(i), UNO_QUERY);
            if (!shape.is()) continue;
            Reference<css::beans::XPropertySetInfo> info = shape->getPropertySetInfo();
            // A shape without both properties carries no text box and is skipped.
            if (!info.is() || !info->hasPropertyByName("TextBox") ||
                !info->hasPropertyByName("TextBoxContent"))
                continue;
            bool box = false;
            shape->getPropertyValue("TextBox") >>= box;
            Reference<css::text::XTextFrame> frame(shape->getPropertyValue("TextBoxContent"), UNO_QUERY);
            if (box && frame.is()) texts.push_back(frame->getText());
        }
    std::vector<Reference<css::text::XText>> seen;
    for (const Reference<css::text::XText>& text : texts) {
        if (!text.is() || std::find(seen.begin(), seen.end(), text) != seen.end()) continue;
        seen.push_back(text);
        CaptureText(text);
    }
}

// For each page style whose header or footer is on, captures the main text, the left text when
// left and right are not shared, and the first-page text when the first page is not shared.
void WriterHost::CaptureHeadersAndFooters() {
    Reference<css::style::XStyleFamiliesSupplier> supplier(model_, UNO_QUERY);
    if (!supplier.is()) return;
    Reference<css::container::XNameAccess> families = supplier->getStyleFamilies();
    if (!families.is() || !families->hasByName("PageStyles")) return;
    Reference<css::container::XIndexAccess> styles(families->getByName("PageStyles"), UNO_QUERY);
    if (!styles.is()) return;
    // A text shared by several page styles, or by the left, right and first
    // pages of one, is translated once.
    std::vector<Reference<css::text::XText>> seen;
    const auto take = [&](const Reference<css::beans::XPropertySet>& style, const char* name) {
        Reference<css::beans::XPropertySetInfo> info = style->getPropertySetInfo();
        const rtl::OUString property = rtl::OUString::createFromAscii(name);
        if (!info.is() || !info->hasPropertyByName(property)) return;
        Reference<css::text::XText> text(style->getPropertyValue(property), UNO_QUERY);
        if (!text.is() || std::find(seen.begin(), seen.end(), text) != seen.end()) return;
        seen.push_back(text);
        CaptureText(text);
    };
    const auto flag = [](const Reference<css::beans::XPropertySet>& style, const char* name) {
        Reference<css::beans::XPropertySetInfo> info = style->getPropertySetInfo();
        const rtl::OUString property = rtl::OUString::createFromAscii(name);
        bool on = false;
        if (info.is() && info->hasPropertyByName(property)) style->getPropertyValue(property) >>= on;
        return on;
    };
    for (sal_Int32 i = 0; i < styles->getCount(); ++i) {
        Reference<css::beans::XPropertySet> style(styles->getByIndex(i), UNO_QUERY);
        if (!style.is()) continue;
        for (const char* part : {"Header", "Footer"}) {
            const std::string p = part;
            if (!flag(style, (p + "IsOn").c_str())) continue;
            take(style, (p + "Text").c_str());
            if (!flag(style, (p + "IsShared").c_str())) take(style, (p + "TextLeft").c_str());
            if (!flag(style, "FirstIsShared")) take(style, (p + "TextFirst").c_str());
        }
    }
}

// The capture order (body, footnotes, endnotes, frames, headers and footers) fixes the order of
// sentences and so their numbers.
void WriterHost::Capture(bool selection) {
    captured_ = true;
    capturedSelection_ = selection;
    // SentenceEndFrom uses this break iterator for every paragraph of the capture.
    breaks_ = css::i18n::BreakIterator::create(context_);
    Reference<css::text::XTextDocument> document(model_, UNO_QUERY);
    if (!document.is()) throw AutomationError("The document is not a text document.");
    CaptureText(document->getText());
    auto notes = [this](const Reference<css::container::XIndexAccess>& list) {
        if (!list.is()) return;
        for (sal_Int32 i = 0; i < list->getCount(); ++i)
            CaptureText(Reference<css::text::XText>(list->getByIndex(i), UNO_QUERY));
    };
    if (Reference<css::text::XFootnotesSupplier> footnotes{model_, UNO_QUERY}; footnotes.is())
        notes(footnotes->getFootnotes());
    if (Reference<css::text::XEndnotesSupplier> endnotes{model_, UNO_QUERY}; endnotes.is())
        notes(endnotes->getEndnotes());
    CaptureFrames();
    CaptureHeadersAndFooters();

    if (selection) {
        Reference<css::frame::XController> controller = model_->getCurrentController();
        Reference<css::view::XSelectionSupplier> supplier(controller, UNO_QUERY);
        if (supplier.is()) {
            const css::uno::Any chosen = supplier->getSelection();
            // A multiple selection comes as an indexed list of ranges, a single one as a range of
            // its own.
            Reference<css::container::XIndexAccess> ranges(chosen, UNO_QUERY);
            if (ranges.is()) {
                for (sal_Int32 i = 0; i < ranges->getCount(); ++i)
                    if (Reference<css::text::XTextRange> r{ranges->getByIndex(i), UNO_QUERY}; r.is())
                        selection_.push_back(r);
            } else if (Reference<css::text::XTextRange> r{chosen, UNO_QUERY}; r.is()) {
                selection_.push_back(r);
            }
        }
        // Cells or a frame selected: the sentence at the text cursor.
        if (selection_.empty())
            if (Reference<css::text::XTextViewCursorSupplier> view{controller, UNO_QUERY}; view.is())
                selection_.push_back(Reference<css::text::XTextRange>(view->getViewCursor().get()));
    }
    // Chosen sentences get bases in one counted text with a unit between them: sentences of 10 and
    // 5 units get bases 0 and 11, and the next starts at 17; a sentence without segments is never
    // chosen.
    int base = 0;
    for (CapturedSentence& s : sentences_) {
        if (s.Stretch.Segments.empty() || (selection && !TouchesSelection(s))) continue;
        s.Base = base;
        base += static_cast<int>(s.Stretch.Text.size()) + 1;
        chosen_.push_back(&s);
        byBase_[s.Base] = &s;
    }
}

// Called only when capturing a selection, where sentences were cut with ranges, so their segments
// have Range set.
bool WriterHost::TouchesSelection(const CapturedSentence& sentence) const {
    const Reference<css::text::XTextRange> start = sentence.Stretch.Segments.front().Range->getStart();
    const Reference<css::text::XTextRange> end = sentence.Stretch.Segments.back().Range->getEnd();
    for (const Reference<css::text::XTextRange>& r : selection_) {
        Reference<css::text::XTextRangeCompare> compare(r->getText(), UNO_QUERY);
        if (!compare.is()) continue;
        try {
            // compareRegionStarts(a, b): 1 when a is before b, 0 when equal.
            const Reference<css::text::XTextRange> from = r->getStart(), to = r->getEnd();
            // A collapsed selection (a bare cursor) touches a sentence whose start is at or before
            // it and whose end is at or after it; otherwise the ranges must strictly overlap, so
            // merely meeting at an edge does not count.
            if (compare->compareRegionStarts(from, to) == 0) {
                if (compare->compareRegionStarts(start, from) >= 0 &&
                    compare->compareRegionStarts(from, end) >= 0)
                    return true;
            } else if (compare->compareRegionStarts(start, to) == 1 &&
                       compare->compareRegionStarts(from, end) == 1) {
                return true;
            }
        } catch (const css::uno::Exception&) {
            // Another text (a table cell, a note): not this range, which is
            // no failure.
            continue;
        }
    }
    return false;
}

// The first call captures; later calls keep the set chosen then, whatever selection they pass.
int WriterHost::SentenceCount(bool selection) {
    try {
        if (!captured_) Capture(selection);
    } catch (const css::uno::Exception& e) {
        throw Failure(e);
    }
    return static_cast<int>(chosen_.size());
}

// Index is 1-based; the range spans the sentence's whole text from its base.
WordRange WriterHost::Sentence(bool selection, int index) {
    SentenceCount(selection);
    if (index < 1 || index > static_cast<int>(chosen_.size()))
        throw AutomationError("The requested member does not exist.");
    const CapturedSentence& s = *chosen_[static_cast<std::size_t>(index - 1)];
    return {s.Base, s.Base + static_cast<int>(s.Stretch.Text.size())};
}

// A range is found by its start alone; its length may be shorter than the sentence's text but not
// longer.
WriterHost::CapturedSentence& WriterHost::At(const WordRange& range) {
    const auto it = byBase_.find(range.Start);
    if (it == byBase_.end() || range.End < range.Start ||
        range.End - range.Start > static_cast<int>(it->second->Stretch.Text.size()))
        throw AutomationError("The range is not a sentence of this document.");
    return *it->second;
}

std::u16string WriterHost::Text(const WordRange& range) {
    CapturedSentence& s = At(range);
    return s.Stretch.Text.substr(0, static_cast<std::size_t>(range.End - range.Start));
}

// Without aligned words.
void WriterHost::Replace(WordRange& range, std::u16string_view text) {
    ReplaceAligned(range, Text(range), text, {});
}

void WriterHost::ReplaceAligned(WordRange& range, std::u16string_view, std::u16string_view text,
                                const std::vector<AlignedWord>& words) {
    // Placing comes first because it needs the segments as cut, before Prefix trims them; the
    // portion ends are noted before RewriteStretch changes the segments, and Written follows it so
    // the cutter walks on from the new text.
    CapturedSentence& s = At(range);
    const int length = range.End - range.Start;
    if (s.Cutter) s.Cutter->Place(s.Stretch);
    // What the worker left out at the end (control characters) stays out.
    if (length < static_cast<int>(s.Stretch.Text.size())) s.Stretch = Prefix(s.Stretch, length);
    std::vector<std::pair<int, int>> ends;
    for (const TextSegment& segment : s.Stretch.Segments)
        ends.emplace_back(segment.Portion, segment.PortionStart + static_cast<int>(segment.Content.size()));
    s.NewText = RewriteStretch(s.Stretch, text, words);
    if (s.Cutter) s.Cutter->Written(ends, s.Stretch);
    // The range now spans the new text; its start, the key that finds the sentence, is unchanged.
    range.End = range.Start + static_cast<int>(text.size());
    ++written_;
}

void WriterHost::SetLanguage(const WordRange& range, int languageId) {
    CapturedSentence& s = At(range);
    const css::uno::Any locale(LocaleOf(languageId));
    try {
        // A sentence never rewritten gets the locale on its own segments' ranges, placed first if
        // it was cut without them.
        if (s.NewText.empty()) {
            if (s.Cutter) s.Cutter->Place(s.Stretch);
            for (const TextSegment& segment : s.Stretch.Segments) s.NewText.push_back(segment.Range);
        }
        for (const Reference<css::text::XTextRange>& r : s.NewText)
            if (Reference<css::beans::XPropertySet> props{r, UNO_QUERY}; props.is())
                props->setPropertyValue("CharLocale", locale);
        // The locale is set on every new range first; for a sentence placed through its cutter,
        // those cursors are then dropped.
        if (s.Cutter) {
            // Written: its cursors go, so that the office has no more to
            // keep up to date at the next sentence's edits than before.
            s.NewText.clear();
            for (TextSegment& segment : s.Stretch.Segments) segment.Range.clear();
        }
    } catch (const css::uno::Exception& e) {
        throw Failure(e);
    }
}

} // namespace pramik2::office
