// SPDX-License-Identifier: GPL-3.0-or-later
// What a verb category of the scale says of its form: the person and the
// form code, as the grammar reading of a word gives them. The rules that set
// a verb group's person and form read the same table.
#pragma once

namespace pramik2 {

// The person (1..6) of a verb category; 0 for a form without one (the
// adverbial participles, 145, 147), 3 for any other category.
int PersonOfVerbCategory(int c);

// The form code of a verb category (1 present, 2 past, 3 future, 4
// conditional, 52/54/55 imperative, 6 and 8 adverbial participles, 21 and
// 22 impersonal); 0 for any other category.
int FormOfVerbCategory(int c);

} // namespace pramik2
