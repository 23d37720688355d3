// SPDX-License-Identifier: GPL-3.0-or-later
#include "addin/untTranslatorThreadWord.h"

#include "engine/untTransKontekst.h"
#include "foundation/Languages.h"
#include "foundation/untUtils_CodePage.h"
#include "platform/ErrorReport.h"

namespace pramik2 {

int WordLanguageId(int language) {
    switch (language) {
    case kLangPolish: return kWordLanguagePolish;
    case kLangRussian: return kWordLanguageRussian;
    default: return 0;
    }
}

int TTransThreadWord::SentenceCount() {
    return wordDocument_->SentenceCount(SelectionOnly);
}

void TTransThreadWord::CountUnits() {
    ZeroBasedUnits = false;
    UnitCount = 0;
    wordDocument_ = dynamic_cast<WordDocumentHost*>(Document);
    if (!wordDocument_) {
        SetErrorCode(kAddinErrorWrongHost);
    } else {
        try {
            UnitCount = SentenceCount();
        } catch (const AutomationError&) {
            SetErrorCode(kAddinErrorAutomation);
            UnitCount = 0;
        }
    }
    ProgressMin = 0;
    ProgressMax = UnitCount;
    ProgressPosition = 0;
}

void TTransThreadWord::ReadUnit() {
    currentSentence_ = wordDocument_->Sentence(SelectionOnly, CurrentUnit);
    // The trailing paragraph mark, line break or cell mark stays out of the
    // range: it is neither translated nor rewritten.
    while (true) {
        SourceWide = wordDocument_->Text(currentSentence_);
        Source = WideToAnsiLang(SourceWide, 1);
        if (!Source.empty() && static_cast<unsigned char>(Source.back()) < 32) {
            --currentSentence_.End;
            continue;
        }
        break;
    }
}

void TTransThreadWord::WriteUnit() {
    // Each word goes into the formatting of the source words it translates,
    // so bold, italic, links, fields and notes inside the sentence stay; the
    // proofing language is set on the new text.
    wordDocument_->ReplaceAligned(currentSentence_, SourceWide, ResultWide, Alignment);
    wordDocument_->SetLanguage(currentSentence_, WordLanguageId(context_->TargetLanguage()));
    wordDocument_->ScreenRefresh();
    Recount();
}

void TTransThreadWord::Recount() {
    // A translation that the host now divides into more (or fewer) sentences
    // moves the loop past them, so nothing is translated twice.
    try {
        const int n = SentenceCount();
        const int d = n - UnitCount;
        if (d != 0) {
            CurrentUnit += d;
            UnitCount += d;
        }
    } catch (const AutomationError&) {
        ReportCaught("Counting the document's sentences");
        UnitCount = 0;
    }
}

} // namespace pramik2
