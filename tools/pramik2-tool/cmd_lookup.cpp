// SPDX-License-Identifier: GPL-3.0-or-later
// `lookup`: finds a word in a coded main-format dictionary file and prints its
// parsed entry.
#include "dictionary/untStart.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGenXTypy.h"
#include "grammar/untZnajdzOpcje.h"
#include "tools/pramik2-tool/CodePageIo.h"
#include "tools/pramik2-tool/LangCommands.h"
#include "tools/pramik2-tool/ProgramFolder.h"

#include <ostream>

namespace pramik2::tool {

namespace {

std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        std::size_t n = 1;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < s.size()) {
            cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            n = 2;
        } else if ((b & 0xF0) == 0xE0 && i + 2 < s.size()) {
            cp = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            n = 3;
        } else if ((b & 0xF8) == 0xF0 && i + 3 < s.size()) {
            n = 4;
        }
        i += n;
        if (cp > 0xFFFF) cp = 0xFFFD;
        out.push_back(static_cast<char16_t>(cp));
    }
    return out;
}

class Printer {
  public:
    Printer(std::ostream& out, const TTransSlownik& d) : out_(out), d_(d) {}

    std::string Source(std::string_view text) const {
        return Utf16ToUtf8(TextToWide(text, d_.Language, true));
    }
    std::string Target(std::string_view text) const {
        return Utf16ToUtf8(TextToWide(text, d_.SecondLanguage, true));
    }
    // Codes and labels are written in the source language's code page.
    std::string Plain(std::string_view text) const { return Utf16ToUtf8(AnsiToWideLang(text, 0, true)); }

    void Entry(const TTransSlownikSlowo& e) {
        out_ << "headword: " << Source(e.Headword) << "\n";
        if (!e.TagText.empty()) out_ << "tags: " << Plain(e.TagText) << "\n";
        if (!e.MarkedWord.empty()) out_ << "marked word: " << Source(e.MarkedWord) << "\n";
        if (e.NoPriority) out_ << "no priority\n";
        if (!e.Categories.Empty()) out_ << "categories: " << WordFeaturesText(e.Categories) << "\n";
        for (int s = 0; s < e.SubRecords.Count(); ++s) SubRecord(s + 1, *e.SubRecords.GetItem(s));
        for (int p = 0; p < e.Phrases.Count(); ++p) Phrase(*e.Phrases.GetItem(p));
    }

  private:
    void SubRecord(int number, const TTransSlownikPodrekord& r) {
        out_ << "sub-record " << number << ": code " << (r.Code.empty() ? "-" : Plain(r.Code)) << ", group "
             << Plain(r.GroupId.substr(r.GroupId.empty() ? 0 : 1));
        if (!r.StarCode.empty()) out_ << ", star code " << Plain(r.StarCode);
        if (r.Reflexive) out_ << ", reflexive";
        if (r.SpecialCode) out_ << ", special code";
        out_ << "\n";
        if (d_.Kind == kKindUser) out_ << "  user info: " << Plain(r.UserInfo.ToText()) << "\n";
        for (int k = 0; k < r.Senses.Count(); ++k) Sense(k + 1, *r.Senses.GetItem(k));
    }

    void Sense(int number, const TTransSlownikZnaczenie& s) {
        out_ << "  sense " << number << ": " << Target(s.FullText()) << "\n";
        for (int i = 0; i < s.WordCount(); ++i) {
            out_ << "    word " << i + 1 << ": " << Target(s.GetWord(i));
            if (!s.GetCode(i).empty()) out_ << "  code " << Plain(s.GetCode(i));
            // The text around an equivalent is a label or a note in the
            // interface language (kulinaria, potocznie), as the entry view
            // shows it, in either direction.
            if (!s.GetPrefix(i).empty()) out_ << "  before " << Plain(s.GetPrefix(i));
            if (!s.GetSuffix(i).empty()) out_ << "  after " << Plain(s.GetSuffix(i));
            if (!s.Extras[static_cast<std::size_t>(i)].empty())
                out_ << "  extra " << Target(s.Extras[static_cast<std::size_t>(i)]);
            out_ << "\n";
        }
        out_ << "    qualifiers:";
        for (int q = 0; q < 256; ++q)
            if (s.Qualifiers.Has(q)) out_ << " " << q;
        if (s.Preferred) out_ << "  preferred";
        if (s.Excluded) out_ << "  excluded";
        if (s.Slashed) out_ << "  slashed";
        out_ << "\n";
        for (int g = 0; g < s.Government.Count(); ++g) {
            const TTransSlownikRekcja& p = *s.Government.GetItem(g);
            out_ << "    government: " << Source(p.SourcePreposition) << " " << p.SourceCase() << " -> "
                 << Target(p.TargetPreposition) << " " << p.TargetCase() << "\n";
        }
        if (d_.Kind == kKindUser) out_ << "    user info: " << Plain(s.UserInfo.ToText()) << "\n";
    }

    void Phrase(const TTransSlownikZwrot& p) {
        out_ << "phrase: " << Source(p.Phrase);
        if (!p.PhraseCode.empty()) out_ << "  code " << Plain(p.PhraseCode);
        out_ << "\n  translation: " << Target(p.Translation) << "\n";
        if (!p.FirstMarked.empty()) out_ << "  marked first: " << Target(p.FirstMarked) << "\n";
        if (!p.LaterMarked.empty()) out_ << "  marked later: " << Target(p.LaterMarked) << "\n";
    }

    std::ostream& out_;
    const TTransSlownik& d_;
};

int KindOfCodecMode(int mode) {
    switch (mode) {
    case kCodecMainDictionary: return kKindMain;
    case kCodecUserDictionary: return kKindUser;
    case kCodecOtherList: return kKindProperNames;
    default: throw UsageError("--mode must be 1 (main), 3 (user) or 4 (surface forms, proper names)");
    }
}

int DefaultCodecMode(const std::string& path) {
    auto endsWith = [&](std::string_view ext) {
        return path.size() >= ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
    };
    if (endsWith(".su")) return kCodecUserDictionary;
    if (endsWith(".sp") || endsWith(".snw")) return kCodecOtherList;
    return kCodecMainDictionary;
}

} // namespace

int RunLookup(const Args& args, ToolIo& io) {
    Args rest = args;
    const int language = TakeLangOption(rest);
    std::string file;
    if (!TakeOption(rest, "file", file)) file = DefaultMainDictionary(language);
    std::string modeText;
    const int mode = TakeOption(rest, "mode", modeText) ? static_cast<int>(ParseIntArg("--mode", modeText))
                                                        : DefaultCodecMode(file);
    const int kind = KindOfCodecMode(mode);
    RejectUnknownOptions(rest);
    if (rest.size() != 1) throw UsageError("give exactly one WORD");

    StartUp({.ReadSettings = false, .MakeDictionaries = false});
    TLinieSlownika lines;
    if (!lines.LoadFromFile(file, mode)) {
        io.err << "cannot read " << file << "\n";
        return 1;
    }
    ReportDamagedLines(io, file, lines);
    auto d = MakeMainFormatDictionary(kind, language, language == 0 ? 6 : 0);
    d->CodecMode = mode;
    d->ParsePhrases = true;
    d->BindLines(&lines);

    std::u16string wide = Utf8ToUtf16(rest[0]);
    std::erase_if(wide, [](char16_t c) { return c == 0x0301 || c == 0x0300; });
    TZnajdzOpcje r;
    FillSearchOptions(WideToText(wide, language), {.IgnoreFirstCase = true, .AllCapitals = true}, r);
    Printer printer(io.out, *d);
    if (!d->Find(r)) {
        io.out << "not found: " << rest[0] << "\n";
        if (r.Index >= 0 && r.Index < d->Count())
            io.out << "nearest: " << printer.Source(d->GetKey(r.Index)) << "\n";
        return 1;
    }
    printer.Entry(d->GetEntry(r.Index));
    return 0;
}

} // namespace pramik2::tool
