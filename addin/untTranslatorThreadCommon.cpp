// SPDX-License-Identifier: GPL-3.0-or-later
#include "addin/untTranslatorThreadCommon.h"

#include "engine/untTransKontekst.h"
#include "engine/untTransThreadView.h"
#include "engine/untTransWypSlowa.h"
#include "engine/untTransWypowiedzenia.h"
#include "engine/untTransWypowiedzenie.h"
#include "engine/untTransWypowiedzeniePl.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Russian.h"
#include "platform/ErrorReport.h"

#include <algorithm>
#include <new>
#include <vector>

namespace pramik2 {

TCustomTransThread2::TCustomTransThread2(MainThreadCalls& calls,
                                         std::unique_ptr<TKontekstTlumaczenia> context)
    : TCustomTransThread(calls), context_(std::move(context)) {
    // No choice is ever offered inside a host: the first meaning, the first
    // variant.
    context_->Settings.TrybPracy = 0;
}

TCustomTransThread2::~TCustomTransThread2() {
    // The run uses the members of the derived workers too; they end first.
    Terminate();
    WaitFor();
}

void TCustomTransThread2::Execute() {
    // Every inflection this translation asks for, on this thread, in the
    // context's own set.
    TZestawOdmian::TZakres inflections(*context_->Generators.Inflections);
    try {
        try {
            Prepare();
            CreateUtterances();
            AfterListCreated();
            BeforeRun();
            Run();
            AfterRun();
        } catch (...) {
            BeforeListFreed();
            FreeUtterances();
            AfterListFreed();
            throw;
        }
        BeforeListFreed();
        FreeUtterances();
        AfterListFreed();
    } catch (const std::bad_alloc&) {
        SetErrorCode(kAddinErrorOutOfMemory);
        try {
            OnError();
        } catch (...) {
            ReportCaught("Telling the host of a failed translation");
        }
    } catch (...) {
        SetErrorCode(kAddinErrorOther);
        try {
            OnError();
        } catch (...) {
            ReportCaught("Telling the host of a failed translation");
        }
    }
    finished_.store(true);
}

void TCustomTransThread2::CreateUtterances() {
    utterances_ = std::make_unique<TWypowiedzenia>(this, *context_);
}

void TCustomTransThread2::FreeUtterances() {
    Current = Writing = nullptr;
    CurrentWord = nullptr;
    utterances_.reset();
}

void TCustomTransThread2::ReportProgressRange() {
    Sync([this] {
        if (OnProgressRange) OnProgressRange(this, ProgressMin, ProgressMax, ProgressPosition);
    });
}

void TCustomTransThread2::ReportProgressPosition() {
    Sync([this] {
        if (OnProgressPosition) OnProgressPosition(this, ProgressMin, ProgressMax, ProgressPosition);
    });
}

// ---- plain text ----

bool TCustomTransThreadPlain::TranslateData() {
    // Blanks and control characters alone are no text: they stay as they are.
    Alignment.clear();
    if (std::all_of(SourceWide.begin(), SourceWide.end(), [](char16_t c) { return c <= u' '; })) {
        ResultWide = SourceWide;
        Result = WideToAnsiLang(ResultWide, 1);
        return !IsTerminated();
    }
    if (context_->SourceLanguage() == kLangRussian) Source = ToLatinText(Source, kLangRussian);
    Result.clear();
    ResultWide.clear();
    utterances_->Clear();
    Current = Writing = nullptr;
    CurrentWord = nullptr;
    // Cut and translated one utterance at a time, each freed before the next
    // is cut: a long cell or paragraph holds the working memory of one.
    utterances_->BeginSplit(Source, SourceWide, true, 0);
    while (!IsTerminated() && utterances_->SplitNext()) {
        // Nothing may point into the utterance about to be freed.
        Current = Writing = nullptr;
        CurrentWord = nullptr;
        utterances_->DeleteAllButLast();
        TCustomWypowiedzenie* u = utterances_->GetUtterance(utterances_->Count() - 1);
        Current = u;
        u->Transfer(0);
        if (IsTerminated()) return false;
        u->Generate();
        AppendUtterance(*u);
        if (IsTerminated()) return false;
        u->Finish();
    }
    Result = WideToAnsiLang(ResultWide, 1);
    return !IsTerminated();
}

void TCustomTransThreadPlain::AppendUtterance(TCustomWypowiedzenie& u) {
    Writing = &u;
    TCustomWypSlowa& list = u.Words();
    const int target = context_->TargetLanguage();
    ResultWide += OutputToWide(list.LeadingText, target);
    if (u.Archived) {
        // A sentence taken whole from the archive is written as archived.
        ResultWide += TextToWide(u.ArchivedTranslation, target, true);
    } else {
        for (int i = 0; i < list.Count(); ++i) {
            TCustomWypSlowo& w = *list.GetWord(i);
            CurrentWord = &w;
            // The word's written form, as the desktop writes it: the texts
            // around it, its inserted texts and its generated equivalent.
            const TPrzedPo& around = list.BeforeAfter(i);
            ResultWide += OutputToWide(around.Before + w.InsertedBefore, target);
            const int targetStart = static_cast<int>(ResultWide.size());
            if (w.WrittenFromSource())
                // Characters no code page holds and verbatim tokens are passed
                // on as the host gave them, never as question marks or letters
                // of the other alphabet.
                ResultWide += w.WideText;
            else
                ResultWide += TextToWide(w.OutputText, w.TargetLanguage, true);
            // The host keeps each word's formatting by these spans.
            Alignment.push_back({w.StartPos, w.EndPos, targetStart, static_cast<int>(ResultWide.size())});
            ResultWide += OutputToWide(w.InsertedAfter + around.After, target);
            Sync([this] { WordAppended(); });
            if (TZagniezdzoneWypowiedzenia* nested = w.NestedUtterances.get())
                for (int k = 0; k < nested->Count(); ++k)
                    if (TCustomWypSlowa* words = nested->WordListOf(k); words && words->Utterance) {
                        AppendUtterance(*words->Utterance);
                        Writing = &u;
                    }
            if (IsTerminated()) return;
        }
    }
    ResultWide += OutputToWide(list.ClosingText, target);
}

// ---- a counted series of units ----

void TCustomTransThreadLines::Run() {
    Sync([this] { CountUnits(); });
    ReportProgressRange();
    const int base = ZeroBasedUnits ? 1 : 0;
    CurrentUnit = 1 - base;
    while (!IsTerminated() && CurrentUnit <= UnitCount - base) {
        Sync([this] { ReadUnit(); });
        if (IsTerminated()) break;
        if (!TranslateData() || IsTerminated()) break;
        Sync([this] { WriteUnit(); });
        if (IsTerminated()) break;
        ProgressPosition = CurrentUnit + base;
        ReportProgressPosition();
        ++CurrentUnit;
    }
}

// ---- HTML ----

namespace {

bool BlankOrControl(char16_t c) {
    return c <= u' ';
}

bool UpperEquals(std::u16string_view text, std::size_t at, std::u16string_view word) {
    if (at + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char16_t c = text[at + i];
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
        if (c != word[i]) return false;
    }
    return true;
}

} // namespace

void TTransThreadHTML::Run() {
    Output.clear();
    // Lines with their own line breaks, so that the page keeps them as they were.
    std::vector<std::u16string> lines, breaks;
    for (std::size_t at = 0; at < Input.size() || lines.empty();) {
        std::size_t end = Input.find(u'\n', at);
        if (end == std::u16string::npos) {
            lines.push_back(Input.substr(at));
            breaks.emplace_back();
            break;
        }
        std::size_t textEnd = end > at && Input[end - 1] == u'\r' ? end - 1 : end;
        lines.push_back(Input.substr(at, textEnd - at));
        breaks.push_back(Input.substr(textEnd, end + 1 - textEnd));
        at = end + 1;
        if (at == Input.size()) break;
    }
    const int count = static_cast<int>(lines.size());
    ProgressMin = 0;
    ProgressMax = count;
    ProgressPosition = 0;
    ReportProgressRange();

    bool translating = true, inScript = false;
    for (int i = 0; i < count; ++i) {
        const std::u16string& line = lines[static_cast<std::size_t>(i)];
        const std::size_t n = line.size();
        std::u16string out;
        std::size_t p = 0;
        while (p < n) {
            std::size_t j = p;
            if (translating && !inScript) {
                j = line.find(u'<', j);
                if (j == std::u16string::npos) j = n;
                if (j < n) {
                    std::size_t k = j + 1;
                    while (k < n && line[k] == u' ') ++k;
                    if (UpperEquals(line, k, u"SCRIPT"))
                        inScript = true;
                    else
                        translating = false;
                }
                std::u16string run = line.substr(p, j - p);
                p = j;
                bool blank = true;
                for (char16_t c : run) blank = blank && BlankOrControl(c);
                if (!blank) {
                    SourceWide = run;
                    Source = WideToAnsiLang(run, 1);
                    // A run whose translation was stopped keeps its own text.
                    if (TranslateData()) run = ResultWide;
                }
                out += run;
            }
            j = line.find(u'>', j);
            if (j != std::u16string::npos) {
                std::size_t k = j;
                while (k > 0 && line[k - 1] == u' ') --k;
                if (k >= 7 && UpperEquals(line, k - 7, u"/SCRIPT"))
                    inScript = false;
                else
                    translating = true;
                ++j;
            } else {
                j = n;
            }
            out += line.substr(p, j - p);
            p = j;
            if (IsTerminated()) {
                out += line.substr(p);
                break;
            }
        }
        lines[static_cast<std::size_t>(i)] = std::move(out);
        ProgressPosition = i + 1;
        ReportProgressPosition();
        if (IsTerminated()) break;
    }
    for (int i = 0; i < count; ++i)
        Output += lines[static_cast<std::size_t>(i)] + breaks[static_cast<std::size_t>(i)];
    ProgressPosition = ProgressMax;
    ReportProgressPosition();
}

} // namespace pramik2
