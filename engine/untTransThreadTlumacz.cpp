// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop worker's run: the paragraph loop, the translation of each
// utterance, the pause, the end and the report of an error.
#include "engine/untTransThreadTlumacz.h"

#include "engine/untTransKontekst.h"
#include "engine/untTransWypSlowa.h"
#include "engine/untTransWypowiedzenia.h"
#include "engine/untTransWypowiedzenie.h"
#include "engine/untTransWypowiedzeniePl.h"
#include "foundation/InterfaceTextIds.h"
#include "foundation/untPytanie.h"
#include "foundation/untTransTeksty.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/ErrorReport.h"

#include <algorithm>
#include <new>

namespace pramik2 {

int PositionAfterChanges(int position, const std::vector<TZmianaTekstu>& changes, bool followsInsertion) {
    for (const TZmianaTekstu& c : changes) {
        const int removedEnd = c.Position + c.Removed;
        if (position < c.Position || (position == c.Position && !followsInsertion && c.Removed == 0))
            continue;
        if (position >= removedEnd)
            position += c.Added - c.Removed;
        else
            position = c.Position; // its character was removed
    }
    return position;
}

std::u16string OutputToWide(std::string_view text, int language) {
    std::u16string out;
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\'' && c != '`') continue;
        const auto before = i > 0 ? static_cast<unsigned char>(text[i - 1]) : 0;
        const bool afterLetter =
            (before >= 'A' && before <= 'Z') || (before >= 'a' && before <= 'z') || before >= 0x80;
        if (afterLetter) continue;
        out += TextToWide(text.substr(from, i - from), language, true);
        out += static_cast<char16_t>(c);
        from = i + 1;
    }
    out += TextToWide(text.substr(from), language, true);
    return out;
}

int TTranslatorView::Ask(const std::u16string& text, int buttons) {
    return Pytanie().Ask(std::nullopt, text, buttons, 2, false, false);
}

TTranslatorThread::TTranslatorThread(MainThreadCalls& calls, TTranslatorView& view,
                                     std::unique_ptr<TKontekstTlumaczenia> context)
    : TCustomTransThread(calls), view_(view), context_(std::move(context)) {}

TTranslatorThread::~TTranslatorThread() {
    Terminate();
    WaitFor();
}

void TTranslatorThread::Execute() {
    // Every inflection this translation asks for, on this thread, in the
    // context's own set.
    TZestawOdmian::TZakres inflections(*context_->Generators.Inflections);
    try {
        Run();
        return;
    } catch (const std::bad_alloc&) {
        errorCode_.store(1);
    } catch (...) {
        errorCode_.store(2);
    }
    ReportFailure();
}

void TTranslatorThread::ReportFailure() {
    Current = Writing = nullptr;
    CurrentWord = nullptr;
    utterances_.reset();
    const TTextId id = errorCode_.load() == 1 ? TTextId::OutOfMemory : TTextId::UnknownError;
    try {
        Sync([this, id] { view_.Ask(InterfaceText(0, id, true), 0); });
    } catch (...) {
        // Nothing more can be said when even the message fails.
        ReportCaught("Showing a failed translation's message");
    }
}

void TTranslatorThread::Run() {
    // 1. Begin.
    Paragraph.clear();
    ParagraphWide.clear();
    TranslatedStart = TranslatedEnd = RangeStart;
    if (!Sync([&] { TargetStartPos = TargetEndPos = view_.Begin(); })) return;
    // 2. The source is saved before anything is written.
    Sync([&] { view_.SaveSourceAutosave(); });
    // 3.
    utterances_ = std::make_unique<TWypowiedzenia>(this, *context_);
    // 4. Progress, and a line break at the start of the range is stepped over.
    ParagraphEnd = RangeStart;
    Sync([&] {
        view_.StartProgress(RangeStart);
        view_.SetProgressPos(RangeStart);
    });
    AdvanceParagraph();
    // 5. Paragraph by paragraph.
    while (!Stopped()) {
        bool atEnd = true;
        finished_.store(true);
        if (!Sync([&] { atEnd = view_.AtRangeEnd(ParagraphStart); }) || atEnd) break;
        finished_.store(false);
        ReadParagraph();
        if (Stopped()) break;
        if (context_->Settings.KopiujTekstZrodlowy == 3 && !Retranslate && !Paragraph.empty())
            Sync([&] { view_.CopySourceParagraph(ParagraphStart, ParagraphEnd); });
        TranslateParagraph();
        if (Stopped()) break;
        AdvanceParagraph();
        if (Stopped()) break;
        bool more = false;
        if (PauseAfterParagraph && utterances_->Count() > 0 &&
            utterances_->WordListOf(utterances_->Count() - 1)->Count() > 0 &&
            Sync([&] { more = !view_.AtRangeEnd(ParagraphStart); }) && more && view_.Interactive()) {
            ResetFlags({.Continue = true});
            if (Sync([&] { view_.BeginPause(); })) {
                WaitForFlags([](const TFlags& f) { return f.Continue; });
                TZmianyPauzy changes;
                if (Sync([&] { view_.EndPause(changes); })) FollowChanges(changes);
            }
        }
        if (Stopped()) break;
        Sync([&] { view_.SaveTargetAutosave(); });
    }
    if (Stopped()) finished_.store(false);
    // 6., 7. Also after a stop; a main thread that cancelled its calls skips them.
    Sync([&] { view_.SaveTargetAutosave(); });
    const int copyMode = Retranslate ? 0 : context_->Settings.KopiujTekstZrodlowy;
    Sync([&] { view_.End(copyMode, TranslatedStart, TranslatedEnd, TargetStartPos, TargetEndPos); });
    // 8.
    Current = Writing = nullptr;
    CurrentWord = nullptr;
    utterances_.reset();
}

void TTranslatorThread::FollowChanges(const TZmianyPauzy& changes) {
    // The next paragraph starts where its text is now; text typed right
    // there is part of it. The translated range keeps its own text: what
    // is typed in front of it or after it stays outside.
    ParagraphStart = PositionAfterChanges(ParagraphStart, changes.Source, false);
    ParagraphEnd = PositionAfterChanges(ParagraphEnd, changes.Source, false);
    TranslatedStart = PositionAfterChanges(TranslatedStart, changes.Source, true);
    TranslatedEnd = PositionAfterChanges(TranslatedEnd, changes.Source, false);
    TargetStartPos = PositionAfterChanges(TargetStartPos, changes.Target, true);
    TargetEndPos = PositionAfterChanges(TargetEndPos, changes.Target, false);
}

void TTranslatorThread::AdvanceParagraph() {
    const bool notEmpty = !Paragraph.empty();
    Sync([&] { ParagraphStart = view_.Advance(ParagraphEnd, notEmpty); });
}

void TTranslatorThread::ReadParagraph() {
    Paragraph.clear();
    ParagraphWide.clear();
    TAkapitZrodla read;
    Sync([&] { view_.ReadParagraph(ParagraphStart, read); });
    ParagraphEnd = std::max(read.End, ParagraphStart);
    Paragraph = std::move(read.Text);
    ParagraphWide = std::move(read.Wide);
    TranslatedEnd = ParagraphEnd;
}

void TTranslatorThread::TranslateParagraph() {
    utterances_->Clear();
    Current = Writing = nullptr;
    CurrentWord = nullptr;
    // Cut and translated one utterance at a time; the last one stays for
    // the pause test after the paragraph.
    utterances_->BeginSplit(Paragraph, ParagraphWide, true, ParagraphStart);
    while (!Stopped() && utterances_->SplitNext()) {
        // Nothing may point into the utterance about to be freed.
        Current = Writing = nullptr;
        CurrentWord = nullptr;
        utterances_->DeleteAllButLast();
        TCustomWypowiedzenie* u = utterances_->GetUtterance(utterances_->Count() - 1);
        bool stop = false;
        TranslateUtterance(*u, stop);
        if (stop || Stopped()) return;
    }
    if (Stopped()) return;
    Sync([&] { view_.ParagraphDone(); });
}

void TTranslatorThread::TranslateUtterance(TCustomWypowiedzenie& u, bool& stop) {
    // A mode chosen meanwhile reaches the translation here, between utterances.
    if (const int mode = pendingMode_.exchange(-1); mode >= 0 && mode <= 10)
        context_->Settings.TrybPracy = static_cast<std::uint8_t>(mode);
    const int mode = context_->Settings.TrybPracy;
    Current = Writing = &u;
    SegmentSourceStart = SourceNotTop ? -1 : u.SourceStart;
    SegmentSourceEnd = SourceNotTop ? -1 : u.SourceEnd;
    u.Transfer(0);
    UtteranceOutput.clear();
    if ((stop = Stopped())) return;
    Sync([&] { view_.FollowMode(mode); });
    if (!InteractiveStep(u, mode) || Stopped()) {
        stop = true;
        return;
    }
    u.Generate();
    MarkUnknownWords(u.Words());
    WriteUtterance(u, 1);
    Sync([&] { view_.UtteranceWritten(u); });
    u.Finish();
    StoreInArchive(u);
    const int end = u.SourceEnd;
    Sync([&] { view_.SetProgressPos(end); });
    stop = Stopped();
}

} // namespace pramik2
