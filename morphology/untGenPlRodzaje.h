// SPDX-License-Identifier: GPL-3.0-or-later
// The genders as the Polish generators read them: the five genders of
// GrammarTypes.h and the noun codes' two plural-only classes after them.
#pragma once

#include "grammar/GrammarTypes.h"

namespace pramik2 {

// The Polish noun codes' two plural-only classes, numbered after the five
// genders (the first digit of the code): a plural-only noun that is not
// masculine personal ("drzwi", "nożyczki") and one that is ("państwo" as a
// couple). The agreement tables of the adjective module have a row for each.
struct TRodzajPlurale {
    static constexpr TRodzaj NonPersonal = RodzajFromStored(5);
    static constexpr TRodzaj Personal = RodzajFromStored(6);
};

// One of the five genders (neither None, nor Any, nor a number outside them):
// what the generators decline for; any other counts as masculine inanimate.
constexpr bool IsOneOfFiveGenders(TRodzaj g) {
    return ToStored(g) >= 0 && ToStored(g) <= ToStored(TRodzaj::Neuter);
}

} // namespace pramik2
