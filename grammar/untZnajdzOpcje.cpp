// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/untZnajdzOpcje.h"

namespace pramik2 {

void FillSearchOptions(std::string_view text, const TSearchRequest& request, TZnajdzOpcje& record) {
    record.Text = std::string(text);
    record.IgnoreFirstCase = request.IgnoreFirstCase;
    record.CapitalInitial = request.CapitalInitial;
    record.AllCapitals = request.AllCapitals;
    record.Options = request.Options;
    record.AnalyseUnknown = request.AnalyseUnknown;
    // OtherFlag1 comes from the request. SearchOptionsFromSettings passes the record's own value
    // in, so there it survives.
    record.OtherFlag1 = request.OtherFlag1;
    record.OtherFlag2 = request.OtherFlag2;
    record.Tail.clear();
    record.AnalysedText.clear();
    record.AnalysedForm.clear();
    record.FoundForm.clear();
    record.GuessNotes.clear();
    record.GuessNotes2.clear();
    record.GuessKinds = 0;
    // The results get the same values as the struct's defaults, so a reused record reads like a
    // new one.
    record.GuessValue2 = -1;
    record.GuessValue1 = -1;
    record.GuessValue3 = 0;
    record.GuessFeatures.Clear();
}

void InitSearchOptions(std::string_view text, bool ignoreFirstCase, TZnajdzOpcje& record) {
    // Every other request field keeps its default. Options is therefore 0, so SimulatedDataMatches
    // accepts only guess rows whose Flags are 0.
    FillSearchOptions(text, {.IgnoreFirstCase = ignoreFirstCase}, record);
}

} // namespace pramik2
