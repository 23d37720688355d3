// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/dictbuild/DictWriters.h"

#include "dictionary/untIndeksLinii.h"

#include "dictionary/untTransSlownik.h"
#include "foundation/ByteSet.h"
#include "foundation/DictSort.h"
#include "foundation/untKod.h"
#include "foundation/untUtils_Text.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace pramik2::dictbuild {

namespace {

// The product number handed to the line codec for every record and to WriteLineIndex; encoding,
// the decode check and the index all use this one value.
constexpr int kProduct = 14;

// Bytes that mean syntax anywhere inside a sense or would end the line:
// separators of senses ("#" "," ";" "|" 0xA6) and of phrases (0xD7), group
// openers and closers, the exclusion mark 0x89, the priority marks 0x86 0x87,
// the headword separator and the index separator.
const ByteSet& ReservedInWords() {
    static const ByteSet set = ByteSet::Of("#,;|_\\(){}[]<>") |
                               ByteSet::Of("\xA6\xD7\x89\x86\x87\xF7\xF8\xEF") | ByteSet::Range(0, 31);
    return set;
}

// Bytes a word must not begin with: code, qualifier and government markers.
const ByteSet& ReservedAtWordStart() {
    static const ByteSet set = ByteSet::Of("*+$%=");
    return set;
}

// Drops leading spaces, folds each run of spaces into one and trims the end: "  a   b " gives "a
// b". Later steps can then split words on single spaces.
std::string CollapseSpaces(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Turns each opening bracket and each matched closing bracket into a space and drops everything
// inside, at any depth and whatever the bracket kind: "kot (zool.) domowy" keeps only "kot" and
// "domowy" with spaces between. A closer at depth 0 is kept, so SafeEquivalent refuses the text.
// An opener never closed drops the rest of the text.
std::string WithoutBrackets(std::string_view s) {
    std::string out;
    int depth = 0;
    for (char c : s) {
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
            out += ' ';
            continue;
        }
        if ((c == ')' || c == ']' || c == '}') && depth > 0) {
            --depth;
            out += ' ';
            continue;
        }
        if (depth == 0) out += c;
    }
    return out;
}

// The equivalent's text with its code after the word that takes it: after
// codeWord where the text holds that word, else after the last word.
std::string WithCode(const std::string& text, const std::string& code, const std::string& codeWord) {
    // A code holding a space could not be read as one word after "*", so the text goes out without
    // a code.
    if (code.empty() || code.find(' ') != std::string::npos) return text;
    if (!codeWord.empty()) {
        // Takes the first occurrence that stands as a whole word with a word after it. When
        // codeWord is the last word or is absent, the code is appended at the end, which is the
        // same place. Example: "otwierać się" with codeWord "otwierać" and code "12" gives
        // "otwierać *12 się".
        for (std::size_t at = 0; (at = text.find(codeWord, at)) != std::string::npos; ++at) {
            const std::size_t end = at + codeWord.size();
            if ((at == 0 || text[at - 1] == ' ') && end < text.size() && text[end] == ' ')
                return text.substr(0, end) + " *" + code + text.substr(end);
        }
    }
    return text + " *" + code;
}

// The text with the codes of its agreeing words after them; unchanged when the
// safe text is not the one the word places were counted in.
std::string WithAgreeingCodes(const std::string& text, const Equivalent& e) {
    // Places are word indices counted in e.text. When SafeEquivalent changed the text (brackets
    // removed, spaces folded) they would point at the wrong words, so nothing is inserted.
    if (e.agreeingCodes.empty() || text != e.text) return text;
    std::string out;
    std::size_t place = 0, from = 0;
    auto code = e.agreeingCodes.begin();
    // Walks the words in turn, comparing only the front pending code with each place, so
    // agreeingCodes must be in rising place order. Example: "читальный зал" with {(0, "81")} gives
    // "читальный *81 зал".
    while (from <= text.size()) {
        std::size_t end = text.find(' ', from);
        if (end == std::string::npos) end = text.size();
        if (!out.empty()) out += ' ';
        out.append(text, from, end - from);
        if (code != e.agreeingCodes.end() && code->first == place) {
            out += " *" + code->second;
            ++code;
        }
        from = end + 1;
        ++place;
    }
    // If any code was left unplaced (its place is past the last word, out of order or repeated),
    // the text comes back without any agreeing codes rather than with only some.
    return code == e.agreeingCodes.end() ? out : text;
}

int AlphabetOf(int language) {
    return AlphabetOfLanguage(language);
}

} // namespace

std::string SafeEquivalent(std::string_view text) {
    // Brackets go first, so their contents are never checked against the reserved bytes. An empty
    // result makes EntryLine drop the equivalent.
    std::string s = CollapseSpaces(WithoutBrackets(text));
    if (s.empty()) return s;
    if (s.find("///") != std::string::npos || s.find("==") != std::string::npos ||
        s.find("//") != std::string::npos)
        return {};
    // wordStart holds for the first byte and for each byte after a space; only there are the start
    // markers refused.
    bool wordStart = true;
    for (char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        if (ReservedInWords().Has(b)) return {};
        if (wordStart && ReservedAtWordStart().Has(b)) return {};
        wordStart = b == ' ';
    }
    return s;
}

bool SafeHeadword(std::string_view headword, int language) {
    if (headword.empty() || headword.front() == ' ' || headword.back() == ' ') return false;
    for (unsigned char b : headword) {
        if (b < 0x20 || b == '_' || b == '\\' || b == '#' || b == 0xD7) return false;
        // Language 6 refuses a further set of bytes on top of those checked for every language.
        if (language == 6 && ByteSet::Of("=[]\x8D\x8F\xA4\xA7\xB1\xB5\xDE\xF7\xFE").Has(b)) return false;
    }
    return true;
}

std::string EntryLine(const Entry& entry) {
    std::string body;
    for (const SubRecord& r : entry.subRecords) {
        std::string senses;
        for (const Sense& s : r.senses) {
            // A prewritten sense is copied as it stands, without the qualifiers, labels or
            // government of the fields.
            if (!s.written.empty()) {
                if (!senses.empty()) senses += " ; ";
                senses += s.written;
                continue;
            }
            std::string quals;
            for (const std::string& q : s.qualifiers)
                if (!q.empty() && q.find(' ') == std::string::npos) quals += " +" + q;
            std::string labels;
            for (const std::string& l : s.labels) {
                const std::string text = SafeEquivalent(l);
                if (!text.empty()) labels += (labels.empty() ? "" : ", ") + text;
            }
            // last is one past the final equivalent that survives SafeEquivalent, so the label
            // group follows the last written equivalent even when later ones are dropped.
            std::size_t last = s.equivalents.size();
            while (last > 0 && SafeEquivalent(s.equivalents[last - 1].text).empty()) --last;
            std::string group;
            for (std::size_t k = 0; k < s.equivalents.size(); ++k) {
                const Equivalent& e = s.equivalents[k];
                const std::string text = SafeEquivalent(e.text);
                if (text.empty()) continue;
                if (!group.empty()) group += " , ";
                // Agreeing codes go in first, while the text is still the one their places were
                // counted in; WithCode then places the main code. Every equivalent repeats the
                // sense's government and qualifiers: "a" and "b" with code "c", label "x",
                // government "g" and qualifier "q" give "a *c $g +q , b *c (x) $g +q".
                group += WithCode(WithAgreeingCodes(text, e), e.code, e.codeWord);
                // The bracket group stands right after the code: after a
                // government pattern it would open a word of its own.
                if (k + 1 == last && !labels.empty()) group += " (" + labels + ")";
                if (!s.government.empty() && s.government.find(' ') == std::string::npos)
                    group += " $" + s.government;
                group += quals;
            }
            if (group.empty()) continue;
            if (!senses.empty()) senses += " ; ";
            senses += group;
        }
        // A sub-record with no sense left is not written at all.
        if (senses.empty()) continue;
        // Every sub-record ends with a space, so the finished line carries a trailing blank.
        if (r.starCode.empty())
            body += "##" + r.code + " " + senses + " ";
        else
            body += "##" + r.code + " ##" + r.starCode + " " + senses + " ";
    }
    // Empty when every sub-record was dropped; WriteDictionaryFile removes such lines.
    if (body.empty()) return {};
    std::string cats;
    for (const std::string& c : entry.categories) cats += "{" + c + "} ";
    if (!entry.markedWord.empty()) cats += "``" + entry.markedWord + " ";
    return entry.headword + "_" + cats + body;
}

// Priority 50 and any value not listed give 0, which IndexLine takes as no marker.
unsigned char PriorityMarker(int priority) {
    switch (priority) {
    case 0: return '#';
    case 10: return 0x87;
    case 20: return '@';
    case 30: return 0x86;
    case 70: return 0xA4;
    case 80: return '*';
    case 90: return 0xB1;
    case 100: return '+';
    default: return 0;
    }
}

std::string IndexLine(std::string_view form, int type, std::string_view lemma, int priority) {
    std::string line(form);
    line += '\\';
    // Only the low byte of type is written: 300 becomes byte 44.
    line += static_cast<char>(static_cast<unsigned char>(type & 0xFF));
    line += lemma;
    if (const unsigned char m = PriorityMarker(priority)) line += static_cast<char>(m);
    return line;
}

std::string CategoryLineKey(std::string_view line) {
    // With no "=", find returns npos and min keeps the whole line as the key before trimming.
    std::string_view key = line.substr(0, std::min(line.size(), line.find('=')));
    while (!key.empty() && key.front() == ' ') key.remove_prefix(1);
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    return std::string(key);
}

std::string IndexLineKey(std::string_view line) {
    const std::size_t p = line.find('\\');
    // A line with no backslash has an empty key.
    return std::string(p == std::string_view::npos ? std::string_view() : line.substr(0, p));
}

bool WriteDictionaryFile(const std::string& path, std::vector<std::string> lines, FileKind kind, int language,
                         std::string& error) {
    // Names and Collocations share DictionaryLineKey with Main. Every kind other than Main and
    // Index uses the other-list codec mode.
    const LineKeyFn keyOf = kind == FileKind::Index        ? LineKeyFn(IndexLineKey)
                            : kind == FileKind::Categories ? LineKeyFn(CategoryLineKey)
                                                           : LineKeyFn(DictionaryLineKey);
    const int mode = kind == FileKind::Main    ? kCodecMainDictionary
                     : kind == FileKind::Index ? kCodecFormIndex
                                               : kCodecOtherList;
    const int alphabet = AlphabetOf(language);
    // Empty lines, such as those EntryLine gives for entries with nothing safe, are removed before
    // sorting.
    std::erase_if(lines, [](const std::string& l) { return l.empty(); });
    // The sort and the search check below must use the same alphabet and key function, or lines
    // could sort into places the search cannot reach.
    SortDictionaryLines(lines, alphabet, 0, keyOf);
    // Exact repeats add nothing; equal keys with different lines stay in order.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    // Every line must be found both with plain comparison and with kSearchCompareBase. missing is
    // zero-based and is reported one-based.
    for (const int flags : {0, kSearchCompareBase}) {
        int missing = -1;
        if (!IsSearchableDictionary(lines, alphabet, flags, keyOf, &missing)) {
            error =
                path + ": binary search cannot find line " + std::to_string(missing + 1) + " after sorting";
            return false;
        }
    }
    // Lines go to path plus ".tmp" and are renamed over the target only after all of them passed,
    // so a failure leaves an existing target as it was.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write " + temp;
            return false;
        }
        const TKod& codec = LineCodec();
        for (const std::string& line : lines) {
            // Each line is encoded, decoded again and compared, so a line the codec cannot carry
            // stops the write instead of being written changed.
            const std::string coded = codec.EncodeRecord(line, kProduct, mode);
            if (codec.DecodeRecord(coded, kProduct, mode) != line) {
                error = path + ": a line does not survive the line codec";
                return false;
            }
            out << coded << '\n';
        }
        // Flushing and then testing the stream catches write failures before the rename.
        out.flush();
        if (!out) {
            error = "cannot write " + temp;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot rename " + temp + " to " + path + ": " + ec.message();
        // A failed rename removes the temporary file as well.
        std::filesystem::remove(temp, ec);
        return false;
    }
    // The program maps the file through this index instead of finding and
    // checking its lines at every start.
    return WriteLineIndex(path, mode, kProduct, error);
}

} // namespace pramik2::dictbuild
