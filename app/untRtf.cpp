// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untRtf.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "foundation/Utf8.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/RichTextOps.h"

namespace pramik2 {

namespace {

// Font size in half points, as \fs counts it; Attributes.Size holds points, hence the halving: 24
// gives 12.
constexpr int kDefaultSizeHalfPoints = 24;
// The offset that \super and \sub set; WriteRtf writes only the sign of an offset back.
constexpr int kScriptOffsetTwips = 60;
// Groups nested deeper than this are skipped whole, so the stack of saved states stays bounded.
constexpr int kMaxDepth = 512;
// Raised or lowered text is moved at most this far (half points); a larger
// number in a file is no position anybody meant, and unchecked it overflows.
constexpr int kMaxOffsetHalfPoints = 3276;

// The language whose code page a font's character set stands for.
int LanguageOfCharset(int charset, int fallback) {
    // Charsets 0 and 1 defer to the fallback, the language of the document's \ansicpg; any charset
    // not listed maps to language 1.
    switch (charset) {
    case 238: return 0;
    case 204: return 6;
    case 0:
    case 1: return fallback;
    default: return 1;
    }
}

// Only two code pages select a language of their own; any other \ansicpg value maps to language 1,
// as does a file with none.
int LanguageOfCodePage(int codePage) {
    switch (codePage) {
    case 1250: return 0;
    case 1251: return 6;
    default: return 1;
    }
}

char16_t ByteToWide(unsigned char b, int language) {
    // Below 0x80 every code page is ASCII; the code-page tables move a few
    // ASCII marks for the engine's own use, which a file does not mean.
    if (b < 0x80) return b;
    return CharToWideLang(b, language, true);
}

// A font-table entry as EndFontEntry stores it; Charset starts at 1, so a font without \fcharset
// follows the document's language.
struct Font {
    std::string Face;
    int Charset = 1;
    int Pitch = 0;
};

// The formatting and destination saved on '{' and restored on '}'; all other Reader members
// persist across groups.
struct State {
    EditTextAttributes Attributes;
    int FontNumber = -1;
    int SkipUnits = 1; // \ucN: units of fallback after \uN
    // Where the group's characters go: the body text, the font or colour table, the current
    // footnote, or nowhere.
    enum Destination { Text, FontTable, ColourTable, Footnote, Skip } Where = Text;
    // The kind of document content a skipped group holds; it reaches the
    // reader's list once the group shows anything (a header of one empty
    // paragraph is no loss). None outside such a group; Tables inside the
    // file's own tables, whose pictures (bullets) are no content.
    enum class Content {
        None,
        Tables,
        Picture,
        Object,
        Header,
        Footer,
        Comment,
        TextBox
    } Kind = Content::None;
};

// Reads the bytes in one pass with a stack of States, gathering text, runs, paragraphs and notes
// in members; Run moves them into the RichText at the end.
class Reader {
  public:
    explicit Reader(std::string_view in) : in_(in) {}

    void Run(RichText& out) {
        State s;
        // Starts at 12 points, the default 24 half points halved.
        s.Attributes.Size = kDefaultSizeHalfPoints / 2;
        std::vector<State> stack;
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                // Past kMaxDepth the whole group is skipped instead of being pushed, so no State
                // is saved for it.
                if (stack.size() >= kMaxDepth) {
                    SkipGroup();
                    continue;
                }
                stack.push_back(s);
            } else if (c == '}') {
                ++pos_;
                // A font entry written without a trailing ';' is closed by the end of its group.
                if (s.Where == State::FontTable) EndFontEntry();
                // An unmatched '}' at the top level ends reading; any bytes after it are ignored.
                if (stack.empty()) break;
                s = stack.back();
                stack.pop_back();
            } else if (c == '\\') {
                ++pos_;
                ControlWord(s);
            } else if (c == '\r' || c == '\n') {
                // Raw line breaks in the file are layout only; paragraphs come from \par or an
                // escaped break.
                ++pos_;
            } else {
                ++pos_;
                Char(s, static_cast<unsigned char>(c));
            }
        }
        // Notes go after the body in the state reading ended in, before the last paragraph is
        // recorded.
        AppendFootnotes(s);
        // Records attributes for the last paragraph, which no CR ended; when the text ends in a
        // CR, this record is one too many and is removed below.
        EndParagraph();
        // A file's last paragraph mark closes its last paragraph; it is not an
        // empty paragraph of its own.
        if (!text_.empty() && text_.back() == u'\r') {
            text_.pop_back();
            // A run that began at the removed CR now covers nothing, so it goes too.
            if (!runs_.empty() && runs_.back().Start == static_cast<int>(text_.size())) runs_.pop_back();
            paragraphs_.pop_back();
        }
        out.Text = std::move(text_);
        out.Runs = std::move(runs_);
        // An empty document still gets one run, carrying the final state's attributes.
        if (out.Runs.empty()) out.Runs.push_back({0, s.Attributes});
        out.Paragraphs = std::move(paragraphs_);
    }

  private:
    // Counts braces from depth 1, the '{' already consumed; a backslash skips the byte after it,
    // so escaped braces do not count.
    void SkipGroup() {
        int depth = 1;
        while (pos_ < in_.size() && depth > 0) {
            const char c = in_[pos_++];
            if (c == '\\') {
                ++pos_;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}') {
                --depth;
            }
        }
    }

    const Font* FontOf(int number) const {
        const auto it = fonts_.find(number);
        return it == fonts_.end() ? nullptr : &it->second;
    }

    // A font number not in the table acts as charset 1, so the document's language applies.
    int CurrentLanguage(const State& s) const {
        const Font* f = FontOf(s.FontNumber);
        return LanguageOfCharset(f ? f->Charset : 1, documentLanguage_);
    }

    // Every break that reaches the text (\par, an escaped CR or LF) ends a
    // paragraph, so the text holds one CR per paragraph mark.
    void Emit(const State& s, char16_t c) {
        if (s.Where == State::FontTable) {
            if (c == u';') {
                EndFontEntry();
            } else {
                fontName_ += c;
            }
            return;
        }
        if (s.Where == State::Footnote) {
            // A note is one paragraph at the end of the text.
            if (!footnotes_.empty()) footnotes_.back() += c == u'\r' || c == u'\n' ? u' ' : c;
            return;
        }
        if (s.Where != State::Text) {
            // Only a visible character marks a skipped group as lost content, so spaces and
            // no-break spaces in an empty header count for nothing.
            if (s.Where == State::Skip && c > u' ' && c != u'\u00A0') Dropped(s.Kind);
            return;
        }
        // LF and CR both become CR, the only paragraph separator in text_.
        if (c == u'\n') c = u'\r';
        // Runs are made as the text grows: a format per character would
        // cost a copy of the attributes (and the font's name) per character.
        if (runs_.empty() || !(runs_.back().Attributes == s.Attributes))
            runs_.push_back({static_cast<int>(text_.size()), s.Attributes});
        text_ += c;
        // Each CR closes a paragraph, so paragraphs_ grows in step with the text.
        if (c == u'\r') EndParagraph();
    }

    void Char(State& s, unsigned char b) {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (s.Where == State::ColourTable) {
            if (b == ';') {
                // Each ';' closes one colour entry, the usual empty first one included, so
                // positions match \cf numbers; colour_ returns to 0 for the next.
                colours_.push_back(colour_);
                colour_ = 0;
            }
            return;
        }
        // Font names are decoded as language 1; body bytes use the language of the current font's
        // charset.
        Emit(s, ByteToWide(b, s.Where == State::FontTable ? 1 : CurrentLanguage(s)));
    }

    void EndFontEntry() {
        // Returns when no entry is pending, for example when a group's '}' follows the ';' that
        // already closed its entry.
        if (fontNumber_ < 0) return;
        Font f;
        f.Face = WideToUtf8(fontName_);
        while (!f.Face.empty() && f.Face.back() == ' ') f.Face.pop_back();
        f.Charset = fontCharset_;
        f.Pitch = fontPitch_;
        // The first entry of a number holds, as a search in file order found it.
        fonts_.try_emplace(fontNumber_, std::move(f));
        // Cleared so that a following ';' or '}' cannot store the same entry again.
        fontNumber_ = -1;
        fontName_.clear();
        fontCharset_ = 1;
        fontPitch_ = 0;
    }

    // Records the settings of the paragraph just ended; paragraph_ is kept, so settings carry on
    // until \pard.
    void EndParagraph() { paragraphs_.push_back(paragraph_); }

    // A cell or a row of a table ends: its text is a paragraph of its own,
    // so that cells are never glued into one sentence. An empty cell adds
    // no empty paragraph.
    void EndCell(State& s) {
        // Only in body text and not straight after a CR, so an empty cell, or a \row after its
        // last \cell, adds nothing.
        if (s.Where != State::Text || text_.empty() || text_.back() == u'\r') return;
        Paragraph(s);
    }

    // The notes follow the text, each a paragraph "[n] text", numbered as
    // their marks in the text are.
    void AppendFootnotes(State& s) {
        if (footnotes_.empty()) return;
        // A copy that writes to the body with no raise or lowering, keeping the final font and
        // size.
        State plain = s;
        plain.Where = State::Text;
        plain.Attributes.Offset = 0;
        // Notes get default paragraph settings, not those of the last body paragraph.
        paragraph_ = {};
        // The body's unfinished last paragraph is closed first, so the notes start on a paragraph
        // of their own.
        if (!text_.empty() && text_.back() != u'\r') Paragraph(plain);
        for (std::size_t n = 0; n < footnotes_.size(); ++n) {
            std::u16string note = footnotes_[n];
            while (!note.empty() && note.front() == u' ') note.erase(note.begin());
            while (!note.empty() && note.back() == u' ') note.pop_back();
            // Notes are numbered by position: the second note, " see p. 5 ", becomes "[2] see p.
            // 5".
            const std::string mark = "[" + std::to_string(n + 1) + "] ";
            for (char c : mark) Emit(plain, static_cast<char16_t>(c));
            for (char16_t c : note) Emit(plain, c);
            // No CR after the last note; Run's final EndParagraph records that paragraph.
            if (n + 1 < footnotes_.size()) Paragraph(plain);
        }
    }

    void ApplyFont(State& s, int number) {
        s.FontNumber = number;
        // An unknown number still sets FontNumber, so the language falls back to the document's,
        // but face, charset and pitch stay as they were.
        if (const Font* f = FontOf(number)) {
            s.Attributes.Face = f->Face;
            s.Attributes.Charset = f->Charset;
            s.Attributes.Pitch = f->Pitch;
        }
    }

    void Plain(State& s) {
        const int uc = s.SkipUnits;
        const State::Destination where = s.Where;
        const State::Content kind = s.Kind;
        s = State();
        s.SkipUnits = uc;
        s.Where = where;
        s.Kind = kind;
        s.Attributes.Size = kDefaultSizeHalfPoints / 2;
        ApplyFont(s, defaultFont_);
    }

    void SetStyle(State& s, std::uint8_t bit, bool on) {
        if (on) {
            s.Attributes.Style |= bit;
        } else {
            s.Attributes.Style &= static_cast<std::uint8_t>(~bit);
        }
    }

    void ControlWord(State& s) {
        // A backslash at the very end of the input is ignored.
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter) {
            ++pos_;
            switch (c) {
            case '\'': {
                // \'hh reads up to two hex digits; one digit gives its value alone, and no digit
                // emits nothing.
                int value = 0, digits = 0;
                while (digits < 2 && pos_ < in_.size()) {
                    const char h = in_[pos_];
                    const int v = h >= '0' && h <= '9'   ? h - '0'
                                  : h >= 'a' && h <= 'f' ? h - 'a' + 10
                                  : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                         : -1;
                    if (v < 0) break;
                    value = value * 16 + v;
                    ++digits, ++pos_;
                }
                if (digits > 0) Char(s, static_cast<unsigned char>(value));
                return;
            }
            // \* only flags the control word that follows it.
            case '*': starred_ = true; return;
            case '~': EmitUnlessSkipped(s, u'\u00A0'); return;
            case '-': EmitUnlessSkipped(s, u'\u00AD'); return;
            case '_': EmitUnlessSkipped(s, u'\u2011'); return;
            // An escaped line break is a paragraph mark.
            case '\r':
            case '\n': Paragraph(s); return;
            // Escaped '\\', '{' and '}', and any other symbol, stand for the byte itself.
            default: Char(s, static_cast<unsigned char>(c)); return;
            }
        }
        std::string word;
        // A control word is cut at 32 letters; any further letters are then read as text.
        while (pos_ < in_.size() && word.size() < 32 &&
               ((in_[pos_] >= 'a' && in_[pos_] <= 'z') || (in_[pos_] >= 'A' && in_[pos_] <= 'Z')))
            word += in_[pos_++];
        bool hasValue = false, negative = false;
        long value = 0;
        if (pos_ < in_.size() && in_[pos_] == '-') negative = true, ++pos_;
        while (pos_ < in_.size() && in_[pos_] >= '0' && in_[pos_] <= '9') {
            // Digits past the cap are read but not added, so the value stays below 1000000000 and
            // the later int cast cannot overflow.
            if (value < 100000000) value = value * 10 + (in_[pos_] - '0');
            hasValue = true;
            ++pos_;
        }
        if (negative) value = -value;
        // One space after a control word is its delimiter, not text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        // The star is cleared before Word runs, so it applies to this word only.
        const bool starred = starred_;
        starred_ = false;
        Word(s, word, hasValue, static_cast<int>(value), starred);
    }

    void EmitUnlessSkipped(State& s, char16_t c) {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        Emit(s, c);
    }

    void Paragraph(State& s) { Emit(s, u'\r'); }

    // A note of what the editor cannot hold: kept in the reader's list.
    void Dropped(State::Content kind) {
        switch (kind) {
        case State::Content::Picture: dropped_.Pictures = true; break;
        case State::Content::Object: dropped_.Objects = true; break;
        case State::Content::Header: dropped_.Headers = true; break;
        case State::Content::Footer: dropped_.Footers = true; break;
        case State::Content::Comment: dropped_.Comments = true; break;
        case State::Content::TextBox: dropped_.TextBoxes = true; break;
        case State::Content::None:
        case State::Content::Tables: break;
        }
    }

    // Groups of content the editor cannot hold, known by their first word:
    // pictures, objects and comments count at once, headers, footers and
    // text boxes once text shows.
    void NoteContent(State& s, const std::string& w) {
        using C = State::Content;
        // Inside the file's own tables or in an object, nothing further is classed, so a \pict in
        // \listpicture, or in an object's result, counts as no picture.
        if (s.Kind == C::Tables || s.Kind == C::Object) return;
        C kind = C::None;
        if (w == "pict" || w == "shppict" || w == "nonshppict") {
            kind = C::Picture;
        } else if (w == "object") {
            kind = C::Object;
        } else if (w == "header" || w == "headerl" || w == "headerr" || w == "headerf") {
            kind = C::Header;
        } else if (w == "footer" || w == "footerl" || w == "footerr" || w == "footerf") {
            kind = C::Footer;
        } else if (w == "annotation") {
            kind = C::Comment;
        } else if (w == "shptxt") {
            kind = C::TextBox;
        } else if (w == "stylesheet" || w == "listtable" || w == "listoverridetable" || w == "listpicture" ||
                   w == "info" || w == "fonttbl" || w == "colortbl") {
            // Marks the group as tables without noting any loss; pictures inside it are taken as
            // bullets.
            s.Kind = C::Tables;
            return;
        } else {
            return;
        }
        s.Kind = kind;
        // Pictures, objects and comments count as dropped at once; headers, footers and text boxes
        // count only when Emit sees visible text in them.
        if (kind == C::Picture || kind == C::Object || kind == C::Comment) Dropped(kind);
    }

    void Word(State& s, const std::string& w, bool hasValue, int v, bool starred) {
        NoteContent(s, w);
        // A flag without a number, or with a nonzero one, switches on: \b and \b1 set bold, and
        // \b0 clears it.
        const bool on = !hasValue || v != 0;
        // Numbering groups are skipped and \pnlvlblt marks the paragraph as bulleted; only a group
        // in body text is turned into Skip.
        if (w == "pn" || w == "pnlvlblt") {
            if (w == "pnlvlblt") paragraph_.Bullet = true;
            if (s.Where == State::Text) s.Where = State::Skip;
            return;
        }
        // Bullet or number text written into the file is dropped; the paragraph keeps only its
        // Bullet flag.
        if (w == "pntext" || w == "listtext") {
            paragraph_.Bullet = true;
            s.Where = State::Skip;
            return;
        }
        // A footnote (starred or not, as writers differ) is kept for the end;
        // its mark in the text shows its number.
        if (w == "footnote") {
            // A footnote outside body text, such as inside a skipped group, is skipped whole.
            if (s.Where == State::Text) {
                footnotes_.emplace_back();
                s.Where = State::Footnote;
            } else {
                s.Where = State::Skip;
            }
            return;
        }
        // A note's own paragraph settings are not those of the text around it.
        if (s.Where == State::Footnote && (w == "pard" || w == "ql" || w == "qr" || w == "qc" || w == "qj" ||
                                           w == "li" || w == "ri" || w == "fi"))
            return;
        // \chftn in body text writes the running mark number; inside a note it writes nothing,
        // because AppendFootnotes numbers the notes itself.
        if (w == "chftn") {
            if (s.Where == State::Text) {
                const std::string mark = "[" + std::to_string(++footnoteMarks_) + "]";
                for (char c : mark) Emit(s, static_cast<char16_t>(c));
            }
            return;
        }
        // Any other starred destination is skipped, whatever its word.
        if (starred) {
            s.Where = State::Skip;
            return;
        }
        if (w == "fonttbl") {
            s.Where = State::FontTable;
        } else if (w == "colortbl") {
            s.Where = State::ColourTable;
        } else if (w == "stylesheet" || w == "info" || w == "pict" || w == "object" || w == "header" ||
                   w == "footer" || w == "headerl" || w == "headerr" || w == "headerf" || w == "footerl" ||
                   w == "footerr" || w == "footerf" || w == "listtable" || w == "listoverridetable" ||
                   w == "rsidtbl" || w == "xmlnstbl" || w == "filetbl" || w == "revtbl" || w == "fldinst" ||
                   w == "themedata" || w == "colorschememapping" || w == "latentstyles" || w == "datastore") {
            s.Where = State::Skip;
        } else if (w == "bin" && hasValue && v > 0) {
            // \binN jumps over N raw bytes, stopping at the end of the input.
            pos_ = std::min(in_.size(), pos_ + static_cast<std::size_t>(v));
        } else if (s.Where == State::ColourTable) {
            // Colours pack red into the low byte, then green, then blue: red 255, green 128 and
            // blue 0 give 0x0080FF.
            if (w == "red") colour_ = (colour_ & 0xFFFF00u) | static_cast<std::uint32_t>(v & 0xFF);
            if (w == "green") colour_ = (colour_ & 0xFF00FFu) | static_cast<std::uint32_t>(v & 0xFF) << 8;
            if (w == "blue") colour_ = (colour_ & 0x00FFFFu) | static_cast<std::uint32_t>(v & 0xFF) << 16;
        } else if (s.Where == State::FontTable) {
            // Inside the font table, \f closes any entry in progress and starts the next one.
            if (w == "f") EndFontEntry(), fontNumber_ = v;
            if (w == "fcharset") fontCharset_ = v;
            if (w == "fprq") fontPitch_ = v;
            if (w == "u") Unicode(s, v);
        } else if (w == "ansicpg") {
            documentLanguage_ = LanguageOfCodePage(v);
        } else if (w == "deff") {
            defaultFont_ = v;
        } else if (w == "uc") {
            s.SkipUnits = std::clamp(v, 0, 8);
        } else if (w == "u") {
            Unicode(s, v);
        } else if (w == "par") {
            Paragraph(s);
        } else if (w == "cell" || w == "nestcell" || w == "row" || w == "nestrow") {
            EndCell(s);
        } else if (w == "line") {
            // \line is a break within the paragraph, kept as a vertical tab; AppendEscaped writes
            // it back as \line.
            EmitUnlessSkipped(s, u'\v');
        } else if (w == "tab") {
            EmitUnlessSkipped(s, u'\t');
        } else if (w == "emdash" || w == "endash" || w == "bullet" || w == "lquote" || w == "rquote" ||
                   w == "ldblquote" || w == "rdblquote") {
            const char16_t c = w == "emdash"      ? u'\u2014'
                               : w == "endash"    ? u'\u2013'
                               : w == "bullet"    ? u'\u2022'
                               : w == "lquote"    ? u'\u2018'
                               : w == "rquote"    ? u'\u2019'
                               : w == "ldblquote" ? u'\u201C'
                                                  : u'\u201D';
            EmitUnlessSkipped(s, c);
        } else if (w == "pard") {
            // Resets settings for the paragraph being read; they are recorded only when it ends.
            paragraph_ = {};
        } else if (w == "ql") {
            paragraph_.Alignment = EditParagraphAttributes::AlignLeft;
        } else if (w == "qr") {
            paragraph_.Alignment = EditParagraphAttributes::AlignRight;
        } else if (w == "qc") {
            paragraph_.Alignment = EditParagraphAttributes::AlignCentre;
        } else if (w == "qj") {
            paragraph_.Alignment = EditParagraphAttributes::AlignJustify;
        } else if (w == "li") {
            // Indents are kept as the file gives them, unconverted.
            paragraph_.LeftIndent = v;
        } else if (w == "ri") {
            paragraph_.RightIndent = v;
        } else if (w == "fi") {
            paragraph_.FirstIndent = v;
        } else if (w == "plain") {
            Plain(s);
        } else if (w == "f") {
            ApplyFont(s, v);
        } else if (w == "fs") {
            // Half points become points, with odd values rounding up: \fs23 gives 12. A missing or
            // non-positive value is ignored.
            if (hasValue && v > 0) s.Attributes.Size = std::clamp((v + 1) / 2, 1, 1638);
        } else if (w == "b") {
            SetStyle(s, EditTextAttributes::Bold, on);
        } else if (w == "i") {
            SetStyle(s, EditTextAttributes::Italic, on);
        } else if (w == "strike") {
            SetStyle(s, EditTextAttributes::StrikeOut, on);
        } else if (w == "ulnone") {
            SetStyle(s, EditTextAttributes::Underline, false);
        } else if (w.size() >= 2 && w.compare(0, 2, "ul") == 0 && w.find("c", 2) == std::string::npos) {
            SetStyle(s, EditTextAttributes::Underline, on);
        } else if (w == "cf") {
            // Entry 0 is usually the empty "auto" entry, which reads as black.
            s.Attributes.Colour =
                v >= 0 && v < static_cast<int>(colours_.size()) ? colours_[static_cast<std::size_t>(v)] : 0;
        } else if (w == "super") {
            s.Attributes.Offset = kScriptOffsetTwips;
        } else if (w == "sub") {
            s.Attributes.Offset = -kScriptOffsetTwips;
        } else if (w == "nosupersub") {
            s.Attributes.Offset = 0;
        } else if (w == "up") {
            s.Attributes.Offset =
                std::clamp(hasValue ? v : 6, -kMaxOffsetHalfPoints, kMaxOffsetHalfPoints) * 10;
        } else if (w == "dn") {
            s.Attributes.Offset =
                -std::clamp(hasValue ? v : 6, -kMaxOffsetHalfPoints, kMaxOffsetHalfPoints) * 10;
        }
    }

    void Unicode(State& s, int v) {
        const char16_t c = static_cast<char16_t>(v < 0 ? v + 65536 : v);
        Emit(s, c);
        pendingSkip_ = s.SkipUnits;
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    bool starred_ = false;
    int pendingSkip_ = 0;
    // Language 1 until \ansicpg says otherwise.
    int documentLanguage_ = 1;
    // Set by \deff and used only by \plain.
    int defaultFont_ = 0;
    std::unordered_map<int, Font> fonts_;
    // The font-table entry being read; -1 means none is pending.
    int fontNumber_ = -1;
    std::u16string fontName_;
    int fontCharset_ = 1;
    int fontPitch_ = 0;
    std::vector<std::uint32_t> colours_;
    // The colour being built until its ';'.
    std::uint32_t colour_ = 0;
    std::u16string text_;
    std::vector<EditFormatRun> runs_;
    EditParagraphAttributes paragraph_;
    std::vector<EditParagraphAttributes> paragraphs_;
    // One text per \footnote group in body text, in file order.
    std::vector<std::u16string> footnotes_;
    // Counts \chftn marks in body text, independently of footnotes_.
    int footnoteMarks_ = 0;

  public:
    // Read by ReadRtf once Run has finished.
    TRtfDropped dropped_;
};

// Writes the word and number with no delimiter; callers add a space or a following control word.
void AppendNumber(std::string& out, const char* word, long value) {
    out += '\\';
    out += word;
    out += std::to_string(value);
}

void AppendEscaped(std::string& out, std::u16string_view text, int language) {
    for (char16_t c : text) {
        // Escapes RTF's three special characters.
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == u'\v') {
            out += "\\line ";
        } else if (c >= 0x20 && c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            // Other control characters are dropped; WriteRtf cuts text at each CR before calling,
            // so paragraph marks never arrive here.
            continue;
        } else {
            // \uN with the code page's byte for readers that ignore \u.
            AppendNumber(out, "u", c > 0x7FFF ? static_cast<long>(c) - 65536 : static_cast<long>(c));
            const unsigned char b = WideCharToAnsiLang(c, language);
            static const char hex[] = "0123456789abcdef";
            if (b >= 0x80) {
                out += "\\'";
                out += hex[b >> 4];
                out += hex[b & 15];
            } else {
                // A low fallback that is a control character or an RTF special character becomes
                // '?', so the fallback cannot break the syntax.
                out += b >= 0x20 && b != '\\' && b != '{' && b != '}' ? static_cast<char>(b) : '?';
            }
        }
    }
}

} // namespace

bool LooksLikeRtf(std::string_view bytes) {
    // Only the first five bytes are compared; shorter input never matches.
    return bytes.substr(0, 5) == "{\\rtf";
}

bool ReadRtf(std::string_view bytes, RichText& text, TRtfDropped* dropped) {
    // Non-RTF input leaves text untouched and returns false; any input with an RTF head returns
    // true, however the rest reads.
    if (!LooksLikeRtf(bytes)) return false;
    Reader reader(bytes);
    reader.Run(text);
    if (dropped) *dropped = reader.dropped_;
    return true;
}

std::string DroppedContentNames(const TRtfDropped& dropped) {
    // Joins the set flags with commas and " i " before the last: pictures and comments give
    // "obrazy i komentarze"; the result is empty when nothing was dropped.
    std::vector<const char*> names;
    if (dropped.Pictures) names.push_back("obrazy");
    if (dropped.Objects) names.push_back("obiekty osadzone");
    if (dropped.TextBoxes) names.push_back("pola tekstowe");
    if (dropped.Headers) names.push_back("nagłówki");
    if (dropped.Footers) names.push_back("stopki");
    if (dropped.Comments) names.push_back("komentarze");
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += i + 1 == names.size() ? " i " : ", ";
        out += names[i];
    }
    return out;
}

std::string WriteRtf(const RichText& text, const EditTextAttributes& def) {
    // Works on a copy, so the caller's text keeps its own breaks and runs.
    RichText t = text;
    t.Text = NormaliseBreaks(text.Text);
    // A text without runs is written in def's attributes.
    if (t.Runs.empty()) t.Runs.push_back({0, def});
    NormalizeRuns(t);

    // The tables in order of first use, each entry found again by its key.
    std::vector<std::pair<std::string, int>> fonts; // face and character set
    std::map<std::pair<std::string, int>, long> fontNumbers;
    std::vector<std::uint32_t> colours;
    std::unordered_map<std::uint32_t, long> colourNumbers;
    // Fonts are keyed by face and charset, an empty face taking def's; numbers count from 0 in
    // order of first use.
    const auto fontIndex = [&](const EditTextAttributes& a) {
        std::pair<std::string, int> key{a.Face.empty() ? def.Face : a.Face, a.Charset};
        const auto [it, added] = fontNumbers.try_emplace(key, static_cast<long>(fonts.size()));
        if (added) fonts.push_back(std::move(key));
        return it->second;
    };
    // Colour numbers start at 1 because the table opens with an empty entry.
    const auto colourIndex = [&](std::uint32_t c) {
        const auto [it, added] = colourNumbers.try_emplace(c, static_cast<long>(colours.size()) + 1);
        if (added) colours.push_back(c);
        return it->second;
    };
    // Both tables are filled from every run before the header is written, so look-ups in the body
    // find existing entries.
    for (const EditFormatRun& r : t.Runs) fontIndex(r.Attributes), colourIndex(r.Attributes.Colour);

    std::string out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl";
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        out += "{";
        AppendNumber(out, "f", static_cast<long>(i));
        out += "\\fnil";
        AppendNumber(out, "fcharset", fonts[i].second);
        out += ' ';
        std::u16string face;
        Utf8ToWide(fonts[i].first, face);
        // Font names are encoded for language 0, the language LanguageOfCodePage gives for the
        // header's 1250.
        AppendEscaped(out, face, 0);
        out += ";}";
    }
    out += "}\r\n{\\colortbl ;";
    for (std::uint32_t c : colours) {
        AppendNumber(out, "red", c & 0xFF);
        AppendNumber(out, "green", (c >> 8) & 0xFF);
        AppendNumber(out, "blue", (c >> 16) & 0xFF);
        out += ';';
    }
    out += "}\r\n";

    std::size_t run = 0;
    int paragraph = 0;
    std::size_t pos = 0;
    // The next paragraph mark, found once per paragraph, not once per run.
    std::size_t cr = t.Text.find(u'\r');
    const auto paragraphHead = [&] {
        const EditParagraphAttributes p = ParagraphAt(t, paragraph);
        out += "\\pard";
        // A bulleted paragraph gets a numbering group that Reader turns back into Bullet through
        // \pnlvlblt.
        if (p.Bullet) out += "{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}";
        out += p.Alignment == EditParagraphAttributes::AlignRight     ? "\\qr"
               : p.Alignment == EditParagraphAttributes::AlignCentre  ? "\\qc"
               : p.Alignment == EditParagraphAttributes::AlignJustify ? "\\qj"
                                                                      : "\\ql";
        // Zero indents are left out.
        if (p.LeftIndent) AppendNumber(out, "li", p.LeftIndent);
        if (p.RightIndent) AppendNumber(out, "ri", p.RightIndent);
        if (p.FirstIndent) AppendNumber(out, "fi", p.FirstIndent);
        out += ' ';
    };
    paragraphHead();
    // The loop can reach pos == size, so a text ending in CR still writes the head of its empty
    // last paragraph; the break below ends the loop.
    while (pos <= t.Text.size()) {
        // Runs split at their starts; each run is written with its full format.
        while (run + 1 < t.Runs.size() && static_cast<std::size_t>(t.Runs[run + 1].Start) <= pos) ++run;
        const EditTextAttributes& a = t.Runs[run].Attributes;
        std::size_t end =
            run + 1 < t.Runs.size() ? static_cast<std::size_t>(t.Runs[run + 1].Start) : t.Text.size();
        // The next CR is searched for only once pos has passed the previous one, so each CR is
        // found once.
        if (cr != std::u16string::npos && cr < pos) cr = t.Text.find(u'\r', pos);
        // A run crossing a paragraph mark is written in pieces, one per paragraph.
        if (cr != std::u16string::npos && cr < end) end = cr;
        // Each piece restates its whole format after \plain, so no formatting carries between
        // pieces.
        out += "\\plain";
        AppendNumber(out, "f", fontIndex(a));
        // Points are doubled back into \fs half points.
        AppendNumber(out, "fs", static_cast<long>(a.Size) * 2);
        if (a.Style & EditTextAttributes::Bold) out += "\\b";
        if (a.Style & EditTextAttributes::Italic) out += "\\i";
        if (a.Style & EditTextAttributes::Underline) out += "\\ul";
        if (a.Style & EditTextAttributes::StrikeOut) out += "\\strike";
        AppendNumber(out, "cf", colourIndex(a.Colour));
        if (a.Offset > 0) out += "\\super";
        if (a.Offset < 0) out += "\\sub";
        out += ' ';
        AppendEscaped(out, std::u16string_view(t.Text).substr(pos, end - pos),
                      LanguageOfCharset(a.Charset, 0));
        pos = end;
        if (pos < t.Text.size() && t.Text[pos] == u'\r') {
            out += "\\par\r\n";
            ++pos;
            ++paragraph;
            paragraphHead();
        } else if (pos >= t.Text.size()) {
            break;
        }
    }
    // Closes the last paragraph and the document; Reader drops this final mark again on reading.
    out += "\\par\r\n}\r\n";
    return out;
}

} // namespace pramik2
