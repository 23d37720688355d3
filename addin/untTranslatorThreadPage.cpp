// SPDX-License-Identifier: GPL-3.0-or-later
#include "addin/untTranslatorThreadPage.h"

#include "foundation/untUtils_CodePage.h"

namespace pramik2 {

// ZeroBasedUnits makes CurrentUnit index Units from 0. Words is resized and cleared, so a unit
// never written keeps an empty alignment.
void TTransThreadPage::CountUnits() {
    ZeroBasedUnits = true;
    UnitCount = static_cast<int>(Units.size());
    Words.assign(Units.size(), {});
    Done = 0;
    ProgressMin = 0;
    ProgressMax = UnitCount;
    ProgressPosition = 0;
}

void TTransThreadPage::ReadUnit() {
    SourceWide = Units[static_cast<std::size_t>(CurrentUnit)];
    Source = WideToAnsiLang(SourceWide, 1);
}

void TTransThreadPage::WriteUnit() {
    Units[static_cast<std::size_t>(CurrentUnit)] = ResultWide;
    Words[static_cast<std::size_t>(CurrentUnit)] = Alignment;
    // Done counts each unit written; a caller compares it with Units.size() to tell whether the
    // run was complete.
    ++Done;
}

} // namespace pramik2
