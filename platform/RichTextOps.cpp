// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RichTextOps.h"

#include <algorithm>

namespace pramik2 {

namespace {

int Clamp(int v, int lo, int hi) {
    return std::max(lo, std::min(v, hi));
}

int Length(const RichText& t) {
    return static_cast<int>(t.Text.size());
}

} // namespace

std::u16string NormaliseBreaks(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
        out += text[i] == u'\n' ? u'\r' : text[i];
    }
    return out;
}

std::vector<EditTextAttributes> ExpandRuns(const RichText& text, const EditTextAttributes& def) {
    std::vector<EditTextAttributes> out(text.Text.size(), def);
    for (std::size_t r = 0; r < text.Runs.size(); ++r) {
        const int from = Clamp(text.Runs[r].Start, 0, Length(text));
        const int to =
            r + 1 < text.Runs.size() ? Clamp(text.Runs[r + 1].Start, from, Length(text)) : Length(text);
        for (int i = from; i < to; ++i) out[static_cast<std::size_t>(i)] = text.Runs[r].Attributes;
    }
    return out;
}

std::vector<EditFormatRun> CompressRuns(const std::vector<EditTextAttributes>& perUnit) {
    std::vector<EditFormatRun> runs;
    for (std::size_t i = 0; i < perUnit.size(); ++i)
        if (runs.empty() || !(runs.back().Attributes == perUnit[i]))
            runs.push_back({static_cast<int>(i), perUnit[i]});
    return runs;
}

void NormalizeRuns(RichText& text) {
    if (text.Runs.empty()) return;
    if (text.Text.empty()) {
        text.Runs.resize(1);
        text.Runs.front().Start = 0;
        return;
    }
    const auto byStart = [](const EditFormatRun& a, const EditFormatRun& b) { return a.Start < b.Start; };
    if (!std::is_sorted(text.Runs.begin(), text.Runs.end(), byStart)) {
        // Runs out of order paint over each other: worked out unit by unit.
        text.Runs = CompressRuns(ExpandRuns(text, text.Runs.front().Attributes));
        return;
    }
    // In order, each run reaches to the next one's start: merging equal
    // neighbours and dropping empty runs gives the same runs without a
    // format per character.
    const int n = Length(text);
    std::vector<EditFormatRun> runs;
    const auto add = [&runs](int from, int to, const EditTextAttributes& a) {
        if (from >= to) return;
        if (runs.empty() || !(runs.back().Attributes == a)) runs.push_back({from, a});
    };
    add(0, Clamp(text.Runs.front().Start, 0, n), text.Runs.front().Attributes);
    for (std::size_t r = 0; r < text.Runs.size(); ++r) {
        const int from = Clamp(text.Runs[r].Start, 0, n);
        const int to = r + 1 < text.Runs.size() ? Clamp(text.Runs[r + 1].Start, from, n) : n;
        add(from, to, text.Runs[r].Attributes);
    }
    text.Runs = std::move(runs);
}

EditTextAttributes AttributesAt(const RichText& text, int position, const EditTextAttributes& def) {
    if (text.Runs.empty()) return def;
    if (!text.Text.empty()) position = Clamp(position, 0, Length(text) - 1);
    const EditTextAttributes* found = &text.Runs.front().Attributes;
    for (const EditFormatRun& r : text.Runs) {
        if (r.Start > position) break;
        found = &r.Attributes;
    }
    return *found;
}

std::vector<EditFormatRun> RunsOfRange(const RichText& text, int start, int length,
                                       const EditTextAttributes& def) {
    start = Clamp(start, 0, Length(text));
    const int end = Clamp(start + std::max(length, 0), start, Length(text));
    std::vector<EditFormatRun> out{{start, AttributesAt(text, start, def)}};
    for (const EditFormatRun& r : text.Runs)
        if (r.Start > start && r.Start < end && !(r.Attributes == out.back().Attributes)) out.push_back(r);
    return out;
}

int ParagraphCount(const RichText& text) {
    return 1 + static_cast<int>(std::count(text.Text.begin(), text.Text.end(), u'\r'));
}

int ParagraphOf(const RichText& text, int position) {
    position = Clamp(position, 0, Length(text));
    return static_cast<int>(std::count(text.Text.begin(), text.Text.begin() + position, u'\r'));
}

EditParagraphAttributes ParagraphAt(const RichText& text, int paragraph) {
    if (paragraph < 0 || paragraph >= static_cast<int>(text.Paragraphs.size())) return {};
    return text.Paragraphs[static_cast<std::size_t>(paragraph)];
}

void ReplaceRange(RichText& text, int start, int count, std::u16string_view inserted,
                  const EditTextAttributes& attributes, const EditTextAttributes& def) {
    start = Clamp(start, 0, Length(text));
    count = Clamp(count, 0, Length(text) - start);
    const std::u16string add = NormaliseBreaks(inserted);
    std::vector<EditTextAttributes> per = ExpandRuns(text, def);
    // Paragraph attributes: the paragraphs the removed breaks ended merge into
    // the first one; a new break copies the attributes of its paragraph.
    std::vector<EditParagraphAttributes> paras(static_cast<std::size_t>(ParagraphCount(text)));
    for (std::size_t i = 0; i < paras.size(); ++i) paras[i] = ParagraphAt(text, static_cast<int>(i));
    const int first = ParagraphOf(text, start);
    const int removedBreaks =
        static_cast<int>(std::count(text.Text.begin() + start, text.Text.begin() + start + count, u'\r'));
    paras.erase(paras.begin() + first + 1, paras.begin() + first + 1 + removedBreaks);
    const int addedBreaks = static_cast<int>(std::count(add.begin(), add.end(), u'\r'));
    paras.insert(paras.begin() + first + 1, static_cast<std::size_t>(addedBreaks),
                 paras[static_cast<std::size_t>(first)]);

    text.Text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(count), add);
    per.erase(per.begin() + start, per.begin() + start + count);
    per.insert(per.begin() + start, add.size(), attributes);
    text.Runs = CompressRuns(per);
    if (text.Text.empty()) text.Runs = {{0, attributes}};
    text.Paragraphs = std::move(paras);
}

void ChangeRange(RichText& text, int start, int count, const std::function<void(EditTextAttributes&)>& change,
                 const EditTextAttributes& def) {
    start = Clamp(start, 0, Length(text));
    count = Clamp(count, 0, Length(text) - start);
    std::vector<EditTextAttributes> per = ExpandRuns(text, def);
    for (int i = start; i < start + count; ++i) change(per[static_cast<std::size_t>(i)]);
    text.Runs = CompressRuns(per);
}

unsigned AttributeConsistency(const std::vector<EditFormatRun>& runs) {
    unsigned mask = kConsistentAll;
    if (runs.empty()) return mask;
    const EditTextAttributes& a = runs.front().Attributes;
    for (const EditFormatRun& r : runs) {
        const EditTextAttributes& b = r.Attributes;
        if (a.Face != b.Face) mask &= ~kConsistentFace;
        if (a.Size != b.Size) mask &= ~kConsistentSize;
        if ((a.Style ^ b.Style) & EditTextAttributes::Bold) mask &= ~kConsistentBold;
        if ((a.Style ^ b.Style) & EditTextAttributes::Italic) mask &= ~kConsistentItalic;
        if ((a.Style ^ b.Style) & EditTextAttributes::Underline) mask &= ~kConsistentUnderline;
        if ((a.Style ^ b.Style) & EditTextAttributes::StrikeOut) mask &= ~kConsistentStrikeOut;
        if (a.Colour != b.Colour) mask &= ~kConsistentColour;
        if (a.Charset != b.Charset) mask &= ~kConsistentCharset;
        if (a.Offset != b.Offset) mask &= ~kConsistentOffset;
    }
    return mask;
}

} // namespace pramik2
