// SPDX-License-Identifier: GPL-3.0-or-later
// The forms of a word the user adds to a user dictionary.
//
// A user word has no line in the word-form index: the index is built with
// the dictionaries. When the user adds a noun, an adjective or a verb with its
// inflection code, its paradigm is generated here by the same inflection
// modules that give the target forms, and every form gets the numeric types
// the index would give it, so that the look-up finds an inflected form of the
// word as it finds one of a dictionary word.
//
// All text is engine text: Polish in Windows-1250, Russian in the internal
// transliteration. Any thread: the inflection modules take their own locks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pramik2 {

// One distinct form of a paradigm and the index types it stands for (a form
// that fills several slots, "kota" genitive and accusative, has the types of
// all of them).
struct TFormaSlowaUzytkownika {
    std::string Form;
    std::vector<int> Types;
};

// The word class an infinitive ending proposes: a verb for Polish "-ć" (not
// the nouns in "-ość"/"-ęść") and "-móc", with or without "się", for Russian
// "-ть" after a vowel (not the nouns in "-ость") and "-ти" after a consonant,
// with or without "-ся"; -1 for any other ending.
int ProposeWordClass(int language, std::string_view lemma);

// The inflection code proposed for a word of a word class from its ending:
// the gender code of a noun ("-a" feminine, "-o"/"-e"/"-um" neuter, else
// masculine), a verb's aspect (perfective for "-nąć"/"-нуть", else
// imperfective), the class's default code otherwise (empty for a class
// without one).
std::string ProposeInflectionCode(int language, int wordClass, std::string_view lemma);

// Whether the forms of a word of the class can be generated here (nouns,
// adjectives and verbs of both languages).
bool InflectsAsUserWord(int wordClass);

// The distinct forms of the word with its code, in the order of the paradigm
// (the base form first), one word each (a Polish reflexive verb gives the
// forms of the verb without "się"); empty when the class does not inflect
// here or the module refuses the code.
std::vector<TFormaSlowaUzytkownika> UserWordForms(int language, int wordClass, std::string_view lemma,
                                                  std::string_view code);

// The noun types whose case strings together give exactly the cases of the
// string (characters of "1234567ABCDEFG", singular then plural): the one
// type with that case string when there is one, else a few types whose case
// strings cover it without overlap. The plural vocative "G", which no single
// type names, is folded into "A".
std::vector<int> NounTypesOfCases(std::string_view cases);

} // namespace pramik2
