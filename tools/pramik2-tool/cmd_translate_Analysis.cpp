// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis view of an utterance, the form the rule tests compare with:
// one line per word, group and clause list, nested utterances indented below
// the word that holds them.
#include "engine/untTransWypSlowa.h"
#include "engine/untTransWypSlowoPl.h"
#include "engine/untTransWypowiedzenie.h"
#include "foundation/untUtils_CodePage.h"
#include "grammar/untGenXTypy.h"
#include "tools/pramik2-tool/CodePageIo.h"
#include "tools/pramik2-tool/cmd_translate.h"

#include <sstream>
#include <utility>

namespace pramik2::tool {

namespace {

std::string Shown(std::string_view text, int language) {
    return Utf16ToUtf8(TextToWide(text, language, true));
}

template <std::size_t N> std::string Numbers(const TZbiorBitow<N>& set) {
    std::string text;
    for (std::size_t n = 0; n < N; ++n)
        if (set.Has(static_cast<long long>(n))) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

// " (PR)" for a type with a label, else nothing.
std::string RoleLabel(int type) {
    std::string label = SyntaxRoleLabel(type);
    while (!label.empty() && label.back() == ' ') label.pop_back();
    return label.empty() ? label : " " + label;
}

void WriteList(std::ostream& out, TCustomWypSlowa& list, int source, const std::string& indent);

void WriteWord(std::ostream& out, TCustomWypSlowa& list, int i, int source, const std::string& indent) {
    TCustomWypSlowo& w = *list.GetWord(i);
    out << indent << "word " << i << " \"" << Shown(w.Text, source) << "\": class " << int(w.WordClass)
        << ", category " << w.Category << ", lemma \"" << Shown(w.Lemma, source) << "\", case \""
        << w.CaseString << "\", keys";
    if (w.Meanings.Count() == 0) out << " -";
    for (int m = 0; m < w.Meanings.Count(); ++m) {
        const TZnaczenie& meaning = std::as_const(w.Meanings).Item(m);
        out << (m ? " | " : " ") << Shown(meaning.Entry.Headword, source);
    }
    const std::string named = WordFeaturesText(w.Flags);
    out << ", flags " << (named.empty() ? "" : named + " ") << "[" << Numbers(w.Flags) << "]";
    if (w.NotFound) out << ", not found";
    // Word formation: the degree of a comparative, a particle moved onto its
    // verb, the subject a mobile person ending stood for.
    if (w.Degree != 0) out << ", degree " << w.Degree;
    if (!w.Emitted) out << ", not emitted";
    if (const auto* pl = dynamic_cast<const TWypSlowoPl*>(&w); pl && !pl->DroppedPronoun.empty())
        out << ", dropped \"" << Shown(pl->DroppedPronoun, source) << "\"";
    out << ", translations " << w.TranslationCount() << ", chosen " << w.ChosenTranslation << " -> \""
        << Shown(w.OutputText, w.TargetLanguage) << "\"";
    // Verb family: the valency a clause verb was given.
    if (w.ValencyCode != 0) out << ", valency " << int(w.ValencyCode);
    out << "\n";
    if (TZagniezdzoneWypowiedzenia* nested = w.NestedUtterances.get())
        for (int k = 0; k < nested->Count(); ++k)
            if (TCustomWypSlowa* words = nested->WordListOf(k)) {
                out << indent << "  nested " << k << ":\n";
                WriteList(out, *words, source, indent + "    ");
            }
}

void WriteList(std::ostream& out, TCustomWypSlowa& list, int source, const std::string& indent) {
    for (int i = 0; i < list.Count(); ++i) WriteWord(out, list, i, source, indent);
    for (int g = 0; g < list.GroupCount(); ++g) {
        const TCustomWypGrupa& group = *list.GetGroup(g);
        out << indent << "group " << g << ": words " << group.First() << ".." << group.Last() << ", kind "
            << (group.Kind == kGroupNoun   ? "noun"
                : group.Kind == kGroupVerb ? "verb"
                                           : "other")
            << ", type " << int(group.GroupType) << RoleLabel(group.GroupType) << ", case \""
            << group.CaseString << "\", flags [" << Numbers(group.Flags) << "]";
        // The target case and number the group committed to.
        if (!group.ChosenCaseString.empty() || group.ChosenCase > TPrzypadek::None)
            out << ", target case \"" << group.ChosenCaseString << "\" " << ToStored(group.ChosenCase)
                << ", number " << ToStored(group.TargetNumber);
        // Verb family: what the generator realises for the group.
        if (group.PersonNumber != 0) out << ", person " << group.PersonNumber;
        if (group.Person != 0) out << ", target person " << group.Person;
        if (group.Form != 0) out << ", form " << group.Form;
        if (group.TenseCode != 0) out << ", tense " << group.TenseCode;
        out << "\n";
    }
    // A clause runs from a word that starts one to the word before the next.
    std::string clauses;
    int start = 0;
    for (int i = 1; i <= list.Count(); ++i)
        if (i == list.Count() || list.GetWord(i)->HasFlag(wf::ClauseStart)) {
            clauses += " " + std::to_string(start) + ".." + std::to_string(i - 1);
            start = i;
        }
    if (list.Count() > 0) out << indent << "clauses" << clauses << "\n";
}

} // namespace

std::string AnalysisText(TCustomWypowiedzenie& utterance, int number, int source, const std::string& output) {
    std::ostringstream out;
    out << "utterance " << number << ": " << Shown(utterance.SourceText, source) << "\n";
    if (utterance.Archived) out << "  archived\n";
    WriteList(out, utterance.Words(), source, "  ");
    out << "  output: " << output << "\n";
    return out.str();
}

} // namespace pramik2::tool
