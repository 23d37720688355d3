// SPDX-License-Identifier: GPL-3.0-or-later
// `dict`: one look-up of the dictionary window without a window: where the
// headword list stands, which step of the cascade found the word, and the
// entry (or the base forms of an inflected form) as the window shows it.
#include "dictionary/untSlowniki.h"
#include "dictwindow/untDictLookup.h"
#include "dictwindow/untEntryRenderer.h"
#include "dictwindow/untHeadwordPager.h"
#include "engine/untSilnik.h"
#include "foundation/Languages.h"
#include "foundation/Utf8.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Text.h"
#include "platform/Folders.h"
#include "platform/MemoryEditor.h"
#include "tools/pramik2-tool/CodePageIo.h"
#include "tools/pramik2-tool/ToolCommand.h"

#include <cstdlib>
#include <ostream>

namespace pramik2::tool {

// Parses the options and the word, opens the engine, runs the lookup cascade, moves a headword
// pager to the result and renders the entry into an off-screen editor. It then prints the step,
// the top list row and the entry text.
int RunDict(const Args& args, ToolIo& io) {
    Args rest = args;
    std::string dir, programDir;
    // --dir is mandatory and only its two literal values are accepted; anything else is a usage
    // error.
    if (!TakeOption(rest, "dir", dir) || (dir != "ru-pl" && dir != "pl-ru"))
        throw UsageError("dict needs --dir ru-pl or --dir pl-ru");
    const bool tool = TakeFlag(rest, "tool");
    // The folder variable is set before TSilnik::Open below, so the engine is opened with it
    // already in place.
    if (TakeOption(rest, "program-dir", programDir)) SetFolderVariable("PRAMIK2_PROGRAM_DIR", programDir);
    RejectUnknownOptions(rest);
    // After every option is taken out, exactly one positional argument, the word, must remain.
    if (rest.size() != 1) throw UsageError("dict needs one WORD");
    std::u16string typed;
    if (!Utf8ToUtf16(rest.front(), typed)) throw UsageError("the word is not UTF-8");

    const bool russian = dir == "ru-pl";
    // The translator's modes load the word-form index; the stand-alone
    // dictionary's do not.
    const int mode = tool ? (russian ? 1 : 2) : (russian ? 5 : 6);
    const TOtwarcieSilnika opened =
        TSilnik::Open({.Mode = mode, .ReadSettings = false, .LoadDictionaries = true});
    // A failed dictionary load is only reported on the error stream; the lookup still runs on
    // whatever the engine holds.
    if (!opened.Load.Ok)
        io.err << "pramik2-tool dict: " << Utf16ToUtf8(TextToWide(opened.Load.Message, 0, true)) << "\n";
    TSlowniki& d = opened.Engine->Dictionaries();
    const int source = russian ? kLangRussian : kLangPolish;
    const int target = russian ? kLangPolish : kLangRussian;

    const std::string word = ReadTypedWord(typed, source, russian ? 6 : 0);
    // The form index is passed only with --tool, so base forms of inflected words can be found
    // only in that mode.
    TDictLookup lookup(d.ShownDictionaries, *d.MainDictionary, tool ? d.FormIndex.get() : nullptr, source);
    const TLookupResult r = lookup.LookUp(word);
    THeadwordPager pager(d.ShownDictionaries);
    pager.Reset(1);
    int shownAt = r.MergedIndex;
    // For a reference result the list is placed on the first reference's lemma in the main
    // dictionary, not on the merged index the lookup gave.
    if (FoundReferences(r.Step) && r.References.Count() > 0) {
        TOdwolania refs;
        refs.Assign(r.References);
        // Only the part of the lemma before the first '\xF7' byte is searched for; without that
        // byte the whole lemma is used.
        const std::string lemma = refs.GetItem(0)->Lemma.substr(0, refs.GetItem(0)->Lemma.find('\xF7'));
        int line = -1;
        if (d.MainDictionary->FindWord(lemma, line))
            shownAt = d.ShownDictionaries.MergedIndexOf(d.ShownDictionaries.IndexOfKind(kKindMain), line);
    }
    // A negative position leaves the pager where Reset put it.
    if (shownAt >= 0) pager.ScrollTo(shownAt);
    io.out << "step: " << LookupStepName(r.Step) << "\n";
    io.out << "list: "
           << (pager.RowCount() ? Utf16ToUtf8(TextToWide(pager.Headwords()[0], source, true))
                                : std::string("-"))
           << "\n";

    MemoryEditor view;
    TEditOutputSettings output;
    output.SourceLanguage = source;
    TEntryRenderer renderer(view, output, source, target);
    renderer.ToolFace = tool;
    // Steps other than these and the reference steps render nothing, so the entry section is then
    // left out.
    if (r.Step == TLookupStep::Exact || r.Step == TLookupStep::Options) {
        TTransSlownikGlowny* dictionary = d.ShownDictionaries.GetDictionary(r.Pair.Dictionary);
        renderer.ShowEntry(TTransSlownikSlowo(dictionary->GetEntry(r.Pair.Line)), true);
    } else if (FoundReferences(r.Step)) {
        TZnajdzOpcje options = r.Options;
        renderer.ShowReferences(r.References, options, word, *d.MainDictionary, false);
    }
    std::string text = Utf16ToUtf8(renderer.VisibleText());
    for (char& c : text)
        if (c == '\r') c = '\n';
    if (!text.empty()) io.out << "entry:\n" << text << "\n";

    // Only a Prefix match yields exit status 1; every other step yields 0.
    return r.Step == TLookupStep::Prefix ? 1 : 0;
}

} // namespace pramik2::tool
