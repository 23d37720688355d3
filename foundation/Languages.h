// SPDX-License-Identifier: GPL-3.0-or-later
// Language numbers of the system's tables and the program modes. Only two
// languages are translated by this product; the numbers are those every
// per-language table is indexed by, so they are fixed.
//
// A language and a mode are small types of their own: they read as the
// number they are wherever a table is indexed or a number is stored, but a
// bare number does not become one by itself. Where a number is read (a
// stored byte, a command-line argument, a test's table of modes) it is made a
// language or a mode explicitly: TJezyk{n}, TTrybProgramu{n}.
#pragma once

namespace pramik2 {

class TJezyk {
  public:
    constexpr explicit TJezyk(int stored) : n_(stored) {}
    // The table index and stored number of the language.
    constexpr operator int() const { return n_; }
    friend constexpr bool operator==(TJezyk, TJezyk) = default;

  private:
    int n_;
};

inline constexpr TJezyk kLangPolish{0};
inline constexpr TJezyk kLangRussian{6};

// A program mode 1..8: the direction of translation and what the program
// works on (odd modes Russian into Polish, even modes Polish into Russian).
class TTrybProgramu {
  public:
    constexpr explicit TTrybProgramu(int stored) : n_(stored) {}
    // The per-mode table index (1-based) and the stored number of the mode.
    constexpr operator int() const { return n_; }
    friend constexpr bool operator==(TTrybProgramu, TTrybProgramu) = default;

  private:
    int n_;
};

// No mode yet: the program has not chosen its direction (SetDirection).
inline constexpr TTrybProgramu kNoMode{0};
inline constexpr TTrybProgramu kModeTranslateRuPl{1};
inline constexpr TTrybProgramu kModeTranslatePlRu{2};
inline constexpr TTrybProgramu kModeInternetRuPl{3};
inline constexpr TTrybProgramu kModeInternetPlRu{4};
inline constexpr TTrybProgramu kModeDictionaryRuPl{5};
inline constexpr TTrybProgramu kModeDictionaryPlRu{6};
inline constexpr TTrybProgramu kModeFilesRuPl{7};
inline constexpr TTrybProgramu kModeFilesPlRu{8};

} // namespace pramik2
