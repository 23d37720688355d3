// SPDX-License-Identifier: GPL-3.0-or-later
// `coverage`: the share of the words of a text (or of a frequency list) whose
// lemma has an entry in the main dictionary of the direction from their language.
#include "dictionary/untLinieSlownika.h"
#include "dictionary/untStart.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikKolokacji.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "engine/untTransDoslowne.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Russian.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untZnajdzOpcje.h"
#include "morphology/untGenRusFunkcje.h"
#include "tools/pramik2-tool/CodePageIo.h"
#include "tools/pramik2-tool/ProgramFolder.h"
#include "tools/pramik2-tool/ToolCommand.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace pramik2::tool {

namespace {

bool IsWordChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x400 && c <= 0x4FF) || c == 0x301;
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The letter runs of text: a frequency list's words.
std::vector<std::u16string> Words(std::u16string_view text) {
    std::vector<std::u16string> words;
    std::u16string w;
    for (char16_t c : text) {
        if (IsWordChar(c)) {
            if (c != 0x301) w += c;
        } else if (!w.empty()) {
            words.push_back(std::move(w));
            w.clear();
        }
    }
    if (!w.empty()) words.push_back(std::move(w));
    return words;
}

// Text as the verbatim-token functions read it: ASCII as typed, any other
// letter as a byte above ASCII (a letter to them), anything else as a control
// byte. One byte a character, so positions carry over.
std::string Shadow(std::u16string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char16_t c : text) s += c < 0x80 ? static_cast<char>(c) : IsWordChar(c) ? '\xC0' : '\x01';
    return s;
}

bool Ascii(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

bool Cyrillic(char16_t c) {
    return c >= 0x400 && c <= 0x4FF;
}
bool UpperLetter(char16_t c) {
    return LowerCharWide(c) != c;
}
bool LowerLetter(char16_t c) {
    return UpperCharWide(c) != c;
}

// A letter of a word of Polish text that Polish does not write (the ö of
// Böger, the é of Béziera): the translation keeps such a word in the letters
// it came in.
bool LetterPolishLacks(char16_t c) {
    static constexpr std::u16string_view kPolish = u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    return c >= 0x80 && IsWordChar(c) && c != 0x301 && kPolish.find(c) == std::u16string_view::npos;
}

// Whether a capital in the line says nothing of names: a line in capitals,
// or one whose longer words all begin with one (a title, a menu item).
bool CapitalsSayNothing(std::u16string_view text) {
    if (std::none_of(text.begin(), text.end(), LowerLetter)) return true;
    int longer = 0;
    for (const std::u16string& w : Words(text)) {
        if (w.size() < 4) continue;
        if (!UpperLetter(w.front())) return false;
        ++longer;
    }
    return longer >= 2;
}

// Whether the word at text[at] opens a sentence: nothing but blanks, opening
// quotes, brackets, dashes and bullets before it since the line's start or
// the end of a sentence or a colon.
bool OpensSentence(std::u16string_view text, std::size_t at) {
    static constexpr std::u16string_view kOpening = u" \t\"'([{«„“‘‚-–—•*\u00A0";
    while (at > 0 && kOpening.find(text[at - 1]) != std::u16string_view::npos) --at;
    return at == 0 || std::u16string_view(u".!?:…").find(text[at - 1]) != std::u16string_view::npos;
}

// A word of running text, and what the translation does with it when no
// entry has it: a word the translation carries over as typed (a Latin word in
// Russian text, an identifier or a word spelt unlike Polish in Polish text) is
// no unknown word of the language.
struct RunningWord {
    std::u16string Text;
    bool KeptWithoutEntry = false;
    // A hyphenated word, looked up whole first as the translation does; its
    // Parts words follow it and count when the whole has no entry.
    int Parts = 0;
    // The first part of a hyphenated word (biało in biało-czerwony), which
    // the translation reads as an adjective in its -o form.
    bool CompoundFirst = false;
    // A full stop follows the word: an abbreviation's entry is written with
    // it (знач., rozkł.), and the translation looks the word up with it first.
    bool DotAfter = false;
    // The ending in brackets right after the word ("файл(ов)"): the
    // translation reads the word in its form with that ending when the
    // dictionary knows that form, and the ending is no word of its own.
    std::u16string Ending;
    // A capital inside a sentence of ordinary case: without an entry the
    // word is a name, which the translation writes in the other alphabet.
    bool NamePlace = false;
    // Only blanks part the word from the word before it in the same line, so
    // the two may make one multiword headword (po prostu, на лету).
    bool SpaceBefore = false;
};

// The bracketed ending at text[i] ("(ов)", "(-ов)", "(i)") after a word of
// four letters or more (three are a function of mathematics as often, sin(a)):
// one to three lower-case letters of the alphabet of the word before it,
// closed with no letter after; empty when there is none.
std::u16string BracketedEnding(std::u16string_view text, std::size_t i, std::u16string_view word,
                               std::size_t& end) {
    const std::size_t n = text.size();
    if (i >= n || text[i] != u'(' || word.size() < 4) return {};
    std::size_t k = i + 1;
    if (k < n && text[k] == u'-') ++k;
    const std::size_t first = k;
    const bool cyrillic = word.back() >= 0x400;
    while (k < n && IsWordChar(text[k]) && text[k] != 0x301 && LowerCharWide(text[k]) == text[k] &&
           (text[k] >= 0x400) == cyrillic)
        ++k;
    if (k == first || k - first > 3 || k >= n || text[k] != u')' || (k + 1 < n && IsWordChar(text[k + 1])))
        return {};
    end = k + 1;
    return std::u16string(text.substr(first, k - first));
}

// The running words of a line, and the tokens the translation carries over
// character for character (placeholders, markup, escapes, options, paths,
// addresses, identifiers with digits or underscores). Letters split by a
// keyboard accelerator ("Za&pisz", "&Plik") are one word, as the translation
// reads them.
void SplitRunningText(std::u16string_view text, bool russian, TTransSlownikKategorii* categories,
                      std::vector<RunningWord>& words, std::vector<std::u16string>& kept) {
    const std::string shadow = Shadow(text);
    const std::size_t n = text.size();
    const bool namesByCapital = !CapitalsSayNothing(text);
    // w is a view into text.
    auto namePlace = [&](std::u16string_view w) {
        return namesByCapital && w.size() > 1 && UpperLetter(w.front()) &&
               std::any_of(w.begin() + 1, w.end(), LowerLetter) &&
               !OpensSentence(text, static_cast<std::size_t>(w.data() - text.data()));
    };
    auto nameChar = [&](std::size_t k) { return IsWordChar(text[k]) || IsDigit(text[k]) || text[k] == u'_'; };
    auto letterAt = [&](std::size_t k) { return k < n && IsWordChar(text[k]); };
    auto keptWithoutEntry = [&](std::u16string_view w) {
        if (russian) return false;
        if (std::any_of(w.begin(), w.end(), LetterPolishLacks)) return true;
        const std::string s = Shadow(w);
        // A name inflected without an apostrophe (Windowsa) is written as
        // its stem, as the translation writes it.
        return LooksLikeIdentifier(s) || KeptAsTypedInPolish(s, categories) ||
               !NamedLoan(s, categories).Name.empty() || !EnglishLoan(s, categories).Name.empty() ||
               s.find('&') != std::string::npos;
    };
    // w is a view into text.
    auto dotAfter = [&](std::u16string_view w) {
        const auto end = static_cast<std::size_t>(w.data() - text.data()) + w.size();
        return end < n && text[end] == u'.';
    };
    // Where the last word added from this line ends; npos before the first.
    std::size_t lastEnd = std::u16string_view::npos;
    auto addWord = [&](std::u16string_view w, bool keptAsTyped, bool dot, bool name) {
        std::u16string clean;
        for (char16_t c : w)
            if (c != 0x301) clean += c;
        if (clean.empty()) return;
        // Only a view into text has a place in it (a word joined across its
        // accelerator mark is a copy).
        const bool inText = w.data() >= text.data() && w.data() + w.size() <= text.data() + n;
        bool blanksBefore = false;
        if (inText) {
            const auto start = static_cast<std::size_t>(w.data() - text.data());
            blanksBefore = lastEnd != std::u16string_view::npos && lastEnd < start &&
                           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(lastEnd),
                                       text.begin() + static_cast<std::ptrdiff_t>(start),
                                       [](char16_t c) { return c == u' ' || c == u'\u00A0'; });
            lastEnd = start + w.size();
        } else {
            lastEnd = std::u16string_view::npos;
        }
        words.push_back({std::move(clean), keptAsTyped, 0, false, dot, {}, name, blanksBefore});
    };
    auto addLetterPieces = [&](std::u16string_view run) {
        std::vector<std::u16string> pieces = Words(run);
        for (std::size_t k = 0; k < pieces.size(); ++k)
            addWord(pieces[k], keptWithoutEntry(pieces[k]), k + 1 == pieces.size() && dotAfter(run), false);
    };
    std::size_t i = 0;
    while (i < n) {
        const bool wordStart = i == 0 || !nameChar(i - 1);
        int m = VerbatimTokenLength(std::string_view(shadow).substr(i), wordStart);
        // A word with a letter the Polish code page cannot hold as typed
        // (Tōkyō, déjà) is written as it came.
        if (m == 0 && wordStart && !russian) m = ForeignLettersWordLength(text.substr(i), 0);
        // In Russian text a placeholder is typed in Latin letters: "%с" with
        // a Cyrillic letter is a word. A tag's attributes may be in any
        // alphabet; its name may not.
        if (m > 0 && russian && !Ascii(text.substr(i, text[i] == u'<' ? 2 : static_cast<std::size_t>(m))))
            m = 0;
        if (m > 0) {
            // A number read as a file name or a version is no word either way.
            const std::u16string_view token = text.substr(i, static_cast<std::size_t>(m));
            if (IsDigit(token.front()) &&
                std::none_of(token.begin(), token.end(), [](char16_t c) { return IsWordChar(c); })) {
                i += static_cast<std::size_t>(m);
                continue;
            }
            kept.emplace_back(token);
            i += static_cast<std::size_t>(m);
            continue;
        }
        const bool markedStart = (text[i] == u'&' || text[i] == u'_') && wordStart && letterAt(i + 1);
        if (!nameChar(i) && !markedStart) {
            ++i;
            continue;
        }
        std::size_t e = i + 1;
        // A Russian word and a Latin one written together are two words, as
        // the translation cuts them (дляlibreoffice).
        while (e < n && (nameChar(e) || (text[e] == u'&' && letterAt(e + 1))) &&
               !(russian && ScriptChangesAt(text, e)))
            ++e;
        std::u16string_view run = text.substr(i, e - i);
        i = e;
        if (markedStart) run.remove_prefix(1);
        if (std::none_of(run.begin(), run.end(), [](char16_t c) { return IsWordChar(c); })) continue;
        // Latin letters in Russian text (café too) are written as typed,
        // entry or not; looked up they would meet Russian words through the
        // transliteration ("s" as "с").
        if (russian && std::none_of(run.begin(), run.end(), Cyrillic)) {
            kept.emplace_back(run);
            continue;
        }
        if (std::all_of(run.begin(), run.end(), [](char16_t c) { return IsWordChar(c); })) {
            std::vector<std::u16string_view> parts{run};
            std::size_t j = i;
            // Parts joined by a hyphen, or by a dot between letters (a
            // spreadsheet function name such as БЕТА.РАСП is one dictionary
            // word), are looked up whole first as the translation does.
            while (j + 1 < n && (text[j] == u'-' || text[j] == u'.') && letterAt(j + 1)) {
                std::size_t k = j + 1;
                while (k < n && IsWordChar(text[k])) ++k;
                const std::u16string_view part = text.substr(j + 1, k - j - 1);
                if ((k < n && nameChar(k)) || (russian && Ascii(part))) break;
                parts.push_back(part);
                j = k;
            }
            if (parts.size() > 1) {
                const auto start = static_cast<std::size_t>(run.data() - text.data());
                std::u16string whole;
                for (char16_t c : text.substr(start, j - start))
                    if (c != 0x301) whole += c;
                words.push_back({std::move(whole),
                                 false,
                                 static_cast<int>(parts.size()),
                                 false,
                                 dotAfter(text.substr(start, j - start)),
                                 {}});
                i = j;
            }
            const std::size_t firstPart = words.size();
            for (std::u16string_view part : parts)
                addWord(part, keptWithoutEntry(part), dotAfter(part), namePlace(part));
            std::size_t end = 0;
            if (parts.size() == 1 && words.size() > firstPart) {
                words.back().Ending = BracketedEnding(text, i, run, end);
                if (!words.back().Ending.empty()) i = end;
            }
            if (parts.size() > 1 && words.size() > firstPart)
                words[firstPart].CompoundFirst =
                    run.data() + run.size() < text.data() + n && run.data()[run.size()] == u'-';
            continue;
        }
        const std::string s = Shadow(run);
        const bool digits = std::any_of(run.begin(), run.end(), IsDigit);
        const int mark = digits ? -1 : AcceleratorInside(s);
        if (mark >= 0) {
            // Without an entry the run keeps its mark, and a name with an
            // underscore or an ampersand is an identifier.
            std::u16string joined(run);
            joined.erase(static_cast<std::size_t>(mark), 1);
            addWord(joined, keptWithoutEntry(run), dotAfter(run), false);
        } else if (Ascii(run) && LooksLikeIdentifier(s)) {
            kept.emplace_back(run);
        } else {
            addLetterPieces(run);
        }
    }
}

} // namespace

int RunCoverage(const Args& args, ToolIo& io) {
    Args rest = args;
    std::string dir, program;
    if (!TakeOption(rest, "dir", dir) || (dir != "ru-pl" && dir != "pl-ru"))
        throw UsageError("--dir ru-pl|pl-ru is required");
    TakeOption(rest, "program", program);
    std::string topText;
    const long long top = TakeOption(rest, "top", topText) ? ParseIntArg("--top", topText) : 0;
    const bool missing = TakeFlag(rest, "missing");
    const bool listRead = TakeFlag(rest, "read");
    const bool listKept = TakeFlag(rest, "kept");
    const bool listNames = TakeFlag(rest, "names");
    RejectUnknownOptions(rest);
    if (rest.size() != 1) throw UsageError("give exactly one FILE");
    const int language = dir == "ru-pl" ? 6 : 0;

    std::ifstream in(rest[0], std::ios::binary);
    if (!in) {
        io.err << "cannot read " << rest[0] << "\n";
        return 1;
    }
    const std::vector<std::string> lines = ReadLines(in);
    // A frequency list has one word per line, maybe followed by a number; it
    // counts each listed word once. Any other file is running text.
    bool list = !lines.empty();
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        std::string a, b, c;
        fields >> a >> b >> c;
        if (!c.empty() || (!b.empty() && b.find_first_not_of("0123456789") != std::string::npos)) {
            list = false;
            break;
        }
    }
    const std::string folder = ToolProgramFolder(program);
    StartUp({.Mode = language == 6 ? 1 : 2, .ReadSettings = false, .MakeDictionaries = false});
    const auto path = [&](const char* name) { return (std::filesystem::path(folder) / name).string(); };
    // The Polish category list names the words the translation keeps as typed.
    TLinieSlownika categoryLines;
    TTransSlownikKategorii categories(kKindCategories, kCodecOtherList, language, language, '=', ',');
    const bool withCategories = language == 0 && !folder.empty() &&
                                std::filesystem::exists(path("pol2.skt")) &&
                                categoryLines.LoadFromFile(path("pol2.skt"), kCodecOtherList);
    if (withCategories) categories.BindLines(&categoryLines);
    std::vector<RunningWord> words;
    std::vector<std::u16string> kept;
    std::size_t lineNumber = 0;
    for (const std::string& line : lines) {
        ++lineNumber;
        std::u16string wide;
        if (!Utf8ToUtf16(line, wide)) {
            // A figure over part of the text would be taken for the whole.
            io.err << "line " << lineNumber << " of the text is not UTF-8\n";
            return 1;
        }
        // Letters written with a combining mark are read as the letters, as
        // the translation reads them; the soft hyphen left in the mark's place,
        // like any other, is no break in a word.
        wide = language == 6 ? FoldCyrillicCombiningMarks(wide) : FoldPolishCombiningMarks(wide);
        std::erase(wide, u'\u00AD');
        if (list) {
            // A listed word is a word of the language, whatever its shape.
            std::vector<std::u16string> w = Words(wide);
            if (!w.empty()) words.push_back({std::move(w.front()), false, 0, false, false, {}});
            if (top > 0 && static_cast<long long>(words.size()) >= top) break;
        } else {
            SplitRunningText(wide, language == 6, withCategories ? &categories : nullptr, words, kept);
        }
    }

    TLinieSlownika mainLines, indexLines;
    const char* mainName = language == 6 ? "ruspol2.sg" : "polrus2.sg";
    const char* indexName = language == 6 ? "rus2.so" : "pol2.so";
    if (folder.empty() || !mainLines.LoadFromFile(path(mainName), kCodecMainDictionary) ||
        !indexLines.LoadFromFile(path(indexName), kCodecFormIndex)) {
        io.err << "cannot read " << mainName << " and " << indexName << " in the program folder '" << folder
               << "'\n";
        return 1;
    }
    ReportDamagedLines(io, path(mainName), mainLines);
    ReportDamagedLines(io, path(indexName), indexLines);
    auto main = MakeMainFormatDictionary(kKindMain, language, language == 6 ? 0 : 6);
    main->BindLines(&mainLines);
    TTransSlownikOdwolan index(kKindFormIndex, kCodecFormIndex, language, language == 6 ? 0 : 6, '\\');
    index.BindLines(&indexLines);

    auto hasEntry = [&](const std::string& headword) {
        TZnajdzOpcje r;
        FillSearchOptions(headword, {.IgnoreFirstCase = true, .AllCapitals = true}, r);
        return main->Find(r);
    };
    // The lemma of the first reference of text that leads to an entry; empty
    // when none does. With analyse, a form the index lacks goes through the
    // guess rules the translation uses for it.
    auto lemmaWithEntry = [&](const std::string& text, bool analyse) {
        TZnajdzOpcje r;
        FillSearchOptions(text, {.IgnoreFirstCase = true, .AllCapitals = true, .AnalyseUnknown = analyse}, r);
        if (index.FindReferences(r))
            for (const auto& ref : index.References.Items)
                if (hasEntry(ref->Lemma)) return ref->Lemma;
        return std::string();
    };
    auto withEntry = [&](const RunningWord& running) {
        const std::u16string& w = running.Text;
        if (running.DotAfter && (hasEntry(WideToText(LowerCaseWide(w) + u'.', language)) ||
                                 hasEntry(WideToText(w + u'.', language))))
            return true;
        const std::string text = WideToText(LowerCaseWide(w), language);
        // An acronym's entry is in capitals (ГБ, ЦП): the typed text finds it.
        const std::string typed = WideToText(w, language);
        return hasEntry(text) || !lemmaWithEntry(text, false).empty() ||
               (typed != text && (hasEntry(typed) || !lemmaWithEntry(typed, false).empty()));
    };
    // The adjective whose -o form w is, as the translation finds it for the
    // first part of a hyphenated word (biało: biały, polsko: polski); empty
    // when none has an entry.
    auto compoundAdjective = [&](const std::u16string& w) {
        const std::string text = WideToText(LowerCaseWide(w), language);
        for (const auto& [ending, replacement] : {std::pair<std::string_view, std::string_view>{"ko", "ki"},
                                                  {"go", "gi"},
                                                  {"lo", "li"},
                                                  {"io", "i"},
                                                  {"o", "y"}}) {
            if (text.size() <= ending.size() || !text.ends_with(ending)) continue;
            const std::string adjective =
                text.substr(0, text.size() - ending.size()) + std::string(replacement);
            if (hasEntry(adjective)) return adjective;
            return lemmaWithEntry(adjective, false);
        }
        return std::string();
    };
    // A word in capitals that runs two words with entries together (ИМЯФАЙЛА,
    // NAZWAPLIKU), cut as the translation cuts it: parts of four letters
    // or more, each a form the index holds; or a three-letter headword at
    // one end only, not a form of another word, and a rest of five letters
    // or more. Their lemmas, empty when none.
    auto ownHeadword = [&](const std::u16string& part) {
        const std::string lemma = lemmaWithEntry(WideToText(part, language), false);
        std::string plain;
        for (const char c : lemma) plain += static_cast<char>(UnstressRusChar(static_cast<unsigned char>(c)));
        return !lemma.empty() && plain == WideToText(part, language);
    };
    auto joinedCapitals = [&](const std::u16string& w) {
        const std::u16string lower = LowerCaseWide(w);
        if (w.size() < 7 || lower == w || UpperCaseWide(w) != w ||
            !std::all_of(w.begin(), w.end(), [](char16_t c) { return IsWordChar(c); }))
            return std::string();
        for (std::size_t k = 4; k + 4 <= w.size(); ++k) {
            const std::string a = lemmaWithEntry(WideToText(lower.substr(0, k), language), false);
            if (a.empty()) continue;
            const std::string b = lemmaWithEntry(WideToText(lower.substr(k), language), false);
            if (!b.empty()) return a + "+" + b;
        }
        if (w.size() < 8) return std::string();
        const std::size_t n = lower.size();
        const bool atStart = ownHeadword(lower.substr(0, 3)) &&
                             !lemmaWithEntry(WideToText(lower.substr(3), language), false).empty();
        const bool atEnd = ownHeadword(lower.substr(n - 3)) &&
                           !lemmaWithEntry(WideToText(lower.substr(0, n - 3), language), false).empty();
        if (atStart == atEnd) return std::string();
        const std::size_t cut = atStart ? 3 : n - 3;
        return lemmaWithEntry(WideToText(lower.substr(0, cut), language), false) + "+" +
               lemmaWithEntry(WideToText(lower.substr(cut), language), false);
    };
    // Russian words run together each with its capital (НоваяСеть), cut as
    // the translation cuts them: at each capital, the last part of four
    // letters or more, the others of five, each a form the index holds.
    auto camelCase = [&](const std::u16string& w) {
        const auto upper = [](char16_t c) {
            return LowerCaseWide(std::u16string(1, c)) != std::u16string(1, c);
        };
        if (language != 6 || w.size() < 9 || !upper(w[0]) ||
            !std::all_of(w.begin(), w.end(), [](char16_t c) { return IsWordChar(c); }))
            return std::string();
        std::vector<std::size_t> cuts;
        for (std::size_t k = 1; k < w.size(); ++k) {
            if (!upper(w[k])) continue;
            if (upper(w[k - 1])) return std::string();
            cuts.push_back(k);
        }
        if (cuts.empty()) return std::string();
        cuts.push_back(w.size());
        std::string lemmas;
        std::size_t from = 0;
        for (const std::size_t to : cuts) {
            const std::string lemma =
                to - from < (to == w.size() ? 4u : 5u)
                    ? std::string()
                    : lemmaWithEntry(WideToText(LowerCaseWide(w.substr(from, to - from)), language), false);
            if (lemma.empty()) return std::string();
            lemmas += (lemmas.empty() ? "" : "+") + lemma;
            from = to;
        }
        return lemmas;
    };
    // Two parts joined by one hyphen that the whole has no entry for: the
    // translation looks the word up with the hyphen dropped (Псевдо-терминал
    // as псевдотерминал, платформо-зависимые as платформозависимые),
    // analysing a form the index lacks, and then with a space in its place
    // (a multiword headword). The lemma it reaches, empty when none.
    auto joinedAtHyphen = [&](const std::u16string& w) {
        const std::size_t hyphen = w.find(u'-');
        if (hyphen == std::u16string::npos || w.find(u'-', hyphen + 1) != std::u16string::npos ||
            w.find(u'.') != std::u16string::npos)
            return std::string();
        std::u16string joined = w, blank = w;
        joined.erase(hyphen, 1);
        blank[hyphen] = u' ';
        for (const std::u16string& candidate : {joined, blank}) {
            const std::string text = WideToText(LowerCaseWide(candidate), language);
            if (hasEntry(text)) return text;
            if (std::string lemma = lemmaWithEntry(text, true); !lemma.empty()) return lemma;
        }
        return std::string();
    };
    // A word that no entry has alone but that stands in a multiword headword
    // with its neighbours (prostu in po prostu, bieżąco in na bieżąco): the
    // translation reads the whole as one entry, so the word is no miss.
    auto inMultiwordHeadword = [&](std::size_t k) {
        for (std::size_t span = 2; span <= 3; ++span)
            for (std::size_t first = k + 1 >= span ? k + 1 - span : 0; first <= k; ++first) {
                if (first + span > words.size()) break;
                bool joined = words[first].Parts == 0;
                std::u16string phrase = LowerCaseWide(words[first].Text);
                for (std::size_t j = first + 1; j < first + span && joined; ++j) {
                    joined = words[j].SpaceBefore && words[j].Parts == 0;
                    phrase += u' ' + LowerCaseWide(words[j].Text);
                }
                if (joined && hasEntry(WideToText(phrase, language))) return true;
            }
        return false;
    };
    long long known = 0, read = 0, counted = 0, keptWords = 0, names = 0;
    if (listKept)
        for (const std::u16string& token : kept) io.out << "kept: " << Utf16ToUtf8(token) << "\n";
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (!words[k].Ending.empty()) {
            // The form with the ending, as the translation reads it; without
            // one the ending stays in its brackets, a word left as typed.
            RunningWord ending{std::move(words[k].Ending), false, 0, false, false, {}};
            words[k].Ending.clear();
            bool read = false;
            std::u16string plain = words[k].Text;
            std::replace(plain.begin(), plain.end(), u'ё', u'е');
            for (const std::u16string& stem : {words[k].Text, plain}) {
                for (std::size_t cut = 0; cut <= 3 && cut + 1 < stem.size() && !read; ++cut) {
                    RunningWord full = words[k];
                    full.Text = stem.substr(0, stem.size() - cut) + ending.Text;
                    full.DotAfter = false;
                    if (withEntry(full)) {
                        words[k] = std::move(full);
                        read = true;
                    }
                }
                if (read) break;
            }
            if (!read) words.insert(words.begin() + static_cast<std::ptrdiff_t>(k) + 1, std::move(ending));
        }
        const RunningWord& running = words[k];
        const std::u16string& w = running.Text;
        if (running.Parts > 0) {
            if (withEntry(running)) {
                ++known;
                ++counted;
                k += static_cast<std::size_t>(running.Parts);
            } else if (const std::string base = joinedAtHyphen(w); !base.empty()) {
                ++read;
                ++counted;
                if (listRead)
                    io.out << "read: " << Utf16ToUtf8(w) << "\t"
                           << Utf16ToUtf8(TextToWide(base, language, true)) << "\n";
                k += static_cast<std::size_t>(running.Parts);
            }
            continue;
        }
        if (withEntry(running)) {
            ++known;
            ++counted;
            continue;
        }
        // The analysis is given the word as typed, as the translation gives
        // it: a capital keeps a name from being read as a Polish word typed
        // without its diacritics (Saratow, Garonne).
        std::string base = lemmaWithEntry(WideToText(w, language), true);
        if (base.empty()) base = joinedCapitals(w);
        if (base.empty()) base = camelCase(w);
        if (base.empty() && running.CompoundFirst && language != 6) base = compoundAdjective(w);
        if (base.empty() && !running.KeptWithoutEntry && inMultiwordHeadword(k)) {
            ++known;
            ++counted;
            continue;
        }
        if (!base.empty()) {
            ++read;
            if (listRead)
                io.out << "read: " << Utf16ToUtf8(w) << "\t" << Utf16ToUtf8(TextToWide(base, language, true))
                       << "\n";
        } else if (running.KeptWithoutEntry) {
            ++keptWords;
            if (listKept) io.out << "kept: " << Utf16ToUtf8(w) << "\n";
            continue;
        } else if (running.NamePlace) {
            // A word of the text all the same, but no miss of the dictionary.
            ++names;
            if (listNames) io.out << "name: " << Utf16ToUtf8(w) << "\n";
        } else if (missing) {
            io.out << "missing: " << Utf16ToUtf8(w) << "\n";
        }
        ++counted;
    }
    // What the translation carries over as typed is no word of the language
    // with or without an entry: it is counted apart, not as a miss.
    auto share = [&](long long n) {
        return counted == 0 ? 0.0 : 100.0 * static_cast<double>(n) / static_cast<double>(counted);
    };
    io.out << (list ? "listed words: " : "words: ") << counted << ", with an entry: " << known << " ("
           << std::fixed << std::setprecision(1) << share(known)
           << "%), read from a word with an entry: " << read << ", together: " << known + read << " ("
           << share(known + read) << "%)";
    if (!list) io.out << "; names without an entry (a capital inside a sentence): " << names;
    if (!list)
        io.out << "; kept as typed and not counted (placeholders, markup, options, paths, identifiers, "
               << (language == 6 ? "Latin words" : "words spelt unlike Polish")
               << "): " << kept.size() + keptWords;
    io.out << "\n";
    FreeLineCodec();
    return 0;
}

} // namespace pramik2::tool
