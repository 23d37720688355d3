// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untUtilsEdytor.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/untRtf.h"
#include "foundation/ByteSet.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/StrPrim.h"
#include "foundation/Utf8.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Text.h"
#include "platform/ErrorReport.h"
#include "platform/RichTextOps.h"
#include "platform/SafeFile.h"

namespace pramik2 {

using namespace literals;

namespace {

bool IsUnicodeEdit(const Editor& c) {
    return c.Kind() == EditKind::UnicodeRich || c.Kind() == EditKind::UnicodePlain;
}

bool IsRich(const Editor& c) {
    return c.Kind() == EditKind::UnicodeRich;
}

// The whole text as 8-bit text in the code page of the language.
std::string Text8Of(const Editor& c, int language) {
    // Plain edits give their 8-bit text as it is and Other edits give nothing; the two Unicode
    // kinds are narrowed to the language's code page.
    switch (c.Kind()) {
    case EditKind::Plain: return c.Text8();
    case EditKind::Other: return {};
    default: return WideToAnsiLang(c.Text(), language);
    }
}

// A document the program saves may have a save of an earlier run, killed
// before its rename, lying beside it: that is cleared away when it is read.
std::optional<std::string> ReadFile(const std::string& fileName) {
    RemoveStaleTemporaries(fileName);
    std::string bytes, error;
    if (!ReadWholeRegularFile(fileName, bytes, error)) return std::nullopt;
    return bytes;
}

bool Write(const std::string& fileName, std::string_view bytes) {
    return static_cast<bool>(WriteFileAtomically(fileName, bytes));
}

// Text files on disk end their lines with CR LF.
std::u16string WithFileBreaks(std::u16string_view text) {
    // Each CR becomes CR LF and every other unit is copied, so "a\rb" is written as "a\r\nb".
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (c == u'\r') out += u'\r', c = u'\n';
        out += c;
    }
    return out;
}

std::optional<std::u16string> DecodeUtf8Text(std::string_view bytes) {
    std::u16string out;
    if (!Utf8ToWide(bytes, out)) return std::nullopt;
    return out;
}

std::u16string DecodeUnicodeText(std::string_view bytes);

// A text file as a Linux user's programs write it: UTF-16 with its
// byte-order mark, UTF-8 (with or without the mark), and otherwise the
// old code page of the document's language, byte by byte.
std::u16string DecodeAnsiText(std::string_view bytes, int language) {
    // A UTF-16 mark decides outright. A UTF-8 mark, or any byte from 0x80 up, tries UTF-8, and
    // text that is not valid UTF-8 falls through to the code page. Pure ASCII goes straight to the
    // code page.
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        return DecodeUnicodeText(bytes);
    } else if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        if (auto t = DecodeUtf8Text(bytes.substr(3))) return *t;
    } else if (std::any_of(bytes.begin(), bytes.end(),
                           [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        if (auto t = DecodeUtf8Text(bytes)) return *t;
    }
    std::u16string out;
    out.reserve(bytes.size());
    // After a failed UTF-8 attempt the whole input, a UTF-8 mark included, is mapped one unit per
    // byte.
    for (char b : bytes) out += CharToWideLang(static_cast<unsigned char>(b), language, false);
    return out;
}

std::u16string DecodeUnicodeText(std::string_view bytes) {
    // Without a mark the bytes are read as little-endian, and an odd last byte is dropped; a UTF-8
    // mark followed by invalid text gives an empty string. For example, FE FF 00 41 sets
    // bigEndian, so lo is 0x41, hi is 0, and the unit is U+0041.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return DecodeUtf8Text(bytes.substr(3)).value_or(u"");
    bool bigEndian = false;
    if (bytes.substr(0, 2) == "\xFF\xFE") {
        bytes.remove_prefix(2);
    } else if (bytes.substr(0, 2) == "\xFE\xFF") {
        bytes.remove_prefix(2);
        bigEndian = true;
    }
    std::u16string out;
    out.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(bytes[i + (bigEndian ? 1 : 0)]);
        const auto hi = static_cast<unsigned char>(bytes[i + (bigEndian ? 0 : 1)]);
        out += static_cast<char16_t>(lo | hi << 8);
    }
    return out;
}

void SetPlainContent(Editor& editor, std::u16string_view text) {
    RichText t;
    // Only Text is filled; the RichText's other members keep their defaults.
    t.Text = NormaliseBreaks(text);
    editor.SetContent(t);
}

// Runs f with the editor in plain-text mode and puts rich mode back after.
template <class F> bool InPlainMode(Editor& editor, F f) {
    editor.SetPlainTextMode(true);
    bool ok = false;
    try {
        ok = f();
    } catch (...) {
        ReportCaught("Editing in plain-text mode");
        ok = false;
    }
    editor.SetPlainTextMode(false);
    return ok;
}

} // namespace

// Format 0 keeps the language's own code page, while formats 1..7 all use language 0's.
int LanguageForFormat(int language, int format) {
    return format == 0 ? language : 0;
}

// The text is read in the code page of its own format and converted only when the wanted format
// differs.
std::string GetEditTextAs(const Editor& control, int language, int controlFormat, int wantedFormat) {
    const std::string text = Text8Of(control, LanguageForFormat(language, controlFormat));
    return controlFormat == wantedFormat ? text
                                         : ConvertTextFormat(text, language, controlFormat, wantedFormat);
}

// Plain edits receive the text by replacing a full selection and are left with the caret at the
// start. The Unicode kinds get it widened in the code page of the control's format, and Other
// edits stay unchanged.
void SetEditTextAs(std::string_view text, Editor& control, int language, int textFormat, int controlFormat) {
    const std::string t = ConvertTextFormat(text, language, textFormat, controlFormat);
    switch (control.Kind()) {
    case EditKind::Other: return;
    case EditKind::Plain:
        control.SetSelection(0, control.TextLength());
        control.ReplaceSelection(t);
        control.SetSelection(0, 0);
        return;
    default:
        control.SetTextWide(AnsiToWideLang(t, LanguageForFormat(language, controlFormat), false));
        return;
    }
}

// Replaces the selection; Plain edits get the text narrowed to the language's code page, and Other
// edits stay as they are.
void InsertWideText(std::u16string_view text, Editor& control, int language) {
    if (IsUnicodeEdit(control)) {
        control.ReplaceSelectionWide(text);
    } else if (control.Kind() == EditKind::Plain) {
        control.ReplaceSelection(WideToAnsiLang(text, language));
    }
}

void SetGridCellAs(std::string_view text, Editor& grid, int column, int row, int language, int textFormat,
                   int controlFormat) {
    const std::string t = ConvertTextFormat(text, language, textFormat, controlFormat);
    grid.SetCell(column, row, AnsiToWideLang(t, LanguageForFormat(language, controlFormat), false));
}

void AddListItemAs(Editor& list, std::string_view text, int language, int textFormat, int controlFormat) {
    const std::string t = ConvertTextFormat(text, language, textFormat, controlFormat);
    list.AddItem(AnsiToWideLang(t, LanguageForFormat(language, controlFormat), false));
}

std::string GetEditRangeAs(const Editor& control, int start, int count, int language, int controlFormat,
                           int wantedFormat) {
    std::string text;
    const int lang = LanguageForFormat(language, controlFormat);
    // Rich edits read only the range (start 1 is index 0) and give nothing for start < 1 or count
    // <= 0. Every other kind, UnicodePlain included, narrows the whole text first and then cuts
    // the range out with Copy.
    if (IsRich(control)) {
        if (start >= 1 && count > 0) text = WideToAnsiLang(control.TextRange(start - 1, count), lang);
    } else {
        text = Copy(Text8Of(control, lang), start, count);
    }
    return controlFormat == wantedFormat ? text
                                         : ConvertTextFormat(text, language, controlFormat, wantedFormat);
}

std::u16string GetEditRangeWide(const Editor& control, int start, int count) {
    // The same 1-based start and empty result as the rich branch of GetEditRangeAs, for any kind
    // and without narrowing.
    if (start < 1 || count <= 0) return {};
    return control.TextRange(start - 1, count);
}

std::string WithoutHomonymNumbers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A character is copied unless it is a digit right after a letter; such a digit run is
        // dropped only when it ends the word. For example, "w1 b2b 2024" gives "w b2b 2024": the 1
        // ends a word, the 2 of b2b is followed by a letter, and 2024 follows a blank.
        if (!IsDigitChar(c) || out.empty() || !IsLetterChar(static_cast<unsigned char>(out.back()))) {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsDigitChar(static_cast<unsigned char>(text[end]))) ++end;
        // Digits inside a word ("b2b") belong to it.
        const bool wordEnd = end == text.size() || !IsLetterChar(static_cast<unsigned char>(text[end]));
        if (!wordEnd) out.append(text.substr(i, end - i));
        i = end;
    }
    return out;
}

bool ConvertSelectedText(Editor& control, int language, int inputFormat, int toFormat) {
    const int start = control.SelStart(), length = control.SelLength();
    if (length <= 0 || IsEditReadOnly(control)) return false;
    const std::u16string selected = control.TextRange(start, length);
    const bool cyrillic =
        std::any_of(selected.begin(), selected.end(), [](char16_t c) { return c >= 0x0400 && c <= 0x04FF; });
    // Latin letters typed while the input method is Cyrillic can only be a
    // transliteration (what "Na transliterację" writes).
    const int from = cyrillic ? 0 : inputFormat != 0 ? inputFormat : 2;
    // start + 1 because GetEditRangeAs counts from 1 while SelStart counts from 0; reading to
    // format 0 puts the text in the language's own code page before it is written back.
    const std::string text = GetEditRangeAs(control, start + 1, length, language, from, 0);
    InsertEditTextAs(text, control, language, 0, toFormat);
    // The new selection's length comes from where the caret stands after the insert, and it is
    // never negative.
    const int written = control.SelStart() - start;
    control.SetSelection(start, std::max(written, 0));
    return true;
}

int GetSelStartOf(const Editor& control) {
    return control.SelStart();
}

void SetSelStartOf(Editor& control, int start) {
    control.SetSelection(start, 0);
}

void SetSelLengthOf(Editor& control, int length) {
    control.SetSelection(control.SelStart(), std::max(length, 0));
}

int GetTextLengthOf(const Editor& control) {
    // Plain edits count the bytes of their 8-bit text; the other kinds count UTF-16 units.
    return control.Kind() == EditKind::Plain ? static_cast<int>(control.Text8().size())
                                             : control.TextLength();
}

void SetEditPlainText(Editor& control, bool plain) {
    if (IsRich(control)) control.SetPlainTextMode(plain);
}

void BeginEditUpdate(Editor& control, bool begin) {
    if (begin) {
        control.BeginUpdate();
    } else {
        control.EndUpdate();
    }
}

int CharIndexAtPoint(const Editor& control, int x, int y) {
    // The edit's hit test already refuses points right of a line's end and
    // below the text; index 0 is the first character, not a miss.
    return control.CharAtPoint(x, y);
}

void WordAtPoint(const Editor& control, int x, int y, int language, int& start, int& length,
                 std::string& word) {
    const int index = CharIndexAtPoint(control, x, y);
    // A miss, and likewise s < 0 for a point on no word, leaves start, length and word as they
    // were.
    if (index < 0) return;
    // The window holds 200 characters starting up to 100 before the hit, counted from 1. For
    // example, index 250 gives w 151, the hit is character 101 of the window (250 - 151 + 2), and
    // a word at window position s starts at s + 150 in the text.
    const int w = std::max(index + 1 - 100, 1);
    const std::string window = GetEditRangeAs(control, w, 200, language, 0, 7);
    int s = -1, l = -1;
    std::string found;
    WordAtPos(window, index - w + 2, s, l, found);
    if (s < 0) return;
    start = s + w - 1;
    length = l;
    word = std::move(found);
}

void LineBoundsAt(const Editor& control, int& pos, int& end) {
    const std::string text = Text8Of(control, 0);
    static const ByteSet breaks = ByteSet::Of("\r\n");
    const int n = static_cast<int>(text.size());
    // pos is clamped to 1..n+1 first, so 0 counts as 1 and a position past the text counts as one
    // past its end; for example, with n 10, pos 15 becomes 11.
    pos = std::clamp(pos, 1, n + 1);
    int p = std::min(pos, n);
    SkipUntilSet(text, p, breaks, true);
    int e = pos;
    SkipUntilSet(text, e, breaks, false);
    pos = std::max(p, 0) + 1;
    end = std::min(e, n + 1);
}

int FindTextInEdit(const Editor& control, std::string_view text, int language, int start, int length,
                   unsigned options) {
    // Only rich edits are searched, and other kinds give -1; the text is widened in the language's
    // code page first.
    if (!IsRich(control)) return -1;
    return control.Find(AnsiToWideLang(text, language, false), start, length, options);
}

int DetectTextLanguage(const Editor& editor, int sourceLanguage, int targetLanguage, int textFormat) {
    const std::u16string all = editor.Text();
    // Only the first line, up to the first CR, is examined.
    const std::u16string first = all.substr(0, all.find(u'\r'));
    // Russian typed in Cyrillic: the script itself tells the languages apart.
    // (Typed in a Latin transcription it cannot; the letter marks below do.)
    const bool cyrillicInput = (sourceLanguage == 6 && textFormat == 0) || targetLanguage == 6;
    if (cyrillicInput && (sourceLanguage == 6 || targetLanguage == 6)) {
        int cyrillic = 0, latin = 0;
        for (char16_t c : first) {
            // Cyrillic means U+0400..U+04FF, and Latin means ASCII letters and U+00C0..U+017F;
            // other characters count for neither.
            if (c >= 0x0400 && c <= 0x04FF)
                ++cyrillic;
            else if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= 0x00C0 && c <= 0x017F))
                ++latin;
        }
        const int other = sourceLanguage == 6 ? targetLanguage : 6;
        // For example, source 6 and a first line of 5 Latin and 2 Cyrillic letters gives the
        // target. Source other than 6 with more Cyrillic gives 6. A tie with letters keeps the
        // source, and a line without letters goes on to the mark count.
        if (sourceLanguage == 6 && latin > cyrillic) return other;
        if (sourceLanguage != 6 && cyrillic > latin) return 6;
        if (cyrillic + latin > 0) return sourceLanguage;
    }
    std::string line = WideToAnsiLang(first, LanguageForFormat(sourceLanguage, textFormat));
    // The line is brought to the internal transliteration (format 7), which is what the two byte
    // sets below are matched against.
    if (textFormat != 7) line = ConvertTextFormat(line, sourceLanguage, textFormat, 7);
    // With language 6 on neither side there is nothing to tell apart, and the source is returned.
    if (sourceLanguage != 6 && targetLanguage != 6) return sourceLanguage;
    // Marks of the internal Russian transliteration (capital consonants
    // included) against letters only Polish has.
    static const ByteSet russian = ByteSet::Of("$'BCDFGHJKLMNPRSTVZvŠŚŽšžŞşÁÂÄČÉËĚÍÚŰÜÝáâäčéëěíúűüý"_cp);
    static const ByteSet polish = ByteSet::Of("wxźĄłążćń"_cp);
    int r = 0, p = 0;
    for (char c : line) {
        const auto b = static_cast<unsigned char>(c);
        if (russian.Has(b)) ++r;
        if (polish.Has(b)) ++p;
    }
    // More transliteration marks give 6. More bytes of the second set give the target only when
    // the source is 6, and a tie keeps the source.
    if (r > p) return 6;
    if (r < p && sourceLanguage == 6) return targetLanguage;
    return sourceLanguage;
}

int DetectTextDomain(const Editor& editor, int language) {
    // The domain keyword table holds rows only for languages this product
    // does not translate, so no Russian or Polish text ever selects a domain.
    (void)editor, (void)language;
    return 0;
}

bool LoadUnicodeText(Editor& editor, const std::string& fileName) {
    return InPlainMode(editor, [&] {
        // The whole load runs inside plain mode, so a failed read also switches the mode back off.
        const auto bytes = ReadFile(fileName);
        if (!bytes) return false;
        SetPlainContent(editor, DecodeUnicodeText(*bytes));
        return true;
    });
}

bool SaveUnicodeText(Editor& editor, const std::string& fileName) {
    return InPlainMode(editor, [&] {
        // Little-endian UTF-16: the mark FF FE, then each unit low byte first, with breaks written
        // as CR LF.
        std::string bytes = "\xFF\xFE";
        for (char16_t c : WithFileBreaks(editor.Text())) {
            bytes += static_cast<char>(c & 0xFF);
            bytes += static_cast<char>(c >> 8);
        }
        return Write(fileName, bytes);
    });
}

bool LoadAnsiText(Editor& editor, const std::string& fileName, int language) {
    // The file is read before plain mode is switched on, so a failed read leaves the mode
    // untouched.
    const auto bytes = ReadFile(fileName);
    if (!bytes) return false;
    return InPlainMode(editor, [&] {
        SetPlainContent(editor, DecodeAnsiText(*bytes, language));
        return true;
    });
}

bool SaveUtf8Text(Editor& editor, const std::string& fileName) {
    try {
        // UTF-8 with CR LF breaks; an exception is reported and gives false.
        return Write(fileName, WideToUtf8(WithFileBreaks(editor.Text())));
    } catch (...) {
        ReportCaught("Saving a text file");
        return false;
    }
}

bool SaveAnsiText(Editor& editor, const std::string& fileName, int language) {
    try {
        return Write(fileName, WideToAnsiLang(WithFileBreaks(editor.Text()), language));
    } catch (...) {
        ReportCaught("Saving a text file");
        return false;
    }
}

bool LoadEditLines(Editor& editor, const std::string& fileName, int language) {
    try {
        const auto bytes = ReadFile(fileName);
        if (!bytes) return false;
        RichText t;
        // RTF is parsed only in a rich edit outside plain mode, and bytes that ReadRtf refuses
        // fall back to the text decoding, so a rich edit opens plain files too.
        if (!editor.PlainTextMode() && IsRich(editor) && ReadRtf(*bytes, t)) {
            editor.SetContent(t);
        } else {
            SetPlainContent(editor, DecodeAnsiText(*bytes, language));
        }
        // Cleared on both paths, so a freshly loaded document counts as unmodified.
        editor.SetModified(false);
        return true;
    } catch (...) {
        ReportCaught("Reading a text file");
        return false;
    }
}

bool SaveEditLines(Editor& editor, const std::string& fileName, bool plainText) {
    const bool wasPlain = editor.PlainTextMode();
    // plainText forces plain mode for this save and restores the earlier mode afterwards, even
    // after an exception, since the catch keeps the exception from escaping.
    if (plainText) editor.SetPlainTextMode(true);
    bool ok = false;
    try {
        if (editor.PlainTextMode() || !IsRich(editor)) {
            ok = Write(fileName, WideToUtf8(WithFileBreaks(editor.Text())));
        } else {
            ok = Write(fileName, WriteRtf(editor.Content(), editor.DefaultAttributes()));
        }
    } catch (...) {
        ReportCaught("Saving a text file");
        ok = false;
    }
    if (plainText) editor.SetPlainTextMode(wasPlain);
    return ok;
}

namespace {

// A document to read: a regular file of a size an editor holds, found so
// without opening it.
bool ReadableDocument(const std::string& fileName) {
    std::string why;
    // Anything other than a regular file within kMaxDocumentBytes is refused before any reading.
    return CheckRegularFile(fileName, kMaxDocumentBytes, why) == TRodzajPliku::Regular;
}

bool PlainType(std::string_view converter, int type) {
    // The text types get plain-text mode only when no converter is used; the RTF and document
    // types keep rich mode.
    return converter.empty() &&
           (type == kFileText || type == kFileUnicodeText || type == kFileAny || type == kFileCodePageText);
}

} // namespace

bool LoadTextFile(Editor& editor, const std::string& fileName, int formatType, std::string_view converterName,
                  bool convertAnsi, int language) {
    // Branch order: a named converter wins over the type. Unicode text, and with convertAnsi text
    // or any-type files, take their own decoders in a rich edit. Everything else goes through
    // LoadEditLines, which in plain mode skips RTF; so kFileRtfOrText stays rich and tries RTF
    // first.
    if (!ReadableDocument(fileName)) return false;
    editor.SetPlainTextMode(PlainType(converterName, formatType));
    bool ok = false;
    try {
        if (!converterName.empty()) {
            ok = ImportThroughConverter(fileName, converterName, editor);
        } else if (IsRich(editor) && formatType == kFileUnicodeText) {
            ok = LoadUnicodeText(editor, fileName);
        } else if (IsRich(editor) && (formatType == kFileText || formatType == kFileAny) && convertAnsi) {
            ok = LoadAnsiText(editor, fileName, language);
        } else {
            ok = LoadEditLines(editor, fileName, language);
        }
    } catch (...) {
        ReportCaught("Opening a document");
        ok = false;
    }
    // Plain mode ends switched off whatever it was before the call.
    editor.SetPlainTextMode(false);
    return ok;
}

bool SaveTextFile(Editor& editor, const std::string& fileName, int formatType, std::string_view converterName,
                  int language) {
    // A read-only file is replaced by renaming the new one over it; its mode
    // stays as it was and nothing is changed on the old file.
    editor.SetPlainTextMode(PlainType(converterName, formatType));
    bool ok = false;
    try {
        if (!converterName.empty()) {
            ok = ExportThroughConverter(fileName, converterName, editor);
        } else if (IsRich(editor) && formatType == kFileUnicodeText) {
            ok = SaveUnicodeText(editor, fileName);
        } else if (IsRich(editor) && (formatType == kFileText || formatType == kFileAny)) {
            ok = SaveUtf8Text(editor, fileName);
        } else if (formatType == kFileCodePageText) {
            ok = SaveAnsiText(editor, fileName, language);
        } else {
            // Everything else, including any non-rich edit's save of a type other than 7, goes
            // through SaveEditLines with the mode already set by PlainType.
            ok = SaveEditLines(editor, fileName, false);
        }
    } catch (...) {
        ReportCaught("Saving a document");
        ok = false;
    }
    editor.SetPlainTextMode(false);
    return ok;
}

} // namespace pramik2
