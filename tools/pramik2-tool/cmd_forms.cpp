// SPDX-License-Identifier: GPL-3.0-or-later
// `forms`: the references of a word form in a coded word-form index, with the
// analysis of forms the index lacks.
#include "dictionary/untStart.h"
#include "dictionary/untTransSlownikOdwolan.h"
#include "foundation/Languages.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_Text.h"
#include "grammar/untGramTabele.h"
#include "grammar/untZnajdzOpcje.h"
#include "tools/pramik2-tool/CodePageIo.h"
#include "tools/pramik2-tool/LangCommands.h"
#include "tools/pramik2-tool/ProgramFolder.h"
#include "tools/pramik2-tool/RussianNotation.h"

#include <ostream>

namespace pramik2::tool {

namespace {

class Notation {
  public:
    Notation(int language, bool internal) : language_(language), internal_(internal) {}

    std::string In(const std::string& utf8) const {
        if (language_ == kLangRussian) return RussianFromUtf8(utf8, internal_);
        std::string out, bad;
        if (!Utf8ToCp1250(utf8, out, bad)) throw UsageError("no Windows-1250 form for '" + bad + "'");
        return out;
    }
    std::string Out(std::string_view text) const {
        return language_ == kLangRussian ? RussianToUtf8(text, internal_) : Cp1250ToUtf8(text);
    }

  private:
    int language_;
    bool internal_;
};

// The notes of the guess rows, one per line, without their line ends.
void PrintNotes(std::ostream& out, std::string_view label, std::string_view notes) {
    std::size_t from = 0;
    while (from < notes.size()) {
        std::size_t end = notes.find("\r\n", from);
        if (end == std::string_view::npos) end = notes.size();
        out << label << ": " << Cp1250ToUtf8(notes.substr(from, end - from)) << "\n";
        from = end + 2;
    }
}

} // namespace

int RunForms(const Args& args, ToolIo& io) {
    Args rest = args;
    const int language = TakeLangOption(rest);
    std::string file;
    if (!TakeOption(rest, "file", file)) file = DefaultFormIndex(language);
    const bool internal = TakeFlag(rest, "internal");
    RejectUnknownOptions(rest);
    if (rest.size() != 1) throw UsageError("give exactly one FORM");
    const Notation notation(language, internal);
    const std::string form = notation.In(rest[0]);

    StartUp({.Mode = language == kLangRussian ? 1 : 2, .ReadSettings = false, .MakeDictionaries = false});
    TLinieSlownika lines;
    if (!lines.LoadFromFile(file, kCodecFormIndex)) {
        io.err << "cannot read " << file << "\n";
        return 1;
    }
    ReportDamagedLines(io, file, lines);
    TTransSlownikOdwolan index(kKindFormIndex, kCodecFormIndex, language,
                               language == kLangRussian ? 0 : kLangRussian, kIndexSeparator);
    index.BindLines(&lines);

    TZnajdzOpcje r;
    FillSearchOptions(form, {.IgnoreFirstCase = true, .AllCapitals = true, .AnalyseUnknown = true}, r);
    if (!index.FindReferences(r)) {
        io.out << "not found: " << rest[0] << "\n";
        return 1;
    }
    if (r.FoundForm.empty()) {
        io.out << "form: " << notation.Out(r.Text) << "\n";
    } else {
        std::string how;
        if (r.GuessKinds & (1u << kGuessByEnding)) how = "ending";
        if (r.GuessKinds & (1u << kGuessByPrefix)) how += how.empty() ? "prefix" : " and prefix";
        io.out << "form: " << notation.Out(r.AnalysedText) << " (unknown; analysed by " << how << " as "
               << notation.Out(r.FoundForm) << ")\n";
        if (r.GuessValue1 >= 0 || r.GuessValue2 >= 0 || r.GuessValue3 != 0)
            io.out << "guess values: " << r.GuessValue1 << " " << r.GuessValue2 << " " << r.GuessValue3
                   << "\n";
        if (!r.GuessFeatures.Empty()) {
            io.out << "guess features:";
            for (int f = 0; f < 232; ++f)
                if (r.GuessFeatures.Has(f)) io.out << " " << f;
            io.out << "\n";
        }
        PrintNotes(io.out, "note", r.GuessNotes);
        PrintNotes(io.out, "note 2", r.GuessNotes2);
    }
    for (const auto& ref : index.References.Items) {
        io.out << notation.Out(ref->Lemma) << "\ttype " << int(ref->Code1) << "\tpriority " << ref->Priority;
        // Declined forms: the cases the form can be in.
        const std::string cases = CaseStringOfType(ref->Code1, language);
        if (!cases.empty()) io.out << "\tcases " << cases;
        io.out << "\n";
    }
    return 0;
}

} // namespace pramik2::tool
