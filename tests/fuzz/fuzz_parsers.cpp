// SPDX-License-Identifier: GPL-3.0-or-later
// The parser fuzz targets: every reader of a stored or received text, fed
// mutated seeds. Usage: fuzz_parsers TARGET CORPUS_FOLDER [RUNS] [SEED]
#include "FuzzHarness.h"

#include "dictionary/untLinieSlownika.h"
#include "dictionary/untTransSlownikGlowny.h"
#include "dictionary/untTransSlownikKolokacji.h"
#include "dictionary/untTransSlownikNieTlum.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "dictionary/untTransSlownikSlowo.h"
#include "dictionary/untTransSlownikZdan.h"
#include "foundation/Json.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untZnajdzOpcje.h"
#include "platform/InstanceMessages.h"
#include "platform/RegistryStore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

using namespace pramik2;
using pramik2::fuzz::FuzzTarget;

namespace {

// Splits at each '\n' and keeps at most 64 lines, which bounds the work every target does per
// input. Because the loop runs while at <= size, the piece after a final newline is kept: "a\nb\n"
// gives "a", "b" and "", and an empty input gives one empty line.
std::vector<std::string> SplitLines(std::string_view input) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at <= input.size() && lines.size() < 64) {
        std::size_t nl = input.find('\n', at);
        if (nl == std::string_view::npos) nl = input.size();
        lines.emplace_back(input.substr(at, nl - at));
        at = nl + 1;
    }
    return lines;
}

// Splits at each tab and always gives at least one part, so parts[0] exists even for an empty
// input; "a\t\tb" gives "a", "" and "b".
std::vector<std::string> SplitTabs(std::string_view input) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (;;) {
        const std::size_t tab = input.find('\t', at);
        parts.emplace_back(
            input.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
        if (tab == std::string_view::npos) break;
        at = tab + 1;
    }
    return parts;
}

// Lines in the dictionary's sorted order, coded as a file holds them.
void Fill(TTransSlownik& d, TLinieSlownika& list, std::vector<std::string> lines) {
    // Fill takes the lines by value, so encoding them in place leaves the caller's plain lines
    // unchanged. The callers pass those plain lines to the searches afterwards.
    for (auto& l : lines) l = EncodeDictionaryLine(l, d.CodecMode);
    list.Items.clear();
    for (auto& l : lines) list.Items.emplace_back(std::move(l));
    // The comparator below calls KeyOfCodedLine on d, and the list is bound to d before that sort
    // runs.
    d.BindLines(&list);
    // Sort by key so that the searches see a sorted list, as the build makes them.
    std::stable_sort(list.Items.begin(), list.Items.end(), [&d](const TLinia& a, const TLinia& b) {
        return d.KeyOfCodedLine(a) < d.KeyOfCodedLine(b);
    });
}

// FindWord sets index, and FindNearest then receives that same index. Find and FindNearest share
// the options that FillSearchOptions built from the word.
void Search(TTransSlownik& d, std::string_view word) {
    int index = 0;
    d.FindWord(word, index);
    TZnajdzOpcje r;
    FillSearchOptions(
        word, {.IgnoreFirstCase = true, .AllCapitals = true, .Options = 3, .AnalyseUnknown = true}, r);
    d.Find(r);
    d.FindNearest(r, index);
}

// Runs the same input once for language 0 with 6 as the other language, and once the other way
// round. The entry is parsed, written as a line, and that line is parsed again, so the second
// parse reads text the program wrote itself.
void Entry(std::string_view input) {
    for (int language : {0, 6}) {
        auto d = MakeMainFormatDictionary(kKindMain, language, language == 0 ? 6 : 0);
        TTransSlownikSlowo entry;
        entry.Parse(input, true, *d);
        entry.NumberGroups();
        const std::string line = entry.ToLine(*d);
        TTransSlownikSlowo again;
        again.Parse(line, true, *d);
        again.NormalizeSubRecords();
        again.RemoveSpecialCodes(language);
        again.FillMissingCodes(language, language == 0 ? 6 : 0);
    }
}

// The input's tab-separated fields are the headword, the translation (default "x"), a code and a
// fourth field. Fields that are missing become empty, except the translation.
void UserEdit(std::string_view input) {
    const std::vector<std::string> parts = SplitTabs(input);
    auto d = MakeMainFormatDictionary(kKindUser, 0, 6);
    TLinieSlownika list;
    d->BindLines(&list);
    const std::string code = parts.size() > 2 ? parts[2] : std::string();
    const int p = d->AddTranslation(parts[0], parts.size() > 1 ? parts[1] : "x", 0, ByteSet(), false, true,
                                    code, false, parts.size() > 3 ? parts[3] : "", "");
    // A negative position means the dictionary refused the edit, which is not a fault.
    if (p < 0) return;
    // An accepted edit must read back: the entry holds the headword.
    const TTransSlownikSlowo& e = d->GetEntry(p);
    if (e.Headword.empty()) {
        std::cerr << "accepted edit reads back without a headword\n";
        std::abort();
    }
    // The sense is replaced and then deleted at the same position, so both calls work on the entry
    // the edit produced.
    d->ReplaceSense(p, 0, 0, parts.size() > 1 ? parts[1] + "y" : "y", ByteSet(), "", "");
    d->DeleteSense(p, 0, 0);
}

void FormIndex(std::string_view input) {
    TTransSlownikOdwolan index(kKindFormIndex, kCodecFormIndex, 0, 6, '\\');
    TLinieSlownika list;
    const std::vector<std::string> lines = SplitLines(input);
    Fill(index, list, lines);
    for (const std::string& line : lines) {
        TZnajdzOpcje r;
        // When a line has no '\\', find returns npos and substr keeps the whole line as the word.
        FillSearchOptions(line.substr(0, line.find('\\')),
                          {.IgnoreFirstCase = true, .AllCapitals = true, .AnalyseUnknown = true}, r);
        index.FindReferences(r);
    }
    // Every reference is read back by index, up to the count the index reports.
    for (int i = 0; i < index.Count(); ++i) index.GetReference(i);
}

void Archive(std::string_view input) {
    TTransSlownikZdan archive(kKindSentenceArchive, kCodecOtherList, 0, 6, 0x14, 0x15);
    TLinieSlownika list;
    const std::vector<std::string> lines = SplitLines(input);
    Fill(archive, list, lines);
    for (int i = 0; i < archive.Count(); ++i) archive.GetSentence(i);
    int p = 0;
    for (const std::string& line : lines) {
        // Each line is looked up at four match thresholds, from an exact match down to 70.
        for (int percent : {100, 90, 80, 70}) archive.FindSentence(line, percent, p);
        TTransSlownikZdanZdanie s;
        s.ParseLine(line, archive);
    }
    // Adding a sentence needs a source and a translation, so it is tried only when there are at
    // least two lines.
    if (lines.size() >= 2) archive.AddSentence(lines[0], lines[1]);
}

void Collocations(std::string_view input) {
    const std::vector<std::string> lines = SplitLines(input);
    std::vector<std::string> categories, collocations;
    for (const std::string& l : lines)
        (l.find('=') != std::string::npos ? categories : collocations).push_back(l);
    TTransSlownikKategorii cat(kKindCategories, kCodecOtherList, 0, 0, '=', ',');
    TTransSlownikKolokacji col(kKindCollocations, kCodecOtherList, 0, 6, '_', ';');
    TLinieSlownika catLines, colLines;
    Fill(cat, catLines, categories);
    Fill(col, colLines, collocations);
    // Both lists are filled before these steps, because SubstituteCategories reads the category
    // dictionary.
    ExpandCategoryReferences(cat);
    PrepareCollocations(col);
    SubstituteCategories(col, cat);
    // At most 200 collocations are read back, however many the input made.
    for (int i = 0; i < col.Count() && i < 200; ++i) col.GetCollocation(i);
    for (const std::string& l : lines) {
        cat.GetValue(l);
        int p = 0;
        col.FindCollocations(l, p);
        std::string pattern = l;
        ExpandAlternatives(pattern);
    }
}

void Untranslated(std::string_view input) {
    TTransSlownikNieTlum list(kKindWordLists, kCodecOtherList, 0, '_');
    TLinieSlownika lines;
    const std::vector<std::string> words = SplitLines(input);
    Fill(list, lines, words);
    for (const std::string& w : words) {
        Search(list, w);
        int p = 0;
        // Adds a word that differs from each line by a trailing "a", so the additions usually miss
        // the words already listed.
        list.AddWord(w + "a", p);
    }
    // The first entry is deleted only when the list has one, because Delete(0) would otherwise get
    // an index that does not exist.
    if (list.Count() > 0) list.Delete(0);
}

void SettingsStore(std::string_view input) {
    RegKeyNode root;
    std::string error;
    // A refused file is not a fault. What was accepted must be written as text that parses to the
    // same text again, which makes FormatRegFile's output a fixed point.
    if (!ParseRegFile(input, "HKEY_CURRENT_USER", root, error)) return;
    // What was read is written back in a form that reads again the same.
    const std::string text = FormatRegFile(root, "HKEY_CURRENT_USER");
    RegKeyNode again;
    if (!ParseRegFile(text, "HKEY_CURRENT_USER", again, error) ||
        FormatRegFile(again, "HKEY_CURRENT_USER") != text) {
        std::cerr << "a settings store written by the program does not read back: " << error << "\n";
        std::abort();
    }
}

// Decodes the datagram against a fixed identity (Pid 1, Id 2) and ignores the result. Only a
// crash, hang or sanitizer report counts here.
void Messages(std::string_view input) {
    InstanceIdentity self;
    self.Pid = 1;
    self.Id = 2;
    InstanceMessage message;
    DecodeInstanceDatagram(input, self, message);
}

// The largest input the JSON target was given, which the run reports.
std::size_t largestJson = 0;

void Json(std::string_view input) {
    // The maximum is kept across all calls so that main can report it after the run.
    largestJson = std::max(largestJson, input.size());
    const auto value = ParseJson(input);
    if (!value) return;
    // What was read is written as JSON that reads again the same.
    const std::string text = WriteJson(*value);
    const auto again = ParseJson(text);
    // Parsing WriteJson's output and writing it again must give the same text.
    if (!again || WriteJson(*again) != text) {
        std::cerr << "JSON written by the program does not read back: " << text << "\n";
        std::abort();
    }
}

// The names in this map are the TARGET words the command line accepts. The map is built once, on
// first use.
const std::map<std::string, FuzzTarget>& Targets() {
    static const std::map<std::string, FuzzTarget> targets = {
        {"entry", Entry},
        {"useredit", UserEdit},
        {"formindex", FormIndex},
        {"archive", Archive},
        {"collocations", Collocations},
        {"untranslated", Untranslated},
        {"settings", SettingsStore},
        {"messages", Messages},
        {"json", Json},
    };
    return targets;
}

} // namespace

int main(int argc, char** argv) {
    auto command = pramik2::fuzz::ParseFuzzCommand(argc, argv, "fuzz_parsers", Targets(), false);
    // A wrong target or a missing corpus folder has already been reported by ParseFuzzCommand;
    // exit code 2 marks a bad command line.
    if (!command) return 2;
    if (command->target == "json") {
        // Browser messages run up to 1 MiB: the reader meets inputs of 64 KB,
        // each seed as the values of an array (blanks fill it to the byte)
        // and mutations of those.
        command->options.scaleTo = command->options.maxLength = 64 * 1024;
        // Repeats the seed as array values while one more ",seed" still leaves room for the
        // closing "]", then pads with blanks after "[". For seed "1" and size 10 the loop gives
        // "[1,1,1,1", the "]" makes 9 bytes, and one blank gives "[ 1,1,1,1]".
        command->options.grow = [](const std::string& seed, std::size_t size) {
            std::string big = "[" + seed;
            while (big.size() + seed.size() + 2 <= size) big += "," + seed;
            big += "]";
            if (big.size() < size) big.insert(1, size - big.size(), ' ');
            return big;
        };
    }
    // These set-up calls run before any target, and the line codec is freed only after the report
    // has been printed.
    InitUtils();
    InitStaleApp();
    SetAppId(14, 2, 0, 1);
    CreateLineCodec();
    const int ran = pramik2::fuzz::RunFuzz(
        Targets().at(command->target), pramik2::fuzz::ReadCorpus(command->corpus), command->options,
        command->target == "json" ? pramik2::fuzz::JsonTokens() : pramik2::fuzz::DictionaryTokens());
    std::cout << command->target << ": " << ran << " inputs";
    if (command->target == "json") std::cout << " (largest " << largestJson << " bytes)";
    std::cout << ", no fault\n";
    FreeLineCodec();
    return 0;
}
