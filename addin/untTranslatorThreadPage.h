// SPDX-License-Identifier: GPL-3.0-or-later
// The page worker: translates a page given as a list of text units (the
// text nodes a browser extension collected, in document order), each unit
// as one piece, in place.
//
// Contract:
// - Units holds the source texts before the start; afterwards each unit
//   that was done holds its translation, the others (after a stop or an
//   error) their source text, so a caller can always write every unit back.
// - Words holds, per unit done, its written words (AlignedWord, positions
//   in the unit's source and translation; empty for a unit taken whole
//   from the archive), so a caller can lay the translation out over the
//   source's formatting.
// - Done counts the units translated.
// - Units are read and written only in the worker's synchronous calls, on
//   the host thread.
#pragma once

#include "addin/untTranslatorThreadCommon.h"

#include <string>
#include <vector>

namespace pramik2 {

class TTransThreadPage : public TCustomTransThreadLines {
  public:
    using TCustomTransThreadLines::TCustomTransThreadLines;

    std::vector<std::u16string> Units;
    std::vector<std::vector<AlignedWord>> Words;
    int Done = 0;

  protected:
    void CountUnits() override;
    void ReadUnit() override;
    void WriteUnit() override;
};

} // namespace pramik2
