// SPDX-License-Identifier: GPL-3.0-or-later
// The utterance base: word access, the phases on nested utterances, look-up
// of a word under another form and the ambiguity test.
#include "engine/untTransWypowiedzenie.h"

#include "engine/untTransKontekst.h"
#include "engine/untTransWypSlowa.h"
#include "engine/untTransWypSlowo.h"
#include "engine/untTransWypowiedzenia.h"
#include "foundation/Languages.h"
#include "foundation/untStaleApp.h"
#include "grammar/untGramKody.h"

namespace pramik2 {

namespace {

// Runs phase on every utterance nested in the words of list, word by word.
template <typename F> void ForEachNested(TCustomWypSlowa& list, F phase) {
    // Count is read on each pass, and words without nested utterances or nested lists without an
    // utterance are skipped. Deeper levels are reached because each base phase calls this again on
    // its nested utterance.
    for (int i = 0; i < list.Count(); ++i) {
        TZagniezdzoneWypowiedzenia* nested = list.GetWord(i)->NestedUtterances.get();
        if (!nested) continue;
        for (int k = 0; k < nested->Count(); ++k) {
            TCustomWypSlowa* words = nested->WordListOf(k);
            if (words && words->Utterance) phase(*words->Utterance);
        }
    }
}

// Depth first: a word's own translation count is checked before its nested lists, and the first
// word with two or more translations ends the search. An empty list yields false.
bool ListHasAmbiguousWord(TCustomWypSlowa& list) {
    for (int i = 0; i < list.Count(); ++i) {
        TCustomWypSlowo& w = *list.GetWord(i);
        if (w.TranslationCount() > 1) return true;
        if (TZagniezdzoneWypowiedzenia* nested = w.NestedUtterances.get())
            for (int k = 0; k < nested->Count(); ++k)
                if (TCustomWypSlowa* words = nested->WordListOf(k); words && ListHasAmbiguousWord(*words))
                    return true;
    }
    return false;
}

} // namespace

bool TCustomWypowiedzenie::Aborted() const {
    // Without an owner this is false, so a detached utterance never reports a stop.
    return Owner && Owner->Aborted();
}

TJezyk TCustomWypowiedzenie::SourceLang() {
    return Words().Context().SourceLanguage();
}

TJezyk TCustomWypowiedzenie::TargetLang() {
    return Words().Context().TargetLanguage();
}

void TCustomWypowiedzenie::BindWords() {
    // Caches the list's vector. ValidWord calls this lazily on first use, so Word and ValidWord
    // need no separate setup call.
    words_ = &Words().WordRecords();
}

TCustomWypSlowo& TCustomWypowiedzenie::DefaultWord() {
    return *Words().DefaultWord();
}

void TCustomWypowiedzenie::MakeGroupHead(int i) {
    if (!ValidWord(i)) return;
    TCustomWypGrupa* g = Word(i).Group();
    if (!g || g->Index() < 0) return;
    // Clears the head flag across the group's whole span before setting it on i, so one word of
    // the span keeps it. For example, a group over words 2..4 with i = 3 leaves only word 3
    // flagged. Groups with a negative index are left unchanged.
    for (int k = g->First(); k <= g->Last(); ++k)
        if (ValidWord(k)) Word(k).ExcludeFlag(wf::GroupHead);
    Word(i).IncludeFlag(wf::GroupHead);
}

bool TCustomWypowiedzenie::IsQuestion() {
    return EndsWith("?");
}

bool TCustomWypowiedzenie::IsVerbGroupWord(int i) {
    return InVerbGroup(i);
}

bool TCustomWypowiedzenie::EndsWith(std::string_view s) {
    TCustomWypSlowa& list = Words();
    // With no words, only the closing text is searched.
    if (list.Count() > 0 && list.BeforeAfter(list.Count() - 1).After.find(s) != std::string::npos)
        return true;
    return list.ClosingText.find(s) != std::string::npos;
}

int TCustomWypowiedzenie::Transfer(int mode) {
    ForEachNested(Words(), [mode](TCustomWypowiedzenie& u) { u.Transfer(mode); });
    return 0;
}

int TCustomWypowiedzenie::Generate() {
    ForEachNested(Words(), [](TCustomWypowiedzenie& u) { u.Generate(); });
    return 0;
}

int TCustomWypowiedzenie::Finish() {
    ForEachNested(Words(), [](TCustomWypowiedzenie& u) { u.Finish(); });
    return 0;
}

bool TCustomWypowiedzenie::LookUpWordAs(int i, std::string_view form, std::string_view newSource,
                                        int category) {
    if (!ValidWord(i)) return false;
    TCustomWypSlowo& w = Word(i);
    // Meanings are cleared first, so a failed look-up leaves the word with none while its lemma
    // and text stay as they were.
    w.Meanings.Clear();
    const bool found = w.LookUp(form, false, false);
    if (found && w.Meanings.Count() > 0) {
        w.Lemma = w.Meanings.Item(0).Lemma;
        if (category > 0) {
            for (int k = 0; k < w.Meanings.Count(); ++k) {
                TZnaczenie& m = w.Meanings.Item(k);
                m.Category = category;
                // The word class is derived from the category for the context's source language.
                m.WordClass = WordClassOfNumber(category, Words().Context().SourceLanguage());
            }
            w.SetCategory(category);
        }
        if (!newSource.empty()) w.Text = std::string(newSource);
    }
    return found;
}

bool TCustomWypowiedzenie::HasAmbiguousWord() {
    return ListHasAmbiguousWord(Words());
}

} // namespace pramik2
