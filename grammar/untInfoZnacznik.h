// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a slot tag <info tekst="..." typ="...">.
//
// A tag runs to the first ">" and a quoted value to the next double quote,
// so a slot word holding either would cut the tag short and spill the rest
// into the sentence. Writers escape the value (& " < > as entities), readers
// undo it; text without "&" reads as it is.
#pragma once

#include <string>
#include <string_view>

namespace pramik2 {

std::string EscapeSlotText(std::string_view text);
std::string UnescapeSlotText(std::string_view text);

} // namespace pramik2
