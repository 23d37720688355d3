// SPDX-License-Identifier: GPL-3.0-or-later
// `translate`: the desktop worker driven over standard input and output. The
// view reads the input line by line as it arrives (a line is a paragraph),
// writes each paragraph's translation followed by a line break and flushes,
// and with the analysis on prints what each utterance was made of instead.
#pragma once

#include "engine/untSilnik.h"
#include "engine/untTransThreadView.h"

#include "tools/pramik2-tool/ToolCommand.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pramik2::tool {

class StreamTranslatorView : public TTranslatorView {
  public:
    StreamTranslatorView(std::istream& in, std::ostream& out, int sourceLanguage, bool analysis);

    int Begin() override { return 0; }
    bool AtRangeEnd(int position) override;
    void ReadParagraph(int position, TAkapitZrodla& paragraph) override;
    int Advance(int position, bool paragraphNotEmpty) override;
    int BeginUtterance(TMiejsceWyjscia where, int afterPosition) override;
    void InsertText(const std::string& text, unsigned char language) override;
    void WriteWord(const TWyjscieSlowa& word) override;
    int EndUtterance(int sourceStart, int sourceEnd, int targetStart,
                     std::vector<TRekordSledzenia> sourceRecords, std::vector<TRekordSledzenia> targetRecords,
                     bool replaceSegment) override;
    void UtteranceWritten(TCustomWypowiedzenie& utterance) override;
    void ParagraphDone() override;

    // Lines read so far.
    long long LinesRead() const { return lines_; }

  private:
    // Makes the line that starts at position the current one, reading the
    // next line when the current one ends before it; false at the end of the
    // input.
    bool LineAt(int position);
    void Put(const std::u16string& text);

    std::istream& in_;
    std::ostream& out_;
    const int source_;
    const bool analysis_;
    bool haveLine_ = false;
    bool inputEnded_ = false;
    int lineStart_ = 0;
    std::u16string line_;
    long long lines_ = 0;
    int utterances_ = 0;
    std::string written_;  // the translation of the current utterance (UTF-8)
    std::string analysed_; // the analysis lines of the current paragraph
};

// What a `translate` command line asks for.
struct TranslateRequest {
    bool RussianSource = true;
    int Mode = 0;
    bool Analysis = false;
    std::string Program;                                     // --program, or empty
    std::vector<std::pair<std::string, long long>> Settings; // --set NAME=VALUE
};

// The steps of `translate`, which `golden` runs too: the arguments read
// (UsageError when they are bad), the engine opened with the settings and
// dictionaries (a load problem is said on err; a bad --set throws
// UsageError), the text of io.in translated to io.out (0, or 1 after a
// translation error); closing the engine frees everything.
TranslateRequest ParseTranslateArgs(const Args& args);
std::unique_ptr<TSilnik> LoadForTranslation(const TranslateRequest& request, std::ostream& err);
int TranslateLoaded(const TSilnik& engine, const TranslateRequest& request, ToolIo& io);

// The analysis of an utterance: its words with their categories, keys, case
// strings and flags, its groups and its clauses, and its output, one item per
// line; nested utterances indented below their word. output: the utterance's
// written translation (UTF-8).
std::string AnalysisText(TCustomWypowiedzenie& utterance, int number, int sourceLanguage,
                         const std::string& output);

} // namespace pramik2::tool
