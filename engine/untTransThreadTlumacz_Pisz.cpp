// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop worker's output: unknown words marked in the source, the
// utterance written into the target with its tracking records, and the
// sentence pair stored in the archive.
#include "engine/untTransThreadTlumacz.h"

#include "dictionary/untTransSlownikZdan.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypSlowa.h"
#include "engine/untTransWypowiedzenie.h"
#include "foundation/ByteSet.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_CodePage.h"
#include "foundation/untUtils_Text.h"

namespace pramik2 {

namespace {

// Punctuation the splitter keeps as words; never marked.
bool IsPunctuationWord(const std::string& text) {
    return text == "," || text == "-" || text == ".." || text == kCopulaDash;
}

std::string Trimmed(std::string_view s) {
    return TrimSet(s, ByteSet::Range(0, ' '));
}

// A Russian word in capitals (ЛОЖЬ, НОЛЬ): its soft and hard signs, which
// the internal letters write without case, are capitals too.
bool RussianCapitalsWithSigns(std::string_view text) {
    int capitals = 0;
    bool sign = false;
    for (unsigned char c : text) {
        if (c == '\'' || c == '$')
            sign = true;
        else if (LowerCase1250(std::string(1, static_cast<char>(c)))[0] != static_cast<char>(c))
            ++capitals;
        else if (UpperCase1250(std::string(1, static_cast<char>(c)))[0] != static_cast<char>(c))
            return false;
    }
    return sign && capitals >= 2 && text.front() != '\'' && text.front() != '$';
}

} // namespace

void TTranslatorThread::MarkUnknownWords(TCustomWypSlowa& list) {
    const bool mark = context_->Settings.ZaznaczNieznane;
    for (int i = 0; i < list.Count(); ++i) {
        TCustomWypSlowo& w = *list.GetWord(i);
        if (mark && w.NotFound && !w.HasFlag(wf::LowPriorityName) && !IsPunctuationWord(w.Text) &&
            0 <= w.StartPos && w.StartPos < w.EndPos) {
            const int start = w.StartPos, end = w.EndPos;
            Sync([&] { view_.MarkUnknown(start, end); });
        }
        if (TZagniezdzoneWypowiedzenia* nested = w.NestedUtterances.get())
            for (int k = 0; k < nested->Count(); ++k)
                if (TCustomWypSlowa* words = nested->WordListOf(k)) MarkUnknownWords(*words);
    }
}

void TTranslatorThread::WriteUtterance(TCustomWypowiedzenie& u, int depth) {
    Writing = &u;
    TCustomWypSlowa& list = u.Words();
    const unsigned char target = context_->TargetLanguage();
    if (depth == 1) {
        // A retranslation replaces the old target text once; the utterances
        // after the first follow it instead of replacing it again.
        const TMiejsceWyjscia where = !Retranslate  ? TMiejsceWyjscia::End
                                      : firstOfRun_ ? TMiejsceWyjscia::Selection
                                                    : TMiejsceWyjscia::After;
        Sync([&] { SegmentTargetStart = view_.BeginUtterance(where, TargetEndPos); });
        SourceRecords.clear();
        TargetRecords.clear();
        OutputLength = 0;
    }
    // The leading text counts in the output length, so that the records of
    // the words point at their own text.
    auto insert = [&](const std::string& text) {
        if (text.empty()) return;
        Sync([&] { view_.InsertText(text, target); });
        UtteranceOutput += text;
        OutputLength += static_cast<int>(text.size());
    };
    insert(list.LeadingText);
    if (u.Archived) {
        Sync([&] { view_.InsertText(u.ArchivedTranslation, target); });
    } else {
        for (int i = 0; i < list.Count() && !Stopped(); ++i) {
            WriteWord(list, i);
            if (TZagniezdzoneWypowiedzenia* nested = list.GetWord(i)->NestedUtterances.get())
                for (int k = 0; k < nested->Count(); ++k)
                    if (TCustomWypSlowa* words = nested->WordListOf(k); words && words->Utterance) {
                        WriteUtterance(*words->Utterance, depth + 1);
                        Writing = &u;
                    }
        }
    }
    insert(list.ClosingText);
    if (depth == 1) {
        const bool replace = Retranslate && firstOfRun_;
        firstOfRun_ = false;
        Sync([&] {
            TargetEndPos = view_.EndUtterance(SegmentSourceStart, SegmentSourceEnd, SegmentTargetStart,
                                              std::move(SourceRecords), std::move(TargetRecords), replace);
        });
        SourceRecords.clear();
        TargetRecords.clear();
    }
}

void TTranslatorThread::WriteWord(TCustomWypSlowa& list, int i) {
    TCustomWypSlowo& w = *list.GetWord(i);
    CurrentWord = &w;
    const TPrzedPo& around = list.BeforeAfter(i);
    const auto& settings = context_->Settings;

    TWyjscieSlowa out;
    out.Before = around.Before + w.InsertedBefore;
    out.After = w.InsertedAfter + around.After;
    out.SourceStart = w.StartPos;
    out.SourceEnd = w.EndPos;
    out.Language = context_->TargetLanguage();
    out.TextLanguage = w.TargetLanguage;
    if (w.WrittenFromSource()) {
        out.UseWide = true;
        out.Wide = w.WideText;
    } else if (out.TextLanguage == kLangRussian && RussianCapitalsWithSigns(w.OutputText)) {
        out.UseWide = true;
        out.Text = w.OutputText;
        out.Wide = TextToWide(w.OutputText, kLangRussian, true);
        for (char16_t& c : out.Wide)
            if (c == u'\u044C' || c == u'\u044A') c = static_cast<char16_t>(c - 0x20);
    } else {
        out.Text = w.OutputText;
    }
    const bool untranslated =
        w.Emitted && !w.Resolved && !w.HasFlag(wf::Untranslated) && !IsPunctuationWord(w.Text);
    if (untranslated) {
        if (settings.ZaznaczNieprzetlumaczone) out.Mark = TZnakowanieSlowa::Untranslated;
    } else if (w.OutputText.find('{') != std::string::npos && settings.ZaznaczWieloznaczne) {
        out.Mark = TZnakowanieSlowa::Ambiguous;
    }

    OutputLength += static_cast<int>(out.Before.size());
    const int textStart = OutputLength;
    OutputLength += out.UseWide ? static_cast<int>(out.Wide.size()) : static_cast<int>(out.Text.size());
    if (settings.UzywajAutokorekty) {
        if (!SourceNotTop) {
            TRekordSledzenia r;
            r.Start = w.StartPos - SegmentSourceStart;
            r.End = w.EndPos - SegmentSourceStart;
            r.Number = SourceRecords.empty() ? 0 : SourceRecords.back().Number + 1;
            SourceRecords.push_back(std::move(r));
        }
        TRekordSledzenia r;
        r.Start = textStart;
        r.End = OutputLength;
        r.Number = TargetRecords.empty() ? 0 : TargetRecords.back().Number + 1;
        r.SourceText = w.InitialText.empty() ? w.Text : w.InitialText;
        r.Lemma = w.Lemma;
        r.Generation = w.GenerationRecord;
        TargetRecords.push_back(std::move(r));
    }
    OutputLength += static_cast<int>(out.After.size());
    UtteranceOutput += out.Before;
    UtteranceOutput += w.WrittenFromSource() ? w.Text : out.Text;
    UtteranceOutput += out.After;
    Sync([&] { view_.WriteWord(out); });
}

void TTranslatorThread::StoreInArchive(TCustomWypowiedzenie& u) {
    if (!context_->Settings.TlumaczenieDoArchiwum || u.Archived) return;
    TTransSlownikZdan* archive = context_->SentenceArchive();
    if (!archive) return;
    const std::string source = Trimmed(u.SourceText);
    const std::string translation = Trimmed(UtteranceOutput);
    const bool colon = !translation.empty() && translation.back() == ':';
    if (u.Words().Count() <= 1 && !colon) return;
    if (source.empty() || translation.empty()) return;
    Sync([&] { archive->AddSentence(source, translation); });
}

} // namespace pramik2
