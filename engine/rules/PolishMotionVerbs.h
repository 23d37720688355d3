// SPDX-License-Identifier: GPL-3.0-or-later
// The Polish verbs after which do points where something goes: the final
// word choices read them, and so do the passes for do and the indefinites.
#pragma once

#include <string>

namespace pramik2 {

// Polish verbs of motion, after which do + a place is a destination
// (<lemma> lists in code-page text).
extern const std::string kPolishMotionVerbs;
// Polish verbs of putting something somewhere, after which do + a thing is
// where it goes.
extern const std::string kPolishPutVerbs;

} // namespace pramik2
