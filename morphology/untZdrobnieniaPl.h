// SPDX-License-Identifier: GPL-3.0-or-later
// Polish diminutives: the endings a diminutive noun form can end in, with the
// form each stands for by the gender of the base noun, and the diminutives no
// ending rule leads back to their base. The translator derives unknown
// diminutives from them and the dictionary window traces a looked-up form.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace pramik2 {

// A diminutive ending and the form code it stands for, by the gender of the
// base noun (masculine personal, inanimate, animate, feminine, neuter); 0
// where the ending does not occur for that gender.
struct TZdrobnienieKoncowka {
    std::string Ending; // code page 1250
    std::array<int, 5> ByGender;
};

// The endings, in the order they are tried (the first fitting one is taken).
const std::vector<TZdrobnienieKoncowka>& DiminutiveEndings();

// Diminutives whose base no ending rule reaches: (diminutive, base), code page 1250.
const std::vector<std::pair<std::string, std::string>>& IrregularDiminutives();

} // namespace pramik2
