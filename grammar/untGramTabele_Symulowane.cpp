// SPDX-License-Identifier: GPL-3.0-or-later
// Guessed word data: the four guess tables, their text form and the row tests.
#include "grammar/untGramTabele.h"

#include "foundation/Cp1250Lit.h"
#include "foundation/Languages.h"
#include "foundation/StrPrim.h"
#include "foundation/untUtils_Text.h"

#include <array>

namespace pramik2 {

namespace guess_data {
// The table texts, compiled in from the files of grammar/guess.
extern const std::string_view kPolishEndings;
// Polish prefix guessing has a table only when the other language is kLangRussian, while both
// Russian tables serve every partner language (see TableFor).
extern const std::string_view kPolishPrefixesRussian;
extern const std::string_view kRussianEndings;
extern const std::string_view kRussianPrefixes;
} // namespace guess_data

namespace {

// UTF-8 text of a table file into Windows-1250 bytes; false for malformed
// UTF-8 or a character the code page lacks.
bool Utf8ToCp1250Text(std::string_view in, std::string& out) {
    out.clear();
    std::size_t i = 0;
    while (i < in.size()) {
        const auto b0 = static_cast<unsigned char>(in[i]);
        char32_t cp = 0;
        std::size_t extra = 0;
        // Only one- to three-byte sequences are read. A stray continuation byte or the lead of a
        // four-byte sequence (0xF0 and up) lands in the last branch and refuses the whole text, so
        // nothing beyond U+FFFF gets through.
        if (b0 < 0x80)
            cp = b0;
        else if ((b0 & 0xE0) == 0xC0)
            cp = b0 & 0x1F, extra = 1;
        else if ((b0 & 0xF0) == 0xE0)
            cp = b0 & 0x0F, extra = 2;
        else
            return false;
        // Keeps the reads below inside the text: the last continuation byte sits at i + extra, so
        // a two-byte lead as the final byte gives i + 1 == size and fails.
        if (i + extra >= in.size() && extra > 0) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(in[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            // Each continuation byte adds its low six bits: C4 85 gives (0x04 << 6) | 0x05 =
            // 0x105.
            cp = (cp << 6) | (b & 0x3F);
        }
        const int byte = Cp1250ByteOf(cp);
        // One character outside the code page refuses the whole value; nothing is dropped or
        // replaced.
        if (byte < 0) return false;
        out.push_back(static_cast<char>(static_cast<unsigned char>(byte)));
        i += extra + 1;
    }
    return true;
}

// Decimal text goes through TryStrToInt and hex text needs a 0x or 0X prefix. The result counts
// only within lo..hi, though value may already be written when the range check then fails.
bool ParseInt(std::string_view text, long long lo, long long hi, long long& value) {
    if (StartsWithText(text, "0x", true) || StartsWithText(text, "0X", true)) {
        // One to eight hex digits, so v stays at most 0xFFFFFFFF and cannot overflow a long long;
        // "0x" alone is refused.
        if (text.size() < 3 || text.size() > 10) return false;
        long long v = 0;
        for (std::size_t i = 2; i < text.size(); ++i) {
            const char c = text[i];
            int d = -1;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            // Any non-hex character, a sign or a blank included, refuses the text.
            if (d < 0) return false;
            v = v * 16 + d;
        }
        value = v;
    } else if (!TryStrToInt(text, value)) {
        return false;
    }
    return value >= lo && value <= hi;
}

// "1, 14..21, 44" into the members it names, each within lo..hi.
template <typename AddFn> bool ParseNumberList(std::string_view text, int lo, int hi, AddFn add) {
    const ByteSet blanks = ByteSet::Of(" ");
    std::size_t start = 0;
    // Using <= lets the loop reach the item after a trailing comma, which is empty and refused, so
    // "1," fails while "1" passes.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string item = TrimSet(text.substr(start, comma - start), blanks);
        if (item.empty()) {
            // Only a list that is empty or all blank as a whole is accepted; an empty item between
            // commas, as in "1,,2", is refused.
            if (comma == text.size() && start == 0) return true; // an empty list
            return false;
        }
        // An item is one number or a range lo..hi. Both ends are checked against the bounds, and
        // last must not be below first, so "21..14" is refused.
        const std::size_t dots = item.find("..");
        long long first = 0, last = 0;
        if (dots == std::string::npos) {
            if (!ParseInt(item, lo, hi, first)) return false;
            last = first;
        } else if (!ParseInt(std::string_view(item).substr(0, dots), lo, hi, first) ||
                   !ParseInt(std::string_view(item).substr(dots + 2), lo, hi, last) || last < first) {
            return false;
        }
        // Every member of a range is added one by one: "14..21" calls add eight times.
        for (long long n = first; n <= last; ++n) add(static_cast<int>(n));
        start = comma + 1;
    }
    return true;
}

// One key=value field into the row; false with a reason when it is faulty.
bool ApplyField(std::string_view field, TSymulowaneDane& row, std::string& why) {
    // Split at the first '=' only, so a value may itself hold '=', as an old=new pairs list does.
    const std::size_t eq = field.find('=');
    if (eq == std::string_view::npos) {
        why = "field without '='";
        return false;
    }
    const std::string key(field.substr(0, eq));
    std::string_view raw = field.substr(eq + 1);
    // Quotes are stripped only when they stand at both ends; a lone quote stays part of the value.
    if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') raw = raw.substr(1, raw.size() - 2);
    std::string value;
    // Every value is converted, numbers too; ASCII digits pass through unchanged.
    if (!Utf8ToCp1250Text(raw, value)) {
        why = "'" + key + "' is not UTF-8 text of Windows-1250 characters";
        return false;
    }
    auto text = [&](std::string& target) {
        target = value;
        return true;
    };
    auto byte = [&](std::uint8_t& target) {
        long long v = 0;
        if (!ParseInt(value, 0, 255, v)) return false;
        target = static_cast<std::uint8_t>(v);
        return true;
    };
    auto integer = [&](int& target) {
        long long v = 0;
        if (!ParseInt(value, -2147483647LL - 1, 2147483647LL, v)) return false;
        target = static_cast<int>(v);
        return true;
    };
    // Sets accumulate through Add, so a repeated types, types2 or features field adds to the
    // earlier members, while a repeated text or number field keeps the last value.
    bool ok = false;
    // Flags takes 0..0xFFFF, the range of its 16-bit field; the byte fields take 0..255 and the
    // value fields the whole int range.
    if (key == "flags") {
        long long v = 0;
        ok = ParseInt(value, 0, 0xFFFF, v);
        if (ok) row.Flags = static_cast<std::uint16_t>(v);
    } else if (key == "pairs")
        ok = text(row.Pairs);
    else if (key == "cuts")
        ok = text(row.Cuts);
    else if (key == "cut")
        ok = text(row.Cut);
    else if (key == "add")
        ok = text(row.Add);
    else if (key == "lemmas")
        ok = text(row.LemmaEnds);
    else if (key == "note1")
        ok = text(row.Note1);
    else if (key == "note2")
        ok = text(row.Note2);
    else if (key == "note3")
        ok = text(row.Note3);
    else if (key == "types")
        ok = ParseNumberList(value, 0, 255, [&](int n) { row.Types.Add(n); });
    else if (key == "types2")
        ok = ParseNumberList(value, 0, 255, [&](int n) { row.Types2.Add(n); });
    else if (key == "features")
        ok = ParseNumberList(value, 0, static_cast<int>(TCechySlowa::kSize) - 1,
                             [&](int n) { row.Features.Add(n); });
    else if (key == "newtype")
        ok = byte(row.NewType);
    else if (key == "newcode2")
        ok = byte(row.NewCode2);
    else if (key == "typeshift")
        ok = byte(row.TypeShift);
    else if (key == "code2shift")
        ok = byte(row.Code2Shift);
    else if (key == "value1")
        ok = integer(row.Value1);
    else if (key == "value2")
        ok = integer(row.Value2);
    else if (key == "value3")
        ok = integer(row.Value3);
    else {
        // Any key not listed above, a misspelt one included, fails the whole line.
        why = "unknown key '" + key + "'";
        return false;
    }
    if (!ok) why = "bad value of '" + key + "'";
    return ok;
}

// Always yields at least one field. Two tabs in a row or a trailing tab give empty fields, which
// the parser then skips.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return fields;
}

// Indices into the array in TableFor; the order must match the order in which its tables are
// built.
enum TableId {
    kTablePolishEndings,
    kTablePolishPrefixesRussian,
    kTableRussianEndings,
    kTableRussianPrefixes
};

const TSymulowaneDaneTabela* TableFor(int language, int otherLanguage, int kind) {
    // Built once, on the first call, from the four compiled-in texts. Their Errors lists are not
    // read here, so a faulty line only leaves its row default.
    static const std::array<TSymulowaneDaneTabela, 4> tables = {
        ParseSimulatedDataTable(guess_data::kPolishEndings),
        ParseSimulatedDataTable(guess_data::kPolishPrefixesRussian),
        ParseSimulatedDataTable(guess_data::kRussianEndings),
        ParseSimulatedDataTable(guess_data::kRussianPrefixes),
    };
    // Polish ending guessing uses one table whatever the other language.
    if (language == kLangPolish && kind == kGuessByEnding) return &tables[kTablePolishEndings];
    if (language == kLangPolish && kind == kGuessByPrefix && otherLanguage == kLangRussian)
        return &tables[kTablePolishPrefixesRussian];
    if (language == kLangRussian && kind == kGuessByEnding) return &tables[kTableRussianEndings];
    if (language == kLangRussian && kind == kGuessByPrefix) return &tables[kTableRussianPrefixes];
    // Any other language, or a kind other than kGuessByEnding and kGuessByPrefix, has no table.
    return nullptr;
}

} // namespace

TSymulowaneDaneTabela ParseSimulatedDataTable(std::string_view text) {
    TSymulowaneDaneTabela table;
    // Marks rows already given, parallel to Rows, so that a second line for one row is refused.
    std::vector<bool> seen;
    bool haveRows = false;
    int lineNo = 0;
    std::size_t start = 0;
    // A text that ends in a newline yields no extra empty line. lineNo counts comments and blank
    // lines too, so errors name the line of the file.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        // Drops the CR of a CRLF line ending.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Only a '#' in the first column makes a comment.
        if (line.empty() || line.front() == '#') continue;

        auto fail = [&](const std::string& why) {
            table.Errors.push_back("line " + IntToStr(lineNo) + ": " + why);
        };
        const std::vector<std::string_view> fields = SplitTabs(line);
        long long number = 0;
        // fields[0] always exists, because SplitTabs returns at least one field.
        if (fields[0] == "rows") {
            if (haveRows)
                fail("row count given twice");
            else if (fields.size() != 2 || !ParseInt(fields[1], 0, kMaxGuessRows, number))
                fail("row count must be a number 0.." + IntToStr(kMaxGuessRows));
            else {
                haveRows = true;
                // Rows not listed later stay default-constructed rules.
                table.Rows.resize(static_cast<std::size_t>(number));
                seen.assign(static_cast<std::size_t>(number), false);
            }
            continue;
        }
        // A rule before the count has no table to go into; with a count of 0, every rule line
        // fails the next check.
        if (!haveRows) {
            fail("a rule before the row count");
            continue;
        }
        if (!ParseInt(fields[0], 1, static_cast<long long>(table.Rows.size()), number)) {
            fail("row number outside 1.." + IntToStr(static_cast<long long>(table.Rows.size())));
            continue;
        }
        const auto index = static_cast<std::size_t>(number - 1);
        // seen is set only after a row parses, so a faulty first line for a row does not block a
        // later correct one.
        if (seen[index]) {
            fail("row " + IntToStr(number) + " given twice");
            continue;
        }
        // Filled apart from the table, so a faulty line leaves the table untouched.
        TSymulowaneDane row;
        std::string why;
        bool ok = true;
        // Stops at the first faulty field, so only that field is reported for the line.
        for (std::size_t f = 1; f < fields.size() && ok; ++f)
            if (!fields[f].empty()) ok = ApplyField(fields[f], row, why);
        if (!ok) {
            fail(why);
            continue;
        }
        seen[index] = true;
        table.Rows[index] = std::move(row);
    }
    return table;
}

std::uint8_t GuessStrategiesFor(int language, int otherLanguage) {
    constexpr std::uint8_t kEndings = 1u << kGuessByEnding;
    // kEndings is 1 and kBoth is 1 | 4 = 5.
    constexpr std::uint8_t kBoth = kEndings | (1u << kGuessByPrefix);
    if (language == kLangPolish)
        return (otherLanguage >= 1 && otherLanguage <= 4) || otherLanguage == 6 ? kBoth : kEndings;
    // Russian tries both kinds whatever the other language.
    if (language == kLangRussian) return kBoth;
    return 0;
}

int SimulatedDataCount(int language, int otherLanguage, int kind) {
    const TSymulowaneDaneTabela* table = TableFor(language, otherLanguage, kind);
    return table ? static_cast<int>(table->Rows.size()) : 0;
}

const TSymulowaneDane* SimulatedDataRow(int language, int otherLanguage, int kind, int index) {
    const TSymulowaneDaneTabela* table = TableFor(language, otherLanguage, kind);
    // Callers loop from 1 to the count; anything else gets nothing rather than
    // a read outside the table.
    if (!table || index < 1 || index > static_cast<int>(table->Rows.size())) return nullptr;
    return &table->Rows[static_cast<std::size_t>(index - 1)];
}

void GetSimulatedData(int language, int otherLanguage, int kind, TSymulowaneDane& row, int index) {
    // When SimulatedDataRow finds nothing, the caller's row keeps its old contents.
    if (const TSymulowaneDane* found = SimulatedDataRow(language, otherLanguage, kind, index)) row = *found;
}

bool SimulatedDataMatches(int language, int /*otherLanguage*/, std::string_view candidate,
                          const TSymulowaneDane& row, const TZnajdzOpcje& options) {
    // Every flag bit of the row must be set in Options. A row with 0x0100 passes under Options
    // 0x0360 and fails under 0, which InitSearchOptions leaves; SearchOptionsFromSettings always
    // sets 0x0300.
    if ((row.Flags & options.Options) != row.Flags) return false;
    // Only Polish has candidate tests; any other language passes on the flags alone.
    if (language != kLangPolish) return true;
    using namespace pramik2::literals;
    // A capital first letter is fine when the look-up may lower it anyway.
    const bool caseFits = options.IgnoreFirstCase || options.CapitalInitial || StartsLower(candidate);
    // 0x0100 is tested first, so a row with both bits gets only the syllable test.
    if (row.Flags & 0x0100)
        return CountSyllables(candidate, AlphabetOfLanguage(kLangPolish)) >= 1 && caseFits;
    if (row.Flags & 0x0200) {
        static const ByteSet kVowels = ByteSet::Of("AEIOUYaeiouyĄąĘęÓó"_cp);
        // The last character must be one of the listed vowels and the candidate longer than one
        // character, so a lone vowel fails.
        return kVowels.Has(LastChar(candidate)) && Length(candidate) > 1 && caseFits;
    }
    return true;
}

// The body is empty, so every candidate keeps its capitals as found.
void FixGuessedCapitals(int /*language*/, std::string& /*candidate*/, const TSymulowaneDane& /*row*/) {}

} // namespace pramik2
