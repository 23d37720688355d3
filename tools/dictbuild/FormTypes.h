// SPDX-License-Identifier: GPL-3.0-or-later
// Numeric grammar types of attested word forms.
//
// The lexicon sources tag every inflected form with the tag sets of their
// corpora (NKJP tags for Polish, OpenCorpora grammemes for Russian). The
// word-form index stores instead one numeric grammar type per reference: for a
// declined form the type whose case string holds the form's cases, for a verb
// form the type of its tense, person, number and gender. These functions do
// that translation; a tag they do not know gives no type.
#pragma once

#include "morphology/untFormySlowaUzytkownika.h"

#include <string>
#include <string_view>
#include <vector>

namespace pramik2::dictbuild {

// NounTypesOfCases (the noun types of a case string) comes from the
// morphology, which types the forms of user words the same way.

// What the tags of one form say: the cases of its noun readings (a case
// string, merged over all rows of the same form and lemma before it becomes
// types) and the types of its other readings.
struct FormReading {
    std::string nounCases;
    std::vector<int> types;

    void Merge(const FormReading& other);
    // Every type of the form, sorted, without repeats.
    std::vector<int> AllTypes() const;
};

// One Polish form's tags: alternatives joined by "+", fields by ":",
// alternatives within a field by ".".
FormReading PolishFormReading(std::string_view tags);

// One Russian form's OpenCorpora tag ("NOUN,anim,femn sing,gent").
FormReading RussianFormReading(std::string_view tag);

// The adjective types that agree with a noun form of the case character
// (singular "1".."7", plural "A".."G") and the gender ('m', 'f', 'n', or 'p'
// for a noun of plural forms only). Where the gender leaves a form open (the
// accusative of an animate or inanimate masculine, the Polish personal
// plural) every type it may take is given.
std::vector<int> AgreeingAdjectiveTypes(int language, char caseChar, char gender);

} // namespace pramik2::dictbuild
