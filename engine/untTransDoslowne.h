// SPDX-License-Identifier: GPL-3.0-or-later
// Verbatim tokens: the pieces of a text that belong to a program rather than
// to a language (format placeholders, escapes, markup, command-line options,
// paths, addresses, identifiers). A translation carries them over character
// for character; a changed placeholder breaks the program that uses the text.
//
// The functions read 8-bit text and look at ASCII only, so they answer the
// same for the Polish code page and for the Russian transliteration; the
// caller checks that a Russian match was typed in Latin letters. Pure; any
// thread.
#pragma once

#include <string>
#include <string_view>

namespace pramik2 {

class TTransSlownikKategorii;

// The length of the verbatim token that starts text, 0 when none does.
// atWordStart: the character before text is no letter, digit or underscore;
// options, paths, addresses and file names start only there, placeholders,
// escapes, tags and entities anywhere.
int VerbatimTokenLength(std::string_view text, bool atWordStart);

// The same over the Unicode of a text, for what the 8-bit form cannot hold
// or would spell otherwise: a URL, an e-mail address or a path with letters
// of any script (https://пример.рф, https://example.com/żółw, a Cyrillic
// address inside Polish text), and a token of letters and digits with a
// digit after a letter (1е308, А4). Only a token holding a character beyond
// ASCII is taken here (0 otherwise): the 8-bit rules above keep the rest.
int WideVerbatimTokenLength(std::u16string_view text, bool atWordStart);

// Whether c counts as a letter of some script for the function above.
bool IsWideLetter(char16_t c);

// The length of the word of Latin letters that starts text when the code page
// of the language cannot hold one of its letters as typed (Tōkyō, Nguyễn,
// Søren, déjà in Polish text; café in Russian): such a word is a name or a
// loan the translation writes as it came, since any 8-bit spelling of it, and
// any Cyrillic made from that, would be a word of no language. 0 for any
// other word, and for one joined to digits or an underscore, which the rules
// for identifiers take.
int ForeignLettersWordLength(std::u16string_view text, int language);

// A token that reads as a name in a program rather than a word: CamelCase
// (GnuCash, iPhone), capitals and digits (NIS, DVD, F4, RGBA), letters with
// digits or underscores (x86_64, utf8, my_var). Only the caller knows whether
// the language has the word after all (an acronym of the dictionary).
bool LooksLikeIdentifier(std::string_view token);

// A word of ASCII letters spelt as no Polish word is (Xfce, Bluetooth,
// Shotwell, black): q, v or x, or a letter pair Polish spelling never has.
// Such a word the Polish dictionary lacks is a name or a word of another
// language, and letter-by-letter Cyrillic would make a non-word of it.
bool SpelledUnlikePolish(std::string_view token);

// A Latin word of Polish text that no entry has and that Russian writes as
// typed: the name of a key (Enter, Tab), a word spelt unlike Polish, or one
// of the names of programs and English words of software text that the
// category "astyped$" of the Polish category list holds (Calc, Writer, true).
// categories may be null: the category is then not asked.
bool KeptAsTypedInPolish(std::string_view token, TTransSlownikKategorii* categories);

// A name that Polish inflects without an apostrophe (Windowsa, Windowsem,
// Debiana, Enterem) and spells its x as ks before the ending (Linuksa,
// Firefoksem): a capitalised word of ASCII letters that is kept as typed
// neither whole nor as an entry, whose rest is a name that Russian writes as
// typed. Name is that name as Russian writes it (Windows, Linux), Ending the
// length of the Polish ending; both empty for any other word. A word in lower
// case is left alone: in program text it is as often an identifier of its
// own (reada, writea) as a loan. The rest is four letters or more, so that
// no short English word (con, end, sub) is read out of a Polish one.
struct TNamedLoan {
    std::string Name;
    std::size_t Ending = 0;
};
TNamedLoan NamedLoan(std::string_view text, TTransSlownikKategorii* categories);

// An English word that a Polish text borrows in its own spelling, bare or
// with a Polish ending (response, socketu, timeoutem, checksumę): a word of
// ASCII letters, but for the ending, whose lower case or whose rest without
// the ending the category "english$" of the Polish category list holds. The
// caller asks only for a word that no Polish entry or analysis reads, so a
// Polish word that is an English string as well (pan, to, dane) is never
// taken. Name is the English word as typed, Ending the length of the Polish
// ending; both empty for any other word. The bare word is four letters or
// more; a rest is five or more, so that no identifier of a program (reada,
// writea) loses its last letter.
TNamedLoan EnglishLoan(std::string_view text, TTransSlownikKategorii* categories);

// An accelerator mark inside a word ("Ot_wórz", "Za&pisz"): the position of
// the one '_' or '&' that stands between two letters, -1 when there is none.
int AcceleratorInside(std::string_view token);

} // namespace pramik2
