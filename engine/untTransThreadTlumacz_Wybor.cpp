// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop worker's interactive steps (word by word, current correction,
// meanings grid, sentence variants) and the word operations the window calls
// while the worker waits in one of them.
#include "engine/untTransThreadTlumacz.h"

#include "engine/untTransKontekst.h"
#include "engine/untTransWypSlowa.h"
#include "engine/untTransWypowiedzenie.h"
#include "foundation/Format.h"
#include "foundation/InterfaceTextIds.h"
#include "foundation/untPytanie.h"
#include "foundation/untTransTeksty.h"
#include "foundation/untUtils_CodePage.h"

namespace pramik2 {

namespace {

inline constexpr int kShownVariants = 1000;

// Calls visit on every word of list in flat order (each word followed by the
// words of its nested utterances, depth first) until it returns true.
template <typename F> bool VisitFlat(TCustomWypSlowa& list, F& visit) {
    for (int i = 0; i < list.Count(); ++i) {
        TCustomWypSlowo& w = *list.GetWord(i);
        if (visit(w)) return true;
        if (TZagniezdzoneWypowiedzenia* nested = w.NestedUtterances.get())
            for (int k = 0; k < nested->Count(); ++k)
                if (TCustomWypSlowa* words = nested->WordListOf(k); words && VisitFlat(*words, visit))
                    return true;
    }
    return false;
}

std::vector<TCustomWypSlowo*> FlatWords(TCustomWypowiedzenie& u) {
    std::vector<TCustomWypSlowo*> words;
    auto collect = [&](TCustomWypSlowo& w) {
        words.push_back(&w);
        return false;
    };
    VisitFlat(u.Words(), collect);
    return words;
}

// The two "%s" of the question, in turn.
std::u16string FillTwo(std::u16string text, const std::string& first, const std::string& second) {
    for (const std::string* value : {&first, &second}) {
        const std::size_t at = text.find(u"%s");
        if (at == std::u16string::npos) break;
        text.replace(at, 2, std::u16string(value->begin(), value->end()));
    }
    return text;
}

} // namespace

TCustomWypSlowo* TTranslatorThread::FlatWord(int n) {
    if (!Current || n < 0) return nullptr;
    TCustomWypSlowo* found = nullptr;
    int k = 0;
    auto find = [&](TCustomWypSlowo& w) {
        if (k++ != n) return false;
        found = &w;
        return true;
    };
    VisitFlat(Current->Words(), find);
    return found;
}

int TTranslatorThread::FlatWordCount() {
    return Current ? static_cast<int>(FlatWords(*Current).size()) : 0;
}

bool TTranslatorThread::InteractiveStep(TCustomWypowiedzenie& u, int mode) {
    switch (mode) {
    case 1: return MeaningsGrid(u);
    case 2: return CurrentCorrection(u);
    case 3:
    case 4:
    case 6:
    case 7: return WordByWord(u);
    case 8:
    case 9:
    case 10: return SentenceVariants(u);
    default: return true;
    }
}

bool TTranslatorThread::WordByWord(TCustomWypowiedzenie& u) {
    for (TCustomWypSlowo* w : FlatWords(u)) {
        if (!w->HasChoice()) continue;
        if (!view_.Interactive()) {
            w->SelectTranslation(0);
            continue;
        }
        CurrentWord = w;
        ResetFlags({.End = true, .Translation = true});
        if (!ShowAndWaitForFlags([&] { view_.ShowWordDialog(TStanOknaSlowa::WordByWord, u, w); },
                                 [](const TFlags& f) { return f.End || f.ChosenTranslation >= 0; }))
            return false;
        // "Ignore" leaves -1: the word is written as its own source text.
        w->SelectTranslation(ChosenTranslation());
    }
    return true;
}

bool TTranslatorThread::CurrentCorrection(TCustomWypowiedzenie& u) {
    if (!view_.Interactive()) return true;
    ResetFlags({.Continue = true, .End = true});
    CurrentWord = FlatWord(0);
    if (!CurrentWord) return true;
    return ShowAndWaitForFlags([&] { view_.ShowWordDialog(TStanOknaSlowa::Correction, u, nullptr); },
                               [](const TFlags& f) { return f.Continue; });
}

bool TTranslatorThread::MeaningsGrid(TCustomWypowiedzenie& u) {
    if (!view_.Interactive() || !u.HasAmbiguousWord()) return true;
    ResetFlags({.Continue = true, .End = true});
    FitColumns = true;
    if (!ShowAndWaitForFlags(
            [&] {
                view_.FollowMode(1);
                view_.ShowMeaningsGrid(u);
            },
            [](const TFlags& f) { return f.End || f.Continue; }))
        return false;
    if (EndFlag()) {
        Terminate();
        return false;
    }
    return true;
}

bool TTranslatorThread::SentenceVariants(TCustomWypowiedzenie& u) {
    TCustomWypSlowa& list = u.Words();
    VariantCount = list.BuildSentenceVariants();
    if (!view_.Interactive()) {
        list.ApplyVariant(0);
        return true;
    }
    ResetFlags({.End = true, .Variant = true});
    bool show = true;
    if (VariantCount > kShownVariants) {
        const std::u16string question =
            FillTwo(InterfaceText(0, TTextId::AskShowFirstInterpretations, true),
                    Format("%.0n", {VariantCount}), Format("%.0n", {kShownVariants}));
        int answer = mrNone;
        if (!Sync([&] { answer = view_.Ask(question, 1); })) return false;
        show = answer == mrYes;
    }
    if (!show) {
        SetChosenVariant(0);
    } else {
        std::vector<std::u16string> texts;
        const unsigned char target = context_->TargetLanguage();
        for (int v = 0; v < list.Variants.Count(); ++v) {
            std::string text;
            list.VariantText(v, text);
            texts.push_back(TextToWide(text, target, true));
        }
        if (!ShowAndWaitForFlags([&] { view_.ShowVariants(texts); },
                                 [](const TFlags& f) { return f.End || f.ChosenVariant >= 0; }))
            return false;
        if (EndFlag()) {
            Terminate();
            return false;
        }
    }
    list.ApplyVariant(ChosenVariant());
    return true;
}

// ---- word operations of the main thread

void TTranslatorThread::ShowWord(int n) {
    RunWordOperation([&] {
        CurrentWord = FlatWord(n);
        if (CurrentWord) view_.ShowWordTranslations(*CurrentWord);
    });
}

void TTranslatorThread::ChooseCurrentTranslation(int t) {
    RunWordOperation([&] {
        if (!CurrentWord || t < 0 || t >= CurrentWord->TranslationCount()) return;
        CurrentWord->SelectTranslation(t);
        // The sentence in the dialog shows the new choice.
        if (Current)
            view_.ShowWordDialog(TStanOknaSlowa::Correction, *Current, CurrentWord);
        else
            view_.ShowWordTranslations(*CurrentWord);
    });
}

void TTranslatorThread::ChooseWordTranslation(int n, int t) {
    RunWordOperation([&] {
        CurrentWord = FlatWord(n);
        if (CurrentWord && t >= 0 && t < CurrentWord->TranslationCount()) CurrentWord->SelectTranslation(t);
    });
}

void TTranslatorThread::AddWordTranslation(int n, std::string_view text) {
    RunWordOperation([&] {
        CurrentWord = FlatWord(n);
        if (CurrentWord) CurrentWord->Translations.InsertText(0, text);
    });
}

void TTranslatorThread::MoveWord(int a, int b) {
    RunWordOperation([&] {
        TCustomWypSlowo* first = FlatWord(a);
        if (!first || !first->Owner) return;
        TCustomWypSlowa& list = *first->Owner;
        const int from = list.IndexOfWord(first);
        if (TCustomWypSlowo* second = FlatWord(b)) {
            if (second->Owner != &list) return;
            list.MoveWord(from, list.IndexOfWord(second) + (a < b ? 1 : 0));
        } else if (a < b) {
            list.MoveWord(from, list.Count());
        }
    });
}

void TTranslatorThread::RefreshMeaningsGrid(bool fit) {
    RunWordOperation([&] {
        FitColumns = fit;
        if (Current) view_.RefreshMeaningsGrid(*Current, fit);
    });
}

} // namespace pramik2
