// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/libreoffice/OfficeText.h"

#include "platform/AddinAlignment.h"
#include "platform/ErrorReport.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertySetInfo.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/uno/Exception.hpp>

#include <algorithm>

namespace pramik2::office {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

// Copies the office string's UTF-16 units one for one into a std::u16string, so the length is in
// UTF-16 units, not characters; the cast relies on sal_Unicode being a 16-bit unit.
std::u16string ToU16(const rtl::OUString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.getStr()),
                          static_cast<std::size_t>(text.getLength()));
}

// The reverse of ToU16: the view's UTF-16 units become an office string, with the size narrowed to
// sal_Int32.
rtl::OUString ToOU(std::u16string_view text) {
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(text.data()),
                         static_cast<sal_Int32>(text.size()));
}

// The office's cursors move by characters, not by UTF-16 units.
int CodePoints(std::u16string_view text) {
    // Counts every unit except low surrogates (0xDC00 to 0xDFFF), so a surrogate pair counts once:
    // "a" followed by one pair is 3 units but 2 characters.
    int n = 0;
    for (char16_t c : text) n += (c >= 0xDC00 && c <= 0xDFFF) ? 0 : 1;
    return n;
}

namespace {

// goRight takes a sal_Int16, so long moves go in steps of at most 0x7fff: a count of 40000 moves
// 32767 and then 7233. A count of zero or less moves nothing. A failed step throws, so the cursor
// never silently stops short.
void GoRight(const Reference<css::text::XTextCursor>& cursor, int count, bool expand) {
    while (count > 0) {
        const sal_Int16 step = static_cast<sal_Int16>(std::min(count, 0x7fff));
        if (!cursor->goRight(step, expand)) throw AutomationError("The text ended before the cursor.");
        count -= step;
    }
}

// A cursor over [skip, skip + select) characters from the start of at.
Reference<css::text::XTextRange> CursorAt(const Reference<css::text::XText>& text,
                                          const Reference<css::text::XTextRange>& at, int skip, int select) {
    // The cursor starts as a copy of at and is collapsed to its start; skip characters are passed
    // without selecting, then select characters are taken into the selection.
    Reference<css::text::XTextCursor> cursor = text->createTextCursorByRange(at);
    cursor->collapseToStart();
    GoRight(cursor, skip, false);
    GoRight(cursor, select, true);
    // The range handed back is the cursor itself, so it follows later edits of the text instead of
    // staying at fixed positions.
    return Reference<css::text::XTextRange>(cursor.get());
}

using LinkValues = std::vector<css::beans::PropertyValue>;

// PutLink sets these in this order, so the URL stays first.
constexpr const char* kLinkProperties[] = {"HyperLinkURL", "HyperLinkName", "HyperLinkTarget",
                                           "UnvisitedCharStyleName", "VisitedCharStyleName"};

// The hyperlink on a range, empty when it has none (or its text has no
// links, as a spreadsheet cell's, where links are fields).
LinkValues LinkOf(const Reference<css::text::XTextRange>& range) {
    // Returns an empty list when the range has no property set, no HyperLinkURL property or an
    // empty URL. Otherwise it collects each of these five properties that the range has, as direct
    // values with handle 0.
    Reference<css::beans::XPropertySet> props(range, UNO_QUERY);
    if (!props.is()) return {};
    Reference<css::beans::XPropertySetInfo> info = props->getPropertySetInfo();
    if (!info.is() || !info->hasPropertyByName("HyperLinkURL")) return {};
    rtl::OUString url;
    props->getPropertyValue("HyperLinkURL") >>= url;
    if (url.isEmpty()) return {};
    LinkValues out;
    for (const char* name : kLinkProperties)
        if (info->hasPropertyByName(rtl::OUString::createFromAscii(name)))
            out.push_back({rtl::OUString::createFromAscii(name), 0,
                           props->getPropertyValue(rtl::OUString::createFromAscii(name)),
                           css::beans::PropertyState_DIRECT_VALUE});
    return out;
}

// Sets the values in the order LinkOf collected them. A range without a property set is left as it
// is, and errors from setPropertyValue pass to the caller.
void PutLink(const Reference<css::text::XTextRange>& range, const LinkValues& link) {
    Reference<css::beans::XPropertySet> props(range, UNO_QUERY);
    if (!props.is()) return;
    // The address first: it makes the link the other values belong to.
    for (const css::beans::PropertyValue& value : link) props->setPropertyValue(value.Name, value.Value);
}

// Replaces one segment's text by new text inside its own run: the new text
// goes in after the segment's first character, where it takes the run's
// formatting, and the old characters are removed around it. The range of
// the new text, or null when it is empty.
Reference<css::text::XTextRange> RewriteSegment(const TextSegment& segment, std::u16string_view newText) {
    // Unchanged text keeps the old range and leaves the document alone.
    if (newText == segment.Content) return segment.Range;
    const Reference<css::text::XText>& text = segment.Text;
    // Counted in characters, because every cursor move below is in characters.
    const int oldCount = CodePoints(segment.Content), newCount = CodePoints(newText);
    if (newText.empty()) {
        // A negative Offset means the segment is reached through its Range. Otherwise Offset
        // counts characters from the start of the whole text.
        if (segment.Offset < 0) {
            CursorAt(text, segment.Range, 0, oldCount)->setString(rtl::OUString());
        } else {
            Reference<css::text::XTextCursor> cursor = text->createTextCursor();
            cursor->gotoStart(false);
            GoRight(cursor, segment.Offset, false);
            GoRight(cursor, oldCount, true);
            cursor->setString(rtl::OUString());
        }
        // Deleting the whole segment leaves no range for the new text, so null is returned.
        return {};
    }
    // Positions are taken from the segment's own cursor each time: a
    // cursor moves with the edits, while a range at the deleted character
    // would be dropped by the office together with it.
    const auto at = [&](int skip, int select) {
        if (segment.Offset < 0) return CursorAt(text, segment.Range, skip, select);
        Reference<css::text::XTextCursor> cursor = text->createTextCursor();
        cursor->gotoStart(false);
        GoRight(cursor, segment.Offset + skip, false);
        GoRight(cursor, select, true);
        return Reference<css::text::XTextRange>(cursor.get());
    };
    // A link does not grow at its end: a run of one character would pass
    // its new text outside the link, and lose the link with the old
    // character. Its link is taken along and put on the new text.
    const LinkValues link = oldCount == 1 ? LinkOf(at(0, 1)) : LinkValues{};
    // With old "abc" and new "xy": inserting after "a" gives "axybc", deleting at(0, 1) gives
    // "xybc", and deleting at(2, 2) gives "xy", which at(0, 2) then covers. Each at() call builds
    // a fresh cursor from the segment's start, so every step sees the edits made before it.
    text->insertString(at(1, 0), ToOU(newText), false);
    at(0, 1)->setString(rtl::OUString());
    // After the first character is gone, the rest of the old text starts right after the newCount
    // new characters.
    if (oldCount > 1) at(newCount, oldCount - 1)->setString(rtl::OUString());
    Reference<css::text::XTextRange> written = at(0, newCount);
    // The link is carried over only for a one-character run; a longer run keeps its own link
    // around the inserted text.
    if (!link.empty()) PutLink(written, link);
    return written;
}

} // namespace

// Walks the paragraph's portions in order. Non-empty "Text" portions are joined into Text, each
// recorded with its UTF-16 start in it. Every other portion except a soft page break is recorded
// as an object at the current UTF-16 position, and its own string is not added to Text. A
// paragraph without an enumeration makes UNO_QUERY_THROW throw, which becomes an AutomationError
// like any other UNO exception here.
CapturedParagraph CaptureParagraph(const Reference<css::uno::XInterface>& paragraph) {
    CapturedParagraph out;
    try {
        Reference<css::text::XTextRange> range(paragraph, UNO_QUERY);
        // ParentText and Locale stay at their defaults when the paragraph lacks the interface.
        if (range.is()) out.ParentText = range->getText();
        Reference<css::beans::XPropertySet> props(paragraph, UNO_QUERY);
        if (props.is()) props->getPropertyValue("CharLocale") >>= out.Locale;
        Reference<css::container::XEnumerationAccess> access(paragraph, UNO_QUERY_THROW);
        Reference<css::container::XEnumeration> portions = access->createEnumeration();
        while (portions->hasMoreElements()) {
            Reference<css::text::XTextRange> portion(portions->nextElement(), UNO_QUERY);
            Reference<css::beans::XPropertySet> portionProps(portion, UNO_QUERY);
            // Portions lacking either interface are skipped without leaving a trace in Text or
            // Objects.
            if (!portion.is() || !portionProps.is()) continue;
            rtl::OUString type;
            portionProps->getPropertyValue("TextPortionType") >>= type;
            if (type == "Text") {
                std::u16string content = ToU16(portion->getString());
                // Empty text portions are dropped, so each captured portion holds at least one
                // unit.
                if (content.empty()) continue;
                out.Portions.push_back({portion, static_cast<int>(out.Text.size()), content});
                out.Text += content;
            } else if (type != "SoftPageBreak") {
                // Fields, note anchors, bookmarks, frames and the like are
                // never rewritten: the text around them is.
                out.Objects.push_back(static_cast<int>(out.Text.size()));
                out.ObjectTexts.push_back(ToU16(portion->getString()));
                Reference<css::beans::XPropertySet> field;
                if (type == "TextField") portionProps->getPropertyValue("TextField") >>= field;
                out.ObjectFields.push_back(field);
            }
        }
    } catch (const css::uno::Exception& e) {
        throw AutomationError(rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8).getStr());
    }
    return out;
}

namespace {

// Puts the object at paragraph position q into the stretch [start, end) cut
// from it: after the segments that end before it. An object at the stretch's
// end belongs to the next stretch, unless this one ends the paragraph.
void PlaceObject(TextStretch& out, int q, int start, int end, bool last) {
    // Cut and CutStretch offer every object in [start, end], so an object on a boundary between
    // two stretches is offered twice. This check makes the earlier stretch skip it.
    if (q == end && !last) return;
    // Counts the segments ending at or before q. With the stretch at 10, segments [0, 3) and [3,
    // 7) and an object at q = 13, the first segment ends at 13, so the object comes after 1
    // segment, at position 3.
    int before = 0;
    for (const TextSegment& s : out.Segments)
        if (start + s.Start + static_cast<int>(s.Content.size()) <= q) ++before;
    out.ObjectsAfter.push_back(before);
    out.ObjectPositions.push_back(q - start);
}

} // namespace

// start and end are UTF-16 positions in the captured Text. Each portion overlapping [start, end)
// gives one segment, clipped to the overlap. With countedFrom at zero or above, segments are
// located by Offset and get no Range. Otherwise each one gets a cursor as its Range.
TextStretch CutStretch(const CapturedParagraph& paragraph, int start, int end, int countedFrom) {
    TextStretch out;
    out.Text = paragraph.Text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    try {
        for (const CapturedParagraph::Portion& p : paragraph.Portions) {
            const int pEnd = p.Start + static_cast<int>(p.Content.size());
            const int a = std::max(start, p.Start), b = std::min(end, pEnd);
            if (a >= b) continue;
            TextSegment s;
            s.Text = p.Range->getText();
            s.Content =
                p.Content.substr(static_cast<std::size_t>(a - p.Start), static_cast<std::size_t>(b - a));
            const std::u16string_view before(p.Content.data(), static_cast<std::size_t>(a - p.Start));
            // Offset counts the characters before a plus the objects at or before a, each object
            // taken as one character. With countedFrom 5, a = 6 in plain text and one object at 5,
            // the result is 5 + 6 + 1 = 12.
            if (countedFrom >= 0)
                s.Offset =
                    countedFrom +
                    CodePoints(std::u16string_view(paragraph.Text).substr(0, static_cast<std::size_t>(a))) +
                    static_cast<int>(std::count_if(paragraph.Objects.begin(), paragraph.Objects.end(),
                                                   [a](int q) { return q <= a; }));
            else
                s.Range = CursorAt(s.Text, p.Range->getStart(), CodePoints(before), CodePoints(s.Content));
            // Start is relative to the stretch, not the paragraph.
            s.Start = a - start;
            out.Segments.push_back(std::move(s));
        }
    } catch (const css::uno::Exception& e) {
        throw AutomationError(rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8).getStr());
    }
    // The last stretch keeps an object at its end, which has no later stretch to go to.
    const bool last = end == static_cast<int>(paragraph.Text.size());
    for (int q : paragraph.Objects)
        if (q >= start && q <= end) PlaceObject(out, q, start, end, last);
    return out;
}

// Each portion gets a null walker and a walked count of 0. The sizes are read from paragraph_, so
// paragraph_ must be initialised before walkers_ and walked_.
ParagraphCutter::ParagraphCutter(CapturedParagraph paragraph)
    : paragraph_(std::move(paragraph)), walkers_(paragraph_.Portions.size()),
      walked_(paragraph_.Portions.size(), 0) {}

// Moves the walker of a portion on to a place of it (UTF-16 units from its
// start as captured); the text between was not written since.
void ParagraphCutter::Walk(std::size_t i, int to) {
    // walked_[i] is in UTF-16 units of the captured content, while the walker moves by characters,
    // so the gap between them is converted with CodePoints.
    const CapturedParagraph::Portion& p = paragraph_.Portions[i];
    Reference<css::text::XTextCursor>& walker = walkers_[i];
    if (!walker.is()) {
        walker = p.Range->getText()->createTextCursorByRange(p.Range->getStart());
        walker->collapseToStart();
    }
    // Walkers only go forward. Asking for an earlier place throws rather than moving back.
    if (to < walked_[i]) throw AutomationError("The sentences of a paragraph are written out of order.");
    GoRight(walker,
            CodePoints(std::u16string_view(p.Content).substr(static_cast<std::size_t>(walked_[i]),
                                                             static_cast<std::size_t>(to - walked_[i]))),
            false);
    walked_[i] = to;
}

// Gives a Range to each segment that has a portion index but no Range yet, such as those from Cut
// with ranges false. Segments of one portion must come in increasing PortionStart, since Walk
// refuses to go back.
void ParagraphCutter::Place(TextStretch& stretch) {
    try {
        for (TextSegment& s : stretch.Segments) {
            if (s.Range.is() || s.Portion < 0) continue;
            const auto i = static_cast<std::size_t>(s.Portion);
            Walk(i, s.PortionStart);
            Reference<css::text::XTextCursor> range =
                s.Text->createTextCursorByRange(Reference<css::text::XTextRange>(walkers_[i], UNO_QUERY));
            range->collapseToStart();
            GoRight(range, CodePoints(s.Content), true);
            s.Range.set(range, UNO_QUERY);
        }
    } catch (const css::uno::Exception& e) {
        throw AutomationError(rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8).getStr());
    }
}

// ends holds pairs of portion index and captured end. Recording the end keeps later Walk distances
// measured in old content. Example: portion "Hello world" with its first 6 units rewritten;
// walked_ becomes 6 and the walker sits after the new text, so Walk to 11 then moves 5 characters.
void ParagraphCutter::Written(const std::vector<std::pair<int, int>>& ends, const TextStretch& now) {
    try {
        // A segment whose new text is empty was deleted after its walker:
        // the walker already stands where the old text ended.
        for (const auto& [portion, end] : ends)
            if (portion >= 0) walked_[static_cast<std::size_t>(portion)] = end;
        // A rewritten segment's walker moves to the end of its new text. A segment left with no
        // range keeps its old walker.
        for (const TextSegment& s : now.Segments) {
            if (s.Portion < 0 || !s.Range.is()) continue;
            Reference<css::text::XTextCursor> walker = s.Text->createTextCursorByRange(s.Range->getEnd());
            walker->collapseToEnd();
            walkers_[static_cast<std::size_t>(s.Portion)] = walker;
        }
    } catch (const css::uno::Exception& e) {
        throw AutomationError(rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8).getStr());
    }
}

// An incremental CutStretch. firstPortion_ and firstObject_ only advance, so calls must come with
// starts that never decrease. With ranges false, segments carry only a portion index and place for
// a later Place. With ranges true, the portion's walker is moved now and each segment gets a
// cursor.
TextStretch ParagraphCutter::Cut(int start, int end, bool ranges) {
    const CapturedParagraph& paragraph = paragraph_;
    TextStretch out;
    out.Text = paragraph.Text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    const auto& portions = paragraph.Portions;
    const auto endOf = [&](std::size_t i) {
        return portions[i].Start + static_cast<int>(portions[i].Content.size());
    };
    while (firstPortion_ < portions.size() && endOf(firstPortion_) <= start) ++firstPortion_;
    try {
        // Portions are in Text order, so the loop stops at the first one starting at or after end.
        for (std::size_t i = firstPortion_; i < portions.size() && portions[i].Start < end; ++i) {
            const CapturedParagraph::Portion& p = portions[i];
            const int a = std::max(start, p.Start), b = std::min(end, endOf(i));
            if (a >= b) continue;
            TextSegment s;
            s.Text = p.Range->getText();
            s.Content =
                p.Content.substr(static_cast<std::size_t>(a - p.Start), static_cast<std::size_t>(b - a));
            if (!ranges) {
                s.Portion = static_cast<int>(i);
                s.PortionStart = a - p.Start;
                s.Start = a - start;
                out.Segments.push_back(std::move(s));
                continue;
            }
            Reference<css::text::XTextCursor>& walker = walkers_[i];
            if (!walker.is()) {
                walker = s.Text->createTextCursorByRange(p.Range->getStart());
                walker->collapseToStart();
            }
            // skip is in UTF-16 units from where the walker last stood.
            const int skip = a - p.Start - walked_[i];
            GoRight(walker,
                    CodePoints(std::u16string_view(p.Content).substr(static_cast<std::size_t>(walked_[i]),
                                                                     static_cast<std::size_t>(skip))),
                    false);
            walked_[i] = a - p.Start;
            Reference<css::text::XTextCursor> range =
                s.Text->createTextCursorByRange(Reference<css::text::XTextRange>(walker, UNO_QUERY));
            range->collapseToStart();
            GoRight(range, CodePoints(s.Content), true);
            s.Range.set(range, UNO_QUERY);
            s.Start = a - start;
            out.Segments.push_back(std::move(s));
        }
    } catch (const css::uno::Exception& e) {
        throw AutomationError(rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8).getStr());
    }
    const bool last = end == static_cast<int>(paragraph.Text.size());
    const auto& objects = paragraph.Objects;
    while (firstObject_ < objects.size() && objects[firstObject_] < start) ++firstObject_;
    for (std::size_t k = firstObject_; k < objects.size() && objects[k] <= end; ++k)
        PlaceObject(out, objects[k], start, end, last);
    return out;
}

// Keeps the first length UTF-16 units. A length at or beyond the text returns a copy, and a
// negative one gives empty text. A segment crossing length is cut short, and its Range is rebuilt
// only when it is located by Range; an offset-based segment keeps its Offset. Objects at positions
// up to length stay, with their segment counts taken again.
TextStretch Prefix(const TextStretch& stretch, int length) {
    if (length >= static_cast<int>(stretch.Text.size())) return stretch;
    TextStretch out;
    out.Text = stretch.Text.substr(0, static_cast<std::size_t>(std::max(0, length)));
    try {
        for (const TextSegment& s : stretch.Segments) {
            if (s.Start >= length) break;
            TextSegment kept = s;
            const int end = s.Start + static_cast<int>(s.Content.size());
            if (end > length) {
                kept.Content = s.Content.substr(0, static_cast<std::size_t>(length - s.Start));
                if (s.Offset < 0)
                    kept.Range = CursorAt(s.Text, s.Range->getStart(), 0, CodePoints(kept.Content));
            }
            out.Segments.push_back(std::move(kept));
        }
    } catch (const css::uno::Exception& e) {
        throw AutomationError(rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8).getStr());
    }
    for (int q : stretch.ObjectPositions) {
        if (q > length) continue;
        int before = 0;
        for (const TextSegment& s : out.Segments)
            if (s.Start + static_cast<int>(s.Content.size()) <= q) ++before;
        out.ObjectsAfter.push_back(before);
        out.ObjectPositions.push_back(q);
    }
    return out;
}

std::vector<Reference<css::text::XTextRange>> RewriteStretch(TextStretch& stretch, std::u16string_view text,
                                                             const std::vector<AlignedWord>& words) {
    // Each segment's end in the old text marks a run boundary for LayOutAlignedText. The layout
    // returns a span in the new text for each run and a new position for each object.
    std::vector<int> runEnds;
    for (const TextSegment& s : stretch.Segments)
        runEnds.push_back(s.Start + static_cast<int>(s.Content.size()));
    // With no segments nothing is written and the stretch stays as it was.
    if (stretch.Segments.empty()) return {};
    const AlignedLayout layout = LayOutAlignedText(stretch.Text, text, runEnds, stretch.ObjectsAfter, words);
    std::vector<Reference<css::text::XTextRange>> ranges(stretch.Segments.size());
    try {
        // From the end backwards: a segment's rewriting never moves the
        // start of one before it.
        for (std::size_t i = stretch.Segments.size(); i-- > 0;) {
            const TextSpan& span = layout.Runs[i];
            ranges[i] = RewriteSegment(stretch.Segments[i],
                                       text.substr(static_cast<std::size_t>(span.Start),
                                                   static_cast<std::size_t>(span.End - span.Start)));
        }
    } catch (const css::uno::Exception& e) {
        throw AutomationError(rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8).getStr());
    }
    // The stretch now holds the translation.
    TextStretch now;
    now.Text = std::u16string(text);
    std::vector<Reference<css::text::XTextRange>> written;
    // segmentOfRun[i] is the number of surviving segments before run i. With three runs and the
    // middle one emptied, it is [0, 1, 1], so an object that came after 2 runs now comes after 1.
    std::vector<int> segmentOfRun(stretch.Segments.size(), 0);
    for (std::size_t i = 0; i < stretch.Segments.size(); ++i) {
        segmentOfRun[i] = static_cast<int>(now.Segments.size());
        if (!ranges[i].is()) continue;
        const TextSpan& span = layout.Runs[i];
        // The copy keeps the segment's other fields, such as its portion index, which Written
        // reads later.
        TextSegment s = stretch.Segments[i];
        s.Range = ranges[i];
        s.Start = span.Start;
        s.Content = now.Text.substr(static_cast<std::size_t>(span.Start),
                                    static_cast<std::size_t>(span.End - span.Start));
        now.Segments.push_back(std::move(s));
        written.push_back(ranges[i]);
    }
    for (std::size_t k = 0; k < stretch.ObjectsAfter.size(); ++k) {
        const int after = stretch.ObjectsAfter[k];
        // An object after all runs comes after all surviving segments.
        now.ObjectsAfter.push_back(after < static_cast<int>(segmentOfRun.size())
                                       ? segmentOfRun[static_cast<std::size_t>(after)]
                                       : static_cast<int>(now.Segments.size()));
        now.ObjectPositions.push_back(layout.Objects[k]);
    }
    // The stretch now describes the new text. The returned ranges follow segment order and leave
    // out segments that were emptied.
    stretch = std::move(now);
    return written;
}

// Only the two Word language ids shown get a language and country. Any other id gives "zxx" with
// an empty country.
css::lang::Locale LocaleOf(int languageId) {
    css::lang::Locale locale;
    if (languageId == kWordLanguagePolish) {
        locale.Language = "pl";
        locale.Country = "PL";
    } else if (languageId == kWordLanguageRussian) {
        locale.Language = "ru";
        locale.Country = "RU";
    } else {
        locale.Language = "zxx"; // no language
    }
    return locale;
}

// Must be called while an exception is being handled: the bare throw rethrows it, and with none
// active it calls std::terminate. A UNO exception is reported with its message, falling back to
// ReportCaught if building that report throws. Nothing leaves the function.
void ReportOfficeCaught(std::string_view doing) noexcept {
    try {
        throw;
    } catch (const css::uno::Exception& e) {
        try {
            ReportError(std::string(doing) + ": " +
                        rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8).getStr());
        } catch (...) {
            ReportCaught(doing);
        }
    } catch (...) {
        ReportCaught(doing);
    }
}

} // namespace pramik2::office
