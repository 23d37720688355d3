// SPDX-License-Identifier: GPL-3.0-or-later
#include "grammar/untZnajdzOpcje.h"

namespace pramik2 {

void FillSearchOptions(std::string_view text, bool ignoreFirstCase, bool capitalInitial, bool allCapitals,
                       std::uint16_t options, bool analyseUnknown, bool otherFlag1, bool otherFlag2,
                       TZnajdzOpcje& record) {
    record.Text = std::string(text);
    record.IgnoreFirstCase = ignoreFirstCase;
    record.CapitalInitial = capitalInitial;
    record.AllCapitals = allCapitals;
    record.Options = options;
    record.AnalyseUnknown = analyseUnknown;
    record.OtherFlag1 = otherFlag1;
    record.OtherFlag2 = otherFlag2;
    record.Tail.clear();
    record.AnalysedText.clear();
    record.AnalysedForm.clear();
    record.FoundForm.clear();
    record.GuessNotes.clear();
    record.GuessNotes2.clear();
    record.GuessKinds = 0;
    record.GuessValue2 = -1;
    record.GuessValue1 = -1;
    record.GuessValue3 = 0;
    record.GuessFeatures.Clear();
}

void InitSearchOptions(std::string_view text, bool ignoreFirstCase, TZnajdzOpcje& record) {
    FillSearchOptions(text, ignoreFirstCase, false, false, 0, false, false, false, record);
}

} // namespace pramik2
