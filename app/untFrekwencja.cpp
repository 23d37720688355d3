// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untFrekwencja.h"

#include <vector>

#include "dictionary/untSlowniki.h"
#include "dictionary/untTransSlownik.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "foundation/Cp1250Lit.h"
#include "foundation/Utf8.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untZnajdzOpcje.h"

namespace pramik2 {

namespace {

// The tables are written in UTF-8 and used as Windows-1250.
std::string Cp(std::string_view utf8) {
    return Utf8ToCp1250Text(utf8);
}

constexpr int kAdjectiveBase = -1; // "the adjective base codes 81 and 92"

struct RowUtf8 {
    std::string_view ending, replacement;
    int required, newCode;
};

struct Row {
    std::string ending, replacement;
    int required, newCode;
};

constexpr RowUtf8 kEndings[] = {
    {"łby", "ł", 114, 127},
    {"łaby", "ła", 115, 128},
    {"łoby", "ła", 115, 129},
    {"łbym", "ł", 114, 123},
    {"łabym", "ła", 115, 124},
    {"łbyś", "ł", 114, 125},
    {"łabyś", "ła", 115, 126},
    {"libyśmy", "li", 121, 130},
    {"łybyśmy", "ła", 115, 131},
    {"libyście", "li", 121, 132},
    {"łybyście", "ła", 115, 133},
    {"liby", "li", 121, 134},
    {"łyby", "ła", 115, 135},
    {"łam", "ła", 115, 111},
    {"łeś", "łem", 110, 112},
    {"łaś", "ła", 115, 113},
    {"ło", "ła", 115, 116},
    {"liśmy", "li", 121, 117},
    {"łyśmy", "ła", 115, 118},
    {"liście", "li", 121, 119},
    {"łyście", "ła", 115, 120},
    {"sz", "", 103, 102},
    {"my", "", 103, 104},
    {"cie", "", 103, 105},
    {"sz", "", 138, 137},
    {"my", "", 138, 139},
    {"cie", "", 138, 140},
    {"my", "", 107, 108},
    {"cie", "", 107, 109},
    {"że", "", 107, 107},
    {"ący", "ąc", 142, 161},
    {"ąca", "ąc", 142, 162},
    {"ące", "ąc", 142, 163},
    {"ącego", "ąc", 142, 164},
    {"ącej", "ąc", 142, 165},
    {"ącemu", "ąc", 142, 166},
    {"ącą", "ąc", 142, 167},
    {"ącym", "ąc", 142, 168},
    {"ących", "ąc", 142, 169},
    {"ącymi", "ąc", 142, 170},
    {"ący", "ą", 141, 161},
    {"ąca", "ą", 141, 162},
    {"ące", "ą", 141, 163},
    {"ącego", "ą", 141, 164},
    {"ącej", "ą", 141, 165},
    {"ącemu", "ą", 141, 166},
    {"ącą", "ą", 141, 167},
    {"ącym", "ą", 141, 168},
    {"ących", "ą", 141, 169},
    {"ącymi", "ą", 141, 170},
    {"na", "ny", 150, 152},
    {"ta", "ty", 150, 152},
    {"ne", "ny", 150, 153},
    {"te", "ty", 150, 153},
    {"nego", "ny", 150, 154},
    {"tego", "ty", 150, 154},
    {"nej", "ny", 150, 155},
    {"tej", "ty", 150, 155},
    {"nemu", "ny", 150, 156},
    {"temu", "ty", 150, 156},
    {"ną", "ny", 150, 157},
    {"tą", "ty", 150, 157},
    {"nym", "ny", 150, 158},
    {"tym", "ty", 150, 158},
    {"nych", "ny", 150, 159},
    {"tych", "ty", 150, 159},
    {"nymi", "ny", 150, 160},
    {"tymi", "ty", 150, 160},
    {"ami", "om", 56, 12},
    {"ach", "om", 56, 57},
    {"ym", "y", kAdjectiveBase, 88},
    {"im", "i", kAdjectiveBase, 88},
    {"ych", "y", kAdjectiveBase, 89},
    {"ich", "i", kAdjectiveBase, 89},
    {"ymi", "y", kAdjectiveBase, 90},
    {"imi", "i", kAdjectiveBase, 90},
    {"iego", "i", kAdjectiveBase, 84},
    {"lego", "li", kAdjectiveBase, 84},
    {"ego", "y", kAdjectiveBase, 84},
    {"iemu", "i", kAdjectiveBase, 86},
    {"lemu", "li", kAdjectiveBase, 86},
    {"emu", "y", kAdjectiveBase, 86},
    {"iej", "i", kAdjectiveBase, 85},
    {"lej", "li", kAdjectiveBase, 85},
    {"ej", "y", kAdjectiveBase, 85},
    {"cia", "cie", 181, 182},
    {"nia", "nie", 181, 182},
    {"ciu", "cie", 181, 183},
    {"niu", "nie", 181, 183},
    {"ciem", "cie", 181, 184},
    {"niem", "nie", 181, 184},
    {"ciom", "cie", 181, 186},
    {"niom", "nie", 181, 186},
    {"ciami", "cie", 181, 187},
    {"niami", "nie", 181, 187},
    {"ciach", "cie", 181, 188},
    {"niach", "nie", 181, 188},
};
static_assert(std::size(kEndings) == 97);

constexpr RowUtf8 kParticiples[] = {
    {"ący", "ąc", 142, 161},   {"ąca", "ąc", 142, 162},   {"ące", "ąc", 142, 163},  {"ącego", "ąc", 142, 164},
    {"ącej", "ąc", 142, 165},  {"ącemu", "ąc", 142, 166}, {"ącą", "ąc", 142, 167},  {"ącym", "ąc", 142, 168},
    {"ących", "ąc", 142, 169}, {"ącymi", "ąc", 142, 170}, {"na", "ny", 150, 152},   {"ta", "ty", 150, 152},
    {"ne", "ny", 150, 153},    {"te", "ty", 150, 153},    {"nego", "ny", 150, 154}, {"tego", "ty", 150, 154},
    {"nej", "ny", 150, 155},   {"tej", "ty", 150, 155},   {"nemu", "ny", 150, 156}, {"temu", "ty", 150, 156},
    {"ną", "ny", 150, 157},    {"tą", "ty", 150, 157},    {"nym", "ny", 150, 158},  {"tym", "ty", 150, 158},
    {"nych", "ny", 150, 159},  {"tych", "ty", 150, 159},  {"nymi", "ny", 150, 160}, {"tymi", "ty", 150, 160},
    {"ie", "ia", 182, 181},    {"iu", "ia", 182, 183},    {"iem", "ia", 182, 184},  {"iom", "ia", 182, 186},
    {"iami", "ia", 182, 187},  {"iach", "ia", 182, 188},
};
static_assert(std::size(kParticiples) == 34);

constexpr std::string_view kVerbPrefixes[] = {"za", "po", "na", "przy", "roz"};

struct EndingCode {
    std::string_view ending;
    int code;
};
constexpr EndingCode kComparativeEndings[] = {{"szy", 81},   {"si", 91},    {"sza", 82},   {"sze", 83},
                                              {"szego", 84}, {"szej", 85},  {"szemu", 86}, {"szą", 87},
                                              {"szym", 88},  {"szych", 89}, {"szymi", 90}};
constexpr std::pair<std::string_view, std::string_view> kComparativeStems[] = {
    {"śniejszy", "sny"}, {"źniejszy", "zny"}, {"niejszy", "ny"},
    {"wiejszy", "wy"},   {"lszy", "ły"},      {"szy", "y"}};
constexpr std::pair<std::string_view, std::string_view> kAdverbEndings[] = {
    {"śnie", "sny"}, {"sznie", "szny"}, {"cznie", "czny"}, {"źnie", "zny"}, {"nie", "ny"},
    {"le", "ły"},    {"wo", "wy"},      {"e", "y"},        {"o", "y"}};
constexpr EndingCode kRelationalEndings[] = {{"owy", 81},   {"owa", 82},   {"owe", 83}, {"owego", 84},
                                             {"owej", 85},  {"owemu", 86}, {"ową", 87}, {"owym", 88},
                                             {"owych", 89}, {"owymi", 90}};

std::vector<Row> Converted(const RowUtf8* rows, std::size_t n) {
    std::vector<Row> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back({Cp(rows[i].ending), Cp(rows[i].replacement), rows[i].required, rows[i].newCode});
    return out;
}

const std::vector<Row>& EndingRows() {
    static const std::vector<Row> rows = Converted(kEndings, std::size(kEndings));
    return rows;
}
const std::vector<Row>& ParticipleRows() {
    static const std::vector<Row> rows = Converted(kParticiples, std::size(kParticiples));
    return rows;
}

bool EndsWith(std::string_view t, std::string_view e) {
    return t.size() >= e.size() && t.substr(t.size() - e.size()) == e;
}
bool StartsWith(std::string_view t, std::string_view p) {
    return t.substr(0, p.size()) == p;
}

std::string ReplaceEnd(std::string_view t, std::size_t n, std::string_view by) {
    return std::string(t.substr(0, t.size() - n)) + std::string(by);
}

ByteSet AllowedOf(int required) {
    return required == kAdjectiveBase ? ByteSet{81, 92} : ByteSet{required};
}

const ByteSet kVerbCodes = ByteSet::Range(100, 149);
const ByteSet kAdjectiveCodes = ByteSet::Range(81, 92);

// Step 1 over a selection of rows; t is the word at every row.
bool TryRows(TTransSlownikOdwolan& index, std::string_view t, bool flag, bool verbsOnly, std::string& base) {
    for (const Row& row : EndingRows()) {
        if (verbsOnly && !kVerbCodes.Has(row.required)) continue;
        if (row.ending.size() >= t.size() || !EndsWith(t, row.ending)) continue;
        const std::string candidate = ReplaceEnd(t, row.ending.size(), row.replacement);
        if (LookUpInFormIndex(index, candidate, AllowedOf(row.required), row.newCode, flag, base))
            return true;
    }
    return false;
}

} // namespace

bool LookUpInFormIndex(TTransSlownikOdwolan& index, std::string_view text, const ByteSet& allowed,
                       int newCode, bool flag, std::string& base) {
    base.clear();
    TZnajdzOpcje r;
    InitSearchOptions(text, flag, r);
    if (!index.FindReferences(r)) {
        index.References.Clear();
        return false;
    }
    auto& refs = index.References;
    for (int i = refs.Count() - 1; i >= 0; --i)
        if (!allowed.Has(static_cast<int>(refs.GetItem(i)->Code1))) refs.Delete(i);
    if (refs.Count() == 0) return false;
    if (newCode != 0)
        for (auto& ref : refs.Items) ref->Code1 = static_cast<unsigned char>(newCode);
    base = refs.GetItem(0)->Lemma;
    return !base.empty();
}

bool GuessPolishBaseForm(TTransSlownikOdwolan& index, std::string_view word, bool flag, bool firstStepOnly,
                         std::string& base) {
    base.clear();
    // 1. the ending table
    if (TryRows(index, word, flag, false, base)) return true;
    if (firstStepOnly) return false;

    // 2. verb prefixes: the prefix dropped, then the verb rows on the rest
    {
        std::string t(word);
        for (std::string_view prefix : kVerbPrefixes) {
            if (!StartsWith(t, prefix) || t.size() <= prefix.size()) continue;
            t.erase(0, prefix.size());
            if (LookUpInFormIndex(index, t, kVerbCodes, 0, flag, base)) return true;
            bool rowMatched = false;
            for (const Row& row : EndingRows()) {
                if (!kVerbCodes.Has(row.required)) continue;
                if (row.ending.size() >= t.size() || !EndsWith(t, row.ending)) continue;
                rowMatched = true;
                const std::string candidate = ReplaceEnd(t, row.ending.size(), row.replacement);
                if (LookUpInFormIndex(index, candidate, AllowedOf(row.required), row.newCode, flag, base))
                    return true;
                t = std::string(word);
            }
            (void)rowMatched;
        }
    }

    // 3. comparatives
    {
        std::string t(word);
        const std::string szej = Cp("szej");
        if (t.size() >= 3 && !EndsWith(t, szej) && EndsWith(t, "ej")) {
            t = ReplaceEnd(t, 2, "e");
            if (LookUpInFormIndex(index, t, ByteSet{200}, 0, flag, base)) return true;
            if (EndsWith(t, "nie")) {
                t = ReplaceEnd(t, 3, "no");
                if (LookUpInFormIndex(index, t, ByteSet{200}, 0, flag, base)) return true;
            }
        } else {
            for (const auto& [endingUtf8, code] : kComparativeEndings) {
                const std::string ending = Cp(endingUtf8);
                if (ending.size() >= t.size() || !EndsWith(t, ending)) continue;
                t = ReplaceEnd(t, ending.size(), Cp("szy"));
                for (const auto& [stemUtf8, byUtf8] : kComparativeStems) {
                    const std::string stem = Cp(stemUtf8);
                    if (!EndsWith(t, stem)) continue;
                    t = ReplaceEnd(t, stem.size(), Cp(byUtf8));
                    break;
                }
                if (LookUpInFormIndex(index, t, kAdjectiveCodes, code, flag, base)) return true;
                break;
            }
        }
    }

    // 4. adverbs
    {
        const std::string t(word);
        if (t.size() > 2) {
            for (const auto& [leftUtf8, rightUtf8] : kAdverbEndings) {
                const std::string left = Cp(leftUtf8);
                if (!EndsWith(t, left)) continue;
                if (LookUpInFormIndex(index, ReplaceEnd(t, left.size(), Cp(rightUtf8)), kAdjectiveCodes, 200,
                                      flag, base))
                    return true;
                break;
            }
        }
    }

    // 5. relational adjectives: the noun they are made from
    {
        std::string t(word);
        ByteSet nouns{1, 2, 15, 16};
        nouns.AddRange(19, 28);
        for (const auto& [endingUtf8, code] : kRelationalEndings) {
            const std::string ending = Cp(endingUtf8);
            if (ending.size() >= t.size() || !EndsWith(t, ending)) continue;
            t = ReplaceEnd(t, ending.size(), "a");
            if (LookUpInFormIndex(index, t, nouns, code, flag, base)) return true;
            t = ReplaceEnd(t, 1, "u");
            if (LookUpInFormIndex(index, t, ByteSet{2, 19}, 0, flag, base)) return true;
        }
    }

    // 6. superlatives
    if (word.size() > 3 && StartsWith(word, "naj")) {
        std::string inner;
        if (GuessPolishBaseForm(index, word.substr(3), flag, false, inner)) {
            ByteSet allowed = kAdjectiveCodes;
            allowed.Add(200);
            if (LookUpInFormIndex(index, inner, allowed, 0, flag, base)) return true;
        }
        base.clear();
    }

    // 7. negation
    if (word.size() > 3 && StartsWith(word, "nie"))
        return GuessPolishBaseForm(index, word.substr(3), flag, false, base);
    base.clear();
    return false;
}

bool DeriveParticipleReferences(TTransSlownikOdwolan& index, std::string_view word) {
    for (const Row& row : ParticipleRows()) {
        if (!EndsWith(word, row.ending)) continue;
        const std::string candidate = ReplaceEnd(word, row.ending.size(), row.replacement);
        TZnajdzOpcje r;
        InitSearchOptions(candidate, false, r);
        if (!index.FindReferences(r)) return false;
        auto& refs = index.References;
        for (int i = refs.Count() - 1; i >= 0; --i) {
            TOdwolanie* ref = refs.GetItem(i);
            if (ref->Code1 != row.required) {
                refs.Delete(i);
                continue;
            }
            ref->Code1 = static_cast<unsigned char>(row.newCode);
            ref->Form = std::string(word);
        }
        return refs.Count() > 0;
    }
    return false;
}

namespace {

bool IsWordByte(unsigned char c) {
    return IsLetterOrDigit(c);
}

// The end of the next word after position i (on a blank: past the
// characters that are neither letters nor digits and the letters and digits
// that follow; else one character).
std::size_t GrowByWord(std::string_view text, std::size_t i) {
    if (i >= text.size()) return i;
    if (text[i] != ' ') return i + 1;
    ++i;
    while (i < text.size() && !IsWordByte(static_cast<unsigned char>(text[i]))) ++i;
    while (i < text.size() && IsWordByte(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

std::string SingleBlanks(std::string_view s) {
    std::string out;
    for (char c : s)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out.push_back(c);
    return out;
}

int LongestIn(TTransSlownik& d, std::string_view text, std::size_t firstEnd, bool flag) {
    if (d.Count() == 0) return 0;
    std::size_t end = firstEnd;
    std::string candidate = SingleBlanks(text.substr(0, end));
    TZnajdzOpcje r;
    InitSearchOptions(candidate, flag, r);
    int position = -1;
    int best = 0;
    if (d.FindNearest(r, position)) best = static_cast<int>(candidate.size());
    while (position >= 0 && end < text.size()) {
        end = GrowByWord(text, end);
        candidate = SingleBlanks(text.substr(0, end));
        InitSearchOptions(candidate, flag, r);
        if (d.FindPrefixFrom(r, position)) best = static_cast<int>(candidate.size());
    }
    return best;
}

} // namespace

int FindLongestPhrase(TTransSlownik* user, TTransSlownik* index, TTransSlownik* main, std::string_view text,
                      bool flag) {
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) return 0;
    const std::size_t firstEnd = GrowByWord(text, blank);
    for (TTransSlownik* d : {user, index, main}) {
        if (!d) continue;
        if (const int n = LongestIn(*d, text, firstEnd, flag)) return n;
    }
    return 0;
}

int FindLongestPhrase(TTransSlownik* index, TTransSlownik* main, std::string_view text, bool flag) {
    return FindLongestPhrase(Dictionaries().UserDictionary.get(), index, main, text, flag);
}

} // namespace pramik2
