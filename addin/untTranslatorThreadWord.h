// SPDX-License-Identifier: GPL-3.0-or-later
// The word-processor worker: translates a document, or the sentences of its
// selection, sentence by sentence in place. Each sentence's text (without
// its trailing paragraph mark or other control characters) is replaced by
// its translation word by word into the formatting of the source words
// (the host's aligned write), and marked with the target's proofing
// language.
#pragma once

#include "addin/untTranslatorThreadCommon.h"
#include "platform/AddinHosts.h"

namespace pramik2 {

// The word-processor language identifier of a language code: 1045 Polish,
// 1049 Russian, 0 any other.
int WordLanguageId(int language);

class TTransThreadWord : public TCustomTransThreadLines {
  public:
    using TCustomTransThreadLines::TCustomTransThreadLines;

    AutomationObject* Document = nullptr; // set before the start
    bool SelectionOnly = false;

  protected:
    void CountUnits() override;
    void ReadUnit() override;
    void WriteUnit() override;

  private:
    int SentenceCount();
    void Recount();

    WordDocumentHost* wordDocument_ = nullptr;
    WordRange currentSentence_;
};

} // namespace pramik2
